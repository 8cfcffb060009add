// The MFX page and the MFX control pages as data, and what their controls send; every MFX control on
// the Edit page against the module's MFX table and the simulated module; every entry of every MFX
// list against the module's text of the value it sends.
// First: the module's MFX types keep their parameters in `slots`, which Qt's headers make a keyword.
#include "model/parameter_table.h"

#include "editor/kit/change_table.h"
#include "editor/edit_page_fixture.h"
#include "editor/list_entry_texts.h"
#include "editor/page_data_fixture.h"
#include "editor/mfx/mfx_change.h"
#include "editor/mfx/mfx_model.h"
#include "editor/mfx/mfx_pages.h"
#include "editor/kit/parameter_map.h"
#include "editor/mfx/mfx_ranges.h"
#include "editor/tone_pages.h"
#include "model/mfx_parameters.h"
#include "model/numbered_parameter_values.h"
#include "model/numbered_parameters_content.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace velmora::editor {
namespace {

using P = ProgramType;
using model::FormatNumber;
using model::SliderScale;
using test::RunUntil;

// Made on first use: the embedded tables are not there yet while globals are made.
const model::NumberedParametersContent& Content() {
    static const model::NumberedParametersContent table;
    return table;
}
#define content Content()

// A numbered parameter's field as the module takes it: 8, then the value's three nibbles.
Bytes FieldOf(int value) {
    return {0x08, static_cast<std::uint8_t>((value >> 8) & 0x0F), static_cast<std::uint8_t>((value >> 4) & 0x0F),
            static_cast<std::uint8_t>(value & 0x0F)};
}

// An MFX block of the module with the type and the parameter values given (parameter k at 17 + 4k).
model::CommonMFX MfxBlock(int type, const std::map<int, int>& values = {}) {
    Bytes data(145, 0);
    data[0] = static_cast<std::uint8_t>(type);
    for (int i = 0; i < 4; ++i) data[static_cast<std::size_t>(6 + 2 * i)] = 64;
    for (int k = 0; k < 32; ++k) {
        const int v = values.count(k) ? values.at(k) : 0;
        const Bytes field = FieldOf(v);
        std::copy(field.begin(), field.end(), data.begin() + 17 + 4 * k);
    }
    return model::CommonMFX(core::ReceivedData(core::SystemExclusiveDT1Message(Address{0x19, 0, 2, 0}, data)));
}

EditState StateWith(P type, model::CommonMFX mfx, int row = -1) {
    EditState s;
    s.currentProgramType = type;
    s.initDone = s.handleControlEvents = true;
    const int mfxType = mfx.MFXType;
    s.tone.commonMFX = std::move(mfx);
    if (row >= 0) SetMFXTypeAndOffset(s.mfx, row);
    else SetMFXOffsetValues(s.mfx, mfxType);
    return s;
}

Bytes Hex(std::initializer_list<int> v) {
    Bytes b;
    for (int x : v) b.push_back(static_cast<std::uint8_t>(x));
    return b;
}

const CellSpec& ControlOfParameter(const PageSpec& page, int j) {
    for (const CellSpec* c : page.Cells())
        if (c->mfx && c->mfx->ParameterNumber == j && c->kind != CellKind::LABEL) return *c;
    throw std::runtime_error("no control for parameter " + std::to_string(j));
}

TEST(MfxPage, EqualizerHasTheTypeSelectorAndOneRowPerParameter) {
    const EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(1, {{1, 15}}));
    const PageSpec page = BuildMfxPage(s);
    ASSERT_EQ(page.rows.size(), 12u);
    const CellSpec& selector = page.rows[0].cells.at(0);
    EXPECT_EQ(selector.name, MFX_TYPE_SELECTOR);
    EXPECT_EQ(selector.items.size(), 86u);
    EXPECT_EQ(selector.selected, 1);
    EXPECT_TRUE(selector.asksHelp);
    EXPECT_FALSE(selector.mfx.has_value());
    // Each control is known to the help by the parameter it stands for, as the module's MFX table names it.
    const char* const parameters[11] = {"LO_FREQ",   "LO_GAIN",   "MID1_FREQ", "MID1_GAIN", "MID1_Q", "MID2_FREQ",
                                        "MID2_GAIN", "MID2_Q",    "HI_FREQ",   "HI_GAIN",   "LEVEL"};
    for (int j = 0; j < 11; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(page.rows[static_cast<std::size_t>(j + 1)].row, j + 1);
        EXPECT_EQ(ControlOfParameter(page, j).mfx->parameter, std::string("MFX_STEQ_") + parameters[j]);
    }
    const CellSpec& lowGain = ControlOfParameter(page, 1);
    EXPECT_EQ(lowGain.min, -15);
    EXPECT_EQ(lowGain.max, 15);
    EXPECT_EQ(lowGain.value, 0);
    EXPECT_EQ(page.rows[2].cells[0].text, "Low gain: 0");
    EXPECT_EQ(page.rows[2].cells[0].width, 1);
    EXPECT_EQ(page.rows[2].cells[1].width, 2);
}

TEST(MfxPage, ASliderMoveSendsItsParameterAndWritesTheModel) {
    // A first page row with a pan (-64..63) as parameter 5: the worked example of the module's map.
    int row = -1;
    for (int r = 0; r < model::NumberedParametersContent::ROW_COUNT && row < 0; ++r) {
        const auto& types = content.ParameterTypes[static_cast<std::size_t>(r)];
        if (content.MFXPageParameterOffset[static_cast<std::size_t>(r)] == 0 && types.size() > 5 &&
            types[5] == model::SLIDER_MINUS_L64_TO_R63)
            row = r;
    }
    ASSERT_GE(row, 0);
    EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(content.TypeOfRow(row)), row);
    const PageSpec page = BuildMfxPage(s);
    const CellSpec& pan = ControlOfParameter(page, 5);
    ASSERT_EQ(pan.mfx->ValueOffset, 64);
    ControlValue v;
    v.kind = CellKind::SLIDER;
    v.value = -10;
    const MfxChangeOutcome out = ApplyMfxChange(s, *pan.mfx, v);
    ASSERT_TRUE(out.handled);
    EXPECT_EQ(out.message, Hex({0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x19, 0x00, 0x02, 0x25, 0x08, 0x00, 0x03,
                                0x06, 0x2F, 0xF7}));
    EXPECT_EQ(out.labelText, content.ParameterNames[static_cast<std::size_t>(row)][5] + ": -10");
    EXPECT_EQ(StoredMfxValue(*s.tone.commonMFX, 5), 54);

    EditState eq = StateWith(P::PCM_SYNTH_TONE, MfxBlock(1, {{1, 15}}));
    v.value = 3;
    const MfxChangeOutcome gain = ApplyMfxChange(eq, *ControlOfParameter(BuildMfxPage(eq), 1).mfx, v);
    EXPECT_EQ(std::vector<std::uint8_t>(gain.message.begin() + 7, gain.message.end() - 2),
              Hex({0x19, 0x00, 0x02, 0x15, 0x08, 0x00, 0x01, 0x02}));
}

TEST(MfxPage, SlidersOfAFurtherPageSendToTheirOwnParameters) {
    // "44:2Voice shift pitcher, output" begins at parameter 16 of its type.
    int row = -1;
    for (int r = 0; r < model::NumberedParametersContent::ROW_COUNT; ++r)
        if (content.TypeOfRow(r) == 44 && content.MFXPageParameterOffset[static_cast<std::size_t>(r)] == 16) row = r;
    ASSERT_GE(row, 0);
    EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(44, {{16, 20}}), row);
    const PageSpec page = BuildMfxPage(s);
    const CellSpec& first = ControlOfParameter(page, 0);
    ControlValue v;
    v.kind = first.kind;
    v.value = first.value;
    v.index = first.selected;
    const MfxChangeOutcome out = ApplyMfxChange(s, *first.mfx, v);
    EXPECT_EQ(out.parameter, 16);
    // 17 + 4 * 16 = 81 = 00 51 in the MFX block.
    EXPECT_EQ(out.message[9], 0x02);
    EXPECT_EQ(out.message[10], 0x51);
    // A binding at a place the page row shown does not have (the type has no parameter 20) sends nothing.
    Buddy beyond = *first.mfx;
    beyond.ParameterNumber = static_cast<std::uint8_t>(model::MfxParameters::Get().OfRow(row).size());
    const MfxChangeOutcome none = ApplyMfxChange(s, beyond, v);
    EXPECT_FALSE(none.handled);
    EXPECT_TRUE(none.message.empty());
}

