/*
 * Sums a parameter's address in base-128 digits and turns values into data bytes. MakeAddress
 * joins the address half: BlockBase supplies the start, PartOffset and PartialOrKeyStep the
 * distances, and AddBytes128 adds them one after another so that each carry is settled before the
 * next sum. The state kept between calls is the table of part offsets, filled from the parameter
 * table on the first PartOffset call. The Encode functions and OffsetBytes stand apart from that
 * path and work on their arguments alone.
 */
#include "editor/kit/edit_address.h"

#include "editor/kit/tone_type.h"

#include "base/printable_ascii.h"
#include "core/nibbles.h"
#include "model/parameter_table.h"

#include <vector>

namespace velmora::editor {

namespace {

// Bytes past the address's length are dropped, and positions a shorter input does not reach stay
// zero.
Address ToAddress(const Bytes& bytes) {
    Address a{};
    for (std::size_t i = 0; i < a.size() && i < bytes.size(); ++i) a[i] = bytes[i];
    return a;
}

}  // namespace

std::optional<Address> BlockBase(ProgramType type, ParameterPage page) {
    const ToneBlock* block = DescriptionOf(type).Block(page);
    if (block == nullptr) return std::nullopt;
    return block->base;
}

std::optional<Bytes> AddBytes128(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    if (b.size() > a.size()) return std::nullopt;
    // Digits are summed as int because two bytes can exceed 255 before the carry is taken out.
    std::vector<int> sum(a.begin(), a.end());
    const std::size_t shift = a.size() - b.size();
    for (std::size_t i = 0; i < b.size(); ++i) sum[shift + i] += b[i];
    // Runs from the last digit down to index 1, so a carry always has a digit in front to land in:
    // 00 7F + 00 01 gives 128 in the last place, which becomes 01 00.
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

std::optional<Bytes> AddBytes16(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    if (a.size() != b.size()) return std::nullopt;
    Bytes out(a.begin(), a.end());
    int carry = 0;
    for (std::size_t i = out.size(); i-- > 0;) {
        // With digits of 0 to 15 the largest sum is 15 + 15 + 1 = 31, so a carry of one is enough:
        // 0 15 + 0 1 gives 1 0.
        int digit = out[i] + b[i] + carry;
        carry = digit > 15 ? 1 : 0;
        if (carry) digit -= 16;
        out[i] = static_cast<std::uint8_t>(digit);
    }
    return out;
}

std::array<std::uint8_t, 4> SplitToBytes16(std::uint16_t value) {
    const Bytes n = core::SplitNibbles(value, 4);
    return {n[0], n[1], n[2], n[3]};
}

Address PartOffset(int part) {
    // Each part's temporary tone begins with its first block in the address tree.
    static const std::vector<Address> offsets = [] {
        using model::ParameterTable;
        std::vector<Address> found;
        std::uint32_t partOne = 0;
        for (int p = 0;; ++p) {
            // Parts are read upwards from 0 until one has no placements, so the table's length is
            // the number of consecutive parts found.
            const auto placed = ParameterTable::Get().PlacementsUnder(ParameterTable::TemporaryTonePath(p));
            if (placed.empty()) break;
            const std::uint32_t start = ParameterTable::Linear(placed.front()->address);
            if (p == 0) partOne = start;
            // The subtraction needs linear numbers, not digits: with parts 00 20 00 00 apart
            // (524288), the fifth lies 4 * 524288 = 2097152 on, which is 01 00 00 00.
            found.push_back(ParameterTable::FromLinear(start - partOne));
        }
        return found;
    }();
    if (part < 0 || part >= static_cast<int>(offsets.size())) return {0, 0, 0, 0};
    return offsets[static_cast<std::size_t>(part)];
}

int PartialOrKeyStep(const AddressContext& c) {
    const ToneBlock* partial = DescriptionOf(c.currentProgramType).Block(ParameterPage::PARTIAL);
    if (partial == nullptr) return 0;
    const bool kit = DescriptionOf(c.currentProgramType).drumKit;
    const int index = kit ? c.currentKey : c.currentPartial;
    // In the third address byte; a kit's 2 * key reaches 174, which the digit sum carries on.
    return index < partial->count ? index * static_cast<int>(partial->step / 128) : 0;
}

Address MakeAddress(const AddressContext& context, ProgramType type, ParameterPage page,
                    std::span<const std::uint8_t> offset, bool partialFlag) {
    const Address base = BlockBase(type, page).value_or(Address{0, 0, 0, 0});
    const Address part = PartOffset(context.currentPart);
    // The dereferences here rely on no addend being longer than the address, the one case in which
    // AddBytes128 returns none; the caller's offset is therefore measured before it is added.
    Bytes address = *AddBytes128(base, part);
    if (page == ParameterPage::PARTIAL || partialFlag) {
        // A drum kit's 2 * key reaches 174; the digit sum carries it into the second byte.
        const std::uint8_t step[4] = {0, 0, static_cast<std::uint8_t>(PartialOrKeyStep(context)), 0};
        address = *AddBytes128(address, step);
    }
    if (offset.size() > address.size()) return ToAddress(address);
    return ToAddress(*AddBytes128(address, offset));
}

Address MakeAddress(const AddressContext& context, ProgramType type, ParameterPage page, std::uint8_t offset,
                    bool partialFlag) {
    const std::uint8_t one[1] = {offset};
    return MakeAddress(context, type, page, std::span<const std::uint8_t>(one, 1), partialFlag);
}

std::array<std::uint8_t, 2> OffsetBytes(int position) {
    // Position 300 becomes 2 and 44. The mask keeps the high digit within 7 bits, so 16384 would
    // wrap round to 0 0.
    return {static_cast<std::uint8_t>(position / 128 & 0x7F), static_cast<std::uint8_t>(position % 128)};
}

Bytes EncodeByte(std::uint8_t value) { return {value}; }

Bytes EncodeNibbles4(std::uint16_t value) { return core::SplitNibbles(value, 4); }

Bytes EncodeNibbles2(std::uint8_t value) { return core::SplitNibbles(value, 2); }

Bytes EncodeName(std::string_view text, std::size_t length) {
    Bytes out;
    out.reserve(length);
    for (const char c : base::FixedLengthName(text, length))
        out.push_back(static_cast<std::uint8_t>(base::IsPrintableAscii(c) ? c : ' '));
    return out;
}

}  // namespace velmora::editor
