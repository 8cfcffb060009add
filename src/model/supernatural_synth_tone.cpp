#include "model/supernatural_synth_tone.h"

namespace velmora::model {
namespace {

using C = SuperNATURALSynthToneCommon;
using P = SuperNATURALSynthTonePartial;
using M = SuperNATURALSynthToneMisc;
using U = Undocumented_Parameters;

namespace common {
using R = SuperNATURALSynthToneCommon;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(Name, "SHPC_NAME"),
    VELMORA_RECORD_ROW(ToneLevel, "SHPC_LEVEL"),
    VELMORA_RECORD_ROW(PortamentoSwitch, "SHPC_PORT_SW"),
    VELMORA_RECORD_ROW(PortamentoTime, "SHPC_PORT_TIME"),
    VELMORA_RECORD_ROW(MonoPoly, "SHPC_MONO_SW"),
    VELMORA_RECORD_ROW(OctaveShift, "SHPC_OCTAVE"),
    VELMORA_RECORD_ROW(PitchBendRangeUp, "SHPC_BEND_RANGE_UP"),
    VELMORA_RECORD_ROW(PitchBendRangeDown, "SHPC_BEND_RANGE_DW"),
    VELMORA_RECORD_ROW(Partial1Switch, "SHPC_TONE1_SW"),
    VELMORA_RECORD_ROW(Partial1Select, "SHPC_TONE1_SEL"),
    VELMORA_RECORD_ROW(Partial2Switch, "SHPC_TONE2_SW"),
    VELMORA_RECORD_ROW(Partial2Select, "SHPC_TONE2_SEL"),
    VELMORA_RECORD_ROW(Partial3Switch, "SHPC_TONE3_SW"),
    VELMORA_RECORD_ROW(Partial3Select, "SHPC_TONE3_SEL"),
    VELMORA_RECORD_ROW(RINGSwitch, "SHPC_SYNC_RING_SEL"),
    VELMORA_RECORD_ROW(TFXSwitch, "SHPC_TFX_SW"),
    VELMORA_RECORD_ROW(UnisonSwitch, "SHPC_UNISON"),
    VELMORA_RECORD_ROW(PortamentoMode, "SHPC_PORT_MODE"),
    VELMORA_RECORD_ROW(LegatoSwitch, "SHPC_LEGATO_SW"),
    VELMORA_RECORD_ROW(AnalogFeel, "SHPC_ANALOG_FEEL"),
    VELMORA_RECORD_ROW(WaveShape, "SHPC_CROSS_MOD"),
    VELMORA_RECORD_ROW(Category, "SHPC_CATE"),
    VELMORA_RECORD_ROW(PhraseNumber, "SHPC_PHRASE"),
    VELMORA_RECORD_ROW(PhraseOctaveShift, "SHPC_PHRASE_OCT"),
    VELMORA_RECORD_ROW(UnisonSize, "SHPC_UNISON_SIZE"),
});
}  // namespace common

