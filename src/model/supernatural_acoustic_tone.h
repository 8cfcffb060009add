#pragma once
// The record of a SuperNATURAL acoustic tone as the module sends it: the common block, which holds the
// whole tone (name, settings, instrument and its 32 modify parameters), and its container. Values are
// stored as sent; a short reply leaves 255 in every value it does not reach.
#include "model/block_layout.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace velmora::model {

// Block 19 02 00 00. What a modify parameter means depends on the instrument.
struct SuperNATURALAcousticToneCommon {
    SuperNATURALAcousticToneCommon() = default;
    explicit SuperNATURALAcousticToneCommon(const core::ReceivedData& data);

    std::string Name;
    std::uint8_t ToneLevel = 0;
    std::uint8_t MonoPoly = 0;
    std::uint8_t PortamentoTimeOffset = 0;
    std::uint8_t CutoffOffset = 0;
    std::uint8_t ResonanceOffset = 0;
    std::uint8_t AttackTimeOffset = 0;
    std::uint8_t ReleaseTimeOffset = 0;
    std::uint8_t VibratoRate = 0;
    std::uint8_t VibratoDepth = 0;
    std::uint8_t VibratoDelay = 0;
    std::uint8_t OctaveShift = 0;
    std::uint8_t Category = 0;
    std::uint8_t PhraseNumber = 0;
    std::uint8_t PhraseOctaveShift = 0;
    bool TFXSwitch = false;
    std::uint8_t InstVariation = 0;
    std::uint8_t InstNumber = 0;
    std::uint8_t ModifyParameter1 = 0;
    std::uint8_t ModifyParameter2 = 0;
    std::uint8_t ModifyParameter3 = 0;
    std::uint8_t ModifyParameter4 = 0;
    std::uint8_t ModifyParameter5 = 0;
    std::uint8_t ModifyParameter6 = 0;
    std::uint8_t ModifyParameter7 = 0;
    std::uint8_t ModifyParameter8 = 0;
    std::uint8_t ModifyParameter9 = 0;
    std::uint8_t ModifyParameter10 = 0;
    std::uint8_t ModifyParameter11 = 0;
    std::uint8_t ModifyParameter12 = 0;
    std::uint8_t ModifyParameter13 = 0;
    std::uint8_t ModifyParameter14 = 0;
    std::uint8_t ModifyParameter15 = 0;
    std::uint8_t ModifyParameter16 = 0;
    std::uint8_t ModifyParameter17 = 0;
    std::uint8_t ModifyParameter18 = 0;
    std::uint8_t ModifyParameter19 = 0;
    std::uint8_t ModifyParameter20 = 0;
    std::uint8_t ModifyParameter21 = 0;
    std::uint8_t ModifyParameter22 = 0;
    std::uint8_t ModifyParameter23 = 0;
    std::uint8_t ModifyParameter24 = 0;
    std::uint8_t ModifyParameter25 = 0;
    std::uint8_t ModifyParameter26 = 0;
    std::uint8_t ModifyParameter27 = 0;
    std::uint8_t ModifyParameter28 = 0;
    std::uint8_t ModifyParameter29 = 0;
    std::uint8_t ModifyParameter30 = 0;
    std::uint8_t ModifyParameter31 = 0;
    std::uint8_t ModifyParameter32 = 0;

    static std::span<const Field<SuperNATURALAcousticToneCommon>> Fields();
};

// The modify parameters by their number: parameter n at index n - 1, so their count is this list's
// size. The record's rows hold them in this order, which the build checks
// (supernatural_acoustic_tone.cpp).
inline constexpr auto kSnAcousticModifyParameters = [] {
    using C = SuperNATURALAcousticToneCommon;
    return std::to_array<std::uint8_t C::*>({
        &C::ModifyParameter1,  &C::ModifyParameter2,  &C::ModifyParameter3,  &C::ModifyParameter4,
        &C::ModifyParameter5,  &C::ModifyParameter6,  &C::ModifyParameter7,  &C::ModifyParameter8,
        &C::ModifyParameter9,  &C::ModifyParameter10, &C::ModifyParameter11, &C::ModifyParameter12,
        &C::ModifyParameter13, &C::ModifyParameter14, &C::ModifyParameter15, &C::ModifyParameter16,
        &C::ModifyParameter17, &C::ModifyParameter18, &C::ModifyParameter19, &C::ModifyParameter20,
        &C::ModifyParameter21, &C::ModifyParameter22, &C::ModifyParameter23, &C::ModifyParameter24,
        &C::ModifyParameter25, &C::ModifyParameter26, &C::ModifyParameter27, &C::ModifyParameter28,
        &C::ModifyParameter29, &C::ModifyParameter30, &C::ModifyParameter31, &C::ModifyParameter32,
    });
}();

// The SuperNATURAL acoustic tone the editor works on, complete once built from the common reply.
struct SuperNATURALAcousticTone {
    SuperNATURALAcousticTone() = default;
    explicit SuperNATURALAcousticTone(const core::ReceivedData& data);

    SuperNATURALAcousticToneCommon superNATURALAcousticToneCommon;
};

}  // namespace velmora::model
