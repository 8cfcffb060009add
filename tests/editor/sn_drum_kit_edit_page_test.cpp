// The SuperNATURAL drum kit's pages on the Edit page, against the simulated module: a build sends
// nothing, another bank or instrument is sent and shown in place (the bank's list, the refilled
// variation list without a choice, the key's new name), the compressor page shows the kit's units,
// and focus shows each control's own help.
#include "editor/edit_page.h"
#include "editor/edit_page_fixture.h"
#include "editor/sn_drum/pages.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>

#include <functional>

namespace velmora::editor {
namespace {

using test::RunUntil;
namespace snd = sn_drum_kit;

class SnDrumKitEditPageTest : public EditPageFixture {
protected:
    // The first preset SuperNATURAL drum kit in part 1, opened on the given page.
    Edit* OpenOn(int page) {
        if (!Module().LoadTone(0, 88, 64, 0).empty()) return nullptr;
        Edit* edit = Open();
        return edit && ChoosePage(edit, page) ? edit : nullptr;
    }
    static QList<QComboBox*> InstrumentLists(Edit* edit) {
        return edit->ControlsGrid->findChildren<QComboBox*>(QString::fromLatin1(snd::INSTRUMENT_SELECTOR));
    }
};

TEST_F(SnDrumKitEditPageTest, ABankChangeIsSentAndShownInPlaceAndRenamesTheKey) {
    const std::size_t before = Module().received.size();
    Edit* edit = OpenOn(snd::DRUM_INSTRUMENT_PAGE);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(Dt1sSince(before), 0u) << "a DT1 while the page was built";
    Shot(edit, QStringLiteral("edit-sn-drum-kit-drum-instrument"));
    auto lists = InstrumentLists(edit);
    ASSERT_EQ(lists.size(), 2);
    EXPECT_TRUE(lists[0]->isVisible() && lists[0]->isEnabled());
    EXPECT_FALSE(lists[1]->isVisible());

    // Another key: 27 + 33 = key 60.
    edit->cbEditTone_KeySelector->setCurrentIndex(33);
    emit edit->cbEditTone_KeySelector->activated(33);
    ASSERT_TRUE(RunUntil([&] { return edit->state.Ready() && edit->state.currentKey == 33 && edit->pageBuilds > 0; }));
    ASSERT_TRUE(RunUntil([&] { return InstrumentLists(edit).size() == 2; }));
    // The kit's own key names are in the shared list when the main page chose the kit.
    edit->commonState->keyNames.resize(std::max<std::size_t>(edit->commonState->keyNames.size(), 88));

    auto* bank = edit->Control<QComboBox>(QString::fromLatin1(snd::BANK_SELECTOR));
    ASSERT_NE(bank, nullptr);
    const int builds = edit->pageBuilds;
    const std::size_t sent = Module().received.size();
    bank->setCurrentIndex(1);
    emit bank->activated(1);
    ASSERT_TRUE(RunUntil([&] { return edit->state.Ready(); }));
    EXPECT_EQ(edit->pageBuilds, builds) << "shown in place, not rebuilt";
    ASSERT_EQ(Module().received.size(), sent + 1);
    EXPECT_EQ(Module().received.back(),
              core::SystemExclusiveDT1Message(Address{0x19, 0x03, 0x31, 0x00}, Bytes{0, 0, 0x0A, 0x09}));
    lists = InstrumentLists(edit);
    ASSERT_EQ(lists.size(), 2);
    EXPECT_FALSE(lists[0]->isVisible() || lists[0]->isEnabled());
    EXPECT_TRUE(lists[1]->isVisible() && lists[1]->isEnabled());
    EXPECT_EQ(lists[1]->currentText(), QStringLiteral("SFX 1: Laughing 1"));
    auto* variation = edit->Control<QComboBox>(QString::fromLatin1(snd::VARIATION_SELECTOR));
    ASSERT_NE(variation, nullptr);
    EXPECT_EQ(variation->count(), 1);
    EXPECT_EQ(variation->currentIndex(), -1);
    EXPECT_EQ(edit->commonState->keyNames[33 + 6], "Laughing 1");
    EXPECT_EQ(edit->tbEditTone_KeyName->text(), QStringLiteral("Laughing 1"));

    // An instrument of the ExSN6 list, and back to an internal kick with its variations.
    lists[1]->setCurrentIndex(4);
    emit lists[1]->activated(4);
    EXPECT_EQ(Module().received.back(),
              core::SystemExclusiveDT1Message(Address{0x19, 0x03, 0x31, 0x00}, Bytes{0, 0, 0x0A, 0x0D}));
    EXPECT_EQ(edit->commonState->keyNames[39], "Scream 2");
    bank->setCurrentIndex(0);
    emit bank->activated(0);
    lists = InstrumentLists(edit);
    lists[0]->setCurrentIndex(1);
    emit lists[0]->activated(1);
    EXPECT_EQ(Module().received.back(),
              core::SystemExclusiveDT1Message(Address{0x19, 0x03, 0x31, 0x00}, Bytes{0, 0, 0, 1}));
    EXPECT_EQ(variation->count(), 8);
    EXPECT_EQ(variation->currentIndex(), -1);
    EXPECT_EQ(edit->commonState->keyNames[39], "Studio Kick");
    EXPECT_EQ(edit->state.tone.superNATURALDrumKit->superNATURALDrumKitKey->InstNumber[1], 4) << "kept for the bank";
    // Only what the user chose was sent: four instrument numbers, no variation.
    EXPECT_EQ(Module().received.size(), sent + 4);
    Shot(edit, QStringLiteral("edit-sn-drum-kit-drum-instrument-kick"));

    // Focus on either list shows the instrument's help (item 1), the variation list its own.
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(lists[0], &event);
    EXPECT_TRUE(edit->HelpGrid->tbEditToneHelpsText->text().contains(QStringLiteral("drum inst number")));
    QApplication::sendEvent(variation, &event);
    EXPECT_TRUE(edit->HelpGrid->tbEditToneHelpsText->text().contains(QStringLiteral("flam, buzz, or roll")));
}

TEST_F(SnDrumKitEditPageTest, AShownKeyTheSharedKeyNameListLacksIsNotNamedButItsChangeIsSent) {
    Edit* edit = OpenOn(snd::DRUM_INSTRUMENT_PAGE);
    ASSERT_NE(edit, nullptr);
    auto* bank = edit->Control<QComboBox>(QString::fromLatin1(snd::BANK_SELECTOR));
    ASSERT_NE(bank, nullptr);
    // The key shown (27 + 9 = key 36) addresses its own partial block.
    const Address key = {0x19, 0x03, static_cast<std::uint8_t>(0x10 + edit->state.currentKey), 0x00};
    // A bank change, then an instrument of the new bank, each with the list emptied before it.
    struct Step {
        const char* what;
        std::function<QComboBox*()> control;
        int index;
        Bytes data;
    } steps[] = {
        {"bank", [&] { return bank; }, 1, Bytes{0, 0, 0x0A, 0x09}},
        {"instrument", [&] { return InstrumentLists(edit).value(1); }, 4, Bytes{0, 0, 0x0A, 0x0D}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        QComboBox* combo = step.control();
        ASSERT_NE(combo, nullptr);
        edit->commonState->keyNames.clear();
        const std::size_t sent = Module().received.size();
        Pick(combo, step.index);
        ASSERT_TRUE(RunUntil([&] { return edit->state.Ready(); }));
        EXPECT_TRUE(edit->commonState->keyNames.empty()) << "a list without the key took a name";
        ASSERT_EQ(Module().received.size(), sent + 1);
        EXPECT_EQ(Module().received.back(), core::SystemExclusiveDT1Message(key, step.data));
    }
}

TEST_F(SnDrumKitEditPageTest, TheCompressorPageShowsTheKitsUnitsAndSendsTheirBytes) {
    const std::size_t before = Module().received.size();
    Edit* edit = OpenOn(snd::COMPRESSOR_PAGE);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(Dt1sSince(before), 0u);
    Shot(edit, QStringLiteral("edit-sn-drum-kit-compressor"));
    auto* ratio = edit->Control<QComboBox>(QStringLiteral("cbEditTone_superNATURALDrumKit_Compressor_CompRatio5"));
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(ratio->count(), 20);
    ratio->setCurrentIndex(19);
    emit ratio->activated(19);
    EXPECT_EQ(Module().received.back(),
              core::SystemExclusiveDT1Message(Address{0x19, 0x03, 0x08, 0x4A}, Bytes{19}));
    auto* threshold = edit->Control<QSlider>(QStringLiteral("slEditTone_superNATURALDrumKit_Compressor_CompThreshold0"));
    ASSERT_NE(threshold, nullptr);
    threshold->setValue(100);
    EXPECT_EQ(edit->Control<QLabel>(QStringLiteral("tbEditTone_superNATURALDrumKit_Compressor_CompThreshold0"))->text(),
              QStringLiteral("Thresh.1: 100"));
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(ratio, &event);
    EXPECT_TRUE(edit->HelpGrid->tbEditToneHelpsText->text().startsWith(QStringLiteral("Compression 6 ratio.")));
    ChoosePage(edit, snd::EQUALIZER_PAGE);
    Shot(edit, QStringLiteral("edit-sn-drum-kit-equalizer"));
    ChoosePage(edit, snd::COMMON_PAGE);
    EXPECT_NE(edit->Control<QComboBox>(QStringLiteral("cbEditTone_superNATURALDrumKit_Common_PhraseNumber")), nullptr);
    Shot(edit, QStringLiteral("edit-sn-drum-kit-common"));
}

}  // namespace
}  // namespace velmora::editor
