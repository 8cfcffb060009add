#include "editor/mfx/mfx_pages.h"

#include "editor/kit/blocks.h"
#include "model/block_layout.h"

#include "editor/mfx/mfx_model.h"
#include "editor/mfx/mfx_ranges.h"
#include "model/mfx_parameters.h"
#include "model/numbered_parameters_content.h"

namespace velmora::editor {

namespace {

using namespace model;
using B = PageSpecBuilder;

const NumberedParametersContent& Content() {
    static const NumberedParametersContent content;
    return content;
}

std::vector<std::string> TypeSelectorItems() {
    const auto& names = Content().TypeNames;
    return {names.begin(), names.end()};
}

// A control's link to its parameter, at its place on the page.
Buddy BuddyOf(const MfxParameter& p, std::string labelName = {}, bool labelIsCheckBox = false) {
    Buddy b{static_cast<std::uint8_t>(p.position), 0, 1, std::move(labelName), labelIsCheckBox};
    b.parameter = std::string(p.slot->name);
    return b;
}

// What a slider's label reads after a move: its caption up to a colon (the kind table ends one
// caption with ": "), ": " and the value as the slider's parameter shows it (the rows live as long as
// the process).
std::function<std::string(int)> MovedLabel(const std::string& caption, const MfxParameter& p) {
    return [head = caption.substr(0, caption.find(':')), &p](int stored) { return head + ": " + p.ValueText(stored); };
}

// A slider of the parameter, with its label.
CellSpec MfxSlider(const MfxParameter& p, int stored, const std::string& labelName, CellSpec& label) {
    label = B::Label(labelName, p.caption + ": " + p.ValueText(stored));
    CellSpec slider = B::Slider("slMfx" + std::to_string(p.position), p.scale.min, p.scale.max,
                                ShownValue(p.scale, stored), p.scale.step);
    slider.mfx = BuddyOf(p, labelName);
    slider.mfx->ValueOffset = static_cast<std::int16_t>(p.scale.valueOffset);
    slider.mfx->ValueMultiplier = p.scale.multiplier;
    slider.mfx->label = MovedLabel(p.caption, p);
    return slider;
}

CellSpec MfxCombo(const MfxParameter& p, int stored) {
    CellSpec combo = B::Combo("cbMfx" + std::to_string(p.position), p.items, stored);
    combo.mfx = BuddyOf(p);
    return combo;
}

}  // namespace

bool IsRateSwitch(const std::string& name) {
    return name.find("Hz/Note") != std::string::npos || name.find("Ms/Note") != std::string::npos;
}

PageSpec BuildMfxPage(const EditState& state) {
    B b;
    const auto& c = Content();
    const int row = state.mfx.CurrentRow();
    // A row of another type than the block's would show and send the block's values as parameters
    // they are not.
    const bool known = state.tone.commonMFX && NumberedParametersContent::IsMfxType(state.tone.commonMFX->MFXType) &&
                       NumberedParametersContent::IsRow(row) && c.TypeOfRow(row) == state.tone.commonMFX->MFXType;
    b.Row({B::Combo(MFX_TYPE_SELECTOR, TypeSelectorItems(), known ? row : -1)});
    if (!known) {
        const bool typeKnown = state.tone.commonMFX && NumberedParametersContent::IsMfxType(state.tone.commonMFX->MFXType);
        b.page.note = typeKnown ? "The MFX parameters are not available: the page does not match the tone's MFX type. "
                                  "Choose the page again to read the type from the INTEGRA-7."
                                : "The MFX type of this tone is not one the editor knows; choose a type to set one.";
        return b.page;
    }
    const model::CommonMFX& m = *state.tone.commonMFX;
    auto stored = [&](const MfxParameter& p) { return StoredMfxValue(m, p.number); };
    // One pass over the page row's parameters; a group's first parameter makes the group's controls.
    const std::span<const MfxParameter> parameters = MfxParameters::Get().OfRow(row);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const MfxParameter& p = parameters[i];
        const std::string j = std::to_string(p.position);
        switch (p.control) {
            case MfxControl::RATE_SWITCH: {
                const bool hz = p.kind == COMBOBOX_HZ_AND_NOTE_LENGTHS;
                const MfxParameter& time = parameters[i + 1];
                const MfxParameter& note = parameters[i + 2];
                // The switch, named for the time row it shows (child j + 2 of the page).
                CellSpec label = B::Label("", p.caption);
                CellSpec sw = MfxCombo(p, stored(p));
                sw.name = std::to_string(p.position + 2) + (hz ? " Hz/Note" : " Ms/Note");
                b.Row({label, sw}, {1, 2});
                const bool showTime = sw.selected == 0 || sw.selected < 0;
                // The time row.
                const std::string t = std::to_string(time.position);
                CellSpec timeLabel;
                CellSpec slider = MfxSlider(time, stored(time), "tbHz" + t, timeLabel);
                slider.name = "slHz" + t;
                timeLabel.visible = slider.visible = showTime;
                b.Row({timeLabel, slider}, {1, 2});
                // The note row, in the same grid row.
                const std::string n = std::to_string(note.position);
                CellSpec noteLabel = B::Label("tbNote" + n, "Note length: ");
                CellSpec list = MfxCombo(note, stored(note));
                list.name = "cbNote" + n;
                noteLabel.visible = list.visible = !showTime;
                b.SameRow({noteLabel, list}, {1, 2});
                break;
            }
            case MfxControl::SYNC_SWITCH: {
                // A switch and its threshold share a row; moving the slider rewrites the box's text.
                const MfxParameter& threshold = parameters[i + 1];
                CellSpec box = B::Check("", p.caption + ": " + threshold.ValueText(stored(threshold)), stored(p) != 0);
                box.name = "cbMfxPair" + j;
                box.mfx = BuddyOf(p);
                CellSpec slider = B::Slider("slMfx" + std::to_string(threshold.position), threshold.scale.min,
                                            threshold.scale.max, ShownValue(threshold.scale, stored(threshold)));
                slider.mfx = BuddyOf(threshold, box.name, true);
                slider.mfx->label = MovedLabel(p.caption, threshold);
                b.Row({box, slider}, {1, 2});
                break;
            }
            case MfxControl::CHECK_BOX: {
                CellSpec box = B::Check("cbMfxCheck" + j, p.caption, stored(p) != 0);
                box.mfx = BuddyOf(p);
                b.Row({box}, {1});
                break;
            }
            case MfxControl::LIST: b.Row({B::Label("", p.caption), MfxCombo(p, stored(p))}, {1, 2}); break;
            case MfxControl::SLIDER: {
                CellSpec label;
                CellSpec slider = MfxSlider(p, stored(p), "tbMfx" + j, label);
                b.Row({label, slider}, {1, 2});
                break;
            }
            // Made by its group's first parameter, or no control of its own.
            case MfxControl::RATE_TIME:
            case MfxControl::RATE_NOTE:
            case MfxControl::SYNC_THRESHOLD:
            case MfxControl::NONE: break;
        }
    }
    return b.page;
}

