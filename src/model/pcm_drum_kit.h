#pragma once
// The records of a PCM drum kit as the module sends them: common, compressor/equaliser, key partial
// with its wave mix table, common 2, and the container the tone editor keeps them in. Values are
// stored as sent; a short reply leaves 255 (65535 for 16 bits) in every value it does not reach.
#include "model/block_layout.h"
#include "model/pcm_partial_sections.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velmora::model {

// One compressor and equaliser unit (14 bytes), of a PCM or a SuperNATURAL drum kit.
struct CompEq {
    static constexpr int kUnitBytes = 14;
    static constexpr int kUnitCount = 6;

    CompEq() = default;  // every value 0, both switches off
    // Fills every value from unit `unit` of the reply.
    void SetContent(std::uint8_t unit, const core::ReceivedData& data);

    bool CompSwitch = false;
    std::uint8_t CompAttackTime = 0;
    std::uint8_t CompReleaseTime = 0;
    std::uint8_t CompThreshold = 0;
    std::uint8_t CompRatio = 0;
    std::uint8_t CompOutputGain = 0;
    bool EQSwitch = false;
    std::uint8_t EQLowFreq = 0;
    std::uint8_t EQLowGain = 0;  // 15 = 0 dB
    std::uint8_t EQMidFreq = 0;
    std::uint8_t EQMidGain = 0;  // 15 = 0 dB
    std::uint8_t EQMidQ = 0;
    std::uint8_t EQHighFreq = 0;
    std::uint8_t EQHighGain = 0;  // 15 = 0 dB

    static std::span<const Field<CompEq>> Fields();
    // Where unit `unit` begins (kept to 8 bits, as the module's unit numbers are).
    static Origin UnitOrigin(std::uint8_t unit);
};

// Block 19 10 00 00: the kit's name and level.
struct PCMDrumKitCommon {
    PCMDrumKitCommon() = default;
    explicit PCMDrumKitCommon(const core::ReceivedData& data);

    std::string Name;
    std::uint8_t DrumKitLevel = 0;

    static std::span<const Field<PCMDrumKitCommon>> Fields();
};

// Block 19 12 00 00: phrase number and TFX setting.
struct PCMDrumKitCommon2 {
    PCMDrumKitCommon2() = default;
    explicit PCMDrumKitCommon2(const core::ReceivedData& data);

    std::uint8_t PhraseNumber = 0;
    std::uint8_t TFXSwitch = 0;  // the byte as sent, not a boolean

    static std::span<const Field<PCMDrumKitCommon2>> Fields();
};

// Block 19 10 08 00: the six compressor and equaliser units.
struct PCMDrumKitCommonCompEQ {
    PCMDrumKitCommonCompEQ() = default;
    explicit PCMDrumKitCommonCompEQ(const core::ReceivedData& data);

    std::array<model::CompEq, model::CompEq::kUnitCount> CompEq{};
};

// One layer of a drum key's wave mix table (29 bytes).
struct WMT {
    static constexpr int kLayerBytes = 29;
    static constexpr int kLayerCount = 4;

    WMT() = default;
    // Layer `index` of the table whose layer 0 begins at (high, low): it begins at low + 29 * index.
    WMT(const core::ReceivedData& data, std::uint8_t high, std::uint8_t low, std::uint8_t index);

    bool WMTWaveSwitch = false;
    std::uint8_t WMTWaveGroupType = 0;
    std::uint16_t WMTWaveGroupID = 0;
    std::uint16_t WMTWaveNumberL = 0;
    std::uint16_t WMTWaveNumberR = 0;
    std::uint8_t WMTWaveGain = 0;
    bool WMTWaveFXMSwitch = false;
    std::uint8_t WMTWaveFXMColor = 0;
    std::uint8_t WMTWaveFXMDepth = 0;
    bool WMTWaveTempoSync = false;
    std::uint8_t WMTWaveCoarseTune = 0;
    std::uint8_t WMTWaveFineTune = 0;
    std::uint8_t WMTWavePan = 0;
    bool WMTWaveRandomPanSwitch = false;
    std::uint8_t WMTWaveAlternatePanSwitch = 0;  // the byte as sent (off, on, reverse)
    std::uint8_t WMTWaveLevel = 0;
    std::uint8_t WMTVelocityRangeLower = 0;
    std::uint8_t WMTVelocityRangeUpper = 0;
    std::uint8_t WMTVelocityFadeWidthLower = 0;
    std::uint8_t WMTVelocityFadeWidthUpper = 0;

    static std::span<const Field<WMT>> Fields();
    static Origin LayerOrigin(std::uint8_t low, std::uint8_t index);
};

// Block 19 10 10 00 + 2k: the partial of drum key index k.
struct PCMDrumKitPartial {
    // The shared sections lie here without their keyfollow bytes.
    static constexpr Origin kTVFOrigin{0x01, 0x22, false};
    static constexpr Origin kTVAOrigin{0x01, 0x36, false};
    static constexpr Origin kPitchEnvOrigin{0x01, 0x15, false};
    static constexpr std::uint8_t kWMTHigh = 0x00;
    static constexpr std::uint8_t kWMTLow = 0x21;

    PCMDrumKitPartial() = default;
    explicit PCMDrumKitPartial(const core::ReceivedData& data);

    model::TVF TVF;
    model::TVA TVA;
    std::array<model::WMT, model::WMT::kLayerCount> WMT{};
    model::PitchEnv PitchEnv;
    std::string Name;
    std::uint8_t AssignType = 0;
    std::uint8_t MuteGroup = 0;
    std::uint8_t PartialLevel = 0;
    std::uint8_t PartialCoarseTune = 0;
    std::uint8_t PartialFineTune = 0;
    std::uint8_t PartialRandomPitchDepth = 0;
    std::uint8_t PartialPan = 0;
    std::uint8_t PartialRandomPanDepth = 0;
    std::uint8_t PartialAlternatePanDepth = 0;
    std::uint8_t PartialEnvMode = 0;
    std::uint8_t PartialOutputLevel = 0;
    std::uint8_t PartialChorusSendLevel = 0;
    std::uint8_t PartialReverbSendLevel = 0;
    std::uint8_t PartialOutputAssign = 0;
    std::uint8_t PartialPitchBendRange = 0;
    bool PartialReceiveExpression = false;
    bool PartialReceiveHold_1 = false;
    std::uint8_t WMTVelocityControl = 0;
    bool OneShotMode = false;
    std::uint8_t RelativeLevel = 0;

    static std::span<const Field<PCMDrumKitPartial>> Fields();
};

// The PCM drum kit the editor works on, made from the common block's reply. The compressor and
// equaliser and common 2 are empty until their replies arrive; it holds the partial of one key at a
// time (at first a placeholder parsed from the common block's bytes, replaced before use).
struct PCMDrumKit {
    PCMDrumKit() = default;
    explicit PCMDrumKit(const core::ReceivedData& data);

    PCMDrumKitCommon pCMDrumKitCommon;
    std::optional<PCMDrumKitCommonCompEQ> pCMDrumKitCommonCompEQ;
    PCMDrumKitPartial pCMDrumKitPartial;
    std::optional<PCMDrumKitCommon2> pCMDrumKitCommon2;
};

}  // namespace velmora::model
