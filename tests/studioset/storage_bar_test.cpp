// The storing half of the studio-set page's bar, driven through its named controls over a link to
// the simulated module: its page model is filled by reading every block through the module, as the
// page's read cycle would. A store or delete sends exactly its messages and changes the lists only
// once the module has confirmed it; a file load validates first and then sends the whole set.
#include "storage_fixture.h"

#include "core/common_state.h"
#include "core/midi.h"
#include "platform/services.h"
#include "model/studio_set.h"
#include "model/user_memory.h"
#include "sim/sim_backend.h"
#include "sim/sim_link.h"
#include "studioset/storage/storage_bar.h"
#include "support/qt_test_env.h"
#include "support/test_output.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace velmora::studioset {
namespace {

using velmora::test::RunUntil;

// Each test gets its own simulated module, page model and bar. The bar's messages go out through a
// send function that records them in `sent`; the module's answers come back as MIDI input messages
// and are passed to the bar's Reply, so the tests have to run the event loop before a result can
// be seen.
class StorageBarTest : public testing::Test {
protected:
    void SetUp() override {
        sim::SimulatedModule& module = backend.Module();
        // Slot 1 is the one slot given a name here; the tests rely on it as the full slot for
        // deletes and for the name offered when it is picked. Names are padded to sixteen
        // characters.
        ASSERT_TRUE(module.SetUserStudioSetName(0, "Strings         "));
        const std::string name = "My set          ";
        test::NameCurrentSet(module, name);
        common->midi = std::make_unique<core::MIDI>(backend, nullptr, nullptr, 0, 0);
        common->midi->Init();
        // The ports may appear only some time after Init, and the connection to midiInPort below
        // needs the port to exist.
        ASSERT_TRUE(RunUntil([&] { return common->midi->midiOutPort && common->midi->midiInPort; }));
        model.set = test::ReadStudioSet(module);
        model.studioSetIndex = module.CurrentStudioSet();
        std::vector<std::string> names;
        for (int slot = 0; slot < model::kUserStudioSets; ++slot) names.push_back(module.UserStudioSetName(slot));
        common->studioSetNames = names;
        // Cleared after the fixture's own reads so that the tests can compare `received` with what
        // the bar sent.
        module.received.clear();

        services.dialogs = &dialogs;
        services.filePicker = &picker;
        bar = std::make_unique<StorageBar>(model, common, [this](const core::Bytes& m) {
            if (!linkUp) return false;
            sent.push_back(m);
            return common->midi->SendSystemExclusive(m);
        });
        bar->UseServices(&services);
        // A short wait keeps the silent cases quick. The tests measure against this number:
        // replies delayed by 1200 ms come after it, and a file load on a DIN link must take longer
        // than it.
        bar->SetConfirmMs(400);
        // With the bar as context object, Qt drops the connection when the bar is destroyed, so no
        // message reaches a bar that is gone.
        QObject::connect(common->midi->midiInPort.get(), &platform::MidiIn::MessageReceived, bar.get(),
                         [this](const platform::MidiMessage& m) { bar->Reply(m); });
        bar->ShowModel();
        bar->SetEditable(true);
        bar->resize(900, 40);
        bar->show();
    }
    void TearDown() override { test::ExpectNothingRejected(backend.Module()); }

