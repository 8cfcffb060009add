#include "librarian/favorites_list.h"

#include "platform/settings.h"

#include <QObject>

namespace velmora::librarian {
namespace {

constexpr QChar FOLDER_NAME_END = QChar(0x0B);
constexpr QChar FIELD_SEPARATOR = QChar(0x09);
constexpr QChar RECORD_SEPARATOR = QChar(0x08);
constexpr QChar FOLDER_SEPARATOR = QChar(0x0C);
constexpr int FIELDS_PER_RECORD = 6;

bool IsLineEnd(QChar c) { return c == QChar(0x0A) || c == QChar(0x0D); }

QString WithoutOuterLineEnds(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsLineEnd(text[first])) ++first;
    while (last > first && IsLineEnd(text[last - 1])) --last;
    return text.mid(first, last - first);
}

// Signed 32-bit decimal, blanks around the digits and a sign allowed.
bool ReadInt32(const QString& field, int& value) {
    bool ok = false;
    const int v = field.trimmed().toInt(&ok, 10);
    if (!ok) return false;
    value = v;
    return true;
}

// One record; false when it is not six fields with three numbers.
bool ReadRecord(const QString& record, catalogue::Tone& tone) {
    const QStringList fields = record.split(FIELD_SEPARATOR);
    if (fields.size() != FIELDS_PER_RECORD) return false;
    int group = 0, category = 0, number = 0;
    if (!ReadInt32(fields[0], group) || !ReadInt32(fields[1], category) || !ReadInt32(fields[2], number))
        return false;
    tone = FavoriteTone(group, category, number, fields[3], fields[4], fields[5], -1);
    return true;
}

}  // namespace

QString WithoutControlCharacters(const QString& text) {
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            clean.append(c);
            clean.append(text[++i]);
            continue;
        }
        // A lone surrogate or one of the two non-characters cannot be written to an XML file.
        if (c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) continue;
        if (c.category() != QChar::Other_Control) clean.append(c);
    }
    return clean;
}

catalogue::Tone FavoriteTone(int groupIndex, int categoryIndex, int toneIndex, const QString& group,
                             const QString& category, const QString& name, int index) {
    catalogue::Tone tone;
    tone.GroupIndex = groupIndex;
    tone.CategoryIndex = categoryIndex;
    tone.ToneIndex = toneIndex;
    tone.Group = WithoutControlCharacters(group);
    tone.Category = WithoutControlCharacters(category);
    tone.Name = WithoutControlCharacters(name);
    tone.Index = index;
    return tone;
}

bool IsSameTone(const catalogue::Tone& a, const catalogue::Tone& b) {
    return a.Group == b.Group && a.Category == b.Category && a.Name == b.Name;
}

FavoritesFolder::FavoritesFolder(const QString& name) : Name(WithoutControlCharacters(name)) {}

void FavoritesFolder::Add(const catalogue::Tone& tone) {
    FavoritesTones.push_back(
        FavoriteTone(tone.GroupIndex, tone.CategoryIndex, tone.ToneIndex, tone.Group, tone.Category, tone.Name, tone.Index));
}

const catalogue::Tone* FavoritesFolder::ByToneName(const QString& name) const {
    for (const auto& tone : FavoritesTones)
        if (tone.Name == name) return &tone;
    return nullptr;
}

const catalogue::Tone* FavoritesFolder::ByTone(const catalogue::Tone& wanted) const {
    for (const auto& tone : FavoritesTones)
        if (IsSameTone(tone, wanted)) return &tone;
    return nullptr;
}

bool FavoritesFolder::RemoveTone(const catalogue::Tone& wanted) {
    for (auto it = FavoritesTones.begin(); it != FavoritesTones.end(); ++it) {
        if (IsSameTone(*it, wanted)) {
            FavoritesTones.erase(it);
            return true;
        }
    }
    return false;
}

