// The second column's own blocks: system common, voice reserve, motional surround, master EQ and the
// studio-set common controls. Each control names its row of the record; where the module counts from
// another zero than the page shows (a key shift of 64 is none, a gain of 15 is 0 dB), the display
// says so, and the model keeps the module's value.
#include "studioset/panels/column_pages.h"

#include "studioset/blocks_at.h"
#include "studioset/panels/module_texts.h"

#include <string>

namespace velmora::studioset::panels {
namespace {

using model::StudioSet;
using model::StudioSetBlock;

// Pads to two digits: 5 gives "05", 32 gives "32", and 100 would stay "100". ControlSourceItems
// looks for this form after "CC", and the names of the voice reserve sliders end in it, 01 to 16.
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// MIDI channels 1-16 and the last value, which stands for none.
std::vector<std::string> ChannelItems() {
    // The list has 17 entries counted from zero: channel 1 is entry 0, channel 16 is entry 15 and
    // "Off" is entry 16. An entry is known by its position, so the order must stay as it is.
    std::vector<std::string> items;
    for (int c = 1; c <= 16; ++c) items.push_back(std::to_string(c));
    items.emplace_back("Off");
    return items;
}

// The module's control sources skip CC32 (the bank select's LSB): its value is kept in the list as
// "N/A", so that entry k still stands for value k, and it cannot be chosen.
std::vector<std::string> ControlSourceItems(const model::MapParameter& p) {
    // Where these texts leave out a source, each text after the gap sits one place below its value
    // until the loop moves it up.
    std::vector<std::string> texts = p.DisplayTexts();
    // One entry for each value of the range, both ends included: a range of 0 to 9 needs 10.
    const auto count = static_cast<std::size_t>(p.max - p.min + 1);
    // Entry 0 is not tested, as the "CC" numbering is expected from entry 1 on. In a list that
    // goes from CC31 to CC33, entry 32 fails the test for "CC32", so N/A goes in there and CC33
    // moves to 33. The size test ends the loop as soon as the list is full; without it, later
    // texts that do not begin with "CC" would each get an N/A in front of them.
    for (std::size_t i = 1; i < texts.size() && texts.size() < count; ++i)
        if (!texts[i].starts_with("CC" + TwoDigits(static_cast<int>(i)))) texts.insert(texts.begin() + static_cast<long>(i), kNotAvailable);
    // Brings the list to exactly `count` entries: one that is still short gets N/A at its end, and
    // a longer one is cut.
    texts.resize(count, kNotAvailable);
    return texts;
}

// Sets the caption on lists, which are built without one here. Where NamedCaption is used as well,
// this has to come first, because the label copies the caption.
kit::Control Choice(kit::Control c, std::string caption) {
    c.caption = std::move(caption);
    return c;
}

// Call this once the list has its items, because the rule keeps its own copy of them. The stored
// value is the index itself, with no display in between: 32 finds N/A and is refused, and so is a
// negative value or one past the end.
kit::Control NotChosenWhenNotAvailable(kit::Control c) {
    c.accepts = [items = c.items](const kit::PageState&, int stored) {
        return stored >= 0 && static_cast<std::size_t>(stored) < items.size() && items[static_cast<std::size_t>(stored)] != kNotAvailable;
    };
    return c;
}

// Each of these four must be paired with the binding helper of the same record below (OnSystem
// with System, and so on). The binding decides which field is read and written, and the block
// decides where its address lies, so a mixed pair would join a field of one record to the address
// of another.
kit::Control OnSystem(kit::Control c) { return On(OwnBlock(StudioSetBlock::SystemCommon), std::move(c)); }
kit::Control OnCommon(kit::Control c) { return On(OwnBlock(StudioSetBlock::Common), std::move(c)); }
kit::Control OnSurround(kit::Control c) { return On(OwnBlock(StudioSetBlock::MotionalSurround), std::move(c)); }
kit::Control OnMasterEq(kit::Control c) { return On(OwnBlock(StudioSetBlock::MasterEQ), std::move(c)); }

// Binds through a function that looks the record up in whatever state it is given, not through a
// pointer into one state. That is what lets a page built once serve each new page model.
template <class Member>
kit::Bound System(Member m) { return kit::Bind(&Own<&StudioSet::SystemCommon>, m); }
template <class Member>
kit::Bound Common(Member m) { return kit::Bind(&Own<&StudioSet::Common>, m); }
template <class Member>
kit::Bound Surround(Member m) { return kit::Bind(&Own<&StudioSet::MotionalSurround>, m); }
template <class Member>
kit::Bound MasterEq(Member m) { return kit::Bind(&Own<&StudioSet::MasterEQ>, m); }

// A slider whose value reads in the module's words.
kit::Control WithModuleText(kit::Control c) {
    // Replaces any text the slider was built with. It reads through `c.parameter`, so the control
    // must already be bound to a row.
    c.text = ModuleValueText(*c.parameter);
    return c;
}

// A list of control sources: the module's own, with CC32 not to be chosen.
kit::Control SourceList(std::string name, kit::Bound bound, std::string caption) {
    // The texts are taken from the parameter before `bound` is moved into the combo. Inside a
    // single call the order in which arguments are evaluated is not fixed, and the parameter might
    // be read after the move.
    std::vector<std::string> items = ControlSourceItems(*bound.parameter);
    return NotChosenWhenNotAvailable(
        Choice(kit::Combo(std::move(name), std::move(bound), std::move(items)), std::move(caption)));
}

}  // namespace

kit::Control ModuleList(std::string name, kit::Bound bound) {
    // The texts come first for the same reason as in SourceList. Unlike that one, this sets
    // neither a caption nor a rule on what may be chosen, so the caller adds what it needs.
    std::vector<std::string> items = ModuleItems(*bound.parameter);
    return kit::Combo(std::move(name), std::move(bound), std::move(items));
}

kit::Control NamedCaption(kit::Control c, bool showChoice) {
    // Swaps the two-letter prefix: "cbStudioSetMasterEqMidQ" gives "tbStudioSetMasterEqMidQ". A
    // name shorter than two characters would make substr throw.
    c.labelName = "tb" + c.name.substr(2);
    // The change path writes the labels of sliders only: a choice shows the panel anew, label and all.
    if (showChoice) c.action = editor::ChangeAction::REBUILD_PAGE;
    // Caption, items and display are copied at this point, so all three must be set before the
    // call; a caption given later would not reach the label.
    c.label = [caption = c.caption, items = c.items, display = c.display, showChoice](const kit::PageState&, int stored) {
        if (!showChoice) return caption;
        // The stored value passes through the display before it is used as an index: with a zero
        // point of 32768, a stored 32770 picks entry 2. An index below zero or past the list
        // leaves the caption alone.
        const auto index = static_cast<long>(display.Shown(stored));
        return index >= 0 && index < static_cast<long>(items.size()) ? caption + items[static_cast<std::size_t>(index)]
                                                                     : caption;
    };
    return c;
}

// The page is built on the first call, and later calls return the same object; the language runs
// such an initialiser once even if threads meet there. Since the page is shared, nothing that
// belongs to one visit may be kept in it. The other pages here are built the same way.
const kit::Page& SystemCommonPage() {
    static const kit::Page page = [] {
        using R = model::StudioSet_SystemCommon;
        kit::Page p;
        auto& c = p.controls;
        // The display puts the slider's zero at a stored 1024, while the text beside it is the
        // module's, set by WithModuleText.
        c.push_back(OnSystem(WithModuleText(
            kit::Slider("slSystemCommonMasterTune", System(&R::MasterTune), "Master tune ", kit::Display{1024, 1}))));
        // CENTRED is given twice, to the slider and to its text, so that both count from the same
        // zero.
        c.push_back(OnSystem(kit::Slider("slSystemCommonMasterKeyShift", System(&R::MasterKeyShift),
                                         "Master key shift ", kit::CENTRED, kit::NumberText(kit::CENTRED, "keys"))));
        c.push_back(OnSystem(kit::Slider("slSystemCommonMasterLevel", System(&R::MasterLevel), "Master level ")));
        c.push_back(OnSystem(kit::Check("cbSystemCommonScaleTuneSwitch", System(&R::ScaleTuneSwitch), "Scale tune")));
        c.push_back(OnSystem(Choice(kit::Combo("cbSystemCommonStudioSetControlChannel",
                                               System(&R::StudioSetControlChannel), ChannelItems()),
                                    "Studio set control channel")));
        using Source = std::optional<std::uint8_t> R::*;
        // The four sources are separate members of the record, not an array, so they are reached
        // through member pointers. Their order carries the numbering: `sources[0]` is system
        // control 1.
        const Source sources[] = {&R::SystemControl1Source, &R::SystemControl2Source, &R::SystemControl3Source,
                                  &R::SystemControl4Source};
        for (int n = 1; n <= 4; ++n)
            c.push_back(OnSystem(NamedCaption(SourceList("cbSystemCommonSystemControlSource" + std::to_string(n),
                                                         System(sources[n - 1]),
                                                         "System control " + std::to_string(n) + " source"))));
        c.push_back(
            OnSystem(Choice(ModuleList("cbSystemCommonControlSource", System(&R::ControlSource)), "Control source")));
        c.push_back(OnSystem(Choice(ModuleList("cbSystemCommonSystemClockSource", System(&R::SystemClockSource)),
                                    "System clock source")));
        c.push_back(OnSystem(kit::Slider("slSystemCommonSystemTempo", System(&R::SystemTempo), "System tempo ")));
        c.push_back(OnSystem(Choice(ModuleList("cbSystemCommonTempoAssignSource", System(&R::TempoAssignSource)),
                                    "Tempo assign source")));
        c.push_back(OnSystem(kit::Check("cbSystemCommonReceiveProgramChange", System(&R::ReceiveProgramChange),
                                        "Receive program change")));
        c.push_back(OnSystem(
            kit::Check("cbSystemCommonReceiveBankSelect", System(&R::ReceiveBankSelect), "Receive bank select")));
        c.push_back(OnSystem(kit::Check("cbSystemCommonSurroundCenterSpeakerSwitch",
                                        System(&R::SurroundCenterSpeakerSwitch), "Surround center speaker")));
        c.push_back(OnSystem(kit::Check("cbSystemCommonSurroundSubWooferSwitch", System(&R::SurroundSubWooferSwitch),
                                        "Surround subwoofer")));
        c.push_back(OnSystem(
            Choice(ModuleList("cbSystemCommonStereoOutputMode", System(&R::StereoOutputMode)), "Stereo output mode")));
        return p;
    }();
    return page;
}

const kit::Page& VoiceReservePage() {
    static const kit::Page page = [] {
        kit::Page p;
        for (int part = 1; part <= 16; ++part) {
            const auto i = static_cast<std::size_t>(part - 1);
            // The reserves of all 16 parts lie in the one common record, so the control sits on
            // the common block and picks an element by index. PartBlock would be wrong here, as it
            // follows the part shown. Part 1 is element 0, named "slVoiceReserve01", and part 16
            // is element 15.
            p.controls.push_back(OnCommon(WithModuleText(
                kit::Slider("slVoiceReserve" + TwoDigits(part),
                            kit::BindElement(&Own<&StudioSet::Common>, i, 1, &model::StudioSet_Common::VoiceReserve),
                            "Part " + std::to_string(part) + ": "))));
        }
        return p;
    }();
    return page;
}

const kit::Page& SurroundPage() {
    static const kit::Page page = [] {
        using R = model::StudioSet_MotionalSurround;
        kit::Page p;
        auto& c = p.controls;
        c.push_back(OnSurround(kit::Check("cbStudioSetMotionalSurround", Surround(&R::MotionalSurroundSwitch),
                                          "Motional surround")));
        c.push_back(OnSurround(
            Choice(ModuleList("cbStudioSetMotionalSurroundRoomType", Surround(&R::RoomType)), "Room type")));
        c.push_back(OnSurround(
            kit::Slider("slStudioSetMotionalSurroundAmbienceLevel", Surround(&R::AmbienceLevel), "Ambience level ")));
        c.push_back(OnSurround(
            Choice(ModuleList("cbStudioSetMotionalSurroundRoomSize", Surround(&R::RoomSize)), "Room size")));
        c.push_back(OnSurround(
            kit::Slider("slStudioSetMotionalSurroundAmbienceTime", Surround(&R::AmbienceTime), "Ambience time ")));
        c.push_back(OnSurround(kit::Slider("slStudioSetMotionalSurroundAmbienceDensity", Surround(&R::AmbienceDensity),
                                           "Ambience density ")));
        c.push_back(OnSurround(kit::Slider("slStudioSetMotionalSurroundAmbienceHFDamp", Surround(&R::AmbienceHFDamp),
                                           "Ambience HF damp ")));
        c.push_back(OnSurround(kit::Slider("slStudioSetMotionalSurroundExternalPartLR", Surround(&R::ExtPartLR),
                                           "External part L-R ", kit::CENTRED)));
        c.push_back(OnSurround(kit::Slider("slStudioSetMotionalSurroundExternalPartFB", Surround(&R::ExtPartFB),
                                           "External part F-B ", kit::CENTRED)));
        c.push_back(OnSurround(kit::Slider("slStudioSetMotionalSurroundExtPartWidth", Surround(&R::ExtPartWidth),
                                           "External part width ")));
        c.push_back(OnSurround(kit::Slider("slStudioSetMotionalSurroundExtpartAmbienceSend",
                                           Surround(&R::ExtPartAmbienceSendLevel), "External part ambience send")));
        // This list takes its entries from ChannelItems, as the studio set control channel does,
        // and not from the module's texts.
        c.push_back(OnSurround(Choice(kit::Combo("cbStudioSetMotionalSurroundExtPartControl",
                                                 Surround(&R::ExtPartControlChannel), ChannelItems()),
                                      "External part control channel")));
        c.push_back(OnSurround(kit::Slider("slStudioSetMotionalSurroundDepth", Surround(&R::MotionalSurroundDepth),
                                           "Motional surround depth ")));
        return p;
    }();
    return page;
}

const kit::Page& MasterEqPage() {
    static const kit::Page page = [] {
        using R = model::StudioSet_MasterEQ;
        using Field = std::optional<std::uint8_t> R::*;
        constexpr kit::Display kGain{15, 1};  // 15 is 0 dB
        kit::Page p;
        // Both helpers append to `p` by reference, so the order of the calls below is the order of
        // the controls. The label shows the caption alone, and NamedCaption asks for no rebuild,
        // because `showChoice` is left off.
        const auto combo = [&](const char* name, Field f, const char* caption) {
            p.controls.push_back(OnMasterEq(NamedCaption(Choice(ModuleList(name, MasterEq(f)), caption))));
        };
        // The same display goes to the slider and to its text: a stored 18 reads as 3 dB, and a
        // stored 0 as 15 dB below zero.
        const auto gain = [&](const char* name, Field f, const char* caption) {
            p.controls.push_back(
                OnMasterEq(kit::Slider(name, MasterEq(f), caption, kGain, kit::NumberText(kGain, "dB"))));
        };
        combo("cbStudioSetMasterEqLowFreq", &R::EQLowFreq, "EQ low freq");
        gain("slStudioSetMasterEqLowGain", &R::EQLowGain, "EQ low gain ");
        combo("cbStudioSetMasterEqMidFreq", &R::EQMidFreq, "EQ mid freq");
        gain("slStudioSetMasterEqMidGain", &R::EQMidGain, "EQ mid gain ");
        combo("cbStudioSetMasterEqMidQ", &R::EQMidQ, "EQ mid Q");
        combo("cbStudioSetMasterEqHighFreq", &R::EQHighFreq, "EQ high freq");
        gain("slStudioSetMasterEqHighGain", &R::EQHighGain, "EQ high gain ");
        return p;
    }();
    return page;
}

// Besides its controls, this page sets `rows`, which place the controls by object name. A control
// added, removed or renamed here needs the same change in the rows.
const kit::Page& StudioSetCommonPage() {
    static const kit::Page page = [] {
        using R = model::StudioSet_Common;
        kit::Page p;
        auto& c = p.controls;
        c.push_back(OnCommon(kit::Slider("slExtPartLevel", Common(&R::ExternalPartLevel), "Ext part level ")));
        c.push_back(OnCommon(kit::Slider("slExtPartChorusSend", Common(&R::ExternalPartChorusSendLevel),
                                         "Ext part chorus send level ")));
        c.push_back(OnCommon(kit::Slider("slExtPartReverbSend", Common(&R::ExternalPartReverbSendLevel),
                                         "Ext part reverb send level ")));
        c.push_back(OnCommon(kit::Check("cbExtPartMute", Common(&R::ExternalPartMute), "Ext part mute")));
        c.push_back(OnCommon(kit::Check("cbDrumCompEQ", Common(&R::DrumCompressorAndEqualizer), "Drum comp/EQ")));
        c.push_back(OnCommon(
            Choice(ModuleList("cbDrumCompEQPart", Common(&R::DrumCompressorAndEqualizerPart)), "Drum comp/EQ part")));
        // Output n is element n - 1 of one array in the record. The names built here,
        // "cbDrumCompEQ1OutputAssign" to "cbDrumCompEQ6OutputAssign", are spelled out again in the
        // rows below, three to a row.
        for (int n = 1; n <= 6; ++n) {
            const auto i = static_cast<std::size_t>(n - 1);
            c.push_back(OnCommon(Choice(ModuleList("cbDrumCompEQ" + std::to_string(n) + "OutputAssign",
                                                   kit::BindElement(&Own<&StudioSet::Common>, i, 1,
                                                                    &R::DrumCompressorAndEqualizerOutputAssign)),
                                        "Output " + std::to_string(n))));
        }
        c.push_back(OnCommon(kit::Check("cbReverb", Common(&R::Reverb), "Reverb")));
        c.push_back(OnCommon(kit::Check("cbChorus", Common(&R::Chorus), "Chorus")));
        c.push_back(OnCommon(kit::Check("cbMasterEQ", Common(&R::MasterEqualizer), "Master EQ")));
        c.push_back(OnCommon(Choice(ModuleList("cbSoloPart", Common(&R::SoloPart)), "Solo part")));
        c.push_back(OnCommon(kit::Slider("slTempo", Common(&R::Tempo), "Tempo ")));
        // The tone control sources are an array, so they are bound by element: tone control 1 is
        // element 0. SourceList keeps the N/A entry from being chosen, which ModuleList would not
        // do by itself.
        for (int n = 1; n <= 4; ++n) {
            const auto i = static_cast<std::size_t>(n - 1);
            c.push_back(OnCommon(SourceList("cbToneControl" + std::to_string(n),
                                            kit::BindElement(&Own<&StudioSet::Common>, i, 1, &R::ToneControlSource),
                                            "Tone control " + std::to_string(n))));
        }
        // The external part's captions are long: they take half the row.
        p.rows = {{{"slExtPartLevel"}, {1, 1}},
                  {{"slExtPartChorusSend"}, {1, 1}},
                  {{"slExtPartReverbSend"}, {1, 1}},
                  {{"cbExtPartMute", "cbReverb", "cbChorus", "cbMasterEQ"}},
                  {{"cbDrumCompEQ", "cbDrumCompEQPart"}, {1, 1, 1}},
                  {{"cbDrumCompEQ1OutputAssign", "cbDrumCompEQ2OutputAssign", "cbDrumCompEQ3OutputAssign"}},
                  {{"cbDrumCompEQ4OutputAssign", "cbDrumCompEQ5OutputAssign", "cbDrumCompEQ6OutputAssign"}},
                  {{"cbSoloPart", "slTempo"}},
                  {{"cbToneControl1", "cbToneControl2"}},
                  {{"cbToneControl3", "cbToneControl4"}}};
        return p;
    }();
    return page;
}

}  // namespace velmora::studioset::panels
