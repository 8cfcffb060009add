#pragma once
// The line on which a page says what happened last. Its texts carry what the module, the disk and the
// user supply (a port's name, a file's path without a blank), so the line never asks the layout for
// the width of what it holds: a word wider than the line is broken inside, and a text longer than the
// room kept for the line is cut, its last line shown ending in "…". No text can widen the window,
// make the line taller than its room, or move a control beside or below it.
#include <QLabel>

namespace velmora::core {

class StatusLine : public QLabel {
public:
    // At most `lines` lines of its font tall; as tall as its text needs up to that, none while empty.
    explicit StatusLine(int lines, QWidget* parent = nullptr);
    // Always as tall as its room, empty or not: for a line that stands above controls, which then stay
    // where they are whatever the line says.
    void KeepRoom();

    // The height of its whole room at the label's font, margins included.
    int RoomHeight() const;
    // Whether the text needs more lines than the room holds at the label's width, so its end is not shown.
    bool Cut() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lines;
    bool keepsRoom = false;
};

}  // namespace velmora::core
