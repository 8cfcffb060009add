#include "editor/kit/comp_eq_units.h"

#include "editor/kit/blocks.h"
#include "model/parameter_sets.h"
#include "model/parameter_table.h"

namespace velmora::editor {

namespace {

using C = CompEqParameter;

struct ParameterNames {
    const char* part;  // the page part and the parameter, or the parameter alone for the switches
    const char* map;   // the map's name after "COMPn_" or "EQn_"
    bool slider;
};

// Index: the parameter's place in the unit.
constexpr ParameterNames NAMES[COMP_EQ_PARAMETERS] = {
    {"CompSwitch", "SW", false},
    {"Compressor_CompAttackTime", "ATTACK", false},
    {"Compressor_CompReleaseTime", "RELEASE", false},
    {"Compressor_CompThreshold", "THRESHOLD", true},
    {"Compressor_CompRatio", "RATIO", false},
    {"Compressor_CompOutputGain", "POSTGAIN", true},
    {"EQSwitch", "SW", false},
    {"Equalizer_EQLowFreq", "LOWFREQ", false},
    {"Equalizer_EQLowGain", "LOWGAIN", true},
    {"Equalizer_EQMidFreq", "MIDFREQ", false},
    {"Equalizer_EQMidGain", "MIDGAIN", true},
    {"Equalizer_EQMidQ", "MIDQ", false},
    {"Equalizer_EQHighFreq", "HIGHFREQ", false},
    {"Equalizer_EQHighGain", "HIGHGAIN", true},
};

const ParameterNames& NamesOf(C p) { return NAMES[static_cast<int>(p)]; }

bool IsEqGain(C p) { return p == C::EQ_LOW_GAIN || p == C::EQ_MID_GAIN || p == C::EQ_HIGH_GAIN; }

std::vector<std::string> Suffixed(std::initializer_list<const char*> values, const char* unit) {
    std::vector<std::string> out;
    for (const char* v : values) out.push_back(std::string(": ") + v + unit);
    return out;
}

template <class T>
kit::FieldRef UnitField(CompEqUnits* (*units)(kit::PageState&), int unit, T model::CompEq::*member) {
    const auto u = static_cast<std::size_t>(unit);
    return kit::FieldOf([units, u, member](kit::PageState& s) {
        CompEqUnits* all = units(s);
        return all ? &((*all)[u].*member) : nullptr;
    });
}

kit::FieldRef FieldOfUnit(const CompEqKit& kit, C p, int unit) {
    using E = model::CompEq;
    switch (p) {
        case C::COMP_SWITCH: return UnitField(kit.units, unit, &E::CompSwitch);
        case C::COMP_ATTACK_TIME: return UnitField(kit.units, unit, &E::CompAttackTime);
        case C::COMP_RELEASE_TIME: return UnitField(kit.units, unit, &E::CompReleaseTime);
        case C::COMP_THRESHOLD: return UnitField(kit.units, unit, &E::CompThreshold);
        case C::COMP_RATIO: return UnitField(kit.units, unit, &E::CompRatio);
        case C::COMP_OUTPUT_GAIN: return UnitField(kit.units, unit, &E::CompOutputGain);
        case C::EQ_SWITCH: return UnitField(kit.units, unit, &E::EQSwitch);
        case C::EQ_LOW_FREQ: return UnitField(kit.units, unit, &E::EQLowFreq);
        case C::EQ_LOW_GAIN: return UnitField(kit.units, unit, &E::EQLowGain);
        case C::EQ_MID_FREQ: return UnitField(kit.units, unit, &E::EQMidFreq);
        case C::EQ_MID_GAIN: return UnitField(kit.units, unit, &E::EQMidGain);
        case C::EQ_MID_Q: return UnitField(kit.units, unit, &E::EQMidQ);
        case C::EQ_HIGH_FREQ: return UnitField(kit.units, unit, &E::EQHighFreq);
        case C::EQ_HIGH_GAIN: return UnitField(kit.units, unit, &E::EQHighGain);
    }
    return {};
}

CompEqUnits* PCMDrumKitUnits(kit::PageState& s) {
    model::PCMDrumKitCommonCompEQ* block = PCMDrumKitCommonCompEQOf(s);
    return block ? &block->CompEq : nullptr;
}

}  // namespace

const CompEqKit& PCMDrumKitCompEq() {
    static const CompEqKit kit{ProgramType::PCM_DRUM_KIT, "PCMDrumKit", "RFRCQ", PCMDrumKitUnits};
    return kit;
}

bool IsCompEqSlider(C p) { return NamesOf(p).slider; }
bool IsCompEqSwitch(C p) { return p == C::COMP_SWITCH || p == C::EQ_SWITCH; }

std::string CompEqControlName(const CompEqKit& kit, C p, int unit) {
    const char* kind = IsCompEqSlider(p) ? "slEditTone_" : "cbEditTone_";
    return kind + kit.prefix + "_" + NamesOf(p).part + std::to_string(unit);
}

std::string CompEqParameterName(const CompEqKit& kit, C p, int unit) {
    const char* part = static_cast<int>(p) < static_cast<int>(C::EQ_SWITCH) ? "_COMP" : "_EQ";
    return kit.mapPrefix + part + std::to_string(unit + 1) + "_" + NamesOf(p).map;
}

int CompEqPosition(const CompEqKit& kit, C p, int unit) { return kit::ParameterNamed(CompEqParameterName(kit, p, unit)).offset; }

int CompEqShown(C p, int stored) { return IsEqGain(p) ? static_cast<int>(EQ_GAIN.Shown(stored)) : stored; }

kit::Control CompEqControl(const CompEqKit& kit, C p, int unit, std::string caption, std::vector<std::string> items) {
    const std::string name = CompEqControlName(kit, p, unit);
    const std::string parameter = CompEqParameterName(kit, p, unit);
    kit::FieldRef field = FieldOfUnit(kit, p, unit);
    if (IsCompEqSwitch(p)) return kit::Check(name, parameter, std::move(caption), std::move(field));
    if (IsCompEqSlider(p))
        return kit::Slider(name, parameter, std::move(caption), std::move(field), IsEqGain(p) ? EQ_GAIN : kit::PLAIN);
    return kit::Combo(name, parameter, std::move(items), std::move(field));
}

const std::vector<std::string>& CompAttackTimeSuffixes() {
    // From 10 ms on the texts have always read "mS"; stored kits and tests compare them as they stand.
    static const std::vector<std::string> texts = [] {
        auto t = Suffixed({"0.05", "0.06", "0.07", "0.08", "0.09", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6",
                           "0.7", "0.8", "0.9", "1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0"},
                          " ms");
        for (const auto& s : Suffixed({"10.0", "15.0", "20.0", "25.0", "30.0", "35.0", "40.0", "45.0", "50.0"}, " mS"))
            t.push_back(s);
        return t;
    }();
    return texts;
}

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

const std::vector<std::string>& EqLowFreqTexts() { return model::ParameterSets::ValueTexts(model::COMBOBOX_LOW_FREQ); }
const std::vector<std::string>& EqMidFreqTexts() { return model::ParameterSets::ValueTexts(model::COMBOBOX_MID_FREQ); }
const std::vector<std::string>& EqMidQTexts() {
    static const std::vector<std::string> texts = {"0.5", "1.0", "2.0", "4.0", "8.0"};
    return texts;
}
const std::vector<std::string>& EqHighFreqTexts() { return model::ParameterSets::ValueTexts(model::COMBOBOX_HIGH_FREQ); }

std::vector<std::string> Prefixed(const std::string& head, const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (const auto& t : texts) out.push_back(head + t);
    return out;
}

}  // namespace velmora::editor
