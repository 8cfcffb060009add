/*
 * Runs the row of controls that stores, deletes, saves and loads a studio set. A click passes its
 * checks, asks the user where something could be overwritten, then hands the work to the store
 * object or a file picker, whose outcome comes back later through a signal or a callback. Results
 * are written into the page's model and the shared list of slot names, and the controls are then
 * refilled from those two. One routine derives which controls are enabled from the editable flag,
 * a waiting store and an open question, so a change to any of these has to be followed by a call
 * to it.
 */
#include "studioset/storage/storage_bar.h"

#include "core/common_state.h"
#include "core/module_question.h"
#include "core/page.h"
#include "model/user_memory.h"
#include "platform/services.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace velmora::studioset {
namespace {

const QString kNoteTitle = QStringLiteral("Note!");

// Cuts blanks from the end only, so "Pad  " is shown as "Pad" while blanks in front stay. A name
// of nothing but blanks becomes empty, and with an empty name box the store button is disabled.
QString Trimmed(const std::string& name) {
    QString text = QString::fromLatin1(name.c_str());
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text;
}

}  // namespace

StorageBar::StorageBar(PageModel& model, std::shared_ptr<core::CommonState> common, Send send, QWidget* parent)
    : QWidget(parent), model(model), common(std::move(common)), send(std::move(send)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // Adds the button to the row as it makes it, so the order of the calls below is the order on
    // screen.
    const auto button = [&](const char* objectName, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(objectName));
        row->addWidget(b);
        return b;
    };
    fileSave = button("btnFileSave", tr("Save file"));
    fileLoad = button("btnFileLoad", tr("Load file"));
    slotList = new QComboBox(this);
    slotList->setObjectName(QStringLiteral("cbStudioSetSlot"));
    slotList->setMinimumContentsLength(20);
    row->addWidget(slotList);
    name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("tbStudioSetName"));
    // However the text arrives (typed, pasted, dropped), the box holds no more than a studio set's name.
    name->setMaxLength(kStudioSetNameLength);
    name->setPlaceholderText(tr("Studio set name"));
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QLatin1Char('W')) * kStudioSetNameLength);
    row->addWidget(name, 1);
    storeButton = button("btnStudioSetSave", tr("Store"));
    deleteButton = button("btnStudioSetDelete", tr("Delete"));

    // Has to come before the first UpdateEnabled, which asks the store whether it is waiting.
    MakeStore(kStudioSetStoreConfirmMs);
    connect(fileSave, &QPushButton::clicked, this, &StorageBar::SaveFileClicked);
    connect(fileLoad, &QPushButton::clicked, this, &StorageBar::LoadFileClicked);
    connect(storeButton, &QPushButton::clicked, this, &StorageBar::StoreClicked);
    connect(deleteButton, &QPushButton::clicked, this, &StorageBar::DeleteClicked);
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so refilling
    // the list never replaces the text in the name box.
    connect(slotList, &QComboBox::activated, this, &StorageBar::SlotChosen);
    connect(name, &QLineEdit::textChanged, this, [this] { UpdateEnabled(); });
    FillSlots();
    UpdateEnabled();
}

// An answer still awaited can no longer arrive here, so the slot is marked in the shared names,
// which other holders of the common state may go on using. The store and the widgets are children,
// deleted after this body by the base class, so they can still be used.
StorageBar::~StorageBar() {
    if (const auto slot = store->WaitingSlot()) MarkNotConfirmed(*slot);
}

// Services given here take precedence over those of the page the bar sits in; null goes back to
// the page's.
void StorageBar::UseServices(platform::Services* s) { services = s; }

// Deleting the old store also drops the connections made from it, which is why MakeStore makes the
// new object and its connections together.
void StorageBar::SetConfirmMs(int ms) {
    delete store;
    MakeStore(ms);
}

