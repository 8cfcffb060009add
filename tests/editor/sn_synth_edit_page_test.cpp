// The SuperNATURAL synth tone on the Edit page, against the simulated module: its pages are built
// without a message to the module, another partial is read and shown, a slider sends to the partial
// chosen, a waveform picked shows its own help first, a filter picked is the filter the module gets,
// and the Osc, Filter and Modulate LFO pages.
#include "editor/edit_page.h"
#include "editor/edit_page_fixture.h"
#include "editor/kit/tone_pages.h"

#include <gtest/gtest.h>

namespace velmora::editor {
namespace {

class SnSynthEditPageTest : public EditPageFixture {
protected:
    // The first preset SuperNATURAL synth tone in part 1, opened.
    Edit* Open() {
        if (!Module().LoadTone(0, 95, 64, 0).empty()) return nullptr;
        return EditPageFixture::Open();
    }
};

TEST_F(SnSynthEditPageTest, PagesBuildSilentlyAndASliderSendsToThePartialChosen) {
    const std::size_t start = Module().received.size();
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->state.currentProgramType, ProgramType::SUPERNATURAL_SYNTH_TONE);
    const struct {
        int page;
        const char* shot;
    } pages[] = {{0, ""}, {1, "edit-sn-synth-osc"}, {2, ""}, {3, "edit-sn-synth-filter"}, {4, ""}, {5, ""},
                 {6, "edit-sn-synth-modulate-lfo"}, {7, ""}, {8, ""}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        ASSERT_TRUE(Choose(edit, edit->cbEditTone_ParameterPages, p.page,
                           [&] { return edit->state.currentParameterPageIndex == p.page; }));
        EXPECT_TRUE(edit->ShownPage().note.empty());
        if (*p.shot) Shot(edit, QString::fromLatin1(p.shot));
    }
    EXPECT_EQ(Dt1sSince(start), 0u) << "building a page sends nothing";

    // Partial 3 on the AMP page: its level goes to the third partial's block.
    ASSERT_TRUE(Choose(edit, edit->cbEditTone_ParameterPages, 4, [&] { return true; }));
    ASSERT_TRUE(Choose(edit, edit->cbEditTone_PartialSelector, 2, [&] { return edit->state.currentPartial == 2; }));
    auto* level = edit->Control<QSlider>(QStringLiteral("slEditTone_superNATURALSynthTone_Amp_AMPLevel"));
    ASSERT_NE(level, nullptr);
    const std::size_t before = Module().received.size();
    level->setValue(90);  // the module starts at 100
    ASSERT_EQ(Module().received.size(), before + 1);
    EXPECT_EQ(Module().received.back(), core::SystemExclusiveDT1Message(Address{0x19, 0x01, 0x22, 0x15}, Bytes{90}));
    EXPECT_EQ(edit->Control<QLabel>(QStringLiteral("tbEditTone_superNATURALSynthTone_Amp_AMPLevel"))->text(),
              QStringLiteral("AMP Level: 90"));
    EXPECT_EQ(Module().ParameterValue({0x19, 0x01, 0x22, 0x15}), 90);
}

TEST_F(SnSynthEditPageTest, AWaveformPickedShowsItsOwnHelpAndIsSent) {
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(Choose(edit, edit->cbEditTone_ParameterPages, 1, [&] { return edit->state.currentParameterPageIndex == 1; }));
    auto* wave = edit->Control<QComboBox>(QStringLiteral("cbEditTone_superNATURALSynthTone_Partial_OscWave"));
    ASSERT_NE(wave, nullptr);
    const std::size_t before = Module().received.size();
    wave->setCurrentIndex(4);
    emit wave->activated(4);
    EXPECT_EQ(edit->Help->LastShown(),
              edit->Help->Table().Find(3, 1, "cbEditTone_superNATURALSynthTone_Partial_OscWave", 4));
    EXPECT_EQ(edit->Help->LastShown()->Image, "SNS/Osc/05.png");
    ASSERT_EQ(Module().received.size(), before + 1);
    EXPECT_EQ(Module().received.back(), core::SystemExclusiveDT1Message(Address{0x19, 0x01, 0x20, 0x00}, Bytes{4}));
}

TEST_F(SnSynthEditPageTest, AFilterPickedIsTheFilterTheModuleGetsAndAReadShowsTheModulesFilter) {
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(ChoosePage(edit, 3));
    const QString name = QStringLiteral("cbEditTone_superNATURALSynthTone_Pitch_FILTERMode");
    auto* mode = edit->Control<QComboBox>(name);
    ASSERT_NE(mode, nullptr);
    const Address address{0x19, 0x01, 0x20, 0x0A};  // partial 1's filter mode
    ASSERT_EQ(mode->itemText(5), QStringLiteral("Filter mode: HPF"));
    Pick(mode, 5);
    EXPECT_EQ(Module().ParameterValue(address), 2);
    ASSERT_EQ(mode->itemText(7), QStringLiteral("Filter mode: PKG"));
    Pick(mode, 7);
    EXPECT_EQ(Module().ParameterValue(address), 4);
    // The module's 5 is its LPF2: read again through the partial selector, the page says so.
    ASSERT_TRUE(Module().SetParameterValue(address, 5));
    ASSERT_TRUE(Choose(edit, edit->cbEditTone_PartialSelector, 1, [&] { return edit->state.currentPartial == 1; }));
    ASSERT_TRUE(Choose(edit, edit->cbEditTone_PartialSelector, 0, [&] {
        return edit->state.currentPartial == 0 && edit->Control<QComboBox>(name) != nullptr &&
               edit->Control<QComboBox>(name)->currentText() == QStringLiteral("Filter mode: LPF2");
    }));
}

}  // namespace
}  // namespace velmora::editor
