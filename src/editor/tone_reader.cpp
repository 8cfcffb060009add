#include "editor/tone_reader.h"

#include "core/received_data.h"
#include "core/reply_rule.h"
#include "editor/kit/tone_type.h"
#include "editor/mfx/mfx_model.h"
#include "model/block_layout.h"
#include "model/parameter_table.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velmora::editor {

namespace {

using R = CurrentMidiRequest;
using P = ProgramType;

// Every block request of the five tone types, made once from their descriptions.
const std::vector<RequestSpec>& Requests() {
    static const std::vector<RequestSpec> all = [] {
        std::vector<RequestSpec> out;
        for (const auto& d : ToneTypeDescriptions())
            for (const auto& read : d.chain) {
                const ToneBlock* block = d.Block(read.page);
                const model::MapBlock* map = block ? model::ParameterTable::Get().Block(block->mapBlock) : nullptr;
                const std::uint32_t reads = map ? std::min(read.size, static_cast<std::uint32_t>(map->size)) : read.size;
                out.push_back({read.request, d.type, block ? block->base : Address{0, 0, 0, 0}, read.size,
                               read.page == ParameterPage::PARTIAL, reads});
            }
        return out;
    }();
    return all;
}

// The chains as lists of requests, in program-type order.
const std::vector<std::vector<R>>& Chains() {
    static const std::vector<std::vector<R>> all = [] {
        std::vector<std::vector<R>> out;
        for (const auto& d : ToneTypeDescriptions()) {
            out.emplace_back();
            for (const auto& read : d.chain) out.back().push_back(read.request);
        }
        return out;
    }();
    return all;
}

// The tone type is read from the studio set's part block: its bank select MSB, LSB and program.
const std::vector<const model::MapPlacement*>& PartBlocks() {
    static const auto parts = model::ParameterTable::Get().PlacementsOf("FP");
    return parts;
}
std::uint32_t ToneTypeSize() {
    static const auto size = static_cast<std::uint32_t>(model::MapPosition("NEFP_PAT_PC").value() + 1);
    return size;
}
std::size_t ToneBankMsbByte() {
    static const auto at = static_cast<std::size_t>(model::MapPosition("NEFP_PAT_BS_MSB").value());
    return at;
}


// The next request of a chain, or NONE after its last.
R NextInChain(P type, R request) {
    const auto chain = ChainOf(type);
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        if (chain[i] == request) return chain[i + 1];
    return R::NONE;
}

bool IsPartOfChain(P type, R request) {
    for (const R r : ChainOf(type))
        if (r == request) return true;
    return false;
}

void StoreMfx(EditState& state, const core::ReceivedData& data, bool fullRead) {
    state.tone.commonMFX.emplace(data);
    const int type = state.tone.commonMFX->MFXType;
    // The module's type byte is checked before it names a row; the row fields follow the type read.
    // A re-read keeps the row on show unless the type has changed on the module meanwhile: then
    // the old type's row would show and clamp the new type's values. A type the table lacks leaves
    // the fields as they are, and the page refuses to show them with the block.
    if (fullRead || type != state.mfx.currentMFXType) SetMFXOffsetValues(state.mfx, type);
    if (fullRead && state.mfxPageReadFromIntegra7 == 255)
        state.mfxPageReadFromIntegra7 = static_cast<std::uint8_t>(type);
}

// Builds the block a chain reply or a re-read reply holds.
void StoreBlock(EditState& state, R request, const core::ReceivedData& data, bool fullRead) {
    auto& tone = state.tone;
    switch (request) {
        case R::QUERYING_PCM_SYNTH_TONE_COMMON: tone.pCMSynthTone.emplace(data); break;
        case R::QUERYING_PCM_SYNTH_TONE_PMT:
            if (tone.pCMSynthTone) tone.pCMSynthTone->pCMSynthTonePMT.emplace(data);
            break;
        case R::QUERYING_PCM_SYNTH_TONE_PARTIAL:
            if (tone.pCMSynthTone) tone.pCMSynthTone->pCMSynthTonePartial = model::PCMSynthTonePartial(data);
            break;
        case R::QUERYING_PCM_SYNTH_TONE_COMMON2:
            if (tone.pCMSynthTone) tone.pCMSynthTone->pCMSynthToneCommon2.emplace(data);
            break;
        case R::QUERYING_PCM_DRUM_KIT_COMMON: tone.pCMDrumKit.emplace(data); break;
        case R::QUERYING_PCM_DRUM_KIT_COMMON_COMP_EQ:
            if (tone.pCMDrumKit) tone.pCMDrumKit->pCMDrumKitCommonCompEQ.emplace(data);
            break;
        case R::QUERYING_PCM_DRUM_KIT_PARTIAL:
            if (tone.pCMDrumKit) tone.pCMDrumKit->pCMDrumKitPartial = model::PCMDrumKitPartial(data);
            break;
        case R::QUERYING_PCM_DRUM_KIT_COMMON2:
            if (tone.pCMDrumKit) tone.pCMDrumKit->pCMDrumKitCommon2.emplace(data);
            break;
        case R::QUERYING_SUPERNATURAL_ACOUSTIC_TONE_COMMON: tone.superNATURALAcousticTone.emplace(data); break;
        case R::QUERYING_SUPERNATURAL_SYNTH_TONE_UNDOCUMENTED_PARAMETERS: tone.undocumented_Parameters.emplace(data); break;
        case R::QUERYING_SUPERNATURAL_SYNTH_TONE_COMMON: tone.superNATURALSynthTone.emplace(data); break;
        case R::QUERYING_SUPERNATURAL_SYNTH_TONE_PARTIAL:
            if (tone.superNATURALSynthTone) tone.superNATURALSynthTone->superNATURALSynthTonePartial.emplace(data);
            break;
        case R::QUERYING_SUPERNATURAL_SYNTH_TONE_MISC:
            if (tone.superNATURALSynthTone) tone.superNATURALSynthTone->superNATURALSynthToneMisc.emplace(data);
            break;
        case R::QUERYING_SUPERNATURAL_DRUM_KIT_COMMON: tone.superNATURALDrumKit.emplace(data); break;
        case R::QUERYING_SUPERNATURAL_DRUM_KIT_COMMON_COMP_EQ:
            if (tone.superNATURALDrumKit) tone.superNATURALDrumKit->superNATURALDrumKitCommonCompEQ.emplace(data);
            break;
        case R::QUERYING_SUPERNATURAL_DRUM_KIT_PARTIAL:
            if (tone.superNATURALDrumKit) tone.superNATURALDrumKit->superNATURALDrumKitKey.emplace(data);
            break;
        default:
            if (IsMfxRequest(request)) StoreMfx(state, data, fullRead);
            break;
    }
}

// A full read starts a tone type from its first partial and its first key.
void SetToneType(EditState& state, const core::SelectedTone& tone) {
    state.tone.selectedSound = tone;
    state.currentProgramType = tone.ProgramType();
    state.currentProgramIndex = static_cast<std::uint8_t>(tone.ProgramType());
    state.currentParameterPageIndex = 0;
    state.currentPartial = 0;
    const ToneTypeDescription& d = DescriptionOf(state.currentProgramType);
    if (d.drumKit) state.currentKey = static_cast<std::uint8_t>(d.firstKey);
}

}  // namespace

