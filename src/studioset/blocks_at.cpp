/*
 * Builds functions that turn the page's state into the address of a studio-set block. Each works
 * the address out anew on every call, so a control attached once keeps following the part shown.
 * The part, or the channel it receives on, serves as the index among blocks of one kind, while a
 * block that exists once uses index 0. On then hands such a function to a control.
 */
#include "studioset/blocks_at.h"

namespace velmora::studioset {

BlockAt OwnBlock(model::StudioSetBlock block) {
    return [block](const editor::kit::PageState& s) -> std::optional<core::Address> {
        if (StudioSetStateOf(s) == nullptr) return std::nullopt;
        return model::StudioSetBlockAddress(block, 0);
    };
}

BlockAt PartBlock(model::StudioSetBlock block) {
    return [block](const editor::kit::PageState& s) -> std::optional<core::Address> {
        const StudioSetState* shown = StudioSetStateOf(s);
        if (shown == nullptr) return std::nullopt;
        return model::StudioSetBlockAddress(block, PartShown(*shown));
    };
}

BlockAt ReceiveChannelBlock() {
    return [](const editor::kit::PageState& s) -> std::optional<core::Address> {
        const StudioSetState* shown = StudioSetStateOf(s);
        const auto channel = shown ? ReceiveChannelShown(*shown) : std::nullopt;
        if (!channel) return std::nullopt;
        return model::StudioSetBlockAddress(model::StudioSetBlock::Midi, *channel);
    };
}

int PartShown(const StudioSetState& state) { return state.currentPart; }

std::optional<int> ReceiveChannelShown(const StudioSetState& state) {
    if (state.currentPart >= model::StudioSet::kParts) return std::nullopt;
    const auto& main = state.set.PartMainSettings[state.currentPart];
    // The part's record, the channel in it and the channel's range are tested in that order, since
    // each test needs the one before it.
    if (!main || !main->ReceiveChannel || *main->ReceiveChannel >= model::StudioSet::kChannels) return std::nullopt;
    return static_cast<int>(*main->ReceiveChannel);
}

editor::kit::Control On(BlockAt block, editor::kit::Control control) {
    control.blockAt = std::move(block);
    return control;
}

}  // namespace velmora::studioset
