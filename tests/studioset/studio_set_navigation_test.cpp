// The way in from the main page and the way back, through the program's own frame and registry.
#include "app/frame.h"
#include "app/page_registry.h"
#include "core/common_state.h"
#include "core/midi.h"
#include "librarian/main_page.h"
#include "librarian/module_requests.h"
#include "platform/services.h"
#include "sim/sim_backend.h"
#include "studioset/studio_set_page.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace velmora::studioset {
namespace {

TEST(StudioSetNavigation, MainPageOpensTheStudioSetPageAndGetsTheSameStateBack) {
    sim::SimBackend backend;
    platform::MemorySettings settings;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFilePicker picker;
    platform::Services services{&backend, &dialogs, &picker, nullptr, &settings, 50};
    app::Frame frame(services);
    app::RegisterPages(frame);
    frame.resize(1280, 800);
    frame.show();
    dialogs.QueueAnswer(2);  // no scan of the user tones
    frame.NavigateNow(core::PageKind::MAIN_PAGE, std::monostate{});
    auto* main = qobject_cast<librarian::MainPage*>(frame.CurrentPage());
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(test::RunUntil([&] { return main->requests && main->requests->initDone && !main->requests->ChainRunning() &&
                                            main->EditStudioSetButton->isEnabled(); }, 15000));
    const std::shared_ptr<core::CommonState> state = main->commonState;

    dialogs.QueueAnswer(0);  // read the studio-set names
    main->EditStudioSetButton->click();
    ASSERT_TRUE(test::RunUntil([&] { return qobject_cast<EditStudioSet*>(frame.CurrentPage()) != nullptr; }));
    auto* page = qobject_cast<EditStudioSet*>(frame.CurrentPage());
    EXPECT_EQ(page->commonState, state);
    ASSERT_TRUE(test::RunUntil([&] { return page->readsShown > 0; }, 15000));
    EXPECT_EQ(state->reactToMidiIn, core::ReactToMidiIn::EDIT_STUDIO_SET);
    EXPECT_TRUE(page->MainStudioSet->isVisible());

    page->btnStudioSetReturn->click();
    ASSERT_TRUE(test::RunUntil([&] { return qobject_cast<librarian::MainPage*>(frame.CurrentPage()) != nullptr; }));
    main = qobject_cast<librarian::MainPage*>(frame.CurrentPage());
    EXPECT_EQ(main->commonState, state);
    EXPECT_EQ(state->reactToMidiIn, core::ReactToMidiIn::MAIN);
    ASSERT_TRUE(state->studioSetNames);
    EXPECT_EQ(state->studioSetNames->size(), 64u);
    EXPECT_TRUE(backend.Module().rejected.empty()) << (backend.Module().rejected.empty() ? "" : backend.Module().rejected[0].reason);
}

}  // namespace
}  // namespace velmora::studioset
