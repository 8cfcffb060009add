// The controls of the SuperNATURAL synth tone's nine pages, each page's list in the order of its help
// items. A page is the partial-switch row where it has one, then each control in a row of its own.
#include "editor/kit/blocks.h"
#include "editor/sn_synth/pages.h"
#include "model/name_tables.h"

namespace velmora::editor::sns {

namespace {

using C = model::SuperNATURALSynthToneCommon;
using P = model::SuperNATURALSynthTonePartial;
using M = model::SuperNATURALSynthToneMisc;

// The module numbers its synth waves 1-450 (its map's range of the wave number), the list from 0.
constexpr kit::Display FROM_ONE{1, 1};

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

std::vector<kit::Control> CommonControls() {
    const kit::Named n("EditTone_superNATURALSynthTone_Common_"), tone("EditTone_superNATURALSynthTone_");
    // The module's byte is a ring switch of three settings; the box stands for "on" (2) and "off" (0).
    // A stored 1 shows unticked and stays until the box is clicked.
    kit::Bound ringRow = Common(&C::RINGSwitch);
    ringRow.field = kit::Field(&SuperNATURALSynthToneCommonOf, &C::RINGSwitchValue);
    ringRow.field.set = [](kit::PageState& s, int v) {
        C* c = SuperNATURALSynthToneCommonOf(s);
        if (!c) return false;
        c->RINGSwitchValue = static_cast<std::uint8_t>(v);
        c->RINGSwitch = v != 0;
        return true;
    };
    kit::Control ring = tone.Check(std::move(ringRow), "RING Switch");
    ring.on = 2;
    return {
        // Named before the page's other controls were, with the tone type's capital S.
        kit::Named("EditTone_SuperNATURALSynthTone_Common_").Combo(Common(&C::PhraseNumber), PhraseItems()),
        n.Combo(Common(&C::PhraseOctaveShift), OctaveItems("Phrase Octave Shift: "), kit::OCTAVE_LIST),
        n.Slider(Common(&C::ToneLevel), "Tone Level: "),
        ring,
        n.Slider(Common(&C::WaveShape), "Wave Shape: "),
        n.Slider(Common(&C::AnalogFeel), "Analog Feel: "),
        tone.Check(Common(&C::UnisonSwitch), "Unison Switch"),
        n.Combo(Common(&C::UnisonSize), Prefixed("Unison Size: ", {"2", "4", "6", "8"})),
        // The module's byte is a mono switch: 0 poly, 1 mono; "Mono" is listed first.
        n.Combo(Common(&C::MonoPoly), {"Mono", "Poly"}, kit::REVERSED_LIST),
        tone.Check(Common(&C::LegatoSwitch), "Legato Switch"),
        tone.Check(Common(&C::PortamentoSwitch), "Portamento Switch"),
        n.Slider(Common(&C::PortamentoTime), "Portamento Time: "),
        n.Combo(Common(&C::PortamentoMode), Prefixed("Portamento Mode: ", {"Normal", "Legato"})),
    };
}

// The wave form, the variation and the pulse-width sliders keep the names they had before the
// others were named after their rows.
std::vector<kit::Control> OscControls() {
    const kit::Named n("EditTone_superNATURALSynthTone_"), osc("EditTone_superNATURALSynthTone_Osc_");
    return {
        kit::WithHelp(n.Combo(kit::Renamed(Partial(&P::OSCWave), "Partial_OscWave"),
                              Prefixed("Wave form: ", {"Sawtooth", "Square", "Phasewidth square", "Triangle", "Sine", "Noise",
                                                       "Super saw", "PCM waveform"}))),
        osc.Combo(kit::Renamed(Partial(&P::OSCWaveVariation), "WaveVariation"), Prefixed("Wave Variation ", {"A", "B", "C"})),
        osc.Combo(Partial(&P::WaveNumber), WaveItems(), FROM_ONE),
        osc.Combo(Partial(&P::WaveGain), Prefixed("Wave Gain: ", {"-6 dB", "0 dB", "+6 dB", "+12 dB"})),
        osc.Slider(kit::Renamed(Partial(&P::OSCPulseWidthModDepth), "PulseWidthModDepth"), "Pulse Width Mod Depth: "),
        osc.Slider(kit::Renamed(Partial(&P::OSCPulseWidthShift), "PulseWidthShift"), "Pulse Width Shift: "),
        osc.Slider(Partial(&P::SuperSawDetune), "Super Saw Detune: "),
    };
}

// The pitch envelope's attack time and the octave shift keep the names they had before the others
// were named after their rows.
std::vector<kit::Control> PitchControls() {
    const kit::Named n("EditTone_superNATURALSynthTone_Pitch_");
    return {
        n.Slider(Partial(&P::OSCPitch), "OSC Pitch: ", kit::CENTRED),
        n.Slider(Partial(&P::OSCDetune), "OSC Detune: ", kit::CENTRED),
        n.Slider(kit::Renamed(Partial(&P::OSCPitchEnvAttackTime), "PitchEnvAttackTime"), "Pitch Env Attack Time: "),
        n.Slider(Partial(&P::OSCPitchEnvDecay), "OSC Pitch Env Decay: "),
        n.Slider(Partial(&P::OSCPitchEnvDepth), "OSC Pitch Env Depth: ", kit::CENTRED),
        n.Combo(kit::Renamed(Common(&C::OctaveShift), "OSCOctaveShift"), OctaveItems("Octave Shift: "), kit::OCTAVE_LIST),
        n.Slider(Common(&C::PitchBendRangeUp), "Pitch Bend Range Up: "),
        // A bend downward, shown below zero as the module and the PCM synth tone show it.
        n.Slider(Common(&C::PitchBendRangeDown), "Pitch Bend Range Down: ", kit::NEGATED),
    };
}

// The filter's controls carry the pitch page's word in their names.
std::vector<kit::Control> FilterControls() {
    const kit::Named n("EditTone_superNATURALSynthTone_Pitch_");
    return {
        // The page lists the low-pass filters together; the module numbers LPF2 to LPF4 after the
        // others, so each entry carries the module's number of its filter.
        n.ComboOfEntries(Partial(&P::FILTERMode), {{"Filter mode: Bypass", 0},
                                                    {"Filter mode: LPF1", 1},
                                                    {"Filter mode: LPF2", 5},
                                                    {"Filter mode: LPF3", 6},
                                                    {"Filter mode: LPF4", 7},
                                                    {"Filter mode: HPF", 2},
                                                    {"Filter mode: BPF", 3},
                                                    {"Filter mode: PKG", 4}}),
        n.Combo(Partial(&P::FILTERSlope), Prefixed("Filter slope: ", {"-12 dB", "-24 dB"})),
        n.Slider(Partial(&P::FILTERCutoff), "FILTER Cutoff: "),
        n.Slider(Partial(&P::FILTERCutoffKeyfollow), "FILTER Cutoff Keyfollow: ", kit::CENTRED),
        n.Slider(Partial(&P::FILTEREnvVelocitySens), "FILTER Env Velocity Sens: ", kit::CENTRED),
        n.Slider(Partial(&P::FILTERResonance), "FILTER Resonance: "),
        n.Slider(Partial(&P::FILTEREnvAttackTime), "FILTER Env Attack Time: "),
        n.Slider(Partial(&P::FILTEREnvDecayTime), "FILTER Env Decay Time: "),
        n.Slider(Partial(&P::FILTEREnvSustainLevel), "FILTER Env Sustain Level: "),
        n.Slider(Partial(&P::FILTEREnvReleaseTime), "FILTER Env Release Time: "),
        n.Slider(Partial(&P::FILTEREnvDepth), "FILTER Env Depth: ", kit::CENTRED),
        n.Slider(Partial(&P::HPFCutoff), "HPF Cutoff: "),
    };
}

std::vector<kit::Control> AmpControls() {
    const kit::Named n("EditTone_superNATURALSynthTone_Amp_");
    return {
        n.Slider(Partial(&P::AMPLevel), "AMP Level: "),
        n.Slider(Partial(&P::AMPLevelVelocitySens), "AMP Level Velocity Sens: ", kit::CENTRED),
        n.Slider(Partial(&P::AMPPan), "AMP Pan: ", kit::CENTRED),
        n.Slider(Partial(&P::AMPLevelKeyfollow), "AMP Level Keyfollow: ", kit::CENTRED),
        n.Slider(Partial(&P::AMPEnvAttackTime), "AMP Env Attack Time: "),
        n.Slider(Partial(&P::AMPEnvDecayTime), "AMP Env Decay Time: "),
        n.Slider(Partial(&P::AMPEnvSustainLevel), "AMP Env Sustain Level: "),
        n.Slider(Partial(&P::AMPEnvReleaseTime), "AMP Env Release Time: "),
    };
}

// The check boxes of the two LFO pages carry no page word in their names.
std::vector<kit::Control> LfoControls() {
    const kit::Named n("EditTone_superNATURALSynthTone_LFO_"), tone("EditTone_superNATURALSynthTone_");
    return {
        kit::WithHelp(n.Combo(Partial(&P::LFOShape), ShapeItems("LFO Shape: "))),
        n.Slider(Partial(&P::LFORate), "LFO Rate: "),
        tone.Check(Partial(&P::LFOTempoSyncSwitch), "LFO Tempo Sync Switch"),
        n.Combo(Partial(&P::LFOTempoSyncNote), SyncNoteItems("LFO Tempo Sync Note: ", "1")),
        n.Slider(Partial(&P::LFOFadeTime), "LFO Fade Time: "),
        tone.Check(Partial(&P::LFOKeyTrigger), "LFO Key Trigger"),
        n.Slider(Partial(&P::LFOPitchDepth), "LFO Pitch Depth: ", kit::CENTRED),
        n.Slider(Partial(&P::LFOFilterDepth), "LFO Filter Depth: ", kit::CENTRED),
        // Named before the others were, with the page's capitals of "AMP".
        n.Slider(kit::Renamed(Partial(&P::LFOAmpDepth), "LFOAMPDepth"), "LFO AMP Depth: ", kit::CENTRED),
        n.Slider(Partial(&P::LFOPanDepth), "LFO Pan Depth: ", kit::CENTRED),
    };
}

std::vector<kit::Control> ModulationLfoControls() {
    const kit::Named n("EditTone_superNATURALSynthTone_LFO_"), tone("EditTone_superNATURALSynthTone_");
    return {
        kit::WithHelp(n.Combo(Partial(&P::ModulationLFOShape), ShapeItems("Modulation LFO Shape: "))),
        n.Slider(Partial(&P::ModulationLFORate), "Modulation LFO Rate: "),
        tone.Check(Partial(&P::ModulationLFOTempoSyncSwitch), "Modulation LFO Tempo Sync Switch"),
        n.Combo(Partial(&P::ModulationLFOTempoSyncNote), SyncNoteItems("LFO Tempo Sync Note: ", "1")),
        n.Slider(Partial(&P::ModulationLFOPitchDepth), "Modulation LFO Pitch Depth: ", kit::CENTRED),
        n.Slider(Partial(&P::ModulationLFOFilterDepth), "Modulation LFO Filter Depth: ", kit::CENTRED),
        n.Slider(Partial(&P::ModulationLFOAmpDepth), "Modulation LFO Amp Depth: ", kit::CENTRED),
        n.Slider(Partial(&P::ModulationLFOPanDepth), "Modulation LFO Pan Depth: ", kit::CENTRED),
        n.Slider(Partial(&P::ModulationLFORateControl), "Modulation LFO Rate Control: ", kit::CENTRED),
    };
}

// The aftertouch sliders carry the LFO page's word in their names.
std::vector<kit::Control> AftertouchControls() {
    const kit::Named n("EditTone_superNATURALSynthTone_LFO_");
    return {
        n.Slider(Partial(&P::CutoffAftertouchSens), "Cutoff Aftertouch Sens: ", kit::CENTRED),
        n.Slider(Partial(&P::LevelAftertouchSens), "Level Aftertouch Sens: ", kit::CENTRED),
    };
}

std::vector<kit::Control> MiscControls() {
    const kit::Named n("EditTone_superNATURALSynthTone_Misc_"), tone("EditTone_superNATURALSynthTone_");
    return {
        n.Slider(Misc(&M::AttackTimeIntervalSens), "Attack Time Interval Sens: "),
        n.Slider(Misc(&M::ReleaseTimeIntervalSens), "Release Time Interval Sens: "),
        n.Slider(Misc(&M::PortamentoTimeIntervalSens), "Portamento Time Interval Sens: "),
        kit::WithHelp(n.Combo(Misc(&M::EnvelopeLoopMode), Prefixed("Envelope Loop: ", {"Off", "Free-run", "Tempo-sync"}))),
        // The module takes 0-21 here; the list has the 20 note values, and a stored value beyond them
        // selects nothing.
        n.Combo(Misc(&M::EnvelopeLoopSyncNote), SyncNoteItems("Envelope Loop Sync Note: ", "1/1")),
        tone.Check(Misc(&M::ChromaticPortamento), "Chromatic Portamento"),
    };
}

enum class Shown : std::uint8_t { COMMON, PARTIAL, MISC };

// The page made of its controls: the partial-switch row first where it has one, then each control in
// a row of its own. A page whose block has not been read says so and shows no controls.
Page Make(std::string title, Shown block, std::vector<kit::Control> controls) {
    Page page;
    page.title = std::move(title);
    if (block == Shown::PARTIAL) {
        page.controls = PartialSwitches();
        kit::Row row;
        for (const kit::Control& c : page.controls) row.cells.emplace_back(c.name);
        page.rows.push_back(std::move(row));
    }
    for (kit::Control& c : controls) page.controls.push_back(std::move(c));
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

const std::vector<kit::Control>& PartialSwitches() {
    static const std::vector<kit::Control> switches = [] {
        const kit::Named n("EditTone_superNATURALSynthTone_");
        return std::vector<kit::Control>{
            n.Check(Common(&C::Partial1Switch), "Partial 1 Switch"),
            n.Check(Common(&C::Partial2Switch), "Partial 2 Switch"),
            n.Check(Common(&C::Partial3Switch), "Partial 3 Switch"),
        };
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
