#pragma once
// The records of a studio set's parts and MIDI channels. One reply of a part block (18 00 2p 00)
// builds the part's five records: main settings, keyboard, scale tune, MIDI receive switches and
// motional surround; the part EQ block (18 00 5p 00) builds the sixth. The phase lock is no part's:
// the module keeps it per MIDI channel (18 00 10 00 .. 1f 00), in a block of its own, `StudioSet_Midi`.
//
// Values are held as the module sends them (a pan of 64 is centred, an EQ gain of 15 is 0 dB, a
// velocity sense offset of 64 is none); an unknown value is empty and never written back (see
// studio_set_record.h).
#include "model/studio_set_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace velmora::model {

struct StudioSet_PartMainSettings : StudioSetRecord<StudioSet_PartMainSettings> {
    static constexpr std::string_view kMapBlock = "FP";
    StudioSet_PartMainSettings() = default;
    explicit StudioSet_PartMainSettings(const core::ReceivedData& data) { Read(data); }

    Known<std::uint8_t> ReceiveChannel;  // 0-15 for channels 1-16
    Known<bool> ReceiveSwitch;
    Known<std::uint8_t> ToneBankSelectMSB;
    Known<std::uint8_t> ToneBankSelectLSB;
    Known<std::uint8_t> ToneProgramNumber;  // 0-127
    Known<std::uint8_t> Level;
    Known<std::uint8_t> Pan;
    Known<std::uint8_t> CoarseTune;  // 16-112, 64 is none
    Known<std::uint8_t> FineTune;    // 14-114, 64 is none
    Known<std::uint8_t> MonoPoly;
    Known<std::uint8_t> Legato;
    Known<std::uint8_t> PitchBendRange;
    Known<std::uint8_t> PortamentoSwitch;
    Known<std::uint8_t> PortamentoTime;  // two nibbles, 0-128 (128: the tone's own)
    Known<std::uint8_t> CutoffOffset;
    Known<std::uint8_t> ResonanceOffset;
    Known<std::uint8_t> AttackTimeOffset;
    Known<std::uint8_t> DecayTimeOffset;
    Known<std::uint8_t> ReleaseTimeOffset;
    Known<std::uint8_t> VibratoRate;
    Known<std::uint8_t> VibratoDepth;
    Known<std::uint8_t> VibratoDelay;
    Known<std::uint8_t> DrySendLevel;
    Known<std::uint8_t> ChorusSendLevel;
    Known<std::uint8_t> ReverbSendLevel;
    Known<std::uint8_t> OutputAssign;

    static std::span<const Field<StudioSet_PartMainSettings>> Fields();
    bool operator==(const StudioSet_PartMainSettings&) const = default;
};

struct StudioSet_PartKeyboard : StudioSetRecord<StudioSet_PartKeyboard> {
    static constexpr std::string_view kMapBlock = "FP";
    StudioSet_PartKeyboard() = default;
    explicit StudioSet_PartKeyboard(const core::ReceivedData& data) { Read(data); }

    Known<std::uint8_t> OctaveShift;          // 61-67, 64 is none
    Known<std::uint8_t> VelocitySenseOffset;  // 1-127, 64 is none
    Known<std::uint8_t> RangeLower;
    Known<std::uint8_t> RangeUpper;
    Known<std::uint8_t> FadeWidthLower;
    Known<std::uint8_t> FadeWidthUpper;
    Known<std::uint8_t> VelocityRangeLower;
    Known<std::uint8_t> VelocityRangeUpper;
    Known<std::uint8_t> VelocityFadeWidthLower;
    Known<std::uint8_t> VelocityFadeWidthUpper;
    Known<bool> Mute;
    Known<std::uint8_t> VelocityCurveType;

    static std::span<const Field<StudioSet_PartKeyboard>> Fields();
    bool operator==(const StudioSet_PartKeyboard&) const = default;
};

