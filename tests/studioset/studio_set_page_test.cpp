// The studio-set page in the program's own frame against the simulated module: what it sends on
// entry, on a pick of another studio set or part, and what it does when the module falls silent or
// the link is lost.
#include "page_fixture.h"
#include "storage_fixture.h"

#include "app/frame.h"
#include "app/page_registry.h"
#include "core/common_state.h"
#include "core/communication_error.h"
#include "core/midi.h"
#include "core/sysex.h"
#include "librarian/main_page.h"
#include "platform/services.h"
#include "requests/module_requests.h"
#include "requests/studio_set_names_question.h"
#include "sim/sim_backend.h"
#include "studioset/panels/second_column.h"
#include "studioset/parts/part_panel.h"
#include "studioset/storage/storage_bar.h"
#include "studioset/storage/studio_set_file.h"
#include "studioset/storage/studio_set_store.h"
#include "studioset/studio_set_page.h"
#include "support/qt_test_env.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <string>
#include <vector>

namespace velmora::studioset {
namespace {

using velmora::test::RunFor;
using velmora::test::RunUntil;

using test::Describe;
using test::FullRead;
using test::Rq;
using test::ShownAsDone;
using test::ShownAsFailure;
using test::ShownAsNote;
using test::StudioSetPageTest;

// The studio sets' bank and program `set` + 1 on channel 16.
std::vector<std::string> ProgramChange(int set) {
    char t[8];
    std::snprintf(t, sizeof t, "CF %02X", set);
    return {"BF 00 55", "BF 20 00", t};
}

std::string Select(int set) {
    char t[40];
    std::snprintf(t, sizeof t, "DT1 01 00 00 04 : 55 00 %02X", set);
    return t;
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST_F(StudioSetPageTest, EntryAsksTheStudioSetScansTheNamesOnceAndReadsEveryBlock) {
    ASSERT_TRUE(Module().SelectStudioSet(6));
    ASSERT_TRUE(Module().SetUserStudioSetName(2, "Strings & Pads  "));
    ASSERT_FALSE(state->studioSetNames);
    dialogs.QueueAnswer(0);  // "Read the names"
    const std::size_t asked = dialogs.asked.size();
    EditStudioSet* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(dialogs.asked.size(), asked + 1);
    EXPECT_EQ(dialogs.asked.back().title, QStringLiteral("Studio Sets"));
    std::vector<std::string> expected = {Rq(0x01, 0, 0, 0x04, 3), Rq(0x01, 0, 0, 0x04, 3)};
    for (int n = 0; n < 64; ++n) {
        expected.push_back(Select(n));
        expected.push_back(Rq(0x18, 0, 0, 0, 0x10));
    }
    expected.push_back(Select(6));  // back to the set the module was on
    expected.push_back(Rq(0x01, 0, 0, 0x04, 3));  // answered after every name: none is still to come
    for (const auto& r : FullRead(true, 0)) expected.push_back(r);
    ExpectSent(expected);
    ASSERT_TRUE(state->studioSetNames);
    ASSERT_EQ(state->studioSetNames->size(), 64u);
    EXPECT_EQ(Module().CurrentStudioSet(), 6);
    EXPECT_EQ(state->CurrentStudioSet, 6);
    ASSERT_EQ(page->cbStudioSetSelector->count(), 64);
    EXPECT_EQ(page->cbStudioSetSelector->itemText(2), QStringLiteral("03 Strings & Pads  "));
    EXPECT_EQ(page->cbStudioSetSelector->currentIndex(), 6);
    EXPECT_TRUE(page->MainStudioSet->isVisible());
    EXPECT_FALSE(page->PleaseWaitWhileScanning->isVisible());
    EXPECT_FALSE(page->Progress->isVisible());
    EXPECT_TRUE(page->cbStudioSetPartSelector->isEnabled());
    RunUntil([] { return false; }, 300);
    velmora::test::SaveScreenshot(*frame, QStringLiteral("studio_set_page"));

    // Back and in again: the names are known; which studio set is current is asked all the same
    // (the module's panel may have changed it meanwhile).
    ASSERT_TRUE(Return(page));
    ASSERT_TRUE(Module().SelectStudioSet(9));
    page = Open();
    ASSERT_NE(page, nullptr);
    expected = {Rq(0x01, 0, 0, 0x04, 3)};
    for (const auto& r : FullRead(true, 0)) expected.push_back(r);
    ExpectSent(expected);
    EXPECT_EQ(state->CurrentStudioSet, 9);
    EXPECT_EQ(page->cbStudioSetSelector->currentIndex(), 9);
    EXPECT_EQ(dialogs.asked.size(), asked + 1) << "known names are not asked about";
}

// The editor's name scan ends on the module's answer after the last name, not on a time-out: with one
// that no test waits out, the studio set is read all the same.
TEST_F(StudioSetPageTest, TheNameScanEndsOnTheModulesAnswerNotOnATimeOut) {
    ASSERT_TRUE(Module().SelectStudioSet(6));
    qobject_cast<librarian::MainPage*>(frame->CurrentPage())->EditStudioSetButton->click();
    ASSERT_TRUE(RunUntil([&] { return !dialogs.waiting.empty(); }, 5000));
    auto* page = qobject_cast<EditStudioSet*>(frame->CurrentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(dialogs.AnswerPending(0));  // "Read the names": the scan starts
    ASSERT_NE(page->nameScan, nullptr);
    page->nameScan->requestTimeoutTicks = 1000000;
    ASSERT_TRUE(RunUntil([&] { return page->readsShown > 0; }, 20000));
    EXPECT_FALSE(page->nameScan->chainFailed) << page->nameScan->status.toStdString();
    ASSERT_TRUE(state->studioSetNames);
    EXPECT_EQ(state->studioSetNames->size(), 64u);
    EXPECT_EQ(page->cbStudioSetSelector->currentIndex(), 6);
    EXPECT_EQ(Module().CurrentStudioSet(), 6);
}

// The first request leaves as the page is entered, before the page builds its panels: they are made
// while the module answers, take no change while the read runs, and are shown once it is in.
TEST_F(StudioSetPageTest, EntrySendsItsFirstRequestBeforeItBuildsThePanels) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    backend.Link().options.replyDelayMs = 5;  // the read takes a while
    from = Module().received.size();
    frame->NavigateNow(core::PageKind::EDIT_STUDIO_SET, state);
    auto* page = qobject_cast<EditStudioSet*>(frame->CurrentPage());
    ASSERT_NE(page, nullptr);
    ExpectSent({Rq(0x01, 0, 0, 0x04, 3)});
    EXPECT_EQ(page->partPanel, nullptr);
    EXPECT_EQ(page->secondColumn, nullptr);
    EXPECT_EQ(page->storageBar, nullptr);
    ASSERT_TRUE(RunUntil([&] { return page->storageBar != nullptr; }, 10000));
    ASSERT_TRUE(page->Reading()) << "built while the read is on the wire";
    EXPECT_FALSE(page->partPanel->isEnabled());
    EXPECT_FALSE(page->secondColumn->isEnabled());
    EXPECT_FALSE(page->findChild<QPushButton*>(QStringLiteral("btnFileLoad"))->isEnabled());
    ASSERT_TRUE(RunUntil([&] { return page->readsShown > 0; }, 10000));
    backend.Link().options.replyDelayMs = 0;
    std::vector<std::string> expected = {Rq(0x01, 0, 0, 0x04, 3)};
    for (const auto& r : FullRead(true, 0)) expected.push_back(r);
    ExpectSent(expected);
    EXPECT_TRUE(page->MainStudioSet->isVisible());
    EXPECT_TRUE(Editable(page));
    EXPECT_TRUE(page->partPanel->isEnabled());
    EXPECT_TRUE(page->secondColumn->isEnabled());

    // The tone search lists in the second column's place, and gives the column back when cleared.
    auto* search = page->findChild<QLineEdit*>(QStringLiteral("cbStudioSetPartSettings1Search"));
    auto* results = page->findChild<QListWidget*>(QStringLiteral("lvSearchResults"));
    ASSERT_TRUE(search && results);
    from = Module().received.size();
    search->setText(QStringLiteral("grand"));
    emit search->textEdited(search->text());
    EXPECT_TRUE(results->isVisible());
    EXPECT_GT(results->count(), 0);
    EXPECT_FALSE(page->secondColumn->isVisible());
    RunUntil([] { return false; }, 100);
    velmora::test::SaveScreenshot(*frame, QStringLiteral("studio_set_page_tone_search"));
    search->clear();
    emit search->textEdited(search->text());
    EXPECT_FALSE(results->isVisible());
    EXPECT_TRUE(page->secondColumn->isVisible());
    EXPECT_TRUE(Sent().empty()) << "a search sends nothing";
}

// Reading the names selects each of the 64 studio sets in turn, which loses the unsaved changes of
// the module's current one: entry asks first, in the main page's words, without holding up the
// event loop, and says nothing of a read while it asks; the numbers only (or Esc) enter at once and
// select nothing.
TEST_F(StudioSetPageTest, EntryWithoutTheNamesAsksFirstAndTheNumbersOnlyEnterAtOnce) {
    ASSERT_TRUE(Module().SelectStudioSet(6));
    const struct {
        const char* what;
        std::function<bool()> answer;
    } cases[] = {
        {"Show the numbers only", [&] { return dialogs.AnswerPending(requests::kShowTheNumbersOnly); }},
        {"Esc", [&] { return dialogs.EscapePending(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t asked = dialogs.asked.size();
        from = Module().received.size();
        qobject_cast<librarian::MainPage*>(frame->CurrentPage())->EditStudioSetButton->click();
        ASSERT_TRUE(RunUntil([&] { return !dialogs.waiting.empty(); }, 5000));
        auto* page = qobject_cast<EditStudioSet*>(frame->CurrentPage());
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(dialogs.asked.size(), asked + 1);
        const auto& question = dialogs.asked.back();
        EXPECT_EQ(question.title, QStringLiteral("Studio Sets"));
        EXPECT_EQ(question.buttons, (QStringList{"Read the names", "Show the numbers only"}));
        EXPECT_TRUE(question.text.contains(QStringLiteral("Unsaved changes to the current studio set are lost")));
        EXPECT_EQ(question.text, requests::StudioSetNamesQuestion()) << "the main page's words";
        // While the user thinks, the page waits and sends nothing more.
        RunUntil([] { return false; }, 200);
        ExpectSent({Rq(0x01, 0, 0, 0x04, 3)});
        EXPECT_EQ(page->readsShown, 0);
        EXPECT_FALSE(page->PleaseWaitWhileScanning->isVisible()) << "nothing is read while the question is open";
        EXPECT_FALSE(page->Progress->isVisible());

        from = Module().received.size();
        ASSERT_TRUE(c.answer());
        EXPECT_TRUE(page->PleaseWaitWhileScanning->isVisible()) << "the read has started";
        EXPECT_EQ(page->PleaseWaitWhileScanning->text(),
                  QStringLiteral("Please wait while reading the studio set from your INTEGRA-7..."));
        ASSERT_TRUE(RunUntil([&] { return page->readsShown > 0; }, 10000));
        ExpectSent(FullRead(true, 0));
        EXPECT_FALSE(state->studioSetNames) << "no names were read";
        ASSERT_EQ(page->cbStudioSetSelector->count(), 64);
        EXPECT_EQ(page->cbStudioSetSelector->itemText(0), QStringLiteral("01"));
        EXPECT_EQ(page->cbStudioSetSelector->itemText(63), QStringLiteral("64"));
        EXPECT_EQ(page->cbStudioSetSelector->currentIndex(), 6);
        EXPECT_EQ(Module().CurrentStudioSet(), 6);
        EXPECT_TRUE(Editable(page));
        ASSERT_TRUE(Return(page));  // and asked again next time
    }
}

// The question is the platform's own message box, opened without a loop of its own; the numbers
// only, Esc and closing its window each leave the names unread.
TEST_F(StudioSetPageTest, EntryQuestionIsAWindowModalBoxThatTheNumbersEscAndClosingAnswer) {
    services.dialogs = &boxes;
    for (const std::string way : {"Show the numbers only", "Esc", "the window closed"}) {
        SCOPED_TRACE(way);
        qobject_cast<librarian::MainPage*>(frame->CurrentPage())->EditStudioSetButton->click();
        QPointer<QMessageBox> box;
        ASSERT_TRUE(RunUntil([&] {
            auto* page = qobject_cast<EditStudioSet*>(frame->CurrentPage());
            box = page ? frame->findChild<QMessageBox*>() : nullptr;
            return box && box->isVisible();
        }, 5000));
        auto* page = qobject_cast<EditStudioSet*>(frame->CurrentPage());
        EXPECT_EQ(box->windowModality(), Qt::WindowModal);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Studio Sets"));
        RunUntil([] { return false; }, 200);
        EXPECT_FALSE(page->PleaseWaitWhileScanning->isVisible());
        EXPECT_TRUE(velmora::test::SaveScreenshot(*box, QStringLiteral("studio_set_entry_question")));
        EXPECT_TRUE(velmora::test::SaveScreenshot(*frame, QStringLiteral("studio_set_entry_question_behind")));
        if (way == "Esc") {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &esc);
        } else if (way == "the window closed") {
            box->close();
        } else {
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QString::fromStdString(way)) b->click();
        }
        ASSERT_TRUE(RunUntil([&] { return page->readsShown > 0; }, 10000));
        EXPECT_TRUE(!box || !box->isVisible()) << "the question is gone";
        EXPECT_FALSE(state->studioSetNames);
        EXPECT_EQ(page->cbStudioSetSelector->itemText(0), QStringLiteral("01"));
        ASSERT_TRUE(Return(page));
    }
    services.dialogs = &dialogs;
}

// A key held down goes on repeating into whichever window has the focus: Esc given to the start-up
// question and not let go must not answer the names question the editor asks on its first entry.
TEST_F(StudioSetPageTest, AnEscStillHeldFromAnEarlierQuestionDoesNotAnswerTheNamesQuestion) {
    services.dialogs = &boxes;
    quint64 now = 1000;
    // As the window system gives a key: to the widget with the focus, at a time of its own.
    const auto key = [&](QEvent::Type type, bool markedRepeat, quint64 at) {
        QKeyEvent event(type, Qt::Key_Escape, Qt::NoModifier, QString(), markedRepeat);
        event.setTimestamp(at);
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QApplication::sendEvent(to ? to : frame.get(), &event);
    };
    key(QEvent::KeyPress, false, now);
    // A repeat is a release and a press at one time; the toolkit marks only some of them as repeats.
    QTimer repeats;
    bool marked = false;
    QObject::connect(&repeats, &QTimer::timeout, [&] {
        now += 40;
        marked = !marked;
        key(QEvent::KeyRelease, marked, now);
        key(QEvent::KeyPress, marked, now);
    });
    repeats.start(20);
    RunFor(100);
    from = Module().received.size();
    qobject_cast<librarian::MainPage*>(frame->CurrentPage())->EditStudioSetButton->click();
    ASSERT_TRUE(RunUntil([&] { return qobject_cast<EditStudioSet*>(frame->CurrentPage()) != nullptr; }));
    auto* page = qobject_cast<EditStudioSet*>(frame->CurrentPage());
    RunFor(500);
    QPointer<QMessageBox> box = frame->findChild<QMessageBox*>();
    ASSERT_TRUE(box && box->isVisible()) << "the held key answered the question";
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Studio Sets"));
    EXPECT_EQ(page->readsShown, 0);
    ExpectSent({Rq(0x01, 0, 0, 0x04, 3)});
    repeats.stop();
    key(QEvent::KeyRelease, false, now += 40);
    // Pressed anew, the key is the user's answer on this question.
    key(QEvent::KeyPress, false, now += 300);
    ASSERT_TRUE(RunUntil([&] { return page->readsShown > 0; }, 10000));
    EXPECT_TRUE(!box || !box->isVisible());
    EXPECT_FALSE(state->studioSetNames) << "Esc shows the numbers only";
    ASSERT_TRUE(Return(page));
    services.dialogs = &dialogs;
}

TEST_F(StudioSetPageTest, PickedStudioSetIsSelectedAndReadWithoutSystemCommonPastStrayMessages) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    EditStudioSet* page = Open();
    ASSERT_NE(page, nullptr);
    const std::uint8_t other[] = {0x00, 0x01};
    const auto elsewhere = core::SystemExclusiveDT1Message(std::array<std::uint8_t, 4>{0x18, 0x00, 0x20, 0x00}, other);
    ASSERT_TRUE(ReadAfter(page, [&] {
        Pick(page->cbStudioSetSelector, 5);
        // A stray SysEx and a DT1 from a part block arrive while the common block is asked for.
        emit state->midi->midiInPort->MessageReceived({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});
        emit state->midi->midiInPort->MessageReceived(elsewhere);
        // ... and a short piece of the common block, which the whole reply then replaces.
        const std::uint8_t piece[10] = {'S', 'h', 'o', 'r', 't'};
        emit state->midi->midiInPort->MessageReceived(
            core::SystemExclusiveDT1Message(std::array<std::uint8_t, 4>{0x18, 0x00, 0x00, 0x00}, piece));
        // A read is running: another pick is refused and sends nothing.
        Pick(page->cbStudioSetPartSelector, 3);
        Pick(page->cbStudioSetSelector, 7);
    }));
    std::vector<std::string> expected = ProgramChange(5);
    for (const auto& r : FullRead(false, 0)) expected.push_back(r);
    ExpectSent(expected);
    EXPECT_EQ(Module().CurrentStudioSet(), 5);
    EXPECT_EQ(state->CurrentStudioSet, 5);
    EXPECT_EQ(page->model.studioSetIndex, 5);
    EXPECT_EQ(page->cbStudioSetSelector->currentIndex(), 5);
    EXPECT_EQ(page->cbStudioSetPartSelector->currentIndex(), 0);
    EXPECT_EQ(page->model.state.currentPart, 0);
}

TEST_F(StudioSetPageTest, WithTheStudioSetControlChannelOffAPickSelectsThroughTheSetupBlock) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    ASSERT_TRUE(Module().SetParameterValue({0x02, 0x00, 0x00, 0x11}, 16));  // Off
    EditStudioSet* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ReadAfter(page, [&] { Pick(page->cbStudioSetSelector, 63); }));
    std::vector<std::string> expected = {Select(63)};
    for (const auto& r : FullRead(false, 0)) expected.push_back(r);
    ExpectSent(expected);
    EXPECT_EQ(Module().CurrentStudioSet(), 63);
    EXPECT_EQ(state->CurrentStudioSet, 63);
}

TEST_F(StudioSetPageTest, PartSwitchReadsFourBlocksOfThatPartAndOnlyRequests) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    ASSERT_TRUE(Module().SetParameterValue({0x18, 0x00, 0x28, 0x00}, 2));  // part 9 receives on channel 3
    EditStudioSet* page = Open();
    ASSERT_NE(page, nullptr);
    struct Case {
        int part;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {8, {Rq(0x18, 0, 0x28, 0, 0x4D), Rq(0x1B, 0x02, 0, 0, 0x10), Rq(0x18, 0, 0x12, 0, 1), Rq(0x18, 0, 0x58, 0, 8)}},
        {15, {Rq(0x18, 0, 0x2F, 0, 0x4D), Rq(0x1C, 0x62, 0, 0, 0x10), Rq(0x18, 0, 0x1F, 0, 1), Rq(0x18, 0, 0x5F, 0, 8)}},
        {0, {Rq(0x18, 0, 0x20, 0, 0x4D), Rq(0x19, 0x02, 0, 0, 0x10), Rq(0x18, 0, 0x10, 0, 1), Rq(0x18, 0, 0x50, 0, 8)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        ASSERT_TRUE(ReadAfter(page, [&] { Pick(page->cbStudioSetPartSelector, c.part); }));
        ExpectSent(c.expected);
        EXPECT_EQ(page->model.state.currentPart, c.part);
        EXPECT_EQ(state->CurrentPart, c.part);
        ASSERT_TRUE(page->model.toneNames[static_cast<std::size_t>(c.part)]);
        EXPECT_EQ(*page->model.toneNames[static_cast<std::size_t>(c.part)], Module().PartToneName(c.part));
    }
    EXPECT_EQ(page->model.set.PartMainSettings[8]->ReceiveChannel, 2);

    // Every part: its four requests and nothing else.
    for (int part = 0; part < 16; ++part) {
        SCOPED_TRACE(part);
        ASSERT_TRUE(ReadAfter(page, [&] { Pick(page->cbStudioSetPartSelector, part); }));
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 4u);
        EXPECT_EQ(sent[0], Rq(0x18, 0, 0x20 + part, 0, 0x4D));
        for (const auto& m : sent) EXPECT_EQ(m.substr(0, 3), "RQ1");
    }
}

// The part sub-selector lists the seven part pages in their order, each under its caption; a pick
// shows that page and sends nothing.
TEST_F(StudioSetPageTest, PartSubSelectorListsThePartPagesAndShowsThePagePicked) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    EditStudioSet* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Editable(page); }));
    const std::pair<const char*, const char*> pages[] = {
        {"Settings 1", "StudioSetPartSettings1"}, {"Settings 2", "StudioSetPartSettings2"},
        {"Keyboard", "StudioSetPartKeyboard"},     {"Scale tune", "StudioSetPartScaleTune"},
        {"MIDI", "StudioSetPartMidi"},             {"Motional surround", "StudioSetPartMotionalSurround"},
        {"EQ", "StudioSetPartEQ"},
    };
    QComboBox* sub = page->cbStudioSetPartSubSelector;
    ASSERT_EQ(sub->count(), static_cast<int>(std::size(pages)));
    for (int i = static_cast<int>(std::size(pages)) - 1; i >= 0; --i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sub->itemText(i).toStdString(), pages[i].first);
        from = Module().received.size();
        Pick(sub, i);
        for (const auto& [caption, name] : pages) {
            auto* shown = page->findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(shown, nullptr) << name;
            EXPECT_EQ(shown->isVisible(), name == pages[i].second) << name;
        }
        EXPECT_TRUE(Sent().empty());
    }
}

