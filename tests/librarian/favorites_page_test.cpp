/*
 * Drives the favourites page the way a user would, with mouse and keyboard events on its named
 * controls, and checks the outcome in up to three places: the rows on screen, the shared state's
 * favourites list and the stored setting. The fixture joins the page to a simulated MIDI module,
 * in-memory settings and scripted dialogs and file pickers, so answers and paths have to be queued
 * before the click that needs them. The shared state outlives the page, and a list it already
 * holds stays in use, so tests that open the page twice reset that list in between. The tests near
 * the end use real settings files instead, to check two pages on one file and files edited by
 * hand.
 */
#include "librarian/favorites_page.h"

#include "catalogue/tone_list.h"
#include "core/common_state.h"
#include "core/midi.h"
#include "librarian/favorites_files.h"
#include "librarian/favorites_list.h"
#include "sim/sim_backend.h"
#include "support/hand_edited_settings.h"
#include "support/odd_files.h"
#include "support/qt_test_env.h"
#include "support/test_output.h"
#include "support/write_limit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>


namespace velmora::librarian {
namespace {

using catalogue::Tone;

// Takes the place of real navigation. Nothing is switched, so the page under test stays alive and
// goes on reacting after it has asked to leave. The two vectors grow together, so one index gives
// a request's page kind and its parameter.
struct RecordingNavigator : core::Navigator {
    void Navigate(core::PageKind kind, core::NavParam param) override {
        kinds.push_back(kind);
        params.push_back(std::move(param));
    }
    std::vector<core::PageKind> kinds;
    std::vector<core::NavParam> params;
};

// Category index 1 and tone index 2 are fixed; the last argument, -1, is the catalogue index and
// says that the tone has no catalogue row. Choosing such a favourite therefore sends nothing to
// the module.
Tone Fav(const char* group, const char* category, const char* name, int groupIndex = 0) {
    return FavoriteTone(groupIndex, 1, 2, QString::fromUtf8(group), QString::fromUtf8(category), QString::fromUtf8(name), -1);
}

// Returns the text as displayed, so a star the page puts before a folder's name is part of the
// result. Comparing whole lists checks number, order and marks at once.
QStringList Rows(const QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
}

class FavoritesPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.midiBackend = &backend;
        services.dialogs = &dialogs;
        services.filePicker = &picker;
        services.settings = &settings;
        services.portPollMs = 20;
        state = std::make_shared<core::CommonState>();
        // The MIDI object gets the backend and the addresses of both combo boxes, so these have to
        // outlive the state that owns it.
        state->midi = std::make_unique<core::MIDI>(backend, &outPorts, &inPorts, 0, 0, services.portPollMs);
        // Opening the ports takes some time, hence the wait; the short poll interval set above
        // keeps it brief. Without it a test could choose a tone before there is an open port to
        // send it through.
        ASSERT_TRUE(test::RunUntil([&] { return state->midi->BothPortsOpen(); }));
        // Row 925 is the tone 128voicePno in the group PCM Synth Tone; the tests rely on both
        // names and on the index.
        piano = catalogue::ToneFromRow(state->toneList.Tones[925]);
    }
    void TearDown() override {
        // The page is destroyed here, while the state, services and backend it was given still
        // exist, and before the final look at what the module rejected.
        page.reset();
        EXPECT_TRUE(backend.Module().rejected.empty());
    }

