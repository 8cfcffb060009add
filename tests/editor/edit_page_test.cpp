// The Edit page through the program's own frame, against the simulated module: opening it from the
// main page, the read, the MFX pages, what the controls send, the help they ask for, and leaving.
#include "core/common_state.h"
#include "core/communication_error.h"
#include "core/midi.h"
#include "editor/edit_page.h"
#include "editor/edit_page_fixture.h"
#include "editor/mfx/mfx_model.h"
#include "editor/mfx/mfx_pages.h"
#include "editor/tone_pages.h"
#include "editor/storage/tone_storage.h"
#include "editor/tone_reader.h"
#include "librarian/main_page.h"
#include "model/numbered_parameters_content.h"
#include "support/program_window.h"
#include "support/qt_test_env.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <ostream>

// Places in a failure read as numbers.
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.width() << "x" << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}

namespace velmora::editor {
namespace {

using test::RunUntil;
using P = ProgramType;

// Made on first use: the embedded tables are not there yet while globals are made.
const model::NumberedParametersContent& Content() {
    static const model::NumberedParametersContent table;
    return table;
}
#define content Content()

bool IsRq1(const platform::MidiMessage& m, Address a) {
    return m.size() == core::RQ1_BYTES && m[6] == core::COMMAND_RQ1 && m[7] == a[0] && m[8] == a[1] && m[9] == a[2] &&
           m[10] == a[3];
}

class EditPageTest : public EditPageFixture {
protected:
    bool ChooseMfxPage(Edit* edit) {
        const int before = edit->pageBuilds;
        if (!ChoosePage(edit, PagesOf(edit->state.currentProgramType).MfxPageIndex())) return false;
        return RunUntil([&] { return edit->pageBuilds > before && edit->state.Ready(); });
    }
    // Picks an MFX type row and waits until the page has been built for it.
    static bool PickMfxRow(Edit* edit, int row) {
        return Choose(edit, edit->Control<QComboBox>(QStringLiteral("cbEditTone_MFXType")), row);
    }
};

TEST_F(EditPageTest, OpensFromTheMainPageReadsTheToneAndShowsItsMfxPage) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
    const std::size_t before = Module().received.size();
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->state.currentProgramType, P::PCM_SYNTH_TONE);
    EXPECT_EQ(edit->commonState, state);
    EXPECT_EQ(state->reactToMidiIn, core::ReactToMidiIn::EDIT);
    EXPECT_TRUE(edit->tbEditTone_Instrument->text().contains(QStringLiteral("128voicePno")));
    EXPECT_EQ(edit->cbEditTone_ParameterPages->count(), 17 + 3);
    // Opening and building the first page sent only the six requests of the read.
    const auto sent = SentSince(before);
    ASSERT_EQ(sent.size(), 6u);
    for (const auto& m : sent) EXPECT_EQ(m[6], core::COMMAND_RQ1);

    const std::size_t beforeMfx = Module().received.size();
    ASSERT_TRUE(ChooseMfxPage(edit));
    EXPECT_EQ(SentSince(beforeMfx).size(), 1u);  // the MFX block read again, nothing written
    EXPECT_TRUE(IsRq1(SentSince(beforeMfx)[0], {0x19, 0x00, 0x02, 0x00}));
    auto* selector = edit->Control<QComboBox>(QStringLiteral("cbEditTone_MFXType"));
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->count(), 86);
    EXPECT_EQ(selector->currentIndex(), edit->state.mfx.CurrentRow());
}

TEST_F(EditPageTest, MfxTypeChangeSendsOneBlockAndAFurtherPageOfTheSameTypeSendsNothing) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(ChooseMfxPage(edit));
    const int stepFilter = content.FirstPageRow(4);  // three page rows
    std::size_t before = Module().received.size();
    ASSERT_TRUE(PickMfxRow(edit, stepFilter));
    auto sent = SentSince(before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 158u);
    EXPECT_EQ(Module().ParameterValue({0x19, 0x00, 0x02, 0x00}), 4);
    EXPECT_EQ(edit->state.tone.commonMFX->MFXType, 4);

    before = Module().received.size();
    ASSERT_TRUE(PickMfxRow(edit, stepFilter + 1));
    EXPECT_EQ(edit->Control<QComboBox>(QStringLiteral("cbEditTone_MFXType"))->currentIndex(), stepFilter + 1);
    EXPECT_TRUE(SentSince(before).empty());
    EXPECT_EQ(edit->state.mfx.CurrentRow(), stepFilter + 1);
}

