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

bool SaveFavoritesToSettings(platform::Settings& settings, const FavoritesList& list) {
    return settings.SetValue(FAVORITES_SETTING, FavoritesSettingsString(list));
}

FavoritesLoadResult LoadFavoritesFromSettings(const platform::Settings& settings, std::shared_ptr<FavoritesList>& list) {
    FavoritesLoadResult result;
    if (!settings.Contains(FAVORITES_SETTING)) return result;
    result.present = true;
    result.read = ReadFavoritesValue(settings.Value(FAVORITES_SETTING));
    if (!list) list = std::make_shared<FavoritesList>();
    list->folders = result.read.list.folders;
    list->storedUnreadable = !result.read.readable;
    list->unstored = false;
    return result;
}

}  // namespace velmora::librarian
