#pragma once
// The parameter pages of each tone type, in the order of the page selector, with the builder of each
// page and the tone type's change table. A page whose builder is missing is shown empty (its tone
// type's own pages are added page by page); the MFX and MFX control pages and the MFX change rows are
// common to all five. No Qt here.
#include "editor/kit/change_table.h"
#include "editor/edit_state.h"
#include "editor/kit/page_description.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace velmora::editor {

namespace kit {
struct Page;
}

enum class PageRole : std::uint8_t { PARAMETERS, MFX, MFX_CONTROL, SAVE_DELETE, SAVE_FILE, LOAD_FILE };

struct PageEntry {
    std::string name;  // as the page selector lists it
    PageRole role = PageRole::PARAMETERS;
    std::function<PageSpec(const EditState&)> build;  // none: the page has no controls yet
    const kit::Page* controls = nullptr;              // the page's controls, where the page kit makes it
};

struct ToneTypePages {
    ProgramType type = ProgramType::PCM_SYNTH_TONE;
    std::vector<PageEntry> pages;  // the parameter pages, then "Save/Delete", "Save file", "Load file"
    ChangeTable changes;
    int MfxPageIndex() const;
    // The first page of that role, -1 when the tone type has none.
    int IndexOf(PageRole role) const;
};

// The pages of a tone type; built once.
const ToneTypePages& PagesOf(ProgramType type);

// Page `index` made by the page kit from `page` (or by `build`, which starts from it), and the change
// rows of the page's controls added to the tone type's table; a page list too short for the index
// gets the rows only.
void UseKitPage(ToneTypePages& pages, std::size_t index, const kit::Page& page,
                std::function<PageSpec(const EditState&)> build = {});

// Each tone type adds its own pages and change rows here (one file per tone type).
void AddPCMSynthTonePages(ToneTypePages& pages);
void AddPCMDrumKitPages(ToneTypePages& pages);
void AddSuperNATURALAcousticTonePages(ToneTypePages& pages);
void AddSuperNATURALSynthTonePages(ToneTypePages& pages);
void AddSuperNATURALDrumKitPages(ToneTypePages& pages);

}  // namespace velmora::editor
