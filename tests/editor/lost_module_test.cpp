// The module's ports going away under the edit page, through the program's own frame on the
// simulated module: a page that waits for a reply goes to the communication-error page at once, an
// idle page says so and refuses to store, and a store counts only once the module has answered the
// name request sent right after it. Back again, the page reads the part's tone anew before it takes
// a change; a question asked before the loss writes nothing, and a store the loss cut off is told.
#include "core/common_state.h"
#include "core/communication_error.h"
#include "core/midi.h"
#include "core/module_question.h"
#include "core/sysex.h"
#include "editor/edit_page.h"
#include "editor/edit_page_fixture.h"
#include "editor/tone_pages.h"
#include "editor/kit/tone_type.h"
#include "editor/storage/tone_storage.h"
#include "librarian/main_page.h"
#include "platform/file_picker.h"
#include "support/question_box.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace velmora::editor {
namespace {

using test::RunUntil;
using P = ProgramType;

// The colour the status line's text is drawn in.
QColor StatusColour(const Edit* edit) {
    QLabel* status = edit->tbEditTone_Status;
    status->ensurePolished();
    return status->palette().color(status->foregroundRole());
}

QString ReadAgainText() { return QStringLiteral("The INTEGRA-7 is connected again. The tone has been read again from it."); }

// A file picker the user leaves open: the page's call waits until the test chooses the file.
class HeldPicker : public platform::FilePicker {
public:
    void PickSave(QWidget*, const platform::FileChoice& choice, QObject* context, Picked picked) override {
        Hold(choice, context, std::move(picked));
    }
    void PickOpen(QWidget*, const platform::FileChoice& choice, QObject* context, Picked picked) override {
        Hold(choice, context, std::move(picked));
    }
    bool Open() const { return static_cast<bool>(picked); }
    // The user chooses `path` (with the extension the picker offered, as a save picker adds it).
    void Choose(const QString& path) {
        Picked answer = std::exchange(picked, {});
        if (answer && (!hasContext || context)) answer(WithExtension(path, extensions));
    }

private:
    void Hold(const platform::FileChoice& choice, QObject* c, Picked p) {
        picked = std::move(p);
        context = c;
        hasContext = c != nullptr;
        extensions = choice.extensions;
    }
    Picked picked;
    QPointer<QObject> context;
    bool hasContext = false;
    QStringList extensions;
};

class LostModuleTest : public EditPageFixture {
protected:
    // The edit page on part 1's PCM synth tone, shown at its Save/Delete page.
    Edit* OpenSavePage() {
        if (!Module().LoadTone(0, 87, 64, 0).empty()) return nullptr;
        Edit* edit = Open();
        if (edit == nullptr || !ChoosePage(edit, PagesOf(P::PCM_SYNTH_TONE).IndexOf(PageRole::SAVE_DELETE))) return nullptr;
        return edit;
    }
    // The user names the tone and stores it into slot 1; the names were not read, so Save asks.
    static void StoreIntoFirstSlot(Edit* edit, const QString& name) {
        Type(edit->Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX)), name);
        Pick(edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST)), 0);
        edit->Control<QPushButton>(QString::fromLatin1(SAVE_BUTTON))->click();
    }
    // The names as a scan found them: slot 10 holds a tone, the others are free.
    void NamesWithSlotTenUsed() {
        ASSERT_TRUE(Module().SetUserToneName(sim::ToneType::PCM_SYNTH_TONE, 9, "Kept Tone   "));
        state->toneNames.assign(5, {});
        state->toneNames[0].assign(256, "INIT TONE");
        state->toneNames[0][9] = "Kept Tone";
    }

    HeldPicker held;
};

TEST_F(LostModuleTest, UnpluggedWhileTheFirstReadWaitsLeadsToTheCommunicationErrorPageAtOnce) {
    // The module answers late, so the page is still waiting when the cable is pulled; its own
    // time-out would take five seconds.
    backend.Link().options.replyDelayMs = 400;
    auto* main = qobject_cast<librarian::MainPage*>(frame->CurrentPage());
    ASSERT_NE(main, nullptr);
    main->EditButton->click();
    ASSERT_TRUE(RunUntil([&] { return qobject_cast<Edit*>(frame->CurrentPage()) != nullptr; }));
    ASSERT_FALSE(qobject_cast<Edit*>(frame->CurrentPage())->state.initDone);
    backend.SetPluggedIn(false);
    ASSERT_TRUE(RunUntil([&] { return qobject_cast<core::CommunicationError*>(frame->CurrentPage()) != nullptr; }, 1000));
    EXPECT_EQ(qobject_cast<core::CommunicationError*>(frame->CurrentPage())->commonState, state);

    // Plugged back in, the way back renews the link and the main page is usable again.
    backend.Link().options.replyDelayMs = 0;
    backend.SetPluggedIn(true);
    qobject_cast<core::CommunicationError*>(frame->CurrentPage())->btnTimeout->click();
    ASSERT_TRUE(WaitForMainPage());
    EXPECT_TRUE(state->midi->BothPortsOpen());
}

