#include "model/pcm_drum_kit.h"

namespace velmora::model {
namespace {

using Q = CompEq;
using DC = PCMDrumKitCommon;
using DC2 = PCMDrumKitCommon2;
using W = WMT;
using DP = PCMDrumKitPartial;

// The rows name unit 1 of the PCM drum kit; every unit of either kit lays its bytes out alike.
namespace comp_eq {
using R = CompEq;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(CompSwitch, "RFRCQ_COMP1_SW"),
    VELMORA_RECORD_ROW(CompAttackTime, "RFRCQ_COMP1_ATTACK"),
    VELMORA_RECORD_ROW(CompReleaseTime, "RFRCQ_COMP1_RELEASE"),
    VELMORA_RECORD_ROW(CompThreshold, "RFRCQ_COMP1_THRESHOLD"),
    VELMORA_RECORD_ROW(CompRatio, "RFRCQ_COMP1_RATIO"),
    VELMORA_RECORD_ROW(CompOutputGain, "RFRCQ_COMP1_POSTGAIN"),
    VELMORA_RECORD_ROW(EQSwitch, "RFRCQ_EQ1_SW"),
    VELMORA_RECORD_ROW(EQLowFreq, "RFRCQ_EQ1_LOWFREQ"),
    VELMORA_RECORD_ROW(EQLowGain, "RFRCQ_EQ1_LOWGAIN"),
    VELMORA_RECORD_ROW(EQMidFreq, "RFRCQ_EQ1_MIDFREQ"),
    VELMORA_RECORD_ROW(EQMidGain, "RFRCQ_EQ1_MIDGAIN"),
    VELMORA_RECORD_ROW(EQMidQ, "RFRCQ_EQ1_MIDQ"),
    VELMORA_RECORD_ROW(EQHighFreq, "RFRCQ_EQ1_HIGHFREQ"),
    VELMORA_RECORD_ROW(EQHighGain, "RFRCQ_EQ1_HIGHGAIN"),
});
}  // namespace comp_eq

namespace common {
using R = PCMDrumKitCommon;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(Name, "RFRC_NAME"),
    VELMORA_RECORD_ROW(DrumKitLevel, "RFRC_LEVEL"),
});
}  // namespace common

// 00 12 holds the first keyword flag, which is not the TFX setting.
namespace common2 {
using R = PCMDrumKitCommon2;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(PhraseNumber, "RFRC2_PHRASE"),
    VELMORA_RECORD_ROW(TFXSwitch, "RFRC2_TFX_SW"),
});
}  // namespace common2

// The rows name layer 1; the other three lie 29 bytes on each.
namespace wmt {
using R = WMT;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(WMTWaveSwitch, "RFRT_WMT1_SW"),
    VELMORA_RECORD_ROW(WMTWaveGroupType, "RFRT_WMT1_WAV_GTYPE"),
    VELMORA_RECORD_ROW(WMTWaveGroupID, "RFRT_WMT1_WAV_GID"),
    VELMORA_RECORD_ROW(WMTWaveNumberL, "RFRT_WMT1_WAV_NUML"),
    VELMORA_RECORD_ROW(WMTWaveNumberR, "RFRT_WMT1_WAV_NUMR"),
    VELMORA_RECORD_ROW(WMTWaveGain, "RFRT_WMT1_WAV_GAIN"),
    VELMORA_RECORD_ROW(WMTWaveFXMSwitch, "RFRT_WMT1_FXM_SW"),
    VELMORA_RECORD_ROW(WMTWaveFXMColor, "RFRT_WMT1_FXM_COLOR"),
    VELMORA_RECORD_ROW(WMTWaveFXMDepth, "RFRT_WMT1_FXM_DEPTH"),
    VELMORA_RECORD_ROW(WMTWaveTempoSync, "RFRT_WMT1_TEMPO_SYNC"),
    VELMORA_RECORD_ROW(WMTWaveCoarseTune, "RFRT_WMT1_PIT_CRS"),
    VELMORA_RECORD_ROW(WMTWaveFineTune, "RFRT_WMT1_PIT_FINE"),
    VELMORA_RECORD_ROW(WMTWavePan, "RFRT_WMT1_PAN"),
    VELMORA_RECORD_ROW(WMTWaveRandomPanSwitch, "RFRT_WMT1_PAN_RND"),
    VELMORA_RECORD_ROW(WMTWaveAlternatePanSwitch, "RFRT_WMT1_PAN_ALT"),
    VELMORA_RECORD_ROW(WMTWaveLevel, "RFRT_WMT1_LEVEL"),
    VELMORA_RECORD_ROW(WMTVelocityRangeLower, "RFRT_WMT1_VRANGE_LO"),
    VELMORA_RECORD_ROW(WMTVelocityRangeUpper, "RFRT_WMT1_VRANGE_UP"),
    VELMORA_RECORD_ROW(WMTVelocityFadeWidthLower, "RFRT_WMT1_VFADE_LO"),
    VELMORA_RECORD_ROW(WMTVelocityFadeWidthUpper, "RFRT_WMT1_VFADE_UP"),
});
}  // namespace wmt