namespace partial {
using R = SuperNATURALSynthTonePartial;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(OSCWave, "SHPT_OSC_WAVE"),
    VELMORA_RECORD_ROW(OSCWaveVariation, "SHPT_OSC_WAVE_VAR"),
    VELMORA_RECORD_ROW(OSCPitch, "SHPT_OSC_PIT_CRS"),
    VELMORA_RECORD_ROW(OSCDetune, "SHPT_OSC_PIT_DETUNE"),
    VELMORA_RECORD_ROW(OSCPulseWidthModDepth, "SHPT_OSC_PWM"),
    VELMORA_RECORD_ROW(OSCPulseWidth, "SHPT_OSC_PW"),
    VELMORA_RECORD_ROW(OSCPitchEnvAttackTime, "SHPT_OSC_PENV_ATK"),
    VELMORA_RECORD_ROW(OSCPitchEnvDecay, "SHPT_OSC_PENV_DCY"),
    VELMORA_RECORD_ROW(OSCPitchEnvDepth, "SHPT_OSC_PENV_DEPTH"),
    VELMORA_RECORD_ROW(FILTERMode, "SHPT_FILT_MODE"),
    VELMORA_RECORD_ROW(FILTERSlope, "SHPT_FILT_SLOPE"),
    VELMORA_RECORD_ROW(FILTERCutoff, "SHPT_FILT_FREQ"),
    VELMORA_RECORD_ROW(FILTERCutoffKeyfollow, "SHPT_FILT_FREQ_KF"),
    VELMORA_RECORD_ROW(FILTEREnvVelocitySens, "SHPT_FILT_ENV_VSENS"),
    VELMORA_RECORD_ROW(FILTERResonance, "SHPT_FILT_RESO"),
    VELMORA_RECORD_ROW(FILTEREnvAttackTime, "SHPT_FILT_ENV_ATK"),
    VELMORA_RECORD_ROW(FILTEREnvDecayTime, "SHPT_FILT_ENV_DCY"),
    VELMORA_RECORD_ROW(FILTEREnvSustainLevel, "SHPT_FILT_ENV_SUS"),
    VELMORA_RECORD_ROW(FILTEREnvReleaseTime, "SHPT_FILT_ENV_REL"),
    VELMORA_RECORD_ROW(FILTEREnvDepth, "SHPT_FILT_ENV_DEPTH"),
    VELMORA_RECORD_ROW(AMPLevel, "SHPT_AMP_LEVEL"),
    VELMORA_RECORD_ROW(AMPLevelVelocitySens, "SHPT_AMP_LEVEL_VSENS"),
    VELMORA_RECORD_ROW(AMPEnvAttackTime, "SHPT_AMP_ENV_ATK"),
    VELMORA_RECORD_ROW(AMPEnvDecayTime, "SHPT_AMP_ENV_DCY"),
    VELMORA_RECORD_ROW(AMPEnvSustainLevel, "SHPT_AMP_ENV_SUS"),
    VELMORA_RECORD_ROW(AMPEnvReleaseTime, "SHPT_AMP_ENV_REL"),
    VELMORA_RECORD_ROW(AMPPan, "SHPT_AMP_PAN"),
    VELMORA_RECORD_ROW(LFOShape, "SHPT_LFO_SHAPE"),
    VELMORA_RECORD_ROW(LFORate, "SHPT_LFO_RATE"),
    VELMORA_RECORD_ROW(LFOTempoSyncSwitch, "SHPT_LFO_SYNC_SW"),
    VELMORA_RECORD_ROW(LFOTempoSyncNote, "SHPT_LFO_SYNC_NOTE"),
    VELMORA_RECORD_ROW(LFOFadeTime, "SHPT_LFO_FADE"),
    VELMORA_RECORD_ROW(LFOKeyTrigger, "SHPT_LFO_KEY_TRIG"),
    VELMORA_RECORD_ROW(LFOPitchDepth, "SHPT_LFO_PITCH_MOD"),
    VELMORA_RECORD_ROW(LFOFilterDepth, "SHPT_LFO_FILTER_MOD"),
    VELMORA_RECORD_ROW(LFOAmpDepth, "SHPT_LFO_AMP_MOD"),
    VELMORA_RECORD_ROW(LFOPanDepth, "SHPT_LFO_PAN_MOD"),
    VELMORA_RECORD_ROW(ModulationLFOShape, "SHPT_MLFO_SHAPE"),
    VELMORA_RECORD_ROW(ModulationLFORate, "SHPT_MLFO_RATE"),
    VELMORA_RECORD_ROW(ModulationLFOTempoSyncSwitch, "SHPT_MLFO_SYNC_SW"),
    VELMORA_RECORD_ROW(ModulationLFOTempoSyncNote, "SHPT_MLFO_SYNC_NOTE"),
    VELMORA_RECORD_ROW(OSCPulseWidthShift, "SHPT_OSC_PW_SHIFT"),
    VELMORA_RECORD_ROW(ModulationLFOPitchDepth, "SHPT_MLFO_PITCH_MOD"),
    VELMORA_RECORD_ROW(ModulationLFOFilterDepth, "SHPT_MLFO_FILTER_MOD"),
    VELMORA_RECORD_ROW(ModulationLFOAmpDepth, "SHPT_MLFO_AMP_MOD"),
    VELMORA_RECORD_ROW(ModulationLFOPanDepth, "SHPT_MLFO_PAN_MOD"),
    VELMORA_RECORD_ROW(CutoffAftertouchSens, "SHPT_AFT_CUTOFF_SENS"),
    VELMORA_RECORD_ROW(LevelAftertouchSens, "SHPT_AFT_LEVEL_SENS"),
    VELMORA_RECORD_ROW(WaveGain, "SHPT_WAV_GAIN"),
    VELMORA_RECORD_ROW(WaveNumber, "SHPT_WAV_NUML"),
    VELMORA_RECORD_ROW(HPFCutoff, "SHPT_HPF_CUTOFF"),
    VELMORA_RECORD_ROW(SuperSawDetune, "SHPT_SSAW_DETUNE"),
    VELMORA_RECORD_ROW(ModulationLFORateControl, "SHPT_MLFO_RATE_MOD"),
    VELMORA_RECORD_ROW(AMPLevelKeyfollow, "SHPT_BIAS_LEVEL"),
});
}  // namespace partial

