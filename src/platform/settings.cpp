#include "platform/settings.h"

#include "platform/save_file.h"
#include "platform/settings_ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::platform {
namespace {

// How long a write waits for another copy's write to end. A write takes well under a second; a
// lock held longer than this belongs to a copy that hangs, and the value is reported not stored.
constexpr int LOCK_WAIT_MS = 5000;

// The bytes of the file at `path` (none when there is no file), or nothing, with why in `error`,
// when it cannot be read or is not a file: a named pipe or a device is never opened to wait on.
std::optional<QByteArray> ReadFileBytes(const QString& path, QString* error) {
    if (const QString notAFile = WhyNotAFile(path); !notAFile.isEmpty()) {
        *error = notAFile;
        return std::nullopt;
    }
    // Not blocking, and looked at once open: what was a file a moment ago may be a pipe now.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return QByteArray();
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        *error = QObject::tr("it is not a file");
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(opened.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(chunk, got);
    }
    ::close(fd);
    return bytes;
}

// Whether `read`, as Qt's settings reader gives it back from the file, is the value `written`: a
// number or a switch comes back as its text, a list of one text as that text.
bool ReadBackAs(const QVariant& written, const QVariant& read) {
    if (written == read) return true;
    return read.typeId() == QMetaType::QString && written.canConvert<QString>() && written.toString() == read.toString();
}

// Whether `key` is in `values`, itself or as the group of others ("Surround" of "Surround/Layout").
bool HasKeyOrGroup(const QVariantMap& values, const QString& key) {
    if (values.contains(key)) return true;
    const QString group = key + QLatin1Char('/');
    const auto after = values.lowerBound(group);
    return after != values.cend() && after.key().startsWith(group);
}

// `into` takes what `from` holds of `key`, itself and the group of that name.
void TakeKey(QVariantMap& into, const QVariantMap& from, const QString& key) {
    const QString group = key + QLatin1Char('/');
    into.remove(key);
    for (auto it = into.lowerBound(group); it != into.end() && it.key().startsWith(group);) it = into.erase(it);
    if (from.contains(key)) into.insert(key, from.value(key));
    for (auto it = from.lowerBound(group); it != from.cend() && it.key().startsWith(group); ++it)
        into.insert(it.key(), it.value());
}

}  // namespace

QString DefaultSettingsPath() {
    // Where Qt's own settings of this organisation and application are, found without opening them:
    // a Qt settings object reads its file at once, and would wait for ever on a named pipe.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Velmora/Velmora.conf");
}

QtSettings::QtSettings() : QtSettings(DefaultSettingsPath()) {}

QtSettings::QtSettings(const QString& iniPath) : path(iniPath) {
    QString why;
    const std::optional<QVariantMap> read = FileNow(&why);
    readable = read.has_value();
    if (read)
        values = *read;
    else
        refusal = QObject::tr("The settings file \"%1\" cannot be used: %2. Velmora starts on its "
                              "default settings and stores none of your changes this time.")
                      .arg(QDir::toNativeSeparators(path), why);
}

bool QtSettings::Contains(const QString& key) const { return values.contains(key); }

QVariant QtSettings::Value(const QString& key) const { return values.value(key); }

bool QtSettings::UpdateValue(const QString& key,
                             const std::function<std::optional<QVariant>(const QVariant& now)>& change) {
    // The value is decided under the lock, from the file as it is then; a value the file holds
    // already, like none at all, is no write.
    std::optional<QVariant> next;
    const bool done = Rewrite(
        key,
        [&](const QVariantMap& now) {
            next = change(now.value(key));
            return !next || (now.contains(key) && ReadBackAs(*next, now.value(key)));
        },
        [&](QSettings& staged) { staged.setValue(key, *next); });
    return done && next.has_value();
}

std::optional<QVariantMap> QtSettings::FileNow(QString* why) {
    const std::optional<QByteArray> bytes = ReadFileBytes(path, why);
    if (!bytes) return std::nullopt;
    if (seen && *bytes == seenBytes) return seenValues;
    seenBytes = *bytes;
    seenValues = ReadSettingsIni(seenBytes);
    seen = true;
    return seenValues;
}

bool QtSettings::SetValue(const QString& key, const QVariant& value) {
    // A value the file already holds is stored without writing the whole file again, which would
    // cost every return to the main page a rewrite of the settings for the part it keeps.
    return Rewrite(
        key, [&](const QVariantMap& now) { return now.contains(key) && ReadBackAs(value, now.value(key)); },
        [&](QSettings& staged) { staged.setValue(key, value); });
}

bool QtSettings::Remove(const QString& key) {
    return Rewrite(
        key, [&](const QVariantMap& now) { return !HasKeyOrGroup(now, key); },
        [&](QSettings& staged) { staged.remove(key); });
}

// Qt's settings writer cannot be trusted with the file itself: when the disk takes only part of it,
// it still renames the cut copy over the old file and reports no error, and the favourites are gone
// at the next start. So it only puts the values into its form, in a copy of its own; that copy is
// read back and compared with what was written, and only a whole one replaces the settings file,
// through the program's whole-file save, which keeps the old file on any failure. The copy is made
// in a folder of its own beside the settings file, on the disk that has to take the file anyway, and
// is gone before the save: a full temporary folder elsewhere does not fail a write, and the save
// needs no more room than it would without the copy. Another copy of the program writes the same
// file: the lock keeps its write from falling between this one's read and its save, which would put
// back this one's older view of the other's keys.
bool QtSettings::Rewrite(const QString& key, const std::function<bool(const QVariantMap& now)>& held,
                         const std::function<void(QSettings&)>& edit) {
    // A file that could not be read at the start is not written: this run keeps nothing there.
    if (!readable) return false;
    // The first write makes the settings folder, as Qt's writer would; the lock lives there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(LOCK_WAIT_MS)) return false;
    QString why;
    const std::optional<QVariantMap> now = FileNow(&why);
    if (!now) return false;
    if (held(*now)) {
        TakeKey(values, *now, key);
        return true;
    }
    QTemporaryDir staging(QFileInfo(path).absoluteFilePath() + QStringLiteral(".staging-XXXXXX"));
    if (!staging.isValid()) return false;
    const QString copyPath = staging.filePath(QStringLiteral("settings.ini"));
    QVariantMap written;
    {
        QSettings staged(copyPath, QSettings::IniFormat);
        for (auto it = now->cbegin(); it != now->cend(); ++it) staged.setValue(it.key(), it.value());
        edit(staged);
        for (const QString& k : staged.allKeys()) written.insert(k, staged.value(k));
        staged.sync();
        if (staged.status() != QSettings::NoError) return false;
    }
    const std::optional<QByteArray> bytes = ReadFileBytes(copyPath, &why);
    if (!bytes) return false;
    staging.remove();
    const QVariantMap read = ReadSettingsIni(*bytes);
    if (read.keys() != written.keys()) return false;
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        if (!ReadBackAs(it.value(), read.value(it.key()))) return false;
    if (!SaveFileWhole(path, *bytes)) return false;
    seenBytes = *bytes;
    seenValues = read;
    TakeKey(values, read, key);
    return true;
}

}  // namespace velmora::platform