TEST(MfxPage, RateGroupsNameTheirRowsAndShowOneOfThem) {
    // Row 6 (a further page) begins with "Rate (Hz/Note)", "Rate (Hz)", "Note length".
    const int k = content.MFXPageParameterOffset[6];
    EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(content.TypeOfRow(6), {{k, 0}, {k + 1, 41}, {k + 2, 3}}), 6);
    PageSpec page = BuildMfxPage(s);
    const CellSpec* sw = page.Find("2 Hz/Note");
    ASSERT_NE(sw, nullptr);
    const CellSpec* time = page.Find("slHz1");
    const CellSpec* note = page.Find("cbNote2");
    ASSERT_TRUE(time && note && page.Find("tbHz1") && page.Find("tbNote2"));
    EXPECT_NEAR(time->value, 2.05, 1e-9);
    EXPECT_EQ(page.Find("tbHz1")->text, content.ParameterNames[6][1] + ": 2.05 Hz");
    EXPECT_TRUE(time->visible);
    EXPECT_FALSE(note->visible);
    EXPECT_EQ(note->selected, 3);
    EXPECT_EQ(page.Find("tbNote2")->text, "Note length: ");
    // Time row and note row share one grid row, below the switch.
    int timeRow = -1, noteRow = -1;
    for (const auto& r : page.rows)
        for (const auto& c : r.cells) {
            if (c.name == "slHz1") timeRow = r.row;
            if (c.name == "cbNote2") noteRow = r.row;
        }
    EXPECT_EQ(timeRow, 2);
    EXPECT_EQ(noteRow, 2);
    // Moving to 2.1 sends 42.
    ControlValue v;
    v.kind = CellKind::SLIDER;
    v.value = 2.1;
    EXPECT_EQ(ApplyMfxChange(s, *time->mfx, v).stored, 42);

    EditState note1 = StateWith(P::PCM_SYNTH_TONE, MfxBlock(content.TypeOfRow(6), {{k, 1}}), 6);
    page = BuildMfxPage(note1);
    EXPECT_FALSE(page.Find("slHz1")->visible);
    EXPECT_TRUE(page.Find("cbNote2")->visible);
}

TEST(MfxPage, ValuesAboveAByteAreShownAsTheModuleStoresThem) {
    // A delay time of up to 2600 ms: the time row of a Ms/Note group.
    int row = -1, j = -1;
    for (int r = 0; r < model::NumberedParametersContent::ROW_COUNT && row < 0; ++r) {
        const auto& types = content.ParameterTypes[static_cast<std::size_t>(r)];
        for (std::size_t i = 1; i < types.size(); ++i)
            if (types[i] == model::SLIDER_0_TO_2600_MS && types[i - 1] == model::COMBOBOX_MS_AND_NOTE_LENGTHS) {
                row = r;
                j = static_cast<int>(i) - 1;
                break;
            }
    }
    ASSERT_GE(row, 0);
    const int k = content.MFXPageParameterOffset[static_cast<std::size_t>(row)] + j;
    EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(content.TypeOfRow(row), {{k, 0}, {k + 1, 2000}}), row);
    const PageSpec page = BuildMfxPage(s);
    const CellSpec* time = page.Find("slHz" + std::to_string(j + 1));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->value, 2000);
    EXPECT_EQ(time->max, 2600);
    EXPECT_EQ(page.Find("tbHz" + std::to_string(j + 1))->text, content.ParameterNames[static_cast<std::size_t>(row)][static_cast<std::size_t>(j + 1)] + ": 2000 ms");
    ControlValue v;
    v.kind = CellKind::SLIDER;
    v.value = 2600;
    const MfxChangeOutcome out = ApplyMfxChange(s, *time->mfx, v);
    EXPECT_EQ(Bytes(out.message.begin() + 11, out.message.begin() + 15), FieldOf(2600));
    EXPECT_EQ(StoredMfxValue(*s.tone.commonMFX, k + 1), 2600);
}

// Every (page row, position) whose kind in the MFX type table is `kind`.
std::vector<std::pair<int, int>> PlacesOfKind(model::PARAMETER_TYPE kind) {
    std::vector<std::pair<int, int>> places;
    for (int r = 0; r < model::NumberedParametersContent::ROW_COUNT; ++r) {
        const auto& types = content.ParameterTypes[static_cast<std::size_t>(r)];
        for (std::size_t j = 0; j < types.size(); ++j)
            if (types[j] == kind) places.emplace_back(r, static_cast<int>(j));
    }
    return places;
}

int ParameterOf(int row, int j) { return content.MFXPageParameterOffset[static_cast<std::size_t>(row)] + j; }
const std::string& CaptionOf(int row, int j) {
    return content.ParameterNames[static_cast<std::size_t>(row)][static_cast<std::size_t>(j)];
}

ControlValue SliderAt(double shown) {
    ControlValue v;
    v.kind = CellKind::SLIDER;
    v.value = shown;
    return v;
}

TEST(MfxModuleRanges, ThePreDelayListOfTheChorusTypesHasTheModules126Values) {
    std::set<int> types;
    for (const auto& [row, j] : PlacesOfKind(model::COMBOBOX_0_TO_100_STEP_0_1_TO_2)) {
        const int type = content.TypeOfRow(row);
        types.insert(type);
        SCOPED_TRACE(type);
        EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(type, {{ParameterOf(row, j), 125}}), row);
        const PageSpec page = BuildMfxPage(s);
        const CellSpec& list = ControlOfParameter(page, j);
        ASSERT_EQ(list.items.size(), 126u);
        // 0.0-5.0 in tenths, 5.5-9.5 in halves, 10-50 in ones, 52-100 in twos.
        EXPECT_EQ(list.items[0], "0.0 ms");
        EXPECT_EQ(list.items[1], "0.1 ms");
        EXPECT_EQ(list.items[51], "5.5 ms");
        EXPECT_EQ(list.items[60], "10 ms");
        EXPECT_EQ(list.items[101], "52 ms");
        EXPECT_EQ(list.items[125], "100 ms");
        EXPECT_EQ(list.selected, 125);
        ControlValue v;
        v.kind = CellKind::COMBO_BOX;
        v.index = 125;
        const MfxChangeOutcome out = ApplyMfxChange(s, *list.mfx, v);
        EXPECT_EQ(out.stored, 125);
        EXPECT_EQ(Bytes(out.message.begin() + 11, out.message.begin() + 15), FieldOf(125));
    }
    EXPECT_EQ(types, (std::set<int>{22, 23, 24, 25, 26, 27}));
}

TEST(MfxModuleRanges, ThePreDelaySlidersOfTheCombinationTypesShowTheModulesList) {
    std::set<int> types;
    for (const auto& [row, j] : PlacesOfKind(model::SLIDER_0_TO_100_MS)) {
        const int type = content.TypeOfRow(row);
        types.insert(type);
        SCOPED_TRACE(type);
        EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(type, {{ParameterOf(row, j), 51}}), row);
        const PageSpec page = BuildMfxPage(s);
        const CellSpec& slider = ControlOfParameter(page, j);
        // One step per entry of the module's list, which is not evenly spaced.
        EXPECT_EQ(slider.min, 0);
        EXPECT_EQ(slider.max, 125);
        EXPECT_EQ(slider.step, 1);
        EXPECT_EQ(slider.value, 51);
        const std::string caption = CaptionOf(row, j);
        EXPECT_EQ(page.Find(slider.mfx->labelName)->text, caption + ": 5.5 ms");
        MfxChangeOutcome out = ApplyMfxChange(s, *slider.mfx, SliderAt(125));
        EXPECT_EQ(out.stored, 125);
        EXPECT_EQ(out.labelText, caption + ": 100 ms");
        out = ApplyMfxChange(s, *slider.mfx, SliderAt(0));
        EXPECT_EQ(out.stored, 0);
        EXPECT_EQ(out.labelText, caption + ": 0.0 ms");
    }
    EXPECT_EQ(types, (std::set<int>{45, 46, 48, 49, 53, 54, 58, 59, 62, 63, 65, 66, 67}));
}

