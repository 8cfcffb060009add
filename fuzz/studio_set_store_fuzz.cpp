// libFuzzer target over the studio-set store's confirmation: stores into and deletes of user studio
// sets while replies of every shape come in (fuzz_input.h): the module's own answers in order, answers
// lost on the way, changed, cut or damaged, DT1 from anywhere and raw bytes, with the page reading the
// set's common block (a request for the confirmation's address), the wait running out, a failing link
// and the page left in between. The simulated module takes every message as it is sent. No reply may
// crash the store or make it send what the module refuses, a store or delete is said to be done only
// when the module's slot holds what it names, and each store ends in one outcome.
#include "core/midi.h"
#include "answers_in_order.h"
#include "fuzz_input.h"
#include "model/studio_set.h"
#include "model/user_memory.h"
#include "sim/simulated_module.h"
#include "studioset/storage/studio_set_store.h"


#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace {

using velmora::fuzz::Require;
namespace studioset = velmora::studioset;
using Bytes = velmora::core::Bytes;

struct World {
    QCoreApplication* app = nullptr;
    velmora::sim::SimulatedModule pristine;
    velmora::sim::SimulatedModule module;  // the run's, made the pristine one again first
};

World& TheWorld() {
    static World* world = [] {
        auto* w = new World;
        w->app = velmora::fuzz::MakeApplication("velmora-fuzz-studio-set-store");
        w->pristine.LogTo("");
        w->pristine.recordTraffic = false;
        Require(w->pristine.SetUserStudioSetName(0, "Strings         "), "a user studio set");
        w->module = w->pristine;
        return w;
    }();
    return *world;
}

class Conversation {
public:
    Conversation(World& world, velmora::fuzz::Input& in) : world(world), in(in) {
        world.module = world.pristine;
        Enter();
    }
    ~Conversation() {
        store.reset();
        QCoreApplication::processEvents();
    }

    void Run() {
        for (int steps = 0; steps < 400; ++steps) {
            const velmora::fuzz::Step step = wire.Next(in);
            if (step.kind == velmora::fuzz::Step::Kind::END) break;
            if (step.kind == velmora::fuzz::Step::Kind::ACTION) {
                Act(step.action);
                continue;
            }
            store->Reply(step.message);
            Require(store->Waiting() == waitingSlot.has_value(), "the store waits exactly until its outcome");
        }
        QCoreApplication::processEvents();
    }

private:
    void Enter() {
        // No wait of its own: a time-out is one turn of the event loop.
        store = std::make_unique<studioset::StudioSetStore>([this](const Bytes& m) { return Send(m); }, nullptr, 0,
                                                            [this] { return &wire.clock; });
        QObject::connect(store.get(), &studioset::StudioSetStore::Done, [this](int slot, const QString& name, bool) {
            Outcome(slot);
            Require(world.module.UserStudioSetName(slot) == name.toStdString(), "a confirmed slot holds what it names");
        });
        QObject::connect(store.get(), &studioset::StudioSetStore::ConfirmedLate,
                         [this](int slot, const QString& name, bool) {
                             // The newer store's request was for the same name: the answer cannot be told apart.
                             Require(!store->Waiting(), "a late answer does not count while a newer store waits");
                             Require(world.module.UserStudioSetName(slot) == name.toStdString(),
                                     "a slot confirmed late holds what it names");
                         });
        // A time-out and a wrong answer say NotConfirmed, then Failed, once.
        QObject::connect(store.get(), &studioset::StudioSetStore::NotConfirmed, [this](int slot) {
            Require(slot >= 0 && slot < velmora::model::kUserStudioSets, "a user slot");
            notConfirmed = true;
        });
        QObject::connect(store.get(), &studioset::StudioSetStore::Failed, [this](const QString& why) {
            Require(!why.isEmpty(), "a failure says why");
            Require(notConfirmed, "a failure leaves its slot not confirmed");
            notConfirmed = false;
            Require(waitingSlot.has_value(), "a failure ends the waiting store");
            Outcome(*waitingSlot);
        });
    }

    // The store that waited has its outcome: exactly one.
    void Outcome(int slot) {
        Require(waitingSlot.has_value() && *waitingSlot == slot, "the outcome is the waiting store's");
        waitingSlot.reset();
    }

    bool Send(const Bytes& m) {
        if (!linkUp || (failAfter >= 0 && failAfter-- == 0)) return false;
        Require(velmora::core::IsSendableSysEx(m), "the store sends complete SysEx");
        wire.Sent(world.module, m);
        return true;
    }

    void Act(std::uint8_t action) {
        switch (action % 10) {
            case 0:
            case 1:
            case 2: {
                const int slot = in.Byte() % velmora::model::kUserStudioSets;
                const std::string name = studioset::StoredStudioSetName(in.Utf16(in.Byte() % 20).toStdU32String());
                Begin(slot, store->Store(slot, name));
                break;
            }
            case 3: {
                const int slot = in.Byte() % velmora::model::kUserStudioSets;
                Begin(slot, store->Delete(slot, studioset::StoredStudioSetName(U"My set")));
                break;
            }
            case 4: wire.Lose(); break;
            case 5: {
                // The page reads the set's common block: a request for the confirmation's address.
                const auto block = velmora::model::StudioSetBlockAddress(velmora::model::StudioSetBlock::Common);
                const int size = velmora::model::StudioSetBlockSize(velmora::model::StudioSetBlock::Common);
                if (block) Send(velmora::core::SystemExclusiveRQ1Message(*block, velmora::core::SizeBytes(static_cast<std::uint32_t>(size))));
                break;
            }
            case 6: linkUp = !linkUp; break;
            case 7: failAfter = in.Byte() % 4; break;  // the next store's n-th message does not leave
            case 8:
                store->Abandon();
                store.reset();
                waitingSlot.reset();
                notConfirmed = false;
                Enter();
                break;
            default: QCoreApplication::processEvents(); break;
        }
    }

    void Begin(int slot, bool started) {
        const bool wasWaiting = waitingSlot.has_value();
        if (started) {
            Require(!wasWaiting, "one store at a time");
            waitingSlot = slot;
        }
        Require(store->Waiting() == waitingSlot.has_value(), "the store waits exactly while it says so");
        failAfter = -1;
        notConfirmed = false;
    }

    World& world;
    velmora::fuzz::Input& in;
    velmora::fuzz::AnswersInOrder wire;
    std::unique_ptr<studioset::StudioSetStore> store;
    std::optional<int> waitingSlot;
    bool notConfirmed = false;
    bool linkUp = true;
    int failAfter = -1;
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