    template <class W>
    W* Get(const char* name) {
        W* w = bar->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void Pick(int slot) {
        auto* list = Get<QComboBox>("cbStudioSetSlot");
        list->setCurrentIndex(slot);
        // setCurrentIndex from code does not emit activated, which Qt reserves for the user's
        // choice, so the signal is emitted by hand.
        emit list->activated(slot);
    }
    void Type(const QString& text) {
        auto* box = Get<QLineEdit>("tbStudioSetName");
        // With the text selected, insert replaces it instead of adding to it, and the box's length
        // limit applies.
        box->selectAll();
        box->insert(text);  // what a paste does
    }
    void Click(const char* name) { Get<QPushButton>(name)->click(); }
    // The question or note asked last: its title, text and commands as the user reads them.
    void ExpectAsked(const QString& text, const QStringList& commands) {
        // Stops before back() would be called on an empty list. The commands are compared in
        // order, since answers are given by position: 0 is the first, "Yes", 1 is "No", and -1 a
        // question closed without an answer.
        ASSERT_FALSE(dialogs.asked.empty());
        EXPECT_EQ(dialogs.asked.back().title, QStringLiteral("Note!"));
        EXPECT_EQ(dialogs.asked.back().text, text);
        EXPECT_EQ(dialogs.asked.back().buttons, commands);
    }
    // What reached the module since the fixture read the set.
    const std::vector<platform::MidiMessage>& Received() { return backend.Module().received; }

    sim::SimBackend backend;
    std::shared_ptr<core::CommonState> common = std::make_shared<core::CommonState>();
    PageModel model;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFilePicker picker;
    platform::Services services;
    std::unique_ptr<StorageBar> bar;
    std::vector<core::Bytes> sent;
    bool linkUp = true;
};

TEST_F(StorageBarTest, StoreSendsExactlyItsMessagesAndUpdatesTheListsOnceConfirmed) {
    QSignalSpy stored(bar.get(), &StorageBar::Stored);
    Pick(4);
    Type(QStringLiteral("Piano1"));
    Click("btnStudioSetSave");
    EXPECT_TRUE(dialogs.asked.empty()) << "slot 5 is empty: no question";
    // The messages leave within the click itself. The module's answer is taken in only when
    // RunUntil turns the event loop, so the checks before that see the bar while it waits.
    EXPECT_EQ(sent, StudioSetStoreMessages(4, "Piano1          "));
    // Nothing changes before the module has answered.
    EXPECT_EQ((*common->studioSetNames)[4], "INIT STUDIO     ");
    EXPECT_EQ(*model.set.Common->Name, "My set          ");
    EXPECT_FALSE(Get<QPushButton>("btnStudioSetSave")->isEnabled()) << "one store at a time";

    ASSERT_TRUE(RunUntil([&] { return stored.count() == 1; }));
    // The signal's flag tells the page whether to read the selected part again: false after a
    // store, true after a delete.
    EXPECT_FALSE(stored[0][0].toBool()) << "a store asks for no re-read";
    EXPECT_EQ((*common->studioSetNames)[4], "Piano1          ");
    EXPECT_EQ(*model.set.Common->Name, "Piano1          ");
    EXPECT_EQ(model.studioSetIndex, 4);
    EXPECT_EQ(Get<QComboBox>("cbStudioSetSlot")->itemText(4), QStringLiteral("05 Piano1          "));
    EXPECT_EQ(backend.Module().UserStudioSetName(4), "Piano1          ");
    // Sizes first, so that the loop below stays inside both lists. Comparing at the module shows
    // that nothing went past the bar's send function.
    ASSERT_EQ(Received().size(), sent.size()) << "nothing else reached the module";
    for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(Received()[i], sent[i]);
    bar->grab();
    EXPECT_TRUE(velmora::test::SaveScreenshot(*bar, QStringLiteral("studio_set_storage_bar_after_store")));

    // The slot is no longer free: the next store into it asks, and "No" sends nothing.
    sent.clear();
    Type(QStringLiteral("Piano2"));
    Click("btnStudioSetSave");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    ExpectAsked(QStringLiteral("This slot contains another Studio Set. Are you sure you want to overwrite it?"),
                {QStringLiteral("Yes"), QStringLiteral("No")});
    ASSERT_TRUE(dialogs.AnswerPending(1));
    // The condition never holds, so this runs the event loop for the full 100 ms and gives a
    // message sent by mistake the time to show up.
    RunUntil([] { return false; }, 100);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ((*common->studioSetNames)[4], "Piano1          ");
}

TEST_F(StorageBarTest, DeleteOfTheChosenSlotPutsTheNameBackAndEmptiesTheSlotOnceConfirmed) {
    QSignalSpy stored(bar.get(), &StorageBar::Stored);
    Pick(5);  // an empty slot: nothing to delete
    EXPECT_FALSE(Get<QPushButton>("btnStudioSetDelete")->isEnabled());
    Pick(0);
    EXPECT_EQ(Get<QLineEdit>("tbStudioSetName")->text(), QStringLiteral("Strings")) << "the slot's name is offered";
    Type(QStringLiteral("INIT STUDIO"));  // the name box does not gate the delete
    ASSERT_TRUE(Get<QPushButton>("btnStudioSetDelete")->isEnabled());
    // "No", and a question closed without an answer, delete nothing.
    for (const int answer : {1, -1}) {
        dialogs.QueueAnswer(answer);
        Click("btnStudioSetDelete");
        RunUntil([] { return false; }, 50);
        EXPECT_TRUE(sent.empty()) << answer;
        EXPECT_EQ((*common->studioSetNames)[0], "Strings         ");
        EXPECT_TRUE(Get<QPushButton>("btnStudioSetDelete")->isEnabled());
    }
    dialogs.asked.clear();
    dialogs.QueueAnswer(0);
    Click("btnStudioSetDelete");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    ExpectAsked(QStringLiteral("Are you sure wyou want to delete this Studio Set?"),
                {QStringLiteral("Yes"), QStringLiteral("No")});
    ASSERT_TRUE(RunUntil([&] { return !sent.empty(); }));
    // The second argument is the name of the current set, not of the slot: it has to stand at 18
    // 00 00 00 again once the slot has been emptied, as the check of the module's text below
    // shows.
    EXPECT_EQ(sent, StudioSetDeleteMessages(0, "My set          "));
    EXPECT_EQ((*common->studioSetNames)[0], "Strings         ");
    ASSERT_TRUE(RunUntil([&] { return stored.count() == 1; }));
    EXPECT_TRUE(stored[0][0].toBool()) << "the page reads the selected part again after a delete";
    EXPECT_EQ((*common->studioSetNames)[0], "INIT STUDIO     ");
    EXPECT_EQ(*model.set.Common->Name, "My set          ");
    EXPECT_EQ(Get<QComboBox>("cbStudioSetSlot")->itemText(0), QStringLiteral("01 INIT STUDIO     "));
    EXPECT_EQ(backend.Module().UserStudioSetName(0), "INIT STUDIO     ");
    EXPECT_EQ(backend.Module().Text({0x18, 0x00, 0x00, 0x00}), "My set          ");
    EXPECT_EQ(Received().size(), sent.size());
    EXPECT_FALSE(Get<QPushButton>("btnStudioSetDelete")->isEnabled()) << "the slot is empty now";
}

TEST_F(StorageBarTest, APastedLongNameStoresSixteenCharacters) {
    QSignalSpy stored(bar.get(), &StorageBar::Stored);
    Pick(7);
    Type(QStringLiteral("A name of twenty chr"));
    EXPECT_EQ(Get<QLineEdit>("tbStudioSetName")->text(), QStringLiteral("A name of twenty"));
    Get<QLineEdit>("tbStudioSetName")->setText(QStringLiteral("Twenty characters!!!"));
    Click("btnStudioSetSave");
    ASSERT_FALSE(sent.empty());
    // "Twenty characters!!!" has 20 characters; the name message carries the first 16, so "s!!!"
    // falls away.
    EXPECT_EQ(sent[0], StudioSetNameMessage("Twenty character"));
    ASSERT_TRUE(RunUntil([&] { return stored.count() == 1; }));
    EXPECT_EQ(backend.Module().UserStudioSetName(7), "Twenty character");
    EXPECT_EQ(backend.Module().ParameterValue({0x18, 0x00, 0x00, 0x11}), model.set.Common->MFXControlChannel[0])
        << "the byte behind the name is untouched";
}

// A store without its answer changes the names and the model only so far as to list the slot as not
// confirmed; one without the link changes nothing.
TEST_F(StorageBarTest, TheInitNameIsRefusedAndAStoreWithoutAnswerOrLinkChangesNothing) {
    QSignalSpy stored(bar.get(), &StorageBar::Stored);
    QSignalSpy failed(bar.get(), &StorageBar::SendFailed);
    Pick(9);
    // The refusal is wider than its text says: with " 2" added the name is turned away as well,
    // before anything is sent.
    Type(QStringLiteral("INIT STUDIO 2"));
    Click("btnStudioSetSave");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    ExpectAsked(QStringLiteral("Name of studio set should not be 'INIT STUDIO'. Please use another name."),
                {QStringLiteral("Ok")});
    EXPECT_TRUE(sent.empty());

    // Replies are picked out by their running number, so one more than those already sent is the
    // next reply. Just that one is lost; the store's messages still go out to the module.
    backend.Link().options.dropReplies = {backend.Link().repliesSent + 1};  // the confirming answer is lost
    Type(QStringLiteral("Unheard"));
    Click("btnStudioSetSave");
    EXPECT_EQ(sent.size(), 3u);
    ASSERT_TRUE(RunUntil([&] { return dialogs.asked.size() == 2; }, 3000));
    EXPECT_TRUE(dialogs.asked[1].text.contains(QStringLiteral("did not answer")));
    EXPECT_EQ(stored.count(), 0);
    EXPECT_EQ((*common->studioSetNames)[9], "(not confirmed)");
    EXPECT_EQ(Get<QComboBox>("cbStudioSetSlot")->itemText(9), QStringLiteral("10 (not confirmed)"));
    // The model keeps the old name, because without an answer the bar can't tell whether the
    // module took the new one; just the slot's entry is marked.
    EXPECT_EQ(*model.set.Common->Name, "My set          ");
    EXPECT_TRUE(Get<QPushButton>("btnStudioSetSave")->isEnabled()) << "the user may store again";

    linkUp = false;
    sent.clear();
    dialogs.QueueAnswer(0);  // the slot may hold a set now: the store asks first
    Click("btnStudioSetSave");
    // The failure is reported within the click by the signal, without a wait for an answer, and
    // the slot keeps the mark left by the earlier store.
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(stored.count(), 0);
    EXPECT_EQ((*common->studioSetNames)[9], "(not confirmed)");
}

// An answer after the wait: meanwhile the slot is listed as not confirmed; the answer still counts
// while no other request for the current set's name has left, and then the lists take the result and
// the page's status says so. After such a request (the read of the set's common block) the slot
// stays not confirmed.
TEST_F(StorageBarTest, ALateAnswerCountsUntilAnotherRequestForItsAddressLeaves) {
    // `after` doubles as the switch between the outcomes: null means that the late answer must not
    // count, so the status stays silent and the slot keeps the mark. Each case uses a slot of its
    // own, so none starts from a slot the case before has changed.
    struct Case {
        const char* what;
        int slot;  // an empty one for a store, one that holds a set for a delete
        bool deleted;
        bool requestBetween;
        const char* after;  // the status when the answer counts
        const char* held;   // the shared name of the slot at the end
    } cases[] = {
        {"store", 9, false, false, "The INTEGRA-7 confirmed the store into slot 10 after all.", "Late            "},
        {"delete", 0, true, false, "The INTEGRA-7 confirmed the delete of slot 01 after all.", "INIT STUDIO     "},
        {"store, then a read of the set's common block", 12, false, true, nullptr, "(not confirmed)"},
    };
    QSignalSpy status(bar.get(), &StorageBar::Status);
    ASSERT_TRUE(status.isValid()) << "the bar tells the page's status line";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int slot = c.slot;
        QSignalSpy stored(bar.get(), &StorageBar::Stored);
        status.clear();
        dialogs.asked.clear();
        // 1200 ms is three times the bar's wait of 400 ms, so the bar gives up first and the
        // answer arrives later.
        backend.Link().options.replyDelayMs = 1200;  // the bar waits 400 ms
        Pick(slot);
        if (c.deleted) {
            dialogs.QueueAnswer(0);
            Click("btnStudioSetDelete");
        } else {
            Type(QStringLiteral("Late"));
            Click("btnStudioSetSave");
        }
        ASSERT_TRUE(RunUntil([&] { return !bar->Confirming(); }, 3000));
        ASSERT_FALSE(dialogs.asked.empty());
        EXPECT_TRUE(dialogs.asked.back().text.contains(QStringLiteral("did not answer")));
        EXPECT_EQ((*common->studioSetNames)[static_cast<std::size_t>(slot)], "(not confirmed)");
        EXPECT_EQ(Get<QComboBox>("cbStudioSetSlot")->itemText(slot),
                  QString::fromStdString(SlotEntry(slot, "(not confirmed)")));
        if (c.requestBetween) {
            const auto block = model::StudioSetBlockAddress(model::StudioSetBlock::Common);
            ASSERT_TRUE(block.has_value());
            // Sent through the shared MIDI object, past the bar's own send function. It asks for
            // the block that begins with the current set's name, so an answer from that address no
            // longer proves the store.
            ASSERT_TRUE(common->midi->SendSystemExclusive(core::SystemExclusiveRQ1Message(
                *block, core::SizeBytes(static_cast<std::uint32_t>(model::StudioSetBlockSize(model::StudioSetBlock::Common))))));
        }
        // Waits until the link has delivered the delayed replies; the short turn of the event loop
        // after it lets the bar deal with them before the checks.
        ASSERT_TRUE(RunUntil([&] { return backend.Link().PendingReplies() == 0; }, 4000));
        RunUntil([] { return false; }, 50);
        backend.Link().options.replyDelayMs = 0;
        if (c.after) {
            ASSERT_EQ(status.count(), 1);
            EXPECT_EQ(status[0][0].toString(), QString::fromLatin1(c.after));
            EXPECT_EQ(stored.count(), 1);
        } else {
            EXPECT_EQ(status.count(), 0);
            EXPECT_EQ(stored.count(), 0);
        }
        EXPECT_EQ((*common->studioSetNames)[static_cast<std::size_t>(slot)], c.held);
        EXPECT_EQ(Get<QComboBox>("cbStudioSetSlot")->itemText(slot), QString::fromStdString(SlotEntry(slot, c.held)));
        // Expected in all three cases: the module did its part, and just the list may lag behind
        // it.
        EXPECT_EQ(backend.Module().UserStudioSetName(slot), c.deleted ? "INIT STUDIO     " : "Late            ")
            << "the module took it";
    }
}

// A slot whose store was not confirmed may hold a studio set: picking it keeps the typed name, it can
// be emptied, and a store into it asks before it writes.
TEST_F(StorageBarTest, ASlotNotConfirmedIsAskedAboutBeforeAStore) {
    backend.Link().options.dropReplies = {backend.Link().repliesSent + 1};
    Pick(6);
    Type(QStringLiteral("Lost"));
    Click("btnStudioSetSave");
    ASSERT_TRUE(RunUntil([&] { return !bar->Confirming(); }, 3000));
    backend.Link().options.dropReplies.clear();
    ASSERT_EQ((*common->studioSetNames)[6], "(not confirmed)");
    // The text is changed before the slot is picked again: a slot with a known name would put that
    // name into the box, as slot 1 does with "Strings", while an unconfirmed one has no name to
    // offer.
    Type(QStringLiteral("Other"));
    Pick(6);
    EXPECT_EQ(Get<QLineEdit>("tbStudioSetName")->text(), QStringLiteral("Other"));
    EXPECT_TRUE(Get<QPushButton>("btnStudioSetDelete")->isEnabled());
    sent.clear();
    dialogs.asked.clear();
    Click("btnStudioSetSave");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    ExpectAsked(QStringLiteral("This slot contains another Studio Set. Are you sure you want to overwrite it?"),
                {QStringLiteral("Yes"), QStringLiteral("No")});
    ASSERT_TRUE(dialogs.AnswerPending(1));
    EXPECT_TRUE(sent.empty());
}

// A store right after a studio-set file load waits until the load's messages can have left at the
// DIN rate: on a DIN link the load takes longer than the bar's whole wait.
TEST_F(StorageBarTest, AStoreRightAfterAFileLoadIsConfirmedOnADinLink) {
    QSignalSpy loaded(bar.get(), &StorageBar::Loaded);
    QSignalSpy stored(bar.get(), &StorageBar::Stored);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.xml"));
    // The picker hands out one queued path per question, so one is queued before each click.
    picker.paths.push_back(path);
    Click("btnFileSave");
    ASSERT_TRUE(RunUntil([&] { return QFile::exists(path); }));
    // Waits until the clock counts nothing as still leaving, so the delay the store meets further
    // down comes from the load alone.
    ASSERT_TRUE(RunUntil([&] { return common->midi->Clock().UntilLeft().count() == 0; }));
    backend.Link().options.bytesPerSecond = sim::kDinMidiBytesPerSecond;
    const std::uint64_t before = common->midi->BytesSent();
    picker.paths.push_back(path);
    Click("btnFileLoad");
    ASSERT_TRUE(RunUntil([&] { return loaded.count() == 1; }));
    // A DIN link runs at 31250 bits per second with ten bits to a byte, 3125 bytes per second.
    // 1250 bytes would take exactly the bar's 400 ms; the load must be larger, or the test would
    // pass without the extra wait it is about.
    const std::uint64_t loadMs = (common->midi->BytesSent() - before) * 1000 / 3125;
    ASSERT_GT(loadMs, 400u) << "longer than the bar's wait";
    Pick(11);
    Type(QStringLiteral("After load"));
    Click("btnStudioSetSave");
    // The limit grows with the load, since the bar's own wait is meant to begin only when the
    // load's bytes have had time to leave.
    ASSERT_TRUE(RunUntil([&] { return !bar->Confirming(); }, static_cast<int>(loadMs) + 3000));
    EXPECT_EQ(stored.count(), 1);
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked.back().text.toStdString();
    EXPECT_EQ((*common->studioSetNames)[11], "After load      ");
}

TEST_F(StorageBarTest, WithoutTheSlotsNamesEveryStoreAsks) {
    // An absent list differs from a list of empty slots: the bar can't know that slot 5 is free,
    // so it treats it as possibly full, both for the question before a store and for the delete
    // button.
    common->studioSetNames.reset();
    bar->ShowModel();
    EXPECT_EQ(Get<QComboBox>("cbStudioSetSlot")->itemText(4), QStringLiteral("05 (name not read)"));
    Pick(4);
    Type(QStringLiteral("Piano1"));
    Click("btnStudioSetSave");
    ASSERT_EQ(dialogs.asked.size(), 1u) << "the slot may hold a studio set";
    ASSERT_TRUE(dialogs.AnswerPending(1));
    RunUntil([] { return false; }, 50);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Get<QPushButton>("btnStudioSetDelete")->isEnabled());
}

