#pragma once
// How the favourites targets compare two models: what the user would see of them.
#include "catalogue/tone_list.h"
#include "librarian/favorites_list.h"

#include <QString>

namespace velmora::fuzz {

// The rows of the preset catalogue, which an imported tone's numbers must name.
inline int CatalogueRows() {
    static const int rows = catalogue::ToneList().Tones.size();
    return rows;
}

// `withIndex`: the catalogue row, which the settings string does not keep. `withUnread`: the text
// kept unread, which the settings string keeps but may move to the end of its folder.
inline QString DescribeFavorites(const librarian::FavoritesList& list, bool withIndex, bool withUnread = true) {
    QString out;
    for (const auto& folder : list.folders) {
        out += folder.Name + u'[';
        for (const auto& t : folder.FavoritesTones)
            out += t.Group + u'/' + t.Category + u'/' + t.Name + u' ' + QString::number(t.GroupIndex) + u',' +
                   QString::number(t.CategoryIndex) + u',' + QString::number(t.ToneIndex) + u',' +
                   (withIndex ? QString::number(t.Index) : QString()) + u';';
        if (withUnread) out += u'|' + folder.unreadRecords.join(u'|') + u'|' + folder.unreadRest;
        out += u']';
    }
    return out;
}

// The pieces kept unread that hold more than line ends. A piece of line ends alone at the very end
// of the settings string goes when the string is read again (its outer line ends are dropped), and
// with it nothing of the user's.
inline int KeptPieces(const librarian::FavoritesList& list) {
    const auto holdsSomething = [](const QString& piece) {
        for (const QChar c : piece)
            if (c != u'\r' && c != u'\n') return true;
        return false;
    };
    int count = 0;
    for (const auto& folder : list.folders) {
        for (const QString& record : folder.unreadRecords) count += holdsSomething(record) ? 1 : 0;
        count += holdsSomething(folder.unreadRest) ? 1 : 0;
    }
    return count;
}

}  // namespace velmora::fuzz
