// libFuzzer target over the main page's conversation with the module: the reply handler of the
// user-tone scan and of the other chains it shares (the part's tone, the studio-set number and
// names, the readiness probe), and its timer, fed any messages in any order (fuzz_input.h) with the
// page's starts of chains in between. The simulated module answers each request the program sends,
// and its answers wait on the wire in order until the input delivers them, so most runs follow a real
// scan a while before they stray. No message may crash the scan, make the program send what the
// module refuses, or leave the lists the page shows out of shape; one with more data than asked
// changes nothing; and a scan that ends with every answer of the module delivered lists each name in
// its own slot, whatever came between them (but a forged answer to the name scan's last question,
// which nothing can tell from the module's own).
#include "base/trimmed.h"
#include "catalogue/tone_list.h"
#include "core/common_state.h"
#include "core/midi.h"
#include "core/sysex.h"
#include "fuzz_input.h"
#include "requests/module_requests.h"
#include "requests/module_requests_wire.h"
#include "sim/simulated_module.h"


#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace {

using velmora::fuzz::Require;
using velmora::requests::ModuleRequests;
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
        auto* w = new World;
        w->app = velmora::fuzz::MakeApplication("velmora-fuzz-user-tone-scan");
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
        QObject::connect(requests.get(), &ModuleRequests::ChainEnded,
                         [this](ModuleRequests::Chain chain, bool answered) { ChainEnded(chain, answered); });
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
            static const Bytes none;
            const velmora::fuzz::Step step =
                velmora::fuzz::NextStep(in, pending, answers.empty() ? none : answers.front().message);
            if (step.kind == velmora::fuzz::Step::Kind::END) break;
            if (step.kind == velmora::fuzz::Step::Kind::ACTION) {
                Act(step.action);
            } else {
                // The module's next answer is off the wire once it is delivered as it is, while the
                // main page owns the input: one another page takes never reaches the scan, as one
                // lost on the wire does not, and only the same answer given again can stand for it.
                const bool own = !answers.empty() && step.message == answers.front().message &&
                                 state.reactToMidiIn == velmora::core::ReactToMidiIn::MAIN;
                if (own) {
                    if (requests->Ticks() - answers.front().sentTick >= requests->TimeoutTicks()) late = true;
                    answers.pop_front();
                }
                // The name scan's last question is answered with the number it just sent, which an
                // input can forge as easily: taken before the module's answers still on the wire, it
                // ends the scan as the module's own would, and the names are not checked.
                if (!own && namesScanRunning &&
                    requests->queryType == ModuleRequests::QueryType::GET_CURRENT_STUDIO_SET_NUMBER &&
                    velmora::core::MessageAddress(step.message) == velmora::requests::wire::StudioSetSelectAddress())
                    closingForged = true;
                // The module answers with the data asked or less: a message with more at the asked
                // address is nobody's answer, neither taken nor a sign of the chain out of step.
                const auto address = velmora::core::MessageAddress(step.message);
                const bool longerThanAsked = pending.known && address && *address == pending.address &&
                                             step.message.size() > velmora::core::DT1_OVERHEAD_BYTES + pending.size;
                const auto taken = requests->RepliesTaken();
                const bool running = requests->ChainRunning();
                requests->MidiInPort_MessageReceived(step.message);
                if (longerThanAsked)
                    Require(requests->RepliesTaken() == taken && requests->ChainRunning() == running,
                            "an answer longer than asked is passed over");
            }
            CheckLists();
            CheckOwnSlots();
        }
    }

