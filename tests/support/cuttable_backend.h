#pragma once
// The simulated module, whose cable can be pulled in the middle of a long send: the message after
// the next `n` finds it unplugged.
#include "sim/sim_backend.h"
#include "support/hooked_output.h"

#include <memory>
#include <span>

namespace velmora::test {

class CuttableBackend : public sim::SimBackend {
public:
    void UnplugAfter(int n) { sendsLeft = n; }
    std::unique_ptr<platform::MidiOut> OpenOutput(const platform::PortInfo& port) override {
        auto inner = sim::SimBackend::OpenOutput(port);
        if (!inner) return inner;
        return std::make_unique<HookedOutput>(std::move(inner), HookedOutput::Hooks{[this](std::span<const std::uint8_t>) {
            if (sendsLeft >= 0 && sendsLeft-- == 0) SetPluggedIn(false);
        }});
    }

private:
    int sendsLeft = -1;
};

}  // namespace velmora::test
