#pragma once
// The pages of a SuperNATURAL drum kit as control lists of the page kit (kit/page.h), each in a file
// of its own: "Common" (the kit's phrase and levels), "Drum instrument" (what the chosen key plays
// and how) and the "Compressor" and "Equalizer" pages of the kit's six units. Keys 27 to 88 are the
// kit's 62 keys; the key pages show the one key the key selector has read. No Qt here.
#include "editor/kit/comp_eq_units.h"
#include "editor/kit/page_state.h"
#include "editor/kit/page.h"
#include "editor/tone_type_pages.h"

#include <string>
#include <vector>

namespace velmora::catalogue {
class DrumInstrument;
}

namespace velmora::editor::sn_drum_kit {

// Where AddSuperNATURALDrumKitPages lists each page.
inline constexpr int COMMON_PAGE = 0;
inline constexpr int DRUM_INSTRUMENT_PAGE = 1;
inline constexpr int COMPRESSOR_PAGE = 2;
inline constexpr int EQUALIZER_PAGE = 3;

inline constexpr const char* BANK_SELECTOR = "cbEditTone_superNATURALDrumKit_Druminstrument_BankNumber";
// Both banks' instrument lists carry this name; the page shows the one of the key's bank.
inline constexpr const char* INSTRUMENT_SELECTOR = "cbEditTone_superNATURALDrumKit_Druminstrument_InstNumber";
inline constexpr const char* VARIATION_SELECTOR = "cbEditTone_superNATURALDrumKit_Druminstrument_Variation";

// What a page says while its block has not been read.
inline constexpr const char* NOT_READ = "This part of the drum kit has not been read from the INTEGRA-7 yet.";

// The instruments of a bank (0 internal, 1 ExSN6) in the order the module numbers them within it.
std::vector<const catalogue::DrumInstrument*> InstrumentsOfBank(int bank);
// The instrument the shown key plays, or null (no key read, or a number its bank does not have).
const catalogue::DrumInstrument* InstrumentOf(const kit::PageState& state);
// An instrument's item in its bank's list: group, blank, number, ": ", name (" 0: Off").
std::string InstrumentItem(const catalogue::DrumInstrument& instrument);
// The key's variation list for its instrument: "Variation: Off" alone when it has none.
std::vector<std::string> VariationItems(const kit::PageState& state);

// The kit's form of the compressor and equaliser units: "Thresh.1: 64", "Outp.2 gain: 24", "Low1 gain: -15".
const CompEqKit& SuperNATURALDrumKitCompEq();

const kit::Page& CommonPage();
const kit::Page& DrumInstrumentPage();
const kit::Page& CompressorPage();
const kit::Page& EqualizerPage();

}  // namespace velmora::editor::sn_drum_kit

namespace velmora::editor {

// The four pages under their names, then the MFX pages.
void AddSuperNATURALDrumKitPages(ToneTypePages& pages);

}  // namespace velmora::editor
