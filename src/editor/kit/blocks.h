#pragma once
// The blocks of the tone read, as the pages' fields reach them: each null while its block has not
// been read. No Qt here.
#include "editor/edit_state.h"

namespace velmora::editor {

model::PCMSynthToneCommon* PCMSynthToneCommonOf(EditState& s);
model::PCMSynthToneCommon2* PCMSynthToneCommon2Of(EditState& s);
model::PCMSynthTonePMT* PCMSynthTonePMTOf(EditState& s);
model::PCMSynthTonePartial* PCMSynthTonePartialOf(EditState& s);
model::PCMDrumKitCommon* PCMDrumKitCommonOf(EditState& s);
model::PCMDrumKitCommon2* PCMDrumKitCommon2Of(EditState& s);
model::PCMDrumKitCommonCompEQ* PCMDrumKitCommonCompEQOf(EditState& s);
model::PCMDrumKitPartial* PCMDrumKitPartialOf(EditState& s);
model::SuperNATURALAcousticToneCommon* SuperNATURALAcousticToneCommonOf(EditState& s);
model::SuperNATURALSynthToneCommon* SuperNATURALSynthToneCommonOf(EditState& s);
model::SuperNATURALSynthTonePartial* SuperNATURALSynthTonePartialOf(EditState& s);
model::SuperNATURALSynthToneMisc* SuperNATURALSynthToneMiscOf(EditState& s);
model::SuperNATURALDrumKitCommon* SuperNATURALDrumKitCommonOf(EditState& s);
model::SuperNATURALDrumKitCommonCompEQ* SuperNATURALDrumKitCommonCompEQOf(EditState& s);
model::SuperNATURALDrumKitKey* SuperNATURALDrumKitKeyOf(EditState& s);

}  // namespace velmora::editor
