/*
 * Gives page kinds their names, forwards a page's navigation requests to its navigator and
 * extracts the shared state from a parameter.
 */
#include "core/page.h"

#include "core/common_state.h"

namespace velmora::core {

std::string_view PageKindName(PageKind kind) {
    switch (kind) {
        case PageKind::MAIN_PAGE: return "Velmora.MainPage";
        case PageKind::COMMUNICATION_ERROR: return "Velmora.CommunicationError";
        case PageKind::EDIT: return "Velmora.Edit";
        case PageKind::EDIT_STUDIO_SET: return "Velmora.EditStudioSet";
        case PageKind::MOTIONAL_SURROUND: return "Velmora.MotionalSurround";
        case PageKind::FAVORITES: return "Velmora.Favorites";
    }
    // Reached only by a value that matches no enumerator, such as a cast integer.
    return "Velmora.UnknownPage";
}

void Page::NavigateTo(PageKind kind, NavParam param) {
    // Without a navigator the request is dropped silently.
    if (context.navigator != nullptr) context.navigator->Navigate(kind, std::move(param));
}

std::shared_ptr<CommonState> SharedStateOf(const NavParam& param) {
    // The result is also null when the parameter holds a null pointer.
    if (const auto* state = std::get_if<std::shared_ptr<CommonState>>(&param)) return *state;
    return nullptr;
}

}  // namespace velmora::core
