// Every page's status line in the program's own window, on the simulated module: a text with a long
// run without a blank (a file's path, a port's name) wraps or is cut inside the line's room; the window
// keeps its size and every control of the page its place.
#include "app/app.h"
#include "app/frame.h"
#include "core/status_line.h"
#include "editor/edit_page.h"
#include "librarian/favorites_page.h"
#include "librarian/main_page.h"
#include "platform/services.h"
#include "requests/module_requests.h"
#include "sim/sim_backend.h"
#include "studioset/studio_set_page.h"
#include "support/qt_test_env.h"
#include "support/test_output.h"
#include "surround/motional_surround.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace velmora {
namespace {

// 248 characters without a blank: as long a file name as a file system takes, and a port's name no
// shorter than some drivers give.
QString LongName() {
    // Eight pieces of 34 characters make 272 before the cut, so the name ends in the middle of a
    // piece.
    QString name;
    while (name.size() < 248) name += QStringLiteral("evening_concert_in_the_great_hall_");
    return name.left(248);
}

// The window around the program's frame on the simulated module, started as a user starts it.
struct Program {
    // The body runs once all members are built. The extra port and the queued answer have to be in
    // place before OnLaunched, as the start-up lists the ports and asks its question.
    explicit Program(QSize size) : size(size) {
        backend.extraOutputs = {{"long-out", LongName().toStdString()}};
        // The answers count from zero: 2 is the third one.
        dialogs.QueueAnswer(2);  // no scan of the user tones
        application.OnLaunched(QString());
    }
    QMainWindow& Window() { return application.Window(); }
    app::Frame& Frame() { return *application.RootFrame(); }
    // Null while a page of another type is on show, so the waits below can poll it through a
    // change of page.
    template <class P>
    P* Current() { return qobject_cast<P*>(Frame().CurrentPage()); }
    librarian::MainPage* Main() { return Current<librarian::MainPage>(); }
    // The page is there before its start-up exchange with the module is over, so the requests are
    // asked too: begun, finished and with no chain still running. Each pointer is tested before it
    // is used.
    bool MainSettled() {
        librarian::MainPage* main = Main();
        return main && main->Settled() && main->requests && main->requests->initDone &&
               !main->requests->ChainRunning() && main->EditButton->isEnabled();
    }

