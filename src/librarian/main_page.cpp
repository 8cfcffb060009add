#include "librarian/main_page.h"

#include "core/common_state.h"
#include "core/midi.h"

#include <QApplication>
#include <QFormLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora::librarian {

MainPage::MainPage(core::PageContext context, QWidget* parent) : Page(context, parent) {
    setObjectName(QStringLiteral("MainPage"));
    auto* layout = new QVBoxLayout(this);
    auto* ports = new QFormLayout();
    cbMidiOutputPorts = new QComboBox(this);
    cbMidiOutputPorts->setObjectName(QStringLiteral("cbMidiOutputPorts"));
    cbMidiInputPorts = new QComboBox(this);
    cbMidiInputPorts->setObjectName(QStringLiteral("cbMidiInputPorts"));
    ports->addRow(tr("MIDI output"), cbMidiOutputPorts);
    ports->addRow(tr("MIDI input"), cbMidiInputPorts);
    layout->addLayout(ports);
    tbStatus = new QLabel(tr("Looking for the INTEGRA-7 ..."), this);
    tbStatus->setObjectName(QStringLiteral("tbStatus"));
    layout->addWidget(tbStatus);
    btnPlayStop = new QPushButton(tr("Play"), this);
    btnPlayStop->setObjectName(QStringLiteral("btnPlayStop"));
    btnEditTone = new QPushButton(tr("Edit tone"), this);
    btnEditTone->setObjectName(QStringLiteral("btnEditTone"));
    layout->addWidget(btnPlayStop);
    layout->addWidget(btnEditTone);
    btnMotionalSurround = new QPushButton(tr("Motional surround"), this);
    btnMotionalSurround->setObjectName(QStringLiteral("btnMotionalSurround"));
    layout->addWidget(btnMotionalSurround);
    layout->addStretch(1);

    connect(btnPlayStop, &QPushButton::clicked, this, [this] {
        if (commonState) {
            commonState->player.Play();
            commonState->player.WasPlaying = commonState->player.Playing;
        }
    });
    connect(btnEditTone, &QPushButton::clicked, this, [this] {
        // Without an input port no editor can read the tone.
        if (!commonState || !commonState->midi || !commonState->midi->midiInPort)
            NavigateTo(core::PageKind::COMMUNICATION_ERROR, commonState);
        else
            NavigateTo(core::PageKind::EDIT, commonState);
    });
    connect(btnMotionalSurround, &QPushButton::clicked, this,
            [this] { NavigateTo(core::PageKind::MOTIONAL_SURROUND, commonState); });
}

void MainPage::OnNavigatedTo(const core::NavParam& param) {
    auto state = core::SharedStateOf(param);
    if (state && state->midi && state->midi->BothPortsOpen()) {
        commonState = std::move(state);
        commonState->player.BindButton(btnPlayStop);
        commonState->midi->midiOutputDeviceWatcher->SetPortList(cbMidiOutputPorts);
        commonState->midi->midiInputDeviceWatcher->SetPortList(cbMidiInputPorts);
        commonState->midi->midiOutputDeviceWatcher->StartWatcher();
        commonState->midi->midiInputDeviceWatcher->StartWatcher();
        PortsReady();
        return;
    }
    // Anything else is a first start: the old state, if any, gives up its ports.
    if (state && state->midi) state->midi->Close();
    commonState = std::make_shared<core::CommonState>(btnPlayStop);
    MakeLink();
}

void MainPage::OnLeaving() {
    leaving = true;
}

void MainPage::MakeLink() {
    if (commonState->midi) commonState->midi->Close();
    commonState->midi.reset();
    commonState->midi = std::make_unique<core::MIDI>(*Services().midiBackend, cbMidiOutputPorts, cbMidiInputPorts,
                                                     commonState->CurrentPart, commonState->CurrentPart,
                                                     Services().portPollMs);
    tbStatus->setText(tr("Looking for the INTEGRA-7 ..."));
    QTimer::singleShot(0, this, [this] { WaitForPorts(PORT_WAIT_STEPS); });
}

void MainPage::WaitForPorts(int stepsLeft) {
    if (leaving || !commonState || !commonState->midi) return;
    if (commonState->midi->BothPortsOpen()) {
        PortsReady();
        return;
    }
    if (stepsLeft <= 0) {
        AskTryAgain();
        return;
    }
    QTimer::singleShot(PORT_WAIT_STEP_MS, this, [this, stepsLeft] { WaitForPorts(stepsLeft - 1); });
}

void MainPage::AskTryAgain() {
    tbStatus->setText(tr("The INTEGRA-7 was not found."));
    Services().dialogs->Ask(this, QStringLiteral("Attention!"),
                            tr("The INTEGRA-7 was not found among the MIDI ports. Check that it is connected by USB "
                               "and switched on."),
                            {QStringLiteral("Try again"), QStringLiteral("Close program")}, this, [this](int chosen) {
                                if (chosen == 0)
                                    MakeLink();
                                else
                                    QApplication::quit();
                            });
}

void MainPage::PortsReady() {
    tbStatus->setText(tr("Connected to the INTEGRA-7."));
    commonState->reactToMidiIn = core::ReactToMidiIn::MAIN;
}

}  // namespace velmora::librarian
