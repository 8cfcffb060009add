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
    chainFailed = false;
    return Send({.type = QueryType::READ_TONE_FROM_I7,
                 .chain = Chain::CURRENT_TONE,
                 .address = PartAddress(commonState->CurrentPart),
                 .size = Size(9)});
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
