// The PCM synth tone's modulation pages: LFO1, LFO2, Step LFO, Control and Matrix control.
#include "editor/pcm_synth/pages.h"

#include <algorithm>
#include <cstdio>

namespace velmora::editor::pcm_synth {

namespace {

using kit::Combo;
using L = model::LFO;

// Tells which of the four matrix controls the page shows, as an index from 0 to 3 for the
// four-element arrays. A larger page number counts as 3, so a state of 5 still reads the last
// matrix control. When the page state holds no EditState, the first is shown.
int MatrixShown(const kit::PageState& s) {
    const auto* edit = kit::OwnState<EditState>(s);
    return edit ? std::min<int>(edit->currentMatrixControlPage, 3) : 0;
}
// The four matrix controls follow each other at this step in the common block, their switches in
// the partial's block at theirs.
constexpr int MATRIX_CONTROL_BYTES = 9;
// One switch for each of the four destinations. The nine bytes above match the page's own count
// for one matrix control: one source, four destinations and four sens values.
constexpr int MATRIX_SWITCH_BYTES = 4;

}  // namespace

// `lfo` must be 1 or 2. It goes into the control names as it stands, while Lfo() takes every
// number but 1 as LFO 2.
kit::Page LfoPage(int lfo) {
    const std::string l = "LFO" + std::to_string(lfo);
    const kit::Named n("EditTone_PCMSynthTone_" + l + "_");
    // Both LFOs share the member name LFOWaveform, so the control is renamed to LFO1Waveform or
    // LFO2Waveform.
    Control wave = n.Combo(kit::Renamed(Lfo(lfo, &L::LFOWaveform), l + "Waveform"),
                           {"Sinus", "Triangle", "Saw up", "Saw down", "Square", "Random", "Bend up", "Bend down",
                            "Trapezoidal", "Sample & hold", "Chaos", "Varying sinus", "Step"});
    wave.helpRefresh = true;
    // The key trigger's prefix carries no LFO number, unlike the rest. Its new name, such as
    // LFO2KeyTrigger, is what keeps the check boxes of the two LFO pages apart.
    kit::Page p = WithSwitches({
        std::move(wave),
        n.Slider(Lfo(lfo, &L::LFORate), "LFO Rate: ", kit::PLAIN, kit::TextOf(kit::TimeOrNoteText)),
        n.Slider(Lfo(lfo, &L::LFORateDetune), "Rate Detune: "),
        n.Combo(Lfo(lfo, &L::LFOOffset), {"Offset -100", "Offset -50", "Offset 0", "Offset 50", "Offset 100"}),
        n.Slider(Lfo(lfo, &L::LFODelayTime), "Delay Time: "),
        n.Slider(Lfo(lfo, &L::LFODelayTimeKeyfollow), "Del-T Keyfollow: ", KEYFOLLOW),
        n.Combo(Lfo(lfo, &L::LFOFadeMode), {"Fade mode: On in", "Fade mode: On out", "Fade mode: Off in", "Fade mode: Off out"}),
        n.Slider(Lfo(lfo, &L::LFOFadeTime), "LFO Fade Time: "),
        kit::Named("EditTone_PCMSynthTone_").Check(kit::Renamed(Lfo(lfo, &L::LFOKeyTrigger), l + "KeyTrigger"), "LFO Key Trigger"),
        n.Slider(Lfo(lfo, &L::LFOPitchDepth), "LFO Pitch Depth: ", CENTRED),
        n.Slider(Lfo(lfo, &L::LFOTVFDepth), "LFO TVF Depth: ", CENTRED),
        n.Slider(Lfo(lfo, &L::LFOTVADepth), "LFO TVA Depth: ", CENTRED),
        n.Slider(Lfo(lfo, &L::LFOPanDepth), "LFO Pan Depth: ", CENTRED),
    });
    // Only the switches share a row. The LFO controls stand in the control list and no row names
    // them.
    p.rows = {PartialSwitchRow({1, 1, 1, 1})};
    return p;
}

// Edits the step type and the sixteen steps of the partial shown. The steps are elements of a
// single array, so one loop makes all their sliders.
kit::Page StepLfoPage() {
    const kit::Named n("EditTone_PCMSynthTone_StepLFO_");
    std::vector<Control> controls = {n.Combo(Partial(&PT::LFOStepType), {"Type 0", "Type 1"})};
    // Names count from 0 and captions from 1: element 0 is LFOStep0, labelled "Step 1". The 0
    // passed to PartialAt sets the number of the first name, and the rows below rely on it.
    for (std::size_t k = 0; k < 16; ++k)
        controls.push_back(n.Slider(PartialAt(k, 0, &PT::LFOStep), "Step " + std::to_string(k + 1) + ": ", CENTRED));
    kit::Page p = WithSwitches(std::move(controls));
    // No widths are passed here, because a fifth cell is about to join the four switches and four
    // widths would no longer fit.
    kit::Row top = PartialSwitchRow();
    // A cell finds its control by name, so this must build the same name that n.Combo gave the
    // step type above.
    top.cells.insert(top.cells.begin(), n.Name("cb", "LFOStepType"));
    // WithSwitches leaves the rows empty, so this becomes the first. Eight rows of steps follow,
    // the last with LFOStep14 and LFOStep15. Their four widths cover two sliders, a label and a
    // slider each.
    p.rows.push_back(std::move(top));
    // Two steps to a row.
    for (int k = 0; k < 16; k += 2)
        p.rows.push_back(
            {{n.Name("sl", "LFOStep" + std::to_string(k)), n.Name("sl", "LFOStep" + std::to_string(k + 1))}, {1, 2, 1, 2}});
    return p;
}

// All five controls edit the partial shown. Only the envelope mode has "Control_" in its name; the
// four check boxes use the plain tone prefix.
kit::Page ControlPage() {
    const kit::Named n("EditTone_PCMSynthTone_");
    kit::Page p = WithSwitches({
        kit::Named("EditTone_PCMSynthTone_Control_").Combo(Partial(&PT::PartialEnvMode), {"No sustain", "Sustain"}),
        n.Check(Partial(&PT::PartialReceiveBender), "Partial Receive Bender"),
        n.Check(Partial(&PT::PartialReceiveExpression), "Partial Receive Expression"),
        n.Check(Partial(&PT::PartialReceiveHold_1), "Partial Receive Hold_1"),
        n.Check(Partial(&PT::PartialRedamperSwitch), "Partial Redamper Switch"),
    });
    p.rows = {PartialSwitchRow({1, 1, 1, 1})};
    return p;
}

namespace {

// Builds 110 entries whose order matters: Off is at 0, each CC at its own number, Pitch bend at 96
// and TVA env at 109. An entry put in before the end would shift those after it.
std::vector<std::string> MatrixSources() {
    std::vector<std::string> items{"Source: Off"};
    for (int cc = 1; cc <= 95; ++cc) {
        // Two digits and the closing null fit easily. The zero padding gives "CC01" for 1.
        char number[8];
        std::snprintf(number, sizeof number, "%02d", cc);
        items.push_back(std::string("Source: CC") + number);
    }
    for (const char* s : {"Pitch bend", "After touch", "Control 1", "Control 2", "Control 3", "Control 4", "Velocity",
                          "Key follow", "Tempo", "LF01", "LF02", "Pitch env", "TVF env", "TVA env"})
        items.push_back(std::string("Source: ") + s);
    return items;
}

// Builds 34 entries. The four "---" hold positions 30 to 33, so the list has a text for them too.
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
    // The destination index `d` is fixed when the control is built, but the matrix control is
    // looked up at each call. One control can therefore serve all four pages. Without a common
    // block the result is null.
    return kit::FieldOf([member, d](kit::PageState& s) {
        CT* c = PCMSynthToneCommonOf(s);
        return c ? &(c->*member)[static_cast<std::size_t>(MatrixShown(s))][d] : nullptr;
    });
}

}  // namespace

