// The PCM synth tone's pages on the real Edit page against the simulated module: what a user's
// moves send, the partner of a range moving with it, the two page selectors rebuilding the page, a
// keyboard toggle of a check box, the help of a focused control, and screenshots of four pages.
#include "editor/edit_page.h"
#include "editor/edit_page_fixture.h"
#include "editor/tone_pages.h"
#include "help/help_keys.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace velmora::editor {
namespace {

using test::RunUntil;

// Each value is the position of a page in the parameter page selector, counted from 0, and
// ChoosePage passes it on as the combo box index, so a change in the page order must be followed
// here.
enum Page { COMMON = 0, WAVE = 1, PMT = 2, TVF_ENVELOPE = 6, MATRIX = 14 };

// The first preset PCM synth tone in part 1, opened in a window tall enough for its longest pages.
class PcmSynthToneGui : public EditPageFixture {
protected:
    PcmSynthToneGui() : EditPageFixture({1280, 860}) {}
    void SetUp() override {
        EditPageFixture::SetUp();
        // An ASSERT that fails in the base SetUp leaves just that function, so the failure is
        // asked for here before the module is used.
        if (HasFatalFailure()) return;
        // The tone is loaded before the page is opened, so the page's first read already finds it.
        // LoadTone answers with an empty string on success.
        ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
        edit = Open();
        ASSERT_NE(edit, nullptr);
    }

    // Waits for the page to be built again, not only for the index to stand.
    bool ChoosePage(int index) {
        return Choose(edit, edit->cbEditTone_ParameterPages, index,
                      [&] { return edit->state.currentParameterPageIndex == index; });
    }
    // This overload hides the fixture's Pick, hence the qualified call below. A missing combo box
    // gives false. Where a pick rebuilds the page, the test waits for that itself.
    bool Pick(const char* name, int index) {
        auto* combo = Get<QComboBox>(name);
        if (!combo) return false;
        EditPageFixture::Pick(combo, index);
        return true;
    }
    template <class W>
    W* Get(const char* name) {
        // The lookup runs against the page as it is now. A rebuild makes new controls, so the
        // tests ask again by name afterwards instead of keeping a pointer.
        return edit->Control<W>(QString::fromLatin1(name));
    }
    QString LabelText(const char* name) {
        auto* label = Get<QLabel>(name);
        // The placeholder makes a missing label fail the comparison with a readable text instead
        // of a null dereference.
        return label ? label->text() : QStringLiteral("<none>");
    }
    // The four address bytes follow the seven header bytes, so the message must hold at least 11
    // bytes.
    static Address AddressOf(const platform::MidiMessage& m) { return {m[7], m[8], m[9], m[10]}; }
    void Shot(const QString& name) { EditPageFixture::Shot(edit, name); }

