/*
 * Converts one table field to an int or throws, with no fallback value.
 */
#include "model/reference_data.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace velmora::model {

int ParseReferenceInt(std::string_view field) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // "12a" parses as 12, so only the end check rejects it.
    if (error != std::errc() || end != field.data() + field.size() || field.empty())
        throw std::logic_error("reference table: not a number: " + std::string(field));
    return value;
}

}  // namespace velmora::model
