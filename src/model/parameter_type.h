#pragma once
// The kind of edit control that a numbered MFX parameter (or a drum-kit equaliser parameter) gets:
// a check box, a combo box with a fixed list of value texts, a slider whose range the name states,
// or nothing. Tone files carry a kind by its name, so the names below are part of the file format
// and must never be respelled; the numbers are the order of declaration.
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora::model {

// Every kind once, in declaration order; the enum and the names are both made from this list.
#define VELMORA_PARAMETER_TYPES(X) \
    X(CHECKBOX) \
    X(CHECKBOX_1) \
    X(CHECKBOX_2) \
    X(CHECKBOX_3) \
    X(CHECKBOX_4) \
    X(COMBOBOX_0_TO_100_STEP_0_1_TO_2) \
    X(COMBOBOX_AMPLIFIER_GAIN) \
    X(COMBOBOX_AMPLIFIER_TYPE_3) \
    X(COMBOBOX_AMPLIFIER_TYPE_4) \
    X(COMBOBOX_AMPLIFIER_TYPE_14) \
    X(COMBOBOX_BEND_AFT_SYS1_TO_SYS4) \
    X(COMBOBOX_DRIVE_TYPE) \
    X(COMBOBOX_FILTER_SLOPE) \
    X(COMBOBOX_FILTER_TYPE_2) \
    X(COMBOBOX_FILTER_TYPE_4) \
    X(COMBOBOX_FILTER_TYPE_OFF_2) \
    X(COMBOBOX_GATE_MODE) \
    X(COMBOBOX_HIGH_FREQ) \
    X(COMBOBOX_HZ_AND_NOTE_LENGTHS) \
    X(COMBOBOX_MS_AND_NOTE_LENGTHS) \
    X(COMBOBOX_LEGATO_SLASH) \
    X(COMBOBOX_LOW_BOOST_FREQUENCY) \
    X(COMBOBOX_LOW_BOOST_WIDTH) \
    X(COMBOBOX_LOW_FREQ) \
    X(COMBOBOX_HF_DAMP) \
    X(COMBOBOX_MICROPHONE_DISTANCE) \
    X(COMBOBOX_MID_FREQ) \
    X(COMBOBOX_NORMAL_CROSS) \
    X(COMBOBOX_NORMAL_INVERSE) \
    X(COMBOBOX_PHASER_COLOR) \
    X(COMBOBOX_PHASER_MODE_3) \
    X(COMBOBOX_PHASER_MODE_4) \
    X(COMBOBOX_PHASER_MODE_6) \
    X(COMBOBOX_PHASER_POLARITY) \
    X(COMBOBOX_POLARITY) \
    X(COMBOBOX_POSTFILTER_TYPE) \
    X(COMBOBOX_PREFILTER_TYPE) \
    X(COMBOBOX_LOFI_TYPE) \
    X(COMBOBOX_Q) \
    X(COMBOBOX_RATIO) \
    X(COMBOBOX_ROTARY_SPEED) \
    X(COMBOBOX_SPEAKER_TYPES) \
    X(COMBOBOX_SPEAKER_TYPES_5) \
    X(COMBOBOX_NOTE_LENGTH) \
    X(COMBOBOX_TONE_NAMES) \
    X(COMBOBOX_VOWELS) \
    X(COMBOBOX_WAVE_SHAPE) \
    X(NONE) \
    X(SLIDER_0_05_TO_10_00_STEP_0_05) \
    X(SLIDER_0_10_TO_20_00_STEP_0_10) \
    X(SLIDER_0_TO_10) \
    X(SLIDER_0_TO_100) \
    X(SLIDER_0_TO_12) \
    X(SLIDER_0_TO_18_DB) \
    X(SLIDER_0_TO_127) \
    X(SLIDER_0_TO_127_R) \
    X(SLIDER_0_TO_15) \
    X(SLIDER_0_TO_180_STEP_2) \
    X(SLIDER_0_TO_1300_MS) \
    X(SLIDER_0_TO_100_HZ) \
    X(SLIDER_0_TO_100_MS) \
    X(SLIDER_0_TO_20) \
    X(SLIDER_0_TO_2600_MS) \
    X(SLIDER_MINUS_100_TO_100_STEP_2) \
    X(SLIDER_MINUS_10_TO_10) \
    X(SLIDER_MINUS_15_TO_15) \
    X(SLIDER_MINUS_20_TO_20) \
    X(SLIDER_MINUS_24_TO_24) \
    X(SLIDER_MINUS_50_TO_50) \
    X(SLIDER_MINUS_63_TO_63) \
    X(SLIDER_MINUS_64_TO_64) \
    X(SLIDER_MINUS_98_TO_98_STEP_2) \
    X(SLIDER_MINUS_L64_TO_R63) \
    X(SLIDER_MINUS_W100_TO_D100_STEP_2)

enum PARAMETER_TYPE : std::uint8_t {
#define VELMORA_PARAMETER_TYPE_MEMBER(name) name,
    VELMORA_PARAMETER_TYPES(VELMORA_PARAMETER_TYPE_MEMBER)
#undef VELMORA_PARAMETER_TYPE_MEMBER
};

inline constexpr int PARAMETER_TYPE_COUNT = 74;

constexpr bool IsCheckBox(PARAMETER_TYPE type) { return type <= CHECKBOX_4; }
constexpr bool IsComboBox(PARAMETER_TYPE type) {
    return type >= COMBOBOX_0_TO_100_STEP_0_1_TO_2 && type <= COMBOBOX_WAVE_SHAPE;
}
constexpr bool IsSlider(PARAMETER_TYPE type) {
    return type >= SLIDER_0_05_TO_10_00_STEP_0_05 && type <= SLIDER_MINUS_W100_TO_D100_STEP_2;
}

// The member's name exactly as declared ("SLIDER_0_TO_127"); empty for a number outside 0-73.
std::string_view ParameterTypeName(int type);
// The member of that exact name (case-sensitive), or nothing: a tone file may carry anything.
std::optional<PARAMETER_TYPE> ParameterTypeFromName(std::string_view name);

// What a slider kind's name states, in the values the slider shows: its first and last value, the
// step between two values and the unit behind them. A name reads SLIDER_[MINUS_]first_TO_last
// [_STEP_step][_unit]: MINUS makes the first value negative, a number's decimals follow it after
// "_" ("0_05" is 0.05), a letter before it names the side (L and R of a pan, W and D of a balance),
// and the unit is DB, MS or HZ; another last word (the R of a switch's threshold) adds nothing. The
// module's range of each parameter is its own, in the parameter table; the kind states only how the
// MFX page words the parameters it was written for.
struct SliderSpan {
    double first = 0, last = 0, step = 1;
    std::string_view unit;  // "dB", "ms", "Hz" or empty
};
// None for a kind that is no slider.
std::optional<SliderSpan> SliderSpanOf(PARAMETER_TYPE type);

}  // namespace velmora::model
