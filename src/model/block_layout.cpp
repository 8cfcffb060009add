#include "model/block_layout.h"

#include "model/parameter_table.h"

#include "core/nibbles.h"

#include <array>
#include <span>

namespace velmora::model {
namespace {

// The data bytes a reader of a fixed width looks at (from the row's position on); a name's are its
// parameter's.
int FixedBytesRead(Read read) {
    switch (read) {
        case Read::Nibbles2:
        case Read::Nibbles2OneRead: return 2;
        case Read::Nibbles4:
        case Read::Nibbles4OneRead:
        case Read::Low2Of4:
        case Read::Low3Of4: return 4;
        default: return 1;
    }
}

// Of those, the bytes whose value the reader keeps: the low nibbles of a group only hold part of it.
int BytesKept(Read read, int bytes) {
    switch (read) {
        case Read::Low2Of4: return 2;
        case Read::Low3Of4: return 3;
        default: return bytes;
    }
}

}  // namespace

std::string_view RefusalText(RowRefusal refusal) {
    switch (refusal) {
        case RowRefusal::NONE: return {};
        case RowRefusal::NOT_IN_MAP: return "the module's map has no parameter of its name";
        case RowRefusal::NO_READER: return "no reader takes the parameter's form";
        case RowRefusal::READS_PAST: return "its reader takes bytes past the parameter's end";
        case RowRefusal::READS_LESS:
            return "it reads less than the whole parameter and does not say that it holds only part of it";
        case RowRefusal::CANNOT_HOLD: return "its member cannot hold every value of the parameter";
        case RowRefusal::OWN_READING: return "a known value is read by its parameter's form alone";
        case RowRefusal::OTHER_ELEMENTS:
            return "its array's elements are not the map's: as many as it names, alike, one step apart";
    }
    return {};
}

std::optional<int> MapPosition(std::string_view parameter) {
    const MapParameter* p = ParameterTable::Get().Find(parameter);
    if (p == nullptr) return std::nullopt;
    return p->offset;
}

std::optional<Read> MapReader(std::string_view parameter, int skip, bool intoSwitch, OneByteRead oneByte) {
    const MapParameter* p = ParameterTable::Get().Find(parameter);
    if (p == nullptr) return std::nullopt;
    const int bytes = p->size - skip;
    switch (p->encoding) {
        case Encoding::ASCII:
            if (bytes > 0) return Read::Name;
            break;
        case Encoding::SEVEN_BIT:
            if (bytes != 1) break;
            if (oneByte == OneByteRead::ByPositionBytes) return Read::ByteRelative;
            return intoSwitch ? Read::Bool : Read::Byte;
        case Encoding::NIBBLES2:
        case Encoding::NIBBLES4:
            // A row begun inside a four-nibble group reads the nibbles that are left of it.
            if (bytes == 2) return Read::Nibbles2OneRead;
            if (bytes == 4) return Read::Nibbles4OneRead;
            break;
    }
    return std::nullopt;
}

std::string ElementName(std::string_view pattern, int element) {
    std::string name(pattern);
    if (element < 0) return name;
    const auto mark = name.find('#');
    if (mark != std::string::npos) name.replace(mark, 1, std::to_string(element + 1));
    return name;
}

namespace layout_detail {

ElementPlaces PlaceElements(std::string_view pattern, int count) {
    ElementPlaces out{pattern};
    const MapParameter* first = MapParameterNamed(ElementName(pattern, 0));
    if (first == nullptr) {
        out.refusal = RowRefusal::NOT_IN_MAP;
        return out;
    }
    out.first = first->name;
    if (const MapParameter* second = count > 1 ? MapParameterNamed(ElementName(pattern, 1)) : nullptr)
        out.step = second->offset - first->offset;
    for (int e = 0; e < count; ++e) {
        const MapParameter* p = MapParameterNamed(ElementName(pattern, e));
        if (p == nullptr || p->block != first->block || p->size != first->size || p->encoding != first->encoding ||
            p->offset != first->offset + out.step * e)
            out.refusal = RowRefusal::OTHER_ELEMENTS;
    }
    // An element past the record's last would be one the record leaves out.
    if (count < 1 || MapParameterNamed(ElementName(pattern, count)) != nullptr) out.refusal = RowRefusal::OTHER_ELEMENTS;
    return out;
}

const MapParameter* MapParameterNamed(std::string_view name) {
    return name.empty() ? nullptr : ParameterTable::Get().Find(name);
}

const MapParameter* BlockParameterNamed(std::string_view block, std::string_view name) {
    const MapBlock* b = ParameterTable::Get().Block(block);
    return b != nullptr ? b->Find(name) : nullptr;
}

RowReading RowReader(std::string_view parameter, int skip, std::optional<Read> named, bool readsPart, bool intoSwitch,
                     OneByteRead oneByte) {
    RowReading out;
    if (parameter.empty()) {
        // Bytes no parameter describes: only a reader of a fixed width, which the row names, reads them.
        if (!named || *named == Read::Name) out.refusal = RowRefusal::NO_READER;
        else out = {*named, FixedBytesRead(*named), RowRefusal::NONE};
        return out;
    }
    const MapParameter* p = ParameterTable::Get().Find(parameter);
    if (p == nullptr) {
        out.refusal = RowRefusal::NOT_IN_MAP;
        return out;
    }
    const std::optional<Read> read = named ? named : MapReader(parameter, skip, intoSwitch, oneByte);
    if (!read) {
        out.refusal = RowRefusal::NO_READER;
        return out;
    }
    const int left = p->size - skip;
    out.read = *read;
    out.bytes = *read == Read::Name ? left : FixedBytesRead(*read);
    if (skip < 0 || out.bytes <= 0 || out.bytes > left) out.refusal = RowRefusal::READS_PAST;
    else if (!readsPart && (skip != 0 || BytesKept(*read, out.bytes) != p->size)) out.refusal = RowRefusal::READS_LESS;
    return out;
}

std::uint32_t ReadValue(const core::ReceivedData& data, Read read, int position, const Origin& origin) {
    // The composed readers take each absent byte as 255 and combine the 255s like any other byte:
    // the record keeps what that gives, as the module's own reader does.
    const auto singles = [&](int count) {
        std::array<std::uint8_t, 4> bytes{};
        for (int k = 0; k < count; ++k) bytes[static_cast<std::size_t>(k)] = data.GetByte(position + k);
        return core::JoinNibbles(std::span<const std::uint8_t>(bytes.data(), static_cast<std::size_t>(count)));
    };
    switch (read) {
        case Read::Byte:
        case Read::Bool: return data.GetByte(position);
        case Read::ByteRelative:
            return data.GetByte(origin.high, origin.low, static_cast<std::uint8_t>(position - origin.Base()));
        case Read::Nibbles2: return singles(2);
        case Read::Nibbles2OneRead: return data.Get2Byte(position);
        case Read::Nibbles4: return singles(4) % 65536;
        case Read::Nibbles4OneRead: return data.Get4Byte(position);
        case Read::Low2Of4: return data.Get2Of4Byte(position);
        case Read::Low3Of4: return data.Get3Of4Byte(position);
        case Read::Name: break;
    }
    return 0;
}

std::string ReadName(const core::ReceivedData& data, int position, int length) {
    // One character per byte, its code the byte's value: a 0 byte stays, an absent byte is 255.
    std::string name;
    name.reserve(static_cast<std::size_t>(length));
    for (int k = 0; k < length; ++k) name.push_back(static_cast<char>(data.GetByte(position + k)));
    return name;
}

}  // namespace layout_detail
}  // namespace velmora::model
