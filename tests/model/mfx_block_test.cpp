// The MFX block record: the controls and sends, and the numbered parameters that the MFX type's page
// rows name, including the types the table does not know and replies that end early.
#include "core/received_data.h"
#include "core/sysex.h"
#include "model/common_mfx.h"
#include "model/numbered_parameters_content.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

using model::CommonMFX;

constexpr std::size_t kBlockBytes = 145;

// An MFX block of the given type whose numbered field n holds 8 and the 12-bit value `value(n)`.
std::vector<std::uint8_t> Block(std::uint8_t type, int (*value)(int) = [](int n) { return n + 1; }) {
    std::vector<std::uint8_t> data(kBlockBytes, 0);
    data[0] = type;
    for (int n = 0; n < 32; ++n) {
        const int v = value(n);
        const std::size_t at = 17 + 4 * static_cast<std::size_t>(n);
        data[at] = 8;
        data[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0x0F);
        data[at + 2] = static_cast<std::uint8_t>((v >> 4) & 0x0F);
        data[at + 3] = static_cast<std::uint8_t>(v & 0x0F);
    }
    return data;
}

core::ReceivedData Reply(const std::vector<std::uint8_t>& data) {
    return core::ReceivedData(core::SystemExclusiveDT1Message(core::Address{0x19, 0x00, 0x02, 0x00}, data));
}

int Filled(const CommonMFX& mfx) {
    int n = 0;
    for (const auto& e : mfx.MFXNumberedParameters.Parameters.Parameters) n += e.has_value();
    return n;
}

TEST(CommonMFX, ReadsControlsSendsAndReservedBytesAsSent) {
    std::vector<std::uint8_t> data = Block(0);
    for (std::size_t k = 1; k <= 16; ++k) data[k] = static_cast<std::uint8_t>(0x20 + k);
    const CommonMFX mfx(Reply(data));
    EXPECT_EQ(mfx.Reserve1, 0x21);
    EXPECT_EQ(mfx.MFXChorusSendLevel, 0x22);
    EXPECT_EQ(mfx.MFXReverbSendLevel, 0x23);
    EXPECT_EQ(mfx.Reserve2, 0x24);
    EXPECT_EQ(mfx.MFXControlSource, (std::array<std::uint8_t, 4>{0x25, 0x27, 0x29, 0x2B}));
    EXPECT_EQ(mfx.MFXControlSens, (std::array<std::uint8_t, 4>{0x26, 0x28, 0x2A, 0x2C}));
    EXPECT_EQ(mfx.MFXControlAssign, (std::array<std::uint8_t, 4>{0x2D, 0x2E, 0x2F, 0x30}));
}

TEST(CommonMFX, FillsTheParametersOfTheTypeFromItsPageRows) {
    const model::NumberedParametersContent content;
    {
        SCOPED_TRACE("type 34: a delay whose first parameter is a choice of milliseconds or note");
        std::vector<std::uint8_t> data = Block(34);
        const std::vector<std::uint8_t> second = {8, 2, 5, 8};
        std::copy(second.begin(), second.end(), data.begin() + 21);
        data[17] = 8, data[18] = 0, data[19] = 0, data[20] = 1;
        const CommonMFX mfx(Reply(data));
        const auto& list = mfx.MFXNumberedParameters.Parameters.Parameters;
        ASSERT_EQ(list.size(), 86u);
        EXPECT_EQ(mfx.MFXNumberedParameters.MFXLength, 15);
        EXPECT_EQ(Filled(mfx), 15);
        ASSERT_TRUE(list[0].has_value());
        EXPECT_EQ(list[0]->Value.Value, 1);
        EXPECT_EQ(list[0]->Value.Text, (std::vector<std::string>{"Ms", "Note"}));
        EXPECT_EQ(list[1]->Value.Value, 600);
        EXPECT_FALSE(list[15].has_value());
    }
    {
        SCOPED_TRACE("type 4: three page rows of 8, 8 and 9 parameters");
        const CommonMFX mfx(Reply(Block(4)));
        const auto& numbered = mfx.MFXNumberedParameters;
        EXPECT_EQ(numbered.MFXLength, 8);
        EXPECT_EQ(Filled(mfx), 25);
        for (int n = 0; n < 25; ++n) EXPECT_EQ(numbered.Parameters.Parameters[n]->Value.Value, n + 1) << n;
        const int row = content.FirstPageRow(4);
        EXPECT_EQ(numbered.Parameters.Name, content.ParameterNames[static_cast<std::size_t>(row + 2)].back());
        EXPECT_EQ(numbered.Parameters.Parameters[24]->Name, numbered.Parameters.Name);
        EXPECT_EQ(numbered.Parameters.Parameters[9]->Type, content.ParameterTypes[static_cast<std::size_t>(row + 1)][1]);
    }
    {
        SCOPED_TRACE("type 44: the second page row's parameters follow the first's 16");
        const CommonMFX mfx(Reply(Block(44, [](int n) { return 100 + n; })));
        const auto& list = mfx.MFXNumberedParameters.Parameters.Parameters;
        EXPECT_EQ(mfx.MFXNumberedParameters.MFXLength, 16);
        EXPECT_EQ(Filled(mfx), 20);
        for (int n = 16; n < 20; ++n) EXPECT_EQ(list[n]->Value.Value, 100 + n);  // data bytes 81 to 93
    }
    {
        SCOPED_TRACE("type 0 has no parameters");
        const CommonMFX mfx(Reply(Block(0)));
        EXPECT_EQ(mfx.MFXNumberedParameters.MFXLength, 0);
        EXPECT_EQ(mfx.MFXNumberedParameters.Parameters.Name, "");
        EXPECT_EQ(mfx.MFXNumberedParameters.Parameters.Parameters.size(), 86u);
        EXPECT_EQ(Filled(mfx), 0);
    }
}

