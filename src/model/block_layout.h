#pragma once
// The one description of how a block record reads its reply: a table of rows, one per property, each
// naming the property, its position in the block, the reader that fetches it and the member it fills.
// The record constructors, the round-trip tests and anything else that needs a parameter's position
// read these rows; no offset is written down twice.
//
// Positions are data positions in the block (data byte k is message byte 11 + k). `Pos(0x01, 0x0A)`
// turns the module's two 7-bit address bytes (01 0A) into the data position (138).
#include "core/received_data.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace velmora::model {

// Data position of the two 7-bit address bytes within a block.
constexpr int Pos(int high, int low) { return high * 128 + low; }

// How a value is fetched from the reply. Every reader yields 255 (65535 for 16 bits) for bytes that
// lie past the end of the reply; none fails.
enum class Read : std::uint8_t {
    Byte,             // one GetByte; stored as sent
    ByteRelative,     // one GetByte(high, low, relative): the sub-records placed by two position bytes
    Bool,             // one GetByte; true when not 0, so an absent byte reads true
    Nibbles2,         // two single-byte reads, first * 16 + second, kept to the property's width
    Nibbles2OneRead,  // one Get2Byte
    Nibbles4,         // four single-byte reads combined high first, kept to 16 bits
    Nibbles4OneRead,  // one Get4Byte
    Low2Of4,          // one Get2Of4Byte at the first byte of the four-byte group
    Low3Of4,          // one Get3Of4Byte at the first byte of the four-byte group
    Name12,           // twelve single-byte reads, one character per byte, nothing trimmed
};

// The number of data bytes a reader looks at (from the row's position on).
constexpr int BytesRead(Read read) {
    switch (read) {
        case Read::Nibbles2:
        case Read::Nibbles2OneRead: return 2;
        case Read::Nibbles4:
        case Read::Nibbles4OneRead:
        case Read::Low2Of4:
        case Read::Low3Of4: return 4;
        case Read::Name12: return 12;
        default: return 1;
    }
}

// Where a record's fields begin in the reply. Sub-records are placed by two position bytes; the
// keyfollow flag says whether the block holds the keyfollow bytes of a pitch envelope, filter or
// amplifier (the PCM synth partial does, the drum partial does not).
struct Origin {
    std::uint8_t high = 0;
    std::uint8_t low = 0;
    bool keyfollow = false;
    constexpr int Base() const { return high * 128 + low; }
};

template <class R>
using MemberOf = std::variant<std::uint8_t R::*, bool R::*, std::uint16_t R::*, std::string R::*,
                              std::array<std::uint8_t, 3> R::*, std::array<std::uint8_t, 4> R::*,
                              std::array<std::uint8_t, 5> R::*, std::array<std::uint8_t, 16> R::*,
                              std::array<bool, 4> R::*, std::array<std::array<std::uint8_t, 4>, 4> R::*>;

// One property of a record. An array's element i lies at position + step[0] * i, an array of arrays'
// element [i][j] at position + step[0] * i + step[1] * j. In a block with the keyfollow bytes a row
// moves on by keyfollowShift bytes; a keyfollow-only row is skipped in a block without them (the
// property keeps its zero).
template <class R>
struct Field {
    std::string_view name;
    int position;
    Read read;
    MemberOf<R> member;
    std::array<int, 2> step = {0, 0};
    int keyfollowShift = 0;
    bool keyfollowOnly = false;

    constexpr int PositionIn(const Origin& origin) const {
        return origin.Base() + position + (origin.keyfollow ? keyfollowShift : 0);
    }
    constexpr bool IsPresent(const Origin& origin) const { return origin.keyfollow || !keyfollowOnly; }
};

namespace layout_detail {

// The value of one reader at a data position; `relative` is the position less the origin's base, for
// the reader that takes the two position bytes and the offset separately.
std::uint32_t ReadValue(const core::ReceivedData& data, Read read, int position, const Origin& origin);
std::string ReadName(const core::ReceivedData& data, int position);

template <class T>
void Store(T& target, const core::ReceivedData& data, Read read, int position, const Origin& origin,
           std::span<const int, 2> step, int depth) {
    if constexpr (std::is_same_v<T, std::string>) {
        target = ReadName(data, position);
    } else if constexpr (std::is_same_v<T, bool>) {
        target = ReadValue(data, read, position, origin) != 0;
    } else if constexpr (std::is_integral_v<T>) {
        target = static_cast<T>(ReadValue(data, read, position, origin));
    } else {
        for (std::size_t i = 0; i < target.size(); ++i)
            Store(target[i], data, read, position + step[static_cast<std::size_t>(depth)] * static_cast<int>(i),
                  origin, step, depth + 1);
    }
}

}  // namespace layout_detail

// Fills every row of `fields` into `record` from the reply, in the order of the rows.
template <class R>
void ReadFields(R& record, std::span<const Field<R>> fields, const core::ReceivedData& data,
                const Origin& origin = {}) {
    for (const Field<R>& f : fields) {
        if (!f.IsPresent(origin)) continue;
        std::visit(
            [&](auto member) {
                layout_detail::Store(record.*member, data, f.read, f.PositionIn(origin), origin, f.step, 0);
            },
            f.member);
    }
}

}  // namespace velmora::model
