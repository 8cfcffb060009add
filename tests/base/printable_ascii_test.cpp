// The character rule of the module's names and their fixed length.
#include "base/printable_ascii.h"

#include <gtest/gtest.h>

namespace velmora::base {
namespace {

// The third case holds both edges of the range: 0x20 and 0x7E are kept, while their neighbours
// 0x1F and 0x7F become question marks. Views holding a zero byte are given their length, since a
// plain literal would end there.
TEST(PrintableAscii, KeepsTheBlankToTheTildeAndMarksEveryOtherByte) {
    const struct {
        std::string_view text;
        std::string shown;
        bool printable;
    } cases[] = {
        {"Grand Piano ~", "Grand Piano ~", true},
        {"", "", true},
        {std::string_view("\x1F\x20\x7E\x7F", 4), "? ~?", false},
        {"T\xC3\xA9st", "T??st", false},  // each byte of a UTF-8 sequence
        {std::string_view("A\0B", 3), "A?B", false},
        {"Tab\there", "Tab?here", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(PrintableAscii(c.text), c.shown);
        EXPECT_EQ(IsPrintableAscii(c.text), c.printable);
    }
}

// Five characters in twelve get seven blanks, eighteen keep their first twelve, and a length of
// zero leaves nothing.
TEST(PrintableAscii, ANameIsCutOrPaddedWithBlanksToItsLength) {
    EXPECT_EQ(FixedLengthName("Piano", 12), "Piano       ");
    EXPECT_EQ(FixedLengthName("A much longer name", 12), "A much longe");
    EXPECT_EQ(FixedLengthName("Exactly 16 chars", 16), "Exactly 16 chars");
    EXPECT_EQ(FixedLengthName("", 4), "    ");
    EXPECT_EQ(FixedLengthName("Any", 0), "");
}

}  // namespace
}  // namespace velmora::base
