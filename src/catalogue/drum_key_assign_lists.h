#pragma once
// The instrument name on every key (21-108) of every preset drum kit. Row 0 is a header (two empty
// texts, then "21" to "108"); every further row is group, kit name, then 88 key names ("" where the
// name is not known). Rows for user kits are appended behind the preset rows.
#include <string>
#include <vector>

namespace velmora::catalogue {

class DrumKeyAssignLists {
public:
    DrumKeyAssignLists();
    std::vector<std::vector<std::string>> ToneNames;

    static constexpr int FIRST_KEY = 21;
    static constexpr int LAST_KEY = 108;
    static constexpr int KEY_COUNT = LAST_KEY - FIRST_KEY + 1;  // 88
    static constexpr int ROW_TEXTS = KEY_COUNT + 2;             // 90
};

}  // namespace velmora::catalogue
