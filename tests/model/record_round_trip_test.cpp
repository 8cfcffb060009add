// Every block record against the module's own layout: random legal values are written into the
// module's memory by DT1, the block is requested by RQ1, the record is built from the reply, and every
// property must equal what was written. The link from each property to the module's parameter is by
// the module's parameter name, so a wrong offset, width or nibble order in a record shows up here.
#include "module_map.h"
#include "record_probe.h"

#include "core/received_data.h"
#include "core/sysex.h"
#include "model/common_mfx.h"
#include "model/numbered_parameters_content.h"
#include "model/pcm_drum_kit.h"
#include "model/pcm_synth_tone.h"
#include "model/supernatural_acoustic_tone.h"
#include "model/supernatural_drum_kit.h"
#include "model/supernatural_synth_tone.h"
#include "sim/simulated_module.h"
#include "sim/sn_acoustic_instruments.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <random>
#include <string>

namespace velmora {
namespace {

using model::Field;
using model::Origin;
using test::BlockValues;
using test::MapBlock;

// How a property relates to the module's parameter where the record does not hold it whole.
enum class How { Same, Low8, Low12 };

struct Link {
    const char* pattern;  // the module's parameter name; "" when the module's map has none there
    How how = How::Same;
};
using Links = std::map<std::string, Link, std::less<>>;

// {p} the block's name prefix, {n} the section number (LFO 1/2, unit, layer), {i} {j} array indices
// counted from 1, {i0} counted from 0.
std::string Expand(std::string pattern, const std::string& prefix, int n, int i, int j) {
    const auto put = [&](const std::string& key, const std::string& value) {
        for (auto at = pattern.find(key); at != std::string::npos; at = pattern.find(key))
            pattern.replace(at, key.size(), value);
    };
    put("{p}", prefix);
    put("{n}", std::to_string(n));
    put("{i0}", std::to_string(i));
    put("{i}", std::to_string(i + 1));
    put("{j}", std::to_string(j + 1));
    return pattern;
}

// Compares every property of a record with the values written to the module.
struct Checker {
    const MapBlock& block;
    const BlockValues& written;
    std::set<std::string>* read;  // the module's parameters that some property was compared with

    int Number(const std::string& name) const {
        read->insert(name);
        return written.numbers.at(name);
    }