    // Stores folders as the main page would have left them and opens the page in a mode.
    void Open(const char* command, const FavoritesList& stored, bool storeFirst = true) {
        // With storeFirst false the stored argument is ignored, and the page meets whatever the
        // test itself put into the settings or the state. A failed assertion here leaves only this
        // function, not the test that called it.
        if (storeFirst) {
            ASSERT_TRUE(settings.SetValue(FAVORITES_SETTING, FavoritesSettingsString(stored)));
        }
        // The command is read on arrival, so it has to be set before OnNavigatedTo. A list left in
        // the state by an earlier page would be used instead of the setting just written.
        state->command = command;
        page = std::make_unique<Favorites>(core::PageContext{&navigator, &services});
        // A fixed size and a shown window give the lists a real layout. The click helpers compute
        // their positions from the item rectangles, which need that layout.
        page->resize(1000, 620);
        page->show();
        page->OnNavigatedTo(state);
        QCoreApplication::processEvents();
    }
    // The user's gestures, through the named controls.
    void ClickFolder(int row) {
        auto* list = page->findChild<QListWidget*>(QStringLiteral("lvFolders"));
        // visualItemRect answers in viewport coordinates, so the click goes to the viewport and
        // not to the list widget itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    void DoubleClickFolder(int row) {
        auto* list = page->findChild<QListWidget*>(QStringLiteral("lvFolders"));
        const QPoint at = list->visualItemRect(list->item(row)).center();
        // A plain click comes first, as in a real double click, so the row is already selected
        // when the double click arrives. The position is computed once, before either event can
        // change the rows.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    void ClickFavorite(int row) {
        auto* list = page->findChild<QListWidget*>(QStringLiteral("lvFavorites"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    void DoubleClickFavorite(int row) {
        auto* list = page->findChild<QListWidget*>(QStringLiteral("lvFavorites"));
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // The lookup is repeated on each call because Open may have replaced the page. A name that
    // matches no child gives a null pointer, which the callers here would dereference.
    QPushButton* Button(const char* name) { return page->findChild<QPushButton*>(QString::fromUtf8(name)); }
    QListWidget* Folders() { return page->findChild<QListWidget*>(QStringLiteral("lvFolders")); }
    QListWidget* FavoritesView() { return page->findChild<QListWidget*>(QStringLiteral("lvFavorites")); }
    QString Stored() const { return settings.Value(FAVORITES_SETTING).toString(); }
    // Parses the setting afresh and does not look at the page's own list, so an expectation on the
    // result proves that the change was written and not just displayed.
    FavoritesList StoredList() const { return ReadFavoritesString(Stored()).list; }
    void Shoot(const char* name) {
        test::SaveScreenshot(*page, QString::fromUtf8(name));
    }

    // Three folders; the current tone (the catalogue's 128voicePno) is in folder 1 only.
    FavoritesList ThreeFolders() {
        // Needs piano, so it can be called only once SetUp has run. The folders cover three cases:
        // one without the tone, one holding it beside another tone, and an empty one.
        FavoritesList list;
        list.folders.emplace_back(QStringLiteral("Pianos"));
        list.folders[0].Add(Fav("PCM Synth Tone", "Ac.Piano", "Not in catalogue"));
        list.folders.emplace_back(QStringLiteral("Live set"));
        list.folders[1].Add(piano);
        list.folders[1].Add(Fav("SuperNATURAL Acoustic Tone", "Ac.Piano", "Concert Grand"));
        list.folders.emplace_back(QStringLiteral("Empty"));
        return list;
    }

    // Members are destroyed in reverse order, so the order here matters: the page goes before the
    // state, and the state, with its MIDI object, goes before the combo boxes and the backend it
    // refers to.
    sim::SimBackend backend;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFilePicker picker;
    platform::MemorySettings settings;
    platform::Services services;
    RecordingNavigator navigator;
    QComboBox outPorts, inPorts;
    std::shared_ptr<core::CommonState> state;
    std::unique_ptr<Favorites> page;
    Tone piano;
};

// Show mode is for choosing: a click on a favourite makes it the current tone, and the button or a
// double click goes back to the main page with it.
TEST_F(FavoritesPageTest, ShowListsTheFirstFolderAuditionsAndReturnsWithTheChosenTone) {
    Open("Show", ThreeFolders());
    ASSERT_NE(state->favoritesList, nullptr);  // made from the setting on arrival
    EXPECT_EQ(Rows(Folders()), (QStringList{"Pianos", "Live set", "Empty"}));
    EXPECT_EQ(Folders()->currentRow(), 0);
    EXPECT_EQ(Rows(FavoritesView()), QStringList{"Not in catalogue"});
    EXPECT_TRUE(backend.Module().received.empty());  // showing the page sends nothing

    // A favourite the catalogue lacks becomes current but switches nothing on the module.
    ClickFavorite(0);
    EXPECT_EQ(state->currentTone->Name, QStringLiteral("Not in catalogue"));
    EXPECT_EQ(state->currentTone->Index, -1);
    EXPECT_EQ(Button("btnContext")->text(), QStringLiteral("Select Not in catalogue"));
    EXPECT_TRUE(backend.Module().received.empty());

    ClickFolder(1);
    EXPECT_EQ(Rows(FavoritesView()), (QStringList{"128voicePno", "Concert Grand"}));
    ClickFavorite(0);
    EXPECT_EQ(state->currentTone->Index, 925);
    const auto& row = state->toneList.Tones[925];
    // Bank select takes two control changes, controller 0 for the high part and 32 for the low
    // part, followed by a program change, all on the first MIDI channel. The catalogue holds the
    // numbers as text and counts programs from 1 while the wire counts from 0, so a program of 1
    // is sent as 0.
    const std::vector<platform::MidiMessage> expected = {
        {0xB0, 0, static_cast<std::uint8_t>(std::stoi(row[catalogue::BANK_MSB]))},
        {0xB0, 32, static_cast<std::uint8_t>(std::stoi(row[catalogue::BANK_LSB]))},
        {0xC0, static_cast<std::uint8_t>(std::stoi(row[catalogue::PROGRAM]) - 1)}};
    // The whole history is compared, so this also proves that the earlier click on the tone
    // without a catalogue row and the change of folder sent nothing.
    EXPECT_EQ(backend.Module().received, expected);

    Shoot("favorites-show");
    QTest::mouseClick(Button("btnContext"), Qt::LeftButton);
    ASSERT_EQ(navigator.kinds, std::vector<core::PageKind>{core::PageKind::MAIN_PAGE});
    // The parameter carries the same state object, not a copy, which is how the main page gets to
    // see the chosen tone.
    EXPECT_EQ(core::SharedStateOf(navigator.params[0]), state);
    EXPECT_EQ(state->currentTone->Name, QStringLiteral("128voicePno"));
    // The favourite itself is not the current tone: browsing must not change it.
    state->currentTone->Group = QStringLiteral("changed");
    EXPECT_EQ(state->favoritesList->folders[1].FavoritesTones[0].Group, QStringLiteral("PCM Synth Tone"));

    // The navigator only recorded the first request, so the page is still there and the double
    // click adds a second one.
    DoubleClickFavorite(1);
    EXPECT_EQ(state->currentTone->Name, QStringLiteral("Concert Grand"));
    EXPECT_EQ(navigator.kinds.size(), 2u);
}

TEST_F(FavoritesPageTest, AddMarksFoldersWithoutTheToneAndWritesTheSettingAtOnce) {
    // The current tone has to be set before the page opens, since the marks and the button's text
    // are made from it on arrival.
    state->currentTone = piano;
    Open("Add", ThreeFolders());
    // In Add mode the star marks folders where the tone can still be added. Live set holds it
    // already and stays plain.
    EXPECT_EQ(Rows(Folders()), (QStringList{"*Pianos", "Live set", "*Empty"}));
    EXPECT_EQ(Button("btnContext")->text(), QStringLiteral("Add 128voicePno"));
    EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("tbContextInstructions"))->text().contains("128voicePno"));
    Shoot("favorites-add");

    ClickFolder(1);
    EXPECT_FALSE(Button("btnContext")->isEnabled());  // the tone is there already
    ClickFolder(2);
    EXPECT_TRUE(Button("btnContext")->isEnabled());
    // Open has already written once to store the folders, so the count is taken here and compared
    // with exactly one more write after the click.
    const int writes = settings.writes;
    QTest::mouseClick(Button("btnContext"), Qt::LeftButton);
    EXPECT_EQ(settings.writes, writes + 1);
    EXPECT_TRUE(StoredList().folders[2].Holds(piano));
    EXPECT_EQ(Folders()->item(2)->text(), QStringLiteral("Empty"));
    EXPECT_FALSE(Button("btnContext")->isEnabled());
    QTest::mouseClick(Button("btnContext"), Qt::LeftButton);  // adds nothing twice
    EXPECT_EQ(state->favoritesList->folders[2].FavoritesTones.size(), 1u);

    // A double click on a folder does the same as selecting it and pressing the button. Pianos
    // goes from one tone to two, and the second double click below leaves it at two because the
    // folder now holds the tone.
    DoubleClickFolder(0);
    EXPECT_TRUE(StoredList().folders[0].Holds(piano));
    EXPECT_EQ(Rows(FavoritesView()), (QStringList{"Not in catalogue", "128voicePno"}));
    DoubleClickFolder(0);  // the row is no longer marked
    EXPECT_EQ(state->favoritesList->folders[0].FavoritesTones.size(), 2u);
    EXPECT_TRUE(navigator.kinds.empty());
}

// The mark is the page's, not part of the name: a folder may be named with a star of its own.
TEST_F(FavoritesPageTest, AFolderNamedWithAStarIsMarkedOnlyByThePage) {
    FavoritesList list;
    list.folders.emplace_back(QStringLiteral("*Jazz"));
    list.folders[0].Add(piano);
    list.folders.emplace_back(QStringLiteral("*Rock"));
    state->currentTone = piano;
    Open("Add", list);
    // Jazz holds the tone, so its single star is its own. Rock lacks it and gets the page's mark
    // before its own star, giving two. Code that judged a folder by the first character of its row
    // would take Jazz for marked.
    EXPECT_EQ(Rows(Folders()), (QStringList{"*Jazz", "**Rock"}));
    ClickFolder(0);
    EXPECT_FALSE(Button("btnContext")->isEnabled()) << "the folder holds the tone already";
    DoubleClickFolder(0);
    EXPECT_EQ(state->favoritesList->folders[0].FavoritesTones.size(), 1u) << "a tone is never added twice";
    DoubleClickFolder(1);
    EXPECT_TRUE(StoredList().folders[1].Holds(piano));
    EXPECT_EQ(Folders()->item(1)->text(), QStringLiteral("*Rock")) << "the folder keeps its own star";

    // Dropping the shared list makes the next page build a new one from the setting. StoredList is
    // evaluated before Open writes, so the same folders are stored again.
    state->favoritesList.reset();
    Open("Delete", StoredList());
    // In Delete mode the mark means that the folder holds the tone, and by now both do. Each row
    // therefore shows two stars, one from the page and one from the name.
    EXPECT_EQ(Rows(Folders()), (QStringList{"**Jazz", "**Rock"}));
    ClickFolder(0);
    QTest::mouseClick(Button("btnContext"), Qt::LeftButton);
    EXPECT_FALSE(StoredList().folders[0].Holds(piano)) << "Delete removes the tone from a starred folder";
    EXPECT_EQ(Folders()->item(0)->text(), QStringLiteral("*Jazz"));
    EXPECT_EQ(StoredList().folders[0].Name, QStringLiteral("*Jazz"));
}

TEST_F(FavoritesPageTest, AddOrDeleteWithoutACurrentToneMarksNothingAndChangesNothing) {
    // Both modes run against the same folders. Without a tone there is nothing to add or delete,
    // so neither a double click nor the button may alter the setting or the list in the state.
    for (const char* mode : {"Add", "Delete"}) {
        SCOPED_TRACE(mode);
        state->currentTone.reset();
        Open(mode, ThreeFolders());
        EXPECT_EQ(Rows(Folders()), (QStringList{"Pianos", "Live set", "Empty"}));
        // The caption is the mode, a space and the tone's name; with no tone the name is empty and
        // the space remains at the end.
        EXPECT_EQ(Button("btnContext")->text(), QString::fromUtf8(mode) + " ");
        const QString before = Stored();
        DoubleClickFolder(1);
        QTest::mouseClick(Button("btnContext"), Qt::LeftButton);
        EXPECT_EQ(Stored(), before);
        EXPECT_EQ(FavoritesSettingsString(*state->favoritesList), FavoritesSettingsString(ThreeFolders()));
        // The next round has to start from the setting it stores and not from this round's list.
        state->favoritesList.reset();
    }
}

TEST_F(FavoritesPageTest, DeleteRemovesTheToneWithTheSameGroupCategoryAndName) {
    FavoritesList list = ThreeFolders();
    // This copy differs from piano only in its group and is put in first. A removal that compared
    // names alone would hit it instead of the tone meant.
    Tone sameName = piano;
    sameName.Group = QStringLiteral("SRX-02: Concert Piano");
    list.folders[2].Add(sameName);  // a different tone of the same name comes first
    list.folders[2].Add(piano);
    state->currentTone = piano;
    Open("Delete", list);
    EXPECT_EQ(Rows(Folders()), (QStringList{"Pianos", "*Live set", "*Empty"}));
    EXPECT_EQ(Folders()->currentRow(), 2);  // the last folder holding it
    EXPECT_TRUE(Button("btnContext")->isEnabled());
    Shoot("favorites-delete");

    // Works on folder 2, which the page selected by itself on arrival; no folder has been clicked
    // yet.
    QTest::mouseClick(Button("btnContext"), Qt::LeftButton);
    ASSERT_EQ(StoredList().folders[2].FavoritesTones.size(), 1u);
    EXPECT_EQ(StoredList().folders[2].FavoritesTones[0].Group, QStringLiteral("SRX-02: Concert Piano"));
    EXPECT_EQ(Rows(Folders()), (QStringList{"Pianos", "*Live set", "Empty"}));

    // The double click removes the current tone only; Concert Grand, in the same folder, has to
    // survive.
    DoubleClickFolder(1);
    EXPECT_FALSE(StoredList().folders[1].Holds(piano));
    EXPECT_TRUE(StoredList().folders[1].ByToneName(QStringLiteral("Concert Grand")));

    // A double click on a favourite removes that favourite from its folder; the page stays.
    ClickFolder(2);
    DoubleClickFavorite(0);
    EXPECT_TRUE(StoredList().folders[2].FavoritesTones.empty());
    EXPECT_TRUE(navigator.kinds.empty());
}

TEST_F(FavoritesPageTest, NewFolderFollowsTheNameRulesAndIsStoredAtOnce) {
    Open("Show", ThreeFolders());
    auto* name = page->findChild<QLineEdit*>(QStringLiteral("tbNewFolder"));
    auto* add = Button("btnNewFolder");
    const struct {
        const char* typed;
        bool allowed;
    } cases[] = {{"", false}, {"   ", false}, {"  Pianos ", false}, {"pianos", true}, {"Strings", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        name->clear();
        QTest::keyClicks(name, QString::fromUtf8(c.typed));
        EXPECT_EQ(add->isEnabled(), c.allowed);
    }
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_FALSE(add->isEnabled());
    EXPECT_EQ(Rows(Folders()).back(), QStringLiteral("Strings"));
    EXPECT_EQ(StoredList().folders.back().Name, QStringLiteral("Strings"));

    // The tab is a field separator in the stored text, so it must not end up in a folder's name;
    // the letters around it are kept and joined.
    QTest::keyClicks(name, QStringLiteral("Tab\there"));
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(StoredList().folders.back().Name, QStringLiteral("Tabhere"));
}

TEST_F(FavoritesPageTest, DeletingAFolderAsksFirst) {
    Open("Show", ThreeFolders());
    ClickFolder(1);
    // Answers are indexes into the dialog's buttons: 1 is No and 0 is Yes. An answer has to be
    // queued before the click that opens the dialog.
    dialogs.QueueAnswer(1);
    QTest::mouseClick(Button("btnDeleteFolder"), Qt::LeftButton);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("Warning!"));
    EXPECT_EQ(dialogs.asked[0].buttons, (QStringList{"Yes", "No"}));
    EXPECT_EQ(StoredList().folders.size(), 3u);

    dialogs.QueueAnswer(0);
    QTest::mouseClick(Button("btnDeleteFolder"), Qt::LeftButton);
    EXPECT_EQ(Rows(Folders()), (QStringList{"Pianos", "Empty"}));
    // Live set was row 1 of three; once it is gone, Empty moves from row 2 to row 1 and is
    // selected.
    EXPECT_EQ(Folders()->currentRow(), 1);  // the folder now at that place
    EXPECT_EQ(StoredList().folders.size(), 2u);
}

TEST_F(FavoritesPageTest, AnUnreadableStoredTextIsKeptAndTheReadablePartShown) {
    // The literal is split after each hex escape because the escape would otherwise swallow the
    // following characters that are hex digits, such as the b and a of bad. The first record has
    // two fields where the good one has six, so only the second can be read.
    const QString stored = QStringLiteral("Mine\x0B" "bad\trecord\x08" "0\t1\t2\tG\tC\tGood");
    settings.SetValue(FAVORITES_SETTING, stored);
    Open("Show", {}, false);
    EXPECT_EQ(Rows(FavoritesView()), QStringList{"Good"});
    auto* message = page->findChild<QLabel*>(QStringLiteral("tbMessage"));
    EXPECT_FALSE(message->isHidden());
    EXPECT_FALSE(message->text().isEmpty());
    // Opening the page must not write back what it managed to read, or the unreadable record would
    // be lost without the user having changed a thing.
    EXPECT_EQ(Stored(), stored);
    Shoot("favorites-unreadable");
    // A change stores the readable part and still keeps the unreadable record.
    page->findChild<QLineEdit*>(QStringLiteral("tbNewFolder"))->setText(QStringLiteral("New"));
    QTest::mouseClick(Button("btnNewFolder"), Qt::LeftButton);
    EXPECT_TRUE(Stored().contains(QStringLiteral("bad\trecord")));
}

TEST_F(FavoritesPageTest, AStoredValueThatIsNoTextIsReplacedByNoChangeOrImportUntilTheUserAgrees) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A map has no text form, so unlike a damaged string it offers no readable part to show or
    // carry over. It is put straight into the values to stand for something already stored before
    // the page opens.
    const QVariant unreadable = QVariantMap{{QStringLiteral("a"), 1}};
    settings.values[FAVORITES_SETTING] = unreadable;
    Open("Show", {}, false);
    auto* message = page->findChild<QLabel*>(QStringLiteral("tbMessage"));
    EXPECT_FALSE(message->isHidden());

    // An import is shown, but it waits for the answer before it is stored.
    FavoritesList other;
    other.folders.emplace_back(QStringLiteral("Imported"));
    const QString path = dir.filePath(QStringLiteral("other.xml"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(FavoritesXml(other));
    }
    picker.paths.push_back(path);
    // No dialog answer is queued, so the question stays pending among the waiting ones and the
    // test can look at the page and act while it is open.
    QTest::mouseClick(Button("btnLoad"), Qt::LeftButton);
    EXPECT_EQ(Rows(Folders()), QStringList{"Imported"});
    ASSERT_EQ(dialogs.waiting.size(), 1u);
    EXPECT_EQ(dialogs.waiting.front().title, QStringLiteral("Stored favourites"));
    // A change while the question is open asks nothing more.
    page->findChild<QLineEdit*>(QStringLiteral("tbNewFolder"))->setText(QStringLiteral("New"));
    // The new folder joins the imported one on the page although neither is stored yet; one open
    // question covers both changes.
    QTest::mouseClick(Button("btnNewFolder"), Qt::LeftButton);
    EXPECT_EQ(dialogs.waiting.size(), 1u);
    ASSERT_TRUE(dialogs.AnswerPending(1));  // keep
    EXPECT_EQ(settings.Value(FAVORITES_SETTING), unreadable);
    // Keeping the old value means the page's favourites live only in memory, and the list has to
    // remember that so the next change asks again.
    EXPECT_TRUE(state->favoritesList->Unstored());

    // An export changes nothing stored, so it asks nothing and writes the file.
    const QString exported = dir.filePath(QStringLiteral("out.xml"));
    picker.paths.push_back(exported);
    QTest::mouseClick(Button("btnSave"), Qt::LeftButton);
    EXPECT_TRUE(dialogs.waiting.empty());
    EXPECT_TRUE(QFile::exists(exported));
    EXPECT_EQ(settings.Value(FAVORITES_SETTING), unreadable);

    // The next change asks again; yes stores what is shown.
    ClickFolder(0);
    // The queued answers are used in order, first for the warning about the folder and then for
    // the question about the stored value; both are yes.
    dialogs.QueueAnswer(0);  // yes to the folder's own warning
    dialogs.QueueAnswer(0);  // and to replacing the stored value
    QTest::mouseClick(Button("btnDeleteFolder"), Qt::LeftButton);
    EXPECT_EQ(dialogs.asked.back().title, QStringLiteral("Stored favourites"));
    EXPECT_EQ(Stored(), FavoritesSettingsString(*state->favoritesList));
    // Imported was deleted just now, and New is the folder made while the first question was open.
    // It was kept in the list all along and is stored with this change.
    EXPECT_EQ(Rows(Folders()), QStringList{"New"});
    EXPECT_FALSE(state->favoritesList->storedUnreadable);
    EXPECT_FALSE(state->favoritesList->Unstored());
    EXPECT_TRUE(message->isHidden());
}

TEST_F(FavoritesPageTest, ExportWritesTheXmlOnceAndAFailureLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("favourites.xml"));
    // The state gets its list before the page opens, so the page works on this one and does not
    // build another from the setting.
    state->favoritesList = std::make_shared<FavoritesList>(ThreeFolders());
    settings.SetValue(FAVORITES_SETTING, FavoritesSettingsString(ThreeFolders()));
    Open("Show", {}, false);
    // A change the store refused is stored by the export before its picker opens.
    settings.readOnly = true;
    page->findChild<QLineEdit*>(QStringLiteral("tbNewFolder"))->setText(QStringLiteral("Strings"));
    QTest::mouseClick(Button("btnNewFolder"), Qt::LeftButton);
    settings.readOnly = false;
    FavoritesList shown = ThreeFolders();
    shown.folders.emplace_back(QStringLiteral("Strings"));

    picker.paths.push_back(QString());  // cancelled: the setting is written all the same
    QTest::mouseClick(Button("btnSave"), Qt::LeftButton);
    EXPECT_EQ(Stored(), FavoritesSettingsString(shown));
    ASSERT_EQ(picker.asked.size(), 1u);
    EXPECT_EQ(picker.asked[0].filterCaption, QStringLiteral("Plain Text"));
    EXPECT_EQ(picker.asked[0].extensions, QStringList{".xml"});

    picker.paths.push_back(path);
    QTest::mouseClick(Button("btnSave"), Qt::LeftButton);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    EXPECT_EQ(written, FavoritesXml(shown));
    EXPECT_TRUE(dialogs.asked.empty());

    // The disk fills half way through the next export.
    state->favoritesList->folders[0].Add(Fav("G", "C", QString(5000, 'x').toUtf8().constData()));
    picker.paths.push_back(path);
    {
        // The limit lasts only for this block, so the files read and written afterwards are not
        // affected by it.
        const velmora::test::WriteLimit limit(1024);
        QTest::mouseClick(Button("btnSave"), Qt::LeftButton);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The earlier export has to be there byte for byte: a failed export may neither cut the old
    // file short nor leave it half replaced.
    EXPECT_EQ(file.readAll(), written);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("Export failed"));

    // A settings store that refuses the favourites does not stop the export: the file keeps them.
    settings.readOnly = true;
    const QString path2 = dir.filePath(QStringLiteral("kept.xml"));
    picker.paths.push_back(path2);
    QTest::mouseClick(Button("btnSave"), Qt::LeftButton);
    // A refused setting is reported in the page's own message and not in a dialog, so the number
    // of dialogs does not grow here.
    EXPECT_FALSE(page->findChild<QLabel*>(QStringLiteral("tbMessage"))->isHidden());
    QFile kept(path2);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), FavoritesXml(*state->favoritesList));
    settings.readOnly = false;

    // A place that cannot be written at all is reported too.
    picker.paths.push_back(dir.filePath(QStringLiteral("no/such/folder/f.xml")));
    QTest::mouseClick(Button("btnSave"), Qt::LeftButton);
    // One dialog came from the full disk and one from this missing folder; the exports in between
    // and before opened none.
    EXPECT_EQ(dialogs.asked.size(), 2u);
}

