/*
 * Runs the favourites page: one list of folders, one of the selected folder's tones, and a mode
 * (show, add or delete) taken from the shared command that decides what a click or double-click
 * does. The model and the current tone live in the shared state, so the main page sees what is
 * chosen or changed here. A change made on the page goes into the model and its pending changes
 * first, then to the settings through a store, and the lists are redrawn around that. Because a
 * store can bring in another running copy's folders, indices and rows taken before it may be stale
 * afterwards. handleControlEvents silences handlers while rows are rebuilt, currentFolder
 * remembers the folder being worked in, and shownFolder says whose favourites are on screen.
 */
#include "librarian/favorites_page.h"

#include "core/common_state.h"
#include "core/midi.h"
#include "core/read_file.h"
#include "platform/save_file.h"
#include "librarian/favorites_files.h"
#include "librarian/favorites_list.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <initializer_list>

namespace velmora::librarian {
namespace {

// Whether a folder row is one the gesture applies to. Kept beside the row's text, not in it: a
// folder may well be named "*Jazz".
constexpr int MARKED_ROLE = Qt::UserRole + 1;

// False for no row, which is what QListWidget::item gives for an index outside the list, and for a
// row that never got the role, since an invalid QVariant converts to false.
bool IsMarked(const QListWidgetItem* row) { return row != nullptr && row->data(MARKED_ROLE).toBool(); }

// The texts from top to bottom, so that UpdateFavoritesList can compare what is on screen with
// what it is about to show.
QStringList RowTexts(const QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
}

// A bold label scaled from the font it would have anyway, so it follows the user's font size: 10
// pt becomes 11.5 pt.
QLabel* Heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    label->setFont(f);
    return label;
}

}  // namespace

