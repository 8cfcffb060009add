// What the second column's controls put on the wire, byte for byte: the module's own messages for
// values at the edges of each form (one byte, two nibbles, four nibbles, a shifted zero, a percent).
// The simulated module reads the map as the program does; these bytes do not come from the map.
#include "studioset/column_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmora::studioset::test {
namespace {

// MOVE hands the value and the step to the fixture's slider move; PICK hands it the value as a
// list index and leaves the step unused.
enum class Act { MOVE, PICK };

// One control, what is done to it and the bytes that must follow. The rows run in order on one
// fixture, so a row starts from the state that the rows before it left.
struct WireCase {
    // A row with -1 keeps whatever chorus type an earlier row set.
    int chorusType;  // the chorus type the module is in, -1 for any
    int panel;
    Act act;
    const char* control;
    int value;     // the shown value or the list's index
    int step;      // a slider's step
    // The form is told by the first two characters: "F0" means the whole message with its
    // checksum. An address here starts with 18 or 02, so the two forms cannot be confused.
    const char* expected;  // the whole message, or its address and data (from F0 41 10 00 00 64 12 on)
};

// Writes the bytes from `from` up to but not including `to`. The caller keeps `to` within the
// size, as nothing here checks it; equal bounds give an empty string.
std::string Hex(const core::Bytes& bytes, std::size_t from, std::size_t to) {
    std::ostringstream out;
    for (std::size_t i = from; i < to; ++i) {
        static const char* digits = "0123456789ABCDEF";
        if (i > from) out << ' ';
        // High nibble first, two digits for each byte: 0x5F gives "5F" and 4 gives "04".
        out << digits[bytes[i] >> 4] << digits[bytes[i] & 15];
    }
    return out.str();
}

TEST(SecondColumnWire, SendsTheModulesOwnMessages) {
    ColumnFixture f;
    // Worked values: tempo 120 is 0x78, sent as nibbles 07 08; its address and data add up to 100,
    // so the checksum is 128 - 100 = 0x1C. Master tune -5 is 1024 - 5 = 0x3FB. A delay of 600 is
    // 0x8000 + 0x258, sent as 08 02 05 08. Feedback -20 in steps of 2 is (-20 + 98) / 2 = 39 =
    // 0x27. The chorus rate's switch row stands before the slider row of the half it chooses, so
    // keep their order.
    const WireCase cases[] = {
        {-1, 0, Act::MOVE, "slTempo", 20, 1, "18 00 00 3D 01 04"},
        {-1, 0, Act::MOVE, "slTempo", 120, 1, "F0 41 10 00 00 64 12 18 00 00 3D 07 08 1C F7"},
        {-1, 0, Act::MOVE, "slTempo", 250, 1, "18 00 00 3D 0F 0A"},
        {-1, 0, Act::MOVE, "slExtPartReverbSend", 127, 1, "F0 41 10 00 00 64 12 18 00 00 4E 7F 1B F7"},
        {-1, 0, Act::PICK, "cbDrumCompEQ6OutputAssign", 3, 1, "18 00 00 4A 03"},
        {-1, 0, Act::PICK, "cbDrumCompEQ1OutputAssign", 3, 1, "18 00 00 45 03"},
        {-1, 0, Act::MOVE, "slSystemCommonMasterTune", 5, 1, "02 00 00 00 00 04 00 05"},
        {-1, 0, Act::MOVE, "slSystemCommonMasterTune", -5, 1, "02 00 00 00 00 03 0F 0B"},
        {-1, 0, Act::MOVE, "slSystemCommonMasterTune", 0, 1, "F0 41 10 00 00 64 12 02 00 00 00 00 04 00 00 7A F7"},
        {-1, 0, Act::MOVE, "slSystemCommonMasterKeyShift", -24, 1, "02 00 00 04 28"},
        {-1, 0, Act::MOVE, "slSystemCommonMasterKeyShift", 24, 1, "02 00 00 04 58"},
        {-1, 0, Act::MOVE, "slSystemCommonMasterLevel", 100, 1, "F0 41 10 00 00 64 12 02 00 00 05 64 15 F7"},
        {-1, 0, Act::MOVE, "slSystemCommonSystemTempo", 250, 1, "02 00 00 26 0F 0A"},
        {-1, 0, Act::MOVE, "slSystemCommonSystemTempo", 20, 1, "02 00 00 26 01 04"},
        {-1, 0, Act::PICK, "cbSystemCommonStudioSetControlChannel", 16, 1, "F0 41 10 00 00 64 12 02 00 00 11 10 5D F7"},
        {-1, 0, Act::PICK, "cbSystemCommonSystemClockSource", 1, 1, "02 00 00 25 01"},
        {-1, 1, Act::MOVE, "slVoiceReserve05", 40, 1, "F0 41 10 00 00 64 12 18 00 00 1C 28 24 F7"},
        {-1, 1, Act::MOVE, "slVoiceReserve16", 64, 1, "F0 41 10 00 00 64 12 18 00 00 27 40 01 F7"},
        {-1, 4, Act::MOVE, "slStudioSetMotionalSurroundExternalPartLR", -64, 1, "18 00 08 07 00"},
        {-1, 4, Act::MOVE, "slStudioSetMotionalSurroundExternalPartFB", 63, 1, "18 00 08 08 7F"},
        {-1, 4, Act::MOVE, "slStudioSetMotionalSurroundExtpartAmbienceSend", 100, 1, "18 00 08 0A 64"},
        {-1, 4, Act::MOVE, "slStudioSetMotionalSurroundDepth", 100, 1, "18 00 08 0C 64"},
        {-1, 4, Act::PICK, "cbStudioSetMotionalSurroundRoomSize", 2, 1, "18 00 08 03 02"},
        {-1, 4, Act::PICK, "cbStudioSetMotionalSurroundExtPartControl", 5, 1, "18 00 08 0B 05"},
        {-1, 5, Act::MOVE, "slStudioSetMasterEqHighGain", -3, 1, "F0 41 10 00 00 64 12 18 00 09 06 0C 4D F7"},
        {-1, 5, Act::MOVE, "slStudioSetMasterEqLowGain", -15, 1, "18 00 09 01 00"},
        {-1, 5, Act::MOVE, "slStudioSetMasterEqMidGain", 15, 1, "18 00 09 03 1E"},
        {-1, 5, Act::PICK, "cbStudioSetMasterEqMidQ", 2, 1, "F0 41 10 00 00 64 12 18 00 09 04 02 59 F7"},
        {-1, 3, Act::MOVE, "slStudioSetReverbLevel", 95, 1, "18 00 06 01 5F"},
        {1, 2, Act::MOVE, "slChorusLevel", 100, 1, "18 00 04 01 64"},
        {1, 2, Act::PICK, "cbChorusOutputSelect", 1, 1, "18 00 04 03 01"},
        {1, 2, Act::PICK, "cbChorusChorusFilterType", 1, 1, "18 00 04 04 08 00 00 01"},
        {1, 2, Act::MOVE, "slChorusChorusPreDelay", 125, 1, "18 00 04 0C 08 00 07 0D"},
        {1, 2, Act::PICK, "cbChorusChorusRateHzNote", 0, 1, "18 00 04 10 08 00 00 00"},
        {1, 2, Act::MOVE, "slChorusChorusRateHz", 199, 1, "18 00 04 14 08 00 0C 07"},
        {1, 2, Act::PICK, "cbChorusChorusRateHzNote", 1, 1, "18 00 04 10 08 00 00 01"},
        {1, 2, Act::MOVE, "slChorusChorusRateNote", 12, 1, "18 00 04 18 08 00 00 0C"},
        {2, 2, Act::PICK, "cbChorusDelayLeftMsNote", 0, 1, "18 00 04 04 08 00 00 00"},
        {2, 2, Act::MOVE, "slChorusDelayLeftHz", 600, 1, "18 00 04 08 08 02 05 08"},
        {2, 2, Act::MOVE, "slChorusDelayLeftHz", 1000, 1, "18 00 04 08 08 03 0E 08"},
        {2, 2, Act::PICK, "cbChorusDelayRightMsNote", 1, 1, "18 00 04 10 08 00 00 01"},
        {2, 2, Act::PICK, "cbChorusDelayCenterMsNote", 1, 1, "18 00 04 1C 08 00 00 01"},
        {2, 2, Act::MOVE, "slChorusDelayCenterFeedback", -20, 2, "18 00 04 28 08 00 02 07"},
        {2, 2, Act::MOVE, "slChorusDelayCenterFeedback", 98, 2, "18 00 04 28 08 00 06 02"},
        {2, 2, Act::MOVE, "slChorusDelayCenterFeedback", -98, 2, "18 00 04 28 08 00 00 00"},
        {3, 2, Act::MOVE, "slChorusGM2ChorusLevel", 100, 1, "18 00 04 08 08 00 06 04"},
        {3, 2, Act::MOVE, "slChorusGM2ChorusSendLevelToReverb", 40, 1, "18 00 04 1C 08 00 02 08"},
    };
    // Matches no row that names a type, so the first chorus row sets the module up.
    int chorusType = -1;
    for (const WireCase& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + std::to_string(c.value));
        if (c.chorusType >= 0 && c.chorusType != chorusType) {
            chorusType = c.chorusType;
            // The type is set in the module and read back rather than picked in the panel, where a
            // type change asks a question and sends a message of its own.
            ASSERT_TRUE(f.Module().SetParameterValue({0x18, 0x00, 0x04, 0x00}, chorusType));
            f.ReadAndShow();
        }
        // The panel is shown before the messages are counted, so the count below covers the
        // control's action alone.
        f.ShowPanel(c.panel);
        const std::size_t before = f.sent.size();
        if (c.act == Act::MOVE) f.Move(c.control, c.value, c.step);
        else f.Pick(c.control, c.value);
        // Exactly one message for one action. It also stops the test before a missing message
        // would let the one from the row before be compared.
        ASSERT_EQ(f.sent.size(), before + 1);
        const core::Bytes& m = f.sent.back();
        const std::string expected = c.expected;
        // The short form leaves out the 7 bytes up to 12 and the last 2, checksum and F7: of the
        // 15 bytes for tempo 120 it would compare the 6 from 18 to 08.
        if (expected.starts_with("F0")) EXPECT_EQ(Hex(m, 0, m.size()), expected);
        else EXPECT_EQ(Hex(m, 7, m.size() - 2), expected);
    }
    EXPECT_TRUE(f.Module().rejected.empty()) << f.Refused();
}

}  // namespace
}  // namespace velmora::studioset::test
