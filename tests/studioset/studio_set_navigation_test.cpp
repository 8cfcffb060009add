// The way in from the main page and the way back, through the program's own frame and registry.
#include "app/app.h"
#include "app/frame.h"
#include "app/page_registry.h"
#include "base/trimmed.h"
#include "core/common_state.h"
#include "core/midi.h"
#include "core/sysex.h"
#include "editor/edit_page.h"
#include "librarian/keyboard_view.h"
#include "librarian/main_page.h"
#include "platform/services.h"
#include "requests/module_requests.h"
#include "sim/sim_backend.h"
#include "studioset/studio_set_page.h"
#include "support/program_window.h"
#include "support/qt_test_env.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>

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

// In the program's own window at the size it opens with: entering the studio-set editor and leaving
// it leave the window as it was, and a status line that appears there moves none of its buttons.
TEST(StudioSetNavigation, TheWindowKeepsItsSizeAndAStatusLineMovesNoButton) {
    test::ProgramWindow program;
    QMainWindow& window = program.Launch();
    const QSize given = window.size();
    ASSERT_EQ(given, QSize(1200, 760));
    app::Frame& frame = program.Frame();
    const auto mainPage = [&] { return program.Main(); };
    ASSERT_TRUE(test::RunUntil([&] {
        return mainPage() && mainPage()->requests && mainPage()->requests->initDone &&
               !mainPage()->requests->ChainRunning() && mainPage()->EditStudioSetButton->isEnabled();
    }, 15000));
    test::RunFor(50);
    EXPECT_EQ(window.size(), given) << "the main page fits the window";

    program.dialogs.QueueAnswer(0);  // read the studio-set names
    mainPage()->EditStudioSetButton->click();
    ASSERT_TRUE(test::RunUntil([&] { return qobject_cast<EditStudioSet*>(frame.CurrentPage()) != nullptr; }));
    auto* page = qobject_cast<EditStudioSet*>(frame.CurrentPage());
    ASSERT_TRUE(test::RunUntil([&] { return page->readsShown > 0; }, 20000));
    test::RunFor(50);
    EXPECT_EQ(window.size(), given) << "the studio-set page fits the window";
    auto* load = page->findChild<QPushButton*>(QStringLiteral("btnFileLoad"));
    auto* save = page->findChild<QPushButton*>(QStringLiteral("btnFileSave"));
    ASSERT_TRUE(load && save && save->isEnabled());
    const auto placeOf = [&](QWidget* w) { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); };
    const QRect loadBefore = placeOf(load);
    const QRect returnBefore = placeOf(page->btnStudioSetReturn);
    ASSERT_FALSE(page->tbStudioSetStatus->isVisible());
    test::SaveScreenshot(window, QStringLiteral("studio_set_page_in_its_window"));

    // A save to a file says where on the status line.
    QTemporaryDir dir;
    program.picker.paths.push_back(dir.filePath(QStringLiteral("evening")));
    save->click();
    ASSERT_TRUE(test::RunUntil([&] { return page->tbStudioSetStatus->isVisible(); }));
    test::RunFor(50);
    test::SaveScreenshot(window, QStringLiteral("studio_set_page_with_its_status_line"));
    EXPECT_EQ(placeOf(load), loadBefore);
    EXPECT_EQ(placeOf(page->btnStudioSetReturn), returnBefore);
    EXPECT_EQ(window.size(), given);
    const QRect status = placeOf(page->tbStudioSetStatus);
    EXPECT_FALSE(status.intersects(loadBefore)) << "the status line lies where no button is";
    EXPECT_GE(page->tbStudioSetStatus->visibleRegion().boundingRect().height(), page->tbStudioSetStatus->height())
        << "the status line is seen whole";

    // Another studio set picked: its read shows the progress bar as well, beside the status line.
    const int shown = page->readsShown;
    page->cbStudioSetSelector->setCurrentIndex(1);
    emit page->cbStudioSetSelector->activated(1);
    ASSERT_TRUE(test::RunUntil([&] { return page->Progress->isVisible(); }));
    test::RunFor(20);
    EXPECT_EQ(window.size(), given) << "while the studio set is read again";
    EXPECT_EQ(placeOf(load), loadBefore);
    ASSERT_TRUE(test::RunUntil([&] { return page->readsShown > shown; }, 10000));

    page->btnStudioSetReturn->click();
    ASSERT_TRUE(test::RunUntil([&] { return mainPage() != nullptr && mainPage()->Settled(); }, 15000));
    test::RunFor(50);
    EXPECT_EQ(window.size(), given) << "back on the main page";
    EXPECT_TRUE(program.Module().rejected.empty()) << (program.Module().rejected.empty() ? "" : program.Module().rejected[0].reason);
}

