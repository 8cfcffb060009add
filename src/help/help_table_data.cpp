/*
 * Turns the tab-separated help table into complete rows and hands them one at a time to a
 * callback. Each line has its column count and numbers checked first and then goes one of two
 * ways: a "*" line stores its cells as the defaults of its tone type and page, another line is
 * filled from those defaults and passed on. Lines take effect in table order, so a defaults line
 * has to stand above the entries and the "=N" cells that use it. A fault goes to the optional
 * problem list and reading goes on with the next line.
 */
#include "help/help_table_data.h"

#include "data/tsv.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <tuple>

namespace velmora::help {

namespace {

// Held with escapes resolved and "=N" already replaced by its text, so entries and other pages
// copy the values as they are.
struct PageDefaults {
    std::string heading, headingImage;
    std::uint16_t spaceAssign = 0;
};

// Accepts a cell only if all of it is a number from 0 to maxValue, and writes `out` only then.
// from_chars does not take a "0x" itself, so it is cut off first: "0x1F" in base 16 gives 31,
// while "0x" alone is left empty and refused.
bool ParseNumber(std::string_view s, int base, int maxValue, int& out) {
    if (base == 16 && (s.starts_with("0x") || s.starts_with("0X"))) s.remove_prefix(2);
    if (s.empty()) return false;
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
    // "12a" stops before the end and "-1" parses but is negative, so both are refused; a number
    // too large for int shows in ec.
    if (ec != std::errc() || end != s.data() + s.size() || value < 0 || value > maxValue) return false;
    out = value;
    return true;
}

// A control's name as the pages write them: letters, digits and underscores. A number here is the
// running position that keyed the rows before, which says nothing about which control is meant.
bool IsControlName(std::string_view s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s.front()))) return false;
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

}  // namespace

// One pass from left to right, so an escaped backslash is used up before the next character is
// looked at: two backslashes and an "n" give one backslash and an "n", not a line break.
std::string UnescapeHelpText(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const char c = cell[i];
        // A backslash as the last character has nothing to escape and is kept.
        if (c != '\\' || i + 1 == cell.size()) {
            out += c;
            continue;
        }
        switch (cell[++i]) {
            case 'r': out += '\r'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '\\': out += '\\'; break;
            default:  // not an escape of ours: keep both characters
                out += '\\';
                out += cell[i];
        }
    }
    return out;
}

void ReadHelpTable(std::string_view tsv, const std::function<void(const HelpTableRow&)>& add,
                   std::vector<std::string>* problems) {
    auto report = [&](std::size_t line, const std::string& what) {
        if (problems) problems->push_back("line " + std::to_string(line) + ": " + what);
    };
    std::map<std::pair<int, int>, PageDefaults> defaults;
    std::map<std::tuple<int, int, std::string>, int> entriesPerControl;

    std::size_t lineNumber = 1;  // the header
    for (const auto& row : data::ParseTsv(tsv)) {
        ++lineNumber;
        if (row.size() != 9) {
            report(lineNumber, "expected 9 columns, found " + std::to_string(row.size()));
            continue;
        }
        int toneType = 0, page = 0;
        if (!ParseNumber(row[0], 10, 5, toneType) || !ParseNumber(row[1], 10, 255, page)) {
            report(lineNumber, "bad tone type or page");
            continue;
        }
        const bool isDefaults = row[2] == "*";
        // -1 stands for an empty cell and keeps it apart from a written 0: with a page default of
        // 0x1234, an entry's "0000" gives 0 and an empty cell gives 0x1234.
        int spaceAssign = -1;
        if (!row[8].empty() && !ParseNumber(row[8], 16, 0xFFFF, spaceAssign)) {
            report(lineNumber, "bad space_assign");
            continue;
        }
        if (isDefaults) {
            PageDefaults d;
            // Looks up values that are already resolved, so references chain: if page 2 has "=1"
            // and page 3 has "=2", page 3 gets page 1's text. "=abc" holds no page number and is
            // taken as plain text.
            auto inherit = [&](std::string_view cell, auto member) -> std::string {
                int other = 0;
                if (cell.starts_with('=') && ParseNumber(cell.substr(1), 10, 255, other)) {
                    auto it = defaults.find({toneType, other});
                    if (it == defaults.end()) {
                        report(lineNumber, "page " + std::to_string(other) + " has no defaults yet");
                        return {};
                    }
                    return it->second.*member;
                }
                return cell == "-" ? std::string() : UnescapeHelpText(cell);
            };
            d.heading = inherit(row[4], &PageDefaults::heading);
            d.headingImage = inherit(row[5], &PageDefaults::headingImage);
            d.spaceAssign = spaceAssign < 0 ? 0 : static_cast<std::uint16_t>(spaceAssign);
            // Stored after both cells are resolved. A second "*" line for the same page replaces
            // the first for the entries below it.
            defaults[{toneType, page}] = std::move(d);
            continue;
        }
        int sub = 0;
        if (!IsControlName(row[2]) || !ParseNumber(row[3], 10, 255, sub)) {
            report(lineNumber, "bad control or sub");
            continue;
        }
        // Indexing creates blank defaults for a page without any, so its empty cells become empty
        // texts and 0.
        const PageDefaults& d = defaults[{toneType, page}];
        HelpTableRow entry;
        entry.toneType = static_cast<std::uint8_t>(toneType);
        entry.page = static_cast<std::uint8_t>(page);
        entry.control = std::string(row[2]);
        entry.subItem = static_cast<std::uint8_t>(sub);
        auto cellOrDefault = [](std::string_view cell, const std::string& fallback) {
            if (cell.empty()) return fallback;
            if (cell == "-") return std::string();
            return UnescapeHelpText(cell);
        };
        entry.heading = cellOrDefault(row[4], d.heading);
        entry.headingImage = cellOrDefault(row[5], d.headingImage);
        entry.text = UnescapeHelpText(row[6]);
        entry.image = row[7] == "-" ? std::string() : UnescapeHelpText(row[7]);
        entry.spaceAssign = spaceAssign < 0 ? d.spaceAssign : static_cast<std::uint16_t>(spaceAssign);

        // Starts at 0 for a new control and counts mismatched entries too, as they are still
        // added: subs 0, 2, 2 report only the second line, which lands at 1.
        int& position = entriesPerControl[{toneType, page, entry.control}];
        if (position != sub)
            report(lineNumber, "sub-item " + std::to_string(sub) + " would land at " + std::to_string(position));
        ++position;
        // The entry lives only for this round of the loop; the callback has to copy what it keeps.
        add(entry);
    }
}

}  // namespace velmora::help
