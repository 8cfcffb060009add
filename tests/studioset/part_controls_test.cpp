// The part pages against the simulated module: every control moved to both ends of its range reaches
// the module in range, at the block of the part shown (the phase lock at its receive channel's), and
// shows the same value once the part is read again; showing the pages sends nothing.
#include "editor/kit/page.h"
#include "model/parameter_table.h"
#include "part_panel_fixture.h"
#include "studioset/parts/part_controls.h"
#include "support/test_output.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QSlider>

namespace velmora::studioset {
namespace {

using test::PartPanelTest;
namespace kit = editor::kit;

// Where the module keeps a parameter of the part, or of the MIDI channel the part receives on.
sim::Address AddressOf(const model::MapParameter& p, int part, int channel) {
    // The third address byte picks the block: the part's own at 0x20, its EQ at 0x50, and for the
    // remaining block the channel's at 0x10. Both numbers count from 0, so part 16 is at 0x2F and
    // 0x5F, and channel 4 at 0x13. Only that last case uses the channel.
    const int third = p.block == "FP" ? 0x20 + part : p.block == "FPEQ" ? 0x50 + part : 0x10 + channel;
    return {0x18, 0x00, static_cast<std::uint8_t>(third), static_cast<std::uint8_t>(p.offset)};
}

// Adds the round trip to the panel fixture: Move works a control and says what to expect,
// ReadPartAgain brings the module's values back into the model, and Shown reads the control once
// the caller has shown the part again.
class PartControls : public PartPanelTest {
protected:
    // Moves the control to one end as the user does; gives the value the module should then hold,
    // and the value the control shows for it.
    struct End {
        // The raw value on the map's scale: 0 for a pan at its left end.
        int stored = 0;
        // The control's own scale: -64 for that same pan, the index for a list, 1 or 0 for a box.
        int shown = 0;
    };
    // Looks the widget up by name, first as a slider, then as a list, then as a box. The control's
    // page must have been shown before, since a page is built only then.
    End Move(const kit::Control& c, bool high, int part) {
        const QString name = QString::fromStdString(c.name);
        const auto& p = *c.parameter;
        if (auto* slider = panel->findChild<QSlider*>(name)) {
            // The target comes from the slider's own range but the expected stored value from the
            // map, so a slider whose range does not match the map's fails the comparison with the
            // module.
            const int target = high ? slider->maximum() : slider->minimum();
            // Qt signals a slider's value only when it changes. A slider already at its end is
            // first put one step inside, so 127 goes to 126 and back, and the last setValue is a
            // real move.
            if (slider->value() == target) slider->setValue(high ? target - 1 : target + 1);
            slider->setValue(target);
            return {high ? p.max : p.min, target};
        }
        if (auto* combo = panel->findChild<QComboBox*>(name)) {
            // The index is returned as the stored value below, which holds only if the map's range
            // starts at 0.
            EXPECT_EQ(p.min, 0) << c.name;
            EXPECT_EQ(combo->count(), p.max - p.min + 1) << c.name << ": a list entry for every value of the map";
            const int index = high ? combo->count() - 1 : 0;
            // Choosing a channel whose number differs from the part's asks a question, and the
            // answer must be waiting before the signal is raised. For part 9 both ends, 0 and 15,
            // differ from 8; for part 1 only the top does.
            if (c.name == kReceiveChannelControl && index != part) dialogs.QueueAnswer(0);  // "Yes"
            combo->setCurrentIndex(index);
            // Setting the index from code does not raise activated, which Qt keeps for the user's
            // choice, so it is raised by hand.
            emit combo->activated(index);
            return {index, index};
        }
        auto* box = panel->findChild<QCheckBox*>(name);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method has to
        // return an End.
        EXPECT_NE(box, nullptr) << c.name;
        if (box == nullptr) return {};
        // Leaves the box in the opposite state, so the click after it is a change into the wanted
        // one. To tick a ticked box takes two clicks, an unticked one only the last.
        if (box->isChecked() == high) box->click();
        box->click();
        return {high ? p.max : p.min, high ? 1 : 0};
    }
    // Gives the value in the same terms as End::shown, so the two can be compared. A name that is
    // found as none of the three kinds gives 0.
    int Shown(const kit::Control& c) {
        const QString name = QString::fromStdString(c.name);
        if (auto* slider = panel->findChild<QSlider*>(name)) return slider->value();
        if (auto* combo = panel->findChild<QComboBox*>(name)) return combo->currentIndex();
        auto* box = panel->findChild<QCheckBox*>(name);
        return box && box->isChecked() ? 1 : 0;
    }
    // Refreshes the model only; the caller still has to call ShowPart. All channels are read
    // because the phase lock belongs to the receive channel, which a move may just have changed.
    void ReadPartAgain(int part) {
        ReadBlock(model::StudioSetBlock::Part, part);
        ReadBlock(model::StudioSetBlock::PartEQ, part);
        for (int channel = 0; channel < model::StudioSet::kChannels; ++channel) ReadBlock(model::StudioSetBlock::Midi, channel);
    }
};

// For each control and each end: move it, compare the module's value, read the part back, show it
// and compare the control. The last two steps show that the value survives the way through the
// module and is not just left over in the widget.
TEST_F(PartControls, EveryControlReachesItsPartAtBothEndsAndReadsBack) {
    // Part 9 receives on channel 4: its phase lock is that channel's.
    ASSERT_TRUE(Module().SetParameterValue({0x18, 0x00, 0x28, 0x00}, 3));
    // Read after the module was changed, so that the model knows part 9's channel before the panel
    // opens.
    ReadParts();
    Open();
    const auto& pages = PartPages();
    // The first, a middle and the last part, at blocks 0x20, 0x28 and 0x2F.
    for (const int part : {0, 8, 15}) {
        SCOPED_TRACE("part " + std::to_string(part + 1));
        ShowPart(part);
        for (int page = 0; page < kPartPageCount; ++page) {
            // Has to come before Move, which finds only controls of pages already built.
            panel->ShowPage(page);
            for (const kit::Control& c : pages[static_cast<std::size_t>(page)].page.controls) {
                for (const bool high : {false, true}) {
                    SCOPED_TRACE(c.name + (high ? " at its top" : " at its bottom"));
                    const End end = Move(c, high, part);
                    // Asked of the module after the move, since the move may have been of the
                    // receive channel itself. That control is left at its top, index 15, so a
                    // phase lock moved after it is expected at 0x1F.
                    const int channel = Module().ReceiveChannel(part);
                    EXPECT_EQ(Module().ParameterValue(AddressOf(*c.parameter, part, channel)), end.stored);
                    ReadPartAgain(part);
                    // Puts the values just read into the controls; without it the next line would
                    // only see what Move left there.
                    panel->ShowPart();
                    EXPECT_EQ(Shown(c), end.shown);
                }
            }
        }
        // An answer left over would mean that a channel change expected to ask did not, and that
        // answer would then go to some later question.
        EXPECT_TRUE(dialogs.script.empty());
    }
    // Nothing reached another part: part 2 is as the module made it.
    EXPECT_EQ(Module().ParameterValue({0x18, 0x00, 0x21, 0x09}), 100);
}

// The addresses and data are written out here instead of taken from the map, so an offset or a
// scale that is wrong in the map shows up even where panel and module agree with each other.
TEST_F(PartControls, AMoveSendsTheModulesBytesAndLabelsTheValueAsShown) {
    struct Case {
        // Counted from 0, so 15 is part 16.
        int part;
        const char* control;
        int value;  // the slider's position, the list entry, or the box ticked (1) or not (0)
        // The third address byte with the part or channel already added: 0x5F is the EQ of part
        // 16.
        std::uint8_t block;
        std::uint8_t offset;
        // What follows the address, without the checksum; two bytes where the value is sent as
        // nibbles.
        core::Bytes data;
        const char* label;  // none for a list or a box
    };
    // Worked values: pan -64 is sent as -64 + 64 = 0, coarse tune -12 as 52 = 0x34, high gain 3 as
    // 3 + 15 = 18 = 0x12. Portamento time 100 is 0x64, sent as 06 04; its top value 128 and pitch
    // bend's 25 read "Tone" in place of a number. The phase lock rows count on parts 1 and 16
    // receiving on channels 1 and 16.
    const Case cases[] = {
        {0, "slStudioSetPartSettings1Pan", -64, 0x20, 0x0A, {0x00}, "Pan -64"},
        {0, "slStudioSetPartSettings1Pan", 63, 0x20, 0x0A, {0x7F}, "Pan 63"},
        {0, "slStudioSetPartSettings1CoarseTune", -12, 0x20, 0x0B, {0x34}, "Coarse tune -12"},
        {15, "slStudioSetPartSettings1Level", 100, 0x2F, 0x09, {0x64}, "Level 100"},
        {2, "slStudioSetPartSettings1PortamentoTime", 100, 0x22, 0x11, {0x06, 0x04}, "Portamento time 100"},
        {2, "slStudioSetPartSettings1PortamentoTime", 127, 0x22, 0x11, {0x07, 0x0F}, "Portamento time 127"},
        {2, "slStudioSetPartSettings1PortamentoTime", 128, 0x22, 0x11, {0x08, 0x00}, "Portamento time Tone"},
        {0, "slStudioSetPartSettings1PitchBendRange", 24, 0x20, 0x0F, {0x18}, "Pitch bend range 24"},
        {0, "slStudioSetPartSettings1PitchBendRange", 25, 0x20, 0x0F, {0x19}, "Pitch bend range Tone"},
        {15, "cbStudioSetPartSettings1Receive", 0, 0x2F, 0x01, {0x00}, nullptr},
        {15, "cbStudioSetPartSettings1Receive", 1, 0x2F, 0x01, {0x01}, nullptr},
        {0, "cbStudioSetPartEffectsOutputAssign", 1, 0x20, 0x29, {0x01}, nullptr},
        {0, "slStudioSetPartEQHighGain", 3, 0x50, 0x07, {0x12}, "High gain 3"},
        {1, "slStudioSetPartEQLowGain", -3, 0x51, 0x02, {0x0C}, "Low gain -3"},
        {15, "slStudioSetPartEQLowGain", -15, 0x5F, 0x02, {0x00}, "Low gain -15"},
        {2, "slStudioSetPartEQMidGain", 0, 0x52, 0x04, {0x0F}, "Mid gain 0"},
        {0, "slStudioSetPartEQHighGain", 15, 0x50, 0x07, {0x1E}, "High gain 15"},
        {1, "cbStudioSetPartEQSwitch", 1, 0x51, 0x00, {0x01}, nullptr},
        {0, "cbStudioSetPartEQSwitch", 0, 0x50, 0x00, {0x00}, nullptr},
        {0, "cbStudioSetPartEQLoqFreq", 1, 0x50, 0x01, {0x01}, nullptr},
        {4, "cbStudioSetPartEQMidFreq", 16, 0x54, 0x03, {0x10}, nullptr},
        {0, "cbStudioSetPartEQMidQ", 4, 0x50, 0x05, {0x04}, nullptr},
        {15, "cbStudioSetPartEQHighFreq", 2, 0x5F, 0x06, {0x02}, nullptr},
        {0, "slStudioSetPartMotionalSurroundLR", 0, 0x20, 0x44, {0x40}, "L-R 0"},
        {15, "slStudioSetPartMotionalSurroundFB", -64, 0x2F, 0x46, {0x00}, "F-B 64B"},
        {2, "slStudioSetPartMotionalSurroundWidth", 32, 0x22, 0x48, {0x20}, "Width 32"},
        {0, "slStudioSetPartMotionalSurroundAmbienceSendLevel", 127, 0x20, 0x49, {0x7F}, "Ambience send level 127"},
        {0, "cbStudioSetPartMidiReceiveHold1", 0, 0x20, 0x42, {0x00}, nullptr},
        {9, "cbStudioSetPartMidiReceiveProgramChange", 0, 0x29, 0x39, {0x00}, nullptr},
        {15, "cbStudioSetPartMidiReceiveBankSelect", 1, 0x2F, 0x3A, {0x01}, nullptr},
        {1, "cbStudioSetPartMidiReceiveVolume", 0, 0x21, 0x3F, {0x00}, nullptr},
        {0, "cbStudioSetPartMidiPhaseLock", 1, 0x10, 0x00, {0x01}, nullptr},
        {15, "cbStudioSetPartMidiPhaseLock", 1, 0x1F, 0x00, {0x01}, nullptr},
        {3, "slStudioSetPartScaleTuneCi", 6, 0x23, 0x2E, {0x46}, "C# 6"},
        {15, "slStudioSetPartScaleTuneB", 63, 0x2F, 0x38, {0x7F}, "B 63"},
        {5, "slStudioSetPartScaleTuneC", -64, 0x25, 0x2D, {0x00}, "C -64"},
        {0, "cbStudioSetPartScaleTuneType", 2, 0x20, 0x2B, {0x02}, nullptr},
        {0, "cbStudioSetPartScaleTuneKey", 11, 0x20, 0x2C, {0x0B}, nullptr},
        {0, "slStudioSetPartKeyboardOctaveShift", -3, 0x20, 0x1B, {0x3D}, "Octave shift -3"},
        {0, "slStudioSetPartKeyboardOctaveShift", 3, 0x20, 0x1B, {0x43}, "Octave shift 3"},
        {3, "slStudioSetPartKeyboardVelocitySenseOffset", 0, 0x23, 0x1C, {0x40}, "Velocity sense offset 0"},
        {3, "slStudioSetPartKeyboardVelocitySenseOffset", -63, 0x23, 0x1C, {0x01}, "Velocity sense offset -63"},
        {15, "cbStudioSetPartKeyboardMute", 1, 0x2F, 0x25, {0x01}, nullptr},
        {0, "cbStudioSetPartKeyboardVelocityCurveType", 0, 0x20, 0x43, {0x00}, nullptr},
        {0, "slStudioSetPartKeyboardRangeUpper", 127, 0x20, 0x1E, {0x7F}, "Range upper 127"},
        {0, "slStudioSetPartKeyboardFadeWidthUpper", 5, 0x20, 0x20, {0x05}, "Fade width uppper 5"},
        {0, "slStudioSetPartKeyboardVelocityFadeWidthLower", 7, 0x20, 0x23, {0x07}, "Vel. fade width lower 7"},
    };
    ReadParts();
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " of part " + std::to_string(c.part + 1) + " at " + std::to_string(c.value));
        ShowPart(c.part);
        // The part is chosen first, then the page of the control, so the lookup below finds the
        // widget with this part's value in it.
        ShowPageOf(c.control);
        const QString name = QString::fromLatin1(c.control);
        if (auto* slider = panel->findChild<QSlider*>(name)) {
            // Makes sure that the next line is a change, as Qt signals nothing for an equal value.
            // At the minimum the detour goes up, since one below would be clamped back: -64 goes
            // to -63 and returns.
            if (slider->value() == c.value) slider->setValue(c.value == slider->minimum() ? c.value + 1 : c.value - 1);
            slider->setValue(c.value);
        } else if (auto* combo = panel->findChild<QComboBox*>(name)) {
            combo->setCurrentIndex(c.value);
            // Raised by hand, as setCurrentIndex alone does not count as the user's choice.
            emit combo->activated(c.value);
        } else if (auto* box = panel->findChild<QCheckBox*>(name)) {
            // A box already in the wanted state is clicked away from it first, so that the second
            // click sends the wanted value.
            if (box->isChecked() == (c.value != 0)) box->click();
            box->click();
        } else {
            // Goes on to the next row; the comparison below would otherwise look at the message of
            // the row before.
            ADD_FAILURE() << "no such control";
            continue;
        }
        // Only the last message is compared, since the detour above may have sent one of its own.
        // The expected message is built whole, so header and checksum count too.
        EXPECT_EQ(Module().received.back(),
                  core::SystemExclusiveDT1Message(core::Address{0x18, 0x00, c.block, c.offset}, c.data));
        if (c.label != nullptr) {
            // Read without a new read of the part, so the label has to follow the move itself.
            EXPECT_EQ(Find<QLabel>(kit::LabelNameOf(c.control).c_str())->text().toStdString(), c.label);
        }
    }
    // No row touches the receive channel, the control for which Move queues an answer.
    EXPECT_TRUE(dialogs.asked.empty());
}