TEST(MfxModuleRanges, TheInfinitePhaserSpeedRunsFromMinus100To100InOnes) {
    const int row = content.FirstPageRow(14);
    ASSERT_EQ(CaptionOf(row, 1), "Speed");
    EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(14, {{1, 100}}), row);
    const PageSpec page = BuildMfxPage(s);
    const CellSpec& speed = ControlOfParameter(page, 1);
    EXPECT_EQ(speed.min, -100);
    EXPECT_EQ(speed.max, 100);
    EXPECT_EQ(speed.step, 1);
    EXPECT_EQ(speed.value, 0);
    EXPECT_EQ(page.Find("tbMfx1")->text, "Speed: 0");  // the module's middle of 0-200
    const struct {
        double shown;
        int stored;
    } moves[] = {{100, 200}, {-100, 0}, {1, 101}, {-1, 99}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.shown);
        const MfxChangeOutcome out = ApplyMfxChange(s, *speed.mfx, SliderAt(m.shown));
        EXPECT_EQ(out.stored, m.stored);
        EXPECT_EQ(Bytes(out.message.begin() + 11, out.message.begin() + 15), FieldOf(m.stored));
        EXPECT_EQ(out.labelText, "Speed: " + FormatNumber(m.shown));
    }
}

TEST(MfxModuleRanges, TheTapDelayTimesGoTo2600MsAndTheOtherDelaysStayAt1300) {
    std::set<int> tapDelayTypes;
    for (const auto& [row, j] : PlacesOfKind(model::SLIDER_0_TO_1300_MS)) {
        const int type = content.TypeOfRow(row);
        SCOPED_TRACE(CaptionOf(row, j) + " of type " + std::to_string(type));
        const int k = ParameterOf(row, j);
        EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(type, {{k, 1300}}), row);
        const PageSpec page = BuildMfxPage(s);
        const CellSpec& time = ControlOfParameter(page, j);
        const bool tapDelay = type >= 36 && type <= 38;
        if (tapDelay) tapDelayTypes.insert(type);
        EXPECT_EQ(time.max, tapDelay ? 2600 : 1300);
        EXPECT_EQ(page.Find(time.mfx->labelName)->text, CaptionOf(row, j) + ": 1300 ms");
        const MfxChangeOutcome out = ApplyMfxChange(s, *time.mfx, SliderAt(time.max));
        EXPECT_EQ(out.stored, static_cast<int>(time.max));
        EXPECT_EQ(out.labelText, CaptionOf(row, j) + ": " + FormatNumber(time.max) + " ms");
    }
    EXPECT_EQ(tapDelayTypes, (std::set<int>{36, 37, 38}));
}

TEST(MfxModuleRanges, TheCoarsePitchStopsAtPlus12AndTheTouchWahPolarityIsInTheModulesOrder) {
    // The pitch shifters' coarse pitch: -24 to +12 semitones, as the module has it.
    for (const auto& [row, j] : PlacesOfKind(model::SLIDER_MINUS_24_TO_24)) {
        SCOPED_TRACE(CaptionOf(row, j));
        EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(content.TypeOfRow(row), {{ParameterOf(row, j), 36}}), row);
        const PageSpec page = BuildMfxPage(s);
        const CellSpec& coarse = ControlOfParameter(page, j);
        EXPECT_EQ(coarse.min, -24);
        EXPECT_EQ(coarse.max, 12);
        EXPECT_EQ(page.Find(coarse.mfx->labelName)->text, CaptionOf(row, j) + ": 12");
    }
    // The touch wah of type 51 lists Down before Up (the auto wah of type 6 and the ring
    // modulator keep Up, Down).
    const auto itemsOf = [](int type, int k) {
        int row = content.FirstPageRow(type);
        while (ParameterOf(row, 0) + static_cast<int>(content.ParameterNames[static_cast<std::size_t>(row)].size()) <= k) ++row;
        const EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(type), row);
        return ControlOfParameter(BuildMfxPage(s), k - ParameterOf(row, 0)).items;
    };
    EXPECT_EQ(itemsOf(51, 8), (std::vector<std::string>{"Down", "Up"}));
    EXPECT_EQ(itemsOf(6, 4), (std::vector<std::string>{"Up", "Down"}));
    EXPECT_EQ(itemsOf(15, 2), (std::vector<std::string>{"Up", "Down"}));
}

TEST(MfxModuleRanges, ASliderLabelKeepsItsUnitWhenMoved) {
    // Row 6 begins with "Rate (Hz/Note)", "Rate (Hz)", "Note length"; the compressor's post gain is in dB.
    const int k = content.MFXPageParameterOffset[6];
    EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(content.TypeOfRow(6), {{k, 0}, {k + 1, 41}}), 6);
    const PageSpec page = BuildMfxPage(s);
    const CellSpec* rate = page.Find("slHz1");
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(ApplyMfxChange(s, *rate->mfx, SliderAt(2.1)).labelText, "Rate (Hz): 2.1 Hz");
    EditState compressor = StateWith(P::PCM_SYNTH_TONE, MfxBlock(31));
    const PageSpec compressorPage = BuildMfxPage(compressor);
    const CellSpec& gain = ControlOfParameter(compressorPage, 2);
    EXPECT_EQ(ApplyMfxChange(compressor, *gain.mfx, SliderAt(18)).labelText, "Post gain: 18 dB");
}

