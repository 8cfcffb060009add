#include "platform/save_file.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace velmora::platform {

// A path that cannot be looked at is left to the caller, whose open then says why it cannot.
QString WhyNotAFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat target {};
    if (::stat(native.constData(), &target) != 0 || S_ISREG(target.st_mode)) return {};
    const QString what = S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode) ? QObject::tr("a device")
                         : S_ISFIFO(target.st_mode)                         ? QObject::tr("a named pipe")
                         : S_ISDIR(target.st_mode)                          ? QObject::tr("a folder")
                         : S_ISSOCK(target.st_mode)                         ? QObject::tr("a socket")
                                                                            : QObject::tr("something else");
    struct stat link {};
    if (::lstat(native.constData(), &link) == 0 && S_ISLNK(link.st_mode))
        return QObject::tr("it leads to \"%1\", %2, not a file").arg(QFileInfo(path).canonicalFilePath(), what);
    return QObject::tr("it is %1, not a file").arg(what);
}

bool SaveFileWhole(const QString& path, const QByteArray& bytes, QString* error) {
    if (const QString refused = WhyNotAFile(path); !refused.isEmpty()) {
        if (error != nullptr) *error = refused;
        return false;
    }
    QSaveFile file(path);
    // Writing in place would truncate the old file first; a file we cannot replace stays as it is.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a short write (a full disk, a size limit) shows here and is never committed:
    // a buffered flush inside commit() can lose the shortfall.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    int cause = 0;
    if (ok) {
        errno = 0;
        ok = file.write(bytes) == bytes.size();
        cause = errno;
    }
    if (ok) {
        ok = file.commit();
        if (!ok && error != nullptr) *error = file.errorString();
        return ok;
    }
    // The cause is read before cancelling: afterwards the file only says that writing was cancelled.
    // A short write leaves Qt without the system's reason ("Unknown error"); errno still has it (a
    // full disk, a size limit).
    if (error != nullptr) *error = cause != 0 ? QString::fromLocal8Bit(std::strerror(cause)) : file.errorString();
    file.cancelWriting();
    return false;
}

}  // namespace velmora::platform
