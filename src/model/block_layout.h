#pragma once
// The one description of how a block record reads its reply: a table of rows, one per property, each
// naming the member it fills (once: the name the files save it by is the member's own) and the
// module's parameter it holds. A row's position and reader come from that parameter in the module's
// parameter table, resolved once when the record's table is first used; the record constructors, the
// files and the round-trip tests read these resolved rows, so no offset or wire form is written
// down twice. A row writes its reader only where it is the record's choice, not the map's: a value
// read nibble by nibble, only the low nibbles of a group, or bytes the map names no parameter for.
// Every row reads the whole of its parameter, as wide as the map has it, unless it says where it is
// declared that it holds only part of it (`ReadsPart`); a row that reads past its parameter, or less
// of it without saying so, is refused (`RowRefusal`): it is neither read nor written, and the test
// that goes over every row of every record names it.
//
// The tone records hold plain values and read them by the row's reader. The studio set's records
// hold every value as a `Known` one, which stays empty while it is unknown (studio_set_record.h
// says when); each of their values is a parameter of the record's own block (`R::kMapBlock`), read
// and written by that parameter's form and range, and an array of them names its elements'
// parameters with '#' where the element's number (from 1) goes ("NEFC_VOICE_RESERV#").
//
// Positions are data positions in the block (data byte k is message byte 11 + k). `Pos(0x01, 0x0A)`
// turns the module's two 7-bit address bytes (01 0A) into the data position (138); it is left for
// the few bytes the module's map names no parameter for.
#include "core/received_data.h"
#include "model/parameter_table.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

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
    Name,             // one single-byte read per character over the parameter's whole length, nothing trimmed
};

// Why a row is neither read nor written.
enum class RowRefusal : std::uint8_t {
    NONE,
    NOT_IN_MAP,     // the map (a record of known values: its block) has no parameter of the row's name
    NO_READER,      // the map's form gives no reader, and the row names none (a name's length is its parameter's)
    READS_PAST,     // the reader takes bytes past the parameter's end
    READS_LESS,     // the reader holds less than the whole parameter, and the row does not say it means to
    CANNOT_HOLD,    // a known value's member cannot hold the parameter's values (a text for a number, a narrower type)
    OWN_READING,    // a known value names a reader, a skip or a part: those are read by their parameter's form alone
    OTHER_ELEMENTS, // an array named element by element is not as the map has them: as many, alike, one step apart
};

// What a refusal means, for the message that names the row.
std::string_view RefusalText(RowRefusal refusal);

// Where a record's fields begin in the reply. Sub-records are placed by two position bytes; the
// keyfollow flag says whether the block holds the keyfollow bytes of a pitch envelope, filter or
// amplifier (the PCM synth partial does, the drum partial does not).
struct Origin {
    std::uint8_t high = 0;
    std::uint8_t low = 0;
    bool keyfollow = false;
    constexpr int Base() const { return high * 128 + low; }
};

// A value of a record that may be unknown; empty is unknown.
template <class T>
using Known = std::optional<T>;

// The base of every record whose values are `Known` (the studio set's): its rows are resolved in its
// own block, one field per value.
struct KnownValues {
    bool operator==(const KnownValues&) const = default;
};
template <class R>
inline constexpr bool kHoldsKnownValues = std::is_base_of_v<KnownValues, R>;

namespace layout_detail {
template <class R>
using PlainMember = std::variant<std::uint8_t R::*, bool R::*, std::uint16_t R::*, std::string R::*,
                                 std::array<std::uint8_t, 3> R::*, std::array<std::uint8_t, 4> R::*,
                                 std::array<std::uint8_t, 5> R::*, std::array<std::uint8_t, 16> R::*,
                                 std::array<bool, 4> R::*, std::array<std::array<std::uint8_t, 4>, 4> R::*>;
template <class R>
using KnownMember =
    std::variant<Known<bool> R::*, Known<std::uint8_t> R::*, Known<std::uint16_t> R::*, Known<std::string> R::*,
                 std::array<Known<std::uint8_t>, 3> R::*, std::array<Known<std::uint8_t>, 4> R::*,
                 std::array<Known<std::uint8_t>, 6> R::*, std::array<Known<std::uint8_t>, 7> R::*,
                 std::array<Known<std::uint8_t>, 16> R::*, std::array<Known<std::uint16_t>, 20> R::*,
                 std::array<Known<std::uint16_t>, 24> R::*>;
}  // namespace layout_detail