// What a slider's label reads after a move, value by value: the ends, the centre, beyond the ends (kept
// to the module's range) and each way a label writes a value (a unit, steps of 0.05 and of 2, a range
// the module's rule rescales, an uneven list, a pan kept as the kind table words it, a check box's text).
struct MovedLabel {
    int row;              // the MFX page row
    std::string control;  // the slider's objectName
    double shown;         // the value the slider is moved to
    std::string label;
};
const MovedLabel kMovedLabels[] = {
    {1, "slMfx1", -15, "Low gain: -15"},
    {1, "slMfx1", 0, "Low gain: 0"},
    {1, "slMfx1", 15, "Low gain: 15"},
    {1, "slMfx1", 40, "Low gain: 15"},
    {1, "slMfx1", -40, "Low gain: -15"},
    {1, "slMfx10", 0, "Output level: 0"},
    {1, "slMfx10", 127, "Output level: 127"},
    {1, "slMfx10", 200, "Output level: 127"},
    {6, "slHz1", 0.05, "Rate (Hz): 0.05 Hz"},
    {6, "slHz1", 2.05, "Rate (Hz): 2.05 Hz"},
    {6, "slHz1", 10, "Rate (Hz): 10 Hz"},
    {6, "slHz1", 0, "Rate (Hz): 0.05 Hz"},
    {6, "slHz1", 12, "Rate (Hz): 10 Hz"},
    {9, "slMfx9", 0, "Input sync threshold: 0"},
    {9, "slMfx9", 127, "Input sync threshold: 127"},
    {9, "slMfx13", -64, "Pan: -64"},
    {9, "slMfx13", 0, "Pan: 0"},
    {9, "slMfx13", 63, "Pan: 63"},
    {9, "slMfx13", 64, "Pan: 63"},
    {16, "slMfx1", -100, "Speed: -100"},
    {16, "slMfx1", 0, "Speed: 0"},
    {16, "slMfx1", 100, "Speed: 100"},
    {16, "slMfx1", 101, "Speed: 100"},
    {17, "slMfx5", -100, "FX/Direct sound balance: -100"},
    {17, "slMfx5", 0, "FX/Direct sound balance: 0"},
    {17, "slMfx5", 100, "FX/Direct sound balance: 100"},
    {20, "slMfx0", -64, "Band 01: -64"},
    {20, "slMfx0", 0, "Band 01: 0"},
    {20, "slMfx0", 63, "Band 01: 63"},
    {22, "slMfx5", 0, "Input sync: 0"},
    {22, "slMfx5", 64, "Input sync: 64"},
    {22, "slMfx5", 127, "Input sync: 127"},
    {28, "slMfx7", 0, "Phase: 0"},
    {28, "slMfx7", 90, "Phase: 90"},
    {28, "slMfx7", 180, "Phase: 180"},
    {28, "slMfx7", 190, "Phase: 180"},
    {29, "slMfx8", -98, "Feedback: -98"},
    {29, "slMfx8", 0, "Feedback: 0"},
    {29, "slMfx8", 98, "Feedback: 98"},
    {38, "slMfx2", 0, "Post gain: 0 dB"},
    {38, "slMfx2", 18, "Post gain: 18 dB"},
    {38, "slMfx2", 19, "Post gain: 18 dB"},
    {43, "slHz1", 0, "Delay left: 0 ms"},
    {43, "slHz1", 1300, "Delay left: 1300 ms"},
    {43, "slHz1", 2600, "Delay left: 2600 ms"},
    {43, "slHz1", 2700, "Delay left: 2600 ms"},
    {54, "slMfx0", -24, "Coarse: -24"},
    {54, "slMfx0", 0, "Coarse: 0"},
    {54, "slMfx0", 12, "Coarse: 12"},
    {54, "slMfx0", 24, "Coarse: 12"},
    {54, "slMfx1", -100, "Fine: -100"},
    {54, "slMfx1", 100, "Fine: 100"},
    {57, "slMfx2", 0, "Chorus pre-delay: 0.0 ms"},
    {57, "slMfx2", 51, "Chorus pre-delay: 5.5 ms"},
    {57, "slMfx2", 125, "Chorus pre-delay: 100 ms"},
    {57, "slMfx2", 130, "Chorus pre-delay: 100 ms"},
    {59, "slHz3", 0, "Delay time: 0 ms"},
    {59, "slHz3", 2600, "Delay time: 2600 ms"},
};

TEST(MfxPage, ASliderLabelReadsTheModulesValueAfterAMove) {
    for (const MovedLabel& c : kMovedLabels) {
        SCOPED_TRACE("row " + std::to_string(c.row) + ", " + c.control + " to " + FormatNumber(c.shown));
        EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(content.TypeOfRow(c.row)), c.row);
        const PageSpec page = BuildMfxPage(s);
        const CellSpec* slider = page.Find(c.control);
        ASSERT_TRUE(slider && slider->mfx);
        const CellSpec* label = page.Find(slider->mfx->labelName);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(ApplyMfxChange(s, *slider->mfx, SliderAt(c.shown)).labelText, c.label);
    }
}

TEST(MfxPage, ATypeTheTableLacksShowsOnlyTheSelector) {
    EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(255));
    EXPECT_FALSE(SetMFXOffsetValues(s.mfx, 255));
    const PageSpec page = BuildMfxPage(s);
    ASSERT_EQ(page.rows.size(), 1u);
    EXPECT_EQ(page.rows[0].cells[0].selected, -1);
    EXPECT_FALSE(page.note.empty());
}

TEST(MfxPage, ARowOfAnotherTypeThanTheBlocksShowsOnlyTheSelector) {
    // The row fields still name the equalizer while the block holds the step filter: no row of
    // either type is built from the other's values.
    const EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(4), content.FirstPageRow(1));
    const PageSpec page = BuildMfxPage(s);
    ASSERT_EQ(page.rows.size(), 1u);
    EXPECT_EQ(page.rows[0].cells[0].name, MFX_TYPE_SELECTOR);
    EXPECT_EQ(page.rows[0].cells[0].selected, -1);
    EXPECT_FALSE(page.note.empty());
}

TEST(MfxTypeChange, SendsTheWholeBlockWithTheNewTypesDefaults) {
    model::CommonMFX m = MfxBlock(44);
    m.MFXControlAssign = {7, 2, 0, 5};
    MfxState mfx;
    const auto data = ChangeMfxType(m, mfx, content.FirstPageRow(1));
    ASSERT_TRUE(data.has_value());
    ASSERT_EQ(data->size(), 145u);
    EXPECT_EQ((*data)[0], 1);
    EXPECT_EQ(m.MFXType, 1);
    EXPECT_EQ(mfx.currentMFXType, 1);
    // The equalizer offers three destinations: assigns beyond them go back to off.
    EXPECT_EQ(std::vector<std::uint8_t>(data->begin() + 13, data->begin() + 17), Hex({0, 2, 0, 0}));
    const model::NumberedParameterValues defaults;
    for (int k = 0; k < 32; ++k) {
        SCOPED_TRACE(k);
        const Bytes field(data->begin() + 17 + 4 * k, data->begin() + 21 + 4 * k);
        EXPECT_EQ(field, FieldOf(defaults.Parameters[1][static_cast<std::size_t>(k)]));
    }
    EXPECT_EQ(StoredMfxValue(m, 1), defaults.Parameters[1][1]);
    EXPECT_FALSE(ChangeMfxType(m, mfx, 86).has_value());
}

TEST(MfxControlPage, OneSourceListOfTheModulesSourcesAndTheTypesDestinations) {
    for (const bool drum : {false, true}) {
        const auto sources = MfxControlSourceList(2, drum);
        ASSERT_EQ(sources.size(), 102u);  // the module's 0-101
        EXPECT_EQ(sources[32], drum ? "Source 2: CC32" : "Control 2 CC32");
        EXPECT_EQ(sources[101], drum ? "Source 2: Control 4" : "Control 2 Sys 4");
    }
    EXPECT_EQ(MfxControlAssignList(1, false),
              (std::vector<std::string>{"Destination : Off", "Destination : Low Gain", "Destination : High Gain",
                                        "Destination : Level"}));
    EXPECT_EQ(MfxControlAssignList(44, true).size(), 8u);
    EXPECT_EQ(MfxControlAssignList(255, false).size(), 1u);
    for (int type = 0; type < 68; ++type) {
        SCOPED_TRACE(type);
        // The module's own range of the type's assign slots: "off" and its destinations.
        const auto range = FindParameter(P::PCM_SYNTH_TONE, ParameterPage::COMMONMFX, 0x0D);
        ASSERT_TRUE(range.has_value());
        EXPECT_LE(MfxControlDestinations(type).size(), static_cast<std::size_t>(range->max));
    }
}

struct SenseCase {
    P type;
    std::string name;
    double value;
    int index;
    Bytes address;
    int data;
    std::string label;
};

