#pragma once
// Questions to the user, answered later: a dialog shows a title, a text and one to three buttons, and
// calls back with the index of the button chosen (-1 when it was closed without a choice). A question
// may name the button that Esc and closing its window stand for; without one, a question of one
// button takes Esc as that button and any other ignores Esc and stays open until a button is chosen.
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
    virtual ~Dialogs() = default;
    // `escapeIndex`: the button Esc and closing the window choose, or NO_ESCAPE_BUTTON.
    virtual void Ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
                     int escapeIndex, QObject* context, Answer answer) = 0;
    // A question without an escape button.
    void Ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons, QObject* context,
             Answer answer) {
        Ask(parent, title, text, buttons, NO_ESCAPE_BUTTON, context, std::move(answer));
    }
    // A message with one button "OK"; the callback is optional.
    void Tell(QWidget* parent, const QString& title, const QString& text, QObject* context = nullptr,
              Answer answer = {}) {
        Ask(parent, title, text, {QStringLiteral("OK")}, context, std::move(answer));
    }
};

// QMessageBox::open(): window-modal, non-blocking.
class QtDialogs : public Dialogs {
public:
    using Dialogs::Ask;
    void Ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons, int escapeIndex,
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
        QPointer<QObject> context;
        bool hasContext = false;
        Answer answer;
    };
    using Dialogs::Ask;
    void Ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons, int escapeIndex,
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
