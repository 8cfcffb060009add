#pragma once
// Qt's own settings reader, the reference the program's reader of the settings file is held to:
// what it gives for a file of some bytes, and a comparison of what two readers gave.
#include "platform/settings_ini.h"

#include <QByteArray>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QIODevice>
#include <QSettings>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <optional>

namespace velmora::test {

// Every key of allKeys() with its value(), as Qt's settings reader gives them for a file of `bytes`
// written into `folder`; nothing when the file could not be written. Each call writes a file of a
// new name, since Qt keeps what it parsed of a path for the whole process.
inline std::optional<QVariantMap> QtReadsSettings(const QString& folder, const QByteArray& bytes) {
    static std::atomic<unsigned> made = 0;
    const QString path = folder + QStringLiteral("/settings-%1.ini").arg(made++);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) return std::nullopt;
    }
    QVariantMap values;
    {
        const QSettings file(path, QSettings::IniFormat);
        for (const QString& key : file.allKeys()) values.insert(key, file.value(key));
    }
    QFile::remove(path);
    return values;
}

inline bool SameValues(const QVariantMap& a, const QVariantMap& b) {
    if (a.keys() != b.keys()) return false;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (!platform::SameSettingsValue(it.value(), b.value(it.key()))) return false;
    return true;
}

// The values as text for a failure message: each key with its value's type and value.
inline QString Described(const QVariantMap& values) {
    QString text;
    QDebug(&text).nospace() << values;
    return text;
}

}  // namespace velmora::test