TEST_F(EditPageTest, TheMfxPageReadAgainFollowsATypeChangedOnTheModule) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(ChooseMfxPage(edit));
    ASSERT_NE(edit->state.tone.commonMFX->MFXType, 1);
    ASSERT_TRUE(ChoosePage(edit, 0));
    // The module's own panel sets the equalizer, its low gain at +5, while another page is shown.
    ASSERT_TRUE(Module().SetParameterValue({0x19, 0x00, 0x02, 0x00}, 1));
    ASSERT_TRUE(Module().SetParameterValue({0x19, 0x00, 0x02, 0x15}, 32768 + 20));
    ASSERT_TRUE(ChooseMfxPage(edit));
    const int row = content.FirstPageRow(1);
    EXPECT_EQ(edit->Control<QComboBox>(QStringLiteral("cbEditTone_MFXType"))->currentIndex(), row);
    EXPECT_EQ(edit->state.mfx.currentMFXType, 1);
    EXPECT_EQ(edit->state.mfx.CurrentRow(), row);
    // One control per parameter of the equalizer's row, each slider's label captioned by the row.
    const auto& names = content.ParameterNames[static_cast<std::size_t>(row)];
    std::size_t controls = 0;
    for (const CellSpec* cell : edit->ShownPage().Cells()) {
        if (!cell->mfx || cell->kind == CellKind::LABEL) continue;
        ++controls;
        if (cell->kind != CellKind::SLIDER) continue;
        auto* label = edit->Control<QLabel>(QString::fromStdString(cell->mfx->labelName));
        ASSERT_NE(label, nullptr) << cell->name;
        EXPECT_TRUE(label->text().startsWith(QString::fromStdString(names[cell->mfx->ParameterNumber] + ": ")))
            << label->text().toStdString();
    }
    EXPECT_EQ(controls, names.size());
    auto* lowGain = edit->Control<QLabel>(QStringLiteral("tbMfx1"));
    ASSERT_NE(lowGain, nullptr);
    EXPECT_EQ(lowGain->text(), QStringLiteral("Low gain: 5"));
    // A move is kept to the equalizer's range and sent to its parameter.
    edit->Control<QSlider>(QStringLiteral("slMfx1"))->setValue(15);
    EXPECT_EQ(Module().ParameterValue({0x19, 0x00, 0x02, 0x15}), 32768 + 30);
}

TEST_F(EditPageTest, ASliderMoveOnTheMfxPageSendsItsParameterAndTheModuleTakesIt) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(ChooseMfxPage(edit));
    ASSERT_TRUE(PickMfxRow(edit, content.FirstPageRow(1)));
    auto* lowGain = edit->Control<QSlider>(QStringLiteral("slMfx1"));
    const std::size_t before = Module().received.size();
    lowGain->setValue(3);
    const auto sent = SentSince(before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (platform::MidiMessage{0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x19, 0x00, 0x02, 0x15, 0x08,
                                              0x00, 0x01, 0x02, 0x45, 0xF7}));
    EXPECT_EQ(Module().ParameterValue({0x19, 0x00, 0x02, 0x15}), 32768 + 18);
    EXPECT_EQ(edit->Control<QLabel>(QStringLiteral("tbMfx1"))->text(), QStringLiteral("Low gain: 3"));
    EXPECT_EQ(StoredMfxValue(*edit->state.tone.commonMFX, 1), 18);

    // The send sliders write the module and the model alike.
    edit->slEditToneReverbSendLevel->setValue(127);
    EXPECT_EQ(Module().ParameterValue({0x19, 0x00, 0x02, 0x03}), 127);
    EXPECT_EQ(edit->state.tone.commonMFX->MFXReverbSendLevel, 127);
    EXPECT_EQ(edit->tbEditToneReverbSendLevel->text(), QStringLiteral("Reverb send level: 127"));
}

