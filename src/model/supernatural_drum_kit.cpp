#include "model/supernatural_drum_kit.h"

namespace velmora::model {
namespace {

using R = Read;
using C = SuperNATURALDrumKitCommon;
using K = SuperNATURALDrumKitKey;

constexpr auto kCommonFields = std::to_array<Field<C>>({
    {"Name", Pos(0x00, 0x00), R::Name12, &C::Name},
    {"KitLevel", Pos(0x00, 0x10), R::Byte, &C::KitLevel},
    {"AmbienceLevel", Pos(0x00, 0x11), R::Byte, &C::AmbienceLevel},
    {"PhraseNumber", Pos(0x00, 0x12), R::Byte, &C::PhraseNumber},
    {"TFXSwitch", Pos(0x00, 0x13), R::Bool, &C::TFXSwitch},
});

// The instrument (00 00 to 00 03) is computed, not a plain row.
constexpr auto kKeyFields = std::to_array<Field<K>>({
    {"Level", Pos(0x00, 0x04), R::Byte, &K::Level},
    {"Pan", Pos(0x00, 0x05), R::Byte, &K::Pan},
    {"ChorusSendLevel", Pos(0x00, 0x06), R::Byte, &K::ChorusSendLevel},
    {"ReverbSendLevel", Pos(0x00, 0x07), R::Byte, &K::ReverbSendLevel},
    {"Tune", Pos(0x00, 0x08), R::Low2Of4, &K::Tune},
    {"Attack", Pos(0x00, 0x0C), R::Byte, &K::Attack},
    {"Decay", Pos(0x00, 0x0D), R::Byte, &K::Decay},
    {"Brilliance", Pos(0x00, 0x0E), R::Byte, &K::Brilliance},
    {"Variation", Pos(0x00, 0x0F), R::Byte, &K::Variation},
    {"DynamicRange", Pos(0x00, 0x10), R::Byte, &K::DynamicRange},
    {"StereoWidth", Pos(0x00, 0x11), R::Byte, &K::StereoWidth},
    {"OutputAssign", Pos(0x00, 0x12), R::Byte, &K::OutputAssign},
});

}  // namespace

std::span<const Field<C>> SuperNATURALDrumKitCommon::Fields() { return kCommonFields; }
std::span<const Field<K>> SuperNATURALDrumKitKey::Fields() { return kKeyFields; }

SuperNATURALDrumKitCommon::SuperNATURALDrumKitCommon(const core::ReceivedData& data) {
    ReadFields(*this, Fields(), data);
}

SuperNATURALDrumKitCommonCompEQ::SuperNATURALDrumKitCommonCompEQ(const core::ReceivedData& data) {
    for (std::uint8_t u = 0; u < CompEQ.size(); ++u) CompEQ[u].SetContent(u, data);
}

void SuperNATURALDrumKitKey::SetInstrument(std::uint16_t moduleNumber) {
    // A reply that ends before the field gives 65535, which lands in bank 1 like any large number.
    InstNumber = {0, 0};
    if (moduleNumber >= kBank0InstrumentCount) {
        BankNumber = 1;
        InstNumber[1] = static_cast<std::uint8_t>(moduleNumber - kBank0InstrumentCount);
    } else {
        BankNumber = 0;
        InstNumber[0] = static_cast<std::uint8_t>(moduleNumber);
    }
}

std::uint16_t SuperNATURALDrumKitKey::ModuleInstrumentNumber() const {
    const std::uint8_t bank = BankNumber == 0 ? 0 : 1;
    return static_cast<std::uint16_t>(kBank0InstrumentCount * bank + InstNumber[bank]);
}

SuperNATURALDrumKitKey::SuperNATURALDrumKitKey(const core::ReceivedData& data) {
    // The high nibble of the field is not part of the number.
    SetInstrument(data.Get3Of4Byte(kInstrumentPosition));
    ReadFields(*this, Fields(), data);
}

SuperNATURALDrumKit::SuperNATURALDrumKit(const core::ReceivedData& data) : superNATURALDrumKitCommon(data) {}

}  // namespace velmora::model
