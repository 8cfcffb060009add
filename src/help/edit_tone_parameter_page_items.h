#pragma once
// The names of the parameter pages that the tone editor's page selector offers per tone type (in
// program-type order), without the save and file pages that follow them. The help table counts each
// tone type's pages from it, and the editor fills its page selector from it, so both agree on what
// page number p means.
#include <array>
#include <span>
#include <string_view>

namespace velmora::help {

class EditToneParameterPageItems {
public:
    // The page names of one tone type (0-4); empty for any other value. Each list ends with its MFX
    // page and then its MFX control page.
    std::span<const std::string_view> ParameterPageItems(int programType) const;
    static constexpr std::size_t kMfxPages = 2;

    // The pages that follow every tone type's list in the selector.
    static constexpr std::array<std::string_view, 3> kTrailingPages = {"Save/Delete", "Save file", "Load file"};
};

}  // namespace velmora::help
