#pragma once
// The "Instrument" page of a SuperNATURAL acoustic tone: row 0 chooses the bank and the instrument;
// below it stand the controls of the instrument's own modify parameters, chosen from a catalogue of
// 51 controls by the instrument's mask row. Each catalogue position has a name of its own, which keeps
// its help whatever the instrument shows, and each control's range and list follow the module's table
// for the instrument. The page is a control list of the page kit (kit/page.h). No Qt here.
#include "editor/kit/page_state.h"
#include "editor/kit/page.h"
#include "editor/kit/page_description.h"
#include "model/sn_acoustic_instruments.h"

namespace velmora::editor {

using model::ModifyRange;
using model::SnAcousticInstrument;
using model::SnAcousticInstruments;

inline constexpr const char* SNA_BANK_SELECTOR = "cbEditTone_SuperNATURALAcousticTone_Instrument_Bank";
inline constexpr const char* SNA_INSTRUMENT_SELECTOR = "cbEditTone_SuperNATURALAcousticTone_Instrument_InstNumber";
inline constexpr const char* SNA_VARIATION_SELECTOR = "cbEditTone_SuperNATURALAcousticTone_Instrument_InstVariation";
inline constexpr int SNA_CATALOGUE_SIZE = 51;

// One position of the catalogue.
struct SnAcousticCatalogueEntry {
    int position = 0;
    CellKind kind = CellKind::SLIDER;
    std::string name;
    std::string caption;    // a slider's label before the value, a check box's text
    std::string labelName;  // a slider's label where it is not named after the slider
    int modifyParameter = 1;  // 1-32
    int offset = 0;           // shown value or list index = stored - offset
    std::vector<std::string> items;
};
const std::vector<SnAcousticCatalogueEntry>& SnAcousticCatalogue();

// The instrument the tone's bytes name, or nullptr (no tone read, or bytes of no instrument).
const SnAcousticInstrument* InstrumentOf(const kit::PageState& state);

// The page's controls: the two selectors, then the catalogue's, and its rows.
const kit::Page& SuperNATURALAcousticInstrumentPage();
// The page for the state, with a note where the tone names no instrument the module has.
PageSpec BuildSuperNATURALAcousticInstrumentPage(const kit::PageState& state);

}  // namespace velmora::editor
