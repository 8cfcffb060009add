/*
 * Cuts a bracketed unit off a module text and joins it on again in page form: ShownText runs
 * SplitUnit, then WithUnit, and IsNumber decides in between whether the unit is kept.
 */
#include "model/value_unit.h"

namespace velmora::model {

ValueAndUnit SplitUnit(std::string_view text) {
    const std::size_t open = text.rfind(" [");
    // An empty text has no " [" and returns on the first test, so back() is not reached for it.
    if (open == std::string_view::npos || text.back() != ']') return {std::string(text), {}};
    // The 3 stands for the blank and both brackets: "200 [msec]" has open 3 and size 10, which
    // leaves 4 characters from position 5.
    ValueAndUnit out{std::string(text.substr(0, open)), std::string(text.substr(open + 2, text.size() - open - 3))};
    if (!IsNumber(out.value)) out.unit.clear();
    else if (out.unit == "msec") out.unit = "ms";
    else if (out.unit == "sec") out.unit = "s";
    return out;
}

bool IsNumber(std::string_view text) {
    const auto digits = [&text](std::size_t from) {
        std::size_t end = from;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        return end;
    };
    const std::size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    std::size_t end = digits(start);
    if (end == start) return false;
    if (end < text.size() && text[end] == '.') {
        const std::size_t point = end + 1;
        end = digits(point);
        // "5." ends here, with no digit behind the point.
        if (end == point) return false;
    }
    return end == text.size();
}

std::string WithUnit(std::string_view value, std::string_view unit) {
    std::string out(value);
    if (unit.empty()) return out;
    if (unit != "%") out += ' ';
    return out.append(unit);
}

std::string ShownText(std::string_view moduleText) {
    const ValueAndUnit split = SplitUnit(moduleText);
    return WithUnit(split.value, split.unit);
}

}  // namespace velmora::model
