#pragma once
// The texts that the help table's first entries share: the tone type names, the twelve top-bar
// texts, the five tone type descriptions, their pictures, and the note added to the part and tone
// type selectors' texts.
#include <array>
#include <string>
#include <string_view>

namespace velmora::help {

extern const std::string_view kWarning;

// 0-4 the tone type names, 5-16 the texts of the twelve top-bar controls in TopBarControl order (the
// part and tone type selectors' end with kWarning).
std::array<std::string, 17> MakeCommonStrings();

// The descriptions of the five tone types; the three SuperNATURAL ones begin with one shared
// paragraph.
std::array<std::string, 5> MakeMainPageDescriptions();

// The picture under each tone type's description.
inline constexpr std::array<std::string_view, 5> kDescriptionPictures = {"PCM/01.png", "PCM-D/01.png", "SN-A/01.png",
                                                                         "SNS/01.png", "SN-D/01.png"};

inline constexpr std::uint16_t kDescriptionSpaceAssign = 0x1670;  // heading 1, picture 6, text 7
inline constexpr std::uint16_t kTopBarSpaceAssign = 0x10D0;       // heading 1, text 13

}  // namespace velmora::help