TEST_F(LostModuleTest, AStoreIsShownOnlyWhenTheModuleAnsweredTheRequestBehindIt) {
    Edit* edit = OpenSavePage();
    ASSERT_NE(edit, nullptr);
    const std::size_t from = Module().received.size();
    dialogs.QueueAnswer(0);
    StoreIntoFirstSlot(edit, QStringLiteral("Stored Pad"));
    ASSERT_TRUE(RunUntil([&] { return FindUserRow(state->toneList, P::PCM_SYNTH_TONE, 0) >= 0; }));
    const auto sent = SentSince(from);
    ASSERT_EQ(sent.size(), 3u) << "the name, the store request and the confirming request";
    // Part 1's PCM synth tone name, 12 bytes: it changes nothing in the module.
    EXPECT_EQ(sent[2], (platform::MidiMessage{0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x11, 0x19, 0x00, 0x00, 0x00, 0x00,
                                              0x00, 0x00, 0x0C, 0x5B, 0xF7}));
    EXPECT_EQ(Module().UserToneName(sim::ToneType::PCM_SYNTH_TONE, 0).substr(0, 12), StoredName(P::PCM_SYNTH_TONE, "Stored Pad"));
    ASSERT_TRUE(state->currentTone.has_value());
    EXPECT_EQ(state->currentTone->Name, QStringLiteral("Stored Pad"));
}

// The store has left, and the module is lost before its confirming answer came: the store may or may
// not have arrived, so nothing is shown as stored and the user is told why.
TEST_F(LostModuleTest, UnpluggedWhileAStoreWaitsForItsConfirmationNothingIsShownAsStored) {
    Edit* edit = OpenSavePage();
    ASSERT_NE(edit, nullptr);
    const auto tones = state->toneList.Tones.size();
    const auto names = state->toneNames;
    const QString toneName = state->currentTone ? state->currentTone->Name : QString();
    const std::size_t from = Module().received.size();
    backend.Link().options.replyDelayMs = 400;  // the confirming answer is still on its way
    dialogs.QueueAnswer(0);
    StoreIntoFirstSlot(edit, QStringLiteral("Late Pad"));
    ASSERT_TRUE(RunUntil([&] { return Module().received.size() >= from + 3; })) << "the name, the store, the confirming request";
    backend.SetPluggedIn(false);
    ASSERT_TRUE(RunUntil([&] { return edit->tbEditTone_Status->text().startsWith(QStringLiteral("The tone may not have been stored")); }, 3000))
        << edit->tbEditTone_Status->text().toStdString();
    EXPECT_TRUE(edit->tbEditTone_Status->text().contains(QStringLiteral("was lost")));
    test::RunFor(600);  // past the moment the answer would have come
    EXPECT_EQ(qobject_cast<Edit*>(frame->CurrentPage()), edit) << "the page stays";
    EXPECT_EQ(state->toneList.Tones.size(), tones);
    EXPECT_EQ(FindUserRow(state->toneList, P::PCM_SYNTH_TONE, 0), -1);
    EXPECT_EQ(state->toneNames, names);
    EXPECT_EQ(state->currentTone ? state->currentTone->Name : QString(), toneName);
    EXPECT_NE(*DescriptionOf(P::PCM_SYNTH_TONE).name(edit->state.tone), StoredName(P::PCM_SYNTH_TONE, "Late Pad"));
    backend.Link().options.replyDelayMs = 0;
    backend.SetPluggedIn(true);
    ASSERT_TRUE(RunUntil([&] { return state->midi->BothPortsOpen(); }, 3000));
}

TEST_F(LostModuleTest, UnpluggedOnAnIdlePageItIsSaidAStoreChangesNothingAndPluggingInReconnects) {
    Edit* edit = OpenSavePage();
    ASSERT_NE(edit, nullptr);
    const auto tones = state->toneList.Tones.size();
    const QString toneName = state->currentTone ? state->currentTone->Name : QString();
    backend.SetPluggedIn(false);
    ASSERT_TRUE(RunUntil([&] { return edit->tbEditTone_Status->text().startsWith(QStringLiteral("The MIDI port of the INTEGRA-7 was lost")); }));
    EXPECT_EQ(qobject_cast<Edit*>(frame->CurrentPage()), edit) << "an idle page stays";
    const QColor failure = StatusColour(edit);
    EXPECT_GT(failure.red(), failure.green() + failure.blue()) << "a failure is shown in red";
    // Save, Reset and another tone type are refused at the click: a question now would be about a
    // module that is not there, and its Yes could come after another one is back.
    const std::size_t asked = dialogs.asked.size();
    edit->btnEditTone_Reset->click();
    Pick(edit->cbEditTone_SynthesizerType, 3);
    EXPECT_EQ(edit->cbEditTone_SynthesizerType->currentIndex(), 0);
    StoreIntoFirstSlot(edit, QStringLiteral("Lost Pad"));
    test::RunFor(100);
    EXPECT_EQ(dialogs.asked.size(), asked);
    EXPECT_TRUE(edit->tbEditTone_Status->text().contains(QStringLiteral("was lost"))) << edit->tbEditTone_Status->text().toStdString();
    EXPECT_EQ(state->toneList.Tones.size(), tones);
    EXPECT_EQ(FindUserRow(state->toneList, P::PCM_SYNTH_TONE, 0), -1);
    EXPECT_EQ(state->currentTone ? state->currentTone->Name : QString(), toneName);

    // The watcher sees the module again: the page listens to the new ports and a store goes through.
    backend.SetPluggedIn(true);
    ASSERT_TRUE(RunUntil([&] { return state->midi->BothPortsOpen(); }, 3000));
    ASSERT_TRUE(RunUntil([&] { return edit->tbEditTone_Status->text() == ReadAgainText(); }, 3000))
        << edit->tbEditTone_Status->text().toStdString();
    ASSERT_TRUE(ChoosePage(edit, PagesOf(P::PCM_SYNTH_TONE).IndexOf(PageRole::SAVE_DELETE)));
    dialogs.QueueAnswer(0);
    StoreIntoFirstSlot(edit, QStringLiteral("Back Pad"));
    ASSERT_TRUE(RunUntil([&] { return FindUserRow(state->toneList, P::PCM_SYNTH_TONE, 0) >= 0; }));
    EXPECT_EQ(Module().UserToneName(sim::ToneType::PCM_SYNTH_TONE, 0).substr(0, 12), StoredName(P::PCM_SYNTH_TONE, "Back Pad"));
    EXPECT_EQ(edit->tbEditTone_Status->text(), QStringLiteral("Stored in slot 001."));
    EXPECT_NE(StatusColour(edit), failure) << "a success is not shown in the colour of a failure";
    Shot(frame.get(), QStringLiteral("edit_page_stored_status"));
}

