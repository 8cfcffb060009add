#include "model/supernatural_drum_kit.h"

#include "core/received_data.h"

#include <stdexcept>

namespace velmora::model {
namespace {

using C = SuperNATURALDrumKitCommon;
using K = SuperNATURALDrumKitKey;

constexpr auto kCommonRows = std::to_array<Row<C>>({
    VELMORA_RECORD_ROW(C::Name, "SDKC_NAME"),
    VELMORA_RECORD_ROW(C::KitLevel, "SDKC_LEVEL"),
    VELMORA_RECORD_ROW(C::AmbienceLevel, "SDKC_AMBIENCE_LEVEL"),
    VELMORA_RECORD_ROW(C::PhraseNumber, "SDKC_PHRASE"),
    VELMORA_RECORD_ROW(C::TFXSwitch, "SDKC_TFX_SW"),
});

// The instrument (00 00 to 00 03) is computed, not a plain row.
constexpr auto kKeyRows = std::to_array<Row<K>>({
    VELMORA_RECORD_ROW(K::Level, "SDKN_INST_LEVEL"),
    VELMORA_RECORD_ROW(K::Pan, "SDKN_INST_PAN"),
    VELMORA_RECORD_ROW(K::ChorusSendLevel, "SDKN_INST_CHO_SEND"),
    VELMORA_RECORD_ROW(K::ReverbSendLevel, "SDKN_INST_REV_SEND"),
    // The record holds the low two of the four nibbles; a file writes only those back.
    VELMORA_RECORD_ROW(K::Tune, "SDKN_PIT_FINE").ReadBy(Read::Low2Of4).ReadsPart(),
    VELMORA_RECORD_ROW(K::Attack, "SDKN_ATTACK"),
    VELMORA_RECORD_ROW(K::Decay, "SDKN_DECAY"),
    VELMORA_RECORD_ROW(K::Brilliance, "SDKN_BRIGHTNESS"),
    VELMORA_RECORD_ROW(K::Variation, "SDKN_FLAM_CTRL"),
    VELMORA_RECORD_ROW(K::DynamicRange, "SDKN_DYN_RANG"),
    VELMORA_RECORD_ROW(K::StereoWidth, "SDKN_STEREO_WIDTH"),
    VELMORA_RECORD_ROW(K::OutputAssign, "SDKN_OUTPUT_ASSIGN"),
});

}  // namespace

std::span<const Field<C>> SuperNATURALDrumKitCommon::Fields() {
    static const auto fields = Resolve(kCommonRows);
    return fields;
}
const MapParameter& SuperNATURALDrumKitKey::InstrumentParameter() {
    static const MapParameter& parameter = [] () -> const MapParameter& {
        const MapParameter* p = ParameterTable::Get().Find("SDKN_INST_NUM");
        if (p == nullptr) throw std::logic_error("the map has no instrument number of a SuperNATURAL drum kit key");
        return *p;
    }();
    return parameter;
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

// The reader below joins as many nibbles as the tone files write and the user-tone scan joins.
static_assert(static_cast<int>(SuperNATURALDrumKitKey::kInstrumentNibbles) == core::ReceivedData::k3Of4Nibbles,
              "the instrument number is read by Get3Of4Byte");

SuperNATURALDrumKitKey::SuperNATURALDrumKitKey(const core::ReceivedData& data) {
    // The high nibble of the field is not part of the number.
    SetInstrument(data.Get3Of4Byte(InstrumentParameter().offset));
    ReadFields(*this, Fields(), data);
}

SuperNATURALDrumKit::SuperNATURALDrumKit(const core::ReceivedData& data) : superNATURALDrumKitCommon(data) {}

}  // namespace velmora::model
