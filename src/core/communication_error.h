#pragma once
// The page shown instead of an editor when the module does not answer, or no MIDI input port is open.
// Its one button goes back to the main page with the shared state it was given.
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
};

}  // namespace velmora::core
