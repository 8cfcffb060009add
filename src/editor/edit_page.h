#pragma once
// The tone edit page: reads the current part's tone from the module block by block, shows one
// parameter page of it at a time beside the parameter help, and turns every change the user makes
// into one DT1 message at the parameter's address. The page is the frame: the top bar (EditTopBar),
// the grid that renders a page description (ControlsGrid), and the controllers of the Save/Delete and
// file pages; the decisions live in plain C++ (tone_reader.h, change_table.h, mfx_pages.h,
// tone_pages.h, top_bar_rows.h).
//
// Every visit builds a new page object with a fresh EditState, its own timer and its own connection
// to MIDI input, all of which end when the page is left. Building or refreshing a page sends
// nothing: values are set with signals blocked, and only user signals (a slider the user moves, a
// combo box entry the user picks, a box the user ticks) reach the change path.
#include "core/page.h"
#include "editor/edit_state.h"
#include "editor/edit_top_bar.h"
#include "editor/kit/controls_grid.h"
#include "editor/kit/page_description.h"
#include "editor/tone_reader.h"
#include "help/help.h"
#include "help/help_panel.h"

// The page's own widgets, which its users reach by name.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::core {
class MIDI;
}  // namespace velmora::core

namespace velmora::editor {

class SaveDeleteController;
class ToneFileController;

class Edit : public core::Page, public EditTopBar {
    Q_OBJECT
public:
    static constexpr int TIMER_INTERVAL_MS = 100;

    explicit Edit(core::PageContext context, QWidget* parent = nullptr);
    ~Edit() override;

    void OnNavigatedTo(const core::NavParam& param) override;
    void OnLeaving() override;

    std::shared_ptr<core::CommonState> commonState;
    EditState state;
    std::unique_ptr<help::Help> Help;

    // The grid the page descriptions are rendered in, and the help beside it.
    editor::ControlsGrid* ControlsGrid = nullptr;
    help::HelpPanel* HelpGrid = nullptr;

    // The page on show, as built.
    const PageSpec& ShownPage() const { return ControlsGrid->Page(); }
    // A control of the page on show by its name.
    template <class W>
    W* Control(const QString& name) const {
        return ControlsGrid->Control<W>(name);
    }

    // Rebuilds made, for tests and benchmarks.
    int pageBuilds = 0;

    // Builds the page of `currentParameterPageIndex` (plain rebuild, nothing sent).
    void ShowCurrentPage();
    // Empties the controls grid and builds the page given (what ShowCurrentPage does with its page).
    void ShowPage(const PageSpec& page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Edit_Init();
    void Waiting(bool on);
    bool Send(const Bytes& message);
    void SendRequest(const Bytes& message);
    void Timer_Tick();
    // What a reply or the timer left for the page to do.
    void Act(TickAction action);
    void Edit_MidiInPort_MessageReceived(const platform::MidiMessage& message);
    void ShowModuleDidNotAnswer();
    // The module's ports went away or came back.
    void ModuleLost();
    void ModuleBack();
    // While the tone is read again after the module's return: the page's controls greyed, as none
    // is taken (Return stays open).
    void LockWhileReadAgain(bool locked);
    // True, with the status that says why, while the tone is read again after the module's return.
    bool RefusedWhileReadAgain();
    // True, with the status that says why, while the module's ports are lost: no question is asked
    // whose Yes could only be refused, nor one about a module that is not there.
    bool RefusedWhileLost();
    // The status for an answer refused (a question's Yes given once the module was lost after it was
    // asked): a failure, shown while the page stays.
    void ShowRefusal(const QString& text);
    const core::MIDI* Link() const;
    // After a full read: the top bar, the page and its help.
    void EditTone_UpdateControls();

    // What the user does in the grid.
    void ControlFocused(QWidget* control, const CellSpec& cell);
    void ControlChanged(QWidget* control, const CellSpec& cell, const ControlValue& value);
    void HandleMfxControl(const CellSpec& cell, const ControlValue& value);
    void GenericHandler(QWidget* control, const CellSpec& cell, const ControlValue& value);
    void HandleCommonMFX(int row);
    void RenameShownKey(const std::string& name);
    // Shows the time row or the note row of the Hz/Note or Ms/Note switch at page position j.
    void SwitchRateRows(const QComboBox* combo, int j);
    void DeferRebuild();

    // The top bar's handlers.
    void cbEditTone_ParameterPages_SelectionChanged(int index);
    void cbEditTone_PartialSelector_SelectionChanged(int index);
    void cbEditTone_KeySelector_SelectionChanged(int index);
    void cbEditTone_PartSelector_SelectionChanged(int index);
    void cbEditTone_SynthesizerType_SelectionChanged(int index);
    void cbEditTone_InstrumentCategorySelector_SelectionChanged(int index);
    void tbEditTone_KeyName_TextChanged(const QString& text);
    void SendLevel_ValueChanged(QSlider* slider);
    // A top-bar control that stands for a parameter (TopBarChanges), through the one change path.
    ChangeOutcome TopBarChange(const char* name, const ControlValue& value);
    void btnEditTone_Play_Click();
    void btnEditTone_Return_Click();
    void btnEditTone_Reset_Click();
    void Reset(ProgramType type);
    void SetFirstSoundOfCurrentType(ProgramType type);
    // The storage pages' controllers, made with what they need of the page.
    void MakeControllers();
    // The page shown again with events off (after a store, a delete or a loaded file).
    void ShowAgain(bool firstPage);

    QTimer timer;
    QMetaObject::Connection midiInConnection;
    bool rebuildPending = false;
    // The reset's wait before the tone is read again; stopped when the page is left.
    QTimer resetWait;
    SaveDeleteController* saveDelete = nullptr;
    ToneFileController* files = nullptr;
    bool leaving = false;
};

}  // namespace velmora::editor
