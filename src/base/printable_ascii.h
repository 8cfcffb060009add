#pragma once
// The characters a name of the module holds: printable ASCII, from the blank (32) to '~' (126). A name
// from the module, a file or the user passes this rule before it is shown, kept or sent: settings
// strings and files use control characters as separators, and a byte of 128 or more would end a
// SysEx message early. The module stores a name at a fixed length, padded with blanks.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::base {

inline constexpr bool IsPrintableAscii(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x20 && code <= 0x7E;
}

// A character of a text the user typed, before it is narrowed to a byte.
inline constexpr bool IsPrintableAscii(char32_t c) { return c >= 0x20 && c <= 0x7E; }

inline bool IsPrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return IsPrintableAscii(c); });
}

// Every character outside the rule (each byte of a UTF-8 sequence too) as '?'; the length stays.
inline std::string PrintableAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (!IsPrintableAscii(c)) c = '?';
    return out;
}

// The text cut to `length` characters, or padded to it with blanks.
inline std::string FixedLengthName(std::string_view text, std::size_t length) {
    std::string out(text.substr(0, std::min(text.size(), length)));
    out.resize(length, ' ');
    return out;
}

}  // namespace velmora::base