void StorageBar::MakeStore(int confirmMs) {
    // The send function and the clock are looked up when the store calls for them, so a link that
    // is set or replaced later is found. Without a link the clock is null, and without a send
    // function the send counts as failed.
    store = new StudioSetStore([this](const core::Bytes& m) { return send && send(m); }, this, confirmMs,
                               [this]() -> const core::SendClock* {
                                   return common && common->midi ? &common->midi->Clock() : nullptr;
                               });
    connect(store, &StudioSetStore::Done, this, [this](int slot, const QString& slotName, bool deleted) {
        StoreDone(slot, slotName, deleted, false);
    });
    connect(store, &StudioSetStore::ConfirmedLate, this, [this](int slot, const QString& slotName, bool deleted) {
        StoreDone(slot, slotName, deleted, true);
    });
    connect(store, &StudioSetStore::Failed, this, &StorageBar::StoreFailed);
    // The name is marked before the signal goes out, so whoever listens already finds the marker
    // in the shared list.
    connect(store, &StudioSetStore::NotConfirmed, this, [this](int slot) {
        MarkNotConfirmed(slot);
        emit SlotNamesChanged();
    });
}

// The flag is set even when there is no list to mark, because the store and delete clicks read it
// to word their failure message. The return value tells whether the slot was really listed as not
// confirmed.
bool StorageBar::MarkNotConfirmed(int slot) {
    markedNotConfirmed = true;
    if (!common || !common->studioSetNames || slot < 0 || slot >= static_cast<int>(common->studioSetNames->size()))
        return false;
    (*common->studioSetNames)[static_cast<std::size_t>(slot)] = std::string(kNotConfirmedSlotName);
    FillSlots();
    UpdateEnabled();
    return true;
}

// Gives the text to show about a store or delete that was cut off, or an empty string when none
// was waiting. The slot and the kind of request are read before the wait is abandoned.
QString StorageBar::ModuleLost() {
    const auto slot = store->WaitingSlot();
    if (!slot) return {};
    const bool deleted = store->WaitingDelete();
    // The answer went with the ports, and the ports that come back answer nothing asked before.
    store->Abandon();
    // Decides the ending of the text: the sentence about the listing is added only if the marker
    // went into the list.
    const bool listed = MarkNotConfirmed(*slot);
    emit SlotNamesChanged();
    const QString number = QString::fromStdString(SlotEntry(*slot, "")).trimmed();
    const QString what = deleted ? tr("The delete of slot %1 was under way when the INTEGRA-7 was lost, so it may or "
                                      "may not have happened.")
                                       .arg(number)
                                 : tr("The store into slot %1 was under way when the INTEGRA-7 was lost, so it may or "
                                      "may not have happened.")
                                       .arg(number);
    return listed ? what + QLatin1Char(' ') + tr("The slot is listed as not confirmed until its name is read again.")
                  : what;
}

// Asks a Yes/No question and hands on the index of the button: 0 is Yes, 1 is No. Without dialogs
// the callback is not called, so nothing is stored or deleted unasked.
void StorageBar::ConfirmStore(const QString& text, std::function<void(int)> answered) {
    platform::Services* s = ServicesInUse();
    if (s == nullptr || s->dialogs == nullptr) return;
    asking = true;
    UpdateEnabled();
    core::ConfirmForModule(
        *s->dialogs,
        {.parent = this,
         .title = kNoteTitle,
         .text = text,
         .buttons = {tr("Yes"), tr("No")},
         .keep = 1,
         .context = this,
         .link = [this] { return common ? common->midi.get() : nullptr; },
         .showFailure = [this](const QString& failure) { emit Status(failure, editor::StatusKind::FAILURE); }},
        [this, answered = std::move(answered)](int chosen) {
            // Cleared before the callback, so that an UpdateEnabled inside it no longer counts the
            // question as open. The one after it serves callbacks that do not refresh the controls
            // themselves.
            asking = false;
            answered(chosen);
            UpdateEnabled();
        });
}

// Climbs from the parent to the nearest enclosing page at each call, so the bar may be put into a
// page after it was made. Null when neither source has services.
platform::Services* StorageBar::ServicesInUse() const {
    if (services != nullptr) return services;
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* page = qobject_cast<core::Page*>(w)) return page->Context().services;
    return nullptr;
}

void StorageBar::Tell(const QString& text) {
    platform::Services* s = ServicesInUse();
    if (s != nullptr && s->dialogs != nullptr) s->dialogs->Tell(this, kNoteTitle, text, this);
}

