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
    EXPECT_EQ(f.Find<QSlider>("slStudioSetReverbGM2Character")->value(), 4);
    EXPECT_EQ(f.Label("tbStudioSetReverbGM2Character"), "Character 4");
    EXPECT_EQ(f.Find<QSlider>("slStudioSetReverbGM2Time")->value(), 64);
    EXPECT_EQ(f.Label("tbStudioSetReverbGM2Time"), "Time 64");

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

// Where each control writes, as the module's reverb block places the parameters: the five Room,
// Hall and Plate types share their eight controls on Parameters 2 to 9, the GM2 reverb's character
// is Parameter 1 and its time Parameter 4. Each control is moved to one end of what it offers; its
// one DT1 goes to this address with the value in four nibbles, and the module holds it there.
TEST(ReverbPanel, EachControlWritesItsTypesParameterAtTheModulesAddress) {
    struct Row {
        int type;
        const char* control;
        core::Address address;
    };
    std::vector<Row> rows;
    for (int type = 1; type <= 5; ++type) {
        const Row shared[] = {
            {type, "slStudioSetReverbPreDelay", {0x18, 0x00, 0x06, 0x07}},
            {type, "slStudioSetReverbTime", {0x18, 0x00, 0x06, 0x0B}},
            {type, "slStudioSetReverbDensity", {0x18, 0x00, 0x06, 0x0F}},
            {type, "slStudioSetReverbDiffusion", {0x18, 0x00, 0x06, 0x13}},
            {type, "slStudioSetReverbLFDamp", {0x18, 0x00, 0x06, 0x17}},
            {type, "slStudioSetReverbHFDamp", {0x18, 0x00, 0x06, 0x1B}},
            {type, "slStudioSetReverbSpread", {0x18, 0x00, 0x06, 0x1F}},
            {type, "slStudioSetReverbTone", {0x18, 0x00, 0x06, 0x23}},
        };
        rows.insert(rows.end(), std::begin(shared), std::end(shared));
    }
    rows.push_back({6, "slStudioSetReverbGM2Character", {0x18, 0x00, 0x06, 0x03}});
    rows.push_back({6, "slStudioSetReverbGM2Time", {0x18, 0x00, 0x06, 0x0F}});

    ColumnFixture f;
    int shownType = -1;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.type) + " " + row.control);
        if (row.type != shownType) InType(f, shownType = row.type);
        auto* slider = f.Find<QSlider>(row.control);
        ASSERT_NE(slider, nullptr);
        ASSERT_TRUE(f.Shown(row.control));
        const int value = slider->value() == slider->maximum() ? slider->minimum() : slider->maximum();
        const std::size_t before = f.sent.size();
        f.Move(row.control, value);
        ASSERT_EQ(f.sent.size(), before + 1);
        const core::Bytes& m = f.sent.back();
        ASSERT_EQ(m.size(), 17u);
        EXPECT_EQ(core::Bytes(m.begin() + 7, m.begin() + 11), core::Bytes(row.address.begin(), row.address.end()));
        EXPECT_EQ(core::Bytes(m.begin() + 11, m.begin() + 15),
                  (core::Bytes{0x08, 0x00, static_cast<std::uint8_t>(value / 16), static_cast<std::uint8_t>(value % 16)}));
        EXPECT_EQ(f.Module().ParameterValue(row.address), 32768 + value);
    }
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

