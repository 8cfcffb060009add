#include "model/pcm_partial_sections.h"

namespace velmora::model {
namespace {

// Envelope, filter and amplifier read each byte by the two position bytes and the relative offset;
// the LFO reads by the absolute position.
using R = Read;

constexpr auto kPitchEnvFields = std::to_array<Field<PitchEnv>>({
    {"PitchEnvDepth", 0, R::ByteRelative, &PitchEnv::PitchEnvDepth},
    {"PitchEnvVelocitySens", 1, R::ByteRelative, &PitchEnv::PitchEnvVelocitySens},
    {"PitchEnvTime1VelocitySens", 2, R::ByteRelative, &PitchEnv::PitchEnvTime1VelocitySens},
    {"PitchEnvTime4VelocitySens", 3, R::ByteRelative, &PitchEnv::PitchEnvTime4VelocitySens},
    {"PitchEnvTimeKeyfollow", 4, R::ByteRelative, &PitchEnv::PitchEnvTimeKeyfollow, {}, 0, true},
    {"PitchEnvTime", 4, R::ByteRelative, &PitchEnv::PitchEnvTime, {1, 0}, 1},
    {"PitchEnvLevel", 8, R::ByteRelative, &PitchEnv::PitchEnvLevel, {1, 0}, 1},
});

constexpr auto kTVFFields = std::to_array<Field<TVF>>({
    {"TVFFilterType", 0, R::ByteRelative, &TVF::TVFFilterType},
    {"TVFCutoffFrequency", 1, R::ByteRelative, &TVF::TVFCutoffFrequency},
    {"TVFCutoffKeyfollow", 2, R::ByteRelative, &TVF::TVFCutoffKeyfollow, {}, 0, true},
    {"TVFCutoffVelocityCurve", 2, R::ByteRelative, &TVF::TVFCutoffVelocityCurve, {}, 1},
    {"TVFCutoffVelocitySens", 3, R::ByteRelative, &TVF::TVFCutoffVelocitySens, {}, 1},
    {"TVFResonance", 4, R::ByteRelative, &TVF::TVFResonance, {}, 1},
    {"TVFResonanceVelocitySens", 5, R::ByteRelative, &TVF::TVFResonanceVelocitySens, {}, 1},
    {"TVFEnvDepth", 6, R::ByteRelative, &TVF::TVFEnvDepth, {}, 1},
    {"TVFEnvVelocityCurve", 7, R::ByteRelative, &TVF::TVFEnvVelocityCurve, {}, 1},
    {"TVFEnvVelocitySens", 8, R::ByteRelative, &TVF::TVFEnvVelocitySens, {}, 1},
    {"TVFEnvTime1VelocitySens", 9, R::ByteRelative, &TVF::TVFEnvTime1VelocitySens, {}, 1},
    {"TVFEnvTime4VelocitySens", 10, R::ByteRelative, &TVF::TVFEnvTime4VelocitySens, {}, 1},
    {"TVFEnvTimeKeyfollow", 12, R::ByteRelative, &TVF::TVFEnvTimeKeyfollow, {}, 0, true},
    {"TVFEnvTime", 11, R::ByteRelative, &TVF::TVFEnvTime, {1, 0}, 2},
    {"TVFEnvLevel", 15, R::ByteRelative, &TVF::TVFEnvLevel, {1, 0}, 2},
});

constexpr auto kTVAFields = std::to_array<Field<TVA>>({
    {"TVALevelVelocityCurve", 0, R::ByteRelative, &TVA::TVALevelVelocityCurve},
    {"TVALevelVelocitySens", 1, R::ByteRelative, &TVA::TVALevelVelocitySens},
    {"TVAEnvTime1VelocitySens", 2, R::ByteRelative, &TVA::TVAEnvTime1VelocitySens},
    {"TVAEnvTime4VelocitySens", 3, R::ByteRelative, &TVA::TVAEnvTime4VelocitySens},
    {"TVAEnvTimeKeyfollow", 4, R::ByteRelative, &TVA::TVAEnvTimeKeyfollow, {}, 0, true},
    {"TVAEnvTime", 4, R::ByteRelative, &TVA::TVAEnvTime, {1, 0}, 1},
    {"TVAEnvLevel", 8, R::ByteRelative, &TVA::TVAEnvLevel, {1, 0}, 1},
});

constexpr auto kLFOFields = std::to_array<Field<LFO>>({
    {"LFOWaveform", 0, R::Byte, &LFO::LFOWaveform},
    {"LFORate", 1, R::Nibbles2, &LFO::LFORate},
    {"LFOOffset", 3, R::Byte, &LFO::LFOOffset},
    {"LFORateDetune", 4, R::Byte, &LFO::LFORateDetune},
    {"LFODelayTime", 5, R::Byte, &LFO::LFODelayTime},
    {"LFODelayTimeKeyfollow", 6, R::Byte, &LFO::LFODelayTimeKeyfollow},
    {"LFOFadeMode", 7, R::Byte, &LFO::LFOFadeMode},
    {"LFOFadeTime", 8, R::Byte, &LFO::LFOFadeTime},
    {"LFOKeyTrigger", 9, R::Bool, &LFO::LFOKeyTrigger},
    {"LFOPitchDepth", 10, R::Byte, &LFO::LFOPitchDepth},
    {"LFOTVFDepth", 11, R::Byte, &LFO::LFOTVFDepth},
    {"LFOTVADepth", 12, R::Byte, &LFO::LFOTVADepth},
    {"LFOPanDepth", 13, R::Byte, &LFO::LFOPanDepth},
});

}  // namespace

std::span<const Field<PitchEnv>> PitchEnv::Fields() { return kPitchEnvFields; }
std::span<const Field<TVF>> TVF::Fields() { return kTVFFields; }
std::span<const Field<TVA>> TVA::Fields() { return kTVAFields; }
std::span<const Field<LFO>> LFO::Fields() { return kLFOFields; }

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
