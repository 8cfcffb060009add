/*
 * Turns pointer positions and slider values into control changes and keeps the part records in
 * step with them. ReadArrangement must fill the records before a press or move is accepted, and
 * CalculatePaddingAndWindowSize must set the bounds first, since bounds of zero pin each position
 * to the corner. A drag then runs from SetCurrentControl through MoveCurrentButton to
 * ClearAllMovingExceptCurrent, with startPoint carrying the last point from step to step. Tap and
 * SendLevel act on currentControl, which outlives the drag.
 */
#include "surround/surround_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmora::surround {
namespace {

constexpr int PART_LR_CONTROLLER = 12;
constexpr int PART_FB_CONTROLLER = 13;
constexpr int PART_SEND_CONTROLLER = 14;
constexpr int EXTERNAL_LR_CONTROLLER = 28;
constexpr int EXTERNAL_FB_CONTROLLER = 29;
constexpr int EXTERNAL_SEND_CONTROLLER = 30;
constexpr int EXTERNAL_CHANNEL = 15;
constexpr int MAX_VALUE = 127;
// An axis is cut into 128 equal steps, numbered 0 to MAX_VALUE.
constexpr int STEPS = 128;

// Cut toward zero into 32 bits, as the conversions of the position expect; values far outside the
// picture are pinned rather than overflowing.
int Truncate(double v) {
    // Only NaN differs from itself. It has no integer value, and converting it would be undefined.
    if (!(v == v)) return 0;
    // The clamp must come before the cast, because converting a double outside the range of int is
    // undefined. -3.7 becomes -3.
    return static_cast<int>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

}  // namespace

// The index is used as the channel unchecked; MoveCurrentButton and SendLevel test it first. Index
// 15 shares channel 15 with the external part, and only the controller numbers, 12 to 14 against
// 28 to 30, keep the two apart.
PartControllers ControllersOf(int index) {
    if (index == EXTERNAL_PART)
        return {EXTERNAL_CHANNEL, EXTERNAL_LR_CONTROLLER, EXTERNAL_FB_CONTROLLER, EXTERNAL_SEND_CONTROLLER};
    return {index, PART_LR_CONTROLLER, PART_FB_CONTROLLER, PART_SEND_CONTROLLER};
}

int AxisValue(int coordinate, int lowerBound, int upperBound) {
    const std::int64_t span = std::int64_t{upperBound} - lowerBound;
    if (span == 0) return MAX_VALUE;
    // Multiplying before dividing keeps the fraction, and 64 bits keep the product from
    // overflowing. With bounds 50 and 550, coordinate 300 gives 250 * 128 / 500 = 64, and 550
    // gives 128, which the clamp below brings to 127.
    const std::int64_t v = (std::int64_t{coordinate} - lowerBound) * STEPS / span;
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, MAX_VALUE));
}

void SurroundModel::CalculatePaddingAndWindowSize(double pictureWidth, double pictureHeight) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // sizes.
    if (!(pictureWidth > 0) || !(pictureHeight > 0)) return;
    minPanLR = MARGIN_LR;
    // A width of 600.9 is cut to 600 and gives an upper bound of 550.
    maxPanLR = Truncate(pictureWidth) - MARGIN_LR;
    minPanFB = MARGIN_FB;
    maxPanFB = Truncate(pictureHeight) - MARGIN_FB;
    boundsComputed = true;
}

int SurroundModel::ReadArrangement(QStringView text) {
    ArrangementRead read = ReadArrangementString(text);
    // Only the records are replaced; currentControl, startPoint and moving keep their values.
    partsInSurround = std::move(read.parts);
    return read.fellBack;
}

bool SurroundModel::SetCurrentControl(int index, Point position) {
    if (!ValidIndex(index)) return false;
    // The first move is measured from here. The press itself shifts nothing and sends nothing.
    startPoint = position;
    currentControl = index;
    moving = true;
    partsInSurround[static_cast<std::size_t>(index)].IsSelected = true;
    return true;
}

bool SurroundModel::ClearAllMovingExceptCurrent() {
    if (!HasRecords()) return false;
    // The current part loses its mark too, but currentControl stays, so a tap or the send slider
    // still reaches that part after the release.
    for (auto& part : partsInSurround) part.IsSelected = false;
    moving = false;
    return true;
}

bool SurroundModel::Follows(int index) const {
    // ValidIndex must come first, as it guards the access to the record.
    return ValidIndex(index) && moving && partsInSurround[static_cast<std::size_t>(index)].IsSelected;
}

