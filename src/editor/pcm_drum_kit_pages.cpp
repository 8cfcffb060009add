// The pages of a PCM drum kit and their change rows. Every page shows the key chosen in the key
// selector (its partial block is read again when the key changes); the Wave and WMT pages show one
// of the key's four wave layers, the one chosen in the partial selector. The Common, Wave, WMT and
// Output pages are here; pitch, filter and amplifier in pcm_drum_kit_key_pages.cpp, compressor and
// equaliser in pcm_drum_kit_comp_eq_pages.cpp. The MFX and MFX control pages are common to all
// tone types (mfx_pages.cpp).
#include "editor/pcm_drum_kit_pages.h"

#include "editor/page_kit.h"

#include <algorithm>
#include <array>

namespace velmora::editor {

namespace pcm_drum_kit {

namespace {

using B = PageSpecBuilder;

// The partial block's layout: the key's own bytes, and layer 1 of the wave mix table, whose other
// layers follow at steps of one layer.
constexpr int ASSIGN_TYPE = 0x0C;
constexpr int MUTE_GROUP = 0x0D;
constexpr int ENV_MODE = 0x15;
constexpr int OUTPUT_LEVEL = 0x16;
constexpr int CHORUS_SEND = 0x19;
constexpr int REVERB_SEND = 0x1A;
constexpr int OUTPUT_ASSIGN = 0x1B;
constexpr int PITCH_BEND_RANGE = 0x1C;
constexpr int RECEIVE_EXPRESSION = 0x1D;
constexpr int RECEIVE_HOLD_1 = 0x1E;
constexpr int WMT_VELOCITY_CONTROL = 0x20;
// This works out at position 193. It is a byte of the key itself, so it is sent without a layer
// step, although it lies well past the layer 1 bytes, the last of which named here is at 0x3D.
constexpr int ONE_SHOT_MODE = 128 + 0x41;

// The positions below hold for layer 1 only. A row for another layer has to add
// model::WMT::kLayerBytes times the layer's index; used as they stand they address layer 1,
// whichever layer is on show. As an example, WAVE_PAN is 0x21 + 0x15 = 0x36.
constexpr int LAYER_1 = 0x21;
constexpr int WAVE_SWITCH = LAYER_1 + 0x00;
constexpr int WAVE_GROUP_TYPE = LAYER_1 + 0x01;
// Each wave number takes four positions, one per nibble: the left one fills 0x06 to 0x09 of the
// layer and the right one 0x0A to 0x0D, which is why the gain comes next at 0x0E.
constexpr int WAVE_NUMBER_L = LAYER_1 + 0x06;
constexpr int WAVE_NUMBER_R = LAYER_1 + 0x0A;
constexpr int WAVE_GAIN = LAYER_1 + 0x0E;
constexpr int FXM_SWITCH = LAYER_1 + 0x0F;
constexpr int FXM_COLOR = LAYER_1 + 0x10;
constexpr int FXM_DEPTH = LAYER_1 + 0x11;
constexpr int TEMPO_SYNC = LAYER_1 + 0x12;
constexpr int COARSE_TUNE = LAYER_1 + 0x13;
constexpr int FINE_TUNE = LAYER_1 + 0x14;
constexpr int WAVE_PAN = LAYER_1 + 0x15;
constexpr int RANDOM_PAN = LAYER_1 + 0x16;
constexpr int ALTERNATE_PAN = LAYER_1 + 0x17;
constexpr int WAVE_LEVEL = LAYER_1 + 0x18;
constexpr int VELOCITY_RANGE_LOWER = LAYER_1 + 0x19;
constexpr int VELOCITY_RANGE_UPPER = LAYER_1 + 0x1A;
constexpr int VELOCITY_FADE_LOWER = LAYER_1 + 0x1B;
constexpr int VELOCITY_FADE_UPPER = LAYER_1 + 0x1C;

// The number is the same as ASSIGN_TYPE, but in another block. A position means something only
// together with the row's `page`, so the two must be set as a pair.
constexpr int DRUM_KIT_LEVEL = 0x0C;  // common block
constexpr int PHRASE_NUMBER = 0x10;   // common 2 block, two nibbles

// The wave lists of the layer on show, by the layer's wave group.
std::vector<std::string> WaveItems(const model::WMT& w, int layer) {
    // One list serves both the left and the right combo, so the larger of the two numbers is
    // passed along with the group. The position is the left number's, moved on to the layer asked
    // for.
    return PCMWaveItems(ProgramType::PCM_DRUM_KIT, WAVE_NUMBER_L + model::WMT::kLayerBytes * layer, w.WMTWaveGroupType,
                        std::max(w.WMTWaveNumberL, w.WMTWaveNumberR));
}
std::size_t WaveItemCount(const model::WMT& w, int layer) {
    // The arguments have to stay the same as in WaveItems: WaveNumberRow checks a choice against
    // this count, and the choice was made from that list. If the two drifted apart, a listed wave
    // could be refused or an unlisted one stored.
    return PCMWaveItemCount(ProgramType::PCM_DRUM_KIT, WAVE_NUMBER_L + model::WMT::kLayerBytes * layer, w.WMTWaveGroupType,
                            std::max(w.WMTWaveNumberL, w.WMTWaveNumberR));
}

std::vector<std::string> PhraseItems() {
    // The index in this array is the phrase number held in the kit, so the order is part of the
    // data. A name put in the middle would shift the meaning of each number after it. Number 3,
    // for example, reads "Phrase number 3: Room 1".
    static const char* const names[] = {"No assign",  "Standard 1", "Standard 2", "Room 1",      "Room 2",
                                        "Power 1",    "Power 2",    "Electric 1", "Electric 2",  "Analog 1",
                                        "Analog 2",   "Jazz 1",     "Jazz 2",     "Brush 1",     "Brush 2",
                                        "Orchestra 1", "Orchestra 2", "SFX 1",     "SFX 2"};
    std::vector<std::string> items;
    for (std::size_t i = 0; i < std::size(names); ++i)
        items.push_back("Phrase number " + std::to_string(i) + ": " + names[i]);
    return items;
}

std::vector<std::string> MuteGroupItems() {
    // "Off" takes index 0, so the index of an item equals the stored group: 0 is off and 31 is the
    // last group, 32 items in all.
    std::vector<std::string> items{"Mute group: Off"};
    for (int i = 1; i <= 31; ++i) items.push_back("Mute group: " + std::to_string(i));
    return items;
}

// Row 0 of the Wave and WMT pages: the four layers' switches, whichever layer is shown below.
void LayerSwitches(B& b, const model::PCMDrumKitPartial& partial) {
    // The control names count from 1 and the array from 0. AddCommonWaveAndWmtPages builds the
    // same names for its change rows, so both loops must change together. The four equal widths at
    // the end are written out by hand and match one cell for each layer.
    std::vector<CellSpec> cells;
    for (int n = 0; n < model::WMT::kLayerCount; ++n)
        cells.push_back(B::Check("cbEditTone_PCMDrumKit_Partial" + std::to_string(n + 1) + "Switch",
                                 "Partial " + std::to_string(n + 1), partial.WMT[static_cast<std::size_t>(n)].WMTWaveSwitch));
    b.Row(std::move(cells), {1, 1, 1, 1});
}

PageSpec CommonPage(const EditState& s) {
    const model::PCMDrumKitPartial* p = Partial(s);
    if (!p) return NotReadPage();
    // This dereference relies on the check above: Partial returns null exactly when the kit is
    // absent, so a non-null partial means that the kit is there too.
    const model::PCMDrumKit& kit = *s.tone.pCMDrumKit;
    B b;
    // The common 2 block can be absent while the rest of the kit is present. The index is then -1,
    // which is no item of the list, and the phrase row's store likewise declines a change in that
    // state.
    const int phrase = kit.pCMDrumKitCommon2 ? kit.pCMDrumKitCommon2->PhraseNumber : -1;
    b.Row({B::Combo("cbEditTone_PCMDrumKit_Common_PhraseNumber", PhraseItems(), phrase),
           B::Combo("cbEditTone_PCMDrumKit_Common_AssignType", {"Assign type: Multi", "Assign type: Single"}, p->AssignType)});
    // The drum kit level belongs to the whole kit and comes from the common block, while most
    // controls on this page show the chosen key's partial. Its change row is therefore built by
    // hand and not with PartialRow.
    LabelledSlider(b, "tbEditTone_PCMDrumKit_Common_DrumKitLevel", "Drum Kit Level: ",
                   "slEditTone_PCMDrumKit_Common_DrumKitLevel", 0, 127, kit.pCMDrumKitCommon.DrumKitLevel);
    b.Row({B::Combo("cbEditTone_PCMDrumKit_Common_MuteGroup", MuteGroupItems(), p->MuteGroup),
           B::Combo("cbEditTone_PCMDrumKit_Common_PartialEnvMode", {"No sustain", "Sustain"}, p->PartialEnvMode)});
    LabelledSlider(b, "tbEditTone_PCMDrumKit_Common_PartialPitchBendRange", "Partial Pitch Bend Range: ",
                   "slEditTone_PCMDrumKit_Common_PartialPitchBendRange", 0, 48, p->PartialPitchBendRange);
    b.Row({B::Check("cbEditTone_PCMDrumKit_PartialReceiveExpression", "Partial Receive Expression", p->PartialReceiveExpression),
           B::Check("cbEditTone_PCMDrumKit_PartialReceiveHold_1", "Partial Receive Hold_1", p->PartialReceiveHold_1),
           B::Check("cbEditTone_PCMDrumKit_OneShotMode", "One Shot Mode", p->OneShotMode)});
    return b.page;
}

PageSpec WavePage(const EditState& s) {
    const model::PCMDrumKitPartial* p = Partial(s);
    if (!p) return NotReadPage();
    // The layer is read once, so that the values, the wave list and the number in the labels all
    // speak of the same layer during this build.
    const int layer = Layer(s);
    const model::WMT& w = p->WMT[static_cast<std::size_t>(layer)];
    const std::string number = std::to_string(layer + 1);
    B b;
    LayerSwitches(b, *p);
    // The index is the stored group type. The two "---" items give the stored values 2 and 3 an
    // entry of their own, so the list covers 0 to 3.
    b.Row({B::Combo("cbEditTone_PCMDrumKit_Wave_WMTWaveGroupType", {"Internal", "SRX", "---", "---"}, w.WMTWaveGroupType)});
    // The lists name the waves of the layer's group, another group's by number only; a number past
    // the list (an internal one past the names, one beyond the module's range) selects nothing.
    const std::vector<std::string> waves = WaveItems(w, layer);
    b.Row({B::Label("tbEditTone_Wave_WaveNumberL", "Left wave (mono), Partial " + number + ":"),
           B::Combo("cbEditTone_PCMDrumKit_Wave_WMTWaveNumberL", waves, w.WMTWaveNumberL)});
    b.Row({B::Label("tbEditTone_Wave_WaveNumberR", "Right wave, Partial " + number + ":"),
           B::Combo("cbEditTone_PCMDrumKit_Wave_WMTWaveNumberR", waves, w.WMTWaveNumberR)});
    // The stored value is the item's index and not the decibel figure: 0 stands for -6 dB, 1 for 0
    // dB and 3 for +12 dB.
    b.Row({B::Combo("cbEditTone_PCMDrumKit_Wave_WMTWaveGain",
                    {"Wave gain: -6 dB", "Wave gain: 0 dB", "Wave gain: +6 dB", "Wave gain: +12 dB"}, w.WMTWaveGain)});
    b.Row({B::Check("cbEditTone_PCMDrumKit_WMTWaveTempoSync", "WMT Wave Tempo Sync", w.WMTWaveTempoSync),
           B::Check("cbEditTone_PCMDrumKit_WMTWaveFXMSwitch", "WMT Wave MFX", w.WMTWaveFXMSwitch)});
    // The colours are numbered from 1 on screen but stored from 0, so "Wave MFX Color: 1" is
    // stored as 0.
    b.Row({B::Combo("cbEditTone_PCMDrumKit_Wave_WMTWaveFXMColor",
                    {"Wave MFX Color: 1", "Wave MFX Color: 2", "Wave MFX Color: 3", "Wave MFX Color: 4"}, w.WMTWaveFXMColor)});
    LabelledSlider(b, "tbEditTone_PCMDrumKit_Wave_WMTWaveFXMDepth", "WMT Wave MFX Depth: ",
                   "slEditTone_PCMDrumKit_Wave_WMTWaveFXMDepth", 0, 16, w.WMTWaveFXMDepth);
    // The limits are in shown units, while the model holds the value 64 higher. The range -48 to
    // 48 is thus 16 to 112 in the model, and a stored 70 appears as 6.
    LabelledSlider(b, "tbEditTone_PCMDrumKit_Wave_WMTWaveCoarseTune", "WMT Wave Coarse Tune: ",
                   "slEditTone_PCMDrumKit_Wave_WMTWaveCoarseTune", -48, 48, w.WMTWaveCoarseTune, CENTRE);
    LabelledSlider(b, "tbEditTone_PCMDrumKit_Wave_WMTWaveFineTune", "WMT Wave Fine Tune: ",
                   "slEditTone_PCMDrumKit_Wave_WMTWaveFineTune", -50, 50, w.WMTWaveFineTune, CENTRE);
    LabelledSlider(b, "tbEditTone_PCMDrumKit_Wave_WMTWaveLevel", "WMT Wave Level: ", "slEditTone_PCMDrumKit_Wave_WMTWaveLevel",
                   0, 127, w.WMTWaveLevel);
    // With CENTRE taken off, the limits -64 to 63 cover the stored values 0 to 127, and 0 in the
    // middle is stored as 64.
    LabelledSlider(b, "tbEditTone_PCMDrumKit_Wave_WMTWavePan", "WMT Wave Pan: ", "slEditTone_PCMDrumKit_Wave_WMTWavePan", -64,
                   63, w.WMTWavePan, CENTRE);
    b.Row({B::Check("cbEditTone_PCMDrumKit_WMTWaveRandomPanSw", "WMT Wave Random Pan", w.WMTWaveRandomPanSwitch)});
    b.Row({B::Combo("cbEditTone_PCMDrumKit_Wave_WMTWaveAlterPanSwitch",
                    {"Alternate pan: Off", "Alternate pan: On", "Alternate pan: Reverse"}, w.WMTWaveAlternatePanSwitch)});
    return b.page;
}

PageSpec WmtPage(const EditState& s) {
    const model::PCMDrumKitPartial* p = Partial(s);
    if (!p) return NotReadPage();
    const model::WMT& w = p->WMT[static_cast<std::size_t>(Layer(s))];
    B b;
    LayerSwitches(b, *p);
    // Velocity control is one value for the whole key, so it is read from the partial and stays
    // the same when another layer is selected. The four sliders below it belong to the layer on
    // show.
    b.Row({B::Combo("cbEditTone_PCMDrumKit_WMT_WMTVelocityControl",
                    {"Velocity control: Off", "Velocity control: On", "Velocity control: Random"}, p->WMTVelocityControl)});
    LabelledSlider(b, "tbEditTone_PCMDrumKit_WMT_WMTVelocityFadeWidthUpper", "Velocity Fade Upper: ",
                   "slEditTone_PCMDrumKit_WMT_WMTVelocityFadeWidthUpper", 0, 127, w.WMTVelocityFadeWidthUpper);
    // Both range limits start at 1, unlike the fade widths, which can go down to 0. The sliders
    // run from upper fade to lower fade, so the page reads from the top of the velocity scale
    // downwards.
    LabelledSlider(b, "tbEditTone_PCMDrumKit_WMT_WMTVelocityRangeUpper", "WMT Velocity Range Upper: ",
                   "slEditTone_PCMDrumKit_WMT_WMTVelocityRangeUpper", 1, 127, w.WMTVelocityRangeUpper);
    LabelledSlider(b, "tbEditTone_PCMDrumKit_WMT_WMTVelocityRangeLower", "Velocity Range Lower: ",
                   "slEditTone_PCMDrumKit_WMT_WMTVelocityRangeLower", 1, 127, w.WMTVelocityRangeLower);
    LabelledSlider(b, "tbEditTone_PCMDrumKit_WMT_WMTVelocityFadeWidthLower", "WMT Velocity Fade Width Lower: ",
                   "slEditTone_PCMDrumKit_WMT_WMTVelocityFadeWidthLower", 0, 127, w.WMTVelocityFadeWidthLower);
    return b.page;
}

PageSpec OutputPage(const EditState& s) {
    const model::PCMDrumKitPartial* p = Partial(s);
    if (!p) return NotReadPage();
    // Index 0 is "Part" and index u is Comp+Eq unit u, so the stored value picks the item
    // directly, with seven items for 0 to 6.
    std::vector<std::string> assigns{"Output assign: Part"};
    for (int u = 1; u <= 6; ++u) assigns.push_back("Output assign: Comp+Eq" + std::to_string(u));
    B b;
    b.Row({B::Combo("cbEditTone_PCMDrumKit_TVA_PartialOutputAssign", assigns, p->PartialOutputAssign)});
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVA_PartialOutputLevel", "Partial Output Level: ",
                   "slEditTone_PCMDrumKit_TVA_PartialOutputLevel", 0, 127, p->PartialOutputLevel);
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVA_PartialChorusSendLevel", "Partial Chorus Send Level: ",
                   "slEditTone_PCMDrumKit_TVA_PartialChorusSendLevel", 0, 127, p->PartialChorusSendLevel);
    LabelledSlider(b, "tbEditTone_PCMDrumKit_TVA_PartialReverbSendLevel", "Partial Reverb Send Level: ",
                   "slEditTone_PCMDrumKit_TVA_PartialReverbSendLevel", 0, 127, p->PartialReverbSendLevel);
    return b.page;
}

// A wave number: a 16-bit value of the layer on show, in four nibbles.
ChangeRow WaveNumberRow(int layer1Position, std::uint16_t model::WMT::*field) {
    ChangeRow row;
    row.page = ParameterPage::PARTIAL;
    row.wire = Wire::NIBBLES4;
    // The position is worked out when a change is made, because the row is added to the table once
    // while the selected layer can change afterwards. A fixed position would keep writing to the
    // layer that was on show when the table was built.
    row.positionFor = [layer1Position](const EditState& s) { return layer1Position + model::WMT::kLayerBytes * Layer(s); };
    row.store = [field](EditState& s, int stored) {
        model::PCMDrumKitPartial* p = Partial(s);
        if (!p) return false;
        // The reference is taken before the check because the number of waves on offer depends on
        // this layer's group and on its present wave numbers. The count is therefore that of the
        // state before the new number goes in.
        model::WMT& w = p->WMT[static_cast<std::size_t>(Layer(s))];
        // Only a wave the list names can be chosen; the list is the program's, the range the module's.
        if (stored < 0 || static_cast<std::size_t>(stored) >= WaveItemCount(w, Layer(s))) return false;
        // The pointer to member lets one function serve the left and the right number. The field
        // is 16 bits wide, which is why the byte-based LayerRow cannot be used for it.
        w.*field = static_cast<std::uint16_t>(stored);
        return true;
    };
    return row;
}

}  // namespace

