/*
 * Keeps the page names of each tone type in constant arrays and hands out the array that a program
 * type selects, as a span. The span points into static storage, so it stays valid for the whole
 * run and nobody has to free it. The order inside an array is the page numbering: inserting or
 * moving a name renumbers the pages behind it.
 */
#include "help/edit_tone_parameter_page_items.h"

namespace velmora::help {

namespace {
constexpr std::string_view kPcmSynthTone[] = {
    "Common", "Wave", "PMT (Partial Mapping Table)", "Pitch", "Pitch envelope", "TVF (Time Variant Filter)",
    "TVF Envelope", "TVA (Time Variant Amplitude)", "TVA Envelope", "Output", "LFO1", "LFO2", "Step LFO",
    "Control", "Matrix Control", "MFX (Multi effects)", "MFX Control"};
constexpr std::string_view kPcmDrumKit[] = {
    "Common", "Wave", "WMT (Wave Mix Table)", "Pitch", "Pitch env", "TVF (Time Variant Filter)", "TVF env",
    "TVA (Time Variant Amplitude)", "TVA env", "Output", "Compressor", "Equalizer", "MFX (Multi effects)",
    "MFX control"};
constexpr std::string_view kSuperNaturalAcousticTone[] = {"Common", "Instrument", "MFX (Multi effects)",
                                                          "MFX control"};
constexpr std::string_view kSuperNaturalSynthTone[] = {
    "Common", "Osc", "Pitch", "Filter", "AMP", "LFO", "Modulate LFO", "Aftertouch", "Misc", "MFX (Multi effects)",
    "MFX control"};
constexpr std::string_view kSuperNaturalDrumKit[] = {"Common",    "Drum instrument",     "Compressor",
                                                     "Equalizer", "MFX (Multi effects)", "MFX control"};
}  // namespace

// The span carries the page count with it: type 1 gives 14 pages, type 2 gives 4.
std::span<const std::string_view> EditToneParameterPageItems::ParameterPageItems(int programType) const {
    switch (programType) {
        case 0: return kPcmSynthTone;
        case 1: return kPcmDrumKit;
        case 2: return kSuperNaturalAcousticTone;
        case 3: return kSuperNaturalSynthTone;
        case 4: return kSuperNaturalDrumKit;
        default: return {};
    }
}

}  // namespace velmora::help
