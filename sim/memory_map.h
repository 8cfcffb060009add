#pragma once
// The layout of the INTEGRA-7's addressable memory, read once from the module's own parameter map
// (data/integra7-parameter-map.tsv, -blocks.tsv, -address-tree.tsv): which block sits at which
// address, which parameters each block holds, their encodings, ranges and initial values. It is
// plain data shared by every simulated module; each module keeps its own bytes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::sim {

// Four 7-bit bytes, most significant first, as the module's map writes addresses and sizes.
using Address = std::array<std::uint8_t, 4>;

// An address packed into one number, 7 bits per byte, so that address arithmetic with the
// module's carry at 128 is plain addition.
constexpr std::uint32_t Linear(const Address& a) {
    return (std::uint32_t{a[0]} << 21) | (std::uint32_t{a[1]} << 14) | (std::uint32_t{a[2]} << 7) | a[3];
}
constexpr Address FromLinear(std::uint32_t v) {
    return {static_cast<std::uint8_t>((v >> 21) & 0x7F), static_cast<std::uint8_t>((v >> 14) & 0x7F),
            static_cast<std::uint8_t>((v >> 7) & 0x7F), static_cast<std::uint8_t>(v & 0x7F)};
}
std::string AddressText(std::uint32_t linear);  // "19 00 00 00"

enum class Encoding : std::uint8_t {
    SEVEN_BIT,  // one byte
    NIB2,       // a value spread over 2 bytes of 4 bits, high nibble first
    NIB4,       // the same over 4 bytes
    ASCII,      // one character per byte
};

// The module's values for its five tone types (as in its tone-type fields), plus none.
enum class ToneType : std::uint8_t {
    PCM_SYNTH_TONE = 0,
    SUPERNATURAL_SYNTH_TONE = 1,
    SUPERNATURAL_ACOUSTIC_TONE = 2,
    SUPERNATURAL_DRUM_KIT = 3,
    PCM_DRUM_KIT = 16,
    NONE = 255,
};
inline constexpr std::array<ToneType, 5> kToneTypes = {ToneType::PCM_SYNTH_TONE, ToneType::SUPERNATURAL_SYNTH_TONE,
                                                      ToneType::SUPERNATURAL_ACOUSTIC_TONE,
                                                      ToneType::SUPERNATURAL_DRUM_KIT, ToneType::PCM_DRUM_KIT};
std::string_view ToneTypeName(ToneType type);  // "PCM synth tone", ...
// 0..4 in kToneTypes order, or -1.
int ToneTypeIndex(ToneType type);

struct Parameter {
    std::string name;  // the map's id, e.g. "RFPC_NAME"
    std::uint32_t offset = 0;  // linear, from the block's start
    std::uint32_t size = 1;    // bytes in a message
    Encoding encoding = Encoding::SEVEN_BIT;
    int min = 0, max = 127;
    int init = 0;  // for ASCII: unused (names start blank)
    std::string description;

    // The stored bytes of a value (nibbles high first; ASCII is not encoded this way).
    std::vector<std::uint8_t> Encode(int value) const;
    // The value of the parameter's bytes; -1 when a nibble byte is above 15.
    int Decode(const std::uint8_t* bytes) const;
};

struct BlockType {
    std::string id;  // "PC", "FP", ...
    std::uint32_t size = 0;
    std::string description;
    std::vector<Parameter> parameters;  // ordered by offset
    std::vector<std::int16_t> startsAt;  // per byte: the parameter that starts there, or -1
    std::vector<std::int16_t> covers;    // per byte: the parameter holding it, or -1 (reserved)
    std::vector<std::uint8_t> initialBytes;

    const Parameter* ParameterAt(std::uint32_t offset) const {
        return offset < startsAt.size() && startsAt[offset] >= 0 ? &parameters[startsAt[offset]] : nullptr;
    }
    const Parameter* Find(std::string_view name) const;
};

// One block at its absolute address.
struct Placement {
    std::uint32_t address = 0;  // linear
    const BlockType* type = nullptr;
    std::string description;
    int part = -1;                       // 0..15 for the temporary tones of the parts, else -1
    ToneType toneType = ToneType::NONE;  // the tone type whose area holds it
    int indexInTone = -1;                // position among the blocks of its part's tone area
    std::uint32_t storage = 0;           // where its bytes start in a module's memory image
};

class MemoryMap {
public:
    // Built once from the embedded data; the same object for the whole run.
    static const MemoryMap& Get();

    const BlockType* Block(std::string_view id) const;
    const std::vector<Placement>& Placements() const { return placements; }
    // The placement whose block holds the address, or null.
    const Placement* Find(std::uint32_t linear) const;
    // Index into Placements() of the placement that holds the address, or -1.
    int FindIndex(std::uint32_t linear) const;

    // The blocks of one part's temporary tone of a type, in address order (indices into
    // Placements()); the same layout for every part.
    const std::vector<int>& ToneBlocks(int part, ToneType type) const;
    // The placements of the temporary studio set (common, effects, MIDI, parts and their EQs).
    const std::vector<int>& StudioSetBlocks() const { return studioSetBlocks; }
    int SetupBlock() const { return setupBlock; }
    int SystemCommonBlock() const { return systemCommonBlock; }
    int StudioSetPartBlock(int part) const { return studioSetPartBlocks[part]; }
    int StudioSetCommonBlock() const { return studioSetCommonBlock; }

    // Linear start of part `part`'s temporary tone area (19 00 00 00 for part 1).
    static std::uint32_t PartToneBase(int part) { return Linear({0x19, 0, 0, 0}) + (std::uint32_t(part) << 19); }

    // Every block at its initial bytes, laid out by Placement::storage.
    const std::vector<std::uint8_t>& InitialMemory() const { return initialMemory; }

    // What went wrong while reading the data (empty when the tables are consistent).
    const std::vector<std::string>& Problems() const { return problems; }

private:
    MemoryMap();
    std::vector<BlockType> blocks;
    std::vector<Placement> placements;  // ordered by address
    std::array<std::array<std::vector<int>, 5>, 16> toneBlocks;
    std::vector<int> studioSetBlocks;
    std::array<int, 16> studioSetPartBlocks{};
    int setupBlock = -1, systemCommonBlock = -1, studioSetCommonBlock = -1;
    std::vector<std::uint8_t> initialMemory;
    std::vector<std::string> problems;
};

}  // namespace velmora::sim
