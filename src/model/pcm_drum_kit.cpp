#include "model/pcm_drum_kit.h"

namespace velmora::model {
namespace {

using R = Read;
using Q = CompEq;
using DC = PCMDrumKitCommon;
using DC2 = PCMDrumKitCommon2;
using W = WMT;
using DP = PCMDrumKitPartial;

// The rows name unit 1 of the PCM drum kit; every unit of either kit lays its bytes out alike.
constexpr auto kCompEqRows = std::to_array<Row<Q>>({
    {"CompSwitch", "RFRCQ_COMP1_SW", R::Bool, &Q::CompSwitch},
    {"CompAttackTime", "RFRCQ_COMP1_ATTACK", R::Byte, &Q::CompAttackTime},
    {"CompReleaseTime", "RFRCQ_COMP1_RELEASE", R::Byte, &Q::CompReleaseTime},
    {"CompThreshold", "RFRCQ_COMP1_THRESHOLD", R::Byte, &Q::CompThreshold},
    {"CompRatio", "RFRCQ_COMP1_RATIO", R::Byte, &Q::CompRatio},
    {"CompOutputGain", "RFRCQ_COMP1_POSTGAIN", R::Byte, &Q::CompOutputGain},
    {"EQSwitch", "RFRCQ_EQ1_SW", R::Bool, &Q::EQSwitch},
    {"EQLowFreq", "RFRCQ_EQ1_LOWFREQ", R::Byte, &Q::EQLowFreq},
    {"EQLowGain", "RFRCQ_EQ1_LOWGAIN", R::Byte, &Q::EQLowGain},
    {"EQMidFreq", "RFRCQ_EQ1_MIDFREQ", R::Byte, &Q::EQMidFreq},
    {"EQMidGain", "RFRCQ_EQ1_MIDGAIN", R::Byte, &Q::EQMidGain},
    {"EQMidQ", "RFRCQ_EQ1_MIDQ", R::Byte, &Q::EQMidQ},
    {"EQHighFreq", "RFRCQ_EQ1_HIGHFREQ", R::Byte, &Q::EQHighFreq},
    {"EQHighGain", "RFRCQ_EQ1_HIGHGAIN", R::Byte, &Q::EQHighGain},
});

constexpr auto kCommonRows = std::to_array<Row<DC>>({
    {"Name", "RFRC_NAME", R::Name12, &DC::Name},
    {"DrumKitLevel", "RFRC_LEVEL", R::Byte, &DC::DrumKitLevel},
});

// 00 12 holds the first keyword flag, which is not the TFX setting.
constexpr auto kCommon2Rows = std::to_array<Row<DC2>>({
    {"PhraseNumber", "RFRC2_PHRASE", R::Nibbles2OneRead, &DC2::PhraseNumber},
    {"TFXSwitch", "RFRC2_TFX_SW", R::Byte, &DC2::TFXSwitch},
});

// The rows name layer 1; the other three lie 29 bytes on each.
constexpr auto kWMTRows = std::to_array<Row<W>>({
    {"WMTWaveSwitch", "RFRT_WMT1_SW", R::Bool, &W::WMTWaveSwitch},
    {"WMTWaveGroupType", "RFRT_WMT1_WAV_GTYPE", R::Byte, &W::WMTWaveGroupType},
    {"WMTWaveGroupID", "RFRT_WMT1_WAV_GID", R::Nibbles4OneRead, &W::WMTWaveGroupID},
    {"WMTWaveNumberL", "RFRT_WMT1_WAV_NUML", R::Nibbles4OneRead, &W::WMTWaveNumberL},
    {"WMTWaveNumberR", "RFRT_WMT1_WAV_NUMR", R::Nibbles4OneRead, &W::WMTWaveNumberR},
    {"WMTWaveGain", "RFRT_WMT1_WAV_GAIN", R::Byte, &W::WMTWaveGain},
    {"WMTWaveFXMSwitch", "RFRT_WMT1_FXM_SW", R::Bool, &W::WMTWaveFXMSwitch},
    {"WMTWaveFXMColor", "RFRT_WMT1_FXM_COLOR", R::Byte, &W::WMTWaveFXMColor},
    {"WMTWaveFXMDepth", "RFRT_WMT1_FXM_DEPTH", R::Byte, &W::WMTWaveFXMDepth},
    {"WMTWaveTempoSync", "RFRT_WMT1_TEMPO_SYNC", R::Bool, &W::WMTWaveTempoSync},
    {"WMTWaveCoarseTune", "RFRT_WMT1_PIT_CRS", R::Byte, &W::WMTWaveCoarseTune},
    {"WMTWaveFineTune", "RFRT_WMT1_PIT_FINE", R::Byte, &W::WMTWaveFineTune},
    {"WMTWavePan", "RFRT_WMT1_PAN", R::Byte, &W::WMTWavePan},
    {"WMTWaveRandomPanSwitch", "RFRT_WMT1_PAN_RND", R::Bool, &W::WMTWaveRandomPanSwitch},
    {"WMTWaveAlternatePanSwitch", "RFRT_WMT1_PAN_ALT", R::Byte, &W::WMTWaveAlternatePanSwitch},
    {"WMTWaveLevel", "RFRT_WMT1_LEVEL", R::Byte, &W::WMTWaveLevel},
    {"WMTVelocityRangeLower", "RFRT_WMT1_VRANGE_LO", R::Byte, &W::WMTVelocityRangeLower},
    {"WMTVelocityRangeUpper", "RFRT_WMT1_VRANGE_UP", R::Byte, &W::WMTVelocityRangeUpper},
    {"WMTVelocityFadeWidthLower", "RFRT_WMT1_VFADE_LO", R::Byte, &W::WMTVelocityFadeWidthLower},
    {"WMTVelocityFadeWidthUpper", "RFRT_WMT1_VFADE_UP", R::Byte, &W::WMTVelocityFadeWidthUpper},
});

constexpr auto kPartialRows = std::to_array<Row<DP>>({
    {"Name", "RFRT_NAME", R::Name12, &DP::Name},
    {"AssignType", "RFRT_ASGN_TYPE", R::Byte, &DP::AssignType},
    {"MuteGroup", "RFRT_MUTE_GRP", R::Byte, &DP::MuteGroup},
    {"PartialLevel", "RFRT_LEVEL", R::Byte, &DP::PartialLevel},
    {"PartialCoarseTune", "RFRT_SRC_KEY", R::Byte, &DP::PartialCoarseTune},  // the module calls it the source key
    {"PartialFineTune", "RFRT_PIT_FINE", R::Byte, &DP::PartialFineTune},
    {"PartialRandomPitchDepth", "RFRT_PIT_RND", R::Byte, &DP::PartialRandomPitchDepth},
    {"PartialPan", "RFRT_PAN", R::Byte, &DP::PartialPan},
    {"PartialRandomPanDepth", "RFRT_PAN_RND", R::Byte, &DP::PartialRandomPanDepth},
    {"PartialAlternatePanDepth", "RFRT_PAN_ALT", R::Byte, &DP::PartialAlternatePanDepth},
    {"PartialEnvMode", "RFRT_ENV_MODE", R::Byte, &DP::PartialEnvMode},
    {"PartialOutputLevel", "RFRT_DRY_SEND", R::Byte, &DP::PartialOutputLevel},
    {"PartialChorusSendLevel", "RFRT_CHO_SEND_A", R::Byte, &DP::PartialChorusSendLevel},
    {"PartialReverbSendLevel", "RFRT_REV_SEND_A", R::Byte, &DP::PartialReverbSendLevel},
    {"PartialOutputAssign", "RFRT_OUT_ASGN", R::Byte, &DP::PartialOutputAssign},
    {"PartialPitchBendRange", "RFRT_BEND_RANGE", R::Byte, &DP::PartialPitchBendRange},
    {"PartialReceiveExpression", "RFRT_RX_EXPR", R::Bool, &DP::PartialReceiveExpression},
    {"PartialReceiveHold_1", "RFRT_RX_HOLD", R::Bool, &DP::PartialReceiveHold_1},
    {"WMTVelocityControl", "RFRT_WMT_VELO_CTRL", R::Byte, &DP::WMTVelocityControl},
    {"OneShotMode", "RFRT_ONE_SHOT", R::Bool, &DP::OneShotMode},
    {"RelativeLevel", "RFRT_LEVEL_MOD", R::Byte, &DP::RelativeLevel},
});

}  // namespace

std::span<const Field<Q>> CompEq::Fields() {
    static const auto fields = Resolve(kCompEqRows, CompEq::UnitOrigin(0));
    return fields;
}
std::span<const Field<DC>> PCMDrumKitCommon::Fields() {
    static const auto fields = Resolve(kCommonRows);
    return fields;
}
std::span<const Field<DC2>> PCMDrumKitCommon2::Fields() {
    static const auto fields = Resolve(kCommon2Rows);
    return fields;
}
std::span<const Field<W>> WMT::Fields() {
    static const auto fields = Resolve(kWMTRows, WMT::LayerOrigin(PCMDrumKitPartial::kWMTLow, 0));
    return fields;
}
std::span<const Field<DP>> PCMDrumKitPartial::Fields() {
    static const auto fields = Resolve(kPartialRows);
    return fields;
}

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
