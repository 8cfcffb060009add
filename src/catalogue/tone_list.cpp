#include "catalogue/tone_list.h"

#include "data/data_files.h"
#include "data/tsv.h"

#include <array>

namespace velmora::catalogue {
namespace {

std::shared_ptr<const std::vector<ToneRow>> PresetRows() {
    // Built once on first use (the user-interface thread builds the first shared state).
    static const std::shared_ptr<const std::vector<ToneRow>> rows = [] {
        auto table = std::make_shared<std::vector<ToneRow>>();
        const auto parsed = data::ParseTsv(data::kPresetTonesTsv);
        table->reserve(parsed.size());
        for (std::size_t i = 0; i < parsed.size(); ++i) {
            ToneRow row;
            for (std::size_t c = 0; c < 9 && c < parsed[i].size(); ++c) row[c] = std::string(parsed[i][c]);
            row[INDEX] = std::to_string(i);
            table->push_back(std::move(row));
        }
        return table;
    }();
    return rows;
}

}  // namespace

void ToneTable::push_back(ToneRow row) {
    row[INDEX] = std::to_string(size());
    user.push_back(std::move(row));
}

bool ToneTable::ReplaceUserRow(int i, ToneRow row) {
    const auto n = static_cast<int>(presets->size());
    if (i < n || i >= size()) return false;
    row[INDEX] = std::to_string(i);
    user[static_cast<std::size_t>(i - n)] = std::move(row);
    return true;
}

bool ToneTable::RemoveUserRow(int i) {
    const auto n = static_cast<int>(presets->size());
    if (i < n || i >= size()) return false;
    user.erase(user.begin() + (i - n));
    Renumber();
    return true;
}

void ToneTable::Renumber() {
    const auto n = presets->size();
    for (std::size_t k = 0; k < user.size(); ++k) user[k][INDEX] = std::to_string(n + k);
}

ToneList::ToneList() : Tones(PresetRows()), PresetsCount(Tones.size()) {}

bool ToneList::IsBuiltInGroup(std::string_view group) {
    static constexpr std::array<std::string_view, 5> BUILT_IN = {
        "PCM Synth Tone", "PCM Drum Kit", "SuperNATURAL Acoustic Tone", "SuperNATURAL Synth Tone", "SuperNATURAL Drum Kit"};
    for (const auto g : BUILT_IN)
        if (g == group) return true;
    return false;
}

}  // namespace velmora::catalogue
