/*
 * Describes the compressor and equalizer units of a drum kit to the editor: control names, label
 * texts, slider ranges, value lists and access to the stored values. A kit object supplies what is
 * specific to one tone type, namely its name prefix, the way to its units in the edit state and
 * its label texts, while the other functions work from a parameter and a unit number counted from
 * 0. The last function combines them into change table rows, through which an edited control's
 * stored value reaches the model.
 */
#include "editor/comp_eq_units.h"

#include "model/parameter_sets.h"

namespace velmora::editor {

namespace {

using C = CompEqParameter;

// The flag decides three things: the control's name prefix, whether it has a label name, and
// whether its change row produces a label text.
struct ParameterNames {
    const char* part;  // the page part and the parameter, or the parameter alone for the switches
    bool slider;
};

// Index: the parameter's byte in the unit.
constexpr ParameterNames NAMES[COMP_EQ_PARAMETERS] = {
    {"CompSwitch", false},
    {"Compressor_CompAttackTime", false},
    {"Compressor_CompReleaseTime", false},
    {"Compressor_CompThreshold", true},
    {"Compressor_CompRatio", false},
    {"Compressor_CompOutputGain", true},
    {"EQSwitch", false},
    {"Equalizer_EQLowFreq", false},
    {"Equalizer_EQLowGain", true},
    {"Equalizer_EQMidFreq", false},
    {"Equalizer_EQMidGain", true},
    {"Equalizer_EQMidQ", false},
    {"Equalizer_EQHighFreq", false},
    {"Equalizer_EQHighGain", true},
};

// Puts a colon before and the unit after each value, so "0.05" with " ms" becomes ": 0.05 ms". The
// input order is kept, since the lists are used by position.
std::vector<std::string> Suffixed(std::initializer_list<const char*> values, const char* unit) {
    std::vector<std::string> out;
    for (const char* v : values) out.push_back(std::string(": ") + v + unit);
    return out;
}

// Takes the stored value and converts it for display itself, so callers must not subtract the
// centre first. Equalizer texts carry the unit number counted from 1: a low gain for unit 2 stored
// as EQ_GAIN_CENTRE reads "Low 3: 0 dB". The two compressor texts leave the number out, and
// parameters without a slider give an empty text.
std::string PCMDrumKitLabel(CompEqParameter p, int unit, int stored) {
    const std::string number = std::to_string(unit + 1);
    const std::string shown = std::to_string(CompEqShown(p, stored));
    switch (p) {
        case C::COMP_THRESHOLD: return "Thresh: " + shown;
        case C::COMP_OUTPUT_GAIN: return "Gain: " + shown + " dB";
        case C::EQ_LOW_GAIN: return "Low " + number + ": " + shown + " dB";
        case C::EQ_MID_GAIN: return "Mid " + number + ": " + shown + " dB";
        case C::EQ_HIGH_GAIN: return "High " + number + ": " + shown + " dB";
        default: return {};
    }
}

}  // namespace

// The kit is built on the first call and lives until the program ends, so the reference may be
// kept.
const CompEqKit& PCMDrumKitCompEq() {
    static const CompEqKit kit{ProgramType::PCM_DRUM_KIT, "PCMDrumKit",
                               [](EditState& s) -> CompEqUnits* {
                                   // The outer pointer must be tested before the inner one is
                                   // reached through it. Null tells the caller that the state
                                   // holds no such units at the moment.
                                   if (!s.tone.pCMDrumKit || !s.tone.pCMDrumKit->pCMDrumKitCommonCompEQ) return nullptr;
                                   return &s.tone.pCMDrumKit->pCMDrumKitCommonCompEQ->CompEq;
                               },
                               PCMDrumKitLabel};
    return kit;
}

// The parameter indexes NAMES directly, with no range check, so it must be one of the enum's
// values.
bool IsCompEqSlider(CompEqParameter p) { return NAMES[static_cast<int>(p)].slider; }
bool IsCompEqSwitch(CompEqParameter p) { return p == C::COMP_SWITCH || p == C::EQ_SWITCH; }
bool IsEqGain(CompEqParameter p) { return p == C::EQ_LOW_GAIN || p == C::EQ_MID_GAIN || p == C::EQ_HIGH_GAIN; }

// The name ends in the unit counted from 0, unlike the number in the label text. The threshold of
// unit 0 in the PCM drum kit is "slEditTone_PCMDrumKit_Compressor_CompThreshold0". Change rows are
// filed under this same name, so the page's control has to carry it exactly.
std::string CompEqControlName(const CompEqKit& kit, CompEqParameter p, int unit) {
    const char* kind = IsCompEqSlider(p) ? "slEditTone_" : "cbEditTone_";
    return kind + kit.prefix + "_" + NAMES[static_cast<int>(p)].part + std::to_string(unit);
}

// Differs from the slider's own name only in the prefix; an empty result means the parameter has
// no label.
std::string CompEqLabelName(const CompEqKit& kit, CompEqParameter p, int unit) {
    if (!IsCompEqSlider(p)) return {};
    return "tbEditTone_" + kit.prefix + "_" + NAMES[static_cast<int>(p)].part + std::to_string(unit);
}

// Units lie one after another, so this relies on each enum value being the parameter's byte offset
// within its unit.
int CompEqPosition(CompEqParameter p, int unit) { return COMP_EQ_UNIT_BYTES * unit + static_cast<int>(p); }

// Gives the stored form, with gains still including their centre; CompEqShown makes the displayed
// number. Having no default case lets a compiler warn when a new parameter is left out, and the 0
// at the end covers values outside the enum.
int CompEqValue(const model::CompEq& u, CompEqParameter p) {
    switch (p) {
        case C::COMP_SWITCH: return u.CompSwitch ? 1 : 0;
        case C::COMP_ATTACK_TIME: return u.CompAttackTime;
        case C::COMP_RELEASE_TIME: return u.CompReleaseTime;
        case C::COMP_THRESHOLD: return u.CompThreshold;
        case C::COMP_RATIO: return u.CompRatio;
        case C::COMP_OUTPUT_GAIN: return u.CompOutputGain;
        case C::EQ_SWITCH: return u.EQSwitch ? 1 : 0;
        case C::EQ_LOW_FREQ: return u.EQLowFreq;
        case C::EQ_LOW_GAIN: return u.EQLowGain;
        case C::EQ_MID_FREQ: return u.EQMidFreq;
        case C::EQ_MID_GAIN: return u.EQMidGain;
        case C::EQ_MID_Q: return u.EQMidQ;
        case C::EQ_HIGH_FREQ: return u.EQHighFreq;
        case C::EQ_HIGH_GAIN: return u.EQHighGain;
    }
    return 0;
}

void SetCompEqValue(model::CompEq& u, CompEqParameter p, int stored) {
    // Only the low byte is kept for numeric parameters, so 256 would be stored as 0 and -1 as 255.
    // Nothing is clamped to the slider range. Switches test the full number instead, so any
    // nonzero value turns them on.
    const auto b = static_cast<std::uint8_t>(stored & 0xFF);
    switch (p) {
        case C::COMP_SWITCH: u.CompSwitch = stored != 0; break;
        case C::COMP_ATTACK_TIME: u.CompAttackTime = b; break;
        case C::COMP_RELEASE_TIME: u.CompReleaseTime = b; break;
        case C::COMP_THRESHOLD: u.CompThreshold = b; break;
        case C::COMP_RATIO: u.CompRatio = b; break;
        case C::COMP_OUTPUT_GAIN: u.CompOutputGain = b; break;
        case C::EQ_SWITCH: u.EQSwitch = stored != 0; break;
        case C::EQ_LOW_FREQ: u.EQLowFreq = b; break;
        case C::EQ_LOW_GAIN: u.EQLowGain = b; break;
        case C::EQ_MID_FREQ: u.EQMidFreq = b; break;
        case C::EQ_MID_GAIN: u.EQMidGain = b; break;
        case C::EQ_MID_Q: u.EQMidQ = b; break;
        case C::EQ_HIGH_FREQ: u.EQHighFreq = b; break;
        case C::EQ_HIGH_GAIN: u.EQHighGain = b; break;
    }
}

// Only the equalizer gains are stored shifted: a stored 0 shows as -EQ_GAIN_CENTRE, and the centre
// itself shows as 0.
int CompEqShown(CompEqParameter p, int stored) { return IsEqGain(p) ? stored - EQ_GAIN_CENTRE : stored; }

// Slider limits are in displayed units, so they match CompEqShown and not the stored byte.
int CompEqSliderMin(CompEqParameter p) { return IsEqGain(p) ? -EQ_GAIN_CENTRE : 0; }

// Parameters without a slider get 0, which together with the minimum makes an empty range.
int CompEqSliderMax(CompEqParameter p) {
    switch (p) {
        case C::COMP_THRESHOLD: return 127;
        case C::COMP_OUTPUT_GAIN: return 24;
        default: return IsEqGain(p) ? EQ_GAIN_CENTRE : 0;
    }
}

const std::vector<std::string>& CompAttackTimeSuffixes() {
    // From 10 ms on the texts have always read "mS"; stored kits and tests compare them as they stand.
    static const std::vector<std::string> texts = [] {
        // Two calls are needed because the unit's spelling changes partway: positions 0 to 22 end
        // in "ms", and 23 to 31, from 10.0 up, end in "mS".
        auto t = Suffixed({"0.05", "0.06", "0.07", "0.08", "0.09", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6",
                           "0.7", "0.8", "0.9", "1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0"},
                          " ms");
        for (const auto& s : Suffixed({"10.0", "15.0", "20.0", "25.0", "30.0", "35.0", "40.0", "45.0", "50.0"}, " mS"))
            t.push_back(s);
        return t;
    }();
    return texts;
}

// Holds 24 texts in rising order; inserting one would shift the position of those after it.
const std::vector<std::string>& CompReleaseTimeSuffixes() {
    static const std::vector<std::string> texts =
        Suffixed({"0.05", "0.07", "0.1", "0.5", "1", "5", "10", "17", "25", "50", "75", "100", "200", "300", "400",
                  "500", "600", "700", "800", "900", "1000", "1200", "1500", "2000"},
                 " ms");
    return texts;
}

const std::vector<std::string>& CompRatioTexts() {
    // All twenty ratios the module takes (0-19); the last three go beyond 1:80.
    static const std::vector<std::string> texts = {"1:1",  "1:2",  "1:3",  "1:4",  "1:5",  "1:6",  "1:7",
                                                   "1:8",  "1:9",  "1:10", "1:20", "1:30", "1:40", "1:50",
                                                   "1:60", "1:70", "1:80", "1:90", "1:100", "1:inf"};
    return texts;
}

// The three frequency lists come from the model's shared value texts, while the Q list is kept
// here.
const std::vector<std::string>& EqLowFreqTexts() { return model::ParameterSets::ValueTexts(model::COMBOBOX_LOW_FREQ); }
const std::vector<std::string>& EqMidFreqTexts() { return model::ParameterSets::ValueTexts(model::COMBOBOX_MID_FREQ); }
const std::vector<std::string>& EqMidQTexts() {
    static const std::vector<std::string> texts = {"0.5", "1.0", "2.0", "4.0", "8.0"};
    return texts;
}
const std::vector<std::string>& EqHighFreqTexts() { return model::ParameterSets::ValueTexts(model::COMBOBOX_HIGH_FREQ); }

// Adds one row for every parameter of every unit. The kit is only read while the rows are built,
// because the callbacks keep their own copies of what they need from it.
void AddCompEqChangeRows(ChangeTable& table, const CompEqKit& kit) {
    for (int unit = 0; unit < COMP_EQ_UNITS; ++unit) {
        for (int k = 0; k < COMP_EQ_PARAMETERS; ++k) {
            const auto p = static_cast<CompEqParameter>(k);
            // A fresh row on each pass keeps a gain's offset or a slider's label from carrying
            // over to the next parameter.
            ChangeRow row;
            row.type = kit.type;
            row.page = ParameterPage::COMMONCOMPEQ;
            row.position = CompEqPosition(p, unit);
            // The same amount that CompEqShown subtracts, so displayed and stored gains stay in
            // step.
            if (IsEqGain(p)) row.valueOffset = EQ_GAIN_CENTRE;
            // The units are looked up in the state passed at each call, not remembered, so the row
            // still works after the tone's data has been replaced. It returns false without
            // changing anything when the units are absent.
            row.store = [units = kit.units, p, unit](EditState& s, int stored) {
                CompEqUnits* all = units(s);
                if (!all) return false;
                SetCompEqValue((*all)[static_cast<std::size_t>(unit)], p, stored);
                return true;
            };
            if (IsCompEqSlider(p)) {
                row.labelName = CompEqLabelName(kit, p, unit);
                // Works from the stored value, as the kit's label function expects, and ignores
                // the edit state.
                row.label = [label = kit.label, p, unit](const EditState&, int stored) { return label(p, unit, stored); };
            }
            table.Add(CompEqControlName(kit, p, unit), std::move(row));
        }
    }
}

}  // namespace velmora::editor
