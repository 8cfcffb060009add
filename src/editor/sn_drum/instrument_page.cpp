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
#include "editor/kit/blocks.h"
#include "editor/kit/bound.h"
#include "editor/sn_drum/pages.h"

#include <algorithm>

namespace velmora::editor::sn_drum_kit {

namespace {

using K = model::SuperNATURALDrumKitKey;
using B = PageSpecBuilder;
constexpr int BANK_COUNT = 2;
const char* const BANK_NAMES[BANK_COUNT] = {"INT", "ExSN6"};

const catalogue::SuperNATURALDrumKitInstrumentList& Instruments() {
    static const catalogue::SuperNATURALDrumKitInstrumentList list;
    return list;
}

const K* KeyOf(const kit::PageState& s) { return SuperNATURALDrumKitKeyOf(const_cast<kit::PageState&>(s)); }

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

// The key's rows, as the controls that edit them name them.
template <class T>
kit::Bound Key(T K::*member) {
    return kit::Bind(&SuperNATURALDrumKitKeyOf, member);
}

const kit::Named& Instrument() {
    static const kit::Named n("EditTone_superNATURALDrumKit_Druminstrument_");
    return n;
}

std::vector<kit::Control> Sliders() {
    const kit::Named& n = Instrument();
    return {
        n.Slider(Key(&K::Level), "Level: "),
        n.Slider(Key(&K::Pan), "Pan: ", kit::CENTRED),
        n.Slider(Key(&K::ChorusSendLevel), "Chorus Send Level: "),
        n.Slider(Key(&K::ReverbSendLevel), "Reverb Send Level: "),
        // Kept in four nibbles, 128 for no change.
        n.Slider(Key(&K::Tune), "Tune: ", kit::Display{128, 1}),
        n.Slider(Key(&K::Attack), "Attack: "),
        n.Slider(Key(&K::Decay), "Decay: ", kit::CENTRED),
        n.Slider(Key(&K::Brilliance), "Brilliance: ", kit::CENTRED),
        n.Slider(Key(&K::DynamicRange), "Dynamic Range: "),
        n.Slider(Key(&K::StereoWidth), "Stereo Width: "),
    };
}

// The cells of the bank, the two instrument lists (the key's bank's one shown and usable) and the
// variation list, as the page shows them for the key.
struct InstrumentCells {
    CellSpec bank, internal, expansion, variation;
};

InstrumentCells MakeInstrumentCells(const kit::PageState& s) {
    const K* key = KeyOf(s);
    const int bank = key ? key->BankNumber : -1;
    InstrumentCells c;
    c.bank = B::Combo(BANK_SELECTOR, BankItems(), bank);
    c.bank.enabled = key != nullptr;
    c.internal = B::Combo(INSTRUMENT_SELECTOR, InstrumentItems(0), bank == 0 ? key->InstNumber[0] : -1);
    c.expansion = B::Combo(INSTRUMENT_SELECTOR, InstrumentItems(1), bank == 1 ? key->InstNumber[1] : -1);
    // A bank the module does not have leaves the internal list in sight, and neither usable.
    c.internal.visible = bank != 1;
    c.expansion.visible = bank == 1;
    c.internal.enabled = bank == 0;
    c.expansion.enabled = bank == 1;
    c.variation = B::Combo(VARIATION_SELECTOR, VariationItems(s), key ? key->Variation : -1);
    c.variation.enabled = key != nullptr;
    c.variation.text = "Variation: (none chosen)";
    return c;
}

// After another bank or instrument: the lists as the page would show them, the variation without a
// choice, and the key's new name.
void ShowNewInstrument(kit::PageState& s, ChangeOutcome& out) {
    InstrumentCells c = MakeInstrumentCells(s);
    c.variation.selected = -1;
    out.refreshed = {c.bank, c.internal, c.expansion, c.variation};
    if (const catalogue::DrumInstrument* instrument = InstrumentOf(s)) out.keyName = NameOfItem(InstrumentItem(*instrument));
}

Bytes InstrumentNumberData(const kit::PageState& s, int) {
    const K* key = KeyOf(s);
    return EncodeNibbles4(key ? key->ModuleInstrumentNumber() : 0);
}

// The bank and instrument selectors both send the instrument number as the module counts it across
// both banks, and show the key's new instrument.
kit::Control InstrumentSelector(const char* name, kit::FieldRef field, std::function<CellSpec(const kit::PageState&)> cell) {
    kit::Control c = kit::Combo(name, "SDKN_INST_NUM", {}, std::move(field));
    c.cell = std::move(cell);
    c.data = InstrumentNumberData;
    c.follow = [](kit::PageState& s, int, ChangeOutcome& out) { ShowNewInstrument(s, out); };
    return c;
}

kit::Control BankSelector() {
    kit::Control bank = InstrumentSelector(BANK_SELECTOR, kit::Field(&SuperNATURALDrumKitKeyOf, &K::BankNumber),
                                           [](const kit::PageState& s) { return MakeInstrumentCells(s).bank; });
    bank.clamp = [](const kit::PageState&, int stored) { return std::clamp(stored, 0, BANK_COUNT - 1); };
    return bank;
}

// One bank's instrument list; the choice is a position in the list of the key's bank.
kit::Control InstrumentList(int bank) {
    kit::FieldRef field;
    field.get = [](const kit::PageState& s) {
        const K* key = KeyOf(s);
        return key && key->BankNumber < BANK_COUNT ? key->InstNumber[key->BankNumber] : -1;
    };
    field.set = [](kit::PageState& s, int stored) {
        K* key = SuperNATURALDrumKitKeyOf(s);
        // A key on a bank the module does not have takes no instrument from either list.
        if (!key || key->BankNumber >= BANK_COUNT) return false;
        key->InstNumber[key->BankNumber] = static_cast<std::uint8_t>(stored);
        return true;
    };
    kit::Control list = InstrumentSelector(INSTRUMENT_SELECTOR, std::move(field), [bank](const kit::PageState& s) {
        const InstrumentCells c = MakeInstrumentCells(s);
        return bank == 0 ? c.internal : c.expansion;
    });
    list.clamp = [](const kit::PageState& s, int stored) {
        const K* key = KeyOf(s);
        const auto count = key ? static_cast<int>(InstrumentsOfBank(key->BankNumber).size()) : 0;
        return count > 0 ? std::clamp(stored, 0, count - 1) : 0;
    };
    return list;
}

}  // namespace

std::vector<const catalogue::DrumInstrument*> InstrumentsOfBank(int bank) {
    std::vector<const catalogue::DrumInstrument*> list;
    if (bank < 0 || bank >= BANK_COUNT) return list;
    for (const auto& i : Instruments().DrumInstruments)
        if (i.Bank == BANK_NAMES[bank]) list.push_back(&i);
    return list;
}

const catalogue::DrumInstrument* InstrumentOf(const kit::PageState& s) {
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

std::vector<std::string> VariationItems(const kit::PageState& s) {
    std::vector<std::string> items;
    if (const catalogue::DrumInstrument* instrument = InstrumentOf(s))
        for (const auto& v : instrument->Variations()) items.push_back("Variation: " + v);
    if (items.empty()) items.push_back("Variation: Off");
    return items;
}

const kit::Page& DrumInstrumentPage() {
    static const kit::Page page = [] {
        kit::Page p;
        const kit::Named& n = Instrument();
        p.controls = {BankSelector(), InstrumentList(0), InstrumentList(1)};
        std::vector<kit::Control> sliders = Sliders();
        // The second instrument list bears the first one's name, so no row brings it in of itself: it
        // comes in with the row written after it, the first slider's.
        p.rows = {{{INSTRUMENT_SELECTOR}}, {{INSTRUMENT_SELECTOR}, {}, true}, kit::Own(sliders.front().name)};
        for (kit::Control& slider : sliders) p.controls.push_back(std::move(slider));
        // Its items are the key's instrument's; the page makes them.
        kit::Control variation = n.Combo(Key(&K::Variation), {});
        variation.cell = [](const kit::PageState& s) { return MakeInstrumentCells(s).variation; };
        p.controls.push_back(std::move(variation));
        p.controls.push_back(n.Combo(Key(&K::OutputAssign),
                                     {"Output assign: Part", "Output assign: Comp+Eq1", "Output assign: Comp+Eq2",
                                      "Output assign: Comp+Eq3", "Output assign: Comp+Eq4", "Output assign: Comp+Eq5",
                                      "Output assign: Comp+Eq6"}));
        p.rows.push_back({{VARIATION_SELECTOR, n.Name("cb", "OutputAssign")}});
        p.ready = [](const kit::PageState& s) { return KeyOf(s) != nullptr; };
        p.note = NOT_READ;
        return p;
    }();
    return page;
}

}  // namespace velmora::editor::sn_drum_kit
