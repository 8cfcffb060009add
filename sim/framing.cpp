/*
 * Builds complete request and data messages as byte vectors and prints bytes as hex. Both message
 * kinds go through one function that adds header, checksum and end byte, so they differ only in
 * command and body.
 */
#include "sim/framing.h"

namespace velmora::sim {

namespace {
constexpr std::uint8_t kHeader[] = {0xF0, kRoland, kDeviceId, 0x00, 0x00, 0x64};
}

std::uint8_t RolandChecksum(std::span<const std::uint8_t> bytes) {
    unsigned sum = 0;
    for (const auto b : bytes) sum += b;
    // Bytes and checksum together sum to a multiple of 128: a sum of 130 gives 126. The outer
    // modulo turns 128 into 0 when the sum is already a multiple.
    return static_cast<std::uint8_t>((128 - sum % 128) % 128);
}

static std::vector<std::uint8_t> Frame(std::uint8_t command, const Address& address, std::span<const std::uint8_t> body) {
    std::vector<std::uint8_t> m(std::begin(kHeader), std::end(kHeader));
    m.reserve(13 + body.size());
    m.push_back(command);
    m.insert(m.end(), address.begin(), address.end());
    m.insert(m.end(), body.begin(), body.end());
    // Skips the six header bytes and the command, so the checksum covers only address and body.
    m.push_back(RolandChecksum(std::span<const std::uint8_t>(m).subspan(7)));
    m.push_back(0xF7);
    return m;
}

std::vector<std::uint8_t> MakeRq1(const Address& address, const Address& size) {
    return Frame(kCommandRq1, address, size);
}

std::vector<std::uint8_t> MakeDt1(const Address& address, std::span<const std::uint8_t> data) {
    return Frame(kCommandDt1, address, data);
}

Address SizeBytes(std::uint32_t count) { return FromLinear(count); }

std::string HexText(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 3);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) text.push_back(' ');
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 0xF]);
    }
    return text;
}

}  // namespace velmora::sim
