#pragma once
// The tone edit page: reads the current part's tone from the module block by block, shows one
// parameter page of it at a time beside the parameter help, and turns every change the user makes
// into one DT1 message at the parameter's address. The decisions live in plain C++ (tone_reader.h,
// change_table.h, mfx_pages.h, tone_pages.h); this class lays out and wires.
//
// Every visit builds a new page object with a fresh EditState, its own timer and its own connection
// to MIDI input, all of which end when the page is left. Building or refreshing a page sends
// nothing: values are set with signals blocked, and only user signals (a slider the user moves, a
// combo box entry the user picks, a box the user ticks) reach the change path.
#include "core/page.h"
#include "core/wex_trace.h"
#include "editor/edit_state.h"
#include "editor/page_spec.h"
#include "help/help.h"
#include "help/help_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::catalogue {
class ToneCategories;
}

namespace velmora::editor {

struct ToneFileSaveRead;

class Edit : public core::Page {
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

    // The top bar.
    QComboBox* cbEditTone_PartSelector = nullptr;
    QComboBox* cbEditTone_SynthesizerType = nullptr;
    QComboBox* cbEditTone_ParameterPages = nullptr;
    QComboBox* cbEditTone_PartialSelector = nullptr;
    QLineEdit* tbEditTone_KeyName = nullptr;
    QComboBox* cbEditTone_KeySelector = nullptr;
    QComboBox* cbEditTone_InstrumentCategorySelector = nullptr;
    QSlider* slEditToneChorusSendLevel = nullptr;
    QLabel* tbEditToneChorusSendLevel = nullptr;
    QSlider* slEditToneReverbSendLevel = nullptr;
    QLabel* tbEditToneReverbSendLevel = nullptr;
    QPushButton* btnEditTone_Play = nullptr;
    QPushButton* btnEditTone_Reset = nullptr;
    QPushButton* btnEditTone_Return = nullptr;
    QLabel* tbEditTone_Instrument = nullptr;  // the heading: bank and tone name
    QLabel* tbEditTone_Status = nullptr;      // what went wrong with the module, if anything
    // The grid the page builders fill, and the help beside it.
    QWidget* ControlsGrid = nullptr;
    help::HelpPanel* HelpGrid = nullptr;

    // The page on show, as built.
    const PageSpec& ShownPage() const { return shownPage; }
    // A control of the page on show by its name.
    template <class W>
    W* Control(const QString& name) const {
        return ControlsGrid->findChild<W*>(name);
    }

    // Requests sent and rebuilds made, for tests and benchmarks.
    int pageBuilds = 0;

    // Builds the page of `currentParameterPageIndex` (plain rebuild, nothing sent).
    void ShowCurrentPage();
    // Empties the controls grid and builds the page given (what ShowCurrentPage does with its page).
    void ShowPage(const PageSpec& page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTopBar();
    void Edit_Init();
    void Waiting(bool on);
    bool Send(const Bytes& message);
    void SendRequest(const Bytes& message);
    void Timer_Tick();
    void Edit_MidiInPort_MessageReceived(const platform::MidiMessage& message);
    void ShowModuleDidNotAnswer();

    // After a read.
    void EditTone_UpdateControls();
    void UpdateParameterPagesSelector();
    void Update_PartialSelector();
    void UpdateKeySelector();
    void UpdateInstrumentSelector();
    void UpdateSendLevels();
    void UpdateHeading();

    // The page kit.
    void RemoveControls();
    void BuildControls(const PageSpec& page);
    QWidget* MakeControl(const CellSpec& cell, int cellIndex);
    void Generic_GotFocus(QWidget* control);
    void GenericSlider_ValueChanged(QSlider* slider);
    void GenericCombobox_SelectionChanged(QComboBox* combo);
    void GenericCheckBox_Click(QCheckBox* box);
    void GenericHandler(QWidget* control, const CellSpec& cell, const struct ControlValue& value);
    void HandleMfxControl(QWidget* control, const CellSpec& cell, const ControlValue& value);
    void HandleCommonMFX(int row);
    // A change's other controls shown anew in place, and the shown drum key renamed.
    void RefreshCells(const std::vector<CellSpec>& cells);
    void RenameShownKey(const std::string& name);
    void SwitchRateRows(QComboBox* combo);
    void DeferRebuild();
    const CellSpec* CellOf(QObject* control) const;
    double SliderValue(const QSlider* slider, const CellSpec& cell) const;

    // The top bar's handlers.
    void cbEditTone_ParameterPages_SelectionChanged(int index);
    void cbEditTone_PartialSelector_SelectionChanged(int index);
    void cbEditTone_KeySelector_SelectionChanged(int index);
    void cbEditTone_PartSelector_SelectionChanged(int index);
    void cbEditTone_SynthesizerType_SelectionChanged(int index);
    void cbEditTone_InstrumentCategorySelector_SelectionChanged(int index);
    void tbEditTone_KeyName_TextChanged(const QString& text);
    void SendLevel_ValueChanged(bool reverb);
    void btnEditTone_Play_Click();
    void btnEditTone_Return_Click();
    void btnEditTone_Reset_Click();
    void Reset(ProgramType type);
    // The Save/Delete page and the file pages.
    void WireSaveDeletePage();
    QString SaveRefusal() const;
    void btnEditTone_SaveTone_Click();
    void btnEditTone_DeleteTone_Click();
    void StoreTone(int slot, const QString& name);
    void DeleteTone(int slot);
    bool StillOnSaveDeletePage(ProgramType type) const;
    // The partial (or a drum kit's key) the page shows, counted from 0.
    int ShownPartialOrKey() const;
    void SaveToneFile();
    void LoadToneFile();
    void ShowStatus(const QString& text);
    void SetFirstSoundOfCurrentType(ProgramType type);
    // The page selector back on the first page, nothing built or sent.
    void SelectFirstPage();
    void TopBarFocus(QWidget* control);

    core::WexTrace t{"Edit", 5};
    QTimer timer;
    QMetaObject::Connection midiInConnection;
    std::unique_ptr<catalogue::ToneCategories> toneCategories;
    QGridLayout* controlsLayout = nullptr;
    PageSpec shownPage;
    std::vector<CellSpec> shownCells;  // copies, indexed by the "cell" property of each control
    bool rebuildPending = false;
    // The reset's wait before the tone is read again; stopped when the page is left.
    QTimer resetWait;
    std::vector<std::string> saveSlotEntries;  // the slot list as built
    // A Save file reads the whole tone from the module first (every partial or key) and writes the
    // file when the last block is in; a silent module or leaving the page ends it with nothing written.
    // While it reads, the state is not Ready (EditState::fileSaveReading): selectors and controls are
    // refused as during a re-read, so that no other request or change meets the save's replies.
    std::unique_ptr<ToneFileSaveRead> fileSave;
    QTimer fileSaveWait;
    bool FileSaveReply(const platform::MidiMessage& message);
    void FinishFileSave(const QString& error);
    bool leaving = false;
};

}  // namespace velmora::editor