// The members a row may fill: a tone record's plain values, or a studio-set record's known ones.
template <class R>
using MemberOf = std::conditional_t<kHoldsKnownValues<R>, layout_detail::KnownMember<R>, layout_detail::PlainMember<R>>;

// Where a row reads: the module's parameter by its map name (for an array, its first element's, or
// every element's with '#' for its number), or, for bytes the map names no parameter for, a position
// written out (`Unnamed`). `skip` is for a record that holds only the
// low nibbles of a parameter: its reading begins that many bytes in (and its row says `ReadsPart`).
struct Where {
    std::string_view parameter;
    int skip = 0;
    int position = 0;  // of an unnamed byte only

    constexpr Where(const char* name) : parameter(name) {}
    constexpr Where(const char* name, int skip) : parameter(name), skip(skip) {}

private:
    struct UnnamedTag {};
    constexpr Where(UnnamedTag, int at) : position(at) {}
    friend constexpr Where Unnamed(int position);
};

// Bytes at `position` that no parameter of the module's map describes.
constexpr Where Unnamed(int position) { return Where(Where::UnnamedTag{}, position); }

// One property of a record as it is declared. An array's element i lies at its first element's
// position + step[0] * i, an array of arrays' element [i][j] at + step[0] * i + step[1] * j; an
// array that names its elements by '#' takes step[0] from where the map places them. A
// keyfollow-only row holds one of the keyfollow bytes of a section that a block may lay out without
// them (see Origin). A row without a reader takes the one its map parameter gives (MapReader).
template <class R>
struct Row {
    std::string_view name;  // the member's name, which the files also save it by
    Where where;
    std::optional<Read> read;  // empty: the map's
    MemberOf<R> member;
    std::array<int, 2> step = {0, 0};
    bool keyfollowOnly = false;
    bool readsPart = false;  // holds only part of its parameter on purpose

    // The same row with its array's steps, as a keyfollow byte, read by a reader of the record's own
    // choosing, or holding only part of its parameter on purpose (the low nibbles of a group, a
    // field whose first bytes it skips).
    constexpr Row Steps(int first, int second = 0) const {
        Row row = *this;
        row.step = {first, second};
        return row;
    }
    constexpr Row KeyfollowOnly() const {
        Row row = *this;
        row.keyfollowOnly = true;
        return row;
    }
    constexpr Row ReadBy(Read how) const {
        Row row = *this;
        row.read = how;
        return row;
    }
    constexpr Row ReadsPart() const {
        Row row = *this;
        row.readsPart = true;
        return row;
    }
};

namespace layout_detail {
// The member's own name in "Record::Member".
constexpr std::string_view MemberName(std::string_view qualified) {
    return qualified.substr(qualified.rfind(':') + 1);
}
template <class R, class M>
constexpr Row<R> MakeRow(M R::*member, std::string_view name, Where where) {
    return Row<R>{name, where, std::nullopt, member};
}
}  // namespace layout_detail