bool FavoritesList::IsFavorite(const catalogue::Tone& tone) const {
    for (const auto& folder : folders)
        if (folder.Holds(tone)) return true;
    return false;
}

int FavoritesList::UnreadCount() const {
    int count = 0;
    for (const auto& folder : folders) count += folder.UnreadCount();
    return count;
}

QString FavoritesSettingsString(const FavoritesList& list) {
    QStringList folderTexts;
    for (const auto& folder : list.folders) {
        QStringList records;
        for (const auto& tone : folder.FavoritesTones) {
            records << QStringList{QString::number(tone.GroupIndex),
                                   QString::number(tone.CategoryIndex),
                                   QString::number(tone.ToneIndex),
                                   WithoutControlCharacters(tone.Group),
                                   WithoutControlCharacters(tone.Category),
                                   WithoutControlCharacters(tone.Name)}
                           .join(FIELD_SEPARATOR);
        }
        records << folder.unreadRecords;
        folderTexts << WithoutControlCharacters(folder.Name) + FOLDER_NAME_END + records.join(RECORD_SEPARATOR) +
                           folder.unreadRest;
    }
    return folderTexts.join(FOLDER_SEPARATOR);
}

QString FavoritesReadResult::Message() const {
    if (!readable) return QObject::tr("The stored favourites could not be read. They are kept as they were stored.");
    if (unread == 0) return {};
    if (unread == 1) return QObject::tr("One stored favourite could not be read. It is kept in the settings as it was.");
    return QObject::tr("%1 stored favourites could not be read. They are kept in the settings as they were.").arg(unread);
}

FavoritesReadResult ReadFavoritesString(const QString& stored) {
    FavoritesReadResult result;
    const QString text = WithoutOuterLineEnds(stored);
    if (text.isEmpty()) return result;
    for (const QString& folderText : text.split(FOLDER_SEPARATOR)) {
        const QStringList pieces = folderText.split(FOLDER_NAME_END);
        FavoritesFolder folder(pieces[0]);
        if (pieces.size() > 1) {
            // An empty record list is a folder without tones; an empty record between separators
            // holds nothing to keep.
            for (const QString& record : pieces[1].split(RECORD_SEPARATOR, Qt::SkipEmptyParts)) {
                catalogue::Tone tone;
                if (ReadRecord(record, tone)) {
                    folder.FavoritesTones.push_back(std::move(tone));
                } else {
                    folder.unreadRecords << record;
                    ++result.unread;
                }
            }
        }
        if (pieces.size() > 2) {
            const qsizetype restStart = pieces[0].size() + 1 + pieces[1].size();
            folder.unreadRest = folderText.mid(restStart);
            ++result.unread;
        }
        result.list.folders.push_back(std::move(folder));
    }
    return result;
}

FavoritesReadResult ReadFavoritesValue(const QVariant& stored) {
    // An INI file edited by hand turns an unquoted value with commas into a list. As a text such a
    // list of two or more items is empty, which read as no favourites, and the next save replaced
    // the user's favourites by none; its items are joined again instead.
    if (stored.userType() == QMetaType::QStringList) return ReadFavoritesString(stored.toStringList().join(u','));
    if (stored.isValid() && !stored.canConvert<QString>()) {
        FavoritesReadResult nothing;
        nothing.readable = false;
        return nothing;
    }
    return ReadFavoritesString(stored.toString());
}

FolderPlace PlaceOf(const FavoritesList& list, int folderIndex) {
    FolderPlace place;
    place.name = list.folders[static_cast<std::size_t>(folderIndex)].Name;
    for (int i = 0; i < folderIndex; ++i)
        if (list.folders[static_cast<std::size_t>(i)].Name == place.name) ++place.rank;
    return place;
}

int FolderAt(const FavoritesList& list, const FolderPlace& place) {
    int rank = 0;
    for (std::size_t i = 0; i < list.folders.size(); ++i)
        if (list.folders[i].Name == place.name && rank++ == place.rank) return static_cast<int>(i);
    return -1;
}

