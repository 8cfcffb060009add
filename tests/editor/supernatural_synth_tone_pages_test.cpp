// The SuperNATURAL synth tone's pages Common to Misc as data, against the simulated module: every
// control at both ends of its range sends one DT1 that the module takes, at the address of the partial
// shown; what the module then holds reads back into the model; labels, the wave and phrase numbering,
// the mono switch, the ring switch, lists shorter than their parameter, and the help of every control.
#include "editor/kit/change_table.h"
#include "editor/kit/control.h"
#include "editor/page_data_fixture.h"
#include "editor/kit/parameter_map.h"
#include "editor/sn_synth/pages.h"
#include "editor/kit/tone_pages.h"
#include "editor/tone_reader.h"
#include "help/help.h"
#include "help/help_keys.h"
#include "help/help_pictures.h"
#include "model/parameter_table.h"

#include <QDir>
#include <QPainter>
#include "sim/simulated_module.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora::editor {
namespace {

using P = ProgramType;

// The page builders that Session::Build runs and the change rows that Session::Change applies come
// from this one table, so a control and the row that handles it belong to the same tone type.
const ToneTypePages& Pages() { return PagesOf(P::SUPERNATURAL_SYNTH_TONE); }

// A tone read from the module as the editor reads it, with the partial chosen read again.
struct Session {
    // Loads a tone into the zero-based part and reads it as the editor would. The part is put into
    // the state before QueryToneType gets that state, and the two flags go up only once the read
    // chain has run. A constructor cannot use ASSERT, so a failed load is recorded as a failure
    // and construction goes on; an empty string from LoadTone means success. Partial 0 needs no
    // second read.
    explicit Session(int part = 0, int partial = 0) {
        EXPECT_EQ(module.LoadTone(part, 95, 64, 0), "");
        state.currentPart = static_cast<std::uint8_t>(part);
        state.edit_State = Edit_State::NONE;
        Pump(QueryToneType(state));
        state.initDone = state.handleControlEvents = true;
        if (partial != 0) ReadPartial(partial);
    }
    // The partial is set first because the request is made from the state. The model holds one
    // partial at a time, so after this call Partial() refers to the newly read one.
    void ReadPartial(int partial) {
        state.currentPartial = static_cast<std::uint8_t>(partial);
        Pump(StartRequest(state, CurrentMidiRequest::QUERYING_SUPERNATURAL_SYNTH_TONE_PARTIAL));
    }
    // The whole tone again, keeping the partial.
    void ReRead() {
        const std::uint8_t partial = state.currentPartial;
        // Dropping the tone is what makes a read-back a proof. Change has already put the new
        // values into the model, and without this line a comparison could succeed on those instead
        // of on what the module sent.
        state.tone = {};
        state.initDone = false;
        Pump(QueryToneType(state));
        state.initDone = true;
        // The accessors below dereference the tone and its misc block without a check, so a chain
        // that stopped early is reported here first.
        EXPECT_TRUE(state.tone.superNATURALSynthTone && state.tone.superNATURALSynthTone->superNATURALSynthToneMisc);
        if (partial != 0) ReadPartial(partial);
    }
    void Pump(Bytes first) { PumpReadChain(module, state, std::move(first)); }
    // ApplyChange updates the state and returns the message; delivering it is left to this method.
    // A change that is not handled has an empty message and is not delivered, so the tests can
    // compare the count of module.received before and after. What the module might answer is
    // dropped.
    ChangeOutcome Change(const std::string& name, const ControlValue& v) {
        const ChangeOutcome out = ApplyChange(state, Pages().changes, name, v);
        if (!out.message.empty()) module.Receive(out.message, [](const platform::MidiMessage&) {});
        return out;
    }
    PageSpec Build(int page) const { return Pages().pages.at(static_cast<std::size_t>(page)).build(state); }
    // These three need a tone that has been read. Partial() and Misc() dereference a further
    // optional block each, so calling them on a fresh EditState would be undefined behaviour;
    // tests without a read use the state directly.
    model::SuperNATURALSynthToneCommon& Common() { return state.tone.superNATURALSynthTone->superNATURALSynthToneCommon; }
    model::SuperNATURALSynthTonePartial& Partial() { return *state.tone.superNATURALSynthTone->superNATURALSynthTonePartial; }
    model::SuperNATURALSynthToneMisc& Misc() { return *state.tone.superNATURALSynthTone->superNATURALSynthToneMisc; }

