#pragma once
// The controls of a part's seven pages as kit controls: each names its object name, its caption, how
// it shows the stored value and the row it edits of the part's records (part block, part EQ block,
// or the phase lock of the MIDI channel the part receives on), which gives its map parameter and its
// value in the page's studio set for the part shown. Ranges and centres come from the map, so a
// slider never offers a value the module would refuse.
#include "editor/kit/page.h"

#include <string_view>
#include <vector>

namespace velmora::studioset {

// The pages in the order of the part sub-selector.
enum class PartPageIndex : int { Settings1, Settings2, Keyboard, ScaleTune, Midi, MotionalSurround, EQ };
inline constexpr int kPartPageCount = 7;

// A part page: its controls, the object name of its widget and its caption in the sub-selector.
struct PartPage {
    std::string_view objectName;
    std::string_view caption;
    editor::kit::Page page;
};

// The control that moves a part to another MIDI channel: the panel asks before it sends a channel
// other than the part's own.
inline constexpr std::string_view kReceiveChannelControl = "cbStudioSetPartSettings1ReceiveChannel";

// The seven pages, by PartPageIndex, built once. Each holds only controls of the part shown (and its
// channel).
const std::vector<PartPage>& PartPages();

}  // namespace velmora::studioset
