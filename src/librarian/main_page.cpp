#include "librarian/main_page.h"

#include "core/common_state.h"
#include "core/midi.h"
#include "librarian/favorites_list.h"
#include "librarian/keyboard_view.h"
#include "librarian/main_page_settings.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <utility>

namespace velmora::librarian {
namespace {

constexpr int TOUCH_HEIGHT = 40;  // buttons and list rows a finger can hit

QLabel* ValueLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(TOUCH_HEIGHT);
    return b;
}

QListWidget* List(QWidget* parent, const char* name) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QLatin1String(name));
    l->setUniformItemSizes(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    l->setStyleSheet(QStringLiteral("QListWidget::item { min-height: 26px; padding: 2px 6px; }"));
    return l;
}

QString AttentionNoContactText() {
    return QStringList{QStringLiteral("There is no contact with your INTEGRA-7!"), QString(),
                       QStringLiteral("Make sure you have a USB connection between your computer and your INTEGRA-7, that "
                                      "no other program is using the INTEGRA-7 USB connection (i.e. your DAW program), and "
                                      "try again or close the program.")}
        .join(QStringLiteral("\r\n"));
}

}  // namespace

MainPage::MainPage(core::PageContext context, QWidget* parent) : Page(context, parent) {
    setObjectName(QStringLiteral("MainPage"));
    BuildLayout();
    Wire();
    timer.setInterval(TICK_MS);
    connect(&timer, &QTimer::timeout, this, &MainPage::Timer_Tick);
    timer.start();
    // The start-up's waits for the ports end as soon as the link reports them open (PortsOpen);
    // their steps remain as the time-outs.
    portWaitStep.setSingleShot(true);
    portWaitStep.setInterval(PORT_WAIT_STEP_MS);
    connect(&portWaitStep, &QTimer::timeout, this, [this] { PortWait(portWaitStepsLeft - 1); });
    initMidiStep.setSingleShot(true);
    initMidiStep.setInterval(INIT_MIDI_STEP_MS);
    connect(&initMidiStep, &QTimer::timeout, this, [this] { InitMidiWait(initMidiStepsLeft - 1); });
}

MainPage::~MainPage() = default;

// ---------------------------------------------------------------- layout

