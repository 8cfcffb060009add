#include "editor/sn_acoustic/instrument_page.h"

#include "editor/kit/blocks.h"
#include "editor/sn_acoustic/pages.h"
#include "model/parameter_table.h"
#include "model/super_natural_acoustic_instrument_list.h"

#include <algorithm>

namespace velmora::editor {

namespace {

using C = model::SuperNATURALAcousticToneCommon;
using E = SnAcousticCatalogueEntry;
using B = PageSpecBuilder;
using sna::Numbered;
constexpr int VARIATION_PARAMETER = 10;
constexpr int VARIATION_POSITION = 50;
const std::string PREFIX = "EditTone_SuperNATURALAcousticTone_";

using model::kSnAcousticModifyParameters;

const C* CommonOf(const kit::PageState& s) { return SuperNATURALAcousticToneCommonOf(const_cast<kit::PageState&>(s)); }

// The sliders' ends, the lists' lengths and the check boxes follow the instrument's own ranges.
E Slider(int position, const std::string& param, const std::string& caption, int modify, int offset) {
    return {.position = position, .kind = CellKind::SLIDER, .name = "sl" + PREFIX + "Instrument_" + param,
            .caption = caption, .modifyParameter = modify, .offset = offset};
}
E Signed(int position, const std::string& param, const std::string& caption, int modify) {
    return Slider(position, param, caption, modify, 64);
}
E Combo(int position, const std::string& param, int modify, std::vector<std::string> items, int offset = 0) {
    return {.position = position, .kind = CellKind::COMBO_BOX, .name = "cb" + PREFIX + "Instrument_" + param,
            .modifyParameter = modify, .offset = offset, .items = std::move(items)};
}
// The check boxes carry no page word in their names.
E Check(int position, const std::string& param, const std::string& caption, int modify) {
    return {.position = position, .kind = CellKind::CHECK_BOX, .name = "cb" + PREFIX + param, .caption = caption,
            .modifyParameter = modify};
}

std::vector<E> BuildCatalogue() {
    static const char* const footages[9][2] = {{"16", "16'"},     {"513", "5-1/3'"}, {"8", "8'"},
                                               {"4", "4'"},       {"223", "2-2/3'"}, {"2", "2'"},
                                               {"135", "1-3/5'"}, {"113", "1-1/3'"}, {"1", "1'"}};
    std::vector<E> c = {
        Slider(0, "StringResonance", "String Resonance: ", 1, 0),
        Slider(1, "KeyOffResonance", "Key Off Resonance: ", 2, 0),
        Combo(2, "HammerNoise", 3, Numbered("Hammer Noise ", -2, 2, true), 62),
        Slider(3, "StereoWidth", "Stereo Width: ", 4, 0),
        Combo(4, "Nuance", 5, {"Nuance type 1", "Nuance type 2", "Nuance type 3"}),
        Combo(5, "ToneCharacter", 6, Numbered("Tone Character ", -5, 5, true), 59),
        Signed(6, "NoiseLevelCC16", "Noise Level (CC16): ", 1),
        Signed(7, "CrescendoDepthCC17", "Crescendo Depth (CC17): ", 2),
        Signed(8, "TremoloSpeedCC17", "Tremolo Speed CC17: ", 2),
        Signed(9, "StrumSpeedCC17", "Strum Speed CC17: ", 2),
        Check(10, "StrumModeCC19", "StrumModeCC19", 4),
        Check(11, "PickingHarmonics", "Picking Harmonics", 11),
        Signed(12, "SubStringTune", "Sub String Tune: ", 13),
        Slider(13, "GrowlSensCC18", "Growl Sens (CC18): ", 3, 0),
    };
    for (int bar = 0; bar < 9; ++bar)
        c.push_back(Combo(14 + bar, std::string("HarmonicBar") + footages[bar][0], bar + 1,
                          Numbered(std::string("Harmonic Bar ") + footages[bar][1] + " ", 0, 8, false)));
    const std::vector<E> rest = {
        Slider(23, "LeakageLevel", "Leakage Level: ", 22, 0),
        Check(24, "PercussionSwitch", "Percussion Switch", 10),
        Combo(25, "PercussionSoft", 21, {"Percussion Normal", "Percussion Soft"}),
        Slider(26, "PercussionSoftLevel", "Percussion Soft Level: ", 15, 0),
        Slider(27, "PercussionNormalLevel", "Percussion Normal Level: ", 16, 0),
        Combo(28, "PercussionSlow", 12, {"Percussion Fast", "Percussion Slow"}),
        Slider(29, "PercussionSlowTime", "Percussion Slow Time: ", 17, 0),
        Slider(30, "PercussionFastTime", "Percussion Fast Time: ", 18, 0),
        Combo(31, "PercussionHarmonic", 11, {"Percussion Harmonic 2nd", "Percussion Harmonic 3rd"}),
        Slider(32, "PercussionRechargeTime", "Percussion Recharge Time: ", 19, 0),
        Slider(33, "PercussionHarmonicBarLevel", "Percussion Harmonic Bar Level: ", 20, 0),
        Slider(34, "KeyOnClickLevel", "Key On Click Level: ", 13, 0),
        Slider(35, "KeyOffClickLevel", "Key Off Click Level: ", 14, 0),
        Signed(36, "MalletHardnessCC16", "Mallet Hardness (CC16): ", 1),
        Signed(37, "ResonanceLevelCC16", "Resonance Level (CC16): ", 1),
        Signed(38, "RollSpeedCC17", "Roll Speed (CC17): ", 2),
        Check(39, "GlissandoModeCC19", "Glissando Mode (CC19)", 4),
        Combo(40, "PlayScale", 7,
              {"Play Scale: 7th", "Play Scale: Major", "Play Scale: Minor", "Play Scale: Harmonic Minor",
               "Play Scale: Diminish", "Play Scale: Whole Tone"}),
        Combo(41, "ScaleKey", 8,
              {"Scale Key: C", "Scale Key: Db", "Scale Key: D", "Scale Key: Eb", "Scale Key: E", "Scale Key: F",
               "Scale Key: Gb", "Scale Key: G", "Scale Key: Ab", "Scale Key: A", "Scale Key: Bb", "Scale Key: B"}),
        Signed(42, "ScaleKey", "Scale Key: ", 2),
        Check(43, "BuzzKeySwitch", "Buzz Key Switch", 12),
        Signed(44, "TamburaLevel", "Tambura Level: ", 5),
        Slider(45, "TamburaPitch", "Tambura Pitch: ", 6, 64),
        Check(46, "HoldLegatoModeCC19", "Hold Legato Mode CC19", 4),
        Signed(47, "DroneLevel", "Drone Level: ", 5),
        Slider(48, "DronePitch", "Drone Pitch: ", 6, 64),
        Combo(49, "Glide", 9, {"Glide: Portamento", "Glide: Glissando"}),
        Combo(50, "InstVariation", VARIATION_PARAMETER, {}),
    };
    c.insert(c.end(), rest.begin(), rest.end());
    // The attack-pitch slider shares its last name part with the scale-key list; its label is named apart.
    c[42].labelName = "tbEditTone_SuperNATURALAcousticTone_Instrument_BendDepth";
    return c;
}

const model::SuperNaturalAcousticInstrumentList& InstrumentList() {
    static const model::SuperNaturalAcousticInstrumentList list;
    return list;
}

std::optional<ModifyRange> RangeOf(const SnAcousticInstrument* instrument, int modify) {
    if (!instrument || modify < 1 || modify > static_cast<int>(instrument->modify.size())) return std::nullopt;
    return instrument->modify[static_cast<std::size_t>(modify - 1)];
}

// Positions shown for one instrument only, besides its mask row.
bool ExtraConditionHolds(int position, const SnAcousticInstrument& instrument) {
    if (position == 7) return instrument.bank == "ExSN5" && instrument.name == "Mariachi Tp";
    if (position == 12) return instrument.bank == "ExSN4" && instrument.name == "12th Steel Gtr";
    return true;
}

bool Shown(const kit::PageState& s, int position) {
    const SnAcousticInstrument* instrument = InstrumentOf(s);
    if (!instrument || !InstrumentList().ParameterMask[instrument->maskRow][static_cast<std::size_t>(position)]) return false;
    if (position == VARIATION_POSITION && !SnAcousticInstruments::Get().VariationOf(*instrument)) return false;
    return ExtraConditionHolds(position, *instrument);
}

// The variation list: "Off", then each variation whose value lies in the instrument's range.
std::vector<std::string> VariationItems(const SnAcousticInstrument& instrument,
                                        const model::SuperNATURALAcousticToneVariation& row) {
    const auto range = RangeOf(&instrument, VARIATION_PARAMETER);
    std::vector<std::string> items = {"Off"};
    for (std::size_t i = 0; i < row.Variations.size(); ++i) {
        const int value = static_cast<int>(i + 1) + row.ComboBoxOffset - 1;
        if (range && value > range->max) break;
        items.push_back(row.Variations[i]);
    }
    return items;
}

// "Off" is 0, a variation its index + the row's offset - 1.
CellSpec VariationCell(const kit::PageState& s) {
    const SnAcousticInstrument* instrument = InstrumentOf(s);
    const auto* row = instrument ? SnAcousticInstruments::Get().VariationOf(*instrument) : nullptr;
    if (!row) return B::Combo(SNA_VARIATION_SELECTOR, {}, -1);
    const int stored = CommonOf(s)->*kSnAcousticModifyParameters[VARIATION_PARAMETER - 1];
    // A value below the first variation (a row whose first variation is missing) selects nothing.
    const int index = stored == 0 ? 0 : std::max(stored - row->ComboBoxOffset + 1, -1);
    return B::Combo(SNA_VARIATION_SELECTOR, VariationItems(*instrument, *row), index == 0 && stored != 0 ? -1 : index);
}

// A catalogue position edits the modify parameter's row under a name of its own, which keeps its
// help whatever the instrument makes of the parameter.
kit::Control ControlOf(const E& e) {
    const kit::Bound row = sna::Common(kSnAcousticModifyParameters[static_cast<std::size_t>(e.modifyParameter - 1)]);
    const std::string_view parameter = row.parameter->name;
    const kit::Display display{e.offset, 1};
    kit::Control c;
    switch (e.kind) {
        case CellKind::SLIDER: c = kit::Slider(e.name, parameter, e.caption, row.field, display); break;
        case CellKind::CHECK_BOX: c = kit::Check(e.name, parameter, e.caption, row.field); break;
        default: c = kit::Combo(e.name, parameter, e.items, row.field, display); break;
    }
    if (!e.labelName.empty()) c.labelName = e.labelName;
    const int position = e.position, modify = e.modifyParameter;
    c.shown = [position](const kit::PageState& s) { return Shown(s, position); };
    if (position == VARIATION_POSITION) {
        // "Off" alone says little: the row names what it chooses.
        c.caption = "Variation: ";
        c.cell = VariationCell;
        // The choice is an index of the list, which the instrument's variation row turns into the value.
        c.clamp = [](const kit::PageState& s, int index) {
            const SnAcousticInstrument* instrument = InstrumentOf(s);
            int stored = index;
            if (stored > 0) {
                const auto* row = instrument ? SnAcousticInstruments::Get().VariationOf(*instrument) : nullptr;
                stored = row ? stored + row->ComboBoxOffset - 1 : 0;
            }
            const auto range = RangeOf(instrument, VARIATION_PARAMETER);
            return range ? std::clamp(stored, range->min, range->max) : stored;
        };
    } else {
        // The module's range of a modify parameter is the instrument's.
        c.range = [modify](const kit::PageState& s) -> std::optional<kit::Range> {
            const auto range = RangeOf(InstrumentOf(s), modify);
            if (!range) return std::nullopt;
            return kit::Range{range->min, range->max};
        };
    }
    return c;
}

// The positions whose controls share a row, in the row's left-to-right order; the row stands where
// its last position (by number) comes, below the positions between its first and its last that it
// does not hold.
const std::vector<std::vector<int>>& SharedRows() {
    static const std::vector<std::vector<int>> rows = {{14, 16, 15}, {17, 18, 19}, {20, 21, 22}, {28, 25, 31}};
    return rows;
}

// Sets the tone to an instrument as the module does: its two bytes, and its modify parameters at
// their initial values.
void TakeInstrument(C& common, const SnAcousticInstrument& instrument) {
    common.InstVariation = instrument.bankSelectLsb;
    common.InstNumber = instrument.number;
    for (std::size_t n = 0; n < instrument.modify.size(); ++n)
        if (const auto& range = instrument.modify[n])
            common.*kSnAcousticModifyParameters[n] = static_cast<std::uint8_t>(range->init);
}

// A selector of the tone's instrument: the two bytes that name it go out together, and the page is
// built again for the instrument's own controls.
kit::Control InstrumentSelector(const char* name, std::function<CellSpec(const kit::PageState&)> cell,
                                std::function<const SnAcousticInstrument*(const kit::PageState&, int index)> choose) {
    kit::FieldRef field;
    field.get = [](const kit::PageState& s) { return CommonOf(s) ? 0 : -1; };
    field.set = [choose](kit::PageState& s, int index) {
        C* common = SuperNATURALAcousticToneCommonOf(s);
        if (!common) return false;
        const SnAcousticInstrument* next = choose(s, index);
        // The instrument the tone already has is not sent again.
        if (!next || next == InstrumentOf(s)) return false;
        TakeInstrument(*common, *next);
        return true;
    };
    kit::Control c = kit::Combo(name, "SNTC_INST_BS_LSB", {}, std::move(field));
    c.cell = std::move(cell);
    c.data = [](const kit::PageState& s, int) {
        const C* common = CommonOf(s);
        return Bytes{common->InstVariation, common->InstNumber};
    };
    c.action = ChangeAction::REBUILD_PAGE;
    return c;
}

kit::Page MakePage() {
    const auto& instruments = SnAcousticInstruments::Get();
    kit::Page page;
    page.controls.push_back(InstrumentSelector(
        SNA_BANK_SELECTOR,
        [&instruments](const kit::PageState& s) {
            const SnAcousticInstrument* instrument = InstrumentOf(s);
            const auto& banks = instruments.Banks();
            const int bank =
                instrument ? static_cast<int>(std::find(banks.begin(), banks.end(), instrument->bank) - banks.begin()) : -1;
            return B::Combo(SNA_BANK_SELECTOR, banks, bank);
        },
        [&instruments](const kit::PageState&, int index) -> const SnAcousticInstrument* {
            const auto& banks = instruments.Banks();
            if (index < 0 || static_cast<std::size_t>(index) >= banks.size()) return nullptr;
            // Another bank starts at its first instrument.
            return instruments.At(banks[static_cast<std::size_t>(index)], 0);
        }));
    // Choosing the instrument the tone already has changes nothing.
    page.controls.push_back(InstrumentSelector(
        SNA_INSTRUMENT_SELECTOR,
        [&instruments](const kit::PageState& s) {
            const SnAcousticInstrument* instrument = InstrumentOf(s);
            std::vector<std::string> items;
            if (instrument)
                for (const SnAcousticInstrument* i : instruments.OfBank(instrument->bank))
                    items.push_back(std::to_string(i->position + 1) + ": " + i->name);
            return B::Combo(SNA_INSTRUMENT_SELECTOR, std::move(items), instrument ? instrument->position : -1);
        },
        [&instruments](const kit::PageState& s, int index) -> const SnAcousticInstrument* {
            const SnAcousticInstrument* current = InstrumentOf(s);
            return current ? instruments.At(current->bank, index) : nullptr;
        }));
    page.rows.push_back({{SNA_BANK_SELECTOR, SNA_INSTRUMENT_SELECTOR}});
    const auto& catalogue = SnAcousticCatalogue();
    for (const E& e : catalogue) page.controls.push_back(ControlOf(e));
    // A shared row comes where the first of its controls stands in the list, so the positions
    // between its first and its last that are not in it write out their own rows before it.
    for (const std::vector<int>& shared : SharedRows()) {
        const auto [first, last] = std::minmax_element(shared.begin(), shared.end());
        for (int p = *first + 1; p < *last; ++p)
            if (std::find(shared.begin(), shared.end(), p) == shared.end())
                page.rows.push_back(kit::Own(catalogue[static_cast<std::size_t>(p)].name));
        kit::Row row;
        for (int p : shared) row.cells.emplace_back(catalogue[static_cast<std::size_t>(p)].name);
        page.rows.push_back(std::move(row));
    }
    return page;
}

}  // namespace

const std::vector<SnAcousticCatalogueEntry>& SnAcousticCatalogue() {
    static const std::vector<E> catalogue = BuildCatalogue();
    return catalogue;
}

const SnAcousticInstrument* InstrumentOf(const kit::PageState& state) {
    const C* common = CommonOf(state);
    return common ? SnAcousticInstruments::Get().Find(common->InstVariation, common->InstNumber) : nullptr;
}

const kit::Page& SuperNATURALAcousticInstrumentPage() {
    static const kit::Page page = MakePage();
    return page;
}

PageSpec BuildSuperNATURALAcousticInstrumentPage(const kit::PageState& state) {
    PageSpec page = kit::BuildPage(SuperNATURALAcousticInstrumentPage(), state);
    const C* common = CommonOf(state);
    if (common && !InstrumentOf(state))
        page.note = "The tone's instrument (" + std::to_string(common->InstVariation) + "/" +
                    std::to_string(common->InstNumber) +
                    ") is not one the INTEGRA-7 has. Choose a bank to give the tone one of its instruments.";
    return page;
}

}  // namespace velmora::editor
