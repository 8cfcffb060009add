#include "app/frame.h"

#include <QTimer>

#include <stdexcept>

namespace velmora::app {

Frame::Frame(platform::Services& services, QWidget* parent) : QStackedWidget(parent), services(services) {}

void Frame::Register(core::PageKind kind, Factory factory) { factories[kind] = std::move(factory); }

void Frame::Navigate(core::PageKind kind, core::NavParam param) {
    QTimer::singleShot(0, this, [this, kind, param = std::move(param)] { NavigateNow(kind, param); });
}

void Frame::NavigateNow(core::PageKind kind, core::NavParam param) {
    const auto it = factories.find(kind);
    core::Page* page = it == factories.end() ? nullptr : it->second(core::PageContext{this, &services});
    if (page == nullptr) {
        // A page that cannot be made is a fault of the program itself; there is no page to fall back to.
        qFatal("Failed to load Page %s", core::PageKindName(kind).data());
    }
    if (current != nullptr) {
        current->OnLeaving();
        removeWidget(current);
        delete current;
    }
    current = page;
    addWidget(page);
    setCurrentWidget(page);
    ++navigations;
    page->OnNavigatedTo(param);
    emit Navigated(kind);
}

}  // namespace velmora::app
