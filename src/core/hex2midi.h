#pragma once
// Arithmetic on numbers written as 7-bit digits, most significant first (module addresses and sizes).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velmora::core {

class Hex2Midi {
public:
    // arg1 + arg2 with carry at 128, in arg1's length; arg2 is right-aligned. The first digit is not
    // reduced (a carry out of it stays there, above 127). Nothing when arg1 is shorter than arg2.
    static std::optional<std::vector<std::uint8_t>> AddBytes128(std::span<const std::uint8_t> arg1,
                                                                std::span<const std::uint8_t> arg2);
    // arg1 * arg2 as four 7-bit digits, moved up by offset digits (lost past the first).
    static std::vector<std::uint8_t> MultiplyBytes(std::uint8_t arg1, std::uint8_t arg2, std::uint8_t offset);
};

}  // namespace velmora::core
