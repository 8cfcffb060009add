/*
 * Builds the compressor and equaliser controls of a drum kit from one table of fourteen rows. A
 * parameter's enum value picks its row, the row's member pointer finds the matching model field,
 * and UnitBound joins that field with the unit number into a control name, a map parameter and an
 * accessor. Names, positions and controls all come from that one binding, so they agree with each
 * other. The page builders then place the controls in rows by name, and the text lists supply what
 * the combo boxes show.
 */
#include "editor/kit/comp_eq_units.h"

#include "editor/kit/blocks.h"
#include "editor/kit/bound.h"
#include "model/parameter_sets.h"
#include "model/parameter_table.h"

#include <stdexcept>
#include <type_traits>
#include <variant>

namespace velmora::editor {

namespace {

using C = CompEqParameter;

using E = model::CompEq;

struct UnitRow {
    model::MemberOf<E> member;  // the record's member, whose row gives the name, parameter and field
    const char* page;           // between the kit's prefix and the row's name; none for the switches
    bool slider;
};

// Index: the parameter's place in the unit.
const UnitRow ROWS[COMP_EQ_PARAMETERS] = {
    {&E::CompSwitch, "", false},
    {&E::CompAttackTime, "Compressor_", false},
    {&E::CompReleaseTime, "Compressor_", false},
    {&E::CompThreshold, "Compressor_", true},
    {&E::CompRatio, "Compressor_", false},
    {&E::CompOutputGain, "Compressor_", true},
    {&E::EQSwitch, "", false},
    {&E::EQLowFreq, "Equalizer_", false},
    {&E::EQLowGain, "Equalizer_", true},
    {&E::EQMidFreq, "Equalizer_", false},
    {&E::EQMidGain, "Equalizer_", true},
    {&E::EQMidQ, "Equalizer_", false},
    {&E::EQHighFreq, "Equalizer_", false},
    {&E::EQHighGain, "Equalizer_", true},
};

// The enum value is used as the index unchecked, so the rows of ROWS must stand in the order of
// CompEqParameter.
const UnitRow& RowsOf(C p) { return ROWS[static_cast<int>(p)]; }

// Searches the model's field rows for the one with the same member pointer, so the two tables may
// differ in order. A parameter without a field row throws as soon as its name or control is asked
// for.
const model::Field<E>& FieldRowOf(C p) {
    for (const model::Field<E>& f : E::Fields())
        if (f.member == RowsOf(p).member) return f;
    throw std::logic_error("a compressor or equaliser parameter no row of the unit fills");
}

// These three are kept with an offset of 15, so they are shown through EQ_GAIN; the other sliders
// show the stored number itself.
bool IsEqGain(C p) { return p == C::EQ_LOW_GAIN || p == C::EQ_MID_GAIN || p == C::EQ_HIGH_GAIN; }

// Each text starts with a colon so that a caption can be put straight before it: "0.05" with " ms"
// becomes ": 0.05 ms".
std::vector<std::string> Suffixed(std::initializer_list<const char*> values, const char* unit) {
    std::vector<std::string> out;
    for (const char* v : values) out.push_back(std::string(": ") + v + unit);
    return out;
}

// Recovers the value type from a pointer to member, which lets UnitField choose its branch at
// compile time.
template <class M>
struct ValueOf;
template <class T>
struct ValueOf<T E::*> {
    using type = T;
};

// The member of unit `unit` in the kit's units.
kit::FieldRef UnitField(CompEqUnits* (*units)(kit::PageState&), int unit, const model::MemberOf<E>& member) {
    const auto u = static_cast<std::size_t>(unit);
    // The member is a variant over pointer types, so the visit settles the type once, when the
    // control is built. The accessor it returns asks for the units anew on each call, since they
    // can be absent when the page is made and present later.
    return std::visit(
        [units, u](auto m) -> kit::FieldRef {
            using T = typename ValueOf<decltype(m)>::type;
            // Only members of a single byte or a bool can become a field reference. The other
            // pointer types in the variant must still compile, so they throw at run time instead.
            if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, bool>) {
                return kit::FieldOf([units, u, m](kit::PageState& s) {
                    CompEqUnits* all = units(s);
                    // Null tells the caller that the units have not been read.
                    return all ? &((*all)[u].*m) : nullptr;
                });
            } else {
                throw std::logic_error("a compressor or equaliser row that holds no single value");
            }
        },
        member);
}

// The unit's row as a control of unit `unit` takes it: named by the row and its unit (from 0), on the
// kit's block's parameter at the row's place in that unit.
kit::Bound UnitBound(const CompEqKit& kit, C p, int unit) {
    const model::Field<E>& row = FieldRowOf(p);
    return {std::string(row.name) + std::to_string(unit),
            &kit::PlacedParameter(row, kit.mapBlock, E::UnitOrigin(static_cast<std::uint8_t>(unit))),
            UnitField(kit.units, unit, row.member)};
}

// The switches have an empty page part, so their names start "EditTone_PCMDrumKit_", while a
// compressor parameter's start "EditTone_PCMDrumKit_Compressor_".
kit::Named NamedOf(const CompEqKit& kit, C p) { return kit::Named("EditTone_" + kit.prefix + "_" + RowsOf(p).page); }

CompEqUnits* PCMDrumKitUnits(kit::PageState& s) {
    model::PCMDrumKitCommonCompEQ* block = PCMDrumKitCommonCompEQOf(s);
    return block ? &block->CompEq : nullptr;
}

}  // namespace