// Byte 00 00 of the misc block carries no parameter of the record.
namespace misc {
using R = SuperNATURALSynthToneMisc;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(AttackTimeIntervalSens, "SHPTM_MOD_PRM1"),
    VELMORA_RECORD_ROW(ReleaseTimeIntervalSens, "SHPTM_MOD_PRM2"),
    VELMORA_RECORD_ROW(PortamentoTimeIntervalSens, "SHPTM_MOD_PRM3"),
    VELMORA_RECORD_ROW(EnvelopeLoopMode, "SHPTM_MOD_PRM4"),
    VELMORA_RECORD_ROW(EnvelopeLoopSyncNote, "SHPTM_MOD_PRM5"),
    VELMORA_RECORD_ROW(ChromaticPortamento, "SHPTM_MOD_PRM6"),
});
}  // namespace misc

// Data_k is the misc block's byte k: the reserved byte, the 32 modify parameters, then four bytes.
namespace undocumented {
using R = Undocumented_Parameters;
constexpr auto kRows = std::to_array<Row<R>>({
    VELMORA_RECORD_ROW(Data_00, Unnamed(0)).ReadBy(Read::Byte),  // the block's reserved byte
    VELMORA_RECORD_ROW(Data_01, "SHPTM_MOD_PRM1"),
    VELMORA_RECORD_ROW(Data_02, "SHPTM_MOD_PRM2"),
    VELMORA_RECORD_ROW(Data_03, "SHPTM_MOD_PRM3"),
    VELMORA_RECORD_ROW(Data_04, "SHPTM_MOD_PRM4"),
    VELMORA_RECORD_ROW(Data_05, "SHPTM_MOD_PRM5"),
    VELMORA_RECORD_ROW(Data_06, "SHPTM_MOD_PRM6"),
    VELMORA_RECORD_ROW(Data_07, "SHPTM_MOD_PRM7"),
    VELMORA_RECORD_ROW(Data_08, "SHPTM_MOD_PRM8"),
    VELMORA_RECORD_ROW(Data_09, "SHPTM_MOD_PRM9"),
    VELMORA_RECORD_ROW(Data_10, "SHPTM_MOD_PRM10"),
    VELMORA_RECORD_ROW(Data_11, "SHPTM_MOD_PRM11"),
    VELMORA_RECORD_ROW(Data_12, "SHPTM_MOD_PRM12"),
    VELMORA_RECORD_ROW(Data_13, "SHPTM_MOD_PRM13"),
    VELMORA_RECORD_ROW(Data_14, "SHPTM_MOD_PRM14"),
    VELMORA_RECORD_ROW(Data_15, "SHPTM_MOD_PRM15"),
    VELMORA_RECORD_ROW(Data_16, "SHPTM_MOD_PRM16"),
    VELMORA_RECORD_ROW(Data_17, "SHPTM_MOD_PRM17"),
    VELMORA_RECORD_ROW(Data_18, "SHPTM_MOD_PRM18"),
    VELMORA_RECORD_ROW(Data_19, "SHPTM_MOD_PRM19"),
    VELMORA_RECORD_ROW(Data_20, "SHPTM_MOD_PRM20"),
    VELMORA_RECORD_ROW(Data_21, "SHPTM_MOD_PRM21"),
    VELMORA_RECORD_ROW(Data_22, "SHPTM_MOD_PRM22"),
    VELMORA_RECORD_ROW(Data_23, "SHPTM_MOD_PRM23"),
    VELMORA_RECORD_ROW(Data_24, "SHPTM_MOD_PRM24"),
    VELMORA_RECORD_ROW(Data_25, "SHPTM_MOD_PRM25"),
    VELMORA_RECORD_ROW(Data_26, "SHPTM_MOD_PRM26"),
    VELMORA_RECORD_ROW(Data_27, "SHPTM_MOD_PRM27"),
    VELMORA_RECORD_ROW(Data_28, "SHPTM_MOD_PRM28"),
    VELMORA_RECORD_ROW(Data_29, "SHPTM_MOD_PRM29"),
    VELMORA_RECORD_ROW(Data_30, "SHPTM_MOD_PRM30"),
    VELMORA_RECORD_ROW(Data_31, "SHPTM_MOD_PRM31"),
    VELMORA_RECORD_ROW(Data_32, "SHPTM_MOD_PRM32"),
    // Past the modify parameters: four bytes the map leaves undefined.
    VELMORA_RECORD_ROW(Data_33, Unnamed(33)).ReadBy(Read::Byte),
    VELMORA_RECORD_ROW(Data_34, Unnamed(34)).ReadBy(Read::Byte),
    VELMORA_RECORD_ROW(Data_35, Unnamed(35)).ReadBy(Read::Byte),
    VELMORA_RECORD_ROW(Data_36, Unnamed(36)).ReadBy(Read::Byte),
});
}  // namespace undocumented

}  // namespace

