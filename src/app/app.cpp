#include "app/app.h"

#include "app/page_registry.h"

namespace velmora::app {

App::App(platform::Services& services) : services(services) {
    window.setWindowTitle(QStringLiteral("Velmora"));
    window.resize(1200, 760);
}

void App::OnLaunched(const QString& arguments) {
    const bool first = frame == nullptr;
    if (first) {
        frame = new Frame(services, &window);
        RegisterPages(*frame);
        window.setCentralWidget(frame);
    }
    if (frame->CurrentPage() == nullptr) frame->Navigate(core::PageKind::MAIN_PAGE, arguments);
    window.show();
    window.activateWindow();
    // Settings that could not be taken are the program's defaults this run: the user is told why,
    // or a port chosen again at every start would look like a fault of the program.
    if (first && services.settings != nullptr && services.dialogs != nullptr &&
        !services.settings->Refusal().isEmpty())
        services.dialogs->Tell(&window, QObject::tr("Settings"), services.settings->Refusal());
}

}  // namespace velmora::app