const RequestSpec* FindRequest(CurrentMidiRequest request) {
    for (const auto& r : Requests())
        if (r.request == request) return &r;
    return nullptr;
}

std::span<const CurrentMidiRequest> ChainOf(ProgramType type) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= Chains().size()) return {};
    return Chains()[index];
}

CurrentMidiRequest MfxRequestOf(ProgramType type) { return DescriptionOf(type).mfxRead; }

CurrentMidiRequest PartialRequestOf(ProgramType type) { return DescriptionOf(type).partialRead; }

bool IsMfxRequest(CurrentMidiRequest request) {
    for (const auto& d : ToneTypeDescriptions())
        if (d.mfxRead == request) return true;
    return false;
}

Address RequestAddress(const EditState& state, CurrentMidiRequest request) {
    if (request == R::QUERYING_TONE_TYPE)
        return state.currentPart < PartBlocks().size() ? PartBlocks()[state.currentPart]->address : Address{0, 0, 0, 0};
    const RequestSpec* spec = FindRequest(request);
    if (spec == nullptr) return {0, 0, 0, 0};
    Bytes a = *AddBytes128(spec->base, PartOffset(state.currentPart));
    if (spec->partialOrKey) {
        AddressContext c = state.Context();
        c.currentProgramType = spec->type;
        const std::uint8_t term[4] = {0, 0, static_cast<std::uint8_t>(PartialOrKeyStep(c)), 0};
        a = *AddBytes128(a, term);
    }
    return {a[0], a[1], a[2], a[3]};
}

