// Which reader a record's row reads its value with. A row takes it from its map parameter's form
// unless it names one of its own, so a wrong size or encoding in the map, or a wrong derivation,
// would change how a reply is read (a short reply's 255s, a damaged nibble's weight) without any
// round trip noticing. The cases pin what the map's own lines state and the reader the records use
// today, for rows of each kind.
#include "model/common_mfx.h"
#include "model/parameter_table.h"
#include "model/pcm_drum_kit.h"
#include "model/pcm_synth_tone.h"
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
    bool placed = false;
};

template <class R, class M>
std::optional<RowFacts> FactsOf(M R::*member) {
    for (const Field<R>& f : R::Fields()) {
        const auto* held = std::get_if<M R::*>(&f.member);
        if (held != nullptr && *held == member) return RowFacts{std::string(f.parameter), f.read, f.IsPlaced()};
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
        // Names: twelve characters, also of the sixteen the acoustic tone has.
        {"PCMSynthToneCommon.Name", FactsOf(&PCMSynthToneCommon::Name), "RFPC_NAME", 12, E::ASCII, Read::Name12},
        {"PCMDrumKitPartial.Name", FactsOf(&PCMDrumKitPartial::Name), "RFRT_NAME", 12, E::ASCII, Read::Name12},
        {"SuperNATURALSynthToneCommon.Name", FactsOf(&SuperNATURALSynthToneCommon::Name), "SHPC_NAME", 12, E::ASCII,
         Read::Name12},
        {"SuperNATURALAcousticToneCommon.Name", FactsOf(&SuperNATURALAcousticToneCommon::Name), "SNTC_NAME", 16, E::ASCII,
         Read::Name12},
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
    }
}

// The rule on its own, on rows of a probe record: what the map's form gives, what a row may choose,
// and the rows that are neither read nor written.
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
    };
    constexpr auto rows = std::to_array<Row<Probe>>({
        VELMORA_RECORD_ROW(Probe::byte, "RFPT_CUTOFF"),
        VELMORA_RECORD_ROW(Probe::on, "RFPT_RX_BEND"),
        VELMORA_RECORD_ROW(Probe::ons, "RFPX_TMT1_SW").Steps(9),
        VELMORA_RECORD_ROW(Probe::rate, "RFPT_LFO1_RATE"),
        VELMORA_RECORD_ROW(Probe::wave, "RFPT_WAV_NUML"),
        VELMORA_RECORD_ROW(Probe::lowWave, Where("RFPT_WAV_NUML", 2)),
        VELMORA_RECORD_ROW(Probe::name, "RFPC_NAME"),
        VELMORA_RECORD_ROW(Probe::unnamed, Unnamed(3)),
    });
    struct Case {
        const char* what;
        std::size_t row;
        OneByteRead oneByte;
        std::optional<Read> read;  // nullopt: the row is not placed
    };
    const auto AtPosition = OneByteRead::AtPosition, ByPositionBytes = OneByteRead::ByPositionBytes;
    for (const Case& c : std::vector<Case>{
             {"one byte", 0, AtPosition, Read::Byte},
             {"one byte of a section placed by its position bytes", 0, ByPositionBytes, Read::ByteRelative},
             {"a switch held as a boolean", 1, AtPosition, Read::Bool},
             {"switches held as booleans", 2, AtPosition, Read::Bool},
             {"two nibbles", 3, AtPosition, Read::Nibbles2OneRead},
             {"four nibbles", 4, AtPosition, Read::Nibbles4OneRead},
             {"the last two of four nibbles", 5, AtPosition, Read::Nibbles2OneRead},
             {"a name", 6, AtPosition, Read::Name12},
             {"a byte the map names nothing for, without a reader", 7, AtPosition, std::nullopt},
         }) {
        SCOPED_TRACE(c.what);
        const auto fields = Resolve(rows, {}, c.oneByte);
        const Field<Probe>& f = fields[c.row];
        EXPECT_EQ(f.IsPlaced(), c.read.has_value());
        if (c.read) {
            EXPECT_EQ(f.read, *c.read);
        }
    }

    // A row's own reader stands where it takes no byte past its parameter.
    constexpr auto chosen = std::to_array<Row<Probe>>({
        VELMORA_RECORD_ROW(Probe::rate, "RFPT_LFO1_RATE").ReadBy(Read::Nibbles2),
        VELMORA_RECORD_ROW(Probe::byte, "RFPT_WAV_NUML").ReadBy(Read::Low2Of4),
        VELMORA_RECORD_ROW(Probe::unnamed, Unnamed(3)).ReadBy(Read::Nibbles2),
        VELMORA_RECORD_ROW(Probe::wave, "RFPT_LFO1_RATE").ReadBy(Read::Nibbles4OneRead),
        VELMORA_RECORD_ROW(Probe::lowWave, Where("RFPT_WAV_NUML", 2)).ReadBy(Read::Nibbles4),
        VELMORA_RECORD_ROW(Probe::name, "RFPT_NOT_IN_THE_MAP").ReadBy(Read::Name12),
    });
    const auto fields = Resolve(chosen);
    EXPECT_EQ(fields[0].read, Read::Nibbles2);
    EXPECT_EQ(fields[1].read, Read::Low2Of4);
    EXPECT_EQ(fields[2].read, Read::Nibbles2);
    EXPECT_EQ(fields[2].position, 3);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_TRUE(fields[k].IsPlaced()) << fields[k].name;
    for (std::size_t k = 3; k < fields.size(); ++k) EXPECT_FALSE(fields[k].IsPlaced()) << fields[k].name;
}

}  // namespace
}  // namespace velmora