// Part and channel differ here on purpose: part 9 has index 8 and its channel index 3, so a lock
// looked up by part would be found at 0x18 instead of 0x13.
TEST_F(PartControls, ThePhaseLockShownAndWrittenIsThatOfThePartsReceiveChannel) {
    ASSERT_TRUE(Module().SetParameterValue({0x18, 0x00, 0x28, 0x00}, 3));  // part 9 on channel 4
    ASSERT_TRUE(Module().SetParameterValue({0x18, 0x00, 0x13, 0x00}, 1));
    // Brings both changes, the channel and its lock, into the model before the panel opens on part
    // 9.
    ReadParts();
    Open(8);
    panel->ShowPage(static_cast<int>(PartPageIndex::Midi));
    auto* lock = Find<QCheckBox>("cbStudioSetPartMidiPhaseLock");
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->isChecked());
    // The box was ticked, so the click writes 0.
    lock->click();
    EXPECT_EQ(Module().received.back(),
              core::SystemExclusiveDT1Message(core::Address{0x18, 0x00, 0x13, 0x00}, core::Bytes{0}));
    // The model's entry is chosen by channel as well, index 3 and not 8.
    EXPECT_EQ(model.set.Midi[3]->PhaseLock, false);
    // Channel 9, which has the part's own number, still holds 0. Its lock is set to 1 further
    // down, which would hide a stray write if this were checked later.
    EXPECT_EQ(Module().ParameterValue({0x18, 0x00, 0x18, 0x00}), 0);

    // Moved to channel 9, it shows and writes channel 9's.
    ASSERT_TRUE(Module().SetParameterValue({0x18, 0x00, 0x18, 0x00}, 1));
    // The model must know the new lock before the part moves to channel 9, for the box is filled
    // from the model.
    ReadBlock(model::StudioSetBlock::Midi, 8);
    auto* channel = Find<QComboBox>("cbStudioSetPartSettings1ReceiveChannel");
    // Index 8 is the part's own number, so no question comes up and no answer is queued.
    channel->setCurrentIndex(8);
    emit channel->activated(8);
    // Found again by name, so the test does not depend on the earlier widget outliving the change
    // of channel.
    EXPECT_TRUE(Find<QCheckBox>("cbStudioSetPartMidiPhaseLock")->isChecked());
    Find<QCheckBox>("cbStudioSetPartMidiPhaseLock")->click();
    EXPECT_EQ(Module().ParameterValue({0x18, 0x00, 0x18, 0x00}), 0);
    // Channel 4 keeps the 0 written earlier; a click still tied to the old channel would have
    // changed it.
    EXPECT_EQ(Module().ParameterValue({0x18, 0x00, 0x13, 0x00}), 0);
}