std::uint32_t RequestSize(CurrentMidiRequest request) {
    if (request == R::QUERYING_TONE_TYPE) return ToneTypeSize();
    const RequestSpec* spec = FindRequest(request);
    return spec == nullptr ? 0 : spec->size;
}

std::uint32_t ReplySize(CurrentMidiRequest request) {
    if (request == R::QUERYING_TONE_TYPE) return ToneTypeSize();
    const RequestSpec* spec = FindRequest(request);
    return spec == nullptr ? 0 : spec->reads;
}

Bytes StartRequest(EditState& state, CurrentMidiRequest request) {
    // The pending request is recorded before its message leaves, so no reply can meet another.
    state.edit_State = Edit_State::WAITING;
    state.currentMidiRequest = request;
    const Address address = RequestAddress(state, request);
    state.pendingAddress = address;
    state.waitingForReRead = 0;
    state.replyData.clear();
    state.replyGrew = false;
    state.askedAgain = false;
    return core::SystemExclusiveRQ1Message(address, core::SizeBytes(RequestSize(request)));
}

Bytes QueryToneType(EditState& state) {
    state.waitingForResponseFromIntegra7 = 0;
    return StartRequest(state, R::QUERYING_TONE_TYPE);
}

namespace {

// What the message is to the pending request, by the one rule of what answers a read.
core::ReplyPiece PieceOfPending(const EditState& state, std::span<const std::uint8_t> message) {
    if (state.edit_State != Edit_State::WAITING || state.currentMidiRequest == R::NONE || !state.pendingAddress)
        return core::ReplyPiece::NONE;
    const core::Asked asked{*state.pendingAddress, RequestSize(state.currentMidiRequest)};
    return core::ReplyPieceOf(message, asked, static_cast<std::uint32_t>(state.replyData.size()));
}

}  // namespace

bool IsReplyToPending(const EditState& state, std::span<const std::uint8_t> message) {
    return PieceOfPending(state, message) != core::ReplyPiece::NONE;
}

ReplyResult OnMessage(EditState& state, std::span<const std::uint8_t> message) {
    const core::ReplyPiece piece = PieceOfPending(state, message);
    if (piece == core::ReplyPiece::NONE) return {};
    const R request = state.currentMidiRequest;
    // A reply from the address asked for starts anew (the answer to a request sent again); a
    // continuation carries on where the data so far ends. Only the data bytes are kept.
    if (piece == core::ReplyPiece::START) state.replyData.clear();
    const auto carried = core::Dt1Data(message);
    state.replyData.insert(state.replyData.end(), carried.begin(), carried.end());
    state.replyGrew = true;
    // The module answers up to the end of a block, so a reply may hold fewer bytes than asked for,
    // but never fewer than the page reads: a field no reply carried would be shown, sent and saved.
    if (state.replyData.size() < ReplySize(request)) return {};
    Bytes bytes;
    bytes.swap(state.replyData);
    const core::ReceivedData data(core::SystemExclusiveDT1Message(*state.pendingAddress, bytes));
    if (!state.initDone) {
        if (request == R::QUERYING_TONE_TYPE) {
            const std::size_t at = ToneBankMsbByte();
            SetToneType(state, core::SelectedTone(bytes[at], bytes[at + 1], bytes[at + 2]));
            const std::uint8_t channel = bytes[0];
            if (channel < 16) state.receiveChannel = channel;
            else state.receiveChannel.reset();
            const R first = ChainOf(state.currentProgramType).front();
            if (first == R::QUERYING_PCM_SYNTH_TONE_PARTIAL || first == R::QUERYING_SUPERNATURAL_SYNTH_TONE_PARTIAL)
                state.currentPartial = 0;
            return {ReplyOutcome::NEXT_REQUEST, StartRequest(state, first)};
        }
        if (!IsPartOfChain(state.currentProgramType, request)) return {};
        StoreBlock(state, request, data, true);
        const R next = NextInChain(state.currentProgramType, request);
        if (next == R::NONE) {
            state.currentMidiRequest = R::NONE;
            state.pendingAddress.reset();
            state.edit_State = Edit_State::UPDATE_CONTROLS;
            return {ReplyOutcome::READ_ENDED, {}};
        }
        if (next == R::QUERYING_PCM_SYNTH_TONE_PARTIAL || next == R::QUERYING_SUPERNATURAL_SYNTH_TONE_PARTIAL)
            state.currentPartial = 0;
        return {ReplyOutcome::NEXT_REQUEST, StartRequest(state, next)};
    }
    if (request != PartialRequestOf(state.currentProgramType) && request != MfxRequestOf(state.currentProgramType))
        return {};
    StoreBlock(state, request, data, false);
    state.pendingAddress.reset();
    state.edit_State = Edit_State::DONE;
    return {ReplyOutcome::REREAD_ENDED, {}};
}

