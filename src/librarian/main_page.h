#pragma once
// The main page in its first form: makes the shared state and the link to the module, shows the two
// port selectors the watchers fill, asks "Try again" / "Close program" when the module's ports are
// not found, and leads to the communication-error page.
#include "core/page.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace velmora::librarian {

class MainPage : public core::Page {
    Q_OBJECT
public:
    explicit MainPage(core::PageContext context, QWidget* parent = nullptr);
    void OnNavigatedTo(const core::NavParam& param) override;
    void OnLeaving() override;

    std::shared_ptr<core::CommonState> commonState;
    QComboBox* cbMidiOutputPorts = nullptr;
    QComboBox* cbMidiInputPorts = nullptr;
    QPushButton* btnPlayStop = nullptr;
    QPushButton* btnEditTone = nullptr;
    QPushButton* btnMotionalSurround = nullptr;
    QLabel* tbStatus = nullptr;

    static constexpr int PORT_WAIT_STEP_MS = 100;
    static constexpr int PORT_WAIT_STEPS = 20;

private:
    void MakeLink();
    void WaitForPorts(int stepsLeft);
    void AskTryAgain();
    void PortsReady();

    bool leaving = false;
};

}  // namespace velmora::librarian
