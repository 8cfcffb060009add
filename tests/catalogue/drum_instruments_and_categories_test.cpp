/*
 * Checks the built-in catalogue data: the drum instrument list with its variations, and the
 * category names and maps of three tone types. The drum tests tie each position to a bank and
 * number and check the variation lists derived from an entry's text. The category tests go both
 * ways between a category number and its place among the 36 selector names, then compare each
 * type's full name list with a written-out table. Each test builds its own catalogue object, so
 * none depends on another having run.
 */
#include "catalogue/supernatural_drum_kit_instrument_list.h"
#include "catalogue/tone_categories.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora::catalogue {
namespace {

// The list is two banks in a row: positions 0 to 168 are INT and carry their own position as
// number, and the 126 after them are ExSN6, counted from 1. Position 169 is number 169 - 168 = 1,
// and 294 is 126.
TEST(SuperNATURALDrumKitInstrumentList, PositionIsTheModulesInstrumentNumber) {
    const SuperNATURALDrumKitInstrumentList list;
    const auto& d = list.DrumInstruments;
    // An assertion rather than an expectation: with a shorter list, the fixed positions below
    // would read past its end.
    ASSERT_EQ(d.size(), 295u);
    std::set<std::string> names;
    for (std::size_t p = 0; p < d.size(); ++p) {
        SCOPED_TRACE(p);
        if (p <= 168) {
            EXPECT_EQ(d[p].Bank, "INT");
            EXPECT_EQ(d[p].Number, p);
        } else {
            EXPECT_EQ(d[p].Bank, "ExSN6");
            EXPECT_EQ(d[p].Number, p - 168);
        }
        // `insert` reports false for a name already in the set, so a name used twice fails, even
        // across the two banks.
        EXPECT_TRUE(names.insert(d[p].Name).second) << d[p].Name;
        EXPECT_GE(d[p].Name.size(), 3u);
        EXPECT_LE(d[p].Name.size(), 16u);
    }
    // Spot checks on both ends of the list and on both sides of the bank change at 168 and 169,
    // which would show an entry lost or added before them.
    EXPECT_EQ(d[0].Name, "Off");
    EXPECT_EQ(d[0].Group, "");
    EXPECT_EQ(d[66].Name, "Flat 18\"Ride");
    EXPECT_EQ(d[168].Name, "Applause");
    EXPECT_EQ(d[169].Name, "Laughing 1");
    EXPECT_EQ(d[214].Name, "CarPassing 4");
    EXPECT_EQ(d[214].StereoWidth, 0);
    EXPECT_EQ(d[294].Name, "Telephone 3");
    EXPECT_EQ(d[102].StereoWidth, 0);
    EXPECT_EQ(d[102].AmbienceLevel, 0);
    EXPECT_EQ(d[8].AmbienceLevel, 1);
    EXPECT_EQ(d[25].Variation, "FlamBuzz");
}

// A list with variations has eight places. Where there is no roll the last one holds "---" instead
// of being dropped, so an index means the same variation for d[1] as for d[8].
TEST(SuperNATURALDrumKitInstrumentList, VariationsKeepEveryValueOnItsOwnPosition) {
    const SuperNATURALDrumKitInstrumentList list;
    const auto& d = list.DrumInstruments;
    const std::vector<std::string> off = {"Off"};
    for (const int p : {0, 32, 168, 169, 294}) EXPECT_EQ(d[static_cast<std::size_t>(p)].Variations(), off) << p;
    EXPECT_EQ(d[1].Variations(), (std::vector<std::string>{"Off", "Flam 1", "Flam 2", "Flam 3", "Buzz 1", "Buzz 2", "Buzz 3", "---"}));
    EXPECT_EQ(d[8].Variations(), (std::vector<std::string>{"Off", "Flam 1", "Flam 2", "Flam 3", "Buzz 1", "Buzz 2", "Buzz 3", "Roll"}));
    EXPECT_EQ(d[25].Variations(), d[1].Variations()) << "written FlamBuzz, still flam and buzz";
    int rolls = 0;
    // The comparison adds 0 or 1, counting only the entries written exactly this way.
    for (const auto& i : d) rolls += i.Variation == "Flam/Buzz/Roll";
    EXPECT_EQ(rolls, 33);
}

// `index` leads from a selector position to a category number, and `nameIndex` leads from a number
// back to a position. Only the trip that starts at a position returns to its start, because there
// are more numbers than the 36 positions: PCM position 2 gives number 4, but numbers 2, 3 and 4
// all give position 2.
TEST(ToneCategories, SelectorMapsRoundTripForEveryType) {
    const ToneCategories c;
    struct TypeCase {
        const char* type;
        const std::vector<std::string>& names;
        const std::vector<std::uint8_t>& nameIndex;
        const std::vector<std::uint8_t>& index;
        std::size_t size;
        const char* first;
        int lastNumber;
    };
    const TypeCase types[] = {
        {"PCM", c.pcmToneCategoryNames(), c.pcmToneCategoryNameIndex, c.pcmToneCategoryIndex, 49, "No Assign", 48},
        {"SNS", c.snsToneCategoryNames(), c.snsToneCategoryNameIndex, c.snsToneCategoryIndex, 46, "No assign", 45},
        {"SNA", c.snaToneCategoryNames(), c.snaToneCategoryNameIndex, c.snaToneCategoryIndex, 48, "No assign", 47},
    };
    for (const auto& t : types) {
        SCOPED_TRACE(t.type);
        // The sizes are asserted first, since the lines below use the entries of one list as
        // indexes into another.
        ASSERT_EQ(t.names.size(), t.size);
        ASSERT_EQ(t.nameIndex.size(), t.size);
        ASSERT_EQ(t.index.size(), 36u);
        EXPECT_EQ(t.names[t.index.front()], t.first);
        EXPECT_EQ(t.names[t.index.back()], "Combination");
        EXPECT_EQ(t.index.back(), t.lastNumber);
        for (std::size_t pos = 0; pos < t.index.size(); ++pos) EXPECT_EQ(t.nameIndex[t.index[pos]], pos);
        // Numbers without a name must also lead to one of the 36 positions.
        for (const auto v : t.nameIndex) EXPECT_LT(v, 36);
    }
    EXPECT_EQ(c.pcmToneCategoryNameIndex[2], 2);
    EXPECT_EQ(c.pcmToneCategoryNameIndex[3], 2);
    EXPECT_EQ(c.pcmToneCategoryNameIndex[4], 2);
    EXPECT_EQ(c.pcmToneCategoryNameIndex[48], 35);
    // Number 24 has no name in the SNS list and leads to position 16, whose own number is 25.
    EXPECT_EQ(c.snsToneCategoryNameIndex[24], 16);
    EXPECT_EQ(std::vector<int>(c.pcmToneCategoryIndex.begin(), c.pcmToneCategoryIndex.begin() + 8),
              (std::vector<int>{0, 1, 4, 6, 9, 12, 14, 16}));
    // The same number means different things per type: 23 is Brass for SNS, Strings for PCM and
    // without a name for SNA.
    EXPECT_EQ(ToneCategories::NameOf(c.snsToneCategoryNames(), 23), "Brass");
    EXPECT_EQ(ToneCategories::NameOf(c.snaToneCategoryNames(), 23), "");
    EXPECT_EQ(ToneCategories::NameOf(c.pcmToneCategoryNames(), 23), "Strings");
    // One past the last PCM number, and below zero: both give an empty name instead of an access
    // outside the list.
    EXPECT_EQ(ToneCategories::NameOf(c.pcmToneCategoryNames(), 49), "");
    EXPECT_EQ(ToneCategories::NameOf(c.pcmToneCategoryNames(), -1), "");
}


// Every category number of each type, as the module numbers them: the selector's 36 names in order,
// the number each stands at per type, the PCM list's own two spellings, and nothing at any other
// number up to the list's end.
TEST(ToneCategories, EveryNumberHoldsTheModulesNameForEachType) {
    const ToneCategories c;
    const std::vector<std::string> selector = {
        "No assign", "Ac.Piano", "E.Piano", "Organ", "Other Keyboards", "Accordion/Harmonica", "Bell/Mallet",
        "Ac.Guitar", "E.Guitar", "Dist.Guitar", "Ac.Bass", "E.Bass", "Synth Bass", "Plucked/Stroke", "Strings",
        "Brass", "Wind", "Flute", "Sax", "Recorder", "Vox/Choir", "Synth Lead", "Synth Brass", "Synth Pad/Strings",
        "Synth Bellpad", "Synth PolyKey", "FX", "Synth Seq/Pop", "Phrase", "Pulsating", "Beat&Groove", "Hit",
        "Sound FX", "Drums", "Percussion", "Combination"};
    struct TypeCase {
        const char* type;
        const std::vector<std::string>& names;
        std::vector<int> numbers;  // by selector position
        bool pcmSpelling;
    };
    const TypeCase types[] = {
        {"PCM", c.pcmToneCategoryNames(),
         {0, 1, 4, 6, 9, 12, 14, 16, 17, 18, 19, 20, 21, 22, 23, 26, 28, 29,
          30, 31, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48},
         true},
        {"SNS", c.snsToneCategoryNames(),
         {0, 1, 4, 6, 9, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26,
          27, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45},
         false},
        {"SNA", c.snaToneCategoryNames(),
         {0, 1, 4, 6, 9, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 25, 27, 28,
          29, 30, 31, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47},
         false},
    };
    for (const auto& t : types) {
        SCOPED_TRACE(t.type);
        ASSERT_EQ(t.numbers.size(), selector.size());
        // Starts as empty texts, one for each number up to the type's last, so 48 + 1 = 49 for
        // PCM. Numbers that no selector position claims stay empty, and a stray name on one of
        // them fails the comparison below.
        std::vector<std::string> expected(static_cast<std::size_t>(t.numbers.back() + 1));
        for (std::size_t pos = 0; pos < selector.size(); ++pos) expected[static_cast<std::size_t>(t.numbers[pos])] = selector[pos];
        if (t.pcmSpelling) {
            // These replace the selector's spellings at positions 0 and 5, which stand at numbers
            // 0 and 12.
            expected[0] = "No Assign";
            expected[12] = "Accordeon/Harmonica";
        }
        EXPECT_EQ(t.names, expected);
    }
}

}  // namespace
}  // namespace velmora::catalogue
