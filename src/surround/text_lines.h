#pragma once
// Labels of the surround page whose texts change while the page is in use. They never ask the layout
// for the width of what they hold, so that no text the user or the disk supplies (a long part label,
// a long file name) can widen the page, grow the window or move a control beside them.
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

// As many lines as its width needs: broken between words, and inside a word only where the word is
// wider than the label (a path without a space), so that all of the text is shown whatever its width.
class WrappedLabel : public QLabel {
public:
    explicit WrappedLabel(QWidget* parent = nullptr);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmora::surround
