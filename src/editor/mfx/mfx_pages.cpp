#include "editor/mfx/mfx_pages.h"

#include "editor/kit/blocks.h"
#include "model/block_layout.h"

#include "editor/mfx/mfx_values.h"
#include "editor/mfx/mfx_model.h"
#include "editor/mfx/mfx_ranges.h"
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

// A control's link to parameter k of the MFX type, shown at page position j.
Buddy BuddyOf(int mfxType, int k, int j, std::string labelName = {}, bool labelIsCheckBox = false) {
    Buddy b{NumberedParametersContent::FIRST_PARAMETER_OFFSET, static_cast<std::uint8_t>(j), 0, 1, std::move(labelName),
            labelIsCheckBox};
    b.parameter = MfxParameterName(mfxType, k);
    return b;
}

// What a slider's label reads after a move: its caption up to a colon (the kind table ends one
// caption with ": "), ": " and the value as the slider's display writes it.
std::function<std::string(int)> MovedLabel(const std::string& caption, MfxValueDisplay display) {
    return [head = caption.substr(0, caption.find(':')), display = std::move(display)](int stored) {
        return head + ": " + MfxValueText(display, stored);
    };
}

// A slider of parameter k of the MFX type, at page position j, with its label; the group's unit
// (" Hz" or " ms") replaces the kind's where given.
CellSpec MfxSlider(const std::string& caption, int mfxType, int k, PARAMETER_TYPE type, int j, int stored,
                   const std::string& labelName, CellSpec& label, const std::string& unit = {}) {
    const MfxValueDisplay d = MfxSliderDisplay(mfxType, k, type, unit);
    label = B::Label(labelName, caption + ": " + MfxValueText(d, stored));
    CellSpec slider =
        B::Slider("slMfx" + std::to_string(j), d.scale.min, d.scale.max, ShownValue(d.scale, stored), d.scale.step);
    slider.mfx = BuddyOf(mfxType, k, j, labelName);
    slider.mfx->ValueOffset = static_cast<std::int16_t>(d.scale.valueOffset);
    slider.mfx->ValueMultiplier = d.scale.multiplier;
    slider.mfx->label = MovedLabel(caption, d);
    return slider;
}

