/*
 * Turns the module's replies for a PCM drum kit into records. Row tables pair the members of a
 * record with parameter names from the map, and the Fields methods resolve them into field lists
 * on first use. The reading constructors and SetContent then pass a list and the reply to
 * ReadFields. Records that repeat inside a block, the compressor/equaliser units and the wave
 * layers, share one list and differ just in the origin they read from. The name in a row therefore
 * decides which bytes reach a member.
 */
#include "model/pcm_drum_kit.h"

namespace velmora::model {
namespace {

using Q = CompEq;
using DC = PCMDrumKitCommon;
using DC2 = PCMDrumKitCommon2;
using W = WMT;
using DP = PCMDrumKitPartial;

// The rows name unit 1 of the PCM drum kit; every unit of either kit lays its bytes out alike.
constexpr auto kCompEqRows = std::to_array<Row<Q>>({
    VELMORA_RECORD_ROW(Q::CompSwitch, "RFRCQ_COMP1_SW"),
    VELMORA_RECORD_ROW(Q::CompAttackTime, "RFRCQ_COMP1_ATTACK"),
    VELMORA_RECORD_ROW(Q::CompReleaseTime, "RFRCQ_COMP1_RELEASE"),
    VELMORA_RECORD_ROW(Q::CompThreshold, "RFRCQ_COMP1_THRESHOLD"),
    VELMORA_RECORD_ROW(Q::CompRatio, "RFRCQ_COMP1_RATIO"),
    VELMORA_RECORD_ROW(Q::CompOutputGain, "RFRCQ_COMP1_POSTGAIN"),
    VELMORA_RECORD_ROW(Q::EQSwitch, "RFRCQ_EQ1_SW"),
    VELMORA_RECORD_ROW(Q::EQLowFreq, "RFRCQ_EQ1_LOWFREQ"),
    VELMORA_RECORD_ROW(Q::EQLowGain, "RFRCQ_EQ1_LOWGAIN"),
    VELMORA_RECORD_ROW(Q::EQMidFreq, "RFRCQ_EQ1_MIDFREQ"),
    VELMORA_RECORD_ROW(Q::EQMidGain, "RFRCQ_EQ1_MIDGAIN"),
    VELMORA_RECORD_ROW(Q::EQMidQ, "RFRCQ_EQ1_MIDQ"),
    VELMORA_RECORD_ROW(Q::EQHighFreq, "RFRCQ_EQ1_HIGHFREQ"),
    VELMORA_RECORD_ROW(Q::EQHighGain, "RFRCQ_EQ1_HIGHGAIN"),
});

// The record keeps just these two values of its block. A member added to the struct stays at its
// default after a read until it has a row here.
constexpr auto kCommonRows = std::to_array<Row<DC>>({
    VELMORA_RECORD_ROW(DC::Name, "RFRC_NAME"),
    VELMORA_RECORD_ROW(DC::DrumKitLevel, "RFRC_LEVEL"),
});

// 00 12 holds the first keyword flag, which is not the TFX setting.
constexpr auto kCommon2Rows = std::to_array<Row<DC2>>({
    VELMORA_RECORD_ROW(DC2::PhraseNumber, "RFRC2_PHRASE"),
    VELMORA_RECORD_ROW(DC2::TFXSwitch, "RFRC2_TFX_SW"),
});

// The rows name layer 1; the other three lie 29 bytes on each.
constexpr auto kWMTRows = std::to_array<Row<W>>({
    VELMORA_RECORD_ROW(W::WMTWaveSwitch, "RFRT_WMT1_SW"),
    VELMORA_RECORD_ROW(W::WMTWaveGroupType, "RFRT_WMT1_WAV_GTYPE"),
    VELMORA_RECORD_ROW(W::WMTWaveGroupID, "RFRT_WMT1_WAV_GID"),
    VELMORA_RECORD_ROW(W::WMTWaveNumberL, "RFRT_WMT1_WAV_NUML"),
    VELMORA_RECORD_ROW(W::WMTWaveNumberR, "RFRT_WMT1_WAV_NUMR"),
    VELMORA_RECORD_ROW(W::WMTWaveGain, "RFRT_WMT1_WAV_GAIN"),
    VELMORA_RECORD_ROW(W::WMTWaveFXMSwitch, "RFRT_WMT1_FXM_SW"),
    VELMORA_RECORD_ROW(W::WMTWaveFXMColor, "RFRT_WMT1_FXM_COLOR"),
    VELMORA_RECORD_ROW(W::WMTWaveFXMDepth, "RFRT_WMT1_FXM_DEPTH"),
    VELMORA_RECORD_ROW(W::WMTWaveTempoSync, "RFRT_WMT1_TEMPO_SYNC"),
    VELMORA_RECORD_ROW(W::WMTWaveCoarseTune, "RFRT_WMT1_PIT_CRS"),
    VELMORA_RECORD_ROW(W::WMTWaveFineTune, "RFRT_WMT1_PIT_FINE"),
    VELMORA_RECORD_ROW(W::WMTWavePan, "RFRT_WMT1_PAN"),
    VELMORA_RECORD_ROW(W::WMTWaveRandomPanSwitch, "RFRT_WMT1_PAN_RND"),
    VELMORA_RECORD_ROW(W::WMTWaveAlternatePanSwitch, "RFRT_WMT1_PAN_ALT"),
    VELMORA_RECORD_ROW(W::WMTWaveLevel, "RFRT_WMT1_LEVEL"),
    VELMORA_RECORD_ROW(W::WMTVelocityRangeLower, "RFRT_WMT1_VRANGE_LO"),
    VELMORA_RECORD_ROW(W::WMTVelocityRangeUpper, "RFRT_WMT1_VRANGE_UP"),
    VELMORA_RECORD_ROW(W::WMTVelocityFadeWidthLower, "RFRT_WMT1_VFADE_LO"),
    VELMORA_RECORD_ROW(W::WMTVelocityFadeWidthUpper, "RFRT_WMT1_VFADE_UP"),
});

// The filter, amplifier, pitch envelope and wave layers have no rows here, because their own
// constructors read them from their own origins.
constexpr auto kPartialRows = std::to_array<Row<DP>>({
    VELMORA_RECORD_ROW(DP::Name, "RFRT_NAME"),
    VELMORA_RECORD_ROW(DP::AssignType, "RFRT_ASGN_TYPE"),
    VELMORA_RECORD_ROW(DP::MuteGroup, "RFRT_MUTE_GRP"),
    VELMORA_RECORD_ROW(DP::PartialLevel, "RFRT_LEVEL"),
    VELMORA_RECORD_ROW(DP::PartialCoarseTune, "RFRT_SRC_KEY"),  // the module calls it the source key
    VELMORA_RECORD_ROW(DP::PartialFineTune, "RFRT_PIT_FINE"),
    VELMORA_RECORD_ROW(DP::PartialRandomPitchDepth, "RFRT_PIT_RND"),
    VELMORA_RECORD_ROW(DP::PartialPan, "RFRT_PAN"),
    VELMORA_RECORD_ROW(DP::PartialRandomPanDepth, "RFRT_PAN_RND"),
    VELMORA_RECORD_ROW(DP::PartialAlternatePanDepth, "RFRT_PAN_ALT"),
    VELMORA_RECORD_ROW(DP::PartialEnvMode, "RFRT_ENV_MODE"),
    VELMORA_RECORD_ROW(DP::PartialOutputLevel, "RFRT_DRY_SEND"),
    VELMORA_RECORD_ROW(DP::PartialChorusSendLevel, "RFRT_CHO_SEND_A"),
    VELMORA_RECORD_ROW(DP::PartialReverbSendLevel, "RFRT_REV_SEND_A"),
    VELMORA_RECORD_ROW(DP::PartialOutputAssign, "RFRT_OUT_ASGN"),
    VELMORA_RECORD_ROW(DP::PartialPitchBendRange, "RFRT_BEND_RANGE"),
    VELMORA_RECORD_ROW(DP::PartialReceiveExpression, "RFRT_RX_EXPR"),
    VELMORA_RECORD_ROW(DP::PartialReceiveHold_1, "RFRT_RX_HOLD"),
    VELMORA_RECORD_ROW(DP::WMTVelocityControl, "RFRT_WMT_VELO_CTRL"),
    VELMORA_RECORD_ROW(DP::OneShotMode, "RFRT_ONE_SHOT"),
    VELMORA_RECORD_ROW(DP::RelativeLevel, "RFRT_LEVEL_MOD"),
});

}  // namespace

// The list is built on the first call and kept for the life of the process, so the returned span
// stays valid. UnitOrigin(0) is passed because the rows name the first unit; reads of later units
// supply their own origin.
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
    // This origin must belong to the layer the rows name. The table starts at 0x21, byte 33 of the
    // partial, and a different origin here would shift the reads of all four layers alike.
    static const auto fields = Resolve(kWMTRows, WMT::LayerOrigin(PCMDrumKitPartial::kWMTLow, 0));
    return fields;
}
std::span<const Field<DP>> PCMDrumKitPartial::Fields() {
    static const auto fields = Resolve(kPartialRows);
    return fields;
}

