#pragma once
// The Save/Delete page at work: it gives the page as data (from the edited tone and the user-tone
// names), keeps the Save button to the rules of tone_storage.h while the user types a name and picks
// a slot, and stores the edited tone into a user slot or empties one when asked, after a question
// wherever the slot may hold a tone. It knows the page only by its controls' names in the grid that
// shows it, and the rest of the program only by the services it is given.
#include "core/midi.h"
#include "core/sysex.h"
#include "editor/edit_state.h"
#include "editor/kit/page_description.h"
#include "editor/kit/status_kind.h"
#include "editor/storage/tone_storage.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QWidget;

namespace velmora::core {
class CommonState;
}
namespace velmora::platform {
class Dialogs;
}

namespace velmora::editor {

class ControlsGrid;

class SaveDeleteController : public QObject {
    Q_OBJECT
public:
    struct Services {
        EditState* state = nullptr;
        // The shared state as the page holds it (it may come later than the controller): the tone
        // lists a store or delete changes, the current tone, whether the vendor's driver is in use.
        const std::shared_ptr<core::CommonState>* common = nullptr;
        // To the module; false when the message did not leave (the sender shows why).
        std::function<bool(const core::Bytes&)> send;
        platform::Dialogs* dialogs = nullptr;
        QWidget* dialogParent = nullptr;
        std::function<void(bool on)> waiting;
        std::function<void(const QString& text, StatusKind kind)> showStatus;
        // The category a stored tone is filed under in the catalogue.
        std::function<std::string()> category;
        // After a store or delete: the tone's name may have changed, and the page is shown again
        // with events off (from the first page when `firstPage`).
        std::function<void(bool firstPage)> showAgain;
        // How long a store waits for the answer that confirms it, from when its request can have left.
        int confirmMs = STORE_CONFIRM_MS;
        // The output port's clock; without one, the link's of the shared state.
        std::function<const core::SendClock*()> clock;
    };

    SaveDeleteController(Services services, QObject* parent = nullptr);

    // The page for the edited tone and part.
    PageSpec Page() const;
    // Wires the page's controls once the grid shows Page(); each build has new controls, so each
    // gets exactly one handler.
    void Wire(ControlsGrid& grid);
    // The page is left: answers that come later store and delete nothing.
    void Leave();
    // A message from the module; true when it was the answer a store waits for.
    bool TakeReply(std::span<const std::uint8_t> message);
    // A store was sent and waits for the module's confirming answer.
    bool Confirming() const { return confirmations.Waiting().has_value(); }
    // The module's port was lost: a store still unconfirmed counts as not done, and answers still
    // owed went with the port.
    void LinkLost(const QString& text);
    // What the module's return is to say of a store or delete that the loss cut off, once: its slot
    // may or may not hold what was sent. Empty when there was none.
    QString TakeCutOffByLoss();
    // What Save and Delete do once any question is answered: the edited tone into slot `slot` (from
    // 0) under `name`, or the slot emptied.
    void Store(int slot, const QString& name);
    void Delete(int slot);

private:
    // Why Save and Delete cannot go on now, said as a status of its kind; none when they can.
    struct Refused {
        QString text;
        StatusKind kind;
    };
    std::optional<Refused> Refusal() const;
    const core::MIDI* Link() const;
    // The status for an answer refused (a Yes to a question about the module's slots given once the
    // module was lost after it was asked): a failure, shown while the page stays.
    void ShowRefusal(const QString& text);
    // Whether the vendor's USB audio driver is in use: no store or delete is offered then.
    bool DriverInUse() const;
    bool StillOnThePage(ProgramType type) const;
    void SaveClicked();
    void DeleteClicked();
    core::CommonState* Common() const;
    const core::SendClock* Clock() const;

    // What a sent store or delete changes once the module has confirmed it.
    struct PendingStore {
        ProgramType type;
        int slot;
        std::string stored;
        std::string category;  // the catalogue's, as the editor showed it at the store
        bool deleted = false;
        std::string answer;    // the name the confirming answer carries when the module took it
    };
    // Sends the messages and then the confirming request, and waits for its answer; false when one
    // did not leave (the user has been told). `after` follows the confirming request, so the module
    // takes it once it has answered that (a delete's name put back).
    bool Send(std::vector<core::Bytes> messages, PendingStore store, std::vector<core::Bytes> after = {});
    // The lists (and, while the editor still shows that tone, its name) take a confirmed store.
    void Apply(const PendingStore& done);
    // The page after a confirmed store or delete, when the user is still on it and it is idle.
    void ShowDone(ProgramType type, bool firstPage);
    void StoreNotConfirmed(const QString& why);
    // The slot may hold the store's tone or not: it is listed so, and a store into it asks.
    void MarkNotConfirmed(const PendingStore& store);

    core::Confirmations<PendingStore> confirmations;
    QTimer confirmWait;

    Services services;
    QPointer<ControlsGrid> grid;
    std::vector<std::string> slotEntries;  // the slot list as built
    // The slot just stored into, which the next build of the page shows selected.
    struct StoredSlot {
        ProgramType type;
        int slot;
    };
    std::optional<StoredSlot> storedSlot;
    // The store or delete under way when the module was lost, until its return says so.
    std::optional<PendingStore> cutOffByLoss;
    bool leaving = false;
};

}  // namespace velmora::editor
