/*
 * Turns bank select numbers into tone kinds and display labels by searching constant tables. One
 * lookup helper serves two tables: the first gives the detailed type, the simple type and the
 * source, the second gives the editor's type and the bank label. Building a selected tone reads
 * the second table and, for the banks labelled by expansion board, goes back to the first for the
 * board's name. A separate small table converts simple types to names and back.
 */
#include "core/tone_types.h"

#include <array>
#include <cstddef>

namespace velmora::core {
namespace {

// Pairs a type with its text for lookups in both directions. A search is used instead of indexing
// because the enum values (0, 1, 2, 3, 16, 255) are not consecutive.
struct SimpleName {
    SimpleToneTypes type;
    std::string_view name;
};
// Keep the array size equal to the number of rows: a larger size would add zero-filled rows, whose
// type 0 is PCM_SYNTH_TONE and whose empty name would match an empty input.
constexpr std::array<SimpleName, 6> SIMPLE_NAMES = {{
    {SimpleToneTypes::UNKNOWN, "UNKNOWN"},
    {SimpleToneTypes::PCM_SYNTH_TONE, "PCM_SYNTH_TONE"},
    {SimpleToneTypes::PCM_DRUM_KIT, "PCM_DRUM_KIT"},
    {SimpleToneTypes::SUPERNATURAL_ACOUSTIC_TONE, "SUPERNATURAL_ACOUSTIC_TONE"},
    {SimpleToneTypes::SUPERNATURAL_SYNTH_TONE, "SUPERNATURAL_SYNTH_TONE"},
    {SimpleToneTypes::SUPERNATURAL_DRUM_KIT, "SUPERNATURAL_DRUM_KIT"},
}};

// One row of the classification table: MSB, an LSB range (inclusive; 0..255 means "any").
struct ClassRow {
    int msb;
    int lsbLow;
    int lsbHigh;
    ToneTypes toneType;
    SimpleToneTypes simple;
    // Goes out as ToneSource and also becomes the front of the label for banks marked afterBoard,
    // so changing a text here changes both.
    std::string_view source;
};

// As an upper limit this means no limit at all: FindRow then skips the upper comparison, so even
// an LSB of 300 matches. The lower limit still applies.
constexpr int ANY_HIGH = 255;
using T = ToneTypes;
using S = SimpleToneTypes;

// Ranges under one MSB do not overlap, so row order does not affect the result here. Gaps are
// possible: MSB 93 with LSB 25 finds no row and is classified as unknown.
constexpr ClassRow CLASS_ROWS[] = {
    {86, 0, 0, T::USER_PCM_DRUM_KIT, S::PCM_DRUM_KIT, "User"},
    {86, 1, ANY_HIGH, T::PRESET_PCM_DRUM_KIT, S::PCM_DRUM_KIT, "Int"},
    {87, 0, 1, T::USER_PCM_SYNTH_TONE, S::PCM_SYNTH_TONE, "User"},
    {87, 2, ANY_HIGH, T::PRESET_PCM_SYNTH_TONE, S::PCM_SYNTH_TONE, "Int"},
    {88, 0, 0, T::USER_SN_DRUM_KIT, S::SUPERNATURAL_DRUM_KIT, "User"},
    {88, 64, 64, T::PRESET_SN_DRUM_KIT, S::SUPERNATURAL_DRUM_KIT, ""},
    {88, 101, 101, T::EXSN6_SN_DRUM_KIT, S::SUPERNATURAL_DRUM_KIT, "Int"},
    {89, 0, 1, T::USER_SN_A_TONE, S::SUPERNATURAL_ACOUSTIC_TONE, "User"},
    {89, 64, 65, T::PRESET_SN_A_TONE, S::SUPERNATURAL_ACOUSTIC_TONE, "Int"},
    {89, 96, 96, T::EXSN1_SN_TONE, S::SUPERNATURAL_ACOUSTIC_TONE, "ExSN1"},
    {89, 97, 97, T::EXSN2_SN_TONE, S::SUPERNATURAL_ACOUSTIC_TONE, "ExSN2"},
    {89, 98, 98, T::EXSN3_SN_TONE, S::SUPERNATURAL_ACOUSTIC_TONE, "ExSN3"},
    {89, 99, 99, T::EXSN4_SN_TONE, S::SUPERNATURAL_ACOUSTIC_TONE, "ExSN4"},
    {89, 100, 100, T::EXSN5_SN_TONE, S::SUPERNATURAL_ACOUSTIC_TONE, "ExSN5"},
    {92, 0, 0, T::SRX01_PCM_DRUM_KIT, S::PCM_DRUM_KIT, "SRX01"},
    {92, 2, 2, T::SRX03_PCM_DRUM_KIT, S::PCM_DRUM_KIT, "SRX03"},
    {92, 4, 4, T::SRX05_PCM_DRUM_KIT, S::PCM_DRUM_KIT, "SRX05"},
    {92, 7, 7, T::SRX06_PCM_DRUM_KIT, S::PCM_DRUM_KIT, "SRX06"},
    {92, 11, 11, T::SRX07_PCM_DRUM_KIT, S::PCM_DRUM_KIT, "SRX07"},
    {92, 15, 15, T::SRX08_PCM_DRUM_KIT, S::PCM_DRUM_KIT, "SRX08"},
    {92, 19, 19, T::SRX09_PCM_DRUM_KIT, S::PCM_DRUM_KIT, "SRX09"},
    {93, 0, 0, T::SRX01_PCM_TONE, S::PCM_SYNTH_TONE, "SRX01"},
    {93, 1, 1, T::SRX02_PCM_TONE, S::PCM_SYNTH_TONE, "SRX02"},
    {93, 2, 2, T::SRX03_PCM_TONE, S::PCM_SYNTH_TONE, "SRX03"},
    {93, 3, 3, T::SRX04_PCM_TONE, S::PCM_SYNTH_TONE, "SRX04"},
    {93, 4, 6, T::SRX05_PCM_TONE, S::PCM_SYNTH_TONE, "SRX05"},
    {93, 7, 10, T::SRX06_PCM_TONE, S::PCM_SYNTH_TONE, "SRX06"},
    {93, 11, 14, T::SRX07_PCM_TONE, S::PCM_SYNTH_TONE, "SRX07"},
    {93, 15, 18, T::SRX08_PCM_TONE, S::PCM_SYNTH_TONE, "SRX08"},
    {93, 19, 22, T::SRX09_PCM_TONE, S::PCM_SYNTH_TONE, "SRX09"},
    {93, 23, 23, T::SRX10_PCM_TONE, S::PCM_SYNTH_TONE, "SRX10"},
    {93, 24, 24, T::SRX11_PCM_TONE, S::PCM_SYNTH_TONE, "SRX11"},
    {93, 26, 26, T::SRX12_PCM_TONE, S::PCM_SYNTH_TONE, "SRX12"},
    {95, 0, 3, T::USER_SN_S_TONE, S::SUPERNATURAL_SYNTH_TONE, "User"},
    {95, 4, ANY_HIGH, T::PRESET_SN_S_TONE, S::SUPERNATURAL_SYNTH_TONE, "Int"},
    {96, 0, ANY_HIGH, T::EXPXM_PCM_DRUM_KIT, S::PCM_DRUM_KIT, "ExPCM"},
    {97, 0, ANY_HIGH, T::EXPXM_PCM_TONE, S::PCM_SYNTH_TONE, "ExPCM"},
    {120, 0, ANY_HIGH, T::GM2_DRUM_KIT, S::PCM_DRUM_KIT, "GM2"},
    {121, 0, ANY_HIGH, T::GM2_TONE, S::PCM_SYNTH_TONE, "GM2"},
};

// One row of the label table. When afterBoard is set, `bank` starts with a space because the board
// name is put directly in front of it.
struct BankRow {
    int msb;
    int lsbLow;
    int lsbHigh;
    ProgramType type;
    std::string_view bank;
    // The label is the expansion board the classification names for the LSB, then `bank` (the SRX
    // banks: one board per LSB range); none where it names no board.
    bool afterBoard = false;
};
using P = ProgramType;
// Rows are tried in order; each MSB ends with its catch-all row.
constexpr BankRow BANK_ROWS[] = {
    {86, 0, 0, P::PCM_DRUM_KIT, "User PCM-D"},
    {86, 64, 64, P::PCM_DRUM_KIT, "Preset PCM-D"},
    {86, 0, ANY_HIGH, P::PCM_DRUM_KIT, ""},
    {87, 0, 2, P::PCM_SYNTH_TONE, "User PCM-S"},
    {87, 3, ANY_HIGH, P::PCM_SYNTH_TONE, "Preset  PCM-S"},
    {88, 0, 0, P::SUPERNATURAL_DRUM_KIT, "User SN-D"},
    {88, 64, 64, P::SUPERNATURAL_DRUM_KIT, "Preset SN-D"},
    {88, 101, 101, P::SUPERNATURAL_DRUM_KIT, "ExSN6"},
    {88, 0, ANY_HIGH, P::SUPERNATURAL_DRUM_KIT, ""},
    {89, 0, 1, P::SUPERNATURAL_ACOUSTIC_TONE, "User SN-A"},
    {89, 64, 65, P::SUPERNATURAL_ACOUSTIC_TONE, "Preset SN-A"},
    {89, 96, 96, P::SUPERNATURAL_ACOUSTIC_TONE, "ExSN1 SN-T"},
    {89, 97, 97, P::SUPERNATURAL_ACOUSTIC_TONE, "ExSN2 SN-T"},
    {89, 98, 98, P::SUPERNATURAL_ACOUSTIC_TONE, "ExSN3 SN-T"},
    {89, 99, 99, P::SUPERNATURAL_ACOUSTIC_TONE, "ExSN4 SN-T"},
    {89, 100, 100, P::SUPERNATURAL_ACOUSTIC_TONE, "ExSN5 SN-T"},
    {89, 101, 101, P::SUPERNATURAL_ACOUSTIC_TONE, "ExSN6 SN-T"},
    {89, 0, ANY_HIGH, P::SUPERNATURAL_ACOUSTIC_TONE, ""},
    {92, 0, ANY_HIGH, P::PCM_DRUM_KIT, " PCM-D", true},
    {93, 0, ANY_HIGH, P::PCM_SYNTH_TONE, " PCM-T", true},
    {95, 0, 3, P::SUPERNATURAL_SYNTH_TONE, "User SN-S"},
    {95, 4, ANY_HIGH, P::SUPERNATURAL_SYNTH_TONE, "Preset SN-S"},
    {96, 0, ANY_HIGH, P::PCM_DRUM_KIT, ""},
    {120, 0, ANY_HIGH, P::PCM_DRUM_KIT, "GM2 Drum Kit"},
    {121, 0, ANY_HIGH, P::PCM_SYNTH_TONE, "GM2 Tone"},
};

// The first row of `rows` whose MSB is `msb` and whose LSB range holds `lsb`, or nullptr.
template <typename Row, std::size_t N>
const Row* FindRow(const Row (&rows)[N], int msb, int lsb) {
    // The first match wins, so a narrow range must stand before a wider one that contains it. MSB
    // 88 with LSB 64 stops at its own row and never reaches the 0 to ANY_HIGH row below.
    for (const auto& r : rows) {
        if (r.msb == msb && lsb >= r.lsbLow && (r.lsbHigh == ANY_HIGH || lsb <= r.lsbHigh)) return &r;
    }
    return nullptr;
}

}  // namespace

// The view points at a string literal, so it stays valid for the whole run. A value outside the
// table also reads as UNKNOWN.
std::string_view SimpleToneTypeName(SimpleToneTypes type) {
    for (const auto& n : SIMPLE_NAMES)
        if (n.type == type) return n.name;
    return "UNKNOWN";
}

// The match is exact, including case. The text "UNKNOWN" is a listed name and returns that type,
// whereas an unlisted text returns nothing, so callers can tell the two apart.
std::optional<SimpleToneTypes> SimpleToneTypeFromName(std::string_view name) {
    for (const auto& n : SIMPLE_NAMES)
        if (n.name == name) return n.type;
    return std::nullopt;
}

ToneClassification ClassifyBankSelect(int msb, int lsb) {
    // The row's text is copied into a string the result owns.
    if (const ClassRow* r = FindRow(CLASS_ROWS, msb, lsb)) return {r->toneType, r->simple, std::string(r->source)};
    return {};
}

// An MSB without rows keeps the PCM synth type and an empty label set up here. The id packs the
// three numbers in base 128: 87, 64, 5 gives (87 * 128 + 64) * 128 + 5 = 1433605. Ids are distinct
// as long as LSB and program stay below 128.
SelectedTone::SelectedTone(std::uint8_t MSB, std::uint8_t LSB, std::uint8_t Program)
    : BankMSB(MSB), BankLSB(LSB), Program(Program), programType(P::PCM_SYNTH_TONE),
      id((std::uint32_t{MSB} * 128 + LSB) * 128 + Program) {
    if (const BankRow* r = FindRow(BANK_ROWS, MSB, LSB)) {
        programType = r->type;
        programBank = std::string(r->bank);
        if (r->afterBoard) {
            // The second search supplies the board: MSB 93, LSB 8 falls in the 7 to 10 row, so
            // "SRX06" and " PCM-T" join to "SRX06 PCM-T". If no board matches, as with LSB 25, the
            // label is cleared so that no bare suffix shows, but the type found above stays.
            const ClassRow* board = FindRow(CLASS_ROWS, MSB, LSB);
            programBank = board ? std::string(board->source) + programBank : std::string();
        }
    }
}

}  // namespace velmora::core
