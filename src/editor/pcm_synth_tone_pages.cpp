// The PCM synth tone's fifteen parameter pages and their change rows. Each page is a table of
// controls (pcm_synth_tone_kit.h); its builder and its change rows are both made from that table.
// The MFX and MFX control pages are common to all tone types (mfx_pages.cpp).
#include "editor/pcm_synth_tone_kit.h"
#include "editor/tone_pages.h"

#include <memory>

namespace velmora::editor {

namespace pcm_synth {

// The page tables in the order of the page list.
const std::vector<PageDef>& Pages() {
    static const std::vector<PageDef> pages = [] {
        std::vector<PageDef> p;
        p.push_back(CommonPage());
        p.push_back(WavePage());
        p.push_back(PmtPage());
        p.push_back(PitchPage());
        p.push_back(PitchEnvelopePage());
        p.push_back(TvfPage());
        p.push_back(TvfEnvelopePage());
        p.push_back(TvaPage());
        p.push_back(TvaEnvelopePage());
        p.push_back(OutputPage());
        p.push_back(LfoPage(1));
        p.push_back(LfoPage(2));
        p.push_back(StepLfoPage());
        p.push_back(ControlPage());
        p.push_back(MatrixControlPage());
        return p;
    }();
    return pages;
}

}  // namespace pcm_synth

void AddPCMSynthTonePages(ToneTypePages& pages) {
    const auto& defs = pcm_synth::Pages();
    for (std::size_t i = 0; i < defs.size() && i < pages.pages.size(); ++i) {
        if (pages.pages[i].role != PageRole::PARAMETERS) continue;
        const pcm_synth::PageDef* def = &defs[i];
        pages.pages[i].build = [def](const EditState& s) { return pcm_synth::BuildPage(*def, s); };
        pcm_synth::AddChangeRows(*def, pages.changes);
    }
}

}  // namespace velmora::editor
