#include "editor/storage/save_delete_controller.h"

#include "core/common_state.h"
#include "core/midi.h"
#include "core/module_question.h"
#include "editor/kit/controls_grid.h"
#include "editor/kit/tone_type.h"
#include "editor/tone_pages.h"
#include "editor/storage/tone_storage.h"
#include "model/user_memory.h"
#include "platform/dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velmora::editor {

namespace {

using P = ProgramType;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// One store or delete at a time: the module's answer confirms the one that waits.
QString StillWaiting() {
    return SaveDeleteController::tr("The last store or delete is still waiting for the INTEGRA-7.");
}

}  // namespace

SaveDeleteController::SaveDeleteController(Services services, QObject* parent)
    : QObject(parent), services(std::move(services)) {
    confirmWait.setSingleShot(true);
    // The wait can be many seconds behind a burst: a coarse timer would end it a second late.
    confirmWait.setTimerType(Qt::PreciseTimer);
    connect(&confirmWait, &QTimer::timeout, this, [this] {
        const auto& waiting = confirmations.Waiting();
        if (waiting && waiting->store.deleted)
            StoreNotConfirmed(tr("The INTEGRA-7 did not answer after the delete, so the tone may not have been "
                                 "deleted. The slot is listed as not confirmed; check the connection and delete again."));
        else
            StoreNotConfirmed(tr("The INTEGRA-7 did not answer after the store, so the tone may not have been stored. "
                                 "The slot is listed as not confirmed, the name is as it was; check the connection and "
                                 "store again."));
    });
}

void SaveDeleteController::Leave() {
    leaving = true;
    confirmWait.stop();
    // What the page waited for stays unknown, in the shared lists too.
    if (auto store = confirmations.Forget()) MarkNotConfirmed(*store);
}

core::CommonState* SaveDeleteController::Common() const {
    return services.common && *services.common ? services.common->get() : nullptr;
}

const core::SendClock* SaveDeleteController::Clock() const {
    if (services.clock) return services.clock();
    const core::CommonState* common = Common();
    return common && common->midi ? &common->midi->Clock() : nullptr;
}

PageSpec SaveDeleteController::Page() const {
    const EditState& state = *services.state;
    const core::CommonState* common = Common();
    SaveDeletePageInput input;
    input.type = state.currentProgramType;
    input.toneNames = common ? &common->toneNames : nullptr;
    if (state.currentProgramType == P::PCM_SYNTH_TONE) {
        input.nameBox = common && common->currentTone ? common->currentTone->Name.toStdString() : std::string();
    } else {
        const std::string* name = DescriptionOf(state.currentProgramType).name(services.state->tone);
        input.nameBox = name ? Trim(*name) : std::string();
    }
    input.partIndex = state.currentPart;
    input.deleteAllowed = !DriverInUse();
    if (storedSlot && storedSlot->type == state.currentProgramType) input.selectedSlot = storedSlot->slot;
    input.namesBeforeLoss = common && common->ToneNamesBeforeLoss();
    PageSpec page = BuildSaveDeletePage(input);
    // With the vendor's audio driver in use the page offers neither Save nor Delete, as the top bar
    // offers no Play.
    if (DriverInUse())
        for (auto& row : page.rows)
            for (auto& cell : row.cells)
                if (cell.name == SAVE_BUTTON) cell.enabled = false;
    return page;
}

bool SaveDeleteController::DriverInUse() const {
    const core::CommonState* common = Common();
    return common && common->VenderDriverIsInstalled;
}