// A module switched off and on comes back with its stored tone, not the edits, and the program
// cannot tell that from a cable pulled: on every return the page reads the part's tone again, sends
// nothing but the read's requests until it is in, and takes no change meanwhile.
TEST_F(LostModuleTest, OnTheModulesReturnThePartsToneIsReadAgainBeforeAChangeIsTaken) {
    const struct {
        const char* what;
        int msb, lsb, program;
        P type;
    } cases[] = {
        {"another tone of the type shown", 87, 64, 1, P::PCM_SYNTH_TONE},
        {"a tone of another type", 95, 64, 0, P::SUPERNATURAL_SYNTH_TONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
        Edit* edit = Open();
        ASSERT_NE(edit, nullptr);
        edit->slEditToneReverbSendLevel->setValue(100);  // an edit the module will not keep
        ASSERT_EQ(edit->state.tone.commonMFX->MFXReverbSendLevel, 100);

        backend.SetPluggedIn(false);
        ASSERT_TRUE(RunUntil([&] { return state->midi->Lost(); }));
        ASSERT_EQ(Module().LoadTone(0, c.msb, c.lsb, c.program), "") << "switched on again, part 1 holds another tone";
        const std::string held = Module().PartToneName(0);
        backend.Link().options.replyDelayMs = 40;  // the read takes a while
        const std::size_t from = Module().received.size();
        backend.SetPluggedIn(true);
        ASSERT_TRUE(RunUntil([&] { return state->midi->BothPortsOpen(); }, 3000));
        EXPECT_EQ(edit->tbEditTone_Status->text(), QStringLiteral("The INTEGRA-7 is connected again. Reading the tone again from it ..."));
        EXPECT_FALSE(edit->state.Ready());
        // The user moves a slider while the read runs: nothing is taken, nothing is sent.
        edit->slEditToneReverbSendLevel->setValue(20);
        ASSERT_TRUE(RunUntil([&] { return edit->tbEditTone_Status->text() == ReadAgainText(); }, 5000))
            << edit->tbEditTone_Status->text().toStdString();
        ASSERT_TRUE(RunUntil([&] { return edit->state.Ready(); }));
        backend.Link().options.replyDelayMs = 0;
        const auto sent = SentSince(from);
        ASSERT_FALSE(sent.empty());
        for (const auto& m : sent) EXPECT_EQ(m[6], core::COMMAND_RQ1) << "only the read's requests";

        EXPECT_EQ(edit->state.currentProgramType, c.type);
        EXPECT_TRUE(edit->tbEditTone_Instrument->text().contains(QString::fromStdString(held).trimmed()))
            << edit->tbEditTone_Instrument->text().toStdString() << " / " << held;
        const int level = edit->state.tone.commonMFX->MFXReverbSendLevel;
        EXPECT_NE(level, 100) << "the module's value, not the lost edit";
        EXPECT_EQ(edit->slEditToneReverbSendLevel->value(), level);
        Shot(frame.get(), QStringLiteral("edit_page_read_again_on_return_%1").arg(static_cast<int>(c.type)));

        // From now on a change is taken and sent, once.
        const std::size_t before = Module().received.size();
        edit->slEditToneReverbSendLevel->setValue(level == 90 ? 91 : 90);
        EXPECT_EQ(Dt1sSince(before), 1u);
        ASSERT_TRUE(Return(edit));
    }
}

// Back from a module switched off, part 1 holds the module's own tone until the read is in, not the
// one the page shows: the page looks locked (only Return stays open), nothing clicked there stores,
// deletes or resets, and a question asked before the module went away is answered with why not.
TEST_F(LostModuleTest, WhileTheToneIsReadAgainThePageIsGreyedAndStoreDeleteAndResetAreRefused) {
    // The names as a scan found them: slot 1 holds a tone, the others are free.
    ASSERT_TRUE(Module().SetUserToneName(sim::ToneType::PCM_SYNTH_TONE, 0, "Kept Tone   "));
    state->toneNames.assign(5, {});
    state->toneNames[0].assign(256, "INIT TONE");
    state->toneNames[0][0] = "Kept Tone";
    Edit* edit = OpenSavePage();
    ASSERT_NE(edit, nullptr);
    const auto control = [&](const char* name) { return edit->Control<QWidget>(QString::fromLatin1(name)); };
    auto* slotList = edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST));
    ASSERT_NE(slotList, nullptr);
    Pick(slotList, 0);
    Type(edit->Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX)), QStringLiteral("Reread Save"));
    auto* save = edit->Control<QPushButton>(QString::fromLatin1(SAVE_BUTTON));
    ASSERT_TRUE(save && save->isEnabled());
    // Four questions the user leaves open: overwrite slot 1, delete it, reset, another tone type.
    save->click();
    edit->Control<QPushButton>(QString::fromLatin1(DELETE_BUTTON))->click();
    edit->btnEditTone_Reset->click();
    Pick(edit->cbEditTone_SynthesizerType, 3);
    ASSERT_EQ(dialogs.waiting.size(), 4u);
    const std::size_t asked = dialogs.asked.size();

    backend.SetPluggedIn(false);
    ASSERT_TRUE(RunUntil([&] { return state->midi->Lost(); }));
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 1), "") << "switched on again, part 1 holds another tone";
    backend.Link().options.replyDelayMs = 40;  // the read takes a while
    const std::size_t from = Module().received.size();
    backend.SetPluggedIn(true);
    ASSERT_TRUE(RunUntil([&] { return state->midi->BothPortsOpen(); }, 3000));
    ASSERT_FALSE(edit->state.Ready());

    // Greyed, as nothing on it is taken: the grid with the page's controls and the top bar.
    const std::vector<std::pair<const char*, QWidget*>> locked = {
        {"the page's grid", edit->ControlsGrid},
        {"Save", control(SAVE_BUTTON)},
        {"Delete", control(DELETE_BUTTON)},
        {"the slot list", control(SAVE_SLOT_LIST)},
        {"the part selector", edit->cbEditTone_PartSelector},
        {"the tone-type selector", edit->cbEditTone_SynthesizerType},
        {"the page selector", edit->cbEditTone_ParameterPages},
        {"the category selector", edit->cbEditTone_InstrumentCategorySelector},
        {"the chorus send level", edit->slEditToneChorusSendLevel},
        {"the reverb send level", edit->slEditToneReverbSendLevel},
        {"Play", edit->btnEditTone_Play},
        {"Reset", edit->btnEditTone_Reset},
    };
    for (const auto& [what, w] : locked) {
        ASSERT_NE(w, nullptr) << what;
        EXPECT_FALSE(w->isEnabled()) << what;
    }
    EXPECT_TRUE(edit->btnEditTone_Return->isEnabled()) << "Return always works";
    Shot(frame.get(), QStringLiteral("edit_page_greyed_while_read_again"));

    // Save into a slot known free, as the user clicks it: nothing is stored, nothing asked.
    Pick(slotList, 9);
    save->click();
    // The questions answered "yes" now: each was asked of the module before it went, so each is
    // refused, and the status says why.
    for (const char* question : {"overwrite", "delete", "reset", "tone type"}) {
        SCOPED_TRACE(question);
        edit->tbEditTone_Status->clear();
        ASSERT_TRUE(dialogs.AnswerPending(0));
        EXPECT_EQ(edit->tbEditTone_Status->text().toStdString(), core::LostWhileAskedText().toStdString());
    }
    EXPECT_EQ(dialogs.asked.size(), asked) << "no question is asked only to be dropped";

    ASSERT_TRUE(RunUntil([&] { return edit->state.Ready() && edit->tbEditTone_Status->text() == ReadAgainText(); },
                         5000))
        << edit->tbEditTone_Status->text().toStdString();
    backend.Link().options.replyDelayMs = 0;
    for (const auto& m : SentSince(from))
        EXPECT_TRUE(m.size() > 6 && m[0] == 0xF0 && m[6] == core::COMMAND_RQ1) << "only the read's requests";
    EXPECT_EQ(Module().UserToneName(sim::ToneType::PCM_SYNTH_TONE, 0).substr(0, 12), "Kept Tone   ");
    EXPECT_EQ(Module().UserToneName(sim::ToneType::PCM_SYNTH_TONE, 9).substr(0, 9), "INIT TONE");
    EXPECT_EQ(edit->state.currentProgramType, P::PCM_SYNTH_TONE);
    EXPECT_EQ(edit->cbEditTone_SynthesizerType->currentIndex(), 0);
    EXPECT_EQ(state->toneNames[0][0], "Kept Tone");
    EXPECT_EQ(state->toneNames[0][9], "INIT TONE");

    // The read is in: the page is open again.
    for (const auto& [what, w] : std::vector<std::pair<const char*, QWidget*>>{
             {"the page's grid", edit->ControlsGrid},
             {"the part selector", edit->cbEditTone_PartSelector},
             {"the reverb send level", edit->slEditToneReverbSendLevel},
             {"Play", edit->btnEditTone_Play},
             {"Reset", edit->btnEditTone_Reset}})
        EXPECT_TRUE(w->isEnabled()) << what;
}

