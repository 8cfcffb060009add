#pragma once
// The controls of a part's seven pages as kit controls: each names its map parameter (part block,
// part EQ block, or the phase lock of the MIDI channel the part receives on), its caption and how it
// shows the stored value, and finds its value in the page's studio set for the part shown. Ranges
// and centres come from the map, so a slider never offers a value the module would refuse.
#include "editor/kit/page.h"

#include <array>
#include <string_view>
#include <vector>

namespace velmora::studioset {

// The pages in the order of the part sub-selector.
enum class PartPageIndex : int {
    Settings1 = 0,
    Settings2 = 1,
    Keyboard = 2,
    ScaleTune = 3,
    Midi = 4,
    MotionalSurround = 5,
    EQ = 6,
};
inline constexpr int kPartPageCount = 7;

// The object name of each page's widget, by PartPageIndex.
inline constexpr std::array<std::string_view, kPartPageCount> kPartPageNames = {
    "StudioSetPartSettings1", "StudioSetPartSettings2",        "StudioSetPartKeyboard", "StudioSetPartScaleTune",
    "StudioSetPartMidi",      "StudioSetPartMotionalSurround", "StudioSetPartEQ"};

// The control that moves a part to another MIDI channel: the panel asks before it sends a channel
// other than the part's own.
inline constexpr std::string_view kReceiveChannelControl = "cbStudioSetPartSettings1ReceiveChannel";

// The seven pages, by PartPageIndex. Each holds only controls of the part shown (and its channel).
std::vector<editor::kit::Page> PartPages();

}  // namespace velmora::studioset