FavoritesChange AddToneChange(const FavoritesList& list, int folderIndex, const catalogue::Tone& tone) {
    FavoritesChange change;
    change.kind = FavoritesChange::Kind::ADD_TONE;
    change.folder = PlaceOf(list, folderIndex);
    change.tone = tone;
    return change;
}

std::optional<FavoritesChange> RemoveToneChange(const FavoritesList& list, int folderIndex, const catalogue::Tone& tone) {
    const catalogue::Tone* held = list.folders[static_cast<std::size_t>(folderIndex)].ByTone(tone);
    if (held == nullptr) return std::nullopt;
    FavoritesChange change;
    change.kind = FavoritesChange::Kind::REMOVE_TONE;
    change.folder = PlaceOf(list, folderIndex);
    change.tone = *held;
    return change;
}

FavoritesChange NewFolderChange(const QString& name) {
    FavoritesChange change;
    change.kind = FavoritesChange::Kind::NEW_FOLDER;
    change.folder.name = FavoritesFolder(name).Name;
    return change;
}

FavoritesChange DeleteFolderChange(const FavoritesList& list, int folderIndex) {
    FavoritesChange change;
    change.kind = FavoritesChange::Kind::DELETE_FOLDER;
    change.folder = PlaceOf(list, folderIndex);
    return change;
}

FavoritesChange ReplaceAllChange(FavoritesList imported) {
    FavoritesChange change;
    change.kind = FavoritesChange::Kind::REPLACE_ALL;
    imported.pending.clear();
    change.all = std::make_shared<const FavoritesList>(std::move(imported));
    return change;
}

namespace {

// The same favourite as stored: the six fields the settings string keeps.
bool IsSameStoredTone(const catalogue::Tone& a, const catalogue::Tone& b) {
    return a.GroupIndex == b.GroupIndex && a.CategoryIndex == b.CategoryIndex && a.ToneIndex == b.ToneIndex &&
           IsSameTone(a, b);
}

}  // namespace

ChangeOutcome MakeChange(FavoritesList& list, const FavoritesChange& change) {
    using Kind = FavoritesChange::Kind;
    if (change.kind == Kind::REPLACE_ALL) {
        list.folders = change.all->folders;
        return ChangeOutcome::MADE;
    }
    if (change.kind == Kind::NEW_FOLDER) {
        // Two copies that each make a folder of one name mean one folder; the page makes no second
        // folder of a name either.
        if (FolderAt(list, change.folder) >= 0) return ChangeOutcome::ALREADY_THERE;
        list.folders.emplace_back(change.folder.name);
        return ChangeOutcome::MADE;
    }
    const int at = FolderAt(list, change.folder);
    if (at < 0) return ChangeOutcome::FOLDER_GONE;
    if (change.kind == Kind::DELETE_FOLDER) {
        list.folders.erase(list.folders.begin() + at);
        return ChangeOutcome::MADE;
    }
    FavoritesFolder& folder = list.folders[static_cast<std::size_t>(at)];
    if (change.kind == Kind::ADD_TONE) {
        if (folder.Holds(change.tone)) return ChangeOutcome::ALREADY_THERE;
        folder.Add(change.tone);
        return ChangeOutcome::MADE;
    }
    auto& tones = folder.FavoritesTones;
    for (auto it = tones.begin(); it != tones.end(); ++it) {
        if (IsSameStoredTone(*it, change.tone)) {
            tones.erase(it);
            return ChangeOutcome::MADE;
        }
    }
    return ChangeOutcome::TONE_GONE;
}