// The state holds a single partial block, that of the chosen key, and the pointer leads into the
// kit inside the state. The change rows ask for it afresh at each change and do not keep it, since
// the kit may not exist yet when they are built.
model::PCMDrumKitPartial* Partial(EditState& s) { return s.tone.pCMDrumKit ? &s.tone.pCMDrumKit->pCMDrumKitPartial : nullptr; }
const model::PCMDrumKitPartial* Partial(const EditState& s) {
    return s.tone.pCMDrumKit ? &s.tone.pCMDrumKit->pCMDrumKitPartial : nullptr;
}
// The result is an index from 0, used both for the WMT array and for the step in the module's
// block. A selector at or past kLayerCount gives 0, so the pages still have a layer to show.
int Layer(const EditState& s) { return s.currentPartial < model::WMT::kLayerCount ? s.currentPartial : 0; }

// The row serves a byte at a fixed position of the key's block. The field function finds the same
// byte in the model, so `position` and `field` must name the same parameter; nothing here checks
// that they agree.
ChangeRow PartialRow(int position, ByteField field, int valueOffset) {
    ChangeRow row;
    row.page = ParameterPage::PARTIAL;
    row.position = position;
    row.valueOffset = valueOffset;
    row.store = [field = std::move(field)](EditState& s, int stored) {
        model::PCMDrumKitPartial* p = Partial(s);
        if (!p) return false;
        // The value arrives with valueOffset already added, so it is written as it is. The cast
        // keeps only the low eight bits, which makes the range of the control the thing that keeps
        // the value right.
        field(*p) = static_cast<std::uint8_t>(stored);
        return true;
    };
    return row;
}