// Every caption of the page reads whole at the window's default size and at 1024 wide: the text of
// each label shown fits what is seen of the label, on each part page and each panel of the second
// column, the chorus's and reverb's of every type included. (The page's least height, that of its
// tallest panel, is above 700: asked for 1024 x 700, the window is that much higher.)
TEST_F(StudioSetPageTest, NoCaptionIsCutAtTheDefaultSizeOrAt1024Wide) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    EditStudioSet* page = Open();
    ASSERT_NE(page, nullptr);
    auto* column = page->findChild<QComboBox*>(QStringLiteral("cbColumn2Selector"));
    ASSERT_NE(column, nullptr);
    const auto expectWhole = [&](const std::string& where) {
        RunUntil([] { return false; }, 20);
        int labels = 0;
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(page) || label->wordWrap() || label->text().isEmpty()) continue;
            ++labels;
            // What of the label is seen: a panel that scrolls may clip it, once scrolled to as the
            // user scrolls to it.
            for (QWidget* up = label->parentWidget(); up != nullptr; up = up->parentWidget())
                if (auto* scroll = qobject_cast<QScrollArea*>(up); scroll && scroll->widget()->isAncestorOf(label))
                    scroll->ensureWidgetVisible(label, 0, 0);
            const int seen = label->visibleRegion().boundingRect().intersected(label->contentsRect()).width();
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), seen)
                << where << ": \"" << label->text().toStdString() << "\" " << label->objectName().toStdString();
        }
        EXPECT_GT(labels, 10) << where;
    };
    const auto pickType = [&](const char* name, int type) {
        auto* types = page->findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(types, nullptr);
        Pick(types, type);
        if (!dialogs.waiting.empty()) {
            ASSERT_TRUE(dialogs.AnswerPending(0));  // "Ok": the type's standard values
        }
        RunUntil([] { return false; }, 20);
    };
    for (const QSize size : {QSize(1200, 760), QSize(1024, 700)}) {
        const std::string at = std::to_string(size.width()) + " wide";
        frame->resize(size);
        RunUntil([] { return false; }, 50);
        ASSERT_EQ(frame->width(), size.width()) << "the page fits the window's width";
        velmora::test::SaveScreenshot(*frame, QStringLiteral("studio_set_page_%1x%2").arg(size.width()).arg(size.height()));
        for (int part = 0; part < page->cbStudioSetPartSubSelector->count(); ++part) {
            Pick(page->cbStudioSetPartSubSelector, part);
            expectWhole(at + ", part page " + std::to_string(part + 1));
        }
        Pick(page->cbStudioSetPartSubSelector, 0);
        for (int panel = 0; panel < column->count(); ++panel) {
            Pick(column, panel);
            expectWhole(at + ", " + column->itemText(panel).toStdString());
        }
        Pick(column, 2);
        for (int type = 0; type <= 3; ++type) {
            pickType("cbStudioSetChorusType", type);
            expectWhole(at + ", chorus type " + std::to_string(type));
        }
        pickType("cbStudioSetChorusType", 2);
        velmora::test::SaveScreenshot(*frame, QStringLiteral("studio_set_page_chorus_delay_%1").arg(size.width()));
        Pick(column, 3);
        for (int type = 0; type <= 6; ++type) {
            pickType("cbStudioSetReverbType", type);
            expectWhole(at + ", reverb type " + std::to_string(type));
        }
        Pick(column, 0);
    }
}

