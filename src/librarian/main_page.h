#pragma once
// The librarian's main page, the first page shown and the one every other page returns to. It
// starts the work with the module (ports, readiness, the offer to scan user tones), lets the user
// browse and search the tones, choose one for the current part, play it from the on-screen keyboard
// or the phrase preview, and opens the other pages. Decisions live in the plain models beside it
// (ModuleRequests, ToneBrowser, KeyboardModel, the settings checks); this class lays out controls
// and wires them. Building or showing the page changes nothing in the module: only what the user
// does is sent (and the questions that read the module's state).
#include "core/page.h"
#include "core/status_line.h"
#include "librarian/keyboard_model.h"
#include "librarian/text_list.h"
#include "requests/module_requests.h"
#include "catalogue/tone_browser.h"
#include "platform/midi_port.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace velmora::librarian {

using catalogue::SearchLine;
using requests::ModuleRequests;

class KeyboardView;

class MainPage : public core::Page {
    Q_OBJECT
public:
    explicit MainPage(core::PageContext context, QWidget* parent = nullptr);
    ~MainPage() override;
    void OnNavigatedTo(const core::NavParam& param) override;
    void OnLeaving() override;
    // The page has come to rest after arriving: its start-up conversation is over, no request is
    // out, no tone read waits to be shown and its controls are laid out. What waits for the page
    // (the frame's tests, the benchmarks) waits for this.
    bool Settled() const;

    std::shared_ptr<core::CommonState> commonState;
    std::unique_ptr<ModuleRequests> requests;  // made with the shared state
    catalogue::ToneBrowser* browser = nullptr;  // the shared state's
    KeyboardModel keyboardModel;
    // The page's tick, which takes up what the request chains have read (Timer_Tick).
    QTimer timer;

    // --- controls, named as the user-interface tests find them ---
    QWidget* gridMainPage = nullptr;
    QWidget* PleaseWaitWhileScanning = nullptr;
    QLabel* txtScanning = nullptr;
    QProgressBar* Progress = nullptr;
    QComboBox* midiOutPortComboBox = nullptr;
    QComboBox* midiInPortComboBox = nullptr;
    QComboBox* cbChannel = nullptr;
    QPushButton* btnSettings = nullptr;
    core::StatusLine* tbStatus = nullptr;
    QListWidget* lvGroups = nullptr;
    QListWidget* lvCategories = nullptr;
    TextList* lvToneNames = nullptr;
    TextList* lvSearchResults = nullptr;
    QWidget* ControlRows = nullptr;
    QLineEdit* tbSearch = nullptr;
    QCheckBox* cbMainPageFilterUser = nullptr;
    QCheckBox* cbMainPageFilterPreset = nullptr;
    QLabel* lblToneName = nullptr;
    QLabel* lblType = nullptr;
    QLabel* lblToneNumber = nullptr;
    QLabel* lblPatchNumber = nullptr;
    QLabel* lblPatchMSB = nullptr;
    QLabel* lblPatchLSB = nullptr;
    QLabel* lblProgramNumber = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* EditStudioSetButton = nullptr;
    QPushButton* btnMotionalSurround = nullptr;
    QPushButton* btnResetVolume = nullptr;
    QPushButton* btnPlayStop = nullptr;
    QPushButton* btnShowFavorites = nullptr;
    QPushButton* btnAddFavorite = nullptr;
    QPushButton* btnRemoveFavorite = nullptr;
    QPushButton* btnTransposeUp = nullptr;
    QPushButton* bTransposeDown = nullptr;
    QLabel* lblTranspose = nullptr;
    KeyboardView* keyboard = nullptr;

    // Start-up flags of this page object.
    bool initMidi = false;
    bool putBankInClipboard = false;
    // Set by the user's choice of an output port: the next tick opens the input port of the same
    // device when the system's port ids show which one that is.
    bool followOutputPort = false;

    static constexpr int TICK_MS = 10;
    static constexpr int PORT_WAIT_STEP_MS = 200;
    static constexpr int PORT_WAIT_STEPS = 250;
    static constexpr int INIT_MIDI_STEP_MS = 100;
    static constexpr int INIT_MIDI_STEPS = 10;
    static constexpr int TRY_AGAIN_STEPS = 50;

    void Init2();
    void Timer_Tick();
    // How the page was reached.
    enum class Road : std::uint8_t { FIRST_START, RETURN, RENEWAL };
    Road road = Road::FIRST_START;

private:
    void BuildLayout();
    void Wire();
    void ShowMainGrid();
    void ScrollSelectionsIntoView();
    void ShowWaitPanel(const QString& text);
    void SetStatus(const QString& text);

