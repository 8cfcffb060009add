#pragma once
// The pieces the PCM drum kit's page files share: where the edited key's partial lies in the
// state, change rows for its bytes and for the bytes of the wave layer on show, and the page sets
// that each file adds. No Qt here.
#include "editor/change_table.h"
#include "editor/edit_state.h"
#include "editor/page_spec.h"
#include "editor/tone_pages.h"
#include "model/pcm_drum_kit.h"

#include <cstdint>
#include <functional>
#include <string>

namespace velmora::editor::pcm_drum_kit {

// Values centred on 64 are shown as the stored value - 64.
inline constexpr int CENTRE = 64;

// The page index of each page in the tone type's page list.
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

// The edited key's partial, or null before the kit has been read.
model::PCMDrumKitPartial* Partial(EditState& state);
const model::PCMDrumKitPartial* Partial(const EditState& state);
// The wave layer the partial selector shows (layer 1 for a selector out of range).
int Layer(const EditState& state);

using ByteField = std::function<std::uint8_t&(model::PCMDrumKitPartial&)>;
using SwitchField = std::function<bool&(model::PCMDrumKitPartial&)>;
using LayerByteField = std::function<std::uint8_t&(model::WMT&)>;
using LayerSwitchField = std::function<bool&(model::WMT&)>;

// A byte of the key's partial; a slider's value + `valueOffset` is stored.
ChangeRow PartialRow(int position, ByteField field, int valueOffset = 0);
ChangeRow PartialSwitchRow(int position, SwitchField field);
// A byte of the wave layer on show: at the layer's own step from layer 1's `position`.
ChangeRow LayerRow(int layer1Position, LayerByteField field, int valueOffset = 0);
ChangeRow LayerSwitchRow(int layer1Position, LayerSwitchField field);
// The label `labelName` then reads caption + (stored - shownOffset).
ChangeRow Labelled(ChangeRow row, std::string labelName, std::string caption, int shownOffset = 0);

// A value label and its slider, one third and two thirds of the row.
void LabelledSlider(PageSpecBuilder& b, const std::string& labelName, const std::string& caption,
                    const std::string& sliderName, int min, int max, int stored, int shownOffset = 0);

// The page shown while the kit has not been read.
PageSpec NotReadPage();

// The note name of a key number, as the module writes it ("C-1" to "G9", octave 0 without digit).
std::string NoteName(int key);

// Each file's pages and rows.
void AddCommonWaveAndWmtPages(ToneTypePages& pages);
void AddPitchFilterAndAmplifierPages(ToneTypePages& pages);
void AddCompressorAndEqualizerPages(ToneTypePages& pages);
void AddOutputPage(ToneTypePages& pages);

}  // namespace velmora::editor::pcm_drum_kit