// Raw values are put straight into the model, with no message involved, and the panel is opened on
// them. This checks the way from stored to shown value alone.
TEST_F(PartControls, ShowTheirValuesOnTheMapsScaleAndUnknownOnesAsUnknown) {
    ReadParts();
    auto& main = *model.set.PartMainSettings[0];
    // Shown less 64: 52 - 64 = -12.
    main.CoarseTune = 52;
    main.PitchBendRange = 25;
    main.PortamentoTime = 128;
    // An empty optional is a value not known, which differs from 0: the label then ends after its
    // name and the slider is disabled.
    main.Level.reset();
    // The middle of the scale: 64 - 64 = 0.
    model.set.PartKeyboard[0]->VelocitySenseOffset = 64;
    // The EQ gains are shifted by 15: 12 - 15 = -3.
    model.set.PartEQ[0]->EqLowGain = 12;
    Open();
    struct Case {
        const char* slider;
        // The slider's ends as shown, after the shift, not as stored.
        int min, max;
        const char* label;
    };
    // Rows for parameters not set above, such as width and fine tune, expect what the part held
    // when it was read. The velocity sense offset stops at -63, not -64, and the two sliders with
    // a "Tone" position have it as their last step.
    const Case cases[] = {
        {"slStudioSetPartKeyboardVelocitySenseOffset", -63, 63, "Velocity sense offset 0"},
        {"slStudioSetPartMotionalSurroundWidth", 0, 32, "Width 10"},
        {"slStudioSetPartSettings1CoarseTune", -48, 48, "Coarse tune -12"},
        {"slStudioSetPartSettings1FineTune", -50, 50, "Fine tune 0"},
        {"slStudioSetPartSettings1PitchBendRange", 0, 25, "Pitch bend range Tone"},
        {"slStudioSetPartSettings1PortamentoTime", 0, 128, "Portamento time Tone"},
        {"slStudioSetPartEQLowGain", -15, 15, "Low gain -3"},
        {"slStudioSetPartKeyboardOctaveShift", -3, 3, "Octave shift 0"},
        {"slStudioSetPartSettings1Level", 0, 127, "Level "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        // Builds the page if it is not there yet; the lookup below depends on it.
        ShowPageOf(c.slider);
        auto* slider = Find<QSlider>(c.slider);
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->minimum(), c.min);
        EXPECT_EQ(slider->maximum(), c.max);
        const auto label = kit::LabelNameOf(c.slider);
        auto* text = Find<QLabel>(label.c_str());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text().toStdString(), c.label);
    }
    ShowPageOf("slStudioSetPartSettings1Level");
    EXPECT_FALSE(Find<QSlider>("slStudioSetPartSettings1Level")->isEnabled()) << "an unknown level is not offered";
    // The pan of the same part is known, so one unknown value disables its own control and not the
    // whole page.
    EXPECT_TRUE(Find<QSlider>("slStudioSetPartSettings1Pan")->isEnabled());
}

