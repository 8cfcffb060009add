// The PCM synth tone's fifteen pages as data against the simulated module: every control resolves,
// reaches both ends of its parameter's range at the right address, round-trips through the module,
// and labels what it shows; the PMT entry and matrix control selectors; the range ordering.
#include "editor/kit/change_table.h"
#include "editor/kit/edit_address.h"
#include "editor/page_data_fixture.h"
#include "editor/kit/parameter_map.h"
#include "editor/pcm_synth/pages.h"
#include "editor/tone_pages.h"
#include "editor/tone_reader.h"
#include "data/data_files.h"
#include "help/help.h"
#include "help/help_keys.h"
#include "help/help_pictures.h"
#include "help/help_table_data.h"
#include "model/name_tables.h"
#include "sim/simulated_module.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <set>
#include <string_view>
#include <vector>

namespace velmora::editor {
namespace {

using P = ProgramType;
using R = CurrentMidiRequest;

// This must equal the number of rows in kPageControls, since the page loops below use the same
// index for both.
constexpr int kPages = 15;
// Every page's own controls by name, in the order the page lays them out: a control added to, moved
// off or renamed on a page shows here, and so does its help entry below.
const std::vector<std::vector<std::string_view>> kPageControls = {
    {"cbEditTone_PCMSynthTone_PhraseNumber", "cbEditTone_PCMSynthTone_PhraseOctaveShift", "slEditTone_PCMSynthTone_ToneLevel", "slEditTone_PCMSynthTone_TonePan", "cbEditTone_PCMSynthTone_TonePriority", "cbEditTone_PCMSynthTone_OctaveShift", "cbEditTone_PCMSynthTone_StretchTuneDepth", "slEditTone_PCMSynthTone_CoarseTune", "slEditTone_PCMSynthTone_FineTune", "slEditTone_PCMSynthTone_AnalogFeel", "slEditTone_PCMSynthTone_CutoffOffset", "slEditTone_PCMSynthTone_ResonanceOffset", "slEditTone_PCMSynthTone_AttackTimeOffset", "slEditTone_PCMSynthTone_ReleaseTimeOffset", "slEditTone_PCMSynthTone_VelocitySenseOffset", "cbEditTone_PCMSynthTone_MonoPoly", "cbEditTone_PCMSynthTone_Legato", "cbEditTone_PCMSynthTone_LegatoTrigger", "cbEditTone_PCMSynthTone_Portamento", "cbEditTone_PCMSynthTone_PortamentoMode", "cbEditTone_PCMSynthTone_PortamentoType", "cbEditTone_PCMSynthTone_PortamentoStart", "slEditTone_PCMSynthTone_PortamentoTime"},
    {"cbEditTone_PCMSynthTone_Partial1Switch", "cbEditTone_PCMSynthTone_Partial2Switch", "cbEditTone_PCMSynthTone_Partial3Switch", "cbEditTone_PCMSynthTone_Partial4Switch", "cbEditTone_PCMSynthTone_Wave_WaveGroupType", "cbEditTone_PCMSynthTone_Wave_WaveGain", "cbEditTone_PCMSynthTone_Wave_WaveNumberL", "cbEditTone_PCMSynthTone_Wave_WaveNumberR", "cbEditTone_PCMSynthTone_Wave_WaveTempoSync", "cbEditTone_PCMSynthTone_Wave_WaveFXMSwitch", "cbEditTone_PCMSynthTone_Wave_FXMColor", "slEditTone_pCMSynthTone_Wave_WaveFXMDepth", "cbEditTone_PCMSynthTone_Wave_PartialDelayMode", "slEditTone_PCMSynthTone_Wave_PartialDelayTime"},
    {"cbEditTone_PCMSynthTone_Partial1Switch", "cbEditTone_PCMSynthTone_Partial2Switch", "cbEditTone_PCMSynthTone_Partial3Switch", "cbEditTone_PCMSynthTone_Partial4Switch", "cbEditTone_PCMSynthTone_PMT", "cbEditTone_PCMSynthTone_PMT_PMTVelocityControl", "cbEditTone_PCMSynthTone_PMTControlSwitch", "cbEditTone_PCMSynthTone_PMT_StructureType1_2", "cbEditTone_PCMSynthTone_PMT_Booster1_2", "cbEditTone_PCMSynthTone_PMT_StructureType3_4", "cbEditTone_PCMSynthTone_PMT_Booster3_4", "slEditTone_PCMSynthTone_PMT_PMTKeyboardFadeWidthUpper", "slEditTone_PCMSynthTone_PMT_PMTKeyboardRangeUpper", "slEditTone_PCMSynthTone_PMT_PMTKeyboardRangeLower", "slEditTone_PCMSynthTone_PMT_PMTKeyboardFadeWidthLower", "slEditTone_PCMSynthTone_PMT_PMTVelocityFadeWidthUpper", "slEditTone_PCMSynthTone_PMT_PMTVelocityRangeUpper", "slEditTone_PCMSynthTone_PMT_PMTVelocityRangeLower", "slEditTone_PCMSynthTone_PMT_PMTVelocityFadeWidthLower"},
    {"cbEditTone_PCMSynthTone_Partial1Switch", "cbEditTone_PCMSynthTone_Partial2Switch", "cbEditTone_PCMSynthTone_Partial3Switch", "cbEditTone_PCMSynthTone_Partial4Switch", "slEditTone_PCMSynthTone_Pitch_PartialCoarseTune", "slEditTone_PCMSynthTone_Pitch_PartialFineTune", "cbEditTone_PCMSynthTone_Pitch_PartialRandomPitchDepth", "slEditTone_PCMSynthTone_Pitch_WavePitchKeyfollow", "slEditTone_PCMSynthTone_Pitch_PitchBendRangeUp", "slEditTone_PCMSynthTone_Pitch_PitchBendRangeDown"},
    {"cbEditTone_PCMSynthTone_Partial1Switch", "cbEditTone_PCMSynthTone_Partial2Switch", "cbEditTone_PCMSynthTone_Partial3Switch", "cbEditTone_PCMSynthTone_Partial4Switch", "slEditTone_PCMSynthTone_Pitchenvelope_PitchEnvDepth", "slEditTone_PCMSynthTone_Pitchenvelope_PitchEnvVelocitySens", "slEditTone_PCMSynthTone_Pitchenvelope_PitchEnvTime1VelocitySens", "slEditTone_PCMSynthTone_Pitchenvelope_PitchEnvTime4VelocitySens", "slEditTone_PCMSynthTone_Pitchenvelope_PitchEnvTimeKeyfollow", "slEditTone_PCMSynthTone_Pitchenvelope_PitchEnvTime1", "slEditTone_PCMSynthTone_Pitchenvelope_PitchEnvTime2", "slEditTone_PCMSynthTone_Pitchenvelope_PitchEnvTime3", "slEditTone_PCMSynthTone_Pitchenvelope_PitchEnvTime4", "slEditTone_PCMSynthTone_Pitchenvelope_PitchEnvLevel0", "slEditTone_PCMSynthTone_Pitchenvelope_PitchEnvLevel1", "slEditTone_PCMSynthTone_Pitchenvelope_PitchEnvLevel2", "slEditTone_PCMSynthTone_Pitchenvelope_PitchEnvLevel3", "slEditTone_PCMSynthTone_Pitchenvelope_PitchEnvLevel4"},
    {"cbEditTone_PCMSynthTone_Partial1Switch", "cbEditTone_PCMSynthTone_Partial2Switch", "cbEditTone_PCMSynthTone_Partial3Switch", "cbEditTone_PCMSynthTone_Partial4Switch", "cbEditTone_PCMSynthTone_TVF_TVFFilterType", "slEditTone_PCMSynthTone_TVF_TVFCutoffFrequency", "slEditTone_PCMSynthTone_TVF_TVFResonance", "slEditTone_PCMSynthTone_TVF_TVFCutoffKeyfollow", "cbEditTone_PCMSynthTone_TVF_TVFCutoffVelocityCurve", "slEditTone_PCMSynthTone_TVF_TVFCutoffVelocitySens", "slEditTone_PCMSynthTone_TVF_TVFResonanceVelocitySens"},
    {"cbEditTone_PCMSynthTone_TVFEnvelope_TVFEnvVelocityCurve", "cbEditTone_PCMSynthTone_Partial1Switch", "cbEditTone_PCMSynthTone_Partial2Switch", "cbEditTone_PCMSynthTone_Partial3Switch", "cbEditTone_PCMSynthTone_Partial4Switch", "slEditTone_PCMSynthTone_TVFEnvelope_TVFEnvDepth", "slEditTone_PCMSynthTone_TVFEnvelope_TVFEnvVelocitySens", "slEditTone_PCMSynthTone_TVFEnvelope_TVFEnvTime1VelocitySens", "slEditTone_PCMSynthTone_TVFEnvelope_TVFEnvTime4VelocitySens", "slEditTone_PCMSynthTone_TVFEnvelope_TVFEnvTimeKeyfollow", "slEditTone_PCMSynthTone_TVFEnvelope_TVFEnvTime0", "slEditTone_PCMSynthTone_TVFEnvelope_TVFEnvTime1", "slEditTone_PCMSynthTone_TVFEnvelope_TVFEnvTime2", "slEditTone_PCMSynthTone_TVFEnvelope_TVFEnvTime3", "slEditTone_PCMSynthTone_TVFEnvelope_TVFEnvLevel0", "slEditTone_PCMSynthTone_TVFEnvelope_TVFEnvLevel1", "slEditTone_PCMSynthTone_TVFEnvelope_TVFEnvLevel2", "slEditTone_PCMSynthTone_TVFEnvelope_TVFEnvLevel3", "slEditTone_PCMSynthTone_TVFEnvelope_TVFEnvLevel4"},
    {"cbEditTone_PCMSynthTone_Partial1Switch", "cbEditTone_PCMSynthTone_Partial2Switch", "cbEditTone_PCMSynthTone_Partial3Switch", "cbEditTone_PCMSynthTone_Partial4Switch", "slEditTone_PCMSynthTone_TVA_PartialOutputLevel", "cbEditTone_PCMSynthTone_TVA_TVALevelVelocityCurve", "slEditTone_PCMSynthTone_TVA_TVALevelVelocitySens", "slEditTone_PCMSynthTone_TVA_BiasLevel", "slEditTone_PCMSynthTone_TVA_BiasPosition", "cbEditTone_PCMSynthTone_TVA_BiasDirection", "slEditTone_PCMSynthTone_TVA_PartialPan", "slEditTone_PCMSynthTone_TVA_PartialPanKeyfollow", "slEditTone_PCMSynthTone_TVA_PartialRandomPanDepth", "slEditTone_PCMSynthTone_TVA_PartialAlternatePanDepth"},
    {"cbEditTone_PCMSynthTone_Partial1Switch", "cbEditTone_PCMSynthTone_Partial2Switch", "cbEditTone_PCMSynthTone_Partial3Switch", "cbEditTone_PCMSynthTone_Partial4Switch", "slEditTone_PCMSynthTone_TVAEnvelope_TVAEnvTime1VelocitySens", "slEditTone_PCMSynthTone_TVAEnvelope_TVAEnvTime4VelocitySens", "slEditTone_PCMSynthTone_TVAEnvelope_TVAEnvTimeKeyfollow", "slEditTone_PCMSynthTone_TVAEnvelope_TVAEnvTime1", "slEditTone_PCMSynthTone_TVAEnvelope_TVAEnvTime2", "slEditTone_PCMSynthTone_TVAEnvelope_TVAEnvTime3", "slEditTone_PCMSynthTone_TVAEnvelope_TVAEnvTime4", "slEditTone_PCMSynthTone_TVAEnvelope_TVAEnvLevel1", "slEditTone_PCMSynthTone_TVAEnvelope_TVAEnvLevel2", "slEditTone_PCMSynthTone_TVAEnvelope_TVAEnvLevel3"},
    {"cbEditTone_PCMSynthTone_Partial1Switch", "cbEditTone_PCMSynthTone_Partial2Switch", "cbEditTone_PCMSynthTone_Partial3Switch", "cbEditTone_PCMSynthTone_Partial4Switch", "slEditTone_PCMSynthTone_Output_PartialOutputLevel", "slEditTone_PCMSynthTone_Output_PartialChorusSendLevel", "slEditTone_PCMSynthTone_Output_PartialReverbSendLevel"},
    {"cbEditTone_PCMSynthTone_Partial1Switch", "cbEditTone_PCMSynthTone_Partial2Switch", "cbEditTone_PCMSynthTone_Partial3Switch", "cbEditTone_PCMSynthTone_Partial4Switch", "cbEditTone_PCMSynthTone_LFO1_LFO1Waveform", "slEditTone_PCMSynthTone_LFO1_LFORate", "slEditTone_PCMSynthTone_LFO1_LFORateDetune", "cbEditTone_PCMSynthTone_LFO1_LFOOffset", "slEditTone_PCMSynthTone_LFO1_LFODelayTime", "slEditTone_PCMSynthTone_LFO1_LFODelayTimeKeyfollow", "cbEditTone_PCMSynthTone_LFO1_LFOFadeMode", "slEditTone_PCMSynthTone_LFO1_LFOFadeTime", "cbEditTone_PCMSynthTone_LFO1KeyTrigger", "slEditTone_PCMSynthTone_LFO1_LFOPitchDepth", "slEditTone_PCMSynthTone_LFO1_LFOTVFDepth", "slEditTone_PCMSynthTone_LFO1_LFOTVADepth", "slEditTone_PCMSynthTone_LFO1_LFOPanDepth"},
    {"cbEditTone_PCMSynthTone_Partial1Switch", "cbEditTone_PCMSynthTone_Partial2Switch", "cbEditTone_PCMSynthTone_Partial3Switch", "cbEditTone_PCMSynthTone_Partial4Switch", "cbEditTone_PCMSynthTone_LFO2_LFO2Waveform", "slEditTone_PCMSynthTone_LFO2_LFORate", "slEditTone_PCMSynthTone_LFO2_LFORateDetune", "cbEditTone_PCMSynthTone_LFO2_LFOOffset", "slEditTone_PCMSynthTone_LFO2_LFODelayTime", "slEditTone_PCMSynthTone_LFO2_LFODelayTimeKeyfollow", "cbEditTone_PCMSynthTone_LFO2_LFOFadeMode", "slEditTone_PCMSynthTone_LFO2_LFOFadeTime", "cbEditTone_PCMSynthTone_LFO2KeyTrigger", "slEditTone_PCMSynthTone_LFO2_LFOPitchDepth", "slEditTone_PCMSynthTone_LFO2_LFOTVFDepth", "slEditTone_PCMSynthTone_LFO2_LFOTVADepth", "slEditTone_PCMSynthTone_LFO2_LFOPanDepth"},
    {"cbEditTone_PCMSynthTone_StepLFO_LFOStepType", "cbEditTone_PCMSynthTone_Partial1Switch", "cbEditTone_PCMSynthTone_Partial2Switch", "cbEditTone_PCMSynthTone_Partial3Switch", "cbEditTone_PCMSynthTone_Partial4Switch", "slEditTone_PCMSynthTone_StepLFO_LFOStep0", "slEditTone_PCMSynthTone_StepLFO_LFOStep1", "slEditTone_PCMSynthTone_StepLFO_LFOStep2", "slEditTone_PCMSynthTone_StepLFO_LFOStep3", "slEditTone_PCMSynthTone_StepLFO_LFOStep4", "slEditTone_PCMSynthTone_StepLFO_LFOStep5", "slEditTone_PCMSynthTone_StepLFO_LFOStep6", "slEditTone_PCMSynthTone_StepLFO_LFOStep7", "slEditTone_PCMSynthTone_StepLFO_LFOStep8", "slEditTone_PCMSynthTone_StepLFO_LFOStep9", "slEditTone_PCMSynthTone_StepLFO_LFOStep10", "slEditTone_PCMSynthTone_StepLFO_LFOStep11", "slEditTone_PCMSynthTone_StepLFO_LFOStep12", "slEditTone_PCMSynthTone_StepLFO_LFOStep13", "slEditTone_PCMSynthTone_StepLFO_LFOStep14", "slEditTone_PCMSynthTone_StepLFO_LFOStep15"},
    {"cbEditTone_PCMSynthTone_Partial1Switch", "cbEditTone_PCMSynthTone_Partial2Switch", "cbEditTone_PCMSynthTone_Partial3Switch", "cbEditTone_PCMSynthTone_Partial4Switch", "cbEditTone_PCMSynthTone_Control_PartialEnvMode", "cbEditTone_PCMSynthTone_PartialReceiveBender", "cbEditTone_PCMSynthTone_PartialReceiveExpression", "cbEditTone_PCMSynthTone_PartialReceiveHold_1", "cbEditTone_PCMSynthTone_PartialRedamperSwitch"},
    {"cbEditTone_PCMSynthTone_Partial1Switch", "cbEditTone_PCMSynthTone_Partial2Switch", "cbEditTone_PCMSynthTone_Partial3Switch", "cbEditTone_PCMSynthTone_Partial4Switch", "cbEditTone_PCMSynthTone_MatrixControl_Page", "cbEditTone_PCMSynthTone_MatrixControl1_MatrixControlSource", "cbEditTone_PCMSynthTone_MatrixControl1_MatrixControlDestination0", "cbEditTone_PCMSynthTone_PartialControlSwitch00", "slEditTone_PCMSynthTone_MatrixControl1_MatrixControlSens0", "cbEditTone_PCMSynthTone_MatrixControl1_MatrixControlDestination1", "cbEditTone_PCMSynthTone_PartialControlSwitch01", "slEditTone_PCMSynthTone_MatrixControl1_MatrixControlSens1", "cbEditTone_PCMSynthTone_MatrixControl1_MatrixControlDestination2", "cbEditTone_PCMSynthTone_PartialControlSwitch02", "slEditTone_PCMSynthTone_MatrixControl1_MatrixControlSens2", "cbEditTone_PCMSynthTone_MatrixControl1_MatrixControlDestination3", "cbEditTone_PCMSynthTone_PartialControlSwitch03", "slEditTone_PCMSynthTone_MatrixControl1_MatrixControlSens3"},
};

// The built pages and the change table come from the same registration the editor looks up by tone
// type, so the tests run against the rows the editor uses.
const ToneTypePages& Pcm() { return PagesOf(P::PCM_SYNTH_TONE); }

// A data set message taken apart: where it writes and what it writes, without header, checksum and
// end byte.
struct Dt1 {
    Address address;
    Bytes data;
};
Dt1 Decode(const Bytes& m) {
    Dt1 d;
    // A message too short to carry data, such as the empty one of a selector, gives a result
    // without data instead of a read past its end.
    if (m.size() < core::DT1_OVERHEAD_BYTES) return d;
    d.address = {m[7], m[8], m[9], m[10]};
    // The last two bytes are the checksum and the end of the exclusive message, so they are cut
    // off. Decode does not check the header or the checksum.
    d.data.assign(m.begin() + core::DT1_DATA_START, m.end() - 2);
    return d;
}
// A single byte is the value itself. Longer data holds one nibble per byte, the highest first: 00
// 00 0F 03 gives 15 * 16 + 3 = 243. Empty data gives 0.
int ValueOf(const Bytes& data) {
    if (data.size() == 1) return data[0];
    int v = 0;
    for (std::uint8_t nibble : data) v = v * 16 + nibble;
    return v;
}

// Finds the description a control was built from, which holds its action, display and model field.
// The search stays on the given page because the partial switches appear under the same names on
// many pages. An unknown name fails the test without stopping it and gives a default description.
kit::Control Described(int page, const std::string& name) {
    for (const auto& c : pcm_synth::Pages()[static_cast<std::size_t>(page)].controls)
        if (c.name == name) return c;
    ADD_FAILURE() << "no control " << name;
    return {};
}

class PcmSynthTonePages : public PageDataFixture {
protected:
    PcmSynthTonePages() : PageDataFixture(P::PCM_SYNTH_TONE, 87) {}
    void SetUp() override {
        PageDataFixture::SetUp();
        if (HasFatalFailure()) return;
        state = ReadTone();  // as the page holds it once its read has run to the end
        // The tests dereference these blocks without asking again, so a read that did not deliver
        // them has to end the test here.
        ASSERT_TRUE(state.tone.pCMSynthTone && state.tone.pCMSynthTone->pCMSynthTonePMT &&
                    state.tone.pCMSynthTone->pCMSynthToneCommon2);
    }
    // The part's tone read afresh from the module, with partial `partial` shown, each read run to
    // its end as the page's input handler runs it.
    EditState ReadTone(int partial = 0) {
        EditState s;
        // One read is a chain in which a reply can lead to the next request. PumpReadChain carries
        // the messages between the state and the module, then Tick is called until it has nothing
        // left to do. The loop body is empty because the work happens in the condition.
        const auto read = [&](Bytes first) {
            PumpReadChain(module, s, std::move(first));
            while (editor::Tick(s) != TickAction::NOTHING) {
            }
        };
        // The state starts with no read under way, and the query for the tone type then begins the
        // first chain.
        s.edit_State = Edit_State::NONE;
        read(QueryToneType(s));
        // The first chain leaves partial 0 in the model, so another partial takes a second request
        // for its block.
        if (partial != 0) {
            // The partial is set before StartRequest, which gets nothing but the state and the
            // kind of request and so has to take the partial from the state.
            s.currentPartial = static_cast<std::uint8_t>(partial);
            s.handleControlEvents = false;
            read(StartRequest(s, R::QUERYING_PCM_SYNTH_TONE_PARTIAL));
        }
        // These flags are set after the last chain has run, so the state handed to a test is that
        // of a page ready for the user's changes.
        s.initDone = s.handleControlEvents = true;
        return s;
    }
    // The page is built again at each call, so a test can write into the model and see at once
    // what the page would show. The cell is returned as a copy because the page it lies in ends
    // with the call. A missing cell is reported as a failure and replaced by an empty one.
    CellSpec Cell(int page, const std::string& name) const {
        const PageSpec spec = Build(page);
        const CellSpec* cell = spec.Find(name);
        if (!cell) ADD_FAILURE() << "no cell " << name;
        return cell ? *cell : CellSpec{};
    }
    // The change as the page makes it; what it sends is handed to the module by Send, where a test wants it.
    ChangeOutcome Change(const std::string& name, ControlValue v) { return ApplyChange(state, Pcm().changes, name, v); }
    // These three helpers stand for a user's move. Each fills the field its kind of control uses
    // and leaves the rest neutral; -1 as the index means that no entry is selected.
    static ControlValue SliderAt(double value) { return {CellKind::SLIDER, value, -1, false, {}}; }
    static ControlValue Choice(int index) { return {CellKind::COMBO_BOX, 0, index, false, {}}; }
    static ControlValue Box(bool on) { return {CellKind::CHECK_BOX, 0, -1, on, {}}; }
    void Send(const Bytes& m) {
        // The module's answer goes to an empty callback, since the tests look at what the module
        // stored and not at what it replies.
        module.Receive(m, [](const platform::MidiMessage&) {});
    }
};

TEST_F(PcmSynthTonePages, EveryControlOfEveryPageHasItsChangeRowAndItsOwnName) {
    for (int page = 0; page < kPages; ++page) {
        SCOPED_TRACE(Pcm().pages[static_cast<std::size_t>(page)].name);
        // The page is held in a variable because Cells() gives pointers into it.
        const PageSpec spec = Build(page);
        std::set<std::string> names;
        std::set<std::string> labels;
        std::vector<std::string> shown;
        for (const CellSpec* cell : spec.Cells()) {
            if (cell->kind == CellKind::LABEL) {
                // Labels are gathered apart from the controls: they have no change row of their
                // own, and the loop below needs their names to check the rows that rewrite them.
                if (!cell->name.empty()) labels.insert(cell->name);
                continue;
            }
            EXPECT_NE(Pcm().changes.Find(cell->name), nullptr) << cell->name;
            EXPECT_TRUE(names.insert(cell->name).second) << cell->name << " twice: its help would be the other's";
            // The set above finds duplicates but loses the order, so the names are also kept as a
            // list, which must match the fixed one entry by entry.
            shown.push_back(cell->name);
        }
        const auto& fixed = kPageControls[static_cast<std::size_t>(page)];
        EXPECT_EQ(shown, std::vector<std::string>(fixed.begin(), fixed.end()));
        // A label the change path rewrites is one the page shows.
        for (const CellSpec* cell : spec.Cells()) {
            // A row may have no label to rewrite. Where it names one, that label must be on this
            // page, or the text for a changed value would have nowhere to go.
            const ChangeRow* row = cell->kind == CellKind::LABEL ? nullptr : Pcm().changes.Find(cell->name);
            if (row && !row->labelName.empty()) {
                EXPECT_TRUE(labels.contains(row->labelName)) << row->labelName;
            }
        }
    }
    // The odd spellings of the pages are the names the change path knows.
    for (const char* name : {"slEditTone_pCMSynthTone_Wave_WaveFXMDepth", "cbEditTone_PCMSynthTone_LFO2_LFO2Waveform",
                             "cbEditTone_PCMSynthTone_LFO1KeyTrigger", "cbEditTone_PCMSynthTone_PartialReceiveHold_1",
                             "slEditTone_PCMSynthTone_Pitchenvelope_PitchEnvTime4",
                             "slEditTone_PCMSynthTone_TVFEnvelope_TVFEnvTime0"})
        EXPECT_NE(Pcm().changes.Find(name), nullptr) << name;
}

TEST_F(PcmSynthTonePages, BuildingAPageSendsNothingAndChangesNothing) {
    // The level stands in for the model: it is read before and after the pages are built.
    const auto before = state.tone.pCMSynthTone->pCMSynthToneCommon.Level;
    for (int page = 0; page < kPages; ++page) (void)Build(page);
    EXPECT_EQ(state.tone.pCMSynthTone->pCMSynthToneCommon.Level, before);
    EXPECT_TRUE(module.received.size() > 0);  // the read only
    // Byte 6 is the command. If each message is a data request, building the pages has written
    // nothing to the module.
    for (const auto& m : module.received) EXPECT_EQ(m[6], core::COMMAND_RQ1);
}

// Every control of every page at both ends: the message goes to the parameter's address with the
// parameter's size, the value is the module's min or max (or inside the range for a shorter list), the
// module takes it, and a fresh read gives the model the same value back.
TEST_F(PcmSynthTonePages, EachControlReachesBothEndsOfItsParameterAtItsAddressAndRoundTrips) {
    for (int page = 0; page < kPages; ++page) {
        SCOPED_TRACE(Pcm().pages[static_cast<std::size_t>(page)].name);
        // The first pass moves the controls to their lower end and the second to their upper end.
        // Both passes build the page again, so the second one starts from the lists and ranges
        // that the first has left.
        for (int end = 0; end < 2; ++end) {
            const PageSpec spec = Build(page);
            // The values are collected here and compared after one fresh read for the whole page.
            // That read also shows when a later control has overwritten the value of an earlier
            // one.
            std::vector<std::pair<kit::Control, int>> moved;
            for (const CellSpec* cell : spec.Cells()) {
                if (cell->kind == CellKind::LABEL) continue;
                SCOPED_TRACE(cell->name + (end ? " at its top" : " at its bottom"));
                const kit::Control c = Described(page, cell->name);
                if (c.action == ChangeAction::REBUILD_ONLY) continue;  // selectors: their own tests
                ControlValue v;
                // The ends come from the cell the page really shows, not from the parameter table,
                // so a slider or list built with the wrong range is caught below. A list's upper
                // end is its last entry.
                if (cell->kind == CellKind::SLIDER) v = SliderAt(end ? cell->max : cell->min);
                else if (cell->kind == CellKind::COMBO_BOX) v = Choice(end ? static_cast<int>(cell->items.size()) - 1 : 0);
                else v = Box(end == 1);
                const ChangeOutcome out = Change(cell->name, v);
                ASSERT_TRUE(out.handled);
                // The position depends on the state as well as on the control, since the chosen
                // PMT entry or matrix control decides which copy of a parameter is meant.
                const int position = kit::PositionOf(c, state);
                const ParameterPage block = kit::BlockOf(c, P::PCM_SYNTH_TONE);
                // The parameter table is the independent side of the comparison: it gives the size
                // in bytes and the smallest and largest stored value for this position.
                const auto range = FindParameter(P::PCM_SYNTH_TONE, block, position);
                ASSERT_TRUE(range.has_value());
                const Dt1 dt1 = Decode(out.message);
                EXPECT_EQ(dt1.address, MakeAddress(state.Context(), P::PCM_SYNTH_TONE, block, OffsetBytes(position)));
                EXPECT_EQ(static_cast<int>(dt1.data.size()), range->size);
                const int value = ValueOf(dt1.data);
                // The bytes sent and the value the change path reports as stored must agree,
                // otherwise the model and the module would drift apart.
                EXPECT_EQ(value, out.stored);
                EXPECT_GE(value, range->min);
                EXPECT_LE(value, range->max);
                // A list that offers fewer entries than the parameter has values cannot reach both
                // ends, so it is held to the range alone. A list of four entries for the range 0
                // to 3 satisfies 4 == 3 - 0 + 1 and is checked at its ends too.
                const bool wholeRange = cell->kind != CellKind::COMBO_BOX ||
                                        static_cast<int>(cell->items.size()) == range->max - range->min + 1;
                if (wholeRange) {
                    // A slider that shows the stored value negated has its ends the other way round.
                    const bool top = (end == 1) != (c.display.factor < 0);
                    EXPECT_EQ(value, top ? range->max : range->min);
                }
                // Follow-ups are not sent here. They are not needed: the PMT page has the upper
                // bound before the lower one, so both end at the same value in either pass, and
                // each is sent by its own move.
                Send(out.message);
                EXPECT_EQ(module.ParameterValue(dt1.address), value);
                moved.emplace_back(c, value);
            }
            // The values come back through a new state, so the check covers what the module holds
            // and how a reply is parsed, not just what the change path wrote into the old state.
            EditState reread = ReadTone();
            for (auto& [c, value] : moved) {
                SCOPED_TRACE(c.name);
                EXPECT_EQ(c.field.get(reread), value);
            }
        }
    }
}

TEST_F(PcmSynthTonePages, ChangesOfAPartialGoToThePartialShown) {
    // Partials count from 0, so 2 is the third one, and its block is read before it is changed.
    state = ReadTone(2);
    // LPF2 on the third partial of part 1.
    ChangeOutcome out = Change("cbEditTone_PCMSynthTone_TVF_TVFFilterType", Choice(5));
    EXPECT_TRUE(out.helpRefresh);
    // The blocks of the partials lie 2 apart in the third address byte: 20, 22, 24. The filter
    // type is byte 48 within the block.
    EXPECT_EQ(Decode(out.message).address, (Address{0x19, 0x00, 0x24, 0x48}));
    EXPECT_EQ(Decode(out.message).data, Bytes{5});
    // A byte past 127 of the partial block: LFO2's delay time lies at 01 00.
    state = ReadTone(1);
    out = Change("slEditTone_PCMSynthTone_LFO2_LFODelayTime", SliderAt(100));
    // Address bytes hold seven bits, so the offset 01 00 carries into the third byte: partial 2
    // starts at 22 00, and its LFO2 delay time lies at 23 00. The LFO1 delay time at 72 is still
    // below the carry and stays in 22.
    EXPECT_EQ(Decode(out.message).address, (Address{0x19, 0x00, 0x23, 0x00}));
    out = Change("slEditTone_PCMSynthTone_LFO1_LFODelayTime", SliderAt(100));
    EXPECT_EQ(Decode(out.message).address, (Address{0x19, 0x00, 0x22, 0x72}));
    // The partial switches belong to the mapping table, whatever partial is shown.
    out = Change("cbEditTone_PCMSynthTone_Partial3Switch", Box(true));
    // Partial 2 is shown here, yet the switch of partial 3 is written. It is the byte just before
    // the keyboard range of the third PMT entry, which starts at 18.
    EXPECT_EQ(Decode(out.message).address, (Address{0x19, 0x00, 0x10, 0x17}));
    EXPECT_EQ(Decode(out.message).data, Bytes{1});
    Send(out.message);
}

TEST_F(PcmSynthTonePages, ThePhraseNumberTravelsInTheModulesFourNibbles) {
    const ChangeOutcome out = Change("cbEditTone_PCMSynthTone_PhraseNumber", Choice(243));
    const Dt1 d = Decode(out.message);
    EXPECT_EQ(d.address, (Address{0x19, 0x00, 0x30, 0x38}));
    // 243 is F3 in hexadecimal, so the nibbles are 0, 0, F and 3. The module puts them together
    // again, and ParameterValue below gives 243.
    EXPECT_EQ(d.data, (Bytes{0x00, 0x00, 0x0F, 0x03}));
    Send(out.message);
    EXPECT_EQ(module.ParameterValue(d.address), 243);
}

TEST_F(PcmSynthTonePages, NibbleValuesAndTensGoOutAsTheModuleHoldsThem) {
    // Each row gives a slider position, the bytes expected and the label. A rate of 149 is 95 in
    // hexadecimal and travels as 09 05; from 128 on the label is a note length. Pan and offsets
    // are stored with 64 added, so -10 becomes 54. Keyfollow is stored in tens around 64: 60 gives
    // 64 + 6 = 70. A position between two tens loses its fraction: -15 gives 62.5, stored as 62,
    // and 15 gives 65.5, stored as 65.
    const struct {
        const char* name;
        double shown;
        Bytes data;
        const char* label;
    } cases[] = {
        {"slEditTone_PCMSynthTone_LFO1_LFORate", 127, {0x07, 0x0F}, "LFO Rate: 127"},
        {"slEditTone_PCMSynthTone_LFO2_LFORate", 128, {0x08, 0x00}, "LFO Rate: 1/64T"},
        {"slEditTone_PCMSynthTone_LFO1_LFORate", 149, {0x09, 0x05}, "LFO Rate: 2/1"},
        {"slEditTone_PCMSynthTone_Wave_PartialDelayTime", 127, {0x07, 0x0F}, "Partial Delay Time: 127"},
        {"slEditTone_PCMSynthTone_Wave_PartialDelayTime", 149, {0x09, 0x05}, "Partial Delay Time: 2/1"},
        {"slEditTone_PCMSynthTone_Pitch_WavePitchKeyfollow", 60, {70}, "Wave Pitch Keyfollow: 60"},
        {"slEditTone_PCMSynthTone_Pitch_WavePitchKeyfollow", -200, {44}, "Wave Pitch Keyfollow: -200"},
        {"slEditTone_PCMSynthTone_TVF_TVFCutoffKeyfollow", -15, {62}, "TVF Cutoff Keyfollow: -20"},
        {"slEditTone_PCMSynthTone_Pitchenvelope_PitchEnvTimeKeyfollow", 15, {65}, "Time Keyfollow: 10"},
        {"slEditTone_PCMSynthTone_Pitch_PitchBendRangeDown", -48, {48}, "Pitch Bend Range Down: -48"},
        {"slEditTone_PCMSynthTone_Pitch_PitchBendRangeUp", 48, {48}, "Pitch Bend Range Up: 48"},
        {"slEditTone_PCMSynthTone_TonePan", -64, {0}, "Pan: L64"},
        {"slEditTone_PCMSynthTone_TonePan", 0, {64}, "Pan: Center"},
        {"slEditTone_PCMSynthTone_TonePan", 63, {127}, "Pan: R63"},
        {"slEditTone_PCMSynthTone_TVA_PartialAlternatePanDepth", -63, {1}, "Alternate Pan Depth: L63"},
        {"slEditTone_PCMSynthTone_TVA_BiasPosition", 60, {60}, "Bias Position: C4"},
        {"slEditTone_PCMSynthTone_StepLFO_LFOStep15", 36, {100}, "Step 16: 36"},
        {"slEditTone_PCMSynthTone_StepLFO_LFOStep0", -36, {28}, "Step 1: -36"},
        {"slEditTone_PCMSynthTone_AttackTimeOffset", -10, {54}, "Attack time offset: -10"},
    };
    for (const auto& c : cases) {
        // Several rows use the same control, so the trace names the position as well.
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.shown));
        const ChangeOutcome out = Change(c.name, SliderAt(c.shown));
        ASSERT_TRUE(out.handled);
        EXPECT_EQ(Decode(out.message).data, c.data);
        // The label is made from the stored value and not from the slider's position, which is why
        // -15 is labelled -20 and 15 is labelled 10.
        EXPECT_EQ(out.labelText, c.label);
        Send(out.message);
    }
}

