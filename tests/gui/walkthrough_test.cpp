// A musician's session through the real frame, against the simulated module: start-up with a scan that
// finds a user tone, a tone of each of the five types chosen and played from the keyboard, a search,
// the tone editor opened on each type with every page of its selector shown, and the favourites and
// surround pages visited and left. Every step is photographed; no step may leave a page blank, and the
// module refuses nothing.
#include "app/frame.h"
#include "app/page_registry.h"
#include "core/common_state.h"
#include "core/sysex.h"
#include "editor/edit_page.h"
#include "librarian/keyboard_view.h"
#include "librarian/main_page.h"
#include "requests/module_requests.h"
#include "sim/sim_backend.h"
#include "support/qt_test_env.h"
#include "support/test_output.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using core::PageKind;
using test::RunUntil;

// The test later looks for "QA Warm Pad" by this exact spelling, in the search results, in the
// module's part name and in the tone list, so a change here has to be made there too.
constexpr const char* kFixture =
    "tone pcm-synth 1 QA Warm Pad\n"
    "tone sn-synth 1 QA Glass Lead\n";

// The session runs through a few helpers that lean on each other: a Choose call or an editor visit
// ends by waiting for MainSettled, PlayKeys and EditEveryPage count on that settled page, and Shot
// notes blank pages along the way. The helpers that use ASSERT_ return void because those macros
// need it.
class Walkthrough : public ::testing::Test {
protected:
    // The tones are seeded before any page exists, so the scan at start-up can find them. The
    // frame has to be shown because isVisible(), on which MainSettled and Blank rely, stays false
    // for the children of a hidden window. If the seeding fails, gtest skips the test body but
    // still runs TearDown.
    void SetUp() override {
        ASSERT_EQ(backend.Module().SeedFromFixture(kFixture), "");
        app::RegisterPages(frame);
        frame.resize(1280, 800);
        frame.show();
    }
    // Runs after a failed test body as well, so a message the module refused is reported next to
    // the failure it may have led to. Only the first refusal is printed.
    void TearDown() override {
        EXPECT_TRUE(backend.Module().rejected.empty())
            << (backend.Module().rejected.empty() ? "" : backend.Module().rejected[0].reason);
    }

    // The cast gives null while another page is current, so Main() and Editor() also serve as the
    // test for which page is showing. Call them again after a page change instead of keeping the
    // old pointer.
    librarian::MainPage* Main() { return qobject_cast<librarian::MainPage*>(frame.CurrentPage()); }
    editor::Edit* Editor() { return qobject_cast<editor::Edit*>(frame.CurrentPage()); }

    // Polled by RunUntil, also while another page is current, hence the null check first. The edit
    // button must be enabled because click() on a disabled button does nothing, and EditEveryPage
    // would then wait in vain for the editor.
    bool MainSettled() {
        auto* m = Main();
        return m && m->Settled() && m->gridMainPage->isVisible() && m->EditButton->isEnabled();
    }

