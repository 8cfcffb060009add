#pragma once
// Where a tone parameter lives in the module, and how its value travels. A parameter's address is
// its block's base address (by tone type and block), plus the edited part's offset, plus the step of
// the partial or key shown, plus its offset in the block; every sum is taken in 7-bit digits, as the
// module numbers its memory. Pure functions on bytes: no I/O, no Qt.
#include "core/sysex.h"
#include "core/tone_types.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace velmora::editor {

using core::Address;
using core::Bytes;
using core::ProgramType;

// The parameter blocks of a tone that an address is computed for (not the pages the user sees).
enum class ParameterPage : std::uint8_t { COMMON = 0, COMMONMFX = 1, PMT = 2, COMMONCOMPEQ = 3, PARTIAL = 4, MISC = 5, COMMON2 = 6 };

// The editor's position in the module: the part edited and the partial or key shown. The step of
// the partial or key follows `currentProgramType`.
struct AddressContext {
    std::uint8_t currentPart = 0;  // 0-15
    ProgramType currentProgramType = ProgramType::PCM_SYNTH_TONE;
    std::uint8_t currentPartial = 0;
    std::uint8_t currentKey = 0;
};

// The base address of a block of part 1's temporary tone; none where the tone type has no such block.
std::optional<Address> BlockBase(ProgramType type, ParameterPage page);

// a + b in 7-bit digits, b aligned to the right of a (a one-byte b adds to a's last byte). A carry
// ripples towards the front; the first digit keeps its whole sum. None when b is longer than a.
std::optional<Bytes> AddBytes128(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);
// a + b in 4-bit digits; none when the lengths differ. A carry out of the first digit is dropped.
std::optional<Bytes> AddBytes16(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);
// The four nibbles of a 16-bit value, high first.
std::array<std::uint8_t, 4> SplitToBytes16(std::uint16_t value);

// How far part p's (0-15) temporary tone lies from part 1's, as the address tree places them
// (00 20 00 00 apart, the fifth part at 01 00 00 00); none (00 00 00 00) for a part it does not place.
Address PartOffset(int part);
// The partial or key step added to the third address byte, or 0 outside its limit.
int PartialOrKeyStep(const AddressContext& context);

// The address of a parameter: base(type, page) + part + (partial or key step, for PARTIAL or when
// `partialFlag` is set) + offset (one to four 7-bit digits, right-aligned). A block the tone type
// lacks has the base 00 00 00 00.
Address MakeAddress(const AddressContext& context, ProgramType type, ParameterPage page,
                    std::span<const std::uint8_t> offset, bool partialFlag = false);
Address MakeAddress(const AddressContext& context, ProgramType type, ParameterPage page, std::uint8_t offset,
                    bool partialFlag = false);
// A data position within a block (0 .. 16383) as the two 7-bit offset bytes the module uses.
std::array<std::uint8_t, 2> OffsetBytes(int position);

// Data bytes of the value forms the module takes.
Bytes EncodeByte(std::uint8_t value);
Bytes EncodeNibbles4(std::uint16_t value);  // four nibbles, high first
Bytes EncodeNibbles2(std::uint8_t value);   // two nibbles, high first
// A name as the module stores it: exactly `length` characters (its parameter's size), each printable
// ASCII (anything else becomes a blank), cut or padded with blanks.
Bytes EncodeName(std::string_view text, std::size_t length);

}  // namespace velmora::editor
