#pragma once
// The change path of an MFX page control: the common steps of a changed control (kit/change_table.h)
// for a control that carries its binding to a numbered MFX parameter in place of a change row. No Qt
// here.
#include "editor/edit_state.h"
#include "editor/kit/change_table.h"
#include "editor/kit/page_description.h"

#include <string>

namespace velmora::editor {

// The same common steps for an MFX page control (its binding in place of a row): the value is kept
// to the type's range, stored in commonMFX and sent as 08 and three nibbles.
struct MfxChangeOutcome {
    bool handled = false;
    int parameter = 0;  // the type's parameter number
    int stored = 0;
    Bytes message;
    std::string labelText;  // a slider's label as its binding writes the value kept
};
MfxChangeOutcome ApplyMfxChange(EditState& state, const Buddy& binding, const ControlValue& value);

}  // namespace velmora::editor