TEST_F(StorageBarTest, OfferedOnlyWhileEditable) {
    for (const bool on : {false, true}) {
        bar->SetEditable(on);
        for (const char* name : {"btnFileSave", "btnFileLoad", "btnStudioSetSave"})
            EXPECT_EQ(Get<QPushButton>(name)->isEnabled(), on) << name;
        EXPECT_EQ(Get<QComboBox>("cbStudioSetSlot")->isEnabled(), on);
    }
    // A set not completely read (a time-out left a part's EQ out) is neither saved nor loaded over.
    const auto partEq = model.set.PartEQ[7];
    // One missing block is enough to switch off both file buttons. The model is changed here
    // without the bar being told, so SetEditable is called again to make it look at the model
    // anew.
    model.set.PartEQ[7].reset();
    bar->SetEditable(true);
    EXPECT_FALSE(Get<QPushButton>("btnFileSave")->isEnabled());
    EXPECT_FALSE(Get<QPushButton>("btnFileLoad")->isEnabled());
    EXPECT_TRUE(Get<QPushButton>("btnStudioSetSave")->isEnabled());
    model.set.PartEQ[7] = partEq;

    // Takes away storing and deleting in the module's slots but leaves saving to a file; again
    // SetEditable brings the buttons up to date.
    common->VenderDriverIsInstalled = true;
    bar->SetEditable(true);
    EXPECT_FALSE(Get<QPushButton>("btnStudioSetSave")->isEnabled());
    EXPECT_FALSE(Get<QPushButton>("btnStudioSetDelete")->isEnabled());
    EXPECT_TRUE(Get<QPushButton>("btnFileSave")->isEnabled());
    bar->SetEditable(false);
    Click("btnFileLoad");
    EXPECT_TRUE(picker.asked.empty());
}