// Builds the widgets, then the layout, and connects the signals last, so nothing done while
// building reaches a handler. The shared state is not there yet; OnNavigatedTo brings it and fills
// the lists.
Favorites::Favorites(core::PageContext context, QWidget* parent) : Page(context, parent) {
    setObjectName(QStringLiteral("Favorites"));

    auto* title = new QLabel(tr("Favourites"), this);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() * 1.6);
    title->setFont(tf);

    gcFolders = new QWidget(this);
    gcFolders->setObjectName(QStringLiteral("gcFolders"));
    auto* folderBox = new QVBoxLayout(gcFolders);
    folderBox->setContentsMargins(0, 0, 0, 0);
    lvFolders = new QListWidget(gcFolders);
    lvFolders->setObjectName(QStringLiteral("lvFolders"));
    lvFolders->setSelectionMode(QAbstractItemView::SingleSelection);
    folderBox->addWidget(lvFolders);

    lvFavorites = new QListWidget(this);
    lvFavorites->setObjectName(QStringLiteral("lvFavorites"));
    lvFavorites->setSelectionMode(QAbstractItemView::SingleSelection);

    tbNewFolder = new QLineEdit(this);
    tbNewFolder->setObjectName(QStringLiteral("tbNewFolder"));
    tbNewFolder->setPlaceholderText(tr("Name of a new folder"));
    btnNewFolder = new QPushButton(tr("Add folder"), this);
    btnNewFolder->setObjectName(QStringLiteral("btnNewFolder"));
    // Stays disabled until tbNewFolder_Changed finds a usable name in the field.
    btnNewFolder->setEnabled(false);
    btnDeleteFolder = new QPushButton(tr("Delete folder"), this);
    btnDeleteFolder->setObjectName(QStringLiteral("btnDeleteFolder"));
    btnDeleteFolder->setEnabled(false);

    btnContext = new QPushButton(tr("Select"), this);
    btnContext->setObjectName(QStringLiteral("btnContext"));
    btnContext->setEnabled(false);
    btnPlayStop = new QPushButton(tr("Play"), this);
    btnPlayStop->setObjectName(QStringLiteral("btnPlayStop"));
    btnSave = new QPushButton(tr("Export favourites ..."), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnLoad = new QPushButton(tr("Import favourites ..."), this);
    btnLoad->setObjectName(QStringLiteral("btnLoad"));
    btnReturn = new QPushButton(tr("Back to the librarian"), this);
    btnReturn->setObjectName(QStringLiteral("btnReturn"));

    tbItemInstructions = new QLabel(tr("Select a folder to see its favourites. Select a favourite to hear it on "
                                       "the INTEGRA-7 with the Play button."),
                                    this);
    tbItemInstructions->setObjectName(QStringLiteral("tbItemInstructions"));
    tbContextInstructions = new QLabel(this);
    tbContextInstructions->setObjectName(QStringLiteral("tbContextInstructions"));
    tbGeneralInstructions = new QLabel(tr("Type a name and press Enter or 'Add folder' to make a new folder. "
                                          "Export saves all favourites to a file; import replaces them with "
                                          "those of an .xml or .fav file."),
                                       this);
    tbGeneralInstructions->setObjectName(QStringLiteral("tbGeneralInstructions"));
    tbMessage = new core::StatusLine(6, this);
    tbMessage->setObjectName(QStringLiteral("tbMessage"));
    tbMessage->setStyleSheet(QStringLiteral("color: #a01010;"));
    tbMessage->hide();
    // The element type is spelled out because tbMessage is a StatusLine pointer and the others are
    // QLabel pointers; from such a mixed list the loop could not deduce one type.
    for (QLabel* label :
         std::initializer_list<QLabel*>{tbItemInstructions, tbContextInstructions, tbGeneralInstructions, tbMessage}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    for (QListWidget* list : {lvFolders, lvFavorites}) {
        QFont f = list->font();
        f.setPointSizeF(f.pointSizeF() * 1.1);
        list->setFont(f);
        list->setStyleSheet(QStringLiteral("QListWidget::item { padding: 4px 2px; }"));
    }
    for (QPushButton* button : {btnContext, btnPlayStop, btnSave, btnLoad, btnReturn, btnNewFolder, btnDeleteFolder})
        button->setMinimumHeight(36);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 16, 24, 16);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(8);
    grid->addWidget(title, 0, 0, 1, 3);
    grid->addWidget(Heading(tr("Folders"), this), 1, 0);
    grid->addWidget(Heading(tr("Favourites in the folder"), this), 1, 1);
    grid->addWidget(gcFolders, 2, 0);
    grid->addWidget(lvFavorites, 2, 1);
    auto* newFolderRow = new QHBoxLayout();
    newFolderRow->addWidget(tbNewFolder, 1);
    newFolderRow->addWidget(btnNewFolder);
    auto* folderButtons = new QVBoxLayout();
    folderButtons->addLayout(newFolderRow);
    folderButtons->addWidget(btnDeleteFolder);
    grid->addLayout(folderButtons, 3, 0);

    auto* side = new QVBoxLayout();
    side->addWidget(tbContextInstructions);
    // A word-wrapped label takes its height from its width, so a little fixed space is kept here
    // rather than relying on the label's own margin.
    side->addSpacing(6);  // the instructions' last line kept clear of the button below
    side->addWidget(btnContext);
    side->addWidget(btnPlayStop);
    side->addSpacing(12);
    side->addWidget(tbItemInstructions);
    side->addStretch(1);
    side->addWidget(tbMessage);
    side->addSpacing(8);
    side->addWidget(tbGeneralInstructions);
    side->addSpacing(6);
    side->addWidget(btnSave);
    side->addWidget(btnLoad);
    side->addSpacing(12);
    side->addWidget(btnReturn);
    // Starts at row 2, column 2 and spans two rows, so the side column runs beside both the lists
    // (row 2) and the folder buttons (row 3).
    grid->addLayout(side, 2, 2, 2, 1);
    // The columns share the width roughly 3:3:2, about 300, 300 and 200 of 800 pixels, as far as
    // their minimum sizes allow. Only row 2 stretches, so extra height goes to the lists.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);
    grid->setRowStretch(2, 1);

    // Selection signals are used instead of clicks so that the keyboard works too. They also fire
    // when code selects a row, which is why the handlers and the refill methods have to guard
    // against running in the middle of a rebuild.
    connect(lvFolders, &QListWidget::itemSelectionChanged, this, &Favorites::lvFolders_SelectionChanged);
    connect(lvFolders, &QListWidget::itemDoubleClicked, this, &Favorites::lvFolders_DoubleTapped);
    connect(lvFavorites, &QListWidget::itemSelectionChanged, this, &Favorites::lvFavorites_SelectionChanged);
    connect(lvFavorites, &QListWidget::itemDoubleClicked, this, &Favorites::lvFavorites_DoubleTapped);
    connect(btnContext, &QPushButton::clicked, this, &Favorites::btnContext_Click);
    connect(btnNewFolder, &QPushButton::clicked, this, &Favorites::btnNewFolder_Click);
    connect(tbNewFolder, &QLineEdit::textChanged, this, &Favorites::tbNewFolder_Changed);
    // Enter in the field does not pass through the button, so its disabled state would not stop an
    // empty or duplicate name; the same test is made here.
    connect(tbNewFolder, &QLineEdit::returnPressed, this, [this] {
        if (NewFolderNameAllowed()) btnNewFolder_Click();
    });
    connect(btnDeleteFolder, &QPushButton::clicked, this, &Favorites::btnDeleteFolder_Click);
    connect(btnReturn, &QPushButton::clicked, this, &Favorites::btnReturn_Click);
    connect(btnPlayStop, &QPushButton::clicked, this, &Favorites::btnPlayStop_Click);
    connect(btnSave, &QPushButton::clicked, this, &Favorites::Save);
    connect(btnLoad, &QPushButton::clicked, this, &Favorites::Load);
}

// The shared model, made empty on first use so that callers get a reference they can work with.
// commonState must be set: callers check it first.
FavoritesList& Favorites::List() {
    if (!commonState->favoritesList) commonState->favoritesList = std::make_shared<FavoritesList>();
    return *commonState->favoritesList;
}

// Empty when there is no shared state or no current tone, so the texts built from it then simply
// lack a name.
QString Favorites::CurrentName() const {
    return commonState && commonState->currentTone ? commonState->currentTone->Name : QString();
}

// The selected row, or -1. It asks for the selection and not for the current row, because Qt lets
// a row be current without being selected. Row numbers equal folder indices, since
// UpdateFoldersList adds one row per folder in model order.
int Favorites::SelectedFolder() const {
    const auto selected = lvFolders->selectedItems();
    return selected.isEmpty() ? -1 : lvFolders->row(selected.front());
}

