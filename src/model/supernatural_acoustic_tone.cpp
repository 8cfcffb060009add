/*
 * Fills the acoustic tone's common record from a reply by way of a table that pairs each member
 * with a parameter identifier. Fields resolves that table on first use, and the constructor hands
 * the result to ReadFields, which does the reading. The tone itself only passes the reply on to
 * its common block. A compile-time check ties the table to kSnAcousticModifyParameters, so code
 * that goes through the list and code that goes through the rows meet the same members in the same
 * order.
 */
#include "model/supernatural_acoustic_tone.h"

namespace velmora::model {
namespace {

using C = SuperNATURALAcousticToneCommon;

// The phrase number is one two-nibble read: it is 255 as soon as its second byte is missing.
constexpr auto kCommonRows = std::to_array<Row<C>>({
    VELMORA_RECORD_ROW(C::Name, "SNTC_NAME"),
    VELMORA_RECORD_ROW(C::ToneLevel, "SNTC_TONE_LEVEL"),
    VELMORA_RECORD_ROW(C::MonoPoly, "SNTC_MONO_POLY"),
    VELMORA_RECORD_ROW(C::PortamentoTimeOffset, "SNTC_PORT_TIME"),
    VELMORA_RECORD_ROW(C::CutoffOffset, "SNTC_CUTOFF_OFST"),
    VELMORA_RECORD_ROW(C::ResonanceOffset, "SNTC_RESO_OFST"),
    VELMORA_RECORD_ROW(C::AttackTimeOffset, "SNTC_ATK_OFST"),
    VELMORA_RECORD_ROW(C::ReleaseTimeOffset, "SNTC_REL_OFST"),
    VELMORA_RECORD_ROW(C::VibratoRate, "SNTC_VIB_RATE"),
    VELMORA_RECORD_ROW(C::VibratoDepth, "SNTC_VIB_DEPTH"),
    VELMORA_RECORD_ROW(C::VibratoDelay, "SNTC_VIB_DELAY"),
    VELMORA_RECORD_ROW(C::OctaveShift, "SNTC_OCTAVE"),
    VELMORA_RECORD_ROW(C::Category, "SNTC_CATE"),
    VELMORA_RECORD_ROW(C::PhraseNumber, "SNTC_PHRASE"),
    VELMORA_RECORD_ROW(C::PhraseOctaveShift, "SNTC_PHRASE_OCT"),
    VELMORA_RECORD_ROW(C::TFXSwitch, "SNTC_TFX_SW"),
    VELMORA_RECORD_ROW(C::InstVariation, "SNTC_INST_BS_LSB"),
    VELMORA_RECORD_ROW(C::InstNumber, "SNTC_INST_BS_PC"),
    VELMORA_RECORD_ROW(C::ModifyParameter1, "SNTC_MOD_PRM1"),
    VELMORA_RECORD_ROW(C::ModifyParameter2, "SNTC_MOD_PRM2"),
    VELMORA_RECORD_ROW(C::ModifyParameter3, "SNTC_MOD_PRM3"),
    VELMORA_RECORD_ROW(C::ModifyParameter4, "SNTC_MOD_PRM4"),
    VELMORA_RECORD_ROW(C::ModifyParameter5, "SNTC_MOD_PRM5"),
    VELMORA_RECORD_ROW(C::ModifyParameter6, "SNTC_MOD_PRM6"),
    VELMORA_RECORD_ROW(C::ModifyParameter7, "SNTC_MOD_PRM7"),
    VELMORA_RECORD_ROW(C::ModifyParameter8, "SNTC_MOD_PRM8"),
    VELMORA_RECORD_ROW(C::ModifyParameter9, "SNTC_MOD_PRM9"),
    VELMORA_RECORD_ROW(C::ModifyParameter10, "SNTC_MOD_PRM10"),
    VELMORA_RECORD_ROW(C::ModifyParameter11, "SNTC_MOD_PRM11"),
    VELMORA_RECORD_ROW(C::ModifyParameter12, "SNTC_MOD_PRM12"),
    VELMORA_RECORD_ROW(C::ModifyParameter13, "SNTC_MOD_PRM13"),
    VELMORA_RECORD_ROW(C::ModifyParameter14, "SNTC_MOD_PRM14"),
    VELMORA_RECORD_ROW(C::ModifyParameter15, "SNTC_MOD_PRM15"),
    VELMORA_RECORD_ROW(C::ModifyParameter16, "SNTC_MOD_PRM16"),
    VELMORA_RECORD_ROW(C::ModifyParameter17, "SNTC_MOD_PRM17"),
    VELMORA_RECORD_ROW(C::ModifyParameter18, "SNTC_MOD_PRM18"),
    VELMORA_RECORD_ROW(C::ModifyParameter19, "SNTC_MOD_PRM19"),
    VELMORA_RECORD_ROW(C::ModifyParameter20, "SNTC_MOD_PRM20"),
    VELMORA_RECORD_ROW(C::ModifyParameter21, "SNTC_MOD_PRM21"),
    VELMORA_RECORD_ROW(C::ModifyParameter22, "SNTC_MOD_PRM22"),
    VELMORA_RECORD_ROW(C::ModifyParameter23, "SNTC_MOD_PRM23"),
    VELMORA_RECORD_ROW(C::ModifyParameter24, "SNTC_MOD_PRM24"),
    VELMORA_RECORD_ROW(C::ModifyParameter25, "SNTC_MOD_PRM25"),
    VELMORA_RECORD_ROW(C::ModifyParameter26, "SNTC_MOD_PRM26"),
    VELMORA_RECORD_ROW(C::ModifyParameter27, "SNTC_MOD_PRM27"),
    VELMORA_RECORD_ROW(C::ModifyParameter28, "SNTC_MOD_PRM28"),
    VELMORA_RECORD_ROW(C::ModifyParameter29, "SNTC_MOD_PRM29"),
    VELMORA_RECORD_ROW(C::ModifyParameter30, "SNTC_MOD_PRM30"),
    VELMORA_RECORD_ROW(C::ModifyParameter31, "SNTC_MOD_PRM31"),
    VELMORA_RECORD_ROW(C::ModifyParameter32, "SNTC_MOD_PRM32"),
});

// The rows of the modify parameters stand together in their number's order, and there are as many as
// the list of them names: the list's count is the rows'.
constexpr bool ModifyRowsAreTheList() {
    // The size stands for "no modify row found". In the table as it is, 18 other rows come first,
    // so first becomes 18 and rows 32.
    std::size_t first = kCommonRows.size(), rows = 0;
    for (std::size_t i = 0; i < kCommonRows.size(); ++i) {
        if (!kCommonRows[i].where.parameter.starts_with("SNTC_MOD_PRM")) continue;
        // Only the first match sets the start, while every match is counted, wherever it stands.
        if (rows++ == 0) first = i;
    }
    // The second test keeps the loop below inside the table when the rows are scattered: a run
    // from 18 with 32 rows ends at 50, just the table's size, but one starting any later would
    // index past it.
    if (rows != kSnAcousticModifyParameters.size() || first + rows > kCommonRows.size()) return false;
    for (std::size_t n = 0; n < rows; ++n) {
        // get_if gives null when the row's member has another type, such as the string Name or the
        // bool TFXSwitch. A foreign byte member inside the run fails the pointer comparison
        // instead, so a gap or a swapped pair is caught either way.
        const auto* member = std::get_if<std::uint8_t C::*>(&kCommonRows[first + n].member);
        if (member == nullptr || *member != kSnAcousticModifyParameters[n]) return false;
    }
    return true;
}
// A new modify parameter therefore needs both a row above and an entry in the header's list, at
// the same place; with only one of them the build stops here.
static_assert(ModifyRowsAreTheList(), "the modify parameters' list and the record's rows differ");

}  // namespace

std::span<const Field<C>> SuperNATURALAcousticToneCommon::Fields() {
    // Static because the returned span only refers to this object; a plain local would leave it
    // dangling. The work is done once, at the first call.
    static const auto fields = Resolve(kCommonRows);
    return fields;
}

SuperNATURALAcousticToneCommon::SuperNATURALAcousticToneCommon(const core::ReceivedData& data) {
    // Members start at their default initialisers and are then overwritten through the table, so a
    // member added without a row would keep its default whatever the reply holds.
    ReadFields(*this, Fields(), data);
}

SuperNATURALAcousticTone::SuperNATURALAcousticTone(const core::ReceivedData& data)
    : superNATURALAcousticToneCommon(data) {}

}  // namespace velmora::model