TEST_F(EditPageTest, FocusShowsTheHelpOfTheControl) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    const auto& table = edit->Help->Table();
    // The MFX control page: each control shows its own entry, a combo box its choice as the sub-item.
    ASSERT_TRUE(ChoosePage(edit, 16));
    for (const char* name : {"cbEditTone_PCMSynthTone_MFXControl_MFXControlSource0",
                             "slEditTone_PCMSynthTone_MFXControl_MFXControlSense0",
                             "cbEditTone_pCMSynthTone_MFXControl_MFXControlAssign3"}) {
        SCOPED_TRACE(name);
        auto* w = edit->Control<QWidget>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr);
        Focus(w);
        const int sub = qobject_cast<QComboBox*>(w) ? qobject_cast<QComboBox*>(w)->currentIndex() : 0;
        const help::HelpItem* own = table.Find(0, 16, name, static_cast<std::uint8_t>(sub));
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(edit->Help->LastShown(), own);
    }
    // The MFX page: its controls ask tone type 5 for the page row, by the parameter they stand for.
    ASSERT_TRUE(ChooseMfxPage(edit));
    ASSERT_TRUE(PickMfxRow(edit, content.FirstPageRow(1)));
    EXPECT_EQ(edit->Help->LastShown(), table.Find(5, 1, "MFX_STEQ_LO_FREQ", 0));
    Focus(edit->Control<QSlider>(QStringLiteral("slMfx1")));
    EXPECT_EQ(edit->Help->LastShown(), table.Find(5, 1, "MFX_STEQ_LO_GAIN", 0));
    auto* lowFreq = edit->Control<QComboBox>(QStringLiteral("cbMfx0"));
    Pick(lowFreq, 1);
    EXPECT_EQ(edit->Help->LastShown(), table.Find(5, 1, "MFX_STEQ_LO_FREQ", 1));
    Focus(edit->Control<QComboBox>(QStringLiteral("cbEditTone_MFXType")));
    EXPECT_EQ(edit->Help->LastShown(), table.Find(5, 0, "cbEditTone_MFXType", 0));
    Focus(edit->btnEditTone_Return);
    EXPECT_EQ(edit->Help->LastShown(), table.Find(0, 0, "btnEditTone_Return", 0));
    Shot(edit, QStringLiteral("edit-mfx-pcm-synth-equalizer"));
}

TEST_F(EditPageTest, EveryToneTypeShowsItsMfxAndMfxControlPages) {
    struct Case {
        int msb, lsb;
        P type;
        int mfxRow;
        const char* shot;
    } cases[] = {{89, 64, P::SUPERNATURAL_ACOUSTIC_TONE, 0, "edit-mfx-sn-acoustic"},
                 {88, 64, P::SUPERNATURAL_DRUM_KIT, 0, "edit-mfx-sn-drum-kit"},
                 {86, 64, P::PCM_DRUM_KIT, 0, ""},
                 {95, 64, P::SUPERNATURAL_SYNTH_TONE, 0, ""}};
    cases[0].mfxRow = content.FirstPageRow(44);
    cases[1].mfxRow = content.FirstPageRow(6);
    cases[2].mfxRow = content.FirstPageRow(18) + 1;
    cases[3].mfxRow = content.FirstPageRow(29);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ASSERT_EQ(Module().LoadTone(0, c.msb, c.lsb, 0), "");
        Edit* edit = Open();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->state.currentProgramType, c.type);
        ASSERT_TRUE(ChooseMfxPage(edit));
        ASSERT_TRUE(PickMfxRow(edit, c.mfxRow));
        EXPECT_EQ(edit->Control<QComboBox>(QStringLiteral("cbEditTone_MFXType"))->currentIndex(), c.mfxRow);
        if (*c.shot) Shot(edit, QString::fromLatin1(c.shot));
        const auto& pages = PagesOf(c.type);
        ASSERT_TRUE(ChoosePage(edit, pages.MfxPageIndex() + 1));
        const auto& names = MfxControlNamesOf(c.type);
        auto* assign = edit->Control<QComboBox>(QString::fromStdString(names.assign + "0"));
        ASSERT_NE(assign, nullptr);
        EXPECT_EQ(static_cast<std::size_t>(assign->count()),
                  MfxControlAssignList(content.TypeOfRow(c.mfxRow), false).size());
        auto* sense = edit->Control<QSlider>(QString::fromStdString(names.sense + "1"));
        ASSERT_NE(sense, nullptr);
        const std::size_t before = Module().received.size();
        sense->setValue(-10);
        ASSERT_EQ(SentSince(before).size(), 1u);
        EXPECT_EQ(edit->state.tone.commonMFX->MFXControlSens[1], 54);
        EXPECT_EQ(edit->Control<QLabel>(QString::fromStdString(names.senseLabel + "1"))->text(),
                  QString::fromStdString(MfxSenseCaption(c.type, 1)) + QStringLiteral("-10"));
        edit->btnEditTone_Return->click();
        ASSERT_TRUE(RunUntil([&] { return qobject_cast<librarian::MainPage*>(frame->CurrentPage()) != nullptr; }));
        ASSERT_TRUE(WaitForMainPage());
    }
}

