// The favourites page inside the real frame: reached by its page kind or from the main page, left for
// the main page with the shared state, and what it changed found again by the main page's reading and
// after a restart; a stored value that cannot be read, and a store that refuses, lose nothing.
#include "app/frame.h"
#include "app/page_registry.h"
#include "core/common_state.h"
#include "core/midi.h"
#include "librarian/favorites_list.h"
#include "librarian/favorites_page.h"
#include "librarian/main_page.h"
#include "sim/sim_backend.h"
#include "support/qt_test_env.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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
    ASSERT_TRUE(settings.SetValue(librarian::FAVORITES_SETTING, librarian::FavoritesSettingsString(stored)));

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

// From the first start on: the main page reads the setting, its buttons open the favourites page,
// and the page's return leads back to it, all in the real frame.
class FavoritesFromTheMainPage : public ::testing::Test {
protected:
    void SetUp() override {
        app::RegisterPages(frame);
        frame.resize(1100, 720);
        frame.show();
    }
    void TearDown() override { EXPECT_TRUE(backend.Module().rejected.empty()); }

    librarian::MainPage* Main() { return qobject_cast<librarian::MainPage*>(frame.CurrentPage()); }
    librarian::Favorites* Page() { return qobject_cast<librarian::Favorites*>(frame.CurrentPage()); }
    template <typename W>
    W* Find(const char* name) {
        return frame.CurrentPage()->findChild<W*>(QString::fromLatin1(name));
    }

    // A first start without a scan, until the main page is usable.
    void Start() {
        dialogs.QueueAnswer(2);  // "Do not scan for user tones"
        frame.NavigateNow(core::PageKind::MAIN_PAGE, QString());
        ASSERT_TRUE(test::RunUntil([&] {
            auto* m = Main();
            return m && m->requests && m->requests->initDone && !m->requests->ChainRunning() &&
                   m->gridMainPage->isVisible() && m->btnAddFavorite->isEnabled();
        }, 15000));
    }
    // The main page's button for a mode, until the favourites page shows.
    void Open(const char* button) {
        ASSERT_NE(Main(), nullptr);
        QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
        ASSERT_TRUE(test::RunUntil([&] { return Page() != nullptr; }));
    }
    void Return() {
        QTest::mouseClick(Find<QPushButton>("btnReturn"), Qt::LeftButton);
        ASSERT_TRUE(test::RunUntil([&] { return Main() != nullptr; }));
    }
    void NewFolder(const QString& name) {
        Find<QLineEdit>("tbNewFolder")->setText(name);
        QTest::mouseClick(Find<QPushButton>("btnNewFolder"), Qt::LeftButton);
    }
    QStringList Folders() {
        QStringList rows;
        auto* list = Find<QListWidget>("lvFolders");
        for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
        return rows;
    }
    QLabel* Message() { return Find<QLabel>("tbMessage"); }

    sim::SimBackend backend;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFilePicker picker;
    platform::MemorySettings settings;
    platform::Services services{&backend, &dialogs, &picker, nullptr, &settings, 20};
    app::Frame frame{services};
};

