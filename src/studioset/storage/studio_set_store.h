#pragma once
// Storing the module's current studio set into one of its 64 user slots, and emptying a slot.
//
// The name goes to the current studio set's common block (exactly its 16 name bytes: the bytes
// behind them are other parameters), then the store request names the slot. Right after it one RQ1
// asks for the current set's name, which changes nothing: MIDI keeps order, so its answer shows that
// the store before it arrived. Only then do the slot list, the shared studio-set names and the
// model's name change; without the answer nothing changes and the user is told.
//
// A delete stores the current set under the empty slot's name "INIT STUDIO" and then puts the
// current set's own name back (the name went to the current set, which the user still edits).
#include "core/midi.h"
#include "core/sysex.h"
#include "studioset/page_model.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::studioset {

inline constexpr int kStudioSetNameLength = 16;
inline constexpr std::string_view kEmptySlotName = "INIT STUDIO";
// The shared names' entry of a slot whose store or delete the module did not confirm: it may hold
// what was stored or what it held before, so it is neither empty nor any set's name, and a store into
// it asks. It stays until the next scan, or until the answer comes after all.
inline constexpr std::string_view kNotConfirmedSlotName = "(not confirmed)";
// How long a store or delete waits for the answer that confirms it.
inline constexpr int kStudioSetStoreConfirmMs = 2000;

// The name as it is sent: the first 16 characters, each outside 32-126 as '?', padded with blanks.
std::string StoredStudioSetName(std::u32string_view text);
// A slot of that name holds no studio set (the module's own mark of an empty slot begins it).
bool IsEmptySlotName(std::string_view name);
// The slot's entry in the slot list and the studio-set selector: "05 name" for slot index 4.
std::string SlotEntry(int slot, std::string_view name);

// The name DT1 (16 bytes at the current studio set's name), the store request for slot 0-63 and
// the request that confirms them; an empty message for a slot out of range.
core::Bytes StudioSetNameMessage(std::string_view storedName);
core::Bytes StudioSetStoreRequest(int slot);
core::Bytes CurrentNameRequest();
// The 16 characters when the message is the module's answer to CurrentNameRequest().
std::optional<std::string> CurrentNameAnswer(std::span<const std::uint8_t> message);

// Everything a store sends, in order: name, store request, confirming request.
std::vector<core::Bytes> StudioSetStoreMessages(int slot, std::string_view storedName);
// Everything a delete sends, in order: the empty slot's name, the store request, the confirming
// request, the current set's name put back.
std::vector<core::Bytes> StudioSetDeleteMessages(int slot, std::string_view currentName);

// Runs one store or delete at a time over a Send and the module's replies. Its wait for the
// confirming answer starts when the request can have left by the output port's clock.
class StudioSetStore : public QObject {
    Q_OBJECT
public:
    using Send = std::function<bool(const core::Bytes&)>;
    // The output port's clock; none (or a null one): the wait starts when the request is handed on,
    // and an answer after the wait never counts.
    using Clock = std::function<const core::SendClock*()>;
    explicit StudioSetStore(Send send, QObject* parent = nullptr, int confirmMs = kStudioSetStoreConfirmMs,
                            Clock clock = {});

    // False, and nothing is kept waiting, when a message did not leave. When the store request had
    // left, the slot is not confirmed (NotConfirmed comes first).
    bool Store(int slot, std::string_view storedName);
    bool Delete(int slot, std::string_view currentName);
    // True when the message was an awaited answer, in its wait or after it (then Done, Failed or
    // ConfirmedLate has been emitted, or the answer came too late to count).
    bool Reply(std::span<const std::uint8_t> message);
    bool Waiting() const { return confirmations.Waiting().has_value(); }
    // The slot of the store or delete that waits.
    std::optional<int> WaitingSlot() const;
    // The one that waits is a delete.
    bool WaitingDelete() const;
    // Forgets a store still waiting and every answer still owed: they change nothing any more.
    void Abandon();

signals:
    // The module confirmed: `slot` now holds `slotName` (the empty slot's name after a delete).
    void Done(int slot, const QString& slotName, bool deleted);
    // The same, by an answer that came after its wait and still counts.
    void ConfirmedLate(int slot, const QString& slotName, bool deleted);
    void Failed(const QString& why);
    // What `slot` holds is not known: the store request left, but no answer in time said it was taken.
    void NotConfirmed(int slot);

private:
    bool Run(int slot, std::vector<core::Bytes> messages, std::string slotName, std::string expectedAnswer, bool deleted);
    struct Pending {
        int slot = 0;
        std::string slotName;
        std::string expectedAnswer;
        bool deleted = false;
    };
    Send send;
    Clock clock;
    core::Confirmations<Pending> confirmations;
    QTimer confirmWait;
    int confirmMs;
};

}  // namespace velmora::studioset
