#pragma once
// One declaration per parameter control, read by both sides of the editor: the page builder places
// the control from it (name, caption, range or items, the shown value) and the change table takes
// from it where the value goes (block, position, wire form, model field) and what the label reads
// after a change. A tone type's page is then a list of these, and its change rows follow from the
// same list, so a control's page side and change side cannot drift apart. No Qt here.
#include "editor/change_table.h"
#include "editor/page_spec.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::editor {

// How a page shows a stored value: shown = (stored - offset) * factor, and back: stored = shown /
// factor + offset, cut toward zero (a keyfollow kept in steps of ten is {64, 10}).
struct Display {
    int offset = 0;
    int factor = 1;
    double Shown(int stored) const { return static_cast<double>(stored - offset) * factor; }
    int Stored(double shown) const;
};
inline constexpr Display PLAIN{};
inline constexpr Display CENTRED{64, 1};
inline constexpr Display KEYFOLLOW{64, 10};
inline constexpr Display OCTAVE_LIST{61, 1};  // list index of -3 .. +3 stored as 61 .. 67

// A model field as the change path reads and writes it; `set` is false when its block is not read.
struct FieldRef {
    std::function<int(const EditState&)> get;
    std::function<bool(EditState&, int)> set;
    bool Present(const EditState& s) const { return get && get(s) >= 0; }
};

// A field of a block record. `block` gives the block of the tone read (null while it is not).
template <class Block, class Member>
FieldRef Field(Block* (*block)(EditState&), Member Block::*member) {
    FieldRef f;
    f.get = [block, member](const EditState& s) {
        const Block* b = block(const_cast<EditState&>(s));
        return b ? static_cast<int>(b->*member) : -1;
    };
    f.set = [block, member](EditState& s, int v) {
        Block* b = block(s);
        if (!b) return false;
        if constexpr (std::is_same_v<Member, bool>) b->*member = v != 0;
        else b->*member = static_cast<Member>(v);
        return true;
    };
    return f;
}

// Element i of an array field of a block record.
template <class Block, class Array>
FieldRef Element(Block* (*block)(EditState&), Array Block::*member, std::size_t i) {
    FieldRef f;
    f.get = [block, member, i](const EditState& s) {
        const Block* b = block(const_cast<EditState&>(s));
        return b && i < (b->*member).size() ? static_cast<int>((b->*member)[i]) : -1;
    };
    f.set = [block, member, i](EditState& s, int v) {
        Block* b = block(s);
        if (!b || i >= (b->*member).size()) return false;
        using E = std::remove_reference_t<decltype((b->*member)[i])>;
        if constexpr (std::is_same_v<E, bool>) (b->*member)[i] = v != 0;
        else (b->*member)[i] = static_cast<E>(v);
        return true;
    };
    return f;
}

// The blocks of the tone read, or null while they are not.
model::PCMSynthToneCommon* PCMSynthToneCommonOf(EditState& s);
model::PCMSynthTonePMT* PCMSynthTonePMTOf(EditState& s);
model::PCMSynthTonePartial* PCMSynthTonePartialOf(EditState& s);
model::PCMSynthToneCommon2* PCMSynthToneCommon2Of(EditState& s);
model::PCMDrumKitCommon* PCMDrumKitCommonOf(EditState& s);
model::PCMDrumKitCommonCompEQ* PCMDrumKitCommonCompEQOf(EditState& s);
model::PCMDrumKitPartial* PCMDrumKitPartialOf(EditState& s);
model::PCMDrumKitCommon2* PCMDrumKitCommon2Of(EditState& s);
model::SuperNATURALAcousticToneCommon* SuperNATURALAcousticToneCommonOf(EditState& s);
model::SuperNATURALSynthToneCommon* SuperNATURALSynthToneCommonOf(EditState& s);
model::SuperNATURALSynthTonePartial* SuperNATURALSynthTonePartialOf(EditState& s);
model::SuperNATURALSynthToneMisc* SuperNATURALSynthToneMiscOf(EditState& s);
model::SuperNATURALDrumKitCommon* SuperNATURALDrumKitCommonOf(EditState& s);
model::SuperNATURALDrumKitCommonCompEQ* SuperNATURALDrumKitCommonCompEQOf(EditState& s);
model::SuperNATURALDrumKitKey* SuperNATURALDrumKitKeyOf(EditState& s);
model::CommonMFX* CommonMFXOf(EditState& s);

// The text behind a label's caption for a stored value.
using ValueText = std::function<std::string(const EditState&, int stored)>;
ValueText NumberText(Display display = PLAIN);  // the shown number: "-12"
std::string PanText(int stored);                 // "L63", "Center", "R63"
std::string TimeOrNoteText(int stored);          // 0-127 the number, 128-149 a note length ("1/8T")
const std::vector<std::string>& NoteLengths();   // "1/64T" ... "2/1"
const std::vector<std::string>& KeyNames();      // "C-1" ... "G9", by key number

// The list of a PCM wave number (a synth tone's partial, a drum kit's wave layer), by the wave group
// chosen: the internal waves' names for group 0 (INT); for any other group "0: Off" and "Wave number
// k", as the names of an SRX board's waves are not known here and another group's wave must not be
// shown under an internal wave's name. Such a list runs at least as far as the internal one and on to
// the highest wave number stored, within the module's range of the parameter at `position` of the
// tone type's partial block, so what the tone holds can be selected.
std::vector<std::string> PCMWaveItems(ProgramType type, int position, int waveGroup, int highestStored);
// How many entries those lists have, without making them.
std::size_t PCMWaveItemCount(ProgramType type, int position, int waveGroup, int highestStored);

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

// A slider value snapped to multiples of `step`, for sliders that move in steps the slider itself
// does not know: a move of one up or down from a multiple goes to the next multiple that way, other
// values to the nearest multiple (half a step away from zero).
double AdjustSliderStep(double value, double step);

// "slEditTone_X_Y" -> "tbEditTone_X_Y": the label that belongs to a slider.
std::string LabelNameOf(const std::string& sliderName);

// Places the control (with its label, widths 1 and 2, for a slider) in a row of its own, set from the
// tone read. A stored value a list has no entry for selects nothing.
void AddControl(PageSpecBuilder& builder, const EditState& state, ProgramType type, const ParameterControl& control);
// The controls' cells in one row (equal shares), e.g. the four partial switches.
void AddControlsInRow(PageSpecBuilder& builder, const EditState& state, ProgramType type,
                      const std::vector<ParameterControl>& controls);
// The control's change row.
void AddChangeRow(ChangeTable& table, const ParameterControl& control);

}  // namespace velmora::editor