const CompEqKit& PCMDrumKitCompEq() {
    // Made on the first call and kept for the rest of the program, so the returned reference stays
    // valid.
    static const CompEqKit kit{ProgramType::PCM_DRUM_KIT, "PCMDrumKit", "RCQ", PCMDrumKitUnits};
    return kit;
}

bool IsCompEqSlider(C p) { return RowsOf(p).slider; }
bool IsCompEqSwitch(C p) { return p == C::COMP_SWITCH || p == C::EQ_SWITCH; }

std::string CompEqControlName(const CompEqKit& kit, C p, int unit) {
    // Check boxes and combo boxes share the "cb" prefix; sliders alone take "sl".
    return NamedOf(kit, p).Name(IsCompEqSlider(p) ? "sl" : "cb", UnitBound(kit, p, unit).member);
}

std::string CompEqParameterName(const CompEqKit& kit, C p, int unit) {
    return std::string(UnitBound(kit, p, unit).parameter->name);
}

int CompEqPosition(const CompEqKit& kit, C p, int unit) { return UnitBound(kit, p, unit).parameter->offset; }

// A stored gain of 18 is shown as 3, and 0 as -15.
int CompEqShown(C p, int stored) { return IsEqGain(p) ? static_cast<int>(EQ_GAIN.Shown(stored)) : stored; }

// The caption reaches a check box or a slider and the items reach a combo box; whichever does not
// suit the parameter's kind is ignored.
kit::Control CompEqControl(const CompEqKit& kit, C p, int unit, std::string caption, std::vector<std::string> items) {
    const kit::Named n = NamedOf(kit, p);
    kit::Bound bound = UnitBound(kit, p, unit);
    if (IsCompEqSwitch(p)) return n.Check(std::move(bound), std::move(caption));
    if (IsCompEqSlider(p)) return n.Slider(std::move(bound), std::move(caption), IsEqGain(p) ? EQ_GAIN : kit::PLAIN);
    return n.Combo(std::move(bound), std::move(items));
}

kit::Page CompEqPage(const CompEqKit& kit, std::initializer_list<C> kinds, kit::Control (*unit)(C, int),
                     std::vector<kit::Row> rows, std::string note) {
    kit::Page page;
    // The control of unit u for the k-th kind lands at k * COMP_EQ_UNITS + u, so with six units
    // the second kind's unit 0 is at index 6.
    for (const C p : kinds)
        for (int u = 0; u < COMP_EQ_UNITS; ++u) page.controls.push_back(unit(p, u));
    page.rows = std::move(rows);
    // Captures the function pointer alone, so the page does not depend on the kit object's
    // lifetime. The cast is needed because the same accessor also serves writing; here its result
    // is only compared with null.
    page.ready = [units = kit.units](const kit::PageState& s) { return units(const_cast<kit::PageState&>(s)) != nullptr; };
    page.note = std::move(note);
    return page;
}