// What the pages show for stored values at the centre, the ends and beyond the lists.
TEST_F(PcmSynthTonePages, LabelsAndListsShowStoredValuesAtTheCentreTheEndsAndBeyond) {
    // The references lead into the fixture's state. Writing through them changes the model without
    // any message, and the next Cell call builds the page from the changed values.
    auto& tone = *state.tone.pCMSynthTone;
    auto& partial = tone.pCMSynthTonePartial;
    auto& pmt = *tone.pCMSynthTonePMT;
    // These two helpers take the page index and the cell name and give the label's text or the
    // list's selected index.
    auto label = [&](int page, const std::string& name) { return Cell(page, name).text; };
    auto selected = [&](int page, const std::string& name) { return Cell(page, name).selected; };
    tone.pCMSynthToneCommon.Pan = 0;
    EXPECT_EQ(label(0, "tbEditTone_PCMSynthTone_TonePan"), "Pan: L64");
    tone.pCMSynthToneCommon.Pan = 64;
    EXPECT_EQ(label(0, "tbEditTone_PCMSynthTone_TonePan"), "Pan: Center");
    // The slider shows the stored value less 64, so the centre is 0.
    EXPECT_EQ(Cell(0, "slEditTone_PCMSynthTone_TonePan").value, 0);
    tone.pCMSynthToneCommon.FineTune = 14;
    // The stored 14 less 64 is -50, which is also the slider's lower end.
    EXPECT_EQ(label(0, "tbEditTone_PCMSynthTone_FineTune"), "Fine tune: -50");
    EXPECT_EQ(Cell(0, "slEditTone_PCMSynthTone_FineTune").min, -50);
    tone.pCMSynthToneCommon.OctaveShift = 61;
    // The smallest stored octave shift is 61, so the list index is the stored value less 61.
    EXPECT_EQ(selected(0, "cbEditTone_PCMSynthTone_OctaveShift"), 0);
    tone.pCMSynthToneCommon.OctaveShift = 200;  // a damaged reply
    // A stored value outside the list selects nothing. It must not pick a neighbouring entry,
    // which the user would take for the tone's real setting.
    EXPECT_EQ(selected(0, "cbEditTone_PCMSynthTone_OctaveShift"), -1);
    EXPECT_EQ(Cell(0, "cbEditTone_PCMSynthTone_PhraseNumber").items.front(), "Phrase0:No Assign");

    pmt.PMTKeyboardRangeLower[0] = 0;
    pmt.PMTKeyboardRangeUpper[0] = 127;
    // The stored keys 0 and 127 are the ends of the keyboard, C-1 and G9.
    EXPECT_EQ(label(2, "tbEditTone_PCMSynthTone_PMT_PMTKeyboardRangeLower"), "PMT1 Keyboard Range Lower: C-1");
    EXPECT_EQ(label(2, "tbEditTone_PCMSynthTone_PMT_PMTKeyboardRangeUpper"), "PMT1 Keyboard Range Upper: G9");
    pmt.PMTKeyboardRangeLower[0] = 12;
    EXPECT_EQ(label(2, "tbEditTone_PCMSynthTone_PMT_PMTKeyboardRangeLower"), "PMT1 Keyboard Range Lower: C");
    pmt.PMTKeyboardRangeLower[0] = 255;  // no such key
    // A key without a name is shown as its number, so a damaged value can still be seen.
    EXPECT_EQ(label(2, "tbEditTone_PCMSynthTone_PMT_PMTKeyboardRangeLower"), "PMT1 Keyboard Range Lower: 255");
    const CellSpec velocity = Cell(2, "slEditTone_PCMSynthTone_PMT_PMTVelocityRangeLower");
    // Velocity ranges start at 1, unlike the keyboard ranges, which start at 0.
    EXPECT_EQ(velocity.min, 1);
    EXPECT_EQ(velocity.max, 127);

    partial.WaveNumberL = 1083;
    // 1083 is the last wave of the internal list, so it is the highest number that still selects
    // an entry; 5000 selects none.
    EXPECT_EQ(Cell(1, "cbEditTone_PCMSynthTone_Wave_WaveNumberL").items.back(), "1083: REV Metro");
    EXPECT_EQ(selected(1, "cbEditTone_PCMSynthTone_Wave_WaveNumberL"), 1083);
    partial.WaveNumberL = 5000;
    EXPECT_EQ(selected(1, "cbEditTone_PCMSynthTone_Wave_WaveNumberL"), -1);
    // An SRX group's waves have no names here: they are listed by number, so none reads wrongly.
    partial.WaveGroupType = 1;
    partial.WaveNumberL = 1200;
    const CellSpec srx = Cell(1, "cbEditTone_PCMSynthTone_Wave_WaveNumberL");
    EXPECT_EQ(srx.selected, 1200);
    EXPECT_EQ(srx.items[1200], "Wave number 1200");
    EXPECT_EQ(srx.items[5], "Wave number 5");
    // Changing the partial shown alters the labels alone. The model still holds the block of the
    // first partial, which does not matter for these texts.
    state.currentPartial = 2;
    EXPECT_EQ(label(1, "tbEditTone_Wave_WaveNumberR"), "Right wave, Partial 3:");
    EXPECT_EQ(label(3, "tbEditTone_PCMSynthTone_Pitch_PartialCoarseTune").substr(0, 9), "Partial 3");

    partial.PartialDelayTime = 128;
    // The first value past the plain numbers 0 to 127 is the first note length.
    EXPECT_EQ(label(1, "tbEditTone_PCMSynthTone_Wave_PartialDelayTime"), "Partial Delay Time: 1/64T");
    partial.LFO1.LFORate = 140;
    EXPECT_EQ(label(10, "tbEditTone_PCMSynthTone_LFO1_LFORate"), "LFO Rate: 1/4");
    partial.LFO2.LFORate = 239;  // two nibbles of a short reply
    // 239 is EF in hexadecimal, the nibbles 14 and 15. It lies past 149, the last value with a
    // note length, so the number itself is shown.
    EXPECT_EQ(label(11, "tbEditTone_PCMSynthTone_LFO2_LFORate"), "LFO Rate: 239");
    partial.TVF.TVFCutoffKeyfollow = 44;
    // 44 is 20 below the centre of 64, and each step counts ten: -200.
    EXPECT_EQ(label(5, "tbEditTone_PCMSynthTone_TVF_TVFCutoffKeyfollow"), "TVF Cutoff Keyfollow: -200");
    partial.TVF.TVFEnvTime[3] = 127;
    // The array counts from 0 and the label from 1.
    EXPECT_EQ(label(6, "tbEditTone_PCMSynthTone_TVFEnvelope_TVFEnvTime3"), "Time 4: 127");
    partial.BiasPosition = 127;
    EXPECT_EQ(label(7, "tbEditTone_PCMSynthTone_TVA_BiasPosition"), "Bias Position: G9");
    partial.PartialPan = 65;
    EXPECT_EQ(label(7, "tbEditTone_PCMSynthTone_TVA_PartialPan"), "Partial Pan: R1");
    partial.TVA.TVAEnvTimeKeyfollow = 65;
    EXPECT_EQ(label(8, "tbEditTone_PCMSynthTone_TVAEnvelope_TVAEnvTimeKeyfollow"), "TVA Env Time Keyfollow: 10");
    partial.PartialRandomPitchDepth = 30;
    const CellSpec depth = Cell(3, "cbEditTone_PCMSynthTone_Pitch_PartialRandomPitchDepth");
    // The entry is compared by its text: the stored 30 has to select the list's "1200".
    EXPECT_EQ(depth.items[static_cast<std::size_t>(depth.selected)], "1200");
    partial.LFOStepType = 7;
    EXPECT_EQ(selected(12, "cbEditTone_PCMSynthTone_StepLFO_LFOStepType"), -1);
    tone.pCMSynthToneCommon.MatrixControlSource[0] = 105;
    const CellSpec source = Cell(14, "cbEditTone_PCMSynthTone_MatrixControl1_MatrixControlSource");
    EXPECT_EQ(source.items.size(), 110u);
    EXPECT_EQ(source.items[105], "Source: LF01");
    // Index 33 is the last of the 34 destinations.
    EXPECT_EQ(Cell(14, "cbEditTone_PCMSynthTone_MatrixControl1_MatrixControlDestination0").items[33],
              "Destination: ---");
    // A combo box without a selection sends nothing.
    EXPECT_FALSE(Change("cbEditTone_PCMSynthTone_StepLFO_LFOStepType", Choice(-1)).handled);
}

