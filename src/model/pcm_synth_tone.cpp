#include "model/pcm_synth_tone.h"

namespace velmora::model {
namespace {

using R = Read;
using C = PCMSynthToneCommon;
using C2 = PCMSynthToneCommon2;
using M = PCMSynthTonePMT;
using P = PCMSynthTonePartial;

// Each matrix control takes nine bytes: its source, then four pairs of destination and sensitivity.
constexpr int kMatrixControlStride = 9;
// Each partial's row of the mix table takes nine bytes.
constexpr int kPMTPartialStride = 9;

constexpr auto kCommonRows = std::to_array<Row<C>>({
    {"Name", "RFPC_NAME", R::Name12, &C::Name},
    {"Level", "RFPC_LEVEL", R::Byte, &C::Level},
    {"Pan", "RFPC_PAN", R::Byte, &C::Pan},
    {"Priority", "RFPC_PRIORITY", R::Byte, &C::Priority},
    {"CoarseTune", "RFPC_PIT_CRS", R::Byte, &C::CoarseTune},
    {"FineTune", "RFPC_PIT_FINE", R::Byte, &C::FineTune},
    {"OctaveShift", "RFPC_OCTAVE", R::Byte, &C::OctaveShift},
    {"TuneDepth", "RFPC_STRETCH", R::Byte, &C::TuneDepth},
    {"AnalogFeel", "RFPC_ANALOG_FEEL", R::Byte, &C::AnalogFeel},
    {"MonoPoly", "RFPC_MONO_POLY", R::Byte, &C::MonoPoly},
    {"LegatoSwitch", "RFPC_LEGATO_SW", R::Bool, &C::LegatoSwitch},
    {"LegatoRetrigger", "RFPC_LEGATO_RETRIG", R::Bool, &C::LegatoRetrigger},
    {"PortamentoSwitch", "RFPC_PORT_SW", R::Bool, &C::PortamentoSwitch},
    {"PortamentoMode", "RFPC_PORT_MODE", R::Byte, &C::PortamentoMode},
    {"PortamentoType", "RFPC_PORT_TYPE", R::Byte, &C::PortamentoType},
    {"PortamentoStart", "RFPC_PORT_START", R::Byte, &C::PortamentoStart},
    {"PortamentoTime", "RFPC_PORT_TIME", R::Byte, &C::PortamentoTime},
    {"CutoffOffset", "RFPC_CUTOFF_OFST", R::Byte, &C::CutoffOffset},
    {"ResonanceOffset", "RFPC_RESO_OFST", R::Byte, &C::ResonanceOffset},
    {"AttackTimeOffset", "RFPC_ATK_OFST", R::Byte, &C::AttackTimeOffset},
    {"ReleaseTimeOffset", "RFPC_REL_OFST", R::Byte, &C::ReleaseTimeOffset},
    {"VelocitySenseOffset", "RFPC_VSENS_OFST", R::Byte, &C::VelocitySenseOffset},
    {"PMTControlSwitch", "RFPC_TMT_CTRL_SW", R::Bool, &C::PMTControlSwitch},
    {"PitchBendRangeUp", "RFPC_BEND_RANGE_UP", R::Byte, &C::PitchBendRangeUp},
    {"PitchBendRangeDown", "RFPC_BEND_RANGE_DW", R::Byte, &C::PitchBendRangeDown},
    {"MatrixControlSource", "RFPC_CTRL1_SRC", R::Byte, &C::MatrixControlSource, {kMatrixControlStride, 0}},
    {"MatrixControlDestination", "RFPC_CTRL1_DST1", R::Byte, &C::MatrixControlDestination, {kMatrixControlStride, 2}},
    {"MatrixControlSens", "RFPC_CTRL1_SENS1", R::Byte, &C::MatrixControlSens, {kMatrixControlStride, 2}},
});

constexpr auto kCommon2Rows = std::to_array<Row<C2>>({
    {"ToneCategory", "RFPC2_CATE", R::Byte, &C2::ToneCategory},
    // 00 11 and 00 12 lie between the category and the phrase octave, where the map names nothing.
    {"MissingInDocs", Unnamed(Pos(0x00, 0x11)), R::Nibbles2, &C2::MissingInDocs},
    {"PhraseOctaveShift", "RFPC2_PHRASE_OCT", R::Byte, &C2::PhraseOctaveShift},
    {"TFXSwitch", "RFPC2_TFX_SW", R::Bool, &C2::TFXSwitch},
    // The low two of the phrase number's four nibbles.
    {"PhraseNumber", {"RFPC2_PHRASE", 2}, R::Nibbles2, &C2::PhraseNumber},
});

constexpr auto kPMTRows = std::to_array<Row<M>>({
    {"StructureType1_2", "RFPX_STRUCT1", R::Byte, &M::StructureType1_2},
    {"Booster1_2", "RFPX_BOOST1", R::Byte, &M::Booster1_2},
    {"StructureType3_4", "RFPX_STRUCT3", R::Byte, &M::StructureType3_4},
    {"Booster3_4", "RFPX_BOOST3", R::Byte, &M::Booster3_4},
    {"PMTVelocityControl", "RFPX_TMT_VELO_CTRL", R::Byte, &M::PMTVelocityControl},
    {"PMTPartialSwitch", "RFPX_TMT1_SW", R::Bool, &M::PMTPartialSwitch, {kPMTPartialStride, 0}},
    {"PMTKeyboardRangeLower", "RFPX_TMT1_KRANGE_LO", R::Byte, &M::PMTKeyboardRangeLower, {kPMTPartialStride, 0}},
    {"PMTKeyboardRangeUpper", "RFPX_TMT1_KRANGE_UP", R::Byte, &M::PMTKeyboardRangeUpper, {kPMTPartialStride, 0}},
    {"PMTKeyboardFadeWidthLower", "RFPX_TMT1_KFADE_LO", R::Byte, &M::PMTKeyboardFadeWidthLower, {kPMTPartialStride, 0}},
    {"PMTKeyboardFadeWidthUpper", "RFPX_TMT1_KFADE_UP", R::Byte, &M::PMTKeyboardFadeWidthUpper, {kPMTPartialStride, 0}},
    {"PMTVelocityRangeLower", "RFPX_TMT1_VRANGE_LO", R::Byte, &M::PMTVelocityRangeLower, {kPMTPartialStride, 0}},
    {"PMTVelocityRangeUpper", "RFPX_TMT1_VRANGE_UP", R::Byte, &M::PMTVelocityRangeUpper, {kPMTPartialStride, 0}},
    {"PMTVelocityFadeWidthLower", "RFPX_TMT1_VFADE_LO", R::Byte, &M::PMTVelocityFadeWidthLower, {kPMTPartialStride, 0}},
    {"PMTVelocityFadeWidthUpper", "RFPX_TMT1_VFADE_UP", R::Byte, &M::PMTVelocityFadeWidthUpper, {kPMTPartialStride, 0}},
});

constexpr auto kPartialRows = std::to_array<Row<P>>({
    {"PartialLevel", "RFPT_LEVEL", R::Byte, &P::PartialLevel},
    {"PartialCoarseTune", "RFPT_PIT_CRS", R::Byte, &P::PartialCoarseTune},
    {"PartialFineTune", "RFPT_PIT_FINE", R::Byte, &P::PartialFineTune},
    {"PartialRandomPitchDepth", "RFPT_PIT_RND", R::Byte, &P::PartialRandomPitchDepth},
    {"PartialPan", "RFPT_PAN", R::Byte, &P::PartialPan},
    {"PartialPanKeyfollow", "RFPT_PAN_KF", R::Byte, &P::PartialPanKeyfollow},
    {"PartialRandomPanDepth", "RFPT_PAN_RND", R::Byte, &P::PartialRandomPanDepth},
    {"PartialAlternatePanDepth", "RFPT_PAN_ALT", R::Byte, &P::PartialAlternatePanDepth},
    {"PartialEnvMode", "RFPT_ENV_MODE", R::Byte, &P::PartialEnvMode},
    {"PartialDelayMode", "RFPT_DELAY_MODE", R::Byte, &P::PartialDelayMode},
    {"PartialDelayTime", "RFPT_DELAY_TIME", R::Nibbles2, &P::PartialDelayTime},
    {"PartialOutputLevel", "RFPT_DRY_SEND", R::Byte, &P::PartialOutputLevel},
    {"PartialChorusSendLevel", "RFPT_CHO_SEND_A", R::Byte, &P::PartialChorusSendLevel},
    {"PartialReverbSendLevel", "RFPT_REV_SEND_A", R::Byte, &P::PartialReverbSendLevel},
    {"PartialReceiveBender", "RFPT_RX_BEND", R::Bool, &P::PartialReceiveBender},
    {"PartialReceiveExpression", "RFPT_RX_EXPR", R::Bool, &P::PartialReceiveExpression},
    {"PartialReceiveHold_1", "RFPT_RX_HOLD", R::Bool, &P::PartialReceiveHold_1},
    {"PartialRedamperSwitch", "RFPT_REDAMP_SW", R::Bool, &P::PartialRedamperSwitch},
    {"PartialControlSwitch", "RFPT_CTRL1_SW1", R::Byte, &P::PartialControlSwitch, {4, 1}},
    {"WaveGroupType", "RFPT_WAV_GTYPE", R::Byte, &P::WaveGroupType},
    {"WaveGroupID", "RFPT_WAV_GID", R::Nibbles4, &P::WaveGroupID},
    {"WaveNumberL", "RFPT_WAV_NUML", R::Nibbles4, &P::WaveNumberL},
    {"WaveNumberR", "RFPT_WAV_NUMR", R::Nibbles4, &P::WaveNumberR},
    {"WaveGain", "RFPT_WAV_GAIN", R::Byte, &P::WaveGain},
    {"WaveFXMSwitch", "RFPT_FXM_SW", R::Bool, &P::WaveFXMSwitch},
    {"WaveFXMColor", "RFPT_FXM_COLOR", R::Byte, &P::WaveFXMColor},
    {"WaveFXMDepth", "RFPT_FXM_DEPTH", R::Byte, &P::WaveFXMDepth},
    {"WaveTempoSync", "RFPT_TEMPO_SYNC", R::Bool, &P::WaveTempoSync},
    {"WavePitchKeyfollow", "RFPT_PIT_KF", R::Byte, &P::WavePitchKeyfollow},
    {"BiasLevel", "RFPT_BIAS_LEVEL", R::Byte, &P::BiasLevel},
    {"BiasPosition", "RFPT_BIAS_POS", R::Byte, &P::BiasPosition},
    {"BiasDirection", "RFPT_BIAS_DIR", R::Byte, &P::BiasDirection},
    {"LFOStepType", "RFPT_LFO_STEP_TYPE", R::Byte, &P::LFOStepType},
    {"LFOStep", "RFPT_LFO_STEP1", R::Byte, &P::LFOStep, {1, 0}},
});

}  // namespace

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
std::span<const Field<P>> PCMSynthTonePartial::Fields() {
    static const auto fields = Resolve(kPartialRows);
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
