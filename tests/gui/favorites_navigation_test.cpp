// The favourites page inside the real frame: reached by its page kind, left for the main page with the
// shared state, and what it changed found again by the main page's reading and after a restart.
#include "app/frame.h"
#include "app/page_registry.h"
#include "core/common_state.h"
#include "core/midi.h"
#include "librarian/favorites_list.h"
#include "librarian/favorites_page.h"
#include "sim/sim_backend.h"
#include "support/qt_test_env.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(FavoritesNavigation, ChangesMadeOnThePageSurviveTheWayBackAndARestart) {
    sim::SimBackend backend;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFilePicker picker;
    platform::MemorySettings settings;
    platform::Services services{&backend, &dialogs, &picker, nullptr, &settings, 20};
    app::Frame frame(services);
    app::RegisterPages(frame);
    frame.resize(1000, 640);
    frame.show();

    librarian::FavoritesList stored;
    stored.folders.emplace_back(QStringLiteral("Live set"));
    ASSERT_TRUE(librarian::SaveFavoritesToSettings(settings, stored));

    auto state = std::make_shared<core::CommonState>();
    QComboBox outPorts, inPorts;
    state->midi = std::make_unique<core::MIDI>(backend, &outPorts, &inPorts, 0, 0, services.portPollMs);
    ASSERT_TRUE(test::RunUntil([&] { return state->midi->BothPortsOpen(); }));
    state->currentTone = catalogue::ToneFromRow(state->toneList.Tones[925]);
    state->command = "Add";

    frame.NavigateNow(core::PageKind::FAVORITES, state);
    auto* page = qobject_cast<librarian::Favorites*>(frame.CurrentPage());
    ASSERT_NE(page, nullptr);
    auto* folders = page->findChild<QListWidget*>(QStringLiteral("lvFolders"));
    ASSERT_EQ(folders->count(), 1);
    EXPECT_EQ(folders->item(0)->text(), QStringLiteral("*Live set"));
    const QPoint at = folders->visualItemRect(folders->item(0)).center();
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnReturn")), Qt::LeftButton);
    ASSERT_TRUE(test::RunUntil([&] { return frame.CurrentPage() != nullptr && frame.CurrentPage() != page; }));
    EXPECT_EQ(frame.CurrentPage()->objectName(), QStringLiteral("MainPage"));

    // The main page re-reads the setting before it opens the page again: the tone is there.
    EXPECT_TRUE(state->favoritesList->IsFavorite(*state->currentTone));
    std::shared_ptr<librarian::FavoritesList> reread;
    librarian::LoadFavoritesFromSettings(settings, reread);
    EXPECT_TRUE(reread->IsFavorite(*state->currentTone));

    // The main page's remove button opens the page in "Delete", with the tone's folder marked.
    auto* remove = frame.CurrentPage()->findChild<QPushButton*>(QStringLiteral("btnRemoveFavorite"));
    ASSERT_NE(remove, nullptr);
    ASSERT_TRUE(test::RunUntil([&] { return remove->isEnabled(); }, 2000));
    QTest::mouseClick(remove, Qt::LeftButton);
    ASSERT_TRUE(test::RunUntil([&] { return qobject_cast<librarian::Favorites*>(frame.CurrentPage()) != nullptr; }));
    auto* deleting = frame.CurrentPage()->findChild<QListWidget*>(QStringLiteral("lvFolders"));
    ASSERT_EQ(deleting->count(), 1);
    EXPECT_EQ(deleting->item(0)->text(), QStringLiteral("*Live set"));
    EXPECT_EQ(state->command, "Delete");

    // A new run starts without a model; the page makes it from the setting.
    auto restarted = std::make_shared<core::CommonState>();
    restarted->currentTone = state->currentTone;
    restarted->command = "Delete";
    frame.NavigateNow(core::PageKind::FAVORITES, restarted);
    auto* again = frame.CurrentPage()->findChild<QListWidget*>(QStringLiteral("lvFolders"));
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->count(), 1);
    EXPECT_EQ(again->item(0)->text(), QStringLiteral("*Live set"));
    EXPECT_EQ(again->currentRow(), 0);
    EXPECT_TRUE(backend.Module().rejected.empty());
}

}  // namespace
}  // namespace velmora
