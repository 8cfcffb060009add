#pragma once
// The catalogue of the module's 6,023 preset tones, with the user tones found in the module held
// behind them. A row is ten texts: group, category, number in its block, name, bank select MSB, LSB,
// bank number (MSB * 128 + LSB), program 1-128, type label, and the row's position.
//
// The preset rows are constants of the program: they are parsed once per process from the embedded
// table and shared by every ToneList, so that building one costs next to nothing. Each ToneList has
// its own user rows; appending to one leaves the others as they are.
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace velmora::catalogue {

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

private:
    void Renumber();
    std::shared_ptr<const std::vector<ToneRow>> presets;
    std::vector<ToneRow> user;
};

class ToneList {
public:
    ToneList();
    ToneTable Tones;
    int PresetsCount = 0;

    static constexpr std::string_view USER_LABEL = "(User)";
    // The five groups of the module's own memory, which are also the groups of user rows.
    static bool IsBuiltInGroup(std::string_view group);
};

}  // namespace velmora::catalogue
