#pragma once
// Reading a whole file the user picked, with a bound. A device, a pipe or a /proc file says it is
// empty and may never end, so the size the file system reports is no limit: the bytes are read in
// pieces and the reading stops one byte past the limit.
#include <QByteArray>
#include <QString>

namespace velmora::core {

struct FileRead {
    QByteArray bytes;   // the whole file when `error` is empty and `tooLarge` is false
    bool tooLarge = false;  // more than the limit was there; `bytes` holds no more than limit + 1
    QString error;      // why the file could not be opened or read (empty otherwise)
    bool opened = false;  // false when `error` says why the file did not open
};

FileRead ReadFileAtMost(const QString& path, qint64 maxBytes);

}  // namespace velmora::core
