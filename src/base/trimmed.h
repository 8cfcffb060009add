#pragma once
// Text without the blanks around it, as names and table fields are compared and shown.
#include <string_view>

namespace velmora::base {

inline std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(BLANKS);
    return text.substr(first, last - first + 1);
}

}  // namespace velmora::base
