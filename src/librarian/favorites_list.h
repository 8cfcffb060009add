#pragma once
// The user's favourite tones, kept in named folders, and the one text form in which they are stored
// between runs (the local setting "Favorites", also the content of a ".fav" file).
//
// The text uses four control characters as separators and escapes nothing:
//   folders joined by U+000C; a folder is its name, U+000B, then its tone records joined by U+0008;
//   a record is six fields joined by U+0009: group index, category index, tone index (decimal),
//   group, category, name. A tone's catalogue row is not stored: tones read back have Index -1.
// So that no name can break that structure, every name loses its control characters when it enters
// the model, and the writer strips them once more.
//
// Favourites are the user's own data. What cannot be read from a stored text (records with a wrong
// number of fields or a bad number, pieces after a second U+000B) is not dropped from the store: the
// folder keeps it verbatim and the writer puts it back, so rewriting the setting never loses it.
#include "catalogue/tone.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::platform {
class Settings;
}

namespace velmora::librarian {

// The key of the local setting that holds the favourites.
inline const QString FAVORITES_SETTING = QStringLiteral("Favorites");

// The text without its control characters (C0, DEL and C1), and without what no XML file can hold
// (lone surrogates, U+FFFE, U+FFFF), so that every name survives the settings string and the export.
QString WithoutControlCharacters(const QString& text);

// A tone as it enters the favourites: its three names without control characters.
catalogue::Tone FavoriteTone(int groupIndex, int categoryIndex, int toneIndex, const QString& group,
                             const QString& category, const QString& name, int index);

// Whether two entries denote the same tone: equal group, category and name (exact, case-sensitive).
bool IsSameTone(const catalogue::Tone& a, const catalogue::Tone& b);

// One named folder of favourites.
class FavoritesFolder {
public:
    // The name loses its control characters; names need not be unique.
    explicit FavoritesFolder(const QString& name = QString());

    QString Name;
    // In the order they were added; duplicates are allowed.
    std::vector<catalogue::Tone> FavoritesTones;

    // Appends a copy of the tone with its names cleaned.
    void Add(const catalogue::Tone& tone);
    // The first tone whose Name equals `name` exactly, or null. Group and category are not compared.
    const catalogue::Tone* ByToneName(const QString& name) const;
    // The first tone that is the same tone (group, category, name), or null.
    const catalogue::Tone* ByTone(const catalogue::Tone& tone) const;
    bool Holds(const catalogue::Tone& tone) const { return ByTone(tone) != nullptr; }
    // Removes the first entry that is the same tone; false when there is none.
    bool RemoveTone(const catalogue::Tone& tone);

    // Stored text of this folder that could not be read, kept verbatim for the writer: whole tone
    // records (without their U+0008 separators) and whatever followed a second U+000B (with it).
    QStringList unreadRecords;
    QString unreadRest;
    int UnreadCount() const { return static_cast<int>(unreadRecords.size()) + (unreadRest.isEmpty() ? 0 : 1); }
};

class FavoritesList;

// Where a folder is: its name and its rank among the folders of that name. By it a change finds its
// folder again in the favourites as another running copy of the program may have stored them since.
struct FolderPlace {
    QString name;
    int rank = 0;
};

// One change of the user's to the favourites. It is made to this copy's model at once, and again, at
// the next store, to the favourites as the store holds them at that moment.
struct FavoritesChange {
    enum class Kind : std::uint8_t { ADD_TONE, REMOVE_TONE, NEW_FOLDER, DELETE_FOLDER, REPLACE_ALL };
    Kind kind = Kind::ADD_TONE;
    // The folder a tone is added to or removed from, or that is deleted; the new folder's name.
    FolderPlace folder;
    // The tone added; for a removal the favourite removed, found by all six of its stored fields.
    catalogue::Tone tone;
    // REPLACE_ALL (an import): the folders that replace all others.
    std::shared_ptr<const FavoritesList> all;
};

// All favourites folders, in the order they are shown and stored.
class FavoritesList {
public:
    std::vector<FavoritesFolder> folders;

    // Whether any folder holds the tone (same group, category and name).
    bool IsFavorite(const catalogue::Tone& tone) const;
    // Pieces of the stored text that could not be read, over all folders.
    int UnreadCount() const;