// Filling sliders, lists and boxes changes their values, and Qt signals that just as it does a
// user's move. The panel has to tell the two apart, or showing a part would write to the module.
TEST_F(PartControls, BuildingAndShowingAnyPageSendsNothing) {
    // Part 9 receives on channel 4: showing it is no move to another channel, so nothing asks.
    ASSERT_TRUE(Module().SetParameterValue({0x18, 0x00, 0x28, 0x00}, 3));
    ReadParts();
    // Counted after the set-up, so only what the panel does from here on matters.
    const auto before = Module().received.size();
    Open(8);
    for (const int part : {0, 8, 15}) {
        ShowPart(part);
        // Goes through all pages for each part, so that both the first filling and the refilling
        // for another part are covered.
        for (int page = kPartPageCount - 1; page >= 0; --page) panel->ShowPage(page);
    }
    // Locking and unlocking changes whether the controls take input; it must not pass for a move
    // of any of them.
    panel->SetEditable(false);
    panel->SetEditable(true);
    EXPECT_EQ(Module().received.size(), before);
    EXPECT_TRUE(dialogs.asked.empty());
    // A part not read shows that it is not, and offers nothing.
    model.set.PartEQ[3].reset();
    // The EQ block is emptied before the part is shown, so the panel meets the missing block while
    // it builds.
    ShowPart(3);
    panel->ShowPage(static_cast<int>(PartPageIndex::EQ));
    // The EQ page had this list when it was shown for the parts above, so finding none means that
    // its controls were taken away and not just disabled.
    EXPECT_EQ(Find<QComboBox>("cbStudioSetPartEQMidFreq"), nullptr);
    EXPECT_EQ(Module().received.size(), before);
}

