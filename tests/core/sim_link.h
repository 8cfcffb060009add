#pragma once
// A MIDI link opened on the in-process simulated module, as the main page opens it, and a backend
// that records which ports the link asks to open.
#include "core/midi.h"
#include "sim/sim_backend.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include <memory>
#include <set>
#include <string>

namespace velmora::test {

// Lists the simulator's ports (and any extra ones) and records every open; opening goes to the
// simulator, except for the ports named in `refused`, which are listed but do not open (a port
// another program holds).
class RecordingBackend : public platform::MidiBackend {
public:
    explicit RecordingBackend(sim::SimBackend& inner) : inner(inner) {}
    std::vector<platform::PortInfo> ListPorts(platform::PortDirection direction) override {
        return inner.ListPorts(direction);
    }
    std::unique_ptr<platform::MidiOut> OpenOutput(const platform::PortInfo& port) override {
        openedOutputs.push_back(port);
        refusal.clear();
        if (refused.count(port.name) != 0) return Refuse(port);
        return inner.OpenOutput(port);
    }
    std::unique_ptr<platform::MidiIn> OpenInput(const platform::PortInfo& port) override {
        openedInputs.push_back(port);
        refusal.clear();
        if (refused.count(port.name) != 0) return Refuse(port);
        return inner.OpenInput(port);
    }
    std::string LastError() const override { return refusal.empty() ? inner.LastError() : refusal; }
    std::vector<platform::PortInfo> openedOutputs;
    std::vector<platform::PortInfo> openedInputs;
    std::set<std::string> refused;

private:
    std::nullptr_t Refuse(const platform::PortInfo& port) {
        refusal = "The MIDI port \"" + port.name + "\" is in use.";
        return nullptr;
    }
    sim::SimBackend& inner;
    std::string refusal;
};

class SimLinkTest : public ::testing::Test {
protected:
    // The link as the main page makes it; waits until its opening step has run.
    std::unique_ptr<core::MIDI> MakeLink(platform::MidiBackend& backend, int channel = 0, core::PreferredPorts preferred = {}) {
        auto link = std::make_unique<core::MIDI>(backend, &outputs, &inputs, channel, channel, 20, "INTEGRA-7",
                                                 std::move(preferred));
        opened = false;
        QObject::connect(link.get(), &core::MIDI::PortsOpened, link.get(), [this] { opened = true; });
        RunFor(30);  // the opening is queued: it runs in the event loop
        return link;
    }
    std::unique_ptr<core::MIDI> OpenLink(int channel = 0) {
        auto link = MakeLink(sim, channel);
        EXPECT_TRUE(RunUntil([&] { return link->BothPortsOpen(); }));
        return link;
    }
    void TearDown() override { EXPECT_TRUE(sim.Module().rejected.empty()) << "the simulated module refused a message"; }

    const std::vector<platform::MidiMessage>& Received() { return sim.Module().received; }

    sim::SimBackend sim;
    QComboBox outputs;
    QComboBox inputs;
    bool opened = false;
};

}  // namespace velmora::test
