#pragma once
// Roland System Exclusive framing as the simulated module speaks it. The peer has its own framing
// on purpose: if it shared the program's, a fault there would cancel out on both sides.
#include "sim/memory_map.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmora::sim {

inline constexpr std::uint8_t kRoland = 0x41;
inline constexpr std::uint8_t kDeviceId = 0x10;
inline constexpr std::uint8_t kCommandRq1 = 0x11;
inline constexpr std::uint8_t kCommandDt1 = 0x12;

// (128 - sum mod 128) mod 128 over the bytes.
std::uint8_t RolandChecksum(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> MakeRq1(const Address& address, const Address& size);
std::vector<std::uint8_t> MakeDt1(const Address& address, std::span<const std::uint8_t> data);
// The size field of a request for `count` bytes.
Address SizeBytes(std::uint32_t count);

// Upper-case hex, one blank between bytes ("F0 41 10").
std::string HexText(std::span<const std::uint8_t> bytes);

}  // namespace velmora::sim
