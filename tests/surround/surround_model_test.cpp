// The arrangement string, the bounds and the drag decisions, without any widget.
#include "surround/part_in_surround.h"
#include "surround/surround_model.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

namespace velmora::surround {
namespace {

// Checks two things: how a part's placement, flags and label turn into text and back, and what a
// press, move, tap or release does to the model. The record checks pass text through
// PartInSurround or ReadArrangementString and compare the resulting fields, often after writing
// them out again. The bounds and drag checks drive a SurroundModel in the order it needs: records
// first, then the picture's size, then a press, then moves or taps. What a drag would send is
// compared as ControlChange values holding channel, controller and value, so no MIDI port is
// involved.
const QString DEFAULT_RECORD = QStringLiteral("335|310|335|310|351|324|True|False|");

QString Join(const QStringList& records) { return records.join(RECORD_SEPARATOR); }

QStringList DefaultRecords() {
    QStringList records;
    for (int i = 0; i < PART_COUNT; ++i) records << DEFAULT_RECORD;
    return records;
}

// Leaves Instrument out on purpose: a record that falls back to the default placement may still
// keep its label, so callers check the label themselves.
void ExpectDefaultPlacement(const PartInSurround& part) {
    EXPECT_EQ(part.Margin, PartInSurround::DEFAULT_MARGIN);
    EXPECT_EQ(part.Position, PartInSurround::DEFAULT_POSITION);
    EXPECT_TRUE(part.Visible);
    EXPECT_FALSE(part.IsSelected);
}

TEST(ArrangementString, DefaultsWriteAsTheKnownText) {
    EXPECT_EQ(PartInSurround().ToString(), DEFAULT_RECORD);
    EXPECT_EQ(DEFAULT_RECORD.size(), 35);
    const ArrangementRead read = ReadArrangementString(u"");
    ASSERT_EQ(read.parts.size(), 17u);
    EXPECT_EQ(read.fellBack, 0);
    const QString all = MakeArrangementString(read.parts);
    // Seventeen records of 35 characters make 595, and the 16 separators between them bring it to
    // 611. There is no separator after the last record.
    EXPECT_EQ(all.size(), 611);
    EXPECT_EQ(all.count(RECORD_SEPARATOR), 16);
    EXPECT_EQ(all, Join(DefaultRecords()));
}

TEST(ArrangementString, LabelledAndMovedRecordsComeBackUnchangedEveryTime) {
    PartInSurround part;
    part.Instrument = QStringLiteral("abc");
    EXPECT_EQ(part.ToString(), QStringLiteral("335|310|335|310|351|324|True|False|abc"));
    PartInSurround read(part.ToString());
    EXPECT_EQ(read.Instrument, QStringLiteral("abc"));
    // The compensation equals the label's length, three for "abc", while the margins in the text
    // stay at 335 and 310. The loop below would show a drift if that length were ever added to a
    // margin on reading or writing.
    EXPECT_EQ(read.lengthCompensation, 3);
    // The label's length never creeps into the margins, however often the record is read and written.
    QString text = part.ToString();
    for (int i = 0; i < 10; ++i) text = PartInSurround(text).ToString();
    EXPECT_EQ(text, part.ToString());

    PartInSurround moved;
    // Fractions and a negative top are used because a drag produces both. Left plus right is still
    // 670 and top plus bottom still 620, as in the default margin.
    moved.Margin = {12.75, -3.5, 657.25, 623.5};
    moved.Position = {61, 14};
    moved.Visible = false;
    moved.IsSelected = true;
    // The blanks at both ends and the comma must survive: label text is not trimmed, unlike the
    // boolean fields, and a comma is a decimal mark only in the number fields.
    moved.Instrument = QStringLiteral("  Strings, Violas ");
    const PartInSurround back(moved.ToString());
    EXPECT_FALSE(back.ReadFellBack());
    EXPECT_EQ(back.Margin, moved.Margin);
    EXPECT_EQ(back.Position, moved.Position);
    EXPECT_FALSE(back.Visible);
    EXPECT_TRUE(back.IsSelected);
    EXPECT_EQ(back.Instrument, moved.Instrument);
}

// Writes under a German default locale and reads under an American one, so a dependence on the
// default in either direction would show. The default locale is shared by the whole process, so it
// is put back before the first expectation.
TEST(ArrangementString, NumbersAreWrittenWithAPointUnderAnyLocaleAndReadWithEitherMark) {
    const QLocale saved;
    PartInSurround part;
    part.Margin = {335.25, 310, 334.75, 310};
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString written = part.ToString();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const PartInSurround read(written);
    QLocale::setDefault(saved);
    EXPECT_EQ(written, QStringLiteral("335.25|310|334.75|310|351|324|True|False|"));
    EXPECT_EQ(read.Margin, part.Margin);

    // What a comma locale wrote before numbers were fixed to the C locale.
    const PartInSurround comma(u"335,25|310|334,75|310|351|324|True|False|x");
    // With nine fields, "335,25" reads as 335.25. A comma is accepted only as the decimal mark:
    // "1,000.5", which has both marks, is refused in the malformed cases below.
    EXPECT_FALSE(comma.ReadFellBack());
    EXPECT_EQ(comma.Margin, part.Margin);
}

TEST(ArrangementString, MalformedRecordsFallBackAndKeepWhatTheyCan) {
    struct Case {
        const char16_t* text;
        bool keepsLabel;
    };
    // The label survives only when the record splits into exactly nine fields, because otherwise
    // it is unclear which piece is the label. One bad field resets the whole placement, not just
    // that field. The margin limits are one picture size beyond each edge: with a 702 by 648
    // picture, left and right run from -702 to 1404, top and bottom from -648 to 1296, so 1405 and
    // -649 are each one step too far.
    const Case cases[] = {
        {u"335|310|335|310|351|324|True|False", false},          // eight fields
        {u"335|310|335|310|351|324|True|False|a|b", false},      // ten fields
        {u"x|310|335|310|351|324|True|False|lbl", true},         // not a number
        {u"|310|335|310|351|324|True|False|lbl", true},          // empty number
        {u"nan|310|335|310|351|324|True|False|lbl", true},       // not finite
        {u"inf|310|335|310|351|324|True|False|lbl", true},       // not finite
        {u"335|310|335|310|3E51|324|True|False|lbl", true},      // a position beyond single precision
        {u"335|310|335|310|351|-1e39|True|False|lbl", true},     // likewise
        {u"1,000.5|310|335|310|351|324|True|False|lbl", true},   // group separator
        {u"1e300|310|335|310|351|324|True|False|lbl", true},     // a margin no drag makes: off the screen
        {u"335|-1e300|335|310|351|324|True|False|lbl", true},    // likewise
        {u"335|310|1405|310|351|324|True|False|lbl", true},      // more than a picture's width past its edge
        {u"335|310|335|-649|351|324|True|False|lbl", true},      // more than a picture's height past its edge
        {u"335|310|335|310|351|324|yes|False|lbl", true},        // not a boolean
        {u"335|310|335|310|351|324|True|1|lbl", true},           // not a boolean
    };
    for (const Case& c : cases) {
        // Puts the record's text into any failure message, since every case goes through the same
        // expectations.
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        const PartInSurround part{QStringView(c.text)};
        EXPECT_TRUE(part.ReadFellBack());
        ExpectDefaultPlacement(part);
        EXPECT_EQ(part.Instrument, c.keepsLabel ? QStringLiteral("lbl") : QString());
    }
    // Booleans in another case or with blanks around them read as booleans.
    const PartInSurround words(u"1|2|3|4|5|6| false |TRUE|");
    EXPECT_FALSE(words.ReadFellBack());
    EXPECT_FALSE(words.Visible);
    EXPECT_TRUE(words.IsSelected);
    EXPECT_EQ(words.Margin, (Thickness{1, 2, 3, 4}));
}

TEST(ArrangementString, PieceCountsAndBrokenLabelsLoseNoOtherPart) {
    QStringList records = DefaultRecords();
    // Gives each record its own index as left margin and as label, so a part that lands in the
    // wrong slot is noticed by either one.
    for (int i = 0; i < PART_COUNT; ++i) records[i] = QStringLiteral("%1|310|335|310|351|324|True|False|p%2").arg(i).arg(i);

    // Sixteen pieces: all default.
    QStringList sixteen = records.mid(0, 16);
    ArrangementRead read = ReadArrangementString(Join(sixteen));
    // The count covers all seventeen parts, not just the absent one. With a piece missing, nothing
    // tells which part each remaining piece belongs to, so none of them is used.
    EXPECT_EQ(read.fellBack, 17);
    for (const auto& p : read.parts) EXPECT_TRUE(p.Instrument.isEmpty());

    // Eighteen whole records: the first seventeen.
    QStringList eighteen = records;
    eighteen << QStringLiteral("1|2|3|4|5|6|True|False|extra");
    read = ReadArrangementString(Join(eighteen));
    ASSERT_EQ(read.parts.size(), 17u);
    EXPECT_EQ(read.fellBack, 0);
    EXPECT_EQ(read.parts[16].Instrument, QStringLiteral("p16"));

    // A "|" in one label costs that record its placement and nothing else.
    QStringList bar = records;
    // The extra bar makes ten fields, so record 4 falls back. The records are split at their own
    // separator first, which is why its neighbours are untouched.
    bar[4] = QStringLiteral("4|310|335|310|351|324|True|False|Bass|Low");
    read = ReadArrangementString(Join(bar));
    EXPECT_EQ(read.fellBack, 1);
    ExpectDefaultPlacement(read.parts[4]);
    EXPECT_EQ(read.parts[5].Instrument, QStringLiteral("p5"));
    EXPECT_EQ(read.parts[16].Instrument, QStringLiteral("p16"));

    // A "¤" inside a label (as older versions stored it) no longer shifts the later parts.
    QStringList currency = records;
    // This also splits into eighteen pieces, but "r" is not a whole record, so it is joined to the
    // label before it and the separator is lost: "Gt" and "r" become "Gtr". Taken as a record of
    // its own, it would push p3 into slot 4.
    currency[2] = QStringLiteral("2|310|335|310|351|324|True|False|Gt") + RECORD_SEPARATOR + QStringLiteral("r");
    read = ReadArrangementString(Join(currency));
    EXPECT_EQ(read.fellBack, 0);
    EXPECT_EQ(read.parts[2].Instrument, QStringLiteral("Gtr"));
    EXPECT_EQ(read.parts[3].Instrument, QStringLiteral("p3"));
    EXPECT_EQ(read.parts[16].Instrument, QStringLiteral("p16"));
    EXPECT_EQ(read.parts[16].Margin.Left, 16);
}

TEST(Labels, ControlCharactersAndNulAreDroppedFromARecordsLabel) {
    // The NUL is added as a QChar and the text is passed as a view that carries its length, so the
    // characters after the NUL still reach the parser. The tab, DEL and 0x85 show that control
    // characters beyond the usual low ones are dropped too.
    const QString text = QStringLiteral("335|310|335|310|351|324|True|False|") + QChar(0) + QStringLiteral("Bass") +
                         QChar(0x07) + QChar(0x1B) + QStringLiteral("\tLow") + QChar(0x7F) + QChar(0x85);
    const PartInSurround part{QStringView(text)};
    EXPECT_FALSE(part.ReadFellBack());
    EXPECT_EQ(part.Instrument, QStringLiteral("BassLow"));
    // The edge of what a drag can make still reads.
    const PartInSurround edge(u"-702|1296|1404|-648|351|324|True|False|");
    EXPECT_FALSE(edge.ReadFellBack());
    EXPECT_EQ(edge.Margin, (Thickness{-702, 1296, 1404, -648}));
}

TEST(Labels, SeparatorsAndLineBreaksAreKeptOut) {
    EXPECT_EQ(WithoutForbiddenLabelCharacters(QStringLiteral("a|b") + RECORD_SEPARATOR + QStringLiteral("c\r\nd")),
              QStringLiteral("abcd"));
    SurroundModel model;
    model.ReadArrangement(u"");
    EXPECT_EQ(model.SetLabel(3, QStringLiteral("Piano|Left")), QStringLiteral("PianoLeft"));
    // Reads the label back out of the saved text: a bar left in it would have given ten fields and
    // cost part 3 its label.
    EXPECT_EQ(ReadArrangementString(model.MakeSaveString()).parts[3].Instrument, QStringLiteral("PianoLeft"));
    EXPECT_EQ(SurroundModel::Caption(6, QString()), QStringLiteral("7"));
    EXPECT_EQ(SurroundModel::Caption(16, QString()), QStringLiteral("17"));
    // A label of blanks counts as a label; only an empty one is replaced by the part's number,
    // which is its index plus one.
    EXPECT_EQ(SurroundModel::Caption(0, QStringLiteral("   ")), QStringLiteral("   "));
    EXPECT_EQ(SurroundModel::ButtonWidth(QString()), 32);
    EXPECT_EQ(SurroundModel::ButtonWidth(QStringLiteral("  ")), 44);
    // The width grows by 6 for each character from a base of 32: two blanks give 32 + 12 = 44,
    // forty letters give 32 + 240 = 272.
    EXPECT_EQ(SurroundModel::ButtonWidth(QString(40, u'x')), 272);
}

TEST(Bounds, FollowThePictureAndWaitForItsSize) {
    SurroundModel model;
    model.CalculatePaddingAndWindowSize(0, 0);
    EXPECT_FALSE(model.BoundsComputed());
    EXPECT_EQ(model.maxPanLR, 0);
    EXPECT_EQ(model.maxPanFB, 0);
    model.CalculatePaddingAndWindowSize(702, 648);
    EXPECT_TRUE(model.BoundsComputed());
    // The margins are 50 at the sides and 10 at front and back, taken off both ends: 702 - 50 =
    // 652 and 648 - 10 = 638.
    EXPECT_EQ(model.minPanLR, 50);
    EXPECT_EQ(model.maxPanLR, 652);
    EXPECT_EQ(model.minPanFB, 10);
    EXPECT_EQ(model.maxPanFB, 638);
    model.CalculatePaddingAndWindowSize(640.7, 648);
    // 640.7 - 50 is 590.7, and the fraction is dropped.
    EXPECT_EQ(model.maxPanLR, 590);
    // A picture losing its size keeps the bounds it had.
    model.CalculatePaddingAndWindowSize(0, 0);
    EXPECT_EQ(model.maxPanLR, 590);
}

TEST(Bounds, ZeroOrNegativeSpansSendTheFarEdge) {
    SurroundModel model;
    model.ReadArrangement(u"");
    // The side range is 50 to 100 - 50 and the front-back range 10 to 20 - 10, so scaling a
    // position by the span would divide by zero. The fixed answers are 127 for left-right and 0
    // for front-back, whose scale runs the other way.
    model.CalculatePaddingAndWindowSize(100, 20);  // both spans zero
    ASSERT_TRUE(model.SetCurrentControl(0, {60, 10}));
    auto sent = model.MoveCurrentButton(0, {70, 15});
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->leftRight, (ControlChange{0, 12, 127}));
    EXPECT_EQ(sent->frontBack, (ControlChange{0, 13, 0}));
    model.CalculatePaddingAndWindowSize(80, 16);  // narrower than the margins
    sent = model.MoveCurrentButton(0, {10, 2});
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->leftRight.value, 127);
    EXPECT_EQ(sent->frontBack.value, 0);
}

