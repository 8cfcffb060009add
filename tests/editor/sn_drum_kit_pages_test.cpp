// The SuperNATURAL drum kit's pages as data against the simulated module: every control resolves in
// the change table and reaches a parameter of the module at both ends of its range, keys 27, 60 and
// 88 are addressed where the module keeps them, an instrument of either bank is sent as the module
// numbers it with its own variation list and the key's new name, the compressor and equaliser units
// write their own bytes, and labels, lists and help items show what the module holds.
#include "catalogue/supernatural_drum_kit_instrument_list.h"
#include "editor/kit/change_table.h"
#include "editor/kit/comp_eq_units.h"
#include "editor/page_data_fixture.h"
#include "editor/kit/parameter_map.h"
#include "editor/sn_drum/pages.h"
#include "editor/tone_pages.h"
#include "editor/tone_reader.h"
#include "help/help.h"
#include "help/help_keys.h"
#include "model/parameter_table.h"
#include "sim/simulated_module.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora::editor {
namespace {

using P = ProgramType;
using R = CurrentMidiRequest;
namespace snd = sn_drum_kit;

// A SuperNATURAL drum kit read from the simulated module as the page's read chain reads it, with
// the module at hand to take what the controls send; its keys start at note 27.
class SnDrumKit : public PageDataFixture {
protected:
    SnDrumKit()
        : PageDataFixture(P::SUPERNATURAL_DRUM_KIT, 88, {27, R::QUERYING_SUPERNATURAL_DRUM_KIT_PARTIAL},
                          [](const EditedTone& t) {
                              return t.superNATURALDrumKit && t.superNATURALDrumKit->superNATURALDrumKitCommonCompEQ &&
                                     t.superNATURALDrumKit->superNATURALDrumKitKey;
                          }) {}
    model::SuperNATURALDrumKitKey& Key() { return *state.tone.superNATURALDrumKit->superNATURALDrumKitKey; }
    // The cells of a name, in page order (the two instrument lists share theirs).
    static std::vector<const CellSpec*> All(const PageSpec& page, const std::string& name) {
        std::vector<const CellSpec*> cells;
        for (const CellSpec* c : page.Cells())
            if (c->name == name) cells.push_back(c);
        return cells;
    }
};

// ---- the compressor and equaliser units of both kits ----

// The unit's rows name the PCM kit's unit 1; a control of unit u of either kit takes its own block's
// parameter of that unit, as the map names it, and is named by the row and the unit counted from 0.
TEST(CompEqUnits, AUnitsControlTakesItsKitsParameterOfThatUnit) {
    using C = CompEqParameter;
    struct Case {
        const CompEqKit& kit;
        C parameter;
        int unit;
        const char* map;
        const char* name;
    };
    const Case cases[] = {
        {PCMDrumKitCompEq(), C::COMP_SWITCH, 0, "RFRCQ_COMP1_SW", "cbEditTone_PCMDrumKit_CompSwitch0"},
        {PCMDrumKitCompEq(), C::EQ_HIGH_GAIN, 5, "RFRCQ_EQ6_HIGHGAIN", "slEditTone_PCMDrumKit_Equalizer_EQHighGain5"},
        {PCMDrumKitCompEq(), C::COMP_OUTPUT_GAIN, 2, "RFRCQ_COMP3_POSTGAIN", "slEditTone_PCMDrumKit_Compressor_CompOutputGain2"},
        {snd::SuperNATURALDrumKitCompEq(), C::COMP_ATTACK_TIME, 1, "SDKCQ_COMP2_ATTACK",
         "cbEditTone_superNATURALDrumKit_Compressor_CompAttackTime1"},
        {snd::SuperNATURALDrumKitCompEq(), C::EQ_SWITCH, 5, "SDKCQ_EQ6_SW", "cbEditTone_superNATURALDrumKit_EQSwitch5"},
        {snd::SuperNATURALDrumKitCompEq(), C::EQ_MID_Q, 3, "SDKCQ_EQ4_MIDQ", "cbEditTone_superNATURALDrumKit_Equalizer_EQMidQ3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CompEqParameterName(c.kit, c.parameter, c.unit), c.map);
        EXPECT_EQ(CompEqControlName(c.kit, c.parameter, c.unit), c.name);
        const kit::Control control = CompEqControl(c.kit, c.parameter, c.unit);
        EXPECT_EQ(control.name, c.name);
        ASSERT_NE(control.parameter, nullptr);
        EXPECT_EQ(control.parameter->name, c.map);
    }
}

// ---- every page, every control, both ends ----

struct PageCase {
    int page;
    const char* name;
    int controls;  // the controls the page shows by name (the two instrument lists share one)
};

class EverySnDrumKitPage : public SnDrumKit, public testing::WithParamInterface<PageCase> {};

TEST_P(EverySnDrumKitPage, EveryControlResolvesAndBothEndsReachTheModule) {
    const PageCase& c = GetParam();
    ASSERT_EQ(Pages().pages.at(static_cast<std::size_t>(c.page)).name, c.name);
    ChooseKey(88);
    // An ExSN6 key shows the other instrument list; both lists are walked.
    for (const int bank : {0, 1}) {
        SCOPED_TRACE(bank);
        Key().BankNumber = static_cast<std::uint8_t>(bank);
        const PageSpec page = Build(c.page);
        ASSERT_TRUE(page.note.empty()) << page.note;
        std::set<std::string> names;
        for (const CellSpec* cell : page.Cells()) {
            if (cell->kind == CellKind::LABEL) continue;
            SCOPED_TRACE(cell->name);
            names.insert(cell->name);
            if (!cell->enabled) continue;  // the other bank's list
            ASSERT_NO_FATAL_FAILURE(MoveToBothEnds(page, *cell));
            // The bank row moved the key to another bank: put it back for the next controls.
            Key().BankNumber = static_cast<std::uint8_t>(bank);
        }
        ASSERT_EQ(static_cast<int>(names.size()), c.controls);
    }
}

INSTANTIATE_TEST_SUITE_P(SuperNATURALDrumKit, EverySnDrumKitPage,
                         testing::Values(PageCase{0, "Common", 3}, PageCase{1, "Drum instrument", 14},
                                         PageCase{2, "Compressor", 36}, PageCase{3, "Equalizer", 48}),
                         [](const testing::TestParamInfo<PageCase>& info) { return "Page" + std::to_string(info.param.page); });

TEST_F(SnDrumKit, EveryChangeRowIsAControlOfAPage) {
    std::set<std::string> onPages;
    for (int page = 0; page < 4; ++page) {
        const PageSpec spec = Build(page);
        for (const CellSpec* c : spec.Cells()) onPages.insert(c->name);
    }
    for (const std::string& name : Pages().changes.Names()) {
        if (name.find("superNATURALDrumKit") == std::string::npos) continue;
        EXPECT_EQ(onPages.count(name), 1u) << name;
    }
}

// ---- keys across the kit ----

TEST_F(SnDrumKit, KeysTwentySevenSixtyAndEightyEightAreWrittenWhereTheModuleKeepsThemAndReadBack) {
    const struct {
        int note;
        std::uint8_t block;  // third address byte of the key's block
    } keys[] = {{27, 0x10}, {60, 0x31}, {88, 0x4D}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.note);
        ChooseKey(k.note);
        const int level = 100 - k.note % 7, tune = k.note - 60, variation = k.note % 8;
        ChangeOutcome out = Slide("slEditTone_superNATURALDrumKit_Druminstrument_Level", level);
        EXPECT_EQ(AddressOf(out.message), (Address{0x19, 0x03, k.block, 0x04}));
        out = Slide("slEditTone_superNATURALDrumKit_Druminstrument_Tune", tune);
        EXPECT_EQ(AddressOf(out.message), (Address{0x19, 0x03, k.block, 0x08}));
        Pick("cbEditTone_superNATURALDrumKit_Druminstrument_Variation", variation);
        out = Pick("cbEditTone_superNATURALDrumKit_Druminstrument_OutputAssign", 6);
        EXPECT_EQ(AddressOf(out.message), (Address{0x19, 0x03, k.block, 0x12}));
        ChooseKey(k.note == 27 ? 28 : 27);
        ChooseKey(k.note);
        EXPECT_EQ(Key().Level, level);
        EXPECT_EQ(Key().Tune, tune + 128);
        EXPECT_EQ(Key().Variation, variation);
        EXPECT_EQ(Key().OutputAssign, 6);
    }
    // The kit-wide values carry no key.
    const ChangeOutcome out = Slide("slEditTone_superNATURALDrumKit_Common_AmbienceLevel", 5);
    EXPECT_EQ(AddressOf(out.message), (Address{0x19, 0x03, 0x00, 0x11}));
}

TEST_F(SnDrumKit, TuneIsFourNibblesAndTheCentredValuesKeepTheirOffsets) {
    ChangeOutcome out = Slide("slEditTone_superNATURALDrumKit_Druminstrument_Tune", -120);
    EXPECT_EQ(out.stored, 8);
    EXPECT_EQ(DataOf(out.message), (Bytes{0, 0, 0, 8}));
    EXPECT_EQ(out.labelText, "Tune: -120");
    out = Slide("slEditTone_superNATURALDrumKit_Druminstrument_Tune", 120);
    EXPECT_EQ(DataOf(out.message), (Bytes{0, 0, 0x0F, 8}));
    EXPECT_EQ(Slide("slEditTone_superNATURALDrumKit_Druminstrument_Pan", -64).stored, 0);
    EXPECT_EQ(Slide("slEditTone_superNATURALDrumKit_Druminstrument_Brilliance", -15).stored, 49);
    EXPECT_EQ(Slide("slEditTone_superNATURALDrumKit_Druminstrument_Decay", -63).stored, 1);
    EXPECT_EQ(Slide("slEditTone_superNATURALDrumKit_Druminstrument_Decay", 0).labelText, "Decay: 0");
    ReRead(R::QUERYING_SUPERNATURAL_DRUM_KIT_PARTIAL);
    EXPECT_EQ(Key().Tune, 248);
    EXPECT_EQ(Key().Pan, 0);
    EXPECT_EQ(Key().Brilliance, 49);
}

// ---- the instrument and its variations ----

TEST_F(SnDrumKit, AnInternalInstrumentIsSentWithItsVariationsAndNamesTheKey) {
    ChooseKey(37);  // key index 10
    ASSERT_EQ(Pick(snd::BANK_SELECTOR, 0).handled, true);
    // "Kick 5: Studio Kick 2": a kick with flams and buzzes.
    const ChangeOutcome out = Pick(snd::INSTRUMENT_SELECTOR, 5);
    ASSERT_TRUE(out.handled);
    EXPECT_EQ(AddressOf(out.message), (Address{0x19, 0x03, 0x1A, 0x00}));
    EXPECT_EQ(DataOf(out.message), (Bytes{0, 0, 0, 5}));
    ASSERT_TRUE(out.keyName.has_value());
    EXPECT_EQ(*out.keyName, "Studio Kick 2");
    const CellSpec* variation = nullptr;
    for (const CellSpec& c : out.refreshed)
        if (c.name == snd::VARIATION_SELECTOR) variation = &c;
    ASSERT_NE(variation, nullptr);
    EXPECT_EQ(variation->items, (std::vector<std::string>{"Variation: Off", "Variation: Flam 1", "Variation: Flam 2",
                                                          "Variation: Flam 3", "Variation: Buzz 1", "Variation: Buzz 2",
                                                          "Variation: Buzz 3", "Variation: ---"}));
    // Refilled without a choice: nothing is sent for the variation, the key keeps its own.
    EXPECT_EQ(variation->selected, -1);
    EXPECT_EQ(Pick(snd::VARIATION_SELECTOR, -1).message.size(), 0u);
    // The last internal instrument and "Off".
    EXPECT_EQ(DataOf(Pick(snd::INSTRUMENT_SELECTOR, 168).message), (Bytes{0, 0, 0x0A, 8}));
    const ChangeOutcome off = Pick(snd::INSTRUMENT_SELECTOR, 0);
    EXPECT_EQ(DataOf(off.message), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(*off.keyName, "Off");
    EXPECT_EQ(snd::VariationItems(state), (std::vector<std::string>{"Variation: Off"}));
    ReRead(R::QUERYING_SUPERNATURAL_DRUM_KIT_PARTIAL);
    EXPECT_EQ(Key().BankNumber, 0);
    EXPECT_EQ(Key().InstNumber[0], 0);
}

TEST_F(SnDrumKit, AnExSN6InstrumentIsNumberedOnFromTheInternalOnesAndTakesItsOwnVariations) {
    ChooseKey(27);
    Key().InstNumber[1] = 3;
    ChangeOutcome out = Pick(snd::BANK_SELECTOR, 1);
    ASSERT_TRUE(out.handled);
    EXPECT_EQ(AddressOf(out.message), (Address{0x19, 0x03, 0x10, 0x00}));
    EXPECT_EQ(DataOf(out.message), (Bytes{0, 0, 0x0A, 0x0C}));  // 169 + 3
    // The ExSN6 list is the one shown and usable, on its fourth instrument.
    std::vector<const CellSpec*> lists;
    for (const CellSpec& c : out.refreshed)
        if (c.name == snd::INSTRUMENT_SELECTOR) lists.push_back(&c);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_FALSE(lists[0]->visible || lists[0]->enabled);
    EXPECT_TRUE(lists[1]->visible && lists[1]->enabled);
    EXPECT_EQ(lists[1]->selected, 3);
    EXPECT_EQ(lists[1]->items.size(), 126u);
    EXPECT_EQ(lists[1]->items.front(), "SFX 1: Laughing 1");
    EXPECT_EQ(*out.keyName, "Scream 1");

    out = Pick(snd::INSTRUMENT_SELECTOR, 7);
    EXPECT_EQ(DataOf(out.message), (Bytes{0, 0, 0x0B, 0}));  // 176: the low nibble carries
    out = Pick(snd::INSTRUMENT_SELECTOR, 0);
    EXPECT_EQ(DataOf(out.message), (Bytes{0, 0, 0x0A, 9}));
    EXPECT_EQ(*out.keyName, "Laughing 1");
    // Position 0 of ExSN6, not the internal "Off" nor the internal kick at 1: its own single "Off".
    EXPECT_EQ(snd::VariationItems(state), (std::vector<std::string>{"Variation: Off"}));
    EXPECT_EQ(snd::InstrumentOf(state)->Name, "Laughing 1");
    ReRead(R::QUERYING_SUPERNATURAL_DRUM_KIT_PARTIAL);
    EXPECT_EQ(Key().BankNumber, 1);
    EXPECT_EQ(Key().InstNumber[1], 0);
    const PageSpec page = Build(1);
    const auto shown = All(page, snd::INSTRUMENT_SELECTOR);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[1]->visible);
    EXPECT_EQ(shown[1]->selected, 0);
    // Both lists are one control to the help, whichever shows.
    EXPECT_EQ(shown[0]->name, shown[1]->name);
    EXPECT_TRUE(shown[0]->asksHelp && shown[1]->asksHelp);
}

TEST_F(SnDrumKit, NumbersNoListHoldsSelectNothingAndAreNotMadeUp) {
    ChooseKey(60);
    Key().BankNumber = 1;
    Key().InstNumber[1] = 200;  // module number 369: past the ExSN6 list
    Key().Variation = 7;        // the key's instrument has no variations
    state.tone.superNATURALDrumKit->superNATURALDrumKitCommon.PhraseNumber = 40;
    Key().OutputAssign = 9;
    PageSpec page = Build(1);
    EXPECT_EQ(All(page, snd::INSTRUMENT_SELECTOR)[1]->selected, -1);
    EXPECT_EQ(page.Find(snd::VARIATION_SELECTOR)->items, (std::vector<std::string>{"Variation: Off"}));
    EXPECT_EQ(page.Find(snd::VARIATION_SELECTOR)->selected, -1);
    EXPECT_EQ(page.Find("cbEditTone_superNATURALDrumKit_Druminstrument_OutputAssign")->selected, -1);
    EXPECT_EQ(Build(0).Find("cbEditTone_superNATURALDrumKit_Common_PhraseNumber")->selected, -1);
    // A bank the module does not have: neither list usable, no instrument taken.
    Key().BankNumber = 5;
    page = Build(1);
    EXPECT_EQ(page.Find(snd::BANK_SELECTOR)->selected, -1);
    for (const CellSpec* list : All(page, snd::INSTRUMENT_SELECTOR)) EXPECT_FALSE(list->enabled);
    const std::size_t before = module.received.size();
    EXPECT_FALSE(Pick(snd::INSTRUMENT_SELECTOR, 3).handled);
    for (const char* name : {snd::VARIATION_SELECTOR, "cbEditTone_superNATURALDrumKit_Common_PhraseNumber"})
        EXPECT_FALSE(Pick(name, -1).handled);
    EXPECT_EQ(module.received.size(), before);
}

// ---- compressor and equaliser units ----

TEST_F(SnDrumKit, CompressorAndEqualizerUnitsOneAndSixWriteTheirOwnBytesAndReadBack) {
    ChooseKey(88);
    MoveCompEqUnitsOneAndSix(snd::SuperNATURALDrumKitCompEq(), {0x19, 0x03, 0x08, 0x00});
    ReRead(R::QUERYING_SUPERNATURAL_DRUM_KIT_COMMON_COMP_EQ);
    ExpectCompEqUnitsOneAndSixReadBack(state.tone.superNATURALDrumKit->superNATURALDrumKitCommonCompEQ->CompEQ,
                                       {0x19, 0x03, 0x08, 0x00});
}

TEST_F(SnDrumKit, CompressorListsCarryTheirUnitAndTheRatioListHoldsEveryRatio) {
    auto& units = state.tone.superNATURALDrumKit->superNATURALDrumKitCommonCompEQ->CompEQ;
    units[2].CompAttackTime = 14;
    units[0].CompReleaseTime = 23;
    units[5].CompRatio = 19;
    units[1].CompRatio = 10;
    units[0].CompThreshold = 127;
    units[3].CompOutputGain = 24;
    const PageSpec page = Build(2);
    const CellSpec* attack = page.Find("cbEditTone_superNATURALDrumKit_Compressor_CompAttackTime2");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->items.front(), "Attack time 3: 0.05 ms");
    EXPECT_EQ(attack->items.back(), "Attack time 3: 50.0 mS");
    EXPECT_EQ(attack->items[static_cast<std::size_t>(attack->selected)], "Attack time 3: 1.0 ms");
    const CellSpec* release = page.Find("cbEditTone_superNATURALDrumKit_Compressor_CompReleaseTime0");
    EXPECT_EQ(release->items[static_cast<std::size_t>(release->selected)], "Release time 1: 2000 ms");
    const CellSpec* ratio = page.Find("cbEditTone_superNATURALDrumKit_Compressor_CompRatio5");
    const auto range = FindParameter(P::SUPERNATURAL_DRUM_KIT, ParameterPage::COMMONCOMPEQ, 0x4A);
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(ratio->items.size(), static_cast<std::size_t>(range->max + 1));
    EXPECT_EQ(ratio->selected, 19);
    EXPECT_EQ(ratio->items[16], "Comp ratio: 1:80");
    EXPECT_EQ(page.Find("cbEditTone_superNATURALDrumKit_Compressor_CompRatio1")->items[10], "Comp ratio: 1:20");
    EXPECT_EQ(page.Find("cbEditTone_superNATURALDrumKit_CompSwitch3")->text, "Comp 4");
    EXPECT_EQ(page.Find("tbEditTone_superNATURALDrumKit_Compressor_CompThreshold0")->text, "Thresh.1: 127");
    EXPECT_EQ(page.Find("tbEditTone_superNATURALDrumKit_Compressor_CompOutputGain3")->text, "Outp.4 gain: 24");
    EXPECT_EQ(Pick("cbEditTone_superNATURALDrumKit_Compressor_CompRatio5", 19).message[11], 19);
    // Rows: the switches, attack and release three across, threshold pairs, ratios, gain pairs.
    ASSERT_EQ(page.rows.size(), 13u);
    EXPECT_EQ(page.rows[0].cells.size(), 6u);
    EXPECT_EQ(page.rows[1].cells.size(), 3u);
    EXPECT_EQ(page.rows[5].cells.size(), 4u);
    EXPECT_EQ(page.rows[5].cells[1].name, "slEditTone_superNATURALDrumKit_Compressor_CompThreshold0");
}

