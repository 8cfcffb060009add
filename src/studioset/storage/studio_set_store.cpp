#include "studioset/storage/studio_set_store.h"

#include "base/printable_ascii.h"
#include "model/parameter_table.h"
#include "model/studio_set.h"
#include "model/user_memory.h"

#include <algorithm>

namespace velmora::studioset {
namespace {

// Where the current studio set keeps its name: the common block's name parameter, which the map
// puts at the block's start.
std::optional<core::Address> NameAddress() {
    const model::MapParameter* name = model::MapParameterOf(&model::StudioSet_Common::Name);
    const auto block = model::StudioSetBlockAddress(model::StudioSetBlock::Common);
    if (name == nullptr || !block || name->offset != 0 || name->size != kStudioSetNameLength) return std::nullopt;
    return block;
}

}  // namespace

std::string StoredStudioSetName(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text.substr(0, std::min<std::size_t>(text.size(), kStudioSetNameLength)))
        out.push_back(base::IsPrintableAscii(c) ? static_cast<char>(c) : '?');
    return base::FixedLengthName(out, kStudioSetNameLength);
}

bool IsEmptySlotName(std::string_view name) { return name.starts_with(kEmptySlotName); }

std::string SlotEntry(int slot, std::string_view name) {
    const std::string number = std::to_string(slot + 1);
    return (number.size() < 2 ? "0" + number : number) + " " + std::string(name);
}

core::Bytes StudioSetNameMessage(std::string_view storedName) {
    const auto address = NameAddress();
    if (!address || storedName.size() != kStudioSetNameLength) return {};
    const core::Bytes data(storedName.begin(), storedName.end());
    return core::SystemExclusiveDT1Message(*address, data);
}

core::Bytes StudioSetStoreRequest(int slot) {
    if (slot < 0 || slot >= model::kUserStudioSets) return {};
    const core::Address size = {model::kStudioSetBankMsb, 0x00, static_cast<std::uint8_t>(slot), 0x7F};
    return core::SystemExclusiveRQ1Message(model::kStoreRequestAddress, size);
}

core::Bytes CurrentNameRequest() {
    const auto address = NameAddress();
    if (!address) return {};
    return core::SystemExclusiveRQ1Message(*address, core::SizeBytes(kStudioSetNameLength));
}

std::optional<std::string> CurrentNameAnswer(std::span<const std::uint8_t> message) {
    const auto address = NameAddress();
    if (!address || !core::IsIntegraDt1(message) || message.size() != core::DT1_OVERHEAD_BYTES + kStudioSetNameLength)
        return std::nullopt;
    if (core::MessageAddress(message) != address) return std::nullopt;
    const auto name = message.subspan(core::DT1_DATA_START, kStudioSetNameLength);
    return std::string(name.begin(), name.end());
}

std::vector<core::Bytes> StudioSetStoreMessages(int slot, std::string_view storedName) {
    return {StudioSetNameMessage(storedName), StudioSetStoreRequest(slot), CurrentNameRequest()};
}

std::vector<core::Bytes> StudioSetDeleteMessages(int slot, std::string_view currentName) {
    const std::string empty = StoredStudioSetName(std::u32string(kEmptySlotName.begin(), kEmptySlotName.end()));
    return {StudioSetNameMessage(empty), StudioSetStoreRequest(slot), CurrentNameRequest(),
            StudioSetNameMessage(currentName)};
}

StudioSetStore::StudioSetStore(Send send, QObject* parent, int confirmMs, Clock clock)
    : QObject(parent), send(std::move(send)), clock(std::move(clock)), confirmMs(confirmMs) {
    confirmWait.setSingleShot(true);
    // The wait can be many seconds behind a burst: a coarse timer would end it a second late.
    confirmWait.setTimerType(Qt::PreciseTimer);
    connect(&confirmWait, &QTimer::timeout, this, [this] {
        const auto gaveUp = confirmations.GiveUp();
        if (!gaveUp) return;
        emit NotConfirmed(gaveUp->slot);
        emit Failed(gaveUp->deleted
                        ? tr("The INTEGRA-7 did not answer after the delete, so the slot may not have been emptied. "
                             "It is listed as not confirmed; check the connection and try again.")
                        : tr("The INTEGRA-7 did not answer after the store, so the studio set may not have been "
                             "stored. The slot is listed as not confirmed, the name is as it was; check the "
                             "connection and store again."));
    });
}

