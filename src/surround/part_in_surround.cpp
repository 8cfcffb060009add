#include "surround/part_in_surround.h"

#include <QList>
#include <QLocale>
#include <QStringList>

#include <cmath>
#include <limits>

namespace velmora::surround {
namespace {

constexpr QStringView TRUE_TEXT = u"True";
constexpr QStringView FALSE_TEXT = u"False";

qsizetype FieldCount(QStringView piece) { return piece.count(PartInSurround::FIELD_SEPARATOR) + 1; }

}  // namespace

QString FormatNumber(double value) {
    // QString::number ignores the user's locale; shortest round-trip keeps 335 as "335".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

bool ParseNumber(QStringView text, double& value) {
    QString s = text.trimmed().toString();
    if (s.isEmpty()) return false;
    // Written by a comma locale: "335,5". With a "." present as well the comma can only be a group
    // separator, which no writer of this text form produces; refuse rather than guess.
    if (s.contains(u',')) {
        if (s.contains(u'.') || s.count(u',') != 1) return false;
        s.replace(u',', u'.');
    }
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool ParseBoolean(QStringView text, bool& value) {
    const QStringView word = text.trimmed();
    if (word.compare(TRUE_TEXT, Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (word.compare(FALSE_TEXT, Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    return false;
}

bool IsForbiddenInLabel(QChar c) {
    return c == PartInSurround::FIELD_SEPARATOR || c == RECORD_SEPARATOR || c.category() == QChar::Other_Control;
}

QString WithoutForbiddenLabelCharacters(QString label) {
    label.removeIf(IsForbiddenInLabel);
    return label;
}

PartInSurround::PartInSurround(QStringView text) {
    const QList<QStringView> fields = text.split(FIELD_SEPARATOR);
    if (fields.size() != FIELD_COUNT) {
        readFellBack = true;
        return;
    }
    Instrument = WithoutForbiddenLabelCharacters(fields[8].toString());
    lengthCompensation = static_cast<double>(fields[8].size());

    Thickness margin;
    double x = 0;
    double y = 0;
    bool visible = true;
    bool selected = false;
    // The position is kept at single precision: a number beyond its range has no float to become
    // (and would be written back as "inf", which reads as nothing).
    const auto fitsFloat = [](double v) { return std::abs(v) <= static_cast<double>(std::numeric_limits<float>::max()); };
    const auto within = [](double v, int size) { return v >= -size && v <= 2.0 * size; };
    const bool read = ParseNumber(fields[0], margin.Left) && ParseNumber(fields[1], margin.Top) &&
                      ParseNumber(fields[2], margin.Right) && ParseNumber(fields[3], margin.Bottom) &&
                      within(margin.Left, ROOM_WIDTH) && within(margin.Right, ROOM_WIDTH) &&
                      within(margin.Top, ROOM_HEIGHT) && within(margin.Bottom, ROOM_HEIGHT) &&
                      ParseNumber(fields[4], x) && ParseNumber(fields[5], y) && fitsFloat(x) && fitsFloat(y) &&
                      ParseBoolean(fields[6], visible) && ParseBoolean(fields[7], selected);
    if (!read) {
        readFellBack = true;
        return;
    }
    Margin = margin;
    Position = Point{static_cast<float>(x), static_cast<float>(y)};
    Visible = visible;
    IsSelected = selected;
}

QString PartInSurround::ToString() const {
    QString s;
    s.reserve(40 + Instrument.size());
    const QChar sep = FIELD_SEPARATOR;
    s += FormatNumber(Margin.Left) + sep + FormatNumber(Margin.Top) + sep + FormatNumber(Margin.Right) + sep +
         FormatNumber(Margin.Bottom) + sep + FormatNumber(static_cast<double>(Position.X)) + sep +
         FormatNumber(static_cast<double>(Position.Y)) + sep;
    s += (Visible ? TRUE_TEXT : FALSE_TEXT);
    s += sep;
    s += (IsSelected ? TRUE_TEXT : FALSE_TEXT);
    s += sep;
    s += Instrument;
    return s;
}

QString MakeArrangementString(const std::vector<PartInSurround>& parts) {
    QString s;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i != 0) s += RECORD_SEPARATOR;
        s += parts[i].ToString();
    }
    return s;
}

QString ArrangementSettingText(const QVariant& value) {
    return value.userType() == QMetaType::QStringList ? value.toStringList().join(u',') : value.toString();
}

ArrangementRead ReadArrangementString(QStringView text) {
    ArrangementRead result;
    QList<QStringView> pieces = text.split(RECORD_SEPARATOR);
    if (pieces.size() < PART_COUNT) {
        result.parts.assign(PART_COUNT, PartInSurround());
        if (!text.isEmpty()) result.fellBack = PART_COUNT;
        return result;
    }
    // A "¤" inside a label (written before labels were kept free of it) split that record in two:
    // its head still has nine fields, the tail has fewer. Glue such tails back to their records, so
    // that every later part keeps its own record instead of moving up one index. Only done while
    // there are too many pieces: a string of exactly 17 is read as it stands.
    std::vector<QString> joined;
    joined.reserve(static_cast<std::size_t>(pieces.size()));
    qsizetype surplus = pieces.size() - PART_COUNT;
    for (const QStringView piece : pieces) {
        if (surplus > 0 && !joined.empty() && FieldCount(piece) < PartInSurround::FIELD_COUNT &&
            FieldCount(joined.back()) >= PartInSurround::FIELD_COUNT) {
            joined.back() += piece;
            --surplus;
            continue;
        }
        joined.emplace_back(piece.toString());
    }
    result.parts.reserve(PART_COUNT);
    for (int i = 0; i < PART_COUNT; ++i) {
        result.parts.emplace_back(QStringView(joined[static_cast<std::size_t>(i)]));
        if (result.parts.back().ReadFellBack()) ++result.fellBack;
    }
    return result;
}

}  // namespace velmora::surround
