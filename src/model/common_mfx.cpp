#include "model/common_mfx.h"

#include "model/mfx_parameters.h"
#include "model/numbered_parameters_content.h"

namespace velmora::model {
namespace {

using M = CommonMFX;

// The rows name the PCM synth tone's MFX block; the other four tone types' MFX blocks are laid out
// alike.
constexpr auto kCommonMFXRows = std::to_array<Row<M>>({
    VELMORA_RECORD_ROW(M::MFXType, "RFPF_MFX_TYPE"),
    VELMORA_RECORD_ROW(M::Reserve1, "RFPF_MFX_DRY_SEND"),  // the module calls it the MFX dry send
    VELMORA_RECORD_ROW(M::MFXChorusSendLevel, "RFPF_MFX_CHO_SEND"),
    VELMORA_RECORD_ROW(M::MFXReverbSendLevel, "RFPF_MFX_REV_SEND"),
    VELMORA_RECORD_ROW(M::Reserve2, Unnamed(Pos(0x00, 0x04))).ReadBy(Read::Byte),  // no parameter of the map lies here
    VELMORA_RECORD_ROW(M::MFXControlSource, "RFPF_MFX_CTRL#_SRC"),
    VELMORA_RECORD_ROW(M::MFXControlSens, "RFPF_MFX_CTRL#_SENS"),
    VELMORA_RECORD_ROW(M::MFXControlAssign, "RFPF_MFX_CTRL_ASGN#"),
});

// Where the numbered parameters begin: the block's first field.
std::uint8_t FirstFieldPosition() { return static_cast<std::uint8_t>(MfxFields().front()->offset); }

}  // namespace

NumberedParameters::NumberedParameters() : Offset(FirstFieldPosition()) {}

MFXNumberedParameters::MFXNumberedParameters() : Offset(FirstFieldPosition()) {}

std::span<const Field<M>> CommonMFX::Fields() {
    static const auto fields = Resolve(kCommonMFXRows);
    return fields;
}

CommonMFX::CommonMFX(const core::ReceivedData& data)
    : MFXNumberedParameters(data, FirstFieldPosition()) {
    ReadFields(*this, Fields(), data);
}

MFXNumberedParameters::MFXNumberedParameters(const core::ReceivedData& data, std::uint16_t offset)
    : Offset(offset) {
    const NumberedParametersContent content;
    static const int typePosition = MapPosition("RFPF_MFX_TYPE").value_or(-1);
    MFXType = data.GetByte(typePosition);
    Parameters.Parameters.resize(NumberedParametersContent::ROW_COUNT);
    // A type byte the table does not have (a newer module, a damaged or short reply) must not be
    // used as an index: the record stays with its empty entries.
    const int firstRow = content.FirstPageRow(MFXType);
    if (firstRow < 0) return;
    // The parameters are numbered on across the type's page rows, each read from its slot's field,
    // whatever offset was given.
    for (const MfxParameter& row : MfxParameters::Get().OfType(MFXType)) {
        if (row.pageRow == firstRow) ++MFXLength;
        Parameters.Name = row.caption;
        NumberedParameter& p = Parameters.Parameters[static_cast<std::size_t>(row.number)].emplace();
        p.Type = row.kind;
        p.Name = row.caption;
        p.Value.Text = sets.GetNumberedParameter(p.Type);
        p.Value.Value = data.Get3Of4Byte(row.slot->offset);
    }
}

}  // namespace velmora::model
