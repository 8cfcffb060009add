#include "model/value_unit.h"

namespace velmora::model {

ValueAndUnit SplitUnit(std::string_view text) {
    const std::size_t open = text.rfind(" [");
    if (open == std::string_view::npos || text.back() != ']') return {std::string(text), {}};
    ValueAndUnit out{std::string(text.substr(0, open)), std::string(text.substr(open + 2, text.size() - open - 3))};
    if (!IsNumber(out.value)) out.unit.clear();
    else if (out.unit == "msec") out.unit = "ms";
    else if (out.unit == "sec") out.unit = "s";
    return out;
}

bool IsNumber(std::string_view text) {
    std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    bool digit = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') digit = true;
        else if (text[i] != '.') return false;
    }
    return digit;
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
