/*
 * Turns a control's name, kind and selection into the key that the help table is asked with, and
 * holds the names of the top-bar controls. Both key builders refuse a kind that is not served
 * before they look at the selection.
 */
#include "help/help_keys.h"

#include <array>

namespace velmora::help {

namespace {
bool IsServed(ControlKind kind) { return kind != ControlKind::Other; }

// Indexed by the value of TopBarControl, so the order must follow the enum. A name left out would
// not stop the build: the array would end in an empty name.
constexpr std::array<std::string_view, kTopBarControlCount> kTopBarNames = {
    "cbEditTone_PartSelector",
    "cbEditTone_SynthesizerType",
    "cbEditTone_ParameterPages",
    "cbEditTone_PartialSelector",
    "tbEditTone_KeyName",
    "cbEditTone_KeySelector",
    "cbEditTone_InstrumentCategorySelector",
    "slEditToneChorusSendLevel",
    "slEditToneReverbSendLevel",
    "btnEditTone_Play",
    "btnEditTone_Reset",
    "btnEditTone_Return",
};
}  // namespace

// A value outside the enum gives an empty name, which is the same text as kPageEntry.
std::string_view TopBarControlName(TopBarControl control) {
    const auto i = static_cast<std::size_t>(control);
    return i < kTopBarNames.size() ? kTopBarNames[i] : std::string_view();
}

bool IsTopBarControlName(std::string_view name) {
    for (const std::string_view n : kTopBarNames)
        if (n == name) return true;
    return false;
}

std::optional<HelpKey> PageControlKey(std::uint8_t toneType, std::uint8_t page, std::string_view control,
                                      ControlKind kind, int selectedIndex) {
    if (!IsServed(kind)) return std::nullopt;
    const int subItem = kind == ControlKind::ComboBox ? selectedIndex : 0;
    return HelpKey{toneType, page, std::string(control), KeepTo8Bits(subItem)};
}

std::optional<HelpKey> MfxControlKey(std::uint8_t mfxPageRow, std::string_view parameter, ControlKind kind,
                                     int selectedIndex) {
    if (!IsServed(kind)) return std::nullopt;
    const int subItem = kind == ControlKind::ComboBox ? selectedIndex : 0;
    return HelpKey{kMfxToneType, mfxPageRow, std::string(parameter), KeepTo8Bits(subItem)};
}

}  // namespace velmora::help