// The page is built, and takes the user's input, in the same turn as the last reply of its read:
// the first read of every tone type and the MFX page's read alike. The page's timer only times the
// module out; it builds nothing more afterwards.
TEST_F(EditPageTest, ThePageIsBuiltAndTakesInputAsSoonAsTheLastReplyOfItsReadIsIn) {
    // The page as it stands once it has handled a message of the module: a handler connected after
    // the page's own, when the frame has opened the page, sees each message after the page did.
    struct Seen {
        int builds;
        bool ready;
    };
    std::vector<Seen> seen;
    QObject watching;
    QObject::connect(frame.get(), &app::Frame::Navigated, &watching, [&](core::PageKind kind) {
        auto* edit = qobject_cast<Edit*>(frame->CurrentPage());
        if (kind != core::PageKind::EDIT || edit == nullptr) return;
        QObject::connect(state->midi->midiInPort.get(), &platform::MidiIn::MessageReceived, edit,
                [&seen, edit] { seen.push_back({edit->pageBuilds, edit->state.Ready()}); });
    });
    const struct {
        int msb, lsb;
        P type;
    } cases[] = {{87, 64, P::PCM_SYNTH_TONE},
                 {86, 64, P::PCM_DRUM_KIT},
                 {89, 64, P::SUPERNATURAL_ACOUSTIC_TONE},
                 {95, 64, P::SUPERNATURAL_SYNTH_TONE},
                 {88, 64, P::SUPERNATURAL_DRUM_KIT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ASSERT_EQ(Module().LoadTone(0, c.msb, c.lsb, 0), "");
        seen.clear();
        Edit* edit = Open();
        ASSERT_NE(edit, nullptr);
        ASSERT_EQ(seen.size(), ChainOf(c.type).size() + 1) << "the tone type and each block of the chain";
        EXPECT_EQ(seen.back().builds, 1) << "built on the last reply";
        EXPECT_TRUE(seen.back().ready) << "taking input from the last reply on";
        for (std::size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_FALSE(seen[i].ready) << "reply " << i;

        seen.clear();
        Pick(edit->cbEditTone_ParameterPages, PagesOf(c.type).MfxPageIndex());
        ASSERT_TRUE(RunUntil([&] { return !seen.empty(); }));
        EXPECT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen.back().builds, 2) << "the MFX page built on its block's reply";
        EXPECT_TRUE(seen.back().ready);
        EXPECT_NE(edit->Control<QComboBox>(QStringLiteral("cbEditTone_MFXType")), nullptr);
        test::RunFor(3 * Edit::TIMER_INTERVAL_MS);
        EXPECT_EQ(edit->pageBuilds, 2) << "the timer builds nothing more";
        EXPECT_TRUE(edit->state.Ready());
        ASSERT_TRUE(Return(edit));
    }
}

TEST_F(EditPageTest, AVisitAReturnAndASecondVisitReadTheToneTwiceOverOneLink) {
    ASSERT_EQ(Module().LoadTone(0, 89, 64, 0), "");
    core::MIDI* link = state->midi.get();
    const std::size_t firstVisit = Module().received.size();
    QPointer<Edit> first = Open();
    const std::size_t firstEnd = Module().received.size();
    ASSERT_TRUE(first);
    first->btnEditTone_Return->click();
    ASSERT_TRUE(RunUntil([&] { return qobject_cast<librarian::MainPage*>(frame->CurrentPage()) != nullptr; }));
    EXPECT_EQ(state->reactToMidiIn, core::ReactToMidiIn::MAIN);
    ASSERT_TRUE(RunUntil([&] { return first.isNull(); }));
    ASSERT_TRUE(WaitForMainPage());
    const std::size_t secondVisit = Module().received.size();
    Edit* second = Open();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(state->midi.get(), link);
    // Each visit reads the tone once, and each reply is handled once: one request per block.
    for (const auto& [from, to] : {std::pair{firstVisit, firstEnd}, std::pair{secondVisit, Module().received.size()}}) {
        int toneType = 0, common = 0, mfx = 0;
        for (std::size_t i = from; i < to; ++i) {
            toneType += IsRq1(Module().received[i], {0x18, 0x00, 0x20, 0x00}) ? 1 : 0;
            common += IsRq1(Module().received[i], {0x19, 0x02, 0x00, 0x00}) ? 1 : 0;
            mfx += IsRq1(Module().received[i], {0x19, 0x02, 0x02, 0x00}) ? 1 : 0;
        }
        EXPECT_EQ(toneType, 1);
        EXPECT_EQ(common, 1);
        EXPECT_EQ(mfx, 1);
    }
}

TEST_F(EditPageTest, ReturnWorksWhileTheModuleIsSilent) {
    const int n = backend.Link().repliesSent;
    backend.Link().options.dropReplies = {n + 1, n + 2, n + 3, n + 4, n + 5, n + 6};
    auto* main = qobject_cast<librarian::MainPage*>(frame->CurrentPage());
    main->EditButton->click();
    ASSERT_TRUE(RunUntil([&] { return qobject_cast<Edit*>(frame->CurrentPage()) != nullptr; }));
    auto* edit = qobject_cast<Edit*>(frame->CurrentPage());
    test::RunFor(300);
    EXPECT_FALSE(edit->state.initDone);
    edit->btnEditTone_Return->click();
    ASSERT_TRUE(RunUntil([&] { return qobject_cast<librarian::MainPage*>(frame->CurrentPage()) != nullptr; }));
}

TEST_F(EditPageTest, ASilentModuleDuringTheFirstReadLeadsToTheCommunicationErrorPage) {
    // The tone type comes, the common block does not.
    backend.Link().options.dropReplies = {backend.Link().repliesSent + 2};
    auto* main = qobject_cast<librarian::MainPage*>(frame->CurrentPage());
    main->EditButton->click();
    ASSERT_TRUE(RunUntil([&] { return qobject_cast<core::CommunicationError*>(frame->CurrentPage()) != nullptr; }, 8000));
    EXPECT_EQ(qobject_cast<core::CommunicationError*>(frame->CurrentPage())->commonState, state);
}

// A SuperNATURAL synth tone's partial block ends with its AMP level keyfollow: a reply cut one byte
// short leaves that field out (its place then holds the checksum), and what no reply carried must
// never be shown, sent or saved.
class ShortReplyTest : public EditPageTest {
protected:
    static constexpr Address kPartial = {0x19, 0x01, 0x20, 0x00};
    void SetUp() override {
        EditPageTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Module().LoadTone(0, 95, 64, 0), "");
        ASSERT_TRUE(Module().SetParameterValue({0x19, 0x01, 0x20, 0x3C}, 70));  // shown as 6
        start = Module().received.size();
    }
    int PartialRequests() {
        int n = 0;
        for (const auto& m : SentSince(start)) n += IsRq1(m, kPartial) ? 1 : 0;
        return n;
    }
    // The partial block is the fifth reply of the read: the part's tone type, the misc block, the
    // common block and the MFX block come first.
    int PartialReply() { return backend.Link().repliesSent + 5; }
    std::size_t start = 0;
};

