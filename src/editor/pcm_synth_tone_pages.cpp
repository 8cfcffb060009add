// The pages of this tone type and their change rows. The MFX and MFX control pages are common to all
// tone types (mfx_pages.cpp). A page is a list of control declarations (page_kit.h), each placed on
// the page and given its change row from the same declaration:
//   const std::vector<ParameterControl>& CommonControls();  // name, caption, block, position, field...
//   pages.pages[0].build = [](const EditState& s) {
//       PageSpecBuilder b;
//       for (const auto& c : CommonControls()) AddControl(b, s, pages.type, c);
//       return b.page;
//   };
//   for (const auto& c : CommonControls()) AddChangeRow(pages.changes, c);
#include "editor/tone_pages.h"

namespace velmora::editor {

void AddPCMSynthTonePages(ToneTypePages& /*pages*/) {}

}  // namespace velmora::editor
