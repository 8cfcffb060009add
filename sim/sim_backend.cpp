#include "sim/sim_backend.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>

namespace velmora::sim {

class SimBackend::Input : public platform::MidiIn {
public:
    Input(SimBackend* owner, std::string name) : owner(owner), name(std::move(name)) { owner->inputs.push_back(this); }
    ~Input() override { Close(); }
    std::string Name() const override { return name; }
    void Close() override {
        if (owner == nullptr) return;
        auto& list = owner->inputs;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        owner = nullptr;
    }
    bool IsOpen() const override { return owner != nullptr; }
    void Post(const platform::MidiMessage& m) {
        QPointer<Input> self(this);
        QMetaObject::invokeMethod(this, [self, m] {
            if (self && self->IsOpen()) emit self->MessageReceived(m);
        }, Qt::QueuedConnection);
    }
    SimBackend* owner;
    std::string name;
};

namespace {
class Output : public platform::MidiOut {
public:
    Output(SimBackend* owner, std::string name) : owner(owner), name(std::move(name)) {}
    bool Send(std::span<const std::uint8_t> message) override {
        if (owner == nullptr) {
            lastError = "The MIDI output port is closed.";
            return false;
        }
        if (!owner->Deliver(message)) {
            lastError = "The INTEGRA-7 is unplugged.";
            return false;
        }
        return true;
    }
    std::string Name() const override { return name; }
    void Close() override { owner = nullptr; }
    bool IsOpen() const override { return owner != nullptr; }
    SimBackend* owner;
    std::string name;
};
}  // namespace

SimBackend::SimBackend(std::string portName) : portName(std::move(portName)) {}

SimBackend::~SimBackend() {
    for (Input* in : inputs) in->owner = nullptr;
}

std::vector<platform::PortInfo> SimBackend::ListPorts(platform::PortDirection direction) {
    std::vector<platform::PortInfo> ports = direction == platform::PortDirection::OUTPUT ? extraOutputs : extraInputs;
    if (pluggedIn) ports.push_back({portName, portName});
    return ports;
}

std::unique_ptr<platform::MidiOut> SimBackend::OpenOutput(const platform::PortInfo& port) {
    if (!pluggedIn || port.id != portName) return nullptr;
    return std::make_unique<Output>(this, port.name);
}

std::unique_ptr<platform::MidiIn> SimBackend::OpenInput(const platform::PortInfo& port) {
    if (!pluggedIn || port.id != portName) return nullptr;
    return std::make_unique<Input>(this, port.name);
}

bool SimBackend::Deliver(std::span<const std::uint8_t> message) {
    if (!pluggedIn) return false;
    module.Receive(message, [this](const platform::MidiMessage& reply) {
        for (Input* in : inputs) in->Post(reply);
    });
    return true;
}

}  // namespace velmora::sim
