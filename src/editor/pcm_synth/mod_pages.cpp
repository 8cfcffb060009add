// The PCM synth tone's modulation pages: LFO1, LFO2, Step LFO, Control and Matrix control.
#include "editor/pcm_synth/pages.h"

#include <algorithm>
#include <cstdio>

namespace velmora::editor::pcm_synth {

namespace {

using kit::Check;
using kit::Combo;
using kit::Control;
using kit::Slider;
using kit::CENTRED;
using CT = model::PCMSynthToneCommon;
using PT = model::PCMSynthTonePartial;
using L = model::LFO;

int MatrixShown(const kit::PageState& s) {
    const auto* edit = kit::OwnState<EditState>(s);
    return edit ? std::min<int>(edit->currentMatrixControlPage, 3) : 0;
}
// The four matrix controls follow each other at this step in the common block, their switches in
// the partial's block at theirs.
constexpr int MATRIX_CONTROL_BYTES = 9;
constexpr int MATRIX_SWITCH_BYTES = 4;

}  // namespace

kit::Page LfoPage(int lfo) {
    const std::string l = "LFO" + std::to_string(lfo);
    const std::string m = "RFPT_" + l + "_";  // the map's names of this LFO's parameters
    L PT::*const which = lfo == 1 ? &PT::LFO1 : &PT::LFO2;
    const auto field = [which](auto member) { return PartialField(which, member); };
    const std::string n = "EditTone_PCMSynthTone_" + l + "_";
    Control wave = Combo("cb" + n + l + "Waveform", m + "FORM",
                         {"Sinus", "Triangle", "Saw up", "Saw down", "Square", "Random", "Bend up", "Bend down",
                          "Trapezoidal", "Sample & hold", "Chaos", "Varying sinus", "Step"},
                         field(&L::LFOWaveform));
    wave.helpRefresh = true;
    kit::Page p = WithSwitches({
        std::move(wave),
        Slider("sl" + n + "LFORate", m + "RATE", "LFO Rate: ", field(&L::LFORate), kit::PLAIN, kit::TextOf(kit::TimeOrNoteText)),
        Slider("sl" + n + "LFORateDetune", m + "RATE_DETN", "Rate Detune: ", field(&L::LFORateDetune)),
        Combo("cb" + n + "LFOOffset", m + "OFST", {"Offset -100", "Offset -50", "Offset 0", "Offset 50", "Offset 100"},
              field(&L::LFOOffset)),
        Slider("sl" + n + "LFODelayTime", m + "DELAY", "Delay Time: ", field(&L::LFODelayTime)),
        Slider("sl" + n + "LFODelayTimeKeyfollow", m + "DELAY_KF", "Del-T Keyfollow: ", field(&L::LFODelayTimeKeyfollow),
               kit::KEYFOLLOW),
        Combo("cb" + n + "LFOFadeMode", m + "FADE_MODE",
              {"Fade mode: On in", "Fade mode: On out", "Fade mode: Off in", "Fade mode: Off out"}, field(&L::LFOFadeMode)),
        Slider("sl" + n + "LFOFadeTime", m + "FADE", "LFO Fade Time: ", field(&L::LFOFadeTime)),
        Check("cbEditTone_PCMSynthTone_" + l + "KeyTrigger", m + "KEY_TRIG", "LFO Key Trigger", field(&L::LFOKeyTrigger)),
        Slider("sl" + n + "LFOPitchDepth", m + "PIT_DEPTH", "LFO Pitch Depth: ", field(&L::LFOPitchDepth), CENTRED),
        Slider("sl" + n + "LFOTVFDepth", m + "TVF_DEPTH", "LFO TVF Depth: ", field(&L::LFOTVFDepth), CENTRED),
        Slider("sl" + n + "LFOTVADepth", m + "TVA_DEPTH", "LFO TVA Depth: ", field(&L::LFOTVADepth), CENTRED),
        Slider("sl" + n + "LFOPanDepth", m + "PAN_DEPTH", "LFO Pan Depth: ", field(&L::LFOPanDepth), CENTRED),
    });
    p.rows.push_back(PartialSwitchRow({1, 1, 1, 1}));
    for (std::size_t i = 4; i < p.controls.size(); ++i) p.rows.push_back(kit::Own(p.controls[i].name));
    return p;
}

kit::Page StepLfoPage() {
    std::vector<Control> controls = {Combo("cbEditTone_PCMSynthTone_StepLFO_LFOStepType", "RFPT_LFO_STEP_TYPE",
                                           {"Type 0", "Type 1"}, PartialField(&PT::LFOStepType))};
    for (int k = 0; k < 16; ++k)
        controls.push_back(Slider("slEditTone_PCMSynthTone_StepLFO_LFOStep" + std::to_string(k),
                                  "RFPT_LFO_STEP" + std::to_string(k + 1), "Step " + std::to_string(k + 1) + ": ",
                                  PartialElement(static_cast<std::size_t>(k), &PT::LFOStep), CENTRED));
    kit::Page p = WithSwitches(std::move(controls));
    kit::Row top = PartialSwitchRow();
    top.cells.insert(top.cells.begin(), "cbEditTone_PCMSynthTone_StepLFO_LFOStepType");
    p.rows.push_back(std::move(top));
    for (int k = 0; k < 16; k += 2)
        p.rows.push_back({{"slEditTone_PCMSynthTone_StepLFO_LFOStep" + std::to_string(k),
                           "slEditTone_PCMSynthTone_StepLFO_LFOStep" + std::to_string(k + 1)},
                          {1, 2, 1, 2}});
    return p;
}

kit::Page ControlPage() {
    const std::string n = "cbEditTone_PCMSynthTone_";
    kit::Page p = WithSwitches({
        Combo(n + "Control_PartialEnvMode", "RFPT_ENV_MODE", {"No sustain", "Sustain"}, PartialField(&PT::PartialEnvMode)),
        Check(n + "PartialReceiveBender", "RFPT_RX_BEND", "Partial Receive Bender", PartialField(&PT::PartialReceiveBender)),
        Check(n + "PartialReceiveExpression", "RFPT_RX_EXPR", "Partial Receive Expression",
              PartialField(&PT::PartialReceiveExpression)),
        Check(n + "PartialReceiveHold_1", "RFPT_RX_HOLD", "Partial Receive Hold_1", PartialField(&PT::PartialReceiveHold_1)),
        Check(n + "PartialRedamperSwitch", "RFPT_REDAMP_SW", "Partial Redamper Switch", PartialField(&PT::PartialRedamperSwitch)),
    });
    p.rows.push_back(PartialSwitchRow({1, 1, 1, 1}));
    for (std::size_t i = 4; i < p.controls.size(); ++i) p.rows.push_back({{p.controls[i].name}});
    return p;
}

namespace {

std::vector<std::string> MatrixSources() {
    std::vector<std::string> items{"Source: Off"};
    for (int cc = 1; cc <= 95; ++cc) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", cc);
        items.push_back(std::string("Source: CC") + number);
    }
    for (const char* s : {"Pitch bend", "After touch", "Control 1", "Control 2", "Control 3", "Control 4", "Velocity",
                          "Key follow", "Tempo", "LF01", "LF02", "Pitch env", "TVF env", "TVA env"})
        items.push_back(std::string("Source: ") + s);
    return items;
}

std::vector<std::string> MatrixDestinations() {
    std::vector<std::string> items;
    for (const char* d : {"OFF", "PCH", "CUT", "RES", "LEV", "PAN", "DRY", "CHO", "REV", "PIT-LFO1", "PIT-LFO2",
                          "TVF-LFO1", "TVF-LFO2", "TVA-LFO1", "TVA-LFO2", "PAN-LFO1", "PAN-LFO2", "LFO1-RATE",
                          "LFO2-RATE", "PIT-ATK", "PIT-DCY", "PIT-REL", "TVF-ATK", "TVF-DCY", "TVF-REL", "TVA-ATK",
                          "TVA-DCY", "TVA-REL", "PMT", "MFX", "---", "---", "---", "---"})
        items.push_back(std::string("Destination: ") + d);
    return items;
}

// A value of the matrix control shown, in the common block or the partial's.
template <class Array>
kit::FieldRef MatrixCommonField(Array CT::*member, std::size_t d) {
    return kit::FieldOf([member, d](kit::PageState& s) {
        CT* c = PCMSynthToneCommonOf(s);
        return c ? &(c->*member)[static_cast<std::size_t>(MatrixShown(s))][d] : nullptr;
    });
}

}  // namespace