TEST_F(StorageBarTest, SaveThenLoadSendsEverythingTheFileHoldsAndCancelDoesNothing) {
    QSignalSpy loaded(bar.get(), &StorageBar::Loaded);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.xml"));
    picker.paths.push_back(path);
    Click("btnFileSave");
    ASSERT_TRUE(RunUntil([&] { return QFile::exists(path); }));
    ASSERT_EQ(picker.asked.size(), 1u);
    EXPECT_EQ(picker.asked[0].filterCaption, QStringLiteral("Plain Text"));
    EXPECT_TRUE(sent.empty()) << "a save sends nothing";
    // Two copies of the saved state, the page's model and the module's blocks, since the load has
    // to restore both.
    const model::StudioSet saved = model.set;
    const auto blocksSaved = test::ModuleBlocks(backend.Module());

    // The module's studio set changes everywhere; the picker is cancelled: nothing happens.
    test::ChangeEverything(backend.Module(), 7);
    backend.Module().received.clear();
    model.set = test::ReadStudioSet(backend.Module());
    backend.Module().received.clear();
    const model::StudioSet changed = model.set;
    picker.paths.push_back(QString());
    Click("btnFileLoad");
    RunUntil([] { return false; }, 100);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_EQ(model.set, changed);

    model.toneNames[3] = "Changed tone";  // part 4's tone as the changed set has it
    picker.paths.push_back(path);
    Click("btnFileLoad");
    ASSERT_TRUE(RunUntil([&] { return loaded.count() == 1; }));
    EXPECT_FALSE(model.toneNames[3].has_value()) << "the loaded part plays another tone, whose name is not read yet";
    EXPECT_EQ(sent, saved.Dt1Messages());
    EXPECT_EQ(model.set, saved);
    EXPECT_EQ(Get<QLineEdit>("tbStudioSetName")->text(), QStringLiteral("My set"));
    // The Loaded signal can come once the messages are handed over, before the link has brought
    // the last of them to the module.
    ASSERT_TRUE(RunUntil([&] { return Received().size() == sent.size(); }));
    EXPECT_EQ(test::ModuleBlocks(backend.Module()), blocksSaved);
}