CellSpec MfxCombo(int mfxType, int k, PARAMETER_TYPE type, int j, int stored) {
    CellSpec combo = B::Combo("cbMfx" + std::to_string(j), MfxListItems(mfxType, k, type), stored);
    combo.mfx = BuddyOf(mfxType, k, j);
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
    const auto& names = c.ParameterNames[static_cast<std::size_t>(row)];
    const auto& types = c.ParameterTypes[static_cast<std::size_t>(row)];
    const int first = state.mfx.currentMFXTypePageParameterOffset;
    const int mfxType = c.TypeOfRow(row);
    const model::CommonMFX& m = *state.tone.commonMFX;
    auto stored = [&](int j) { return StoredMfxValue(m, first + j); };
    const int count = static_cast<int>(std::min(names.size(), types.size()));
    for (int j = 0; j < count; ++j) {
        const PARAMETER_TYPE type = types[static_cast<std::size_t>(j)];
        const std::string& caption = names[static_cast<std::size_t>(j)];
        if ((type == COMBOBOX_HZ_AND_NOTE_LENGTHS || type == COMBOBOX_MS_AND_NOTE_LENGTHS) && j + 2 < count) {
            const bool hz = type == COMBOBOX_HZ_AND_NOTE_LENGTHS;
            // The switch, named for the time row it shows (child j + 2 of the page).
            CellSpec label = B::Label("", caption);
            CellSpec sw = MfxCombo(mfxType, first + j, type, j, stored(j));
            sw.name = std::to_string(j + 2) + (hz ? " Hz/Note" : " Ms/Note");
            b.Row({label, sw}, {1, 2});
            const bool showTime = sw.selected == 0 || sw.selected < 0;
            // The time row.
            const PARAMETER_TYPE timeType = types[static_cast<std::size_t>(j + 1)];
            CellSpec timeLabel;
            CellSpec slider = MfxSlider(names[static_cast<std::size_t>(j + 1)], mfxType, first + j + 1, timeType, j + 1,
                                        stored(j + 1), "tbHz" + std::to_string(j + 1), timeLabel, hz ? " Hz" : " ms");
            slider.name = "slHz" + std::to_string(j + 1);
            timeLabel.visible = slider.visible = showTime;
            b.Row({timeLabel, slider}, {1, 2});
            // The note row, in the same grid row.
            CellSpec noteLabel = B::Label("tbNote" + std::to_string(j + 2), "Note length: ");
            CellSpec note =
                MfxCombo(mfxType, first + j + 2, types[static_cast<std::size_t>(j + 2)], j + 2, stored(j + 2));
            note.name = "cbNote" + std::to_string(j + 2);
            noteLabel.visible = note.visible = !showTime;
            b.SameRow({noteLabel, note}, {1, 2});
            j += 2;
            continue;
        }
        if (type == CHECKBOX_1 && j + 1 < count && types[static_cast<std::size_t>(j + 1)] == SLIDER_0_TO_127_R) {
            // A switch and its threshold share a row; moving the slider rewrites the box's text.
            const MfxValueDisplay threshold = MfxSliderDisplay(mfxType, first + j + 1, SLIDER_0_TO_127_R);
            CellSpec box = B::Check("", caption + ": " + MfxValueText(threshold, stored(j + 1)), stored(j) != 0);
            box.name = "cbMfxPair" + std::to_string(j);
            box.mfx = BuddyOf(mfxType, first + j, j);
            CellSpec slider = B::Slider("slMfx" + std::to_string(j + 1), threshold.scale.min, threshold.scale.max,
                                        ShownValue(threshold.scale, stored(j + 1)));
            slider.mfx = BuddyOf(mfxType, first + j + 1, j + 1, box.name, true);
            slider.mfx->label = MovedLabel(caption, threshold);
            b.Row({box, slider}, {1, 2});
            ++j;
            continue;
        }
        if (type == CHECKBOX) {
            CellSpec box = B::Check("cbMfxCheck" + std::to_string(j), caption, stored(j) != 0);
            box.mfx = BuddyOf(mfxType, first + j, j);
            b.Row({box}, {1});
            continue;
        }
        if (IsComboBox(type) && type != COMBOBOX_NOTE_LENGTH && type != COMBOBOX_HZ_AND_NOTE_LENGTHS &&
            type != COMBOBOX_MS_AND_NOTE_LENGTHS) {
            CellSpec label = B::Label("", caption);
            b.Row({label, MfxCombo(mfxType, first + j, type, j, stored(j))}, {1, 2});
            continue;
        }
        if (IsSlider(type) && type != SLIDER_0_TO_127_R) {
            CellSpec label;
            CellSpec slider =
                MfxSlider(caption, mfxType, first + j, type, j, stored(j), "tbMfx" + std::to_string(j), label);
            b.Row({label, slider}, {1, 2});
            continue;
        }
        // Kinds without a control of their own (NONE, an unpaired part of a group) make no row.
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

// Every tone type's MFX block has one layout; the PCM synth tone's names its parameters.
int MfxPosition(std::string_view name) { return model::MapPosition(name).value(); }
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
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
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

// The MFX type selector and the twelve MFX control rows of the tone type.
void AddMfxChangeRows(ChangeTable& table) {
    const ProgramType type = table.Type();
    ChangeRow typeRow;
    typeRow.page = ParameterPage::COMMONMFX;
    typeRow.action = ChangeAction::MFX_TYPE;
    table.Add(MFX_TYPE_SELECTOR, typeRow);
    const MfxControlNames& n = MfxControlNamesOf(type);
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string digit = std::to_string(i);
        ChangeRow source;
        source.page = ParameterPage::COMMONMFX;
        source.position = MfxPosition("RFPF_MFX_CTRL1_SRC") + 2 * i;
        source.store = [k](kit::PageState& s, int v) {
            model::CommonMFX* mfx = CommonMFXOf(s);
            if (!mfx) return false;
            mfx->MFXControlSource[k] = static_cast<std::uint8_t>(v);
            return true;
        };
        table.Add(n.source + digit, source);

        ChangeRow assign;
        assign.page = ParameterPage::COMMONMFX;
        assign.position = MfxPosition("RFPF_MFX_CTRL_ASGN1") + i;
        assign.store = [k](kit::PageState& s, int v) {
            model::CommonMFX* mfx = CommonMFXOf(s);
            if (!mfx) return false;
            // The module's range of an assign depends on the MFX type: "off" and its destinations.
            const int limit = static_cast<int>(MfxControlDestinations(mfx->MFXType).size());
            if (v > limit) return false;
            mfx->MFXControlAssign[k] = static_cast<std::uint8_t>(v);
            return true;
        };
        table.Add(n.assign + digit, assign);

        ChangeRow sense;
        sense.page = ParameterPage::COMMONMFX;
        sense.position = MfxPosition("RFPF_MFX_CTRL1_SENS") + 2 * i;
        sense.valueOffset = SENSE_CENTRE;
        sense.store = [k](kit::PageState& s, int v) {
            model::CommonMFX* mfx = CommonMFXOf(s);
            if (!mfx) return false;
            mfx->MFXControlSens[k] = static_cast<std::uint8_t>(v);
            return true;
        };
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
