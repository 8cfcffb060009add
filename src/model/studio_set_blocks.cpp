/*
 * Binds the members of the records for a studio set's own blocks to parameter ids of the module's
 * map. Each record has a constexpr table of members and ids, and its Fields() resolves that table
 * on the first call, then hands out a view of the kept result. Adding a parameter therefore takes
 * a member in the header and a row here.
 */
#include "model/studio_set_blocks.h"

namespace velmora::model {
namespace {

namespace system_common {
using R = StudioSet_SystemCommon;
// A '#' in an id goes with an array member: LiveSetSubChannel has seven elements and one row,
// while the four system control sources are separate members with a row each. MasterTune is one
// row although it travels as four nibbles: 1024 is 0x0400 and arrives as 0, 4, 0, 0. In the
// scale-tune rows a member ending in i pairs with an id ending in S, as LiveSetScaleTuneCi with
// NESC_TUNE_CS.
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(R::MasterTune, "NESC_TUNE"),
    VELMORA_RECORD_ROW(R::MasterKeyShift, "NESC_KEY_SHIFT"),
    VELMORA_RECORD_ROW(R::MasterLevel, "NESC_LEVEL"),
    VELMORA_RECORD_ROW(R::ScaleTuneSwitch, "NESC_SCALE_SW"),
    VELMORA_RECORD_ROW(R::LiveSetMainChannel, "NESC_LIV_MAIN_CH"),
    VELMORA_RECORD_ROW(R::LiveSetSubChannel, "NESC_LIV_SUB#_CH"),
    VELMORA_RECORD_ROW(R::StudioSetControlChannel, "NESC_PRF_CTRL_CH"),
    VELMORA_RECORD_ROW(R::LiveSetScaleTuneType, "NESC_SCALE_TYPE"),
    VELMORA_RECORD_ROW(R::LiveSetScaleTuneKey, "NESC_SCALE_KEY"),
    VELMORA_RECORD_ROW(R::LiveSetScaleTuneC, "NESC_TUNE_C"),
    VELMORA_RECORD_ROW(R::LiveSetScaleTuneCi, "NESC_TUNE_CS"),
    VELMORA_RECORD_ROW(R::LiveSetScaleTuneD, "NESC_TUNE_D"),
    VELMORA_RECORD_ROW(R::LiveSetScaleTuneDi, "NESC_TUNE_DS"),
    VELMORA_RECORD_ROW(R::LiveSetScaleTuneE, "NESC_TUNE_E"),
    VELMORA_RECORD_ROW(R::LiveSetScaleTuneF, "NESC_TUNE_F"),
    VELMORA_RECORD_ROW(R::LiveSetScaleTuneFi, "NESC_TUNE_FS"),
    VELMORA_RECORD_ROW(R::LiveSetScaleTuneG, "NESC_TUNE_G"),
    VELMORA_RECORD_ROW(R::LiveSetScaleTuneGi, "NESC_TUNE_GS"),
    VELMORA_RECORD_ROW(R::LiveSetScaleTuneA, "NESC_TUNE_A"),
    VELMORA_RECORD_ROW(R::LiveSetScaleTuneAi, "NESC_TUNE_AS"),
    VELMORA_RECORD_ROW(R::LiveSetScaleTuneB, "NESC_TUNE_B"),
    VELMORA_RECORD_ROW(R::SystemControl1Source, "NESC_CTRL1_SRC"),
    VELMORA_RECORD_ROW(R::SystemControl2Source, "NESC_CTRL2_SRC"),
    VELMORA_RECORD_ROW(R::SystemControl3Source, "NESC_CTRL3_SRC"),
    VELMORA_RECORD_ROW(R::SystemControl4Source, "NESC_CTRL4_SRC"),
    VELMORA_RECORD_ROW(R::ControlSource, "NESC_CTRL_SRC"),
    VELMORA_RECORD_ROW(R::SystemClockSource, "NESC_CLK_SRC"),
    VELMORA_RECORD_ROW(R::SystemTempo, "NESC_TEMPO"),
    VELMORA_RECORD_ROW(R::TempoAssignSource, "NESC_OR_TEMPO"),
    VELMORA_RECORD_ROW(R::ReceiveProgramChange, "NESC_RX_PC"),
    VELMORA_RECORD_ROW(R::ReceiveBankSelect, "NESC_RX_BS"),
    VELMORA_RECORD_ROW(R::SurroundCenterSpeakerSwitch, "NESC_RSS_CENTERSP_SW"),
    VELMORA_RECORD_ROW(R::SurroundSubWooferSwitch, "NESC_RSS_WOOFER_SW"),
    VELMORA_RECORD_ROW(R::StereoOutputMode, "NESC_RSS_OUTMODE"),
    VELMORA_RECORD_ROW(R::USBAudioSamplingRate, "NESC_USB_SAMP_RATE"),
});
}  // namespace system_common

