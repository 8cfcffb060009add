// The look-up of the help table and the panel's Show: fall-backs, sub-items by order, skipping.
#include "help/help.h"
#include "help/help_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::help {
namespace {

std::string TextAt(const HelpTable& table, std::uint8_t t, std::uint8_t p, std::string_view control, std::uint8_t s) {
    const HelpItem* item = table.Find(t, p, control, s);
    return item ? item->Text : std::string("<nothing>");
}

// A small table shaped like the real one: a description as page 0's own entry, a page 1 without one,
// a combo box with four choices, and an MFX row.
class SmallTable : public ::testing::Test {
protected:
    void SetUp() override {
        table.Add(0, 0, kPageEntry, 0, "Tone", "", "description", "", 0x1670);
        table.Add(0, 0, "slLevel", 0, "", "", "page 0 level", "", 0x00E0);
        for (int d = 0; d < 4; ++d)
            table.Add(0, 1, "cbWave", static_cast<std::uint8_t>(d), "", "", "choice " + std::to_string(d), "", 0x00E0);
        table.Add(0, 1, "slPitch", 0, "", "", "page 1 pitch", "", 0x00E0);
        table.Add(5, 2, "MFX_TRE_MOD_WAVE", 0, "", "", "row 2 wave", "", 0x4440);
        table.Add(5, 2, "MFX_TRE_DEPTH", 0, "", "", "row 2 depth", "", 0x4440);
    }
    HelpTable table;
};

TEST_F(SmallTable, FallsBackAsTheKeyRulesSay) {
    struct Case {
        std::uint8_t t, p;
        const char* control;
        std::uint8_t s;
        const char* shown;
    } cases[] = {
        {0, 1, "cbWave", 2, "choice 2"},          // a combo box's third choice has its own entry
        {0, 1, "cbWave", 4, "choice 0"},          // a fifth choice falls back to sub-item 0
        {0, 1, "cbWave", 255, "choice 0"},        // no selection (-1 kept to 8 bits)
        {0, 1, "slPitch", 0, "page 1 pitch"},
        {0, 1, "slLevel", 0, "<nothing>"},        // a control of another page: page 1 has no own entry
        {0, 1, "", 0, "<nothing>"},               // ... so its own entry is nothing
        {0, 0, "slPitch", 0, "description"},      // a name page 0 does not hold: its own entry
        {0, 0, "slLevel", 1, "page 0 level"},
        {0, 9, "", 0, "description"},             // a page beyond the tone type's pages: the description
        {5, 2, "MFX_TRE_DEPTH", 0, "row 2 depth"},
        {5, 2, "MFX_TRE_LEVEL", 0, "row 2 wave"}, // an MFX row stands for itself with its first entry
        {5, 2, "", 0, "row 2 wave"},
        {6, 0, "", 0, "<nothing>"},               // a tone type beyond the table
        {5, 0, "", 0, "<nothing>"},               // a page without entries
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.t) << "/" << int(c.p) << "/" << c.control << "/" << int(c.s));
        EXPECT_EQ(TextAt(table, c.t, c.p, c.control, c.s), c.shown);
    }
}

TEST_F(SmallTable, SubItemIsThePositionOfAdditionNotTheArgument) {
    table.Add(0, 0, "slLevel", 7, "", "", "second of the level", "", 0);
    EXPECT_EQ(table.SubItemCount(0, 0, "slLevel"), 2u);
    EXPECT_EQ(TextAt(table, 0, 0, "slLevel", 0), "page 0 level");
    EXPECT_EQ(TextAt(table, 0, 0, "slLevel", 1), "second of the level");
    EXPECT_EQ(table.At(0, 0, "slLevel", 7), nullptr);
    // The controls of a page stay in the order they first came.
    ASSERT_EQ(table.ControlCount(0, 1), 2u);
    EXPECT_EQ(table.Controls(0, 1)[0].control, "cbWave");
    EXPECT_EQ(table.Controls(0, 1)[1].control, "slPitch");
}

TEST(HelpItemTest, SpaceAssignSplitsIntoFourWeights) {
    const HelpItem item("h", "", "t", "", 0x4433);
    EXPECT_EQ(item.spaceForHeading, 4);
    EXPECT_EQ(item.spaceForHeadingImage, 4);
    EXPECT_EQ(item.spaceForText, 3);
    EXPECT_EQ(item.spaceForImage, 3);
    const HelpItem textOnly("", "", "t", "", 0x00E0);
    EXPECT_EQ(textOnly.spaceForHeading, 0);
    EXPECT_EQ(textOnly.spaceForText, 14);
    EXPECT_EQ(textOnly.spaceForImage, 0);
}

class RecordingView : public HelpView {
public:
    void ShowHelpItem(const HelpItem& item) override { shown.push_back(item.Text); }
    std::vector<std::string> shown;
};

class ThrowingView : public HelpView {
public:
    void ShowHelpItem(const HelpItem&) override { throw std::runtime_error("picture failed"); }
};

TEST(HelpShowTest, SkipNextSwallowsThatManyCalls) {
    RecordingView view;
    Help help(&view);
    help.SkipNext(2);
    help.Show(DescriptionKey(0));
    help.Show(DescriptionKey(0));
    EXPECT_TRUE(view.shown.empty());
    EXPECT_EQ(help.SkipShowingNext(), 0);
    help.Show(DescriptionKey(0));
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown[0], help.mainPageDescriptions[0]);
}

TEST(HelpShowTest, NegativeSkipSwallowsNothing) {
    RecordingView view;
    Help help(&view);
    help.SetSkipShowingNext(-3);
    EXPECT_EQ(help.SkipShowingNext(), -3);
    help.Show(DescriptionKey(0));
    EXPECT_EQ(view.shown.size(), 1u);
}

TEST(HelpShowTest, MissingEntryLeavesThePanelAsItWas) {
    RecordingView view;
    Help help(&view);
    help.Show(5, 28, "MFX_STCHO_FILT", 2);
    ASSERT_EQ(view.shown.size(), 1u);
    const HelpItem* before = help.LastShown();
    help.Show(0, 1, "slNoSuchControl", 0);  // page 1 has no entry of its own: nothing
    help.Show(9, 0, kPageEntry, 0);         // no such tone type
    help.Show(std::nullopt);  // a control kind the help does not serve
    EXPECT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(help.LastShown(), before);
}

TEST(HelpShowTest, AFailingViewDoesNotEscape) {
    ThrowingView view;
    Help help(&view);
    EXPECT_NO_THROW(help.Show(DescriptionKey(0)));
    EXPECT_EQ(help.LastShown(), nullptr);
}

TEST(HelpShowTest, PositionPropertiesKeepWhatIsStored) {
    Help help;
    EXPECT_EQ(help.SubItemIndex(), 0);
    EXPECT_EQ(help.SkipShowingNext(), 0);
    help.SetSubItemIndex(65535);
    EXPECT_EQ(help.SubItemIndex(), 65535);
}

}  // namespace
}  // namespace velmora::help
