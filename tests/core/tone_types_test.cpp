// Tone types and their classification from bank select: the shared state's table and the editor's.
#include "core/common_state.h"
#include "core/tone_types.h"

#include <gtest/gtest.h>

namespace velmora::core {
namespace {

using T = ToneTypes;
using S = SimpleToneTypes;

TEST(ToneTypeValues, EnumerationsKeepTheModulesNumbers) {
    EXPECT_EQ(TONE_TYPES_COUNT, 133);
    EXPECT_EQ(static_cast<int>(T::EXPXM_GM2_DRUM_KIT), 132);
    // A sample spread through the enumeration: an enumerator added or lost between two of these
    // shifts any unnumbered ones after it, so the next sample fails.
    const std::pair<T, int> values[] = {
        {T::UNKNOWN, 0},           {T::USER_PCM_SYNTH_TONE, 1},  {T::PRESET_SN_DRUM_KIT, 12},
        {T::SRX0_PCM_TONE, 13},    {T::SRX01_PCM_TONE, 19},      {T::SRX03_PCM_DRUM_KIT, 32},
        {T::SRX05_PCM_DRUM_KIT, 44}, {T::SRX12_GM2_DRUM_KIT, 90}, {T::EXSN1_PCM_TONE, 91},
        {T::EXSN5_SN_TONE, 117},   {T::EXSN6_SN_DRUM_KIT, 124},  {T::EXPXM_PCM_TONE, 127},
        {T::EXPXM_PCM_DRUM_KIT, 128},
    };
    for (const auto& [type, value] : values) EXPECT_EQ(static_cast<int>(type), value);

    // Unknown is 255 here and 0 in ToneTypes, while 0 here is a real type, PCM_SYNTH_TONE. A
    // zeroed variable thus means different things in the two enumerations.
    EXPECT_EQ(static_cast<int>(S::UNKNOWN), 255);
    EXPECT_EQ(static_cast<int>(S::PCM_SYNTH_TONE), 0);
    EXPECT_EQ(static_cast<int>(S::SUPERNATURAL_SYNTH_TONE), 1);
    EXPECT_EQ(static_cast<int>(S::SUPERNATURAL_ACOUSTIC_TONE), 2);
    EXPECT_EQ(static_cast<int>(S::SUPERNATURAL_DRUM_KIT), 3);
    EXPECT_EQ(static_cast<int>(S::PCM_DRUM_KIT), 16);

    // ProgramType counts in its own way: the SuperNATURAL drum kit is 4 here and 3 in
    // SimpleToneTypes, so a plain cast from one to the other gives the wrong type.
    EXPECT_EQ(static_cast<int>(ProgramType::PCM_SYNTH_TONE), 0);
    EXPECT_EQ(static_cast<int>(ProgramType::SUPERNATURAL_DRUM_KIT), 4);
    EXPECT_EQ(static_cast<int>(ReactToMidiIn::SURROUND), 3);
}

TEST(ToneTypeValues, SimpleToneTypeNamesRoundTripAsFilesWriteThem) {
    for (const S type : {S::UNKNOWN, S::PCM_SYNTH_TONE, S::PCM_DRUM_KIT, S::SUPERNATURAL_ACOUSTIC_TONE,
                         S::SUPERNATURAL_SYNTH_TONE, S::SUPERNATURAL_DRUM_KIT}) {
        const auto name = SimpleToneTypeName(type);
        EXPECT_EQ(SimpleToneTypeFromName(name), type) << name;
    }
    // The round trip holds for any consistent spelling; this pins one of the texts itself.
    EXPECT_EQ(SimpleToneTypeName(S::SUPERNATURAL_DRUM_KIT), "SUPERNATURAL_DRUM_KIT");
    // Case counts, and a name not found gives no value rather than S::UNKNOWN.
    EXPECT_FALSE(SimpleToneTypeFromName("pcm_synth_tone").has_value());
    EXPECT_FALSE(SimpleToneTypeFromName("").has_value());
}

struct Classified {
    int msb, lsb, pc;
    T type;
    S simple;
    const char* source;
};

// The MSB picks the family and the LSB the bank within it, with gaps inside the ranges: 93/24 and
// 93/26 are listed, 93/25 is not. SelectedTone, tested below, classifies differently: 87/2 is
// "Int" here and "User PCM-S" there, 89/101 is unknown here and "ExSN6 SN-T" there. Carrying such
// a row over from one to the other breaks the other's test.
TEST(GetToneType, ClassifiesBankSelectPairs) {
    const Classified cases[] = {
        {87, 64, 0, T::PRESET_PCM_SYNTH_TONE, S::PCM_SYNTH_TONE, "Int"},
        {87, 1, 5, T::USER_PCM_SYNTH_TONE, S::PCM_SYNTH_TONE, "User"},
        {87, 2, 0, T::PRESET_PCM_SYNTH_TONE, S::PCM_SYNTH_TONE, "Int"},
        {86, 0, 0, T::USER_PCM_DRUM_KIT, S::PCM_DRUM_KIT, "User"},
        {86, 1, 0, T::PRESET_PCM_DRUM_KIT, S::PCM_DRUM_KIT, "Int"},
        {88, 0, 0, T::USER_SN_DRUM_KIT, S::SUPERNATURAL_DRUM_KIT, "User"},
        {88, 64, 0, T::PRESET_SN_DRUM_KIT, S::SUPERNATURAL_DRUM_KIT, ""},
        {88, 101, 0, T::EXSN6_SN_DRUM_KIT, S::SUPERNATURAL_DRUM_KIT, "Int"},
        {88, 65, 0, T::UNKNOWN, S::UNKNOWN, ""},
        {89, 1, 0, T::USER_SN_A_TONE, S::SUPERNATURAL_ACOUSTIC_TONE, "User"},
        {89, 65, 0, T::PRESET_SN_A_TONE, S::SUPERNATURAL_ACOUSTIC_TONE, "Int"},
        {89, 96, 0, T::EXSN1_SN_TONE, S::SUPERNATURAL_ACOUSTIC_TONE, "ExSN1"},
        {89, 97, 0, T::EXSN2_SN_TONE, S::SUPERNATURAL_ACOUSTIC_TONE, "ExSN2"},
        {89, 100, 0, T::EXSN5_SN_TONE, S::SUPERNATURAL_ACOUSTIC_TONE, "ExSN5"},
        {89, 101, 0, T::UNKNOWN, S::UNKNOWN, ""},
        {92, 0, 0, T::SRX01_PCM_DRUM_KIT, S::PCM_DRUM_KIT, "SRX01"},
        {92, 1, 0, T::UNKNOWN, S::UNKNOWN, ""},
        {92, 11, 0, T::SRX07_PCM_DRUM_KIT, S::PCM_DRUM_KIT, "SRX07"},
        {92, 19, 0, T::SRX09_PCM_DRUM_KIT, S::PCM_DRUM_KIT, "SRX09"},
        {93, 6, 0, T::SRX05_PCM_TONE, S::PCM_SYNTH_TONE, "SRX05"},
        {93, 10, 0, T::SRX06_PCM_TONE, S::PCM_SYNTH_TONE, "SRX06"},
        {93, 24, 0, T::SRX11_PCM_TONE, S::PCM_SYNTH_TONE, "SRX11"},
        {93, 25, 0, T::UNKNOWN, S::UNKNOWN, ""},
        {93, 26, 0, T::SRX12_PCM_TONE, S::PCM_SYNTH_TONE, "SRX12"},
        {93, 27, 0, T::UNKNOWN, S::UNKNOWN, ""},
        {95, 3, 0, T::USER_SN_S_TONE, S::SUPERNATURAL_SYNTH_TONE, "User"},
        {95, 4, 0, T::PRESET_SN_S_TONE, S::SUPERNATURAL_SYNTH_TONE, "Int"},
        {96, 0, 0, T::EXPXM_PCM_DRUM_KIT, S::PCM_DRUM_KIT, "ExPCM"},
        {97, 3, 0, T::EXPXM_PCM_TONE, S::PCM_SYNTH_TONE, "ExPCM"},
        {120, 0, 0, T::GM2_DRUM_KIT, S::PCM_DRUM_KIT, "GM2"},
        {121, 9, 0, T::GM2_TONE, S::PCM_SYNTH_TONE, "GM2"},
        {121, 200, 0, T::GM2_TONE, S::PCM_SYNTH_TONE, "GM2"},  // "any LSB" includes values above 127
        {90, 0, 0, T::UNKNOWN, S::UNKNOWN, ""},
        {94, 0, 0, T::UNKNOWN, S::UNKNOWN, ""},
        {85, 0, 0, T::UNKNOWN, S::UNKNOWN, ""},
        {98, 0, 0, T::UNKNOWN, S::UNKNOWN, ""},
        {122, 0, 0, T::UNKNOWN, S::UNKNOWN, ""},
        // Only all three above 127 stop the classification.
        {87, 255, 255, T::PRESET_PCM_SYNTH_TONE, S::PCM_SYNTH_TONE, "Int"},
        {255, 255, 255, T::UNKNOWN, S::UNKNOWN, ""},
    };
    // No current tone is set, so numbers above 127 are not replaced from a catalogue row:
    // 121/200/0 and 87/255/255 are classified as given.
    CommonState state;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.msb << "/" << c.lsb << "/" << c.pc);
        // No row expects this type, so a call that left the old value in place could not pass by
        // chance.
        state.ToneType = T::EXPXM_GM2_DRUM_KIT;  // every call overwrites all three
        state.GetToneType(static_cast<std::uint8_t>(c.msb), static_cast<std::uint8_t>(c.lsb), static_cast<std::uint8_t>(c.pc));
        EXPECT_EQ(state.ToneType, c.type);
        EXPECT_EQ(state.SimpleToneType, c.simple);
        ASSERT_TRUE(state.ToneSource.has_value());
        EXPECT_EQ(*state.ToneSource, c.source);
    }
}

