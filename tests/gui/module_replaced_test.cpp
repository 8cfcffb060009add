// The module switched off while the program runs and back as one that holds other user tones and
// studio sets, through the real frame on the simulated module: the slot names read before are no
// longer known, so a store into a slot they list as free asks first in both editors, its "No"
// writes nothing and its "Yes" stores, and the pages that list those names say they were read
// before the module was switched off. A program that never lost the module stores into a free
// slot without asking.
#include "app/page_registry.h"
#include "core/common_state.h"
#include "core/midi.h"
#include "core/sysex.h"
#include "editor/edit_page.h"
#include "editor/kit/tone_type.h"
#include "editor/storage/tone_storage.h"
#include "editor/tone_pages.h"
#include "frame_on_sim.h"
#include "librarian/main_page.h"
#include "studioset/studio_set_page.h"
#include "support/qt_test_env.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace velmora {
namespace {

using test::RunUntil;
using P = core::ProgramType;

// The module the program starts on: PCM synth slot 002 and studio set 07 are free.
constexpr const char* kFirstModule =
    "tone pcm-synth 1 Fat Lead 12X\n"
    "tone pcm-synth 4 Kept Tone\n"
    "studio-set 1 First A\n"
    "current-studio-set 1\n";
// What the module that comes back holds besides: both of those slotList are used.
constexpr const char* kSecondModule =
    "tone pcm-synth 1 First C\n"
    "tone pcm-synth 2 Second C\n"
    "studio-set 7 Seventh C\n";

const QString kToneQuestion = QStringLiteral("Do you wish to overwrite the selected tone with your edits?");
const QString kSetQuestion = QStringLiteral("This slot contains another Studio Set. Are you sure you want to overwrite it?");

class ModuleReplacedTest : public FrameOnSim {
protected:
    void SetUp() override {
        ASSERT_EQ(sim.Module().SeedFromFixture(kFirstModule), "");
        app::RegisterPages(frame);
        frame.resize(1280, 800);
        frame.show();
        dialogs.QueueAnswer(1);  // scan until ten empty slotList in a row
        frame.NavigateNow(core::PageKind::MAIN_PAGE, std::monostate{});
        ASSERT_TRUE(MainSettled());
        state = Main()->commonState;
        ASSERT_EQ(state->toneNames[0].size(), 256u) << "the user tones were scanned";
        ASSERT_EQ(state->toneNames[0][1], "INIT TONE");
    }

    librarian::MainPage* Main() { return qobject_cast<librarian::MainPage*>(frame.CurrentPage()); }
    bool MainSettled() {
        return RunUntil([&] {
            auto* m = Main();
            return m && m->Settled() && m->gridMainPage->isVisible() && m->EditButton->isEnabled();
        }, 20000);
    }

    // The studio-set page from the main page, with its names read when it asks; null when it did
    // not become usable.
    studioset::EditStudioSet* OpenStudioSet() {
        Main()->EditStudioSetButton->click();
        if (!RunUntil([&] { return qobject_cast<studioset::EditStudioSet*>(frame.CurrentPage()) != nullptr; })) return nullptr;
        auto* page = qobject_cast<studioset::EditStudioSet*>(frame.CurrentPage());
        if (!RunUntil([&] { return Editable(page) || !dialogs.waiting.empty(); }, 20000)) return nullptr;
        if (!dialogs.waiting.empty()) {
            if (!dialogs.waiting.front().text.startsWith(QStringLiteral("To list the names"))) return nullptr;
            dialogs.AnswerPending(0);  // "Read the names"
        }
        return RunUntil([&] { return Editable(page); }, 20000) ? page : nullptr;
    }
    static bool Editable(studioset::EditStudioSet* page) {
        return !page->Busy() && page->cbStudioSetPartSelector->isEnabled() &&
               page->findChild<QPushButton*>(QStringLiteral("btnStudioSetSave")) != nullptr;
    }

    // The tone editor on part 1's PCM synth tone, at its Save/Delete page.
    editor::Edit* OpenSavePage() {
        if (!sim.Module().LoadTone(0, 87, 64, 0).empty()) return nullptr;
        Main()->EditButton->click();
        if (!RunUntil([&] { return qobject_cast<editor::Edit*>(frame.CurrentPage()) != nullptr; })) return nullptr;
        auto* edit = qobject_cast<editor::Edit*>(frame.CurrentPage());
        if (!RunUntil([&] { return edit->state.Ready(); }, 15000)) return nullptr;
        const int index = editor::PagesOf(P::PCM_SYNTH_TONE).IndexOf(editor::PageRole::SAVE_DELETE);
        edit->cbEditTone_ParameterPages->setCurrentIndex(index);
        emit edit->cbEditTone_ParameterPages->activated(index);
        if (!RunUntil([&] { return edit->state.Ready() && edit->state.currentParameterPageIndex == static_cast<std::size_t>(index); }))
            return nullptr;
        return edit;
    }

