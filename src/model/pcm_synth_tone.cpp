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

namespace common {
using R = PCMSynthToneCommon;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(Name, "RFPC_NAME"),
    VELMORA_RECORD_ROW(Level, "RFPC_LEVEL"),
    VELMORA_RECORD_ROW(Pan, "RFPC_PAN"),
    VELMORA_RECORD_ROW(Priority, "RFPC_PRIORITY"),
    VELMORA_RECORD_ROW(CoarseTune, "RFPC_PIT_CRS"),
    VELMORA_RECORD_ROW(FineTune, "RFPC_PIT_FINE"),
    VELMORA_RECORD_ROW(OctaveShift, "RFPC_OCTAVE"),
    VELMORA_RECORD_ROW(TuneDepth, "RFPC_STRETCH"),
    VELMORA_RECORD_ROW(AnalogFeel, "RFPC_ANALOG_FEEL"),
    VELMORA_RECORD_ROW(MonoPoly, "RFPC_MONO_POLY"),
    VELMORA_RECORD_ROW(LegatoSwitch, "RFPC_LEGATO_SW"),
    VELMORA_RECORD_ROW(LegatoRetrigger, "RFPC_LEGATO_RETRIG"),
    VELMORA_RECORD_ROW(PortamentoSwitch, "RFPC_PORT_SW"),
    VELMORA_RECORD_ROW(PortamentoMode, "RFPC_PORT_MODE"),
    VELMORA_RECORD_ROW(PortamentoType, "RFPC_PORT_TYPE"),
    VELMORA_RECORD_ROW(PortamentoStart, "RFPC_PORT_START"),
    VELMORA_RECORD_ROW(PortamentoTime, "RFPC_PORT_TIME"),
    VELMORA_RECORD_ROW(CutoffOffset, "RFPC_CUTOFF_OFST"),
    VELMORA_RECORD_ROW(ResonanceOffset, "RFPC_RESO_OFST"),
    VELMORA_RECORD_ROW(AttackTimeOffset, "RFPC_ATK_OFST"),
    VELMORA_RECORD_ROW(ReleaseTimeOffset, "RFPC_REL_OFST"),
    VELMORA_RECORD_ROW(VelocitySenseOffset, "RFPC_VSENS_OFST"),
    VELMORA_RECORD_ROW(PMTControlSwitch, "RFPC_TMT_CTRL_SW"),
    VELMORA_RECORD_ROW(PitchBendRangeUp, "RFPC_BEND_RANGE_UP"),
    VELMORA_RECORD_ROW(PitchBendRangeDown, "RFPC_BEND_RANGE_DW"),
    VELMORA_RECORD_ROW(MatrixControlSource, "RFPC_CTRL1_SRC").Steps(kMatrixControlStride),
    VELMORA_RECORD_ROW(MatrixControlDestination, "RFPC_CTRL1_DST1").Steps(kMatrixControlStride, 2),
    VELMORA_RECORD_ROW(MatrixControlSens, "RFPC_CTRL1_SENS1").Steps(kMatrixControlStride, 2),
});
}  // namespace common

namespace common2 {
using R = PCMSynthToneCommon2;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(ToneCategory, "RFPC2_CATE"),
    // 00 11 and 00 12 lie between the category and the phrase octave, where the map names nothing.
    VELMORA_RECORD_ROW(MissingInDocs, Unnamed(Pos(0x00, 0x11))).ReadBy(Read::Nibbles2),
    VELMORA_RECORD_ROW(PhraseOctaveShift, "RFPC2_PHRASE_OCT"),
    VELMORA_RECORD_ROW(TFXSwitch, "RFPC2_TFX_SW"),
    // The low two of the phrase number's four nibbles, read one by one and not kept to 8 bits.
    VELMORA_RECORD_ROW(PhraseNumber, Where("RFPC2_PHRASE", 2)).ReadBy(Read::Nibbles2),
});
}  // namespace common2