TEST_F(FavoritesPageTest, ImportReplacesModelAndSettingTogetherOrNeither) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file is closed when the lambda returns, so its bytes are complete before the page reads
    // it. EXPECT is used because ASSERT returns without a value and cannot stand in a function
    // that returns a path.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    Open("Show", ThreeFolders());

    FavoritesList other;
    other.folders.emplace_back(QStringLiteral("Imported"));
    other.folders[0].Add(FavoriteTone(1, 2, 3, QStringLiteral("G"), QStringLiteral("C"), QStringLiteral("N"), 77));
    picker.paths.push_back(write("other.xml", FavoritesXml(other)));
    QTest::mouseClick(Button("btnLoad"), Qt::LeftButton);
    EXPECT_EQ(picker.asked.back().extensions, (QStringList{".xml", ".fav"}));
    EXPECT_EQ(Rows(Folders()), QStringList{"Imported"});
    // The catalogue index 77 has to come through the XML unchanged; the names G, C and N could not
    // be used to find it again.
    EXPECT_EQ(state->favoritesList->folders[0].FavoritesTones[0].Index, 77);
    EXPECT_EQ(Stored(), FavoritesSettingsString(other));  // the main page's next reading finds them

    // Failures: the model and the setting stay as they were, and the user is told.
    QByteArray wrongNamespace = FavoritesXml(ThreeFolders());
    wrongNamespace.replace("/Velmora", "/Elsewhere");
    const struct {
        const char* name;
        QByteArray bytes;
    } bad[] = {
        {"wrong.xml", wrongNamespace},
        {"broken.xml", FavoritesXml(ThreeFolders()).left(100)},
        {"capitals.FAV", FavoritesSettingsString(ThreeFolders()).toUtf8()},
        {"latin1.fav", QByteArray("Caf\xE9\x0B")},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        // Counting from here shows that each bad file leads to exactly one dialog, neither none
        // nor several.
        const std::size_t told = dialogs.asked.size();
        picker.paths.push_back(write(c.name, c.bytes));
        QTest::mouseClick(Button("btnLoad"), Qt::LeftButton);
        EXPECT_EQ(Rows(Folders()), QStringList{"Imported"});
        EXPECT_EQ(Stored(), FavoritesSettingsString(other));
        EXPECT_EQ(dialogs.asked.size(), told + 1);
    }
    picker.paths.push_back(dir.filePath(QStringLiteral("missing.xml")));
    QTest::mouseClick(Button("btnLoad"), Qt::LeftButton);
    EXPECT_EQ(Rows(Folders()), QStringList{"Imported"});

    // An empty ".fav" changes nothing; one with CR LF and leading empty lines reads like the setting.
    picker.paths.push_back(write("empty.fav", QByteArray()));
    QTest::mouseClick(Button("btnLoad"), Qt::LeftButton);
    EXPECT_EQ(Rows(Folders()), QStringList{"Imported"});
    // The same text as in capitals.FAV above, now under a lower-case extension and with empty
    // lines around it, is accepted.
    picker.paths.push_back(write("mine.fav", ("\r\n\r\n" + FavoritesSettingsString(ThreeFolders()) + "\r\n").toUtf8()));
    QTest::mouseClick(Button("btnLoad"), Qt::LeftButton);
    EXPECT_EQ(Rows(Folders()), (QStringList{"Pianos", "Live set", "Empty"}));
    EXPECT_EQ(Stored(), FavoritesSettingsString(ThreeFolders()));

    // A store that refuses the import leaves the favourites as they were.
    settings.readOnly = true;
    picker.paths.push_back(write("again.xml", FavoritesXml(other)));
    QTest::mouseClick(Button("btnLoad"), Qt::LeftButton);
    // The setting is refused, so the list must not change either; otherwise the page would show an
    // import that is gone at the next start.
    EXPECT_EQ(Rows(Folders()), (QStringList{"Pianos", "Live set", "Empty"}));
}

