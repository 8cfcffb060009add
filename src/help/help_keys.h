#pragma once
// Which help entry a control of the tone editor asks for. A control is known to the help by its name:
// a tone page control by its objectName, an MFX page control by the MFX parameter it stands for (the
// module's MFX table names each, "MFX_TRE_DEPTH"), since the MFX page's own control names only count
// places on the page row. So inserting a control moves no other control's help. These functions hold
// the rules that turn a control's name, kind and choice into a key, so every focus and selection
// handler of the editor asks in the same way.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::help {

// Tone types 0-4 are those of the editor's program type; 5 holds the MFX help, whose pages are the
// rows of the MFX page selector (0-85).
inline constexpr std::uint8_t kMfxToneType = 5;
inline constexpr std::uint8_t kToneTypeCount = 5;
inline constexpr std::uint8_t kMfxPageRowCount = 86;
// The name of a page's own entry: the tone type's description on page 0 (see HelpTable::Find).
inline constexpr std::string_view kPageEntry = "";

struct HelpKey {
    std::uint8_t toneType = 0;
    std::uint8_t page = 0;
    std::string control;  // the control's name on its page; kPageEntry for the page's own entry
    std::uint8_t subItem = 0;
    friend bool operator==(const HelpKey&, const HelpKey&) = default;
};

// The kinds of control that the help serves on focus. A focused control of another kind asks for
// nothing.
enum class ControlKind : std::uint8_t { ComboBox, Slider, CheckBox, TextBox, Button, Other };

// The twelve controls of the editor's top bar; each is asked for by its objectName on page 0.
enum class TopBarControl : std::uint8_t {
    PartSelector,
    SynthesizerType,
    ParameterPages,
    PartialSelector,
    KeyName,
    KeySelector,
    InstrumentCategorySelector,
    ChorusSendLevel,
    ReverbSendLevel,
    Play,
    Reset,
    Return,
};
inline constexpr std::size_t kTopBarControlCount = 12;

// The objectName of a top-bar control ("cbEditTone_PartSelector", ...).
std::string_view TopBarControlName(TopBarControl control);
// Whether a name is one of the top-bar controls', whose entries every page of a tone type shares.
bool IsTopBarControlName(std::string_view name);

// Keeps a number to the 8 bits that a key holds, as the table's indices do: -1 (a combo box without a
// selection) becomes 255, which falls back to sub-item 0.
constexpr std::uint8_t KeepTo8Bits(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

// A control of a tone page got the focus: [t][p][its name][sub-item], the sub-item being a combo
// box's selected index and 0 for every other kind. `selectedIndex` is read only for a combo box.
// Nothing for a kind the help does not serve.
std::optional<HelpKey> PageControlKey(std::uint8_t toneType, std::uint8_t page, std::string_view control,
                                      ControlKind kind, int selectedIndex = 0);

// A control of the MFX page got the focus, or an MFX combo box got a new selection:
// [5][row][the MFX parameter's name][the selected index for a combo box, else 0]. `mfxPageRow` is the
// row on show: the MFX type plus its page offset.
std::optional<HelpKey> MfxControlKey(std::uint8_t mfxPageRow, std::string_view parameter, ControlKind kind,
                                     int selectedIndex = 0);

// The MFX type selector (by its name) got the focus: always row 0, whatever row is on show.
inline HelpKey MfxTypeSelectorKey(std::string_view selector) { return {kMfxToneType, 0, std::string(selector), 0}; }

// The MFX page has been built: the row's own entry, which is its first parameter's.
inline HelpKey MfxPageBuiltKey(int typeSelectorIndex) {
    return {kMfxToneType, KeepTo8Bits(typeSelectorIndex), std::string(kPageEntry), 0};
}

// An entry the help makes itself rather than a tone type's help file: a page's own entry (the
// description) or a top-bar control's.
inline bool IsSharedEntry(std::string_view control) { return control == kPageEntry || IsTopBarControlName(control); }

// The tone type's description: what the panel's own elements and its help button ask for, and what a
// PCM synth tone shows once its page has been built after a read.
inline HelpKey DescriptionKey(std::uint8_t toneType) { return {toneType, 0, std::string(kPageEntry), 0}; }

// A top-bar control got the focus: asked for on page 0 whatever page is on show.
inline HelpKey TopBarKey(std::uint8_t toneType, TopBarControl control) {
    return {toneType, 0, std::string(TopBarControlName(control)), 0};
}

}  // namespace velmora::help
