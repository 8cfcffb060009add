#pragma once
// Reading the settings file's INI form from bytes in memory, so that reading the settings writes
// nothing and needs no free space anywhere.
#include <QByteArrayView>
#include <QString>
#include <QVariantMap>

#include <vector>

namespace velmora::platform {

// The values a settings file of these bytes holds, exactly as Qt's settings reader gives them back
// key by key (every key of allKeys(), as the file spells it, with its value()): sections, escaped
// keys, quoted and escaped values, comma lists as lists of texts, and the @ByteArray, @String,
// @Variant, @DateTime, @Rect, @Size, @Point and @Invalid forms. Nothing is refused: what Qt's reader
// passes over as malformed is passed over here the same way.
QVariantMap ReadSettingsIni(QByteArrayView bytes);

// A line of a settings file that sets a key: where it is in the bytes (`size` bytes from `start`,
// without its line break), the name of its section as a prefix of keys ("Surround/" for
// [Surround], empty for [General]), and the key as the file spells it, that prefix first.
struct SettingsIniLine {
    qsizetype start = 0;
    qsizetype size = 0;
    QString section;
    QString key;
};

// Every line of the bytes that sets a key, in the order Qt's reader takes them: the sections in the
// order of their names, the lines of each in the order of the file; of two lines of one key, the
// later wins.
std::vector<SettingsIniLine> SettingsIniLines(QByteArrayView bytes);

// Whether two values read from a settings file are the same: of one type, and equal or of the same
// data stream (a number that is not a number, alone or in a list, is equal to nothing, itself
// included).
bool SameSettingsValue(const QVariant& a, const QVariant& b);

// The key Qt looks up when it is asked for `key`: with no '/' at its ends and none doubled.
QString SettingsKeyLookedUp(const QString& key);

}  // namespace velmora::platform
