// The main page's construction and its tick, which takes up what the request chains have read
// (tone names, the part's tone, the scan's progress, a failed chain) and keeps the lists
// that would start another chain disabled while one runs.
#include "librarian/main_page.h"

#include "core/common_state.h"

namespace velmora::librarian {

MainPage::MainPage(core::PageContext context, QWidget* parent) : Page(context, parent) {
    setObjectName(QStringLiteral("MainPage"));
    BuildLayout();
    Wire();
    timer.setInterval(TICK_MS);
    connect(&timer, &QTimer::timeout, this, &MainPage::Timer_Tick);
    timer.start();
    // The start-up's waits for the ports end as soon as the link reports them open (PortsOpen);
    // their steps remain as the time-outs.
    portWaitStep.setSingleShot(true);
    portWaitStep.setInterval(PORT_WAIT_STEP_MS);
    connect(&portWaitStep, &QTimer::timeout, this, [this] { PortWait(portWaitStepsLeft - 1); });
    initMidiStep.setSingleShot(true);
    initMidiStep.setInterval(INIT_MIDI_STEP_MS);
    connect(&initMidiStep, &QTimer::timeout, this, [this] { InitMidiWait(initMidiStepsLeft - 1); });
}

MainPage::~MainPage() = default;

// ---------------------------------------------------------------- the tick

void MainPage::Timer_Tick() {
    if (leaving || !commonState || !requests || commonState->reactToMidiIn != core::ReactToMidiIn::MAIN) return;
    if (initMidi) {
        InitMidi();
        initMidi = false;
    }
    if (followOutputPort) FollowStep();
    if (requests->updateToneNames) {
        requests->updateToneNames = false;
        Init2();
        // The lists take the scanned names; the part keeps the tone it has, which is asked for.
        ++programSelecting;
        UpdateLvToneNames();
        --programSelecting;
    }
    requests->Tick();
    ShowToneReadFromModule();
    ReadOnReturnEnded();
    if (requests->scanning && PleaseWaitWhileScanning->isVisible()) {
        const auto p = requests->Progress();
        if (!p.group.isEmpty())
            txtScanning->setText(tr("Please wait while scanning user tones from your INTEGRA-7...\n\n%1, slot %2\n%3 user "
                                    "tones and kits found so far")
                                     .arg(p.group)
                                     .arg(p.slot)
                                     .arg(p.found));
    }
    if (requests->toneNamesRead) {
        ShowMainGrid();
        requests->toneNamesRead = false;
    }
    if (requests->studioSetNamesJustRead) {
        PopulateStudioSetSelector();
        requests->studioSetNamesJustRead = false;
        ShowMainGrid();
    }
    if (requests->chainFailed) {
        requests->chainFailed = false;
        SetStatus(requests->status);
        const bool studioSetsShown =
            requests->RunningChain() == ModuleRequests::Chain::NONE && lvGroups->currentRow() == lvGroups->count() - 1;
        // Names that could not be read are listed as nothing: the numbers still choose a studio set.
        if (studioSetsShown && !commonState->studioSetNames) studioSetNumbersOnly = true;
        if (studioSetsShown && (commonState->studioSetNames || studioSetNumbersOnly)) PopulateStudioSetSelector();
        ShowMainGrid();
    }
    UpdateBusyState();
}

void MainPage::ShowToneReadFromModule() {
    if (!requests->showCurrentToneReadFromI7) return;
    if (commonState->currentTone && commonState->currentTone->ToneIndex > -1) {
        const int row = commonState->currentTone->ToneIndex;
        if (commonState->toneList.IsRow(row)) {
            const auto& r = commonState->toneList.Tones[row];
            ++programSelecting;
            SelectText(lvGroups, QString::fromStdString(r[catalogue::GROUP]));
            SelectText(lvCategories, QString::fromStdString(r[catalogue::CATEGORY]));
            SelectToneRow(row, QString::fromStdString(r[catalogue::NAME]));
            --programSelecting;
            ScrollSelectionsIntoView();
        }
        requests->showCurrentToneReadFromI7 = false;
    } else if (commonState->currentTone && requests->partTone) {
        ShowToneWithoutRow(*requests->partTone);
        requests->showCurrentToneReadFromI7 = false;
    }
}

// While a request chain runs, what would start another one waits: the part selector and the
// browser lists are disabled until the chain has ended.
void MainPage::UpdateBusyState() {
    const bool busy = requests && requests->ChainRunning();
    const bool searching = !tbSearch->text().isEmpty();
    cbChannel->setEnabled(!busy);
    lvGroups->setEnabled(!busy && !searching);
    lvCategories->setEnabled(!busy && !searching);
    lastBusy = busy;
}

bool MainPage::Settled() const {
    return requests && requests->initDone && !requests->ChainRunning() && !requests->showCurrentToneReadFromI7 &&
           gridMainPage && gridMainPage->isVisibleTo(this);
}

}  // namespace velmora::librarian
