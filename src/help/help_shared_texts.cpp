/*
 * Supplies wording for the help entries as fixed literals, some of them joined when the arrays are
 * built. The literals are views over static storage; the two Make functions copy them into owned
 * strings on each call and keep no state, so they can be called in any order. A text is identified
 * only by its position in its array. Line breaks are written as \r\n, with a blank line between
 * paragraphs.
 */
#include "help/help_shared_texts.h"

namespace velmora::help {

// Appended straight to the end of another text, so it opens with its own blank line; without those
// breaks NOTE! would run on from the last sentence. The header's extern declaration gives this
// const external linkage, so the include must stay.
const std::string_view kWarning =
    "\r\n\r\nNOTE! The INTEGRA-7 will not report current settings if you change part, tone type or MFX type. This app "
    "will use default settings instead.\r\nIf you want to use current settings rather than default settings, go back "
    "to main page (tap return button), change part and/or tone and/or MFX type on the INTEGRA-7 front panel, and then "
    "go to Edit Sound again.";

namespace {

// The – and × are not ASCII: their bytes depend on the source and execution character sets given
// to the compiler, so a changed encoding setting can garble this text.
constexpr std::string_view kPcmSynthToneDescription =
    "These are sounds that were called 'patches' on previous Roland synthesizers.\r\n\r\nThey have been tuned "
    "specifically for the INTEGRA-7. One PCM synth tone can consist of up to four partials(waves).\r\n\r\nEach tone "
    "has settings for four sets (Partial 1–4) of WAVE, TVF, TVA, and LFO×2, in addition to multi-effect (MFX) "
    "settings.\r\n\r\nYou can create sounds by combining four partials.\r\n\r\nEach partial can be turned on/off, "
    "allowing you to specify which partial (s) will be heard.\r\n";

constexpr std::string_view kPcmDrumKitDescription =
    "These are sounds that were called 'rhythm sets' on previous Roland synthesizers.\r\n\r\nA drum kit is a "
    "collection of percussion instrument sounds, with one sound assigned to each key (note number).\r\n\r\nEach drum "
    "kit has 88 partials, one per key. Each partial has settings for WAVE, TVF and TVA, and up to four wave "
    "generators can be combined in one partial (WMT, Wave Mix Table).\r\n\r\nIn addition, a drum kit has six "
    "compressor and equalizer units (COMP+EQ). They work on the part chosen by the Drum Comp+EQ Assign setting.\r\n";

// Ends without a line break because each own part below begins with two, which leaves exactly one
// blank line at the joint.
constexpr std::string_view kSuperNaturalSharedParagraph =
    "SuperNATURAL sounds add playing enhancements that imitate the way the real instrument responds when it is "
    "played.\r\n\r\nTo get the most out of them, read the INTEGRA-7 manual or watch the online video demonstrations.";

constexpr std::string_view kSuperNaturalAcousticOwnPart =
    "\r\n\r\nThe acoustic tones are based on recorded samples of actual instruments.\r\n\r\nFor each tone, there are "
    "instrument settings (INST) and multi-effect settings (MFX).\r\n\r\nThe instrument settings let you make settings "
    "for the tone and its parameters.\r\n";

constexpr std::string_view kSuperNaturalSynthOwnPart =
    "\r\n\r\nThe synth tones are based on samples of synthesized instruments.\r\n\r\nEach tone has three partials, "
    "each with settings for OSC, FILTER, AMP and LFO, in addition to multi-effect (MFX) settings.\r\n";

constexpr std::string_view kSuperNaturalDrumOwnPart =
    "\r\n\r\nThe drum kits are based on recorded drums, percussion sounds and synthesized effects.\r\n\r\nEach drum "
    "kit has 62 partials, one per key, each with drum instrument settings, in addition to compressor, equalizer and "
    "multi-effect (MFX) settings. Every partial uses one wave generator.\r\n\r\nThe six compressor and equalizer units "
    "(COMP+EQ) work on the part chosen by the Drum Comp+EQ Assign setting.\r\n";

}  // namespace

// Slots follow from counting: five names fill 0 to 4, so the part selector's text lands at 5, the
// tone type selector's at 6 and the return button's at 16. A text inserted in the middle shifts
// every later index.
std::array<std::string, 17> MakeCommonStrings() {
    // Neighbouring literals without a comma fuse into one string. A comma lost between two plain
    // literals therefore still compiles: later entries move down by one and slot 16 becomes empty.
    // One entry too many is a compile error.
    return {
        "PCM synth tone",
        "PCM drum kit",
        "SuperNATURAL acoustic tone",
        "SuperNATURAL synth tone",
        "SuperNATURAL drum kit",
        std::string("The part selector selects what part you want to work in. You will edit the sound currently "
                    "selected for that part.") +
            std::string(kWarning),
        std::string("The tone type selector selects what type of tone you want to use: PCM synth tone/PCM drum "
                    "kit/SuperNATURAL acoustic tone/SuperNATURAL synth tone/SuperNATURAL drum kit. You will edit the "
                    "sound currently selected for that part.") +
            std::string(kWarning),
        "The page selector selects what parameter page you want to work with. They correspond to the tabs in "
        "INTEGRA-7 edit screen.",
        "Tones can combine up to 4 different sounds, called partials. The partial selector selects what partial you "
        "are currently working on.",
        "This is the name of the sound played for the selected key.",
        "Drum kits can have one tone per keyboard key. The key selector selects what key (note number) you are "
        "currently working on.",
        "The Tone Category selector selects the type of instrument, like a sound group. This is mostly informative "
        "but will change the setting in INTEGRA-7.\r\n\r\nNOTE\r\nThe sound listings on the main page is based on "
        "the official sound list. If you change Tone Category for a preset sound, it will not reflect in the main "
        "page.",
        "Sets chorus send level for all MFX types.",
        "Sets reverb send level for all MFX types.",
        "Starts or stops sample music (phrase).",
        "Reset INTEGRA-7 and the editor to the initial state for the current tone type.\r\n\r\nThis is the same as "
        "'PART INIT' in the INTEGRA-7 menu.",
        "Returns you to the librarian (the main page).",
    };
}

// Same order as the names in slots 0 to 4 of MakeCommonStrings: index 2 is the SuperNATURAL
// acoustic tone in both.
std::array<std::string, 5> MakeMainPageDescriptions() {
    // Each + below builds a new string and leaves this one unchanged for the next use.
    const std::string shared(kSuperNaturalSharedParagraph);
    return {
        std::string(kPcmSynthToneDescription),
        std::string(kPcmDrumKitDescription),
        shared + std::string(kSuperNaturalAcousticOwnPart),
        shared + std::string(kSuperNaturalSynthOwnPart),
        shared + std::string(kSuperNaturalDrumOwnPart),
    };
}

}  // namespace velmora::help
