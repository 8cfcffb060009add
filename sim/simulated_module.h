#pragma once
// The simulated INTEGRA-7: takes every message the program sends and answers as the module would.
// This is the least form: memory is zeroed, an RQ1 is answered with a DT1 of the requested size,
// and everything received is recorded for the tests.
#include "platform/midi_port.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace velmora::sim {

class SimulatedModule {
public:
    using Reply = std::function<void(const platform::MidiMessage&)>;

    // Handles one message from the program; replies go to `reply` (possibly more than one).
    void Receive(std::span<const std::uint8_t> message, const Reply& reply);

    std::vector<platform::MidiMessage> received;  // everything the program sent, in order
    struct Rejected {
        platform::MidiMessage message;
        std::string reason;
    };
    std::vector<Rejected> rejected;  // what the module refused (the tests assert this stays empty)

private:
    std::map<std::uint32_t, std::uint8_t> memory;  // linear address -> byte; absent = 0
};

}  // namespace velmora::sim
