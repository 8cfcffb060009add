#pragma once
// Writing a whole file so that a failure never damages what was there: the bytes go to a temporary
// file beside the target, which replaces the target only when everything was written.
#include <QByteArray>
#include <QString>

namespace velmora::core {

// Returns false and says why in `error` when the file could not be written; the old file, if any,
// is then as it was.
bool SaveFileWhole(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace velmora::core
