// The Compressor and Equalizer pages of a SuperNATURAL drum kit: the kit's six units, made kind by
// kind across the units (so the help items run unit fastest), in rows of three or six lists and in
// paired rows of two units' value label and slider. The units belong to the whole kit: the pages show
// the same values whatever key is chosen. Names, texts and change rows come from the units' shared
// piece (comp_eq_units.h); the labels here are the kit's own.
#include "editor/sn_drum_kit_pages.h"

#include <functional>

namespace velmora::editor::sn_drum_kit {

namespace {

using B = PageSpecBuilder;
using C = CompEqParameter;

const CompEqUnits* Units(const EditState& s) {
    const auto& kit = s.tone.superNATURALDrumKit;
    if (!kit || !kit->superNATURALDrumKitCommonCompEQ) return nullptr;
    return &kit->superNATURALDrumKitCommonCompEQ->CompEQ;
}

std::string Name(C p, int unit) { return CompEqControlName(SuperNATURALDrumKitCompEq(), p, unit); }

int Value(const CompEqUnits& units, C p, int unit) { return CompEqValue(units[static_cast<std::size_t>(unit)], p); }

std::vector<std::string> Prefixed(const std::string& head, const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    for (const auto& t : texts) out.push_back(head + t);
    return out;
}

std::string KitLabel(C p, int unit, int stored) {
    const std::string n = std::to_string(unit + 1);
    const std::string shown = std::to_string(CompEqShown(p, stored));
    switch (p) {
        case C::COMP_THRESHOLD: return "Thresh." + n + ": " + shown;
        case C::COMP_OUTPUT_GAIN: return "Outp." + n + " gain: " + shown;
        case C::EQ_LOW_GAIN: return "Low" + n + " gain: " + shown;
        case C::EQ_MID_GAIN: return "Mid" + n + " gain: " + shown;
        case C::EQ_HIGH_GAIN: return "High" + n + " gain: " + shown;
        default: return {};
    }
}

// A list's items for unit u (0-5).
std::vector<std::string> ItemsOf(C p, int u) {
    const std::string n = std::to_string(u + 1);
    switch (p) {
        case C::COMP_ATTACK_TIME: return Prefixed("Attack time " + n, CompAttackTimeSuffixes());
        case C::COMP_RELEASE_TIME: return Prefixed("Release time " + n, CompReleaseTimeSuffixes());
        case C::COMP_RATIO: return Prefixed("Comp ratio: ", CompRatioTexts());  // every ratio the module takes
        case C::EQ_LOW_FREQ: return Prefixed("Low" + n + " f: ", EqLowFreqTexts());
        case C::EQ_MID_FREQ: return Prefixed("Mid" + n + " f: ", EqMidFreqTexts());
        case C::EQ_MID_Q: return Prefixed("Mid" + n + " Q: ", EqMidQTexts());
        case C::EQ_HIGH_FREQ: return Prefixed("Hi" + n + " f: ", EqHighFreqTexts());
        default: return {};
    }
}

// The cells of one kind for the six units, in unit order, numbered for the help as they are made.
std::vector<CellSpec> Kind(B& b, const CompEqUnits& units, C p) {
    std::vector<CellSpec> cells;
    for (int u = 0; u < COMP_EQ_UNITS; ++u) {
        const int stored = Value(units, p, u);
        const std::string n = std::to_string(u + 1);
        CellSpec c;
        if (p == C::COMP_SWITCH) c = B::Check(Name(p, u), "Comp " + n, stored != 0);
        else if (p == C::EQ_SWITCH) c = B::Check(Name(p, u), "EQ Switch" + n, stored != 0);
        else if (IsCompEqSlider(p)) c = B::Slider(Name(p, u), CompEqSliderMin(p), CompEqSliderMax(p), CompEqShown(p, stored));
        else c = B::Combo(Name(p, u), ItemsOf(p, u), stored);
        c.helpItem = b.nextHelpItem++;
        cells.push_back(std::move(c));
    }
    return cells;
}

// The value labels of one slider kind, as the page first shows them.
std::vector<CellSpec> Labels(const CompEqUnits& units, C p, const std::function<std::string(int unit, int stored)>& text) {
    std::vector<CellSpec> labels;
    for (int u = 0; u < COMP_EQ_UNITS; ++u)
        labels.push_back(B::Label(CompEqLabelName(SuperNATURALDrumKitCompEq(), p, u), text(u, Value(units, p, u))));
    return labels;
}

// Rows of two units' label and slider each.
void PairedRows(B& b, const std::vector<CellSpec>& labels, const std::vector<CellSpec>& sliders) {
    for (std::size_t u = 0; u < labels.size(); u += 2)
        b.Row({labels[u], sliders[u], labels[u + 1], sliders[u + 1]}, {1, 2, 1, 2});
}

// Rows of `across` cells each.
void Across(B& b, const std::vector<CellSpec>& cells, std::size_t across) {
    for (std::size_t u = 0; u < cells.size(); u += across)
        b.Row(std::vector<CellSpec>(cells.begin() + static_cast<std::ptrdiff_t>(u),
                                    cells.begin() + static_cast<std::ptrdiff_t>(std::min(cells.size(), u + across))));
}

}  // namespace

const CompEqKit& SuperNATURALDrumKitCompEq() {
    static const CompEqKit kit{ProgramType::SUPERNATURAL_DRUM_KIT, "superNATURALDrumKit",
                               [](EditState& s) -> CompEqUnits* {
                                   auto& k = s.tone.superNATURALDrumKit;
                                   if (!k || !k->superNATURALDrumKitCommonCompEQ) return nullptr;
                                   return &k->superNATURALDrumKitCommonCompEQ->CompEQ;
                               },
                               KitLabel};
    return kit;
}

PageSpec BuildCompressorPage(const EditState& s) {
    const CompEqUnits* units = Units(s);
    if (!units) return NotReadPage();
    B b;
    const auto switches = Kind(b, *units, C::COMP_SWITCH);
    const auto attack = Kind(b, *units, C::COMP_ATTACK_TIME);
    const auto release = Kind(b, *units, C::COMP_RELEASE_TIME);
    const auto threshold = Kind(b, *units, C::COMP_THRESHOLD);
    const auto ratio = Kind(b, *units, C::COMP_RATIO);
    const auto gain = Kind(b, *units, C::COMP_OUTPUT_GAIN);
    // The labels name their unit from the start, as a move rewrites them: two units share each row.
    const auto thresholdLabels =
        Labels(*units, C::COMP_THRESHOLD, [](int u, int v) { return KitLabel(C::COMP_THRESHOLD, u, v); });
    const auto gainLabels =
        Labels(*units, C::COMP_OUTPUT_GAIN, [](int u, int v) { return KitLabel(C::COMP_OUTPUT_GAIN, u, v); });
    Across(b, switches, 6);
    Across(b, attack, 3);
    Across(b, release, 3);
    PairedRows(b, thresholdLabels, threshold);
    Across(b, ratio, 3);
    PairedRows(b, gainLabels, gain);
    return b.page;
}

PageSpec BuildEqualizerPage(const EditState& s) {
    const CompEqUnits* units = Units(s);
    if (!units) return NotReadPage();
    B b;
    const auto switches = Kind(b, *units, C::EQ_SWITCH);
    const auto low = Kind(b, *units, C::EQ_LOW_FREQ);
    const auto lowGain = Kind(b, *units, C::EQ_LOW_GAIN);
    const auto mid = Kind(b, *units, C::EQ_MID_FREQ);
    const auto midGain = Kind(b, *units, C::EQ_MID_GAIN);
    const auto q = Kind(b, *units, C::EQ_MID_Q);
    const auto high = Kind(b, *units, C::EQ_HIGH_FREQ);
    const auto highGain = Kind(b, *units, C::EQ_HIGH_GAIN);
    const auto gainLabels = [&units](C p) {
        return Labels(*units, p, [p](int u, int v) { return KitLabel(p, u, v); });
    };
    Across(b, switches, 6);
    Across(b, low, 6);
    PairedRows(b, gainLabels(C::EQ_LOW_GAIN), lowGain);
    Across(b, mid, 6);
    PairedRows(b, gainLabels(C::EQ_MID_GAIN), midGain);
    Across(b, q, 6);
    Across(b, high, 6);
    PairedRows(b, gainLabels(C::EQ_HIGH_GAIN), highGain);
    return b.page;
}

}  // namespace velmora::editor::sn_drum_kit
