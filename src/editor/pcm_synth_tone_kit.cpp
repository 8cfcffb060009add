/*
 * Turns page tables into what the editor shows and into the rules for what a change stores.
 * BuildPage walks a page's rows, finds each named control and reads its field through the
 * control's accessor to make a cell, while AddChangeRows makes one change row for each control
 * from the same description. The two directions mirror each other: a cell shows (stored - offset)
 * * scale and the change row undoes it. Accessors look up the tone's blocks in the state at each
 * call, so a missing block gives a disabled cell and a refused store. The remaining functions
 * build controls, rows and texts for the page tables.
 */
#include "editor/pcm_synth_tone_kit.h"

#include "editor/parameter_map.h"
#include "model/parameter_sets.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velmora::editor::pcm_synth {

// Each constructor sets one pointer, so at most one branch applies. An empty reference also gives
// 0, so a caller that must tell it from a stored 0 asks Present.
int FieldRef::Get() const {
    if (u8) return *u8;
    if (b) return *b ? 1 : 0;
    if (u16) return *u16;
    return 0;
}

// Keeps the low bits that fit the field: 300 stored in a byte becomes 44. Range checks therefore
// belong before this call. On an empty reference nothing happens.
void FieldRef::Set(int value) const {
    if (u8) *u8 = static_cast<std::uint8_t>(value & 0xFF);
    if (b) *b = value != 0;
    if (u16) *u16 = static_cast<std::uint16_t>(value & 0xFFFF);
}

model::PCMSynthToneCommon* Common(EditState& s) {
    return s.tone.pCMSynthTone ? &s.tone.pCMSynthTone->pCMSynthToneCommon : nullptr;
}
// This block can be missing while the tone itself is there, so both are tested before the pointer
// is taken.
model::PCMSynthToneCommon2* Common2(EditState& s) {
    return s.tone.pCMSynthTone && s.tone.pCMSynthTone->pCMSynthToneCommon2 ? &*s.tone.pCMSynthTone->pCMSynthToneCommon2
                                                                           : nullptr;
}
model::PCMSynthTonePMT* Pmt(EditState& s) {
    return s.tone.pCMSynthTone && s.tone.pCMSynthTone->pCMSynthTonePMT ? &*s.tone.pCMSynthTone->pCMSynthTonePMT : nullptr;
}
model::PCMSynthTonePartial* Partial(EditState& s) {
    return s.tone.pCMSynthTone ? &s.tone.pCMSynthTone->pCMSynthTonePartial : nullptr;
}

namespace {

using B = PageSpecBuilder;

// A name that matches nothing is a mistake in a page table, so it throws instead of leaving out a
// cell. The reference points into the page and lives as long as it does.
const Control& Find(const PageDef& page, const std::string& name) {
    for (const Control& c : page.controls)
        if (c.name == name) return c;
    throw std::logic_error("page row names an unknown control: " + name);
}

int IndexOf(const PageDef& page, const std::string& name) {
    for (std::size_t i = 0; i < page.controls.size(); ++i)
        if (page.controls[i].name == name) return static_cast<int>(i);
    return -1;
}

// The slider's ends: the module's range of the parameter, shown.
std::pair<double, double> Ends(const Control& c, const EditState& s) {
    // The position is asked for with the state, since it may depend on what is shown. Without an
    // entry in the map the range is 0 to 127; with offset 64 and scale 10 that gives -640 to 630.
    const auto range = FindParameter(ProgramType::PCM_SYNTH_TONE, c.block, c.position(s));
    const int lo = range ? range->min : 0;
    const int hi = range ? range->max : 127;
    const double a = static_cast<double>(lo - c.offset) * c.scale;
    const double b = static_cast<double>(hi - c.offset) * c.scale;
    return {std::min(a, b), std::max(a, b)};
}

// A list made for the tone shown takes precedence over the fixed items.
std::vector<std::string> ItemsOf(const Control& c, const EditState& s) { return c.itemsOf ? c.itemsOf(s) : c.items; }

CellSpec MakeCell(const Control& c, const EditState& s, EditState& readable) {
    const FieldRef f = c.field(readable);
    const int stored = f.Get();
    CellSpec cell;
    switch (c.kind) {
        case CellKind::SLIDER: {
            const auto [lo, hi] = Ends(c, s);
            // The inverse of the slider's convert in AddChangeRows: with offset 64 and scale 10 a
            // stored 74 stands at 100.
            cell = B::Slider(c.name, lo, hi, static_cast<double>(stored - c.offset) * c.scale, c.step);
            break;
        }
        // A missing field reads as 0, which would pick a real item; -1 keeps it from doing so.
        case CellKind::COMBO_BOX: cell = B::Combo(c.name, ItemsOf(c, s), f.Present() ? stored - c.offset : -1); break;
        case CellKind::CHECK_BOX: cell = B::Check(c.name, c.text, stored != 0); break;
        default: cell.kind = c.kind; cell.name = c.name; break;
    }
    // Set after the switch, because the builders assign the whole cell and would overwrite it.
    cell.enabled = f.Present();
    return cell;
}

}  // namespace