void MainPage::BuildLayout() {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 8, 8, 8);
    page->setSpacing(6);

    // Connection bar: always shown, so the page is never blank.
    auto* bar = new QHBoxLayout();
    midiOutPortComboBox = new QComboBox(this);
    midiOutPortComboBox->setObjectName(QStringLiteral("midiOutPortComboBox"));
    midiInPortComboBox = new QComboBox(this);
    midiInPortComboBox->setObjectName(QStringLiteral("midiInPortComboBox"));
    cbChannel = new QComboBox(this);
    cbChannel->setObjectName(QStringLiteral("cbChannel"));
    for (int p = 1; p <= 16; ++p) cbChannel->addItem(tr("Part %1 (channel %1)").arg(p));
    cbChannel->setCurrentIndex(-1);  // Init2 selects the stored part, which reads its tone
    cbChannel->setPlaceholderText(tr("Part"));
    for (auto* c : {midiOutPortComboBox, midiInPortComboBox, cbChannel}) c->setMinimumHeight(TOUCH_HEIGHT - 8);
    midiOutPortComboBox->setMinimumWidth(170);
    midiInPortComboBox->setMinimumWidth(170);
    btnSettings = Button(this, "btnSettings", tr("Settings"));
    bar->addWidget(new QLabel(tr("MIDI out"), this));
    bar->addWidget(midiOutPortComboBox, 1);
    bar->addWidget(new QLabel(tr("MIDI in"), this));
    bar->addWidget(midiInPortComboBox, 1);
    bar->addSpacing(12);
    bar->addWidget(cbChannel);
    bar->addWidget(btnSettings);
    page->addLayout(bar);
    tbStatus = new QLabel(tr("Looking for the INTEGRA-7 ..."), this);
    tbStatus->setObjectName(QStringLiteral("tbStatus"));
    tbStatus->setWordWrap(true);
    tbStatus->setStyleSheet(QStringLiteral("color: #444;"));
    page->addWidget(tbStatus);

    // The panel shown while the program waits for the module or scans it.
    PleaseWaitWhileScanning = new QWidget(this);
    PleaseWaitWhileScanning->setObjectName(QStringLiteral("PleaseWaitWhileScanning"));
    auto* wait = new QVBoxLayout(PleaseWaitWhileScanning);
    wait->addStretch(1);
    txtScanning = new QLabel(tr("Waiting for the INTEGRA-7 to answer ..."), PleaseWaitWhileScanning);
    txtScanning->setObjectName(QStringLiteral("txtScanning"));
    txtScanning->setAlignment(Qt::AlignCenter);
    txtScanning->setWordWrap(true);
    QFont big = txtScanning->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    txtScanning->setFont(big);
    Progress = new QProgressBar(PleaseWaitWhileScanning);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 0);
    Progress->setMinimumWidth(360);
    Progress->setTextVisible(false);
    wait->addWidget(txtScanning);
    wait->addSpacing(12);
    wait->addWidget(Progress, 0, Qt::AlignHCenter);
    wait->addStretch(2);
    page->addWidget(PleaseWaitWhileScanning, 1);

    // The main grid: the three browser lists and the tone's controls, the keyboard below.
    gridMainPage = new QWidget(this);
    gridMainPage->setObjectName(QStringLiteral("gridMainPage"));
    auto* grid = new QVBoxLayout(gridMainPage);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* columns = new QSplitter(Qt::Horizontal, gridMainPage);
    columns->setObjectName(QStringLiteral("Columns"));
    columns->setChildrenCollapsible(false);

    auto titled = [&](const QString& title, QWidget* content, QLabel** heading = nullptr) {
        auto* box = new QWidget(columns);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        auto* t = new QLabel(QStringLiteral("<b>%1</b>").arg(title), box);
        if (heading != nullptr) *heading = t;
        v->addWidget(t);
        v->addWidget(content, 1);
        return box;
    };
    lvGroups = List(gridMainPage, "lvGroups");
    lvCategories = List(gridMainPage, "lvCategories");
    lvToneNames = List(gridMainPage, "lvToneNames");
    lvSearchResults = List(gridMainPage, "lvSearchResults");
    lvSearchResults->setVisible(false);
    auto* toneColumn = new QWidget(gridMainPage);
    auto* tc = new QVBoxLayout(toneColumn);
    tc->setContentsMargins(0, 0, 0, 0);
    tc->addWidget(lvToneNames, 1);
    tc->addWidget(lvSearchResults, 1);
    columns->addWidget(titled(tr("Group"), lvGroups));
    columns->addWidget(titled(tr("Category"), lvCategories, &categoryHeading));
    columns->addWidget(titled(tr("Tone"), toneColumn, &toneHeading));

    // The controls column.
    auto* controlScroll = new QScrollArea(columns);
    controlScroll->setWidgetResizable(true);
    controlScroll->setFrameShape(QFrame::NoFrame);
    auto* control = new QWidget(controlScroll);
    auto* cv = new QVBoxLayout(control);
    cv->setContentsMargins(6, 0, 0, 0);
    tbSearch = new QLineEdit(control);
    tbSearch->setObjectName(QStringLiteral("tbSearch"));
    tbSearch->setPlaceholderText(tr("Search tones and drum sounds (3 letters or more)"));
    tbSearch->setClearButtonEnabled(true);
    tbSearch->setMinimumHeight(TOUCH_HEIGHT - 6);
    cv->addWidget(tbSearch);
    auto* filters = new QHBoxLayout();
    cbMainPageFilterPreset = new QCheckBox(tr("Preset tones"), control);
    cbMainPageFilterPreset->setObjectName(QStringLiteral("cbMainPageFilterPreset"));
    cbMainPageFilterPreset->setChecked(true);
    cbMainPageFilterUser = new QCheckBox(tr("User tones"), control);
    cbMainPageFilterUser->setObjectName(QStringLiteral("cbMainPageFilterUser"));
    cbMainPageFilterUser->setChecked(true);
    filters->addWidget(cbMainPageFilterPreset);
    filters->addWidget(cbMainPageFilterUser);
    filters->addStretch(1);
    cv->addLayout(filters);

    ControlRows = new QGroupBox(tr("Selected tone"), control);
    ControlRows->setObjectName(QStringLiteral("ControlRows"));
    auto* rows = new QGridLayout(ControlRows);
    lblToneName = ValueLabel(ControlRows, "lblToneName");
    QFont nameFont = lblToneName->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.3);
    nameFont.setBold(true);
    lblToneName->setFont(nameFont);
    lblType = ValueLabel(ControlRows, "lblType");
    lblToneNumber = ValueLabel(ControlRows, "lblToneNumber");
    lblPatchNumber = ValueLabel(ControlRows, "lblPatchNumber");
    lblPatchMSB = ValueLabel(ControlRows, "lblPatchMSB");
    lblPatchLSB = ValueLabel(ControlRows, "lblPatchLSB");
    lblProgramNumber = ValueLabel(ControlRows, "lblProgramNumber");
    rows->addWidget(lblToneName, 0, 0, 1, 4);
    rows->addWidget(lblType, 1, 0, 1, 4);
    const std::pair<QString, QLabel*> fields[] = {{tr("Number"), lblToneNumber}, {tr("Bank number"), lblPatchNumber},
                                                  {tr("Bank MSB"), lblPatchMSB},  {tr("Bank LSB"), lblPatchLSB},
                                                  {tr("Program"), lblProgramNumber}};
    int r = 2;
    int c = 0;
    for (const auto& [caption, label] : fields) {
        rows->addWidget(new QLabel(caption + QLatin1Char(':'), ControlRows), r, c);
        rows->addWidget(label, r, c + 1);
        c += 2;
        if (c == 4) {
            c = 0;
            ++r;
        }
    }
    cv->addWidget(ControlRows);

    auto* buttons = new QGridLayout();
    btnPlayStop = Button(control, "btnPlayStop", tr("Play"));
    btnPlayStop->setToolTip(tr("The module's phrase preview of the selected tone"));
    btnResetVolume = Button(control, "btnResetVolume", tr("Reset volume"));
    btnResetVolume->setToolTip(tr("Volume 127 on all 16 parts"));
    EditButton = Button(control, "EditButton", tr("Edit tone"));
    EditStudioSetButton = Button(control, "EditStudioSetButton", tr("Edit studio set"));
    btnMotionalSurround = Button(control, "btnMotionalSurround", tr("Motional surround"));
    btnShowFavorites = Button(control, "btnShowFavorites", tr("Favourites"));
    btnAddFavorite = Button(control, "btnAddFavorite", tr("Add to favourites"));
    btnRemoveFavorite = Button(control, "btnRemoveFavorite", tr("Remove from favourites"));
    buttons->addWidget(btnPlayStop, 0, 0);
    buttons->addWidget(btnResetVolume, 0, 1);
    buttons->addWidget(EditButton, 1, 0);
    buttons->addWidget(EditStudioSetButton, 1, 1);
    buttons->addWidget(btnMotionalSurround, 2, 0, 1, 2);
    buttons->addWidget(btnShowFavorites, 3, 0, 1, 2);
    buttons->addWidget(btnAddFavorite, 4, 0);
    buttons->addWidget(btnRemoveFavorite, 4, 1);
    cv->addLayout(buttons);
    cv->addStretch(1);
    controlScroll->setWidget(control);
    columns->addWidget(controlScroll);
    columns->setStretchFactor(0, 3);
    columns->setStretchFactor(1, 3);
    columns->setStretchFactor(2, 4);
    columns->setStretchFactor(3, 4);
    grid->addWidget(columns, 5);

    // The keyboard with its octave buttons.
    auto* keys = new QHBoxLayout();
    auto* octave = new QVBoxLayout();
    btnTransposeUp = Button(gridMainPage, "btnTransposeUp", tr("Octave +"));
    bTransposeDown = Button(gridMainPage, "bTransposeDown", tr("Octave -"));
    lblTranspose = new QLabel(tr("Keys 36 - 96"), gridMainPage);
    lblTranspose->setObjectName(QStringLiteral("lblTranspose"));
    lblTranspose->setAlignment(Qt::AlignCenter);
    octave->addWidget(btnTransposeUp);
    octave->addWidget(lblTranspose);
    octave->addWidget(bTransposeDown);
    octave->addStretch(1);
    keyboard = new KeyboardView(gridMainPage);
    keys->addLayout(octave);
    keys->addWidget(keyboard, 1);
    keyboard->setMaximumHeight(260);
    grid->addLayout(keys, 2);
    page->addWidget(gridMainPage, 1);
    PleaseWaitWhileScanning->setVisible(false);
}