TEST_F(StudioSetPageTest, WrittenToneHasItsNameReadAndADeleteHasThePartReadAgain) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    EditStudioSet* page = Open();
    ASSERT_NE(page, nullptr);
    // What the part panel does when the user chooses a PCM drum kit for part 3: the module's part
    // takes it, the model holds its bank select and program, and the page is told.
    ASSERT_EQ(Module().LoadTone(2, 86, 64, 0), "");
    auto& main = *page->model.set.PartMainSettings[2];
    main.ToneBankSelectMSB = 86;
    main.ToneBankSelectLSB = 64;
    main.ToneProgramNumber = 0;
    ASSERT_TRUE(ReadAfter(page, [&] { emit page->partPanel->ToneWritten(2); }));
    ExpectSent({Rq(0x19, 0x50, 0, 0, 0x0C)});
    ASSERT_TRUE(page->model.toneNames[2]);
    EXPECT_EQ(*page->model.toneNames[2], Module().PartToneName(2));

    // A store reads nothing again; a delete, which puts the current set's name back, its part.
    from = Module().received.size();
    emit page->storageBar->Stored(false);
    RunUntil([] { return false; }, 100);
    EXPECT_TRUE(Sent().empty());
    ASSERT_TRUE(ReadAfter(page, [&] { emit page->storageBar->Stored(true); }));
    ExpectSent({Rq(0x18, 0, 0x20, 0, 0x4D), Rq(0x19, 0x02, 0, 0, 0x10), Rq(0x18, 0, 0x10, 0, 1), Rq(0x18, 0, 0x50, 0, 8)});
}