PageSpec BuildPage(const PageDef& page, const EditState& state) {
    // The fields are only read here; the accessors are shared with the change rows, which write.
    EditState& readable = const_cast<EditState&>(state);
    B b;
    for (const RowDef& row : page.rows) {
        std::vector<CellSpec> cells;
        for (const std::string& name : row.cells) {
            if (name.empty()) {
                cells.push_back(B::Label("", ""));
            } else if (name.front() == '@') {
                // The label cell takes its text from the same field as the control, so both show
                // one stored value.
                const Control& c = Find(page, name.substr(1));
                const FieldRef f = c.field(readable);
                cells.push_back(B::Label(c.labelName, c.label ? c.label(state, f.Get()) : std::string()));
            } else {
                CellSpec cell = MakeCell(Find(page, name), state, readable);
                // The index in the page's control list, not the place in the row, ties the cell to
                // its help item.
                cell.helpItem = IndexOf(page, name);
                cells.push_back(std::move(cell));
            }
        }
        b.Row(std::move(cells), row.widths);
    }
    return b.page;
}

// The lambdas hold copies of the accessor, offset and scale, so the rows do not refer back to the
// page.
void AddChangeRows(const PageDef& page, ChangeTable& table) {
    for (const Control& c : page.controls) {
        ChangeRow r;
        r.page = c.block;
        r.positionFor = c.position;
        r.wire = c.wire;
        const int offset = c.offset;
        const int scale = c.scale;
        switch (c.kind) {
            case CellKind::SLIDER:
                // Shown 100 with offset 64 and scale 10 stores 74; a value between steps loses its
                // fraction, so 15 stores 65.
                r.convert = [offset, scale](const ControlValue& v) {
                    return static_cast<int>(std::trunc(v.value / scale + offset));
                };
                break;
            case CellKind::COMBO_BOX:
                r.convert = [offset](const ControlValue& v) { return v.index + offset; };
                break;
            default: break;
        }
        const Access field = c.field;
        // A selector of what the page shows has no range in the module's map: its list is the range.
        const int limit = c.action == ChangeAction::REBUILD_ONLY ? static_cast<int>(c.items.size()) + offset : -1;
        // Returns false and leaves the state alone when the field is missing or a selector's value
        // is outside its list. With four items and no offset the limit is 4 and 0 to 3 pass; -1
        // turns the check off.
        r.store = [field, limit](EditState& s, int v) {
            const FieldRef f = field(s);
            if (!f.Present() || (limit >= 0 && (v < 0 || v >= limit))) return false;
            f.Set(v);
            return true;
        };
        r.labelName = c.labelName;
        r.label = c.label;
        r.helpRefresh = c.helpRefresh;
        r.action = c.action;
        r.follow = c.follow;
        table.Add(c.name, std::move(r));
    }
}

std::function<int(const EditState&)> At(int position) {
    return [position](const EditState&) { return position; };
}

