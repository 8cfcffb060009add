#pragma once
// The module's parameter map as one table: every parameter of every block (its map name, offset,
// size, wire encoding, range, initial value and description), every block's size, and where the
// address tree places each block. It is parsed once per process from the embedded map; everything
// in the program that needs a parameter's position, size or range takes it from here, so no offset,
// range or base address is written down twice. Plain C++, no Qt.
#include "core/sysex.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::model {

// How a parameter's value travels: one 7-bit byte; two or four nibbles, high first; ASCII characters.
enum class Encoding : std::uint8_t { SEVEN_BIT, NIBBLES2, NIBBLES4, ASCII };

struct MapParameter {
    std::string_view name;   // the map's name, "RFPT_CUTOFF"
    std::string_view block;  // the map's block id, "PT"
    int offset = 0;          // data position in the block (00 01 0A is 138)
    int size = 1;            // bytes on the wire
    Encoding encoding = Encoding::SEVEN_BIT;
    int min = 0, max = 127;  // a name's characters for ASCII
    int init = 0;            // a blank for a name
    std::string_view description;
    // The module's display rule of the value (data/VALUE-TEXTS.md): a list of texts joined by U+001F,
    // one per value from `min` up, or a range "first..last"; empty where the module gives none.
    std::string_view texts;
    bool textsAreList = false;
    bool IsName() const { return encoding == Encoding::ASCII; }
    // The display rule's texts: a list's texts, one per value, or a range's first and last text;
    // none where the module gives no rule.
    std::vector<std::string> DisplayTexts() const;
};

// The numbered parameters of the MFX, chorus and reverb blocks hold 32768 + v in their four nibbles:
// this raw value is their 0.
inline constexpr int kNumberedParameterZero = 32768;

// The numbered parameters of one MFX type as the module's MFX table gives them: slot 0-3 the control
// assigns 1-4, slot 4-35 the MFX parameters 1-32, each at its data position in the MFX block of a tone
// (block "MFX") and as wide as the map's parameter there (ParameterTable::MfxBlock), its range in the
// module's raw form (32768 is 0 for the parameters).
struct MfxType {
    int number = 0;
    std::string_view name;  // "THRU", "EQUALIZER", ...
    std::vector<MapParameter> rows;  // by slot
};

// A chorus or reverb type as the module's effect texts give it. Each of its parameters is the block's
// Parameter n (NEFH_CHO_PRMn, NEFV_REV_PRMn) that the texts table names for it, narrowed to the type's
// range, in the block's raw form (32768 is 0), with its own name ("CHO_DLY_FBK") and texts. A type
// need not use every parameter: the Room, Hall and Plate reverbs begin at Parameter 2, and the GM2
// reverb uses Parameters 1 and 4 only.
struct EffectType {
    int number = 0;
    std::string_view name;                // "Delay", "Room 1"
    std::vector<MapParameter> parameters;  // by n - 1; a parameter the type leaves alone has an empty name
    // What Parameter 1, 2, ... of the block become in raw form when the type is chosen; empty for a
    // type that brings none (reverb off).
    std::vector<int> standard;
    const MapParameter* At(int n) const;  // Parameter n; null for one the type leaves alone or past the end
};

struct MapBlock {
    std::string_view id;
    int size = 0;  // what the module answers for the whole block
    std::string_view description;
    std::vector<MapParameter> parameters;  // by offset

    // The parameter that starts at the data position, or null.
    const MapParameter* At(int offset) const;
    // The parameter whose bytes hold the data position, or null (reserved bytes).
    const MapParameter* Covering(int offset) const;
    const MapParameter* Find(std::string_view name) const;
};

// A block as the address tree places it: its address and its path ("Temporary Tone (Studio Mode
// Part 1) / Temporary PCM Synth Tone / PCM Tone Partial (Partial 2)").
struct MapPlacement {
    core::Address address{};
    std::string_view block;
    std::string_view path;
};

class ParameterTable {
public:
    static const ParameterTable& Get();

    const MapBlock* Block(std::string_view id) const;
    // A parameter by its map name, which is unique but for the reserved bytes' "RESERVE_DUMMY".
    const MapParameter* Find(std::string_view name) const;
    // Every placement, in address order.
    const std::vector<MapPlacement>& Placements() const { return placements; }
    // The placements of one block id, in address order (one per part, partial, key or channel).
    std::vector<const MapPlacement*> PlacementsOf(std::string_view block) const;
    // The placements whose path begins with `prefix`, in address order.
    std::vector<const MapPlacement*> PlacementsUnder(std::string_view prefix) const;
    // The address tree's path of part `part`'s (0-15) temporary tone, up to the tone type's area:
    // "Temporary Tone (Studio Mode Part 1) / ".
    static std::string TemporaryTonePath(int part);
    // The placements of one block id in part `part`'s temporary tone, in address order (one, or one
    // per partial or key); none for a part the tree does not name.
    std::vector<const MapPlacement*> PlacementsInPart(std::string_view block, int part) const;

    // The map's MFX block of a tone, laid out alike for every tone type: where the MFX table's slots lie.
    const MapBlock* MfxBlock() const;
    // The MFX types 0-67 of the module's MFX table; null for any other number.
    const MfxType* Mfx(int type) const;
    // The chorus types 0-3 and reverb types 0-6; null for any other number. Their parameters are
    // found by name too (Find("CHO_DLY_FBK")).
    const EffectType* Chorus(int type) const;
    const EffectType* Reverb(int type) const;

    // Where the data position of a block lies, in the 7-bit digits the module counts in.
    static core::Address AddressAt(const core::Address& base, int offset);
    // An address as one number of 7-bit digits, and back.
    static std::uint32_t Linear(const core::Address& address);
    static core::Address FromLinear(std::uint32_t linear);

    // Problems found while reading the map (an unknown block, a parameter outside its block); empty
    // for the map the program carries.
    const std::vector<std::string_view>& Problems() const { return problems; }

private:
    ParameterTable();
    std::vector<MapBlock> blocks;  // by id
    std::vector<const MapParameter*> byName;  // by name
    std::vector<MapPlacement> placements;
    std::vector<MfxType> mfxTypes;
    std::vector<EffectType> chorusTypes, reverbTypes;  // by number
    void ReadEffects();
    std::vector<std::string_view> problems;
};

}  // namespace velmora::model
