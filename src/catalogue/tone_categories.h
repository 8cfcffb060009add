#pragma once
// The category names of PCM synth, SuperNATURAL synth and SuperNATURAL acoustic tones by the number
// the module stores, and the maps between a number and the position of its name in a selector that
// lists only the named categories. Constant once built; a caller checks a number against the size.
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::catalogue {

class ToneCategories {
public:
    ToneCategories();
    const std::vector<std::string>& pcmToneCategoryNames() const { return pcmNames; }
    const std::vector<std::string>& snsToneCategoryNames() const { return snsNames; }
    const std::vector<std::string>& snaToneCategoryNames() const { return snaNames; }
    // number -> selector position (a number without a name maps to the next named one above it)
    std::vector<std::uint8_t> pcmToneCategoryNameIndex;
    std::vector<std::uint8_t> snsToneCategoryNameIndex;
    std::vector<std::uint8_t> snaToneCategoryNameIndex;
    // selector position -> number
    std::vector<std::uint8_t> pcmToneCategoryIndex;
    std::vector<std::uint8_t> snsToneCategoryIndex;
    std::vector<std::uint8_t> snaToneCategoryIndex;

    // The name of a category number in a list; "" for an unnamed number or one past the list.
    static std::string NameOf(const std::vector<std::string>& names, int number);

private:
    std::vector<std::string> pcmNames;
    std::vector<std::string> snsNames;
    std::vector<std::string> snaNames;
};

}  // namespace velmora::catalogue