// The GM2 reverb's character: a slider of 0 to 7 that starts, as the type's standard block has it,
// at 4, and reads "Character " with its value.
TEST(ReverbPanel, TheGm2ReverbShowsItsCharacterFromTheStandardBlock) {
    ColumnFixture f;
    InType(f, 1);
    f.Pick("cbStudioSetReverbType", 6);
    ASSERT_TRUE(f.dialogs.AnswerPending(0));
    f.Settle();
    auto* character = f.Find<QSlider>("slStudioSetReverbGM2Character");
    ASSERT_NE(character, nullptr);
    EXPECT_TRUE(f.Shown("slStudioSetReverbGM2Character"));
    EXPECT_EQ(character->minimum(), 0);
    EXPECT_EQ(character->maximum(), 7);
    EXPECT_EQ(character->value(), 4);
    EXPECT_EQ(f.Label("tbStudioSetReverbGM2Character"), "Character 4");
    EXPECT_EQ(f.Find<QSlider>("slStudioSetReverbGM2Time")->value(), 64);
    EXPECT_EQ(f.Label("tbStudioSetReverbGM2Time"), "Time 64");
    f.Move("slStudioSetReverbGM2Character", 7);
    EXPECT_EQ(f.Label("tbStudioSetReverbGM2Character"), "Character 7");
    EXPECT_EQ(f.Find<QSlider>("slStudioSetReverbGM2Time")->value(), 64) << "the time is another parameter";
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

// The block's Parameter n that a control of the type's page writes.
int ParameterNumberOf(const kit::Control& c) {
    const bool chorus = c.parameter->block == "FH";
    for (int n = 1; n <= (chorus ? 20 : 24); ++n)
        if (kit::ParameterNamed((chorus ? "NEFH_CHO_PRM" : "NEFV_REV_PRM") + std::to_string(n)).offset == c.parameter->offset)
            return n;
    return 0;
}

// A type change through the panel, from another type of the same effect, answered Ok. Every control
// of the new type then holds the type's standard value, which lies in the control's own range, and
// shows it; the module holds the same.
void ExpectEveryControlAtItsStandardValue(ColumnFixture& f, bool chorus, int type) {
    const model::EffectType* effect =
        chorus ? model::ParameterTable::Get().Chorus(type) : model::ParameterTable::Get().Reverb(type);
    ASSERT_NE(effect, nullptr);
    const kit::Page& page = chorus ? *panels::ChorusTypePage(type) : *panels::ReverbTypePage(type);
    ASSERT_FALSE(page.controls.empty());
    for (const kit::Control& c : page.controls) {
        if (c.parameter == nullptr) continue;
        SCOPED_TRACE(c.name);
        const int n = ParameterNumberOf(c);
        ASSERT_GE(n, 1);
        ASSERT_LE(static_cast<std::size_t>(n), effect->standard.size());
        const int standard = effect->standard[static_cast<std::size_t>(n - 1)];
        EXPECT_GE(standard, c.parameter->min) << "Parameter " << n;
        EXPECT_LE(standard, c.parameter->max) << "Parameter " << n;
        EXPECT_EQ(c.field.get(f.page.state), standard);
        EXPECT_EQ(f.ModuleValue(*c.parameter), standard);
        if (!f.Shown(c.name)) continue;  // the other half of a time switch
        const double shown = c.display.Shown(standard);
        if (c.kind == editor::CellKind::SLIDER) {
            const int step = c.display.factor > 1 ? c.display.factor : 1;
            EXPECT_EQ(f.Find<QSlider>(c.name)->value() * step, static_cast<int>(shown));
        } else {
            EXPECT_EQ(f.Find<QComboBox>(c.name)->currentIndex(), static_cast<int>(shown));
        }
    }
}

TEST(ChorusAndReverbPanels, AfterATypeChangeEveryControlShowsTheTypesStandardValueInsideItsRange) {
    ColumnFixture f;
    for (const bool chorus : {true, false}) {
        for (int type = 1; type <= (chorus ? 3 : 6); ++type) {
            SCOPED_TRACE((chorus ? "chorus " : "reverb ") + std::to_string(type));
            const int from = type == 1 ? 2 : 1;
            ASSERT_TRUE(f.Module().SetParameterValue(chorus ? sim::Address{0x18, 0x00, 0x04, 0x00} : kReverbType, from));
            f.ReadAndShow();
            f.ShowPanel(chorus ? 2 : 3);
            f.Pick(chorus ? "cbStudioSetChorusType" : "cbStudioSetReverbType", type);
            ASSERT_TRUE(f.dialogs.AnswerPending(0));
            f.Settle();
            ExpectEveryControlAtItsStandardValue(f, chorus, type);
        }
    }
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

TEST(ReverbPanel, Screenshot) {
    ColumnFixture f;
    InType(f, 4);
    EXPECT_TRUE(velmora::test::SaveScreenshot(*f.column, "studioset-column-reverb-hall2"));
    // Room 1 as a type change leaves it: the standard block's values, each inside its range.
    f.Pick("cbStudioSetReverbType", 1);
    ASSERT_TRUE(f.dialogs.AnswerPending(0));
    f.Settle();
    ExpectEveryControlAtItsStandardValue(f, false, 1);
    EXPECT_TRUE(velmora::test::SaveScreenshot(*f.column, "studioset-column-reverb-room1-standard"));
    InType(f, 6);
    EXPECT_TRUE(f.Shown("slStudioSetReverbGM2Character"));
    EXPECT_TRUE(velmora::test::SaveScreenshot(*f.column, "studioset-column-reverb-gm2"));
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

}  // namespace
}  // namespace velmora::studioset::test
