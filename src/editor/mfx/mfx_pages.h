#pragma once
// The MFX page of every tone type, made from the MFX type table for the page row shown, and the MFX
// control page of every tone type (four rows of source, assign and sense), with the change rows of
// the latter and of the MFX type selector. Pages as data (kit/page_description.h); no Qt.
#include "editor/kit/change_table.h"
#include "editor/edit_state.h"
#include "editor/kit/page_description.h"
#include "editor/tone_type_pages.h"

#include <string>

namespace velmora::editor {

inline constexpr const char* MFX_TYPE_SELECTOR = "cbEditTone_MFXType";

// The MFX page: row 0 the type selector, then one row per parameter of the page row shown (each
// control's Buddy names its parameter, which its help is found by), Hz/Note and Ms/Note groups as a
// switch row and a time row and a note row that share one grid row, a check-box slider pair in one
// row.
PageSpec BuildMfxPage(const EditState& state);

// The names of an MFX control page's controls, per tone type.
struct MfxControlNames {
    std::string source, assign, sense, senseLabel;  // each completed by the row's digit 0-3
    bool drumKitTexts = false;                      // "Source n: ...", "Assign: ...", one sense caption
};
const MfxControlNames& MfxControlNamesOf(ProgramType type);
std::string MfxSenseCaption(ProgramType type, int row);

// The MFX control page of the tone type.
PageSpec BuildMfxControlPage(const EditState& state);

// Appends the MFX page and the MFX control page to a tone type's list under the names its page
// selector gives them, and adds the change rows of the MFX type selector and of each MFX control's
// source, assign and sense.
void AddMfxPages(ToneTypePages& pages, std::string mfxName, std::string mfxControlName);

// A Hz/Note or Ms/Note switch, by its name: the time row's number and " Hz/Note" or " Ms/Note". The
// rows it shows are named for its place j on the page (its binding's ParameterNumber): the time
// row's controls "tbHz"/"slHz" + (j + 1), the note row's "tbNote"/"cbNote" + (j + 2).
bool IsRateSwitch(const std::string& name);

}  // namespace velmora::editor
