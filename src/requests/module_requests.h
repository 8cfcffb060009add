#pragma once
// The main page's conversation with the module, without a widget: the readiness probe, the requests
// for the current studio set and the current part's tone, the studio-set selection, the user-tone
// scan and the studio-set-name scan. The studio-set page holds one of its own for the name scan.
//
// One request is pending at a time. A reply is taken only while a request waits for one, and only
// when it answers it by the rule of what answers a read (core/reply_rule.h: a DT1 of the INTEGRA-7
// with a valid checksum at the requested address, with no more data than asked), long enough and
// holding values the module can have; anything else (active sensing, notes from the module's keys,
// a stray SysEx, a studio-set number above 63) is passed over. Every request of a chain has a
// time-out of its own: it is sent once more, and when that goes unanswered too the chain ends, what
// it had found is kept, and `chainFailed` tells the page to say so and be usable again.
//
// Many requests ask the same address (every user slot is read from part 16's temporary tone), so a
// reply says nothing of which request it answers; only the order does. Every try sent is therefore
// counted until its answer came or its time has passed: the first answer is the request's, the
// answers to its other tries are dropped, and the next request leaves only once no try of this one
// is out, so that a late answer is never read as the next one's. A module that answers later than
// the time-out makes the later waits longer. The module answers with the data asked, or less where
// the block it reads ends first; an answer with more data than was asked at its address is no
// answer of the module's to any request of the chain and is passed over, as a message nobody asked
// for is, while the request waits on for its own. An answer at an address the chain asked while
// nothing is out there shows the conversation is out of step: a message nobody asked for was taken as an
// answer, and every answer after it may belong to the request before. Both scans then give up on
// all they read and say so. The studio-set-name scan asks one address 64 times, so the sign can come
// only after its last name: it ends by putting the module back on its studio set and asking the
// current studio-set number, and gives its names out when that answer comes before any from the
// names' address.
//
// The first readiness probe leaves as soon as the page has both ports open (ProbeNow), and its
// answer is reported at once (ModuleAnswered); the page's 10 ms timer calls Tick, which only times
// requests out and probes again while the module stays silent. The chains' results reach the page
// through the flags below, which the page's tick acts on and clears, so this class never touches a
// control.
#include "catalogue/supernatural_drum_kit_instrument_list.h"
#include "catalogue/tone_categories.h"
#include "core/reply_rule.h"
#include "core/sysex.h"
#include "model/user_memory.h"
#include "platform/midi_port.h"
#include "requests/part_tone.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::core {
class CommonState;
}

namespace velmora::requests {

class ModuleRequests : public QObject {
    Q_OBJECT
public:
    enum class QueryType : std::uint8_t {
        NONE,
        CHECKING_I_7_READINESS,
        PCM_SYNTH_TONE_COMMON,
        PCM_SYNTH_TONE_COMMON2,
        PCM_DRUM_KIT_COMMON,
        SUPERNATURAL_ACOUSTIC_TONE_COMMON,
        SUPERNATURAL_SYNTH_TONE_COMMON,
        SUPERNATURAL_DRUM_KIT_COMMON,
        PCM_KEY_NAME,
        SND_KEY_NAME,
        CURRENT_SELECTED_STUDIO_SET,
        CURRENT_SELECTED_TONE,
        READ_TONE_FROM_I7,
        GET_CURRENT_STUDIO_SET_NUMBER_AND_SCAN,
        GET_CURRENT_STUDIO_SET_NUMBER,
        STUDIO_SET_NAMES,
        SCAN_STUDIO_SET_NUMBER,  // before the user-tone scan: the studio set to come back to
        READ_TONE_NAME_FROM_I7,  // the name of a part's tone that the catalogue has no row for
    };
    // Which chain a request belongs to, for the page's status and the failure handling.
    enum class Chain : std::uint8_t { NONE, USER_TONE_SCAN, CURRENT_TONE, STUDIO_SET_NUMBER, STUDIO_SET_NAMES };

    explicit ModuleRequests(std::shared_ptr<core::CommonState> commonState, QObject* parent = nullptr);

    // --- state the page reads (and clears where it acts on a flag) ---
    bool initDone = false;
    bool scanning = false;
    bool integra_7Ready = false;
    std::uint8_t integra_7ReadyCounter = 100;
    QueryType queryType = QueryType::NONE;
    bool updateToneNames = false;
    bool showCurrentToneReadFromI7 = false;
    bool toneNamesRead = false;
    bool studioSetNamesJustRead = false;
    // Set with studioSetNamesJustRead when the name scan ended: the scan has put the module back on
    // the studio set it was on (currentStudioSetSelect), so the page need not.
    bool studioSetRestored = false;
    bool AutoUpdateChildLists = true;
    // Set when a chain ended because the module did not answer or the conversation was out of step;
    // `status` says what stopped.
    bool chainFailed = false;
    QString status;