// The notes of the octave from C up; Ci, Di, Fi, Gi and Ai are the sharps.
struct StudioSet_PartScaleTune : StudioSetRecord<StudioSet_PartScaleTune> {
    static constexpr std::string_view kMapBlock = "FP";
    StudioSet_PartScaleTune() = default;
    explicit StudioSet_PartScaleTune(const core::ReceivedData& data) { Read(data); }

    Known<std::uint8_t> Type;
    Known<std::uint8_t> Key;
    Known<std::uint8_t> C, Ci, D, Di, E, F, Fi, G, Gi, A, Ai, B;

    static std::span<const Field<StudioSet_PartScaleTune>> Fields();
    bool operator==(const StudioSet_PartScaleTune&) const = default;
};

// What the part takes from its MIDI channel. The phase lock is the channel's (StudioSet_Midi).
struct StudioSet_PartMidi : StudioSetRecord<StudioSet_PartMidi> {
    static constexpr std::string_view kMapBlock = "FP";
    StudioSet_PartMidi() = default;
    explicit StudioSet_PartMidi(const core::ReceivedData& data) { Read(data); }

    std::array<Known<std::uint8_t>, 4> ReceiveSource;
    Known<bool> ReceiveProgramChange;
    Known<bool> ReceiveBankSelect;
    Known<bool> ReceivePitchBend;
    Known<bool> ReceivePolyphonicKeyPressure;
    Known<bool> ReceiveChannelPressure;
    Known<bool> ReceiveModulation;
    Known<bool> ReceiveVolume;
    Known<bool> ReceivePan;
    Known<bool> ReceiveExpression;
    Known<bool> ReceiveHold1;

    static std::span<const Field<StudioSet_PartMidi>> Fields();
    bool operator==(const StudioSet_PartMidi&) const = default;
};

struct StudioSet_PartMotionalSurround : StudioSetRecord<StudioSet_PartMotionalSurround> {
    static constexpr std::string_view kMapBlock = "FP";
    StudioSet_PartMotionalSurround() = default;
    explicit StudioSet_PartMotionalSurround(const core::ReceivedData& data) { Read(data); }

    Known<std::uint8_t> LR;     // 64 is the centre
    Known<std::uint8_t> FB;     // 64 is the centre
    Known<std::uint8_t> Width;  // 0-32
    Known<std::uint8_t> AmbienceSendLevel;

    static std::span<const Field<StudioSet_PartMotionalSurround>> Fields();
    bool operator==(const StudioSet_PartMotionalSurround&) const = default;
};

// Block 18 00 5p 00. A gain of 15 is 0 dB.
struct StudioSet_PartEQ : StudioSetRecord<StudioSet_PartEQ> {
    static constexpr std::string_view kMapBlock = "FPEQ";
    StudioSet_PartEQ() = default;
    explicit StudioSet_PartEQ(const core::ReceivedData& data) { Read(data); }

    Known<bool> EqSwitch;
    Known<std::uint8_t> EqLowFreq;
    Known<std::uint8_t> EqLowGain;
    Known<std::uint8_t> EqMidFreq;
    Known<std::uint8_t> EqMidGain;
    Known<std::uint8_t> EqMidQ;
    Known<std::uint8_t> EqHighFreq;
    Known<std::uint8_t> EqHighGain;

    static std::span<const Field<StudioSet_PartEQ>> Fields();
    bool operator==(const StudioSet_PartEQ&) const = default;
};

// Blocks 18 00 10 00 .. 18 00 1f 00, one per MIDI channel (0-15).
struct StudioSet_Midi : StudioSetRecord<StudioSet_Midi> {
    static constexpr std::string_view kMapBlock = "FM";
    StudioSet_Midi() = default;
    explicit StudioSet_Midi(const core::ReceivedData& data) { Read(data); }

    Known<bool> PhaseLock;

    static std::span<const Field<StudioSet_Midi>> Fields();
    bool operator==(const StudioSet_Midi&) const = default;
};

}  // namespace velmora::model
