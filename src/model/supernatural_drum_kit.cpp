#include "model/supernatural_drum_kit.h"

namespace velmora::model {
namespace {

using C = SuperNATURALDrumKitCommon;
using K = SuperNATURALDrumKitKey;

namespace common {
using R = SuperNATURALDrumKitCommon;
constexpr auto kRows = std::to_array<Row<R>>({
    // The first twelve of the name's sixteen characters: the kit's name as the editor keeps it.
    VELMORA_RECORD_ROW(Name, "SDKC_NAME").ReadBy(Read::Name12),
    VELMORA_RECORD_ROW(KitLevel, "SDKC_LEVEL"),
    VELMORA_RECORD_ROW(AmbienceLevel, "SDKC_AMBIENCE_LEVEL"),
    VELMORA_RECORD_ROW(PhraseNumber, "SDKC_PHRASE"),
    VELMORA_RECORD_ROW(TFXSwitch, "SDKC_TFX_SW"),
});
}  // namespace common

// The instrument (00 00 to 00 03) is computed, not a plain row.
namespace key {
using R = SuperNATURALDrumKitKey;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(Level, "SDKN_INST_LEVEL"),
    VELMORA_RECORD_ROW(Pan, "SDKN_INST_PAN"),
    VELMORA_RECORD_ROW(ChorusSendLevel, "SDKN_INST_CHO_SEND"),
    VELMORA_RECORD_ROW(ReverbSendLevel, "SDKN_INST_REV_SEND"),
    // The record holds the low two of the four nibbles; a file writes only those back.
    VELMORA_RECORD_ROW(Tune, "SDKN_PIT_FINE").ReadBy(Read::Low2Of4),
    VELMORA_RECORD_ROW(Attack, "SDKN_ATTACK"),
    VELMORA_RECORD_ROW(Decay, "SDKN_DECAY"),
    VELMORA_RECORD_ROW(Brilliance, "SDKN_BRIGHTNESS"),
    VELMORA_RECORD_ROW(Variation, "SDKN_FLAM_CTRL"),
    VELMORA_RECORD_ROW(DynamicRange, "SDKN_DYN_RANG"),
    VELMORA_RECORD_ROW(StereoWidth, "SDKN_STEREO_WIDTH"),
    VELMORA_RECORD_ROW(OutputAssign, "SDKN_OUTPUT_ASSIGN"),
});
}  // namespace key

}  // namespace

std::span<const Field<C>> SuperNATURALDrumKitCommon::Fields() {
    static const auto fields = Resolve(common::kRows);
    return fields;
}
std::span<const Field<K>> SuperNATURALDrumKitKey::Fields() {
    static const auto fields = Resolve(key::kRows);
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
