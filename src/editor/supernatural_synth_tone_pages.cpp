// The pages Common to Misc of a SuperNATURAL synth tone and their change rows, both made from the
// one control table (supernatural_synth_tone_controls.h). The MFX and MFX control pages are common
// to all tone types (mfx_pages.cpp).
#include "editor/supernatural_synth_tone_controls.h"
#include "editor/tone_pages.h"

namespace velmora::editor {

void AddSuperNATURALSynthTonePages(ToneTypePages& pages) {
    const auto& table = sns::Pages();
    for (std::size_t i = 0; i < table.size() && i < pages.pages.size(); ++i) {
        const sns::PageControls* page = &table[i];
        pages.pages[i].build = [page](const EditState& s) { return sns::BuildPage(*page, s); };
        for (const sns::Control& c : page->controls) pages.changes.Add(c.name, sns::ChangeRowOf(c));
    }
    for (const sns::Control& c : sns::PartialSwitches()) pages.changes.Add(c.name, sns::ChangeRowOf(c));
}

}  // namespace velmora::editor
