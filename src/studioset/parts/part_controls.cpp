#include "studioset/parts/part_controls.h"

#include "model/parameter_table.h"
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

// The value `member` of the part record for the part shown; none while that part's block is not read.
template <class Record, class T>
kit::FieldRef PartOf(model::Known<T> Record::*member) {
    constexpr StudioSet::PerPart<Record> StudioSet::*records = std::get<StudioSet::PerPart<Record> StudioSet::*>(PART_RECORDS);
    return kit::KnownFieldOf([member](StudioSetState& s) -> model::Known<T>* {
        if (s.currentPart >= StudioSet::kParts) return nullptr;
        auto& record = (s.set.*records)[s.currentPart];
        return record ? &((*record).*member) : nullptr;
    });
}

// The phase lock is the MIDI channel's, so the part shows that of the channel it receives on.
kit::FieldRef PhaseLockOfChannel() {
    return kit::KnownFieldOf([](StudioSetState& s) -> model::Known<bool>* {
        const auto channel = ReceiveChannelShown(s);
        if (!channel) return nullptr;
        auto& midi = s.set.Midi[static_cast<std::size_t>(*channel)];
        return midi ? &midi->PhaseLock : nullptr;
    });
}

kit::Control InPart(kit::Control c) { return On(PartBlock(StudioSetBlock::Part), std::move(c)); }
kit::Control InPartEq(kit::Control c) { return On(PartBlock(StudioSetBlock::PartEQ), std::move(c)); }

// A slider of the part block's value `member`.
template <class Record>
kit::Control PartSlider(std::string name, std::string_view parameter, std::string caption,
                        model::Known<std::uint8_t> Record::*member, kit::Display display = kit::PLAIN, kit::ValueText text = {}) {
    return InPart(kit::Slider(std::move(name), parameter, std::move(caption), PartOf(member), display, std::move(text)));
}

// A value above `limit` stands for the tone's own setting.
kit::ValueText ToneAbove(int limit) {
    return [limit](const kit::PageState&, int stored) { return stored > limit ? std::string("Tone") : std::to_string(stored); };
}

// The module's own texts of a list parameter, one per value from 0 up; its unit in brackets is
// written plainly ("200 [Hz]" reads "200 Hz").
std::vector<std::string> MapItems(std::string_view parameter) {
    std::vector<std::string> items = kit::ParameterNamed(parameter).DisplayTexts();
    for (std::string& item : items) {
        const auto open = item.find(" [");
        if (open == std::string::npos || item.back() != ']') continue;
        item = item.substr(0, open) + " " + item.substr(open + 2, item.size() - open - 3);
    }
    return items;
}

std::vector<std::string> ChannelItems() {
    std::vector<std::string> items;
    for (int channel = 1; channel <= StudioSet::kChannels; ++channel) items.push_back(std::to_string(channel));
    return items;
}

kit::Control Combo(std::string name, std::string_view parameter, std::string caption, kit::FieldRef field,
                   std::vector<std::string> items) {
    kit::Control c = kit::Combo(std::move(name), parameter, std::move(items), std::move(field));
    c.caption = std::move(caption);
    return c;
}
kit::Control Combo(std::string name, std::string_view parameter, std::string caption, kit::FieldRef field) {
    return Combo(std::move(name), parameter, std::move(caption), std::move(field), MapItems(parameter));
}

// A list whose caption is a label of the page's own name.
kit::Control NamedCaption(kit::Control c, std::string labelName) {
    c.labelName = std::move(labelName);
    c.label = [caption = c.caption](const kit::PageState&, int) { return caption; };
    return c;
}

bool PartRead(const kit::PageState& state, StudioSetBlock block) {
    const StudioSetState* s = StudioSetStateOf(state);
    return s != nullptr && s->currentPart < StudioSet::kParts && s->set.Holds(block, s->currentPart);
}

