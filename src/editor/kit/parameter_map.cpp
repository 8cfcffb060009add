#include "editor/kit/parameter_map.h"

#include "editor/kit/tone_type.h"
#include "model/parameter_table.h"

#include <algorithm>

namespace velmora::editor {

namespace {

ParameterRange RangeOf(const model::MapParameter& p) { return {p.min, p.max, p.size, p.name}; }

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

}  // namespace velmora::editor
