#include "editor/kit/blocks.h"

namespace velmora::editor {

namespace {
template <class T>
T* Held(std::optional<T>& block) {
    return block ? &*block : nullptr;
}
}  // namespace

model::PCMSynthToneCommon* PCMSynthToneCommonOf(EditState& s) {
    return s.tone.pCMSynthTone ? &s.tone.pCMSynthTone->pCMSynthToneCommon : nullptr;
}
model::PCMSynthToneCommon2* PCMSynthToneCommon2Of(EditState& s) {
    return s.tone.pCMSynthTone ? Held(s.tone.pCMSynthTone->pCMSynthToneCommon2) : nullptr;
}
model::PCMSynthTonePMT* PCMSynthTonePMTOf(EditState& s) {
    return s.tone.pCMSynthTone ? Held(s.tone.pCMSynthTone->pCMSynthTonePMT) : nullptr;
}
model::PCMSynthTonePartial* PCMSynthTonePartialOf(EditState& s) {
    return s.tone.pCMSynthTone ? &s.tone.pCMSynthTone->pCMSynthTonePartial : nullptr;
}
model::PCMDrumKitCommon* PCMDrumKitCommonOf(EditState& s) {
    return s.tone.pCMDrumKit ? &s.tone.pCMDrumKit->pCMDrumKitCommon : nullptr;
}
model::PCMDrumKitCommon2* PCMDrumKitCommon2Of(EditState& s) {
    return s.tone.pCMDrumKit ? Held(s.tone.pCMDrumKit->pCMDrumKitCommon2) : nullptr;
}
model::PCMDrumKitCommonCompEQ* PCMDrumKitCommonCompEQOf(EditState& s) {
    return s.tone.pCMDrumKit ? Held(s.tone.pCMDrumKit->pCMDrumKitCommonCompEQ) : nullptr;
}
model::PCMDrumKitPartial* PCMDrumKitPartialOf(EditState& s) {
    return s.tone.pCMDrumKit ? &s.tone.pCMDrumKit->pCMDrumKitPartial : nullptr;
}
model::SuperNATURALAcousticToneCommon* SuperNATURALAcousticToneCommonOf(EditState& s) {
    return s.tone.superNATURALAcousticTone ? &s.tone.superNATURALAcousticTone->superNATURALAcousticToneCommon : nullptr;
}
model::SuperNATURALSynthToneCommon* SuperNATURALSynthToneCommonOf(EditState& s) {
    return s.tone.superNATURALSynthTone ? &s.tone.superNATURALSynthTone->superNATURALSynthToneCommon : nullptr;
}
model::SuperNATURALSynthTonePartial* SuperNATURALSynthTonePartialOf(EditState& s) {
    return s.tone.superNATURALSynthTone ? Held(s.tone.superNATURALSynthTone->superNATURALSynthTonePartial) : nullptr;
}
model::SuperNATURALSynthToneMisc* SuperNATURALSynthToneMiscOf(EditState& s) {
    return s.tone.superNATURALSynthTone ? Held(s.tone.superNATURALSynthTone->superNATURALSynthToneMisc) : nullptr;
}
model::SuperNATURALDrumKitCommon* SuperNATURALDrumKitCommonOf(EditState& s) {
    return s.tone.superNATURALDrumKit ? &s.tone.superNATURALDrumKit->superNATURALDrumKitCommon : nullptr;
}
model::SuperNATURALDrumKitCommonCompEQ* SuperNATURALDrumKitCommonCompEQOf(EditState& s) {
    return s.tone.superNATURALDrumKit ? Held(s.tone.superNATURALDrumKit->superNATURALDrumKitCommonCompEQ) : nullptr;
}
model::SuperNATURALDrumKitKey* SuperNATURALDrumKitKeyOf(EditState& s) {
    return s.tone.superNATURALDrumKit ? Held(s.tone.superNATURALDrumKit->superNATURALDrumKitKey) : nullptr;
}

}  // namespace velmora::editor