void SurroundModel::LimitPosition(Point& position) const {
    // The lower bound is tested first, so that a picture too small for its margins ends on the
    // upper bound.
    if (static_cast<double>(minPanLR) > position.X) position.X = static_cast<float>(minPanLR);
    // With a picture 80 wide the bounds are 50 and 30: an x of 10 is raised to 50 above and then
    // lowered to 30 here.
    if (position.X > static_cast<double>(maxPanLR)) position.X = static_cast<float>(maxPanLR);
    if (static_cast<double>(minPanFB) > position.Y) position.Y = static_cast<float>(minPanFB);
    if (position.Y > static_cast<double>(maxPanFB)) position.Y = static_cast<float>(maxPanFB);
}

SurroundModel::PositionSend SurroundModel::PositionMessages(int index, Point position) const {
    const PartControllers c = ControllersOf(index);
    const int lr = AxisValue(Truncate(position.X), minPanLR, maxPanLR);
    // The top of the picture is the front of the room: the module counts front-back from the rear.
    const int fb = MAX_VALUE - AxisValue(Truncate(position.Y), minPanFB, maxPanFB);
    return {{c.channel, c.leftRight, lr}, {c.channel, c.frontBack, fb}};
}

std::optional<SurroundModel::PositionSend> SurroundModel::MoveCurrentButton(int index, Point position) {
    if (!ValidIndex(index)) return std::nullopt;
    // Compares the position as it came, before it is limited, with the last press or the last
    // limited position.
    if (position.X == startPoint.X && position.Y == startPoint.Y) return std::nullopt;
    LimitPosition(position);
    PartInSurround& part = partsInSurround[static_cast<std::size_t>(index)];
    thickness = part.Margin;
    const double dx = static_cast<double>(position.X) - static_cast<double>(startPoint.X);
    const double dy = static_cast<double>(position.Y) - static_cast<double>(startPoint.Y);
    // What one side gains the opposite side loses, so the part shifts without changing size. A
    // step of 12 to the right and 5 up makes Left +12, Right -12, Top -5 and Bottom +5.
    thickness.Left += dx;
    thickness.Top += dy;
    thickness.Right -= dx;
    thickness.Bottom -= dy;
    part.Margin = thickness;
    // The next step counts from the limited point; without this, each move would add the whole
    // distance since the press again. With a bound of 550, a pointer that went to 700 and returns
    // to 540 moves the part by -10, not -160.
    startPoint = position;
    // The record holds whole units, while the margin and startPoint keep the fraction, so small
    // steps are not lost.
    part.Position = Point{static_cast<float>(Truncate(position.X)), static_cast<float>(Truncate(position.Y))};
    return PositionMessages(index, position);
}

std::optional<SurroundModel::PositionSend> SurroundModel::Tap(Point position) {
    if (currentControl < 0) return std::nullopt;
    // No open drag is needed. The step runs from the last press or move to the tap: from x = 100
    // to a tap at 250, Left grows by 150.
    return MoveCurrentButton(currentControl, position);
}

std::optional<ControlChange> SurroundModel::SendLevel(double sliderValue) const {
    if (currentControl < 0 || currentControl >= PART_COUNT) return std::nullopt;
    // Anything between -1 and 128, both excluded, cuts to 0 to 127: -0.5 gives 0 and 127.9 gives
    // 127. The negated form also rejects NaN.
    if (!(sliderValue > -1.0) || !(sliderValue < 128.0)) return std::nullopt;
    const int v = Truncate(sliderValue);
    if (v < 0 || v > MAX_VALUE) return std::nullopt;
    const PartControllers c = ControllersOf(currentControl);
    return ControlChange{c.channel, c.ambienceSend, v};
}

QString SurroundModel::SetLabel(int index, const QString& text) {
    // Without a record nothing is stored, and the text goes back as it came, forbidden characters
    // included.
    if (!ValidIndex(index)) return text;
    QString label = WithoutForbiddenLabelCharacters(text);
    partsInSurround[static_cast<std::size_t>(index)].Instrument = label;
    return label;
}

QString SurroundModel::Caption(int index, const QString& label) {
    return label.isEmpty() ? QString::number(index + 1) : label;
}

double SurroundModel::ButtonWidth(const QString& label) {
    // An empty label gives 32, and one of five characters gives 5 * 6 + 32 = 62.
    return BUTTON_WIDTH_PER_CHARACTER * static_cast<double>(label.size()) + BUTTON_BASE_WIDTH;
}

}  // namespace velmora::surround
