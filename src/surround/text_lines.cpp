/*
 * Draws a label's text itself, shortened anew at each paint to the width it has then, and reports
 * a minimum width of zero so that a layout may shrink it.
 */
#include "surround/text_lines.h"

#include <QPainter>

namespace velmora::surround {

OneLineLabel::OneLineLabel(QWidget* parent) : QLabel(parent) { setWordWrap(false); }

QSize OneLineLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void OneLineLabel::paintEvent(QPaintEvent*) {
    // QLabel's own painting is not called, so the text is drawn as plain text.
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.drawText(area, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter),
                     fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
}

}  // namespace velmora::surround
