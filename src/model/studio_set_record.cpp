/*
 * Turns a DT1 reply into checked values, and values back into DT1 messages. On the way in,
 * `ReadParameter` and `ReadText` first ask `Carries` whether the reply holds all of the
 * parameter's bytes, then check form and range, and give nullopt at the first failure. On the way
 * out, the `Put` calls fill a zeroed `BlockImage` and mark what they filled; `Data` cuts the image
 * into runs of marked parameters, and `Dt1Messages` gives each run its own address. The `Put`
 * calls for a block must come before `Data`, which takes the image as it stands.
 */
#include "model/studio_set_record.h"

#include "base/printable_ascii.h"
#include "core/nibbles.h"

#include <algorithm>
#include <span>

namespace velmora::model {

int CarriedBytes(const core::ReceivedData& data) {
    // The checksum and the F7 lie where a longer reply's data would: a short reply must not have
    // them read as values.
    const auto size = static_cast<long long>(data.RawData.size());
    const auto overhead = static_cast<long long>(core::DT1_OVERHEAD_BYTES);
    // A reply no longer than the overhead counts as 0 bytes, not as a negative number, so
    // `Carries` turns down every parameter that has a size.
    return size > overhead ? static_cast<int>(size - overhead) : 0;
}

namespace {

bool Carries(const core::ReceivedData& data, const MapParameter& p) {
    // The last byte must be there too: a two-byte parameter at offset 12 needs 14 carried bytes,
    // and with 13 it is unknown rather than half read.
    return p.offset >= 0 && p.offset + p.size <= CarriedBytes(data);
}

}  // namespace

std::optional<int> ReadParameter(const core::ReceivedData& data, const MapParameter& p) {
    if (p.IsName() || !Carries(data, p)) return std::nullopt;
    int value = 0;
    if (p.encoding == Encoding::SEVEN_BIT) {
        if (p.size != 1) return std::nullopt;
        value = data.GetByte(p.offset);
    } else {
        std::array<std::uint8_t, 4> bytes{};
        if (p.size > static_cast<int>(bytes.size())) return std::nullopt;  // no value of the module is wider
        for (int k = 0; k < p.size; ++k) bytes[static_cast<std::size_t>(k)] = data.GetByte(p.offset + k);
        const auto nibbles = std::span<const std::uint8_t>(bytes.data(), static_cast<std::size_t>(p.size));
        // Checked before joining, since a byte above 0F has bits that belong to no nibble. The
        // bytes 08 00 pass and join to 128.
        if (!core::AreNibbles(nibbles)) return std::nullopt;
        value = static_cast<int>(core::JoinNibbles(nibbles));
    }
    if (value < p.min || value > p.max) return std::nullopt;
    return value;
}

std::optional<std::string> ReadText(const core::ReceivedData& data, const MapParameter& p) {
    if (!p.IsName() || !Carries(data, p)) return std::nullopt;
    std::string text;
    text.reserve(static_cast<std::size_t>(p.size));
    for (int k = 0; k < p.size; ++k) {
        const int c = data.GetByte(p.offset + k);
        // One character out of range drops the whole name, not just that character.
        if (c < p.min || c > p.max) return std::nullopt;
        text.push_back(static_cast<char>(c));
    }
    return text;
}

BlockImage::BlockImage(std::string_view mapBlock) : block(ParameterTable::Get().Block(mapBlock)) {
    if (block == nullptr) return;
    bytes.assign(static_cast<std::size_t>(block->size), 0);
    given.assign(block->parameters.size(), false);
}

int BlockImage::IndexOf(const MapParameter& parameter) const {
    if (block == nullptr || block->parameters.empty()) return -1;
    const MapParameter* first = block->parameters.data();
    // A parameter is recognised by its address in the table, not by its name, so a copy of a
    // `MapParameter` gives -1 and both `Put` methods ignore it.
    if (&parameter < first || &parameter >= first + block->parameters.size()) return -1;
    return static_cast<int>(&parameter - first);
}

void BlockImage::Put(const MapParameter& p, int value) {
    const int i = IndexOf(p);
    if (i < 0 || p.IsName() || value < p.min || value > p.max) return;
    auto* at = bytes.data() + p.offset;
    if (p.encoding == Encoding::SEVEN_BIT) {
        at[0] = static_cast<std::uint8_t>(value);
    } else {
        const core::Bytes nibbles = core::SplitNibbles(static_cast<std::uint32_t>(value), static_cast<std::size_t>(p.size));
        std::copy(nibbles.begin(), nibbles.end(), at);
    }
    given[static_cast<std::size_t>(i)] = true;
}

void BlockImage::Put(const MapParameter& p, const std::string& text) {
    const int i = IndexOf(p);
    if (i < 0 || !p.IsName() || static_cast<int>(text.size()) > p.size) return;
    for (const char c : text)
        if (static_cast<unsigned char>(c) < p.min || static_cast<unsigned char>(c) > p.max) return;
    const std::string name = base::FixedLengthName(text, static_cast<std::size_t>(p.size));
    std::copy(name.begin(), name.end(), bytes.begin() + p.offset);
    given[static_cast<std::size_t>(i)] = true;
}

BlockData BlockImage::Data() const {
    BlockData out;
    if (block == nullptr) return out;
    int start = -1, end = 0;
    const auto close = [&] {
        if (start < 0) return;
        out.writes.push_back({start, core::Bytes(bytes.begin() + start, bytes.begin() + end)});
        start = -1;
    };
    // Relies on the parameters standing in ascending offset order. Take one-byte parameters at 0,
    // 1 and 2, the middle one not given: the first opens a run, the second closes it as one byte
    // at 0, and the third opens another at 2 that reaches the block's end.
    for (std::size_t i = 0; i < block->parameters.size(); ++i) {
        const MapParameter& p = block->parameters[i];
        if (!given[i]) {
            out.unwritten.push_back(p.name);
            close();
            continue;
        }
        if (start < 0) start = p.offset;
        end = p.offset + p.size;
    }
    // A write that reaches the last parameter takes the reserved bytes behind it too: the data of a
    // block whose every value is known is the block as the module answers it.
    if (start >= 0) end = block->size;
    close();
    return out;
}

std::vector<core::Bytes> Dt1Messages(const core::Address& address, const BlockData& data) {
    std::vector<core::Bytes> messages;
    for (const BlockWrite& w : data.writes)
        messages.push_back(core::SystemExclusiveDT1Message(ParameterTable::AddressAt(address, w.offset), w.data));
    return messages;
}

}  // namespace velmora::model
