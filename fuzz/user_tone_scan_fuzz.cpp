// libFuzzer target over the main page's conversation with the module: the reply handler of the
// user-tone scan and of the other chains it shares (the part's tone, the studio-set number and
// names, the readiness probe), and its timer, fed any messages in any order (fuzz_input.h) with the
// page's starts of chains in between. The simulated module answers each request the program sends,
// so most runs follow a real scan a while before they stray. No message may crash the scan, make the
// program send what the module refuses, or leave the lists the page shows out of shape.
#include "core/common_state.h"
#include "core/midi.h"
#include "fuzz_input.h"
#include "librarian/module_requests.h"
#include "sim/simulated_module.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace {

using velmora::fuzz::Require;
using velmora::librarian::ModuleRequests;
namespace platform = velmora::platform;
using Bytes = velmora::core::Bytes;

// One port pair named as the module's; what the program sends goes to `sent`.
class Backend : public platform::MidiBackend {
public:
    std::function<void(std::span<const std::uint8_t>)> sent;

    std::vector<platform::PortInfo> ListPorts(platform::PortDirection) override { return {{"fuzz", "INTEGRA-7"}}; }
    std::unique_ptr<platform::MidiOut> OpenOutput(const platform::PortInfo&) override {
        return std::make_unique<Out>(*this);
    }
    std::unique_ptr<platform::MidiIn> OpenInput(const platform::PortInfo&) override { return std::make_unique<In>(); }

private:
    class Out : public platform::MidiOut {
    public:
        explicit Out(Backend& backend) : backend(backend) {}
        bool Send(std::span<const std::uint8_t> message) override {
            if (backend.sent) backend.sent(message);
            return true;
        }
        std::string Name() const override { return "INTEGRA-7"; }
        void Close() override {}
        bool IsOpen() const override { return true; }

    private:
        Backend& backend;
    };
    class In : public platform::MidiIn {
    public:
        std::string Name() const override { return "INTEGRA-7"; }
        void Close() override {}
        bool IsOpen() const override { return true; }
    };
};

// User tones of every type, two user studio sets, one of them current.
constexpr const char* FIXTURE =
    "tone pcm-synth 1 Warm Pad\n"
    "tone pcm-synth 3 Glass Bell\n"
    "tone pcm-drum 1 My Kit\n"
    "tone sn-acoustic 2 Nylon Gtr\n"
    "tone sn-synth 1 Saw Lead\n"
    "tone sn-drum 1 Brush Kit\n"
    "studio-set 1 Opening\n"
    "studio-set 2 Ballad\n"
    "current-studio-set 2\n";

struct World {
    QCoreApplication* app = nullptr;
    Backend backend;
    std::shared_ptr<velmora::core::CommonState> state;
    velmora::sim::SimulatedModule pristine;
    // The module of the run, made the pristine one again before each: assigning keeps its memory,
    // so a run costs a copy, not a fresh allocation of the whole address map.
    velmora::sim::SimulatedModule module;
    int presetKits = 0;
};

World& TheWorld() {
    static World* world = [] {
        static int argc = 1;
        static char name[] = "velmora-fuzz-user-tone-scan";
        static char* argv[] = {name, nullptr};
        auto* w = new World;
        w->app = new QCoreApplication(argc, argv);
        w->pristine.LogTo("");
        w->pristine.recordTraffic = false;
        Require(w->pristine.SeedFromFixture(FIXTURE).empty(), "the module takes its fixture");
        w->state = std::make_shared<velmora::core::CommonState>();
        w->state->midi = std::make_unique<velmora::core::MIDI>(w->backend, nullptr, nullptr, 0, 0, 1000000);
        w->state->midi->Init();
        Require(w->state->midi->BothPortsOpen(), "the link opens");
        w->presetKits = static_cast<int>(w->state->drumKeyAssignLists.ToneNames.size());
        w->module = w->pristine;
        return w;
    }();
    return *world;
}

class Conversation {
public:
    Conversation(World& world, velmora::fuzz::Input& in) : world(world), state(*world.state), in(in) {
        world.backend.sent = [this](std::span<const std::uint8_t> m) { FromProgram(m); };
        requests = std::make_unique<ModuleRequests>(world.state);
        requests->requestTimeoutTicks = 2;
    }
    // What the run added to the shared state goes at its end, so that every allocation of a run is
    // freed within it (libFuzzer takes anything else for a leak and checks at length).
    ~Conversation() {
        requests.reset();
        world.backend.sent = nullptr;
        state.toneList = velmora::catalogue::ToneList();
        state.toneNames.assign(5, {});
        state.drumKeyAssignLists.ToneNames.resize(static_cast<std::size_t>(world.presetKits));
        state.currentTone.reset();
        state.studioSetNames.reset();
        state.CurrentStudioSet = 0;
        state.SetCurrentPart(0);
        state.reactToMidiIn = velmora::core::ReactToMidiIn::MAIN;
        module = world.pristine;
    }

