// The frame of the SuperNATURAL synth tone's pages: rows in declaration order, help items in creation
// order, and the partial-switch row with its change rows.
#include "editor/kit/change_table.h"
#include "editor/kit/blocks.h"
#include "editor/sn_synth/pages.h"

#include <gtest/gtest.h>

namespace velmora::editor {
namespace {

// Builds a tone state in memory, with no module behind it. Partial 2's switch and the tone's other
// fields keep their defaults, so a test that reads one of them relies on that default.
EditState SynthToneState() {
    EditState s;
    s.currentProgramType = ProgramType::SUPERNATURAL_SYNTH_TONE;
    s.initDone = s.handleControlEvents = true;
    s.tone.superNATURALSynthTone.emplace();
    auto& c = s.tone.superNATURALSynthTone->superNATURALSynthToneCommon;
    // Partials 1 and 3 are on and 2 is left off, so a box bound to the wrong partial's switch
    // shows up in the checks.
    c.Partial1Switch = true;
    c.Partial3Switch = true;
    c.ToneLevel = 100;
    return s;
}

TEST(SuperNaturalPageFrame, PartialSwitchRowTakesRowZeroAndEachSwitchAsksForItsOwnHelp) {
    const EditState s = SynthToneState();
    kit::Page frame;
    frame.controls = sns::PartialSwitches();
    frame.controls.push_back(kit::Slider("slEditTone_superNATURALSynthTone_Common_ToneLevel", "SHPC_LEVEL", "Tone Level: ",
                                         kit::Field(&SuperNATURALSynthToneCommonOf, &model::SuperNATURALSynthToneCommon::ToneLevel)));
    // Rows refer to controls by name alone, so each name placed here must match one already in
    // frame.controls.
    kit::Row switchRow;
    for (const kit::Control& c : sns::PartialSwitches()) switchRow.cells.emplace_back(c.name);
    frame.rows = {switchRow, kit::Own("slEditTone_superNATURALSynthTone_Common_ToneLevel")};
    const PageSpec page = kit::BuildPage(frame, s);
    ASSERT_EQ(page.rows.size(), 2u);
    const GridRow& switches = page.rows[0];
    ASSERT_EQ(switches.cells.size(), 3u);
    EXPECT_EQ(switches.row, 0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CellSpec& box = switches.cells[static_cast<std::size_t>(i)];
        EXPECT_EQ(box.name, "cbEditTone_superNATURALSynthTone_Partial" + std::to_string(i + 1) + "Switch");
        EXPECT_EQ(box.text, "Partial " + std::to_string(i + 1) + " Switch");
        EXPECT_TRUE(box.asksHelp);
        // Index 1 is partial 2, the one left off in the state.
        EXPECT_EQ(box.checked, i != 1);
    }
    const GridRow& slider = page.rows[1];
    EXPECT_EQ(slider.row, 1);
    // The slider's row names one control but yields two cells: a label under the tb prefix, then
    // the slider itself, twice as wide.
    EXPECT_EQ(slider.cells[0].name, "tbEditTone_superNATURALSynthTone_Common_ToneLevel");
    EXPECT_EQ(slider.cells[0].text, "Tone Level: 100");
    EXPECT_EQ(slider.cells[0].width, 1);
    EXPECT_EQ(slider.cells[1].width, 2);
    EXPECT_TRUE(slider.cells[1].asksHelp);
}

TEST(SuperNaturalPageFrame, PartialSwitchesSendTheirOwnBytes) {
    EditState s = SynthToneState();
    ChangeTable table(ProgramType::SUPERNATURAL_SYNTH_TONE);
    kit::Page switches;
    // Rows stay empty here, since change rows come from the controls and not from the layout.
    switches.controls = sns::PartialSwitches();
    kit::AddChangeRows(switches, table);
    ControlValue v;
    v.kind = CellKind::CHECK_BOX;
    // Partial 2 starts off, so ticking it must change both the state and the message.
    v.checked = true;
    const ChangeOutcome out = ApplyChange(s, table, "cbEditTone_superNATURALSynthTone_Partial2Switch", v);
    ASSERT_TRUE(out.handled);
    EXPECT_TRUE(s.tone.superNATURALSynthTone->superNATURALSynthToneCommon.Partial2Switch);
    // Seven header bytes, four address bytes at 7 to 10, one data byte at 11, then checksum and
    // end byte: 14.
    ASSERT_EQ(out.message.size(), 14u);
    EXPECT_EQ(out.message[7], 0x19);
    EXPECT_EQ(out.message[8], 0x01);
    EXPECT_EQ(out.message[10], 0x1B);
    EXPECT_EQ(out.message[11], 1);
}

}  // namespace
}  // namespace velmora::editor
