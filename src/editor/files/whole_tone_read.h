#pragma once
// Reading a whole tone from the module for a file: every block of a part's temporary tone, every
// partial or key and the MFX block included, one request at a time, into a tone-file record. Plain
// C++ without Qt: the records are only named here, and a reader is made for a record whose type its
// user has included (editor/tone_file_records.h).
#include "core/reply_rule.h"
#include "core/sysex.h"
#include "core/tone_types.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace velmora::editor {

struct PCMData;
struct PCMDData;
struct SNAData;
struct SNSData;
struct SNDData;

// One RQ1 per block of the part's temporary tone of that type, in address order.
std::vector<core::Bytes> WholeToneRequests(core::SimpleToneTypes type, int part);
// Stores a block reply of part `part` into the record: a message already taken by the rule as the
// answer to one of those requests (WholeToneRead::OnMessage). False when it is at none of their
// blocks' addresses, or holds less or more than its whole block. The first partial or key also
// becomes the container's own.
bool StoreWholeToneReply(PCMData& record, int part, std::span<const std::uint8_t> message);
bool StoreWholeToneReply(PCMDData& record, int part, std::span<const std::uint8_t> message);
bool StoreWholeToneReply(SNAData& record, int part, std::span<const std::uint8_t> message);
bool StoreWholeToneReply(SNSData& record, int part, std::span<const std::uint8_t> message);
bool StoreWholeToneReply(SNDData& record, int part, std::span<const std::uint8_t> message);

// Reads a whole tone one request at a time, as the module answers best: Start gives the first
// request; a reply to the pending request is stored and the next request follows; any other
// message (one with more data than asked or a short one included) is ignored, and the caller's
// time-out applies. When every block is in, the record holds
// the whole tone and can be saved.
template <class Record>
class WholeToneRead {
public:
    enum class Step { IGNORED, NEXT, DONE };

    WholeToneRead(core::SimpleToneTypes type, int part) : part(part), requests(WholeToneRequests(type, part)) {}

    // The request to send first (empty when the part has no such tone).
    core::Bytes Start() {
        next = 0;
        return requests.empty() ? core::Bytes{} : requests.front();
    }
    // The request awaiting its reply (empty when done).
    core::Bytes Pending() const { return Done() ? core::Bytes{} : requests[next]; }
    bool Done() const { return next >= requests.size(); }
    std::size_t Remaining() const { return requests.size() - next; }

    Step OnMessage(std::span<const std::uint8_t> message) {
        if (Done()) return Step::IGNORED;
        // Only the answer to the request out, by the rule of what answers a read.
        const auto asked = core::AskedBy(requests[next]);
        if (!asked || core::ReplyPieceOf(message, *asked) != core::ReplyPiece::START) return Step::IGNORED;
        if (!StoreWholeToneReply(record, part, message)) return Step::IGNORED;
        ++next;
        return Done() ? Step::DONE : Step::NEXT;
    }

    Record record;

private:
    int part;
    std::vector<core::Bytes> requests;
    std::size_t next = 0;
};

}  // namespace velmora::editor
