/*
 * Turns a parameter's stored value into the text shown for it. ModuleText takes the rule from the
 * parameter: the list entry at stored - min, or a number worked out between the two texts of a
 * range, or the bare index where neither fits. Both rules finish in Joined, so units and trailing
 * zeros come out alike. ModuleItems runs ModuleText from min to max, and ModuleValueText wraps it
 * as a callback for a page.
 */
#include "studioset/panels/module_texts.h"

#include "editor/kit/lists.h"
#include "model/value_unit.h"

#include <charconv>
#include <cmath>

namespace velmora::studioset {
namespace {

// "0.50" -> "0.5", "4.0" -> "4": the numbers read as the module's display writes them.
std::string Trimmed(std::string number) {
    // Without a point the zeros belong to the number: "200" must not become "2".
    if (number.find('.') == std::string::npos) return number;
    while (!number.empty() && number.back() == '0') number.pop_back();
    if (!number.empty() && number.back() == '.') number.pop_back();
    return number;
}

// A number without trailing zeros, with the page's unit behind it.
std::string Joined(std::string value, const std::string& unit) {
    if (model::IsNumber(value)) value = Trimmed(value);
    return model::WithUnit(value, unit);
}

int Decimals(const std::string& number) {
    const std::size_t dot = number.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(number.size() - dot - 1);
}

double NumberOf(const std::string& text) {
    double v = 0;
    // from_chars reads a minus sign but no plus, so a leading '+' is stepped over.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    std::from_chars(first, text.data() + text.size(), v);  // not the user's locale: the table's
    return v;
}

// Value `index` of a range "first..last" over `count` values.
std::string RangeText(const std::string& first, const std::string& last, int count, int index) {
    const auto [a, unit] = model::SplitUnit(first);
    const auto [b, lastUnit] = model::SplitUnit(last);
    if (!model::IsNumber(a) || !model::IsNumber(b) || count < 2) return std::to_string(index);
    const double from = NumberOf(a), to = NumberOf(b);
    // The product is a double before it is divided, so no fraction is lost: "0.0" to "10.0" over
    // 101 values gives 0.5 at index 5.
    double value = from + (to - from) * index / (count - 1);
    const int decimals = Decimals(a);
    if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;  // no "-0"
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    // to_chars writes no plus, so it is put back when either end has one: "-12" to "+12" over 25
    // values gives "+3" at index 15.
    const bool plus = a[0] == '+' || b[0] == '+';
    return Joined((plus && value > 0 ? "+" : "") + std::string(text, end), unit);
}

}  // namespace

std::string ModuleText(const model::MapParameter& p, int stored) {
    const int index = stored - p.min;
    const std::vector<std::string> texts = p.DisplayTexts();
    if (p.textsAreList) {
        if (index >= 0 && static_cast<std::size_t>(index) < texts.size()) {
            const auto [value, unit] = model::SplitUnit(texts[static_cast<std::size_t>(index)]);
            return Joined(value, unit);
        }
    } else if (texts.size() == 2 && index >= 0 && index <= p.max - p.min) {
        return RangeText(texts[0], texts[1], p.max - p.min + 1, index);
    }
    return std::to_string(index);
}

std::vector<std::string> ModuleItems(const model::MapParameter& p) {
    std::vector<std::string> items;
    for (int v = p.min; v <= p.max; ++v) items.push_back(ModuleText(p, v));
    return items;
}

editor::kit::ValueText ModuleValueText(const model::MapParameter& p) {
    // A time given as a note length: its texts are the module's note lengths.
    const bool note = p.textsAreList && p.DisplayTexts() == editor::kit::NoteLengths();
    // The callback keeps a reference to p, so the parameter must outlive it.
    return [&p, note](const editor::kit::PageState&, int stored) { return ModuleText(p, stored) + (note ? " note" : ""); };
}

}  // namespace velmora::studioset
