#include "editor/mfx/mfx_ranges.h"

#include "model/parameter_table.h"

#include <algorithm>

namespace velmora::editor {

namespace {

constexpr int MFX_FIELD_BIAS = model::kNumberedParameterZero;
constexpr int MFX_FIRST_SLOT = 4;  // rows 0-3 are the control assigns

}  // namespace

std::optional<ParameterRange> MfxParameterRange(int mfxType, int parameter) {
    if (parameter < 0 || parameter >= 32) return std::nullopt;
    const model::MfxType* mfx = model::ParameterTable::Get().Mfx(mfxType);
    const auto slot = static_cast<std::size_t>(MFX_FIRST_SLOT + parameter);
    if (mfx == nullptr || slot >= mfx->rows.size() || mfx->rows[slot].name.empty()) return std::nullopt;
    const model::MapParameter& row = mfx->rows[slot];
    return ParameterRange{row.min - MFX_FIELD_BIAS, row.max - MFX_FIELD_BIAS, row.size, row.name};
}

int ClampMfxParameter(int mfxType, int parameter, int value) {
    const auto range = MfxParameterRange(mfxType, parameter);
    if (!range) return value;
    return std::clamp(value, range->min, range->max);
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
