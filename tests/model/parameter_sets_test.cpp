/*
 * Checks the kinds of control a parameter can have and the texts that the combo box kinds offer. A
 * kind is a number with a name, so the first tests go from number to name and back and confirm
 * which ranges are checkboxes, combo boxes and sliders. The later ones ask a ParameterSets object
 * for a kind's texts. The object also keeps its latest answer in NumberedParameter, so each
 * request, even one for a kind without texts, replaces that state.
 */
#include "model/parameter_sets.h"
#include "model/parameter_type.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velmora::model {
namespace {

TEST(ParameterType, NamesRoundTripForEveryKind) {
    std::set<std::string_view> names;
    for (int type = 0; type < PARAMETER_TYPE_COUNT; ++type) {
        SCOPED_TRACE(type);
        const std::string_view name = ParameterTypeName(type);
        ASSERT_FALSE(name.empty());
        // The set drops repeats, so 74 entries after the loop prove that no two kinds share a name
        // and that the way back is unambiguous.
        names.insert(name);
        EXPECT_EQ(ParameterTypeFromName(name), static_cast<PARAMETER_TYPE>(type));
    }
    EXPECT_EQ(names.size(), 74u);
    EXPECT_EQ(ParameterTypeName(CHECKBOX), "CHECKBOX");
    EXPECT_EQ(ParameterTypeName(NONE), "NONE");
    EXPECT_EQ(static_cast<int>(NONE), 47);
    EXPECT_EQ(static_cast<int>(COMBOBOX_NOTE_LENGTH), 43);
    EXPECT_EQ(ParameterTypeName(73), "SLIDER_MINUS_W100_TO_D100_STEP_2");
    EXPECT_EQ(ParameterTypeName(74), "");
    EXPECT_EQ(ParameterTypeName(-1), "");
    // Letter case counts in a name, and the empty name that unknown numbers give leads back to no
    // kind.
    EXPECT_FALSE(ParameterTypeFromName("slider_0_to_127"));
    EXPECT_FALSE(ParameterTypeFromName(""));
}

TEST(ParameterType, KindGroupsCoverTheirRanges) {
    for (int type = 0; type < PARAMETER_TYPE_COUNT; ++type) {
        const auto kind = static_cast<PARAMETER_TYPE>(type);
        // The ranges 0 to 4, 5 to 46 and 48 to 73 leave out 47, so NONE must belong to no group.
        EXPECT_EQ(IsCheckBox(kind), type <= 4) << type;
        EXPECT_EQ(IsComboBox(kind), type >= 5 && type <= 46) << type;
        EXPECT_EQ(IsSlider(kind), type >= 48) << type;
    }
}

TEST(ParameterSets, ComboBoxKindsHaveTheirTextsAndOthersNone) {
    ParameterSets sets;
    // No value means that nothing has been asked for yet, unlike the empty list that a kind
    // without texts leaves behind.
    EXPECT_FALSE(sets.NumberedParameter.has_value());
    const struct {
        PARAMETER_TYPE type;
        std::size_t count;
        const char* first;
        const char* last;
    } cases[] = {
        {COMBOBOX_0_TO_100_STEP_0_1_TO_2, 125, "0.1", "100"},
        {COMBOBOX_AMPLIFIER_TYPE_14, 14, "JC-120", "Fuzz"},
        {COMBOBOX_FILTER_TYPE_OFF_2, 3, "Off", "HPF (High Pass Filter)"},
        {COMBOBOX_HF_DAMP, 18, "200", "ByPass"},
        {COMBOBOX_MID_FREQ, 17, "200", "8000"},
        {COMBOBOX_LOW_BOOST_FREQUENCY, 9, "Boost frequency 50 Hz", "Boost frequency 125 Hz"},
        {COMBOBOX_SPEAKER_TYPES, 16, "SMALL 1 open back 10 dynamic", "3-STACK large triple stack 12 x 4 condenser"},
        {COMBOBOX_NOTE_LENGTH, 22, "1/64T", "2/1"},
        {COMBOBOX_TONE_NAMES, 128, "C-1", "G9"},
        {COMBOBOX_WAVE_SHAPE, 5, "Triangle", "Saw down"},
        {COMBOBOX_MS_AND_NOTE_LENGTHS, 2, "Ms", "Note"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ParameterTypeName(c.type));
        const auto texts = sets.GetNumberedParameter(c.type);
        // The size has to hold before going on, since front() and back() of an empty list are
        // undefined.
        ASSERT_EQ(texts.size(), c.count);
        EXPECT_EQ(texts.front(), c.first);
        EXPECT_EQ(texts.back(), c.last);
        EXPECT_EQ(sets.NumberedParameter, texts);
    }
    for (int type = 5; type <= 46; ++type) {
        // This one combo box kind has no texts; the next loop expects an empty list for it.
        if (type == COMBOBOX_BEND_AFT_SYS1_TO_SYS4) continue;
        EXPECT_FALSE(ParameterSets::ValueTexts(static_cast<PARAMETER_TYPE>(type)).empty()) << type;
    }
    for (PARAMETER_TYPE type : {COMBOBOX_BEND_AFT_SYS1_TO_SYS4, CHECKBOX, CHECKBOX_4, NONE, SLIDER_0_TO_127,
                                SLIDER_MINUS_W100_TO_D100_STEP_2, static_cast<PARAMETER_TYPE>(74),
                                static_cast<PARAMETER_TYPE>(255)}) {
        SCOPED_TRACE(static_cast<int>(type));
        // A kind with texts is asked for first, so the empty list found afterwards can only come
        // from the second request.
        sets.GetNumberedParameter(COMBOBOX_Q);
        EXPECT_TRUE(sets.GetNumberedParameter(type).empty());
        ASSERT_TRUE(sets.NumberedParameter.has_value());
        EXPECT_TRUE(sets.NumberedParameter->empty());
    }
}

TEST(ParameterSets, RuleListsAndSpellingsAreExact) {
    ParameterSets sets;
    const auto tenths = sets.GetNumberedParameter(COMBOBOX_0_TO_100_STEP_0_1_TO_2);
    // The samples sit where the step changes: tenths up to index 49, halves to 59, ones to 99,
    // then twos, which makes 50 + 10 + 40 + 25 = 125 texts.
    EXPECT_EQ(tenths[9], "1.0");
    EXPECT_EQ(tenths[49], "5.0");
    EXPECT_EQ(tenths[50], "5.5");
    EXPECT_EQ(tenths[58], "9.5");
    EXPECT_EQ(tenths[59], "10");
    EXPECT_EQ(tenths[99], "50");
    EXPECT_EQ(tenths[100], "52");
    const auto keys = sets.GetNumberedParameter(COMBOBOX_TONE_NAMES);
    EXPECT_EQ(keys[11], "B-1");
    // The octave is index / 12 - 1, so 60 gives C4; for 12 to 23 it would be 0, and there the name
    // stands without a number.
    EXPECT_EQ(keys[12], "C");
    EXPECT_EQ(keys[13], "C#");
    EXPECT_EQ(keys[23], "B");
    EXPECT_EQ(keys[24], "C1");
    EXPECT_EQ(keys[60], "C4");
    EXPECT_EQ(sets.GetNumberedParameter(COMBOBOX_PHASER_MODE_6)[1], "8.Stage");
    EXPECT_EQ(sets.GetNumberedParameter(COMBOBOX_NOTE_LENGTH)[12], "1/4");
    const auto hfDamp = sets.GetNumberedParameter(COMBOBOX_HF_DAMP);
    const auto mid = sets.GetNumberedParameter(COMBOBOX_MID_FREQ);
    // The 17 mid frequencies are the first 17 of the 18 damping texts, whose last one is "ByPass".
    EXPECT_TRUE(std::equal(mid.begin(), mid.end(), hfDamp.begin()));
    EXPECT_EQ(sets.GetNumberedParameter(COMBOBOX_FILTER_SLOPE)[2], "-36 Db");
}

}  // namespace
}  // namespace velmora::model