    QSize size;
    sim::SimBackend backend;
    platform::MemorySettings settings;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFilePicker picker;
    // Holds the addresses of the members above, and the application is built from it. Members are
    // destroyed in reverse order, so the application goes before what it points to; keep this
    // order of declaration.
    platform::Services services{&backend, &dialogs, &picker, nullptr, &settings, 50};
    app::App application{services};
    QTemporaryDir dir;
};

// One page with a status line: how the user gets there, its line, and the user's way to a long text on it.
struct PageCase {
    // Becomes part of the test's name and of the screenshots' file names, so letters, digits and
    // underscores only.
    const char* name;
    std::function<QWidget*(Program&)> open;  // the page, settled; nullptr if it did not open
    // Gets the page that `open` returned, which is why the rows may use static_cast.
    std::function<core::StatusLine*(QWidget*)> status;
    // Has to end in a status text that holds LongName() in full, as the test waits for that. An
    // ASSERT in here leaves only this function, not the test that called it.
    std::function<void(Program&, QWidget*)> tellLong;
};

// With ".xml" the file name has 252 characters, still within the 255 that common file systems
// allow.
QString PathOf(Program& p, const QString& extension) { return p.dir.filePath(LongName() + extension); }

// The tests pick a row by its index, and their range follows the size of the table: a new row is
// run without further change.
const PageCase kPages[] = {
    {"main_page",
     [](Program& p) -> QWidget* { return p.Main(); },
     [](QWidget* page) -> core::StatusLine* { return static_cast<librarian::MainPage*>(page)->tbStatus; },
     [](Program&, QWidget* page) {
         // The user chooses the port with the long name: the status says it is open.
         QComboBox* selector = static_cast<librarian::MainPage*>(page)->midiOutPortComboBox;
         const int index = selector->findText(LongName());
         ASSERT_GE(index, 0);
         // Setting the index of the combo box from code would not count as a user's choice. Return
         // pressed in the open list does, and the box then emits activated.
         selector->showPopup();
         selector->view()->setCurrentIndex(selector->model()->index(index, 0));
         QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
         QApplication::sendEvent(selector->view(), &enter);
     }},
    {"favourites_page",
     [](Program& p) -> QWidget* {
         p.Main()->btnShowFavorites->click();
         // The result of the wait is not looked at: if the time runs out, the cast below gives
         // null and the test reports that the page did not open.
         test::RunUntil([&] { return p.Current<librarian::Favorites>() != nullptr; });
         return p.Current<librarian::Favorites>();
     },
     [](QWidget* page) -> core::StatusLine* { return static_cast<librarian::Favorites*>(page)->tbMessage; },
     [](Program& p, QWidget* page) {
         // An import of a file that is not there.
         p.picker.paths = {PathOf(p, QStringLiteral(".xml"))};
         static_cast<librarian::Favorites*>(page)->btnLoad->click();
     }},
    {"tone_editor",
     [](Program& p) -> QWidget* {
         p.Main()->EditButton->click();
         test::RunUntil([&] { return p.Current<editor::Edit>() && p.Current<editor::Edit>()->state.Ready(); }, 15000);
         return p.Current<editor::Edit>();
     },
     [](QWidget* page) -> core::StatusLine* { return static_cast<editor::Edit*>(page)->tbEditTone_Status; },
     [](Program&, QWidget* page) {
         // Called directly, with no failed sending behind it. The sentence has blanks up to the
         // name, so ordinary wrapping and the long run meet in one text.
         static_cast<editor::Edit*>(page)->ShowStatus(
             QStringLiteral("The change could not be sent to the INTEGRA-7: %1").arg(LongName()),
             editor::StatusKind::FAILURE);
     }},
    {"studio_set_page",
     [](Program& p) -> QWidget* {
         // Queued before the click, since opening the page raises the question.
         p.dialogs.QueueAnswer(0);  // read the studio-set names
         p.Main()->EditStudioSetButton->click();
         test::RunUntil([&] {
             auto* page = p.Current<studioset::EditStudioSet>();
             return page && page->readsShown > 0;
         }, 20000);
         return p.Current<studioset::EditStudioSet>();
     },
     [](QWidget* page) -> core::StatusLine* { return static_cast<studioset::EditStudioSet*>(page)->tbStudioSetStatus; },
     [](Program& p, QWidget* page) {
         p.picker.paths = {PathOf(p, QString())};
         auto* save = page->findChild<QPushButton*>(QStringLiteral("btnFileSave"));
         // click() does nothing on a disabled button; without this check the failure would show
         // only as a status text that never came.
         ASSERT_TRUE(save && save->isEnabled());
         save->click();
     }},
    {"surround_page",
     [](Program& p) -> QWidget* {
         p.Main()->btnMotionalSurround->click();
         test::RunUntil([&] {
             auto* page = p.Current<surround::MotionalSurround>();
             return page && page->model.HasRecords();
         });
         return p.Current<surround::MotionalSurround>();
     },
     [](QWidget* page) -> core::StatusLine* { return static_cast<surround::MotionalSurround*>(page)->tbStatus; },
     [](Program& p, QWidget* page) {
         p.picker.paths = {PathOf(p, QString())};
         static_cast<surround::MotionalSurround*>(page)->btnSave->click();
     }},
};

// Where each control the user aims at lies in the window, for those shown.
std::map<const QWidget*, QRect> PlacesOf(const QWidget& window, const QWidget& page) {
    // Places are in the window's coordinates, so a control also counts as moved when a parent of
    // it moves. The keys are the widgets themselves: a control built anew is a different one.
    std::map<const QWidget*, QRect> places;
    for (const QWidget* w : page.findChildren<QWidget*>()) {
        const bool control = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
                             qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
                             qobject_cast<const QAbstractItemView*>(w);
        if (control && w->isVisible()) places[w] = QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
    }
    return places;
}

// Compared as text, so that a failure reads like "(10, 20) 300 x 24".
std::string Text(const QRect& r) {
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

std::string NameOf(const QWidget* w) {
    return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName()).toStdString();
}

class StatusLineOnEveryPage : public ::testing::TestWithParam<std::tuple<int, QSize>> {};

TEST_P(StatusLineOnEveryPage, ALongTextWithoutABlankKeepsTheWindowAndEveryControlInPlace) {
    const PageCase& c = kPages[std::get<0>(GetParam())];
    const QSize size = std::get<1>(GetParam());
    Program p(size);
    QMainWindow& window = p.Window();
    ASSERT_TRUE(test::RunUntil([&] { return p.MainSettled(); }, 15000));
    window.resize(size);
    test::RunFor(50);
    QWidget* page = c.open(p);
    ASSERT_NE(page, nullptr) << c.name << " did not open";
    // Opening the page may have widened the window. If the page needs more room than `size`, this
    // resize cannot take effect and the check below stops the test before the status line is
    // blamed.
    window.resize(size);
    test::RunFor(100);
    ASSERT_EQ(window.size(), size) << c.name << " fits the window before its status line says anything";
    core::StatusLine* status = c.status(page);
    ASSERT_NE(status, nullptr);
    const QString tag = QStringLiteral("%1_%2x%3").arg(QString::fromLatin1(c.name)).arg(size.width()).arg(size.height());
    test::SaveScreenshot(window, QStringLiteral("status_line_before_") + tag);
    const auto before = PlacesOf(window, *page);
    // With hardly any controls found, the comparison below would pass without having compared
    // much.
    ASSERT_GT(before.size(), 3u);
    const QString old = status->text();

    c.tellLong(p, page);
    ASSERT_TRUE(test::RunUntil([&] { return status->isVisible() && status->text() != old &&
                                            status->text().contains(LongName()); }))
        << c.name << ": " << status->text().toStdString();
    // A new text changes the layout only when the event loop runs, so the places are measured
    // after a pause.
    test::RunFor(100);
    test::SaveScreenshot(window, QStringLiteral("status_line_long_") + tag);

    EXPECT_EQ(window.size(), size) << c.name << ": the status line widened the window";
    const auto after = PlacesOf(window, *page);
    for (const auto& [w, place] : before) {
        const auto now = after.find(w);
        if (now == after.end()) ADD_FAILURE() << NameOf(w) << " is no longer shown";
        else EXPECT_EQ(Text(now->second), Text(place)) << NameOf(w) << " moved";
    }
    const QRect line(status->mapTo(&window, QPoint(0, 0)), status->size());
    EXPECT_TRUE(window.rect().contains(line)) << "the status line lies in the window: " << Text(line);
    // visibleRegion leaves out what a parent clips, which the line's own rectangle does not show.
    EXPECT_GE(status->visibleRegion().boundingRect().height(), status->height()) << "the status line is seen whole";
    for (const auto& [w, place] : after) {
        // What of the control is seen: a panel that scrolls shows part of what it holds.
        const QRect seen = w->visibleRegion().boundingRect();
        // A widget that contains the status line overlaps it by nature and is left out. A control
        // scrolled wholly out of sight has an empty region, which intersects nothing.
        if (!w->isAncestorOf(status) && QRect(w->mapTo(&window, seen.topLeft()), seen.size()).intersects(line))
            ADD_FAILURE() << "the status line covers " << NameOf(w);
    }
    // At least two lines high proves the wrapping; the next check sets the upper limit, so a text
    // too long for the room has to be cut.
    EXPECT_GE(status->height(), 2 * status->fontMetrics().height()) << "the long text is wrapped";
    EXPECT_LE(status->height(), status->RoomHeight()) << "the status line is no taller than its room";
    EXPECT_TRUE(p.backend.Module().rejected.empty()) << "the simulated module refused a message";
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, QSize>>& info) {
    const QSize size = std::get<1>(info.param);
    // Gives, for example, "tone_editor_1024x700".
    return std::string(kPages[std::get<0>(info.param)].name) + "_" + std::to_string(size.width()) + "x" +
           std::to_string(size.height());
}

// Range leaves out its end, so the indexes are 0 to 4: five pages in two window sizes make ten
// tests.
INSTANTIATE_TEST_SUITE_P(Pages, StatusLineOnEveryPage,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kPages))),
                                            ::testing::Values(QSize(1200, 760), QSize(1024, 700))),
                         CaseName);

}  // namespace
}  // namespace velmora
