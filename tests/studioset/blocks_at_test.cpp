// A studio-set control is a kit control placed on a studio-set block: its message goes to the block
// of the part (or receive channel) shown, and a value the map does not allow is refused, not clamped.
#include "studioset/blocks_at.h"

#include "editor/kit/change_table.h"
#include "editor/kit/page.h"

#include <gtest/gtest.h>

namespace velmora::studioset {
namespace {

using editor::ChangeTable;
using editor::ControlValue;
namespace kit = editor::kit;

// Another page's state: a tone's, say, which holds no studio set.
struct OtherPageState final : kit::PageState {
    editor::AddressContext Context() const override { return {}; }
};

// A page of two controls with no widgets behind them. The state works on the set beside it, so the
// set must be declared first, and a move made through the state shows up in the set.
struct StudioSetPage {
    model::StudioSet set;
    StudioSetState state{set};
    kit::Page page;
    ChangeTable table;
    StudioSetPage() {
        // Only part index 8 is present, and it holds just a receive channel. Its level stays empty
        // until a move stores one, and the other parts count as not read.
        set.PartMainSettings[8].emplace();
        set.PartMainSettings[8]->ReceiveChannel = 3;
        page.controls.push_back(On(PartBlock(model::StudioSetBlock::Part),
                                   kit::Slider("slPartLevel", "NEFP_LEVEL", "Level: ",
                                               kit::KnownFieldOf([](StudioSetState& s) {
                                                   auto& main = s.set.PartMainSettings[s.currentPart];
                                                   // A null field marks a part that was not read, and
                                                   // the move is then refused.
                                                   return main ? &main->Level : nullptr;
                                               }))));
        page.controls.push_back(On(ReceiveChannelBlock(),
                                   kit::Check("cbPhaseLock", "NEFM_PHASE_LOCK", "Phase lock",
                                              kit::KnownFieldOf([](StudioSetState& s) {
                                                  const auto channel = ReceiveChannelShown(s);
                                                  // Index 0 only keeps the lookup in bounds when no
                                                  // channel is known; the return below still gives
                                                  // null in that case.
                                                  auto& midi = s.set.Midi[static_cast<std::size_t>(channel.value_or(0))];
                                                  return channel && midi ? &midi->PhaseLock : nullptr;
                                              }))));
        // The rows are made from the controls, so both must be on the page by now for a move to
        // find them by name.
        kit::AddChangeRows(page, table);
    }
    editor::ChangeOutcome Move(const char* name, ControlValue v) { return editor::ApplyChange(state, table, name, v); }
};

ControlValue SliderAt(double v) { return {editor::CellKind::SLIDER, v}; }

TEST(StudioSetControls, GoToTheBlockOfThePartOrChannelShownAndStore) {
    StudioSetPage p;
    p.state.currentPart = 8;
    const auto level = p.Move("slPartLevel", SliderAt(100));
    ASSERT_TRUE(level.handled);
    EXPECT_EQ(p.set.PartMainSettings[8]->Level, 100);
    // The third byte follows the part: 0x20 + 8 = 0x28. The last byte, 0x09, is the level's place
    // in the block.
    const core::Bytes levelAddress{0x18, 0x00, 0x28, 0x09};
    // The checks below read up to index 11: four address bytes from index 7, then the value.
    ASSERT_GE(level.message.size(), 12u);
    EXPECT_EQ(core::Bytes(level.message.begin() + 7, level.message.begin() + 11), levelAddress);
    EXPECT_EQ(level.message[11], 100);

    // Part 8 receives on channel 3, so this is the entry the phase lock needs.
    p.set.Midi[3].emplace();
    ControlValue on{editor::CellKind::CHECK_BOX};
    on.checked = true;
    const auto lock = p.Move("cbPhaseLock", on);
    ASSERT_TRUE(lock.handled);
    EXPECT_EQ(p.set.Midi[3]->PhaseLock, true);
    // 0x13 is 0x10 + 3, the receive channel and not the part index 8.
    EXPECT_EQ(core::Bytes(lock.message.begin() + 7, lock.message.begin() + 11), (core::Bytes{0x18, 0x00, 0x13, 0x00}));
}

TEST(StudioSetControls, RefuseWhatTheMapOrTheStateDoesNotAllow) {
    StudioSetPage p;
    p.state.currentPart = 8;
    EXPECT_FALSE(p.Move("slPartLevel", SliderAt(128)).handled);
    EXPECT_FALSE(p.Move("slPartLevel", SliderAt(-1)).handled);
    // Clamping would have left 127 or 0 here.
    EXPECT_FALSE(p.set.PartMainSettings[8]->Level.has_value());

    ControlValue on{editor::CellKind::CHECK_BOX};
    on.checked = true;
    EXPECT_FALSE(p.Move("cbPhaseLock", on).handled) << "the channel's phase lock is not read";
    p.state.currentPart = 2;  // a part not read: no receive channel, no level
    // 10 is a legal level, so only the missing part can cause the refusal.
    EXPECT_FALSE(p.Move("slPartLevel", SliderAt(10)).handled);
    EXPECT_FALSE(p.Move("cbPhaseLock", on).handled);

    OtherPageState tone;  // a tone's page has no studio set
    EXPECT_FALSE(editor::ApplyChange(tone, p.table, "slPartLevel", SliderAt(10)).handled);
}

}  // namespace
}  // namespace velmora::studioset