    // --- user-tone scan ---
    bool scanAll = false;
    std::uint16_t emptySlots = 10;
    std::uint8_t msb = 0, lsb = 0, pc = 0, key = 0;
    std::string toneName;
    std::uint8_t toneCategory = 0;
    std::array<std::uint16_t, 128> userToneNumbers{};
    int userToneIndex = 0;
    model::StudioSetSelect currentStudioSetSelect{};
    model::StudioSetSelect scannedStudioSetSelect{};

    // Ticks (10 ms each) a request waits for its reply before it is sent again, then given up.
    int requestTimeoutTicks = 100;
    static constexpr int PROBE_INTERVAL_TICKS = 250;
    // The longest a late module makes a wait, in time-outs.
    static constexpr int MAX_TIMEOUT_FACTOR = 4;
    // The name kept for a slot a stopped scan could not read: no free slot's name, so a store into
    // it asks first.
    static constexpr const char* UNREAD_SLOT_NAME = "(not read)";
    int TimeoutTicks() const;

    // Readiness countdown (while both ports are open and the module has not answered, and no chain
    // waits) and the pending request's time-out.
    void Tick();
    // The input port's messages.
    void MidiInPort_MessageReceived(const platform::MidiMessage& message);

    void AskIntegra_7ForResponse();
    // The first probe, as soon as both ports are open; Tick asks again every PROBE_INTERVAL_TICKS
    // until the module answers.
    void ProbeNow();
    // Starts the user-tone scan (all slots, or until 10 empty slots in a row); false while a chain runs.
    bool StartUserToneScan(bool all);
    // The part's tone, for the browser; only after start-up, while the lists follow the selection and
    // no chain runs. A tone the catalogue has no row for (a user slot the scan did not read, or one
    // just emptied) is asked for its name too: it becomes the current tone with that name and no
    // row, and `partTone` holds its bank select and program as the part's block gave them.
    bool GetToneFromI7();
    using PartTone = requests::PartTone;
    std::optional<PartTone> partTone;
    // The current studio-set number, and with `scan` the names of all 64 studio sets.
    bool QueryCurrentStudioSetNumber(bool scan);
    // Makes the module switch to a studio set (bank select MSB, LSB, program 0-63).
    bool SetStudioSet(const model::StudioSetSelect& select);
    // The studio-set selector's items: "01 " and the first name, ... "64 " and the last; without the
    // names (the user chose not to read them) the numbers alone.
    QStringList StudioSetSelectorItems() const;

    bool ChainRunning() const { return awaiting; }
    // The module's port was lost: a running chain ends at once, as one the module stopped answering
    // ends, keeping what it read and marking what it could not.
    void LinkLost();
    // Where the user-tone scan stands, for the waiting panel: the type's group, the slot (from 1)
    // and how many user tones and kits it has found.
    struct ScanProgress {
        QString group;
        int slot = 0;
        int found = 0;
    };
    ScanProgress Progress() const;
    Chain RunningChain() const { return awaiting ? chain : Chain::NONE; }
    // What left and came back, for the tests and the wire statistics.
    int RequestsSent() const { return requestsSent; }
    // The ticks so far: the page's clock, on which the time-outs are counted.
    int Ticks() const { return tickNow; }
    int Retries() const { return retries; }
    std::uint64_t RepliesTaken() const { return repliesTaken; }
    // Answers to tries already answered, and replies at an asked address with nothing out there.
    int RepliesDropped() const { return repliesDropped; }

    // Whether a slot's whole name is the free mark, blanks to its end.
    static bool IsInitTone(std::span<const std::uint8_t> name);
    static bool IsInitKit(std::span<const std::uint8_t> name);

