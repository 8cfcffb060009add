// libFuzzer target over the ".fav" import: its lines read as a favourites settings string. The
// input is the file's bytes. What cannot be read is kept, so the model written back as a settings
// string reads to the same model with as many pieces kept unread.
#include "favorites_common.h"
#include "fuzz_input.h"
#include "librarian/favorites_files.h"

#include <cstddef>
#include <cstdint>

using velmora::fuzz::DescribeFavorites;
using velmora::fuzz::Require;
namespace librarian = velmora::librarian;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const librarian::FavoritesFileRead read = librarian::ReadFavFile(velmora::fuzz::Bytes(data, size), velmora::fuzz::CatalogueRows());
    Require(!(read.list && !read.error.isEmpty()), "a .fav file gives a model or a reason, not both");
    if (!read.list) return 0;
    Require(read.unread == read.list->UnreadCount(), "every unread piece is kept in its folder");
    const QString stored = librarian::FavoritesSettingsString(*read.list);
    const librarian::FavoritesReadResult again = librarian::ReadFavoritesString(stored);
    Require(velmora::fuzz::KeptPieces(again.list) == velmora::fuzz::KeptPieces(*read.list),
            "writing the favourites back keeps what could not be read");
    // The unread pieces follow the read records of their folder when written, and the line ends at
    // the very end of the text are not kept; the pieces themselves stay.
    Require(DescribeFavorites(again.list, false, false) == DescribeFavorites(*read.list, false, false),
            "the favourites read back from the settings as they were written");
    return 0;
}
