#pragma once
// The PCM drum kit's pages as control lists of the page kit (kit/page.h), and the pieces their files
// share: the page list's order, the wave layer on show and the fields of the key's partial. Every page
// shows the key chosen in the key selector (its partial block is read again when the key changes);
// the Wave and WMT pages show one of the key's four wave layers, the one the partial selector
// chooses. No Qt here.
#include "editor/kit/blocks.h"
#include "editor/kit/bound.h"
#include "editor/kit/page.h"
#include "editor/tone_type_pages.h"
#include "model/pcm_drum_kit.h"

#include <cstdint>

namespace velmora::editor::pcm_drum_kit {

// The page index of each page in the tone type's page list (AddPCMDrumKitPages lists them so).
enum PageIndex : std::uint8_t {
    COMMON_PAGE = 0,
    WAVE_PAGE = 1,
    WMT_PAGE = 2,
    PITCH_PAGE = 3,
    PITCH_ENV_PAGE = 4,
    TVF_PAGE = 5,
    TVF_ENV_PAGE = 6,
    TVA_PAGE = 7,
    TVA_ENV_PAGE = 8,
    OUTPUT_PAGE = 9,
    COMPRESSOR_PAGE = 10,
    EQUALIZER_PAGE = 11,
};

// The wave layer the partial selector shows (layer 1 for a selector out of range).
int Layer(const kit::PageState& state);

// What a page says while the kit has not been read.
inline constexpr const char* NOT_READ = "The drum kit has not been read from the INTEGRA-7 yet.";
// A page of the key's values: shown once the kit has been read.
kit::Page KeyPage(std::vector<kit::Control> controls, std::vector<kit::Row> rows = {});

// The key's rows, as the controls that edit them name them: Key(&PCMDrumKitPartial::PartialLevel).
template <class T>
kit::Bound Key(T model::PCMDrumKitPartial::*member) {
    return kit::Bind(&PCMDrumKitPartialOf, member);
}

// Where the key's partial lays out the sections it shares with the PCM synth partial.
constexpr model::Origin OriginOf(model::TVF model::PCMDrumKitPartial::*) { return model::PCMDrumKitPartial::kTVFOrigin; }
constexpr model::Origin OriginOf(model::TVA model::PCMDrumKitPartial::*) { return model::PCMDrumKitPartial::kTVAOrigin; }
constexpr model::Origin OriginOf(model::PitchEnv model::PCMDrumKitPartial::*) {
    return model::PCMDrumKitPartial::kPitchEnvOrigin;
}

// A row of the key's filter, amplifier or pitch envelope: the section's rows name the synth partial's
// parameters, the key's control takes the drum partial's at the row's place in the key (the byte the
// key's reading takes the value from). Key(&PCMDrumKitPartial::TVF, &TVF::TVFCutoffFrequency) is on
// "RFRT_CUTOFF".
template <class S, class T>
kit::Bound Key(S model::PCMDrumKitPartial::*section, T S::*member) {
    return kit::BindIn(&PCMDrumKitPartialOf, OriginOf(section), section, member);
}
// Element i of such a row's array, numbered from `first`.
template <class S, class T>
kit::Bound KeyAt(std::size_t i, int first, S model::PCMDrumKitPartial::*section, T S::*member) {
    return kit::BindElementIn(&PCMDrumKitPartialOf, OriginOf(section), i, first, section, member);
}

const kit::Page& CommonPage();
const kit::Page& WavePage();
const kit::Page& WmtPage();
const kit::Page& PitchPage();
const kit::Page& PitchEnvPage();
const kit::Page& TvfPage();
const kit::Page& TvfEnvPage();
const kit::Page& TvaPage();
const kit::Page& TvaEnvPage();
const kit::Page& OutputPage();
const kit::Page& CompressorPage();
const kit::Page& EqualizerPage();

}  // namespace velmora::editor::pcm_drum_kit

namespace velmora::editor {

// The twelve pages under their names, in the order of the page index, then the MFX pages.
void AddPCMDrumKitPages(ToneTypePages& pages);

}  // namespace velmora::editor
