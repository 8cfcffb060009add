/*
 * Binds the records of a part and of a MIDI channel to parameter ids, one row table per record,
 * resolved on the first Fields() call. Five of the tables divide one block between them:
 * StudioSet::Read builds those records from the same reply and StudioSet::Data writes them into
 * the same image. The part EQ and the channel record each belong to a block of their own and are
 * read separately.
 */
#include "model/studio_set_parts.h"

namespace velmora::model {
namespace {

namespace main_settings {
using R = StudioSet_PartMainSettings;
// Shares the part block with the next four tables, all with NEFP_ ids. A parameter belongs in just
// one of the five; listed twice, it would be held in two records that could disagree when Data
// merges them. StudioSet::PartPhaseLock picks the MIDI channel record by ReceiveChannel, so while
// that is unknown the phase lock is too.
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(R::ReceiveChannel, "NEFP_RX_CH"),
    VELMORA_RECORD_ROW(R::ReceiveSwitch, "NEFP_RX_SW"),
    VELMORA_RECORD_ROW(R::ToneBankSelectMSB, "NEFP_PAT_BS_MSB"),
    VELMORA_RECORD_ROW(R::ToneBankSelectLSB, "NEFP_PAT_BS_LSB"),
    VELMORA_RECORD_ROW(R::ToneProgramNumber, "NEFP_PAT_PC"),
    VELMORA_RECORD_ROW(R::Level, "NEFP_LEVEL"),
    VELMORA_RECORD_ROW(R::Pan, "NEFP_PAN"),
    VELMORA_RECORD_ROW(R::CoarseTune, "NEFP_PIT_CRS"),
    VELMORA_RECORD_ROW(R::FineTune, "NEFP_PIT_FINE"),
    VELMORA_RECORD_ROW(R::MonoPoly, "NEFP_MONO_POLY"),
    VELMORA_RECORD_ROW(R::Legato, "NEFP_LEGATO_SW"),
    VELMORA_RECORD_ROW(R::PitchBendRange, "NEFP_BEND_RANGE"),
    VELMORA_RECORD_ROW(R::PortamentoSwitch, "NEFP_PORT_SW"),
    VELMORA_RECORD_ROW(R::PortamentoTime, "NEFP_PORT_TIME"),
    VELMORA_RECORD_ROW(R::CutoffOffset, "NEFP_CUTOFF_OFST"),
    VELMORA_RECORD_ROW(R::ResonanceOffset, "NEFP_RESO_OFST"),
    VELMORA_RECORD_ROW(R::AttackTimeOffset, "NEFP_ATK_OFST"),
    VELMORA_RECORD_ROW(R::DecayTimeOffset, "NEFP_DCY_OFST"),
    VELMORA_RECORD_ROW(R::ReleaseTimeOffset, "NEFP_REL_OFST"),
    VELMORA_RECORD_ROW(R::VibratoRate, "NEFP_VIB_RATE"),
    VELMORA_RECORD_ROW(R::VibratoDepth, "NEFP_VIB_DEPTH"),
    VELMORA_RECORD_ROW(R::VibratoDelay, "NEFP_VIB_DELAY"),
    VELMORA_RECORD_ROW(R::DrySendLevel, "NEFP_DRY_SEND"),
    VELMORA_RECORD_ROW(R::ChorusSendLevel, "NEFP_CHO_SEND"),
    VELMORA_RECORD_ROW(R::ReverbSendLevel, "NEFP_REV_SEND"),
    VELMORA_RECORD_ROW(R::OutputAssign, "NEFP_OUT_ASGN"),
});
}  // namespace main_settings

namespace keyboard {
using R = StudioSet_PartKeyboard;
// Mute is bound here and not beside Level, so code that changes both works on two records of the
// part, PartKeyboard and PartMainSettings, at the same index.
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(R::OctaveShift, "NEFP_OCTAVE"),
    VELMORA_RECORD_ROW(R::VelocitySenseOffset, "NEFP_VSENS_OFST"),
    VELMORA_RECORD_ROW(R::RangeLower, "NEFP_KRANGE_LO"),
    VELMORA_RECORD_ROW(R::RangeUpper, "NEFP_KRANGE_UP"),
    VELMORA_RECORD_ROW(R::FadeWidthLower, "NEFP_KFADE_LO"),
    VELMORA_RECORD_ROW(R::FadeWidthUpper, "NEFP_KFADE_UP"),
    VELMORA_RECORD_ROW(R::VelocityRangeLower, "NEFP_VRANGE_LO"),
    VELMORA_RECORD_ROW(R::VelocityRangeUpper, "NEFP_VRANGE_UP"),
    VELMORA_RECORD_ROW(R::VelocityFadeWidthLower, "NEFP_VFADE_LO"),
    VELMORA_RECORD_ROW(R::VelocityFadeWidthUpper, "NEFP_VFADE_UP"),
    VELMORA_RECORD_ROW(R::Mute, "NEFP_MUTE_SW"),
    VELMORA_RECORD_ROW(R::VelocityCurveType, "NEFP_VELO_CRV_TYPE"),
});
}  // namespace keyboard

