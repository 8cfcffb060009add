#include "core/status_line.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace velmora::core {
namespace {

// The text as it is laid out: a line break of the text starts a new line.
QString Shown(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return shown;
}

// Lays `layout` out in at most `most` lines of `width`, broken between words and inside a word only
// where the word is wider than a line. Returns the height of the lines; `more` tells whether text is
// left over for lines past the last one.
int LayOut(QTextLayout& layout, qreal width, int most, bool* more = nullptr) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    int end = 0;
    for (int n = 0; n < most; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(std::max<qreal>(width, 1));
        line.setPosition(QPointF(0, y));
        y += line.height();
        end = line.textStart() + line.textLength();
    }
    layout.endLayout();
    if (more != nullptr) *more = end < layout.text().size();
    return static_cast<int>(std::ceil(y));
}

}  // namespace

StatusLine::StatusLine(int lines, QWidget* parent) : QLabel(parent), lines(std::max(lines, 1)) {
    setTextFormat(Qt::PlainText);
    // It does wrap, by its own rule: QLabel's would ask for the width of the longest word.
    setWordWrap(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void StatusLine::KeepRoom() {
    keepsRoom = true;
    updateGeometry();
}

int StatusLine::RoomHeight() const {
    const QMargins margins = contentsMargins();
    return static_cast<int>(std::ceil(lines * QFontMetricsF(font()).height())) + margins.top() + margins.bottom();
}

bool StatusLine::Cut() const {
    if (text().isEmpty()) return false;
    QTextLayout layout(Shown(text()), font());
    bool more = false;
    LayOut(layout, contentsRect().width(), lines, &more);
    return more;
}

int StatusLine::heightForWidth(int width) const {
    if (text().isEmpty()) return keepsRoom ? RoomHeight() : 0;
    const QMargins margins = contentsMargins();
    QTextLayout layout(Shown(text()), font());
    const int needed = LayOut(layout, width - margins.left() - margins.right(), lines) + margins.top() + margins.bottom();
    // A line of a taller fallback font (a name in another script) may not make the line taller.
    return keepsRoom ? RoomHeight() : std::min(needed, RoomHeight());
}

QSize StatusLine::sizeHint() const {
    // Any width will do: the layout gives the line its column's and asks for the height there.
    const int width = fontMetrics().averageCharWidth() * 40;
    return {width, heightForWidth(width)};
}

QSize StatusLine::minimumSizeHint() const {
    if (keepsRoom) return {0, RoomHeight()};
    const QMargins margins = contentsMargins();
    return {0, text().isEmpty() ? 0 : fontMetrics().height() + margins.top() + margins.bottom()};
}

void StatusLine::paintEvent(QPaintEvent*) {
    if (text().isEmpty()) return;
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = Shown(text());
    QTextLayout layout(shown, font());
    bool more = false;
    LayOut(layout, area.width(), lines, &more);
    painter.setPen(palette().color(foregroundRole()));
    if (!more) {
        layout.draw(&painter, area.topLeft());
        return;
    }
    // The room is full: its last line shows the start of what is left, and that it goes on.
    const int last = layout.lineCount() - 1;
    for (int i = 0; i < last; ++i) layout.lineAt(i).draw(&painter, area.topLeft());
    const QTextLine line = layout.lineAt(last);
    QString rest = shown.mid(line.textStart());
    rest.replace(QChar::LineSeparator, QLatin1Char(' '));
    const QString cut = fontMetrics().elidedText(rest, Qt::ElideRight, area.width());
    painter.drawText(QPointF(area.left(), area.top() + line.y() + line.ascent()), cut);
}

}  // namespace velmora::core
