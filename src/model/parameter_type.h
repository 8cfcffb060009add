#pragma once
// The kind of edit control that a numbered MFX parameter (or a drum-kit equaliser parameter) gets:
// a check box, a combo box with a fixed list of value texts, a slider whose range its columns state,
// or nothing. Tone files carry a kind by its name, so the names below are part of the file format
// and must never be respelled; the numbers are the order of declaration.
#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora::model {

// Every kind once, in declaration order; the enum, the names and the sliders' spans are all made from
// this list. A slider kind's columns are what it shows: its first and last value and the step between
// two values, in the values the slider shows, and the unit behind them ("dB", "ms", "Hz" or none).
// The module's range of each parameter is its own, in the parameter table; a kind states only how
// the MFX page words the parameters it was written for.
#define VELMORA_PARAMETER_TYPES(KIND, SLIDER) \
    KIND(CHECKBOX) \
    KIND(CHECKBOX_1) \
    KIND(CHECKBOX_2) \
    KIND(CHECKBOX_3) \
    KIND(CHECKBOX_4) \
    KIND(COMBOBOX_0_TO_100_STEP_0_1_TO_2) \
    KIND(COMBOBOX_AMPLIFIER_GAIN) \
    KIND(COMBOBOX_AMPLIFIER_TYPE_3) \
    KIND(COMBOBOX_AMPLIFIER_TYPE_4) \
    KIND(COMBOBOX_AMPLIFIER_TYPE_14) \
    KIND(COMBOBOX_BEND_AFT_SYS1_TO_SYS4) \
    KIND(COMBOBOX_DRIVE_TYPE) \
    KIND(COMBOBOX_FILTER_SLOPE) \
    KIND(COMBOBOX_FILTER_TYPE_2) \
    KIND(COMBOBOX_FILTER_TYPE_4) \
    KIND(COMBOBOX_FILTER_TYPE_OFF_2) \
    KIND(COMBOBOX_GATE_MODE) \
    KIND(COMBOBOX_HIGH_FREQ) \
    KIND(COMBOBOX_HZ_AND_NOTE_LENGTHS) \
    KIND(COMBOBOX_MS_AND_NOTE_LENGTHS) \
    KIND(COMBOBOX_LEGATO_SLASH) \
    KIND(COMBOBOX_LOW_BOOST_FREQUENCY) \
    KIND(COMBOBOX_LOW_BOOST_WIDTH) \
    KIND(COMBOBOX_LOW_FREQ) \
    KIND(COMBOBOX_HF_DAMP) \
    KIND(COMBOBOX_MICROPHONE_DISTANCE) \
    KIND(COMBOBOX_MID_FREQ) \
    KIND(COMBOBOX_NORMAL_CROSS) \
    KIND(COMBOBOX_NORMAL_INVERSE) \
    KIND(COMBOBOX_PHASER_COLOR) \
    KIND(COMBOBOX_PHASER_MODE_3) \
    KIND(COMBOBOX_PHASER_MODE_4) \
    KIND(COMBOBOX_PHASER_MODE_6) \
    KIND(COMBOBOX_PHASER_POLARITY) \
    KIND(COMBOBOX_POLARITY) \
    KIND(COMBOBOX_POSTFILTER_TYPE) \
    KIND(COMBOBOX_PREFILTER_TYPE) \
    KIND(COMBOBOX_LOFI_TYPE) \
    KIND(COMBOBOX_Q) \
    KIND(COMBOBOX_RATIO) \
    KIND(COMBOBOX_ROTARY_SPEED) \
    KIND(COMBOBOX_SPEAKER_TYPES) \
    KIND(COMBOBOX_SPEAKER_TYPES_5) \
    KIND(COMBOBOX_NOTE_LENGTH) \
    KIND(COMBOBOX_TONE_NAMES) \
    KIND(COMBOBOX_VOWELS) \
    KIND(COMBOBOX_WAVE_SHAPE) \
    KIND(NONE) \
    SLIDER(SLIDER_0_05_TO_10_00_STEP_0_05,    0.05, 10.00, 0.05, "") \
    SLIDER(SLIDER_0_10_TO_20_00_STEP_0_10,    0.10, 20.00, 0.10, "") \
    SLIDER(SLIDER_0_TO_10,                       0,    10,    1, "") \
    SLIDER(SLIDER_0_TO_100,                      0,   100,    1, "") \
    SLIDER(SLIDER_0_TO_12,                       0,    12,    1, "") \
    SLIDER(SLIDER_0_TO_18_DB,                    0,    18,    1, "dB") \
    SLIDER(SLIDER_0_TO_127,                      0,   127,    1, "") \
    SLIDER(SLIDER_0_TO_127_R,                    0,   127,    1, "") \
    SLIDER(SLIDER_0_TO_15,                       0,    15,    1, "") \
    SLIDER(SLIDER_0_TO_180_STEP_2,               0,   180,    2, "") \
    SLIDER(SLIDER_0_TO_1300_MS,                  0,  1300,    1, "ms") \
    SLIDER(SLIDER_0_TO_100_HZ,                   0,   100,    1, "Hz") \
    SLIDER(SLIDER_0_TO_100_MS,                   0,   100,    1, "ms") \
    SLIDER(SLIDER_0_TO_20,                       0,    20,    1, "") \
    SLIDER(SLIDER_0_TO_2600_MS,                  0,  2600,    1, "ms") \
    SLIDER(SLIDER_MINUS_100_TO_100_STEP_2,    -100,   100,    2, "") \
    SLIDER(SLIDER_MINUS_10_TO_10,              -10,    10,    1, "") \
    SLIDER(SLIDER_MINUS_15_TO_15,              -15,    15,    1, "") \
    SLIDER(SLIDER_MINUS_20_TO_20,              -20,    20,    1, "") \
    SLIDER(SLIDER_MINUS_24_TO_24,              -24,    24,    1, "") \
    SLIDER(SLIDER_MINUS_50_TO_50,              -50,    50,    1, "") \
    SLIDER(SLIDER_MINUS_63_TO_63,              -63,    63,    1, "") \
    SLIDER(SLIDER_MINUS_64_TO_64,              -64,    64,    1, "") \
    SLIDER(SLIDER_MINUS_98_TO_98_STEP_2,       -98,    98,    2, "") \
    SLIDER(SLIDER_MINUS_L64_TO_R63,            -64,    63,    1, "") \
    SLIDER(SLIDER_MINUS_W100_TO_D100_STEP_2,  -100,   100,    2, "")

enum PARAMETER_TYPE : std::uint8_t {
#define VELMORA_PARAMETER_TYPE_MEMBER(name, ...) name,
    VELMORA_PARAMETER_TYPES(VELMORA_PARAMETER_TYPE_MEMBER, VELMORA_PARAMETER_TYPE_MEMBER)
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

// What a slider kind's columns state, in the values the slider shows.
struct SliderSpan {
    double first = 0, last = 0, step = 1;
    std::string_view unit;  // "dB", "ms", "Hz" or empty
};
// None for a kind that is no slider.
std::optional<SliderSpan> SliderSpanOf(PARAMETER_TYPE type);

}  // namespace velmora::model
