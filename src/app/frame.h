#pragma once
// The one navigation frame of the main window. Navigation builds a new page each time and drops the
// old one, after the handler that asked for it has finished.
#include "core/page.h"

#include <QStackedWidget>

#include <functional>
#include <map>

namespace velmora::app {

class Frame : public QStackedWidget, public core::Navigator {
    Q_OBJECT
public:
    using Factory = std::function<core::Page*(core::PageContext)>;
    explicit Frame(platform::Services& services, QWidget* parent = nullptr);

    void Register(core::PageKind kind, Factory factory);
    void Navigate(core::PageKind kind, core::NavParam param) override;
    // The navigation at once (tests use it to avoid waiting for the event loop).
    void NavigateNow(core::PageKind kind, core::NavParam param);
    core::Page* CurrentPage() const { return current; }
    int NavigationCount() const { return navigations; }

signals:
    void Navigated(velmora::core::PageKind kind);

private:
    platform::Services& services;
    std::map<core::PageKind, Factory> factories;
    core::Page* current = nullptr;
    int navigations = 0;
};

}  // namespace velmora::app
