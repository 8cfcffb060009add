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

QStringView WithoutOuterLineEnds(QStringView text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsLineEnd(text[first])) ++first;
    while (last > first && IsLineEnd(text[last - 1])) --last;
    return text.sliced(first, last - first);
}

// Whether WithoutControlCharacters may have to drop something of the text: a control character, a
// surrogate (which it keeps only in a pair) or one of the two non-characters. Most names hold none,
// and then keep their text as it is, shared.
bool MayLoseCharacters(QStringView text) {
    // Without a branch per character, which keeps this scan of every name cheap.
    bool may = false;
    for (const QChar c : text) {
        const unsigned u = c.unicode();
        may |= (u < 0x20) | (u - 0x7F < 0x21) | (u - 0xD800 < 0x800) | (u >= 0xFFFE);
    }
    return may;
}

// Signed 32-bit decimal, blanks around the digits and a sign allowed.
bool ReadInt32(QStringView field, int& value) {
    // The form the writer gives, read by hand: a minus and up to nine digits cannot leave the range.
    const qsizetype sign = !field.isEmpty() && field[0] == u'-' ? 1 : 0;
    if (field.size() > sign && field.size() <= sign + 9) {
        int v = 0;
        qsizetype i = sign;
        for (; i < field.size() && field[i] >= u'0' && field[i] <= u'9'; ++i) v = v * 10 + (field[i].unicode() - u'0');
        if (i == field.size()) {
            value = sign != 0 ? -v : v;
            return true;
        }
    }
    bool ok = false;
    const int v = field.trimmed().toInt(&ok, 10);
    if (!ok) return false;
    value = v;
    return true;
}

// A name field as the model keeps it, without control characters.
QString NameField(QStringView field) {
    return MayLoseCharacters(field) ? WithoutControlCharacters(field.toString()) : field.toString();
}

// The same, for a field that records read one after the other tend to share (a group, a category):
// one equal to the one before (`last`) shares its text.
QString SharedNameField(QStringView field, QString& last) {
    if (MayLoseCharacters(field)) return WithoutControlCharacters(field.toString());
    if (field != last) last = field.toString();
    return last;
}

// The texts that records read one after the other share.
struct SharedNames {
    QString group;
    QString category;
};

// One record; false when it is not six fields with three numbers.
bool ReadRecord(QStringView record, catalogue::Tone& tone, SharedNames& shared) {
    QStringView fields[FIELDS_PER_RECORD];
    int count = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= record.size(); ++i) {
        if (i < record.size() && record[i] != FIELD_SEPARATOR) continue;
        if (count == FIELDS_PER_RECORD) return false;
        fields[count++] = record.sliced(from, i - from);
        from = i + 1;
    }
    if (count != FIELDS_PER_RECORD) return false;
    int group = 0, category = 0, number = 0;
    if (!ReadInt32(fields[0], group) || !ReadInt32(fields[1], category) || !ReadInt32(fields[2], number))
        return false;
    tone = catalogue::Tone{};
    tone.GroupIndex = group;
    tone.CategoryIndex = category;
    tone.ToneIndex = number;
    tone.Group = SharedNameField(fields[3], shared.group);
    tone.Category = SharedNameField(fields[4], shared.category);
    tone.Name = NameField(fields[5]);
    tone.Index = -1;
    return true;
}

// The folder stored as `folderText`, its unread pieces counted into `unread`.
FavoritesFolder ReadFolder(QStringView folderText, SharedNames& shared, int& unread) {
    const qsizetype nameEnd = folderText.indexOf(FOLDER_NAME_END);
    FavoritesFolder folder((nameEnd < 0 ? folderText : folderText.first(nameEnd)).toString());
    if (nameEnd < 0) return folder;
    const qsizetype recordsEnd = folderText.indexOf(FOLDER_NAME_END, nameEnd + 1);
    const QStringView records =
        folderText.sliced(nameEnd + 1, (recordsEnd < 0 ? folderText.size() : recordsEnd) - nameEnd - 1);
    // An empty record list is a folder without tones; an empty record between separators holds
    // nothing to keep.
    for (qsizetype from = 0; from <= records.size();) {
        qsizetype end = records.indexOf(RECORD_SEPARATOR, from);
        if (end < 0) end = records.size();
        const QStringView record = records.sliced(from, end - from);
        from = end + 1;
        if (record.isEmpty()) continue;
        catalogue::Tone tone;
        if (ReadRecord(record, tone, shared)) {
            folder.FavoritesTones.push_back(std::move(tone));
        } else {
            folder.unreadRecords << record.toString();
            ++unread;
        }
    }
    if (recordsEnd >= 0) {
        folder.unreadRest = folderText.sliced(recordsEnd).toString();
        ++unread;
    }
    return folder;
}

}  // namespace

