// The pages of a SuperNATURAL drum kit and their change rows: the Common page here, the others in
// their own files (sn_drum/pages.h), and the page list under its names. The MFX and MFX control pages
// are common to all tone types (mfx_pages.cpp); the page list names them.
#include "editor/kit/blocks.h"
#include "editor/kit/bound.h"
#include "editor/mfx/mfx_pages.h"
#include "editor/sn_drum/pages.h"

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
        const kit::Named n("EditTone_superNATURALDrumKit_Common_");
        kit::Page p;
        p.controls = {
            n.Combo(kit::Bind(&SuperNATURALDrumKitCommonOf, &C::PhraseNumber), PhraseItems()),
            n.Slider(kit::Bind(&SuperNATURALDrumKitCommonOf, &C::KitLevel), "Kit Level: "),
            n.Slider(kit::Bind(&SuperNATURALDrumKitCommonOf, &C::AmbienceLevel), "Ambience Level: "),
        };
        p.ready = [](const kit::PageState& s) { return SuperNATURALDrumKitCommonOf(const_cast<kit::PageState&>(s)) != nullptr; };
        p.note = NOT_READ;
        return p;
    }();
    return page;
}

}  // namespace sn_drum_kit

void AddSuperNATURALDrumKitPages(ToneTypePages& pages) {
    using namespace sn_drum_kit;
    AddKitPage(pages, "Common", CommonPage());
    AddKitPage(pages, "Drum instrument", DrumInstrumentPage());
    AddKitPage(pages, "Compressor", CompressorPage());
    AddKitPage(pages, "Equalizer", EqualizerPage());
    AddMfxPages(pages, "MFX (Multi effects)", "MFX control");
}

}  // namespace velmora::editor
