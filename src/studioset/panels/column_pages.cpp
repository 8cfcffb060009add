// The second column's own blocks: system common, voice reserve, motional surround, master EQ and the
// studio-set common controls. Each control names its map parameter; where the module counts from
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

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::vector<std::string> ItemsOf(std::string_view parameter) { return ModuleItems(kit::ParameterNamed(parameter)); }

// MIDI channels 1-16 and the last value, which stands for none.
std::vector<std::string> ChannelItems() {
    std::vector<std::string> items;
    for (int c = 1; c <= 16; ++c) items.push_back(std::to_string(c));
    items.emplace_back("Off");
    return items;
}

// The module's control sources skip CC32 (the bank select's LSB): its value is kept in the list as
// "N/A", so that entry k still stands for value k, and it cannot be chosen.
std::vector<std::string> ControlSourceItems(std::string_view parameter) {
    const model::MapParameter& p = kit::ParameterNamed(parameter);
    std::vector<std::string> texts = p.DisplayTexts();
    const auto count = static_cast<std::size_t>(p.max - p.min + 1);
    for (std::size_t i = 1; i < texts.size() && texts.size() < count; ++i)
        if (!texts[i].starts_with("CC" + TwoDigits(static_cast<int>(i)))) texts.insert(texts.begin() + static_cast<long>(i), kNotAvailable);
    texts.resize(count, kNotAvailable);
    return texts;
}

kit::Control Choice(kit::Control c, std::string caption) {
    c.caption = std::move(caption);
    return c;
}

kit::Control NotChosenWhenNotAvailable(kit::Control c) {
    c.accepts = [items = c.items](const kit::PageState&, int stored) {
        return stored >= 0 && static_cast<std::size_t>(stored) < items.size() && items[static_cast<std::size_t>(stored)] != kNotAvailable;
    };
    return c;
}

kit::Control OnSystem(kit::Control c) { return On(OwnBlock(StudioSetBlock::SystemCommon), std::move(c)); }
kit::Control OnCommon(kit::Control c) { return On(OwnBlock(StudioSetBlock::Common), std::move(c)); }
kit::Control OnSurround(kit::Control c) { return On(OwnBlock(StudioSetBlock::MotionalSurround), std::move(c)); }
kit::Control OnMasterEq(kit::Control c) { return On(OwnBlock(StudioSetBlock::MasterEQ), std::move(c)); }

template <class Member>
kit::FieldRef System(Member m) { return Known(&StudioSet::SystemCommon, m); }
template <class Member>
kit::FieldRef Common(Member m) { return Known(&StudioSet::Common, m); }
template <class Member>
kit::FieldRef Surround(Member m) { return Known(&StudioSet::MotionalSurround, m); }
template <class Member>
kit::FieldRef MasterEq(Member m) { return Known(&StudioSet::MasterEQ, m); }

kit::ValueText TextOfMap(std::string_view parameter) { return ModuleValueText(kit::ParameterNamed(parameter)); }

}  // namespace

kit::Control NamedCaption(kit::Control c, bool showChoice) {
    c.labelName = "tb" + c.name.substr(2);
    // The change path writes the labels of sliders only: a choice shows the panel anew, label and all.
    if (showChoice) c.action = editor::ChangeAction::REBUILD_PAGE;
    c.label = [caption = c.caption, items = c.items, display = c.display, showChoice](const kit::PageState&, int stored) {
        if (!showChoice) return caption;
        const auto index = static_cast<long>(display.Shown(stored));
        return index >= 0 && index < static_cast<long>(items.size()) ? caption + items[static_cast<std::size_t>(index)]
                                                                     : caption;
    };
    return c;
}

