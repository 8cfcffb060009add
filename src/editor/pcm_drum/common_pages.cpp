// The Common, Wave, WMT and Output pages of a PCM drum kit; pitch, filter and amplifier in
// key_pages.cpp, compressor and equaliser in comp_eq_pages.cpp. The MFX and MFX control pages are
// common to all tone types (mfx_pages.cpp); the page list here names them.
#include "editor/kit/lists.h"
#include "editor/mfx/mfx_pages.h"
#include "editor/pcm_drum/pages.h"
#include "model/parameter_table.h"

#include <algorithm>

namespace velmora::editor {

namespace pcm_drum_kit {

namespace {

using kit::Check;
using kit::Combo;
using kit::Control;
using kit::Own;
using kit::Slider;
using K = model::PCMDrumKitPartial;
using W = model::WMT;

// A value of the wave layer on show: the model's layer and the module's are the same one, both
// follow the partial selector at the time of the change.
template <class T>
kit::FieldRef LayerField(T W::*member) {
    return kit::FieldOf([member](kit::PageState& s) {
        K* p = PCMDrumKitPartialOf(s);
        return p ? &(p->WMT[static_cast<std::size_t>(Layer(s))].*member) : nullptr;
    });
}

Control OfLayer(Control c) { return kit::InSeries(std::move(c), W::kLayerBytes, Layer); }

std::string LayerNumber(const kit::PageState& s) { return std::to_string(Layer(s) + 1); }

// The wave lists of the layer on show name the waves of the layer's group.
const W* ShownLayer(const kit::PageState& s) {
    const K* p = PCMDrumKitPartialOf(const_cast<kit::PageState&>(s));  // read only
    return p ? &p->WMT[static_cast<std::size_t>(Layer(s))] : nullptr;
}
int HighestWaveNumber() { return kit::ParameterNamed("RFRT_WMT1_WAV_NUML").max; }
std::vector<std::string> WaveItems(const kit::PageState& s) {
    const W* w = ShownLayer(s);
    if (!w) return {};
    return kit::PCMWaveItems(w->WMTWaveGroupType, std::max(w->WMTWaveNumberL, w->WMTWaveNumberR), HighestWaveNumber());
}

// A wave number of the layer on show. Only a wave the list names can be chosen: the list is the
// program's, the range the module's.
Control WaveNumber(const std::string& side, const char* parameter, std::uint16_t W::*member, std::string caption) {
    Control c = OfLayer(Combo("cbEditTone_PCMDrumKit_Wave_WMTWaveNumber" + side, parameter, {}, LayerField(member)));
    c.itemsFor = WaveItems;
    c.labelName = "tbEditTone_Wave_WaveNumber" + side;
    c.label = [caption = std::move(caption)](const kit::PageState& s, int) { return caption + LayerNumber(s) + ":"; };
    c.accepts = [](const kit::PageState& s, int stored) {
        const W* w = ShownLayer(s);
        return w && static_cast<std::size_t>(stored) <
                        kit::PCMWaveItemCount(w->WMTWaveGroupType, std::max(w->WMTWaveNumberL, w->WMTWaveNumberR),
                                              HighestWaveNumber());
    };
    return c;
}

std::vector<std::string> PhraseItems() {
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
    std::vector<std::string> items{"Mute group: Off"};
    for (int i = 1; i <= 31; ++i) items.push_back("Mute group: " + std::to_string(i));
    return items;
}

// The four layers' switches, each always its own layer whichever layer is on show; the first row of
// the Wave and WMT pages.
std::vector<Control> LayerSwitches() {
    std::vector<Control> switches;
    for (int n = 1; n <= W::kLayerCount; ++n) {
        const auto layer = static_cast<std::size_t>(n - 1);
        switches.push_back(Check("cbEditTone_PCMDrumKit_Partial" + std::to_string(n) + "Switch",
                                 "RFRT_WMT" + std::to_string(n) + "_SW", "Partial " + std::to_string(n),
                                 kit::FieldOf([layer](kit::PageState& s) {
                                     K* p = PCMDrumKitPartialOf(s);
                                     return p ? &p->WMT[layer].WMTWaveSwitch : nullptr;
                                 })));
    }
    return switches;
}
kit::Row LayerSwitchRow() {
    return {{"cbEditTone_PCMDrumKit_Partial1Switch", "cbEditTone_PCMDrumKit_Partial2Switch",
             "cbEditTone_PCMDrumKit_Partial3Switch", "cbEditTone_PCMDrumKit_Partial4Switch"},
            {1, 1, 1, 1}};
}

}  // namespace

int Layer(const kit::PageState& s) {
    const int partial = s.Context().currentPartial;
    return partial < W::kLayerCount ? partial : 0;
}

kit::Page KeyPage(std::vector<kit::Control> controls, std::vector<kit::Row> rows) {
    kit::Page page;
    page.controls = std::move(controls);
    page.rows = std::move(rows);
    page.ready = [](const kit::PageState& s) { return PCMDrumKitCommonOf(const_cast<kit::PageState&>(s)) != nullptr; };
    page.note = NOT_READ;
    return page;
}

const kit::Page& CommonPage() {
    static const kit::Page page = [] {
        const std::string n = "EditTone_PCMDrumKit_Common_";
        return KeyPage(
            {Combo("cb" + n + "PhraseNumber", "RFRC2_PHRASE", PhraseItems(),
                   kit::Field(&PCMDrumKitCommon2Of, &model::PCMDrumKitCommon2::PhraseNumber)),
             Combo("cb" + n + "AssignType", "RFRT_ASGN_TYPE", {"Assign type: Multi", "Assign type: Single"},
                   KeyField(&K::AssignType)),
             Slider("sl" + n + "DrumKitLevel", "RFRC_LEVEL", "Drum Kit Level: ",
                    kit::Field(&PCMDrumKitCommonOf, &model::PCMDrumKitCommon::DrumKitLevel)),
             Combo("cb" + n + "MuteGroup", "RFRT_MUTE_GRP", MuteGroupItems(), KeyField(&K::MuteGroup)),
             Combo("cb" + n + "PartialEnvMode", "RFRT_ENV_MODE", {"No sustain", "Sustain"}, KeyField(&K::PartialEnvMode)),
             Slider("sl" + n + "PartialPitchBendRange", "RFRT_BEND_RANGE", "Partial Pitch Bend Range: ",
                    KeyField(&K::PartialPitchBendRange)),
             Check("cbEditTone_PCMDrumKit_PartialReceiveExpression", "RFRT_RX_EXPR", "Partial Receive Expression",
                   KeyField(&K::PartialReceiveExpression)),
             Check("cbEditTone_PCMDrumKit_PartialReceiveHold_1", "RFRT_RX_HOLD", "Partial Receive Hold_1",
                   KeyField(&K::PartialReceiveHold_1)),
             Check("cbEditTone_PCMDrumKit_OneShotMode", "RFRT_ONE_SHOT", "One Shot Mode", KeyField(&K::OneShotMode))},
            {{{"cb" + n + "PhraseNumber", "cb" + n + "AssignType"}},
             Own("sl" + n + "DrumKitLevel"),
             {{"cb" + n + "MuteGroup", "cb" + n + "PartialEnvMode"}},
             Own("sl" + n + "PartialPitchBendRange"),
             {{"cbEditTone_PCMDrumKit_PartialReceiveExpression", "cbEditTone_PCMDrumKit_PartialReceiveHold_1",
               "cbEditTone_PCMDrumKit_OneShotMode"}}});
    }();
    return page;
}

const kit::Page& WavePage() {
    static const kit::Page page = [] {
        const std::string n = "EditTone_PCMDrumKit_Wave_";
        std::vector<Control> controls = LayerSwitches();
        Control group = OfLayer(Combo("cb" + n + "WMTWaveGroupType", "RFRT_WMT1_WAV_GTYPE", {"Internal", "SRX", "---", "---"},
                                      LayerField(&W::WMTWaveGroupType)));
        // The wave lists name the waves of the group chosen.
        group.action = ChangeAction::REBUILD_PAGE;
        controls.push_back(std::move(group));
        controls.push_back(WaveNumber("L", "RFRT_WMT1_WAV_NUML", &W::WMTWaveNumberL, "Left wave (mono), Partial "));
        controls.push_back(WaveNumber("R", "RFRT_WMT1_WAV_NUMR", &W::WMTWaveNumberR, "Right wave, Partial "));
        const std::vector<Control> rest = {
            Combo("cb" + n + "WMTWaveGain", "RFRT_WMT1_WAV_GAIN",
                  {"Wave gain: -6 dB", "Wave gain: 0 dB", "Wave gain: +6 dB", "Wave gain: +12 dB"},
                  LayerField(&W::WMTWaveGain)),
            Check("cbEditTone_PCMDrumKit_WMTWaveTempoSync", "RFRT_WMT1_TEMPO_SYNC", "WMT Wave Tempo Sync",
                  LayerField(&W::WMTWaveTempoSync)),
            Check("cbEditTone_PCMDrumKit_WMTWaveFXMSwitch", "RFRT_WMT1_FXM_SW", "WMT Wave MFX", LayerField(&W::WMTWaveFXMSwitch)),
            Combo("cb" + n + "WMTWaveFXMColor", "RFRT_WMT1_FXM_COLOR",
                  {"Wave MFX Color: 1", "Wave MFX Color: 2", "Wave MFX Color: 3", "Wave MFX Color: 4"},
                  LayerField(&W::WMTWaveFXMColor)),
            Slider("sl" + n + "WMTWaveFXMDepth", "RFRT_WMT1_FXM_DEPTH", "WMT Wave MFX Depth: ", LayerField(&W::WMTWaveFXMDepth)),
            Slider("sl" + n + "WMTWaveCoarseTune", "RFRT_WMT1_PIT_CRS", "WMT Wave Coarse Tune: ",
                   LayerField(&W::WMTWaveCoarseTune), kit::CENTRED),
            Slider("sl" + n + "WMTWaveFineTune", "RFRT_WMT1_PIT_FINE", "WMT Wave Fine Tune: ", LayerField(&W::WMTWaveFineTune),
                   kit::CENTRED),
            Slider("sl" + n + "WMTWaveLevel", "RFRT_WMT1_LEVEL", "WMT Wave Level: ", LayerField(&W::WMTWaveLevel)),
            Slider("sl" + n + "WMTWavePan", "RFRT_WMT1_PAN", "WMT Wave Pan: ", LayerField(&W::WMTWavePan), kit::CENTRED),
            Check("cbEditTone_PCMDrumKit_WMTWaveRandomPanSw", "RFRT_WMT1_PAN_RND", "WMT Wave Random Pan",
                  LayerField(&W::WMTWaveRandomPanSwitch)),
            Combo("cb" + n + "WMTWaveAlterPanSwitch", "RFRT_WMT1_PAN_ALT",
                  {"Alternate pan: Off", "Alternate pan: On", "Alternate pan: Reverse"},
                  LayerField(&W::WMTWaveAlternatePanSwitch)),
        };
        for (const Control& c : rest) controls.push_back(OfLayer(c));
        return KeyPage(std::move(controls),
                       {LayerSwitchRow(),
                        Own("cb" + n + "WMTWaveGroupType"),
                        {{"cb" + n + "WMTWaveNumberL"}},
                        {{"cb" + n + "WMTWaveNumberR"}},
                        Own("cb" + n + "WMTWaveGain"),
                        {{"cbEditTone_PCMDrumKit_WMTWaveTempoSync", "cbEditTone_PCMDrumKit_WMTWaveFXMSwitch"}},
                        Own("cb" + n + "WMTWaveFXMColor"),
                        Own("sl" + n + "WMTWaveFXMDepth"),
                        Own("sl" + n + "WMTWaveCoarseTune"),
                        Own("sl" + n + "WMTWaveFineTune"),
                        Own("sl" + n + "WMTWaveLevel"),
                        Own("sl" + n + "WMTWavePan"),
                        Own("cbEditTone_PCMDrumKit_WMTWaveRandomPanSw"),
                        Own("cb" + n + "WMTWaveAlterPanSwitch")});
    }();
    return page;
}

const kit::Page& WmtPage() {
    static const kit::Page page = [] {
        const std::string n = "EditTone_PCMDrumKit_WMT_WMT";
        std::vector<Control> controls = LayerSwitches();
        controls.push_back(Combo("cb" + n + "VelocityControl", "RFRT_WMT_VELO_CTRL",
                                 {"Velocity control: Off", "Velocity control: On", "Velocity control: Random"},
                                 KeyField(&K::WMTVelocityControl)));
        Control upper =
            OfLayer(Slider("sl" + n + "VelocityRangeUpper", "RFRT_WMT1_VRANGE_UP", "Velocity Range Upper: ",
                           LayerField(&W::WMTVelocityRangeUpper)));
        upper.builtCaption = "WMT Velocity Range Upper: ";
        controls.push_back(OfLayer(Slider("sl" + n + "VelocityFadeWidthUpper", "RFRT_WMT1_VFADE_UP", "Velocity Fade Upper: ",
                                          LayerField(&W::WMTVelocityFadeWidthUpper))));
        controls.push_back(std::move(upper));
        controls.push_back(OfLayer(Slider("sl" + n + "VelocityRangeLower", "RFRT_WMT1_VRANGE_LO", "Velocity Range Lower: ",
                                          LayerField(&W::WMTVelocityRangeLower))));
        controls.push_back(OfLayer(Slider("sl" + n + "VelocityFadeWidthLower", "RFRT_WMT1_VFADE_LO",
                                          "WMT Velocity Fade Width Lower: ", LayerField(&W::WMTVelocityFadeWidthLower))));
        std::vector<kit::Row> rows{LayerSwitchRow()};
        for (std::size_t i = W::kLayerCount; i < controls.size(); ++i) rows.push_back(Own(controls[i].name));
        return KeyPage(std::move(controls), std::move(rows));
    }();
    return page;
}

const kit::Page& OutputPage() {
    static const kit::Page page = [] {
        std::vector<std::string> assigns{"Output assign: Part"};
        for (int u = 1; u <= 6; ++u) assigns.push_back("Output assign: Comp+Eq" + std::to_string(u));
        const std::string n = "EditTone_PCMDrumKit_TVA_Partial";
        return KeyPage({Combo("cb" + n + "OutputAssign", "RFRT_OUT_ASGN", assigns, KeyField(&K::PartialOutputAssign)),
                        Slider("sl" + n + "OutputLevel", "RFRT_DRY_SEND", "Partial Output Level: ",
                               KeyField(&K::PartialOutputLevel)),
                        Slider("sl" + n + "ChorusSendLevel", "RFRT_CHO_SEND_A", "Partial Chorus Send Level: ",
                               KeyField(&K::PartialChorusSendLevel)),
                        Slider("sl" + n + "ReverbSendLevel", "RFRT_REV_SEND_A", "Partial Reverb Send Level: ",
                               KeyField(&K::PartialReverbSendLevel))});
    }();
    return page;
}

}  // namespace pcm_drum_kit

void AddPCMDrumKitPages(ToneTypePages& pages) {
    using namespace pcm_drum_kit;
    AddKitPage(pages, "Common", CommonPage());
    AddKitPage(pages, "Wave", WavePage());
    AddKitPage(pages, "WMT (Wave Mix Table)", WmtPage());
    AddKitPage(pages, "Pitch", PitchPage());
    AddKitPage(pages, "Pitch env", PitchEnvPage());
    AddKitPage(pages, "TVF (Time Variant Filter)", TvfPage());
    AddKitPage(pages, "TVF env", TvfEnvPage());
    AddKitPage(pages, "TVA (Time Variant Amplitude)", TvaPage());
    AddKitPage(pages, "TVA env", TvaEnvPage());
    AddKitPage(pages, "Output", OutputPage());
    AddKitPage(pages, "Compressor", CompressorPage());
    AddKitPage(pages, "Equalizer", EqualizerPage());
    AddMfxPages(pages, "MFX (Multi effects)", "MFX control");
}

}  // namespace velmora::editor