// The row of a member named once, as `Record::Member`: the files save it by the member's name.
#define VELMORA_RECORD_ROW(member, where) \
    ::velmora::model::layout_detail::MakeRow(&member, ::velmora::model::layout_detail::MemberName(#member), where)

namespace layout_detail {
// What a field of a record of known values holds beside: the element of an array it stands for and
// its parameter in the record's block.
template <bool known>
struct KnownPlace {
    int element = -1;  // -1 for a single value
    const MapParameter* map = nullptr;  // null where the record's block has no parameter of its name
};
// A plain record's field stands for a whole member, placed by position. It holds nothing more: the
// tone records read every reply through their fields, and a larger field reads measurably slower.
template <>
struct KnownPlace<false> {
    static constexpr int element = -1;
    static constexpr const MapParameter* map = nullptr;
};
}  // namespace layout_detail

// One property of a record with its position resolved. In a block with the keyfollow bytes a row
// moves on by keyfollowShift bytes (the keyfollow bytes that lie before it). A record of known values
// has one field per value: an array's row gives one per element (`element`, `map`).
template <class R>
struct Field : layout_detail::KnownPlace<kHoldsKnownValues<R>> {
    // Which blocks the row is read in: bit 0 those without the keyfollow bytes, bit 1 those with them.
    // A keyfollow-only row is read only in the second (in the others the property keeps its zero); a
    // row refused (`refusal` says why) in neither, nor is it written.
    static constexpr std::uint8_t kWithoutKeyfollow = 1, kWithKeyfollow = 2;

    std::string_view name;
    // The map's name (of this element, for an element's own field); empty for an unnamed byte. The
    // row's own where the map has no such parameter.
    std::string_view parameter;
    int position = 0;
    Read read = Read::Byte;
    std::uint8_t bytes = 1;  // the data bytes the reader looks at from the position on
    RowRefusal refusal = RowRefusal::NONE;
    MemberOf<R> member;
    std::array<int, 2> step = {0, 0};
    int keyfollowShift = 0;
    std::uint8_t presence = kWithoutKeyfollow | kWithKeyfollow;

    constexpr int PositionIn(const Origin& origin) const {
        return origin.Base() + position + (origin.keyfollow ? keyfollowShift : 0);
    }
    // One test per row, as the rows are read for every reply.
    constexpr bool IsPresent(const Origin& origin) const { return (presence >> (origin.keyfollow ? 1 : 0)) & 1; }
    constexpr bool IsPlaced() const { return presence != 0; }
};

namespace layout_detail {

// The value of one reader at a data position; `relative` is the position less the origin's base, for
// the reader that takes the two position bytes and the offset separately.
std::uint32_t ReadValue(const core::ReceivedData& data, Read read, int position, const Origin& origin);
std::string ReadName(const core::ReceivedData& data, int position, int length);

template <class T>
void Store(T& target, const core::ReceivedData& data, Read read, int bytes, int position, const Origin& origin,
           std::span<const int, 2> step, int depth) {
    if constexpr (std::is_same_v<T, std::string>) {
        target = ReadName(data, position, bytes);
    } else if constexpr (std::is_same_v<T, bool>) {
        target = ReadValue(data, read, position, origin) != 0;
    } else if constexpr (std::is_integral_v<T>) {
        target = static_cast<T>(ReadValue(data, read, position, origin));
    } else {
        for (std::size_t i = 0; i < target.size(); ++i)
            Store(target[i], data, read, bytes, position + step[static_cast<std::size_t>(depth)] * static_cast<int>(i),
                  origin, step, depth + 1);
    }
}

}  // namespace layout_detail

// The data position of a parameter of the module's map by its name, or nullopt.
std::optional<int> MapPosition(std::string_view parameter);
// The map's name of element `element` (from 0) of a numbered parameter's '#' pattern
// ("SNTC_MOD_PRM#" for "SNTC_MOD_PRM1" ...); the pattern for -1.
std::string ElementName(std::string_view pattern, int element);

// How a record's one-byte values are fetched: at their data position, or by the two position bytes
// of the section and the offset in it (Read::ByteRelative), as the sections of a partial that a block
// places by those bytes are.
enum class OneByteRead : std::uint8_t { AtPosition, ByPositionBytes };

// The reader that the map's form of a parameter gives, from `skip` bytes into it: a name reads its
// characters (Name); one 7-bit byte reads one byte (Bool into a switch, ByteRelative where the
// section reads so); two or four nibbles read as one value (Nibbles2OneRead, Nibbles4OneRead),
// absent unless all their bytes are there. Nullopt for a name the map lacks and for a form no
// reader takes.
std::optional<Read> MapReader(std::string_view parameter, int skip, bool intoSwitch, OneByteRead oneByte);

namespace layout_detail {

template <class T>
struct ArrayOf {
    static constexpr std::size_t size = 0;
};
template <class T, std::size_t N>
struct ArrayOf<std::array<T, N>> {
    static constexpr std::size_t size = N;
};

template <class T>
constexpr bool HoldsSwitches() {
    if constexpr (std::is_same_v<T, bool>) return true;
    else if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) return false;
    else return HoldsSwitches<typename T::value_type>();
}

// How a row of a plain record reads: its reader (the one it names, else the map's), the bytes that
// reader looks at, and why the row is refused, if it is (see RowRefusal).
struct RowReading {
    Read read = Read::Byte;
    int bytes = 1;
    RowRefusal refusal = RowRefusal::NONE;
};
RowReading RowReader(std::string_view parameter, int skip, std::optional<Read> named, bool readsPart, bool intoSwitch,
                     OneByteRead oneByte);

template <class R>
RowReading ReaderOf(const Row<R>& row, OneByteRead oneByte) {
    const bool intoSwitch = std::visit(
        [](auto member) { return HoldsSwitches<std::remove_cvref_t<decltype(std::declval<R&>().*member)>>(); },
        row.member);
    return RowReader(row.where.parameter, row.where.skip, row.read, row.readsPart, intoSwitch, oneByte);
}

// Whether a known value of type T holds every value of the parameter: a text its characters, a
// number its range (a switch 0 and 1).
template <class T>
bool HoldsWhole(const MapParameter& p) {
    if constexpr (std::is_same_v<T, std::string>) return p.IsName();
    else if (p.IsName()) return false;
    else if constexpr (std::is_same_v<T, bool>) return p.min == 0 && p.max == 1;
    else return p.min >= 0 && static_cast<long long>(p.max) <= static_cast<long long>(std::numeric_limits<T>::max());
}

template <class R>
bool MemberHoldsWhole(const Row<R>& row, const MapParameter& p) {
    return std::visit(
        [&](auto member) {
            using M = std::remove_cvref_t<decltype(std::declval<R&>().*member)>;
            if constexpr (ArrayOf<M>::size > 0) return HoldsWhole<typename M::value_type::value_type>(p);
            else return HoldsWhole<typename M::value_type>(p);
        },
        row.member);
}

// The elements of a row's array member; 0 for a single value.
template <class R>
int ElementsOf(const Row<R>& row) {
    return std::visit(
        [](auto member) {
            return static_cast<int>(ArrayOf<std::remove_cvref_t<decltype(std::declval<R&>().*member)>>::size);
        },
        row.member);
}

constexpr bool IsElementPattern(std::string_view parameter) { return parameter.find('#') != std::string_view::npos; }
// Where the map places the `count` elements of a plain record's array that a '#' pattern names: its
// first element's name (the pattern where the map has none) and the step between them, or why the
// row is refused (NOT_IN_MAP, OTHER_ELEMENTS).
struct ElementPlaces {
    std::string_view first;
    int step = 0;
    RowRefusal refusal = RowRefusal::NONE;
};
ElementPlaces PlaceElements(std::string_view pattern, int count);
// The parameter of that name in the map, or in the map's block `block` alone; null where there is none.
const MapParameter* MapParameterNamed(std::string_view name);
const MapParameter* BlockParameterNamed(std::string_view block, std::string_view name);

// A record of known values: each value is the parameter of its name in the record's block, at that
// parameter's place; one the block lacks is neither read nor written.
template <class R>
void ResolveKnown(const Row<R>& row, std::vector<Field<R>>& fields) {
    const int count = ElementsOf(row);
    for (int e = count == 0 ? -1 : 0; e < count; ++e) {
        Field<R> f{{}, row.name, row.where.parameter, 0, Read::Byte, 1, RowRefusal::NONE, row.member};
        f.element = e;
        f.map = BlockParameterNamed(R::kMapBlock, ElementName(row.where.parameter, e));
        if (f.map == nullptr) {
            f.refusal = RowRefusal::NOT_IN_MAP;
        } else {
            f.parameter = f.map->name;
            f.position = f.map->offset;
            f.bytes = static_cast<std::uint8_t>(f.map->size);
            if (row.read || row.where.skip != 0 || row.readsPart) f.refusal = RowRefusal::OWN_READING;
            else if (!MemberHoldsWhole(row, *f.map)) f.refusal = RowRefusal::CANNOT_HOLD;
        }
        if (f.refusal != RowRefusal::NONE) {
            f.map = nullptr;
            f.presence = 0;
        }
        fields.push_back(f);
    }
}

// A record of plain values: the row at its parameter's position less the reference's, by its reader.
// An array named element by element reads as its first element's row, stepping as the map places them.
template <class R>
Field<R> ResolvePlain(Row<R> row, const Origin& reference, OneByteRead oneByte) {
    RowRefusal elements = RowRefusal::NONE;
    if (IsElementPattern(row.where.parameter)) {
        const ElementPlaces places = PlaceElements(row.where.parameter, ElementsOf(row));
        row.where.parameter = places.first;
        row.step[0] = places.step;
        elements = places.refusal;
    }
    const RowReading reading = ReaderOf(row, oneByte);
    Field<R> f{{}, row.name, row.where.parameter, 0, reading.read, static_cast<std::uint8_t>(reading.bytes),
               reading.refusal != RowRefusal::NONE ? reading.refusal : elements, row.member, row.step};
    if (row.keyfollowOnly) f.presence = Field<R>::kWithKeyfollow;
    if (f.refusal != RowRefusal::NONE) {
        f.presence = 0;
    } else if (row.where.parameter.empty()) {
        f.position = row.where.position;
    } else {
        f.position = MapPosition(row.where.parameter).value() + row.where.skip - reference.Base();
    }
    return f;
}

}  // namespace layout_detail

// The rows of a record with their positions and readers taken from the module's parameter table.
// Positions are relative to `reference`, the place of the record in the block whose parameters the
// rows name (a section's rows name those of one block that holds it, as the PCM synth partial holds
// the filter with its keyfollow bytes). A row refused (a name the map lacks, a reader that reads past
// its parameter or less of it than the row says, an unnamed byte without a reader) is neither read
// nor written; its field says why. Done once per record type; the result is kept for every reply.
template <class R, std::size_t N>
std::vector<Field<R>> Resolve(const std::array<Row<R>, N>& rows, const Origin& reference = {},
                              OneByteRead oneByte = OneByteRead::AtPosition) {
    std::vector<Field<R>> fields;
    fields.reserve(N);
    for (const Row<R>& row : rows) {
        if constexpr (kHoldsKnownValues<R>) layout_detail::ResolveKnown(row, fields);
        else fields.push_back(layout_detail::ResolvePlain(row, reference, oneByte));
    }
    // Where the reference holds the keyfollow bytes, every other row keeps the position it has
    // without them and moves on by the keyfollow bytes before it.
    if (reference.keyfollow) {
        const auto keyfollowByte = [](const Field<R>& k) { return k.presence == Field<R>::kWithKeyfollow; };
        for (Field<R>& f : fields) {
            if (keyfollowByte(f)) continue;
            for (const Field<R>& k : fields)
                if (keyfollowByte(k) && k.position < f.position) f.keyfollowShift += k.bytes;
        }
        for (Field<R>& f : fields) f.position -= f.keyfollowShift;
    }
    return fields;
}

// The field of record R that fills `member`: for an array whose elements are fields of their own,
// that of element `element` (the first for -1); null where no row fills it.
template <class R, class T>
const Field<R>* FieldFor(T R::*member, int element = -1) {
    for (const Field<R>& f : R::Fields()) {
        const auto* m = std::get_if<T R::*>(&f.member);
        if (m != nullptr && *m == member && (element < 0 || f.element < 0 || f.element == element)) return &f;
    }
    return nullptr;
}

// The map parameter of the row that fills `member` (of element `element`, as FieldFor); null where
// no row fills it or the map (for a record of known values, its block) has no parameter of its name.
template <class R, class T>
const MapParameter* MapParameterOf(T R::*member, int element = -1) {
    const Field<R>* f = FieldFor(member, element);
    if (f == nullptr) return nullptr;
    if constexpr (kHoldsKnownValues<R>) return f->map;
    else return layout_detail::MapParameterNamed(f->parameter);
}

// The data position of element `element` of the array that `member` is (of the member itself for 0),
// as its row places it; none where no row places it.
template <class R, class T>
std::optional<int> ElementPosition(T R::*member, std::size_t element = 0) {
    const Field<R>* f = FieldFor(member, static_cast<int>(element));
    if (f == nullptr || !f->IsPlaced()) return std::nullopt;
    if constexpr (kHoldsKnownValues<R>) return f->position;
    else return f->position + f->step[0] * static_cast<int>(element);
}

// Calls `use` with the value of `record` that a field of known values stands for: the member, or the
// field's element of it.
template <class Record, class Use>
void WithValue(Record& record, const Field<std::remove_const_t<Record>>& field, Use&& use) {
    std::visit(
        [&](auto member) {
            auto& value = record.*member;
            if constexpr (layout_detail::ArrayOf<std::remove_cvref_t<decltype(value)>>::size > 0)
                use(value[static_cast<std::size_t>(field.element)]);
            else
                use(value);
        },
        field.member);
}

// Fills every row of `fields` into `record` from the reply, in the order of the rows. Flattened so
// that the member's dispatch and store stay inline in every record's file: without it GCC leaves them
// out of line once the file also holds the rows' resolution, and a partial's reading costs a seventh
// more.
template <class R>
[[gnu::flatten]] void ReadFields(R& record, std::span<const Field<R>> fields, const core::ReceivedData& data,
                const Origin& origin = {}) {
    for (const Field<R>& f : fields) {
        if (!f.IsPresent(origin)) continue;
        std::visit(
            [&](auto member) {
                layout_detail::Store(record.*member, data, f.read, f.bytes, f.PositionIn(origin), origin, f.step, 0);
            },
            f.member);
    }
}

}  // namespace velmora::model