// Call this after the model's set or index has changed from outside. The name's signal is blocked
// because the controls are refreshed once at the end, when both the list and the name are in
// place.
void StorageBar::ShowModel() {
    FillSlots();
    const QSignalBlocker blockName(name);
    name->setText(model.set.Common && model.set.Common->Name ? Trimmed(*model.set.Common->Name) : QString());
    UpdateEnabled();
}

void StorageBar::SetEditable(bool on) {
    editable = on;
    UpdateEnabled();
}

bool StorageBar::Reply(const core::Bytes& message) { return store->Reply(message); }

// None means the name is not known, which callers treat differently from an empty slot. The index
// -1 of a list without a selection also ends here.
std::optional<std::string> StorageBar::SlotName(int slot) const {
    if (!common || !common->studioSetNames || slot < 0 ||
        slot >= static_cast<int>(common->studioSetNames->size()))
        return std::nullopt;
    return (*common->studioSetNames)[static_cast<std::size_t>(slot)];
}

void StorageBar::FillSlots() {
    const QSignalBlocker block(slotList);
    // Taken before the clear, which resets the index to -1.
    const int kept = slotList->currentIndex();
    slotList->clear();
    for (int slot = 0; slot < model::kUserStudioSets; ++slot) {
        const auto known = SlotName(slot);
        // Slots are added from 0 upwards without gaps, so an index in the list is the slot number,
        // and the other methods use it as such.
        slotList->addItem(QString::fromLatin1(SlotEntry(slot, known ? *known : std::string(tr("(name not read)").toStdString())).c_str()));
    }
    // The module's current slot wins over the user's selection: with 5 in the model and 9
    // selected, 5 is selected after the refill. With no index in the model, 9 stays. On the first
    // fill without one, -1 undoes the selection the list makes by itself when its first item is
    // added.
    const int current = model.studioSetIndex && *model.studioSetIndex >= 0 && *model.studioSetIndex < model::kUserStudioSets
                            ? *model.studioSetIndex
                            : kept;
    slotList->setCurrentIndex(current);
}

void StorageBar::UpdateEnabled() {
    const bool free = editable && !store->Waiting() && !asking;
    // This flag bars storing and deleting but leaves the file buttons alone.
    const bool driver = common && common->VenderDriverIsInstalled;
    const int slot = slotList->currentIndex();
    const auto slotName = SlotName(slot);
    // A file is written only of a whole set, and a load puts values over a whole set.
    const bool complete = StudioSetFault(model.set).isEmpty();
    fileSave->setEnabled(free && complete);
    fileLoad->setEnabled(free && complete);
    slotList->setEnabled(free);
    name->setEnabled(free);
    storeButton->setEnabled(free && !driver && slot >= 0 && !name->text().isEmpty());
    // Only a slot that may hold a studio set can be emptied.
    deleteButton->setEnabled(free && !driver && slot >= 0 && !(slotName && IsEmptySlotName(*slotName)));
}

void StorageBar::SlotChosen(int slot) {
    const auto slotName = SlotName(slot);
    // A slot not confirmed has no name to offer: the box keeps what the user typed.
    if (slotName && !IsEmptySlotName(*slotName) && *slotName != kNotConfirmedSlotName) name->setText(Trimmed(*slotName));
    // Needed besides the text's own signal, which does not come when the text stays the same or is
    // not replaced, while the delete button depends on the slot.
    UpdateEnabled();
}

