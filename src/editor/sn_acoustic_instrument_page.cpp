/*
 * Builds the cells of a tone's instrument page and the change rows that turn an edited control
 * back into tone bytes, both from one static catalogue of controls. On the way out, the tone's
 * bank and number bytes find an instrument, its mask row picks catalogue positions, and each
 * stored modify value minus the entry's offset becomes the value or list index shown. On the way
 * back the offset is added again, the result is held to the instrument's range and one byte of the
 * same common block is written. Both directions look the instrument up from the state each time,
 * so nothing about the current instrument is cached here.
 */
#include "editor/sn_acoustic_instrument_page.h"

#include "editor/page_kit.h"
#include "editor/parameter_map.h"
#include "model/super_natural_acoustic_instrument_list.h"

#include <algorithm>
#include <cmath>

namespace velmora::editor {

namespace {

using C = model::SuperNATURALAcousticToneCommon;
using E = SnAcousticCatalogueEntry;
constexpr ProgramType SNA = ProgramType::SUPERNATURAL_ACOUSTIC_TONE;
constexpr int INSTRUMENT_POSITION = 0x20;  // bank select LSB, then the number at 0x21
// Modify parameter n, counted from 1, lies at 0x22 + n - 1, so parameter 32 lies at 0x41. The
// block follows directly on the two instrument bytes.
constexpr int FIRST_MODIFY_POSITION = 0x22;
constexpr int VARIATION_PARAMETER = 10;
constexpr int FIRST_HELP_ITEM = 2;  // items 0 and 1 are the bank and instrument selectors
const std::string PREFIX = "EditTone_SuperNATURALAcousticTone_";

// Maps a modify parameter's number to its field, so that one generic row or cell maker serves all
// 32. The order must stay 1 to 32 because the index is the number minus 1; two entries swapped
// would read and write the wrong byte while the change row still named the right position.
constexpr std::uint8_t C::*MODIFY[32] = {
    &C::ModifyParameter1,  &C::ModifyParameter2,  &C::ModifyParameter3,  &C::ModifyParameter4,  &C::ModifyParameter5,
    &C::ModifyParameter6,  &C::ModifyParameter7,  &C::ModifyParameter8,  &C::ModifyParameter9,  &C::ModifyParameter10,
    &C::ModifyParameter11, &C::ModifyParameter12, &C::ModifyParameter13, &C::ModifyParameter14, &C::ModifyParameter15,
    &C::ModifyParameter16, &C::ModifyParameter17, &C::ModifyParameter18, &C::ModifyParameter19, &C::ModifyParameter20,
    &C::ModifyParameter21, &C::ModifyParameter22, &C::ModifyParameter23, &C::ModifyParameter24, &C::ModifyParameter25,
    &C::ModifyParameter26, &C::ModifyParameter27, &C::ModifyParameter28, &C::ModifyParameter29, &C::ModifyParameter30,
    &C::ModifyParameter31, &C::ModifyParameter32,
};

// Gives null when the state holds no acoustic tone, which callers must check before use. The
// pointer leads into the state itself and is not a copy, so it lasts only as long as that tone
// does.
const C* CommonOf(const EditState& s) {
    return s.tone.superNATURALAcousticTone ? &s.tone.superNATURALAcousticTone->superNATURALAcousticToneCommon : nullptr;
}
// The writable twin, used by the store functions: what they change through it is the state's own
// tone.
C* CommonOf(EditState& s) {
    return s.tone.superNATURALAcousticTone ? &s.tone.superNATURALAcousticTone->superNATURALAcousticToneCommon : nullptr;
}

// Both ends are included: -2 to 2 with `plus` gives five texts ending in -2, -1, 0, +1 and +2.
// Zero never takes a sign. With `from` above `to` the list is empty.
std::vector<std::string> Numbered(const std::string& head, int from, int to, bool plus) {
    std::vector<std::string> items;
    for (int v = from; v <= to; ++v) items.push_back(head + (plus && v > 0 ? "+" : "") + std::to_string(v));
    return items;
}

// `min` and `max` are in shown units, after the offset is taken off, and they are the widest
// limits the slider can have; an instrument's own range can only narrow them when the cells are
// made.
E Slider(int position, const std::string& param, const std::string& caption, int modify, int offset, int min, int max) {
    E e;
    e.position = position;
    e.kind = CellKind::SLIDER;
    e.name = "sl" + PREFIX + "Instrument_" + param;
    e.labelName = "tb" + PREFIX + "Instrument_" + param;
    e.caption = caption;
    e.modifyParameter = modify;
    e.offset = offset;
    e.min = min;
    e.max = max;
    return e;
}
// A slider centred on zero: stored 64 shows as 0, stored 0 as -64 and stored 127 as 63.
E Signed(int position, const std::string& param, const std::string& caption, int modify) {
    return Slider(position, param, caption, modify, 64, -64, 63);
}
// `offset` is the stored value of the first item. Hammer Noise has offset 62 and five items from
// -2 to +2, so stored 64 selects index 2, whose text ends in 0.
E Combo(int position, const std::string& param, int modify, std::vector<std::string> items, int offset = 0) {
    E e;
    e.position = position;
    e.kind = CellKind::COMBO_BOX;
    e.name = "cb" + PREFIX + "Instrument_" + param;
    e.modifyParameter = modify;
    e.offset = offset;
    e.items = std::move(items);
    return e;
}
// The check boxes carry no page word in their names.
E Check(int position, const std::string& param, const std::string& caption, int modify) {
    E e;
    e.position = position;
    e.kind = CellKind::CHECK_BOX;
    e.name = "cb" + PREFIX + param;
    e.caption = caption;
    e.modifyParameter = modify;
    return e;
}

// Position and vector index must be equal for every entry, since the page fetches the members of
// shared rows by index and the mask is read by position. A new control therefore goes in at its
// own number, and the groups must be joined in order. Several entries use the same modify
// parameter, because its meaning depends on the instrument; the mask row decides which of them
// appears.
std::vector<E> BuildCatalogue() {
    static const char* const footages[9][2] = {{"16", "16'"},     {"513", "5-1/3'"}, {"8", "8'"},
                                               {"4", "4'"},       {"223", "2-2/3'"}, {"2", "2'"},
                                               {"135", "1-3/5'"}, {"113", "1-1/3'"}, {"1", "1'"}};
    std::vector<E> c = {
        Slider(0, "StringResonance", "String Resonance: ", 1, 0, 0, 127),
        Slider(1, "KeyOffResonance", "Key Off Resonance: ", 2, 0, 0, 127),
        Combo(2, "HammerNoise", 3, Numbered("Hammer Noise ", -2, 2, true), 62),
        Slider(3, "StereoWidth", "Stereo Width: ", 4, 0, 0, 63),
        Combo(4, "Nuance", 5, {"Nuance type 1", "Nuance type 2", "Nuance type 3"}),
        Combo(5, "ToneCharacter", 6, Numbered("Tone Character ", -5, 5, true), 59),
        Signed(6, "NoiseLevelCC16", "Noise Level (CC16): ", 1),
        Signed(7, "CrescendoDepthCC17", "Crescendo Depth (CC17): ", 2),
        Signed(8, "TremoloSpeedCC17", "Tremolo Speed CC17: ", 2),
        Signed(9, "StrumSpeedCC17", "Strum Speed CC17: ", 2),
        Check(10, "StrumModeCC19", "StrumModeCC19", 4),
        Check(11, "PickingHarmonics", "Picking Harmonics", 11),
        Signed(12, "SubStringTune", "Sub String Tune: ", 13),
        Slider(13, "GrowlSensCC18", "Growl Sens (CC18): ", 3, 0, 0, 127),
    };
    // The nine bars take positions 14 to 22 and modify parameters 1 to 9. For bar 0 that makes
    // position 14, parameter 1, a name ending in HarmonicBar16 and the texts "Harmonic Bar 16' 0"
    // to "Harmonic Bar 16' 8".
    for (int bar = 0; bar < 9; ++bar)
        c.push_back(Combo(14 + bar, std::string("HarmonicBar") + footages[bar][0], bar + 1,
                          Numbered(std::string("Harmonic Bar ") + footages[bar][1] + " ", 0, 8, false)));
    const std::vector<E> rest = {
        Slider(23, "LeakageLevel", "Leakage Level: ", 22, 0, 0, 127),
        Check(24, "PercussionSwitch", "Percussion Switch", 10),
        Combo(25, "PercussionSoft", 21, {"Percussion Normal", "Percussion Soft"}),
        Slider(26, "PercussionSoftLevel", "Percussion Soft Level: ", 15, 0, 0, 15),
        Slider(27, "PercussionNormalLevel", "Percussion Normal Level: ", 16, 0, 0, 15),
        Combo(28, "PercussionSlow", 12, {"Percussion Fast", "Percussion Slow"}),
        Slider(29, "PercussionSlowTime", "Percussion Slow Time: ", 17, 0, 0, 127),
        Slider(30, "PercussionFastTime", "Percussion Fast Time: ", 18, 0, 0, 127),
        Combo(31, "PercussionHarmonic", 11, {"Percussion Harmonic 2nd", "Percussion Harmonic 3rd"}),
        Slider(32, "PercussionRechargeTime", "Percussion Recharge Time: ", 19, 0, 0, 15),
        Slider(33, "PercussionHarmonicBarLevel", "Percussion Harmonic Bar Level: ", 20, 0, 0, 127),
        Slider(34, "KeyOnClickLevel", "Key On Click Level: ", 13, 0, 0, 31),
        Slider(35, "KeyOffClickLevel", "Key Off Click Level: ", 14, 0, 0, 31),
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
        Slider(45, "TamburaPitch", "Tambura Pitch: ", 6, 64, -12, 12),
        Check(46, "HoldLegatoModeCC19", "Hold Legato Mode CC19", 4),
        Signed(47, "DroneLevel", "Drone Level: ", 5),
        Slider(48, "DronePitch", "Drone Pitch: ", 6, 64, -12, 12),
        Combo(49, "Glide", 9, {"Glide: Portamento", "Glide: Glissando"}),
        Combo(50, "InstVariation", VARIATION_PARAMETER, {}),
    };
    c.insert(c.end(), rest.begin(), rest.end());
    // The attack-pitch slider shares its last name part with the scale-key list; its label is named apart.
    c[42].labelName = "tb" + PREFIX + "Instrument_BendDepth";
    return c;
}

const model::SuperNaturalAcousticInstrumentList& InstrumentList() {
    static const model::SuperNaturalAcousticInstrumentList list;
    return list;
}

// An empty result stands for no instrument, a number outside 1 to 32, or a parameter for which the
// instrument has no range. Callers take it as "no further limit", not as "not allowed".
std::optional<ModifyRange> RangeOf(const SnAcousticInstrument* instrument, int modify) {
    if (!instrument || modify < 1 || modify > 32) return std::nullopt;
    return instrument->modify[static_cast<std::size_t>(modify - 1)];
}

// Positions shown for one instrument only, besides its mask row.
bool ExtraConditionHolds(int position, const SnAcousticInstrument& instrument) {
    // Both texts are compared exactly, so a different spelling of the bank or name in the
    // instrument table would hide the control even where the mask row asks for it.
    if (position == 7) return instrument.bank == "ExSN5" && instrument.name == "Mariachi Tp";
    if (position == 12) return instrument.bank == "ExSN4" && instrument.name == "12th Steel Gtr";
    return true;
}

// The variation list: "Off", then each variation whose value lies in the instrument's range.
std::vector<std::string> VariationItems(const SnAcousticInstrument& instrument,
                                        const model::SuperNATURALAcousticToneVariation& row) {
    const auto range = RangeOf(&instrument, VARIATION_PARAMETER);
    std::vector<std::string> items = {"Off"};
    for (std::size_t i = 0; i < row.Variations.size(); ++i) {
        // This comes to i + ComboBoxOffset, the stored value of variation i. The values rise with
        // i, so the first one above the maximum ends the list: with offset 1 and a maximum of 3,
        // "Off" and three variations remain.
        const int value = static_cast<int>(i + 1) + row.ComboBoxOffset - 1;
        if (range && value > range->max) break;
        items.push_back(row.Variations[i]);
    }
    return items;
}

// The list's items whose stored values the instrument's range holds (a shorter list at the end).
std::vector<std::string> ItemsInRange(const E& e, const SnAcousticInstrument& instrument) {
    const auto range = RangeOf(&instrument, e.modifyParameter);
    if (!range) return e.items;
    std::vector<std::string> items;
    for (std::size_t i = 0; i < e.items.size(); ++i) {
        const int stored = static_cast<int>(i) + e.offset;
        // Items are dropped from the end only. Leaving one out at the front would shift the rest,
        // and index + offset would no longer be the stored value. With offset 62 and a maximum of
        // 65 the first four items stay; a choice below the range's minimum is raised later by the
        // change row's clamp.
        if (stored > range->max) break;
        items.push_back(e.items[i]);
    }
    return items;
}

// Makes the cells of a shown position; `row` collects them until their row is complete.
void MakeCells(const E& e, const C& common, const SnAcousticInstrument& instrument, std::vector<CellSpec>& cells) {
    const int stored = common.*MODIFY[e.modifyParameter - 1];
    const int help = e.position + FIRST_HELP_ITEM;
    switch (e.kind) {
        case CellKind::SLIDER: {
            int min = e.min, max = e.max;
            // The instrument's range is in stored units, so the offset comes off before it is
            // compared with the entry's limits. For an entry of -12 to 12 with offset 64, a range
            // of 0 to 127 becomes -64 to 63 and leaves -12 to 12, while a range of 60 to 70
            // narrows the slider to -4 to 6.
            if (const auto range = RangeOf(&instrument, e.modifyParameter)) {
                min = std::max(min, range->min - e.offset);
                max = std::min(max, range->max - e.offset);
            }
            const int shown = stored - e.offset;
            CellSpec label = PageSpecBuilder::Label(e.labelName, e.caption + std::to_string(shown));
            CellSpec slider = PageSpecBuilder::Slider(e.name, min, max, shown);
            slider.helpItem = help;
            cells.push_back(std::move(label));
            cells.push_back(std::move(slider));
            break;
        }
        case CellKind::COMBO_BOX: {
            CellSpec combo;
            if (e.position == 50) {
                const auto* row = SnAcousticInstruments::Get().VariationOf(instrument);
                // An instrument without a variation row gets no cells here, and the page builder
                // then leaves the whole row out.
                if (!row) return;
                std::vector<std::string> items = VariationItems(instrument, *row);
                // A value below the first variation (a row whose first variation is missing) selects nothing.
                const int index = stored == 0 ? 0 : std::max(stored - row->ComboBoxOffset + 1, -1);
                // Index 0 is "Off" and may stand only for stored 0. With offset 2, stored 1 works
                // out as 1 - 2 + 1 = 0 and is turned into -1, whereas stored 2 gives index 1, the
                // first variation.
                const int selected = index == 0 && stored != 0 ? -1 : index;
                combo = PageSpecBuilder::Combo(e.name, std::move(items), selected);
                // "Off" alone says little: the row names what it chooses.
                CellSpec caption = PageSpecBuilder::Label("", "Variation: ");
                cells.push_back(std::move(caption));
            } else {
                combo = PageSpecBuilder::Combo(e.name, ItemsInRange(e, instrument), stored - e.offset);
            }
            combo.helpItem = help;
            cells.push_back(std::move(combo));
            break;
        }
        case CellKind::CHECK_BOX: {
            CellSpec box = PageSpecBuilder::Check(e.name, e.caption, stored != 0);
            box.helpItem = help;
            cells.push_back(std::move(box));
            break;
        }
        default: break;
    }
}

// The positions whose controls share a row, in the row's left-to-right order; the row is made when
// its last position (by number) has been visited.
const std::vector<std::vector<int>>& SharedRows() {
    // Each inner list is in display order, which need not be numeric: 16 stands between 14 and 15.
    // Its highest number triggers the row, so the row is made only for an instrument that shows
    // that position.
    static const std::vector<std::vector<int>> rows = {{14, 16, 15}, {17, 18, 19}, {20, 21, 22}, {28, 25, 31}};
    return rows;
}

// Sets the tone to an instrument as the module does: its two bytes, and its modify parameters at
// their initial values.
void TakeInstrument(C& common, const SnAcousticInstrument& instrument) {
    // The two bytes identify the instrument, and the values after them follow its table. A
    // parameter for which the instrument has no range keeps the value it had.
    common.InstVariation = instrument.bankSelectLsb;
    common.InstNumber = instrument.number;
    for (int n = 1; n <= 32; ++n)
        if (const auto& range = instrument.modify[static_cast<std::size_t>(n - 1)])
            common.*MODIFY[n - 1] = static_cast<std::uint8_t>(range->init);
}

// The bank and instrument selectors differ only in how an index becomes an instrument, which
// `choose` supplies; a null from it leaves the tone as it is.
ChangeRow InstrumentRow(std::function<const SnAcousticInstrument*(const EditState&, int index)> choose) {
    ChangeRow row;
    row.page = ParameterPage::COMMON;
    row.position = INSTRUMENT_POSITION;
    row.store = [choose](EditState& s, int index) {
        C* common = CommonOf(s);
        if (!common) return false;
        // The choice is made before anything is written, because `choose` may read the tone's
        // present instrument from the same state.
        const SnAcousticInstrument* next = choose(s, index);
        // The instrument the tone already has is not sent again.
        if (!next || next == InstrumentOf(s)) return false;
        TakeInstrument(*common, *next);
        return true;
    };
    // Gives the bytes in address order from the row's position: bank first, then number. It reads
    // them from the tone, so it must run after the store and needs a tone to be there.
    row.data = [](const EditState& s, int) {
        const C* common = CommonOf(s);
        return Bytes{common->InstVariation, common->InstNumber};
    };
    // A new instrument brings another mask row, other ranges and new initial values, so updating
    // single controls would not be enough.
    row.action = ChangeAction::REBUILD_PAGE;
    return row;
}

}  // namespace

const std::vector<SnAcousticCatalogueEntry>& SnAcousticCatalogue() {
    static const std::vector<E> catalogue = BuildCatalogue();
    return catalogue;
}

const SnAcousticInstrument* InstrumentOf(const EditState& state) {
    const C* common = CommonOf(state);
    return common ? SnAcousticInstruments::Get().Find(common->InstVariation, common->InstNumber) : nullptr;
}

// The two selectors are made in every case, so a bank can be chosen even when the tone names no
// known instrument. The controls below them need both a tone and an instrument.
PageSpec BuildSuperNATURALAcousticInstrumentPage(const EditState& state) {
    PageSpecBuilder b;
    const auto& instruments = SnAcousticInstruments::Get();
    const C* common = CommonOf(state);
    const SnAcousticInstrument* instrument = InstrumentOf(state);
    const auto& banks = instruments.Banks();
    int bankIndex = -1;
    std::vector<std::string> instrumentItems;
    if (instrument) {
        // The bank's index in this list is also what the bank selector's change row receives, so
        // both must use the same bank order. An instrument's bank has to be in the list for the
        // index to be valid.
        bankIndex = static_cast<int>(std::find(banks.begin(), banks.end(), instrument->bank) - banks.begin());
        // The instrument's position serves as the selected index below, so the list has to come in
        // position order. The text counts from 1: position 0 is written as "1: " and the name.
        for (const SnAcousticInstrument* i : instruments.OfBank(instrument->bank))
            instrumentItems.push_back(std::to_string(i->position + 1) + ": " + i->name);
    }
    CellSpec bank = PageSpecBuilder::Combo(SNA_BANK_SELECTOR, banks, bankIndex);
    bank.helpItem = 0;
    CellSpec number = PageSpecBuilder::Combo(SNA_INSTRUMENT_SELECTOR, std::move(instrumentItems),
                                             instrument ? instrument->position : -1);
    number.helpItem = 1;
    b.Row({bank, number});
    if (!common) return b.page;
    if (!instrument) {
        b.page.note = "The tone's instrument (" + std::to_string(common->InstVariation) + "/" +
                      std::to_string(common->InstNumber) +
                      ") is not one the INTEGRA-7 has. Choose a bank to give the tone one of its instruments.";
        return b.page;
    }
    const auto& mask = InstrumentList().ParameterMask[instrument->maskRow];
    const auto& catalogue = SnAcousticCatalogue();
    auto shown = [&](int p) {
        return mask[static_cast<std::size_t>(p)] != 0 && ExtraConditionHolds(p, *instrument);
    };
    for (const E& e : catalogue) {
        if (!shown(e.position)) continue;
        const std::vector<int>* shared = nullptr;
        for (const auto& r : SharedRows())
            if (std::find(r.begin(), r.end(), e.position) != r.end()) shared = &r;
        if (shared) {
            // Placed by the row, when its last position comes.
            if (e.position != *std::max_element(shared->begin(), shared->end())) continue;
            std::vector<CellSpec> cells;
            // Members are tested again one by one, so one the mask leaves out simply drops from
            // the row and the others keep their order.
            for (int p : *shared)
                if (shown(p)) MakeCells(catalogue[static_cast<std::size_t>(p)], *common, *instrument, cells);
            if (!cells.empty()) b.Row(std::move(cells));
            continue;
        }
        std::vector<CellSpec> cells;
        MakeCells(e, *common, *instrument, cells);
        if (cells.empty()) continue;
        // Two cells are a caption followed by its control, as made for a slider or for the
        // variation list; a lone list or check box takes the row without the {1, 2}.
        if (cells.size() == 2) b.Row(std::move(cells), {1, 2});
        else b.Row(std::move(cells));
    }
    return b.page;
}

void AddSuperNATURALAcousticInstrumentChangeRows(ChangeTable& table) {
    // The selector rows keep a reference to this object after the function returns, so it must
    // outlive the table.
    const auto& instruments = SnAcousticInstruments::Get();
    table.Add(SNA_BANK_SELECTOR, InstrumentRow([&instruments](const EditState&, int index) -> const SnAcousticInstrument* {
                  const auto& banks = instruments.Banks();
                  if (index < 0 || static_cast<std::size_t>(index) >= banks.size()) return nullptr;
                  // Another bank starts at its first instrument.
                  return instruments.At(banks[static_cast<std::size_t>(index)], 0);
              }));
    // Choosing the bank the tone already has changes nothing (the instrument stays the tone's).
    table.Add(SNA_INSTRUMENT_SELECTOR,
              InstrumentRow([&instruments](const EditState& s, int index) -> const SnAcousticInstrument* {
                  // The index counts within the present instrument's bank. When the tone names no
                  // known instrument there is no bank to count in, and nothing is stored.
                  const SnAcousticInstrument* current = InstrumentOf(s);
                  return current ? instruments.At(current->bank, index) : nullptr;
              }));
    // A row is added for each catalogue entry, whichever instrument the tone has. What depends on
    // the instrument is looked up when a change arrives, so the table need not be rebuilt after a
    // new choice.
    for (const E& e : SnAcousticCatalogue()) {
        ChangeRow row;
        row.page = ParameterPage::COMMON;
        row.position = FIRST_MODIFY_POSITION + e.modifyParameter - 1;
        const int offset = e.offset;
        const int modify = e.modifyParameter;
        const bool variation = e.position == 50;
        // Turns a control's value into the stored one: a slider at -10.7 with offset 64 is cut
        // toward zero to -10 and gives 54. The variation list passes its bare index, because its
        // offset depends on the instrument and no state is at hand here.
        row.convert = [offset, variation](const ControlValue& v) {
            switch (v.kind) {
                case CellKind::SLIDER: return static_cast<int>(std::trunc(v.value)) + offset;
                case CellKind::COMBO_BOX: return variation ? v.index : v.index + offset;
                case CellKind::CHECK_BOX: return v.checked ? 1 : 0;
                default: return 0;
            }
        };
        // The module's range of a modify parameter is the instrument's; the variation's value also
        // depends on the instrument's variation row ("Off" is 0, a variation its index + offset - 1).
        row.clamp = [modify, variation](const EditState& s, int stored) {
            const SnAcousticInstrument* instrument = InstrumentOf(s);
            if (variation && stored > 0) {
                const auto* vrow = instrument ? SnAcousticInstruments::Get().VariationOf(*instrument) : nullptr;
                // Completes the variation's conversion: index 1 with offset 2 becomes 2, the
                // reverse of the index worked out for the cell. It must come before the range is
                // applied, since the range is in stored values. Without a variation row the choice
                // falls back to 0.
                stored = vrow ? stored + vrow->ComboBoxOffset - 1 : 0;
            }
            const auto range = RangeOf(instrument, modify);
            return range ? std::clamp(stored, range->min, range->max) : stored;
        };
        row.store = [modify](EditState& s, int stored) {
            C* common = CommonOf(s);
            if (!common) return false;
            common->*MODIFY[modify - 1] = static_cast<std::uint8_t>(stored & 0xFF);
            return true;
        };
        if (e.kind == CellKind::SLIDER) {
            row.labelName = e.labelName;
            // Builds the same text as the page's own label, from the stored value, so a moved
            // slider and a freshly built page read alike.
            row.label = [caption = e.caption, offset](const EditState&, int stored) {
                return caption + std::to_string(stored - offset);
            };
        }
        table.Add(e.name, std::move(row));
    }
}

}  // namespace velmora::editor
