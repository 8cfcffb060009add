#pragma once
// The records of a studio set's own blocks, each built from one reply of its block: the system
// common block (module-wide, but read and kept with the studio set), the studio-set common block,
// chorus, reverb, motional surround and master EQ. Values are held as the module sends them: a
// centred value keeps its offset (a master key shift of 64 is no shift), nibbles are combined high
// first, a switch is true for 1. A value the reply did not carry, or one outside the map's range, is
// empty (see studio_set_record.h) and is never written back.
//
// Parameters the module's map lists and the editor has no control for are held too, named after
// the map's description, so that a block written back from a record leaves none of them behind.
#include "model/studio_set_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora::model {

// Block 02 00 00 00.
struct StudioSet_SystemCommon : StudioSetRecord<StudioSet_SystemCommon> {
    static constexpr std::string_view kMapBlock = "SC";
    StudioSet_SystemCommon() = default;
    explicit StudioSet_SystemCommon(const core::ReceivedData& data) { Read(data); }

    Known<std::uint16_t> MasterTune;  // four nibbles, 1024 is 0 cent
    Known<std::uint8_t> MasterKeyShift;
    Known<std::uint8_t> MasterLevel;
    Known<bool> ScaleTuneSwitch;
    Known<std::uint8_t> LiveSetMainChannel;
    std::array<Known<std::uint8_t>, 7> LiveSetSubChannel;
    Known<std::uint8_t> StudioSetControlChannel;
    Known<std::uint8_t> LiveSetScaleTuneType;
    Known<std::uint8_t> LiveSetScaleTuneKey;
    Known<std::uint8_t> LiveSetScaleTuneC, LiveSetScaleTuneCi, LiveSetScaleTuneD, LiveSetScaleTuneDi, LiveSetScaleTuneE,
        LiveSetScaleTuneF, LiveSetScaleTuneFi, LiveSetScaleTuneG, LiveSetScaleTuneGi, LiveSetScaleTuneA,
        LiveSetScaleTuneAi, LiveSetScaleTuneB;
    // As the module sends them: a source of 32 stays 32.
    Known<std::uint8_t> SystemControl1Source, SystemControl2Source, SystemControl3Source, SystemControl4Source;
    Known<std::uint8_t> ControlSource;
    Known<std::uint8_t> SystemClockSource;
    Known<std::uint16_t> SystemTempo;
    Known<std::uint8_t> TempoAssignSource;
    Known<bool> ReceiveProgramChange;
    Known<bool> ReceiveBankSelect;
    Known<bool> SurroundCenterSpeakerSwitch;
    Known<bool> SurroundSubWooferSwitch;
    Known<std::uint8_t> StereoOutputMode;
    Known<std::uint8_t> USBAudioSamplingRate;

    static std::span<const Field<StudioSet_SystemCommon>> Fields();
    bool operator==(const StudioSet_SystemCommon&) const = default;
};

// Block 18 00 00 00.
struct StudioSet_Common : StudioSetRecord<StudioSet_Common> {
    static constexpr std::string_view kMapBlock = "FC";
    StudioSet_Common() = default;
    explicit StudioSet_Common(const core::ReceivedData& data) { Read(data); }

    Known<std::string> Name;  // 16 characters, blanks kept
    std::array<Known<std::uint8_t>, 3> MFXControlChannel;
    std::array<Known<std::uint8_t>, 4> MFXControlSource;
    std::array<Known<std::uint8_t>, 16> VoiceReserve;  // element i for part i + 1
    Known<std::uint8_t> MFXStructure;
    std::array<Known<std::uint8_t>, 4> ToneControlSource;  // as sent: 32 stays 32
    Known<std::uint8_t> Tempo;
    Known<std::uint8_t> SoloPart;
    Known<bool> Reverb;
    Known<bool> Chorus;
    Known<bool> MasterEqualizer;
    Known<bool> DrumCompressorAndEqualizer;
    Known<std::uint8_t> DrumCompressorAndEqualizerPart;
    std::array<Known<std::uint8_t>, 6> DrumCompressorAndEqualizerOutputAssign;
    Known<std::uint8_t> ExternalPartSourceSelect;
    Known<std::uint8_t> ExternalPartLevel;
    Known<std::uint8_t> ExternalPartChorusSendLevel;
    Known<std::uint8_t> ExternalPartReverbSendLevel;
    Known<bool> ExternalPartMute;
    std::array<Known<std::uint8_t>, 4> ExpansionSlotRomId;

