// What answers a read: a DT1 at the address asked, or the next piece of one, whose data ends at or
// before the end of what was asked.
#include "core/reply_rule.h"

#include <gtest/gtest.h>

namespace velmora::core {
namespace {

Bytes Dt1(Address address, std::size_t dataBytes) { return SystemExclusiveDT1Message(address, Bytes(dataBytes, 0x41)); }

TEST(ReplyRule, TakesWhatEndsWithinTheReadAndNothingThatRunsPastIt) {
    // 70 bytes asked at 19 02 00 00; a piece that follows 40 gathered ones starts at 19 02 00 28.
    const Asked asked{{0x19, 0x02, 0x00, 0x00}, 70};
    Bytes badSum = Dt1(asked.address, 70);
    badSum[badSum.size() - 2] ^= 1;
    const struct {
        const char* what;
        Bytes message;
        std::uint32_t gathered;
        ReplyPiece piece;
    } cases[] = {
        {"the whole answer", Dt1(asked.address, 70), 0, ReplyPiece::START},
        {"a shorter one (the block ended first)", Dt1(asked.address, 12), 0, ReplyPiece::START},
        {"one byte more than asked", Dt1(asked.address, 71), 0, ReplyPiece::NONE},
        {"eight bytes more than asked", Dt1(asked.address, 78), 0, ReplyPiece::NONE},
        {"the answer anew, after a piece", Dt1(asked.address, 70), 40, ReplyPiece::START},
        {"more than asked, after a piece", Dt1(asked.address, 78), 40, ReplyPiece::NONE},
        {"the next piece", Dt1({0x19, 0x02, 0x00, 0x28}, 20), 40, ReplyPiece::CONTINUATION},
        {"the last piece, ending where the read ends", Dt1({0x19, 0x02, 0x00, 0x28}, 30), 40, ReplyPiece::CONTINUATION},
        {"a piece that runs past the end", Dt1({0x19, 0x02, 0x00, 0x28}, 31), 40, ReplyPiece::NONE},
        {"a piece with a gap before it", Dt1({0x19, 0x02, 0x00, 0x29}, 20), 40, ReplyPiece::NONE},
        {"a piece before anything was gathered", Dt1({0x19, 0x02, 0x00, 0x28}, 20), 0, ReplyPiece::NONE},
        {"another address", Dt1({0x19, 0x02, 0x02, 0x00}, 70), 0, ReplyPiece::NONE},
        {"a broken checksum", badSum, 0, ReplyPiece::NONE},
        {"the request itself", SystemExclusiveRQ1Message(asked.address, SizeBytes(70)), 0, ReplyPiece::NONE},
        {"a channel message", Bytes{0x90, 60, 100}, 0, ReplyPiece::NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReplyPieceOf(c.message, asked, c.gathered), c.piece);
    }
}

// Addresses count in 7-bit digits: the piece after 0x20 bytes from 19 00 24 70 starts at 19 00 25 10.
TEST(ReplyRule, TheNextPieceStartsPastACarryOfTheAddress) {
    const Asked asked{{0x19, 0x00, 0x24, 0x70}, 0x30};
    EXPECT_EQ(ReplyPieceOf(Dt1({0x19, 0x00, 0x25, 0x10}, 0x10), asked, 0x20), ReplyPiece::CONTINUATION);
    EXPECT_EQ(ReplyPieceOf(Dt1({0x19, 0x00, 0x24, 0x10}, 0x10), asked, 0x20), ReplyPiece::NONE);  // no carry
}

TEST(ReplyRule, AnRq1SaysWhereItAsksAndHowMuch) {
    EXPECT_EQ(AskedBy(SystemExclusiveRQ1Message(Address{0x19, 0x02, 0x02, 0x00}, Address{0, 0, 0x01, 0x11})),
              (Asked{{0x19, 0x02, 0x02, 0x00}, 145}));
    EXPECT_EQ(AskedBy(Dt1({0x19, 0x02, 0x02, 0x00}, 4)), std::nullopt);
    EXPECT_EQ(AskedBy(Bytes{0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x11, 0xF7}), std::nullopt);
}

}  // namespace
}  // namespace velmora::core
