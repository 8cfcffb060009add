// The preset catalogue as the module's preset list lays it out: rows, order, blocks and categories.
#include "catalogue/tone_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace velmora::catalogue {
namespace {

// std::stoi throws on text that does not start with a number, and it ignores anything after the
// digits. The first test therefore checks that the columns are all digits before it converts them.
int Num(const std::string& text) { return std::stoi(text); }

// Walks the whole catalogue once and checks each row by itself. The two sets carry what must be
// unique across rows.
TEST(ToneListRows, EveryPresetRowHasTenPlainTextsAndItsPosition) {
    const ToneList list;
    ASSERT_EQ(list.Tones.size(), 6023);
    ASSERT_EQ(list.PresetsCount, 6023);
    std::set<std::tuple<int, int, int>> banks;
    std::set<std::tuple<std::string, std::string, std::string>> names;
    for (int i = 0; i < list.Tones.size(); ++i) {
        const ToneRow& row = list.Tones[i];
        SCOPED_TRACE(testing::Message() << "row " << i << ": " << row[NAME]);
        // The check for empty text has to come first and has to be fatal, since front() and back()
        // on an empty string are undefined.
        for (const auto& text : row) {
            ASSERT_FALSE(text.empty());
            ASSERT_NE(text.front(), ' ');
            ASSERT_NE(text.back(), ' ');
        }
        for (const int column : {NUMBER, BANK_MSB, BANK_LSB, BANK_NUMBER, PROGRAM, INDEX}) {
            const std::string& t = row[column];
            ASSERT_TRUE(std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) << t;
            // Leading zeros are refused, with "0" itself allowed. Rows are ordered and compared as
            // text, so "07" and "7" would count as different values.
            ASSERT_TRUE(t == "0" || t.front() != '0') << t;
        }
        EXPECT_EQ(row[INDEX], std::to_string(i));
        // For example MSB 87 and LSB 64 give 87 * 128 + 64 = 11200.
        EXPECT_EQ(Num(row[BANK_NUMBER]), Num(row[BANK_MSB]) * 128 + Num(row[BANK_LSB]));
        // The preset MSBs run from 86 to 121, so the smallest bank number is 86 * 128 = 11008 and
        // all have five digits.
        EXPECT_EQ(row[BANK_NUMBER].size(), 5u);
        // Rows hold programs from 1 to 128, while the look-up by bank takes them from 0 to 127.
        EXPECT_GE(Num(row[PROGRAM]), 1);
        EXPECT_LE(Num(row[PROGRAM]), 128);
        EXPECT_GE(row[GROUP].size(), 10u);
        EXPECT_LE(row[GROUP].size(), 32u);
        EXPECT_GE(row[NAME].size(), 3u);
        EXPECT_LE(row[NAME].size(), 13u);
        // insert reports false in second when the key is already there. A repeated bank select
        // would leave one of the two rows out of reach of the look-up by bank.
        EXPECT_TRUE(banks.insert({Num(row[BANK_MSB]), Num(row[BANK_LSB]), Num(row[PROGRAM])}).second) << "bank select twice";
        // The same name may occur in several groups or categories; only the three together have to
        // be unique.
        EXPECT_TRUE(names.insert({row[GROUP], row[CATEGORY], row[NAME]}).second) << "group, category and name twice";
    }
}

TEST(ToneListRows, KnownRowsStandWhereTheModulesListPutsThem) {
    const ToneList list;
    using Row = std::array<const char*, 9>;
    // Each entry gives the position and the first nine columns in column order. The tenth column,
    // the index, is derived from the position and checked on its own.
    const std::pair<int, Row> rows[] = {
        {0, {"ExPCM: HQ GM2 + HQ PCM Sound Col", "Drum", "1", "Standard 1", "96", "0", "12288", "1", "(PCM Drum Kit - ExPCM:)"}},
        {1, {"ExPCM: HQ GM2 + HQ PCM Sound Col", "Drum", "10", "TR-606", "96", "0", "12288", "10", "(PCM Drum Kit - ExPCM:)"}},
        {925, {"PCM Synth Tone", "Ac.Piano", "1", "128voicePno", "87", "64", "11200", "1", "(Preset)"}},
        {6022, {"SuperNATURAL Synth Tone", "Synth Lead", "1033", "Tekno Ld 27", "95", "72", "12232", "9", "(Preset)"}},
        {787, {"GM2 Tone (PCM Synth Tone)", "Percussion", "207", "Castanets", "121", "1", "15489", "116", "(Preset)"}},
    };
    for (const auto& [position, expected] : rows) {
        SCOPED_TRACE(position);
        for (int c = 0; c < 9; ++c) EXPECT_EQ(list.Tones[position][c], expected[static_cast<std::size_t>(c)]) << "column " << c;
        EXPECT_EQ(list.Tones[position][INDEX], std::to_string(position));
    }
    // Row 924 ends the drum kits and row 925 starts the synth tones, so a shift by one row would
    // show here.
    EXPECT_EQ(list.Tones[924][GROUP], "PCM Drum Kit");
    // This name and the next contain commas, which must not split a name into several columns.
    EXPECT_EQ(list.Tones[3470][NAME], "Old,Warm OBX");
    EXPECT_EQ(list.Tones[4428][NAME], "1,2,3,4! SRX");
    // Castanets stands among the LSB 1 rows, after program 108 and before 117.
    EXPECT_EQ(list.Tones[786][BANK_LSB], "1");
    EXPECT_EQ(list.Tones[786][PROGRAM], "108");
    EXPECT_EQ(list.Tones[788][PROGRAM], "117");
    // Records that the loop met the row at all; otherwise the checks inside it could be skipped
    // without a failure.
    bool woodblock = false;
    for (int i = 655; i <= 910; ++i) {
        const auto& row = list.Tones[i];
        // The same program as Castanets but in bank LSB 0. The pair shows how this block is
        // numbered: program first, then LSB, hence 206 for Woodblock and 207 for Castanets.
        if (row[PROGRAM] == "116" && row[BANK_LSB] == "0") {
            EXPECT_EQ(row[NAME], "Woodblock");
            EXPECT_EQ(row[NUMBER], "206");
            woodblock = true;
        }
    }
    EXPECT_TRUE(woodblock);
    // The thirteen-character names are three PCM kits.
    std::set<std::string> longNames;
    for (int i = 0; i < list.Tones.size(); ++i)
        if (list.Tones[i][NAME].size() == 13) longNames.insert(list.Tones[i][GROUP] + "/" + list.Tones[i][NAME]);
    EXPECT_EQ(longNames, (std::set<std::string>{"PCM Drum Kit/Pop DrumSet 1", "PCM Drum Kit/Pop DrumSet 2",
                                                "PCM Drum Kit/Power DrumSet"}));
}

TEST(ToneListOrder, RowsAscendByGroupMsbLsbAndProgramAsText) {
    const ToneList list;
    // std::tie compares the four texts from left to right and refers to the strings instead of
    // copying them. MSB, LSB and program are compared as text here, not as numbers.
    const auto key = [&](int i) {
        const auto& r = list.Tones[i];
        return std::tie(r[GROUP], r[BANK_MSB], r[BANK_LSB], r[PROGRAM]);
    };
    // Strictly less, so two rows with the same four texts fail as well as two in the wrong order.
    for (int i = 1; i < list.Tones.size(); ++i) ASSERT_LT(key(i - 1), key(i)) << "rows " << i - 1 << " and " << i;

    std::vector<std::string> groups;
    // A group is noted whenever it differs from the one before, so a group split into two runs
    // would appear twice and break the comparison.
    for (int i = 0; i < list.Tones.size(); ++i)
        if (groups.empty() || groups.back() != list.Tones[i][GROUP]) groups.push_back(list.Tones[i][GROUP]);
    const std::vector<std::string> expected = {
        "ExPCM: HQ GM2 + HQ PCM Sound Col", "ExSN1: Ethnic", "ExSN2: Wood Winds", "ExSN3: Session", "ExSN4: A.Guitar",
        "ExSN5: Brass", "ExSN6: SFX", "GM2 Drum Kit (PCM Drum Kit)", "GM2 Tone (PCM Synth Tone)", "PCM Drum Kit",
        "PCM Synth Tone", "SRX-01: Dynamic Drum Kits", "SRX-02: Concert Piano", "SRX-03: Studio SRX",
        "SRX-04: Symphonique Strings", "SRX-05: Supreme Dance", "SRX-06: Complete Orchestra", "SRX-07: Ultimate Keys",
        "SRX-08: Platinum Trax", "SRX-09: World Collection", "SRX-10: Big Brass Ensemble", "SRX-11: Complete Piano",
        "SRX-12: Classic EPs", "SuperNATURAL Acoustic Tone", "SuperNATURAL Drum Kit", "SuperNATURAL Synth Tone"};
    EXPECT_EQ(groups, expected) << "each group's rows stand together, in this order";

    // Programs run as text within a bank: "1", "10", "100" ... "2" ...; and LSB "10" before "7".
    EXPECT_EQ(list.Tones[925 + 1][PROGRAM], "10");
    EXPECT_EQ(list.Tones[925 + 2][PROGRAM], "100");
    EXPECT_EQ(list.Tones[2610][BANK_LSB], "10") << "SRX-06 tones: LSB 10 first";
    // LSB 10 has 65 rows, 2610 to 2674, so LSB "7" starts at 2675. By number LSB 7 comes first,
    // which is why these 65 rows carry the numbers 385 to 449.
    EXPECT_EQ(list.Tones[2610 + 65][BANK_LSB], "7");
    // GM2 kits stand by program text, so the kit numbered 2 (program 9) is the block's last row.
    std::vector<std::string> gm2Kits;
    for (int i = 646; i <= 654; ++i) gm2Kits.push_back(list.Tones[i][PROGRAM]);
    EXPECT_EQ(gm2Kits, (std::vector<std::string>{"1", "17", "25", "26", "33", "41", "49", "57", "9"}));
    EXPECT_EQ(list.Tones[654][NAME], "GM2 ROOM");
    EXPECT_EQ(list.Tones[654][NUMBER], "2");
}

// A run of rows that share group and MSB; first and last are both included. A group with drum kits
// and synth tones takes two blocks, such as SRX-01 with MSB 92 and 93.
struct Block {
    const char* group;
    int msb;
    int first;
    int last;
    const char* label;
};

TEST(ToneListBlocks, ThirtyFourBlocksWithTheirPositionsLabelsAndNumbers) {
    const Block blocks[] = {
        {"ExPCM: HQ GM2 + HQ PCM Sound Col", 96, 0, 18, "(PCM Drum Kit - ExPCM:)"},
        {"ExPCM: HQ GM2 + HQ PCM Sound Col", 97, 19, 530, "(PCM Synth Tone - ExPCM:)"},
        {"ExSN1: Ethnic", 89, 531, 547, "(SuperNATURAL Acoustic Tone)"},
        {"ExSN2: Wood Winds", 89, 548, 564, "(SuperNATURAL Acoustic Tone)"},
        {"ExSN3: Session", 89, 565, 614, "(SuperNATURAL Acoustic Tone)"},
        {"ExSN4: A.Guitar", 89, 615, 626, "(SuperNATURAL Acoustic Tone)"},
        {"ExSN5: Brass", 89, 627, 638, "(SuperNATURAL Acoustic Tone)"},
        {"ExSN6: SFX", 88, 639, 645, "(SuperNATURAL Acoustic Tone)"},
        {"GM2 Drum Kit (PCM Drum Kit)", 120, 646, 654, "(Preset)"},
        {"GM2 Tone (PCM Synth Tone)", 121, 655, 910, "(Preset)"},
        {"PCM Drum Kit", 86, 911, 924, "(Preset)"},
        {"PCM Synth Tone", 87, 925, 1820, "(Preset)"},
        {"SRX-01: Dynamic Drum Kits", 92, 1821, 1899, "(PCM Drum Kit)"},
        {"SRX-01: Dynamic Drum Kits", 93, 1900, 1940, "(PCM Synth Tone)"},
        {"SRX-02: Concert Piano", 93, 1941, 1990, "(PCM Synth Tone)"},
        {"SRX-03: Studio SRX", 92, 1991, 2002, "(PCM Drum Kit)"},
        {"SRX-03: Studio SRX", 93, 2003, 2130, "(PCM Synth Tone)"},
        {"SRX-04: Symphonique Strings", 93, 2131, 2258, "(PCM Synth Tone)"},
        {"SRX-05: Supreme Dance", 92, 2259, 2292, "(PCM Drum Kit)"},
        {"SRX-05: Supreme Dance", 93, 2293, 2604, "(PCM Synth Tone)"},
        {"SRX-06: Complete Orchestra", 92, 2605, 2609, "(PCM Drum Kit)"},
        {"SRX-06: Complete Orchestra", 93, 2610, 3058, "(PCM Synth Tone)"},
        {"SRX-07: Ultimate Keys", 92, 3059, 3069, "(PCM Drum Kit)"},
        {"SRX-07: Ultimate Keys", 93, 3070, 3544, "(PCM Synth Tone)"},
        {"SRX-08: Platinum Trax", 92, 3545, 3565, "(PCM Drum Kit)"},
        {"SRX-08: Platinum Trax", 93, 3566, 4013, "(PCM Synth Tone)"},
        {"SRX-09: World Collection", 92, 4014, 4025, "(PCM Drum Kit)"},
        {"SRX-09: World Collection", 93, 4026, 4439, "(PCM Synth Tone)"},
        {"SRX-10: Big Brass Ensemble", 93, 4440, 4539, "(PCM Synth Tone)"},
        {"SRX-11: Complete Piano", 93, 4540, 4581, "(PCM Synth Tone)"},
        {"SRX-12: Classic EPs", 93, 4582, 4631, "(PCM Synth Tone)"},
        {"SuperNATURAL Acoustic Tone", 89, 4632, 4887, "(Preset)"},
        {"SuperNATURAL Drum Kit", 88, 4888, 4913, "(Preset)"},
        {"SuperNATURAL Synth Tone", 95, 4914, 6022, "(Preset)"},
    };
    const ToneList list;
    int covered = 0;
    for (const auto& b : blocks) {
        SCOPED_TRACE(testing::Message() << b.group << " MSB " << b.msb);
        std::vector<int> numbers;
        std::vector<std::pair<int, int>> programAndLsb;
        // Starts above any bank LSB, which is at most 127, so the first row always replaces it.
        int lowestLsb = 1000;
        for (int i = b.first; i <= b.last; ++i) {
            const auto& row = list.Tones[i];
            // The checks in this loop are fatal because the numbering below only makes sense when
            // all rows of the range belong to the block.
            ASSERT_EQ(row[GROUP], b.group) << i;
            ASSERT_EQ(Num(row[BANK_MSB]), b.msb) << i;
            ASSERT_EQ(row[TYPE_LABEL], b.label) << i;
            numbers.push_back(Num(row[NUMBER]));
            programAndLsb.push_back({Num(row[PROGRAM]), Num(row[BANK_LSB])});
            lowestLsb = std::min(lowestLsb, Num(row[BANK_LSB]));
        }
        // The rows just outside belong to another block.
        if (b.first > 0) {
            // A different MSB is enough: rows 18 and 19 share the ExPCM group but have MSB 96 and
            // 97. The row after the block is covered as the first row of the next entry.
            EXPECT_TRUE(list.Tones[b.first - 1][GROUP] != b.group || Num(list.Tones[b.first - 1][BANK_MSB]) != b.msb);
        }
        // Numbers 1 to n, each once, and each the row's place in its block.
        std::vector<int> sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        // Sorted numbers that equal 1, 2, 3 and so on rule out gaps and duplicates at once.
        for (std::size_t k = 0; k < sorted.size(); ++k) ASSERT_EQ(sorted[k], static_cast<int>(k) + 1);
        std::vector<std::pair<int, int>> ranked = programAndLsb;
        // Pairs sort by program first and LSB second, which is the numbering order of the two GM2
        // blocks.
        std::sort(ranked.begin(), ranked.end());
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            const auto [program, lsb] = programAndLsb[k];
            // The GM2 blocks do not fill their banks, so the number is the row's rank. Kit program
            // 9 follows program 1 and gets number 2, although the row stands last in its block.
            if (b.msb == 120 || b.msb == 121) {
                const auto rank = std::find(ranked.begin(), ranked.end(), programAndLsb[k]) - ranked.begin() + 1;
                EXPECT_EQ(numbers[k], rank) << "program " << program << " LSB " << lsb;
            } else {
                // Elsewhere the number follows from the bank: row 6022 has LSB 72, program 9 and a
                // lowest LSB of 64, so (72 - 64) * 128 + 9 = 1033.
                EXPECT_EQ(numbers[k], (lsb - lowestLsb) * 128 + program);
            }
        }
        // Both ends count, hence the 1. No two blocks share group and MSB, so they cannot overlap,
        // and a sum of 6023 means that every preset row lies in one.
        covered += b.last - b.first + 1;
    }
    EXPECT_EQ(covered, 6023);
}