// Units follow each other without gaps: unit 0 begins at byte 0, unit 1 at 14 and unit 5 at 70.
// The cast would wrap from unit 19 on (266 becomes 10), far above the six units in use.
Origin CompEq::UnitOrigin(std::uint8_t unit) {
    return {0, static_cast<std::uint8_t>(unit * kUnitBytes), false};
}

// Overwrites the record in place, so it can be called again with a newer reply. The unit is not
// checked against kUnitCount; the caller keeps it in range.
void CompEq::SetContent(std::uint8_t unit, const core::ReceivedData& data) {
    ReadFields(*this, Fields(), data, UnitOrigin(unit));
}

// With the drum partial's low of 33 the layers begin at bytes 33, 62, 91 and 120. The last one
// runs through byte 148, and the pitch envelope follows at 01 15, which is 128 + 21 = 149.
Origin WMT::LayerOrigin(std::uint8_t low, std::uint8_t index) {
    // The layer is placed by the low position byte alone; the drum partial's table starts in the
    // first 128 bytes, so layer 3 still lies there.
    return {0, static_cast<std::uint8_t>(low + kLayerBytes * index), false};
}

WMT::WMT(const core::ReceivedData& data, std::uint8_t /*high*/, std::uint8_t low, std::uint8_t index) {
    ReadFields(*this, Fields(), data, LayerOrigin(low, index));
}

