/*
 * Gives the program MIDI ports that lead to a simulated module in the same process. Bytes sent on
 * an Output pass through Deliver into the module, whose replies go to the ReplyLink; when one is
 * due, the link's sink, ToInputs, emits it on the open Inputs. A port remembers the generation it
 * was opened under, and unplugging raises that number, so old ports stay shut after the module is
 * plugged in again. Extra ports open as Elsewhere or Silent and have no path to the module.
 */
#include "sim/sim_backend.h"

#include <algorithm>

namespace velmora::sim {

// The backend lists its inputs by raw pointer, so an input takes itself off the list when it is
// closed or destroyed. A null owner means that it was closed or that the backend went first.
class SimBackend::Input : public platform::MidiIn {
public:
    Input(SimBackend* owner, std::string name) : owner(owner), name(std::move(name)), generation(owner->generation) {
        owner->inputs.push_back(this);
    }
    ~Input() override { Close(); }
    std::string Name() const override { return name; }
    void Close() override {
        if (owner == nullptr) return;
        auto& list = owner->inputs;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        owner = nullptr;
    }
    // An unplugged input stays in the list but counts as closed. Opened at generation 0, it sees 1
    // after the unplug, and plugging in again leaves the 1.
    bool IsOpen() const override { return owner != nullptr && owner->generation == generation; }
    SimBackend* owner;
    std::string name;
    int generation;
};

namespace {
class Output : public platform::MidiOut {
public:
    Output(SimBackend* owner, std::string name) : owner(owner), name(std::move(name)), generation(owner->Generation()) {}
    bool Send(std::span<const std::uint8_t> message) override {
        if (owner == nullptr) {
            lastError = "The MIDI output port is closed.";
            return false;
        }
        // Deliver fails while the module is unplugged; the generation test also refuses a port
        // opened before an unplug once the module is back.
        if (owner->Generation() != generation || !owner->Deliver(message)) {
            lastError = "The INTEGRA-7 is unplugged.";
            return false;
        }
        return true;
    }
    std::string Name() const override { return name; }
    void Close() override { owner = nullptr; }
    bool IsOpen() const override { return owner != nullptr && owner->Generation() == generation; }
    SimBackend* owner;
    std::string name;
    int generation;
};

// Another device's output: it takes every message and keeps it in the backend's log.
class Elsewhere : public platform::MidiOut {
public:
    // The log is the backend's own vector, held by pointer, so the backend must outlive the sends
    // on this port.
    Elsewhere(std::vector<std::pair<std::string, platform::MidiMessage>>& log, std::string name)
        : log(&log), name(std::move(name)) {}
    bool Send(std::span<const std::uint8_t> message) override {
        if (log == nullptr) {
            lastError = "The MIDI output port is closed.";
            return false;
        }
        log->emplace_back(name, platform::MidiMessage(message.begin(), message.end()));
        return true;
    }
    std::string Name() const override { return name; }
    void Close() override { log = nullptr; }
    bool IsOpen() const override { return log != nullptr; }

private:
    std::vector<std::pair<std::string, platform::MidiMessage>>* log;
    std::string name;
};

// Another device's input, which stays silent.
class Silent : public platform::MidiIn {
public:
    explicit Silent(std::string name) : name(std::move(name)) {}
    std::string Name() const override { return name; }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }

private:
    std::string name;
    bool open = true;
};

// Ports match by id alone; the display name plays no part.
bool Lists(const std::vector<platform::PortInfo>& ports, const platform::PortInfo& port) {
    return std::any_of(ports.begin(), ports.end(), [&](const platform::PortInfo& p) { return p.id == port.id; });
}
}  // namespace

SimBackend::SimBackend(std::string portName)
    : portName(std::move(portName)),
      link(std::make_unique<ReplyLink>([this](const platform::MidiMessage& m) { ToInputs(m); })) {}

// Inputs belong to whoever opened them and may outlive the backend. Clearing their owner makes a
// later Close return early instead of reaching into a list that is gone.
SimBackend::~SimBackend() {
    link->Clear();
    for (Input* in : inputs) in->owner = nullptr;
}

void SimBackend::ToInputs(const platform::MidiMessage& message) {
    // A copy: a handler may open or close ports while the message is handed round.
    const std::vector<Input*> receivers = inputs;
    // The live list is searched for the pointer before it is followed, because an earlier handler
    // may have destroyed that input.
    for (Input* in : receivers)
        if (std::find(inputs.begin(), inputs.end(), in) != inputs.end() && in->IsOpen()) emit in->MessageReceived(message);
}

void SimBackend::SetPluggedIn(bool plugged) {
    if (plugged == pluggedIn) return;
    pluggedIn = plugged;
    if (plugged) return;
    // The generation rises before PortError goes out, so a handler that asks IsOpen already gets
    // false.
    ++generation;
    link->Clear();
    const std::vector<Input*> receivers = inputs;
    for (Input* in : receivers) emit in->PortError(QStringLiteral("The INTEGRA-7 was unplugged."));
}

std::vector<platform::PortInfo> SimBackend::ListPorts(platform::PortDirection direction) {
    std::vector<platform::PortInfo> ports = direction == platform::PortDirection::OUTPUT ? extraOutputs : extraInputs;
    if (pluggedIn) ports.push_back({portName, portName});
    return ports;
}

std::unique_ptr<platform::MidiOut> SimBackend::OpenOutput(const platform::PortInfo& port) {
    // An extra port with the module's own id skips this branch and opens the module, provided it
    // is plugged in.
    if (port.id != portName && Lists(extraOutputs, port)) return std::make_unique<Elsewhere>(sentElsewhere, port.name);
    if (!pluggedIn || port.id != portName) {
        lastError = "No such MIDI output port: " + port.name;
        return nullptr;
    }
    return std::make_unique<Output>(this, port.name);
}

std::unique_ptr<platform::MidiIn> SimBackend::OpenInput(const platform::PortInfo& port) {
    if (port.id != portName && Lists(extraInputs, port)) return std::make_unique<Silent>(port.name);
    if (!pluggedIn || port.id != portName) {
        lastError = "No such MIDI input port: " + port.name;
        return nullptr;
    }
    return std::make_unique<Input>(this, port.name);
}

bool SimBackend::Deliver(std::span<const std::uint8_t> message) {
    if (!pluggedIn) return false;
    // The request is accounted first, because the link times a reply from the moment the request
    // has crossed the wire, and the module can answer before Receive returns.
    link->RequestSent(message.size());
    module.Receive(message, [this](const platform::MidiMessage& reply) { link->Reply(reply); });
    return true;
}

}  // namespace velmora::sim
