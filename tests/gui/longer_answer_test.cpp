// Every read the program makes of the module, each offered a data set at the address it asked with
// more data than it asked for: once on the wire before the module's own answer, once in its place.
// The module answers a read with the data asked, or less where its block ends first, so such a
// message answers nothing: nothing a page shows, saves or stores may come from it, and the read
// waits on for its own answer (or asks again, or gives up, as it does when the module is silent).
#include "app/frame.h"
#include "app/page_registry.h"
#include "core/common_state.h"
#include "core/sysex.h"
#include "editor/edit_page.h"
#include "editor/files/tone_file_io.h"
#include "editor/files/tone_file_records.h"
#include "editor/storage/tone_storage.h"
#include "editor/tone_pages.h"
#include "librarian/main_page.h"
#include "requests/module_requests.h"
#include "sim/sim_backend.h"
#include "studioset/storage/storage_bar.h"
#include "studioset/studio_set_page.h"
#include "support/hooked_output.h"
#include "support/program_frame.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cctype>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace velmora {
namespace {

using core::Address;
using core::Bytes;
using editor::PageRole;
using P = editor::ProgramType;
using test::RunUntil;

// How the forged answer meets the module's own.
enum class Forgery : std::uint8_t { BEFORE_THE_ANSWER, INSTEAD_OF_IT };

// The data bytes a forgery carries past what its request asked.
constexpr std::uint32_t kMoreThanAsked = 8;

// The simulated module behind a wire that forges one answer. Set to watch an address, the next
// request for it finds on the wire first a data set there made from the module's own answer
// (changed as the test says, and drawn out to more than was asked), then the module's answer itself
// or nothing.
class ForgingBackend : public sim::SimBackend {
public:
    void Watch(const Address& at, std::function<void(Bytes&)> change, Forgery how) {
        watched = at;
        forge = std::move(change);
        forgery = how;
        armed = true;
    }
    // The forgery reached the program's input.
    bool Delivered() const { return delivered; }

    std::unique_ptr<platform::MidiOut> OpenOutput(const platform::PortInfo& port) override {
        auto inner = sim::SimBackend::OpenOutput(port);
        if (!inner) return inner;
        return std::make_unique<test::HookedOutput>(
            std::move(inner), test::HookedOutput::Hooks{[this](std::span<const std::uint8_t> m) { Sending(m); }, {}});
    }
    std::unique_ptr<platform::MidiIn> OpenInput(const platform::PortInfo& port) override {
        auto in = sim::SimBackend::OpenInput(port);
        // Connected before any page is, so it has seen the message when a page has.
        if (in)
            QObject::connect(in.get(), &platform::MidiIn::MessageReceived, in.get(),
                             [this](const platform::MidiMessage& m) { delivered = delivered || (!forged.empty() && m == forged); });
        return in;
    }

private:
    void Sending(std::span<const std::uint8_t> message) {
        if (!armed || message.size() != core::RQ1_BYTES || message[6] != core::COMMAND_RQ1) return;
        if (!std::equal(watched.begin(), watched.end(), message.begin() + 7)) return;
        armed = false;
        const std::uint32_t asked = core::SevenBitValue(message.subspan(11, 4));
        Bytes data = Module().Bytes(watched, asked);
        forge(data);
        data.resize(asked + kMoreThanAsked, 'Z');
        forged = core::SystemExclusiveDT1Message(watched, data);
        Link().Reply(forged);
        // The module's answer to this request is the next reply on the wire.
        if (forgery == Forgery::INSTEAD_OF_IT) Link().options.dropReplies.insert(Link().repliesSent + 1);
    }

