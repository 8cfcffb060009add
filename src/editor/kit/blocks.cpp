/*
 * Gives pages a direct pointer to one block of the tone being edited. Each accessor names a tone
 * member of EditedTone and a block member of that tone, and BlockOf follows the two member
 * pointers from the page state, stopping with null at the first thing that is absent. The pointers
 * lead into the state's own tone, so a write through one changes that tone; they should be fetched
 * anew for each use, since resetting the optional that holds a block ends the block's life.
 */
#include "editor/kit/blocks.h"

namespace velmora::editor {

namespace {

// The block `block` of the tone the state edits, or null while that tone, or the block, has not been
// read, and on a page that edits no tone.
template <class Tone, class Block>
Block* BlockOf(kit::PageState& s, std::optional<Tone> EditedTone::*tone, Block Tone::*block) {
    // For a block held by value, which exists as soon as its tone does, so only the page's tone
    // and the optional around it are tested. The dereference binds tighter than the member access:
    // the optional is opened first, then the block is taken from it.
    EditedTone* t = s.Tone();
    return t && t->*tone ? &(*(t->*tone).*block) : nullptr;
}
// For a block that is itself optional. The overload above would match too, with the optional as
// its Block, but this one is more specialized and is chosen, so callers get a pointer to the block
// and not to its optional.
template <class Tone, class Block>
Block* BlockOf(kit::PageState& s, std::optional<Tone> EditedTone::*tone, std::optional<Block> Tone::*block) {
    EditedTone* t = s.Tone();
    if (!t || !(t->*tone)) return nullptr;
    // A reference, not a copy: the address returned has to be that of the block inside the tone.
    std::optional<Block>& held = *(t->*tone).*block;
    return held ? &*held : nullptr;
}

}  // namespace

model::PCMSynthToneCommon* PCMSynthToneCommonOf(kit::PageState& s) {
    return BlockOf(s, &EditedTone::pCMSynthTone, &model::PCMSynthTone::pCMSynthToneCommon);
}
model::PCMSynthToneCommon2* PCMSynthToneCommon2Of(kit::PageState& s) {
    return BlockOf(s, &EditedTone::pCMSynthTone, &model::PCMSynthTone::pCMSynthToneCommon2);
}
model::PCMSynthTonePMT* PCMSynthTonePMTOf(kit::PageState& s) {
    return BlockOf(s, &EditedTone::pCMSynthTone, &model::PCMSynthTone::pCMSynthTonePMT);
}
model::PCMSynthTonePartial* PCMSynthTonePartialOf(kit::PageState& s) {
    // This is the container's single partial, so there is no partial number to pass.
    return BlockOf(s, &EditedTone::pCMSynthTone, &model::PCMSynthTone::pCMSynthTonePartial);
}
model::PCMDrumKitCommon* PCMDrumKitCommonOf(kit::PageState& s) {
    return BlockOf(s, &EditedTone::pCMDrumKit, &model::PCMDrumKit::pCMDrumKitCommon);
}
model::PCMDrumKitCommon2* PCMDrumKitCommon2Of(kit::PageState& s) {
    return BlockOf(s, &EditedTone::pCMDrumKit, &model::PCMDrumKit::pCMDrumKitCommon2);
}
model::PCMDrumKitCommonCompEQ* PCMDrumKitCommonCompEQOf(kit::PageState& s) {
    return BlockOf(s, &EditedTone::pCMDrumKit, &model::PCMDrumKit::pCMDrumKitCommonCompEQ);
}
model::PCMDrumKitPartial* PCMDrumKitPartialOf(kit::PageState& s) {
    return BlockOf(s, &EditedTone::pCMDrumKit, &model::PCMDrumKit::pCMDrumKitPartial);
}
model::SuperNATURALAcousticToneCommon* SuperNATURALAcousticToneCommonOf(kit::PageState& s) {
    return BlockOf(s, &EditedTone::superNATURALAcousticTone,
                   &model::SuperNATURALAcousticTone::superNATURALAcousticToneCommon);
}
model::SuperNATURALSynthToneCommon* SuperNATURALSynthToneCommonOf(kit::PageState& s) {
    return BlockOf(s, &EditedTone::superNATURALSynthTone, &model::SuperNATURALSynthTone::superNATURALSynthToneCommon);
}
model::SuperNATURALSynthTonePartial* SuperNATURALSynthTonePartialOf(kit::PageState& s) {
    return BlockOf(s, &EditedTone::superNATURALSynthTone, &model::SuperNATURALSynthTone::superNATURALSynthTonePartial);
}
model::SuperNATURALSynthToneMisc* SuperNATURALSynthToneMiscOf(kit::PageState& s) {
    return BlockOf(s, &EditedTone::superNATURALSynthTone, &model::SuperNATURALSynthTone::superNATURALSynthToneMisc);
}
model::SuperNATURALDrumKitCommon* SuperNATURALDrumKitCommonOf(kit::PageState& s) {
    return BlockOf(s, &EditedTone::superNATURALDrumKit, &model::SuperNATURALDrumKit::superNATURALDrumKitCommon);
}
model::SuperNATURALDrumKitCommonCompEQ* SuperNATURALDrumKitCommonCompEQOf(kit::PageState& s) {
    return BlockOf(s, &EditedTone::superNATURALDrumKit, &model::SuperNATURALDrumKit::superNATURALDrumKitCommonCompEQ);
}
model::SuperNATURALDrumKitKey* SuperNATURALDrumKitKeyOf(kit::PageState& s) {
    return BlockOf(s, &EditedTone::superNATURALDrumKit, &model::SuperNATURALDrumKit::superNATURALDrumKitKey);
}
// The MFX block sits directly in EditedTone, outside the tone containers, so BlockOf does not fit,
// and no tone needs to be present for it to be found.
model::CommonMFX* CommonMFXOf(kit::PageState& s) {
    EditedTone* t = s.Tone();
    return t && t->commonMFX ? &*t->commonMFX : nullptr;
}

}  // namespace velmora::editor