TEST_F(FavoritesPageTest, AnImportOfAPipeAFileBeyondTheLimitOrNumbersThatNameNoRowChangesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Open("Show", ThreeFolders());
    const QString before = Stored();
    // Catalogue rows run from 0 to rows - 1, so rows itself is the first index that names nothing.
    const int rows = state->toneList.Tones.size();
    // Builds one folder with one tone, where each case puts a single number out of range and
    // leaves the others valid, so the message can be tied to that number.
    const auto withTone = [](int groupIndex, int categoryIndex, int toneIndex, int index) {
        FavoritesList list;
        list.folders.emplace_back(QStringLiteral("Odd"));
        list.folders[0].Add(FavoriteTone(groupIndex, categoryIndex, toneIndex, QStringLiteral("G"), QStringLiteral("C"),
                                         QStringLiteral("Odd tone"), index));
        return list;
    };
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        return f.fileName();
    };
    struct Case {
        const char* what;
        // A function and not a finished path, so that each file or pipe is made only when its case
        // runs.
        std::function<QString()> make;  // the path picked
        const char* says;
    };
    // Declared outside the cases because the pipe has to go on feeding after the lambda that made
    // it has returned, until the page has finished reading.
    std::unique_ptr<test::FedPipe> pipe;
    const std::vector<Case> cases = {
        {"a pipe that goes on past the limit",
         [&] {
             const QString path = dir.filePath(QStringLiteral("endless.xml"));
             pipe = std::make_unique<test::FedPipe>(path, QByteArray(1024 * 1024, ' '), 64);
             return path;
         },
         "too large to be a favourites file"},
        {"a file past the limit",
         [&] {
             const QString path = dir.filePath(QStringLiteral("sparse.fav"));
             // One byte more than the limit is the smallest size that has to be refused; a sparse
             // file gets there without filling the disk.
             EXPECT_TRUE(test::MakeSparseFile(path, MAX_FAVORITES_FILE_BYTES + 1));
             return path;
         },
         "too large to be a favourites file"},
        {"a catalogue row past the catalogue",
         [&] { return write(QStringLiteral("row.xml"), FavoritesXml(withTone(0, 0, 0, rows))); }, "has Index"},
        {"a list position of 2^31 - 1",
         [&] { return write(QStringLiteral("group.xml"), FavoritesXml(withTone(2147483647, 0, 0, -1))); },
         "has GroupIndex 2147483647, which names no catalogue row"},
        {"a negative list position",
         [&] { return write(QStringLiteral("category.xml"), FavoritesXml(withTone(0, -2, 0, -1))); }, "has CategoryIndex -2"},
        {"a list position past the catalogue in a .fav file",
         [&] {
             return write(QStringLiteral("tone.fav"), FavoritesSettingsString(withTone(0, 0, rows + 5, -1)).toUtf8());
         },
         "has ToneIndex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t told = dialogs.asked.size();
        picker.paths.push_back(c.make());
        QTest::mouseClick(Button("btnLoad"), Qt::LeftButton);
        // The feeder is stopped before the results are checked and before the next case starts.
        // For cases without a pipe this does nothing.
        pipe.reset();
        EXPECT_EQ(Rows(Folders()), (QStringList{"Pianos", "Live set", "Empty"}));
        EXPECT_EQ(Stored(), before);
        // An assertion that ends the test, because the lines below read the last dialog and need
        // one that belongs to this case.
        ASSERT_EQ(dialogs.asked.size(), told + 1);
        EXPECT_TRUE(dialogs.asked.back().text.contains(QString::fromUtf8(c.says))) << dialogs.asked.back().text.toStdString();
        EXPECT_TRUE(dialogs.asked.back().text.contains(QStringLiteral("Your favourites are unchanged")));
    }
    // A pipe that ends is read as a file, and numbers within the catalogue are taken.
    const QString path = dir.filePath(QStringLiteral("fed.xml"));
    // The highest valid index, rows - 1, is the counterpart to the refused value rows above, so
    // the two together fix the limit exactly.
    pipe = std::make_unique<test::FedPipe>(path, FavoritesXml(withTone(1, 2, 3, rows - 1)));
    picker.paths.push_back(path);
    QTest::mouseClick(Button("btnLoad"), Qt::LeftButton);
    pipe.reset();
    EXPECT_EQ(Rows(Folders()), QStringList{"Odd"});
    EXPECT_EQ(state->favoritesList->folders[0].FavoritesTones[0].Index, rows - 1);
    EXPECT_TRUE(backend.Module().rejected.empty());
}

