#pragma once
// A tone-file record as the module holds it: the blocks of a part's temporary tone (placed as the
// module's address tree places them) filled from the records, checked against the module's
// parameter map, and the DT1 messages that write them. Also the reading of a whole tone from the
// module (every block, every partial or key) into a record, so that a file can hold all of it.
//
// What a record does not hold (a parameter no record member reads, such as a PCM synth tone's
// keyword switches) is never sent: the module keeps its own value. A parameter the records hold in
// part (the low nibbles of a four-nibble field) is sent with the module's initial value in the
// rest.
#include "core/sysex.h"
#include "core/tone_types.h"
#include "editor/tone_file_records.h"

#include <QString>
#include <QStringList>

#include <algorithm>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmora::editor {

// One block of a part's temporary tone as the records fill it.
struct ToneBlockImage {
    std::string blockId;  // the map's id ("PC", "RT", ...)
    core::Address address{};
    QString label;        // the block's name in the address tree ("PCM Tone Partial (Partial 2)")
    std::vector<std::uint8_t> bytes;
    std::vector<bool> known;  // which bytes the records hold
};

struct ToneImage {
    std::vector<ToneBlockImage> blocks;
    QStringList faults;  // values the module would refuse, members that are missing
};

// The blocks of the record's tone in part `part` (0-15). When the record holds every partial or key
// each goes to its own block; otherwise the container's one partial or key goes to the block of
// `current` (counted from 0) and the others are left out.
ToneImage BuildToneImage(const PCMData& record, int part, int current = 0);
ToneImage BuildToneImage(const PCMDData& record, int part, int current = 0);
ToneImage BuildToneImage(const SNAData& record, int part, int current = 0);
ToneImage BuildToneImage(const SNSData& record, int part, int current = 0);
ToneImage BuildToneImage(const SNDData& record, int part, int current = 0);

// Per block, one DT1 per run of held parameters (reserved bytes inside a run are sent as 0).
std::vector<core::Bytes> ImageMessages(const ToneImage& image);

// The messages that write a loaded tone into part `part`, or the reason why nothing may be sent.
struct ResendPlan {
    std::vector<core::Bytes> messages;
    QString error;
};
ResendPlan ResendMessages(const PCMData& record, int part, int current = 0);
ResendPlan ResendMessages(const PCMDData& record, int part, int current = 0);
ResendPlan ResendMessages(const SNAData& record, int part, int current = 0);
ResendPlan ResendMessages(const SNSData& record, int part, int current = 0);
ResendPlan ResendMessages(const SNDData& record, int part, int current = 0);

// The faults of a record as one text (empty when the module would take all of it).
QString RecordFault(const PCMData& record);
QString RecordFault(const PCMDData& record);
QString RecordFault(const SNAData& record);
QString RecordFault(const SNSData& record);
QString RecordFault(const SNDData& record);

// Reading a whole tone: one RQ1 per block of the part's temporary tone of that type, in address order.
std::vector<core::Bytes> WholeToneRequests(core::SimpleToneTypes type, int part);
// Stores a block reply of part `part` into the record; false when the message is no reply to one of
// those requests. The first partial or key also becomes the container's own.
bool StoreWholeToneReply(PCMData& record, int part, std::span<const std::uint8_t> message);
bool StoreWholeToneReply(PCMDData& record, int part, std::span<const std::uint8_t> message);
bool StoreWholeToneReply(SNAData& record, int part, std::span<const std::uint8_t> message);
bool StoreWholeToneReply(SNSData& record, int part, std::span<const std::uint8_t> message);
bool StoreWholeToneReply(SNDData& record, int part, std::span<const std::uint8_t> message);

// Reads a whole tone one request at a time, as the module answers best: Start gives the first
// request; a reply to the pending request is stored and the next request follows; any other
// message is ignored (the caller's time-out applies). When every block is in, the record holds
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
        const auto address = core::MessageAddress(message);
        if (!address || !std::equal(address->begin(), address->end(), requests[next].begin() + 7)) return Step::IGNORED;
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