    bool armed = false;
    Address watched{};
    std::function<void(Bytes&)> forge;
    Forgery forgery = Forgery::BEFORE_THE_ANSWER;
    Bytes forged;
    bool delivered = false;
};

// Writes `text` over the name at the start of a block's data.
void Rename(Bytes& data, const std::string& text) {
    for (std::size_t i = 0; i < text.size() && i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(text[i]);
}

class LongerAnswers;

// One read: how the test comes to the point where the user's act makes it, the address it asks,
// what the forgery changes of the module's answer there, the act, when it is over, and what must
// hold then. A read that asks again after a silence ends with the module's own answer in both
// cases; one that does not is over, in the second case, once it has passed the forgery over and
// waits on.
struct Read {
    const char* what;
    std::function<void(LongerAnswers&)> arrange;
    Address at;
    std::function<void(Bytes&)> forge;
    std::function<void(LongerAnswers&)> act;
    std::function<bool(LongerAnswers&, Forgery)> over;
    std::function<void(LongerAnswers&, Forgery)> expect;
};

void PrintTo(const Read& r, std::ostream* out) { *out << r.what; }

class LongerAnswers : public test::ProgramFrame<ForgingBackend, testing::TestWithParam<std::tuple<Read, Forgery>>> {
public:
    librarian::MainPage* Main() const { return qobject_cast<librarian::MainPage*>(frame->CurrentPage()); }
    editor::Edit* Edit() const { return qobject_cast<editor::Edit*>(frame->CurrentPage()); }
    studioset::EditStudioSet* StudioSet() const { return qobject_cast<studioset::EditStudioSet*>(frame->CurrentPage()); }

    // The main page, come to rest; `scanAnswer` answers its question about the user tones.
    void MainPageUp(int scanAnswer = 2) {
        dialogs.QueueAnswer(scanAnswer);
        frame->NavigateNow(core::PageKind::MAIN_PAGE, std::monostate{});
    }
    bool MainPageSettled() const {
        return Main() && Main()->Settled() && Main()->EditButton->isEnabled() && !Main()->requests->ChainRunning();
    }
    void ArriveOnMainPage() {
        MainPageUp();
        ASSERT_TRUE(RunUntil([&] { return MainPageSettled(); }, 15000));
        state = Main()->commonState;
    }
    void OpenEditor() {
        ASSERT_NO_FATAL_FAILURE(ArriveOnMainPage());
        Main()->EditButton->click();
        ASSERT_TRUE(RunUntil([&] { return Edit() && Edit()->state.Ready(); }));
    }
    void ChoosePage(PageRole role) {
        const int index = editor::PagesOf(Edit()->state.currentProgramType).IndexOf(role);
        Pick(Edit()->cbEditTone_ParameterPages, index);
        ASSERT_TRUE(RunUntil([&] { return Edit()->state.Ready() && Edit()->state.currentParameterPageIndex == index; }));
    }
    void OpenStudioSet() {
        ASSERT_NO_FATAL_FAILURE(ArriveOnMainPage());
        state->studioSetNames.emplace(64, "INIT STUDIO     ");
        Main()->EditStudioSetButton->click();
        ASSERT_TRUE(RunUntil([&] { return StudioSet() && StudioSet()->readsShown > 0; }, 20000));
    }
    static void Pick(QComboBox* combo, int index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    template <class W>
    W* Named(const char* name) const {
        return frame->CurrentPage()->findChild<W*>(QString::fromLatin1(name));
    }

    std::shared_ptr<core::CommonState> state;
    QTemporaryDir dir;
};

// The part's tone as the tone editor holds it, SuperNATURAL acoustic.
const model::SuperNATURALAcousticToneCommon* AcousticCommon(const editor::Edit* edit) {
    const auto& tone = edit->state.tone.superNATURALAcousticTone;
    return tone ? &tone->superNATURALAcousticToneCommon : nullptr;
}

// A user slot free for a store: its name as a scan would have listed it.
constexpr int kSlot = 3;

std::vector<Read> Reads() {
    const auto fullGrandOnPart1 = [](LongerAnswers& t) { ASSERT_EQ(t.Module().LoadTone(0, 89, 64, 0), ""); };
    const auto renamedZ = [](std::size_t length) {
        return [length](Bytes& data) { Rename(data, std::string(length, 'Z')); };
    };
    return {
        {"the tone editor's read of a block",
         [=](LongerAnswers& t) {
             fullGrandOnPart1(t);
             t.ArriveOnMainPage();
         },
         {0x19, 0x02, 0x00, 0x00},  // part 1's SuperNATURAL acoustic tone common
         [](Bytes& data) {
             Rename(data, std::string(16, 'Z'));
             std::fill(data.begin() + 16, data.end(), 90);
         },
         [](LongerAnswers& t) { t.Main()->EditButton->click(); },
         [](LongerAnswers& t, Forgery how) {
             if (!t.backend.Delivered() || !t.Edit()) return false;
             return how == Forgery::INSTEAD_OF_IT || t.Edit()->state.Ready();
         },
         [](LongerAnswers& t, Forgery how) {
             const auto* common = AcousticCommon(t.Edit());
             if (how == Forgery::INSTEAD_OF_IT) {
                 EXPECT_FALSE(t.Edit()->state.Ready());
                 EXPECT_EQ(t.Edit()->state.currentMidiRequest, editor::CurrentMidiRequest::QUERYING_SUPERNATURAL_ACOUSTIC_TONE_COMMON)
                     << "the read waits on for the module's answer";
                 EXPECT_EQ(common, nullptr);
                 return;
             }
             ASSERT_NE(common, nullptr);
             EXPECT_EQ(common->Name, t.Module().PartToneName(0));
             EXPECT_EQ(common->ToneLevel, *t.Module().ParameterValue({0x19, 0x02, 0x00, 0x10}));
             const auto* level = t.Named<QSlider>("slEditTone_SuperNATURALAcousticTone_Common_ToneLevel");
             ASSERT_NE(level, nullptr);
             EXPECT_EQ(level->value(), *t.Module().ParameterValue({0x19, 0x02, 0x00, 0x10}));
         }},
        {"the tone editor's read of its MFX block again",
         [=](LongerAnswers& t) {
             fullGrandOnPart1(t);
             t.OpenEditor();
         },
         {0x19, 0x02, 0x02, 0x00},  // the MFX block of part 1's SuperNATURAL acoustic tone
         [](Bytes& data) { data[0] = static_cast<std::uint8_t>((data[0] + 1) % 68); },
         [](LongerAnswers& t) {
             const int index = editor::PagesOf(P::SUPERNATURAL_ACOUSTIC_TONE).IndexOf(PageRole::MFX);
             LongerAnswers::Pick(t.Edit()->cbEditTone_ParameterPages, index);
         },
         [](LongerAnswers& t, Forgery how) {
             return t.backend.Delivered() && (how == Forgery::INSTEAD_OF_IT || t.Edit()->state.Ready());
         },
         [](LongerAnswers& t, Forgery how) {
             if (how == Forgery::INSTEAD_OF_IT) {
                 EXPECT_EQ(t.Edit()->state.edit_State, editor::Edit_State::WAITING) << "the read waits on for the module's answer";
             }
             ASSERT_TRUE(t.Edit()->state.tone.commonMFX);
             EXPECT_EQ(t.Edit()->state.tone.commonMFX->MFXType, *t.Module().Byte({0x19, 0x02, 0x02, 0x00}));
         }},
        {"the studio-set page's question for the current set",
         [](LongerAnswers& t) {
             ASSERT_TRUE(t.Module().SelectStudioSet(6));
             t.ArriveOnMainPage();
             t.state->studioSetNames.emplace(64, "INIT STUDIO     ");
         },
         {0x01, 0x00, 0x00, 0x04},  // the setup block's studio-set select
         [](Bytes& data) { data[2] = 9; },
         [](LongerAnswers& t) { t.Main()->EditStudioSetButton->click(); },
         [](LongerAnswers& t, Forgery how) {
             if (!t.backend.Delivered() || !t.StudioSet()) return false;
             return how == Forgery::INSTEAD_OF_IT || t.StudioSet()->readsShown > 0;
         },
         [](LongerAnswers& t, Forgery how) {
             auto* page = t.StudioSet();
             if (how == Forgery::INSTEAD_OF_IT) {
                 EXPECT_TRUE(page->Reading()) << "the read waits on for the module's answer";
                 EXPECT_NE(t.state->CurrentStudioSet, 9);
                 return;
             }
             EXPECT_EQ(t.state->CurrentStudioSet, 6);
             EXPECT_EQ(page->cbStudioSetSelector->currentIndex(), 6);
         }},
        {"the studio-set page's read of a block",
         [](LongerAnswers& t) {
             ASSERT_EQ(t.Module().SeedFromFixture("text 18 00 00 00 Evening Set\n"), "");
             t.ArriveOnMainPage();
             t.state->studioSetNames.emplace(64, "INIT STUDIO     ");
         },
         {0x18, 0x00, 0x00, 0x00},  // the temporary studio set's common block
         renamedZ(16),
         [](LongerAnswers& t) { t.Main()->EditStudioSetButton->click(); },
         [](LongerAnswers& t, Forgery how) {
             if (!t.backend.Delivered() || !t.StudioSet()) return false;
             return how == Forgery::INSTEAD_OF_IT || t.StudioSet()->readsShown > 0;
         },
         [](LongerAnswers& t, Forgery how) {
             auto* page = t.StudioSet();
             auto* name = t.Named<QLineEdit>("tbStudioSetName");
             if (how == Forgery::INSTEAD_OF_IT) {
                 EXPECT_TRUE(page->Reading()) << "the read waits on for the module's answer";
                 EXPECT_FALSE(page->cbStudioSetPartSelector->isEnabled());
                 EXPECT_FALSE(page->model.set.Common.has_value());
                 if (name != nullptr) {
                     EXPECT_FALSE(name->text().contains(QLatin1Char('Z')));
                 }
                 return;
             }
             ASSERT_NE(name, nullptr);
             EXPECT_EQ(name->text().trimmed(), QStringLiteral("Evening Set"));
             EXPECT_TRUE(page->cbStudioSetPartSelector->isEnabled());
         }},
        {"the whole-tone read of Save file",
         [=](LongerAnswers& t) {
             fullGrandOnPart1(t);
             t.OpenEditor();
             t.ChoosePage(PageRole::SAVE_FILE);
             t.picker.paths.push_back(t.dir.filePath(QStringLiteral("read whole")));
         },
         {0x19, 0x02, 0x00, 0x00},
         [](Bytes& data) { Rename(data, "Forged Tone     "); },
         [](LongerAnswers& t) { t.Named<QPushButton>("btnEditTone_SaveFile")->click(); },
         [](LongerAnswers& t, Forgery how) {
             if (!t.backend.Delivered()) return false;
             if (how == Forgery::INSTEAD_OF_IT) return true;
             return QFile::exists(t.dir.filePath(QStringLiteral("read whole.sna_xml"))) && t.Edit()->state.Ready();
         },
         [](LongerAnswers& t, Forgery how) {
             const QString file = t.dir.filePath(QStringLiteral("read whole.sna_xml"));
             if (how == Forgery::INSTEAD_OF_IT) {
                 EXPECT_TRUE(t.Edit()->state.fileSaveReading) << "the read waits on for the module's answer";
                 EXPECT_FALSE(QFile::exists(file));
                 return;
             }
             const auto saved = editor::LoadSNAFile(file);
             ASSERT_TRUE(saved.record) << saved.error.toStdString();
             EXPECT_EQ(saved.record->ToneData->superNATURALAcousticToneCommon.Name, t.Module().PartToneName(0));
         }},
        {"the main page's question for the part's tone",
         [](LongerAnswers& t) {
             ASSERT_EQ(t.Module().LoadTone(1, 87, 64, 5), "");
             t.ArriveOnMainPage();
         },
         {0x18, 0x00, 0x21, 0x00},  // part 2's block
         [](Bytes& data) {
             data[6] = 89;  // Full Grand 1 in its place
             data[7] = 64;
             data[8] = 0;
         },
         [](LongerAnswers& t) { LongerAnswers::Pick(t.Main()->cbChannel, 1); },
         [](LongerAnswers& t, Forgery) { return t.backend.Delivered() && t.MainPageSettled(); },
         [](LongerAnswers& t, Forgery) {
             const int row = t.state->toneList.Get(87, 64, 5);
             ASSERT_TRUE(t.state->toneList.IsRow(row));
             EXPECT_EQ(t.Main()->lblToneName->text().toStdString(), t.state->toneList.Tones[row][catalogue::NAME]);
             EXPECT_EQ(t.Main()->lblPatchMSB->text(), QStringLiteral("87"));
         }},
        {"the user-tone scan",
         [](LongerAnswers& t) { ASSERT_EQ(t.Module().SeedFromFixture("tone pcm-synth 1 Warm Pad\n"), ""); },
         {0x1C, 0x60, 0x00, 0x00},  // part 16's PCM synth tone common, where every slot is read
         [](Bytes& data) { Rename(data, "Forged Tone "); },
         [](LongerAnswers& t) { t.MainPageUp(1); },  // "Scan until 10 empty slots found in row"
         [](LongerAnswers& t, Forgery) { return t.backend.Delivered() && t.MainPageSettled(); },
         [](LongerAnswers& t, Forgery) {
             const auto& state = *t.Main()->commonState;
             EXPECT_FALSE(t.Main()->requests->chainFailed) << t.Main()->requests->status.toStdString();
             ASSERT_FALSE(state.toneNames[0].empty());
             EXPECT_EQ(state.toneNames[0][0], "Warm Pad");
             for (int row = state.toneList.PresetsCount; row < state.toneList.Tones.size(); ++row)
                 EXPECT_NE(state.toneList.Tones[row][catalogue::NAME], "Forged Tone");
         }},
        {"the studio-set name scan",
         [](LongerAnswers& t) {
             ASSERT_TRUE(t.Module().SetUserStudioSetName(0, "Opening         "));
             t.ArriveOnMainPage();
             t.dialogs.QueueAnswer(0);  // "Read the names"
         },
         {0x18, 0x00, 0x00, 0x00},  // studio set 1's name, the first asked there
         renamedZ(16),
         [](LongerAnswers& t) { t.Main()->EditStudioSetButton->click(); },
         [](LongerAnswers& t, Forgery) { return t.backend.Delivered() && t.StudioSet() && t.StudioSet()->readsShown > 0; },
         [](LongerAnswers& t, Forgery) {
             ASSERT_TRUE(t.state->studioSetNames);
             ASSERT_EQ(t.state->studioSetNames->size(), 64u);
             EXPECT_EQ(t.state->studioSetNames->front(), "Opening         ");
             EXPECT_EQ(t.StudioSet()->cbStudioSetSelector->itemText(0), QStringLiteral("01 Opening         "));
         }},
        {"the tone store's confirmation",
         [](LongerAnswers& t) {
             ASSERT_EQ(t.Module().LoadTone(0, 87, 64, 0), "");
             t.OpenEditor();
             t.state->toneNames.assign(5, {});
             t.state->toneNames[0].assign(256, "INIT TONE");
             t.ChoosePage(PageRole::SAVE_DELETE);
             auto* box = t.Named<QLineEdit>(editor::SAVE_NAME_BOX);
             ASSERT_NE(box, nullptr);
             box->setText(QStringLiteral("Stored Tone"));
             emit box->textEdited(box->text());
             LongerAnswers::Pick(t.Named<QComboBox>(editor::SAVE_SLOT_LIST), kSlot);
         },
         {0x19, 0x00, 0x00, 0x00},  // part 1's PCM synth tone name, read back after the store
         [](Bytes&) {},              // the name the store wrote, and more
         [](LongerAnswers& t) { t.Named<QPushButton>(editor::SAVE_BUTTON)->click(); },
         [](LongerAnswers& t, Forgery how) {
             if (!t.backend.Delivered()) return false;
             if (how == Forgery::BEFORE_THE_ANSWER) return t.state->toneNames[0][kSlot] == "Stored Tone";
             return t.Edit()->tbEditTone_Status->text().startsWith(QStringLiteral("The INTEGRA-7 did not answer after the store"));
         },
         [](LongerAnswers& t, Forgery how) {
             if (how == Forgery::INSTEAD_OF_IT) {
                 EXPECT_NE(t.state->toneNames[0][kSlot], "Stored Tone") << "listed as stored without the module's word";
                 EXPECT_EQ(editor::FindUserRow(t.state->toneList, P::PCM_SYNTH_TONE, kSlot), -1);
                 return;
             }
             EXPECT_GE(editor::FindUserRow(t.state->toneList, P::PCM_SYNTH_TONE, kSlot), 0);
         }},
        {"the studio-set store's confirmation",
         [](LongerAnswers& t) {
             t.OpenStudioSet();
             t.StudioSet()->storageBar->SetConfirmMs(300);
             LongerAnswers::Pick(t.Named<QComboBox>("cbStudioSetSlot"), 4);
             t.Named<QLineEdit>("tbStudioSetName")->setText(QStringLiteral("Stored Set"));
         },
         {0x18, 0x00, 0x00, 0x00},  // the current set's name, read back after the store
         [](Bytes&) {},
         [](LongerAnswers& t) { t.Named<QPushButton>("btnStudioSetSave")->click(); },
         [](LongerAnswers& t, Forgery how) {
             if (!t.backend.Delivered() || t.StudioSet()->Busy()) return false;
             if (how == Forgery::BEFORE_THE_ANSWER) return true;
             return !t.dialogs.asked.empty() && t.dialogs.asked.back().text.contains(QStringLiteral("did not answer"));
         },
         [](LongerAnswers& t, Forgery how) {
             const QString shown = t.Named<QComboBox>("cbStudioSetSlot")->itemText(4);
             EXPECT_EQ(shown, how == Forgery::BEFORE_THE_ANSWER ? QStringLiteral("05 Stored Set      ")
                                                                 : QStringLiteral("05 (not confirmed)"));
         }},
    };
}

TEST_P(LongerAnswers, NothingShownSavedOrStoredComesFromOne) {
    const auto& [read, how] = GetParam();
    ASSERT_NO_FATAL_FAILURE(read.arrange(*this));
    backend.Watch(read.at, read.forge, how);
    read.act(*this);
    ASSERT_TRUE(RunUntil([&] { return read.over(*this, how); }, 20000));
    read.expect(*this, how);
}

// "the tone editor's read of a block", before the answer: TheToneEditorsReadOfABlock_BeforeTheAnswer.
std::string CaseName(const testing::TestParamInfo<LongerAnswers::ParamType>& info) {
    const Read& read = std::get<0>(info.param);
    std::string name;
    bool upper = true;
    for (const char* c = read.what; *c != '\0'; ++c) {
        if (*c == '\'') continue;
        if (*c == ' ' || *c == '-') {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        upper = false;
    }
    return name + (std::get<1>(info.param) == Forgery::BEFORE_THE_ANSWER ? "_BeforeTheAnswer" : "_InsteadOfIt");
}

INSTANTIATE_TEST_SUITE_P(EveryRead, LongerAnswers,
                         testing::Combine(testing::ValuesIn(Reads()),
                                          testing::Values(Forgery::BEFORE_THE_ANSWER, Forgery::INSTEAD_OF_IT)),
                         CaseName);

}  // namespace
}  // namespace velmora
