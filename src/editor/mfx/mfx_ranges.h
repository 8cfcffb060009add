#pragma once
// The module's ranges of the numbered MFX parameters, per MFX type, and the destinations each type
// offers its MFX controls, from the module's MFX table. A page's change keeps its value to its
// parameter's range (mfx_change.h), and a tone file's value outside it is refused.
#include "editor/kit/parameter_map.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora::editor {

// The numbered MFX parameter k (0-31) of an MFX type, as the editor shows it (the module's field less
// 32768); none for a type or parameter the module's table does not have.
std::optional<ParameterRange> MfxParameterRange(int mfxType, int parameter);

// The destinations the MFX controls of a type can be assigned to, in the module's order, without the
// leading "off" (an MFX type without destinations gives none). Texts as the module writes them.
const std::vector<std::string>& MfxControlDestinations(int mfxType);

}  // namespace velmora::editor
