#pragma once
// The favourites as files: the data-contract XML that export writes and import reads, and the ".fav"
// file whose lines hold a favourites settings string. Pure conversions between bytes and models; the
// page picks the files and decides what a failure means.
#include "librarian/favorites_list.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora::librarian {

// A larger file is no favourites file (every preset tone in one folder is some 2 MB of XML); the
// import reads no more than this and one byte.
inline constexpr qint64 MAX_FAVORITES_FILE_BYTES = 16 * 1024 * 1024;

// The XML of the whole model, laid out one element per line (tabs, CR LF), UTF-8 without a BOM.
QByteArray FavoritesXml(const FavoritesList& list);

struct FavoritesFileRead {
    // The model read; absent when the file could not be read (then `error` says why) or, for a
    // ".fav" file, when it holds no line at all (then `error` is empty and nothing is to change).
    std::optional<FavoritesList> list;
    QString error;
    // ".fav" only: records of the settings string that could not be read (kept in their folders).
    int unread = 0;
};

// Each of a tone's four numbers must be -1 (none) or a row of the catalogue of `catalogueRows` rows:
// no list the browser shows is longer than the catalogue, and a number beyond it would select
// nothing or another tone. A file with a number outside is refused whole, the message naming the
// tone, its folder, the member and the number.

// Requires the root FavoritesList in our namespace; tolerates other member orders, unknown elements,
// a byte-order mark, LF line ends and missing or nil lists (read as empty). A missing number reads as
// -1. A number that is not a 32-bit integer, one outside the catalogue, or a member given twice (a
// list, a folder's name or tones, a tone's member: nobody can tell which of the two was meant) fails
// the whole file; the message gives each fault's line and the members that lead to it.
FavoritesFileRead ReadFavoritesXml(const QByteArray& bytes, int catalogueRows);

// The lines of the file (LF or CR LF), joined with LF, read as a favourites settings string; a tone
// whose numbers name no catalogue row fails the whole file.
FavoritesFileRead ReadFavFile(const QByteArray& bytes, int catalogueRows);

// Whether a picked file is read as a ".fav" file (the extension as written, lower case); every other
// name is read as XML.
bool IsFavFileName(const QString& path);

}  // namespace velmora::librarian
