#pragma once
// The glue between the editor's widgets and the key rules of help_keys.h: which kind of control a
// widget is, its selected choice, and the name it is known by. The editor's focus and selection
// handlers ask with these, so every control is served by the same rules.
#include "help/help_keys.h"

#include <optional>
#include <string_view>

class QObject;

namespace velmora::help {

// Combo box, slider, check box, text box (line or text edit, label) or button; Other for the rest.
ControlKind KindOfControl(const QObject* control);

// A combo box's selected index (-1 without a selection); 0 for every other control.
int SelectedIndexOf(const QObject* control);

// The key of a focused tone-page control, by its objectName; nothing for a control without a name or
// of a kind the help does not serve.
std::optional<HelpKey> PageControlKeyOf(const QObject* control, std::uint8_t toneType, std::uint8_t page);

// The key of a focused MFX-page control, or of an MFX combo box with a new choice, by the MFX
// parameter it stands for (its Buddy names it).
std::optional<HelpKey> MfxControlKeyOf(const QObject* control, std::string_view parameter, std::uint8_t mfxPageRow);

}  // namespace velmora::help
