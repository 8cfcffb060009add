#include "model/block_layout.h"

#include "model/parameter_table.h"

#include "core/nibbles.h"

#include <array>
#include <span>

namespace velmora::model {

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
            if (bytes == BytesRead(Read::Name12)) return Read::Name12;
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

namespace layout_detail {

std::string ElementName(std::string_view pattern, int element) {
    std::string name(pattern);
    if (element < 0) return name;
    const auto mark = name.find('#');
    if (mark != std::string::npos) name.replace(mark, 1, std::to_string(element + 1));
    return name;
}

const MapParameter* MapParameterNamed(std::string_view name) {
    return name.empty() ? nullptr : ParameterTable::Get().Find(name);
}

const MapParameter* BlockParameterNamed(std::string_view block, std::string_view name) {
    const MapBlock* b = ParameterTable::Get().Block(block);
    return b != nullptr ? b->Find(name) : nullptr;
}

std::optional<Read> RowReader(std::string_view parameter, int skip, std::optional<Read> named, bool intoSwitch,
                              OneByteRead oneByte) {
    if (parameter.empty()) return named;
    if (!named) return MapReader(parameter, skip, intoSwitch, oneByte);
    const MapParameter* p = ParameterTable::Get().Find(parameter);
    if (p == nullptr || BytesRead(*named) > p->size - skip) return std::nullopt;
    return named;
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
        case Read::Name12: break;
    }
    return 0;
}

std::string ReadName(const core::ReceivedData& data, int position) {
    // One character per byte, its code the byte's value: a 0 byte stays, an absent byte is 255.
    std::string name;
    name.reserve(12);
    for (int k = 0; k < 12; ++k) name.push_back(static_cast<char>(data.GetByte(position + k)));
    return name;
}

}  // namespace layout_detail
}  // namespace velmora::model