kit::Page MatrixControlPage() {
    const std::string n = "EditTone_PCMSynthTone_MatrixControl1_";
    std::vector<Control> controls = {
        // Only what the page shows changes: the four matrix controls have been read with the common block.
        kit::Selector("cbEditTone_PCMSynthTone_MatrixControl_Page", Numbered("Matrix control ", 4),
                      kit::FieldOf([](EditState& s) { return &s.currentMatrixControlPage; })),
        kit::InSeries(Combo("cb" + n + "MatrixControlSource", "RFPC_CTRL1_SRC", MatrixSources(), kit::FieldOf([](kit::PageState& s) {
                                CT* c = PCMSynthToneCommonOf(s);
                                return c ? &c->MatrixControlSource[static_cast<std::size_t>(MatrixShown(s))] : nullptr;
                            })),
                      MATRIX_CONTROL_BYTES, MatrixShown),
    };
    for (int d = 0; d < 4; ++d) {
        const auto k = static_cast<std::size_t>(d);
        const std::string digit = std::to_string(d), number = std::to_string(d + 1);
        Control destination = kit::InSeries(Combo("cb" + n + "MatrixControlDestination" + digit, "RFPC_CTRL1_DST" + number,
                                                   MatrixDestinations(), MatrixCommonField(&CT::MatrixControlDestination, k)),
                                            MATRIX_CONTROL_BYTES, MatrixShown);
        destination.helpRefresh = true;
        controls.push_back(std::move(destination));
        controls.push_back(kit::InSeries(Combo("cbEditTone_PCMSynthTone_PartialControlSwitch0" + digit, "RFPT_CTRL1_SW" + number,
                                               {"Off", "On", "Reverse"}, kit::FieldOf([k](kit::PageState& s) {
                                                   PT* x = PCMSynthTonePartialOf(s);
                                                   return x ? &x->PartialControlSwitch[static_cast<std::size_t>(MatrixShown(s))][k]
                                                            : nullptr;
                                               })),
                                         MATRIX_SWITCH_BYTES, MatrixShown));
        // Named for the matrix control shown and the destination, so the four pages read apart.
        Control sens = kit::InSeries(Slider("sl" + n + "MatrixControlSens" + digit, "RFPC_CTRL1_SENS" + number, "",
                                            MatrixCommonField(&CT::MatrixControlSens, k), CENTRED),
                                     MATRIX_CONTROL_BYTES, MatrixShown);
        sens.label = [number](const kit::PageState& s, int v) {
            return "Matrix Control " + std::to_string(MatrixShown(s) + 1) + " Sens " + number + ": " + std::to_string(v - 64);
        };
        controls.push_back(std::move(sens));
    }
    kit::Page p = WithSwitches(std::move(controls));
    p.rows.push_back(PartialSwitchRow({1, 1, 1, 1}));
    p.rows.push_back({{"cbEditTone_PCMSynthTone_MatrixControl_Page", "cb" + n + "MatrixControlSource"}});
    for (int d = 0; d < 4; ++d) {
        const std::string digit = std::to_string(d);
        p.rows.push_back({{"cb" + n + "MatrixControlDestination" + digit, "cbEditTone_PCMSynthTone_PartialControlSwitch0" + digit, ""},
                          {2, 1, 1}});
        p.rows.push_back(SliderRow("sl" + n + "MatrixControlSens" + digit));
    }
    return p;
}

}  // namespace velmora::editor::pcm_synth
