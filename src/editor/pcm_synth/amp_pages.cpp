// The PCM synth tone's filter and amplifier pages: TVF, TVF envelope, TVA, TVA envelope and Output.
#include "editor/pcm_synth/pages.h"

namespace velmora::editor::pcm_synth {

namespace {

using kit::Combo;
using kit::Control;
using kit::WithHelp;
using kit::Slider;
using kit::CENTRED;
using kit::KEYFOLLOW;
using PT = model::PCMSynthTonePartial;
using F = model::TVF;
using A = model::TVA;

std::vector<std::string> Curves(const std::string& prefix) {
    std::vector<std::string> items{prefix + "FIXED"};
    for (int k = 1; k <= 7; ++k) items.push_back(prefix + std::to_string(k));
    return items;
}

std::string Digit(int k) { return std::to_string(k); }

}  // namespace

kit::Page TvfPage() {
    const kit::Named n("EditTone_PCMSynthTone_TVF_");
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
    const std::string n = "EditTone_PCMSynthTone_TVFEnvelope_TVFEnv";
    std::vector<Control> controls = {
        Slider("sl" + n + "Depth", "RFPT_FENV_DEPTH", "TVF Env Depth: ", PartialField(&PT::TVF, &F::TVFEnvDepth), CENTRED),
        WithHelp(Combo("cb" + n + "VelocityCurve", "RFPT_FENV_VCRV", Curves("V-Curve "), PartialField(&PT::TVF, &F::TVFEnvVelocityCurve))),
        Slider("sl" + n + "VelocitySens", "RFPT_FENV_VSENS", "TVF Env Velocity Sens: ", PartialField(&PT::TVF, &F::TVFEnvVelocitySens),
               CENTRED),
        Slider("sl" + n + "Time1VelocitySens", "RFPT_FENV_T1_VSENS", "Time 1 Velocity Sens: ",
               PartialField(&PT::TVF, &F::TVFEnvTime1VelocitySens), CENTRED),
        Slider("sl" + n + "Time4VelocitySens", "RFPT_FENV_T4_VSENS", "Time 4 Velocity Sens: ",
               PartialField(&PT::TVF, &F::TVFEnvTime4VelocitySens), CENTRED),
        Slider("sl" + n + "TimeKeyfollow", "RFPT_FENV_TKF", "Time Keyfollow: ", PartialField(&PT::TVF, &F::TVFEnvTimeKeyfollow),
               KEYFOLLOW),
    };
    for (int k = 0; k < 4; ++k)
        controls.push_back(Slider("sl" + n + "Time" + Digit(k), "RFPT_FENV_T" + Digit(k + 1), "Time " + Digit(k + 1) + ": ",
                                  PartialElement(static_cast<std::size_t>(k), &PT::TVF, &F::TVFEnvTime)));
    for (int k = 0; k < 5; ++k)
        controls.push_back(Slider("sl" + n + "Level" + Digit(k), "RFPT_FENV_L" + Digit(k), "Level " + Digit(k) + ": ",
                                  PartialElement(static_cast<std::size_t>(k), &PT::TVF, &F::TVFEnvLevel)));
    kit::Page p = WithSwitches(std::move(controls));
    kit::Row top = PartialSwitchRow({1, 2, 1, 1, 1});
    top.cells.insert(top.cells.begin(), "cb" + n + "VelocityCurve");
    p.rows.push_back(std::move(top));
    for (const Control& c : p.controls)
        if (c.kind == CellKind::SLIDER) p.rows.push_back(SliderRow(c.name));
    return p;
}

kit::Page TvaPage() {
    const std::string n = "EditTone_PCMSynthTone_TVA_";
    kit::Page p = WithSwitches({
        Slider("sl" + n + "PartialOutputLevel", "RFPT_DRY_SEND", "Partial Output Level: ", PartialField(&PT::PartialOutputLevel)),
        WithHelp(Combo("cb" + n + "TVALevelVelocityCurve", "RFPT_LEVEL_VCRV", Curves("Lvl V-Curve "),
                       PartialField(&PT::TVA, &A::TVALevelVelocityCurve))),
        Slider("sl" + n + "TVALevelVelocitySens", "RFPT_LEVEL_VSENS", "TVA Level Velocity Sens: ",
               PartialField(&PT::TVA, &A::TVALevelVelocitySens), CENTRED),
        Slider("sl" + n + "BiasLevel", "RFPT_BIAS_LEVEL", "Bias Level: ", PartialField(&PT::BiasLevel), KEYFOLLOW),
        Slider("sl" + n + "BiasPosition", "RFPT_BIAS_POS", "Bias Position: ", PartialField(&PT::BiasPosition), kit::PLAIN,
               kit::TextOf(kit::KeyName)),
        WithHelp(Combo("cb" + n + "BiasDirection", "RFPT_BIAS_DIR",
                       {"Direction: LOWER", "Direction: UPPER", "Direction: LOWER&UPPER", "Direction: ALL"},
                       PartialField(&PT::BiasDirection))),
        Slider("sl" + n + "PartialPan", "RFPT_PAN", "Partial Pan: ", PartialField(&PT::PartialPan), CENTRED,
               kit::TextOf(kit::PanText)),
        Slider("sl" + n + "PartialPanKeyfollow", "RFPT_PAN_KF", "Pan Keyfollow: ", PartialField(&PT::PartialPanKeyfollow),
               KEYFOLLOW),
        Slider("sl" + n + "PartialRandomPanDepth", "RFPT_PAN_RND", "Random Pan Depth: ", PartialField(&PT::PartialRandomPanDepth)),
        Slider("sl" + n + "PartialAlternatePanDepth", "RFPT_PAN_ALT", "Alternate Pan Depth: ",
               PartialField(&PT::PartialAlternatePanDepth), CENTRED, kit::TextOf(kit::PanText)),
    });
    p.rows = {
        PartialSwitchRow({1, 1, 1, 1}),
        SliderRow("sl" + n + "PartialOutputLevel"),
        {{"cb" + n + "TVALevelVelocityCurve"}},
        SliderRow("sl" + n + "TVALevelVelocitySens"),
        SliderRow("sl" + n + "BiasLevel"),
        SliderRow("sl" + n + "BiasPosition"),
        {{"cb" + n + "BiasDirection"}},
        SliderRow("sl" + n + "PartialPan"),
        SliderRow("sl" + n + "PartialPanKeyfollow"),
        SliderRow("sl" + n + "PartialRandomPanDepth"),
        SliderRow("sl" + n + "PartialAlternatePanDepth"),
    };
    return p;
}

kit::Page TvaEnvelopePage() {
    const std::string n = "slEditTone_PCMSynthTone_TVAEnvelope_TVAEnv";
    std::vector<Control> controls = {
        Slider(n + "Time1VelocitySens", "RFPT_AENV_T1_VSENS", "TVA Env Time 1 Velocity Sens: ",
               PartialField(&PT::TVA, &A::TVAEnvTime1VelocitySens), CENTRED),
        Slider(n + "Time4VelocitySens", "RFPT_AENV_T4_VSENS", "TVA Env Time 4 Velocity Sens: ",
               PartialField(&PT::TVA, &A::TVAEnvTime4VelocitySens), CENTRED),
        Slider(n + "TimeKeyfollow", "RFPT_AENV_TKF", "TVA Env Time Keyfollow: ", PartialField(&PT::TVA, &A::TVAEnvTimeKeyfollow),
               KEYFOLLOW),
    };
    for (int k = 1; k <= 4; ++k)
        controls.push_back(Slider(n + "Time" + Digit(k), "RFPT_AENV_T" + Digit(k), "TVA Env Time " + Digit(k) + ": ",
                                  PartialElement(static_cast<std::size_t>(k - 1), &PT::TVA, &A::TVAEnvTime)));
    for (int k = 1; k <= 3; ++k)
        controls.push_back(Slider(n + "Level" + Digit(k), "RFPT_AENV_L" + Digit(k), "TVA Env Level " + Digit(k) + ": ",
                                  PartialElement(static_cast<std::size_t>(k - 1), &PT::TVA, &A::TVAEnvLevel)));
    kit::Page p = WithSwitches(std::move(controls));
    p.rows.push_back(PartialSwitchRow({1, 1, 1, 1}));
    for (std::size_t i = 4; i < p.controls.size(); ++i) p.rows.push_back(SliderRow(p.controls[i].name));
    return p;
}

kit::Page OutputPage() {
    const std::string n = "slEditTone_PCMSynthTone_Output_Partial";
    kit::Page p = WithSwitches({
        Slider(n + "OutputLevel", "RFPT_DRY_SEND", "Partial Output Level: ", PartialField(&PT::PartialOutputLevel)),
        Slider(n + "ChorusSendLevel", "RFPT_CHO_SEND_A", "Partial Chorus Send: ", PartialField(&PT::PartialChorusSendLevel)),
        Slider(n + "ReverbSendLevel", "RFPT_REV_SEND_A", "Partial Reverb Send: ", PartialField(&PT::PartialReverbSendLevel)),
    });
    p.rows.push_back(PartialSwitchRow({1, 1, 1, 1}));
    for (std::size_t i = 4; i < p.controls.size(); ++i) p.rows.push_back(SliderRow(p.controls[i].name));
    return p;
}

}  // namespace velmora::editor::pcm_synth