namespace common {
using R = StudioSet_Common;
// Name is one string of 16 characters and so has no '#', unlike the 16 voice reserves, which are
// an array. The switches for reverb, chorus and master EQ are bound here and not in the tables of
// those effects, so a switch and the settings it governs come from replies of different blocks.
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(R::Name, "NEFC_NAME"),
    VELMORA_RECORD_ROW(R::MFXControlChannel, "NEFC_MFX#_CTRL_CH"),
    VELMORA_RECORD_ROW(R::MFXControlSource, "NEFC_MFX_CTRL_SRC#"),
    VELMORA_RECORD_ROW(R::VoiceReserve, "NEFC_VOICE_RESERV#"),
    VELMORA_RECORD_ROW(R::MFXStructure, "NEFC_MFX_STRUCT"),
    VELMORA_RECORD_ROW(R::ToneControlSource, "NEFC_CTRL#_SRC"),
    VELMORA_RECORD_ROW(R::Tempo, "NEFC_OR_TEMPO"),
    VELMORA_RECORD_ROW(R::SoloPart, "NEFC_SOLO_PART"),
    VELMORA_RECORD_ROW(R::Reverb, "NEFC_REVERB_SW"),
    VELMORA_RECORD_ROW(R::Chorus, "NEFC_CHORUS_SW"),
    VELMORA_RECORD_ROW(R::MasterEqualizer, "NEFC_MASTER_EQ_SW"),
    VELMORA_RECORD_ROW(R::DrumCompressorAndEqualizer, "NEFC_COMPEQ_SW"),
    VELMORA_RECORD_ROW(R::DrumCompressorAndEqualizerPart, "NEFC_COMPEQ_PART"),
    VELMORA_RECORD_ROW(R::DrumCompressorAndEqualizerOutputAssign, "NEFC_COMPEQ#_ASSIGN"),
    VELMORA_RECORD_ROW(R::ExternalPartSourceSelect, "NEFC_IN_SRC_SELECT"),
    VELMORA_RECORD_ROW(R::ExternalPartLevel, "NEFC_IN_LEVEL"),
    VELMORA_RECORD_ROW(R::ExternalPartChorusSendLevel, "NEFC_IN_CHO_SEND_LEVEL"),
    VELMORA_RECORD_ROW(R::ExternalPartReverbSendLevel, "NEFC_IN_REV_SEND_LEVEL"),
    VELMORA_RECORD_ROW(R::ExternalPartMute, "NEFC_IN_MUTE_SW"),
    VELMORA_RECORD_ROW(R::ExpansionSlotRomId, "NEFC_EXP_SLOT#_ROMID"),
});
}  // namespace common

namespace chorus {
using R = StudioSet_CommonChorus;
// The 20 numbered parameters share one row and keep their offset: -5 is held as 32763, which is
// 0x7FFB and travels as 7, 15, 15, 11. Their meaning hangs on Type, so a value alone says little.
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(R::Type, "NEFH_CHO_TYPE"),
    VELMORA_RECORD_ROW(R::Level, "NEFH_CHO_LEVEL"),
    VELMORA_RECORD_ROW(R::OutputAssign, "NEFH_CHO_OUT_ASGN"),
    VELMORA_RECORD_ROW(R::OutputSelect, "NEFH_CHO_OUT_SELECT"),
    VELMORA_RECORD_ROW(R::Parameters, "NEFH_CHO_PRM#"),
});
}  // namespace chorus

namespace reverb {
using R = StudioSet_CommonReverb;
// Like the chorus table but without an output select, and with 24 parameters behind the one '#'
// row: parameter 24 is element 23.
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(R::Type, "NEFV_REV_TYPE"),
    VELMORA_RECORD_ROW(R::Level, "NEFV_REV_LEVEL"),
    VELMORA_RECORD_ROW(R::OutputAssign, "NEFV_REV_OUT_ASGN"),
    VELMORA_RECORD_ROW(R::Parameters, "NEFV_REV_PRM#"),
});
}  // namespace reverb

