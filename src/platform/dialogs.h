#pragma once
// Questions to the user, answered later: a dialog shows a title, a text and one to three buttons, and
// calls back with the index of the button chosen (-1 when it was closed without a choice). Nothing
// here blocks or runs a nested event loop; the callback is dropped when the context object is gone.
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
    virtual ~Dialogs() = default;
    virtual void Ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
                     QObject* context, Answer answer) = 0;
    // A message with one button "OK"; the callback is optional.
    void Tell(QWidget* parent, const QString& title, const QString& text, QObject* context = nullptr,
              Answer answer = {}) {
        Ask(parent, title, text, {QStringLiteral("OK")}, context, std::move(answer));
    }
};

// QMessageBox::open(): window-modal, non-blocking.
class QtDialogs : public Dialogs {
public:
    void Ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
             QObject* context, Answer answer) override;
};

// Test double: records every question; answers are given by the test, at once from a script or later.
class ScriptedDialogs : public Dialogs {
public:
    struct Question {
        QString title;
        QString text;
        QStringList buttons;
        QPointer<QObject> context;
        bool hasContext = false;
        Answer answer;
    };
    void Ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
             QObject* context, Answer answer) override;
    // Queued answers are used in order as questions arrive; without one, the question waits.
    void QueueAnswer(int index) { script.push_back(index); }
    // Answers the oldest waiting question; false when none waits.
    bool AnswerPending(int index);
    std::vector<Question> asked;  // every question, in order
    std::deque<int> script;
    std::deque<Question> waiting;
};

}  // namespace velmora::platform
