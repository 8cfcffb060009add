#pragma once
// The tone's blocks as the module sent them: a container is set once its common block has arrived.
// What the tone edit page reads, what the tone pages' controls show and change, and what a tone type
// description finds the tone's name and category in. Plain data; no Qt here.
#include "core/tone_types.h"
#include "model/common_mfx.h"
#include "model/pcm_drum_kit.h"
#include "model/pcm_synth_tone.h"
#include "model/supernatural_acoustic_tone.h"
#include "model/supernatural_drum_kit.h"
#include "model/supernatural_synth_tone.h"

#include <optional>

namespace velmora::editor {

struct EditedTone {
    std::optional<core::SelectedTone> selectedSound;
    std::optional<model::PCMSynthTone> pCMSynthTone;
    std::optional<model::PCMDrumKit> pCMDrumKit;
    std::optional<model::SuperNATURALAcousticTone> superNATURALAcousticTone;
    std::optional<model::SuperNATURALSynthTone> superNATURALSynthTone;
    std::optional<model::SuperNATURALDrumKit> superNATURALDrumKit;
    std::optional<model::Undocumented_Parameters> undocumented_Parameters;
    std::optional<model::CommonMFX> commonMFX;
};

}  // namespace velmora::editor