    void Run() {
        const std::uint8_t first = in.Byte();
        requests->initDone = (first & 1) != 0;
        requests->integra_7Ready = (first & 2) != 0;
        Start(first >> 2);
        for (int steps = 0; steps < 8192; ++steps) {
            const velmora::fuzz::Step step = velmora::fuzz::NextStep(in, pending, answer);
            if (step.kind == velmora::fuzz::Step::Kind::END) break;
            if (step.kind == velmora::fuzz::Step::Kind::ACTION)
                Act(step.action);
            else
                requests->MidiInPort_MessageReceived(step.message);
            CheckLists();
        }
    }

private:
    // The page starts a chain only while none runs; the class refuses otherwise.
    void Start(std::uint8_t which) {
        switch (which % 5) {
            case 0: requests->StartUserToneScan(false); break;
            case 1: requests->StartUserToneScan(true); break;
            case 2: requests->GetToneFromI7(); break;
            case 3: requests->QueryCurrentStudioSetNumber(false); break;
            case 4: requests->QueryCurrentStudioSetNumber(true); break;
        }
    }

    void Act(std::uint8_t action) {
        if (action < 16) {
            for (int i = 0; i < action + 1; ++i) requests->Tick();
        } else if (action < 21) {
            Start(static_cast<std::uint8_t>(action - 16));
        } else if (action == 21) {
            requests->initDone = true;
        } else if (action == 22) {
            requests->AutoUpdateChildLists = !requests->AutoUpdateChildLists;
        } else if (action == 23) {
            state.SetCurrentPart(in.Byte() % 16);
        } else if (action == 24) {
            requests->AskIntegra_7ForResponse();
        } else if (action == 25) {
            // Another page owns the input for a while.
            state.reactToMidiIn = state.reactToMidiIn == velmora::core::ReactToMidiIn::MAIN
                                      ? velmora::core::ReactToMidiIn::EDIT
                                      : velmora::core::ReactToMidiIn::MAIN;
        }
        requests->Progress();
        requests->StudioSetSelectorItems();
    }

    // What the program sends reaches the module; an answer waits until the input delivers it.
    void FromProgram(std::span<const std::uint8_t> message) {
        pending.Take(message);
        if (message.size() == velmora::core::RQ1_BYTES) answer.clear();
        module.Receive(message, [this](const platform::MidiMessage& reply) { answer = reply; });
        velmora::fuzz::RequireNothingRefused(module);
    }

    // The page lists one name per slot of each type, and one row of 88 key names per user kit.
    void CheckLists() {
        const auto& types = ModuleRequests::SlotTypes();
        for (std::size_t t = 0; t < types.size(); ++t)
            Require(static_cast<int>(state.toneNames[t].size()) <= types[t].slotCount, "no more names than slots");
        if (requests->toneNamesRead && !requests->ChainRunning() && !requests->scanning)
            for (std::size_t t = 0; t < types.size(); ++t)
                Require(state.toneNames[t].empty() || static_cast<int>(state.toneNames[t].size()) == types[t].slotCount,
                        "an ended scan lists every slot");
        const auto& kits = state.drumKeyAssignLists.ToneNames;
        for (std::size_t r = static_cast<std::size_t>(world.presetKits); r < kits.size(); ++r)
            Require(kits[r].size() == 90, "a user kit's row holds its group, name and 88 keys");
        if (state.studioSetNames) Require(state.studioSetNames->size() <= 64, "no more studio-set names than studio sets");
        if (state.currentTone) Require(state.toneList.IsRow(state.currentTone->Index), "the current tone is a row");
    }

    World& world;
    velmora::core::CommonState& state;
    velmora::fuzz::Input& in;
    velmora::sim::SimulatedModule& module = world.module;
    std::unique_ptr<ModuleRequests> requests;
    velmora::fuzz::PendingRequest pending;
    Bytes answer;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmora::fuzz::Input in(data, size);
    Conversation(TheWorld(), in).Run();
    return 0;
}
