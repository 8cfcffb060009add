#include "app/app.h"

#include "app/page_registry.h"

namespace velmora::app {

App::App(platform::Services& services) : services(services) {
    window.setWindowTitle(QStringLiteral("Velmora"));
    window.resize(1200, 760);
}

void App::OnLaunched(const QString& arguments) {
    if (frame == nullptr) {
        frame = new Frame(services, &window);
        RegisterPages(*frame);
        window.setCentralWidget(frame);
    }
    if (frame->CurrentPage() == nullptr) frame->Navigate(core::PageKind::MAIN_PAGE, arguments);
    window.show();
    window.activateWindow();
}

}  // namespace velmora::app