std::span<const Field<C>> SuperNATURALSynthToneCommon::Fields() {
    static const auto fields = Resolve(common::kRows);
    return fields;
}
std::span<const Field<P>> SuperNATURALSynthTonePartial::Fields() {
    static const auto fields = Resolve(partial::kRows);
    return fields;
}
std::span<const Field<M>> SuperNATURALSynthToneMisc::Fields() {
    static const auto fields = Resolve(misc::kRows);
    return fields;
}
std::span<const Field<U>> Undocumented_Parameters::Fields() {
    static const auto fields = Resolve(undocumented::kRows);
    return fields;
}

SuperNATURALSynthToneCommon::SuperNATURALSynthToneCommon(const core::ReceivedData& data) {
    ReadFields(*this, Fields(), data);
    static const int ringPosition = MapPosition("SHPC_SYNC_RING_SEL").value_or(-1);
    RINGSwitchValue = data.GetByte(ringPosition);
}

SuperNATURALSynthTonePartial::SuperNATURALSynthTonePartial(const core::ReceivedData& data) {
    ReadFields(*this, Fields(), data);
}

SuperNATURALSynthToneMisc::SuperNATURALSynthToneMisc(const core::ReceivedData& data) {
    ReadFields(*this, Fields(), data);
}

Undocumented_Parameters::Undocumented_Parameters(const core::ReceivedData& data) {
    ReadFields(*this, Fields(), data);
}


SuperNATURALSynthTone::SuperNATURALSynthTone(const core::ReceivedData& data)
    : superNATURALSynthToneCommon(data) {}

}  // namespace velmora::model
