// The conversation itself: one request out at a time, its tries and time-outs, the matching of a
// reply to the request it answers, and how a chain ends. What each chain asks and does with an
// answer is in its own file (readiness_probe.cpp, user_tone_scan.cpp, studio_set_requests.cpp,
// part_tone_request.cpp).
#include "requests/module_requests.h"

#include "core/common_state.h"
#include "core/midi.h"
#include "core/reply_rule.h"
#include "model/parameter_table.h"
#include "requests/module_requests_wire.h"

#include <algorithm>

namespace velmora::requests {
namespace {

using core::Address;
using namespace wire;

// The data bytes a reply must carry for its handler: all its request asked, unless the request says
// it reads fewer.
std::uint32_t BytesRead(const std::optional<std::uint32_t>& reads, const Address& size) {
    return reads.value_or(model::ParameterTable::Linear(size));
}

// Whether the values a reply hands on are ones the module can hold. A studio-set number outside
// 0-63 names no studio set: taken, it would become the current studio set and be sent back to the
// module, which refuses it. Only the program counts: the bank select is put back as the user
// studio sets' whatever the reply held.
bool ValuesInRange(const std::optional<std::size_t>& selectAt, const std::vector<std::uint8_t>& m) {
    if (!selectAt) return true;
    const auto select = SelectIn(m, *selectAt);
    return select && select->program < STUDIO_SETS;
}

}  // namespace

ModuleRequests::ModuleRequests(std::shared_ptr<core::CommonState> commonState, QObject* parent)
    : QObject(parent), commonState(std::move(commonState)) {}

// ---------------------------------------------------------------- sending and time-outs

int ModuleRequests::TimeoutTicks() const {
    return std::clamp(learnedTimeoutTicks, requestTimeoutTicks, MAX_TIMEOUT_FACTOR * requestTimeoutTicks);
}

bool ModuleRequests::Send(Request request) {
    queryType = request.type;
    chain = request.chain;
    awaiting = true;
    const std::uint32_t bytes = model::ParameterTable::Linear(request.size);
    const auto at = std::find_if(asked.begin(), asked.end(), [&](const core::Asked& a) { return a.address == request.address; });
    if (at == asked.end())
        asked.push_back({request.address, bytes});
    else
        at->bytes = std::max(at->bytes, bytes);
    if (!triesOut.empty()) {
        // An earlier try may still be answered; that answer must not be read as this request's.
        queued = std::move(request);
        return true;
    }
    Start(std::move(request));
    return true;
}

void ModuleRequests::Start(Request request) {
    last = std::move(request);
    queued.reset();
    answered = false;
    retriesLeft = 1;
    Transmit(last);
}

void ModuleRequests::Transmit(const Request& request) {
    ++requestsSent;
    triesOut.push_back({request.address, tickNow});
    if (!commonState || !commonState->midi) return;  // the time-out ends the chain
    auto& midi = *commonState->midi;
    for (const auto& m : request.sysexBefore) midi.SendSystemExclusive(m);
    if (request.programChange) midi.ProgramChange(SCAN_CHANNEL, request.pcMsb, request.pcLsb, request.pcProgram);
    midi.SendSystemExclusive(core::SystemExclusiveRQ1Message(request.address, request.size));
}

// Tries whose time has passed are given up; once none is out, the next request leaves.
void ModuleRequests::SettleTries() {
    while (!triesOut.empty() && tickNow - triesOut.front().sentTick >= TimeoutTicks()) triesOut.pop_front();
    if (triesOut.empty() && queued) Start(std::move(*queued));
}

void ModuleRequests::Tick() {
    ++tickNow;
    if (!answered) {
        if (!triesOut.empty() && tickNow - triesOut.back().sentTick >= TimeoutTicks()) {
            if (retriesLeft > 0) {
                --retriesLeft;
                ++retries;
                Transmit(last);
            } else {
                Fail();
            }
        }
    } else {
        SettleTries();
    }
    ProbeWhileSilent();
}

void ModuleRequests::EndChain(bool answered) {
    const Chain ended = chain;
    awaiting = false;
    chain = Chain::NONE;
    asked.clear();
    emit ChainEnded(ended, answered);
}

void ModuleRequests::Fail() {
    chainFailed = true;
    answered = true;  // tries still out are given up by their time; their answers are dropped
    queued.reset();
    switch (chain) {
        case Chain::USER_TONE_SCAN: FailUserToneScan(); break;
        case Chain::CURRENT_TONE:
            status = QStringLiteral("The INTEGRA-7 did not answer the question for the part's tone.");
            break;
        case Chain::STUDIO_SET_NUMBER:
            status = QStringLiteral("The INTEGRA-7 did not answer the question for the current studio set.");
            break;
        case Chain::STUDIO_SET_NAMES: FailStudioSetNames(); break;
        case Chain::NONE: break;
    }
    queryType = QueryType::NONE;
    EndChain(false);
}

void ModuleRequests::LinkLost() {
    if (!awaiting) return;
    if (chain == Chain::USER_TONE_SCAN)
        status = QStringLiteral("The MIDI port of the INTEGRA-7 was lost; the scan of user tones stopped. The tones "
                                "found so far are listed. ") +
                 UnreadSlotsText();
    Fail();
}

// A reply came that no try asked for, at an address the scan reads: one of the names taken may have
// been it, and from then on every answer could belong to the slot before. Nothing read can be placed.
void ModuleRequests::OutOfStep() {
    if (chain == Chain::STUDIO_SET_NAMES) {
        // Fail lists no name, so no studio set goes by another one's name or shows as empty.
        status = QStringLiteral("The INTEGRA-7 sent a reply that was not asked for, so the studio-set names read could "
                                "not be matched to their studio sets; none is listed. They are read again when they "
                                "are needed next.");
        Fail();
        return;
    }
    DiscardUserToneScan();
    Fail();
}

// ---------------------------------------------------------------- the reply handler

void ModuleRequests::MidiInPort_MessageReceived(const platform::MidiMessage& message) {
    if (!commonState || commonState->reactToMidiIn != core::ReactToMidiIn::MAIN) return;
    if (queryType == QueryType::CHECKING_I_7_READINESS) {
        ProbeReply(message);
        return;
    }
    if (!initDone && !scanning) return;
    // One judgement of the message by the rule: the answer to the request out, or else, when it
    // answers another read the chain made, one that came with none out for it. One at the address
    // out with more data than asked there answers nothing (whatever another request of the chain
    // asked there before): the request waits on for its own answer or its time-out.
    const bool out = !triesOut.empty();
    const core::Asked read{last.address, model::ParameterTable::Linear(last.size)};
    if (!out || core::ReplyPieceOf(message, read) != core::ReplyPiece::START) {
        const auto at = std::find_if(asked.begin(), asked.end(), [&](const core::Asked& a) {
            return !(out && a.address == last.address) && core::ReplyPieceOf(message, a) == core::ReplyPiece::START;
        });
        if (at != asked.end()) {
            ++repliesDropped;
            if (awaiting && (chain == Chain::USER_TONE_SCAN || chain == Chain::STUDIO_SET_NAMES)) OutOfStep();
        }
        return;
    }
    if (core::Dt1Data(message).size() < BytesRead(last.reads, last.size)) return;  // not the reply; the time-out retries
    if (!ValuesInRange(last.selectAt, message)) return;  // likewise
    // The module answers in order: this is the answer to the oldest try out.
    const int age = tickNow - triesOut.front().sentTick;
    triesOut.pop_front();
    learnedTimeoutTicks = std::max(learnedTimeoutTicks, 2 * age);
    if (answered) {
        ++repliesDropped;  // another try of a request already answered: the same data once more
        SettleTries();
        return;
    }
    answered = true;
    awaiting = false;
    ++repliesTaken;
    integra_7Ready = true;
    HandleReply(message);
}

void ModuleRequests::HandleReply(const std::vector<std::uint8_t>& m) {
    switch (queryType) {
        case QueryType::PCM_SYNTH_TONE_COMMON: ToneNameReply(m, 0); break;
        case QueryType::PCM_SYNTH_TONE_COMMON2: PcmToneCategoryReply(m); break;
        case QueryType::PCM_DRUM_KIT_COMMON: KitNameReply(m, 1); break;
        case QueryType::SUPERNATURAL_ACOUSTIC_TONE_COMMON: ToneNameReply(m, 2); break;
        case QueryType::SUPERNATURAL_SYNTH_TONE_COMMON: ToneNameReply(m, 3); break;
        case QueryType::SUPERNATURAL_DRUM_KIT_COMMON: KitNameReply(m, 4); break;
        case QueryType::PCM_KEY_NAME: KeyReply(m, true); break;
        case QueryType::SND_KEY_NAME: KeyReply(m, false); break;
        case QueryType::CURRENT_SELECTED_STUDIO_SET: SelectedStudioSetReply(m); break;
        case QueryType::CURRENT_SELECTED_TONE: SelectedToneReply(m); break;
        case QueryType::READ_TONE_FROM_I7: PartToneReply(m); break;
        case QueryType::READ_TONE_NAME_FROM_I7: PartToneNameReply(m); break;
        case QueryType::GET_CURRENT_STUDIO_SET_NUMBER_AND_SCAN:
        case QueryType::GET_CURRENT_STUDIO_SET_NUMBER: StudioSetNumberReply(m); break;
        case QueryType::SCAN_STUDIO_SET_NUMBER: ScanStudioSetNumberReply(m); break;
        case QueryType::STUDIO_SET_NAMES: StudioSetNameReply(m); break;
        default: break;
    }
}

}  // namespace velmora::requests
