// The platform's own question box: the answer Esc, closing its window and Enter give, and that a key
// held down from before it opened gives none.
#include "platform/dialogs.h"
#include "support/qt_test_env.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>

namespace velmora::platform {
namespace {

using test::RunFor;
using test::RunUntil;

// A key as the window system gives it: to the widget of the box that has the focus, at a time.
void Key(QMessageBox* box, QEvent::Type type, Qt::Key key, bool markedRepeat, quint64 at) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(), markedRepeat);
    event.setTimestamp(at);
    QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &event);
}

TEST(QtDialogs, EscClosingAndEnterGiveTheAnswerThatChangesNothingAndAHeldKeyGivesNone) {
    QWidget window;
    window.resize(400, 300);
    window.show();
    QtDialogs dialogs;
    const QStringList buttons{"Yes, delete it.", "No, keep it."};
    const struct {
        const char* what;
        bool confirm;  // asked through Confirm, with "keep" the second answer; else with Esc only on it
        Qt::Key held;
        std::function<void(QMessageBox*, quint64)> dismiss;
        int expected;
    } cases[] = {
        {"Esc", true, Qt::Key_Escape, [](QMessageBox* b, quint64 at) { Key(b, QEvent::KeyPress, Qt::Key_Escape, false, at); }, 1},
        {"the window closed", true, Qt::Key_Escape, [](QMessageBox* b, quint64) { b->close(); }, 1},
        {"Enter", true, Qt::Key_Return, [](QMessageBox* b, quint64 at) { Key(b, QEvent::KeyPress, Qt::Key_Return, false, at); }, 1},
        // A question that does not destroy keeps Enter on its first answer.
        {"Enter, not a confirmation", false, Qt::Key_Return,
         [](QMessageBox* b, quint64 at) { Key(b, QEvent::KeyPress, Qt::Key_Return, false, at); }, 0},
    };
    quint64 now = 1000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<int> answer;
        const auto record = [&](int chosen) { answer = chosen; };
        if (c.confirm) dialogs.Confirm(&window, "Warning!", "Delete it?", buttons, 1, &window, record);
        else dialogs.Ask(&window, "Warning!", "Delete it?", buttons, 1, &window, record);
        QPointer<QMessageBox> box;
        ASSERT_TRUE(RunUntil([&] {
            box = window.findChild<QMessageBox*>();
            return box && box->isVisible();
        }));
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text(), buttons[c.expected]) << "the button Enter chooses";
        ASSERT_NE(box->escapeButton(), nullptr);
        EXPECT_EQ(box->escapeButton()->text(), buttons[1]) << "the button Esc and closing choose";
        if (c.confirm) {
            EXPECT_TRUE(test::SaveScreenshot(*box, QStringLiteral("question_confirm")));
        }

        // The key held down since before the box opened: its repeats, marked so or not, answer nothing.
        for (const bool marked : {true, false, true}) {
            now += 40;
            Key(box, QEvent::KeyRelease, c.held, marked, now);
            Key(box, QEvent::KeyPress, c.held, marked, now);
        }
        RunFor(30);
        EXPECT_FALSE(answer) << "a held key answered";
        ASSERT_TRUE(box && box->isVisible());
        Key(box, QEvent::KeyRelease, c.held, false, now += 40);

        c.dismiss(box, now += 300);
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, c.expected);
        EXPECT_TRUE(RunUntil([&] { return box.isNull(); })) << "the box is gone";
    }
}

// A question asked from a widget inside a window, which takes no input while the question is open
// (a panel whose controls would write to a module switched off): the box still takes Esc, closing
// and each of its buttons. It goes, unanswered, with the widget that asked.
TEST(QtDialogs, AQuestionOfAWidgetThatIsDisabledWhileItIsOpenStaysAnswerable) {
    QWidget window;
    window.resize(400, 300);
    auto* panel = new QWidget(&window);
    window.show();
    QtDialogs dialogs;
    const QStringList buttons{"Ok", "Cancel"};
    const struct {
        const char* what;
        std::function<void(QMessageBox*)> dismiss;
        int expected;
    } cases[] = {
        {"Esc", [](QMessageBox* b) { Key(b, QEvent::KeyPress, Qt::Key_Escape, false, 5000); }, 1},
        {"the window closed", [](QMessageBox* b) { b->close(); }, 1},
        {"Cancel", [](QMessageBox* b) { b->buttons().at(1)->click(); }, 1},
        {"Ok", [](QMessageBox* b) { b->buttons().at(0)->click(); }, 0},
    };
    const auto open = [&](std::optional<int>& answer) {
        dialogs.Confirm(panel, "Warning!", "Change it?", buttons, 1, &window, [&answer](int chosen) { answer = chosen; });
        QPointer<QMessageBox> box;
        RunUntil([&] {
            box = window.findChild<QMessageBox*>();
            return box && box->isVisible();
        });
        return box;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        panel->setEnabled(true);
        std::optional<int> answer;
        QPointer<QMessageBox> box = open(answer);
        ASSERT_TRUE(box);
        panel->setEnabled(false);
        EXPECT_TRUE(box->isEnabled());
        c.dismiss(box);
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, c.expected);
        EXPECT_TRUE(RunUntil([&] { return box.isNull(); })) << "the box is gone";
    }
    std::optional<int> answer;
    QPointer<QMessageBox> box = open(answer);
    ASSERT_TRUE(box);
    delete panel;
    EXPECT_TRUE(RunUntil([&] { return box.isNull(); })) << "the box went with the widget that asked";
    EXPECT_FALSE(answer);
}

}  // namespace
}  // namespace velmora::platform