void MainPage::Wire() {
    connect(lvGroups, &QListWidget::currentRowChanged, this, [this] { lvGroups_SelectionChanged(); });
    connect(lvCategories, &QListWidget::currentRowChanged, this, [this] { lvCategories_SelectionChanged(); });
    connect(lvToneNames, &QListWidget::currentRowChanged, this, [this] { lvToneNames_SelectionChanged(); });
    connect(lvSearchResults, &QListWidget::currentRowChanged, this, [this] { lvSearchResults_SelectionChanged(); });
    connect(cbMainPageFilterUser, &QCheckBox::clicked, this, &MainPage::FilterClicked);
    connect(cbMainPageFilterPreset, &QCheckBox::clicked, this, &MainPage::FilterClicked);
    connect(tbSearch, &QLineEdit::textChanged, this, &MainPage::tbSearch_TextChanged);
    connect(cbChannel, &QComboBox::currentIndexChanged, this, &MainPage::cbChannel_SelectionChanged);
    // `activated` comes from the user alone: the watchers filling or refreshing the selectors open
    // nothing, and choosing the same port again (after it failed) tries it again.
    connect(midiOutPortComboBox, &QComboBox::activated, this,
            [this](int index) { PortChosen(platform::PortDirection::OUTPUT, index); });
    connect(midiInPortComboBox, &QComboBox::activated, this,
            [this](int index) { PortChosen(platform::PortDirection::INPUT, index); });
    connect(btnSettings, &QPushButton::clicked, this, &MainPage::btnSettings_Click);
    connect(btnPlayStop, &QPushButton::clicked, this, &MainPage::btnPlayStop_Click);
    connect(btnResetVolume, &QPushButton::clicked, this, &MainPage::ResetVolumeButton_Click);
    connect(EditButton, &QPushButton::clicked, this, &MainPage::EditButton_Click);
    connect(EditStudioSetButton, &QPushButton::clicked, this, &MainPage::OpenStudioSetEditor);
    connect(btnMotionalSurround, &QPushButton::clicked, this,
            [this] { NavigateTo(core::PageKind::MOTIONAL_SURROUND, commonState); });
    connect(btnShowFavorites, &QPushButton::clicked, this, [this] { OpenFavorites("Show"); });
    connect(btnAddFavorite, &QPushButton::clicked, this, [this] { OpenFavorites("Add"); });
    connect(btnRemoveFavorite, &QPushButton::clicked, this, [this] { OpenFavorites("Delete"); });
    connect(btnTransposeUp, &QPushButton::clicked, this, [this] { Transpose(true); });
    connect(bTransposeDown, &QPushButton::clicked, this, [this] { Transpose(false); });
    connect(keyboard, &KeyboardView::PointerPressed, this, &MainPage::keyboard_PointerPressed);
    connect(keyboard, &KeyboardView::PointerMoved, this, &MainPage::keyboard_PointerMoved);
    connect(keyboard, &KeyboardView::PointerReleased, this, &MainPage::keyboard_PointerReleased);
}

