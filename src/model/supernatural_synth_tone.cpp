#include "model/supernatural_synth_tone.h"

namespace velmora::model {
namespace {

using R = Read;
using C = SuperNATURALSynthToneCommon;
using P = SuperNATURALSynthTonePartial;
using M = SuperNATURALSynthToneMisc;
using U = Undocumented_Parameters;

constexpr auto kCommonFields = std::to_array<Field<C>>({
    {"Name", Pos(0x00, 0x00), R::Name12, &C::Name},
    {"ToneLevel", Pos(0x00, 0x0C), R::Byte, &C::ToneLevel},
    {"PortamentoSwitch", Pos(0x00, 0x12), R::Bool, &C::PortamentoSwitch},
    {"PortamentoTime", Pos(0x00, 0x13), R::Byte, &C::PortamentoTime},
    {"MonoPoly", Pos(0x00, 0x14), R::Byte, &C::MonoPoly},
    {"OctaveShift", Pos(0x00, 0x15), R::Byte, &C::OctaveShift},
    {"PitchBendRangeUp", Pos(0x00, 0x16), R::Byte, &C::PitchBendRangeUp},
    {"PitchBendRangeDown", Pos(0x00, 0x17), R::Byte, &C::PitchBendRangeDown},
    {"Partial1Switch", Pos(0x00, 0x19), R::Bool, &C::Partial1Switch},
    {"Partial1Select", Pos(0x00, 0x1A), R::Byte, &C::Partial1Select},
    {"Partial2Switch", Pos(0x00, 0x1B), R::Bool, &C::Partial2Switch},
    {"Partial2Select", Pos(0x00, 0x1C), R::Byte, &C::Partial2Select},
    {"Partial3Switch", Pos(0x00, 0x1D), R::Bool, &C::Partial3Switch},
    {"Partial3Select", Pos(0x00, 0x1E), R::Byte, &C::Partial3Select},
    {"RINGSwitch", Pos(0x00, 0x1F), R::Bool, &C::RINGSwitch},
    {"TFXSwitch", Pos(0x00, 0x20), R::Bool, &C::TFXSwitch},
    {"UnisonSwitch", Pos(0x00, 0x2E), R::Bool, &C::UnisonSwitch},
    {"PortamentoMode", Pos(0x00, 0x31), R::Byte, &C::PortamentoMode},
    {"LegatoSwitch", Pos(0x00, 0x32), R::Bool, &C::LegatoSwitch},
    {"AnalogFeel", Pos(0x00, 0x34), R::Byte, &C::AnalogFeel},
    {"WaveShape", Pos(0x00, 0x35), R::Byte, &C::WaveShape},
    {"Category", Pos(0x00, 0x36), R::Byte, &C::Category},
    {"PhraseNumber", Pos(0x00, 0x37), R::Nibbles4OneRead, &C::PhraseNumber},
    {"PhraseOctaveShift", Pos(0x00, 0x3B), R::Byte, &C::PhraseOctaveShift},
    {"UnisonSize", Pos(0x00, 0x3C), R::Byte, &C::UnisonSize},
});

constexpr auto kPartialFields = std::to_array<Field<P>>({
    {"OSCWave", Pos(0x00, 0x00), R::Byte, &P::OSCWave},
    {"OSCWaveVariation", Pos(0x00, 0x01), R::Byte, &P::OSCWaveVariation},
    {"OSCPitch", Pos(0x00, 0x03), R::Byte, &P::OSCPitch},
    {"OSCDetune", Pos(0x00, 0x04), R::Byte, &P::OSCDetune},
    {"OSCPulseWidthModDepth", Pos(0x00, 0x05), R::Byte, &P::OSCPulseWidthModDepth},
    {"OSCPulseWidth", Pos(0x00, 0x06), R::Byte, &P::OSCPulseWidth},
    {"OSCPitchEnvAttackTime", Pos(0x00, 0x07), R::Byte, &P::OSCPitchEnvAttackTime},
    {"OSCPitchEnvDecay", Pos(0x00, 0x08), R::Byte, &P::OSCPitchEnvDecay},
    {"OSCPitchEnvDepth", Pos(0x00, 0x09), R::Byte, &P::OSCPitchEnvDepth},
    {"FILTERMode", Pos(0x00, 0x0A), R::Byte, &P::FILTERMode},
    {"FILTERSlope", Pos(0x00, 0x0B), R::Byte, &P::FILTERSlope},
    {"FILTERCutoff", Pos(0x00, 0x0C), R::Byte, &P::FILTERCutoff},
    {"FILTERCutoffKeyfollow", Pos(0x00, 0x0D), R::Byte, &P::FILTERCutoffKeyfollow},
    {"FILTEREnvVelocitySens", Pos(0x00, 0x0E), R::Byte, &P::FILTEREnvVelocitySens},
    {"FILTERResonance", Pos(0x00, 0x0F), R::Byte, &P::FILTERResonance},
    {"FILTEREnvAttackTime", Pos(0x00, 0x10), R::Byte, &P::FILTEREnvAttackTime},
    {"FILTEREnvDecayTime", Pos(0x00, 0x11), R::Byte, &P::FILTEREnvDecayTime},
    {"FILTEREnvSustainLevel", Pos(0x00, 0x12), R::Byte, &P::FILTEREnvSustainLevel},
    {"FILTEREnvReleaseTime", Pos(0x00, 0x13), R::Byte, &P::FILTEREnvReleaseTime},
    {"FILTEREnvDepth", Pos(0x00, 0x14), R::Byte, &P::FILTEREnvDepth},
    {"AMPLevel", Pos(0x00, 0x15), R::Byte, &P::AMPLevel},
    {"AMPLevelVelocitySens", Pos(0x00, 0x16), R::Byte, &P::AMPLevelVelocitySens},
    {"AMPEnvAttackTime", Pos(0x00, 0x17), R::Byte, &P::AMPEnvAttackTime},
    {"AMPEnvDecayTime", Pos(0x00, 0x18), R::Byte, &P::AMPEnvDecayTime},
    {"AMPEnvSustainLevel", Pos(0x00, 0x19), R::Byte, &P::AMPEnvSustainLevel},
    {"AMPEnvReleaseTime", Pos(0x00, 0x1A), R::Byte, &P::AMPEnvReleaseTime},
    {"AMPPan", Pos(0x00, 0x1B), R::Byte, &P::AMPPan},
    {"LFOShape", Pos(0x00, 0x1C), R::Byte, &P::LFOShape},
    {"LFORate", Pos(0x00, 0x1D), R::Byte, &P::LFORate},
    {"LFOTempoSyncSwitch", Pos(0x00, 0x1E), R::Bool, &P::LFOTempoSyncSwitch},
    {"LFOTempoSyncNote", Pos(0x00, 0x1F), R::Byte, &P::LFOTempoSyncNote},
    {"LFOFadeTime", Pos(0x00, 0x20), R::Byte, &P::LFOFadeTime},
    {"LFOKeyTrigger", Pos(0x00, 0x21), R::Bool, &P::LFOKeyTrigger},
    {"LFOPitchDepth", Pos(0x00, 0x22), R::Byte, &P::LFOPitchDepth},
    {"LFOFilterDepth", Pos(0x00, 0x23), R::Byte, &P::LFOFilterDepth},
    {"LFOAmpDepth", Pos(0x00, 0x24), R::Byte, &P::LFOAmpDepth},
    {"LFOPanDepth", Pos(0x00, 0x25), R::Byte, &P::LFOPanDepth},
    {"ModulationLFOShape", Pos(0x00, 0x26), R::Byte, &P::ModulationLFOShape},
    {"ModulationLFORate", Pos(0x00, 0x27), R::Byte, &P::ModulationLFORate},
    {"ModulationLFOTempoSyncSwitch", Pos(0x00, 0x28), R::Bool, &P::ModulationLFOTempoSyncSwitch},
    {"ModulationLFOTempoSyncNote", Pos(0x00, 0x29), R::Byte, &P::ModulationLFOTempoSyncNote},
    {"OSCPulseWidthShift", Pos(0x00, 0x2A), R::Byte, &P::OSCPulseWidthShift},
    {"ModulationLFOPitchDepth", Pos(0x00, 0x2C), R::Byte, &P::ModulationLFOPitchDepth},
    {"ModulationLFOFilterDepth", Pos(0x00, 0x2D), R::Byte, &P::ModulationLFOFilterDepth},
    {"ModulationLFOAmpDepth", Pos(0x00, 0x2E), R::Byte, &P::ModulationLFOAmpDepth},
    {"ModulationLFOPanDepth", Pos(0x00, 0x2F), R::Byte, &P::ModulationLFOPanDepth},
    {"CutoffAftertouchSens", Pos(0x00, 0x30), R::Byte, &P::CutoffAftertouchSens},
    {"LevelAftertouchSens", Pos(0x00, 0x31), R::Byte, &P::LevelAftertouchSens},
    {"WaveGain", Pos(0x00, 0x34), R::Byte, &P::WaveGain},
    {"WaveNumber", Pos(0x00, 0x35), R::Nibbles4OneRead, &P::WaveNumber},
    {"HPFCutoff", Pos(0x00, 0x39), R::Byte, &P::HPFCutoff},
    {"SuperSawDetune", Pos(0x00, 0x3A), R::Byte, &P::SuperSawDetune},
    {"ModulationLFORateControl", Pos(0x00, 0x3B), R::Byte, &P::ModulationLFORateControl},
    {"AMPLevelKeyfollow", Pos(0x00, 0x3C), R::Byte, &P::AMPLevelKeyfollow},
});

// Byte 00 00 of the misc block carries no parameter of the record.
constexpr auto kMiscFields = std::to_array<Field<M>>({
    {"AttackTimeIntervalSens", Pos(0x00, 0x01), R::Byte, &M::AttackTimeIntervalSens},
    {"ReleaseTimeIntervalSens", Pos(0x00, 0x02), R::Byte, &M::ReleaseTimeIntervalSens},
    {"PortamentoTimeIntervalSens", Pos(0x00, 0x03), R::Byte, &M::PortamentoTimeIntervalSens},
    {"EnvelopeLoopMode", Pos(0x00, 0x04), R::Byte, &M::EnvelopeLoopMode},
    {"EnvelopeLoopSyncNote", Pos(0x00, 0x05), R::Byte, &M::EnvelopeLoopSyncNote},
    {"ChromaticPortamento", Pos(0x00, 0x06), R::Bool, &M::ChromaticPortamento},
});

constexpr auto kUndocumentedFields = std::to_array<Field<U>>({
    {"Data_00", 0, R::Byte, &U::Data_00},
    {"Data_01", 1, R::Byte, &U::Data_01},
    {"Data_02", 2, R::Byte, &U::Data_02},
    {"Data_03", 3, R::Byte, &U::Data_03},
    {"Data_04", 4, R::Byte, &U::Data_04},
    {"Data_05", 5, R::Byte, &U::Data_05},
    {"Data_06", 6, R::Byte, &U::Data_06},
    {"Data_07", 7, R::Byte, &U::Data_07},
    {"Data_08", 8, R::Byte, &U::Data_08},
    {"Data_09", 9, R::Byte, &U::Data_09},
    {"Data_10", 10, R::Byte, &U::Data_10},
    {"Data_11", 11, R::Byte, &U::Data_11},
    {"Data_12", 12, R::Byte, &U::Data_12},
    {"Data_13", 13, R::Byte, &U::Data_13},
    {"Data_14", 14, R::Byte, &U::Data_14},
    {"Data_15", 15, R::Byte, &U::Data_15},
    {"Data_16", 16, R::Byte, &U::Data_16},
    {"Data_17", 17, R::Byte, &U::Data_17},
    {"Data_18", 18, R::Byte, &U::Data_18},
    {"Data_19", 19, R::Byte, &U::Data_19},
    {"Data_20", 20, R::Byte, &U::Data_20},
    {"Data_21", 21, R::Byte, &U::Data_21},
    {"Data_22", 22, R::Byte, &U::Data_22},
    {"Data_23", 23, R::Byte, &U::Data_23},
    {"Data_24", 24, R::Byte, &U::Data_24},
    {"Data_25", 25, R::Byte, &U::Data_25},
    {"Data_26", 26, R::Byte, &U::Data_26},
    {"Data_27", 27, R::Byte, &U::Data_27},
    {"Data_28", 28, R::Byte, &U::Data_28},
    {"Data_29", 29, R::Byte, &U::Data_29},
    {"Data_30", 30, R::Byte, &U::Data_30},
    {"Data_31", 31, R::Byte, &U::Data_31},
    {"Data_32", 32, R::Byte, &U::Data_32},
    {"Data_33", 33, R::Byte, &U::Data_33},
    {"Data_34", 34, R::Byte, &U::Data_34},
    {"Data_35", 35, R::Byte, &U::Data_35},
    {"Data_36", 36, R::Byte, &U::Data_36},
});

}  // namespace

std::span<const Field<C>> SuperNATURALSynthToneCommon::Fields() { return kCommonFields; }
std::span<const Field<P>> SuperNATURALSynthTonePartial::Fields() { return kPartialFields; }
std::span<const Field<M>> SuperNATURALSynthToneMisc::Fields() { return kMiscFields; }
std::span<const Field<U>> Undocumented_Parameters::Fields() { return kUndocumentedFields; }

SuperNATURALSynthToneCommon::SuperNATURALSynthToneCommon(const core::ReceivedData& data) {
    ReadFields(*this, Fields(), data);
    RINGSwitchValue = data.GetByte(Pos(0x00, 0x1F));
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
