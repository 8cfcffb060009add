// RQ1 and DT1 framing, the Roland checksum, and the tests on received messages.
#include "core/sysex.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace velmora::core {
namespace {

std::string Hex(const Bytes& bytes) {
    std::string out;
    char buf[4];
    for (const auto b : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", b);
        out += buf;
    }
    return out;
}

// The expected bytes are written out whole, from F0 to F7, so the builders are held against
// literals and not against their own checksum code.
struct FrameCase {
    const char* what;
    bool rq1;
    Bytes address;
    Bytes body;  // size bytes (RQ1) or data (DT1)
    Bytes expected;
};

TEST(SysExBuilders, BuildTheModulesMessagesByteForByte) {
    const FrameCase cases[] = {
        {"RQ1 of one byte at 18 00 00 00", true, {0x18, 0, 0, 0}, {0, 0, 0, 1},
         {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x11, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x67, 0xF7}},
        {"DT1 preview on, channel 1", false, {0x0F, 0x00, 0x20, 0x00}, {0x01},
         {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x0F, 0x00, 0x20, 0x00, 0x01, 0x50, 0xF7}},
        {"DT1 preview off", false, {0x0F, 0x00, 0x20, 0x00}, {0x00},
         {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x0F, 0x00, 0x20, 0x00, 0x00, 0x51, 0xF7}},
        {"DT1 without data: the checksum covers the address alone", false, {0x0F, 0x00, 0x20, 0x00}, {},
         {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x0F, 0x00, 0x20, 0x00, 0x51, 0xF7}},
        {"a sum of exactly 128 gives 00, never 80", false, {0x7F, 0x01, 0x00, 0x00}, {},
         {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x7F, 0x01, 0x00, 0x00, 0x00, 0xF7}},
        {"only the first four address bytes count", false, {0x0F, 0x00, 0x20, 0x00, 0x55, 0x66}, {0x01},
         {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x0F, 0x00, 0x20, 0x00, 0x01, 0x50, 0xF7}},
        {"a size of 128 bytes is copied, not turned into a count", true, {0x19, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x01, 0x00},
         {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x11, 0x19, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x66, 0xF7}},
        {"RQ1 reads only four size bytes", true, {0x18, 0, 0, 0}, {0, 0, 0, 1, 0x7F},
         {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x11, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x67, 0xF7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes built = c.rq1 ? SystemExclusiveRQ1Message(c.address, c.body) : SystemExclusiveDT1Message(c.address, c.body);
        EXPECT_EQ(built, c.expected) << "built:    " << Hex(built) << "\nexpected: " << Hex(c.expected);
        // Only DT1 is measured against its body: the RQ1 row with five size bytes drops the fifth
        // and is 17 bytes long, not 5 + 13 = 18.
        if (!c.rq1) {
            EXPECT_EQ(built.size(), c.body.size() + DT1_OVERHEAD_BYTES);
        }
    }
}

TEST(SysExBuilders, LongDt1ChecksumIsTheComplementOfTheFullSum) {
    const Bytes address = {0x19, 0x00, 0x00, 0x00};
    Bytes data(300);
    // 37 is odd, so the values pass through all of 0 to 127 before they repeat (0, 37, 74, 111,
    // 20, ...), and the modulo keeps each one a legal data byte.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>((i * 37) % 128);
    const Bytes m = SystemExclusiveDT1Message(address, data);
    ASSERT_EQ(m.size(), data.size() + 13);
    // Skipping seven bytes passes over F0, the header and the command, and end() - 1 leaves F7
    // out. The 0u makes accumulate add in unsigned int, not in a byte.
    const unsigned sum = std::accumulate(m.begin() + 7, m.end() - 1, 0u);  // address, data and checksum
    EXPECT_GT(sum, 255u);
    EXPECT_EQ(sum % 128, 0u);
    // The modulo test alone would let a checksum of 0x80 pass where 0x00 belongs, since both leave
    // the same remainder.
    EXPECT_LT(m[m.size() - 2], 0x80);
    EXPECT_TRUE(IsIntegraDt1(m));
}

TEST(SysExBuilders, RefuseWhatCannotGoOnTheWire) {
    // Serves as address and as size: four bytes below 0x80, so a refusal can come only from the
    // other argument.
    const Bytes ok = {0x19, 0x00, 0x00, 0x00};
    // Too short: a caller error, answered with an empty message that no sender sends.
    EXPECT_TRUE(SystemExclusiveRQ1Message(Bytes{0x19, 0x00, 0x00}, ok).empty());
    EXPECT_TRUE(SystemExclusiveRQ1Message(ok, Bytes{0x00, 0x01}).empty());
    EXPECT_TRUE(SystemExclusiveDT1Message(Bytes{0x19}, Bytes{0x01}).empty());
    // A byte of 0x80 or more would end the message early: an address with a carry left in its first
    // digit, a name character above ASCII.
    EXPECT_TRUE(SystemExclusiveRQ1Message(Bytes{0x80, 0x00, 0x00, 0x00}, Bytes{0, 0, 0, 1}).empty());
    EXPECT_TRUE(SystemExclusiveRQ1Message(ok, Bytes{0, 0, 0, 0x80}).empty());
    EXPECT_TRUE(SystemExclusiveDT1Message(ok, Bytes{'P', 'i', 0xE9, 'o'}).empty());
    EXPECT_TRUE(SystemExclusiveDT1Message(ok, Bytes{0xF7}).empty());
    // Bytes past the four that are read do not matter.
    EXPECT_FALSE(SystemExclusiveDT1Message(Bytes{0x19, 0, 0, 0, 0xFF}, Bytes{0x01}).empty());
}

TEST(SysExChecksum, WritesTheSecondToLastByteOfAnyFramedMessage) {
    // The 7F in the checksum's place is a filler that must stay out of the sum: 0F + 20 + 01 is 48
    // and gives 128 - 48 = 0x50, while counting the 7F would give 0x51.
    Bytes m = {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x0F, 0x00, 0x20, 0x00, 0x01, 0x7F, 0xF7};
    CheckSum(m);
    EXPECT_EQ(m[12], 0x50);
    EXPECT_EQ(m.back(), 0xF7);
    Bytes tooShort = {0xF0, 0x41, 0xF7};
    CheckSum(tooShort);  // left alone, no read outside
    EXPECT_EQ(tooShort, (Bytes{0xF0, 0x41, 0xF7}));
    EXPECT_EQ(RolandChecksum(Bytes{}), 0);
    EXPECT_EQ(RolandChecksum(Bytes{0x7F, 0x01}), 0);
    EXPECT_EQ(RolandChecksum(Bytes{0x01}), 0x7F);
}

TEST(SysExRecognition, OnlyAValidDt1OfTheModuleIsAReply) {
    const Bytes address = {0x18, 0x00, 0x00, 0x00};
    const Bytes dt1 = SystemExclusiveDT1Message(address, Bytes{1, 2, 3});
    const Bytes rq1 = SystemExclusiveRQ1Message(address, Bytes{0, 0, 0, 3});
    EXPECT_TRUE(IsIntegraDt1(dt1));
    EXPECT_TRUE(IsIntegraDt1(SystemExclusiveDT1Message(address, Bytes{})));
    EXPECT_FALSE(IsIntegraDt1(rq1));

    // The indexes used below rest on this layout: data at 11 to 13, checksum at 14, F7 at 15.
    ASSERT_EQ(dt1.size(), 16u);
    // at() and the iterator form below: g++ 12 at -O2 cannot see that the message is not empty.
    Bytes badSum = dt1;
    // Flipping the lowest bit keeps the checksum a legal data byte, so the wrong sum is the one
    // reason to refuse it.
    badSum.at(badSum.size() - 2) ^= 0x01;
    Bytes otherDevice = dt1;
    // Device and model bytes lie outside the checksum, so this copy and the next still carry a
    // right sum and have to be refused by their header.
    otherDevice[2] = 0x11;
    Bytes otherModel = dt1;
    otherModel[5] = 0x65;
    const Bytes noEnd(dt1.begin(), dt1.end() - 1);
    Bytes highByte = dt1;
    // 0x81 is 0x01 + 128, which leaves the sum modulo 128 as it was; the checksum stays right and
    // the high bit alone must cause the refusal.
    highByte[11] = 0x81;
    CheckSum(highByte);
    const Bytes cases[] = {badSum, otherDevice, otherModel, noEnd, highByte, Bytes{}, Bytes{0xF0, 0xF7},
                           Bytes{0x90, 0x3C, 0x40}};
    for (const auto& c : cases) EXPECT_FALSE(IsIntegraDt1(c)) << Hex(c);

    // The address can be read from either command, though IsIntegraDt1 refuses the RQ1; the header
    // must match and all four address bytes must be there.
    EXPECT_EQ(MessageAddress(dt1), (Address{0x18, 0, 0, 0}));
    EXPECT_EQ(MessageAddress(rq1), (Address{0x18, 0, 0, 0}));
    EXPECT_FALSE(MessageAddress(otherModel).has_value());
    EXPECT_FALSE(MessageAddress(Bytes{0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x18}).has_value());
}

TEST(SysExSizes, SevenBitDigitsRoundTrip) {
    EXPECT_EQ(SizeBytes(1), (Address{0, 0, 0, 1}));
    EXPECT_EQ(SizeBytes(128), (Address{0, 0, 1, 0}));
    EXPECT_EQ(SizeBytes(0x50), (Address{0, 0, 0, 0x50}));
    // Values around a carry: 300 is 2 * 128 + 44, thus 00 00 02 2C, 16384 is 00 01 00 00, and (1
    // << 28) - 1 fills all four digits with 7F.
    for (const std::uint32_t n : {0u, 1u, 127u, 128u, 300u, 16383u, 16384u, (1u << 28) - 1}) {
        const Address a = SizeBytes(n);
        EXPECT_EQ(SevenBitValue(a), n);
        for (const auto d : a) EXPECT_LT(d, 0x80);
    }
}

}  // namespace
}  // namespace velmora::core
