// The module's user memories as its documentation states them: the user banks of the five tone
// types, the user studio sets' bank, the store request's address and the setup block's place of the
// current studio set. The tone editor, the studio-set editor and the main page's scans take them
// from one place, so a wrong entry here would be wrong everywhere at once.
#include "model/user_memory.h"

#include "core/reply_rule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace velmora::model {
namespace {

using P = core::ProgramType;

TEST(UserMemory, EachToneTypesUserBankIsTheModules) {
    struct Case {
        P type;
        int slotCount;
        int msb;
        std::string_view group;
        std::string_view freeMark;
    } const cases[] = {
        {P::PCM_SYNTH_TONE, 256, 87, "PCM Synth Tone", "INIT TONE"},
        {P::PCM_DRUM_KIT, 32, 86, "PCM Drum Kit", "INIT KIT"},
        {P::SUPERNATURAL_ACOUSTIC_TONE, 256, 89, "SuperNATURAL Acoustic Tone", "INIT TONE"},
        {P::SUPERNATURAL_SYNTH_TONE, 512, 95, "SuperNATURAL Synth Tone", "INIT TONE"},
        {P::SUPERNATURAL_DRUM_KIT, 64, 88, "SuperNATURAL Drum Kit", "INIT KIT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        const UserBank& bank = UserBankOf(c.type);
        EXPECT_EQ(bank.slotCount, c.slotCount);
        EXPECT_EQ(bank.msb, c.msb);
        EXPECT_EQ(bank.group, c.group);
        EXPECT_EQ(bank.freeMark, c.freeMark);
    }
}

TEST(UserMemory, StudioSetsAndTheStoreRequestAreWhereTheModuleKeepsThem) {
    EXPECT_EQ(kUserStudioSets, 64);
    EXPECT_EQ(kStudioSetBankMsb, 85);
    EXPECT_EQ(kStoreRequestAddress, (core::Address{0x0F, 0x00, 0x10, 0x00}));
    // Bank select MSB, LSB and program of the current studio set, from the setup block.
    EXPECT_EQ(StudioSetSelectAddress(), (core::Address{0x01, 0x00, 0x00, 0x04}));
    EXPECT_EQ(kStudioSetSelectSize, 3u);
}

// The select as the setup block answers it: bank select MSB, LSB, program, side by side. Only the
// user studio sets' bank with a program of 0-63 names a user studio set.
TEST(UserMemory, TheStudioSetSelectIsReadFromItsThreeBytes) {
    const struct {
        std::vector<std::uint8_t> bytes;
        std::optional<StudioSetSelect> select;
        bool userStudioSet;
    } cases[] = {
        {{85, 0, 0}, StudioSetSelect{85, 0, 0}, true},
        {{85, 0, 63}, StudioSetSelect{85, 0, 63}, true},
        {{85, 0, 64}, StudioSetSelect{85, 0, 64}, false},
        {{85, 1, 5}, StudioSetSelect{85, 1, 5}, false},
        {{84, 0, 5}, StudioSetSelect{84, 0, 5}, false},
        {{85, 0, 5, 99}, StudioSetSelect{85, 0, 5}, true},  // what follows the select is not its
        {{85, 0}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const auto select = ReadStudioSetSelect(c.bytes);
        ASSERT_EQ(select.has_value(), c.select.has_value());
        if (!select) continue;
        EXPECT_EQ(select->bankMsb, c.select->bankMsb);
        EXPECT_EQ(select->bankLsb, c.select->bankLsb);
        EXPECT_EQ(select->program, c.select->program);
        EXPECT_EQ(select->IsUserStudioSet(), c.userStudioSet);
    }
}

// The select written to make a studio set current: one DT1 at the setup block's place, its three
// values where the reader takes them from, so what is written reads back as itself.
TEST(UserMemory, TheStudioSetSelectIsWrittenWhereItIsRead) {
    const struct {
        StudioSetSelect select;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {StudioSetSelect::User(0), {85, 0, 0}},
        {StudioSetSelect::User(63), {85, 0, 63}},
        {StudioSetSelect{84, 1, 5}, {84, 1, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const auto message = StudioSetSelectMessage(c.select);
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(*message, core::SystemExclusiveDT1Message(core::Address{0x01, 0x00, 0x00, 0x04}, c.bytes));
        const auto read = ReadStudioSetSelect(core::Dt1Data(*message));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->bankMsb, c.select.bankMsb);
        EXPECT_EQ(read->bankLsb, c.select.bankLsb);
        EXPECT_EQ(read->program, c.select.program);
    }
}

}  // namespace
}  // namespace velmora::model