    // How the model stands to the stored value; kept here so that it travels with the model to
    // every page that shows or changes it.
    // The stored value is no text at all: nothing of it is in the model, and it is not overwritten
    // until the user agrees to replace it.
    bool storedUnreadable = false;
    // The changes made to the model that the store has not taken (it refused them, or the user kept
    // an unreadable stored value), oldest first; the next store makes them again. While there are
    // any the model is their only copy: nobody reloads it from the store.
    std::vector<FavoritesChange> pending;
    bool Unstored() const { return !pending.empty(); }
    // The stored value the model was read from or last stored, with `pending` made to it; unknown
    // (`storedValueKnown` false) for a model read from no readable value. While the store still
    // holds that value, nobody else has changed the favourites there.
    QVariant storedValue;
    bool storedValueKnown = false;
};

// The place of the folder at `folderIndex`, which must be one of the list's.
FolderPlace PlaceOf(const FavoritesList& list, int folderIndex);
// The index of the folder at `place`, or -1 when the list has none there.
int FolderAt(const FavoritesList& list, const FolderPlace& place);

// The changes the favourites page makes, from the model as it shows it: the tone added to the folder
// at `folderIndex`; its favourite of the same group, category and name removed (none when the folder
// holds none); a folder made (its name loses its control characters); the folder deleted; all folders
// replaced by an import's.
FavoritesChange AddToneChange(const FavoritesList& list, int folderIndex, const catalogue::Tone& tone);
std::optional<FavoritesChange> RemoveToneChange(const FavoritesList& list, int folderIndex, const catalogue::Tone& tone);
FavoritesChange NewFolderChange(const QString& name);
FavoritesChange DeleteFolderChange(const FavoritesList& list, int folderIndex);
FavoritesChange ReplaceAllChange(FavoritesList imported);

// What making a change to some favourites gave.
enum class ChangeOutcome : std::uint8_t {
    MADE,
    // Nothing to do: the folder holds the tone already, or a folder of the new folder's name is there.
    ALREADY_THERE,
    // Nothing done: the change's folder, or the favourite to remove, is not there.
    FOLDER_GONE,
    TONE_GONE,
};
// Makes the change to `list` (nothing else of it changes).
ChangeOutcome MakeChange(FavoritesList& list, const FavoritesChange& change);
// A sentence for the user when the change was not made; empty when it was.
QString ChangeNotMadeText(const FavoritesChange& change, ChangeOutcome outcome);
// Makes the change to the model and keeps it among the pending ones for the next store; an import
// makes those before it moot.
void MakeAndKeepChange(FavoritesList& list, FavoritesChange change);

// The settings string of the whole model; the empty text for a model without folders.
QString FavoritesSettingsString(const FavoritesList& list);
// Whether the two models have one settings string, told without writing it: a store compares the
// favourites it made with the model's at every change.
bool SameSettingsString(const FavoritesList& a, const FavoritesList& b);

// What reading a stored text gave.
struct FavoritesReadResult {
    FavoritesList list;
    // Records and pieces that could not be read (kept in their folders, see above).
    int unread = 0;
    // False when the stored value is not a text at all (nothing could be read).
    bool readable = true;
    bool Complete() const { return readable && unread == 0; }
    // A sentence for the user when the text was not read whole; empty otherwise.
    QString Message() const;
};

// The one reader of the settings string. Line ends (CR, LF) at the start and at the end are removed
// first; the empty text gives no folders. Records with a wrong field count or a number that is not a
// signed 32-bit integer are kept unread in their folder; the rest is read.
FavoritesReadResult ReadFavoritesString(const QString& text);

// A stored setting value read as a settings string; a list of texts (what an INI file edited by
// hand makes of a value with commas) is read as its items joined by commas; a value that is not a
// text reads as nothing, with `readable` false.
FavoritesReadResult ReadFavoritesValue(const QVariant& stored);

// What a store of the favourites gave.
struct FavoritesStoreResult {
    // The store took them: the pending changes are made to what it held, and the model is that.
    bool stored = false;
    // Nothing was stored: the stored value is no text, which only the user's agreement replaces.
    bool unreadable = false;
    // The store held changes made elsewhere (another running copy): the model changed with them.
    bool othersChanged = false;
    // For each pending change that could not be made to what the store held, why.
    QStringList notMade;
};

// Stores the model's pending changes under "Favorites": with no other write of the store between,
// each is made again, in order, to the favourites as the store holds them then, and the result is
// stored and becomes the model (so with nothing pending the model takes up what the store holds).
// A stored value that is no text is replaced, by the model, only with `replaceUnreadable`. Refused or
// declined, the model and its pending changes stay as they are. It is the program's only writer of
// the favourites: a whole model written over the stored value would lose what another copy stored.
FavoritesStoreResult StoreFavorites(platform::Settings& settings, FavoritesList& list, bool replaceUnreadable = false);

// Reads the stored favourites into `list` when the setting exists: the model is made when absent and
// its folders are replaced in one step; it then says whether the stored value was readable and holds
// nothing unstored. When the key is absent nothing changes and the result is empty with `present`
// false. The stored value is never removed or rewritten here. A caller whose model is `Unstored()`
// does not call this: it would replace the only copy of the user's changes.
struct FavoritesLoadResult {
    bool present = false;
    FavoritesReadResult read;
};
FavoritesLoadResult LoadFavoritesFromSettings(const platform::Settings& settings, std::shared_ptr<FavoritesList>& list);

}  // namespace velmora::librarian