TEST(MfxControlPage, ChangeRowsStoreSendAndRelabel) {
    const SenseCase cases[] = {
        {P::PCM_SYNTH_TONE, "slEditTone_PCMSynthTone_MFXControl_MFXControlSense2", -63, -1, Hex({0x19, 0, 2, 0x0A}), 1,
         "MFX Control 3 Sense: -63"},
        {P::PCM_DRUM_KIT, "slEditTone_PCMDrumKit_MFXcontrol_MFXControlSens1", 0, -1, Hex({0x19, 0x10, 2, 0x08}), 64,
         "MFX Control Sens: 0"},
        {P::SUPERNATURAL_DRUM_KIT, "cbEditTone_CommonMFX_MFXControl_MFXControlAssign3", 0, 2, Hex({0x19, 3, 2, 0x10}), 2, ""},
        {P::SUPERNATURAL_ACOUSTIC_TONE, "cbEditTone_CommonMFX_MFXControlDestination0", 0, 3, Hex({0x19, 2, 2, 0x0D}), 3, ""},
        {P::PCM_SYNTH_TONE, "cbEditTone_pCMSynthTone_MFXControl_MFXControlAssign1", 0, 1, Hex({0x19, 0, 2, 0x0E}), 1, ""},
        {P::SUPERNATURAL_SYNTH_TONE, "cbEditTone_CommonMFX_MFXControl_MFXControlSource0", 0, 101, Hex({0x19, 1, 2, 0x05}), 101, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditState s = StateWith(c.type, MfxBlock(1));
        ControlValue v;
        v.kind = c.index < 0 ? CellKind::SLIDER : CellKind::COMBO_BOX;
        v.value = c.value;
        v.index = c.index;
        const ChangeOutcome out = ApplyChange(s, PagesOf(c.type).changes, c.name, v);
        ASSERT_TRUE(out.handled);
        EXPECT_EQ(Bytes(out.message.begin() + 7, out.message.begin() + 11), c.address);
        EXPECT_EQ(out.message.size(), 14u);
        EXPECT_EQ(out.message[11], c.data);
        EXPECT_EQ(out.labelText, c.label);
    }
}

TEST(MfxControlPage, AnAssignTheTypeDoesNotOfferAndNoSelectionSendNothing) {
    EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(1));
    const ChangeTable& table = PagesOf(P::PCM_SYNTH_TONE).changes;
    ControlValue v;
    v.kind = CellKind::COMBO_BOX;
    v.index = 4;
    EXPECT_FALSE(ApplyChange(s, table, "cbEditTone_pCMSynthTone_MFXControl_MFXControlAssign0", v).handled);
    v.index = -1;
    EXPECT_FALSE(ApplyChange(s, table, "cbEditTone_PCMSynthTone_MFXControl_MFXControlSource0", v).handled);
    EXPECT_EQ(s.tone.commonMFX->MFXControlAssign[0], 0);
}

TEST(ChangeTables, EveryControlOfEveryBuiltPageResolves) {
    for (const P type : {P::PCM_SYNTH_TONE, P::PCM_DRUM_KIT, P::SUPERNATURAL_ACOUSTIC_TONE, P::SUPERNATURAL_SYNTH_TONE,
                         P::SUPERNATURAL_DRUM_KIT}) {
        const ToneTypePages& pages = PagesOf(type);
        EditState s = StateWith(type, MfxBlock(1));
        for (const auto& entry : pages.pages) {
            if (!entry.build) continue;
            const PageSpec page = entry.build(s);
            for (const CellSpec* cell : page.Cells()) {
                if (cell->kind == CellKind::LABEL || cell->mfx) continue;
                SCOPED_TRACE(entry.name + " / " + cell->name);
                EXPECT_NE(pages.changes.Find(cell->name), nullptr);
            }
        }
    }
}

// ---- every control of every MFX type against the module's table, on the page and the module ----

// The module's texts of a display rule: a list's, or the two ends of a range.
std::vector<std::string> RuleTexts(const model::MapParameter& p) {
    std::vector<std::string> texts;
    const std::string all(p.texts);
    if (all.empty()) return texts;
    const std::string sep = p.textsAreList ? "\x1f" : "..";
    for (std::size_t start = 0;;) {
        const std::size_t end = all.find(sep, start);
        texts.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + sep.size();
    }
    return texts;
}

// A module text split into the value and the unit as a label writes it ("[msec]" as "ms").
std::pair<std::string, std::string> ValueAndUnit(const std::string& text) {
    const std::size_t open = text.rfind(" [");
    if (open == std::string::npos || text.back() != ']') return {text, ""};
    std::string unit = text.substr(open + 2, text.size() - open - 3);
    return {text.substr(0, open), unit == "msec" ? "ms" : unit};
}

