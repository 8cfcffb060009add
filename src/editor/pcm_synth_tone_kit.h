#pragma once
// The PCM synth tone's pages as tables: each control is described once (its name, the model field
// and block position it stands for, how its value is shown, its label) and both the page (rows of
// cells, page_spec.h) and its change row (change_table.h) are made from that one description, so
// what a page shows and what a change stores and sends can never disagree. No Qt here.
#include "editor/change_table.h"
#include "editor/edit_state.h"
#include "editor/page_spec.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora::editor::pcm_synth {

// A model field that a control stands for; empty while the block that holds it has not been read.
class FieldRef {
public:
    FieldRef() = default;
    FieldRef(std::uint8_t* v) : u8(v) {}    // NOLINT: a field converts to its reference
    FieldRef(bool* v) : b(v) {}             // NOLINT
    FieldRef(std::uint16_t* v) : u16(v) {}  // NOLINT
    bool Present() const { return u8 || b || u16; }
    int Get() const;
    void Set(int value) const;

private:
    std::uint8_t* u8 = nullptr;
    bool* b = nullptr;
    std::uint16_t* u16 = nullptr;
};

using Access = std::function<FieldRef(EditState&)>;

// The tone's blocks, or null while they are not there.
model::PCMSynthToneCommon* Common(EditState& s);
model::PCMSynthToneCommon2* Common2(EditState& s);
model::PCMSynthTonePMT* Pmt(EditState& s);
model::PCMSynthTonePartial* Partial(EditState& s);

using LabelFn = std::function<std::string(const EditState&, int stored)>;

// One control of a page. Sliders show (stored - offset) * scale and store trunc(shown / scale +
// offset); their ends come from the module's range of the parameter. Combo boxes select stored -
// offset; check boxes are on for any stored value but 0.
struct Control {
    CellKind kind = CellKind::SLIDER;
    std::string name;
    ParameterPage block = ParameterPage::PARTIAL;
    std::function<int(const EditState&)> position;  // data position in the block
    Access field;
    Wire wire = Wire::BYTE;
    int offset = 0;
    int scale = 1;
    double step = 1;
    std::vector<std::string> items;                                // a combo box's items ...
    std::function<std::vector<std::string>(const EditState&)> itemsOf;  // ... or made for the tone shown
    std::string text;                                              // a check box's text
    std::string labelName;                                         // a slider's or list's label
    LabelFn label;
    bool helpRefresh = false;
    ChangeAction action = ChangeAction::STORE_AND_SEND;
    std::function<void(EditState&, int stored, ChangeOutcome&)> follow;
};

// A row of a page: each cell a control's name, "@" and a control's name for that control's label,
// or "" for an empty cell; widths as the kit takes them (empty: equal shares).
struct RowDef {
    std::vector<std::string> cells;
    std::vector<int> widths;
};

// A page: its controls in the order of their help items, and its rows.
struct PageDef {
    std::vector<Control> controls;
    std::vector<RowDef> rows;
};

// The page built from the state: every value read from the model, nothing sent.
PageSpec BuildPage(const PageDef& page, const EditState& state);
// The change row of every control of the page.
void AddChangeRows(const PageDef& page, ChangeTable& table);

// ---- shared pieces of the pages ----

std::function<int(const EditState&)> At(int position);
// "Partial 1" to "Partial 4": the partial switches that head every partial page.
std::vector<Control> PartialSwitches();
RowDef PartialSwitchRow(std::vector<int> widths = {});
// A label and its slider, widths 1, 2.
RowDef SliderRow(const std::string& name, std::vector<int> widths = {1, 2});

// Texts of shown values: a key name, a note length for times from 128, a pan by side. A value that
// has no entry shows its number, so a damaged reply never reads past a list.
std::string KeyName(int key);
std::string TimeOrNoteLength(int stored);
std::string PanText(const std::string& caption, int stored);
std::string Signed(int value);
// A slider's label: caption and the shown value.
LabelFn Caption(std::string caption, int offset = 0, int scale = 1);

// Controls of the usual kinds; the label of a slider is "tb" + its name after "sl" unless named.
Control SliderOf(std::string name, ParameterPage block, int position, Access field, LabelFn label, int offset = 0,
                 int scale = 1);
Control ComboOf(std::string name, ParameterPage block, int position, Access field, std::vector<std::string> items,
                int offset = 0);
Control CheckOf(std::string name, std::string text, ParameterPage block, int position, Access field);
// "prefix 1" ... "prefix n" (or from `first`).
std::vector<std::string> Numbered(const std::string& prefix, int count, int first = 1);

// The accessor of a field of a block: PCM_FIELD(Common, Level), PCM_FIELD(Partial, TVF.TVFResonance).
#define PCM_FIELD(block, member)                                                                     \
    [](::velmora::editor::EditState& s) -> ::velmora::editor::pcm_synth::FieldRef {                 \
        auto* b = ::velmora::editor::pcm_synth::block(s);                                            \
        return b ? ::velmora::editor::pcm_synth::FieldRef(&b->member) : ::velmora::editor::pcm_synth::FieldRef(); \
    }

// The pages, in the order of the page list (0 Common ... 14 Matrix Control).
PageDef CommonPage();
PageDef WavePage();
PageDef PmtPage();
PageDef PitchPage();
PageDef PitchEnvelopePage();
PageDef TvfPage();
PageDef TvfEnvelopePage();
PageDef TvaPage();
PageDef TvaEnvelopePage();
PageDef OutputPage();
PageDef LfoPage(int lfo);  // 1 or 2
PageDef StepLfoPage();
PageDef ControlPage();
PageDef MatrixControlPage();

// All fifteen, built once, in the order of the page list.
const std::vector<PageDef>& Pages();

}  // namespace velmora::editor::pcm_synth
