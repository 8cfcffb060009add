#pragma once
// The picture of the listening room, seen from above, over which the part buttons are dragged. It
// is drawn here rather than loaded, and it is the one coordinate frame of the page: the part
// buttons are its children, and every pointer position the page works with is in its coordinates.
#include "surround/part_in_surround.h"

#include <QColor>
#include <QPointF>
#include <QWidget>

namespace velmora::surround {

class RoomPicture : public QWidget {
    Q_OBJECT
public:
    // The laid-out size of the room. Fixed, so that a stored arrangement means the same places and
    // the same controller values at every window size.
    static constexpr int WIDTH = ROOM_WIDTH;
    static constexpr int HEIGHT = ROOM_HEIGHT;

    explicit RoomPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {WIDTH, HEIGHT}; }

signals:
    // A click on the picture itself (not on a part button) without a drag.
    void Tapped(QPointF position);
    void SizeChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF pressedAt;
    bool pressed = false;
};

// One draggable part button: a rounded tag with the part's number or label. It only reports the
// pointer, in the room picture's coordinates; the page decides what a press or move means.
class PartButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int HEIGHT = 28;

    PartButton(int index, QWidget* room);
    int Index() const { return index; }
    void SetCaption(const QString& caption);
    QString Caption() const { return caption; }
    void SetBackground(const QColor& color);
    QColor Background() const { return background; }

signals:
    void PointerPressed(QPointF position);
    void PointerMoved(QPointF position);
    void PointerReleased();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF InRoom(const QMouseEvent* event) const;
    int index;
    QString caption;
    QColor background = Qt::white;
};

}  // namespace velmora::surround
