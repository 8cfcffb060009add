#include "help/help_table.h"

#include <utility>

namespace velmora::help {

void HelpTable::Add(std::uint8_t toneType, std::uint8_t page, std::uint8_t item, std::uint8_t /*subItem*/,
                    std::string heading, std::string headingImage, std::string text, std::string image,
                    std::uint16_t spaceAssign) {
    while (HelpItems.size() <= toneType) HelpItems.emplace_back();
    auto& pages = HelpItems[toneType];
    while (pages.size() <= page) pages.emplace_back();
    auto& items = pages[page];
    while (items.size() <= item) items.emplace_back();
    items[item].emplace_back(std::move(heading), std::move(headingImage), std::move(text), std::move(image),
                             spaceAssign);
}

const HelpItem* HelpTable::At(std::size_t toneType, std::size_t page, std::size_t item, std::size_t subItem) const {
    if (toneType >= HelpItems.size()) return nullptr;
    const auto& pages = HelpItems[toneType];
    if (page >= pages.size()) return nullptr;
    const auto& items = pages[page];
    if (item >= items.size()) return nullptr;
    const auto& subItems = items[item];
    if (subItem >= subItems.size()) return nullptr;
    return &subItems[subItem];
}

const HelpItem* HelpTable::Find(std::uint8_t toneType, std::uint8_t page, std::uint8_t item,
                                std::uint8_t subItem) const {
    if (toneType >= HelpItems.size()) return nullptr;
    const auto& pages = HelpItems[toneType];
    if (page < pages.size()) {
        const auto& items = pages[page];
        if (item < items.size()) {
            const auto& subItems = items[item];
            if (subItem < subItems.size()) return &subItems[subItem];
            return At(toneType, page, item, 0);
        }
        return At(toneType, page, 0, 0);
    }
    return At(toneType, 0, 0, 0);
}

std::size_t HelpTable::PageCount(std::size_t toneType) const {
    return toneType < HelpItems.size() ? HelpItems[toneType].size() : 0;
}

std::size_t HelpTable::ItemCount(std::size_t toneType, std::size_t page) const {
    return page < PageCount(toneType) ? HelpItems[toneType][page].size() : 0;
}

std::size_t HelpTable::SubItemCount(std::size_t toneType, std::size_t page, std::size_t item) const {
    return item < ItemCount(toneType, page) ? HelpItems[toneType][page][item].size() : 0;
}

std::size_t HelpTable::EntryCount() const {
    std::size_t n = 0;
    ForEach([&](std::size_t, std::size_t, std::size_t, std::size_t, const HelpItem&) { ++n; });
    return n;
}

}  // namespace velmora::help
