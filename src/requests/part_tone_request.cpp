// The current part's tone, asked from the part's block so that the browser follows what the module
// plays there.
#include "catalogue/tone.h"
#include "core/common_state.h"
#include "requests/module_requests.h"
#include "requests/module_requests_wire.h"

namespace velmora::requests {

using namespace wire;

bool ModuleRequests::GetToneFromI7() {
    if (!initDone || !AutoUpdateChildLists || awaiting || !commonState) return false;
    Request r;
    r.type = QueryType::READ_TONE_FROM_I7;
    r.chain = Chain::CURRENT_TONE;
    r.address = PartAddress(commonState->CurrentPart);
    r.size = Size(9);
    chainFailed = false;
    return Send(std::move(r));
}

void ModuleRequests::PartToneReply(const std::vector<std::uint8_t>& m) {
    const auto d = DataOf(m);
    const int row = commonState->toneList.Get(d[6], d[7], d[8]);
    if (commonState->toneList.IsRow(row)) {
        commonState->currentTone = catalogue::ToneFromRow(commonState->toneList.Tones[row]);
        commonState->currentTone->ToneIndex = row;
        showCurrentToneReadFromI7 = true;
    }
    queryType = QueryType::NONE;
    EndChain(true);
}

}  // namespace velmora::requests