TEST(GetToneType, NumbersNotGivenComeFromTheCurrentTonesRow) {
    CommonState state;
    catalogue::Tone tone;
    // Only the index is filled in; MSB, LSB and program come from the catalogue row it points to.
    tone.Index = 925;  // "128voicePno", 87/64/1
    state.currentTone = tone;
    state.GetToneType(255, 255, 255);
    EXPECT_EQ(state.ToneType, T::PRESET_PCM_SYNTH_TONE);
    EXPECT_EQ(state.SimpleToneType, S::PCM_SYNTH_TONE);
    // One number not given is enough to take all three from the row.
    state.GetToneType(88, 64, 255);
    EXPECT_EQ(state.ToneType, T::PRESET_PCM_SYNTH_TONE);

    // An index without a row leaves all three numbers at 255, and that classifies as unknown
    // instead of keeping the previous result.
    for (const int index : {-1, 6023, 100000}) {
        SCOPED_TRACE(index);
        tone.Index = index;
        state.currentTone = tone;
        state.GetToneType(255, 255, 255);
        EXPECT_EQ(state.ToneType, T::UNKNOWN);
        EXPECT_EQ(state.SimpleToneType, S::UNKNOWN);
    }
    state.currentTone.reset();
    // Without a current tone 89/255/255 is classified as it stands, since not all three numbers
    // are above 127; 87/255/255 in the table above finds a type that way, 89 does not.
    state.GetToneType(89, 255, 255);
    EXPECT_EQ(state.ToneType, T::UNKNOWN) << "89 with an LSB above 127 is not listed";
}