TEST_F(FavoritesPageTest, ThePlayButtonDrivesTheSharedPlayer) {
    // Playing starts before the page exists, as if begun on another page, and what that sent is
    // cleared so that only the page's own messages are counted.
    state->player.StartPlaying();
    backend.Module().received.clear();
    Open("Show", ThreeFolders());
    EXPECT_EQ(Button("btnPlayStop")->text(), QStringLiteral("Stop"));
    // The player in the shared state points at this page's button, so it can keep the caption in
    // step with playing and stopping.
    EXPECT_EQ(state->player.btnPlayStop, Button("btnPlayStop"));
    QTest::mouseClick(Button("btnPlayStop"), Qt::LeftButton);
    EXPECT_FALSE(state->player.Playing);
    EXPECT_EQ(Button("btnPlayStop")->text(), QStringLiteral("Play"));
    ASSERT_EQ(backend.Module().received.size(), 1u);
    // Stopping is a single data set message that writes 0 to the preview address.
    EXPECT_EQ(backend.Module().received[0], core::MIDI::SystemExclusiveDT1Message(core::Player::PREVIEW_ADDRESS,
                                                                                  std::vector<std::uint8_t>{0}));
    QTest::mouseClick(Button("btnReturn"), Qt::LeftButton);
    EXPECT_EQ(navigator.kinds, std::vector<core::PageKind>{core::PageKind::MAIN_PAGE});
}

