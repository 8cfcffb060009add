#pragma once
// The MFX page's decisions, without widgets: which page row of the MFX type table is shown, what a
// parameter control sends (how it shows its value is its parameter's row, model/mfx_parameters.h),
// the whole-block message of a type change, and the lists of the MFX control pages. A type number from the module or a file is checked before it indexes a table.
#include "editor/edit_state.h"
#include "model/mfx_parameters.h"
#include "model/numbered_parameters_content.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::editor {

// Sets the row fields from page row `row` and returns its MFX type; none (fields untouched) for a
// row outside the table.
std::optional<std::uint8_t> SetMFXTypeAndOffset(MfxState& mfx, int row);
// Sets the row fields to the first page row of MFX type `type`; false (fields untouched) for a type
// the table does not have, such as the 255 of a short reply.
bool SetMFXOffsetValues(MfxState& mfx, int type);

// The data bytes of a numbered parameter's field (an MFX block's field or a type's slot): the raw
// value 32768 + `value` in as many nibbles as the field is wide (08 and the value's three nibbles).
Bytes MfxParameterData(const model::MapParameter& field, int value);
// The address of an MFX parameter: the tone type's MFX block of the part + its slot's data position.
Address MfxParameterAddress(const AddressContext& context, const model::MfxParameter& parameter);

// The MFX type change: sets the row fields from `row`, gives `commonMFX` the type and the type's
// parameters over all its page rows at their standard values (model::MfxParameters), and returns
// the data bytes of the whole MFX block (type first), as long as the map has it. None for a row
// outside the table.
std::optional<Bytes> ChangeMfxType(model::CommonMFX& commonMFX, MfxState& mfx, int row);

// The stored value of the type's parameter k in the model (0 where the model has none).
int StoredMfxValue(const model::CommonMFX& commonMFX, int k);
// Writes the model's value of the type's parameter k (after a change the user made).
void StoreMfxValue(model::CommonMFX& commonMFX, int k, int value);

// MFX control pages: the source list of MFX control n (1-4) has the module's 102 sources.
std::vector<std::string> MfxControlSourceList(int n, bool drumKitTexts);
// The assign list: "off" and the destinations of the MFX type shown.
std::vector<std::string> MfxControlAssignList(int mfxType, bool drumKitTexts);

}  // namespace velmora::editor