namespace pmt {
using R = PCMSynthTonePMT;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(StructureType1_2, "RFPX_STRUCT1"),
    VELMORA_RECORD_ROW(Booster1_2, "RFPX_BOOST1"),
    VELMORA_RECORD_ROW(StructureType3_4, "RFPX_STRUCT3"),
    VELMORA_RECORD_ROW(Booster3_4, "RFPX_BOOST3"),
    VELMORA_RECORD_ROW(PMTVelocityControl, "RFPX_TMT_VELO_CTRL"),
    VELMORA_RECORD_ROW(PMTPartialSwitch, "RFPX_TMT1_SW").Steps(kPMTPartialStride),
    VELMORA_RECORD_ROW(PMTKeyboardRangeLower, "RFPX_TMT1_KRANGE_LO").Steps(kPMTPartialStride),
    VELMORA_RECORD_ROW(PMTKeyboardRangeUpper, "RFPX_TMT1_KRANGE_UP").Steps(kPMTPartialStride),
    VELMORA_RECORD_ROW(PMTKeyboardFadeWidthLower, "RFPX_TMT1_KFADE_LO").Steps(kPMTPartialStride),
    VELMORA_RECORD_ROW(PMTKeyboardFadeWidthUpper, "RFPX_TMT1_KFADE_UP").Steps(kPMTPartialStride),
    VELMORA_RECORD_ROW(PMTVelocityRangeLower, "RFPX_TMT1_VRANGE_LO").Steps(kPMTPartialStride),
    VELMORA_RECORD_ROW(PMTVelocityRangeUpper, "RFPX_TMT1_VRANGE_UP").Steps(kPMTPartialStride),
    VELMORA_RECORD_ROW(PMTVelocityFadeWidthLower, "RFPX_TMT1_VFADE_LO").Steps(kPMTPartialStride),
    VELMORA_RECORD_ROW(PMTVelocityFadeWidthUpper, "RFPX_TMT1_VFADE_UP").Steps(kPMTPartialStride),
});
}  // namespace pmt

