#include "model/pcm_drum_kit.h"

namespace velmora::model {
namespace {

using R = Read;
using Q = CompEq;
using DC = PCMDrumKitCommon;
using DC2 = PCMDrumKitCommon2;
using W = WMT;
using DP = PCMDrumKitPartial;

// Positions relative to the unit's first byte.
constexpr auto kCompEqFields = std::to_array<Field<Q>>({
    {"CompSwitch", 0, R::Bool, &Q::CompSwitch},
    {"CompAttackTime", 1, R::Byte, &Q::CompAttackTime},
    {"CompReleaseTime", 2, R::Byte, &Q::CompReleaseTime},
    {"CompThreshold", 3, R::Byte, &Q::CompThreshold},
    {"CompRatio", 4, R::Byte, &Q::CompRatio},
    {"CompOutputGain", 5, R::Byte, &Q::CompOutputGain},
    {"EQSwitch", 6, R::Bool, &Q::EQSwitch},
    {"EQLowFreq", 7, R::Byte, &Q::EQLowFreq},
    {"EQLowGain", 8, R::Byte, &Q::EQLowGain},
    {"EQMidFreq", 9, R::Byte, &Q::EQMidFreq},
    {"EQMidGain", 10, R::Byte, &Q::EQMidGain},
    {"EQMidQ", 11, R::Byte, &Q::EQMidQ},
    {"EQHighFreq", 12, R::Byte, &Q::EQHighFreq},
    {"EQHighGain", 13, R::Byte, &Q::EQHighGain},
});

constexpr auto kCommonFields = std::to_array<Field<DC>>({
    {"Name", Pos(0x00, 0x00), R::Name12, &DC::Name},
    {"DrumKitLevel", Pos(0x00, 0x0C), R::Byte, &DC::DrumKitLevel},
});

// The TFX switch lies at 00 31; 00 12 holds the first keyword flag, which is not the TFX setting.
constexpr auto kCommon2Fields = std::to_array<Field<DC2>>({
    {"PhraseNumber", Pos(0x00, 0x10), R::Nibbles2OneRead, &DC2::PhraseNumber},
    {"TFXSwitch", Pos(0x00, 0x31), R::Byte, &DC2::TFXSwitch},
});

// Positions relative to the layer's first byte.
constexpr auto kWMTFields = std::to_array<Field<W>>({
    {"WMTWaveSwitch", 0, R::Bool, &W::WMTWaveSwitch},
    {"WMTWaveGroupType", 1, R::Byte, &W::WMTWaveGroupType},
    {"WMTWaveGroupID", 2, R::Nibbles4OneRead, &W::WMTWaveGroupID},
    {"WMTWaveNumberL", 6, R::Nibbles4OneRead, &W::WMTWaveNumberL},
    {"WMTWaveNumberR", 10, R::Nibbles4OneRead, &W::WMTWaveNumberR},
    {"WMTWaveGain", 14, R::Byte, &W::WMTWaveGain},
    {"WMTWaveFXMSwitch", 15, R::Bool, &W::WMTWaveFXMSwitch},
    {"WMTWaveFXMColor", 16, R::Byte, &W::WMTWaveFXMColor},
    {"WMTWaveFXMDepth", 17, R::Byte, &W::WMTWaveFXMDepth},
    {"WMTWaveTempoSync", 18, R::Bool, &W::WMTWaveTempoSync},
    {"WMTWaveCoarseTune", 19, R::Byte, &W::WMTWaveCoarseTune},
    {"WMTWaveFineTune", 20, R::Byte, &W::WMTWaveFineTune},
    {"WMTWavePan", 21, R::Byte, &W::WMTWavePan},
    {"WMTWaveRandomPanSwitch", 22, R::Bool, &W::WMTWaveRandomPanSwitch},
    {"WMTWaveAlternatePanSwitch", 23, R::Byte, &W::WMTWaveAlternatePanSwitch},
    {"WMTWaveLevel", 24, R::Byte, &W::WMTWaveLevel},
    {"WMTVelocityRangeLower", 25, R::Byte, &W::WMTVelocityRangeLower},
    {"WMTVelocityRangeUpper", 26, R::Byte, &W::WMTVelocityRangeUpper},
    {"WMTVelocityFadeWidthLower", 27, R::Byte, &W::WMTVelocityFadeWidthLower},
    {"WMTVelocityFadeWidthUpper", 28, R::Byte, &W::WMTVelocityFadeWidthUpper},
});

constexpr auto kPartialFields = std::to_array<Field<DP>>({
    {"Name", Pos(0x00, 0x00), R::Name12, &DP::Name},
    {"AssignType", Pos(0x00, 0x0C), R::Byte, &DP::AssignType},
    {"MuteGroup", Pos(0x00, 0x0D), R::Byte, &DP::MuteGroup},
    {"PartialLevel", Pos(0x00, 0x0E), R::Byte, &DP::PartialLevel},
    {"PartialCoarseTune", Pos(0x00, 0x0F), R::Byte, &DP::PartialCoarseTune},
    {"PartialFineTune", Pos(0x00, 0x10), R::Byte, &DP::PartialFineTune},
    {"PartialRandomPitchDepth", Pos(0x00, 0x11), R::Byte, &DP::PartialRandomPitchDepth},
    {"PartialPan", Pos(0x00, 0x12), R::Byte, &DP::PartialPan},
    {"PartialRandomPanDepth", Pos(0x00, 0x13), R::Byte, &DP::PartialRandomPanDepth},
    {"PartialAlternatePanDepth", Pos(0x00, 0x14), R::Byte, &DP::PartialAlternatePanDepth},
    {"PartialEnvMode", Pos(0x00, 0x15), R::Byte, &DP::PartialEnvMode},
    {"PartialOutputLevel", Pos(0x00, 0x16), R::Byte, &DP::PartialOutputLevel},
    {"PartialChorusSendLevel", Pos(0x00, 0x19), R::Byte, &DP::PartialChorusSendLevel},
    {"PartialReverbSendLevel", Pos(0x00, 0x1A), R::Byte, &DP::PartialReverbSendLevel},
    {"PartialOutputAssign", Pos(0x00, 0x1B), R::Byte, &DP::PartialOutputAssign},
    {"PartialPitchBendRange", Pos(0x00, 0x1C), R::Byte, &DP::PartialPitchBendRange},
    {"PartialReceiveExpression", Pos(0x00, 0x1D), R::Bool, &DP::PartialReceiveExpression},
    {"PartialReceiveHold_1", Pos(0x00, 0x1E), R::Bool, &DP::PartialReceiveHold_1},
    {"WMTVelocityControl", Pos(0x00, 0x20), R::Byte, &DP::WMTVelocityControl},
    {"OneShotMode", Pos(0x01, 0x41), R::Bool, &DP::OneShotMode},
    {"RelativeLevel", Pos(0x01, 0x42), R::Byte, &DP::RelativeLevel},
});

}  // namespace

std::span<const Field<Q>> CompEq::Fields() { return kCompEqFields; }
std::span<const Field<DC>> PCMDrumKitCommon::Fields() { return kCommonFields; }
std::span<const Field<DC2>> PCMDrumKitCommon2::Fields() { return kCommon2Fields; }
std::span<const Field<W>> WMT::Fields() { return kWMTFields; }
std::span<const Field<DP>> PCMDrumKitPartial::Fields() { return kPartialFields; }

Origin CompEq::UnitOrigin(std::uint8_t unit) {
    return {0, static_cast<std::uint8_t>(unit * kUnitBytes), false};
}

void CompEq::SetContent(std::uint8_t unit, const core::ReceivedData& data) {
    ReadFields(*this, Fields(), data, UnitOrigin(unit));
}

Origin WMT::LayerOrigin(std::uint8_t low, std::uint8_t index) {
    // The layer is placed by the low position byte alone; the drum partial's table starts in the
    // first 128 bytes, so layer 3 still lies there.
    return {0, static_cast<std::uint8_t>(low + kLayerBytes * index), false};
}

WMT::WMT(const core::ReceivedData& data, std::uint8_t /*high*/, std::uint8_t low, std::uint8_t index) {
    ReadFields(*this, Fields(), data, LayerOrigin(low, index));
}

PCMDrumKitCommon::PCMDrumKitCommon(const core::ReceivedData& data) { ReadFields(*this, Fields(), data); }
PCMDrumKitCommon2::PCMDrumKitCommon2(const core::ReceivedData& data) { ReadFields(*this, Fields(), data); }

PCMDrumKitCommonCompEQ::PCMDrumKitCommonCompEQ(const core::ReceivedData& data) {
    for (std::uint8_t u = 0; u < CompEq.size(); ++u) CompEq[u].SetContent(u, data);
}

PCMDrumKitPartial::PCMDrumKitPartial(const core::ReceivedData& data)
    : TVF(data, kTVFOrigin.high, kTVFOrigin.low, kTVFOrigin.keyfollow),
      TVA(data, kTVAOrigin.high, kTVAOrigin.low, kTVAOrigin.keyfollow),
      WMT{model::WMT(data, kWMTHigh, kWMTLow, 0), model::WMT(data, kWMTHigh, kWMTLow, 1),
          model::WMT(data, kWMTHigh, kWMTLow, 2), model::WMT(data, kWMTHigh, kWMTLow, 3)},
      PitchEnv(data, kPitchEnvOrigin.high, kPitchEnvOrigin.low, kPitchEnvOrigin.keyfollow) {
    ReadFields(*this, Fields(), data);
}

PCMDrumKit::PCMDrumKit(const core::ReceivedData& data) : pCMDrumKitCommon(data), pCMDrumKitPartial(data) {}

}  // namespace velmora::model
