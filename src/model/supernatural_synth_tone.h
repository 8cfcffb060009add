#pragma once
// The records of a SuperNATURAL synth tone as the module sends them: common, partial and misc blocks,
// the container the tone editor keeps them in, and the 37 raw bytes at the misc block's address that
// the editor keeps beside the container. Values are stored as sent; a short reply leaves 255 (65535
// for 16 bits) in every value it does not reach.
#include "model/block_layout.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velmora::model {

// Block 19 01 00 00: name, tone-wide settings, partial switches and phrase.
struct SuperNATURALSynthToneCommon {
    SuperNATURALSynthToneCommon() = default;
    explicit SuperNATURALSynthToneCommon(const core::ReceivedData& data);

    std::string Name;
    std::uint8_t ToneLevel = 0;
    bool PortamentoSwitch = false;
    std::uint8_t PortamentoTime = 0;
    std::uint8_t MonoPoly = 0;
    std::uint8_t OctaveShift = 0;
    std::uint8_t PitchBendRangeUp = 0;
    std::uint8_t PitchBendRangeDown = 0;
    bool Partial1Switch = false;
    std::uint8_t Partial1Select = 0;
    bool Partial2Switch = false;
    std::uint8_t Partial2Select = 0;
    bool Partial3Switch = false;
    std::uint8_t Partial3Select = 0;
    bool RINGSwitch = false;
    // The module's own byte of the ring switch: 0 off, 2 on, 1 a setting the editor does not offer.
    // The boolean above is what tone files keep; the page shows and keeps this byte.
    std::uint8_t RINGSwitchValue = 0;
    bool TFXSwitch = false;
    bool UnisonSwitch = false;
    std::uint8_t PortamentoMode = 0;
    bool LegatoSwitch = false;
    std::uint8_t AnalogFeel = 0;
    std::uint8_t WaveShape = 0;
    std::uint8_t Category = 0;
    std::uint16_t PhraseNumber = 0;
    std::uint8_t PhraseOctaveShift = 0;
    std::uint8_t UnisonSize = 0;

    static std::span<const Field<SuperNATURALSynthToneCommon>> Fields();
};

// Block 19 01 20 00 + 00 00 n 00: one of the three partials.
struct SuperNATURALSynthTonePartial {
    SuperNATURALSynthTonePartial() = default;
    explicit SuperNATURALSynthTonePartial(const core::ReceivedData& data);

    std::uint8_t OSCWave = 0;
    std::uint8_t OSCWaveVariation = 0;
    std::uint8_t OSCPitch = 0;
    std::uint8_t OSCDetune = 0;
    std::uint8_t OSCPulseWidthModDepth = 0;
    std::uint8_t OSCPulseWidth = 0;
    std::uint8_t OSCPitchEnvAttackTime = 0;
    std::uint8_t OSCPitchEnvDecay = 0;
    std::uint8_t OSCPitchEnvDepth = 0;
    std::uint8_t FILTERMode = 0;
    std::uint8_t FILTERSlope = 0;
    std::uint8_t FILTERCutoff = 0;
    std::uint8_t FILTERCutoffKeyfollow = 0;
    std::uint8_t FILTEREnvVelocitySens = 0;
    std::uint8_t FILTERResonance = 0;
    std::uint8_t FILTEREnvAttackTime = 0;
    std::uint8_t FILTEREnvDecayTime = 0;
    std::uint8_t FILTEREnvSustainLevel = 0;
    std::uint8_t FILTEREnvReleaseTime = 0;
    std::uint8_t FILTEREnvDepth = 0;
    std::uint8_t AMPLevel = 0;
    std::uint8_t AMPLevelVelocitySens = 0;
    std::uint8_t AMPEnvAttackTime = 0;
    std::uint8_t AMPEnvDecayTime = 0;
    std::uint8_t AMPEnvSustainLevel = 0;
    std::uint8_t AMPEnvReleaseTime = 0;
    std::uint8_t AMPPan = 0;
    std::uint8_t LFOShape = 0;
    std::uint8_t LFORate = 0;
    bool LFOTempoSyncSwitch = false;
    std::uint8_t LFOTempoSyncNote = 0;
    std::uint8_t LFOFadeTime = 0;
    bool LFOKeyTrigger = false;
    std::uint8_t LFOPitchDepth = 0;
    std::uint8_t LFOFilterDepth = 0;
    std::uint8_t LFOAmpDepth = 0;
    std::uint8_t LFOPanDepth = 0;
    std::uint8_t ModulationLFOShape = 0;
    std::uint8_t ModulationLFORate = 0;
    bool ModulationLFOTempoSyncSwitch = false;
    std::uint8_t ModulationLFOTempoSyncNote = 0;
    std::uint8_t OSCPulseWidthShift = 0;
    std::uint8_t ModulationLFOPitchDepth = 0;
    std::uint8_t ModulationLFOFilterDepth = 0;
    std::uint8_t ModulationLFOAmpDepth = 0;
    std::uint8_t ModulationLFOPanDepth = 0;
    std::uint8_t CutoffAftertouchSens = 0;
    std::uint8_t LevelAftertouchSens = 0;
    std::uint8_t WaveGain = 0;
    std::uint16_t WaveNumber = 0;
    std::uint8_t HPFCutoff = 0;
    std::uint8_t SuperSawDetune = 0;
    std::uint8_t ModulationLFORateControl = 0;
    std::uint8_t AMPLevelKeyfollow = 0;