// Through the page: "Piano1" stored into slot 5 and slot 1 deleted, each confirmed by the module
// before the page's lists change; the delete then has the shown part read again.
TEST_F(StudioSetPageTest, StoreAndDeleteThroughThePageChangeItsSelectorOnceConfirmed) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    (*state->studioSetNames)[0] = "Strings         ";
    ASSERT_TRUE(Module().SetUserStudioSetName(0, "Strings         "));
    EditStudioSet* page = Open();
    ASSERT_NE(page, nullptr);
    auto* slot = page->findChild<QComboBox*>(QStringLiteral("cbStudioSetSlot"));
    auto* name = page->findChild<QLineEdit*>(QStringLiteral("tbStudioSetName"));
    auto* store = page->findChild<QPushButton*>(QStringLiteral("btnStudioSetSave"));
    auto* remove = page->findChild<QPushButton*>(QStringLiteral("btnStudioSetDelete"));
    ASSERT_TRUE(slot && name && store && remove);
    Pick(slot, 4);
    name->setText(QStringLiteral("Piano1"));
    from = Module().received.size();
    store->click();
    // While the store waits for its answer no other set is taken: the answer makes slot 5 current.
    Pick(page->cbStudioSetSelector, 7);
    EXPECT_TRUE(page->Busy());
    ASSERT_TRUE(RunUntil([&] { return page->cbStudioSetSelector->itemText(4) == QStringLiteral("05 Piano1          "); }));
    EXPECT_EQ(page->model.studioSetIndex, 4);
    EXPECT_EQ(page->cbStudioSetSelector->currentIndex(), 4);
    std::vector<std::string> expected;
    for (const auto& m : StudioSetStoreMessages(4, "Piano1          ")) expected.push_back(Describe(m));
    ExpectSent(expected);
    EXPECT_EQ(Module().UserStudioSetName(4), "Piano1          ");
    RunUntil([] { return false; }, 300);
    velmora::test::SaveScreenshot(*frame, QStringLiteral("studio_set_page_after_store"));

    Pick(slot, 0);
    dialogs.QueueAnswer(0);
    from = Module().received.size();
    const int shown = page->readsShown;
    remove->click();
    ASSERT_TRUE(RunUntil([&] { return page->readsShown > shown; }, 10000));
    expected.clear();
    for (const auto& m : StudioSetDeleteMessages(0, *page->model.set.Common->Name)) expected.push_back(Describe(m));
    for (const auto& r : {Rq(0x18, 0, 0x20, 0, 0x4D), Rq(0x19, 0x02, 0, 0, 0x10), Rq(0x18, 0, 0x10, 0, 1),
                          Rq(0x18, 0, 0x50, 0, 8)})
        expected.push_back(r);
    ExpectSent(expected);
    EXPECT_EQ(page->cbStudioSetSelector->itemText(0), QStringLiteral("01 INIT STUDIO     "));
    EXPECT_EQ(Module().UserStudioSetName(0), "INIT STUDIO     ");
    EXPECT_EQ(*page->model.set.Common->Name, "Piano1          ") << "the set stored into is current; it keeps its name";
}

