#pragma once
// The decisions of the motional-surround page, without any widget: which part is current, whether a
// drag is open, the bounds of the field, how a pointer step moves a part's margin, and which
// controller messages a position or a send level becomes. The page feeds it pointer positions in
// the room picture's own coordinates and applies what it returns to its controls and to the MIDI link.
#include "surround/part_in_surround.h"

#include <array>
#include <optional>
#include <vector>

namespace velmora::surround {

// One control change as the MIDI link takes it: channel 0-15, controller and value 0-127.
struct ControlChange {
    int channel = 0;
    int controller = 0;
    int value = 0;
    bool operator==(const ControlChange&) const = default;
};

// The controllers of one part: parts 1-16 on their own channel, the external part on channel 16.
struct PartControllers {
    int channel;
    int leftRight;
    int frontBack;
    int ambienceSend;
};
PartControllers ControllersOf(int index);

// Left-right and front-back values 0-127 of a position within the bounds. A span of zero (a picture
// exactly 100 wide or 20 high) counts the whole axis as its far edge, as a narrower picture does.
int AxisValue(int coordinate, int lowerBound, int upperBound);

class SurroundModel {
public:
    // Keeps the pointer this far inside the picture's edges.
    static constexpr int MARGIN_LR = 50;
    static constexpr int MARGIN_FB = 10;
    // A part button is this wide without a label and grows by this much per label character.
    static constexpr double BUTTON_BASE_WIDTH = 32;
    static constexpr double BUTTON_WIDTH_PER_CHARACTER = 6;

    // The two messages of one effective move, left-right first.
    struct PositionSend {
        ControlChange leftRight;
        ControlChange frontBack;
    };

    // Bounds from the picture's laid-out size (truncated to whole units). A picture without a size
    // yet leaves the bounds as they were, so that they are not taken as known while negative.
    void CalculatePaddingAndWindowSize(double pictureWidth, double pictureHeight);
    bool BoundsComputed() const { return boundsComputed; }

    // Replaces the records by those of an arrangement string; returns how many did not read.
    int ReadArrangement(QStringView text);
    bool HasRecords() const { return static_cast<int>(partsInSurround.size()) == PART_COUNT; }
    QString MakeSaveString() const { return MakeArrangementString(partsInSurround); }

    // A press on part `index` at `position`: it becomes current, is marked, and the drag opens.
    // Ignored (false) before the records exist or for an index out of range.
    bool SetCurrentControl(int index, Point position);
    // A release on any part button: the drag closes and every mark is cleared. False before the
    // records exist.
    bool ClearAllMovingExceptCurrent();

    // Whether a pointer move over part `index`'s button drags it.
    bool Follows(int index) const;
    // Moves part `index` by the step from the start point to `position` (clamped to the bounds),
    // updates its record and gives the two messages to send; nothing when the position is the start
    // point or the index has no record.
    std::optional<PositionSend> MoveCurrentButton(int index, Point position);
    // A tap on the picture moves the current part the same way; nothing while no part is current.
    std::optional<PositionSend> Tap(Point position);
    // The ambience send level of the current part; nothing while no part is current or for a value
    // outside 0-127 (a double is cut toward zero first).
    std::optional<ControlChange> SendLevel(double sliderValue) const;

    void LimitPosition(Point& position) const;
    PositionSend PositionMessages(int index, Point position) const;

    // Stores a label with the separators and line breaks taken out; returns the label as stored.
    QString SetLabel(int index, const QString& text);
    static QString Caption(int index, const QString& label);
    static double ButtonWidth(const QString& label);

    std::vector<PartInSurround> partsInSurround;
    Thickness thickness;
    Point startPoint;
    bool moving = false;
    int minPanLR = 0;
    int maxPanLR = 0;
    int minPanFB = 0;
    int maxPanFB = 0;
    int currentControl = -1;

private:
    bool ValidIndex(int index) const { return index >= 0 && index < PART_COUNT && HasRecords(); }
    bool boundsComputed = false;
};

}  // namespace velmora::surround
