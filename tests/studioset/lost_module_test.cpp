// The module's ports going away under the studio-set page, through the program's own frame on the
// simulated module. A module switched off and on comes back with its stored memory, not with what
// the user saw: a question whose "Yes" writes to the module, left open over the loss, writes
// nothing, and a store or delete whose answer the loss cut off leaves its slot not confirmed and is
// named once the module is back.
#include "page_fixture.h"

#include "core/midi.h"
#include "core/module_question.h"
#include "studioset/storage/studio_set_store.h"
#include "support/question_box.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

#include <functional>
#include <ostream>
#include <string>

// Texts in a failure read as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace velmora::studioset {
namespace {

using velmora::test::RunFor;
using velmora::test::RunUntil;
using test::ShownAsDone;
using test::ShownAsFailure;
using test::StudioSetPageTest;

const QString kReadAgain = QStringLiteral("The INTEGRA-7 is connected again. The studio set has been read again from it.");

class StudioSetLostModuleTest : public StudioSetPageTest {
protected:
    // Slot 05 holds "Rock", every other slot is free, and the page shows the module's current set.
    EditStudioSet* OpenOverNames() {
        state->studioSetNames.emplace(64, "INIT STUDIO     ");
        (*state->studioSetNames)[4] = "Rock            ";
        if (!Module().SetUserStudioSetName(4, "Rock            ")) return nullptr;
        return Open();
    }
    template <class W>
    W* Find(EditStudioSet* page, const char* name) {
        return page->findChild<W*>(QString::fromLatin1(name));
    }
    // Switched off, and on again unless `on` is false; true once the link says so.
    bool SwitchOff() {
        backend.SetPluggedIn(false);
        return RunUntil([&] { return state->midi->Lost(); }, 5000);
    }
    bool SwitchOn() {
        backend.SetPluggedIn(true);
        return RunUntil([&] { return state->midi->BothPortsOpen(); }, 8000);
    }
    // Nothing but requests has reached the module since `from`.
    void ExpectOnlyRequests() {
        for (const auto& m : Sent()) EXPECT_EQ(m.substr(0, 3), "RQ1") << m;
    }
};

// Each question whose "Yes" writes to the module, asked and left open while the module is switched
// off: answered once it is back and its set read again, while that read runs, or while it is still
// off, the "Yes" writes nothing, the control shows the module's value again, and the status says
// why.
TEST_F(StudioSetLostModuleTest, AQuestionLeftOpenOverTheModuleSwitchedOffWritesNothingOnItsYes) {
    EditStudioSet* page = OpenOverNames();
    ASSERT_NE(page, nullptr);
    const std::string setName = Module().Text({0x18, 0x00, 0x00, 0x00}).substr(0, 16);
    const auto value = [&](sim::Address a) { return Module().ParameterValue(a).value_or(-1); };
    const int chorusType = value({0x18, 0x00, 0x04, 0x00});
    const int reverbType = value({0x18, 0x00, 0x06, 0x00});
    const int channel = value({0x18, 0x00, 0x20, 0x00});

    struct Question {
        const char* what;
        std::function<void()> ask;
        const char* control;  // the control that shows the module's value again; none for the bar
        int shown;            // what it shows then
    };
    const auto store = [&] {
        Pick(Find<QComboBox>(page, "cbStudioSetSlot"), 4);
        Find<QLineEdit>(page, "tbStudioSetName")->setText(QStringLiteral("Store Six"));
        Find<QPushButton>(page, "btnStudioSetSave")->click();
    };
    const auto remove = [&] {
        Pick(Find<QComboBox>(page, "cbStudioSetSlot"), 4);
        Find<QPushButton>(page, "btnStudioSetDelete")->click();
    };
    const auto effectType = [&](int panel, const char* selector, int type) {
        return [this, page, panel, selector, type] {
            Pick(Find<QComboBox>(page, "cbColumn2Selector"), panel);
            ASSERT_TRUE(RunUntil([&] { return Find<QComboBox>(page, selector) != nullptr; }));
            Pick(Find<QComboBox>(page, selector), type);
        };
    };
    const Question questions[] = {
        {"the overwrite of slot 05", store, nullptr, 0},
        {"the delete of slot 05", remove, nullptr, 0},
        {"the chorus type", effectType(2, "cbStudioSetChorusType", chorusType == 2 ? 1 : 2), "cbStudioSetChorusType",
         chorusType},
        {"the reverb type", effectType(3, "cbStudioSetReverbType", reverbType == 6 ? 1 : 6), "cbStudioSetReverbType",
         reverbType},
        {"part 1's receive channel",
         [&] { Pick(Find<QComboBox>(page, "cbStudioSetPartSettings1ReceiveChannel"), channel == 9 ? 8 : 9); },
         "cbStudioSetPartSettings1ReceiveChannel", channel},
    };
    enum class When { READ_AGAIN, WHILE_READ_AGAIN, STILL_OFF };
    const std::pair<When, const char*> whens[] = {
        {When::READ_AGAIN, "answered once the module is back and its set read again"},
        {When::WHILE_READ_AGAIN, "answered while the set is read again"},
        {When::STILL_OFF, "answered while the module is off"},
    };
    for (const auto& [when, how] : whens)
        for (const Question& q : questions) {
            SCOPED_TRACE(std::string(q.what) + ", " + how);
            ASSERT_TRUE(Editable(page));
            const std::size_t asked = dialogs.asked.size();
            q.ask();
            ASSERT_EQ(dialogs.waiting.size(), 1u);
            ASSERT_EQ(dialogs.asked.size(), asked + 1);
            from = Module().received.size();
            ASSERT_TRUE(SwitchOff());
            if (when != When::STILL_OFF) {
                if (when == When::WHILE_READ_AGAIN) backend.Link().options.replyDelayMs = 20;
                ASSERT_TRUE(SwitchOn());
                if (when == When::READ_AGAIN) {
                    ASSERT_TRUE(RunUntil([&] { return Editable(page) && page->tbStudioSetStatus->text() == kReadAgain; }, 10000));
                } else {
                    ASSERT_TRUE(page->Reading());
                }
            }
            page->tbStudioSetStatus->clear();
            ASSERT_TRUE(dialogs.AnswerPending(0));  // "Yes", "Ok"
            EXPECT_EQ(page->tbStudioSetStatus->text(), core::LostWhileAskedText());
            EXPECT_TRUE(ShownAsFailure(page)) << "a failure";
            if (when == When::READ_AGAIN && q.control == nullptr && dialogs.asked.back().text.contains("overwrite"))
                velmora::test::SaveScreenshot(*frame, QStringLiteral("studio_set_page_yes_after_a_loss"));
            if (when == When::WHILE_READ_AGAIN) {
                EXPECT_TRUE(page->Reading());
            }
            EXPECT_EQ(dialogs.asked.size(), asked + 1) << "nothing else is asked";
            if (when == When::STILL_OFF) {
                ASSERT_TRUE(SwitchOn());
            }
            ASSERT_TRUE(RunUntil([&] { return Editable(page); }, 10000));
            backend.Link().options.replyDelayMs = 0;
            RunFor(50);
            ExpectOnlyRequests();
            EXPECT_EQ(Module().UserStudioSetName(4), "Rock            ");
            EXPECT_EQ(Module().Text({0x18, 0x00, 0x00, 0x00}).substr(0, 16), setName);
            EXPECT_EQ(value({0x18, 0x00, 0x04, 0x00}), chorusType);
            EXPECT_EQ(value({0x18, 0x00, 0x06, 0x00}), reverbType);
            EXPECT_EQ(value({0x18, 0x00, 0x20, 0x00}), channel);
            EXPECT_EQ((*state->studioSetNames)[4], "Rock            ");
            if (q.control != nullptr) {
                ASSERT_TRUE(RunUntil([&] { return Find<QComboBox>(page, q.control) != nullptr; }));
                EXPECT_EQ(Find<QComboBox>(page, q.control)->currentIndex(), q.shown);
            }
        }

    // Asked and answered while the module stays, a question still writes.
    Pick(Find<QComboBox>(page, "cbColumn2Selector"), 3);
    ASSERT_TRUE(RunUntil([&] { return Find<QComboBox>(page, "cbStudioSetReverbType") != nullptr; }));
    dialogs.QueueAnswer(0);
    Pick(Find<QComboBox>(page, "cbStudioSetReverbType"), reverbType == 6 ? 1 : 6);
    EXPECT_EQ(value({0x18, 0x00, 0x06, 0x00}), reverbType == 6 ? 1 : 6);
}

// The same questions in the platform's own message box, opened before the module is switched off and
// still open while it is off, where the panels they were asked on take no input: Esc, closing the
// window and the button that keeps each close it and change nothing; the button that changes closes
// it too, with the status saying why nothing changed. Only requests reach the module.
TEST_F(StudioSetLostModuleTest, AQuestionOpenWhileTheModuleIsOffIsAnsweredByEveryKeyAndButton) {
    services.dialogs = &boxes;
    EditStudioSet* page = OpenOverNames();
    ASSERT_NE(page, nullptr);
    const auto value = [&](sim::Address a) { return Module().ParameterValue(a).value_or(-1); };
    const int chorusType = value({0x18, 0x00, 0x04, 0x00});
    const int reverbType = value({0x18, 0x00, 0x06, 0x00});
    const int channel = value({0x18, 0x00, 0x20, 0x00});
    const auto effectType = [&](int panel, const char* selector, int type) {
        return [this, page, panel, selector, type] {
            Pick(Find<QComboBox>(page, "cbColumn2Selector"), panel);
            ASSERT_TRUE(RunUntil([&] { return Find<QComboBox>(page, selector) != nullptr; }));
            Pick(Find<QComboBox>(page, selector), type);
        };
    };
    const struct {
        const char* what;
        std::function<void()> ask;
        const char* keeps;    // the button that changes nothing
        const char* changes;  // the button that would write to the module
    } questions[] = {
        {"the chorus type", effectType(2, "cbStudioSetChorusType", chorusType == 2 ? 1 : 2), "Cancel", "Ok"},
        {"the reverb type", effectType(3, "cbStudioSetReverbType", reverbType == 6 ? 1 : 6), "Cancel", "Ok"},
        {"part 1's receive channel",
         [&] { Pick(Find<QComboBox>(page, "cbStudioSetPartSettings1ReceiveChannel"), channel == 9 ? 8 : 9); }, "No",
         "Yes"},
        {"the overwrite of slot 05",
         [&] {
             Pick(Find<QComboBox>(page, "cbStudioSetSlot"), 4);
             Find<QLineEdit>(page, "tbStudioSetName")->setText(QStringLiteral("Store Six"));
             Find<QPushButton>(page, "btnStudioSetSave")->click();
         },
         "No", "Yes"},
    };
    using Way = velmora::test::AnswerWay;
    for (const auto& q : questions)
        for (const auto& [way, how] : velmora::test::kAnswerWays) {
            SCOPED_TRACE(std::string(q.what) + ", " + how);
            ASSERT_TRUE(RunUntil([&] { return Editable(page); }, 10000));
            q.ask();
            QPointer<QMessageBox> box;
            ASSERT_TRUE(RunUntil([&] {
                box = frame->findChild<QMessageBox*>();
                return box && box->isVisible();
            }));
            from = Module().received.size();
            ASSERT_TRUE(SwitchOff());
            RunFor(50);
            ASSERT_TRUE(box) << "the question stays open";
            EXPECT_TRUE(box->isEnabled()) << "the question takes input";
            if (way == Way::CHANGE && std::string(q.what) == "the chorus type")
                velmora::test::SaveScreenshot(*box, QStringLiteral("studio_set_question_while_off"));
            page->tbStudioSetStatus->clear();
            velmora::test::AnswerBox(*box, way, QString::fromLatin1(q.keeps), QString::fromLatin1(q.changes));
            EXPECT_TRUE(RunUntil([&] { return box.isNull(); }, 1000)) << "the question is closed";
            if (way == Way::CHANGE) {
                EXPECT_EQ(page->tbStudioSetStatus->text(), core::LostWhileAskedText());
                EXPECT_TRUE(ShownAsFailure(page)) << "a failure";
            } else {
                EXPECT_NE(page->tbStudioSetStatus->text(), core::LostWhileAskedText()) << "nothing was refused";
            }
            if (box) box->close();  // the next case starts without it
            ASSERT_TRUE(SwitchOn());
            ASSERT_TRUE(RunUntil([&] { return Editable(page); }, 10000));
            RunFor(50);
            ExpectOnlyRequests();
            EXPECT_EQ(value({0x18, 0x00, 0x04, 0x00}), chorusType);
            EXPECT_EQ(value({0x18, 0x00, 0x06, 0x00}), reverbType);
            EXPECT_EQ(value({0x18, 0x00, 0x20, 0x00}), channel);
            EXPECT_EQ(Module().UserStudioSetName(4), "Rock            ");
        }
    ASSERT_TRUE(Return(page));
    services.dialogs = &dialogs;
}

// The module switched off after a store or delete went out and before its confirming answer came:
// the page stays, nothing is shown as stored, the slot is listed as not confirmed in the slot list
// and the page's selector, and once the module is back and the set read again the status says that
// the store or delete into that slot may or may not have happened.
TEST_F(StudioSetLostModuleTest, AStoreCutOffByTheModuleSwitchedOffLeavesItsSlotNotConfirmedAndSaysSo) {
    const struct {
        const char* what;
        int slot;
        bool deleted;
        const char* says;
    } cases[] = {
        {"a store into a free slot", 3, false, "The store into slot 04 "},
        {"the delete of slot 05", 4, true, "The delete of slot 05 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EditStudioSet* page = OpenOverNames();
        ASSERT_NE(page, nullptr);
        auto* slotList = Find<QComboBox>(page, "cbStudioSetSlot");
        Pick(slotList, c.slot);
        backend.Link().options.replyDelayMs = 400;  // the confirming answer is still on its way
        from = Module().received.size();
        if (c.deleted) {
            dialogs.QueueAnswer(0);
            Find<QPushButton>(page, "btnStudioSetDelete")->click();
        } else {
            Find<QLineEdit>(page, "tbStudioSetName")->setText(QStringLiteral("Store Four"));
            Find<QPushButton>(page, "btnStudioSetSave")->click();
        }
        ASSERT_TRUE(RunUntil([&] { return Module().received.size() >= from + 3; })) << "the name, the store, the confirming request";
        ASSERT_TRUE(SwitchOff());
        RunFor(600);  // past the moment the answer would have come
        ASSERT_EQ(qobject_cast<EditStudioSet*>(frame->CurrentPage()), page) << "the page stays";
        const QString marked = QString::fromStdString(SlotEntry(c.slot, kNotConfirmedSlotName));
        EXPECT_EQ(slotList->itemText(c.slot), marked);
        EXPECT_EQ(page->cbStudioSetSelector->itemText(c.slot), marked);
        EXPECT_EQ((*state->studioSetNames)[static_cast<std::size_t>(c.slot)], kNotConfirmedSlotName);
        EXPECT_TRUE(page->tbStudioSetStatus->text().startsWith(state->midi->LostText()))
            << page->tbStudioSetStatus->text().toStdString();
        EXPECT_TRUE(page->tbStudioSetStatus->text().contains(QLatin1String(c.says)));
        EXPECT_FALSE(page->Busy()) << "nothing waits for an answer that cannot come";

        backend.Link().options.replyDelayMs = 0;
        ASSERT_TRUE(SwitchOn());
        ASSERT_TRUE(RunUntil([&] { return Editable(page) && page->tbStudioSetStatus->text().startsWith(kReadAgain); }, 10000))
            << page->tbStudioSetStatus->text().toStdString();
        const QString status = page->tbStudioSetStatus->text();
        EXPECT_TRUE(status.contains(QLatin1String(c.says)) && status.contains(QStringLiteral("may or may not have")))
            << status.toStdString();
        EXPECT_TRUE(ShownAsFailure(page)) << "the user may have to store again";
        EXPECT_EQ(slotList->itemText(c.slot), marked) << "until its name is read again";
        EXPECT_EQ(page->cbStudioSetSelector->itemText(c.slot), marked);
        if (!c.deleted) velmora::test::SaveScreenshot(*frame, QStringLiteral("studio_set_page_store_cut_off"));
        ASSERT_TRUE(Return(page));
    }
}

// Back from a module switched off, the status says the set has been read again; a store or a delete
// the module then confirms says so in that line's place, by the slot number the page shows, as the
// tone editor's store and delete do.
TEST_F(StudioSetLostModuleTest, AConfirmedStoreOrDeleteSaysSoInPlaceOfTheLineBefore) {
    EditStudioSet* page = OpenOverNames();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(SwitchOff());
    ASSERT_TRUE(SwitchOn());
    ASSERT_TRUE(RunUntil([&] { return Editable(page) && page->tbStudioSetStatus->text() == kReadAgain; }, 10000))
        << page->tbStudioSetStatus->text().toStdString();
    auto* slotList = Find<QComboBox>(page, "cbStudioSetSlot");
    const struct {
        const char* what;
        int slot;
        bool deleted;
        const char* said;
        const char* held;  // what the module's slot holds then
    } cases[] = {
        {"a store into slot 07", 6, false, "Stored in slot 07.", "Seventh         "},
        {"the delete of slot 05", 4, true, "Slot 05 is empty now.", "INIT STUDIO     "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pick(slotList, c.slot);
        if (!c.deleted) Find<QLineEdit>(page, "tbStudioSetName")->setText(QStringLiteral("Seventh"));
        Find<QPushButton>(page, c.deleted ? "btnStudioSetDelete" : "btnStudioSetSave")->click();
        // A delete asks; a store may ask too, where the slot's name is not known to be free.
        if (!dialogs.waiting.empty()) {
            ASSERT_TRUE(dialogs.AnswerPending(0));
        }
        ASSERT_TRUE(RunUntil([&] { return page->tbStudioSetStatus->text() == QLatin1String(c.said); }, 5000))
            << page->tbStudioSetStatus->text().toStdString();
        EXPECT_TRUE(ShownAsDone(page)) << "work done";
        EXPECT_FALSE(page->tbStudioSetStatus->isHidden());
        EXPECT_EQ(Module().UserStudioSetName(c.slot), c.held);
        // The delete's part read that follows leaves the line as it is.
        ASSERT_TRUE(RunUntil([&] { return Editable(page) && !page->Busy(); }, 5000));
        RunFor(50);
        EXPECT_EQ(page->tbStudioSetStatus->text(), QLatin1String(c.said));
        if (c.deleted) velmora::test::SaveScreenshot(*frame, QStringLiteral("studio_set_page_delete_confirmed"));
    }
    ASSERT_TRUE(Return(page));
}

// The red line that says a question's "Yes" wrote nothing, the module having been switched off while
// the question was open, tells of that answer only: the next change the user sends to the module,
// in any panel, ends it.
TEST_F(StudioSetLostModuleTest, TheLostWhileAskedLineEndsWithTheNextChangeSent) {
    EditStudioSet* page = OpenOverNames();
    ASSERT_NE(page, nullptr);
    Pick(Find<QComboBox>(page, "cbStudioSetSlot"), 4);
    Find<QLineEdit>(page, "tbStudioSetName")->setText(QStringLiteral("Store Six"));
    Find<QPushButton>(page, "btnStudioSetSave")->click();
    ASSERT_EQ(dialogs.waiting.size(), 1u) << "the overwrite of slot 05, left open";
    ASSERT_TRUE(SwitchOff());
    ASSERT_TRUE(SwitchOn());
    ASSERT_TRUE(RunUntil([&] { return Editable(page) && page->tbStudioSetStatus->text() == kReadAgain; }, 10000));
    ASSERT_TRUE(dialogs.AnswerPending(0));
    ASSERT_EQ(page->tbStudioSetStatus->text(), core::LostWhileAskedText());
    // The user goes on: another part page, another panel of the second column; the line stays
    // while nothing is sent.
    Pick(page->cbStudioSetPartSubSelector, 1);
    RunFor(50);
    EXPECT_EQ(page->tbStudioSetStatus->text(), core::LostWhileAskedText());
    Pick(page->cbStudioSetPartSubSelector, 0);
    auto* level = page->findChild<QSlider*>(QStringLiteral("slStudioSetPartSettings1Level"));
    ASSERT_NE(level, nullptr);
    from = Module().received.size();
    level->setValue(level->value() == 90 ? 91 : 90);
    ASSERT_EQ(Sent().size(), 1u) << "the change is sent";
    EXPECT_EQ(Sent()[0].substr(0, 3), "DT1");
    EXPECT_TRUE(page->tbStudioSetStatus->isHidden() || page->tbStudioSetStatus->text().isEmpty())
        << page->tbStudioSetStatus->text().toStdString();
    ASSERT_TRUE(Return(page));
}

}  // namespace
}  // namespace velmora::studioset