// The wave group chosen through the change path is sent once and rebuilds the Wave page, whose lists
// then hold the new group's waves by number, not the internal waves' names.
TEST_F(PcmSynthTonePages, ChoosingAnotherWaveGroupSendsItOnceAndListsThatGroupsWavesByNumber) {
    // The reference stays good through the change, because ApplyChange writes into the same state,
    // so it also shows the new group below.
    auto& partial = state.tone.pCMSynthTone->pCMSynthTonePartial;
    // The test needs a tone that starts in the internal group. With group 1 already set there
    // would be no change to see.
    ASSERT_EQ(partial.WaveGroupType, 0);
    const model::PCMWaveNames names;
    EXPECT_EQ(Cell(1, "cbEditTone_PCMSynthTone_Wave_WaveNumberL").items[1], names.Names[1]);
    // The wave number is kept to show at the end that changing the group leaves it as it was.
    const int left = partial.WaveNumberL;

    const ChangeOutcome out = Change("cbEditTone_PCMSynthTone_Wave_WaveGroupType", Choice(1));
    ASSERT_TRUE(out.handled);
    // REBUILD_PAGE goes with a message, while the PMT selector answers REBUILD_ONLY and sends
    // none.
    EXPECT_EQ(out.action, ChangeAction::REBUILD_PAGE);
    EXPECT_TRUE(out.followUps.empty());
    // Decode does not check the header, so the message as a whole is checked here first.
    ASSERT_TRUE(core::IsIntegraDt1(out.message));
    const Dt1 d = Decode(out.message);
    // Partial 1 of part 1: the wave group is byte 27 of its block.
    EXPECT_EQ(d.address, (Address{0x19, 0x00, 0x20, 0x27}));
    EXPECT_EQ(d.data, Bytes{1});
    // The fixture's read has already filled the list of received messages, so they are counted
    // from here on.
    const std::size_t before = module.received.size();
    Send(out.message);
    EXPECT_EQ(module.received.size(), before + 1);
    EXPECT_EQ(module.ParameterValue(d.address), 1);
    // The change path has updated the model as well, and the page built next takes its lists from
    // that.
    EXPECT_EQ(partial.WaveGroupType, 1);

    const PageSpec page = Build(1);
    EXPECT_EQ(page.Find("cbEditTone_PCMSynthTone_Wave_WaveGroupType")->selected, 1);
    for (const char* name : {"cbEditTone_PCMSynthTone_Wave_WaveNumberL", "cbEditTone_PCMSynthTone_Wave_WaveNumberR"}) {
        SCOPED_TRACE(name);
        const CellSpec* list = page.Find(name);
        ASSERT_NE(list, nullptr);
        // The list by number is as long as the list of internal names, so a wave number selects
        // the same index in both.
        ASSERT_EQ(list->items.size(), names.Names.size());
        // Entry 0 means no wave in any group, so it keeps its name and the loop starts at 1.
        EXPECT_EQ(list->items[0], "0: Off");
        for (std::size_t k = 1; k < list->items.size(); ++k)
            ASSERT_EQ(list->items[k], "Wave number " + std::to_string(k));
    }
    EXPECT_EQ(page.Find("cbEditTone_PCMSynthTone_Wave_WaveNumberL")->selected, left);
    EXPECT_EQ(module.received.size(), before + 1) << "building the page sends nothing";
}

