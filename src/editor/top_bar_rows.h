#pragma once
// The edit page's top bar as far as it stands for the tone: the category selector and the two send
// levels are parameters like any page control, so they are rows of the one change path
// (ApplyChange: convert, clamp, store, label, message); where each lives comes from the tone type's
// description and the module's map. Also the category lists behind the selector and the shown drum
// key's place in the shared key-name list. No Qt here.
#include "editor/kit/change_table.h"
#include "editor/edit_state.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::editor {

inline constexpr const char* CATEGORY_SELECTOR = "cbEditTone_InstrumentCategorySelector";
inline constexpr const char* CHORUS_SEND_SLIDER = "slEditToneChorusSendLevel";
inline constexpr const char* REVERB_SEND_SLIDER = "slEditToneReverbSendLevel";
inline constexpr const char* CHORUS_SEND_LABEL = "tbEditToneChorusSendLevel";
inline constexpr const char* REVERB_SEND_LABEL = "tbEditToneReverbSendLevel";

// The categories a tone type's category parameter holds: the name of each number ("" for numbers
// without one), and the ways between a number and its entry in a selector that lists only the named.
struct CategoryList {
    const std::vector<std::string>* names = nullptr;
    const std::vector<std::uint8_t>* entryOf = nullptr;   // number -> selector entry
    const std::vector<std::uint8_t>* numberOf = nullptr;  // selector entry -> number
};
// Null for a tone type without a category (the drum kits).
const CategoryList* CategoriesOf(ProgramType type);

// The top bar's rows of the tone type, keyed by the controls' names: the category (where the tone
// type has one) and the MFX block's chorus and reverb send levels with their labels.
const ChangeTable& TopBarChanges(ProgramType type);

// The drum key `key` (counted from the kit's first) in the shared key-name list, which counts its
// keys from note 21; none when the tone is no kit or the list has no such key.
std::optional<std::size_t> SharedKeyNameIndex(ProgramType type, int key, std::size_t listSize);

}  // namespace velmora::editor