// The number a module value stands for: pans L64..63R as -64..63, balances D100:0W..D0:100W as
// -100..100 (wet less dry), "+12" as 12.
std::optional<double> NumberOf(std::string value) {
    if (value.size() > 1 && value.front() == 'L') return -std::stod(value.substr(1));
    if (value.size() > 1 && value.back() == 'R') return std::stod(value.substr(0, value.size() - 1));
    if (value.size() > 2 && value.front() == 'D' && value.back() == 'W') {
        const std::size_t colon = value.find(':');
        return std::stod(value.substr(colon + 1)) - std::stod(value.substr(1, colon - 1));
    }
    try {
        std::size_t used = 0;
        const double n = std::stod(value, &used);
        if (used == value.size()) return n;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::string Lower(std::string s) {
    for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// A list item names the module's value when one holds the other's words ("LPF (Low Pass Filter)"
// for "LPF", "Ms" for "msec", "200" for "200 [Hz]"); these few the kind table words its own way.
bool ItemNames(const std::string& item, const std::string& moduleText) {
    static const std::set<std::pair<std::string, std::string>> ownWords = {
        {"Near speaker", "1"}, {"Far from speaker", "3"}, {"Saw down", "SAW2"}};
    const std::string value = ValueAndUnit(moduleText).first;
    const std::string a = Lower(item), b = Lower(value);
    return a.find(b) != std::string::npos || b.find(a) != std::string::npos || ownWords.count({item, value}) > 0;
}

class MfxModuleTable : public EditPageFixture {};

TEST_F(MfxModuleTable, EveryControlOfEveryTypeReachesTheModuleAtBothEndsAndShowsTheModulesValue) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");  // part 1: a PCM synth tone
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    const int mfxPage = PagesOf(P::PCM_SYNTH_TONE).MfxPageIndex();
    ASSERT_TRUE(ChoosePage(edit, mfxPage));
    ASSERT_TRUE(RunUntil([&] { return edit->Control<QComboBox>(QString::fromLatin1(MFX_TYPE_SELECTOR)) != nullptr; }));
    // The tone's MFX block as the module's address tree places it.
    const model::ParameterTable& table = model::ParameterTable::Get();
    const auto blocks = table.PlacementsOf("PF");
    ASSERT_FALSE(blocks.empty());
    const core::Address base = blocks.front()->address;
    ASSERT_EQ(base, (core::Address{0x19, 0x00, 0x02, 0x00}));

    std::set<std::string> controlled;
    for (int row = 0; row < model::NumberedParametersContent::ROW_COUNT; ++row) {
        if (edit->state.mfx.CurrentRow() != row) {
            ASSERT_TRUE(Choose(edit, edit->Control<QComboBox>(QString::fromLatin1(MFX_TYPE_SELECTOR)), row)) << row;
        }
        const int type = content.TypeOfRow(row);
        ASSERT_EQ(edit->state.mfx.currentMFXType, type);
        const model::MfxType* mfx = table.Mfx(type);
        ASSERT_NE(mfx, nullptr);
        if (type == 45) Shot(edit, QStringLiteral("edit-mfx-od-chorus"));
        for (const CellSpec* cell : edit->ShownPage().Cells()) {
            if (!cell->mfx || cell->kind == CellKind::LABEL) continue;
            const int k = content.MFXPageParameterOffset[static_cast<std::size_t>(row)] + cell->mfx->ParameterNumber;
            const auto slotIndex = static_cast<std::size_t>(4 + k);
            ASSERT_LT(slotIndex, mfx->rows.size()) << cell->name;
            const model::MapParameter& slot = mfx->rows[slotIndex];
            SCOPED_TRACE(std::string(slot.name) + " (" + cell->name + " of row " + std::to_string(row) + ")");
            controlled.insert(std::string(slot.name));
            const core::Address at = model::ParameterTable::AddressAt(base, slot.offset);
            const std::vector<std::string> texts = RuleTexts(slot);
            QWidget* control = edit->Control<QWidget>(QString::fromStdString(cell->name));
            ASSERT_NE(control, nullptr);
            auto* slider = qobject_cast<QSlider*>(control);
            auto* combo = qobject_cast<QComboBox*>(control);
            auto* box = qobject_cast<QCheckBox*>(control);
            if (combo) {
                EXPECT_EQ(combo->count(), slot.max - slot.min + 1);
            }
            for (const bool top : {false, true}) {
                const int end = top ? slot.max : slot.min;
                std::size_t before = 0;
                if (slider != nullptr) {
                    const int position = top ? slider->maximum() : slider->minimum();
                    if (slider->value() == position) slider->setValue(top ? slider->minimum() : slider->maximum());
                    before = Module().received.size();
                    slider->setValue(position);
                } else if (combo) {
                    before = Module().received.size();
                    Pick(combo, top ? combo->count() - 1 : 0);
                } else {
                    ASSERT_NE(box, nullptr);
                    if (box->isChecked() == top) box->click();
                    before = Module().received.size();
                    box->click();
                }
                const auto sent = SentSince(before);
                ASSERT_EQ(sent.size(), 1u) << (top ? "top" : "bottom");
                const platform::MidiMessage& m = sent[0];
                ASSERT_EQ(m[6], core::COMMAND_DT1);
                EXPECT_EQ((core::Address{m[7], m[8], m[9], m[10]}), at);
                EXPECT_EQ(static_cast<int>(m.size()) - 13, slot.size);
                EXPECT_EQ(Module().ParameterValue(at), end);

                // What the control shows there: a list item, or a label's number and unit.
                const std::string moduleText = texts.empty() ? "" : top ? texts.back() : texts.front();
                if (moduleText.empty() || box) continue;  // a switch shows no value; one balance has no rule
                if (combo) {
                    EXPECT_TRUE(ItemNames(combo->currentText().toStdString(), moduleText))
                        << combo->currentText().toStdString() << " for " << moduleText;
                    continue;
                }
                std::string label;
                const QString labelName = QString::fromStdString(cell->mfx->labelName);
                if (cell->mfx->labelIsCheckBox) label = edit->Control<QCheckBox>(labelName)->text().toStdString();
                else label = edit->Control<QLabel>(labelName)->text().toStdString();
                const std::string shown = label.substr(label.rfind(": ") + 2);
                const std::size_t space = shown.find(' ');
                const std::string number = shown.substr(0, space);
                const std::string unit = space == std::string::npos ? "" : shown.substr(space + 1);
                const auto [value, moduleUnit] = ValueAndUnit(moduleText);
                // The kind table shows the slicer's step levels (0-127 on the module) as pans; left so.
                if (!std::string_view(slot.name).starts_with("MFX_SLICER_STEP")) {
                    ASSERT_TRUE(NumberOf(value).has_value()) << moduleText;
                    EXPECT_NEAR(std::stod(number), *NumberOf(value), 1e-9) << label << " for " << moduleText;
                }
                if (!unit.empty()) {
                    EXPECT_EQ(unit, moduleUnit) << label << " for " << moduleText;
                }
            }
        }
    }
    // Every parameter of the module's table has a control but the two the kind table lacks: the
    // thru type's placeholder and the compressor's ratio.
    std::vector<std::string> without;
    for (int type = 0; type < model::NumberedParametersContent::TYPE_COUNT; ++type)
        for (std::size_t slot = 4; slot < table.Mfx(type)->rows.size(); ++slot) {
            const std::string name(table.Mfx(type)->rows[slot].name);
            if (!name.empty() && !controlled.count(name)) without.push_back(name);
        }
    EXPECT_EQ(without, (std::vector<std::string>{"MFX_THRU_DUMMY", "MFX_COMP_RATIO"}));
    EXPECT_TRUE(Module().rejected.empty());
}

TEST_F(MfxModuleTable, ASliderMovedOnThePageRewritesItsLabelAsTheModuleShowsTheValue) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");  // part 1: a PCM synth tone
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(ChoosePage(edit, PagesOf(P::PCM_SYNTH_TONE).MfxPageIndex()));
    ASSERT_TRUE(RunUntil([&] { return edit->Control<QComboBox>(QString::fromLatin1(MFX_TYPE_SELECTOR)) != nullptr; }));
    for (const MovedLabel& c : kMovedLabels) {
        SCOPED_TRACE("row " + std::to_string(c.row) + ", " + c.control + " to " + FormatNumber(c.shown));
        if (edit->state.mfx.CurrentRow() != c.row) {
            ASSERT_TRUE(Choose(edit, edit->Control<QComboBox>(QString::fromLatin1(MFX_TYPE_SELECTOR)), c.row));
        }
        const CellSpec* cell = edit->ShownPage().Find(c.control);
        ASSERT_TRUE(cell && cell->mfx);
        auto* slider = edit->Control<QSlider>(QString::fromStdString(c.control));
        ASSERT_NE(slider, nullptr);
        // The slider stops at its ends as the user's hand does; a value beyond them is the end's.
        const int position = std::clamp(static_cast<int>(std::lround(c.shown / cell->step)), slider->minimum(),
                                        slider->maximum());
        if (slider->value() == position) slider->setValue(position == slider->minimum() ? slider->maximum() : slider->minimum());
        slider->setValue(position);
        const QString labelName = QString::fromStdString(cell->mfx->labelName);
        const QString label = cell->mfx->labelIsCheckBox ? edit->Control<QCheckBox>(labelName)->text()
                                                         : edit->Control<QLabel>(labelName)->text();
        EXPECT_EQ(label.toStdString(), c.label);
    }
    EXPECT_TRUE(Module().rejected.empty());
}

// ---- every entry of every MFX list against the module's texts ----

// The value an MFX parameter's DT1 carries, in the module's raw form (32768 is 0).
int MfxRawValue(const Bytes& message) {
    int v = 0;
    for (std::size_t i = core::DT1_DATA_START; i + 1 < message.size() - 1; ++i) v = v * 16 + message[i];
    return v;
}

// Each entry of a list, chosen, sends a value whose module text (from `texts`) names what the entry
// says, and the state it leaves shows that entry again. `choose` makes the choice in the state and
// gives the value sent (none when it was not taken); `selected` is the list's selection in a state.
void ExpectEveryEntryToNameItsValue(const EditState& s, const std::vector<std::string>& items,
                                    const model::MapParameter& texts,
                                    const std::function<std::optional<int>(EditState&, int index)>& choose,
                                    const std::function<int(const EditState&)>& selected, int& compared) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i]);
        EditState moving = s;
        const std::optional<int> value = choose(moving, static_cast<int>(i));
        ASSERT_TRUE(value.has_value());
        const auto text = list_texts::ListText(texts, *value);
        ASSERT_TRUE(text.has_value()) << "sends " << *value << ", which the module has no text for";
        EXPECT_TRUE(list_texts::NamesModuleText(items[i], *text))
            << "sends " << *value << ", which the module shows as \"" << *text << "\"";
        ++compared;
        EXPECT_EQ(selected(moving), static_cast<int>(i)) << "the value it stores shows another entry";
    }
}

ControlValue ComboAt(int index) {
    ControlValue v;
    v.kind = CellKind::COMBO_BOX;
    v.index = index;
    return v;
}

// The selection of the list of that name on a page; -2 where the page has no such list.
int SelectionOn(const PageSpec& page, const std::string& name) {
    const CellSpec* cell = page.Find(name);
    return cell ? cell->selected : -2;
}

TEST(MfxLists, EveryEntryOfEveryTypesListsSendsTheValueTheModuleNamesAsTheEntryDoes) {
    const model::ParameterTable& table = model::ParameterTable::Get();
    int compared = 0;
    for (int row = 0; row < model::NumberedParametersContent::ROW_COUNT; ++row) {
        const int type = content.TypeOfRow(row);
        const model::MfxType* mfx = table.Mfx(type);
        ASSERT_NE(mfx, nullptr);
        const EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(type), row);
        const PageSpec page = BuildMfxPage(s);
        for (const CellSpec* cell : page.Cells()) {
            if (!cell->mfx || cell->kind != CellKind::COMBO_BOX) continue;
            const int k = content.MFXPageParameterOffset[static_cast<std::size_t>(row)] + cell->mfx->ParameterNumber;
            const model::MapParameter& slot = mfx->rows.at(static_cast<std::size_t>(4 + k));
            SCOPED_TRACE(std::string(slot.name) + " (" + cell->name + " of row " + std::to_string(row) + ")");
            const Buddy binding = *cell->mfx;
            ExpectEveryEntryToNameItsValue(
                s, cell->items, slot,
                [&](EditState& moving, int index) -> std::optional<int> {
                    const MfxChangeOutcome out = ApplyMfxChange(moving, binding, ComboAt(index));
                    if (!out.handled) return std::nullopt;
                    return MfxRawValue(out.message);
                },
                [&](const EditState& moving) { return SelectionOn(BuildMfxPage(moving), cell->name); }, compared);
        }
    }
    EXPECT_GT(compared, 0);
}

