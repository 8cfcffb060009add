// The simulated module gives a SuperNATURAL acoustic tone the modify parameters of its new instrument,
// as the module's own table says, keeps instruments it does not have out of the sound, and refuses
// modify values outside the ranges of the instrument the tone has once the write is in.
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
    // Noise in the modify bytes first, each legal for the grand piano and none the organ's initial
    // value: the change must replace every byte the organ defines.
    const SnAcousticInstrument* piano = FindSnAcousticInstrument(64, 0);
    ASSERT_NE(piano, nullptr);
    for (int n = 1; n <= 22; ++n) {
        int noise = 3;
        for (const auto& p : piano->modify)
            if (p.number == n) noise = p.min;
        for (const auto& p : organ->modify)
            if (p.number == n && p.init == noise) ++noise;
        ASSERT_TRUE(module.SetParameterValue(At(static_cast<std::uint8_t>(0x21 + n)), noise)) << n;
    }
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

struct ModifyWriteCase {
    const char* what;
    std::uint8_t lsb, number;  // the tone's instrument before the write
    std::uint8_t offset;       // where the write starts in the common block
    Bytes data;
    const char* refusal;  // what the reason must say; nullptr when the module takes the write
};

TEST(SnAcousticInstruments, ModifyValuesMustLieInTheRangesOfTheInstrumentTheToneHasAfterTheWrite) {
    const ModifyWriteCase cases[] = {
        {"a piano's hammer noise at the top of its range", 64, 0, 0x24, {66}, nullptr},
        {"a piano's hammer noise above it", 64, 0, 0x24, {67},
         "SNTC_MOD_PRM3 (MOD_SNAP_THUMP_LEVEL) = 67 is outside 62..66 for the instrument INT: Concert Grand"},
        {"a piano's tone character below its range", 64, 0, 0x27, {58}, "SNTC_MOD_PRM6 (MOD_SNAP_SPLIT_SHIFT) = 58"},
        {"a run of legal bytes that ends with one outside", 64, 0, 0x22, {10, 20, 64, 63, 2, 70}, "SNTC_MOD_PRM6"},
        {"a byte the piano does not use keeps the map's range", 64, 0, 0x28, {127}, nullptr},
        {"an organ's harmonic bar above 8", 65, 0, 0x24, {9}, "SNTC_MOD_PRM3 (MOD_TW_HBAR_8) = 9 is outside 0..8"},
        {"a byte the organ does not use keeps the map's range", 65, 0, 0x38, {127}, nullptr},
        {"a range of 0 to 0 holds 0 only", 0, 4, 0x28, {1}, "SNTC_MOD_PRM7 (MOD_SNSTD_PLAY_SCALE) = 1 is outside 0..0"},
        // The instrument named in the same message sets the ranges, not the one the tone had.
        {"a new instrument and a value only the old one allows", 64, 0, 0x20, {65, 0, 100},
         "SNTC_MOD_PRM1 (MOD_TW_HBAR_16) = 100 is outside 0..8 for the instrument INT: TW Organ"},
        {"a new instrument and a value only it allows", 65, 0, 0x20, {64, 0, 0, 0, 64}, nullptr},
        // With the number alone in the message, the pair is the stored bank byte and the new number.
        {"a new number whose instrument allows the value", 0, 9, 0x21, {11, 64, 64, 0, 0, 64, 64, 0, 0, 0, 2}, nullptr},
        {"a new number whose instrument does not", 0, 11, 0x21, {9, 64, 64, 0, 0, 64, 64, 0, 0, 0, 2},
         "SNTC_MOD_PRM10 (VARI_MARIMBA) = 2 is outside 0..1 for the instrument INT: Glockenspiel"},
        {"a pair that names no instrument keeps the map's range", 127, 127, 0x24, {0}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedModule module;
        SelectAcousticTone(module);
        Send(module, MakeDt1(At(0x20), Bytes{c.lsb, c.number}));
        ASSERT_TRUE(module.rejected.empty()) << module.rejected.front().reason;
        const Bytes before = module.Bytes(At(0x00), 0x46);
        Send(module, MakeDt1(At(c.offset), c.data));
        const Bytes after = module.Bytes(At(0x00), 0x46);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(module.rejected.empty()) << module.rejected.front().reason;
            EXPECT_EQ(Bytes(after.begin() + c.offset, after.begin() + c.offset + static_cast<long>(c.data.size())), c.data);
            continue;
        }
        ASSERT_EQ(module.rejected.size(), 1u);
        EXPECT_NE(module.rejected.front().reason.find(c.refusal), std::string::npos) << module.rejected.front().reason;
        EXPECT_EQ(after, before);  // nothing of a refused message is applied, the instrument included
    }
}

// The module's initial acoustic tone already holds its instrument's initial values, so what it
// answers it takes back.
TEST(SnAcousticInstruments, TheInitialToneHoldsItsInstrumentsInitialModifyValues) {
    SimulatedModule module;
    SelectAcousticTone(module);
    const SnAcousticInstrument* instrument =
        FindSnAcousticInstrument(*module.Byte(At(0x20)), *module.Byte(At(0x21)));
    ASSERT_NE(instrument, nullptr);
    for (const auto& p : instrument->modify) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(module.ParameterValue(At(static_cast<std::uint8_t>(0x21 + p.number))), p.init);
    }
    Send(module, MakeDt1(At(0x00), module.Bytes(At(0x00), 0x42)));
    EXPECT_TRUE(module.rejected.empty()) << module.rejected.front().reason;
}

}  // namespace
}  // namespace velmora::sim
