/*
 * Stores help entries in nested vectors and looks them up exactly or with fall-backs. Add fills
 * the table; At and the count functions report just what is stored, while Find adds the
 * fall-backs, going through OwnEntry when the page or control is missing. Look-ups return pointers
 * into the vectors, which a later Add can invalidate, so filling comes first.
 */
#include "help/help_table.h"

#include <utility>

namespace velmora::help {

namespace {
// Controls returns a reference, so a missing page needs an empty list that outlives the call.
const std::vector<HelpEntries> kNoControls;
}  // namespace

void HelpTable::Add(std::uint8_t toneType, std::uint8_t page, std::string_view control, std::uint8_t /*subItem*/,
                    std::string heading, std::string headingImage, std::string text, std::string image,
                    std::uint16_t spaceAssign) {
    while (HelpItems.size() <= toneType) HelpItems.emplace_back();
    auto& pages = HelpItems[toneType];
    while (pages.size() <= page) pages.emplace_back();
    auto& controls = pages[page];
    HelpEntries* entries = nullptr;
    for (HelpEntries& e : controls)
        if (e.control == control) entries = &e;
    // A new control gets its first item in the next statement, so Add leaves no control with an
    // empty list; Find and OwnEntry rely on that when they call front().
    if (!entries) entries = &controls.emplace_back(HelpEntries{std::string(control), {}});
    entries->subItems.emplace_back(std::move(heading), std::move(headingImage), std::move(text), std::move(image),
                                   spaceAssign);
}

const HelpEntries* HelpTable::EntriesOf(std::size_t toneType, std::size_t page, std::string_view control) const {
    for (const HelpEntries& e : Controls(toneType, page))
        if (e.control == control) return &e;
    return nullptr;
}

const HelpItem* HelpTable::At(std::size_t toneType, std::size_t page, std::string_view control,
                              std::size_t subItem) const {
    const HelpEntries* entries = EntriesOf(toneType, page, control);
    if (!entries || subItem >= entries->subItems.size()) return nullptr;
    return &entries->subItems[subItem];
}

const HelpItem* HelpTable::Find(std::uint8_t toneType, std::uint8_t page, std::string_view control,
                                std::uint8_t subItem) const {
    if (toneType >= HelpItems.size()) return nullptr;
    const auto& pages = HelpItems[toneType];
    if (page >= pages.size()) return OwnEntry(toneType, 0);
    if (const HelpEntries* entries = EntriesOf(toneType, page, control)) {
        // With three sub-items stored, 2 gives the third and 5 falls back to the first.
        if (subItem < entries->subItems.size()) return &entries->subItems[subItem];
        return &entries->subItems.front();
    }
    return OwnEntry(toneType, page);
}

const HelpItem* HelpTable::OwnEntry(std::size_t toneType, std::size_t page) const {
    if (const HelpItem* own = At(toneType, page, kPageEntry, 0)) return own;
    const auto& controls = Controls(toneType, page);
    if (toneType == kMfxToneType && !controls.empty()) return &controls.front().subItems.front();
    return nullptr;
}

std::size_t HelpTable::PageCount(std::size_t toneType) const {
    return toneType < HelpItems.size() ? HelpItems[toneType].size() : 0;
}

const std::vector<HelpEntries>& HelpTable::Controls(std::size_t toneType, std::size_t page) const {
    // PageCount is 0 for a tone type beyond the table, so this one test guards both indexes.
    return page < PageCount(toneType) ? HelpItems[toneType][page] : kNoControls;
}

std::size_t HelpTable::SubItemCount(std::size_t toneType, std::size_t page, std::string_view control) const {
    const HelpEntries* entries = EntriesOf(toneType, page, control);
    return entries ? entries->subItems.size() : 0;
}

}  // namespace velmora::help
