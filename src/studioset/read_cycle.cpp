#include "studioset/read_cycle.h"

#include "base/printable_ascii.h"
#include "core/received_data.h"
#include "core/reply_rule.h"
#include "core/tone_types.h"
#include "editor/kit/edit_address.h"
#include "editor/kit/tone_type.h"
#include "model/user_memory.h"

namespace velmora::studioset {
namespace {

using model::StudioSetBlock;

std::optional<core::Address> Sum(const core::Address& a, const core::Address& b) {
    const auto s = editor::AddBytes128(a, b);
    if (!s || s->size() != 4) return std::nullopt;
    return core::Address{(*s)[0], (*s)[1], (*s)[2], (*s)[3]};
}

// The tone type the part's bank select names; none when it names none the module has.
const editor::ToneTypeDescription* ToneTypeOfPart(const model::StudioSet& set, int part) {
    const auto& main = set.PartMainSettings[static_cast<std::size_t>(part)];
    if (!main || !main->ToneBankSelectMSB || !main->ToneBankSelectLSB) return nullptr;
    const auto simple = core::ClassifyBankSelect(*main->ToneBankSelectMSB, *main->ToneBankSelectLSB).SimpleToneType;
    for (const auto& d : editor::ToneTypeDescriptions())
        if (d.simple == simple) return &d;
    return nullptr;
}

}  // namespace

ReadCycle::ReadCycle(PageModel& model, Send send, QObject* parent)
    : QObject(parent), model(model), send(std::move(send)) {
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &ReadCycle::TimeOut);
}

bool ReadCycle::ReadIdentity() { return Start(ReadKind::IDENTITY, {{StepKind::IDENTITY}}); }

bool ReadCycle::ReadAll(bool withSystemCommon) {
    const int shown = model.state.currentPart;
    if (shown < 0 || shown >= model::StudioSet::kParts) return false;
    std::vector<Step> plan;
    if (withSystemCommon) plan.push_back({StepKind::BLOCK, StudioSetBlock::SystemCommon, 0});
    for (const auto b : {StudioSetBlock::Common, StudioSetBlock::Chorus, StudioSetBlock::Reverb,
                         StudioSetBlock::MotionalSurround, StudioSetBlock::MasterEQ})
        plan.push_back({StepKind::BLOCK, b, 0});
    for (int p = 0; p < model::StudioSet::kParts; ++p) plan.push_back({StepKind::BLOCK, StudioSetBlock::Part, p});
    plan.push_back({StepKind::TONE_NAME, StudioSetBlock::Part, shown});
    for (int c = 0; c < model::StudioSet::kChannels; ++c) plan.push_back({StepKind::BLOCK, StudioSetBlock::Midi, c});
    for (int p = 0; p < model::StudioSet::kParts; ++p) plan.push_back({StepKind::BLOCK, StudioSetBlock::PartEQ, p});
    if (Running()) return false;
    // What is read belongs to one studio set: nothing of the set shown before is kept but the
    // system's own settings, which another studio set does not change.
    auto system = std::move(model.set.SystemCommon);
    model.set = model::StudioSet{};
    if (!withSystemCommon) model.set.SystemCommon = std::move(system);
    model.toneNames.fill(std::nullopt);
    return Start(withSystemCommon ? ReadKind::FULL : ReadKind::FULL_FROM_COMMON, std::move(plan));
}

bool ReadCycle::ReadPart(int part) {
    if (part < 0 || part >= model::StudioSet::kParts) return false;
    return Start(ReadKind::PART, {{StepKind::BLOCK, StudioSetBlock::Part, part},
                                  {StepKind::TONE_NAME, StudioSetBlock::Part, part},
                                  {StepKind::PHASE_LOCK_OF_PART, StudioSetBlock::Midi, part},
                                  {StepKind::BLOCK, StudioSetBlock::PartEQ, part}});
}

bool ReadCycle::ReadToneName(int part) {
    if (part < 0 || part >= model::StudioSet::kParts) return false;
    return Start(ReadKind::TONE_NAME, {{StepKind::TONE_NAME, StudioSetBlock::Part, part}});
}

bool ReadCycle::Start(ReadKind read, std::vector<Step> plan) {
    if (Running()) return false;
    kind = read;
    steps = std::move(plan);
    next = 0;
    answered = false;
    if (read == ReadKind::IDENTITY) identityRefused = false;
    SendNext();
    return true;
}

