// libFuzzer target over the studio-set page's read: the read cycle fed any messages in any order
// (fuzz_input.h), with the page's picks in between as the page makes them (its identity question, a
// full read, another studio set's, a part, a part's tone name, "Try again", a lost link, the page
// left) and the time-out's tick. The simulated module answers each request the read sends. No message
// may crash the read or make it send anything but a request; one with more data than the request
// asked changes nothing; what it holds can always be framed for the module, and a studio set read
// from the module's own answers goes back to it without a refusal.
#include "core/sysex.h"
#include "fuzz_input.h"
#include "sim/simulated_module.h"
#include "studioset/read_cycle.h"


#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using velmora::fuzz::Require;
using Bytes = velmora::core::Bytes;
namespace studioset = velmora::studioset;

struct World {
    QCoreApplication* app = nullptr;
    velmora::sim::SimulatedModule pristine;
    // Made the pristine one again before each run: assigning keeps its memory.
    velmora::sim::SimulatedModule module;
};

World& TheWorld() {
    static World* world = [] {
        auto* w = new World;
        w->app = velmora::fuzz::MakeApplication("velmora-fuzz-studio-set-read");
        w->pristine.LogTo("");
        w->pristine.recordTraffic = false;
        // The five tone types in turn, and a user tone the catalogue does not know.
        const int banks[5][2] = {{87, 64}, {86, 64}, {89, 64}, {95, 64}, {88, 64}};
        for (int part = 0; part < 16; ++part)
            Require(w->pristine.LoadTone(part, banks[part % 5][0], banks[part % 5][1], 0).empty(), "the module loads its tones");
        Require(w->pristine.SetUserToneName(velmora::sim::ToneType::PCM_SYNTH_TONE, 4, "Old,Warm OBX"), "a user tone");
        Require(w->pristine.LoadTone(15, 87, 0, 4).empty(), "the module loads the user tone");
        w->module = w->pristine;
        return w;
    }();
    return *world;
}

// What the read shows of itself and of what it has read.
struct Seen {
    std::vector<Bytes> blocks;
    std::array<std::optional<std::string>, velmora::model::StudioSet::kParts> toneNames;
    std::optional<int> studioSetIndex;
    bool running = false;
    bool stalled = false;
    bool answered = false;
    int stepsDone = 0;
    int requestsSent = 0;

    static Seen Of(const studioset::PageModel& model, const studioset::ReadCycle& cycle) {
        return {model.set.Dt1Messages(), model.toneNames, model.studioSetIndex, cycle.Running(), cycle.Stalled(),
                cycle.Answered(), cycle.StepsDone(), cycle.RequestsSent()};
    }
    bool operator==(const Seen&) const = default;
};

void Run(World& world, velmora::fuzz::Input& in) {
    world.module = world.pristine;
    studioset::PageModel model;
    velmora::fuzz::PendingRequest pending;
    Bytes answer;
    bool linkUp = true;
    // Whether every message handed to the read was the module's own answer.
    bool faithful = true;
    studioset::ReadCycle cycle(model, [&](const Bytes& m) {
        Require(m.size() == velmora::core::RQ1_BYTES && m[6] == velmora::core::COMMAND_RQ1, "the read sends only requests");
        if (!linkUp) return false;
        pending.Take(m);
        answer.clear();
        world.module.Receive(m, [&](const velmora::platform::MidiMessage& r) { answer = r; });
        return true;
    });
    cycle.timeoutMs = 0;  // a tick of the event loop is the time-out
    bool fullRead = false;
    QObject::connect(&cycle, &studioset::ReadCycle::Finished, [&](studioset::ReadKind kind) {
        if (kind == studioset::ReadKind::FULL) fullRead = true;
    });

    for (int steps = 0; steps < 400; ++steps) {
        const velmora::fuzz::Step step = velmora::fuzz::NextStep(in, pending, answer);
        if (step.kind == velmora::fuzz::Step::Kind::END) break;
        if (step.kind == velmora::fuzz::Step::Kind::MESSAGE) {
            if (step.message != answer) faithful = false;
            // The module answers with the data asked or less: a message with more at the asked
            // address is nobody's answer, and the read goes on as if it had not come.
            const auto address = velmora::core::MessageAddress(step.message);
            const bool longerThanAsked = pending.known && address && *address == pending.address &&
                                         step.message.size() > velmora::core::DT1_OVERHEAD_BYTES + pending.size;
            const Seen before = Seen::Of(model, cycle);
            const bool taken = cycle.Reply(step.message);
            if (longerThanAsked)
                Require(!taken && Seen::Of(model, cycle) == before, "an answer longer than asked changes nothing");
            continue;
        }
        const int part = in.Byte() % 18 - 1;  // -1 and 16 are no parts
        switch (step.action % 10) {
            case 0: cycle.ReadIdentity(); break;
            case 1: cycle.ReadAll(true); break;
            case 2: cycle.ReadAll(false); break;
            case 3: cycle.ReadPart(part); break;
            case 4: cycle.ReadToneName(part); break;
            case 5: cycle.TryAgain(); break;
            case 6: QCoreApplication::processEvents(); break;
            case 7: linkUp = !linkUp; break;
            case 8: cycle.Stop(); break;
            case 9: model.state.currentPart = static_cast<std::uint8_t>(part < 0 ? 0 : part % 16); break;
        }
    }
    cycle.Stop();
    QCoreApplication::processEvents();

    velmora::fuzz::RequireNothingRefused(world.module);
    if (model.studioSetIndex) Require(*model.studioSetIndex >= 0 && *model.studioSetIndex < 64, "a user studio set");
    for (const auto& name : model.toneNames) {
        if (!name) continue;
        Require(name->size() == 12 || name->size() == 16, "a tone name at its type's length");
        for (const char c : *name) Require(c >= 32 && c <= 126, "a tone name of printable characters");
    }
    const auto messages = model.set.Dt1Messages();
    for (const auto& m : messages) Require(velmora::core::IsSendableSysEx(m) && !m.empty(), "a block framed for the module");
    if (faithful && fullRead) {
        world.module = world.pristine;
        for (const auto& m : messages) world.module.Receive(m, [](const velmora::platform::MidiMessage&) {});
        velmora::fuzz::RequireNothingRefused(world.module);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmora::fuzz::Input in(data, size);
    Run(TheWorld(), in);
    return 0;
}
