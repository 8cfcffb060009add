// The PCM drum kit's pages as data against the simulated module: every control resolves in the
// change table and reaches a parameter of the module at both ends of its range, keys across the
// whole keyboard are addressed where the module keeps them, the compressor and equaliser units
// write their own bytes, and labels and lists show what the module holds.
#include "editor/kit/change_table.h"
#include "editor/kit/comp_eq_units.h"
#include "editor/page_data_fixture.h"
#include "editor/kit/parameter_map.h"
#include "editor/pcm_drum/pages.h"
#include "editor/tone_pages.h"
#include "editor/tone_reader.h"
#include "model/name_tables.h"
#include "sim/simulated_module.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace velmora::editor {
namespace {

using P = ProgramType;
using R = CurrentMidiRequest;

// A PCM drum kit read from the simulated module as the page's read chain reads it, with the
// module at hand to take what the controls send; its keys start at note 21.
class DrumKit : public PageDataFixture {
protected:
    DrumKit()
        : PageDataFixture(P::PCM_DRUM_KIT, 86, {21, R::QUERYING_PCM_DRUM_KIT_PARTIAL}, [](const EditedTone& t) {
              return t.pCMDrumKit && t.pCMDrumKit->pCMDrumKitCommonCompEQ && t.pCMDrumKit->pCMDrumKitCommon2;
          }) {}
};

// ---- the key's shared sections ----

// A key's filter, amplifier and pitch envelope are the PCM synth partial's sections, whose rows name
// the synth partial's parameters; the key's controls take the drum partial's, as the map names them.
TEST(DrumKeySections, AKeysControlTakesTheDrumPartialsParameter) {
    using K = model::PCMDrumKitPartial;
    using pcm_drum_kit::Key;
    using pcm_drum_kit::KeyAt;
    struct Case {
        kit::Bound bound;
        const char* member;
        const char* parameter;
    };
    const Case cases[] = {
        {Key(&K::TVF, &model::TVF::TVFCutoffFrequency), "TVFCutoffFrequency", "RFRT_CUTOFF"},
        {KeyAt(0, 1, &K::TVA, &model::TVA::TVAEnvTime), "TVAEnvTime1", "RFRT_AENV_T1"},
        {Key(&K::PitchEnv, &model::PitchEnv::PitchEnvDepth), "PitchEnvDepth", "RFRT_PENV_DEPTH"},
        // Past a keyfollow byte of the synth partial's layout, which the key does not have.
        {Key(&K::TVF, &model::TVF::TVFCutoffVelocityCurve), "TVFCutoffVelocityCurve", "RFRT_CUTOFF_VCRV"},
        {Key(&K::TVF, &model::TVF::TVFEnvTime4VelocitySens), "TVFEnvTime4VelocitySens", "RFRT_FENV_T4_VSENS"},
        {KeyAt(3, 0, &K::TVF, &model::TVF::TVFEnvTime), "TVFEnvTime3", "RFRT_FENV_T4"},
        {KeyAt(4, 0, &K::PitchEnv, &model::PitchEnv::PitchEnvLevel), "PitchEnvLevel4", "RFRT_PENV_L4"},
        {KeyAt(2, 0, &K::TVA, &model::TVA::TVAEnvLevel), "TVAEnvLevel2", "RFRT_AENV_L3"},
        // The key's own rows name its parameters already.
        {Key(&K::PartialLevel), "PartialLevel", "RFRT_LEVEL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        EXPECT_EQ(c.bound.member, c.member);
        ASSERT_NE(c.bound.parameter, nullptr);
        EXPECT_EQ(c.bound.parameter->name, c.parameter);
    }
    // The key lays its sections out without the keyfollow bytes: no control can name one.
    EXPECT_THROW(Key(&K::TVF, &model::TVF::TVFCutoffKeyfollow), std::logic_error);
    EXPECT_THROW(Key(&K::PitchEnv, &model::PitchEnv::PitchEnvTimeKeyfollow), std::logic_error);
}

// Every row the key holds of the three sections, at its place in the key, is the drum partial's
// parameter of the synth partial's parameter's name: the sections' places in the key agree with the
// module's map.
TEST(DrumKeySections, EveryRowOfTheKeysSectionsLandsOnTheDrumParameterOfItsName) {
    using K = model::PCMDrumKitPartial;
    const auto check = [](const auto& fields, const model::Origin& origin) {
        for (const auto& row : fields) {
            if (!row.IsPresent(origin)) continue;
            SCOPED_TRACE(std::string(row.name));
            std::string drum(row.parameter);
            ASSERT_EQ(drum.rfind("RFPT_", 0), 0u);
            drum.replace(0, 5, "RFRT_");
            EXPECT_EQ(kit::PlacedParameter(row, "RT", origin).name, drum);
        }
    };
    check(model::TVF::Fields(), K::kTVFOrigin);
    check(model::TVA::Fields(), K::kTVAOrigin);
    check(model::PitchEnv::Fields(), K::kPitchEnvOrigin);
}

// ---- every page, every control, both ends ----

struct PageCase {
    int page;
    const char* name;
    int controls;  // the controls the page shows, each with a name of its own
};

class EveryPage : public DrumKit, public testing::WithParamInterface<PageCase> {};

TEST_P(EveryPage, EveryControlResolvesAndBothEndsReachTheModule) {
    const PageCase& c = GetParam();
    ASSERT_EQ(Pages().pages.at(static_cast<std::size_t>(c.page)).name, c.name);
    // A key of the upper half and the last wave layer: both carry into the address's upper bytes.
    state.currentPartial = 3;
    ChooseKey(100);
    const PageSpec page = Build(c.page);
    ASSERT_TRUE(page.note.empty()) << page.note;
    std::set<std::string> names;
    for (const CellSpec* cell : page.Cells()) {
        if (cell->kind == CellKind::LABEL) continue;
        SCOPED_TRACE(cell->name);
        EXPECT_TRUE(cell->asksHelp);
        EXPECT_TRUE(names.insert(cell->name).second) << "name used twice: the two would share their help";
        ASSERT_NO_FATAL_FAILURE(MoveToBothEnds(page, *cell));
    }
    ASSERT_EQ(static_cast<int>(names.size()), c.controls);
}

INSTANTIATE_TEST_SUITE_P(
    PCMDrumKit, EveryPage,
    testing::Values(PageCase{0, "Common", 9}, PageCase{1, "Wave", 18}, PageCase{2, "WMT (Wave Mix Table)", 9},
                    PageCase{3, "Pitch", 3}, PageCase{4, "Pitch env", 13}, PageCase{5, "TVF (Time Variant Filter)", 10},
                    PageCase{6, "TVF env", 10}, PageCase{7, "TVA (Time Variant Amplitude)", 7}, PageCase{8, "TVA env", 9},
                    PageCase{9, "Output", 4}, PageCase{10, "Compressor", 36}, PageCase{11, "Equalizer", 48}),
    [](const testing::TestParamInfo<PageCase>& info) { return "Page" + std::to_string(info.param.page); });

// ---- keys across the keyboard ----

TEST_F(DrumKit, KeysAtBothEndsAndTheMiddleAreWrittenWhereTheModuleKeepsThemAndReadBack) {
    struct KeyCase {
        int note;
        Address partial;  // the key's partial block, from the module's address map
    } keys[] = {{21, {0x19, 0x10, 0x10, 0x00}}, {60, {0x19, 0x10, 0x5E, 0x00}}, {108, {0x19, 0x11, 0x3E, 0x00}}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.note);
        ChooseKey(k.note);
        state.currentPartial = 3;
        const int level = 100 - (k.note % 7), oneShot = k.note % 2, relative = 10 + k.note % 5, waveLevel = 33 + k.note % 3;
        ChangeOutcome out = Slide("slEditTone_PCMDrumKit_TVA_PartialLevel", level);
        EXPECT_EQ(AddressOf(out.message), (Address{k.partial[0], k.partial[1], k.partial[2], 0x0E}));
        out = Tick("cbEditTone_PCMDrumKit_OneShotMode", oneShot != 0);
        // Byte 01 41 of the block: the carry runs into the address's third byte.
        const int third = k.partial[2] + 1;
        EXPECT_EQ(AddressOf(out.message),
                  (Address{k.partial[0], static_cast<std::uint8_t>(k.partial[1] + third / 128), static_cast<std::uint8_t>(third % 128), 0x41}));
        Slide("slEditTone_PCMDrumKit_TVA_RelativeLevel", relative);
        out = Slide("slEditTone_PCMDrumKit_Wave_WMTWaveLevel", waveLevel);
        // Layer 4's level is byte 0x39 + 3 * 29 = 0x90 of the block: 01 10.
        EXPECT_EQ(AddressOf(out.message)[3], 0x10);
        Pick("cbEditTone_PCMDrumKit_Wave_WMTWaveNumberL", 300 + k.note);

        // Another key between, then this key read again from the module.
        ChooseKey(k.note == 21 ? 22 : 21);
        ChooseKey(k.note);
        const model::PCMDrumKitPartial& p = state.tone.pCMDrumKit->pCMDrumKitPartial;
        EXPECT_EQ(p.PartialLevel, level);
        EXPECT_EQ(p.OneShotMode, oneShot != 0);
        EXPECT_EQ(p.RelativeLevel, relative + 64);
        EXPECT_EQ(p.WMT[3].WMTWaveLevel, waveLevel);
        EXPECT_EQ(p.WMT[3].WMTWaveNumberL, 300 + k.note);
        EXPECT_NE(p.WMT[0].WMTWaveNumberL, 300 + k.note) << "layer 1 untouched";
    }
}

TEST_F(DrumKit, KitWideValuesHaveNoKeyInTheirAddress) {
    ChooseKey(108);
    ChangeOutcome out = Slide("slEditTone_PCMDrumKit_Common_DrumKitLevel", 90);
    EXPECT_EQ(AddressOf(out.message), (Address{0x19, 0x10, 0x00, 0x0C}));
    // The phrase number is two nibbles, high first.
    out = Pick("cbEditTone_PCMDrumKit_Common_PhraseNumber", 18);
    EXPECT_EQ(AddressOf(out.message), (Address{0x19, 0x12, 0x00, 0x10}));
    ASSERT_EQ(DataSize(out.message), 2u);
    EXPECT_EQ(out.message[11], 1);
    EXPECT_EQ(out.message[12], 2);
    out = Slide("slEditTone_PCMDrumKit_Equalizer_EQHighGain5", 15);
    EXPECT_EQ(AddressOf(out.message), (Address{0x19, 0x10, 0x08, 0x53}));
    ReRead(R::QUERYING_PCM_DRUM_KIT_COMMON2);
    EXPECT_EQ(state.tone.pCMDrumKit->pCMDrumKitCommon2->PhraseNumber, 18);
}

TEST_F(DrumKit, LayerValuesFollowThePartialSelectorTheSwitchesDoNot) {
    ChooseKey(60);
    state.currentPartial = 1;
    ChangeOutcome out = Pick("cbEditTone_PCMDrumKit_Wave_WMTWaveNumberL", 300);
    // Layer 2's left wave, 0x27 + 29 = 0x44, as four nibbles of 300 = 0x12C.
    EXPECT_EQ(AddressOf(out.message), (Address{0x19, 0x10, 0x5E, 0x44}));
    EXPECT_EQ(Bytes(out.message.begin() + 11, out.message.end() - 2), (Bytes{0, 1, 2, 0xC}));
    state.currentPartial = 0;
    out = Tick("cbEditTone_PCMDrumKit_Partial3Switch", true);
    EXPECT_EQ(AddressOf(out.message), (Address{0x19, 0x10, 0x5E, 0x5B}));
    EXPECT_TRUE(state.tone.pCMDrumKit->pCMDrumKitPartial.WMT[2].WMTWaveSwitch);
    // The pan slider of the layer on show is stored and sent like the layer's other values.
    state.currentPartial = 2;
    out = Slide("slEditTone_PCMDrumKit_Wave_WMTWavePan", -64);
    ASSERT_TRUE(out.handled);
    EXPECT_EQ(AddressOf(out.message), (Address{0x19, 0x10, 0x5E, 0x36 + 2 * 29}));
    EXPECT_EQ(out.labelText, "WMT Wave Pan: -64");
    out = Slide("slEditTone_PCMDrumKit_Wave_WMTWavePan", 63);
    EXPECT_EQ(out.stored, 127);
    ReRead(R::QUERYING_PCM_DRUM_KIT_PARTIAL);
    EXPECT_EQ(state.tone.pCMDrumKit->pCMDrumKitPartial.WMT[2].WMTWavePan, 127);
    EXPECT_EQ(state.tone.pCMDrumKit->pCMDrumKitPartial.WMT[1].WMTWaveNumberL, 300);
}

// ---- compressor and equaliser units ----

TEST_F(DrumKit, CompressorAndEqualizerUnitsOneAndSixWriteTheirOwnBytesAndReadBack) {
    MoveCompEqUnitsOneAndSix(PCMDrumKitCompEq(), {0x19, 0x10, 0x08, 0x00});
    ReRead(R::QUERYING_PCM_DRUM_KIT_COMMON_COMP_EQ);
    ExpectCompEqUnitsOneAndSixReadBack(state.tone.pCMDrumKit->pCMDrumKitCommonCompEQ->CompEq,
                                       {0x19, 0x10, 0x08, 0x00});
}

TEST_F(DrumKit, TheRatioListHoldsEveryRatioOfTheModule) {
    auto& units = state.tone.pCMDrumKit->pCMDrumKitCommonCompEQ->CompEq;
    units[5].CompRatio = 19;
    const PageSpec page = Build(10);
    const CellSpec* ratio = page.Find("cbEditTone_PCMDrumKit_Compressor_CompRatio5");
    ASSERT_NE(ratio, nullptr);
    const auto range = FindParameter(P::PCM_DRUM_KIT, ParameterPage::COMMONCOMPEQ, 0x4A);
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(ratio->items.size(), static_cast<std::size_t>(range->max + 1));
    EXPECT_EQ(ratio->items.front(), "Ratio: 1:1");
    EXPECT_EQ(ratio->items[16], "Ratio: 1:80");
    EXPECT_EQ(ratio->selected, 19);
    const ChangeOutcome out = Pick("cbEditTone_PCMDrumKit_Compressor_CompRatio5", 19);
    EXPECT_EQ(out.message[11], 19);
}

// ---- labels and lists ----

TEST_F(DrumKit, LabelsReadTheShownValueAtTheCentreAndBothEnds) {
    const struct {
        const char* control;
        double value;
        const char* label;
    } cases[] = {
        {"slEditTone_PCMDrumKit_Pitch_PartialCoarseTune", 0, "Partial Coarse Tune: C-1"},
        {"slEditTone_PCMDrumKit_Pitch_PartialCoarseTune", 60, "Partial Coarse Tune: C4"},
        {"slEditTone_PCMDrumKit_Pitch_PartialCoarseTune", 127, "Partial Coarse Tune: G9"},
        {"slEditTone_PCMDrumKit_Pitch_PartialFineTune", -50, "Partial Fine Tune: -50"},
        {"slEditTone_PCMDrumKit_Pitch_PartialFineTune", 0, "Partial Fine Tune: 0"},
        {"slEditTone_PCMDrumKit_Pitch_PartialFineTune", 50, "Partial Fine Tune: 50"},
        {"slEditTone_PCMDrumKit_Wave_WMTWaveCoarseTune", -48, "WMT Wave Coarse Tune: -48"},
        {"slEditTone_PCMDrumKit_TVA_PartialPan", -64, "Partial Pan: -64"},
        {"slEditTone_PCMDrumKit_TVA_PartialPan", 63, "Partial Pan: 63"},
        {"slEditTone_PCMDrumKit_TVA_TVAEnvTime2VelocitySens", 63, "TVA Env Time 4 Velocity Sens: 63"},
        {"slEditTone_PCMDrumKit_Pitch_PitchEnvTime0", 100, "Pitch Env Time 1: 100"},
        {"slEditTone_PCMDrumKit_Pitch_PitchEnvLevel4", -63, "Pitch Env Level 4: -63"},
        {"slEditTone_PCMDrumKit_TVFenv_TVFEnvLevel0", 0, "TVF Env Level 0: 0"},
        {"slEditTone_PCMDrumKit_TVA_TVAEnvLevel2", 127, "TVA Env Level 3: 127"},
        {"slEditTone_PCMDrumKit_WMT_WMTVelocityRangeUpper", 100, "Velocity Range Upper: 100"},
        {"slEditTone_PCMDrumKit_Compressor_CompThreshold5", 127, "Thresh: 127"},
        {"slEditTone_PCMDrumKit_Compressor_CompOutputGain1", 24, "Gain: 24 dB"},
        {"slEditTone_PCMDrumKit_Equalizer_EQLowGain0", -15, "Low 1: -15 dB"},
        {"slEditTone_PCMDrumKit_Equalizer_EQMidGain2", 0, "Mid 3: 0 dB"},
        {"slEditTone_PCMDrumKit_Equalizer_EQHighGain5", 15, "High 6: 15 dB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(Slide(c.control, c.value).labelText, c.label);
    }
    // As built: the threshold label names its unit, the WMT range upper carries its longer caption.
    auto& units = state.tone.pCMDrumKit->pCMDrumKitCommonCompEQ->CompEq;
    units[0].CompThreshold = 64;
    units[0].CompOutputGain = 6;
    units[0].EQLowGain = 0;
    EXPECT_EQ(Build(10).Find("tbEditTone_PCMDrumKit_Compressor_CompThreshold0")->text, "Thresh: 1: 64");
    EXPECT_EQ(Build(10).Find("tbEditTone_PCMDrumKit_Compressor_CompOutputGain0")->text, "Gain: 6 dB");
    EXPECT_EQ(Build(11).Find("tbEditTone_PCMDrumKit_Equalizer_EQLowGain0")->text, "Low 1: -15 dB");
    state.tone.pCMDrumKit->pCMDrumKitPartial.WMT[0].WMTVelocityRangeUpper = 127;
    state.currentPartial = 0;
    EXPECT_EQ(Build(2).Find("tbEditTone_PCMDrumKit_WMT_WMTVelocityRangeUpper")->text, "WMT Velocity Range Upper: 127");
}

TEST_F(DrumKit, AStoredValueTheListDoesNotHoldSelectsNothingAndSendsNothing) {
    model::PCMDrumKit& kit = *state.tone.pCMDrumKit;
    kit.pCMDrumKitCommon2->PhraseNumber = 200;  // the module takes up to 255, the list ends at 18
    kit.pCMDrumKitPartial.WMT[0].WMTWaveNumberL = 5000;
    kit.pCMDrumKitCommonCompEQ->CompEq[0].CompAttackTime = 255;  // a short reply's filler
    state.currentPartial = 0;
    EXPECT_EQ(Build(0).Find("cbEditTone_PCMDrumKit_Common_PhraseNumber")->selected, -1);
    EXPECT_EQ(Build(1).Find("cbEditTone_PCMDrumKit_Wave_WMTWaveNumberL")->selected, -1);
    EXPECT_EQ(Build(10).Find("cbEditTone_PCMDrumKit_Compressor_CompAttackTime0")->selected, -1);
    const std::size_t before = module.received.size();
    for (const char* name : {"cbEditTone_PCMDrumKit_Common_PhraseNumber", "cbEditTone_PCMDrumKit_Wave_WMTWaveNumberL"}) {
        const ChangeOutcome out = Pick(name, -1);
        EXPECT_FALSE(out.handled);
        EXPECT_TRUE(out.message.empty());
    }
    EXPECT_EQ(module.received.size(), before);
    EXPECT_EQ(kit.pCMDrumKitCommon2->PhraseNumber, 200);
}

// A layer's wave group chosen through the change path is sent once to that layer's byte and rebuilds
// the Wave page, whose lists then hold the group's waves by number: an SRX wave is never shown under
// an internal wave's name. The other layers keep their own groups' lists.
TEST_F(DrumKit, ChoosingAnotherWaveGroupSendsItOnceAndListsThatGroupsWavesByNumber) {
    ChooseKey(60);
    state.currentPartial = 2;
    model::PCMDrumKitPartial& p = state.tone.pCMDrumKit->pCMDrumKitPartial;
    ASSERT_EQ(p.WMT[2].WMTWaveGroupType, 0);
    ASSERT_EQ(p.WMT[0].WMTWaveGroupType, 0);
    const model::PCMWaveNames names;
    EXPECT_EQ(Build(1).Find("cbEditTone_PCMDrumKit_Wave_WMTWaveNumberL")->items[1], names.Names[1]);

    const std::size_t before = module.received.size();
    const ChangeOutcome out = Pick("cbEditTone_PCMDrumKit_Wave_WMTWaveGroupType", 1);
    ASSERT_TRUE(out.handled);
    EXPECT_EQ(out.action, ChangeAction::REBUILD_PAGE);
    EXPECT_TRUE(out.followUps.empty());
    ASSERT_TRUE(core::IsIntegraDt1(out.message));
    // Layer 3's group of key 60: byte 0x22 + 2 * 29 of the key's block.
    EXPECT_EQ(AddressOf(out.message), (Address{0x19, 0x10, 0x5E, 0x22 + 2 * 29}));
    ASSERT_EQ(DataSize(out.message), 1u);
    EXPECT_EQ(out.message[11], 1);
    EXPECT_EQ(module.received.size(), before + 1);
    EXPECT_EQ(module.ParameterValue(AddressOf(out.message)), 1);
    EXPECT_EQ(p.WMT[2].WMTWaveGroupType, 1);

    const PageSpec page = Build(1);
    EXPECT_EQ(page.Find("cbEditTone_PCMDrumKit_Wave_WMTWaveGroupType")->selected, 1);
    for (const char* name : {"cbEditTone_PCMDrumKit_Wave_WMTWaveNumberL", "cbEditTone_PCMDrumKit_Wave_WMTWaveNumberR"}) {
        SCOPED_TRACE(name);
        const CellSpec* list = page.Find(name);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->items.size(), names.Names.size());
        EXPECT_EQ(list->items[0], "0: Off");
        for (std::size_t k = 1; k < list->items.size(); ++k)
            ASSERT_EQ(list->items[k], "Wave number " + std::to_string(k));
    }
    EXPECT_EQ(page.Find("cbEditTone_PCMDrumKit_Wave_WMTWaveNumberL")->selected, p.WMT[2].WMTWaveNumberL);
    EXPECT_EQ(module.received.size(), before + 1) << "building the page sends nothing";
    // A wave of the new group is chosen by its number and sent as four nibbles.
    const ChangeOutcome wave = Pick("cbEditTone_PCMDrumKit_Wave_WMTWaveNumberR", 1000);
    ASSERT_TRUE(wave.handled);
    EXPECT_EQ(module.ParameterValue(AddressOf(wave.message)), 1000);
    state.currentPartial = 0;
    EXPECT_EQ(Build(1).Find("cbEditTone_PCMDrumKit_Wave_WMTWaveNumberL")->items[1], names.Names[1]);
}

TEST_F(DrumKit, ValuesBeyondTheModulesRangeAreKeptToIt) {
    // A slider cannot leave its range, but a value that did (a file, a scripted change) is clamped.
    EXPECT_EQ(Slide("slEditTone_PCMDrumKit_TVA_PartialRandomPanDepth", 100).stored, 63);
    EXPECT_EQ(Slide("slEditTone_PCMDrumKit_Pitch_PitchEnvDepth", -40).stored, 52);
    EXPECT_EQ(Slide("slEditTone_PCMDrumKit_Equalizer_EQLowGain3", 40).stored, 30);
    EXPECT_EQ(Pick("cbEditTone_PCMDrumKit_TVA_PartialOutputAssign", 9).stored, 6);
}

TEST_F(DrumKit, PagesWithoutTheirBlocksSayWhyAndControlsWithoutThemSendNothing) {
    state.tone.pCMDrumKit.reset();
    ExpectPagesWithoutTheirBlocksToSayWhy(12);
    EXPECT_FALSE(Slide("slEditTone_PCMDrumKit_TVA_PartialLevel", 3).handled);
    EXPECT_FALSE(Tick("cbEditTone_PCMDrumKit_CompSwitch0", true).handled);
}

}  // namespace
}  // namespace velmora::editor