// A row of the type selector is a page of a type, in words of the page's own: it leads with the
// number of the type it chooses, which is the module's place of that type in its list.
TEST(MfxLists, EachRowOfTheTypeSelectorLeadsWithTheNumberOfTheTypeItChooses) {
    const std::vector<std::string> types = model::ParameterTable::Get().Find("RFPF_MFX_TYPE")->DisplayTexts();
    ASSERT_EQ(types.size(), static_cast<std::size_t>(model::NumberedParametersContent::TYPE_COUNT));
    EXPECT_EQ(types[45], "Overdrive -> Chorus");
    const PageSpec page = BuildMfxPage(StateWith(P::PCM_SYNTH_TONE, MfxBlock(1)));
    const CellSpec* selector = page.Find(MFX_TYPE_SELECTOR);
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->items.size(), static_cast<std::size_t>(model::NumberedParametersContent::ROW_COUNT));
    for (std::size_t row = 0; row < selector->items.size(); ++row) {
        const std::string& item = selector->items[row];
        SCOPED_TRACE(item);
        const std::size_t digits = item.find_first_not_of(' ');
        EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(1));
        const std::optional<Bytes> block = ChangeMfxType(*s.tone.commonMFX, s.mfx, static_cast<int>(row));
        ASSERT_TRUE(block.has_value());
        ASSERT_NE(digits, std::string::npos);
        EXPECT_EQ(std::stoi(item.substr(digits)), (*block)[0]) << "chooses " << types.at((*block)[0]);
    }
}

// The MFX control page of every tone type: each source entry sends the module's value of its source,
// and each assign entry the value of its destination in the MFX type's list.
TEST(MfxLists, EveryEntryOfTheControlSourcesAndAssignsSendsTheValueTheModuleNamesAsTheEntryDoes) {
    const model::ParameterTable& table = model::ParameterTable::Get();
    int compared = 0;
    for (const P type : {P::PCM_SYNTH_TONE, P::PCM_DRUM_KIT, P::SUPERNATURAL_ACOUSTIC_TONE, P::SUPERNATURAL_SYNTH_TONE,
                         P::SUPERNATURAL_DRUM_KIT}) {
        const MfxControlNames& names = MfxControlNamesOf(type);
        const model::MapBlock* block = table.Block(BlockId(type, ParameterPage::COMMONMFX));
        ASSERT_NE(block, nullptr);
        const auto everyEntry = [&](const EditState& s, const std::string& name, const model::MapParameter& texts) {
            const PageSpec page = BuildMfxControlPage(s);
            const CellSpec* cell = page.Find(name);
            ASSERT_NE(cell, nullptr) << name;
            SCOPED_TRACE(name + " for MFX type " + std::to_string(s.tone.commonMFX->MFXType));
            ExpectEveryEntryToNameItsValue(
                s, cell->items, texts,
                [&](EditState& moving, int index) -> std::optional<int> {
                    const ChangeOutcome out = ApplyChange(moving, PagesOf(type).changes, name, ComboAt(index));
                    if (!out.handled) return std::nullopt;
                    return out.message.at(core::DT1_DATA_START);
                },
                [&](const EditState& moving) { return SelectionOn(BuildMfxControlPage(moving), name); }, compared);
        };
        for (int n = 0; n < 4; ++n) {
            const model::MapParameter* source = nullptr;
            for (const model::MapParameter& p : block->parameters)
                if (std::string_view(p.name).ends_with("_MFX_CTRL" + std::to_string(n + 1) + "_SRC")) source = &p;
            ASSERT_NE(source, nullptr);
            everyEntry(StateWith(type, MfxBlock(1)), names.source + std::to_string(n), *source);
            // Every type's destinations on the first assign; the others show the same list on their
            // own rows, held for one type with many destinations.
            for (int mfxType = 0; mfxType < model::NumberedParametersContent::TYPE_COUNT; ++mfxType)
                if (n == 0 || mfxType == 55)
                    everyEntry(StateWith(type, MfxBlock(mfxType)), names.assign + std::to_string(n),
                               table.Mfx(mfxType)->rows.at(static_cast<std::size_t>(n)));
        }
    }
    EXPECT_GT(compared, 0);
}

// A sample of controls over several MFX types, pages and tone types, each moved once: the whole
// message it sends, worked out from the block's address (parameter k at 17 + 4k, 08 and three
// nibbles, the checksum), and its label after the move ("" for a control that writes none).
TEST(MfxPage, ASampleOfControlsSendsTheseMessagesAndWritesTheseLabels) {
    const struct {
        P type;
        int row;
        const char* control;
        double shown;  // a slider's value, a list's index, a check box's 1 or 0
        const char* message;
        const char* label;
    } cases[] = {
        {P::PCM_SYNTH_TONE, 1, "slMfx1", 3, "F0 41 10 00 00 64 12 19 00 02 15 08 00 01 02 45 F7", "Low gain: 3"},
        {P::SUPERNATURAL_DRUM_KIT, 1, "slMfx1", -15, "F0 41 10 00 00 64 12 19 03 02 15 08 00 00 00 45 F7",
         "Low gain: -15"},
        {P::PCM_SYNTH_TONE, 6, "slHz1", 2.05, "F0 41 10 00 00 64 12 19 00 02 55 08 00 02 09 7D F7", "Rate (Hz): 2.05 Hz"},
        {P::PCM_SYNTH_TONE, 6, "2 Hz/Note", 1, "F0 41 10 00 00 64 12 19 00 02 51 08 00 00 01 0B F7", ""},
        {P::PCM_SYNTH_TONE, 6, "cbNote2", 12, "F0 41 10 00 00 64 12 19 00 02 59 08 00 00 0C 78 F7", ""},
        {P::PCM_SYNTH_TONE, 6, "cbMfx4", 2, "F0 41 10 00 00 64 12 19 00 02 61 08 00 00 02 7A F7", ""},
        {P::PCM_SYNTH_TONE, 9, "cbMfxCheck0", 1, "F0 41 10 00 00 64 12 19 00 02 11 08 00 00 01 4B F7", ""},
        {P::PCM_SYNTH_TONE, 9, "slMfx13", -64, "F0 41 10 00 00 64 12 19 00 02 45 08 00 00 00 18 F7", "Pan: -64"},
        {P::PCM_SYNTH_TONE, 16, "slMfx1", -1, "F0 41 10 00 00 64 12 19 00 02 15 08 00 06 03 3F F7", "Speed: -1"},
        {P::PCM_SYNTH_TONE, 22, "cbMfxPair4", 1, "F0 41 10 00 00 64 12 19 00 02 61 08 00 00 01 7B F7", ""},
        {P::PCM_SYNTH_TONE, 22, "slMfx5", 100, "F0 41 10 00 00 64 12 19 00 02 65 08 00 06 04 6E F7", "Input sync: 100"},
        {P::PCM_SYNTH_TONE, 28, "slMfx7", 90, "F0 41 10 00 00 64 12 19 00 02 2D 08 00 02 0D 21 F7", "Phase: 90"},
        {P::SUPERNATURAL_SYNTH_TONE, 41, "cbMfx10", 17, "F0 41 10 00 00 64 12 19 01 02 39 08 00 01 01 21 F7", ""},
        {P::PCM_SYNTH_TONE, 41, "slHz1", 600, "F0 41 10 00 00 64 12 19 00 02 15 08 02 05 08 39 F7", "Delay left: 600 ms"},
        {P::PCM_SYNTH_TONE, 43, "slHz1", 2600, "F0 41 10 00 00 64 12 19 00 02 15 08 0A 02 08 34 F7",
         "Delay left: 2600 ms"},
        {P::PCM_SYNTH_TONE, 56, "slMfx0", 12, "F0 41 10 00 00 64 12 19 00 02 51 08 00 01 0B 00 F7", "Low gain: 12"},
        {P::PCM_SYNTH_TONE, 57, "slMfx2", 51, "F0 41 10 00 00 64 12 19 00 02 19 08 00 03 03 3E F7",
         "Chorus pre-delay: 5.5 ms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + ", " + c.control);
        EditState s = StateWith(c.type, MfxBlock(content.TypeOfRow(c.row)), c.row);
        const PageSpec page = BuildMfxPage(s);
        const CellSpec* cell = page.Find(c.control);
        ASSERT_TRUE(cell && cell->mfx);
        ControlValue v;
        v.kind = cell->kind;
        v.value = c.shown;
        v.index = static_cast<int>(c.shown);
        v.checked = c.shown != 0;
        const MfxChangeOutcome out = ApplyMfxChange(s, *cell->mfx, v);
        ASSERT_TRUE(out.handled);
        Bytes message;
        std::istringstream hex(c.message);
        for (int b = 0; hex >> std::hex >> b;) message.push_back(static_cast<std::uint8_t>(b));
        EXPECT_EQ(out.message, message);
        EXPECT_EQ(out.labelText, c.label);
    }
}

// ---- every MFX page row as it stands, held against a file read by eye ----

std::string Number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

std::string HexOf(const Bytes& bytes) {
    std::string out;
    char buffer[4];
    for (const std::uint8_t b : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X", b);
        out += buffer;
    }
    return out;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "|" : "") + items[i];
    return out;
}

