// The reverb panel against the simulated module: each type's controls at both ends, and a type
// change that the model and the module keep through a panel switch.
#include "studioset/column_fixture.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace velmora::studioset::test {
namespace {

const model::MapParameter& ReverbParameter(int n) { return kit::ParameterNamed("NEFV_REV_PRM" + std::to_string(n)); }
const sim::Address kReverbType{0x18, 0x00, 0x06, 0x00};

void InType(ColumnFixture& f, int type) {
    ASSERT_TRUE(f.Module().SetParameterValue(kReverbType, type));
    f.ReadAndShow();
    f.ShowPanel(3);
}

TEST(ReverbPanel, EveryControlOfEveryTypeReachesTheModuleAtBothEndsAndReadsBack) {
    ColumnFixture f;
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        InType(f, type);
        EXPECT_EQ(f.Shown("StudioSetReverb"), type <= 5);
        EXPECT_EQ(f.Shown("StudioSetReverbGM2"), type == 6);
        const kit::Page& page = *panels::ReverbTypePage(type);
        EXPECT_EQ(DriveEveryControl(f, page), ParameterControls(page));
    }
    EXPECT_EQ(DriveEveryControl(f, panels::ReverbPage(), {"cbStudioSetReverbType"}).size(), 2u);
    InType(f, 0);
    EXPECT_FALSE(f.Shown("StudioSetReverb"));
    EXPECT_FALSE(f.Shown("StudioSetReverbGM2"));
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

TEST(ReverbPanel, ATypeChangeThenAPanelSwitchKeepsTheTypeAndItsParametersOnTheModuleAndInTheModel) {
    ColumnFixture f;
    InType(f, 1);
    f.Move("slStudioSetReverbLevel", 95);
    f.Pick("cbStudioSetReverbOutputAssign", 3);
    f.Move("slStudioSetReverbTone", 10);
    f.sent.clear();

    f.Pick("cbStudioSetReverbType", 6);
    EXPECT_TRUE(f.sent.empty());
    ASSERT_EQ(f.dialogs.asked.size(), 1u);
    EXPECT_EQ(f.dialogs.asked.back().title, "Warning!");
    EXPECT_TRUE(f.dialogs.asked.back().text.startsWith(
        "The INTEGRA-7 does not reveal current settings for the selected reverb type.\n"));
    ASSERT_TRUE(f.dialogs.AnswerPending(0));
    f.Settle();
    ASSERT_EQ(f.sent.size(), 1u);
    EXPECT_EQ(core::Bytes(f.sent[0].begin() + 7, f.sent[0].end() - 2), (core::Bytes{0x18, 0x00, 0x06, 0x00, 6, 95, 3}));
    const model::EffectType& gm2 = *model::ParameterTable::Get().Reverb(6);
    for (int n = 1; n <= 24; ++n) {
        EXPECT_EQ(f.ModuleValue(ReverbParameter(n)), gm2.standard[static_cast<std::size_t>(n - 1)]) << n;
        EXPECT_EQ(f.page.set.CommonReverb->Parameters[static_cast<std::size_t>(n - 1)],
                  gm2.standard[static_cast<std::size_t>(n - 1)]) << n;
    }
    EXPECT_TRUE(f.Shown("StudioSetReverbGM2"));
    EXPECT_FALSE(f.Shown("StudioSetReverb"));
    EXPECT_EQ(f.Find<QSlider>("slStudioSetReverbGM2Time")->value(), 4);
    EXPECT_EQ(f.Label("tbStudioSetReverbGM2Time"), "Time 4");

    const model::StudioSet changed = f.page.set;
    for (int panel : {0, 2, 5, 3}) f.ShowPanel(panel);
    EXPECT_EQ(f.sent.size(), 1u);
    EXPECT_EQ(f.page.set, changed);
    EXPECT_EQ(f.ModuleValue(kit::ParameterNamed("NEFV_REV_TYPE")), 6);
    EXPECT_EQ(f.Find<QComboBox>("cbStudioSetReverbType")->currentIndex(), 6);
    f.Reread();
    EXPECT_EQ(f.page.set, changed) << "the model is what the module holds";

    // Cancel: the selector goes back, nothing is sent.
    f.column->ShowModel();
    f.Pick("cbStudioSetReverbType", 3);
    ASSERT_TRUE(f.dialogs.AnswerPending(1));
    f.Settle();
    EXPECT_EQ(f.sent.size(), 1u);
    EXPECT_EQ(f.Find<QComboBox>("cbStudioSetReverbType")->currentIndex(), 6);
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

// Into and out of off, and between types of the two grids: each change is the type's three bytes
// with the level and output in force, and the panel shows the new type's grid or none.
TEST(ReverbPanel, EveryTypeChangeIsItsThreeBytesAndShowsTheNewTypesGrid) {
    ColumnFixture f;
    for (const auto& [from, to] : {std::pair{1, 0}, std::pair{0, 3}, std::pair{6, 5}, std::pair{2, 6}}) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        InType(f, from);
        f.Move("slStudioSetReverbLevel", 90 + to);
        f.Pick("cbStudioSetReverbOutputAssign", 2);
        f.sent.clear();
        f.Pick("cbStudioSetReverbType", to);
        ASSERT_TRUE(f.dialogs.AnswerPending(0));
        f.Settle();
        ASSERT_EQ(f.sent.size(), 1u);
        EXPECT_EQ(core::Bytes(f.sent[0].begin() + 7, f.sent[0].end() - 2),
                  (core::Bytes{0x18, 0x00, 0x06, 0x00, static_cast<std::uint8_t>(to), static_cast<std::uint8_t>(90 + to), 2}));
        EXPECT_EQ(f.page.set.CommonReverb->Type, to);
        EXPECT_EQ(f.Shown("StudioSetReverb"), to >= 1 && to <= 5);
        EXPECT_EQ(f.Shown("StudioSetReverbGM2"), to == 6);
        const model::StudioSet shown = f.page.set;
        f.Reread();
        EXPECT_EQ(f.page.set, shown) << "the model is what the module holds";
    }
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

TEST(ReverbPanel, ShowsTheModulesTextsForTheTypesParameters) {
    ColumnFixture f;
    InType(f, 3);
    struct Case {
        const char* slider;
        int value;
        const char* label;
    };
    for (const Case& c : {Case{"slStudioSetReverbPreDelay", 20, "Pre delay 20 ms"}, Case{"slStudioSetReverbTime", 24, "Time 2.5 s"},
                          Case{"slStudioSetReverbTime", 99, "Time 10 s"}, Case{"slStudioSetReverbHFDamp", 50, "HF damp50"},
                          Case{"slStudioSetReverbLFDamp", 50, "LF damp50"}, Case{"slStudioSetReverbLevel", 95, "Reverb level95"}}) {
        SCOPED_TRACE(c.label);
        f.Move(c.slider, c.value);
        EXPECT_EQ(f.Label(kit::LabelNameOf(c.slider)), c.label);
    }
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

TEST(ReverbPanel, Screenshot) {
    ColumnFixture f;
    InType(f, 4);
    EXPECT_TRUE(velmora::test::SaveScreenshot(*f.column, "studioset-column-reverb-hall2"));
    InType(f, 6);
    EXPECT_TRUE(velmora::test::SaveScreenshot(*f.column, "studioset-column-reverb-gm2"));
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

}  // namespace
}  // namespace velmora::studioset::test
