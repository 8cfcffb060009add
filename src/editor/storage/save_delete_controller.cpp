#include "editor/storage/save_delete_controller.h"

#include "core/common_state.h"
#include "core/midi.h"
#include "editor/kit/controls_grid.h"
#include "editor/kit/tone_type.h"
#include "editor/tone_pages.h"
#include "editor/storage/tone_storage.h"
#include "platform/dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velmora::editor {

namespace {

using P = ProgramType;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

SaveDeleteController::SaveDeleteController(Services services, QObject* parent)
    : QObject(parent), services(std::move(services)) {
    confirmWait.setSingleShot(true);
    connect(&confirmWait, &QTimer::timeout, this, [this] {
        if (pending && pending->deleted)
            StoreNotConfirmed(tr("The INTEGRA-7 did not answer after the delete, so the tone may not have been "
                                 "deleted. The lists are as they were; check the connection and delete again."));
        else
            StoreNotConfirmed(tr("The INTEGRA-7 did not answer after the store, so the tone may not have been stored. "
                                 "The lists and the name are as they were; check the connection and store again."));
    });
}

void SaveDeleteController::Leave() {
    leaving = true;
    confirmWait.stop();
    pending.reset();
}

core::CommonState* SaveDeleteController::Common() const {
    return services.common && *services.common ? services.common->get() : nullptr;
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

QString SaveDeleteController::Refusal() const {
    if (services.state->currentPart != 0) return QString::fromLatin1(SAVE_PART_NOTE);
    const core::CommonState* common = Common();
    if (!common || !common->midi) return tr("The INTEGRA-7 is not connected.");
    return {};
}

bool SaveDeleteController::StillOnThePage(ProgramType type) const {
    const EditState& state = *services.state;
    if (leaving || state.currentProgramType != type || state.currentPart != 0 || !state.initDone) return false;
    const ToneTypePages& pages = PagesOf(type);
    return state.currentParameterPageIndex < pages.pages.size() &&
           pages.pages[state.currentParameterPageIndex].role == PageRole::SAVE_DELETE;
}

void SaveDeleteController::SaveClicked() {
    if (const QString refusal = Refusal(); !refusal.isEmpty()) {
        services.showStatus(refusal);
        return;
    }
    auto* box = grid ? grid->Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX)) : nullptr;
    auto* slotList = grid ? grid->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST)) : nullptr;
    if (!box || !slotList) return;
    const ProgramType type = services.state->currentProgramType;
    const int slot = slotList->currentIndex();
    if (slot < 0 || static_cast<std::size_t>(slot) >= slotEntries.size() || slot >= UserBankOf(type).slotCount) return;
    const QString name = box->text();
    // Only a slot known to be empty is written without asking; an unknown one may hold a tone.
    const std::string slotName = SlotName(slotEntries[static_cast<std::size_t>(slot)]);
    if (IsFreeSlotName(slotName)) {
        Store(slot, name);
        return;
    }
    services.dialogs->Ask(services.dialogParent, QStringLiteral("Warning!"),
                          QStringLiteral("Do you wish to overwrite the selected tone with your edits?"),
                          {QStringLiteral("Yes, overwrite selected sound."),
                           QStringLiteral("Eh, overwrite? Nope! Don't touch it!")},
                          this, [this, type, slot, name](int chosen) {
                              if (chosen != 0 || !StillOnThePage(type)) return;
                              Store(slot, name);
                          });
}

void SaveDeleteController::Store(int slot, const QString& text) {
    core::CommonState* common = Common();
    if (!common) return;
    if (pending) return services.showStatus(tr("The last store or delete is still waiting for the INTEGRA-7."));
    EditState& state = *services.state;
    const ProgramType type = state.currentProgramType;
    const std::string stored = StoredName(type, text.toStdString());
    if (auto* box = grid ? grid->Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX)) : nullptr) box->setText(Q(stored));
    auto messages = StoreMessages(type, slot, stored);
    if (messages.empty()) return;
    // A send that returns true only left this program: the lists follow the store once the module
    // has answered the request behind it. Reading the slot back instead would select it, and a
    // store that was lost would then replace the user's edited tone.
    messages.push_back(StoreConfirmRequest(type));
    services.waiting(true);
    for (const auto& m : messages)
        if (!services.send(m)) {
            services.waiting(false);
            const std::string why = common->midi ? common->midi->LastError() : std::string();
            services.showStatus(why.empty() ? tr("The tone was not stored.") : tr("The tone was not stored: %1").arg(Q(why)));
            return;
        }
    pending = PendingStore{type, slot, stored};
    confirmWait.start(services.confirmMs);
}

