#pragma once
// The SuperNATURAL acoustic instruments as the module knows them, for the Instrument page: each is
// named in a tone by its two bytes (bank select LSB at common 00 20, number at 00 21), belongs to a
// bank ("INT", "ExSN1" ... "ExSN5") at a position, and gives its modify parameters their ranges and
// initial values (the module's own table, data/integra7-sn-acoustic-modify.tsv). Which of the
// page's 51 optional controls an instrument offers comes from the instrument list's mask rows,
// chosen per bank and position. No Qt here.
#include "model/super_natural_acoustic_tone_variations.h"
#include "model/supernatural_acoustic_tone.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::model {

struct ModifyRange {
    int min = 0, max = 127, init = 0;
    std::string name;  // what the parameter is for this instrument, "Hammer Noise"
};

struct SnAcousticInstrument {
    std::uint8_t bankSelectLsb = 0;  // common 00 20
    std::uint8_t number = 0;         // common 00 21
    std::string bank;                // "INT", "ExSN1" ...
    int position = 0;                // in its bank, from 0 (its number in the bank less 1)
    std::string name;                // as the module names it
    // Modify parameter n (from 1) at index n - 1; none where the module's table gives it no meaning.
    std::array<std::optional<ModifyRange>, kSnAcousticModifyParameters.size()> modify{};
    std::uint8_t maskRow = 0;  // row of the instrument list's parameter mask
};

class SnAcousticInstruments {
public:
    static const SnAcousticInstruments& Get();

    const std::vector<SnAcousticInstrument>& All() const { return all; }
    // The instrument the two bytes name, or nullptr (a user tone with bytes of no instrument).
    const SnAcousticInstrument* Find(int bankSelectLsb, int number) const;
    // The instrument at a position of a bank, or nullptr.
    const SnAcousticInstrument* At(std::string_view bank, int position) const;
    // The instruments of a bank in position order.
    std::vector<const SnAcousticInstrument*> OfBank(std::string_view bank) const;
    // The banks in the selector's order.
    const std::vector<std::string>& Banks() const { return banks; }
    // The variation row of an instrument (by its bank and number in the bank), or nullptr.
    const SuperNATURALAcousticToneVariation* VariationOf(const SnAcousticInstrument& instrument) const;

private:
    SnAcousticInstruments();
    std::vector<SnAcousticInstrument> all;
    std::vector<std::string> banks;
    SuperNATURALAcousticToneVariations variations;
};

}  // namespace velmora::model
