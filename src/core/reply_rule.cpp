#include "core/reply_rule.h"

namespace velmora::core {

std::optional<Asked> AskedBy(std::span<const std::uint8_t> request) {
    if (request.size() != RQ1_BYTES || request[6] != COMMAND_RQ1) return std::nullopt;
    const std::optional<Address> address = MessageAddress(request);
    if (!address) return std::nullopt;
    return Asked{*address, SevenBitValue(request.subspan(RQ1_SIZE_START, 4))};
}

std::span<const std::uint8_t> Dt1Data(std::span<const std::uint8_t> message) {
    if (message.size() < DT1_OVERHEAD_BYTES) return {};
    return message.subspan(DT1_DATA_START, message.size() - DT1_OVERHEAD_BYTES);
}

ReplyPiece ReplyPieceOf(std::span<const std::uint8_t> message, const Asked& asked, std::uint32_t gathered) {
    if (!IsIntegraDt1(message)) return ReplyPiece::NONE;
    const std::optional<Address> address = MessageAddress(message);
    if (!address) return ReplyPiece::NONE;
    // Sizes in 64-bit: a forged message's length and a gathered count must not wrap past the end.
    const std::uint64_t data = Dt1Data(message).size();
    if (*address == asked.address) return data <= asked.bytes ? ReplyPiece::START : ReplyPiece::NONE;
    if (gathered == 0 || gathered >= asked.bytes) return ReplyPiece::NONE;
    // Addresses count in 7-bit digits, so the piece after n bytes starts n on in their linear value.
    const std::uint64_t next = std::uint64_t{SevenBitValue(asked.address)} + gathered;
    if (SevenBitValue(*address) != next) return ReplyPiece::NONE;
    return std::uint64_t{gathered} + data <= asked.bytes ? ReplyPiece::CONTINUATION : ReplyPiece::NONE;
}

}  // namespace velmora::core