void StorageBar::StoreClicked() {
    if (!storeButton->isEnabled()) return;
    const QString text = name->text();
    const int slot = slotList->currentIndex();
    if (text.isEmpty() || slot < 0) return;
    // Compares the beginning of the text, so a longer name that starts with the empty slot's name
    // is refused too.
    if (text.startsWith(QLatin1String(kEmptySlotName.data(), static_cast<qsizetype>(kEmptySlotName.size())))) {
        platform::Services* s = ServicesInUse();
        if (s != nullptr && s->dialogs != nullptr)
            s->dialogs->Ask(this, kNoteTitle, tr("Name of studio set should not be 'INIT STUDIO'. Please use another name."),
                            {tr("Ok")}, this, [](int) {});
        return;
    }
    const std::string stored = StoredStudioSetName(text.toStdU32String());
    // Slot and name are copied at the click, so a later change of the controls cannot redirect the
    // store. Whether the page is editable and the store idle is tested again, since either can
    // change while the question is open.
    const auto go = [this, slot, stored] {
        if (!editable || store->Waiting()) return;
        // Cleared right before the store, so that after a failure it tells whether this very
        // attempt left the slot in doubt, and the message says "may not have been" instead of "was
        // not".
        markedNotConfirmed = false;
        if (!store->Store(slot, stored)) {
            emit SendFailed();
            Tell(markedNotConfirmed ? tr("The studio set may not have been stored: a message did not reach the INTEGRA-7.")
                                    : tr("The studio set was not stored: a message did not reach the INTEGRA-7."));
        }
        UpdateEnabled();
    };
    const auto slotName = SlotName(slot);
    // A slot whose name was not read may hold a studio set: it is asked about like an occupied one,
    // and so is one listed as empty by names read before the module was lost.
    const bool namesCurrent = common && !common->StudioSetNamesBeforeLoss();
    if (slotName && IsEmptySlotName(*slotName) && namesCurrent) {
        go();
        return;
    }
    ConfirmStore(tr("This slot contains another Studio Set. Are you sure you want to overwrite it?"), [go](int chosen) {
        if (chosen == 0) go();
    });
}

void StorageBar::DeleteClicked() {
    if (!deleteButton->isEnabled()) return;
    const int slot = slotList->currentIndex();
    // The delete is given the name of the set in the model, so it cannot start without one.
    if (slot < 0 || !model.set.Common || !model.set.Common->Name) return;
    ConfirmStore(tr("Are you sure wyou want to delete this Studio Set?"), [this, slot](int chosen) {
        markedNotConfirmed = false;
        // All conditions are tested again after the answer, because the model may have been
        // replaced meanwhile. The name has to be checked ahead of the call, which dereferences it.
        if (chosen == 0 && editable && !store->Waiting() && model.set.Common && model.set.Common->Name &&
            !store->Delete(slot, *model.set.Common->Name)) {
            emit SendFailed();
            Tell(markedNotConfirmed ? tr("The slot may not have been emptied: a message did not reach the INTEGRA-7.")
                                    : tr("The slot was not emptied: a message did not reach the INTEGRA-7."));
        }
    });
}

// Brings the shared names, the index and the set's name up to date first, because FillSlots reads
// the names and the index. A delete leaves the name in the model and in the box as they were, so
// the set on the page can still be stored elsewhere under it.
void StorageBar::StoreDone(int slot, const QString& slotName, bool deleted, bool late) {
    const std::string held = slotName.toStdString();
    if (common && common->studioSetNames && slot < static_cast<int>(common->studioSetNames->size()))
        (*common->studioSetNames)[static_cast<std::size_t>(slot)] = held;
    // The store request made the slot the module's current studio set.
    model.studioSetIndex = slot;
    if (common) common->CurrentStudioSet = static_cast<std::uint8_t>(slot);
    if (!deleted && model.set.Common) model.set.Common->Name = held;
    FillSlots();
    if (!deleted) {
        const QSignalBlocker blockName(name);
        name->setText(Trimmed(held));
    }
    UpdateEnabled();
    // Said before the page acts on it, so that what the page then finds (a part not read again) is
    // the last word. The slot goes by its number as the lists show it.
    const QString number = QString::fromStdString(SlotEntry(slot, "")).trimmed();
    if (late)
        emit Status(deleted ? tr("The INTEGRA-7 confirmed the delete of slot %1 after all.").arg(number)
                            : tr("The INTEGRA-7 confirmed the store into slot %1 after all.").arg(number),
                    editor::StatusKind::DONE);
    else
        emit Status(deleted ? tr("Slot %1 is empty now.").arg(number) : tr("Stored in slot %1.").arg(number),
                    editor::StatusKind::DONE);
    emit Stored(deleted);
}

void StorageBar::StoreFailed(const QString& why) {
    Tell(why);
    UpdateEnabled();
}

