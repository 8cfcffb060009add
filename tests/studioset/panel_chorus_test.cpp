// The chorus panel against the simulated module: each type's controls at both ends, the type change
// and its warning, the delay times beyond one byte and the centre feedback's percent.
#include "studioset/column_fixture.h"
#include "editor/kit/change_table.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace velmora::studioset::test {
namespace {

// n counts from 1 as the names do, while the model's Parameters array and the table's standard
// values count from 0: ChorusParameter(8) belongs with Parameters[7].
const model::MapParameter& ChorusParameter(int n) { return kit::ParameterNamed("NEFH_CHO_PRM" + std::to_string(n)); }
// The first address of the chorus block. The tests write here to change the type in the module
// directly, past the column and its warning.
const sim::Address kChorusType{0x18, 0x00, 0x04, 0x00};

// The module in the type, and the column showing it after a read.
void InType(ColumnFixture& f, int type) {
    // The write goes to the module alone, so the column still holds the old type until
    // ReadAndShow. A failed ASSERT ends only this helper, not the test that called it.
    ASSERT_TRUE(f.Module().SetParameterValue(kChorusType, type));
    f.ReadAndShow();
    // Panel 2 is the chorus panel. Showing it comes last, since a panel's controls are there to be
    // found only once it has been shown.
    f.ShowPanel(2);
}

// Coverage is proved by name: the controls driven in two passes, one for each position of the
// Hz/ms and note switches, must together be exactly the page's parameter controls.
TEST(ChorusPanel, EveryControlOfEveryTypeReachesTheModuleAtBothEndsAndReadsBack) {
    ColumnFixture f;
    // One row for each type, found at type - 1. Entries not given are null pointers, so the GM2
    // chorus, which has no such switch, has a row the loop below skips.
    const char* switches[][3] = {{"cbChorusChorusRateHzNote"},
                                 {"cbChorusDelayLeftMsNote", "cbChorusDelayRightMsNote", "cbChorusDelayCenterMsNote"},
                                 {}};
    const char* grids[] = {"ChorusChorus", "ChorusDelay", "ChorusGM2Chorus"};
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        InType(f, type);
        // Grid g belongs to type g + 1, so exactly one of the three may be visible: for type 2
        // that is g = 1, ChorusDelay.
        for (int g = 0; g < 3; ++g) EXPECT_EQ(f.Shown(grids[g]), g == type - 1);
        const kit::Page& page = *panels::ChorusTypePage(type);
        // This pass reaches only the halves that the switches now choose. The result is kept, so
        // that the second pass can be told what is done already.
        std::vector<std::string> driven = DriveEveryControl(f, page);
        // The other half of every time: the switches the other way.
        for (const char* s : switches[type - 1])
            if (s != nullptr) f.Pick(s, 1 - f.Find<QComboBox>(s)->currentIndex());
        // Handing over the names already driven keeps them out of this pass. A name driven in both
        // would stand twice in the list and break the comparison with the page's names.
        for (const std::string& name : DriveEveryControl(f, page, driven)) driven.push_back(name);
        // Two passes do not give the page's order, so both lists are sorted before they are
        // compared.
        std::sort(driven.begin(), driven.end());
        std::vector<std::string> all = ParameterControls(page);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(driven, all);
    }
    // The type selector is left out because choosing a type asks a question first instead of
    // sending at once. The level and the two output lists remain, hence three.
    const auto common = DriveEveryControl(f, panels::ChorusPage(), {"cbStudioSetChorusType"});
    EXPECT_EQ(common.size(), 3u);
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

// Follows one type change through its two stages: the choice only asks, and the answer sends. The
// expected block mixes values set by hand here with the delay type's standard values from the
// parameter table.
TEST(ChorusPanel, ATypeChangeSendsOneBlockWithTheLevelAndOutputsInForceAndTheTypesStandardValues) {
    ColumnFixture f;
    InType(f, 1);
    // Level 100, assign 2 and select 1 are the values that must come back in the block's second to
    // fourth data bytes.
    f.Move("slChorusLevel", 100);
    f.Pick("cbChorusOutputAssign", 2);
    f.Pick("cbChorusOutputSelect", 1);
    f.Move("slChorusChorusDepth", 99);  // an edit of the old type, which the new one replaces
    // Forgets the messages of the edits above, so that the counts below cover the type change
    // alone.
    f.sent.clear();

    f.Pick("cbStudioSetChorusType", 2);
    // An ASSERT, since the lines after it take the last question asked, which must exist.
    ASSERT_EQ(f.dialogs.waiting.size(), 1u);
    EXPECT_EQ(f.dialogs.asked.back().title, "Warning!");
    // The order of the buttons is what AnswerPending counts by: 0 is "Ok" and 1 is "Cancel".
    EXPECT_EQ(f.dialogs.asked.back().buttons, (QStringList{"Ok", "Cancel"}));
    EXPECT_EQ(f.dialogs.asked.back().text.split('\n'),
              (QStringList{"The INTEGRA-7 does not reveal current settings for the selected chorus type.",
                           "If you are content with getting the factory reset standard values, click 'Ok'.",
                           "Else, click 'Cancel', write down the settings by using the INTEGRA-7 front panel EFFECTS menu.",
                           "Now you may select the type you want to edit, and press 'Ok'.",
                           "Edit the values according to your notes, and then make your changes.", "",
                           "Changin type also causes you to loose any changes done to current type, unless you saved them "
                           "to the INTEGRA-7 first.",
                           "If you wish to save, press 'Cancel' and then use the 'Save' button."}));
    EXPECT_TRUE(f.sent.empty()) << "nothing before the answer";
    // The selector already stands on 2, but the model keeps type 1 until the question is answered.
    EXPECT_EQ(f.page.set.CommonChorus->Type, 1);

    ASSERT_TRUE(f.dialogs.AnswerPending(0));
    // Settling before the count lets a second message that came late be seen as well.
    f.Settle();
    ASSERT_EQ(f.sent.size(), 1u);
    const core::Bytes& block = f.sent[0];
    // A message with one data byte is 14 bytes long, so 13 bytes surround the data. The 84 are
    // type, level and two outputs, then four bytes for each of the twenty parameters: 4 + 20 * 4.
    ASSERT_EQ(block.size(), 13u + 84u);
    // Bytes 7 to 10 are the address and the data starts at byte 11: type 2, level 100, assign 2,
    // select 1.
    EXPECT_EQ(core::Bytes(block.begin() + 7, block.begin() + 15), (core::Bytes{0x18, 0x00, 0x04, 0x00, 2, 100, 2, 1}));
    const model::EffectType& delay = *model::ParameterTable::Get().Chorus(2);
    // Both sides are compared with the table: the module shows that the block arrived, and the
    // model shows that the same values were kept. The depth of 99 set above must not survive in
    // either.
    for (int n = 1; n <= 20; ++n) {
        EXPECT_EQ(f.ModuleValue(ChorusParameter(n)), delay.standard[static_cast<std::size_t>(n - 1)]) << n;
        EXPECT_EQ(f.page.set.CommonChorus->Parameters[static_cast<std::size_t>(n - 1)],
                  delay.standard[static_cast<std::size_t>(n - 1)]) << n;
    }
    EXPECT_EQ(f.page.set.CommonChorus->Type, 2);
    EXPECT_EQ(f.page.set.CommonChorus->Level, 100);
    EXPECT_TRUE(f.Shown("ChorusDelay"));
    EXPECT_FALSE(f.Shown("ChorusChorus"));
    // The standard delay's times are note lengths; its centre feedback is +20 %.
    EXPECT_EQ(f.Find<QComboBox>("cbChorusDelayLeftMsNote")->currentIndex(), 1);
    EXPECT_EQ(f.Label("tbChorusDelayLeftNote"), "Delay left 1/8T note");
    // The slider moves in steps of 2 %, so position 10 stands for +20 %.
    EXPECT_EQ(f.Find<QSlider>("slChorusDelayCenterFeedback")->value() * 2, 20);
    EXPECT_EQ(f.Label("tbChorusDelayCenterFeedback"), "Center feedback +20%");
    EXPECT_EQ(f.Find<QSlider>("slChorusLevel")->value(), 100);
    EXPECT_EQ(f.Find<QComboBox>("cbStudioSetChorusType")->currentIndex(), 2);
    // A copy taken before the model is read again. Without it the comparison would set the new
    // read against itself.
    const model::StudioSet shown = f.page.set;
    f.Reread();
    EXPECT_EQ(f.page.set, shown) << "the model is what the module holds";
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

// Into and out of off, and between two types with parameters: each change is one block with the
// new type and the level and outputs in force, and the panel shows the new type's grid or none.
TEST(ChorusPanel, EveryTypeChangeIsOneBlockAndShowsTheNewTypesGrid) {
    ColumnFixture f;
    const char* grids[] = {"ChorusChorus", "ChorusDelay", "ChorusGM2Chorus"};
    // Type 0 is off. The pairs cover leaving a type for off, coming back from off, and both
    // directions between the delay and the GM2 chorus.
    for (const auto& [from, to] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{2, 3}, std::pair{3, 2}}) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        // Each round sets its own starting type in the module and reads it, so no round depends on
        // where the one before it ended.
        InType(f, from);
        // The level differs in each round (90, 91, 93, 92), so a level left over from an earlier
        // round would show in the block.
        f.Move("slChorusLevel", 90 + to);
        f.Pick("cbChorusOutputAssign", 1);
        f.sent.clear();
        f.Pick("cbStudioSetChorusType", to);
        ASSERT_TRUE(f.dialogs.AnswerPending(0));
        f.Settle();
        ASSERT_EQ(f.sent.size(), 1u);
        // The end of the range is exclusive, so these are data bytes 11 to 13: type, level and
        // output assign. Going from 2 to 3 gives 3, 93, 1.
        EXPECT_EQ(core::Bytes(f.sent[0].begin() + 11, f.sent[0].begin() + 14),
                  (core::Bytes{static_cast<std::uint8_t>(to), static_cast<std::uint8_t>(90 + to), 1}));
        EXPECT_EQ(f.page.set.CommonChorus->Type, to);
        // For off, to - 1 is -1, which no g equals, so all three grids must be hidden.
        for (int g = 0; g < 3; ++g) EXPECT_EQ(f.Shown(grids[g]), g == to - 1) << grids[g];
        const model::StudioSet shown = f.page.set;
        f.Reread();
        EXPECT_EQ(f.page.set, shown) << "the model is what the module holds";
    }
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

// Four answers that must change nothing: "Cancel", "Ok" after the model was shown again, "Ok"
// after a later choice, and "Ok" after the column is gone. The module's block and the model are
// saved first and compared at the end.
TEST(ChorusPanel, ACancelledOrStaleTypeChangeSendsNothingAndPutsTheSelectorBack) {
    ColumnFixture f;
    InType(f, 1);
    const auto module = f.ModuleBlock(StudioSetBlock::Chorus);
    const model::StudioSet model = f.page.set;
    f.sent.clear();

    f.Pick("cbStudioSetChorusType", 3);
    // Answer 1 is "Cancel".
    ASSERT_TRUE(f.dialogs.AnswerPending(1));
    f.Settle();
    EXPECT_EQ(f.Find<QComboBox>("cbStudioSetChorusType")->currentIndex(), 1);
    EXPECT_TRUE(f.Shown("ChorusChorus"));

    // An answer that comes after the studio set was shown anew, or after a later choice, is too late.
    f.Pick("cbStudioSetChorusType", 2);
    // Shows the model again while the question is open. The "Ok" that follows still finds its
    // question, but the choice it belonged to is no longer current.
    f.column->ShowModel();
    ASSERT_TRUE(f.dialogs.AnswerPending(0));
    f.Pick("cbStudioSetChorusType", 0);
    f.Pick("cbStudioSetChorusType", 3);
    // Two, because the stale question above has been answered and only those about off and type 3
    // are open. The oldest is answered first.
    ASSERT_EQ(f.dialogs.waiting.size(), 2u);
    ASSERT_TRUE(f.dialogs.AnswerPending(0));  // the question about off
    f.Settle();
    EXPECT_TRUE(f.sent.empty());
    // The column gone before the answer: the question's context is gone with it.
    f.column.reset();
    // This answers the question about type 3, the latest choice, which only the missing column
    // makes void. The list of questions belongs to the fixture, so it outlives the column and the
    // answer can still be given.
    ASSERT_TRUE(f.dialogs.AnswerPending(0));
    EXPECT_TRUE(f.sent.empty());
    EXPECT_EQ(f.page.set, model);
    EXPECT_EQ(f.ModuleBlock(StudioSetBlock::Chorus), module);
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

// "Ok" with the module gone: the type it did not get is not in force, in the model or on the panel.
TEST(ChorusPanel, ATypeChangeTheModuleDidNotGetLeavesTheTypeInForce) {
    // The module is unplugged between the question and the answer, so the choice is accepted as
    // usual and it is the sending of the block that fails.
    ColumnFixture f;
    InType(f, 1);
    const model::StudioSet model = f.page.set;
    f.Pick("cbStudioSetChorusType", 2);
    f.backend.SetPluggedIn(false);
    ASSERT_TRUE(f.dialogs.AnswerPending(0));
    f.Settle();
    EXPECT_EQ(f.sendFailures, 1);
    // The whole set is compared, not just the type: the standard values of the refused type must
    // not be left in the model either.
    EXPECT_EQ(f.page.set, model);
    EXPECT_EQ(f.Find<QComboBox>("cbStudioSetChorusType")->currentIndex(), 1);
    EXPECT_TRUE(f.Shown("ChorusChorus"));
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

// 600 is 0x258 and 1000 is 0x3E8, so cutting either to one byte would leave 88 or 232. Each step
// that carries the value is checked for such a loss.
TEST(ChorusPanel, ADelayTimeBeyondOneByteSurvivesAReadAShowASwitchAndAWrite) {
    ColumnFixture f;
    InType(f, 2);
    // Setting 0 chooses milliseconds. The standard delay stands on note lengths, and the
    // millisecond slider is placed only while its switch chooses it, so the switch comes first.
    f.Pick("cbChorusDelayCenterMsNote", 0);
    f.Move("slChorusDelayCenterHz", 600);
    EXPECT_EQ(f.Label("tbChorusDelayCenterHz"), "Delay Center 600 ms");
    // The module holds these parameters with 32768 added: 600 ms is stored as 33368.
    EXPECT_EQ(f.ModuleValue(ChorusParameter(8)), 32768 + 600);
    f.Pick("cbChorusDelayLeftMsNote", 0);
    f.Move("slChorusDelayLeftHz", 1000);
    EXPECT_EQ(f.ModuleValue(ChorusParameter(2)), 32768 + 1000);
    const std::size_t sent = f.sent.size();

    f.ReadAndShow();
    // Goes away from the chorus panel and ends on it again, since the checks below read its
    // sliders.
    for (int panel : {0, 3, 2}) f.ShowPanel(panel);
    EXPECT_EQ(f.sent.size(), sent);
    EXPECT_EQ(f.Find<QSlider>("slChorusDelayCenterHz")->value(), 600);
    EXPECT_EQ(f.Find<QSlider>("slChorusDelayLeftHz")->value(), 1000);
    EXPECT_EQ(f.Label("tbChorusDelayLeftHz"), "Delay left 1000 ms");
    // The model keeps the module's form, with the 32768 included; only the slider and the label
    // show the bare 600.
    EXPECT_EQ(f.page.set.CommonChorus->Parameters[7], 32768 + 600);

    // Written to another module, the set carries the same times.
    sim::SimulatedModule other;
    // The callback is for what the module would send back; it does nothing here, as only the
    // stored values matter.
    for (const core::Bytes& m : f.page.set.Dt1Messages()) other.Receive(m, [](const platform::MidiMessage&) {});
    // f.ModuleValue reads the fixture's own module, so the other one is asked by address.
    EXPECT_EQ(other.ParameterValue(ColumnFixture::AddressOf(ChorusParameter(8))), 32768 + 600);
    EXPECT_EQ(other.ParameterValue(ColumnFixture::AddressOf(ChorusParameter(2))), 32768 + 1000);
    EXPECT_TRUE(other.rejected.empty());
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

// The four cases follow percent = 2 * module - 98: 0 gives -98, 49 gives 0, 98 gives +98 and 39
// gives -20.
TEST(ChorusPanel, TheCentreFeedbackIsShownInPercentAndKeptAsTheModulesValue) {
    ColumnFixture f;
    InType(f, 2);
    struct Case {
        int percent, module;
        const char* label;
    };
    for (const Case& c : {Case{-98, 0, "Center feedback -98%"}, Case{0, 49, "Center feedback 0%"},
                          Case{98, 98, "Center feedback +98%"}, Case{-20, 39, "Center feedback -20%"}}) {
        SCOPED_TRACE(c.percent);
        // The 2 is the percent for one slider step, so -20 % puts the slider on -10.
        f.Move("slChorusDelayCenterFeedback", c.percent, 2);
        EXPECT_EQ(f.ModuleValue(ChorusParameter(10)), 32768 + c.module);
        EXPECT_EQ(f.page.set.CommonChorus->Parameters[9], 32768 + c.module);
        EXPECT_EQ(f.Label("tbChorusDelayCenterFeedback"), c.label);
        // Reading and then leaving and returning to the panel makes the value pass through the
        // conversion again. A rounding error or a second conversion would show in the slider or in
        // the stored value.
        f.ReadAndShow();
        f.ShowPanel(0);
        f.ShowPanel(2);
        EXPECT_EQ(f.Find<QSlider>("slChorusDelayCenterFeedback")->value() * 2, c.percent);
        EXPECT_EQ(f.page.set.CommonChorus->Parameters[9], 32768 + c.module) << "no drift on a read or a switch";
    }
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

TEST(ChorusPanel, ShowsEachTypesLabelsFromTheModulesTexts) {
    ColumnFixture f;
    // The loop calls InType only when the type changes, and the column starts on type 1. The first
    // cases therefore rely on this line to have the panel shown.
    f.ShowPanel(2);
    struct Case {
        int type;
        const char* slider;
        int value;
        const char* label;
    };
    // The positions are chosen where the step changes. Pre delay 20 reads 2 ms, 55 reads 7.5 ms
    // and 60 reads 10 ms, which no single factor gives. The cases stand in order of type, so the
    // module is read again only twice.
    const Case cases[] = {
        {1, "slChorusChorusPreDelay", 20, "Pre delay 2 ms"},   {1, "slChorusChorusPreDelay", 55, "Pre delay 7.5 ms"},
        {1, "slChorusChorusPreDelay", 60, "Pre delay 10 ms"},  {1, "slChorusChorusPreDelay", 125, "Pre delay 100 ms"},
        {1, "slChorusChorusRateHz", 9, "Rate 0.5 Hz"},         {1, "slChorusChorusRateHz", 199, "Rate 10 Hz"},
        {1, "slChorusChorusPhase", 90, "Phase 180 deg"},       {2, "slChorusDelayRightLevel", 127, "Right level 127"},
        {3, "slChorusGM2ChorusSendLevelToReverb", 40, "Send level to reverb 40"},
        {3, "slChorusGM2ChorusPreLPF", 7, "Pre-LPF 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (f.page.set.CommonChorus->Type != c.type) InType(f, c.type);
        f.Move(c.slider, c.value);
        EXPECT_EQ(f.Label(kit::LabelNameOf(c.slider)), c.label);
    }
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

// The types share their numbered parameters: a control of a type not in force must not write into
// the parameter of the same number of the type that is.
TEST(ChorusPanel, AControlOfATypeNotInForceStoresAndSendsNothing) {
    ColumnFixture f;
    InType(f, 1);
    editor::ChangeTable table;
    // The rows are put into a table of the test's own, because the column does not show the
    // controls of types that are not in force and so offers no way to move them.
    kit::AddChangeRows(*panels::ChorusTypePage(2), table);
    kit::AddChangeRows(*panels::ReverbTypePage(6), table);
    const model::StudioSet before = f.page.set;
    editor::ControlValue slider{editor::CellKind::SLIDER, 300};
    // This slider writes parameter 2, which the chorus in force uses for a value of its own. A
    // change that is not handled must leave that value alone.
    EXPECT_FALSE(editor::ApplyChange(f.page.state, table, "slChorusDelayLeftHz", slider).handled);
    EXPECT_FALSE(editor::ApplyChange(f.page.state, table, "slStudioSetReverbGM2Time", slider).handled);
    EXPECT_EQ(f.page.set, before);
    EXPECT_TRUE(f.sent.empty());
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

// Each type as the panel shows it after a read, then pictured: the selector on the type, the type's
// own grid alone, every control shown at the value the module holds, and what a few labels read.
TEST(ChorusPanel, Screenshots) {
    ColumnFixture f;
    // Indexed by the type's number, so the order off, chorus, delay, GM2 chorus must stay.
    const struct {
        const char* picture;
        const char* selector;
        std::vector<std::pair<std::string, std::string>> labels;
    } types[] = {
        {"off", "OFF", {{"tbChorusLevel", "Chorus level 127"}}},
        {"chorus",
         "Chorus",
         {{"tbChorusChorusFilterType", "Filter Type: HPF"},
          {"tbChorusChorusPreDelay", "Pre delay 2 ms"},
          {"tbChorusChorusPhase", "Phase 180 deg"}}},
        {"delay",
         "Delay",
         {{"tbChorusDelayLeftNote", "Delay left 1/8T note"},
          {"tbChorusDelayCenterFeedback", "Center feedback +20%"},
          {"tbChorusDelayLeftLevel", "Left level 127"}}},
        {"gm2-chorus", "GM2 Chorus", {{"tbChorusGM2ChorusDelay", "Delay 80"}, {"tbChorusGM2ChorusRate", "Rate 3"}}},
    };
    const char* grids[] = {"ChorusChorus", "ChorusDelay", "ChorusGM2Chorus"};
    for (int type = 0; type <= 3; ++type) {
        SCOPED_TRACE(types[type].picture);
        InType(f, type);
        EXPECT_EQ(f.Find<QComboBox>("cbStudioSetChorusType")->currentText().toStdString(), types[type].selector);
        for (int g = 0; g < 3; ++g) EXPECT_EQ(f.Shown(grids[g]), g == type - 1) << grids[g];
        // The level and output controls belong to every type, while off has no page of its own to
        // add.
        std::vector<const kit::Page*> pages = {&panels::ChorusPage()};
        if (type > 0) pages.push_back(panels::ChorusTypePage(type));
        for (const kit::Page* page : pages)
            for (const kit::Control& c : page->controls) {
                if (c.parameter == nullptr || !f.Shown(c.name)) continue;  // a time shown as a note, or the other way
                SCOPED_TRACE(c.name);
                // The value is optional, so its presence is asserted before the comparisons below
                // take it.
                const std::optional<int> held = f.ModuleValue(*c.parameter);
                ASSERT_TRUE(held.has_value());
                if (c.kind == editor::CellKind::SLIDER) {
                    // A control with a factor above 1 has a slider that counts in steps of that
                    // size, so the position is multiplied back before FromSlider turns it into the
                    // stored value. Any other factor leaves the position as it is.
                    const int step = c.display.factor > 1 ? c.display.factor : 1;
                    EXPECT_EQ(c.display.FromSlider(f.Find<QSlider>(c.name)->value() * step), *held);
                } else if (c.kind == editor::CellKind::COMBO_BOX) {
                    // The list index is converted with Stored rather than compared directly, since
                    // an entry's place in the list need not be the value the module holds.
                    EXPECT_EQ(c.display.Stored(f.Find<QComboBox>(c.name)->currentIndex()), *held);
                }
            }
        for (const auto& [label, text] : types[type].labels) EXPECT_EQ(f.Label(label), text) << label;
        EXPECT_TRUE(velmora::test::SaveScreenshot(*f.column, QStringLiteral("studioset-column-chorus-") +
                                                                 QString::fromLatin1(types[type].picture)));
    }
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

}  // namespace
}  // namespace velmora::studioset::test
