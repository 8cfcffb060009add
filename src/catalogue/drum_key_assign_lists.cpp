#include "catalogue/drum_key_assign_lists.h"

#include "data/data_files.h"
#include "data/tsv.h"

namespace velmora::catalogue {

DrumKeyAssignLists::DrumKeyAssignLists() {
    static const std::vector<std::vector<std::string>> rows = [] {
        std::vector<std::vector<std::string>> out;
        for (const auto& fields : data::ParseTsv(data::kDrumKeyNamesTsv, /*skipHeader=*/false)) {
            std::vector<std::string> row(ROW_TEXTS);
            for (std::size_t c = 0; c < fields.size() && c < row.size(); ++c) row[c] = std::string(fields[c]);
            out.push_back(std::move(row));
        }
        return out;
    }();
    ToneNames = rows;
}

}  // namespace velmora::catalogue