// Like SelectedFolder, but the row counts within the folder at shownFolder, which need not be the
// one selected in the folder list.
int Favorites::SelectedFavorite() const {
    const auto selected = lvFavorites->selectedItems();
    return selected.isEmpty() ? -1 : lvFavorites->row(selected.front());
}

// Takes over the shared state, makes sure there is a model, and sets the page up for the command.
// The mode has to be known before UpdateFoldersList runs, because the marks and the choice of the
// selected folder depend on it.
void Favorites::OnNavigatedTo(const core::NavParam& param) {
    commonState = core::SharedStateOf(param);
    if (!commonState) {
        // Only the main page opens this page, always with the shared state; without it there is
        // nothing to show.
        NavigateTo(core::PageKind::MAIN_PAGE, std::monostate{});
        return;
    }
    if (!commonState->favoritesList) {
        commonState->favoritesList = std::make_shared<FavoritesList>();
        FavoritesList& list = *commonState->favoritesList;
        list.storedValueKnown = true;  // nothing stored: no folders
        // The stored text stays as it is even when part of it could not be read.
        if (Services().settings->Contains(FAVORITES_SETTING)) {
            // The raw value is kept beside the model so that a later store can tell whether
            // somebody else has written since. It counts as known only when it could be read.
            list.storedValue = Services().settings->Value(FAVORITES_SETTING);
            const FavoritesReadResult read = UnpackFoldersWithFavoritesString(list.storedValue);
            list.storedValueKnown = read.readable;
            ShowMessage(read.Message());
        }
    } else {
        // The model came from the main page, which read the setting: what it could not read, or
        // could not store, is said here as if this page had read it.
        const FavoritesList& list = *commonState->favoritesList;
        // Filled in by hand from the model's own flags, only to get the same sentence that a fresh
        // read would give.
        FavoritesReadResult summary;
        summary.readable = !list.storedUnreadable;
        summary.unread = list.UnreadCount();
        // Changes that are not stored come first: the user can still lose those, while unread
        // pieces are kept in their folders.
        ShowMessage(list.Unstored() ? UnstoredText() : summary.Message());
    }
    commonState->player.BindButton(btnPlayStop);

    const QString command = QString::fromStdString(commonState->command);
    // A command that is none of the three gives OTHER, in which this method leaves the lists
    // unfilled and the tone gestures do nothing.
    mode = command == QStringLiteral("Show")     ? Mode::SHOW
           : command == QStringLiteral("Add")    ? Mode::ADD
           : command == QStringLiteral("Delete") ? Mode::DELETE
                                                 : Mode::OTHER;
    const QString n = CurrentName();
    switch (mode) {
    case Mode::SHOW:
        UpdateFoldersList();
        // UpdateFoldersList may have selected the folder at currentFolder; showing starts at the
        // first folder instead. The refill after it returns at once when the selection handler has
        // already put those rows up.
        if (lvFolders->count() > 0) {
            lvFolders->setCurrentRow(0);
            UpdateFavoritesList(0);
        }
        tbContextInstructions->setText(
            QStringLiteral("Please select a folder and double-click a favorite to select it.\n\n"
                           "You can also click it and then click the 'Select'button.\n\n"
                           "Press play if you want to hear a sample of the selected tone before you go back to the "
                           "librarian."));
        break;
    case Mode::ADD:
        tbContextInstructions->setText(QStringLiteral("The folder(s) that does not already contain the Tone ") + n +
                                       QStringLiteral(" has been marked with a '*'. Doubletap the folders you wish to "
                                                      "add the Tone '") +
                                       n + QStringLiteral("' to (or select the folder name and click 'Add ") + n +
                                       QStringLiteral("')."));
        btnContext->setText(QStringLiteral("Add ") + n);
        // Disabled before the folders are filled, not after: filling selects a row, and
        // lvFolders_SelectionChanged then enables the button if that row is marked. The other
        // order would undo that.
        btnContext->setEnabled(false);
        UpdateFoldersList();
        break;
    case Mode::DELETE:
        tbContextInstructions->setText(QStringLiteral("The folder(s) that contains the Tone ") + n +
                                       QStringLiteral(" has been marked with a '*'. Doubletap the folders you wish to "
                                                      "remove the Tone '") +
                                       n + QStringLiteral("' from (or select the folder name and click 'Delete ") + n +
                                       QStringLiteral("')."));
        btnContext->setText(QStringLiteral("Delete ") + n);
        btnContext->setEnabled(false);
        UpdateFoldersList();
        break;
    case Mode::OTHER:
        break;
    }
}

