/*
 * Reads a file in pieces of at most 64 KiB until it ends, fails or exceeds the limit, and reports
 * the outcome in the result instead of throwing.
 */
#include "core/read_file.h"

#include <QFile>

#include <algorithm>

namespace velmora::core {

FileRead ReadFileAtMost(const QString& path, qint64 maxBytes) {
    FileRead result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.error = file.errorString();
        return result;
    }
    result.opened = true;
    constexpr qint64 kPiece = 64 * 1024;
    // The extra byte tells a full file from an oversized one: with a limit of 100, reading 101
    // bytes sets tooLarge and 100 does not.
    const qint64 bound = std::max<qint64>(maxBytes, 0) + 1;
    // A regular file says how large it is, which saves growing the buffer; other files say 0.
    result.bytes.reserve(static_cast<qsizetype>(std::clamp<qint64>(file.size(), 0, bound)));
    while (result.bytes.size() < bound) {
        const qint64 want = std::min(kPiece, bound - result.bytes.size());
        const qsizetype had = result.bytes.size();
        if (result.bytes.capacity() < had + want)
            result.bytes.reserve(static_cast<qsizetype>(std::min(bound, std::max<qint64>(2 * had, had + want))));
        result.bytes.resize(had + static_cast<qsizetype>(want));
        const qint64 got = file.read(result.bytes.data() + had, want);
        if (got < 0) {
            result.error = file.errorString();
            // Partial content is dropped, while opened stays true to tell a read failure from a
            // failed open.
            result.bytes.clear();
            return result;
        }
        // A read may return less than asked, so the unused tail is cut before the next piece is
        // appended.
        result.bytes.resize(had + static_cast<qsizetype>(got));
        if (got == 0) break;  // the end of the file
    }
    if (result.bytes.size() > maxBytes) result.tooLarge = true;
    return result;
}

}  // namespace velmora::core
