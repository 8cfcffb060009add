#pragma once
// The module's own table of its SuperNATURAL acoustic instruments (data/integra7-sn-acoustic-modify.tsv):
// each instrument is named by the two bytes a tone's common block holds for it (bank select LSB at
// 00 20, number at 00 21), and brings the meaning, range and initial value of its modify parameters.
// When a tone is given another instrument, the module sets those parameters to the instrument's
// initial values; the simulated module does the same from this table.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::sim {

// The SuperNATURAL acoustic tone's common block: the instrument's two bytes and the first of the 32
// modify parameters whose meaning the instrument gives.
inline constexpr std::string_view kSnAcousticCommonBlock = "SNTC";
inline constexpr std::uint32_t kSnaInstrumentLsb = 0x20;
inline constexpr std::uint32_t kSnaInstrumentNumber = 0x21;
inline constexpr std::uint32_t kSnaFirstModify = 0x22;

struct SnAcousticModifyParameter {
    int number = 0;  // 1..32: modify parameter n at common offset 0x21 + n
    int min = 0, max = 127, init = 0;
    std::string name;  // the module's id, e.g. "MOD_TW_PERC_RECHARGE"
};

struct SnAcousticInstrument {
    std::uint8_t bankSelectLsb = 0;  // common 00 20
    std::uint8_t number = 0;         // common 00 21
    std::string name;                // as the table writes it, "INT: Concert Grand"
    std::vector<SnAcousticModifyParameter> modify;  // in parameter order
};

// Every instrument, in the table's order (bank after bank).
const std::vector<SnAcousticInstrument>& SnAcousticInstruments();
// The instrument the two bytes name, or nullptr.
const SnAcousticInstrument* FindSnAcousticInstrument(int bankSelectLsb, int number);

}  // namespace velmora::sim
