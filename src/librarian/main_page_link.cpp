// The main page's MIDI link: making it, waiting for its ports, its loss and return, and the
// ports the user chooses in the connection bar.
#include "core/common_state.h"
#include "core/midi.h"
#include "librarian/main_page.h"
#include "librarian/main_page_settings.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace velmora::librarian {
namespace {

QString AttentionNoContactText() {
    return QStringList{QStringLiteral("There is no contact with your INTEGRA-7!"), QString(),
                       QStringLiteral("Make sure you have a USB connection between your computer and your INTEGRA-7, that "
                                      "no other program is using the INTEGRA-7 USB connection (i.e. your DAW program), and "
                                      "try again or close the program.")}
        .join(QStringLiteral("\r\n"));
}

}  // namespace

void MainPage::Waiting(bool wait) {
    if (wait)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void MainPage::MakeLink() {
    const int channel = std::max(0, cbChannel->currentIndex());
    core::PreferredPorts preferred;
    if (Services().settings != nullptr) {
        const RememberedPorts remembered = ReadRememberedPorts(*Services().settings);
        preferred.output = remembered.output.value_or(QString()).toStdString();
        preferred.input = remembered.input.value_or(QString()).toStdString();
    }
    commonState->midi = std::make_unique<core::MIDI>(*Services().midiBackend, midiOutPortComboBox, midiInPortComboBox,
                                                     channel, channel, Services().portPollMs,
                                                     std::string(core::MODULE_PORT_NAME), std::move(preferred));
    WatchLink();
}

void MainPage::WatchLink() {
    core::MIDI* midi = commonState->midi.get();
    connect(midi, &core::MIDI::PortLost, this, &MainPage::ModuleLost, Qt::UniqueConnection);
    connect(midi, &core::MIDI::PortsOpened, this, &MainPage::ModuleBack, Qt::UniqueConnection);
    connect(midi, &core::MIDI::PortsOpened, this, &MainPage::PortsOpen, Qt::UniqueConnection);
}

void MainPage::ModuleLost() {
    if (leaving || !commonState || !commonState->midi) return;
    lossShown = true;
    SendNotes(keyboardModel.Release());
    SetStatus(commonState->midi->LostText());
    // A request chain waits for answers that cannot come: it ends now, what it read kept in place,
    // and as at start-up the communication-error page says so; its way back renews the link.
    if (requests && requests->ChainRunning()) {
        requests->LinkLost();
        NavigateTo(core::PageKind::COMMUNICATION_ERROR, commonState);
    }
}

void MainPage::ModuleBack() {
    if (leaving || !lossShown) return;
    lossShown = false;
    AttachReplyHandler();
    // Nothing tells a cable pulled from a module switched off, which comes back with its stored
    // tones: the part's tone is asked again, and the page takes no choice until it shows the answer.
    // The lists follow the answer only without a search, so a search gives way to them.
    if (requests->initDone && !tbSearch->text().isEmpty()) tbSearch->clear();
    readingOnReturn = requests->GetToneFromI7();
    if (!readingOnReturn) {
        SetStatus(tr("The INTEGRA-7 is connected again.") + NamesBeforeLossNotice());
        return;
    }
    gridMainPage->setEnabled(false);
    SetStatus(tr("The INTEGRA-7 is connected again. Reading the part's tone again from it ..."));
    UpdateBusyState();
}

void MainPage::ReadOnReturnEnded() {
    if (!readingOnReturn || requests->ChainRunning()) return;
    readingOnReturn = false;
    gridMainPage->setEnabled(true);
    // A read that failed says why instead (the tick shows the chain's own status).
    if (!requests->chainFailed)
        SetStatus(tr("The INTEGRA-7 is connected again. The part's tone has been read again from it.") +
                  NamesBeforeLossNotice());
}

QString MainPage::NamesBeforeLossNotice() const {
    // The lists keep the names read before: the same module switched off and on holds them still.
    const bool tones = commonState->ToneNamesBeforeLoss();
    const bool sets = commonState->StudioSetNamesBeforeLoss();
    if (tones && sets)
        return QLatin1Char(' ') + tr("The names of the user tones and studio sets were read before it was switched "
                                     "off: the scan at the next start and \"Studio Sets\" chosen anew read them again.");
    if (tones)
        return QLatin1Char(' ') +
               tr("The names of the user tones were read before it was switched off: the scan at the next start reads "
                  "them again.");
    if (sets)
        return QLatin1Char(' ') + tr("The studio-set names were read before it was switched off: \"Studio Sets\" "
                                     "chosen anew reads them again.");
    return {};
}

void MainPage::InitMidi() {
    Waiting(true);
    if (!commonState->midi) MakeLink();
    InitMidiWait(INIT_MIDI_STEPS);
}

void MainPage::InitMidiWait(int stepsLeft) {
    if (leaving) return;
    if (!commonState->midi->BothPortsOpen() && stepsLeft > 0) {
        initMidiStepsLeft = stepsLeft;
        initMidiStep.start();
        return;
    }
    InitMidiCheck();
}

void MainPage::PortsOpen() {
    if (leaving || !commonState || !commonState->midi || !commonState->midi->BothPortsOpen()) return;
    // The link's check first: it attaches the reply handler that the start-up's probe needs.
    if (initMidiStep.isActive()) {
        initMidiStep.stop();
        InitMidiCheck();
    }
    if (portWaitStep.isActive()) {
        portWaitStep.stop();
        AfterPortWait();
    }
}

void MainPage::InitMidiCheck() {
    auto& midi = *commonState->midi;
    midi.midiOutputDeviceWatcher->StopWatcher();
    midi.midiInputDeviceWatcher->StopWatcher();
    if (midi.BothPortsOpen()) {
        AttachReplyHandler();
        midi.midiOutputDeviceWatcher->StartWatcher();
        midi.midiInputDeviceWatcher->StartWatcher();
        Waiting(false);
        if (road != Road::FIRST_START || requests->integra_7Ready) SetStatus(tr("Connected to the INTEGRA-7."));
        return;
    }
    Waiting(false);
    SetStatus(tr("The INTEGRA-7 was not found among the MIDI ports."));
    Services().dialogs->Ask(this, QStringLiteral("Attention!"), AttentionNoContactText(),
                            {QStringLiteral("Try again"), QStringLiteral("Close program")}, this, [this](int chosen) {
                                if (chosen == 0) {
                                    Waiting(true);
                                    // The old link gives its ports back and stops watching first.
                                    if (commonState->midi) commonState->midi->Close();
                                    commonState->midi.reset();
                                    MakeLink();
                                    InitMidiWait(TRY_AGAIN_STEPS);
                                } else if (chosen == 1) {
                                    CloseProgram();
                                }
                            });
}

void MainPage::AttachReplyHandler() {
    if (!commonState->midi || !commonState->midi->midiInPort) return;
    connect(commonState->midi->midiInPort.get(), &platform::MidiIn::MessageReceived, requests.get(),
            &ModuleRequests::MidiInPort_MessageReceived, Qt::UniqueConnection);
}

void MainPage::PortChosen(platform::PortDirection direction, int index) {
    if (leaving || !commonState || !commonState->midi) return;
    auto& midi = *commonState->midi;
    const bool output = direction == platform::PortDirection::OUTPUT;
    const auto ports = (output ? midi.midiOutputDeviceWatcher : midi.midiInputDeviceWatcher)->GetDeviceInformationCollection();
    QComboBox* selector = output ? midiOutPortComboBox : midiInPortComboBox;
    // The selector lists the watcher's ports in order; anything else (the "no ports" line) is no port.
    if (index < 0 || static_cast<std::size_t>(index) >= ports.size() ||
        selector->itemText(index) != QString::fromStdString(ports[static_cast<std::size_t>(index)].name))
        return;
    if (OpenChosenPort(direction, ports[static_cast<std::size_t>(index)]) && output) followOutputPort = true;
}

bool MainPage::OpenChosenPort(platform::PortDirection direction, const platform::PortInfo& port) {
    auto& midi = *commonState->midi;
    const bool output = direction == platform::PortDirection::OUTPUT;
    const QString name = QString::fromStdString(port.name);
    const QString kind = output ? tr("output") : tr("input");
    if (!(output ? midi.OpenOutputPort(port) : midi.OpenInputPort(port))) {
        // A port gone since the selector was filled leaves the working one open, if one is: a port
        // of the module just unplugged is kept, but it is not open.
        if (!midi.IsListed(direction, port)) {
            std::string open;
            const bool working = !midi.Lost();
            if (output && working && midi.midiOutPort && midi.midiOutPort->IsOpen()) open = midi.midiOutPort->Name();
            if (!output && working && midi.midiInPort && midi.midiInPort->IsOpen()) open = midi.midiInPort->Name();
            SetStatus(open.empty() ? tr("The MIDI %1 port \"%2\" is gone.").arg(kind, name)
                                   : tr("The MIDI %1 port \"%2\" is gone; \"%3\" stays open.")
                                         .arg(kind, name, QString::fromStdString(open)));
            return false;
        }
        SetStatus(tr("The MIDI %1 port \"%2\" could not be opened: %3").arg(kind, name, QString::fromStdString(midi.LastError())));
        return false;
    }
    if (!output) AttachReplyHandler();
    QString text = tr("The MIDI %1 port \"%2\" is open.").arg(kind, name);
    if (Services().settings != nullptr &&
        !Services().settings->SetValue(output ? MIDI_OUTPUT_PORT_SETTING : MIDI_INPUT_PORT_SETTING, name)) {
        text += QLatin1Char(' ') +
                platform::WithWriteRefusal(
                    *Services().settings,
                    tr("The choice could not be stored; the next start looks for the INTEGRA-7 again."));
    }
    SetStatus(text);
    return true;
}

// After the user chose an output port: where the system's port ids carry a device stem (the third
// '#' piece's first two '_' pieces, as in "\\?\SWD#MMDEVAPI#MIDII_1234_5678#..."), the input port
// whose id holds the same stem belongs to the same device and is opened with it.
void MainPage::FollowStep() {
    followOutputPort = false;
    if (!commonState || !commonState->midi || !commonState->midi->midiOutPort) return;
    auto& midi = *commonState->midi;
    QString outputId;
    for (const auto& p : midi.midiOutputDeviceWatcher->GetDeviceInformationCollection())
        if (p.name == midi.midiOutPort->Name()) {
            outputId = QString::fromStdString(p.id);
            break;
        }
    const QStringList pieces = outputId.split(QLatin1Char('#'));
    if (pieces.size() < 3) return;
    const QStringList parts = pieces[2].split(QLatin1Char('_'));
    if (parts.size() < 2) return;
    const QString stem = parts[0] + QLatin1Char('_') + parts[1];
    for (const auto& p : midi.midiInputDeviceWatcher->GetDeviceInformationCollection()) {
        if (!QString::fromStdString(p.id).contains(stem)) continue;
        if (!midi.midiInPort || midi.midiInPort->Name() != p.name) OpenChosenPort(platform::PortDirection::INPUT, p);
        return;
    }
}

}  // namespace velmora::librarian