void SaveDeleteController::Wire(ControlsGrid& shown) {
    grid = &shown;
    auto* box = shown.Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX));
    auto* slotList = shown.Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST));
    auto* save = shown.Control<QPushButton>(QString::fromLatin1(SAVE_BUTTON));
    auto* del = shown.Control<QPushButton>(QString::fromLatin1(DELETE_BUTTON));
    if (!box || !slotList || !save || !del) return;
    storedSlot.reset();  // shown by the page just built
    slotEntries.clear();
    if (const CellSpec* cell = shown.Page().Find(SAVE_SLOT_LIST)) slotEntries = cell->items;
    EditState& state = *services.state;
    connect(box, &QLineEdit::textEdited, this, [this, &state, box, slotList, save] {
        if (state.currentPart != 0 || DriverInUse()) return;
        save->setEnabled(SaveEnabledAfterTyping(slotEntries, slotList->currentIndex(), box->text().toStdString()));
    });
    connect(slotList, &QComboBox::activated, this, [this, &state, box, slotList, save] {
        if (!state.handleControlEvents || state.currentPart != 0) return;
        const SlotPicked picked = OnSlotPicked(slotEntries, slotList->currentIndex(), box->text().toStdString());
        save->setEnabled(picked.saveEnabled && !DriverInUse());
        if (picked.nameBox) box->setText(Q(*picked.nameBox));
    });
    connect(save, &QPushButton::clicked, this, &SaveDeleteController::SaveClicked);
    connect(del, &QPushButton::clicked, this, &SaveDeleteController::DeleteClicked);
}

const core::MIDI* SaveDeleteController::Link() const {
    const core::CommonState* common = Common();
    return common ? common->midi.get() : nullptr;
}

void SaveDeleteController::ShowRefusal(const QString& text) {
    if (!leaving) services.showStatus(text, StatusKind::FAILURE);
}

std::optional<SaveDeleteController::Refused> SaveDeleteController::Refusal() const {
    // Back from a module switched off, part 1 may hold the module's own tone, not the one edited.
    if (services.state->readingOnReturn) return Refused{QString::fromLatin1(READ_AGAIN_REFUSAL), StatusKind::NOTE};
    if (services.state->currentPart != 0) return Refused{QString::fromLatin1(SAVE_PART_NOTE), StatusKind::NOTE};
    const core::CommonState* common = Common();
    if (!common || !common->midi) return Refused{tr("The INTEGRA-7 is not connected."), StatusKind::FAILURE};
    // Nothing would leave, and a question asked now would be about a module that is not there.
    if (common->midi->Lost()) return Refused{common->midi->LostText(), StatusKind::FAILURE};
    // Refused at the click, before any question whose Yes would only be turned down.
    if (Confirming()) return Refused{StillWaiting(), StatusKind::NOTE};
    return std::nullopt;
}

bool SaveDeleteController::StillOnThePage(ProgramType type) const {
    const EditState& state = *services.state;
    if (leaving || state.currentProgramType != type || state.currentPart != 0 || !state.initDone) return false;
    const ToneTypePages& pages = PagesOf(type);
    return state.currentParameterPageIndex < pages.pages.size() &&
           pages.pages[state.currentParameterPageIndex].role == PageRole::SAVE_DELETE;
}

void SaveDeleteController::SaveClicked() {
    if (const auto refusal = Refusal()) {
        services.showStatus(refusal->text, refusal->kind);
        return;
    }
    auto* box = grid ? grid->Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX)) : nullptr;
    auto* slotList = grid ? grid->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST)) : nullptr;
    if (!box || !slotList) return;
    const ProgramType type = services.state->currentProgramType;
    const int slot = slotList->currentIndex();
    if (slot < 0 || static_cast<std::size_t>(slot) >= slotEntries.size() || slot >= model::UserBankOf(type).slotCount) return;
    const QString name = box->text();
    // Only a slot known to be empty is written without asking; an unknown one may hold a tone, and
    // so may one listed as free from names read before the module was lost.
    const std::string slotName = SlotName(slotEntries[static_cast<std::size_t>(slot)]);
    const core::CommonState* common = Common();
    if (IsFreeSlotName(slotName) && common && !common->ToneNamesBeforeLoss()) {
        Store(slot, name);
        return;
    }
    core::ConfirmForModule(
        *services.dialogs,
        {.parent = services.dialogParent,
         .title = QStringLiteral("Warning!"),
         .text = QStringLiteral("Do you wish to overwrite the selected tone with your edits?"),
         .buttons = {QStringLiteral("Yes, overwrite selected sound."),
                     QStringLiteral("Eh, overwrite? Nope! Don't touch it!")},
         .keep = 1,
         .context = this,
         .link = [this] { return Link(); },
         .showFailure = [this](const QString& text) { ShowRefusal(text); }},
        [this, type, slot, name](int chosen) {
            if (chosen != 0 || leaving) return;
            if (const auto refusal = Refusal()) return services.showStatus(refusal->text, refusal->kind);
            if (!StillOnThePage(type)) return;
            Store(slot, name);
        });
}

