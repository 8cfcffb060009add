#pragma once
// One received DT1, kept whole, and the readers of values in its data block. Data byte k is message
// byte 11 + k. Reads are bounded by the data block: the checksum and the F7 are no values, so a read
// that reaches them, or anything outside the block, yields 255, or 65535 for the 16-bit readers. A
// short or odd reply leaves these markers in the model and never fails.
#include <cstdint>
#include <span>
#include <vector>

namespace velmora::core {

class ReceivedData {
public:
    ReceivedData() = default;
    // Keeps its own copy: the caller's buffer may be reused.
    explicit ReceivedData(std::span<const std::uint8_t> rawData) : RawData(rawData.begin(), rawData.end()) {}
    explicit ReceivedData(std::vector<std::uint8_t>&& rawData) : RawData(std::move(rawData)) {}

    std::vector<std::uint8_t> RawData;

    // The data bytes the message carries: all of it but the 11-byte head, the checksum and the F7.
    std::size_t DataSize() const { return RawData.size() >= 13 ? RawData.size() - 13 : 0; }

    // An index of 256 or more is first reduced by 128: an offset written as two 7-bit bytes 0x1nn
    // means data byte 128 + nn.
    std::uint8_t GetByte(int Index) const;
    // Data byte msb * 128 + lsb + offset.
    std::uint8_t GetByte(std::uint8_t msb, std::uint8_t lsb, std::uint8_t offset) const;
    // Two nibbles, high first: (b0 * 16 + b1) mod 256.
    std::uint8_t Get2Byte(int Index) const;
    // Four nibbles, high first, 16 bits.
    std::uint16_t Get4Byte(int Index) const;
    // The low two / three nibbles of a four-nibble field that starts at Index.
    std::uint8_t Get2Of4Byte(int Index) const;
    std::uint16_t Get3Of4Byte(int Index) const;
    // How many nibbles Get3Of4Byte joins, which a record that reads by it may hold its count to.
    static constexpr int k3Of4Nibbles = 3;

private:
    // Whether data bytes i .. i+count-1 all exist.
    bool Holds(long long i, int count) const;
    std::uint8_t At(long long i) const { return RawData[static_cast<std::size_t>(11 + i)]; }
    // Data bytes i .. i+count-1, which the caller has checked with Holds.
    std::span<const std::uint8_t> Span(long long i, int count) const {
        return {RawData.data() + 11 + i, static_cast<std::size_t>(count)};
    }
};

}  // namespace velmora::core
