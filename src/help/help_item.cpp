/*
 * Builds a help entry by moving in its four strings and splitting the packed row weights into one
 * field per row. The split happens only here, so changing `SpaceAssign` later leaves the four
 * weights as they were.
 */
#include "help/help_item.h"

#include <utility>

namespace velmora::help {

HelpItem::HelpItem(std::string heading, std::string headingImage, std::string text, std::string image,
                   std::uint16_t spaceAssign)
    : Heading(std::move(heading)),
      HeadingImage(std::move(headingImage)),
      Text(std::move(text)),
      Image(std::move(image)),
      SpaceAssign(spaceAssign),
      spaceForHeading(static_cast<std::uint8_t>((spaceAssign >> 12) & 0xF)),
      spaceForHeadingImage(static_cast<std::uint8_t>((spaceAssign >> 8) & 0xF)),
      spaceForText(static_cast<std::uint8_t>((spaceAssign >> 4) & 0xF)),
      spaceForImage(static_cast<std::uint8_t>(spaceAssign & 0xF)) {}

}  // namespace velmora::help
