/*
 * Paints the listening room from above and turns raw mouse events on the room and on its part
 * buttons into signals. RoomPicture draws wall, floor, grid, speakers, listener and captions in a
 * fixed order, each layer over the last, and reports a press and release close together as Tapped.
 * PartButton reports press, move and release through InRoom, so both classes speak in room
 * coordinates. A press on a button reaches the button and not the room beneath it, so it never
 * becomes a tap. Neither class moves a button or stores a part's position.
 */
#include "surround/room_picture.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace velmora::surround {
namespace {

const QColor WALL(58, 63, 71);
const QColor FLOOR_TOP(236, 232, 224);
const QColor FLOOR_BOTTOM(222, 216, 205);
// Black at an opacity of 22 out of 255, so the floor's gradient shows through the lines.
const QColor GRID(0, 0, 0, 22);
const QColor SPEAKER(40, 44, 52);
const QColor SPEAKER_CONE(120, 128, 140);
const QColor LISTENER(96, 110, 130);
const QColor CAPTION(70, 74, 82);

// A speaker box at `centre`, turned so that its face points at `towards`.
void DrawSpeaker(QPainter& p, QPointF centre, QPointF towards, double size) {
    // The save and restore pair keeps the shift, the turn, the pen and the brush inside this
    // function, so the caller goes on in room coordinates with its own settings.
    p.save();
    p.translate(centre);
    const QPointF d = towards - centre;
    // The turn brings the local downward axis onto the line to `towards`. A target straight below
    // gives 90 - 90 = 0 degrees and no turn; a target straight to the right gives 0 - 90 = -90,
    // which swings down to the right.
    p.rotate(std::atan2(d.y(), d.x()) * 180.0 / M_PI - 90.0);
    p.setPen(Qt::NoPen);
    p.setBrush(SPEAKER);
    p.drawRoundedRect(QRectF(-size / 2, -size * 0.35, size, size * 0.7), 4, 4);
    p.setBrush(SPEAKER_CONE);
    // The cone sits slightly along the local downward axis, which is the side that faces the
    // target.
    p.drawEllipse(QPointF(0, size * 0.08), size * 0.22, size * 0.22);
    p.restore();
}

}  // namespace

RoomPicture::RoomPicture(QWidget* parent) : QWidget(parent) {
    // Minimum and maximum size become equal, so no layout can stretch the room and shift the
    // meaning of pointer positions.
    setFixedSize(WIDTH, HEIGHT);
    setToolTip(tr("Drag a part into place, or click the room to move the current part there.\n"
                  "Top is the front of the room, bottom the rear."));
}

void RoomPicture::resizeEvent(QResizeEvent* event) {
    // The widget already has its new size when this handler runs, so a slot called directly by
    // SizeChanged can read it.
    QWidget::resizeEvent(event);
    emit SizeChanged();
}

void RoomPicture::mousePressEvent(QMouseEvent* event) {
    pressed = true;
    pressedAt = event->position();
    event->accept();
}

void RoomPicture::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed;
    // The flag is cleared before any early return, so a gesture that is dropped below leaves
    // nothing behind for the next release.
    pressed = false;
    event->accept();
    if (!wasPressed) return;
    // A press that wandered off is a gesture, not a tap.
    if ((event->position() - pressedAt).manhattanLength() > QApplication::startDragDistance()) return;
    // The tap is where the pointer was let go, not where it went down. The distance above is the
    // sum of both axes: with a limit of 10, a shift of 6 across and 5 down makes 11 and gives no
    // tap, while 5 and 5 still does.
    emit Tapped(event->position());
}

void RoomPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all = rect();
    // The wall covers the whole widget first, so that it shows around the floor and in the floor's
    // rounded corners.
    p.fillRect(all, WALL);

    const double wall = 14;
    const QRectF floor = all.adjusted(wall, wall, -wall, -wall);
    QLinearGradient gradient(floor.topLeft(), floor.bottomLeft());
    gradient.setColorAt(0, FLOOR_TOP);
    gradient.setColorAt(1, FLOOR_BOTTOM);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRoundedRect(floor, 6, 6);

    // An eighth grid over the floor helps to place parts symmetrically.
    p.setPen(QPen(GRID, 1, Qt::DashLine));
    for (int i = 1; i < 8; ++i) {
        const double x = floor.left() + floor.width() * i / 8.0;
        const double y = floor.top() + floor.height() * i / 8.0;
        p.drawLine(QPointF(x, floor.top()), QPointF(x, floor.bottom()));
        p.drawLine(QPointF(floor.left(), y), QPointF(floor.right(), y));
    }

    // The front: a stage edge along the top wall.
    const QRectF stage(floor.left() + floor.width() * 0.2, floor.top(), floor.width() * 0.6, 10);
    // Without this the stage would be outlined with the dashed grid pen. It stays in force for the
    // listener's halo and shoulders below, as DrawSpeaker restores the painter.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 182, 168));
    p.drawRoundedRect(stage, 3, 3);

    // The speakers all aim at this point. The two side speakers share its height, so they face
    // exactly across the room.
    const QPointF listener(floor.center().x(), floor.top() + floor.height() * 0.55);
    const double s = 30;
    DrawSpeaker(p, {floor.left() + floor.width() * 0.22, floor.top() + 34}, listener, s);
    DrawSpeaker(p, {floor.center().x(), floor.top() + 30}, listener, s);
    DrawSpeaker(p, {floor.left() + floor.width() * 0.78, floor.top() + 34}, listener, s);
    DrawSpeaker(p, {floor.left() + 26, listener.y()}, listener, s);
    DrawSpeaker(p, {floor.right() - 26, listener.y()}, listener, s);
    DrawSpeaker(p, {floor.left() + floor.width() * 0.25, floor.bottom() - 30}, listener, s);
    DrawSpeaker(p, {floor.left() + floor.width() * 0.75, floor.bottom() - 30}, listener, s);

    // The listener, facing the front: shoulders, then the head with ears and nose in a lighter tone.
    p.setBrush(QColor(LISTENER.red(), LISTENER.green(), LISTENER.blue(), 50));
    p.drawEllipse(listener, 70, 70);
    p.setBrush(LISTENER);
    p.drawEllipse(QRectF(listener.x() - 30, listener.y() - 9, 60, 24));
    const QColor head(176, 186, 202);
    p.setPen(QPen(QColor(250, 250, 250), 1.5));
    p.setBrush(head);
    // The ears and the nose come before the head, which covers their inner parts. The ears reach
    // from 9.5 to 16.5 off the centre and the head has a radius of 12, so 4.5 of each ear shows;
    // the nose tip, 18 up, stands out by 6.
    p.drawEllipse(listener + QPointF(-13, 0), 3.5, 5.5);
    p.drawEllipse(listener + QPointF(13, 0), 3.5, 5.5);
    QPainterPath nose;
    nose.moveTo(listener.x() - 5, listener.y() - 10);
    nose.lineTo(listener.x(), listener.y() - 18);
    nose.lineTo(listener.x() + 5, listener.y() - 10);
    nose.closeSubpath();
    p.drawPath(nose);
    p.drawEllipse(listener, 12, 12);
    p.setPen(Qt::NoPen);

    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 0.95);
    p.setFont(f);
    p.setPen(CAPTION);
    // Starts 52 below the floor's top, clear of the centre speaker, whose box ends at about 30 +
    // 10.5.
    p.drawText(QRectF(floor.left(), floor.top() + 52, floor.width(), 20), Qt::AlignCenter, tr("FRONT"));
    p.drawText(QRectF(floor.left(), floor.bottom() - 72, floor.width(), 20), Qt::AlignCenter, tr("REAR"));
    p.save();
    // The origin moves to the caption's centre before the turn, and the text box lies evenly
    // around it, so the text turns on the spot. LEFT reads upward and RIGHT downward.
    p.translate(floor.left() + 58, floor.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-60, -10, 120, 20), Qt::AlignCenter, tr("LEFT"));
    p.restore();
    p.save();
    p.translate(floor.right() - 58, floor.center().y());
    p.rotate(90);
    p.drawText(QRectF(-60, -10, 120, 20), Qt::AlignCenter, tr("RIGHT"));
    p.restore();
}

PartButton::PartButton(int index, QWidget* room) : QWidget(room), index(index) {
    setCursor(Qt::OpenHandCursor);
    // HEIGHT is the button's own constant here, not the room's. The width of 32 equals
    // SurroundModel::BUTTON_BASE_WIDTH, the width of a button without a label.
    resize(32, HEIGHT);
}

void PartButton::SetCaption(const QString& text) {
    // An unchanged caption costs no repaint, so this may be called freely with the current text;
    // SetBackground does the same for its colour.
    if (text == caption) return;
    caption = text;
    setToolTip(text);
    update();
}

void PartButton::SetBackground(const QColor& color) {
    if (color == background) return;
    background = color;
    update();
}

QPointF PartButton::InRoom(const QMouseEvent* event) const {
    // The button is a direct child of the room, so its position is in room coordinates; keeping
    // the pointer's fraction lets a fine pointer step move the margin by less than a unit.
    return event->position() + QPointF(pos());
}

void PartButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    setCursor(Qt::ClosedHandCursor);
    // Qt keeps sending the pointer to the pressed widget until release, so the moves of a drag
    // arrive here even when the pointer has left the button. If the button is moved meanwhile, its
    // position grows by what the local pointer position loses, and the sum from InRoom stays true.
    emit PointerPressed(InRoom(event));
}

void PartButton::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit PointerMoved(InRoom(event));
}

void PartButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    setCursor(Qt::OpenHandCursor);
    // Carries no position: the last PointerMoved, or the press if there was no move, is the last
    // place reported.
    emit PointerReleased();
}

void PartButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is centred on the rectangle's edge, so without this inset half its width would
    // fall outside the widget and be cut off.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    p.setBrush(background);
    p.drawRoundedRect(r, 7, 7);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(20, 20, 20));
    p.drawText(r, Qt::AlignCenter, caption);
}

}  // namespace velmora::surround
