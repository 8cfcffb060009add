// The second column's named controls, labels and panels: each is there once, of its kind, in the
// type or time setting that places it.
#include "studioset/column_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace velmora::studioset::test {
namespace {

// In the page's order, less the layout frames (the GM2 chorus's frames, the chorus depth's) and the
// grids of each time's halves, which the column does without: a half is placed only while its
// switch chooses it.
constexpr const char* kElements[] = {
    "SystemCommonSettings", "VoiceReserve", "Chorus", "ChorusReverb", "StudioSetMotionalSurround", "StudioSetMasterEQ",
    "tbStudioSetMasterEqHighGain", "slStudioSetMasterEqHighGain", "tbStudioSetMasterEqHighFreq",
    "cbStudioSetMasterEqHighFreq", "tbStudioSetMasterEqMidQ", "cbStudioSetMasterEqMidQ", "tbStudioSetMasterEqMidGain",
    "slStudioSetMasterEqMidGain", "tbStudioSetMasterEqMidFreq", "cbStudioSetMasterEqMidFreq",
    "tbStudioSetMasterEqLowGain", "slStudioSetMasterEqLowGain", "tbStudioSetMasterEqLowFreq",
    "cbStudioSetMasterEqLowFreq",
    "tbStudioSetMotionalSurroundDepth", "slStudioSetMotionalSurroundDepth", "cbStudioSetMotionalSurroundExtPartControl",
    "tbStudioSetMotionalSurroundExtpartAmbienceSend", "slStudioSetMotionalSurroundExtpartAmbienceSend",
    "tbStudioSetMotionalSurroundExtPartWidth", "slStudioSetMotionalSurroundExtPartWidth",
    "tbStudioSetMotionalSurroundExternalPartFB", "slStudioSetMotionalSurroundExternalPartFB",
    "tbStudioSetMotionalSurroundExternalPartLR", "slStudioSetMotionalSurroundExternalPartLR",
    "tbStudioSetMotionalSurroundAmbienceHFDamp", "slStudioSetMotionalSurroundAmbienceHFDamp",
    "tbStudioSetMotionalSurroundAmbienceDensity", "slStudioSetMotionalSurroundAmbienceDensity",
    "tbStudioSetMotionalSurroundAmbienceTime", "slStudioSetMotionalSurroundAmbienceTime",
    "cbStudioSetMotionalSurroundRoomSize", "tbStudioSetMotionalSurroundAmbienceLevel",
    "slStudioSetMotionalSurroundAmbienceLevel", "cbStudioSetMotionalSurroundRoomType", "cbStudioSetMotionalSurround",
    "StudioSetReverb", "StudioSetReverbGM2", "tbStudioSetReverbGM2Time", "slStudioSetReverbGM2Time",
    "tbStudioSetReverbGM2Character", "slStudioSetReverbGM2Character",
    "tbStudioSetReverbTone", "slStudioSetReverbTone", "tbStudioSetReverbSpread", "slStudioSetReverbSpread",
    "tbStudioSetReverbHFDamp", "slStudioSetReverbHFDamp", "tbStudioSetReverbLFDamp", "slStudioSetReverbLFDamp",
    "tbStudioSetReverbDiffusion", "slStudioSetReverbDiffusion", "tbStudioSetReverbDensity", "slStudioSetReverbDensity",
    "tbStudioSetReverbTime", "slStudioSetReverbTime", "tbStudioSetReverbPreDelay", "slStudioSetReverbPreDelay",
    "tbStudioSetReverbOutputAssign", "cbStudioSetReverbOutputAssign", "tbStudioSetReverbLevel",
    "slStudioSetReverbLevel", "cbStudioSetReverbType",
    "ChorusChorus", "ChorusDelay", "ChorusGM2Chorus",
    "tbChorusGM2ChorusSendLevelToReverb", "slChorusGM2ChorusSendLevelToReverb", "tbChorusGM2ChorusDepth",
    "slChorusGM2ChorusDepth", "tbChorusGM2ChorusRate", "slChorusGM2ChorusRate", "tbChorusGM2ChorusDelay",
    "slChorusGM2ChorusDelay", "tbChorusGM2ChorusFeedback", "slChorusGM2ChorusFeedback", "tbChorusGM2ChorusLevel",
    "slChorusGM2ChorusLevel", "tbChorusGM2ChorusPreLPF", "slChorusGM2ChorusPreLPF",
    "tbChorusDelayCenterLevel", "slChorusDelayCenterLevel", "tbChorusDelayRightLevel", "slChorusDelayRightLevel",
    "tbChorusDelayLeftLevel", "slChorusDelayLeftLevel", "tbChorusDelayHFDamp", "cbChorusDelayHFDamp",
    "tbChorusDelayCenterFeedback", "slChorusDelayCenterFeedback", "tbChorusDelayCenterNote", "slChorusDelayCenterNote",
    "tbChorusDelayCenterHz", "slChorusDelayCenterHz", "cbChorusDelayCenterMsNote", "tbChorusDelayRightNote",
    "slChorusDelayRightNote", "tbChorusDelayRightHz", "slChorusDelayRightHz", "cbChorusDelayRightMsNote",
    "tbChorusDelayLeftNote", "slChorusDelayLeftNote", "tbChorusDelayLeftHz", "slChorusDelayLeftHz",
    "cbChorusDelayLeftMsNote",
    "tbChorusChorusFeedback", "slChorusChorusFeedback", "tbChorusChorusPhase", "slChorusChorusPhase",
    "tbChorusChorusDepth", "slChorusChorusDepth", "tbChorusChorusRateNote", "slChorusChorusRateNote",
    "tbChorusChorusRateHz", "slChorusChorusRateHz", "tbChorusChorusRateHzNote", "cbChorusChorusRateHzNote",
    "tbChorusChorusPreDelay", "slChorusChorusPreDelay", "tbChorusChorusFilterCutoffFrequency",
    "cbChorusChorusFilterCutoffFrequency", "tbChorusChorusFilterType", "cbChorusChorusFilterType",
    "cbChorusOutputSelect", "cbChorusOutputAssign", "tbChorusLevel", "slChorusLevel", "cbStudioSetChorusType",
    "slVoiceReserve16", "slVoiceReserve15", "slVoiceReserve14", "slVoiceReserve13", "slVoiceReserve12",
    "slVoiceReserve11", "slVoiceReserve10", "slVoiceReserve09", "slVoiceReserve08", "slVoiceReserve07",
    "slVoiceReserve06", "slVoiceReserve05", "slVoiceReserve04", "slVoiceReserve03", "slVoiceReserve02",
    "slVoiceReserve01",
    "cbSystemCommonStereoOutputMode", "cbSystemCommonSurroundSubWooferSwitch",
    "cbSystemCommonSurroundCenterSpeakerSwitch", "cbSystemCommonReceiveBankSelect",
    "cbSystemCommonReceiveProgramChange", "cbSystemCommonTempoAssignSource", "slSystemCommonSystemTempo",
    "cbSystemCommonSystemClockSource", "cbSystemCommonControlSource", "tbSystemCommonSystemControlSource4",
    "cbSystemCommonSystemControlSource4", "tbSystemCommonSystemControlSource3", "cbSystemCommonSystemControlSource3",
    "tbSystemCommonSystemControlSource2", "cbSystemCommonSystemControlSource2", "tbSystemCommonSystemControlSource1",
    "cbSystemCommonSystemControlSource1", "cbSystemCommonStudioSetControlChannel", "cbSystemCommonScaleTuneSwitch",
    "tbSystemCommonMasterLevel", "slSystemCommonMasterLevel", "tbSystemCommonMasterKeyShift",
    "slSystemCommonMasterKeyShift", "tbSystemCommonMasterTune", "slSystemCommonMasterTune",
    "cbColumn2Selector",
    "tbExtPartReverbSend", "slExtPartReverbSend", "tbExtPartChorusSend", "slExtPartChorusSend", "tbExtPartLevel",
    "slExtPartLevel", "cbDrumCompEQ", "cbExtPartMute", "cbDrumCompEQ6OutputAssign", "cbDrumCompEQ5OutputAssign",
    "cbDrumCompEQ4OutputAssign", "cbDrumCompEQ3OutputAssign", "cbDrumCompEQ2OutputAssign",
    "cbDrumCompEQ1OutputAssign", "cbDrumCompEQPart", "cbReverb", "cbChorus", "cbMasterEQ", "cbSoloPart", "tbTempo",
    "slTempo", "cbToneControl4", "cbToneControl3", "cbToneControl2", "cbToneControl1",
};

// The "cb" names that are check boxes, not lists.
const std::set<std::string> kChecks = {
    "cbStudioSetMotionalSurround",     "cbSystemCommonSurroundSubWooferSwitch", "cbSystemCommonSurroundCenterSpeakerSwitch",
    "cbSystemCommonReceiveBankSelect", "cbSystemCommonReceiveProgramChange",    "cbSystemCommonScaleTuneSwitch",
    "cbDrumCompEQ",                    "cbExtPartMute",                         "cbReverb",
    "cbChorus",                        "cbMasterEQ"};

// The prefix of a name decides which widget class it must be. qobject_cast gives null for a widget
// of another class, so a label named like a slider is reported.
bool OfItsKind(const std::string& name, QWidget* w) {
    if (name.starts_with("tb")) return qobject_cast<QLabel*>(w) != nullptr;
    if (name.starts_with("sl")) return qobject_cast<QSlider*>(w) != nullptr;
    // Must come before the test for "cb": check boxes share that prefix with the lists and would
    // otherwise be required to be a QComboBox.
    if (kChecks.contains(name)) return qobject_cast<QCheckBox*>(w) != nullptr;
    if (name.starts_with("cb")) return qobject_cast<QComboBox*>(w) != nullptr;
    return true;  // a panel
}

// Every control of the column's tables, the chorus's and the reverb's types included, is one of the
// names above: a control added to a panel and not to the list is named here.
TEST(SecondColumnNames, EveryControlOfTheColumnsTablesIsListed) {
    // Checks one direction only, from the tables to the list. That each listed name really exists
    // in the column is the next test's part.
    std::vector<const kit::Page*> pages = {&panels::SystemCommonPage(), &panels::VoiceReservePage(),
                                           &panels::SurroundPage(),     &panels::MasterEqPage(),
                                           &panels::StudioSetCommonPage(), &panels::ChorusPage(),
                                           &panels::ReverbPage()};
    // The page functions return null for a type without a page, so the loop can try all 128 values
    // without knowing which exist. A page returned for several types is just checked again.
    for (int type = 0; type < 128; ++type) {  // every type a data byte can name
        if (const kit::Page* chorus = panels::ChorusTypePage(type)) pages.push_back(chorus);
        if (const kit::Page* reverb = panels::ReverbTypePage(type)) pages.push_back(reverb);
    }
    // A set for quick lookup. It would hide a name listed twice, which does not matter for this
    // direction.
    const std::set<std::string> listed(std::begin(kElements), std::end(kElements));
    std::size_t controls = 0;
    for (const kit::Page* page : pages)
        for (const kit::Control& c : page->controls) {
            // Counts controls over all pages, including any page that was collected more than
            // once.
            ++controls;
            EXPECT_TRUE(listed.contains(c.name)) << c.name << " is a control of the second column that kElements lacks";
        }
    // Keeps the test from passing on nothing: with empty pages the loop above would check no name
    // at all.
    EXPECT_GT(controls, 100u);
}

// No single setting places every element, so the column is looked at in several settings, and for
// each name the highest number of copies seen is kept. In the end that number must be 1: 0 means
// the name was never placed, 2 that it stood twice at some time.
TEST(SecondColumnNames, EveryNamedElementIsThereOnceAndOfItsKindWhereItsTypeAndTimeSettingPlaceIt) {
    ColumnFixture f;
    std::map<std::string, int> most;  // the most copies of a name in any setting
    // Takes one look at the column as it is now set and updates the counts. It is called after
    // each change of type or switch, before the next change removes what that setting had placed.
    const auto look = [&] {
        // The chorus panel, 2, comes last on purpose, because the picks between two looks work on
        // its switches.
        for (int panel : {0, 1, 3, 4, 5, 2}) f.ShowPanel(panel);  // each panel is filled once shown
        for (const char* name : kElements) {
            // The search goes through all levels below the column and finds hidden widgets too, so
            // a leftover copy is counted even when it cannot be seen.
            const auto found = f.column->findChildren<QWidget*>(QString::fromLatin1(name));
            // A name seen for the first time starts at 0 in the map, and the reference lets the
            // next line update it in place.
            int& n = most[name];
            // The maximum, not the sum: an element present in every look still counts as 1, while
            // two copies in the same look count as 2.
            n = std::max(n, static_cast<int>(found.size()));
            // Each copy found is checked, not just the first, so a second one of the wrong class
            // is reported too.
            for (QWidget* w : found) EXPECT_TRUE(OfItsKind(name, w)) << name;
        }
    };
    // Sets the type in the module and reads it back in, which places the type's grid without the
    // warning that a choice in the selector would raise. It must run before the look for that
    // type.
    const auto setChorus = [&](int type) {
        ASSERT_TRUE(f.Module().SetParameterValue({0x18, 0x00, 0x04, 0x00}, type));
        f.ReadAndShow();
    };
    setChorus(1);
    look();
    // Turns the switch to its other position, 0 to 1 or 1 to 0, whichever way the module had it.
    // The look before it saw one of the Hz and note halves, and the look after it sees the other.
    f.Pick("cbChorusChorusRateHzNote", 1 - f.Find<QComboBox>("cbChorusChorusRateHzNote")->currentIndex());
    look();
    setChorus(2);
    // Both settings are given outright, so it does not matter where the three switches stood.
    // Setting 0 places the millisecond sliders and setting 1 the note sliders.
    for (int setting : {0, 1}) {
        // All three are switched before the look, so two looks are enough for the six halves.
        for (const char* s : {"cbChorusDelayLeftMsNote", "cbChorusDelayRightMsNote", "cbChorusDelayCenterMsNote"})
            f.Pick(s, setting);
        look();
    }
    setChorus(3);
    // The reverb has two grids. Type 6 places the GM2 one with its time and character, and type 1
    // stands for the types that use the other. The chorus stays on type 3 meanwhile, so its GM2
    // grid is covered by the same looks.
    for (int reverb : {1, 6}) {
        // The reverb's type, in a block of its own two steps after the chorus's in the third
        // address byte.
        ASSERT_TRUE(f.Module().SetParameterValue({0x18, 0x00, 0x06, 0x00}, reverb));
        f.ReadAndShow();
        look();
    }
    // Checked only after all the looks, since a single look lacks the elements of the other types
    // and settings.
    for (const char* name : kElements) EXPECT_EQ(most[name], 1) << name;
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

// A list's label with a name of its own reads the caption and, for the chorus type's lists, the
// entry chosen, after a read and after a choice alike; the delay's HF damp reads its caption alone,
// so that its row gives the entry once, in the list.
TEST(SecondColumnNames, TheChorusListsLabelsReadTheirCaptionAndTheEntryChosen) {
    ColumnFixture f;
    // The type is set outright, as the lists picked below are there only while type 1 is in force.
    ASSERT_TRUE(f.Module().SetParameterValue({0x18, 0x00, 0x04, 0x00}, 1));
    f.ReadAndShow();
    f.ShowPanel(2);
    // The label is compared right after the choice here and again after the read below, because
    // the two reach the label by different ways.
    f.Pick("cbChorusChorusFilterType", 1);
    EXPECT_EQ(f.Label("tbChorusChorusFilterType"), "Filter Type: LPF");
    // The label takes the entry's text with its unit, not the index: entry 3 reads 400 Hz.
    f.Pick("cbChorusChorusFilterCutoffFrequency", 3);
    EXPECT_EQ(f.Label("tbChorusChorusFilterCutoffFrequency"), "Cutoff Freq: 400 Hz");
    // Index 0 is the rate in Hz. This label reads as a phrase, without the colon the other two
    // have.
    f.Pick("cbChorusChorusRateHzNote", 0);
    EXPECT_EQ(f.Label("tbChorusChorusRateHzNote"), "Rate in Hz");
    // Everything is now written anew from the module's values. A label that only followed the
    // user's choice would lose its entry here.
    f.ReadAndShow();
    EXPECT_EQ(f.Label("tbChorusChorusFilterType"), "Filter Type: LPF");
    EXPECT_EQ(f.Label("tbChorusChorusFilterCutoffFrequency"), "Cutoff Freq: 400 Hz");
    // The chorus panel is still the one shown, so reading the new type is enough to bring up the
    // delay's lists.
    ASSERT_TRUE(f.Module().SetParameterValue({0x18, 0x00, 0x04, 0x00}, 2));
    f.ReadAndShow();
    // Entry 17 comes right after 8000 Hz, the entry at 16. A label that did show the entry would
    // read BYPASS after the caption.
    f.Pick("cbChorusDelayHFDamp", 17);
    EXPECT_EQ(f.Label("tbChorusDelayHFDamp"), "HF Damp");
    // Bypass is no frequency: it reads without the unit the list's numbers carry.
    EXPECT_EQ(f.Find<QComboBox>("cbChorusDelayHFDamp")->currentText().toStdString(), "BYPASS");
    // The neighbour of the bypass entry shows that the unit is still added where the text is a
    // number.
    EXPECT_EQ(f.Find<QComboBox>("cbChorusDelayHFDamp")->itemText(16).toStdString(), "8000 Hz");
    f.ShowPanel(5);
    // The master EQ's lists follow the same rule as the HF damp, with the caption alone on the
    // label.
    EXPECT_EQ(f.Label("tbStudioSetMasterEqLowFreq"), "EQ low freq");
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

}  // namespace
}  // namespace velmora::studioset::test