    // A page counts as blank when none of its controls shows anything a musician could read or use.
    static bool Blank(QWidget* page) {
        // The search is recursive, and isVisible() is false for a widget with a hidden ancestor,
        // so controls inside a hidden panel do not save a page from counting as blank.
        for (auto* w : page->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            // Text made only of spaces counts as nothing, and so does a label that carries just a
            // picture.
            if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().trimmed().isEmpty()) return false;
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().trimmed().isEmpty()) return false;
            // A slider or combo box is enough by its presence, whatever its value or text.
            if (qobject_cast<QAbstractSlider*>(w) || qobject_cast<QComboBox*>(w)) return false;
        }
        return true;
    }

    // Notes a blank page instead of failing, so one run lists all of them at the end. The check is
    // skipped while the frame has no current page, which lets the start-up picture be taken right
    // after navigation.
    void Shot(const QString& name) {
        test::SaveScreenshot(frame, QStringLiteral("qa-%1").arg(name));
        if (frame.CurrentPage() && Blank(frame.CurrentPage())) blank.push_back(name.toStdString());
    }

    // The text must match a whole row; where several rows match, the first is taken. The wait lets
    // the page finish its reaction before the next list is read.
    void Choose(QListWidget* list, const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << list->objectName().toStdString() << ": " << text.toStdString();
        list->setCurrentItem(found.front());
        ASSERT_TRUE(RunUntil([&] { return MainSettled(); }, 5000)) << text.toStdString();
    }
    // The same for the list type that looks rows up by number; a negative row means the text is
    // not there.
    void Choose(librarian::TextList* list, const QString& text) {
        const int found = list->findRow(text);
        ASSERT_GE(found, 0) << list->objectName().toStdString() << ": " << text.toStdString();
        list->setCurrentRow(found);
        ASSERT_TRUE(RunUntil([&] { return MainSettled(); }, 5000)) << text.toStdString();
    }
    // A template, since both list types offer the count, setCurrentRow and objectName it needs. An
    // empty list fails here instead of leaving row 0 unselected.
    template <class List>
    void ChooseFirst(List* list) {
        ASSERT_GT(list->count(), 0) << list->objectName().toStdString();
        list->setCurrentRow(0);
        ASSERT_TRUE(RunUntil([&] { return MainSettled(); }, 5000));
    }

    // Middle C and a key an octave above, pressed and let go on the on-screen keyboard.
    void PlayKeys() {
        auto* keys = Main()->keyboard;
        // The log also holds what earlier steps sent, so only messages from this index on are
        // counted.
        const std::size_t before = backend.Module().received.size();
        for (double x : {0.3, 0.55}) {
            // The points are fractions of the keyboard's size and follow its layout: at a width of
            // 1000, the two presses land at x = 300 and x = 550.
            const QPoint at(static_cast<int>(keys->width() * x), static_cast<int>(keys->height() * 0.9));
            QTest::mousePress(keys, Qt::LeftButton, {}, at);
            test::RunFor(20);
            QTest::mouseRelease(keys, Qt::LeftButton, {}, at);
            test::RunFor(10);
        }
        int noteOns = 0, noteOffs = 0;
        for (std::size_t i = before; i < backend.Module().received.size(); ++i) {
            const auto& m = backend.Module().received[i];
            // The mask drops the MIDI channel, so 0x93 counts as 0x90, a note-on. A note-on with
            // velocity 0 means note-off by the MIDI standard, so {0x90, 60, 0} is counted on the
            // next line instead.
            if (m.size() == 3 && (m[0] & 0xF0) == 0x90 && m[2] > 0) ++noteOns;
            if (m.size() == 3 && ((m[0] & 0xF0) == 0x80 || ((m[0] & 0xF0) == 0x90 && m[2] == 0))) ++noteOffs;
        }
        EXPECT_EQ(noteOns, 2) << "each key pressed plays a note";
        EXPECT_EQ(noteOffs, 2) << "each key let go ends its note";
    }

    // Opens the editor on the current tone, shows every page of its selector and returns.
    void EditEveryPage(const QString& label, core::ProgramType expected) {
        SCOPED_TRACE(label.toStdString());
        Main()->EditButton->click();
        ASSERT_TRUE(RunUntil([&] { return Editor() != nullptr; }));
        auto* edit = Editor();
        ASSERT_TRUE(RunUntil([&] { return edit->state.Ready(); }, 15000)) << "the editor never became ready";
        // Shows that the editor took over the type of the tone chosen on the main page, not one
        // left from an earlier visit.
        EXPECT_EQ(edit->state.currentProgramType, expected);
        const int pages = edit->cbEditTone_ParameterPages->count();
        // With no pages the loop below would do nothing and pass without a word.
        EXPECT_GT(pages, 0);
        // Taken once the editor is ready, so the traffic of opening it is left out of the check
        // after the loop.
        const std::size_t before = backend.Module().received.size();
        for (int page = 0; page < pages; ++page) {
            const QString text = edit->cbEditTone_ParameterPages->itemText(page);
            SCOPED_TRACE(text.toStdString());
            edit->cbEditTone_ParameterPages->setCurrentIndex(page);
            // Qt emits activated only when the user picks an entry, not on setCurrentIndex, so the
            // signal is raised by hand.
            emit edit->cbEditTone_ParameterPages->activated(page);
            // Ready() alone could still be true from the page before, so the index must have moved
            // as well.
            ASSERT_TRUE(RunUntil([&] { return edit->state.Ready() && edit->state.currentParameterPageIndex == page; },
                                 8000));
            test::RunFor(20);
            // A page without controls (its note says they are not available yet) fails the walk-through.
            if (edit->ShownPage().rows.empty()) unfinished.push_back((label + QStringLiteral(": ") + text).toStdString());
            // A page with neither rows nor a note lands in both lists; one that has a note is only
            // in the unfinished list.
            if (edit->ShownPage().rows.empty() && edit->ShownPage().note.empty()) emptyPages.push_back((label + QStringLiteral(": ") + text).toStdString());
            // The page number is padded to two digits, so page 3 of pcm-drum becomes
            // edit-pcm-drum-03 and the pictures sort in page order.
            Shot(QStringLiteral("edit-%1-%2").arg(label).arg(page, 2, 10, QLatin1Char('0')));
        }
        // Byte 6 of a system exclusive message is compared with the command that writes data. The
        // size test comes first, since shorter messages have no such byte. Other traffic, such as
        // requests for values, may pass: looking at a page must not change the tone.
        for (std::size_t i = before; i < backend.Module().received.size(); ++i)
            EXPECT_FALSE(backend.Module().received[i].size() > 6 && backend.Module().received[i][0] == 0xF0 &&
                         backend.Module().received[i][6] == core::COMMAND_DT1)
                << "showing a page sent a value";
        // The edit pointer is not used past this click, as the editor page is being left.
        edit->btnEditTone_Return->click();
        ASSERT_TRUE(RunUntil([&] { return Main() != nullptr; }));
        ASSERT_TRUE(RunUntil([&] { return MainSettled(); }, 15000)) << "the main page did not come back";
        ASSERT_NE(Main()->lvToneNames->currentItem(), nullptr) << "the tone list lost the chosen tone";
        // The row selected in the list and the name label are separate, so the return must restore
        // both to the same tone.
        EXPECT_EQ(Main()->lvToneNames->currentItem()->text(), Main()->lblToneName->text());
        Shot(QStringLiteral("back-from-%1").arg(label));
    }

    // Order matters from here on: services takes the addresses of the members above it, and frame
    // is built from services. Members are destroyed in reverse order, so the frame goes while the
    // backend and dialogs it uses still exist.
    sim::SimBackend backend;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFilePicker picker;
    platform::MemoryClipboard clipboard;
    platform::MemorySettings settings;
    platform::FakeSoundDevices sound;
    platform::Services services{&backend, &dialogs, &picker, &clipboard, &settings, 50, &sound};
    app::Frame frame{services};
    std::vector<std::string> blank;       // pages photographed with nothing on them
    std::vector<std::string> emptyPages;  // editor pages with neither controls nor a note
    std::vector<std::string> unfinished;  // editor pages that say their controls are not there yet
};

