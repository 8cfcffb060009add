// The one parameter table against the simulated module's own reading of the map: the program and
// its test peer parse the map apart on purpose, so they must agree on every block and parameter.
#include "model/parameter_table.h"
#include "sim/effect_defaults.h"
#include "sim/memory_map.h"

#include <gtest/gtest.h>

namespace velmora::model {
namespace {

// Short name for the one shared table, which the tests only read.
const ParameterTable& T() { return ParameterTable::Get(); }

TEST(ParameterTable, ReadsTheMapWithoutProblemsAndAgreesWithTheSimulatedModule) {
    EXPECT_TRUE(T().Problems().empty());
    const auto& sim = sim::MemoryMap::Get();
    // Placements are compared by index, so both readings must list them in the same order, and
    // unequal sizes must stop the test before the loop runs past the shorter list.
    ASSERT_EQ(T().Placements().size(), sim.Placements().size());
    for (std::size_t i = 0; i < sim.Placements().size(); ++i) {
        const auto& ours = T().Placements()[i];
        const auto& theirs = sim.Placements()[i];
        // The table keeps an address as four bytes and the simulated module as one number, so
        // Linear brings ours into the same form.
        ASSERT_EQ(ParameterTable::Linear(ours.address), theirs.address) << i;
        ASSERT_EQ(ours.block, theirs.type->id) << i;
        const MapBlock* block = T().Block(ours.block);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(static_cast<std::uint32_t>(block->size), theirs.type->size) << block->id;
    }
    for (const auto& placement : sim.Placements()) {
        // The loop above has already shown that every placed block is found, so the pointer is
        // used without another check. A block type placed many times is simply compared again.
        const MapBlock* block = T().Block(placement.type->id);
        ASSERT_EQ(block->parameters.size(), placement.type->parameters.size()) << block->id;
        for (std::size_t k = 0; k < block->parameters.size(); ++k) {
            const MapParameter& p = block->parameters[k];
            const sim::Parameter& q = placement.type->parameters[k];
            SCOPED_TRACE(std::string(p.name));
            EXPECT_EQ(p.name, q.name);
            EXPECT_EQ(static_cast<std::uint32_t>(p.offset), q.offset);
            EXPECT_EQ(static_cast<std::uint32_t>(p.size), q.size);
            // The two sides have separate encoding types, so they are compared as numbers and
            // their enumerators must keep the same order.
            EXPECT_EQ(static_cast<int>(p.encoding), static_cast<int>(q.encoding));
            EXPECT_EQ(p.min, q.min);
            EXPECT_EQ(p.max, q.max);
            // A name's start value is a character, as the blank of SNTC_NAME below, so only
            // numbers have theirs compared here.
            if (!p.IsName()) {
                EXPECT_EQ(p.init, q.init);
            }
        }
    }
}

TEST(ParameterTable, FindsParametersByNameAndByPosition) {
    const MapParameter* cutoff = T().Find("RFPT_CUTOFF");
    ASSERT_NE(cutoff, nullptr);
    EXPECT_EQ(cutoff->block, "PT");
    const MapBlock* partial = T().Block("PT");
    ASSERT_NE(partial, nullptr);
    // At answers for a parameter's first byte only, Covering for each byte it spans. These checks
    // compare pointers, so both lookups and Find must lead to the same stored entry.
    EXPECT_EQ(partial->At(cutoff->offset), cutoff);
    EXPECT_EQ(partial->Covering(cutoff->offset), cutoff);

    // A four-nibble parameter past the first 128 bytes: found at its start and covering its bytes.
    const MapParameter* last = T().Find("RFPF_MFX_PRM32");
    ASSERT_NE(last, nullptr);
    // Address bytes carry seven bits, so 01 0D is 1 * 128 + 13 = 141 and not 0x010D. The parameter
    // covers 141 to 144, which makes the + 3 below its last byte.
    EXPECT_EQ(last->offset, 1 * 128 + 0x0D);
    EXPECT_EQ(last->size, 4);
    EXPECT_EQ(last->encoding, Encoding::NIBBLES4);
    EXPECT_EQ(T().Block("PF")->At(last->offset + 1), nullptr);
    EXPECT_EQ(T().Block("PF")->Covering(last->offset + 3), last);

    const MapParameter* name = T().Find("SNTC_NAME");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->IsName());
    EXPECT_EQ(name->size, 16);
    EXPECT_EQ(name->init, ' ');