    // start-up
    void PortWait(int stepsLeft);
    void AfterPortWait();
    void WaitForReadiness();
    void QueryUserTones();
    void InitMidi();
    void InitMidiWait(int stepsLeft);
    // The link has both ports open: a start-up step that waits for them goes on now.
    void PortsOpen();
    void InitMidiCheck();
    void MakeLink();
    void AttachReplyHandler();
    // The link's loss and return: said on the page; a page waiting for a reply goes to the
    // communication-error page, and a link that is back gets the page's reply handler again.
    void WatchLink();
    void ModuleLost();
    void ModuleBack();
    // The part's tone the module has just named is shown: selected in the lists, or by the module's
    // name where the catalogue has no row for it.
    void ShowToneReadFromModule();
    // The part's tone asked again on the module's return has been answered and shown (or not).
    void ReadOnReturnEnded();
    // What the return of the module says of the names listed, when they were read before it was lost.
    QString NamesBeforeLossNotice() const;
    void Waiting(bool wait);
    void FollowStep();
    // The user chose the port at `index` of a selector: the link opens it and the settings keep it.
    void PortChosen(platform::PortDirection direction, int index);
    bool OpenChosenPort(platform::PortDirection direction, const platform::PortInfo& port);
    void ReadSettings();
    void CheckForVenderDriver();
    void CloseProgram();
    void UpdateBusyState();

    // browser
    void PopulateCategories(const QString& group);
    void PopulateToneNames(const QString& category);
    void UpdateLvToneNames();
    void PopulateToneData(int row, bool send);
    void PopulateStudioSetSelector();
    // The current studio set's number, and with `withNames` the names (read once).
    void ReadStudioSets(bool withNames);
    void SelectText(QListWidget* list, const QString& text);
    void SelectToneRow(int row, const QString& name);
    // The part's tone that the catalogue has no row for: its name and bank select, no list entry
    // selected (none is this tone).
    void ShowToneWithoutRow(const ModuleRequests::PartTone& tone);
    void SetFavoriteMark();
    bool IsFavorite() const;
    void SetFavorite();
    void lvGroups_SelectionChanged();
    void lvCategories_SelectionChanged();
    void lvToneNames_SelectionChanged();
    void FilterClicked();
    void tbSearch_TextChanged(const QString& text);
    void PopulateSearchResults();
    void lvSearchResults_SelectionChanged();
    void AfterToneChosen(bool send);

    // keyboard
    void keyboard_PointerPressed(double x, double y);
    void keyboard_PointerMoved(double x, double y);
    void keyboard_PointerReleased(double x, double y);
    void SendNotes(const std::vector<NoteMessage>& notes);
    void Transpose(bool up);
    void UpdateDrumNames();

    // part, preview, pages
    void cbChannel_SelectionChanged(int index);
    void PartChanged();
    void OpenStudioSetEditor();
    // Takes back the part and tone the page showed when it opened the studio-set editor.
    void TakeBackView();
    void ResetVolumeButton_Click();
    void btnPlayStop_Click();
    void EditButton_Click();
    void OpenFavorites(const char* command);
    void btnSettings_Click();

    QLabel* categoryHeading = nullptr;
    QLabel* toneHeading = nullptr;
    void ShowBrowserHeadings(bool studioSets);
    // The steps of the waits for the ports: only the time-outs, as the link's opening ends them.
    QTimer portWaitStep;
    int portWaitStepsLeft = 0;
    QTimer initMidiStep;
    int initMidiStepsLeft = 0;
    // The first start waits for the answer to the readiness probe.
    bool awaitingReadiness = false;
    bool leaving = false;
    // While above 0 the page itself moves the selection (start-up, the tone the module reported):
    // the selection handlers then show the tone but send nothing.
    int programSelecting = 0;
    QString category;
    bool categorySet = false;
    std::vector<SearchLine> searchLines;  // one per line of lvSearchResults
    std::vector<catalogue::ToneEntry> toneEntries;  // one per line of lvToneNames
    bool lastBusy = false;
    // The user chose to see the studio sets without their names.
    bool studioSetNumbersOnly = false;
    // Back from the studio-set editor: the page's own part, which Init2 keeps over the stored one and
    // asks for its tone.
    std::optional<std::uint8_t> ownPartOnReturn;
    bool lossShown = false;
    // The module came back and the part's tone is being read again: the page's grid takes nothing.
    bool readingOnReturn = false;
};

}  // namespace velmora::librarian
