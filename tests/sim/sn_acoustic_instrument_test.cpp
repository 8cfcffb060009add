// The simulated module gives a SuperNATURAL acoustic tone the modify parameters of its new instrument,
// as the module's own table says, and keeps instruments it does not have out of the sound.
#include "sim/framing.h"
#include "sim/simulated_module.h"
#include "sim/sn_acoustic_instruments.h"

#include <gtest/gtest.h>

namespace velmora::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;

Address At(std::uint8_t offset) { return {0x19, 0x02, 0x00, offset}; }

void Send(SimulatedModule& module, const Bytes& message) { module.Receive(message, {}); }

void SelectAcousticTone(SimulatedModule& module) {
    // Preset SN-A 1 on part 1 (channel 1).
    Send(module, {0xB0, 0, 89});
    Send(module, {0xB0, 32, 64});
    Send(module, {0xC0, 0});
    ASSERT_EQ(module.PartToneType(0), ToneType::SUPERNATURAL_ACOUSTIC_TONE);
}

TEST(SnAcousticInstruments, TheModulesTableHasItsBanks) {
    const auto& all = SnAcousticInstruments();
    ASSERT_EQ(all.size(), 127u);  // INT 77, ExSN1 10, ExSN2 15, ExSN3 8, ExSN4 6, ExSN5 11
    int exsn4 = 0;
    for (const auto& i : all) {
        SCOPED_TRACE(i.name);
        EXPECT_EQ(FindSnAcousticInstrument(i.bankSelectLsb, i.number), &i);  // the two bytes name one instrument
        EXPECT_FALSE(i.modify.empty());
        if (i.name.rfind("ExSN4: ", 0) == 0) ++exsn4;
    }
    EXPECT_EQ(exsn4, 6);
    EXPECT_EQ(FindSnAcousticInstrument(127, 127), nullptr);
}

TEST(SnAcousticInstruments, AnInstrumentChangeLoadsItsModifyInitialValues) {
    SimulatedModule module;
    SelectAcousticTone(module);
    const SnAcousticInstrument* organ = FindSnAcousticInstrument(65, 0);
    ASSERT_NE(organ, nullptr);
    // Noise in the modify bytes first: the change must replace every byte the organ defines.
    for (std::uint8_t n = 0; n < 22; ++n) ASSERT_TRUE(module.SetParameterValue(At(static_cast<std::uint8_t>(0x22 + n)), 3));
    Send(module, MakeDt1(At(0x20), Bytes{65, 0}));
    EXPECT_TRUE(module.rejected.empty());
    EXPECT_TRUE(module.unanswered.empty());
    for (const auto& p : organ->modify) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(module.ParameterValue(At(static_cast<std::uint8_t>(0x21 + p.number))), p.init);
    }
    // Bytes the same message wrote after the instrument are the sender's (a tone re-sent whole).
    Send(module, MakeDt1(At(0x20), Bytes{64, 0, 10, 20}));
    EXPECT_EQ(module.ParameterValue(At(0x22)), 10);
    EXPECT_EQ(module.ParameterValue(At(0x23)), 20);
    EXPECT_EQ(module.ParameterValue(At(0x24)), 64);  // the grand piano's hammer noise
    EXPECT_TRUE(module.rejected.empty());
}

TEST(SnAcousticInstruments, APairThatNamesNoInstrumentIsKeptAndLoadsNothing) {
    SimulatedModule module;
    SelectAcousticTone(module);
    ASSERT_TRUE(module.SetParameterValue(At(0x22), 33));
    Send(module, MakeDt1(At(0x20), Bytes{127, 127}));
    EXPECT_TRUE(module.rejected.empty());
    EXPECT_EQ(module.ParameterValue(At(0x20)), 127);
    EXPECT_EQ(module.ParameterValue(At(0x22)), 33);
    // Writing the number alone completes a pair byte by byte.
    Send(module, MakeDt1(At(0x20), Bytes{0}));
    Send(module, MakeDt1(At(0x21), Bytes{24}));  // 0/24: INT Nylon Guitar
    EXPECT_EQ(module.ParameterValue(At(0x2B)), 0);
    EXPECT_EQ(module.ParameterValue(At(0x22)), 64);
}

}  // namespace
}  // namespace velmora::sim