bool StudioSetStore::Store(int slot, std::string_view storedName) {
    return Run(slot, StudioSetStoreMessages(slot, storedName), std::string(storedName), std::string(storedName), false);
}

bool StudioSetStore::Delete(int slot, std::string_view currentName) {
    const std::string empty = StoredStudioSetName(std::u32string(kEmptySlotName.begin(), kEmptySlotName.end()));
    // The confirming request goes before the name is put back, so its answer is the empty slot's name.
    return Run(slot, StudioSetDeleteMessages(slot, currentName), empty, empty, true);
}

std::optional<int> StudioSetStore::WaitingSlot() const {
    const auto& waiting = confirmations.Waiting();
    return waiting ? std::optional<int>(waiting->store.slot) : std::nullopt;
}

bool StudioSetStore::WaitingDelete() const {
    const auto& waiting = confirmations.Waiting();
    return waiting && waiting->store.deleted;
}

namespace {
// Store and delete send the name, the store request and the confirming request first, in this order.
constexpr std::size_t kStoreRequestIndex = 1;
constexpr std::size_t kConfirmIndex = 2;
}  // namespace

bool StudioSetStore::Run(int slot, std::vector<core::Bytes> messages, std::string slotName, std::string expectedAnswer,
                         bool deleted) {
    if (Waiting()) return false;
    for (const auto& m : messages)
        if (m.empty()) return false;  // checked whole before the first leaves
    const auto confirmAddress = core::MessageAddress(messages[kConfirmIndex]);
    if (!confirmAddress) return false;
    // Once the confirming request has left, its answer decides, whatever comes after it.
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (send(messages[i])) continue;
        if (i > kConfirmIndex) break;
        // The store request left: the slot may hold the set, but no answer will say so, nor can an
        // answer still owed to an earlier store into the slot (it was asked before this store).
        if (i > kStoreRequestIndex) {
            confirmations.NoLongerCount([slot](const Pending& owed) { return owed.slot == slot; });
            emit NotConfirmed(slot);
        }
        return false;
    }
    const core::SendClock* sendClock = clock ? clock() : nullptr;
    // The wait starts when the confirming request can have left. The clock is read after the last
    // message, so a delete's wait also covers the name put back behind it: a few milliseconds more.
    const std::uint64_t request = sendClock ? sendClock->LastRequestFor(*confirmAddress) : 0;
    const auto queued = sendClock ? sendClock->UntilLeft() : std::chrono::milliseconds::zero();
    confirmations.Await(Pending{slot, std::move(slotName), std::move(expectedAnswer), deleted}, *confirmAddress, request);
    confirmWait.start(queued + std::chrono::milliseconds(confirmMs));
    return true;
}

bool StudioSetStore::Reply(std::span<const std::uint8_t> message) {
    const auto answer = CurrentNameAnswer(message);
    if (!answer) return false;
    using Kind = core::Confirmations<Pending>::Kind;
    // Every store and delete asks for the same name: the form alone does not tell whose answer it is.
    const auto taken = confirmations.Take([](const auto&) { return true; },
                                          [&](const auto& awaited) { return *answer == awaited.store.expectedAnswer; },
                                          clock ? clock() : nullptr);
    if (taken.kind == Kind::NONE) return false;
    const Pending& done = *taken.store;
    switch (taken.kind) {
        case Kind::NONE:
        case Kind::STALE: return true;  // the slot stays not confirmed
        case Kind::LATE:
            emit ConfirmedLate(done.slot, QString::fromLatin1(done.slotName.c_str()), done.deleted);
            return true;
        case Kind::IN_TIME:
        case Kind::IN_TIME_OTHER: break;
    }
    confirmWait.stop();
    if (taken.kind == Kind::IN_TIME_OTHER) {
        // The store request reached the module before its confirming request: the slot may hold the
        // current set under the name the module gave.
        emit NotConfirmed(done.slot);
        emit Failed(tr("After the %1 the INTEGRA-7 names its studio set \"%2\", not \"%3\", so the slot may not hold "
                       "what was asked. It is listed as not confirmed.")
                        .arg(done.deleted ? tr("delete") : tr("store"), QString::fromLatin1(answer->c_str()),
                             QString::fromLatin1(done.expectedAnswer.c_str())));
        return true;
    }
    emit Done(done.slot, QString::fromLatin1(done.slotName.c_str()), done.deleted);
    return true;
}

void StudioSetStore::Abandon() {
    confirmWait.stop();
    confirmations.Forget();
}

}  // namespace velmora::studioset
