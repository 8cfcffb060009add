#pragma once
// The editing state that the tone edit page shares between its read chain, its pages and its change
// handler: which part, tone type, page, partial and key are shown, the read state, the MFX page row,
// and the tone's blocks as the module sent them. Plain data on the user-interface thread; the page
// makes a fresh one on every visit, so nothing of an earlier visit is used again.
#include "core/tone_types.h"
#include "editor/kit/edit_address.h"
#include "model/common_mfx.h"
#include "model/pcm_drum_kit.h"
#include "model/pcm_synth_tone.h"
#include "model/supernatural_acoustic_tone.h"
#include "model/supernatural_drum_kit.h"
#include "model/supernatural_synth_tone.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::model {
struct StudioSet;
}

namespace velmora::editor {

// The request whose reply the page waits for; numbered as the module's request list of the program.
enum class CurrentMidiRequest : std::uint32_t {
    NONE = 0,
    QUERYING_TONE_TYPE = 1,
    QUERYING_SELECTED_SOUND = 2,
    QUERYING_PCM_SYNTH_TONE_COMMON = 3,
    QUERYING_PCM_SYNTH_TONE_COMMON_MFX = 4,
    QUERYING_PCM_SYNTH_TONE_PMT = 5,
    QUERYING_PCM_SYNTH_TONE_PARTIAL = 6,
    QUERYING_PCM_SYNTH_TONE_COMMON2 = 7,
    QUERYING_PCM_DRUM_KIT_COMMON = 8,
    QUERYING_PCM_DRUM_KIT_COMMON_MFX = 9,
    QUERYING_PCM_DRUM_KIT_COMMON_COMP_EQ = 10,
    QUERYING_PCM_DRUM_KIT_PARTIAL = 11,
    QUERYING_PCM_DRUM_KIT_COMMON2 = 12,
    QUERYING_SUPERNATURAL_SYNTH_TONE_UNDOCUMENTED_PARAMETERS = 13,
    QUERYING_SUPERNATURAL_SYNTH_TONE_COMMON = 14,
    QUERYING_SUPERNATURAL_SYNTH_TONE_COMMON_MFX = 15,
    QUERYING_SUPERNATURAL_SYNTH_TONE_PMT = 16,
    QUERYING_SUPERNATURAL_SYNTH_TONE_PARTIAL = 17,
    QUERYING_SUPERNATURAL_SYNTH_TONE_MISC = 18,
    QUERYING_SUPERNATURAL_ACOUSTIC_TONE_COMMON = 19,
    QUERYING_SUPERNATURAL_ACOUSTIC_TONE_COMMON_MFX = 20,
    QUERYING_SUPERNATURAL_ACOUSTIC_TONE_WAVE = 21,
    QUERYING_SUPERNATURAL_DRUM_KIT_COMMON = 22,
    QUERYING_SUPERNATURAL_DRUM_KIT_COMMON_MFX = 23,
    QUERYING_SUPERNATURAL_DRUM_KIT_COMMON_COMP_EQ = 24,
    QUERYING_SUPERNATURAL_DRUM_KIT_PARTIAL = 25,
    EDIT_TONE_SAVE = 44,
};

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

// The MFX page row on show: the type, the extra page rows before its first row, and where the row's
// parameters begin among the type's parameters.
struct MfxState {
    std::uint8_t currentMFXType = 0;
    std::uint8_t currentMFXTypeOffset = 0;
    std::uint8_t currentMFXTypePageParameterOffset = 0;
    std::uint8_t currentMFXTypePageAddressOffset = 0;  // 4 * the page parameter offset
    std::uint8_t currentMFXTypePageCount = 1;
    int CurrentRow() const { return currentMFXType + currentMFXTypeOffset; }
};

// The tone's blocks as read; a container is set once its common block has arrived.
struct EditedTone {
    std::optional<core::SelectedTone> selectedSound;
    std::optional<model::PCMSynthTone> pCMSynthTone;
    std::optional<model::PCMDrumKit> pCMDrumKit;
    std::optional<model::SuperNATURALAcousticTone> superNATURALAcousticTone;
    std::optional<model::SuperNATURALSynthTone> superNATURALSynthTone;
    std::optional<model::SuperNATURALDrumKit> superNATURALDrumKit;
    std::optional<model::Undocumented_Parameters> undocumented_Parameters;
    std::optional<model::CommonMFX> commonMFX;
};

struct EditState {
    std::uint8_t currentPart = 0;  // 0-15; a new page always starts on part 1
    // Where the page is the studio set's, not a tone's: the studio set its controls read and write
    // (the part they show is `currentPart`). The studio-set page owns it; null on a tone's page.
    model::StudioSet* studioSet = nullptr;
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

    MfxState mfx;
    std::uint8_t mfxPageReadFromIntegra7 = 255;
    bool useMFXParameterDataFromIntegra_7 = true;

    EditedTone tone;

    AddressContext Context() const { return {currentPart, currentProgramType, currentPartial, currentKey}; }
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
