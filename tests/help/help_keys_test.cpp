// The keys that the editor's focus and selection handlers ask for.
#include "help/help.h"
#include "help/help_keys.h"

#include <gtest/gtest.h>

namespace velmora::help {
namespace {

TEST(HelpKeysTest, PageControlsAskByTheirName) {
    struct Case {
        const char* control;
        ControlKind kind;
        int selected;
        HelpKey expected;
    } cases[] = {
        {"slLevel", ControlKind::Slider, 0, {0, 3, "slLevel", 0}},
        {"cbSwitch", ControlKind::CheckBox, 0, {0, 3, "cbSwitch", 0}},
        {"cbWave", ControlKind::ComboBox, 2, {0, 3, "cbWave", 2}},    // a combo box asks for its choice
        {"cbWave", ControlKind::ComboBox, -1, {0, 3, "cbWave", 255}}, // no selection
        {"tbName", ControlKind::TextBox, 9, {0, 3, "tbName", 0}},     // other kinds ask for sub-item 0
        {"btnGo", ControlKind::Button, 0, {0, 3, "btnGo", 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.control << " kind " << int(c.kind));
        const auto key = PageControlKey(0, 3, c.control, c.kind, c.selected);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(*key, c.expected);
    }
    EXPECT_FALSE(PageControlKey(0, 3, "slLevel", ControlKind::Other).has_value());
}

TEST(HelpKeysTest, MfxControlsAskForTheirRowByTheirParameter) {
    EXPECT_EQ(*MfxControlKey(28, "MFX_STCHO_FILT", ControlKind::ComboBox, 2), (HelpKey{5, 28, "MFX_STCHO_FILT", 2}));
    EXPECT_EQ(*MfxControlKey(41, "MFX_STDLY_DLY_L_MSEC", ControlKind::Slider, 5),
              (HelpKey{5, 41, "MFX_STDLY_DLY_L_MSEC", 0}));
    EXPECT_EQ(*MfxControlKey(22, "MFX_X", ControlKind::CheckBox), (HelpKey{5, 22, "MFX_X", 0}));
    EXPECT_FALSE(MfxControlKey(22, "MFX_X", ControlKind::Other).has_value());
    EXPECT_EQ(MfxTypeSelectorKey("cbEditTone_MFXType"), (HelpKey{5, 0, "cbEditTone_MFXType", 0}));
    EXPECT_EQ(MfxPageBuiltKey(18), (HelpKey{5, 18, "", 0}));
    EXPECT_EQ(DescriptionKey(3), (HelpKey{3, 0, "", 0}));
    EXPECT_EQ(TopBarKey(4, TopBarControl::Reset), (HelpKey{4, 0, "btnEditTone_Reset", 0}));
    EXPECT_EQ(TopBarKey(0, TopBarControl::PartSelector).control, "cbEditTone_PartSelector");
    EXPECT_EQ(TopBarKey(0, TopBarControl::Return).control, "btnEditTone_Return");
}

// The keys above, asked of the real table, show what the help says they show.
TEST(HelpKeysTest, KeysReachTheirEntries) {
    // The top bar is asked for on page 0: a list of one page per tone type will do.
    const Help help(nullptr, {1, 1, 1, 1, 1});
    auto shown = [&](const std::optional<HelpKey>& key) -> const HelpItem* {
        return key ? help.Table().Find(key->toneType, key->page, key->control, key->subItem) : nullptr;
    };
    // Tremolo's modulation wave: "Saw down" (the fifth choice) shows the reverse sawtooth.
    const HelpItem* sawDown = shown(MfxControlKey(18, "MFX_TRE_MOD_WAVE", ControlKind::ComboBox, 4));
    ASSERT_NE(sawDown, nullptr);
    EXPECT_EQ(sawDown->Text, "Modulation Wave.\r\n\r\nSAW: reverse sawtooth wave.\r\n\r\n");
    EXPECT_EQ(sawDown->Image, "SNS/Osc/09.png");
    EXPECT_EQ(shown(MfxControlKey(19, "MFX_AUTOPAN_MOD_WAVE", ControlKind::ComboBox, 2))->Image, "SNS/Osc/05.png");
    // Chorus filter HPF shows picture 03; Flanger and LOFI too.
    EXPECT_EQ(shown(MfxControlKey(28, "MFX_STCHO_FILT", ControlKind::ComboBox, 2))->Image, "PCM/TVF_03.png");
    EXPECT_EQ(shown(MfxControlKey(28, "MFX_STCHO_FILT", ControlKind::ComboBox, 0))->Image, "PCM/TVF_00.png");
    EXPECT_EQ(shown(MfxControlKey(29, "MFX_STFLG_FILT", ControlKind::ComboBox, 1))->Image, "PCM/TVF_01.png");
    EXPECT_EQ(shown(MfxControlKey(52, "MFX_LFCOMP_POST_FILT", ControlKind::ComboBox, 2))->Text,
              "Type of filter.\r\n\r\nHPF: cuts the frequency range below the Cutoff.\r\n");
    // A combo box with one entry shows it for every choice.
    const HelpItem* rateUnit = shown(MfxControlKey(18, "MFX_TRE_RATE_SYNC", ControlKind::ComboBox, 1));
    EXPECT_EQ(rateUnit->Text, "Select to change frequency in Herts or as note length.\r\n");
    // The type selector shows row 0 whatever row is on show.
    EXPECT_EQ(shown(MfxTypeSelectorKey("cbEditTone_MFXType"))->Text,
              "The MFX type selector selects one of the 67 available Multi Effects available on the INTEGRA-7");
    // A parameter row 74 has no entry for: the row's first entry, which the built row shows too.
    EXPECT_EQ(shown(MfxControlKey(74, "MFX_NO_SUCH", ControlKind::Slider)),
              shown(MfxControlKey(74, "MFX_GTDLY_SP_SW", ControlKind::CheckBox)));
    EXPECT_EQ(shown(MfxPageBuiltKey(74)), shown(MfxControlKey(74, "MFX_GTDLY_SP_SW", ControlKind::CheckBox)));
    // Top bar: Reset on any page of a SuperNATURAL drum kit.
    const HelpItem* reset = shown(TopBarKey(4, TopBarControl::Reset));
    EXPECT_EQ(reset->Heading, "SuperNATURAL drum kit");
    EXPECT_EQ(reset->Text, help.commonStrings[4 + 11]);
    // A page control without an entry on page 0 shows the description; on another page nothing.
    EXPECT_EQ(shown(PageControlKey(1, 0, "slNoSuchControl", ControlKind::Slider)), shown(DescriptionKey(1)));
    EXPECT_EQ(shown(PageControlKey(1, 3, "slNoSuchControl", ControlKind::Slider)), nullptr);
}

}  // namespace
}  // namespace velmora::help
