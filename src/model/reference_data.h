#pragma once
// Helpers for reading the reference tables that are compiled into the program. The tables are our
// own constants, checked by the tests, so a malformed field is a programming error: it throws
// std::logic_error rather than being passed on as a value.
#include <string_view>

namespace velmora::model {

// A decimal field of an embedded table.
int ParseReferenceInt(std::string_view field);

}  // namespace velmora::model
