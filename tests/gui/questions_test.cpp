// Every question the program asks, met as a user meets it in the real frame on the simulated module:
// the answers it offers, the one Esc and closing its window choose, and the one Enter chooses. A
// question whose first answer deletes, overwrites, resets or replaces gives both keys to the answer
// that changes nothing, and that answer leaves the module and the stored settings as they were.
#include "app/frame.h"
#include "app/page_registry.h"
#include "core/sysex.h"
#include "editor/edit_page.h"
#include "editor/storage/tone_storage.h"
#include "librarian/favorites_list.h"
#include "librarian/favorites_page.h"
#include "librarian/main_page.h"
#include "sim/sim_backend.h"
#include "studioset/studio_set_page.h"
#include "support/qt_test_env.h"
#include "support/test_output.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

// Texts in a failure read as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace velmora {
namespace {

using core::PageKind;
using test::RunFor;
using test::RunUntil;

constexpr int NONE = platform::Dialogs::NO_ESCAPE_BUTTON;

// A question as the user meets it: what the keys stand for, by the buttons' captions.
struct Met {
    QString title;
    QStringList buttons;
    int escape = NONE;  // the button Esc and closing choose
    int enter = 0;      // the button Enter chooses
};

class Questions : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(backend.Module().SeedFromFixture("tone sn-acoustic 1 QA Piano\nstudio-set 1 QA Set\n"), "");
        // Favourites the program cannot read: a store would replace them unseen.
        settings.values[librarian::FAVORITES_SETTING] = unreadable;
        app::RegisterPages(frame);
        frame.resize(1280, 800);
        frame.show();
    }
    void TearDown() override {
        EXPECT_TRUE(backend.Module().rejected.empty())
            << (backend.Module().rejected.empty() ? "" : backend.Module().rejected[0].reason);
    }

    template <class P>
    P* Page() {
        return qobject_cast<P*>(frame.CurrentPage());
    }
    bool MainSettled() {
        auto* m = Page<librarian::MainPage>();
        return m && m->Settled() && m->gridMainPage->isVisible() && m->EditButton->isEnabled();
    }

    // The question now waiting, noted under `where`, then Esc on it: true when Esc answered it.
    bool Meet(const std::string& where, const QString& title) {
        if (!RunUntil([&] { return !dialogs.waiting.empty(); }, 10000)) {
            ADD_FAILURE() << where << ": no question";
            return false;
        }
        const auto& q = dialogs.waiting.front();
        EXPECT_EQ(q.title, title) << where;
        met[where] = Met{q.title, q.buttons, q.escapeIndex, q.defaultIndex};
        from = backend.Module().received.size();
        return dialogs.EscapePending();
    }
    // Nothing but requests reached the module since the question was met: nothing was written.
    void ExpectNothingWritten(const std::string& where) {
        RunFor(50);
        for (std::size_t i = from; i < backend.Module().received.size(); ++i) {
            const auto& m = backend.Module().received[i];
            EXPECT_TRUE(m.size() > 6 && m[0] == 0xF0 && m[6] == core::COMMAND_RQ1) << where << ": message " << i;
        }
    }
    static void Pick(QComboBox* combo, int index) {
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    template <class W>
    W* Find(const char* name) {
        return frame.CurrentPage()->findChild<W*>(QString::fromLatin1(name));
    }

    const QVariant unreadable = QVariantMap{{QStringLiteral("a"), 1}};
    sim::SimBackend backend;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFilePicker picker;
    platform::MemoryClipboard clipboard;
    platform::MemorySettings settings;
    platform::FakeSoundDevices sound;
    platform::Services services{&backend, &dialogs, &picker, &clipboard, &settings, 50, &sound};
    app::Frame frame{services};
    std::map<std::string, Met> met;
    std::size_t from = 0;
};

