/*
 * Keeps an index over the tone and drum tables and answers the browser's lists and search from it.
 * IndexSome advances the index by one piece per call, and Refresh repeats it until nothing is
 * left; each list method and the search call Refresh first, so they never read a half-built index.
 * For the tone table, one pass sorts the rows by category, a second by name, and a last piece
 * collects groups and lower-cased names. The drum names follow once the tone index is current. The
 * index holds row numbers, and texts are read from the tables when a list is made.
 */
#include "catalogue/tone_browser.h"

#include "base/ascii_case.h"

#include <QCollatorSortKey>
#include <QStringBuilder>

#include <algorithm>
#include <set>

namespace velmora::catalogue {
namespace {

using catalogue::ToneColumn;

// The rows whose sort keys one piece of the index makes: about a third of a millisecond.
constexpr int kKeysPerPiece = 1000;

// Rows sorted by their keys in the collator's order; equal keys keep catalogue order.
std::vector<int> SortedBy(const std::vector<QCollatorSortKey>& keys) {
    const int n = static_cast<int>(keys.size());
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
    // The keys stand in row order, so the position of a key is its row number. Stability is what
    // keeps equal names in catalogue order, as the list starts out ascending.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return keys[static_cast<std::size_t>(a)].compare(keys[static_cast<std::size_t>(b)]) < 0;
    });
    return order;
}

// A row's label may be neither of these two, so a row that is not a user row is not necessarily a
// preset; Search relies on the difference.
bool IsUser(const catalogue::ToneRow& row) { return row[catalogue::TYPE_LABEL] == catalogue::ToneList::USER_LABEL; }
bool IsPreset(const catalogue::ToneRow& row) { return row[catalogue::TYPE_LABEL] == catalogue::ToneList::PRESET_LABEL; }

// The user's locale; where the system names none (the "C" locale of a bare shell or a service),
// English order stands in, since "C" means code-point order, which nobody reads lists in.
QLocale SortLocale() {
    const QLocale system;
    return system.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : system;
}

}  // namespace

ToneBrowser::ToneBrowser(const catalogue::ToneTable& tones, const catalogue::DrumKeyAssignLists& drums)
    : tones(tones), drums(drums), collator(SortLocale()) {}

// Ends because each call either moves the build forward or finds it complete; with a current index
// the first call returns true.
void ToneBrowser::Refresh() {
    while (!IndexSome()) {
    }
}

bool ToneBrowser::IndexSome() {
    // indexedChanges is empty before the first build and so differs from any count. It is set only
    // by the last piece, so an unfinished index never counts as current.
    if (indexedChanges != tones.Changes()) {
        // A table that changed since the build began is indexed from the start.
        if (building.changes != tones.Changes()) building = Building{tones.Changes()};
        switch (building.step) {
            case Building::CATEGORY_KEYS:
            case Building::NAME_KEYS: {
                // Both key steps share this code and differ only in the column read and the step
                // that follows.
                const bool names = building.step == Building::NAME_KEYS;
                const ToneColumn column = names ? catalogue::NAME : catalogue::CATEGORY;
                // The number of keys made so far doubles as the position to go on from. With 2500
                // rows the pieces end at 1000, 2000 and 2500; an empty table moves on to the next
                // step at once.
                const int end = std::min(tones.size(), static_cast<int>(building.keys.size()) + kKeysPerPiece);
                for (int i = static_cast<int>(building.keys.size()); i < end; ++i)
                    building.keys.push_back(collator.sortKey(QString::fromStdString(tones[i][column])));
                if (end == tones.size()) building.step = names ? Building::NAME_ORDER : Building::CATEGORY_ORDER;
                return false;
            }
            case Building::CATEGORY_ORDER:
                byCategory = SortedBy(building.keys);
                // The name pass needs an empty list: leftover category keys would make it look
                // finished and would be sorted in place of the names.
                building.keys.clear();
                building.step = Building::NAME_KEYS;
                return false;
            case Building::NAME_ORDER:
                byName = SortedBy(building.keys);
                building.keys.clear();
                building.step = Building::GROUPS_AND_NAMES;
                return false;
            case Building::GROUPS_AND_NAMES: break;
        }
        // Drops the build state; its empty change count makes the next change of the table start
        // again at the category keys.
        building = Building{};
        groups.clear();
        std::set<std::string> seen;
        for (int i = 0; i < tones.size(); ++i) {
            const auto& g = tones[i][catalogue::GROUP];
            // The set only tells whether a group was met before; the list itself keeps the order
            // of first appearance.
            if (seen.insert(g).second) groups << QString::fromStdString(g);
        }
        lowerNames.clear();
        lowerNames.reserve(static_cast<std::size_t>(tones.size()));
        for (int i = 0; i < tones.size(); ++i) lowerNames.push_back(base::AsciiLower(tones[i][catalogue::NAME]));
        indexedChanges = tones.Changes();
        return false;
    }
    // Only rows beyond those already indexed are lower-cased, and growth is noticed by the row
    // count alone. An edit inside an indexed row is therefore not picked up.
    if (indexedKits != drums.ToneNames.size()) {
        lowerKeyNames.resize(drums.ToneNames.size());
        for (std::size_t r = indexedKits; r < drums.ToneNames.size(); ++r) {
            auto& lowered = lowerKeyNames[r];
            lowered.clear();
            for (const auto& name : drums.ToneNames[r]) lowered.push_back(base::AsciiLower(name));
        }
        indexedKits = drums.ToneNames.size();
    }
    return true;
}

