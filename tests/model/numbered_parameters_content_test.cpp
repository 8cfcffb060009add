/*
 * Pins the table that lays out the MFX types page by page, one row per page, with its title,
 * parameter names and control kinds. Rows and types are numbered apart, since every further page
 * of a type pushes the types after it down a row: MFXTypeOffset leads from a row to its type,
 * MFXIndexFromType from a type to its first row. The tests check the sizes, then the rules across
 * rows, then fixed samples, and last numbers outside the table and the storage that instances
 * share.
 */
#include "model/numbered_parameters_content.h"

#include "model/mfx_parameters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velmora::model {
namespace {

using NPC = NumberedParametersContent;

TEST(NumberedParametersContent, HoldsSixtyEightTypesInEightySixPageRows) {
    const NPC content;
    EXPECT_EQ(content.TypeNames.size(), 86u);
    EXPECT_EQ(content.ParameterNames.size(), 86u);
    EXPECT_EQ(content.ParameterTypes.size(), 86u);
    EXPECT_EQ(content.MFXPageCount.size(), 86u);
    EXPECT_EQ(content.MFXTypeOffset.size(), 86u);
    EXPECT_EQ(content.MFXPageParameterOffset.size(), 86u);
    EXPECT_EQ(content.MFXIndexFromType.size(), 86u);
    // The set counts a type once however many pages it has, and a title that starts with a blank
    // marks a further page, so the two counts must add up to the rows: 68 + 18 = 86.
    std::set<int> types;
    int extraPages = 0;
    for (int r = 0; r < NPC::ROW_COUNT; ++r) {
        types.insert(content.TypeOfRow(r));
        if (content.TypeNames[static_cast<std::size_t>(r)].starts_with(' ')) ++extraPages;
    }
    EXPECT_EQ(types.size(), 68u);
    EXPECT_EQ(extraPages, 18);
    EXPECT_EQ(content.TypeNames.front(), "00:Thru");
    EXPECT_EQ(content.TypeNames.back(), "67:Chorus->Flanger");
}

// The invariants that every user of the table relies on, checked on every row.
TEST(NumberedParametersContent, EveryRowKeepsThePageStructureInvariants) {
    const NPC content;
    for (int r = 0; r < NPC::ROW_COUNT; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const auto i = static_cast<std::size_t>(r);
        const std::string& text = content.TypeNames[i];
        // The offset counts the further pages down to and including this row: row 5 has offset 1
        // and so belongs to type 4.
        const int type = r - content.MFXTypeOffset[i];
        // A type's second page would still have parameter offset 0 if its first page had no
        // parameters, so the type of the row above is compared as well.
        const bool extra = content.MFXPageParameterOffset[i] != 0 || (r > 0 && content.TypeOfRow(r - 1) == type);
        // Without cutting the eight blanks, the two characters given to std::stoi would be blanks
        // and it would throw.
        const std::string bare = extra ? text.substr(8) : text;
        EXPECT_EQ(std::stoi(bare.substr(0, 2)), type);
        EXPECT_EQ(bare[2], ':');
        EXPECT_NE(bare.front(), ' ');
        EXPECT_NE(text.back(), ' ');
        EXPECT_EQ(text.starts_with("        "), extra);
        EXPECT_EQ(content.ParameterNames[i].size(), content.ParameterTypes[i].size());
        EXPECT_LE(content.ParameterNames[i].size(), 18u);
        const int first = content.FirstPageRow(type);
        // The row is used as an index from here on, so a -1 has to end the test.
        ASSERT_GE(first, 0);
        EXPECT_EQ(content.MFXPageCount[i], content.MFXPageCount[static_cast<std::size_t>(first)]);
        // Entry j of row r is numbered parameter offset + j: the offsets of a type's pages add up.
        int before = 0;
        for (int q = first; q < r; ++q) before += static_cast<int>(content.ParameterNames[static_cast<std::size_t>(q)].size());
        EXPECT_EQ(content.MFXPageParameterOffset[i], before);
        // Counted from the type's first row, the pages of type 4 are 0, 1 and 2, below its page
        // count of 3.
        EXPECT_LT(r - first, content.MFXPageCount[i]);
    }
    for (int t = 0; t < NPC::TYPE_COUNT; ++t) {
        SCOPED_TRACE("type " + std::to_string(t));
        const int row = content.MFXIndexFromType[static_cast<std::size_t>(t)];
        EXPECT_EQ(content.TypeOfRow(row), t);
        EXPECT_EQ(content.MFXPageParameterOffset[static_cast<std::size_t>(row)], 0);
        EXPECT_LE(content.ParameterCount(t), 27);
    }
}

TEST(NumberedParametersContent, MatchesTheStatedRowsAndOffsets) {
    const NPC content;
    // Row 0 has present, empty parameter arrays.
    EXPECT_TRUE(content.ParameterNames[0].empty());
    EXPECT_TRUE(content.ParameterTypes[0].empty());
    EXPECT_EQ(content.MFXPageCount[0], 1);
    // Type 4: rows 4 to 6.
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(content.MFXTypeOffset[4 + p], p);
        EXPECT_EQ(content.MFXPageParameterOffset[4 + p], 8 * p);
        EXPECT_EQ(content.MFXPageCount[4 + p], 3);
    }
    // The two further pages of type 4 move type 5 from row 5 to row 7.
    EXPECT_EQ(content.MFXIndexFromType[5], 7);
    EXPECT_EQ(content.TypeNames[5], "        04:Step filter band 9 - 16");
    // Type 44: row 56 starts at parameter 16, at data offset 81.
    EXPECT_EQ(content.FirstPageRow(44), 55);
    EXPECT_EQ(content.MFXPageParameterOffset[56], 16);
    EXPECT_EQ(content.ParameterNames[56][0], "Low gain");
    // A page's parameter offset indexes MfxFields() directly. Parameters lie four bytes apart from
    // 17 on, so number 16 is at 17 + 4 * 16 = 81.
    EXPECT_EQ(MfxFields()[content.MFXPageParameterOffset[56]]->offset, 81);
    EXPECT_EQ(content.ParameterCount(44), 20);
    // Type 39: three pages from parameters 0, 8 and 18, the most parameters of any type.
    EXPECT_EQ(content.MFXPageParameterOffset[48], 0);
    EXPECT_EQ(content.MFXPageParameterOffset[49], 8);
    EXPECT_EQ(content.MFXPageParameterOffset[50], 18);
    // The pages hold 8, 10 and 9 parameters: the starts 0, 8 and 18 give the first two, and 27 -
    // 18 the last.
    EXPECT_EQ(content.ParameterCount(39), 27);
    EXPECT_EQ(MfxFields()[content.MFXPageParameterOffset[50]]->offset, 17 + 72);
    EXPECT_EQ(content.TypeOfRow(56), 44);
    EXPECT_EQ(content.TypeOfRow(74), 56);
    // Row 74 already has offset 74 - 56 = 18, so no type after 56 has a second page.
    EXPECT_EQ(content.MFXTypeOffset[85], 18);
    EXPECT_EQ(content.MFXIndexFromType[67], 85);
    // Past the last type the running count goes on beyond the last row.
    for (int t = 68; t < 86; ++t) EXPECT_EQ(content.MFXIndexFromType[static_cast<std::size_t>(t)], t + 18);
    EXPECT_EQ(content.ParameterNames[42].size(), 18u);
    EXPECT_EQ(content.ParameterNames[43].size(), 18u);
    EXPECT_EQ(content.ParameterNames[9][9], "Input sync threshold: ");
    EXPECT_EQ(content.ParameterTypes[22][4], CHECKBOX_1);
    EXPECT_EQ(content.ParameterTypes[22][5], SLIDER_0_TO_127_R);
    EXPECT_EQ(content.ParameterNames[6][0], "Rate (Hz/Note)");
    EXPECT_EQ(content.ParameterNames[28][8], "Low Gain");
}

