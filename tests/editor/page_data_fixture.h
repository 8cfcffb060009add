#pragma once
// The editor's state read from the simulated module as the page's read chain reads it, for the tests
// of the pages as data: a request goes to the module, its replies to the reader, and the requests the
// reader asks for next go out in turn until the chain ends.
#include "core/sysex.h"
#include "editor/kit/change_table.h"
#include "editor/kit/comp_eq_units.h"
#include "editor/kit/parameter_map.h"
#include "editor/tone_pages.h"
#include "editor/tone_reader.h"
#include "sim/simulated_module.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace velmora::editor {

// Sends `first` and every request the replies lead to, handing each reply to the reader.
inline void PumpReadChain(sim::SimulatedModule& module, EditState& state, Bytes first) {
    std::deque<Bytes> out{std::move(first)};
    while (!out.empty()) {
        const Bytes m = out.front();
        out.pop_front();
        std::vector<Bytes> replies;
        module.Receive(m, [&](const platform::MidiMessage& r) { replies.push_back(r); });
        for (const auto& r : replies) {
            const ReplyResult result = OnMessage(state, r);
            if (result.outcome == ReplyOutcome::NEXT_REQUEST) out.push_back(result.next);
        }
    }
}

// A preset tone of one type in part 1, read from the module, with the module at hand to take what
// the controls send; every test ends by asserting that it rejected nothing.
class PageDataFixture : public testing::Test {
protected:
    PageDataFixture(ProgramType type, int bankSelectMsb) : type(type), bankSelectMsb(bankSelectMsb) {}

    void SetUp() override {
        ASSERT_EQ(module.LoadTone(0, bankSelectMsb, 64, 0), "");
        state.edit_State = Edit_State::NONE;
        Pump(QueryToneType(state));
        ASSERT_EQ(state.currentProgramType, type);
        state.initDone = state.handleControlEvents = true;
    }
    void TearDown() override {
        EXPECT_TRUE(module.rejected.empty()) << (module.rejected.empty() ? "" : module.rejected[0].reason);
    }

    void Pump(Bytes first) { PumpReadChain(module, state, std::move(first)); }
    // Reads a block again, as the key and partial selectors and the MFX page do.
    void ReRead(CurrentMidiRequest request) {
        state.edit_State = Edit_State::NONE;
        state.currentMidiRequest = CurrentMidiRequest::NONE;
        Pump(StartRequest(state, request));
    }

    const ToneTypePages& Pages() const { return PagesOf(type); }
    PageSpec Build(int page) const { return Pages().pages.at(static_cast<std::size_t>(page)).build(state); }
    // Moves a control as the user would and hands the message to the module.
    ChangeOutcome Move(const std::string& name, ControlValue v) {
        ChangeOutcome out = ApplyChange(state, Pages().changes, name, v);
        if (!out.message.empty()) module.Receive(out.message, [](const platform::MidiMessage&) {});
        return out;
    }
    ChangeOutcome Slide(const std::string& name, double value) {
        ControlValue v;
        v.kind = CellKind::SLIDER;
        v.value = value;
        return Move(name, v);
    }
    ChangeOutcome Pick(const std::string& name, int index) {
        ControlValue v;
        v.kind = CellKind::COMBO_BOX;
        v.index = index;
        return Move(name, v);
    }
    ChangeOutcome Tick(const std::string& name, bool checked) {
        ControlValue v;
        v.kind = CellKind::CHECK_BOX;
        v.checked = checked;
        return Move(name, v);
    }

    // Every compressor and equaliser control of units 1 and 6 moved near the top of the module's
    // range, a different value per unit: each sends one byte to its own place in the kit's block.
    void MoveCompEqUnitsOneAndSix(const CompEqKit& kit, Address block) {
        for (const int unit : {0, 5}) {
            for (int k = 0; k < COMP_EQ_PARAMETERS; ++k) {
                const auto p = static_cast<CompEqParameter>(k);
                SCOPED_TRACE(testing::Message() << "unit " << unit << " parameter " << k);
                const auto range = FindParameter(type, ParameterPage::COMMONCOMPEQ, CompEqPosition(kit, p, unit));
                ASSERT_TRUE(range.has_value());
                const int stored = range->max - (unit == 5 ? 0 : 1);
                const std::string name = CompEqControlName(kit, p, unit);
                ChangeOutcome out;
                if (IsCompEqSwitch(p)) out = Tick(name, unit == 5);
                else if (IsCompEqSlider(p)) out = Slide(name, CompEqShown(p, stored));
                else out = Pick(name, stored);
                ASSERT_TRUE(out.handled);
                Address at = block;
                at[3] = static_cast<std::uint8_t>(14 * unit + k);
                EXPECT_EQ(AddressOf(out.message), at);
                EXPECT_EQ(DataSize(out.message), 1u);
            }
        }
    }

    static Address AddressOf(const Bytes& dt1) { return {dt1[7], dt1[8], dt1[9], dt1[10]}; }
    static Bytes DataOf(const Bytes& dt1) { return Bytes(dt1.begin() + core::DT1_DATA_START, dt1.end() - 2); }
    static std::size_t DataSize(const Bytes& dt1) { return dt1.size() - core::DT1_OVERHEAD_BYTES; }

    sim::SimulatedModule module;
    EditState state;

private:
    ProgramType type;
    int bankSelectMsb;
};

}  // namespace velmora::editor