bool SaveDeleteController::TakeReply(std::span<const std::uint8_t> message) {
    if (leaving) return false;
    if (staleAnswers > 0 && IsStoreConfirmation(services.state->currentProgramType, message)) {
        --staleAnswers;  // the late answer to a store or delete already reported as not confirmed
        return true;
    }
    if (!pending || !IsStoreConfirmation(pending->type, message)) return false;
    FinishStore();
    return true;
}

void SaveDeleteController::LinkLost(const QString& text) {
    if (pending) {
        if (pending->deleted) StoreNotConfirmed(tr("The tone may not have been deleted: %1").arg(text));
        else StoreNotConfirmed(tr("The tone may not have been stored: %1").arg(text));
    }
    staleAnswers = 0;  // what was on its way went with the port
}

void SaveDeleteController::StoreNotConfirmed(const QString& why) {
    confirmWait.stop();
    // Its answer may still come: it must not pass for the confirmation of the next store or delete.
    if (pending) ++staleAnswers;
    pending.reset();
    if (leaving) return;
    services.waiting(false);
    services.showStatus(why);
}

void SaveDeleteController::FinishStore() {
    confirmWait.stop();
    const PendingStore done = *pending;
    pending.reset();
    core::CommonState* common = Common();
    if (!common) return;
    if (done.deleted) {
        ApplyDelete(common->toneList, common->toneNames, common->drumKeyAssignLists,
                    common->PresetDrumKeyAssignListsCount, done.type, done.slot);
        common->currentTone.reset();
        ShowDone(done.type, done.type == P::PCM_SYNTH_TONE);
        return;
    }
    EditState& state = *services.state;
    const ProgramType type = done.type;
    const ToneTypeDescription& d = DescriptionOf(type);
    const std::string category = d.drumKit ? std::string() : services.category();
    const ListUpdate update = ApplyStore(common->toneList, common->toneNames, common->drumKeyAssignLists,
                                         common->PresetDrumKeyAssignListsCount, type, done.slot, category, done.stored);
    // The editor's tone now carries the name it was stored under.
    if (std::string* name = d.name(state.tone)) *name = done.stored;
    // A PCM synth tone's page names the tone by the librarian's current tone (Page()): it follows the store.
    const bool synthTone = type == P::PCM_SYNTH_TONE;
    if (synthTone && common->toneList.IsRow(update.row))
        common->currentTone = catalogue::ToneFromRow(common->toneList.Tones[update.row]);
    ShowDone(type, synthTone);
}

void SaveDeleteController::ShowDone(ProgramType type, bool firstPage) {
    // The user may have gone on while the answer was awaited: a read that runs shows its own page
    // and clears its own wait when it ends, and another page is not replaced by this one.
    if (!services.state->Ready()) return;
    if (StillOnThePage(type)) services.showAgain(firstPage);
    services.waiting(false);
}

void SaveDeleteController::DeleteClicked() {
    if (const QString refusal = Refusal(); !refusal.isEmpty()) {
        services.showStatus(refusal);
        return;
    }
    auto* slotList = grid ? grid->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST)) : nullptr;
    if (!slotList) return;
    const ProgramType type = services.state->currentProgramType;
    const int slot = slotList->currentIndex();
    if (slot < 0 || slot >= UserBankOf(type).slotCount) return;
    services.dialogs->Ask(services.dialogParent, QStringLiteral("Warning!"),
                          QStringLiteral("Do you wish to delete the selected tone?"),
                          {QStringLiteral("Yes, delete selected sound."), QStringLiteral("Oh-oh, NOOO! Please don't!")},
                          this, [this, type, slot](int chosen) {
                              if (chosen != 0 || !StillOnThePage(type)) return;
                              Delete(slot);
                          });
}

void SaveDeleteController::Delete(int slot) {
    core::CommonState* common = Common();
    if (!common) return;
    if (pending) return services.showStatus(tr("The last store or delete is still waiting for the INTEGRA-7."));
    const ProgramType type = services.state->currentProgramType;
    auto messages = DeleteMessages(type, slot);
    if (messages.empty()) return;
    // As a store: the lists follow the delete once the module has answered the request behind it.
    messages.push_back(StoreConfirmRequest(type));
    services.waiting(true);
    for (const auto& m : messages)
        if (!services.send(m)) {
            services.waiting(false);
            const std::string why = common->midi ? common->midi->LastError() : std::string();
            services.showStatus(why.empty() ? tr("The tone was not deleted.") : tr("The tone was not deleted: %1").arg(Q(why)));
            return;
        }
    pending = PendingStore{type, slot, {}, true};
    confirmWait.start(services.confirmMs);
}

}  // namespace velmora::editor