namespace scale_tune {
using R = StudioSet_PartScaleTune;
// The id endings match those in the system common table, which starts them with NESC_; the prefix
// alone decides whether a row means the part's tuning or the module-wide one.
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(R::Type, "NEFP_SCALE_TYPE"),
    VELMORA_RECORD_ROW(R::Key, "NEFP_SCALE_KEY"),
    VELMORA_RECORD_ROW(R::C, "NEFP_TUNE_C"),
    VELMORA_RECORD_ROW(R::Ci, "NEFP_TUNE_CS"),
    VELMORA_RECORD_ROW(R::D, "NEFP_TUNE_D"),
    VELMORA_RECORD_ROW(R::Di, "NEFP_TUNE_DS"),
    VELMORA_RECORD_ROW(R::E, "NEFP_TUNE_E"),
    VELMORA_RECORD_ROW(R::F, "NEFP_TUNE_F"),
    VELMORA_RECORD_ROW(R::Fi, "NEFP_TUNE_FS"),
    VELMORA_RECORD_ROW(R::G, "NEFP_TUNE_G"),
    VELMORA_RECORD_ROW(R::Gi, "NEFP_TUNE_GS"),
    VELMORA_RECORD_ROW(R::A, "NEFP_TUNE_A"),
    VELMORA_RECORD_ROW(R::Ai, "NEFP_TUNE_AS"),
    VELMORA_RECORD_ROW(R::B, "NEFP_TUNE_B"),
});
}  // namespace scale_tune

namespace part_midi {
using R = StudioSet_PartMidi;
// ReceiveSource is the one row in this file with a '#'. The program change and bank select
// switches also exist in the system common record under NESC_ ids; the two pairs are held and sent
// apart.
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(R::ReceiveSource, "NEFP_RX_SRC#"),
    VELMORA_RECORD_ROW(R::ReceiveProgramChange, "NEFP_RX_PC"),
    VELMORA_RECORD_ROW(R::ReceiveBankSelect, "NEFP_RX_BS"),
    VELMORA_RECORD_ROW(R::ReceivePitchBend, "NEFP_RX_BEND"),
    VELMORA_RECORD_ROW(R::ReceivePolyphonicKeyPressure, "NEFP_RX_PAFT"),
    VELMORA_RECORD_ROW(R::ReceiveChannelPressure, "NEFP_RX_CAFT"),
    VELMORA_RECORD_ROW(R::ReceiveModulation, "NEFP_RX_MOD"),
    VELMORA_RECORD_ROW(R::ReceiveVolume, "NEFP_RX_VOL"),
    VELMORA_RECORD_ROW(R::ReceivePan, "NEFP_RX_PAN"),
    VELMORA_RECORD_ROW(R::ReceiveExpression, "NEFP_RX_EXPR"),
    VELMORA_RECORD_ROW(R::ReceiveHold1, "NEFP_RX_HOLD"),
});
}  // namespace part_midi

namespace part_surround {
using R = StudioSet_PartMotionalSurround;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(R::LR, "NEFP_RSS_X1POS"),
    VELMORA_RECORD_ROW(R::FB, "NEFP_RSS_Y1POS"),
    VELMORA_RECORD_ROW(R::Width, "NEFP_RSS_WIDTH"),
    VELMORA_RECORD_ROW(R::AmbienceSendLevel, "NEFP_RSS_RVSEND"),
});
}  // namespace part_surround

namespace part_eq {
using R = StudioSet_PartEQ;
// Filled from a reply of the PartEQ block, not the Part block, so it can be absent while the
// part's other records are held. Its switch is a row of the same table, whereas the master EQ's
// lies in the common record.
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(R::EqSwitch, "NEFPEQ_EQ_SW"),
    VELMORA_RECORD_ROW(R::EqLowFreq, "NEFPEQ_EQ_LOWFREQ"),
    VELMORA_RECORD_ROW(R::EqLowGain, "NEFPEQ_EQ_LOWGAIN"),
    VELMORA_RECORD_ROW(R::EqMidFreq, "NEFPEQ_EQ_MIDFREQ"),
    VELMORA_RECORD_ROW(R::EqMidGain, "NEFPEQ_EQ_MIDGAIN"),
    VELMORA_RECORD_ROW(R::EqMidQ, "NEFPEQ_EQ_MIDQ"),
    VELMORA_RECORD_ROW(R::EqHighFreq, "NEFPEQ_EQ_HIGHFREQ"),
    VELMORA_RECORD_ROW(R::EqHighGain, "NEFPEQ_EQ_HIGHGAIN"),
});
}  // namespace part_eq

namespace channel_midi {
using R = StudioSet_Midi;
// A single row still goes in an array, so Resolve gets the same kind of argument as for the
// others. The record is kept by MIDI channel and not by part: two parts that receive on channel
// value 4 both get their phase lock from Midi[4].
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(R::PhaseLock, "NEFM_PHASE_LOCK"),
});
}  // namespace channel_midi

}  // namespace

std::span<const Field<StudioSet_PartMainSettings>> StudioSet_PartMainSettings::Fields() {
    // Static, because the returned span points into it and must outlive the call.
    static const auto fields = Resolve(main_settings::kRows);
    return fields;
}
std::span<const Field<StudioSet_PartKeyboard>> StudioSet_PartKeyboard::Fields() {
    static const auto fields = Resolve(keyboard::kRows);
    return fields;
}
std::span<const Field<StudioSet_PartScaleTune>> StudioSet_PartScaleTune::Fields() {
    static const auto fields = Resolve(scale_tune::kRows);
    return fields;
}
std::span<const Field<StudioSet_PartMidi>> StudioSet_PartMidi::Fields() {
    static const auto fields = Resolve(part_midi::kRows);
    return fields;
}
std::span<const Field<StudioSet_PartMotionalSurround>> StudioSet_PartMotionalSurround::Fields() {
    static const auto fields = Resolve(part_surround::kRows);
    return fields;
}
std::span<const Field<StudioSet_PartEQ>> StudioSet_PartEQ::Fields() {
    static const auto fields = Resolve(part_eq::kRows);
    return fields;
}
std::span<const Field<StudioSet_Midi>> StudioSet_Midi::Fields() {
    // This static belongs to the channel record alone; each record type keeps its own resolved
    // table.
    static const auto fields = Resolve(channel_midi::kRows);
    return fields;
}

}  // namespace velmora::model
