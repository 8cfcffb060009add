// Which reader a record's row reads its value with. A row takes it from its map parameter's form
// unless it names one of its own, so a wrong size or encoding in the map, or a wrong derivation,
// would change how a reply is read (a short reply's 255s, a damaged nibble's weight) without any
// round trip noticing. The cases pin what the map's own lines state and the reader the records use
// today, for rows of each kind.
#include "model/common_mfx.h"
#include "model/parameter_table.h"
#include "model/pcm_drum_kit.h"
#include "model/pcm_synth_tone.h"
#include "model/studio_set_blocks.h"
#include "model/studio_set_parts.h"
#include "model/supernatural_acoustic_tone.h"
#include "model/supernatural_drum_kit.h"
#include "model/supernatural_synth_tone.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using namespace model;

// What a record's resolved rows say of the row that fills one member.
struct RowFacts {
    std::string parameter;
    Read read = Read::Byte;
    int bytes = 0;
    bool placed = false;
};

template <class R, class M>
std::optional<RowFacts> FactsOf(M R::*member) {
    for (const Field<R>& f : R::Fields()) {
        const auto* held = std::get_if<M R::*>(&f.member);
        if (held != nullptr && *held == member) return RowFacts{std::string(f.parameter), f.read, f.bytes, f.IsPlaced()};
    }
    return std::nullopt;
}

struct ReaderCase {
    const char* what;
    std::optional<RowFacts> row;
    // As the map's line for the parameter states it.
    const char* parameter;
    int size;
    Encoding encoding;
    // The reader the record uses.
    Read read;
};

