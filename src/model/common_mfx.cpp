#include "model/common_mfx.h"

#include "model/numbered_parameters_content.h"

namespace velmora::model {
namespace {

using R = Read;
using M = CommonMFX;

constexpr auto kCommonMFXFields = std::to_array<Field<M>>({
    {"MFXType", Pos(0x00, 0x00), R::Byte, &M::MFXType},
    {"Reserve1", Pos(0x00, 0x01), R::Byte, &M::Reserve1},
    {"MFXChorusSendLevel", Pos(0x00, 0x02), R::Byte, &M::MFXChorusSendLevel},
    {"MFXReverbSendLevel", Pos(0x00, 0x03), R::Byte, &M::MFXReverbSendLevel},
    {"Reserve2", Pos(0x00, 0x04), R::Byte, &M::Reserve2},
    {"MFXControlSource", Pos(0x00, 0x05), R::Byte, &M::MFXControlSource, {2, 0}},
    {"MFXControlSens", Pos(0x00, 0x06), R::Byte, &M::MFXControlSens, {2, 0}},
    {"MFXControlAssign", Pos(0x00, 0x0D), R::Byte, &M::MFXControlAssign, {1, 0}},
});

constexpr int kMFXTypePosition = Pos(0x00, 0x00);

}  // namespace

std::span<const Field<M>> CommonMFX::Fields() { return kCommonMFXFields; }

CommonMFX::CommonMFX(const core::ReceivedData& data)
    : MFXNumberedParameters(data, NumberedParameters::kFirstParameterPosition) {
    ReadFields(*this, Fields(), data);
}

MFXNumberedParameters::MFXNumberedParameters(const core::ReceivedData& data, std::uint16_t offset)
    : Offset(offset) {
    const NumberedParametersContent content;
    MFXType = data.GetByte(kMFXTypePosition);
    Parameters.Parameters.resize(content.ParameterTypes.size());
    // A type byte the table does not have (a newer module, a damaged or short reply) must not be
    // used as an index: the record stays with its empty entries.
    const int row = content.FirstPageRow(MFXType);
    if (row < 0) return;
    MFXLength = static_cast<std::uint8_t>(content.ParameterNames[static_cast<std::size_t>(row)].size());
    // The parameters are numbered on across the type's page rows; the list is read from the list's
    // own base (17), whatever offset was given.
    std::size_t n = 0;
    for (int page = 0; page < content.MFXPageCount[static_cast<std::size_t>(row)]; ++page) {
        const auto r = static_cast<std::size_t>(row + page);
        if (!NumberedParametersContent::IsRow(row + page)) break;
        const auto& names = content.ParameterNames[r];
        const auto& types = content.ParameterTypes[r];
        for (std::size_t j = 0; j < names.size() && j < types.size() && n < Parameters.Parameters.size(); ++j, ++n) {
            Parameters.Name = names[j];
            NumberedParameter& p = Parameters.Parameters[n].emplace();
            p.Type = types[j];
            p.Name = names[j];
            p.Value.Text = sets.GetNumberedParameter(p.Type);
            p.Value.Value = data.Get3Of4Byte(Parameters.Offset + kFieldBytes * static_cast<int>(n));
        }
    }
}

}  // namespace velmora::model
