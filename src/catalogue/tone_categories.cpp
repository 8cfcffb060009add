#include "catalogue/tone_categories.h"

#include <array>
#include <string_view>

namespace velmora::catalogue {
namespace {

const std::array<std::string_view, 49> PCM_NAMES = {
    "No Assign",
    "Ac.Piano",
    "",
    "",
    "E.Piano",
    "",
    "Organ",
    "",
    "",
    "Other Keyboards",
    "",
    "",
    "Accordeon/Harmonica",
    "",
    "Bell/Mallet",
    "",
    "Ac.Guitar",
    "E.Guitar",
    "Dist.Guitar",
    "Ac.Bass",
    "E.Bass",
    "Synth Bass",
    "Plucked/Stroke",
    "Strings",
    "",
    "",
    "Brass",
    "",
    "Wind",
    "Flute",
    "Sax",
    "Recorder",
    "Vox/Choir",
    "",
    "Synth Lead",
    "Synth Brass",
    "Synth Pad/Strings",
    "Synth Bellpad",
    "Synth PolyKey",
    "FX",
    "Synth Seq/Pop",
    "Phrase",
    "Pulsating",
    "Beat&Groove",
    "Hit",
    "Sound FX",
    "Drums",
    "Percussion",
    "Combination",
};
const std::array<std::string_view, 46> SNS_NAMES = {
    "No assign",
    "Ac.Piano",
    "",
    "",
    "E.Piano",
    "",
    "Organ",
    "",
    "",
    "Other Keyboards",
    "",
    "",
    "Accordion/Harmonica",
    "",
    "Bell/Mallet",
    "Ac.Guitar",
    "E.Guitar",
    "Dist.Guitar",
    "Ac.Bass",
    "E.Bass",
    "Synth Bass",
    "Plucked/Stroke",
    "Strings",
    "Brass",
    "",
    "Wind",
    "Flute",
    "Sax",
    "Recorder",
    "Vox/Choir",
    "",
    "Synth Lead",
    "Synth Brass",
    "Synth Pad/Strings",
    "Synth Bellpad",
    "Synth PolyKey",
    "FX",
    "Synth Seq/Pop",
    "Phrase",
    "Pulsating",
    "Beat&Groove",
    "Hit",
    "Sound FX",
    "Drums",
    "Percussion",
    "Combination",
};
const std::array<std::string_view, 48> SNA_NAMES = {
    "No assign",
    "Ac.Piano",
    "",
    "",
    "E.Piano",
    "",
    "Organ",
    "",
    "",
    "Other Keyboards",
    "",
    "",
    "Accordion/Harmonica",
    "",
    "Bell/Mallet",
    "Ac.Guitar",
    "E.Guitar",
    "Dist.Guitar",
    "Ac.Bass",
    "E.Bass",
    "Synth Bass",
    "Plucked/Stroke",
    "Strings",
    "",
    "",
    "Brass",
    "",
    "Wind",
    "Flute",
    "Sax",
    "Recorder",
    "Vox/Choir",
    "",
    "Synth Lead",
    "Synth Brass",
    "Synth Pad/Strings",
    "Synth Bellpad",
    "Synth PolyKey",
    "FX",
    "Synth Seq/Pop",
    "Phrase",
    "Pulsating",
    "Beat&Groove",
    "Hit",
    "Sound FX",
    "Drums",
    "Percussion",
    "Combination",
};

template <std::size_t N>
std::vector<std::string> ToVector(const std::array<std::string_view, N>& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

void DeriveMaps(const std::vector<std::string>& names, std::vector<std::uint8_t>& nameIndex, std::vector<std::uint8_t>& index) {
    nameIndex.assign(names.size(), 0);
    index.clear();
    std::uint8_t position = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        nameIndex[i] = position;
        if (!names[i].empty()) {
            index.push_back(static_cast<std::uint8_t>(i));
            ++position;
        }
    }
}

}  // namespace

ToneCategories::ToneCategories()
    : pcmNames(ToVector(PCM_NAMES)), snsNames(ToVector(SNS_NAMES)), snaNames(ToVector(SNA_NAMES)) {
    DeriveMaps(pcmNames, pcmToneCategoryNameIndex, pcmToneCategoryIndex);
    DeriveMaps(snsNames, snsToneCategoryNameIndex, snsToneCategoryIndex);
    DeriveMaps(snaNames, snaToneCategoryNameIndex, snaToneCategoryIndex);
}

std::string ToneCategories::NameOf(const std::vector<std::string>& names, int number) {
    if (number < 0 || number >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(number)];
}

}  // namespace velmora::catalogue