std::vector<ReaderCase> Cases() {
    using E = Encoding;
    return {
        // One byte: at its position, or by the section's two position bytes.
        {"PCMSynthToneCommon.Level", FactsOf(&PCMSynthToneCommon::Level), "RFPC_LEVEL", 1, E::SEVEN_BIT, Read::Byte},
        {"LFO.LFOWaveform", FactsOf(&LFO::LFOWaveform), "RFPT_LFO1_FORM", 1, E::SEVEN_BIT, Read::Byte},
        {"TVF.TVFCutoffFrequency", FactsOf(&TVF::TVFCutoffFrequency), "RFPT_CUTOFF", 1, E::SEVEN_BIT, Read::ByteRelative},
        {"TVA.TVAEnvTime", FactsOf(&TVA::TVAEnvTime), "RFPT_AENV_T1", 1, E::SEVEN_BIT, Read::ByteRelative},
        {"SuperNATURALSynthTonePartial.OSCWave", FactsOf(&SuperNATURALSynthTonePartial::OSCWave), "SHPT_OSC_WAVE", 1,
         E::SEVEN_BIT, Read::Byte},
        {"CommonMFX.MFXType", FactsOf(&CommonMFX::MFXType), "RFPF_MFX_TYPE", 1, E::SEVEN_BIT, Read::Byte},
        // Switches the record keeps as the byte sent.
        {"PCMDrumKitCommon2.TFXSwitch", FactsOf(&PCMDrumKitCommon2::TFXSwitch), "RFRC2_TFX_SW", 1, E::SEVEN_BIT, Read::Byte},
        {"WMT.WMTWaveAlternatePanSwitch", FactsOf(&WMT::WMTWaveAlternatePanSwitch), "RFRT_WMT1_PAN_ALT", 1, E::SEVEN_BIT,
         Read::Byte},
        // Switches held as booleans: an absent byte reads on.
        {"PCMSynthToneCommon.LegatoSwitch", FactsOf(&PCMSynthToneCommon::LegatoSwitch), "RFPC_LEGATO_SW", 1, E::SEVEN_BIT,
         Read::Bool},
        {"PCMSynthTonePMT.PMTPartialSwitch", FactsOf(&PCMSynthTonePMT::PMTPartialSwitch), "RFPX_TMT1_SW", 1, E::SEVEN_BIT,
         Read::Bool},
        {"CompEq.CompSwitch", FactsOf(&CompEq::CompSwitch), "RFRCQ_COMP1_SW", 1, E::SEVEN_BIT, Read::Bool},
        {"LFO.LFOKeyTrigger", FactsOf(&LFO::LFOKeyTrigger), "RFPT_LFO1_KEY_TRIG", 1, E::SEVEN_BIT, Read::Bool},
        {"SuperNATURALSynthToneCommon.TFXSwitch", FactsOf(&SuperNATURALSynthToneCommon::TFXSwitch), "SHPC_TFX_SW", 1,
         E::SEVEN_BIT, Read::Bool},
        // Two nibbles: as one value, or nibble by nibble.
        {"PCMDrumKitCommon2.PhraseNumber", FactsOf(&PCMDrumKitCommon2::PhraseNumber), "RFRC2_PHRASE", 2, E::NIBBLES2,
         Read::Nibbles2OneRead},
        {"SuperNATURALAcousticToneCommon.PhraseNumber", FactsOf(&SuperNATURALAcousticToneCommon::PhraseNumber),
         "SNTC_PHRASE", 2, E::NIBBLES2, Read::Nibbles2OneRead},
        {"LFO.LFORate", FactsOf(&LFO::LFORate), "RFPT_LFO1_RATE", 2, E::NIBBLES2, Read::Nibbles2},
        {"PCMSynthTonePartial.PartialDelayTime", FactsOf(&PCMSynthTonePartial::PartialDelayTime), "RFPT_DELAY_TIME", 2,
         E::NIBBLES2, Read::Nibbles2},
        // The low two of four nibbles, one by one from two bytes in.
        {"PCMSynthToneCommon2.PhraseNumber", FactsOf(&PCMSynthToneCommon2::PhraseNumber), "RFPC2_PHRASE", 4, E::NIBBLES4,
         Read::Nibbles2},
        // Four nibbles: as one value, nibble by nibble, or the low two of the group.
        {"WMT.WMTWaveNumberL", FactsOf(&WMT::WMTWaveNumberL), "RFRT_WMT1_WAV_NUML", 4, E::NIBBLES4, Read::Nibbles4OneRead},
        {"SuperNATURALSynthToneCommon.PhraseNumber", FactsOf(&SuperNATURALSynthToneCommon::PhraseNumber), "SHPC_PHRASE", 4,
         E::NIBBLES4, Read::Nibbles4OneRead},
        {"SuperNATURALSynthTonePartial.WaveNumber", FactsOf(&SuperNATURALSynthTonePartial::WaveNumber), "SHPT_WAV_NUML", 4,
         E::NIBBLES4, Read::Nibbles4OneRead},
        {"PCMSynthTonePartial.WaveNumberL", FactsOf(&PCMSynthTonePartial::WaveNumberL), "RFPT_WAV_NUML", 4, E::NIBBLES4,
         Read::Nibbles4},
        {"SuperNATURALDrumKitKey.Tune", FactsOf(&SuperNATURALDrumKitKey::Tune), "SDKN_PIT_FINE", 4, E::NIBBLES4,
         Read::Low2Of4},
        // Names: as many characters as the map gives them, twelve, or sixteen for the acoustic tone and
        // the SuperNATURAL drum kit.
        {"PCMSynthToneCommon.Name", FactsOf(&PCMSynthToneCommon::Name), "RFPC_NAME", 12, E::ASCII, Read::Name},
        {"PCMDrumKitPartial.Name", FactsOf(&PCMDrumKitPartial::Name), "RFRT_NAME", 12, E::ASCII, Read::Name},
        {"SuperNATURALSynthToneCommon.Name", FactsOf(&SuperNATURALSynthToneCommon::Name), "SHPC_NAME", 12, E::ASCII,
         Read::Name},
        {"SuperNATURALAcousticToneCommon.Name", FactsOf(&SuperNATURALAcousticToneCommon::Name), "SNTC_NAME", 16, E::ASCII,
         Read::Name},
        {"SuperNATURALDrumKitCommon.Name", FactsOf(&SuperNATURALDrumKitCommon::Name), "SDKC_NAME", 16, E::ASCII,
         Read::Name},
    };
}

TEST(RecordReaders, FollowTheMapsFormOrTheRowsOwnChoice) {
    for (const ReaderCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.row.has_value()) << "no row fills the member";
        EXPECT_TRUE(c.row->placed);
        EXPECT_EQ(c.row->parameter, c.parameter);
        const MapParameter* p = ParameterTable::Get().Find(c.parameter);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->size, c.size);
        EXPECT_EQ(p->encoding, c.encoding);
        EXPECT_EQ(c.row->read, c.read);
        if (c.read == Read::Name) {
            EXPECT_EQ(c.row->bytes, c.size) << "a name reads every character its parameter has";
        }
    }
}

