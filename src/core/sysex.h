#pragma once
// Roland System Exclusive messages of the INTEGRA-7: RQ1 (data request) and DT1 (data set), their
// checksum, and the test that a received message is a DT1 of the module. Pure functions on bytes.
//
// RQ1: F0 41 10 00 00 64 11 a a a a s s s s sum F7 (17 bytes)
// DT1: F0 41 10 00 00 64 12 a a a a d... sum F7 (n + 13 bytes)
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velmora::core {

using Bytes = std::vector<std::uint8_t>;
using Address = std::array<std::uint8_t, 4>;

inline constexpr std::uint8_t ROLAND_ID = 0x41;
inline constexpr std::uint8_t DEVICE_ID = 0x10;
inline constexpr std::array<std::uint8_t, 3> INTEGRA7_MODEL_ID = {0x00, 0x00, 0x64};
inline constexpr std::uint8_t COMMAND_RQ1 = 0x11;
inline constexpr std::uint8_t COMMAND_DT1 = 0x12;
inline constexpr std::size_t SYSEX_HEADER_BYTES = 7;  // F0 41 10 00 00 64 cmd
inline constexpr std::size_t RQ1_BYTES = 17;
inline constexpr std::size_t DT1_OVERHEAD_BYTES = 13;
inline constexpr std::size_t DT1_DATA_START = 11;  // data byte 0 of a DT1
inline constexpr std::size_t RQ1_SIZE_START = 11;  // the first of an RQ1's four size bytes

// The builders copy every byte as given (the store request puts a destination, not a size, into the
// size bytes). They read the first four bytes of address and size; fewer is a caller error and gives
// an empty message. So does a byte of 0x80 or more among address, size or data: on the wire it would
// be a status byte that ends the message early (a name character above ASCII, an address carry left
// in the first digit), and the module would take the rest as something else. An empty message is
// refused by every sender.
Bytes SystemExclusiveRQ1Message(std::span<const std::uint8_t> address, std::span<const std::uint8_t> length);
Bytes SystemExclusiveDT1Message(std::span<const std::uint8_t> address, std::span<const std::uint8_t> dataToTransmit);

// Writes the Roland checksum of bytes 7 .. size-3 into byte size-2. Messages shorter than 10 bytes
// are left alone.
void CheckSum(std::span<std::uint8_t> message);
// (128 - (sum mod 128)) mod 128 over the given bytes.
std::uint8_t RolandChecksum(std::span<const std::uint8_t> bytes);

// True when every byte between the first and the last is a 7-bit data byte. A byte of 0x80 or more
// there (a name character, an address carry) would end the message early on the wire.
bool IsSendableSysEx(std::span<const std::uint8_t> message);

// True for a complete DT1 of the INTEGRA-7 (header, F7 last, valid checksum, at least the address).
bool IsIntegraDt1(std::span<const std::uint8_t> message);
// The address of an INTEGRA-7 DT1 or RQ1; nothing for anything else.
std::optional<Address> MessageAddress(std::span<const std::uint8_t> message);

// The four size bytes of an RQ1 for n bytes, as the module counts sizes (7-bit digits).
Address SizeBytes(std::uint32_t byteCount);
// The linear number of a 4-byte 7-bit address or size.
std::uint32_t SevenBitValue(std::span<const std::uint8_t> fourBytes);

}  // namespace velmora::core