std::optional<ReadCycle::Pending> ReadCycle::RequestOf(const Step& step) const {
    switch (step.kind) {
        case StepKind::IDENTITY: {
            const auto address = model::StudioSetSelectAddress();
            if (!address) return std::nullopt;
            return Pending{step, *address, model::kStudioSetSelectSize};
        }
        case StepKind::BLOCK: {
            const auto address = model::StudioSetBlockAddress(step.block, step.index);
            const int size = model::StudioSetBlockSize(step.block);
            if (!address || size <= 0) return std::nullopt;
            return Pending{step, *address, static_cast<std::uint32_t>(size)};
        }
        case StepKind::TONE_NAME: {
            const auto* type = ToneTypeOfPart(model.set, step.index);
            if (type == nullptr) return std::nullopt;
            const auto base = editor::BlockBase(type->type, editor::ParameterPage::COMMON);
            const auto address = base ? Sum(*base, editor::PartOffset(step.index)) : std::nullopt;
            if (!address || type->NameLength() <= 0) return std::nullopt;
            return Pending{step, *address, static_cast<std::uint32_t>(type->NameLength())};
        }
        case StepKind::PHASE_LOCK_OF_PART: {
            const auto& main = model.set.PartMainSettings[static_cast<std::size_t>(step.index)];
            if (!main || !main->ReceiveChannel) return std::nullopt;
            Step channel{StepKind::BLOCK, StudioSetBlock::Midi, *main->ReceiveChannel};
            return RequestOf(channel);
        }
    }
    return std::nullopt;
}

void ReadCycle::SendNext() {
    pending.reset();
    while (next < steps.size()) {
        const Step step = steps[next++];
        if (auto request = RequestOf(step)) {
            pending = *request;
            break;
        }
        // A step without a request: a tone name no type gives, a channel not known.
        if (step.kind == StepKind::TONE_NAME) model.toneNames[static_cast<std::size_t>(step.index)].reset();
    }
    if (!pending) {
        End();
        return;
    }
    Transmit();
    emit Progressed(StepsDone(), StepsTotal());
}

bool ReadCycle::Transmit() {
    gathered.clear();
    timedOut = false;
    notSent = false;
    const core::Bytes message = core::SystemExclusiveRQ1Message(pending->address, core::SizeBytes(pending->size));
    ++requestsSent;
    // The time-out runs from the moment the request leaves; a reply can come before the send returns.
    timer.start(timeoutMs);
    if (message.empty() || !send || !send(message)) {
        timer.stop();
        notSent = true;
        emit NotSent(*kind);
        return false;
    }
    return true;
}

bool ReadCycle::TryAgain() {
    if (!Running() || !pending || !Stalled()) return false;
    return Transmit();
}

void ReadCycle::Stop() {
    timer.stop();
    kind.reset();
    pending.reset();
    gathered.clear();
    timedOut = notSent = false;
}

bool ReadCycle::Reply(std::span<const std::uint8_t> message) {
    if (!pending || notSent) return false;
    const core::ReplyPiece piece =
        core::ReplyPieceOf(message, {pending->address, pending->size}, static_cast<std::uint32_t>(gathered.size()));
    if (piece == core::ReplyPiece::NONE) return false;
    // The whole answer anew (to the request sent again, or after a short piece).
    if (piece == core::ReplyPiece::START) gathered.clear();
    const auto carried = core::Dt1Data(message);
    gathered.insert(gathered.end(), carried.begin(), carried.end());
    // No piece runs past the end of what was asked, so the block is in when it reaches it.
    if (gathered.size() < pending->size) return true;
    timer.stop();
    // A late answer after a time-out is as good as one in time: the read goes on.
    timedOut = false;
    answered = true;
    core::Bytes data;
    data.swap(gathered);
    Take(data);
    SendNext();
    return true;
}

void ReadCycle::Take(const core::Bytes& data) {
    const Step& step = pending->step;
    const core::ReceivedData reply(core::SystemExclusiveDT1Message(pending->address, data));
    switch (step.kind) {
        case StepKind::IDENTITY: {
            // Only a user studio set is one this page can read and store: anything else stays unknown.
            const auto select = model::ReadStudioSetSelect(data);
            if (select && select->IsUserStudioSet()) {
                model.studioSetIndex = select->program;
            } else {
                model.studioSetIndex.reset();
                identityRefused = true;
            }
            break;
        }
        case StepKind::BLOCK: model.set.Read(step.block, step.index, reply); break;
        case StepKind::PHASE_LOCK_OF_PART: {
            const auto& main = model.set.PartMainSettings[static_cast<std::size_t>(step.index)];
            if (main && main->ReceiveChannel) model.set.Read(StudioSetBlock::Midi, *main->ReceiveChannel, reply);
            break;
        }
        case StepKind::TONE_NAME: {
            // The name as the tone's own reply has it, blanks kept; a character no name can hold
            // leaves the name unknown rather than shown wrong.
            std::string name(data.begin(), data.end());
            auto& shown = model.toneNames[static_cast<std::size_t>(step.index)];
            if (base::IsPrintableAscii(name)) shown = std::move(name);
            else shown.reset();
            break;
        }
    }
}

void ReadCycle::End() {
    timer.stop();
    const ReadKind ended = *kind;
    kind.reset();
    pending.reset();
    emit Progressed(StepsTotal(), StepsTotal());
    emit Finished(ended);
}

void ReadCycle::TimeOut() {
    if (!pending) return;
    timedOut = true;
    emit TimedOutWaiting(*kind, answered);
}

}  // namespace velmora::studioset