    sim::SimulatedModule module;
    EditState state;
};

// The value is the number shown beside the slider, not the stored byte. For a parameter centred on
// 64, Slider(10) ends up stored as 74, while for a plain level Slider(100) is stored as 100.
ControlValue Slider(double v) {
    ControlValue c;
    c.kind = CellKind::SLIDER;
    c.value = v;
    return c;
}
// The index counts list entries from 0 and is not the stored value either: entry 449 of the wave
// list is stored as wave 450. An index of -1 stands for a box with nothing selected.
ControlValue Combo(int index) {
    ControlValue c;
    c.kind = CellKind::COMBO_BOX;
    c.index = index;
    return c;
}
// Only the tick is given here. What a tick is stored as belongs to the control's row; the ring
// switch, for one, stores 2.
ControlValue Check(bool on) {
    ControlValue c;
    c.kind = CellKind::CHECK_BOX;
    c.checked = on;
    return c;
}

// The control's value at one end of its range.
ControlValue End(const CellSpec& cell, bool high) {
    // The high end of a list is its last entry, so an eight-entry box gives 7; an empty list would
    // give -1, which selects nothing. Check boxes take the default branch. A label would land
    // there as well, which is why the callers skip labels before asking for an end.
    switch (cell.kind) {
        case CellKind::SLIDER: return Slider(high ? cell.max : cell.min);
        case CellKind::COMBO_BOX: return Combo(high ? static_cast<int>(cell.items.size()) - 1 : 0);
        default: return Check(high);
    }
}

// Searches the nine pages first and then the partial switches, which are kept in a table of their
// own, and returns the first match. The pointer refers to the table's own element. It is null for
// an unknown name, which the test below rules out before it stores a name for reading back.
const kit::Control* ControlNamed(const std::string& name) {
    for (const auto& page : sns::Pages())
        for (const auto& c : page.controls)
            if (c.name == name) return &c;
    for (const auto& c : sns::PartialSwitches())
        if (c.name == name) return &c;
    return nullptr;
}

// A copy: the pages asked for are temporaries.
CellSpec Cell(const PageSpec& page, const std::string& name) {
    const CellSpec* c = page.Find(name);
    // Throws because ASSERT cannot be used in a function that returns a value. GoogleTest catches
    // the exception and reports it as a failure of the running test, which is better than
    // dereferencing a null cell.
    if (!c) throw std::runtime_error("no cell " + name);
    return *c;
}

// The parameter is the page's index. The partials are looped over inside the test, so a failure
// names its partial through SCOPED_TRACE and not through the test's name.
class EveryControlAtBothEnds : public testing::TestWithParam<int> {};

// Each page for each partial, part 3: every control at both ends sends one DT1 to its parameter in the
// partial's block (or the common or misc block), of the parameter's size, with a value in the module's
// range, and the module takes it. Re-reading the tone then gives the model what was stored.
TEST_P(EveryControlAtBothEnds, SendsAnInRangeDt1AtThePartialsAddressAndReadsBack) {
    const int page = GetParam();
    for (int partial = 0; partial < 3; ++partial) {
        SCOPED_TRACE("partial " + std::to_string(partial + 1));
        // A new session for each partial means that common and misc values changed in one round
        // cannot hide a fault in the next. Part index 2 is part 3, so a message addressed to the
        // first part by mistake would not match.
        Session s(2, partial);
        ASSERT_TRUE(s.state.tone.superNATURALSynthTone && s.state.tone.superNATURALSynthTone->superNATURALSynthTonePartial);
        // The page is built once, and both passes take their ranges and lists from it. The changes
        // made meanwhile do not alter the spec, as it is a value of its own.
        const PageSpec spec = s.Build(page);
        ASSERT_TRUE(spec.note.empty()) << spec.note;
        for (const bool high : {false, true}) {
            // Collects what was sent in this pass, by control name. It starts empty for the low
            // and for the high pass, and each pass ends with its own ReRead, so both ends are seen
            // to survive the way through the module.
            std::map<std::string, int> stored;
            for (const CellSpec* cell : spec.Cells()) {
                if (cell->kind == CellKind::LABEL) continue;
                SCOPED_TRACE(cell->name + (high ? " high" : " low"));
                const kit::Control* c = ControlNamed(cell->name);
                ASSERT_NE(c, nullptr);
                // Block and position come from the control's description, not from the message.
                // The message is then compared with them, so a row that wrote to a neighbouring
                // parameter would be caught even if its value were legal there.
                const ParameterPage block = kit::BlockOf(*c, P::SUPERNATURAL_SYNTH_TONE);
                const int position = kit::PositionOf(*c, s.state);
                const std::size_t before = s.module.received.size();
                const ChangeOutcome out = s.Change(cell->name, End(*cell, high));
                ASSERT_TRUE(out.handled);
                ASSERT_EQ(s.module.received.size(), before + 1);
                const auto range = FindParameter(P::SUPERNATURAL_SYNTH_TONE, block, position);
                ASSERT_TRUE(range.has_value());
                EXPECT_GE(out.stored, range->min);
                EXPECT_LE(out.stored, range->max);
                // Eleven bytes stand before the data, the last four of them the address at 7 to
                // 10, and two follow it, the checksum and the end byte. A one-byte parameter
                // therefore makes a message of 14 bytes and a four-byte one 17.
                EXPECT_EQ(out.message.size(), 13u + static_cast<std::size_t>(range->size));
                const Address expected = MakeAddress(s.state.Context(), P::SUPERNATURAL_SYNTH_TONE, block,
                                                     OffsetBytes(position));
                EXPECT_EQ(Address({out.message[7], out.message[8], out.message[9], out.message[10]}), expected);
                if (block == ParameterPage::PARTIAL) {
                    // The third address byte carries the partial: 0x20, 0x21 or 0x22. The expected
                    // address above is made from the same state as the message, so this fixed
                    // number is the independent check that the partial shown was the one
                    // addressed.
                    EXPECT_EQ(out.message[9], 0x20 + partial);
                }
                EXPECT_EQ(s.module.ParameterValue(expected), out.stored);
                stored[cell->name] = out.stored;
            }
            s.ReRead();
            for (const auto& [name, value] : stored) {
                SCOPED_TRACE("read back " + name);
                // The name was found when the value was stored, so the pointer is not null here.
                // The getter reads the model that ReRead has just filled from the module.
                EXPECT_EQ(ControlNamed(name)->field.get(s.state), value);
            }
            // The streamed text is evaluated only when the expectation fails, that is when the
            // list has a first element, so front() is never called on an empty list.
            EXPECT_TRUE(s.module.rejected.empty()) << s.module.rejected.front().reason;
        }
    }
}

// Range leaves out its end, so the pages run from 0 to 8. A tenth page would not be tested until
// the 9 is raised, and a 9 above the number of pages would make the name function below index past
// the end.
INSTANTIATE_TEST_SUITE_P(Pages, EveryControlAtBothEnds, testing::Range(0, 9),
                         [](const testing::TestParamInfo<int>& i) {
                             std::string n = sns::Pages()[static_cast<std::size_t>(i.param)].title;
                             // GoogleTest does not allow blanks in the name of a parameterised
                             // test, so the page title loses them.
                             std::erase(n, ' ');
                             return n;
                         });

TEST(SnSynthPages, EveryControlOfEveryPageResolvesToOneRowUnderOneName) {
    const ToneTypePages& pages = Pages();
    Session s;
    // This set spans all pages, so a control that appears on several of them, such as a partial
    // switch, counts once. The set inside the loop is new for each page, because there a repeated
    // name is a failure.
    std::set<std::string> names;
    for (std::size_t p = 0; p < sns::Pages().size(); ++p) {
        SCOPED_TRACE(pages.pages[p].name);
        EXPECT_EQ(pages.pages[p].name, sns::Pages()[p].title);
        const PageSpec spec = pages.pages[p].build(s.state);
        std::set<std::string> onPage;
        for (const CellSpec* cell : spec.Cells()) {
            if (cell->kind == CellKind::LABEL) continue;
            SCOPED_TRACE(cell->name);
            EXPECT_TRUE(onPage.insert(cell->name).second) << "one name twice on a page: the two would share their help";
            EXPECT_TRUE(cell->asksHelp);
            const ChangeRow* row = pages.changes.Find(cell->name);
            ASSERT_NE(row, nullptr);
            names.insert(cell->name);
            if (cell->kind == CellKind::SLIDER) {
                // The label the row rewrites is the one beside the slider.
                ASSERT_TRUE(spec.Find(row->labelName)) << row->labelName;
                // The slider's name and its label's name differ only in their first two letters:
                // "sl" is cut off and "tb" put in front. The other tests rely on this rule to find
                // the label of a slider.
                EXPECT_EQ(row->labelName, "tb" + cell->name.substr(2));
            }
        }
    }
    // The number of different control names over the nine pages. Adding or removing a control on
    // purpose means changing it here as well.
    EXPECT_EQ(names.size(), 78u);
    for (const char* moved : {"slEditTone_superNATURALSynthTone_LFO_ModulationLFOPanDepth",
                              "slEditTone_superNATURALSynthTone_LFO_LevelAftertouchSens"}) {
        ASSERT_TRUE(names.contains(moved)) << moved;
        ControlValue v = Slider(10);
        const ChangeOutcome out = s.Change(moved, v);
        EXPECT_TRUE(out.handled) << moved;
        // Shown as 10 and stored as 64 + 10. Both controls get the same value, and the two
        // expectations after the loop read the two model fields apart, so two rows that wrote to
        // one field would be noticed.
        EXPECT_EQ(out.stored, 74);
    }
    EXPECT_EQ(s.Partial().ModulationLFOPanDepth, 74);
    EXPECT_EQ(s.Partial().LevelAftertouchSens, 74);
    EXPECT_TRUE(s.module.rejected.empty());
}

TEST(SnSynthPages, LabelsAndSelectionsShowTheStoredValues) {
    Session s;
    struct Case {
        int page;
        std::string name;
        // Writes straight into the model, so no message goes out and the values need not be legal
        // for the module. That is how the out-of-range case at the end of the table is made.
        std::function<void(Session&, int)> put;
        int stored;
        double value;
        std::string label;
    };
    // Turns a pointer to a member into a setter for the partial that is held; the next line does
    // the same for the common block. The cast limits what a case can store to 0 to 255.
    auto partial = [](auto member) { return [member](Session& x, int v) { x.Partial().*member = static_cast<std::uint8_t>(v); }; };
    auto common = [](auto member) { return [member](Session& x, int v) { x.Common().*member = static_cast<std::uint8_t>(v); }; };
    using PT = model::SuperNATURALSynthTonePartial;
    using CT = model::SuperNATURALSynthToneCommon;
    // Three kinds of display are covered. Centred values show the stored number less 64, so 54
    // reads -10 and 255 reads 191. The downward bend shows its stored 24 negated. Pulse width
    // shift and tone level are shown as they are stored.
    const Case cases[] = {
        {4, "slEditTone_superNATURALSynthTone_Amp_AMPPan", partial(&PT::AMPPan), 0, -64, "AMP Pan: -64"},
        {4, "slEditTone_superNATURALSynthTone_Amp_AMPPan", partial(&PT::AMPPan), 64, 0, "AMP Pan: 0"},
        {4, "slEditTone_superNATURALSynthTone_Amp_AMPPan", partial(&PT::AMPPan), 127, 63, "AMP Pan: 63"},
        {3, "slEditTone_superNATURALSynthTone_Pitch_FILTERCutoffKeyfollow", partial(&PT::FILTERCutoffKeyfollow), 54, -10,
         "FILTER Cutoff Keyfollow: -10"},
        {3, "slEditTone_superNATURALSynthTone_Pitch_FILTERCutoffKeyfollow", partial(&PT::FILTERCutoffKeyfollow), 74, 10,
         "FILTER Cutoff Keyfollow: 10"},
        {2, "slEditTone_superNATURALSynthTone_Pitch_OSCPitch", partial(&PT::OSCPitch), 40, -24, "OSC Pitch: -24"},
        // A bend downward reads below zero, as the module and the PCM synth tone show it.
        {2, "slEditTone_superNATURALSynthTone_Pitch_PitchBendRangeDown", common(&CT::PitchBendRangeDown), 24, -24,
         "Pitch Bend Range Down: -24"},
        {6, "slEditTone_superNATURALSynthTone_LFO_ModulationLFORateControl", partial(&PT::ModulationLFORateControl), 1,
         -63, "Modulation LFO Rate Control: -63"},
        {1, "slEditTone_superNATURALSynthTone_Osc_PulseWidthShift", partial(&PT::OSCPulseWidthShift), 127, 127,
         "Pulse Width Shift: 127"},
        {0, "slEditTone_superNATURALSynthTone_Common_ToneLevel", common(&CT::ToneLevel), 0, 0, "Tone Level: 0"},
        // A value outside the range: the label tells it as it is, the slider stops at its end.
        {7, "slEditTone_superNATURALSynthTone_LFO_CutoffAftertouchSens", partial(&PT::CutoffAftertouchSens), 255, 191,
         "Cutoff Aftertouch Sens: 191"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.put(s, c.stored);
        const PageSpec page = s.Build(c.page);
        EXPECT_EQ(Cell(page, c.name).value, c.value);
        EXPECT_EQ(Cell(page, "tb" + c.name.substr(2)).text, c.label);
    }
    // Each case gives the stored value, the entry it must select and that entry's text, because
    // the three can differ. An octave shift of 61 is entry 0 and reads -3, a unison size of 3
    // reads 8, and filter mode 5 is entry 2.
    const struct {
        int page;
        std::string name;
        std::function<void(Session&)> put;
        int selected;
        std::string item;
    } combos[] = {
        {0, "cbEditTone_superNATURALSynthTone_Common_PhraseOctaveShift", [](Session& x) { x.Common().PhraseOctaveShift = 61; },
         0, "Phrase Octave Shift: -3"},
        {0, "cbEditTone_superNATURALSynthTone_Common_UnisonSize", [](Session& x) { x.Common().UnisonSize = 3; }, 3,
         "Unison Size: 8"},
        {0, "cbEditTone_SuperNATURALSynthTone_Common_PhraseNumber", [](Session& x) { x.Common().PhraseNumber = 243; },
         243, "Phrase 244: XV/Combination"},
        {0, "cbEditTone_SuperNATURALSynthTone_Common_PhraseNumber", [](Session& x) { x.Common().PhraseNumber = 0; }, 0,
         "Phrase 1: No Assign"},
        {1, "cbEditTone_superNATURALSynthTone_Partial_OscWave", [](Session& x) { x.Partial().OSCWave = 7; }, 7,
         "Wave form: PCM waveform"},
        {1, "cbEditTone_superNATURALSynthTone_Osc_WaveGain", [](Session& x) { x.Partial().WaveGain = 3; }, 3,
         "Wave Gain: +12 dB"},
        {2, "cbEditTone_superNATURALSynthTone_Pitch_OSCOctaveShift", [](Session& x) { x.Common().OctaveShift = 64; }, 3,
         "Octave Shift: 0"},
        {3, "cbEditTone_superNATURALSynthTone_Pitch_FILTERMode", [](Session& x) { x.Partial().FILTERMode = 5; }, 2,
         "Filter mode: LPF2"},
        {5, "cbEditTone_superNATURALSynthTone_LFO_LFOShape", [](Session& x) { x.Partial().LFOShape = 4; }, 4,
         "LFO Shape: Sample & hold"},
        {5, "cbEditTone_superNATURALSynthTone_LFO_LFOTempoSyncNote", [](Session& x) { x.Partial().LFOTempoSyncNote = 5; },
         5, "LFO Tempo Sync Note: 1"},
        {8, "cbEditTone_superNATURALSynthTone_Misc_EnvelopeLoopSyncNote",
         [](Session& x) { x.Misc().EnvelopeLoopSyncNote = 5; }, 5, "Envelope Loop Sync Note: 1/1"},
        {8, "cbEditTone_superNATURALSynthTone_Misc_EnvelopeLoopMode", [](Session& x) { x.Misc().EnvelopeLoopMode = 2; },
         2, "Envelope Loop: Tempo-sync"},
    };
    for (const auto& c : combos) {
        SCOPED_TRACE(c.item);
        c.put(s);
        const CellSpec cell = Cell(s.Build(c.page), c.name);
        // Asserted, not just expected: a selection of -1 cast to std::size_t would make the at()
        // below throw.
        ASSERT_EQ(cell.selected, c.selected);
        EXPECT_EQ(cell.items.at(static_cast<std::size_t>(c.selected)), c.item);
    }
}

TEST(SnSynthPages, WaveNumbersAreTheModulesOneTo450) {
    Session s;
    const std::string name = "cbEditTone_superNATURALSynthTone_Osc_WaveNumber";
    // The range in the parameter table is settled first, since the list has one entry for each
    // number in it: 1 to 450 makes 450 entries, and wave n is entry n - 1.
    const auto range = FindParameter(P::SUPERNATURAL_SYNTH_TONE, ParameterPage::PARTIAL, 0x35);
    ASSERT_TRUE(range);
    ASSERT_EQ(range->min, 1);
    ASSERT_EQ(range->max, 450);
    // The module's initial wave is the one the list shows under its number.
    const int initial = s.Partial().WaveNumber;
    const CellSpec cell = Cell(s.Build(1), name);
    ASSERT_EQ(cell.items.size(), 450u);
    EXPECT_EQ(cell.items.front(), "Wave 1: JP-8 Saw");
    EXPECT_EQ(cell.items.back(), "Wave 450: SynthFx 2");
    EXPECT_EQ(cell.selected, initial - 1);
    // Calling rfind with position 0 tests whether the text starts with the prefix. The colon
    // belongs to the prefix so that wave 1 is not taken for wave 10.
    EXPECT_EQ(cell.items.at(static_cast<std::size_t>(cell.selected)).rfind("Wave " + std::to_string(initial) + ": ", 0), 0u);
    // The last item is wave 450, sent as four nibbles 0 1 C 2.
    ChangeOutcome out = s.Change(name, Combo(449));
    ASSERT_TRUE(out.handled);
    EXPECT_EQ(out.stored, 450);
    EXPECT_EQ(Bytes(out.message.begin() + 11, out.message.begin() + 15), (Bytes{0x00, 0x01, 0x0C, 0x02}));
    out = s.Change(name, Combo(0));
    EXPECT_EQ(out.stored, 1);
    EXPECT_EQ(s.Partial().WaveNumber, 1);
    // A number the module does not have selects nothing.
    s.Partial().WaveNumber = 0;
    EXPECT_EQ(Cell(s.Build(1), name).selected, -1);
    s.Partial().WaveNumber = 65535;
    EXPECT_EQ(Cell(s.Build(1), name).selected, -1);
    EXPECT_TRUE(s.module.rejected.empty());
}

TEST(SnSynthPages, MonoPolyShowsAndSendsTheModulesMonoSwitch) {
    Session s;
    const std::string name = "cbEditTone_superNATURALSynthTone_Common_MonoPoly";
    const Address address = MakeAddress(s.state.Context(), P::SUPERNATURAL_SYNTH_TONE, ParameterPage::COMMON, 0x14);
    ASSERT_EQ(s.module.ParameterValue(address), 0);  // the module starts poly
    // The list has "Mono" first, so entry and stored value run in opposite directions: a stored 0
    // is entry 1 and a stored 1 is entry 0. The 255 matches neither and selects nothing.
    const struct {
        int stored, selected;
    } shown[] = {{0, 1}, {1, 0}, {255, -1}};
    for (const auto& c : shown) {
        s.Common().MonoPoly = static_cast<std::uint8_t>(c.stored);
        const CellSpec cell = Cell(s.Build(0), name);
        EXPECT_EQ(cell.selected, c.selected) << c.stored;
        if (c.selected >= 0) {
            EXPECT_EQ(cell.items[static_cast<std::size_t>(c.selected)], c.stored ? "Mono" : "Poly");
        }
    }
    ChangeOutcome out = s.Change(name, Combo(0));  // "Mono"
    EXPECT_EQ(out.stored, 1);
    EXPECT_EQ(s.module.ParameterValue(address), 1);
    out = s.Change(name, Combo(1));  // "Poly"
    EXPECT_EQ(out.stored, 0);
    EXPECT_EQ(s.module.ParameterValue(address), 0);
    EXPECT_EQ(s.Common().MonoPoly, 0);
    EXPECT_TRUE(s.module.rejected.empty());
}

// The model keeps the switch twice, as the number read from the module and as the boolean the tone
// files use. The page sends only 0 or 2, yet a 1 can be in the module, and that must not be
// altered just by showing it.
TEST(SnSynthPages, RingSwitchIsTwoWhenTickedAndKeepsAStoredOne) {
    Session s;
    const std::string name = "cbEditTone_superNATURALSynthTone_RINGSwitch";
    const Address address = MakeAddress(s.state.Context(), P::SUPERNATURAL_SYNTH_TONE, ParameterPage::COMMON, 0x1F);
    const std::size_t before = s.module.received.size();
    ChangeOutcome out = s.Change(name, Check(true));
    EXPECT_EQ(out.stored, 2);
    // Byte 11 is the first data byte, right behind the four address bytes.
    EXPECT_EQ(out.message.at(11), 2);
    EXPECT_EQ(s.module.ParameterValue(address), 2);
    EXPECT_TRUE(Cell(s.Build(0), name).checked);
    out = s.Change(name, Check(false));
    EXPECT_EQ(out.stored, 0);
    EXPECT_EQ(s.module.ParameterValue(address), 0);
    EXPECT_EQ(s.module.received.size(), before + 2);
    // A 1 in the module reads unticked, and building the page again leaves it there.
    ASSERT_TRUE(s.module.SetParameterValue(address, 1));
    s.ReRead();
    EXPECT_EQ(s.Common().RINGSwitchValue, 1);
    // Counted after the re-read, so that whatever the reading itself exchanged is not mistaken for
    // something sent by building the page.
    const std::size_t quiet = s.module.received.size();
    EXPECT_FALSE(Cell(s.Build(0), name).checked);
    EXPECT_EQ(s.module.received.size(), quiet);
    EXPECT_EQ(s.module.ParameterValue(address), 1);
    // The tone files' boolean follows what is sent.
    s.Change(name, Check(true));
    EXPECT_TRUE(s.Common().RINGSwitch);
    EXPECT_TRUE(s.module.rejected.empty());
}

TEST(SnSynthPages, EachFilterModeEntrySendsTheModulesNumberOfItsFilterAndAReadShowsIt) {
    // The module numbers its filters in an order of its own, which the page does not list them in.
    ASSERT_EQ(kit::ParameterNamed("SHPT_FILT_MODE").DisplayTexts(),
              (std::vector<std::string>{"BYPASS", "LPF1", "HPF", "BPF", "PKG", "LPF2", "LPF3", "LPF4"}));
    // Listed in the page's order, each entry with its position in the module's list above. The
    // third entry, LPF2, must send 5, for example, and a row that sent the entry's own index would
    // send 2.
    const struct {
        const char* entry;
        int value;
    } filters[] = {{"Filter mode: Bypass", 0}, {"Filter mode: LPF1", 1}, {"Filter mode: LPF2", 5},
                   {"Filter mode: LPF3", 6},   {"Filter mode: LPF4", 7}, {"Filter mode: HPF", 2},
                   {"Filter mode: BPF", 3},    {"Filter mode: PKG", 4}};
    Session s(0, 1);
    const std::string name = "cbEditTone_superNATURALSynthTone_Pitch_FILTERMode";
    const Address address = MakeAddress(s.state.Context(), P::SUPERNATURAL_SYNTH_TONE, ParameterPage::PARTIAL, 0x0A);
    std::vector<std::string> entries;
    for (const auto& f : filters) entries.emplace_back(f.entry);
    // The whole list is compared, which also settles that the index i used below means the same
    // entry here and on the page.
    ASSERT_EQ(Cell(s.Build(3), name).items, entries);
    for (std::size_t i = 0; i < std::size(filters); ++i) {
        SCOPED_TRACE(filters[i].entry);
        const ChangeOutcome out = s.Change(name, Combo(static_cast<int>(i)));
        ASSERT_TRUE(out.handled);
        const Bytes value{static_cast<std::uint8_t>(filters[i].value)};
        // Compared byte for byte with a message built from the address and the value, so header,
        // address, data and checksum are all covered.
        EXPECT_EQ(out.message, core::SystemExclusiveDT1Message(address, value));
        EXPECT_EQ(s.Partial().FILTERMode, filters[i].value);
        EXPECT_EQ(s.module.ParameterValue(address), filters[i].value);
    }
    // What the module holds, read, selects the entry of that filter.
    for (std::size_t i = 0; i < std::size(filters); ++i) {
        SCOPED_TRACE(filters[i].entry);
        ASSERT_TRUE(s.module.SetParameterValue(address, filters[i].value));
        // The value was set behind the editor's back, so the model still holds the one from
        // before; the partial has to be read again for the page to show it.
        s.ReadPartial(1);
        const CellSpec cell = Cell(s.Build(3), name);
        EXPECT_EQ(cell.selected, static_cast<int>(i));
    }
    // An entry past the list stands for no filter: nothing is stored or sent.
    const std::size_t before = s.module.received.size();
    EXPECT_FALSE(s.Change(name, Combo(8)).handled);
    EXPECT_EQ(s.module.received.size(), before);
    // The last round of the loop above set and read PKG, which is 4. The refused entry 8, one past
    // the last index of 7, must leave that value alone.
    EXPECT_EQ(s.Partial().FILTERMode, 4);
    EXPECT_TRUE(s.module.rejected.empty());
}

TEST(SnSynthPages, AStoredValueWithoutAnEntrySelectsNothingAndSendsNothing) {
    Session s;
    // The three values are put into the model only. Phrase number 243 shows the entry "Phrase
    // 244", so 244 is a number without an entry.
    s.Misc().EnvelopeLoopSyncNote = 21;  // the module's own range ends at 21, the list at 19
    s.Common().PhraseNumber = 244;
    s.Partial().FILTERMode = 255;  // a short reply
    const struct {
        int page;
        const char* name;
    } cases[] = {{8, "cbEditTone_superNATURALSynthTone_Misc_EnvelopeLoopSyncNote"},
                 {0, "cbEditTone_SuperNATURALSynthTone_Common_PhraseNumber"},
                 {3, "cbEditTone_superNATURALSynthTone_Pitch_FILTERMode"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cell(s.Build(c.page), c.name).selected, -1);
        const std::size_t before = s.module.received.size();
        // A box without a selection reports -1. Handling it as a change would overwrite a stored
        // value the user never touched, so it has to be refused and nothing may be sent.
        EXPECT_FALSE(s.Change(c.name, Combo(-1)).handled);
        EXPECT_EQ(s.module.received.size(), before);
    }
    EXPECT_EQ(s.Misc().EnvelopeLoopSyncNote, 21);
    // The sync note is misc byte 05.
    const ChangeOutcome out = s.Change(cases[0].name, Combo(19));
    EXPECT_EQ(Bytes(out.message.begin() + 7, out.message.begin() + 11), (Bytes{0x19, 0x01, 0x50, 0x05}));
    EXPECT_TRUE(s.module.rejected.empty());
}

TEST(SnSynthPages, CommonRowsOfThePitchPageGoToTheCommonBlockWhateverThePartial) {
    Session s(0, 2);
    ChangeOutcome out = s.Change("cbEditTone_superNATURALSynthTone_Pitch_OSCOctaveShift", Combo(0));
    // These five bytes are the address and the first data byte. The third address byte is 00, the
    // common block, although the third partial is current, and entry 0 sends 0x3D, which is 61 or
    // three octaves below 64.
    EXPECT_EQ(Bytes(out.message.begin() + 7, out.message.begin() + 12), (Bytes{0x19, 0x01, 0x00, 0x15, 0x3D}));
    out = s.Change("slEditTone_superNATURALSynthTone_Amp_AMPLevel", Slider(100));
    // A partial's own parameter does follow the current partial: 0x20 + 2 gives 22, and the level
    // of 100 is sent as 0x64.
    EXPECT_EQ(Bytes(out.message.begin() + 7, out.message.begin() + 12), (Bytes{0x19, 0x01, 0x22, 0x15, 0x64}));
    EXPECT_EQ(out.labelText, "AMP Level: 100");
    out = s.Change("cbEditTone_SuperNATURALSynthTone_Common_PhraseNumber", Combo(200));
    // The phrase number goes out as four nibbles: 200 is 0xC8, hence 0 0 C 8.
    EXPECT_EQ(Bytes(out.message.begin() + 11, out.message.begin() + 15), (Bytes{0x00, 0x00, 0x0C, 0x08}));
    EXPECT_TRUE(s.module.rejected.empty());
}

TEST(SnSynthPages, APageWhoseBlockIsNotHeldSaysSoAndShowsNoControls) {
    // Only the tone type is set and nothing has been read, so the optional blocks are empty. Both
    // the builders and ApplyChange must notice that and not dereference them.
    EditState s;
    s.currentProgramType = P::SUPERNATURAL_SYNTH_TONE;
    for (std::size_t p = 0; p < sns::Pages().size(); ++p) {
        const PageSpec page = Pages().pages[p].build(s);
        EXPECT_TRUE(page.rows.empty());
        EXPECT_FALSE(page.note.empty());
    }
    ControlValue v = Slider(10);
    EXPECT_FALSE(ApplyChange(s, Pages().changes, "slEditTone_superNATURALSynthTone_Amp_AMPLevel", v).handled);
}

// Every control of the nine pages has its own help entry under its name; the combo boxes whose
// choices are explained one by one have an entry for each choice.
TEST(SnSynthHelp, EveryControlHasItsOwnEntry) {
    const help::Help help;
    const auto& table = help.Table();
    Session s;
    const std::map<std::string, std::size_t> perChoice = {{"cbEditTone_superNATURALSynthTone_Partial_OscWave", 8},
                                                          {"cbEditTone_superNATURALSynthTone_LFO_LFOShape", 6},
                                                          {"cbEditTone_superNATURALSynthTone_LFO_ModulationLFOShape", 6},
                                                          {"cbEditTone_superNATURALSynthTone_Misc_EnvelopeLoopMode", 3}};
    // The page's own controls with entries: neither the description nor the top bar's.
    auto own = [&](std::size_t page) {
        std::size_t n = 0;
        for (const help::HelpEntries& e : table.Controls(3, page)) n += !help::IsSharedEntry(e.control);
        return n;
    };
    for (std::size_t p = 0; p < sns::Pages().size(); ++p) {
        const PageSpec page = Pages().pages[p].build(s.state);
        std::size_t controls = 0;
        for (const CellSpec* cell : page.Cells()) {
            if (cell->kind == CellKind::LABEL) continue;
            SCOPED_TRACE(cell->name);
            ++controls;
            ASSERT_NE(table.At(3, p, cell->name, 0), nullptr);
            const auto choices = perChoice.contains(cell->name) ? perChoice.at(cell->name) : 1u;
            EXPECT_EQ(table.SubItemCount(3, p, cell->name), choices);
            // Each choice asks for its own entry, the others fall back to their one entry.
            if (cell->kind != CellKind::COMBO_BOX) continue;
            // Every seventh entry is tried, which keeps long lists cheap: the 450 waves are
            // sampled at 0, 7 and so on up to 448, 65 in all. A box of eight entries is tried at 0
            // and 7, a shorter one at 0 only.
            for (std::size_t k = 0; k < cell->items.size(); k += 7) {
                    const auto key = help::PageControlKey(3, static_cast<std::uint8_t>(p), cell->name,
                                                          help::ControlKind::ComboBox, static_cast<int>(k));
                    ASSERT_TRUE(key);
                    // Both sides are looked up in the same table, once through the key and once
                    // directly. A box with an entry for each choice must give entry k, and any
                    // other box its entry 0.
                    EXPECT_EQ(table.Find(key->toneType, key->page, key->control, key->subItem),
                              table.At(3, p, cell->name, k < choices ? k : 0));
                }
        }
        EXPECT_EQ(own(p), controls) << "no entry without a control";
    }
    // The partial switches read the same on the seven pages, and the quoted texts are exact.
    for (std::size_t p = 1; p <= 7; ++p)
        EXPECT_EQ(table.At(3, p, "cbEditTone_superNATURALSynthTone_Partial3Switch", 0)->Text,
                  "Use this button to turn on partial 3 to be heard.\r\n");
    EXPECT_EQ(table.At(3, 0, "cbEditTone_superNATURALSynthTone_Common_MonoPoly", 0)->Text,
              "Specifies whether notes will sound polyphonically (POLY) or monophonically (MONO).\r\n");
    EXPECT_EQ(table.At(3, 0, "cbEditTone_superNATURALSynthTone_RINGSwitch", 0)->HeadingImage, "MFX/Common/01.png");
    EXPECT_EQ(table.At(3, 0, "cbEditTone_superNATURALSynthTone_RINGSwitch", 0)->SpaceAssign, 0x5450);
    EXPECT_EQ(table.At(3, 5, "cbEditTone_superNATURALSynthTone_LFO_LFOShape", 4)->Image, "SNS/Osc/07.png");
    EXPECT_EQ(table.At(3, 6, "cbEditTone_superNATURALSynthTone_LFO_ModulationLFOShape", 4)->HeadingImage, "");
    EXPECT_EQ(table.At(3, 6, "slEditTone_superNATURALSynthTone_LFO_ModulationLFORate", 0)->Text,
              table.At(3, 5, "slEditTone_superNATURALSynthTone_LFO_LFORate", 0)->Text);
    EXPECT_EQ(table.At(3, 6, "slEditTone_superNATURALSynthTone_LFO_ModulationLFOPanDepth", 0)->Text,
              table.At(3, 5, "slEditTone_superNATURALSynthTone_LFO_LFOPanDepth", 0)->Text);
    EXPECT_EQ(table.At(3, 8, "cbEditTone_superNATURALSynthTone_Misc_EnvelopeLoopMode", 1)->HeadingImage,
              "SNS/Misc/01.png");
    // The MFX control page and the save page.
    EXPECT_EQ(own(10), 12u);
    EXPECT_EQ(own(11), 4u);
    EXPECT_EQ(table.At(3, 11, "cbEditTone_SaveTone_SlotNumber", 0)->Text, "Select a slot to save the tone in.\r\n");
}


TEST(SnSynthHelp, EveryPictureItNamesIsDrawn) {
    const help::Help help;
    std::set<std::string> names;
    help.Table().ForEach([&](std::size_t t, std::size_t, const std::string&, std::size_t, const help::HelpItem& item) {
        // The first argument is the tone type's index in the help table, the same 3 that the
        // lookups in the test above use.
        if (t != 3) return;
        if (!item.HeadingImage.empty()) names.insert(item.HeadingImage);
        if (!item.Image.empty()) names.insert(item.Image);
    });
    EXPECT_EQ(names.size(), 17u);  // waveforms, filter curves, envelopes, ring modulation, unison
    // Three columns of 400 with gaps of 10 fill the width of 1230 exactly. The 17 pictures need
    // six rows, which end at 10 + 5 * 216 + 200 = 1290. A seventh row would begin at 1306 and be
    // cut off.
    QImage sheet(1230, 1320, QImage::Format_RGB32);
    sheet.fill(QColor(0x90, 0x90, 0x90));
    QPainter painter(&sheet);
    int i = 0;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(help::HasHelpPicture(name));
        const QImage image = help::HelpPictureImage(name);
        ASSERT_FALSE(image.isNull());
        // Samples every fourth pixel both ways and counts those darker than grey 160. An empty
        // white picture counts 0 and fails the limit of 50.
        int dark = 0;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4) dark += qGray(image.pixel(x, y)) < 160;
        EXPECT_GT(dark, 50) << "a drawn picture shows something";
        // Picture 4, for example, goes to column 1 and row 1, at 420 and 226. drawImage scales the
        // picture to this rectangle, whatever its own size.
        const QRect cell(10 + (i % 3) * 410, 10 + (i / 3) * 216, 400, 200);
        painter.drawImage(cell, image);
        painter.drawText(cell.adjusted(4, 2, 0, 0), QString::fromStdString(name));
        ++i;
    }
    // Ended before saving, so that the painter is no longer at work on the image when it is
    // written out. The sheet is for looking at; the result of the save does not affect the test.
    painter.end();
    sheet.save(test::ScreenshotPath(QStringLiteral("help-pictures-sn-synth")));
}

}  // namespace
}  // namespace velmora::editor
