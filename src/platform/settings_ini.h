#pragma once
// Reading the settings file's INI form from bytes in memory, so that reading the settings writes
// nothing and needs no free space anywhere.
#include <QByteArrayView>
#include <QVariantMap>

namespace velmora::platform {

// The values a settings file of these bytes holds, exactly as Qt's settings reader gives them back
// key by key (every key of allKeys(), as the file spells it, with its value()): sections, escaped
// keys, quoted and escaped values, comma lists as lists of texts, and the @ByteArray, @String,
// @Variant, @DateTime, @Rect, @Size, @Point and @Invalid forms. Nothing is refused: what Qt's reader
// passes over as malformed is passed over here the same way.
QVariantMap ReadSettingsIni(QByteArrayView bytes);

}  // namespace velmora::platform