// A save says where it wrote on the status line, and a load then where it read from.
TEST_F(StudioSetPageTest, AFileSaveAndAFileLoadSayWhichFileOnTheStatusLine) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    EditStudioSet* page = Open();
    ASSERT_NE(page, nullptr);
    auto* save = page->findChild<QPushButton*>(QStringLiteral("btnFileSave"));
    ASSERT_TRUE(save && save->isEnabled());
    QTemporaryDir dir;
    picker.paths.push_back(dir.filePath(QStringLiteral("evening")));
    from = Module().received.size();
    save->click();
    ASSERT_TRUE(RunUntil([&] { return page->tbStudioSetStatus->isVisible(); }));
    const QString file = dir.filePath(QStringLiteral("evening.xml"));
    EXPECT_EQ(page->tbStudioSetStatus->text(), QStringLiteral("Saved to ") + file);
    EXPECT_TRUE(ShownAsDone(page)) << "work done reads so";
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(Sent().empty()) << "a save sends nothing";

    picker.paths.push_back(file);
    page->findChild<QPushButton*>(QStringLiteral("btnFileLoad"))->click();
    ASSERT_TRUE(RunUntil([&] { return page->tbStudioSetStatus->text() != QStringLiteral("Saved to ") + file; }));
    EXPECT_EQ(page->tbStudioSetStatus->text(), QStringLiteral("Loaded from ") + file);
    EXPECT_TRUE(page->tbStudioSetStatus->isVisible());
    EXPECT_FALSE(Sent().empty()) << "the file went to the module";
    RunUntil([] { return false; }, 300);
    velmora::test::SaveScreenshot(*frame, QStringLiteral("studio_set_page_after_a_load"));
}

