#pragma once
// The help table: entries keyed [tone type][page or MFX page row][item][sub-item], grown only by
// Add, read by Find. Plain C++ so that the look-up rules are testable without a window.
#include "help/help_item.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::help {

class HelpTable {
public:
    // Appends one entry. The lists on the way are grown as needed, so an item or page number that
    // nothing uses gets an empty list. `subItem` is not consulted: an entry's sub-item is its position
    // among the entries already added for the same tone type, page and item, so the order of the
    // calls is what keys the per-choice entries. Never fails.
    void Add(std::uint8_t toneType, std::uint8_t page, std::uint8_t item, std::uint8_t subItem,
             std::string heading, std::string headingImage, std::string text, std::string image,
             std::uint16_t spaceAssign);

    // The entry that the panel shows for a key, with the fall-backs: a missing sub-item gives the
    // item's sub-item 0, a missing item the page's [0][0], a missing page the tone type's description
    // [0][0][0]. Nullptr when the tone type is beyond the table or the fall-back target holds no
    // entry: the panel then keeps what it shows.
    const HelpItem* Find(std::uint8_t toneType, std::uint8_t page, std::uint8_t item, std::uint8_t subItem) const;

    // The entry stored exactly at the key, without fall-back; nullptr where there is none.
    const HelpItem* At(std::size_t toneType, std::size_t page, std::size_t item, std::size_t subItem) const;

    std::size_t ToneTypeCount() const { return HelpItems.size(); }
    std::size_t PageCount(std::size_t toneType) const;
    std::size_t ItemCount(std::size_t toneType, std::size_t page) const;
    std::size_t SubItemCount(std::size_t toneType, std::size_t page, std::size_t item) const;
    std::size_t EntryCount() const;

    // Visits every entry with its key, in key order.
    template <typename F>
    void ForEach(F&& visit) const {
        for (std::size_t t = 0; t < HelpItems.size(); ++t)
            for (std::size_t p = 0; p < HelpItems[t].size(); ++p)
                for (std::size_t i = 0; i < HelpItems[t][p].size(); ++i)
                    for (std::size_t s = 0; s < HelpItems[t][p][i].size(); ++s) visit(t, p, i, s, HelpItems[t][p][i][s]);
    }

    // [tone type][page or MFX page row][item][sub-item]. The constructor makes the six tone-type lists
    // (0-4 the tone types in program-type order, 5 the MFX).
    std::vector<std::vector<std::vector<std::vector<HelpItem>>>> HelpItems =
        std::vector<std::vector<std::vector<std::vector<HelpItem>>>>(6);
};

}  // namespace velmora::help
