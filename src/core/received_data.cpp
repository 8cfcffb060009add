#include "core/received_data.h"

namespace velmora::core {

bool ReceivedData::Holds(long long i, int count) const {
    return i >= 0 && i + count <= static_cast<long long>(DataSize());
}

std::uint8_t ReceivedData::GetByte(int Index) const {
    const long long i = Index >= 256 ? Index - 128LL : Index;
    return Holds(i, 1) ? At(i) : 255;
}

std::uint8_t ReceivedData::GetByte(std::uint8_t msb, std::uint8_t lsb, std::uint8_t offset) const {
    const long long i = msb * 128LL + lsb + offset;
    return Holds(i, 1) ? At(i) : 255;
}

std::uint8_t ReceivedData::Get2Byte(int Index) const {
    if (!Holds(Index, 2)) return 255;
    return static_cast<std::uint8_t>((At(Index) * 16 + At(Index + 1LL)) % 256);
}

std::uint16_t ReceivedData::Get4Byte(int Index) const {
    if (!Holds(Index, 4)) return 65535;
    const long long i = Index;
    return static_cast<std::uint16_t>((At(i) * 4096 + At(i + 1) * 256 + At(i + 2) * 16 + At(i + 3)) % 65536);
}

std::uint8_t ReceivedData::Get2Of4Byte(int Index) const {
    if (!Holds(Index, 4)) return 255;
    const long long i = Index;
    return static_cast<std::uint8_t>((At(i + 2) * 16 + At(i + 3)) % 256);
}

std::uint16_t ReceivedData::Get3Of4Byte(int Index) const {
    if (!Holds(Index, 4)) return 65535;
    const long long i = Index;
    return static_cast<std::uint16_t>((At(i + 1) * 256 + At(i + 2) * 16 + At(i + 3)) % 65536);
}

}  // namespace velmora::core
