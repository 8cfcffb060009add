#include "help/help_keys.h"

namespace velmora::help {

namespace {
bool IsServed(ControlKind kind) { return kind != ControlKind::Other; }
}  // namespace

std::optional<HelpKey> PageControlKey(std::uint8_t toneType, std::uint8_t page, HelpTag tag, ControlKind kind,
                                      int selectedIndex, std::uint8_t skip) {
    if (!IsServed(kind)) return std::nullopt;
    const int subItem = kind == ControlKind::ComboBox ? selectedIndex : tag.SubItemIndex;
    return HelpKey{toneType, page, KeepTo8Bits(skip + tag.ItemIndex), KeepTo8Bits(subItem)};
}

std::optional<HelpKey> MfxControlKey(std::uint8_t mfxPageRow, HelpTag tag, ControlKind kind, int selectedIndex) {
    if (!IsServed(kind)) return std::nullopt;
    const int subItem = tag.SubItemIndex + (kind == ControlKind::ComboBox ? selectedIndex : 0);
    return HelpKey{kMfxToneType, mfxPageRow, KeepTo8Bits(tag.ItemIndex), KeepTo8Bits(subItem)};
}

}  // namespace velmora::help
