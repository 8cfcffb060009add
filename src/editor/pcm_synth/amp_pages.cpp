// The PCM synth tone's filter and amplifier pages: TVF, TVF envelope, TVA, TVA envelope and Output.
#include "editor/pcm_synth/pages.h"

namespace velmora::editor::pcm_synth {

namespace {

using kit::WithHelp;
using F = model::TVF;
using A = model::TVA;

// "FIXED" comes first and the numbered curves follow, so the item at index k is curve k, eight
// items in all. The prefix is repeated in each item, so the chosen text also says which curve it
// belongs to.
std::vector<std::string> Curves(const std::string& prefix) {
    std::vector<std::string> items{prefix + "FIXED"};
    for (int k = 1; k <= 7; ++k) items.push_back(prefix + std::to_string(k));
    return items;
}

std::string Digit(std::size_t k) { return std::to_string(k); }

}  // namespace

kit::Page TvfPage() {
    // This prefix goes with the page's controls. It differs from page to page, which keeps
    // controls apart when two pages show the same field.
    const kit::Named n("EditTone_PCMSynthTone_TVF_");
    // A filter value is reached in two steps, through the partial's TVF member and then the field
    // inside it; values that lie directly in the partial, as on the Output page, need only one
    // pointer.
    kit::Page p = WithSwitches({
        WithHelp(n.Combo(Partial(&PT::TVF, &F::TVFFilterType),
                         {"TVF Filter Type Off", "TVF Filter Type LPF", "TVF Filter Type BPF", "TVF Filter Type HPF",
                          "TVF Filter Type PKG", "TVF Filter Type LPF2", "TVF Filter Type LPF3"})),
        n.Slider(Partial(&PT::TVF, &F::TVFCutoffFrequency), "TVF Cutoff Frequency: "),
        n.Slider(Partial(&PT::TVF, &F::TVFResonance), "TVF Resonance: "),
        n.Slider(Partial(&PT::TVF, &F::TVFCutoffKeyfollow), "TVF Cutoff Keyfollow: ", KEYFOLLOW),
        WithHelp(n.Combo(Partial(&PT::TVF, &F::TVFCutoffVelocityCurve), Curves("Cutoff Velocity Curve "))),
        n.Slider(Partial(&PT::TVF, &F::TVFCutoffVelocitySens), "TVF Cutoff Velocity Sens: ", CENTRED),
        n.Slider(Partial(&PT::TVF, &F::TVFResonanceVelocitySens), "TVF Resonance Velocity Sens: ", CENTRED),
    });
    p.rows = {PartialSwitchRow()};
    return p;
}

kit::Page TvfEnvelopePage() {
    const kit::Named n("EditTone_PCMSynthTone_TVFEnvelope_");
    // The controls are gathered in a vector first, so that the loops below can append the times
    // and levels before WithSwitches takes the whole list.
    std::vector<Control> controls = {
        n.Slider(Partial(&PT::TVF, &F::TVFEnvDepth), "TVF Env Depth: ", CENTRED),
        WithHelp(n.Combo(Partial(&PT::TVF, &F::TVFEnvVelocityCurve), Curves("V-Curve "))),
        n.Slider(Partial(&PT::TVF, &F::TVFEnvVelocitySens), "TVF Env Velocity Sens: ", CENTRED),
        n.Slider(Partial(&PT::TVF, &F::TVFEnvTime1VelocitySens), "Time 1 Velocity Sens: ", CENTRED),
        n.Slider(Partial(&PT::TVF, &F::TVFEnvTime4VelocitySens), "Time 4 Velocity Sens: ", CENTRED),
        n.Slider(Partial(&PT::TVF, &F::TVFEnvTimeKeyfollow), "Time Keyfollow: ", KEYFOLLOW),
    };
    // The array counts from 0 and the captions from 1, so element 0 is shown as "Time 1".
    for (std::size_t k = 0; k < 4; ++k)
        controls.push_back(n.Slider(PartialAt(k, 0, &PT::TVF, &F::TVFEnvTime), "Time " + Digit(k + 1) + ": "));
    // Here the caption uses k itself: the five levels read "Level 0" to "Level 4", one more than
    // the four times. Adding 1 as in the loop above would mislabel each of them.
    for (std::size_t k = 0; k < 5; ++k)
        controls.push_back(n.Slider(PartialAt(k, 0, &PT::TVF, &F::TVFEnvLevel), "Level " + Digit(k) + ": "));
    kit::Page p = WithSwitches(std::move(controls));
    // The velocity curve heads the page beside the partial switches.
    kit::Row top = PartialSwitchRow({1, 2, 1, 1, 1});
    // The combo was already created in the list above; only its name is placed here. The name must
    // therefore stay in step with the TVFEnvVelocityCurve field and the page's prefix.
    top.cells.insert(top.cells.begin(), n.Name("cb", "TVFEnvVelocityCurve"));
    p.rows = {std::move(top)};
    return p;
}

kit::Page TvaPage() {
    const kit::Named n("EditTone_PCMSynthTone_TVA_");
    // Not all of these values lie in the TVA member: the output level, bias and pan fields sit
    // directly in the partial. The output level is the same field that OutputPage shows, so both
    // pages edit one value.
    kit::Page p = WithSwitches({
        n.Slider(Partial(&PT::PartialOutputLevel), "Partial Output Level: "),
        WithHelp(n.Combo(Partial(&PT::TVA, &A::TVALevelVelocityCurve), Curves("Lvl V-Curve "))),
        n.Slider(Partial(&PT::TVA, &A::TVALevelVelocitySens), "TVA Level Velocity Sens: ", CENTRED),
        n.Slider(Partial(&PT::BiasLevel), "Bias Level: ", KEYFOLLOW),
        n.Slider(Partial(&PT::BiasPosition), "Bias Position: ", kit::PLAIN, kit::TextOf(kit::KeyName)),
        WithHelp(n.Combo(Partial(&PT::BiasDirection),
                         {"Direction: LOWER", "Direction: UPPER", "Direction: LOWER&UPPER", "Direction: ALL"})),
        n.Slider(Partial(&PT::PartialPan), "Partial Pan: ", CENTRED, kit::TextOf(kit::PanText)),
        n.Slider(Partial(&PT::PartialPanKeyfollow), "Pan Keyfollow: ", KEYFOLLOW),
        n.Slider(Partial(&PT::PartialRandomPanDepth), "Random Pan Depth: "),
        n.Slider(Partial(&PT::PartialAlternatePanDepth), "Alternate Pan Depth: ", CENTRED, kit::TextOf(kit::PanText)),
    });
    p.rows = {PartialSwitchRow({1, 1, 1, 1})};
    return p;
}

kit::Page TvaEnvelopePage() {
    const kit::Named n("EditTone_PCMSynthTone_TVAEnvelope_");
    std::vector<Control> controls = {
        n.Slider(Partial(&PT::TVA, &A::TVAEnvTime1VelocitySens), "TVA Env Time 1 Velocity Sens: ", CENTRED),
        n.Slider(Partial(&PT::TVA, &A::TVAEnvTime4VelocitySens), "TVA Env Time 4 Velocity Sens: ", CENTRED),
        n.Slider(Partial(&PT::TVA, &A::TVAEnvTimeKeyfollow), "TVA Env Time Keyfollow: ", KEYFOLLOW),
    };
    for (std::size_t k = 0; k < 4; ++k)
        controls.push_back(n.Slider(PartialAt(k, 1, &PT::TVA, &A::TVAEnvTime), "TVA Env Time " + Digit(k + 1) + ": "));
    // Three levels are shown against four times, and they are captioned from 1, unlike the filter
    // envelope, whose captions start at "Level 0".
    for (std::size_t k = 0; k < 3; ++k)
        controls.push_back(n.Slider(PartialAt(k, 1, &PT::TVA, &A::TVAEnvLevel), "TVA Env Level " + Digit(k + 1) + ": "));
    kit::Page p = WithSwitches(std::move(controls));
    p.rows = {PartialSwitchRow({1, 1, 1, 1})};
    return p;
}

// The three sliders read plain fields of the partial without a centre or special text. The
// "Output_" prefix gives the output level a control name different from the one on the TVA page.
kit::Page OutputPage() {
    const kit::Named n("EditTone_PCMSynthTone_Output_");
    kit::Page p = WithSwitches({
        n.Slider(Partial(&PT::PartialOutputLevel), "Partial Output Level: "),
        n.Slider(Partial(&PT::PartialChorusSendLevel), "Partial Chorus Send: "),
        n.Slider(Partial(&PT::PartialReverbSendLevel), "Partial Reverb Send: "),
    });
    p.rows = {PartialSwitchRow({1, 1, 1, 1})};
    return p;
}

}  // namespace velmora::editor::pcm_synth
