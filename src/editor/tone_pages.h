#pragma once
// The five tone types and their pages: each type's page list (its own pages and its two MFX pages,
// as its folder names them, then the save and file pages every type has) with the change table of
// every control on them. Built once. No Qt here.
#include "editor/tone_type_pages.h"

#include <array>
#include <cstddef>

namespace velmora::editor {

// The pages of a tone type; built once.
const ToneTypePages& PagesOf(ProgramType type);

// How many pages each tone type's selector lists before its save and file pages, in program-type
// order: the pages the help counts.
std::array<std::size_t, 5> ParameterPageCounts();

}  // namespace velmora::editor
