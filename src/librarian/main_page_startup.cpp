// The main page's arrival and departure: the three roads to it (first start, return, renewal of
// the link), the wait for the ports and the module's answer, the offer to scan user tones, and
// the settings and driver checks of the start.
#include "core/common_state.h"
#include "core/midi.h"
#include "librarian/favorites_list.h"
#include "librarian/main_page.h"
#include "librarian/main_page_settings.h"

#include <QApplication>

#include <utility>

namespace velmora::librarian {

void MainPage::OnNavigatedTo(const core::NavParam& param) {
    auto state = core::SharedStateOf(param);
    if (state && state->midi && state->midi->BothPortsOpen()) {
        road = Road::RETURN;
        commonState = std::move(state);
        TakeBackView();
        {
            // A return keeps the current tone: the part is asked for its tone only when it changes, or
            // when the studio-set editor was open, which may have loaded another tone into it.
            const QSignalBlocker block(cbChannel);
            cbChannel->setCurrentIndex(0);
        }
        requests = std::make_unique<ModuleRequests>(commonState);
        browser = &commonState->toneBrowser;
        // The link outlives the page that made it: its watchers now fill this page's selectors.
        commonState->midi->midiOutputDeviceWatcher->SetPortList(midiOutPortComboBox);
        commonState->midi->midiInputDeviceWatcher->SetPortList(midiInPortComboBox);
        commonState->midi->midiOutputDeviceWatcher->UpdateComboBox();
        commonState->midi->midiInputDeviceWatcher->UpdateComboBox();
        AttachReplyHandler();
        WatchLink();
        SetStatus(tr("Connected to the INTEGRA-7."));
        // The lists are filled once, as the start goes on below (Init2, reached at once, since both
        // ports are open).
    } else {
        road = state ? Road::RENEWAL : Road::FIRST_START;
        // A shared state without both ports keeps what the user has (scanned user tones, user kits'
        // key names, studio-set names, favourites, the current tone): only its link is made anew,
        // and the old link gives its ports back first.
        if (state && state->midi) {
            state->midi->Close();
            state->midi.reset();
        }
        gridMainPage->setVisible(false);
        ShowWaitPanel(tr("Looking for the INTEGRA-7 ..."));
        commonState = state ? std::move(state) : std::make_shared<core::CommonState>(btnPlayStop);
        TakeBackView();
        requests = std::make_unique<ModuleRequests>(commonState);
        browser = &commonState->toneBrowser;
    }
    connect(requests.get(), &ModuleRequests::ChainEnded, this, [this] { UpdateBusyState(); });
    // The part's tone is shown as soon as its answer has been handled, not at the next tick, which
    // would add up to its period to every part change and return.
    connect(
        requests.get(), &ModuleRequests::ChainEnded, this,
        [this] {
            if (!leaving && commonState->reactToMidiIn == core::ReactToMidiIn::MAIN) ShowToneReadFromModule();
        },
        Qt::QueuedConnection);
    // The answer's own handling ends first: the start-up goes on in the turn after it, not inside it.
    connect(
        requests.get(), &ModuleRequests::ModuleAnswered, this,
        [this] {
            if (awaitingReadiness) WaitForReadiness();
        },
        Qt::QueuedConnection);
    // The page that sent the state here (the editor, through the communication-error page) left it
    // answering its own replies; the tick that makes the new link runs only for this page's.
    commonState->reactToMidiIn = core::ReactToMidiIn::MAIN;
    initMidi = true;
    PortWait(PORT_WAIT_STEPS);
}

void MainPage::OpenStudioSetEditor() {
    commonState->mainPageView = core::CommonState::MainPageView{commonState->CurrentPart, commonState->currentTone};
    NavigateTo(core::PageKind::EDIT_STUDIO_SET, commonState);
}

// Until the module has said which tone the part has now, the page shows the one it showed before.
void MainPage::TakeBackView() {
    auto view = std::exchange(commonState->mainPageView, std::nullopt);
    if (!view) return;
    commonState->SetCurrentPart(view->part);
    commonState->currentTone = std::move(view->tone);
    ownPartOnReturn = view->part;
}

void MainPage::OnLeaving() {
    leaving = true;
    timer.stop();
    portWaitStep.stop();
    initMidiStep.stop();
    SendNotes(keyboardModel.Release());
    if (commonState && commonState->midi && commonState->midi->midiInPort && requests)
        disconnect(commonState->midi->midiInPort.get(), nullptr, requests.get(), nullptr);
}

void MainPage::PortWait(int stepsLeft) {
    if (leaving) return;
    const bool open = commonState->midi && commonState->midi->BothPortsOpen();
    if (!open && stepsLeft > 0) {
        portWaitStepsLeft = stepsLeft;
        portWaitStep.start();
        return;
    }
    AfterPortWait();
}

void MainPage::AfterPortWait() {
    const bool open = commonState->midi && commonState->midi->BothPortsOpen();
    if (road == Road::FIRST_START && open) {
        ShowWaitPanel(tr("Waiting for the INTEGRA-7 to answer ...\n\nIs it switched on? The program asks again every "
                         "few seconds."));
        SetStatus(tr("The MIDI ports of the INTEGRA-7 are open; waiting for its answer."));
        AttachReplyHandler();  // before the probe, whose answer it takes
        requests->ProbeNow();
        WaitForReadiness();
    } else {
        Init2();
    }
    commonState->reactToMidiIn = core::ReactToMidiIn::MAIN;
}

void MainPage::WaitForReadiness() {
    if (leaving) return;
    // The answer to the probe goes on from here (ModuleAnswered); until then the probe is repeated.
    awaitingReadiness = !requests->integra_7Ready;
    if (awaitingReadiness) return;
    SetStatus(tr("Connected to the INTEGRA-7."));
    QueryUserTones();
}

void MainPage::QueryUserTones() {
    constexpr int DO_NOT_SCAN = 2;
    const QString text =
        QStringList{QStringLiteral("Do you want the librarian to scan your INTEGRA-7 for user tones, or will you only use "
                                   "the INTEGRA-7 preset tones?"),
                    QString(),
                    QStringLiteral("Note: Scanning will change Tone on your INTEGRA-7, part 16. If you have unsaved data, "
                                   "save before tapping or clicking 'Scan...'!"),
                    QString(), QStringLiteral("This could take a while, so please select scanning option below:")}
            .join(QStringLiteral("\r\n"));
    Services().dialogs->Ask(this, QStringLiteral("Welcome!"), text,
                            {QStringLiteral("Scan all user tone slots"), QStringLiteral("Scan until 10 empty slots found in row"),
                             QStringLiteral("Do not scan for user tones")},
                            DO_NOT_SCAN, this, [this](int chosen) {
                                if (chosen == 0 || chosen == 1) {
                                    ShowWaitPanel(QStringLiteral("Please wait while scanning user tones from your INTEGRA-7..."));
                                    if (requests->StartUserToneScan(chosen == 0)) {
                                        UpdateBusyState();
                                        return;
                                    }
                                }
                                // "Do not scan" (Esc and closing the question choose it too).
                                Init2();
                            });
}

void MainPage::Init2() {
    if (!commonState) commonState = std::make_shared<core::CommonState>(btnPlayStop);
    commonState->player.BindButton(btnPlayStop);
    QTimer::singleShot(0, this, &MainPage::CheckForVenderDriver);
    // Back from another page, a tone the page does not know (none since a delete, or one the
    // catalogue has no row for) is asked from the module, and nothing stands in for it meanwhile.
    const bool toneUnknown =
        road == Road::RETURN && !(commonState->currentTone && commonState->toneList.IsRow(commonState->currentTone->Index));
    if (toneUnknown) commonState->currentTone.reset();
    if (!commonState->currentTone && !toneUnknown) {
        constexpr int DEFAULT_TONE_ROW = 925;  // "128voicePno" of "PCM Synth Tone" / "Ac.Piano"
        if (commonState->toneList.IsRow(DEFAULT_TONE_ROW)) {
            const auto& row = commonState->toneList.Tones[DEFAULT_TONE_ROW];
            catalogue::Tone tone;
            tone.Group = QString::fromStdString(row[catalogue::GROUP]);
            tone.Category = QString::fromStdString(row[catalogue::CATEGORY]);
            tone.Name = QString::fromStdString(row[catalogue::NAME]);
            tone.Index = DEFAULT_TONE_ROW;
            commonState->currentTone = tone;
        }
    }
    ReadSettings();
    if (ownPartOnReturn) commonState->SetCurrentPart(*ownPartOnReturn);
    {
        const QSignalBlocker block(lvGroups);
        lvGroups->clear();
        lvGroups->addItems(browser->Groups());
    }
    ++programSelecting;
    if (commonState->currentTone) {
        auto& tone = *commonState->currentTone;
        PopulateCategories(tone.Group);
        PopulateToneNames(commonState->currentTone->Category);
        PopulateToneData(commonState->currentTone->Index, false);
        UpdateDrumNames();
        SelectText(lvGroups, commonState->currentTone->Group);
        commonState->currentTone->GroupIndex = lvGroups->currentRow();
    }
    --programSelecting;
    if (!commonState->favoritesList && Services().settings != nullptr)
        LoadFavoritesFromSettings(*Services().settings, commonState->favoritesList);
    SetFavoriteMark();

    requests->initDone = true;
    // Selecting the stored part asks the module for that part's tone. On a first start the selector
    // starts empty, so this is always a change; on a return only a part other than the first is.
    const int part = commonState->CurrentPart < 16 ? commonState->CurrentPart : 0;
    const bool partChanges = cbChannel->currentIndex() != part;
    cbChannel->setCurrentIndex(part);
    // The studio-set editor may have given this part another tone: it is asked, as a part change does,
    // and so is a tone not known.
    if ((ownPartOnReturn || toneUnknown) && !partChanges) PartChanged();
    ownPartOnReturn.reset();
    EditButton->setEnabled(cbChannel->currentIndex() == 0);
    ShowMainGrid();
    ScrollSelectionsIntoView();
    UpdateBusyState();
}

void MainPage::ScrollSelectionsIntoView() {
    for (auto* list : {lvGroups, lvCategories})
        if (list->currentItem() != nullptr) list->scrollToItem(list->currentItem(), QAbstractItemView::PositionAtCenter);
    if (lvToneNames->currentRow() >= 0) lvToneNames->scrollToRow(lvToneNames->currentRow(), QAbstractItemView::PositionAtCenter);
}

void MainPage::ReadSettings() {
    if (Services().settings == nullptr) return;
    const MainPageSettings s = ReadMainPageSettings(*Services().settings);
    // The link's channels too: another page may have left them on another part.
    if (s.midiChannel) commonState->SetCurrentPart(*s.midiChannel);
    if (s.transpose) {
        keyboardModel.SetTranspose(*s.transpose);
        lblTranspose->setText(keyboardModel.StartRangeLabel());
    }
    putBankInClipboard = s.putBankInClipboard;
    if (!s.rejected.isEmpty()) SetStatus(tr("Settings: %1").arg(s.rejected.join(QLatin1Char(' '))));
}

void MainPage::CheckForVenderDriver() {
    if (leaving || !commonState) return;
    commonState->VenderDriverIsInstalled = false;
    if (Services().soundDevices == nullptr) return;
    const int found = FindVenderDriver(Services().soundDevices->List());
    if (found < 0) return;
    commonState->VenderDriverIsInstalled = true;
    btnPlayStop->setEnabled(false);
    Services().dialogs->Ask(this, QStringLiteral("Attention!"), VenderDriverMessage(),
                            {QStringLiteral("Continue with limited functionality"), QStringLiteral("Close program")}, this,
                            [this](int chosen) {
                                if (chosen == 1) CloseProgram();
                            });
}

// The hook lets a test (or an embedding) decide what closing means; the program itself quits.
void MainPage::CloseProgram() {
    if (Services().closeProgram)
        Services().closeProgram();
    else
        QApplication::quit();
}

}  // namespace velmora::librarian