// Rebuilds the folder rows from the model, marks those the mode applies to, picks one to select
// and shows its favourites. While it runs handleControlEvents is false, so a nested call returns
// at once; it also does nothing when called from inside such a rebuild.
void Favorites::UpdateFoldersList() {
    if (!handleControlEvents || !commonState) return;
    handleControlEvents = false;
    // Disabled for the case that no row gets selected; selecting one below enables it again
    // through lvFolders_SelectionChanged.
    btnDeleteFolder->setEnabled(false);
    {
        // Without the blocker, clearing could report an empty selection, and the handler would set
        // currentFolder to -1 before it is used below to find the folder again.
        const QSignalBlocker blockFolders(lvFolders);
        lvFolders->clear();
    }
    const FavoritesList& list = List();
    const bool hasTone = commonState->currentTone.has_value();
    int holding = 0;
    int lastHolding = -1;
    bool currentHolds = false;
    for (int i = 0; i < static_cast<int>(list.folders.size()); ++i) {
        const FavoritesFolder& folder = list.folders[static_cast<std::size_t>(i)];
        bool marked = false;
        // Holding is worked out only for adding and deleting; when showing, or without a current
        // tone, no row is marked and holding stays 0.
        if (hasTone && (mode == Mode::ADD || mode == Mode::DELETE)) {
            const bool holds = folder.Holds(*commonState->currentTone);
            if (holds) {
                ++holding;
                lastHolding = i;
                if (i == currentFolder) currentHolds = true;
            }
            // Adding applies to folders without the tone, deleting to folders with it. If only
            // folder 1 of three holds it, adding marks 0 and 2 and deleting marks 1.
            marked = mode == Mode::ADD ? !holds : holds;
        }
        // The mark goes in front of the text for the eye only; code asks the role through IsMarked
        // and takes names from the model.
        auto* row = new QListWidgetItem(marked ? MARK + folder.Name : folder.Name);
        row->setData(MARKED_ROLE, marked);
        lvFolders->addItem(row);
    }
    int select = -1;
    // Say folders 0 and 2 hold the tone: with currentFolder 0 the selection stays at 0, with
    // currentFolder 1 it goes to 2, the last one holding it. When adding and no folder holds the
    // tone, nothing is selected and the user has to choose. Otherwise currentFolder is kept if it
    // still exists, else the first folder is taken.
    if (mode == Mode::DELETE && holding > 0) {
        // The folder the user works in stays selected while it still holds the tone.
        select = currentHolds ? currentFolder : lastHolding;
    } else if (mode == Mode::ADD && holding == 0) {
        select = -1;
    } else if (currentFolder >= 0 && currentFolder < lvFolders->count()) {
        select = currentFolder;
    } else if (lvFolders->count() > 0) {
        select = 0;
    }
    // Runs lvFolders_SelectionChanged at once, which sets currentFolder and the buttons. Its own
    // UpdateFavoritesList returns early because handleControlEvents is still false, hence the
    // explicit call after the flag is set back.
    if (select >= 0) lvFolders->setCurrentRow(select);
    handleControlEvents = true;
    if (select >= 0) {
        UpdateFavoritesList(select);
    } else {
        // With no folder selected the old favourites must go, and shownFolder with them, or
        // TakeSelectedFavorite would still read from that folder.
        const QSignalBlocker block(lvFavorites);
        lvFavorites->clear();
        shownFolder = -1;
    }
}

// Shows the favourites of one folder and records it in shownFolder. An index outside the model,
// such as the -1 of an empty selection, leaves the rows and shownFolder as they are, so the two
// keep matching.
void Favorites::UpdateFavoritesList(int folderIndex) {
    if (!handleControlEvents || !commonState) return;
    const FavoritesList& list = List();
    if (folderIndex < 0 || folderIndex >= static_cast<int>(list.folders.size())) return;
    // Refilling is not a gesture of the user: it must not pick a favourite or send anything.
    const FavoritesFolder& folder = list.folders[static_cast<std::size_t>(folderIndex)];
    QStringList names;
    for (const catalogue::Tone& tone : folder.FavoritesTones) names << tone.Name;
    // The same folder with the same favourites keeps its rows, so the favourite being clicked (and
    // perhaps double-clicked) stays under the pointer and selected.
    if (folderIndex == shownFolder && RowTexts(lvFavorites) == names) return;
    const QSignalBlocker block(lvFavorites);
    lvFavorites->clear();
    lvFavorites->addItems(names);
    // Two favourites of one name (from different groups) are told apart by their group and category.
    for (int i = 0; i < lvFavorites->count(); ++i) {
        const catalogue::Tone& tone = folder.FavoritesTones[static_cast<std::size_t>(i)];
        lvFavorites->item(i)->setToolTip(tone.Group + QStringLiteral(" / ") + tone.Category);
    }
    shownFolder = folderIndex;
}

// Runs for the user's selections and for those made by UpdateFoldersList. When adding or deleting,
// the action button is enabled only on a marked row with a current tone; when showing, the button
// is left to lvFavorites_SelectionChanged.
void Favorites::lvFolders_SelectionChanged() {
    const int selected = SelectedFolder();
    UpdateFavoritesList(selected);
    currentFolder = selected;
    if (mode == Mode::ADD || mode == Mode::DELETE) {
        btnContext->setEnabled(selected >= 0 && commonState && commonState->currentTone &&
                               IsMarked(lvFolders->item(selected)));
    }
    if (selected >= 0) btnDeleteFolder->setEnabled(true);
}

