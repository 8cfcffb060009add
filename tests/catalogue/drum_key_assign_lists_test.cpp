/*
 * Checks the table of drum key names and the look-ups on it. A row is the group, the kit and 88
 * key names for keys 21 to 108, under a header row that holds the key numbers. The tests go from
 * the table's shape, through KeyboardNameList, NameOfInstrument and NameList, to rows added at run
 * time. The look-ups must tell an unknown kit, which gives no list, from a known kit without
 * names, and must stay inside rows of any length.
 */
#include "catalogue/drum_key_assign_lists.h"
#include "catalogue/tone_list.h"

#include <gtest/gtest.h>

namespace velmora::catalogue {
namespace {

constexpr const char* SRX01 = "SRX-01: Dynamic Drum Kits";

// Names on the keys that carry one, key -> name.
std::map<int, std::string> Named(const std::vector<std::string>& names) {
    std::map<int, std::string> out;
    // The first name belongs to key 21, so index 30 is key 51.
    for (std::size_t k = 0; k < names.size(); ++k)
        if (!names[k].empty()) out[static_cast<int>(k) + 21] = names[k];
    return out;
}

TEST(DrumKeyAssignLists, TableHasHeaderAndEveryPresetKitWithNinetyTexts) {
    const DrumKeyAssignLists lists;
    ASSERT_EQ(lists.ToneNames.size(), 219u);
    for (const auto& row : lists.ToneNames) ASSERT_EQ(row.size(), 90u);
    EXPECT_EQ(lists.ToneNames[0][0], "");
    EXPECT_EQ(lists.ToneNames[0][2], "21");
    EXPECT_EQ(lists.ToneNames[0][89], "108");
    // Every preset kit except the numbered SRX-01 kits has exactly one row of its own.
    const ToneList tones;
    int drums = 0;
    for (int i = 0; i < tones.PresetsCount; ++i) {
        const auto& row = tones.Tones[i];
        // Passes over tones that are not drums, and those SRX-01 kits whose names do not end in "
        // Menu".
        if (row[CATEGORY] != "Drum" || (row[GROUP] == SRX01 && !row[NAME].ends_with(" Menu"))) continue;
        ++drums;
        int found = 0;
        // Starts at 1 to leave out the header. The count must be exactly 1, so both a missing row
        // and a doubled one fail.
        for (std::size_t r = 1; r < lists.ToneNames.size(); ++r)
            found += lists.ToneNames[r][0] == row[GROUP] && lists.ToneNames[r][1] == row[NAME];
        EXPECT_EQ(found, 1) << row[GROUP] << " / " << row[NAME];
    }
    EXPECT_EQ(drums, 211);
}

// Group and kit must match to the letter: other capitals, a blank at the end or a shortened group
// name find nothing. Numbered SRX-01 kits do get a list, yet a range such as "25-35 Kick" is not
// accepted here as a kit name.
TEST(DrumKeyAssignLists, KeyboardNameListChoosesExactOrRangeRows) {
    const DrumKeyAssignLists lists;
    struct Case {
        const char* group;
        const char* kit;
        bool found;
        int key;           // a key to check, 0 for none
        const char* name;  // the name on it
    };
    const Case cases[] = {
        {"PCM Drum Kit", "Pop DrumSet 1", true, 35, "Verb Kick"},
        {"PCM Drum Kit", "Pop DrumSet 1", true, 98, "Metronome 1"},
        {"PCM Drum Kit", "pop drumset 1", false, 0, ""},
        {SRX01, "Latin Dry K", true, 28, "Kick 6"},
        {SRX01, "Poppin KIT", true, 39, "Snare 1 Buzz, Flam"},
        {SRX01, "Jazz Ride", true, 51, "Ride 1"},
        {SRX01, "Jazz Ride ", false, 0, ""},
        {SRX01, "Oh Baby Hat", true, 0, ""},
        {SRX01, "62-69 Hi-Hat", false, 0, ""},
        {SRX01, "25-35 Kick", false, 0, ""},
        {SRX01, "Rock Kick", false, 0, ""},
        {SRX01, "Kick 1 Menu", true, 60, "Kick 1 - 1"},
        {SRX01, "No Such Menu", false, 0, ""},
        {"GM2 Drum Kit", "GM2 STANDARD", false, 0, ""},
        {"GM2 Drum Kit (PCM Drum Kit)", "GM2 STANDARD", true, 27, "High Q"},
        {"SRX-05: Supreme Dance", "Latin Dry K", false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " / " + c.kit);
        const auto names = lists.KeyboardNameList(c.group, c.kit);
        // An assertion, so that a wrong result ends the test before the list is used.
        ASSERT_EQ(names.has_value(), c.found);
        if (!names) continue;
        EXPECT_EQ(names->size(), 88u);
        // Key 0 stands for a case that checks only whether a list is found and how long it is.
        if (c.key != 0) {
            EXPECT_EQ((*names)[static_cast<std::size_t>(c.key - 21)], c.name);
        }
    }
    const auto ride = lists.KeyboardNameList(SRX01, "Jazz Ride");
    // Comparing the whole map also proves that the other keys are empty, which a check of single
    // keys would not.
    EXPECT_EQ(Named(*ride), (std::map<int, std::string>{{51, "Ride 1"}, {63, "Ride 2"}}));
    const auto kick = lists.KeyboardNameList(SRX01, "Latin Dry K");
    EXPECT_EQ(Named(*kick), (std::map<int, std::string>{
                                {28, "Kick 6"}, {29, "Kick 5"}, {31, "Kick 4"}, {33, "Kick 3"}, {35, "Kick 2"}, {36, "Kick 1"}}));
}

TEST(DrumKeyAssignLists, LookUpsByKeyUseTheHeaderMappingAndStayInsideTheRow) {
    DrumKeyAssignLists lists;
    EXPECT_EQ(lists.NameOfInstrument("PCM Drum Kit", "Pop DrumSet 1", 35), "Verb Kick");
    EXPECT_EQ(lists.NameOfInstrument("PCM Drum Kit", "Pop DrumSet 1", 34), "");
    // Key 35 stands in column 16, so a column is the key less 19. Keys 19 and 20 would thus land
    // on the group and kit texts, and 109 just past the row's end; all must give an empty name.
    for (const int key : {-1, 0, 19, 20, 109, 1000})
        EXPECT_EQ(lists.NameOfInstrument("PCM Drum Kit", "Pop DrumSet 1", key), "") << key;
    EXPECT_EQ(lists.NameOfInstrument("PCM Drum Kit", "Pop DrumSet 1 ", 35), "");
    EXPECT_EQ(lists.NameOfInstrument("", "", 21), "") << "the header is never a kit";
    EXPECT_FALSE(lists.NameList("", "").has_value());

    const auto lines = lists.NameList("SRX-01: Dynamic Drum Kits", "75-79 Ride");
    ASSERT_TRUE(lines.has_value());
    // A line is key, note and name parted by tabs, and keys without a name get no line. Asked by
    // its own range name, this row gives the same two rides on keys 51 and 63 that
    // KeyboardNameList gives for "Jazz Ride".
    EXPECT_EQ(*lines, (std::vector<std::string>{"51\tD#3\tRide 1", "63\tD#4\tRide 2"}));
    const auto empty = lists.NameList("SuperNATURAL Drum Kit", "Session Kit");
    ASSERT_TRUE(empty.has_value()) << "a kit whose names are not known still is a kit";
    EXPECT_TRUE(empty->empty());

    // A user row cut short (a scan that stopped) never makes a look-up read past it.
    lists.ToneNames.push_back({"PCM Drum Kit", "Short", "A", "B"});
    // The row holds two names, for keys 21 and 22. Key 60 would be column 41 of a row with four
    // texts.
    EXPECT_EQ(lists.NameOfInstrument("PCM Drum Kit", "Short", 22), "B");
    EXPECT_EQ(lists.NameOfInstrument("PCM Drum Kit", "Short", 60), "");
    EXPECT_EQ(lists.KeyboardNameList("PCM Drum Kit", "Short")->size(), 2u);
    EXPECT_EQ(lists.NameList("PCM Drum Kit", "Short")->size(), 2u);
    EXPECT_EQ(lists.NameList("PCM Drum Kit", "Short")->front(), "21\tA0\tA");
}

// A row comes out at 90 texts whatever is passed in: two names are filled up with empty texts, and
// of a hundred only 88 are kept, the last on key 108. Unprintable bytes in kit and key names
// become question marks, and the kit is then found under its changed name.
TEST(DrumKeyAssignLists, UserKitRowsAreAppendedWholeAndPrintable) {
    DrumKeyAssignLists lists;
    lists.AppendUserKit("PCM Drum Kit", "My\x01Kit", {"Kick\x7f", "Snare"});
    lists.AppendUserKit("SuperNATURAL Drum Kit", "Long", std::vector<std::string>(100, "X"));
    lists.AppendUserKit("PCM Drum Kit", "Pop DrumSet 1", {"Mine"});
    // The 219 rows of the built-in table plus the three added above, which therefore stand at 219
    // to 221.
    ASSERT_EQ(lists.ToneNames.size(), 222u);
    for (std::size_t r = 219; r < 222; ++r) EXPECT_EQ(lists.ToneNames[r].size(), 90u);
    EXPECT_EQ(lists.ToneNames[219][1], "My?Kit");
    EXPECT_EQ(lists.ToneNames[219][2], "Kick?");
    EXPECT_EQ(lists.NameOfInstrument("PCM Drum Kit", "My?Kit", 22), "Snare");
    EXPECT_EQ(lists.NameOfInstrument("PCM Drum Kit", "My?Kit", 108), "");
    EXPECT_EQ(lists.NameOfInstrument("SuperNATURAL Drum Kit", "Long", 108), "X");
    // A user kit named like a preset kit: the preset row stands first and wins.
    EXPECT_EQ(lists.NameOfInstrument("PCM Drum Kit", "Pop DrumSet 1", 21), "");
    // Index 14 is key 35, where the preset has its kick.
    EXPECT_EQ((*lists.KeyboardNameList("PCM Drum Kit", "Pop DrumSet 1"))[14], "Verb Kick");
}

}  // namespace
}  // namespace velmora::catalogue
