/*
 * Finds the range of a tone parameter and keeps values inside it. For an ordinary parameter the
 * path runs from the tone type's description to a map block id, then to the parameter at a data
 * position; a numbered MFX parameter goes straight to the rows of its MFX type. Both clamps build
 * on these lookups and return the value unchanged when no range is found.
 */
#include "editor/kit/parameter_map.h"

#include "editor/kit/tone_type.h"
#include "model/parameter_table.h"

#include <algorithm>
#include <array>

namespace velmora::editor {

namespace {

ParameterRange RangeOf(const model::MapParameter& p) { return {p.min, p.max, p.size, p.name}; }

constexpr int MFX_FIELD_BIAS = model::kNumberedParameterZero;
constexpr int MFX_FIRST_SLOT = 4;  // rows 0-3 are the control assigns

}  // namespace

std::string_view BlockId(ProgramType type, ParameterPage page) {
    const ToneBlock* block = DescriptionOf(type).Block(page);
    return block ? block->mapBlock : std::string_view{};
}

std::optional<ParameterPage> PageOfBlock(ProgramType type, std::string_view id) {
    for (const ToneBlock& block : DescriptionOf(type).blocks)
        if (block.mapBlock == id) return block.page;
    return std::nullopt;
}

std::optional<ParameterRange> FindParameter(ProgramType type, ParameterPage page, int position) {
    const std::string_view id = BlockId(type, page);
    if (id.empty()) return std::nullopt;
    const model::MapBlock* block = model::ParameterTable::Get().Block(id);
    const model::MapParameter* p = block ? block->At(position) : nullptr;
    if (p == nullptr) return std::nullopt;
    return RangeOf(*p);
}

int Clamp(ProgramType type, ParameterPage page, int position, int value) {
    const auto range = FindParameter(type, page, position);
    if (!range) return value;
    return std::clamp(value, range->min, range->max);
}

// Parameters count from 0 behind the control assigns, so parameter 5 reads row 9 and parameter 31
// reads row 35. A row that is absent or has no name gives no range. Both bounds are shifted by the
// same bias, so callers must pass values without it.
std::optional<ParameterRange> MfxParameterRange(int mfxType, int parameter) {
    if (parameter < 0 || parameter >= 32) return std::nullopt;
    const model::MfxType* mfx = model::ParameterTable::Get().Mfx(mfxType);
    const auto slot = static_cast<std::size_t>(MFX_FIRST_SLOT + parameter);
    if (mfx == nullptr || slot >= mfx->rows.size() || mfx->rows[slot].name.empty()) return std::nullopt;
    ParameterRange r = RangeOf(mfx->rows[slot]);
    r.min -= MFX_FIELD_BIAS;
    r.max -= MFX_FIELD_BIAS;
    return r;
}

int ClampMfxParameter(int mfxType, int parameter, int value) {
    const auto range = MfxParameterRange(mfxType, parameter);
    if (!range) return value;
    return std::clamp(value, range->min, range->max);
}

// The outer list is indexed by MFX type and ends at the first number the map lacks, so types must
// be numbered from 0 without gaps. A type without a text list still gets an empty entry, which
// keeps later indexes right. With "OFF" removed, the text at index 0 belongs to assign value 1.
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
