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

using kit::Control;
using K = model::PCMDrumKitPartial;
using W = model::WMT;

// A value of the wave layer on show: the model's layer and the module's are the same one, both
// follow the partial selector at the time of the change.
template <class T>
kit::FieldRef LayerField(T W::*member) {
    // The layer is looked up in the state passed in and not fixed here, so one control serves
    // whichever layer is on show. Without a partial the result is null, and no layer is touched.
    return kit::FieldOf([member](kit::PageState& s) {
        K* p = PCMDrumKitPartialOf(s);
        return p ? &(p->WMT[static_cast<std::size_t>(Layer(s))].*member) : nullptr;
    });
}

// A row of the wave layer on show: the row names layer 1's parameter, the first of the series.
template <class T>
kit::Bound LayerRow(T W::*member) {
    return kit::BindRow(member, LayerField(member));
}

// Gives the control the distance between two layers' parameters and the function that picks the
// layer. Each LayerRow control needs it: the field follows the selector by itself, but the row
// names layer 1's position, so without this the model and the module would be given different
// layers.
Control OfLayer(Control c) { return kit::InSeries(std::move(c), W::kLayerBytes, Layer); }

// Layers count from 0 in the model and from 1 on the page.
std::string LayerNumber(const kit::PageState& s) { return std::to_string(Layer(s) + 1); }

// The wave lists of the layer on show name the waves of the layer's group.
const W* ShownLayer(const kit::PageState& s) {
    const K* p = PCMDrumKitPartialOf(const_cast<kit::PageState&>(s));  // read only
    return p ? &p->WMT[static_cast<std::size_t>(Layer(s))] : nullptr;
}
// The limit of layer 1's left wave number serves both sides and all layers.
int HighestWaveNumber() { return kit::ParameterNamed("RFRT_WMT1_WAV_NUML").max; }
std::vector<std::string> WaveItems(const kit::PageState& s) {
    const W* w = ShownLayer(s);
    if (!w) return {};
    // The left and right lists are made from the same arguments, with the larger of the two
    // numbers: with left 12 and right 300, both lists are built for 300.
    return kit::PCMWaveItems(w->WMTWaveGroupType, std::max(w->WMTWaveNumberL, w->WMTWaveNumberR), HighestWaveNumber());
}

// A wave number of the layer on show. Only a wave the list names can be chosen: the list is the
// program's, the range the module's.
Control WaveNumber(const kit::Named& n, const std::string& side, std::uint16_t W::*member, std::string caption) {
    // The items start empty because they depend on the layer's wave group, which is known only
    // once there is a state; itemsFor supplies them then.
    Control c = OfLayer(n.Combo(LayerRow(member), {}));
    c.itemsFor = WaveItems;
    c.labelName = "tbEditTone_Wave_WaveNumber" + side;
    // The label ignores the stored value and names the layer instead: with layer index 1 the right
    // side reads "Right wave, Partial 2:".
    c.label = [caption = std::move(caption)](const kit::PageState& s, int) { return caption + LayerNumber(s) + ":"; };
    // The count must be asked for with the same arguments as in WaveItems, or the check and the
    // list would disagree. A negative number turns into a huge one in the cast and is refused, as
    // is any number while no layer can be read.
    c.accepts = [](const kit::PageState& s, int stored) {
        const W* w = ShownLayer(s);
        return w && static_cast<std::size_t>(stored) <
                        kit::PCMWaveItemCount(w->WMTWaveGroupType, std::max(w->WMTWaveNumberL, w->WMTWaveNumberR),
                                              HighestWaveNumber());
    };
    return c;
}

// The order is the meaning: an item's index is the phrase number its text shows, so index 3 reads
// "Phrase number 3: Room 1". A name put in between would shift all those after it.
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
    // "Off" takes index 0, so the index of each later item is the group's own number, up to 31.
    std::vector<std::string> items{"Mute group: Off"};
    for (int i = 1; i <= 31; ++i) items.push_back("Mute group: " + std::to_string(i));
    return items;
}

// The four layers' switches, each always its own layer whichever layer is on show; the first row of
// the Wave and WMT pages.
std::vector<Control> LayerSwitches() {
    std::vector<Control> switches;
    for (int n = 1; n <= W::kLayerCount; ++n) {
        // Captured by value, so each switch keeps its own layer. The parameter name carries the
        // layer's number as well ("RFRT_WMT3_SW" for the third), which is why these controls do
        // not go through OfLayer: that would shift them a second time.
        const auto layer = static_cast<std::size_t>(n - 1);
        switches.push_back(kit::Check("cbEditTone_PCMDrumKit_Partial" + std::to_string(n) + "Switch",
                                 "RFRT_WMT" + std::to_string(n) + "_SW", "Partial " + std::to_string(n),
                                 kit::FieldOf([layer](kit::PageState& s) {
                                     K* p = PCMDrumKitPartialOf(s);
                                     return p ? &p->WMT[layer].WMTWaveSwitch : nullptr;
                                 })));
    }
    return switches;
}
kit::Row LayerSwitchRow() {
    // These must match the names LayerSwitches makes, so a page that uses this row must also hold
    // those controls.
    return {{"cbEditTone_PCMDrumKit_Partial1Switch", "cbEditTone_PCMDrumKit_Partial2Switch",
             "cbEditTone_PCMDrumKit_Partial3Switch", "cbEditTone_PCMDrumKit_Partial4Switch"},
            {1, 1, 1, 1}};
}

}  // namespace

