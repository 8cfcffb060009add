// The Compressor and Equalizer pages of a SuperNATURAL drum kit: the kit's six units, listed kind by
// kind across the units, unit fastest, in rows of three or six lists and in
// paired rows of two units' value label and slider. The units belong to the whole kit: the pages show
// the same values whatever key is chosen. Names, fields and texts come from the units' shared piece
// (comp_eq_units.h); the captions here are the kit's own.
#include "editor/kit/blocks.h"
#include "editor/sn_drum/pages.h"

namespace velmora::editor::sn_drum_kit {

namespace {

using C = CompEqParameter;

CompEqUnits* Units(kit::PageState& s) {
    model::SuperNATURALDrumKitCommonCompEQ* block = SuperNATURALDrumKitCommonCompEQOf(s);
    return block ? &block->CompEQ : nullptr;
}

const CompEqKit& Kit() { return SuperNATURALDrumKitCompEq(); }

kit::Control Unit(C p, int u) {
    const std::string n = std::to_string(u + 1);
    switch (p) {
        case C::COMP_SWITCH: return CompEqControl(Kit(), p, u, "Comp " + n);
        case C::EQ_SWITCH: return CompEqControl(Kit(), p, u, "EQ Switch" + n);
        case C::COMP_ATTACK_TIME: return CompEqControl(Kit(), p, u, {}, Prefixed("Attack time " + n, CompAttackTimeSuffixes()));
        case C::COMP_RELEASE_TIME: return CompEqControl(Kit(), p, u, {}, Prefixed("Release time " + n, CompReleaseTimeSuffixes()));
        // Every ratio the module takes.
        case C::COMP_RATIO: return CompEqControl(Kit(), p, u, {}, Prefixed("Comp ratio: ", CompRatioTexts()));
        case C::EQ_LOW_FREQ: return CompEqControl(Kit(), p, u, {}, Prefixed("Low" + n + " f: ", EqLowFreqTexts()));
        case C::EQ_MID_FREQ: return CompEqControl(Kit(), p, u, {}, Prefixed("Mid" + n + " f: ", EqMidFreqTexts()));
        case C::EQ_MID_Q: return CompEqControl(Kit(), p, u, {}, Prefixed("Mid" + n + " Q: ", EqMidQTexts()));
        case C::EQ_HIGH_FREQ: return CompEqControl(Kit(), p, u, {}, Prefixed("Hi" + n + " f: ", EqHighFreqTexts()));
        // The labels name their unit, as two units share each row.
        case C::COMP_THRESHOLD: return CompEqControl(Kit(), p, u, "Thresh." + n + ": ");
        case C::COMP_OUTPUT_GAIN: return CompEqControl(Kit(), p, u, "Outp." + n + " gain: ");
        case C::EQ_LOW_GAIN: return CompEqControl(Kit(), p, u, "Low" + n + " gain: ");
        case C::EQ_MID_GAIN: return CompEqControl(Kit(), p, u, "Mid" + n + " gain: ");
        case C::EQ_HIGH_GAIN: return CompEqControl(Kit(), p, u, "High" + n + " gain: ");
    }
    return {};
}

}  // namespace

const CompEqKit& SuperNATURALDrumKitCompEq() {
    static const CompEqKit kit{ProgramType::SUPERNATURAL_DRUM_KIT, "superNATURALDrumKit", "KCQ", Units};
    return kit;
}

const kit::Page& CompressorPage() {
    static const kit::Page page = CompEqCompressorPage(Kit(), Unit, 6, NOT_READ);
    return page;
}

const kit::Page& EqualizerPage() {
    static const kit::Page page = [] {
        std::vector<kit::Row> rows;
        CompEqRowsAcross(Kit(), rows, C::EQ_SWITCH, 6);
        CompEqRowsAcross(Kit(), rows, C::EQ_LOW_FREQ, 6);
        CompEqPairedRows(Kit(), rows, C::EQ_LOW_GAIN);
        CompEqRowsAcross(Kit(), rows, C::EQ_MID_FREQ, 6);
        CompEqPairedRows(Kit(), rows, C::EQ_MID_GAIN);
        CompEqRowsAcross(Kit(), rows, C::EQ_MID_Q, 6);
        CompEqRowsAcross(Kit(), rows, C::EQ_HIGH_FREQ, 6);
        CompEqPairedRows(Kit(), rows, C::EQ_HIGH_GAIN);
        return CompEqPage(Kit(), {C::EQ_SWITCH, C::EQ_LOW_FREQ, C::EQ_LOW_GAIN, C::EQ_MID_FREQ, C::EQ_MID_GAIN, C::EQ_MID_Q,
                                  C::EQ_HIGH_FREQ, C::EQ_HIGH_GAIN},
                          Unit, std::move(rows), NOT_READ);
    }();
    return page;
}

}  // namespace velmora::editor::sn_drum_kit
