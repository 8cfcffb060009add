#pragma once
// Named local values of the program (organisation and application "Velmora"). Values are read back
// as stored; checking them is the reader's job, since a settings file can hold anything.
#include <QSettings>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>

namespace velmora::platform {

class Settings {
public:
    virtual ~Settings() = default;
    virtual bool Contains(const QString& key) const = 0;
    virtual QVariant Value(const QString& key) const = 0;
    // Returns whether the value was stored (a settings file can be read-only, a disk full).
    virtual bool SetValue(const QString& key, const QVariant& value) = 0;
    virtual void Remove(const QString& key) = 0;
};

class QtSettings : public Settings {
public:
    QtSettings();
    // For tests and tools: settings in an INI file of their own.
    explicit QtSettings(const QString& iniPath);
    bool Contains(const QString& key) const override;
    QVariant Value(const QString& key) const override;
    bool SetValue(const QString& key, const QVariant& value) override;
    void Remove(const QString& key) override;

private:
    // Writes the settings file anew with `edit` made; false, with the old file as it was, when that
    // could not be done in full.
    bool Rewrite(const std::function<void(QSettings&)>& edit);
    QString path;
    QVariantMap values;  // what the file holds: read at the start, then as each write left it
    bool readable = true;
};

class MemorySettings : public Settings {
public:
    bool Contains(const QString& key) const override { return values.count(key) != 0; }
    QVariant Value(const QString& key) const override {
        const auto it = values.find(key);
        return it == values.end() ? QVariant() : it->second;
    }
    bool SetValue(const QString& key, const QVariant& value) override {
        if (readOnly) return false;
        values[key] = value;
        ++writes;
        return true;
    }
    void Remove(const QString& key) override { values.erase(key); }
    std::map<QString, QVariant> values;
    bool readOnly = false;
    int writes = 0;
};

}  // namespace velmora::platform