// No origin is given here: the block holds a single record, so there is no unit or layer to step
// to.
PCMDrumKitCommon::PCMDrumKitCommon(const core::ReceivedData& data) { ReadFields(*this, Fields(), data); }
PCMDrumKitCommon2::PCMDrumKitCommon2(const core::ReceivedData& data) { ReadFields(*this, Fields(), data); }

PCMDrumKitCommonCompEQ::PCMDrumKitCommonCompEQ(const core::ReceivedData& data) {
    // Inside this struct CompEq means the array, not the type. The index serves both as array slot
    // and as unit number, which keeps slot u filled from the bytes at 14 * u.
    for (std::uint8_t u = 0; u < CompEq.size(); ++u) CompEq[u].SetContent(u, data);
}

// All parts are read from the one reply of the key's partial block, the sections first and the
// plain values in the body. The layers are written as model::WMT because the member WMT hides the
// type's name here. The index arguments must run 0 to 3 in array order, or a layer would land in
// the wrong slot.
PCMDrumKitPartial::PCMDrumKitPartial(const core::ReceivedData& data)
    : TVF(data, kTVFOrigin.high, kTVFOrigin.low, kTVFOrigin.keyfollow),
      TVA(data, kTVAOrigin.high, kTVAOrigin.low, kTVAOrigin.keyfollow),
      WMT{model::WMT(data, kWMTHigh, kWMTLow, 0), model::WMT(data, kWMTHigh, kWMTLow, 1),
          model::WMT(data, kWMTHigh, kWMTLow, 2), model::WMT(data, kWMTHigh, kWMTLow, 3)},
      PitchEnv(data, kPitchEnvOrigin.high, kPitchEnvOrigin.low, kPitchEnvOrigin.keyfollow) {
    ReadFields(*this, Fields(), data);
}

// Both members parse the same bytes, but the reply is the common block's, so just the common
// record carries meaning. The partial has to be replaced from a key's own reply before its values
// are read or sent.
PCMDrumKit::PCMDrumKit(const core::ReceivedData& data) : pCMDrumKitCommon(data), pCMDrumKitPartial(data) {}

}  // namespace velmora::model
