/*
 * Turns a ParameterControl into page cells and into the change row that brings a moved control's
 * value back to the model. Both directions use the same Display: Shown on the way to the page,
 * Stored on the way back. TextOf writes a slider's label in both, so the label reads the same when
 * built and after a change. A negative stored value means there is nothing to show, and the
 * control is then placed disabled.
 */
#include "editor/page_kit.h"

#include "editor/parameter_map.h"

namespace velmora::editor {

namespace {

std::string TextOf(const ParameterControl& c, const EditState& s, int stored) {
    return c.text ? c.text(s, stored) : NumberText(c.display)(s, stored);
}

std::vector<CellSpec> CellsOf(const EditState& state, ProgramType type, const ParameterControl& c) {
    // A field without a getter counts as -1, the mark for nothing to show.
    const int stored = c.field.get ? c.field.get(state) : -1;
    switch (c.kind) {
        case CellKind::SLIDER: {
            double min = c.min, max = c.max;
            // The module's range is in stored numbers, so both ends pass through Shown to match
            // the slider. A parameter the table lacks gets 0 to 127.
            if (min == 0 && max == 0) {
                const auto range = FindParameter(type, c.page, c.position);
                min = range ? c.display.Shown(range->min) : 0;
                max = range ? c.display.Shown(range->max) : 127;
            }
            CellSpec label = PageSpecBuilder::Label(LabelNameOf(c.name),
                                                    c.caption + (stored >= 0 ? TextOf(c, state, stored) : std::string()));
            // With nothing read the slider rests at its lower end, as Shown(-1) would be no real
            // value.
            CellSpec slider = PageSpecBuilder::Slider(c.name, min, max, stored >= 0 ? c.display.Shown(stored) : min, c.step);
            slider.enabled = stored >= 0;
            return {label, slider};
        }
        case CellKind::COMBO_BOX: {
            // The inverse of the combo box case in AddChangeRow: with an offset of 1, stored 3
            // selects item 2, and choosing item 2 stores 3.
            const int index = stored >= 0 ? stored - c.display.offset : -1;
            CellSpec combo = PageSpecBuilder::Combo(c.name, c.items, index);
            combo.enabled = stored >= 0;
            if (c.caption.empty()) return {combo};
            return {PageSpecBuilder::Label("", c.caption), combo};
        }
        case CellKind::CHECK_BOX: {
            CellSpec box = PageSpecBuilder::Check(c.name, c.caption, stored > 0);
            box.enabled = stored >= 0;
            return {box};
        }
        default: return {};
    }
}

}  // namespace

void AddControl(PageSpecBuilder& builder, const EditState& state, ProgramType type, const ParameterControl& control) {
    auto cells = CellsOf(state, type, control);
    // A combo box with a caption also gives two cells and so gets the same 1 to 2 split.
    if (cells.size() == 2) builder.Row(std::move(cells), {1, 2});
    else builder.Row(std::move(cells));
}

void AddControlsInRow(PageSpecBuilder& builder, const EditState& state, ProgramType type,
                      const std::vector<ParameterControl>& controls) {
    std::vector<CellSpec> cells;
    for (const auto& c : controls)
        for (auto& cell : CellsOf(state, type, c)) cells.push_back(std::move(cell));
    builder.Row(std::move(cells));
}

void AddChangeRow(ChangeTable& table, const ParameterControl& c) {
    ChangeRow row;
    row.page = c.page;
    row.position = c.position;
    row.wire = c.wire;
    row.helpRefresh = c.helpRefresh;
    row.action = c.action;
    const Display display = c.display;
    // The row outlives this call, so the lambda keeps a copy of the display and not a reference
    // into c.
    row.convert = [display](const ControlValue& v) {
        switch (v.kind) {
            case CellKind::SLIDER: return display.Stored(v.value);
            case CellKind::COMBO_BOX: return v.index + display.offset;
            case CellKind::CHECK_BOX: return v.checked ? 1 : 0;
            default: return 0;
        }
    };
    row.store = c.field.set;
    if (c.kind == CellKind::SLIDER) {
        // Must be the same name CellsOf gives the label cell, or the new text has no label to go
        // to.
        row.labelName = LabelNameOf(c.name);
        const ParameterControl copy = c;
        row.label = [copy](const EditState& s, int stored) { return copy.caption + TextOf(copy, s, stored); };
    }
    table.Add(c.name, std::move(row));
}

}  // namespace velmora::editor
