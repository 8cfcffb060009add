/*
 * Maps the blocks of a PCM synth tone to their structs and fills those structs from received data.
 * Each block has a table that pairs members with parameter names; Fields() resolves it on first
 * use, and the constructor passes the result to ReadFields. Repeated parameters are given once, by
 * the name of their first element and the distance to the next. The partial also contains sections
 * with tables of their own, which are built before its remaining members are read.
 */
#include "model/pcm_synth_tone.h"

namespace velmora::model {
namespace {

using C = PCMSynthToneCommon;
using C2 = PCMSynthToneCommon2;
using M = PCMSynthTonePMT;
using P = PCMSynthTonePartial;

// Each matrix control takes nine bytes: its source, then four pairs of destination and sensitivity.
constexpr int kMatrixControlStride = 9;
// Each partial's row of the mix table takes nine bytes.
constexpr int kPMTPartialStride = 9;

// The matrix destinations and sensitivities alternate, so within a control they step by 2 and
// between controls by 9. Counting from 0, destination 3 of control 2 lies 2 * 9 + 3 * 2 = 24 bytes
// after RFPC_CTRL1_DST1. The sources have one byte per control and need only the step of 9.
constexpr auto kCommonRows = std::to_array<Row<C>>({
    VELMORA_RECORD_ROW(C::Name, "RFPC_NAME"),
    VELMORA_RECORD_ROW(C::Level, "RFPC_LEVEL"),
    VELMORA_RECORD_ROW(C::Pan, "RFPC_PAN"),
    VELMORA_RECORD_ROW(C::Priority, "RFPC_PRIORITY"),
    VELMORA_RECORD_ROW(C::CoarseTune, "RFPC_PIT_CRS"),
    VELMORA_RECORD_ROW(C::FineTune, "RFPC_PIT_FINE"),
    VELMORA_RECORD_ROW(C::OctaveShift, "RFPC_OCTAVE"),
    VELMORA_RECORD_ROW(C::TuneDepth, "RFPC_STRETCH"),
    VELMORA_RECORD_ROW(C::AnalogFeel, "RFPC_ANALOG_FEEL"),
    VELMORA_RECORD_ROW(C::MonoPoly, "RFPC_MONO_POLY"),
    VELMORA_RECORD_ROW(C::LegatoSwitch, "RFPC_LEGATO_SW"),
    VELMORA_RECORD_ROW(C::LegatoRetrigger, "RFPC_LEGATO_RETRIG"),
    VELMORA_RECORD_ROW(C::PortamentoSwitch, "RFPC_PORT_SW"),
    VELMORA_RECORD_ROW(C::PortamentoMode, "RFPC_PORT_MODE"),
    VELMORA_RECORD_ROW(C::PortamentoType, "RFPC_PORT_TYPE"),
    VELMORA_RECORD_ROW(C::PortamentoStart, "RFPC_PORT_START"),
    VELMORA_RECORD_ROW(C::PortamentoTime, "RFPC_PORT_TIME"),
    VELMORA_RECORD_ROW(C::CutoffOffset, "RFPC_CUTOFF_OFST"),
    VELMORA_RECORD_ROW(C::ResonanceOffset, "RFPC_RESO_OFST"),
    VELMORA_RECORD_ROW(C::AttackTimeOffset, "RFPC_ATK_OFST"),
    VELMORA_RECORD_ROW(C::ReleaseTimeOffset, "RFPC_REL_OFST"),
    VELMORA_RECORD_ROW(C::VelocitySenseOffset, "RFPC_VSENS_OFST"),
    VELMORA_RECORD_ROW(C::PMTControlSwitch, "RFPC_TMT_CTRL_SW"),
    VELMORA_RECORD_ROW(C::PitchBendRangeUp, "RFPC_BEND_RANGE_UP"),
    VELMORA_RECORD_ROW(C::PitchBendRangeDown, "RFPC_BEND_RANGE_DW"),
    VELMORA_RECORD_ROW(C::MatrixControlSource, "RFPC_CTRL1_SRC").Steps(kMatrixControlStride),
    VELMORA_RECORD_ROW(C::MatrixControlDestination, "RFPC_CTRL1_DST1").Steps(kMatrixControlStride, 2),
    VELMORA_RECORD_ROW(C::MatrixControlSens, "RFPC_CTRL1_SENS1").Steps(kMatrixControlStride, 2),
});

// MissingInDocs is given by position because there is no name to look up; its two bytes are joined
// as nibbles into one value. For the phrase number, Where skips the first two nibbles: a phrase
// sent as 0, 1, 2, 3 is 291 in full, but 2 * 16 + 3 = 35 is what PhraseNumber holds.
constexpr auto kCommon2Rows = std::to_array<Row<C2>>({
    VELMORA_RECORD_ROW(C2::ToneCategory, "RFPC2_CATE"),
    // 00 11 and 00 12 lie between the category and the phrase octave, where the map names nothing.
    VELMORA_RECORD_ROW(C2::MissingInDocs, Unnamed(Pos(0x00, 0x11))).ReadBy(Read::Nibbles2),
    VELMORA_RECORD_ROW(C2::PhraseOctaveShift, "RFPC2_PHRASE_OCT"),
    VELMORA_RECORD_ROW(C2::TFXSwitch, "RFPC2_TFX_SW"),
    // The low two of the phrase number's four nibbles, read one by one and not kept to 8 bits.
    VELMORA_RECORD_ROW(C2::PhraseNumber, Where("RFPC2_PHRASE", 2)).ReadBy(Read::Nibbles2).ReadsPart(),
});

// The structure, booster and velocity control rows occur once, while the nine array rows below
// them make up one partial's nine bytes. Index 0 is partial 1, so the switch of partial 3 lies 2 *
// 9 = 18 bytes after RFPX_TMT1_SW. A wrong stride would mix one partial's ranges with another's.
constexpr auto kPMTRows = std::to_array<Row<M>>({
    VELMORA_RECORD_ROW(M::StructureType1_2, "RFPX_STRUCT1"),
    VELMORA_RECORD_ROW(M::Booster1_2, "RFPX_BOOST1"),
    VELMORA_RECORD_ROW(M::StructureType3_4, "RFPX_STRUCT3"),
    VELMORA_RECORD_ROW(M::Booster3_4, "RFPX_BOOST3"),
    VELMORA_RECORD_ROW(M::PMTVelocityControl, "RFPX_TMT_VELO_CTRL"),
    VELMORA_RECORD_ROW(M::PMTPartialSwitch, "RFPX_TMT1_SW").Steps(kPMTPartialStride),
    VELMORA_RECORD_ROW(M::PMTKeyboardRangeLower, "RFPX_TMT1_KRANGE_LO").Steps(kPMTPartialStride),
    VELMORA_RECORD_ROW(M::PMTKeyboardRangeUpper, "RFPX_TMT1_KRANGE_UP").Steps(kPMTPartialStride),
    VELMORA_RECORD_ROW(M::PMTKeyboardFadeWidthLower, "RFPX_TMT1_KFADE_LO").Steps(kPMTPartialStride),
    VELMORA_RECORD_ROW(M::PMTKeyboardFadeWidthUpper, "RFPX_TMT1_KFADE_UP").Steps(kPMTPartialStride),
    VELMORA_RECORD_ROW(M::PMTVelocityRangeLower, "RFPX_TMT1_VRANGE_LO").Steps(kPMTPartialStride),
    VELMORA_RECORD_ROW(M::PMTVelocityRangeUpper, "RFPX_TMT1_VRANGE_UP").Steps(kPMTPartialStride),
    VELMORA_RECORD_ROW(M::PMTVelocityFadeWidthLower, "RFPX_TMT1_VFADE_LO").Steps(kPMTPartialStride),
    VELMORA_RECORD_ROW(M::PMTVelocityFadeWidthUpper, "RFPX_TMT1_VFADE_UP").Steps(kPMTPartialStride),
});

// Holds only the partial's own members; the envelope, filter, amplifier and LFO bytes have their
// rows with the shared sections. The control switches are sixteen bytes in a row, so element
// [2][3] is 2 * 4 + 3 = 11 bytes after the first, unlike the nine-byte steps of the matrix
// controls in the common block. Values of four nibbles need the 16-bit members: 1, 2, 3, 4 give
// 0x1234 = 4660.
constexpr auto kPartialRows = std::to_array<Row<P>>({
    VELMORA_RECORD_ROW(P::PartialLevel, "RFPT_LEVEL"),
    VELMORA_RECORD_ROW(P::PartialCoarseTune, "RFPT_PIT_CRS"),
    VELMORA_RECORD_ROW(P::PartialFineTune, "RFPT_PIT_FINE"),
    VELMORA_RECORD_ROW(P::PartialRandomPitchDepth, "RFPT_PIT_RND"),
    VELMORA_RECORD_ROW(P::PartialPan, "RFPT_PAN"),
    VELMORA_RECORD_ROW(P::PartialPanKeyfollow, "RFPT_PAN_KF"),
    VELMORA_RECORD_ROW(P::PartialRandomPanDepth, "RFPT_PAN_RND"),
    VELMORA_RECORD_ROW(P::PartialAlternatePanDepth, "RFPT_PAN_ALT"),
    VELMORA_RECORD_ROW(P::PartialEnvMode, "RFPT_ENV_MODE"),
    VELMORA_RECORD_ROW(P::PartialDelayMode, "RFPT_DELAY_MODE"),
    // The delay time and the wave numbers are read nibble by nibble: a byte past the reply's end
    // weighs in as 255 instead of leaving the whole value 255 (65535).
    VELMORA_RECORD_ROW(P::PartialDelayTime, "RFPT_DELAY_TIME").ReadBy(Read::Nibbles2),
    VELMORA_RECORD_ROW(P::PartialOutputLevel, "RFPT_DRY_SEND"),
    VELMORA_RECORD_ROW(P::PartialChorusSendLevel, "RFPT_CHO_SEND_A"),
    VELMORA_RECORD_ROW(P::PartialReverbSendLevel, "RFPT_REV_SEND_A"),
    VELMORA_RECORD_ROW(P::PartialReceiveBender, "RFPT_RX_BEND"),
    VELMORA_RECORD_ROW(P::PartialReceiveExpression, "RFPT_RX_EXPR"),
    VELMORA_RECORD_ROW(P::PartialReceiveHold_1, "RFPT_RX_HOLD"),
    VELMORA_RECORD_ROW(P::PartialRedamperSwitch, "RFPT_REDAMP_SW"),
    VELMORA_RECORD_ROW(P::PartialControlSwitch, "RFPT_CTRL1_SW1").Steps(4, 1),
    VELMORA_RECORD_ROW(P::WaveGroupType, "RFPT_WAV_GTYPE"),
    VELMORA_RECORD_ROW(P::WaveGroupID, "RFPT_WAV_GID").ReadBy(Read::Nibbles4),
    VELMORA_RECORD_ROW(P::WaveNumberL, "RFPT_WAV_NUML").ReadBy(Read::Nibbles4),
    VELMORA_RECORD_ROW(P::WaveNumberR, "RFPT_WAV_NUMR").ReadBy(Read::Nibbles4),
    VELMORA_RECORD_ROW(P::WaveGain, "RFPT_WAV_GAIN"),
    VELMORA_RECORD_ROW(P::WaveFXMSwitch, "RFPT_FXM_SW"),
    VELMORA_RECORD_ROW(P::WaveFXMColor, "RFPT_FXM_COLOR"),
    VELMORA_RECORD_ROW(P::WaveFXMDepth, "RFPT_FXM_DEPTH"),
    VELMORA_RECORD_ROW(P::WaveTempoSync, "RFPT_TEMPO_SYNC"),
    VELMORA_RECORD_ROW(P::WavePitchKeyfollow, "RFPT_PIT_KF"),
    VELMORA_RECORD_ROW(P::BiasLevel, "RFPT_BIAS_LEVEL"),
    VELMORA_RECORD_ROW(P::BiasPosition, "RFPT_BIAS_POS"),
    VELMORA_RECORD_ROW(P::BiasDirection, "RFPT_BIAS_DIR"),
    VELMORA_RECORD_ROW(P::LFOStepType, "RFPT_LFO_STEP_TYPE"),
    VELMORA_RECORD_ROW(P::LFOStep, "RFPT_LFO_STEP1").Steps(1),
});

}  // namespace

// No origin is passed, as these rows belong to the block itself and not to a section inside it.
// The static list keeps the returned span valid after the call.
std::span<const Field<C>> PCMSynthToneCommon::Fields() {
    static const auto fields = Resolve(kCommonRows);
    return fields;
}
std::span<const Field<C2>> PCMSynthToneCommon2::Fields() {
    static const auto fields = Resolve(kCommon2Rows);
    return fields;
}
std::span<const Field<M>> PCMSynthTonePMT::Fields() {
    static const auto fields = Resolve(kPMTRows);
    return fields;
}
// Covers only the rows of kPartialRows. Code that goes through every value of a partial must also
// go through the Fields() of TVA, TVF, PitchEnv and LFO, the last one for both LFO1 and LFO2.
std::span<const Field<P>> PCMSynthTonePartial::Fields() {
    static const auto fields = Resolve(kPartialRows);
    return fields;
}

// The member defaults are set first and ReadFields then writes over them. A member without a row
// in its table keeps its default, so a new member needs a row as well.
PCMSynthToneCommon::PCMSynthToneCommon(const core::ReceivedData& data) { ReadFields(*this, Fields(), data); }
PCMSynthToneCommon2::PCMSynthToneCommon2(const core::ReceivedData& data) { ReadFields(*this, Fields(), data); }
PCMSynthTonePMT::PCMSynthTonePMT(const core::ReceivedData& data) { ReadFields(*this, Fields(), data); }

// The five sections read the same reply as the body, each from its own origin, so none depends on
// another's result. The list follows the declaration order in the header, which is the order in
// which C++ initializes members. The sections lie close together: the pitch envelope's 14 bytes
// from 00 3A end just before the filter at 00 48, and the amplifier's 12 from 00 61 just before
// LFO 1 at 00 6D.
PCMSynthTonePartial::PCMSynthTonePartial(const core::ReceivedData& data)
    : TVA(data, kTVAOrigin.high, kTVAOrigin.low, kTVAOrigin.keyfollow),
      TVF(data, kTVFOrigin.high, kTVFOrigin.low, kTVFOrigin.keyfollow),
      LFO1(data, kLFO1Origin.high, kLFO1Origin.low),
      LFO2(data, kLFO2Origin.high, kLFO2Origin.low),
      PitchEnv(data, kPitchEnvOrigin.high, kPitchEnvOrigin.low, kPitchEnvOrigin.keyfollow) {
    ReadFields(*this, Fields(), data);
}

// Both members parse the same common reply, so only pCMSynthToneCommon has meaningful values
// afterwards. Read pCMSynthTonePartial only once a partial's own reply has replaced it, and check
// the two optional blocks before use.
PCMSynthTone::PCMSynthTone(const core::ReceivedData& data)
    : pCMSynthToneCommon(data), pCMSynthTonePartial(data) {}

}  // namespace velmora::model