// The rule on its own, on rows of a probe record: what the map's form gives, what a row may choose,
// and the rows that are refused, neither read nor written: one that reads past its parameter, or
// less of it without saying that it holds only part of it.
TEST(RecordReaders, ComeFromTheMapUnlessTheRowChoosesOne) {
    struct Probe {
        std::uint8_t byte = 0;
        bool on = false;
        std::array<bool, 4> ons{};
        std::uint8_t rate = 0;
        std::uint16_t wave = 0;
        std::uint16_t lowWave = 0;
        std::string name;
        std::uint8_t unnamed = 0;
        std::array<std::uint8_t, 4> four{};
        std::array<std::uint8_t, 16> sixteen{};
    };
    const auto AtPosition = OneByteRead::AtPosition, ByPositionBytes = OneByteRead::ByPositionBytes;
    const auto Refused = [](RowRefusal why) { return std::pair<std::optional<Read>, RowRefusal>{std::nullopt, why}; };
    const auto Reads = [](Read read) { return std::pair<std::optional<Read>, RowRefusal>{read, RowRefusal::NONE}; };
    struct Case {
        const char* what;
        Row<Probe> row;
        OneByteRead oneByte;
        std::pair<std::optional<Read>, RowRefusal> expected;
        int bytes = 0;  // of a row that is read
        int position = -1;  // where it is written out
        int step = 0;  // between the elements of an array
    };
    for (const Case& c : std::vector<Case>{
             // The map's reader.
             {"one byte", VELMORA_RECORD_ROW(Probe::byte, "RFPT_CUTOFF"), AtPosition, Reads(Read::Byte), 1},
             {"one byte of a section placed by its position bytes", VELMORA_RECORD_ROW(Probe::byte, "RFPT_CUTOFF"),
              ByPositionBytes, Reads(Read::ByteRelative), 1},
             {"a switch held as a boolean", VELMORA_RECORD_ROW(Probe::on, "RFPT_RX_BEND"), AtPosition, Reads(Read::Bool), 1},
             {"switches held as booleans", VELMORA_RECORD_ROW(Probe::ons, "RFPX_TMT1_SW").Steps(9), AtPosition,
              Reads(Read::Bool), 1, -1, 9},
             {"two nibbles", VELMORA_RECORD_ROW(Probe::rate, "RFPT_LFO1_RATE"), AtPosition, Reads(Read::Nibbles2OneRead), 2},
             {"four nibbles", VELMORA_RECORD_ROW(Probe::wave, "RFPT_WAV_NUML"), AtPosition, Reads(Read::Nibbles4OneRead), 4},
             {"a name of twelve", VELMORA_RECORD_ROW(Probe::name, "RFPC_NAME"), AtPosition, Reads(Read::Name), 12},
             {"a name of sixteen", VELMORA_RECORD_ROW(Probe::name, "SNTC_NAME"), AtPosition, Reads(Read::Name), 16},
             {"the last two of four nibbles, said", VELMORA_RECORD_ROW(Probe::lowWave, Where("RFPT_WAV_NUML", 2)).ReadsPart(),
              AtPosition, Reads(Read::Nibbles2OneRead), 2},
             {"the last two of four nibbles, not said", VELMORA_RECORD_ROW(Probe::lowWave, Where("RFPT_WAV_NUML", 2)),
              AtPosition, Refused(RowRefusal::READS_LESS)},
             {"the last twelve of a name's sixteen", VELMORA_RECORD_ROW(Probe::name, Where("SNTC_NAME", 4)), AtPosition,
              Refused(RowRefusal::READS_LESS)},
             {"a byte the map names nothing for, without a reader", VELMORA_RECORD_ROW(Probe::unnamed, Unnamed(3)),
              AtPosition, Refused(RowRefusal::NO_READER)},
             // A reader the row chooses.
             {"two nibbles one by one", VELMORA_RECORD_ROW(Probe::rate, "RFPT_LFO1_RATE").ReadBy(Read::Nibbles2),
              AtPosition, Reads(Read::Nibbles2), 2},
             {"the low two of four nibbles, said", VELMORA_RECORD_ROW(Probe::byte, "RFPT_WAV_NUML").ReadBy(Read::Low2Of4).ReadsPart(),
              AtPosition, Reads(Read::Low2Of4), 4},
             {"the low two of four nibbles, not said", VELMORA_RECORD_ROW(Probe::byte, "RFPT_WAV_NUML").ReadBy(Read::Low2Of4),
              AtPosition, Refused(RowRefusal::READS_LESS)},
             {"one byte of two nibbles", VELMORA_RECORD_ROW(Probe::rate, "RFPT_LFO1_RATE").ReadBy(Read::Byte), AtPosition,
              Refused(RowRefusal::READS_LESS)},
             {"an unnamed byte pair", VELMORA_RECORD_ROW(Probe::unnamed, Unnamed(3)).ReadBy(Read::Nibbles2), AtPosition,
              Reads(Read::Nibbles2), 2, 3},
             {"an unnamed name, whose length nothing gives", VELMORA_RECORD_ROW(Probe::name, Unnamed(3)).ReadBy(Read::Name),
              AtPosition, Refused(RowRefusal::NO_READER)},
             {"four nibbles from two", VELMORA_RECORD_ROW(Probe::wave, "RFPT_LFO1_RATE").ReadBy(Read::Nibbles4OneRead),
              AtPosition, Refused(RowRefusal::READS_PAST)},
             {"past the end, though said to be part",
              VELMORA_RECORD_ROW(Probe::lowWave, Where("RFPT_WAV_NUML", 2)).ReadBy(Read::Nibbles4).ReadsPart(), AtPosition,
              Refused(RowRefusal::READS_PAST)},
             {"a name the map lacks", VELMORA_RECORD_ROW(Probe::name, "RFPT_NOT_IN_THE_MAP").ReadBy(Read::Name), AtPosition,
              Refused(RowRefusal::NOT_IN_MAP)},
             // An array that names each element's parameter ('#' for its number from 1) lies where the
             // map places its first element, one step apart, and holds as many as the map names.
             {"elements named one by one", VELMORA_RECORD_ROW(Probe::four, "RFPF_MFX_CTRL#_SRC"), AtPosition,
              Reads(Read::Byte), 1, 5, 2},
             {"elements named one by one, next to each other", VELMORA_RECORD_ROW(Probe::four, "RFPF_MFX_CTRL_ASGN#"),
              AtPosition, Reads(Read::Byte), 1, 13, 1},
             {"fewer elements than the map names", VELMORA_RECORD_ROW(Probe::four, "RFPF_MFX_PRM#"), AtPosition,
              Refused(RowRefusal::OTHER_ELEMENTS)},
             {"more elements than the map names", VELMORA_RECORD_ROW(Probe::sixteen, "RFPF_MFX_CTRL#_SRC"), AtPosition,
              Refused(RowRefusal::OTHER_ELEMENTS)},
             {"elements the map lacks", VELMORA_RECORD_ROW(Probe::four, "RFPF_NOT_IN_THE_MAP#"), AtPosition,
              Refused(RowRefusal::NOT_IN_MAP)},
         }) {
        SCOPED_TRACE(c.what);
        const auto fields = Resolve(std::array<Row<Probe>, 1>{c.row}, {}, c.oneByte);
        const Field<Probe>& f = fields[0];
        EXPECT_EQ(f.refusal, c.expected.second) << RefusalText(f.refusal);
        EXPECT_EQ(f.IsPlaced(), c.expected.first.has_value());
        if (c.expected.first) {
            EXPECT_EQ(f.read, *c.expected.first);
            EXPECT_EQ(f.bytes, c.bytes);
            EXPECT_EQ(f.step[0], c.step);
        }
        if (c.position >= 0) {
            EXPECT_EQ(f.position, c.position);
        }
    }
}

