// The pitch, filter and amplifier pages of a PCM drum kit's key. These settings belong to the key as a
// whole, not to a wave layer, so the pages look the same whichever layer the partial selector shows.
// The envelope parts of a drum key have no keyfollow bytes.
#include "editor/pcm_drum/pages.h"

namespace velmora::editor::pcm_drum_kit {

namespace {

using kit::CENTRED;
using kit::Combo;
using kit::Control;
using kit::WithHelp;
using kit::Slider;
using K = model::PCMDrumKitPartial;
using E = model::PitchEnv;
using F = model::TVF;
using A = model::TVA;

std::vector<std::string> RandomPitchDepthItems() {
    std::vector<std::string> items;
    for (int v = 0; v <= 10; ++v) items.push_back(std::to_string(v));
    for (int v = 20; v <= 100; v += 10) items.push_back(std::to_string(v));
    for (int v = 200; v <= 1200; v += 100) items.push_back(std::to_string(v));
    return items;
}

std::vector<std::string> CurveItems(const std::string& caption) {
    std::vector<std::string> items{caption + "Fixed"};
    for (int c = 1; c <= 7; ++c) items.push_back(caption + std::to_string(c));
    return items;
}

std::string Digit(int i) { return std::to_string(i); }

}  // namespace

const kit::Page& PitchPage() {
    static const kit::Page page = [] {
        const std::string n = "EditTone_PCMDrumKit_Pitch_Partial";
        // The coarse tune is the note the key sounds at; its label names the note.
        return KeyPage({Slider("sl" + n + "CoarseTune", "RFRT_SRC_KEY", "Partial Coarse Tune: ", KeyField(&K::PartialCoarseTune),
                               kit::PLAIN, kit::TextOf(kit::KeyName)),
                        Slider("sl" + n + "FineTune", "RFRT_PIT_FINE", "Partial Fine Tune: ", KeyField(&K::PartialFineTune),
                               CENTRED),
                        Combo("cb" + n + "RandomPitchDepth", "RFRT_PIT_RND", RandomPitchDepthItems(),
                              KeyField(&K::PartialRandomPitchDepth))});
    }();
    return page;
}

const kit::Page& PitchEnvPage() {
    static const kit::Page page = [] {
        const std::string n = "slEditTone_PCMDrumKit_Pitch_PitchEnv";
        std::vector<Control> c = {
            Slider(n + "Depth", "RFRT_PENV_DEPTH", "Pitch Env Depth: ", KeyField(&K::PitchEnv, &E::PitchEnvDepth), CENTRED),
            Slider(n + "VelocitySens", "RFRT_PENV_VSENS", "Pitch Env Velocity Sens: ",
                   KeyField(&K::PitchEnv, &E::PitchEnvVelocitySens), CENTRED),
            Slider(n + "Time1VelocitySens", "RFRT_PENV_T1_VSENS", "Pitch Env Time 1 Velocity Sens: ",
                   KeyField(&K::PitchEnv, &E::PitchEnvTime1VelocitySens), CENTRED),
            Slider(n + "Time4VelocitySens", "RFRT_PENV_T4_VSENS", "Pitch Env Time 4 Velocity Sens: ",
                   KeyField(&K::PitchEnv, &E::PitchEnvTime4VelocitySens), CENTRED),
        };
        for (int i = 0; i < 4; ++i)
            c.push_back(Slider(n + "Time" + Digit(i), "RFRT_PENV_T" + Digit(i + 1), "Pitch Env Time " + Digit(i + 1) + ": ",
                               KeyElement(static_cast<std::size_t>(i), &K::PitchEnv, &E::PitchEnvTime)));
        for (int i = 0; i < 5; ++i)
            c.push_back(Slider(n + "Level" + Digit(i), "RFRT_PENV_L" + Digit(i), "Pitch Env Level " + Digit(i) + ": ",
                               KeyElement(static_cast<std::size_t>(i), &K::PitchEnv, &E::PitchEnvLevel), CENTRED));
        return KeyPage(std::move(c));
    }();
    return page;
}

const kit::Page& TvfPage() {
    static const kit::Page page = [] {
        const std::string n = "EditTone_PCMDrumKit_TVF_TVF";
        return KeyPage({
            WithHelp(Combo("cb" + n + "FilterType", "RFRT_FILTER_TYPE",
                           {"No filter", "Low pass filter", "Band pass filter", "High pass filter", "Peaking filter",
                            "Warm LPF", "Cutoff sensitive LPF"},
                           KeyField(&K::TVF, &F::TVFFilterType))),
            Slider("sl" + n + "CutoffFrequency", "RFRT_CUTOFF", "TVF Cutoff Frequency: ", KeyField(&K::TVF, &F::TVFCutoffFrequency)),
            Slider("sl" + n + "Resonance", "RFRT_RESO", "TVF Resonance: ", KeyField(&K::TVF, &F::TVFResonance)),
            WithHelp(Combo("cb" + n + "CutoffVelocityCurve", "RFRT_CUTOFF_VCRV", CurveItems("Velocity curve: "),
                           KeyField(&K::TVF, &F::TVFCutoffVelocityCurve))),
            Slider("sl" + n + "CutoffVelocitySens", "RFRT_CUTOFF_VSENS", "TVF Cutoff Velocity Sens: ",
                   KeyField(&K::TVF, &F::TVFCutoffVelocitySens), CENTRED),
            Slider("sl" + n + "ResonanceVelocitySens", "RFRT_RESO_VSENS", "TVF Resonance Velocity Sens: ",
                   KeyField(&K::TVF, &F::TVFResonanceVelocitySens), CENTRED),
            WithHelp(Combo("cb" + n + "EnvVelocityCurveType", "RFRT_FENV_VCRV", CurveItems("Env velocity curve: "),
                           KeyField(&K::TVF, &F::TVFEnvVelocityCurve))),
            Slider("sl" + n + "EnvVelocitySens", "RFRT_FENV_VSENS", "TVF Env Velocity Sens: ",
                   KeyField(&K::TVF, &F::TVFEnvVelocitySens), CENTRED),
            Slider("sl" + n + "EnvTime1VelocitySens", "RFRT_FENV_T1_VSENS", "TVF Env Time 1 Velocity Sens: ",
                   KeyField(&K::TVF, &F::TVFEnvTime1VelocitySens), CENTRED),
            Slider("sl" + n + "EnvTime4VelocitySens", "RFRT_FENV_T4_VSENS", "TVF Env Time 4 Velocity Sens: ",
                   KeyField(&K::TVF, &F::TVFEnvTime4VelocitySens), CENTRED),
        });
    }();
    return page;
}

const kit::Page& TvfEnvPage() {
    static const kit::Page page = [] {
        const std::string n = "slEditTone_PCMDrumKit_TVFenv_TVFEnv";
        std::vector<Control> c = {
            Slider(n + "Depth", "RFRT_FENV_DEPTH", "TVF Env Depth: ", KeyField(&K::TVF, &F::TVFEnvDepth), CENTRED)};
        for (int i = 0; i < 4; ++i)
            c.push_back(Slider(n + "Time" + Digit(i), "RFRT_FENV_T" + Digit(i + 1), "TVF Env Time " + Digit(i + 1) + ": ",
                               KeyElement(static_cast<std::size_t>(i), &K::TVF, &F::TVFEnvTime)));
        for (int i = 0; i < 5; ++i)
            c.push_back(Slider(n + "Level" + Digit(i), "RFRT_FENV_L" + Digit(i), "TVF Env Level " + Digit(i) + ": ",
                               KeyElement(static_cast<std::size_t>(i), &K::TVF, &F::TVFEnvLevel)));
        return KeyPage(std::move(c));
    }();
    return page;
}

const kit::Page& TvaPage() {
    static const kit::Page page = [] {
        const std::string n = "EditTone_PCMDrumKit_TVA_";
        return KeyPage({
            Slider("sl" + n + "PartialLevel", "RFRT_LEVEL", "Partial Level: ", KeyField(&K::PartialLevel)),
            WithHelp(Combo("cb" + n + "TVALevelVelocityCurve", "RFRT_LEVEL_VCRV", CurveItems("Velocity curve: "),
                           KeyField(&K::TVA, &A::TVALevelVelocityCurve))),
            Slider("sl" + n + "TVALevelVelocitySens", "RFRT_LEVEL_VSENS", "TVA Level Velocity Sens: ",
                   KeyField(&K::TVA, &A::TVALevelVelocitySens), CENTRED),
            Slider("sl" + n + "PartialPan", "RFRT_PAN", "Partial Pan: ", KeyField(&K::PartialPan), CENTRED),
            Slider("sl" + n + "PartialRandomPanDepth", "RFRT_PAN_RND", "Partial Random Pan Depth: ",
                   KeyField(&K::PartialRandomPanDepth)),
            Slider("sl" + n + "PartialAlternatePanDepth", "RFRT_PAN_ALT", "Partial Alternate Pan Depth: ",
                   KeyField(&K::PartialAlternatePanDepth), CENTRED),
            Slider("sl" + n + "RelativeLevel", "RFRT_LEVEL_MOD", "Relative Level: ", KeyField(&K::RelativeLevel), CENTRED),
        });
    }();
    return page;
}

const kit::Page& TvaEnvPage() {
    static const kit::Page page = [] {
        const std::string n = "slEditTone_PCMDrumKit_TVA_TVAEnv";
        // The second slider's name says Time 2; it has always edited the time 4 sensitivity, and its
        // label carries the name it should have had.
        Control time4 = Slider(n + "Time2VelocitySens", "RFRT_AENV_T4_VSENS", "TVA Env Time 4 Velocity Sens: ",
                               KeyField(&K::TVA, &A::TVAEnvTime4VelocitySens), CENTRED);
        time4.labelName = "tbEditTone_PCMDrumKit_TVA_TVAEnvTime4VelocitySens";
        std::vector<Control> c = {Slider(n + "Time1VelocitySens", "RFRT_AENV_T1_VSENS", "TVA Env Time 1 Velocity Sens: ",
                                         KeyField(&K::TVA, &A::TVAEnvTime1VelocitySens), CENTRED),
                                  std::move(time4)};
        for (int i = 0; i < 4; ++i)
            c.push_back(Slider(n + "Time" + Digit(i), "RFRT_AENV_T" + Digit(i + 1), "TVA Env Time " + Digit(i + 1) + ": ",
                               KeyElement(static_cast<std::size_t>(i), &K::TVA, &A::TVAEnvTime)));
        for (int i = 0; i < 3; ++i)
            c.push_back(Slider(n + "Level" + Digit(i), "RFRT_AENV_L" + Digit(i + 1), "TVA Env Level " + Digit(i + 1) + ": ",
                               KeyElement(static_cast<std::size_t>(i), &K::TVA, &A::TVAEnvLevel)));
        return KeyPage(std::move(c));
    }();
    return page;
}

}  // namespace velmora::editor::pcm_drum_kit
