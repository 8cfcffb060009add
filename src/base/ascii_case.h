#pragma once
// Case-free matching of names: tone and kit names are ASCII, so case is folded for A-Z alone. The C
// library's tolower follows the user's locale, under which "I" need not fold to "i" (Turkish).
#include <string>
#include <string_view>

namespace velmora::base {

inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = AsciiLower(c);
    return out;
}

}  // namespace velmora::base
