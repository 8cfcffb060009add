#include "surround/text_lines.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace velmora::surround {
namespace {

// Lays `text` out in lines of `width`; returns the height of the lines.
int LayOut(QTextLayout& layout, qreal width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max<qreal>(width, 1));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(y));
}

}  // namespace

OneLineLabel::OneLineLabel(QWidget* parent) : QLabel(parent) { setWordWrap(false); }

QSize OneLineLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void OneLineLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.drawText(area, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter),
                     fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
}

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) { setWordWrap(false); }

int WrappedLabel::heightForWidth(int width) const {
    if (text().isEmpty()) return 0;
    const QMargins margins = contentsMargins();
    QTextLayout layout(text(), font());
    return LayOut(layout, width - margins.left() - margins.right()) + margins.top() + margins.bottom();
}

QSize WrappedLabel::sizeHint() const {
    // Any width will do: the layout gives the label its column's and asks for the height there.
    const int width = fontMetrics().averageCharWidth() * 40;
    return {width, heightForWidth(width)};
}

QSize WrappedLabel::minimumSizeHint() const {
    return {0, text().isEmpty() ? 0 : fontMetrics().height() + contentsMargins().top() + contentsMargins().bottom()};
}

void WrappedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    QTextLayout layout(text(), font());
    LayOut(layout, area.width());
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, area.topLeft());
}

}  // namespace velmora::surround
