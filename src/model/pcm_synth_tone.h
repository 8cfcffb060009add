#pragma once
// The records of a PCM synth tone as the module sends them: the common, partial mix table, partial
// and common 2 blocks, and the container that the tone editor keeps them in. Values are stored as
// sent (a centred value keeps its offset, a switch becomes a boolean); a short reply leaves 255
// (65535 for 16 bits) in every value it does not reach.
#include "model/block_layout.h"
#include "model/pcm_partial_sections.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velmora::model {

// Block 19 00 00 00 (plus the part offset): name, tone-wide settings and the four matrix controls.
struct PCMSynthToneCommon {
    PCMSynthToneCommon() = default;
    explicit PCMSynthToneCommon(const core::ReceivedData& data);

    std::string Name;
    std::uint8_t Level = 0;
    std::uint8_t Pan = 0;
    std::uint8_t Priority = 0;
    std::uint8_t CoarseTune = 0;
    std::uint8_t FineTune = 0;
    std::uint8_t OctaveShift = 0;
    std::uint8_t TuneDepth = 0;
    std::uint8_t AnalogFeel = 0;
    std::uint8_t MonoPoly = 0;
    bool LegatoSwitch = false;
    bool LegatoRetrigger = false;
    bool PortamentoSwitch = false;
    std::uint8_t PortamentoMode = 0;
    std::uint8_t PortamentoType = 0;
    std::uint8_t PortamentoStart = 0;
    std::uint8_t PortamentoTime = 0;
    std::uint8_t CutoffOffset = 0;
    std::uint8_t ResonanceOffset = 0;
    std::uint8_t AttackTimeOffset = 0;
    std::uint8_t ReleaseTimeOffset = 0;
    std::uint8_t VelocitySenseOffset = 0;
    bool PMTControlSwitch = false;
    std::uint8_t PitchBendRangeUp = 0;
    std::uint8_t PitchBendRangeDown = 0;
    std::array<std::uint8_t, 4> MatrixControlSource{};
    std::array<std::array<std::uint8_t, 4>, 4> MatrixControlDestination{};  // [control][destination]
    std::array<std::array<std::uint8_t, 4>, 4> MatrixControlSens{};

    static std::span<const Field<PCMSynthToneCommon>> Fields();
};

// Block 19 00 30 00: category, phrase and TFX settings.
struct PCMSynthToneCommon2 {
    PCMSynthToneCommon2() = default;
    explicit PCMSynthToneCommon2(const core::ReceivedData& data);

    std::uint8_t ToneCategory = 0;
    // Two bytes that no parameter of the module's map names; kept and carried by the tone files.
    std::uint8_t MissingInDocs = 0;
    std::uint8_t PhraseOctaveShift = 0;
    bool TFXSwitch = false;
    // Only the low two of the module's four phrase-number nibbles: numbers above 255 are not held.
    std::uint16_t PhraseNumber = 0;

    static std::span<const Field<PCMSynthToneCommon2>> Fields();
};

// Block 19 00 10 00: the partial mix table (structure, boosters and the key and velocity ranges).
struct PCMSynthTonePMT {
    PCMSynthTonePMT() = default;
    explicit PCMSynthTonePMT(const core::ReceivedData& data);

    std::uint8_t StructureType1_2 = 0;
    std::uint8_t Booster1_2 = 0;
    std::uint8_t StructureType3_4 = 0;
    std::uint8_t Booster3_4 = 0;
    std::uint8_t PMTVelocityControl = 0;
    std::array<bool, 4> PMTPartialSwitch{};
    std::array<std::uint8_t, 4> PMTKeyboardRangeLower{};
    std::array<std::uint8_t, 4> PMTKeyboardRangeUpper{};
    std::array<std::uint8_t, 4> PMTKeyboardFadeWidthLower{};
    std::array<std::uint8_t, 4> PMTKeyboardFadeWidthUpper{};
    std::array<std::uint8_t, 4> PMTVelocityRangeLower{};
    std::array<std::uint8_t, 4> PMTVelocityRangeUpper{};
    std::array<std::uint8_t, 4> PMTVelocityFadeWidthLower{};
    std::array<std::uint8_t, 4> PMTVelocityFadeWidthUpper{};

