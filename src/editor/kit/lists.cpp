/*
 * Supplies shared value lists: two come straight from the parameter sets, and the PCM wave list is
 * either the internal names or numbered entries built on request.
 */
#include "editor/kit/lists.h"

#include "model/name_tables.h"
#include "model/parameter_sets.h"

#include <algorithm>

namespace velmora::editor::kit {

const std::vector<std::string>& NoteLengths() { return model::ParameterSets::ValueTexts(model::COMBOBOX_NOTE_LENGTH); }

const std::vector<std::string>& KeyNames() { return model::ParameterSets::ValueTexts(model::COMBOBOX_TONE_NAMES); }

namespace {
const model::PCMWaveNames& InternalWaves() {
    // Built on first use and kept, so the references handed out stay valid.
    static const model::PCMWaveNames internal;
    return internal;
}
}  // namespace

std::size_t PCMWaveItemCount(int waveGroup, int highestStored, int highestInRange) {
    if (waveGroup == 0) return InternalWaves().Names.size();
    const int highest = std::max(model::PCMWaveNames::COUNT - 1, highestStored);
    // The range has the last word, and the 1 counts entry 0: when highestStored is the largest at
    // 2000 and the range ends at 16384, there are 2001 entries.
    return static_cast<std::size_t>(std::min(highest, highestInRange)) + 1;
}

std::vector<std::string> PCMWaveItems(int waveGroup, int highestStored, int highestInRange) {
    if (waveGroup == 0) return InternalWaves().Names;
    const std::size_t count = PCMWaveItemCount(waveGroup, highestStored, highestInRange);
    std::vector<std::string> items;
    items.reserve(count);
    items.emplace_back("0: Off");
    // Starts at 1 after the "Off" entry, so an entry's index equals its wave number.
    for (std::size_t k = 1; k < count; ++k) items.push_back("Wave number " + std::to_string(k));
    return items;
}

}  // namespace velmora::editor::kit
