#pragma once
// The instruments on which a SuperNATURAL acoustic tone is built: 128 instruments in the banks
// "INT" and "ExSN1" to "ExSN5", each with its number in its bank, name, category and family
// number, and the flags that tell which of the instrument page's 51 optional controls a row of
// instruments offers. Beside them stand the SuperNATURAL acoustic preset tones of the preset
// catalogue as a second list of entries, and two per-instrument byte tables.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::model {

// One entry of either list.
class Instrument {
public:
    Instrument(std::string InstrumentBank, std::uint8_t InstrumentNumber, std::string InstrumentName,
               std::string InstrumentGroup, std::uint8_t MaskIndex);

    std::string InstrumentBank;         // "INT", "ExSN1" ...
    std::uint8_t InstrumentNumber = 0;  // from 1 within the bank (a catalogue number keeps its low 8 bits)
    std::string InstrumentName;
    std::string InstrumentGroup;        // the category, e.g. "Ac.Piano"
    std::uint8_t MaskIndex = 0;         // family number 0-25 in Tones; 0 in Instruments
};

class SuperNaturalAcousticInstrumentList {
public:
    static constexpr int MASK_ROWS = 49;
    static constexpr int MASK_COLUMNS = 51;

    SuperNaturalAcousticInstrumentList();

    std::vector<Instrument> Tones;             // the 128 instruments, bank after bank, in number order
    std::vector<std::string> ToneGroups;       // the 18 categories of Tones but "Percussion"
    std::vector<Instrument> Instruments;       // the SuperNATURAL acoustic presets of the catalogue
    std::vector<std::string> Banks;            // "INT", "ExSN1" ... "ExSN5", the bank selector's order
    std::vector<std::string> Groups;           // the categories of Instruments, each once, first met first
    // List b belongs to bank b of Banks, one row per instrument of the bank that has one. Nothing
    // gives their bytes a meaning; they are kept as they are.
    std::vector<std::vector<std::vector<std::uint8_t>>> Parameterlist1;
    std::vector<std::vector<std::vector<std::uint8_t>>> Parameterlist2;
    // Row r, byte k: 1 when optional control k of the instrument page belongs to row r.
    std::array<std::array<std::uint8_t, MASK_COLUMNS>, MASK_ROWS> ParameterMask{};

    // The entries of Instruments with exactly this bank, in order (pointers into Instruments).
    std::vector<const Instrument*> ListInstruments(std::string_view Bank) const;
    // The first entry of Tones (or of Instruments) with this bank whose whole name ends the given
    // text; nullptr when none does.
    const Instrument* GetTone(std::string_view InstrumentBank, std::string_view Instrument) const;
    const Instrument* GetInstrument(std::string_view InstrumentBank, std::string_view Instrument) const;
    // The position in the whole of Instruments of the first entry with this bank and number, or -1.
    std::int16_t GetInstrument(std::string_view InstrumentBank, int InstrumentNumber) const;

    // The checked look-up of an instrument as the module names it: its bank and its 0-based
    // position in the bank. nullptr for a bank or position without an instrument (a short reply
    // gives 255 or 65535).
    const Instrument* ToneAt(std::string_view InstrumentBank, int position) const;
};

}  // namespace velmora::model
