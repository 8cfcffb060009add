/*
 * Works out the order in which a file holds the blocks: each row of the header's table gets a sort
 * key, and the row numbers are sorted by it. A build check ties the table's size to the records of
 * the set.
 */
#include "studioset/storage/studio_set_file_blocks.h"

#include "core/data_contract_xml.h"

#include <algorithm>
#include <numeric>

namespace velmora::studioset::file_blocks {
namespace {

// A record added to the set stops the build here until the table has its row.
[[maybe_unused]] void EveryRecordHasItsRow(const model::StudioSet& set) {
    [[maybe_unused]] const auto& [systemCommon, common, chorus, reverb, surround, masterEq, mainSettings, keyboard,
                                  scaleTune, partMidi, partSurround, partEq, midi] = set;
    static_assert(kBlockCount == 13, "one row per record of the studio set");
}

}  // namespace

const std::array<std::size_t, kBlockCount>& FileOrder() {
    static const auto order = [] {
        std::array<core::FileMember, kBlockCount> keys;
        std::size_t row = 0;
        ForEach([&](const auto& block) {
            bool added = false;
            // Only list rows have this flag, so the blocks held once sort with the older members.
            // `Midi` is the one row that sets it, and so comes after `SystemCommon`.
            if constexpr (kIsList<std::remove_cvref_t<decltype(block)>>) added = block.added;
            keys[row++] = {block.name, added};
        });
        std::array<std::size_t, kBlockCount> rows;
        std::iota(rows.begin(), rows.end(), std::size_t{0});
        std::stable_sort(rows.begin(), rows.end(), [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        return rows;
    }();
    return order;
}

}  // namespace velmora::studioset::file_blocks