    static std::span<const Field<PCMSynthTonePMT>> Fields();
};

// Block 19 00 20 00 + 00 00 2n 00: one of the four partials.
struct PCMSynthTonePartial {
    // Where the shared sections lie in this block; all hold their keyfollow bytes.
    static constexpr Origin kTVAOrigin{0x00, 0x61, true};
    static constexpr Origin kTVFOrigin{0x00, 0x48, true};
    static constexpr Origin kLFO1Origin{0x00, 0x6D, false};
    static constexpr Origin kLFO2Origin{0x00, 0x7B, false};
    static constexpr Origin kPitchEnvOrigin{0x00, 0x3A, true};

    PCMSynthTonePartial() = default;
    explicit PCMSynthTonePartial(const core::ReceivedData& data);

    model::TVA TVA;
    model::TVF TVF;
    LFO LFO1;
    LFO LFO2;
    model::PitchEnv PitchEnv;
    std::uint8_t PartialLevel = 0;
    std::uint8_t PartialCoarseTune = 0;
    std::uint8_t PartialFineTune = 0;
    std::uint8_t PartialRandomPitchDepth = 0;
    std::uint8_t PartialPan = 0;
    std::uint8_t PartialPanKeyfollow = 0;
    std::uint8_t PartialRandomPanDepth = 0;
    std::uint8_t PartialAlternatePanDepth = 0;
    std::uint8_t PartialEnvMode = 0;
    std::uint8_t PartialDelayMode = 0;
    std::uint8_t PartialDelayTime = 0;
    std::uint8_t PartialOutputLevel = 0;
    std::uint8_t PartialChorusSendLevel = 0;
    std::uint8_t PartialReverbSendLevel = 0;
    bool PartialReceiveBender = false;
    bool PartialReceiveExpression = false;
    bool PartialReceiveHold_1 = false;
    bool PartialRedamperSwitch = false;
    std::array<std::array<std::uint8_t, 4>, 4> PartialControlSwitch{};  // [matrix control][destination]
    std::uint8_t WaveGroupType = 0;
    std::uint16_t WaveGroupID = 0;
    std::uint16_t WaveNumberL = 0;
    std::uint16_t WaveNumberR = 0;
    std::uint8_t WaveGain = 0;
    bool WaveFXMSwitch = false;
    std::uint8_t WaveFXMColor = 0;
    std::uint8_t WaveFXMDepth = 0;
    bool WaveTempoSync = false;
    std::uint8_t WavePitchKeyfollow = 0;
    std::uint8_t BiasLevel = 0;
    std::uint8_t BiasPosition = 0;
    std::uint8_t BiasDirection = 0;
    std::uint8_t LFOStepType = 0;
    std::array<std::uint8_t, 16> LFOStep{};

    static std::span<const Field<PCMSynthTonePartial>> Fields();
};

// The PCM synth tone the editor works on. It is made from the common block's reply; the partial mix
// table and common 2 arrive later and are empty until then. It holds one partial at a time: the one
// read last (at first a placeholder parsed from the common block's bytes, meaningless and replaced
// before anything reads it).
struct PCMSynthTone {
    PCMSynthTone() = default;
    explicit PCMSynthTone(const core::ReceivedData& data);

    PCMSynthToneCommon pCMSynthToneCommon;
    std::optional<PCMSynthTonePMT> pCMSynthTonePMT;
    PCMSynthTonePartial pCMSynthTonePartial;
    std::optional<PCMSynthToneCommon2> pCMSynthToneCommon2;
};

}  // namespace velmora::model
