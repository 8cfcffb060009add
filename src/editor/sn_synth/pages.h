#pragma once
// The SuperNATURAL synth tone's nine parameter pages as control lists of the page kit (kit/page.h):
// each page under the title the page selector lists it by. The pages Osc to Aftertouch begin with
// the three partial switches and show the partial the partial selector chooses. No Qt here.
#include "editor/kit/page.h"
#include "editor/tone_type_pages.h"

#include <string>
#include <vector>

namespace velmora::editor::sns {

using Page = TitledPage;

// The pages 0 (Common) to 8 (Misc), in the order of the page selector.
const std::vector<Page>& Pages();
// The three partial switches that head the pages Osc to Aftertouch.
const std::vector<kit::Control>& PartialSwitches();

}  // namespace velmora::editor::sns

namespace velmora::editor {

// The nine pages under their titles, then the MFX pages.
void AddSuperNATURALSynthTonePages(ToneTypePages& pages);

}  // namespace velmora::editor