    // The five user slot types in scan order (the editor's tone-type order).
    // A tone type's user bank as the scan walks it, and the common block that holds a slot's name.
    struct SlotType {
        std::uint8_t bankMsb;
        std::uint8_t lastLsb;
        std::uint8_t lastProgram;
        int slotCount;
        core::Address address;  // part 16's common block, where the scan reads each slot
        std::uint8_t size;
        QueryType reply;
        std::string_view group;
        std::string_view emptyName;
        std::uint8_t nameLength;  // the name that begins the common block, as the map has it
        std::vector<core::Address> partCommons;  // the same block of parts 1-16, as the map places it
        // The category's data position in the common block, where the block holds it (the PCM synth
        // tone's is in its common 2, and a kit has none).
        std::optional<std::uint8_t> categoryAt;
    };
    static const std::array<SlotType, 5>& SlotTypes();

signals:
    // The module answered the readiness probe (once, when it is first seen ready).
    void ModuleAnswered();
    // Emitted when a chain ends, answered or not (the page refreshes its controls).
    void ChainEnded(velmora::requests::ModuleRequests::Chain chain, bool answered);

private:
    struct Request {
        QueryType type = QueryType::NONE;
        Chain chain = Chain::NONE;
        std::vector<core::Bytes> sysexBefore;  // e.g. the studio-set selection before a name request
        bool programChange = false;            // bank select + program change on channel 16 first
        std::uint8_t pcMsb = 0, pcLsb = 0, pcProgram = 1;
        core::Address address{};
        core::Address size{};
        // The data bytes the reply's handler reads, where fewer than it asks (a common block read
        // whole for its name and category byte); and where the reply holds the studio-set select,
        // whose program (0-63) it hands on.
        std::optional<std::uint32_t> reads;
        std::optional<std::size_t> selectAt;
    };
    // The conversation (module_requests.cpp).
    bool Send(Request request);
    void Start(Request request);
    void Transmit(const Request& request);
    void SettleTries();
    void OutOfStep();
    void EndChain(bool answered);
    void Fail();
    // Hands a taken reply to its chain's handler.
    void HandleReply(const std::vector<std::uint8_t>& m);

    // The readiness probe (readiness_probe.cpp).
    void ProbeWhileSilent();
    void ProbeReply(const platform::MidiMessage& message);

    // The user-tone scan (user_tone_scan.cpp).
    void ScanStudioSetNumberReply(const std::vector<std::uint8_t>& m);
    void ToneNameReply(const std::vector<std::uint8_t>& m, int type);
    void PcmToneCategoryReply(const std::vector<std::uint8_t>& m);
    void KitNameReply(const std::vector<std::uint8_t>& m, int type);
    void KeyReply(const std::vector<std::uint8_t>& m, bool pcm);
    void SelectedStudioSetReply(const std::vector<std::uint8_t>& m);
    void SelectedToneReply(const std::vector<std::uint8_t>& m);
    void AppendToneRow(int type, const std::string& name, const std::string& category, int number);
    void Advance();
    void EndOfType();
    Request SelectThenAsk(QueryType type, const core::Address& address, std::uint32_t size) const;
    void QuerySlot();
    void QueryKey();
    void QuerySelectedStudioSet();
    void QuerySelectedTone();
    void FinishKit();
    int CurrentType() const;
    void ReturnToStudioSet();
    QString UnreadSlotsText() const;
    void FailUserToneScan();
    void DiscardUserToneScan();

    // The studio sets (studio_set_requests.cpp).
    static Request AskStudioSetNumber(QueryType type, Chain chain);
    void StudioSetNumberReply(const std::vector<std::uint8_t>& m);
    void ScanForStudioSetNames();
    void StudioSetNameReply(const std::vector<std::uint8_t>& m);
    void FailStudioSetNames();

    // The part's tone (part_tone_request.cpp).
    void PartToneReply(const std::vector<std::uint8_t>& m);
    void PartToneNameReply(const std::vector<std::uint8_t>& m);
    void TakePartToneWithoutRow(std::string name);
    int partToneType = 0;  // the slot type of the part's tone whose name is asked

    std::shared_ptr<core::CommonState> commonState;
    catalogue::ToneCategories toneCategories;
    catalogue::SuperNATURALDrumKitInstrumentList superNATURALDrumKitInstrumentList;

    bool awaiting = false;
    Chain chain = Chain::NONE;
    Request last;
    // A try sent and not yet answered nor given up: where it asked and on which tick it left.
    struct Try {
        core::Address address;
        int sentTick;
    };
    std::deque<Try> triesOut;
    bool answered = true;           // the first answer to `last` came (or it was given up)
    std::optional<Request> queued;  // the next request, sent once no try of `last` is out
    // Every address the running chain asked, with the most data asked there.
    std::vector<core::Asked> asked;
    int tickNow = 0;
    int learnedTimeoutTicks = 0;
    int retriesLeft = 0;
    int repliesDropped = 0;
    // The studio set the user was on before the user-tone scan, to go back to after it.
    std::optional<std::uint8_t> scanReturnStudioSet;
    int scanFirstToneRow = 0;
    std::size_t scanFirstKitRow = 0;
    int requestsSent = 0;
    int retries = 0;
    std::uint64_t repliesTaken = 0;

    int typeIndex = 0;
    int kitsFound = 0;
    bool kitOpen = false;
    std::string kitGroup;
    std::string kitName;
    std::vector<std::string> kitKeyNames;
};

}  // namespace velmora::requests