namespace partial {
using R = PCMDrumKitPartial;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(Name, "RFRT_NAME"),
    VELMORA_RECORD_ROW(AssignType, "RFRT_ASGN_TYPE"),
    VELMORA_RECORD_ROW(MuteGroup, "RFRT_MUTE_GRP"),
    VELMORA_RECORD_ROW(PartialLevel, "RFRT_LEVEL"),
    VELMORA_RECORD_ROW(PartialCoarseTune, "RFRT_SRC_KEY"),  // the module calls it the source key
    VELMORA_RECORD_ROW(PartialFineTune, "RFRT_PIT_FINE"),
    VELMORA_RECORD_ROW(PartialRandomPitchDepth, "RFRT_PIT_RND"),
    VELMORA_RECORD_ROW(PartialPan, "RFRT_PAN"),
    VELMORA_RECORD_ROW(PartialRandomPanDepth, "RFRT_PAN_RND"),
    VELMORA_RECORD_ROW(PartialAlternatePanDepth, "RFRT_PAN_ALT"),
    VELMORA_RECORD_ROW(PartialEnvMode, "RFRT_ENV_MODE"),
    VELMORA_RECORD_ROW(PartialOutputLevel, "RFRT_DRY_SEND"),
    VELMORA_RECORD_ROW(PartialChorusSendLevel, "RFRT_CHO_SEND_A"),
    VELMORA_RECORD_ROW(PartialReverbSendLevel, "RFRT_REV_SEND_A"),
    VELMORA_RECORD_ROW(PartialOutputAssign, "RFRT_OUT_ASGN"),
    VELMORA_RECORD_ROW(PartialPitchBendRange, "RFRT_BEND_RANGE"),
    VELMORA_RECORD_ROW(PartialReceiveExpression, "RFRT_RX_EXPR"),
    VELMORA_RECORD_ROW(PartialReceiveHold_1, "RFRT_RX_HOLD"),
    VELMORA_RECORD_ROW(WMTVelocityControl, "RFRT_WMT_VELO_CTRL"),
    VELMORA_RECORD_ROW(OneShotMode, "RFRT_ONE_SHOT"),
    VELMORA_RECORD_ROW(RelativeLevel, "RFRT_LEVEL_MOD"),
});
}  // namespace partial

}  // namespace

std::span<const Field<Q>> CompEq::Fields() {
    static const auto fields = Resolve(comp_eq::kRows, CompEq::UnitOrigin(0));
    return fields;
}
std::span<const Field<DC>> PCMDrumKitCommon::Fields() {
    static const auto fields = Resolve(common::kRows);
    return fields;
}
std::span<const Field<DC2>> PCMDrumKitCommon2::Fields() {
    static const auto fields = Resolve(common2::kRows);
    return fields;
}
std::span<const Field<W>> WMT::Fields() {
    static const auto fields = Resolve(wmt::kRows, WMT::LayerOrigin(PCMDrumKitPartial::kWMTLow, 0));
    return fields;
}
std::span<const Field<DP>> PCMDrumKitPartial::Fields() {
    static const auto fields = Resolve(partial::kRows);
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
