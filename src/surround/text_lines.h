#pragma once
// Labels of the surround page whose texts change while the page is in use. They never ask the layout
// for the width of what they hold, so that no text the user or the disk supplies (a long part label,
// a long file name) can widen the page, grow the window or move a control beside them. (The page's
// status line is every page's, core::StatusLine.)
#include <QLabel>

namespace velmora::surround {

// One line, always one line tall: a text wider than the label loses its middle, so that the part's
// name at the start and the level at the end stay readable.
class OneLineLabel : public QLabel {
public:
    explicit OneLineLabel(QWidget* parent = nullptr);
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmora::surround