// Adds the current tone to the selected folder or removes it from there, by double-click or
// button. Only a marked row is acted on. The row is changed in place instead of rebuilding the
// list, so the selection stays where the user is working.
void Favorites::ChangeSelectedFolder() {
    const int selected = SelectedFolder();
    if (!commonState || !commonState->currentTone || selected < 0) return;
    QListWidgetItem* row = lvFolders->item(selected);
    if (!IsMarked(row)) return;
    FavoritesList& list = List();
    const catalogue::Tone& tone = *commonState->currentTone;
    // A copy of the plain name, used below to take the mark off the row's text.
    const QString name = list.folders[static_cast<std::size_t>(selected)].Name;
    if (mode == Mode::ADD) {
        // The change is built before the test because ChangeNotMadeText needs it. The test is
        // needed although the row is marked: picking a favourite while adding changes the current
        // tone without redrawing the marks, so a mark may belong to an earlier tone.
        const FavoritesChange add = AddToneChange(list, selected, tone);
        if (list.folders[static_cast<std::size_t>(selected)].Holds(tone)) {
            ShowMessage(ChangeNotMadeText(add, ChangeOutcome::ALREADY_THERE));
            return;
        }
        MakeAndKeepChange(list, add);
    } else if (mode == Mode::DELETE) {
        if (std::optional<FavoritesChange> remove = RemoveToneChange(list, selected, tone))
            MakeAndKeepChange(list, std::move(*remove));
    } else {
        return;
    }
    // The row is finished with before the store: SaveToLocalSettings may rebuild the list, which
    // deletes this item.
    row->setText(name);
    row->setData(MARKED_ROLE, false);
    // The row is no longer one the gesture applies to.
    btnContext->setEnabled(false);
    // Also before the store, since afterwards the index may belong to another folder.
    UpdateFavoritesList(selected);
    SaveToLocalSettings();
}

void Favorites::lvFolders_DoubleTapped() {
    if (mode == Mode::ADD || mode == Mode::DELETE) ChangeSelectedFolder();
}

// Makes the selected favourite the shared current tone. False, with the current tone untouched,
// when no row is selected or the indices no longer fit the model.
bool Favorites::TakeSelectedFavorite() {
    // The favourites shown are those of shownFolder, whatever the folder list selects meanwhile.
    const int folder = shownFolder;
    const int row = SelectedFavorite();
    const FavoritesList& list = List();
    if (folder < 0 || folder >= static_cast<int>(list.folders.size()) || row < 0) return false;
    const auto& tones = list.folders[static_cast<std::size_t>(folder)].FavoritesTones;
    if (row >= static_cast<int>(tones.size())) return false;
    // A copy: browsing on the main page writes into the current tone and must not change the favourite.
    catalogue::Tone tone = tones[static_cast<std::size_t>(row)];
    // Favourites read from the store have Index -1, so the catalogue row is looked up here, before
    // the tone goes to the main page or to SendProgramChange.
    tone.Index = commonState->toneList.Get(tone);
    commonState->currentTone = tone;
    return true;
}

// Sends the tone's bank and program to the instrument on the channel the MIDI object is set to.
// Nothing is sent without a MIDI object or when the tone has no row in the catalogue.
void Favorites::SendProgramChange(const catalogue::Tone& tone) {
    const auto& toneList = commonState->toneList;
    // The tone's own Index is used when it is a row of the catalogue; otherwise the tone is looked
    // up again. An Index of -1, or one past the end, therefore never indexes Tones.
    const int row = tone.Index >= 0 && toneList.IsRow(tone.Index) ? tone.Index : toneList.Get(tone);
    if (!toneList.IsRow(row) || !commonState->midi) return;
    const catalogue::ToneRow& r = toneList.Tones[row];
    commonState->midi->ProgramChange(commonState->midi->MidiOutPortChannel,
                                     QString::fromStdString(r[catalogue::BANK_MSB]),
                                     QString::fromStdString(r[catalogue::BANK_LSB]),
                                     QString::fromStdString(r[catalogue::PROGRAM]));
}

// A selected favourite becomes the current tone, and the action button is renamed after it. Only
// showing sends it to the instrument; adding offers to copy it to another folder, and deleting
// redraws the marks for the new tone.
void Favorites::lvFavorites_SelectionChanged() {
    if (!handleControlEvents || !commonState) return;
    const bool picked = TakeSelectedFavorite();
    const QString n = CurrentName();
    switch (mode) {
    case Mode::SHOW:
        btnContext->setText(QStringLiteral("Select ") + n);
        btnContext->setVisible(true);
        btnContext->setEnabled(true);
        // Only after a successful pick, which also guarantees that there is a current tone to
        // dereference.
        if (picked) SendProgramChange(*commonState->currentTone);
        break;
    case Mode::ADD:
        btnContext->setText(QStringLiteral("Copy ") + n);
        btnContext->setVisible(true);
        btnContext->setEnabled(true);
        tbContextInstructions->setText(
            QStringLiteral("You have selected a favorite and it is now possible to copy it to another folder. Select "
                           "the destination folder and clic the 'Copy ") +
            n + QStringLiteral(" button."));
        break;
    case Mode::DELETE:
        btnContext->setText(QStringLiteral("Delete ") + n);
        btnContext->setVisible(true);
        btnContext->setEnabled(true);
        // The marks must now follow the tone just picked. Normally the folder it was picked from
        // is the current one and holds it, so it stays selected, its rows are kept, and a
        // double-click in progress still lands on the same item.
        UpdateFoldersList();
        break;
    case Mode::OTHER:
        break;
    }
}