// A selector past the last layer falls back to the first, so that it cannot index beyond the
// layers: with four layers, 3 stays 3 and 5 gives 0.
int Layer(const kit::PageState& s) {
    const int partial = s.Context().currentPartial;
    return partial < W::kLayerCount ? partial : 0;
}

kit::Page KeyPage(std::vector<kit::Control> controls, std::vector<kit::Row> rows) {
    kit::Page page;
    page.controls = std::move(controls);
    page.rows = std::move(rows);
    // Only the kit's common block decides whether the page is ready. The partial may still be
    // absent, so fields that reach into it have to cope with null themselves, as LayerField does.
    page.ready = [](const kit::PageState& s) { return PCMDrumKitCommonOf(const_cast<kit::PageState&>(s)) != nullptr; };
    page.note = NOT_READ;
    return page;
}

const kit::Page& CommonPage() {
    // Built at the first call and kept, so nothing in it may depend on a particular kit: values,
    // and lists that vary, are fetched through functions that take the page state.
    static const kit::Page page = [] {
        const kit::Named n("EditTone_PCMDrumKit_Common_");
        // The check boxes have names without the page's part, so the rows below must ask this one
        // for them; n would give names that no control has.
        const kit::Named key("EditTone_PCMDrumKit_");
        // The phrase number and the kit level come from the kit's common blocks; the other
        // controls are bound to members of the partial.
        return KeyPage(
            {n.Combo(kit::Bind(&PCMDrumKitCommon2Of, &model::PCMDrumKitCommon2::PhraseNumber), PhraseItems()),
             n.Combo(Key(&K::AssignType), {"Assign type: Multi", "Assign type: Single"}),
             n.Slider(kit::Bind(&PCMDrumKitCommonOf, &model::PCMDrumKitCommon::DrumKitLevel), "Drum Kit Level: "),
             n.Combo(Key(&K::MuteGroup), MuteGroupItems()),
             n.Combo(Key(&K::PartialEnvMode), {"No sustain", "Sustain"}),
             n.Slider(Key(&K::PartialPitchBendRange), "Partial Pitch Bend Range: "),
             key.Check(Key(&K::PartialReceiveExpression), "Partial Receive Expression"),
             key.Check(Key(&K::PartialReceiveHold_1), "Partial Receive Hold_1"),
             key.Check(Key(&K::OneShotMode), "One Shot Mode")},
            {{{n.Name("cb", "PhraseNumber"), n.Name("cb", "AssignType")}},
             {{n.Name("cb", "MuteGroup"), n.Name("cb", "PartialEnvMode")}},
             {{key.Name("cb", "PartialReceiveExpression"), key.Name("cb", "PartialReceiveHold_1"),
               key.Name("cb", "OneShotMode")}}});
    }();
    return page;
}