std::vector<Control> PartialSwitches() {
    std::vector<Control> switches;
    for (int n = 0; n < 4; ++n) {
        Control c;
        c.kind = CellKind::CHECK_BOX;
        c.name = "cbEditTone_PCMSynthTone_Partial" + std::to_string(n + 1) + "Switch";
        c.text = "Partial " + std::to_string(n + 1);
        c.block = ParameterPage::PMT;
        // The switches lie nine positions apart in the PMT block: 5, 14, 23 and 32.
        c.position = At(5 + 9 * n);
        c.field = [n](EditState& s) -> FieldRef {
            auto* p = Pmt(s);
            return p ? FieldRef(&p->PMTPartialSwitch[static_cast<std::size_t>(n)]) : FieldRef();
        };
        switches.push_back(std::move(c));
    }
    return switches;
}

// Spells the names as PartialSwitches does; a change to one needs the same change to the other.
RowDef PartialSwitchRow(std::vector<int> widths) {
    RowDef row;
    for (int n = 1; n <= 4; ++n) row.cells.push_back("cbEditTone_PCMSynthTone_Partial" + std::to_string(n) + "Switch");
    row.widths = std::move(widths);
    return row;
}

RowDef SliderRow(const std::string& name, std::vector<int> widths) { return {{"@" + name, name}, std::move(widths)}; }

std::string KeyName(int key) {
    const auto& names = model::ParameterSets::ValueTexts(model::COMBOBOX_TONE_NAMES);
    if (key >= 0 && static_cast<std::size_t>(key) < names.size()) return names[static_cast<std::size_t>(key)];
    return std::to_string(key);
}

// Values below 128 are plain times. From 128 the rest is an index, so 130 takes entry 2; testing
// first keeps the unsigned subtraction from wrapping.
std::string TimeOrNoteLength(int stored) {
    const auto& lengths = model::ParameterSets::ValueTexts(model::COMBOBOX_NOTE_LENGTH);
    if (stored < 128) return std::to_string(stored);
    const auto k = static_cast<std::size_t>(stored - 128);
    return k < lengths.size() ? lengths[k] : std::to_string(stored);
}

std::string PanText(const std::string& caption, int stored) {
    if (stored < 64) return caption + "L" + std::to_string(64 - stored);
    if (stored == 64) return caption + "Center";
    return caption + "R" + std::to_string(stored - 64);
}

std::string Signed(int value) { return std::to_string(value); }

LabelFn Caption(std::string caption, int offset, int scale) {
    return [caption = std::move(caption), offset, scale](const EditState&, int stored) {
        return caption + std::to_string((stored - offset) * scale);
    };
}

Control SliderOf(std::string name, ParameterPage block, int position, Access field, LabelFn label, int offset,
                 int scale) {
    Control c;
    c.kind = CellKind::SLIDER;
    // Has to run before the name is moved from on the next line. The rfind at 0 tests for a
    // leading "sl": "slX" gives "tbX".
    c.labelName = name.rfind("sl", 0) == 0 ? "tb" + name.substr(2) : "tb" + name;
    c.name = std::move(name);
    c.block = block;
    c.position = At(position);
    c.field = std::move(field);
    c.label = std::move(label);
    c.offset = offset;
    c.scale = scale;
    // A value kept in tens moves in tens: every position of the slider is one the module holds.
    c.step = scale > 1 ? scale : 1;
    return c;
}

Control ComboOf(std::string name, ParameterPage block, int position, Access field, std::vector<std::string> items,
                int offset) {
    Control c;
    c.kind = CellKind::COMBO_BOX;
    c.name = std::move(name);
    c.block = block;
    c.position = At(position);
    c.field = std::move(field);
    c.items = std::move(items);
    c.offset = offset;
    return c;
}

Control CheckOf(std::string name, std::string text, ParameterPage block, int position, Access field) {
    Control c;
    c.kind = CellKind::CHECK_BOX;
    c.name = std::move(name);
    c.text = std::move(text);
    c.block = block;
    c.position = At(position);
    c.field = std::move(field);
    return c;
}

// `first` shifts the numbers, not the count: count 4 from 1 ends at 4. A count of 0 gives an empty
// list.
std::vector<std::string> Numbered(const std::string& prefix, int count, int first) {
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) items.push_back(prefix + std::to_string(first + i));
    return items;
}

}  // namespace velmora::editor::pcm_synth