// A page out of view is built when it is shown, with the part shown then: not as it was built
// for another part before.
TEST_F(PartControls, APageOutOfViewShowsThePartShownWhenItIsShown) {
    // Parts 1 and 6 get different low gains, 0 and the raw 12 that shows as -3, so a page left
    // over from part 1 can be told from a fresh one.
    ReadParts();
    model.set.PartEQ[5]->EqLowGain = 12;
    Open();
    panel->ShowPage(static_cast<int>(PartPageIndex::EQ));
    // Shows that the page was really built for part 1; without that the check at the end would
    // prove nothing about a page built before.
    ASSERT_EQ(Find<QSlider>("slStudioSetPartEQLowGain")->value(), 0) << "part 1's";
    // Takes the EQ page out of view, so that the change of part below happens while it is hidden.
    panel->ShowPage(static_cast<int>(PartPageIndex::Settings1));
    ShowPart(5);
    panel->ShowPage(static_cast<int>(PartPageIndex::EQ));
    EXPECT_EQ(Find<QSlider>("slStudioSetPartEQLowGain")->value(), -3);
    // The label is checked too, as it is a widget of its own beside the slider.
    EXPECT_EQ(Find<QLabel>("tbStudioSetPartEQLowGain")->text(), QStringLiteral("Low gain -3"));
}

// Steps through the page indices and checks each time which page widgets are visible, then tries
// the two indices just outside the range.
TEST_F(PartControls, EachPageIndexShowsThatPageAloneAndAnotherIndexKeepsThePageShown) {
    ReadParts();
    Open();
    const auto& pages = PartPages();
    // Checks all pages, not only the wanted one, so that a second page left visible fails as well.
    const auto expectShown = [&](int shown) {
        for (int page = 0; page < kPartPageCount; ++page) {
            SCOPED_TRACE(pages[static_cast<std::size_t>(page)].objectName.data());
            // The page's own widget must exist whether or not it has been shown; only its controls
            // wait for that.
            auto* widget = Find<QWidget>(pages[static_cast<std::size_t>(page)].objectName.data());
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->isVisible(), page == shown);
            // The page of that name holds that page's controls (a page is built when it is shown).
            const std::string& first = pages[static_cast<std::size_t>(page)].page.controls.front().name;
            if (page == shown) {
                // Searched inside the page widget and not the panel, so that a control built into
                // the wrong page is not found here.
                EXPECT_NE(widget->findChild<QWidget*>(QString::fromStdString(first)), nullptr) << first;
            }
        }
    };
    // From the last page down, so the order of building differs from the order of the pages.
    for (int page = kPartPageCount - 1; page >= 0; --page) {
        panel->ShowPage(page);
        expectShown(page);
    }
    panel->ShowPage(static_cast<int>(PartPageIndex::EQ));
    // One past the last page, as indices end at kPartPageCount - 1; with the -1 below it covers
    // both sides of the range.
    panel->ShowPage(kPartPageCount);
    panel->ShowPage(-1);
    expectShown(static_cast<int>(PartPageIndex::EQ));
}

