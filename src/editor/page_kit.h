#pragma once
// One declaration per parameter control, read by both sides of the editor: the page builder places
// the control from it (name, caption, range or items, the shown value) and the change table takes
// from it where the value goes (block, position, wire form, model field) and what the label reads
// after a change. A tone type's page is then a list of these, and its change rows follow from the
// same list, so a control's page side and change side cannot drift apart. No Qt here.
#include "editor/change_table.h"
#include "editor/kit/blocks.h"
#include "editor/kit/control.h"
#include "editor/kit/lists.h"
#include "editor/page_spec.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::editor {

// The kit's pieces, until the pages that still use this file are ported to the kit.
using kit::CENTRED;
using kit::Display;
using kit::Element;
using kit::Field;
using kit::FieldRef;
using kit::KEYFOLLOW;
using kit::KeyNames;
using kit::LabelNameOf;
using kit::NoteLengths;
using kit::NumberText;
using kit::OCTAVE_LIST;
using kit::PanText;
using kit::PLAIN;
using kit::TimeOrNoteText;
using kit::ValueText;
using kit::AdjustSliderStep;

// One control of a page and its parameter.
struct ParameterControl {
    CellKind kind = CellKind::SLIDER;
    std::string name;     // the control's name: the change table's key
    std::string caption;  // a slider's label before the value ("Tone Level: "), a check box's text
    ParameterPage page = ParameterPage::COMMON;
    int position = 0;     // data position in the block
    Wire wire = Wire::BYTE;
    FieldRef field;
    Display display = PLAIN;       // slider value or list index from the stored value
    std::vector<std::string> items;  // a combo box's texts (index = stored - display.offset)
    // A slider's range in shown values; when both are 0 the module's range of the parameter is taken.
    double min = 0, max = 0, step = 1;
    ValueText text;     // the value behind the caption; the shown number when empty
    bool helpRefresh = false;
    ChangeAction action = ChangeAction::STORE_AND_SEND;
};

// Places the control (with its label, widths 1 and 2, for a slider) in a row of its own, set from the
// tone read. A stored value a list has no entry for selects nothing.
void AddControl(PageSpecBuilder& builder, const EditState& state, ProgramType type, const ParameterControl& control);
// The controls' cells in one row (equal shares), e.g. the four partial switches.
void AddControlsInRow(PageSpecBuilder& builder, const EditState& state, ProgramType type,
                      const std::vector<ParameterControl>& controls);
// The control's change row.
void AddChangeRow(ChangeTable& table, const ParameterControl& control);

}  // namespace velmora::editor
