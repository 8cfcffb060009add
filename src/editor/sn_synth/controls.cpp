// The controls of the SuperNATURAL synth tone's nine pages, each page's list in the order of its help
// items. A page is the partial-switch row where it has one, then each control in a row of its own.
#include "editor/kit/blocks.h"
#include "editor/sn_synth/pages.h"
#include "model/name_tables.h"

namespace velmora::editor::sns {

namespace {

using kit::CENTRED;
using kit::Combo;
using kit::Control;
using kit::WithHelp;
using kit::Slider;
using C = model::SuperNATURALSynthToneCommon;
using P = model::SuperNATURALSynthTonePartial;
using M = model::SuperNATURALSynthToneMisc;

// The module numbers its synth waves 1-450 (its map's range of the wave number), the list from 0.
constexpr kit::Display FROM_ONE{1, 1};

template <class T>
kit::FieldRef CommonField(T C::*member) {
    return kit::Field(&SuperNATURALSynthToneCommonOf, member);
}
template <class T>
kit::FieldRef PartialField(T P::*member) {
    return kit::Field(&SuperNATURALSynthTonePartialOf, member);
}
template <class T>
kit::FieldRef MiscField(T M::*member) {
    return kit::Field(&SuperNATURALSynthToneMiscOf, member);
}

// A signed slider shown as stored - 64.
Control Signed(std::string name, std::string_view parameter, std::string caption, kit::FieldRef field) {
    return kit::Slider(std::move(name), parameter, std::move(caption), std::move(field), CENTRED);
}

std::vector<std::string> Prefixed(const std::string& head, std::initializer_list<const char*> tails) {
    std::vector<std::string> items;
    for (const char* t : tails) items.push_back(head + t);
    return items;
}

std::vector<std::string> OctaveItems(const std::string& head) {
    return Prefixed(head, {"-3", "-2", "-1", "0", "+1", "+2", "+3"});
}

std::vector<std::string> SyncNoteItems(const std::string& head, const char* whole) {
    return Prefixed(head, {"16", "12", "8", "4", "2", whole, "3/4", "2/3", "1/2", "3/8", "1/3", "1/4", "3/16", "1/6",
                           "1/8", "3/32", "1/12", "1/16", "1/24", "1/32"});
}

std::vector<std::string> ShapeItems(const std::string& head) {
    return Prefixed(head, {"Triangle", "Sine", "Sawtooth", "Square", "Sample & hold", "Random"});
}

// "Phrase 1: No Assign" ... "Phrase 244: XV/Combination": the list counts from 1, the index is the
// phrase number the module stores.
std::vector<std::string> PhraseItems() {
    const model::Phrases phrases;
    std::vector<std::string> items;
    items.reserve(phrases.Names.size());
    for (std::size_t k = 0; k < phrases.Names.size(); ++k)
        items.push_back("Phrase " + std::to_string(k + 1) + ": " + phrases.Names[k]);
    return items;
}

// Item k is the wave the module stores as k + 1, and shows that number with its name.
std::vector<std::string> WaveItems() {
    const model::SuperNaturalSynthToneWaveNames waves;
    std::vector<std::string> items;
    items.reserve(waves.Names.size());
    for (std::size_t k = 0; k < waves.Names.size(); ++k) {
        const std::string& entry = waves.Names[k];
        const auto colon = entry.find(": ");
        const std::string name = colon == std::string::npos ? entry : entry.substr(colon + 2);
        items.push_back("Wave " + std::to_string(k + 1) + ": " + name);
    }
    return items;
}

std::vector<Control> CommonControls() {
    const std::string n = "EditTone_superNATURALSynthTone_";
    // The module's byte is a ring switch of three settings; the box stands for "on" (2) and "off" (0).
    // A stored 1 shows unticked and stays until the box is clicked.
    Control ring = kit::Check("cb" + n + "RINGSwitch", "SHPC_SYNC_RING_SEL", "RING Switch", CommonField(&C::RINGSwitchValue));
    ring.on = 2;
    ring.field.set = [](kit::PageState& s, int v) {
        C* c = SuperNATURALSynthToneCommonOf(s);
        if (!c) return false;
        c->RINGSwitchValue = static_cast<std::uint8_t>(v);
        c->RINGSwitch = v != 0;
        return true;
    };
    return {
        Combo("cbEditTone_SuperNATURALSynthTone_Common_PhraseNumber", "SHPC_PHRASE", PhraseItems(), CommonField(&C::PhraseNumber)),
        Combo("cb" + n + "Common_PhraseOctaveShift", "SHPC_PHRASE_OCT", OctaveItems("Phrase Octave Shift: "),
              CommonField(&C::PhraseOctaveShift), kit::OCTAVE_LIST),
        Slider("sl" + n + "Common_ToneLevel", "SHPC_LEVEL", "Tone Level: ", CommonField(&C::ToneLevel)),
        ring,
        Slider("sl" + n + "Common_WaveShape", "SHPC_CROSS_MOD", "Wave Shape: ", CommonField(&C::WaveShape)),
        Slider("sl" + n + "Common_AnalogFeel", "SHPC_ANALOG_FEEL", "Analog Feel: ", CommonField(&C::AnalogFeel)),
        kit::Check("cb" + n + "UnisonSwitch", "SHPC_UNISON", "Unison Switch", CommonField(&C::UnisonSwitch)),
        Combo("cb" + n + "Common_UnisonSize", "SHPC_UNISON_SIZE", Prefixed("Unison Size: ", {"2", "4", "6", "8"}),
              CommonField(&C::UnisonSize)),
        // The module's byte is a mono switch: 0 poly, 1 mono; "Mono" is listed first.
        Combo("cb" + n + "Common_MonoPoly", "SHPC_MONO_SW", {"Mono", "Poly"}, CommonField(&C::MonoPoly), kit::REVERSED_LIST),
        kit::Check("cb" + n + "LegatoSwitch", "SHPC_LEGATO_SW", "Legato Switch", CommonField(&C::LegatoSwitch)),
        kit::Check("cb" + n + "PortamentoSwitch", "SHPC_PORT_SW", "Portamento Switch", CommonField(&C::PortamentoSwitch)),
        Slider("sl" + n + "Common_PortamentoTime", "SHPC_PORT_TIME", "Portamento Time: ", CommonField(&C::PortamentoTime)),
        Combo("cb" + n + "Common_PortamentoMode", "SHPC_PORT_MODE", Prefixed("Portamento Mode: ", {"Normal", "Legato"}),
              CommonField(&C::PortamentoMode)),
    };
}

std::vector<Control> OscControls() {
    const std::string n = "EditTone_superNATURALSynthTone_";
    return {
        WithHelp(Combo("cb" + n + "Partial_OscWave", "SHPT_OSC_WAVE",
                       Prefixed("Wave form: ", {"Sawtooth", "Square", "Phasewidth square", "Triangle", "Sine", "Noise",
                                                "Super saw", "PCM waveform"}),
                       PartialField(&P::OSCWave))),
        Combo("cb" + n + "Osc_WaveVariation", "SHPT_OSC_WAVE_VAR", Prefixed("Wave Variation ", {"A", "B", "C"}),
              PartialField(&P::OSCWaveVariation)),
        Combo("cb" + n + "Osc_WaveNumber", "SHPT_WAV_NUML", WaveItems(), PartialField(&P::WaveNumber), FROM_ONE),
        Combo("cb" + n + "Osc_WaveGain", "SHPT_WAV_GAIN", Prefixed("Wave Gain: ", {"-6 dB", "0 dB", "+6 dB", "+12 dB"}),
              PartialField(&P::WaveGain)),
        Slider("sl" + n + "Osc_PulseWidthModDepth", "SHPT_OSC_PWM", "Pulse Width Mod Depth: ", PartialField(&P::OSCPulseWidthModDepth)),
        Slider("sl" + n + "Osc_PulseWidthShift", "SHPT_OSC_PW_SHIFT", "Pulse Width Shift: ", PartialField(&P::OSCPulseWidthShift)),
        Slider("sl" + n + "Osc_SuperSawDetune", "SHPT_SSAW_DETUNE", "Super Saw Detune: ", PartialField(&P::SuperSawDetune)),
    };
}

std::vector<Control> PitchControls() {
    const std::string n = "slEditTone_superNATURALSynthTone_Pitch_";
    return {
        Signed(n + "OSCPitch", "SHPT_OSC_PIT_CRS", "OSC Pitch: ", PartialField(&P::OSCPitch)),
        Signed(n + "OSCDetune", "SHPT_OSC_PIT_DETUNE", "OSC Detune: ", PartialField(&P::OSCDetune)),
        Slider(n + "PitchEnvAttackTime", "SHPT_OSC_PENV_ATK", "Pitch Env Attack Time: ", PartialField(&P::OSCPitchEnvAttackTime)),
        Slider(n + "OSCPitchEnvDecay", "SHPT_OSC_PENV_DCY", "OSC Pitch Env Decay: ", PartialField(&P::OSCPitchEnvDecay)),
        Signed(n + "OSCPitchEnvDepth", "SHPT_OSC_PENV_DEPTH", "OSC Pitch Env Depth: ", PartialField(&P::OSCPitchEnvDepth)),
        Combo("cbEditTone_superNATURALSynthTone_Pitch_OSCOctaveShift", "SHPC_OCTAVE", OctaveItems("Octave Shift: "),
              CommonField(&C::OctaveShift), kit::OCTAVE_LIST),
        Slider(n + "PitchBendRangeUp", "SHPC_BEND_RANGE_UP", "Pitch Bend Range Up: ", CommonField(&C::PitchBendRangeUp)),
        // A bend downward, shown below zero as the module and the PCM synth tone show it.
        Slider(n + "PitchBendRangeDown", "SHPC_BEND_RANGE_DW", "Pitch Bend Range Down: ", CommonField(&C::PitchBendRangeDown),
               kit::NEGATED),
    };
}

std::vector<Control> FilterControls() {
    const std::string n = "EditTone_superNATURALSynthTone_Pitch_";
    return {
        // The page lists the low-pass filters together; the module numbers LPF2 to LPF4 after the
        // others, so each entry carries the module's number of its filter.
        kit::ComboOfEntries("cb" + n + "FILTERMode", "SHPT_FILT_MODE",
                            {{"Filter mode: Bypass", 0},
                             {"Filter mode: LPF1", 1},
                             {"Filter mode: LPF2", 5},
                             {"Filter mode: LPF3", 6},
                             {"Filter mode: LPF4", 7},
                             {"Filter mode: HPF", 2},
                             {"Filter mode: BPF", 3},
                             {"Filter mode: PKG", 4}},
                            PartialField(&P::FILTERMode)),
        Combo("cb" + n + "FILTERSlope", "SHPT_FILT_SLOPE", Prefixed("Filter slope: ", {"-12 dB", "-24 dB"}),
              PartialField(&P::FILTERSlope)),
        Slider("sl" + n + "FILTERCutoff", "SHPT_FILT_FREQ", "FILTER Cutoff: ", PartialField(&P::FILTERCutoff)),
        Signed("sl" + n + "FILTERCutoffKeyfollow", "SHPT_FILT_FREQ_KF", "FILTER Cutoff Keyfollow: ",
               PartialField(&P::FILTERCutoffKeyfollow)),
        Signed("sl" + n + "FILTEREnvVelocitySens", "SHPT_FILT_ENV_VSENS", "FILTER Env Velocity Sens: ",
               PartialField(&P::FILTEREnvVelocitySens)),
        Slider("sl" + n + "FILTERResonance", "SHPT_FILT_RESO", "FILTER Resonance: ", PartialField(&P::FILTERResonance)),
        Slider("sl" + n + "FILTEREnvAttackTime", "SHPT_FILT_ENV_ATK", "FILTER Env Attack Time: ", PartialField(&P::FILTEREnvAttackTime)),
        Slider("sl" + n + "FILTEREnvDecayTime", "SHPT_FILT_ENV_DCY", "FILTER Env Decay Time: ", PartialField(&P::FILTEREnvDecayTime)),
        Slider("sl" + n + "FILTEREnvSustainLevel", "SHPT_FILT_ENV_SUS", "FILTER Env Sustain Level: ",
               PartialField(&P::FILTEREnvSustainLevel)),
        Slider("sl" + n + "FILTEREnvReleaseTime", "SHPT_FILT_ENV_REL", "FILTER Env Release Time: ",
               PartialField(&P::FILTEREnvReleaseTime)),
        Signed("sl" + n + "FILTEREnvDepth", "SHPT_FILT_ENV_DEPTH", "FILTER Env Depth: ", PartialField(&P::FILTEREnvDepth)),
        Slider("sl" + n + "HPFCutoff", "SHPT_HPF_CUTOFF", "HPF Cutoff: ", PartialField(&P::HPFCutoff)),
    };
}

std::vector<Control> AmpControls() {
    const std::string n = "slEditTone_superNATURALSynthTone_Amp_";
    return {
        Slider(n + "AMPLevel", "SHPT_AMP_LEVEL", "AMP Level: ", PartialField(&P::AMPLevel)),
        Signed(n + "AMPLevelVelocitySens", "SHPT_AMP_LEVEL_VSENS", "AMP Level Velocity Sens: ", PartialField(&P::AMPLevelVelocitySens)),
        Signed(n + "AMPPan", "SHPT_AMP_PAN", "AMP Pan: ", PartialField(&P::AMPPan)),
        Signed(n + "AMPLevelKeyfollow", "SHPT_BIAS_LEVEL", "AMP Level Keyfollow: ", PartialField(&P::AMPLevelKeyfollow)),
        Slider(n + "AMPEnvAttackTime", "SHPT_AMP_ENV_ATK", "AMP Env Attack Time: ", PartialField(&P::AMPEnvAttackTime)),
        Slider(n + "AMPEnvDecayTime", "SHPT_AMP_ENV_DCY", "AMP Env Decay Time: ", PartialField(&P::AMPEnvDecayTime)),
        Slider(n + "AMPEnvSustainLevel", "SHPT_AMP_ENV_SUS", "AMP Env Sustain Level: ", PartialField(&P::AMPEnvSustainLevel)),
        Slider(n + "AMPEnvReleaseTime", "SHPT_AMP_ENV_REL", "AMP Env Release Time: ", PartialField(&P::AMPEnvReleaseTime)),
    };
}

std::vector<Control> LfoControls() {
    const std::string n = "EditTone_superNATURALSynthTone_LFO";
    return {
        WithHelp(Combo("cb" + n + "_LFOShape", "SHPT_LFO_SHAPE", ShapeItems("LFO Shape: "), PartialField(&P::LFOShape))),
        Slider("sl" + n + "_LFORate", "SHPT_LFO_RATE", "LFO Rate: ", PartialField(&P::LFORate)),
        kit::Check("cb" + n + "TempoSyncSwitch", "SHPT_LFO_SYNC_SW", "LFO Tempo Sync Switch", PartialField(&P::LFOTempoSyncSwitch)),
        Combo("cb" + n + "_LFOTempoSyncNote", "SHPT_LFO_SYNC_NOTE", SyncNoteItems("LFO Tempo Sync Note: ", "1"),
              PartialField(&P::LFOTempoSyncNote)),
        Slider("sl" + n + "_LFOFadeTime", "SHPT_LFO_FADE", "LFO Fade Time: ", PartialField(&P::LFOFadeTime)),
        kit::Check("cb" + n + "KeyTrigger", "SHPT_LFO_KEY_TRIG", "LFO Key Trigger", PartialField(&P::LFOKeyTrigger)),
        Signed("sl" + n + "_LFOPitchDepth", "SHPT_LFO_PITCH_MOD", "LFO Pitch Depth: ", PartialField(&P::LFOPitchDepth)),
        Signed("sl" + n + "_LFOFilterDepth", "SHPT_LFO_FILTER_MOD", "LFO Filter Depth: ", PartialField(&P::LFOFilterDepth)),
        Signed("sl" + n + "_LFOAMPDepth", "SHPT_LFO_AMP_MOD", "LFO AMP Depth: ", PartialField(&P::LFOAmpDepth)),
        Signed("sl" + n + "_LFOPanDepth", "SHPT_LFO_PAN_MOD", "LFO Pan Depth: ", PartialField(&P::LFOPanDepth)),
    };
}

// The pan depth slider carries the page word of its label and of the page's other sliders, so the
// slider, its label and its change row share one name.
std::vector<Control> ModulationLfoControls() {
    const std::string n = "EditTone_superNATURALSynthTone_";
    const std::string lfo = "slEditTone_superNATURALSynthTone_LFO_ModulationLFO";
    return {
        WithHelp(Combo("cb" + n + "LFO_ModulationLFOShape", "SHPT_MLFO_SHAPE", ShapeItems("Modulation LFO Shape: "),
                       PartialField(&P::ModulationLFOShape))),
        Slider(lfo + "Rate", "SHPT_MLFO_RATE", "Modulation LFO Rate: ", PartialField(&P::ModulationLFORate)),
        kit::Check("cb" + n + "ModulationLFOTempoSyncSwitch", "SHPT_MLFO_SYNC_SW", "Modulation LFO Tempo Sync Switch",
                   PartialField(&P::ModulationLFOTempoSyncSwitch)),
        Combo("cb" + n + "LFO_ModulationLFOTempoSyncNote", "SHPT_MLFO_SYNC_NOTE", SyncNoteItems("LFO Tempo Sync Note: ", "1"),
              PartialField(&P::ModulationLFOTempoSyncNote)),
        Signed(lfo + "PitchDepth", "SHPT_MLFO_PITCH_MOD", "Modulation LFO Pitch Depth: ", PartialField(&P::ModulationLFOPitchDepth)),
        Signed(lfo + "FilterDepth", "SHPT_MLFO_FILTER_MOD", "Modulation LFO Filter Depth: ",
               PartialField(&P::ModulationLFOFilterDepth)),
        Signed(lfo + "AmpDepth", "SHPT_MLFO_AMP_MOD", "Modulation LFO Amp Depth: ", PartialField(&P::ModulationLFOAmpDepth)),
        Signed(lfo + "PanDepth", "SHPT_MLFO_PAN_MOD", "Modulation LFO Pan Depth: ", PartialField(&P::ModulationLFOPanDepth)),
        Signed(lfo + "RateControl", "SHPT_MLFO_RATE_MOD", "Modulation LFO Rate Control: ", PartialField(&P::ModulationLFORateControl)),
    };
}

std::vector<Control> AftertouchControls() {
    const std::string n = "slEditTone_superNATURALSynthTone_LFO_";
    return {
        Signed(n + "CutoffAftertouchSens", "SHPT_AFT_CUTOFF_SENS", "Cutoff Aftertouch Sens: ", PartialField(&P::CutoffAftertouchSens)),
        Signed(n + "LevelAftertouchSens", "SHPT_AFT_LEVEL_SENS", "Level Aftertouch Sens: ", PartialField(&P::LevelAftertouchSens)),
    };
}

std::vector<Control> MiscControls() {
    const std::string n = "EditTone_superNATURALSynthTone_";
    return {
        Slider("sl" + n + "Misc_AttackTimeIntervalSens", "SHPTM_MOD_PRM1", "Attack Time Interval Sens: ",
               MiscField(&M::AttackTimeIntervalSens)),
        Slider("sl" + n + "Misc_ReleaseTimeIntervalSens", "SHPTM_MOD_PRM2", "Release Time Interval Sens: ",
               MiscField(&M::ReleaseTimeIntervalSens)),
        Slider("sl" + n + "Misc_PortamentoTimeIntervalSens", "SHPTM_MOD_PRM3", "Portamento Time Interval Sens: ",
               MiscField(&M::PortamentoTimeIntervalSens)),
        WithHelp(Combo("cb" + n + "Misc_EnvelopeLoopMode", "SHPTM_MOD_PRM4",
                       Prefixed("Envelope Loop: ", {"Off", "Free-run", "Tempo-sync"}), MiscField(&M::EnvelopeLoopMode))),
        // The module takes 0-21 here; the list has the 20 note values, and a stored value beyond them
        // selects nothing.
        Combo("cb" + n + "Misc_EnvelopeLoopSyncNote", "SHPTM_MOD_PRM5", SyncNoteItems("Envelope Loop Sync Note: ", "1/1"),
              MiscField(&M::EnvelopeLoopSyncNote)),
        kit::Check("cb" + n + "ChromaticPortamento", "SHPTM_MOD_PRM6", "Chromatic Portamento", MiscField(&M::ChromaticPortamento)),
    };
}

enum class Shown : std::uint8_t { COMMON, PARTIAL, MISC };

// The page made of its controls: the partial-switch row first where it has one, then each control in
// a row of its own. A page whose block has not been read says so and shows no controls.
Page Make(std::string title, Shown block, std::vector<Control> controls) {
    Page page;
    page.title = std::move(title);
    const bool switches = block == Shown::PARTIAL;
    if (switches) {
        page.controls = PartialSwitches();
        kit::Row row;
        for (const Control& c : page.controls) row.cells.emplace_back(c.name);
        page.rows.push_back(std::move(row));
    }
    for (Control& c : controls) {
        page.rows.push_back(kit::Own(c.name));
        page.controls.push_back(std::move(c));
    }
    page.ready = [block](const kit::PageState& s) {
        kit::PageState& read = const_cast<kit::PageState&>(s);  // read only
        switch (block) {
            case Shown::COMMON: return SuperNATURALSynthToneCommonOf(read) != nullptr;
            case Shown::PARTIAL: return SuperNATURALSynthToneCommonOf(read) && SuperNATURALSynthTonePartialOf(read);
            case Shown::MISC: return SuperNATURALSynthToneMiscOf(read) != nullptr;
        }
        return false;
    };
    page.note = "The values of this page have not been read from the INTEGRA-7.";
    return page;
}

}  // namespace

const std::vector<Control>& PartialSwitches() {
    static const std::vector<Control> switches = [] {
        std::vector<Control> list;
        constexpr bool C::*fields[] = {&C::Partial1Switch, &C::Partial2Switch, &C::Partial3Switch};
        for (int n = 1; n <= 3; ++n)
            list.push_back(kit::Check("cbEditTone_superNATURALSynthTone_Partial" + std::to_string(n) + "Switch",
                                      "SHPC_TONE" + std::to_string(n) + "_SW", "Partial " + std::to_string(n) + " Switch",
                                      CommonField(fields[n - 1])));
        return list;
    }();
    return switches;
}

const std::vector<Page>& Pages() {
    static const std::vector<Page> pages = {
        Make("Common", Shown::COMMON, CommonControls()),
        Make("Osc", Shown::PARTIAL, OscControls()),
        Make("Pitch", Shown::PARTIAL, PitchControls()),
        Make("Filter", Shown::PARTIAL, FilterControls()),
        Make("AMP", Shown::PARTIAL, AmpControls()),
        Make("LFO", Shown::PARTIAL, LfoControls()),
        Make("Modulate LFO", Shown::PARTIAL, ModulationLfoControls()),
        Make("Aftertouch", Shown::PARTIAL, AftertouchControls()),
        Make("Misc", Shown::MISC, MiscControls()),
    };
    return pages;
}

}  // namespace velmora::editor::sns
