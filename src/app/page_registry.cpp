/*
 * Hands the frame one factory for each page kind listed, each a lambda that builds the page from
 * the context it is given.
 */
#include "app/page_registry.h"

#include "core/communication_error.h"
#include "editor/edit_page.h"
#include "librarian/favorites_page.h"
#include "librarian/main_page.h"
#include "studioset/studio_set_page.h"
#include "surround/motional_surround.h"

namespace velmora::app {

void RegisterPages(Frame& frame) {
    using core::PageKind;
    // The lambdas capture nothing, so they stay valid after RegisterPages returns; each call
    // builds a new page and keeps no pointer to it.
    frame.Register(PageKind::MAIN_PAGE, [](core::PageContext c) { return new librarian::MainPage(c); });
    frame.Register(PageKind::COMMUNICATION_ERROR, [](core::PageContext c) { return new core::CommunicationError(c); });
    frame.Register(PageKind::EDIT, [](core::PageContext c) { return new editor::Edit(c); });
    frame.Register(PageKind::EDIT_STUDIO_SET, [](core::PageContext c) { return new studioset::EditStudioSet(c); });
    frame.Register(PageKind::MOTIONAL_SURROUND, [](core::PageContext c) { return new surround::MotionalSurround(c); });
    frame.Register(PageKind::FAVORITES, [](core::PageContext c) { return new librarian::Favorites(c); });
}

}  // namespace velmora::app
