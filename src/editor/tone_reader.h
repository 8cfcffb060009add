#pragma once
// Reading the edited part's tone from the module, one block per RQ1: first the part's bank select and
// program (which give the tone type), then the fixed chain of blocks of that type; later single
// blocks again when the user picks another partial, key or the MFX page. Exactly one request is out
// at a time, and a message counts as its reply only when it is a valid DT1 of the module from the
// address asked for: a foreign or damaged message is ignored and the request's time-out applies.
// A reply is taken only once it holds every byte the page reads (gathered by address when the
// module sends it in pieces); one that stays short is asked for once more, then counts as missing,
// so no field is ever filled from bytes the module did not send. Plain C++: the page sends the
// messages these functions return, acts on a read's end as soon as its last reply is in (ReadEnded),
// and drives Tick from its 100 ms timer, which only times the module out.
#include "editor/edit_state.h"

#include <cstdint>
#include <span>

namespace velmora::editor {

// How a request is addressed and sized; a partial's or key's request adds the step of the one shown.
struct RequestSpec {
    CurrentMidiRequest request;
    ProgramType type;
    Address base;  // for part 1
    std::uint32_t size;
    bool partialOrKey = false;
    std::uint32_t reads = 0;  // the data bytes the page reads: the block up to `size`
};

// How a block request is addressed and sized; none for NONE, the tone-type request and values never sent.
const RequestSpec* FindRequest(CurrentMidiRequest request);
// The chain of block requests of a tone type, in order.
std::span<const CurrentMidiRequest> ChainOf(ProgramType type);
// The MFX block request of a tone type, and the partial or key re-read (none for SN acoustic).
CurrentMidiRequest MfxRequestOf(ProgramType type);
CurrentMidiRequest PartialRequestOf(ProgramType type);

// Where a request asks: the studio-set part block 18 00 20+p 00 for the tone type, else the block
// base + the part offset + the partial or key step.
Address RequestAddress(const EditState& state, CurrentMidiRequest request);
std::uint32_t RequestSize(CurrentMidiRequest request);
// How many data bytes of the reply the page reads: the module answers no further than a block's end.
std::uint32_t ReplySize(CurrentMidiRequest request);

// Records the request as pending (state, request, address) and returns its RQ1 message.
Bytes StartRequest(EditState& state, CurrentMidiRequest request);
// A full read of the current part: the tone-type request, with the first read's counter cleared.
Bytes QueryToneType(EditState& state);

// What a received message did.
enum class ReplyOutcome : std::uint8_t {
    IGNORED,       // not the whole reply the page waits for (or no request pending); a piece is kept
    NEXT_REQUEST,  // a chain step was stored; send `next`
    READ_ENDED,    // the last block of a full read: the page is to be built (UPDATE_CONTROLS)
    REREAD_ENDED,  // a single re-read's block was stored (DONE, request kept for the timer)
};
struct ReplyResult {
    ReplyOutcome outcome = ReplyOutcome::IGNORED;
    Bytes next;
};
ReplyResult OnMessage(EditState& state, std::span<const std::uint8_t> message);

// Whether the message is a piece of the reply to the pending request, by the rule of what answers a
// read (core/reply_rule.h): a valid DT1 of the module at the address asked for (which starts the
// reply anew) or where the data gathered so far ends, its data ending within what was asked.
bool IsReplyToPending(const EditState& state, std::span<const std::uint8_t> message);

// What the page's timer has to do on this tick.
enum class TickAction : std::uint8_t {
    NOTHING,
    BUILD_FIRST_PAGE,      // a full read ended: build selectors and page; the state is DONE, initDone on
    FIRST_READ_TIMED_OUT,  // stop the timer and show the communication-error page
    REFRESH_PAGE,          // a single re-read ended: rebuild the page shown
    REREAD_TIMED_OUT,      // a single re-read got no answer: restore the page and say so
    ASK_AGAIN,             // the reply stopped short: send AskAgain's request
    CONTROLS_ON,           // the page is idle: control events were switched on
};
// More than this many ticks of 100 ms in WAITING during a full read end it (the whole chain counts).
inline constexpr std::uint32_t FIRST_READ_LIMIT_TICKS = 50;
// A single re-read gets as long as a whole first read would.
inline constexpr std::uint32_t REREAD_LIMIT_TICKS = 50;
TickAction Tick(EditState& state);
// After OnMessage ended a read (READ_ENDED or REREAD_ENDED): the state moves on at once, as the
// ticks would move it, and says what the page is to build (BUILD_FIRST_PAGE or REFRESH_PAGE); the
// page then switches control events on. NOTHING when no read has just ended.
TickAction ReadEnded(EditState& state);
// The pending request once more, after a reply that stopped short; what it had brought is dropped.
Bytes AskAgain(EditState& state);

// The MFX block of any tone type answers these requests.
bool IsMfxRequest(CurrentMidiRequest request);

}  // namespace velmora::editor