// A store the module does not confirm leaves its slot unknown: the slot list and the page's own
// studio-set selector both say so.
TEST_F(StudioSetPageTest, AStoreNotConfirmedIsListedSoInTheSelectorAsInTheSlotList) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    EditStudioSet* page = Open();
    ASSERT_NE(page, nullptr);
    page->storageBar->SetConfirmMs(300);
    auto* slot = page->findChild<QComboBox*>(QStringLiteral("cbStudioSetSlot"));
    auto* name = page->findChild<QLineEdit*>(QStringLiteral("tbStudioSetName"));
    ASSERT_TRUE(slot && name);
    Pick(slot, 4);
    name->setText(QStringLiteral("Unheard"));
    backend.Link().options.dropReplies = {backend.Link().repliesSent + 1};  // the confirming answer is lost
    page->findChild<QPushButton*>(QStringLiteral("btnStudioSetSave"))->click();
    ASSERT_TRUE(RunUntil([&] { return !page->Busy(); }, 3000));
    ASSERT_TRUE(RunUntil([&] { return !dialogs.asked.empty() && dialogs.asked.back().text.contains("did not answer"); }));
    EXPECT_EQ(slot->itemText(4), QStringLiteral("05 (not confirmed)"));
    EXPECT_EQ(page->cbStudioSetSelector->itemText(4), slot->itemText(4));
    EXPECT_EQ(page->cbStudioSetSelector->count(), 64);
    EXPECT_EQ(page->cbStudioSetSelector->currentIndex(), 0) << "the set shown stays selected";
    backend.Link().options.dropReplies.clear();
    RunUntil([] { return false; }, 100);
    velmora::test::SaveScreenshot(*frame, QStringLiteral("studio_set_page_store_not_confirmed"));
}

TEST_F(StudioSetPageTest, UserToneAbsentFromTheCatalogueAndSixteenCharacterNameReadInFull) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    ASSERT_TRUE(Module().SetUserToneName(sim::ToneType::PCM_SYNTH_TONE, 7, "Old,Warm OBX"));
    ASSERT_EQ(Module().LoadTone(0, 87, 0, 7), "");
    ASSERT_EQ(Module().LoadTone(1, 89, 64, 3), "");
    ASSERT_EQ(state->toneList.Get(87, 0, 8), state->toneList.Tones.size());  // no row for it
    EditStudioSet* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->model.toneNames[0]);
    EXPECT_EQ(*page->model.toneNames[0], "Old,Warm OBX");
    EXPECT_EQ(page->model.set.PartMainSettings[0]->ToneProgramNumber, 7);
    ASSERT_TRUE(ReadAfter(page, [&] { Pick(page->cbStudioSetPartSelector, 1); }));
    ASSERT_TRUE(page->model.toneNames[1]);
    EXPECT_EQ(page->model.toneNames[1]->size(), 16u);
    EXPECT_EQ(*page->model.toneNames[1], Module().PartToneName(1));
}

TEST_F(StudioSetPageTest, SilentModuleMidReadOffersTryAgainWhichFinishesTheRead) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    EditStudioSet* page = Open();
    ASSERT_NE(page, nullptr);
    page->cycle->timeoutMs = 150;
    backend.Link().options.dropReplies = {backend.Link().repliesSent + 12};
    const int shown = page->readsShown;
    from = Module().received.size();
    Pick(page->cbStudioSetSelector, 2);
    ASSERT_TRUE(RunUntil([&] { return page->btnStudioSetTryAgain->isVisible(); }, 5000));
    EXPECT_TRUE(page->tbStudioSetStatus->isVisible());
    EXPECT_TRUE(page->btnStudioSetReturn->isEnabled());
    EXPECT_EQ(page->readsShown, shown);
    velmora::test::SaveScreenshot(*frame, QStringLiteral("studio_set_page_try_again"));
    page->btnStudioSetTryAgain->click();
    ASSERT_TRUE(RunUntil([&] { return page->readsShown > shown; }, 5000));
    EXPECT_FALSE(page->btnStudioSetTryAgain->isVisible());
    auto expected = FullRead(false, 0);
    expected.insert(expected.begin() + 12, expected[11]);  // the request asked once more
    const auto select = ProgramChange(2);
    expected.insert(expected.begin(), select.begin(), select.end());
    ExpectSent(expected);
}

TEST_F(StudioSetPageTest, EntryThatCannotReadGoesToTheCommunicationErrorPage) {
    // A shared state without a link: nothing is sent at all.
    from = Module().received.size();
    frame->NavigateNow(core::PageKind::EDIT_STUDIO_SET, std::make_shared<core::CommonState>());
    ASSERT_TRUE(RunUntil([&] { return qobject_cast<core::CommunicationError*>(frame->CurrentPage()) != nullptr; }));
    EXPECT_TRUE(Sent().empty());

    // The module does not answer the first request.
    frame->NavigateNow(core::PageKind::MAIN_PAGE, state);
    ASSERT_TRUE(MainPageReady());
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    backend.Link().options.dropReplies = {backend.Link().repliesSent + 1};
    from = Module().received.size();
    qobject_cast<librarian::MainPage*>(frame->CurrentPage())->EditStudioSetButton->click();
    ASSERT_TRUE(RunUntil([&] { return qobject_cast<core::CommunicationError*>(frame->CurrentPage()) != nullptr; }, 8000));
    ExpectSent({Rq(0x01, 0, 0, 0x04, 3)});
}

TEST_F(StudioSetPageTest, LostLinkIsSaidAndRefusesPicksAndCutsOffARead) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    EditStudioSet* page = Open();
    ASSERT_NE(page, nullptr);
    from = Module().received.size();
    backend.SetPluggedIn(false);
    ASSERT_TRUE(RunUntil([&] { return page->tbStudioSetStatus->isVisible(); }, 5000));
    EXPECT_EQ(page->tbStudioSetStatus->text(), state->midi->LostText()) << "each sentence once";
    EXPECT_TRUE(ShownAsFailure(page));
    EXPECT_FALSE(page->cbStudioSetPartSelector->isEnabled());
    EXPECT_FALSE(page->cbStudioSetSelector->isEnabled());
    Pick(page->cbStudioSetPartSelector, 4);
    EXPECT_EQ(page->model.state.currentPart, 0);
    EXPECT_EQ(page->cbStudioSetPartSelector->currentIndex(), 0);
    EXPECT_TRUE(Sent().empty());

    // Back again, a part read that the loss cuts off leaves for the communication-error page.
    backend.SetPluggedIn(true);
    ASSERT_TRUE(RunUntil([&] { return state->midi->BothPortsOpen() && page->cbStudioSetPartSelector->isEnabled(); }, 8000));
    backend.Link().options.replyDelayMs = 200;
    Pick(page->cbStudioSetPartSelector, 4);
    EXPECT_TRUE(page->Busy());
    backend.SetPluggedIn(false);
    ASSERT_TRUE(RunUntil([&] { return qobject_cast<core::CommunicationError*>(frame->CurrentPage()) != nullptr; }, 8000));
}

