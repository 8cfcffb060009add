#pragma once
// Which help entry a control of the tone editor asks for. The editor knows its controls; these
// functions hold the rules that turn a control's tag, kind and choice into a key, so every focus and
// selection handler of the editor asks in the same way.
#include "help/help_tag.h"

#include <cstdint>
#include <optional>

namespace velmora::help {

// Tone types 0-4 are those of the editor's program type; 5 holds the MFX help, whose pages are the
// rows of the MFX page selector (0-85) and whose items carry no offset.
inline constexpr std::uint8_t kMfxToneType = 5;
inline constexpr std::uint8_t kToneTypeCount = 5;
inline constexpr std::uint8_t kMfxPageRowCount = 86;
// Items 1-12 of every page are the top-bar controls, item 0 of page 0 the tone type's description,
// so a page control k asks for item kSkip + k.
inline constexpr std::uint8_t kSkip = 13;

struct HelpKey {
    std::uint8_t toneType = 0;
    std::uint8_t page = 0;
    std::uint8_t item = 0;
    std::uint8_t subItem = 0;
    friend bool operator==(const HelpKey&, const HelpKey&) = default;
};

// The kinds of control that the help serves on focus. A focused control of another kind asks for
// nothing.
enum class ControlKind : std::uint8_t { ComboBox, Slider, CheckBox, TextBox, Button, Other };

// The twelve controls of the editor's top bar, with their item numbers on page 0.
enum class TopBarControl : std::uint8_t {
    PartSelector = 1,                // cbEditTone_PartSelector
    SynthesizerType = 2,             // cbEditTone_SynthesizerType
    ParameterPages = 3,              // cbEditTone_ParameterPages
    PartialSelector = 4,             // cbEditTone_PartialSelector
    KeyName = 5,                     // tbEditTone_KeyName
    KeySelector = 6,                 // cbEditTone_KeySelector
    InstrumentCategorySelector = 7,  // cbEditTone_InstrumentCategorySelector
    ChorusSendLevel = 8,             // slEditToneChorusSendLevel
    ReverbSendLevel = 9,             // slEditToneReverbSendLevel
    Play = 10,                       // btnEditTone_Play
    Reset = 11,                      // btnEditTone_Reset
    Return = 12,                     // btnEditTone_Return
};

// Keeps a number to the 8 bits that a key holds, as the table's indices do: -1 (a combo box without a
// selection) becomes 255, which falls back to sub-item 0.
constexpr std::uint8_t KeepTo8Bits(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

// A control of a tone page (its tag a HelpTag) got the focus: [t][p][Skip + item][sub-item], the
// sub-item being a combo box's selected index and the tag's sub-item for every other kind.
// `selectedIndex` is read only for a combo box. Nothing for a kind the help does not serve.
std::optional<HelpKey> PageControlKey(std::uint8_t toneType, std::uint8_t page, HelpTag tag, ControlKind kind,
                                      int selectedIndex = 0, std::uint8_t skip = kSkip);

// A control of the MFX page (its HelpTag inside its Buddy) got the focus, or an MFX combo box got a
// new selection: [5][row][item][tag sub-item, plus the selected index for a combo box], no Skip.
// `mfxPageRow` is the row on show: the MFX type plus its page offset.
std::optional<HelpKey> MfxControlKey(std::uint8_t mfxPageRow, HelpTag tag, ControlKind kind, int selectedIndex = 0);

// The MFX type selector got the focus: always row 0, whatever row is on show.
constexpr HelpKey MfxTypeSelectorKey() { return {kMfxToneType, 0, 0, 0}; }

// The MFX page has been built: the row that the type selector shows.
constexpr HelpKey MfxPageBuiltKey(int typeSelectorIndex) {
    return {kMfxToneType, KeepTo8Bits(typeSelectorIndex), 0, 0};
}

// The tone type's description: what the panel's own elements and its help button ask for, and what a
// PCM synth tone shows once its page has been built after a read.
constexpr HelpKey DescriptionKey(std::uint8_t toneType) { return {toneType, 0, 0, 0}; }

// A top-bar control got the focus: asked for on page 0 whatever page is on show.
constexpr HelpKey TopBarKey(std::uint8_t toneType, TopBarControl control) {
    return {toneType, 0, static_cast<std::uint8_t>(control), 0};
}

}  // namespace velmora::help