void SaveDeleteController::Store(int slot, const QString& text) {
    if (!Common()) return;
    EditState& state = *services.state;
    const ProgramType type = state.currentProgramType;
    if (Confirming()) return services.showStatus(StillWaiting(), StatusKind::NOTE);
    const std::string stored = StoredName(type, text.toStdString());
    if (auto* box = grid ? grid->Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX)) : nullptr) box->setText(Q(stored));
    auto messages = StoreMessages(type, slot, stored);
    if (messages.empty()) return;
    const std::string category = DescriptionOf(type).drumKit ? std::string() : services.category();
    Send(std::move(messages), PendingStore{type, slot, stored, category, false, stored});
}

void SaveDeleteController::Delete(int slot) {
    if (!Common()) return;
    if (Confirming()) return services.showStatus(StillWaiting(), StatusKind::NOTE);
    const ProgramType type = services.state->currentProgramType;
    auto messages = DeleteMessages(type, slot);
    if (messages.empty()) return;
    // The free mark went to part 1's temporary tone, which the user still edits: its own name goes
    // back, so that the module, the editor and the next file name it alike.
    std::vector<core::Bytes> nameBack;
    if (const std::string* name = DescriptionOf(type).name(services.state->tone)) nameBack.push_back(NameMessage(type, *name));
    Send(std::move(messages), PendingStore{type, slot, {}, {}, true, StoredName(type, model::UserBankOf(type).freeMark)},
         std::move(nameBack));
}

bool SaveDeleteController::Send(std::vector<core::Bytes> messages, PendingStore store, std::vector<core::Bytes> after) {
    // A send that returns true only left this program: the lists follow the store once the module
    // has answered the request behind it. Reading the slot back instead would select it, and a
    // store that was lost would then replace the user's edited tone.
    const core::Bytes confirm = StoreConfirmRequest(store.type);
    const auto confirmAddress = core::MessageAddress(confirm);
    if (!confirmAddress) return false;
    messages.push_back(confirm);
    services.waiting(true);
    // The name, then the store request (which writes the slot), then the confirming request.
    const std::size_t storeRequest = messages.size() - 2;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (services.send(messages[i])) continue;
        services.waiting(false);
        const core::CommonState* common = Common();
        const QString why = common && common->midi ? Q(common->midi->LastError()) : QString();
        if (i > storeRequest) {
            // The store request left: the slot may hold the tone, but no answer will say so, nor can
            // an answer still owed to an earlier store into the slot (it was asked before this store).
            confirmations.NoLongerCount(
                [&store](const PendingStore& owed) { return owed.type == store.type && owed.slot == store.slot; });
            MarkNotConfirmed(store);
            if (common && common->midi && common->midi->Lost()) cutOffByLoss = store;
            services.showStatus(store.deleted ? tr("The tone may not have been deleted: %1").arg(why)
                                              : tr("The tone may not have been stored: %1").arg(why),
                                StatusKind::FAILURE);
        } else if (store.deleted) {
            services.showStatus(
                why.isEmpty() ? tr("The tone was not deleted.") : tr("The tone was not deleted: %1").arg(why),
                StatusKind::FAILURE);
        } else {
            services.showStatus(
                why.isEmpty() ? tr("The tone was not stored.") : tr("The tone was not stored: %1").arg(why),
                StatusKind::FAILURE);
        }
        return false;
    }
    // Once the confirming request has left, its answer decides; what follows it changes nothing of that.
    for (const auto& m : after)
        if (!services.send(m)) break;
    const core::SendClock* clock = Clock();
    const std::uint64_t request = clock ? clock->LastRequestFor(*confirmAddress) : 0;
    // The wait starts when the confirming request can have left, behind whatever was sent before it.
    const auto queued = clock ? clock->UntilLeft() : std::chrono::milliseconds::zero();
    confirmations.Await(std::move(store), *confirmAddress, request);
    confirmWait.start(queued + std::chrono::milliseconds(services.confirmMs));
    return true;
}