// A question whose Yes writes to the module belongs to the module it was asked about: switched off
// while the question was open, the module holds its stored tones again (or nothing is there), not what
// the user saw when asked. So the Yes sends nothing, whether the module came back or not, also once
// its tone has been read again, and the status says why.
TEST_F(LostModuleTest, AQuestionLeftOpenWhileTheModuleIsSwitchedOffSendsNothingOnItsYes) {
    for (const bool backOn : {true, false}) {
        SCOPED_TRACE(backOn ? "switched off and on, answered after the read again" : "switched off only");
        ASSERT_TRUE(Module().SetUserToneName(sim::ToneType::PCM_SYNTH_TONE, 9, "Kept Tone   "));
        state->toneNames.assign(5, {});
        state->toneNames[0].assign(256, "INIT TONE");
        state->toneNames[0][9] = "Kept Tone";
        const auto names = state->toneNames;
        Edit* edit = OpenSavePage();
        ASSERT_NE(edit, nullptr);
        Pick(edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST)), 9);
        Type(edit->Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX)), QStringLiteral("Typed Tone"));
        // Four questions the user leaves open: overwrite slot 10, delete it, reset, another tone type.
        edit->Control<QPushButton>(QString::fromLatin1(SAVE_BUTTON))->click();
        edit->Control<QPushButton>(QString::fromLatin1(DELETE_BUTTON))->click();
        edit->btnEditTone_Reset->click();
        Pick(edit->cbEditTone_SynthesizerType, 3);
        ASSERT_EQ(dialogs.waiting.size(), 4u);
        const std::size_t asked = dialogs.asked.size();

        const auto readAgain = [&] {
            return edit->state.Ready() && edit->tbEditTone_Status->text() == ReadAgainText();
        };
        const std::size_t from = Module().received.size();
        backend.SetPluggedIn(false);
        ASSERT_TRUE(RunUntil([&] { return state->midi->Lost(); }));
        if (backOn) {
            ASSERT_EQ(Module().LoadTone(0, 87, 64, 1), "") << "switched on again, part 1 holds another tone";
            backend.SetPluggedIn(true);
            ASSERT_TRUE(RunUntil(readAgain, 5000))
                << edit->tbEditTone_Status->text().toStdString();
        }
        for (const char* question : {"overwrite", "delete", "reset", "tone type"}) {
            SCOPED_TRACE(question);
            edit->tbEditTone_Status->clear();
            ASSERT_TRUE(dialogs.AnswerPending(0));
            EXPECT_EQ(edit->tbEditTone_Status->text().toStdString(), core::LostWhileAskedText().toStdString());
        }
        test::RunFor(100);
        EXPECT_EQ(dialogs.asked.size(), asked) << "nothing asked again on its own";
        const auto sent = SentSince(from);
        if (!backOn) {
            EXPECT_TRUE(sent.empty()) << "nothing reaches a module switched off";
        }
        for (const auto& m : sent)
            EXPECT_TRUE(m.size() > 6 && m[0] == 0xF0 && m[6] == core::COMMAND_RQ1) << "only the read's requests";
        EXPECT_EQ(Module().UserToneName(sim::ToneType::PCM_SYNTH_TONE, 9).substr(0, 12), "Kept Tone   ");
        EXPECT_EQ(state->toneNames, names);
        EXPECT_EQ(edit->state.currentProgramType, P::PCM_SYNTH_TONE);
        EXPECT_EQ(edit->cbEditTone_SynthesizerType->currentIndex(), 0);
        EXPECT_TRUE(edit->state.Ready());

        if (!backOn) {
            backend.SetPluggedIn(true);
            ASSERT_TRUE(RunUntil(readAgain, 5000));
        }
        ASSERT_TRUE(Return(edit));
    }
}

