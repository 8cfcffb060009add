#include "model/supernatural_acoustic_tone.h"

namespace velmora::model {
namespace {

using R = Read;
using C = SuperNATURALAcousticToneCommon;

// The phrase number is one two-nibble read: it is 255 as soon as its second byte is missing.
constexpr auto kCommonFields = std::to_array<Field<C>>({
    {"Name", Pos(0x00, 0x00), R::Name12, &C::Name},
    {"ToneLevel", Pos(0x00, 0x10), R::Byte, &C::ToneLevel},
    {"MonoPoly", Pos(0x00, 0x11), R::Byte, &C::MonoPoly},
    {"PortamentoTimeOffset", Pos(0x00, 0x12), R::Byte, &C::PortamentoTimeOffset},
    {"CutoffOffset", Pos(0x00, 0x13), R::Byte, &C::CutoffOffset},
    {"ResonanceOffset", Pos(0x00, 0x14), R::Byte, &C::ResonanceOffset},
    {"AttackTimeOffset", Pos(0x00, 0x15), R::Byte, &C::AttackTimeOffset},
    {"ReleaseTimeOffset", Pos(0x00, 0x16), R::Byte, &C::ReleaseTimeOffset},
    {"VibratoRate", Pos(0x00, 0x17), R::Byte, &C::VibratoRate},
    {"VibratoDepth", Pos(0x00, 0x18), R::Byte, &C::VibratoDepth},
    {"VibratoDelay", Pos(0x00, 0x19), R::Byte, &C::VibratoDelay},
    {"OctaveShift", Pos(0x00, 0x1A), R::Byte, &C::OctaveShift},
    {"Category", Pos(0x00, 0x1B), R::Byte, &C::Category},
    {"PhraseNumber", Pos(0x00, 0x1C), R::Nibbles2OneRead, &C::PhraseNumber},
    {"PhraseOctaveShift", Pos(0x00, 0x1E), R::Byte, &C::PhraseOctaveShift},
    {"TFXSwitch", Pos(0x00, 0x1F), R::Bool, &C::TFXSwitch},
    {"InstVariation", Pos(0x00, 0x20), R::Byte, &C::InstVariation},
    {"InstNumber", Pos(0x00, 0x21), R::Byte, &C::InstNumber},
    {"ModifyParameter1", Pos(0x00, 0x22), R::Byte, &C::ModifyParameter1},
    {"ModifyParameter2", Pos(0x00, 0x23), R::Byte, &C::ModifyParameter2},
    {"ModifyParameter3", Pos(0x00, 0x24), R::Byte, &C::ModifyParameter3},
    {"ModifyParameter4", Pos(0x00, 0x25), R::Byte, &C::ModifyParameter4},
    {"ModifyParameter5", Pos(0x00, 0x26), R::Byte, &C::ModifyParameter5},
    {"ModifyParameter6", Pos(0x00, 0x27), R::Byte, &C::ModifyParameter6},
    {"ModifyParameter7", Pos(0x00, 0x28), R::Byte, &C::ModifyParameter7},
    {"ModifyParameter8", Pos(0x00, 0x29), R::Byte, &C::ModifyParameter8},
    {"ModifyParameter9", Pos(0x00, 0x2A), R::Byte, &C::ModifyParameter9},
    {"ModifyParameter10", Pos(0x00, 0x2B), R::Byte, &C::ModifyParameter10},
    {"ModifyParameter11", Pos(0x00, 0x2C), R::Byte, &C::ModifyParameter11},
    {"ModifyParameter12", Pos(0x00, 0x2D), R::Byte, &C::ModifyParameter12},
    {"ModifyParameter13", Pos(0x00, 0x2E), R::Byte, &C::ModifyParameter13},
    {"ModifyParameter14", Pos(0x00, 0x2F), R::Byte, &C::ModifyParameter14},
    {"ModifyParameter15", Pos(0x00, 0x30), R::Byte, &C::ModifyParameter15},
    {"ModifyParameter16", Pos(0x00, 0x31), R::Byte, &C::ModifyParameter16},
    {"ModifyParameter17", Pos(0x00, 0x32), R::Byte, &C::ModifyParameter17},
    {"ModifyParameter18", Pos(0x00, 0x33), R::Byte, &C::ModifyParameter18},
    {"ModifyParameter19", Pos(0x00, 0x34), R::Byte, &C::ModifyParameter19},
    {"ModifyParameter20", Pos(0x00, 0x35), R::Byte, &C::ModifyParameter20},
    {"ModifyParameter21", Pos(0x00, 0x36), R::Byte, &C::ModifyParameter21},
    {"ModifyParameter22", Pos(0x00, 0x37), R::Byte, &C::ModifyParameter22},
    {"ModifyParameter23", Pos(0x00, 0x38), R::Byte, &C::ModifyParameter23},
    {"ModifyParameter24", Pos(0x00, 0x39), R::Byte, &C::ModifyParameter24},
    {"ModifyParameter25", Pos(0x00, 0x3A), R::Byte, &C::ModifyParameter25},
    {"ModifyParameter26", Pos(0x00, 0x3B), R::Byte, &C::ModifyParameter26},
    {"ModifyParameter27", Pos(0x00, 0x3C), R::Byte, &C::ModifyParameter27},
    {"ModifyParameter28", Pos(0x00, 0x3D), R::Byte, &C::ModifyParameter28},
    {"ModifyParameter29", Pos(0x00, 0x3E), R::Byte, &C::ModifyParameter29},
    {"ModifyParameter30", Pos(0x00, 0x3F), R::Byte, &C::ModifyParameter30},
    {"ModifyParameter31", Pos(0x00, 0x40), R::Byte, &C::ModifyParameter31},
    {"ModifyParameter32", Pos(0x00, 0x41), R::Byte, &C::ModifyParameter32},
});

}  // namespace

std::span<const Field<C>> SuperNATURALAcousticToneCommon::Fields() { return kCommonFields; }

SuperNATURALAcousticToneCommon::SuperNATURALAcousticToneCommon(const core::ReceivedData& data) {
    ReadFields(*this, Fields(), data);
}

SuperNATURALAcousticTone::SuperNATURALAcousticTone(const core::ReceivedData& data)
    : superNATURALAcousticToneCommon(data) {}

}  // namespace velmora::model
