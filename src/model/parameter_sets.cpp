/*
 * Holds the value texts of the combo-box kinds in an array of lists indexed by PARAMETER_TYPE. The
 * array is filled on first use and stays unchanged afterwards, so the static look-up can hand out
 * references to it. The member look-up goes through the static one, then keeps a copy in its
 * instance and returns another. Because a stored value is a position in its list, inserting,
 * removing or reordering texts changes the meaning of stored values.
 */
#include "model/parameter_sets.h"

#include <array>
#include <string>

namespace velmora::model {

namespace {

using Texts = std::vector<std::string>;

// Pre-delay and similar times: 0.1 to 5.0 in tenths, 5.5 to 9.5 in halves, 10 to 50 in ones, then
// 52 to 100 in twos (125 texts).
Texts TenthsToHundred() {
    // The loops count whole tenths, so no rounding can creep into the texts: 55 gives 55 / 10 = 5
    // and 55 % 10 = 5, hence "5.5". The four runs must stay in this order, as they fix the
    // positions: "5.0" is 49, "5.5" is 50, "10" is 59, "52" is 100 and "100" is 124.
    Texts texts;
    for (int tenths = 1; tenths <= 50; ++tenths)
        texts.push_back(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
    for (int tenths = 55; tenths <= 95; tenths += 5)
        texts.push_back(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
    for (int n = 10; n <= 50; ++n) texts.push_back(std::to_string(n));
    for (int n = 52; n <= 100; n += 2) texts.push_back(std::to_string(n));
    return texts;
}

// Key names of keys 0-127: "C-1" to "G9", except that octave 0 carries no number ("C", "C#").
Texts KeyNames() {
    static constexpr std::array<const char*, 12> kPitch = {"C", "C#", "D", "D#", "E", "F",
                                                           "F#", "G", "G#", "A", "A#", "B"};
    Texts texts;
    for (int key = 0; key < 128; ++key) {
        // Key 0 gives octave -1 and "C-1", key 12 gives octave 0 and plain "C", key 60 gives "C4",
        // and key 127 gives 127 / 12 - 1 = 9 with pitch 7, "G9".
        const int octave = key / 12 - 1;
        texts.push_back(std::string(kPitch[static_cast<std::size_t>(key % 12)]) + (octave == 0 ? std::string() : std::to_string(octave)));
    }
    return texts;
}

// Fills one list per kind. A kind that has no set call here keeps its default empty list, which is
// how callers recognise a kind without value texts.
std::array<Texts, PARAMETER_TYPE_COUNT> BuildLists() {
    std::array<Texts, PARAMETER_TYPE_COUNT> lists;
    // The list is taken by value and moved into its place, so a named list passed without
    // std::move, such as midFrequencies, is copied and stays usable. A second call for the same
    // kind would replace the first list.
    auto set = [&lists](PARAMETER_TYPE type, Texts texts) { lists[type] = std::move(texts); };
    const Texts midFrequencies = {"200", "250", "315", "400", "500", "630", "800", "1000", "1250",
                                  "1600", "2000", "2500", "3150", "4000", "5000", "6300", "8000"};
    set(COMBOBOX_0_TO_100_STEP_0_1_TO_2, TenthsToHundred());
    set(COMBOBOX_AMPLIFIER_GAIN, {"Low", "Middle", "High"});
    set(COMBOBOX_AMPLIFIER_TYPE_3, {"Oldcase", "Newcase", "Wurly"});
    set(COMBOBOX_AMPLIFIER_TYPE_4, {"Small", "Built-in", "2-Stack", "3-Stack"});
    set(COMBOBOX_AMPLIFIER_TYPE_14, {"JC-120", "Clean Twin", "Match Drive", "Bg Lead", "Ms1959I", "Ms1959Ii",
                                     "Ms1959I+Ii", "Sldn Lead", "Metal5150", "Metal Lead", "OD-1", "OD-2 Turbo",
                                     "Distortion", "Fuzz"});
    set(COMBOBOX_DRIVE_TYPE, {"Overdrive", "Distortion"});
    set(COMBOBOX_FILTER_SLOPE, {"-12 Db", "-24 Db", "-36 Db"});
    set(COMBOBOX_FILTER_TYPE_2, {"LPF (Low Pass Filter)", "BPF (Band Pass Filter)"});
    set(COMBOBOX_FILTER_TYPE_4, {"LPF (Low Pass Filter)", "BPF (Band Pass Filter)", "HPF (High Pass Filter)",
                                 "Notch filter"});
    set(COMBOBOX_FILTER_TYPE_OFF_2, {"Off", "LPF (Low Pass Filter)", "HPF (High Pass Filter)"});
    set(COMBOBOX_GATE_MODE, {"Gate", "Duck"});
    set(COMBOBOX_HIGH_FREQ, {"2000", "4000", "8000"});
    set(COMBOBOX_HZ_AND_NOTE_LENGTHS, {"Hz", "Note"});
    set(COMBOBOX_MS_AND_NOTE_LENGTHS, {"Ms", "Note"});
    set(COMBOBOX_LEGATO_SLASH, {"Legato", "Slash"});
    set(COMBOBOX_LOW_BOOST_FREQUENCY,
        {"Boost frequency 50 Hz", "Boost frequency 56 Hz", "Boost frequency 63 Hz", "Boost frequency 71 Hz",
         "Boost frequency 80 Hz", "Boost frequency 90 Hz", "Boost frequency 100 Hz", "Boost frequency 112 Hz",
         "Boost frequency 125 Hz"});
    set(COMBOBOX_LOW_BOOST_WIDTH, {"Wide", "Mid", "Narrow"});
    set(COMBOBOX_LOW_FREQ, {"200", "400"});
    // This works on a copy because "ByPass" belongs to the damping list alone. The 17 frequencies
    // keep positions 0-16 in both lists, and "ByPass" takes position 17.
    Texts hfDamp = midFrequencies;
    hfDamp.push_back("ByPass");
    set(COMBOBOX_HF_DAMP, std::move(hfDamp));
    set(COMBOBOX_MICROPHONE_DISTANCE, {"Near speaker", "Medium", "Far from speaker"});
    set(COMBOBOX_MID_FREQ, midFrequencies);
    set(COMBOBOX_NORMAL_CROSS, {"Normal", "Cross"});
    set(COMBOBOX_NORMAL_INVERSE, {"Normal", "Inverse"});
    set(COMBOBOX_PHASER_COLOR, {"Modulation character type 1", "Modulation character type 2"});
    set(COMBOBOX_PHASER_MODE_3, {"4-Stage", "8-Stage", "12-Stage"});
    set(COMBOBOX_PHASER_MODE_4, {"Effect depth 1", "Effect depth 2", "Effect depth 3", "Effect depth 4"});
    set(COMBOBOX_PHASER_MODE_6, {"4-Stage", "8.Stage", "12-Stage", "16-Stage", "20-Stage", "24-Stage"});
    set(COMBOBOX_PHASER_POLARITY, {"Inverse", "Synchro"});
    set(COMBOBOX_POLARITY, {"Up", "Down"});
    set(COMBOBOX_POSTFILTER_TYPE, {"Post-filter Off", "Post-filter LPF", "Post-filter HPF"});
    set(COMBOBOX_PREFILTER_TYPE, {"Pre-filter type 1", "Pre-filter type 2", "Pre-filter type 3", "Pre-filter type 4",
                                  "Pre-filter type 5", "Pre-filter type 6"});
    set(COMBOBOX_LOFI_TYPE, {"Lo-Fi type 1", "Lo-Fi type 2", "Lo-Fi type 3", "Lo-Fi type 4", "Lo-Fi type 5",
                             "Lo-Fi type 6", "Lo-Fi type 7", "Lo-Fi type 8", "Lo-Fi type 9"});
    set(COMBOBOX_Q, {"0.5", "1.0", "2.0", "4.0", "8.0"});
    set(COMBOBOX_RATIO, {"1.5:1", "2:1", "4:1", "100:1"});
    set(COMBOBOX_ROTARY_SPEED, {"Slow", "Fast"});
    set(COMBOBOX_SPEAKER_TYPES,
        {"SMALL 1 open back 10 dynamic", "SMALL 2 open back 10 dynamic", "MIDDLE open back 12 x 1 dynamic",
         "JC-120 open back 12 x 2 dynamic", "BUILT-IN 1 open back 12 x 2 dynamic",
         "BUILT-IN 2 open back 12 x 2 condenser", "BUILT-IN 3 open back 12 x 2 condenser",
         "BUILT-IN 4 open back 12 x 2 condenser", "BUILT-IN 5 open back 12 x 2 condenser",
         "BG STACK 1 sealed 12 x 2 condenser", "BG STACK 2 large sealed 12 x 2 condenser",
         "MS STACK 1 large sealed 12 x 4 condenser", "MS STACK 2 large sealed 12 x 4 condenser",
         "METAL STACK large double stack 12 x 4 condenser", "2-STACK large double stack 12 x 4 condenser",
         "3-STACK large triple stack 12 x 4 condenser"});
    set(COMBOBOX_SPEAKER_TYPES_5, {"Line", "Old", "New", "Wurly", "Twin"});
    set(COMBOBOX_NOTE_LENGTH, {"1/64T", "1/64", "1/32T", "1/32", "1/16T", "1/32.", "1/16", "1/8T",
                               "1/16.", "1/8", "1/4T", "1/8.", "1/4", "1/2T", "1/4.", "1/2",
                               "1/1T", "1/2.", "1/1", "2/1T", "1/1.", "2/1"});
    set(COMBOBOX_TONE_NAMES, KeyNames());
    set(COMBOBOX_VOWELS, {"a", "e", "i", "o", "u"});
    set(COMBOBOX_WAVE_SHAPE, {"Triangle", "Square", "Sinus", "Saw up", "Saw down"});
    return lists;
}

// A function-local static is built at the first call, so the lists are ready even if another
// static object asks for them during program start. C++ runs the initialisation once, also when
// several threads arrive together.
const std::array<Texts, PARAMETER_TYPE_COUNT>& Lists() {
    static const std::array<Texts, PARAMETER_TYPE_COUNT> lists = BuildLists();
    return lists;
}

}  // namespace

// The returned reference stays valid until the program's statics are destroyed, for the empty list
// too, since kEmpty is static and not a temporary.
const std::vector<std::string>& ParameterSets::ValueTexts(PARAMETER_TYPE type) {
    static const Texts kEmpty;
    // The kind may have been cast from an arbitrary number, so it is compared as an int, which
    // also catches negative values, before it becomes an index.
    const int index = static_cast<int>(type);
    if (index < 0 || index >= PARAMETER_TYPE_COUNT) return kEmpty;
    return Lists()[static_cast<std::size_t>(index)];
}

// Each call replaces the list kept in the instance, so one instance must not be used by two
// threads at once. The caller's list is a separate copy, and changing it affects neither the
// instance nor the shared texts.
std::vector<std::string> ParameterSets::GetNumberedParameter(PARAMETER_TYPE type) {
    NumberedParameter = ValueTexts(type);
    return *NumberedParameter;
}

}  // namespace velmora::model
