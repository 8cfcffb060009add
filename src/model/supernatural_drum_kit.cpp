#include "model/supernatural_drum_kit.h"

namespace velmora::model {
namespace {

using R = Read;
using C = SuperNATURALDrumKitCommon;
using K = SuperNATURALDrumKitKey;

constexpr auto kCommonRows = std::to_array<Row<C>>({
    {"Name", "SDKC_NAME", R::Name12, &C::Name},
    {"KitLevel", "SDKC_LEVEL", R::Byte, &C::KitLevel},
    {"AmbienceLevel", "SDKC_AMBIENCE_LEVEL", R::Byte, &C::AmbienceLevel},
    {"PhraseNumber", "SDKC_PHRASE", R::Byte, &C::PhraseNumber},
    {"TFXSwitch", "SDKC_TFX_SW", R::Bool, &C::TFXSwitch},
});

// The instrument (00 00 to 00 03) is computed, not a plain row.
constexpr auto kKeyRows = std::to_array<Row<K>>({
    {"Level", "SDKN_INST_LEVEL", R::Byte, &K::Level},
    {"Pan", "SDKN_INST_PAN", R::Byte, &K::Pan},
    {"ChorusSendLevel", "SDKN_INST_CHO_SEND", R::Byte, &K::ChorusSendLevel},
    {"ReverbSendLevel", "SDKN_INST_REV_SEND", R::Byte, &K::ReverbSendLevel},
    {"Tune", "SDKN_PIT_FINE", R::Low2Of4, &K::Tune},
    {"Attack", "SDKN_ATTACK", R::Byte, &K::Attack},
    {"Decay", "SDKN_DECAY", R::Byte, &K::Decay},
    {"Brilliance", "SDKN_BRIGHTNESS", R::Byte, &K::Brilliance},
    {"Variation", "SDKN_FLAM_CTRL", R::Byte, &K::Variation},
    {"DynamicRange", "SDKN_DYN_RANG", R::Byte, &K::DynamicRange},
    {"StereoWidth", "SDKN_STEREO_WIDTH", R::Byte, &K::StereoWidth},
    {"OutputAssign", "SDKN_OUTPUT_ASSIGN", R::Byte, &K::OutputAssign},
});

}  // namespace

std::span<const Field<C>> SuperNATURALDrumKitCommon::Fields() {
    static const auto fields = Resolve(kCommonRows);
    return fields;
}
std::span<const Field<K>> SuperNATURALDrumKitKey::Fields() {
    static const auto fields = Resolve(kKeyRows);
    return fields;
}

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
