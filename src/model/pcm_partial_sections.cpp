/*
 * Ties the members of the pitch envelope, filter, amplifier and LFO structs to named parameters
 * and fills the structs from a received block. Each Fields() resolves its row table once, and the
 * constructors hand that list to ReadFields with the position where the section starts. Since the
 * start comes from the caller, one table serves sections lying at different places, such as LFO 1
 * and LFO 2.
 */
#include "model/pcm_partial_sections.h"

#include "model/pcm_synth_tone.h"

namespace velmora::model {
namespace {

// The rows name the parameters of the PCM synth partial, which holds every section with its
// keyfollow bytes (LFO 1 for both LFOs); the drum-kit partial lays the first three out the same way
// without those bytes. Envelope, filter and amplifier read each byte by the two position bytes and
// the relative offset (their tables are resolved so); the LFO reads by the absolute position, and its
// rate nibble by nibble.

constexpr auto kPitchEnvRows = std::to_array<Row<PitchEnv>>({
    VELMORA_RECORD_ROW(PitchEnv::PitchEnvDepth, "RFPT_PENV_DEPTH"),
    VELMORA_RECORD_ROW(PitchEnv::PitchEnvVelocitySens, "RFPT_PENV_VSENS"),
    VELMORA_RECORD_ROW(PitchEnv::PitchEnvTime1VelocitySens, "RFPT_PENV_T1_VSENS"),
    VELMORA_RECORD_ROW(PitchEnv::PitchEnvTime4VelocitySens, "RFPT_PENV_T4_VSENS"),
    VELMORA_RECORD_ROW(PitchEnv::PitchEnvTimeKeyfollow, "RFPT_PENV_TKF").KeyfollowOnly(),
    VELMORA_RECORD_ROW(PitchEnv::PitchEnvTime, "RFPT_PENV_T1").Steps(1),
    VELMORA_RECORD_ROW(PitchEnv::PitchEnvLevel, "RFPT_PENV_L0").Steps(1),
});

// With both keyfollow bytes the envelope times start at byte 13 of the section and the levels at
// byte 17. Without them the times start at byte 11 and the levels at byte 15, so each of the two
// rows needs its KeyfollowOnly mark for the later members to be found in a drum-kit block.
constexpr auto kTVFRows = std::to_array<Row<TVF>>({
    VELMORA_RECORD_ROW(TVF::TVFFilterType, "RFPT_FILTER_TYPE"),
    VELMORA_RECORD_ROW(TVF::TVFCutoffFrequency, "RFPT_CUTOFF"),
    VELMORA_RECORD_ROW(TVF::TVFCutoffKeyfollow, "RFPT_CUTOFF_KF").KeyfollowOnly(),
    VELMORA_RECORD_ROW(TVF::TVFCutoffVelocityCurve, "RFPT_CUTOFF_VCRV"),
    VELMORA_RECORD_ROW(TVF::TVFCutoffVelocitySens, "RFPT_CUTOFF_VSENS"),
    VELMORA_RECORD_ROW(TVF::TVFResonance, "RFPT_RESO"),
    VELMORA_RECORD_ROW(TVF::TVFResonanceVelocitySens, "RFPT_RESO_VSENS"),
    VELMORA_RECORD_ROW(TVF::TVFEnvDepth, "RFPT_FENV_DEPTH"),
    VELMORA_RECORD_ROW(TVF::TVFEnvVelocityCurve, "RFPT_FENV_VCRV"),
    VELMORA_RECORD_ROW(TVF::TVFEnvVelocitySens, "RFPT_FENV_VSENS"),
    VELMORA_RECORD_ROW(TVF::TVFEnvTime1VelocitySens, "RFPT_FENV_T1_VSENS"),
    VELMORA_RECORD_ROW(TVF::TVFEnvTime4VelocitySens, "RFPT_FENV_T4_VSENS"),
    VELMORA_RECORD_ROW(TVF::TVFEnvTimeKeyfollow, "RFPT_FENV_TKF").KeyfollowOnly(),
    VELMORA_RECORD_ROW(TVF::TVFEnvTime, "RFPT_FENV_T1").Steps(1),
    VELMORA_RECORD_ROW(TVF::TVFEnvLevel, "RFPT_FENV_L0").Steps(1),
});

// The levels start at L1 here, not at L0 as in the pitch and filter tables. Steps(1) puts
// successive array elements one byte apart: with the keyfollow byte present, the times are bytes 5
// to 8 and the levels bytes 9 to 11.
constexpr auto kTVARows = std::to_array<Row<TVA>>({
    VELMORA_RECORD_ROW(TVA::TVALevelVelocityCurve, "RFPT_LEVEL_VCRV"),
    VELMORA_RECORD_ROW(TVA::TVALevelVelocitySens, "RFPT_LEVEL_VSENS"),
    VELMORA_RECORD_ROW(TVA::TVAEnvTime1VelocitySens, "RFPT_AENV_T1_VSENS"),
    VELMORA_RECORD_ROW(TVA::TVAEnvTime4VelocitySens, "RFPT_AENV_T4_VSENS"),
    VELMORA_RECORD_ROW(TVA::TVAEnvTimeKeyfollow, "RFPT_AENV_TKF").KeyfollowOnly(),
    VELMORA_RECORD_ROW(TVA::TVAEnvTime, "RFPT_AENV_T1").Steps(1),
    VELMORA_RECORD_ROW(TVA::TVAEnvLevel, "RFPT_AENV_L1").Steps(1),
});

// No row is marked KeyfollowOnly, not even the delay time's keyfollow, so that byte is read for
// both LFOs. The rate takes two bytes, high nibble first: 4 and 2 give 4 * 16 + 2 = 66.
constexpr auto kLFORows = std::to_array<Row<LFO>>({
    VELMORA_RECORD_ROW(LFO::LFOWaveform, "RFPT_LFO1_FORM"),
    VELMORA_RECORD_ROW(LFO::LFORate, "RFPT_LFO1_RATE").ReadBy(Read::Nibbles2),
    VELMORA_RECORD_ROW(LFO::LFOOffset, "RFPT_LFO1_OFST"),
    VELMORA_RECORD_ROW(LFO::LFORateDetune, "RFPT_LFO1_RATE_DETN"),
    VELMORA_RECORD_ROW(LFO::LFODelayTime, "RFPT_LFO1_DELAY"),
    VELMORA_RECORD_ROW(LFO::LFODelayTimeKeyfollow, "RFPT_LFO1_DELAY_KF"),
    VELMORA_RECORD_ROW(LFO::LFOFadeMode, "RFPT_LFO1_FADE_MODE"),
    VELMORA_RECORD_ROW(LFO::LFOFadeTime, "RFPT_LFO1_FADE"),
    VELMORA_RECORD_ROW(LFO::LFOKeyTrigger, "RFPT_LFO1_KEY_TRIG"),
    VELMORA_RECORD_ROW(LFO::LFOPitchDepth, "RFPT_LFO1_PIT_DEPTH"),
    VELMORA_RECORD_ROW(LFO::LFOTVFDepth, "RFPT_LFO1_TVF_DEPTH"),
    VELMORA_RECORD_ROW(LFO::LFOTVADepth, "RFPT_LFO1_TVA_DEPTH"),
    VELMORA_RECORD_ROW(LFO::LFOPanDepth, "RFPT_LFO1_PAN_DEPTH"),
});

}  // namespace

// The list is static because the returned span only points into it; a local list would be gone on
// return.
std::span<const Field<PitchEnv>> PitchEnv::Fields() {
    static const auto fields = Resolve(kPitchEnvRows, PCMSynthTonePartial::kPitchEnvOrigin, OneByteRead::ByPositionBytes);
    return fields;
}
std::span<const Field<TVF>> TVF::Fields() {
    static const auto fields = Resolve(kTVFRows, PCMSynthTonePartial::kTVFOrigin, OneByteRead::ByPositionBytes);
    return fields;
}
std::span<const Field<TVA>> TVA::Fields() {
    static const auto fields = Resolve(kTVARows, PCMSynthTonePartial::kTVAOrigin, OneByteRead::ByPositionBytes);
    return fields;
}
std::span<const Field<LFO>> LFO::Fields() {
    static const auto fields = Resolve(kLFORows, PCMSynthTonePartial::kLFO1Origin);
    return fields;
}

// The position and the flag must match the block: a synth partial passes 00 3A and true. With
// false the times start at byte 4 of the section instead of byte 5.
PitchEnv::PitchEnv(const core::ReceivedData& data, std::uint8_t high, std::uint8_t low, bool keyfollow) {
    ReadFields(*this, Fields(), data, {high, low, keyfollow});
}
TVF::TVF(const core::ReceivedData& data, std::uint8_t high, std::uint8_t low, bool keyfollow) {
    ReadFields(*this, Fields(), data, {high, low, keyfollow});
}
TVA::TVA(const core::ReceivedData& data, std::uint8_t high, std::uint8_t low, bool keyfollow) {
    ReadFields(*this, Fields(), data, {high, low, keyfollow});
}
// LFO 2 uses the rows named for LFO 1 and differs only in its start, 00 7B. Position bytes have
// seven bits, so its first five bytes lie at 00 7B to 00 7F and its delay time at 01 00.
LFO::LFO(const core::ReceivedData& data, std::uint8_t high, std::uint8_t low) {
    ReadFields(*this, Fields(), data, {high, low, false});
}

}  // namespace velmora::model