TEST_F(FavoritesFromTheMainPage, AStoredValueThatIsNoTextIsSaidAndKeptUntilTheUserAgreesToReplaceIt) {
    const QVariant unreadable = QVariantMap{{QStringLiteral("folders"), 3}};
    settings.values[librarian::FAVORITES_SETTING] = unreadable;
    Start();
    Open("btnAddFavorite");
    librarian::FavoritesReadResult notText;
    notText.readable = false;
    EXPECT_FALSE(Message()->isHidden());
    EXPECT_EQ(Message()->text(), notText.Message()) << "the page says what the main page's reading found";

    // A change asks first; keeping the value stores nothing and the change stays in the model.
    NewFolder(QStringLiteral("Road"));
    ASSERT_EQ(dialogs.waiting.size(), 1u);
    EXPECT_EQ(dialogs.waiting.front().buttons,
              (QStringList{"Replace the stored favourites", "Keep the stored favourites"}));
    ASSERT_TRUE(dialogs.AnswerPending(1));
    EXPECT_EQ(settings.Value(librarian::FAVORITES_SETTING), unreadable);
    EXPECT_TRUE(Message()->text().contains(QStringLiteral("kept as they were stored")));
    EXPECT_EQ(Folders(), QStringList{"*Road"});

    // Esc keeps it too, and the way back and in again keeps the change.
    NewFolder(QStringLiteral("Studio"));
    ASSERT_TRUE(dialogs.AnswerPending(-1));
    EXPECT_EQ(settings.Value(librarian::FAVORITES_SETTING), unreadable);
    Return();
    Open("btnAddFavorite");
    EXPECT_EQ(Folders(), (QStringList{"*Road", "*Studio"}));
    EXPECT_FALSE(Message()->isHidden());
    EXPECT_EQ(settings.Value(librarian::FAVORITES_SETTING), unreadable);

    // Only an explicit yes writes the model over it.
    const QPoint at = Find<QListWidget>("lvFolders")->visualItemRect(Find<QListWidget>("lvFolders")->item(0)).center();
    QTest::mouseClick(Find<QListWidget>("lvFolders")->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(Find<QListWidget>("lvFolders")->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(dialogs.AnswerPending(0));
    const auto stored = librarian::ReadFavoritesValue(settings.Value(librarian::FAVORITES_SETTING));
    ASSERT_TRUE(stored.readable);
    ASSERT_EQ(stored.list.folders.size(), 2u);
    EXPECT_EQ(stored.list.folders[0].Name, QStringLiteral("Road"));
    EXPECT_EQ(stored.list.folders[0].FavoritesTones.size(), 1u);
    EXPECT_TRUE(Message()->isHidden());
    NewFolder(QStringLiteral("Later"));
    EXPECT_TRUE(dialogs.waiting.empty()) << "asked once the value is replaced";
    EXPECT_EQ(librarian::ReadFavoritesValue(settings.Value(librarian::FAVORITES_SETTING)).list.folders.size(), 3u);
}

TEST_F(FavoritesFromTheMainPage, ChangesTheStoreRefusedHoldOnTheWayBackAndInAgain) {
    librarian::FavoritesList stored;
    stored.folders.emplace_back(QStringLiteral("Live set"));
    ASSERT_TRUE(settings.SetValue(librarian::FAVORITES_SETTING, librarian::FavoritesSettingsString(stored)));
    const QVariant before = settings.Value(librarian::FAVORITES_SETTING);
    Start();
    settings.readOnly = true;
    Open("btnAddFavorite");
    NewFolder(QStringLiteral("Road"));
    EXPECT_TRUE(Message()->text().contains(QStringLiteral("hold until the program ends")));
    EXPECT_EQ(settings.Value(librarian::FAVORITES_SETTING), before);
    for (const char* button : {"btnAddFavorite", "btnShowFavorites"}) {
        SCOPED_TRACE(button);
        Return();
        Open(button);
        EXPECT_EQ(Folders().size(), 2);
        EXPECT_TRUE(Folders().join(QLatin1Char(' ')).contains(QStringLiteral("Road")));
        EXPECT_FALSE(Message()->isHidden()) << "the page still says the changes are not stored";
    }

    // Once the store takes a change again, everything is written and read back as usual.
    settings.readOnly = false;
    NewFolder(QStringLiteral("Studio"));
    EXPECT_EQ(librarian::ReadFavoritesValue(settings.Value(librarian::FAVORITES_SETTING)).list.folders.size(), 3u);
    Return();
    Open("btnAddFavorite");
    EXPECT_EQ(Folders().size(), 3);
    EXPECT_TRUE(dialogs.waiting.empty());
}

}  // namespace
}  // namespace velmora
