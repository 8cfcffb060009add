#pragma once
// The Save file and Load file pages at work. Save file reads the whole tone of the part from the
// module first (every partial or key and the MFX block) and writes the file when the last block is
// in; a silent module or leaving the page ends it with nothing written. Load file reads a file of the
// tone type, refuses one that does not fit before anything is sent, and sends the whole tone to the
// part; while the module's ports are lost it sends nothing and says so. Neither page picks a file by being shown: the user's click on its button does. The
// controller knows the page by its controls' names in the grid and the program by its services.
#include "core/sysex.h"
#include "editor/edit_state.h"
#include "editor/kit/page_description.h"
#include "editor/kit/status_kind.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class QWidget;

namespace velmora::platform {
class Dialogs;
class FilePicker;
}  // namespace velmora::platform

namespace velmora::editor {

class ControlsGrid;
struct ToneFileSaveRead;

class ToneFileController : public QObject {
    Q_OBJECT
public:
    struct Services {
        // While a save reads, the state is not Ready (EditState::fileSaveReading): the page refuses
        // selectors and controls as during a re-read, so no other request or change meets its replies.
        EditState* state = nullptr;
        // To the module; false when the message did not leave (the sender shows why).
        std::function<bool(const core::Bytes&)> send;
        std::function<QString()> linkError;  // why the last message did not leave
        // While the module's ports are lost, what the link says of it; empty otherwise.
        std::function<QString()> lostText;
        platform::Dialogs* dialogs = nullptr;
        platform::FilePicker* picker = nullptr;
        QWidget* dialogParent = nullptr;
        std::function<void(bool on)> waiting;
        // A line for the page's status: why a file the user chose was not loaded or saved.
        std::function<void(const QString& text, StatusKind kind)> showStatus;
        // A loaded file's tone is the edited tone now: the page shows it, from its first page.
        std::function<void()> loaded;
        // Only part of a file reached the part, which now holds neither tone: the page reads it again.
        std::function<void()> readAgain;
    };

    ToneFileController(Services services, QObject* parent = nullptr);
    ~ToneFileController() override;

    // The Save file or Load file page: its button and the line beside it.
    static PageSpec Page(bool load);
    // Wires the page's button once the grid shows Page(load).
    void Wire(ControlsGrid& grid, bool load);
    // A reply for the save's read; false for any other message, which is the page's.
    bool TakeReply(std::span<const std::uint8_t> message);
    // The page is left: a save that reads ends with nothing written, later answers do nothing.
    void Leave();

private:
    void Save();
    void Load();
    // True, with the status that says why, when a file chosen for a tone of `chosenFor` cannot be
    // loaded or saved now: the tone is being read, or the part holds a tone of another type.
    bool RefusedAfterPick(ProgramType chosenFor, const char* extension, bool load);
    // True, with the link's lost text after `said` as the status, while the module's ports are lost:
    // nothing of a file would reach the module, so nothing of it is sent.
    bool RefusedWhileLost(const QString& said);
    void FinishSave(const QString& error);
    // The partial (or a drum kit's key) the page shows, counted from 0.
    int ShownPartialOrKey() const;

    Services services;
    QPointer<ControlsGrid> grid;
    std::unique_ptr<ToneFileSaveRead> save;
    QTimer wait;  // for each block of the save's read
    bool leaving = false;
};

}  // namespace velmora::editor
