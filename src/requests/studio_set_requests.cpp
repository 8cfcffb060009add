// The studio sets: the current one's number, the scan of all 64 names (each selected in turn, then
// the current one again), the selection of one, and the selector's items made of what was read.
#include "core/common_state.h"
#include "core/midi.h"
#include "model/studio_set_blocks.h"
#include "requests/module_requests.h"
#include "requests/module_requests_wire.h"

namespace velmora::requests {
namespace {

using core::Address;
using namespace wire;

// The name the temporary studio set's common block begins with, as its record's row has it.
std::uint32_t NameBytes() {
    const model::MapParameter* name = model::MapParameterOf(&model::StudioSet_Common::Name);
    return name ? static_cast<std::uint32_t>(name->size) : 0;
}

}  // namespace

ModuleRequests::Request ModuleRequests::AskStudioSetNumber(QueryType type, Chain chain) {
    return {.type = type,
            .chain = chain,
            .address = StudioSetSelectAddress(),
            .size = Size(model::kStudioSetSelectSize),
            .selectAt = 0};
}

bool ModuleRequests::QueryCurrentStudioSetNumber(bool scan) {
    if (awaiting || !commonState) return false;
    chainFailed = false;
    studioSetRestored = false;
    status.clear();
    return Send(AskStudioSetNumber(
        scan ? QueryType::GET_CURRENT_STUDIO_SET_NUMBER_AND_SCAN : QueryType::GET_CURRENT_STUDIO_SET_NUMBER,
        scan ? Chain::STUDIO_SET_NAMES : Chain::STUDIO_SET_NUMBER));
}

void ModuleRequests::StudioSetNumberReply(const std::vector<std::uint8_t>& m) {
    const std::uint8_t program = StudioSetProgramIn(m, 0);
    currentStudioSetSelect = model::StudioSetSelect::User(program);
    commonState->CurrentStudioSet = program;
    if (queryType == QueryType::GET_CURRENT_STUDIO_SET_NUMBER_AND_SCAN) {
        if (!commonState->studioSetNames) commonState->studioSetNames.emplace();
        commonState->studioSetNames->clear();
        commonState->NoteStudioSetNamesRead();
        scannedStudioSetSelect = model::StudioSetSelect::User(0);
        ScanForStudioSetNames();
    } else {
        // After the names this is the scan's closing question: the module is back on its studio set.
        studioSetRestored = chain == Chain::STUDIO_SET_NAMES;
        studioSetNamesJustRead = true;
        EndChain(true);
    }
}

void ModuleRequests::ScanForStudioSetNames() {
    Send({.type = QueryType::STUDIO_SET_NAMES,
          .chain = Chain::STUDIO_SET_NAMES,
          .sysexBefore = {SelectMessage(scannedStudioSetSelect)},
          .address = StudioSetCommonAddress(),
          .size = Size(NameBytes())});
}

void ModuleRequests::StudioSetNameReply(const std::vector<std::uint8_t>& m) {
    if (!commonState->studioSetNames) commonState->studioSetNames.emplace();
    commonState->studioSetNames->push_back(Chars(core::Dt1Data(m).first(NameBytes())));
    ++scannedStudioSetSelect.program;
    if (scannedStudioSetSelect.program < STUDIO_SETS) {
        ScanForStudioSetNames();
        return;
    }
    // Back to the studio set the module was on, which it does not answer; then a question it does
    // answer, at another address. The module answers in order, so an answer to a name request still
    // to come arrives before this one's and shows one of the names taken was none; this answer
    // first shows that none is pending, and the names are given out with it.
    Request closing = AskStudioSetNumber(QueryType::GET_CURRENT_STUDIO_SET_NUMBER, Chain::STUDIO_SET_NAMES);
    closing.sysexBefore = {SelectMessage(currentStudioSetSelect)};
    Send(std::move(closing));
}

void ModuleRequests::FailStudioSetNames() {
    // Read again in full next time; and the module goes back to the studio set it had, once
    // the scan has moved it. Before the number was read nothing was moved, and there is no
    // number to go back to; the closing question went out with the way back.
    if (commonState) commonState->studioSetNames.reset();
    if (last.type == QueryType::STUDIO_SET_NAMES) SetStudioSet(currentStudioSetSelect);
    if (status.isEmpty()) status = QStringLiteral("The INTEGRA-7 did not answer; the studio-set names could not be read.");
}

bool ModuleRequests::SetStudioSet(const model::StudioSetSelect& select) {
    if (!commonState || !commonState->midi) return false;
    return commonState->midi->SendSystemExclusive(SelectMessage(select));
}

QStringList ModuleRequests::StudioSetSelectorItems() const {
    QStringList items;
    if (!commonState) return items;
    if (!commonState->studioSetNames) {
        for (int number = 1; number <= STUDIO_SETS; ++number) items << QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
        return items;
    }
    int number = 1;
    for (const auto& name : *commonState->studioSetNames)
        items << QStringLiteral("%1 %2").arg(number++, 2, 10, QLatin1Char('0')).arg(QString::fromStdString(name));
    return items;
}

}  // namespace velmora::requests