// A file load that the lost module cuts off leaves the module holding part of the file: once it is
// back the page reads the studio set again before it takes a change, and a read that stalls keeps
// it read-only with "Try again".
TEST_F(StudioSetPageTest, LoadCutOffByALostModuleIsReadAgainBeforeTheNextChange) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    EditStudioSet* page = Open();
    ASSERT_NE(page, nullptr);
    const model::StudioSet before = page->model.set;
    model::StudioSet inFile = page->model.set;
    ASSERT_TRUE(inFile.Common);
    inFile.Common->Name = "From the file   ";
    for (auto& part : inFile.PartMainSettings) part->Level = 20;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("cut") + QString::fromLatin1(kStudioSetFileExtension));
    ASSERT_TRUE(SaveStudioSetFile(path, inFile).error.isEmpty());

    // System common, common and chorus reach the module; the reverb finds it unplugged.
    picker.paths.push_back(path);
    backend.UnplugAfter(3);
    page->findChild<QPushButton*>(QStringLiteral("btnFileLoad"))->click();
    ASSERT_TRUE(RunUntil([&] { return !dialogs.asked.empty() && dialogs.asked.back().text.contains("not loaded completely"); }));
    EXPECT_EQ(Module().Text({0x18, 0x00, 0x00, 0x00}), "From the file   ");
    EXPECT_EQ(page->model.set, before);
    EXPECT_FALSE(Editable(page));

    page->cycle->timeoutMs = 150;
    backend.Link().options.dropReplies = {backend.Link().repliesSent + 4};  // the chorus
    from = Module().received.size();
    backend.SetPluggedIn(true);
    ASSERT_TRUE(RunUntil([&] { return state->midi->BothPortsOpen(); }, 8000));
    EXPECT_FALSE(Editable(page)) << "the module holds what the page does not show";
    ASSERT_TRUE(RunUntil([&] { return page->btnStudioSetTryAgain->isVisible(); }, 5000));
    RunUntil([] { return false; }, 300);
    EXPECT_FALSE(Editable(page));
    const int shown = page->readsShown;
    page->btnStudioSetTryAgain->click();
    ASSERT_TRUE(RunUntil([&] { return page->readsShown > shown && Editable(page); }, 8000));
    // Which studio set is current first: the module may have been switched off meanwhile.
    auto expected = FullRead(true, 0);
    expected.insert(expected.begin(), Rq(0x01, 0, 0, 0x04, 3));
    expected.insert(expected.begin() + 4, expected[3]);  // the request asked once more
    ExpectSent(expected);
    EXPECT_EQ(page->model.set, test::ReadStudioSet(Module())) << "the page shows what the module holds";
    EXPECT_EQ(*page->model.set.Common->Name, "From the file   ");
    EXPECT_EQ(page->model.set.PartMainSettings[0]->Level, before.PartMainSettings[0]->Level);
    auto* name = page->findChild<QLineEdit*>(QStringLiteral("tbStudioSetName"));
    EXPECT_EQ(name->text(), QStringLiteral("From the file"));
}

// A module switched off and on comes back on a stored studio set (here another one than the page
// showed), not with the edits, and the program cannot tell that from a cable pulled: on every return
// the page asks which set is current and reads it again, sends nothing but requests until that read
// is in, and takes no change meanwhile.
TEST_F(StudioSetPageTest, OnTheModulesReturnTheCurrentSetIsReadAgainBeforeAChangeIsTaken) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    (*state->studioSetNames)[4] = "Back Home       ";
    ASSERT_TRUE(Module().SetUserStudioSetName(4, "Back Home       "));
    EditStudioSet* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->cbStudioSetSelector->currentIndex(), 0);
    const auto level = [&] { return page->findChild<QSlider*>(QStringLiteral("slStudioSetPartSettings1Level")); };
    ASSERT_NE(level(), nullptr);
    level()->setValue(30);  // an edit the module will not keep
    ASSERT_EQ(page->model.set.PartMainSettings[0]->Level, 30);

    backend.SetPluggedIn(false);
    ASSERT_TRUE(RunUntil([&] { return state->midi->Lost(); }));
    ASSERT_TRUE(Module().SelectStudioSet(4));
    ASSERT_EQ(Module().LoadTone(0, 95, 64, 0), "") << "part 1 holds another tone";
    backend.Link().options.replyDelayMs = 10;  // the read takes a while
    from = Module().received.size();
    backend.SetPluggedIn(true);
    ASSERT_TRUE(RunUntil([&] { return state->midi->BothPortsOpen(); }, 8000));
    EXPECT_EQ(page->tbStudioSetStatus->text(), QStringLiteral("The INTEGRA-7 is connected again. Reading the studio set again from it ..."));
    EXPECT_TRUE(ShownAsNote(page)) << "a note on what the page is doing";
    EXPECT_FALSE(Editable(page));
    // What the user does while the read runs is not taken.
    level()->setValue(90);
    Pick(page->cbStudioSetPartSelector, 3);
    Pick(page->cbStudioSetSelector, 7);
    const QString readAgain = QStringLiteral("The INTEGRA-7 is connected again. The studio set has been read again from it.");
    ASSERT_TRUE(RunUntil([&] { return Editable(page) && page->tbStudioSetStatus->text() == readAgain; }, 10000))
        << page->tbStudioSetStatus->text().toStdString();
    EXPECT_TRUE(ShownAsDone(page));
    backend.Link().options.replyDelayMs = 0;
    const auto sent = Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), Rq(0x01, 0, 0, 0x04, 3)) << "which set is current, first";
    for (const auto& m : sent) EXPECT_EQ(m.substr(0, 3), "RQ1") << m;

    EXPECT_EQ(page->model.set, test::ReadStudioSet(Module())) << "the page shows what the module holds";
    EXPECT_EQ(state->CurrentStudioSet, 4);
    EXPECT_EQ(page->cbStudioSetSelector->currentIndex(), 4);
    EXPECT_EQ(page->cbStudioSetSelector->currentText(), QStringLiteral("05 Back Home       "));
    EXPECT_EQ(page->cbStudioSetPartSelector->currentIndex(), 0);
    EXPECT_EQ(page->model.toneNames[0], Module().PartToneName(0));
    EXPECT_EQ(level()->value(), *page->model.set.PartMainSettings[0]->Level);
    EXPECT_NE(level()->value(), 30);
    RunUntil([] { return false; }, 100);
    velmora::test::SaveScreenshot(*frame, QStringLiteral("studio_set_page_read_again_on_return"));

    // From now on a change is taken and sent, once.
    from = Module().received.size();
    level()->setValue(77);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(test::ReadStudioSet(Module()).PartMainSettings[0]->Level, 77);
}

