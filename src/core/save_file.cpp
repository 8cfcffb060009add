#include "core/save_file.h"

#include <QSaveFile>

namespace velmora::core {

bool SaveFileWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // Writing in place would truncate the old file first; a file we cannot replace stays as it is.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a short write (a full disk, a size limit) shows here and is never committed:
    // a buffered flush inside commit() can lose the shortfall.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (ok) ok = file.write(bytes) == bytes.size();
    if (ok) {
        ok = file.commit();
    } else {
        file.cancelWriting();
    }
    if (!ok && error != nullptr) *error = file.errorString();
    return ok;
}

}  // namespace velmora::core
