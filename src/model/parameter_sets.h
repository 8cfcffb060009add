#pragma once
// The value texts of the combo-box kinds of MFX and equaliser parameters. The stored value of a
// combo-box parameter is the position of its text in the kind's list, 0 for the first.
#include "model/parameter_type.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora::model {

class ParameterSets {
public:
    ParameterSets() = default;

    // The list that GetNumberedParameter returned last; none before the first call.
    std::optional<std::vector<std::string>> NumberedParameter;

    // A new list with the value texts of a combo-box kind; the empty list for every other kind
    // (check boxes, sliders, NONE, the combo box without texts) and for a number outside 0-73.
    std::vector<std::string> GetNumberedParameter(PARAMETER_TYPE type);

    // The same texts without a copy, shared by the whole program.
    static const std::vector<std::string>& ValueTexts(PARAMETER_TYPE type);
};

}  // namespace velmora::model
