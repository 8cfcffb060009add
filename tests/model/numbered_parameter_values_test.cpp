#include "model/numbered_parameter_values.h"
#include "model/numbered_parameters_content.h"
#include "model/parameter_sets.h"

#include "data/data_files.h"
#include "data/tsv.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace velmora::model {
namespace {

// The module's own parameter slots of each MFX type, from its parameter map: raw range and
// initial value without the leading 32768. Slots 0-3 are the control assigns, not parameters.
struct ModuleSlot {
    int min, max, init;
};
std::map<int, std::vector<ModuleSlot>> ModuleSlots() {
    std::map<int, std::vector<ModuleSlot>> slots;
    for (const auto& f : data::ParseTsv(data::kMfxTypesTsv)) {
        if (std::stoi(std::string(f[2])) < 4) continue;
        slots[std::stoi(std::string(f[0]))].push_back({std::stoi(std::string(f[5])) - 32768,
                                                       std::stoi(std::string(f[6])) - 32768,
                                                       std::stoi(std::string(f[7])) - 32768});
    }
    return slots;
}

// The parameters of a type in block order: its page rows, each row's entries in order.
std::vector<PARAMETER_TYPE> KindsOf(const NumberedParametersContent& content, int type) {
    std::vector<PARAMETER_TYPE> kinds;
    const int first = content.FirstPageRow(type);
    for (int p = 0; p < content.MFXPageCount[static_cast<std::size_t>(first)]; ++p) {
        const auto& row = content.ParameterTypes[static_cast<std::size_t>(first + p)];
        kinds.insert(kinds.end(), row.begin(), row.end());
    }
    return kinds;
}

TEST(NumberedParameterValues, HoldsThirtyTwoValuesForEachType) {
    const NumberedParameterValues values;
    EXPECT_EQ(values.Parameters.size(), 68u);
    // Type 0 has no parameters: 32 zero values.
    for (auto v : values.Parameters[0]) EXPECT_EQ(v, 0);
    EXPECT_EQ(values.Parameters[34][1], 600);
    EXPECT_EQ(values.Parameters[37][1], 1200);
    EXPECT_EQ(values.Parameters[44][16], 15);
    EXPECT_EQ(values.Parameters[4][24], 127);
    EXPECT_EQ(values.Parameters[4][16], 1);
    EXPECT_EQ(values.Parameters[67][13], 127);
    std::uint16_t largest = 0;
    for (const auto& type : values.Parameters) {
        for (auto v : type) largest = std::max(largest, v);
    }
    EXPECT_EQ(largest, 1200);
    EXPECT_EQ(values.ValuesOf(34).size(), 32u);
    EXPECT_EQ(values.ValuesOf(34)[1], 600);
    for (int type : {68, 70, 255, -1}) EXPECT_TRUE(values.ValuesOf(type).empty()) << type;
}

// Every default fits its parameter's kind; the fields after a type's last parameter are 0.
TEST(NumberedParameterValues, EveryDefaultFitsItsControlKind) {
    const NumberedParameterValues values;
    const NumberedParametersContent content;
    for (int type = 0; type < 68; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        const auto kinds = KindsOf(content, type);
        ASSERT_LE(kinds.size(), 27u);
        for (std::size_t k = 0; k < 32; ++k) {
            SCOPED_TRACE("k " + std::to_string(k));
            const int v = values.Parameters[static_cast<std::size_t>(type)][k];
            if (k >= kinds.size()) {
                EXPECT_EQ(v, 0);
            } else if (IsCheckBox(kinds[k])) {
                EXPECT_LE(v, 1);
            } else if (IsComboBox(kinds[k])) {
                EXPECT_LT(v, static_cast<int>(ParameterSets::ValueTexts(kinds[k]).size())) << ParameterTypeName(kinds[k]);
            }
        }
    }
}

// The table's parameters agree with the fields the module holds: one parameter per field, in the
// module's order, each check box over 0-1 and each list as long as the field's range, and the
// default values are the module's initial values. The exceptions are where the table keeps what
// it has always said; each is listed with its reason.
TEST(NumberedParameterValues, TableAgreesWithTheModulesMfxFields) {
    const NumberedParameterValues values;
    const NumberedParametersContent content;
    const auto module = ModuleSlots();
    // Type 0 has one dummy field; the compressor's seventh field (ratio) has no parameter.
    const std::map<int, std::size_t> countExceptions = {{0, 1}, {31, 7}};
    // The equalizer's defaults differ from the module's initial values in five fields.
    const std::set<std::pair<int, std::size_t>> defaultExceptions = {{1, 1}, {1, 4}, {1, 5}, {1, 7}, {1, 8}};
    for (int type = 0; type < 68; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        const auto kinds = KindsOf(content, type);
        const auto& slots = module.at(type);
        const auto count = countExceptions.contains(type) ? countExceptions.at(type) : kinds.size();
        ASSERT_EQ(slots.size(), count);
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            SCOPED_TRACE("k " + std::to_string(k));
            const ModuleSlot& slot = slots[k];
            if (!defaultExceptions.contains({type, k})) {
                EXPECT_EQ(values.Parameters[static_cast<std::size_t>(type)][k], slot.init);
            }
            EXPECT_GE(values.Parameters[static_cast<std::size_t>(type)][k], slot.min);
            EXPECT_LE(values.Parameters[static_cast<std::size_t>(type)][k], slot.max);
            if (IsCheckBox(kinds[k])) {
                EXPECT_EQ(slot.min, 0);
                EXPECT_EQ(slot.max, 1);
            } else if (IsComboBox(kinds[k])) {
                // The pre-delay list has 125 texts for the module's 126 values.
                const int texts = static_cast<int>(ParameterSets::ValueTexts(kinds[k]).size());
                EXPECT_EQ(slot.max - slot.min + 1, kinds[k] == COMBOBOX_0_TO_100_STEP_0_1_TO_2 ? 126 : texts)
                    << ParameterTypeName(kinds[k]);
            }
        }
    }
}

