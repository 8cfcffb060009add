#pragma once
// Pages of the one navigation frame and the way they reach each other. A page never includes another
// page: it asks the frame to navigate to a PageKind, and app/ registers what each kind builds.
#include "platform/services.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <string_view>
#include <variant>

namespace velmora::core {

class CommonState;

enum class PageKind : std::uint8_t { MAIN_PAGE, COMMUNICATION_ERROR, EDIT, EDIT_STUDIO_SET, MOTIONAL_SURROUND, FAVORITES };
std::string_view PageKindName(PageKind kind);

// The navigation parameter: nothing, a text (the launch arguments) or the shared state.
using NavParam = std::variant<std::monostate, QString, std::shared_ptr<CommonState>>;

// The shared state in a parameter, or null.
std::shared_ptr<CommonState> SharedStateOf(const NavParam& param);

class Navigator {
public:
    virtual ~Navigator() = default;
    // Queued: the caller's handler finishes first; then the current page is left (OnLeaving), deleted,
    // and the new page is built and shown (OnNavigatedTo).
    virtual void Navigate(PageKind kind, NavParam param) = 0;
};

struct PageContext {
    Navigator* navigator = nullptr;
    platform::Services* services = nullptr;
};

// Base of every page. A page owns its controls and its timer; OnLeaving must stop the timer and
// detach from MIDI input, because the page is deleted right after it.
class Page : public QWidget {
    Q_OBJECT
public:
    explicit Page(PageContext context, QWidget* parent = nullptr) : QWidget(parent), context(context) {}
    virtual void OnNavigatedTo(const NavParam& /*param*/) {}
    virtual void OnLeaving() {}
    const PageContext& Context() const { return context; }

protected:
    // Out of line on purpose: inlined into a call that makes its parameter in place
    // (`std::monostate{}`), the move into the navigator reads as a read of the alternatives the
    // variant does not hold, which g++ 12 reports (maybe-uninitialized) when it optimises with the
    // sanitizers.
    void NavigateTo(PageKind kind, NavParam param);
    platform::Services& Services() const { return *context.services; }

private:
    PageContext context;
};

}  // namespace velmora::core
