// The way in from the main page and the way back, through the program's own frame and registry, and
// the page in the program's own window.
#include "app/app.h"
#include "app/frame.h"
#include "app/page_registry.h"
#include "core/common_state.h"
#include "core/midi.h"
#include "librarian/main_page.h"
#include "platform/services.h"
#include "sim/sim_backend.h"
#include "support/program_window.h"
#include "support/qt_test_env.h"
#include "support/test_output.h"
#include "surround/motional_surround.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace velmora::surround {
namespace {

TEST(SurroundNavigation, MainPageOpensTheSurroundPageAndGetsTheSameStateBack) {
    sim::SimBackend backend;
    platform::MemorySettings settings;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFilePicker picker;
    platform::Services services{&backend, &dialogs, &picker, nullptr, &settings, 50};
    app::Frame frame(services);
    app::RegisterPages(frame);
    frame.resize(1200, 760);
    frame.show();
    frame.NavigateNow(core::PageKind::MAIN_PAGE, std::monostate{});
    auto* main = qobject_cast<librarian::MainPage*>(frame.CurrentPage());
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(test::RunUntil([&] { return main->commonState && main->commonState->midi && main->commonState->midi->BothPortsOpen(); }));
    const std::shared_ptr<core::CommonState> state = main->commonState;
    const auto reactBefore = state->reactToMidiIn;

    auto* open = main->findChild<QPushButton*>(QStringLiteral("btnMotionalSurround"));
    ASSERT_NE(open, nullptr);
    const std::size_t sentBefore = backend.Module().received.size();
    open->click();
    ASSERT_TRUE(test::RunUntil([&] { return qobject_cast<MotionalSurround*>(frame.CurrentPage()) != nullptr; }));
    auto* surround = qobject_cast<MotionalSurround*>(frame.CurrentPage());
    EXPECT_EQ(surround->commonState, state);
    ASSERT_TRUE(test::RunUntil([&] { return surround->model.HasRecords(); }));
    EXPECT_EQ(backend.Module().received.size(), sentBefore);  // opening sends nothing
    EXPECT_EQ(state->reactToMidiIn, reactBefore);

    surround->btnReturn->click();
    ASSERT_TRUE(test::RunUntil([&] { return qobject_cast<librarian::MainPage*>(frame.CurrentPage()) != nullptr; }));
    main = qobject_cast<librarian::MainPage*>(frame.CurrentPage());
    EXPECT_EQ(main->commonState, state);
    EXPECT_TRUE(settings.Contains(QStringLiteral("PartsInSurround")));
    EXPECT_TRUE(backend.Module().rejected.empty());
}

// Where each control of the page lies in the window, for the controls that are shown.
std::map<const QWidget*, QRect> PlacesOf(const QWidget& window, const QWidget& page) {
    std::map<const QWidget*, QRect> places;
    for (const QWidget* w : page.findChildren<QWidget*>())
        if (w->isVisible()) places[w] = QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
    return places;
}

std::string Text(const QRect& r) {
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

QString NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// What may change between `before` and `after` without moving a control: a text may give way to
// another (a label no longer shown); what appears lies where nothing that stays is, and is seen whole;
// `grows` keeps its corner and may change its size. Every other control shown before is shown after at
// the same place.
void ExpectNothingMoved(const std::map<const QWidget*, QRect>& before, const std::map<const QWidget*, QRect>& after,
                        const QWidget* grows = nullptr) {
    for (const auto& [w, place] : before) {
        const auto now = after.find(w);
        if (now == after.end()) {
            if (qobject_cast<const QLabel*>(w) == nullptr)
                ADD_FAILURE() << NameOf(w).toStdString() << " is no longer shown";
        } else if (w == grows) {
            EXPECT_EQ(now->second.topLeft(), place.topLeft()) << NameOf(w).toStdString() << " moved";
        } else {
            EXPECT_EQ(Text(now->second), Text(place)) << NameOf(w).toStdString() << " moved";
        }
    }
    for (const auto& [shown, place] : after) {
        if (before.count(shown) != 0) continue;
        EXPECT_GE(shown->visibleRegion().boundingRect().height(), shown->height())
            << NameOf(shown).toStdString() << " is cut off";
        for (const auto& [w, kept] : after)
            if (before.count(w) != 0 && !w->isAncestorOf(shown) && !shown->isAncestorOf(w) && kept.intersects(place))
                ADD_FAILURE() << NameOf(shown).toStdString() << " covers " << NameOf(w).toStdString();
    }
}

// In the program's own window, at the size it opens with and at the smallest it allows: pressing a
// part shows its ambience slider, releasing it keeps it, pressing another part swaps the sliders, a
// save puts its message on the status line; none of it moves a control, and a click where Return
// stood before is still a click on Return.
TEST(SurroundNavigation, PressingAPartOrAStatusLineMovesNoControlAtAnyWindowSize) {
    test::ProgramWindow program;
    // Parts spread over the room, so that each can be pressed where it stands.
    QStringList records;
    for (int i = 0; i < PART_COUNT; ++i) {
        PartInSurround part;
        const double x = 60 + 36 * i;
        const double y = 60 + 30 * i;
        part.Margin = {x - 16, y - 14, ROOM_WIDTH - 16 - x, ROOM_HEIGHT - 14 - y};
        part.Position = {static_cast<float>(x), static_cast<float>(y)};
        if (i == 2) part.Instrument = QStringLiteral("Grand piano for the left hand");  // wider than the panel
        records << part.ToString();
    }
    program.settings.values[QStringLiteral("PartsInSurround")] = records.join(RECORD_SEPARATOR);
    QMainWindow& window = program.Launch();
    ASSERT_EQ(window.size(), QSize(1200, 760));
    app::Frame& frame = program.Frame();
    const auto mainPage = [&] { return program.Main(); };
    const auto surroundPage = [&] { return qobject_cast<MotionalSurround*>(frame.CurrentPage()); };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    for (const bool smallest : {false, true}) {
        SCOPED_TRACE(smallest ? "at the smallest window" : "at 1200 x 760");
        ASSERT_TRUE(test::RunUntil([&] { return mainPage() && mainPage()->Settled(); }, 15000));
        mainPage()->btnMotionalSurround->click();
        ASSERT_TRUE(test::RunUntil([&] { return surroundPage() && surroundPage()->model.HasRecords(); }));
        MotionalSurround* page = surroundPage();
        window.resize(smallest ? QSize(1, 1) : QSize(1200, 760));
        test::RunFor(50);
        const QSize size = window.size();
        if (smallest) {
            ASSERT_LT(size.width(), 1200);
        }
        const QString tag = QStringLiteral("_%1x%2").arg(size.width()).arg(size.height());
        const auto places = [&] { return PlacesOf(window, *page); };
        const auto at = [&](QWidget* w) { return w->mapTo(&window, w->rect().center()); };
        const std::size_t sentBefore = program.Module().received.size();

        const auto none = places();
        const QPoint returnAt = at(page->btnReturn);
        EXPECT_TRUE(test::SaveScreenshot(window, QStringLiteral("surround_no_part") + tag));
        const std::pair<int, const char*> presses[] = {{16, "_external"}, {2, "_part_3"}};
        for (const auto& [index, name] : presses) {
            SCOPED_TRACE(index);
            QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at(page->btn[index]));
            ASSERT_EQ(page->model.currentControl, index);
            test::RunFor(20);
            ExpectNothingMoved(none, places());
            EXPECT_EQ(window.size(), size);
            QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at(page->btn[index]));
            test::RunFor(20);
            ExpectNothingMoved(none, places());
            EXPECT_FALSE(page->slSendEffect[index]->isHidden());
            EXPECT_TRUE(test::SaveScreenshot(window, QStringLiteral("surround_pressed") + name + tag));
        }
        const auto pressed = places();

        // A name without a space, wider than the column: the status line must wrap it, not widen the page.
        program.picker.paths = {dir.filePath(
            QStringLiteral("an_arrangement_for_the_evening_concert_in_the_great_hall_with_the_choir_and_the_brass_band"))};
        page->btnSave->click();
        ASSERT_TRUE(test::RunUntil([&] { return page->tbStatus->isVisible() && !page->tbStatus->text().isEmpty(); }));
        test::RunFor(20);
        ExpectNothingMoved(pressed, places(), page->tbStatus);
        EXPECT_EQ(window.size(), size);
        EXPECT_GE(page->tbStatus->visibleRegion().boundingRect().height(), page->tbStatus->height())
            << "the status line is seen whole";
        EXPECT_GE(page->tbStatus->height(), 2 * page->tbStatus->fontMetrics().height()) << "the long name is wrapped";
        EXPECT_TRUE(test::SaveScreenshot(window, QStringLiteral("surround_status") + tag));

        // A click where Return stood before the first press returns, and sends the module nothing.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, returnAt);
        ASSERT_TRUE(test::RunUntil([&] { return mainPage() != nullptr; }));
        for (std::size_t i = sentBefore; i < program.Module().received.size(); ++i)
            EXPECT_NE(program.Module().received[i].at(0) & 0xF0, 0xB0) << "a control change reached the module";
    }
    EXPECT_TRUE(program.Module().rejected.empty());
}

}  // namespace
}  // namespace velmora::surround
