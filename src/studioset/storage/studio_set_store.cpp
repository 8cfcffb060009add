#include "studioset/storage/studio_set_store.h"

#include "model/parameter_table.h"
#include "model/studio_set.h"

#include <algorithm>

namespace velmora::studioset {
namespace {

constexpr core::Address kStoreAddress = {0x0F, 0x00, 0x10, 0x00};

// Where the current studio set keeps its name: the common block's name parameter, which the map
// puts at the block's start.
std::optional<core::Address> NameAddress() {
    const model::MapParameter* name = model::ParameterTable::Get().Find("NEFC_NAME");
    const auto block = model::StudioSetBlockAddress(model::StudioSetBlock::Common);
    if (name == nullptr || !block || name->offset != 0 || name->size != kStudioSetNameLength) return std::nullopt;
    return block;
}

}  // namespace

std::string StoredStudioSetName(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text.substr(0, std::min<std::size_t>(text.size(), kStudioSetNameLength)))
        out.push_back(c >= 32 && c <= 126 ? static_cast<char>(c) : '?');
    out.resize(kStudioSetNameLength, ' ');
    return out;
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
    if (slot < 0 || slot >= kUserStudioSets) return {};
    const core::Address size = {kStudioSetBankMsb, 0x00, static_cast<std::uint8_t>(slot), 0x7F};
    return core::SystemExclusiveRQ1Message(kStoreAddress, size);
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
    return std::string(message.begin() + 11, message.begin() + 11 + kStudioSetNameLength);
}

std::vector<core::Bytes> StudioSetStoreMessages(int slot, std::string_view storedName) {
    return {StudioSetNameMessage(storedName), StudioSetStoreRequest(slot), CurrentNameRequest()};
}

std::vector<core::Bytes> StudioSetDeleteMessages(int slot, std::string_view currentName) {
    const std::string empty = StoredStudioSetName(std::u32string(kEmptySlotName.begin(), kEmptySlotName.end()));
    return {StudioSetNameMessage(empty), StudioSetStoreRequest(slot), CurrentNameRequest(),
            StudioSetNameMessage(currentName)};
}

StudioSetStore::StudioSetStore(Send send, QObject* parent, int confirmMs)
    : QObject(parent), send(std::move(send)), confirmMs(confirmMs) {
    confirmWait.setSingleShot(true);
    connect(&confirmWait, &QTimer::timeout, this, [this] {
        if (!pending) return;
        const bool deleted = pending->deleted;
        pending.reset();
        emit Failed(deleted ? tr("The INTEGRA-7 did not answer after the delete, so the slot may not have been emptied. "
                                 "The lists are as they were; check the connection and try again.")
                            : tr("The INTEGRA-7 did not answer after the store, so the studio set may not have been "
                                 "stored. The lists and the name are as they were; check the connection and store again."));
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

namespace {
// Store and delete send the name, the store request and the confirming request first, in this order.
constexpr std::size_t kConfirmIndex = 2;
}  // namespace

bool StudioSetStore::Run(int slot, std::vector<core::Bytes> messages, std::string slotName, std::string expectedAnswer,
                         bool deleted) {
    if (pending) return false;
    for (const auto& m : messages)
        if (m.empty()) return false;  // checked whole before the first leaves
    // Once the confirming request has left, its answer decides, whatever comes after it.
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (send(messages[i])) continue;
        if (i <= kConfirmIndex) return false;
        break;
    }
    pending = Pending{slot, std::move(slotName), std::move(expectedAnswer), deleted};
    confirmWait.start(confirmMs);
    return true;
}

bool StudioSetStore::Reply(std::span<const std::uint8_t> message) {
    if (!pending) return false;
    const auto answer = CurrentNameAnswer(message);
    if (!answer) return false;
    confirmWait.stop();
    const Pending done = *pending;
    pending.reset();
    if (*answer != done.expectedAnswer) {
        emit Failed(tr("After the %1 the INTEGRA-7 names its studio set \"%2\", not \"%3\", so it did not take it. The "
                       "lists are as they were.")
                        .arg(done.deleted ? tr("delete") : tr("store"), QString::fromLatin1(answer->c_str()),
                             QString::fromLatin1(done.expectedAnswer.c_str())));
        return true;
    }
    emit Done(done.slot, QString::fromLatin1(done.slotName.c_str()), done.deleted);
    return true;
}

void StudioSetStore::Abandon() {
    confirmWait.stop();
    pending.reset();
}

}  // namespace velmora::studioset