// The same questions in the platform's own message box, still open while the module is off: Esc,
// closing the window and the button that keeps each close it; the button that changes closes it
// with the status saying why nothing changed. Nothing but requests reaches the module.
TEST_F(LostModuleTest, AQuestionOpenWhileTheModuleIsOffIsAnsweredByEveryKeyAndButton) {
    static platform::QtDialogs boxes;  // holds nothing; static, as the fixture's services outlive this body
    services.dialogs = &boxes;
    ASSERT_TRUE(Module().SetUserToneName(sim::ToneType::PCM_SYNTH_TONE, 9, "Kept Tone   "));
    state->toneNames.assign(5, {});
    state->toneNames[0].assign(256, "INIT TONE");
    state->toneNames[0][9] = "Kept Tone";
    Edit* edit = OpenSavePage();
    ASSERT_NE(edit, nullptr);
    const auto toSlot = [&] {
        Pick(edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST)), 9);
        Type(edit->Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX)), QStringLiteral("Typed Tone"));
    };
    const struct {
        const char* what;
        std::function<void()> ask;
        const char* keeps;
        const char* changes;
    } questions[] = {
        {"overwrite",
         [&] {
             toSlot();
             edit->Control<QPushButton>(QString::fromLatin1(SAVE_BUTTON))->click();
         },
         "Eh, overwrite? Nope! Don't touch it!", "Yes, overwrite selected sound."},
        {"delete",
         [&] {
             toSlot();
             edit->Control<QPushButton>(QString::fromLatin1(DELETE_BUTTON))->click();
         },
         "Oh-oh, NOOO! Please don't!", "Yes, delete selected sound."},
        {"reset", [&] { edit->btnEditTone_Reset->click(); }, "Cancel", "Ok"},
        {"tone type", [&] { Pick(edit->cbEditTone_SynthesizerType, 3); }, "Cancel", "Ok"},
    };
    using Way = velmora::test::AnswerWay;
    for (const auto& q : questions)
        for (const auto& [way, how] : velmora::test::kAnswerWays) {
            SCOPED_TRACE(std::string(q.what) + ", " + how);
            ASSERT_TRUE(edit->state.Ready());
            q.ask();
            QPointer<QMessageBox> box;
            ASSERT_TRUE(RunUntil([&] {
                box = frame->findChild<QMessageBox*>();
                return box && box->isVisible();
            }));
            const std::size_t from = Module().received.size();
            backend.SetPluggedIn(false);
            ASSERT_TRUE(RunUntil([&] { return state->midi->Lost(); }));
            test::RunFor(50);
            ASSERT_TRUE(box) << "the question stays open";
            EXPECT_TRUE(box->isEnabled()) << "the question takes input";
            edit->tbEditTone_Status->clear();
            velmora::test::AnswerBox(*box, way, QString::fromLatin1(q.keeps), QString::fromLatin1(q.changes));
            EXPECT_TRUE(RunUntil([&] { return box.isNull(); }, 1000)) << "the question is closed";
            if (way == Way::CHANGE) {
                EXPECT_EQ(edit->tbEditTone_Status->text().toStdString(), core::LostWhileAskedText().toStdString());
            } else {
                EXPECT_NE(edit->tbEditTone_Status->text().toStdString(), core::LostWhileAskedText().toStdString());
            }
            if (box) box->close();  // the next case starts without it
            EXPECT_TRUE(SentSince(from).empty()) << "nothing reaches a module switched off";
            backend.SetPluggedIn(true);
            ASSERT_TRUE(RunUntil([&] { return edit->state.Ready() && edit->tbEditTone_Status->text() == ReadAgainText(); },
                                 5000))
                << edit->tbEditTone_Status->text().toStdString();
            for (const auto& m : SentSince(from))
                EXPECT_TRUE(m.size() > 6 && m[0] == 0xF0 && m[6] == core::COMMAND_RQ1) << "only the read's requests";
            EXPECT_EQ(Module().UserToneName(sim::ToneType::PCM_SYNTH_TONE, 9).substr(0, 12), "Kept Tone   ");
            EXPECT_EQ(edit->state.currentProgramType, P::PCM_SYNTH_TONE);
        }
    ASSERT_TRUE(Return(edit));
    services.dialogs = &dialogs;
}