namespace {

using P = ProgramType;

const MfxControlNames NAMES[] = {
    // PCM synth tone
    {"cbEditTone_PCMSynthTone_MFXControl_MFXControlSource", "cbEditTone_pCMSynthTone_MFXControl_MFXControlAssign",
     "slEditTone_PCMSynthTone_MFXControl_MFXControlSense", "tbEditTone_PCMSynthTone_MFXControl_MFXControlSens", false},
    // PCM drum kit
    {"cbEditTone_PCMDrumKit_MFXcontrol_MFXControlSource", "cbEditTone_PCMDrumKit_MFXcontrol_MFXControlAssign",
     "slEditTone_PCMDrumKit_MFXcontrol_MFXControlSens", "tbEditTone_PCMDrumKit_MFXcontrol_MFXControlSens", true},
    // SuperNATURAL acoustic tone
    {"cbEditTone_CommonMFX_MFXControl_MFXControlSource", "cbEditTone_CommonMFX_MFXControlDestination",
     "slEditTone_CommonMFXControl_MFXControlSense", "tbEditTone_CommonMFX_Control_MFXControlSens", false},
    // SuperNATURAL synth tone
    {"cbEditTone_CommonMFX_MFXControl_MFXControlSource", "cbEditTone_CommonMFX_MFXControl_MFXControlAssign",
     "slEditTone_CommonMFX_MFXControl_MFXControlSense", "tbEditTone_CommonMFX_MFXControl_MFXControlSens", false},
    // SuperNATURAL drum kit
    {"cbEditTone_CommonMFX_MFXControl_MFXControlSource", "cbEditTone_CommonMFX_MFXControl_MFXControlAssign",
     "slEditTone_CommonMFX_MFXControl_MFXControlSense", "tbEditTone_CommonMFX_MFXControl_MFXControlSens", false},
};

// Where the MFX block record's row places element k of an MFX control's member: every tone type's
// MFX block has the PCM synth tone's layout, whose parameters the rows name.
template <class T>
int MfxControlPosition(T model::CommonMFX::*member, std::size_t k) {
    return model::ElementPosition(member, k).value();
}
constexpr int SENSE_CENTRE = 64;

}  // namespace

