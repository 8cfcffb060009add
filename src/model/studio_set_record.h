#pragma once
// How a studio-set record reads its reply and gives its values back as block data. A record is a
// table of rows (block_layout.h), one per property, each naming the module's parameter it holds.
// Position, size, wire form and range come from the module's parameter table, looked up once per
// record type within the record's own block, so no offset or range is written down twice.
//
// Unlike the tone records, a studio-set record keeps every value as a `Known` one, and an empty one
// means "unknown": the reply did not carry all of the parameter's bytes, a nibble byte was above
// 0F, or the value lies outside the map's range. An unknown value is never written back, so a short
// or damaged reply cannot go out to the module again dressed as a legal value (the tone records'
// 255 markers could). Switches are true for 1 and false for 0; since their range is 0-1, any other
// byte is unknown too.
#include "core/received_data.h"
#include "core/sysex.h"
#include "model/block_layout.h"
#include "model/parameter_table.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velmora::model {

// One DT1's worth of a block: data that begins at a parameter and runs over the next ones (and the
// reserved bytes between them, as 0).
struct BlockWrite {
    int offset = 0;  // data position in the block
    core::Bytes data;
    bool operator==(const BlockWrite&) const = default;
};

// What the records give of one block: the writes, in address order, that carry every value they
// know (one write of the whole block when they know all), and the parameters they left out.
struct BlockData {
    std::vector<BlockWrite> writes;
    std::vector<std::string_view> unwritten;  // map names: no record holds a legal value for them
    bool Complete() const { return unwritten.empty(); }
};

// A block being filled from records, parameter by parameter, for its block data. A value outside
// the parameter's range (a setter or a file may have put one into a record) is left out like an
// unknown one.
class BlockImage {
public:
    explicit BlockImage(std::string_view mapBlock);
    void Put(const MapParameter& parameter, int value);
    // Shorter names are filled with blanks; a longer one, or one with a character outside the map's
    // range, is left out.
    void Put(const MapParameter& parameter, const std::string& text);
    BlockData Data() const;

private:
    // The parameter's index in the block, or -1 when it is not one of the block's.
    int IndexOf(const MapParameter& parameter) const;
    const MapBlock* block = nullptr;
    core::Bytes bytes;
    std::vector<bool> given;  // by the parameter's index in the block
};

// The data bytes a reply carries: the message less its header and address, its checksum and F7.
int CarriedBytes(const core::ReceivedData& data);
// The value of a numeric parameter in a reply, nibbles combined high first; nullopt when unknown.
std::optional<int> ReadParameter(const core::ReceivedData& data, const MapParameter& parameter);
// The characters of a name parameter, blanks kept; nullopt when unknown.
std::optional<std::string> ReadText(const core::ReceivedData& data, const MapParameter& parameter);

// The DT1 messages of block data for the block at `address`, one per write, in address order.
std::vector<core::Bytes> Dt1Messages(const core::Address& address, const BlockData& data);

namespace studio_set_detail {

template <class T>
bool Holds(int value) {
    if constexpr (std::is_same_v<T, bool>) return value == 0 || value == 1;
    return value >= 0 && value <= static_cast<int>(std::numeric_limits<T>::max());
}

}  // namespace studio_set_detail

// Reads every field of `record` from the reply; what the reply does not hold legally is unknown.
template <class R>
void ReadKnownFields(R& record, std::span<const Field<R>> fields, const core::ReceivedData& data) {
    for (const Field<R>& f : fields) {
        WithValue(record, f, [&](auto& value) {
            using T = typename std::remove_cvref_t<decltype(value)>::value_type;
            value.reset();
            if (f.map == nullptr) return;
            if constexpr (std::is_same_v<T, std::string>) {
                value = ReadText(data, *f.map);
            } else if (const auto v = ReadParameter(data, *f.map); v && studio_set_detail::Holds<T>(*v)) {
                value = static_cast<T>(*v);
            }
        });
    }
}

// Puts every known value of `record` into the block image.
template <class R>
void WriteKnownFields(const R& record, std::span<const Field<R>> fields, BlockImage& image) {
    for (const Field<R>& f : fields) {
        if (f.map == nullptr) continue;
        WithValue(record, f, [&](const auto& value) {
            if (!value) return;
            using T = typename std::remove_cvref_t<decltype(value)>::value_type;
            if constexpr (std::is_same_v<T, std::string>)
                image.Put(*f.map, *value);
            else
                image.Put(*f.map, static_cast<int>(*value));
        });
    }
}

// What every studio-set record does through its rows. R names its map block (`kMapBlock`) and
// gives its resolved rows (`Fields()`).
template <class R>
struct StudioSetRecord : KnownValues {
    // Adds the record's known values to an image of its block (a part block takes five records).
    void WriteTo(BlockImage& image) const { WriteKnownFields(Self(), R::Fields(), image); }
    // The record's own block data; for a part block only the parameters this record holds.
    BlockData Data() const {
        BlockImage image(R::kMapBlock);
        WriteTo(image);
        return image.Data();
    }
    // The properties whose values are unknown, "Name" or "Name[i]".
    std::vector<std::string> UnknownValues() const {
        std::vector<std::string> out;
        for (const Field<R>& f : R::Fields())
            WithValue(Self(), f, [&](const auto& value) {
                if (value) return;
                out.push_back(std::string(f.name) + (f.element < 0 ? "" : "[" + std::to_string(f.element) + "]"));
            });
        return out;
    }
    bool operator==(const StudioSetRecord&) const = default;

protected:
    void Read(const core::ReceivedData& data) { ReadKnownFields(static_cast<R&>(*this), R::Fields(), data); }

private:
    const R& Self() const { return static_cast<const R&>(*this); }
};

}  // namespace velmora::model
