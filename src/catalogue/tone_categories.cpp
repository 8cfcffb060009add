#include "catalogue/tone_categories.h"

#include <string_view>

namespace velmora::catalogue {
namespace {

// The named categories in selector order, each with the number it stands at for each tone type. All
// three types list the same names in the same order; the numbers drift apart where one type leaves a
// number unnamed that another uses, and the PCM list spells two names its own way.
struct CategoryRow {
    std::string_view name;
    std::uint8_t pcmNumber;
    std::uint8_t snsNumber;
    std::uint8_t snaNumber;
    std::string_view pcmSpelling = {};  // empty: as `name`
};
constexpr CategoryRow CATEGORIES[] = {
    {"No assign", 0, 0, 0, "No Assign"},
    {"Ac.Piano", 1, 1, 1},
    {"E.Piano", 4, 4, 4},
    {"Organ", 6, 6, 6},
    {"Other Keyboards", 9, 9, 9},
    {"Accordion/Harmonica", 12, 12, 12, "Accordeon/Harmonica"},
    {"Bell/Mallet", 14, 14, 14},
    {"Ac.Guitar", 16, 15, 15},
    {"E.Guitar", 17, 16, 16},
    {"Dist.Guitar", 18, 17, 17},
    {"Ac.Bass", 19, 18, 18},
    {"E.Bass", 20, 19, 19},
    {"Synth Bass", 21, 20, 20},
    {"Plucked/Stroke", 22, 21, 21},
    {"Strings", 23, 22, 22},
    {"Brass", 26, 23, 25},
    {"Wind", 28, 25, 27},
    {"Flute", 29, 26, 28},
    {"Sax", 30, 27, 29},
    {"Recorder", 31, 28, 30},
    {"Vox/Choir", 32, 29, 31},
    {"Synth Lead", 34, 31, 33},
    {"Synth Brass", 35, 32, 34},
    {"Synth Pad/Strings", 36, 33, 35},
    {"Synth Bellpad", 37, 34, 36},
    {"Synth PolyKey", 38, 35, 37},
    {"FX", 39, 36, 38},
    {"Synth Seq/Pop", 40, 37, 39},
    {"Phrase", 41, 38, 40},
    {"Pulsating", 42, 39, 41},
    {"Beat&Groove", 43, 40, 42},
    {"Hit", 44, 41, 43},
    {"Sound FX", 45, 42, 44},
    {"Drums", 46, 43, 45},
    {"Percussion", 47, 44, 46},
    {"Combination", 48, 45, 47},
};

// One type's names by number: "" at every number no category stands at, up to the last named one.
std::vector<std::string> NamesByNumber(std::uint8_t CategoryRow::*number, bool pcmSpelling) {
    std::vector<std::string> names;
    for (const CategoryRow& row : CATEGORIES) {
        const std::size_t at = row.*number;
        if (names.size() <= at) names.resize(at + 1);
        names[at] = pcmSpelling && !row.pcmSpelling.empty() ? row.pcmSpelling : row.name;
    }
    return names;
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
    : pcmNames(NamesByNumber(&CategoryRow::pcmNumber, true)), snsNames(NamesByNumber(&CategoryRow::snsNumber, false)),
      snaNames(NamesByNumber(&CategoryRow::snaNumber, false)) {
    DeriveMaps(pcmNames, pcmToneCategoryNameIndex, pcmToneCategoryIndex);
    DeriveMaps(snsNames, snsToneCategoryNameIndex, snsToneCategoryIndex);
    DeriveMaps(snaNames, snaToneCategoryNameIndex, snaToneCategoryIndex);
}

std::string ToneCategories::NameOf(const std::vector<std::string>& names, int number) {
    if (number < 0 || number >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(number)];
}

}  // namespace velmora::catalogue
