#pragma once
// The module's own ranges of the tone parameters the editor writes, from its parameter map. Every
// value the editor stores and sends passes through Clamp first, so nothing outside a parameter's
// range reaches the model or the module, whatever a page, a file or a reply held. The MFX type
// table of the module gives the ranges of the numbered MFX parameters per type and the destinations
// each type offers its MFX controls.
#include "editor/kit/edit_address.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The numbered MFX parameter k (0-31) of an MFX type, as the editor shows it (the module's field less
// 32768); none for a type or parameter the module's table does not have.
std::optional<ParameterRange> MfxParameterRange(int mfxType, int parameter);
int ClampMfxParameter(int mfxType, int parameter, int value);

// The destinations the MFX controls of a type can be assigned to, in the module's order, without the
// leading "off" (an MFX type without destinations gives none). Texts as the module writes them.
const std::vector<std::string>& MfxControlDestinations(int mfxType);

}  // namespace velmora::editor
