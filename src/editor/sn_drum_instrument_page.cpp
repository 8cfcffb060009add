// The "Drum instrument" page of a SuperNATURAL drum kit: what the shown key plays (its bank and its
// instrument within the bank, with the instrument's variations) and how (levels, pan, sends, tune,
// envelope, width and output), with the change rows of its controls.
//
// The module numbers a key's instrument on across both banks (the first ExSN6 instrument is 169), so
// the bank and the instrument rows both send that one number. Choosing another bank or instrument
// refills the variation list in place, without a choice (the key keeps its stored variation, and
// nothing is sent for it until the user picks one), shows the instrument list of the key's bank and
// renames the key in the key names the main page shows.
#include "base/trimmed.h"
#include "catalogue/supernatural_drum_kit_instrument_list.h"
#include "editor/page_kit.h"
#include "editor/sn_drum_kit_pages.h"

#include <algorithm>

namespace velmora::editor::sn_drum_kit {

namespace {

using K = model::SuperNATURALDrumKitKey;
using B = PageSpecBuilder;
constexpr ProgramType SND = ProgramType::SUPERNATURAL_DRUM_KIT;
constexpr int BANK_COUNT = 2;
const char* const BANK_NAMES[BANK_COUNT] = {"INT", "ExSN6"};

const catalogue::SuperNATURALDrumKitInstrumentList& Instruments() {
    static const catalogue::SuperNATURALDrumKitInstrumentList list;
    return list;
}

const K* KeyOf(const EditState& s) { return SuperNATURALDrumKitKeyOf(const_cast<EditState&>(s)); }

std::vector<std::string> BankItems() { return {"Instrument bank: Internal", "Instrument bank: ExSN6 (only if loaded)"}; }

std::vector<std::string> InstrumentItems(int bank) {
    std::vector<std::string> items;
    for (const auto* i : InstrumentsOfBank(bank)) items.push_back(InstrumentItem(*i));
    return items;
}

// An item's instrument name: what follows its first colon, trimmed.
std::string NameOfItem(const std::string& item) {
    const auto colon = item.find(':');
    return std::string(base::Trimmed(colon == std::string::npos ? std::string_view(item) : std::string_view(item).substr(colon + 1)));
}

ParameterControl Slider(const std::string& param, const std::string& caption, int position, std::uint8_t K::*member,
                        double min, double max, Display display = PLAIN, Wire wire = Wire::BYTE) {
    ParameterControl c;
    c.kind = CellKind::SLIDER;
    c.name = "slEditTone_superNATURALDrumKit_Druminstrument_" + param;
    c.caption = caption;
    c.page = ParameterPage::PARTIAL;
    c.position = position;
    c.wire = wire;
    c.field = Field(&SuperNATURALDrumKitKeyOf, member);
    c.display = display;
    c.min = min;
    c.max = max;
    return c;
}

const std::vector<ParameterControl>& Sliders() {
    static const std::vector<ParameterControl> sliders = {
        Slider("Level", "Level: ", 0x04, &K::Level, 0, 127),
        Slider("Pan", "Pan: ", 0x05, &K::Pan, -64, 63, CENTRED),
        Slider("ChorusSendLevel", "Chorus Send Level: ", 0x06, &K::ChorusSendLevel, 0, 127),
        Slider("ReverbSendLevel", "Reverb Send Level: ", 0x07, &K::ReverbSendLevel, 0, 127),
        // Kept in four nibbles, 128 for no change.
        Slider("Tune", "Tune: ", 0x08, &K::Tune, -120, 120, Display{128, 1}, Wire::NIBBLES4),
        Slider("Attack", "Attack: ", 0x0C, &K::Attack, 0, 100),
        Slider("Decay", "Decay: ", 0x0D, &K::Decay, -63, 0, CENTRED),
        Slider("Brilliance", "Brilliance: ", 0x0E, &K::Brilliance, -15, 12, CENTRED),
        Slider("DynamicRange", "Dynamic Range: ", 0x10, &K::DynamicRange, 0, 63),
        Slider("StereoWidth", "Stereo Width: ", 0x11, &K::StereoWidth, 0, 127),
    };
    return sliders;
}

ParameterControl Combo(const std::string& param, int position, std::uint8_t K::*member, std::vector<std::string> items) {
    ParameterControl c;
    c.kind = CellKind::COMBO_BOX;
    c.name = "cbEditTone_superNATURALDrumKit_Druminstrument_" + param;
    c.page = ParameterPage::PARTIAL;
    c.position = position;
    c.field = Field(&SuperNATURALDrumKitKeyOf, member);
    c.items = std::move(items);
    return c;
}

const ParameterControl& Variation() {
    // Its items are the key's instrument's; the page makes them.
    static const ParameterControl c = Combo("Variation", 0x0F, &K::Variation, {});
    return c;
}

const ParameterControl& OutputAssign() {
    static const ParameterControl c =
        Combo("OutputAssign", 0x12, &K::OutputAssign,
              {"Output assign: Part", "Output assign: Comp+Eq1", "Output assign: Comp+Eq2", "Output assign: Comp+Eq3",
               "Output assign: Comp+Eq4", "Output assign: Comp+Eq5", "Output assign: Comp+Eq6"});
    return c;
}

// The cells of the bank, the two instrument lists (the key's bank's one shown and usable) and the
// variation list, as the page shows them for the key.
struct InstrumentCells {
    CellSpec bank, internal, expansion, variation;
};

InstrumentCells MakeInstrumentCells(const EditState& s) {
    const K* key = KeyOf(s);
    const int bank = key ? key->BankNumber : -1;
    InstrumentCells c;
    c.bank = B::Combo(BANK_SELECTOR, BankItems(), bank);
    c.bank.enabled = key != nullptr;
    c.bank.helpItem = 0;
    c.internal = B::Combo(INSTRUMENT_SELECTOR, InstrumentItems(0), bank == 0 ? key->InstNumber[0] : -1);
    c.expansion = B::Combo(INSTRUMENT_SELECTOR, InstrumentItems(1), bank == 1 ? key->InstNumber[1] : -1);
    c.internal.helpItem = c.expansion.helpItem = 1;
    // A bank the module does not have leaves the internal list in sight, and neither usable.
    c.internal.visible = bank != 1;
    c.expansion.visible = bank == 1;
    c.internal.enabled = bank == 0;
    c.expansion.enabled = bank == 1;
    c.variation = B::Combo(VARIATION_SELECTOR, VariationItems(s), key ? key->Variation : -1);
    c.variation.enabled = key != nullptr;
    c.variation.text = "Variation: (none chosen)";
    c.variation.helpItem = 12;
    return c;
}

// After another bank or instrument: the lists as the page would show them, the variation without a
// choice, and the key's new name.
void ShowNewInstrument(EditState& s, ChangeOutcome& out) {
    InstrumentCells c = MakeInstrumentCells(s);
    c.variation.selected = -1;
    out.refreshed = {c.bank, c.internal, c.expansion, c.variation};
    if (const catalogue::DrumInstrument* instrument = InstrumentOf(s)) out.keyName = NameOfItem(InstrumentItem(*instrument));
}

Bytes InstrumentNumberData(const EditState& s, int) {
    const K* key = KeyOf(s);
    return EncodeNibbles4(key ? key->ModuleInstrumentNumber() : 0);
}

ChangeRow InstrumentRowFrame() {
    ChangeRow row;
    row.page = ParameterPage::PARTIAL;
    row.position = K::kInstrumentPosition;
    row.wire = Wire::NIBBLES4;
    row.data = InstrumentNumberData;
    row.follow = [](EditState& s, int, ChangeOutcome& out) { ShowNewInstrument(s, out); };
    return row;
}

}  // namespace

std::vector<const catalogue::DrumInstrument*> InstrumentsOfBank(int bank) {
    std::vector<const catalogue::DrumInstrument*> list;
    if (bank < 0 || bank >= BANK_COUNT) return list;
    for (const auto& i : Instruments().DrumInstruments)
        if (i.Bank == BANK_NAMES[bank]) list.push_back(&i);
    return list;
}

const catalogue::DrumInstrument* InstrumentOf(const EditState& s) {
    const K* key = KeyOf(s);
    if (!key || key->BankNumber >= BANK_COUNT) return nullptr;
    // Each bank's own list: an ExSN6 key's number counts within ExSN6, not among the internal ones.
    const auto list = InstrumentsOfBank(key->BankNumber);
    const std::size_t n = key->InstNumber[key->BankNumber];
    return n < list.size() ? list[n] : nullptr;
}

std::string InstrumentItem(const catalogue::DrumInstrument& i) {
    return i.Group + " " + std::to_string(i.Number) + ": " + i.Name;
}

std::vector<std::string> VariationItems(const EditState& s) {
    std::vector<std::string> items;
    if (const catalogue::DrumInstrument* instrument = InstrumentOf(s))
        for (const auto& v : instrument->Variations()) items.push_back("Variation: " + v);
    if (items.empty()) items.push_back("Variation: Off");
    return items;
}

PageSpec BuildDrumInstrumentPage(const EditState& s) {
    if (!KeyOf(s)) return NotReadPage();
    const InstrumentCells c = MakeInstrumentCells(s);
    B b;
    b.Row({c.bank});
    b.Row({c.internal});
    b.SameRow({c.expansion});
    b.nextHelpItem = 2;
    for (const ParameterControl& slider : Sliders()) AddControl(b, s, SND, slider);
    std::vector<CellSpec> last = {c.variation};
    CellSpec output = B::Combo(OutputAssign().name, OutputAssign().items, KeyOf(s)->OutputAssign);
    output.helpItem = 13;
    last.push_back(std::move(output));
    b.Row(std::move(last));
    return b.page;
}

void AddDrumInstrumentChangeRows(ChangeTable& table) {
    ChangeRow bank = InstrumentRowFrame();
    bank.clamp = [](const EditState&, int stored) { return std::clamp(stored, 0, BANK_COUNT - 1); };
    bank.store = [](EditState& s, int stored) {
        K* key = SuperNATURALDrumKitKeyOf(s);
        if (!key) return false;
        key->BankNumber = static_cast<std::uint8_t>(stored);
        return true;
    };
    table.Add(BANK_SELECTOR, std::move(bank));

    ChangeRow instrument = InstrumentRowFrame();
    // The choice is a position in the list of the key's bank.
    instrument.clamp = [](const EditState& s, int stored) {
        const K* key = KeyOf(s);
        const auto count = key ? static_cast<int>(InstrumentsOfBank(key->BankNumber).size()) : 0;
        return count > 0 ? std::clamp(stored, 0, count - 1) : 0;
    };
    instrument.store = [](EditState& s, int stored) {
        K* key = SuperNATURALDrumKitKeyOf(s);
        // A key on a bank the module does not have takes no instrument from either list.
        if (!key || key->BankNumber >= BANK_COUNT) return false;
        key->InstNumber[key->BankNumber] = static_cast<std::uint8_t>(stored);
        return true;
    };
    table.Add(INSTRUMENT_SELECTOR, std::move(instrument));

    for (const ParameterControl& slider : Sliders()) AddChangeRow(table, slider);
    AddChangeRow(table, Variation());
    AddChangeRow(table, OutputAssign());
}

}  // namespace velmora::editor::sn_drum_kit
