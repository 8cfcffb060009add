#pragma once
// One entry of the help table: what the panel shows for one key, and how it shares its height.
#include <cstdint>
#include <string>

namespace velmora::help {

// The four panel rows take their heights from four weights packed into `SpaceAssign`, one hex
// digit each, most significant first: heading, heading picture, text, picture (0x1670 gives
// 1, 6, 7, 0). A weight of 0 hides its row; an empty picture name with a weight above 0 leaves
// a blank row of that weight.
class HelpItem {
public:
    HelpItem() = default;
    HelpItem(std::string heading, std::string headingImage, std::string text, std::string image,
             std::uint16_t spaceAssign);

    std::string Heading;       // empty: no heading
    std::string HeadingImage;  // picture name under the heading, relative to "Images/"; empty: none
    std::string Text;          // lines separated by CR LF
    std::string Image;         // picture name under the text; empty: none
    std::uint16_t SpaceAssign = 0;

    std::uint8_t spaceForHeading = 0;
    std::uint8_t spaceForHeadingImage = 0;
    std::uint8_t spaceForText = 0;
    std::uint8_t spaceForImage = 0;
};

}  // namespace velmora::help
