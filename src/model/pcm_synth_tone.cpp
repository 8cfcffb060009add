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

constexpr auto kCommonFields = std::to_array<Field<C>>({
    {"Name", Pos(0x00, 0x00), R::Name12, &C::Name},
    {"Level", Pos(0x00, 0x0E), R::Byte, &C::Level},
    {"Pan", Pos(0x00, 0x0F), R::Byte, &C::Pan},
    {"Priority", Pos(0x00, 0x10), R::Byte, &C::Priority},
    {"CoarseTune", Pos(0x00, 0x11), R::Byte, &C::CoarseTune},
    {"FineTune", Pos(0x00, 0x12), R::Byte, &C::FineTune},
    {"OctaveShift", Pos(0x00, 0x13), R::Byte, &C::OctaveShift},
    {"TuneDepth", Pos(0x00, 0x14), R::Byte, &C::TuneDepth},
    {"AnalogFeel", Pos(0x00, 0x15), R::Byte, &C::AnalogFeel},
    {"MonoPoly", Pos(0x00, 0x16), R::Byte, &C::MonoPoly},
    {"LegatoSwitch", Pos(0x00, 0x17), R::Bool, &C::LegatoSwitch},
    {"LegatoRetrigger", Pos(0x00, 0x18), R::Bool, &C::LegatoRetrigger},
    {"PortamentoSwitch", Pos(0x00, 0x19), R::Bool, &C::PortamentoSwitch},
    {"PortamentoMode", Pos(0x00, 0x1A), R::Byte, &C::PortamentoMode},
    {"PortamentoType", Pos(0x00, 0x1B), R::Byte, &C::PortamentoType},
    {"PortamentoStart", Pos(0x00, 0x1C), R::Byte, &C::PortamentoStart},
    {"PortamentoTime", Pos(0x00, 0x1D), R::Byte, &C::PortamentoTime},
    {"CutoffOffset", Pos(0x00, 0x22), R::Byte, &C::CutoffOffset},
    {"ResonanceOffset", Pos(0x00, 0x23), R::Byte, &C::ResonanceOffset},
    {"AttackTimeOffset", Pos(0x00, 0x24), R::Byte, &C::AttackTimeOffset},
    {"ReleaseTimeOffset", Pos(0x00, 0x25), R::Byte, &C::ReleaseTimeOffset},
    {"VelocitySenseOffset", Pos(0x00, 0x26), R::Byte, &C::VelocitySenseOffset},
    {"PMTControlSwitch", Pos(0x00, 0x28), R::Bool, &C::PMTControlSwitch},
    {"PitchBendRangeUp", Pos(0x00, 0x29), R::Byte, &C::PitchBendRangeUp},
    {"PitchBendRangeDown", Pos(0x00, 0x2A), R::Byte, &C::PitchBendRangeDown},
    {"MatrixControlSource", Pos(0x00, 0x2B), R::Byte, &C::MatrixControlSource, {kMatrixControlStride, 0}},
    {"MatrixControlDestination", Pos(0x00, 0x2C), R::Byte, &C::MatrixControlDestination, {kMatrixControlStride, 2}},
    {"MatrixControlSens", Pos(0x00, 0x2D), R::Byte, &C::MatrixControlSens, {kMatrixControlStride, 2}},
});

constexpr auto kCommon2Fields = std::to_array<Field<C2>>({
    {"ToneCategory", Pos(0x00, 0x10), R::Byte, &C2::ToneCategory},
    {"MissingInDocs", Pos(0x00, 0x11), R::Nibbles2, &C2::MissingInDocs},
    {"PhraseOctaveShift", Pos(0x00, 0x13), R::Byte, &C2::PhraseOctaveShift},
    {"TFXSwitch", Pos(0x00, 0x33), R::Bool, &C2::TFXSwitch},
    {"PhraseNumber", Pos(0x00, 0x3A), R::Nibbles2, &C2::PhraseNumber},
});

constexpr auto kPMTFields = std::to_array<Field<M>>({
    {"StructureType1_2", Pos(0x00, 0x00), R::Byte, &M::StructureType1_2},
    {"Booster1_2", Pos(0x00, 0x01), R::Byte, &M::Booster1_2},
    {"StructureType3_4", Pos(0x00, 0x02), R::Byte, &M::StructureType3_4},
    {"Booster3_4", Pos(0x00, 0x03), R::Byte, &M::Booster3_4},
    {"PMTVelocityControl", Pos(0x00, 0x04), R::Byte, &M::PMTVelocityControl},
    {"PMTPartialSwitch", Pos(0x00, 0x05), R::Bool, &M::PMTPartialSwitch, {kPMTPartialStride, 0}},
    {"PMTKeyboardRangeLower", Pos(0x00, 0x06), R::Byte, &M::PMTKeyboardRangeLower, {kPMTPartialStride, 0}},
    {"PMTKeyboardRangeUpper", Pos(0x00, 0x07), R::Byte, &M::PMTKeyboardRangeUpper, {kPMTPartialStride, 0}},
    {"PMTKeyboardFadeWidthLower", Pos(0x00, 0x08), R::Byte, &M::PMTKeyboardFadeWidthLower, {kPMTPartialStride, 0}},
    {"PMTKeyboardFadeWidthUpper", Pos(0x00, 0x09), R::Byte, &M::PMTKeyboardFadeWidthUpper, {kPMTPartialStride, 0}},
    {"PMTVelocityRangeLower", Pos(0x00, 0x0A), R::Byte, &M::PMTVelocityRangeLower, {kPMTPartialStride, 0}},
    {"PMTVelocityRangeUpper", Pos(0x00, 0x0B), R::Byte, &M::PMTVelocityRangeUpper, {kPMTPartialStride, 0}},
    {"PMTVelocityFadeWidthLower", Pos(0x00, 0x0C), R::Byte, &M::PMTVelocityFadeWidthLower, {kPMTPartialStride, 0}},
    {"PMTVelocityFadeWidthUpper", Pos(0x00, 0x0D), R::Byte, &M::PMTVelocityFadeWidthUpper, {kPMTPartialStride, 0}},
});