TEST_F(StorageBarTest, ASaveSaysWhereItWroteAndOneTheDiskDidNotTakeSaysNothingOfIt) {
    QSignalSpy saved(bar.get(), &StorageBar::Status);
    QTemporaryDir dir;
    // Given without an extension, so the bar has to add ".xml"; the status and the file on disk
    // both carry the full name.
    picker.paths.push_back(dir.filePath(QStringLiteral("mine")));
    Click("btnFileSave");
    ASSERT_TRUE(RunUntil([&] { return saved.count() == 1; }));
    EXPECT_EQ(saved[0][0].toString(), QStringLiteral("Saved to ") + dir.filePath(QStringLiteral("mine.xml")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("mine.xml"))));
    EXPECT_TRUE(dialogs.asked.empty()) << "a save that succeeds asks nothing";

    // Stands in for a disk that does not take the file: it returns false with a reason and writes
    // nothing, so the status count must stay at 1.
    bar->UseFileWriter([](const QString&, const QByteArray&, QString* why) {
        *why = QStringLiteral("injected fault");
        return false;
    });
    picker.paths.push_back(dir.filePath(QStringLiteral("other.xml")));
    Click("btnFileSave");
    ASSERT_TRUE(RunUntil([&] { return dialogs.asked.size() == 1; }));
    EXPECT_EQ(saved.count(), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("other.xml"))));
}

