// The main page's controls: how they are laid out, what each one is wired to, and which of the
// two panels (the main grid or the wait panel) shows.
#include "librarian/keyboard_view.h"
#include "librarian/main_page.h"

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

// The label starts empty, since this file gives it no text. Its text can be selected with the
// mouse, so that a bank or program number can be copied out of the page.
QLabel* ValueLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The height is a minimum, so a layout or a larger font can still make the button taller. The
// parent owns the button, and the caller still has to put it into a layout.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(TOUCH_HEIGHT);
    return b;
}

// Serves both QListWidget and TextList, so L must offer the list-view setters used here. Uniform
// item sizes let the view measure one row and use that height for the rest, which holds only while
// the rows are equally high. The delegate is made a child of the list because setItemDelegate
// takes no ownership.
template <class L>
L* List(QWidget* parent, const char* name) {
    auto* l = new L(parent);
    l->setObjectName(QLatin1String(name));
    l->setUniformItemSizes(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    l->setItemDelegate(new TextDelegate(l));
    return l;
}

}  // namespace

// Creates the widgets that Wire connects and the other methods reach through the members, so it
// runs before them, and once: a widget takes a single top-level layout. Values set here, such as
// the checked filters, reach no handler as long as Wire comes afterwards.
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
    // One arg call fills both %1 marks. Index 0 reads "Part 1 (channel 1)" and index 15 "Part 16
    // (channel 16)", so the index is the channel counted from zero, which is how MakeLink passes
    // it on.
    for (int p = 1; p <= 16; ++p) cbChannel->addItem(tr("Part %1 (channel %1)").arg(p));
    // Adding the first item to an empty combo box makes it current, so the selection has to be
    // taken back after the loop. While it is -1 the placeholder shows, and a link made then uses
    // channel 0.
    cbChannel->setCurrentIndex(-1);  // Init2 selects the stored part, which reads its tone
    cbChannel->setPlaceholderText(tr("Part"));
    // The bar's selectors come out at 40 - 8 = 32, a little lower than the Settings button beside
    // them.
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
    // Its two lines are kept while it says less, so that what it says never moves the lists below.
    tbStatus = new core::StatusLine(2, this);
    tbStatus->KeepRoom();
    tbStatus->setText(tr("Looking for the INTEGRA-7 ..."));
    tbStatus->setObjectName(QStringLiteral("tbStatus"));
    tbStatus->setStyleSheet(QStringLiteral("color: #444;"));
    page->addWidget(tbStatus);

    // The panel shown while the program waits for the module or scans it.
    PleaseWaitWhileScanning = new QWidget(this);
    PleaseWaitWhileScanning->setObjectName(QStringLiteral("PleaseWaitWhileScanning"));
    auto* wait = new QVBoxLayout(PleaseWaitWhileScanning);
    // One part of the spare height goes above the text and two parts below the progress bar, so
    // the group sits above the middle of the panel.
    wait->addStretch(1);
    txtScanning = new QLabel(tr("Waiting for the INTEGRA-7 to answer ..."), PleaseWaitWhileScanning);
    txtScanning->setObjectName(QStringLiteral("txtScanning"));
    txtScanning->setAlignment(Qt::AlignCenter);
    txtScanning->setWordWrap(true);
    // The size is derived from the label's own font and so follows the system's setting: 10 points
    // become 14.
    QFont big = txtScanning->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    txtScanning->setFont(big);
    Progress = new QProgressBar(PleaseWaitWhileScanning);
    Progress->setObjectName(QStringLiteral("Progress"));
    // An equal minimum and maximum make the bar a busy indicator with no percentage, until a real
    // range is set.
    Progress->setRange(0, 0);
    Progress->setMinimumWidth(360);
    Progress->setTextVisible(false);
    wait->addWidget(txtScanning);
    wait->addSpacing(12);
    wait->addWidget(Progress, 0, Qt::AlignHCenter);
    wait->addStretch(2);
    // Both panels sit in the same layout with the same stretch. A hidden widget gets no room, so
    // whichever panel shows fills the page below the status line.
    page->addWidget(PleaseWaitWhileScanning, 1);

    // The main grid: the three browser lists and the tone's controls, the keyboard below.
    gridMainPage = new QWidget(this);
    gridMainPage->setObjectName(QStringLiteral("gridMainPage"));
    auto* grid = new QVBoxLayout(gridMainPage);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* columns = new QSplitter(Qt::Horizontal, gridMainPage);
    columns->setObjectName(QStringLiteral("Columns"));
    // Dragging a splitter handle stops at a column's minimum width, so a list cannot be dragged
    // out of sight.
    columns->setChildrenCollapsible(false);

    // Puts a bold heading above the content and returns the box for the splitter. Adding the
    // content to the box's layout also moves it from its first parent to the box. A caller that
    // changes a heading later passes a pointer to receive its label; new text for it needs its own
    // <b> marks, as they are part of the text.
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
    lvGroups = List<QListWidget>(gridMainPage, "lvGroups");
    lvCategories = List<QListWidget>(gridMainPage, "lvCategories");
    lvToneNames = List<TextList>(gridMainPage, "lvToneNames");
    lvSearchResults = List<TextList>(gridMainPage, "lvSearchResults");
    // Shares the tone column with lvToneNames. While one of the two is hidden the other takes the
    // whole height, so swapping their visibility is enough to switch between browsing and search
    // results.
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
    // Lets the column follow the width and height of the scroll area; scroll bars appear once the
    // area is smaller than the controls' minimum size.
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
    // Rows 0 and 1 are taken by the name and the type, each across four columns.
    int r = 2;
    int c = 0;
    for (const auto& [caption, label] : fields) {
        rows->addWidget(new QLabel(caption + QLatin1Char(':'), ControlRows), r, c);
        rows->addWidget(label, r, c + 1);
        c += 2;
        // A field takes two columns, caption and value, so a row is full after two fields. Number
        // and Bank number land in row 2, Bank MSB and Bank LSB in row 3, and Program alone in row
        // 4.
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
    // The scroll area takes ownership of the column here, after its layout has been set, as
    // QScrollArea requires.
    controlScroll->setWidget(control);
    columns->addWidget(controlScroll);
    // The indexes follow the order in which the columns were added: group, category, tone,
    // controls. Adding or moving a column means renumbering these factors.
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
    // This range is fixed text, not read from keyboardModel, so it has to agree with the octave
    // the keyboard starts in. It spans 96 - 36 + 1 = 61 keys.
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
    // Once the keyboard reaches this height, further height goes to the lists in spite of the 5 to
    // 2 stretch.
    keyboard->setMaximumHeight(260);
    grid->addLayout(keys, 2);
    page->addWidget(gridMainPage, 1);
    // The page starts with the main grid showing; the wait panel appears when ShowWaitPanel is
    // called.
    PleaseWaitWhileScanning->setVisible(false);
}