// Three ways for a change to come to nothing: no entry chosen, the panel locked, the sending
// failed. After each, the control must be back at the model's value, and only the last counts as a
// failure.
TEST_F(PartControls, ChangesThatAreNotTakenOrNotSentLeaveModelAndControlAsTheyWere) {
    ReadParts();
    Open();
    // Records each SendFailed signal, so the test can tell a change that was refused from one that
    // was tried and lost.
    QSignalSpy failed(panel.get(), &PartPanel::SendFailed);
    const auto before = Module().received.size();

    // No entry chosen: nothing to send.
    auto* poly = Find<QComboBox>("cbStudioSetPartSettings1MonoPoly");
    // An index of -1 clears the list's choice. The panel has to put back entry 2, the one the part
    // was read with.
    poly->setCurrentIndex(-1);
    emit poly->activated(-1);
    EXPECT_EQ(poly->currentIndex(), 2);
    // Not editable (a read runs): the move is not taken.
    panel->SetEditable(false);
    Find<QSlider>("slStudioSetPartSettings1Level")->setValue(30);
    // The slider itself did move to 30, so the panel must set it back for the screen to agree with
    // the model.
    EXPECT_EQ(Find<QSlider>("slStudioSetPartSettings1Level")->value(), 100);
    panel->SetEditable(true);
    EXPECT_EQ(Module().received.size(), before);
    // A move refused while locked was not tried, so no failure is reported.
    EXPECT_EQ(failed.count(), 0);

    // The link lost: the module did not get it, so the model keeps what the module has.
    failSends = true;
    // The slider stands at 100 again after the refused move, so 30 is a change and is signalled.
    Find<QSlider>("slStudioSetPartSettings1Level")->setValue(30);
    EXPECT_EQ(failed.count(), 1);
    // Model, slider and label must agree on the old value; if the model kept 30, it would claim
    // something the module does not hold.
    EXPECT_EQ(model.set.PartMainSettings[0]->Level, 100);
    EXPECT_EQ(Find<QSlider>("slStudioSetPartSettings1Level")->value(), 100);
    EXPECT_EQ(Find<QLabel>("tbStudioSetPartSettings1Level")->text(), QStringLiteral("Level 100"));
    EXPECT_EQ(Module().received.size(), before);

    failSends = false;
    // The same move once more, now with the link back: it works only because the failed one put
    // the slider back to 100.
    Find<QSlider>("slStudioSetPartSettings1Level")->setValue(30);
    EXPECT_EQ(Find<QLabel>("tbStudioSetPartSettings1Level")->text(), QStringLiteral("Level 30"));
    EXPECT_EQ(Module().ParameterValue({0x18, 0x00, 0x20, 0x09}), 30);
}

