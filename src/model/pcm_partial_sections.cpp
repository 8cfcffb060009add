#include "model/pcm_partial_sections.h"

#include "model/pcm_synth_tone.h"

namespace velmora::model {
namespace {

// Envelope, filter and amplifier read each byte by the two position bytes and the relative offset;
// the LFO reads by the absolute position. The rows name the parameters of the PCM synth partial, which
// holds every section with its keyfollow bytes (LFO 1 for both LFOs); the drum-kit partial lays the
// first three out the same way without those bytes.
using R = Read;

constexpr auto kPitchEnvRows = std::to_array<Row<PitchEnv>>({
    {"PitchEnvDepth", "RFPT_PENV_DEPTH", R::ByteRelative, &PitchEnv::PitchEnvDepth},
    {"PitchEnvVelocitySens", "RFPT_PENV_VSENS", R::ByteRelative, &PitchEnv::PitchEnvVelocitySens},
    {"PitchEnvTime1VelocitySens", "RFPT_PENV_T1_VSENS", R::ByteRelative, &PitchEnv::PitchEnvTime1VelocitySens},
    {"PitchEnvTime4VelocitySens", "RFPT_PENV_T4_VSENS", R::ByteRelative, &PitchEnv::PitchEnvTime4VelocitySens},
    {"PitchEnvTimeKeyfollow", "RFPT_PENV_TKF", R::ByteRelative, &PitchEnv::PitchEnvTimeKeyfollow, {}, true},
    {"PitchEnvTime", "RFPT_PENV_T1", R::ByteRelative, &PitchEnv::PitchEnvTime, {1, 0}},
    {"PitchEnvLevel", "RFPT_PENV_L0", R::ByteRelative, &PitchEnv::PitchEnvLevel, {1, 0}},
});

constexpr auto kTVFRows = std::to_array<Row<TVF>>({
    {"TVFFilterType", "RFPT_FILTER_TYPE", R::ByteRelative, &TVF::TVFFilterType},
    {"TVFCutoffFrequency", "RFPT_CUTOFF", R::ByteRelative, &TVF::TVFCutoffFrequency},
    {"TVFCutoffKeyfollow", "RFPT_CUTOFF_KF", R::ByteRelative, &TVF::TVFCutoffKeyfollow, {}, true},
    {"TVFCutoffVelocityCurve", "RFPT_CUTOFF_VCRV", R::ByteRelative, &TVF::TVFCutoffVelocityCurve},
    {"TVFCutoffVelocitySens", "RFPT_CUTOFF_VSENS", R::ByteRelative, &TVF::TVFCutoffVelocitySens},
    {"TVFResonance", "RFPT_RESO", R::ByteRelative, &TVF::TVFResonance},
    {"TVFResonanceVelocitySens", "RFPT_RESO_VSENS", R::ByteRelative, &TVF::TVFResonanceVelocitySens},
    {"TVFEnvDepth", "RFPT_FENV_DEPTH", R::ByteRelative, &TVF::TVFEnvDepth},
    {"TVFEnvVelocityCurve", "RFPT_FENV_VCRV", R::ByteRelative, &TVF::TVFEnvVelocityCurve},
    {"TVFEnvVelocitySens", "RFPT_FENV_VSENS", R::ByteRelative, &TVF::TVFEnvVelocitySens},
    {"TVFEnvTime1VelocitySens", "RFPT_FENV_T1_VSENS", R::ByteRelative, &TVF::TVFEnvTime1VelocitySens},
    {"TVFEnvTime4VelocitySens", "RFPT_FENV_T4_VSENS", R::ByteRelative, &TVF::TVFEnvTime4VelocitySens},
    {"TVFEnvTimeKeyfollow", "RFPT_FENV_TKF", R::ByteRelative, &TVF::TVFEnvTimeKeyfollow, {}, true},
    {"TVFEnvTime", "RFPT_FENV_T1", R::ByteRelative, &TVF::TVFEnvTime, {1, 0}},
    {"TVFEnvLevel", "RFPT_FENV_L0", R::ByteRelative, &TVF::TVFEnvLevel, {1, 0}},
});

constexpr auto kTVARows = std::to_array<Row<TVA>>({
    {"TVALevelVelocityCurve", "RFPT_LEVEL_VCRV", R::ByteRelative, &TVA::TVALevelVelocityCurve},
    {"TVALevelVelocitySens", "RFPT_LEVEL_VSENS", R::ByteRelative, &TVA::TVALevelVelocitySens},
    {"TVAEnvTime1VelocitySens", "RFPT_AENV_T1_VSENS", R::ByteRelative, &TVA::TVAEnvTime1VelocitySens},
    {"TVAEnvTime4VelocitySens", "RFPT_AENV_T4_VSENS", R::ByteRelative, &TVA::TVAEnvTime4VelocitySens},
    {"TVAEnvTimeKeyfollow", "RFPT_AENV_TKF", R::ByteRelative, &TVA::TVAEnvTimeKeyfollow, {}, true},
    {"TVAEnvTime", "RFPT_AENV_T1", R::ByteRelative, &TVA::TVAEnvTime, {1, 0}},
    {"TVAEnvLevel", "RFPT_AENV_L1", R::ByteRelative, &TVA::TVAEnvLevel, {1, 0}},
});

constexpr auto kLFORows = std::to_array<Row<LFO>>({
    {"LFOWaveform", "RFPT_LFO1_FORM", R::Byte, &LFO::LFOWaveform},
    {"LFORate", "RFPT_LFO1_RATE", R::Nibbles2, &LFO::LFORate},
    {"LFOOffset", "RFPT_LFO1_OFST", R::Byte, &LFO::LFOOffset},
    {"LFORateDetune", "RFPT_LFO1_RATE_DETN", R::Byte, &LFO::LFORateDetune},
    {"LFODelayTime", "RFPT_LFO1_DELAY", R::Byte, &LFO::LFODelayTime},
    {"LFODelayTimeKeyfollow", "RFPT_LFO1_DELAY_KF", R::Byte, &LFO::LFODelayTimeKeyfollow},
    {"LFOFadeMode", "RFPT_LFO1_FADE_MODE", R::Byte, &LFO::LFOFadeMode},
    {"LFOFadeTime", "RFPT_LFO1_FADE", R::Byte, &LFO::LFOFadeTime},
    {"LFOKeyTrigger", "RFPT_LFO1_KEY_TRIG", R::Bool, &LFO::LFOKeyTrigger},
    {"LFOPitchDepth", "RFPT_LFO1_PIT_DEPTH", R::Byte, &LFO::LFOPitchDepth},
    {"LFOTVFDepth", "RFPT_LFO1_TVF_DEPTH", R::Byte, &LFO::LFOTVFDepth},
    {"LFOTVADepth", "RFPT_LFO1_TVA_DEPTH", R::Byte, &LFO::LFOTVADepth},
    {"LFOPanDepth", "RFPT_LFO1_PAN_DEPTH", R::Byte, &LFO::LFOPanDepth},
});

}  // namespace

std::span<const Field<PitchEnv>> PitchEnv::Fields() {
    static const auto fields = Resolve(kPitchEnvRows, PCMSynthTonePartial::kPitchEnvOrigin);
    return fields;
}
std::span<const Field<TVF>> TVF::Fields() {
    static const auto fields = Resolve(kTVFRows, PCMSynthTonePartial::kTVFOrigin);
    return fields;
}
std::span<const Field<TVA>> TVA::Fields() {
    static const auto fields = Resolve(kTVARows, PCMSynthTonePartial::kTVAOrigin);
    return fields;
}
std::span<const Field<LFO>> LFO::Fields() {
    static const auto fields = Resolve(kLFORows, PCMSynthTonePartial::kLFO1Origin);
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