class DragModel : public ::testing::Test {
protected:
    // Both calls are needed before a drag: presses are refused without records, and moves are
    // clamped to bounds that exist only once the picture has a size. At 702 by 648 a default
    // part's position, (351, 324), is the exact centre.
    void SetUp() override {
        model.ReadArrangement(u"");
        model.CalculatePaddingAndWindowSize(702, 648);
    }
    SurroundModel model;
};

TEST_F(DragModel, PressAndReleaseNeedTheRecordsAndMarkTheDrag) {
    SurroundModel empty;
    EXPECT_FALSE(empty.SetCurrentControl(0, {1, 1}));
    EXPECT_FALSE(empty.ClearAllMovingExceptCurrent());
    EXPECT_EQ(empty.currentControl, -1);
    EXPECT_FALSE(empty.moving);

    EXPECT_FALSE(model.SetCurrentControl(17, {1, 1}));
    ASSERT_TRUE(model.SetCurrentControl(4, {340, 320}));
    // The earlier part keeps its selection, so both follow the pointer until a release clears
    // every one. The release leaves currentControl alone, which lets later taps and levels reach
    // the last pressed part.
    ASSERT_TRUE(model.SetCurrentControl(16, {345, 320}));  // a second press without release
    EXPECT_EQ(model.currentControl, 16);
    EXPECT_TRUE(model.Follows(4));
    EXPECT_TRUE(model.Follows(16));
    EXPECT_FALSE(model.Follows(3));
    // Visible and IsSelected are neighbours in a record, so "True|True|" can be found only while a
    // visible part is selected. The selection is part of the saved text.
    EXPECT_TRUE(model.MakeSaveString().contains(QStringLiteral("True|True|")));
    ASSERT_TRUE(model.ClearAllMovingExceptCurrent());
    EXPECT_FALSE(model.Follows(4));
    EXPECT_FALSE(model.Follows(16));
    EXPECT_EQ(model.currentControl, 16);
    EXPECT_FALSE(model.MakeSaveString().contains(QStringLiteral("True|True|")));
}