private:
    // The page starts a chain only while none runs; the class refuses otherwise.
    void Start(std::uint8_t which) {
        switch (which % 5) {
            case 0:
            case 1:
                if (requests->StartUserToneScan(which % 5 == 1)) toneScanAnswered = false;
                break;
            case 2: requests->GetToneFromI7(); break;
            case 3: requests->QueryCurrentStudioSetNumber(false); break;
            case 4:
                if (requests->QueryCurrentStudioSetNumber(true)) {
                    namesScanAnswered = false;
                    namesScanRunning = true;
                    closingForged = false;
                }
                break;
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

    // What the program sends reaches the module; its answers wait, in the order it gave them, until
    // the input delivers them.
    void FromProgram(std::span<const std::uint8_t> message) {
        pending.Take(message);
        module.Receive(message, [this](const platform::MidiMessage& reply) { answers.push_back({reply, requests->Ticks()}); });
        velmora::fuzz::RequireNothingRefused(module);
    }

    // A message nobody asked for, or an answer changed, that a scan took for the answer it came
    // before shows through the module's own answer, which then comes with no request out for it. So
    // once a scan has ended answered and the module's every answer has come, each in its time, the
    // scan has taken every name from its own slot's answer.
    void ChainEnded(ModuleRequests::Chain chain, bool answered) {
        if (chain == ModuleRequests::Chain::USER_TONE_SCAN) toneScanAnswered = answered;
        if (chain == ModuleRequests::Chain::STUDIO_SET_NAMES) {
            namesScanAnswered = answered;
            namesScanRunning = false;
        }
    }
    void CheckOwnSlots() {
        if (late || !answers.empty()) return;
        if (namesScanAnswered && !closingForged) {
            Require(state.studioSetNames && state.studioSetNames->size() == 64, "a finished name scan lists 64 names");
            for (std::size_t set = 0; set < 64; ++set)
                Require((*state.studioSetNames)[set] == module.UserStudioSetName(static_cast<int>(set)),
                        "each studio-set name in its own studio set's place");
        }
        if (toneScanAnswered) {
            const auto& types = ModuleRequests::SlotTypes();
            for (std::size_t t = 0; t < types.size(); ++t) {
                const auto& names = state.toneNames[t];
                for (std::size_t slot = 0; slot < names.size(); ++slot) {
                    const int s = static_cast<int>(slot);
                    const std::string own = module.IsUserToneSlotEmpty(kSimTypes[t], s)
                                                ? std::string(types[t].emptyName)
                                                : std::string(velmora::base::Trimmed(module.UserToneName(kSimTypes[t], s)));
                    Require(names[slot] == own, "each user tone's name in its own slot");
                }
            }
        }
    }
    static constexpr velmora::sim::ToneType kSimTypes[5] = {
        velmora::sim::ToneType::PCM_SYNTH_TONE, velmora::sim::ToneType::PCM_DRUM_KIT,
        velmora::sim::ToneType::SUPERNATURAL_ACOUSTIC_TONE, velmora::sim::ToneType::SUPERNATURAL_SYNTH_TONE,
        velmora::sim::ToneType::SUPERNATURAL_DRUM_KIT};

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
        // A part's tone the catalogue has no row for is shown by the name the module gives it.
        if (state.currentTone && !state.toneList.IsRow(state.currentTone->Index)) {
            const auto& tone = *state.currentTone;
            Require(tone.Index == -1 && tone.Name.size() <= 16 &&
                        velmora::catalogue::ToneList::IsBuiltInGroup(tone.Group.toStdString()),
                    "the current tone is a row, or a tone of the module's memory under its own name");
        }
    }

    World& world;
    velmora::core::CommonState& state;
    velmora::fuzz::Input& in;
    velmora::sim::SimulatedModule& module = world.module;
    std::unique_ptr<ModuleRequests> requests;
    velmora::fuzz::PendingRequest pending;
    // The module's answers not yet delivered, each with the tick its request left on.
    struct Answer {
        Bytes message;
        int sentTick;
    };
    std::deque<Answer> answers;
    // An answer came later than the program waits for one: past that, a reply is no longer matched
    // to its request, and the names are not checked.
    bool late = false;
    bool toneScanAnswered = false;
    bool namesScanAnswered = false;
    bool namesScanRunning = false;
    bool closingForged = false;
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