TEST_F(StorageBarTest, AFailedSaveIsToldAndLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.xml"));
    const QByteArray old = "the old file\r\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    // Gives an empty array for a file that can't be opened, which differs from the old text, so a
    // vanished file fails the comparison too.
    const auto contents = [](const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // A folder that is a regular file, then a writer that fails: each is told, the old file stays.
    const QString plain = dir.filePath(QStringLiteral("plain"));
    {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // A path below a regular file can't be created, so this failure comes from the bar's own file
    // writer and not the injected one.
    picker.paths.push_back(plain + QStringLiteral("/set.xml"));
    Click("btnFileSave");
    ASSERT_TRUE(RunUntil([&] { return dialogs.asked.size() == 1; }));
    EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("could not be saved"))) << dialogs.asked[0].text.toStdString();
    EXPECT_EQ(contents(plain), QByteArray("x"));

    bar->UseFileWriter([](const QString&, const QByteArray&, QString* why) {
        *why = QStringLiteral("injected fault");
        return false;
    });
    picker.paths.push_back(path);
    Click("btnFileSave");
    ASSERT_TRUE(RunUntil([&] { return dialogs.asked.size() == 2; }));
    EXPECT_TRUE(dialogs.asked[1].text.contains(QStringLiteral("injected fault")));
    EXPECT_EQ(contents(path), old);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Get<QPushButton>("btnFileSave")->isEnabled()) << "the user may save again";
}