// When showing or adding, a double-click takes the favourite back to the main page; when deleting,
// it removes the favourite from the selected folder.
void Favorites::lvFavorites_DoubleTapped() {
    if (!handleControlEvents || !commonState) return;
    // If nothing could be taken, the current tone keeps its names but its Index becomes -1, so a
    // later SendProgramChange looks the row up anew.
    if (!TakeSelectedFavorite() && commonState->currentTone) commonState->currentTone->Index = -1;
    switch (mode) {
    case Mode::SHOW:
    case Mode::ADD:
        ReturnToMainPage();
        break;
    case Mode::DELETE:
        if (SelectedFolder() >= 0 && SelectedFavorite() >= 0 && commonState->currentTone)
            DeleteFavorite(*commonState->currentTone);
        break;
    case Mode::OTHER:
        break;
    }
}

// The button's counterpart to the double-clicks. When showing it needs a selected folder but not a
// selected favourite: without one the page returns with the current tone unchanged.
void Favorites::btnContext_Click() {
    if (!commonState) return;
    switch (mode) {
    case Mode::SHOW:
        if (SelectedFolder() < 0) return;
        TakeSelectedFavorite();
        ReturnToMainPage();
        break;
    case Mode::ADD:
        ChangeSelectedFolder();
        break;
    case Mode::DELETE:
        if (commonState->currentTone && SelectedFolder() >= 0) DeleteFavorite(*commonState->currentTone);
        break;
    case Mode::OTHER:
        break;
    }
}

// Removes one entry equal to the tone from the selected folder. If the folder does not hold it, no
// change is kept, but the store and the redraw still run. The callers have checked commonState.
void Favorites::DeleteFavorite(const catalogue::Tone& tone) {
    const int selected = SelectedFolder();
    if (selected < 0 || selected >= static_cast<int>(List().folders.size())) return;
    // The tone that matches group, category and name, not merely the first of that name.
    if (std::optional<FavoritesChange> remove = RemoveToneChange(List(), selected, tone))
        MakeAndKeepChange(List(), std::move(*remove));
    // The favourites are refreshed while the index still fits the model. After the store the
    // folders are redrawn, which works the marks out again: if folders 0 and 2 held the tone and
    // it was deleted from 2, the selection moves to 0.
    UpdateFavoritesList(selected);
    SaveToLocalSettings();
    UpdateFoldersList();
}

// Whether the field holds a name that is neither empty nor taken. It is compared in the form it
// would be stored in, so " Jazz " is refused when "Jazz" exists; "jazz" is allowed, as the
// comparison is case-sensitive.
bool Favorites::NewFolderNameAllowed() const {
    // Blanks alone count as empty: the folder would be stored without them, as a folder with no name.
    const QString name = WithoutControlCharacters(tbNewFolder->text().trimmed());
    if (name.isEmpty() || !commonState || !commonState->favoritesList) return false;
    for (const FavoritesFolder& folder : commonState->favoritesList->folders)
        if (folder.Name == name) return false;
    return true;
}

void Favorites::tbNewFolder_Changed() { btnNewFolder->setEnabled(NewFolderNameAllowed()); }

void Favorites::btnNewFolder_Click() {
    if (!commonState) return;
    // NewFolderChange removes control characters from the trimmed text, which gives the same name
    // that NewFolderNameAllowed compared.
    MakeAndKeepChange(List(), NewFolderChange(tbNewFolder->text().trimmed()));
    tbNewFolder->clear();
    btnNewFolder->setEnabled(false);
    SaveToLocalSettings();
    UpdateFoldersList();
}

// Asks before deleting. The answer arrives in a callback, so the index and a copy of the name are
// captured and compared with the model again then.
void Favorites::btnDeleteFolder_Click() {
    const int selected = SelectedFolder();
    if (!commonState || selected < 0) return;
    const QString name = List().folders[static_cast<std::size_t>(selected)].Name;
    Services().dialogs->Confirm(
        this, QStringLiteral("Warning!"),
        QStringLiteral("Warning: Deleting a folder will also delete all containing favorites.\r\n\r\n"
                       "Are you sure you want to do this?"),
        {QStringLiteral("Yes"), QStringLiteral("No")}, /*keep=*/1, this, [this, selected, name](int chosen) {
            // 0 is the position of "Yes" in the button list; any other answer leaves the folder
            // alone.
            if (chosen != 0) return;
            auto& folders = List().folders;
            // The list may have changed while the question was open: delete only the folder asked about.
            if (selected >= static_cast<int>(folders.size()) || folders[static_cast<std::size_t>(selected)].Name != name)
                return;
            MakeAndKeepChange(List(), DeleteFolderChange(List(), selected));
            SaveToLocalSettings();
            // currentFolder is an index and is not moved here. If no other copy changed the
            // favourites, deleting folder 1 of three selects the one that moved up to row 1, while
            // deleting folder 2 leaves the index past the end and selects row 0.
            UpdateFoldersList();
        });
}

// Hands the shared state back, and with it the current tone and any changes that are not stored
// yet.
void Favorites::ReturnToMainPage() { NavigateTo(core::PageKind::MAIN_PAGE, commonState); }

