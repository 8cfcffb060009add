// libFuzzer target over the tone store's confirmation: the Save/Delete controller storing into and
// emptying user slots of one tone type while replies of every shape come in (fuzz_input.h): the
// module's own answers in order, answers lost on the way, changed, cut or damaged, DT1 from anywhere
// and raw bytes, with the user's stores and deletes, the editor reading the tone's common block (a
// request for the confirmation's address), the wait running out, the link lost and the page left and
// entered again in between. The simulated module takes every message as it is sent. No reply may
// crash the controller or make the program send what the module refuses, and the user-tone names
// never say a slot holds what the module does not: each is the module's name of that slot or
// "(not confirmed)".
#include "core/common_state.h"
#include "core/midi.h"
#include "editor/edit_state.h"
#include "editor/tone_pages.h"
#include "editor/kit/tone_type.h"
#include "editor/storage/save_delete_controller.h"
#include "editor/storage/tone_storage.h"
#include "model/user_memory.h"
#include "answers_in_order.h"
#include "fuzz_input.h"
#include "sim/simulated_module.h"


#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

using velmora::fuzz::Require;
namespace editor = velmora::editor;
using editor::ProgramType;
using P = ProgramType;
using Bytes = velmora::core::Bytes;

velmora::sim::ToneType SimType(ProgramType type) {
    switch (type) {
        case P::PCM_SYNTH_TONE: return velmora::sim::ToneType::PCM_SYNTH_TONE;
        case P::PCM_DRUM_KIT: return velmora::sim::ToneType::PCM_DRUM_KIT;
        case P::SUPERNATURAL_ACOUSTIC_TONE: return velmora::sim::ToneType::SUPERNATURAL_ACOUSTIC_TONE;
        case P::SUPERNATURAL_SYNTH_TONE: return velmora::sim::ToneType::SUPERNATURAL_SYNTH_TONE;
        case P::SUPERNATURAL_DRUM_KIT: return velmora::sim::ToneType::SUPERNATURAL_DRUM_KIT;
    }
    return velmora::sim::ToneType::NONE;
}

// The user bank's select MSB of each type, whose preset 64/1 part 1 holds while its type is edited.
constexpr int BANK_MSB[5] = {87, 86, 89, 95, 88};

struct World {
    QCoreApplication* app = nullptr;
    std::shared_ptr<velmora::core::CommonState> common;
    velmora::sim::SimulatedModule pristine[5];  // part 1 holds a preset of the type
    velmora::sim::SimulatedModule module;       // the run's, made a pristine one again first
    int presetKits = 0;
};

World& TheWorld() {
    static World* world = [] {
        auto* w = new World;
        w->app = velmora::fuzz::MakeApplication("velmora-fuzz-tone-store");
        for (int t = 0; t < 5; ++t) {
            auto& m = w->pristine[t];
            m.LogTo("");
            m.recordTraffic = false;
            Require(m.LoadTone(0, BANK_MSB[t], 64, 0).empty(), "the module loads the type's tone");
            // A user tone in slot 2, so a slot list starts with a used slot among the free ones.
            Require(m.SetUserToneName(SimType(static_cast<P>(t)), 1, "Kept tone"), "a user tone");
        }
        w->common = std::make_shared<velmora::core::CommonState>();
        w->presetKits = static_cast<int>(w->common->drumKeyAssignLists.ToneNames.size());
        return w;
    }();
    return *world;
}

class Conversation {
public:
    Conversation(World& world, velmora::fuzz::Input& in)
        : world(world), common(*world.common), in(in), type(static_cast<P>(in.Byte() % 5)) {
        module = world.pristine[static_cast<int>(type)];
        // The names as a scan reads them: the module's own, one per slot.
        const int slotCount = velmora::model::UserBankOf(type).slotCount;
        common.toneNames.assign(5, {});
        for (int slot = 0; slot < slotCount; ++slot)
            common.toneNames[static_cast<std::size_t>(type)].push_back(editor::Trim(module.UserToneName(SimType(type), slot)));
        state.currentProgramType = type;
        state.initDone = state.handleControlEvents = true;
        state.currentParameterPageIndex =
            static_cast<std::uint8_t>(editor::PagesOf(type).IndexOf(editor::PageRole::SAVE_DELETE));
        switch (type) {
            case P::PCM_SYNTH_TONE: state.tone.pCMSynthTone.emplace(); break;
            case P::PCM_DRUM_KIT: state.tone.pCMDrumKit.emplace(); break;
            case P::SUPERNATURAL_ACOUSTIC_TONE: state.tone.superNATURALAcousticTone.emplace(); break;
            case P::SUPERNATURAL_SYNTH_TONE: state.tone.superNATURALSynthTone.emplace(); break;
            case P::SUPERNATURAL_DRUM_KIT: state.tone.superNATURALDrumKit.emplace(); break;
        }
        Enter();
    }
    ~Conversation() {
        controller.reset();
        QCoreApplication::processEvents();
        common.toneList = velmora::catalogue::ToneList();
        common.toneNames.assign(5, {});
        common.drumKeyAssignLists.ToneNames.resize(static_cast<std::size_t>(world.presetKits));
        common.currentTone.reset();
    }