TEST_F(ShortReplyTest, AReplyCutShortMidReadIsAskedForAgainAndOnlyTheWholeOneIsShown) {
    backend.Link().options.corruptLengthReplies = {PartialReply()};
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(PartialRequests(), 2);
    ASSERT_TRUE(edit->state.tone.superNATURALSynthTone && edit->state.tone.superNATURALSynthTone->superNATURALSynthTonePartial);
    EXPECT_EQ(edit->state.tone.superNATURALSynthTone->superNATURALSynthTonePartial->AMPLevelKeyfollow, 70);
    const auto& pages = PagesOf(P::SUPERNATURAL_SYNTH_TONE).pages;
    int amp = 0;
    while (amp < static_cast<int>(pages.size()) && pages[static_cast<std::size_t>(amp)].name != "AMP") ++amp;
    ASSERT_TRUE(ChoosePage(edit, amp));
    const QString name = QStringLiteral("slEditTone_superNATURALSynthTone_Amp_AMPLevelKeyfollow");
    const CellSpec* keyfollow = edit->ShownPage().Find(name.toStdString());
    ASSERT_NE(keyfollow, nullptr);
    EXPECT_EQ(keyfollow->value, 6);
    EXPECT_EQ(edit->Control<QSlider>(name)->value(), 6);
    EXPECT_EQ(edit->Control<QLabel>(QStringLiteral("tbEditTone_superNATURALSynthTone_Amp_AMPLevelKeyfollow"))->text(),
              QStringLiteral("AMP Level Keyfollow: 6"));
    EXPECT_FALSE(edit->tbEditTone_Status->isVisibleTo(edit));
}

TEST_F(ShortReplyTest, AReplyThatStaysShortIsReportedAsAMissingOneIs) {
    backend.Link().options.corruptLengthReplies = {PartialReply(), PartialReply() + 1};
    auto* main = qobject_cast<librarian::MainPage*>(frame->CurrentPage());
    main->EditButton->click();
    ASSERT_TRUE(RunUntil([&] { return qobject_cast<core::CommunicationError*>(frame->CurrentPage()) != nullptr; }, 8000));
    EXPECT_EQ(qobject_cast<core::CommunicationError*>(frame->CurrentPage())->commonState, state);
    EXPECT_EQ(PartialRequests(), 2);
}

