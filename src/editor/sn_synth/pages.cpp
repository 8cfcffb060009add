// The pages Common to Misc of a SuperNATURAL synth tone and their change rows, both made from the
// pages' control lists (sn_synth/controls.cpp), each under its title. The MFX and MFX control pages
// are common to all tone types (mfx_pages.cpp); the page list names them.
#include "editor/sn_synth/pages.h"

#include "editor/mfx/mfx_pages.h"

namespace velmora::editor {

void AddSuperNATURALSynthTonePages(ToneTypePages& pages) {
    for (const sns::Page& page : sns::Pages()) AddKitPage(pages, page.title, page);
    AddMfxPages(pages, "MFX (Multi effects)", "MFX control");
}

}  // namespace velmora::editor