TEST(NumberedParametersContent, UnknownTypesAndRowsHaveNoEntry) {
    const NPC content;
    // 68 is the first number past the types. MFXIndexFromType still holds 86 for it, while
    // FirstPageRow answers -1.
    for (int type : {68, 70, 86, 255, -1}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(NPC::IsMfxType(type));
        EXPECT_EQ(content.FirstPageRow(type), -1);
        EXPECT_EQ(content.ParameterCount(type), 0);
    }
    EXPECT_EQ(content.TypeOfRow(86), -1);
    EXPECT_EQ(content.TypeOfRow(-1), -1);
    // Type 0 is known but has no parameters, so a count of 0 does not tell an unknown type;
    // IsMfxType does.
    EXPECT_EQ(content.ParameterCount(0), 0);
}

// Instances share one set of constants; copies and fresh builds read the same arrays.
TEST(NumberedParametersContent, InstancesAreEqual) {
    const NPC a;
    const NPC b;
    NPC c;
    c = a;
    // Comparing data() compares addresses, so equal texts in separate storage would fail here.
    EXPECT_EQ(a.TypeNames.data(), b.TypeNames.data());
    EXPECT_EQ(c.ParameterTypes.data(), b.ParameterTypes.data());
    EXPECT_EQ(c.MFXIndexFromType.data(), b.MFXIndexFromType.data());
}

}  // namespace
}  // namespace velmora::model
