#include "platform/settings.h"

namespace velmora::platform {

QtSettings::QtSettings() : settings(std::make_unique<QSettings>(QStringLiteral("Velmora"), QStringLiteral("Velmora"))) {}

QtSettings::QtSettings(const QString& iniPath) : settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

bool QtSettings::Contains(const QString& key) const { return settings->contains(key); }

QVariant QtSettings::Value(const QString& key) const { return settings->value(key); }

bool QtSettings::SetValue(const QString& key, const QVariant& value) {
    settings->setValue(key, value);
    settings->sync();
    return settings->status() == QSettings::NoError && settings->isWritable();
}

void QtSettings::Remove(const QString& key) {
    settings->remove(key);
    settings->sync();
}

}  // namespace velmora::platform