TEST_F(EditPageTest, ASilentReReadRestoresThePageAndSaysSo) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    backend.Link().options.dropReplies = {backend.Link().repliesSent + 1};
    Pick(edit->cbEditTone_PartialSelector, 2);
    EXPECT_FALSE(edit->state.handleControlEvents);
    ASSERT_TRUE(RunUntil([&] { return edit->state.Ready(); }, 8000));
    EXPECT_TRUE(edit->tbEditTone_Status->isVisibleTo(edit));
    EXPECT_FALSE(edit->tbEditTone_Status->text().isEmpty());
}

TEST_F(EditPageTest, TheTopBarReadsAnotherPartAndWritesCategoryAndKeyNames) {
    ASSERT_EQ(Module().LoadTone(15, 95, 64, 0), "");
    ASSERT_EQ(Module().LoadTone(0, 86, 64, 0), "");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->state.currentProgramType, P::PCM_DRUM_KIT);
    EXPECT_EQ(edit->cbEditTone_KeySelector->count(), 88);
    EXPECT_EQ(edit->cbEditTone_KeySelector->currentIndex(), 17);
    EXPECT_TRUE(edit->cbEditTone_KeySelector->itemText(0).startsWith(QStringLiteral("Key 21 (")));
    // The key name goes into the shared list only where the list has the key.
    state->keyNames.clear();
    edit->tbEditTone_KeyName->setText(QStringLiteral("Snare"));
    emit edit->tbEditTone_KeyName->textEdited(QStringLiteral("Snare"));
    EXPECT_TRUE(state->keyNames.empty());
    state->keyNames.assign(88, "");
    emit edit->tbEditTone_KeyName->textEdited(QStringLiteral("Snare"));
    EXPECT_EQ(state->keyNames[17], "Snare");

    // Part 16 holds a SuperNATURAL synth tone: the whole tone is read there.
    const std::size_t before = Module().received.size();
    Pick(edit->cbEditTone_PartSelector, 15);
    ASSERT_TRUE(RunUntil([&] { return edit->state.Ready() && edit->state.currentPart == 15; }));
    ASSERT_FALSE(SentSince(before).empty());
    EXPECT_TRUE(IsRq1(SentSince(before)[0], {0x18, 0x00, 0x2F, 0x00}));
    EXPECT_EQ(edit->state.currentProgramType, P::SUPERNATURAL_SYNTH_TONE);
    EXPECT_EQ(edit->cbEditTone_PartialSelector->count(), 3);
    EXPECT_EQ(edit->cbEditTone_ParameterPages->currentIndex(), 0);

    // A category picked by the user is sent to the synth tone's common block of part 16.
    const std::size_t beforeCategory = Module().received.size();
    Pick(edit->cbEditTone_InstrumentCategorySelector, 2);
    const auto sent = SentSince(beforeCategory);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(platform::MidiMessage(sent[0].begin() + 7, sent[0].begin() + 11),
              (platform::MidiMessage{0x1C, 0x61, 0x00, 0x36}));
    EXPECT_EQ(Module().ParameterValue({0x1C, 0x61, 0x00, 0x36}), edit->state.tone.superNATURALSynthTone->superNATURALSynthToneCommon.Category);
}

TEST_F(EditPageTest, ChangingTheToneTypeAsksFirstAndThenReadsTheNewTone) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    // Cancel keeps the tone and the selection.
    dialogs.QueueAnswer(1);
    std::size_t before = Module().received.size();
    Pick(edit->cbEditTone_SynthesizerType, 3);
    ASSERT_FALSE(dialogs.asked.empty());
    EXPECT_EQ(dialogs.asked.back().title, QStringLiteral("Warning!"));
    EXPECT_EQ(dialogs.asked.back().buttons, (QStringList{QStringLiteral("Ok"), QStringLiteral("Cancel")}));
    EXPECT_EQ(edit->cbEditTone_SynthesizerType->currentIndex(), 0);
    EXPECT_TRUE(SentSince(before).empty());
    // Ok loads the first user tone of the type into the part and reads it.
    dialogs.QueueAnswer(0);
    Pick(edit->cbEditTone_SynthesizerType, 3);
    ASSERT_TRUE(RunUntil([&] { return edit->state.Ready() && edit->state.currentProgramType == P::SUPERNATURAL_SYNTH_TONE; }));
    EXPECT_EQ(Module().PartToneType(0), sim::ToneType::SUPERNATURAL_SYNTH_TONE);
    EXPECT_EQ(edit->cbEditTone_SynthesizerType->currentIndex(), 3);

    // The phrase preview starts and stops from the page's Play button.
    edit->btnEditTone_Play->click();
    EXPECT_EQ(Module().PreviewChannel(), 1);
    edit->btnEditTone_Play->click();
    EXPECT_EQ(Module().PreviewChannel(), 0);
}

