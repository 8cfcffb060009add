/*
 * Builds the list of SuperNATURAL acoustic instruments from an embedded table and answers lookups
 * in it. The constructor groups consecutive table rows into instruments, gives each a position in
 * its bank and uses that position to pick its mask row. The lookups scan the finished list in
 * order and return pointers into it, which stay valid because the shared instance is const and is
 * not rebuilt.
 */
#include "model/sn_acoustic_instruments.h"

#include "data/data_files.h"
#include "data/tsv.h"
#include "model/super_natural_acoustic_instrument_list.h"

#include <charconv>
#include <map>
#include <stdexcept>

namespace velmora::model {

namespace {

// The whole field must be a number: from_chars reports an error for an empty field, and the end
// check refuses trailing text.
int Number(std::string_view field) {
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size())
        throw std::logic_error("SN-A modify table: not a number: " + std::string(field));
    return value;
}

// The mask row of each instrument, per bank, by position. The organ, the pianos and each family of
// instruments share a row; ExSN4 counts the module's six instruments.
const std::map<std::string_view, std::vector<std::uint8_t>>& MaskRows() {
    // Each run is a count and a mask row, spread out to one entry per position. In INT the first
    // run covers positions 0 to 8 with row 1, so position 9 gets row 2. An instrument inserted in
    // the table shifts the later positions of its bank, so the runs must change with it; a lookup
    // throws only when a position runs past the end.
    static const std::map<std::string_view, std::vector<std::uint8_t>> rows = [] {
        struct Run {
            int count;
            std::uint8_t row;
        };
        auto expand = [](std::initializer_list<Run> runs) {
            std::vector<std::uint8_t> v;
            for (const Run& r : runs) v.insert(v.end(), static_cast<std::size_t>(r.count), r.row);
            return v;
        };
        return std::map<std::string_view, std::vector<std::uint8_t>>{
            {"INT", expand({{9, 1}, {6, 2}, {8, 4}, {5, 6}, {1, 3}, {2, 5}, {1, 48}, {1, 5}, {3, 7}, {4, 8}, {1, 10},
                            {3, 11}, {1, 37}, {6, 14}, {1, 13}, {1, 34}, {2, 43}, {2, 20}, {5, 15}, {4, 18}, {3, 16},
                            {3, 17}, {1, 46}, {2, 45}, {1, 42}, {1, 47}})},
            {"ExSN1", expand({{2, 6}, {2, 19}, {2, 38}, {1, 39}, {1, 40}, {1, 41}, {1, 44}})},
            {"ExSN2", expand({{4, 18}, {2, 16}, {1, 17}, {8, 19}})},
            {"ExSN3", expand({{2, 7}, {3, 8}, {1, 10}, {2, 11}})},
            {"ExSN4", expand({{3, 7}, {1, 36}, {2, 7}})},
            {"ExSN5", expand({{11, 15}})},
        };
    }();
    return rows;
}

}  // namespace

// The first call parses the table, so a malformed table throws from here and not at program start.
const SnAcousticInstruments& SnAcousticInstruments::Get() {
    static const SnAcousticInstruments instruments;
    return instruments;
}

SnAcousticInstruments::SnAcousticInstruments() {
    banks = SuperNaturalAcousticInstrumentList().Banks;
    // inst_variation inst_number instrument mono_poly set modify_param offset name min max init description
    for (const auto& f : data::ParseTsv(data::kSnAcousticModifyTsv)) {
        if (f.size() < 11) throw std::logic_error("SN-A modify table: short row");
        const int lsb = Number(f[0]), number = Number(f[1]);
        // Rows of one instrument must stand together, since only the last instrument is compared.
        // A pair that came back later would start a second entry and move the positions after it.
        if (all.empty() || all.back().bankSelectLsb != lsb || all.back().number != number) {
            const std::string_view full = f[2];
            const auto colon = full.find(": ");
            if (colon == std::string_view::npos) throw std::logic_error("SN-A modify table: no bank in " + std::string(full));
            SnAcousticInstrument i;
            i.bankSelectLsb = static_cast<std::uint8_t>(lsb);
            i.number = static_cast<std::uint8_t>(number);
            i.bank = std::string(full.substr(0, colon));
            i.name = std::string(full.substr(colon + 2));
            // The position is the number of instruments already listed for the same bank, so table
            // order decides it.
            i.position = 0;
            for (const auto& other : all)
                if (other.bank == i.bank) ++i.position;
            const auto& masks = MaskRows();
            const auto rows = masks.find(i.bank);
            if (rows == masks.end() || static_cast<std::size_t>(i.position) >= rows->second.size())
                throw std::logic_error("SN-A modify table: no mask row for " + std::string(full));
            i.maskRow = rows->second[static_cast<std::size_t>(i.position)];
            all.push_back(std::move(i));
        }
        // The instrument is already in the list here, so all.back() is the one this row belongs
        // to. Parameter numbers count from 1: number 1 goes to index 0. A repeated number replaces
        // the earlier range.
        const int n = Number(f[5]);
        if (n < 1 || n > static_cast<int>(kSnAcousticModifyParameters.size())) throw std::logic_error("SN-A modify table: bad parameter number");
        // The twelfth column, the description, may be absent; the name column then serves as the
        // range's name.
        all.back().modify[static_cast<std::size_t>(n - 1)] =
            ModifyRange{Number(f[8]), Number(f[9]), Number(f[10]), std::string(f.size() > 11 ? f[11] : f[7])};
    }
}

const SnAcousticInstrument* SnAcousticInstruments::Find(int bankSelectLsb, int number) const {
    for (const auto& i : all)
        if (i.bankSelectLsb == bankSelectLsb && i.number == number) return &i;
    return nullptr;
}

const SnAcousticInstrument* SnAcousticInstruments::At(std::string_view bank, int position) const {
    for (const auto& i : all)
        if (i.bank == bank && i.position == position) return &i;
    return nullptr;
}

// Table order is also position order, so no sorting is needed. An unknown bank gives an empty
// list.
std::vector<const SnAcousticInstrument*> SnAcousticInstruments::OfBank(std::string_view bank) const {
    std::vector<const SnAcousticInstrument*> list;
    for (const auto& i : all)
        if (i.bank == bank) list.push_back(&i);
    return list;
}

// Variation rows number instruments from 1 and positions start at 0, so position 0 matches Number
// 1.
const SuperNATURALAcousticToneVariation* SnAcousticInstruments::VariationOf(
    const SnAcousticInstrument& instrument) const {
    // By number, not by name: a user tone or a renamed tone keeps its instrument's variations.
    for (const auto& row : variations.SuperNATURALAcousticToneVariation)
        if (row.Bank == instrument.bank && row.Number == instrument.position + 1) return &row;
    return nullptr;
}

}  // namespace velmora::model
