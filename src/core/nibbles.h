#pragma once
// Values wider than a data byte's seven bits travel as nibbles: one 4-bit digit per data byte, the
// highest first, so 1000 in four nibbles is 00 03 0E 08. These functions are the one place that
// splits and joins them; pure functions on bytes.
#include "core/sysex.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace velmora::core {

// The lowest `count` nibbles of `value`, the highest first; the bits above them are dropped.
Bytes SplitNibbles(std::uint32_t value, std::size_t count);

// Nibbles given highest first, joined again: each byte weighs 16 times the next. A byte above 0x0F
// is no nibble but weighs in all the same, as the module's own readers take a damaged reply; a
// reader that must refuse one asks AreNibbles first. Up to seven bytes fit the result.
std::uint32_t JoinNibbles(std::span<const std::uint8_t> nibbles);
// The same join of each byte's low four bits only, so that a damaged byte cannot carry the value
// past what its nibbles can hold (a reader that looks a value up in a list takes this one).
std::uint32_t JoinLowNibbles(std::span<const std::uint8_t> bytes);

// True when every byte is a nibble (0x00-0x0F).
bool AreNibbles(std::span<const std::uint8_t> bytes);

}  // namespace velmora::core
