// The readiness probe: one byte asked of the module until it answers, so that the page knows the
// INTEGRA-7 is there before it starts a chain.
#include "core/common_state.h"
#include "core/midi.h"
#include "core/reply_rule.h"
#include "requests/module_requests.h"
#include "requests/module_requests_wire.h"

namespace velmora::requests {
namespace {

using namespace wire;

// The least a question can ask: the first byte of the studio set's name.
constexpr std::uint32_t PROBE_BYTES = 1;

}  // namespace

void ModuleRequests::AskIntegra_7ForResponse() {
    queryType = QueryType::CHECKING_I_7_READINESS;
    if (!commonState || !commonState->midi) return;
    commonState->midi->SendSystemExclusive(core::SystemExclusiveRQ1Message(StudioSetCommonAddress(), Size(PROBE_BYTES)));
}

void ModuleRequests::ProbeNow() {
    integra_7ReadyCounter = PROBE_INTERVAL_TICKS;
    AskIntegra_7ForResponse();
}

void ModuleRequests::ProbeWhileSilent() {
    // The probe would overwrite a chain's pending request: it waits while one runs.
    const bool portsOpen = commonState && commonState->midi && commonState->midi->BothPortsOpen();
    if (!integra_7Ready && portsOpen && !awaiting) {
        if (integra_7ReadyCounter > 0) {
            --integra_7ReadyCounter;
        } else {
            integra_7ReadyCounter = PROBE_INTERVAL_TICKS;
            AskIntegra_7ForResponse();
        }
    }
}

void ModuleRequests::ProbeReply(const platform::MidiMessage& message) {
    // Only the module's answer to the probe shows it is there: active sensing, a key played on it,
    // data it sends from another address (an edit on its panel) or more than the probe asks is not.
    if (integra_7Ready || core::Dt1Data(message).empty()) return;
    if (core::ReplyPieceOf(message, {StudioSetCommonAddress(), PROBE_BYTES}) != core::ReplyPiece::START) return;
    integra_7Ready = true;
    emit ModuleAnswered();
}

}  // namespace velmora::requests