TEST_F(SnDrumKit, EqualizerListsAndLabelsCarryTheirUnit) {
    auto& units = state.tone.superNATURALDrumKit->superNATURALDrumKitCommonCompEQ->CompEQ;
    units[0].EQLowGain = 0;
    units[0].EQLowFreq = 1;
    units[3].EQMidQ = 4;
    units[1].EQHighFreq = 2;
    const PageSpec page = Build(3);
    EXPECT_EQ(page.Find("tbEditTone_superNATURALDrumKit_Equalizer_EQLowGain0")->text, "Low1 gain: -15");
    EXPECT_EQ(page.Find("slEditTone_superNATURALDrumKit_Equalizer_EQLowGain0")->value, -15);
    const CellSpec* low = page.Find("cbEditTone_superNATURALDrumKit_Equalizer_EQLowFreq0");
    EXPECT_EQ(low->items, (std::vector<std::string>{"Low1 f: 200", "Low1 f: 400"}));
    EXPECT_EQ(low->selected, 1);
    const CellSpec* q = page.Find("cbEditTone_superNATURALDrumKit_Equalizer_EQMidQ3");
    EXPECT_EQ(q->items.front(), "Mid4 Q: 0.5");
    EXPECT_EQ(q->items[static_cast<std::size_t>(q->selected)], "Mid4 Q: 8.0");
    const CellSpec* mid = page.Find("cbEditTone_superNATURALDrumKit_Equalizer_EQMidFreq5");
    EXPECT_EQ(mid->items.size(), 17u);
    EXPECT_EQ(mid->items.back(), "Mid6 f: 8000");
    const CellSpec* high = page.Find("cbEditTone_superNATURALDrumKit_Equalizer_EQHighFreq1");
    EXPECT_EQ(high->items[static_cast<std::size_t>(high->selected)], "Hi2 f: 8000");
    EXPECT_EQ(page.Find("cbEditTone_superNATURALDrumKit_EQSwitch4")->text, "EQ Switch5");
    EXPECT_EQ(page.rows.size(), 14u);
}