    // Switched off, and on again as the module the fixture makes of it.
    void SwitchOffAndOnAs(const char* fixture) {
        sim.SetPluggedIn(false);
        ASSERT_TRUE(RunUntil([&] { return state->midi->Lost(); }, 5000));
        ASSERT_EQ(sim.Module().SeedFromFixture(fixture), "");
        sim.SetPluggedIn(true);
        ASSERT_TRUE(RunUntil([&] { return state->midi->BothPortsOpen(); }, 8000));
    }

    // What wrote to the module since `from`: every DT1 and every store request.
    std::size_t WritesSince(std::size_t from) {
        std::size_t writes = 0;
        for (std::size_t i = from; i < sim.Module().received.size(); ++i) {
            const auto& m = sim.Module().received[i];
            if (m.size() < 11 || m[0] != 0xF0) continue;
            if (m[6] == core::COMMAND_DT1 || (m[7] == 0x0F && m[8] == 0x00 && m[9] == 0x10 && m[10] == 0x00)) ++writes;
        }
        return writes;
    }

    // The studio-set page's Store into slot index `slot` under `name`.
    static void StoreSet(studioset::EditStudioSet* page, int slot, const QString& name) {
        auto* slotList = page->findChild<QComboBox*>(QStringLiteral("cbStudioSetSlot"));
        slotList->setCurrentIndex(slot);
        emit slotList->activated(slot);
        page->findChild<QLineEdit*>(QStringLiteral("tbStudioSetName"))->setText(name);
        page->findChild<QPushButton*>(QStringLiteral("btnStudioSetSave"))->click();
    }
    // The tone editor's Save into slot index `slot` under `name`.
    static void StoreTone(editor::Edit* edit, int slot, const QString& name) {
        auto* box = edit->Control<QLineEdit>(QString::fromLatin1(editor::SAVE_NAME_BOX));
        box->setText(name);
        emit box->textEdited(name);
        auto* slotList = edit->Control<QComboBox>(QString::fromLatin1(editor::SAVE_SLOT_LIST));
        slotList->setCurrentIndex(slot);
        emit slotList->activated(slot);
        edit->Control<QPushButton>(QString::fromLatin1(editor::SAVE_BUTTON))->click();
    }

