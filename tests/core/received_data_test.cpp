// Reading values out of a received DT1: offsets, nibble fields, and the marker values outside it.
#include "core/received_data.h"
#include "core/sysex.h"

#include <gtest/gtest.h>

#include <climits>

namespace velmora::core {
namespace {

// A DT1 as the module sends it, with the given data block.
ReceivedData Reply(const std::vector<std::uint8_t>& data) {
    // Indexes in the tests count from the first data byte after this address, not from the start
    // of the message.
    const std::uint8_t address[4] = {0x19, 0x00, 0x00, 0x00};
    return ReceivedData(SystemExclusiveDT1Message(address, data));
}

std::vector<std::uint8_t> Counting(std::size_t n) {
    std::vector<std::uint8_t> data(n);
    // The modulo keeps each byte within the seven bits a SysEx data byte may have; byte 396
    // therefore holds 396 - 384 = 12.
    for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<std::uint8_t>(i % 128);
    return data;
}

// Selects the method that Read calls, so that one table can cover all the readers.
enum class Reader { BYTE, BYTE3, TWO, FOUR, TWO_OF_FOUR, THREE_OF_FOUR };

struct ReadCase {
    const char* what;
    std::vector<std::uint8_t> data;
    Reader reader;
    int index;  // BYTE3: msb, lsb and offset packed as msb * 65536 + lsb * 256 + offset
    int expected;
};

int Read(const ReceivedData& r, Reader reader, int index) {
    switch (reader) {
        case Reader::BYTE: return r.GetByte(index);
        case Reader::BYTE3:
            // Each cast keeps the low eight bits, which unpacks one part: (1 << 16) | (32 << 8) |
            // 5 becomes 1, 32 and 5.
            return r.GetByte(static_cast<std::uint8_t>(index >> 16), static_cast<std::uint8_t>(index >> 8),
                             static_cast<std::uint8_t>(index));
        case Reader::TWO: return r.Get2Byte(index);
        case Reader::FOUR: return r.Get4Byte(index);
        // The index is where the four-nibble field starts, not where the nibbles used start: 0A 0B
        // 07 0F at index 0 gives 127 from the last two.
        case Reader::TWO_OF_FOUR: return r.Get2Of4Byte(index);
        case Reader::THREE_OF_FOUR: return r.Get3Of4Byte(index);
    }
    // No case expects -1, so a reader without a branch above fails its case.
    return -1;
}

TEST(ReceivedDataReaders, ReadTheBlockAsTheModuleLaysItOut) {
    const std::vector<std::uint8_t> four = {0x0A, 0x0B, 0x0C, 0x0D};  // a 17-byte message: checksum at data 4, F7 at 5
    const auto big = Counting(400);
    // Zeros everywhere but at the marked bytes, so a read that lands on a wrong offset gives 0 and
    // not the expected value.
    std::vector<std::uint8_t> hundreds(400, 0);
    hundreds[255] = 0x55;
    hundreds[128] = 0x28;
    hundreds[193] = 0x41;
    // The three-part form counts the msb in steps of 128: 1 * 128 + 32 + 5 = 165.
    hundreds[165] = 0x65;
    // From 256 upward an index loses 128 one time: 512 becomes 384. Taking both steps of the msb
    // off would land on byte 256, which holds 0.
    hundreds[384] = 0x66;
    // An absent byte or two-nibble field reads as 255, an absent three- or four-nibble field as
    // 65535. Bytes above 0x0F are weighed in first and the result is then cut to its width: 1F 01
    // is 31 * 16 + 1 = 497, which leaves 241 in eight bits.
    const ReadCase cases[] = {
        {"data byte 0", four, Reader::BYTE, 0, 0x0A},
        {"data byte 3", four, Reader::BYTE, 3, 0x0D},
        {"index 4, the checksum, is no value", four, Reader::BYTE, 4, 255},
        {"index 5, the closing F7, is no value", four, Reader::BYTE, 5, 255},
        {"index 6 is past the message", four, Reader::BYTE, 6, 255},
        {"a negative index", four, Reader::BYTE, -1, 255},
        {"the lowest int", four, Reader::BYTE, INT_MIN, 255},
        {"the highest int", four, Reader::BYTE, INT_MAX, 255},
        {"index 255 is read as it is", hundreds, Reader::BYTE, 255, 0x55},
        {"index 256 (written 01 00) is data byte 128", hundreds, Reader::BYTE, 256, 0x28},
        {"index 0x17F is data byte 255", hundreds, Reader::BYTE, 0x17F, 0x55},
        {"index 0x141 is data byte 193", hundreds, Reader::BYTE, 0x141, 0x41},
        {"index 0x200 is reduced once only, to 384", hundreds, Reader::BYTE, 0x200, 0x66},
        {"msb 1, lsb 32, offset 5 is data byte 165", hundreds, Reader::BYTE3, (1 << 16) | (32 << 8) | 5, 0x65},
        {"three-part offset past the end", four, Reader::BYTE3, (0x7F << 16) | (0x7F << 8) | 0x7F, 255},
        {"three-part offset onto the F7", four, Reader::BYTE3, 5, 255},
        {"four nibbles 01 02 03 04", {1, 2, 3, 4}, Reader::FOUR, 0, 0x1234},
        {"four nibbles 00 00 07 0F", {0, 0, 7, 15}, Reader::FOUR, 0, 127},
        {"four nibbles at a negative index", {1, 2, 3, 4}, Reader::FOUR, -1, 65535},
        {"two nibbles 07 0F", {7, 15}, Reader::TWO, 0, 127},
        {"two nibbles 1F 01 lose the high bits", {0x1F, 0x01}, Reader::TWO, 0, 241},
        {"two nibbles reaching the checksum", {7}, Reader::TWO, 0, 255},
        {"two nibbles ending on the F7", {7}, Reader::TWO, 1, 255},
        {"two nibbles reaching past the F7", {7}, Reader::TWO, 2, 255},
        {"low two of four, 0A 0B 07 0F", {0x0A, 0x0B, 0x07, 0x0F}, Reader::TWO_OF_FOUR, 0, 127},
        {"low three of four, 00 01 02 03", {0, 1, 2, 3}, Reader::THREE_OF_FOUR, 0, 0x123},
        {"low two of four at a negative index", {1, 2, 3, 4}, Reader::TWO_OF_FOUR, -2, 255},
        {"low three of four past the end", {1, 2, 3, 4}, Reader::THREE_OF_FOUR, 3, 65535},
        {"a large byte adds into the higher digits", {0, 0, 0x10, 0}, Reader::FOUR, 0, 0x100},
        {"16-bit readers wrap modulo 65536", {0x7F, 0, 0, 0}, Reader::FOUR, 0, (0x7F * 4096) % 65536},
        {"reads deep in a long block", big, Reader::FOUR, 396, (12 * 4096 + 13 * 256 + 14 * 16 + 15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ReceivedData r = Reply(c.data);
        EXPECT_EQ(Read(r, c.reader, c.index), c.expected);
    }
}

TEST(ReceivedDataReaders, FieldsMayEndOnTheLastDataByteButNeverReachTheChecksumOrTheF7) {
    // A reply cut short ends with a checksum and F7 like any other: were they read, a field past the
    // cut would show them as values (and could be sent back or saved).
    std::vector<std::uint8_t> data(20, 0);
    // The last four data bytes, 16 to 19, become 01 02 03 04, so the fields read below end exactly
    // at the end of the data.
    for (std::uint8_t k = 0; k < 4; ++k) data[16 + k] = static_cast<std::uint8_t>(k + 1);
    const ReceivedData r = Reply(data);
    // The size leaves out the checksum and F7, which puts them at indexes 20 and 21; the checks
    // below rest on that.
    ASSERT_EQ(r.DataSize(), 20u);
    EXPECT_EQ(r.GetByte(19), 4);
    EXPECT_EQ(r.Get2Byte(18), 0x34);
    EXPECT_EQ(r.Get4Byte(16), 0x1234);
    EXPECT_EQ(r.Get3Of4Byte(16), 0x234);
    EXPECT_EQ(r.Get2Of4Byte(16), 0x34);
    for (const int checksumOrF7 : {20, 21}) {
        SCOPED_TRACE(checksumOrF7);
        EXPECT_EQ(r.GetByte(checksumOrF7), 255);
        EXPECT_EQ(r.GetByte(0, static_cast<std::uint8_t>(checksumOrF7), 0), 255);
        // Here the lsb alone is a valid index and only the added offset, 2 or 3, carries the read
        // past the data.
        EXPECT_EQ(r.GetByte(0, 18, static_cast<std::uint8_t>(checksumOrF7 - 18)), 255);
        // Every field that takes in the checksum or the F7 is absent as a whole.
        for (int start = checksumOrF7 - 3; start <= checksumOrF7; ++start) {
            // With the checksum at 20 the starts run from 17, where three of the four nibbles are
            // still data, to 20, where none is. One missing nibble is enough for the marker.
            EXPECT_EQ(r.Get4Byte(start), 65535) << start;
            EXPECT_EQ(r.Get3Of4Byte(start), 65535) << start;
            EXPECT_EQ(r.Get2Of4Byte(start), 255) << start;
        }
        EXPECT_EQ(r.Get2Byte(checksumOrF7 - 1), 255);
        EXPECT_EQ(r.Get2Byte(checksumOrF7), 255);
    }
}

TEST(ReceivedDataReaders, ShortAndGarbageMessagesGiveMarkersEverywhere) {
    // An empty message, a lone F0, a DT1 that stops after its address, and a channel message: none
    // has a data block to read.
    const std::vector<std::vector<std::uint8_t>> messages = {
        {}, {0xF0}, {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x19, 0x00, 0x00, 0x00}, {0x90, 0x3C, 0x40}};
    for (const auto& m : messages) {
        const ReceivedData r(m);
        // Indexes on both sides of 256, so that the reduced ones (300 becomes 172) are checked for
        // absence too.
        for (const int i : {-300, -1, 0, 1, 255, 256, 300, 0x17F, 70000}) {
            EXPECT_EQ(r.GetByte(i), 255) << i;
            EXPECT_EQ(r.Get2Byte(i), 255) << i;
            EXPECT_EQ(r.Get4Byte(i), 65535) << i;
            EXPECT_EQ(r.Get2Of4Byte(i), 255) << i;
            EXPECT_EQ(r.Get3Of4Byte(i), 65535) << i;
        }
        EXPECT_EQ(r.GetByte(0, 0, 0), 255);
        // The offset may exceed seven bits; the sum is 127 * 128 + 127 + 255 = 16638.
        EXPECT_EQ(r.GetByte(0x7F, 0x7F, 0xFF), 255);
    }
}

TEST(ReceivedDataReaders, KeepsItsOwnCopyOfTheMessage) {
    std::vector<std::uint8_t> buffer = SystemExclusiveDT1Message(std::vector<std::uint8_t>{0x19, 0, 0, 0},
                                                                 std::vector<std::uint8_t>{0x21});
    const ReceivedData r{std::span<const std::uint8_t>(buffer)};
    // The vector keeps its size and stays alive, so an object that held only the span would now
    // read 0x00 in place of 0x21.
    buffer.assign(buffer.size(), 0x00);  // the driver reuses its buffer
    EXPECT_EQ(r.GetByte(0), 0x21);
}

}  // namespace
}  // namespace velmora::core