void StorageBar::SaveFileClicked() {
    if (!fileSave->isEnabled()) return;
    if (const QString fault = StudioSetFault(model.set); !fault.isEmpty()) {
        Tell(tr("The studio set is not completely read, so it cannot be saved yet (%1).").arg(fault));
        return;
    }
    platform::Services* s = ServicesInUse();
    if (s == nullptr || s->filePicker == nullptr) return;
    // Keeps the other actions disabled while the picker is open; the callback lifts this also when
    // the user cancels, which arrives as an empty path.
    asking = true;
    UpdateEnabled();
    const platform::FileChoice choice{QStringLiteral("Plain Text"), {QString::fromLatin1(kStudioSetFileExtension)}, {}};
    s->filePicker->PickSave(this, choice, this, [this](const QString& path) {
        asking = false;
        UpdateEnabled();
        if (path.isEmpty()) return;
        const StudioSetFileSave saved = SaveStudioSetFile(path, model.set, fileWriter);
        if (!saved.error.isEmpty()) Tell(saved.error);
        else emit Status(tr("Saved to %1").arg(saved.path), editor::StatusKind::DONE);
    });
}

void StorageBar::LoadFileClicked() {
    if (!fileLoad->isEnabled()) return;
    platform::Services* s = ServicesInUse();
    if (s == nullptr || s->filePicker == nullptr) return;
    asking = true;
    UpdateEnabled();
    const platform::FileChoice choice{QStringLiteral("Plain Text"), {QString::fromLatin1(kStudioSetFileExtension)}, {}};
    s->filePicker->PickOpen(this, choice, this, [this](const QString& path) {
        asking = false;
        UpdateEnabled();
        if (!path.isEmpty()) LoadFile(path);
    });
}

// Sends the file's values first and changes the model only after the last message went out. A file
// that cannot be read, or a send that fails, leaves the model untouched, and Loaded is not
// emitted.
void StorageBar::LoadFile(const QString& path) {
    // Tested here as well as at the click, since a read of the module can begin while the picker
    // is open.
    if (!editable) {
        Tell(tr("The studio set is being read from the INTEGRA-7; load the file when the read has finished."));
        return;
    }
    const StudioSetFileRead read = LoadStudioSetFile(path);
    if (!read.loaded) {
        Tell(read.error);
        return;
    }
    // Every value the file holds goes out, system common and all 16 parts with their tones and
    // the channels' phase locks; what it lacks was not read from it and is not sent.
    for (const core::Bytes& m : read.loaded->Dt1Messages())
        if (!send || !send(m)) {
            emit SendFailed();
            Tell(tr("The file was not loaded completely: the INTEGRA-7 could not be reached, so it may hold part of "
                    "it. The page reads the studio set from it again before it takes a change."));
            emit LoadCutOff();
            return;
        }
    // Built beside the model's set, because the loop below compares the two part by part before
    // the old one is replaced.
    model::StudioSet merged = MergedStudioSet(model.set, *read.loaded);
    for (int part = 0; part < model::StudioSet::kParts; ++part) {
        const auto& before = model.set.PartMainSettings[static_cast<std::size_t>(part)];
        const auto& after = merged.PartMainSettings[static_cast<std::size_t>(part)];
        // A part's tone is compared as bank select MSB, LSB and program together: 87, 64, 5
        // against 87, 64, 6 differs and drops the name, while equal triples keep it. A part
        // without settings counts as three unknown values, so unknown before and after is no
        // change.
        const auto tone = [](const std::optional<model::StudioSet_PartMainSettings>& s) {
            return s ? std::tuple(s->ToneBankSelectMSB, s->ToneBankSelectLSB, s->ToneProgramNumber)
                     : std::tuple(model::Known<std::uint8_t>{}, model::Known<std::uint8_t>{}, model::Known<std::uint8_t>{});
        };
        // Another tone's name is not known until its part is read again.
        if (tone(before) != tone(after)) model.toneNames[static_cast<std::size_t>(part)].reset();
    }
    model.set = std::move(merged);
    ShowModel();
    emit Status(tr("Loaded from %1").arg(path), editor::StatusKind::DONE);
    // Comes last, so that listeners find the merged set, the dropped tone names and the refreshed
    // controls.
    emit Loaded();
}

}  // namespace velmora::studioset
