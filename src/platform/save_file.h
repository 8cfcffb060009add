#pragma once
// Writing a whole file so that a failure never damages what was there: the bytes go to a temporary
// file beside the target, which replaces the target only when everything was written. Every save of
// the program goes through it, the settings file's too.
#include <QByteArray>
#include <QString>

namespace velmora::platform {

// Returns false and says why in `error` when the file could not be written; the old file, if any,
// is then as it was. A target that is, or leads through links to, anything but a regular file (a
// device, a named pipe, a folder) is refused: renaming a file over it would replace it.
bool SaveFileWhole(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Why `path` may be neither replaced nor read as a file ("it is a named pipe, not a file"), or
// nothing when it names a regular file or nothing yet. Opening a named pipe or a device to read it
// can wait for ever, or do what the device does.
QString WhyNotAFile(const QString& path);

}  // namespace velmora::platform
