#include "platform/dialogs.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <optional>

namespace velmora::platform {

namespace {

// A key held down while a question opens keeps sending repeats, and the window system sends them to
// whatever window has the focus by then: a question closed by that key would have the next one
// answered by it too. Only a key pressed while the question shows may answer it. A repeat is a
// release and a press of one key at one time; the toolkit marks it so only when it sees both at
// once, which it does not always.
class HeldKeysIgnored : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            released = {key->key(), key->timestamp()};
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        return key->isAutoRepeat() || (released && released->key == key->key() && released->at == key->timestamp());
    }

private:
    struct Release {
        int key;
        quint64 at;
    };
    std::optional<Release> released;
};

}  // namespace

void QtDialogs::Ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons, Keys keys,
                    QObject* context, Answer answer) {
    // The box is modal over the asking widget's window and belongs to that window, not to the widget:
    // a disabled widget disables the windows it holds, so a box of a panel that takes no input (its
    // controls would write to a module that is switched off) would take none either, and Esc, Enter
    // and its buttons could not answer it. It still goes when the widget that asked goes.
    QWidget* window = parent != nullptr ? parent->window() : nullptr;
    auto* box = new QMessageBox(window);
    if (parent != nullptr && parent != window)
        QObject::connect(parent, &QObject::destroyed, box, [box] { delete box; });
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(title);
    box->setText(text);
    box->setIcon(QMessageBox::NoIcon);
    QList<QAbstractButton*> made;
    for (const QString& caption : buttons) made.push_back(box->addButton(caption, QMessageBox::AcceptRole));
    if (!made.isEmpty()) {
        const int enter = keys.enter >= 0 && keys.enter < made.size() ? keys.enter : 0;
        box->setDefaultButton(qobject_cast<QPushButton*>(made[enter]));
    }
    // With buttons of one role only, the box finds no escape button of its own among several.
    const int escapeIndex = keys.escape;
    const bool escapes = escapeIndex >= 0 && escapeIndex < made.size();
    if (escapes) box->setEscapeButton(made[escapeIndex]);
    // Keys reach the button that has the focus first, then the box.
    auto* held = new HeldKeysIgnored(box);
    box->installEventFilter(held);
    for (QAbstractButton* button : made) button->installEventFilter(held);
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

void ScriptedDialogs::Ask(QWidget*, const QString& title, const QString& text, const QStringList& buttons, Keys keys,
                          QObject* context, Answer answer) {
    const int enter = keys.enter >= 0 && keys.enter < buttons.size() ? keys.enter : 0;
    Question q{title, text, buttons, keys.escape, enter, QPointer<QObject>(context), context != nullptr,
               std::move(answer)};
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
