#pragma once
// One part's place in the motional-surround room and the text forms that carry the 17 places
// between runs (the setting "PartsInSurround") and between machines (".mss" files). No Widgets here:
// the page applies these records to its controls.
#include <QString>
#include <QStringView>
#include <QVariant>

#include <vector>

namespace velmora::surround {

// Parts 1-16 have the indices 0-15; the external part is index 16.
inline constexpr int PART_COUNT = 17;
inline constexpr int EXTERNAL_PART = 16;

// The room picture's size, in layout units.
inline constexpr int ROOM_WIDTH = 702;
inline constexpr int ROOM_HEIGHT = 648;

// A button's margin inside the room picture, in layout units.
struct Thickness {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
    bool operator==(const Thickness&) const = default;
};

// A pointer position in the room picture's own coordinates, at single precision.
struct Point {
    float X = 0;
    float Y = 0;
    bool operator==(const Point&) const = default;
};

// The arrangement of one part: where its button sits, where the part was last placed, whether it is
// shown, whether it is being dragged, and its free label.
class PartInSurround {
public:
    static constexpr Thickness DEFAULT_MARGIN{335, 310, 335, 310};
    static constexpr Point DEFAULT_POSITION{351, 324};
    // Field separator of one record's text form.
    static constexpr QChar FIELD_SEPARATOR = u'|';
    static constexpr int FIELD_COUNT = 9;

    PartInSurround() = default;
    // Reads the nine-field text form. A text of another field count gives the default record; a
    // nine-field text whose placement does not read keeps its label and takes the default placement.
    // A margin reads only within one picture's width (height) beyond either edge: a drag moves a
    // margin by the pointer's steps inside the picture, so no margin the page wrote lies farther.
    explicit PartInSurround(QStringView text);

    // The nine fields joined by "|". Numbers are written in the C locale ("." as decimal mark) with
    // the fewest digits that read back to the same value, whatever the user's locale.
    QString ToString() const;

    // Whether the text constructor had to fall back to a default placement.
    bool ReadFellBack() const { return readFellBack; }

    Thickness Margin = DEFAULT_MARGIN;
    Point Position = DEFAULT_POSITION;
    bool Visible = true;
    bool IsSelected = false;
    QString Instrument;

    // The label's length as read from a text form. Kept for what it tells, but never applied to the
    // margins: applying it on reading without adding it back on writing made a labelled button creep
    // left on every read.
    double lengthCompensation = 0;

private:
    bool readFellBack = false;
};

// Record separator of the arrangement string (U+00A4).
inline constexpr QChar RECORD_SEPARATOR = u'\u00A4';

// The characters that a label must not hold: the two separators (they would split the arrangement
// apart), line breaks (a layout file is read by its first line only) and every other control
// character, NUL included (nothing a button can show).
bool IsForbiddenInLabel(QChar c);
QString WithoutForbiddenLabelCharacters(QString label);

// The text forms of the records joined by "¤", no separator after the last: the arrangement string.
QString MakeArrangementString(const std::vector<PartInSurround>& parts);

struct ArrangementRead {
    std::vector<PartInSurround> parts;  // always PART_COUNT records
    int fellBack = 0;                   // records, or the whole string, that did not read as written
};

// Reads an arrangement string into 17 records. Fewer than 17 pieces give 17 default records; of more
// than 17, the first 17 count, after the tail of a label that held a "¤" has been joined back to its
// record, so that such a label costs no other part its place.
ArrangementRead ReadArrangementString(QStringView text);

// The arrangement string as a stored setting value holds it. An INI file edited by hand turns an
// unquoted value with commas into a list, whose items are joined again; anything else is taken as
// its text.
QString ArrangementSettingText(const QVariant& value);

// Numbers of the text form. Reading takes "." or "," as decimal mark (strings written under a comma
// locale by earlier versions), blanks around the number, and refuses anything not finite.
QString FormatNumber(double value);
bool ParseNumber(QStringView text, double& value);
bool ParseBoolean(QStringView text, bool& value);

}  // namespace velmora::surround
