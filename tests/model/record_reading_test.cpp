// How the block records read odd replies: short ones (whatever lies past the end reads 255, or 65535
// for a 16-bit value, the checksum and the F7 just past the data included), the
// composed nibble values, and the SuperNATURAL drum key's split of the instrument number.
#include "core/received_data.h"
#include "core/sysex.h"
#include "model/pcm_drum_kit.h"
#include "model/pcm_synth_tone.h"
#include "model/supernatural_acoustic_tone.h"
#include "model/supernatural_drum_kit.h"
#include "model/supernatural_synth_tone.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace velmora {
namespace {

using namespace model;

// A DT1 reply whose data block is `data`.
core::ReceivedData Reply(std::vector<std::uint8_t> data) {
    // The whole message goes in, header, checksum and F7 included, so a short reply still has two
    // bytes after its data. One address serves for every kind of record here; a record finds its
    // fields by their offset from the start of the data.
    return core::ReceivedData(core::SystemExclusiveDT1Message(core::Address{0x19, 0x00, 0x00, 0x00}, data));
}
// A reply of `count` data bytes that all hold `value`.
core::ReceivedData Filled(std::size_t count, std::uint8_t value = 0x01) {
    // The default of 1 differs from both 0 and 255, so a byte that was read can be told from a
    // field left at zero and from an absent value.
    return Reply(std::vector<std::uint8_t>(count, value));
}
// A reply of `count` zero bytes with some bytes set.
core::ReceivedData With(std::size_t count, std::vector<std::pair<int, std::vector<std::uint8_t>>> at) {
    // Positions are plain indexes into the data, so a block address such as 01 19 is written as 1
    // * 128 + 25 = 153. The caller must keep position plus length within `count`, as the copy
    // below writes by index and does not grow the vector. Where two entries overlap, the later one
    // wins.
    std::vector<std::uint8_t> data(count, 0);
    for (const auto& [position, bytes] : at)
        for (std::size_t k = 0; k < bytes.size(); ++k) data[static_cast<std::size_t>(position) + k] = bytes[k];
    return Reply(data);
}

// What a twelve-character name reads as when the reply holds none of it: one 255 for each
// character. The cast is needed because char may be signed.
const std::string kAbsentName(12, static_cast<char>(0xFF));

// One short reply with its expectations. `what` also becomes the last part of the test's name, so
// it must be unique in the list and hold only letters, digits and underscores.
struct TruncatedCase {
    const char* what;
    std::function<void()> check;
};

class TruncatedReply : public ::testing::TestWithParam<TruncatedCase> {};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `TruncatedCase`. Without it a failure would show the struct's raw bytes.
void PrintTo(const TruncatedCase& c, std::ostream* os) { *os << c.what; }

// The lambda builds its own reply and record. It uses EXPECT and not ASSERT, so one wrong field
// does not hide the ones after it.
TEST_P(TruncatedReply, ReadsTheValuesPastTheEndAsAbsent) { GetParam().check(); }

// The closing lambda names each instance after `what`, so a case can be picked with a filter and
// not just by its index.
INSTANTIATE_TEST_SUITE_P(
    Records, TruncatedReply,
    ::testing::Values(
        TruncatedCase{"EmptyMessageGivesAbsentEverywhere",
                      [] {
                          // Built without Reply, so there is no header, checksum or F7 either, and
                          // even offset 0 lies past the end.
                          const core::ReceivedData nothing{std::vector<std::uint8_t>{}};
                          const PCMSynthTone tone(nothing);
                          EXPECT_EQ(tone.pCMSynthToneCommon.Name, kAbsentName);
                          EXPECT_EQ(tone.pCMSynthToneCommon.Level, 255);
                          // A switch is on for any byte but 0, so an absent one, read as 255,
                          // comes out on.
                          EXPECT_TRUE(tone.pCMSynthToneCommon.LegatoSwitch);
                          EXPECT_EQ(tone.pCMSynthToneCommon.MatrixControlSens[3][3], 255);
                          // Four single reads of 255 composed and kept to 16 bits, not one marker.
                          EXPECT_EQ(tone.pCMSynthTonePartial.WaveNumberL, (((255 * 16 + 255) * 16 + 255) * 16 + 255) % 65536);
                          // A tone made from a single reply fills its common block and a
                          // placeholder partial from the same bytes; the blocks held as optionals
                          // stay empty.
                          EXPECT_FALSE(tone.pCMSynthTonePMT.has_value());
                          EXPECT_FALSE(tone.pCMSynthToneCommon2.has_value());
                          const SuperNATURALDrumKitKey key(nothing);
                          // The absent instrument number reads 65535. That is above 168, so it
                          // falls in bank 1, and the slot for bank 0 stays 0.
                          EXPECT_EQ(key.BankNumber, 1);
                          EXPECT_EQ(key.InstNumber[0], 0);
                          EXPECT_EQ(key.InstNumber[1], 86);  // 65535 - 169 kept to 8 bits
                          // The tune counts as absent as a whole. Composed from single reads of
                          // 255 it would end in 255 * 16 + 255 = 4335, whose low byte is 239.
                          EXPECT_EQ(key.Tune, 255);
                      }},
        TruncatedCase{"PCMSynthPlaceholderPartialReadsPastTheCommonBlock",
                      [] {
                          // The 80-byte common block: the partial's filter bytes 00 50 and 00 51 fall on
                          // the checksum and F7, and 00 52 lies beyond the message: all absent.
                          const PCMSynthTone tone(Filled(80));
                          // Still inside the 80 data bytes, so it keeps the filler 1 and shows
                          // that the common block itself is complete.
                          EXPECT_EQ(tone.pCMSynthToneCommon.MatrixControlSens[3][3], 1);
                          EXPECT_EQ(tone.pCMSynthTonePartial.TVF.TVFEnvVelocityCurve, 255);
                          // The raw F7 would read 247; 255 shows that the reader stops at the end
                          // of the data and not at the end of the message.
                          EXPECT_EQ(tone.pCMSynthTonePartial.TVF.TVFEnvVelocitySens, 255);
                          EXPECT_EQ(tone.pCMSynthTonePartial.TVF.TVFEnvTime1VelocitySens, 255);
                          EXPECT_EQ(tone.pCMSynthTonePartial.PitchEnv.PitchEnvLevel[4], 1);  // 00 47
                          // The last step lies at 01 19, index 153, far beyond this 80-byte block.
                          EXPECT_EQ(tone.pCMSynthTonePartial.LFOStep[15], 255);
                      }},
        TruncatedCase{"PCMSynthCommon2ComposesAbsentNibblesAs255",
                      [] {
                          // 15 data bytes: 00 0F (the checksum), 00 10 (the F7) and the rest absent.
                          const PCMSynthToneCommon2 c2(Filled(15));
                          EXPECT_EQ(c2.ToneCategory, 255);
                          // This field is composed from two single reads: 255 * 16 + 255 = 4335,
                          // and its low byte is 239, so absence does not show as 255 here.
                          EXPECT_EQ(c2.MissingInDocs, (255 * 16 + 255) & 0xFF);
                          EXPECT_EQ(c2.PhraseOctaveShift, 255);
                          EXPECT_TRUE(c2.TFXSwitch);
                          // The result is 4335. Four absent nibbles would have given 65519, so
                          // just two of them enter this phrase number.
                          EXPECT_EQ(c2.PhraseNumber, 255 * 16 + 255);  // kept to 16 bits
                      }},
        TruncatedCase{"PCMDrumPlaceholderPartialReadsPastTheCommonBlock",
                      [] {
                          // Eighteen data bytes run from 00 00 to 00 11, which puts the checksum
                          // at 00 12 and the F7 at 00 13. The filler 0x41 is the letter A, so the
                          // name can be checked as text.
                          const PCMDrumKit kit(Filled(18, 0x41));
                          EXPECT_EQ(kit.pCMDrumKitCommon.Name, std::string(12, 'A'));
                          EXPECT_EQ(kit.pCMDrumKitCommon.DrumKitLevel, 0x41);
                          EXPECT_EQ(kit.pCMDrumKitPartial.PartialRandomPitchDepth, 0x41);  // 00 11
                          EXPECT_EQ(kit.pCMDrumKitPartial.PartialPan, 255);  // the checksum
                          EXPECT_EQ(kit.pCMDrumKitPartial.PartialRandomPanDepth, 255);  // the F7
                          EXPECT_EQ(kit.pCMDrumKitPartial.PartialAlternatePanDepth, 255);
                          EXPECT_TRUE(kit.pCMDrumKitPartial.WMT[0].WMTWaveSwitch);
                          // Here the wave number is read as one group, so absence gives the 16-bit
                          // marker 65535. The PCM synth partial composes four single reads instead
                          // and gets 65519.
                          EXPECT_EQ(kit.pCMDrumKitPartial.WMT[0].WMTWaveNumberL, 65535);
                          // A field that the drum's block has no byte for is not read at all, so
                          // it keeps its initial 0 where an absent byte would have given 255.
                          EXPECT_EQ(kit.pCMDrumKitPartial.TVF.TVFCutoffKeyfollow, 0);  // not in this block
                          EXPECT_FALSE(kit.pCMDrumKitCommonCompEQ.has_value());
                          EXPECT_FALSE(kit.pCMDrumKitCommon2.has_value());
                      }},
        TruncatedCase{"WaveNumberEndingInsideItsGroupIsAbsentNotMixed",
                      [] {
                          // Layer 0's left wave number lies at 00 27 to 00 2A; the message ends at 00 29.
                          const WMT layer(Filled(0x28), 0x00, 0x21, 0);
                          // The four bytes of 1 at 00 23 to 00 26 are nibbles, high first, which
                          // makes 0x1111. The group just before the cut is thus still read in
                          // full.
                          EXPECT_EQ(layer.WMTWaveGroupID, 0x1111);
                          // Just the first of the four bytes is data. Mixing that 1 with three
                          // reads of 255 would give 73711, or 8175 in 16 bits, a number that looks
                          // like a real wave.
                          EXPECT_EQ(layer.WMTWaveNumberL, 65535);
                      }},
        TruncatedCase{"PCMDrumCommon2PhraseNeedsBothNibbles",
                      [] {
                          // 00 10 is present, 00 11 the checksum... so end the data at 00 0E.
                          const PCMDrumKitCommon2 c2(Filled(0x0F));
                          // Unlike `MissingInDocs` in the synth's second common block, this pair
                          // is tested as a whole, so it gives 255 and not 239.
                          EXPECT_EQ(c2.PhraseNumber, 255);
                          // This switch is kept as a plain byte, so the absent value shows as 255
                          // and not just as on.
                          EXPECT_EQ(c2.TFXSwitch, 255);
                      }},
        TruncatedCase{"ShortCompEqStillHasSixUnits",
                      [] {
                          // Zero filler makes a switch that was read come out off, while one past
                          // the end comes out on. A unit takes 14 bytes, so the 20 bytes cover
                          // unit 0 and the first six bytes of unit 1.
                          const PCMDrumKitCommonCompEQ q(Filled(20, 0));
                          EXPECT_FALSE(q.CompEq[0].CompSwitch);
                          EXPECT_EQ(q.CompEq[1].EQMidQ, 255);  // 00 19 is past the checksum and F7
                          // Unit 5 starts at offset 70, wholly past the end, yet it exists and
                          // holds absent values: the number of units does not depend on the
                          // reply's length.
                          EXPECT_TRUE(q.CompEq[5].EQSwitch);
                          EXPECT_EQ(q.CompEq[5].EQHighGain, 255);
                      }},
        TruncatedCase{"SuperNATURALSynthCommonWithOnlyItsName",
                      [] {
                          // The data ends with the name's last character, so the first field after
                          // the name already falls on the checksum.
                          const SuperNATURALSynthTone tone(Filled(12, 'Z'));
                          const auto& c = tone.superNATURALSynthToneCommon;
                          EXPECT_EQ(c.Name, std::string(12, 'Z'));
                          EXPECT_EQ(c.PortamentoTime, 255);
                          EXPECT_TRUE(c.TFXSwitch);
                          EXPECT_EQ(c.UnisonSize, 255);
                          // This phrase number is a four-byte group read as one 16-bit value,
                          // hence 65535, where the PCM synth's second common block gives 4335.
                          EXPECT_EQ(c.PhraseNumber, 65535);
                          EXPECT_FALSE(tone.superNATURALSynthTonePartial.has_value());
                          EXPECT_FALSE(tone.superNATURALSynthToneMisc.has_value());
                      }},
        TruncatedCase{"SuperNATURALSynthPartialWithFortyBytes",
                      [] {
                          const SuperNATURALSynthTonePartial p(Filled(40, 0x05));
                          EXPECT_EQ(p.ModulationLFORate, 0x05);                     // 00 27
                          EXPECT_TRUE(p.ModulationLFOTempoSyncSwitch);              // 00 28, the checksum: 255
                          EXPECT_EQ(p.ModulationLFOTempoSyncNote, 255);             // 00 29, the F7
                          EXPECT_EQ(p.OSCPulseWidthShift, 255);                     // 00 2A
                          EXPECT_EQ(p.AMPLevelKeyfollow, 255);
                          EXPECT_EQ(p.WaveNumber, 65535);
                      }},
        TruncatedCase{"SuperNATURALAcousticPhraseIs255OnceItsSecondByteIsMissing",
                      [] {
                          // 27 data bytes: 00 1B (the checksum), 00 1C (the F7) and 00 1D absent.
                          const SuperNATURALAcousticTone tone(Filled(27, 0x02));
                          const auto& c = tone.superNATURALAcousticToneCommon;
                          EXPECT_EQ(c.OctaveShift, 0x02);
                          EXPECT_EQ(c.Category, 255);
                          EXPECT_EQ(c.PhraseNumber, 255);
                          EXPECT_TRUE(c.TFXSwitch);
                          EXPECT_EQ(c.ModifyParameter32, 255);
                      }},
        TruncatedCase{"SuperNATURALDrumKeyWithoutItsInstrumentField", [] {
                          // The instrument field needs four bytes and only its first is there. The
                          // 3 is not mixed in: bank and number come out just as for an empty
                          // message.
                          const SuperNATURALDrumKitKey key(Filled(1, 0x03));
                          EXPECT_EQ(key.BankNumber, 1);
                          EXPECT_EQ(key.InstNumber[1], 86);
                          EXPECT_EQ(key.Level, 255);
                          EXPECT_EQ(key.OutputAssign, 255);
                      }}),
    [](const auto& info) { return std::string(info.param.what); });

// The composed values: nibbles high first, bytes not masked, carries out of the width dropped.
TEST(RecordNibbles, ComposeAsTheModuleSends) {
    // Only the low two nibbles count here: 15 * 16 + 3 = 243.
    EXPECT_EQ(PCMSynthToneCommon2(With(60, {{0x38, {0x00, 0x00, 0x0F, 0x03}}})).PhraseNumber, 243);
    EXPECT_EQ(PCMSynthToneCommon2(With(60, {{0x11, {0x0A, 0x05}}})).MissingInDocs, 165);
    // All four nibbles count here: 0 * 4096 + 3 * 256 + 15 * 16 + 10 = 1018.
    EXPECT_EQ(PCMSynthTonePartial(With(154, {{0x2C, {0x00, 0x03, 0x0F, 0x0A}}})).WaveNumberL, 1018);
    EXPECT_EQ(PCMSynthTonePartial(With(154, {{0x0A, {0x07, 0x0F}}})).PartialDelayTime, 127);
    // Addresses carry seven bits per byte, so 01 00 is index 128. Reading it as 256 would run past
    // this 154-byte block.
    EXPECT_EQ(PCMSynthTonePartial(With(154, {{128, {0x33}}})).LFO2.LFODelayTime, 0x33);  // 01 00
    EXPECT_EQ(PCMSynthTonePartial(With(154, {{153, {0x44}}})).LFOStep[15], 0x44);        // 01 19
    EXPECT_EQ(PCMDrumKitCommon2(With(50, {{0x10, {0x0E, 0x0C}}})).PhraseNumber, 236);
    // The layer starts at 0x21 and its left wave number six bytes on: 2 * 256 + 10 * 16 + 3 = 675.
    EXPECT_EQ(WMT(With(195, {{0x21 + 6, {0x00, 0x02, 0x0A, 0x03}}}), 0, 0x21, 0).WMTWaveNumberL, 675);
    EXPECT_EQ(SuperNATURALSynthToneCommon(With(64, {{0x37, {0x01, 0x02, 0x03, 0x04}}})).PhraseNumber, 4660);
    // A first byte of 0x10 is worth 16 * 4096 = 65536, which drops out of 16 bits and leaves the
    // final 1.
    EXPECT_EQ(SuperNATURALSynthToneCommon(With(64, {{0x37, {0x10, 0x00, 0x00, 0x01}}})).PhraseNumber, 1);
    EXPECT_EQ(SuperNATURALSynthTonePartial(With(61, {{0x35, {0x00, 0x01, 0x0C, 0x01}}})).WaveNumber, 449);
    EXPECT_EQ(SuperNATURALAcousticToneCommon(With(70, {{0x1C, {0x0F, 0x03}}})).PhraseNumber, 243);
    EXPECT_EQ(SuperNATURALDrumKitKey(With(19, {{0x08, {0x00, 0x00, 0x08, 0x00}}})).Tune, 128);
    // The tune is kept to 8 bits, so 256 becomes 0. The next line reaches the same 256 through a
    // byte above 0x0F.
    EXPECT_EQ(SuperNATURALDrumKitKey(With(19, {{0x08, {0x00, 0x01, 0x00, 0x00}}})).Tune, 0);
    EXPECT_EQ(SuperNATURALDrumKitKey(With(19, {{0x08, {0x00, 0x00, 0x10, 0x00}}})).Tune, 0);
}

// Switches are true for any byte but 0; bytes read "as sent" keep every value.
TEST(RecordSwitches, AnyNonZeroByteIsOnAndPlainBytesKeepTheirValue) {
    // 2 and 0x7F would catch a switch that compares with 1 or tests the lowest bit; 0x7F is also
    // the largest value a SysEx data byte can hold.
    for (std::uint8_t b : {std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{0x7F}}) {
        // The cast makes the trace print a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(int(b));
        // The PMT's entries are nine bytes apart and its first switch is at 0x05, so index 2 lies
        // at 5 + 18 = 23.
        EXPECT_TRUE(PCMSynthTonePMT(With(41, {{0x05 + 9 * 2, {b}}})).PMTPartialSwitch[2]);
        EXPECT_TRUE(PCMSynthTonePartial(With(154, {{0x12, {b}}})).PartialReceiveBender);
        EXPECT_TRUE(PCMDrumKitPartial(With(195, {{0xC1, {b}}})).OneShotMode);
        EXPECT_TRUE(SuperNATURALSynthTonePartial(With(61, {{0x1E, {b}}})).LFOTempoSyncSwitch);
        EXPECT_EQ(PCMDrumKitCommon2(With(50, {{0x31, {b}}})).TFXSwitch, b);
        // Two neighbouring bytes of one layer are stored in different ways: the random pan switch
        // as a bool, the alternate pan switch as the byte sent.
        const WMT layer(With(195, {{0x21 + 22, {b}}, {0x21 + 23, {b}}}), 0, 0x21, 0);
        EXPECT_TRUE(layer.WMTWaveRandomPanSwitch);
        EXPECT_EQ(layer.WMTWaveAlternatePanSwitch, b);
    }
    EXPECT_FALSE(PCMDrumKitPartial(With(195, {})).OneShotMode);
    // The byte at 00 12 is a keyword flag, not the TFX switch.
    EXPECT_EQ(PCMDrumKitCommon2(With(50, {{0x12, {1}}})).TFXSwitch, 0);
}

// A zero byte inside a name does not end it, and trailing spaces are not trimmed, so a name's
// length is fixed by its field.
TEST(RecordNames, KeepEveryByteAsACharacter) {
    const auto c = PCMSynthToneCommon(With(80, {{0, {'A', 0, ' ', 'B', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}}}));
    // The explicit length is needed: built from the literal alone, the string would stop at the
    // zero after the A.
    EXPECT_EQ(c.Name, std::string("A\0 B        ", 12));
    EXPECT_EQ(c.Name.size(), 12u);
    // The SuperNATURAL acoustic tone's and drum kit's names have sixteen characters; a reply that
    // ends inside one gives 255 for each character it does not reach.
    const std::string sixteen = "Grand Piano WXYZ";
    const std::vector<std::uint8_t> bytes(sixteen.begin(), sixteen.end());
    EXPECT_EQ(SuperNATURALAcousticToneCommon(With(70, {{0, bytes}})).Name, sixteen);
    EXPECT_EQ(SuperNATURALDrumKitCommon(With(20, {{0, bytes}})).Name, sixteen);
    // Fourteen data bytes put characters 14 and 15 on the checksum and the F7, and both read 255.
    EXPECT_EQ(SuperNATURALDrumKitCommon(With(14, {{0, {bytes.begin(), bytes.begin() + 14}}})).Name, sixteen.substr(0, 14) + "\xFF\xFF");
}

TEST(UnreadBytes, HaveNoEffectOnTheRecord) {
    // Offsets in the 61-byte partial block that no field is read from. The two records below
    // differ in these bytes alone, so a field that differs has been read from one of them.
    const std::vector<int> skipped = {0x02, 0x2B, 0x32, 0x33};
    std::vector<std::pair<int, std::vector<std::uint8_t>>> noise;
    for (int at : skipped) noise.push_back({at, {0x55}});
    const SuperNATURALSynthTonePartial quiet(With(61, {})), noisy(With(61, noise));
    EXPECT_EQ(quiet.OSCWaveVariation, noisy.OSCWaveVariation);
    EXPECT_EQ(quiet.OSCPulseWidthShift, noisy.OSCPulseWidthShift);
    EXPECT_EQ(quiet.LevelAftertouchSens, noisy.LevelAftertouchSens);
    EXPECT_EQ(quiet.WaveGain, noisy.WaveGain);
    // The first byte of this block is not read either; the attack value comes from offset 1 and
    // stays 0.
    EXPECT_EQ(SuperNATURALSynthToneMisc(With(7, {{0, {0x7F}}})).AttackTimeIntervalSens, 0);
}

TEST(SuperNATURALDrumKitKey, SplitsTheInstrumentIntoBankAndNumber) {
    struct Case {
        std::vector<std::uint8_t> field;
        int bank, inst0, inst1;
    };
    // The split lies between 168 and 169: 0xA8 stays in bank 0 as 168, 0xA9 becomes number 0 of
    // bank 1, and 0x122 = 290 gives 290 - 169 = 121. For 0x7FF the rest, 1878, is kept to 8 bits
    // as 86. The last row shows that the top nibble is left out: 0F 00 00 05 reads as 5.
    for (const Case& c : std::vector<Case>{{{0x00, 0x00, 0x0A, 0x08}, 0, 168, 0},
                                           {{0x00, 0x00, 0x0A, 0x09}, 1, 0, 0},
                                           {{0x00, 0x01, 0x02, 0x02}, 1, 0, 121},
                                           {{0x00, 0x07, 0x0F, 0x0F}, 1, 0, 86},
                                           {{0x0F, 0x00, 0x00, 0x05}, 0, 5, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(c.field));
        const SuperNATURALDrumKitKey key(With(19, {{0, c.field}}));
        EXPECT_EQ(key.BankNumber, c.bank);
        EXPECT_EQ(key.InstNumber[0], c.inst0);
        EXPECT_EQ(key.InstNumber[1], c.inst1);
    }
    SuperNATURALDrumKitKey key;
    // The way back must undo the split: 290 is stored as bank 1, number 121, and 169 + 121 gives
    // 290 again.
    key.SetInstrument(290);
    EXPECT_EQ(key.ModuleInstrumentNumber(), 290);
    // The number's field as the map has it, four nibbles at the key block's start for 0-512, whose
    // every number the low nibbles the record holds can carry.
    const MapParameter& field = SuperNATURALDrumKitKey::InstrumentParameter();
    EXPECT_EQ(field.name, "SDKN_INST_NUM");
    EXPECT_EQ(field.offset, 0);
    EXPECT_EQ(field.size, 4);
    EXPECT_EQ(field.encoding, Encoding::NIBBLES4);
    EXPECT_EQ(field.max, 512);
    // Two nibbles would reach only 255, so 512 needs at least three. If the map's maximum grew
    // past what the kept nibbles can carry, this line would fail.
    EXPECT_LT(field.max, 1 << (4 * SuperNATURALDrumKitKey::kInstrumentNibbles));
}

TEST(CompEq, ArgumentFreeUnitIsAllZeroAndEachUnitFollowsTheStride) {
    const CompEq empty;
    EXPECT_FALSE(empty.CompSwitch);
    EXPECT_FALSE(empty.EQSwitch);
    EXPECT_EQ(empty.EQHighGain, 0);
    std::vector<std::uint8_t> data(84);
    // Every byte equals its own offset, so the expected values below are the offsets the fields
    // were read from.
    std::iota(data.begin(), data.end(), 0);
    const PCMDrumKitCommonCompEQ pcm(Reply(data));
    const SuperNATURALDrumKitCommonCompEQ sn(Reply(data));
    // Unit 2 starts at 2 * 14 = 28 and this field is one byte in, giving 29 or 0x1D.
    EXPECT_EQ(pcm.CompEq[2].CompAttackTime, 0x1D);
    EXPECT_EQ(pcm.CompEq[5].CompThreshold, 0x49);
    // 5 * 14 + 13 = 83, the last byte of the block, so six units of 14 bytes fill the 84 exactly.
    EXPECT_EQ(pcm.CompEq[5].EQHighGain, 0x53);
    // The SuperNATURAL kit follows the same stride: 5 * 14 + 2 = 72.
    EXPECT_EQ(sn.CompEQ[5].CompReleaseTime, 72);
}

TEST(UndocumentedParameters, HoldEachByteUnderItsPosition) {
    std::vector<std::uint8_t> data(37);
    std::iota(data.begin(), data.end(), 0);
    const Undocumented_Parameters u(Reply(data));
    // Since a byte's value is its offset, each member must equal the position in its own row. The
    // check after the loop names one member directly, so it does not lean on the table.
    for (const auto& f : Undocumented_Parameters::Fields())
        EXPECT_EQ(u.*std::get<std::uint8_t Undocumented_Parameters::*>(f.member), f.position) << f.name;
    EXPECT_EQ(u.Data_36, 36);
}

// A row's position is its parameter's offset from the record's reference place; in a block with the
// keyfollow bytes a row moves on by those before it; a name the map lacks places the row nowhere, so
// it is neither read nor left to read a wrong byte.
TEST(RecordRows, TakeTheirPlaceFromTheMap) {
    // A small record made only for this test. Its zero defaults show afterwards which members were
    // left unread.
    struct Probe {
        std::uint8_t cutoff = 0, keyfollow = 0, curve = 0, unknown = 0;
    };
    constexpr auto rows = std::to_array<Row<Probe>>({
        {"cutoff", "RFPT_CUTOFF", Read::ByteRelative, &Probe::cutoff},
        {"keyfollow", "RFPT_CUTOFF_KF", Read::ByteRelative, &Probe::keyfollow, {}, true},
        {"curve", "RFPT_CUTOFF_VCRV", Read::ByteRelative, &Probe::curve},
        {"unknown", "RFPT_CUTOFF_NOT_IN_THE_MAP", Read::ByteRelative, &Probe::unknown},
    });
    // Resolving looks the names up in the map and yields places relative to the origin, so one
    // result can serve both the synth and the drum block.
    const auto fields = Resolve(rows, PCMSynthTonePartial::kTVFOrigin);
    // ASSERT, because the lines below index up to `fields[3]`.
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0].position, 1);
    EXPECT_EQ(fields[1].position, 2);
    // `curve` has the same position as `keyfollow` because positions are counted as if the
    // keyfollow byte were not there. The shift of 1 is added only in a block that has it: 2 + 1 =
    // 3 in the synth's, plain 2 in the drum's.
    EXPECT_EQ(fields[2].position, 2);
    EXPECT_EQ(fields[2].keyfollowShift, 1);
    EXPECT_FALSE(fields[3].IsPlaced());

