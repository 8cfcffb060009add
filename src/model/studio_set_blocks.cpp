#include "model/studio_set_blocks.h"

namespace velmora::model {
namespace {

// A row names its member once: the name files save it by is the member's own.
#define VELMORA_ROW(member, parameter) {#member, parameter, &R::member}

namespace system_common {
using R = StudioSet_SystemCommon;
constexpr auto kRows = std::to_array<StudioSetRow<R>>({
    VELMORA_ROW(MasterTune, "NESC_TUNE"),
    VELMORA_ROW(MasterKeyShift, "NESC_KEY_SHIFT"),
    VELMORA_ROW(MasterLevel, "NESC_LEVEL"),
    VELMORA_ROW(ScaleTuneSwitch, "NESC_SCALE_SW"),
    VELMORA_ROW(LiveSetMainChannel, "NESC_LIV_MAIN_CH"),
    VELMORA_ROW(LiveSetSubChannel, "NESC_LIV_SUB#_CH"),
    VELMORA_ROW(StudioSetControlChannel, "NESC_PRF_CTRL_CH"),
    VELMORA_ROW(LiveSetScaleTuneType, "NESC_SCALE_TYPE"),
    VELMORA_ROW(LiveSetScaleTuneKey, "NESC_SCALE_KEY"),
    VELMORA_ROW(LiveSetScaleTuneC, "NESC_TUNE_C"),
    VELMORA_ROW(LiveSetScaleTuneCi, "NESC_TUNE_CS"),
    VELMORA_ROW(LiveSetScaleTuneD, "NESC_TUNE_D"),
    VELMORA_ROW(LiveSetScaleTuneDi, "NESC_TUNE_DS"),
    VELMORA_ROW(LiveSetScaleTuneE, "NESC_TUNE_E"),
    VELMORA_ROW(LiveSetScaleTuneF, "NESC_TUNE_F"),
    VELMORA_ROW(LiveSetScaleTuneFi, "NESC_TUNE_FS"),
    VELMORA_ROW(LiveSetScaleTuneG, "NESC_TUNE_G"),
    VELMORA_ROW(LiveSetScaleTuneGi, "NESC_TUNE_GS"),
    VELMORA_ROW(LiveSetScaleTuneA, "NESC_TUNE_A"),
    VELMORA_ROW(LiveSetScaleTuneAi, "NESC_TUNE_AS"),
    VELMORA_ROW(LiveSetScaleTuneB, "NESC_TUNE_B"),
    VELMORA_ROW(SystemControl1Source, "NESC_CTRL1_SRC"),
    VELMORA_ROW(SystemControl2Source, "NESC_CTRL2_SRC"),
    VELMORA_ROW(SystemControl3Source, "NESC_CTRL3_SRC"),
    VELMORA_ROW(SystemControl4Source, "NESC_CTRL4_SRC"),
    VELMORA_ROW(ControlSource, "NESC_CTRL_SRC"),
    VELMORA_ROW(SystemClockSource, "NESC_CLK_SRC"),
    VELMORA_ROW(SystemTempo, "NESC_TEMPO"),
    VELMORA_ROW(TempoAssignSource, "NESC_OR_TEMPO"),
    VELMORA_ROW(ReceiveProgramChange, "NESC_RX_PC"),
    VELMORA_ROW(ReceiveBankSelect, "NESC_RX_BS"),
    VELMORA_ROW(SurroundCenterSpeakerSwitch, "NESC_RSS_CENTERSP_SW"),
    VELMORA_ROW(SurroundSubWooferSwitch, "NESC_RSS_WOOFER_SW"),
    VELMORA_ROW(StereoOutputMode, "NESC_RSS_OUTMODE"),
    VELMORA_ROW(USBAudioSamplingRate, "NESC_USB_SAMP_RATE"),
});
}  // namespace system_common

namespace common {
using R = StudioSet_Common;
constexpr auto kRows = std::to_array<StudioSetRow<R>>({
    VELMORA_ROW(Name, "NEFC_NAME"),
    VELMORA_ROW(MFXControlChannel, "NEFC_MFX#_CTRL_CH"),
    VELMORA_ROW(MFXControlSource, "NEFC_MFX_CTRL_SRC#"),
    VELMORA_ROW(VoiceReserve, "NEFC_VOICE_RESERV#"),
    VELMORA_ROW(MFXStructure, "NEFC_MFX_STRUCT"),
    VELMORA_ROW(ToneControlSource, "NEFC_CTRL#_SRC"),
    VELMORA_ROW(Tempo, "NEFC_OR_TEMPO"),
    VELMORA_ROW(SoloPart, "NEFC_SOLO_PART"),
    VELMORA_ROW(Reverb, "NEFC_REVERB_SW"),
    VELMORA_ROW(Chorus, "NEFC_CHORUS_SW"),
    VELMORA_ROW(MasterEqualizer, "NEFC_MASTER_EQ_SW"),
    VELMORA_ROW(DrumCompressorAndEqualizer, "NEFC_COMPEQ_SW"),
    VELMORA_ROW(DrumCompressorAndEqualizerPart, "NEFC_COMPEQ_PART"),
    VELMORA_ROW(DrumCompressorAndEqualizerOutputAssign, "NEFC_COMPEQ#_ASSIGN"),
    VELMORA_ROW(ExternalPartSourceSelect, "NEFC_IN_SRC_SELECT"),
    VELMORA_ROW(ExternalPartLevel, "NEFC_IN_LEVEL"),
    VELMORA_ROW(ExternalPartChorusSendLevel, "NEFC_IN_CHO_SEND_LEVEL"),
    VELMORA_ROW(ExternalPartReverbSendLevel, "NEFC_IN_REV_SEND_LEVEL"),
    VELMORA_ROW(ExternalPartMute, "NEFC_IN_MUTE_SW"),
    VELMORA_ROW(ExpansionSlotRomId, "NEFC_EXP_SLOT#_ROMID"),
});
}  // namespace common

namespace chorus {
using R = StudioSet_CommonChorus;
constexpr auto kRows = std::to_array<StudioSetRow<R>>({
    VELMORA_ROW(Type, "NEFH_CHO_TYPE"),
    VELMORA_ROW(Level, "NEFH_CHO_LEVEL"),
    VELMORA_ROW(OutputAssign, "NEFH_CHO_OUT_ASGN"),
    VELMORA_ROW(OutputSelect, "NEFH_CHO_OUT_SELECT"),
    VELMORA_ROW(Parameters, "NEFH_CHO_PRM#"),
});
}  // namespace chorus

namespace reverb {
using R = StudioSet_CommonReverb;
constexpr auto kRows = std::to_array<StudioSetRow<R>>({
    VELMORA_ROW(Type, "NEFV_REV_TYPE"),
    VELMORA_ROW(Level, "NEFV_REV_LEVEL"),
    VELMORA_ROW(OutputAssign, "NEFV_REV_OUT_ASGN"),
    VELMORA_ROW(Parameters, "NEFV_REV_PRM#"),
});
}  // namespace reverb

namespace surround {
using R = StudioSet_MotionalSurround;
constexpr auto kRows = std::to_array<StudioSetRow<R>>({
    VELMORA_ROW(MotionalSurroundSwitch, "NEFRSS_RSS_SW"),
    VELMORA_ROW(RoomType, "NEFRSS_RSS_ROOM_TYPE"),
    VELMORA_ROW(AmbienceLevel, "NEFRSS_REV_LEVEL"),
    VELMORA_ROW(RoomSize, "NEFRSS_REV_ROOMSIZE"),
    VELMORA_ROW(AmbienceTime, "NEFRSS_REV_TIME"),
    VELMORA_ROW(AmbienceDensity, "NEFRSS_REV_DENSITY"),
    VELMORA_ROW(AmbienceHFDamp, "NEFRSS_REV_HFDUMP"),
    VELMORA_ROW(ExtPartLR, "NEFRSS_AUX_IN_XPOS"),
    VELMORA_ROW(ExtPartFB, "NEFRSS_AUX_IN_YPOS"),
    VELMORA_ROW(ExtPartWidth, "NEFRSS_AUX_IN_WIDTH"),
    VELMORA_ROW(ExtPartAmbienceSendLevel, "NEFRSS_AUX_IN_RVSEND"),
    VELMORA_ROW(ExtPartControlChannel, "NEFRSS_AUX_IN_CTRL_CH"),
    VELMORA_ROW(MotionalSurroundDepth, "NEFRSS_SP4XTALKC"),
});
}  // namespace surround

namespace master_eq {
using R = StudioSet_MasterEQ;
constexpr auto kRows = std::to_array<StudioSetRow<R>>({
    VELMORA_ROW(EQLowFreq, "NEFMEQ_EQ_LOWFREQ"),
    VELMORA_ROW(EQLowGain, "NEFMEQ_EQ_LOWGAIN"),
    VELMORA_ROW(EQMidFreq, "NEFMEQ_EQ_MIDFREQ"),
    VELMORA_ROW(EQMidGain, "NEFMEQ_EQ_MIDGAIN"),
    VELMORA_ROW(EQMidQ, "NEFMEQ_EQ_MIDQ"),
    VELMORA_ROW(EQHighFreq, "NEFMEQ_EQ_HIGHFREQ"),
    VELMORA_ROW(EQHighGain, "NEFMEQ_EQ_HIGHGAIN"),
});
}  // namespace master_eq

#undef VELMORA_ROW

}  // namespace

std::span<const StudioSetField<StudioSet_SystemCommon>> StudioSet_SystemCommon::Fields() {
    static const auto fields = ResolveStudioSet(kMapBlock, system_common::kRows);
    return fields;
}
std::span<const StudioSetField<StudioSet_Common>> StudioSet_Common::Fields() {
    static const auto fields = ResolveStudioSet(kMapBlock, common::kRows);
    return fields;
}
std::span<const StudioSetField<StudioSet_CommonChorus>> StudioSet_CommonChorus::Fields() {
    static const auto fields = ResolveStudioSet(kMapBlock, chorus::kRows);
    return fields;
}
std::span<const StudioSetField<StudioSet_CommonReverb>> StudioSet_CommonReverb::Fields() {
    static const auto fields = ResolveStudioSet(kMapBlock, reverb::kRows);
    return fields;
}
std::span<const StudioSetField<StudioSet_MotionalSurround>> StudioSet_MotionalSurround::Fields() {
    static const auto fields = ResolveStudioSet(kMapBlock, surround::kRows);
    return fields;
}
std::span<const StudioSetField<StudioSet_MasterEQ>> StudioSet_MasterEQ::Fields() {
    static const auto fields = ResolveStudioSet(kMapBlock, master_eq::kRows);
    return fields;
}

}  // namespace velmora::model
