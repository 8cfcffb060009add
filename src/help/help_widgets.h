#pragma once
// The glue between the editor's widgets and the key rules of help_keys.h: which kind of control a
// widget is, its selected choice, and the HelpTag that a page builder gives it. The editor's focus and
// selection handlers ask with these, so every control is served by the same rules.
#include "help/help_keys.h"
#include "help/help_tag.h"

#include <optional>

class QObject;

namespace velmora::help {

// Keeps a control's help position on the control itself (a dynamic property), so any widget can
// carry one without a subclass.
void SetHelpTag(QObject* control, HelpTag tag);
std::optional<HelpTag> HelpTagOf(const QObject* control);

// Combo box, slider, check box, text box (line or text edit, label) or button; Other for the rest.
ControlKind KindOfControl(const QObject* control);

// A combo box's selected index (-1 without a selection); 0 for every other control.
int SelectedIndexOf(const QObject* control);

// The key of a focused tone-page control that carries a HelpTag; nothing without a tag or for a kind
// the help does not serve.
std::optional<HelpKey> PageControlKeyOf(const QObject* control, std::uint8_t toneType, std::uint8_t page,
                                        std::uint8_t skip = kSkip);

// The key of a focused MFX-page control, or of an MFX combo box with a new choice. The tag is the one
// inside the control's Buddy.
std::optional<HelpKey> MfxControlKeyOf(const QObject* control, HelpTag buddyTag, std::uint8_t mfxPageRow);

}  // namespace velmora::help
