// What the MFX slider kinds state in their columns, as their names spell it: the values the slider
// shows at its ends, its step and its unit.
#include "model/parameter_type.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace velmora::model {
namespace {

TEST(SliderKinds, EachNameStatesItsEndsStepAndUnit) {
    const struct {
        PARAMETER_TYPE kind;
        double first, last, step;
        std::string unit;
    } cases[] = {
        {SLIDER_0_05_TO_10_00_STEP_0_05, 0.05, 10.0, 0.05, ""},
        {SLIDER_0_10_TO_20_00_STEP_0_10, 0.1, 20.0, 0.1, ""},
        {SLIDER_0_TO_10, 0, 10, 1, ""},
        {SLIDER_0_TO_100, 0, 100, 1, ""},
        {SLIDER_0_TO_12, 0, 12, 1, ""},
        {SLIDER_0_TO_18_DB, 0, 18, 1, "dB"},
        {SLIDER_0_TO_127, 0, 127, 1, ""},
        {SLIDER_0_TO_127_R, 0, 127, 1, ""},
        {SLIDER_0_TO_15, 0, 15, 1, ""},
        {SLIDER_0_TO_180_STEP_2, 0, 180, 2, ""},
        {SLIDER_0_TO_1300_MS, 0, 1300, 1, "ms"},
        {SLIDER_0_TO_100_HZ, 0, 100, 1, "Hz"},
        {SLIDER_0_TO_100_MS, 0, 100, 1, "ms"},
        {SLIDER_0_TO_20, 0, 20, 1, ""},
        {SLIDER_0_TO_2600_MS, 0, 2600, 1, "ms"},
        {SLIDER_MINUS_100_TO_100_STEP_2, -100, 100, 2, ""},
        {SLIDER_MINUS_10_TO_10, -10, 10, 1, ""},
        {SLIDER_MINUS_15_TO_15, -15, 15, 1, ""},
        {SLIDER_MINUS_20_TO_20, -20, 20, 1, ""},
        {SLIDER_MINUS_24_TO_24, -24, 24, 1, ""},
        {SLIDER_MINUS_50_TO_50, -50, 50, 1, ""},
        {SLIDER_MINUS_63_TO_63, -63, 63, 1, ""},
        {SLIDER_MINUS_64_TO_64, -64, 64, 1, ""},
        {SLIDER_MINUS_98_TO_98_STEP_2, -98, 98, 2, ""},
        {SLIDER_MINUS_L64_TO_R63, -64, 63, 1, ""},
        {SLIDER_MINUS_W100_TO_D100_STEP_2, -100, 100, 2, ""},
    };
    for (int type = 0; type < PARAMETER_TYPE_COUNT; ++type) {
        const auto kind = static_cast<PARAMETER_TYPE>(type);
        if (!IsSlider(kind)) continue;
        const bool listed = std::any_of(std::begin(cases), std::end(cases), [&](const auto& c) { return c.kind == kind; });
        EXPECT_TRUE(listed) << ParameterTypeName(kind) << " states a span this table does not pin";
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ParameterTypeName(c.kind)));
        const auto span = SliderSpanOf(c.kind);
        ASSERT_TRUE(span.has_value());
        // The decimals are the literal values: 0.05 is the double the page has always stepped by.
        EXPECT_EQ(span->first, c.first);
        EXPECT_EQ(span->last, c.last);
        EXPECT_EQ(span->step, c.step);
        EXPECT_EQ(span->unit, c.unit);
    }
}

TEST(SliderKinds, KindsThatAreNoSlidersStateNoSpan) {
    for (const PARAMETER_TYPE kind : {CHECKBOX, CHECKBOX_1, COMBOBOX_0_TO_100_STEP_0_1_TO_2, COMBOBOX_Q, NONE})
        EXPECT_FALSE(SliderSpanOf(kind).has_value()) << ParameterTypeName(kind);
}

}  // namespace
}  // namespace velmora::model