kit::Page CompEqCompressorPage(const CompEqKit& kit, kit::Control (*unit)(C, int), int switchesAcross, std::string note) {
    std::vector<kit::Row> rows;
    // The rows refer to controls by name, so `unit` has to make controls with the names
    // CompEqControlName gives, and the kinds placed here have to match the list passed to
    // CompEqPage.
    CompEqRowsAcross(kit, rows, C::COMP_SWITCH, switchesAcross);
    CompEqRowsAcross(kit, rows, C::COMP_ATTACK_TIME, 3);
    CompEqRowsAcross(kit, rows, C::COMP_RELEASE_TIME, 3);
    CompEqPairedRows(kit, rows, C::COMP_THRESHOLD);
    CompEqRowsAcross(kit, rows, C::COMP_RATIO, 3);
    CompEqPairedRows(kit, rows, C::COMP_OUTPUT_GAIN);
    return CompEqPage(kit,
                      {C::COMP_SWITCH, C::COMP_ATTACK_TIME, C::COMP_RELEASE_TIME, C::COMP_THRESHOLD, C::COMP_RATIO,
                       C::COMP_OUTPUT_GAIN},
                      unit, std::move(rows), std::move(note));
}

void CompEqRowsAcross(const CompEqKit& kit, std::vector<kit::Row>& rows, C p, int across) {
    // `across` is the loop's step and must be at least 1. With six units, 4 across gives a row of
    // four and a row of two.
    for (int u = 0; u < COMP_EQ_UNITS; u += across) {
        kit::Row row;
        for (int k = u; k < u + across && k < COMP_EQ_UNITS; ++k) row.cells.emplace_back(CompEqControlName(kit, p, k));
        rows.push_back(std::move(row));
    }
}

void CompEqPairedRows(const CompEqKit& kit, std::vector<kit::Row>& rows, C p) {
    // Takes units 0 and 1, 2 and 3, 4 and 5; this needs an even number of units.
    for (int u = 0; u < COMP_EQ_UNITS; u += 2)
        rows.push_back({{CompEqControlName(kit, p, u), CompEqControlName(kit, p, u + 1)}, {1, 2, 1, 2}});
}

const std::vector<std::string>& CompAttackTimeSuffixes() {
    // From 10 ms on the texts have always read "mS"; stored kits and tests compare them as they stand.
    static const std::vector<std::string> texts = [] {
        // A text's place is its stored value: these 23 fill 0 to 22, and the nine below go on from
        // 23 (": 10.0 mS") to 31.
        auto t = Suffixed({"0.05", "0.06", "0.07", "0.08", "0.09", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6",
                           "0.7", "0.8", "0.9", "1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0"},
                          " ms");
        for (const auto& s : Suffixed({"10.0", "15.0", "20.0", "25.0", "30.0", "35.0", "40.0", "45.0", "50.0"}, " mS"))
            t.push_back(s);
        return t;
    }();
    return texts;
}

const std::vector<std::string>& CompReleaseTimeSuffixes() {
    static const std::vector<std::string> texts =
        Suffixed({"0.05", "0.07", "0.1", "0.5", "1", "5", "10", "17", "25", "50", "75", "100", "200", "300", "400",
                  "500", "600", "700", "800", "900", "1000", "1200", "1500", "2000"},
                 " ms");
    return texts;
}

const std::vector<std::string>& CompRatioTexts() {
    // All twenty ratios the module takes (0-19); the last three go beyond 1:80.
    static const std::vector<std::string> texts = {"1:1",  "1:2",  "1:3",  "1:4",  "1:5",  "1:6",  "1:7",
                                                   "1:8",  "1:9",  "1:10", "1:20", "1:30", "1:40", "1:50",
                                                   "1:60", "1:70", "1:80", "1:90", "1:100", "1:inf"};
    return texts;
}

const std::vector<std::string>& EqLowFreqTexts() { return model::ParameterSets::ValueTexts(model::COMBOBOX_LOW_FREQ); }
const std::vector<std::string>& EqMidFreqTexts() { return model::ParameterSets::ValueTexts(model::COMBOBOX_MID_FREQ); }
const std::vector<std::string>& EqMidQTexts() {
    static const std::vector<std::string> texts = {"0.5", "1.0", "2.0", "4.0", "8.0"};
    return texts;
}
const std::vector<std::string>& EqHighFreqTexts() { return model::ParameterSets::ValueTexts(model::COMBOBOX_HIGH_FREQ); }

// Joins a caption to the endings above: "Attack" before ": 0.05 ms" gives "Attack: 0.05 ms". The
// shared list is left unchanged and a new one returned.
std::vector<std::string> Prefixed(const std::string& head, const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (const auto& t : texts) out.push_back(head + t);
    return out;
}

}  // namespace velmora::editor