// The range rule: a bound moved past its partner takes the partner along, and both are sent.
TEST_F(PcmSynthTonePages, ABoundMovedPastItsPartnerTakesThePartnerAlongAndBothAreSent) {
    // The index counts from 0, so 1 is the entry labelled PMT2.
    state.currentPMT = 1;
    auto& pmt = *state.tone.pCMSynthTone->pCMSynthTonePMT;
    // The bound is set in the model alone, which puts it below the 70 that comes next whatever the
    // tone holds.
    pmt.PMTKeyboardRangeUpper[1] = 60;
    ChangeOutcome out = Change("slEditTone_PCMSynthTone_PMT_PMTKeyboardRangeLower", SliderAt(70));
    // A PMT entry takes 9 bytes. The lower keyboard bound of the first entry is at 06, so that of
    // the second is at 06 + 9 = 0F, with its upper bound right after it.
    EXPECT_EQ(Decode(out.message).address, (Address{0x19, 0x00, 0x10, 0x0F}));
    EXPECT_EQ(Decode(out.message).data, Bytes{70});
    ASSERT_EQ(out.followUps.size(), 1u);
    EXPECT_EQ(Decode(out.followUps[0].message).address, (Address{0x19, 0x00, 0x10, 0x10}));
    EXPECT_EQ(Decode(out.followUps[0].message).data, Bytes{70});
    // The follow-up names the partner's control, its new position and its label, which is what the
    // page needs to show the partner at its new place.
    EXPECT_EQ(out.followUps[0].controlName, "slEditTone_PCMSynthTone_PMT_PMTKeyboardRangeUpper");
    EXPECT_EQ(out.followUps[0].shownValue, 70);
    EXPECT_EQ(out.followUps[0].labelText, "PMT2 Keyboard Range Upper: A#4");
    EXPECT_EQ(pmt.PMTKeyboardRangeUpper[1], 70);
    // Both messages are handed over, the moved bound first. Without the second one the module
    // would keep its old upper bound, and the read at the end would find that.
    Send(out.message);
    Send(out.followUps[0].message);

    state.currentPMT = 0;
    pmt.PMTVelocityRangeLower[0] = 40;
    // Now the other direction: the upper bound goes to 20, below the lower one at 40, and pulls it
    // down.
    out = Change("slEditTone_PCMSynthTone_PMT_PMTVelocityRangeUpper", SliderAt(20));
    ASSERT_EQ(out.followUps.size(), 1u);
    // The moved bound again comes first, although its address 0B lies behind the partner's 0A. The
    // order follows the user's move and not the addresses.
    EXPECT_EQ(Decode(out.message).address, (Address{0x19, 0x00, 0x10, 0x0B}));
    EXPECT_EQ(Decode(out.followUps[0].message).address, (Address{0x19, 0x00, 0x10, 0x0A}));
    EXPECT_EQ(out.followUps[0].labelText, "PMT1 Velocity Range Lower: 20");
    EXPECT_EQ(pmt.PMTVelocityRangeLower[0], 20);
    Send(out.message);
    Send(out.followUps[0].message);
    // Equal bounds are in order: one message.
    out = Change("slEditTone_PCMSynthTone_PMT_PMTVelocityRangeLower", SliderAt(20));
    EXPECT_TRUE(out.followUps.empty());
    // Fade widths have no partner.
    EXPECT_TRUE(Change("slEditTone_PCMSynthTone_PMT_PMTKeyboardFadeWidthLower", SliderAt(127)).followUps.empty());

    // The two partners were changed by follow-ups alone, so finding 70 and 20 in a fresh read
    // proves that those messages reached the module.
    EditState reread = ReadTone();
    EXPECT_EQ(reread.tone.pCMSynthTone->pCMSynthTonePMT->PMTKeyboardRangeUpper[1], 70);
    EXPECT_EQ(reread.tone.pCMSynthTone->pCMSynthTonePMT->PMTVelocityRangeLower[0], 20);
}

