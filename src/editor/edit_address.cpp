/*
 * Works out where in the module's memory a parameter lives and turns values into the bytes sent
 * there. A table gives the base address of a tone type's block; MakeAddress adds the part, then
 * the partial or key step, then the parameter's offset, in base 128 with carry. The encoders are
 * separate from this path: they split a number into 4-bit digits or pad a name to a fixed length.
 * The functions keep no state, so the result depends on the arguments and the constant table
 * alone.
 */
#include "editor/edit_address.h"

namespace velmora::editor {

namespace {

using P = ProgramType;
using B = ParameterPage;

struct BaseRow {
    P type;
    B page;
    Address base;
};

// One row per pair of type and page. A pair without a row, such as an acoustic tone's PARTIAL, has
// no base.
constexpr BaseRow BASES[] = {
    {P::PCM_SYNTH_TONE, B::COMMON, {0x19, 0x00, 0x00, 0x00}},
    {P::PCM_SYNTH_TONE, B::COMMONMFX, {0x19, 0x00, 0x02, 0x00}},
    {P::PCM_SYNTH_TONE, B::PMT, {0x19, 0x00, 0x10, 0x00}},
    {P::PCM_SYNTH_TONE, B::PARTIAL, {0x19, 0x00, 0x20, 0x00}},
    {P::PCM_SYNTH_TONE, B::COMMON2, {0x19, 0x00, 0x30, 0x00}},
    {P::PCM_DRUM_KIT, B::COMMON, {0x19, 0x10, 0x00, 0x00}},
    {P::PCM_DRUM_KIT, B::COMMONMFX, {0x19, 0x10, 0x02, 0x00}},
    {P::PCM_DRUM_KIT, B::COMMONCOMPEQ, {0x19, 0x10, 0x08, 0x00}},
    {P::PCM_DRUM_KIT, B::PARTIAL, {0x19, 0x10, 0x10, 0x00}},
    {P::PCM_DRUM_KIT, B::COMMON2, {0x19, 0x12, 0x00, 0x00}},
    {P::SUPERNATURAL_ACOUSTIC_TONE, B::COMMON, {0x19, 0x02, 0x00, 0x00}},
    {P::SUPERNATURAL_ACOUSTIC_TONE, B::COMMONMFX, {0x19, 0x02, 0x02, 0x00}},
    {P::SUPERNATURAL_SYNTH_TONE, B::COMMON, {0x19, 0x01, 0x00, 0x00}},
    {P::SUPERNATURAL_SYNTH_TONE, B::COMMONMFX, {0x19, 0x01, 0x02, 0x00}},
    {P::SUPERNATURAL_SYNTH_TONE, B::PARTIAL, {0x19, 0x01, 0x20, 0x00}},
    {P::SUPERNATURAL_SYNTH_TONE, B::MISC, {0x19, 0x01, 0x50, 0x00}},
    {P::SUPERNATURAL_DRUM_KIT, B::COMMON, {0x19, 0x03, 0x00, 0x00}},
    {P::SUPERNATURAL_DRUM_KIT, B::COMMONMFX, {0x19, 0x03, 0x02, 0x00}},
    {P::SUPERNATURAL_DRUM_KIT, B::COMMONCOMPEQ, {0x19, 0x03, 0x08, 0x00}},
    {P::SUPERNATURAL_DRUM_KIT, B::PARTIAL, {0x19, 0x03, 0x10, 0x00}},
};

// Copies at most four bytes; a shorter input leaves the remaining bytes zero.
Address ToAddress(const Bytes& bytes) {
    Address a{};
    for (std::size_t i = 0; i < a.size() && i < bytes.size(); ++i) a[i] = bytes[i];
    return a;
}

}  // namespace

std::optional<Address> BlockBase(ProgramType type, ParameterPage page) {
    for (const auto& row : BASES)
        if (row.type == type && row.page == page) return row.base;
    return std::nullopt;
}

// Adds b to a with the last bytes aligned, so a one-byte offset lands in the last address byte. A
// b longer than a gives nullopt.
std::optional<Bytes> AddBytes128(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    if (b.size() > a.size()) return std::nullopt;
    // Sums are held as int because a digit may pass 255 before the carry: 127 + 174 is 301.
    std::vector<int> sum(a.begin(), a.end());
    const std::size_t shift = a.size() - b.size();
    for (std::size_t i = 0; i < b.size(); ++i) sum[shift + i] += b[i];
    // Runs from the last digit down to index 1. The first digit has nowhere to carry to, so it is
    // not reduced to 7 bits.
    for (std::size_t i = sum.size(); i-- > 1;) {
        if (sum[i] > 127) {
            sum[i - 1] += sum[i] / 128;
            sum[i] %= 128;
        }
    }
    Bytes out(sum.size());
    for (std::size_t i = 0; i < sum.size(); ++i) out[i] = static_cast<std::uint8_t>(sum[i] & 0xFF);
    return out;
}

// Adds two equally long numbers of 4-bit digits, most significant first: {0, 15} + {0, 1} gives
// {1, 0}. A carry out of the first digit is dropped.
std::optional<Bytes> AddBytes16(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    if (a.size() != b.size()) return std::nullopt;
    Bytes out(a.begin(), a.end());
    int carry = 0;
    for (std::size_t i = out.size(); i-- > 0;) {
        int digit = out[i] + b[i] + carry;
        carry = digit > 15 ? 1 : 0;
        // One subtraction is enough while the inputs are digits of 0 to 15, since 15 + 15 + 1 is
        // 31.
        if (carry) digit -= 16;
        out[i] = static_cast<std::uint8_t>(digit);
    }
    return out;
}

// Most significant digit first: 0x1234 becomes {1, 2, 3, 4}.
std::array<std::uint8_t, 4> SplitToBytes16(std::uint16_t value) {
    return {static_cast<std::uint8_t>(value >> 12 & 0x0F), static_cast<std::uint8_t>(value >> 8 & 0x0F),
            static_cast<std::uint8_t>(value >> 4 & 0x0F), static_cast<std::uint8_t>(value & 0x0F)};
}

// Parts lie 32 apart in the second byte, four to a step of the first: part 5 gives {1, 32, 0, 0}.
Address PartOffset(int part) {
    return {static_cast<std::uint8_t>(part / 4), static_cast<std::uint8_t>((part % 4) * 32), 0, 0};
}

// The step goes into the third address byte. Except for the PCM drum kit, an index beyond the
// type's range falls back to 0, the first partial or key.
int PartialOrKeyStep(const AddressContext& c) {
    switch (c.currentProgramType) {
        case P::PCM_SYNTH_TONE: return c.currentPartial < 4 ? 2 * c.currentPartial : 0;
        // 88 keys need steps up to 174; the carry takes it into the second byte.
        case P::PCM_DRUM_KIT: return static_cast<std::uint8_t>(2 * c.currentKey);
        case P::SUPERNATURAL_ACOUSTIC_TONE: return 0;
        case P::SUPERNATURAL_SYNTH_TONE: return c.currentPartial < 3 ? c.currentPartial : 0;
        case P::SUPERNATURAL_DRUM_KIT: return c.currentKey < 62 ? c.currentKey : 0;
    }
    return 0;
}

// For PCM drum kit PARTIAL, part 5, key 87, offset 0: the base 19 10 10 00 plus the part gives 1A
// 30 10 00 (hex). The step 174 makes the third byte 190, which becomes 62 with a carry, so the
// result is 1A 31 3E 00.
Address MakeAddress(const AddressContext& context, ProgramType type, ParameterPage page,
                    std::span<const std::uint8_t> offset, bool partialFlag) {
    const Address base = BlockBase(type, page).value_or(Address{0, 0, 0, 0});
    const Address part = PartOffset(context.currentPart);
    Bytes address = *AddBytes128(base, part);
    if (page == ParameterPage::PARTIAL || partialFlag) {
        // A drum kit's 2 * key reaches 174; the digit sum carries it into the second byte.
        const std::uint8_t step[4] = {0, 0, static_cast<std::uint8_t>(PartialOrKeyStep(context)), 0};
        address = *AddBytes128(address, step);
    }
    // An offset of more than four bytes is left out, which also keeps the dereference below from
    // meeting nullopt.
    if (offset.size() > address.size()) return ToAddress(address);
    return ToAddress(*AddBytes128(address, offset));
}

Address MakeAddress(const AddressContext& context, ProgramType type, ParameterPage page, std::uint8_t offset,
                    bool partialFlag) {
    const std::uint8_t one[1] = {offset};
    return MakeAddress(context, type, page, std::span<const std::uint8_t>(one, 1), partialFlag);
}

// Splits a block position into two base-128 digits for the span form of MakeAddress: 200 becomes
// {1, 72}.
std::array<std::uint8_t, 2> OffsetBytes(int position) {
    return {static_cast<std::uint8_t>(position / 128 & 0x7F), static_cast<std::uint8_t>(position % 128)};
}

Bytes EncodeByte(std::uint8_t value) { return {value}; }

Bytes EncodeNibbles4(std::uint16_t value) {
    const auto n = SplitToBytes16(value);
    return {n.begin(), n.end()};
}

Bytes EncodeNibbles2(std::uint8_t value) {
    return {static_cast<std::uint8_t>(value >> 4 & 0x0F), static_cast<std::uint8_t>(value & 0x0F)};
}

// The result has exactly length bytes: longer text is cut, shorter text is padded with spaces.
Bytes EncodeName(std::string_view text, std::size_t length) {
    Bytes out(length, ' ');
    for (std::size_t i = 0; i < length && i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Works byte by byte, so a character stored as two UTF-8 bytes becomes two spaces.
        out[i] = (c >= 0x20 && c < 0x7F) ? c : static_cast<std::uint8_t>(' ');
    }
    return out;
}

}  // namespace velmora::editor
