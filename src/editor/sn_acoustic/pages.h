#pragma once
// The page list of a SuperNATURAL acoustic tone (sn_acoustic/pages.cpp). No Qt here.
#include "editor/tone_type_pages.h"

namespace velmora::editor {

// "Common" and "Instrument", then the MFX pages.
void AddSuperNATURALAcousticTonePages(ToneTypePages& pages);

}  // namespace velmora::editor
