#pragma once
// The MFX type table: for each of the 68 MFX types the text by which the user picks it and the name
// and control kind of each of its parameters. Types with many parameters spread them over two or
// three editor pages, so the table is kept by page: 86 page rows, the first pages of the 68 types in
// type order, each followed by the extra pages of its type. A type's parameters are numbered 0, 1, 2,
// ... across its page rows; parameter k lives in the MFX block's four-nibble field at 17 + 4k.
//
// The contents are constants of the program, built once per process and shared by every instance
// (the MFX block record makes one per reply), so an instance costs nothing to make. The fields are
// read directly, as arrays indexed by page row (or by MFX type for MFXIndexFromType); they are
// views of the shared constants, so instances copy and assign freely.
#include "model/parameter_type.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmora::model {

class NumberedParametersContent {
public:
    static constexpr int TYPE_COUNT = 68;  // MFX types 0-67
    static constexpr int ROW_COUNT = 86;   // page rows 0-85
    static constexpr int EXTRA_PAGE_INDENT = 8;         // blanks in front of an extra page's text

    NumberedParametersContent();

    // Entry r: the selector text of page row r ("04:Step filter band 1 - 8"); an extra page's text
    // is preceded by eight blanks, so the selector shows it indented under its type.
    std::span<const std::string> TypeNames;
    // Entry r: the names and kinds of row r's parameters, in page order, of equal length (row 0,
    // "00:Thru", holds two empty arrays).
    std::span<const std::vector<std::string>> ParameterNames;
    std::span<const std::vector<PARAMETER_TYPE>> ParameterTypes;
    // Entry r: the number of page rows of row r's type (1, 2 or 3).
    std::span<const std::uint8_t> MFXPageCount;
    // Entry r: r minus row r's MFX type (the number of extra pages among rows 0 to r).
    std::span<const std::uint8_t> MFXTypeOffset;
    // Entry r: the number of row r's first parameter among its type's numbered parameters.
    std::span<const std::uint8_t> MFXPageParameterOffset;
    // Entry t (86 entries): the first page row of MFX type t. Entries 68 to 85 hold 86 to 103 and
    // name no row, so a type from the module must pass IsMfxType (or FirstPageRow) first.
    std::span<const std::uint8_t> MFXIndexFromType;

    // Whether the module's MFX type byte names a type of the table (a short reply gives 255).
    static constexpr bool IsMfxType(int type) { return type >= 0 && type < TYPE_COUNT; }
    static constexpr bool IsRow(int row) { return row >= 0 && row < ROW_COUNT; }

    // The checked look-ups: -1 where the type or row has no entry.
    int FirstPageRow(int type) const;  // MFXIndexFromType[type] for a known type
    int TypeOfRow(int row) const;      // row - MFXTypeOffset[row]
    // The number of parameters of a type over all its page rows; 0 for an unknown type.
    int ParameterCount(int type) const;
};

}  // namespace velmora::model
