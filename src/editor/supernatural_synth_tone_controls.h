#pragma once
// The controls of a SuperNATURAL synth tone's nine parameter pages, in one table that both the page
// builders and the change rows read: each control's name, kind, caption, range and items, the
// parameter it stands for (block and position, wire form), how the stored value is shown and how a
// control value is stored. A name is written once, so a page and its change row cannot disagree
// about it. No Qt here.
#include "editor/change_table.h"
#include "editor/edit_state.h"
#include "editor/page_spec.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::editor::sns {

struct Control {
    std::string name;
    CellKind kind = CellKind::SLIDER;
    ParameterPage block = ParameterPage::COMMON;
    int position = 0;  // data position in the block
    Wire wire = Wire::BYTE;
    std::string caption;  // a slider's label caption (ending in ": "), a check box's text
    std::string labelName;  // a slider's value label
    std::vector<std::string> items;  // a combo box's items, in index order
    int offset = 0;  // shown value (slider) or index (combo box) = stored - offset
    int min = 0, max = 127;  // a slider's shown range
    bool helpRefresh = false;  // the choices have help of their own: show it before storing
    // The stored value; none while the block has not been read.
    std::function<std::optional<int>(const EditState&)> get;
    // Stores a value; false while the block has not been read.
    std::function<bool(EditState&, int)> set;
    // Where shown and stored are not stored - offset: stored to shown (a check box: 1 ticked) and
    // the control's value to stored.
    std::function<int(int)> shown;
    std::function<int(const ControlValue&)> toStored;

    int Shown(int stored) const { return shown ? shown(stored) : stored - offset; }
};

struct PageControls {
    std::string title;
    bool partialSwitches = false;  // the page begins with the three partial switches
    ParameterPage block = ParameterPage::COMMON;  // the block whose values the page shows
    std::vector<Control> controls;  // after the partial switches, in creation order
};

// The pages 0 (Common) to 8 (Misc), in the order of the page selector.
const std::vector<PageControls>& Pages();
// The three partial switches that head the pages Osc to Aftertouch.
const std::vector<Control>& PartialSwitches();

// The page made from its controls: the partial-switch row, then a slider row (value label and
// slider, one third and two thirds) per slider and a lone row per combo box or check box. A page
// whose block has not been read says so and shows no controls.
PageSpec BuildPage(const PageControls& page, const EditState& state);

// The change row of a control.
ChangeRow ChangeRowOf(const Control& control);

}  // namespace velmora::editor::sns
