#pragma once
// The help table: entries keyed [tone type][page or MFX page row][control name][sub-item], grown only
// by Add, read by Find. Plain C++ so that the look-up rules are testable without a window.
#include "help/help_item.h"
#include "help/help_keys.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::help {

// The entries of one control of a page: sub-item 0 first, then one per choice where its choices have
// texts of their own.
struct HelpEntries {
    std::string control;
    std::vector<HelpItem> subItems;
};

class HelpTable {
public:
    // Appends one entry. The lists on the way are grown as needed, so a page number that nothing uses
    // gets an empty page. `subItem` is not consulted: an entry's sub-item is its position among the
    // entries already added for the same tone type, page and control, so the order of the calls is
    // what keys the per-choice entries. Never fails.
    void Add(std::uint8_t toneType, std::uint8_t page, std::string_view control, std::uint8_t subItem,
             std::string heading, std::string headingImage, std::string text, std::string image,
             std::uint16_t spaceAssign);

    // The entry that the panel shows for a key, with the fall-backs: a missing sub-item gives the
    // control's sub-item 0; a name the page does not hold gives the page's own entry (named "": page 0
    // of a tone type holds the tone type's description there, other pages hold none), and on an MFX
    // row, which has no entry of its own, the row's first entry (the one the row is shown with); a
    // missing page the tone type's description. Nullptr when the tone type is beyond the table or the
    // fall-back target holds no entry: the panel then keeps what it shows.
    const HelpItem* Find(std::uint8_t toneType, std::uint8_t page, std::string_view control,
                         std::uint8_t subItem) const;

    // The entry stored exactly at the key, without fall-back; nullptr where there is none.
    const HelpItem* At(std::size_t toneType, std::size_t page, std::string_view control, std::size_t subItem) const;

    std::size_t PageCount(std::size_t toneType) const;
    // The controls of a page that have entries, in the order they were added; empty for a page
    // beyond the table.
    const std::vector<HelpEntries>& Controls(std::size_t toneType, std::size_t page) const;
    std::size_t ControlCount(std::size_t toneType, std::size_t page) const { return Controls(toneType, page).size(); }
    std::size_t SubItemCount(std::size_t toneType, std::size_t page, std::string_view control) const;

    // Visits every entry with its key: tone types and pages in rising order, a page's controls in the
    // order they were added.
    template <typename F>
    void ForEach(F&& visit) const {
        for (std::size_t t = 0; t < HelpItems.size(); ++t)
            for (std::size_t p = 0; p < HelpItems[t].size(); ++p)
                for (const HelpEntries& entries : HelpItems[t][p])
                    for (std::size_t s = 0; s < entries.subItems.size(); ++s)
                        visit(t, p, entries.control, s, entries.subItems[s]);
    }

    // [tone type][page or MFX page row] the page's controls. The constructor makes the six tone-type
    // lists (0-4 the tone types in program-type order, 5 the MFX).
    std::vector<std::vector<std::vector<HelpEntries>>> HelpItems = std::vector<std::vector<std::vector<HelpEntries>>>(6);

private:
    const HelpEntries* EntriesOf(std::size_t toneType, std::size_t page, std::string_view control) const;
    const HelpItem* OwnEntry(std::size_t toneType, std::size_t page) const;
};

}  // namespace velmora::help
