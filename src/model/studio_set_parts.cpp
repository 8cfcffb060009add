#include "model/studio_set_parts.h"

namespace velmora::model {
namespace {

// A row names its member once: the name files save it by is the member's own.
#define VELMORA_ROW(member, parameter) {#member, parameter, &R::member}

namespace main_settings {
using R = StudioSet_PartMainSettings;
constexpr auto kRows = std::to_array<StudioSetRow<R>>({
    VELMORA_ROW(ReceiveChannel, "NEFP_RX_CH"),
    VELMORA_ROW(ReceiveSwitch, "NEFP_RX_SW"),
    VELMORA_ROW(ToneBankSelectMSB, "NEFP_PAT_BS_MSB"),
    VELMORA_ROW(ToneBankSelectLSB, "NEFP_PAT_BS_LSB"),
    VELMORA_ROW(ToneProgramNumber, "NEFP_PAT_PC"),
    VELMORA_ROW(Level, "NEFP_LEVEL"),
    VELMORA_ROW(Pan, "NEFP_PAN"),
    VELMORA_ROW(CoarseTune, "NEFP_PIT_CRS"),
    VELMORA_ROW(FineTune, "NEFP_PIT_FINE"),
    VELMORA_ROW(MonoPoly, "NEFP_MONO_POLY"),
    VELMORA_ROW(Legato, "NEFP_LEGATO_SW"),
    VELMORA_ROW(PitchBendRange, "NEFP_BEND_RANGE"),
    VELMORA_ROW(PortamentoSwitch, "NEFP_PORT_SW"),
    VELMORA_ROW(PortamentoTime, "NEFP_PORT_TIME"),
    VELMORA_ROW(CutoffOffset, "NEFP_CUTOFF_OFST"),
    VELMORA_ROW(ResonanceOffset, "NEFP_RESO_OFST"),
    VELMORA_ROW(AttackTimeOffset, "NEFP_ATK_OFST"),
    VELMORA_ROW(DecayTimeOffset, "NEFP_DCY_OFST"),
    VELMORA_ROW(ReleaseTimeOffset, "NEFP_REL_OFST"),
    VELMORA_ROW(VibratoRate, "NEFP_VIB_RATE"),
    VELMORA_ROW(VibratoDepth, "NEFP_VIB_DEPTH"),
    VELMORA_ROW(VibratoDelay, "NEFP_VIB_DELAY"),
    VELMORA_ROW(DrySendLevel, "NEFP_DRY_SEND"),
    VELMORA_ROW(ChorusSendLevel, "NEFP_CHO_SEND"),
    VELMORA_ROW(ReverbSendLevel, "NEFP_REV_SEND"),
    VELMORA_ROW(OutputAssign, "NEFP_OUT_ASGN"),
});
}  // namespace main_settings

namespace keyboard {
using R = StudioSet_PartKeyboard;
constexpr auto kRows = std::to_array<StudioSetRow<R>>({
    VELMORA_ROW(OctaveShift, "NEFP_OCTAVE"),
    VELMORA_ROW(VelocitySenseOffset, "NEFP_VSENS_OFST"),
    VELMORA_ROW(RangeLower, "NEFP_KRANGE_LO"),
    VELMORA_ROW(RangeUpper, "NEFP_KRANGE_UP"),
    VELMORA_ROW(FadeWidthLower, "NEFP_KFADE_LO"),
    VELMORA_ROW(FadeWidthUpper, "NEFP_KFADE_UP"),
    VELMORA_ROW(VelocityRangeLower, "NEFP_VRANGE_LO"),
    VELMORA_ROW(VelocityRangeUpper, "NEFP_VRANGE_UP"),
    VELMORA_ROW(VelocityFadeWidthLower, "NEFP_VFADE_LO"),
    VELMORA_ROW(VelocityFadeWidthUpper, "NEFP_VFADE_UP"),
    VELMORA_ROW(Mute, "NEFP_MUTE_SW"),
    VELMORA_ROW(VelocityCurveType, "NEFP_VELO_CRV_TYPE"),
});
}  // namespace keyboard

namespace scale_tune {
using R = StudioSet_PartScaleTune;
constexpr auto kRows = std::to_array<StudioSetRow<R>>({
    VELMORA_ROW(Type, "NEFP_SCALE_TYPE"),
    VELMORA_ROW(Key, "NEFP_SCALE_KEY"),
    VELMORA_ROW(C, "NEFP_TUNE_C"),
    VELMORA_ROW(Ci, "NEFP_TUNE_CS"),
    VELMORA_ROW(D, "NEFP_TUNE_D"),
    VELMORA_ROW(Di, "NEFP_TUNE_DS"),
    VELMORA_ROW(E, "NEFP_TUNE_E"),
    VELMORA_ROW(F, "NEFP_TUNE_F"),
    VELMORA_ROW(Fi, "NEFP_TUNE_FS"),
    VELMORA_ROW(G, "NEFP_TUNE_G"),
    VELMORA_ROW(Gi, "NEFP_TUNE_GS"),
    VELMORA_ROW(A, "NEFP_TUNE_A"),
    VELMORA_ROW(Ai, "NEFP_TUNE_AS"),
    VELMORA_ROW(B, "NEFP_TUNE_B"),
});
}  // namespace scale_tune

namespace part_midi {
using R = StudioSet_PartMidi;
constexpr auto kRows = std::to_array<StudioSetRow<R>>({
    VELMORA_ROW(ReceiveSource, "NEFP_RX_SRC#"),
    VELMORA_ROW(ReceiveProgramChange, "NEFP_RX_PC"),
    VELMORA_ROW(ReceiveBankSelect, "NEFP_RX_BS"),
    VELMORA_ROW(ReceivePitchBend, "NEFP_RX_BEND"),
    VELMORA_ROW(ReceivePolyphonicKeyPressure, "NEFP_RX_PAFT"),
    VELMORA_ROW(ReceiveChannelPressure, "NEFP_RX_CAFT"),
    VELMORA_ROW(ReceiveModulation, "NEFP_RX_MOD"),
    VELMORA_ROW(ReceiveVolume, "NEFP_RX_VOL"),
    VELMORA_ROW(ReceivePan, "NEFP_RX_PAN"),
    VELMORA_ROW(ReceiveExpression, "NEFP_RX_EXPR"),
    VELMORA_ROW(ReceiveHold1, "NEFP_RX_HOLD"),
});
}  // namespace part_midi

namespace part_surround {
using R = StudioSet_PartMotionalSurround;
constexpr auto kRows = std::to_array<StudioSetRow<R>>({
    VELMORA_ROW(LR, "NEFP_RSS_X1POS"),
    VELMORA_ROW(FB, "NEFP_RSS_Y1POS"),
    VELMORA_ROW(Width, "NEFP_RSS_WIDTH"),
    VELMORA_ROW(AmbienceSendLevel, "NEFP_RSS_RVSEND"),
});
}  // namespace part_surround

namespace part_eq {
using R = StudioSet_PartEQ;
constexpr auto kRows = std::to_array<StudioSetRow<R>>({
    VELMORA_ROW(EqSwitch, "NEFPEQ_EQ_SW"),
    VELMORA_ROW(EqLowFreq, "NEFPEQ_EQ_LOWFREQ"),
    VELMORA_ROW(EqLowGain, "NEFPEQ_EQ_LOWGAIN"),
    VELMORA_ROW(EqMidFreq, "NEFPEQ_EQ_MIDFREQ"),
    VELMORA_ROW(EqMidGain, "NEFPEQ_EQ_MIDGAIN"),
    VELMORA_ROW(EqMidQ, "NEFPEQ_EQ_MIDQ"),
    VELMORA_ROW(EqHighFreq, "NEFPEQ_EQ_HIGHFREQ"),
    VELMORA_ROW(EqHighGain, "NEFPEQ_EQ_HIGHGAIN"),
});
}  // namespace part_eq

namespace channel_midi {
using R = StudioSet_Midi;
constexpr auto kRows = std::to_array<StudioSetRow<R>>({
    VELMORA_ROW(PhaseLock, "NEFM_PHASE_LOCK"),
});
}  // namespace channel_midi

#undef VELMORA_ROW

}  // namespace

std::span<const StudioSetField<StudioSet_PartMainSettings>> StudioSet_PartMainSettings::Fields() {
    static const auto fields = ResolveStudioSet(kMapBlock, main_settings::kRows);
    return fields;
}
std::span<const StudioSetField<StudioSet_PartKeyboard>> StudioSet_PartKeyboard::Fields() {
    static const auto fields = ResolveStudioSet(kMapBlock, keyboard::kRows);
    return fields;
}
std::span<const StudioSetField<StudioSet_PartScaleTune>> StudioSet_PartScaleTune::Fields() {
    static const auto fields = ResolveStudioSet(kMapBlock, scale_tune::kRows);
    return fields;
}
std::span<const StudioSetField<StudioSet_PartMidi>> StudioSet_PartMidi::Fields() {
    static const auto fields = ResolveStudioSet(kMapBlock, part_midi::kRows);
    return fields;
}
std::span<const StudioSetField<StudioSet_PartMotionalSurround>> StudioSet_PartMotionalSurround::Fields() {
    static const auto fields = ResolveStudioSet(kMapBlock, part_surround::kRows);
    return fields;
}
std::span<const StudioSetField<StudioSet_PartEQ>> StudioSet_PartEQ::Fields() {
    static const auto fields = ResolveStudioSet(kMapBlock, part_eq::kRows);
    return fields;
}
std::span<const StudioSetField<StudioSet_Midi>> StudioSet_Midi::Fields() {
    static const auto fields = ResolveStudioSet(kMapBlock, channel_midi::kRows);
    return fields;
}

}  // namespace velmora::model
