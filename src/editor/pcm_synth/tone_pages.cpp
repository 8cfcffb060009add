// The PCM synth tone's Common, Wave, PMT, Pitch and Pitch envelope pages.
#include "editor/kit/lists.h"
#include "editor/pcm_synth/pages.h"
#include "model/name_tables.h"
#include "model/parameter_table.h"

#include <algorithm>

namespace velmora::editor::pcm_synth {

namespace {

using kit::Check;
using kit::Combo;
using kit::Control;
using kit::Slider;
using kit::CENTRED;
using CT = model::PCMSynthToneCommon;
using PT = model::PCMSynthTonePartial;
using PX = model::PCMSynthTonePMT;

std::vector<std::string> OctaveItems(const std::string& caption) {
    std::vector<std::string> items;
    for (int k = -3; k <= 3; ++k) items.push_back(caption + std::to_string(k));
    return items;
}

std::vector<std::string> PhraseItems() {
    const model::Phrases phrases;
    std::vector<std::string> items;
    for (std::size_t n = 0; n < phrases.Names.size(); ++n) items.push_back("Phrase" + std::to_string(n) + ":" + phrases.Names[n]);
    return items;
}

// The PMT entry the page shows, from 0.
int PmtShown(const kit::PageState& s) {
    const auto* edit = kit::OwnState<EditState>(s);
    return edit ? edit->currentPMT : 0;
}
std::string PmtNumber(const kit::PageState& s) { return "PMT" + std::to_string(PmtShown(s) + 1); }
int Entry(const kit::PageState& s) { return std::min<int>(PmtShown(s), 3); }

}  // namespace

kit::Page CommonPage() {
    const std::string n = "EditTone_PCMSynthTone_";
    kit::Page p;
    p.controls = {
        // The module keeps the phrase number in four nibbles; two would reach only phrase 255.
        Combo("cb" + n + "PhraseNumber", "RFPC2_PHRASE", PhraseItems(), Common2Field(&model::PCMSynthToneCommon2::PhraseNumber)),
        Combo("cb" + n + "PhraseOctaveShift", "RFPC2_PHRASE_OCT", OctaveItems("Phrase octave shift "),
              Common2Field(&model::PCMSynthToneCommon2::PhraseOctaveShift), kit::OCTAVE_LIST),
        Slider("sl" + n + "ToneLevel", "RFPC_LEVEL", "Tone level: ", CommonField(&CT::Level)),
        Slider("sl" + n + "TonePan", "RFPC_PAN", "Pan: ", CommonField(&CT::Pan), CENTRED, kit::TextOf(kit::PanText)),
        Combo("cb" + n + "TonePriority", "RFPC_PRIORITY", {"Tone priority: last", "Tone priority: loudest"},
              CommonField(&CT::Priority)),
        Combo("cb" + n + "OctaveShift", "RFPC_OCTAVE", OctaveItems("Octave shift "), CommonField(&CT::OctaveShift),
              kit::OCTAVE_LIST),
        Combo("cb" + n + "StretchTuneDepth", "RFPC_STRETCH", {"Tune depth off", "Tune depth 1", "Tune depth 2", "Tune depth 3"},
              CommonField(&CT::TuneDepth)),
        Slider("sl" + n + "CoarseTune", "RFPC_PIT_CRS", "Coarse tune: ", CommonField(&CT::CoarseTune), CENTRED),
        Slider("sl" + n + "FineTune", "RFPC_PIT_FINE", "Fine tune: ", CommonField(&CT::FineTune), CENTRED),
        Slider("sl" + n + "AnalogFeel", "RFPC_ANALOG_FEEL", "Analog feel: ", CommonField(&CT::AnalogFeel)),
        Slider("sl" + n + "CutoffOffset", "RFPC_CUTOFF_OFST", "Cutoff offset: ", CommonField(&CT::CutoffOffset), CENTRED),
        Slider("sl" + n + "ResonanceOffset", "RFPC_RESO_OFST", "Resonance offset: ", CommonField(&CT::ResonanceOffset), CENTRED),
        Slider("sl" + n + "AttackTimeOffset", "RFPC_ATK_OFST", "Attack time offset: ", CommonField(&CT::AttackTimeOffset),
               CENTRED),
        Slider("sl" + n + "ReleaseTimeOffset", "RFPC_REL_OFST", "Release time offset: ", CommonField(&CT::ReleaseTimeOffset),
               CENTRED),
        Slider("sl" + n + "VelocitySenseOffset", "RFPC_VSENS_OFST", "Velocity sense offset: ",
               CommonField(&CT::VelocitySenseOffset), CENTRED),
        Combo("cb" + n + "MonoPoly", "RFPC_MONO_POLY", {"Mono", "Poly"}, CommonField(&CT::MonoPoly)),
        Check("cb" + n + "Legato", "RFPC_LEGATO_SW", "Legato", CommonField(&CT::LegatoSwitch)),
        Check("cb" + n + "LegatoTrigger", "RFPC_LEGATO_RETRIG", "Legato trigger", CommonField(&CT::LegatoRetrigger)),
        Check("cb" + n + "Portamento", "RFPC_PORT_SW", "Portamento", CommonField(&CT::PortamentoSwitch)),
        Combo("cb" + n + "PortamentoMode", "RFPC_PORT_MODE", {"Normal", "Legato"}, CommonField(&CT::PortamentoMode)),
        Combo("cb" + n + "PortamentoType", "RFPC_PORT_TYPE", {"Rate", "Time"}, CommonField(&CT::PortamentoType)),
        Combo("cb" + n + "PortamentoStart", "RFPC_PORT_START", {"Pitch", "Note"}, CommonField(&CT::PortamentoStart)),
        Slider("sl" + n + "PortamentoTime", "RFPC_PORT_TIME", "Portamento time: ", CommonField(&CT::PortamentoTime)),
    };
    p.rows = {
        {{"cb" + n + "PhraseNumber", "cb" + n + "PhraseOctaveShift"}},
        SliderRow("sl" + n + "ToneLevel"),
        SliderRow("sl" + n + "TonePan"),
        {{"cb" + n + "TonePriority", "cb" + n + "OctaveShift", "cb" + n + "StretchTuneDepth"}, {1, 1, 1}},
        SliderRow("sl" + n + "CoarseTune"),
        SliderRow("sl" + n + "FineTune"),
        SliderRow("sl" + n + "AnalogFeel"),
        SliderRow("sl" + n + "CutoffOffset"),
        SliderRow("sl" + n + "ResonanceOffset"),
        SliderRow("sl" + n + "AttackTimeOffset"),
        SliderRow("sl" + n + "ReleaseTimeOffset"),
        SliderRow("sl" + n + "VelocitySenseOffset"),
        {{"cb" + n + "MonoPoly", "cb" + n + "Legato", "cb" + n + "LegatoTrigger"}, {1, 1, 1}},
        {{"cb" + n + "Portamento", "cb" + n + "PortamentoMode", "cb" + n + "PortamentoType", "cb" + n + "PortamentoStart"},
         {1, 1, 1, 1}},
        SliderRow("sl" + n + "PortamentoTime"),
    };
    return p;
}

namespace {

// The wave lists name the waves of the partial's group.
std::vector<std::string> WaveItems(const kit::PageState& state) {
    const auto* partial = PCMSynthTonePartialOf(const_cast<kit::PageState&>(state));  // read only
    const int highest = kit::ParameterNamed("RFPT_WAV_NUML").max;
    if (!partial) return kit::PCMWaveItems(0, 0, highest);
    return kit::PCMWaveItems(partial->WaveGroupType, std::max(partial->WaveNumberL, partial->WaveNumberR), highest);
}

Control WaveNumber(const std::string& side, const char* parameter, std::uint16_t PT::*member, std::string caption) {
    Control c = Combo("cbEditTone_PCMSynthTone_Wave_WaveNumber" + side, parameter, {}, PartialField(member));
    c.itemsFor = WaveItems;
    c.labelName = "tbEditTone_Wave_WaveNumber" + side;
    c.label = [caption = std::move(caption)](const kit::PageState& s, int) { return caption + PartialNumber(s) + ":"; };
    return c;
}

}  // namespace

kit::Page WavePage() {
    const std::string n = "EditTone_PCMSynthTone_Wave_";
    Control group = Combo("cb" + n + "WaveGroupType", "RFPT_WAV_GTYPE",
                          {"Wave Group: INT", "Wave Group: SRX", "Wave Group: ---", "Wave Group: ---"},
                          PartialField(&PT::WaveGroupType));
    // The wave lists name the waves of the group chosen.
    group.action = ChangeAction::REBUILD_PAGE;
    Control mode = Combo("cb" + n + "PartialDelayMode", "RFPT_DELAY_MODE",
                         {"Partial Delay Mode NORMAL", "Partial Delay Mode HOLD", "Partial Delay Mode KEY-OFF-NORMAL",
                          "Partial Delay Mode KEY-OFF-DELAY"},
                         PartialField(&PT::PartialDelayMode));
    mode.helpRefresh = true;
    kit::Page p = WithSwitches({
        std::move(group),
        Combo("cb" + n + "WaveGain", "RFPT_WAV_GAIN", {"Gain: -6 Db", "Gain: 0 Db", "Gain: +6 Db", "Gain: +12 Db"},
              PartialField(&PT::WaveGain)),
        WaveNumber("L", "RFPT_WAV_NUML", &PT::WaveNumberL, "Left wave (mono), Partial "),
        WaveNumber("R", "RFPT_WAV_NUMR", &PT::WaveNumberR, "Right wave, Partial "),
        Check("cb" + n + "WaveTempoSync", "RFPT_TEMPO_SYNC", "Wave Tempo Sync", PartialField(&PT::WaveTempoSync)),
        Check("cb" + n + "WaveFXMSwitch", "RFPT_FXM_SW", "Wave MFX Switch", PartialField(&PT::WaveFXMSwitch)),
        Combo("cb" + n + "FXMColor", "RFPT_FXM_COLOR", Numbered("MFX Color ", 4), PartialField(&PT::WaveFXMColor)),
        Slider("slEditTone_pCMSynthTone_Wave_WaveFXMDepth", "RFPT_FXM_DEPTH", "Wave MFX Depth: ", PartialField(&PT::WaveFXMDepth)),
        std::move(mode),
        Slider("sl" + n + "PartialDelayTime", "RFPT_DELAY_TIME", "Partial Delay Time: ", PartialField(&PT::PartialDelayTime),
               kit::PLAIN, kit::TextOf(kit::TimeOrNoteText)),
    });
    p.rows = {
        PartialSwitchRow(),
        {{"cb" + n + "WaveGroupType", "cb" + n + "WaveGain"}, {1, 1}},
        {{"cb" + n + "WaveNumberL"}, {1, 1}},
        {{"cb" + n + "WaveNumberR"}, {1, 1}},
        {{"cb" + n + "WaveTempoSync", "cb" + n + "WaveFXMSwitch", "cb" + n + "FXMColor"}},
        SliderRow("slEditTone_pCMSynthTone_Wave_WaveFXMDepth"),
        {{"cb" + n + "PartialDelayMode"}},
        SliderRow("sl" + n + "PartialDelayTime"),
    };
    return p;
}

namespace {

using PmtArray = std::array<std::uint8_t, 4> PX::*;

struct Bound {
    const char* name;       // after "PMT"
    const char* caption;
    const char* parameter;  // of the first entry
    PmtArray array;
    bool key;  // shown as a key name
};

// Lower and upper bounds of one range: a bound moved past the other takes the other along.
const Bound kBounds[] = {
    {"KeyboardFadeWidthUpper", " Keyboard Fade Width Upper: ", "RFPX_TMT1_KFADE_UP", &PX::PMTKeyboardFadeWidthUpper, false},
    {"KeyboardRangeUpper", " Keyboard Range Upper: ", "RFPX_TMT1_KRANGE_UP", &PX::PMTKeyboardRangeUpper, true},
    {"KeyboardRangeLower", " Keyboard Range Lower: ", "RFPX_TMT1_KRANGE_LO", &PX::PMTKeyboardRangeLower, true},
    {"KeyboardFadeWidthLower", " Keyboard Fade Width Lower: ", "RFPX_TMT1_KFADE_LO", &PX::PMTKeyboardFadeWidthLower, false},
    {"VelocityFadeWidthUpper", " Velocity Fade Width Upper: ", "RFPX_TMT1_VFADE_UP", &PX::PMTVelocityFadeWidthUpper, false},
    {"VelocityRangeUpper", " Velocity Range Upper: ", "RFPX_TMT1_VRANGE_UP", &PX::PMTVelocityRangeUpper, false},
    {"VelocityRangeLower", " Velocity Range Lower: ", "RFPX_TMT1_VRANGE_LO", &PX::PMTVelocityRangeLower, false},
    {"VelocityFadeWidthLower", " Velocity Fade Width Lower: ", "RFPX_TMT1_VFADE_LO", &PX::PMTVelocityFadeWidthLower, false},
};
// The entries of the table follow each other at this step.
constexpr int ENTRY_BYTES = 9;

std::string BoundSlider(const Bound& b) { return std::string("slEditTone_PCMSynthTone_PMT_PMT") + b.name; }

Control BoundControl(const Bound& b) {
    const PmtArray array = b.array;
    Control c = kit::InSeries(Slider(BoundSlider(b), b.parameter, "", kit::FieldOf([array](kit::PageState& s) {
                                         PX* pmt = PCMSynthTonePMTOf(s);
                                         return pmt ? &(pmt->*array)[static_cast<std::size_t>(Entry(s))] : nullptr;
                                     })),
                              ENTRY_BYTES, Entry);
    c.label = [caption = std::string(b.caption), key = b.key](const kit::PageState& s, int v) {
        return PmtNumber(s) + caption + (key ? kit::KeyName(v) : std::to_string(v));
    };
    return c;
}

// Keeps the range ordered after a bound took `stored`: the partner follows a crossing.
void KeepOrdered(const Bound& partner, bool movedIsLower, kit::PageState& s, int stored, ChangeOutcome& out) {
    PX* pmt = PCMSynthTonePMTOf(s);
    if (!pmt) return;
    auto& partnerValue = (pmt->*partner.array)[static_cast<std::size_t>(Entry(s))];
    const bool crossed = movedIsLower ? partnerValue < stored : partnerValue > stored;
    if (!crossed) return;
    partnerValue = static_cast<std::uint8_t>(stored);
    const Control other = BoundControl(partner);
    FollowUp f;
    f.message = MessageFor(s, ProgramType::PCM_SYNTH_TONE, kit::ChangeRowOf(other, ProgramType::PCM_SYNTH_TONE), stored);
    f.controlName = other.name;
    f.shownValue = stored;
    f.labelName = kit::LabelNameOf(other.name);
    f.labelText = kit::LabelText(other, s, stored);
    out.followUps.push_back(std::move(f));
}

}  // namespace

kit::Page PmtPage() {
    const std::string n = "EditTone_PCMSynthTone_PMT";
    // Only what the page shows changes: all four entries have been read with the table.
    std::vector<Control> controls = {
        kit::Selector("cb" + n, Numbered("PMT ", 4), kit::FieldOf([](EditState& s) { return &s.currentPMT; })),
        Combo("cb" + n + "_PMTVelocityControl", "RFPX_TMT_VELO_CTRL",
              {"PMT Velocity Off", "PMT Velocity On", "PMT Velocity Random", "PMT Velocity Cycle"},
              kit::Field(&PCMSynthTonePMTOf, &PX::PMTVelocityControl)),
        Check("cbEditTone_PCMSynthTone_PMTControlSwitch", "RFPC_TMT_CTRL_SW", "PMT Control Switch",
              CommonField(&CT::PMTControlSwitch)),
    };
    const std::vector<std::string> boosts = {"No boost", "Boost +6 Db", "Boost +12 Db", "Boost +18 Db"};
    Control s12 = Combo("cb" + n + "_StructureType1_2", "RFPX_STRUCT1", Numbered("Structure 1 & 2 Type: ", 10),
                        kit::Field(&PCMSynthTonePMTOf, &PX::StructureType1_2));
    s12.helpRefresh = true;
    controls.push_back(std::move(s12));
    controls.push_back(Combo("cb" + n + "_Booster1_2", "RFPX_BOOST1", boosts, kit::Field(&PCMSynthTonePMTOf, &PX::Booster1_2)));
    Control s34 = Combo("cb" + n + "_StructureType3_4", "RFPX_STRUCT3", Numbered("Structure 3 & 4 Type: ", 10),
                        kit::Field(&PCMSynthTonePMTOf, &PX::StructureType3_4));
    s34.helpRefresh = true;
    controls.push_back(std::move(s34));
    controls.push_back(Combo("cb" + n + "_Booster3_4", "RFPX_BOOST3", boosts, kit::Field(&PCMSynthTonePMTOf, &PX::Booster3_4)));
    for (const Bound& b : kBounds) controls.push_back(BoundControl(b));
    // The range bounds: upper 1 / lower 2 (keyboard), upper 5 / lower 6 (velocity) in kBounds.
    const auto pair = [&controls](std::size_t self, std::size_t partner, bool lower) {
        for (Control& c : controls)
            if (c.name == BoundSlider(kBounds[self]))
                c.follow = [partner, lower](kit::PageState& s, int v, ChangeOutcome& out) { KeepOrdered(kBounds[partner], lower, s, v, out); };
    };
    pair(2, 1, true);
    pair(1, 2, false);
    pair(6, 5, true);
    pair(5, 6, false);
    kit::Page p = WithSwitches(std::move(controls));
    p.rows = {
        PartialSwitchRow(),
        {{"cb" + n, "cb" + n + "_PMTVelocityControl", "cbEditTone_PCMSynthTone_PMTControlSwitch"}, {2, 4, 3}},
        {{"cb" + n + "_StructureType1_2", "cb" + n + "_Booster1_2"}, {2, 1}},
        {{"cb" + n + "_StructureType3_4", "cb" + n + "_Booster3_4"}, {2, 1}},
    };
    for (std::size_t i = 0; i < 8; ++i)
        p.rows.push_back(SliderRow(BoundSlider(kBounds[i]), i < 4 ? std::vector<int>{1, 1} : std::vector<int>{}));
    return p;
}

kit::Page PitchPage() {
    const std::string n = "EditTone_PCMSynthTone_Pitch_";
    Control coarse = Slider("sl" + n + "PartialCoarseTune", "RFPT_PIT_CRS", "", PartialField(&PT::PartialCoarseTune), CENTRED);
    coarse.label = [](const kit::PageState& s, int v) { return "Partial " + PartialNumber(s) + " Coarse Tune: " + std::to_string(v - 64); };
    Control fine = Slider("sl" + n + "PartialFineTune", "RFPT_PIT_FINE", "", PartialField(&PT::PartialFineTune), CENTRED);
    fine.label = [](const kit::PageState& s, int v) { return "Partial " + PartialNumber(s) + " Fine Tune: " + std::to_string(v - 64); };
    std::vector<std::string> depths;
    for (int d = 0; d <= 10; ++d) depths.push_back(std::to_string(d));
    for (int d = 20; d <= 100; d += 10) depths.push_back(std::to_string(d));
    for (int d = 200; d <= 1200; d += 100) depths.push_back(std::to_string(d));
    kit::Page p = WithSwitches({
        std::move(coarse),
        std::move(fine),
        Combo("cb" + n + "PartialRandomPitchDepth", "RFPT_PIT_RND", depths, PartialField(&PT::PartialRandomPitchDepth)),
        Slider("sl" + n + "WavePitchKeyfollow", "RFPT_PIT_KF", "Wave Pitch Keyfollow: ", PartialField(&PT::WavePitchKeyfollow),
               kit::KEYFOLLOW),
        Slider("sl" + n + "PitchBendRangeUp", "RFPC_BEND_RANGE_UP", "Pitch Bend Range Up: ", CommonField(&CT::PitchBendRangeUp)),
        Slider("sl" + n + "PitchBendRangeDown", "RFPC_BEND_RANGE_DW", "Pitch Bend Range Down: ",
               CommonField(&CT::PitchBendRangeDown), kit::NEGATED),
    });
    p.rows = {
        PartialSwitchRow(),
        SliderRow("sl" + n + "PartialCoarseTune"),
        SliderRow("sl" + n + "PartialFineTune"),
        {{"cb" + n + "PartialRandomPitchDepth"}},
        SliderRow("sl" + n + "WavePitchKeyfollow"),
        SliderRow("sl" + n + "PitchBendRangeUp"),
        SliderRow("sl" + n + "PitchBendRangeDown"),
    };
    return p;
}

kit::Page PitchEnvelopePage() {
    using E = model::PitchEnv;
    const std::string n = "slEditTone_PCMSynthTone_Pitchenvelope_PitchEnv";
    std::vector<Control> controls = {
        Slider(n + "Depth", "RFPT_PENV_DEPTH", "Depth: ", PartialField(&PT::PitchEnv, &E::PitchEnvDepth), CENTRED),
        Slider(n + "VelocitySens", "RFPT_PENV_VSENS", "Velocity Sens: ", PartialField(&PT::PitchEnv, &E::PitchEnvVelocitySens),
               CENTRED),
        Slider(n + "Time1VelocitySens", "RFPT_PENV_T1_VSENS", "Time 1 Velocity Sens: ",
               PartialField(&PT::PitchEnv, &E::PitchEnvTime1VelocitySens), CENTRED),
        Slider(n + "Time4VelocitySens", "RFPT_PENV_T4_VSENS", "Time 4 Velocity Sens: ",
               PartialField(&PT::PitchEnv, &E::PitchEnvTime4VelocitySens), CENTRED),
        Slider(n + "TimeKeyfollow", "RFPT_PENV_TKF", "Time Keyfollow: ", PartialField(&PT::PitchEnv, &E::PitchEnvTimeKeyfollow),
               kit::KEYFOLLOW),
    };
    for (int k = 1; k <= 4; ++k)
        controls.push_back(Slider(n + "Time" + std::to_string(k), "RFPT_PENV_T" + std::to_string(k), "Time " + std::to_string(k) + ": ",
                                  PartialElement(static_cast<std::size_t>(k - 1), &PT::PitchEnv, &E::PitchEnvTime)));
    for (int j = 0; j <= 4; ++j)
        controls.push_back(Slider(n + "Level" + std::to_string(j), "RFPT_PENV_L" + std::to_string(j),
                                  "Level " + std::to_string(j) + ": ",
                                  PartialElement(static_cast<std::size_t>(j), &PT::PitchEnv, &E::PitchEnvLevel), CENTRED));
    kit::Page p = WithSwitches(std::move(controls));
    p.rows.push_back(PartialSwitchRow());
    for (std::size_t i = 4; i < p.controls.size(); ++i) p.rows.push_back(SliderRow(p.controls[i].name));
    return p;
}

}  // namespace velmora::editor::pcm_synth
