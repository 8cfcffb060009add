// Addresses in 7-bit digits and the data forms of a DT1: the worked examples of the module's map.
#include "editor/kit/edit_address.h"

#include <gtest/gtest.h>

namespace velmora::editor {
namespace {

using P = ProgramType;
using B = ParameterPage;

// Takes ints so that the tables below can list hex literals and characters without casts; each is
// narrowed to one byte, so values must stay within 0 to 0xFF to arrive unchanged.
Bytes Of(std::initializer_list<int> v) {
    Bytes b;
    for (int x : v) b.push_back(static_cast<std::uint8_t>(x));
    return b;
}

// The shorter operand is aligned at the last digit: 19 7F 7F 7F plus 01 carries through three
// 7-bit digits and ends as 1A 00 00 00. The first digit has nowhere to carry to and is not cut to
// seven bits, so 7F 7F plus 01 01 gives 81 00. A second operand longer than the first yields no
// sum.
TEST(AddBytes128, CarriesTowardsTheFrontAndKeepsTheFirstDigitWhole) {
    struct Case {
        Bytes a, b;
        std::optional<Bytes> sum;
    };
    const Case cases[] = {
        {Of({0x19, 0x7F, 0x7F, 0x7F}), Of({0x01}), Of({0x1A, 0x00, 0x00, 0x00})},
        {Of({0x7F, 0x7F}), Of({0x01, 0x01}), Of({0x81, 0x00})},
        {Of({0x19, 0x00, 0x20, 0x00}), Of({0x05}), Of({0x19, 0x00, 0x20, 0x05})},
        {Of({0x19, 0x00}), Of({0x00, 0x00, 0x01}), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.a) + " + " + testing::PrintToString(c.b));
        EXPECT_EQ(AddBytes128(c.a, c.b), c.sum);
    }
}

// Here a digit holds 16 values: 9 plus 7 leaves 0 and carries 1 into A, giving B, and F F plus 1
// carries twice. A longer second operand again gives nullopt.
TEST(AddBytes16, AddsNibblesWithCarry) {
    const auto seven = SplitToBytes16(7);
    EXPECT_EQ(AddBytes16(Of({0, 0, 0xA, 9}), Bytes(seven.begin(), seven.end())), Of({0, 0, 0xB, 0}));
    const auto one = SplitToBytes16(1);
    EXPECT_EQ(AddBytes16(Of({0, 0, 0xF, 0xF}), Bytes(one.begin(), one.end())), Of({0, 1, 0, 0}));
    EXPECT_EQ(AddBytes16(Of({0, 0, 1}), Of({0, 0, 0, 1})), std::nullopt);
}

// One part is a step of 0x20 in the second digit, which wraps at 128: index 4 makes 0x80, so 1 and
// 0; index 15 makes 480, which is 3 * 128 + 0x60. The indexes just outside, 16 and -1, add
// nothing.
TEST(PartOffset, EachPartsTemporaryToneLiesWhereTheMapPlacesIt) {
    // Part 1 at 19 00 00 00, part 2 at 19 20 00 00, ... part 5 at 1A 00 00 00, part 16 at 1C 60 00 00.
    const std::pair<int, Address> cases[] = {{0, {0, 0, 0, 0}},    {1, {0, 0x20, 0, 0}}, {3, {0, 0x60, 0, 0}},
                                             {4, {1, 0, 0, 0}},    {6, {1, 0x40, 0, 0}}, {15, {3, 0x60, 0, 0}},
                                             {16, {0, 0, 0, 0}},   {-1, {0, 0, 0, 0}}};
    for (const auto& [part, offset] : cases) EXPECT_EQ(PartOffset(part), offset) << "part index " << part;
}

// The context holds zero-based part, tone type, partial and key. A PCM drum key steps the third
// digit by two: key 87 adds 174, or 01 2E, which takes 19 10 10 00 to 19 11 3E 00. Part index 5
// then adds 01 20 00 00, and the offset 01 00 makes it 1A 31 3F 00.
TEST(MakeAddress, PartOffsetsAndPartialOrKeySteps) {
    struct Case {
        const char* what;
        AddressContext context;
        P type;
        B page;
        Bytes offset;
        Address expected;
    };
    const Case cases[] = {
        {"PCM synth common, part 5", {4, P::PCM_SYNTH_TONE, 0, 0}, P::PCM_SYNTH_TONE, B::COMMON, Of({0}), {0x1A, 0, 0, 0}},
        {"PCM synth common, part 16", {15, P::PCM_SYNTH_TONE, 0, 0}, P::PCM_SYNTH_TONE, B::COMMON, Of({0x10}), {0x1C, 0x60, 0, 0x10}},
        {"PCM synth partial 2 of part 3", {2, P::PCM_SYNTH_TONE, 1, 0}, P::PCM_SYNTH_TONE, B::PARTIAL, Of({0x02}), {0x19, 0x40, 0x22, 0x02}},
        {"PCM drum key 87 of part 6", {5, P::PCM_DRUM_KIT, 0, 87}, P::PCM_DRUM_KIT, B::PARTIAL, Of({0x01, 0x00}), {0x1A, 0x31, 0x3F, 0x00}},
        {"PCM drum key 87 of part 1", {0, P::PCM_DRUM_KIT, 0, 87}, P::PCM_DRUM_KIT, B::PARTIAL, Of({0}), {0x19, 0x11, 0x3E, 0x00}},
        {"SN synth partial 4 adds nothing", {0, P::SUPERNATURAL_SYNTH_TONE, 3, 0}, P::SUPERNATURAL_SYNTH_TONE, B::PARTIAL, Of({0}), {0x19, 0x01, 0x20, 0x00}},
        {"SN drum key 62 adds nothing", {0, P::SUPERNATURAL_DRUM_KIT, 0, 62}, P::SUPERNATURAL_DRUM_KIT, B::PARTIAL, Of({0}), {0x19, 0x03, 0x10, 0x00}},
        {"SN drum key 61", {0, P::SUPERNATURAL_DRUM_KIT, 0, 61}, P::SUPERNATURAL_DRUM_KIT, B::PARTIAL, Of({0}), {0x19, 0x03, 0x4D, 0x00}},
        {"SN acoustic never steps", {0, P::SUPERNATURAL_ACOUSTIC_TONE, 2, 0}, P::SUPERNATURAL_ACOUSTIC_TONE, B::COMMON, Of({0x1B}), {0x19, 0x02, 0x00, 0x1B}},
        {"flag steps a non-partial block", {0, P::PCM_SYNTH_TONE, 2, 0}, P::PCM_SYNTH_TONE, B::COMMON, Of({0}), {0x19, 0x00, 0x04, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is read from the case's description, so rewording a text that starts with
        // "flag" changes what is tested.
        const bool flag = std::string_view(c.what).starts_with("flag");
        EXPECT_EQ(MakeAddress(c.context, c.type, c.page, c.offset, flag), c.expected);
    }
}

// The byte before F7 brings address, data and checksum to a multiple of 128. In the first message
// 19 40 22 02 45 add up to 194, which leaves 66, so the checksum is 62, or 3E.
TEST(SendForms, WorkedMessagesOfTheMap) {
    const Address a = MakeAddress({2, P::PCM_SYNTH_TONE, 1, 0}, P::PCM_SYNTH_TONE, B::PARTIAL, 0x02);
    EXPECT_EQ(core::SystemExclusiveDT1Message(a, EncodeByte(0x45)),
              Of({0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x19, 0x40, 0x22, 0x02, 0x45, 0x3E, 0xF7}));
    const std::uint8_t offset[2] = {0x01, 0x00};
    const Address key = MakeAddress({5, P::PCM_DRUM_KIT, 0, 87}, P::PCM_DRUM_KIT, B::PARTIAL, offset);
    EXPECT_EQ(core::SystemExclusiveDT1Message(key, EncodeByte(0x40)),
              Of({0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x1A, 0x31, 0x3F, 0x00, 0x40, 0x36, 0xF7}));
    EXPECT_EQ(EncodeNibbles4(1000), Of({0x00, 0x03, 0x0E, 0x08}));
}

// Padding and cutting both end at the given length. Replacement works per byte: the two UTF-8
// bytes of the accented letter become two spaces, and the tab becomes one.
TEST(SendForms, NamesAreTwelvePrintableCharacters) {
    EXPECT_EQ(EncodeName("Piano", 12), Of({'P', 'i', 'a', 'n', 'o', ' ', ' ', ' ', ' ', ' ', ' ', ' '}));
    EXPECT_EQ(EncodeName("A much longer name", 12), Of({'A', ' ', 'm', 'u', 'c', 'h', ' ', 'l', 'o', 'n', 'g', 'e'}));
    EXPECT_EQ(EncodeName("T\xC3\xA9st\tx", 12), Of({'T', ' ', ' ', 's', 't', ' ', 'x', ' ', ' ', ' ', ' ', ' '}));
    EXPECT_EQ(EncodeName("", 12).size(), 12u);
}

}  // namespace
}  // namespace velmora::editor