    std::shared_ptr<core::CommonState> state;
};

TEST_F(ModuleReplacedTest, AStoreIntoASlotListedFreeBeforeTheModuleCameBackAsksInBothEditors) {
    auto* page = OpenStudioSet();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(state->studioSetNames.has_value());
    ASSERT_EQ((*state->studioSetNames)[6].substr(0, 11), "INIT STUDIO");

    // Switched off and on as another module while the studio-set page is open.
    SwitchOffAndOnAs(kSecondModule);
    ASSERT_TRUE(RunUntil([&] { return Editable(page) && page->tbStudioSetStatus->text().startsWith(QStringLiteral("The INTEGRA-7 is connected again.")); }, 15000))
        << page->tbStudioSetStatus->text().toStdString();
    const QString setStatus = page->tbStudioSetStatus->text();
    EXPECT_TRUE(setStatus.contains(QStringLiteral("The studio-set names were read before the INTEGRA-7 was switched off")))
        << setStatus.toStdString();
    EXPECT_TRUE(setStatus.contains(QStringLiteral("to be asked whether to read them again"))) << setStatus.toStdString();
    EXPECT_EQ(setStatus.count(QStringLiteral("switched off")), 1) << "said once";
    EXPECT_TRUE(page->cbStudioSetSelector->itemText(6).startsWith(QStringLiteral("07 INIT STUDIO"))) << "the names stay listed";
    velmora::test::SaveScreenshot(frame, QStringLiteral("studio_set_page_names_before_a_loss"));

    // Slot 07, listed free, holds "Seventh C" now: the store asks, and "No" writes nothing.
    std::size_t asked = dialogs.asked.size();
    std::size_t from = sim.Module().received.size();
    StoreSet(page, 6, QStringLiteral("Over Seven"));
    ASSERT_EQ(dialogs.asked.size(), asked + 1) << "the store asks";
    EXPECT_EQ(dialogs.asked.back().text, kSetQuestion);
    ASSERT_TRUE(dialogs.AnswerPending(1));  // "No"
    test::RunFor(100);
    EXPECT_EQ(WritesSince(from), 0u);
    EXPECT_EQ(sim.Module().UserStudioSetName(6), "Seventh C       ");
    // "Yes" stores.
    asked = dialogs.asked.size();
    StoreSet(page, 6, QStringLiteral("Over Seven"));
    ASSERT_EQ(dialogs.asked.size(), asked + 1);
    ASSERT_TRUE(dialogs.AnswerPending(0));  // "Yes"
    ASSERT_TRUE(RunUntil([&] { return sim.Module().UserStudioSetName(6) == "Over Seven      " && !page->Busy(); }, 5000))
        << sim.Module().UserStudioSetName(6);

    page->btnStudioSetReturn->click();
    ASSERT_TRUE(MainSettled());

    // The tone editor: slot 002, listed free, holds "Second C" now.
    editor::Edit* edit = OpenSavePage();
    ASSERT_NE(edit, nullptr);
    auto* slotList = edit->Control<QComboBox>(QString::fromLatin1(editor::SAVE_SLOT_LIST));
    ASSERT_NE(slotList, nullptr);
    EXPECT_EQ(slotList->itemText(1), QStringLiteral("002: INIT TONE")) << "the names stay listed";
    EXPECT_EQ(edit->ShownPage().note, editor::NAMES_BEFORE_LOSS_NOTE);
    velmora::test::SaveScreenshot(frame, QStringLiteral("save_delete_page_names_before_a_loss"));
    asked = dialogs.asked.size();
    from = sim.Module().received.size();
    StoreTone(edit, 1, QStringLiteral("Over Two"));
    ASSERT_EQ(dialogs.asked.size(), asked + 1) << "the store asks";
    EXPECT_EQ(dialogs.asked.back().text, kToneQuestion);
    ASSERT_TRUE(dialogs.AnswerPending(1));  // "Eh, overwrite? Nope! Don't touch it!"
    test::RunFor(100);
    EXPECT_EQ(WritesSince(from), 0u);
    EXPECT_EQ(sim.Module().UserToneName(sim::ToneType::PCM_SYNTH_TONE, 1), "Second C    ");
    asked = dialogs.asked.size();
    StoreTone(edit, 1, QStringLiteral("Over Two"));
    ASSERT_EQ(dialogs.asked.size(), asked + 1);
    ASSERT_TRUE(dialogs.AnswerPending(0));  // "Yes, overwrite selected sound."
    ASSERT_TRUE(RunUntil([&] { return sim.Module().UserToneName(sim::ToneType::PCM_SYNTH_TONE, 1) == "Over Two    "; }, 5000));
    test::RunFor(200);  // the confirming answer

    edit->btnEditTone_Return->click();
    ASSERT_TRUE(MainSettled());

    // The main page, when the module comes back while it is shown, says it of both lists.
    SwitchOffAndOnAs("");
    ASSERT_TRUE(RunUntil([&] { return Main()->tbStatus->text().startsWith(QStringLiteral("The INTEGRA-7 is connected again.")) && !Main()->tbStatus->text().contains(QStringLiteral("Reading")); }, 10000))
        << Main()->tbStatus->text().toStdString();
    const QString mainStatus = Main()->tbStatus->text();
    EXPECT_TRUE(mainStatus.endsWith(QStringLiteral(
        " The names of the user tones and studio sets were read before it was switched off: the scan at the next "
        "start and \"Studio Sets\" chosen anew read them again.")))
        << mainStatus.toStdString();
    velmora::test::SaveScreenshot(frame, QStringLiteral("main_page_names_before_a_loss"));

    // "Studio Sets" chosen anew asks the names question again; with the numbers only, the old
    // names are listed no longer.
    auto* groups = Main()->lvGroups;
    asked = dialogs.asked.size();
    groups->setCurrentRow(groups->count() - 1);
    ASSERT_TRUE(RunUntil([&] { return dialogs.waiting.size() == 1u; }));
    EXPECT_EQ(dialogs.asked.size(), asked + 1);
    EXPECT_TRUE(dialogs.waiting.front().text.startsWith(QStringLiteral("To list the names")));
    ASSERT_TRUE(dialogs.AnswerPending(1));  // "Show the numbers only"
    ASSERT_TRUE(RunUntil([&] { return Main()->lvCategories->count() == 64 && Main()->Settled(); }, 5000));
    EXPECT_EQ(Main()->lvCategories->item(6)->text(), QStringLiteral("07"));
    EXPECT_FALSE(state->studioSetNames.has_value());

    // The studio-set page asks the names question, and the names read then are current.
    asked = dialogs.asked.size();
    page = OpenStudioSet();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(dialogs.asked.size(), asked + 1);
    EXPECT_TRUE(dialogs.asked.back().text.startsWith(QStringLiteral("To list the names")));
    EXPECT_FALSE(state->StudioSetNamesBeforeLoss());
    EXPECT_EQ((*state->studioSetNames)[6], "Over Seven      ");
}

TEST_F(ModuleReplacedTest, AProgramThatNeverLostTheModuleStoresIntoAFreeSlotWithoutAsking) {
    auto* page = OpenStudioSet();
    ASSERT_NE(page, nullptr);
    std::size_t asked = dialogs.asked.size();
    StoreSet(page, 6, QStringLiteral("Into Seven"));
    ASSERT_TRUE(RunUntil([&] { return sim.Module().UserStudioSetName(6) == "Into Seven      " && !page->Busy(); }, 5000));
    EXPECT_EQ(dialogs.asked.size(), asked) << "nothing is asked";
    page->btnStudioSetReturn->click();
    ASSERT_TRUE(MainSettled());

    editor::Edit* edit = OpenSavePage();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->ShownPage().note.empty()) << edit->ShownPage().note;
    asked = dialogs.asked.size();
    StoreTone(edit, 1, QStringLiteral("Into Two"));
    ASSERT_TRUE(RunUntil([&] { return sim.Module().UserToneName(sim::ToneType::PCM_SYNTH_TONE, 1) == "Into Two    "; }, 5000));
    EXPECT_EQ(dialogs.asked.size(), asked) << "nothing is asked";
}

}  // namespace
}  // namespace velmora
