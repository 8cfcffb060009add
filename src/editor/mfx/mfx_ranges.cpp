#include "editor/mfx/mfx_ranges.h"

#include "model/mfx_parameters.h"
#include "model/parameter_table.h"

namespace velmora::editor {

std::optional<ParameterRange> MfxParameterRange(int mfxType, int parameter) {
    const model::MapParameter* slot = model::MfxSlot(mfxType, parameter);
    if (slot == nullptr) return std::nullopt;
    constexpr int zero = model::kNumberedParameterZero;
    return ParameterRange{slot->min - zero, slot->max - zero, slot->size, slot->name};
}

const std::vector<std::string>& MfxControlDestinations(int mfxType) {
    static const std::vector<std::vector<std::string>> destinations = [] {
        std::vector<std::vector<std::string>> all;
        for (int type = 0;; ++type) {
            const model::MfxType* mfx = model::ParameterTable::Get().Mfx(type);
            if (mfx == nullptr) break;
            std::vector<std::string> texts;
            if (!mfx->rows.empty() && mfx->rows[0].textsAreList) texts = mfx->rows[0].DisplayTexts();
            if (!texts.empty()) texts.erase(texts.begin());  // the leading "OFF"
            all.push_back(std::move(texts));
        }
        return all;
    }();
    static const std::vector<std::string> none;
    if (mfxType < 0 || mfxType >= static_cast<int>(destinations.size())) return none;
    return destinations[static_cast<std::size_t>(mfxType)];
}

}  // namespace velmora::editor