// The main page and the studio-set editor in the program's own frame, on the simulated module.
class StudioSetRoads : public ::testing::Test {
protected:
    void SetUp() override {
        app::RegisterPages(frame);
        frame.resize(1280, 800);
        frame.show();
        dialogs.QueueAnswer(2);  // no scan of the user tones
        frame.NavigateNow(core::PageKind::MAIN_PAGE, std::monostate{});
        ASSERT_TRUE(test::RunUntil([&] { return MainSettled(); }, 15000));
        state = Main()->commonState;
    }
    void TearDown() override {
        EXPECT_TRUE(Module().rejected.empty()) << (Module().rejected.empty() ? "" : Module().rejected[0].reason);
    }
    sim::SimulatedModule& Module() { return backend.Module(); }
    librarian::MainPage* Main() { return qobject_cast<librarian::MainPage*>(frame.CurrentPage()); }
    EditStudioSet* Editor() { return qobject_cast<EditStudioSet*>(frame.CurrentPage()); }
    bool MainSettled() {
        auto* m = Main();
        return m && m->Settled() && m->gridMainPage->isVisible();
    }
    // The editor from the main page's button, once it has shown its first read (null if it did not).
    // `meanwhile` runs while the editor enters.
    EditStudioSet* OpenEditor(const std::function<void()>& meanwhile = [] {}) {
        Main()->EditStudioSetButton->click();
        if (!test::RunUntil([&] {
                meanwhile();
                return Editor() != nullptr && Editor()->readsShown > 0;
            }, 20000))
            return nullptr;
        return Editor();
    }
    // What the editor reads next, after `pick`.
    static bool ReadAfter(EditStudioSet* page, const std::function<void()>& pick) {
        const int shown = page->readsShown;
        pick();
        return test::RunUntil([&] { return page->readsShown > shown && !page->Reading(); }, 10000);
    }
    static void Pick(QComboBox* box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    std::string PartTone(int part) { return std::string(base::Trimmed(Module().PartToneName(part))); }
    // The RQ1s the module got from message `from` on: their addresses.
    std::vector<core::Address> RequestsSince(std::size_t from) {
        std::vector<core::Address> out;
        for (std::size_t i = from; i < Module().received.size(); ++i) {
            const auto& m = Module().received[i];
            if (m.size() == core::RQ1_BYTES && m[6] == core::COMMAND_RQ1) out.push_back({m[7], m[8], m[9], m[10]});
        }
        return out;
    }

    sim::SimBackend backend;
    platform::MemorySettings settings;
    platform::ScriptedDialogs dialogs;
    platform::ScriptedFilePicker picker;
    platform::Services services{&backend, &dialogs, &picker, nullptr, &settings, 50};
    app::Frame frame{services};
    std::shared_ptr<core::CommonState> state;
};

// A data set from the name's address that the editor's name scan did not ask for stops the scan: the
// editor says so and reads its studio set all the same, no slot is listed under a name or as empty,
// so a store into one that holds a studio set asks first, and the module is back on its studio set.
TEST_F(StudioSetRoads, AnUnaskedNameDuringTheEditorsScanListsNoSlotAsEmptyAndAStoreAsksFirst) {
    ASSERT_TRUE(Module().SetUserStudioSetName(11, "Live Set        "));  // the set before it is empty
    ASSERT_TRUE(Module().SelectStudioSet(2));
    ASSERT_FALSE(state->studioSetNames);
    backend.Link().options.replyDelayMs = 5;
    const std::uint8_t strayName[16] = {'S', 't', 'r', 'a', 'y', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    const auto stray = core::SystemExclusiveDT1Message(core::Address{0x18, 0x00, 0x00, 0x00}, strayName);
    const std::size_t from = Module().received.size();
    bool strayed = false;
    dialogs.QueueAnswer(0);  // read the studio-set names
    EditStudioSet* page = OpenEditor([&] {
        // On the wire in order with the module's answers, while the scan is at the fifth studio set.
        if (strayed || RequestsSince(from).size() < 6) return;
        backend.Link().Reply(stray);
        strayed = true;
    });
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(strayed);
    EXPECT_TRUE(page->tbStudioSetStatus->text().contains("not asked for")) << page->tbStudioSetStatus->text().toStdString();
    EXPECT_TRUE(page->MainStudioSet->isVisible()) << "the studio set is read all the same";
    EXPECT_FALSE(state->studioSetNames);
    ASSERT_EQ(page->cbStudioSetSelector->count(), 64);
    EXPECT_EQ(page->cbStudioSetSelector->itemText(11).toStdString(), "12");
    auto* slotBox = page->findChild<QComboBox*>(QStringLiteral("cbStudioSetSlot"));
    ASSERT_NE(slotBox, nullptr);
    ASSERT_EQ(slotBox->count(), 64);
    EXPECT_TRUE(slotBox->itemText(10).contains("(name not read)")) << slotBox->itemText(10).toStdString();
    EXPECT_TRUE(slotBox->itemText(11).contains("(name not read)")) << slotBox->itemText(11).toStdString();
    EXPECT_EQ(Module().CurrentStudioSet(), 2);
    test::SaveScreenshot(frame, QStringLiteral("studio_set_names_stopped"));

    Pick(slotBox, 11);
    page->findChild<QLineEdit*>(QStringLiteral("tbStudioSetName"))->setText(QStringLiteral("My Set"));
    dialogs.QueueAnswer(1);  // "No"
    const std::size_t asked = dialogs.asked.size();
    page->findChild<QPushButton*>(QStringLiteral("btnStudioSetSave"))->click();
    test::RunFor(50);
    ASSERT_EQ(dialogs.asked.size(), asked + 1) << "a store into a slot whose name was not read asks first";
    EXPECT_EQ(dialogs.asked.back().text, "This slot contains another Studio Set. Are you sure you want to overwrite it?");
    EXPECT_EQ(Module().UserStudioSetName(11), "Live Set        ");
}

// A tone chosen for part 2 in the editor is part 2's: back on the main page, the page keeps the part
// it had, shows that part's tone as the module has it, plays it and opens it in the tone editor.
TEST_F(StudioSetRoads, AToneChosenForPart2LeavesTheMainPageOnPart1WithPart1sTone) {
    state->studioSetNames.emplace(64, "INIT STUDIO     ");  // the names are known: no scan
    const std::string part1Tone = PartTone(0);
    ASSERT_EQ(Main()->cbChannel->currentIndex(), 0);
    ASSERT_EQ(Main()->lblToneName->text().toStdString(), part1Tone);
    EditStudioSet* page = OpenEditor();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ReadAfter(page, [&] { Pick(page->cbStudioSetPartSelector, 1); }));
    auto* group = page->findChild<QComboBox*>(QStringLiteral("cbStudioSetPartSettings1Group"));
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(ReadAfter(page, [&] { Pick(group, group->findText(QStringLiteral("SuperNATURAL Synth Tone"))); }));
    const std::string part2Tone = PartTone(1);
    ASSERT_NE(part2Tone, part1Tone);
    ASSERT_TRUE(state->currentTone);
    ASSERT_EQ(state->currentTone->Name.toStdString(), part2Tone) << "the editor's choice is the tone worked on";

    const std::size_t from = Module().received.size();
    page->btnStudioSetReturn->click();
    ASSERT_TRUE(test::RunUntil([&] { return MainSettled(); }, 5000));
    auto* main = Main();
    EXPECT_EQ(main->cbChannel->currentIndex(), 0);
    EXPECT_EQ(state->CurrentPart, 0);
    EXPECT_EQ(state->midi->MidiOutPortChannel, 0) << "a tone chosen on the main page goes to part 1";
    const auto asked = RequestsSince(from);
    EXPECT_NE(std::find(asked.begin(), asked.end(), core::Address{0x18, 0x00, 0x20, 0x00}), asked.end())
        << "part 1 is asked for its tone";
    EXPECT_EQ(main->lblToneName->text().toStdString(), part1Tone);
    ASSERT_TRUE(state->currentTone);
    EXPECT_EQ(state->currentTone->Name.toStdString(), part1Tone);
    test::SaveScreenshot(frame, QStringLiteral("main_page_after_studio_set_editor"));

    // The keyboard plays part 1.
    const std::size_t keysFrom = Module().received.size();
    const QPoint key(main->keyboard->width() / 3, main->keyboard->height() * 9 / 10);
    QTest::mousePress(main->keyboard, Qt::LeftButton, {}, key);
    test::RunFor(20);
    QTest::mouseRelease(main->keyboard, Qt::LeftButton, {}, key);
    test::RunFor(10);
    int noteOns = 0;
    for (std::size_t i = keysFrom; i < Module().received.size(); ++i) {
        const auto& m = Module().received[i];
        if (m.size() == 3 && (m[0] & 0xF0) == 0x90 && m[2] > 0) {
            ++noteOns;
            EXPECT_EQ(m[0], 0x90) << "on part 1's channel";
        }
    }
    EXPECT_EQ(noteOns, 1);

    // "Edit tone" reads part 1, whose tone the main page shows.
    ASSERT_TRUE(main->EditButton->isEnabled());
    const std::size_t editFrom = Module().received.size();
    main->EditButton->click();
    ASSERT_TRUE(test::RunUntil([&] {
        auto* edit = qobject_cast<editor::Edit*>(frame.CurrentPage());
        return edit != nullptr && edit->state.Ready();
    }, 15000));
    auto* edit = qobject_cast<editor::Edit*>(frame.CurrentPage());
    EXPECT_EQ(edit->state.currentPart, 0);
    const auto read = RequestsSince(editFrom);
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.front(), (core::Address{0x18, 0x00, 0x20, 0x00})) << "the tone type of part 1";
    EXPECT_TRUE(edit->tbEditTone_Instrument->text().endsWith(QString::fromStdString(part1Tone)))
        << edit->tbEditTone_Instrument->text().toStdString();
}

}  // namespace
}  // namespace velmora::studioset
