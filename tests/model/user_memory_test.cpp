// The module's user memories as its documentation states them: the user banks of the five tone
// types, the user studio sets' bank, the store request's address and the setup block's place of the
// current studio set. The tone editor, the studio-set editor and the main page's scans take them
// from one place, so a wrong entry here would be wrong everywhere at once.
#include "model/user_memory.h"

#include <gtest/gtest.h>

#include <string_view>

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

}  // namespace
}  // namespace velmora::model
