#include "platform/settings.h"

#include "platform/save_file.h"
#include "platform/settings_ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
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

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

// Where the text after `line` starts on the next line: past a comment that ends it and its line
// break (CR LF as one); the end of the file when no line break follows.
qsizetype NextLineStart(const QByteArray& file, const SettingsIniLine& line) {
    qsizetype p = line.start + line.size;
    while (p < file.size() && !IsLineBreak(file[p])) ++p;
    if (p < file.size()) p += QByteArrayView(file).sliced(p).startsWith("\r\n") ? 2 : 1;
    return p;
}

// The line of one key as Qt's writer gives it, and the header of its section.
struct WrittenLine {
    QByteArray line;
    QString section;  // as a prefix of keys, as in `SettingsIniLine`
    QByteArray header;
};

// `file` with the lines of `key` taken out and, when `written` is given, its line in their place: in
// the place of the key's last line in the section Qt's writer puts it in, or after the last line of
// that section, or in a section of its own at the end. Without `written`, the lines of the keys of
// the group `key` go too. Every other byte of the file stays as it is.
QByteArray Spliced(const QByteArray& file, const QString& key, const std::optional<WrittenLine>& written) {
    const std::vector<SettingsIniLine> lines = SettingsIniLines(file);
    const QString group = key + QLatin1Char('/');
    const auto own = [&](const SettingsIniLine& line) {
        return line.key == key || (!written && line.key.startsWith(group));
    };
    const SettingsIniLine* place = nullptr;  // the line the written one replaces
    const SettingsIniLine* last = nullptr;   // the last line of the section it belongs in
    if (written)
        for (const SettingsIniLine& line : lines) {
            if (line.section != written->section) continue;
            if (own(line) && (!place || line.start > place->start)) place = &line;
            if (!last || line.start > last->start) last = &line;
        }
    struct Edit {
        qsizetype at;
        qsizetype size;
        QByteArray with;
    };
    std::vector<Edit> edits;
    for (const SettingsIniLine& line : lines) {
        if (!own(line) || &line == place) continue;
        qsizetype size = line.size;
        const QByteArrayView after = QByteArrayView(file).sliced(line.start + line.size);
        if (after.startsWith("\r\n"))
            size += 2;
        else if (!after.isEmpty() && IsLineBreak(after[0]))
            size += 1;
        edits.push_back({line.start, size, {}});
    }
    if (written) {
        const bool broken = file.isEmpty() || IsLineBreak(file.back());
        if (place) {
            edits.push_back({place->start, place->size, written->line});
        } else if (last) {
            const qsizetype at = NextLineStart(file, *last);
            edits.push_back({at, 0, (at == file.size() && !broken ? "\n" : "") + written->line + '\n'});
        } else {
            edits.push_back({file.size(), 0, (broken ? "" : "\n") + written->header + '\n' + written->line + '\n'});
        }
    }
    // From the end, so that each edit's place stays where it was found; of two at one place, the
    // removal first, so that it takes out only what the file held there.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        return a.at != b.at ? a.at > b.at : a.size > b.size;
    });
    QByteArray result = file;
    for (const Edit& edit : edits) result.replace(edit.at, edit.size, edit.with);
    return result;
}

}  // namespace

QString WithWriteRefusal(const Settings& settings, const QString& text) {
    const QString why = settings.WriteRefusal();
    return why.isEmpty() ? text : text + QLatin1Char(' ') + why;
}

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
        next);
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
        std::optional<QVariant>(value));
}

bool QtSettings::Remove(const QString& key) {
    return Rewrite(
        key, [&](const QVariantMap& now) { return !HasKeyOrGroup(now, key); }, std::nullopt);
}

// Qt's settings writer cannot be trusted with the file itself: when the disk takes only part of it,
// it still renames the cut copy over the old file and reports no error, and the favourites are gone
// at the next start. Nor can it be given the whole file: it writes every key again in its own form,
// and a key someone wrote in a form it writes otherwise (a list holding a number in its data-stream
// form comes back a list of texts) would be changed by any write. So Qt's writer only puts the one
// value into its form, in a copy of its own, and that line takes the place of the key's lines in the
// file's own bytes; every other line stays byte for byte. The new bytes are read back, and only when
// the key reads as written and every other key as the file held it do they replace the settings
// file, through the program's whole-file save, which keeps the old file on any failure; a key that
// would read otherwise is named in `WriteRefusal`. The copy is made in a folder of its own beside
// the settings file, on the disk that has to take the file anyway, and is gone before the save: a
// full temporary folder elsewhere does not fail a write, and the save needs no more room than it
// would without the copy. Another copy of the program writes the same file: the lock keeps its
// write from falling between this one's read and its save, which would put back this one's older
// view of the other's keys.
bool QtSettings::Rewrite(const QString& key, const std::function<bool(const QVariantMap& now)>& held,
                         const std::optional<QVariant>& value) {
    writeRefusal.clear();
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
    std::optional<WrittenLine> written;
    if (value) {
        QTemporaryDir staging(QFileInfo(path).absoluteFilePath() + QStringLiteral(".staging-XXXXXX"));
        if (!staging.isValid()) return false;
        const QString copyPath = staging.filePath(QStringLiteral("settings.ini"));
        {
            QSettings staged(copyPath, QSettings::IniFormat);
            staged.setValue(key, *value);
            staged.sync();
            if (staged.status() != QSettings::NoError) return false;
        }
        const std::optional<QByteArray> bytes = ReadFileBytes(copyPath, &why);
        if (!bytes) return false;
        staging.remove();
        const std::vector<SettingsIniLine> lines = SettingsIniLines(*bytes);
        if (lines.size() != 1 || lines[0].key != key) return false;
        written = WrittenLine{bytes->sliced(lines[0].start, lines[0].size), lines[0].section,
                              bytes->first(lines[0].start).trimmed()};
    }
    // (FileNow keeps the bytes it read.)
    const QByteArray bytes = Spliced(seenBytes, key, written);
    const QVariantMap read = ReadSettingsIni(bytes);
    // The keys that are this write's: the key (and for a removal its group), and the keys that
    // the file spells with stray slashes, which Qt looks up as it.
    const QString group = key + QLatin1Char('/');
    const QString looked = SettingsKeyLookedUp(key);
    const auto ours = [&](const QString& k) {
        const QString kLooked = SettingsKeyLookedUp(k);
        return k == key || kLooked == looked ||
               (!value && (k.startsWith(group) || kLooked.startsWith(looked + QLatin1Char('/'))));
    };
    for (const QVariantMap* keys : {&*now, &read})
        for (auto it = keys->cbegin(); it != keys->cend(); ++it) {
            if (ours(it.key())) continue;
            if (!now->contains(it.key()) || !read.contains(it.key()) ||
                !SameSettingsValue(now->value(it.key()), read.value(it.key()))) {
                writeRefusal = QObject::tr("The key \"%1\" stands in the way: with this change written, it would "
                                           "no longer read as the settings file \"%2\" holds it.")
                                   .arg(it.key(), QDir::toNativeSeparators(path));
                return false;
            }
        }
    if (value ? !(read.contains(key) && ReadBackAs(*value, read.value(key))) : HasKeyOrGroup(read, key)) return false;
    if (!SaveFileWhole(path, bytes)) return false;
    seenBytes = bytes;
    seenValues = read;
    TakeKey(values, read, key);
    return true;
}

}  // namespace velmora::platform