const MfxControlNames& MfxControlNamesOf(ProgramType type) { return NAMES[static_cast<int>(type)]; }

std::string MfxSenseCaption(ProgramType type, int row) {
    if (MfxControlNamesOf(type).drumKitTexts) return "MFX Control Sens: ";
    return "MFX Control " + std::to_string(row + 1) + " Sense: ";
}

PageSpec BuildMfxControlPage(const EditState& state) {
    B b;
    const ProgramType type = state.currentProgramType;
    const MfxControlNames& n = MfxControlNamesOf(type);
    if (!state.tone.commonMFX) return b.page;
    const model::CommonMFX& m = *state.tone.commonMFX;
    const std::vector<std::string> assigns = MfxControlAssignList(m.MFXType, n.drumKitTexts);
    for (std::size_t k = 0; k < m.MFXControlSource.size(); ++k) {
        const int i = static_cast<int>(k);
        const std::string digit = std::to_string(i);
        b.Row({B::Combo(n.source + digit, MfxControlSourceList(i + 1, n.drumKitTexts), m.MFXControlSource[k])});
        b.Row({B::Combo(n.assign + digit, assigns, m.MFXControlAssign[k])});
        const int shown = m.MFXControlSens[k] - SENSE_CENTRE;
        b.Row({B::Label(n.senseLabel + digit, MfxSenseCaption(type, i) + std::to_string(shown)),
               B::Slider(n.sense + digit, -63, 63, shown)},
              {1, 2});
    }
    return b.page;
}

namespace {

using MfxControlMember = std::array<std::uint8_t, model::CommonMFX::kControlCount> model::CommonMFX::*;

// The change row of element k of an MFX control's member: on the MFX page, at the record's place of
// the element, stored into it. `accepts` refuses a value the module would not take for the block as
// it is (none refuses nothing within the control's range).
ChangeRow MfxControlRow(MfxControlMember member, std::size_t k,
                        bool (*accepts)(const model::CommonMFX&, int value) = nullptr) {
    ChangeRow row;
    row.page = ParameterPage::COMMONMFX;
    row.position = MfxControlPosition(member, k);
    row.store = [member, k, accepts](kit::PageState& s, int v) {
        model::CommonMFX* mfx = CommonMFXOf(s);
        if (!mfx || (accepts != nullptr && !accepts(*mfx, v))) return false;
        (mfx->*member)[k] = static_cast<std::uint8_t>(v);
        return true;
    };
    return row;
}

// The module's range of an assign depends on the MFX type: "off" and its destinations.
bool AssignInRange(const model::CommonMFX& mfx, int value) {
    return value <= static_cast<int>(MfxControlDestinations(mfx.MFXType).size());
}

// The MFX type selector and the rows of each MFX control of the tone type.
void AddMfxChangeRows(ChangeTable& table) {
    const ProgramType type = table.Type();
    ChangeRow typeRow;
    typeRow.page = ParameterPage::COMMONMFX;
    typeRow.action = ChangeAction::MFX_TYPE;
    table.Add(MFX_TYPE_SELECTOR, typeRow);
    const MfxControlNames& n = MfxControlNamesOf(type);
    for (std::size_t k = 0; k < model::CommonMFX::kControlCount; ++k) {
        const int i = static_cast<int>(k);
        const std::string digit = std::to_string(i);
        table.Add(n.source + digit, MfxControlRow(&model::CommonMFX::MFXControlSource, k));
        table.Add(n.assign + digit, MfxControlRow(&model::CommonMFX::MFXControlAssign, k, AssignInRange));

        ChangeRow sense = MfxControlRow(&model::CommonMFX::MFXControlSens, k);
        sense.valueOffset = SENSE_CENTRE;
        sense.labelName = n.senseLabel + digit;
        sense.label = [type, i](const kit::PageState&, int stored) {
            return MfxSenseCaption(type, i) + std::to_string(stored - SENSE_CENTRE);
        };
        table.Add(n.sense + digit, sense);
    }
}

}  // namespace

void AddMfxPages(ToneTypePages& pages, std::string mfxName, std::string mfxControlName) {
    AddMfxChangeRows(pages.changes);
    pages.pages.push_back({std::move(mfxName), PageRole::MFX, BuildMfxPage});
    pages.pages.push_back({std::move(mfxControlName), PageRole::MFX_CONTROL, BuildMfxControlPage});
}

}  // namespace velmora::editor
