// The pages of a SuperNATURAL drum kit and their change rows: the Common page here, the others in
// their own files (sn_drum/pages.h). The MFX and MFX control pages are common to all tone types
// (mfx_pages.cpp).
#include "editor/kit/blocks.h"
#include "editor/sn_drum/pages.h"
#include "editor/kit/tone_pages.h"

namespace velmora::editor {

namespace sn_drum_kit {

namespace {

using C = model::SuperNATURALDrumKitCommon;

// The kit's own drum phrases; the module's phrase number reaches further, and a number past them
// selects nothing.
const std::vector<std::string>& PhraseItems() {
    static const std::vector<std::string> items = {
        "Phrase Number 0: No assign",
        "Phrase Number 1: Standard 1",
        "Phrase Number 2: Jazz 1",
        "Phrase Number 3: Brush 1",
        "Phrase Number 4: Orchestra 1",
        "Phrase Number 5: Standard 2",
        "Phrase Number 6: Standard 3",
        "Phrase Number 7: Standard 3 with percussion",
        "Phrase Number 8: Rock 1",
        "Phrase Number 9: Rock 1 with percussion",
        "Phrase Number 10: Rock 2",
        "Phrase Number 11: Rock 2 with percussion",
        "Phrase Number 12: Jazz 2",
        "Phrase Number 13: Jazz 2 with percussion",
        "Phrase Number 14: Brush 2",
        "Phrase Number 15: Brush 2 with percussion",
        "Phrase Number 16: Orchestra 2",
    };
    return items;
}

}  // namespace

const kit::Page& CommonPage() {
    static const kit::Page page = [] {
        const std::string n = "EditTone_superNATURALDrumKit_Common_";
        kit::Page p;
        p.controls = {
            kit::Combo("cb" + n + "PhraseNumber", "SDKC_PHRASE", PhraseItems(), kit::Field(&SuperNATURALDrumKitCommonOf, &C::PhraseNumber)),
            kit::Slider("sl" + n + "KitLevel", "SDKC_LEVEL", "Kit Level: ", kit::Field(&SuperNATURALDrumKitCommonOf, &C::KitLevel)),
            kit::Slider("sl" + n + "AmbienceLevel", "SDKC_AMBIENCE_LEVEL", "Ambience Level: ",
                        kit::Field(&SuperNATURALDrumKitCommonOf, &C::AmbienceLevel)),
        };
        p.ready = [](const EditState& s) { return s.tone.superNATURALDrumKit.has_value(); };
        p.note = NOT_READ;
        return p;
    }();
    return page;
}

}  // namespace sn_drum_kit

void AddSuperNATURALDrumKitPages(ToneTypePages& pages) {
    using namespace sn_drum_kit;
    const struct {
        int index;
        const kit::Page& page;
    } own[] = {{COMMON_PAGE, CommonPage()},
               {DRUM_INSTRUMENT_PAGE, DrumInstrumentPage()},
               {COMPRESSOR_PAGE, CompressorPage()},
               {EQUALIZER_PAGE, EqualizerPage()}};
    for (const auto& p : own) UseKitPage(pages, static_cast<std::size_t>(p.index), p.page);
}

}  // namespace velmora::editor
