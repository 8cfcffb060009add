#pragma once
// The page shown instead of an editor when the module does not answer, or no MIDI input port is open.
// Its one button goes back to the main page with the shared state it was given. Reached because the
// module's port was lost in the middle of a read, it goes back to that page by itself once the port
// is back, as the user going back and trying again would.
#include "core/page.h"

#include <QPushButton>

namespace velmora::core {

class CommunicationError : public Page {
    Q_OBJECT
public:
    explicit CommunicationError(PageContext context, QWidget* parent = nullptr);
    void OnNavigatedTo(const NavParam& param) override;
    std::shared_ptr<CommonState> commonState;
    QPushButton* btnTimeout = nullptr;

private:
    void btnTimeout_Click();
    // Back to the page whose read was cut off, to read it anew; once.
    void GoBack(PageKind kind);
    bool wentBack = false;
};

}  // namespace velmora::core
