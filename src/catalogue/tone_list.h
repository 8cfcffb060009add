#pragma once
// The catalogue of the module's 6,023 preset tones, with the user tones found in the module held
// behind them. A row is ten texts: group, category, number in its block, name, bank select MSB, LSB,
// bank number (MSB * 128 + LSB), program 1-128, type label, and the row's position.
//
// The preset rows are constants of the program: they are parsed once per process from the embedded
// table and shared by every ToneList, so that building one costs next to nothing. Each ToneList has
// its own user rows; appending to one leaves the others as they are.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::catalogue {

struct Tone;

using ToneRow = std::array<std::string, 10>;

enum ToneColumn : int {
    GROUP = 0,
    CATEGORY = 1,
    NUMBER = 2,
    NAME = 3,
    BANK_MSB = 4,
    BANK_LSB = 5,
    BANK_NUMBER = 6,
    PROGRAM = 7,
    TYPE_LABEL = 8,
    INDEX = 9,
};

// The rows in catalogue order: presets first, then user rows. Preset rows never change.
class ToneTable {
public:
    explicit ToneTable(std::shared_ptr<const std::vector<ToneRow>> presets) : presets(std::move(presets)) {}
    int size() const { return static_cast<int>(presets->size() + user.size()); }
    const ToneRow& operator[](int i) const {
        const auto n = static_cast<int>(presets->size());
        return i < n ? (*presets)[static_cast<std::size_t>(i)] : user[static_cast<std::size_t>(i - n)];
    }
    // User rows. The index column is set here, so callers cannot get it wrong.
    void push_back(ToneRow row);
    // Replaces or removes the user row at position i (i >= the preset count; others are refused).
    bool ReplaceUserRow(int i, ToneRow row);
    bool RemoveUserRow(int i);
    // Grows with every change of the rows: what is built from them is rebuilt when it differs, also
    // where a row is replaced in place and the count stays.
    std::uint64_t Changes() const { return changes; }

private:
    void Renumber();
    std::shared_ptr<const std::vector<ToneRow>> presets;
    std::vector<ToneRow> user;
    std::uint64_t changes = 0;
};

// The preset rows parsed from the embedded table, in catalogue order: what every ToneList shares,
// made on the first one's construction.
std::vector<ToneRow> ParsePresetRows();

// A tone entry made from a catalogue row: group, category and name of the row, its index column as
// Index, and no list positions. A row whose index column is no number gives Index -1.
Tone ToneFromRow(const ToneRow& row);

class ToneList {
public:
    ToneList();
    ToneTable Tones;
    int PresetsCount = 0;

    // The first row whose bank select MSB, LSB and program number (0-127, as a program change
    // carries it; the row holds it plus 1) match; the row count when none does.
    int Get(std::uint8_t msb, std::uint8_t lsb, std::uint8_t pc) const;
    // The first row of the group, category and name (the name trimmed of white space), else the
    // first row of the group and name in any category; -1 when neither exists. Exact, case-sensitive.
    int Get(std::string_view group, std::string_view category, std::string_view name) const;
    int Get(const Tone& tone) const;
    // Whether i is a row of the table.
    bool IsRow(int i) const { return i >= 0 && i < Tones.size(); }

    static constexpr std::string_view USER_LABEL = "(User)";
    static constexpr std::string_view PRESET_LABEL = "(Preset)";
    // The five groups of the module's own memory, which are also the groups of user rows.
    static bool IsBuiltInGroup(std::string_view group);
};

}  // namespace velmora::catalogue
