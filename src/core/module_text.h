#pragma once
// Names as the module stores them: fixed-length ASCII, padded with blanks.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::core {

// The characters 0x20-0x7E kept, every other character (also each byte of a UTF-8 sequence)
// replaced by '?'. Names from the module and from files go through this before they are shown or
// stored, since settings strings and files use control characters as separators.
std::string PrintableAscii(std::string_view text);

// The bytes to send for a name field of `length` characters: printable ASCII, cut or padded with
// blanks to exactly that length.
std::vector<std::uint8_t> ModuleNameBytes(std::string_view name, std::size_t length = 12);

// A name read from the module: printable ASCII, trailing blanks removed.
std::string NameFromModule(std::span<const std::uint8_t> bytes);

}  // namespace velmora::core