TEST_F(DragModel, AMoveShiftsTheMarginByTheClampedStep) {
    ASSERT_TRUE(model.SetCurrentControl(2, {351, 324}));
    EXPECT_FALSE(model.MoveCurrentButton(2, {351, 324}));  // no step, nothing sent
    auto sent = model.MoveCurrentButton(2, {361.9f, 300.5f});
    ASSERT_TRUE(sent);
    const PartInSurround& part = model.partsInSurround[2];
    // The step is the new point minus the last one: 361.9 - 351 = 10.9 and 300.5 - 324 = -23.5.
    // The tolerance allows for single-precision points, while the sums checked below must hold
    // because what one side gains the opposite side loses.
    EXPECT_NEAR(part.Margin.Left, 335 + 10.9, 1e-4);
    EXPECT_NEAR(part.Margin.Right, 335 - 10.9, 1e-4);
    EXPECT_NEAR(part.Margin.Top, 310 - 23.5, 1e-4);
    EXPECT_DOUBLE_EQ(part.Margin.Left + part.Margin.Right, 670);
    EXPECT_DOUBLE_EQ(part.Margin.Top + part.Margin.Bottom, 620);
    EXPECT_EQ(part.Position, (Point{361, 300}));
    // Far beyond the left and top edges the part stops at the edge and sends the edge values.
    sent = model.MoveCurrentButton(2, {-500, -500});
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->leftRight, (ControlChange{2, 12, 0}));
    EXPECT_EQ(sent->frontBack, (ControlChange{2, 13, 127}));
    EXPECT_EQ(model.startPoint, (Point{50, 10}));
    // The pointer is clamped to x = 50, so over both moves the part has shifted by 50 - 351 = -301
    // from its starting margin of 335.
    EXPECT_NEAR(model.partsInSurround[2].Margin.Left, 335 - 301, 1e-4);
}

