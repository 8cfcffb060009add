/*
 * Keeps the MFX page's row, type and parameter values consistent and encodes them for the module.
 * A page row leads to its type through the offset table; a type leads back to its first row.
 * Changing the type rewrites the model's parameter list and builds the whole block from that
 * updated model, so the model is changed before any byte is placed. Single values are read and
 * written by the type's parameter number.
 */
#include "editor/mfx/mfx_model.h"

#include "editor/mfx/mfx_ranges.h"
#include "model/block_layout.h"
#include "model/mfx_parameters.h"
#include "model/parameter_table.h"

#include "core/nibbles.h"

#include <algorithm>
#include <cstdio>

namespace velmora::editor {

namespace {

// Built on the first call and shared by the functions below, so the table is set up once.
const model::NumberedParametersContent& Content() {
    static const model::NumberedParametersContent content;
    return content;
}

// Puts a byte of the MFX block record where the record's row places it (element `k` of an array).
template <class T>
void PutAt(Bytes& data, T model::CommonMFX::*member, std::size_t k, std::uint8_t value) {
    // A member without a place in the record, or one placed past the end of the data, is dropped
    // instead of written out of bounds.
    const auto at = model::ElementPosition(member, k);
    if (at && *at >= 0 && static_cast<std::size_t>(*at) < data.size()) data[static_cast<std::size_t>(*at)] = value;
}

}  // namespace

std::optional<std::uint8_t> SetMFXTypeAndOffset(MfxState& mfx, int row) {
    const auto& c = Content();
    if (!model::NumberedParametersContent::IsRow(row)) return std::nullopt;
    const auto r = static_cast<std::size_t>(row);
    mfx.currentMFXTypeOffset = c.MFXTypeOffset[r];
    // The offset is the row's distance from its type number: row 7 with offset 2 is type 5. Offset
    // and type are set together because the row is found again from both.
    mfx.currentMFXType = static_cast<std::uint8_t>(row - c.MFXTypeOffset[r]);
    return mfx.currentMFXType;
}

bool SetMFXOffsetValues(MfxState& mfx, int type) {
    const int row = Content().FirstPageRow(type);
    if (row < 0) return false;
    return SetMFXTypeAndOffset(mfx, row).has_value();
}

Bytes MfxParameterData(const model::MapParameter& field, int value) {
    // For a field four nibbles wide, 100 becomes 32768 + 100 = 0x8064, sent as 08 00 06 04.
    return core::SplitNibbles(static_cast<std::uint32_t>(model::kNumberedParameterZero + value),
                              static_cast<std::size_t>(field.size));
}

Address MfxParameterAddress(const AddressContext& context, const model::MfxParameter& parameter) {
    return MakeAddress(context, context.currentProgramType, ParameterPage::COMMONMFX, OffsetBytes(parameter.slot->offset));
}

std::optional<Bytes> ChangeMfxType(model::CommonMFX& m, MfxState& mfx, int row) {
    const auto type = SetMFXTypeAndOffset(mfx, row);
    if (!type) return std::nullopt;
    const auto& c = Content();
    m.MFXType = *type;
    const std::size_t fields = model::MfxFields().size();
    auto& list = m.MFXNumberedParameters.Parameters.Parameters;
    // Clears every entry, so no value of the old type survives, and leaves room for each map
    // field, which the loop below relies on when it indexes by k. A list that was already longer
    // keeps its length.
    list.assign(std::max(list.size(), fields), std::nullopt);
    m.MFXNumberedParameters.MFXType = *type;
    // A new type starts from its defaults; its control assigns may offer fewer destinations than the
    // old one, so an assign the new type lacks goes back to "off".
    const int destinations = static_cast<int>(MfxControlDestinations(*type).size());
    // Assign 0 is "off" and destinations count from 1: with three destinations 0 to 3 stay and 4
    // becomes 0. This must precede the copying of the assigns into the block.
    for (auto& assign : m.MFXControlAssign)
        if (assign > destinations) assign = 0;

    // Every byte of the block, each where the record's rows and the map's fields place it.
    using M = model::CommonMFX;
    // Starts as zeros, so a byte that no row or field places is sent as 0.
    Bytes data(static_cast<std::size_t>(model::ParameterTable::Get().MfxBlock()->size), 0);
    PutAt(data, &M::MFXType, 0, m.MFXType);
    PutAt(data, &M::Reserve1, 0, m.Reserve1);
    PutAt(data, &M::MFXChorusSendLevel, 0, m.MFXChorusSendLevel);
    PutAt(data, &M::MFXReverbSendLevel, 0, m.MFXReverbSendLevel);
    PutAt(data, &M::Reserve2, 0, m.Reserve2);
    for (std::size_t k = 0; k < M::kControlCount; ++k) {
        PutAt(data, &M::MFXControlSource, k, m.MFXControlSource[k]);
        PutAt(data, &M::MFXControlSens, k, m.MFXControlSens[k]);
        PutAt(data, &M::MFXControlAssign, k, m.MFXControlAssign[k]);
    }

    const std::span<const model::MfxParameter> parameters = model::MfxParameters::Get().OfType(*type);
    model::ParameterSets sets;
    for (std::size_t k = 0; k < fields; ++k) {
        // The fields after the type's last parameter start at 0.
        const model::MfxParameter* p = k < parameters.size() ? &parameters[k] : nullptr;
        // A field without a parameter still goes through the encoding, so its value 0 is sent as
        // 32768 and not as zero nibbles.
        const std::uint16_t v = p ? p->standard : 0;
        const model::MapParameter& field = *model::MfxFields()[k];
        const Bytes bytes = MfxParameterData(field, v);
        // A field that would run past the block is left out of the message, yet its parameter
        // still gets its entry in the model.
        if (static_cast<std::size_t>(field.offset) + bytes.size() <= data.size())
            std::copy(bytes.begin(), bytes.end(), data.begin() + field.offset);
        // Without a parameter the list entry stays empty, which StoredMfxValue reads as 0.
        if (!p) continue;
        model::NumberedParameter& entry = list[k].emplace();
        entry.Name = c.TypeNames[static_cast<std::size_t>(p->pageRow)];
        entry.ControlName = p->caption;
        entry.Type = p->kind;
        entry.Value.Value = v;
        if (model::IsComboBox(entry.Type)) entry.Value.Text = sets.GetNumberedParameter(entry.Type);
    }
    return data;
}

int StoredMfxValue(const model::CommonMFX& m, int k) {
    const auto& list = m.MFXNumberedParameters.Parameters.Parameters;
    if (k < 0 || k >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(k)]) return 0;
    return list[static_cast<std::size_t>(k)]->Value.Value;
}

