/*
 * Reads bytes and nibble fields from a stored message; each reader checks its whole field with
 * Holds before touching the bytes.
 */
#include "core/received_data.h"

#include "core/nibbles.h"

namespace velmora::core {

bool ReceivedData::Holds(long long i, int count) const {
    return i >= 0 && i + count <= static_cast<long long>(DataSize());
}

std::uint8_t ReceivedData::GetByte(int Index) const {
    // Index 0x105 (261) becomes 133, which is 128 + 5.
    const long long i = Index >= 256 ? Index - 128LL : Index;
    return Holds(i, 1) ? At(i) : 255;
}

std::uint8_t ReceivedData::GetByte(std::uint8_t msb, std::uint8_t lsb, std::uint8_t offset) const {
    const long long i = msb * 128LL + lsb + offset;
    return Holds(i, 1) ? At(i) : 255;
}

std::uint8_t ReceivedData::Get2Byte(int Index) const {
    if (!Holds(Index, 2)) return 255;
    // The remainder matters only for damaged bytes: 7F 7F joins to 2159 and yields 111.
    return static_cast<std::uint8_t>(JoinNibbles(Span(Index, 2)) % 256);
}

std::uint16_t ReceivedData::Get4Byte(int Index) const {
    if (!Holds(Index, 4)) return 65535;
    return static_cast<std::uint16_t>(JoinNibbles(Span(Index, 4)) % 65536);
}

std::uint8_t ReceivedData::Get2Of4Byte(int Index) const {
    // All four nibbles must exist, although only the last two are read.
    if (!Holds(Index, 4)) return 255;
    return static_cast<std::uint8_t>(JoinNibbles(Span(Index + 2LL, 2)) % 256);
}

std::uint16_t ReceivedData::Get3Of4Byte(int Index) const {
    if (!Holds(Index, 4)) return 65535;
    // Starts at Index + 1, so 00 03 0E 08 gives 1000 and the first nibble is ignored.
    return static_cast<std::uint16_t>(JoinNibbles(Span(Index + 4LL - k3Of4Nibbles, k3Of4Nibbles)) % 65536);
}

}  // namespace velmora::core