void Favorites::btnReturn_Click() { ReturnToMainPage(); }

void Favorites::btnPlayStop_Click() {
    if (!commonState) return;
    if (commonState->player.Playing)
        commonState->player.StopPlaying();
    else
        commonState->player.StartPlaying();
}

// An empty text hides the line, so passing on the Message() of a complete read also clears an
// older message.
void Favorites::ShowMessage(const QString& text) {
    tbMessage->setText(text);
    tbMessage->setVisible(!text.isEmpty());
}

// Says it twice: the page keeps the text after the dialog has been closed.
void Favorites::TellFailure(const QString& title, const QString& text) {
    ShowMessage(text);
    Services().dialogs->Tell(this, title, text, this);
}

// Appends the folders read from the stored value to the model, so the model has to be empty when
// the page is opened for this not to double them. It sets storedUnreadable but never clears it;
// that is left to the user's answer in AskToReplaceUnreadable.
FavoritesReadResult Favorites::UnpackFoldersWithFavoritesString(const QVariant& stored) {
    FavoritesReadResult read = ReadFavoritesValue(stored);
    if (!commonState) return read;
    auto& folders = List().folders;
    folders.insert(folders.end(), read.list.folders.begin(), read.list.folders.end());
    if (!read.readable) List().storedUnreadable = true;
    return read;
}

// Stores the pending changes and brings the page in line with the result. True only when the store
// took them; on false they stay pending in the model, and the user has been told or is being
// asked. With replaceUnreadable the model may replace a stored value that is no text.
bool Favorites::SaveToLocalSettings(bool replaceUnreadable) {
    if (!commonState) return false;
    FavoritesList& list = List();
    if (list.storedUnreadable && !replaceUnreadable) {
        // Nothing of that value is shown, so writing the model would replace it unseen.
        AskToReplaceUnreadable();
        return false;
    }
    // The folder the user works in, found again by its place when the store brings other changes.
    const bool working = currentFolder >= 0 && currentFolder < static_cast<int>(list.folders.size());
    // Taken before the store, which can replace the folders. If the user works in the second of
    // two folders named "Jazz", at index 3, and another copy has deleted the folder at index 1,
    // FolderAt finds it again at index 2.
    const FolderPlace place = working ? PlaceOf(list, currentFolder) : FolderPlace{};
    const FavoritesStoreResult stored = StoreFavorites(*Services().settings, list, replaceUnreadable);
    // The value can have become unreadable since the model was loaded. The flag is remembered so
    // that the next change asks straight away.
    if (stored.unreadable) {
        list.storedUnreadable = true;
        AskToReplaceUnreadable();
        return false;
    }
    if (!stored.stored) {
        ShowMessage(WithWriteRefusal(UnstoredText()));
        return false;
    }
    // The store succeeded, but some changes no longer fitted what it held; each reason gets its
    // own line.
    if (!stored.notMade.isEmpty()) ShowMessage(stored.notMade.join(u'\n'));
    if (stored.othersChanged) {
        // A folder that is gone gives -1, and UpdateFoldersList then chooses one itself.
        // shownFolder is reset because the old index may now mean another folder, whose rows must
        // not be taken for those already shown.
        currentFolder = working ? FolderAt(list, place) : -1;
        shownFolder = -1;
        UpdateFoldersList();
    }
    return true;
}

QString Favorites::WithWriteRefusal(const QString& text) const {
    return platform::WithWriteRefusal(*Services().settings, text);
}

// Picks the sentence by why the changes are only in memory: a stored value kept because it could
// not be read, or a store that failed.
QString Favorites::UnstoredText() {
    if (List().storedUnreadable)
        return tr("The stored favourites could not be read and are kept as they were stored. Your changes hold until "
                  "the program ends; export them to a file to keep them.");
    return tr("The favourites could not be stored in the settings. Your changes hold until the program ends; "
              "export them to a file to keep them.");
}

// Asks whether the shown favourites may replace a stored value that could not be read. It returns
// before the answer, so callers must treat their changes as not stored.
void Favorites::AskToReplaceUnreadable() {
    if (askingToReplace) return;  // the open question covers the changes made meanwhile
    askingToReplace = true;
    Services().dialogs->Confirm(
        this, tr("Stored favourites"),
        tr("The stored favourites could not be read, so none of them are shown here. Storing your changes replaces "
           "them for good.\r\n\r\nReplace the stored favourites with the ones shown here?"),
        {tr("Replace the stored favourites"), tr("Keep the stored favourites")}, /*keep=*/1, this, [this](int chosen) {
            // Cleared before the answer is acted on, so that a later store can ask again.
            askingToReplace = false;
            if (!commonState) return;
            // Only an explicit yes replaces them; Esc or closing the question keeps them.
            if (chosen == 0) {
                // Cleared before the store so that, if the write is refused, UnstoredText speaks
                // of the failed store and not of a value the user chose to keep. Should a later
                // store find the value still unreadable, SaveToLocalSettings sets the flag again.
                List().storedUnreadable = false;
                if (SaveToLocalSettings(/*replaceUnreadable=*/true)) {
                    FavoritesReadResult summary;
                    summary.unread = List().UnreadCount();
                    ShowMessage(summary.Message());
                }
            } else {
                ShowMessage(UnstoredText());
            }
        });
}

