// The pages of this tone type and their change rows. The MFX and MFX control pages are common to all
// tone types (mfx_pages.cpp); the other pages are added here as page builders and change rows:
//   pages.pages[index].build = [](const EditState& s) { PageSpecBuilder b; ...; return b.page; };
//   pages.changes.Add("slEditTone_...", ChangeRow{...});
#include "editor/tone_pages.h"

namespace velmora::editor {

void AddSuperNATURALSynthTonePages(ToneTypePages& /*pages*/) {}

}  // namespace velmora::editor
