// What the MFX slider kinds state in their columns, against what their names spell: the values the
// slider shows at its ends, its step and its unit. The names are frozen (tone files carry them), so
// they are the kinds' statement, and the columns and the MFX page's scale must say the same.
#include "model/mfx_parameters.h"
#include "model/parameter_type.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::model {
namespace {

// "SLIDER_MINUS_L64_TO_R63" spells -64 to 63 in steps of 1; "SLIDER_0_05_TO_10_00_STEP_0_05" 0.05 to
// 10 in steps of 0.05 (a blank of the name between two runs of digits is the decimal point);
// "SLIDER_0_TO_1300_MS" a unit. A letter in front of a number names its side (L/R, W/D) and a
// trailing R marks the threshold of a pair; neither changes the number.
struct Spelled {
    double first = 0, last = 0, step = 1;
    std::string unit;
};
std::optional<Spelled> Spell(std::string_view name) {
    std::vector<std::string> words;
    std::stringstream in{std::string(name)};
    for (std::string w; std::getline(in, w, '_');) words.push_back(w);
    std::size_t i = 0;
    if (words.empty() || words[i++] != "SLIDER") return std::nullopt;
    const auto isDigits = [](const std::string& w) { return !w.empty() && w.find_first_not_of("0123456789") == std::string::npos; };
    const auto number = [&]() -> std::optional<double> {
        bool minus = false;
        if (i < words.size() && words[i] == "MINUS") minus = true, ++i;
        if (i >= words.size()) return std::nullopt;
        std::string digits = words[i++];
        if (!digits.empty() && !isDigits(digits.substr(0, 1))) digits.erase(0, 1);  // L64, R63, W100, D100
        if (!isDigits(digits)) return std::nullopt;
        if (i < words.size() && isDigits(words[i])) digits += "." + words[i++];
        const double value = std::strtod(digits.c_str(), nullptr);
        return minus ? -value : value;
    };
    Spelled s;
    const auto first = number();
    if (!first || i >= words.size() || words[i++] != "TO") return std::nullopt;
    const auto last = number();
    if (!last) return std::nullopt;
    s.first = *first;
    s.last = *last;
    if (i < words.size() && words[i] == "STEP") {
        ++i;
        const auto step = number();
        if (!step) return std::nullopt;
        s.step = *step;
    }
    if (i < words.size()) {
        const std::string& tail = words[i++];
        if (tail == "DB") s.unit = "dB";
        else if (tail == "MS") s.unit = "ms";
        else if (tail == "HZ") s.unit = "Hz";
        else if (tail != "R") return std::nullopt;
    }
    if (i != words.size()) return std::nullopt;
    return s;
}

// Each slider kind states what its name spells, and the MFX page's slider of the kind counts in its
// steps: from its first value where that is below zero (stored 0 is -64), else from 0, so that the
// last value sends the count of steps up to it.
TEST(SliderKinds, EachStatesWhatItsNameSpellsAndThePageCountsInItsSteps) {
    for (int type = 0; type < PARAMETER_TYPE_COUNT; ++type) {
        const auto kind = static_cast<PARAMETER_TYPE>(type);
        if (!IsSlider(kind)) continue;
        SCOPED_TRACE(std::string(ParameterTypeName(kind)));
        const auto spelled = Spell(ParameterTypeName(kind));
        ASSERT_TRUE(spelled.has_value()) << "a slider kind's name no longer spells its span";
        const auto span = SliderSpanOf(kind);
        ASSERT_TRUE(span.has_value());
        // The decimals are the literal values: 0.05 is the double the page has always stepped by.
        EXPECT_EQ(span->first, spelled->first);
        EXPECT_EQ(span->last, spelled->last);
        EXPECT_EQ(span->step, spelled->step);
        EXPECT_EQ(span->unit, spelled->unit);

        const auto scale = SliderScale(kind);
        ASSERT_TRUE(scale.has_value());
        const double origin = spelled->first < 0 ? spelled->first : 0;
        EXPECT_EQ(ShownValue(*scale, 0), origin);
        EXPECT_DOUBLE_EQ(ShownValue(*scale, 1), origin + spelled->step);
        const int steps = static_cast<int>((spelled->last - origin) / spelled->step + 0.5);
        EXPECT_EQ(SentValue(*scale, spelled->last), steps);
        EXPECT_EQ(ShownValue(*scale, steps), spelled->last);
        EXPECT_EQ(scale->unit, spelled->unit);
    }
}

TEST(SliderKinds, KindsThatAreNoSlidersStateNoSpan) {
    for (const PARAMETER_TYPE kind : {CHECKBOX, CHECKBOX_1, COMBOBOX_0_TO_100_STEP_0_1_TO_2, COMBOBOX_Q, NONE}) {
        EXPECT_FALSE(SliderSpanOf(kind).has_value()) << ParameterTypeName(kind);
        EXPECT_FALSE(SliderScale(kind).has_value()) << ParameterTypeName(kind);
    }
}

}  // namespace
}  // namespace velmora::model
