#pragma once
// The instrument name on every key (21-108) of every preset drum kit. Row 0 is a header (two empty
// texts, then "21" to "108"); every further row is group, kit name, then 88 key names ("" where the
// name is not known). Rows for user kits are appended behind the preset rows.
//
// Column c (from 2) of every row names key c + 19, as the header row says; all look-ups use that one
// mapping and never read past the end of a row.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::catalogue {

class DrumKeyAssignLists {
public:
    DrumKeyAssignLists();
    std::vector<std::vector<std::string>> ToneNames;

    static constexpr int FIRST_KEY = 21;
    static constexpr int LAST_KEY = 108;
    static constexpr int KEY_COUNT = LAST_KEY - FIRST_KEY + 1;  // 88
    static constexpr int ROW_TEXTS = KEY_COUNT + 2;             // 90
    static constexpr int FIRST_KEY_COLUMN = 2;
    static constexpr std::string_view SRX01_GROUP = "SRX-01: Dynamic Drum Kits";

    // The 88 names on keys 21-108 of a kit as the keyboard labels it (entry k is key 21 + k), or
    // nothing when no row serves the kit. The numbered single-instrument kits of SRX-01 share the
    // range rows of their group, found by the ending of the kit name.
    std::optional<std::vector<std::string>> KeyboardNameList(std::string_view group, std::string_view kitName) const;

    // The instrument that a kit plays on a MIDI key; "" when the kit is unknown, the key carries
    // nothing or lies outside 21-108.
    std::string NameOfInstrument(std::string_view group, std::string_view kitName, int key) const;
    // One line per named key of a kit, in key order: key, TAB, note name with octave, TAB, name
    // ("60\tC4\tKick"). Nothing when the kit is unknown.
    std::optional<std::vector<std::string>> NameList(std::string_view group, std::string_view kitName) const;

    // Appends the row of a user kit, whole: group, kit name, then exactly 88 key names (a shorter
    // list is padded with "", a longer one cut). Texts keep printable ASCII only.
    void AppendUserKit(std::string_view group, std::string_view kitName, const std::vector<std::string>& keyNames);

private:
    // The first kit row (from row 1) with exactly this group and kit name, or -1.
    int FindKit(std::string_view group, std::string_view kitName) const;
};

}  // namespace velmora::catalogue
