// The nibble form of values wider than seven bits, both ways.
#include "core/nibbles.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::core {
namespace {

struct SplitCase {
    std::uint32_t value;
    // How many nibbles to make, counted from the low end: value bits from 4 * count upward are
    // dropped.
    std::size_t count;
    Bytes nibbles;
};

TEST(Nibbles, SplitHighestFirstAndDropWhatDoesNotFit) {
    // 1000 is 0x3E8, so four nibbles are 00 03 0E 08. 0x10000 loses its only set bit in four
    // nibbles and comes out as zeros, while 0x1234 in two keeps just 03 04. A count of 0 gives an
    // empty result.
    const SplitCase cases[] = {
        {1000, 4, {0x00, 0x03, 0x0E, 0x08}},
        {0x8000 + 54, 4, {0x08, 0x00, 0x03, 0x06}},  // an MFX parameter: 8, then the value's three nibbles
        {1024, 4, {0x00, 0x04, 0x00, 0x00}},
        {0xFFFF, 4, {0x0F, 0x0F, 0x0F, 0x0F}},
        {0x10000, 4, {0x00, 0x00, 0x00, 0x00}},
        {0xAB, 2, {0x0A, 0x0B}},
        {0x1234, 2, {0x03, 0x04}},
        {0x345, 3, {0x03, 0x04, 0x05}},
        {0, 2, {0x00, 0x00}},
        {7, 0, {}},
    };
    for (const auto& c : cases) {
        // The trace prints the value in decimal, so a failure of 0x1234 shows as 4660.
        SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.count));
        EXPECT_EQ(SplitNibbles(c.value, c.count), c.nibbles);
    }
}

TEST(Nibbles, JoinGivesBackEveryValueThatWasSplit) {
    for (std::uint32_t v = 0; v <= 0xFFFF; ++v) {
        const Bytes four = SplitNibbles(v, 4);
        // ASSERT ends the test at the first bad value instead of reporting up to 65536 of them.
        ASSERT_TRUE(AreNibbles(four)) << v;
        ASSERT_EQ(JoinNibbles(four), v);
        ASSERT_EQ(JoinNibbles(SplitNibbles(v, 2)), v & 0xFF);
    }
    EXPECT_EQ(JoinNibbles({}), 0u);
}

TEST(Nibbles, AByteAboveANibbleWeighsInAndIsNamed) {
    const Bytes damaged = {0x12, 0x05};
    // Nothing is masked here: 0x12 counts as 18 sixteens, giving 293, where the low-nibble join
    // gives 37.
    EXPECT_EQ(JoinNibbles(damaged), 0x12u * 16 + 5);
    EXPECT_EQ(JoinLowNibbles(damaged), 0x02u * 16 + 5) << "only the low four bits of each";
    EXPECT_EQ(JoinLowNibbles(Bytes{0x00, 0x03, 0x0E, 0x08}), 1000u);
    EXPECT_FALSE(AreNibbles(damaged));
    const Bytes absent = {0xFF, 0xFF, 0xFF, 0xFF};  // what a reader gives for bytes a reply lacks
    // The sum is 1114095, more than 16 bits hold, so the join must not wrap at 65536.
    EXPECT_EQ(JoinNibbles(absent), 255u * 4096 + 255 * 256 + 255 * 16 + 255);
    EXPECT_TRUE(AreNibbles(Bytes{0x00, 0x0F}));
    EXPECT_TRUE(AreNibbles(Bytes{}));
}

}  // namespace
}  // namespace velmora::core
