// The pitch, filter and amplifier pages of a PCM drum kit's key. These settings belong to the key as a
// whole, not to a wave layer, so the pages look the same whichever layer the partial selector shows.
// The envelope parts of a drum key have no keyfollow bytes.
#include "editor/pcm_drum/pages.h"

namespace velmora::editor::pcm_drum_kit {

namespace {

using K = model::PCMDrumKitPartial;
using E = model::PitchEnv;
using F = model::TVF;
using A = model::TVA;

// Three step sizes make 31 items: 0 to 10 sit at positions 0 to 10, the tens from 20 to 100 at 11
// to 19, and the hundreds from 200 to 1200 at 20 to 30. Position 12, for instance, reads 30. An
// item added or dropped in the middle would shift those after it.
std::vector<std::string> RandomPitchDepthItems() {
    std::vector<std::string> items;
    for (int v = 0; v <= 10; ++v) items.push_back(std::to_string(v));
    for (int v = 20; v <= 100; v += 10) items.push_back(std::to_string(v));
    for (int v = 200; v <= 1200; v += 100) items.push_back(std::to_string(v));
    return items;
}

// Gives eight items, Fixed at position 0 and curve c at position c, so with "Velocity curve: " the
// text "Velocity curve: 3" is at position 3. The caption is part of each item because the combo
// boxes here are given no caption of their own.
std::vector<std::string> CurveItems(const std::string& caption) {
    std::vector<std::string> items{caption + "Fixed"};
    for (int c = 1; c <= 7; ++c) items.push_back(caption + std::to_string(c));
    return items;
}

// Element i as a caption numbers it, counting from `first`.
std::string Number(std::size_t i, int first) { return std::to_string(static_cast<int>(i) + first); }

}  // namespace

// The static local runs its lambda on the first call only, and later calls return a reference to
// the same page. No edit state is passed in, so the page holds controls and the fields they are
// bound to, not the values of the key chosen at that moment.
const kit::Page& PitchPage() {
    static const kit::Page page = [] {
        const kit::Named n("EditTone_PCMDrumKit_Pitch_");
        // The coarse tune is the note the key sounds at; its label names the note.
        return KeyPage({n.Slider(Key(&K::PartialCoarseTune), "Partial Coarse Tune: ", kit::PLAIN, kit::TextOf(kit::KeyName)),
                        n.Slider(Key(&K::PartialFineTune), "Partial Fine Tune: ", kit::CENTRED),
                        n.Combo(Key(&K::PartialRandomPitchDepth), RandomPitchDepthItems())});
    }();
    return page;
}

const kit::Page& PitchEnvPage() {
    static const kit::Page page = [] {
        const kit::Named n("EditTone_PCMDrumKit_Pitch_");
        // A vector is used because the times and levels are added by loops. Its order is the order
        // in which KeyPage receives the controls.
        std::vector<kit::Control> c = {
            n.Slider(Key(&K::PitchEnv, &E::PitchEnvDepth), "Pitch Env Depth: ", kit::CENTRED),
            n.Slider(Key(&K::PitchEnv, &E::PitchEnvVelocitySens), "Pitch Env Velocity Sens: ", kit::CENTRED),
            n.Slider(Key(&K::PitchEnv, &E::PitchEnvTime1VelocitySens), "Pitch Env Time 1 Velocity Sens: ", kit::CENTRED),
            n.Slider(Key(&K::PitchEnv, &E::PitchEnvTime4VelocitySens), "Pitch Env Time 4 Velocity Sens: ", kit::CENTRED),
        };
        // KeyAt numbers the elements from 0 while the captions count from 1: element 0 is
        // captioned Pitch Env Time 1 and element 3 Pitch Env Time 4.
        for (std::size_t i = 0; i < 4; ++i)
            c.push_back(n.Slider(KeyAt(i, 0, &K::PitchEnv, &E::PitchEnvTime), "Pitch Env Time " + Number(i, 1) + ": "));
        // There are five levels to four times. Their captions run from 0 to 4, the same as the
        // element numbers, and the values lie either side of zero.
        for (std::size_t i = 0; i < 5; ++i)
            c.push_back(
                n.Slider(KeyAt(i, 0, &K::PitchEnv, &E::PitchEnvLevel), "Pitch Env Level " + Number(i, 0) + ": ", kit::CENTRED));
        return KeyPage(std::move(c));
    }();
    return page;
}

const kit::Page& TvfPage() {
    static const kit::Page page = [] {
        const kit::Named n("EditTone_PCMDrumKit_TVF_");
        // The envelope's velocity settings are here, but its depth is on the filter envelope page.
        // The env velocity curve is the field TVFEnvVelocityCurve, while its control goes by
        // TVFEnvVelocityCurveType, which is why it is renamed.
        return KeyPage({
            kit::WithHelp(n.Combo(Key(&K::TVF, &F::TVFFilterType),
                             {"No filter", "Low pass filter", "Band pass filter", "High pass filter", "Peaking filter",
                              "Warm LPF", "Cutoff sensitive LPF"})),
            n.Slider(Key(&K::TVF, &F::TVFCutoffFrequency), "TVF Cutoff Frequency: "),
            n.Slider(Key(&K::TVF, &F::TVFResonance), "TVF Resonance: "),
            kit::WithHelp(n.Combo(Key(&K::TVF, &F::TVFCutoffVelocityCurve), CurveItems("Velocity curve: "))),
            n.Slider(Key(&K::TVF, &F::TVFCutoffVelocitySens), "TVF Cutoff Velocity Sens: ", kit::CENTRED),
            n.Slider(Key(&K::TVF, &F::TVFResonanceVelocitySens), "TVF Resonance Velocity Sens: ", kit::CENTRED),
            kit::WithHelp(n.Combo(kit::Renamed(Key(&K::TVF, &F::TVFEnvVelocityCurve), "TVFEnvVelocityCurveType"),
                             CurveItems("Env velocity curve: "))),
            n.Slider(Key(&K::TVF, &F::TVFEnvVelocitySens), "TVF Env Velocity Sens: ", kit::CENTRED),
            n.Slider(Key(&K::TVF, &F::TVFEnvTime1VelocitySens), "TVF Env Time 1 Velocity Sens: ", kit::CENTRED),
            n.Slider(Key(&K::TVF, &F::TVFEnvTime4VelocitySens), "TVF Env Time 4 Velocity Sens: ", kit::CENTRED),
        });
    }();
    return page;
}

const kit::Page& TvfEnvPage() {
    static const kit::Page page = [] {
        // The prefix is spelled TVFenv, unlike the TVF prefix of the filter page, although both
        // pages edit the same TVF section of the key.
        const kit::Named n("EditTone_PCMDrumKit_TVFenv_");
        std::vector<kit::Control> c = {n.Slider(Key(&K::TVF, &F::TVFEnvDepth), "TVF Env Depth: ", kit::CENTRED)};
        for (std::size_t i = 0; i < 4; ++i)
            c.push_back(n.Slider(KeyAt(i, 0, &K::TVF, &F::TVFEnvTime), "TVF Env Time " + Number(i, 1) + ": "));
        // Unlike the pitch envelope's levels, these are plain values and are not centred.
        for (std::size_t i = 0; i < 5; ++i)
            c.push_back(n.Slider(KeyAt(i, 0, &K::TVF, &F::TVFEnvLevel), "TVF Env Level " + Number(i, 0) + ": "));
        return KeyPage(std::move(c));
    }();
    return page;
}

const kit::Page& TvaPage() {
    static const kit::Page page = [] {
        const kit::Named n("EditTone_PCMDrumKit_TVA_");
        // The level, the three pan settings and the relative level are fields of the partial
        // itself, so they use the one-argument Key. The two velocity settings lie in the TVA
        // section and use the form that adds the section's origin.
        return KeyPage({
            n.Slider(Key(&K::PartialLevel), "Partial Level: "),
            kit::WithHelp(n.Combo(Key(&K::TVA, &A::TVALevelVelocityCurve), CurveItems("Velocity curve: "))),
            n.Slider(Key(&K::TVA, &A::TVALevelVelocitySens), "TVA Level Velocity Sens: ", kit::CENTRED),
            n.Slider(Key(&K::PartialPan), "Partial Pan: ", kit::CENTRED),
            n.Slider(Key(&K::PartialRandomPanDepth), "Partial Random Pan Depth: "),
            n.Slider(Key(&K::PartialAlternatePanDepth), "Partial Alternate Pan Depth: ", kit::CENTRED),
            n.Slider(Key(&K::RelativeLevel), "Relative Level: ", kit::CENTRED),
        });
    }();
    return page;
}

const kit::Page& TvaEnvPage() {
    static const kit::Page page = [] {
        const kit::Named n("EditTone_PCMDrumKit_TVA_");
        // The second slider's name says Time 2; it has always edited the time 4 sensitivity, and its
        // label carries the name it should have had.
        kit::Control time4 = n.Slider(kit::Renamed(Key(&K::TVA, &A::TVAEnvTime4VelocitySens), "TVAEnvTime2VelocitySens"),
                                      "TVA Env Time 4 Velocity Sens: ", kit::CENTRED);
        // Set after the slider is made, so that the label does not follow the slider's Time 2
        // name.
        time4.labelName = "tbEditTone_PCMDrumKit_TVA_TVAEnvTime4VelocitySens";
        // time4 is moved from in this list and must not be used after it.
        std::vector<kit::Control> c = {
            n.Slider(Key(&K::TVA, &A::TVAEnvTime1VelocitySens), "TVA Env Time 1 Velocity Sens: ", kit::CENTRED),
            std::move(time4)};
        for (std::size_t i = 0; i < 4; ++i)
            c.push_back(n.Slider(KeyAt(i, 0, &K::TVA, &A::TVAEnvTime), "TVA Env Time " + Number(i, 1) + ": "));
        // Three levels, captioned 1 to 3 for elements 0 to 2, where the pitch and filter envelopes
        // have five captioned from 0.
        for (std::size_t i = 0; i < 3; ++i)
            c.push_back(n.Slider(KeyAt(i, 0, &K::TVA, &A::TVAEnvLevel), "TVA Env Level " + Number(i, 1) + ": "));
        return KeyPage(std::move(c));
    }();
    return page;
}

}  // namespace velmora::editor::pcm_drum_kit
