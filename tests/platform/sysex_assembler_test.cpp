// Joining what the drivers deliver into whole messages.
#include "platform/midi_port.h"

#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

using Pieces = std::vector<MidiMessage>;

// One table row: the pieces go through one assembler in order, and the messages from all Feeds are
// joined before they are compared.
struct Case {
    const char* what;
    Pieces pieces;     // what the driver hands over, one Feed each
    Pieces expected;   // what comes out, all Feeds together
};

TEST(SysExAssembler, JoinsPiecesAndPassesOtherMessages) {
    // The 0x66 before F7 is the Roland checksum: address and data add up to 0x19 + 0x01 = 0x1A,
    // and 0x80 - 0x1A = 0x66. Shorter rows such as F0 01 F7 carry none, so only the framing bytes
    // matter here.
    const MidiMessage dt1 = {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x19, 0x00, 0x00, 0x00, 0x01, 0x66, 0xF7};
    // In the clock row, F8 is expected nowhere in the output, not even as a message of its own.
    const Case cases[] = {
        {"a whole SysEx", {dt1}, {dt1}},
        {"a SysEx in three pieces", {{0xF0, 0x41, 0x10}, {0x00, 0x00, 0x64, 0x12, 0x19}, {0x00, 0x00, 0x00, 0x01, 0x66, 0xF7}}, {dt1}},
        {"a piece that is only the F7", {{0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x19, 0x00, 0x00, 0x00, 0x01, 0x66}, {0xF7}}, {dt1}},
        {"two SysEx in one buffer", {{0xF0, 0x01, 0xF7, 0xF0, 0x02, 0xF7}}, {{0xF0, 0x01, 0xF7}, {0xF0, 0x02, 0xF7}}},
        {"a channel message passes whole", {{0x90, 0x3C, 0x40}}, {{0x90, 0x3C, 0x40}}},
        {"a program change passes whole", {{0xC5, 0x07}}, {{0xC5, 0x07}}},
        {"a clock byte inside a SysEx is left out of it", {{0xF0, 0x01, 0xF8, 0x02, 0xF7}}, {{0xF0, 0x01, 0x02, 0xF7}}},
        {"a channel message ends an unfinished SysEx and is kept",
         {{0xF0, 0x41, 0x10}, {0x90, 0x3C, 0x40}},
         {{0x90, 0x3C, 0x40}}},
        {"a status byte inside the SysEx buffer starts its own message",
         {{0xF0, 0x41, 0x10, 0xB0, 0x07, 0x64}},
         {{0xB0, 0x07, 0x64}}},
        {"a new F0 restarts an unfinished SysEx", {{0xF0, 0x41, 0x10}, {0xF0, 0x05, 0xF7}}, {{0xF0, 0x05, 0xF7}}},
        {"an empty buffer gives nothing", {{}}, {}},
        {"a lone F7 outside a SysEx is passed as it came", {{0xF7}}, {{0xF7}}},
        {"a SysEx right after a finished one", {{0xF0, 0x01, 0xF7}, {0xF0, 0x02}, {0xF7}}, {{0xF0, 0x01, 0xF7}, {0xF0, 0x02, 0xF7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An unfinished SysEx is held between Feeds, so each row gets a new assembler and cannot
        // inherit bytes from the row before.
        SysExAssembler assembler;
        Pieces out;
        // One Feed may return no message, one or several, so the results are appended in order.
        for (const auto& piece : c.pieces)
            for (auto& m : assembler.Feed(piece)) out.push_back(std::move(m));
        EXPECT_EQ(out, c.expected);
    }
}

TEST(SysExAssembler, AnEndlessSysExIsDroppedUpToItsEnd) {
    SysExAssembler assembler;
    EXPECT_TRUE(assembler.Feed(MidiMessage{0xF0}).empty());
    // 0x11 is below 0x80, a data byte, so no chunk can end the SysEx or begin another message.
    const MidiMessage chunk(4096, 0x11);
    // Sending at least twice the limit checks that the dropping lasts after the limit is crossed.
    for (std::size_t sent = 0; sent < SysExAssembler::MAX_SYSEX_BYTES * 2; sent += chunk.size())
        EXPECT_TRUE(assembler.Feed(chunk).empty());
    // Its tail is not mistaken for a message of its own, and its F7 ends it without a result.
    EXPECT_TRUE(assembler.Feed(MidiMessage{0x11, 0x12, 0xF7}).empty());
    // What follows is read normally.
    EXPECT_EQ(assembler.Feed(MidiMessage{0xF0, 0x7E, 0xF7}), (Pieces{{0xF0, 0x7E, 0xF7}}));
    EXPECT_EQ(assembler.Feed(MidiMessage{0x80, 0x3C, 0x00}), (Pieces{{0x80, 0x3C, 0x00}}));
}

}  // namespace
}  // namespace velmora::platform