const kit::Page& SystemCommonPage() {
    static const kit::Page page = [] {
        using R = model::StudioSet_SystemCommon;
        kit::Page p;
        auto& c = p.controls;
        c.push_back(OnSystem(kit::Slider("slSystemCommonMasterTune", "NESC_TUNE", "Master tune ",
                                         System([](R& r) { return &r.MasterTune; }), kit::Display{1024, 1},
                                         TextOfMap("NESC_TUNE"))));
        c.push_back(OnSystem(kit::Slider("slSystemCommonMasterKeyShift", "NESC_KEY_SHIFT", "Master key shift ",
                                         System([](R& r) { return &r.MasterKeyShift; }), kit::CENTRED,
                                         kit::NumberText(kit::CENTRED, "keys"))));
        c.push_back(OnSystem(kit::Slider("slSystemCommonMasterLevel", "NESC_LEVEL", "Master level ",
                                         System([](R& r) { return &r.MasterLevel; }))));
        c.push_back(OnSystem(kit::Check("cbSystemCommonScaleTuneSwitch", "NESC_SCALE_SW", "Scale tune",
                                        System([](R& r) { return &r.ScaleTuneSwitch; }))));
        c.push_back(OnSystem(Choice(kit::Combo("cbSystemCommonStudioSetControlChannel", "NESC_PRF_CTRL_CH", ChannelItems(),
                                               System([](R& r) { return &r.StudioSetControlChannel; })),
                                    "Studio set control channel")));
        using Source = std::optional<std::uint8_t> R::*;
        const Source sources[] = {&R::SystemControl1Source, &R::SystemControl2Source, &R::SystemControl3Source,
                                  &R::SystemControl4Source};
        for (int n = 1; n <= 4; ++n) {
            const std::string map = "NESC_CTRL" + std::to_string(n) + "_SRC";
            const Source member = sources[n - 1];
            c.push_back(OnSystem(NotChosenWhenNotAvailable(NamedCaption(
                Choice(kit::Combo("cbSystemCommonSystemControlSource" + std::to_string(n), map, ControlSourceItems(map),
                                  System([member](R& r) { return &(r.*member); })),
                       "System control " + std::to_string(n) + " source")))));
        }
        c.push_back(OnSystem(Choice(kit::Combo("cbSystemCommonControlSource", "NESC_CTRL_SRC", ItemsOf("NESC_CTRL_SRC"),
                                               System([](R& r) { return &r.ControlSource; })),
                                    "Control source")));
        c.push_back(OnSystem(Choice(kit::Combo("cbSystemCommonSystemClockSource", "NESC_CLK_SRC", ItemsOf("NESC_CLK_SRC"),
                                               System([](R& r) { return &r.SystemClockSource; })),
                                    "System clock source")));
        c.push_back(OnSystem(kit::Slider("slSystemCommonSystemTempo", "NESC_TEMPO", "System tempo ",
                                         System([](R& r) { return &r.SystemTempo; }))));
        c.push_back(OnSystem(Choice(kit::Combo("cbSystemCommonTempoAssignSource", "NESC_OR_TEMPO", ItemsOf("NESC_OR_TEMPO"),
                                               System([](R& r) { return &r.TempoAssignSource; })),
                                    "Tempo assign source")));
        c.push_back(OnSystem(kit::Check("cbSystemCommonReceiveProgramChange", "NESC_RX_PC", "Receive program change",
                                        System([](R& r) { return &r.ReceiveProgramChange; }))));
        c.push_back(OnSystem(kit::Check("cbSystemCommonReceiveBankSelect", "NESC_RX_BS", "Receive bank select",
                                        System([](R& r) { return &r.ReceiveBankSelect; }))));
        c.push_back(OnSystem(kit::Check("cbSystemCommonSurroundCenterSpeakerSwitch", "NESC_RSS_CENTERSP_SW",
                                        "Surround center speaker", System([](R& r) { return &r.SurroundCenterSpeakerSwitch; }))));
        c.push_back(OnSystem(kit::Check("cbSystemCommonSurroundSubWooferSwitch", "NESC_RSS_WOOFER_SW", "Surround subwoofer",
                                        System([](R& r) { return &r.SurroundSubWooferSwitch; }))));
        c.push_back(OnSystem(Choice(kit::Combo("cbSystemCommonStereoOutputMode", "NESC_RSS_OUTMODE", ItemsOf("NESC_RSS_OUTMODE"),
                                               System([](R& r) { return &r.StereoOutputMode; })),
                                    "Stereo output mode")));
        return p;
    }();
    return page;
}