namespace partial {
using R = PCMSynthTonePartial;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(PartialLevel, "RFPT_LEVEL"),
    VELMORA_RECORD_ROW(PartialCoarseTune, "RFPT_PIT_CRS"),
    VELMORA_RECORD_ROW(PartialFineTune, "RFPT_PIT_FINE"),
    VELMORA_RECORD_ROW(PartialRandomPitchDepth, "RFPT_PIT_RND"),
    VELMORA_RECORD_ROW(PartialPan, "RFPT_PAN"),
    VELMORA_RECORD_ROW(PartialPanKeyfollow, "RFPT_PAN_KF"),
    VELMORA_RECORD_ROW(PartialRandomPanDepth, "RFPT_PAN_RND"),
    VELMORA_RECORD_ROW(PartialAlternatePanDepth, "RFPT_PAN_ALT"),
    VELMORA_RECORD_ROW(PartialEnvMode, "RFPT_ENV_MODE"),
    VELMORA_RECORD_ROW(PartialDelayMode, "RFPT_DELAY_MODE"),
    // The delay time and the wave numbers are read nibble by nibble: a byte past the reply's end
    // weighs in as 255 instead of leaving the whole value 255 (65535).
    VELMORA_RECORD_ROW(PartialDelayTime, "RFPT_DELAY_TIME").ReadBy(Read::Nibbles2),
    VELMORA_RECORD_ROW(PartialOutputLevel, "RFPT_DRY_SEND"),
    VELMORA_RECORD_ROW(PartialChorusSendLevel, "RFPT_CHO_SEND_A"),
    VELMORA_RECORD_ROW(PartialReverbSendLevel, "RFPT_REV_SEND_A"),
    VELMORA_RECORD_ROW(PartialReceiveBender, "RFPT_RX_BEND"),
    VELMORA_RECORD_ROW(PartialReceiveExpression, "RFPT_RX_EXPR"),
    VELMORA_RECORD_ROW(PartialReceiveHold_1, "RFPT_RX_HOLD"),
    VELMORA_RECORD_ROW(PartialRedamperSwitch, "RFPT_REDAMP_SW"),
    VELMORA_RECORD_ROW(PartialControlSwitch, "RFPT_CTRL1_SW1").Steps(4, 1),
    VELMORA_RECORD_ROW(WaveGroupType, "RFPT_WAV_GTYPE"),
    VELMORA_RECORD_ROW(WaveGroupID, "RFPT_WAV_GID").ReadBy(Read::Nibbles4),
    VELMORA_RECORD_ROW(WaveNumberL, "RFPT_WAV_NUML").ReadBy(Read::Nibbles4),
    VELMORA_RECORD_ROW(WaveNumberR, "RFPT_WAV_NUMR").ReadBy(Read::Nibbles4),
    VELMORA_RECORD_ROW(WaveGain, "RFPT_WAV_GAIN"),
    VELMORA_RECORD_ROW(WaveFXMSwitch, "RFPT_FXM_SW"),
    VELMORA_RECORD_ROW(WaveFXMColor, "RFPT_FXM_COLOR"),
    VELMORA_RECORD_ROW(WaveFXMDepth, "RFPT_FXM_DEPTH"),
    VELMORA_RECORD_ROW(WaveTempoSync, "RFPT_TEMPO_SYNC"),
    VELMORA_RECORD_ROW(WavePitchKeyfollow, "RFPT_PIT_KF"),
    VELMORA_RECORD_ROW(BiasLevel, "RFPT_BIAS_LEVEL"),
    VELMORA_RECORD_ROW(BiasPosition, "RFPT_BIAS_POS"),
    VELMORA_RECORD_ROW(BiasDirection, "RFPT_BIAS_DIR"),
    VELMORA_RECORD_ROW(LFOStepType, "RFPT_LFO_STEP_TYPE"),
    VELMORA_RECORD_ROW(LFOStep, "RFPT_LFO_STEP1").Steps(1),
});
}  // namespace partial

}  // namespace

std::span<const Field<C>> PCMSynthToneCommon::Fields() {
    static const auto fields = Resolve(common::kRows);
    return fields;
}
std::span<const Field<C2>> PCMSynthToneCommon2::Fields() {
    static const auto fields = Resolve(common2::kRows);
    return fields;
}
std::span<const Field<M>> PCMSynthTonePMT::Fields() {
    static const auto fields = Resolve(pmt::kRows);
    return fields;
}
std::span<const Field<P>> PCMSynthTonePartial::Fields() {
    static const auto fields = Resolve(partial::kRows);
    return fields;
}

PCMSynthToneCommon::PCMSynthToneCommon(const core::ReceivedData& data) { ReadFields(*this, Fields(), data); }
PCMSynthToneCommon2::PCMSynthToneCommon2(const core::ReceivedData& data) { ReadFields(*this, Fields(), data); }
PCMSynthTonePMT::PCMSynthTonePMT(const core::ReceivedData& data) { ReadFields(*this, Fields(), data); }

PCMSynthTonePartial::PCMSynthTonePartial(const core::ReceivedData& data)
    : TVA(data, kTVAOrigin.high, kTVAOrigin.low, kTVAOrigin.keyfollow),
      TVF(data, kTVFOrigin.high, kTVFOrigin.low, kTVFOrigin.keyfollow),
      LFO1(data, kLFO1Origin.high, kLFO1Origin.low),
      LFO2(data, kLFO2Origin.high, kLFO2Origin.low),
      PitchEnv(data, kPitchEnvOrigin.high, kPitchEnvOrigin.low, kPitchEnvOrigin.keyfollow) {
    ReadFields(*this, Fields(), data);
}

PCMSynthTone::PCMSynthTone(const core::ReceivedData& data)
    : pCMSynthToneCommon(data), pCMSynthTonePartial(data) {}

}  // namespace velmora::model