void MainPage::ShowMainGrid() {
    PleaseWaitWhileScanning->setVisible(false);
    gridMainPage->setVisible(true);
}

void MainPage::ShowWaitPanel(const QString& text) {
    txtScanning->setText(text);
    gridMainPage->setVisible(false);
    PleaseWaitWhileScanning->setVisible(true);
}

void MainPage::SetStatus(const QString& text) { tbStatus->setText(text); }

// ---------------------------------------------------------------- navigation and start-up

void MainPage::OnNavigatedTo(const core::NavParam& param) {
    auto state = core::SharedStateOf(param);
    if (state && state->midi && state->midi->BothPortsOpen()) {
        road = Road::RETURN;
        commonState = std::move(state);
        TakeBackView();
        {
            // A return keeps the current tone: the part is asked for its tone only when it changes, or
            // when the studio-set editor was open, which may have loaded another tone into it.
            const QSignalBlocker block(cbChannel);
            cbChannel->setCurrentIndex(0);
        }
        requests = std::make_unique<ModuleRequests>(commonState);
        browser = std::make_unique<catalogue::ToneBrowser>(commonState->toneList.Tones, commonState->drumKeyAssignLists);
        // The link outlives the page that made it: its watchers now fill this page's selectors.
        commonState->midi->midiOutputDeviceWatcher->SetPortList(midiOutPortComboBox);
        commonState->midi->midiInputDeviceWatcher->SetPortList(midiInPortComboBox);
        commonState->midi->midiOutputDeviceWatcher->UpdateComboBox();
        commonState->midi->midiInputDeviceWatcher->UpdateComboBox();
        AttachReplyHandler();
        WatchLink();
        SetStatus(tr("Connected to the INTEGRA-7."));
        if (commonState->currentTone) {
            ++programSelecting;
            PopulateCategories(commonState->currentTone->Group);
            PopulateToneNames(commonState->currentTone->Category);
            if (commonState->currentTone->Index > -1) PopulateToneData(commonState->currentTone->Index, false);
            --programSelecting;
        }
    } else {
        road = state ? Road::RENEWAL : Road::FIRST_START;
        // A shared state without both ports keeps what the user has (scanned user tones, user kits'
        // key names, studio-set names, favourites, the current tone): only its link is made anew,
        // and the old link gives its ports back first.
        if (state && state->midi) {
            state->midi->Close();
            state->midi.reset();
        }
        gridMainPage->setVisible(false);
        ShowWaitPanel(tr("Looking for the INTEGRA-7 ..."));
        commonState = state ? std::move(state) : std::make_shared<core::CommonState>(btnPlayStop);
        TakeBackView();
        requests = std::make_unique<ModuleRequests>(commonState);
        browser = std::make_unique<catalogue::ToneBrowser>(commonState->toneList.Tones, commonState->drumKeyAssignLists);
    }
    connect(requests.get(), &ModuleRequests::ChainEnded, this, [this] { UpdateBusyState(); });
    // The answer's own handling ends first: the start-up goes on in the turn after it, not inside it.
    connect(
        requests.get(), &ModuleRequests::ModuleAnswered, this,
        [this] {
            if (awaitingReadiness) WaitForReadiness();
        },
        Qt::QueuedConnection);
    // The page that sent the state here (the editor, through the communication-error page) left it
    // answering its own replies; the tick that makes the new link runs only for this page's.
    commonState->reactToMidiIn = core::ReactToMidiIn::MAIN;
    initMidi = true;
    PortWait(PORT_WAIT_STEPS);
}