    EXPECT_EQ(T().Find("RESERVE_DUMMY"), nullptr) << "reserved bytes have no name of their own";
    EXPECT_EQ(T().Find("NO_SUCH_PARAMETER"), nullptr);
    EXPECT_EQ(T().Block("XX"), nullptr);
}

TEST(ParameterTable, PlacesEachPartialKeyAndChannel) {
    const auto partials = T().PlacementsOf("PT");
    ASSERT_EQ(partials.size(), 64u) << "four partials of sixteen parts";
    EXPECT_EQ(partials[0]->address, (core::Address{0x19, 0x00, 0x20, 0x00}));
    EXPECT_EQ(partials[1]->address, (core::Address{0x19, 0x00, 0x22, 0x00}));
    const auto keys = T().PlacementsUnder("Temporary Tone (Studio Mode Part 1) / Temporary PCM Drum Kit / Rhythm Set Partial");
    ASSERT_EQ(keys.size(), 88u);
    // An address byte ends at 0x7F, so a step that takes the third byte past it raises the second.
    EXPECT_EQ(keys.back()->address, (core::Address{0x19, 0x11, 0x3E, 0x00})) << "the step carries into the second byte";
    EXPECT_EQ(T().PlacementsOf("FM").size(), 16u);
    // 130 is 1 * 128 + 2, so the third byte goes up by one, from 0x20 to 0x21, and 2 stays in the
    // last.
    EXPECT_EQ(ParameterTable::AddressAt({0x19, 0x00, 0x20, 0x00}, 130), (core::Address{0x19, 0x00, 0x21, 0x02}));

    // A part's temporary tone by its name in the tree, which part 1's is the start of part 10's to
    // 16's: each part has its own common block, and part 16's four partials follow its common one.
    for (const auto& [part, address] : std::vector<std::pair<int, core::Address>>{
             {0, {0x19, 0x00, 0x00, 0x00}}, {9, {0x1B, 0x20, 0x00, 0x00}}, {15, {0x1C, 0x60, 0x00, 0x00}}}) {
        SCOPED_TRACE(part);
        // Parts count from 0 here and lie 0x20 apart in the second byte. For index 9 that is 9 *
        // 32 = 288 = 2 * 128 + 32, which turns 19 00 into 1B 20.
        const auto common = T().PlacementsInPart("PC", part);
        ASSERT_EQ(common.size(), 1u);
        EXPECT_EQ(common.front()->address, address);
    }
    const auto lastPartials = T().PlacementsInPart("PT", 15);
    ASSERT_EQ(lastPartials.size(), 4u);
    EXPECT_EQ(lastPartials.front()->address, (core::Address{0x1C, 0x60, 0x20, 0x00}));
    // Index 15 is the last part, so 16 gives an empty list.
    EXPECT_TRUE(T().PlacementsInPart("PC", 16).empty());
}

TEST(ParameterTable, HoldsEveryMfxTypeAndTheDisplayRules) {
    for (int type = 0; type < 68; ++type) {
        const MfxType* mfx = T().Mfx(type);
        ASSERT_NE(mfx, nullptr) << type;
        EXPECT_GE(mfx->rows.size(), 4u) << "the four control assigns";
        // The control assigns come first in every type, so its own parameters begin at rows[4].
        EXPECT_EQ(mfx->rows[0].offset, 0x0D);
    }
    EXPECT_EQ(T().Mfx(68), nullptr);
    EXPECT_EQ(T().Mfx(-1), nullptr);
    // The chorus-family pre-delay: 126 texts from "0.0 [msec]".
    const MfxType* chorusDelay = T().Mfx(22);
    ASSERT_NE(chorusDelay, nullptr);
    // This is the type's third own parameter: 4 + 2 = 6 as a row, and 17 + 2 * 4 = 25 = 0x19 as an
    // offset.
    const MapParameter& preDelay = chorusDelay->rows[6];
    EXPECT_EQ(preDelay.name, "MFX_STCHO_DLY");
    EXPECT_EQ(preDelay.offset, 0x19);
    EXPECT_EQ(preDelay.size, 4);
    EXPECT_TRUE(preDelay.textsAreList);
    EXPECT_TRUE(preDelay.texts.starts_with("0.0 [msec]"));
    // Each value has one text, so 126 texts need a span of 125.
    EXPECT_EQ(preDelay.max - preDelay.min, 125);

    const MapParameter* level = T().Find("RFPC_LEVEL");
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->texts.empty());
    EXPECT_TRUE(T().Find("RFPC_NAME")->texts.empty()) << "a name has no display rule";
}

