#include "studioset/blocks_at.h"

namespace velmora::studioset {

BlockAt OwnBlock(model::StudioSetBlock block) {
    return [block](const editor::EditState& s) -> std::optional<core::Address> {
        if (s.studioSet == nullptr) return std::nullopt;
        return model::StudioSetBlockAddress(block, 0);
    };
}

BlockAt PartBlock(model::StudioSetBlock block) {
    return [block](const editor::EditState& s) -> std::optional<core::Address> {
        if (s.studioSet == nullptr) return std::nullopt;
        return model::StudioSetBlockAddress(block, PartShown(s));
    };
}

BlockAt ReceiveChannelBlock() {
    return [](const editor::EditState& s) -> std::optional<core::Address> {
        const auto channel = ReceiveChannelShown(s);
        if (!channel) return std::nullopt;
        return model::StudioSetBlockAddress(model::StudioSetBlock::Midi, *channel);
    };
}

int PartShown(const editor::EditState& state) { return state.currentPart; }

std::optional<int> ReceiveChannelShown(const editor::EditState& state) {
    if (state.studioSet == nullptr || state.currentPart >= model::StudioSet::kParts) return std::nullopt;
    const auto& main = state.studioSet->PartMainSettings[state.currentPart];
    if (!main || !main->ReceiveChannel || *main->ReceiveChannel >= model::StudioSet::kChannels) return std::nullopt;
    return static_cast<int>(*main->ReceiveChannel);
}

editor::kit::Control On(BlockAt block, editor::kit::Control control) {
    control.blockAt = std::move(block);
    return control;
}

}  // namespace velmora::studioset
