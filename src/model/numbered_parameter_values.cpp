/*
 * Loads the MFX default values from the embedded text list once and gives each instance its own
 * copy. The first construction parses and checks the list; later ones copy the finished table.
 */
#include "model/numbered_parameter_values.h"

#include "data/data_files.h"
#include "data/tsv.h"
#include "model/reference_data.h"

#include <stdexcept>

namespace velmora::model {

namespace {

using Table = std::array<NumberedParameterValues::TypeValues, NumberedParameterValues::TYPE_COUNT>;

Table BuildTable() {
    Table table{};
    const auto rows = data::ParseTsv(data::kMfxDefaultValuesTsv);
    // The row number must equal the position, so a missing, doubled or reordered row throws
    // instead of shifting the defaults of later types.
    if (rows.size() != NumberedParameterValues::TYPE_COUNT) throw std::logic_error("MFX defaults: wrong row count");
    for (std::size_t type = 0; type < rows.size(); ++type) {
        const auto& row = rows[type];
        if (row.size() != 1 + NumberedParameterValues::PARAMETER_COUNT ||
            ParseReferenceInt(row[0]) != static_cast<int>(type))
            throw std::logic_error("MFX defaults: bad row");
        for (std::size_t k = 0; k < NumberedParameterValues::PARAMETER_COUNT; ++k) {
            const int value = ParseReferenceInt(row[k + 1]);
            if (value < 0 || value > 0xFFF) throw std::logic_error("MFX defaults: value beyond 12 bits");
            table[type][k] = static_cast<std::uint16_t>(value);
        }
    }
    return table;
}

}  // namespace

NumberedParameterValues::NumberedParameterValues() {
    // If BuildTable throws, the static stays uninitialised and the next construction tries again.
    static const Table table = BuildTable();
    Parameters = table;
}

std::span<const std::uint16_t> NumberedParameterValues::ValuesOf(int type) const {
    if (type < 0 || type >= TYPE_COUNT) return {};
    return Parameters[static_cast<std::size_t>(type)];
}

}  // namespace velmora::model
