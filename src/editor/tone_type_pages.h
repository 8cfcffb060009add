#pragma once
// A tone type's pages as its page selector lists them, and its change table: each page under its
// name, with its role and, for a page the page kit makes, its controls, whose change rows the table
// holds. Each tone type's folder adds its own pages under their names and the two MFX pages under
// the names it gives them; the save and file pages follow in every list (tone_pages.h). No Qt here.
#include "editor/edit_state.h"
#include "editor/kit/change_table.h"
#include "editor/kit/page.h"
#include "editor/kit/page_description.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::editor {

enum class PageRole : std::uint8_t { PARAMETERS, MFX, MFX_CONTROL, SAVE_DELETE, SAVE_FILE, LOAD_FILE };

struct PageEntry {
    std::string name;  // as the page selector lists it
    PageRole role = PageRole::PARAMETERS;
    std::function<PageSpec(const EditState&)> build;  // none: the page has no controls
    const kit::Page* controls = nullptr;              // the page's controls, where the page kit makes it
};

struct ToneTypePages {
    ProgramType type = ProgramType::PCM_SYNTH_TONE;
    std::vector<PageEntry> pages;  // the parameter pages, the MFX pages, then "Save/Delete", "Save file", "Load file"
    ChangeTable changes;
    int MfxPageIndex() const;
    // The first page of that role, -1 when the tone type has none.
    int IndexOf(PageRole role) const;
};

// A page of the kit under the name its tone type's page selector lists it by.
struct TitledPage : kit::Page {
    std::string title;
};
TitledPage Titled(std::string title, kit::Page page);

// Appends the page `name`, made by the page kit from `page` (or by `build`, which starts from it),
// and adds the change rows of its controls to the tone type's table. `page` outlives the list.
void AddKitPage(ToneTypePages& pages, std::string name, const kit::Page& page,
                std::function<PageSpec(const EditState&)> build = {});

}  // namespace velmora::editor
