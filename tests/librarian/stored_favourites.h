#pragma once
// Favourites in the real settings file: a user's many, and what the next start reads of them.
#include "librarian/favorites_list.h"
#include "platform/settings.h"

#include <memory>
#include <optional>

namespace velmora::librarian {

// 500 favourites in 10 folders: a settings file of some 14 KB, as a user's.
inline FavoritesList ManyFavourites() {
    FavoritesList list;
    for (int f = 0; f < 10; ++f) {
        list.folders.emplace_back(QStringLiteral("Folder %1").arg(f));
        for (int t = 0; t < 50; ++t)
            list.folders.back().Add(FavoriteTone(f, t % 7, t, QStringLiteral("SN-A"), QStringLiteral("Ac.Piano"),
                                                 QStringLiteral("Concert Grand"), 100 + t));
    }
    return list;
}

// The favourites a new start reads from the settings file `ini`, as their settings text; nothing
// when they are not there or not read whole.
inline std::optional<QString> FavouritesAtTheNextStart(const QString& ini) {
    const platform::QtSettings restarted(ini);
    std::shared_ptr<FavoritesList> read;
    const FavoritesLoadResult load = LoadFavoritesFromSettings(restarted, read);
    if (!load.present || !load.read.Complete()) return std::nullopt;
    return FavoritesSettingsString(*read);
}

}  // namespace velmora::librarian
