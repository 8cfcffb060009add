#pragma once
// The module's own ranges of the tone parameters the editor writes, from its parameter map. Every
// value the editor stores and sends passes through Clamp first, so nothing outside a parameter's
// range reaches the model or the module, whatever a page, a file or a reply held (the numbered MFX
// parameters' ranges are the MFX pages' own, mfx/mfx_ranges.h).
#include "editor/kit/edit_address.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora::editor {

struct ParameterRange {
    int min = 0;
    int max = 127;
    int size = 1;  // bytes on the wire
    std::string_view name;
};

// The map's block id of a tone block ("PC", "PF", ...); empty where the tone type has no such block.
std::string_view BlockId(ProgramType type, ParameterPage page);
// The tone block of a map block id for the tone type; none for a block the tone type has not.
std::optional<ParameterPage> PageOfBlock(ProgramType type, std::string_view id);

// The parameter that starts at data position `position` of the block; none when no parameter does.
std::optional<ParameterRange> FindParameter(ProgramType type, ParameterPage page, int position);

// The value kept to the parameter's range; a position without a parameter leaves the value alone
// (such writes never leave the editor: the module would refuse them).
int Clamp(ProgramType type, ParameterPage page, int position, int value);

}  // namespace velmora::editor
