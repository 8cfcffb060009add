#include "core/module_text.h"

namespace velmora::core {
namespace {
char Printable(unsigned char c) { return c >= 0x20 && c <= 0x7E ? static_cast<char>(c) : '?'; }
}  // namespace

std::string PrintableAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) out.push_back(Printable(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace velmora::core