TEST_F(PcmSynthTonePages, ThePmtSelectorShowsAnotherEntryAndSendsNothing) {
    ChangeOutcome out = Change("cbEditTone_PCMSynthTone_PMT", Choice(2));
    EXPECT_TRUE(out.handled);
    // The choice of an entry belongs to the editor and not to the tone, so there is nothing to
    // send, but the page must be built again for the other entry.
    EXPECT_EQ(out.action, ChangeAction::REBUILD_ONLY);
    EXPECT_TRUE(out.message.empty());
    EXPECT_EQ(state.currentPMT, 2);
    const PageSpec page = Build(2);
    EXPECT_EQ(page.Find("cbEditTone_PCMSynthTone_PMT")->selected, 2);
    for (const CellSpec* cell : page.Cells()) {
        // Controls with this part in their names belong to one entry. The structure and booster
        // labels apply to the tone as a whole and carry no entry number.
        if (cell->kind == CellKind::LABEL && cell->name.find("_PMT_PMT") != std::string::npos) {
            EXPECT_EQ(cell->text.substr(0, 5), "PMT3 ") << cell->name;
        }
    }
    // The entry's sliders now address entry 3: offsets 18 to 1F.
    out = Change("slEditTone_PCMSynthTone_PMT_PMTKeyboardRangeLower", SliderAt(0));
    // Two entries of 9 bytes lie before the third, so its lower keyboard bound is at 06 + 18 = 24,
    // which is 18 in hexadecimal.
    EXPECT_EQ(Decode(out.message).address, (Address{0x19, 0x00, 0x10, 0x18}));
    Send(out.message);
    out = Change("slEditTone_PCMSynthTone_PMT_PMTVelocityFadeWidthUpper", SliderAt(0));
    EXPECT_EQ(Decode(out.message).address, (Address{0x19, 0x00, 0x10, 0x1F}));
    Send(out.message);
    // There are four entries, 0 to 3. A choice past them is refused, and the entry shown before
    // stays.
    EXPECT_FALSE(Change("cbEditTone_PCMSynthTone_PMT", Choice(4)).handled);
    EXPECT_EQ(state.currentPMT, 2);
}

