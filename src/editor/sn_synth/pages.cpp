// The pages Common to Misc of a SuperNATURAL synth tone and their change rows, both made from the
// pages' control lists (sn_synth/controls.cpp). The MFX and MFX control pages are common to all tone
// types (mfx_pages.cpp).
#include "editor/sn_synth/pages.h"
#include "editor/kit/tone_pages.h"

namespace velmora::editor {

void AddSuperNATURALSynthTonePages(ToneTypePages& pages) {
    const auto& table = sns::Pages();
    for (std::size_t i = 0; i < table.size(); ++i) UseKitPage(pages, i, table[i]);
}

}  // namespace velmora::editor
