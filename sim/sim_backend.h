#pragma once
// An in-process MIDI backend whose only port pair, "INTEGRA-7", is the simulated module. What the
// program sends reaches the module at once; the module's replies arrive on the input port through
// the event loop, as they would from a driver thread.
#include "platform/midi_port.h"
#include "sim/simulated_module.h"

#include <memory>

namespace velmora::sim {

class SimBackend : public platform::MidiBackend {
public:
    explicit SimBackend(std::string portName = "INTEGRA-7");
    ~SimBackend() override;
    std::vector<platform::PortInfo> ListPorts(platform::PortDirection direction) override;
    std::unique_ptr<platform::MidiOut> OpenOutput(const platform::PortInfo& port) override;
    std::unique_ptr<platform::MidiIn> OpenInput(const platform::PortInfo& port) override;

    SimulatedModule& Module() { return module; }
    // Unplugging makes the ports vanish from the lists; open ports stop working.
    void SetPluggedIn(bool plugged) { pluggedIn = plugged; }
    bool PluggedIn() const { return pluggedIn; }
    // Other ports to list besides the module's (for port-choice tests).
    std::vector<platform::PortInfo> extraOutputs;
    std::vector<platform::PortInfo> extraInputs;

    // Called by the output port: hands the message to the module and queues its replies.
    bool Deliver(std::span<const std::uint8_t> message);

private:
    class Input;
    std::string portName;
    SimulatedModule module;
    bool pluggedIn = true;
    std::vector<Input*> inputs;
    friend class Input;
};

}  // namespace velmora::sim
