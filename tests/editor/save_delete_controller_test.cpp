// The Save/Delete controller without the edit page: it is given the edit state, the shared state's
// tone lists, a send function over a link to the simulated module, the module's replies, the dialogs
// and a grid that shows its page, and nothing else. A store or delete reaches the module and the
// lists; a question, a refusal, a failed send, a store the module does not confirm or a page left in
// between changes nothing.
#include "core/common_state.h"
#include "core/midi.h"
#include "editor/kit/controls_grid.h"
#include "editor/kit/tone_type.h"
#include "editor/storage/save_delete_controller.h"
#include "editor/tone_pages.h"
#include "editor/storage/tone_storage.h"
#include "model/user_memory.h"
#include "platform/dialogs.h"
#include "sim/sim_backend.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

namespace velmora::editor {
namespace {

using P = ProgramType;
using test::RunUntil;

class SaveDeleteControllerTest : public testing::Test {
protected:
    void SetUp() override {
        common->midi = std::make_unique<core::MIDI>(backend, nullptr, nullptr, 0, 0);
        common->midi->Init();
        ASSERT_TRUE(RunUntil([&] { return common->midi->midiOutPort && common->midi->midiInPort; }));
        SaveDeleteController::Services s;
        s.state = &state;
        s.common = &common;
        s.send = [this](const core::Bytes& m) {
            if (!linkUp) return false;
            if (leaving == 0) return false;
            if (leaving > 0) --leaving;
            sent.push_back(m);
            return common->midi->SendSystemExclusive(m);
        };
        s.dialogs = &dialogs;
        s.waiting = [this](bool on) { waits.push_back(on); };
        s.showStatus = [this](const QString& text, StatusKind kind) {
            statuses.push_back(text);
            kinds.push_back(kind);
        };
        s.category = [] { return std::string("Ac.Piano"); };
        s.showAgain = [this](bool firstPage) {
            shownAgain.push_back(firstPage);
            ShowPage();
        };
        s.confirmMs = CONFIRM_MS;
        controller = std::make_unique<SaveDeleteController>(std::move(s));
        QObject::connect(common->midi->midiInPort.get(), &platform::MidiIn::MessageReceived, controller.get(),
                         [this](const platform::MidiMessage& m) { controller->TakeReply(m); });
        grid.resize(900, 200);
        grid.show();
    }
    void TearDown() override {
        EXPECT_TRUE(backend.Module().rejected.empty())
            << (backend.Module().rejected.empty() ? "" : backend.Module().rejected[0].reason);
    }

    // Part 1 edits a tone of the type named so, on its Save/Delete page, with every user slot free.
    void Edit(P type, const std::string& name) {
        ASSERT_EQ(backend.Module().LoadTone(0, type == P::PCM_DRUM_KIT ? 86 : 87, 64, 0), "");
        state = EditState{};
        state.currentProgramType = type;
        state.initDone = state.handleControlEvents = true;
        state.currentParameterPageIndex = static_cast<std::uint8_t>(PagesOf(type).IndexOf(PageRole::SAVE_DELETE));
        if (type == P::PCM_DRUM_KIT) state.tone.pCMDrumKit.emplace();
        else state.tone.pCMSynthTone.emplace();
        *DescriptionOf(type).name(state.tone) = StoredName(type, name);
        if (type == P::PCM_SYNTH_TONE) common->currentTone = catalogue::Tone{QString::fromStdString(name)};
        const auto& bank = model::UserBankOf(type);
        common->toneNames.assign(5, {});
        common->toneNames[static_cast<std::size_t>(type)].assign(static_cast<std::size_t>(bank.slotCount),
                                                                 std::string(bank.freeMark));
        ShowPage();
    }
    void ShowPage() {
        grid.Show(controller->Page());
        controller->Wire(grid);
    }
    template <class W>
    W* Get(const char* name) {
        return grid.Control<W>(QString::fromLatin1(name));
    }
    void Pick(int slot) {
        auto* list = Get<QComboBox>(SAVE_SLOT_LIST);
        list->setCurrentIndex(slot);
        emit list->activated(slot);
    }
    void TypeName(const QString& text) {
        auto* box = Get<QLineEdit>(SAVE_NAME_BOX);
        box->setText(text);
        emit box->textEdited(text);
    }
    // A PCM synth tone stored into a free slot, the module's answer in.
    void StoreConfirmed(int slot, const QString& name) {
        TypeName(name);
        Pick(slot);
        Get<QPushButton>(SAVE_BUTTON)->click();
        ASSERT_TRUE(RunUntil([&] { return FindUserRow(common->toneList, P::PCM_SYNTH_TONE, slot) >= 0; }));
        ASSERT_TRUE(RunUntil([&] { return !controller->Confirming(); }));
    }
    std::string ModuleName(P type, int slot) {
        const sim::ToneType t = type == P::PCM_DRUM_KIT ? sim::ToneType::PCM_DRUM_KIT : sim::ToneType::PCM_SYNTH_TONE;
        return backend.Module().UserToneName(t, slot).substr(0, 12);
    }

