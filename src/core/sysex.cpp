/*
 * Builds and checks the module's messages as plain byte vectors and spans, with no state kept
 * between calls. The two public builders vet the sizes and the 7-bit rule, then hand over to one
 * framing helper that lays the bytes out and fills in the checksum last. On the receiving side a
 * shared header test comes first, and the checksum is recomputed over the same span the builder
 * used, so both directions agree.
 */
#include "core/sysex.h"

#include <algorithm>

namespace velmora::core {
namespace {

// Reads four address bytes unchecked, so callers must have tested the size. CheckSum runs last
// because it sums the address and body already in place.
Bytes Frame(std::uint8_t command, std::span<const std::uint8_t> address, std::span<const std::uint8_t> body) {
    Bytes m(SYSEX_HEADER_BYTES + 4 + body.size() + 2, 0x00);
    m[0] = 0xF0;
    m[1] = ROLAND_ID;
    m[2] = DEVICE_ID;
    std::copy(INTEGRA7_MODEL_ID.begin(), INTEGRA7_MODEL_ID.end(), m.begin() + 3);
    m[6] = command;
    std::copy_n(address.begin(), 4, m.begin() + 7);
    std::copy(body.begin(), body.end(), m.begin() + 11);
    m.back() = 0xF7;
    CheckSum(m);
    return m;
}

bool HasIntegraHeader(std::span<const std::uint8_t> m) {
    return m.size() >= SYSEX_HEADER_BYTES && m[0] == 0xF0 && m[1] == ROLAND_ID && m[2] == DEVICE_ID &&
           m[3] == INTEGRA7_MODEL_ID[0] && m[4] == INTEGRA7_MODEL_ID[1] && m[5] == INTEGRA7_MODEL_ID[2];
}

bool AllSevenBit(std::span<const std::uint8_t> bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b < 0x80; });
}

}  // namespace

std::uint8_t RolandChecksum(std::span<const std::uint8_t> bytes) {
    unsigned sum = 0;
    for (const std::uint8_t b : bytes) sum += b;
    // The outer modulo turns 128 into 0 when the sum is a multiple of 128, keeping the result a
    // 7-bit byte. A sum of 300 leaves 44 and gives 84.
    return static_cast<std::uint8_t>((128 - sum % 128) % 128);
}

void CheckSum(std::span<std::uint8_t> message) {
    if (message.size() < 10) return;
    message[message.size() - 2] = RolandChecksum(message.subspan(7, message.size() - 9));
}

Bytes SystemExclusiveRQ1Message(std::span<const std::uint8_t> address, std::span<const std::uint8_t> length) {
    if (address.size() < 4 || length.size() < 4) return {};
    if (!AllSevenBit(address.first(4)) || !AllSevenBit(length.first(4))) return {};
    return Frame(COMMAND_RQ1, address, length.first(4));
}

Bytes SystemExclusiveDT1Message(std::span<const std::uint8_t> address, std::span<const std::uint8_t> dataToTransmit) {
    if (address.size() < 4) return {};
    if (!AllSevenBit(address.first(4)) || !AllSevenBit(dataToTransmit)) return {};
    return Frame(COMMAND_DT1, address, dataToTransmit);
}

bool IsSendableSysEx(std::span<const std::uint8_t> message) {
    if (message.size() < 2 || message.front() != 0xF0 || message.back() != 0xF7) return false;
    return std::all_of(message.begin() + 1, message.end() - 1, [](std::uint8_t b) { return b < 0x80; });
}

bool IsIntegraDt1(std::span<const std::uint8_t> m) {
    if (m.size() < DT1_OVERHEAD_BYTES || !HasIntegraHeader(m) || m[6] != COMMAND_DT1 || m.back() != 0xF7) return false;
    if (!IsSendableSysEx(m)) return false;
    // Excludes seven leading bytes plus the checksum and F7, hence the 9.
    return RolandChecksum(m.subspan(7, m.size() - 9)) == m[m.size() - 2];
}

std::optional<Address> MessageAddress(std::span<const std::uint8_t> m) {
    if (m.size() < 13 || !HasIntegraHeader(m) || (m[6] != COMMAND_DT1 && m[6] != COMMAND_RQ1)) return std::nullopt;
    return Address{m[7], m[8], m[9], m[10]};
}

Address SizeBytes(std::uint32_t n) {
    // 200 becomes 00 00 01 48, since 200 = 1 * 128 + 72; bits from 28 up are dropped.
    return Address{static_cast<std::uint8_t>((n >> 21) & 0x7F), static_cast<std::uint8_t>((n >> 14) & 0x7F),
                   static_cast<std::uint8_t>((n >> 7) & 0x7F), static_cast<std::uint8_t>(n & 0x7F)};
}

std::uint32_t SevenBitValue(std::span<const std::uint8_t> b) {
    if (b.size() < 4) return 0;
    return (std::uint32_t{b[0]} << 21) | (std::uint32_t{b[1]} << 14) | (std::uint32_t{b[2]} << 7) | b[3];
}

}  // namespace velmora::core
