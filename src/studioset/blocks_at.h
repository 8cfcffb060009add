#pragma once
// Where a studio-set control's block lies for what the page shows: the studio set's own blocks are
// one each, a part's blocks follow the part shown, and the phase lock follows the MIDI channel that
// part receives on. Each gives the kit's `blockAt` (editor/kit/control.h), so a control names its
// parameter and block and nothing else of its address.
#include "editor/kit/control.h"
#include "model/studio_set.h"
#include "studioset/set_state.h"

#include <functional>
#include <optional>

namespace velmora::studioset {

using BlockAt = std::function<std::optional<core::Address>(const editor::kit::PageState&)>;

// A block the studio set has once (system common, common, chorus, reverb, surround, master EQ).
BlockAt OwnBlock(model::StudioSetBlock block);
// A block of the part shown (part, part EQ).
BlockAt PartBlock(model::StudioSetBlock block);
// The MIDI block of the channel the part shown receives on; none while that channel is unknown.
BlockAt ReceiveChannelBlock();

// The part shown, and the MIDI channel (0-15) it receives on, as the state holds them. On a state
// that is not the studio-set page's, every BlockAt above gives none.
int PartShown(const StudioSetState& state);
std::optional<int> ReceiveChannelShown(const StudioSetState& state);

// The control placed on a studio-set block.
editor::kit::Control On(BlockAt block, editor::kit::Control control);

}  // namespace velmora::studioset