QString WithoutControlCharacters(const QString& text) {
    if (!MayLoseCharacters(text)) return text;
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

namespace {

// Whether the writer puts down one text for the two names.
bool SameWrittenName(const QString& a, const QString& b) {
    return a == b || WithoutControlCharacters(a) == WithoutControlCharacters(b);
}

// Whether the writer puts down one record for the two tones: the catalogue row is not written.
bool SameWrittenRecord(const catalogue::Tone& a, const catalogue::Tone& b) {
    return a.GroupIndex == b.GroupIndex && a.CategoryIndex == b.CategoryIndex && a.ToneIndex == b.ToneIndex &&
           SameWrittenName(a.Name, b.Name) && SameWrittenName(a.Group, b.Group) &&
           SameWrittenName(a.Category, b.Category);
}

bool SameWrittenFolder(const FavoritesFolder& a, const FavoritesFolder& b) {
    if (a.FavoritesTones.size() != b.FavoritesTones.size() || a.unreadRecords != b.unreadRecords ||
        a.unreadRest != b.unreadRest || !SameWrittenName(a.Name, b.Name))
        return false;
    for (std::size_t i = 0; i < a.FavoritesTones.size(); ++i)
        if (!SameWrittenRecord(a.FavoritesTones[i], b.FavoritesTones[i])) return false;
    return true;
}

// Whether the list's settings string reads back into just its folders, records and kept pieces: each
// kept record is one the reader keeps (not empty, no separator of records or folders or a name end,
// not readable as a tone) and each kept rest starts at a name end and holds no folder separator. The
// reader keeps only such pieces, so this fails only for pieces put into a model by hand.
bool ReadsBackAsItIs(const FavoritesList& list) {
    for (const auto& folder : list.folders) {
        for (const QString& record : folder.unreadRecords) {
            catalogue::Tone tone;
            SharedNames shared;
            if (record.isEmpty() || record.contains(RECORD_SEPARATOR) || record.contains(FOLDER_NAME_END) ||
                record.contains(FOLDER_SEPARATOR) || ReadRecord(record, tone, shared))
                return false;
        }
        const QString& rest = folder.unreadRest;
        if (!rest.isEmpty() && (rest[0] != FOLDER_NAME_END || rest.contains(FOLDER_SEPARATOR))) return false;
    }
    return true;
}

}  // namespace

bool SameSettingsString(const FavoritesList& a, const FavoritesList& b) {
    bool same = a.folders.size() == b.folders.size();
    // A favourite added or taken out elsewhere shows in the counts, before any name is compared.
    for (std::size_t i = 0; same && i < a.folders.size(); ++i)
        same = a.folders[i].FavoritesTones.size() == b.folders[i].FavoritesTones.size();
    for (std::size_t i = 0; same && i < a.folders.size(); ++i) same = SameWrittenFolder(a.folders[i], b.folders[i]);
    if (same) return true;
    // Two texts that read back into their lists as they are differ where the lists differ.
    if (ReadsBackAsItIs(a) && ReadsBackAsItIs(b)) return false;
    return FavoritesSettingsString(a) == FavoritesSettingsString(b);
}

QString FavoritesReadResult::Message() const {
    if (!readable) return QObject::tr("The stored favourites could not be read. They are kept as they were stored.");
    if (unread == 0) return {};
    if (unread == 1) return QObject::tr("One stored favourite could not be read. It is kept in the settings as it was.");
    return QObject::tr("%1 stored favourites could not be read. They are kept in the settings as they were.").arg(unread);
}

FavoritesReadResult ReadFavoritesString(const QString& stored) {
    FavoritesReadResult result;
    const QStringView text = WithoutOuterLineEnds(stored);
    if (text.isEmpty()) return result;
    SharedNames shared;
    for (qsizetype from = 0; from <= text.size();) {
        qsizetype end = text.indexOf(FOLDER_SEPARATOR, from);
        if (end < 0) end = text.size();
        result.list.folders.push_back(ReadFolder(text.sliced(from, end - from), shared, result.unread));
        from = end + 1;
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
    if (made && !SameSettingsString(*made, list)) {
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
