// The pages of a SuperNATURAL drum kit and their change rows: the Common page here, the others in
// their own files (sn_drum_kit_pages.h). The MFX and MFX control pages are common to all tone types
// (mfx_pages.cpp).
#include "editor/page_kit.h"
#include "editor/sn_drum_kit_pages.h"
#include "editor/supernatural_page_frame.h"
#include "editor/tone_pages.h"

namespace velmora::editor {

namespace sn_drum_kit {

namespace {

using C = model::SuperNATURALDrumKitCommon;
constexpr ProgramType SND = ProgramType::SUPERNATURAL_DRUM_KIT;

// The kit's own drum phrases; the module's phrase number reaches further, and a number past them
// selects nothing.
const std::vector<std::string>& PhraseItems() {
    // The entry at index n is the text for phrase number n, from 0 to 16, so index 7 is "Standard
    // 3 with percussion". Keep the order and leave no gaps: an entry inserted in the middle would
    // move every later text away from its number.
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

// Makes a slider over the full range of a 7-bit MIDI data byte, 0 to 127. The member pointer ties
// it to one byte of the common block, and position must be the offset of that same byte.
ParameterControl Level(const std::string& param, const std::string& caption, int position, std::uint8_t C::*member) {
    ParameterControl c;
    c.kind = CellKind::SLIDER;
    c.name = "slEditTone_superNATURALDrumKit_Common_" + param;
    c.caption = caption;
    c.position = position;
    c.field = Field(&SuperNATURALDrumKitCommonOf, member);
    c.min = 0;
    c.max = 127;
    return c;
}

const std::vector<ParameterControl>& CommonControls() {
    // Built on the first call and then shared. The page and the change rows both read this list,
    // so a control added here reaches both.
    static const std::vector<ParameterControl> controls = [] {
        ParameterControl phrase;
        phrase.kind = CellKind::COMBO_BOX;
        phrase.name = "cbEditTone_superNATURALDrumKit_Common_PhraseNumber";
        phrase.position = 0x12;
        phrase.field = Field(&SuperNATURALDrumKitCommonOf, &C::PhraseNumber);
        phrase.items = PhraseItems();
        // List order, not block position, sets the order of the rows: the phrase at 0x12 comes
        // first, then the levels at 0x10 and 0x11.
        return std::vector<ParameterControl>{phrase, Level("KitLevel", "Kit Level: ", 0x10, &C::KitLevel),
                                             Level("AmbienceLevel", "Ambience Level: ", 0x11, &C::AmbienceLevel)};
    }();
    return controls;
}

}  // namespace

PageSpec NotReadPage() {
    PageSpec page;
    page.note = NOT_READ;
    return page;
}

PageSpec BuildCommonPage(const EditState& s) {
    // Without a kit in the edit state there are no values to show, so the page carries only the
    // note and no controls.
    if (!s.tone.superNATURALDrumKit) return NotReadPage();
    PageSpecBuilder b;
    sn::AddRows(b, s, SND, CommonControls());
    return b.page;
}

void AddCommonChangeRows(ChangeTable& table) { sn::AddChangeRows(table, CommonControls()); }

}  // namespace sn_drum_kit

// The page entries must already be in the table, because this function fills them in and appends
// none.
void AddSuperNATURALDrumKitPages(ToneTypePages& pages) {
    using namespace sn_drum_kit;
    const struct {
        int index;
        const char* name;
        PageSpec (*build)(const EditState&);
    } own[] = {{COMMON_PAGE, "Common", BuildCommonPage},
               {DRUM_INSTRUMENT_PAGE, "Drum instrument", BuildDrumInstrumentPage}};
    // Index and name must both match before a builder is set. The range test comes first, so a
    // shorter table is not read past its end, and an entry with another name keeps the builder it
    // had.
    for (const auto& page : own)
        if (static_cast<std::size_t>(page.index) < pages.pages.size() && pages.pages[static_cast<std::size_t>(page.index)].name == page.name)
            pages.pages[static_cast<std::size_t>(page.index)].build = page.build;
    const struct {
        int index;
        const char* name;
        const kit::Page& page;
    } units[] = {{COMPRESSOR_PAGE, "Compressor", CompressorPage()}, {EQUALIZER_PAGE, "Equalizer", EqualizerPage()}};
    for (const auto& u : units) {
        const auto i = static_cast<std::size_t>(u.index);
        // UseKitPage is called even without a match, then with the table's size as the index,
        // which names no entry: in a table of 5 pages, 5.
        UseKitPage(pages, i < pages.pages.size() && pages.pages[i].name == u.name ? i : pages.pages.size(), u.page);
    }
    // These rows are added whether or not the page entries above matched.
    AddCommonChangeRows(pages.changes);
    AddDrumInstrumentChangeRows(pages.changes);
}

}  // namespace velmora::editor
