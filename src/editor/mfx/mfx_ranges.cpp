/*
 * Reads per-type limits and control destinations from the module's parameter table. Ranges are
 * looked up on each call, while the destination lists are gathered for all types on first use and
 * then handed out by reference.
 */
#include "editor/mfx/mfx_ranges.h"

#include "model/block_layout.h"
#include "model/common_mfx.h"
#include "model/mfx_parameters.h"
#include "model/parameter_table.h"

namespace velmora::editor {

std::optional<ParameterRange> MfxParameterRange(int mfxType, int parameter) {
    const model::MapParameter* slot = model::MfxSlot(mfxType, parameter);
    if (slot == nullptr) return std::nullopt;
    constexpr int zero = model::kNumberedParameterZero;
    // Both ends lose the same zero point: a field of 32768 to 32895 gives 0 to 127.
    return ParameterRange{slot->min - zero, slot->max - zero, slot->size, slot->name};
}

const std::vector<std::string>& MfxControlDestinations(int mfxType) {
    static const std::vector<std::vector<std::string>> destinations = [] {
        std::vector<std::vector<std::string>> all;
        // Every control assign offers the same destinations: the first one's slot names them.
        const model::MapParameter* assign = model::MapParameterOf(&model::CommonMFX::MFXControlAssign);
        // Types are numbered without gaps from 0, and the first missing one ends the loop. A type
        // without texts still adds an empty list, which keeps index and type number equal.
        for (int type = 0; model::ParameterTable::Get().Mfx(type) != nullptr; ++type) {
            const model::MapParameter* slot = assign != nullptr ? model::MfxSlot(type, *assign) : nullptr;
            std::vector<std::string> texts;
            if (slot != nullptr && slot->textsAreList) texts = slot->DisplayTexts();
            if (!texts.empty()) texts.erase(texts.begin());  // the leading "OFF"
            all.push_back(std::move(texts));
        }
        return all;
    }();
    // Static, so the reference returned for an unknown type stays valid after the call.
    static const std::vector<std::string> none;
    if (mfxType < 0 || mfxType >= static_cast<int>(destinations.size())) return none;
    return destinations[static_cast<std::size_t>(mfxType)];
}

}  // namespace velmora::editor
