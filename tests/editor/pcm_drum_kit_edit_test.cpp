// The PCM drum kit's pages on the Edit page, through the program's own frame, against the simulated
// module: building a page sends nothing, the key and partial selectors choose what the pages show
// and where a change goes, focus shows each control's help, and the Wave, WMT and Compressor pages
// are photographed.
#include "editor/edit_page.h"
#include "editor/edit_page_fixture.h"
#include "editor/tone_pages.h"
#include "help/help_keys.h"

#include <gtest/gtest.h>

namespace velmora::editor {
namespace {

// The first preset PCM drum kit in part 1, opened.
class PcmDrumKitEdit : public EditPageFixture {
protected:
    void SetUp() override {
        EditPageFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Module().LoadTone(0, 86, 64, 0), "");
        edit = Open();
        ASSERT_NE(edit, nullptr);
        ASSERT_EQ(edit->state.currentProgramType, ProgramType::PCM_DRUM_KIT);
    }

    bool ChoosePage(int index) { return EditPageFixture::ChoosePage(edit, index); }
    // A selector that re-reads the key's block: done once the page has been built again.
    bool Select(QComboBox* selector, int index) { return Choose(edit, selector, index); }
    void Shot(const QString& name) { EditPageFixture::Shot(edit, name); }

    Edit* edit = nullptr;
};

TEST_F(PcmDrumKitEdit, PagesShowTheChosenKeyAndLayerSendNothingWhenBuiltAndSendWhatTheUserMoves) {
    const std::size_t start = Module().received.size();
    for (int page = 0; page < 12; ++page) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(ChoosePage(page));
        EXPECT_TRUE(edit->ShownPage().note.empty());
    }
    EXPECT_EQ(Dt1sSince(start), 0u) << "showing a page sent a value";

    // Key 108, layer 4: the Wave page shows that layer and its pan goes to that key's block.
    ASSERT_TRUE(ChoosePage(1));
    ASSERT_TRUE(Select(edit->cbEditTone_KeySelector, 87));
    ASSERT_TRUE(Select(edit->cbEditTone_PartialSelector, 3));
    ASSERT_EQ(edit->state.currentKey, 87);
    ASSERT_EQ(edit->state.currentPartial, 3);
    EXPECT_EQ(edit->Control<QLabel>(QStringLiteral("tbEditTone_Wave_WaveNumberL"))->text(),
              QStringLiteral("Left wave (mono), Partial 4:"));
    auto* pan = edit->Control<QSlider>(QStringLiteral("slEditTone_PCMDrumKit_Wave_WMTWavePan"));
    ASSERT_NE(pan, nullptr);
    const std::size_t before = Module().received.size();
    pan->setValue(-20);
    EXPECT_EQ(Dt1sSince(before), 1u);
    // Key 108's block 19 11 3E 00; layer 4's pan at 0x36 + 3 * 29 = 0x8D, written 01 0D.
    EXPECT_EQ(Module().ParameterValue({0x19, 0x11, 0x3F, 0x0D}), 44);
    EXPECT_EQ(edit->Control<QLabel>(QStringLiteral("tbEditTone_PCMDrumKit_Wave_WMTWavePan"))->text(),
              QStringLiteral("WMT Wave Pan: -20"));
    Shot(QStringLiteral("pcm-drum-kit-wave"));

    ASSERT_TRUE(ChoosePage(2));
    auto* upper = edit->Control<QSlider>(QStringLiteral("slEditTone_PCMDrumKit_WMT_WMTVelocityRangeUpper"));
    ASSERT_NE(upper, nullptr);
    upper->setValue(100);
    EXPECT_EQ(Module().ParameterValue({0x19, 0x11, 0x3F, 0x12}), 100);  // 0x3B + 87 = 0x92, written 01 12
    Shot(QStringLiteral("pcm-drum-kit-wmt"));

