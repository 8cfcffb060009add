#include "studioset/studio_set_page.h"

#include "core/common_state.h"
#include "core/midi.h"
#include "core/module_question.h"
#include "model/user_memory.h"
#include "platform/dialogs.h"
#include "requests/module_requests.h"
#include "requests/studio_set_names_question.h"
#include "studioset/panels/second_column.h"
#include "studioset/parts/part_controls.h"
#include "studioset/parts/part_panel.h"
#include "studioset/storage/storage_bar.h"
#include "studioset/storage/studio_set_store.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora::studioset {
namespace {

using editor::StatusKind;

constexpr std::uint8_t kStudioSetControlChannel = 15;  // MIDI channel 16
// The main page's conversation ticks every 10 ms; its time-outs count those ticks.
constexpr int kNameScanTickMs = 10;
// A display frame: a bar that moves more often shows nobody anything more.
constexpr int kProgressFrameMs = 16;

// The seven pages of a part, in the order the part panel numbers them.

QString Number(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

EditStudioSet::EditStudioSet(core::PageContext context, QWidget* parent) : core::Page(context, parent) {
    setObjectName(QStringLiteral("EditStudioSet"));
    auto* layout = new QVBoxLayout(this);

    PleaseWaitWhileScanning = new QLabel(tr("Please wait while reading the studio set from your INTEGRA-7..."), this);
    PleaseWaitWhileScanning->setObjectName(QStringLiteral("PleaseWaitWhileScanning"));
    PleaseWaitWhileScanning->setAlignment(Qt::AlignCenter);
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 1);
    Progress->setValue(0);
    layout->addWidget(PleaseWaitWhileScanning);
    layout->addWidget(Progress);

    MainStudioSet = new QWidget(this);
    MainStudioSet->setObjectName(QStringLiteral("MainStudioSet"));
    auto* main = new QVBoxLayout(MainStudioSet);
    main->setContentsMargins(0, 0, 0, 0);
    auto* selectors = new QHBoxLayout;
    cbStudioSetSelector = new QComboBox(MainStudioSet);
    cbStudioSetSelector->setObjectName(QStringLiteral("cbStudioSetSelector"));
    cbStudioSetSelector->setMinimumContentsLength(22);
    cbStudioSetPartSelector = new QComboBox(MainStudioSet);
    cbStudioSetPartSelector->setObjectName(QStringLiteral("cbStudioSetPartSelector"));
    for (int p = 1; p <= model::StudioSet::kParts; ++p) cbStudioSetPartSelector->addItem(tr("Part %1").arg(p));
    cbStudioSetPartSubSelector = new QComboBox(MainStudioSet);
    cbStudioSetPartSubSelector->setObjectName(QStringLiteral("cbStudioSetPartSubSelector"));
    for (const PartPage& page : PartPages()) cbStudioSetPartSubSelector->addItem(tr(page.caption.data()));
    selectors->addWidget(new QLabel(tr("Studio set"), MainStudioSet));
    selectors->addWidget(cbStudioSetSelector, 2);
    selectors->addSpacing(12);
    selectors->addWidget(cbStudioSetPartSelector, 1);
    selectors->addWidget(cbStudioSetPartSubSelector, 1);
    main->addLayout(selectors);

    const Send send = [this](const core::Bytes& m) { return SendToModule(m); };
    body = new QHBoxLayout;
    column = new QWidget(MainStudioSet);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    body->addWidget(column, 2);
    main->addLayout(body, 1);
    layout->addWidget(MainStudioSet, 1);

    // Between the panels and the bottom bar, a room kept for the status line whether it says anything
    // or not: a line that comes or goes takes nothing from the panels (whose scroll bars would come
    // and go with it), and the bar's buttons stay where the user aims at them.
    auto* statusRoom = new QWidget(this);
    statusRoom->setObjectName(QStringLiteral("StudioSetStatusRoom"));
    auto* statusRow = new QHBoxLayout(statusRoom);
    statusRow->setContentsMargins(0, 0, 0, 0);
    tbStudioSetStatus = new core::StatusLine(2, statusRoom);
    tbStudioSetStatus->setObjectName(QStringLiteral("tbStudioSetStatus"));
    btnStudioSetTryAgain = new QPushButton(tr("Try again"), statusRoom);
    btnStudioSetTryAgain->setObjectName(QStringLiteral("btnStudioSetTryAgain"));
    btnStudioSetTryAgain->ensurePolished();
    statusRow->addWidget(tbStudioSetStatus, 1);
    statusRow->addWidget(btnStudioSetTryAgain, 0, Qt::AlignTop);
    statusRoom->setFixedHeight(std::max(tbStudioSetStatus->RoomHeight(), btnStudioSetTryAgain->sizeHint().height()));
    layout->addWidget(statusRoom);
    tbStudioSetStatus->hide();
    btnStudioSetTryAgain->hide();

    Buttons = new QWidget(this);
    Buttons->setObjectName(QStringLiteral("Buttons"));
    buttons = new QHBoxLayout(Buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    btnStudioSetReturn = new QPushButton(tr("Return"), Buttons);
    btnStudioSetReturn->setObjectName(QStringLiteral("btnStudioSetReturn"));
    buttons->addStretch(1);
    buttons->addWidget(btnStudioSetReturn);
    layout->addWidget(Buttons);

    cycle = new ReadCycle(model, send, this);
    progressTimer.setSingleShot(true);
    progressTimer.setInterval(kProgressFrameMs);
    connect(&progressTimer, &QTimer::timeout, this, &EditStudioSet::ShowProgress);
    connect(cycle, &ReadCycle::Progressed, this, [this](int done, int total) {
        // The bar follows when the frame is over: the replies that came meanwhile move it once.
        progressDone = done;
        progressTotal = total;
        if (!progressTimer.isActive()) progressTimer.start();
        // A late answer, or one to "Try again", carries the read on: the complaint is over.
        if (!cycle->Stalled() && !btnStudioSetTryAgain->isHidden()) ClearStatus();
        // A request has just left: a piece of the panels is built while its reply is on the wire.
        if (!panelsBuilt && !piecePending && cycle->Running()) {
            piecePending = true;
            QTimer::singleShot(0, this, [this] {
                piecePending = false;
                if (!leaving && !panelsBuilt) panelsBuilt = BuildSome();
            });
        }
    });
    connect(cycle, &ReadCycle::Finished, this, &EditStudioSet::ReadEnded);
    connect(cycle, &ReadCycle::TimedOutWaiting, this, &EditStudioSet::ReadTimedOut);
    connect(cycle, &ReadCycle::NotSent, this, &EditStudioSet::ReadNotSent);

    // Only the user's picks act (activated); what the page selects itself never does.
    connect(cbStudioSetSelector, &QComboBox::activated, this, &EditStudioSet::StudioSetChosen);
    connect(cbStudioSetPartSelector, &QComboBox::activated, this, &EditStudioSet::PartChosen);
    connect(cbStudioSetPartSubSelector, &QComboBox::activated, this, &EditStudioSet::PartPageChosen);
    connect(btnStudioSetTryAgain, &QPushButton::clicked, this, &EditStudioSet::TryAgain);
    connect(btnStudioSetReturn, &QPushButton::clicked, this, [this] {
        if (commonState) NavigateTo(core::PageKind::MAIN_PAGE, commonState);
    });
    scanTimer.setInterval(kNameScanTickMs);
    connect(&scanTimer, &QTimer::timeout, this, [this] {
        if (!nameScan) return;
        nameScan->Tick();
        if (commonState && commonState->studioSetNames) {
            Progress->setRange(0, model::kUserStudioSets);
            Progress->setValue(static_cast<int>(commonState->studioSetNames->size()));
        }
    });

    MainStudioSet->hide();
    UpdateEditable();
}

EditStudioSet::~EditStudioSet() = default;

// The panels are not needed before the read is in: they are built while it is on the wire, one
// piece after each request, so that no reply waits for them (a piece takes a millisecond at most,
// less than a request and its reply take on the wire at the USB rate). The part panel and the
// storage bar work on the shared state, which the page has only once it is navigated to.
bool EditStudioSet::BuildSome() {
    // What the panels send is the user's doing.
    const Send send = [this](const core::Bytes& m) { return SendChange(m); };
    if (secondColumn == nullptr) {
        secondColumn = new SecondColumn(model, send, column);
        secondColumn->UseDialogs(Context().services ? Services().dialogs : nullptr,
                                 [this] { return commonState ? commonState->midi.get() : nullptr; });
        column->layout()->addWidget(secondColumn);
        UpdateEditable();
        return false;
    }
    if (partPanel == nullptr) {
        partPanel = new PartPanel(model, commonState, send, MainStudioSet);
        partPanel->SetDialogs(Context().services ? Services().dialogs : nullptr);
        partPanel->ShowPage(model.state.currentParameterPageIndex);
        body->insertWidget(0, partPanel, 3);
        UpdateEditable();
        return false;
    }
    if (storageBar == nullptr) {
        storageBar = new StorageBar(model, commonState, send, Buttons);
        buttons->insertWidget(0, storageBar, 4);
        ConnectPanels();
        UpdateEditable();
        return false;
    }
    // The search results take the second column's place: in place and styled before the first
    // keystroke shows them.
    if (QWidget* results = partPanel->SearchResults(); results != nullptr && results->parentWidget() != column) {
        column->layout()->addWidget(results);
        results->hide();
        results->ensurePolished();
        return false;
    }
    return partPanel->PrepareSome();
}

void EditStudioSet::FinishBuilding() {
    while (!panelsBuilt) panelsBuilt = BuildSome();
}

void EditStudioSet::ConnectPanels() {
    connect(partPanel, &PartPanel::ToneWritten, this, &EditStudioSet::ToneWritten);
    connect(partPanel, &PartPanel::SearchShown, this, [this](bool shown) {
        QWidget* results = partPanel->SearchResults();
        if (results != nullptr && results->parentWidget() != column) column->layout()->addWidget(results);
        if (results != nullptr) results->setVisible(shown);
        secondColumn->setVisible(!shown || results == nullptr);
    });
    const auto failed = [this] { ShowStatus(tr("A change could not be sent to the INTEGRA-7."), StatusKind::FAILURE); };
    connect(partPanel, &PartPanel::SendFailed, this, failed);
    connect(secondColumn, &SecondColumn::SendFailed, this, failed);
    connect(storageBar, &StorageBar::SendFailed, this, failed);
    connect(partPanel, &PartPanel::Status, this, &EditStudioSet::ShowPanelStatus);
    connect(secondColumn, &SecondColumn::Status, this, &EditStudioSet::ShowPanelStatus);
    connect(storageBar, &StorageBar::Status, this, &EditStudioSet::ShowPanelStatus);
    connect(storageBar, &StorageBar::Stored, this, [this](bool deleted) {
        // The names changed with the store or delete: the selector reads them anew.
        FillStudioSetSelector();
        SelectShown();
        // A delete put the module's current set back under its own name: its part is read again.
        if (deleted && !cycle->ReadPart(model.state.currentPart))
            ShowStatus(tr("The part could not be read again."), StatusKind::FAILURE);
        UpdateEditable();
    });
    // A slot not confirmed is listed so in both lists of the names.
    connect(storageBar, &StorageBar::SlotNamesChanged, this, [this] {
        FillStudioSetSelector();
        SelectShown();
    });
    connect(storageBar, &StorageBar::LoadCutOff, this, &EditStudioSet::LoadCutOff);
    connect(storageBar, &StorageBar::Loaded, this, [this] {
        partPanel->ShowPart();
        secondColumn->ShowModel();
        storageBar->ShowModel();
        // A part the file gave another tone has its name read; the other parts' when they are shown.
        const int part = model.state.currentPart;
        if (!model.toneNames[static_cast<std::size_t>(part)] && !cycle->ReadToneName(part))
            ShowStatus(tr("The name of the part's tone could not be read."), StatusKind::FAILURE);
        UpdateEditable();
    });
}

// A store or delete waiting for its confirmation counts too: its answer makes the stored slot the
// current set, which must not land on a set the user picked meanwhile.
bool EditStudioSet::Reading() const { return cycle->Running() || (nameScan && nameScan->ChainRunning()); }

bool EditStudioSet::Busy() const { return Reading() || (storageBar && storageBar->Confirming()); }

void EditStudioSet::OnNavigatedTo(const core::NavParam& param) {
    commonState = core::SharedStateOf(param);
    const bool linked = commonState && commonState->midi && commonState->midi->midiOutPort &&
                        commonState->midi->midiInPort && !commonState->midi->Lost();
    if (!linked) {
        // Nothing can be read without both ports: as start-up does, the page says so on its own.
        QTimer::singleShot(0, this, [this] { LeaveForCommunicationError(); });
        return;
    }
    commonState->reactToMidiIn = core::ReactToMidiIn::EDIT_STUDIO_SET;
    ListenToInput();
    connect(commonState->midi.get(), &core::MIDI::PortLost, this, &EditStudioSet::ModuleLost);
    connect(commonState->midi.get(), &core::MIDI::PortsOpened, this, &EditStudioSet::ModuleBack);
    model.state.currentPart = commonState->CurrentPart < model::StudioSet::kParts ? commonState->CurrentPart : 0;
    FillStudioSetSelector();
    SelectShown();
    entering = true;
    ShowReading(true);
    // The first request leaves now; the panels are made while the module answers.
    cycle->ReadIdentity();
    UpdateEditable();
}

void EditStudioSet::OnLeaving() {
    leaving = true;
    cycle->Stop();
    scanTimer.stop();
    progressTimer.stop();
    if (nameScan && nameScan->ChainRunning() && commonState) {
        // A scan cut short publishes no names, and the module goes back to the set it was on.
        commonState->studioSetNames.reset();
        nameScan->SetStudioSet(nameScan->currentStudioSetSelect);
    }
    disconnect(inputConnection);
}

void EditStudioSet::ListenToInput() {
    disconnect(inputConnection);
    inputConnection = connect(commonState->midi->midiInPort.get(), &platform::MidiIn::MessageReceived, this,
                              &EditStudioSet::MessageReceived);
}

bool EditStudioSet::SendToModule(const core::Bytes& message) {
    if (leaving || linkLost || !commonState || !commonState->midi) return false;
    if (commonState->midi->SendSystemExclusive(message)) return true;
    NotGot();
    return false;
}

bool EditStudioSet::SendChange(const core::Bytes& message) {
    if (!SendToModule(message)) return false;
    // A "Yes" that wrote nothing over the module's loss is told until the user goes on: the next
    // change, store, delete or file load that leaves ends it.
    if (lostWhileAskedShown) ClearStatus();
    return true;
}

void EditStudioSet::NotGot() {
    ShowStatus(tr("The INTEGRA-7 did not get the message: %1").arg(QString::fromStdString(commonState->midi->LastError())),
               StatusKind::FAILURE);
}

void EditStudioSet::MessageReceived(const platform::MidiMessage& message) {
    if (leaving || !commonState) return;
    if (nameScan && nameScan->ChainRunning()) {
        nameScan->MidiInPort_MessageReceived(message);
        return;
    }
    if (commonState->reactToMidiIn != core::ReactToMidiIn::EDIT_STUDIO_SET) return;
    if (storageBar != nullptr && storageBar->Reply(message)) return;
    cycle->Reply(message);
}

// ---------------------------------------------------------------- the entry

void EditStudioSet::IdentityRead() {
    if (model.studioSetIndex) commonState->CurrentStudioSet = static_cast<std::uint8_t>(*model.studioSetIndex);
    if (cycle->identityRefused)
        ShowStatus(tr("The INTEGRA-7 names no user studio set as its current one, so none is selected. Choose one "
                      "to store into or to read."),
                   StatusKind::NOTE);
    // Read again, the set is read as the names stand: the question belongs to the entry. Names read
    // before the module was lost are asked about again, as names never read are.
    const bool namesCurrent = commonState->studioSetNames && !commonState->StudioSetNamesBeforeLoss();
    if (namesCurrent || readAgain) StartFullRead(true);
    else AskNameScan();
}

void EditStudioSet::AskNameScan() {
    // The scan selects each studio set in turn, which loses the unsaved changes of the module's
    // current one: the user decides, as on the main page. Without the names the numbers stand alone.
    platform::Dialogs* dialogs = Context().services ? Services().dialogs : nullptr;
    if (dialogs == nullptr) {
        // Nobody to ask: the numbers change nothing on the module.
        StartFullRead(true);
        return;
    }
    // Nothing is read while the user thinks: no word of a read, no bar.
    Progress->hide();
    PleaseWaitWhileScanning->hide();
    requests::AskStudioSetNames(*dialogs, this, this, [this](bool readTheNames) {
        if (leaving || linkLost) return;
        // Old names go either way: read anew, or the numbers stand alone as the answer says.
        if (commonState->StudioSetNamesBeforeLoss()) {
            commonState->studioSetNames.reset();
            FillStudioSetSelector();
        }
        if (readTheNames) StartNameScan();
        else StartFullRead(true);
    });
}

void EditStudioSet::StartNameScan() {
    PleaseWaitWhileScanning->setText(tr("Please wait while reading the studio-set names from your INTEGRA-7..."));
    ShowReading(true);
    nameScan = std::make_unique<requests::ModuleRequests>(commonState);
    // The module has just answered: no readiness probe is needed before the scan's requests.
    nameScan->initDone = true;
    nameScan->integra_7Ready = true;
    connect(nameScan.get(), &requests::ModuleRequests::ChainEnded, this,
            [this](requests::ModuleRequests::Chain, bool answered) {
                // Out of the conversation's own call first: it has not finished its step yet.
                QTimer::singleShot(0, this, [this, answered] { NameScanEnded(answered); });
            });
    // The scan is the main page's conversation, and it takes only what is addressed to that page.
    commonState->reactToMidiIn = core::ReactToMidiIn::MAIN;
    scanTimer.start();
    if (!nameScan->QueryCurrentStudioSetNumber(true)) NameScanEnded(false);
}

void EditStudioSet::NameScanEnded(bool answered) {
    if (leaving) return;
    scanTimer.stop();
    commonState->reactToMidiIn = core::ReactToMidiIn::EDIT_STUDIO_SET;
    PleaseWaitWhileScanning->setText(tr("Please wait while reading the studio set from your INTEGRA-7..."));
    // The scan has put the module back on the studio set that was current, answered or stopped
    // once it had moved it.
    if (!answered)
        ShowStatus(nameScan->status.isEmpty() ? tr("The studio-set names could not be read.") : nameScan->status,
                   StatusKind::FAILURE);
    if (linkLost) {
        LeaveForCommunicationError();
        return;
    }
    FillStudioSetSelector();
    StartFullRead(true);
}

void EditStudioSet::StartFullRead(bool withSystemCommon) {
    progressTimer.stop();
    progressDone = 0;
    // A new read's bar starts empty.
    Progress->setValue(0);
    ShowReading(true);
    cycle->ReadAll(withSystemCommon);
    UpdateEditable();
}

void EditStudioSet::ShowProgress() {
    Progress->setRange(0, progressTotal);
    Progress->setValue(progressDone);
}

// ---------------------------------------------------------------- the reads

void EditStudioSet::ReadEnded(ReadKind kind) {
    if (leaving) return;
    // What a read shows must be there, however fast the module answered.
    if (kind != ReadKind::IDENTITY) FinishBuilding();
    switch (kind) {
        case ReadKind::IDENTITY: IdentityRead(); return;
        case ReadKind::FULL:
        case ReadKind::FULL_FROM_COMMON:
            entering = false;
            readAgain = false;
            // A module on no user studio set keeps that said instead.
            if (returned && !cycle->identityRefused) {
                const QString back = tr("The INTEGRA-7 is connected again. The studio set has been read again from it.");
                // Said once, on the return: the lists go on showing the names, which the same module
                // switched off and on holds still.
                if (commonState->StudioSetNamesBeforeLoss())
                    ShowStatus(back + QLatin1Char(' ') +
                                   tr("The studio-set names were read before the INTEGRA-7 was switched off, so they "
                                      "may not be what it holds now: a store into any slot asks first. Return to the "
                                      "main page and open this page again to be asked whether to read them again."),
                               StatusKind::NOTE);
                else
                    ShowStatus(back, StatusKind::DONE);
            }
            // A store the loss cut off has been named with what the read said.
            if (returned) cutStore.clear();
            returned = false;
            progressTimer.stop();
            FillStudioSetSelector();
            SelectShown();
            partPanel->ShowPart();
            secondColumn->ShowModel();
            storageBar->ShowModel();
            // Shown once filled: the editor is laid out and painted once, with what was read.
            ShowReading(false);
            break;
        case ReadKind::PART:
            partPanel->ShowPart();
            storageBar->ShowModel();
            break;
        case ReadKind::TONE_NAME: partPanel->ShowPart(); break;
    }
    ++readsShown;
    if (!btnStudioSetTryAgain->isHidden()) ClearStatus();
    UpdateEditable();
}

void EditStudioSet::ReadTimedOut(ReadKind kind, bool answered) {
    if (leaving) return;
    if (entering && kind == ReadKind::IDENTITY && !answered) {
        LeaveForCommunicationError();
        return;
    }
    ShowStatus(tr("The INTEGRA-7 did not answer, so the studio set is not completely read. Try again, or return to "
                  "the main page and check the connection."),
               StatusKind::FAILURE, true);
}

void EditStudioSet::ReadNotSent() {
    if (leaving) return;
    if (entering && !cycle->Answered() && cycle->Kind() == ReadKind::IDENTITY) {
        LeaveForCommunicationError();
        return;
    }
    ShowStatus(tr("The request could not be sent to the INTEGRA-7."), StatusKind::FAILURE, !linkLost);
}

void EditStudioSet::LoadCutOff() {
    readAgain = true;
    if (linkLost) {
        ShowStatus(commonState->midi->LostText() + QLatin1Char(' ') +
                   tr("Then the studio set is read again: the file reached the INTEGRA-7 only in part."),
                   StatusKind::FAILURE);
    } else {
        ReadAgain();
    }
    UpdateEditable();
}

void EditStudioSet::ReadAgain() {
    if (cycle->Running()) return;
    // Which studio set is current is asked first: a module switched off meanwhile may be on another.
    // The file holds system common too, so the read of the set starts there.
    ShowReading(true);
    cycle->ReadIdentity();
}

void EditStudioSet::TryAgain() {
    if (linkLost) {
        ModuleLost();
        return;
    }
    ClearStatus();
    cycle->TryAgain();
}

// ---------------------------------------------------------------- the user's picks

void EditStudioSet::StudioSetChosen(int index) {
    if (Busy() || linkLost || entering || readAgain) {
        SelectShown();
        if (!linkLost) ShowStatus(tr("Please wait until the studio set has been read."), StatusKind::NOTE);
        return;
    }
    if (index < 0 || index >= model::kUserStudioSets) {
        SelectShown();
        return;
    }
    if (!SelectInModule(index)) {
        SelectShown();
        return;
    }
    commonState->CurrentStudioSet = static_cast<std::uint8_t>(index);
    model.studioSetIndex = index;
    StartFullRead(false);
}

bool EditStudioSet::SelectInModule(int index) {
    // A program change with the studio sets' bank on channel 16, as the module's own setting has it;
    // the module takes it only on its studio-set control channel, and on any other (or Off) it would
    // reach the parts that listen there instead. Then the setup block's studio-set number selects it.
    const auto& system = model.set.SystemCommon;
    if (system && system->StudioSetControlChannel == kStudioSetControlChannel) {
        if (linkLost || !commonState || !commonState->midi) return false;
        if (commonState->midi->ProgramChange(kStudioSetControlChannel, model::kStudioSetBankMsb, 0, index + 1)) return true;
        NotGot();
        return false;
    }
    const auto message = model::StudioSetSelectMessage(model::StudioSetSelect::User(static_cast<std::uint8_t>(index)));
    return message && SendToModule(*message);
}

void EditStudioSet::PartChosen(int index) {
    if (Busy() || linkLost || entering || readAgain || index < 0 || index >= model::StudioSet::kParts) {
        SelectShown();
        if (Busy() || entering || readAgain)
            ShowStatus(tr("Please wait until the studio set has been read."), StatusKind::NOTE);
        return;
    }
    model.state.currentPart = static_cast<std::uint8_t>(index);
    commonState->SetCurrentPart(index);
    cycle->ReadPart(index);
    UpdateEditable();
}

void EditStudioSet::PartPageChosen(int index) {
    if (index < 0 || index >= cbStudioSetPartSubSelector->count()) return;
    model.state.currentParameterPageIndex = static_cast<std::uint8_t>(index);
    if (partPanel != nullptr) partPanel->ShowPage(index);
}

void EditStudioSet::ToneWritten(int part) {
    if (!cycle->ReadToneName(part))
        ShowStatus(tr("The name of the part's tone could not be read."), StatusKind::FAILURE);
    UpdateEditable();
}

// ---------------------------------------------------------------- the link

void EditStudioSet::ModuleLost() {
    if (leaving || !commonState || !commonState->midi) return;
    linkLost = true;
    // A read waits for answers that cannot come.
    if (Reading() || entering) {
        LeaveForCommunicationError();
        return;
    }
    // Nor can the answer a store or delete waits for: it ends unconfirmed, and the page stays, to say
    // so until the module is back and the set has been read again.
    if (storageBar != nullptr)
        if (QString cut = storageBar->ModuleLost(); !cut.isEmpty()) cutStore = std::move(cut);
    ShowStatus(commonState->midi->LostText(), StatusKind::FAILURE);
    UpdateEditable();
}

void EditStudioSet::ModuleBack() {
    if (leaving || !commonState || !commonState->midi || !commonState->midi->midiInPort) return;
    linkLost = false;
    // The ports are new objects: the page listens to the new input.
    ListenToInput();
    // Nothing tells a cable pulled from a module switched off, which comes back with its stored
    // studio set and without the edits: the set is read again before the page takes a change.
    readAgain = true;
    returned = true;
    ShowStatus(tr("The INTEGRA-7 is connected again. Reading the studio set again from it ..."), StatusKind::NOTE);
    ReadAgain();
    UpdateEditable();
}

void EditStudioSet::LeaveForCommunicationError() {
    if (leaving) return;
    // A read the lost link cut off is read again on this page once the module is back.
    if (commonState && commonState->midi && commonState->midi->Lost())
        commonState->readCutOff = core::PageKind::EDIT_STUDIO_SET;
    cycle->Stop();
    scanTimer.stop();
    progressTimer.stop();
    NavigateTo(core::PageKind::COMMUNICATION_ERROR, commonState);
}

// ---------------------------------------------------------------- showing

void EditStudioSet::FillStudioSetSelector() {
    const QSignalBlocker block(cbStudioSetSelector);
    cbStudioSetSelector->clear();
    if (commonState && commonState->studioSetNames && !commonState->studioSetNames->empty()) {
        int n = 1;
        for (const auto& name : *commonState->studioSetNames)
            cbStudioSetSelector->addItem(Number(n++) + QLatin1Char(' ') + QString::fromStdString(name));
    } else {
        for (int n = 1; n <= model::kUserStudioSets; ++n) cbStudioSetSelector->addItem(Number(n));
    }
}

void EditStudioSet::SelectShown() {
    {
        const QSignalBlocker block(cbStudioSetSelector);
        const int set = model.studioSetIndex.value_or(-1);
        cbStudioSetSelector->setCurrentIndex(set >= 0 && set < cbStudioSetSelector->count() ? set : -1);
    }
    {
        const QSignalBlocker block(cbStudioSetPartSelector);
        cbStudioSetPartSelector->setCurrentIndex(model.state.currentPart);
    }
    const QSignalBlocker block(cbStudioSetPartSubSelector);
    cbStudioSetPartSubSelector->setCurrentIndex(model.state.currentParameterPageIndex);
}

void EditStudioSet::ShowReading(bool reading) {
    Progress->setVisible(reading);
    PleaseWaitWhileScanning->setVisible(reading && entering);
    MainStudioSet->setVisible(!entering);
}

void EditStudioSet::UpdateEditable() {
    const bool editable = !Reading() && !linkLost && !entering && !readAgain;
    if (partPanel != nullptr) partPanel->SetEditable(editable);
    if (secondColumn != nullptr) secondColumn->SetEditable(editable);
    if (storageBar != nullptr) storageBar->SetEditable(editable);
    cbStudioSetSelector->setEnabled(editable);
    cbStudioSetPartSelector->setEnabled(editable);
    if (!Reading() && !entering) Progress->hide();
}

void EditStudioSet::ShowStatus(const QString& text, StatusKind kind, bool offerTryAgain) {
    lostWhileAskedShown = false;
    // A store or delete the loss of the module cut off is named until the set has been read again:
    // whatever else the line says meanwhile, the user may have to store again.
    const bool cut = !cutStore.isEmpty() && !text.isEmpty();
    editor::ShowStatusKind(*tbStudioSetStatus, cut ? StatusKind::FAILURE : kind);
    tbStudioSetStatus->setText(cut ? text + QLatin1Char(' ') + cutStore : text);
    tbStudioSetStatus->setVisible(!text.isEmpty());
    btnStudioSetTryAgain->setVisible(offerTryAgain);
}

void EditStudioSet::ShowPanelStatus(const QString& text, StatusKind kind) {
    ShowStatus(text, kind);
    lostWhileAskedShown = text == core::LostWhileAskedText();
}

void EditStudioSet::ClearStatus() { ShowStatus(QString(), StatusKind::NOTE); }

}  // namespace velmora::studioset