// Every row of every record, the tone records and the studio set's alike: none is refused. A row
// that reads past its parameter, or less of it than the map has without saying so where it is
// declared (as a name read at twelve of its sixteen characters did), is named with the reason.
template <class... Records>
void ExpectNoRowRefused() {
    const auto check = [](const auto& fields) {
        for (const auto& f : fields) {
            EXPECT_EQ(f.refusal, RowRefusal::NONE) << f.name << " (" << f.parameter << "): " << RefusalText(f.refusal);
            EXPECT_TRUE(f.IsPlaced()) << f.name << " (" << f.parameter << ")";
        }
    };
    (check(Records::Fields()), ...);
}

TEST(RecordRows, EveryRowOfEveryRecordReadsItsWholeParameterOrSaysItHoldsPart) {
    ExpectNoRowRefused<PCMSynthToneCommon, PCMSynthToneCommon2, PCMSynthTonePMT, PCMSynthTonePartial, PitchEnv, TVF, TVA,
                       LFO, PCMDrumKitCommon, PCMDrumKitCommon2, CompEq, WMT, PCMDrumKitPartial,
                       SuperNATURALSynthToneCommon, SuperNATURALSynthTonePartial, SuperNATURALSynthToneMisc,
                       Undocumented_Parameters, SuperNATURALAcousticToneCommon, SuperNATURALDrumKitCommon,
                       SuperNATURALDrumKitKey, CommonMFX>();
    ExpectNoRowRefused<StudioSet_SystemCommon, StudioSet_Common, StudioSet_CommonChorus, StudioSet_CommonReverb,
                       StudioSet_MotionalSurround, StudioSet_MasterEQ, StudioSet_PartMainSettings, StudioSet_PartKeyboard,
                       StudioSet_PartScaleTune, StudioSet_PartMidi, StudioSet_PartMotionalSurround, StudioSet_PartEQ,
                       StudioSet_Midi>();
}

