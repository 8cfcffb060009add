#include "platform/settings.h"

#include "platform/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace velmora::platform {
namespace {

// The values of the settings file at `path` as Qt's settings reader gives them (none when there is
// no file yet), or no values at all when the file is there but cannot be read. Qt keeps what it parsed of a file
// for the whole process and parses it again only when the file's size or time has changed, which a
// file written anew within a millisecond need not show; through a link of a new name it reads the
// file itself.
std::optional<QVariantMap> ReadSettingsFile(const QString& path) {
    QTemporaryDir dir;
    QString through = path;
    const QString link = dir.filePath(QStringLiteral("settings.ini"));
    if (dir.isValid() && QFile::link(QFileInfo(path).absoluteFilePath(), link)) through = link;
    const QSettings file(through, QSettings::IniFormat);
    if (file.status() == QSettings::AccessError) return std::nullopt;
    QVariantMap values;
    for (const QString& key : file.allKeys()) values.insert(key, file.value(key));
    return values;
}

// Whether `read`, as Qt's settings reader gives it back from the file, is the value `written`: a
// number or a switch comes back as its text, a list of one text as that text.
bool ReadBackAs(const QVariant& written, const QVariant& read) {
    if (written == read) return true;
    return read.typeId() == QMetaType::QString && written.canConvert<QString>() && written.toString() == read.toString();
}

}  // namespace

QtSettings::QtSettings() : QtSettings(QSettings(QStringLiteral("Velmora"), QStringLiteral("Velmora")).fileName()) {}

QtSettings::QtSettings(const QString& iniPath) : path(iniPath) {
    const std::optional<QVariantMap> read = ReadSettingsFile(path);
    readable = read.has_value();
    if (read) values = *read;
}

bool QtSettings::Contains(const QString& key) const { return values.contains(key); }

QVariant QtSettings::Value(const QString& key) const { return values.value(key); }

bool QtSettings::SetValue(const QString& key, const QVariant& value) {
    // A value the file already holds is stored: the whole file is not written again for it, which
    // would cost every return to the main page a rewrite of the settings for the part it keeps.
    if (readable && values.contains(key) && ReadBackAs(value, values.value(key))) return true;
    return Rewrite([&](QSettings& staged) { staged.setValue(key, value); });
}

void QtSettings::Remove(const QString& key) {
    Rewrite([&](QSettings& staged) { staged.remove(key); });
}

// Qt's settings writer cannot be trusted with the file itself: when the disk takes only part of it,
// it still renames the cut copy over the old file and reports no error, and the favourites are gone
// at the next start. So it only puts the values into its form, in a copy of its own; that copy is
// read back and compared with what was written, and only a whole one replaces the settings file,
// through the program's whole-file save, which keeps the old file on any failure.
bool QtSettings::Rewrite(const std::function<void(QSettings&)>& edit) {
    // A file that could not be read is not replaced by what little is known of it.
    if (!readable) return false;
    QTemporaryDir staging;
    if (!staging.isValid()) return false;
    const QString copyPath = staging.filePath(QStringLiteral("settings.ini"));
    QVariantMap written;
    {
        QSettings staged(copyPath, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it) staged.setValue(it.key(), it.value());
        edit(staged);
        for (const QString& key : staged.allKeys()) written.insert(key, staged.value(key));
        staged.sync();
        if (staged.status() != QSettings::NoError) return false;
    }
    const std::optional<QVariantMap> read = ReadSettingsFile(copyPath);
    if (!read || read->keys() != written.keys()) return false;
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        if (!ReadBackAs(it.value(), read->value(it.key()))) return false;
    QFile copy(copyPath);
    if (!copy.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = copy.readAll();
    // The first write makes the settings folder, as Qt's writer would.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !SaveFileWhole(path, bytes)) return false;
    values = *read;
    return true;
}

}  // namespace velmora::platform
