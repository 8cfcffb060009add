// The motional-surround page against the simulated module: driven through its named controls and
// synthesized mouse events under the offscreen platform.
#include "core/common_state.h"
#include "core/midi.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "sim/sim_backend.h"
#include "support/qt_test_env.h"
#include "surround/motional_surround.h"
#include "support/test_output.h"
#include "support/write_limit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>


#include <cerrno>
#include <cstring>

namespace velmora::surround {
namespace {

using Bytes = std::vector<std::uint8_t>;
// The settings key the arrangement lives under. Tests plant a value by assigning to
// `settings.values[KEY]` directly, which leaves `settings.writes` alone, so that counter shows
// only what the page itself stored.
const QString KEY = QStringLiteral("PartsInSurround");

// Keeps each request for another page instead of carrying it out, so the page under test stays
// alive after Return and can still be inspected and told to leave.
struct RecordingNavigator : core::Navigator {
    void Navigate(core::PageKind kind, core::NavParam param) override { calls.emplace_back(kind, std::move(param)); }
    std::vector<std::pair<core::PageKind, core::NavParam>> calls;
};

// Margins that put a part's button centre at (x, y) in the 702 x 648 room.
QString RecordAt(double x, double y, const QString& label, bool visible = true) {
    // The margins follow from a 32 x 28 button: left and right add up to 670 = 702 - 32, top and
    // bottom to 620 = 648 - 28. For (351, 324) this gives 335|310|335|310|351|324, the record of a
    // part in the middle. The seventh piece says whether the part is shown, the eighth is the
    // mark, here False, and the label comes last.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|False|%8")
        .arg(x - 16)
        .arg(y - 14)
        .arg(686 - x)
        .arg(634 - y)
        .arg(static_cast<int>(x))
        .arg(static_cast<int>(y))
        .arg(visible ? QStringLiteral("True") : QStringLiteral("False"))
        .arg(label);
}

// Typing as the user does, one key at a time (QTest's key table knows ASCII only).
void Type(QWidget* box, const QString& text) {
    // Each character goes out as a press and a release with key code 0 and the character as the
    // event's text, which is what a text box inserts. sendEvent delivers at once, so the handlers
    // for one character have run before the next is typed.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

// Holds a page together with the module, settings and scripted dialogs it talks to. A test plants
// settings first, calls Open, then acts through Mouse, Drag, Type or the named controls and looks
// at `Module().received` and the stored string. Members are destroyed in reverse order, so the
// page and the shared state go before the services and the backend they use.
class SurroundPage : public ::testing::Test {
protected:
    void SetUp() override {
        state = std::make_shared<core::CommonState>();
        state->midi = std::make_unique<core::MIDI>(backend, nullptr, nullptr, 0, 0, services.portPollMs);
        // The ports open only while the event loop runs, so this waits for both. A failed ASSERT
        // here makes GoogleTest skip the test body, but TearDown still runs, with no page.
        ASSERT_TRUE(test::RunUntil([&] { return state->midi->BothPortsOpen(); }));
        state->reactToMidiIn = core::ReactToMidiIn::EDIT;  // whatever the main page left; the page keeps it
    }
    void TearDown() override {
        // The page goes first, so that anything it sends while being destroyed is also covered by
        // the check below.
        page.reset();
        EXPECT_TRUE(Module().rejected.empty());
    }

    // Builds a page, hands it the shared state and waits until it has read its records; before
    // that the model has none to test. A second call in the same test replaces the page, as a
    // later visit would, and reads the settings as they then stand. The page gets the address of
    // `services`, so a test that swaps a service must do so before this call.
    void Open() {
        page = std::make_unique<MotionalSurround>(core::PageContext{&navigator, &services});
        page->OnNavigatedTo(state);
        page->resize(1200, 760);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        ASSERT_TRUE(test::RunUntil([&] { return page->model.HasRecords(); }));
        // Tests count stores from here, so that they do not depend on how many happened before or
        // during opening.
        writesAtOpen = settings.writes;
    }

    sim::SimulatedModule& Module() { return backend.Module(); }
    // The index counts from 0: index 6 is the part captioned 7 and index 16 the external part.
    PartButton* Button(int index) { return page->btn[static_cast<std::size_t>(index)]; }
    // QRectF gives the true middle of an even width. A button at left 184 and 32 wide has its
    // centre at 200, where the integer QRect::center() would give 199.
    QPointF Centre(int index) { return QRectF(Button(index)->geometry()).center(); }

    // A mouse event straight to a part button, at a position in the room's coordinates.
    void Mouse(int index, QEvent::Type type, QPointF inRoom) {
        PartButton* b = Button(index);
        // The button's position is read anew for every event, because a move shifts the button:
        // the same room point has another local position afterwards.
        const QPointF local = inRoom - QPointF(b->pos());
        // Qt's convention for mouse events: a move names no button but reports the left one as
        // held, and a release names the button but no longer reports it as held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, b->mapToGlobal(local), button, held, Qt::NoModifier);
        // Sent straight to the chosen button, past Qt's search for the topmost widget, so parts
        // lying under others in the middle can be reached as well.
        QApplication::sendEvent(b, &event);
    }
    // Press, one move and release. The single move means a single pair of position messages.
    void Drag(int index, QPointF from, QPointF to) {
        Mouse(index, QEvent::MouseButtonPress, from);
        Mouse(index, QEvent::MouseMove, to);
        Mouse(index, QEvent::MouseButtonRelease, to);
    }
    QString Stored() const { return settings.Value(KEY).toString(); }
    QStringList StoredRecords() const { return Stored().split(RECORD_SEPARATOR); }

    sim::SimBackend backend;
    platform::MemorySettings settings;
    platform::ScriptedFilePicker picker;
    platform::ScriptedDialogs dialogs;
    platform::Services services{&backend, &dialogs, &picker, nullptr, &settings, 50};
    RecordingNavigator navigator;
    std::shared_ptr<core::CommonState> state;
    std::unique_ptr<MotionalSurround> page;
    int writesAtOpen = 0;
};

TEST_F(SurroundPage, OpensWithTheStoredArrangementAndSendsNothing) {
    settings.values[KEY] = RecordAt(200, 100, QStringLiteral("Piano")) + RECORD_SEPARATOR +
                           RecordAt(500, 400, QString(), false);  // too few pieces: all default
    // Two records are fewer than PART_COUNT, and the good first one is not kept on its own: its
    // label Piano must not show up.
    Open();
    EXPECT_EQ(page->model.partsInSurround[0].Instrument, QString());
    EXPECT_FALSE(page->tbStatus->text().isEmpty());  // the fallback is reported

    QStringList records;
    for (int i = 0; i < PART_COUNT; ++i) records << QStringLiteral("335|310|335|310|351|324|True|False|");
    records[0] = RecordAt(200, 100, QStringLiteral("Piano"));
    records[9] = RecordAt(500, 400, QString(), false);
    settings.values[KEY] = records.join(RECORD_SEPARATOR);
    Open();
    EXPECT_TRUE(page->tbStatus->text().isEmpty());
    EXPECT_EQ(Button(0)->objectName(), QStringLiteral("btn01"));
    EXPECT_EQ(Button(16)->objectName(), QStringLiteral("btnEX"));
    EXPECT_EQ(page->findChild<QSlider*>(QStringLiteral("slSendEffect07")), page->slSendEffect[6]);
    EXPECT_EQ(Button(0)->Caption(), QStringLiteral("Piano"));
    // Six pixels for each character of the label on top of the 32 of a bare button: 62 for Piano.
    // The centre checked next shows that the extra width is spread to both sides of the stored
    // place.
    EXPECT_EQ(Button(0)->width(), 6 * 5 + 32);
    EXPECT_EQ(Centre(0), QPointF(200, 100));
    EXPECT_EQ(page->tb[0]->text(), QStringLiteral("Piano"));
    EXPECT_TRUE(Button(9)->isHidden());
    EXPECT_FALSE(page->cb[9]->isChecked());
    EXPECT_EQ(Button(6)->Caption(), QStringLiteral("7"));
    EXPECT_EQ(Button(16)->Caption(), QStringLiteral("17"));
    EXPECT_EQ(Button(6)->width(), 32);
    // With no part pressed yet there is no current part, hence no slider on view. isHidden asks
    // for the widget's own state, whatever its parents show.
    for (QSlider* s : page->slSendEffect) EXPECT_TRUE(s->isHidden());

    // Reading ran no handler: nothing stored, nothing sent, the shared state untouched.
    EXPECT_EQ(settings.writes, 0);
    EXPECT_TRUE(Module().received.empty());
    EXPECT_EQ(state->reactToMidiIn, core::ReactToMidiIn::EDIT);
}

TEST_F(SurroundPage, WorkedPositionsReachTheModuleAsControlChanges) {
    Open();
    // The expected bytes below hold for this room size only, so another size ends the test here
    // instead of giving six puzzling mismatches.
    ASSERT_EQ(page->imgMotionalSurround->size(), QSize(702, 648));
    // Across, the value is (x - 50) * 128 / 602; down, it is 127 - (y - 10) * 128 / 628, both cut
    // to whole numbers and kept within 0 to 127. For (200, 500): 150 * 128 / 602 gives 31 = 0x1F,
    // and 490 * 128 / 628 gives 99, so 127 - 99 = 28 = 0x1C. The points (20, 5) and (700, 640) lie
    // outside the scaled area and test the limits. Index 15 and index 16 share status 0xBF and
    // differ in the controller numbers.
    const struct {
        QPointF pointer;
        int index;
        Bytes wire;
    } rows[] = {
        {{20, 5}, 0, {0xB0, 0x0C, 0x00, 0xB0, 0x0D, 0x7F}},
        {{351, 324}, 0, {0xB0, 0x0C, 0x40, 0xB0, 0x0D, 0x3F}},
        {{351.9, 324.9}, 4, {0xB4, 0x0C, 0x40, 0xB4, 0x0D, 0x3F}},
        {{351, 324}, 16, {0xBF, 0x1C, 0x40, 0xBF, 0x1D, 0x3F}},
        {{200, 500}, 2, {0xB2, 0x0C, 0x1F, 0xB2, 0x0D, 0x1C}},
        {{700, 640}, 15, {0xBF, 0x0C, 0x7F, 0xBF, 0x0D, 0x00}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "part index " << row.index << " to (" << row.pointer.x() << ", "
                                        << row.pointer.y() << ")");
        // Hold the button a little off its centre, so that the move is a real step.
        const QPointF held = Centre(row.index) + QPointF(3, 2);
        Mouse(row.index, QEvent::MouseButtonPress, held);
        EXPECT_TRUE(Module().received.empty());  // a press sends nothing
        Mouse(row.index, QEvent::MouseMove, row.pointer);
        // Joining the messages checks bytes and order in one comparison; the count beside it makes
        // sure they came as two messages.
        Bytes wire;
        for (const auto& m : Module().received) wire.insert(wire.end(), m.begin(), m.end());
        EXPECT_EQ(Module().received.size(), 2u);
        EXPECT_EQ(wire, row.wire);
        Mouse(row.index, QEvent::MouseButtonRelease, row.pointer);
        EXPECT_EQ(Module().received.size(), 2u);  // nor does a release
        // The received list grows for the whole test, so it is emptied for the next row's counts.
        Module().received.clear();
    }
    // The record keeps the truncated place; the stored string has no part marked.
    EXPECT_EQ(page->model.partsInSurround[4].Position, (Point{351, 324}));
    // A record reading True twice in a row would be a shown part with the mark set. Parts have
    // been pressed and made current by now, yet the stored form keeps False in that piece.
    EXPECT_FALSE(Stored().contains(QStringLiteral("|True|True|")));
}

TEST_F(SurroundPage, ADragThroughTheWindowMovesTheTopButtonAndStoresOnRelease) {
    Open();
    // Events go to the window here, not to a button as in Mouse, so Qt itself picks the widget
    // under the pointer and holds the mouse for it. The stacking order and the grab are thus part
    // of the test.
    QWindow* window = page->windowHandle();
    ASSERT_NE(window, nullptr);
    // The page is the top-level widget, so its coordinates are also those of the window.
    const auto inWindow = [&](QPointF roomPoint) {
        return page->imgMotionalSurround->mapTo(page.get(), roomPoint.toPoint());
    };
    // All parts start in the middle; the external part's button lies on top.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inWindow({351, 324}));
    EXPECT_EQ(page->model.currentControl, 16);
    EXPECT_EQ(Button(16)->Background(), page->yellowBrush);
    EXPECT_FALSE(page->slSendEffect[16]->isHidden());
    QTest::mouseMove(window, inWindow({400, 300}));
    QTest::mouseMove(window, inWindow({451, 124}));
    // The mouse is held by the pressed button even where the pointer leaves it.
    QTest::mouseMove(window, inWindow({451, 24}));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inWindow({451, 24}));

    // Three moves give three pairs, across first and then down. Entries 2 and 3 belong to (451,
    // 124): 401 * 128 / 602 gives 85, and 127 - 23 = 104. The last move leaves x as it was, and
    // its pair is still sent in full.
    ASSERT_EQ(Module().received.size(), 6u);
    EXPECT_EQ(Module().received[2], (Bytes{0xBF, 0x1C, (451 - 50) * 128 / 602}));
    EXPECT_EQ(Module().received[3], (Bytes{0xBF, 0x1D, 127 - (124 - 10) * 128 / 628}));
    EXPECT_EQ(Module().received[5], (Bytes{0xBF, 0x1D, 127 - (24 - 10) * 128 / 628}));
    EXPECT_EQ(Centre(16), QPointF(451, 24));
    EXPECT_FALSE(page->model.moving);
    // Three moves and a release make one store: the moves send but do not write the settings.
    EXPECT_EQ(settings.writes, writesAtOpen + 1);
    // The margins follow the same sums as RecordAt: 451 - 16 = 435, 24 - 14 = 10, 686 - 451 = 235
    // and 634 - 24 = 610.
    EXPECT_EQ(StoredRecords().at(16), QStringLiteral("435|10|235|610|451|24|True|False|"));

    // The part that is now on top in the middle is part 16; it becomes current, and part EX turns white.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inWindow({351, 324}));
    EXPECT_EQ(page->model.currentControl, 15);
    EXPECT_EQ(Button(16)->Background(), page->whiteBrush);
    EXPECT_TRUE(page->slSendEffect[16]->isHidden());
    EXPECT_FALSE(page->slSendEffect[15]->isHidden());

    // A click on the room moves the current part there.
    Module().received.clear();
    // No button lies at (200, 500), so the room itself gets the click. Index 15 is current after
    // the click before, hence channel byte 0xBF with controllers 0x0C and 0x0D and not the
    // external part's 0x1C and 0x1D.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inWindow({200, 500}));
    ASSERT_EQ(Module().received.size(), 2u);
    EXPECT_EQ(Module().received[0], (Bytes{0xBF, 0x0C, 0x1F}));
    EXPECT_EQ(Module().received[1], (Bytes{0xBF, 0x0D, 0x1C}));
}

TEST_F(SurroundPage, TheCurrentPartsSliderSendsItsAmbienceLevel) {
    Open();
    page->slSendEffect[3]->setValue(90);  // before any press: no part, no channel
    EXPECT_TRUE(Module().received.empty());

    // Index 15 and index 16 share a channel byte, so the controller, 0x0E against 0x1E, is what
    // tells their levels apart. Index 0 shows the channel following the part.
    for (const auto& [index, wire] : {std::pair{15, Bytes{0xBF, 0x0E, 100}}, std::pair{16, Bytes{0xBF, 0x1E, 100}},
                                      std::pair{0, Bytes{0xB0, 0x0E, 100}}}) {
        SCOPED_TRACE(index);
        Mouse(index, QEvent::MouseButtonPress, Centre(index));
        Mouse(index, QEvent::MouseButtonRelease, Centre(index));
        for (int i = 0; i < PART_COUNT; ++i) EXPECT_EQ(page->slSendEffect[i]->isHidden(), i != index);
        // Drops the messages of the round before, so that the count of two below belongs to this
        // slider alone.
        Module().received.clear();
        // Moving to the end first makes sure that the 100 set next is a change, since a slider
        // reports nothing when its value stays the same. It also shows that the keyboard reaches
        // the same sending path.
        QTest::keyClick(page->slSendEffect[index], Qt::Key_End);  // to 127
        page->slSendEffect[index]->setValue(100);
        ASSERT_EQ(Module().received.size(), 2u);
        EXPECT_EQ(Module().received[1], wire);
    }
}

TEST_F(SurroundPage, LabelsAreStoredAsTypedWithoutTheSeparators) {
    Open();
    Type(page->tb[2], QStringLiteral("Bass"));
    EXPECT_EQ(Button(2)->Caption(), QStringLiteral("Bass"));
    // 6 * 4 + 32: the width grows with the label, while the centre stays in place.
    EXPECT_EQ(Button(2)->width(), 56);
    EXPECT_EQ(settings.writes, writesAtOpen + 4);  // one whole store per change
    EXPECT_TRUE(StoredRecords().at(2).endsWith(QStringLiteral("|Bass")));
    EXPECT_EQ(Centre(2), QPointF(351, 324));  // a label moves nothing

    // Either separator inside a label would break the stored string: a bar adds a piece to the
    // record, and the record separator adds a record. The count of records below would then no
    // longer be PART_COUNT.
    Type(page->tb[6], QStringLiteral("a|b") + RECORD_SEPARATOR + QStringLiteral("c"));
    EXPECT_EQ(page->tb[6]->text(), QStringLiteral("abc"));
    EXPECT_EQ(StoredRecords().size(), PART_COUNT);
    EXPECT_TRUE(StoredRecords().at(6).endsWith(QStringLiteral("|abc")));
    EXPECT_TRUE(StoredRecords().at(16).endsWith(QStringLiteral("|True|False|")));

    // With the label emptied, the caption falls back to the part's number, index 2 plus 1, and the
    // width to that of a bare button.
    page->tb[2]->selectAll();
    QTest::keyClick(page->tb[2], Qt::Key_Backspace);
    EXPECT_EQ(Button(2)->Caption(), QStringLiteral("3"));
    EXPECT_EQ(Button(2)->width(), 32);
    EXPECT_TRUE(StoredRecords().at(2).endsWith(QStringLiteral("|True|False|")));
    EXPECT_TRUE(Module().received.empty());
}

TEST_F(SurroundPage, ACheckBoxClickHidesItsPartAndStoresTheArrangement) {
    Open();
    page->cb[6]->click();
    EXPECT_TRUE(Button(6)->isHidden());
    EXPECT_EQ(settings.writes, writesAtOpen + 1);
    // Piece 6 of a record, counted from 0, says whether the part is shown. The click must change
    // it in the store as well as on the page.
    EXPECT_EQ(StoredRecords().at(6).split(u'|').at(6), QStringLiteral("False"));
    page->cb[6]->click();
    EXPECT_FALSE(Button(6)->isHidden());
    EXPECT_EQ(StoredRecords().at(6).split(u'|').at(6), QStringLiteral("True"));
    EXPECT_TRUE(Module().received.empty());
}

TEST_F(SurroundPage, ReturnStoresAndHandsBackTheSameSharedState) {
    Open();
    Drag(4, Centre(4), {100, 100});
    page->btnReturn->click();
    ASSERT_EQ(navigator.calls.size(), 1u);
    EXPECT_EQ(navigator.calls[0].first, core::PageKind::MAIN_PAGE);
    // Compares the pointers: the next page must get this very object, not a copy.
    EXPECT_EQ(core::SharedStateOf(navigator.calls[0].second), state);
    const QString stored = Stored();
    EXPECT_TRUE(StoredRecords().at(4).endsWith(QStringLiteral("|100|100|True|False|")));
    // The navigator here only records, so leaving is called by hand. It comes after Return has
    // stored, and the string must stay the same.
    page->OnLeaving();
    EXPECT_EQ(Stored(), stored);
    EXPECT_EQ(state->reactToMidiIn, core::ReactToMidiIn::EDIT);
}

// A key of the settings file whose quote is never closed takes every line after it into its value,
// so the arrangement can be stored only by changing that key: the status says it was not stored and
// which key stands in the way, and the file keeps its bytes.
TEST_F(SurroundPage, AnArrangementTheSettingsFileCannotTakeNamesTheKeyInTheWay) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("Velmora.conf"));
    const QByteArray hand = "[General]\nNote=\"never closed\n";
    {
        // The inner block closes the file, so its bytes are on disk before the settings reader
        // opens it.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(hand), hand.size());
    }
    platform::QtSettings real(ini);
    // Must come before Open, which is when the page reads its settings.
    services.settings = &real;
    Open();
    page->cb[6]->click();
    const QString why = QStringLiteral(
                            "The key \"Note\" stands in the way: with this change written, it would no longer "
                            "read as the settings file \"%1\" holds it.")
                            .arg(QDir::toNativeSeparators(ini));
    EXPECT_EQ(page->tbStatus->text(),
              QStringLiteral("The arrangement could not be stored in the settings; save it to a file to keep it. ") + why);
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), hand);
    // `real` is local to this test, while the fixture would keep the page until TearDown. The page
    // therefore has to go before `real` does, and the fixture's own settings are put back.
    page.reset();
    services.settings = &settings;
    EXPECT_TRUE(Module().received.empty());
}

