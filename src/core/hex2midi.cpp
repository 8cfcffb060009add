/*
 * Adds and multiplies numbers held as 7-bit digits, widening each digit for the sum so that
 * carries can be passed on before narrowing back to bytes.
 */
#include "core/hex2midi.h"

#include "core/sysex.h"

namespace velmora::core {

std::optional<std::vector<std::uint8_t>> Hex2Midi::AddBytes128(std::span<const std::uint8_t> arg1,
                                                               std::span<const std::uint8_t> arg2) {
    if (arg1.size() < arg2.size()) return std::nullopt;
    const std::size_t n = arg1.size();
    std::vector<unsigned> sum(n, 0);
    const std::size_t shift = n - arg2.size();
    for (std::size_t i = 0; i < n; ++i) sum[i] = arg1[i] + (i >= shift ? arg2[i - shift] : 0u);
    // Right to left, so a carry can run on: {0, 127, 127} + {1} gives {1, 0, 0}.
    for (std::size_t i = n; i-- > 1;) {
        if (sum[i] > 127) {
            sum[i - 1] += sum[i] / 128;
            sum[i] %= 128;
        }
    }
    std::vector<std::uint8_t> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(sum[i] & 0xFF);
    return out;
}

std::vector<std::uint8_t> Hex2Midi::MultiplyBytes(std::uint8_t arg1, std::uint8_t arg2, std::uint8_t offset) {
    const Address digits = SizeBytes(unsigned{arg1} * arg2);
    std::vector<std::uint8_t> d(digits.begin(), digits.end());
    // 255 * 255 = 65025 is {0, 3, 124, 1}; offset 1 makes it {3, 124, 1, 0}. Four shifts already
    // leave zeros.
    for (unsigned k = 0; k < offset && k < 4; ++k) {
        d.erase(d.begin());
        d.push_back(0);
    }
    return d;
}

}  // namespace velmora::core
