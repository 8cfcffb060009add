// How the pages write the unit the module puts in brackets behind a value's text.
#include "model/value_unit.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::model {
namespace {

TEST(ValueUnit, EachUnitReadsAsThePagesWriteItAndWordsReadWithoutOne) {
    const struct {
        std::string module, shown, value, unit;
    } cases[] = {
        {"200 [msec]", "200 ms", "200", "ms"},
        {"0.0 [msec]", "0.0 ms", "0.0", "ms"},  // the number as the module writes it
        {"2.5 [sec]", "2.5 s", "2.5", "s"},
        {"+3 [dB]", "+3 dB", "+3", "dB"},
        {"-15 [dB]", "-15 dB", "-15", "dB"},
        {"0.05 [Hz]", "0.05 Hz", "0.05", "Hz"},
        {"-98 [%]", "-98%", "-98", "%"},
        {"180 [deg]", "180 deg", "180", "deg"},
        {"-100.0 [cent]", "-100.0 cent", "-100.0", "cent"},
        {"+12 [semi]", "+12 semi", "+12", "semi"},
        // The module writes its unit behind a word of a list of numbers too; the word has none.
        {"BYPASS [Hz]", "BYPASS", "BYPASS", ""},
        {"OFF", "OFF", "OFF", ""},
        {"L64", "L64", "L64", ""},
        {"LPF (Low Pass Filter)", "LPF (Low Pass Filter)", "LPF (Low Pass Filter)", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        EXPECT_EQ(ShownText(c.module), c.shown);
        const ValueAndUnit split = SplitUnit(c.module);
        EXPECT_EQ(split.value, c.value);
        EXPECT_EQ(split.unit, c.unit);
    }
}

// A number as the module writes one: a sign, digits, and a decimal point with digits on both sides.
TEST(ValueUnit, OnlyTextsWrittenAsOneNumberAreNumbers) {
    const struct {
        const char* text;
        bool number;
    } cases[] = {
        {"0", true},      {"+3", true},   {"-15", true},   {"0.05", true}, {"-100.0", true},
        {"1.2.3", false}, {"1..2", false}, {".", false},   {"+", false},   {"", false},
        {".5", false},    {"5.", false},  {"+-1", false},  {"1-2", false}, {"1e3", false},
        {"1 2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsNumber(c.text), c.number);
    }
    // The unit of a text that is no number is dropped like a word's.
    EXPECT_EQ(ShownText("1.2.3 [msec]"), "1.2.3");
}

}  // namespace
}  // namespace velmora::model
