/*
 * Turns a changed MFX control into a stored parameter value and the DT1 message that carries it.
 * The control's reading becomes a number, the page row shown picks the parameter, and the clamped
 * number goes to commonMFX, the message and a slider's label.
 */
#include "editor/mfx/mfx_change.h"

#include "editor/mfx/mfx_model.h"
#include "model/mfx_parameters.h"

#include <algorithm>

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
    // The parameter at the binding's place on the page row shown: its row holds its number in the
    // type, its range and its field.
    const std::span<const model::MfxParameter> row = model::MfxParameters::Get().OfRow(state.mfx.CurrentRow());
    // ParameterNumber is a place on the page row shown, while p.number counts across the type; a
    // place beyond the row ends here with nothing stored and handled still false.
    if (binding.ParameterNumber >= row.size()) return out;
    const model::MfxParameter& p = row[binding.ParameterNumber];
    // Clamping comes first so that model, message and label agree.
    v = std::clamp(v, p.Lowest(), p.Highest());
    StoreMfxValue(*state.tone.commonMFX, p.number, v);
    out.handled = true;
    out.parameter = p.number;
    out.stored = v;
    out.message = core::SystemExclusiveDT1Message(MfxParameterAddress(state.Context(), p), MfxParameterData(*p.slot, v));
    if (value.kind == CellKind::SLIDER && binding.label) out.labelText = binding.label(v);
    return out;
}

}  // namespace velmora::editor