    Probe synth;
    // Cutoff is one past the origin and sits at 0x49, so the three bytes land on cutoff, keyfollow
    // and the shifted curve.
    ReadFields<Probe>(synth, fields, With(154, {{0x49, {5, 6, 7}}}), PCMSynthTonePartial::kTVFOrigin);
    EXPECT_EQ(synth.cutoff, 5);
    EXPECT_EQ(synth.keyfollow, 6);
    EXPECT_EQ(synth.curve, 7);
    EXPECT_EQ(synth.unknown, 0);
    Probe drum;
    // The same fields with the drum's origin: only two bytes are set, as curve follows cutoff
    // directly here. Had the shift been applied, curve would have read the 0 after the 7.
    ReadFields<Probe>(drum, fields, With(195, {{Pos(0x01, 0x23), {5, 7}}}), PCMDrumKitPartial::kTVFOrigin);
    EXPECT_EQ(drum.cutoff, 5);
    EXPECT_EQ(drum.keyfollow, 0);
    EXPECT_EQ(drum.curve, 7);
    EXPECT_EQ(drum.unknown, 0);
}

TEST(SuperNATURALSynthToneMisc, ReadsItsSixBytes) {
    // Seven bytes are sent but the first is not read; the six fields take offsets 1 to 6, so 0x11
    // is the attack value, 17.
    const SuperNATURALSynthToneMisc m(Reply({0x00, 0x11, 0x22, 0x33, 0x01, 0x05, 0x00}));
    EXPECT_EQ(m.AttackTimeIntervalSens, 17);
    EXPECT_EQ(m.ReleaseTimeIntervalSens, 34);
    EXPECT_EQ(m.PortamentoTimeIntervalSens, 51);
    EXPECT_EQ(m.EnvelopeLoopMode, 1);
    EXPECT_EQ(m.EnvelopeLoopSyncNote, 5);
    EXPECT_FALSE(m.ChromaticPortamento);
}

}  // namespace
}  // namespace velmora
