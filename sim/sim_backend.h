#pragma once
// An in-process MIDI backend whose port pair, "INTEGRA-7", is the simulated module. What the
// program sends reaches the module at once; the module's replies come back on the input port
// through the event loop, after the link's modelled time and faults (sim_link.h), as they would
// from a driver thread. The module keeps the wire log. Extra ports stand for other devices: one
// whose id is the module's port name leads to the module (a MIDI interface it hangs on); any other
// opens as a port that leads nowhere, so the module never sees what goes there.
#include "platform/midi_port.h"
#include "sim/sim_link.h"
#include "sim/simulated_module.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora::sim {

class SimBackend : public platform::MidiBackend {
public:
    explicit SimBackend(std::string portName = "INTEGRA-7");
    ~SimBackend() override;
    std::vector<platform::PortInfo> ListPorts(platform::PortDirection direction) override;
    std::unique_ptr<platform::MidiOut> OpenOutput(const platform::PortInfo& port) override;
    std::unique_ptr<platform::MidiIn> OpenInput(const platform::PortInfo& port) override;
    std::string LastError() const override { return lastError; }

    SimulatedModule& Module() { return module; }
    // Timing and faults of the replies (LinkOptions); the link also accounts the wire time.
    ReplyLink& Link() { return *link; }
    WireLog& Wire() { return module.Wire(); }

    // Unplugging makes the ports vanish from the lists; ports open at that moment stop working for
    // good (their input reports PortError), as a USB device's ports do, and replies still on the
    // wire are lost. Plugging in again lists the ports anew; they must be opened again.
    void SetPluggedIn(bool plugged);
    bool PluggedIn() const { return pluggedIn; }
    // Other ports to list before the module's (for port-choice tests).
    std::vector<platform::PortInfo> extraOutputs;
    std::vector<platform::PortInfo> extraInputs;
    // What was sent to extra output ports that lead nowhere: the port's name and the message.
    std::vector<std::pair<std::string, platform::MidiMessage>> sentElsewhere;

    // Called by the output port: hands the message to the module and queues its replies. False
    // when the module is unplugged.
    bool Deliver(std::span<const std::uint8_t> message);
    // The connection the ports belong to; it changes when the module is unplugged.
    int Generation() const { return generation; }

private:
    class Input;
    void ToInputs(const platform::MidiMessage& message);
    std::string portName;
    SimulatedModule module;
    std::unique_ptr<ReplyLink> link;
    bool pluggedIn = true;
    int generation = 0;
    std::string lastError;
    std::vector<Input*> inputs;
    friend class Input;
};

}  // namespace velmora::sim