ChangeRow PartialSwitchRow(int position, SwitchField field) {
    ChangeRow row;
    row.page = ParameterPage::PARTIAL;
    row.position = position;
    row.store = [field = std::move(field)](EditState& s, int stored) {
        model::PCMDrumKitPartial* p = Partial(s);
        if (!p) return false;
        // Any value other than 0 turns the switch on. A parameter with three or more settings
        // therefore needs PartialRow, or 2 would be stored as plain true.
        field(*p) = stored != 0;
        return true;
    };
    return row;
}

// This differs from PartialRow in two ways: the position is a function of the selected layer, and
// the field function receives that layer and not the whole partial.
ChangeRow LayerRow(int layer1Position, LayerByteField field, int valueOffset) {
    ChangeRow row;
    row.page = ParameterPage::PARTIAL;
    row.valueOffset = valueOffset;
    // The model's layer and the module's layer are the same one: both follow the selector at the change.
    row.positionFor = [layer1Position](const EditState& s) { return layer1Position + model::WMT::kLayerBytes * Layer(s); };
    row.store = [field = std::move(field)](EditState& s, int stored) {
        model::PCMDrumKitPartial* p = Partial(s);
        if (!p) return false;
        field(p->WMT[static_cast<std::size_t>(Layer(s))]) = static_cast<std::uint8_t>(stored);
        return true;
    };
    return row;
}