// One page row: on a type's first, the block its type change sends and the parameters it leaves in
// the model and those of the block read back from the module's reply; then every cell of the page
// built from that block, and what each control sends and how its label reads at its ends and one
// step in.
std::string MfxPageRowDigest(int row) {
    std::ostringstream out;
    EditState s = StateWith(P::PCM_SYNTH_TONE, MfxBlock(1));
    const std::optional<Bytes> block = ChangeMfxType(*s.tone.commonMFX, s.mfx, row);
    if (!block) return "row " + std::to_string(row) + "\tno block\n";
    // Any page row of a type chooses the whole type: its block and parameters are told on its first.
    const bool firstRow = content.MFXPageParameterOffset[static_cast<std::size_t>(row)] == 0;
    if (firstRow) out << "row " << row << "\tblock\t" << HexOf(*block) << '\n';
    const auto entries = [&](const char* what, const model::CommonMFX& m) {
        if (!firstRow) return;
        const auto& list = m.MFXNumberedParameters.Parameters.Parameters;
        out << "row " << row << '\t' << what << "\tlength " << int(m.MFXNumberedParameters.MFXLength) << "\tentries "
            << list.size() << "\tlast " << m.MFXNumberedParameters.Parameters.Name << '\n';
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (!list[k]) continue;
            out << "row " << row << '\t' << what << '\t' << k << '\t' << list[k]->Name << '\t' << list[k]->ControlName
                << '\t' << model::ParameterTypeName(list[k]->Type) << '\t' << list[k]->Value.Value << '\t'
                << (list[k]->Value.Text ? std::to_string(list[k]->Value.Text->size()) + " texts" : "no texts")
                << (list[k]->Value.Text && !list[k]->Value.Text->empty() ? ", first " + list[k]->Value.Text->front() : "")
                << '\n';
        }
    };
    entries("changed", *s.tone.commonMFX);
    model::CommonMFX read(core::ReceivedData(core::SystemExclusiveDT1Message(Address{0x19, 0, 2, 0}, *block)));
    entries("read", read);
    s.tone.commonMFX = std::move(read);
    SetMFXTypeAndOffset(s.mfx, row);
    const PageSpec page = BuildMfxPage(s);
    out << "row " << row << "\tnote\t" << page.note << '\n';
    for (const GridRow& r : page.rows) {
        for (const CellSpec& c : r.cells) {
            out << "row " << row << "\tcell\t" << r.row << '\t' << c.width << '\t' << CellKindName(c.kind) << '\t'
                << c.name << '\t' << (c.visible ? "shown" : "hidden") << (c.enabled ? "" : " disabled")
                << (c.asksHelp ? "" : " nohelp") << '\t' << c.text;
            if (c.kind == CellKind::SLIDER)
                out << "\t[" << Number(c.min) << ", " << Number(c.max) << "] step " << Number(c.step) << " at "
                    << Number(c.value);
            if (c.kind == CellKind::COMBO_BOX) out << "\tselected " << c.selected;
            if (c.kind == CellKind::CHECK_BOX) out << '\t' << (c.checked ? "checked" : "clear");
            if (c.mfx)
                out << "\tbuddy " << int(c.mfx->ParameterNumber) << ' ' << c.mfx->ValueOffset
                    << ' ' << Number(c.mfx->ValueMultiplier) << ' ' << c.mfx->parameter << ' ' << c.mfx->labelName
                    << (c.mfx->labelIsCheckBox ? " (check box)" : "");
            out << '\n';
            // The type selector lists the same rows on every page.
            if (!c.items.empty() && (c.name != MFX_TYPE_SELECTOR || row == 0))
                out << "row " << row << "\titems\t" << c.name << '\t' << Joined(c.items) << '\n';
            if (!c.mfx || c.kind == CellKind::LABEL) continue;
            std::vector<ControlValue> moves;
            if (c.kind == CellKind::SLIDER) {
                for (const double v : {c.min, c.min + c.step, c.max}) moves.push_back(SliderAt(v));
            } else if (c.kind == CellKind::COMBO_BOX) {
                for (const int i : {0, static_cast<int>(c.items.size()) - 1}) moves.push_back(ComboAt(i));
            } else {
                for (const bool on : {true, false}) {
                    ControlValue v;
                    v.kind = CellKind::CHECK_BOX;
                    v.checked = on;
                    moves.push_back(v);
                }
            }
            for (const ControlValue& v : moves) {
                EditState moving = s;
                const MfxChangeOutcome o = ApplyMfxChange(moving, *c.mfx, v);
                out << "row " << row << "\tmove\t" << c.name << '\t'
                    << (c.kind == CellKind::SLIDER     ? Number(v.value)
                        : c.kind == CellKind::COMBO_BOX ? std::to_string(v.index)
                                                        : std::string(v.checked ? "on" : "off"))
                    << '\t' << (o.handled ? "" : "unhandled ") << o.parameter << '\t' << o.stored << '\t'
                    << HexOf(o.message) << '\t' << o.labelText << '\n';
            }
        }
    }
    return out.str();
}

// What the tables make of each page row: a change to how the tables are read or joined, or to how
// the page is built from them, must leave every cell, item, label and sent byte as it is. Rewritten
// with VELMORA_WRITE_GOLDEN=1 only for a page that is meant to change.
TEST(MfxPage, EveryPageRowShowsAndSendsWhatItAlwaysHas) {
    std::string digest;
    for (int row = 0; row < model::NumberedParametersContent::ROW_COUNT; ++row) digest += MfxPageRowDigest(row);
    QFile file(QStringLiteral(VELMORA_GOLDEN_DIR "/mfx_pages.tsv"));
    if (std::getenv("VELMORA_WRITE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(digest.c_str());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no golden file " << file.fileName().toStdString();
    const std::string golden = file.readAll().toStdString();
    // Line by line, so that a failure names the row and cell that changed.
    std::istringstream now(digest), then(golden);
    std::string a, b;
    int line = 0;
    while (true) {
        const bool more = static_cast<bool>(std::getline(now, a));
        const bool moreThen = static_cast<bool>(std::getline(then, b));
        ++line;
        if (!more && !moreThen) break;
        ASSERT_EQ(a, b) << "line " << line;
    }
}
}  // namespace
}  // namespace velmora::editor