// A store or delete whose confirming answer the module's loss cut off may or may not have reached the
// slot: the slot is listed as not confirmed, and once the module is back and its tone read again, the
// page says which slot that is and why.
TEST_F(LostModuleTest, AStoreOrDeleteCutOffByTheModuleSwitchedOffIsMarkedAndSaidOnItsReturn) {
    const struct {
        const char* what;
        bool deleted;
        int slot;
        const char* said;
    } cases[] = {
        {"a store into a free slot", false, 3,
         "The store into slot 004 was under way when the INTEGRA-7 was lost, so the slot may or may not hold the "
         "tone: it is listed as not confirmed until the user tones are scanned again."},
        {"a delete", true, 9,
         "The delete of slot 010 was under way when the INTEGRA-7 was lost, so the slot may or may not be empty: it "
         "is listed as not confirmed until the user tones are scanned again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Module().SetUserToneName(sim::ToneType::PCM_SYNTH_TONE, 9, "Kept Tone   "));
        state->toneNames.assign(5, {});
        state->toneNames[0].assign(256, "INIT TONE");
        state->toneNames[0][9] = "Kept Tone";
        Edit* edit = OpenSavePage();
        ASSERT_NE(edit, nullptr);
        const auto tones = state->toneList.Tones.size();
        const auto slotEntry = [&] {
            auto* list = edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST));
            return list ? list->itemText(c.slot).toStdString() : std::string();
        };
        Pick(edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST)), c.slot);
        if (!c.deleted) Type(edit->Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX)), QStringLiteral("Cut Tone"));
        backend.Link().options.replyDelayMs = 400;  // the confirming answer is still on its way
        const std::size_t from = Module().received.size();
        if (c.deleted) dialogs.QueueAnswer(0);
        edit->Control<QPushButton>(QString::fromLatin1(c.deleted ? DELETE_BUTTON : SAVE_BUTTON))->click();
        ASSERT_TRUE(RunUntil([&] { return Module().received.size() >= from + 3; })) << "up to the confirming request";
        backend.SetPluggedIn(false);
        ASSERT_TRUE(RunUntil([&] { return state->midi->Lost(); }));
        const std::string marked = SlotNumber(c.slot) + ": " + std::string(NOT_CONFIRMED_SLOT_NAME);
        EXPECT_EQ(state->toneNames[0][static_cast<std::size_t>(c.slot)], NOT_CONFIRMED_SLOT_NAME);
        EXPECT_EQ(slotEntry(), marked);

        // Switched on again: the tone is read again, and the page says what became of the store.
        backend.Link().options.replyDelayMs = 0;
        backend.SetPluggedIn(true);
        ASSERT_TRUE(RunUntil([&] {
            return edit->state.Ready() && edit->tbEditTone_Status->text().startsWith(ReadAgainText());
        }, 5000)) << edit->tbEditTone_Status->text().toStdString();
        EXPECT_EQ(edit->tbEditTone_Status->text().toStdString(),
                  (ReadAgainText() + QLatin1Char(' ') + QString::fromLatin1(c.said)).toStdString());
        const QColor colour = StatusColour(edit);
        EXPECT_GT(colour.red(), colour.green() + colour.blue()) << "what may not have happened is shown as a failure";
        Shot(frame.get(), QStringLiteral("edit_page_store_cut_off_said_on_return_%1").arg(c.deleted ? 1 : 0));
        EXPECT_EQ(state->toneNames[0][static_cast<std::size_t>(c.slot)], NOT_CONFIRMED_SLOT_NAME);
        EXPECT_EQ(slotEntry(), marked);
        EXPECT_EQ(state->toneList.Tones.size(), tones) << "nothing listed as stored or deleted";
        ASSERT_TRUE(Return(edit));
    }
}

