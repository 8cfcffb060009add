#pragma once
// The editing state that the tone edit page shares between its read chain, its pages and its change
// handler: which part, tone type, page, partial and key are shown, the read state, the MFX page row,
// and the tone's blocks as the module sent them. Plain data on the user-interface thread; the page
// makes a fresh one on every visit, so nothing of an earlier visit is used again.
#include "core/tone_types.h"
#include "editor/kit/edit_address.h"
#include "editor/kit/edited_tone.h"
#include "editor/kit/page_state.h"
#include "editor/kit/tone_type.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::editor {

// The read state: INIT (made), WAITING (a request is out), NONE (idle), UPDATE_CONTROLS (a full read
// has ended, the page is to be built), DONE (built, or a single re-read's reply is in).
enum class Edit_State : std::uint32_t {
    INIT = 0,
    INIT_DONE = 1,
    WAITING = 2,
    NONE = 3,
    UPDATE_CONTROLS = 22,
    UPDATE_PCMDRUMKIT_PARTIAL = 23,
    DONE = 24,
};

// The MFX page row on show: the type and the extra page rows before its first row.
struct MfxState {
    std::uint8_t currentMFXType = 0;
    std::uint8_t currentMFXTypeOffset = 0;
    int CurrentRow() const { return currentMFXType + currentMFXTypeOffset; }
};

// The tone edit page's state as the page kit's controls see it (kit/page_state.h): the part, tone
// type, partial and key shown, and the tone read.
struct EditState final : kit::PageState {
    std::uint8_t currentPart = 0;  // 0-15; a new page always starts on part 1
    // The part's receive channel (0-15) as its part block holds it; what selects a tone on the part.
    std::optional<std::uint8_t> receiveChannel;
    ProgramType currentProgramType = ProgramType::PCM_SYNTH_TONE;
    std::uint8_t currentProgramIndex = 0;  // the tone type as the help counts it
    std::uint8_t currentParameterPageIndex = 0;
    std::string currentParameterPage;
    std::uint8_t currentPartial = 0;
    std::uint8_t currentKey = 0;
    std::uint8_t currentPMT = 0;
    std::uint8_t currentMatrixControlPage = 0;

    bool initDone = false;
    // Control events are acted on only while this is on; whatever switches it off switches it on
    // again when it ends (EventsOff), and the timer sets it when the page is idle.
    bool handleControlEvents = false;
    CurrentMidiRequest currentMidiRequest = CurrentMidiRequest::NONE;
    Edit_State edit_State = Edit_State::INIT;
    std::uint32_t waitingForResponseFromIntegra7 = 0;  // ticks of the whole first read
    std::uint32_t waitingForReRead = 0;                // ticks of one single re-read
    // The address the pending request asked for: only a DT1 from there is its reply.
    std::optional<Address> pendingAddress;
    // The data of the pending reply so far: the module may send a long block as several messages,
    // each from where the one before ended. A reply that stops short of what the page reads is
    // asked for once again (`askedAgain`) when a tick passes without a piece (`replyGrew`).
    Bytes replyData;
    bool replyGrew = false;
    bool askedAgain = false;
    // A Save file is reading the whole tone over the link: like a re-read, it keeps the page's
    // selectors and controls from reading or writing the tone until it has ended.
    bool fileSaveReading = false;
    // The module came back (it may have been switched off) and the part's tone is being read again:
    // until it is in, part 1 may hold another tone than the one shown, so nothing is stored,
    // deleted or reset, and the page says why.
    bool readingOnReturn = false;

    MfxState mfx;
    std::uint8_t mfxPageReadFromIntegra7 = 255;
    bool useMFXParameterDataFromIntegra_7 = true;

    EditedTone tone;

    AddressContext Context() const override { return {currentPart, currentProgramType, currentPartial, currentKey}; }
    EditedTone* Tone() override { return &tone; }
    bool Ready() const { return initDone && handleControlEvents && !fileSaveReading; }
};

// Switches control events off for the life of an action and puts back what was there when it ends,
// so an action never leaves them off (edits made afterwards would be dropped) nor switches them on
// in the middle of another's work.
class EventsOff {
public:
    explicit EventsOff(EditState& state) : state(state), previous(state.handleControlEvents) {
        state.handleControlEvents = false;
    }
    ~EventsOff() { state.handleControlEvents = previous; }
    EventsOff(const EventsOff&) = delete;
    EventsOff& operator=(const EventsOff&) = delete;

private:
    EditState& state;
    bool previous;
};

}  // namespace velmora::editor