    void Run() {
        for (int steps = 0; steps < 400; ++steps) {
            const velmora::fuzz::Step step = wire.Next(in);
            if (step.kind == velmora::fuzz::Step::Kind::END) break;
            if (step.kind == velmora::fuzz::Step::Kind::ACTION) Act(step.action);
            else controller->TakeReply(step.message);
            CheckNames();
        }
        QCoreApplication::processEvents();
        CheckNames();
    }

private:
    // The page is entered: a new controller over the same shared names.
    void Enter() {
        editor::SaveDeleteController::Services s;
        s.state = &state;
        s.common = &world.common;
        s.send = [this](const Bytes& m) { return Send(m); };
        s.waiting = [](bool) {};
        s.showStatus = [](const QString&, editor::StatusKind) {};
        s.category = [] { return std::string("Ac.Piano"); };
        s.showAgain = [](bool) {};
        s.confirmMs = 0;  // a time-out is one turn of the event loop
        s.clock = [this] { return &wire.clock; };
        controller = std::make_unique<editor::SaveDeleteController>(std::move(s));
    }

    bool Send(const Bytes& m) {
        if (!linkUp) return false;
        Require(velmora::core::IsSendableSysEx(m), "the program sends complete SysEx");
        wire.Sent(module, m);
        return true;
    }

    int Slot() { return in.Byte() % velmora::model::UserBankOf(type).slotCount; }

    void Act(std::uint8_t action) {
        switch (action % 12) {
            case 0:
            case 1:
            case 2: {
                const int slot = Slot();
                const bool before = controller->Confirming();
                controller->Store(slot, in.Utf16(in.Byte() % 20));
                if (!before && controller->Confirming()) waitingSlot = slot;
                break;
            }
            case 3: {
                const int slot = Slot();
                const bool before = controller->Confirming();
                controller->Delete(slot);
                if (!before && controller->Confirming()) waitingSlot = slot;
                break;
            }
            case 4: wire.Lose(); break;
            case 5: {
                // The editor reads the tone's common block: a request for the confirmation's address.
                const editor::ToneTypeDescription& d = editor::DescriptionOf(type);
                const auto* block = d.Block(editor::ParameterPage::COMMON);
                for (const editor::ToneRead& read : d.chain)
                    if (block && read.page == editor::ParameterPage::COMMON) {
                        Send(velmora::core::SystemExclusiveRQ1Message(block->base, velmora::core::SizeBytes(read.size)));
                        break;
                    }
                break;
            }
            case 6: linkUp = !linkUp; break;
            case 7: {
                // A store still waiting is cut off: the return says so of its slot, once, and the
                // slot is listed as not confirmed.
                const bool waited = controller->Confirming();
                const int slot = waitingSlot;
                controller->LinkLost(QStringLiteral("the port is gone"));
                wire.Clear();
                const QString said = controller->TakeCutOffByLoss();
                Require(said.isEmpty() != waited, "the return tells of the store the loss cut off, and of none else");
                if (waited) {
                    Require(said.contains(QString::fromStdString(editor::SlotNumber(slot))), "the slot it names");
                    Require(common.toneNames[static_cast<std::size_t>(type)][static_cast<std::size_t>(slot)] ==
                                editor::NOT_CONFIRMED_SLOT_NAME,
                            "the slot cut off is listed as not confirmed");
                }
                Require(controller->TakeCutOffByLoss().isEmpty(), "told once");
                break;
            }
            case 8:
                controller->Leave();
                Enter();
                break;
            default: QCoreApplication::processEvents(); break;
        }
    }

    // Whatever came, a slot's name is the module's or says it is not known; only the slot of the
    // store that still waits keeps what it held until the answer or the end of the wait.
    void CheckNames() {
        if (!controller->Confirming()) waitingSlot = -1;
        const auto& names = common.toneNames[static_cast<std::size_t>(type)];
        Require(static_cast<int>(names.size()) == velmora::model::UserBankOf(type).slotCount, "one name per slot");
        for (std::size_t slot = 0; slot < names.size(); ++slot) {
            if (names[slot] == editor::NOT_CONFIRMED_SLOT_NAME || static_cast<int>(slot) == waitingSlot) continue;
            Require(names[slot] == editor::Trim(module.UserToneName(SimType(type), static_cast<int>(slot))),
                    "a slot is listed with the module's name or as not confirmed");
        }
        if (common.currentTone) Require(common.toneList.IsRow(common.currentTone->Index), "the current tone is a row");
    }

    World& world;
    velmora::core::CommonState& common;
    velmora::fuzz::Input& in;
    const ProgramType type;
    velmora::sim::SimulatedModule& module = world.module;
    editor::EditState state;
    velmora::fuzz::AnswersInOrder wire;
    std::unique_ptr<editor::SaveDeleteController> controller;
    bool linkUp = true;
    int waitingSlot = -1;  // the slot of the store that waits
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
