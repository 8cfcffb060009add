#pragma once
// The module's own words for a value, as the second column's labels and lists show them: the
// parameter's display rule (a list entry, or a number of a range), its unit written as every page
// writes units (model/value_unit.h: "200 ms", "-98%", "0.5 Hz"), a number without trailing zeros
// ("2 ms", not "2.0 ms").
#include "editor/kit/control.h"
#include "model/parameter_table.h"

#include <string>
#include <vector>

namespace velmora::studioset {

// The text of a stored value; the bare shown number (stored - min) where the parameter has no rule
// or the value lies past it.
std::string ModuleText(const model::MapParameter& parameter, int stored);
// A list's entries, one per stored value from min; the range's texts, one per value, for a range.
std::vector<std::string> ModuleItems(const model::MapParameter& parameter);
// The caption followed by the module's text of the value (" note" after a note length).
editor::kit::ValueText ModuleValueText(const model::MapParameter& parameter);

}  // namespace velmora::studioset
