/*
 * Walks the text line by line and splits each kept line at its tabs; the fields are views, so the
 * caller's text must outlive the rows.
 */
#include "data/tsv.h"

namespace velmora::data {

TsvRow SplitTsvLine(std::string_view line) {
    TsvRow fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // What follows the last tab is a field even when empty: "a\t" gives "a" and "".
        if (tab == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

std::vector<TsvRow> ParseTsv(std::string_view text, bool skipHeader) {
    std::vector<TsvRow> rows;
    std::size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        // Without a final newline, pos becomes size + 1 below, which ends the loop.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Tested before the empty-line skip, so a blank first line still counts as the header.
        if (first) {
            first = false;
            if (skipHeader) continue;
        }
        if (line.empty()) continue;
        rows.push_back(SplitTsvLine(line));
    }
    return rows;
}

}  // namespace velmora::data
