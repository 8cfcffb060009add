// Base-128 arithmetic on module addresses.
#include "core/hex2midi.h"

#include <gtest/gtest.h>

namespace velmora::core {
namespace {

using Digits = std::vector<std::uint8_t>;

TEST(Hex2Midi, AddBytes128CarriesAt128AndLeavesTheFirstDigitUnreduced) {
    struct Case {
        const char* what;
        Digits a;
        Digits b;
        Digits sum;
    };
    // Digits hold seven bits, most significant first. In the first row 0x60 + 0x20 = 0x80, which
    // leaves 0 and carries 1 into 0x19. With no digit further left to carry into, the first one
    // may reach 0x80.
    const Case cases[] = {
        {"carry out of the second digit", {0x19, 0x60, 0, 0}, {0, 0x20, 0, 0}, {0x1A, 0, 0, 0}},
        {"carry that ripples into the first digit", {0x7F, 0x7F, 0, 0}, {0, 1, 0, 0}, {0x80, 0, 0, 0}},
        {"the first digit is not reduced", {0x7F, 0, 0, 0}, {1, 0, 0, 0}, {0x80, 0, 0, 0}},
        {"a shorter second operand is right-aligned", {0, 0, 0, 1}, {0, 0x7F}, {0, 0, 1, 0}},
        {"no carry", {0x19, 0x01, 0x02, 0x03}, {0, 0, 0, 0x10}, {0x19, 0x01, 0x02, 0x13}},
        {"a carry chain from the last digit", {0, 0x7F, 0x7F, 0x7F}, {0, 0, 0, 1}, {1, 0, 0, 0}},
        {"empty plus empty", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto sum = Hex2Midi::AddBytes128(c.a, c.b);
        ASSERT_TRUE(sum.has_value());
        EXPECT_EQ(*sum, c.sum);
    }
}

TEST(Hex2Midi, KeyOffsetAddedTwiceGivesTheDrumKeyAddress) {
    // Only the second addition carries: 0x10 + 0x38 = 0x48, then 0x48 + 0x38 = 0x80, which leaves
    // 0 and turns 0x70 into 0x71.
    const auto once = Hex2Midi::AddBytes128(Digits{0x1C, 0x70, 0x10, 0x00}, Digits{0, 0, 0x38, 0});
    ASSERT_TRUE(once.has_value());
    const auto twice = Hex2Midi::AddBytes128(*once, Digits{0, 0, 0x38, 0});
    ASSERT_TRUE(twice.has_value());
    EXPECT_EQ(*twice, (Digits{0x1C, 0x71, 0x00, 0x00}));
}

TEST(Hex2Midi, AddBytes128RefusesALongerSecondOperand) {
    EXPECT_FALSE(Hex2Midi::AddBytes128(Digits{0, 1}, Digits{0, 0, 0, 1}).has_value());
    // These operands carry into the first digit, so an addition done in place would visibly change
    // a.
    const Digits a = {0x19, 0x7F, 0, 0};
    const Digits b = {0, 1, 0, 0};
    (void)Hex2Midi::AddBytes128(a, b);
    EXPECT_EQ(a, (Digits{0x19, 0x7F, 0, 0})) << "operands are not changed";
}

TEST(Hex2Midi, MultiplyBytesShiftsByWholeDigits) {
    struct Case {
        std::uint8_t a, b, offset;
        Digits product;
    };
    // 32 x 15 = 480 = 3 x 128 + 96, hence 0x03, 0x60. The offset moves that left by whole digits
    // within a fixed four: at 3 the 0x03 falls off, from 4 on nothing is left. 255 x 255 = 65025 =
    // 3 x 16384 + 124 x 128 + 1.
    const Case cases[] = {
        {32, 15, 0, {0, 0, 0x03, 0x60}}, {32, 15, 2, {0x03, 0x60, 0, 0}}, {32, 15, 1, {0, 0x03, 0x60, 0}},
        {32, 15, 3, {0x60, 0, 0, 0}},    {32, 15, 4, {0, 0, 0, 0}},        {32, 15, 255, {0, 0, 0, 0}},
        {0, 200, 1, {0, 0, 0, 0}},       {200, 0, 0, {0, 0, 0, 0}},        {255, 255, 0, {0, 3, 0x7C, 0x01}},
    };
    for (const auto& c : cases) {
        // Without the casts the stream would print the uint8_t values as characters.
        SCOPED_TRACE(testing::Message() << int(c.a) << " x " << int(c.b) << " << " << int(c.offset));
        EXPECT_EQ(Hex2Midi::MultiplyBytes(c.a, c.b, c.offset), c.product);
    }
}

}  // namespace
}  // namespace velmora::core