// The module switched off while the page reads for the first time: the program leaves for the
// communication-error page, which stays while the module is away. Once it is back, the program
// returns to the studio-set page as the user going back and in again would, and that page reads the
// set again and shows what the module holds.
TEST_F(StudioSetPageTest, OnTheModulesReturnAFirstReadCutOffIsReadAgainOnItsPage) {
    const struct {
        const char* what;
        bool namesKnown;
        std::size_t cutAfter;  // messages the module gets before it is switched off
    } cases[] = {
        {"the first read of the set", true, 12},
        {"the scan of the names", false, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.namesKnown) state->studioSetNames.emplace(64, "INIT STUDIO     ");
        else state->studioSetNames.reset();
        ASSERT_TRUE(Module().SelectStudioSet(1));
        if (!c.namesKnown) dialogs.QueueAnswer(0);  // "Read the names"
        backend.Link().options.replyDelayMs = 5;    // the read takes a while
        from = Module().received.size();
        qobject_cast<librarian::MainPage*>(frame->CurrentPage())->EditStudioSetButton->click();
        ASSERT_TRUE(RunUntil([&] { return Module().received.size() >= from + c.cutAfter; }, 10000));
        ASSERT_NE(qobject_cast<EditStudioSet*>(frame->CurrentPage()), nullptr);
        backend.SetPluggedIn(false);
        ASSERT_TRUE(RunUntil([&] { return qobject_cast<core::CommunicationError*>(frame->CurrentPage()) != nullptr; }, 5000));
        const QPointer<QWidget> errorPage = frame->CurrentPage();

        // Switched on again, the module is on another studio set than the page was reading.
        ASSERT_TRUE(Module().SetUserStudioSetName(4, "Back Home       "));
        ASSERT_TRUE(Module().SelectStudioSet(4));
        RunUntil([] { return false; }, 300);
        EXPECT_EQ(frame->CurrentPage(), errorPage.data()) << "while the module is away, the page stays";
        const std::size_t asked = dialogs.asked.size();
        if (!c.namesKnown) dialogs.QueueAnswer(0);  // the names are asked about again, as on entry
        backend.Link().options.replyDelayMs = 10;   // the answers are slow after the return
        from = Module().received.size();
        backend.SetPluggedIn(true);
        ASSERT_TRUE(RunUntil([&] {
            auto* page = qobject_cast<EditStudioSet*>(frame->CurrentPage());
            return page && page->readsShown > 0 && Editable(page);
        }, 10000));
        backend.Link().options.replyDelayMs = 0;
        auto* page = qobject_cast<EditStudioSet*>(frame->CurrentPage());
        EXPECT_EQ(dialogs.asked.size(), asked + (c.namesKnown ? 0 : 1));
        const auto sent = Sent();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.front(), Rq(0x01, 0, 0, 0x04, 3)) << "which set is current, first";
        EXPECT_EQ(page->model.set, test::ReadStudioSet(Module())) << "the page shows what the module holds";
        EXPECT_EQ(state->CurrentStudioSet, 4);
        EXPECT_EQ(page->cbStudioSetSelector->currentIndex(), 4);
        EXPECT_EQ(*page->model.set.Common->Name, "Back Home       ");
        if (c.namesKnown) velmora::test::SaveScreenshot(*frame, QStringLiteral("studio_set_page_after_a_cut_first_read"));
        ASSERT_TRUE(Return(page));
    }
}

// Replies come much faster than anybody sees a bar move: the bar is not painted for each of them.
TEST_F(StudioSetPageTest, FullReadPaintsTheProgressBarFarFewerTimesThanItHasReplies) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    EditStudioSet* page = Open();
    ASSERT_NE(page, nullptr);
    backend.Link().options.bytesPerSecond = sim::kUsbMidiBytesPerSecond;
    auto* counter = new PaintCounter(page->Progress);
    int most = 0;
    const int shown = page->readsShown;
    from = Module().received.size();
    QElapsedTimer clock;
    clock.start();
    Pick(page->cbStudioSetSelector, 3);
    ASSERT_TRUE(RunUntil([&] {
        most = std::max(most, page->Progress->value());
        return page->readsShown > shown;
    }, 10000));
    const auto elapsed = clock.elapsed();
    EXPECT_EQ(Sent().size(), 3 + FullRead(false, 0).size());
    EXPECT_GT(counter->paints, 0) << "the bar shows the read";
    EXPECT_GT(most, 0) << "and moves";
    // Once as it shows, then once a display frame at most.
    EXPECT_LE(counter->paints, 2 + elapsed / 16) << elapsed << " ms";
    EXPECT_LE(counter->paints, 18) << "55 replies";
}

// After a read the panel shown is filled; the others when they are shown, with what the model holds then.
TEST_F(StudioSetPageTest, SecondColumnFillsThePanelShownAndTheOthersWhenShown) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");
    ASSERT_TRUE(Module().SetParameterValue({0x18, 0x00, 0x06, 0x01}, 77));  // reverb level
    EditStudioSet* page = Open();
    ASSERT_NE(page, nullptr);
    auto* selector = page->findChild<QComboBox*>(QStringLiteral("cbColumn2Selector"));
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->currentIndex(), 0);
    EXPECT_NE(page->findChild<QWidget*>(QStringLiteral("SystemCommonGrid"))->findChild<QSlider*>(), nullptr);
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("ReverbCommon"))->findChild<QSlider*>(), nullptr)
        << "a panel not shown is not filled";
    const auto level = [&] { return page->findChild<QSlider*>(QStringLiteral("slStudioSetReverbLevel")); };
    Pick(selector, 3);
    RunUntil([] { return false; }, 50);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->value(), 77);

    // A file loaded while the reverb is not shown: shown again, it has the file's value.
    Pick(selector, 0);
    model::StudioSet inFile = page->model.set;
    inFile.CommonReverb->Level = 33;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("level") + QString::fromLatin1(kStudioSetFileExtension));
    ASSERT_TRUE(SaveStudioSetFile(path, inFile).error.isEmpty());
    picker.paths.push_back(path);
    page->findChild<QPushButton*>(QStringLiteral("btnFileLoad"))->click();
    ASSERT_TRUE(RunUntil([&] { return page->model.set.CommonReverb->Level == 33 && Editable(page); }));
    EXPECT_EQ(Module().ParameterValue({0x18, 0x00, 0x06, 0x01}), 33);
    Pick(selector, 3);
    RunUntil([] { return false; }, 50);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->value(), 33);
    velmora::test::SaveScreenshot(*frame, QStringLiteral("studio_set_page_reverb_shown_after_a_load"));
    EXPECT_EQ(page->model.set.CommonReverb->Level, 33);
}

}  // namespace
}  // namespace velmora::studioset
