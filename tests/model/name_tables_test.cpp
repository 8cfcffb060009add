/*
 * Checks three tables of names that are looked up by number. The two wave tables keep each entry's
 * number inside its text, so they share one helper that strips the number and tests the bare name,
 * while the phrase table holds bare names and repeats similar tests inline. Each table's size is
 * asserted before fixed entries are indexed. The last test covers the lookup calls at and beyond
 * the ends of the tables.
 */
#include "model/name_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

namespace velmora::model {
namespace {

// Folds case so that two names differing only in capitals become the same key in the duplicate
// checks. The lambda takes unsigned char because std::tolower is undefined for negative values,
// which a plain char can hold.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Every entry is "k: name" with k unpadded; the names are unique also without regard to case,
// within their stated length, of the stated characters and without stray blanks.
void ExpectNumberedNames(const std::vector<std::string>& names, std::size_t minLength, std::size_t maxLength,
                         std::string_view extraCharacters) {
    std::set<std::string> seen;
    for (std::size_t k = 0; k < names.size(); ++k) {
        SCOPED_TRACE(names[k]);
        const std::string prefix = std::to_string(k) + ": ";
        // Fatal, since substr below throws when the prefix is longer than the entry. The assertion
        // leaves this helper only; the calling test goes on.
        ASSERT_TRUE(names[k].starts_with(prefix));
        const std::string name = names[k].substr(prefix.size());
        EXPECT_GE(name.size(), minLength);
        EXPECT_LE(name.size(), maxLength);
        EXPECT_NE(name.front(), ' ');
        EXPECT_NE(name.back(), ' ');
        EXPECT_EQ(name.find("  "), std::string::npos);
        for (char c : name)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || extraCharacters.find(c) != std::string_view::npos) << c;
        // The bare name goes in, not the whole entry: with its number in front, no two entries
        // could ever be equal.
        EXPECT_TRUE(seen.insert(Lower(name)).second);
    }
}

TEST(PCMWaveNames, HoldsTheNumberedNamesOfWaves0To1083) {
    const PCMWaveNames waves;
    ASSERT_EQ(waves.Names.size(), 1084u);
    // The longest allowed name is met exactly by "RockOrg1 A L", 12 characters without its prefix.
    ExpectNumberedNames(waves.Names, 2, 12, "&'+-._");
    // The pairs 9 and 10, 99 and 100, 999 and 1000 sit where the number gains a digit, so padding
    // or a wrong prefix length would show there.
    const std::pair<int, const char*> samples[] = {
        {0, "0: Off"},           {1, "1: StGrand pA L"},    {9, "9: StGrand fB L"},
        {10, "10: StGrand fB R"}, {93, "93: 60's Organ1"},   {99, "99: Rock Organ"},
        {100, "100: RockOrg1 A L"}, {256, "256: Slap & Pop"}, {606, "606: Gt&BsNz MENU"},
        {706, "706: 909 SN 1"},  {999, "999: REV JzFlm M"}, {1000, "1000: REV JzFlm H"},
        {1083, "1083: REV Metro"},
    };
    for (const auto& [number, text] : samples) EXPECT_EQ(waves.Names[static_cast<std::size_t>(number)], text);
    // Two tables built one after the other are equal; each prefixes its names once.
    EXPECT_EQ(PCMWaveNames().Names, waves.Names);
}

TEST(SuperNaturalSynthToneWaveNames, HoldsTheNumberedNamesOfWaves0To449) {
    const SuperNaturalSynthToneWaveNames waves;
    ASSERT_EQ(waves.Names.size(), 450u);
    // Both limits are reached: "Doo" has 3 characters and "SyntBs Wave +" has 13.
    ExpectNumberedNames(waves.Names, 3, 13, "'+-.");
    EXPECT_EQ(waves.Names[0], "0: JP-8 Saw");
    EXPECT_EQ(waves.Names[7], "7: Calc.Saw inv");
    EXPECT_EQ(waves.Names[449], "449: SynthFx 2");
    EXPECT_EQ(waves.Names[62], "62: DipthongWv +");
    EXPECT_EQ(waves.Names[96], "96: DIGI Bell +");
    EXPECT_EQ(waves.Names[219], "219: SyntBs Wave +");
    EXPECT_EQ(waves.Names[23], "23: Hollo Wave2+");
    EXPECT_EQ(waves.Names[29], "29: SynStrings5+");
    EXPECT_EQ(waves.Names[171], "171: Positive '8");
    EXPECT_EQ(waves.Names[294], "294: O'Skool Hit");
    EXPECT_EQ(waves.Names[388], "388: Alan's Pad L");
    EXPECT_EQ(waves.Names[70], "70: Doo");
}

TEST(Phrases, HoldsTheBareNamesOfPhrases0To243) {
    const Phrases phrases;
    ASSERT_EQ(phrases.Names.size(), 244u);
    std::set<std::string> seen;
    for (std::size_t k = 0; k < phrases.Names.size(); ++k) {
        const std::string& name = phrases.Names[k];
        SCOPED_TRACE(name);
        EXPECT_GE(name.size(), 4u);
        EXPECT_LE(name.size(), 20u);
        // Entry 94 must begin with a blank and no other may. The blank stays in the key for the
        // duplicate check, so "Cello 02" without it would count as a different name.
        EXPECT_EQ(name.starts_with(' '), k == 94);
        for (char c : name) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || std::string_view(" &./").find(c) != std::string_view::npos);
        EXPECT_TRUE(seen.insert(Lower(name)).second);
    }
    EXPECT_EQ(phrases.Names[0], "No Assign");
    EXPECT_EQ(phrases.Names[93], "Cello 01");
    EXPECT_EQ(phrases.Names[94], " Cello 02");
    EXPECT_EQ(phrases.Names[233], "XV/Bright Pad");
    EXPECT_EQ(phrases.Names[234], "Soft Pad");
    EXPECT_EQ(phrases.Names[243], "XV/Combination");
    // Comparing the two truth values tests both directions: 234 must lack the prefix, and the rest
    // of the range must have it.
    for (std::size_t k = 206; k <= 243; ++k) EXPECT_EQ(phrases.Names[k].starts_with("XV/"), k != 234) << k;
}

// A number from the module is checked before it is looked up: a short reply gives 65535 (or 255).
TEST(NameTables, NumbersBeyondATableHaveNoEntry) {
    const PCMWaveNames pcm;
    const SuperNaturalSynthToneWaveNames sn;
    const Phrases phrases;
    EXPECT_TRUE(pcm.Contains(1083));
    EXPECT_EQ(pcm.NameOf(1083), "1083: REV Metro");
    EXPECT_TRUE(sn.Contains(449));
    EXPECT_EQ(phrases.NameOf(243), "XV/Combination");
    for (int number : {-1, 65535}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(pcm.Contains(number));
        EXPECT_EQ(pcm.NameOf(number), "");
        EXPECT_FALSE(sn.Contains(number));
        EXPECT_EQ(sn.NameOf(number), "");
        EXPECT_FALSE(phrases.Contains(number));
        EXPECT_EQ(phrases.NameOf(number), "");
    }
    // Each table's size is its first number without an entry.
    EXPECT_FALSE(pcm.Contains(1084));
    EXPECT_FALSE(sn.Contains(450));
    // 255 lies within the 450 waves, so it gives a real name here, while the 244 phrases end
    // before it.
    EXPECT_EQ(sn.NameOf(255), "255: Jazz Doot 2");
    EXPECT_FALSE(phrases.Contains(244));
    EXPECT_FALSE(phrases.Contains(255));
}

}  // namespace
}  // namespace velmora::model