bool SaveDeleteController::TakeReply(std::span<const std::uint8_t> message) {
    if (leaving) return false;
    const auto answer = confirmations.Take(
        [&](const auto& awaited) { return StoreConfirmationName(awaited.store.type, message).has_value(); },
        [&](const auto& awaited) { return StoreConfirmationName(awaited.store.type, message) == awaited.store.answer; },
        Clock());
    using Kind = core::Confirmations<PendingStore>::Kind;
    switch (answer.kind) {
        case Kind::NONE: return false;
        case Kind::STALE: return true;  // the slot stays not confirmed
        case Kind::IN_TIME: {
            confirmWait.stop();
            Apply(*answer.store);
            const bool synthTone = answer.store->type == P::PCM_SYNTH_TONE;
            ShowDone(answer.store->type, synthTone);
            // What the page shows now is this store's or delete's, not the last one's.
            const QString slot = Q(SlotNumber(answer.store->slot));
            services.showStatus(answer.store->deleted ? tr("Slot %1 is empty now.").arg(slot)
                                                      : tr("Stored in slot %1.").arg(slot),
                                StatusKind::DONE);
            return true;
        }
        case Kind::IN_TIME_OTHER: {
            // The store request reached the module before the confirming one, but the name did not:
            // the slot may hold the tone under another name.
            confirmWait.stop();
            MarkNotConfirmed(*answer.store);
            if (leaving) return true;
            services.waiting(false);
            const QString named = Q(StoreConfirmationName(answer.store->type, message).value_or(std::string()));
            services.showStatus(tr("After the %1 the INTEGRA-7 names part 1's tone \"%2\", not \"%3\", so the slot "
                                   "may not hold what was asked. It is listed as not confirmed.")
                                    .arg(answer.store->deleted ? tr("delete") : tr("store"), named.trimmed(),
                                         Q(Trim(answer.store->answer))),
                                StatusKind::FAILURE);
            return true;
        }
        case Kind::LATE: {
            Apply(*answer.store);
            const QString slot = Q(SlotNumber(answer.store->slot));
            services.showStatus(answer.store->deleted
                                    ? tr("The INTEGRA-7 confirmed the delete of slot %1 after all.").arg(slot)
                                    : tr("The INTEGRA-7 confirmed the store into slot %1 after all.").arg(slot),
                                StatusKind::DONE);
            // The slot list shows it; the user stays on the page they are on, and a read that runs
            // shows its own page when it ends.
            if (services.state->Ready() && StillOnThePage(answer.store->type)) services.showAgain(false);
            return true;
        }
    }
    return false;
}

void SaveDeleteController::LinkLost(const QString& text) {
    if (const auto& waiting = confirmations.Waiting()) {
        cutOffByLoss = waiting->store;
        if (waiting->store.deleted) StoreNotConfirmed(tr("The tone may not have been deleted: %1").arg(text));
        else StoreNotConfirmed(tr("The tone may not have been stored: %1").arg(text));
    }
    confirmations.Forget();  // what was on its way went with the port
}

QString SaveDeleteController::TakeCutOffByLoss() {
    if (!cutOffByLoss) return {};
    const PendingStore cut = *cutOffByLoss;
    cutOffByLoss.reset();
    const QString slot = Q(SlotNumber(cut.slot));
    if (cut.deleted)
        return tr("The delete of slot %1 was under way when the INTEGRA-7 was lost, so the slot may or may not be "
                  "empty: it is listed as not confirmed until the user tones are scanned again.")
            .arg(slot);
    return tr("The store into slot %1 was under way when the INTEGRA-7 was lost, so the slot may or may not hold the "
              "tone: it is listed as not confirmed until the user tones are scanned again.")
        .arg(slot);
}

void SaveDeleteController::StoreNotConfirmed(const QString& why) {
    confirmWait.stop();
    // Its answer may still come; until then, or until the next scan, the slot is not known.
    if (const auto store = confirmations.GiveUp()) MarkNotConfirmed(*store);
    if (leaving) return;
    services.waiting(false);
    services.showStatus(why, StatusKind::FAILURE);
}