// The page is neither navigated to nor shown, so it has no arrangement in hand. Storing at this
// point would replace the user's arrangement with an empty or default one; both ways out, Return
// and OnLeaving, must leave it alone.
TEST(SurroundPageUnshown, LeavingBeforeTheArrangementWasReadKeepsTheStoredOne) {
    platform::MemorySettings settings;
    settings.values[KEY] = QStringLiteral("kept");
    platform::Services services{nullptr, nullptr, nullptr, nullptr, &settings, 50};
    RecordingNavigator navigator;
    MotionalSurround page(core::PageContext{&navigator, &services});
    page.btnReturn->click();
    page.OnLeaving();
    EXPECT_EQ(settings.values[KEY].toString(), QStringLiteral("kept"));
    EXPECT_EQ(settings.writes, 0);
}

// Adds a temporary folder of its own to each test, removed with the fixture, for saving and
// loading through the scripted file picker.
class SurroundFiles : public SurroundPage {
protected:
    void SetUp() override {
        SurroundPage::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    QString PathOf(const QString& name) const { return dir.filePath(name); }
    void Write(const QString& name, const QByteArray& bytes) {
        QFile f(PathOf(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Gives empty bytes both for an empty file and for one that cannot be opened, so compare with
    // expected content to tell that a file is there.
    QByteArray Read(const QString& name) const {
        QFile f(PathOf(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(SurroundFiles, SaveWritesTheArrangementAsUtf8WithoutALineEnd) {
    Open();
    Type(page->tb[0], QStringLiteral("Flöte"));
    page->cb[3]->click();
    // The picker hands out one path per click, in order, and an empty path stands for a cancelled
    // choice. The second has no extension, yet the file is looked for as layout.mss: the page adds
    // it.
    picker.paths = {QString(), PathOf(QStringLiteral("layout"))};
    page->btnSave->click();  // cancelled
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    page->btnSave->click();
    ASSERT_EQ(picker.asked.size(), 2u);
    EXPECT_EQ(picker.asked[0].filterCaption, QStringLiteral("Plain Text"));
    EXPECT_EQ(picker.asked[0].extensions, QStringList{QStringLiteral(".mss")});
    EXPECT_TRUE(picker.asked[0].suggestedName.isEmpty());
    const QByteArray bytes = Read(QStringLiteral("layout.mss"));
    EXPECT_EQ(bytes, page->MakeSaveString().toUtf8());
    // These two bytes are the record separator in UTF-8; a one-byte encoding would write it as A4
    // alone.
    EXPECT_TRUE(bytes.contains("\xC2\xA4"));
    EXPECT_FALSE(bytes.endsWith('\n'));
    EXPECT_TRUE(dialogs.asked.empty());

    // A file that cannot be written says so; the setting is left alone.
    const int writes = settings.writes;
    picker.paths = {PathOf(QStringLiteral("missing/dir/layout.mss"))};
    page->btnSave->click();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("Attention!"));
    EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("could not be saved")));
    EXPECT_EQ(settings.writes, writes);
    EXPECT_TRUE(Module().received.empty());
}

TEST_F(SurroundFiles, ASaveThatFailsHalfWayLeavesTheOldFileAndSaysWhy) {
    Open();
    const QString path = PathOf(QStringLiteral("layout.mss"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the user's old layout");
    }
    // A full disk as root meets it: the file-size limit cuts the write short.
    picker.paths = {path};
    {
        // The limit covers every file the process writes, so it lasts for this click only. One
        // default record is 35 bytes, so the 64 run out within the second record, after the write
        // has begun.
        const velmora::test::WriteLimit limit(64);
        page->btnSave->click();
    }
    // The old text is whole, neither cut off nor mixed with the 64 bytes that could be written.
    EXPECT_EQ(Read(QStringLiteral("layout.mss")), QByteArray("the user's old layout"));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("could not be saved")));
    EXPECT_TRUE(dialogs.asked[0].text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))));
    EXPECT_FALSE(page->tbStatus->text().contains(QStringLiteral("saved"))) << page->tbStatus->text().toStdString();
    EXPECT_TRUE(Module().rejected.empty());
}

TEST_F(SurroundFiles, LoadTakesTheFirstLineAndSendsNothing) {
    Open();
    QStringList records;
    for (int i = 0; i < PART_COUNT; ++i) records << RecordAt(60 + 30 * i, 40 + 30 * i, QStringLiteral("L%1").arg(i));
    // A hidden part with a letter outside ASCII: the load has to carry both the shown flag and the
    // UTF-8 text through.
    records[5] = RecordAt(300, 300, QStringLiteral("Fünf"), false);
    const QString line = records.join(RECORD_SEPARATOR);
    // The line ends in both a carriage return and a line feed. Neither may reach the setting, or
    // the comparison of `Stored()` with `line` fails.
    Write(QStringLiteral("a.mss"), line.toUtf8() + "\r\nsecond line|ignored");
    // Makes index 2 current before the load, so the test can tell that the loaded records, none of
    // them marked, do not take that away.
    Mouse(2, QEvent::MouseButtonPress, Centre(2));
    Mouse(2, QEvent::MouseButtonRelease, Centre(2));
    picker.paths = {QString(), PathOf(QStringLiteral("a.mss"))};
    page->btnLoad->click();  // cancelled: nothing changes
    EXPECT_EQ(page->tb[5]->text(), QString());
    page->btnLoad->click();
    EXPECT_EQ(Stored(), line);
    EXPECT_EQ(page->tb[5]->text(), QStringLiteral("Fünf"));
    EXPECT_TRUE(Button(5)->isHidden());
    EXPECT_FALSE(page->cb[5]->isChecked());
    EXPECT_EQ(Centre(16), QPointF(60 + 30 * 16, 40 + 30 * 16));
    EXPECT_EQ(page->model.currentControl, 2);  // the current part stays
    EXPECT_TRUE(Module().received.empty());
    EXPECT_TRUE(dialogs.asked.empty());
    EXPECT_EQ(picker.asked.back().extensions, QStringList{QStringLiteral(".mss")});
}

TEST_F(SurroundFiles, BadFilesChangeNothingAndSaySo) {
    Open();
    Type(page->tb[1], QStringLiteral("Keep"));
    const QString before = Stored();
    Write(QStringLiteral("empty.mss"), QByteArray());
    // The byte F6 cannot occur in UTF-8, so this file opens and reads but cannot be decoded,
    // unlike the absent one, which fails on opening.
    Write(QStringLiteral("latin1.mss"), QByteArray("335|310|335|310|351|324|True|False|Fl\xF6te"));
    picker.paths = {PathOf(QStringLiteral("empty.mss")), PathOf(QStringLiteral("latin1.mss")),
                    PathOf(QStringLiteral("absent.mss"))};
    page->btnLoad->click();
    EXPECT_TRUE(dialogs.asked.empty());  // an empty file is no error, and changes nothing
    page->btnLoad->click();
    page->btnLoad->click();
    // Three loads give two messages, in picker order: the undecodable file, then the absent one.
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_TRUE(dialogs.asked[0].text.contains(QStringLiteral("UTF-8")));
    EXPECT_TRUE(dialogs.asked[1].text.contains(QStringLiteral("could not be opened")));
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(page->tb[1]->text(), QStringLiteral("Keep"));

    // A line too short to be an arrangement is taken as the setting and shows the defaults.
    Write(QStringLiteral("short.mss"), QByteArray("1|2|3"));
    picker.paths = {PathOf(QStringLiteral("short.mss"))};
    page->btnLoad->click();
    EXPECT_EQ(Stored(), QStringLiteral("1|2|3"));
    // The label typed earlier is gone: the short line replaced the whole arrangement, and the
    // defaults shown in its place have no labels.
    EXPECT_EQ(page->tb[1]->text(), QString());
    EXPECT_FALSE(page->tbStatus->text().isEmpty());
    EXPECT_TRUE(Module().received.empty());
}

// What a musician sees: on a first visit every part stands in the room with its number; with an
// arrangement, each part stands where it was put, captioned with its label, and the part clicked is
// the one highlighted with its send-level slider. The pictures are taken of the states asserted.
TEST_F(SurroundPage, ShowsEveryPartWhereItStandsWithItsCaptionAndTheClickedPartHighlighted) {
    Open();  // as a first visit shows it
    for (int i = 0; i < PART_COUNT; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Button(i)->isVisible());
        // Checks the button's top left corner only, mapped to the page.
        EXPECT_TRUE(page->rect().contains(Button(i)->mapTo(page.get(), QPoint(0, 0))));
        EXPECT_FALSE(Button(i)->Caption().isEmpty());
    }
    EXPECT_TRUE(test::SaveScreenshot(*page, QStringLiteral("motional_surround_first_visit")));
    const struct {
        double x, y;
        const char* label;
    } places[] = {{150, 170, "Piano"}, {560, 170, "Strings"}, {351, 120, "Vocal"}, {250, 260, "Guitar"},
                  {452, 260, "Organ"}, {351, 200, "Bass"}, {300, 120, "Kick"}, {402, 120, "Snare"},
                  {120, 420, "Pad L"}, {580, 420, "Pad R"}, {200, 560, "Choir"}, {500, 560, "Brass"},
                  {351, 560, "FX"}, {90, 300, ""}, {612, 300, ""}, {351, 460, ""}, {351, 40, "Mic in"}};
    QStringList records;
    for (const auto& p : places) records << RecordAt(p.x, p.y, QString::fromUtf8(p.label));
    settings.values[KEY] = records.join(RECORD_SEPARATOR);
    Open();
    for (int i = 0; i < PART_COUNT; ++i) {
        const auto& p = places[static_cast<std::size_t>(i)];
        SCOPED_TRACE(p.label);
        EXPECT_TRUE(Button(i)->isVisible());
        EXPECT_NEAR(Centre(i).x(), p.x, 1.0);
        EXPECT_NEAR(Centre(i).y(), p.y, 1.0);
        EXPECT_EQ(page->tb[static_cast<std::size_t>(i)]->text(), QString::fromUtf8(p.label));
        // Parts with an empty label show their number instead, so there is no text to look for.
        if (*p.label != '\0') {
            EXPECT_TRUE(Button(i)->Caption().contains(QString::fromUtf8(p.label)));
        }
    }
    Mouse(3, QEvent::MouseButtonPress, Centre(3));
    Mouse(3, QEvent::MouseButtonRelease, Centre(3));
    // Lets the updates queued by the click run, so that the picture shows the state checked below.
    test::RunFor(50);
    for (int i = 0; i < PART_COUNT; ++i) {
        SCOPED_TRACE(i);
        // Index 3 is compared with itself and so is equal; the point of the loop is that no other
        // button shares its background.
        EXPECT_EQ(Button(i)->Background() == Button(3)->Background(), i == 3);
        EXPECT_EQ(page->slSendEffect[static_cast<std::size_t>(i)]->isVisible(), i == 3);
    }
    EXPECT_TRUE(page->tbSendEffect->text().contains(QStringLiteral("Guitar"))) << page->tbSendEffect->text().toStdString();
    EXPECT_TRUE(test::SaveScreenshot(*page, QStringLiteral("motional_surround")));
}

}  // namespace
}  // namespace velmora::surround
