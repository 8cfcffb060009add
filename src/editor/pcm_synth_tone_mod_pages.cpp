// The PCM synth tone's modulation pages: LFO1, LFO2, Step LFO, Control and Matrix control.
#include "editor/pcm_synth_tone_kit.h"

#include <algorithm>
#include <cstdio>

namespace velmora::editor::pcm_synth {

namespace {

using BP = ParameterPage;

// The shown page is used as an array index and in block positions, so it is held to 0 to 3: a
// stored 7 counts as 3. Accessors, positions and labels all go through here, which keeps them on
// the same matrix control.
std::size_t MatrixShown(const EditState& s) { return std::min<std::size_t>(s.currentMatrixControlPage, 3); }

}  // namespace

// One builder for both LFO pages; 1 picks LFO1 and any other value LFO2. The LFO's number is part
// of its control names, so the two pages do not share names beyond the partial switches.
PageDef LfoPage(int lfo) {
    PageDef p;
    p.controls = PartialSwitches();
    const std::string l = "LFO" + std::to_string(lfo);
    // Each LFO takes 14 positions, base + 0 to base + 13. LFO1 thus ends at 0x7A and LFO2 starts
    // right after it at 0x7B.
    const int base = lfo == 1 ? 0x6D : 0x7B;
    // Chooses the LFO inside the partial, or null while there is no tone. It holds lfo by value
    // because it is called after this function has returned.
    const auto sub = [lfo](EditState& s) -> model::LFO* {
        auto* x = Partial(s);
        return x ? (lfo == 1 ? &x->LFO1 : &x->LFO2) : nullptr;
    };
// PCM_FIELD cannot be used here, as the LFO is known only at run time. Each accessor captures its
// own copy of sub, and the macro is undefined once the controls are made.
#define LFO_FIELD(member)                                   \
    [sub](EditState& s) -> FieldRef {                       \
        auto* x = sub(s);                                   \
        return x ? FieldRef(&x->member) : FieldRef();       \
    }
    const std::string n = "EditTone_PCMSynthTone_" + l + "_";
    // Thirteen items for stored 0 to 12, from Sinus to Step, with the stored value as index.
    auto wave = ComboOf("cb" + n + l + "Waveform", BP::PARTIAL, base + 0, LFO_FIELD(LFOWaveform),
                        {"Sinus", "Triangle", "Saw up", "Saw down", "Square", "Random", "Bend up", "Bend down",
                         "Trapezoidal", "Sample & hold", "Chaos", "Varying sinus", "Step"});
    wave.helpRefresh = true;
    p.controls.push_back(std::move(wave));
    auto rate = SliderOf("sl" + n + "LFORate", BP::PARTIAL, base + 1, LFO_FIELD(LFORate),
                         [](const EditState&, int v) { return "LFO Rate: " + TimeOrNoteLength(v); });
    // The rate can go past 127, where TimeOrNoteLength shows note lengths, and a MIDI data byte
    // holds seven bits, so it is sent as two nibbles. That is why the next position in use is base
    // + 3, not base + 2.
    rate.wire = Wire::NIBBLES2;
    p.controls.push_back(std::move(rate));
    p.controls.push_back(SliderOf("sl" + n + "LFORateDetune", BP::PARTIAL, base + 4, LFO_FIELD(LFORateDetune),
                                  Caption("Rate Detune: ")));
    // The items stand for stored 0 to 4, so "Offset 0" is stored as 2. The numbers in the texts
    // are for display and are not computed from the value.
    p.controls.push_back(ComboOf("cb" + n + "LFOOffset", BP::PARTIAL, base + 3, LFO_FIELD(LFOOffset),
                                 {"Offset -100", "Offset -50", "Offset 0", "Offset 50", "Offset 100"}));
    p.controls.push_back(SliderOf("sl" + n + "LFODelayTime", BP::PARTIAL, base + 5, LFO_FIELD(LFODelayTime),
                                  Caption("Delay Time: ")));
    p.controls.push_back(SliderOf("sl" + n + "LFODelayTimeKeyfollow", BP::PARTIAL, base + 6, LFO_FIELD(LFODelayTimeKeyfollow),
                                  Caption("Del-T Keyfollow: ", 64, 10), 64, 10));
    p.controls.push_back(ComboOf("cb" + n + "LFOFadeMode", BP::PARTIAL, base + 7, LFO_FIELD(LFOFadeMode),
                                 {"Fade mode: On in", "Fade mode: On out", "Fade mode: Off in", "Fade mode: Off out"}));
    p.controls.push_back(SliderOf("sl" + n + "LFOFadeTime", BP::PARTIAL, base + 8, LFO_FIELD(LFOFadeTime),
                                  Caption("LFO Fade Time: ")));
    // This name is put together by hand and has no underscore after the LFO's number, unlike the
    // others built from n. The rows take it from the control itself, so the difference does not
    // matter there.
    p.controls.push_back(CheckOf("cbEditTone_PCMSynthTone_" + l + "KeyTrigger", "LFO Key Trigger", BP::PARTIAL, base + 9,
                                 LFO_FIELD(LFOKeyTrigger)));
    // The four depths are signed around 64: a stored 64 shows 0, 1 shows -63 and 127 shows 63.
    p.controls.push_back(SliderOf("sl" + n + "LFOPitchDepth", BP::PARTIAL, base + 10, LFO_FIELD(LFOPitchDepth),
                                  Caption("LFO Pitch Depth: ", 64), 64));
    p.controls.push_back(SliderOf("sl" + n + "LFOTVFDepth", BP::PARTIAL, base + 11, LFO_FIELD(LFOTVFDepth),
                                  Caption("LFO TVF Depth: ", 64), 64));
    p.controls.push_back(SliderOf("sl" + n + "LFOTVADepth", BP::PARTIAL, base + 12, LFO_FIELD(LFOTVADepth),
                                  Caption("LFO TVA Depth: ", 64), 64));
    p.controls.push_back(SliderOf("sl" + n + "LFOPanDepth", BP::PARTIAL, base + 13, LFO_FIELD(LFOPanDepth),
                                  Caption("LFO Pan Depth: ", 64), 64));
#undef LFO_FIELD
    p.rows.push_back(PartialSwitchRow({1, 1, 1, 1}));
    // Rows follow the control list from index 4, after the switches. A slider gets its label
    // beside it; a combo box or check box carries its own text and takes the whole row.
    for (std::size_t i = 4; i < p.controls.size(); ++i) {
        const Control& c = p.controls[i];
        if (c.kind == CellKind::SLIDER) p.rows.push_back(SliderRow(c.name));
        else p.rows.push_back({{c.name}, {}});
    }
    return p;
}

PageDef StepLfoPage() {
    PageDef p;
    p.controls = PartialSwitches();
    p.controls.push_back(ComboOf("cbEditTone_PCMSynthTone_StepLFO_LFOStepType", BP::PARTIAL, 0x89,
                                 PCM_FIELD(Partial, LFOStepType), {"Type 0", "Type 1"}));
    // Sixteen steps at 0x8A to 0x99, right behind the step type at 0x89. Names count from 0 and
    // captions from 1, so the last is "LFOStep15", shown as "Step 16".
    for (int k = 0; k < 16; ++k)
        p.controls.push_back(SliderOf("slEditTone_PCMSynthTone_StepLFO_LFOStep" + std::to_string(k), BP::PARTIAL, 0x8A + k,
                                      [k](EditState& s) -> FieldRef {
                                          // The steps are an array of the partial itself; k is
                                          // captured by value because the loop variable is gone
                                          // when the accessor runs.
                                          auto* x = Partial(s);
                                          return x ? FieldRef(&x->LFOStep[static_cast<std::size_t>(k)]) : FieldRef();
                                      },
                                      Caption("Step " + std::to_string(k + 1) + ": ", 64), 64));
    // The default empty widths give five equal cells once the step type is put in front of the
    // switches. Fixed widths for four cells would not fit this row.
    RowDef top = PartialSwitchRow();
    top.cells.insert(top.cells.begin(), "cbEditTone_PCMSynthTone_StepLFO_LFOStepType");
    p.rows.push_back(std::move(top));
    // Two steps to a row, eight rows in all: label and slider of an even step, then those of the
    // step after it. The names must match those made in the loop above, or BuildPage throws.
    for (int k = 0; k < 16; k += 2) {
        const std::string a = "slEditTone_PCMSynthTone_StepLFO_LFOStep" + std::to_string(k);
        const std::string b = "slEditTone_PCMSynthTone_StepLFO_LFOStep" + std::to_string(k + 1);
        p.rows.push_back({{"@" + a, a, "@" + b, b}, {1, 2, 1, 2}});
    }
    return p;
}

// No sliders here: the envelope mode is a two-item list and the rest are check boxes, on for any
// stored value but 0. The positions skip 0x15, which has no control on this page.
PageDef ControlPage() {
    PageDef p;
    p.controls = PartialSwitches();
    const std::string n = "cbEditTone_PCMSynthTone_";
    p.controls.push_back(ComboOf(n + "Control_PartialEnvMode", BP::PARTIAL, 0x08, PCM_FIELD(Partial, PartialEnvMode),
                                 {"No sustain", "Sustain"}));
    p.controls.push_back(CheckOf(n + "PartialReceiveBender", "Partial Receive Bender", BP::PARTIAL, 0x12,
                                 PCM_FIELD(Partial, PartialReceiveBender)));
    p.controls.push_back(CheckOf(n + "PartialReceiveExpression", "Partial Receive Expression", BP::PARTIAL, 0x13,
                                 PCM_FIELD(Partial, PartialReceiveExpression)));
    p.controls.push_back(CheckOf(n + "PartialReceiveHold_1", "Partial Receive Hold_1", BP::PARTIAL, 0x14,
                                 PCM_FIELD(Partial, PartialReceiveHold_1)));
    p.controls.push_back(CheckOf(n + "PartialRedamperSwitch", "Partial Redamper Switch", BP::PARTIAL, 0x16,
                                 PCM_FIELD(Partial, PartialRedamperSwitch)));
    p.rows.push_back(PartialSwitchRow({1, 1, 1, 1}));
    // One control to a row, with no label cell because combo and check boxes show their own text.
    // Index 4 is the first after the switches.
    for (std::size_t i = 4; i < p.controls.size(); ++i) p.rows.push_back({{p.controls[i].name}, {}});
    return p;
}

// The place in the list is the stored value: 0 is Off, 1 to 95 are the controllers of the same
// number and 96 to 109 the named sources, so Velocity is 102. An item left out or added in the
// middle would shift the meaning of all after it.
std::vector<std::string> MatrixSources() {
    std::vector<std::string> items{"Source: Off"};
    for (int cc = 1; cc <= 95; ++cc) {
        char number[8];
        // Two digits at least, so 5 reads "CC05". The largest number here is 95, which fits the
        // buffer with its end mark.
        std::snprintf(number, sizeof number, "%02d", cc);
        items.push_back(std::string("Source: CC") + number);
    }
    for (const char* s : {"Pitch bend", "After touch", "Control 1", "Control 2", "Control 3", "Control 4", "Velocity",
                          "Key follow", "Tempo", "LF01", "LF02", "Pitch env", "TVF env", "TVA env"})
        items.push_back(std::string("Source: ") + s);
    return items;
}

// Again the index is the stored value: OFF is 0, CUT 2, PMT 28 and MFX 29. The four "---" entries
// give 30 to 33 an item to select, so such a value still has a place in the list.
std::vector<std::string> MatrixDestinations() {
    std::vector<std::string> items;
    for (const char* d : {"OFF", "PCH", "CUT", "RES", "LEV", "PAN", "DRY", "CHO", "REV", "PIT-LFO1", "PIT-LFO2",
                          "TVF-LFO1", "TVF-LFO2", "TVA-LFO1", "TVA-LFO2", "PAN-LFO1", "PAN-LFO2", "LFO1-RATE",
                          "LFO2-RATE", "PIT-ATK", "PIT-DCY", "PIT-REL", "TVF-ATK", "TVF-DCY", "TVF-REL", "TVA-ATK",
                          "TVA-DCY", "TVA-REL", "PMT", "MFX", "---", "---", "---", "---"})
        items.push_back(std::string("Destination: ") + d);
    return items;
}

// One set of controls serves all four matrix controls. Fields, positions and sensitivity labels
// ask MatrixShown at the time of use, so when the selector stores a new page and the page is
// rebuilt, the same controls stand for other data. The control names do not change with it.
PageDef MatrixControlPage() {
    PageDef p;
    p.controls = PartialSwitches();
    const std::string n = "EditTone_PCMSynthTone_MatrixControl1_";
    // The field belongs to the editor's state, not to the tone, so it is present even when no tone
    // is. Its four items also set the limit that AddChangeRows checks: 0 to 3 are stored, others
    // refused.
    auto selector = ComboOf("cbEditTone_PCMSynthTone_MatrixControl_Page", BP::COMMON, 0,
                            [](EditState& s) -> FieldRef { return FieldRef(&s.currentMatrixControlPage); },
                            Numbered("Matrix control ", 4));
    // Only what the page shows changes: the four matrix controls have been read with the common block.
    selector.action = ChangeAction::REBUILD_ONLY;
    p.controls.push_back(std::move(selector));
    auto source = ComboOf("cb" + n + "MatrixControlSource", BP::COMMON, 0,
                          [](EditState& s) -> FieldRef {
                              auto* c = Common(s);
                              return c ? FieldRef(&c->MatrixControlSource[MatrixShown(s)]) : FieldRef();
                          },
                          MatrixSources());
    // Replaces the fixed position 0 given above with one that follows the page shown. Each matrix
    // control takes nine positions, a source and four pairs of destination and sensitivity: the
    // third one's source is at 0x2B + 18 = 0x3D.
    source.position = [](const EditState& s) { return 0x2B + 9 * static_cast<int>(MatrixShown(s)); };
    p.controls.push_back(std::move(source));
    for (int d = 0; d < 4; ++d) {
        const auto k = static_cast<std::size_t>(d);
        auto destination = ComboOf("cb" + n + "MatrixControlDestination" + std::to_string(d), BP::COMMON, 0,
                                   [k](EditState& s) -> FieldRef {
                                       auto* c = Common(s);
                                       return c ? FieldRef(&c->MatrixControlDestination[MatrixShown(s)][k]) : FieldRef();
                                   },
                                   MatrixDestinations());
        // Destinations and sensitivities alternate, hence the step of 2. For the second matrix
        // control and d = 3 this is 0x2C + 9 + 6 = 0x3B; its sensitivity follows at 0x3C and the
        // next source at 0x3D.
        destination.position = [d](const EditState& s) { return 0x2C + 9 * static_cast<int>(MatrixShown(s)) + 2 * d; };
        destination.helpRefresh = true;
        p.controls.push_back(std::move(destination));
        auto sw = ComboOf("cbEditTone_PCMSynthTone_PartialControlSwitch0" + std::to_string(d), BP::PARTIAL, 0,
                          [k](EditState& s) -> FieldRef {
                              auto* x = Partial(s);
                              return x ? FieldRef(&x->PartialControlSwitch[MatrixShown(s)][k]) : FieldRef();
                          },
                          {"Off", "On", "Reverse"});
        // The switches lie in the partial block, not the common one, four to a matrix control
        // without gaps: 0x17 for the first up to 0x17 + 12 + 3 = 0x26 for the last.
        sw.position = [d](const EditState& s) { return 0x17 + 4 * static_cast<int>(MatrixShown(s)) + d; };
        p.controls.push_back(std::move(sw));
        // Named for the matrix control shown and the destination, so the four pages read apart.
        auto sens = SliderOf("sl" + n + "MatrixControlSens" + std::to_string(d), BP::COMMON, 0,
                             [k](EditState& s) -> FieldRef {
                                 auto* c = Common(s);
                                 return c ? FieldRef(&c->MatrixControlSens[MatrixShown(s)][k]) : FieldRef();
                             },
                             [d](const EditState& s, int v) {
                                 return "Matrix Control " + std::to_string(MatrixShown(s) + 1) + " Sens " +
                                        std::to_string(d + 1) + ": " + Signed(v - 64);
                             },
                             64);
        // One position after its destination. BuildPage also uses this to look up the slider's
        // range, so it must move with the page like the field does.
        sens.position = [d](const EditState& s) { return 0x2D + 9 * static_cast<int>(MatrixShown(s)) + 2 * d; };
        p.controls.push_back(std::move(sens));
    }
    p.rows.push_back(PartialSwitchRow({1, 1, 1, 1}));
    p.rows.push_back({{"cbEditTone_PCMSynthTone_MatrixControl_Page", "cb" + n + "MatrixControlSource"}, {}});
    for (int d = 0; d < 4; ++d) {
        const std::string digit = std::to_string(d);
        // The empty third cell leaves a quarter of the row blank, so the list gets half the width
        // and the switch a quarter.
        p.rows.push_back({{"cb" + n + "MatrixControlDestination" + digit, "cbEditTone_PCMSynthTone_PartialControlSwitch0" + digit, ""},
                          {2, 1, 1}});
        // Puts each sensitivity directly below its destination and switch, giving two rows for
        // each of the four destinations.
        p.rows.push_back(SliderRow("sl" + n + "MatrixControlSens" + digit));
    }
    return p;
}

}  // namespace velmora::editor::pcm_synth