TEST_F(Walkthrough, AMusiciansSessionLeavesNoPageBlankAndTheModuleRefusesNothing) {
    // Queued before navigation, because the question comes up while the main page starts and the
    // answer must already be waiting.
    dialogs.QueueAnswer(1);  // scan until ten empty slots in a row
    frame.NavigateNow(PageKind::MAIN_PAGE, QString());
    Shot(QStringLiteral("startup"));
    ASSERT_TRUE(RunUntil([&] { return MainSettled(); }, 60000)) << "the main page never settled";
    // front() on an empty list is undefined, so this has to stop the test first.
    ASSERT_FALSE(dialogs.asked.empty());
    EXPECT_EQ(dialogs.asked.front().title, QStringLiteral("Welcome!"));
    Shot(QStringLiteral("main"));

    // The group, category and tone texts must equal the list rows exactly. The label only names
    // pictures and traces.
    struct Pick {
        const char* label;
        const char* group;
        const char* category;  // empty: the first one
        const char* tone;      // empty: the first one
        core::ProgramType type;
    };
    const Pick picks[] = {
        {"pcm-synth", "PCM Synth Tone", "Ac.Piano", "128voicePno", core::ProgramType::PCM_SYNTH_TONE},
        {"pcm-drum", "PCM Drum Kit", "Drum", "Pop DrumSet 1", core::ProgramType::PCM_DRUM_KIT},
        {"sn-acoustic", "SuperNATURAL Acoustic Tone", "", "", core::ProgramType::SUPERNATURAL_ACOUSTIC_TONE},
        {"sn-synth", "SuperNATURAL Synth Tone", "Synth Pad/Strings", "JP8 Strings1",
         core::ProgramType::SUPERNATURAL_SYNTH_TONE},
        {"sn-drum", "SuperNATURAL Drum Kit", "Drum", "Session Kit", core::ProgramType::SUPERNATURAL_DRUM_KIT},
    };
    for (const Pick& pick : picks) {
        SCOPED_TRACE(pick.label);
        // Fetched anew each round, because EditEveryPage has left the main page and come back.
        auto* m = Main();
        ASSERT_NE(m, nullptr);
        Choose(m->lvGroups, QString::fromLatin1(pick.group));
        // The first character is tested, so "" takes the first row: sn-acoustic names only its
        // group. Group, category and tone go in this order, each settled before the next list is
        // searched.
        if (*pick.category) Choose(m->lvCategories, QString::fromLatin1(pick.category));
        else ChooseFirst(m->lvCategories);
        if (*pick.tone) Choose(m->lvToneNames, QString::fromLatin1(pick.tone));
        else ChooseFirst(m->lvToneNames);
        // Read from the list, since the pick may leave the tone name empty.
        const QString name = m->lvToneNames->currentItem()->text();
        EXPECT_EQ(m->lblToneName->text(), name);
        PlayKeys();
        Shot(QStringLiteral("tone-%1").arg(QLatin1String(pick.label)));
        EditEveryPage(QString::fromLatin1(pick.label), pick.type);
    }

    // The user tone the scan found: by search, then in the editor.
    {
        auto* m = Main();
        m->tbSearch->setText(QStringLiteral("QA Warm"));
        ASSERT_TRUE(RunUntil([&] { return m->lvSearchResults->isVisible() && m->lvSearchResults->count() > 1; }, 3000));
        Shot(QStringLiteral("search"));
        // There is no break, so the last matching row wins; -1 remains when none matches and stops
        // the test below.
        int hit = -1;
        for (int i = 0; i < m->lvSearchResults->count(); ++i)
            if (m->lvSearchResults->item(i)->text().startsWith(QStringLiteral("QA Warm Pad"))) hit = i;
        ASSERT_GE(hit, 0) << "the scanned user tone is not found by search";
        m->lvSearchResults->setCurrentRow(hit);
        ASSERT_TRUE(RunUntil([&] { return MainSettled(); }, 5000));
        EXPECT_EQ(m->lblType->text(), QStringLiteral("(User)"));
        // "QA Warm Pad" is 11 characters long, so whatever follows the name is ignored. This asks
        // the module itself, which shows that the choice reached it and not only the screen.
        EXPECT_EQ(backend.Module().PartToneName(0).substr(0, 11), "QA Warm Pad");
        PlayKeys();
        Shot(QStringLiteral("user-tone"));
        ASSERT_NE(m->lvCategories->currentItem(), nullptr);
        EXPECT_EQ(m->lvCategories->currentItem()->text(), QStringLiteral("No Assign"));
        m->tbSearch->clear();
        // Leaving the search must give back the normal lists with the found tone still selected,
        // because the editor is opened on it next.
        ASSERT_TRUE(RunUntil([&] { return m->lvGroups->isEnabled(); }));
        ASSERT_NE(m->lvToneNames->currentItem(), nullptr);
        EXPECT_EQ(m->lvToneNames->currentItem()->text(), QStringLiteral("QA Warm Pad"));
        // A label of its own keeps these pictures from overwriting those of pcm-synth.
        EditEveryPage(QStringLiteral("user-pcm-synth"), core::ProgramType::PCM_SYNTH_TONE);
    }

    // Favourites and surround, each left by its Return.
    for (const char* button : {"btnShowFavorites", "btnMotionalSurround"}) {
        SCOPED_TRACE(button);
        auto* open = Main()->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(RunUntil([&] { return open->isEnabled(); }, 3000));
        open->click();
        // Also requires a current page, so a moment with no page at all is not taken for the new
        // one.
        ASSERT_TRUE(RunUntil([&] { return Main() == nullptr && frame.CurrentPage() != nullptr; }));
        test::RunFor(100);
        Shot(QString::fromLatin1(button));
        auto* back = frame.CurrentPage()->findChild<QPushButton*>(QStringLiteral("btnReturn"));
        ASSERT_NE(back, nullptr);
        back->click();
        ASSERT_TRUE(RunUntil([&] { return MainSettled(); }, 15000));
        ASSERT_NE(Main()->lvToneNames->currentItem(), nullptr) << "the tone list lost the chosen tone";
        EXPECT_EQ(Main()->lvToneNames->currentItem()->text(), Main()->lblToneName->text());
        Shot(QStringLiteral("back-from-%1").arg(QLatin1String(button)));
    }

    // EXPECT, not ASSERT, so all three lists are printed in one run.
    EXPECT_TRUE(blank.empty()) << "blank: " << testing::PrintToString(blank);
    EXPECT_TRUE(emptyPages.empty()) << "editor pages without controls: " << testing::PrintToString(emptyPages);
    EXPECT_TRUE(unfinished.empty()) << "editor pages whose controls are not available: " << testing::PrintToString(unfinished);
}

}  // namespace
}  // namespace velmora
