#pragma once
// The six compressor and equaliser units of a drum kit, PCM or SuperNATURAL, as controls of the page
// kit: each unit's fourteen parameters, their control and label names, the model fields and the
// module's value texts. Both kit types keep the units in a block of fourteen bytes per unit with the
// same layout; they differ in the prefix of their control names, the map's block and
// where the tone keeps the units, which a CompEqKit gives. Each kit lays its pages out and words its
// captions in its own way from these pieces. No Qt here.
#include "editor/kit/control.h"
#include "editor/kit/page.h"
#include "model/pcm_drum_kit.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace velmora::editor {

// A unit's parameters, in the order the module keeps them within the unit: each one's value is its
// byte in the unit, from 0.
enum class CompEqParameter : std::uint8_t {
    COMP_SWITCH,
    COMP_ATTACK_TIME,
    COMP_RELEASE_TIME,
    COMP_THRESHOLD,
    COMP_RATIO,
    COMP_OUTPUT_GAIN,
    EQ_SWITCH,
    EQ_LOW_FREQ,
    EQ_LOW_GAIN,
    EQ_MID_FREQ,
    EQ_MID_GAIN,
    EQ_MID_Q,
    EQ_HIGH_FREQ,
    EQ_HIGH_GAIN,
};
inline constexpr int COMP_EQ_PARAMETERS = 14;
inline constexpr int COMP_EQ_UNITS = model::CompEq::kUnitCount;
// An equaliser gain is kept from 0 (-15 dB) to 30 (+15 dB).
inline constexpr kit::Display EQ_GAIN{15, 1};

using CompEqUnits = std::array<model::CompEq, model::CompEq::kUnitCount>;

// What one kit type makes of the units.
struct CompEqKit {
    ProgramType type = ProgramType::PCM_DRUM_KIT;
    // Between "cbEditTone_" or "slEditTone_" and the parameter's part: "PCMDrumKit".
    std::string prefix;
    // The map's block of the units: "RCQ". Every unit of either kit lays its bytes out as the unit's
    // rows do, so a control takes this block's parameter at its row's place in its unit.
    std::string mapBlock;
    // The kit's units in the edited tone; null until its compressor and equaliser block has been read.
    CompEqUnits* (*units)(kit::PageState&) = nullptr;
};

const CompEqKit& PCMDrumKitCompEq();

bool IsCompEqSlider(CompEqParameter parameter);
bool IsCompEqSwitch(CompEqParameter parameter);

// "cbEditTone_PCMDrumKit_Compressor_CompAttackTime" + unit, and so on for every parameter.
std::string CompEqControlName(const CompEqKit& kit, CompEqParameter parameter, int unit);
// The map's name of the parameter of unit u (0-5): "RFRCQ_COMP1_ATTACK".
std::string CompEqParameterName(const CompEqKit& kit, CompEqParameter parameter, int unit);
// Its data position in the block, as the map gives it.
int CompEqPosition(const CompEqKit& kit, CompEqParameter parameter, int unit);
// The value a slider shows for a stored value.
int CompEqShown(CompEqParameter parameter, int stored);

// The control of a unit's parameter: its name, parameter, field and display; a check box's or a
// slider's caption and a list's items are the page's (the lists' endings below).
kit::Control CompEqControl(const CompEqKit& kit, CompEqParameter parameter, int unit, std::string caption = {},
                           std::vector<std::string> items = {});

// A page of the controls of `kinds`, each kind across the six units, unit fastest, made by `unit`;
// `note` alone until the kit's units are read.
kit::Page CompEqPage(const CompEqKit& kit, std::initializer_list<CompEqParameter> kinds,
                     kit::Control (*unit)(CompEqParameter, int), std::vector<kit::Row> rows, std::string note);
// The Compressor page, kind by kind as the unit keeps them: the switches `switchesAcross` to a row, the
// attack and release times and the ratios three units to a row, the thresholds and output gains two.
kit::Page CompEqCompressorPage(const CompEqKit& kit, kit::Control (*unit)(CompEqParameter, int), int switchesAcross,
                               std::string note);
// Rows of `across` units' controls of a kind each.
void CompEqRowsAcross(const CompEqKit& kit, std::vector<kit::Row>& rows, CompEqParameter parameter, int across);
// Rows of two units' value label and slider each, the labels one share and the sliders two.
void CompEqPairedRows(const CompEqKit& kit, std::vector<kit::Row>& rows, CompEqParameter parameter);

// The module's value texts: attack times (32) and release times (24) as item endings (": 0.05 ms"),
// ratios (20, "1:1" to "1:inf"), and the equaliser's frequencies and Q.
const std::vector<std::string>& CompAttackTimeSuffixes();
const std::vector<std::string>& CompReleaseTimeSuffixes();
const std::vector<std::string>& CompRatioTexts();
const std::vector<std::string>& EqLowFreqTexts();
const std::vector<std::string>& EqMidFreqTexts();
const std::vector<std::string>& EqMidQTexts();
const std::vector<std::string>& EqHighFreqTexts();
// `head` before each text.
std::vector<std::string> Prefixed(const std::string& head, const std::vector<std::string>& texts);

}  // namespace velmora::editor
