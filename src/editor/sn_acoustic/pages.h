#pragma once
// The page list of a SuperNATURAL acoustic tone (sn_acoustic/pages.cpp), and the rows of its common
// block as the pages' controls name them. No Qt here.
#include "editor/kit/blocks.h"
#include "editor/kit/bound.h"
#include "editor/tone_type_pages.h"

#include <string>
#include <vector>

namespace velmora::editor::sna {

template <class T>
kit::Bound Common(T model::SuperNATURALAcousticToneCommon::*member) {
    return kit::Bind(&SuperNATURALAcousticToneCommonOf, member);
}

// A list's texts: `head` and each value from `from` to `to`, a positive one with its "+" where `plus`.
std::vector<std::string> Numbered(const std::string& head, int from, int to, bool plus);

}  // namespace velmora::editor::sna

namespace velmora::editor {

// "Common" and "Instrument", then the MFX pages.
void AddSuperNATURALAcousticTonePages(ToneTypePages& pages);

}  // namespace velmora::editor