    Edit* edit = nullptr;
};

TEST_F(PcmSynthToneGui, TheCommonPageOpensFirstAndAKeyboardToggleOfLegatoIsSent) {
    EXPECT_EQ(edit->state.currentParameterPageIndex, COMMON);
    auto* legato = Get<QCheckBox>("cbEditTone_PCMSynthTone_Legato");
    ASSERT_NE(legato, nullptr);
    Shot(QStringLiteral("pcm-synth-common"));
    const bool before = legato->isChecked();
    const std::size_t from = Module().received.size();
    legato->setFocus();
    // A check box toggles when the space bar is released after a press, so both events are needed.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(legato, &press);
    QApplication::sendEvent(legato, &release);
    ASSERT_NE(legato->isChecked(), before);
    const auto sent = SentSince(from);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(AddressOf(sent[0]), (Address{0x19, 0x00, 0x00, 0x17}));
    EXPECT_EQ(sent[0][core::DT1_DATA_START], legato->isChecked() ? 1 : 0);
    EXPECT_EQ(Module().ParameterValue({0x19, 0x00, 0x00, 0x17}), legato->isChecked() ? 1 : 0);

    // A slider the user moves is sent and relabelled.
    auto* level = Get<QSlider>("slEditTone_PCMSynthTone_ToneLevel");
    ASSERT_NE(level, nullptr);
    level->setValue(100);
    EXPECT_EQ(LabelText("tbEditTone_PCMSynthTone_ToneLevel"), QStringLiteral("Tone level: 100"));
    EXPECT_EQ(Module().ParameterValue({0x19, 0x00, 0x00, 0x0E}), 100);
}

TEST_F(PcmSynthToneGui, ThePmtPageKeepsItsRangesOrderedAndItsSelectorRebuildsWithoutSending) {
    ASSERT_TRUE(ChoosePage(PMT));
    Shot(QStringLiteral("pcm-synth-pmt"));
    auto* lower = Get<QSlider>("slEditTone_PCMSynthTone_PMT_PMTKeyboardRangeLower");
    auto* upper = Get<QSlider>("slEditTone_PCMSynthTone_PMT_PMTKeyboardRangeUpper");
    ASSERT_TRUE(lower && upper);
    // Upper is put at 60 first so that lower at 70 is sure to cross it. The mark is taken after
    // this move, which keeps its own message out of the count.
    upper->setValue(60);
    std::size_t from = Module().received.size();
    lower->setValue(70);
    auto sent = SentSince(from);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(AddressOf(sent[0]), (Address{0x19, 0x00, 0x10, 0x06}));
    EXPECT_EQ(AddressOf(sent[1]), (Address{0x19, 0x00, 0x10, 0x07}));
    EXPECT_EQ(upper->value(), 70);
    // Key 60 is C4, so key 70, ten semitones higher, reads A#4.
    EXPECT_EQ(LabelText("tbEditTone_PCMSynthTone_PMT_PMTKeyboardRangeUpper"), QStringLiteral("PMT1 Keyboard Range Upper: A#4"));
    EXPECT_EQ(Module().ParameterValue({0x19, 0x00, 0x10, 0x07}), 70);

    from = Module().received.size();
    // The build count is taken before the pick. Waiting for it to grow and for the state to be
    // ready proves a finished rebuild, which the selector's index alone would not.
    const int builds = edit->pageBuilds;
    ASSERT_TRUE(Pick("cbEditTone_PCMSynthTone_PMT", 2));
    ASSERT_TRUE(RunUntil([&] { return edit->pageBuilds > builds && edit->state.Ready(); }));
    EXPECT_TRUE(SentSince(from).empty());
    // The selector counts from 0, so choice 2 shows the labels of PMT3.
    EXPECT_TRUE(LabelText("tbEditTone_PCMSynthTone_PMT_PMTVelocityRangeUpper").startsWith(QStringLiteral("PMT3 ")));
    // The entry chosen stays when the page is left and opened again.
    ASSERT_TRUE(ChoosePage(COMMON));
    ASSERT_TRUE(ChoosePage(PMT));
    EXPECT_EQ(Get<QComboBox>("cbEditTone_PCMSynthTone_PMT")->currentIndex(), 2);
}

TEST_F(PcmSynthToneGui, TheTvfEnvelopePageShowsThePartialsFilterEnvelope) {
    ASSERT_TRUE(ChoosePage(TVF_ENVELOPE));
    Shot(QStringLiteral("pcm-synth-tvf-envelope"));
    EXPECT_NE(Get<QComboBox>("cbEditTone_PCMSynthTone_TVFEnvelope_TVFEnvVelocityCurve"), nullptr);
    // The control names count the envelope times from 0 and the labels from 1, so TVFEnvTime0
    // reads "Time 1".
    auto* time = Get<QSlider>("slEditTone_PCMSynthTone_TVFEnvelope_TVFEnvTime0");
    ASSERT_NE(time, nullptr);
    time->setValue(100);
    EXPECT_EQ(LabelText("tbEditTone_PCMSynthTone_TVFEnvelope_TVFEnvTime0"), QStringLiteral("Time 1: 100"));
    EXPECT_EQ(Module().ParameterValue({0x19, 0x00, 0x20, 0x55}), 100);
    // Focusing the curve asks for its own help: its entry on page 6, the curve as sub-item.
    auto* curve = Get<QComboBox>("cbEditTone_PCMSynthTone_TVFEnvelope_TVFEnvVelocityCurve");
    // The event is sent straight to the control, so the test does not depend on the window being
    // active.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(curve, &focus);
    ASSERT_TRUE(edit->Help);
    const help::HelpItem* own = edit->Help->Table().Find(0, 6, "cbEditTone_PCMSynthTone_TVFEnvelope_TVFEnvVelocityCurve",
                                                         help::KeepTo8Bits(curve->currentIndex()));
    ASSERT_NE(own, nullptr);
    // The pointers are compared, so the help shown must be this very table entry and not another
    // one with equal text.
    EXPECT_EQ(edit->Help->LastShown(), own);
}

TEST_F(PcmSynthToneGui, TheMatrixSelectorRebuildsThePageForTheMatrixControlChosen) {
    ASSERT_TRUE(ChoosePage(MATRIX));
    Shot(QStringLiteral("pcm-synth-matrix-control"));
    // The first 24 characters end at the colon, which leaves out the value stored in the tone. The
    // control keeps the name MatrixControl1 whichever matrix control is shown, so the label is
    // what tells them apart.
    EXPECT_EQ(LabelText("tbEditTone_PCMSynthTone_MatrixControl1_MatrixControlSens1").left(24),
              QStringLiteral("Matrix Control 1 Sens 2:"));
    const std::size_t from = Module().received.size();
    const int builds = edit->pageBuilds;
    ASSERT_TRUE(Pick("cbEditTone_PCMSynthTone_MatrixControl_Page", 2));
    ASSERT_TRUE(RunUntil([&] { return edit->pageBuilds > builds && edit->state.Ready(); }));
    EXPECT_TRUE(SentSince(from).empty());
    EXPECT_EQ(edit->state.currentMatrixControlPage, 2);
    EXPECT_EQ(Get<QComboBox>("cbEditTone_PCMSynthTone_MatrixControl_Page")->currentIndex(), 2);
    EXPECT_EQ(LabelText("tbEditTone_PCMSynthTone_MatrixControl1_MatrixControlSens1").left(24),
              QStringLiteral("Matrix Control 3 Sens 2:"));
    ASSERT_TRUE(Pick("cbEditTone_PCMSynthTone_MatrixControl1_MatrixControlDestination1", 9));
    // Matrix control 3 starts at 3D with its source, followed by pairs of destination and sens, so
    // its second destination lies at 3D + 1 + 2 = 40.
    EXPECT_EQ(Module().ParameterValue({0x19, 0x00, 0x00, 0x40}), 9);
    Shot(QStringLiteral("pcm-synth-matrix-control-3"));
}

}  // namespace
}  // namespace velmora::editor
