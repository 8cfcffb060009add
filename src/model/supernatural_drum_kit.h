#pragma once
// The records of a SuperNATURAL drum kit as the module sends them: common, compressor/equaliser and
// key blocks, and the container the tone editor keeps them in. Values are stored as sent except the
// instrument, which the key record splits into bank and number; a short reply leaves 255 in every
// value it does not reach.
#include "model/block_layout.h"
#include "model/pcm_drum_kit.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velmora::model {

// Block 19 03 00 00: name, levels, phrase and TFX.
struct SuperNATURALDrumKitCommon {
    SuperNATURALDrumKitCommon() = default;
    explicit SuperNATURALDrumKitCommon(const core::ReceivedData& data);

    std::string Name;
    std::uint8_t KitLevel = 0;
    std::uint8_t AmbienceLevel = 0;
    std::uint8_t PhraseNumber = 0;  // drum phrase 0-16, 0 = none
    bool TFXSwitch = false;

    static std::span<const Field<SuperNATURALDrumKitCommon>> Fields();
};

// Block 19 03 08 00: the six compressor and equaliser units, read as the PCM kit's are.
struct SuperNATURALDrumKitCommonCompEQ {
    SuperNATURALDrumKitCommonCompEQ() = default;
    explicit SuperNATURALDrumKitCommonCompEQ(const core::ReceivedData& data);

    std::array<CompEq, CompEq::kUnitCount> CompEQ{};
};

// Block 19 03 10 00 + 00 00 k 00: one key of the kit.
struct SuperNATURALDrumKitKey {
    // The module numbers the instruments of both banks on: bank 1's first is 169.
    static constexpr int kBank0InstrumentCount = 169;
    // The instrument number's parameter in the key block (four nibbles), of which the number is the
    // low kInstrumentNibbles: the module's range, 0-512, leaves the top one 0. The record reads those
    // (Get3Of4Byte), a tone file writes as many and the user-tone scan joins as many.
    static const MapParameter& InstrumentParameter();
    static constexpr std::size_t kInstrumentNibbles = 3;

    SuperNATURALDrumKitKey() = default;
    explicit SuperNATURALDrumKitKey(const core::ReceivedData& data);

    std::uint8_t BankNumber = 0;            // 0 internal, 1 the ExSN6 expansion
    std::array<std::uint8_t, 2> InstNumber{};  // element BankNumber: the number within the bank
    std::uint8_t Level = 0;
    std::uint8_t Pan = 0;
    std::uint8_t ChorusSendLevel = 0;
    std::uint8_t ReverbSendLevel = 0;
    std::uint8_t Tune = 0;  // 128 = 0
    std::uint8_t Attack = 0;
    std::uint8_t Decay = 0;
    std::uint8_t Brilliance = 0;
    std::uint8_t Variation = 0;
    std::uint8_t DynamicRange = 0;
    std::uint8_t StereoWidth = 0;
    std::uint8_t OutputAssign = 0;

    // Splits the module's instrument number into BankNumber and InstNumber.
    void SetInstrument(std::uint16_t moduleNumber);
    // The module's instrument number for BankNumber and InstNumber (what the key block holds).
    std::uint16_t ModuleInstrumentNumber() const;

    static std::span<const Field<SuperNATURALDrumKitKey>> Fields();
};

// The SuperNATURAL drum kit the editor works on, made from the common block's reply; the
// compressor/equaliser and the key being edited are unset until their replies arrive.
struct SuperNATURALDrumKit {
    SuperNATURALDrumKit() = default;
    explicit SuperNATURALDrumKit(const core::ReceivedData& data);

    SuperNATURALDrumKitCommon superNATURALDrumKitCommon;
    std::optional<SuperNATURALDrumKitCommonCompEQ> superNATURALDrumKitCommonCompEQ;
    std::optional<SuperNATURALDrumKitKey> superNATURALDrumKitKey;
};

}  // namespace velmora::model