void SaveDeleteController::MarkNotConfirmed(const PendingStore& store) {
    core::CommonState* common = Common();
    if (!common) return;
    editor::MarkNotConfirmed(common->toneNames, store.type, store.slot);
    if (leaving || !grid || !StillOnThePage(store.type)) return;
    // The list shown takes the mark in place: the name box keeps what the user typed.
    auto* slotList = grid->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST));
    const auto entries = SlotEntries(store.type, common->toneNames);
    if (!slotList || entries.size() != slotEntries.size() || store.slot >= slotList->count()) return;
    slotEntries = entries;
    slotList->setItemText(store.slot, Q(slotEntries[static_cast<std::size_t>(store.slot)]));
}

void SaveDeleteController::Apply(const PendingStore& done) {
    core::CommonState* common = Common();
    if (!common) return;
    EditState& state = *services.state;
    // The editor may show another part or tone type by now: its tone is then not the one stored.
    const bool stillShown = state.currentPart == 0 && state.currentProgramType == done.type;
    if (done.deleted) {
        storedSlot.reset();
        ApplyDelete(common->toneList, common->toneNames, common->drumKeyAssignLists,
                    common->PresetDrumKeyAssignListsCount, done.type, done.slot);
        common->currentTone.reset();
        return;
    }
    const ListUpdate update = ApplyStore(common->toneList, common->toneNames, common->drumKeyAssignLists,
                                         common->PresetDrumKeyAssignListsCount, done.type, done.slot, done.category,
                                         done.stored);
    if (!stillShown) return;
    storedSlot = StoredSlot{done.type, done.slot};
    // The editor's tone now carries the name it was stored under, and part 1 plays it from the slot.
    if (std::string* name = DescriptionOf(done.type).name(state.tone)) *name = done.stored;
    const model::UserBank& bank = model::UserBankOf(done.type);
    state.tone.selectedSound.emplace(bank.msb, static_cast<std::uint8_t>(done.slot / 128),
                                     static_cast<std::uint8_t>(done.slot % 128));
    // So it is the librarian's current tone, when part 1 is the part the main page shows (a PCM synth
    // tone's page names the tone by it too, Page()).
    if (common->CurrentPart == 0 && common->toneList.IsRow(update.row))
        common->currentTone = catalogue::ToneFromRow(common->toneList.Tones[update.row]);
}

void SaveDeleteController::ShowDone(ProgramType type, bool firstPage) {
    // The user may have gone on while the answer was awaited: a read that runs shows its own page
    // and clears its own wait when it ends, and another page is not replaced by this one.
    if (!services.state->Ready()) return;
    if (StillOnThePage(type)) services.showAgain(firstPage);
    services.waiting(false);
}

void SaveDeleteController::DeleteClicked() {
    if (const auto refusal = Refusal()) {
        services.showStatus(refusal->text, refusal->kind);
        return;
    }
    auto* slotList = grid ? grid->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST)) : nullptr;
    if (!slotList) return;
    const ProgramType type = services.state->currentProgramType;
    const int slot = slotList->currentIndex();
    if (slot < 0 || slot >= model::UserBankOf(type).slotCount) return;
    core::ConfirmForModule(
        *services.dialogs,
        {.parent = services.dialogParent,
         .title = QStringLiteral("Warning!"),
         .text = QStringLiteral("Do you wish to delete the selected tone?"),
         .buttons = {QStringLiteral("Yes, delete selected sound."), QStringLiteral("Oh-oh, NOOO! Please don't!")},
         .keep = 1,
         .context = this,
         .link = [this] { return Link(); },
         .showFailure = [this](const QString& text) { ShowRefusal(text); }},
        [this, type, slot](int chosen) {
            if (chosen != 0 || leaving) return;
            if (const auto refusal = Refusal()) return services.showStatus(refusal->text, refusal->kind);
            if (!StillOnThePage(type)) return;
            Delete(slot);
        });
}

}  // namespace velmora::editor
