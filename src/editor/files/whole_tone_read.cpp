/*
 * Builds the read requests for a part's temporary tone and files the replies into a tone-file
 * record. Both halves walk the same list, TemporaryToneBlocks: WholeToneRequests turns its entries
 * into requests, and FindReplyBlock matches a reply's address against them again, so the record is
 * the only state carried from one reply to the next. Each StoreWholeToneReply overload then picks
 * the member by block id and passes repeated blocks through StorePartial. As the place comes from
 * the address, replies can be stored in any order.
 */
#include "editor/files/whole_tone_read.h"

#include "core/received_data.h"
#include "editor/kit/tone_type.h"
#include "editor/files/tone_file_records.h"
#include "model/parameter_table.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace velmora::editor {
namespace {

using model::MapBlock;
using model::ParameterTable;

// blockId is a view, not a copy: its characters must outlive the list FindReplyBlock walks,
// because the callers compare it after that list is gone.
struct ReplyBlock {
    std::string_view blockId;
    int index = 0;  // among the blocks of that id
};

// The block a reply holds, by its address and its exact size: what answers a read was judged
// before (WholeToneRead::OnMessage), so only the block's place and length are asked here.
std::optional<ReplyBlock> FindReplyBlock(core::SimpleToneTypes type, int part, std::span<const std::uint8_t> message) {
    const auto address = core::MessageAddress(message);
    if (!address) return std::nullopt;
    // The block list keeps linear addresses, so the message's address is brought to the same form
    // before it is compared.
    const std::uint32_t linear = core::SevenBitValue(*address);
    std::map<std::string_view, int> seen;
    for (const TemporaryToneBlock& p : TemporaryToneBlocks(type, part)) {
        // Counted before the address test, so that index is the block's rank among the entries of
        // its own id: when the third PT entry matches, the two before it have raised the count to
        // 2, and index is 2.
        const int index = seen[p.blockId]++;
        if (p.address != linear) continue;
        const MapBlock* map = ParameterTable::Get().Block(p.blockId);
        if (map == nullptr) return std::nullopt;
        // Only the whole block: a short one would leave 255s in the record.
        if (core::Dt1Data(message).size() != static_cast<std::size_t>(map->size)) return std::nullopt;
        return ReplyBlock{p.blockId, index};
    }
    // No block starts at this address. The match is exact, so an address inside a block ends here
    // too.
    return std::nullopt;
}

template <class Partial>
void StorePartial(std::vector<Partial>& all, int count, int index, const Partial& partial) {
    // The first reply sizes the list for the whole tone; later ones find the size right and keep
    // what is stored. With count 4 and index 2 on an empty list, entries 0, 1 and 3 stay defaults
    // until their own replies come, so the size does not tell how many were read.
    if (all.size() != static_cast<std::size_t>(count)) all.assign(static_cast<std::size_t>(count), Partial{});
    // Precondition: index is below count, so the block list must not place more blocks of this id
    // than PartsOf gives.
    all[static_cast<std::size_t>(index)] = partial;
}

}  // namespace

std::vector<core::Bytes> WholeToneRequests(core::SimpleToneTypes type, int part) {
    std::vector<core::Bytes> requests;
    for (const TemporaryToneBlock& p : TemporaryToneBlocks(type, part)) {
        const MapBlock* map = ParameterTable::Get().Block(p.blockId);
        // Without a map block there is no size to ask for, so no request is made; FindReplyBlock
        // refuses a reply for such a block by the same test.
        if (map == nullptr) continue;
        requests.push_back(core::SystemExclusiveRQ1Message(ParameterTable::FromLinear(p.address),
                                                           core::SizeBytes(static_cast<std::uint32_t>(map->size))));
    }
    return requests;
}

// True means that address and size matched a block of this part, which lets WholeToneRead go on to
// its next request. On false the record is untouched.
bool StoreWholeToneReply(PCMData& r, int part, std::span<const std::uint8_t> message) {
    const auto block = FindReplyBlock(core::SimpleToneTypes::PCM_SYNTH_TONE, part, message);
    if (!block) return false;
    const core::ReceivedData data(message);
    // Made by whichever block comes first, the MFX block included, so a set ToneData does not mean
    // a complete tone.
    if (!r.ToneData) r.ToneData.emplace();
    auto& tone = *r.ToneData;
    if (block->blockId == "PC") tone.pCMSynthToneCommon = model::PCMSynthToneCommon(data);
    if (block->blockId == "PF") r.MFX = model::CommonMFX(data);
    if (block->blockId == "PX") tone.pCMSynthTonePMT = model::PCMSynthTonePMT(data);
    if (block->blockId == "PC2") tone.pCMSynthToneCommon2 = model::PCMSynthToneCommon2(data);
    if (block->blockId == "PT") {
        const model::PCMSynthTonePartial partial(data);
        StorePartial(r.Partials, PartsOf(ProgramType::PCM_SYNTH_TONE), block->index, partial);
        // The container's one partial has to agree with entry 0 of the list, so both are set from
        // the same reply.
        if (block->index == 0) tone.pCMSynthTonePartial = partial;
    }
    return true;
}

