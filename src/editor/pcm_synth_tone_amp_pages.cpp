// The PCM synth tone's filter and amplifier pages: TVF, TVF envelope, TVA, TVA envelope and Output.
#include "editor/pcm_synth_tone_kit.h"

namespace velmora::editor::pcm_synth {

namespace {

using BP = ParameterPage;

// Eight items in stored order, so the stored value is the index of its item: 0 is FIXED and 1 to 7
// are the numbered curves. Curves("V-Curve ") gives "V-Curve FIXED", "V-Curve 1" up to "V-Curve
// 7", and a stored 3 selects "V-Curve 3".
std::vector<std::string> Curves(const std::string& prefix) {
    std::vector<std::string> items{prefix + "FIXED"};
    for (int k = 1; k <= 7; ++k) items.push_back(prefix + std::to_string(k));
    return items;
}

// PCM_FIELD captures nothing, so it cannot take an index from a loop; this accessor carries the
// array member and the index by value and can be called long after the loop has ended. k is not
// checked against N, so the caller keeps it below the array's size.
template <std::size_t N>
Access Element(std::array<std::uint8_t, N> model::TVF::*array, std::size_t k) {
    // The block is looked up on each call rather than once, so the accessor follows the state it
    // is given and yields an empty reference while there is no tone.
    return [array, k](EditState& s) -> FieldRef {
        auto* x = Partial(s);
        return x ? FieldRef(&(x->TVF.*array)[k]) : FieldRef();
    };
}

// The same for arrays of the amplifier block. The class in the member pointer picks the overload,
// so callers write Element(&model::TVA::..., k) and N is deduced from the array.
template <std::size_t N>
Access Element(std::array<std::uint8_t, N> model::TVA::*array, std::size_t k) {
    return [array, k](EditState& s) -> FieldRef {
        auto* x = Partial(s);
        return x ? FieldRef(&(x->TVA.*array)[k]) : FieldRef();
    };
}

}  // namespace

// The four partial switches go in first, then the filter's own controls. A control's place in this
// list is its help item, so adding or moving one shifts the help items of those after it.
PageDef TvfPage() {
    PageDef p;
    p.controls = PartialSwitches();
    // The rows below build each name a second time from this prefix. The two spellings must match
    // to the letter, since BuildPage throws std::logic_error for a name it does not find among the
    // controls.
    const std::string n = "EditTone_PCMSynthTone_TVF_";
    // No offset, so the stored value is the index: 0 is Off, 1 LPF and 6 LPF3. Reordering the
    // texts would change what each choice stores.
    auto type = ComboOf("cb" + n + "TVFFilterType", BP::PARTIAL, 0x48, PCM_FIELD(Partial, TVF.TVFFilterType),
                        {"TVF Filter Type Off", "TVF Filter Type LPF", "TVF Filter Type BPF", "TVF Filter Type HPF",
                         "TVF Filter Type PKG", "TVF Filter Type LPF2", "TVF Filter Type LPF3"});
    type.helpRefresh = true;
    p.controls.push_back(std::move(type));
    p.controls.push_back(SliderOf("sl" + n + "TVFCutoffFrequency", BP::PARTIAL, 0x49, PCM_FIELD(Partial, TVF.TVFCutoffFrequency),
                                  Caption("TVF Cutoff Frequency: ")));
    // The list follows the page, not the block: resonance at 0x4D stands before key follow at
    // 0x4A. Each control carries its own position, so the order has no effect on which parameter
    // it reaches.
    p.controls.push_back(SliderOf("sl" + n + "TVFResonance", BP::PARTIAL, 0x4D, PCM_FIELD(Partial, TVF.TVFResonance),
                                  Caption("TVF Resonance: ")));
    // Offset and scale are given twice, to Caption for the text and to SliderOf for the slider and
    // the stored value; they must agree or the label shows another number than the slider. A
    // stored 64 shows 0, 54 shows -100 and 74 shows 100.
    p.controls.push_back(SliderOf("sl" + n + "TVFCutoffKeyfollow", BP::PARTIAL, 0x4A, PCM_FIELD(Partial, TVF.TVFCutoffKeyfollow),
                                  Caption("TVF Cutoff Keyfollow: ", 64, 10), 64, 10));
    auto curve = ComboOf("cb" + n + "TVFCutoffVelocityCurve", BP::PARTIAL, 0x4B, PCM_FIELD(Partial, TVF.TVFCutoffVelocityCurve),
                         Curves("Cutoff Velocity Curve "));
    curve.helpRefresh = true;
    p.controls.push_back(std::move(curve));
    // Centred on 64 without scaling: a stored 1 shows -63, 64 shows 0 and 127 shows 63.
    p.controls.push_back(SliderOf("sl" + n + "TVFCutoffVelocitySens", BP::PARTIAL, 0x4C,
                                  PCM_FIELD(Partial, TVF.TVFCutoffVelocitySens), Caption("TVF Cutoff Velocity Sens: ", 64), 64));
    p.controls.push_back(SliderOf("sl" + n + "TVFResonanceVelocitySens", BP::PARTIAL, 0x4E,
                                  PCM_FIELD(Partial, TVF.TVFResonanceVelocitySens),
                                  Caption("TVF Resonance Velocity Sens: ", 64), 64));
    // A combo box has its caption in its items, so it takes a row alone, and the empty widths mean
    // equal shares. Each slider row adds its label cell through SliderRow.
    p.rows = {
        PartialSwitchRow(),
        {{"cb" + n + "TVFFilterType"}, {}},
        SliderRow("sl" + n + "TVFCutoffFrequency"),
        SliderRow("sl" + n + "TVFResonance"),
        SliderRow("sl" + n + "TVFCutoffKeyfollow"),
        {{"cb" + n + "TVFCutoffVelocityCurve"}, {}},
        SliderRow("sl" + n + "TVFCutoffVelocitySens"),
        SliderRow("sl" + n + "TVFResonanceVelocitySens"),
    };
    return p;
}

PageDef TvfEnvelopePage() {
    PageDef p;
    p.controls = PartialSwitches();
    const std::string n = "EditTone_PCMSynthTone_TVFEnvelope_";
    p.controls.push_back(SliderOf("sl" + n + "TVFEnvDepth", BP::PARTIAL, 0x4F, PCM_FIELD(Partial, TVF.TVFEnvDepth),
                                  Caption("TVF Env Depth: ", 64), 64));
    auto curve = ComboOf("cb" + n + "TVFEnvVelocityCurve", BP::PARTIAL, 0x50, PCM_FIELD(Partial, TVF.TVFEnvVelocityCurve),
                         Curves("V-Curve "));
    curve.helpRefresh = true;
    p.controls.push_back(std::move(curve));
    p.controls.push_back(SliderOf("sl" + n + "TVFEnvVelocitySens", BP::PARTIAL, 0x51, PCM_FIELD(Partial, TVF.TVFEnvVelocitySens),
                                  Caption("TVF Env Velocity Sens: ", 64), 64));
    p.controls.push_back(SliderOf("sl" + n + "TVFEnvTime1VelocitySens", BP::PARTIAL, 0x52,
                                  PCM_FIELD(Partial, TVF.TVFEnvTime1VelocitySens), Caption("Time 1 Velocity Sens: ", 64), 64));
    p.controls.push_back(SliderOf("sl" + n + "TVFEnvTime4VelocitySens", BP::PARTIAL, 0x53,
                                  PCM_FIELD(Partial, TVF.TVFEnvTime4VelocitySens), Caption("Time 4 Velocity Sens: ", 64), 64));
    p.controls.push_back(SliderOf("sl" + n + "TVFEnvTimeKeyfollow", BP::PARTIAL, 0x54,
                                  PCM_FIELD(Partial, TVF.TVFEnvTimeKeyfollow), Caption("Time Keyfollow: ", 64, 10), 64, 10));
    // Names count from 0 but captions from 1: k = 2 is "TVFEnvTime2" at position 0x57, shown as
    // "Time 3". The four times fill 0x55 to 0x58, directly before the levels.
    for (int k = 0; k < 4; ++k)
        p.controls.push_back(SliderOf("sl" + n + "TVFEnvTime" + std::to_string(k), BP::PARTIAL, 0x55 + k,
                                      Element(&model::TVF::TVFEnvTime, static_cast<std::size_t>(k)),
                                      Caption("Time " + std::to_string(k + 1) + ": ")));
    // Five levels, one more than the times, at 0x59 to 0x5D. Here name, caption and array index
    // all count from 0.
    for (int k = 0; k < 5; ++k)
        p.controls.push_back(SliderOf("sl" + n + "TVFEnvLevel" + std::to_string(k), BP::PARTIAL, 0x59 + k,
                                      Element(&model::TVF::TVFEnvLevel, static_cast<std::size_t>(k)),
                                      Caption("Level " + std::to_string(k) + ": ")));
    // Five widths for a row that starts with four switches, because the velocity curve is put in
    // front of them on the next line. Both steps belong together: the widths go by cell order
    // after the insertion.
    RowDef top = PartialSwitchRow({1, 2, 1, 1, 1});
    top.cells.insert(top.cells.begin(), "cb" + n + "TVFEnvVelocityCurve");
    p.rows.push_back(std::move(top));
    // Sliders get their rows in list order; the switches and the curve are skipped because the top
    // row holds them. Only p.rows grows here, so the reference into p.controls stays valid.
    for (const Control& c : p.controls)
        if (c.kind == CellKind::SLIDER) p.rows.push_back(SliderRow(c.name));
    return p;
}

// Gathers fields from two places: the velocity settings sit in the TVA part of the partial, while
// output level, bias and pan are fields of the partial itself. All of them go by positions in the
// same PARTIAL block.
PageDef TvaPage() {
    PageDef p;
    p.controls = PartialSwitches();
    const std::string n = "EditTone_PCMSynthTone_TVA_";
    // OutputPage has a slider for this same field and position under another name. Change rows are
    // added by control name, so the differing prefix keeps the two apart.
    p.controls.push_back(SliderOf("sl" + n + "PartialOutputLevel", BP::PARTIAL, 0x0C, PCM_FIELD(Partial, PartialOutputLevel),
                                  Caption("Partial Output Level: ")));
    auto curve = ComboOf("cb" + n + "TVALevelVelocityCurve", BP::PARTIAL, 0x61, PCM_FIELD(Partial, TVA.TVALevelVelocityCurve),
                         Curves("Lvl V-Curve "));
    curve.helpRefresh = true;
    p.controls.push_back(std::move(curve));
    p.controls.push_back(SliderOf("sl" + n + "TVALevelVelocitySens", BP::PARTIAL, 0x62, PCM_FIELD(Partial, TVA.TVALevelVelocitySens),
                                  Caption("TVA Level Velocity Sens: ", 64), 64));
    p.controls.push_back(SliderOf("sl" + n + "BiasLevel", BP::PARTIAL, 0x5E, PCM_FIELD(Partial, BiasLevel),
                                  Caption("Bias Level: ", 64, 10), 64, 10));
    // The label turns the stored number into a key name, while the slider itself moves over the
    // plain stored numbers, so there is no offset.
    p.controls.push_back(SliderOf("sl" + n + "BiasPosition", BP::PARTIAL, 0x5F, PCM_FIELD(Partial, BiasPosition),
                                  [](const EditState&, int v) { return "Bias Position: " + KeyName(v); }));
    auto direction = ComboOf("cb" + n + "BiasDirection", BP::PARTIAL, 0x60, PCM_FIELD(Partial, BiasDirection),
                             {"Direction: LOWER", "Direction: UPPER", "Direction: LOWER&UPPER", "Direction: ALL"});
    direction.helpRefresh = true;
    p.controls.push_back(std::move(direction));
    // PanText takes the stored value and centres it itself; the offset of 64 is for the slider
    // alone. A stored 0 reads "L64" with the slider at -64, 64 reads "Center" and 127 reads "R63"
    // with the slider at 63.
    p.controls.push_back(SliderOf("sl" + n + "PartialPan", BP::PARTIAL, 0x04, PCM_FIELD(Partial, PartialPan),
                                  [](const EditState&, int v) { return PanText("Partial Pan: ", v); }, 64));
    p.controls.push_back(SliderOf("sl" + n + "PartialPanKeyfollow", BP::PARTIAL, 0x05, PCM_FIELD(Partial, PartialPanKeyfollow),
                                  Caption("Pan Keyfollow: ", 64, 10), 64, 10));
    p.controls.push_back(SliderOf("sl" + n + "PartialRandomPanDepth", BP::PARTIAL, 0x06, PCM_FIELD(Partial, PartialRandomPanDepth),
                                  Caption("Random Pan Depth: ")));
    p.controls.push_back(SliderOf("sl" + n + "PartialAlternatePanDepth", BP::PARTIAL, 0x07,
                                  PCM_FIELD(Partial, PartialAlternatePanDepth),
                                  [](const EditState&, int v) { return PanText("Alternate Pan Depth: ", v); }, 64));
    p.rows = {
        PartialSwitchRow({1, 1, 1, 1}),
        SliderRow("sl" + n + "PartialOutputLevel"),
        {{"cb" + n + "TVALevelVelocityCurve"}, {}},
        SliderRow("sl" + n + "TVALevelVelocitySens"),
        SliderRow("sl" + n + "BiasLevel"),
        SliderRow("sl" + n + "BiasPosition"),
        {{"cb" + n + "BiasDirection"}, {}},
        SliderRow("sl" + n + "PartialPan"),
        SliderRow("sl" + n + "PartialPanKeyfollow"),
        SliderRow("sl" + n + "PartialRandomPanDepth"),
        SliderRow("sl" + n + "PartialAlternatePanDepth"),
    };
    return p;
}

PageDef TvaEnvelopePage() {
    PageDef p;
    p.controls = PartialSwitches();
    // This prefix already holds "sl", since the page's own controls are all sliders; SliderOf
    // swaps it for "tb" to name the labels.
    const std::string n = "slEditTone_PCMSynthTone_TVAEnvelope_";
    p.controls.push_back(SliderOf(n + "TVAEnvTime1VelocitySens", BP::PARTIAL, 0x63, PCM_FIELD(Partial, TVA.TVAEnvTime1VelocitySens),
                                  Caption("TVA Env Time 1 Velocity Sens: ", 64), 64));
    p.controls.push_back(SliderOf(n + "TVAEnvTime4VelocitySens", BP::PARTIAL, 0x64, PCM_FIELD(Partial, TVA.TVAEnvTime4VelocitySens),
                                  Caption("TVA Env Time 4 Velocity Sens: ", 64), 64));
    p.controls.push_back(SliderOf(n + "TVAEnvTimeKeyfollow", BP::PARTIAL, 0x65, PCM_FIELD(Partial, TVA.TVAEnvTimeKeyfollow),
                                  Caption("TVA Env Time Keyfollow: ", 64, 10), 64, 10));
    // Names and captions count from 1, so the array index and the position take k - 1: time 3 is
    // element 2 at 0x68.
    for (int k = 1; k <= 4; ++k)
        p.controls.push_back(SliderOf(n + "TVAEnvTime" + std::to_string(k), BP::PARTIAL, 0x66 + k - 1,
                                      Element(&model::TVA::TVAEnvTime, static_cast<std::size_t>(k - 1)),
                                      Caption("TVA Env Time " + std::to_string(k) + ": ")));
    // Three levels at 0x6A to 0x6C, following the four times without a gap.
    for (int k = 1; k <= 3; ++k)
        p.controls.push_back(SliderOf(n + "TVAEnvLevel" + std::to_string(k), BP::PARTIAL, 0x6A + k - 1,
                                      Element(&model::TVA::TVAEnvLevel, static_cast<std::size_t>(k - 1)),
                                      Caption("TVA Env Level " + std::to_string(k) + ": ")));
    p.rows.push_back(PartialSwitchRow({1, 1, 1, 1}));
    // Starts at 4 to pass over the four partial switches, which have the row above. This relies on
    // PartialSwitches giving exactly four controls and on their being first in the list.
    for (std::size_t i = 4; i < p.controls.size(); ++i) p.rows.push_back(SliderRow(p.controls[i].name));
    return p;
}

// Built like the TVA envelope page: the switches in one row, then a label and slider for each
// control from index 4 on. A slider added to the list gets its row without further change.
PageDef OutputPage() {
    PageDef p;
    p.controls = PartialSwitches();
    const std::string n = "slEditTone_PCMSynthTone_Output_";
    p.controls.push_back(SliderOf(n + "PartialOutputLevel", BP::PARTIAL, 0x0C, PCM_FIELD(Partial, PartialOutputLevel),
                                  Caption("Partial Output Level: ")));
    p.controls.push_back(SliderOf(n + "PartialChorusSendLevel", BP::PARTIAL, 0x0F, PCM_FIELD(Partial, PartialChorusSendLevel),
                                  Caption("Partial Chorus Send: ")));
    p.controls.push_back(SliderOf(n + "PartialReverbSendLevel", BP::PARTIAL, 0x10, PCM_FIELD(Partial, PartialReverbSendLevel),
                                  Caption("Partial Reverb Send: ")));
    p.rows.push_back(PartialSwitchRow({1, 1, 1, 1}));
    for (std::size_t i = 4; i < p.controls.size(); ++i) p.rows.push_back(SliderRow(p.controls[i].name));
    return p;
}

}  // namespace velmora::editor::pcm_synth
