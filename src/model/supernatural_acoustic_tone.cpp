#include "model/supernatural_acoustic_tone.h"

namespace velmora::model {
namespace {

using C = SuperNATURALAcousticToneCommon;

// The phrase number is one two-nibble read: it is 255 as soon as its second byte is missing.
namespace common {
using R = SuperNATURALAcousticToneCommon;
constexpr auto kRows = std::to_array<Row<R>>({
    // The first twelve of the name's sixteen characters: the tone's name as the editor keeps it.
    VELMORA_RECORD_ROW(Name, "SNTC_NAME").ReadBy(Read::Name12),
    VELMORA_RECORD_ROW(ToneLevel, "SNTC_TONE_LEVEL"),
    VELMORA_RECORD_ROW(MonoPoly, "SNTC_MONO_POLY"),
    VELMORA_RECORD_ROW(PortamentoTimeOffset, "SNTC_PORT_TIME"),
    VELMORA_RECORD_ROW(CutoffOffset, "SNTC_CUTOFF_OFST"),
    VELMORA_RECORD_ROW(ResonanceOffset, "SNTC_RESO_OFST"),
    VELMORA_RECORD_ROW(AttackTimeOffset, "SNTC_ATK_OFST"),
    VELMORA_RECORD_ROW(ReleaseTimeOffset, "SNTC_REL_OFST"),
    VELMORA_RECORD_ROW(VibratoRate, "SNTC_VIB_RATE"),
    VELMORA_RECORD_ROW(VibratoDepth, "SNTC_VIB_DEPTH"),
    VELMORA_RECORD_ROW(VibratoDelay, "SNTC_VIB_DELAY"),
    VELMORA_RECORD_ROW(OctaveShift, "SNTC_OCTAVE"),
    VELMORA_RECORD_ROW(Category, "SNTC_CATE"),
    VELMORA_RECORD_ROW(PhraseNumber, "SNTC_PHRASE"),
    VELMORA_RECORD_ROW(PhraseOctaveShift, "SNTC_PHRASE_OCT"),
    VELMORA_RECORD_ROW(TFXSwitch, "SNTC_TFX_SW"),
    VELMORA_RECORD_ROW(InstVariation, "SNTC_INST_BS_LSB"),
    VELMORA_RECORD_ROW(InstNumber, "SNTC_INST_BS_PC"),
    VELMORA_RECORD_ROW(ModifyParameter1, "SNTC_MOD_PRM1"),
    VELMORA_RECORD_ROW(ModifyParameter2, "SNTC_MOD_PRM2"),
    VELMORA_RECORD_ROW(ModifyParameter3, "SNTC_MOD_PRM3"),
    VELMORA_RECORD_ROW(ModifyParameter4, "SNTC_MOD_PRM4"),
    VELMORA_RECORD_ROW(ModifyParameter5, "SNTC_MOD_PRM5"),
    VELMORA_RECORD_ROW(ModifyParameter6, "SNTC_MOD_PRM6"),
    VELMORA_RECORD_ROW(ModifyParameter7, "SNTC_MOD_PRM7"),
    VELMORA_RECORD_ROW(ModifyParameter8, "SNTC_MOD_PRM8"),
    VELMORA_RECORD_ROW(ModifyParameter9, "SNTC_MOD_PRM9"),
    VELMORA_RECORD_ROW(ModifyParameter10, "SNTC_MOD_PRM10"),
    VELMORA_RECORD_ROW(ModifyParameter11, "SNTC_MOD_PRM11"),
    VELMORA_RECORD_ROW(ModifyParameter12, "SNTC_MOD_PRM12"),
    VELMORA_RECORD_ROW(ModifyParameter13, "SNTC_MOD_PRM13"),
    VELMORA_RECORD_ROW(ModifyParameter14, "SNTC_MOD_PRM14"),
    VELMORA_RECORD_ROW(ModifyParameter15, "SNTC_MOD_PRM15"),
    VELMORA_RECORD_ROW(ModifyParameter16, "SNTC_MOD_PRM16"),
    VELMORA_RECORD_ROW(ModifyParameter17, "SNTC_MOD_PRM17"),
    VELMORA_RECORD_ROW(ModifyParameter18, "SNTC_MOD_PRM18"),
    VELMORA_RECORD_ROW(ModifyParameter19, "SNTC_MOD_PRM19"),
    VELMORA_RECORD_ROW(ModifyParameter20, "SNTC_MOD_PRM20"),
    VELMORA_RECORD_ROW(ModifyParameter21, "SNTC_MOD_PRM21"),
    VELMORA_RECORD_ROW(ModifyParameter22, "SNTC_MOD_PRM22"),
    VELMORA_RECORD_ROW(ModifyParameter23, "SNTC_MOD_PRM23"),
    VELMORA_RECORD_ROW(ModifyParameter24, "SNTC_MOD_PRM24"),
    VELMORA_RECORD_ROW(ModifyParameter25, "SNTC_MOD_PRM25"),
    VELMORA_RECORD_ROW(ModifyParameter26, "SNTC_MOD_PRM26"),
    VELMORA_RECORD_ROW(ModifyParameter27, "SNTC_MOD_PRM27"),
    VELMORA_RECORD_ROW(ModifyParameter28, "SNTC_MOD_PRM28"),
    VELMORA_RECORD_ROW(ModifyParameter29, "SNTC_MOD_PRM29"),
    VELMORA_RECORD_ROW(ModifyParameter30, "SNTC_MOD_PRM30"),
    VELMORA_RECORD_ROW(ModifyParameter31, "SNTC_MOD_PRM31"),
    VELMORA_RECORD_ROW(ModifyParameter32, "SNTC_MOD_PRM32"),
});
}  // namespace common

}  // namespace

std::span<const Field<C>> SuperNATURALAcousticToneCommon::Fields() {
    static const auto fields = Resolve(common::kRows);
    return fields;
}

SuperNATURALAcousticToneCommon::SuperNATURALAcousticToneCommon(const core::ReceivedData& data) {
    ReadFields(*this, Fields(), data);
}

SuperNATURALAcousticTone::SuperNATURALAcousticTone(const core::ReceivedData& data)
    : superNATURALAcousticToneCommon(data) {}

}  // namespace velmora::model