bool StoreWholeToneReply(PCMDData& r, int part, std::span<const std::uint8_t> message) {
    const auto block = FindReplyBlock(core::SimpleToneTypes::PCM_DRUM_KIT, part, message);
    if (!block) return false;
    const core::ReceivedData data(message);
    if (!r.ToneData) r.ToneData.emplace();
    auto& kit = *r.ToneData;
    if (block->blockId == "RC") kit.pCMDrumKitCommon = model::PCMDrumKitCommon(data);
    if (block->blockId == "RF") r.MFX = model::CommonMFX(data);
    if (block->blockId == "RCQ") kit.pCMDrumKitCommonCompEQ = model::PCMDrumKitCommonCompEQ(data);
    if (block->blockId == "RC2") kit.pCMDrumKitCommon2 = model::PCMDrumKitCommon2(data);
    if (block->blockId == "RT") {
        const model::PCMDrumKitPartial partial(data);
        // Entry 0 is key 21 and entry 87 is key 108: the index plus 21 gives the key.
        StorePartial(r.Partials, PartsOf(ProgramType::PCM_DRUM_KIT), block->index, partial);
        if (block->index == 0) kit.pCMDrumKitPartial = partial;
    }
    return true;
}

// The record has no list of partials, so block->index plays no part here.
bool StoreWholeToneReply(SNAData& r, int part, std::span<const std::uint8_t> message) {
    const auto block = FindReplyBlock(core::SimpleToneTypes::SUPERNATURAL_ACOUSTIC_TONE, part, message);
    if (!block) return false;
    const core::ReceivedData data(message);
    if (!r.ToneData) r.ToneData.emplace();
    if (block->blockId == "SNTC") r.ToneData->superNATURALAcousticToneCommon = model::SuperNATURALAcousticToneCommon(data);
    if (block->blockId == "SNTF") r.MFX = model::CommonMFX(data);
    return true;
}

bool StoreWholeToneReply(SNSData& r, int part, std::span<const std::uint8_t> message) {
    const auto block = FindReplyBlock(core::SimpleToneTypes::SUPERNATURAL_SYNTH_TONE, part, message);
    if (!block) return false;
    const core::ReceivedData data(message);
    if (!r.ToneData) r.ToneData.emplace();
    auto& tone = *r.ToneData;
    if (block->blockId == "SHPC") tone.superNATURALSynthToneCommon = model::SuperNATURALSynthToneCommon(data);
    // The MFX block belongs to the record, beside the container, so it is not written through
    // tone.
    if (block->blockId == "SHPF") r.MFX = model::CommonMFX(data);
    if (block->blockId == "SHPTM") tone.superNATURALSynthToneMisc = model::SuperNATURALSynthToneMisc(data);
    if (block->blockId == "SHPT") {
        const model::SuperNATURALSynthTonePartial partial(data);
        StorePartial(r.Partials, PartsOf(ProgramType::SUPERNATURAL_SYNTH_TONE), block->index, partial);
        if (block->index == 0) tone.superNATURALSynthTonePartial = partial;
    }
    return true;
}

bool StoreWholeToneReply(SNDData& r, int part, std::span<const std::uint8_t> message) {
    const auto block = FindReplyBlock(core::SimpleToneTypes::SUPERNATURAL_DRUM_KIT, part, message);
    if (!block) return false;
    const core::ReceivedData data(message);
    if (!r.ToneData) r.ToneData.emplace();
    auto& kit = *r.ToneData;
    if (block->blockId == "KC") kit.superNATURALDrumKitCommon = model::SuperNATURALDrumKitCommon(data);
    if (block->blockId == "KF") r.MFX = model::CommonMFX(data);
    if (block->blockId == "KCQ") kit.superNATURALDrumKitCommonCompEQ = model::SuperNATURALDrumKitCommonCompEQ(data);
    if (block->blockId == "KN") {
        const model::SuperNATURALDrumKitKey key(data);
        // Here the index plus 27 gives the key: entry 61 is key 88.
        StorePartial(r.Keys, PartsOf(ProgramType::SUPERNATURAL_DRUM_KIT), block->index, key);
        if (block->index == 0) kit.superNATURALDrumKitKey = key;
    }
    return true;
}

}  // namespace velmora::editor
