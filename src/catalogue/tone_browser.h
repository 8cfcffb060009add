#pragma once
// What the main page's tone browser lists, without a widget: the groups of the catalogue (then
// "Studio Sets"), the categories of a group and the tones of a category, sorted as a person expects
// (the user's locale, stable), and the search over tone names and drum instrument names. Every
// entry carries the catalogue row (or kit row) it stands for, so a choice is never found again by
// its displayed text: a user tone named like a preset, or a name with a comma, selects itself.
#include "catalogue/drum_key_assign_lists.h"
#include "catalogue/tone_list.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::catalogue {

inline const QString STUDIO_SETS_GROUP = QStringLiteral("Studio Sets");
inline const QString SEARCH_TONES_HEADER = QStringLiteral("=== Tones =============");
inline const QString SEARCH_DRUMS_HEADER = QStringLiteral("=== Drums ==============");

struct ToneEntry {
    QString text;  // the tone's name
    int row = -1;  // its catalogue row
};

struct SearchLine {
    enum Kind : std::uint8_t { TONES_HEADER, TONE, DRUMS_HEADER, INSTRUMENT };
    Kind kind = TONES_HEADER;
    QString text;    // as shown
    int row = -1;    // TONE: the catalogue row
    int kitRow = -1;  // INSTRUMENT: the drum key-name row
    int key = -1;     // INSTRUMENT: the MIDI key
    QString group;    // TONE and INSTRUMENT: the tone's group, category and name (for an instrument
    QString category;  // line the kit: category "Drum")
    QString name;
};

class ToneBrowser {
public:
    // Both tables must outlive the browser; every later change of the tone table is seen, and rows
    // appended to the drum table.
    ToneBrowser(const catalogue::ToneTable& tones, const catalogue::DrumKeyAssignLists& drums);

    // Column 0 in order of first appearance, then "Studio Sets".
    QStringList Groups();
    // The categories of a group, each once, in the locale's order.
    QStringList Categories(const QString& group);
    // The tones of a group and category that the filter admits, by name in the locale's order,
    // equal names in catalogue order. User rows ("(User)") need `user`, all others `preset`.
    std::vector<ToneEntry> ToneNames(const QString& group, const QString& category, bool user, bool preset);

    // Every tone whose name contains the text and every drum instrument whose name does (without
    // regard to case), under the two headers. Tones are searched under the filter: user rows with
    // `user`, rows labelled "(Preset)" with `preset`, the expansion rows only with both.
    std::vector<SearchLine> Search(const QString& text, bool user, bool preset);
    static constexpr int MIN_SEARCH_LENGTH = 3;

    // Builds one piece of the index that the lists and the search use (a millisecond of work at
    // most), for a caller with other work to let through between the pieces; true once the index
    // is complete for the tables as they stand. The lists and the search build what is left.
    bool IndexSome();

private:
    // The sort orders and lower-cased names follow every change of the tone table, and the drum
    // table as it grows.
    void Refresh();
    const catalogue::ToneTable& tones;
    const catalogue::DrumKeyAssignLists& drums;
    QCollator collator;
    std::optional<std::uint64_t> indexedChanges;  // the tone table's change count when indexed
    std::size_t indexedKits = 0;
    QStringList groups;               // column 0 in order of first appearance
    std::vector<int> byCategory;      // row numbers sorted by column 1
    std::vector<int> byName;          // row numbers sorted by column 3
    std::vector<std::string> lowerNames;  // column 3 lower-cased, per row
    std::vector<std::vector<std::string>> lowerKeyNames;  // per kit row, per key
    // The tone table's index as far as IndexSome has built it, for the table at its change count
    // `changes`.
    struct Building {
        enum Step : std::uint8_t { CATEGORY_KEYS, CATEGORY_ORDER, NAME_KEYS, NAME_ORDER, GROUPS_AND_NAMES };
        std::optional<std::uint64_t> changes;
        Step step = CATEGORY_KEYS;
        std::vector<QCollatorSortKey> keys;  // of the column being sorted
    };
    Building building;
};

}  // namespace velmora::catalogue
