// Each MFX parameter as one row: its page row and place, caption and kind, standard value and the
// module's slot, as the tables and the module's MFX table state them, and what the MFX page makes of
// it. The values below are the tables' and the map's own, written out.
#include "model/mfx_parameters.h"

#include "model/numbered_parameters_content.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::model {
namespace {

TEST(MfxParameters, EachParameterIsOneRowWithItsPlaceCaptionKindStandardValueAndSlot) {
    const MfxParameters& all = MfxParameters::Get();
    const struct {
        int type, number;
        int pageRow, position;
        const char* caption;
        PARAMETER_TYPE kind;
        int standard;
        const char* slot;
        int field;  // data byte of the slot in the MFX block
    } cases[] = {
        {1, 1, 1, 1, "Low gain", SLIDER_MINUS_15_TO_15, 17, "MFX_STEQ_LO_GAIN", 0x15},
        {4, 24, 6, 8, "Output level", SLIDER_0_TO_127, 127, "MFX_STEPFIL_LEVEL", 0x71},
        {18, 20, 22, 4, "Input sync", CHECKBOX_1, 0, "MFX_SLICER_RESET_SW", 0x61},
        {34, 1, 41, 1, "Delay left", SLIDER_0_TO_1300_MS, 600, "MFX_STDLY_DLY_L_MSEC", 0x15},
        {44, 16, 56, 0, "Low gain", SLIDER_MINUS_15_TO_15, 15, "MFX_TVPS_EQ_LO", 0x51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const auto type = all.OfType(c.type);
        ASSERT_LT(static_cast<std::size_t>(c.number), type.size());
        const MfxParameter& p = type[static_cast<std::size_t>(c.number)];
        EXPECT_EQ(p.type, c.type);
        EXPECT_EQ(p.number, c.number);
        EXPECT_EQ(p.pageRow, c.pageRow);
        EXPECT_EQ(p.position, c.position);
        EXPECT_EQ(p.caption, c.caption);
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.standard, c.standard);
        ASSERT_NE(p.slot, nullptr);
        EXPECT_EQ(p.slot->name, c.slot);
        EXPECT_EQ(p.slot->offset, c.field);
        // The same row, found by its page row.
        EXPECT_EQ(&all.OfRow(c.pageRow)[static_cast<std::size_t>(c.position)], &p);
    }
    // 851 parameters of 68 types over 86 page rows, each type's numbered from 0 without a gap.
    std::size_t rows = 0;
    for (int r = 0; r < NumberedParametersContent::ROW_COUNT; ++r) rows += all.OfRow(r).size();
    EXPECT_EQ(rows, 851u);
    for (int t = 0; t < NumberedParametersContent::TYPE_COUNT; ++t) {
        const auto type = all.OfType(t);
        for (std::size_t k = 0; k < type.size(); ++k) EXPECT_EQ(type[k].number, static_cast<int>(k)) << t;
    }
    EXPECT_EQ(all.OfType(0).size(), 0u);
    EXPECT_EQ(all.OfType(44).size(), 20u);
    for (const int type : {-1, 68, 255}) EXPECT_TRUE(all.OfType(type).empty()) << type;
    for (const int row : {-1, 86}) EXPECT_TRUE(all.OfRow(row).empty()) << row;
}

// The numbered fields are the map's: 32 fields of four nibbles, 00 11 to 00 7D and on from 01 01 to
// 01 0D; a type's slot is the one at a field's place, and there is none past a type's slots, the
// fields or the types.
TEST(MfxParameters, EachFieldIsTheMapsAndATypesSlotIsTheOneAtItsPlace) {
    const auto fields = MfxFields();
    ASSERT_EQ(fields.size(), 32u);
    EXPECT_EQ(fields[0]->offset, 0x11);
    EXPECT_EQ(fields[27]->offset, 0x7D);
    EXPECT_EQ(fields[28]->offset, 0x81);  // 01 01
    EXPECT_EQ(fields[31]->offset, 0x8D);  // 01 0D
    for (const MapParameter* field : fields) {
        SCOPED_TRACE(std::string(field->name));
        EXPECT_EQ(field->size, 4);
        EXPECT_EQ(field->min, 12768);
        EXPECT_EQ(field->max, 52768);
    }
    const struct {
        int type, k;
        const char* slot;  // empty: none
    } cases[] = {
        {1, 0, "MFX_STEQ_LO_FREQ"},  {1, 10, "MFX_STEQ_LEVEL"}, {1, 11, ""},
        {0, 0, "MFX_THRU_DUMMY"},    {0, 1, ""},                {44, 16, "MFX_TVPS_EQ_LO"},
        {39, 26, "MFX_RVSDLY_LEVEL"}, {1, -1, ""},               {1, 32, ""},
        {68, 0, ""},                 {-1, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.k));
        const MapParameter* slot = MfxSlot(c.type, c.k);
        if (*c.slot == '\0') {
            EXPECT_EQ(slot, nullptr);
            continue;
        }
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->name, c.slot);
        EXPECT_EQ(slot->offset, fields[static_cast<std::size_t>(c.k)]->offset);
    }
}

TEST(MfxParameters, AGroupsFirstParameterMakesTheControlsOfTheParametersAfterIt) {
    using C = MfxControl;
    const auto controls = [](int row) {
        std::vector<C> out;
        for (const MfxParameter& p : MfxParameters::Get().OfRow(row)) out.push_back(p.control);
        return out;
    };
    // "04:Step filter settings": a Hz/Note switch with its time and note.
    EXPECT_EQ(controls(6), (std::vector<C>{C::RATE_SWITCH, C::RATE_TIME, C::RATE_NOTE, C::SLIDER, C::LIST, C::LIST,
                                           C::SLIDER, C::SLIDER, C::SLIDER}));
    // "18:Slicer settings": the input sync switch with its threshold.
    EXPECT_EQ(controls(22), (std::vector<C>{C::RATE_SWITCH, C::RATE_TIME, C::RATE_NOTE, C::SLIDER, C::SYNC_SWITCH,
                                            C::SYNC_THRESHOLD, C::LIST, C::SLIDER, C::SLIDER}));
    // "07:Humanizer": check boxes of their own.
    EXPECT_EQ(controls(9)[0], C::CHECK_BOX);
    const auto step = MfxParameters::Get().OfRow(6);
    EXPECT_EQ(step[0].items, (std::vector<std::string>{"Hz", "Note"}));
    // The time of a Hz/Note group reads in Hz, whatever its kind's unit.
    EXPECT_EQ(step[1].scale.unit, "Hz");
    EXPECT_EQ(step[1].ValueText(41), "2.05 Hz");
    EXPECT_EQ(step[2].items.size(), 22u);
    EXPECT_EQ(step[2].items[12], "1/4");
    // A slider's label in the numbers its kind shows, from the module's first value.
    EXPECT_EQ(MfxParameters::Get().OfRow(1)[1].ValueText(0), "-15");
    EXPECT_EQ(MfxParameters::Get().OfRow(1)[1].ValueText(30), "15");
}

}  // namespace
}  // namespace velmora::model