constexpr auto kPartialFields = std::to_array<Field<P>>({
    {"PartialLevel", Pos(0x00, 0x00), R::Byte, &P::PartialLevel},
    {"PartialCoarseTune", Pos(0x00, 0x01), R::Byte, &P::PartialCoarseTune},
    {"PartialFineTune", Pos(0x00, 0x02), R::Byte, &P::PartialFineTune},
    {"PartialRandomPitchDepth", Pos(0x00, 0x03), R::Byte, &P::PartialRandomPitchDepth},
    {"PartialPan", Pos(0x00, 0x04), R::Byte, &P::PartialPan},
    {"PartialPanKeyfollow", Pos(0x00, 0x05), R::Byte, &P::PartialPanKeyfollow},
    {"PartialRandomPanDepth", Pos(0x00, 0x06), R::Byte, &P::PartialRandomPanDepth},
    {"PartialAlternatePanDepth", Pos(0x00, 0x07), R::Byte, &P::PartialAlternatePanDepth},
    {"PartialEnvMode", Pos(0x00, 0x08), R::Byte, &P::PartialEnvMode},
    {"PartialDelayMode", Pos(0x00, 0x09), R::Byte, &P::PartialDelayMode},
    {"PartialDelayTime", Pos(0x00, 0x0A), R::Nibbles2, &P::PartialDelayTime},
    {"PartialOutputLevel", Pos(0x00, 0x0C), R::Byte, &P::PartialOutputLevel},
    {"PartialChorusSendLevel", Pos(0x00, 0x0F), R::Byte, &P::PartialChorusSendLevel},
    {"PartialReverbSendLevel", Pos(0x00, 0x10), R::Byte, &P::PartialReverbSendLevel},
    {"PartialReceiveBender", Pos(0x00, 0x12), R::Bool, &P::PartialReceiveBender},
    {"PartialReceiveExpression", Pos(0x00, 0x13), R::Bool, &P::PartialReceiveExpression},
    {"PartialReceiveHold_1", Pos(0x00, 0x14), R::Bool, &P::PartialReceiveHold_1},
    {"PartialRedamperSwitch", Pos(0x00, 0x16), R::Bool, &P::PartialRedamperSwitch},
    {"PartialControlSwitch", Pos(0x00, 0x17), R::Byte, &P::PartialControlSwitch, {4, 1}},
    {"WaveGroupType", Pos(0x00, 0x27), R::Byte, &P::WaveGroupType},
    {"WaveGroupID", Pos(0x00, 0x28), R::Nibbles4, &P::WaveGroupID},
    {"WaveNumberL", Pos(0x00, 0x2C), R::Nibbles4, &P::WaveNumberL},
    {"WaveNumberR", Pos(0x00, 0x30), R::Nibbles4, &P::WaveNumberR},
    {"WaveGain", Pos(0x00, 0x34), R::Byte, &P::WaveGain},
    {"WaveFXMSwitch", Pos(0x00, 0x35), R::Bool, &P::WaveFXMSwitch},
    {"WaveFXMColor", Pos(0x00, 0x36), R::Byte, &P::WaveFXMColor},
    {"WaveFXMDepth", Pos(0x00, 0x37), R::Byte, &P::WaveFXMDepth},
    {"WaveTempoSync", Pos(0x00, 0x38), R::Bool, &P::WaveTempoSync},
    {"WavePitchKeyfollow", Pos(0x00, 0x39), R::Byte, &P::WavePitchKeyfollow},
    {"BiasLevel", Pos(0x00, 0x5E), R::Byte, &P::BiasLevel},
    {"BiasPosition", Pos(0x00, 0x5F), R::Byte, &P::BiasPosition},
    {"BiasDirection", Pos(0x00, 0x60), R::Byte, &P::BiasDirection},
    {"LFOStepType", Pos(0x01, 0x09), R::Byte, &P::LFOStepType},
    {"LFOStep", Pos(0x01, 0x0A), R::Byte, &P::LFOStep, {1, 0}},
});

}  // namespace

std::span<const Field<C>> PCMSynthToneCommon::Fields() { return kCommonFields; }
std::span<const Field<C2>> PCMSynthToneCommon2::Fields() { return kCommon2Fields; }
std::span<const Field<M>> PCMSynthTonePMT::Fields() { return kPMTFields; }
std::span<const Field<P>> PCMSynthTonePartial::Fields() { return kPartialFields; }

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