TEST_F(Questions, EveryQuestionLetsEscClosingAndEnterChooseWhatChangesNothingWhereAnAnswerDestroys) {
    // Start-up: the module is not there at first.
    backend.SetPluggedIn(false);
    frame.NavigateNow(PageKind::MAIN_PAGE, std::monostate{});
    EXPECT_FALSE(Meet("no contact", "Attention!")) << "Esc keeps the program open and the question with it";
    backend.SetPluggedIn(true);
    ASSERT_TRUE(dialogs.AnswerPending(0));  // Try again
    EXPECT_TRUE(Meet("start-up scan", "Welcome!"));
    ASSERT_TRUE(RunUntil([&] { return MainSettled(); }, 15000));
    auto* main = Page<librarian::MainPage>();

    main->btnSettings->click();
    EXPECT_FALSE(Meet("settings", "Velmora"));
    ASSERT_TRUE(dialogs.AnswerPending(2));  // Cancel

    // The favourites: a change would replace the favourites stored unread; a folder deleted takes
    // its favourites with it.
    main->btnShowFavorites->click();
    ASSERT_TRUE(RunUntil([&] { return Page<librarian::Favorites>() != nullptr; }));
    auto* favorites = Page<librarian::Favorites>();
    QTest::keyClicks(Find<QLineEdit>("tbNewFolder"), QStringLiteral("Strings"));
    favorites->btnNewFolder->click();
    EXPECT_TRUE(Meet("favourites replace", "Stored favourites"));
    EXPECT_EQ(settings.Value(librarian::FAVORITES_SETTING), unreadable);
    auto* folders = Find<QListWidget>("lvFolders");
    ASSERT_GT(folders->count(), 0);
    const int folderCount = folders->count();
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, folders->visualItemRect(folders->item(0)).center());
    favorites->btnDeleteFolder->click();
    EXPECT_TRUE(Meet("favourites folder delete", "Warning!"));
    EXPECT_EQ(folders->count(), folderCount);
    EXPECT_EQ(settings.Value(librarian::FAVORITES_SETTING), unreadable);
    favorites->btnReturn->click();
    ASSERT_TRUE(RunUntil([&] { return MainSettled(); }, 15000));

    // The tone editor on part 1's tone.
    Page<librarian::MainPage>()->EditButton->click();
    ASSERT_TRUE(RunUntil([&] { return Page<editor::Edit>() && Page<editor::Edit>()->state.Ready(); }, 15000));
    auto* edit = Page<editor::Edit>();
    edit->btnEditTone_Reset->click();
    EXPECT_TRUE(Meet("tone reset", "Warning!"));
    ExpectNothingWritten("tone reset");
    const int type = edit->cbEditTone_SynthesizerType->currentIndex();
    Pick(edit->cbEditTone_SynthesizerType, type == 0 ? 1 : 0);
    EXPECT_TRUE(Meet("tone type change", "Warning!"));
    ExpectNothingWritten("tone type change");
    EXPECT_EQ(edit->cbEditTone_SynthesizerType->currentIndex(), type);
    const int saveDelete = edit->cbEditTone_ParameterPages->findText(QStringLiteral("Save/Delete"));
    ASSERT_GE(saveDelete, 0);
    Pick(edit->cbEditTone_ParameterPages, saveDelete);
    ASSERT_TRUE(RunUntil([&] { return Find<QComboBox>(editor::SAVE_SLOT_LIST) != nullptr; }));
    Pick(Find<QComboBox>(editor::SAVE_SLOT_LIST), 0);  // slot 001, which holds a tone
    Find<QPushButton>(editor::SAVE_BUTTON)->click();
    EXPECT_TRUE(Meet("tone overwrite", "Warning!"));
    ExpectNothingWritten("tone overwrite");
    Find<QPushButton>(editor::DELETE_BUTTON)->click();
    EXPECT_TRUE(Meet("tone delete", "Warning!"));
    ExpectNothingWritten("tone delete");
    EXPECT_EQ(backend.Module().UserToneName(sim::ToneType::SUPERNATURAL_ACOUSTIC_TONE, 0), "QA Piano        ");
    edit->btnEditTone_Return->click();
    ASSERT_TRUE(RunUntil([&] { return MainSettled(); }, 15000));

    // The studio-set editor.
    Page<librarian::MainPage>()->EditStudioSetButton->click();
    EXPECT_TRUE(Meet("studio-set names, editor", "Studio Sets"));
    ASSERT_TRUE(RunUntil([&] {
        auto* page = Page<studioset::EditStudioSet>();
        return page && page->readsShown > 0 && !page->Reading();
    }, 20000));
    auto* set = Page<studioset::EditStudioSet>();
    Pick(Find<QComboBox>("cbStudioSetSlot"), 0);  // slot 01, which holds a studio set
    Find<QLineEdit>("tbStudioSetName")->setText(QStringLiteral("QA Other"));
    Find<QPushButton>("btnStudioSetSave")->click();
    EXPECT_TRUE(Meet("studio-set overwrite", "Note!"));
    ExpectNothingWritten("studio-set overwrite");
    Find<QPushButton>("btnStudioSetDelete")->click();
    EXPECT_TRUE(Meet("studio-set delete", "Note!"));
    ExpectNothingWritten("studio-set delete");
    EXPECT_EQ(backend.Module().UserStudioSetName(0), "QA Set          ");
    Find<QLineEdit>("tbStudioSetName")->setText(QStringLiteral("INIT STUDIO"));  // a name refused
    Find<QPushButton>("btnStudioSetSave")->click();
    EXPECT_TRUE(Meet("studio-set name refused", "Note!"));
    for (const auto& [panel, selector, where] : {std::tuple{2, "cbStudioSetChorusType", "chorus type change"},
                                                 std::tuple{3, "cbStudioSetReverbType", "reverb type change"}}) {
        Pick(Find<QComboBox>("cbColumn2Selector"), panel);
        ASSERT_TRUE(RunUntil([&] { return Find<QComboBox>(selector) && Find<QComboBox>(selector)->isVisible(); }));
        auto* types = Find<QComboBox>(selector);
        const int before = types->currentIndex();
        Pick(types, before == 1 ? 2 : 1);
        EXPECT_TRUE(Meet(where, "Warning!"));
        ExpectNothingWritten(where);
        // The selector shows the type in force again (the panel may be built anew for it).
        ASSERT_TRUE(RunUntil([&] { return Find<QComboBox>(selector) != nullptr; }));
        EXPECT_EQ(Find<QComboBox>(selector)->currentIndex(), before) << where;
    }
    auto* channel = Find<QComboBox>("cbStudioSetPartSettings1ReceiveChannel");
    ASSERT_NE(channel, nullptr);
    const int receiveChannel = channel->currentIndex();
    Pick(channel, receiveChannel == 0 ? 1 : 0);
    EXPECT_TRUE(Meet("receive channel", "Warning!"));
    ExpectNothingWritten("receive channel");
    ASSERT_NE(Find<QComboBox>("cbStudioSetPartSettings1ReceiveChannel"), nullptr);
    EXPECT_EQ(Find<QComboBox>("cbStudioSetPartSettings1ReceiveChannel")->currentIndex(), receiveChannel);
    // The main page, entered again, asks about the module's own sound driver once it is there.
    sound.devices.push_back({"INTEGRA-7", "INTEGRA-7 WAVE", true});
    set->btnStudioSetReturn->click();
    EXPECT_FALSE(Meet("sound driver", "Attention!"));
    ASSERT_TRUE(dialogs.AnswerPending(0));  // Continue with limited functionality
    ASSERT_TRUE(RunUntil([&] { return MainSettled(); }, 15000));

    // The main page's studio sets.
    main = Page<librarian::MainPage>();
    const auto groups = main->lvGroups->findItems(QStringLiteral("Studio Sets"), Qt::MatchExactly);
    ASSERT_FALSE(groups.isEmpty());
    main->lvGroups->setCurrentItem(groups.front());
    EXPECT_TRUE(Meet("studio-set names, main page", "Studio Sets"));
    ASSERT_TRUE(RunUntil([&] { return MainSettled(); }, 15000));
    EXPECT_TRUE(dialogs.waiting.empty());

    const QStringList yesNo{"Yes", "No"}, okCancel{"Ok", "Cancel"};
    const std::map<std::string, Met> expected{
        // Left as they were: Esc is the answer that changes nothing, or there is none.
        {"no contact", {"Attention!", {"Try again", "Close program"}, NONE, 0}},
        {"start-up scan",
         {"Welcome!",
          {"Scan all user tone slots", "Scan until 10 empty slots found in row", "Do not scan for user tones"}, 2, 0}},
        {"sound driver", {"Attention!", {"Continue with limited functionality", "Close program"}, NONE, 0}},
        {"settings",
         {"Velmora",
          {"Automatically put bank number in clipboard", "Do not put bank number in clipboard", "Cancel"}, NONE, 0}},
        {"studio-set names, editor", {"Studio Sets", {"Read the names", "Show the numbers only"}, 1, 0}},
        {"studio-set names, main page", {"Studio Sets", {"Read the names", "Show the numbers only"}, 1, 0}},
        {"studio-set name refused", {"Note!", {"Ok"}, NONE, 0}},
        // The first answer destroys: the keys stand for the other.
        {"favourites replace", {"Stored favourites", {"Replace the stored favourites", "Keep the stored favourites"}, 1, 1}},
        {"favourites folder delete", {"Warning!", yesNo, 1, 1}},
        {"tone reset", {"Warning!", okCancel, 1, 1}},
        {"tone type change", {"Warning!", okCancel, 1, 1}},
        {"tone overwrite", {"Warning!", {"Yes, overwrite selected sound.", "Eh, overwrite? Nope! Don't touch it!"}, 1, 1}},
        {"tone delete", {"Warning!", {"Yes, delete selected sound.", "Oh-oh, NOOO! Please don't!"}, 1, 1}},
        {"studio-set overwrite", {"Note!", yesNo, 1, 1}},
        {"studio-set delete", {"Note!", yesNo, 1, 1}},
        {"chorus type change", {"Warning!", okCancel, 1, 1}},
        {"reverb type change", {"Warning!", okCancel, 1, 1}},
        {"receive channel", {"Warning!", yesNo, 1, 1}},
    };
    for (const auto& [where, want] : expected) {
        SCOPED_TRACE(where);
        const auto found = met.find(where);
        ASSERT_NE(found, met.end()) << "never asked";
        const Met& got = found->second;
        EXPECT_EQ(got.title, want.title);
        EXPECT_EQ(got.buttons, want.buttons);
        EXPECT_EQ(got.escape, want.escape) << "the answer Esc and closing choose";
        EXPECT_EQ(got.enter, want.enter) << "the answer Enter chooses";
    }
    for (const auto& [where, got] : met) EXPECT_TRUE(expected.contains(where)) << where << ": not in the table";
}

}  // namespace
}  // namespace velmora
