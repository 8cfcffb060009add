#pragma once
// The help position that every control made by a page builder carries: its running number on the
// page (from 0, in creation order) and a sub-item (0 from the builders). The editor turns it into a
// help key when the control gets the focus (see help_keys.h).
#include <cstdint>

namespace velmora::help {

class HelpTag {
public:
    HelpTag() = default;
    HelpTag(std::uint16_t itemIndex, std::uint16_t subItemIndex) : ItemIndex(itemIndex), SubItemIndex(subItemIndex) {}

    std::uint16_t ItemIndex = 0;
    std::uint16_t SubItemIndex = 0;

    friend bool operator==(const HelpTag&, const HelpTag&) = default;
};

}  // namespace velmora::help
