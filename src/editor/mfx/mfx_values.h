#pragma once
// How the MFX page shows the value of a numbered MFX parameter. The range is always the module's,
// from its MFX table (model::ParameterTable::Mfx); the kind table (mfx-parameters.tsv) chooses the
// control and keeps its own number rule or texts only where they show what the module shows at the
// ends of that range. Elsewhere the module's display rule (data/VALUE-TEXTS.md) decides: numbers on
// one step become a slider in those numbers, an uneven list (the 0.0-100 ms pre-delays) a slider
// over the list's positions that shows the list's text. No Qt.
#include "editor/mfx/mfx_model.h"
#include "model/parameter_type.h"

#include <string>
#include <vector>

namespace velmora::editor {

struct MfxValueDisplay {
    int min = 0, max = 0;   // the stored range (the module's field less 32768)
    MfxControlScale scale;  // a slider's shown value and its unit; scale.min and scale.max are its ends
    // One text per stored value from `min` on: a list's items, or the labels of a slider whose values
    // the module does not space evenly. Empty for a slider that shows its number.
    std::vector<std::string> texts;
};

// A slider of kind `kind` for parameter k (0-31) of the MFX type. A non-empty `unit` (" Hz" of a
// Hz/Note group) replaces the unit behind the number.
MfxValueDisplay MfxSliderDisplay(int mfxType, int k, model::PARAMETER_TYPE kind, const std::string& unit = {});
// A list control's items: the kind table's texts where they name the module's values, in the
// module's order; the module's own texts where the kind table's list has another length.
std::vector<std::string> MfxListItems(int mfxType, int k, model::PARAMETER_TYPE kind);

// What a slider's label shows behind its caption and ": ".
std::string MfxValueText(const MfxValueDisplay& display, int stored);

// The MFX table's name of parameter k (0-31) of the MFX type ("MFX_TRE_DEPTH"); "" where it has none.
std::string MfxParameterName(int mfxType, int k);

// A unit of the module's texts as a label writes it: "[msec]" is " ms", "[Hz]" " Hz"; "" for none.
std::string LabelUnit(const std::string& moduleText);

}  // namespace velmora::editor
