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
#include "model/pcm_drum_kit.h"
#include "sim/simulated_module.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace velmora::editor {

// A cell's kind as the golden files of the pages write it.
inline const char* CellKindName(CellKind kind) {
    switch (kind) {
        case CellKind::LABEL: return "label";
        case CellKind::SLIDER: return "slider";
        case CellKind::COMBO_BOX: return "combo";
        case CellKind::CHECK_BOX: return "check";
        case CellKind::TEXT_BOX: return "text";
        case CellKind::BUTTON: return "button";
    }
    return "?";
}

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

// A kit's keys as its tests choose them: the note of its first key, which each test states itself
// rather than take from the program, and the request that reads a key's block.
struct KitKeys {
    int firstNote = 0;
    CurrentMidiRequest keyRead = CurrentMidiRequest::NONE;
};

// A preset tone of one type in part 1, read from the module, with the module at hand to take what
// the controls send; every test ends by asserting that it rejected nothing.
class PageDataFixture : public testing::Test {
protected:
    // `read`, where given, tells whether the blocks the tests use came in with the tone.
    PageDataFixture(ProgramType type, int bankSelectMsb, KitKeys keys = {}, bool (*read)(const EditedTone&) = nullptr)
        : type(type), bankSelectMsb(bankSelectMsb), keys(keys), read(read) {}

    void SetUp() override {
        ASSERT_EQ(module.LoadTone(0, bankSelectMsb, 64, 0), "");
        state.edit_State = Edit_State::NONE;
        Pump(QueryToneType(state));
        ASSERT_EQ(state.currentProgramType, type);
        state.initDone = state.handleControlEvents = true;
        if (read) {
            ASSERT_TRUE(read(state.tone)) << "a block the tests use was not read";
        }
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
    // The kit's key on `note` chosen as the key selector chooses it: its block is read again.
    void ChooseKey(int note) {
        ASSERT_NE(keys.keyRead, CurrentMidiRequest::NONE) << "not a kit";
        state.currentKey = static_cast<std::uint8_t>(note - keys.firstNote);
        ReRead(keys.keyRead);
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

    // Pages 0 to count - 1 of the tone type, built without the blocks they show: each says why and
    // has no controls.
    void ExpectPagesWithoutTheirBlocksToSayWhy(int count) const {
        for (int page = 0; page < count; ++page) {
            SCOPED_TRACE(page);
            const PageSpec spec = Build(page);
            EXPECT_TRUE(spec.rows.empty());
            EXPECT_FALSE(spec.note.empty());
        }
    }

    // A control of `page` moved to both ends of its range: each end stores a value in the range of
    // the module's parameter at the control's row and sends it in one DT1 of the parameter's size,
    // which the module takes and holds; a slider's ends are the parameter's own (none short of them,
    // and none past them that the change path's clamp would take back); a label the move rewrites is
    // on the page.
    void MoveToBothEnds(const PageSpec& page, const CellSpec& cell) {
        const ChangeRow* row = Pages().changes.Find(cell.name);
        ASSERT_NE(row, nullptr) << "no change row";
        std::vector<ControlValue> ends(2);
        for (auto& v : ends) v.kind = cell.kind;
        switch (cell.kind) {
            case CellKind::SLIDER:
                ends[0].value = cell.min;
                ends[1].value = cell.max;
                break;
            case CellKind::COMBO_BOX:
                ASSERT_FALSE(cell.items.empty());
                ends[0].index = 0;
                ends[1].index = static_cast<int>(cell.items.size()) - 1;
                break;
            case CellKind::CHECK_BOX: ends[1].checked = true; break;
            default: FAIL() << "unexpected control kind";
        }
        for (std::size_t end = 0; end < ends.size(); ++end) {
            const ControlValue& v = ends[end];
            const ChangeOutcome out = Move(cell.name, v);
            ASSERT_TRUE(out.handled);
            ASSERT_FALSE(out.message.empty());
            ASSERT_TRUE(core::IsIntegraDt1(out.message));
            const auto parameter = FindParameter(type, row->page, PositionOf(state, *row));
            ASSERT_TRUE(parameter.has_value()) << "no parameter at the row's position";
            EXPECT_EQ(DataSize(out.message), static_cast<std::size_t>(parameter->size));
            EXPECT_GE(out.stored, parameter->min);
            EXPECT_LE(out.stored, parameter->max);
            if (cell.kind == CellKind::SLIDER) {
                const int extreme = end == 0 ? parameter->min : parameter->max;
                EXPECT_EQ(out.stored, extreme) << parameter->name;
                const int unclamped = row->convert ? row->convert(v) : static_cast<int>(v.value) + row->valueOffset;
                EXPECT_EQ(unclamped, extreme) << parameter->name << ": the page's end is not the module's";
            }
            const auto held = module.ParameterValue(AddressOf(out.message));
            ASSERT_TRUE(held.has_value()) << parameter->name;
            EXPECT_GE(*held, parameter->min) << parameter->name;
            EXPECT_LE(*held, parameter->max) << parameter->name;
            // A row that makes its own data (a drum instrument's bank and number as one number) sends
            // more than its stored value; every other row sends what it stores.
            if (!row->data) {
                EXPECT_EQ(*held, out.stored) << parameter->name;
            }
            ASSERT_TRUE(module.rejected.empty()) << module.rejected[0].reason;
            if (!out.labelName.empty()) {
                EXPECT_NE(page.Find(out.labelName), nullptr) << "label not on the page";
            }
        }
    }

    // The kit's units after MoveCompEqUnitsOneAndSix and a read of its block at `block`: units 1 and
    // 6 hold what was sent, the units between what the module held before.
    void ExpectCompEqUnitsOneAndSixReadBack(const std::array<model::CompEq, model::CompEq::kUnitCount>& units,
                                            Address block) {
        EXPECT_FALSE(units[0].CompSwitch);
        EXPECT_TRUE(units[5].EQSwitch);
        EXPECT_EQ(units[0].CompRatio, 18);
        EXPECT_EQ(units[5].CompRatio, 19);
        EXPECT_EQ(units[5].CompThreshold, 127);
        EXPECT_EQ(units[0].EQHighGain, 29);
        EXPECT_EQ(units[5].EQHighGain, 30);
        EXPECT_EQ(units[5].CompOutputGain, 24);
        EXPECT_EQ(units[5].EQHighFreq, 2);
        block[3] = 14 * 2 + 4;  // unit 3's ratio
        EXPECT_EQ(units[2].CompRatio, module.ParameterValue(block));
    }

    static Address AddressOf(const Bytes& dt1) { return {dt1[7], dt1[8], dt1[9], dt1[10]}; }
    static Bytes DataOf(const Bytes& dt1) { return Bytes(dt1.begin() + core::DT1_DATA_START, dt1.end() - 2); }
    static std::size_t DataSize(const Bytes& dt1) { return dt1.size() - core::DT1_OVERHEAD_BYTES; }

    sim::SimulatedModule module;
    EditState state;

private:
    ProgramType type;
    int bankSelectMsb;
    KitKeys keys;
    bool (*read)(const EditedTone&);
};

}  // namespace velmora::editor
