#pragma once
// The six compressor and equaliser units of a drum kit, PCM or SuperNATURAL: the names of their
// controls and value labels, the module's value texts, the conversion between stored and shown
// values, and the change rows that write a unit. Both kit types keep the units in an 84-byte block
// of 14 bytes per unit with the same layout; they differ only in the prefix of their control names,
// the block they keep the units in, and the captions of their value labels, which a CompEqKit gives.
// Each kit lays its pages out in its own way from these pieces. No Qt here.
#include "editor/change_table.h"
#include "editor/edit_state.h"
#include "model/pcm_drum_kit.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace velmora::editor {

// A unit's parameters; the value is the parameter's byte within the unit.
enum class CompEqParameter : std::uint8_t {
    COMP_SWITCH = 0,
    COMP_ATTACK_TIME = 1,
    COMP_RELEASE_TIME = 2,
    COMP_THRESHOLD = 3,
    COMP_RATIO = 4,
    COMP_OUTPUT_GAIN = 5,
    EQ_SWITCH = 6,
    EQ_LOW_FREQ = 7,
    EQ_LOW_GAIN = 8,
    EQ_MID_FREQ = 9,
    EQ_MID_GAIN = 10,
    EQ_MID_Q = 11,
    EQ_HIGH_FREQ = 12,
    EQ_HIGH_GAIN = 13,
};
inline constexpr int COMP_EQ_PARAMETERS = 14;
inline constexpr int COMP_EQ_UNITS = model::CompEq::kUnitCount;
inline constexpr int COMP_EQ_UNIT_BYTES = model::CompEq::kUnitBytes;
// An equaliser gain of 0 dB is stored as 15 (-15 dB as 0, +15 dB as 30).
inline constexpr int EQ_GAIN_CENTRE = 15;

using CompEqUnits = std::array<model::CompEq, model::CompEq::kUnitCount>;

// What one kit type makes of the units.
struct CompEqKit {
    ProgramType type = ProgramType::PCM_DRUM_KIT;
    // Between "cbEditTone_" or "slEditTone_" and the parameter's part: "PCMDrumKit".
    std::string prefix;
    // The kit's units in the edited tone; null until its compressor and equaliser block has been read.
    std::function<CompEqUnits*(EditState&)> units;
    // A slider's value label for unit u (0-5) and the stored value.
    std::function<std::string(CompEqParameter, int unit, int stored)> label;
};

// The PCM drum kit's form: "Thresh: 64", "Gain: 6 dB", "Low 1: -15 dB".
const CompEqKit& PCMDrumKitCompEq();

bool IsCompEqSlider(CompEqParameter parameter);
bool IsCompEqSwitch(CompEqParameter parameter);
bool IsEqGain(CompEqParameter parameter);

// "cbEditTone_PCMDrumKit_Compressor_CompAttackTime" + unit, and so on for every parameter.
std::string CompEqControlName(const CompEqKit& kit, CompEqParameter parameter, int unit);
// "tbEditTone_PCMDrumKit_Compressor_CompThreshold" + unit for a slider; "" for other parameters.
std::string CompEqLabelName(const CompEqKit& kit, CompEqParameter parameter, int unit);
// The parameter's data position in the block: 14 * unit + its byte.
int CompEqPosition(CompEqParameter parameter, int unit);

// A unit's stored value of a parameter (a switch as 1 or 0), and the value a slider shows for it.
int CompEqValue(const model::CompEq& unit, CompEqParameter parameter);
void SetCompEqValue(model::CompEq& unit, CompEqParameter parameter, int stored);
int CompEqShown(CompEqParameter parameter, int stored);
// A slider's range, as shown.
int CompEqSliderMin(CompEqParameter parameter);
int CompEqSliderMax(CompEqParameter parameter);

// The module's value texts: attack times (32) and release times (24) as item endings (": 0.05 ms"),
// ratios (20, "1:1" to "1:inf"), and the equaliser's frequencies and Q.
const std::vector<std::string>& CompAttackTimeSuffixes();
const std::vector<std::string>& CompReleaseTimeSuffixes();
const std::vector<std::string>& CompRatioTexts();
const std::vector<std::string>& EqLowFreqTexts();
const std::vector<std::string>& EqMidFreqTexts();
const std::vector<std::string>& EqMidQTexts();
const std::vector<std::string>& EqHighFreqTexts();

// The 84 change rows of the kit's units.
void AddCompEqChangeRows(ChangeTable& table, const CompEqKit& kit);

}  // namespace velmora::editor