namespace {

// A reply that stopped short: a whole tick has passed since its last piece. It is asked for once
// more; after that it counts as missing, as a reply that never came does.
enum class ShortReply : std::uint8_t { NO, ASK_AGAIN, MISSING };
ShortReply CheckShortReply(EditState& state) {
    if (state.replyData.empty()) return ShortReply::NO;
    if (state.replyGrew) {
        state.replyGrew = false;
        return ShortReply::NO;
    }
    return state.askedAgain ? ShortReply::MISSING : ShortReply::ASK_AGAIN;
}

}  // namespace

Bytes AskAgain(EditState& state) {
    if (!state.pendingAddress) return {};
    state.replyData.clear();
    state.replyGrew = false;
    state.askedAgain = true;
    return core::SystemExclusiveRQ1Message(*state.pendingAddress, core::SizeBytes(RequestSize(state.currentMidiRequest)));
}

TickAction Tick(EditState& state) {
    if (!state.initDone) {
        if (state.edit_State == Edit_State::UPDATE_CONTROLS) {
            state.edit_State = Edit_State::DONE;
            state.initDone = true;
            state.waitingForResponseFromIntegra7 = 0;
            return TickAction::BUILD_FIRST_PAGE;
        }
        if (state.edit_State == Edit_State::WAITING) {
            if (++state.waitingForResponseFromIntegra7 > FIRST_READ_LIMIT_TICKS) return TickAction::FIRST_READ_TIMED_OUT;
            switch (CheckShortReply(state)) {
                case ShortReply::ASK_AGAIN: return TickAction::ASK_AGAIN;
                case ShortReply::MISSING: return TickAction::FIRST_READ_TIMED_OUT;
                case ShortReply::NO: break;
            }
        } else {
            state.waitingForResponseFromIntegra7 = 0;
        }
        return TickAction::NOTHING;
    }
    if (state.edit_State == Edit_State::DONE && state.currentMidiRequest == R::NONE) {
        state.edit_State = Edit_State::NONE;
        return TickAction::NOTHING;
    }
    if (state.edit_State == Edit_State::NONE && state.currentMidiRequest == R::NONE) {
        if (state.handleControlEvents) return TickAction::NOTHING;
        state.handleControlEvents = true;
        return TickAction::CONTROLS_ON;
    }
    if (state.edit_State == Edit_State::DONE) {
        state.edit_State = Edit_State::NONE;
        state.currentMidiRequest = R::NONE;
        return TickAction::REFRESH_PAGE;
    }
    if (state.edit_State == Edit_State::WAITING) {
        const ShortReply shortReply = CheckShortReply(state);
        if (shortReply == ShortReply::ASK_AGAIN) return TickAction::ASK_AGAIN;
        if (++state.waitingForReRead > REREAD_LIMIT_TICKS || shortReply == ShortReply::MISSING) {
            state.edit_State = Edit_State::NONE;
            state.currentMidiRequest = R::NONE;
            state.pendingAddress.reset();
            state.waitingForReRead = 0;
            state.replyData.clear();
            return TickAction::REREAD_TIMED_OUT;
        }
    }
    return TickAction::NOTHING;
}

TickAction ReadEnded(EditState& state) {
    if (!state.initDone && state.edit_State == Edit_State::UPDATE_CONTROLS) {
        state.edit_State = Edit_State::NONE;
        state.initDone = true;
        state.waitingForResponseFromIntegra7 = 0;
        return TickAction::BUILD_FIRST_PAGE;
    }
    if (state.initDone && state.edit_State == Edit_State::DONE && state.currentMidiRequest != R::NONE) {
        state.edit_State = Edit_State::NONE;
        state.currentMidiRequest = R::NONE;
        return TickAction::REFRESH_PAGE;
    }
    return TickAction::NOTHING;
}

}  // namespace velmora::editor