// A store waiting for its confirming answer when the module is lost while a partial is read again:
// the read cannot end, so the page leaves for the communication-error page at once. The store is
// cut off all the same: its slot is listed as not confirmed, and when the user is back on the editor
// its status says, once, that the store may or may not have happened, as on a page that stayed.
TEST_F(LostModuleTest, AStoreCutOffWhileAPartialIsReadAgainIsSaidWhenTheEditorIsBack) {
    NamesWithSlotTenUsed();
    Edit* edit = OpenSavePage();
    ASSERT_NE(edit, nullptr);
    const auto tones = state->toneList.Tones.size();
    Pick(edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST)), 3);
    Type(edit->Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX)), QStringLiteral("Cut Tone"));
    backend.Link().options.replyDelayMs = 400;  // the confirming answer and the partial are on their way
    const std::size_t from = Module().received.size();
    edit->Control<QPushButton>(QString::fromLatin1(SAVE_BUTTON))->click();
    ASSERT_TRUE(RunUntil([&] { return Module().received.size() >= from + 3; })) << "up to the confirming request";
    Pick(edit->cbEditTone_PartialSelector, 1);
    ASSERT_FALSE(edit->state.Ready()) << "partial 2 is being read";
    backend.SetPluggedIn(false);
    ASSERT_TRUE(RunUntil([&] { return qobject_cast<core::CommunicationError*>(frame->CurrentPage()) != nullptr; }, 1000));
    EXPECT_EQ(state->toneNames[0][3], NOT_CONFIRMED_SLOT_NAME);

    backend.Link().options.replyDelayMs = 0;
    backend.SetPluggedIn(true);
    ASSERT_TRUE(RunUntil([&] { return state->midi->BothPortsOpen(); }, 3000));
    qobject_cast<core::CommunicationError*>(frame->CurrentPage())->btnTimeout->click();
    ASSERT_TRUE(WaitForMainPage());
    edit = Open();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->tbEditTone_Status->text().toStdString(),
              "The store into slot 004 was under way when the INTEGRA-7 was lost, so the slot may or may not hold the "
              "tone: it is listed as not confirmed until the user tones are scanned again.");
    EXPECT_TRUE(edit->tbEditTone_Status->isVisibleTo(edit));
    const QColor colour = StatusColour(edit);
    EXPECT_GT(colour.red(), colour.green() + colour.blue()) << "what may not have happened is shown as a failure";
    Shot(frame.get(), QStringLiteral("edit_page_store_cut_off_by_a_read_said_on_return"));
    ASSERT_TRUE(ChoosePage(edit, PagesOf(P::PCM_SYNTH_TONE).IndexOf(PageRole::SAVE_DELETE)));
    EXPECT_EQ(edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST))->itemText(3).toStdString(),
              SlotNumber(3) + ": " + std::string(NOT_CONFIRMED_SLOT_NAME));
    EXPECT_EQ(state->toneList.Tones.size(), tones) << "nothing listed as stored";

    // Said once: the next visit says nothing of it.
    ASSERT_TRUE(Return(edit));
    edit = Open();
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->tbEditTone_Status->text().contains(QStringLiteral("under way"))) << edit->tbEditTone_Status->text().toStdString();
    ASSERT_TRUE(Return(edit));
}

// A file picker left open on the Load file or Save file page while the module is switched off and
// on: the part may come back with a tone of another type, or the file may be chosen while the tone
// is still read again. The file is then neither loaded nor written, nothing but the read's requests
// is sent, and the status says why.
TEST_F(LostModuleTest, AToneFileChosenOverTheModuleSwitchedOffAndOnIsNotTakenAndTheStatusSaysWhy) {
    services.filePicker = &held;
    const struct {
        const char* what;
        bool load;              // the Load file page's picker, else the Save file page's
        int msb, lsb, program;  // part 1's tone when the module is back
        bool whileRead;         // chosen while the tone is read again, else once it is in
        P shown;                // the tone type the page shows in the end
        const char* said;
    } cases[] = {
        {"load, the part back with a SuperNATURAL synth tone", true, 95, 64, 0, false, P::SUPERNATURAL_SYNTH_TONE,
         "The file was not loaded: the part's tone is a SuperNATURAL Synth Tone now, and the file was chosen for PCM "
         "Synth Tones (.pcm_xml)."},
        {"load, chosen while the tone is read again", true, 87, 64, 1, true, P::PCM_SYNTH_TONE,
         "The tone is being read from the INTEGRA-7, so the file was not loaded. Load it again once the read is in."},
        {"save, the part back with a PCM drum kit", false, 86, 64, 0, false, P::PCM_DRUM_KIT,
         "The file was not saved: the part's tone is a PCM Drum Kit now, and the file was chosen for PCM Synth Tones "
         "(.pcm_xml)."},
        {"save, chosen while the tone is read again", false, 87, 64, 1, true, P::PCM_SYNTH_TONE,
         "The tone is being read from the INTEGRA-7, so the file was not saved. Save it again once the read is in."},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
        Edit* edit = Open();
        ASSERT_NE(edit, nullptr);
        const QString file = dir.filePath(QStringLiteral("tone%1.pcm_xml").arg(++n));
        if (c.load) {
            // A good file of the tone, from the Save file page.
            ASSERT_TRUE(ChoosePage(edit, PagesOf(P::PCM_SYNTH_TONE).IndexOf(PageRole::SAVE_FILE)));
            edit->Control<QPushButton>(QStringLiteral("btnEditTone_SaveFile"))->click();
            ASSERT_TRUE(held.Open());
            held.Choose(file);
            ASSERT_TRUE(RunUntil([&] { return QFile::exists(file) && edit->state.Ready(); }, 8000));
        }
        const char* page = c.load ? "btnEditTone_LoadFile" : "btnEditTone_SaveFile";
        ASSERT_TRUE(ChoosePage(edit, PagesOf(P::PCM_SYNTH_TONE).IndexOf(c.load ? PageRole::LOAD_FILE : PageRole::SAVE_FILE)));
        edit->Control<QPushButton>(QString::fromLatin1(page))->click();
        ASSERT_TRUE(held.Open()) << "the user leaves the picker open";
        backend.SetPluggedIn(false);
        ASSERT_TRUE(RunUntil([&] { return state->midi->Lost(); }));
        ASSERT_EQ(Module().LoadTone(0, c.msb, c.lsb, c.program), "") << "switched on again, part 1 holds another tone";
        if (c.whileRead) backend.Link().options.replyDelayMs = 40;  // the read takes a while
        const std::size_t from = Module().received.size();
        backend.SetPluggedIn(true);
        ASSERT_TRUE(RunUntil([&] { return state->midi->BothPortsOpen(); }, 3000));
        if (!c.whileRead) {
            ASSERT_TRUE(RunUntil([&] { return edit->state.Ready() && edit->tbEditTone_Status->text() == ReadAgainText(); }, 5000))
                << edit->tbEditTone_Status->text().toStdString();
        } else {
            ASSERT_FALSE(edit->state.Ready());
        }
        held.Choose(file);
        EXPECT_EQ(edit->tbEditTone_Status->text().toStdString(), c.said);
        EXPECT_TRUE(edit->tbEditTone_Status->isVisibleTo(edit));
        if (!c.whileRead) test::RunFor(50);  // laid out with the line
        Shot(frame.get(), QStringLiteral("edit_page_file_not_taken_over_a_return_%1").arg(n));
        ASSERT_TRUE(RunUntil([&] { return edit->state.Ready(); }, 5000));
        backend.Link().options.replyDelayMs = 0;
        test::RunFor(100);
        for (const auto& m : SentSince(from))
            EXPECT_TRUE(m.size() > 6 && m[0] == 0xF0 && m[6] == core::COMMAND_RQ1) << "only the read's requests";
        EXPECT_EQ(edit->state.currentProgramType, c.shown);
        EXPECT_TRUE(edit->tbEditTone_Instrument->text().contains(QString::fromStdString(Module().PartToneName(0)).trimmed()))
            << "the module's tone, not the file's";
        if (!c.load) {
            EXPECT_FALSE(QFile::exists(file)) << "nothing written";
        }
        ASSERT_TRUE(Return(edit));
    }
    services.filePicker = &picker;
}

}  // namespace
}  // namespace velmora::editor

