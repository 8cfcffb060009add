// The Compressor and Equalizer pages of a PCM drum kit: the kit's six units, all at once, listed kind
// by kind across the units, unit fastest. The units belong to the whole kit:
// the pages show the same values whatever key or wave layer is chosen. Names, fields and texts come
// from the units' shared piece (comp_eq_units.h).
#include "editor/kit/comp_eq_units.h"
#include "editor/pcm_drum/pages.h"

namespace velmora::editor::pcm_drum_kit {

namespace {

using C = CompEqParameter;

const CompEqKit& Kit() { return PCMDrumKitCompEq(); }

std::string Name(C p, int unit) { return CompEqControlName(Kit(), p, unit); }
std::string Number(int unit) { return std::to_string(unit + 1); }

kit::Control Unit(C p, int u) {
    switch (p) {
        case C::COMP_SWITCH: return CompEqControl(Kit(), p, u, "Comp Switch" + Number(u));
        case C::EQ_SWITCH: return CompEqControl(Kit(), p, u, "Eq " + Number(u));
        case C::COMP_ATTACK_TIME: return CompEqControl(Kit(), p, u, {}, Prefixed("Attack time " + Number(u), CompAttackTimeSuffixes()));
        case C::COMP_RELEASE_TIME:
            return CompEqControl(Kit(), p, u, {}, Prefixed("Release time " + Number(u), CompReleaseTimeSuffixes()));
        case C::COMP_RATIO: return CompEqControl(Kit(), p, u, {}, Prefixed("Ratio: ", CompRatioTexts()));
        case C::EQ_LOW_FREQ: return CompEqControl(Kit(), p, u, {}, EqLowFreqTexts());
        case C::EQ_MID_FREQ: return CompEqControl(Kit(), p, u, {}, EqMidFreqTexts());
        case C::EQ_MID_Q: return CompEqControl(Kit(), p, u, {}, EqMidQTexts());
        case C::EQ_HIGH_FREQ: return CompEqControl(Kit(), p, u, {}, EqHighFreqTexts());
        case C::COMP_THRESHOLD: {
            // As built, the threshold label names its unit; a move rewrites it without the number.
            kit::Control c = CompEqControl(Kit(), p, u, "Thresh: ");
            c.builtCaption = "Thresh: " + Number(u) + ": ";
            return c;
        }
        case C::COMP_OUTPUT_GAIN: {
            kit::Control c = CompEqControl(Kit(), p, u, "Gain: ");
            c.text = kit::NumberText(kit::PLAIN, "dB");
            return c;
        }
        default: {
            const char* band = p == C::EQ_LOW_GAIN ? "Low " : p == C::EQ_MID_GAIN ? "Mid " : "High ";
            kit::Control c = CompEqControl(Kit(), p, u, band + Number(u) + ": ");
            c.text = kit::NumberText(EQ_GAIN, "dB");
            return c;
        }
    }
}


// One column per unit, the row's name in the first.
kit::Row UnitRow(const std::string& title, C p) {
    kit::Row row{{kit::Cell::Text(title)}, {}};
    for (int u = 0; u < COMP_EQ_UNITS; ++u) row.cells.emplace_back(Name(p, u));
    return row;
}

}  // namespace

const kit::Page& CompressorPage() {
    static const kit::Page page = CompEqCompressorPage(Kit(), Unit, 3, NOT_READ);
    return page;
}

const kit::Page& EqualizerPage() {
    static const kit::Page page = [] {
        std::vector<kit::Row> rows{UnitRow("Switches", C::EQ_SWITCH),
                                   {{kit::Cell::Text("Equalizer frequency bands and mid Q", true)}},
                                   UnitRow("Low", C::EQ_LOW_FREQ),
                                   UnitRow("Mid", C::EQ_MID_FREQ),
                                   UnitRow("MidQ", C::EQ_MID_Q),
                                   UnitRow("High", C::EQ_HIGH_FREQ)};
        CompEqPairedRows(Kit(), rows, C::EQ_LOW_GAIN);
        CompEqPairedRows(Kit(), rows, C::EQ_MID_GAIN);
        CompEqPairedRows(Kit(), rows, C::EQ_HIGH_GAIN);
        return CompEqPage(Kit(), {C::EQ_SWITCH, C::EQ_LOW_FREQ, C::EQ_MID_FREQ, C::EQ_MID_Q, C::EQ_HIGH_FREQ, C::EQ_LOW_GAIN,
                                  C::EQ_MID_GAIN, C::EQ_HIGH_GAIN},
                          Unit, std::move(rows), NOT_READ);
    }();
    return page;
}

}  // namespace velmora::editor::pcm_drum_kit