QStringList ToneBrowser::Groups() {
    Refresh();
    QStringList out = groups;
    out << STUDIO_SETS_GROUP;
    return out;
}

QStringList ToneBrowser::Categories(const QString& group) {
    Refresh();
    const std::string g = group.toStdString();
    QStringList out;
    std::set<std::string> seen;
    // Walking the rows in sorted order yields sorted categories. The set is needed to drop
    // repeats, since rows of other groups lie in between and different spellings may rank as
    // equal.
    for (const int i : byCategory) {
        const auto& row = tones[i];
        if (row[catalogue::GROUP] == g && seen.insert(row[catalogue::CATEGORY]).second)
            out << QString::fromStdString(row[catalogue::CATEGORY]);
    }
    return out;
}

std::vector<ToneEntry> ToneBrowser::ToneNames(const QString& group, const QString& category, bool user, bool preset) {
    Refresh();
    std::vector<ToneEntry> out;
    if (!user && !preset) return out;
    const std::string g = group.toStdString();
    const std::string c = category.toStdString();
    for (const int i : byName) {
        const auto& row = tones[i];
        if (row[catalogue::GROUP] != g || row[catalogue::CATEGORY] != c) continue;
        const bool isUser = IsUser(row);
        // Here `preset` admits every row that is not a user row, expansion rows included, unlike
        // in Search.
        if ((user && isUser) || (preset && !isUser)) out.push_back({QString::fromStdString(row[catalogue::NAME]), i});
    }
    return out;
}

std::vector<SearchLine> ToneBrowser::Search(const QString& text, bool user, bool preset) {
    Refresh();
    std::vector<SearchLine> out;
    // MIN_SEARCH_LENGTH is not applied here: an empty text is found in every name and lists all
    // admitted tones and all named keys.
    const std::string needle = base::AsciiLower(text.toStdString());
    out.push_back({SearchLine::TONES_HEADER, SEARCH_TONES_HEADER});
    const int n = tones.size();
    for (int i = 0; i < n; ++i) {
        if (lowerNames[static_cast<std::size_t>(i)].find(needle) == std::string::npos) continue;
        const auto& row = tones[i];
        const bool isUser = IsUser(row);
        const bool isPreset = IsPreset(row);
        // A user row passes with `user` and a "(Preset)" row with `preset`. A row with another
        // label needs `preset` for the first half and `user` for the second, hence both.
        const bool admitted = ((user && isUser) || (preset && !isUser)) && ((preset && isPreset) || (user && !isPreset));
        if (!admitted) continue;
        SearchLine line;
        line.kind = SearchLine::TONE;
        line.row = i;
        line.group = QString::fromStdString(row[catalogue::GROUP]);
        line.category = QString::fromStdString(row[catalogue::CATEGORY]);
        line.name = QString::fromStdString(row[catalogue::NAME]);
        line.text = line.name % u", " % line.group % u", " % line.category;
        out.push_back(std::move(line));
    }
    out.push_back({SearchLine::DRUMS_HEADER, SEARCH_DRUMS_HEADER});
    const QString drum = QStringLiteral("Drum");
    // Row 0 is the header. The filter flags play no part for instruments, so their lines appear
    // whatever `user` and `preset` say.
    for (std::size_t r = 1; r < drums.ToneNames.size(); ++r) {
        const auto& row = drums.ToneNames[r];
        // Lines up with the kit row column by column: the lower-cased text is searched, the
        // original is shown.
        const auto& lowered = lowerKeyNames[r];
        // A kit's lines share its group and name (a kit of one instrument on every key has 60 and more).
        QString group, kit;
        bool kitTexts = false;
        for (std::size_t c = catalogue::DrumKeyAssignLists::FIRST_KEY_COLUMN; c < row.size() && c < lowered.size(); ++c) {
            if (row[c].empty() || lowered[c].find(needle) == std::string::npos) continue;
            // Converted at the kit's first hit, so kits without a match cost no conversion.
            if (!kitTexts) {
                group = QString::fromStdString(row[0]);
                kit = QString::fromStdString(row[1]);
                kitTexts = true;
            }
            SearchLine line;
            line.kind = SearchLine::INSTRUMENT;
            line.kitRow = static_cast<int>(r);
            // Column 2 is key 21 and column 89 is key 108.
            line.key = static_cast<int>(c) - catalogue::DrumKeyAssignLists::FIRST_KEY_COLUMN + catalogue::DrumKeyAssignLists::FIRST_KEY;
            line.group = group;
            line.category = drum;
            line.name = kit;
            line.text = QString::fromStdString(row[c]) % u", " % group % u", " % kit % u'\t';
            out.push_back(std::move(line));
        }
    }
    return out;
}

}  // namespace velmora::catalogue