void MainPage::OpenStudioSetEditor() {
    commonState->mainPageView = core::CommonState::MainPageView{commonState->CurrentPart, commonState->currentTone};
    NavigateTo(core::PageKind::EDIT_STUDIO_SET, commonState);
}

// Until the module has said which tone the part has now, the page shows the one it showed before.
void MainPage::TakeBackView() {
    auto view = std::exchange(commonState->mainPageView, std::nullopt);
    if (!view) return;
    commonState->SetCurrentPart(view->part);
    commonState->currentTone = std::move(view->tone);
    ownPartOnReturn = view->part;
}

void MainPage::OnLeaving() {
    leaving = true;
    timer.stop();
    portWaitStep.stop();
    initMidiStep.stop();
    SendNotes(keyboardModel.Release());
    if (commonState && commonState->midi && commonState->midi->midiInPort && requests)
        disconnect(commonState->midi->midiInPort.get(), nullptr, requests.get(), nullptr);
}

void MainPage::PortWait(int stepsLeft) {
    if (leaving) return;
    const bool open = commonState->midi && commonState->midi->BothPortsOpen();
    if (!open && stepsLeft > 0) {
        portWaitStepsLeft = stepsLeft;
        portWaitStep.start();
        return;
    }
    AfterPortWait();
}

void MainPage::AfterPortWait() {
    const bool open = commonState->midi && commonState->midi->BothPortsOpen();
    if (road == Road::FIRST_START && open) {
        ShowWaitPanel(tr("Waiting for the INTEGRA-7 to answer ...\n\nIs it switched on? The program asks again every "
                         "few seconds."));
        SetStatus(tr("The MIDI ports of the INTEGRA-7 are open; waiting for its answer."));
        AttachReplyHandler();  // before the probe, whose answer it takes
        requests->ProbeNow();
        WaitForReadiness();
    } else {
        Init2();
    }
    commonState->reactToMidiIn = core::ReactToMidiIn::MAIN;
}

void MainPage::WaitForReadiness() {
    if (leaving) return;
    // The answer to the probe goes on from here (ModuleAnswered); until then the probe is repeated.
    awaitingReadiness = !requests->integra_7Ready;
    if (awaitingReadiness) return;
    SetStatus(tr("Connected to the INTEGRA-7."));
    QueryUserTones();
}

void MainPage::QueryUserTones() {
    constexpr int DO_NOT_SCAN = 2;
    const QString text =
        QStringList{QStringLiteral("Do you want the librarian to scan your INTEGRA-7 for user tones, or will you only use "
                                   "the INTEGRA-7 preset tones?"),
                    QString(),
                    QStringLiteral("Note: Scanning will change Tone on your INTEGRA-7, part 16. If you have unsaved data, "
                                   "save before tapping or clicking 'Scan...'!"),
                    QString(), QStringLiteral("This could take a while, so please select scanning option below:")}
            .join(QStringLiteral("\r\n"));
    Services().dialogs->Ask(this, QStringLiteral("Welcome!"), text,
                            {QStringLiteral("Scan all user tone slots"), QStringLiteral("Scan until 10 empty slots found in row"),
                             QStringLiteral("Do not scan for user tones")},
                            DO_NOT_SCAN, this, [this](int chosen) {
                                if (chosen == 0 || chosen == 1) {
                                    ShowWaitPanel(QStringLiteral("Please wait while scanning user tones from your INTEGRA-7..."));
                                    if (requests->StartUserToneScan(chosen == 0)) {
                                        UpdateBusyState();
                                        return;
                                    }
                                }
                                // "Do not scan" (Esc and closing the question choose it too).
                                Init2();
                            });
}