namespace surround {
using R = StudioSet_MotionalSurround;
// Ids and member names can differ widely, as with MotionalSurroundDepth and NEFRSS_SP4XTALKC or
// AmbienceLevel and NEFRSS_REV_LEVEL, so check a row by its id. The AUX_IN ids are the external
// part's; the 16 numbered parts have theirs in their own records.
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(R::MotionalSurroundSwitch, "NEFRSS_RSS_SW"),
    VELMORA_RECORD_ROW(R::RoomType, "NEFRSS_RSS_ROOM_TYPE"),
    VELMORA_RECORD_ROW(R::AmbienceLevel, "NEFRSS_REV_LEVEL"),
    VELMORA_RECORD_ROW(R::RoomSize, "NEFRSS_REV_ROOMSIZE"),
    VELMORA_RECORD_ROW(R::AmbienceTime, "NEFRSS_REV_TIME"),
    VELMORA_RECORD_ROW(R::AmbienceDensity, "NEFRSS_REV_DENSITY"),
    VELMORA_RECORD_ROW(R::AmbienceHFDamp, "NEFRSS_REV_HFDUMP"),
    VELMORA_RECORD_ROW(R::ExtPartLR, "NEFRSS_AUX_IN_XPOS"),
    VELMORA_RECORD_ROW(R::ExtPartFB, "NEFRSS_AUX_IN_YPOS"),
    VELMORA_RECORD_ROW(R::ExtPartWidth, "NEFRSS_AUX_IN_WIDTH"),
    VELMORA_RECORD_ROW(R::ExtPartAmbienceSendLevel, "NEFRSS_AUX_IN_RVSEND"),
    VELMORA_RECORD_ROW(R::ExtPartControlChannel, "NEFRSS_AUX_IN_CTRL_CH"),
    VELMORA_RECORD_ROW(R::MotionalSurroundDepth, "NEFRSS_SP4XTALKC"),
});
}  // namespace surround

namespace master_eq {
using R = StudioSet_MasterEQ;
// Only the mid band has a Q row, so code that loops over the bands cannot treat all three alike.
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(R::EQLowFreq, "NEFMEQ_EQ_LOWFREQ"),
    VELMORA_RECORD_ROW(R::EQLowGain, "NEFMEQ_EQ_LOWGAIN"),
    VELMORA_RECORD_ROW(R::EQMidFreq, "NEFMEQ_EQ_MIDFREQ"),
    VELMORA_RECORD_ROW(R::EQMidGain, "NEFMEQ_EQ_MIDGAIN"),
    VELMORA_RECORD_ROW(R::EQMidQ, "NEFMEQ_EQ_MIDQ"),
    VELMORA_RECORD_ROW(R::EQHighFreq, "NEFMEQ_EQ_HIGHFREQ"),
    VELMORA_RECORD_ROW(R::EQHighGain, "NEFMEQ_EQ_HIGHGAIN"),
});
}  // namespace master_eq

}  // namespace

std::span<const Field<StudioSet_SystemCommon>> StudioSet_SystemCommon::Fields() {
    // It must be static: the returned span only points at these elements and would dangle if they
    // were local to the call. The language runs the initialiser once, even when several threads
    // make the first call together.
    static const auto fields = Resolve(system_common::kRows);
    return fields;
}
std::span<const Field<StudioSet_Common>> StudioSet_Common::Fields() {
    static const auto fields = Resolve(common::kRows);
    return fields;
}
std::span<const Field<StudioSet_CommonChorus>> StudioSet_CommonChorus::Fields() {
    static const auto fields = Resolve(chorus::kRows);
    return fields;
}
std::span<const Field<StudioSet_CommonReverb>> StudioSet_CommonReverb::Fields() {
    static const auto fields = Resolve(reverb::kRows);
    return fields;
}
std::span<const Field<StudioSet_MotionalSurround>> StudioSet_MotionalSurround::Fields() {
    static const auto fields = Resolve(surround::kRows);
    return fields;
}
std::span<const Field<StudioSet_MasterEQ>> StudioSet_MasterEQ::Fields() {
    // Const as well as static, so callers share one set of fields and cannot alter it through the
    // span.
    static const auto fields = Resolve(master_eq::kRows);
    return fields;
}

}  // namespace velmora::model
