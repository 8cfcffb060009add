// What a page visit leaves behind in what outlives the page. The frame builds each page anew and
// deletes it, but the style keeps a cache of the button pictures it has drawn, keyed by the widget's
// palette among other things: a palette made for one page's widget gives every visit pictures of its
// own, which stay until the cache is full, megabytes later. So the main page's buttons must draw with
// the same palettes on every visit, the favourites mark included, in both of its colours.
#include "app/page_registry.h"
#include "core/common_state.h"
#include "gui/frame_on_sim.h"
#include "editor/edit_page.h"
#include "librarian/favorites_list.h"
#include "librarian/main_page.h"
#include "requests/module_requests.h"
#include "support/qt_test_env.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace velmora {
namespace {

using core::PageKind;
using test::RunUntil;

class PageVisits : public FrameOnSim {
protected:
    void SetUp() override {
        app::RegisterPages(frame);
        frame.resize(1280, 800);
        frame.show();
        dialogs.QueueAnswer(2);  // the start-up question: do not scan
        frame.NavigateNow(PageKind::MAIN_PAGE, QString());
        ASSERT_TRUE(RunUntil([&] { return MainUsable(); }, 10000)) << "the main page did not become usable";
    }

    librarian::MainPage* Main() const { return qobject_cast<librarian::MainPage*>(frame.CurrentPage()); }
    editor::Edit* Edit() const { return qobject_cast<editor::Edit*>(frame.CurrentPage()); }
    bool MainUsable() const { return Main() && Main()->Settled(); }

    // "Edit tone", the tone read, "Return": a new main page, usable and painted.
    void Visit() {
        QTest::mouseClick(Main()->EditButton, Qt::LeftButton);
        ASSERT_TRUE(RunUntil([&] { return Edit() && Edit()->state.Ready(); })) << "the edit page did not read the tone";
        auto* back = Edit()->findChild<QPushButton*>(QStringLiteral("btnEditTone_Return"));
        ASSERT_NE(back, nullptr);
        QTest::mouseClick(back, Qt::LeftButton);
        ASSERT_TRUE(RunUntil([&] { return MainUsable(); })) << "no usable main page after the return";
        frame.grab();
    }

    // What the style keys each named button's pictures by, of the page on show.
    std::map<QString, qint64> ButtonPaletteKeys() const {
        std::map<QString, qint64> keys;
        for (const auto* button : frame.CurrentPage()->findChildren<QAbstractButton*>())
            if (!button->objectName().isEmpty()) keys[button->objectName()] = button->palette().cacheKey();
        return keys;
    }
    QColor FavoritesMark() const { return Main()->btnShowFavorites->palette().color(QPalette::Button); }
};

TEST_F(PageVisits, TheMainPageButtonsDrawWithTheSamePalettesOnEveryVisit) {
    const QColor gray(0xCC, 0xCC, 0xCC), green(0x9B, 0xE8, 0x82);
    for (const bool favourite : {false, true}) {
        SCOPED_TRACE(favourite ? "the current tone is a favourite" : "the current tone is no favourite");
        if (favourite) {
            auto& state = *Main()->commonState;
            ASSERT_TRUE(state.currentTone.has_value());
            if (!state.favoritesList) state.favoritesList = std::make_shared<librarian::FavoritesList>();
            state.favoritesList->folders.emplace_back(QStringLiteral("Mine"));
            state.favoritesList->folders.back().Add(*state.currentTone);
        }
        ASSERT_NO_FATAL_FAILURE(Visit());
        const auto first = ButtonPaletteKeys();
        ASSERT_TRUE(first.count(QStringLiteral("btnShowFavorites")));
        EXPECT_EQ(FavoritesMark(), favourite ? green : gray);
        ASSERT_NO_FATAL_FAILURE(Visit());
        EXPECT_EQ(FavoritesMark(), favourite ? green : gray);
        const auto second = ButtonPaletteKeys();
        for (const auto& [name, key] : first) {
            SCOPED_TRACE(name.toStdString());
            ASSERT_TRUE(second.count(name)) << "the second visit's page has no such button";
            EXPECT_EQ(second.at(name), key) << "a palette of its own on each visit";
        }
    }
}

}  // namespace
}  // namespace velmora