// A studio-set value is read by its parameter's form alone, whole: a row that names a reader of its
// own, or a member that cannot hold the parameter's values, is refused.
struct KnownProbe : KnownValues {
    static constexpr std::string_view kMapBlock = "FC";
    Known<std::uint8_t> level;
    Known<bool> on;
    Known<std::string> name;
    Known<std::uint8_t> number;
};

TEST(RecordRows, AStudioSetValueIsReadWholeByItsParametersForm) {
    using Probe = KnownProbe;
    struct Case {
        const char* what;
        Row<Probe> row;
        RowRefusal expected;
    };
    for (const Case& c : std::vector<Case>{
             {"a byte", VELMORA_RECORD_ROW(Probe::level, "NEFC_MFX1_CTRL_CH"), RowRefusal::NONE},
             {"the name, whole", VELMORA_RECORD_ROW(Probe::name, "NEFC_NAME"), RowRefusal::NONE},
             {"a name read by a reader of its own", VELMORA_RECORD_ROW(Probe::name, "NEFC_NAME").ReadBy(Read::Name),
              RowRefusal::OWN_READING},
             {"a value said to be part", VELMORA_RECORD_ROW(Probe::level, "NEFC_MFX1_CTRL_CH").ReadsPart(),
              RowRefusal::OWN_READING},
             {"a skip", VELMORA_RECORD_ROW(Probe::name, Where("NEFC_NAME", 4)), RowRefusal::OWN_READING},
             {"a number into a text", VELMORA_RECORD_ROW(Probe::name, "NEFC_MFX1_CTRL_CH"), RowRefusal::CANNOT_HOLD},
             {"a text into a number", VELMORA_RECORD_ROW(Probe::number, "NEFC_NAME"), RowRefusal::CANNOT_HOLD},
             {"a byte into a switch", VELMORA_RECORD_ROW(Probe::on, "NEFC_MFX1_CTRL_CH"), RowRefusal::CANNOT_HOLD},
             {"a parameter of another block", VELMORA_RECORD_ROW(Probe::level, "RFPC_LEVEL"), RowRefusal::NOT_IN_MAP},
         }) {
        SCOPED_TRACE(c.what);
        const auto fields = Resolve(std::array<Row<Probe>, 1>{c.row});
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0].refusal, c.expected) << RefusalText(fields[0].refusal);
        EXPECT_EQ(fields[0].IsPlaced(), c.expected == RowRefusal::NONE);
        EXPECT_EQ(fields[0].map != nullptr, c.expected == RowRefusal::NONE) << "a refused value is neither read nor written";
    }
}

}  // namespace
}  // namespace velmora