kit::Page PageOf(StudioSetBlock block, std::vector<kit::Control> controls) {
    kit::Page page;
    page.controls = std::move(controls);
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

kit::Page Settings1() {
    return PageOf(StudioSetBlock::Part,
                  {
                      InPart(kit::Check("cbStudioSetPartSettings1Receive", "NEFP_RX_SW", "Receive", PartOf(&Main::ReceiveSwitch))),
                      InPart(Combo(std::string(kReceiveChannelControl), "NEFP_RX_CH", "Receive channel",
                                   PartOf(&Main::ReceiveChannel), ChannelItems())),
                      PartSlider("slStudioSetPartSettings1Level", "NEFP_LEVEL", "Level ", &Main::Level),
                      PartSlider("slStudioSetPartSettings1Pan", "NEFP_PAN", "Pan ", &Main::Pan, kit::CENTRED),
                      PartSlider("slStudioSetPartSettings1CoarseTune", "NEFP_PIT_CRS", "Coarse tune ",
                                 &Main::CoarseTune, kit::CENTRED),
                      PartSlider("slStudioSetPartSettings1FineTune", "NEFP_PIT_FINE", "Fine tune ",
                                 &Main::FineTune, kit::CENTRED),
                      InPart(Combo("cbStudioSetPartSettings1MonoPoly", "NEFP_MONO_POLY", "Mono/Poly", PartOf(&Main::MonoPoly))),
                      InPart(Combo("cbStudioSetPartSettings1Legato", "NEFP_LEGATO_SW", "Legato", PartOf(&Main::Legato))),
                      PartSlider("slStudioSetPartSettings1PitchBendRange", "NEFP_BEND_RANGE", "Pitch bend range ",
                                 &Main::PitchBendRange, kit::PLAIN, ToneAbove(24)),
                      InPart(Combo("cbStudioSetPartSettings1Portamento", "NEFP_PORT_SW", "Portamento",
                                   PartOf(&Main::PortamentoSwitch))),
                      PartSlider("slStudioSetPartSettings1PortamentoTime", "NEFP_PORT_TIME", "Portamento time ",
                                 &Main::PortamentoTime, kit::PLAIN, ToneAbove(127)),
                  });
}

kit::Page Settings2() {
    return PageOf(StudioSetBlock::Part,
                  {
                      PartSlider("slStudioSetPartSettings2CutoffOffset", "NEFP_CUTOFF_OFST", "Cutoff offset ",
                                 &Main::CutoffOffset, kit::CENTRED),
                      PartSlider("slStudioSetPartSettings2ResonanceOffset", "NEFP_RESO_OFST", "Resonance offset ",
                                 &Main::ResonanceOffset, kit::CENTRED),
                      PartSlider("slStudioSetPartSettings2AttackTimeOffset", "NEFP_ATK_OFST", "Attack time offset ",
                                 &Main::AttackTimeOffset, kit::CENTRED),
                      PartSlider("slStudioSetPartSettings2DecayTimeOffset", "NEFP_DCY_OFST", "Decay time offset ",
                                 &Main::DecayTimeOffset, kit::CENTRED),
                      PartSlider("slStudioSetPartSettings2ReleaseTimeOffset", "NEFP_REL_OFST", "Release time offset ",
                                 &Main::ReleaseTimeOffset, kit::CENTRED),
                      PartSlider("slStudioSetPartSettings2VibratoRate", "NEFP_VIB_RATE", "Vibrato rate ",
                                 &Main::VibratoRate, kit::CENTRED),
                      PartSlider("slStudioSetPartSettings2VibratoDepth", "NEFP_VIB_DEPTH", "Vibrato depth ",
                                 &Main::VibratoDepth, kit::CENTRED),
                      PartSlider("slStudioSetPartSettings2VibratoDelay", "NEFP_VIB_DELAY", "Vibrato delay ",
                                 &Main::VibratoDelay, kit::CENTRED),
                      PartSlider("slStudioSetPartEffectsChorusSendLevel", "NEFP_CHO_SEND", "Chorus send level ",
                                 &Main::ChorusSendLevel),
                      PartSlider("slStudioSetPartEffectsReverbSendLevel", "NEFP_REV_SEND", "Reverb send level ",
                                 &Main::ReverbSendLevel),
                      InPart(Combo("cbStudioSetPartEffectsOutputAssign", "NEFP_OUT_ASGN", "Output assign",
                                   PartOf(&Main::OutputAssign))),
                  });
}

kit::Page KeyboardPage() {
    return PageOf(StudioSetBlock::Part,
                  {
                      PartSlider("slStudioSetPartKeyboardOctaveShift", "NEFP_OCTAVE", "Octave shift ",
                                 &Keyboard::OctaveShift, kit::CENTRED),
                      // Centred on 64 as the module keeps it (1-127): -63 .. +63.
                      PartSlider("slStudioSetPartKeyboardVelocitySenseOffset", "NEFP_VSENS_OFST",
                                 "Velocity sense offset ", &Keyboard::VelocitySenseOffset, kit::CENTRED),
                      PartSlider("slStudioSetPartKeyboardRangeLower", "NEFP_KRANGE_LO", "Range lower ", &Keyboard::RangeLower),
                      PartSlider("slStudioSetPartKeyboardRangeUpper", "NEFP_KRANGE_UP", "Range upper ", &Keyboard::RangeUpper),
                      PartSlider("slStudioSetPartKeyboardFadeWidthLower", "NEFP_KFADE_LO", "Fade width lower ",
                                 &Keyboard::FadeWidthLower),
                      PartSlider("slStudioSetPartKeyboardFadeWidthUpper", "NEFP_KFADE_UP", "Fade width uppper ",
                                 &Keyboard::FadeWidthUpper),
                      PartSlider("slStudioSetPartKeyboardVelocityRangeLower", "NEFP_VRANGE_LO", "Velocity range lower ",
                                 &Keyboard::VelocityRangeLower),
                      PartSlider("slStudioSetPartKeyboardVelocityRangeUpper", "NEFP_VRANGE_UP", "Velocity range upper ",
                                 &Keyboard::VelocityRangeUpper),
                      PartSlider("slStudioSetPartKeyboardVelocityFadeWidthLower", "NEFP_VFADE_LO", "Vel. fade width lower ",
                                 &Keyboard::VelocityFadeWidthLower),
                      PartSlider("slStudioSetPartKeyboardVelocityFadeWidthUpper", "NEFP_VFADE_UP", "Vel. fade width upper ",
                                 &Keyboard::VelocityFadeWidthUpper),
                      InPart(Combo("cbStudioSetPartKeyboardVelocityCurveType", "NEFP_VELO_CRV_TYPE", "Velocity curve",
                                   PartOf(&Keyboard::VelocityCurveType))),
                      InPart(kit::Check("cbStudioSetPartKeyboardMute", "NEFP_MUTE_SW", "Mute", PartOf(&Keyboard::Mute))),
                  });
}

kit::Page ScaleTunePage() {
    std::vector<kit::Control> controls = {
        InPart(Combo("cbStudioSetPartScaleTuneType", "NEFP_SCALE_TYPE", "Scale type", PartOf(&Scale::Type))),
        InPart(Combo("cbStudioSetPartScaleTuneKey", "NEFP_SCALE_KEY", "Key", PartOf(&Scale::Key))),
    };
    struct Note {
        const char* suffix;
        const char* parameter;
        const char* caption;
        model::Known<std::uint8_t> Scale::*member;
    };
    static constexpr Note kNotes[] = {
        {"C", "NEFP_TUNE_C", "C ", &Scale::C},      {"Ci", "NEFP_TUNE_CS", "C# ", &Scale::Ci},
        {"D", "NEFP_TUNE_D", "D ", &Scale::D},      {"Di", "NEFP_TUNE_DS", "D# ", &Scale::Di},
        {"E", "NEFP_TUNE_E", "E ", &Scale::E},      {"F", "NEFP_TUNE_F", "F ", &Scale::F},
        {"Fi", "NEFP_TUNE_FS", "F# ", &Scale::Fi},  {"G", "NEFP_TUNE_G", "G ", &Scale::G},
        {"Gi", "NEFP_TUNE_GS", "G# ", &Scale::Gi},  {"A", "NEFP_TUNE_A", "A ", &Scale::A},
        {"Ai", "NEFP_TUNE_AS", "A# ", &Scale::Ai},  {"B", "NEFP_TUNE_B", "B ", &Scale::B},
    };
    for (const Note& note : kNotes)
        controls.push_back(InPart(kit::Slider(std::string("slStudioSetPartScaleTune") + note.suffix, note.parameter,
                                              note.caption, PartOf(note.member), kit::CENTRED)));
    return PageOf(StudioSetBlock::Part, std::move(controls));
}

kit::Page MidiPage() {
    struct Switch {
        const char* suffix;
        const char* parameter;
        const char* caption;
        model::Known<bool> Midi::*member;
    };
    static constexpr Switch kSwitches[] = {
        {"ReceiveProgramChange", "NEFP_RX_PC", "Receive program change", &Midi::ReceiveProgramChange},
        {"ReceiveBankSelect", "NEFP_RX_BS", "Receive bank select", &Midi::ReceiveBankSelect},
        {"ReceivePitchBend", "NEFP_RX_BEND", "Receive pitch bend", &Midi::ReceivePitchBend},
        {"ReceivePolyphonicKeyPressure", "NEFP_RX_PAFT", "Receive polyphonic key pressure",
         &Midi::ReceivePolyphonicKeyPressure},
        {"ReceiveChannelPressure", "NEFP_RX_CAFT", "Receive channel pressure", &Midi::ReceiveChannelPressure},
        {"ReceiveModulation", "NEFP_RX_MOD", "Receive modulation", &Midi::ReceiveModulation},
        {"ReceiveVolume", "NEFP_RX_VOL", "Receive volume", &Midi::ReceiveVolume},
        {"ReceivePan", "NEFP_RX_PAN", "Receive pan", &Midi::ReceivePan},
        {"ReceiveExpression", "NEFP_RX_EXPR", "Receive expression", &Midi::ReceiveExpression},
        {"ReceiveHold1", "NEFP_RX_HOLD", "Receive hold-1", &Midi::ReceiveHold1},
    };
    std::vector<kit::Control> controls;
    for (const Switch& s : kSwitches)
        controls.push_back(
            InPart(kit::Check(std::string("cbStudioSetPartMidi") + s.suffix, s.parameter, s.caption, PartOf(s.member))));
    controls.push_back(On(ReceiveChannelBlock(), kit::Check("cbStudioSetPartMidiPhaseLock", "NEFM_PHASE_LOCK",
                                                            "Phase lock (of the receive channel)", PhaseLockOfChannel())));
    return PageOf(StudioSetBlock::Part, std::move(controls));
}

// A place in the room as the module shows it: "L64" .. "0" .. "63R" across, "64B" .. "63F" front to back.
kit::ValueText SideText(char below, char above) {
    return [below, above](const kit::PageState&, int stored) {
        const int shown = stored - 64;
        if (shown == 0) return std::string("0");
        if (below == 'L' && shown < 0) return std::string("L") + std::to_string(-shown);
        if (shown < 0) return std::to_string(-shown) + below;
        return std::to_string(shown) + above;
    };
}

kit::Page MotionalSurroundPage() {
    return PageOf(StudioSetBlock::Part,
                  {
                      PartSlider("slStudioSetPartMotionalSurroundLR", "NEFP_RSS_X1POS", "L-R ", &Surround::LR,
                                 kit::CENTRED, SideText('L', 'R')),
                      PartSlider("slStudioSetPartMotionalSurroundFB", "NEFP_RSS_Y1POS", "F-B ", &Surround::FB,
                                 kit::CENTRED, SideText('B', 'F')),
                      PartSlider("slStudioSetPartMotionalSurroundWidth", "NEFP_RSS_WIDTH", "Width ",
                                 &Surround::Width),
                      PartSlider("slStudioSetPartMotionalSurroundAmbienceSendLevel", "NEFP_RSS_RVSEND",
                                 "Ambience send level ", &Surround::AmbienceSendLevel),
                  });
}

kit::Page EqPage() {
    constexpr kit::Display kGain{15, 1};  // 0-30 kept, -15 .. +15 dB shown
    return PageOf(StudioSetBlock::PartEQ,
                  {
                      InPartEq(kit::Check("cbStudioSetPartEQSwitch", "NEFPEQ_EQ_SW", "EQ switch", PartOf(&Eq::EqSwitch))),
                      InPartEq(Combo("cbStudioSetPartEQLoqFreq", "NEFPEQ_EQ_LOWFREQ", "Low frequency", PartOf(&Eq::EqLowFreq))),
                      InPartEq(kit::Slider("slStudioSetPartEQLowGain", "NEFPEQ_EQ_LOWGAIN", "Low gain ", PartOf(&Eq::EqLowGain),
                                           kGain)),
                      InPartEq(NamedCaption(Combo("cbStudioSetPartEQMidFreq", "NEFPEQ_EQ_MIDFREQ", "Mid frequency",
                                                  PartOf(&Eq::EqMidFreq)),
                                            "tbStudioSetPartEQMidFreq")),
                      InPartEq(kit::Slider("slStudioSetPartEQMidGain", "NEFPEQ_EQ_MIDGAIN", "Mid gain ", PartOf(&Eq::EqMidGain),
                                           kGain)),
                      InPartEq(NamedCaption(Combo("cbStudioSetPartEQMidQ", "NEFPEQ_EQ_MIDQ", "Mid Q", PartOf(&Eq::EqMidQ)),
                                            "tbStudioSetPartEQMidQ")),
                      InPartEq(NamedCaption(Combo("cbStudioSetPartEQHighFreq", "NEFPEQ_EQ_HIGHFREQ", "High frequency",
                                                  PartOf(&Eq::EqHighFreq)),
                                            "tbStudioSetPartEQHighFreq")),
                      InPartEq(kit::Slider("slStudioSetPartEQHighGain", "NEFPEQ_EQ_HIGHGAIN", "High gain ", PartOf(&Eq::EqHighGain),
                                           kGain)),
                  });
}

}  // namespace

const std::vector<PartPage>& PartPages() {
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
