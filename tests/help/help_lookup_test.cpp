// The look-up of the help table and the panel's Show: fall-backs, sub-items by order, skipping.
#include "help/help.h"
#include "help/help_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::help {
namespace {

std::string TextAt(const HelpTable& table, std::uint8_t t, std::uint8_t p, std::uint8_t i, std::uint8_t s) {
    const HelpItem* item = table.Find(t, p, i, s);
    return item ? item->Text : std::string("<nothing>");
}

// A small table shaped like the real one: a description at [0][0][0], a page 1 without item 0 and a
// combo box item with four choices.
class SmallTable : public ::testing::Test {
protected:
    void SetUp() override {
        table.Add(0, 0, 0, 0, "Tone", "", "description", "", 0x1670);
        table.Add(0, 0, 3, 0, "", "", "page 0 item 3", "", 0x00E0);
        for (int d = 0; d < 4; ++d)
            table.Add(0, 1, 13, static_cast<std::uint8_t>(d), "", "", "choice " + std::to_string(d), "", 0x00E0);
        table.Add(0, 1, 15, 0, "", "", "page 1 item 15", "", 0x00E0);
    }
    HelpTable table;
};

TEST_F(SmallTable, FallsBackAsTheKeyRulesSay) {
    struct Case {
        std::uint8_t t, p, i, s;
        const char* shown;
    } cases[] = {
        {0, 1, 13, 2, "choice 2"},          // a combo box's third choice has its own entry
        {0, 1, 13, 4, "choice 0"},          // a fifth choice falls back to sub-item 0
        {0, 1, 13, 255, "choice 0"},        // no selection (-1 kept to 8 bits)
        {0, 1, 15, 0, "page 1 item 15"},
        {0, 1, 14, 0, "<nothing>"},         // an item inside the list without entries
        {0, 1, 40, 0, "<nothing>"},         // beyond the items: [0][1][0][0], which holds nothing
        {0, 0, 40, 0, "description"},       // beyond the items of page 0: its item 0
        {0, 0, 3, 1, "page 0 item 3"},
        {0, 9, 0, 0, "description"},        // a page beyond the tone type's pages: the description
        {6, 0, 0, 0, "<nothing>"},          // a tone type beyond the table
        {5, 0, 0, 0, "<nothing>"},          // an empty tone type list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.t) << "/" << int(c.p) << "/" << int(c.i) << "/" << int(c.s));
        EXPECT_EQ(TextAt(table, c.t, c.p, c.i, c.s), c.shown);
    }
}

TEST_F(SmallTable, SubItemIsThePositionOfAdditionNotTheArgument) {
    table.Add(0, 0, 3, 7, "", "", "second of item 3", "", 0);
    EXPECT_EQ(table.SubItemCount(0, 0, 3), 2u);
    EXPECT_EQ(TextAt(table, 0, 0, 3, 0), "page 0 item 3");
    EXPECT_EQ(TextAt(table, 0, 0, 3, 1), "second of item 3");
    EXPECT_EQ(table.At(0, 0, 3, 7), nullptr);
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
    help.Show(0, 0, 0, 0);
    help.Show(0, 0, 0, 0);
    EXPECT_TRUE(view.shown.empty());
    EXPECT_EQ(help.SkipShowingNext(), 0);
    help.Show(0, 0, 0, 0);
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown[0], help.mainPageDescriptions[0]);
}

TEST(HelpShowTest, NegativeSkipSwallowsNothing) {
    RecordingView view;
    Help help(&view);
    help.SetSkipShowingNext(-3);
    EXPECT_EQ(help.SkipShowingNext(), -3);
    help.Show(0, 0, 0, 0);
    EXPECT_EQ(view.shown.size(), 1u);
}

TEST(HelpShowTest, MissingEntryLeavesThePanelAsItWas) {
    RecordingView view;
    Help help(&view);
    help.Show(5, 28, 0, 2);
    ASSERT_EQ(view.shown.size(), 1u);
    const HelpItem* before = help.LastShown();
    help.Show(0, 1, 60, 0);   // page 1 has no item 0: nothing
    help.Show(9, 0, 0, 0);    // no such tone type
    help.Show(std::nullopt);  // a control kind the help does not serve
    EXPECT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(help.LastShown(), before);
}

TEST(HelpShowTest, AFailingViewDoesNotEscape) {
    ThrowingView view;
    Help help(&view);
    EXPECT_NO_THROW(help.Show(0, 0, 0, 0));
    EXPECT_EQ(help.LastShown(), nullptr);
}

TEST(HelpShowTest, PositionPropertiesKeepWhatIsStored) {
    Help help;
    EXPECT_EQ(help.SubItemIndex(), 0);
    EXPECT_EQ(help.SkipShowingNext(), 0);
    help.SetItemIndex(65535);
    help.SetSubItemIndex(65535);
    EXPECT_EQ(help.ItemIndex(), 65535);
    EXPECT_EQ(help.SubItemIndex(), 65535);
    HelpTag tag(65535, 7);
    EXPECT_EQ(tag.ItemIndex, 65535);
    EXPECT_EQ(tag.SubItemIndex, 7);
}

}  // namespace
}  // namespace velmora::help
