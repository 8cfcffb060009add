// The current part's tone, asked from the part's block so that the browser follows what the module
// plays there.
#include "base/trimmed.h"
#include "catalogue/tone.h"
#include "core/common_state.h"
#include "core/received_data.h"
#include "core/tone_types.h"
#include "requests/module_requests.h"
#include "requests/module_requests_wire.h"
#include "requests/part_tone.h"

#include <algorithm>

namespace velmora::requests {

using namespace wire;

std::optional<PartTone> ToneSelectOf(const model::StudioSet_PartMainSettings& main) {
    if (!main.ToneBankSelectMSB || !main.ToneBankSelectLSB || !main.ToneProgramNumber) return std::nullopt;
    return PartTone{*main.ToneBankSelectMSB, *main.ToneBankSelectLSB, *main.ToneProgramNumber};
}

std::uint32_t ToneSelectBytes() {
    using M = model::StudioSet_PartMainSettings;
    return std::max({BytesTo(model::MapParameterOf(&M::ToneBankSelectMSB)),
                     BytesTo(model::MapParameterOf(&M::ToneBankSelectLSB)),
                     BytesTo(model::MapParameterOf(&M::ToneProgramNumber))});
}

bool ModuleRequests::GetToneFromI7() {
    if (!initDone || !AutoUpdateChildLists || awaiting || !commonState) return false;
    chainFailed = false;
    return Send({.type = QueryType::READ_TONE_FROM_I7,
                 .chain = Chain::CURRENT_TONE,
                 .address = PartAddress(commonState->CurrentPart),
                 .size = Size(ToneSelectBytes())});
}

void ModuleRequests::PartToneReply(const std::vector<std::uint8_t>& m) {
    partTone = ToneSelectOf(model::StudioSet_PartMainSettings(core::ReceivedData(m)));
    if (!partTone) {  // the reply carries the select whole, so only a map without it leaves it unknown
        queryType = QueryType::NONE;
        EndChain(true);
        return;
    }
    const int row = commonState->toneList.Get(partTone->msb, partTone->lsb, partTone->program);
    if (commonState->toneList.IsRow(row)) {
        commonState->currentTone = catalogue::ToneFromRow(commonState->toneList.Tones[row]);
        commonState->currentTone->ToneIndex = row;
        showCurrentToneReadFromI7 = true;
        queryType = QueryType::NONE;
        EndChain(true);
        return;
    }
    // No row: the tone's name is asked from the part's temporary tone, at the address and length the
    // tone's type has there (the type as the editor reads it from the same bank select).
    partToneType = static_cast<int>(core::SelectedTone(partTone->msb, partTone->lsb, partTone->program).ProgramType());
    const SlotType& type = SlotTypes()[static_cast<std::size_t>(partToneType)];
    const std::size_t part = commonState->CurrentPart & 0x0F;
    if (part >= type.partCommons.size()) {
        TakePartToneWithoutRow({});
        return;
    }
    Send({.type = QueryType::READ_TONE_NAME_FROM_I7,
          .chain = Chain::CURRENT_TONE,
          .address = type.partCommons[part],
          .size = Size(type.nameLength)});
}

void ModuleRequests::PartToneNameReply(const std::vector<std::uint8_t>& m) {
    const std::size_t length = SlotTypes()[static_cast<std::size_t>(partToneType)].nameLength;
    TakePartToneWithoutRow(std::string(base::Trimmed(Chars(core::Dt1Data(m).first(length)))));
}

// The part holds a tone the catalogue does not list: it is the current tone under the name the
// module gave, with no row, so that the page shows it with no list entry selected.
void ModuleRequests::TakePartToneWithoutRow(std::string name) {
    const std::string_view group = SlotTypes()[static_cast<std::size_t>(partToneType)].group;
    catalogue::Tone tone;
    tone.Name = QString::fromStdString(name);
    tone.Group = QString::fromLatin1(group.data(), static_cast<qsizetype>(group.size()));
    commonState->currentTone = tone;
    showCurrentToneReadFromI7 = true;
    queryType = QueryType::NONE;
    EndChain(true);
}

}  // namespace velmora::requests
