#include "sim/simulated_module.h"


// The peer has its own framing code on purpose: sharing the program's would hide its faults.
namespace {
constexpr std::uint8_t RQ1 = 0x11;
constexpr std::uint8_t DT1 = 0x12;
std::uint8_t Sum(std::span<const std::uint8_t> b) {
    unsigned s = 0;
    for (auto x : b) s += x;
    return static_cast<std::uint8_t>((128 - s % 128) % 128);
}
bool IsIntegra(std::span<const std::uint8_t> m) {
    return m.size() >= 13 && m[0] == 0xF0 && m[1] == 0x41 && m[2] == 0x10 && m[3] == 0 && m[4] == 0 && m[5] == 0x64 &&
           m.back() == 0xF7;
}
std::uint32_t Linear(std::span<const std::uint8_t> b) {
    return (std::uint32_t{b[0]} << 21) | (std::uint32_t{b[1]} << 14) | (std::uint32_t{b[2]} << 7) | b[3];
}
velmora::platform::MidiMessage MakeDt1(std::span<const std::uint8_t> address, const std::vector<std::uint8_t>& data) {
    velmora::platform::MidiMessage m = {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, DT1};
    m.insert(m.end(), address.begin(), address.end());
    m.insert(m.end(), data.begin(), data.end());
    m.push_back(Sum(std::span<const std::uint8_t>(m).subspan(7)));
    m.push_back(0xF7);
    return m;
}
}  // namespace

namespace velmora::sim {

void SimulatedModule::Receive(std::span<const std::uint8_t> message, const Reply& reply) {
    received.emplace_back(message.begin(), message.end());
    if (message.empty() || message[0] != 0xF0) return;
    if (!IsIntegra(message)) return;
    const auto address = message.subspan(7, 4);
    const std::uint32_t base = Linear(address);
    if (message[6] == RQ1 && message.size() == 17) {
        if (Sum(message.subspan(7, 8)) != message[15]) {
            rejected.push_back({platform::MidiMessage(message.begin(), message.end()), "RQ1 checksum"});
            return;
        }
        const std::uint32_t size = Linear(message.subspan(11, 4));
        std::vector<std::uint8_t> data(size);
        for (std::uint32_t i = 0; i < size; ++i) {
            const auto it = memory.find(base + i);
            data[i] = it == memory.end() ? 0 : it->second;
        }
        reply(MakeDt1(address, data));
    } else if (message[6] == DT1) {
        if (Sum(message.subspan(7, message.size() - 9)) != message[message.size() - 2]) {
            rejected.push_back({platform::MidiMessage(message.begin(), message.end()), "DT1 framing or checksum"});
            return;
        }
        for (std::size_t i = 11; i + 2 < message.size(); ++i) memory[base + static_cast<std::uint32_t>(i - 11)] = message[i];
    }
}

}  // namespace velmora::sim
