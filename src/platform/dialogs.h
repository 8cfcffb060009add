#pragma once
// Questions to the user, answered later: a dialog shows a title, a text and one to three buttons, and
// calls back with the index of the button chosen (-1 when it was closed without a choice). A question
// may name the button that Esc and closing its window stand for; without one, a question of one
// button takes Esc as that button and any other ignores Esc and stays open until a button is chosen.
// Enter chooses the first button unless the question names another. A question that deletes,
// overwrites, resets or replaces something asks through Confirm, which gives both keys to the answer
// that changes nothing. A key held down from before a question opened answers nothing: its repeats
// are not a choice made on that question.
// Nothing here blocks or runs a nested event loop; the callback is dropped when the context object
// is gone.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class QWidget;

namespace velmora::platform {

class Dialogs {
public:
    using Answer = std::function<void(int chosenIndex)>;
    static constexpr int NO_ESCAPE_BUTTON = -1;
    // The buttons the keys stand for: `escape` for Esc and closing the window (or NO_ESCAPE_BUTTON),
    // `enter` for Enter.
    struct Keys {
        int escape = NO_ESCAPE_BUTTON;
        int enter = 0;
    };
    virtual ~Dialogs() = default;
    virtual void Ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons, Keys keys,
                     QObject* context, Answer answer) = 0;
    // `escapeIndex`: the button Esc and closing the window choose, or NO_ESCAPE_BUTTON; Enter the first.
    void Ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons, int escapeIndex,
             QObject* context, Answer answer) {
        Ask(parent, title, text, buttons, Keys{escapeIndex, 0}, context, std::move(answer));
    }
    // A question without an escape button.
    void Ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons, QObject* context,
             Answer answer) {
        Ask(parent, title, text, buttons, NO_ESCAPE_BUTTON, context, std::move(answer));
    }
    // A question whose first answer deletes, overwrites, resets or replaces what the module or a file
    // holds: `keep`, the answer that changes nothing, is what Esc, closing the window and Enter choose.
    void Confirm(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons, int keep,
                 QObject* context, Answer answer) {
        Ask(parent, title, text, buttons, Keys{keep, keep}, context, std::move(answer));
    }
    // A message with one button "OK"; the callback is optional.
    void Tell(QWidget* parent, const QString& title, const QString& text, QObject* context = nullptr,
              Answer answer = {}) {
        Ask(parent, title, text, {QStringLiteral("OK")}, context, std::move(answer));
    }
};

// QMessageBox::open(): window-modal, non-blocking. The box belongs to the asking widget's window,
// so a widget disabled while its question is open leaves the question answerable.
class QtDialogs : public Dialogs {
public:
    using Dialogs::Ask;
    void Ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons, Keys keys,
             QObject* context, Answer answer) override;
};

// Test double: records every question; answers are given by the test, at once from a script or later.
class ScriptedDialogs : public Dialogs {
public:
    struct Question {
        QString title;
        QString text;
        QStringList buttons;
        int escapeIndex = NO_ESCAPE_BUTTON;
        int defaultIndex = 0;  // the button Enter chooses
        QPointer<QObject> context;
        bool hasContext = false;
        Answer answer;
    };
    using Dialogs::Ask;
    void Ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons, Keys keys,
             QObject* context, Answer answer) override;
    // Queued answers are used in order as questions arrive; without one, the question waits.
    void QueueAnswer(int index) { script.push_back(index); }
    // Answers the oldest waiting question; false when none waits.
    bool AnswerPending(int index);
    // Esc on the oldest waiting question, as the real dialog takes it: its escape button (the only
    // button of a one-button question) answers it; false, and the question waits on, without one.
    bool EscapePending();
    std::vector<Question> asked;  // every question, in order
    std::deque<int> script;
    std::deque<Question> waiting;
};

}  // namespace velmora::platform
