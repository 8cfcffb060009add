#include "model/numbered_parameters_content.h"

#include "data/data_files.h"
#include "data/tsv.h"
#include "model/reference_data.h"

#include <charconv>
#include <stdexcept>

namespace velmora::model {

namespace {

// The table as the program holds it, once per process.
struct MfxTypeTable {
    std::vector<std::string> typeNames;
    std::vector<std::vector<std::string>> parameterNames;
    std::vector<std::vector<PARAMETER_TYPE>> parameterTypes;
    std::vector<std::uint8_t> pageCount;
    std::vector<std::uint8_t> typeOffset;
    std::vector<std::uint8_t> pageParameterOffset;
    std::vector<std::uint8_t> indexFromType;
    std::vector<int> typeOfRow;
};

// The page rows come from the page-row list (text and whether it is an extra page) and the
// parameter list (row, position, name, kind); the offsets and counts follow from the page
// structure, so they are derived here rather than written down a second time.
MfxTypeTable BuildTable() {
    using NPC = NumberedParametersContent;
    MfxTypeTable table;
    const auto pageRows = data::ParseTsv(data::kMfxPageRowsTsv);
    if (pageRows.size() != NPC::ROW_COUNT) throw std::logic_error("MFX page rows: wrong row count");
    table.parameterNames.resize(NPC::ROW_COUNT);
    table.parameterTypes.resize(NPC::ROW_COUNT);
    for (int r = 0; r < NPC::ROW_COUNT; ++r) {
        const auto& row = pageRows[static_cast<std::size_t>(r)];
        if (row.size() != 3 || ParseReferenceInt(row[0]) != r) throw std::logic_error("MFX page rows: bad row");
        const bool extraPage = row[1] == "yes";
        std::string text = extraPage ? std::string(NPC::EXTRA_PAGE_INDENT, ' ') : std::string();
        text += row[2];
        table.typeNames.push_back(std::move(text));
        // The type is the two-digit number the text begins with.
        table.typeOfRow.push_back(ParseReferenceInt(row[2].substr(0, 2)));
    }
    for (const auto& entry : data::ParseTsv(data::kMfxParametersTsv)) {
        if (entry.size() != 4) throw std::logic_error("MFX parameters: bad line");
        const int r = ParseReferenceInt(entry[0]);
        const auto kind = ParameterTypeFromName(entry[3]);
        if (!NPC::IsRow(r) || !kind ||
            ParseReferenceInt(entry[1]) != static_cast<int>(table.parameterNames[static_cast<std::size_t>(r)].size()))
            throw std::logic_error("MFX parameters: bad entry");
        table.parameterNames[static_cast<std::size_t>(r)].emplace_back(entry[2]);
        table.parameterTypes[static_cast<std::size_t>(r)].push_back(*kind);
    }
    int typeStart = 0;  // first row of the current type
    int parametersBefore = 0;  // parameters of the current type on the rows before r
    for (int r = 0; r < NPC::ROW_COUNT; ++r) {
        const int type = table.typeOfRow[static_cast<std::size_t>(r)];
        if (r > 0 && type != table.typeOfRow[static_cast<std::size_t>(r - 1)]) {
            typeStart = r;
            parametersBefore = 0;
        }
        int pages = 0;
        for (int q = typeStart; q < NPC::ROW_COUNT && table.typeOfRow[static_cast<std::size_t>(q)] == type; ++q) ++pages;
        table.pageCount.push_back(static_cast<std::uint8_t>(pages));
        table.typeOffset.push_back(static_cast<std::uint8_t>(r - type));
        table.pageParameterOffset.push_back(static_cast<std::uint8_t>(parametersBefore));
        parametersBefore += static_cast<int>(table.parameterNames[static_cast<std::size_t>(r)].size());
    }
    // A running count over the types' page counts; past the last type each entry adds one, so
    // entries 68 to 85 point beyond the last row.
    table.indexFromType.push_back(0);
    for (int t = 1; t < NPC::ROW_COUNT; ++t) {
        const int previous = table.indexFromType.back();
        const int step = t <= NPC::TYPE_COUNT ? table.pageCount[static_cast<std::size_t>(previous)] : 1;
        table.indexFromType.push_back(static_cast<std::uint8_t>(previous + step));
    }
    return table;
}

const MfxTypeTable& SharedTable() {
    static const MfxTypeTable table = BuildTable();
    return table;
}

}  // namespace

NumberedParametersContent::NumberedParametersContent()
    : TypeNames(SharedTable().typeNames),
      ParameterNames(SharedTable().parameterNames),
      ParameterTypes(SharedTable().parameterTypes),
      MFXPageCount(SharedTable().pageCount),
      MFXTypeOffset(SharedTable().typeOffset),
      MFXPageParameterOffset(SharedTable().pageParameterOffset),
      MFXIndexFromType(SharedTable().indexFromType) {}

int NumberedParametersContent::FirstPageRow(int type) const {
    return IsMfxType(type) ? MFXIndexFromType[static_cast<std::size_t>(type)] : -1;
}

int NumberedParametersContent::TypeOfRow(int row) const {
    return IsRow(row) ? row - MFXTypeOffset[static_cast<std::size_t>(row)] : -1;
}

int NumberedParametersContent::ParameterCount(int type) const {
    const int first = FirstPageRow(type);
    if (first < 0) return 0;
    int count = 0;
    for (int p = 0; p < MFXPageCount[static_cast<std::size_t>(first)]; ++p)
        count += static_cast<int>(ParameterNames[static_cast<std::size_t>(first + p)].size());
    return count;
}

}  // namespace velmora::model