void MainPage::Init2() {
    if (!commonState) commonState = std::make_shared<core::CommonState>(btnPlayStop);
    commonState->player.BindButton(btnPlayStop);
    QTimer::singleShot(0, this, &MainPage::CheckForVenderDriver);
    if (!commonState->currentTone) {
        constexpr int DEFAULT_TONE_ROW = 925;  // "128voicePno" of "PCM Synth Tone" / "Ac.Piano"
        if (commonState->toneList.IsRow(DEFAULT_TONE_ROW)) {
            const auto& row = commonState->toneList.Tones[DEFAULT_TONE_ROW];
            catalogue::Tone tone;
            tone.Group = QString::fromStdString(row[catalogue::GROUP]);
            tone.Category = QString::fromStdString(row[catalogue::CATEGORY]);
            tone.Name = QString::fromStdString(row[catalogue::NAME]);
            tone.Index = DEFAULT_TONE_ROW;
            commonState->currentTone = tone;
        }
    }
    ReadSettings();
    if (ownPartOnReturn) commonState->SetCurrentPart(*ownPartOnReturn);
    {
        const QSignalBlocker block(lvGroups);
        lvGroups->clear();
        lvGroups->addItems(browser->Groups());
    }
    ++programSelecting;
    if (commonState->currentTone) {
        auto& tone = *commonState->currentTone;
        PopulateCategories(tone.Group);
        PopulateToneNames(commonState->currentTone->Category);
        PopulateToneData(commonState->currentTone->Index, false);
        UpdateDrumNames();
        SelectText(lvGroups, commonState->currentTone->Group);
        commonState->currentTone->GroupIndex = lvGroups->currentRow();
    }
    --programSelecting;
    if (!commonState->favoritesList && Services().settings != nullptr)
        LoadFavoritesFromSettings(*Services().settings, commonState->favoritesList);
    SetFavoriteMark();

    requests->initDone = true;
    // Selecting the stored part asks the module for that part's tone. On a first start the selector
    // starts empty, so this is always a change; on a return only a part other than the first is.
    const int part = commonState->CurrentPart < 16 ? commonState->CurrentPart : 0;
    const bool partChanges = cbChannel->currentIndex() != part;
    cbChannel->setCurrentIndex(part);
    // The studio-set editor may have given this part another tone: it is asked, as a part change does.
    if (ownPartOnReturn && !partChanges) PartChanged();
    ownPartOnReturn.reset();
    EditButton->setEnabled(cbChannel->currentIndex() == 0);
    ShowMainGrid();
    ScrollSelectionsIntoView();
    UpdateBusyState();
}

void MainPage::ScrollSelectionsIntoView() {
    for (auto* list : {lvGroups, lvCategories, lvToneNames})
        if (list->currentItem() != nullptr) list->scrollToItem(list->currentItem(), QAbstractItemView::PositionAtCenter);
}

void MainPage::ReadSettings() {
    if (Services().settings == nullptr) return;
    const MainPageSettings s = ReadMainPageSettings(*Services().settings);
    // The link's channels too: another page may have left them on another part.
    if (s.midiChannel) commonState->SetCurrentPart(*s.midiChannel);
    if (s.transpose) {
        keyboardModel.SetTranspose(*s.transpose);
        lblTranspose->setText(keyboardModel.StartRangeLabel());
    }
    putBankInClipboard = s.putBankInClipboard;
    if (!s.rejected.isEmpty()) SetStatus(tr("Settings: %1").arg(s.rejected.join(QLatin1Char(' '))));
}

void MainPage::CheckForVenderDriver() {
    if (leaving || !commonState) return;
    commonState->VenderDriverIsInstalled = false;
    if (Services().soundDevices == nullptr) return;
    const int found = FindVenderDriver(Services().soundDevices->List());
    if (found < 0) return;
    commonState->VenderDriverIsInstalled = true;
    btnPlayStop->setEnabled(false);
    Services().dialogs->Ask(this, QStringLiteral("Attention!"), VenderDriverMessage(),
                            {QStringLiteral("Continue with limited functionality"), QStringLiteral("Close program")}, this,
                            [this](int chosen) {
                                if (chosen == 1) CloseProgram();
                            });
}

// The hook lets a test (or an embedding) decide what closing means; the program itself quits.
void MainPage::CloseProgram() {
    if (Services().closeProgram)
        Services().closeProgram();
    else
        QApplication::quit();
}

// ---------------------------------------------------------------- MIDI link

