#pragma once
// The SuperNATURAL synth tone's nine parameter pages as control lists of the page kit (kit/page.h):
// each page under the title the page selector lists it by. The pages Osc to Aftertouch begin with
// the three partial switches and show the partial the partial selector chooses. No Qt here.
#include "editor/kit/blocks.h"
#include "editor/kit/bound.h"
#include "editor/kit/page.h"
#include "editor/tone_type_pages.h"

#include <string>
#include <vector>

namespace velmora::editor::sns {

using Page = TitledPage;

// The rows of the tone's three blocks, as the controls that edit them name them.
template <class T>
kit::Bound Common(T model::SuperNATURALSynthToneCommon::*member) {
    return kit::Bind(&SuperNATURALSynthToneCommonOf, member);
}
template <class T>
kit::Bound Partial(T model::SuperNATURALSynthTonePartial::*member) {
    return kit::Bind(&SuperNATURALSynthTonePartialOf, member);
}
template <class T>
kit::Bound Misc(T model::SuperNATURALSynthToneMisc::*member) {
    return kit::Bind(&SuperNATURALSynthToneMiscOf, member);
}

// The pages 0 (Common) to 8 (Misc), in the order of the page selector.
const std::vector<Page>& Pages();
// The three partial switches that head the pages Osc to Aftertouch.
const std::vector<kit::Control>& PartialSwitches();

}  // namespace velmora::editor::sns

namespace velmora::editor {

// The nine pages under their titles, then the MFX pages.
void AddSuperNATURALSynthTonePages(ToneTypePages& pages);

}  // namespace velmora::editor
