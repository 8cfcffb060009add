// The Instrument page of a SuperNATURAL acoustic tone on the Edit page, against the simulated module:
// the rows of the tone's instrument, an instrument picked in its selector, and the help on focus.
#include "editor/edit_page.h"
#include "editor/edit_page_fixture.h"
#include "editor/sn_acoustic/instrument_page.h"
#include "editor/kit/tone_pages.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include <stdexcept>
#include <string>

namespace velmora::editor {
namespace {

using test::RunUntil;

// Writes a chosen instrument into the simulated module, opens the editor on it, then drives the
// page's widgets and checks both what they show and which messages reached the module. The
// instrument has to be in the module before the editor opens, because the page is built from what
// is read there. Messages are judged against a count taken just before the action, so earlier
// traffic does not matter. Picking an instrument rebuilds the page, so the tests wait for the
// build counter to rise and the state to be ready, then look the controls up again by name.
class SnAcousticEditPageTest : public EditPageFixture {
protected:
    // An acoustic tone on the given instrument in part 1, opened on the Instrument page.
    Edit* OpenOn(const SnAcousticInstrument& instrument) {
        // LoadTone returns an error text, and an empty one means success. This and a page that
        // does not open both come back as nullptr, so callers must check the result before using
        // it.
        if (!Module().LoadTone(0, 89, 64, 0).empty()) return nullptr;
        // The bank byte and the number byte sit at neighbouring addresses, 0x20 and 0x21, and
        // together select the instrument.
        Module().SetParameterValue({0x19, 0x02, 0x00, 0x20}, instrument.bankSelectLsb);
        Module().SetParameterValue({0x19, 0x02, 0x00, 0x21}, instrument.number);
        Edit* edit = Open();
        return edit && ChoosePage(edit, 1) ? edit : nullptr;
    }
    static const SnAcousticInstrument& Named(const std::string& bank, const std::string& name) {
        for (const auto& i : SnAcousticInstruments::Get().All())
            if (i.bank == bank && i.name == name) return i;
        // A misspelt name ends the test here instead of letting it go on with some other
        // instrument.
        throw std::runtime_error("no instrument " + name);
    }
};

TEST_F(SnAcousticEditPageTest, APianoAGuitarAndADrumShowTheirOwnControls) {
    struct Case {
        const char *bank, *name, *shot, *control;
    } cases[] = {
        {"INT", "Concert Grand", "edit-sn-acoustic-instrument-piano", "slEditTone_SuperNATURALAcousticTone_Instrument_StringResonance"},
        {"INT", "Nylon Guitar", "edit-sn-acoustic-instrument-guitar", "slEditTone_SuperNATURALAcousticTone_Instrument_StrumSpeedCC17"},
        {"INT", "Steel Drums", "edit-sn-acoustic-instrument-drum", "slEditTone_SuperNATURALAcousticTone_Instrument_RollSpeedCC17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before OpenOn, so the messages checked below include those sent while the editor
        // opens and reads the tone.
        const std::size_t before = Module().received.size();
        Edit* edit = OpenOn(Named(c.bank, c.name));
        ASSERT_NE(edit, nullptr);
        // Reading and building sent requests only.
        for (std::size_t i = before; i < Module().received.size(); ++i)
            EXPECT_NE(Module().received[i][6], core::COMMAND_DT1) << "a DT1 while the page was built";
        auto* bank = edit->Control<QComboBox>(QString::fromLatin1(SNA_BANK_SELECTOR));
        auto* number = edit->Control<QComboBox>(QString::fromLatin1(SNA_INSTRUMENT_SELECTOR));
        ASSERT_TRUE(bank && number);
        EXPECT_EQ(bank->currentText().toStdString(), c.bank);
        EXPECT_TRUE(number->currentText().endsWith(QString::fromLatin1(c.name)));
        EXPECT_NE(edit->Control<QWidget>(QString::fromLatin1(c.control)), nullptr);
        Shot(edit, QString::fromLatin1(c.shot));
        if (std::string(c.name) == "Concert Grand") {
            edit->cbEditTone_ParameterPages->setCurrentIndex(0);
            // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the
            // test emits it itself.
            emit edit->cbEditTone_ParameterPages->activated(0);
            // Ready alone could still hold for the page being left, so the wait also asks for page
            // index 0.
            ASSERT_TRUE(RunUntil([&] { return edit->state.Ready() && edit->state.currentParameterPageIndex == 0; }));
            EXPECT_NE(edit->Control<QSlider>(QStringLiteral("slEditTone_SuperNATURALAcousticTone_Common_VibratoDelay")), nullptr);
            Shot(edit, QStringLiteral("edit-sn-acoustic-common"));
        }
        ASSERT_TRUE(Return(edit));
    }
}

TEST_F(SnAcousticEditPageTest, PickingAnInstrumentSendsItsTwoBytesAndShowsItsControls) {
    Edit* edit = OpenOn(Named("INT", "Concert Grand"));
    ASSERT_NE(edit, nullptr);
    auto* number = edit->Control<QComboBox>(QString::fromLatin1(SNA_INSTRUMENT_SELECTOR));
    ASSERT_NE(number, nullptr);
    const SnAcousticInstrument& organ = Named("INT", "TW Organ");
    const std::size_t before = Module().received.size();
    const int builds = edit->pageBuilds;
    // An instrument's position is used directly as its row in the selector.
    number->setCurrentIndex(organ.position);
    emit number->activated(organ.position);
    ASSERT_TRUE(RunUntil([&] { return edit->pageBuilds > builds && edit->state.Ready(); }));
    // Exactly one message means both bytes travel together and the rebuilt page is shown without
    // reading the tone again.
    ASSERT_EQ(Module().received.size(), before + 1);
    EXPECT_EQ(Module().received.back(),
              core::SystemExclusiveDT1Message(Address{0x19, 0x02, 0x00, 0x20}, Bytes{organ.bankSelectLsb, organ.number}));
    EXPECT_NE(edit->Control<QComboBox>(QStringLiteral("cbEditTone_SuperNATURALAcousticTone_Instrument_HarmonicBar16")),
              nullptr);
    // StringResonance belongs to the piano, so finding it here would mean the old instrument's
    // rows were kept.
    EXPECT_EQ(edit->ShownPage().Find("slEditTone_SuperNATURALAcousticTone_Instrument_StringResonance"), nullptr);
    // The page shows what the module now holds.
    auto* recharge = edit->Control<QSlider>(QStringLiteral("slEditTone_SuperNATURALAcousticTone_Instrument_PercussionRechargeTime"));
    ASSERT_NE(recharge, nullptr);
    EXPECT_EQ(recharge->value(), *Module().ParameterValue({0x19, 0x02, 0x00, 0x34}));
    EXPECT_EQ(recharge->maximum(), 10);
    // A move at the slider's end is in the organ's range.
    recharge->setValue(recharge->maximum());
    // Read without waiting: the move must have reached the module by the time setValue returns.
    // The slider's 10 is also the stored 10, with no offset between them.
    EXPECT_EQ(*Module().ParameterValue({0x19, 0x02, 0x00, 0x34}), 10);
    EXPECT_EQ(edit->Control<QLabel>(QStringLiteral("tbEditTone_SuperNATURALAcousticTone_Instrument_PercussionRechargeTime"))->text(),
              QStringLiteral("Percussion Recharge Time: 10"));
    Shot(edit, QStringLiteral("edit-sn-acoustic-instrument-organ"));
}

TEST_F(SnAcousticEditPageTest, FocusShowsTheControlsOwnHelpWhateverTheInstrumentShows) {
    Edit* edit = OpenOn(Named("INT", "TW Organ"));
    ASSERT_NE(edit, nullptr);
    auto* bar8 = edit->Control<QComboBox>(QStringLiteral("cbEditTone_SuperNATURALAcousticTone_Instrument_HarmonicBar8"));
    ASSERT_NE(bar8, nullptr);
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    // Delivered straight to the widget, so the help can be checked without an active window or a
    // real change of focus. sendEvent returns only after the event is handled, which lets the
    // event live on the stack.
    QApplication::sendEvent(bar8, &event);
    EXPECT_EQ(edit->HelpGrid->HeadingText(), QStringLiteral("SuperNATURAL Acoustic Tone"));
    EXPECT_TRUE(edit->HelpGrid->tbEditToneHelpsText->text().contains(QStringLiteral("Harmonic Bar 8'")));
}

// A keyboard user walks the instruments with the arrow keys: each step rebuilds the page, and the
// focus stays on the instrument selector, so the next step is the next instrument of the same
// part, not another part (which would read another tone).
TEST_F(SnAcousticEditPageTest, ArrowKeysOnTheInstrumentSelectorWalkTheInstrumentsOfThePart) {
    Edit* edit = OpenOn(Named("INT", "Concert Grand"));
    ASSERT_NE(edit, nullptr);
    frame->activateWindow();
    // Qt reports a focus widget only in the active window, so setting the focus before this would
    // make the next check fail.
    ASSERT_TRUE(RunUntil([&] { return QApplication::activeWindow() == frame.get(); }));
    auto* number = edit->Control<QComboBox>(QString::fromLatin1(SNA_INSTRUMENT_SELECTOR));
    ASSERT_NE(number, nullptr);
    number->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), number);
    const auto& bank = SnAcousticInstruments::Get().OfBank("INT");
    const int first = Named("INT", "Concert Grand").position;
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        // The bank's list has to be in selector order: from position p, the three steps expect the
        // entries p+1, p+2 and p+3.
        const SnAcousticInstrument& next = *bank[static_cast<std::size_t>(first + step)];
        const std::size_t before = Module().received.size();
        const int builds = edit->pageBuilds;
        // The key goes to whatever holds the focus now, not to a remembered selector, so focus
        // lost in a rebuild shows up as a failure.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        // Here the combo box changes its row and emits activated by itself, so nothing is emitted
        // by hand.
        QApplication::sendEvent(focused, &down);
        ASSERT_TRUE(RunUntil([&] { return edit->pageBuilds > builds && edit->state.Ready(); }));
        // The one message is the instrument's two bytes; no part change, no read.
        ASSERT_EQ(Module().received.size(), before + 1);
        EXPECT_EQ(Module().received.back(),
                  core::SystemExclusiveDT1Message(Address{0x19, 0x02, 0x00, 0x20}, Bytes{next.bankSelectLsb, next.number}));
        EXPECT_EQ(edit->state.currentPart, 0);
        EXPECT_EQ(edit->cbEditTone_PartSelector->currentIndex(), 0);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // Compared by object name, since a rebuild may put a new widget in the old one's place.
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), SNA_INSTRUMENT_SELECTOR);
        auto* shown = edit->Control<QComboBox>(QString::fromLatin1(SNA_INSTRUMENT_SELECTOR));
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->currentText().endsWith(QString::fromStdString(next.name)));
    }
}

}  // namespace
}  // namespace velmora::editor