    static std::span<const Field<SuperNATURALSynthTonePartial>> Fields();
};

// Block 19 01 50 00: the interval sensitivities, envelope loop and chromatic portamento.
struct SuperNATURALSynthToneMisc {
    SuperNATURALSynthToneMisc() = default;
    explicit SuperNATURALSynthToneMisc(const core::ReceivedData& data);

    std::uint8_t AttackTimeIntervalSens = 0;
    std::uint8_t ReleaseTimeIntervalSens = 0;
    std::uint8_t PortamentoTimeIntervalSens = 0;
    std::uint8_t EnvelopeLoopMode = 0;
    std::uint8_t EnvelopeLoopSyncNote = 0;
    bool ChromaticPortamento = false;

    static std::span<const Field<SuperNATURALSynthToneMisc>> Fields();
};

// The 37 bytes from the misc block's address on, uninterpreted: Data_k holds data byte k.
struct Undocumented_Parameters {
    Undocumented_Parameters() = default;
    explicit Undocumented_Parameters(const core::ReceivedData& data);

    std::uint8_t Data_00 = 0, Data_01 = 0, Data_02 = 0, Data_03 = 0, Data_04 = 0, Data_05 = 0, Data_06 = 0,
                 Data_07 = 0, Data_08 = 0, Data_09 = 0, Data_10 = 0, Data_11 = 0, Data_12 = 0, Data_13 = 0,
                 Data_14 = 0, Data_15 = 0, Data_16 = 0, Data_17 = 0, Data_18 = 0, Data_19 = 0, Data_20 = 0,
                 Data_21 = 0, Data_22 = 0, Data_23 = 0, Data_24 = 0, Data_25 = 0, Data_26 = 0, Data_27 = 0,
                 Data_28 = 0, Data_29 = 0, Data_30 = 0, Data_31 = 0, Data_32 = 0, Data_33 = 0, Data_34 = 0,
                 Data_35 = 0, Data_36 = 0;

    static std::span<const Field<Undocumented_Parameters>> Fields();
};

// The SuperNATURAL synth tone the editor works on, made from the common block's reply; the partial
// (the one being edited) and the misc block are unset until their replies arrive.
struct SuperNATURALSynthTone {
    SuperNATURALSynthTone() = default;
    explicit SuperNATURALSynthTone(const core::ReceivedData& data);

    SuperNATURALSynthToneCommon superNATURALSynthToneCommon;
    std::optional<SuperNATURALSynthTonePartial> superNATURALSynthTonePartial;
    std::optional<SuperNATURALSynthToneMisc> superNATURALSynthToneMisc;
};

}  // namespace velmora::model