const kit::Page& VoiceReservePage() {
    static const kit::Page page = [] {
        kit::Page p;
        for (int part = 1; part <= 16; ++part) {
            const std::string map = "NEFC_VOICE_RESERV" + std::to_string(part);
            const auto i = static_cast<std::size_t>(part - 1);
            p.controls.push_back(OnCommon(kit::Slider("slVoiceReserve" + TwoDigits(part), map, "Part " + std::to_string(part) + ": ",
                                                      Common([i](model::StudioSet_Common& r) { return &r.VoiceReserve[i]; }),
                                                      kit::PLAIN, TextOfMap(map))));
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
        c.push_back(OnSurround(kit::Check("cbStudioSetMotionalSurround", "NEFRSS_RSS_SW", "Motional surround",
                                          Surround([](R& r) { return &r.MotionalSurroundSwitch; }))));
        c.push_back(OnSurround(Choice(kit::Combo("cbStudioSetMotionalSurroundRoomType", "NEFRSS_RSS_ROOM_TYPE",
                                                 ItemsOf("NEFRSS_RSS_ROOM_TYPE"), Surround([](R& r) { return &r.RoomType; })),
                                      "Room type")));
        c.push_back(OnSurround(kit::Slider("slStudioSetMotionalSurroundAmbienceLevel", "NEFRSS_REV_LEVEL", "Ambience level ",
                                           Surround([](R& r) { return &r.AmbienceLevel; }))));
        c.push_back(OnSurround(Choice(kit::Combo("cbStudioSetMotionalSurroundRoomSize", "NEFRSS_REV_ROOMSIZE",
                                                 ItemsOf("NEFRSS_REV_ROOMSIZE"), Surround([](R& r) { return &r.RoomSize; })),
                                      "Room size")));
        c.push_back(OnSurround(kit::Slider("slStudioSetMotionalSurroundAmbienceTime", "NEFRSS_REV_TIME", "Ambience time ",
                                           Surround([](R& r) { return &r.AmbienceTime; }))));
        c.push_back(OnSurround(kit::Slider("slStudioSetMotionalSurroundAmbienceDensity", "NEFRSS_REV_DENSITY",
                                           "Ambience density ", Surround([](R& r) { return &r.AmbienceDensity; }))));
        c.push_back(OnSurround(kit::Slider("slStudioSetMotionalSurroundAmbienceHFDamp", "NEFRSS_REV_HFDUMP",
                                           "Ambience HF damp ", Surround([](R& r) { return &r.AmbienceHFDamp; }))));
        c.push_back(OnSurround(kit::Slider("slStudioSetMotionalSurroundExternalPartLR", "NEFRSS_AUX_IN_XPOS",
                                           "External part L-R ", Surround([](R& r) { return &r.ExtPartLR; }), kit::CENTRED)));
        c.push_back(OnSurround(kit::Slider("slStudioSetMotionalSurroundExternalPartFB", "NEFRSS_AUX_IN_YPOS",
                                           "External part F-B ", Surround([](R& r) { return &r.ExtPartFB; }), kit::CENTRED)));
        c.push_back(OnSurround(kit::Slider("slStudioSetMotionalSurroundExtPartWidth", "NEFRSS_AUX_IN_WIDTH",
                                           "External part width ", Surround([](R& r) { return &r.ExtPartWidth; }))));
        c.push_back(OnSurround(kit::Slider("slStudioSetMotionalSurroundExtpartAmbienceSend", "NEFRSS_AUX_IN_RVSEND",
                                           "External part ambience send",
                                           Surround([](R& r) { return &r.ExtPartAmbienceSendLevel; }))));
        c.push_back(OnSurround(Choice(kit::Combo("cbStudioSetMotionalSurroundExtPartControl", "NEFRSS_AUX_IN_CTRL_CH",
                                                 ChannelItems(), Surround([](R& r) { return &r.ExtPartControlChannel; })),
                                      "External part control channel")));
        c.push_back(OnSurround(kit::Slider("slStudioSetMotionalSurroundDepth", "NEFRSS_SP4XTALKC", "Motional surround depth ",
                                           Surround([](R& r) { return &r.MotionalSurroundDepth; }))));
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
        const auto combo = [&](const char* name, const char* map, Field f, const char* caption) {
            p.controls.push_back(OnMasterEq(
                NamedCaption(Choice(kit::Combo(name, map, ItemsOf(map), MasterEq([f](R& r) { return &(r.*f); })), caption))));
        };
        const auto gain = [&](const char* name, const char* map, Field f, const char* caption) {
            p.controls.push_back(OnMasterEq(kit::Slider(name, map, caption, MasterEq([f](R& r) { return &(r.*f); }), kGain,
                                                        kit::NumberText(kGain, "dB"))));
        };
        combo("cbStudioSetMasterEqLowFreq", "NEFMEQ_EQ_LOWFREQ", &R::EQLowFreq, "EQ low freq");
        gain("slStudioSetMasterEqLowGain", "NEFMEQ_EQ_LOWGAIN", &R::EQLowGain, "EQ low gain ");
        combo("cbStudioSetMasterEqMidFreq", "NEFMEQ_EQ_MIDFREQ", &R::EQMidFreq, "EQ mid freq");
        gain("slStudioSetMasterEqMidGain", "NEFMEQ_EQ_MIDGAIN", &R::EQMidGain, "EQ mid gain ");
        combo("cbStudioSetMasterEqMidQ", "NEFMEQ_EQ_MIDQ", &R::EQMidQ, "EQ mid Q");
        combo("cbStudioSetMasterEqHighFreq", "NEFMEQ_EQ_HIGHFREQ", &R::EQHighFreq, "EQ high freq");
        gain("slStudioSetMasterEqHighGain", "NEFMEQ_EQ_HIGHGAIN", &R::EQHighGain, "EQ high gain ");
        return p;
    }();
    return page;
}

const kit::Page& StudioSetCommonPage() {
    static const kit::Page page = [] {
        using R = model::StudioSet_Common;
        kit::Page p;
        auto& c = p.controls;
        c.push_back(OnCommon(kit::Slider("slExtPartLevel", "NEFC_IN_LEVEL", "Ext part level ",
                                         Common([](R& r) { return &r.ExternalPartLevel; }))));
        c.push_back(OnCommon(kit::Slider("slExtPartChorusSend", "NEFC_IN_CHO_SEND_LEVEL", "Ext part chorus send level ",
                                         Common([](R& r) { return &r.ExternalPartChorusSendLevel; }))));
        c.push_back(OnCommon(kit::Slider("slExtPartReverbSend", "NEFC_IN_REV_SEND_LEVEL", "Ext part reverb send level ",
                                         Common([](R& r) { return &r.ExternalPartReverbSendLevel; }))));
        c.push_back(OnCommon(kit::Check("cbExtPartMute", "NEFC_IN_MUTE_SW", "Ext part mute",
                                        Common([](R& r) { return &r.ExternalPartMute; }))));
        c.push_back(OnCommon(kit::Check("cbDrumCompEQ", "NEFC_COMPEQ_SW", "Drum comp/EQ",
                                        Common([](R& r) { return &r.DrumCompressorAndEqualizer; }))));
        c.push_back(OnCommon(Choice(kit::Combo("cbDrumCompEQPart", "NEFC_COMPEQ_PART", ItemsOf("NEFC_COMPEQ_PART"),
                                               Common([](R& r) { return &r.DrumCompressorAndEqualizerPart; })),
                                    "Drum comp/EQ part")));
        for (int n = 1; n <= 6; ++n) {
            const std::string map = "NEFC_COMPEQ" + std::to_string(n) + "_ASSIGN";
            const auto i = static_cast<std::size_t>(n - 1);
            c.push_back(OnCommon(Choice(kit::Combo("cbDrumCompEQ" + std::to_string(n) + "OutputAssign", map, ItemsOf(map),
                                                   Common([i](R& r) { return &r.DrumCompressorAndEqualizerOutputAssign[i]; })),
                                        "Output " + std::to_string(n))));
        }
        c.push_back(OnCommon(kit::Check("cbReverb", "NEFC_REVERB_SW", "Reverb", Common([](R& r) { return &r.Reverb; }))));
        c.push_back(OnCommon(kit::Check("cbChorus", "NEFC_CHORUS_SW", "Chorus", Common([](R& r) { return &r.Chorus; }))));
        c.push_back(OnCommon(kit::Check("cbMasterEQ", "NEFC_MASTER_EQ_SW", "Master EQ",
                                        Common([](R& r) { return &r.MasterEqualizer; }))));
        c.push_back(OnCommon(Choice(kit::Combo("cbSoloPart", "NEFC_SOLO_PART", ItemsOf("NEFC_SOLO_PART"),
                                               Common([](R& r) { return &r.SoloPart; })),
                                    "Solo part")));
        c.push_back(OnCommon(kit::Slider("slTempo", "NEFC_OR_TEMPO", "Tempo ", Common([](R& r) { return &r.Tempo; }))));
        for (int n = 1; n <= 4; ++n) {
            const std::string map = "NEFC_CTRL" + std::to_string(n) + "_SRC";
            const auto i = static_cast<std::size_t>(n - 1);
            c.push_back(OnCommon(NotChosenWhenNotAvailable(Choice(
                kit::Combo("cbToneControl" + std::to_string(n), map, ControlSourceItems(map),
                           Common([i](R& r) { return &r.ToneControlSource[i]; })),
                "Tone control " + std::to_string(n)))));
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