ChangeRow LayerSwitchRow(int layer1Position, LayerSwitchField field) {
    ChangeRow row;
    row.page = ParameterPage::PARTIAL;
    // The step is the same as in LayerRow, so the byte addressed and the switch stored below
    // belong to the same layer, the one selected at the moment of the change.
    row.positionFor = [layer1Position](const EditState& s) { return layer1Position + model::WMT::kLayerBytes * Layer(s); };
    row.store = [field = std::move(field)](EditState& s, int stored) {
        model::PCMDrumKitPartial* p = Partial(s);
        if (!p) return false;
        field(p->WMT[static_cast<std::size_t>(Layer(s))]) = stored != 0;
        return true;
    };
    return row;
}

// Only the label parts are filled in; the row's position, offset and store pass through untouched.
// That lets it wrap a row of the key, of a layer or of the whole kit alike.
ChangeRow Labelled(ChangeRow row, std::string labelName, std::string caption, int shownOffset) {
    row.labelName = std::move(labelName);
    // The function gets the stored value, not the slider's, so the offset has to come off again. A
    // slider at -4 with CENTRE is stored as 60 and the label shows 60 - 64 = -4. The same offset
    // must be given to the row and to Labelled.
    row.label = [caption = std::move(caption), shownOffset](const EditState&, int stored) {
        return caption + std::to_string(stored - shownOffset);
    };
    return row;
}