// Each chorus and reverb type's parameters lie in the block's numbered parameters as the effect texts
// place them, within what the map lets those parameters take, and start from the same standard values
// that the simulated module reads apart from the same table.
TEST(ParameterTable, HoldsEachChorusAndReverbTypeWithTheStandardValuesTheSimulatedModuleReads) {
    // The simulated module's values are the yardstick below, so they must have been read without
    // problems first.
    ASSERT_TRUE(sim::EffectDefaultsProblems().empty());
    // Pairs a type's parameter with the numbered parameter of the block that it must lie on. count
    // is how many values it takes, and list whether its texts are a list with one for each value.
    struct Case {
        const char* parameter;
        const char* slot;
        int count;
        bool list;
    };
    const Case cases[] = {
        {"CHO_CHO_DELAY", "NEFH_CHO_PRM3", 126, true},       {"CHO_CHO_RATE_HZ", "NEFH_CHO_PRM5", 200, true},
        {"CHO_CHO_PHS", "NEFH_CHO_PRM8", 91, true},          {"CHO_DLY_DLY_L_MSEC", "NEFH_CHO_PRM2", 1001, false},
        {"CHO_DLY_DLY_C_NOTE", "NEFH_CHO_PRM9", 22, true},   {"CHO_DLY_FBK", "NEFH_CHO_PRM10", 99, true},
        {"CHO_DLY_HF_DAMP", "NEFH_CHO_PRM11", 18, true},     {"CHO_GM2CHO_REV_SEND", "NEFH_CHO_PRM7", 128, false},
        {"REV_REVRM1_PREDLY", "NEFV_REV_PRM2", 101, false},  {"REV_REVRM1_TIME", "NEFV_REV_PRM3", 100, false},
        {"REV_REVHL2_DNSTY", "NEFV_REV_PRM4", 128, false},   {"REV_REVHL2_LFDMP", "NEFV_REV_PRM6", 101, false},
        {"REV_PLATE_TONE", "NEFV_REV_PRM9", 128, false},     {"REV_GM2REV_CHARACTER", "NEFV_REV_PRM1", 8, false},
        {"REV_GM2REV_TIME", "NEFV_REV_PRM4", 128, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        const MapParameter* p = T().Find(c.parameter);
        const MapParameter* slot = T().Find(c.slot);
        ASSERT_NE(p, nullptr);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(p->block, slot->block);
        EXPECT_EQ(p->offset, slot->offset);
        EXPECT_EQ(p->size, 4);
        EXPECT_EQ(p->min, 32768);
        // Values start at 32768, so the 91 values of CHO_CHO_PHS end at 32768 + 90 = 32858.
        EXPECT_EQ(p->max, 32768 + c.count - 1);
        // The type's range has to fit in the numbered parameter's, or a value the type allows
        // would lie outside what the block takes.
        EXPECT_LE(p->max, slot->max);
        EXPECT_EQ(p->textsAreList, c.list);
    }
    for (int type = 0; type <= 6; ++type) {
        for (const bool chorus : {true, false}) {
            // One loop serves both effects: chorus has types 0 to 3, reverb 0 to 6.
            if (chorus && type > 3) continue;
            const EffectType* t = chorus ? T().Chorus(type) : T().Reverb(type);
            ASSERT_NE(t, nullptr) << type;
            const sim::EffectDefaults* theirs = sim::FindEffectDefaults(chorus ? "FH" : "FV", type);
            // Where the simulated module has no values for a type, the table must have none
            // either, and nothing is left to compare.
            if (theirs == nullptr) {
                EXPECT_TRUE(t->standard.empty()) << "reverb off keeps its parameters";
                continue;
            }
            EXPECT_EQ(t->standard, theirs->values) << type;
            EXPECT_EQ(t->standard.size(), chorus ? 20u : 24u);
            for (std::size_t n = 1; n <= t->standard.size(); ++n) {
                // Numbered parameters count from 1 and the standard values from 0, so n goes with
                // standard[n - 1].
                const MapParameter* slot = T().Find((chorus ? "NEFH_CHO_PRM" : "NEFV_REV_PRM") + std::to_string(n));
                EXPECT_GE(t->standard[n - 1], slot->min);
                EXPECT_LE(t->standard[n - 1], slot->max);
                const MapParameter* p = t->At(static_cast<int>(n));
                // A type need not use every numbered parameter. An unused one still has a standard
                // value, checked above against the block's range, but no range of its own.
                if (p == nullptr) continue;
                // The start value must be the standard one, so that a parameter looked up alone
                // and the type's whole list agree.
                EXPECT_EQ(p->init, t->standard[n - 1]) << p->name;
                EXPECT_GE(p->init, p->min) << p->name << ": a standard value the type's range does not hold";
                EXPECT_LE(p->init, p->max) << p->name << ": a standard value the type's range does not hold";
            }
        }
    }
    EXPECT_EQ(T().Chorus(4), nullptr);
    EXPECT_EQ(T().Reverb(7), nullptr);
    // The Room, Hall and Plate types leave Parameter 1 alone, the GM2 reverb all but 1 and 4.
    for (int type = 1; type <= 5; ++type) EXPECT_EQ(T().Reverb(type)->At(1), nullptr) << type;
    for (int n : {2, 3, 5, 9}) EXPECT_EQ(T().Reverb(6)->At(n), nullptr) << n;
}

}  // namespace
}  // namespace velmora::model