// In these rows the type follows from the MSB alone: 93/25 stays PCM_SYNTH_TONE, where GetToneType
// calls it unknown. MSB 90, also unknown to GetToneType, gives PCM_SYNTH_TONE too.
TEST(SelectedTone, NamesTheEditorsToneTypeAndBankLabel) {
    using P = ProgramType;
    struct Case {
        int msb, lsb, pc;
        P type;
        const char* bank;
    };
    // Labels are compared to the character: "Preset  PCM-S" has two spaces where "Preset PCM-D"
    // has one.
    const Case cases[] = {
        {87, 64, 0, P::PCM_SYNTH_TONE, "Preset  PCM-S"},
        {87, 2, 0, P::PCM_SYNTH_TONE, "User PCM-S"},
        {87, 3, 0, P::PCM_SYNTH_TONE, "Preset  PCM-S"},
        {86, 0, 0, P::PCM_DRUM_KIT, "User PCM-D"},
        {86, 64, 0, P::PCM_DRUM_KIT, "Preset PCM-D"},
        {86, 65, 0, P::PCM_DRUM_KIT, ""},
        {88, 101, 0, P::SUPERNATURAL_DRUM_KIT, "ExSN6"},
        {88, 5, 0, P::SUPERNATURAL_DRUM_KIT, ""},
        {89, 100, 5, P::SUPERNATURAL_ACOUSTIC_TONE, "ExSN5 SN-T"},
        {89, 101, 0, P::SUPERNATURAL_ACOUSTIC_TONE, "ExSN6 SN-T"},
        {89, 70, 0, P::SUPERNATURAL_ACOUSTIC_TONE, ""},
        {92, 0, 0, P::PCM_DRUM_KIT, "SRX01 PCM-D"},
        {92, 11, 0, P::PCM_DRUM_KIT, "SRX07 PCM-D"},
        {92, 19, 0, P::PCM_DRUM_KIT, "SRX09 PCM-D"},
        {92, 1, 0, P::PCM_DRUM_KIT, ""},
        {92, 20, 0, P::PCM_DRUM_KIT, ""},
        {93, 0, 0, P::PCM_SYNTH_TONE, "SRX01 PCM-T"},
        {93, 6, 0, P::PCM_SYNTH_TONE, "SRX05 PCM-T"},
        {93, 7, 0, P::PCM_SYNTH_TONE, "SRX06 PCM-T"},
        {93, 22, 0, P::PCM_SYNTH_TONE, "SRX09 PCM-T"},
        {93, 24, 0, P::PCM_SYNTH_TONE, "SRX11 PCM-T"},
        {93, 25, 0, P::PCM_SYNTH_TONE, ""},
        {93, 26, 0, P::PCM_SYNTH_TONE, "SRX12 PCM-T"},
        {93, 27, 0, P::PCM_SYNTH_TONE, ""},
        {95, 4, 0, P::SUPERNATURAL_SYNTH_TONE, "Preset SN-S"},
        {96, 0, 0, P::PCM_DRUM_KIT, ""},
        {97, 1, 0, P::PCM_SYNTH_TONE, ""},
        {120, 0, 0, P::PCM_DRUM_KIT, "GM2 Drum Kit"},
        {121, 3, 0, P::PCM_SYNTH_TONE, "GM2 Tone"},
        {0, 0, 0, P::PCM_SYNTH_TONE, ""},
        {90, 0, 0, P::PCM_SYNTH_TONE, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.msb << "/" << c.lsb << "/" << c.pc);
        const SelectedTone t(static_cast<std::uint8_t>(c.msb), static_cast<std::uint8_t>(c.lsb), static_cast<std::uint8_t>(c.pc));
        EXPECT_EQ(t.ProgramType(), c.type);
        EXPECT_EQ(t.ProgramBank(), c.bank);
        // The id is a three-digit number in base 128, so different 7-bit inputs never share one:
        // 89/100/5 gives (89 * 128 + 100) * 128 + 5 = 1470981. That is the one row with a program
        // other than 0, and so the one to show that the program is added.
        EXPECT_EQ(t.Id(), static_cast<std::uint32_t>((c.msb * 128 + c.lsb) * 128 + c.pc));
    }
    // A literal, apart from the formula above: 87 * 128 + 64 = 11200, and times 128 that is
    // 1433600.
    EXPECT_EQ(SelectedTone(87, 64, 0).Id(), 1433600u);
}

}  // namespace
}  // namespace velmora::core
