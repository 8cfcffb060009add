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

std::vector<std::uint8_t> ModuleNameBytes(std::string_view name, std::size_t length) {
    std::vector<std::uint8_t> out(length, static_cast<std::uint8_t>(' '));
    for (std::size_t i = 0; i < length && i < name.size(); ++i)
        out[i] = static_cast<std::uint8_t>(Printable(static_cast<unsigned char>(name[i])));
    return out;
}

std::string NameFromModule(std::span<const std::uint8_t> bytes) {
    std::string out;
    for (const std::uint8_t b : bytes) out.push_back(Printable(b));
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace velmora::core
