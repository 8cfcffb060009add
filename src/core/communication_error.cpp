/*
 * Builds the page that tells the user the module is silent, and decides on arrival how it is left.
 * If a page's read was cut off, it returns there at once when both ports are open, or else when
 * they open; the button to the main page works in either case.
 */
#include "core/communication_error.h"

#include "core/common_state.h"
#include "core/midi.h"

#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace velmora::core {

CommunicationError::CommunicationError(PageContext context, QWidget* parent) : Page(context, parent) {
    setObjectName(QStringLiteral("CommunicationError"));
    auto* layout = new QVBoxLayout(this);
    // The stretches of 1 above and 2 below share the spare height, so the text sits above the
    // middle: of 300 spare pixels, 100 go above and 200 below.
    layout->addStretch(1);
    auto* title = new QLabel(tr("The INTEGRA-7 does not answer"), this);
    title->setObjectName(QStringLiteral("tbTitle"));
    QFont f = title->font();
    // Scaled from the label's own font, so it follows the user's settings: 10 points become 16.
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    title->setFont(f);
    title->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(
        tr("Velmora did not get an answer from the module in time, or no MIDI input port from it is open.\n\n"
           "Check that the INTEGRA-7 is switched on and connected by USB, then go back and try again."),
        this);
    text->setObjectName(QStringLiteral("tbText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    QFont bodyFont = text->font();
    bodyFont.setPointSizeF(bodyFont.pointSizeF() * 1.15);
    text->setFont(bodyFont);
    btnTimeout = new QPushButton(tr("Back to the main page"), this);
    btnTimeout->setObjectName(QStringLiteral("btnTimeout"));
    btnTimeout->setMinimumHeight(44);
    btnTimeout->setMinimumWidth(260);  // the page's one way on: easy to find and to hit
    connect(btnTimeout, &QPushButton::clicked, this, &CommunicationError::btnTimeout_Click);
    layout->addWidget(title);
    layout->addSpacing(12);
    layout->addWidget(text);
    layout->addSpacing(24);
    layout->addWidget(btnTimeout, 0, Qt::AlignHCenter);
    layout->addStretch(2);
    layout->setContentsMargins(48, 24, 48, 24);
}

void CommunicationError::OnNavigatedTo(const NavParam& param) {
    // A parameter without a state leaves the one held before in place.
    if (auto state = SharedStateOf(param)) commonState = std::move(state);
    if (!commonState || !commonState->readCutOff) return;
    // The mark is cleared as it is read, so a later visit for another reason does not jump back to
    // this page.
    const PageKind cut = *std::exchange(commonState->readCutOff, std::nullopt);
    MIDI* midi = commonState->midi.get();
    // With no link there is no signal to wait for, so only the button leads on.
    if (midi == nullptr) return;
    // A module switched off and on comes back with what it stored, not with what the page had read:
    // the page reads it anew. While the module is away, this page stays as it is.
    if (midi->BothPortsOpen()) GoBack(cut);
    else connect(midi, &MIDI::PortsOpened, this, [this, cut] { GoBack(cut); });
}

void CommunicationError::GoBack(PageKind kind) {
    if (wentBack) return;
    // Set before navigating, so that a further PortsOpened, even one arriving during the
    // navigation, does not navigate a second time.
    wentBack = true;
    NavigateTo(kind, commonState);
}

void CommunicationError::btnTimeout_Click() {
    // The main page is given std::monostate when there is no state, not an empty shared pointer.
    if (commonState)
        NavigateTo(PageKind::MAIN_PAGE, commonState);
    else
        NavigateTo(PageKind::MAIN_PAGE, std::monostate{});
}

}  // namespace velmora::core
