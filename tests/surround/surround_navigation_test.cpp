// The way in from the main page and the way back, through the program's own frame and registry.
#include "app/frame.h"
#include "app/page_registry.h"
#include "core/common_state.h"
#include "core/midi.h"
#include "librarian/main_page.h"
#include "platform/services.h"
#include "sim/sim_backend.h"
#include "support/qt_test_env.h"
#include "surround/motional_surround.h"

#include <gtest/gtest.h>

#include <QPushButton>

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

}  // namespace
}  // namespace velmora::surround
