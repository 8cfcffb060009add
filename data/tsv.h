#pragma once
// Splitting of the embedded TSV files into rows of fields. The views point into the embedded data,
// which lives for the whole run, so nothing is copied.
#include <string_view>
#include <vector>

namespace velmora::data {

using TsvRow = std::vector<std::string_view>;

// Every line after the header, split at tabs. A trailing CR is dropped; empty lines are skipped.
std::vector<TsvRow> ParseTsv(std::string_view text, bool skipHeader = true);

// The fields of one line.
TsvRow SplitTsvLine(std::string_view line);

}  // namespace velmora::data