// The rows that once listed their parameters in another order now follow the module's fields.
TEST(NumberedParametersContent, GuitarAmpAndPhaserRowsFollowTheModulesOrder) {
    const NumberedParametersContent content;
    const NumberedParameterValues values;
    const std::vector<std::string> chorus = {"Speaker switch", "Speaker type", "Chorus switch", "Chorus pre-delay",
                                             "Chorus rate", "Chorus depth", "Chorus balance", "Level"};
    EXPECT_EQ(content.ParameterNames[68], chorus);
    EXPECT_EQ(content.ParameterNames[74], (std::vector<std::string>{"Speaker switch", "Speaker type", "Delay switch",
                                                                    "Delay time", "Delay feedback", "Delay HF damp",
                                                                    "Delay balance", "Level"}));
    EXPECT_EQ(content.ParameterTypes[74][3], SLIDER_0_TO_1300_MS);
    EXPECT_EQ(content.ParameterTypes[74][5], COMBOBOX_HF_DAMP);
    EXPECT_EQ(content.ParameterCount(56), 16);
    EXPECT_EQ(values.Parameters[56][11], 600);  // the delay time, the twelfth field
    EXPECT_EQ(content.ParameterNames[72][3], "Phaser rate");
    EXPECT_EQ(content.ParameterNames[70][2], "Flanger switch");
    EXPECT_EQ(content.ParameterNames[78][4], "Phaser rate(Hz/Note)");
    EXPECT_EQ(content.ParameterTypes[78][6], COMBOBOX_NOTE_LENGTH);
    EXPECT_EQ(content.ParameterNames[78][7], "Phaser manual");
    // Type 50's delay time is given in milliseconds or as a note, as its default of 600 shows.
    EXPECT_EQ(content.ParameterTypes[62][2], COMBOBOX_MS_AND_NOTE_LENGTHS);
    EXPECT_EQ(content.ParameterTypes[62][3], SLIDER_0_TO_2600_MS);
    EXPECT_EQ(content.ParameterNames[62][3], "Delay time rate");
    EXPECT_EQ(values.Parameters[50][3], 600);
}

// Rates and delay times that may be a note length come as selector, value, note length.
TEST(NumberedParametersContent, NoteLengthsEndARateOrDelayTimeGroup) {
    const NumberedParametersContent content;
    int entries = 0;
    for (int r = 0; r < NumberedParametersContent::ROW_COUNT; ++r) {
        const auto& kinds = content.ParameterTypes[static_cast<std::size_t>(r)];
        entries += static_cast<int>(kinds.size());
        for (std::size_t j = 0; j < kinds.size(); ++j) {
            if (kinds[j] != COMBOBOX_NOTE_LENGTH) continue;
            SCOPED_TRACE("row " + std::to_string(r) + " entry " + std::to_string(j));
            ASSERT_GE(j, 2u);
            if (kinds[j - 2] == COMBOBOX_HZ_AND_NOTE_LENGTHS) {
                EXPECT_TRUE(kinds[j - 1] == SLIDER_0_05_TO_10_00_STEP_0_05 || kinds[j - 1] == SLIDER_0_10_TO_20_00_STEP_0_10);
            } else {
                EXPECT_EQ(kinds[j - 2], COMBOBOX_MS_AND_NOTE_LENGTHS);
                EXPECT_TRUE(kinds[j - 1] == SLIDER_0_TO_1300_MS || kinds[j - 1] == SLIDER_0_TO_2600_MS);
            }
        }
    }
    std::set<PARAMETER_TYPE> used;
    for (const auto& row : content.ParameterTypes) used.insert(row.begin(), row.end());
    EXPECT_EQ(used.size(), 65u);
    for (PARAMETER_TYPE unused : {CHECKBOX_2, CHECKBOX_3, CHECKBOX_4, COMBOBOX_BEND_AFT_SYS1_TO_SYS4, COMBOBOX_TONE_NAMES,
                                  NONE, SLIDER_0_TO_100_HZ, SLIDER_MINUS_63_TO_63, SLIDER_MINUS_64_TO_64})
        EXPECT_FALSE(used.contains(unused)) << ParameterTypeName(unused);
    // One entry fewer than the lists once held: the guitar-amp delay page had one too many.
    EXPECT_EQ(entries, 851);
}

}  // namespace
}  // namespace velmora::model
