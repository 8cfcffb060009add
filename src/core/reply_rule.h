#pragma once
// What answers a read of the module: the one rule every reader of the program's requests applies
// (the main page's chains, the studio-set page, the tone editor, Save file's whole-tone read, the
// confirmations of a store). Pure functions on bytes.
//
// The module answers an RQ1 with one DT1 from the address asked, carrying the data asked or less
// where the block it reads ends first; a long answer may come in pieces, each beginning where the
// data before it ended. It never sends more than was asked. So a message whose data would run past
// the end of what was asked is nobody's answer: it neither starts nor continues one, and a reader
// that meets it waits on for its own answer (or its time-out) as if nothing had come. Whether an
// answer holds enough is each reader's own business: a short one is taken by some and refused by
// others.
#include "core/sysex.h"

#include <cstdint>
#include <optional>
#include <span>

namespace velmora::core {

// Where a read asked and how many data bytes.
struct Asked {
    Address address{};
    std::uint32_t bytes = 0;
    bool operator==(const Asked&) const = default;
};

// What an RQ1 asks; nothing for any other message.
std::optional<Asked> AskedBy(std::span<const std::uint8_t> request);

enum class ReplyPiece : std::uint8_t {
    NONE,          // answers nothing of this read
    START,         // the answer, or its first piece: whatever was gathered before starts anew
    CONTINUATION,  // the next piece, to go after the `gathered` bytes
};

// What `message` is to a read that asked `asked` and holds `gathered` data bytes of its answer so
// far: a valid DT1 of the module at the address asked whose data ends at or before the end of what
// was asked (START), or, once something is gathered, one at the address right after the gathered
// data whose data still ends there or before (CONTINUATION); anything else is NONE.
ReplyPiece ReplyPieceOf(std::span<const std::uint8_t> message, const Asked& asked, std::uint32_t gathered = 0);

// The data bytes of a DT1 (between the address and the checksum); empty for a shorter message.
std::span<const std::uint8_t> Dt1Data(std::span<const std::uint8_t> message);

}  // namespace velmora::core
