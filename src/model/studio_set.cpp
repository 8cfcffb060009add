/*
 * Carries a studio set from block replies to the DT1 messages that restore it. Read turns one
 * reply into records, Data writes held records back into a block image, and Dt1Messages joins each
 * image with its address. Ids, counts and addresses all hang on the block enumerator, and HasIndex
 * guards the arrays against a bad index.
 */
#include "model/studio_set.h"

#include "model/parameter_table.h"

namespace velmora::model {
namespace {

// The placements of each block in the address tree, in address order; found once.
const std::vector<const MapPlacement*>& PlacementsOf(StudioSetBlock block) {
    // Filled on the first call and kept, so the parameter table must be usable by then.
    static const auto all = [] {
        std::array<std::vector<const MapPlacement*>, kStudioSetBlocks.size()> found;
        // Slots follow the enumerator's value, PartEQ being 8 in an array of 9, so a new
        // enumerator must also join kStudioSetBlocks or the lookup below would run past the end.
        for (const StudioSetBlock b : kStudioSetBlocks)
            found[static_cast<std::size_t>(b)] = ParameterTable::Get().PlacementsOf(MapBlockOf(b));
        return found;
    }();
    return all[static_cast<std::size_t>(block)];
}

bool HasIndex(StudioSetBlock block, int index) { return index >= 0 && index < CountOf(block); }

template <class R>
void Put(const std::optional<R>& record, BlockImage& image, bool& any) {
    if (!record) return;
    record->WriteTo(image);
    // Set for a held record even if all its values are unknown: the flag reports presence, not
    // content.
    any = true;
}

}  // namespace

std::string_view MapBlockOf(StudioSetBlock block) {
    switch (block) {
        case StudioSetBlock::SystemCommon: return StudioSet_SystemCommon::kMapBlock;
        case StudioSetBlock::Common: return StudioSet_Common::kMapBlock;
        case StudioSetBlock::Chorus: return StudioSet_CommonChorus::kMapBlock;
        case StudioSetBlock::Reverb: return StudioSet_CommonReverb::kMapBlock;
        case StudioSetBlock::MotionalSurround: return StudioSet_MotionalSurround::kMapBlock;
        case StudioSetBlock::MasterEQ: return StudioSet_MasterEQ::kMapBlock;
        case StudioSetBlock::Midi: return StudioSet_Midi::kMapBlock;
        // One id serves all five part records, because Data writes them into a single image.
        case StudioSetBlock::Part: return StudioSet_PartMainSettings::kMapBlock;
        case StudioSetBlock::PartEQ: return StudioSet_PartEQ::kMapBlock;
    }
    return {};
}

int CountOf(StudioSetBlock block) {
    switch (block) {
        case StudioSetBlock::Midi: return StudioSet::kChannels;
        case StudioSetBlock::Part:
        case StudioSetBlock::PartEQ: return StudioSet::kParts;
        // A new repeated block needs a case above; with the default, HasIndex would refuse its
        // indexes from 1 up.
        default: return 1;
    }
}

std::optional<core::Address> StudioSetBlockAddress(StudioSetBlock block, int index) {
    const auto& placements = PlacementsOf(block);
    // A map that placed a block other than once or once per part would make every index a guess.
    if (!HasIndex(block, index) || static_cast<int>(placements.size()) != CountOf(block)) return std::nullopt;
    // Placements are in address order, so the index is the position: part 3 takes the fourth one,
    // 18 00 23 00.
    return placements[static_cast<std::size_t>(index)]->address;
}

int StudioSetBlockSize(StudioSetBlock block) {
    const MapBlock* b = ParameterTable::Get().Block(MapBlockOf(block));
    return b == nullptr ? 0 : b->size;
}

const EffectType* EffectTypeOf(StudioSetBlock block, int type) {
    if (block == StudioSetBlock::Chorus) return ParameterTable::Get().Chorus(type);
    if (block == StudioSetBlock::Reverb) return ParameterTable::Get().Reverb(type);
    return nullptr;
}

const MapParameter* EffectParameter(StudioSetBlock block, int type, int n) {
    const EffectType* effect = EffectTypeOf(block, type);
    // n stays counted from 1 here, while the records' Parameters arrays start at 0: number 5 is
    // At(5) but Parameters[4].
    return effect != nullptr ? effect->At(n) : nullptr;
}

// Each emplace discards the old record, so a value missing from this reply ends up empty instead
// of keeping its earlier one. True means that the index was accepted, not that the reply carried
// any values.
bool StudioSet::Read(StudioSetBlock block, int index, const core::ReceivedData& reply) {
    if (!HasIndex(block, index)) return false;
    const auto i = static_cast<std::size_t>(index);
    switch (block) {
        case StudioSetBlock::SystemCommon: SystemCommon.emplace(reply); break;
        case StudioSetBlock::Common: Common.emplace(reply); break;
        case StudioSetBlock::Chorus: CommonChorus.emplace(reply); break;
        case StudioSetBlock::Reverb: CommonReverb.emplace(reply); break;
        case StudioSetBlock::MotionalSurround: MotionalSurround.emplace(reply); break;
        case StudioSetBlock::MasterEQ: MasterEQ.emplace(reply); break;
        case StudioSetBlock::Midi: Midi[i].emplace(reply); break;
        case StudioSetBlock::Part:
            PartMainSettings[i].emplace(reply);
            PartKeyboard[i].emplace(reply);
            PartScaleTune[i].emplace(reply);
            PartMidi[i].emplace(reply);
            PartMotionalSurround[i].emplace(reply);
            break;
        case StudioSetBlock::PartEQ: PartEQ[i].emplace(reply); break;
    }
    return true;
}

bool StudioSet::Holds(StudioSetBlock block, int index) const { return Data(block, index).has_value(); }

std::optional<BlockData> StudioSet::Data(StudioSetBlock block, int index) const {
    if (!HasIndex(block, index)) return std::nullopt;
    const auto i = static_cast<std::size_t>(index);
    BlockImage image(MapBlockOf(block));
    bool any = false;
    switch (block) {
        case StudioSetBlock::SystemCommon: Put(SystemCommon, image, any); break;
        case StudioSetBlock::Common: Put(Common, image, any); break;
        case StudioSetBlock::Chorus: Put(CommonChorus, image, any); break;
        case StudioSetBlock::Reverb: Put(CommonReverb, image, any); break;
        case StudioSetBlock::MotionalSurround: Put(MotionalSurround, image, any); break;
        case StudioSetBlock::MasterEQ: Put(MasterEQ, image, any); break;
        case StudioSetBlock::Midi: Put(Midi[i], image, any); break;
        case StudioSetBlock::Part:
            Put(PartMainSettings[i], image, any);
            Put(PartKeyboard[i], image, any);
            Put(PartScaleTune[i], image, any);
            Put(PartMidi[i], image, any);
            Put(PartMotionalSurround[i], image, any);
            break;
        case StudioSetBlock::PartEQ: Put(PartEQ[i], image, any); break;
    }
    // Without this test an unread block would come back as an image and Holds would report it as
    // held.
    if (!any) return std::nullopt;
    return image.Data();
}

std::optional<bool> StudioSet::PartPhaseLock(int part) const {
    if (!HasIndex(StudioSetBlock::Part, part)) return std::nullopt;
    const auto& settings = PartMainSettings[static_cast<std::size_t>(part)];
    if (!settings || !settings->ReceiveChannel || *settings->ReceiveChannel >= kChannels) return std::nullopt;
    // Looked up by the part's channel and not its number: part 2 receiving on channel value 9
    // reads Midi[9]. The range test above keeps that value inside the array.
    const auto& channel = Midi[*settings->ReceiveChannel];
    return channel ? channel->PhaseLock : std::nullopt;
}

std::vector<core::Bytes> StudioSet::Dt1Messages() const {
    std::vector<core::Bytes> messages;
    for (const StudioSetBlock block : kStudioSetBlocks)
        for (int index = 0; index < CountOf(block); ++index) {
            const auto data = Data(block, index);
            const auto address = StudioSetBlockAddress(block, index);
            // An unread block, or one without a usable address, is left out and the rest still go.
            if (!data || !address) continue;
            // The model:: prefix is needed because the member of the same name hides the free
            // function.
            for (auto& m : model::Dt1Messages(*address, *data)) messages.push_back(std::move(m));
        }
    return messages;
}

}  // namespace velmora::model