void StoreMfxValue(model::CommonMFX& m, int k, int value) {
    auto& list = m.MFXNumberedParameters.Parameters.Parameters;
    if (k < 0) return;
    // Growing the list adds empty entries up to k; only entry k is then filled, and a new one gets
    // just its value, without name or kind.
    if (k >= static_cast<int>(list.size())) list.resize(static_cast<std::size_t>(k) + 1);
    auto& entry = list[static_cast<std::size_t>(k)];
    if (!entry) entry.emplace();
    entry->Value.Value = static_cast<std::uint16_t>(value);
}

std::vector<std::string> MfxControlSourceList(int n, bool drumKitTexts) {
    std::vector<std::string> list;
    // Off, 95 controllers, pitch bend, after touch and four more make 1 + 95 + 2 + 4 = 102. The
    // order matters, because the control page selects an item by the stored source number.
    list.reserve(102);
    const std::string head = (drumKitTexts ? "Source " : "Control ") + std::to_string(n);
    const std::string sep = drumKitTexts ? ": " : " ";
    list.push_back(head + sep + "Off");
    for (int cc = 1; cc <= 95; ++cc) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "CC%02d", cc);
        list.push_back(head + sep + buffer);
    }
    list.push_back(head + sep + "Pitch bend");
    list.push_back(head + sep + "After touch");
    for (int s = 1; s <= 4; ++s)
        list.push_back(head + sep + (drumKitTexts ? "Control " : "Sys ") + std::to_string(s));
    return list;
}

std::vector<std::string> MfxControlAssignList(int mfxType, bool drumKitTexts) {
    const std::string head = drumKitTexts ? "Assign: " : "Destination : ";
    // "Off" at index 0 makes the list index equal the stored assign, so the first destination is
    // 1.
    std::vector<std::string> list = {head + "Off"};
    for (const auto& d : MfxControlDestinations(mfxType)) list.push_back(head + d);
    return list;
}

}  // namespace velmora::editor
