#include "editor/kit/blocks.h"

namespace velmora::editor {

namespace {
template <class T>
T* Held(std::optional<T>& block) {
    return block ? &*block : nullptr;
}
}  // namespace

model::PCMSynthToneCommon* PCMSynthToneCommonOf(kit::PageState& s) {
    EditedTone* t = s.Tone();
    return t && t->pCMSynthTone ? &t->pCMSynthTone->pCMSynthToneCommon : nullptr;
}
model::PCMSynthToneCommon2* PCMSynthToneCommon2Of(kit::PageState& s) {
    EditedTone* t = s.Tone();
    return t && t->pCMSynthTone ? Held(t->pCMSynthTone->pCMSynthToneCommon2) : nullptr;
}
model::PCMSynthTonePMT* PCMSynthTonePMTOf(kit::PageState& s) {
    EditedTone* t = s.Tone();
    return t && t->pCMSynthTone ? Held(t->pCMSynthTone->pCMSynthTonePMT) : nullptr;
}
model::PCMSynthTonePartial* PCMSynthTonePartialOf(kit::PageState& s) {
    EditedTone* t = s.Tone();
    return t && t->pCMSynthTone ? &t->pCMSynthTone->pCMSynthTonePartial : nullptr;
}
model::PCMDrumKitCommon* PCMDrumKitCommonOf(kit::PageState& s) {
    EditedTone* t = s.Tone();
    return t && t->pCMDrumKit ? &t->pCMDrumKit->pCMDrumKitCommon : nullptr;
}
model::PCMDrumKitCommon2* PCMDrumKitCommon2Of(kit::PageState& s) {
    EditedTone* t = s.Tone();
    return t && t->pCMDrumKit ? Held(t->pCMDrumKit->pCMDrumKitCommon2) : nullptr;
}
model::PCMDrumKitCommonCompEQ* PCMDrumKitCommonCompEQOf(kit::PageState& s) {
    EditedTone* t = s.Tone();
    return t && t->pCMDrumKit ? Held(t->pCMDrumKit->pCMDrumKitCommonCompEQ) : nullptr;
}
model::PCMDrumKitPartial* PCMDrumKitPartialOf(kit::PageState& s) {
    EditedTone* t = s.Tone();
    return t && t->pCMDrumKit ? &t->pCMDrumKit->pCMDrumKitPartial : nullptr;
}
model::SuperNATURALAcousticToneCommon* SuperNATURALAcousticToneCommonOf(kit::PageState& s) {
    EditedTone* t = s.Tone();
    return t && t->superNATURALAcousticTone ? &t->superNATURALAcousticTone->superNATURALAcousticToneCommon : nullptr;
}
model::SuperNATURALSynthToneCommon* SuperNATURALSynthToneCommonOf(kit::PageState& s) {
    EditedTone* t = s.Tone();
    return t && t->superNATURALSynthTone ? &t->superNATURALSynthTone->superNATURALSynthToneCommon : nullptr;
}
model::SuperNATURALSynthTonePartial* SuperNATURALSynthTonePartialOf(kit::PageState& s) {
    EditedTone* t = s.Tone();
    return t && t->superNATURALSynthTone ? Held(t->superNATURALSynthTone->superNATURALSynthTonePartial) : nullptr;
}
model::SuperNATURALSynthToneMisc* SuperNATURALSynthToneMiscOf(kit::PageState& s) {
    EditedTone* t = s.Tone();
    return t && t->superNATURALSynthTone ? Held(t->superNATURALSynthTone->superNATURALSynthToneMisc) : nullptr;
}
model::SuperNATURALDrumKitCommon* SuperNATURALDrumKitCommonOf(kit::PageState& s) {
    EditedTone* t = s.Tone();
    return t && t->superNATURALDrumKit ? &t->superNATURALDrumKit->superNATURALDrumKitCommon : nullptr;
}
model::SuperNATURALDrumKitCommonCompEQ* SuperNATURALDrumKitCommonCompEQOf(kit::PageState& s) {
    EditedTone* t = s.Tone();
    return t && t->superNATURALDrumKit ? Held(t->superNATURALDrumKit->superNATURALDrumKitCommonCompEQ) : nullptr;
}
model::SuperNATURALDrumKitKey* SuperNATURALDrumKitKeyOf(kit::PageState& s) {
    EditedTone* t = s.Tone();
    return t && t->superNATURALDrumKit ? Held(t->superNATURALDrumKit->superNATURALDrumKitKey) : nullptr;
}

model::CommonMFX* CommonMFXOf(kit::PageState& s) {
    EditedTone* t = s.Tone();
    return t ? Held(t->commonMFX) : nullptr;
}

}  // namespace velmora::editor
