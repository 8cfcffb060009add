/*
 * Converts between integers and runs of base-16 digits, one digit per byte.
 */
#include "core/nibbles.h"

#include <algorithm>

namespace velmora::core {

Bytes SplitNibbles(std::uint32_t value, std::size_t count) {
    Bytes out(count, 0);
    // Fills from the last byte backwards; for 1000 in four bytes it writes 8, 14 and 3, then stops
    // with the leading 0 already in place.
    for (std::size_t k = count; k-- > 0 && value != 0; value >>= 4) out[k] = static_cast<std::uint8_t>(value & 0x0F);
    return out;
}

std::uint32_t JoinNibbles(std::span<const std::uint8_t> nibbles) {
    std::uint32_t value = 0;
    for (const std::uint8_t b : nibbles) value = value * 16 + b;
    return value;
}

std::uint32_t JoinLowNibbles(std::span<const std::uint8_t> bytes) {
    std::uint32_t value = 0;
    // A byte 0x13 adds 3 here, but 19 in JoinNibbles.
    for (const std::uint8_t b : bytes) value = value * 16 + (b & 0x0F);
    return value;
}

bool AreNibbles(std::span<const std::uint8_t> bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b <= 0x0F; });
}

}  // namespace velmora::core