namespace velmora::editor {
namespace {

// Load file while the module is lost and not back yet: a file chosen in a picker that stood open
// over the loss, or a click on the button while the ports are gone. Nothing of the file is sent and
// the page keeps its tone; the status says that the file was not loaded and why, in the words of
// the lost link, and no dialog speaks of a part of the tone that reached the module.
TEST_F(LostModuleTest, LoadFileWhileTheModuleIsLostSendsNothingAndSaysWhy) {
    services.filePicker = &held;
    const struct {
        const char* what;
        bool pickerOpenBefore;  // the picker was open when the cable was pulled, else the click comes after
    } cases[] = {
        {"a file chosen in a picker left open over the loss", true},
        {"the button clicked while the ports are gone", false},
    };
    QTemporaryDir dir;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
        Edit* edit = Open();
        ASSERT_NE(edit, nullptr);
        const QString file = dir.filePath(QStringLiteral("lost%1.pcm_xml").arg(++n));
        ASSERT_TRUE(ChoosePage(edit, PagesOf(P::PCM_SYNTH_TONE).IndexOf(PageRole::SAVE_FILE)));
        edit->Control<QPushButton>(QStringLiteral("btnEditTone_SaveFile"))->click();
        ASSERT_TRUE(held.Open());
        held.Choose(file);
        ASSERT_TRUE(RunUntil([&] { return QFile::exists(file) && edit->state.Ready(); }, 8000));
        ASSERT_TRUE(ChoosePage(edit, PagesOf(P::PCM_SYNTH_TONE).IndexOf(PageRole::LOAD_FILE)));
        const QString heading = edit->tbEditTone_Instrument->text();
        const std::size_t asked = dialogs.asked.size();
        const std::size_t from = Module().received.size();
        const auto click = [&] { edit->Control<QPushButton>(QStringLiteral("btnEditTone_LoadFile"))->click(); };
        if (c.pickerOpenBefore) click();
        backend.SetPluggedIn(false);
        ASSERT_TRUE(RunUntil([&] { return state->midi->Lost(); }));
        if (c.pickerOpenBefore) {
            ASSERT_TRUE(held.Open());
            held.Choose(file);
            EXPECT_EQ(edit->tbEditTone_Status->text().toStdString(),
                      ("The file was not loaded. " + state->midi->LostText()).toStdString());
        } else {
            click();
            EXPECT_FALSE(held.Open()) << "no picker while the ports are gone";
            EXPECT_EQ(edit->tbEditTone_Status->text().toStdString(), state->midi->LostText().toStdString());
        }
        EXPECT_TRUE(edit->tbEditTone_Status->isVisibleTo(edit));
        const QColor colour = StatusColour(edit);
        EXPECT_GT(colour.red(), colour.green() + colour.blue()) << "shown as a failure";
        EXPECT_EQ(dialogs.asked.size(), asked) << dialogs.asked.back().text.toStdString();
        test::RunFor(100);
        EXPECT_EQ(Module().received.size(), from) << "nothing sent";
        EXPECT_TRUE(edit->state.Ready()) << "the page does not read again what nothing changed";
        EXPECT_EQ(edit->tbEditTone_Instrument->text(), heading);
        EXPECT_FALSE(QApplication::overrideCursor());
        Shot(frame.get(), QStringLiteral("edit_page_load_file_while_lost_%1").arg(n));

        backend.SetPluggedIn(true);
        ASSERT_TRUE(RunUntil([&] { return state->midi->BothPortsOpen(); }, 3000));
        ASSERT_TRUE(RunUntil([&] { return edit->state.Ready() && edit->tbEditTone_Status->text() == ReadAgainText(); }, 5000))
            << edit->tbEditTone_Status->text().toStdString();
        ASSERT_TRUE(Return(edit));
    }
    services.filePicker = &picker;
}

}  // namespace
}  // namespace velmora::editor