TEST_F(EditPageTest, WithTheVendorDriverThePreviewIsNotOffered) {
    ASSERT_EQ(Module().LoadTone(0, 89, 64, 0), "");
    state->VenderDriverIsInstalled = true;
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->btnEditTone_Play->isEnabled());
    EXPECT_TRUE(edit->btnEditTone_Return->isEnabled());
}

// On the Save/Delete page too: Play, Save and Delete alike are not offered, whatever the user types
// or picks, so nothing can be stored or emptied.
TEST_F(EditPageTest, WithTheVendorDriverTheSaveDeletePageOffersNoSaveOrDelete) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
    state->VenderDriverIsInstalled = true;
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(ChoosePage(edit, PagesOf(P::PCM_SYNTH_TONE).IndexOf(PageRole::SAVE_DELETE)));
    auto* save = edit->Control<QPushButton>(QString::fromLatin1(SAVE_BUTTON));
    auto* del = edit->Control<QPushButton>(QString::fromLatin1(DELETE_BUTTON));
    auto* box = edit->Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX));
    auto* slotList = edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST));
    ASSERT_TRUE(save && del && box && slotList);
    const auto offered = [&] { return edit->btnEditTone_Play->isEnabled() || save->isEnabled() || del->isEnabled(); };
    EXPECT_FALSE(offered());
    const std::size_t before = Module().received.size();
    const std::size_t questions = dialogs.asked.size();
    Type(box, QStringLiteral("My piano"));
    EXPECT_FALSE(offered());
    Pick(slotList, 3);
    EXPECT_FALSE(offered());
    save->click();
    del->click();
    EXPECT_EQ(dialogs.asked.size(), questions);
    EXPECT_TRUE(SentSince(before).empty());
}

// In the program's own window at the size it opens with: a status line that appears on the editor
// moves none of its controls, so a click aimed at Save or Delete lands where the user aimed it.
TEST(EditPageWindow, AStatusLineMovesNoControlOfThePage) {
    test::ProgramWindow program;
    ASSERT_EQ(program.Module().LoadTone(0, 89, 64, 0), "");  // a tone whose store stays on its page
    QMainWindow& window = program.Launch();
    const QSize given = window.size();
    app::Frame& frame = program.Frame();
    ASSERT_TRUE(RunUntil([&] {
        auto* main = program.Main();
        return main && main->Settled() && main->EditButton->isEnabled();
    }, 15000));
    program.Main()->EditButton->click();
    ASSERT_TRUE(RunUntil([&] {
        auto* page = qobject_cast<Edit*>(frame.CurrentPage());
        return page && page->state.Ready();
    }, 15000));
    auto* edit = qobject_cast<Edit*>(frame.CurrentPage());
    ASSERT_EQ(edit->state.currentProgramType, P::SUPERNATURAL_ACOUSTIC_TONE);
    const auto pick = [](QComboBox* combo, int index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
    const int saveDelete = PagesOf(P::SUPERNATURAL_ACOUSTIC_TONE).IndexOf(PageRole::SAVE_DELETE);
    pick(edit->cbEditTone_ParameterPages, saveDelete);
    const auto pageStands = [&] {
        return edit->state.Ready() && edit->Control<QPushButton>(QString::fromLatin1(SAVE_BUTTON)) != nullptr;
    };
    ASSERT_TRUE(RunUntil(pageStands));
    test::RunFor(50);

    // Each control by its name, as the page shows it now (a store builds the page anew).
    const std::vector<QString> names = {QString::fromLatin1(SAVE_CAPTION), QString::fromLatin1(SAVE_NAME_BOX),
                                        QString::fromLatin1(SAVE_SLOT_LIST), QString::fromLatin1(SAVE_BUTTON),
                                        QString::fromLatin1(DELETE_BUTTON)};
    const auto placeOf = [&](QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
    const auto rowPlaces = [&] {
        std::vector<QRect> places;
        for (const QString& name : names) {
            QWidget* w = edit->Control<QWidget>(name);
            places.push_back(w ? placeOf(w) : QRect());
        }
        return places;
    };
    const std::vector<QRect> before = rowPlaces();
    for (const QRect& r : before) ASSERT_TRUE(r.isValid());
    const QRect returnBefore = placeOf(edit->btnEditTone_Return);
    const QRect gridBefore = placeOf(edit->ControlsGrid);
    const QRect helpBefore = placeOf(edit->HelpGrid);
    ASSERT_FALSE(edit->tbEditTone_Status->isVisible());
    test::SaveScreenshot(window, QStringLiteral("edit_page_save_delete_without_status"));

    // A store into slot 1 (the names were not read, so it asks): the status line says it is stored.
    program.dialogs.QueueAnswer(0);
    auto* box = edit->Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX));
    box->setText(QStringLiteral("Window Test"));
    emit box->textEdited(box->text());
    pick(edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST)), 0);
    edit->Control<QPushButton>(QString::fromLatin1(SAVE_BUTTON))->click();
    ASSERT_TRUE(RunUntil([&] { return edit->tbEditTone_Status->text() == QStringLiteral("Stored in slot 001."); }))
        << edit->tbEditTone_Status->text().toStdString();
    ASSERT_TRUE(RunUntil(pageStands));
    test::RunFor(50);
    test::SaveScreenshot(window, QStringLiteral("edit_page_save_delete_with_status"));
    ASSERT_TRUE(edit->tbEditTone_Status->isVisible());
    EXPECT_EQ(window.size(), given);
    const std::vector<QRect> after = rowPlaces();
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(after[i], before[i]) << names[i].toStdString();
    EXPECT_EQ(placeOf(edit->btnEditTone_Return), returnBefore);
    EXPECT_EQ(placeOf(edit->ControlsGrid).topLeft(), gridBefore.topLeft());
    EXPECT_EQ(placeOf(edit->HelpGrid), helpBefore) << "the help beside the page stays as it was";
    const QRect status = placeOf(edit->tbEditTone_Status);
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_FALSE(status.intersects(after[i]))
            << "the status line lies where no control is: " << names[i].toStdString();
    EXPECT_GE(edit->tbEditTone_Status->visibleRegion().boundingRect().height(), edit->tbEditTone_Status->height())
        << "the status line is seen whole";
    EXPECT_TRUE(program.Module().rejected.empty())
        << (program.Module().rejected.empty() ? "" : program.Module().rejected[0].reason);
}