// Stores what is pending, then exports the favourites to an .xml file the user picks.
void Favorites::Save() {
    if (!commonState) return;
    // A store that refuses the favourites is said on the page; the export goes on all the same, since
    // a file is then the only place that keeps them. An export changes nothing, so it does not ask
    // to replace a stored value that could not be read.
    if (!List().storedUnreadable) SaveToLocalSettings();
    platform::FileChoice choice;
    choice.filterCaption = QStringLiteral("Plain Text");
    choice.extensions = {QStringLiteral(".xml")};
    // The model is turned into XML only once a path is chosen, so the file holds the favourites as
    // they are at that moment. An empty path means nothing was chosen.
    Services().filePicker->PickSave(this, choice, this, [this](const QString& path) {
        if (path.isEmpty()) return;
        QString error;
        if (!platform::SaveFileWhole(path, FavoritesXml(List()), &error)) {
            // Both values go into one arg call, so a "%2" inside the file name is not taken for
            // the place of the error text.
            TellFailure(tr("Export failed"), tr("The favourites could not be exported to %1: %2\nThe file is as it was.")
                                                 .arg(QFileInfo(path).fileName(), error));
        }
    });
}

// Reads an .xml or .fav file and hands its folders to AdoptImported. Each failure on the way is
// told to the user and returns before the model is touched.
void Favorites::Load() {
    if (!commonState) return;
    platform::FileChoice choice;
    choice.filterCaption = tr("Favourites");
    choice.extensions = {QStringLiteral(".xml"), QStringLiteral(".fav")};
    Services().filePicker->PickOpen(this, choice, this, [this](const QString& path) {
        if (path.isEmpty()) return;
        const QString fileName = QFileInfo(path).fileName();
        // Reading is bounded, so a huge file picked by mistake is not loaded whole; it comes back
        // as tooLarge instead of as an error.
        const core::FileRead file = core::ReadFileAtMost(path, MAX_FAVORITES_FILE_BYTES);
        if (!file.error.isEmpty()) {
            TellFailure(tr("Import failed"), (file.opened ? tr("%1 could not be read: %2\nYour favourites are unchanged.")
                                                          : tr("%1 could not be opened: %2\nYour favourites are unchanged."))
                                                 .arg(fileName, file.error));
            return;
        }
        if (file.tooLarge) {
            TellFailure(tr("Import failed"), tr("%1 is too large to be a favourites file (more than %2 MiB).\nYour "
                                                "favourites are unchanged.")
                                                 .arg(fileName)
                                                 .arg(MAX_FAVORITES_FILE_BYTES / (1024 * 1024)));
            return;
        }
        const QByteArray& bytes = file.bytes;
        // The size of the catalogue is passed to both readers along with the bytes; the file name
        // decides which of them is used.
        const int rows = commonState->toneList.Tones.size();
        const FavoritesFileRead read = IsFavFileName(path) ? ReadFavFile(bytes, rows) : ReadFavoritesXml(bytes, rows);
        // No list has two meanings: with an error text the file could not be read, without one it
        // was an empty ".fav" file.
        if (!read.list) {
            if (read.error.isEmpty()) {
                UpdateFoldersList();  // an empty ".fav" file changes nothing
            } else {
                TellFailure(tr("Import failed"), tr("%1 could not be read as favourites: %2\nYour favourites are "
                                                    "unchanged.")
                                                     .arg(fileName, read.error));
            }
            return;
        }
        AdoptImported(*read.list, read.unread);
    });
}

// Replaces all folders with the imported ones, stores them and shows them. `unread` is the number
// of pieces the file reader could not read, and is used only for the message.
void Favorites::AdoptImported(FavoritesList imported, int unread) {
    FavoritesReadResult summary;
    summary.unread = unread;
    FavoritesList& list = List();
    // A full copy, pending changes included. Putting it back after a refused store also takes the
    // import out of the pending changes, which the next store would otherwise make after all.
    const FavoritesList before = list;
    MakeAndKeepChange(list, ReplaceAllChange(std::move(imported)));
    // Like any change, the import replaces a stored value that could not be read only when the user
    // agrees; until then it is shown and held in the model. Otherwise it is stored first, then
    // shown: the setting and the model never disagree, and a refused store leaves both as they were.
    if (!list.storedUnreadable) {
        const FavoritesStoreResult stored = StoreFavorites(*Services().settings, list);
        // The stored value turned out to be no text: the import stays in the model as a pending
        // change, and the question at the end decides about it.
        if (stored.unreadable) {
            list.storedUnreadable = true;
        } else if (!stored.stored) {
            list = before;
            TellFailure(tr("Import failed"),
                        WithWriteRefusal(tr("The imported favourites could not be stored in the settings. Your "
                                            "favourites are unchanged.")));
            return;
        }
    }
    ShowMessage(summary.Message());
    UpdateFoldersList();
    // Asked last, so that the imported folders are already on the page when the question speaks of
    // the ones shown here.
    if (list.storedUnreadable) AskToReplaceUnreadable();
}

}  // namespace velmora::librarian
