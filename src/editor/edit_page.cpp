#include "editor/edit_page.h"

#include "catalogue/tone_categories.h"
#include "core/common_state.h"
#include "core/midi.h"
#include "core/module_question.h"
#include "editor/kit/change_table.h"
#include "editor/files/tone_file_controller.h"
#include "editor/kit/tone_type.h"
#include "editor/mfx/mfx_change.h"
#include "editor/mfx/mfx_model.h"
#include "editor/mfx/mfx_pages.h"
#include "editor/kit/control.h"
#include "editor/kit/parameter_map.h"
#include "editor/storage/save_delete_controller.h"
#include "editor/tone_pages.h"
#include "editor/tone_reader.h"
#include "editor/storage/tone_storage.h"
#include "editor/top_bar_rows.h"
#include "help/help_keys.h"
#include "help/help_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QVBoxLayout>

#include <utility>

namespace velmora::editor {

namespace {

using P = ProgramType;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Edit::Edit(core::PageContext context, QWidget* parent) : Page(context, parent) {
    setObjectName(QStringLiteral("Edit"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(4);
    BuildTopBar(this, outer, this);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    auto* pageSide = new QWidget(splitter);
    auto* pageRows = new QVBoxLayout(pageSide);
    pageRows->setContentsMargins(0, 0, 0, 0);
    pageRows->setSpacing(4);
    auto* scroll = new QScrollArea(pageSide);
    scroll->setWidgetResizable(true);
    ControlsGrid = new editor::ControlsGrid();
    ControlsGrid->setObjectName(QStringLiteral("ControlsGrid"));
    scroll->setWidget(ControlsGrid);
    pageRows->addWidget(scroll, 1);
    // Under the grid, a room kept for the status line whether it says anything or not: a line that
    // comes or goes takes nothing from the grid (whose scroll bar would come and go with it), so no
    // control moves away from where the user aims at it, and the help beside it keeps its place too.
    auto* statusRoom = new QWidget(pageSide);
    statusRoom->setObjectName(QStringLiteral("EditToneStatusRoom"));
    auto* statusRow = new QVBoxLayout(statusRoom);
    statusRow->setContentsMargins(0, 0, 0, 0);
    tbEditTone_Status->setParent(statusRoom);
    statusRow->addWidget(tbEditTone_Status);
    statusRoom->setFixedHeight(tbEditTone_Status->RoomHeight());
    pageRows->addWidget(statusRoom);
    HelpGrid = new help::HelpPanel(splitter);
    HelpGrid->setObjectName(QStringLiteral("HelpGrid"));
    splitter->addWidget(pageSide);
    splitter->addWidget(HelpGrid);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({720, 480});
    outer->addWidget(splitter, 1);

    // Only what the user does reaches these: `activated` and `textEdited` are not raised by code, and
    // the sliders are set with their signals blocked.
    connect(cbEditTone_ParameterPages, &QComboBox::activated, this, &Edit::cbEditTone_ParameterPages_SelectionChanged);
    connect(cbEditTone_PartialSelector, &QComboBox::activated, this, &Edit::cbEditTone_PartialSelector_SelectionChanged);
    connect(cbEditTone_KeySelector, &QComboBox::activated, this, &Edit::cbEditTone_KeySelector_SelectionChanged);
    connect(cbEditTone_PartSelector, &QComboBox::activated, this, &Edit::cbEditTone_PartSelector_SelectionChanged);
    connect(cbEditTone_SynthesizerType, &QComboBox::activated, this, &Edit::cbEditTone_SynthesizerType_SelectionChanged);
    connect(cbEditTone_InstrumentCategorySelector, &QComboBox::activated, this,
            &Edit::cbEditTone_InstrumentCategorySelector_SelectionChanged);
    connect(tbEditTone_KeyName, &QLineEdit::textEdited, this, &Edit::tbEditTone_KeyName_TextChanged);
    for (QSlider* level : {slEditToneChorusSendLevel, slEditToneReverbSendLevel})
        connect(level, &QSlider::valueChanged, this, [this, level] { SendLevel_ValueChanged(level); });
    connect(btnEditTone_Play, &QPushButton::clicked, this, &Edit::btnEditTone_Play_Click);
    connect(btnEditTone_Return, &QPushButton::clicked, this, &Edit::btnEditTone_Return_Click);
    connect(btnEditTone_Reset, &QPushButton::clicked, this, &Edit::btnEditTone_Reset_Click);
    connect(HelpGrid, &help::HelpPanel::Tapped, this, [this] {
        if (Help) Help->Show(help::DescriptionKey(state.currentProgramIndex));
    });
    connect(ControlsGrid, &editor::ControlsGrid::Changed, this, &Edit::ControlChanged);
    connect(ControlsGrid, &editor::ControlsGrid::Focused, this, &Edit::ControlFocused);

    MakeControllers();
    timer.setInterval(TIMER_INTERVAL_MS);
    connect(&timer, &QTimer::timeout, this, &Edit::Timer_Tick);
    resetWait.setSingleShot(true);
    resetWait.setInterval(RESET_DELAY_MS);
    connect(&resetWait, &QTimer::timeout, this, [this] {
        if (leaving) return;
        SendRequest(QueryToneType(state));
    });
}

Edit::~Edit() = default;

void Edit::MakeControllers() {
    const auto send = [this](const Bytes& message) { return Send(message); };
    const auto waiting = [this](bool on) { Waiting(on); };

    SaveDeleteController::Services storage;
    storage.state = &state;
    storage.common = &commonState;
    storage.send = send;
    storage.dialogs = Services().dialogs;
    storage.dialogParent = this;
    storage.waiting = waiting;
    storage.showStatus = [this](const QString& text, StatusKind kind) { ShowStatus(text, kind); };
    storage.category = [this] { return cbEditTone_InstrumentCategorySelector->currentText().toStdString(); };
    storage.showAgain = [this](bool firstPage) { ShowAgain(firstPage); };
    saveDelete = new SaveDeleteController(std::move(storage), this);

    ToneFileController::Services file;
    file.state = &state;
    file.send = send;
    file.linkError = [this] { return commonState && commonState->midi ? Q(commonState->midi->LastError()) : QString(); };
    file.lostText = [this] {
        const core::MIDI* link = Link();
        return link && link->Lost() ? link->LostText() : QString();
    };
    file.dialogs = Services().dialogs;
    file.picker = Services().filePicker;
    file.dialogParent = this;
    file.waiting = waiting;
    file.showStatus = [this](const QString& text, StatusKind kind) { ShowStatus(text, kind); };
    file.loaded = [this] {
        SelectFirstPage(state);
        ShowHeading(state);
        ShowSendLevels(state);
        ShowCategory(state);
        const EventsOff off(state);
        ShowCurrentPage();
    };
    file.readAgain = [this] {
        state.handleControlEvents = false;
        state.initDone = false;
        SendRequest(QueryToneType(state));
    };
    files = new ToneFileController(std::move(file), this);
}

void Edit::ShowAgain(bool firstPage) {
    ShowHeading(state);
    if (firstPage) SelectFirstPage(state);
    const EventsOff off(state);
    ShowCurrentPage();
}

void Edit::OnNavigatedTo(const core::NavParam& param) {
    commonState = core::SharedStateOf(param);
    Help = std::make_unique<help::Help>(HelpGrid, ParameterPageCounts());
    if (!commonState || !commonState->midi || !commonState->midi->midiInPort || !commonState->midi->midiOutPort) {
        tbEditTone_Instrument->setText(tr("No connection to the INTEGRA-7"));
        ShowStatus(tr("The INTEGRA-7 is not connected, so the tone cannot be read. Return to the main page and "
                      "check the connection."),
                   StatusKind::FAILURE);
        return;
    }
    // One connection per visit; the page's end (OnLeaving, or its deletion) ends it.
    midiInConnection = connect(commonState->midi->midiInPort.get(), &platform::MidiIn::MessageReceived, this,
                               &Edit::Edit_MidiInPort_MessageReceived);
    connect(commonState->midi.get(), &core::MIDI::PortLost, this, &Edit::ModuleLost);
    connect(commonState->midi.get(), &core::MIDI::PortsOpened, this, &Edit::ModuleBack);
    commonState->player.BindButton(btnEditTone_Play);
    commonState->reactToMidiIn = core::ReactToMidiIn::EDIT;
    Edit_Init();
}

void Edit::OnLeaving() {
    leaving = true;
    timer.stop();
    resetWait.stop();
    files->Leave();
    saveDelete->Leave();
    disconnect(midiInConnection);
}

void Edit::Edit_Init() {
    Waiting(true);
    state = EditState{};
    state.edit_State = Edit_State::NONE;
    const bool driver = commonState->VenderDriverIsInstalled;
    btnEditTone_Play->setEnabled(!driver);
    timer.start();
    SendRequest(QueryToneType(state));
}

void Edit::Waiting(bool on) {
    if (on) {
        if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
}

bool Edit::Send(const Bytes& message) {
    if (message.empty() || !commonState || !commonState->midi) return false;
    const bool sent = commonState->midi->SendSystemExclusive(message);
    if (!sent)
        ShowStatus(tr("The change could not be sent to the INTEGRA-7: %1").arg(Q(commonState->midi->LastError())),
                   StatusKind::FAILURE);
    return sent;
}

void Edit::SendRequest(const Bytes& message) {
    // A request that did not leave is answered by nobody; its time-out ends the wait.
    Send(message);
}

void Edit::ModuleLost() {
    if (leaving || !commonState || !commonState->midi) return;
    // A read waits for answers that cannot come: as when the first read times out.
    if (!state.Ready()) {
        // Nor can the answer a store waits for: it is cut off as on a page that stays, and said when
        // the editor is shown again.
        saveDelete->LinkLost(commonState->midi->LostText());
        if (QString cut = saveDelete->TakeCutOffByLoss(); !cut.isEmpty()) commonState->toneStoreCutOffByLoss = std::move(cut);
        timer.stop();
        Waiting(false);
        NavigateTo(core::PageKind::COMMUNICATION_ERROR, commonState);
        return;
    }
    ShowStatus(commonState->midi->LostText(), StatusKind::FAILURE);
    saveDelete->LinkLost(commonState->midi->LostText());
}

void Edit::ModuleBack() {
    if (leaving || !commonState || !commonState->midi || !commonState->midi->midiInPort) return;
    // The ports are new objects: the page listens to the new input.
    disconnect(midiInConnection);
    midiInConnection = connect(commonState->midi->midiInPort.get(), &platform::MidiIn::MessageReceived, this,
                               &Edit::Edit_MidiInPort_MessageReceived);
    // Nothing tells a cable pulled from a module switched off, which comes back with its stored tone
    // and without the edits: the part's tone is read anew, as when the page opens, and the page takes
    // no change until it shows what the module holds (the page on show is kept where the tone has it).
    resetWait.stop();
    state.initDone = false;
    state.handleControlEvents = false;
    state.readingOnReturn = true;
    LockWhileReadAgain(true);
    ShowStatus(tr("The INTEGRA-7 is connected again. Reading the tone again from it ..."), StatusKind::NOTE);
    Waiting(true);
    SendRequest(QueryToneType(state));
}

void Edit::LockWhileReadAgain(bool locked) {
    ControlsGrid->setEnabled(!locked);
    LockTopBar(locked, !(commonState && commonState->VenderDriverIsInstalled));
}

bool Edit::RefusedWhileReadAgain() {
    if (!state.readingOnReturn) return false;
    ShowStatus(QString::fromLatin1(READ_AGAIN_REFUSAL), StatusKind::NOTE);
    return true;
}

const core::MIDI* Edit::Link() const { return commonState ? commonState->midi.get() : nullptr; }

bool Edit::RefusedWhileLost() {
    const core::MIDI* link = Link();
    if (!link || !link->Lost()) return false;
    ShowStatus(link->LostText(), StatusKind::FAILURE);
    return true;
}

void Edit::ShowRefusal(const QString& text) {
    if (!leaving) ShowStatus(text, StatusKind::FAILURE);
}

void Edit::Edit_MidiInPort_MessageReceived(const platform::MidiMessage& message) {
    if (!commonState || commonState->reactToMidiIn != core::ReactToMidiIn::EDIT) return;
    if (files->TakeReply(message)) return;
    if (saveDelete->TakeReply(message)) return;
    const ReplyResult result = OnMessage(state, message);
    if (result.outcome == ReplyOutcome::NEXT_REQUEST) SendRequest(result.next);
    // The last reply of a read is in: the page is built now and takes the user's input from then.
    if (result.outcome == ReplyOutcome::READ_ENDED || result.outcome == ReplyOutcome::REREAD_ENDED) {
        const TickAction action = ReadEnded(state);
        Act(action);
        if (action == TickAction::BUILD_FIRST_PAGE || action == TickAction::REFRESH_PAGE) state.handleControlEvents = true;
    }
}

void Edit::Timer_Tick() {
    if (!commonState || commonState->reactToMidiIn != core::ReactToMidiIn::EDIT || leaving) return;
    Act(Tick(state));
}

void Edit::Act(TickAction action) {
    switch (action) {
        case TickAction::BUILD_FIRST_PAGE:
            tbEditTone_Status->hide();
            EditTone_UpdateControls();
            Waiting(false);
            if (state.readingOnReturn) {
                LockWhileReadAgain(false);
                const QString back = tr("The INTEGRA-7 is connected again. The tone has been read again from it.");
                // A store the loss cut off is told now that the user can act on it.
                const QString cut = saveDelete->TakeCutOffByLoss();
                if (cut.isEmpty()) ShowStatus(back, StatusKind::DONE);
                else ShowStatus(back + QLatin1Char(' ') + cut, StatusKind::FAILURE);
            } else if (commonState && !commonState->toneStoreCutOffByLoss.isEmpty()) {
                // One cut off as an earlier visit left for the communication-error page.
                ShowStatus(std::exchange(commonState->toneStoreCutOffByLoss, QString()), StatusKind::FAILURE);
            }
            state.readingOnReturn = false;
            break;
        case TickAction::FIRST_READ_TIMED_OUT:
            timer.stop();
            Waiting(false);
            NavigateTo(core::PageKind::COMMUNICATION_ERROR, commonState);
            break;
        case TickAction::REFRESH_PAGE:
            tbEditTone_Status->hide();
            ShowCurrentPage();
            Waiting(false);
            break;
        case TickAction::REREAD_TIMED_OUT:
            ShowModuleDidNotAnswer();
            ShowCurrentPage();
            Waiting(false);
            state.handleControlEvents = true;
            break;
        case TickAction::ASK_AGAIN: SendRequest(AskAgain(state)); break;
        case TickAction::CONTROLS_ON:
        case TickAction::NOTHING: break;
    }
}

void Edit::ShowModuleDidNotAnswer() {
    ShowStatus(tr("The INTEGRA-7 did not answer. The page shows the values read before; choose again to retry."),
               StatusKind::FAILURE);
}

void Edit::EditTone_UpdateControls() {
    ShowTone(state, commonState ? &commonState->keyNames : nullptr);
    ShowCurrentPage();
    if (Help) Help->Show(help::DescriptionKey(state.currentProgramIndex));
}

// ---- the page on show ----

void Edit::ShowCurrentPage() {
    rebuildPending = false;
    const ToneTypePages& pages = PagesOf(state.currentProgramType);
    PageSpec page;
    if (state.currentParameterPageIndex < pages.pages.size()) {
        const PageEntry& entry = pages.pages[state.currentParameterPageIndex];
        const bool load = entry.role == PageRole::LOAD_FILE;
        const bool file = entry.role == PageRole::SAVE_FILE || load;
        // The storage pages have no help of their own: the tone type's takes the place of whatever
        // the page before showed (an MFX type's would be out of place here).
        if ((entry.role == PageRole::SAVE_DELETE || file) && Help) Help->Show(help::DescriptionKey(state.currentProgramIndex));
        if (entry.role == PageRole::SAVE_DELETE) {
            ShowPage(saveDelete->Page());
            saveDelete->Wire(*ControlsGrid);
            return;
        }
        if (file) {
            ShowPage(ToneFileController::Page(load));
            files->Wire(*ControlsGrid, load);
            return;
        }
        if (entry.build) page = entry.build(state);
        else page.note = "The controls of the page \"" + entry.name + "\" are not available yet.";
    }
    ShowPage(page);
    if (state.currentParameterPageIndex == pages.MfxPageIndex() && Help && !ShownPage().rows.empty()) {
        const CellSpec* selector = ShownPage().Find(MFX_TYPE_SELECTOR);
        if (selector && selector->selected >= 0) Help->Show(help::MfxPageBuiltKey(selector->selected));
    }
}

void Edit::ShowPage(const PageSpec& page) {
    ControlsGrid->Show(page);
    ++pageBuilds;
}

bool Edit::eventFilter(QObject* watched, QEvent* event) {
    // The grid reports its own controls' focus; this page watches the top bar's.
    if (event->type() == QEvent::FocusIn && Help)
        if (const auto item = HelpItemOf(watched)) Help->Show(help::TopBarKey(state.currentProgramIndex, *item));
    return Page::eventFilter(watched, event);
}

// ---- what the user does in the grid ----

void Edit::ControlFocused(QWidget* control, const CellSpec& cell) {
    if (!Help || !state.Ready()) return;
    if (cell.kind == CellKind::LABEL || !cell.asksHelp) return;
    const help::ControlKind kind = help::KindOfControl(control);
    const int selected = help::SelectedIndexOf(control);
    if (cell.name == MFX_TYPE_SELECTOR) {
        Help->Show(help::MfxTypeSelectorKey(cell.name));
    } else if (cell.mfx) {
        Help->Show(help::MfxControlKey(help::KeepTo8Bits(state.mfx.CurrentRow()), cell.mfx->parameter, kind, selected));
    } else {
        Help->Show(help::PageControlKey(state.currentProgramIndex, state.currentParameterPageIndex, cell.name, kind,
                                        selected));
    }
}

void Edit::ControlChanged(QWidget* control, const CellSpec& cell, const ControlValue& value) {
    if (!state.Ready()) return;
    if (value.kind != CellKind::COMBO_BOX) {
        if (cell.mfx) HandleMfxControl(cell, value);
        else GenericHandler(control, cell, value);
        return;
    }
    if (value.index < 0) return;  // nothing chosen: nothing to store or send
    if (cell.name == SAVE_SLOT_LIST) return;  // the Save/Delete page's own rule handles it
    Waiting(true);
    if (cell.mfx) {
        HandleMfxControl(cell, value);
        if (IsRateSwitch(cell.name)) SwitchRateRows(qobject_cast<QComboBox*>(control), cell.mfx->ParameterNumber);
        if (Help)
            Help->Show(help::MfxControlKey(help::KeepTo8Bits(state.mfx.CurrentRow()), cell.mfx->parameter,
                                           help::ControlKind::ComboBox, value.index));
    } else {
        GenericHandler(control, cell, value);
    }
    Waiting(false);
}

void Edit::HandleMfxControl(const CellSpec& cell, const ControlValue& value) {
    const MfxChangeOutcome out = ApplyMfxChange(state, *cell.mfx, value);
    if (!out.handled) return;
    const std::string& labelName = cell.mfx->labelName;
    if (value.kind == CellKind::SLIDER && cell.mfx->label && !labelName.empty()) {
        if (!cell.mfx->labelIsCheckBox) ControlsGrid->SetLabel(labelName, out.labelText);
        else if (auto* pairBox = Control<QCheckBox>(Q(labelName))) pairBox->setText(Q(out.labelText));
    }
    Send(out.message);
}

void Edit::GenericHandler(QWidget* control, const CellSpec& cell, const ControlValue& value) {
    const ChangeTable& table = PagesOf(state.currentProgramType).changes;
    const ChangeRow* row = table.Find(cell.name);
    if (!row) return;
    if (row->helpRefresh) ControlFocused(control, cell);
    if (row->action == ChangeAction::MFX_TYPE) {
        if (value.index >= 0) HandleCommonMFX(value.index);
        return;
    }
    ChangeOutcome out;
    // A row's own steps may meet lists that do not fit; no failure leaves this handler.
    if (!GuardedStep([&] { out = ApplyChange(state, table, cell.name, value); }) || !out.handled) return;
    if (!out.labelName.empty()) ControlsGrid->SetLabel(out.labelName, out.labelText);
    if (!out.message.empty()) Send(out.message);
    for (const FollowUp& f : out.followUps) {
        if (!f.message.empty()) Send(f.message);
        // Shown without a change of its own: its parameter has just been sent.
        if (!f.controlName.empty()) ControlsGrid->ShowSliderValue(f.controlName, f.shownValue);
        if (!f.labelName.empty()) ControlsGrid->SetLabel(f.labelName, f.labelText);
    }
    ControlsGrid->Refresh(out.refreshed);
    if (out.keyName) RenameShownKey(*out.keyName);
    if (out.action == ChangeAction::REBUILD_PAGE || out.action == ChangeAction::REBUILD_ONLY) DeferRebuild();
}

void Edit::RenameShownKey(const std::string& name) {
    if (!commonState) return;
    // Only a list that has this key takes the name (the list comes from the main page's kit).
    const auto index = SharedKeyNameIndex(state.currentProgramType, state.currentKey, commonState->keyNames.size());
    if (!index) return;
    commonState->keyNames[*index] = name;
    const QSignalBlocker block(tbEditTone_KeyName);
    tbEditTone_KeyName->setText(Q(name));
}

void Edit::HandleCommonMFX(int row) {
    if (!state.Ready() || !state.tone.commonMFX) return;
    const EventsOff off(state);
    const int type = model::NumberedParametersContent().TypeOfRow(row);
    if (type < 0) return;
    if (type == state.tone.commonMFX->MFXType && model::NumberedParametersContent::IsMfxType(type)) {
        // Another page row of the type on show: only the page changes, the module keeps its values.
        SetMFXTypeAndOffset(state.mfx, row);
    } else {
        const auto data = ChangeMfxType(*state.tone.commonMFX, state.mfx, row);
        if (!data) return;
        state.useMFXParameterDataFromIntegra_7 = false;
        Send(core::SystemExclusiveDT1Message(MakeAddress(state.Context(), state.currentProgramType,
                                                         ParameterPage::COMMONMFX, 0),
                                             *data));
    }
    DeferRebuild();
}

void Edit::SwitchRateRows(const QComboBox* combo, int j) {
    if (!combo) return;
    // The rows' controls are named for the switch's place j: the time row's j + 1, the note row's j + 2.
    const int index = combo->currentIndex();
    if (index != 0 && index != 1) return;
    const bool time = index == 0;
    for (const QString& n : {QStringLiteral("tbHz%1").arg(j + 1), QStringLiteral("slHz%1").arg(j + 1)})
        if (auto* w = Control<QWidget>(n)) w->setVisible(time);
    for (const QString& n : {QStringLiteral("tbNote%1").arg(j + 2), QStringLiteral("cbNote%1").arg(j + 2)})
        if (auto* w = Control<QWidget>(n)) w->setVisible(!time);
}

void Edit::DeferRebuild() {
    // The control whose signal is running must outlive its handler: rebuild on the next turn.
    if (rebuildPending) return;
    rebuildPending = true;
    QTimer::singleShot(0, this, [this] {
        if (!rebuildPending || leaving) return;
        const EventsOff off(state);
        ShowCurrentPage();
    });
}

// ---- the top bar ----

void Edit::cbEditTone_ParameterPages_SelectionChanged(int index) {
    if (!state.Ready()) {
        const QSignalBlocker block(cbEditTone_ParameterPages);
        cbEditTone_ParameterPages->setCurrentIndex(state.currentParameterPageIndex);
        return;
    }
    const ToneTypePages& pages = PagesOf(state.currentProgramType);
    if (index < 0 || static_cast<std::size_t>(index) >= pages.pages.size()) return;
    state.currentParameterPageIndex = static_cast<std::uint8_t>(index);
    state.currentParameterPage = pages.pages[static_cast<std::size_t>(index)].name;
    if (pages.pages[static_cast<std::size_t>(index)].role == PageRole::MFX) {
        // The MFX page shows what the module holds now: its block is read again first.
        if (state.tone.commonMFX) {
            SetMFXOffsetValues(state.mfx, state.tone.commonMFX->MFXType);
            state.useMFXParameterDataFromIntegra_7 = state.tone.commonMFX->MFXType == state.mfxPageReadFromIntegra7;
        }
        Waiting(true);
        state.handleControlEvents = false;
        SendRequest(StartRequest(state, MfxRequestOf(state.currentProgramType)));
        return;
    }
    Waiting(true);
    {
        const EventsOff off(state);
        ShowCurrentPage();
    }
    Waiting(false);
}

void Edit::cbEditTone_PartialSelector_SelectionChanged(int index) {
    if (!state.Ready() || index < 0) {
        const QSignalBlocker block(cbEditTone_PartialSelector);
        cbEditTone_PartialSelector->setCurrentIndex(state.currentPartial);
        return;
    }
    state.currentPartial = static_cast<std::uint8_t>(index);
    const CurrentMidiRequest request = PartialRequestOf(state.currentProgramType);
    if (request == CurrentMidiRequest::NONE) {
        // An acoustic tone has no partial block: its page is built again from what was read.
        const EventsOff off(state);
        ShowCurrentPage();
        return;
    }
    Waiting(true);
    state.handleControlEvents = false;
    SendRequest(StartRequest(state, request));
}

void Edit::cbEditTone_KeySelector_SelectionChanged(int index) {
    if (!state.Ready() || index < 0) {
        const QSignalBlocker block(cbEditTone_KeySelector);
        cbEditTone_KeySelector->setCurrentIndex(state.currentKey);
        return;
    }
    if (!DescriptionOf(state.currentProgramType).drumKit) return;
    state.currentKey = static_cast<std::uint8_t>(index);
    ShowKeys(state, commonState ? &commonState->keyNames : nullptr);
    Waiting(true);
    state.handleControlEvents = false;
    SendRequest(StartRequest(state, PartialRequestOf(state.currentProgramType)));
}

void Edit::cbEditTone_PartSelector_SelectionChanged(int index) {
    if (!state.Ready() || index < 0 || index >= PART_COUNT) {
        const QSignalBlocker block(cbEditTone_PartSelector);
        cbEditTone_PartSelector->setCurrentIndex(state.currentPart);
        return;
    }
    state.currentPart = static_cast<std::uint8_t>(index);
    state.initDone = false;
    state.handleControlEvents = false;
    state.currentParameterPageIndex = 0;
    state.currentParameterPage.clear();
    state.currentPartial = 0;
    Waiting(true);
    SendRequest(QueryToneType(state));
}

void Edit::cbEditTone_SynthesizerType_SelectionChanged(int index) {
    const int types = static_cast<int>(ToneTypeDescriptions().size());
    if (RefusedWhileReadAgain() || RefusedWhileLost() || !state.Ready() || index < 0 || index >= types ||
        index == state.currentProgramIndex) {
        const QSignalBlocker block(cbEditTone_SynthesizerType);
        cbEditTone_SynthesizerType->setCurrentIndex(state.currentProgramIndex);
        return;
    }
    QPointer<Edit> self(this);
    core::ConfirmForModule(
        *Services().dialogs,
        {.parent = this,
         .title = QStringLiteral("Warning!"),
         .text = QStringLiteral(
             "Changing Tone Type results in all settings to be reset. Are you sure this is what you want to do?"),
         .buttons = {QStringLiteral("Ok"), QStringLiteral("Cancel")},
         .keep = 1,
         .context = this,
         .link = [self] { return self ? self->Link() : nullptr; },
         .showFailure = [self](const QString& text) { if (self) self->ShowRefusal(text); }},
        [self, index](int chosen) {
            if (!self || self->leaving) return;
            if (chosen == 0 && !self->RefusedWhileReadAgain() && self->state.Ready()) {
                self->Reset(static_cast<P>(index));
            } else {
                const QSignalBlocker block(self->cbEditTone_SynthesizerType);
                self->cbEditTone_SynthesizerType->setCurrentIndex(self->state.currentProgramIndex);
            }
        });
}

void Edit::SetFirstSoundOfCurrentType(ProgramType type) {
    // The type's first preset tone, selected on the part itself: on the channel the part receives
    // on, which need not be the channel numbered like the part.
    if (!commonState || !commonState->midi) return;
    const int channel = state.receiveChannel ? *state.receiveChannel : state.currentPart;
    if (!commonState->midi->ProgramChange(channel, ResetBankMsb(type), RESET_BANK_LSB, 1))
        ShowStatus(tr("The reset could not be sent to the INTEGRA-7: %1").arg(Q(commonState->midi->LastError())),
                   StatusKind::FAILURE);
}

void Edit::Reset(ProgramType type) {
    Waiting(true);
    state.handleControlEvents = false;
    SetFirstSoundOfCurrentType(type);
    state.initDone = false;
    // The module needs a moment to load the tone; the read starts after it, unless the page is left.
    resetWait.start();
}

void Edit::btnEditTone_Reset_Click() {
    if (RefusedWhileReadAgain() || RefusedWhileLost() || !state.Ready()) return;
    QPointer<Edit> self(this);
    core::ConfirmForModule(
        *Services().dialogs,
        {.parent = this,
         .title = QStringLiteral("Warning!"),
         .text = QStringLiteral("You are about to reset all settings. Are you sure?"),
         .buttons = {QStringLiteral("Ok"), QStringLiteral("Cancel")},
         .keep = 1,
         .context = this,
         .link = [self] { return self ? self->Link() : nullptr; },
         .showFailure = [self](const QString& text) { if (self) self->ShowRefusal(text); }},
        [self](int chosen) {
            if (!self || self->leaving || chosen != 0 || self->RefusedWhileReadAgain() || !self->state.Ready()) return;
            const int type = self->cbEditTone_SynthesizerType->currentIndex();
            if (type < 0 || type >= static_cast<int>(ToneTypeDescriptions().size())) return;
            self->Reset(static_cast<P>(type));
        });
}

ChangeOutcome Edit::TopBarChange(const char* name, const ControlValue& value) {
    ChangeOutcome out;
    // The category list and the stored number need not fit each other; no failure leaves here.
    if (!GuardedStep([&] { out = ApplyChange(state, TopBarChanges(state.currentProgramType), name, value); }) ||
        !out.handled)
        return ChangeOutcome{};
    if (!out.labelName.empty())
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(out.labelName.c_str()))) label->setText(Q(out.labelText));
    return out;
}

void Edit::cbEditTone_InstrumentCategorySelector_SelectionChanged(int index) {
    if (!state.Ready() || index < 0) return;
    ControlValue value;
    value.kind = CellKind::COMBO_BOX;
    value.index = index;
    const ChangeOutcome out = TopBarChange(CATEGORY_SELECTOR, value);
    if (!out.handled) return;
    // The librarian's current tone is filed under the new category.
    const CategoryList* list = CategoriesOf(state.currentProgramType);
    if (list && commonState && commonState->currentTone)
        commonState->currentTone->Category = Q(catalogue::ToneCategories::NameOf(*list->names, out.stored));
    Send(out.message);
}

void Edit::tbEditTone_KeyName_TextChanged(const QString& text) {
    if (!state.initDone || !commonState) return;
    // Only a list that has this key takes the name; nothing goes to the module.
    const auto index = SharedKeyNameIndex(state.currentProgramType, state.currentKey, commonState->keyNames.size());
    if (index) commonState->keyNames[*index] = text.toStdString();
}

void Edit::SendLevel_ValueChanged(QSlider* slider) {
    if (!state.Ready()) return;
    ControlValue value;
    value.kind = CellKind::SLIDER;
    value.value = slider->value();
    const ChangeOutcome out = TopBarChange(slider == slEditToneReverbSendLevel ? REVERB_SEND_SLIDER : CHORUS_SEND_SLIDER, value);
    if (out.handled) Send(out.message);
}

void Edit::btnEditTone_Play_Click() {
    if (!state.Ready() || !commonState) return;
    if (commonState->player.Playing) commonState->player.StopPlaying();
    else commonState->player.StartPlaying();
}

void Edit::btnEditTone_Return_Click() {
    // Return always works, also while a read runs or the module is silent.
    timer.stop();
    Waiting(false);
    NavigateTo(core::PageKind::MAIN_PAGE, commonState);
}

}  // namespace velmora::editor