TEST_F(PcmSynthTonePages, TheMatrixSelectorShowsAnotherMatrixControlAndSendsNothing) {
    auto& common = state.tone.pCMSynthTone->pCMSynthToneCommon;
    // The first index is the matrix control and the second the row within it. The stored 127 less
    // 64 is shown as 63.
    common.MatrixControlSens[2][1] = 127;
    ChangeOutcome out = Change("cbEditTone_PCMSynthTone_MatrixControl_Page", Choice(2));
    EXPECT_TRUE(out.handled);
    EXPECT_TRUE(out.message.empty());
    EXPECT_EQ(state.currentMatrixControlPage, 2);
    const PageSpec page = Build(14);
    EXPECT_EQ(page.Find("cbEditTone_PCMSynthTone_MatrixControl_Page")->selected, 2);
    // The control names say MatrixControl1 for whichever matrix control is shown. The state's page
    // index decides which values they stand for, so the slider must show the value set in row
    // [2][1].
    EXPECT_EQ(page.Find("slEditTone_PCMSynthTone_MatrixControl1_MatrixControlSens1")->value, 63);
    EXPECT_EQ(page.Find("tbEditTone_PCMSynthTone_MatrixControl1_MatrixControlSens1")->text, "Matrix Control 3 Sens 2: 63");
    out = Change("cbEditTone_PCMSynthTone_MatrixControl1_MatrixControlDestination1", Choice(9));
    EXPECT_TRUE(out.helpRefresh);
    // A matrix control takes 9 bytes: its source, then four pairs of destination and sens. The
    // third starts at 3D, so its second destination is at 3D + 1 + 2 = 40.
    EXPECT_EQ(Decode(out.message).address, (Address{0x19, 0x00, 0x00, 0x40}));
    EXPECT_EQ(common.MatrixControlDestination[2][1], 9);
    Send(out.message);
    state.currentMatrixControlPage = 1;
    out = Change("slEditTone_PCMSynthTone_MatrixControl1_MatrixControlSens3", SliderAt(-63));
    // The second matrix control starts at 34, and its fourth sens lies 8 bytes further, at 3C. The
    // value -63 plus 64 is sent as 1.
    EXPECT_EQ(Decode(out.message).address, (Address{0x19, 0x00, 0x00, 0x3C}));
    EXPECT_EQ(Decode(out.message).data, Bytes{1});
    EXPECT_EQ(out.labelText, "Matrix Control 2 Sens 4: -63");
    Send(out.message);
    // The whole state is replaced here, so the reference common is not used after this line, and
    // the matrix control has to be chosen again.
    state = ReadTone(2);
    state.currentMatrixControlPage = 1;
    out = Change("cbEditTone_PCMSynthTone_PartialControlSwitch02", Choice(2));
    // Source, destination and sens belong to the tone's common block, but these switches belong to
    // the partial, so the address lies in the third partial's block at 24.
    EXPECT_EQ(Decode(out.message).address, (Address{0x19, 0x00, 0x24, 0x1D}));
    Send(out.message);
    state.currentMatrixControlPage = 3;
    out = Change("cbEditTone_PCMSynthTone_MatrixControl1_MatrixControlSource", Choice(96));
    // The fourth matrix control starts at 46, and its source is the first byte.
    EXPECT_EQ(Decode(out.message).address, (Address{0x19, 0x00, 0x00, 0x46}));
    EXPECT_EQ(Decode(out.message).data, Bytes{96});
    Send(out.message);
}

