#pragma once
// The studio-set page: the frame around the part panel, the second column and the storage bar. It
// asks the module which studio set is current, scans the 64 names when no page has (the main page's
// scan, after the main page's question: the scan loses the unsaved changes of the current set),
// reads the studio set and shows it; it switches the module to the studio set the user picks and
// reads that one, and reads a part anew when the user picks it. A pick that would start a read is
// refused while one runs. What goes wrong is said on the status line: a request without an answer
// offers "Try again", a lost link is named and nothing is sent until it is back. An entry whose very
// first request goes unanswered, or a read the lost link cuts off, leaves for the communication-error
// page, as start-up does; a store or delete whose answer the loss cuts off ends unconfirmed, its slot
// listed so, and the page stays and names it until the set has been read again. Whenever the module
// is back (switched off, it comes back with its stored set and not the edits), the page asks which
// set is current and reads it again before it takes a change; so does a file load cut off part-way. A
// question left open over the loss writes nothing on its "Yes". Building or showing the page sends
// nothing but the read's requests.
#include "core/page.h"
#include "core/status_line.h"
#include "editor/kit/status_kind.h"
#include "platform/midi_port.h"
#include "studioset/page_model.h"
#include "studioset/read_cycle.h"

#include <QMetaObject>
#include <QTimer>

#include <memory>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace velmora::core {
class CommonState;
}
namespace velmora::requests {
class ModuleRequests;
}

namespace velmora::studioset {

class PartPanel;
class SecondColumn;
class StorageBar;

class EditStudioSet : public core::Page {
    Q_OBJECT
public:
    explicit EditStudioSet(core::PageContext context, QWidget* parent = nullptr);
    ~EditStudioSet() override;
    void OnNavigatedTo(const core::NavParam& param) override;
    void OnLeaving() override;

    // A read or the name scan runs.
    bool Reading() const;
    // Reading, or a store or delete waits for its confirmation: nothing that starts a read is taken.
    bool Busy() const;

    // --- for tests ---
    std::shared_ptr<core::CommonState> commonState;
    PageModel model;
    ReadCycle* cycle = nullptr;
    std::unique_ptr<requests::ModuleRequests> nameScan;
    // How many full reads, part reads and tone-name reads have ended and been shown.
    int readsShown = 0;

    QLabel* PleaseWaitWhileScanning = nullptr;
    QProgressBar* Progress = nullptr;
    QWidget* MainStudioSet = nullptr;
    QComboBox* cbStudioSetSelector = nullptr;
    QComboBox* cbStudioSetPartSelector = nullptr;
    QComboBox* cbStudioSetPartSubSelector = nullptr;
    QWidget* Buttons = nullptr;
    QPushButton* btnStudioSetReturn = nullptr;
    core::StatusLine* tbStudioSetStatus = nullptr;
    QPushButton* btnStudioSetTryAgain = nullptr;
    PartPanel* partPanel = nullptr;
    SecondColumn* secondColumn = nullptr;
    StorageBar* storageBar = nullptr;

private:
    bool SendToModule(const core::Bytes& message);
    // What the panels send (a change, a store or delete, a file's values): SendToModule, and the
    // user has gone on from the line before.
    bool SendChange(const core::Bytes& message);
    // The status for a message the link refused, with the link's reason.
    void NotGot();
    void MessageReceived(const platform::MidiMessage& message);
    void ListenToInput();
    void IdentityRead();
    void AskNameScan();
    void StartNameScan();
    void NameScanEnded(bool answered);
    void StartFullRead(bool withSystemCommon);
    void ReadEnded(ReadKind kind);
    void ReadTimedOut(ReadKind kind, bool answered);
    void ReadNotSent();
    void LoadCutOff();
    void ReadAgain();
    void ShowProgress();
    void TryAgain();
    void StudioSetChosen(int index);
    bool SelectInModule(int index);
    void PartChosen(int index);
    void PartPageChosen(int index);
    void ToneWritten(int part);
    void ModuleLost();
    void ModuleBack();
    void LeaveForCommunicationError();
    void FillStudioSetSelector();
    void ShowReading(bool reading);
    void UpdateEditable();
    void SelectShown();
    // The status line, its text drawn in the colour of its kind; "Try again" beside it on request.
    void ShowStatus(const QString& text, editor::StatusKind kind, bool offerTryAgain = false);
    void ShowPanelStatus(const QString& text, editor::StatusKind kind);
    void ClearStatus();
    // One piece of the panels; true once they are complete.
    bool BuildSome();
    // The rest of the panels at once: a read is in.
    void FinishBuilding();
    void ConnectPanels();

    bool leaving = false;
    bool panelsBuilt = false;
    bool piecePending = false;  // a piece of the panels waits for the event loop
    bool entering = false;   // from the first request until the first full read has been shown
    bool linkLost = false;
    // The module may hold what the model does not (a file load stopped part-way, a module switched
    // off and on) until the studio set has been read again.
    bool readAgain = false;
    // The module came back and the set is being read again: the status says so once it is in.
    bool returned = false;
    // What the status adds while a store or delete the module's loss cut off may or may not have
    // happened, from the loss until the set has been read again.
    QString cutStore;
    // The line says a question's "Yes" wrote nothing, the module having been lost while it was open.
    bool lostWhileAskedShown = false;
    QMetaObject::Connection inputConnection;
    QTimer scanTimer;  // the name scan's own ticks, as the main page gives them
    // The progress bar moves once a frame at most, whatever the replies' pace: a paint costs about
    // as long as a reply takes on the wire.
    QTimer progressTimer;
    int progressDone = 0;
    int progressTotal = 1;
    QWidget* column = nullptr;
    QHBoxLayout* body = nullptr;
    QHBoxLayout* buttons = nullptr;
};

}  // namespace velmora::studioset
