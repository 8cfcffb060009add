#include "core/save_file.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace velmora::core {

bool SaveFileWhole(const QString& path, const QByteArray& bytes, QString* error) {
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

}  // namespace velmora::core
