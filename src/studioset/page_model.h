#pragma once
// What the studio-set page holds while it is open: the studio set as read (the one truth every
// control shows and every setter writes first), the name of each part's tone as the tone's own reply
// carries it, which studio set of the module it is, and the kit's page state over them. Made fresh on
// every visit; plain data on the user-interface thread.
#include "core/sysex.h"
#include "model/studio_set.h"
#include "studioset/set_state.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velmora::studioset {

// The module's user studio sets: bank select 85 / 0, programs 1-64; which one is current is read and
// written at the setup block's 01 00 00 04 as bank MSB, LSB and program index.
inline constexpr int kUserStudioSets = 64;
inline constexpr std::uint8_t kStudioSetBankMsb = 85;
inline constexpr core::Address kStudioSetNumberAddress = {0x01, 0x00, 0x00, 0x04};

// Hands a message to the module; false when it was not sent (the link is lost), and then nothing
// may be shown as done.
using Send = std::function<bool(const core::Bytes&)>;

struct PageModel {
    PageModel() = default;
    PageModel(const PageModel&) = delete;
    PageModel& operator=(const PageModel&) = delete;

    model::StudioSet set;
    // By part: the tone's name from its reply, blanks kept; unknown until read.
    std::array<std::optional<std::string>, model::StudioSet::kParts> toneNames;
    // The module's current studio set, 0-63, as it answered 01 00 00 04.
    std::optional<int> studioSetIndex;
    // The kit's state over `set`: the part shown (0-15) and the part page.
    StudioSetState state{set};
};

}  // namespace velmora::studioset
