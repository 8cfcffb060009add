#pragma once
// Named local values of the program (organisation and application "Velmora"). Values are read back
// as stored; checking them is the reader's job, since a settings file can hold anything.
#include <QSettings>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>

namespace velmora::platform {

class Settings {
public:
    virtual ~Settings() = default;
    virtual bool Contains(const QString& key) const = 0;
    virtual QVariant Value(const QString& key) const = 0;
    // Returns whether the value was stored (a settings file can be read-only, a disk full).
    virtual bool SetValue(const QString& key, const QVariant& value) = 0;
    // Returns whether the store took the removal (a settings file can be read-only, a disk full).
    virtual bool Remove(const QString& key) = 0;
    // Why the settings could not be taken at the start and none is kept this run; empty when they are.
    virtual QString Refusal() const { return {}; }
    // Why the last write was refused when the file holds a key that stands in its way: written again
    // with it, that key would no longer read as the file holds it. Empty after any other write.
    virtual QString WriteRefusal() const { return {}; }
    // One key changed from its value as the store holds it now, which another running copy may have
    // changed since this one read it: `change` gets that value (invalid when the key is absent) and
    // gives the value to store in its place, or nothing to store nothing. No other write of the store
    // falls between the two. Returns whether a value was stored; then, and when `change` stored
    // nothing, this copy answers for the key what the store holds.
    virtual bool UpdateValue(const QString& key,
                             const std::function<std::optional<QVariant>(const QVariant& now)>& change) = 0;
};

// The settings file, shared with any other copy of the program running: each write takes the file
// as it is at that moment, under a lock beside it, and changes only its own key, so nothing another
// copy stored is lost. What this copy reads is the file at its start and its own writes since;
// another copy's changes show at the next start.
class QtSettings : public Settings {
public:
    QtSettings();
    // For tests and tools: settings in an INI file of their own.
    explicit QtSettings(const QString& iniPath);
    bool Contains(const QString& key) const override;
    QVariant Value(const QString& key) const override;
    bool SetValue(const QString& key, const QVariant& value) override;
    bool Remove(const QString& key) override;
    // A settings file that is not a file (a named pipe, a device, a folder, or a link to one) or
    // cannot be read: the program runs on default settings and writes nothing there.
    QString Refusal() const override { return refusal; }
    QString WriteRefusal() const override { return writeRefusal; }
    bool UpdateValue(const QString& key,
                     const std::function<std::optional<QVariant>(const QVariant& now)>& change) override;

private:
    // Under the lock: when `held` says the file as it is now already has what is asked, nothing is
    // written; otherwise the file is written anew with `key` set to `value`, or with it and its group
    // taken out when there is no value. False, with the file as it was, when that could not be done
    // in full. (`value` is read once `held` has said.)
    bool Rewrite(const QString& key, const std::function<bool(const QVariantMap& now)>& held,
                 const std::optional<QVariant>& value);
    // The file's values as they are now (none when there is no file), or nothing, with why, when it
    // cannot be read or is not a file.
    std::optional<QVariantMap> FileNow(QString* why);
    QString path;
    QVariantMap values;  // what this copy answers: the file at its start, and its own writes since
    // The file as this copy last saw it, which spares a parse when it has not changed since.
    QByteArray seenBytes;
    QVariantMap seenValues;
    bool seen = false;
    bool readable = true;
    QString refusal;
    QString writeRefusal;
};

// Where the program's settings file is: the user's configuration folder, "Velmora/Velmora.conf".
QString DefaultSettingsPath();

// `text`, which says that a write was refused, followed by the settings' word on which key of the
// file stood in its way, where they have one.
QString WithWriteRefusal(const Settings& settings, const QString& text);

class MemorySettings : public Settings {
public:
    bool Contains(const QString& key) const override { return values.count(key) != 0; }
    QVariant Value(const QString& key) const override {
        const auto it = values.find(key);
        return it == values.end() ? QVariant() : it->second;
    }
    bool UpdateValue(const QString& key,
                     const std::function<std::optional<QVariant>(const QVariant& now)>& change) override {
        if (readOnly) return false;
        std::optional<QVariant> next = change(Value(key));
        if (!next) return false;
        values[key] = std::move(*next);
        ++writes;
        return true;
    }
    bool SetValue(const QString& key, const QVariant& value) override {
        if (readOnly) return false;
        values[key] = value;
        ++writes;
        return true;
    }
    bool Remove(const QString& key) override {
        if (readOnly) return false;
        values.erase(key);
        return true;
    }
    std::map<QString, QVariant> values;
    bool readOnly = false;
    int writes = 0;
};

}  // namespace velmora::platform
