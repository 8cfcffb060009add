/*
 * Builds the page list and change table of each tone type and hands them out from one static
 * array. Make lists the help's parameter pages, then the save and load pages, adds the common MFX
 * rows, and last calls the tone type's own function. That function can fill in entries through
 * UseKitPage, which finds them by index.
 */
#include "editor/kit/tone_pages.h"

#include "editor/kit/page.h"
#include "editor/mfx/mfx_pages.h"
#include "help/edit_tone_parameter_page_items.h"

#include <array>

namespace velmora::editor {

namespace {

using P = ProgramType;

ToneTypePages Make(P type) {
    ToneTypePages t;
    t.type = type;
    t.changes = ChangeTable(type);
    // The help counts its pages from the same list, so page p means the same to both. Every list
    // ends with the MFX page and the MFX control page; a title says nothing about a page's role.
    const help::EditToneParameterPageItems items;
    const auto names = items.ParameterPageItems(static_cast<int>(type));
    for (std::size_t i = 0; i < names.size(); ++i) {
        PageEntry e;
        e.name = std::string(names[i]);
        if (i + help::EditToneParameterPageItems::kMfxPages == names.size()) {
            e.role = PageRole::MFX;
            e.build = BuildMfxPage;
        } else if (i + 1 == names.size()) {
            e.role = PageRole::MFX_CONTROL;
            e.build = BuildMfxControlPage;
        }
        t.pages.push_back(std::move(e));
    }
    constexpr PageRole trailing[] = {PageRole::SAVE_DELETE, PageRole::SAVE_FILE, PageRole::LOAD_FILE};
    // Titles and roles are paired by index, so the help's trailing titles must keep the order of
    // the roles above and not outnumber them.
    for (std::size_t i = 0; i < help::EditToneParameterPageItems::kTrailingPages.size(); ++i)
        t.pages.push_back({std::string(help::EditToneParameterPageItems::kTrailingPages[i]), trailing[i], {}});
    AddMfxChangeRows(t.changes);
    // Runs once the page list is complete: UseKitPage skips the page when its index is past the
    // end, so an earlier call would add only change rows.
    switch (type) {
        case P::PCM_SYNTH_TONE: AddPCMSynthTonePages(t); break;
        case P::PCM_DRUM_KIT: AddPCMDrumKitPages(t); break;
        case P::SUPERNATURAL_ACOUSTIC_TONE: AddSuperNATURALAcousticTonePages(t); break;
        case P::SUPERNATURAL_SYNTH_TONE: AddSuperNATURALSynthTonePages(t); break;
        case P::SUPERNATURAL_DRUM_KIT: AddSuperNATURALDrumKitPages(t); break;
    }
    return t;
}

}  // namespace

int ToneTypePages::MfxPageIndex() const { return IndexOf(PageRole::MFX); }

int ToneTypePages::IndexOf(PageRole role) const {
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].role == role) return static_cast<int>(i);
    return -1;
}

// The entry keeps the address of the page, and the default builder captures it by reference. The
// page must therefore live as long as the table, which for PagesOf means the rest of the program.
void UseKitPage(ToneTypePages& pages, std::size_t index, const kit::Page& page,
                std::function<PageSpec(const EditState&)> build) {
    kit::AddChangeRows(page, pages.changes);
    if (index >= pages.pages.size()) return;
    PageEntry& entry = pages.pages[index];
    entry.controls = &page;
    if (build) entry.build = std::move(build);
    else entry.build = [&page](const EditState& s) { return kit::BuildPage(page, s); };
}

const ToneTypePages& PagesOf(ProgramType type) {
    // The type's number is the index here, so the entries must stand in the order of the enum.
    static const std::array<ToneTypePages, 5> all = {Make(P::PCM_SYNTH_TONE), Make(P::PCM_DRUM_KIT),
                                                     Make(P::SUPERNATURAL_ACOUSTIC_TONE),
                                                     Make(P::SUPERNATURAL_SYNTH_TONE), Make(P::SUPERNATURAL_DRUM_KIT)};
    return all[static_cast<std::size_t>(type)];
}

}  // namespace velmora::editor