const kit::Page& WavePage() {
    static const kit::Page page = [] {
        const kit::Named n("EditTone_PCMDrumKit_Wave_");
        const kit::Named key("EditTone_PCMDrumKit_");
        // The switches come first and stay outside the series handling that the other controls on
        // this page get.
        std::vector<Control> controls = LayerSwitches();
        // The two dashed items keep a place for the stored values 2 and 3, so that the index still
        // equals the stored value.
        Control group = OfLayer(n.Combo(LayerRow(&W::WMTWaveGroupType), {"Internal", "SRX", "---", "---"}));
        // The wave lists name the waves of the group chosen.
        group.action = ChangeAction::REBUILD_PAGE;
        controls.push_back(std::move(group));
        controls.push_back(WaveNumber(n, "L", &W::WMTWaveNumberL, "Left wave (mono), Partial "));
        controls.push_back(WaveNumber(n, "R", &W::WMTWaveNumberR, "Right wave, Partial "));
        // Gathered apart so that the loop below can put each one through OfLayer. Only controls
        // bound with LayerRow belong here: one that is the same for all layers would be sent to a
        // shifted position whenever a layer other than the first is on show.
        const std::vector<Control> rest = {
            n.Combo(LayerRow(&W::WMTWaveGain), {"Wave gain: -6 dB", "Wave gain: 0 dB", "Wave gain: +6 dB", "Wave gain: +12 dB"}),
            key.Check(LayerRow(&W::WMTWaveTempoSync), "WMT Wave Tempo Sync"),
            key.Check(LayerRow(&W::WMTWaveFXMSwitch), "WMT Wave MFX"),
            n.Combo(LayerRow(&W::WMTWaveFXMColor),
                    {"Wave MFX Color: 1", "Wave MFX Color: 2", "Wave MFX Color: 3", "Wave MFX Color: 4"}),
            n.Slider(LayerRow(&W::WMTWaveFXMDepth), "WMT Wave MFX Depth: "),
            n.Slider(LayerRow(&W::WMTWaveCoarseTune), "WMT Wave Coarse Tune: ", kit::CENTRED),
            n.Slider(LayerRow(&W::WMTWaveFineTune), "WMT Wave Fine Tune: ", kit::CENTRED),
            n.Slider(LayerRow(&W::WMTWaveLevel), "WMT Wave Level: "),
            n.Slider(LayerRow(&W::WMTWavePan), "WMT Wave Pan: ", kit::CENTRED),
            // Two older names than their rows'.
            key.Check(kit::Renamed(LayerRow(&W::WMTWaveRandomPanSwitch), "WMTWaveRandomPanSw"), "WMT Wave Random Pan"),
            n.Combo(kit::Renamed(LayerRow(&W::WMTWaveAlternatePanSwitch), "WMTWaveAlterPanSwitch"),
                    {"Alternate pan: Off", "Alternate pan: On", "Alternate pan: Reverse"}),
        };
        for (const Control& c : rest) controls.push_back(OfLayer(c));
        // A wave list and its label take half the row each.
        return KeyPage(std::move(controls),
                       {LayerSwitchRow(),
                        {{n.Name("cb", "WMTWaveNumberL")}},
                        {{n.Name("cb", "WMTWaveNumberR")}},
                        {{key.Name("cb", "WMTWaveTempoSync"), key.Name("cb", "WMTWaveFXMSwitch")}}});
    }();
    return page;
}

const kit::Page& WmtPage() {
    static const kit::Page page = [] {
        const kit::Named n("EditTone_PCMDrumKit_WMT_");
        std::vector<Control> controls = LayerSwitches();
        // Velocity control belongs to the partial as a whole and not to a layer, so it is bound
        // with Key and left out of OfLayer.
        controls.push_back(n.Combo(Key(&K::WMTVelocityControl),
                                   {"Velocity control: Off", "Velocity control: On", "Velocity control: Random"}));
        // Made ahead of its turn so that its built caption can be set; it still follows the fade
        // width in the list. The page opens with "WMT Velocity Range Upper: ", and a move rewrites
        // the label with the shorter caption given here.
        Control upper = OfLayer(n.Slider(LayerRow(&W::WMTVelocityRangeUpper), "Velocity Range Upper: "));
        upper.builtCaption = "WMT Velocity Range Upper: ";
        controls.push_back(OfLayer(n.Slider(LayerRow(&W::WMTVelocityFadeWidthUpper), "Velocity Fade Upper: ")));
        controls.push_back(std::move(upper));
        controls.push_back(OfLayer(n.Slider(LayerRow(&W::WMTVelocityRangeLower), "Velocity Range Lower: ")));
        controls.push_back(OfLayer(n.Slider(LayerRow(&W::WMTVelocityFadeWidthLower), "WMT Velocity Fade Width Lower: ")));
        return KeyPage(std::move(controls), {LayerSwitchRow()});
    }();
    return page;
}

const kit::Page& OutputPage() {
    static const kit::Page page = [] {
        // Index 0 is the part, and indexes 1 to 6 are the units of the same number.
        std::vector<std::string> assigns{"Output assign: Part"};
        for (int u = 1; u <= 6; ++u) assigns.push_back("Output assign: Comp+Eq" + std::to_string(u));
        // These controls are named with the TVA prefix although they stand on the Output page;
        // look for them under that prefix.
        const kit::Named n("EditTone_PCMDrumKit_TVA_");
        return KeyPage({n.Combo(Key(&K::PartialOutputAssign), assigns),
                        n.Slider(Key(&K::PartialOutputLevel), "Partial Output Level: "),
                        n.Slider(Key(&K::PartialChorusSendLevel), "Partial Chorus Send Level: "),
                        n.Slider(Key(&K::PartialReverbSendLevel), "Partial Reverb Send Level: ")});
    }();
    return page;
}

}  // namespace pcm_drum_kit

// Calling the page functions builds this file's four pages here if they are not built yet, with no
// page state at hand. That works because their fields, wave lists and ready tests are functions
// that get the state later.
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
    // The MFX pages are not KeyPage pages of this kit; they are added by the shared function,
    // which gets just the two titles.
    AddMfxPages(pages, "MFX (Multi effects)", "MFX control");
}

}  // namespace velmora::editor
