/*
 * Finds a tone type's page by its role, and appends kit pages to the page list and change table
 * together.
 */
#include "editor/tone_type_pages.h"

namespace velmora::editor {

int ToneTypePages::MfxPageIndex() const { return IndexOf(PageRole::MFX); }

int ToneTypePages::IndexOf(PageRole role) const {
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].role == role) return static_cast<int>(i);
    return -1;
}

TitledPage Titled(std::string title, kit::Page page) {
    // The single initializer fills the kit::Page base; `title` starts empty.
    TitledPage titled{std::move(page)};
    titled.title = std::move(title);
    return titled;
}

void AddKitPage(ToneTypePages& pages, std::string name, const kit::Page& page,
                std::function<PageSpec(const EditState&)> build) {
    kit::AddChangeRows(page, pages.changes);
    PageEntry entry;
    entry.name = std::move(name);
    entry.controls = &page;
    // The default builder captures `page` by reference, as `controls` points to it, so a temporary
    // would dangle.
    if (build) entry.build = std::move(build);
    else entry.build = [&page](const EditState& s) { return kit::BuildPage(page, s); };
    pages.pages.push_back(std::move(entry));
}

}  // namespace velmora::editor
