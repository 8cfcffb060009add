#include "editor/mfx/mfx_change.h"

#include "editor/mfx/mfx_model.h"
#include "editor/mfx/mfx_ranges.h"
#include "model/mfx_parameters.h"

namespace velmora::editor {

MfxChangeOutcome ApplyMfxChange(EditState& state, const Buddy& binding, const ControlValue& value) {
    MfxChangeOutcome out;
    if (!state.tone.commonMFX) return out;
    int v = 0;
    switch (value.kind) {
        case CellKind::SLIDER: {
            model::MfxControlScale scale;
            scale.valueOffset = binding.ValueOffset;
            scale.multiplier = binding.ValueMultiplier;
            v = model::SentValue(scale, value.value);
            break;
        }
        case CellKind::COMBO_BOX:
            if (value.index < 0) return out;
            v = value.index;
            break;
        case CellKind::CHECK_BOX: v = value.checked ? 1 : 0; break;
        default: return out;
    }
    const int k = state.mfx.currentMFXTypePageParameterOffset + binding.ParameterNumber;
    v = ClampMfxParameter(state.mfx.currentMFXType, k, v);
    StoreMfxValue(*state.tone.commonMFX, k, v);
    out.handled = true;
    out.parameter = k;
    out.stored = v;
    out.message = core::SystemExclusiveDT1Message(
        MfxParameterAddress(state.Context(), state.mfx, binding.Offset, binding.ParameterNumber), MfxParameterData(v));
    if (value.kind == CellKind::SLIDER && binding.label) out.labelText = binding.label(v);
    return out;
}

}  // namespace velmora::editor
