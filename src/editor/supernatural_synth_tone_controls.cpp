/*
 * Builds the table of controls that edit a SuperNATURAL synth tone and turns its entries into page
 * specs and change rows. A control starts from a pointer to a record member, from which its block,
 * getter and setter follow, and the helper for its kind then adds caption, range or items. The
 * per-page functions gather the controls into lists, which are kept in static tables made on first
 * use. On the way to the screen, BuildPage reads stored values from the edit state and converts
 * them to shown ones; on the way back, the change row carries the same control's offset,
 * conversion and setter. The records hold values in stored form throughout, so offsets belong to
 * the controls and not to the records.
 */
#include "editor/supernatural_synth_tone_controls.h"

#include "editor/page_kit.h"
#include "model/name_tables.h"

#include <type_traits>

namespace velmora::editor::sns {

namespace {

using model::SuperNATURALSynthToneCommon;
using model::SuperNATURALSynthToneMisc;
using model::SuperNATURALSynthTonePartial;
using B = PageSpecBuilder;
constexpr ParameterPage COMMON = ParameterPage::COMMON;
constexpr ParameterPage PARTIAL = ParameterPage::PARTIAL;
constexpr ParameterPage MISC = ParameterPage::MISC;
// The stored value that stands for zero on a signed control: stored 64 shows 0, 40 shows -24, 88
// shows 24.
constexpr int CENTRE = 64;
constexpr int OCTAVE_CENTRE = 61;  // the first of the seven octave choices, -3

// The three accessors return null while their block is not held, and the callers below test for
// that before touching a member.
SuperNATURALSynthToneCommon* CommonOf(EditState& s) { return SuperNATURALSynthToneCommonOf(s); }
SuperNATURALSynthTonePartial* PartialOf(EditState& s) { return SuperNATURALSynthTonePartialOf(s); }
SuperNATURALSynthToneMisc* MiscOf(EditState& s) { return SuperNATURALSynthToneMiscOf(s); }

// Picks the accessor from the record type at compile time. The last branch takes whatever is not
// Common or Partial, so a further record type needs a branch of its own here and in BlockOf, which
// would otherwise report MISC for it.
template <class R>
R* RecordOf(EditState& s) {
    if constexpr (std::is_same_v<R, SuperNATURALSynthToneCommon>) return CommonOf(s);
    else if constexpr (std::is_same_v<R, SuperNATURALSynthTonePartial>) return PartialOf(s);
    else return MiscOf(s);
}

// Derives the block from the record type that owns the member, so a control cannot name one block
// and read another. This is what lets a page mix controls of two blocks, as the Pitch page does.
template <class R>
constexpr ParameterPage BlockOf() {
    if constexpr (std::is_same_v<R, SuperNATURALSynthToneCommon>) return COMMON;
    else if constexpr (std::is_same_v<R, SuperNATURALSynthTonePartial>) return PARTIAL;
    else return MISC;
}

// A control bound to one member of a block record.
template <class R, class T>
Control Bound(std::string name, CellKind kind, T R::*member, int position) {
    // The fields left alone keep their defaults: byte wire form, offset 0 and no conversions of
    // their own. Callers change them on the returned control.
    Control c;
    c.name = std::move(name);
    c.kind = kind;
    c.block = BlockOf<R>();
    c.position = position;
    // The closures keep the member pointer, not a record pointer, and look the record up at each
    // call. The controls can therefore live in a static table and work with whatever state they
    // are handed.
    c.get = [member](const EditState& s) -> std::optional<int> {
        // The accessors take a non-const state; the cast is sound because this closure only reads
        // through the pointer.
        const R* r = RecordOf<R>(const_cast<EditState&>(s));
        if (!r) return std::nullopt;
        return static_cast<int>(r->*member);
    };
    // Expects a value already in stored form: no offset is added and no range is checked here. The
    // false return leaves the state unchanged.
    c.set = [member](EditState& s, int v) {
        R* r = RecordOf<R>(s);
        if (!r) return false;
        // A bool member takes any nonzero value as true; other types get a plain cast, so a value
        // too large for the member would be narrowed without notice.
        if constexpr (std::is_same_v<T, bool>) r->*member = v != 0;
        else r->*member = static_cast<T>(v);
        return true;
    };
    return c;
}

// R and T are both deduced from the member pointer, so a call names neither. The range is in shown
// units, not stored ones: with offset 64, a range of -24 to 24 covers stored 40 to 88.
template <class R, class T>
Control Slider(std::string name, std::string caption, T R::*member, int position, int min = 0, int max = 127,
               int offset = 0) {
    Control c = Bound(std::move(name), CellKind::SLIDER, member, position);
    c.caption = std::move(caption);
    // Reads c.name and not the parameter, which has been moved from by now.
    c.labelName = LabelNameOf(c.name);
    c.min = min;
    c.max = max;
    c.offset = offset;
    return c;
}

// A signed slider shown as stored - 64.
template <class R, class T>
Control Signed(std::string name, std::string caption, T R::*member, int position, int min = -63, int max = 63) {
    // The default range of -63 to 63 covers stored 1 to 127. A control that also uses stored 0 has
    // to pass -64 as its minimum, as AMP Pan does.
    return Slider(std::move(name), std::move(caption), member, position, min, max, CENTRE);
}

// The position of an item in the list is its meaning: index plus offset is the stored value.
// Reordering or inserting items changes what gets stored, unless the control has its own
// conversions.
template <class R, class T>
Control Combo(std::string name, std::vector<std::string> items, T R::*member, int position, int offset = 0) {
    Control c = Bound(std::move(name), CellKind::COMBO_BOX, member, position);
    c.items = std::move(items);
    c.offset = offset;
    return c;
}

// With offset 0 and no conversion, any nonzero stored value shows as ticked.
template <class R, class T>
Control Check(std::string name, std::string text, T R::*member, int position) {
    Control c = Bound(std::move(name), CellKind::CHECK_BOX, member, position);
    c.caption = std::move(text);
    return c;
}

// Puts the caption into every item, since a combo box has no label beside it: "Unison Size: " with
// "2" and "4" gives "Unison Size: 2" and "Unison Size: 4".
std::vector<std::string> Prefixed(const std::string& head, std::initializer_list<const char*> tails) {
    std::vector<std::string> items;
    for (const char* t : tails) items.push_back(head + t);
    return items;
}

// Goes with OCTAVE_CENTRE as the offset: stored 61 is index 0, "-3"; stored 64 is index 3, "0";
// stored 67 is index 6, "+3".
std::vector<std::string> OctaveItems(const std::string& head) {
    return Prefixed(head, {"-3", "-2", "-1", "0", "+1", "+2", "+3"});
}

// Twenty note values, longest first, so index 0 is "16" and index 19 is "1/32". Only the spelling
// of the whole note at index 5 differs between callers, "1" or "1/1"; the indexes are the same.
std::vector<std::string> SyncNoteItems(const std::string& head, const char* whole) {
    return Prefixed(head, {"16", "12", "8", "4", "2", whole, "3/4", "2/3", "1/2", "3/8", "1/3", "1/4", "3/16", "1/6",
                           "1/8", "3/32", "1/12", "1/16", "1/24", "1/32"});
}

// Shared by both LFO pages, whose shape members store the index, 0 for Triangle to 5 for Random.
std::vector<std::string> ShapeItems(const std::string& head) {
    return Prefixed(head, {"Triangle", "Sine", "Sawtooth", "Square", "Sample & hold", "Random"});
}

// "Phrase 1: No Assign" ... "Phrase 244: XV/Combination": the list counts from 1, the index is the
// phrase number the module stores.
std::vector<std::string> PhraseItems() {
    // The name table is needed only while the items are built; the strings are copied out of it.
    const model::Phrases phrases;
    std::vector<std::string> items;
    items.reserve(phrases.Names.size());
    for (std::size_t k = 0; k < phrases.Names.size(); ++k)
        items.push_back("Phrase " + std::to_string(k + 1) + ": " + phrases.Names[k]);
    return items;
}

// The module numbers its synth waves 1-450 (its map's range of the wave number), the name table
// from 0: item k is the wave the module stores as k + 1, and shows that number with its name.
std::vector<std::string> WaveItems() {
    const model::SuperNaturalSynthToneWaveNames waves;
    std::vector<std::string> items;
    items.reserve(waves.Names.size());
    for (std::size_t k = 0; k < waves.Names.size(); ++k) {
        const std::string& entry = waves.Names[k];
        const auto colon = entry.find(": ");
        // Drops whatever stands before the first ": " of the entry, because the item gets its own
        // number. An entry without that separator is used whole, and a later ": " stays part of
        // the name.
        const std::string name = colon == std::string::npos ? entry : entry.substr(colon + 2);
        items.push_back("Wave " + std::to_string(k + 1) + ": " + name);
    }
    return items;
}

// Used as the wave combo's offset: stored 1 is index 0 and stored 450 is index 449. A stored 0
// gives index -1, which is no item.
constexpr int WAVE_NUMBER_FIRST = 1;

using C = SuperNATURALSynthToneCommon;
using P = SuperNATURALSynthTonePartial;
using M = SuperNATURALSynthToneMisc;

// Controls that need more than a helper offers are made first and adjusted, then placed in the
// list. The list takes copies, so a change made to the local variable after that point would be
// lost.
std::vector<Control> CommonControls() {
    Control phrase = Combo("cbEditTone_SuperNATURALSynthTone_Common_PhraseNumber", PhraseItems(), &C::PhraseNumber, 0x37);
    // A phrase number can exceed 127, the most one MIDI data byte holds, so it travels as four
    // nibbles. They fill positions 0x37 to 0x3A, and the octave shift follows at 0x3B.
    phrase.wire = Wire::NIBBLES4;

    // The module's byte is a ring switch of three settings; the box stands for "on" (2) and "off" (0).
    // A stored 1 shows unticked and stays until the box is clicked.
    constexpr int RING_ON = 2;
    // Bound to the numeric member and not to the bool, so that the getter can tell a stored 1 from
    // a stored 2.
    Control ring = Check("cbEditTone_superNATURALSynthTone_RINGSwitch", "RING Switch", &C::RINGSwitchValue, 0x1F);
    ring.shown = [](int stored) { return stored == RING_ON ? 1 : 0; };
    ring.toStored = [](const ControlValue& v) { return v.checked ? RING_ON : 0; };
    // Replaces the setter made by Bound, because the record keeps the switch twice: the stored
    // number and a bool. Writing only one would let them disagree. A value of 2 gives
    // RINGSwitchValue 2 and RINGSwitch true; 0 clears both.
    ring.set = [](EditState& s, int v) {
        C* c = CommonOf(s);
        if (!c) return false;
        c->RINGSwitchValue = static_cast<std::uint8_t>(v);
        c->RINGSwitch = v != 0;
        return true;
    };

    // The module's byte is a mono switch: 0 poly, 1 mono; "Mono" is listed first.
    Control monoPoly = Combo("cbEditTone_superNATURALSynthTone_Common_MonoPoly", {"Mono", "Poly"}, &C::MonoPoly, 0x14);
    // List order and stored order are reversed, which an offset cannot express: stored 1 shows
    // index 0 and stored 0 shows index 1. Any other stored value gives -1, no item.
    monoPoly.shown = [](int stored) { return stored == 0 ? 1 : stored == 1 ? 0 : -1; };
    // The inverse of shown for the two valid settings. Any index other than 0, including -1 for no
    // selection, is stored as 0, poly.
    monoPoly.toStored = [](const ControlValue& v) { return v.index == 0 ? 1 : 0; };

    return {
        phrase,
        Combo("cbEditTone_superNATURALSynthTone_Common_PhraseOctaveShift", OctaveItems("Phrase Octave Shift: "),
              &C::PhraseOctaveShift, 0x3B, OCTAVE_CENTRE),
        Slider("slEditTone_superNATURALSynthTone_Common_ToneLevel", "Tone Level: ", &C::ToneLevel, 0x0C),
        ring,
        Slider("slEditTone_superNATURALSynthTone_Common_WaveShape", "Wave Shape: ", &C::WaveShape, 0x35),
        Slider("slEditTone_superNATURALSynthTone_Common_AnalogFeel", "Analog Feel: ", &C::AnalogFeel, 0x34),
        Check("cbEditTone_superNATURALSynthTone_UnisonSwitch", "Unison Switch", &C::UnisonSwitch, 0x2E),
        Combo("cbEditTone_superNATURALSynthTone_Common_UnisonSize",
              Prefixed("Unison Size: ", {"2", "4", "6", "8"}), &C::UnisonSize, 0x3C),
        monoPoly,
        Check("cbEditTone_superNATURALSynthTone_LegatoSwitch", "Legato Switch", &C::LegatoSwitch, 0x32),
        Check("cbEditTone_superNATURALSynthTone_PortamentoSwitch", "Portamento Switch", &C::PortamentoSwitch, 0x12),
        Slider("slEditTone_superNATURALSynthTone_Common_PortamentoTime", "Portamento Time: ", &C::PortamentoTime, 0x13),
        Combo("cbEditTone_superNATURALSynthTone_Common_PortamentoMode",
              Prefixed("Portamento Mode: ", {"Normal", "Legato"}), &C::PortamentoMode, 0x31),
    };
}

// The oscillator choices of one partial. All of them are in the partial block, though the page
// also shows the partial switches from the common block.
std::vector<Control> OscControls() {
    Control wave = Combo("cbEditTone_superNATURALSynthTone_Partial_OscWave",
                         Prefixed("Wave form: ", {"Sawtooth", "Square", "Phasewidth square", "Triangle", "Sine",
                                                  "Noise", "Super saw", "PCM waveform"}),
                         &P::OSCWave, 0x00);
    wave.helpRefresh = true;
    // Item k stands for stored k + 1, hence the offset; without it each choice would store the
    // wave before the one named.
    Control number = Combo("cbEditTone_superNATURALSynthTone_Osc_WaveNumber", WaveItems(), &P::WaveNumber, 0x35,
                           WAVE_NUMBER_FIRST);
    // Wave numbers go beyond one data byte: 450 is 1 x 256 + 12 x 16 + 2, so its nibbles are 0, 1,
    // 12 and 2. The field takes positions 0x35 to 0x38, and HPF Cutoff comes next at 0x39.
    number.wire = Wire::NIBBLES4;
    return {
        wave,
        Combo("cbEditTone_superNATURALSynthTone_Osc_WaveVariation", Prefixed("Wave Variation ", {"A", "B", "C"}),
              &P::OSCWaveVariation, 0x01),
        number,
        Combo("cbEditTone_superNATURALSynthTone_Osc_WaveGain",
              Prefixed("Wave Gain: ", {"-6 dB", "0 dB", "+6 dB", "+12 dB"}), &P::WaveGain, 0x34),
        Slider("slEditTone_superNATURALSynthTone_Osc_PulseWidthModDepth", "Pulse Width Mod Depth: ",
               &P::OSCPulseWidthModDepth, 0x05),
        Slider("slEditTone_superNATURALSynthTone_Osc_PulseWidthShift", "Pulse Width Shift: ", &P::OSCPulseWidthShift,
               0x2A),
        Slider("slEditTone_superNATURALSynthTone_Osc_SuperSawDetune", "Super Saw Detune: ", &P::SuperSawDetune, 0x3A),
    };
}

// Mixes two blocks: octave shift and the bend ranges are members of the common record, the rest
// belong to the partial. The page can therefore be filled only when both blocks are held, which
// BuildPage checks. OSC Pitch covers stored 40 to 88 and OSC Detune stored 14 to 114.
std::vector<Control> PitchControls() {
    return {
        Signed("slEditTone_superNATURALSynthTone_Pitch_OSCPitch", "OSC Pitch: ", &P::OSCPitch, 0x03, -24, 24),
        Signed("slEditTone_superNATURALSynthTone_Pitch_OSCDetune", "OSC Detune: ", &P::OSCDetune, 0x04, -50, 50),
        Slider("slEditTone_superNATURALSynthTone_Pitch_PitchEnvAttackTime", "Pitch Env Attack Time: ",
               &P::OSCPitchEnvAttackTime, 0x07),
        Slider("slEditTone_superNATURALSynthTone_Pitch_OSCPitchEnvDecay", "OSC Pitch Env Decay: ", &P::OSCPitchEnvDecay,
               0x08),
        Signed("slEditTone_superNATURALSynthTone_Pitch_OSCPitchEnvDepth", "OSC Pitch Env Depth: ", &P::OSCPitchEnvDepth,
               0x09),
        Combo("cbEditTone_superNATURALSynthTone_Pitch_OSCOctaveShift", OctaveItems("Octave Shift: "), &C::OctaveShift,
              0x15, OCTAVE_CENTRE),
        Slider("slEditTone_superNATURALSynthTone_Pitch_PitchBendRangeUp", "Pitch Bend Range Up: ", &C::PitchBendRangeUp,
               0x16, 0, 24),
        Slider("slEditTone_superNATURALSynthTone_Pitch_PitchBendRangeDown", "Pitch Bend Range Down: ",
               &C::PitchBendRangeDown, 0x17, 0, 24),
    };
}

std::vector<Control> FilterControls() {
    // The control names on this page carry the word Pitch, not Filter. The change rows are
    // registered under these names, so treat them as keys: a name must not occur twice in the
    // table.
    const std::string pitch = "slEditTone_superNATURALSynthTone_Pitch_";
    return {
        Combo("cbEditTone_superNATURALSynthTone_Pitch_FILTERMode",
              Prefixed("Filter mode: ", {"Bypass", "LPF1", "LPF2", "LPF3", "LPF4", "HPF", "BPF", "PKG"}),
              &P::FILTERMode, 0x0A),
        Combo("cbEditTone_superNATURALSynthTone_Pitch_FILTERSlope", Prefixed("Filter slope: ", {"-12 dB", "-24 dB"}),
              &P::FILTERSlope, 0x0B),
        Slider(pitch + "FILTERCutoff", "FILTER Cutoff: ", &P::FILTERCutoff, 0x0C),
        Signed(pitch + "FILTERCutoffKeyfollow", "FILTER Cutoff Keyfollow: ", &P::FILTERCutoffKeyfollow, 0x0D, -10, 10),
        Signed(pitch + "FILTEREnvVelocitySens", "FILTER Env Velocity Sens: ", &P::FILTEREnvVelocitySens, 0x0E),
        Slider(pitch + "FILTERResonance", "FILTER Resonance: ", &P::FILTERResonance, 0x0F),
        Slider(pitch + "FILTEREnvAttackTime", "FILTER Env Attack Time: ", &P::FILTEREnvAttackTime, 0x10),
        Slider(pitch + "FILTEREnvDecayTime", "FILTER Env Decay Time: ", &P::FILTEREnvDecayTime, 0x11),
        Slider(pitch + "FILTEREnvSustainLevel", "FILTER Env Sustain Level: ", &P::FILTEREnvSustainLevel, 0x12),
        Slider(pitch + "FILTEREnvReleaseTime", "FILTER Env Release Time: ", &P::FILTEREnvReleaseTime, 0x13),
        Signed(pitch + "FILTEREnvDepth", "FILTER Env Depth: ", &P::FILTEREnvDepth, 0x14),
        Slider(pitch + "HPFCutoff", "HPF Cutoff: ", &P::HPFCutoff, 0x39),
    };
}

// Pan runs from -64 to 63 and so uses the full stored range 0 to 127, while the key follow's -10
// to 10 covers only stored 54 to 74.
std::vector<Control> AmpControls() {
    const std::string amp = "slEditTone_superNATURALSynthTone_Amp_";
    return {
        Slider(amp + "AMPLevel", "AMP Level: ", &P::AMPLevel, 0x15),
        Signed(amp + "AMPLevelVelocitySens", "AMP Level Velocity Sens: ", &P::AMPLevelVelocitySens, 0x16),
        Signed(amp + "AMPPan", "AMP Pan: ", &P::AMPPan, 0x1B, -64, 63),
        Signed(amp + "AMPLevelKeyfollow", "AMP Level Keyfollow: ", &P::AMPLevelKeyfollow, 0x3C, -10, 10),
        Slider(amp + "AMPEnvAttackTime", "AMP Env Attack Time: ", &P::AMPEnvAttackTime, 0x17),
        Slider(amp + "AMPEnvDecayTime", "AMP Env Decay Time: ", &P::AMPEnvDecayTime, 0x18),
        Slider(amp + "AMPEnvSustainLevel", "AMP Env Sustain Level: ", &P::AMPEnvSustainLevel, 0x19),
        Slider(amp + "AMPEnvReleaseTime", "AMP Env Release Time: ", &P::AMPEnvReleaseTime, 0x1A),
    };
}

// Rate, fade time and shape are shown as stored; the four depths are signed around 64, so a stored
// 64 means no effect in either direction.
std::vector<Control> LfoControls() {
    const std::string lfo = "slEditTone_superNATURALSynthTone_LFO_";
    Control shape = Combo("cbEditTone_superNATURALSynthTone_LFO_LFOShape", ShapeItems("LFO Shape: "), &P::LFOShape, 0x1C);
    shape.helpRefresh = true;
    return {
        shape,
        Slider(lfo + "LFORate", "LFO Rate: ", &P::LFORate, 0x1D),
        Check("cbEditTone_superNATURALSynthTone_LFOTempoSyncSwitch", "LFO Tempo Sync Switch", &P::LFOTempoSyncSwitch,
              0x1E),
        Combo("cbEditTone_superNATURALSynthTone_LFO_LFOTempoSyncNote", SyncNoteItems("LFO Tempo Sync Note: ", "1"),
              &P::LFOTempoSyncNote, 0x1F),
        Slider(lfo + "LFOFadeTime", "LFO Fade Time: ", &P::LFOFadeTime, 0x20),
        Check("cbEditTone_superNATURALSynthTone_LFOKeyTrigger", "LFO Key Trigger", &P::LFOKeyTrigger, 0x21),
        Signed(lfo + "LFOPitchDepth", "LFO Pitch Depth: ", &P::LFOPitchDepth, 0x22),
        Signed(lfo + "LFOFilterDepth", "LFO Filter Depth: ", &P::LFOFilterDepth, 0x23),
        Signed(lfo + "LFOAMPDepth", "LFO AMP Depth: ", &P::LFOAmpDepth, 0x24),
        Signed(lfo + "LFOPanDepth", "LFO Pan Depth: ", &P::LFOPanDepth, 0x25),
    };
}

// The pan depth slider carries the page word of its label and of the page's other sliders, so the
// slider, its label and its change row share one name.
std::vector<Control> ModulationLfoControls() {
    // The same prefix as on the LFO page; the names stay distinct because every tail here begins
    // with ModulationLFO.
    const std::string lfo = "slEditTone_superNATURALSynthTone_LFO_";
    Control shape = Combo("cbEditTone_superNATURALSynthTone_LFO_ModulationLFOShape", ShapeItems("Modulation LFO Shape: "),
                          &P::ModulationLFOShape, 0x26);
    shape.helpRefresh = true;
    return {
        shape,
        Slider(lfo + "ModulationLFORate", "Modulation LFO Rate: ", &P::ModulationLFORate, 0x27),
        Check("cbEditTone_superNATURALSynthTone_ModulationLFOTempoSyncSwitch", "Modulation LFO Tempo Sync Switch",
              &P::ModulationLFOTempoSyncSwitch, 0x28),
        Combo("cbEditTone_superNATURALSynthTone_LFO_ModulationLFOTempoSyncNote",
              SyncNoteItems("LFO Tempo Sync Note: ", "1"), &P::ModulationLFOTempoSyncNote, 0x29),
        Signed(lfo + "ModulationLFOPitchDepth", "Modulation LFO Pitch Depth: ", &P::ModulationLFOPitchDepth, 0x2C),
        Signed(lfo + "ModulationLFOFilterDepth", "Modulation LFO Filter Depth: ", &P::ModulationLFOFilterDepth, 0x2D),
        Signed(lfo + "ModulationLFOAmpDepth", "Modulation LFO Amp Depth: ", &P::ModulationLFOAmpDepth, 0x2E),
        Signed(lfo + "ModulationLFOPanDepth", "Modulation LFO Pan Depth: ", &P::ModulationLFOPanDepth, 0x2F),
        Signed(lfo + "ModulationLFORateControl", "Modulation LFO Rate Control: ", &P::ModulationLFORateControl, 0x3B),
    };
}

// Both sensitivities are signed, stored 1 to 127 for -63 to 63. Their names share the LFO prefix,
// so a new tail must not repeat one used on the two LFO pages.
std::vector<Control> AftertouchControls() {
    const std::string lfo = "slEditTone_superNATURALSynthTone_LFO_";
    return {
        Signed(lfo + "CutoffAftertouchSens", "Cutoff Aftertouch Sens: ", &P::CutoffAftertouchSens, 0x30),
        Signed(lfo + "LevelAftertouchSens", "Level Aftertouch Sens: ", &P::LevelAftertouchSens, 0x31),
    };
}

// These controls belong to the misc block, which is held independently of the common and partial
// blocks. The positions therefore count from the start of that block and may equal positions used
// on other pages.
std::vector<Control> MiscControls() {
    const std::string misc = "slEditTone_superNATURALSynthTone_Misc_";
    Control loop = Combo("cbEditTone_superNATURALSynthTone_Misc_EnvelopeLoopMode",
                         Prefixed("Envelope Loop: ", {"Off", "Free-run", "Tempo-sync"}), &M::EnvelopeLoopMode, 0x04);
    loop.helpRefresh = true;
    return {
        Slider(misc + "AttackTimeIntervalSens", "Attack Time Interval Sens: ", &M::AttackTimeIntervalSens, 0x01),
        Slider(misc + "ReleaseTimeIntervalSens", "Release Time Interval Sens: ", &M::ReleaseTimeIntervalSens, 0x02),
        Slider(misc + "PortamentoTimeIntervalSens", "Portamento Time Interval Sens: ", &M::PortamentoTimeIntervalSens,
               0x03),
        loop,
        // The module takes 0-21 here; the list has the 20 note values, and a stored value beyond them
        // selects nothing.
        Combo("cbEditTone_superNATURALSynthTone_Misc_EnvelopeLoopSyncNote",
              SyncNoteItems("Envelope Loop Sync Note: ", "1/1"), &M::EnvelopeLoopSyncNote, 0x05),
        Check("cbEditTone_superNATURALSynthTone_ChromaticPortamento", "Chromatic Portamento", &M::ChromaticPortamento,
              0x06),
    };
}

}  // namespace

// Kept apart from the page lists because the same three controls head several pages; listing them
// in each page would register their change rows repeatedly. They are members of the common record,
// so their block is COMMON even on a partial's page.
const std::vector<Control>& PartialSwitches() {
    static const std::vector<Control> switches = {
        Check("cbEditTone_superNATURALSynthTone_Partial1Switch", "Partial 1 Switch", &C::Partial1Switch, 0x19),
        Check("cbEditTone_superNATURALSynthTone_Partial2Switch", "Partial 2 Switch", &C::Partial2Switch, 0x1B),
        Check("cbEditTone_superNATURALSynthTone_Partial3Switch", "Partial 3 Switch", &C::Partial3Switch, 0x1D),
    };
    return switches;
}

// The order matters: page i of this table is given to page i of the tone type's page list, so
// inserting or moving an entry shifts the pages. The table is built once and not changed
// afterwards, which lets callers keep pointers to its entries.
const std::vector<PageControls>& Pages() {
    static const std::vector<PageControls> pages = {
        {"Common", false, COMMON, CommonControls()},
        {"Osc", true, PARTIAL, OscControls()},
        {"Pitch", true, PARTIAL, PitchControls()},
        {"Filter", true, PARTIAL, FilterControls()},
        {"AMP", true, PARTIAL, AmpControls()},
        {"LFO", true, PARTIAL, LfoControls()},
        {"Modulate LFO", true, PARTIAL, ModulationLfoControls()},
        {"Aftertouch", true, PARTIAL, AftertouchControls()},
        {"Misc", false, MISC, MiscControls()},
    };
    return pages;
}

namespace {

// Takes a stored value and converts it before choosing the cell, so the cells hold shown values.
// The result is not clamped: a combo box may get an index outside its items, for example 20 for a
// list of twenty.
CellSpec CellOf(const Control& c, int stored) {
    const int shown = c.Shown(stored);
    switch (c.kind) {
        case CellKind::COMBO_BOX: return B::Combo(c.name, c.items, shown);
        case CellKind::CHECK_BOX: return B::Check(c.name, c.caption, shown != 0);
        default: return B::Slider(c.name, c.min, c.max, shown);
    }
}

// A slider needs a label of its own for caption and number; combo boxes and check boxes carry
// their text themselves and take the row alone.
void AddRow(PageSpecBuilder& b, const Control& c, int stored) {
    if (c.kind == CellKind::SLIDER) {
        // A value outside the range: the slider stops at its end, the label tells the number.
        b.Row({B::Label(c.labelName, c.caption + std::to_string(c.Shown(stored))), CellOf(c, stored)}, {1, 2});
    } else {
        b.Row({CellOf(c, stored)});
    }
}

}  // namespace

// Makes a fresh spec from the current state at each call and keeps nothing between calls, so a
// page has to be built again to show values changed elsewhere.
PageSpec BuildPage(const PageControls& page, const EditState& state) {
    PageSpecBuilder b;
    EditState& s = const_cast<EditState&>(state);  // read only: the accessors share one signature
    const bool common = CommonOf(s) != nullptr;
    // A partial page needs the common block as well, for the partial switches at its top and for
    // the common members on the Pitch page. The common and misc pages need just their own block.
    const bool held = page.block == COMMON ? common : page.block == PARTIAL ? common && PartialOf(s) : MiscOf(s) != nullptr;
    if (!held) {
        // Returns with the note alone, before any row is added, so default values are not mistaken
        // for those of the module.
        b.page.note = "The values of this page have not been read from the INTEGRA-7.";
        return b.page;
    }
    if (page.partialSwitches) {
        std::vector<CellSpec> row;
        // The switches go into one shared row instead of a row each. The fallback to 0, unticked,
        // is not used with the present table: pages with switches have block PARTIAL, and the test
        // above has already required the common block.
        for (const Control& c : PartialSwitches()) row.push_back(CellOf(c, c.get(state).value_or(0)));
        b.Row(std::move(row));
    }
    for (const Control& c : page.controls) {
        const std::optional<int> stored = c.get(state);
        if (!stored) continue;  // not reached: the page's blocks are held
        AddRow(b, c, *stored);
    }
    return b.page;
}

// Copies everything it needs out of the control, so the row does not depend on the control's
// lifetime. Name, items and range are not part of the row; the caller registers it under the
// control's name.
ChangeRow ChangeRowOf(const Control& c) {
    ChangeRow row;
    // The control's own block, not that of the page it is shown on: the octave shift on the Pitch
    // page gives COMMON here.
    row.page = c.block;
    row.position = c.position;
    row.wire = c.wire;
    row.valueOffset = c.offset;
    // Empty for controls without a conversion of their own; for those the offset describes the
    // relation between shown and stored value.
    row.convert = c.toStored;
    row.store = c.set;
    row.helpRefresh = c.helpRefresh;
    // Only sliders have a separate value label, so for the other kinds the label fields keep their
    // defaults.
    if (c.kind == CellKind::SLIDER) {
        row.labelName = c.labelName;
        // Gives the same text as AddRow, so the label reads alike after a change and after a
        // rebuild: stored 40 with offset 64 gives "OSC Pitch: -24". It subtracts the offset
        // directly, which matches Control::Shown as long as no slider sets its own shown function;
        // one that did would need it here too.
        row.label = [caption = c.caption, offset = c.offset](const EditState&, int stored) {
            return caption + std::to_string(stored - offset);
        };
    }
    return row;
}

}  // namespace velmora::editor::sns
