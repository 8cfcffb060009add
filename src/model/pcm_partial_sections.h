#pragma once
// The groups of fields that PCM partials share: pitch envelope, filter, amplifier and LFO. A PCM synth
// partial holds the keyfollow bytes of the first three, a drum-kit partial lays them out without, so
// each is built from the reply with the position of its first byte and that flag.
#include "model/block_layout.h"

#include <array>
#include <cstdint>
#include <span>

namespace velmora::model {

// Pitch envelope: depth, velocity sensitivities, four times and five levels (14 bytes, 13 without
// the keyfollow byte).
struct PitchEnv {
    PitchEnv() = default;
    PitchEnv(const core::ReceivedData& data, std::uint8_t high, std::uint8_t low, bool keyfollow);

    std::uint8_t PitchEnvDepth = 0;
    std::uint8_t PitchEnvVelocitySens = 0;
    std::uint8_t PitchEnvTime1VelocitySens = 0;
    std::uint8_t PitchEnvTime4VelocitySens = 0;
    std::uint8_t PitchEnvTimeKeyfollow = 0;  // stays 0 in a block without keyfollow bytes
    std::array<std::uint8_t, 4> PitchEnvTime{};
    std::array<std::uint8_t, 5> PitchEnvLevel{};

    static std::span<const Field<PitchEnv>> Fields();
};

// Filter: type, cutoff, resonance and their sensitivities, envelope times and levels (22 bytes, 20
// without the two keyfollow bytes).
struct TVF {
    TVF() = default;
    TVF(const core::ReceivedData& data, std::uint8_t high, std::uint8_t low, bool keyfollow);

    std::uint8_t TVFFilterType = 0;
    std::uint8_t TVFCutoffFrequency = 0;
    std::uint8_t TVFCutoffKeyfollow = 0;  // keyfollow byte
    std::uint8_t TVFCutoffVelocityCurve = 0;
    std::uint8_t TVFCutoffVelocitySens = 0;
    std::uint8_t TVFResonance = 0;
    std::uint8_t TVFResonanceVelocitySens = 0;
    std::uint8_t TVFEnvDepth = 0;
    std::uint8_t TVFEnvVelocityCurve = 0;
    std::uint8_t TVFEnvVelocitySens = 0;
    std::uint8_t TVFEnvTime1VelocitySens = 0;
    std::uint8_t TVFEnvTime4VelocitySens = 0;
    std::uint8_t TVFEnvTimeKeyfollow = 0;  // keyfollow byte
    std::array<std::uint8_t, 4> TVFEnvTime{};
    std::array<std::uint8_t, 5> TVFEnvLevel{};

    static std::span<const Field<TVF>> Fields();
};

// Amplifier: level velocity curve and sensitivities, four times and three levels (12 bytes, 11
// without the keyfollow byte).
struct TVA {
    TVA() = default;
    TVA(const core::ReceivedData& data, std::uint8_t high, std::uint8_t low, bool keyfollow);

    std::uint8_t TVALevelVelocityCurve = 0;
    std::uint8_t TVALevelVelocitySens = 0;
    std::uint8_t TVAEnvTime1VelocitySens = 0;
    std::uint8_t TVAEnvTime4VelocitySens = 0;
    std::uint8_t TVAEnvTimeKeyfollow = 0;  // keyfollow byte
    std::array<std::uint8_t, 4> TVAEnvTime{};
    std::array<std::uint8_t, 3> TVAEnvLevel{};

    static std::span<const Field<TVA>> Fields();
};

// One LFO of a PCM synth partial (14 bytes).
struct LFO {
    LFO() = default;
    LFO(const core::ReceivedData& data, std::uint8_t high, std::uint8_t low);

    std::uint8_t LFOWaveform = 0;
    std::uint8_t LFORate = 0;
    std::uint8_t LFOOffset = 0;
    std::uint8_t LFORateDetune = 0;
    std::uint8_t LFODelayTime = 0;
    std::uint8_t LFODelayTimeKeyfollow = 0;
    std::uint8_t LFOFadeMode = 0;
    std::uint8_t LFOFadeTime = 0;
    bool LFOKeyTrigger = false;
    std::uint8_t LFOPitchDepth = 0;
    std::uint8_t LFOTVFDepth = 0;
    std::uint8_t LFOTVADepth = 0;
    std::uint8_t LFOPanDepth = 0;

    static std::span<const Field<LFO>> Fields();
};

}  // namespace velmora::model