TEST_F(StorageBarTest, AMalformedFileIsRefusedNothingIsSentAndTheBarStaysUsable) {
    QSignalSpy loaded(bar.get(), &StorageBar::Loaded);
    QTemporaryDir dir;
    const QByteArray good = SerializeStudioSet(model.set);
    const model::StudioSet before = model.set;
    for (const test::Malformed& c : test::MalformedFiles()) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("bad.xml"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Each change is made to the good text anew, so the rounds do not add up.
            f.write(c.change(good));
        }
        // Counted per round because `asked` goes on growing; exactly one more note is expected.
        const std::size_t told = dialogs.asked.size();
        picker.paths.push_back(path);
        Click("btnFileLoad");
        ASSERT_TRUE(RunUntil([&] { return dialogs.asked.size() == told + 1; }));
        EXPECT_TRUE(dialogs.asked.back().text.contains(QString::fromLatin1(c.named)))
            << dialogs.asked.back().text.toStdString();
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(loaded.count(), 0);
        // Compares the whole set, so blocks read before the fault was found would show if they had
        // been taken over.
        EXPECT_EQ(model.set, before);
        for (const char* name : {"btnFileSave", "btnFileLoad", "btnStudioSetSave", "btnStudioSetDelete"})
            EXPECT_TRUE(Get<QPushButton>(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(Received().empty());
}

}  // namespace
}  // namespace velmora::studioset
