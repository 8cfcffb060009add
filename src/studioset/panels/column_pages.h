#pragma once
// The controls of the second column, each panel a list of kit controls over the page model's
// studio set: every control names its object name, its caption, its value text and the row it edits
// of the set's records, which gives its map parameter and its field (for the numbered parameters of
// chorus and reverb the type's own parameter, "CHO_DLY_FBK", from the module's effect texts). The
// lists are built once and shared by every page.
#include "editor/kit/bound.h"
#include "editor/kit/page.h"
#include "model/studio_set.h"
#include "studioset/set_state.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora::studioset::panels {

namespace kit = editor::kit;

const kit::Page& SystemCommonPage();
const kit::Page& VoiceReservePage();
const kit::Page& SurroundPage();
const kit::Page& MasterEqPage();
// The studio-set common controls beside the panels: external part, drum comp/EQ, effect switches,
// solo part, tempo, tone control sources.
const kit::Page& StudioSetCommonPage();

// What every chorus type has (type, level, outputs), and the parameters of one type (1-3); null
// for a type without parameters of its own (off) or one the module does not have.
const kit::Page& ChorusPage();
const kit::Page* ChorusTypePage(int type);
const kit::Page& ReverbPage();
const kit::Page* ReverbTypePage(int type);  // 1-5 share one layout, 6 the GM2 reverb's

// The type in force as the model holds it; none while the block is not read.
std::optional<int> ChorusTypeInForce(const StudioSetState& state);
std::optional<int> ReverbTypeInForce(const StudioSetState& state);

// The entry of a control-source list that stands for no value the user may choose.
inline constexpr const char* kNotAvailable = "N/A";

// A list whose caption is a label of its own name ("cbX" has "tbX"); with `showChoice` the label
// reads the caption followed by the entry chosen.
kit::Control NamedCaption(kit::Control c, bool showChoice = false);

// The studio set's own record that `records` names, null until its block is read: a panel's
// controls bind their rows in it, kit::Bind(&Own<&model::StudioSet::Common>, &model::StudioSet_Common::Tempo).
template <auto records>
auto* Own(StudioSetState& s) {
    auto& record = s.set.*records;
    return record ? &*record : nullptr;
}

// A list of the module's texts of the bound row's parameter (module_texts.h).
kit::Control ModuleList(std::string name, kit::Bound bound);

}  // namespace velmora::studioset::panels