TEST_F(DragModel, TapsAndSendLevelsActOnlyOnACurrentPart) {
    EXPECT_FALSE(model.Tap({100, 100}));
    EXPECT_FALSE(model.SendLevel(64));  // no part yet: no channel to send on
    ASSERT_TRUE(model.SetCurrentControl(15, {351, 324}));
    ASSERT_TRUE(model.ClearAllMovingExceptCurrent());
    const auto tapped = model.Tap({200, 500});
    ASSERT_TRUE(tapped);
    // Left-right is (200 - 50) / 602 * 127 = 31.6, cut to 31. Front-back is counted from the far
    // edge: (500 - 10) / 628 * 127 = 99.1, cut to 99, and 127 - 99 = 28.
    EXPECT_EQ(tapped->leftRight, (ControlChange{15, 12, 31}));
    EXPECT_EQ(tapped->frontBack, (ControlChange{15, 13, 28}));

    const struct {
        double value;
        std::optional<int> sent;
    } levels[] = {{0, 0}, {63.9, 63}, {127, 127}, {127.5, 127}, {128, std::nullopt}, {-1, std::nullopt}};
    for (const auto& level : levels) {
        SCOPED_TRACE(level.value);
        const auto message = model.SendLevel(level.value);
        ASSERT_EQ(message.has_value(), level.sent.has_value());
        if (message) {
            EXPECT_EQ(*message, (ControlChange{15, 14, *level.sent}));
        }
    }
    ASSERT_TRUE(model.SetCurrentControl(16, {351, 324}));
    // Index 16 has no channel of its own, as MIDI channels end at 15. It shares channel 15 with
    // the part before it and is told apart by controller 30 in place of 14.
    EXPECT_EQ(model.SendLevel(5), (ControlChange{15, 30, 5}));
}

}  // namespace
}  // namespace velmora::surround