TEST_F(EditPageTest, ASendThatCannotLeaveIsReported) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->tbEditTone_Status->isVisibleTo(edit));
    backend.SetPluggedIn(false);
    edit->slEditToneChorusSendLevel->setValue(20);
    EXPECT_TRUE(edit->tbEditTone_Status->isVisibleTo(edit));
    EXPECT_TRUE(edit->tbEditTone_Status->text().contains(QStringLiteral("could not be sent")));
    backend.SetPluggedIn(true);
}

// A tone file whose messages stop leaving halfway is not shown as loaded: the user is told, and the
// page reads again what the part holds.
TEST_F(EditPageTest, ALoadThatCannotBeSentWholeIsNotShownAsLoaded) {
    ASSERT_EQ(Module().LoadTone(0, 95, 64, 0), "");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    const auto pageOf = [&](PageRole role) { return PagesOf(edit->state.currentProgramType).IndexOf(role); };
    ASSERT_TRUE(ChoosePage(edit, pageOf(PageRole::SAVE_FILE)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("strings.sns_xml"));
    picker.paths.push_back(file);
    edit->Control<QPushButton>(QStringLiteral("btnEditTone_SaveFile"))->click();
    ASSERT_TRUE(RunUntil([&] { return QFile::exists(file) && !QApplication::overrideCursor(); }, 8000));
    const std::size_t told = dialogs.asked.size();

    ASSERT_TRUE(ChoosePage(edit, pageOf(PageRole::LOAD_FILE)));
    const std::size_t mark = Module().received.size();
    backend.UnplugAfter(5);  // the cable is pulled after five of the tone's messages
    picker.paths.push_back(file);
    edit->Control<QPushButton>(QStringLiteral("btnEditTone_LoadFile"))->click();
    ASSERT_EQ(dialogs.asked.size(), told + 1);
    EXPECT_EQ(Dt1sSince(mark), 5u) << "part of the tone reached the module";
    EXPECT_EQ(dialogs.asked.back().title, QStringLiteral("Load file"));
    EXPECT_TRUE(dialogs.asked.back().text.startsWith(QStringLiteral("Only part of the tone reached the INTEGRA-7:\n")))
        << dialogs.asked.back().text.toStdString();
    EXPECT_FALSE(edit->state.initDone) << "the page reads the part again";
    EXPECT_FALSE(QApplication::overrideCursor());
}

}  // namespace
}  // namespace velmora::editor