TEST(ToneListCategories, VocabularyAndSomeBlocksCounts) {
    const ToneList list;
    std::set<std::string> vocabulary;
    std::map<std::string, std::map<std::string, int>> perGroup;  // group/MSB -> category -> rows
    for (int i = 0; i < list.Tones.size(); ++i) {
        const auto& row = list.Tones[i];
        vocabulary.insert(row[CATEGORY]);
        // The MSB in the key keeps a group's drum kits apart from its synth tones. A new category
        // starts at 0 before it is counted.
        perGroup[row[GROUP] + "/" + row[BANK_MSB]][row[CATEGORY]]++;
        // This holds in one direction only: a kit always has the category "Drum", but the 41
        // SRX-01 synth tones have it too.
        if (row[TYPE_LABEL].find("Drum Kit") != std::string::npos) {
            EXPECT_EQ(row[CATEGORY], "Drum") << i;
        }
    }
    EXPECT_EQ(vocabulary.size(), 36u);
    // The two spellings are separate categories and must not be merged.
    EXPECT_TRUE(vocabulary.count("Drum") && vocabulary.count("Drums"));
    using Counts = std::map<std::string, int>;
    // Comparing the whole map also proves that the block has no other category. The counts add up
    // to the block's size: 5 + 2 + 9 + 1 = 17 rows for ExSN1.
    EXPECT_EQ(perGroup["SRX-10: Big Brass Ensemble/93"], (Counts{{"Brass", 100}}));
    EXPECT_EQ(perGroup["SRX-01: Dynamic Drum Kits/93"], (Counts{{"Drum", 41}}));
    EXPECT_EQ(perGroup["ExSN1: Ethnic/89"], (Counts{{"Bell/Mallet", 5}, {"Flute", 2}, {"Plucked/Stroke", 9}, {"Strings", 1}}));
    EXPECT_EQ(perGroup["SRX-12: Classic EPs/93"], (Counts{{"E.Piano", 34}, {"Other Keyboards", 16}}));
    EXPECT_EQ(perGroup["SRX-11: Complete Piano/93"],
              (Counts{{"Ac.Piano", 38}, {"FX", 1}, {"Other Keyboards", 2}, {"Synth PolyKey", 1}}));
    // From here single categories are checked, not the full map; a missing one would be created
    // with 0 and fail the comparison.
    EXPECT_EQ(perGroup["SuperNATURAL Synth Tone/95"]["Synth Lead"], 237);
    EXPECT_EQ(perGroup["PCM Synth Tone/87"]["Synth Pad/Strings"], 94);
    EXPECT_EQ(perGroup["SRX-09: World Collection/93"]["Ensemble Strings"], 8);
    EXPECT_EQ(perGroup["SRX-08: Platinum Trax/93"]["Phrase"], 1);
    // "Drums" is a category of 28 synth tones.
    int drums = 0;
    // The maps are const in this loop, so operator[] is not available, and at() would throw for a
    // block without the category; count() is asked first.
    for (const auto& [block, counts] : perGroup) drums += counts.count("Drums") ? counts.at("Drums") : 0;
    EXPECT_EQ(drums, 28);
}

TEST(ToneListInstances, UserRowsBelongToOneCatalogue) {
    ToneList one;
    const ToneList other;
    // The empty last column is filled on appending, as the index check below shows.
    one.Tones.push_back({"PCM Synth Tone", "Ac.Piano", "1", "My Piano", "87", "0", "11136", "1", "(User)", ""});
    EXPECT_EQ(one.Tones.size(), 6024);
    EXPECT_EQ(one.Tones[6023][INDEX], "6023") << "the index continues the positions";
    EXPECT_EQ(one.PresetsCount, 6023);
    EXPECT_EQ(other.Tones.size(), 6023);
    // The refusal comes back as false, and the row's name is read again to show that the empty
    // replacement did not reach it.
    EXPECT_FALSE(one.Tones.ReplaceUserRow(925, {})) << "preset rows never change";
    EXPECT_EQ(one.Tones[925][NAME], "128voicePno");
    // Removing the user row brings the size back to the preset count.
    EXPECT_TRUE(one.Tones.RemoveUserRow(6023));
    EXPECT_EQ(one.Tones.size(), 6023);
}

}  // namespace
}  // namespace velmora::catalogue