// Each control is named after matrix control 1 and starts from its parameter. InSeries moves it on
// by the step times MatrixShown: with the third control shown, the source lies 2 * 9 = 18 bytes on
// and a partial switch 2 * 4 = 8.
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
    // Each pass adds a destination, a partial switch and a sens slider. Control names use the
    // digit from 0 and parameters the number from 1, so MatrixControlDestination0 goes with
    // RFPC_CTRL1_DST1.
    for (int d = 0; d < 4; ++d) {
        const auto k = static_cast<std::size_t>(d);
        const std::string digit = std::to_string(d), number = std::to_string(d + 1);
        Control destination = kit::InSeries(Combo("cb" + n + "MatrixControlDestination" + digit, "RFPC_CTRL1_DST" + number,
                                                   MatrixDestinations(), MatrixCommonField(&CT::MatrixControlDestination, k)),
                                            MATRIX_CONTROL_BYTES, MatrixShown);
        destination.helpRefresh = true;
        controls.push_back(std::move(destination));
        // This value belongs to the partial, not the common block, so it has its own step and
        // depends on both the partial and the matrix control shown.
        controls.push_back(kit::InSeries(Combo("cbEditTone_PCMSynthTone_PartialControlSwitch0" + digit, "RFPT_CTRL1_SW" + number,
                                               {"Off", "On", "Reverse"}, kit::FieldOf([k](kit::PageState& s) {
                                                   PT* x = PCMSynthTonePartialOf(s);
                                                   return x ? &x->PartialControlSwitch[static_cast<std::size_t>(MatrixShown(s))][k]
                                                            : nullptr;
                                               })),
                                         MATRIX_SWITCH_BYTES, MatrixShown));
        // Named for the matrix control shown and the destination, so the four pages read apart.
        Control sens = kit::InSeries(kit::Slider("sl" + n + "MatrixControlSens" + digit, "RFPC_CTRL1_SENS" + number, "",
                                            MatrixCommonField(&CT::MatrixControlSens, k), CENTRED),
                                     MATRIX_CONTROL_BYTES, MatrixShown);
        // Replaces the empty caption above, since the text depends on the page state. A stored 64
        // reads as 0 and 74 as 10. `number` is captured by value because the label is asked for
        // long after the loop has ended.
        sens.label = [number](const kit::PageState& s, int v) {
            return "Matrix Control " + std::to_string(MatrixShown(s) + 1) + " Sens " + number + ": " + std::to_string(v - 64);
        };
        controls.push_back(std::move(sens));
    }
    kit::Page p = WithSwitches(std::move(controls));
    p.rows.push_back(PartialSwitchRow({1, 1, 1, 1}));
    p.rows.push_back({{"cbEditTone_PCMSynthTone_MatrixControl_Page", "cb" + n + "MatrixControlSource"}});
    // One row per destination with its switch. The sens sliders are in no row here.
    for (int d = 0; d < 4; ++d) {
        const std::string digit = std::to_string(d);
        p.rows.push_back({{"cb" + n + "MatrixControlDestination" + digit, "cbEditTone_PCMSynthTone_PartialControlSwitch0" + digit, ""},
                          {2, 1, 1}});
    }
    return p;
}

}  // namespace velmora::editor::pcm_synth
