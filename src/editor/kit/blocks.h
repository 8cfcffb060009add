#pragma once
// The blocks of the tone read, as the pages' fields reach them: each null while its block has not
// been read, and on a page that edits no tone. No Qt here.
#include "editor/kit/page_state.h"

namespace velmora::editor {

model::PCMSynthToneCommon* PCMSynthToneCommonOf(kit::PageState& s);
model::PCMSynthToneCommon2* PCMSynthToneCommon2Of(kit::PageState& s);
model::PCMSynthTonePMT* PCMSynthTonePMTOf(kit::PageState& s);
model::PCMSynthTonePartial* PCMSynthTonePartialOf(kit::PageState& s);
model::PCMDrumKitCommon* PCMDrumKitCommonOf(kit::PageState& s);
model::PCMDrumKitCommon2* PCMDrumKitCommon2Of(kit::PageState& s);
model::PCMDrumKitCommonCompEQ* PCMDrumKitCommonCompEQOf(kit::PageState& s);
model::PCMDrumKitPartial* PCMDrumKitPartialOf(kit::PageState& s);
model::SuperNATURALAcousticToneCommon* SuperNATURALAcousticToneCommonOf(kit::PageState& s);
model::SuperNATURALSynthToneCommon* SuperNATURALSynthToneCommonOf(kit::PageState& s);
model::SuperNATURALSynthTonePartial* SuperNATURALSynthTonePartialOf(kit::PageState& s);
model::SuperNATURALSynthToneMisc* SuperNATURALSynthToneMiscOf(kit::PageState& s);
model::SuperNATURALDrumKitCommon* SuperNATURALDrumKitCommonOf(kit::PageState& s);
model::SuperNATURALDrumKitCommonCompEQ* SuperNATURALDrumKitCommonCompEQOf(kit::PageState& s);
model::SuperNATURALDrumKitKey* SuperNATURALDrumKitKeyOf(kit::PageState& s);
model::CommonMFX* CommonMFXOf(kit::PageState& s);

}  // namespace velmora::editor
