// libFuzzer target over the favourites import: the data-contract XML reader and the favourites
// reader on it. The input is the file's bytes. A file either gives a model or a reason; a model
// that was read exports to a file that imports to the same model, and it survives the settings
// string it is then stored as.
#include "favorites_common.h"
#include "fuzz_input.h"
#include "librarian/favorites_files.h"

#include <cstddef>
#include <cstdint>

using velmora::fuzz::DescribeFavorites;
using velmora::fuzz::Require;
namespace librarian = velmora::librarian;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const librarian::FavoritesFileRead read = librarian::ReadFavoritesXml(velmora::fuzz::Bytes(data, size), velmora::fuzz::CatalogueRows());
    Require(read.list.has_value() != !read.error.isEmpty(), "a favourites file imports or says why not");
    if (!read.list) return 0;
    const QByteArray exported = librarian::FavoritesXml(*read.list);
    const librarian::FavoritesFileRead again = librarian::ReadFavoritesXml(exported, velmora::fuzz::CatalogueRows());
    Require(again.list.has_value(), "an exported favourites file imports");
    Require(DescribeFavorites(*again.list, true) == DescribeFavorites(*read.list, true),
            "an exported favourites file imports to the same favourites");
    // Imported favourites are stored as the settings string and read from it on the next start.
    const librarian::FavoritesReadResult stored =
        librarian::ReadFavoritesString(librarian::FavoritesSettingsString(*read.list));
    Require(stored.Complete(), "imported favourites are stored whole");
    Require(DescribeFavorites(stored.list, false) == DescribeFavorites(*read.list, false),
            "imported favourites read back from the settings as they were");
    return 0;
}
