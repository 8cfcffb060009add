/*
 * Builds the synth tone's records from replies: common, partial, misc and a byte-by-byte view of
 * the misc block. Each record has a constant table pairing members with parameter identifiers, a
 * Fields method that resolves the table once, and a constructor that passes those fields to
 * ReadFields. The common record also takes one byte outside its table. Misc and
 * Undocumented_Parameters name some of the same parameters, so a change to how one reads them
 * should be weighed against the other. The tone's own constructor builds just the common record.
 */
#include "model/supernatural_synth_tone.h"

namespace velmora::model {
namespace {

using C = SuperNATURALSynthToneCommon;
using P = SuperNATURALSynthTonePartial;
using M = SuperNATURALSynthToneMisc;
using U = Undocumented_Parameters;

// The string, not the member's name, decides which parameter is read, and the two do not always
// agree: WaveShape is read from SHPC_CROSS_MOD, and the Partial1 to Partial3 switches and selects
// from the TONE1 to TONE3 identifiers. Renaming a member leaves the reading as it was; altering
// the string changes it. RINGSwitchValue has no row here and is set in the constructor.
constexpr auto kCommonRows = std::to_array<Row<C>>({
    VELMORA_RECORD_ROW(C::Name, "SHPC_NAME"),
    VELMORA_RECORD_ROW(C::ToneLevel, "SHPC_LEVEL"),
    VELMORA_RECORD_ROW(C::PortamentoSwitch, "SHPC_PORT_SW"),
    VELMORA_RECORD_ROW(C::PortamentoTime, "SHPC_PORT_TIME"),
    VELMORA_RECORD_ROW(C::MonoPoly, "SHPC_MONO_SW"),
    VELMORA_RECORD_ROW(C::OctaveShift, "SHPC_OCTAVE"),
    VELMORA_RECORD_ROW(C::PitchBendRangeUp, "SHPC_BEND_RANGE_UP"),
    VELMORA_RECORD_ROW(C::PitchBendRangeDown, "SHPC_BEND_RANGE_DW"),
    VELMORA_RECORD_ROW(C::Partial1Switch, "SHPC_TONE1_SW"),
    VELMORA_RECORD_ROW(C::Partial1Select, "SHPC_TONE1_SEL"),
    VELMORA_RECORD_ROW(C::Partial2Switch, "SHPC_TONE2_SW"),
    VELMORA_RECORD_ROW(C::Partial2Select, "SHPC_TONE2_SEL"),
    VELMORA_RECORD_ROW(C::Partial3Switch, "SHPC_TONE3_SW"),
    VELMORA_RECORD_ROW(C::Partial3Select, "SHPC_TONE3_SEL"),
    VELMORA_RECORD_ROW(C::RINGSwitch, "SHPC_SYNC_RING_SEL"),
    VELMORA_RECORD_ROW(C::TFXSwitch, "SHPC_TFX_SW"),
    VELMORA_RECORD_ROW(C::UnisonSwitch, "SHPC_UNISON"),
    VELMORA_RECORD_ROW(C::PortamentoMode, "SHPC_PORT_MODE"),
    VELMORA_RECORD_ROW(C::LegatoSwitch, "SHPC_LEGATO_SW"),
    VELMORA_RECORD_ROW(C::AnalogFeel, "SHPC_ANALOG_FEEL"),
    VELMORA_RECORD_ROW(C::WaveShape, "SHPC_CROSS_MOD"),
    VELMORA_RECORD_ROW(C::Category, "SHPC_CATE"),
    VELMORA_RECORD_ROW(C::PhraseNumber, "SHPC_PHRASE"),
    VELMORA_RECORD_ROW(C::PhraseOctaveShift, "SHPC_PHRASE_OCT"),
    VELMORA_RECORD_ROW(C::UnisonSize, "SHPC_UNISON_SIZE"),
});

// One table serves every partial, as its rows carry no partial number. Pairs to watch when
// searching by name are AMPLevelKeyfollow, read from SHPT_BIAS_LEVEL, and the ModulationLFO
// members, read from the SHPT_MLFO identifiers; the plain LFO members use SHPT_LFO.
constexpr auto kPartialRows = std::to_array<Row<P>>({
    VELMORA_RECORD_ROW(P::OSCWave, "SHPT_OSC_WAVE"),
    VELMORA_RECORD_ROW(P::OSCWaveVariation, "SHPT_OSC_WAVE_VAR"),
    VELMORA_RECORD_ROW(P::OSCPitch, "SHPT_OSC_PIT_CRS"),
    VELMORA_RECORD_ROW(P::OSCDetune, "SHPT_OSC_PIT_DETUNE"),
    VELMORA_RECORD_ROW(P::OSCPulseWidthModDepth, "SHPT_OSC_PWM"),
    VELMORA_RECORD_ROW(P::OSCPulseWidth, "SHPT_OSC_PW"),
    VELMORA_RECORD_ROW(P::OSCPitchEnvAttackTime, "SHPT_OSC_PENV_ATK"),
    VELMORA_RECORD_ROW(P::OSCPitchEnvDecay, "SHPT_OSC_PENV_DCY"),
    VELMORA_RECORD_ROW(P::OSCPitchEnvDepth, "SHPT_OSC_PENV_DEPTH"),
    VELMORA_RECORD_ROW(P::FILTERMode, "SHPT_FILT_MODE"),
    VELMORA_RECORD_ROW(P::FILTERSlope, "SHPT_FILT_SLOPE"),
    VELMORA_RECORD_ROW(P::FILTERCutoff, "SHPT_FILT_FREQ"),
    VELMORA_RECORD_ROW(P::FILTERCutoffKeyfollow, "SHPT_FILT_FREQ_KF"),
    VELMORA_RECORD_ROW(P::FILTEREnvVelocitySens, "SHPT_FILT_ENV_VSENS"),
    VELMORA_RECORD_ROW(P::FILTERResonance, "SHPT_FILT_RESO"),
    VELMORA_RECORD_ROW(P::FILTEREnvAttackTime, "SHPT_FILT_ENV_ATK"),
    VELMORA_RECORD_ROW(P::FILTEREnvDecayTime, "SHPT_FILT_ENV_DCY"),
    VELMORA_RECORD_ROW(P::FILTEREnvSustainLevel, "SHPT_FILT_ENV_SUS"),
    VELMORA_RECORD_ROW(P::FILTEREnvReleaseTime, "SHPT_FILT_ENV_REL"),
    VELMORA_RECORD_ROW(P::FILTEREnvDepth, "SHPT_FILT_ENV_DEPTH"),
    VELMORA_RECORD_ROW(P::AMPLevel, "SHPT_AMP_LEVEL"),
    VELMORA_RECORD_ROW(P::AMPLevelVelocitySens, "SHPT_AMP_LEVEL_VSENS"),
    VELMORA_RECORD_ROW(P::AMPEnvAttackTime, "SHPT_AMP_ENV_ATK"),
    VELMORA_RECORD_ROW(P::AMPEnvDecayTime, "SHPT_AMP_ENV_DCY"),
    VELMORA_RECORD_ROW(P::AMPEnvSustainLevel, "SHPT_AMP_ENV_SUS"),
    VELMORA_RECORD_ROW(P::AMPEnvReleaseTime, "SHPT_AMP_ENV_REL"),
    VELMORA_RECORD_ROW(P::AMPPan, "SHPT_AMP_PAN"),
    VELMORA_RECORD_ROW(P::LFOShape, "SHPT_LFO_SHAPE"),
    VELMORA_RECORD_ROW(P::LFORate, "SHPT_LFO_RATE"),
    VELMORA_RECORD_ROW(P::LFOTempoSyncSwitch, "SHPT_LFO_SYNC_SW"),
    VELMORA_RECORD_ROW(P::LFOTempoSyncNote, "SHPT_LFO_SYNC_NOTE"),
    VELMORA_RECORD_ROW(P::LFOFadeTime, "SHPT_LFO_FADE"),
    VELMORA_RECORD_ROW(P::LFOKeyTrigger, "SHPT_LFO_KEY_TRIG"),
    VELMORA_RECORD_ROW(P::LFOPitchDepth, "SHPT_LFO_PITCH_MOD"),
    VELMORA_RECORD_ROW(P::LFOFilterDepth, "SHPT_LFO_FILTER_MOD"),
    VELMORA_RECORD_ROW(P::LFOAmpDepth, "SHPT_LFO_AMP_MOD"),
    VELMORA_RECORD_ROW(P::LFOPanDepth, "SHPT_LFO_PAN_MOD"),
    VELMORA_RECORD_ROW(P::ModulationLFOShape, "SHPT_MLFO_SHAPE"),
    VELMORA_RECORD_ROW(P::ModulationLFORate, "SHPT_MLFO_RATE"),
    VELMORA_RECORD_ROW(P::ModulationLFOTempoSyncSwitch, "SHPT_MLFO_SYNC_SW"),
    VELMORA_RECORD_ROW(P::ModulationLFOTempoSyncNote, "SHPT_MLFO_SYNC_NOTE"),
    VELMORA_RECORD_ROW(P::OSCPulseWidthShift, "SHPT_OSC_PW_SHIFT"),
    VELMORA_RECORD_ROW(P::ModulationLFOPitchDepth, "SHPT_MLFO_PITCH_MOD"),
    VELMORA_RECORD_ROW(P::ModulationLFOFilterDepth, "SHPT_MLFO_FILTER_MOD"),
    VELMORA_RECORD_ROW(P::ModulationLFOAmpDepth, "SHPT_MLFO_AMP_MOD"),
    VELMORA_RECORD_ROW(P::ModulationLFOPanDepth, "SHPT_MLFO_PAN_MOD"),
    VELMORA_RECORD_ROW(P::CutoffAftertouchSens, "SHPT_AFT_CUTOFF_SENS"),
    VELMORA_RECORD_ROW(P::LevelAftertouchSens, "SHPT_AFT_LEVEL_SENS"),
    VELMORA_RECORD_ROW(P::WaveGain, "SHPT_WAV_GAIN"),
    VELMORA_RECORD_ROW(P::WaveNumber, "SHPT_WAV_NUML"),
    VELMORA_RECORD_ROW(P::HPFCutoff, "SHPT_HPF_CUTOFF"),
    VELMORA_RECORD_ROW(P::SuperSawDetune, "SHPT_SSAW_DETUNE"),
    VELMORA_RECORD_ROW(P::ModulationLFORateControl, "SHPT_MLFO_RATE_MOD"),
    VELMORA_RECORD_ROW(P::AMPLevelKeyfollow, "SHPT_BIAS_LEVEL"),
});

// Byte 00 00 of the misc block carries no parameter of the record.
constexpr auto kMiscRows = std::to_array<Row<M>>({
    VELMORA_RECORD_ROW(M::AttackTimeIntervalSens, "SHPTM_MOD_PRM1"),
    VELMORA_RECORD_ROW(M::ReleaseTimeIntervalSens, "SHPTM_MOD_PRM2"),
    VELMORA_RECORD_ROW(M::PortamentoTimeIntervalSens, "SHPTM_MOD_PRM3"),
    VELMORA_RECORD_ROW(M::EnvelopeLoopMode, "SHPTM_MOD_PRM4"),
    VELMORA_RECORD_ROW(M::EnvelopeLoopSyncNote, "SHPTM_MOD_PRM5"),
    VELMORA_RECORD_ROW(M::ChromaticPortamento, "SHPTM_MOD_PRM6"),
});

// Data_k is the misc block's byte k: the reserved byte, the 32 modify parameters, then four bytes.
constexpr auto kUndocumentedRows = std::to_array<Row<U>>({
    VELMORA_RECORD_ROW(U::Data_00, Unnamed(0)).ReadBy(Read::Byte),  // the block's reserved byte
    VELMORA_RECORD_ROW(U::Data_01, "SHPTM_MOD_PRM1"),
    VELMORA_RECORD_ROW(U::Data_02, "SHPTM_MOD_PRM2"),
    VELMORA_RECORD_ROW(U::Data_03, "SHPTM_MOD_PRM3"),
    VELMORA_RECORD_ROW(U::Data_04, "SHPTM_MOD_PRM4"),
    VELMORA_RECORD_ROW(U::Data_05, "SHPTM_MOD_PRM5"),
    VELMORA_RECORD_ROW(U::Data_06, "SHPTM_MOD_PRM6"),
    VELMORA_RECORD_ROW(U::Data_07, "SHPTM_MOD_PRM7"),
    VELMORA_RECORD_ROW(U::Data_08, "SHPTM_MOD_PRM8"),
    VELMORA_RECORD_ROW(U::Data_09, "SHPTM_MOD_PRM9"),
    VELMORA_RECORD_ROW(U::Data_10, "SHPTM_MOD_PRM10"),
    VELMORA_RECORD_ROW(U::Data_11, "SHPTM_MOD_PRM11"),
    VELMORA_RECORD_ROW(U::Data_12, "SHPTM_MOD_PRM12"),
    VELMORA_RECORD_ROW(U::Data_13, "SHPTM_MOD_PRM13"),
    VELMORA_RECORD_ROW(U::Data_14, "SHPTM_MOD_PRM14"),
    VELMORA_RECORD_ROW(U::Data_15, "SHPTM_MOD_PRM15"),
    VELMORA_RECORD_ROW(U::Data_16, "SHPTM_MOD_PRM16"),
    VELMORA_RECORD_ROW(U::Data_17, "SHPTM_MOD_PRM17"),
    VELMORA_RECORD_ROW(U::Data_18, "SHPTM_MOD_PRM18"),
    VELMORA_RECORD_ROW(U::Data_19, "SHPTM_MOD_PRM19"),
    VELMORA_RECORD_ROW(U::Data_20, "SHPTM_MOD_PRM20"),
    VELMORA_RECORD_ROW(U::Data_21, "SHPTM_MOD_PRM21"),
    VELMORA_RECORD_ROW(U::Data_22, "SHPTM_MOD_PRM22"),
    VELMORA_RECORD_ROW(U::Data_23, "SHPTM_MOD_PRM23"),
    VELMORA_RECORD_ROW(U::Data_24, "SHPTM_MOD_PRM24"),
    VELMORA_RECORD_ROW(U::Data_25, "SHPTM_MOD_PRM25"),
    VELMORA_RECORD_ROW(U::Data_26, "SHPTM_MOD_PRM26"),
    VELMORA_RECORD_ROW(U::Data_27, "SHPTM_MOD_PRM27"),
    VELMORA_RECORD_ROW(U::Data_28, "SHPTM_MOD_PRM28"),
    VELMORA_RECORD_ROW(U::Data_29, "SHPTM_MOD_PRM29"),
    VELMORA_RECORD_ROW(U::Data_30, "SHPTM_MOD_PRM30"),
    VELMORA_RECORD_ROW(U::Data_31, "SHPTM_MOD_PRM31"),
    VELMORA_RECORD_ROW(U::Data_32, "SHPTM_MOD_PRM32"),
    // Past the modify parameters: four bytes the map leaves undefined.
    VELMORA_RECORD_ROW(U::Data_33, Unnamed(33)).ReadBy(Read::Byte),
    VELMORA_RECORD_ROW(U::Data_34, Unnamed(34)).ReadBy(Read::Byte),
    VELMORA_RECORD_ROW(U::Data_35, Unnamed(35)).ReadBy(Read::Byte),
    VELMORA_RECORD_ROW(U::Data_36, Unnamed(36)).ReadBy(Read::Byte),
});

}  // namespace

// The four Fields methods here work alike: a function-local static is set up at the first call,
// and the language guarantees that this happens once even when threads arrive together. Resolving
// then, not at program start, keeps it independent of the order in which other files' globals are
// initialised.
std::span<const Field<C>> SuperNATURALSynthToneCommon::Fields() {
    static const auto fields = Resolve(kCommonRows);
    // The span does not own the fields; it stays valid after the return because they are static.
    return fields;
}
std::span<const Field<P>> SuperNATURALSynthTonePartial::Fields() {
    static const auto fields = Resolve(kPartialRows);
    // Every partial built shares this one resolved list, so only the first construction pays for
    // resolving the table.
    return fields;
}
std::span<const Field<M>> SuperNATURALSynthToneMisc::Fields() {
    // Six rows only: the misc block's reserved byte and the parameters from SHPTM_MOD_PRM7 on are
    // reached through Undocumented_Parameters.
    static const auto fields = Resolve(kMiscRows);
    return fields;
}
std::span<const Field<U>> Undocumented_Parameters::Fields() {
    // The table has 1 + 32 + 4 = 37 rows, so SHPTM_MOD_PRMn always pairs with Data_n and the
    // undefined bytes start at 33. The five bytes without an identifier are given by position
    // through Unnamed and state their read as Read::Byte.
    static const auto fields = Resolve(kUndocumentedRows);
    return fields;
}

SuperNATURALSynthToneCommon::SuperNATURALSynthToneCommon(const core::ReceivedData& data) {
    // This sets RINGSwitch, among others, from SHPC_SYNC_RING_SEL; RINGSwitchValue is not in the
    // table and is still untouched afterwards.
    ReadFields(*this, Fields(), data);
    // Looked up once and kept for later constructions, since the position belongs to the map and
    // not to the reply. When the map gives no position, -1 is what goes to GetByte.
    static const int ringPosition = MapPosition("SHPC_SYNC_RING_SEL").value_or(-1);
    // The same parameter is stored a second time, as the byte GetByte returns, next to the
    // RINGSwitch that ReadFields filled. Code that changes one of the two members has to keep the
    // other in step itself.
    RINGSwitchValue = data.GetByte(ringPosition);
}

SuperNATURALSynthTonePartial::SuperNATURALSynthTonePartial(const core::ReceivedData& data) {
    // Nothing read here records which partial the values belong to, so whoever holds the object
    // has to keep track of that.
    ReadFields(*this, Fields(), data);
}

SuperNATURALSynthToneMisc::SuperNATURALSynthToneMisc(const core::ReceivedData& data) {
    // Given the same reply, AttackTimeIntervalSens comes from the parameter that
    // Undocumented_Parameters holds as Data_01, and so on up to ChromaticPortamento and Data_06.
    ReadFields(*this, Fields(), data);
}

Undocumented_Parameters::Undocumented_Parameters(const core::ReceivedData& data) {
    // Holds copies, not a view: a later change to a misc member does not show up in the matching
    // Data member, nor the other way round.
    ReadFields(*this, Fields(), data);
}


// The reply is read as a common block and nothing else. The partial, misc and undocumented records
// have constructors of their own, each taking the data it is to be read from.
SuperNATURALSynthTone::SuperNATURALSynthTone(const core::ReceivedData& data)
    : superNATURALSynthToneCommon(data) {}

}  // namespace velmora::model