    template <class R>
    void Check(const R& record, const Links& links, const std::string& prefix = {}, int n = 0,
               const Origin& origin = {}) const {
        for (const Field<R>& f : R::Fields()) {
            SCOPED_TRACE(std::string(f.name));
            const auto link = links.find(f.name);
            if (link == links.end()) {
                ADD_FAILURE() << "no module parameter is linked to this property";
                continue;
            }
            for (const auto& e : test::Elements(record, f)) {
                if (!f.IsPresent(origin)) {
                    EXPECT_EQ(e.number, 0) << "a keyfollow byte the block does not hold stays 0";
                    continue;
                }
                if (std::string(link->second.pattern).empty()) continue;
                const std::string name = Expand(link->second.pattern, prefix, n, e.i, e.j);
                SCOPED_TRACE(name);
                read->insert(name);
                if (e.isText) {
                    const auto it = written.texts.find(name);
                    ASSERT_NE(it, written.texts.end()) << "not a name of the module's map";
                    EXPECT_EQ(e.text, it->second.substr(0, 12));
                    continue;
                }
                const auto it = written.numbers.find(name);
                ASSERT_NE(it, written.numbers.end()) << "not a parameter of the module's map";
                long long expected = it->second;
                if (f.read == model::Read::Bool) expected = expected != 0;
                if (link->second.how == How::Low8) expected &= 0xFF;
                if (link->second.how == How::Low12) expected &= 0xFFF;
                EXPECT_EQ(e.number, expected) << "[" << e.i << "][" << e.j << "]";
            }
        }
    }
};

// ---- the links, by the module's parameter names ----

const Links kPCMCommonLinks = {
    {"Name", {"RFPC_NAME"}}, {"Level", {"RFPC_LEVEL"}}, {"Pan", {"RFPC_PAN"}}, {"Priority", {"RFPC_PRIORITY"}},
    {"CoarseTune", {"RFPC_PIT_CRS"}}, {"FineTune", {"RFPC_PIT_FINE"}}, {"OctaveShift", {"RFPC_OCTAVE"}},
    {"TuneDepth", {"RFPC_STRETCH"}}, {"AnalogFeel", {"RFPC_ANALOG_FEEL"}}, {"MonoPoly", {"RFPC_MONO_POLY"}},
    {"LegatoSwitch", {"RFPC_LEGATO_SW"}}, {"LegatoRetrigger", {"RFPC_LEGATO_RETRIG"}},
    {"PortamentoSwitch", {"RFPC_PORT_SW"}}, {"PortamentoMode", {"RFPC_PORT_MODE"}},
    {"PortamentoType", {"RFPC_PORT_TYPE"}}, {"PortamentoStart", {"RFPC_PORT_START"}},
    {"PortamentoTime", {"RFPC_PORT_TIME"}}, {"CutoffOffset", {"RFPC_CUTOFF_OFST"}},
    {"ResonanceOffset", {"RFPC_RESO_OFST"}}, {"AttackTimeOffset", {"RFPC_ATK_OFST"}},
    {"ReleaseTimeOffset", {"RFPC_REL_OFST"}}, {"VelocitySenseOffset", {"RFPC_VSENS_OFST"}},
    {"PMTControlSwitch", {"RFPC_TMT_CTRL_SW"}}, {"PitchBendRangeUp", {"RFPC_BEND_RANGE_UP"}},
    {"PitchBendRangeDown", {"RFPC_BEND_RANGE_DW"}}, {"MatrixControlSource", {"RFPC_CTRL{i}_SRC"}},
    {"MatrixControlDestination", {"RFPC_CTRL{i}_DST{j}"}}, {"MatrixControlSens", {"RFPC_CTRL{i}_SENS{j}"}},
};

const Links kPCMCommon2Links = {
    {"ToneCategory", {"RFPC2_CATE"}},
    {"MissingInDocs", {""}},
    {"PhraseOctaveShift", {"RFPC2_PHRASE_OCT"}},
    {"TFXSwitch", {"RFPC2_TFX_SW"}},
    {"PhraseNumber", {"RFPC2_PHRASE", How::Low8}},  // the record holds the low two of four nibbles
};

const Links kPMTLinks = {
    {"StructureType1_2", {"RFPX_STRUCT1"}}, {"Booster1_2", {"RFPX_BOOST1"}},
    {"StructureType3_4", {"RFPX_STRUCT3"}}, {"Booster3_4", {"RFPX_BOOST3"}},
    {"PMTVelocityControl", {"RFPX_TMT_VELO_CTRL"}}, {"PMTPartialSwitch", {"RFPX_TMT{i}_SW"}},
    {"PMTKeyboardRangeLower", {"RFPX_TMT{i}_KRANGE_LO"}}, {"PMTKeyboardRangeUpper", {"RFPX_TMT{i}_KRANGE_UP"}},
    {"PMTKeyboardFadeWidthLower", {"RFPX_TMT{i}_KFADE_LO"}}, {"PMTKeyboardFadeWidthUpper", {"RFPX_TMT{i}_KFADE_UP"}},
    {"PMTVelocityRangeLower", {"RFPX_TMT{i}_VRANGE_LO"}}, {"PMTVelocityRangeUpper", {"RFPX_TMT{i}_VRANGE_UP"}},
    {"PMTVelocityFadeWidthLower", {"RFPX_TMT{i}_VFADE_LO"}}, {"PMTVelocityFadeWidthUpper", {"RFPX_TMT{i}_VFADE_UP"}},
};

const Links kPitchEnvLinks = {
    {"PitchEnvDepth", {"{p}PENV_DEPTH"}}, {"PitchEnvVelocitySens", {"{p}PENV_VSENS"}},
    {"PitchEnvTime1VelocitySens", {"{p}PENV_T1_VSENS"}}, {"PitchEnvTime4VelocitySens", {"{p}PENV_T4_VSENS"}},
    {"PitchEnvTimeKeyfollow", {"{p}PENV_TKF"}}, {"PitchEnvTime", {"{p}PENV_T{i}"}},
    {"PitchEnvLevel", {"{p}PENV_L{i0}"}},
};

const Links kTVFLinks = {
    {"TVFFilterType", {"{p}FILTER_TYPE"}}, {"TVFCutoffFrequency", {"{p}CUTOFF"}},
    {"TVFCutoffKeyfollow", {"{p}CUTOFF_KF"}}, {"TVFCutoffVelocityCurve", {"{p}CUTOFF_VCRV"}},
    {"TVFCutoffVelocitySens", {"{p}CUTOFF_VSENS"}}, {"TVFResonance", {"{p}RESO"}},
    {"TVFResonanceVelocitySens", {"{p}RESO_VSENS"}}, {"TVFEnvDepth", {"{p}FENV_DEPTH"}},
    {"TVFEnvVelocityCurve", {"{p}FENV_VCRV"}}, {"TVFEnvVelocitySens", {"{p}FENV_VSENS"}},
    {"TVFEnvTime1VelocitySens", {"{p}FENV_T1_VSENS"}}, {"TVFEnvTime4VelocitySens", {"{p}FENV_T4_VSENS"}},
    {"TVFEnvTimeKeyfollow", {"{p}FENV_TKF"}}, {"TVFEnvTime", {"{p}FENV_T{i}"}}, {"TVFEnvLevel", {"{p}FENV_L{i0}"}},
};

const Links kTVALinks = {
    {"TVALevelVelocityCurve", {"{p}LEVEL_VCRV"}}, {"TVALevelVelocitySens", {"{p}LEVEL_VSENS"}},
    {"TVAEnvTime1VelocitySens", {"{p}AENV_T1_VSENS"}}, {"TVAEnvTime4VelocitySens", {"{p}AENV_T4_VSENS"}},
    {"TVAEnvTimeKeyfollow", {"{p}AENV_TKF"}}, {"TVAEnvTime", {"{p}AENV_T{i}"}}, {"TVAEnvLevel", {"{p}AENV_L{i}"}},
};

const Links kLFOLinks = {
    {"LFOWaveform", {"{p}LFO{n}_FORM"}}, {"LFORate", {"{p}LFO{n}_RATE"}}, {"LFOOffset", {"{p}LFO{n}_OFST"}},
    {"LFORateDetune", {"{p}LFO{n}_RATE_DETN"}}, {"LFODelayTime", {"{p}LFO{n}_DELAY"}},
    {"LFODelayTimeKeyfollow", {"{p}LFO{n}_DELAY_KF"}}, {"LFOFadeMode", {"{p}LFO{n}_FADE_MODE"}},
    {"LFOFadeTime", {"{p}LFO{n}_FADE"}}, {"LFOKeyTrigger", {"{p}LFO{n}_KEY_TRIG"}},
    {"LFOPitchDepth", {"{p}LFO{n}_PIT_DEPTH"}}, {"LFOTVFDepth", {"{p}LFO{n}_TVF_DEPTH"}},
    {"LFOTVADepth", {"{p}LFO{n}_TVA_DEPTH"}}, {"LFOPanDepth", {"{p}LFO{n}_PAN_DEPTH"}},
};

const Links kPCMPartialLinks = {
    {"PartialLevel", {"RFPT_LEVEL"}}, {"PartialCoarseTune", {"RFPT_PIT_CRS"}}, {"PartialFineTune", {"RFPT_PIT_FINE"}},
    {"PartialRandomPitchDepth", {"RFPT_PIT_RND"}}, {"PartialPan", {"RFPT_PAN"}},
    {"PartialPanKeyfollow", {"RFPT_PAN_KF"}}, {"PartialRandomPanDepth", {"RFPT_PAN_RND"}},
    {"PartialAlternatePanDepth", {"RFPT_PAN_ALT"}}, {"PartialEnvMode", {"RFPT_ENV_MODE"}},
    {"PartialDelayMode", {"RFPT_DELAY_MODE"}}, {"PartialDelayTime", {"RFPT_DELAY_TIME"}},
    {"PartialOutputLevel", {"RFPT_DRY_SEND"}}, {"PartialChorusSendLevel", {"RFPT_CHO_SEND_A"}},
    {"PartialReverbSendLevel", {"RFPT_REV_SEND_A"}}, {"PartialReceiveBender", {"RFPT_RX_BEND"}},
    {"PartialReceiveExpression", {"RFPT_RX_EXPR"}}, {"PartialReceiveHold_1", {"RFPT_RX_HOLD"}},
    {"PartialRedamperSwitch", {"RFPT_REDAMP_SW"}}, {"PartialControlSwitch", {"RFPT_CTRL{i}_SW{j}"}},
    {"WaveGroupType", {"RFPT_WAV_GTYPE"}}, {"WaveGroupID", {"RFPT_WAV_GID"}}, {"WaveNumberL", {"RFPT_WAV_NUML"}},
    {"WaveNumberR", {"RFPT_WAV_NUMR"}}, {"WaveGain", {"RFPT_WAV_GAIN"}}, {"WaveFXMSwitch", {"RFPT_FXM_SW"}},
    {"WaveFXMColor", {"RFPT_FXM_COLOR"}}, {"WaveFXMDepth", {"RFPT_FXM_DEPTH"}},
    {"WaveTempoSync", {"RFPT_TEMPO_SYNC"}}, {"WavePitchKeyfollow", {"RFPT_PIT_KF"}},
    {"BiasLevel", {"RFPT_BIAS_LEVEL"}}, {"BiasPosition", {"RFPT_BIAS_POS"}}, {"BiasDirection", {"RFPT_BIAS_DIR"}},
    {"LFOStepType", {"RFPT_LFO_STEP_TYPE"}}, {"LFOStep", {"RFPT_LFO_STEP{i}"}},
};

const Links kDrumCommonLinks = {{"Name", {"RFRC_NAME"}}, {"DrumKitLevel", {"RFRC_LEVEL"}}};
const Links kDrumCommon2Links = {{"PhraseNumber", {"RFRC2_PHRASE"}}, {"TFXSwitch", {"RFRC2_TFX_SW"}}};

const Links kCompEqLinks = {
    {"CompSwitch", {"{p}COMP{n}_SW"}}, {"CompAttackTime", {"{p}COMP{n}_ATTACK"}},
    {"CompReleaseTime", {"{p}COMP{n}_RELEASE"}}, {"CompThreshold", {"{p}COMP{n}_THRESHOLD"}},
    {"CompRatio", {"{p}COMP{n}_RATIO"}}, {"CompOutputGain", {"{p}COMP{n}_POSTGAIN"}},
    {"EQSwitch", {"{p}EQ{n}_SW"}}, {"EQLowFreq", {"{p}EQ{n}_LOWFREQ"}}, {"EQLowGain", {"{p}EQ{n}_LOWGAIN"}},
    {"EQMidFreq", {"{p}EQ{n}_MIDFREQ"}}, {"EQMidGain", {"{p}EQ{n}_MIDGAIN"}}, {"EQMidQ", {"{p}EQ{n}_MIDQ"}},
    {"EQHighFreq", {"{p}EQ{n}_HIGHFREQ"}}, {"EQHighGain", {"{p}EQ{n}_HIGHGAIN"}},
};

const Links kWMTLinks = {
    {"WMTWaveSwitch", {"{p}WMT{n}_SW"}}, {"WMTWaveGroupType", {"{p}WMT{n}_WAV_GTYPE"}},
    {"WMTWaveGroupID", {"{p}WMT{n}_WAV_GID"}}, {"WMTWaveNumberL", {"{p}WMT{n}_WAV_NUML"}},
    {"WMTWaveNumberR", {"{p}WMT{n}_WAV_NUMR"}}, {"WMTWaveGain", {"{p}WMT{n}_WAV_GAIN"}},
    {"WMTWaveFXMSwitch", {"{p}WMT{n}_FXM_SW"}}, {"WMTWaveFXMColor", {"{p}WMT{n}_FXM_COLOR"}},
    {"WMTWaveFXMDepth", {"{p}WMT{n}_FXM_DEPTH"}}, {"WMTWaveTempoSync", {"{p}WMT{n}_TEMPO_SYNC"}},
    {"WMTWaveCoarseTune", {"{p}WMT{n}_PIT_CRS"}}, {"WMTWaveFineTune", {"{p}WMT{n}_PIT_FINE"}},
    {"WMTWavePan", {"{p}WMT{n}_PAN"}}, {"WMTWaveRandomPanSwitch", {"{p}WMT{n}_PAN_RND"}},
    {"WMTWaveAlternatePanSwitch", {"{p}WMT{n}_PAN_ALT"}}, {"WMTWaveLevel", {"{p}WMT{n}_LEVEL"}},
    {"WMTVelocityRangeLower", {"{p}WMT{n}_VRANGE_LO"}}, {"WMTVelocityRangeUpper", {"{p}WMT{n}_VRANGE_UP"}},
    {"WMTVelocityFadeWidthLower", {"{p}WMT{n}_VFADE_LO"}}, {"WMTVelocityFadeWidthUpper", {"{p}WMT{n}_VFADE_UP"}},
};

const Links kDrumPartialLinks = {
    {"Name", {"RFRT_NAME"}}, {"AssignType", {"RFRT_ASGN_TYPE"}}, {"MuteGroup", {"RFRT_MUTE_GRP"}},
    {"PartialLevel", {"RFRT_LEVEL"}},
    {"PartialCoarseTune", {"RFRT_SRC_KEY"}},  // the module calls this byte the source key
    {"PartialFineTune", {"RFRT_PIT_FINE"}}, {"PartialRandomPitchDepth", {"RFRT_PIT_RND"}},
    {"PartialPan", {"RFRT_PAN"}}, {"PartialRandomPanDepth", {"RFRT_PAN_RND"}},
    {"PartialAlternatePanDepth", {"RFRT_PAN_ALT"}}, {"PartialEnvMode", {"RFRT_ENV_MODE"}},
    {"PartialOutputLevel", {"RFRT_DRY_SEND"}}, {"PartialChorusSendLevel", {"RFRT_CHO_SEND_A"}},
    {"PartialReverbSendLevel", {"RFRT_REV_SEND_A"}}, {"PartialOutputAssign", {"RFRT_OUT_ASGN"}},
    {"PartialPitchBendRange", {"RFRT_BEND_RANGE"}}, {"PartialReceiveExpression", {"RFRT_RX_EXPR"}},
    {"PartialReceiveHold_1", {"RFRT_RX_HOLD"}}, {"WMTVelocityControl", {"RFRT_WMT_VELO_CTRL"}},
    {"OneShotMode", {"RFRT_ONE_SHOT"}}, {"RelativeLevel", {"RFRT_LEVEL_MOD"}},
};

const Links kSNSynthCommonLinks = {
    {"Name", {"SHPC_NAME"}}, {"ToneLevel", {"SHPC_LEVEL"}}, {"PortamentoSwitch", {"SHPC_PORT_SW"}},
    {"PortamentoTime", {"SHPC_PORT_TIME"}}, {"MonoPoly", {"SHPC_MONO_SW"}}, {"OctaveShift", {"SHPC_OCTAVE"}},
    {"PitchBendRangeUp", {"SHPC_BEND_RANGE_UP"}}, {"PitchBendRangeDown", {"SHPC_BEND_RANGE_DW"}},
    {"Partial1Switch", {"SHPC_TONE1_SW"}}, {"Partial1Select", {"SHPC_TONE1_SEL"}},
    {"Partial2Switch", {"SHPC_TONE2_SW"}}, {"Partial2Select", {"SHPC_TONE2_SEL"}},
    {"Partial3Switch", {"SHPC_TONE3_SW"}}, {"Partial3Select", {"SHPC_TONE3_SEL"}},
    {"RINGSwitch", {"SHPC_SYNC_RING_SEL"}}, {"TFXSwitch", {"SHPC_TFX_SW"}}, {"UnisonSwitch", {"SHPC_UNISON"}},
    {"PortamentoMode", {"SHPC_PORT_MODE"}}, {"LegatoSwitch", {"SHPC_LEGATO_SW"}},
    {"AnalogFeel", {"SHPC_ANALOG_FEEL"}}, {"WaveShape", {"SHPC_CROSS_MOD"}}, {"Category", {"SHPC_CATE"}},
    {"PhraseNumber", {"SHPC_PHRASE"}}, {"PhraseOctaveShift", {"SHPC_PHRASE_OCT"}},
    {"UnisonSize", {"SHPC_UNISON_SIZE"}},
};

const Links kSNSynthMiscLinks = {
    {"AttackTimeIntervalSens", {"SHPTM_MOD_PRM1"}}, {"ReleaseTimeIntervalSens", {"SHPTM_MOD_PRM2"}},
    {"PortamentoTimeIntervalSens", {"SHPTM_MOD_PRM3"}}, {"EnvelopeLoopMode", {"SHPTM_MOD_PRM4"}},
    {"EnvelopeLoopSyncNote", {"SHPTM_MOD_PRM5"}}, {"ChromaticPortamento", {"SHPTM_MOD_PRM6"}},
};

// Data_k is the misc block's byte k: the reserved byte, the 32 modify parameters, then four bytes
// that the module's map leaves undefined.
Links UndocumentedLinks() {
    static std::vector<std::string> names;
    Links links;
    names.reserve(37);
    for (int k = 0; k < 37; ++k) {
        char row[8];
        std::snprintf(row, sizeof row, "Data_%02d", k);
        names.push_back(k == 0 ? "RESERVE_DUMMY" : k <= 32 ? "SHPTM_MOD_PRM" + std::to_string(k) : "");
        links[row] = {names.back().c_str()};
    }
    return links;
}

const Links kSNSynthPartialLinks = {
    {"OSCWave", {"SHPT_OSC_WAVE"}}, {"OSCWaveVariation", {"SHPT_OSC_WAVE_VAR"}}, {"OSCPitch", {"SHPT_OSC_PIT_CRS"}},
    {"OSCDetune", {"SHPT_OSC_PIT_DETUNE"}}, {"OSCPulseWidthModDepth", {"SHPT_OSC_PWM"}},
    {"OSCPulseWidth", {"SHPT_OSC_PW"}}, {"OSCPitchEnvAttackTime", {"SHPT_OSC_PENV_ATK"}},
    {"OSCPitchEnvDecay", {"SHPT_OSC_PENV_DCY"}}, {"OSCPitchEnvDepth", {"SHPT_OSC_PENV_DEPTH"}},
    {"FILTERMode", {"SHPT_FILT_MODE"}}, {"FILTERSlope", {"SHPT_FILT_SLOPE"}}, {"FILTERCutoff", {"SHPT_FILT_FREQ"}},
    {"FILTERCutoffKeyfollow", {"SHPT_FILT_FREQ_KF"}}, {"FILTEREnvVelocitySens", {"SHPT_FILT_ENV_VSENS"}},
    {"FILTERResonance", {"SHPT_FILT_RESO"}}, {"FILTEREnvAttackTime", {"SHPT_FILT_ENV_ATK"}},
    {"FILTEREnvDecayTime", {"SHPT_FILT_ENV_DCY"}}, {"FILTEREnvSustainLevel", {"SHPT_FILT_ENV_SUS"}},
    {"FILTEREnvReleaseTime", {"SHPT_FILT_ENV_REL"}}, {"FILTEREnvDepth", {"SHPT_FILT_ENV_DEPTH"}},
    {"AMPLevel", {"SHPT_AMP_LEVEL"}}, {"AMPLevelVelocitySens", {"SHPT_AMP_LEVEL_VSENS"}},
    {"AMPEnvAttackTime", {"SHPT_AMP_ENV_ATK"}}, {"AMPEnvDecayTime", {"SHPT_AMP_ENV_DCY"}},
    {"AMPEnvSustainLevel", {"SHPT_AMP_ENV_SUS"}}, {"AMPEnvReleaseTime", {"SHPT_AMP_ENV_REL"}},
    {"AMPPan", {"SHPT_AMP_PAN"}}, {"LFOShape", {"SHPT_LFO_SHAPE"}}, {"LFORate", {"SHPT_LFO_RATE"}},
    {"LFOTempoSyncSwitch", {"SHPT_LFO_SYNC_SW"}}, {"LFOTempoSyncNote", {"SHPT_LFO_SYNC_NOTE"}},
    {"LFOFadeTime", {"SHPT_LFO_FADE"}}, {"LFOKeyTrigger", {"SHPT_LFO_KEY_TRIG"}},
    {"LFOPitchDepth", {"SHPT_LFO_PITCH_MOD"}}, {"LFOFilterDepth", {"SHPT_LFO_FILTER_MOD"}},
    {"LFOAmpDepth", {"SHPT_LFO_AMP_MOD"}}, {"LFOPanDepth", {"SHPT_LFO_PAN_MOD"}},
    {"ModulationLFOShape", {"SHPT_MLFO_SHAPE"}}, {"ModulationLFORate", {"SHPT_MLFO_RATE"}},
    {"ModulationLFOTempoSyncSwitch", {"SHPT_MLFO_SYNC_SW"}}, {"ModulationLFOTempoSyncNote", {"SHPT_MLFO_SYNC_NOTE"}},
    {"OSCPulseWidthShift", {"SHPT_OSC_PW_SHIFT"}}, {"ModulationLFOPitchDepth", {"SHPT_MLFO_PITCH_MOD"}},
    {"ModulationLFOFilterDepth", {"SHPT_MLFO_FILTER_MOD"}}, {"ModulationLFOAmpDepth", {"SHPT_MLFO_AMP_MOD"}},
    {"ModulationLFOPanDepth", {"SHPT_MLFO_PAN_MOD"}}, {"CutoffAftertouchSens", {"SHPT_AFT_CUTOFF_SENS"}},
    {"LevelAftertouchSens", {"SHPT_AFT_LEVEL_SENS"}}, {"WaveGain", {"SHPT_WAV_GAIN"}},
    {"WaveNumber", {"SHPT_WAV_NUML"}}, {"HPFCutoff", {"SHPT_HPF_CUTOFF"}}, {"SuperSawDetune", {"SHPT_SSAW_DETUNE"}},
    {"ModulationLFORateControl", {"SHPT_MLFO_RATE_MOD"}}, {"AMPLevelKeyfollow", {"SHPT_BIAS_LEVEL"}},
};

Links SNAcousticCommonLinks() {
    static std::vector<std::string> names;
    Links links = {
        {"Name", {"SNTC_NAME"}}, {"ToneLevel", {"SNTC_TONE_LEVEL"}}, {"MonoPoly", {"SNTC_MONO_POLY"}},
        {"PortamentoTimeOffset", {"SNTC_PORT_TIME"}}, {"CutoffOffset", {"SNTC_CUTOFF_OFST"}},
        {"ResonanceOffset", {"SNTC_RESO_OFST"}}, {"AttackTimeOffset", {"SNTC_ATK_OFST"}},
        {"ReleaseTimeOffset", {"SNTC_REL_OFST"}}, {"VibratoRate", {"SNTC_VIB_RATE"}},
        {"VibratoDepth", {"SNTC_VIB_DEPTH"}}, {"VibratoDelay", {"SNTC_VIB_DELAY"}}, {"OctaveShift", {"SNTC_OCTAVE"}},
        {"Category", {"SNTC_CATE"}}, {"PhraseNumber", {"SNTC_PHRASE"}}, {"PhraseOctaveShift", {"SNTC_PHRASE_OCT"}},
        {"TFXSwitch", {"SNTC_TFX_SW"}}, {"InstVariation", {"SNTC_INST_BS_LSB"}}, {"InstNumber", {"SNTC_INST_BS_PC"}},
    };
    names.reserve(32);
    for (int n = 1; n <= 32; ++n) {
        names.push_back("SNTC_MOD_PRM" + std::to_string(n));
        links["ModifyParameter" + std::to_string(n)] = {names.back().c_str()};
    }
    return links;
}

const Links kSNDrumCommonLinks = {
    {"Name", {"SDKC_NAME"}}, {"KitLevel", {"SDKC_LEVEL"}}, {"AmbienceLevel", {"SDKC_AMBIENCE_LEVEL"}},
    {"PhraseNumber", {"SDKC_PHRASE"}}, {"TFXSwitch", {"SDKC_TFX_SW"}},
};

const Links kSNDrumKeyLinks = {
    {"Level", {"SDKN_INST_LEVEL"}}, {"Pan", {"SDKN_INST_PAN"}}, {"ChorusSendLevel", {"SDKN_INST_CHO_SEND"}},
    {"ReverbSendLevel", {"SDKN_INST_REV_SEND"}}, {"Tune", {"SDKN_PIT_FINE"}}, {"Attack", {"SDKN_ATTACK"}},
    {"Decay", {"SDKN_DECAY"}}, {"Brilliance", {"SDKN_BRIGHTNESS"}}, {"Variation", {"SDKN_FLAM_CTRL"}},
    {"DynamicRange", {"SDKN_DYN_RANG"}}, {"StereoWidth", {"SDKN_STEREO_WIDTH"}},
    {"OutputAssign", {"SDKN_OUTPUT_ASSIGN"}},
};

const Links kCommonMFXLinks = {
    {"MFXType", {"{p}MFX_TYPE"}},
    {"Reserve1", {"{p}MFX_DRY_SEND"}},  // the module's map calls this byte the MFX dry send
    {"MFXChorusSendLevel", {"{p}MFX_CHO_SEND"}},
    {"MFXReverbSendLevel", {"{p}MFX_REV_SEND"}},
    {"Reserve2", {""}},
    {"MFXControlSource", {"{p}MFX_CTRL{i}_SRC"}},
    {"MFXControlSens", {"{p}MFX_CTRL{i}_SENS"}},
    {"MFXControlAssign", {"{p}MFX_CTRL_ASGN{i}"}},
};

// The MFX block reads the fields of its type's parameters and leaves the other entries empty.
void CheckMFX(const core::ReceivedData& d, const Checker& c, const std::string& prefix) {
    const model::CommonMFX mfx(d);
    c.Check(mfx, kCommonMFXLinks, prefix);
    const model::NumberedParametersContent content;
    const int type = c.Number(prefix + "MFX_TYPE");
    const auto& numbered = mfx.MFXNumberedParameters;
    EXPECT_EQ(numbered.MFXType, type);
    EXPECT_EQ(numbered.MFXLength, content.ParameterNames[static_cast<std::size_t>(content.FirstPageRow(type))].size());
    ASSERT_EQ(numbered.Parameters.Parameters.size(), 86u);
    const int count = content.ParameterCount(type);
    for (int n = 0; n < 86; ++n) {
        SCOPED_TRACE("numbered parameter " + std::to_string(n));
        const auto& entry = numbered.Parameters.Parameters[static_cast<std::size_t>(n)];
        ASSERT_EQ(entry.has_value(), n < count);
        if (n < count) {
            EXPECT_EQ(entry->Value.Value, c.Number(prefix + "MFX_PRM" + std::to_string(n + 1)) & 0xFFF);
        }
    }
}

// ---- the blocks ----

struct BlockCase {
    const char* name;
    const char* mapBlock;
    core::Address address;  // in the temporary tone of part 1
    int bankMsb;            // a bank of the tone type whose blocks these are
    std::function<void(const core::ReceivedData&, const Checker&)> check;
    // The module's parameters of the block that no property holds (name prefixes).
    std::vector<std::string> unread = {};
};

const std::vector<BlockCase>& Cases() {
    static const std::vector<BlockCase> cases = {
        {"PCMSynthToneCommon", "PC", {0x19, 0x00, 0x00, 0x00}, 87,
         [](const core::ReceivedData& d, const Checker& c) {
             // The container builds its common from the same reply.
             c.Check(model::PCMSynthTone(d).pCMSynthToneCommon, kPCMCommonLinks);
         }, {"RFPC_PART_MOD_SW"}},
        {"PCMSynthTonePMT", "PX", {0x19, 0x00, 0x10, 0x00}, 87,
         [](const core::ReceivedData& d, const Checker& c) { c.Check(model::PCMSynthTonePMT(d), kPMTLinks); }},
        {"PCMSynthTonePartial", "PT", {0x19, 0x00, 0x22, 0x00}, 87,
         [](const core::ReceivedData& d, const Checker& c) {
             using P = model::PCMSynthTonePartial;
             const P partial(d);
             c.Check(partial, kPCMPartialLinks);
             c.Check(partial.PitchEnv, kPitchEnvLinks, "RFPT_", 0, P::kPitchEnvOrigin);
             c.Check(partial.TVF, kTVFLinks, "RFPT_", 0, P::kTVFOrigin);
             c.Check(partial.TVA, kTVALinks, "RFPT_", 0, P::kTVAOrigin);
             c.Check(partial.LFO1, kLFOLinks, "RFPT_", 1);
             c.Check(partial.LFO2, kLFOLinks, "RFPT_", 2);
         }},
        {"PCMSynthToneCommon2", "PC2", {0x19, 0x00, 0x30, 0x00}, 87,
         [](const core::ReceivedData& d, const Checker& c) {
             c.Check(model::PCMSynthToneCommon2(d), kPCMCommon2Links);
         }, {"RESERVE_DUMMY", "RFPC2_KEYWORD", "RFPC2_META"}},
        {"PCMDrumKitCommon", "RC", {0x19, 0x10, 0x00, 0x00}, 86,
         [](const core::ReceivedData& d, const Checker& c) {
             c.Check(model::PCMDrumKit(d).pCMDrumKitCommon, kDrumCommonLinks);
         }},
        {"PCMDrumKitCommonCompEQ", "RCQ", {0x19, 0x10, 0x08, 0x00}, 86,
         [](const core::ReceivedData& d, const Checker& c) {
             const model::PCMDrumKitCommonCompEQ record(d);
             for (std::uint8_t u = 0; u < 6; ++u)
                 c.Check(record.CompEq[u], kCompEqLinks, "RFRCQ_", u + 1, model::CompEq::UnitOrigin(u));
         }},
        {"PCMDrumKitPartial", "RT", {0x19, 0x10, 0x12, 0x00}, 86,
         [](const core::ReceivedData& d, const Checker& c) {
             using P = model::PCMDrumKitPartial;
             const P partial(d);
             c.Check(partial, kDrumPartialLinks);
             for (int n = 0; n < 4; ++n) c.Check(partial.WMT[n], kWMTLinks, "RFRT_", n + 1);
             c.Check(partial.PitchEnv, kPitchEnvLinks, "RFRT_", 0, P::kPitchEnvOrigin);
             c.Check(partial.TVF, kTVFLinks, "RFRT_", 0, P::kTVFOrigin);
             c.Check(partial.TVA, kTVALinks, "RFRT_", 0, P::kTVAOrigin);
         }},
        {"PCMDrumKitCommon2", "RC2", {0x19, 0x12, 0x00, 0x00}, 86,
         [](const core::ReceivedData& d, const Checker& c) {
             c.Check(model::PCMDrumKitCommon2(d), kDrumCommon2Links);
         }, {"RESERVE_DUMMY", "RFRC2_KEYWORD"}},
        {"SuperNATURALSynthToneCommon", "SHPC", {0x19, 0x01, 0x00, 0x00}, 95,
         [](const core::ReceivedData& d, const Checker& c) {
             c.Check(model::SuperNATURALSynthTone(d).superNATURALSynthToneCommon, kSNSynthCommonLinks);
         }},
        {"SuperNATURALSynthTonePartial", "SHPT", {0x19, 0x01, 0x21, 0x00}, 95,
         [](const core::ReceivedData& d, const Checker& c) {
             c.Check(model::SuperNATURALSynthTonePartial(d), kSNSynthPartialLinks);
         }},
        {"SuperNATURALSynthToneMisc", "SHPTM", {0x19, 0x01, 0x50, 0x00}, 95,
         [](const core::ReceivedData& d, const Checker& c) {
             c.Check(model::SuperNATURALSynthToneMisc(d), kSNSynthMiscLinks);
             c.Check(model::Undocumented_Parameters(d), UndocumentedLinks());
         }},
        {"SuperNATURALAcousticToneCommon", "SNTC", {0x19, 0x02, 0x00, 0x00}, 89,
         [](const core::ReceivedData& d, const Checker& c) {
             c.Check(model::SuperNATURALAcousticTone(d).superNATURALAcousticToneCommon, SNAcousticCommonLinks());
         }},
        {"SuperNATURALDrumKitCommon", "KC", {0x19, 0x03, 0x00, 0x00}, 88,
         [](const core::ReceivedData& d, const Checker& c) {
             c.Check(model::SuperNATURALDrumKit(d).superNATURALDrumKitCommon, kSNDrumCommonLinks);
         }},
        {"SuperNATURALDrumKitCommonCompEQ", "KCQ", {0x19, 0x03, 0x08, 0x00}, 88,
         [](const core::ReceivedData& d, const Checker& c) {
             const model::SuperNATURALDrumKitCommonCompEQ record(d);
             for (std::uint8_t u = 0; u < 6; ++u)
                 c.Check(record.CompEQ[u], kCompEqLinks, "SDKCQ_", u + 1, model::CompEq::UnitOrigin(u));
         }},
        {"SuperNATURALDrumKitKey", "KN", {0x19, 0x03, 0x1A, 0x00}, 88,
         [](const core::ReceivedData& d, const Checker& c) {
             const model::SuperNATURALDrumKitKey key(d);
             c.Check(key, kSNDrumKeyLinks);
             // The record keeps bank 1's number in a byte: the module's numbers above 169 + 255 wrap.
             const int sent = c.Number("SDKN_INST_NUM");
             EXPECT_EQ(key.ModuleInstrumentNumber(), sent < 169 ? sent : 169 + ((sent - 169) & 0xFF)) << sent;
         }},
        {"PCMSynthToneMFX", "PF", {0x19, 0x00, 0x02, 0x00}, 87,
         [](const core::ReceivedData& d, const Checker& c) { CheckMFX(d, c, "RFPF_"); }, {"RFPF_MFX_PRM"}},
        {"PCMDrumKitMFX", "RF", {0x19, 0x10, 0x02, 0x00}, 86,
         [](const core::ReceivedData& d, const Checker& c) { CheckMFX(d, c, "RFRF_"); }, {"RFRF_MFX_PRM"}},
        {"SuperNATURALSynthToneMFX", "SHPF", {0x19, 0x01, 0x02, 0x00}, 95,
         [](const core::ReceivedData& d, const Checker& c) { CheckMFX(d, c, "SHPF_"); }, {"SHPF_MFX_PRM"}},
        {"SuperNATURALAcousticToneMFX", "SNTF", {0x19, 0x02, 0x02, 0x00}, 89,
         [](const core::ReceivedData& d, const Checker& c) { CheckMFX(d, c, "SNTF_"); }, {"SNTF_MFX_PRM"}},
        {"SuperNATURALDrumKitMFX", "KF", {0x19, 0x03, 0x02, 0x00}, 88,
         [](const core::ReceivedData& d, const Checker& c) { CheckMFX(d, c, "SDKF_"); }, {"SDKF_MFX_PRM"}},
    };
    return cases;
}

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

// An acoustic tone's modify bytes are legal only within the ranges of the instrument its random
// pair names, when the pair names one; the module refuses the rest.
void KeepModifyInInstrumentRanges(BlockValues& values, std::mt19937& rng) {
    const sim::SnAcousticInstrument* instrument =
        sim::FindSnAcousticInstrument(values.numbers.at("SNTC_INST_BS_LSB"), values.numbers.at("SNTC_INST_BS_PC"));
    if (instrument == nullptr) return;
    for (const auto& p : instrument->modify)
        values.numbers.at("SNTC_MOD_PRM" + std::to_string(p.number)) = std::uniform_int_distribution<int>(p.min, p.max)(rng);
}

class RecordRoundTrip : public ::testing::TestWithParam<BlockCase> {};

TEST_P(RecordRoundTrip, EveryPropertyEqualsWhatTheModuleHolds) {
    const BlockCase& c = GetParam();
    const MapBlock block = test::LoadMapBlock(c.mapBlock);
    ASSERT_FALSE(block.parameters.empty());
    std::mt19937 rng(20261231);
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        sim::SimulatedModule module;
        // The module answers only for the tone type that part 1 holds: user slot 1 of that type.
        ASSERT_EQ(module.LoadTone(0, c.bankMsb, 0, 0), "");
        BlockValues values = test::RandomValues(block, rng);
        if (c.mapBlock == std::string_view("SNTC")) KeepModifyInInstrumentRanges(values, rng);
        const auto ignore = [](const platform::MidiMessage&) {};
        for (const auto& p : block.parameters) {
            const std::uint32_t linear = core::SevenBitValue(c.address) + static_cast<std::uint32_t>(p.offset);
            const core::Address at = {static_cast<std::uint8_t>((linear >> 21) & 0x7F),
                                      static_cast<std::uint8_t>((linear >> 14) & 0x7F),
                                      static_cast<std::uint8_t>((linear >> 7) & 0x7F),
                                      static_cast<std::uint8_t>(linear & 0x7F)};
            module.Receive(core::SystemExclusiveDT1Message(at, test::Encode(p, values)), ignore);
        }
        core::Bytes reply;
        module.Receive(
            core::SystemExclusiveRQ1Message(c.address, core::SizeBytes(static_cast<std::uint32_t>(block.size))),
            [&](const platform::MidiMessage& m) { reply.assign(m.begin(), m.end()); });
        ASSERT_TRUE(core::IsIntegraDt1(reply)) << "the module did not answer the block request";
        EXPECT_EQ(reply.size(), block.size + core::DT1_OVERHEAD_BYTES);
        std::set<std::string> read;
        c.check(core::ReceivedData(reply), Checker{block, values, &read});
        const auto listed = [&](const std::string& name) {
            for (const auto& prefix : c.unread)
                if (name.rfind(prefix, 0) == 0) return true;
            return false;
        };
        for (const auto& p : block.parameters)
            EXPECT_TRUE(read.count(p.name) || listed(p.name)) << p.name << " is held by no property";
        EXPECT_TRUE(module.rejected.empty()) << module.rejected.front().reason;
        EXPECT_TRUE(module.unanswered.empty()) << module.unanswered.front().reason;
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBlock, RecordRoundTrip, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
