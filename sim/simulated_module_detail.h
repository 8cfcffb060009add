#pragma once
// What the simulated module's files share (simulated_module.cpp: the address map's requests and
// writes; simulated_user_memory.cpp: the user memory and the tones a part loads;
// simulated_channel_messages.cpp: notes, controllers and program changes), and nothing else uses.
#include "sim/memory_map.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>

namespace velmora::sim::module_detail {

inline constexpr std::uint8_t kStudioSetBankMsb = 85;
inline constexpr int kUserStudioSets = 64;

// Offsets in the studio-set part block and in the setup and system common blocks that the
// module acts on.
inline constexpr std::uint32_t kPartReceiveChannel = 0x00;
inline constexpr std::uint32_t kPartToneMsb = 0x06;
inline constexpr std::uint32_t kPartToneLsb = 0x07;
inline constexpr std::uint32_t kPartToneProgram = 0x08;
inline constexpr std::uint32_t kPartSwitch = 0x01;
inline constexpr std::uint32_t kPartReceiveProgramChange = 0x39;
inline constexpr std::uint32_t kPartReceiveBankSelect = 0x3A;
inline constexpr std::uint32_t kSetupStudioSetMsb = 0x04;
inline constexpr std::uint32_t kSetupStudioSetLsb = 0x05;
inline constexpr std::uint32_t kSetupStudioSetProgram = 0x06;
inline constexpr std::uint32_t kSystemStudioSetControlChannel = 0x11;
inline constexpr std::uint32_t kSystemReceiveProgramChange = 0x29;
inline constexpr std::uint32_t kSystemReceiveBankSelect = 0x2A;

inline std::string Hex2(unsigned v) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X", v);
    return text;
}

// The tone type that a bank select MSB names (presets, user banks and expansions alike).
ToneType ToneTypeOfBank(int msb);
// The user bank's tone type, for the five user banks only.
ToneType ToneTypeOfUserBank(int msb);
// Preset names by bank select and program (0..127): the key is msb << 16 | lsb << 8 | program.
const std::unordered_map<std::uint32_t, std::string>& PresetNames();

}  // namespace velmora::sim::module_detail
