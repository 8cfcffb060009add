#include "model/pcm_partial_sections.h"

#include "model/pcm_synth_tone.h"

namespace velmora::model {
namespace {

// The rows name the parameters of the PCM synth partial, which holds every section with its
// keyfollow bytes (LFO 1 for both LFOs); the drum-kit partial lays the first three out the same way
// without those bytes. Envelope, filter and amplifier read each byte by the two position bytes and
// the relative offset (their tables are resolved so); the LFO reads by the absolute position, and its
// rate nibble by nibble.

namespace pitch_env {
using R = PitchEnv;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(PitchEnvDepth, "RFPT_PENV_DEPTH"),
    VELMORA_RECORD_ROW(PitchEnvVelocitySens, "RFPT_PENV_VSENS"),
    VELMORA_RECORD_ROW(PitchEnvTime1VelocitySens, "RFPT_PENV_T1_VSENS"),
    VELMORA_RECORD_ROW(PitchEnvTime4VelocitySens, "RFPT_PENV_T4_VSENS"),
    VELMORA_RECORD_ROW(PitchEnvTimeKeyfollow, "RFPT_PENV_TKF").KeyfollowOnly(),
    VELMORA_RECORD_ROW(PitchEnvTime, "RFPT_PENV_T1").Steps(1),
    VELMORA_RECORD_ROW(PitchEnvLevel, "RFPT_PENV_L0").Steps(1),
});
}  // namespace pitch_env

namespace tvf {
using R = TVF;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(TVFFilterType, "RFPT_FILTER_TYPE"),
    VELMORA_RECORD_ROW(TVFCutoffFrequency, "RFPT_CUTOFF"),
    VELMORA_RECORD_ROW(TVFCutoffKeyfollow, "RFPT_CUTOFF_KF").KeyfollowOnly(),
    VELMORA_RECORD_ROW(TVFCutoffVelocityCurve, "RFPT_CUTOFF_VCRV"),
    VELMORA_RECORD_ROW(TVFCutoffVelocitySens, "RFPT_CUTOFF_VSENS"),
    VELMORA_RECORD_ROW(TVFResonance, "RFPT_RESO"),
    VELMORA_RECORD_ROW(TVFResonanceVelocitySens, "RFPT_RESO_VSENS"),
    VELMORA_RECORD_ROW(TVFEnvDepth, "RFPT_FENV_DEPTH"),
    VELMORA_RECORD_ROW(TVFEnvVelocityCurve, "RFPT_FENV_VCRV"),
    VELMORA_RECORD_ROW(TVFEnvVelocitySens, "RFPT_FENV_VSENS"),
    VELMORA_RECORD_ROW(TVFEnvTime1VelocitySens, "RFPT_FENV_T1_VSENS"),
    VELMORA_RECORD_ROW(TVFEnvTime4VelocitySens, "RFPT_FENV_T4_VSENS"),
    VELMORA_RECORD_ROW(TVFEnvTimeKeyfollow, "RFPT_FENV_TKF").KeyfollowOnly(),
    VELMORA_RECORD_ROW(TVFEnvTime, "RFPT_FENV_T1").Steps(1),
    VELMORA_RECORD_ROW(TVFEnvLevel, "RFPT_FENV_L0").Steps(1),
});
}  // namespace tvf

namespace tva {
using R = TVA;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(TVALevelVelocityCurve, "RFPT_LEVEL_VCRV"),
    VELMORA_RECORD_ROW(TVALevelVelocitySens, "RFPT_LEVEL_VSENS"),
    VELMORA_RECORD_ROW(TVAEnvTime1VelocitySens, "RFPT_AENV_T1_VSENS"),
    VELMORA_RECORD_ROW(TVAEnvTime4VelocitySens, "RFPT_AENV_T4_VSENS"),
    VELMORA_RECORD_ROW(TVAEnvTimeKeyfollow, "RFPT_AENV_TKF").KeyfollowOnly(),
    VELMORA_RECORD_ROW(TVAEnvTime, "RFPT_AENV_T1").Steps(1),
    VELMORA_RECORD_ROW(TVAEnvLevel, "RFPT_AENV_L1").Steps(1),
});
}  // namespace tva

namespace lfo {
using R = LFO;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(LFOWaveform, "RFPT_LFO1_FORM"),
    VELMORA_RECORD_ROW(LFORate, "RFPT_LFO1_RATE").ReadBy(Read::Nibbles2),
    VELMORA_RECORD_ROW(LFOOffset, "RFPT_LFO1_OFST"),
    VELMORA_RECORD_ROW(LFORateDetune, "RFPT_LFO1_RATE_DETN"),
    VELMORA_RECORD_ROW(LFODelayTime, "RFPT_LFO1_DELAY"),
    VELMORA_RECORD_ROW(LFODelayTimeKeyfollow, "RFPT_LFO1_DELAY_KF"),
    VELMORA_RECORD_ROW(LFOFadeMode, "RFPT_LFO1_FADE_MODE"),
    VELMORA_RECORD_ROW(LFOFadeTime, "RFPT_LFO1_FADE"),
    VELMORA_RECORD_ROW(LFOKeyTrigger, "RFPT_LFO1_KEY_TRIG"),
    VELMORA_RECORD_ROW(LFOPitchDepth, "RFPT_LFO1_PIT_DEPTH"),
    VELMORA_RECORD_ROW(LFOTVFDepth, "RFPT_LFO1_TVF_DEPTH"),
    VELMORA_RECORD_ROW(LFOTVADepth, "RFPT_LFO1_TVA_DEPTH"),
    VELMORA_RECORD_ROW(LFOPanDepth, "RFPT_LFO1_PAN_DEPTH"),
});
}  // namespace lfo

}  // namespace

std::span<const Field<PitchEnv>> PitchEnv::Fields() {
    static const auto fields = Resolve(pitch_env::kRows, PCMSynthTonePartial::kPitchEnvOrigin, OneByteRead::ByPositionBytes);
    return fields;
}
std::span<const Field<TVF>> TVF::Fields() {
    static const auto fields = Resolve(tvf::kRows, PCMSynthTonePartial::kTVFOrigin, OneByteRead::ByPositionBytes);
    return fields;
}
std::span<const Field<TVA>> TVA::Fields() {
    static const auto fields = Resolve(tva::kRows, PCMSynthTonePartial::kTVAOrigin, OneByteRead::ByPositionBytes);
    return fields;
}
std::span<const Field<LFO>> LFO::Fields() {
    static const auto fields = Resolve(lfo::kRows, PCMSynthTonePartial::kLFO1Origin);
    return fields;
}

PitchEnv::PitchEnv(const core::ReceivedData& data, std::uint8_t high, std::uint8_t low, bool keyfollow) {
    ReadFields(*this, Fields(), data, {high, low, keyfollow});
}
TVF::TVF(const core::ReceivedData& data, std::uint8_t high, std::uint8_t low, bool keyfollow) {
    ReadFields(*this, Fields(), data, {high, low, keyfollow});
}
TVA::TVA(const core::ReceivedData& data, std::uint8_t high, std::uint8_t low, bool keyfollow) {
    ReadFields(*this, Fields(), data, {high, low, keyfollow});
}
LFO::LFO(const core::ReceivedData& data, std::uint8_t high, std::uint8_t low) {
    ReadFields(*this, Fields(), data, {high, low, false});
}

}  // namespace velmora::model