TEST_F(PcmSynthTonePages, AControlWhoseBlockIsMissingIsShownDisabledAndSendsNothing) {
    // This is the state of a tone whose PMT block has not arrived.
    state.tone.pCMSynthTone->pCMSynthTonePMT.reset();
    const PageSpec page = Build(2);
    EXPECT_FALSE(page.Find("cbEditTone_PCMSynthTone_Partial1Switch")->enabled);
    // The switch and the velocity range both live in that block. A change must be refused before
    // it touches the model, since there is nothing to write to.
    EXPECT_FALSE(Change("cbEditTone_PCMSynthTone_Partial1Switch", Box(true)).handled);
    EXPECT_FALSE(Change("slEditTone_PCMSynthTone_PMT_PMTVelocityRangeUpper", SliderAt(3)).handled);
}

// The help of the pages: every control has its entry at [0][page][its name], the per-choice lists
// have one entry per choice, and the texts the help quotes are there byte for byte.
TEST_F(PcmSynthTonePages, EveryControlHasItsHelpEntryAndTheQuotedTextsAreExact) {
    std::vector<std::string> problems;
    // The rows themselves are not wanted here, so the callback is empty. The call is made for the
    // list of lines the reader could not take.
    help::ReadHelpTable(data::kHelpPcmSynthToneTsv, [](const help::HelpTableRow&) {}, &problems);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems[0]);
    const help::Help help;
    const help::HelpTable& table = help.Table();
    for (int page = 0; page < kPages; ++page) {
        SCOPED_TRACE(Pcm().pages[static_cast<std::size_t>(page)].name);
        const auto p = static_cast<std::uint8_t>(page);
        std::set<std::string> own;  // the page's own controls with entries: neither the description nor the top bar's
        for (const help::HelpEntries& e : table.Controls(0, p))
            if (!help::IsSharedEntry(e.control)) own.insert(e.control);
        const auto& fixed = kPageControls[static_cast<std::size_t>(page)];
        // Comparing sets finds a mistake in both directions: a control without help, and a help
        // entry whose control is no longer on the page.
        EXPECT_EQ(own, std::set<std::string>(fixed.begin(), fixed.end()));
        const PageSpec spec = Build(page);  // the cells point into it
        for (const CellSpec* cell : spec.Cells()) {
            if (cell->kind == CellKind::LABEL) continue;
            // Sub-item 0 is the entry a control without per-choice help has, and the first choice
            // of one that has it, so it must exist for both kinds.
            const help::HelpItem* entry = table.At(0, p, cell->name, 0);
            ASSERT_NE(entry, nullptr) << cell->name;
            EXPECT_FALSE(entry->Text.empty()) << cell->name;
        }
    }
    // These lists show another help text for each choice. A count that differs from the list's
    // length would leave a choice without its help, or help without a choice.
    const struct {
        int page;
        const char* control;
        std::size_t choices;
    } perChoice[] = {
        {1, "cbEditTone_PCMSynthTone_Wave_PartialDelayMode", 4},
        {2, "cbEditTone_PCMSynthTone_PMT_StructureType1_2", 10},
        {2, "cbEditTone_PCMSynthTone_PMT_StructureType3_4", 10},
        {5, "cbEditTone_PCMSynthTone_TVF_TVFFilterType", 7},
        {5, "cbEditTone_PCMSynthTone_TVF_TVFCutoffVelocityCurve", 8},
        {6, "cbEditTone_PCMSynthTone_TVFEnvelope_TVFEnvVelocityCurve", 8},
        {7, "cbEditTone_PCMSynthTone_TVA_TVALevelVelocityCurve", 8},
        {7, "cbEditTone_PCMSynthTone_TVA_BiasDirection", 4},
        {10, "cbEditTone_PCMSynthTone_LFO1_LFO1Waveform", 13},
        {11, "cbEditTone_PCMSynthTone_LFO2_LFO2Waveform", 13},
        {14, "cbEditTone_PCMSynthTone_MatrixControl1_MatrixControlDestination0", 34},
        {14, "cbEditTone_PCMSynthTone_MatrixControl1_MatrixControlDestination1", 34},
        {14, "cbEditTone_PCMSynthTone_MatrixControl1_MatrixControlDestination2", 34},
        {14, "cbEditTone_PCMSynthTone_MatrixControl1_MatrixControlDestination3", 34}};
    for (const auto& c : perChoice) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(table.SubItemCount(0, static_cast<std::size_t>(c.page), c.control), c.choices);
    }
    auto text = [&](int page, std::string_view control, int sub = 0) {
        const help::HelpItem* e = table.At(0, static_cast<std::size_t>(page), control, static_cast<std::size_t>(sub));
        // A missing entry gives a placeholder text, so the comparison fails and says so instead of
        // dereferencing null.
        return e ? *e : help::HelpItem("", "", "<none>", "", 0);
    };
    EXPECT_EQ(text(0, "slEditTone_PCMSynthTone_ToneLevel").Text,
              "This slider lets you set a default tone level for the current tone you are editing.");
    EXPECT_EQ(text(0, "slEditTone_PCMSynthTone_ToneLevel").Heading, "PCM synth tone");
    EXPECT_EQ(text(0, "cbEditTone_PCMSynthTone_StretchTuneDepth").Image, "PCM/Common_01.png");
    EXPECT_EQ(text(0, "cbEditTone_PCMSynthTone_StretchTuneDepth").SpaceAssign, 0x1075);
    EXPECT_NE(text(0, "slEditTone_PCMSynthTone_AttackTimeOffset")
                  .Text.find("\r\nThis parameter can be controlled using the Matrix Control.\r\n\r\nNOTE"),
              std::string::npos);
    // The partial switches are on the pages from 1 on; the Common page has none.
    for (int page = 1; page <= 14; ++page) {
        EXPECT_EQ(text(page, "cbEditTone_PCMSynthTone_Partial3Switch").Text,
                  "Switch for partial 3 sound. Turn on if you wish to use and hear it.\r\n");
    }
    EXPECT_EQ(text(2, "cbEditTone_PCMSynthTone_PMT").Text, "Selects what partial you are working on.\r\n");
    EXPECT_EQ(text(2, "cbEditTone_PCMSynthTone_PMT_StructureType3_4", 3).Heading,
              "Determines how partial partial 3 and 4 are connected.\r\n");
    EXPECT_EQ(text(2, "cbEditTone_PCMSynthTone_PMT_StructureType1_2", 9).HeadingImage, "PMT/PMT_10.png");
    EXPECT_EQ(text(1, "cbEditTone_PCMSynthTone_Wave_PartialDelayMode", 3).SpaceAssign, 0x9230);
    EXPECT_EQ(text(1, "cbEditTone_PCMSynthTone_Wave_PartialDelayMode", 2).SpaceAssign, 0x9320);
    EXPECT_EQ(text(5, "cbEditTone_PCMSynthTone_TVF_TVFFilterType", 0).SpaceAssign, 0x30B0);
    EXPECT_EQ(text(5, "cbEditTone_PCMSynthTone_TVF_TVFFilterType", 5).HeadingImage, "PCM/TVF_01.png");
    EXPECT_EQ(text(7, "cbEditTone_PCMSynthTone_TVA_BiasDirection", 3).Text,
              "The volume changes linearly with the bias point at the center.\r\n");
    EXPECT_EQ(text(10, "cbEditTone_PCMSynthTone_LFO1_LFO1Waveform", 9).Text,
              "Sample & Hold wave (one time per cycle, LFO value is changed).\r\n");
    EXPECT_TRUE(text(11, "cbEditTone_PCMSynthTone_LFO2_LFO2Waveform", 6).HeadingImage.empty());
    EXPECT_EQ(text(10, "slEditTone_PCMSynthTone_LFO1_LFORate").Text,
              "NOTE\r\nThis setting will be ignored if the Waveform parameter is set to \u201cCHAOS.\u201d\r\n");
    EXPECT_EQ(text(12, "slEditTone_PCMSynthTone_StepLFO_LFOStep15").Text,
              "Specifies the data for the Step LFO step 16.\r\n\r\nIf the LFO Pitch Depth is +63, each +1 unit of "
                                 "the step data corresponds to a pitch of +50 cents.\r\n");
    EXPECT_EQ(text(14, "cbEditTone_PCMSynthTone_MatrixControl_Page").Text,
              "Selects the Matrix Control you wish to work on (1 - 4).");
    EXPECT_EQ(text(14, "cbEditTone_PCMSynthTone_MatrixControl1_MatrixControlDestination1", 0).Text,
              "If you\u2019re not using Matrix Control.\r\n\r\nOFF: Matrix Control will not be used.\r\n");
    const char* const destination = "cbEditTone_PCMSynthTone_MatrixControl1_MatrixControlDestination1";
    // The entry for OFF does not quote the guide, while that of choice 2 does, so the heading has
    // to be kept for each choice and not once for the control.
    EXPECT_EQ(text(14, destination, 0).Heading.find("\u201cParameter Guide\u201d"), std::string::npos);
    EXPECT_NE(text(14, destination, 2).Heading.find("\u201cParameter Guide\u201d"), std::string::npos);
    EXPECT_NE(text(14, destination, 7).Heading.find("In this manual"), std::string::npos);
    // The pages 16 and 17 lie past the fifteen built above, but their help is in the table under
    // the same first index.
    EXPECT_EQ(text(16, "cbEditTone_pCMSynthTone_MFXControl_MFXControlAssign0").Text.substr(0, 40),
              "Sets the multi-effects parameters to be ");
    EXPECT_EQ(text(17, "cbEditTone_SaveTone_SlotNumber").Text, "Select a slot to save the tone in.\r\n");
    // The pictures the entries name are drawn.
    std::set<std::string> pictures;
    // The table is walked as a whole, so pictures named on pages past the fifteen are checked too.
    table.ForEach([&](std::size_t t, std::size_t page, const std::string& control, std::size_t sub,
                      const help::HelpItem& e) {
        // The shared entries have their own test.
        if (t != 0 || help::IsSharedEntry(control)) return;
        // An entry can name a picture for its heading and one for its text. An empty name means
        // that it has none.
        for (const std::string& name : {e.HeadingImage, e.Image}) {
            if (!name.empty()) {
                EXPECT_TRUE(help::HasHelpPicture(name)) << name << " at " << page << "/" << control << "/" << sub;
                // The set counts a picture once however many entries share it.
                pictures.insert(name);
            }
        }
    });
    EXPECT_EQ(pictures.size(), 48u);
    // Contact sheets of nine pictures each, for a person to look at.
    const std::vector<std::string> all(pictures.begin(), pictures.end());
    // With 48 pictures this gives six sheets, the last of which holds three.
    for (std::size_t sheet = 0; sheet * 9 < all.size(); ++sheet) {
        QImage page(1230, 660, QImage::Format_RGB32);
        page.fill(QColor(0x90, 0x90, 0x90));
        QPainter painter(&page);
        for (std::size_t i = 0; i < 9 && sheet * 9 + i < all.size(); ++i) {
            // Three columns 410 apart and three rows 216 apart, each cell 400 by 200. Picture 5 is
            // in column 2 and row 1, so its corner is at 830, 226.
            const QRect cell(10 + static_cast<int>(i % 3) * 410, 10 + static_cast<int>(i / 3) * 216, 400, 200);
            // The picture is scaled to the cell, and its name is written over it so that a person
            // can find the entry it belongs to.
            painter.drawImage(cell, help::HelpPictureImage(all[sheet * 9 + i]));
            painter.drawText(cell.adjusted(4, 2, 0, 0), QString::fromStdString(all[sheet * 9 + i]));
        }
        // The painter is ended before the image is saved, so that the drawing is complete and
        // nothing is still painting on it.
        painter.end();
        page.save(test::ScreenshotPath(QStringLiteral("pcm-synth-help-pictures-%1").arg(sheet)));
    }
}

}  // namespace
}  // namespace velmora::editor