// Needs the widgets from BuildLayout and must run once, because a second run would connect the
// handlers again and each action would be handled twice.
void MainPage::Wire() {
    // QListWidget also emits this when code changes the row, with -1 when no row is left, so
    // filling or clearing a list can run the handler. The lambda drops the row number.
    connect(lvGroups, &QListWidget::currentRowChanged, this, [this] { lvGroups_SelectionChanged(); });
    connect(lvCategories, &QListWidget::currentRowChanged, this, [this] { lvCategories_SelectionChanged(); });
    connect(lvToneNames, &TextList::currentRowChanged, this, [this] { lvToneNames_SelectionChanged(); });
    connect(lvSearchResults, &TextList::currentRowChanged, this, [this] { lvSearchResults_SelectionChanged(); });
    // A click emits this but setChecked does not, so code can set the filters without running
    // FilterClicked.
    connect(cbMainPageFilterUser, &QCheckBox::clicked, this, &MainPage::FilterClicked);
    connect(cbMainPageFilterPreset, &QCheckBox::clicked, this, &MainPage::FilterClicked);
    // Clearing the text from code emits this too. ModuleBack relies on that: it clears a search,
    // and so runs this handler, before it asks for the part's tone.
    connect(tbSearch, &QLineEdit::textChanged, this, &MainPage::tbSearch_TextChanged);
    // Fires on a change made by the user or by code, but not when the current part is chosen
    // again.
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
    // The three favourites buttons open the same page; the word passed tells OpenFavorites which
    // task was asked for.
    connect(btnShowFavorites, &QPushButton::clicked, this, [this] { OpenFavorites("Show"); });
    connect(btnAddFavorite, &QPushButton::clicked, this, [this] { OpenFavorites("Add"); });
    connect(btnRemoveFavorite, &QPushButton::clicked, this, [this] { OpenFavorites("Delete"); });
    connect(btnTransposeUp, &QPushButton::clicked, this, [this] { Transpose(true); });
    connect(bTransposeDown, &QPushButton::clicked, this, [this] { Transpose(false); });
    connect(keyboard, &KeyboardView::PointerPressed, this, &MainPage::keyboard_PointerPressed);
    connect(keyboard, &KeyboardView::PointerMoved, this, &MainPage::keyboard_PointerMoved);
    connect(keyboard, &KeyboardView::PointerReleased, this, &MainPage::keyboard_PointerReleased);
}

// Hides one panel before showing the other, since both visible at once would share the page's
// height. It changes visibility only: a grid that ModuleBack disabled stays disabled until
// ReadOnReturnEnded enables it.
void MainPage::ShowMainGrid() {
    PleaseWaitWhileScanning->setVisible(false);
    gridMainPage->setVisible(true);
}

// Sets the text first, so the panel does not appear with the previous message. The connection bar
// and the status line lie outside both panels and stay in view, so a port can still be chosen
// during the wait.
void MainPage::ShowWaitPanel(const QString& text) {
    txtScanning->setText(text);
    gridMainPage->setVisible(false);
    PleaseWaitWhileScanning->setVisible(true);
}

// Each call replaces the line, with no queue or timeout, so the last caller wins. Text that
// belongs together has to go in one call, as OpenChosenPort does when it appends the storing
// failure to its message.
void MainPage::SetStatus(const QString& text) { tbStatus->setText(text); }

}  // namespace velmora::librarian