QString ChangeNotMadeText(const FavoritesChange& change, ChangeOutcome outcome) {
    using Kind = FavoritesChange::Kind;
    const QString& folder = change.folder.name;
    const QString& tone = change.tone.Name;
    switch (outcome) {
    case ChangeOutcome::MADE: return {};
    case ChangeOutcome::ALREADY_THERE:
        if (change.kind == Kind::NEW_FOLDER)
            return QObject::tr("The stored favourites have a folder \"%1\" already; no second one was made.").arg(folder);
        return QObject::tr("The folder \"%1\" already holds %2; nothing was added.").arg(folder, tone);
    case ChangeOutcome::FOLDER_GONE:
        if (change.kind == Kind::ADD_TONE)
            return QObject::tr("The folder \"%1\" is no longer in the stored favourites; %2 was not added.").arg(folder, tone);
        if (change.kind == Kind::REMOVE_TONE)
            return QObject::tr("The folder \"%1\" is no longer in the stored favourites; nothing was removed.").arg(folder);
        return QObject::tr("The folder \"%1\" is no longer in the stored favourites; nothing was deleted.").arg(folder);
    case ChangeOutcome::TONE_GONE:
        return QObject::tr("The folder \"%1\" no longer holds %2; nothing was removed.").arg(folder, tone);
    }
    return {};
}

void MakeAndKeepChange(FavoritesList& list, FavoritesChange change) {
    if (change.kind == FavoritesChange::Kind::REPLACE_ALL) list.pending.clear();
    MakeChange(list, change);
    list.pending.push_back(std::move(change));
}

FavoritesStoreResult StoreFavorites(platform::Settings& settings, FavoritesList& list, bool replaceUnreadable) {
    FavoritesStoreResult result;
    // Decided inside the store's change, where the value is the one the store holds at that moment.
    std::optional<FavoritesList> made;
    QString written;
    const bool stored = settings.UpdateValue(FAVORITES_SETTING, [&](const QVariant& now) -> std::optional<QVariant> {
        made.reset();
        result.notMade.clear();
        result.unreadable = false;
        if (list.storedValueKnown && now.userType() == list.storedValue.userType() && now == list.storedValue) {
            // Nobody has stored favourites since this model was read or stored: it is the answer.
            written = FavoritesSettingsString(list);
            return QVariant(written);
        }
        FavoritesReadResult read = ReadFavoritesValue(now);
        if (!read.readable) {
            if (!replaceUnreadable) {
                result.unreadable = true;
                return std::nullopt;
            }
            // What the user agreed to: the favourites shown in place of what nobody can read.
            written = FavoritesSettingsString(list);
            return QVariant(written);
        }
        made.emplace();
        made->folders = std::move(read.list.folders);
        for (const FavoritesChange& change : list.pending) {
            const QString why = ChangeNotMadeText(change, MakeChange(*made, change));
            if (!why.isEmpty()) result.notMade << why;
        }
        written = FavoritesSettingsString(*made);
        return QVariant(written);
    });
    if (!stored) {
        result.notMade.clear();
        return result;
    }
    result.stored = true;
    // The model keeps what it knows beyond the stored text (each tone's catalogue row) unless the
    // store held something else.
    if (made && written != FavoritesSettingsString(list)) {
        list.folders = std::move(made->folders);
        result.othersChanged = true;
    }
    list.pending.clear();
    list.storedUnreadable = false;
    list.storedValue = QVariant(written);
    list.storedValueKnown = true;
    return result;
}

FavoritesLoadResult LoadFavoritesFromSettings(const platform::Settings& settings, std::shared_ptr<FavoritesList>& list) {
    FavoritesLoadResult result;
    if (!settings.Contains(FAVORITES_SETTING)) return result;
    result.present = true;
    result.read = ReadFavoritesValue(settings.Value(FAVORITES_SETTING));
    if (!list) list = std::make_shared<FavoritesList>();
    list->folders = result.read.list.folders;
    list->storedUnreadable = !result.read.readable;
    list->pending.clear();
    list->storedValue = settings.Value(FAVORITES_SETTING);
    list->storedValueKnown = result.read.readable;
    return result;
}

}  // namespace velmora::librarian