// Looks each name up in the whole panel after all pages are built, so a name used twice, on one
// page or on two, is caught along with a missing one.
TEST_F(PartControls, EveryNamedElementOfThePartSideIsThereOnceAndOfItsKind) {
    // The widget class expected under a name. The name's prefix does not tell it: "cb" stands
    // before lists, check boxes and the search field alike.
    enum Kind { LABEL, SLIDER, COMBO, CHECK, TEXT_BOX, LIST };
    struct Element {
        const char* name;
        Kind kind;
    };
    // When a control is added, renamed or changed to another kind of widget, its row here has to
    // follow. Labels have rows of their own, because each is a separate widget.
    const Element elements[] = {
        {"tbStudioSetPartEQHighGain", LABEL},
        {"slStudioSetPartEQHighGain", SLIDER},
        {"tbStudioSetPartEQHighFreq", LABEL},
        {"cbStudioSetPartEQHighFreq", COMBO},
        {"tbStudioSetPartEQMidQ", LABEL},
        {"cbStudioSetPartEQMidQ", COMBO},
        {"tbStudioSetPartEQMidGain", LABEL},
        {"slStudioSetPartEQMidGain", SLIDER},
        {"tbStudioSetPartEQMidFreq", LABEL},
        {"cbStudioSetPartEQMidFreq", COMBO},
        {"tbStudioSetPartEQLowGain", LABEL},
        {"slStudioSetPartEQLowGain", SLIDER},
        {"cbStudioSetPartEQLoqFreq", COMBO},
        {"cbStudioSetPartEQSwitch", CHECK},
        {"tbStudioSetPartMotionalSurroundAmbienceSendLevel", LABEL},
        {"slStudioSetPartMotionalSurroundAmbienceSendLevel", SLIDER},
        {"tbStudioSetPartMotionalSurroundWidth", LABEL},
        {"slStudioSetPartMotionalSurroundWidth", SLIDER},
        {"tbStudioSetPartMotionalSurroundFB", LABEL},
        {"slStudioSetPartMotionalSurroundFB", SLIDER},
        {"tbStudioSetPartMotionalSurroundLR", LABEL},
        {"slStudioSetPartMotionalSurroundLR", SLIDER},
        {"cbStudioSetPartMidiReceiveHold1", CHECK},
        {"cbStudioSetPartMidiReceiveExpression", CHECK},
        {"cbStudioSetPartMidiReceivePan", CHECK},
        {"cbStudioSetPartMidiReceiveVolume", CHECK},
        {"cbStudioSetPartMidiReceiveModulation", CHECK},
        {"cbStudioSetPartMidiReceiveChannelPressure", CHECK},
        {"cbStudioSetPartMidiReceivePolyphonicKeyPressure", CHECK},
        {"cbStudioSetPartMidiReceivePitchBend", CHECK},
        {"cbStudioSetPartMidiReceiveBankSelect", CHECK},
        {"cbStudioSetPartMidiReceiveProgramChange", CHECK},
        {"cbStudioSetPartMidiPhaseLock", CHECK},
        {"tbStudioSetPartScaleTuneB", LABEL},
        {"slStudioSetPartScaleTuneB", SLIDER},
        {"tbStudioSetPartScaleTuneAi", LABEL},
        {"slStudioSetPartScaleTuneAi", SLIDER},
        {"tbStudioSetPartScaleTuneA", LABEL},
        {"slStudioSetPartScaleTuneA", SLIDER},
        {"tbStudioSetPartScaleTuneGi", LABEL},
        {"slStudioSetPartScaleTuneGi", SLIDER},
        {"tbStudioSetPartScaleTuneG", LABEL},
        {"slStudioSetPartScaleTuneG", SLIDER},
        {"tbStudioSetPartScaleTuneFi", LABEL},
        {"slStudioSetPartScaleTuneFi", SLIDER},
        {"tbStudioSetPartScaleTuneF", LABEL},
        {"slStudioSetPartScaleTuneF", SLIDER},
        {"tbStudioSetPartScaleTuneE", LABEL},
        {"slStudioSetPartScaleTuneE", SLIDER},
        {"tbStudioSetPartScaleTuneDi", LABEL},
        {"slStudioSetPartScaleTuneDi", SLIDER},
        {"tbStudioSetPartScaleTuneD", LABEL},
        {"slStudioSetPartScaleTuneD", SLIDER},
        {"tbStudioSetPartScaleTuneCi", LABEL},
        {"slStudioSetPartScaleTuneCi", SLIDER},
        {"tbStudioSetPartScaleTuneC", LABEL},
        {"slStudioSetPartScaleTuneC", SLIDER},
        {"cbStudioSetPartScaleTuneKey", COMBO},
        {"cbStudioSetPartScaleTuneType", COMBO},
        {"cbStudioSetPartKeyboardVelocityCurveType", COMBO},
        {"cbStudioSetPartKeyboardMute", CHECK},
        {"tbStudioSetPartKeyboardVelocityFadeWidthUpper", LABEL},
        {"slStudioSetPartKeyboardVelocityFadeWidthUpper", SLIDER},
        {"tbStudioSetPartKeyboardVelocityFadeWidthLower", LABEL},
        {"slStudioSetPartKeyboardVelocityFadeWidthLower", SLIDER},
        {"tbStudioSetPartKeyboardVelocityRangeUpper", LABEL},
        {"slStudioSetPartKeyboardVelocityRangeUpper", SLIDER},
        {"tbStudioSetPartKeyboardVelocityRangeLower", LABEL},
        {"slStudioSetPartKeyboardVelocityRangeLower", SLIDER},
        {"tbStudioSetPartKeyboardFadeWidthUpper", LABEL},
        {"slStudioSetPartKeyboardFadeWidthUpper", SLIDER},
        {"tbStudioSetPartKeyboardFadeWidthLower", LABEL},
        {"slStudioSetPartKeyboardFadeWidthLower", SLIDER},
        {"tbStudioSetPartKeyboardRangeUpper", LABEL},
        {"slStudioSetPartKeyboardRangeUpper", SLIDER},
        {"tbStudioSetPartKeyboardRangeLower", LABEL},
        {"slStudioSetPartKeyboardRangeLower", SLIDER},
        {"tbStudioSetPartKeyboardVelocitySenseOffset", LABEL},
        {"slStudioSetPartKeyboardVelocitySenseOffset", SLIDER},
        {"tbStudioSetPartKeyboardOctaveShift", LABEL},
        {"slStudioSetPartKeyboardOctaveShift", SLIDER},
        {"cbStudioSetPartEffectsOutputAssign", COMBO},
        {"tbStudioSetPartEffectsReverbSendLevel", LABEL},
        {"slStudioSetPartEffectsReverbSendLevel", SLIDER},
        {"tbStudioSetPartEffectsChorusSendLevel", LABEL},
        {"slStudioSetPartEffectsChorusSendLevel", SLIDER},
        {"tbStudioSetPartSettings2VibratoDelay", LABEL},
        {"slStudioSetPartSettings2VibratoDelay", SLIDER},
        {"tbStudioSetPartSettings2VibratoDepth", LABEL},
        {"slStudioSetPartSettings2VibratoDepth", SLIDER},
        {"tbStudioSetPartSettings2VibratoRate", LABEL},
        {"slStudioSetPartSettings2VibratoRate", SLIDER},
        {"tbStudioSetPartSettings2ReleaseTimeOffset", LABEL},
        {"slStudioSetPartSettings2ReleaseTimeOffset", SLIDER},
        {"tbStudioSetPartSettings2DecayTimeOffset", LABEL},
        {"slStudioSetPartSettings2DecayTimeOffset", SLIDER},
        {"tbStudioSetPartSettings2AttackTimeOffset", LABEL},
        {"slStudioSetPartSettings2AttackTimeOffset", SLIDER},
        {"tbStudioSetPartSettings2ResonanceOffset", LABEL},
        {"slStudioSetPartSettings2ResonanceOffset", SLIDER},
        {"tbStudioSetPartSettings2CutoffOffset", LABEL},
        {"slStudioSetPartSettings2CutoffOffset", SLIDER},
        {"tbStudioSetPartSettings1PortamentoTime", LABEL},
        {"slStudioSetPartSettings1PortamentoTime", SLIDER},
        {"cbStudioSetPartSettings1Portamento", COMBO},
        {"tbStudioSetPartSettings1PitchBendRange", LABEL},
        {"slStudioSetPartSettings1PitchBendRange", SLIDER},
        {"cbStudioSetPartSettings1Legato", COMBO},
        {"cbStudioSetPartSettings1MonoPoly", COMBO},
        {"tbStudioSetPartSettings1FineTune", LABEL},
        {"slStudioSetPartSettings1FineTune", SLIDER},
        {"tbStudioSetPartSettings1CoarseTune", LABEL},
        {"slStudioSetPartSettings1CoarseTune", SLIDER},
        {"tbStudioSetPartSettings1Pan", LABEL},
        {"slStudioSetPartSettings1Pan", SLIDER},
        {"tbStudioSetPartSettings1Level", LABEL},
        {"slStudioSetPartSettings1Level", SLIDER},
        {"tbStudioSetPartSettings1Search", LABEL},
        {"cbStudioSetPartSettings1Search", TEXT_BOX},
        {"tbStudioSetPartSettings1Program", LABEL},
        {"cbStudioSetPartSettings1Program", COMBO},
        {"tbStudioSetPartSettings1Category", LABEL},
        {"cbStudioSetPartSettings1Category", COMBO},
        {"tbStudioSetPartSettings1Group", LABEL},
        {"cbStudioSetPartSettings1Group", COMBO},
        {"cbStudioSetPartSettings1Receive", CHECK},
        {"cbStudioSetPartSettings1ReceiveChannel", COMBO},
        {"StudioSetCurrentToneName", LABEL},
        {"lvSearchResults", LIST},
    };
    ReadParts();
    Open();
    // Each page is built when it is shown, and built once.
    for (int page = 0; page < kPartPageCount; ++page) panel->ShowPage(page);
    for (const Element& e : elements) {
        SCOPED_TRACE(e.name);
        // Collects all widgets of the name at any depth, where findChild would stop at the first
        // and hide a duplicate.
        const auto found = panel->findChildren<QWidget*>(QString::fromLatin1(e.name));
        ASSERT_EQ(found.size(), 1);
        QWidget* w = found.front();
        // The cast gives null for a widget of another class, so a name on the wrong kind of widget
        // fails here.
        switch (e.kind) {
            case LABEL: EXPECT_NE(qobject_cast<QLabel*>(w), nullptr); break;
            case SLIDER: EXPECT_NE(qobject_cast<QSlider*>(w), nullptr); break;
            case COMBO: EXPECT_NE(qobject_cast<QComboBox*>(w), nullptr); break;
            case CHECK: EXPECT_NE(qobject_cast<QCheckBox*>(w), nullptr); break;
            case TEXT_BOX: EXPECT_NE(qobject_cast<QLineEdit*>(w), nullptr); break;
            case LIST: EXPECT_NE(qobject_cast<QListWidget*>(w), nullptr); break;
        }
    }
    // The pages' own containers are not in the table and are looked up by the names the page list
    // gives them.
    for (const PartPage& page : PartPages()) EXPECT_NE(Find<QWidget>(page.objectName.data()), nullptr) << page.objectName;
}

