// The second column's panels of the studio set's own blocks (system common, voice reserve, motional
// surround, master EQ) and the studio-set common controls, against the simulated module: every
// control at both ends, the values as the page shows them, the entries that cannot be chosen, and
// that showing or switching panels sends nothing.
#include "studioset/column_fixture.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <QStandardItemModel>

namespace velmora::studioset::test {
namespace {

// The names driven are compared with the page's parameter controls unsorted, so the order counts
// too. One pass is enough here, whereas the chorus types need a second for their switches.
TEST(SecondColumnOwnBlocks, EveryControlReachesTheModuleAtBothEndsAndReadsBackIntoItself) {
    ColumnFixture f;
    struct Case {
        int panel;
        const kit::Page& page;
    };
    // The studio set's common controls have no panel number of their own and are driven with panel
    // 0 shown.
    const Case cases[] = {{0, panels::SystemCommonPage()}, {1, panels::VoiceReservePage()},
                          {4, panels::SurroundPage()},     {5, panels::MasterEqPage()},
                          {0, panels::StudioSetCommonPage()}};
    for (const Case& c : cases) {
        f.ShowPanel(c.panel);
        EXPECT_EQ(DriveEveryControl(f, c.page), ParameterControls(c.page)) << "panel " << c.panel;
    }
    EXPECT_EQ(f.sendFailures, 0);
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

// Each row goes the whole way: the slider is moved, the module's value and the label are checked,
// then a read must bring back the same slider position and label.
TEST(SecondColumnOwnBlocks, ShowTheModulesValuesAsThePageCountsAndLabelsThem) {
    ColumnFixture f;
    // shown is the slider's position, with its sign, and stored is what the module holds for it.
    struct Case {
        int panel;
        const char* control;
        int shown;
        const char* parameter;
        int stored;
        const char* label;  // "" for a control without a label
    };
    // The stored value is the position plus a fixed offset where the control can go negative. The
    // tune adds 1024 (-35 gives 989) and its label shows tenths, -3.5; the key shift and the
    // external part's position add 64 (-5 gives 59, 63 gives 127); the gains add 15 (-3 gives 12).
    // The others are stored as shown.
    const Case cases[] = {
        {0, "slSystemCommonMasterTune", -35, "NESC_TUNE", 989, "Master tune -3.5 cent"},
        {0, "slSystemCommonMasterTune", 125, "NESC_TUNE", 1149, "Master tune 12.5 cent"},
        {0, "slSystemCommonMasterKeyShift", -5, "NESC_KEY_SHIFT", 59, "Master key shift -5 keys"},
        {0, "slSystemCommonMasterKeyShift", 12, "NESC_KEY_SHIFT", 76, "Master key shift 12 keys"},
        {0, "slSystemCommonSystemTempo", 250, "NESC_TEMPO", 250, "System tempo 250"},
        {1, "slVoiceReserve16", 64, "NEFC_VOICE_RESERV16", 64, "Part 16: FULL"},
        {1, "slVoiceReserve05", 40, "NEFC_VOICE_RESERV5", 40, "Part 5: 40"},
        {4, "slStudioSetMotionalSurroundExternalPartLR", -64, "NEFRSS_AUX_IN_XPOS", 0, "External part L-R -64"},
        {4, "slStudioSetMotionalSurroundExternalPartFB", 63, "NEFRSS_AUX_IN_YPOS", 127, "External part F-B 63"},
        {4, "slStudioSetMotionalSurroundExtpartAmbienceSend", 100, "NEFRSS_AUX_IN_RVSEND", 100, "External part ambience send100"},
        {4, "slStudioSetMotionalSurroundExtPartWidth", 32, "NEFRSS_AUX_IN_WIDTH", 32, "External part width 32"},
        {5, "slStudioSetMasterEqLowGain", -15, "NEFMEQ_EQ_LOWGAIN", 0, "EQ low gain -15 dB"},
        {5, "slStudioSetMasterEqHighGain", -3, "NEFMEQ_EQ_HIGHGAIN", 12, "EQ high gain -3 dB"},
        {5, "slStudioSetMasterEqMidGain", 15, "NEFMEQ_EQ_MIDGAIN", 30, "EQ mid gain 15 dB"},
        {0, "slTempo", 120, "NEFC_OR_TEMPO", 120, "Tempo 120"},
        {0, "slExtPartReverbSend", 90, "NEFC_IN_REV_SEND_LEVEL", 90, "Ext part reverb send level 90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // A panel's controls exist only once it has been shown, so this comes before the move.
        f.ShowPanel(c.panel);
        f.Move(c.control, c.shown);
        EXPECT_EQ(f.ModuleValue(kit::ParameterNamed(c.parameter)), c.stored);
        EXPECT_EQ(f.Label(kit::LabelNameOf(c.control)), c.label);
        // The read replaces what the move left in the column, so the two checks after it test the
        // way from the module to the slider and not the slider's own memory.
        f.ReadAndShow();
        EXPECT_EQ(f.Find<QSlider>(c.control)->value(), c.shown);
        EXPECT_EQ(f.Label(kit::LabelNameOf(c.control)), c.label) << "a read writes the label too";
    }
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

TEST(SecondColumnOwnBlocks, OfferTheMapsRangesAndChannelLists) {
    ColumnFixture f;
    // The controls of panel 0 and those outside the panels are there from the start, so only the
    // other two panels need showing.
    for (int panel : {1, 4}) f.ShowPanel(panel);  // the voice reserve's and the surround's controls
    struct Range {
        const char* slider;
        int min, max;
    };
    for (const Range& r : {Range{"slSystemCommonSystemTempo", 20, 250}, Range{"slTempo", 20, 250},
                           Range{"slStudioSetMotionalSurroundAmbienceTime", 0, 100},
                           Range{"slStudioSetMotionalSurroundExtPartWidth", 0, 32},
                           Range{"slStudioSetMotionalSurroundDepth", 0, 100},
                           Range{"slStudioSetMotionalSurroundExternalPartLR", -64, 63},
                           Range{"slVoiceReserve01", 0, 64}}) {
        auto* s = f.Find<QSlider>(r.slider);
        // The pointer is used on the next lines, so a missing slider must stop the test here.
        ASSERT_NE(s, nullptr) << r.slider;
        EXPECT_EQ(s->minimum(), r.min) << r.slider;
        EXPECT_EQ(s->maximum(), r.max) << r.slider;
    }
    EXPECT_EQ(f.Find<QComboBox>("cbSystemCommonSystemClockSource")->count(), 2);
    // Sixteen channels and "Off". Index 0 reads "1", so the index is one less than the channel,
    // and 16 is left for "Off".
    for (const char* channel : {"cbSystemCommonStudioSetControlChannel", "cbStudioSetMotionalSurroundExtPartControl"}) {
        auto* c = f.Find<QComboBox>(channel);
        ASSERT_EQ(c->count(), 17) << channel;
        EXPECT_EQ(c->itemText(0), "1");
        EXPECT_EQ(c->itemText(16), "Off");
    }
    f.Pick("cbStudioSetMotionalSurroundExtPartControl", 16);
    EXPECT_EQ(f.ModuleValue(kit::ParameterNamed("NEFRSS_AUX_IN_CTRL_CH")), 16);
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

// The list keeps the unusable entry in its place, so that every later entry's index is still the
// number sent: entry 33 reads CC33 and sends 33.
TEST(SecondColumnOwnBlocks, AnEntryThatStandsForNoSourceCannotBeChosenAndAChoiceSendsOneMessage) {
    ColumnFixture f;
    for (const char* list : {"cbToneControl1", "cbToneControl4", "cbSystemCommonSystemControlSource2"}) {
        SCOPED_TRACE(list);
        f.ShowPanel(0);
        auto* combo = f.Find<QComboBox>(list);
        ASSERT_EQ(combo->count(), 98);
        EXPECT_EQ(combo->itemText(32), panels::kNotAvailable);
        EXPECT_TRUE(combo->itemText(33).startsWith("CC33"));
        // The entry is disabled in the list's own item model, which keeps a user from choosing it.
        // The pick further down goes round that and tests the column's own refusal.
        EXPECT_FALSE(qobject_cast<QStandardItemModel*>(combo->model())->item(32)->isEnabled());
        const model::StudioSet before = f.page.set;
        const std::size_t sent = f.sent.size();
        f.Pick(list, 32);  // as if it could be picked
        // Neither a message nor a change of the model: the entry is refused before anything is
        // stored.
        EXPECT_EQ(f.sent.size(), sent);
        EXPECT_EQ(f.page.set, before);
        EXPECT_EQ(f.Find<QComboBox>(list)->currentIndex(), 0) << "back on the model's source";
        f.Pick(list, 33);
        ASSERT_EQ(f.sent.size(), sent + 1);
        // 13 bytes surround the data, so a single data byte makes 14, and that byte stands at
        // index 11 after the four address bytes.
        EXPECT_EQ(f.sent.back().size(), 14u) << "one byte of data";
        EXPECT_EQ(f.sent.back()[11], 33);
    }
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

// No rule ties the sixteen reserves together: each goes to the module as it is set, whatever the
// others hold, and nothing else is adjusted or sent again.
TEST(SecondColumnOwnBlocks, EachVoiceReserveIsSentOnItsOwnWhateverTheOthersHold) {
    ColumnFixture f;
    f.ShowPanel(1);
    f.sent.clear();
    for (int part = 1; part <= 16; ++part) {
        SCOPED_TRACE(part);
        // The slider names have two digits, as in slVoiceReserve05, while the parameter names
        // below have none to spare: NEFC_VOICE_RESERV5.
        f.Move("slVoiceReserve" + std::string(part < 10 ? "0" : "") + std::to_string(part), 64);
        ASSERT_EQ(f.sent.size(), static_cast<std::size_t>(part)) << "one message per part";
        // The reserves lie side by side from address 0x18 for part 1 to 0x27 for part 16.
        const core::Bytes address{0x18, 0x00, 0x00, static_cast<std::uint8_t>(0x17 + part)}, data{64};
        EXPECT_EQ(f.sent.back(), core::SystemExclusiveDT1Message(address, data));
        for (int other = 1; other <= 16; ++other) {
            // All start at 0, so after part 3 the first three hold 64 and the rest 0. At the end
            // the sixteen hold 1024 together, and none has been cut back.
            const int expected = other <= part ? 64 : 0;
            EXPECT_EQ(f.page.set.Common->VoiceReserve[static_cast<std::size_t>(other - 1)], expected) << other;
            EXPECT_EQ(f.ModuleValue(kit::ParameterNamed("NEFC_VOICE_RESERV" + std::to_string(other))), expected) << other;
        }
    }
    // Lets anything delayed go out before the final count.
    f.Settle();
    EXPECT_EQ(f.sent.size(), 16u) << "nothing follows";
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

// After edits on every panel, showing the column again and switching through all its panels leaves
// the module and the model as they were: a panel switch changes only what is visible.
TEST(SecondColumn, ShowingOrSwitchingPanelsSendsNothing) {
    // One edit or more is made on each panel first, so that a panel that wrote its controls back
    // when shown would have something to send.
    ColumnFixture f;
    EXPECT_TRUE(f.sent.empty()) << "building and showing the column sends nothing";
    f.ShowPanel(0);
    f.Move("slSystemCommonMasterLevel", 90);
    f.Move("slTempo", 133);
    f.ShowPanel(1);
    f.Move("slVoiceReserve03", 12);
    f.ShowPanel(2);
    f.Move("slChorusLevel", 77);
    // The rate must be switched to notes before the note slider can be moved, and the switch is a
    // message of its own.
    f.Pick("cbChorusChorusRateHzNote", 1);
    f.Move("slChorusChorusRateNote", 12);
    f.ShowPanel(3);
    f.Move("slStudioSetReverbLevel", 50);
    f.Move("slStudioSetReverbTone", 100);
    f.ShowPanel(4);
    f.Move("slStudioSetMotionalSurroundExternalPartLR", -20);
    f.ShowPanel(5);
    f.Move("slStudioSetMasterEqMidGain", 4);
    // Ten edits, ten messages. The assertion makes sure that every edit took effect before the
    // quiet part starts.
    ASSERT_EQ(f.sent.size(), 10u);

    // One entry for each block in the order of kOwnBlocks, which the comparison below relies on by
    // using the same index for both.
    std::vector<std::vector<std::uint8_t>> module;
    for (StudioSetBlock b : kOwnBlocks) module.push_back(f.ModuleBlock(b));
    const model::StudioSet model = f.page.set;
    f.sent.clear();
    for (int round = 0; round < 2; ++round) {
        // Visits every panel and then goes back to 3 and 2, so a return to a panel already seen is
        // covered too. The second round repeats this after the model has been shown anew.
        for (int panel : {0, 1, 2, 3, 4, 5, 3, 2}) {
            f.ShowPanel(panel);
            for (int other = 0; other < 6; ++other) EXPECT_EQ(f.Shown(kPanels[other]), other == panel) << kPanels[other];
        }
        f.column->ShowModel();
        f.Settle();
    }
    EXPECT_TRUE(f.sent.empty());
    EXPECT_EQ(f.page.set, model);
    for (std::size_t i = 0; i < module.size(); ++i) EXPECT_EQ(f.ModuleBlock(kOwnBlocks[i]), module[i]);
    // The comparison above would also hold if the model had differed from the module from the
    // start; reading it again rules that out.
    f.Reread();
    EXPECT_EQ(f.page.set, model) << "the model is what the module holds";
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

// Two ways for an edit to come to nothing: the column is off, so nothing is tried, or the module
// is gone, so one message is tried and fails. In both the model and the controls must end as they
// began.
TEST(SecondColumn, TakesNoChangeWhileOffAndReportsAMessageTheModuleDidNotGet) {
    ColumnFixture f;
    f.column->SetEditable(false);
    const model::StudioSet before = f.page.set;
    f.Move("slTempo", 200);
    f.ShowPanel(2);
    // While the column is off, even the question about the type is not asked.
    f.Pick("cbStudioSetChorusType", 2);
    EXPECT_TRUE(f.sent.empty());
    EXPECT_TRUE(f.dialogs.asked.empty());
    EXPECT_EQ(f.page.set, before);
    EXPECT_EQ(f.Find<QSlider>("slTempo")->value(), 120) << "back on the model's tempo";
    EXPECT_EQ(f.Find<QComboBox>("cbStudioSetChorusType")->currentIndex(), 1);

    // Switched on again before the module is unplugged, so that what follows is due to the failed
    // message and not to the column being off.
    f.column->SetEditable(true);
    f.backend.SetPluggedIn(false);
    f.Move("slTempo", 200);
    // sent counts the attempt, even though the module did not get it; sendFailures tells the two
    // apart.
    EXPECT_EQ(f.sent.size(), 1u);
    EXPECT_EQ(f.sendFailures, 1);
    // What the module did not get is not kept: the model and the slider are as before.
    EXPECT_EQ(f.page.set, before);
    EXPECT_EQ(f.Find<QSlider>("slTempo")->value(), 120);
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

TEST(SecondColumnOwnBlocks, Screenshot) {
    ColumnFixture f;
    // The picture takes the column as it stands, so the panel is shown before each one.
    f.ShowPanel(5);
    EXPECT_TRUE(velmora::test::SaveScreenshot(*f.column, "studioset-column-master-eq"));
    f.ShowPanel(0);
    EXPECT_TRUE(velmora::test::SaveScreenshot(*f.column, "studioset-column-system-common"));
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

}  // namespace
}  // namespace velmora::studioset::test