    ASSERT_TRUE(ChoosePage(10));
    auto* ratio = edit->Control<QComboBox>(QStringLiteral("cbEditTone_PCMDrumKit_Compressor_CompRatio5"));
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(ratio->count(), 20);
    ratio->setCurrentIndex(19);
    emit ratio->activated(19);
    EXPECT_EQ(Module().ParameterValue({0x19, 0x10, 0x08, 0x4A}), 19);
    Shot(QStringLiteral("pcm-drum-kit-compressor"));
    ASSERT_TRUE(ChoosePage(11));
    Shot(QStringLiteral("pcm-drum-kit-equalizer"));
}

TEST_F(PcmDrumKitEdit, FocusShowsTheHelpOfEachControlAndTheChoiceOfAFilterType) {
    const auto& table = edit->Help->Table();
    const struct {
        int page;
        const char* control;
    } cases[] = {{0, "cbEditTone_PCMDrumKit_Common_PhraseNumber"},
                 {1, "slEditTone_PCMDrumKit_Wave_WMTWavePan"},
                 {2, "slEditTone_PCMDrumKit_WMT_WMTVelocityFadeWidthLower"},
                 {8, "slEditTone_PCMDrumKit_TVA_TVAEnvTime2VelocitySens"},
                 {10, "cbEditTone_PCMDrumKit_Compressor_CompAttackTime3"},
                 {11, "slEditTone_PCMDrumKit_Equalizer_EQHighGain5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        ASSERT_TRUE(ChoosePage(c.page));
        auto* w = edit->Control<QWidget>(QString::fromLatin1(c.control));
        ASSERT_NE(w, nullptr);
        Focus(w);
        const help::HelpItem* expected = table.At(1, static_cast<std::size_t>(c.page), c.control, 0);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(edit->Help->LastShown(), expected);
    }
    const help::HelpItem* unit4 = table.Find(1, 10, "cbEditTone_PCMDrumKit_Compressor_CompAttackTime3", 0);
    EXPECT_EQ(unit4->Text, "Time from when the input 4 exceeds the threshold until compression 4 begins.\r\n");
    // A new filter type shows its own entry before it is sent.
    ASSERT_TRUE(ChoosePage(5));
    auto* type = edit->Control<QComboBox>(QStringLiteral("cbEditTone_PCMDrumKit_TVF_TVFFilterType"));
    type->setCurrentIndex(5);
    emit type->activated(5);
    EXPECT_EQ(edit->Help->LastShown(), table.Find(1, 5, "cbEditTone_PCMDrumKit_TVF_TVFFilterType", 5));
    EXPECT_NE(table.At(1, 5, "cbEditTone_PCMDrumKit_TVF_TVFFilterType", 5), nullptr);
}


TEST_F(PcmDrumKitEdit, TheKeySelectorNamesEachKeyFromTheDrumKeyNameTable) {
    std::vector<std::string> names(88);
    names[36 - 21] = "Kick 1";
    names[108 - 21] = "Applause";
    edit->commonState->keyNames = names;
    ASSERT_TRUE(Select(edit->cbEditTone_KeySelector, 108 - 21));
    EXPECT_EQ(edit->cbEditTone_KeySelector->count(), 88);
    EXPECT_EQ(edit->cbEditTone_KeySelector->itemText(36 - 21), QStringLiteral("Key 36 (C2): Kick 1"));
    EXPECT_EQ(edit->cbEditTone_KeySelector->itemText(0), QStringLiteral("Key 21 (A)"));
    EXPECT_EQ(edit->cbEditTone_KeySelector->currentText(), QStringLiteral("Key 108 (C8): Applause"));
    EXPECT_EQ(edit->tbEditTone_KeyName->text(), QStringLiteral("Applause"));
    // A key the table does not name shows the kit's own name for it.
    ASSERT_TRUE(Select(edit->cbEditTone_KeySelector, 60 - 21));
    EXPECT_EQ(edit->tbEditTone_KeyName->text(),
              QString::fromStdString(edit->state.tone.pCMDrumKit->pCMDrumKitPartial.Name).trimmed());
}

}  // namespace
}  // namespace velmora::editor