// A type byte outside the table (a newer module, a damaged reply, or the 255 of a reply that ends
// before it) must not be used as an index: every entry stays empty, the rest of the block is read.
TEST(CommonMFX, UnknownTypeLeavesEveryParameterEmpty) {
    for (const auto& data : {Block(68), Block(70), Block(127), std::vector<std::uint8_t>{}}) {
        SCOPED_TRACE(data.empty() ? 255 : data[0]);
        // No data at all: a message that ends right after the address.
        core::ReceivedData reply = Reply(data);
        if (data.empty()) reply.RawData.resize(core::DT1_DATA_START);
        const CommonMFX mfx(reply);
        const auto& numbered = mfx.MFXNumberedParameters;
        EXPECT_EQ(numbered.MFXType, data.empty() ? 255 : data[0]);
        EXPECT_EQ(numbered.MFXLength, 0);
        EXPECT_EQ(numbered.Offset, 17);
        EXPECT_EQ(numbered.Parameters.Offset, 17);
        EXPECT_EQ(numbered.Parameters.Name, "");
        EXPECT_EQ(numbered.Parameters.Parameters.size(), 86u);
        EXPECT_EQ(Filled(mfx), 0);
        if (!data.empty()) {
            EXPECT_EQ(mfx.MFXControlAssign[3], 0);
        }
    }
    const CommonMFX empty(core::ReceivedData{std::vector<std::uint8_t>{}});
    EXPECT_EQ(empty.MFXType, 255);
    EXPECT_EQ(empty.MFXControlSens[2], 255);
}

TEST(CommonMFX, ParametersPastTheEndOfAShortReplyRead65535) {
    // Type 4's 25 fields end at data byte 116; cut the reply after field 9 (data byte 56). Field 10
    // starts at 57: its four bytes would need message bytes past the checksum and F7.
    std::vector<std::uint8_t> data = Block(4);
    data.resize(57);
    const CommonMFX mfx(Reply(data));
    const auto& list = mfx.MFXNumberedParameters.Parameters.Parameters;
    EXPECT_EQ(Filled(mfx), 25);
    EXPECT_EQ(list[9]->Value.Value, 10);
    EXPECT_EQ(list[10]->Value.Value, 65535);
    EXPECT_EQ(list[24]->Value.Value, 65535);
}

TEST(NumberedParameter, DefaultsAreThoseOfAnUnfilledEntry) {
    const model::NumberedParameter p;
    EXPECT_EQ(p.Name, "");
    EXPECT_EQ(p.Type, model::SLIDER_0_TO_127);
    EXPECT_EQ(p.ControlName, "");
    EXPECT_FALSE(p.Value.Text.has_value());
    EXPECT_EQ(p.Value.Value, 255);
    EXPECT_FALSE(p.Value.On);
}

}  // namespace
}  // namespace velmora
