#pragma once
// The ways a user answers a real question box: Esc, the window's close button, the button that keeps
// and the button that changes, each named for the test's trace.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QString>

#include <array>
#include <utility>

namespace velmora::test {

enum class AnswerWay { ESC, CLOSED, KEEP, CHANGE };

inline constexpr std::array<std::pair<AnswerWay, const char*>, 4> kAnswerWays = {{
    {AnswerWay::ESC, "Esc"},
    {AnswerWay::CLOSED, "the window closed"},
    {AnswerWay::KEEP, "the button that keeps"},
    {AnswerWay::CHANGE, "the button that changes"},
}};

// Answers `box` the way given; `keeps` and `changes` are the captions of its two buttons.
inline void AnswerBox(QMessageBox& box, AnswerWay way, const QString& keeps, const QString& changes) {
    if (way == AnswerWay::ESC) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box.focusWidget() ? box.focusWidget() : &box, &esc);
    } else if (way == AnswerWay::CLOSED) {
        box.close();
    } else {
        const QString caption = way == AnswerWay::CHANGE ? changes : keeps;
        for (QAbstractButton* b : box.buttons())
            if (b->text() == caption) b->click();
    }
}

}  // namespace velmora::test
