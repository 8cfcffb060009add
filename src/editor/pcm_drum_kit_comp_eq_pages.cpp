// The Compressor and Equalizer pages of a PCM drum kit: the kit's six units, all at once, made kind
// by kind across the units (so the help items run unit fastest). The units belong to the whole kit:
// the pages show the same values whatever key or wave layer is chosen. Names, texts and change rows
// come from the units' shared piece (comp_eq_units.h).
#include "editor/comp_eq_units.h"
#include "editor/pcm_drum_kit_pages.h"

namespace velmora::editor::pcm_drum_kit {

namespace {

using B = PageSpecBuilder;
using C = CompEqParameter;

const CompEqUnits* Units(const EditState& s) {
    if (!s.tone.pCMDrumKit || !s.tone.pCMDrumKit->pCMDrumKitCommonCompEQ) return nullptr;
    return &s.tone.pCMDrumKit->pCMDrumKitCommonCompEQ->CompEq;
}

std::string Name(C p, int unit) { return CompEqControlName(PCMDrumKitCompEq(), p, unit); }

int Value(const CompEqUnits& units, C p, int unit) { return CompEqValue(units[static_cast<std::size_t>(unit)], p); }

std::vector<std::string> Prefixed(const std::string& head, const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    for (const auto& t : texts) out.push_back(head + t);
    return out;
}

// The cells of one kind for the six units, in unit order, numbered for the help as they are made.
std::vector<CellSpec> Kind(B& b, const CompEqUnits& units, C p) {
    std::vector<CellSpec> cells;
    for (int u = 0; u < COMP_EQ_UNITS; ++u) {
        const int stored = Value(units, p, u);
        const std::string number = std::to_string(u + 1);
        CellSpec c;
        switch (p) {
            case C::COMP_SWITCH: c = B::Check(Name(p, u), "Comp Switch" + number, stored != 0); break;
            case C::EQ_SWITCH: c = B::Check(Name(p, u), "Eq " + number, stored != 0); break;
            case C::COMP_ATTACK_TIME:
                c = B::Combo(Name(p, u), Prefixed("Attack time " + number, CompAttackTimeSuffixes()), stored);
                break;
            case C::COMP_RELEASE_TIME:
                c = B::Combo(Name(p, u), Prefixed("Release time " + number, CompReleaseTimeSuffixes()), stored);
                break;
            case C::COMP_RATIO: c = B::Combo(Name(p, u), Prefixed("Ratio: ", CompRatioTexts()), stored); break;
            case C::EQ_LOW_FREQ: c = B::Combo(Name(p, u), EqLowFreqTexts(), stored); break;
            case C::EQ_MID_FREQ: c = B::Combo(Name(p, u), EqMidFreqTexts(), stored); break;
            case C::EQ_MID_Q: c = B::Combo(Name(p, u), EqMidQTexts(), stored); break;
            case C::EQ_HIGH_FREQ: c = B::Combo(Name(p, u), EqHighFreqTexts(), stored); break;
            default:
                c = B::Slider(Name(p, u), CompEqSliderMin(p), CompEqSliderMax(p), CompEqShown(p, stored));
                break;
        }
        c.helpItem = b.nextHelpItem++;
        cells.push_back(std::move(c));
    }
    return cells;
}

// The value labels of one slider kind, as the page first shows them.
std::vector<CellSpec> Labels(const CompEqUnits& units, C p, const std::function<std::string(int, int)>& text) {
    std::vector<CellSpec> labels;
    for (int u = 0; u < COMP_EQ_UNITS; ++u)
        labels.push_back(B::Label(CompEqLabelName(PCMDrumKitCompEq(), p, u), text(u, Value(units, p, u))));
    return labels;
}

// Rows of two units' label and slider each.
void PairedRows(B& b, std::vector<CellSpec>& labels, std::vector<CellSpec>& sliders) {
    for (int u = 0; u < COMP_EQ_UNITS; u += 2)
        b.Row({labels[static_cast<std::size_t>(u)], sliders[static_cast<std::size_t>(u)], labels[static_cast<std::size_t>(u + 1)],
               sliders[static_cast<std::size_t>(u + 1)]},
              {1, 2, 1, 2});
}

// Rows of three cells each.
void ThreeAcross(B& b, std::vector<CellSpec>& cells) {
    for (std::size_t u = 0; u < cells.size(); u += 3) b.Row({cells[u], cells[u + 1], cells[u + 2]});
}

PageSpec CompressorPage(const EditState& s) {
    const CompEqUnits* units = Units(s);
    if (!units) return NotReadPage();
    B b;
    auto switches = Kind(b, *units, C::COMP_SWITCH);
    auto attack = Kind(b, *units, C::COMP_ATTACK_TIME);
    auto release = Kind(b, *units, C::COMP_RELEASE_TIME);
    auto threshold = Kind(b, *units, C::COMP_THRESHOLD);
    auto ratio = Kind(b, *units, C::COMP_RATIO);
    auto gain = Kind(b, *units, C::COMP_OUTPUT_GAIN);
    // As built, the threshold label names its unit; a move rewrites it without the number.
    auto thresholdLabels =
        Labels(*units, C::COMP_THRESHOLD, [](int u, int v) { return "Thresh: " + std::to_string(u + 1) + ": " + std::to_string(v); });
    auto gainLabels = Labels(*units, C::COMP_OUTPUT_GAIN, [](int, int v) { return "Gain: " + std::to_string(v) + " dB"; });
    // The help items are already given; the rows must not number them again.
    ThreeAcross(b, switches);
    ThreeAcross(b, attack);
    ThreeAcross(b, release);
    PairedRows(b, thresholdLabels, threshold);
    ThreeAcross(b, ratio);
    PairedRows(b, gainLabels, gain);
    return b.page;
}

PageSpec EqualizerPage(const EditState& s) {
    const CompEqUnits* units = Units(s);
    if (!units) return NotReadPage();
    B b;
    auto switches = Kind(b, *units, C::EQ_SWITCH);
    auto low = Kind(b, *units, C::EQ_LOW_FREQ);
    auto mid = Kind(b, *units, C::EQ_MID_FREQ);
    auto q = Kind(b, *units, C::EQ_MID_Q);
    auto high = Kind(b, *units, C::EQ_HIGH_FREQ);
    auto lowGain = Kind(b, *units, C::EQ_LOW_GAIN);
    auto midGain = Kind(b, *units, C::EQ_MID_GAIN);
    auto highGain = Kind(b, *units, C::EQ_HIGH_GAIN);
    const auto gainText = [](const std::string& band) {
        return [band](int u, int v) { return band + " " + std::to_string(u + 1) + ": " + std::to_string(v - EQ_GAIN_CENTRE) + " dB"; };
    };
    auto lowLabels = Labels(*units, C::EQ_LOW_GAIN, gainText("Low"));
    auto midLabels = Labels(*units, C::EQ_MID_GAIN, gainText("Mid"));
    auto highLabels = Labels(*units, C::EQ_HIGH_GAIN, gainText("High"));

    // One column per unit, the row's name in the first.
    const auto unitRow = [&b](const std::string& title, std::vector<CellSpec>& cells) {
        std::vector<CellSpec> row{B::Label("", title)};
        for (auto& c : cells) row.push_back(c);
        std::vector<int> widths(row.size(), 1);
        b.Row(std::move(row), std::move(widths));
    };
    unitRow("Switches", switches);
    CellSpec header = B::Label("", "Equalizer frequency bands and mid Q");
    header.leftAligned = true;
    b.Row({header});
    unitRow("Low", low);
    unitRow("Mid", mid);
    unitRow("MidQ", q);
    unitRow("High", high);
    PairedRows(b, lowLabels, lowGain);
    PairedRows(b, midLabels, midGain);
    PairedRows(b, highLabels, highGain);
    return b.page;
}

}  // namespace

void AddCompressorAndEqualizerPages(ToneTypePages& pages) {
    pages.pages[COMPRESSOR_PAGE].build = CompressorPage;
    pages.pages[EQUALIZER_PAGE].build = EqualizerPage;
    AddCompEqChangeRows(pages.changes, PCMDrumKitCompEq());
}

}  // namespace velmora::editor::pcm_drum_kit