TEST_F(FavoritesPageTest, AnUnknownCommandBuildsNoFolderList) {
    Open("Whatever", ThreeFolders());
    // The setting holds three folders, so the empty list comes from the command and not from a
    // lack of favourites.
    EXPECT_EQ(Folders()->count(), 0);
    EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("tbContextInstructions"))->text().isEmpty());
}

// A copy of the program with the favourites page open: its own settings object on the shared file,
// its own shared state and page.
// A settings string with its separators made visible, for the failure messages.
std::string Picture(QString text) {
    // Works on its own copy of the text. A folder Pianos without tones followed by an empty Live
    // set reads Pianos>|Live set> in a failure message, where the control characters themselves
    // would be invisible.
    text.replace(QChar(0x0B), u'>').replace(QChar(0x09), u',').replace(QChar(0x08), u';').replace(QChar(0x0C), u'|');
    return text.toStdString();
}

// Unlike the fixture it uses settings kept in a file, so several of these can share one path. Each
// has its own state, dialogs and navigator, and the file is the only thing they have in common.
struct RunningPage {
    RunningPage(const QString& ini, const char* command, const Tone& current) : settings(ini) {
        services.dialogs = &dialogs;
        services.filePicker = &picker;
        services.settings = &settings;
        state = std::make_shared<core::CommonState>();
        state->currentTone = current;
        state->command = command;
        // The favourites are read before the page opens, as they would be on the program's start,
        // so each instance begins with the file as it was at that moment.
        LoadFavoritesFromSettings(settings, state->favoritesList);
        page = std::make_unique<Favorites>(core::PageContext{&navigator, &services});
        page->resize(1000, 620);
        page->show();
        page->OnNavigatedTo(state);
        QCoreApplication::processEvents();
    }
    QListWidget* Folders() const { return page->findChild<QListWidget*>(QStringLiteral("lvFolders")); }
    void DoubleClickFolder(int row) const {
        QListWidget* list = Folders();
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    void DeleteFolder(int row) {
        QListWidget* list = Folders();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        // Yes is queued before the button is pressed; the page would otherwise be left waiting at
        // its warning.
        dialogs.QueueAnswer(0);
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnDeleteFolder")), Qt::LeftButton);
    }
    QString Message() const { return page->findChild<QLabel*>(QStringLiteral("tbMessage"))->text(); }

    // The services keep a pointer to this object and the page uses the services, so both are
    // declared before the page and are destroyed after it.
    platform::QtSettings settings;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFilePicker picker;
    platform::Services services;
    RecordingNavigator navigator;
    std::shared_ptr<core::CommonState> state;
    std::unique_ptr<Favorites> page;
};

// Two copies with the page open on one settings file: a change on one page wrote that page's whole
// favourites over the other copy's, and the page went on showing its own. Each change is made to the
// favourites as the file holds them, the page then shows that, the other copy's changes with it, and
// a change to a folder the other copy deleted says so and changes nothing.
TEST(FavoritesPageTwoCopies, EachChangeIsMadeToWhatTheFileHoldsAndThePageShowsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("Velmora.conf"));
    const catalogue::ToneList catalogue;
    const Tone piano = catalogue::ToneFromRow(catalogue.Tones[925]);
    FavoritesList start;
    start.folders.emplace_back(QStringLiteral("Pianos"));
    start.folders.emplace_back(QStringLiteral("Live set"));
    start.folders.emplace_back(QStringLiteral("Empty"));
    {
        // Lives only in this block, so the starting folders are written and this object is gone
        // before either page reads the file.
        platform::QtSettings first(ini);
        ASSERT_TRUE(first.SetValue(FAVORITES_SETTING, FavoritesSettingsString(start)));
    }
    // Opens the file with a new settings object on each call, so the result is what a restarted
    // program would find and not what either page has in memory. No favourites at all give an
    // empty string.
    const auto file = [&] {
        std::shared_ptr<FavoritesList> read;
        platform::QtSettings restarted(ini);
        LoadFavoritesFromSettings(restarted, read);
        return read ? FavoritesSettingsString(*read) : QString();
    };
    // Both pages are opened before any change, so from the first double click on at least one of
    // them shows an outdated list.
    RunningPage a(ini, "Add", piano);
    RunningPage b(ini, "Add", piano);
    ASSERT_EQ(Rows(a.Folders()).join(u'|').toStdString(), "*Pianos|*Live set|*Empty");

