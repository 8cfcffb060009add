#include "model/supernatural_synth_tone.h"

namespace velmora::model {
namespace {

using R = Read;
using C = SuperNATURALSynthToneCommon;
using P = SuperNATURALSynthTonePartial;
using M = SuperNATURALSynthToneMisc;
using U = Undocumented_Parameters;

constexpr auto kCommonRows = std::to_array<Row<C>>({
    {"Name", "SHPC_NAME", R::Name12, &C::Name},
    {"ToneLevel", "SHPC_LEVEL", R::Byte, &C::ToneLevel},
    {"PortamentoSwitch", "SHPC_PORT_SW", R::Bool, &C::PortamentoSwitch},
    {"PortamentoTime", "SHPC_PORT_TIME", R::Byte, &C::PortamentoTime},
    {"MonoPoly", "SHPC_MONO_SW", R::Byte, &C::MonoPoly},
    {"OctaveShift", "SHPC_OCTAVE", R::Byte, &C::OctaveShift},
    {"PitchBendRangeUp", "SHPC_BEND_RANGE_UP", R::Byte, &C::PitchBendRangeUp},
    {"PitchBendRangeDown", "SHPC_BEND_RANGE_DW", R::Byte, &C::PitchBendRangeDown},
    {"Partial1Switch", "SHPC_TONE1_SW", R::Bool, &C::Partial1Switch},
    {"Partial1Select", "SHPC_TONE1_SEL", R::Byte, &C::Partial1Select},
    {"Partial2Switch", "SHPC_TONE2_SW", R::Bool, &C::Partial2Switch},
    {"Partial2Select", "SHPC_TONE2_SEL", R::Byte, &C::Partial2Select},
    {"Partial3Switch", "SHPC_TONE3_SW", R::Bool, &C::Partial3Switch},
    {"Partial3Select", "SHPC_TONE3_SEL", R::Byte, &C::Partial3Select},
    {"RINGSwitch", "SHPC_SYNC_RING_SEL", R::Bool, &C::RINGSwitch},
    {"TFXSwitch", "SHPC_TFX_SW", R::Bool, &C::TFXSwitch},
    {"UnisonSwitch", "SHPC_UNISON", R::Bool, &C::UnisonSwitch},
    {"PortamentoMode", "SHPC_PORT_MODE", R::Byte, &C::PortamentoMode},
    {"LegatoSwitch", "SHPC_LEGATO_SW", R::Bool, &C::LegatoSwitch},
    {"AnalogFeel", "SHPC_ANALOG_FEEL", R::Byte, &C::AnalogFeel},
    {"WaveShape", "SHPC_CROSS_MOD", R::Byte, &C::WaveShape},
    {"Category", "SHPC_CATE", R::Byte, &C::Category},
    {"PhraseNumber", "SHPC_PHRASE", R::Nibbles4OneRead, &C::PhraseNumber},
    {"PhraseOctaveShift", "SHPC_PHRASE_OCT", R::Byte, &C::PhraseOctaveShift},
    {"UnisonSize", "SHPC_UNISON_SIZE", R::Byte, &C::UnisonSize},
});

constexpr auto kPartialRows = std::to_array<Row<P>>({
    {"OSCWave", "SHPT_OSC_WAVE", R::Byte, &P::OSCWave},
    {"OSCWaveVariation", "SHPT_OSC_WAVE_VAR", R::Byte, &P::OSCWaveVariation},
    {"OSCPitch", "SHPT_OSC_PIT_CRS", R::Byte, &P::OSCPitch},
    {"OSCDetune", "SHPT_OSC_PIT_DETUNE", R::Byte, &P::OSCDetune},
    {"OSCPulseWidthModDepth", "SHPT_OSC_PWM", R::Byte, &P::OSCPulseWidthModDepth},
    {"OSCPulseWidth", "SHPT_OSC_PW", R::Byte, &P::OSCPulseWidth},
    {"OSCPitchEnvAttackTime", "SHPT_OSC_PENV_ATK", R::Byte, &P::OSCPitchEnvAttackTime},
    {"OSCPitchEnvDecay", "SHPT_OSC_PENV_DCY", R::Byte, &P::OSCPitchEnvDecay},
    {"OSCPitchEnvDepth", "SHPT_OSC_PENV_DEPTH", R::Byte, &P::OSCPitchEnvDepth},
    {"FILTERMode", "SHPT_FILT_MODE", R::Byte, &P::FILTERMode},
    {"FILTERSlope", "SHPT_FILT_SLOPE", R::Byte, &P::FILTERSlope},
    {"FILTERCutoff", "SHPT_FILT_FREQ", R::Byte, &P::FILTERCutoff},
    {"FILTERCutoffKeyfollow", "SHPT_FILT_FREQ_KF", R::Byte, &P::FILTERCutoffKeyfollow},
    {"FILTEREnvVelocitySens", "SHPT_FILT_ENV_VSENS", R::Byte, &P::FILTEREnvVelocitySens},
    {"FILTERResonance", "SHPT_FILT_RESO", R::Byte, &P::FILTERResonance},
    {"FILTEREnvAttackTime", "SHPT_FILT_ENV_ATK", R::Byte, &P::FILTEREnvAttackTime},
    {"FILTEREnvDecayTime", "SHPT_FILT_ENV_DCY", R::Byte, &P::FILTEREnvDecayTime},
    {"FILTEREnvSustainLevel", "SHPT_FILT_ENV_SUS", R::Byte, &P::FILTEREnvSustainLevel},
    {"FILTEREnvReleaseTime", "SHPT_FILT_ENV_REL", R::Byte, &P::FILTEREnvReleaseTime},
    {"FILTEREnvDepth", "SHPT_FILT_ENV_DEPTH", R::Byte, &P::FILTEREnvDepth},
    {"AMPLevel", "SHPT_AMP_LEVEL", R::Byte, &P::AMPLevel},
    {"AMPLevelVelocitySens", "SHPT_AMP_LEVEL_VSENS", R::Byte, &P::AMPLevelVelocitySens},
    {"AMPEnvAttackTime", "SHPT_AMP_ENV_ATK", R::Byte, &P::AMPEnvAttackTime},
    {"AMPEnvDecayTime", "SHPT_AMP_ENV_DCY", R::Byte, &P::AMPEnvDecayTime},
    {"AMPEnvSustainLevel", "SHPT_AMP_ENV_SUS", R::Byte, &P::AMPEnvSustainLevel},
    {"AMPEnvReleaseTime", "SHPT_AMP_ENV_REL", R::Byte, &P::AMPEnvReleaseTime},
    {"AMPPan", "SHPT_AMP_PAN", R::Byte, &P::AMPPan},
    {"LFOShape", "SHPT_LFO_SHAPE", R::Byte, &P::LFOShape},
    {"LFORate", "SHPT_LFO_RATE", R::Byte, &P::LFORate},
    {"LFOTempoSyncSwitch", "SHPT_LFO_SYNC_SW", R::Bool, &P::LFOTempoSyncSwitch},
    {"LFOTempoSyncNote", "SHPT_LFO_SYNC_NOTE", R::Byte, &P::LFOTempoSyncNote},
    {"LFOFadeTime", "SHPT_LFO_FADE", R::Byte, &P::LFOFadeTime},
    {"LFOKeyTrigger", "SHPT_LFO_KEY_TRIG", R::Bool, &P::LFOKeyTrigger},
    {"LFOPitchDepth", "SHPT_LFO_PITCH_MOD", R::Byte, &P::LFOPitchDepth},
    {"LFOFilterDepth", "SHPT_LFO_FILTER_MOD", R::Byte, &P::LFOFilterDepth},
    {"LFOAmpDepth", "SHPT_LFO_AMP_MOD", R::Byte, &P::LFOAmpDepth},
    {"LFOPanDepth", "SHPT_LFO_PAN_MOD", R::Byte, &P::LFOPanDepth},
    {"ModulationLFOShape", "SHPT_MLFO_SHAPE", R::Byte, &P::ModulationLFOShape},
    {"ModulationLFORate", "SHPT_MLFO_RATE", R::Byte, &P::ModulationLFORate},
    {"ModulationLFOTempoSyncSwitch", "SHPT_MLFO_SYNC_SW", R::Bool, &P::ModulationLFOTempoSyncSwitch},
    {"ModulationLFOTempoSyncNote", "SHPT_MLFO_SYNC_NOTE", R::Byte, &P::ModulationLFOTempoSyncNote},
    {"OSCPulseWidthShift", "SHPT_OSC_PW_SHIFT", R::Byte, &P::OSCPulseWidthShift},
    {"ModulationLFOPitchDepth", "SHPT_MLFO_PITCH_MOD", R::Byte, &P::ModulationLFOPitchDepth},
    {"ModulationLFOFilterDepth", "SHPT_MLFO_FILTER_MOD", R::Byte, &P::ModulationLFOFilterDepth},
    {"ModulationLFOAmpDepth", "SHPT_MLFO_AMP_MOD", R::Byte, &P::ModulationLFOAmpDepth},
    {"ModulationLFOPanDepth", "SHPT_MLFO_PAN_MOD", R::Byte, &P::ModulationLFOPanDepth},
    {"CutoffAftertouchSens", "SHPT_AFT_CUTOFF_SENS", R::Byte, &P::CutoffAftertouchSens},
    {"LevelAftertouchSens", "SHPT_AFT_LEVEL_SENS", R::Byte, &P::LevelAftertouchSens},
    {"WaveGain", "SHPT_WAV_GAIN", R::Byte, &P::WaveGain},
    {"WaveNumber", "SHPT_WAV_NUML", R::Nibbles4OneRead, &P::WaveNumber},
    {"HPFCutoff", "SHPT_HPF_CUTOFF", R::Byte, &P::HPFCutoff},
    {"SuperSawDetune", "SHPT_SSAW_DETUNE", R::Byte, &P::SuperSawDetune},
    {"ModulationLFORateControl", "SHPT_MLFO_RATE_MOD", R::Byte, &P::ModulationLFORateControl},
    {"AMPLevelKeyfollow", "SHPT_BIAS_LEVEL", R::Byte, &P::AMPLevelKeyfollow},
});

// Byte 00 00 of the misc block carries no parameter of the record.
constexpr auto kMiscRows = std::to_array<Row<M>>({
    {"AttackTimeIntervalSens", "SHPTM_MOD_PRM1", R::Byte, &M::AttackTimeIntervalSens},
    {"ReleaseTimeIntervalSens", "SHPTM_MOD_PRM2", R::Byte, &M::ReleaseTimeIntervalSens},
    {"PortamentoTimeIntervalSens", "SHPTM_MOD_PRM3", R::Byte, &M::PortamentoTimeIntervalSens},
    {"EnvelopeLoopMode", "SHPTM_MOD_PRM4", R::Byte, &M::EnvelopeLoopMode},
    {"EnvelopeLoopSyncNote", "SHPTM_MOD_PRM5", R::Byte, &M::EnvelopeLoopSyncNote},
    {"ChromaticPortamento", "SHPTM_MOD_PRM6", R::Bool, &M::ChromaticPortamento},
});

// Data_k is the misc block's byte k: the reserved byte, the 32 modify parameters, then four bytes.
constexpr auto kUndocumentedRows = std::to_array<Row<U>>({
    {"Data_00", Unnamed(0), R::Byte, &U::Data_00},  // the block's reserved byte
    {"Data_01", "SHPTM_MOD_PRM1", R::Byte, &U::Data_01},
    {"Data_02", "SHPTM_MOD_PRM2", R::Byte, &U::Data_02},
    {"Data_03", "SHPTM_MOD_PRM3", R::Byte, &U::Data_03},
    {"Data_04", "SHPTM_MOD_PRM4", R::Byte, &U::Data_04},
    {"Data_05", "SHPTM_MOD_PRM5", R::Byte, &U::Data_05},
    {"Data_06", "SHPTM_MOD_PRM6", R::Byte, &U::Data_06},
    {"Data_07", "SHPTM_MOD_PRM7", R::Byte, &U::Data_07},
    {"Data_08", "SHPTM_MOD_PRM8", R::Byte, &U::Data_08},
    {"Data_09", "SHPTM_MOD_PRM9", R::Byte, &U::Data_09},
    {"Data_10", "SHPTM_MOD_PRM10", R::Byte, &U::Data_10},
    {"Data_11", "SHPTM_MOD_PRM11", R::Byte, &U::Data_11},
    {"Data_12", "SHPTM_MOD_PRM12", R::Byte, &U::Data_12},
    {"Data_13", "SHPTM_MOD_PRM13", R::Byte, &U::Data_13},
    {"Data_14", "SHPTM_MOD_PRM14", R::Byte, &U::Data_14},
    {"Data_15", "SHPTM_MOD_PRM15", R::Byte, &U::Data_15},
    {"Data_16", "SHPTM_MOD_PRM16", R::Byte, &U::Data_16},
    {"Data_17", "SHPTM_MOD_PRM17", R::Byte, &U::Data_17},
    {"Data_18", "SHPTM_MOD_PRM18", R::Byte, &U::Data_18},
    {"Data_19", "SHPTM_MOD_PRM19", R::Byte, &U::Data_19},
    {"Data_20", "SHPTM_MOD_PRM20", R::Byte, &U::Data_20},
    {"Data_21", "SHPTM_MOD_PRM21", R::Byte, &U::Data_21},
    {"Data_22", "SHPTM_MOD_PRM22", R::Byte, &U::Data_22},
    {"Data_23", "SHPTM_MOD_PRM23", R::Byte, &U::Data_23},
    {"Data_24", "SHPTM_MOD_PRM24", R::Byte, &U::Data_24},
    {"Data_25", "SHPTM_MOD_PRM25", R::Byte, &U::Data_25},
    {"Data_26", "SHPTM_MOD_PRM26", R::Byte, &U::Data_26},
    {"Data_27", "SHPTM_MOD_PRM27", R::Byte, &U::Data_27},
    {"Data_28", "SHPTM_MOD_PRM28", R::Byte, &U::Data_28},
    {"Data_29", "SHPTM_MOD_PRM29", R::Byte, &U::Data_29},
    {"Data_30", "SHPTM_MOD_PRM30", R::Byte, &U::Data_30},
    {"Data_31", "SHPTM_MOD_PRM31", R::Byte, &U::Data_31},
    {"Data_32", "SHPTM_MOD_PRM32", R::Byte, &U::Data_32},
    // Past the modify parameters: four bytes the map leaves undefined.
    {"Data_33", Unnamed(33), R::Byte, &U::Data_33},
    {"Data_34", Unnamed(34), R::Byte, &U::Data_34},
    {"Data_35", Unnamed(35), R::Byte, &U::Data_35},
    {"Data_36", Unnamed(36), R::Byte, &U::Data_36},
});

}  // namespace

std::span<const Field<C>> SuperNATURALSynthToneCommon::Fields() {
    static const auto fields = Resolve(kCommonRows);
    return fields;
}
std::span<const Field<P>> SuperNATURALSynthTonePartial::Fields() {
    static const auto fields = Resolve(kPartialRows);
    return fields;
}
std::span<const Field<M>> SuperNATURALSynthToneMisc::Fields() {
    static const auto fields = Resolve(kMiscRows);
    return fields;
}
std::span<const Field<U>> Undocumented_Parameters::Fields() {
    static const auto fields = Resolve(kUndocumentedRows);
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