    static std::span<const Field<StudioSet_Common>> Fields();
    bool operator==(const StudioSet_Common&) const = default;
};

// Block 18 00 04 00. What each numbered parameter means depends on the type; the module sends
// only the current type's. Each travels as four nibbles holding 32768 + v and is held whole.
struct StudioSet_CommonChorus : StudioSetRecord<StudioSet_CommonChorus> {
    static constexpr std::string_view kMapBlock = "FH";
    static constexpr int kParameterZero = kNumberedParameterZero;
    StudioSet_CommonChorus() = default;
    explicit StudioSet_CommonChorus(const core::ReceivedData& data) { Read(data); }

    Known<std::uint8_t> Type;  // 0 off, 1 chorus, 2 delay, 3 GM2 chorus
    Known<std::uint8_t> Level;
    Known<std::uint8_t> OutputAssign;
    Known<std::uint8_t> OutputSelect;
    std::array<Known<std::uint16_t>, 20> Parameters;  // element n - 1 for parameter n

    static std::span<const Field<StudioSet_CommonChorus>> Fields();
    bool operator==(const StudioSet_CommonChorus&) const = default;
};

// Block 18 00 06 00, laid out like the chorus with 24 numbered parameters.
struct StudioSet_CommonReverb : StudioSetRecord<StudioSet_CommonReverb> {
    static constexpr std::string_view kMapBlock = "FV";
    static constexpr int kParameterZero = kNumberedParameterZero;
    StudioSet_CommonReverb() = default;
    explicit StudioSet_CommonReverb(const core::ReceivedData& data) { Read(data); }

    Known<std::uint8_t> Type;  // 0 off, 1 room 1, 2 room 2, 3 hall 1, 4 hall 2, 5 plate, 6 GM2 reverb
    Known<std::uint8_t> Level;
    Known<std::uint8_t> OutputAssign;
    std::array<Known<std::uint16_t>, 24> Parameters;  // element n - 1 for parameter n

    static std::span<const Field<StudioSet_CommonReverb>> Fields();
    bool operator==(const StudioSet_CommonReverb&) const = default;
};

// Block 18 00 08 00: the studio set's surround and the external part's place in it.
struct StudioSet_MotionalSurround : StudioSetRecord<StudioSet_MotionalSurround> {
    static constexpr std::string_view kMapBlock = "FRSS";
    StudioSet_MotionalSurround() = default;
    explicit StudioSet_MotionalSurround(const core::ReceivedData& data) { Read(data); }

    Known<bool> MotionalSurroundSwitch;
    Known<std::uint8_t> RoomType;
    Known<std::uint8_t> AmbienceLevel;
    Known<std::uint8_t> RoomSize;
    Known<std::uint8_t> AmbienceTime;
    Known<std::uint8_t> AmbienceDensity;
    Known<std::uint8_t> AmbienceHFDamp;
    Known<std::uint8_t> ExtPartLR;  // 64 is the centre
    Known<std::uint8_t> ExtPartFB;  // 64 is the centre
    Known<std::uint8_t> ExtPartWidth;
    Known<std::uint8_t> ExtPartAmbienceSendLevel;
    Known<std::uint8_t> ExtPartControlChannel;
    Known<std::uint8_t> MotionalSurroundDepth;

    static std::span<const Field<StudioSet_MotionalSurround>> Fields();
    bool operator==(const StudioSet_MotionalSurround&) const = default;
};

// Block 18 00 09 00. A gain of 15 is 0 dB.
struct StudioSet_MasterEQ : StudioSetRecord<StudioSet_MasterEQ> {
    static constexpr std::string_view kMapBlock = "FMEQ";
    StudioSet_MasterEQ() = default;
    explicit StudioSet_MasterEQ(const core::ReceivedData& data) { Read(data); }

    Known<std::uint8_t> EQLowFreq;
    Known<std::uint8_t> EQLowGain;
    Known<std::uint8_t> EQMidFreq;
    Known<std::uint8_t> EQMidGain;
    Known<std::uint8_t> EQMidQ;
    Known<std::uint8_t> EQHighFreq;
    Known<std::uint8_t> EQHighGain;

    static std::span<const Field<StudioSet_MasterEQ>> Fields();
    bool operator==(const StudioSet_MasterEQ&) const = default;
};

}  // namespace velmora::model
