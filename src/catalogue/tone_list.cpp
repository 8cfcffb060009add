/*
 * Turns the embedded preset table into rows that the lists share, keeps each list's user rows
 * behind them, and finds rows by bank select and program or by group, category and name. The index
 * column repeats a row's position in the combined table, so each edit of the user rows has to keep
 * it in step. Lookups scan from the front and return positions in Tones, so a preset wins over a
 * user row that matches equally well.
 */
#include "catalogue/tone_list.h"

#include "catalogue/tone.h"

#include "base/trimmed.h"
#include "data/data_files.h"
#include "data/tsv.h"

#include <array>

namespace velmora::catalogue {
namespace {

// The language runs a function-local static's initialiser once even if two threads arrive
// together; later calls only copy the pointer.
std::shared_ptr<const std::vector<ToneRow>> PresetRows() {
    // Built once on first use (the user-interface thread builds the first shared state).
    static const std::shared_ptr<const std::vector<ToneRow>> rows =
        std::make_shared<const std::vector<ToneRow>>(ParsePresetRows());
    return rows;
}

}  // namespace

std::vector<ToneRow> ParsePresetRows() {
    std::vector<ToneRow> table;
    const auto parsed = data::ParseTsv(data::kPresetTonesTsv);
    table.reserve(parsed.size());
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        ToneRow row;
        // At most nine columns come from the table; a shorter line leaves the rest empty, and the
        // tenth is the position set below.
        for (std::size_t c = 0; c < 9 && c < parsed[i].size(); ++c) row[c] = std::string(parsed[i][c]);
        row[INDEX] = std::to_string(i);
        table.push_back(std::move(row));
    }
    return table;
}

void ToneTable::push_back(ToneRow row) {
    // size() is still the count before the append, which is the position the new row takes.
    row[INDEX] = std::to_string(size());
    user.push_back(std::move(row));
    ++changes;
}

bool ToneTable::ReplaceUserRow(int i, ToneRow row) {
    const auto n = static_cast<int>(presets->size());
    if (i < n || i >= size()) return false;
    row[INDEX] = std::to_string(i);
    // User rows start at position n: with 6,023 presets, position 6025 is user[2].
    user[static_cast<std::size_t>(i - n)] = std::move(row);
    ++changes;
    return true;
}

bool ToneTable::RemoveUserRow(int i) {
    const auto n = static_cast<int>(presets->size());
    if (i < n || i >= size()) return false;
    user.erase(user.begin() + (i - n));
    // The rows behind the erased one have moved down by one; without this their index texts, and
    // so the Index that ToneFromRow reads, would be one too high.
    Renumber();
    ++changes;
    return true;
}

void ToneTable::Renumber() {
    const auto n = presets->size();
    for (std::size_t k = 0; k < user.size(); ++k) user[k][INDEX] = std::to_string(n + k);
}

int ToneList::Get(std::uint8_t msb, std::uint8_t lsb, std::uint8_t pc) const {
    // The columns are texts, so the numbers are compared as plain decimals: pc 0 looks for "1",
    // and a column reading "01" would not match.
    const std::string m = std::to_string(msb);
    const std::string l = std::to_string(lsb);
    const std::string p = std::to_string(static_cast<int>(pc) + 1);
    const int n = Tones.size();
    for (int i = 0; i < n; ++i) {
        const ToneRow& row = Tones[i];
        if (row[BANK_MSB] == m && row[BANK_LSB] == l && row[PROGRAM] == p) return i;
    }
    return n;
}

int ToneList::Get(std::string_view group, std::string_view category, std::string_view name) const {
    const std::string_view trimmed = base::Trimmed(name);
    const int n = Tones.size();
    for (int i = 0; i < n; ++i) {
        const ToneRow& row = Tones[i];
        if (row[NAME] == trimmed && row[GROUP] == group && row[CATEGORY] == category) return i;
    }
    // Runs only when the whole first pass has failed, so a row of the right category beats an
    // earlier one of another category.
    for (int i = 0; i < n; ++i) {
        const ToneRow& row = Tones[i];
        if (row[NAME] == trimmed && row[GROUP] == group) return i;
    }
    return -1;
}

int ToneList::Get(const Tone& tone) const {
    return Get(tone.Group.toStdString(), tone.Category.toStdString(), tone.Name.toStdString());
}

Tone ToneFromRow(const ToneRow& row) {
    Tone tone;
    tone.Group = QString::fromStdString(row[GROUP]);
    tone.Category = QString::fromStdString(row[CATEGORY]);
    tone.Name = QString::fromStdString(row[NAME]);
    bool ok = false;
    const int index = QString::fromStdString(row[INDEX]).toInt(&ok);
    tone.Index = ok ? index : -1;
    return tone;
}

// Tones is declared before PresetsCount and so is built first; it holds no user rows yet, so its
// size is the preset count.
ToneList::ToneList() : Tones(PresetRows()), PresetsCount(Tones.size()) {}

bool ToneList::IsBuiltInGroup(std::string_view group) {
    static constexpr std::array<std::string_view, 5> BUILT_IN = {
        "PCM Synth Tone", "PCM Drum Kit", "SuperNATURAL Acoustic Tone", "SuperNATURAL Synth Tone", "SuperNATURAL Drum Kit"};
    for (const auto g : BUILT_IN)
        if (g == group) return true;
    return false;
}

}  // namespace velmora::catalogue
