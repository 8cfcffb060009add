#pragma once
// Names as the module stores them: fixed-length ASCII, padded with blanks.
#include <string>
#include <string_view>

namespace velmora::core {

// The characters 0x20-0x7E kept, every other character (also each byte of a UTF-8 sequence)
// replaced by '?'. Names from the module and from files go through this before they are shown or
// stored, since settings strings and files use control characters as separators.
std::string PrintableAscii(std::string_view text);

}  // namespace velmora::core