    // B fills Empty and A, which still shows that folder as marked, then fills Pianos. If A wrote
    // its own list as a whole, B's tone would vanish from Empty.
    b.DoubleClickFolder(2);
    a.DoubleClickFolder(0);
    EXPECT_EQ(Rows(a.Folders()).join(u'|').toStdString(), "Pianos|*Live set|Empty") << "B's add shows on A";
    ASSERT_EQ(a.state->favoritesList->folders.size(), 3u);
    EXPECT_TRUE(a.state->favoritesList->folders[2].Holds(piano));
    EXPECT_EQ(Picture(FavoritesSettingsString(*a.state->favoritesList)), Picture(file()));
    FavoritesList both = start;
    both.folders[0].Add(piano);
    both.folders[2].Add(piano);
    EXPECT_EQ(Picture(file()), Picture(FavoritesSettingsString(both)));
    EXPECT_TRUE(a.Message().isEmpty());

    a.DeleteFolder(0);
    // Taken after A's deletion, this is the state that B's refused change has to leave untouched.
    const QString afterDelete = file();
    EXPECT_EQ(Rows(a.Folders()).join(u'|').toStdString(), "*Live set|Empty");
    // B still lists Pianos at row 0, while row 0 in the file is now Live set. Going by the row
    // number would add the tone to the wrong folder, so the folder has to be found again by what
    // it is.
    b.DoubleClickFolder(0);  // Pianos, which A deleted
    EXPECT_TRUE(b.Message().contains(QStringLiteral("Pianos"))) << b.Message().toStdString();
    EXPECT_EQ(Picture(file()), Picture(afterDelete)) << "nothing else changed";
    // The star on Live set shows that the tone was not added there, although that folder has moved
    // to the row B clicked.
    EXPECT_EQ(Rows(b.Folders()).join(u'|').toStdString(), "*Live set|Empty") << "B shows what the file holds";
    EXPECT_EQ(Picture(FavoritesSettingsString(*b.state->favoritesList)), Picture(afterDelete));
    test::SaveScreenshot(*b.page, QStringLiteral("favorites-folder-gone"));
}