    static constexpr int CONFIRM_MS = 300;
    sim::SimBackend backend;
    platform::ScriptedDialogs dialogs;
    std::shared_ptr<core::CommonState> common = std::make_shared<core::CommonState>();
    EditState state;
    ControlsGrid grid;
    std::unique_ptr<SaveDeleteController> controller;
    bool linkUp = true;
    int leaving = -1;  // how many more messages leave; -1: all
    std::vector<core::Bytes> sent;
    std::vector<bool> waits;
    std::vector<QString> statuses;
    std::vector<StatusKind> kinds;  // of each status, in the same order
    std::vector<bool> shownAgain;
};

TEST_F(SaveDeleteControllerTest, StoresAndDeletesWithTheServicesItIsGiven) {
    struct Case {
        P type;
        int slot;
        const char* category;  // the catalogue row's
        core::Bytes confirm;
    } cases[] = {{P::PCM_DRUM_KIT, 4, "Drum",
                  {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x11, 0x19, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x4B, 0xF7}},
                 {P::PCM_SYNTH_TONE, 7, "Ac.Piano",
                  {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x11, 0x19, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x5B, 0xF7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Edit(c.type, "Old name");
        sent.clear();
        waits.clear();
        shownAgain.clear();
        EXPECT_EQ(Get<QLineEdit>(SAVE_NAME_BOX)->text(), QStringLiteral("Old name"));
        TypeName(QStringLiteral("New name"));
        Pick(c.slot);
        auto* save = Get<QPushButton>(SAVE_BUTTON);
        ASSERT_TRUE(save && save->isEnabled());
        save->click();  // a free slot: no question
        EXPECT_TRUE(dialogs.asked.empty());
        const std::string stored = StoredName(P::PCM_SYNTH_TONE, "New name");
        // The store, then the one request whose answer confirms it: part 1's tone name, 12 bytes.
        std::vector<core::Bytes> expected = StoreMessages(c.type, c.slot, stored);
        expected.push_back(c.confirm);
        EXPECT_EQ(sent, expected);
        EXPECT_EQ(backend.Module().received.back(), c.confirm);
        ASSERT_TRUE(RunUntil([&] { return ModuleName(c.type, c.slot) == stored; }));
        ASSERT_TRUE(RunUntil([&] { return !shownAgain.empty(); }));
        EXPECT_EQ(common->toneNames[static_cast<std::size_t>(c.type)][static_cast<std::size_t>(c.slot)], "New name");
        const int row = FindUserRow(common->toneList, c.type, c.slot);
        ASSERT_GE(row, 0);
        EXPECT_EQ(common->toneList.Tones[row][catalogue::CATEGORY], c.category);
        EXPECT_EQ(*DescriptionOf(c.type).name(state.tone), stored);
        EXPECT_EQ(waits, (std::vector<bool>{true, false}));
        EXPECT_EQ(statuses.back(), QStringLiteral("Stored in slot %1.").arg(c.slot + 1, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(kinds.back(), StatusKind::DONE);
        // Only a PCM synth tone's page goes back to the first page; any other shows the slot stored.
        const bool synth = c.type == P::PCM_SYNTH_TONE;
        EXPECT_EQ(shownAgain, std::vector<bool>{synth});
        if (!synth) {
            EXPECT_EQ(Get<QComboBox>(SAVE_SLOT_LIST)->currentIndex(), c.slot);
        }
        // Part 1 plays the stored tone from its slot: it is the current tone, and the heading's.
        ASSERT_TRUE(common->currentTone.has_value());
        EXPECT_EQ(common->currentTone->Name, QStringLiteral("New name"));
        EXPECT_EQ(common->currentTone->Index, row);
        ASSERT_TRUE(state.tone.selectedSound.has_value());
        EXPECT_EQ(state.tone.selectedSound->BankMSB, model::UserBankOf(c.type).msb);
        EXPECT_EQ(state.tone.selectedSound->Program, c.slot);

        sent.clear();
        Pick(c.slot);
        dialogs.QueueAnswer(0);
        Get<QPushButton>(DELETE_BUTTON)->click();
        EXPECT_EQ(dialogs.asked.back().text, QStringLiteral("Do you wish to delete the selected tone?"));
        // As a store, a delete is confirmed by the answer to the same request; behind it the
        // temporary tone, which the free mark renamed, gets its own name back.
        expected = DeleteMessages(c.type, c.slot);
        expected.push_back(c.confirm);
        expected.push_back(NameMessage(c.type, stored));
        EXPECT_EQ(sent, expected);
        ASSERT_TRUE(RunUntil([&] { return Trim(ModuleName(c.type, c.slot)) == model::UserBankOf(c.type).freeMark; }));
        ASSERT_TRUE(RunUntil([&] { return FindUserRow(common->toneList, c.type, c.slot) == -1; }));
        EXPECT_EQ(statuses.back(), QStringLiteral("Slot %1 is empty now.").arg(c.slot + 1, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(kinds.back(), StatusKind::DONE);
        EXPECT_FALSE(common->currentTone.has_value());
        dialogs.asked.clear();
    }
}

TEST_F(SaveDeleteControllerTest, AFailedSendADeclinedQuestionOrAPageLeftStoresNothing) {
    Edit(P::PCM_DRUM_KIT, "Kit");
    // A message that does not leave ends the store: the lists stay as they were.
    const int rows = common->toneList.Tones.size();
    linkUp = false;
    TypeName(QStringLiteral("Other"));
    ASSERT_TRUE(Get<QPushButton>(SAVE_BUTTON)->isEnabled());
    Get<QPushButton>(SAVE_BUTTON)->click();
    EXPECT_EQ(waits, (std::vector<bool>{true, false}));
    EXPECT_EQ(common->toneList.Tones.size(), rows);
    EXPECT_EQ(common->toneNames[1][0], "INIT KIT");
    EXPECT_TRUE(shownAgain.empty());
    linkUp = true;

    // The names were not read: every slot may hold a kit, so Save asks; "no" sends nothing.
    common->toneNames.assign(5, {});
    ShowPage();
    auto* save = Get<QPushButton>(SAVE_BUTTON);
    ASSERT_TRUE(save->isEnabled());
    dialogs.QueueAnswer(1);
    save->click();
    EXPECT_EQ(dialogs.asked.back().text, QStringLiteral("Do you wish to overwrite the selected tone with your edits?"));
    // The answer comes after another page was chosen, then after the page was left.
    save->click();
    state.currentParameterPageIndex = 0;
    ASSERT_TRUE(dialogs.AnswerPending(0));
    state.currentParameterPageIndex = static_cast<std::uint8_t>(PagesOf(P::PCM_DRUM_KIT).IndexOf(PageRole::SAVE_DELETE));
    save->click();
    controller->Leave();
    ASSERT_TRUE(dialogs.AnswerPending(0));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(shownAgain.empty());
}

// A store whose confirming answer never comes may not have arrived: the catalogue, the edited tone's
// name and the current tone stay as they were, the slot is listed as not confirmed once the store
// request has left, and the user is told.
TEST_F(SaveDeleteControllerTest, AStoreTheModuleDoesNotConfirmChangesNothingAndIsSaid) {
    struct Case {
        const char* what;
        bool unplug;  // before the store; otherwise the confirming reply is dropped
        const char* said;
    } cases[] = {{"reply dropped", false, "The INTEGRA-7 did not answer after the store"},
                 // Refused at the click: nothing would leave.
                 {"module unplugged", true, "The MIDI port of the INTEGRA-7 was lost"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Edit(P::PCM_SYNTH_TONE, "Old name");
        common->currentTone->Index = 3;
        const auto tones = common->toneList.Tones.size();
        const auto names = common->toneNames;
        const std::size_t received = backend.Module().received.size();
        statuses.clear();
        waits.clear();
        shownAgain.clear();
        if (c.unplug) backend.SetPluggedIn(false);
        else backend.Link().options.dropReplies = {backend.Link().repliesSent + 1};
        TypeName(QStringLiteral("New name"));
        Pick(5);
        Get<QPushButton>(SAVE_BUTTON)->click();
        ASSERT_TRUE(RunUntil([&] { return !statuses.empty(); }, CONFIRM_MS * 10));
        test::RunFor(CONFIRM_MS);
        EXPECT_TRUE(statuses.back().startsWith(QLatin1String(c.said))) << statuses.back().toStdString();
        if (!c.unplug) {
            EXPECT_EQ(backend.Module().received.size(), received + 3) << "the store and its confirming request left";
        }
        EXPECT_EQ(common->toneList.Tones.size(), tones);
        EXPECT_EQ(FindUserRow(common->toneList, P::PCM_SYNTH_TONE, 5), -1);
        auto expectedNames = names;
        if (!c.unplug) expectedNames[0][5] = "(not confirmed)";
        EXPECT_EQ(common->toneNames, expectedNames);
        EXPECT_EQ(*DescriptionOf(P::PCM_SYNTH_TONE).name(state.tone), StoredName(P::PCM_SYNTH_TONE, "Old name"));
        ASSERT_TRUE(common->currentTone.has_value());
        EXPECT_EQ(common->currentTone->Name, QStringLiteral("Old name"));
        EXPECT_EQ(common->currentTone->Index, 3);
        EXPECT_TRUE(shownAgain.empty());
        EXPECT_EQ(waits, (c.unplug ? std::vector<bool>{} : std::vector<bool>{true, false}));
        backend.Link().options.dropReplies.clear();
        backend.SetPluggedIn(true);
    }
}

// The same for a delete: a delete whose confirming answer never comes keeps the tone's row, and the
// slot is listed as not confirmed.
TEST_F(SaveDeleteControllerTest, ADeleteTheModuleDoesNotConfirmKeepsTheToneListedAndIsSaid) {
    Edit(P::PCM_SYNTH_TONE, "Old name");
    ASSERT_NO_FATAL_FAILURE(StoreConfirmed(6, QStringLiteral("Kept")));
    const auto tones = common->toneList.Tones.size();
    const int row = FindUserRow(common->toneList, P::PCM_SYNTH_TONE, 6);
    const auto names = common->toneNames;
    statuses.clear();
    waits.clear();
    backend.Link().options.dropReplies = {backend.Link().repliesSent + 1};
    Pick(6);
    dialogs.QueueAnswer(0);
    Get<QPushButton>(DELETE_BUTTON)->click();
    ASSERT_TRUE(RunUntil([&] { return !statuses.empty(); }, CONFIRM_MS * 10));
    EXPECT_TRUE(statuses.back().startsWith(QLatin1String("The INTEGRA-7 did not answer after the delete")))
        << statuses.back().toStdString();
    EXPECT_EQ(common->toneList.Tones.size(), tones);
    EXPECT_EQ(FindUserRow(common->toneList, P::PCM_SYNTH_TONE, 6), row);
    auto expectedNames = names;
    expectedNames[0][6] = "(not confirmed)";
    EXPECT_EQ(common->toneNames, expectedNames);
    EXPECT_EQ(waits, (std::vector<bool>{true, false}));
    backend.Link().options.dropReplies.clear();
}

// An answer later than the wait belongs to the store already reported as not confirmed: it does not
// confirm the next one, which waits for its own.
TEST_F(SaveDeleteControllerTest, ALateAnswerDoesNotConfirmTheNextStore) {
    Edit(P::PCM_SYNTH_TONE, "Old name");
    backend.Link().options.replyDelayMs = CONFIRM_MS * 2;
    TypeName(QStringLiteral("First"));
    Pick(5);
    statuses.clear();
    Get<QPushButton>(SAVE_BUTTON)->click();
    ASSERT_TRUE(RunUntil([&] { return !statuses.empty(); }, CONFIRM_MS * 10));
    EXPECT_TRUE(statuses.back().startsWith(QLatin1String("The INTEGRA-7 did not answer after the store")));
    // The second store leaves before the first one's answer arrives, and the module answers it late too.
    backend.Link().options.replyDelayMs = CONFIRM_MS * 4;
    statuses.clear();
    TypeName(QStringLiteral("Second"));
    Pick(6);
    Get<QPushButton>(SAVE_BUTTON)->click();
    ASSERT_TRUE(controller->Confirming());
    ASSERT_TRUE(RunUntil([&] { return !statuses.empty(); }, CONFIRM_MS * 10));
    EXPECT_TRUE(statuses.back().startsWith(QLatin1String("The INTEGRA-7 did not answer after the store")))
        << "the first store's answer came while the second waited: it is not the second's";
    EXPECT_EQ(FindUserRow(common->toneList, P::PCM_SYNTH_TONE, 6), -1);
    backend.Link().options.replyDelayMs = 0;
    test::RunFor(CONFIRM_MS * 5);
}

// An answer after the wait: meanwhile the slot is listed as not confirmed; the answer still counts
// while no other request for its address has left, and then the lists take the store's result and
// the status says so. After such a request the slot stays not confirmed.
TEST_F(SaveDeleteControllerTest, ALateAnswerCountsUntilAnotherRequestForItsAddressLeaves) {
    struct Case {
        const char* what;
        bool deleted;
        bool requestBetween;  // the editor reads the tone's common block before the answer comes
        const char* after;    // the status when the answer counts
        const char* listed;   // the slot's entry at the end
    } cases[] = {
        {"store", false, false, "The INTEGRA-7 confirmed the store into slot 006 after all.", "006: Late"},
        {"delete", true, false, "The INTEGRA-7 confirmed the delete of slot 006 after all.", "006: INIT TONE"},
        {"store, then a read of the same address", false, true, nullptr, "006: (not confirmed)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Edit(P::PCM_SYNTH_TONE, "Old name");
        if (c.deleted) {
            TypeName(QStringLiteral("Kept"));
            Pick(5);
            Get<QPushButton>(SAVE_BUTTON)->click();
            ASSERT_TRUE(RunUntil([&] { return !controller->Confirming() && FindUserRow(common->toneList, P::PCM_SYNTH_TONE, 5) >= 0; }));
        }
        statuses.clear();
        backend.Link().options.replyDelayMs = CONFIRM_MS * 3;
        Pick(5);
        if (c.deleted) {
            dialogs.QueueAnswer(0);
            Get<QPushButton>(DELETE_BUTTON)->click();
        } else {
            TypeName(QStringLiteral("Late"));
            Get<QPushButton>(SAVE_BUTTON)->click();
        }
        ASSERT_TRUE(RunUntil([&] { return !statuses.empty(); }, CONFIRM_MS * 10));
        EXPECT_TRUE(statuses.back().startsWith(c.deleted ? QLatin1String("The INTEGRA-7 did not answer after the delete")
                                                         : QLatin1String("The INTEGRA-7 did not answer after the store")))
            << statuses.back().toStdString();
        EXPECT_EQ(kinds.back(), StatusKind::FAILURE);
        EXPECT_EQ(common->toneNames[0][5], "(not confirmed)");
        EXPECT_EQ(Get<QComboBox>(SAVE_SLOT_LIST)->itemText(5), QStringLiteral("006: (not confirmed)"));
        if (c.requestBetween) {
            ASSERT_TRUE(common->midi->SendSystemExclusive(
                core::SystemExclusiveRQ1Message(core::Address{0x19, 0x00, 0x00, 0x00}, core::SizeBytes(0x50))));
        }
        ASSERT_TRUE(RunUntil([&] { return backend.Link().PendingReplies() == 0; }, CONFIRM_MS * 10));
        test::RunFor(50);
        backend.Link().options.replyDelayMs = 0;
        if (c.after) {
            ASSERT_EQ(statuses.size(), 2u);
            EXPECT_EQ(statuses.back(), QString::fromLatin1(c.after));
            EXPECT_EQ(kinds.back(), StatusKind::DONE);
            EXPECT_EQ(FindUserRow(common->toneList, P::PCM_SYNTH_TONE, 5) >= 0, !c.deleted);
        } else {
            EXPECT_EQ(statuses.size(), 1u) << statuses.back().toStdString();
            EXPECT_EQ(FindUserRow(common->toneList, P::PCM_SYNTH_TONE, 5), -1);
        }
        EXPECT_EQ(Get<QComboBox>(SAVE_SLOT_LIST)->itemText(5), QString::fromLatin1(c.listed));
        EXPECT_EQ(Trim(ModuleName(P::PCM_SYNTH_TONE, 5)), c.deleted ? "INIT TONE" : "Late") << "the module took it";
    }
}

// A store whose store request left and whose confirming request did not may have written its slot:
// an answer still owed to an earlier store into that slot was asked before it and tells nothing of
// what the slot holds now, so the slot stays not confirmed.
TEST_F(SaveDeleteControllerTest, ALateAnswerDoesNotCountOverALaterStoreIntoItsSlotNobodyAskedAbout) {
    Edit(P::PCM_SYNTH_TONE, "Old name");
    backend.Link().options.replyDelayMs = CONFIRM_MS * 3;
    TypeName(QStringLiteral("Late"));
    Pick(5);
    Get<QPushButton>(SAVE_BUTTON)->click();
    ASSERT_TRUE(RunUntil([&] { return !statuses.empty(); }, CONFIRM_MS * 10));
    ASSERT_TRUE(statuses.back().startsWith(QLatin1String("The INTEGRA-7 did not answer after the store")));
    ASSERT_EQ(backend.Link().PendingReplies(), 1u);

    statuses.clear();
    leaving = 2;  // the name and the store request; the confirming request does not leave
    TypeName(QStringLiteral("Later"));
    Pick(5);
    dialogs.QueueAnswer(0);
    Get<QPushButton>(SAVE_BUTTON)->click();
    leaving = -1;
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_TRUE(statuses.back().startsWith(QLatin1String("The tone may not have been stored"))) << statuses.back().toStdString();

    ASSERT_TRUE(RunUntil([&] { return backend.Link().PendingReplies() == 0; }, CONFIRM_MS * 10));
    test::RunFor(50);
    backend.Link().options.replyDelayMs = 0;
    EXPECT_EQ(Trim(ModuleName(P::PCM_SYNTH_TONE, 5)), "Later") << "the second store wrote the slot";
    EXPECT_EQ(statuses.size(), 1u) << statuses.back().toStdString();
    EXPECT_EQ(FindUserRow(common->toneList, P::PCM_SYNTH_TONE, 5), -1);
    EXPECT_EQ(common->toneNames[0][5], "(not confirmed)");
}

// A slot whose store was not confirmed may hold the tone: it is not preselected, picking it keeps the
// typed name, and a store into it asks before it writes.
TEST_F(SaveDeleteControllerTest, ASlotNotConfirmedIsAskedAboutBeforeAStore) {
    Edit(P::PCM_DRUM_KIT, "Kit");
    backend.Link().options.dropReplies = {backend.Link().repliesSent + 1};
    Pick(0);
    TypeName(QStringLiteral("Lost"));
    Get<QPushButton>(SAVE_BUTTON)->click();
    ASSERT_TRUE(RunUntil([&] { return !statuses.empty(); }, CONFIRM_MS * 10));
    backend.Link().options.dropReplies.clear();
    ShowPage();
    EXPECT_EQ(Get<QComboBox>(SAVE_SLOT_LIST)->itemText(0), QStringLiteral("001: (not confirmed)"));
    EXPECT_EQ(Get<QComboBox>(SAVE_SLOT_LIST)->currentIndex(), 1) << "the first free slot";
    TypeName(QStringLiteral("Other"));
    Pick(0);
    EXPECT_EQ(Get<QLineEdit>(SAVE_NAME_BOX)->text(), QStringLiteral("Other"));
    ASSERT_TRUE(Get<QPushButton>(SAVE_BUTTON)->isEnabled());
    sent.clear();
    dialogs.QueueAnswer(1);
    Get<QPushButton>(SAVE_BUTTON)->click();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked.back().text, QStringLiteral("Do you wish to overwrite the selected tone with your edits?"));
    EXPECT_TRUE(sent.empty());
}

// The user moves on while a delete waits for its answer: the lists follow the answer, the page the
// user went to is not replaced.
TEST_F(SaveDeleteControllerTest, AConfirmedDeleteLeavesAPageTheUserWentToMeanwhile) {
    Edit(P::PCM_SYNTH_TONE, "Old name");
    TypeName(QStringLiteral("Kept"));
    Pick(6);
    Get<QPushButton>(SAVE_BUTTON)->click();
    ASSERT_TRUE(RunUntil([&] { return !controller->Confirming() && !shownAgain.empty(); }));
    shownAgain.clear();
    waits.clear();
    Pick(6);
    dialogs.QueueAnswer(0);
    Get<QPushButton>(DELETE_BUTTON)->click();
    ASSERT_TRUE(controller->Confirming());
    state.currentParameterPageIndex = 0;  // another page, chosen before the answer
    ASSERT_TRUE(RunUntil([&] { return FindUserRow(common->toneList, P::PCM_SYNTH_TONE, 6) == -1; }));
    EXPECT_TRUE(shownAgain.empty());
}

// While a store waits for the module's answer, Save and Delete are refused at the click: no question is
// asked only for its "Yes" to be turned down.
TEST_F(SaveDeleteControllerTest, WhileAStoreWaitsSaveAndDeleteAreRefusedBeforeAnyQuestion) {
    Edit(P::PCM_SYNTH_TONE, "Old name");
    ASSERT_NO_FATAL_FAILURE(StoreConfirmed(6, QStringLiteral("Kept")));
    backend.Link().options.replyDelayMs = CONFIRM_MS / 2;
    TypeName(QStringLiteral("Waits"));
    Pick(5);
    Get<QPushButton>(SAVE_BUTTON)->click();
    ASSERT_TRUE(controller->Confirming());
    const std::size_t asked = dialogs.asked.size();
    statuses.clear();
    Pick(6);  // a used slot: a Save there would ask first
    emit Get<QPushButton>(SAVE_BUTTON)->clicked();
    emit Get<QPushButton>(DELETE_BUTTON)->clicked();
    EXPECT_EQ(dialogs.asked.size(), asked);
    const QString waiting = QStringLiteral("The last store or delete is still waiting for the INTEGRA-7.");
    EXPECT_EQ(statuses, (std::vector<QString>{waiting, waiting}));
    ASSERT_TRUE(RunUntil([&] { return !controller->Confirming(); }, CONFIRM_MS * 10));
    EXPECT_EQ(ModuleName(P::PCM_SYNTH_TONE, 5), StoredName(P::PCM_SYNTH_TONE, "Waits"));
    EXPECT_EQ(ModuleName(P::PCM_SYNTH_TONE, 6), StoredName(P::PCM_SYNTH_TONE, "Kept"));
    backend.Link().options.replyDelayMs = 0;
}

TEST_F(SaveDeleteControllerTest, AnotherPartOrNoLinkIsRefusedWithTheReason) {
    Edit(P::PCM_DRUM_KIT, "Kit");
    state.currentPart = 1;
    ShowPage();
    auto* note = Get<QLabel>("tbEditTone_PageNote");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text().toStdString(), SAVE_PART_NOTE);
    EXPECT_FALSE(Get<QPushButton>(SAVE_BUTTON)->isEnabled());
    EXPECT_FALSE(Get<QPushButton>(DELETE_BUTTON)->isEnabled());
    emit Get<QPushButton>(SAVE_BUTTON)->clicked();
    emit Get<QPushButton>(DELETE_BUTTON)->clicked();
    state.currentPart = 0;
    common->midi.reset();
    emit Get<QPushButton>(SAVE_BUTTON)->clicked();
    EXPECT_EQ(statuses, (std::vector<QString>{QString::fromLatin1(SAVE_PART_NOTE), QString::fromLatin1(SAVE_PART_NOTE),
                                              QStringLiteral("The INTEGRA-7 is not connected.")}));
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace velmora::editor
