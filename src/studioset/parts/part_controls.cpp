/*
 * Builds the pages of controls for one part of the studio set. Each control is bound to a finder
 * function and a member, not to a record, so the record is looked up in the state for whichever
 * part is current. That lets PartPages build the list once and share it between all parts. A
 * control is also tied to the block its value lies in, and each page has a readiness test on the
 * current part's block. Texts of list controls come from the parameter table unless a page gives
 * its own.
 */
#include "studioset/parts/part_controls.h"

#include "editor/kit/bound.h"
#include "model/parameter_table.h"
#include "model/value_unit.h"
#include "studioset/blocks_at.h"

#include <string>
#include <tuple>
#include <utility>

namespace velmora::studioset {
namespace {

namespace kit = editor::kit;
using model::StudioSet;
using model::StudioSetBlock;

// Where the studio set keeps each kind of part record, one entry per kind: a record type names its
// member here.
constexpr auto PART_RECORDS =
    std::make_tuple(&StudioSet::PartMainSettings, &StudioSet::PartKeyboard, &StudioSet::PartScaleTune, &StudioSet::PartMidi,
                    &StudioSet::PartMotionalSurround, &StudioSet::PartEQ);

// The part record of the part shown; null while that part's block is not read.
template <class Record>
Record* PartRecord(StudioSetState& s) {
    // The member is picked by its type at compile time. std::get by type needs exactly one entry
    // of that type, so a record type left out of PART_RECORDS, or two entries of the same type,
    // stops the build instead of reading the wrong record.
    constexpr StudioSet::PerPart<Record> StudioSet::*records =
        std::get<StudioSet::PerPart<Record> StudioSet::*>(PART_RECORDS);
    // The part number comes from the state and is used as an index on the next line, so it is
    // checked first.
    if (s.currentPart >= StudioSet::kParts) return nullptr;
    auto& record = (s.set.*records)[s.currentPart];
    // The pointer leads into the studio set itself, so a write through it changes the model. It
    // holds only as long as that entry does and should be fetched again, not kept.
    return record ? &*record : nullptr;
}

// The row of `member` in the part record of the part shown.
template <class Record, class T>
kit::Bound Part(model::Known<T> Record::*member) {
    // Bind gets the address of the finder, not a record: the current part may change after the
    // control is built, and its block may not have been read yet.
    return kit::Bind(&PartRecord<Record>, member);
}

// The phase lock is the MIDI channel's, so the part shows that of the channel it receives on.
model::StudioSet_Midi* ReceiveChannelRecord(StudioSetState& s) {
    // The channel counts from 0 here, as it indexes Midi directly, while ChannelItems shows the
    // same channel one higher. Two parts that receive on the same channel therefore get the same
    // record, and a change made on one shows on the other.
    const auto channel = ReceiveChannelShown(s);
    if (!channel) return nullptr;
    auto& midi = s.set.Midi[static_cast<std::size_t>(*channel)];
    return midi ? &*midi : nullptr;
}

// The keyboard, scale tune, MIDI and motional surround records lie in the part block too, so their
// controls go through InPart. Only the EQ record has a block of its own. A control wrapped with
// the wrong one would be tied to a block that does not hold its value.
kit::Control InPart(kit::Control c) { return On(PartBlock(StudioSetBlock::Part), std::move(c)); }
kit::Control InPartEq(kit::Control c) { return On(PartBlock(StudioSetBlock::PartEQ), std::move(c)); }

// A slider of the part block.
kit::Control PartSlider(std::string name, kit::Bound bound, std::string caption, kit::Display display = kit::PLAIN,
                        kit::ValueText text = {}) {
    // Slider captions on these pages end in a space, because the value's text follows them; the
    // captions of checks and lists do not.
    return InPart(kit::Slider(std::move(name), std::move(bound), std::move(caption), display, std::move(text)));
}

// A value above `limit` stands for the tone's own setting.
kit::ValueText ToneAbove(int limit) {
    // The limit itself is still a number: with a limit of 24, a stored 24 reads "24" and 25 reads
    // "Tone".
    return [limit](const kit::PageState&, int stored) { return stored > limit ? std::string("Tone") : std::to_string(stored); };
}

// The module's own texts of a list parameter, one per value from 0 up, as the pages write them
// ("200 [Hz]" reads "200 Hz").
std::vector<std::string> MapItems(const model::MapParameter& parameter) {
    std::vector<std::string> items = parameter.DisplayTexts();
    for (std::string& item : items) item = model::ShownText(item);
    return items;
}

std::vector<std::string> ChannelItems() {
    std::vector<std::string> items;
    // The entry's position is the stored value, so position 0 reads "1" and the last position
    // reads kChannels.
    for (int channel = 1; channel <= StudioSet::kChannels; ++channel) items.push_back(std::to_string(channel));
    return items;
}

// Takes a caption as well, which is set on the finished control. The overload below fills the
// items from the parameter table; this one is for lists whose texts are made here, such as the
// channels.
kit::Control Combo(std::string name, kit::Bound bound, std::string caption, std::vector<std::string> items) {
    kit::Control c = kit::Combo(std::move(name), std::move(bound), std::move(items));
    c.caption = std::move(caption);
    return c;
}
kit::Control Combo(std::string name, kit::Bound bound, std::string caption) {
    // The items are taken in a statement of their own, before bound is moved from: within one call
    // the order in which arguments are evaluated is not fixed. The bound must have a parameter, as
    // it is dereferenced here without a check.
    std::vector<std::string> items = MapItems(*bound.parameter);
    return Combo(std::move(name), std::move(bound), std::move(caption), std::move(items));
}

// A list whose caption is a label of the page's own name.
kit::Control NamedCaption(kit::Control c, std::string labelName) {
    c.labelName = std::move(labelName);
    // The callback holds a copy of the caption made now, so the caption must be set before this
    // call; changing c.caption later would not reach the label. State and value are ignored, so
    // the text stays the same whatever is chosen.
    c.label = [caption = c.caption](const kit::PageState&, int) { return caption; };
    return c;
}

// No studio-set state, or a part number past the last part, counts as not read. The checks run
// left to right, so Holds is asked only about a part that exists.
bool PartRead(const kit::PageState& state, StudioSetBlock block) {
    const StudioSetState* s = StudioSetStateOf(state);
    return s != nullptr && s->currentPart < StudioSet::kParts && s->set.Holds(block, s->currentPart);
}

kit::Page PageOf(StudioSetBlock block, std::vector<kit::Control> controls) {
    kit::Page page;
    page.controls = std::move(controls);
    // Readiness is a function of the state, not a flag set here, because blocks are read and the
    // current part changes long after the page is built. The block is captured by value, as the
    // parameter is gone by then.
    page.ready = [block](const kit::PageState& s) { return PartRead(s, block); };
    page.note = "This part has not been read from the INTEGRA-7 yet.";
    return page;
}

using Main = model::StudioSet_PartMainSettings;
using Keyboard = model::StudioSet_PartKeyboard;
using Scale = model::StudioSet_PartScaleTune;
using Midi = model::StudioSet_PartMidi;
using Surround = model::StudioSet_PartMotionalSurround;
using Eq = model::StudioSet_PartEQ;

// Pitch bend range and portamento time each have one value past their last number that stands for
// the tone's own setting: 25 for the first and 128 for the second. ToneAbove gets the last number,
// not that value.
kit::Page Settings1() {
    return PageOf(StudioSetBlock::Part,
                  {
                      InPart(kit::Check("cbStudioSetPartSettings1Receive", Part(&Main::ReceiveSwitch), "Receive")),
                      InPart(Combo(std::string(kReceiveChannelControl), Part(&Main::ReceiveChannel), "Receive channel",
                                   ChannelItems())),
                      PartSlider("slStudioSetPartSettings1Level", Part(&Main::Level), "Level "),
                      PartSlider("slStudioSetPartSettings1Pan", Part(&Main::Pan), "Pan ", kit::CENTRED),
                      PartSlider("slStudioSetPartSettings1CoarseTune", Part(&Main::CoarseTune),
                                 "Coarse tune ", kit::CENTRED),
                      PartSlider("slStudioSetPartSettings1FineTune", Part(&Main::FineTune), "Fine tune ", kit::CENTRED),
                      InPart(Combo("cbStudioSetPartSettings1MonoPoly", Part(&Main::MonoPoly), "Mono/Poly")),
                      InPart(Combo("cbStudioSetPartSettings1Legato", Part(&Main::Legato), "Legato")),
                      PartSlider("slStudioSetPartSettings1PitchBendRange", Part(&Main::PitchBendRange),
                                 "Pitch bend range ", kit::PLAIN, ToneAbove(24)),
                      InPart(Combo("cbStudioSetPartSettings1Portamento", Part(&Main::PortamentoSwitch), "Portamento")),
                      PartSlider("slStudioSetPartSettings1PortamentoTime", Part(&Main::PortamentoTime),
                                 "Portamento time ", kit::PLAIN, ToneAbove(127)),
                  });
}

// Shares the main settings record with Settings1. The two send levels and the output assign carry
// "PartEffects" in their names instead of "PartSettings2", so a search by the page's prefix does
// not find them.
kit::Page Settings2() {
    return PageOf(StudioSetBlock::Part,
                  {
                      PartSlider("slStudioSetPartSettings2CutoffOffset", Part(&Main::CutoffOffset),
                                 "Cutoff offset ", kit::CENTRED),
                      PartSlider("slStudioSetPartSettings2ResonanceOffset", Part(&Main::ResonanceOffset),
                                 "Resonance offset ", kit::CENTRED),
                      PartSlider("slStudioSetPartSettings2AttackTimeOffset", Part(&Main::AttackTimeOffset),
                                 "Attack time offset ", kit::CENTRED),
                      PartSlider("slStudioSetPartSettings2DecayTimeOffset", Part(&Main::DecayTimeOffset),
                                 "Decay time offset ", kit::CENTRED),
                      PartSlider("slStudioSetPartSettings2ReleaseTimeOffset", Part(&Main::ReleaseTimeOffset),
                                 "Release time offset ", kit::CENTRED),
                      PartSlider("slStudioSetPartSettings2VibratoRate", Part(&Main::VibratoRate),
                                 "Vibrato rate ", kit::CENTRED),
                      PartSlider("slStudioSetPartSettings2VibratoDepth", Part(&Main::VibratoDepth),
                                 "Vibrato depth ", kit::CENTRED),
                      PartSlider("slStudioSetPartSettings2VibratoDelay", Part(&Main::VibratoDelay),
                                 "Vibrato delay ", kit::CENTRED),
                      PartSlider("slStudioSetPartEffectsChorusSendLevel", Part(&Main::ChorusSendLevel),
                                 "Chorus send level "),
                      PartSlider("slStudioSetPartEffectsReverbSendLevel", Part(&Main::ReverbSendLevel),
                                 "Reverb send level "),
                      InPart(Combo("cbStudioSetPartEffectsOutputAssign", Part(&Main::OutputAssign), "Output assign")),
                  });
}

kit::Page KeyboardPage() {
    return PageOf(StudioSetBlock::Part,
                  {
                      PartSlider("slStudioSetPartKeyboardOctaveShift", Part(&Keyboard::OctaveShift),
                                 "Octave shift ", kit::CENTRED),
                      // Centred on 64 as the module keeps it (1-127): -63 .. +63.
                      PartSlider("slStudioSetPartKeyboardVelocitySenseOffset", Part(&Keyboard::VelocitySenseOffset),
                                 "Velocity sense offset ", kit::CENTRED),
                      PartSlider("slStudioSetPartKeyboardRangeLower", Part(&Keyboard::RangeLower), "Range lower "),
                      PartSlider("slStudioSetPartKeyboardRangeUpper", Part(&Keyboard::RangeUpper), "Range upper "),
                      PartSlider("slStudioSetPartKeyboardFadeWidthLower", Part(&Keyboard::FadeWidthLower),
                                 "Fade width lower "),
                      PartSlider("slStudioSetPartKeyboardFadeWidthUpper", Part(&Keyboard::FadeWidthUpper),
                                 "Fade width uppper "),
                      PartSlider("slStudioSetPartKeyboardVelocityRangeLower", Part(&Keyboard::VelocityRangeLower),
                                 "Velocity range lower "),
                      PartSlider("slStudioSetPartKeyboardVelocityRangeUpper", Part(&Keyboard::VelocityRangeUpper),
                                 "Velocity range upper "),
                      PartSlider("slStudioSetPartKeyboardVelocityFadeWidthLower",
                                 Part(&Keyboard::VelocityFadeWidthLower),
                                 "Vel. fade width lower "),
                      PartSlider("slStudioSetPartKeyboardVelocityFadeWidthUpper",
                                 Part(&Keyboard::VelocityFadeWidthUpper),
                                 "Vel. fade width upper "),
                      InPart(Combo("cbStudioSetPartKeyboardVelocityCurveType", Part(&Keyboard::VelocityCurveType),
                                   "Velocity curve")),
                      InPart(kit::Check("cbStudioSetPartKeyboardMute", Part(&Keyboard::Mute), "Mute")),
                  });
}

// The type and key lists come first, then one centred slider for each of the twelve notes in the
// order of the table.
kit::Page ScaleTunePage() {
    std::vector<kit::Control> controls = {
        InPart(Combo("cbStudioSetPartScaleTuneType", Part(&Scale::Type), "Scale type")),
        InPart(Combo("cbStudioSetPartScaleTuneKey", Part(&Scale::Key), "Key")),
    };
    struct Note {
        // The suffix becomes part of the control's name, so "Ci" gives
        // "slStudioSetPartScaleTuneCi"; changing it renames the control, while the caption can
        // change freely.
        const char* suffix;
        const char* caption;
        model::Known<std::uint8_t> Scale::*member;
    };
    static constexpr Note kNotes[] = {
        {"C", "C ", &Scale::C},    {"Ci", "C# ", &Scale::Ci}, {"D", "D ", &Scale::D},    {"Di", "D# ", &Scale::Di},
        {"E", "E ", &Scale::E},    {"F", "F ", &Scale::F},    {"Fi", "F# ", &Scale::Fi}, {"G", "G ", &Scale::G},
        {"Gi", "G# ", &Scale::Gi}, {"A", "A ", &Scale::A},    {"Ai", "A# ", &Scale::Ai}, {"B", "B ", &Scale::B},
    };
    // The prefix is made a std::string first, since two character pointers cannot be joined with
    // +.
    for (const Note& note : kNotes)
        controls.push_back(InPart(kit::Slider(std::string("slStudioSetPartScaleTune") + note.suffix, Part(note.member),
                                              note.caption, kit::CENTRED)));
    return PageOf(StudioSetBlock::Part, std::move(controls));
}

// Draws on two records: the ten receive switches are the part's own, while the phase lock belongs
// to the MIDI channel the part receives on.
kit::Page MidiPage() {
    struct Switch {
        const char* suffix;
        const char* caption;
        model::Known<bool> Midi::*member;
    };
    static constexpr Switch kSwitches[] = {
        {"ReceiveProgramChange", "Receive program change", &Midi::ReceiveProgramChange},
        {"ReceiveBankSelect", "Receive bank select", &Midi::ReceiveBankSelect},
        {"ReceivePitchBend", "Receive pitch bend", &Midi::ReceivePitchBend},
        {"ReceivePolyphonicKeyPressure", "Receive polyphonic key pressure", &Midi::ReceivePolyphonicKeyPressure},
        {"ReceiveChannelPressure", "Receive channel pressure", &Midi::ReceiveChannelPressure},
        {"ReceiveModulation", "Receive modulation", &Midi::ReceiveModulation},
        {"ReceiveVolume", "Receive volume", &Midi::ReceiveVolume},
        {"ReceivePan", "Receive pan", &Midi::ReceivePan},
        {"ReceiveExpression", "Receive expression", &Midi::ReceiveExpression},
        {"ReceiveHold1", "Receive hold-1", &Midi::ReceiveHold1},
    };
    std::vector<kit::Control> controls;
    for (const Switch& s : kSwitches)
        controls.push_back(
            InPart(kit::Check(std::string("cbStudioSetPartMidi") + s.suffix, Part(s.member), s.caption)));
    // Tied to the receive channel's block instead of the part's, so that the phase lock goes with
    // the channel. The page's readiness covers the part block alone, so the channel's record may
    // still be null when the page is ready.
    controls.push_back(On(ReceiveChannelBlock(),
                          kit::Check("cbStudioSetPartMidiPhaseLock",
                                     kit::Bind(&ReceiveChannelRecord, &model::StudioSet_Midi::PhaseLock),
                                     "Phase lock (of the receive channel)")));
    return PageOf(StudioSetBlock::Part, std::move(controls));
}

// A place in the room as the module shows it: "L64" .. "0" .. "63R" across, "64B" .. "63F" front to back.
kit::ValueText SideText(char below, char above) {
    // Stored 64 is the middle. Across, 0 reads "L64" and 127 reads "63R"; front to back, the same
    // values read "64B" and "63F". Each return gives a std::string, as a lambda without a stated
    // return type needs all its returns to agree, hence the wrapped "0".
    return [below, above](const kit::PageState&, int stored) {
        const int shown = stored - 64;
        if (shown == 0) return std::string("0");
        // Only the left side puts its letter before the number, so this case must come ahead of
        // the general one for values below the middle.
        if (below == 'L' && shown < 0) return std::string("L") + std::to_string(-shown);
        if (shown < 0) return std::to_string(-shown) + below;
        return std::to_string(shown) + above;
    };
}

kit::Page MotionalSurroundPage() {
    return PageOf(StudioSetBlock::Part,
                  {
                      PartSlider("slStudioSetPartMotionalSurroundLR", Part(&Surround::LR), "L-R ", kit::CENTRED,
                                 SideText('L', 'R')),
                      PartSlider("slStudioSetPartMotionalSurroundFB", Part(&Surround::FB), "F-B ", kit::CENTRED,
                                 SideText('B', 'F')),
                      PartSlider("slStudioSetPartMotionalSurroundWidth", Part(&Surround::Width), "Width "),
                      PartSlider("slStudioSetPartMotionalSurroundAmbienceSendLevel", Part(&Surround::AmbienceSendLevel),
                                 "Ambience send level "),
                  });
}

kit::Page EqPage() {
    constexpr kit::Display kGain{15, 1};  // 0-30 kept, -15 .. +15 dB shown
    // The page's readiness and all its controls use the EQ block. The gains call kit::Slider
    // directly, because PartSlider would tie them to the part block.
    return PageOf(StudioSetBlock::PartEQ,
                  {
                      InPartEq(kit::Check("cbStudioSetPartEQSwitch", Part(&Eq::EqSwitch), "EQ switch")),
                      InPartEq(Combo("cbStudioSetPartEQLoqFreq", Part(&Eq::EqLowFreq), "Low frequency")),
                      InPartEq(kit::Slider("slStudioSetPartEQLowGain", Part(&Eq::EqLowGain), "Low gain ", kGain)),
                      InPartEq(NamedCaption(Combo("cbStudioSetPartEQMidFreq", Part(&Eq::EqMidFreq), "Mid frequency"),
                                            "tbStudioSetPartEQMidFreq")),
                      InPartEq(kit::Slider("slStudioSetPartEQMidGain", Part(&Eq::EqMidGain), "Mid gain ", kGain)),
                      InPartEq(NamedCaption(Combo("cbStudioSetPartEQMidQ", Part(&Eq::EqMidQ), "Mid Q"),
                                            "tbStudioSetPartEQMidQ")),
                      InPartEq(NamedCaption(Combo("cbStudioSetPartEQHighFreq", Part(&Eq::EqHighFreq), "High frequency"),
                                            "tbStudioSetPartEQHighFreq")),
                      InPartEq(kit::Slider("slStudioSetPartEQHighGain", Part(&Eq::EqHighGain), "High gain ", kGain)),
                  });
}

}  // namespace

const std::vector<PartPage>& PartPages() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The list texts are read from the parameter table during that call and do not change
    // afterwards.
    static const std::vector<PartPage> pages = {
        {"StudioSetPartSettings1", "Settings 1", Settings1()},
        {"StudioSetPartSettings2", "Settings 2", Settings2()},
        {"StudioSetPartKeyboard", "Keyboard", KeyboardPage()},
        {"StudioSetPartScaleTune", "Scale tune", ScaleTunePage()},
        {"StudioSetPartMidi", "MIDI", MidiPage()},
        {"StudioSetPartMotionalSurround", "Motional surround", MotionalSurroundPage()},
        {"StudioSetPartEQ", "EQ", EqPage()},
    };
    return pages;
}

}  // namespace velmora::studioset
