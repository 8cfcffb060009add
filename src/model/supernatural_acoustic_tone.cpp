#include "model/supernatural_acoustic_tone.h"

namespace velmora::model {
namespace {

using R = Read;
using C = SuperNATURALAcousticToneCommon;

// The phrase number is one two-nibble read: it is 255 as soon as its second byte is missing.
constexpr auto kCommonRows = std::to_array<Row<C>>({
    {"Name", "SNTC_NAME", R::Name12, &C::Name},
    {"ToneLevel", "SNTC_TONE_LEVEL", R::Byte, &C::ToneLevel},
    {"MonoPoly", "SNTC_MONO_POLY", R::Byte, &C::MonoPoly},
    {"PortamentoTimeOffset", "SNTC_PORT_TIME", R::Byte, &C::PortamentoTimeOffset},
    {"CutoffOffset", "SNTC_CUTOFF_OFST", R::Byte, &C::CutoffOffset},
    {"ResonanceOffset", "SNTC_RESO_OFST", R::Byte, &C::ResonanceOffset},
    {"AttackTimeOffset", "SNTC_ATK_OFST", R::Byte, &C::AttackTimeOffset},
    {"ReleaseTimeOffset", "SNTC_REL_OFST", R::Byte, &C::ReleaseTimeOffset},
    {"VibratoRate", "SNTC_VIB_RATE", R::Byte, &C::VibratoRate},
    {"VibratoDepth", "SNTC_VIB_DEPTH", R::Byte, &C::VibratoDepth},
    {"VibratoDelay", "SNTC_VIB_DELAY", R::Byte, &C::VibratoDelay},
    {"OctaveShift", "SNTC_OCTAVE", R::Byte, &C::OctaveShift},
    {"Category", "SNTC_CATE", R::Byte, &C::Category},
    {"PhraseNumber", "SNTC_PHRASE", R::Nibbles2OneRead, &C::PhraseNumber},
    {"PhraseOctaveShift", "SNTC_PHRASE_OCT", R::Byte, &C::PhraseOctaveShift},
    {"TFXSwitch", "SNTC_TFX_SW", R::Bool, &C::TFXSwitch},
    {"InstVariation", "SNTC_INST_BS_LSB", R::Byte, &C::InstVariation},
    {"InstNumber", "SNTC_INST_BS_PC", R::Byte, &C::InstNumber},
    {"ModifyParameter1", "SNTC_MOD_PRM1", R::Byte, &C::ModifyParameter1},
    {"ModifyParameter2", "SNTC_MOD_PRM2", R::Byte, &C::ModifyParameter2},
    {"ModifyParameter3", "SNTC_MOD_PRM3", R::Byte, &C::ModifyParameter3},
    {"ModifyParameter4", "SNTC_MOD_PRM4", R::Byte, &C::ModifyParameter4},
    {"ModifyParameter5", "SNTC_MOD_PRM5", R::Byte, &C::ModifyParameter5},
    {"ModifyParameter6", "SNTC_MOD_PRM6", R::Byte, &C::ModifyParameter6},
    {"ModifyParameter7", "SNTC_MOD_PRM7", R::Byte, &C::ModifyParameter7},
    {"ModifyParameter8", "SNTC_MOD_PRM8", R::Byte, &C::ModifyParameter8},
    {"ModifyParameter9", "SNTC_MOD_PRM9", R::Byte, &C::ModifyParameter9},
    {"ModifyParameter10", "SNTC_MOD_PRM10", R::Byte, &C::ModifyParameter10},
    {"ModifyParameter11", "SNTC_MOD_PRM11", R::Byte, &C::ModifyParameter11},
    {"ModifyParameter12", "SNTC_MOD_PRM12", R::Byte, &C::ModifyParameter12},
    {"ModifyParameter13", "SNTC_MOD_PRM13", R::Byte, &C::ModifyParameter13},
    {"ModifyParameter14", "SNTC_MOD_PRM14", R::Byte, &C::ModifyParameter14},
    {"ModifyParameter15", "SNTC_MOD_PRM15", R::Byte, &C::ModifyParameter15},
    {"ModifyParameter16", "SNTC_MOD_PRM16", R::Byte, &C::ModifyParameter16},
    {"ModifyParameter17", "SNTC_MOD_PRM17", R::Byte, &C::ModifyParameter17},
    {"ModifyParameter18", "SNTC_MOD_PRM18", R::Byte, &C::ModifyParameter18},
    {"ModifyParameter19", "SNTC_MOD_PRM19", R::Byte, &C::ModifyParameter19},
    {"ModifyParameter20", "SNTC_MOD_PRM20", R::Byte, &C::ModifyParameter20},
    {"ModifyParameter21", "SNTC_MOD_PRM21", R::Byte, &C::ModifyParameter21},
    {"ModifyParameter22", "SNTC_MOD_PRM22", R::Byte, &C::ModifyParameter22},
    {"ModifyParameter23", "SNTC_MOD_PRM23", R::Byte, &C::ModifyParameter23},
    {"ModifyParameter24", "SNTC_MOD_PRM24", R::Byte, &C::ModifyParameter24},
    {"ModifyParameter25", "SNTC_MOD_PRM25", R::Byte, &C::ModifyParameter25},
    {"ModifyParameter26", "SNTC_MOD_PRM26", R::Byte, &C::ModifyParameter26},
    {"ModifyParameter27", "SNTC_MOD_PRM27", R::Byte, &C::ModifyParameter27},
    {"ModifyParameter28", "SNTC_MOD_PRM28", R::Byte, &C::ModifyParameter28},
    {"ModifyParameter29", "SNTC_MOD_PRM29", R::Byte, &C::ModifyParameter29},
    {"ModifyParameter30", "SNTC_MOD_PRM30", R::Byte, &C::ModifyParameter30},
    {"ModifyParameter31", "SNTC_MOD_PRM31", R::Byte, &C::ModifyParameter31},
    {"ModifyParameter32", "SNTC_MOD_PRM32", R::Byte, &C::ModifyParameter32},
});

}  // namespace

std::span<const Field<C>> SuperNATURALAcousticToneCommon::Fields() {
    static const auto fields = Resolve(kCommonRows);
    return fields;
}

SuperNATURALAcousticToneCommon::SuperNATURALAcousticToneCommon(const core::ReceivedData& data) {
    ReadFields(*this, Fields(), data);
}

SuperNATURALAcousticTone::SuperNATURALAcousticTone(const core::ReceivedData& data)
    : superNATURALAcousticToneCommon(data) {}

}  // namespace velmora::model
