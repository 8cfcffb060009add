#include "platform/dialogs.h"

#include <QMessageBox>
#include <QPushButton>

namespace velmora::platform {

void QtDialogs::Ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
                    int escapeIndex, QObject* context, Answer answer) {
    auto* box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(title);
    box->setText(text);
    box->setIcon(QMessageBox::NoIcon);
    QList<QAbstractButton*> made;
    for (const QString& caption : buttons) made.push_back(box->addButton(caption, QMessageBox::AcceptRole));
    if (!made.isEmpty()) box->setDefaultButton(qobject_cast<QPushButton*>(made.front()));
    // With buttons of one role only, the box finds no escape button of its own among several.
    const bool escapes = escapeIndex >= 0 && escapeIndex < made.size();
    if (escapes) box->setEscapeButton(made[escapeIndex]);
    QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    QObject::connect(box, &QMessageBox::finished, box, [box, made, guard, hasContext, answer, escapes, escapeIndex](int) {
        if (!answer || (hasContext && guard.isNull())) return;
        int chosen = static_cast<int>(made.indexOf(box->clickedButton()));
        // Closing the window finishes the box before it counts as a click of the escape button.
        if (chosen < 0 && escapes) chosen = escapeIndex;
        answer(chosen);
    });
    box->open();
}

void ScriptedDialogs::Ask(QWidget*, const QString& title, const QString& text, const QStringList& buttons,
                          int escapeIndex, QObject* context, Answer answer) {
    Question q{title, text, buttons, escapeIndex, QPointer<QObject>(context), context != nullptr, std::move(answer)};
    asked.push_back(q);
    if (!script.empty()) {
        const int index = script.front();
        script.pop_front();
        if (q.answer && (!q.hasContext || !q.context.isNull())) q.answer(index);
        return;
    }
    waiting.push_back(std::move(q));
}

bool ScriptedDialogs::AnswerPending(int index) {
    if (waiting.empty()) return false;
    Question q = std::move(waiting.front());
    waiting.pop_front();
    if (q.answer && (!q.hasContext || !q.context.isNull())) q.answer(index);
    return true;
}

bool ScriptedDialogs::EscapePending() {
    if (waiting.empty()) return false;
    const Question& q = waiting.front();
    if (q.escapeIndex >= 0 && q.escapeIndex < q.buttons.size()) return AnswerPending(q.escapeIndex);
    if (q.buttons.size() == 1) return AnswerPending(0);
    return false;
}

}  // namespace velmora::platform
