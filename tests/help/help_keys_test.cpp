// The keys that the editor's focus and selection handlers ask for.
#include "help/help.h"
#include "help/help_keys.h"

#include <gtest/gtest.h>

namespace velmora::help {
namespace {

TEST(HelpKeysTest, PageControlsAskForSkipPlusTheirNumber) {
    struct Case {
        HelpTag tag;
        ControlKind kind;
        int selected;
        HelpKey expected;
    } cases[] = {
        {{0, 0}, ControlKind::Slider, 0, {0, 3, 13, 0}},      // the first control shows item 13
        {{4, 0}, ControlKind::CheckBox, 0, {0, 3, 17, 0}},    // the fifth shows 17
        {{5, 0}, ControlKind::ComboBox, 2, {0, 3, 18, 2}},    // a combo box asks for its choice
        {{5, 3}, ControlKind::ComboBox, 1, {0, 3, 18, 1}},    // ... not the tag's sub-item
        {{5, 0}, ControlKind::ComboBox, -1, {0, 3, 18, 255}}, // no selection
        {{2, 6}, ControlKind::TextBox, 9, {0, 3, 15, 6}},     // other kinds ask for the tag's sub-item
        {{3, 0}, ControlKind::Button, 0, {0, 3, 16, 0}},
        {{250, 0}, ControlKind::Slider, 0, {0, 3, 7, 0}},     // kept to 8 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag.ItemIndex << " kind " << int(c.kind));
        const auto key = PageControlKey(0, 3, c.tag, c.kind, c.selected);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(*key, c.expected);
    }
    EXPECT_FALSE(PageControlKey(0, 3, {1, 0}, ControlKind::Other).has_value());
    // Item 52 of the SuperNATURAL acoustic instrument page is asked for as item 65.
    EXPECT_EQ(PageControlKey(2, 1, {52, 0}, ControlKind::Slider)->item, 65);
}

TEST(HelpKeysTest, MfxControlsAskForTheirRowWithoutSkip) {
    EXPECT_EQ(*MfxControlKey(28, {0, 0}, ControlKind::ComboBox, 2), (HelpKey{5, 28, 0, 2}));
    EXPECT_EQ(*MfxControlKey(28, {1, 1}, ControlKind::ComboBox, 1), (HelpKey{5, 28, 1, 2}));  // tag sub-item + choice
    EXPECT_EQ(*MfxControlKey(41, {7, 0}, ControlKind::Slider, 5), (HelpKey{5, 41, 7, 0}));
    EXPECT_EQ(*MfxControlKey(22, {4, 0}, ControlKind::CheckBox), (HelpKey{5, 22, 4, 0}));
    EXPECT_FALSE(MfxControlKey(22, {4, 0}, ControlKind::Other).has_value());
    EXPECT_EQ(MfxTypeSelectorKey(), (HelpKey{5, 0, 0, 0}));
    EXPECT_EQ(MfxPageBuiltKey(18), (HelpKey{5, 18, 0, 0}));
    EXPECT_EQ(DescriptionKey(3), (HelpKey{3, 0, 0, 0}));
    EXPECT_EQ(TopBarKey(4, TopBarControl::Reset), (HelpKey{4, 0, 11, 0}));
    EXPECT_EQ(TopBarKey(0, TopBarControl::PartSelector).item, 1);
    EXPECT_EQ(TopBarKey(0, TopBarControl::Return).item, 12);
}

// The keys above, asked of the real table, show what the help says they show.
TEST(HelpKeysTest, KeysReachTheirEntries) {
    const Help help;
    auto shown = [&](const std::optional<HelpKey>& key) -> const HelpItem* {
        return key ? help.Table().Find(key->toneType, key->page, key->item, key->subItem) : nullptr;
    };
    // Tremolo's modulation wave: "Saw down" (the fifth choice) shows the reverse sawtooth.
    const HelpItem* sawDown = shown(MfxControlKey(18, {0, 0}, ControlKind::ComboBox, 4));
    ASSERT_NE(sawDown, nullptr);
    EXPECT_EQ(sawDown->Text, "Modulation Wave.\r\n\r\nSAW: reverse sawtooth wave.\r\n\r\n");
    EXPECT_EQ(sawDown->Image, "SNS/Osc/09.png");
    EXPECT_EQ(shown(MfxControlKey(19, {0, 0}, ControlKind::ComboBox, 2))->Image, "SNS/Osc/05.png");
    // Chorus filter HPF shows picture 03; Flanger and LOFI too.
    EXPECT_EQ(shown(MfxControlKey(28, {0, 0}, ControlKind::ComboBox, 2))->Image, "PCM/TVF_03.png");
    EXPECT_EQ(shown(MfxControlKey(28, {0, 0}, ControlKind::ComboBox, 0))->Image, "PCM/TVF_00.png");
    EXPECT_EQ(shown(MfxControlKey(29, {0, 0}, ControlKind::ComboBox, 1))->Image, "PCM/TVF_01.png");
    EXPECT_EQ(shown(MfxControlKey(52, {2, 0}, ControlKind::ComboBox, 2))->Text,
              "Type of filter.\r\n\r\nHPF: cuts the frequency range below the Cutoff.\r\n");
    // A combo box with one entry shows it for every choice.
    const HelpItem* rateUnit = shown(MfxControlKey(18, {1, 0}, ControlKind::ComboBox, 1));
    EXPECT_EQ(rateUnit->Text, "Select to change frequency in Herts or as note length.\r\n");
    // The type selector shows row 0 whatever row is on show.
    EXPECT_EQ(shown(MfxTypeSelectorKey())->Text,
              "The MFX type selector selects one of the 67 available Multi Effects available on the INTEGRA-7");
    // The ninth control of row 74 has no entry: the row's item 0.
    EXPECT_EQ(shown(MfxControlKey(74, {8, 0}, ControlKind::Slider)), shown(MfxControlKey(74, {0, 0}, ControlKind::CheckBox)));
    // Top bar: Reset on any page of a SuperNATURAL drum kit.
    const HelpItem* reset = shown(TopBarKey(4, TopBarControl::Reset));
    EXPECT_EQ(reset->Heading, "SuperNATURAL drum kit");
    EXPECT_EQ(reset->Text, help.commonStrings[4 + 11]);
    // A page control without an entry on page 0 shows the description; on another page nothing.
    EXPECT_EQ(shown(PageControlKey(1, 0, {100, 0}, ControlKind::Slider)), shown(DescriptionKey(1)));
    EXPECT_EQ(shown(PageControlKey(1, 3, {100, 0}, ControlKind::Slider)), nullptr);
}

}  // namespace
}  // namespace velmora::help