// What each page shows of a part that has been read: every control of the page visible, enabled
// and inside the panel, none lying over another. The picture is taken of the page asserted.
TEST_F(PartControls, EachPageShowsEveryControlOfItsPartEnabledInsideThePanelAndApart) {
    // Measures the real geometry of each page in turn. Only the controls are measured, not their
    // labels.
    ReadParts();
    Open(2);
    const auto& pages = PartPages();
    for (int page = 0; page < kPartPageCount; ++page) {
        const QString name = QString::fromLatin1(pages[static_cast<std::size_t>(page)].objectName.data());
        SCOPED_TRACE(name.toStdString());
        panel->ShowPage(page);
        // Lets Qt carry out pending layout work first; sizes and places read before that could be
        // out of date.
        QApplication::processEvents();
        // Started anew for each page, since controls of different pages may take the same place.
        std::vector<std::pair<std::string, QRect>> placed;
        for (const kit::Control& c : pages[static_cast<std::size_t>(page)].page.controls) {
            SCOPED_TRACE(c.name);
            auto* w = Find<QWidget>(c.name.c_str());
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(w->isEnabled());
            // Brought into the panel's coordinates, because a widget's own position is relative to
            // its parent and could not be compared across parents.
            const QRect r(w->mapTo(panel.get(), QPoint(0, 0)), w->size());
            // A control without size would overlap nothing and so slip through the check below.
            EXPECT_FALSE(r.isEmpty());
            EXPECT_TRUE(panel->rect().contains(r)) << "outside the panel";
            // Compared with the controls placed before it, so each pair is tested once. Neighbours
            // may touch: one over x 0 to 9 and one over 10 to 19 share no pixel.
            for (const auto& [other, o] : placed) EXPECT_FALSE(r.intersects(o)) << "over " << other;
            placed.emplace_back(c.name, r);
        }
        // Taken while the measured page is still in view; the page's name goes into the picture's
        // name, so the pages do not overwrite each other.
        EXPECT_TRUE(velmora::test::SaveScreenshot(*panel, QStringLiteral("studio-set-part-%1").arg(name)));
    }
}

}  // namespace
}  // namespace velmora::studioset
