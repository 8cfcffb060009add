#pragma once
// The frame of the pages of the three SuperNATURAL tone types. Each page declares its controls once
// with the page kit (page_kit.h: name, caption, range or items, block and position, model field,
// display form) and builds from that list in creation order, so help items run 0, 1, 2 ... over the
// page's controls and every control's change row comes from the same declaration. Row kinds: a
// slider row (value label and slider, one third and two thirds), a lone row (one combo box or check
// box over the whole row) and a shared row (several, one equal column each). Building sends nothing.
// No Qt here.
#include "editor/change_table.h"
#include "editor/edit_state.h"
#include "editor/page_kit.h"
#include "editor/page_spec.h"

#include <vector>

namespace velmora::editor::sn {

// Each control in a row of its own (a slider row for a slider, a lone row otherwise), in order.
void AddRows(PageSpecBuilder& builder, const EditState& state, ProgramType type,
             const std::vector<ParameterControl>& controls);
// The change row of every control.
void AddChangeRows(ChangeTable& table, const std::vector<ParameterControl>& controls);

// The three partial switches of a SuperNATURAL synth tone's common block ("Partial 1 Switch" ...).
const std::vector<ParameterControl>& PartialSwitches();
// Row 0 of the seven synth tone pages that begin with the partial switches: help items 0 to 2.
void AddPartialSwitchRow(PageSpecBuilder& builder, const EditState& state);

}  // namespace velmora::editor::sn