void MainPage::Waiting(bool wait) {
    if (wait)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void MainPage::MakeLink() {
    const int channel = std::max(0, cbChannel->currentIndex());
    core::PreferredPorts preferred;
    if (Services().settings != nullptr) {
        const RememberedPorts remembered = ReadRememberedPorts(*Services().settings);
        preferred.output = remembered.output.value_or(QString()).toStdString();
        preferred.input = remembered.input.value_or(QString()).toStdString();
    }
    commonState->midi = std::make_unique<core::MIDI>(*Services().midiBackend, midiOutPortComboBox, midiInPortComboBox,
                                                     channel, channel, Services().portPollMs,
                                                     std::string(core::MODULE_PORT_NAME), std::move(preferred));
    WatchLink();
}

void MainPage::WatchLink() {
    core::MIDI* midi = commonState->midi.get();
    connect(midi, &core::MIDI::PortLost, this, &MainPage::ModuleLost, Qt::UniqueConnection);
    connect(midi, &core::MIDI::PortsOpened, this, &MainPage::ModuleBack, Qt::UniqueConnection);
    connect(midi, &core::MIDI::PortsOpened, this, &MainPage::PortsOpen, Qt::UniqueConnection);
}

void MainPage::ModuleLost() {
    if (leaving || !commonState || !commonState->midi) return;
    lossShown = true;
    SendNotes(keyboardModel.Release());
    SetStatus(commonState->midi->LostText());
    // A request chain waits for answers that cannot come: it ends now, what it read kept in place,
    // and as at start-up the communication-error page says so; its way back renews the link.
    if (requests && requests->ChainRunning()) {
        requests->LinkLost();
        NavigateTo(core::PageKind::COMMUNICATION_ERROR, commonState);
    }
}

void MainPage::ModuleBack() {
    if (leaving || !lossShown) return;
    lossShown = false;
    AttachReplyHandler();
    SetStatus(tr("The INTEGRA-7 is connected again."));
}

void MainPage::InitMidi() {
    Waiting(true);
    if (!commonState->midi) MakeLink();
    InitMidiWait(INIT_MIDI_STEPS);
}

void MainPage::InitMidiWait(int stepsLeft) {
    if (leaving) return;
    if (!commonState->midi->BothPortsOpen() && stepsLeft > 0) {
        initMidiStepsLeft = stepsLeft;
        initMidiStep.start();
        return;
    }
    InitMidiCheck();
}

void MainPage::PortsOpen() {
    if (leaving || !commonState || !commonState->midi || !commonState->midi->BothPortsOpen()) return;
    // The link's check first: it attaches the reply handler that the start-up's probe needs.
    if (initMidiStep.isActive()) {
        initMidiStep.stop();
        InitMidiCheck();
    }
    if (portWaitStep.isActive()) {
        portWaitStep.stop();
        AfterPortWait();
    }
}

void MainPage::InitMidiCheck() {
    auto& midi = *commonState->midi;
    midi.midiOutputDeviceWatcher->StopWatcher();
    midi.midiInputDeviceWatcher->StopWatcher();
    if (midi.BothPortsOpen()) {
        AttachReplyHandler();
        midi.midiOutputDeviceWatcher->StartWatcher();
        midi.midiInputDeviceWatcher->StartWatcher();
        Waiting(false);
        if (road != Road::FIRST_START || requests->integra_7Ready) SetStatus(tr("Connected to the INTEGRA-7."));
        return;
    }
    Waiting(false);
    SetStatus(tr("The INTEGRA-7 was not found among the MIDI ports."));
    Services().dialogs->Ask(this, QStringLiteral("Attention!"), AttentionNoContactText(),
                            {QStringLiteral("Try again"), QStringLiteral("Close program")}, this, [this](int chosen) {
                                if (chosen == 0) {
                                    Waiting(true);
                                    // The old link gives its ports back and stops watching first.
                                    if (commonState->midi) commonState->midi->Close();
                                    commonState->midi.reset();
                                    MakeLink();
                                    InitMidiWait(TRY_AGAIN_STEPS);
                                } else if (chosen == 1) {
                                    CloseProgram();
                                }
                            });
}

void MainPage::AttachReplyHandler() {
    if (!commonState->midi || !commonState->midi->midiInPort) return;
    connect(commonState->midi->midiInPort.get(), &platform::MidiIn::MessageReceived, requests.get(),
            &ModuleRequests::MidiInPort_MessageReceived, Qt::UniqueConnection);
}

void MainPage::PortChosen(platform::PortDirection direction, int index) {
    if (leaving || !commonState || !commonState->midi) return;
    auto& midi = *commonState->midi;
    const bool output = direction == platform::PortDirection::OUTPUT;
    const auto ports = (output ? midi.midiOutputDeviceWatcher : midi.midiInputDeviceWatcher)->GetDeviceInformationCollection();
    QComboBox* selector = output ? midiOutPortComboBox : midiInPortComboBox;
    // The selector lists the watcher's ports in order; anything else (the "no ports" line) is no port.
    if (index < 0 || static_cast<std::size_t>(index) >= ports.size() ||
        selector->itemText(index) != QString::fromStdString(ports[static_cast<std::size_t>(index)].name))
        return;
    if (OpenChosenPort(direction, ports[static_cast<std::size_t>(index)]) && output) followOutputPort = true;
}

bool MainPage::OpenChosenPort(platform::PortDirection direction, const platform::PortInfo& port) {
    auto& midi = *commonState->midi;
    const bool output = direction == platform::PortDirection::OUTPUT;
    const QString name = QString::fromStdString(port.name);
    const QString kind = output ? tr("output") : tr("input");
    if (!(output ? midi.OpenOutputPort(port) : midi.OpenInputPort(port))) {
        // A port gone since the selector was filled leaves the working one open.
        if (!midi.IsListed(direction, port)) {
            std::string open;
            if (output && midi.midiOutPort) open = midi.midiOutPort->Name();
            if (!output && midi.midiInPort) open = midi.midiInPort->Name();
            SetStatus(open.empty() ? tr("The MIDI %1 port \"%2\" is gone.").arg(kind, name)
                                   : tr("The MIDI %1 port \"%2\" is gone; \"%3\" stays open.")
                                         .arg(kind, name, QString::fromStdString(open)));
            return false;
        }
        SetStatus(tr("The MIDI %1 port \"%2\" could not be opened: %3").arg(kind, name, QString::fromStdString(midi.LastError())));
        return false;
    }
    if (!output) AttachReplyHandler();
    QString text = tr("The MIDI %1 port \"%2\" is open.").arg(kind, name);
    if (Services().settings != nullptr &&
        !Services().settings->SetValue(output ? MIDI_OUTPUT_PORT_SETTING : MIDI_INPUT_PORT_SETTING, name))
        text += QLatin1Char(' ') + tr("The choice could not be stored; the next start looks for the INTEGRA-7 again.");
    SetStatus(text);
    return true;
}

// After the user chose an output port: where the system's port ids carry a device stem (the third
// '#' piece's first two '_' pieces, as in "\\?\SWD#MMDEVAPI#MIDII_1234_5678#..."), the input port
// whose id holds the same stem belongs to the same device and is opened with it.
void MainPage::FollowStep() {
    followOutputPort = false;
    if (!commonState || !commonState->midi || !commonState->midi->midiOutPort) return;
    auto& midi = *commonState->midi;
    QString outputId;
    for (const auto& p : midi.midiOutputDeviceWatcher->GetDeviceInformationCollection())
        if (p.name == midi.midiOutPort->Name()) {
            outputId = QString::fromStdString(p.id);
            break;
        }
    const QStringList pieces = outputId.split(QLatin1Char('#'));
    if (pieces.size() < 3) return;
    const QStringList parts = pieces[2].split(QLatin1Char('_'));
    if (parts.size() < 2) return;
    const QString stem = parts[0] + QLatin1Char('_') + parts[1];
    for (const auto& p : midi.midiInputDeviceWatcher->GetDeviceInformationCollection()) {
        if (!QString::fromStdString(p.id).contains(stem)) continue;
        if (!midi.midiInPort || midi.midiInPort->Name() != p.name) OpenChosenPort(platform::PortDirection::INPUT, p);
        return;
    }
}

// ---------------------------------------------------------------- the tick

void MainPage::Timer_Tick() {
    if (leaving || !commonState || !requests || commonState->reactToMidiIn != core::ReactToMidiIn::MAIN) return;
    if (initMidi) {
        InitMidi();
        initMidi = false;
    }
    if (followOutputPort) FollowStep();
    if (requests->updateToneNames) {
        requests->updateToneNames = false;
        Init2();
        UpdateLvToneNames();
    }
    requests->Tick();
    if (requests->showCurrentToneReadFromI7 && commonState->currentTone && commonState->currentTone->ToneIndex > -1) {
        const int row = commonState->currentTone->ToneIndex;
        if (commonState->toneList.IsRow(row)) {
            const auto& r = commonState->toneList.Tones[row];
            ++programSelecting;
            SelectText(lvGroups, QString::fromStdString(r[catalogue::GROUP]));
            SelectText(lvCategories, QString::fromStdString(r[catalogue::CATEGORY]));
            SelectToneRow(row, QString::fromStdString(r[catalogue::NAME]));
            --programSelecting;
            ScrollSelectionsIntoView();
        }
        requests->showCurrentToneReadFromI7 = false;
    }
    if (requests->scanning && PleaseWaitWhileScanning->isVisible()) {
        const auto p = requests->Progress();
        if (!p.group.isEmpty())
            txtScanning->setText(tr("Please wait while scanning user tones from your INTEGRA-7...\n\n%1, slot %2\n%3 user "
                                    "tones and kits found so far")
                                     .arg(p.group)
                                     .arg(p.slot)
                                     .arg(p.found));
    }
    if (requests->toneNamesRead) {
        ShowMainGrid();
        requests->toneNamesRead = false;
    }
    if (requests->studioSetNamesJustRead) {
        PopulateStudioSetSelector();
        requests->studioSetNamesJustRead = false;
        ShowMainGrid();
    }
    if (requests->chainFailed) {
        requests->chainFailed = false;
        SetStatus(requests->status);
        const bool studioSetsShown =
            requests->RunningChain() == ModuleRequests::Chain::NONE && lvGroups->currentRow() == lvGroups->count() - 1;
        // Names that could not be read are listed as nothing: the numbers still choose a studio set.
        if (studioSetsShown && !commonState->studioSetNames) studioSetNumbersOnly = true;
        if (studioSetsShown && (commonState->studioSetNames || studioSetNumbersOnly)) PopulateStudioSetSelector();
        ShowMainGrid();
    }
    UpdateBusyState();
}

// While a request chain runs, what would start another one waits: the part selector and the
// browser lists are disabled until the chain has ended.
void MainPage::UpdateBusyState() {
    const bool busy = requests && requests->ChainRunning();
    const bool searching = !tbSearch->text().isEmpty();
    cbChannel->setEnabled(!busy);
    lvGroups->setEnabled(!busy && !searching);
    lvCategories->setEnabled(!busy && !searching);
    lastBusy = busy;
}

}  // namespace velmora::librarian
