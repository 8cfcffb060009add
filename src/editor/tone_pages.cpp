#include "editor/tone_pages.h"

#include "editor/pcm_drum/pages.h"
#include "editor/pcm_synth/pages.h"
#include "editor/sn_acoustic/pages.h"
#include "editor/sn_drum/pages.h"
#include "editor/sn_synth/pages.h"
#include "help/help_keys.h"
#include "model/numbered_parameters_content.h"

namespace velmora::editor {

namespace {

using P = ProgramType;

// The help numbers the MFX pages by the selector's rows and cannot see the model's table; the two
// counts meet here, where the editor hands its pages to the help.
static_assert(help::kMfxPageRowCount == model::NumberedParametersContent::ROW_COUNT,
              "the help's MFX pages are the MFX page selector's rows");

ToneTypePages Make(P type) {
    ToneTypePages t;
    t.type = type;
    t.changes = ChangeTable(type);
    switch (type) {
        case P::PCM_SYNTH_TONE: AddPCMSynthTonePages(t); break;
        case P::PCM_DRUM_KIT: AddPCMDrumKitPages(t); break;
        case P::SUPERNATURAL_ACOUSTIC_TONE: AddSuperNATURALAcousticTonePages(t); break;
        case P::SUPERNATURAL_SYNTH_TONE: AddSuperNATURALSynthTonePages(t); break;
        case P::SUPERNATURAL_DRUM_KIT: AddSuperNATURALDrumKitPages(t); break;
    }
    // Store and delete, and the tone files, are the edit page's own (storage/, files/).
    t.pages.push_back({"Save/Delete", PageRole::SAVE_DELETE, {}});
    t.pages.push_back({"Save file", PageRole::SAVE_FILE, {}});
    t.pages.push_back({"Load file", PageRole::LOAD_FILE, {}});
    return t;
}

}  // namespace

const ToneTypePages& PagesOf(ProgramType type) {
    static const std::array<ToneTypePages, 5> all = {Make(P::PCM_SYNTH_TONE), Make(P::PCM_DRUM_KIT),
                                                     Make(P::SUPERNATURAL_ACOUSTIC_TONE),
                                                     Make(P::SUPERNATURAL_SYNTH_TONE), Make(P::SUPERNATURAL_DRUM_KIT)};
    return all[static_cast<std::size_t>(type)];
}

std::array<std::size_t, 5> ParameterPageCounts() {
    std::array<std::size_t, 5> counts{};
    for (std::size_t t = 0; t < counts.size(); ++t)
        counts[t] = static_cast<std::size_t>(PagesOf(static_cast<P>(t)).IndexOf(PageRole::SAVE_DELETE));
    return counts;
}

}  // namespace velmora::editor
