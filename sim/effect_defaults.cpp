/*
 * Parses the chorus and reverb table once, on first use, and answers lookups from that result
 * afterwards. The rows and the problem list come from the same pass over the data. A bad row is
 * reported and skipped, and reading goes on with the next one.
 */
#include "sim/effect_defaults.h"

#include "data/data_files.h"
#include "data/tsv.h"

#include <charconv>

namespace velmora::sim {
namespace {

struct Table {
    std::vector<EffectDefaults> rows;
    std::vector<std::string> problems;
};

// Succeeds only if the whole text is one decimal int: an empty text, trailing characters and an
// out-of-range number all fail.
bool ParseInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

const Table& TheTable() {
    static const Table table = [] {
        Table t;
        for (const auto& row : data::ParseTsv(data::kChorusReverbDefaultsTsv)) {
            int type = 0;
            if (row.size() != 4 || (row[0] != "CHO" && row[0] != "REV") || !ParseInt(row[1], type)) {
                t.problems.push_back("unreadable row: " + std::string(row.empty() ? "" : row[0]));
                continue;
            }
            std::vector<int> values;
            bool good = true;
            std::string_view rest = row[3];
            // A single blank ends each value, so two blanks in a row give an empty piece, which
            // fails and drops the whole row.
            while (!rest.empty() && good) {
                const std::size_t blank = rest.find(' ');
                int v = 0;
                good = ParseInt(rest.substr(0, blank), v);
                // Shifts a signed table value to its stored form: -5 becomes 32763 and 0 becomes
                // 32768.
                values.push_back(v + 32768);
                rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
            }
            if (!good || values.empty()) {
                t.problems.push_back("unreadable values of " + std::string(row[0]) + " " + std::string(row[1]));
                continue;
            }
            // Made whole at once: GCC 12's optimiser takes a short text assigned into a record built
            // field by field for a read before the write.
            t.rows.push_back(EffectDefaults{std::string(row[0] == "CHO" ? "FH" : "FV"), type, std::move(values)});
        }
        return t;
    }();
    return table;
}

}  // namespace

const std::vector<EffectDefaults>& AllEffectDefaults() { return TheTable().rows; }
const std::vector<std::string>& EffectDefaultsProblems() { return TheTable().problems; }

// The first matching row wins. The pointer stays valid because the table is const once built.
const EffectDefaults* FindEffectDefaults(std::string_view block, int type) {
    for (const EffectDefaults& d : TheTable().rows)
        if (d.block == block && d.type == type) return &d;
    return nullptr;
}

std::string EffectParameterName(std::string_view block, int n) {
    return (block == "FH" ? "NEFH_CHO_PRM" : "NEFV_REV_PRM") + std::to_string(n);
}

}  // namespace velmora::sim