// A hand edit under a key the program does not use, which Qt's writer would write again in another
// form, made the page say that its changes hold only until the program ends, and none was stored.
// A favourite added is stored, and the hand-edited lines stay in the file byte for byte.
TEST(FavoritesPageHandEditedSettings, AFavouriteAddedIsStoredAndLeavesTheOtherLinesAsTheyWere) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("Velmora.conf"));
    // The doubled backslashes put the escapes themselves into the file, and reading the settings
    // turns them into the separator characters. The result is two folders without tones.
    ASSERT_TRUE(test::WriteFile(ini, test::HandEditedSettingsFile() + "[General]\nFavorites=Pianos\\v\\fLive set\\v\n"));
    const catalogue::ToneList catalogue;
    const Tone piano = catalogue::ToneFromRow(catalogue.Tones[925]);
    RunningPage page(ini, "Add", piano);
    ASSERT_EQ(Rows(page.Folders()).join(u'|').toStdString(), "*Pianos|*Live set");
    page.DoubleClickFolder(1);
    EXPECT_EQ(page.Message().toStdString(), "");
    EXPECT_EQ(Rows(page.Folders()).join(u'|').toStdString(), "*Pianos|Live set");
    // The helper returns the hand-edited lines it no longer finds; joining them puts any lost line
    // into the failure message.
    EXPECT_EQ(test::HandEditedLinesLost(test::FileBytes(ini)).join('|').toStdString(), "");
    std::shared_ptr<FavoritesList> read;
    // A second settings object on the same file plays the part of the next start, so the tone has
    // to have reached the file and not just the page's own settings object.
    const platform::QtSettings restarted(ini);
    LoadFavoritesFromSettings(restarted, read);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->folders.size(), 2u);
    EXPECT_TRUE(read->folders[1].Holds(piano)) << "the next start has it";
    test::SaveScreenshot(*page.page, QStringLiteral("favorites-hand-edited-settings"));
}

// A key whose quote is never closed takes every line after it into its value, so favourites the
// file does not hold yet, which would be written after it, cannot be stored without changing it:
// the page says that the changes are not stored, and which key of the file stands in the way.
TEST(FavoritesPageHandEditedSettings, AStoreThatWouldChangeAnotherKeyNamesThatKey) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("Velmora.conf"));
    // The favourites have no key in this file, so storing them would mean adding a line after the
    // open quote, where it would be read as part of Note.
    const QByteArray hand = "[General]\nMidiChannel=3\nNote=\"never closed\n";
    ASSERT_TRUE(test::WriteFile(ini, hand));
    const catalogue::ToneList catalogue;
    RunningPage page(ini, "Show", catalogue::ToneFromRow(catalogue.Tones[925]));
    auto* name = page.page->findChild<QLineEdit*>(QStringLiteral("tbNewFolder"));
    QTest::keyClicks(name, QStringLiteral("Strings"));
    QTest::keyClick(name, Qt::Key_Return);
    const std::string message = page.Message().toStdString();
    // Searching backwards from position 0 can match only at the start, so this tests how the
    // message begins. The rest is left out because it goes on with the settings file, whose
    // temporary path differs from run to run.
    EXPECT_EQ(message.rfind("The favourites could not be stored in the settings. Your changes hold until the program "
                            "ends; export them to a file to keep them. The key \"Note\" stands in the way: with "
                            "this change written, it would no longer read as the settings file \"", 0),
              0u)
        << message;
    // Refusing has to mean that nothing was written, so the file is compared byte for byte with
    // what the test put there.
    EXPECT_EQ(test::FileBytes(ini), hand);
    test::SaveScreenshot(*page.page, QStringLiteral("favorites-settings-key-in-the-way"));
}

}  // namespace
}  // namespace velmora::librarian