// ---- labels ----

TEST_F(SnDrumKit, LabelsReadTheShownValueAtTheCentreAndBothEnds) {
    const struct {
        const char* control;
        double value;
        const char* label;
    } cases[] = {
        {"slEditTone_superNATURALDrumKit_Common_KitLevel", 127, "Kit Level: 127"},
        {"slEditTone_superNATURALDrumKit_Common_AmbienceLevel", 0, "Ambience Level: 0"},
        {"slEditTone_superNATURALDrumKit_Druminstrument_Pan", -64, "Pan: -64"},
        {"slEditTone_superNATURALDrumKit_Druminstrument_Pan", 0, "Pan: 0"},
        {"slEditTone_superNATURALDrumKit_Druminstrument_Pan", 63, "Pan: 63"},
        {"slEditTone_superNATURALDrumKit_Druminstrument_Tune", 0, "Tune: 0"},
        {"slEditTone_superNATURALDrumKit_Druminstrument_Brilliance", 12, "Brilliance: 12"},
        {"slEditTone_superNATURALDrumKit_Druminstrument_Decay", -63, "Decay: -63"},
        {"slEditTone_superNATURALDrumKit_Druminstrument_StereoWidth", 127, "Stereo Width: 127"},
        {"slEditTone_superNATURALDrumKit_Compressor_CompThreshold5", 127, "Thresh.6: 127"},
        {"slEditTone_superNATURALDrumKit_Compressor_CompOutputGain1", 24, "Outp.2 gain: 24"},
        {"slEditTone_superNATURALDrumKit_Equalizer_EQLowGain5", -15, "Low6 gain: -15"},
        {"slEditTone_superNATURALDrumKit_Equalizer_EQMidGain2", 0, "Mid3 gain: 0"},
        {"slEditTone_superNATURALDrumKit_Equalizer_EQHighGain5", 15, "High6 gain: 15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(Slide(c.control, c.value).labelText, c.label);
    }
    state.tone.superNATURALDrumKit->superNATURALDrumKitCommon.PhraseNumber = 16;
    EXPECT_EQ(Build(0).Find("cbEditTone_superNATURALDrumKit_Common_PhraseNumber")->selected, 16);
    Key().Tune = 8;
    Key().Brilliance = 76;
    const PageSpec page = Build(1);
    EXPECT_EQ(page.Find("tbEditTone_superNATURALDrumKit_Druminstrument_Tune")->text, "Tune: -120");
    EXPECT_EQ(page.Find("slEditTone_superNATURALDrumKit_Druminstrument_Brilliance")->value, 12);
}

TEST_F(SnDrumKit, PagesWithoutTheirBlocksSayWhyAndControlsWithoutThemSendNothing) {
    state.tone.superNATURALDrumKit.reset();
    ExpectPagesWithoutTheirBlocksToSayWhy(4);
    EXPECT_FALSE(Slide("slEditTone_superNATURALDrumKit_Druminstrument_Level", 3).handled);
    EXPECT_FALSE(Pick(snd::BANK_SELECTOR, 1).handled);
    EXPECT_FALSE(Tick("cbEditTone_superNATURALDrumKit_CompSwitch0", true).handled);
}

// ---- help ----

TEST_F(SnDrumKit, EveryControlHasItsOwnHelpEntry) {
    const help::Help help(nullptr, ParameterPageCounts());
    constexpr std::uint8_t SND_HELP = 4;
    // The page's own controls with entries: neither the description nor the top bar's.
    auto own = [&](std::size_t page) {
        std::set<std::string> names;
        for (const help::HelpEntries& e : help.Table().Controls(SND_HELP, page))
            if (!help::IsSharedEntry(e.control)) names.insert(e.control);
        return names;
    };
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        std::set<std::string> names;
        for (const int bank : {0, 1}) {
            Key().BankNumber = static_cast<std::uint8_t>(bank);
            const PageSpec spec = Build(page);
            for (const CellSpec* c : spec.Cells()) {
                if (c->kind == CellKind::LABEL) continue;
                names.insert(c->name);
                const help::HelpItem* entry = help.Table().At(SND_HELP, static_cast<std::size_t>(page), c->name, 0);
                ASSERT_NE(entry, nullptr) << c->name;
                EXPECT_FALSE(entry->Text.empty()) << c->name;
            }
        }
        // Nothing for a control the page does not have.
        EXPECT_EQ(own(static_cast<std::size_t>(page)), names);
    }
    const help::HelpItem* phrase = help.Table().At(SND_HELP, 0, "cbEditTone_superNATURALDrumKit_Common_PhraseNumber", 0);
    EXPECT_EQ(phrase->Heading, "SuperNATURAL Drum Kit");
    EXPECT_EQ(phrase->SpaceAssign, 0x10D0);
    EXPECT_EQ(help.Table().At(SND_HELP, 1, snd::VARIATION_SELECTOR, 0)->Text.substr(0, 60),
              "Specifies performance variations such as flam, buzz, or roll");
    // Grouped by parameter: unit 1's attack, and unit 6's high gain.
    EXPECT_EQ(help.Table().At(SND_HELP, 2, "cbEditTone_superNATURALDrumKit_Compressor_CompAttackTime0", 0)->Text,
              "Time from when the input exceeds the threshold until compression 1 begins.\r\n");
    EXPECT_EQ(help.Table().At(SND_HELP, 3, "slEditTone_superNATURALDrumKit_Equalizer_EQHighGain5", 0)->Text,
              "Gain of eqalizer 6 high frequency range.\r\n");
    // The MFX control and Save/Delete pages; the MFX page has the top bar's entries only.
    EXPECT_EQ(own(5).size(), 12u);
    EXPECT_EQ(own(6).size(), 4u);
    EXPECT_EQ(own(4).size(), 0u);
    EXPECT_EQ(help.Table().ControlCount(SND_HELP, 4), help::kTopBarControlCount);
}

}  // namespace
}  // namespace velmora::editor