void LabelledSlider(PageSpecBuilder& b, const std::string& labelName, const std::string& caption,
                    const std::string& sliderName, int min, int max, int stored, int shownOffset) {
    // This is the same subtraction that Labelled makes after a move, so a label reads alike when
    // the page is built and when the slider returns to that value. `min` and `max` are not
    // shifted: callers give them in shown units.
    const int shown = stored - shownOffset;
    b.Row({B::Label(labelName, caption + std::to_string(shown)), B::Slider(sliderName, min, max, shown)}, {1, 2});
}

PageSpec NotReadPage() {
    // The page carries a note and no rows. With no controls on it, nothing can be edited before
    // there is a kit to hold the value.
    PageSpec page;
    page.note = "The drum kit has not been read from the INTEGRA-7 yet.";
    return page;
}

std::string NoteName(int key) {
    static const char* const notes[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // The check comes first because a negative key would give a negative remainder and read
    // outside the array.
    if (key < 0 || key > 127) return "?";
    // Twelve keys make an octave and key 0 lies in octave -1. Key 60 gives 60 / 12 - 1 = 4 and
    // remainder 0, so "C4"; key 12 gives octave 0 and becomes plain "C"; key 127 gives 9 and
    // remainder 7, so "G9".
    const int octave = key / 12 - 1;
    std::string name = notes[key % 12];
    if (octave != 0) name += std::to_string(octave);
    return name;
}

void AddCommonWaveAndWmtPages(ToneTypePages& pages) {
    using W = model::WMT;
    using K = model::PCMDrumKitPartial;
    // The build functions are only registered here and run later with the state of that time. The
    // list is indexed without a check, so it must already be long enough; AddPCMDrumKitPages makes
    // sure of that before calling.
    pages.pages[COMMON_PAGE].build = CommonPage;
    pages.pages[WAVE_PAGE].build = WavePage;
    pages.pages[WMT_PAGE].build = WmtPage;
    // The table ties a control to its row by name alone. Each name given to Add has to match the
    // one used in the page functions letter for letter, or the control is shown without the row
    // meant for it.
    ChangeTable& t = pages.changes;

    // Common page: two kit-wide values, the rest of the key.
    ChangeRow phrase;
    phrase.page = ParameterPage::COMMON2;
    phrase.position = PHRASE_NUMBER;
    phrase.wire = Wire::NIBBLES2;  // the module's field spans two bytes, high nibble first
    phrase.store = [](EditState& s, int stored) {
        // Both levels are tested, the kit first, as the common 2 block is reached through it. With
        // either absent nothing is written and the store returns false.
        if (!s.tone.pCMDrumKit || !s.tone.pCMDrumKit->pCMDrumKitCommon2) return false;
        s.tone.pCMDrumKit->pCMDrumKitCommon2->PhraseNumber = static_cast<std::uint8_t>(stored);
        return true;
    };
    t.Add("cbEditTone_PCMDrumKit_Common_PhraseNumber", phrase);
    ChangeRow level;
    level.page = ParameterPage::COMMON;
    level.position = DRUM_KIT_LEVEL;
    level.store = [](EditState& s, int stored) {
        if (!s.tone.pCMDrumKit) return false;
        s.tone.pCMDrumKit->pCMDrumKitCommon.DrumKitLevel = static_cast<std::uint8_t>(stored);
        return true;
    };
    // The label name and caption repeat those in CommonPage. If the caption differed, the label's
    // wording would change at the first move of the slider.
    t.Add("slEditTone_PCMDrumKit_Common_DrumKitLevel",
          Labelled(level, "tbEditTone_PCMDrumKit_Common_DrumKitLevel", "Drum Kit Level: "));
    // The `auto&` return type matters in all these field functions: the row's store assigns
    // through the reference, and a plain `auto` would return a copy, which does not fit the
    // reference that ByteField promises.
    t.Add("cbEditTone_PCMDrumKit_Common_AssignType", PartialRow(ASSIGN_TYPE, [](K& p) -> auto& { return p.AssignType; }));
    t.Add("cbEditTone_PCMDrumKit_Common_MuteGroup", PartialRow(MUTE_GROUP, [](K& p) -> auto& { return p.MuteGroup; }));
    t.Add("cbEditTone_PCMDrumKit_Common_PartialEnvMode", PartialRow(ENV_MODE, [](K& p) -> auto& { return p.PartialEnvMode; }));
    t.Add("slEditTone_PCMDrumKit_Common_PartialPitchBendRange",
          Labelled(PartialRow(PITCH_BEND_RANGE, [](K& p) -> auto& { return p.PartialPitchBendRange; }),
                   "tbEditTone_PCMDrumKit_Common_PartialPitchBendRange", "Partial Pitch Bend Range: "));
    t.Add("cbEditTone_PCMDrumKit_PartialReceiveExpression",
          PartialSwitchRow(RECEIVE_EXPRESSION, [](K& p) -> auto& { return p.PartialReceiveExpression; }));
    t.Add("cbEditTone_PCMDrumKit_PartialReceiveHold_1",
          PartialSwitchRow(RECEIVE_HOLD_1, [](K& p) -> auto& { return p.PartialReceiveHold_1; }));
    t.Add("cbEditTone_PCMDrumKit_OneShotMode", PartialSwitchRow(ONE_SHOT_MODE, [](K& p) -> auto& { return p.OneShotMode; }));

    // The four layer switches: each always its own layer, whichever layer is on show.
    for (int n = 0; n < W::kLayerCount; ++n) {
        // The index is copied into the lambda, because the row stays in the table after the loop
        // variable is gone.
        const auto e = static_cast<std::size_t>(n);
        // PartialSwitchRow is used although the byte lies in a layer: the position is fixed by n,
        // for example WAVE_SWITCH + 2 * kLayerBytes for the third switch. LayerSwitchRow would
        // make all four switches write to the selected layer.
        t.Add("cbEditTone_PCMDrumKit_Partial" + std::to_string(n + 1) + "Switch",
              PartialSwitchRow(WAVE_SWITCH + W::kLayerBytes * n, [e](K& p) -> auto& { return p.WMT[e].WMTWaveSwitch; }));
    }

    // Wave page: the layer on show.
    ChangeRow group = LayerRow(WAVE_GROUP_TYPE, [](W& w) -> auto& { return w.WMTWaveGroupType; });
    // The wave lists name the waves of the group chosen.
    group.action = ChangeAction::REBUILD_PAGE;
    // The action has to be set before this line, since the row is moved into the table here.
    t.Add("cbEditTone_PCMDrumKit_Wave_WMTWaveGroupType", std::move(group));
    t.Add("cbEditTone_PCMDrumKit_Wave_WMTWaveNumberL", WaveNumberRow(WAVE_NUMBER_L, &W::WMTWaveNumberL));
    t.Add("cbEditTone_PCMDrumKit_Wave_WMTWaveNumberR", WaveNumberRow(WAVE_NUMBER_R, &W::WMTWaveNumberR));
    t.Add("cbEditTone_PCMDrumKit_Wave_WMTWaveGain", LayerRow(WAVE_GAIN, [](W& w) -> auto& { return w.WMTWaveGain; }));
    t.Add("cbEditTone_PCMDrumKit_WMTWaveFXMSwitch", LayerSwitchRow(FXM_SWITCH, [](W& w) -> auto& { return w.WMTWaveFXMSwitch; }));
    t.Add("cbEditTone_PCMDrumKit_Wave_WMTWaveFXMColor", LayerRow(FXM_COLOR, [](W& w) -> auto& { return w.WMTWaveFXMColor; }));
    t.Add("slEditTone_PCMDrumKit_Wave_WMTWaveFXMDepth",
          Labelled(LayerRow(FXM_DEPTH, [](W& w) -> auto& { return w.WMTWaveFXMDepth; }),
                   "tbEditTone_PCMDrumKit_Wave_WMTWaveFXMDepth", "WMT Wave MFX Depth: "));
    t.Add("cbEditTone_PCMDrumKit_WMTWaveTempoSync", LayerSwitchRow(TEMPO_SYNC, [](W& w) -> auto& { return w.WMTWaveTempoSync; }));
    // CENTRE is given twice with opposite effect: LayerRow adds 64 to the slider's value for
    // storing, and Labelled takes it off again for the text. Leaving out either one would put the
    // label 64 away from the slider.
    t.Add("slEditTone_PCMDrumKit_Wave_WMTWaveCoarseTune",
          Labelled(LayerRow(COARSE_TUNE, [](W& w) -> auto& { return w.WMTWaveCoarseTune; }, CENTRE),
                   "tbEditTone_PCMDrumKit_Wave_WMTWaveCoarseTune", "WMT Wave Coarse Tune: ", CENTRE));
    t.Add("slEditTone_PCMDrumKit_Wave_WMTWaveFineTune",
          Labelled(LayerRow(FINE_TUNE, [](W& w) -> auto& { return w.WMTWaveFineTune; }, CENTRE),
                   "tbEditTone_PCMDrumKit_Wave_WMTWaveFineTune", "WMT Wave Fine Tune: ", CENTRE));
    // The pan slider writes the layer's pan like the other layer values; without its row a move
    // would change nothing at all.
    t.Add("slEditTone_PCMDrumKit_Wave_WMTWavePan",
          Labelled(LayerRow(WAVE_PAN, [](W& w) -> auto& { return w.WMTWavePan; }, CENTRE),
                   "tbEditTone_PCMDrumKit_Wave_WMTWavePan", "WMT Wave Pan: ", CENTRE));
    t.Add("cbEditTone_PCMDrumKit_WMTWaveRandomPanSw",
          LayerSwitchRow(RANDOM_PAN, [](W& w) -> auto& { return w.WMTWaveRandomPanSwitch; }));
    // This has three settings, so it is a byte row even though its name says switch.
    // LayerSwitchRow would make "On" and "Reverse" the same value.
    t.Add("cbEditTone_PCMDrumKit_Wave_WMTWaveAlterPanSwitch",
          LayerRow(ALTERNATE_PAN, [](W& w) -> auto& { return w.WMTWaveAlternatePanSwitch; }));
    t.Add("slEditTone_PCMDrumKit_Wave_WMTWaveLevel",
          Labelled(LayerRow(WAVE_LEVEL, [](W& w) -> auto& { return w.WMTWaveLevel; }), "tbEditTone_PCMDrumKit_Wave_WMTWaveLevel",
                   "WMT Wave Level: "));

    // WMT page. The range upper label is built as "WMT Velocity Range Upper: " and reads
    // "Velocity Range Upper: " once moved, as it always has.
    t.Add("cbEditTone_PCMDrumKit_WMT_WMTVelocityControl",
          PartialRow(WMT_VELOCITY_CONTROL, [](K& p) -> auto& { return p.WMTVelocityControl; }));
    t.Add("slEditTone_PCMDrumKit_WMT_WMTVelocityRangeLower",
          Labelled(LayerRow(VELOCITY_RANGE_LOWER, [](W& w) -> auto& { return w.WMTVelocityRangeLower; }),
                   "tbEditTone_PCMDrumKit_WMT_WMTVelocityRangeLower", "Velocity Range Lower: "));
    t.Add("slEditTone_PCMDrumKit_WMT_WMTVelocityRangeUpper",
          Labelled(LayerRow(VELOCITY_RANGE_UPPER, [](W& w) -> auto& { return w.WMTVelocityRangeUpper; }),
                   "tbEditTone_PCMDrumKit_WMT_WMTVelocityRangeUpper", "Velocity Range Upper: "));
    t.Add("slEditTone_PCMDrumKit_WMT_WMTVelocityFadeWidthLower",
          Labelled(LayerRow(VELOCITY_FADE_LOWER, [](W& w) -> auto& { return w.WMTVelocityFadeWidthLower; }),
                   "tbEditTone_PCMDrumKit_WMT_WMTVelocityFadeWidthLower", "WMT Velocity Fade Width Lower: "));
    t.Add("slEditTone_PCMDrumKit_WMT_WMTVelocityFadeWidthUpper",
          Labelled(LayerRow(VELOCITY_FADE_UPPER, [](W& w) -> auto& { return w.WMTVelocityFadeWidthUpper; }),
                   "tbEditTone_PCMDrumKit_WMT_WMTVelocityFadeWidthUpper", "Velocity Fade Upper: "));
}

void AddOutputPage(ToneTypePages& pages) {
    using K = model::PCMDrumKitPartial;
    // The output values belong to the key, not to a layer, so this page has no layer switches and
    // its rows all come from PartialRow with fixed positions.
    pages.pages[OUTPUT_PAGE].build = OutputPage;
    ChangeTable& t = pages.changes;
    t.Add("cbEditTone_PCMDrumKit_TVA_PartialOutputAssign",
          PartialRow(OUTPUT_ASSIGN, [](K& p) -> auto& { return p.PartialOutputAssign; }));
    t.Add("slEditTone_PCMDrumKit_TVA_PartialOutputLevel",
          Labelled(PartialRow(OUTPUT_LEVEL, [](K& p) -> auto& { return p.PartialOutputLevel; }),
                   "tbEditTone_PCMDrumKit_TVA_PartialOutputLevel", "Partial Output Level: "));
    t.Add("slEditTone_PCMDrumKit_TVA_PartialChorusSendLevel",
          Labelled(PartialRow(CHORUS_SEND, [](K& p) -> auto& { return p.PartialChorusSendLevel; }),
                   "tbEditTone_PCMDrumKit_TVA_PartialChorusSendLevel", "Partial Chorus Send Level: "));
    t.Add("slEditTone_PCMDrumKit_TVA_PartialReverbSendLevel",
          Labelled(PartialRow(REVERB_SEND, [](K& p) -> auto& { return p.PartialReverbSendLevel; }),
                   "tbEditTone_PCMDrumKit_TVA_PartialReverbSendLevel", "Partial Reverb Send Level: "));
}

}  // namespace pcm_drum_kit

void AddPCMDrumKitPages(ToneTypePages& pages) {
    // The page list comes from the help's page names; a shorter list than ours leaves the rest empty.
    if (pages.pages.size() <= pcm_drum_kit::EQUALIZER_PAGE) return;
    // The size test above uses the highest page index, 11, so at least 12 entries exist from here
    // on and the indexed writes stay inside the list.
    pcm_drum_kit::AddCommonWaveAndWmtPages(pages);
    pcm_drum_kit::AddPitchFilterAndAmplifierPages(pages);
    pcm_drum_kit::AddOutputPage(pages);
    pcm_drum_kit::AddCompressorAndEqualizerPages(pages);
}

}  // namespace velmora::editor
