/*
 * Loads the table of drum key names and answers look-ups in it by group and kit name. The preset
 * rows are parsed once and copied into each object, whose own copy then grows through
 * AppendUserKit. Look-ups go through FindKit, which wants both texts exactly; only
 * KeyboardNameList, for SRX-01 kits other than the menus, picks a row by name endings instead.
 * Rows built here all have ROW_TEXTS texts, but ToneNames is public, so the look-ups still check
 * each row's own length.
 */
#include "catalogue/drum_key_assign_lists.h"

#include "base/ascii_case.h"
#include "base/printable_ascii.h"

#include "data/data_files.h"
#include "data/tsv.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace velmora::catalogue {
namespace {

bool EndsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

struct KeywordRule {
    std::string_view kitNameEnding;  // of the lower-cased kit name
    std::string_view rowEnding;      // of the range row's kit name
};
// No kit name ending here is the tail of another, so at most one rule fits a name and their order
// does not matter. The leading blanks count: "room k" meets the " k" rule, "kick" does not.
constexpr std::array<KeywordRule, 7> RANGE_RULES = {{
    {"kit", "Drum Kit"},
    {" k", "Kick"},
    {"sn", "Snare"},
    {"tom", "Tom"},
    {" hat", "Hi-Hat"},
    {" crash", "Crash"},
    {" ride", "Ride"},
}};

}  // namespace

DrumKeyAssignLists::DrumKeyAssignLists() {
    // A function-local static: the text is parsed at the first construction only, and later
    // objects just copy the result.
    static const std::vector<std::vector<std::string>> rows = [] {
        std::vector<std::vector<std::string>> out;
        for (const auto& fields : data::ParseTsv(data::kDrumKeyNamesTsv, /*skipHeader=*/false)) {
            std::vector<std::string> row(ROW_TEXTS);
            // A short line leaves "" in the remaining columns and a long one is cut, so each row
            // ends up with 90 texts.
            for (std::size_t c = 0; c < fields.size() && c < row.size(); ++c) row[c] = std::string(fields[c]);
            out.push_back(std::move(row));
        }
        return out;
    }();
    ToneNames = rows;
}

// Starts behind the header row; of two rows with the same group and kit name, the earlier one is
// found.
int DrumKeyAssignLists::FindKit(std::string_view group, std::string_view kitName) const {
    for (std::size_t r = 1; r < ToneNames.size(); ++r) {
        const auto& row = ToneNames[r];
        if (row.size() >= 2 && row[0] == group && row[1] == kitName) return static_cast<int>(r);
    }
    return -1;
}

std::optional<std::vector<std::string>> DrumKeyAssignLists::KeyboardNameList(std::string_view group,
                                                                              std::string_view kitName) const {
    int chosen = -1;
    if (group == SRX01_GROUP && !EndsWith(kitName, " Menu")) {
        const std::string lower = base::AsciiLower(kitName);
        // The first row of the group that fits wins. A kit name ending in " SN" is lower-cased,
        // meets the "sn" rule and takes the first row whose name ends in "Snare"; the row's own
        // name is compared with its case kept.
        for (std::size_t r = 1; r < ToneNames.size() && chosen < 0; ++r) {
            const auto& row = ToneNames[r];
            if (row.size() < 2 || row[0] != group) continue;
            for (const auto& rule : RANGE_RULES) {
                if (EndsWith(lower, rule.kitNameEnding) && EndsWith(row[1], rule.rowEnding)) {
                    chosen = static_cast<int>(r);
                    break;
                }
            }
        }
    } else {
        chosen = FindKit(group, kitName);
    }
    if (chosen < 0) return std::nullopt;
    const std::size_t columns = ToneNames.empty() ? ROW_TEXTS : ToneNames[0].size();
    const auto& row = ToneNames[static_cast<std::size_t>(chosen)];
    std::vector<std::string> names;
    names.reserve(KEY_COUNT);
    // A user row cut short gives the names it has, never a read past its end.
    for (std::size_t c = FIRST_KEY_COLUMN; c < columns && c < row.size(); ++c) names.push_back(row[c]);
    return names;
}

std::string DrumKeyAssignLists::NameOfInstrument(std::string_view group, std::string_view kitName, int key) const {
    if (key < FIRST_KEY || key > LAST_KEY) return {};
    const int r = FindKit(group, kitName);
    if (r < 0) return {};
    const auto& row = ToneNames[static_cast<std::size_t>(r)];
    // Key 60 reads column 60 - 21 + 2 = 41. The range check above keeps the result from going
    // negative before the cast.
    const auto column = static_cast<std::size_t>(key - FIRST_KEY + FIRST_KEY_COLUMN);
    return column < row.size() ? row[column] : std::string();
}

std::optional<std::vector<std::string>> DrumKeyAssignLists::NameList(std::string_view group, std::string_view kitName) const {
    static constexpr std::array<std::string_view, 12> NOTE_NAMES = {"C",  "C#", "D",  "D#", "E",  "F",
                                                                     "F#", "G",  "G#", "A",  "A#", "B"};
    const int r = FindKit(group, kitName);
    if (r < 0) return std::nullopt;
    const auto& row = ToneNames[static_cast<std::size_t>(r)];
    std::vector<std::string> lines;
    for (std::size_t c = FIRST_KEY_COLUMN; c < row.size() && c < ROW_TEXTS; ++c) {
        if (row[c].empty()) continue;
        // The inverse of the mapping in NameOfInstrument: column 41 gives key 60. The loop's
        // ROW_TEXTS bound keeps the key at 108 or below.
        const int key = static_cast<int>(c) - FIRST_KEY_COLUMN + FIRST_KEY;
        std::string line = std::to_string(key);
        line += '\t';
        line += NOTE_NAMES[static_cast<std::size_t>(key % 12)];
        // Key 60 is C4 (60 / 12 - 1 = 4, remainder 0), and the lowest key, 21, is A0 (remainder
        // 9).
        line += std::to_string(key / 12 - 1);
        line += '\t';
        line += row[c];
        lines.push_back(std::move(line));
    }
    return lines;
}

void DrumKeyAssignLists::AppendUserKit(std::string_view group, std::string_view kitName,
                                       const std::vector<std::string>& keyNames) {
    std::vector<std::string> row;
    row.reserve(ROW_TEXTS);
    // The texts are stored converted, one '?' for each byte outside printable ASCII, so a look-up
    // has to use the converted group and kit name.
    row.push_back(base::PrintableAscii(group));
    row.push_back(base::PrintableAscii(kitName));
    for (int k = 0; k < KEY_COUNT; ++k)
        row.push_back(k < static_cast<int>(keyNames.size()) ? base::PrintableAscii(keyNames[static_cast<std::size_t>(k)])
                                                            : std::string());
    ToneNames.push_back(std::move(row));
}

}  // namespace velmora::catalogue
