// Every block record against the module's own layout: random legal values are written into the
// module's memory by DT1, the block is requested by RQ1, the record is built from the reply, and every
// property must equal what was written. Each row names the module's parameter it holds; the test
// takes that name and the row's resolved position to the map as this test reads it, so a wrong name,
// offset, step, width, range or nibble order in a record shows up here.
#include "module_map.h"
#include "record_probe.h"

#include "core/received_data.h"
#include "core/sysex.h"
#include "model/common_mfx.h"
#include "model/numbered_parameters_content.h"
#include "model/pcm_drum_kit.h"
#include "model/pcm_synth_tone.h"
#include "model/supernatural_acoustic_tone.h"
#include "model/supernatural_drum_kit.h"
#include "model/supernatural_synth_tone.h"
#include "sim/simulated_module.h"
#include "sim/sn_acoustic_instruments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <random>
#include <set>
#include <string>

namespace velmora {
namespace {

using model::Field;
using model::Origin;
using model::Read;
using test::BlockValues;
using test::MapBlock;

// A parameter's name without its block's prefix and with each number made one mark: the same for
// every instance of a repeated parameter ("RFPT_LFO2_FORM" and "RFPT_LFO1_FORM" are "LFO#_FORM"),
// for every element of an array and for a section's parameters in every block that holds it.
std::string Shape(std::string_view name) {
    const auto bar = name.find('_');
    if (bar != std::string_view::npos) name.remove_prefix(bar + 1);
    std::string shape;
    for (const char c : name) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            shape.push_back(c);
        else if (shape.empty() || shape.back() != '#')
            shape.push_back('#');
    }
    return shape;
}

bool IsNibbles(Read read) {
    return read != Read::Byte && read != Read::ByteRelative && read != Read::Bool && read != Read::Name;
}

// The largest number a reader yields from legal bytes: seven bits, or the nibbles it keeps.
long long ReaderCapacity(Read read, int bytes) {
    switch (read) {
        case Read::Low2Of4: return 0xFF;
        case Read::Low3Of4: return 0xFFF;
        default: return IsNibbles(read) ? (1LL << (4 * bytes)) - 1 : 0x7F;
    }
}

// What a test case has seen of the rows: the module's parameters some property was compared with,
// the parameters that rows of this block name, and those of them that a row's first element read.
struct Seen {
    std::set<std::string> read, named, readFirst;
};

// Checks every row of a record against the map and every property against what was written.
struct Checker {
    const MapBlock& block;
    const BlockValues& written;
    Seen* seen;

    int Number(const std::string& name) const {
        seen->read.insert(name);
        return written.numbers.at(name);
    }

    static const std::set<std::string, std::less<>>& MapNames() {
        static const auto names = test::LoadMapParameterNames();
        return names;
    }

    // Element (i, j) of a row placed at `origin`: its data position in the block.
    template <class R>
    static int PositionOf(const Field<R>& f, const Origin& origin, const test::RecordElement& e) {
        return f.PositionIn(origin) + (e.i >= 0 ? f.step[0] * e.i : 0) + (e.j >= 0 ? f.step[1] * e.j : 0);
    }

    // A row the map names nothing for reads bytes no parameter covers, or the block's reserved byte.
    template <class R>
    void CheckUnnamed(const Field<R>& f, const test::RecordElement& e, int at) const {
        for (int k = 0; k < f.bytes; ++k) {
            const auto* q = block.Covering(at + k);
            if (q != nullptr && q->name != "RESERVE_DUMMY")
                ADD_FAILURE() << "byte " << at + k << " is the map's " << q->name << ": the row should name it";
        }
        const auto* reserved = block.Covering(at);
        if (reserved == nullptr || reserved->name != "RESERVE_DUMMY" || f.bytes != 1) return;
        EXPECT_EQ(e.number, Number(reserved->name));
    }

    template <class R>
    void Check(const R& record, const Origin& origin = {}) const {
        for (const Field<R>& f : R::Fields()) {
            SCOPED_TRACE(std::string(f.name) + " " + std::string(f.parameter));
            if (!f.parameter.empty()) {
                if (!MapNames().count(f.parameter)) {
                    ADD_FAILURE() << "the row names no parameter of the module's map";
                    continue;
                }
                if (block.Find(f.parameter) != nullptr) seen->named.insert(std::string(f.parameter));
            }
            EXPECT_TRUE(f.IsPlaced()) << "the model's parameter table did not place the row";
            for (const auto& e : test::Elements(record, f)) {
                SCOPED_TRACE("[" + std::to_string(e.i) + "][" + std::to_string(e.j) + "]");
                if (!f.IsPresent(origin)) {
                    EXPECT_EQ(e.number, 0) << "a keyfollow byte the block does not hold stays 0";
                    continue;
                }
                const int at = PositionOf(f, origin, e);
                if (f.parameter.empty()) {
                    CheckUnnamed(f, e, at);
                    continue;
                }
                const auto* q = block.Covering(at);
                if (q == nullptr) {
                    ADD_FAILURE() << "no parameter of the map lies at " << at;
                    continue;
                }
                SCOPED_TRACE(q->name);
                if (Shape(q->name) != Shape(f.parameter)) {
                    ADD_FAILURE() << "the map's parameter at " << at << " is " << q->name;
                    continue;
                }
                if (e.i <= 0 && e.j <= 0 && q->name == f.parameter) seen->readFirst.insert(q->name);
                seen->read.insert(q->name);
                // A row reads a whole parameter, or, begun inside it, the low nibbles up to its end.
                const int into = at - q->offset;
                const bool whole = into == 0;
                if (e.isText) {
                    EXPECT_EQ(f.read, Read::Name);
                    EXPECT_EQ(q->encoding, "ascii");
                    EXPECT_TRUE(whole && q->size == f.bytes) << "the name's bytes are " << q->size;
                    const auto it = written.texts.find(q->name);
                    ASSERT_NE(it, written.texts.end());
                    EXPECT_EQ(e.text, it->second) << "the whole name";
                    continue;
                }
                EXPECT_EQ(IsNibbles(f.read), q->encoding.rfind("nib", 0) == 0) << "the map sends it as " << q->encoding;
                EXPECT_EQ(into + f.bytes, q->size) << "the row reads other bytes than the parameter's";
                long long expected = written.numbers.at(q->name);
                if (f.read == Read::Bool) {
                    EXPECT_EQ(q->min, 0) << "a switch's off is the map's 0";
                    expected = expected != 0;
                } else {
                    const long long holds = std::min(e.capacity, ReaderCapacity(f.read, f.bytes));
                    if (whole)
                        EXPECT_LE(q->max, holds) << "the property cannot hold the map's range " << q->min << ".." << q->max;
                    else
                        expected &= holds;
                }
                EXPECT_EQ(e.number, expected);
            }
        }
    }
};

// The MFX block reads the fields of its type's parameters and leaves the other entries empty.
void CheckMFX(const core::ReceivedData& d, const Checker& c, const std::string& prefix) {
    const model::CommonMFX mfx(d);
    c.Check(mfx);
    const model::NumberedParametersContent content;
    const int type = c.Number(prefix + "MFX_TYPE");
    const auto& numbered = mfx.MFXNumberedParameters;
    EXPECT_EQ(numbered.MFXType, type);
    EXPECT_EQ(numbered.MFXLength, content.ParameterNames[static_cast<std::size_t>(content.FirstPageRow(type))].size());
    ASSERT_EQ(numbered.Parameters.Parameters.size(), 86u);
    const int count = content.ParameterCount(type);
    for (int n = 0; n < 86; ++n) {
        SCOPED_TRACE("numbered parameter " + std::to_string(n));
        const auto& entry = numbered.Parameters.Parameters[static_cast<std::size_t>(n)];
        ASSERT_EQ(entry.has_value(), n < count);
        if (n < count) {
            EXPECT_EQ(entry->Value.Value, c.Number(prefix + "MFX_PRM" + std::to_string(n + 1)) & 0xFFF);
        }
    }
}

// ---- the blocks ----

struct BlockCase {
    const char* name;
    const char* mapBlock;
    core::Address address;  // in the temporary tone of part 1
    int bankMsb;            // a bank of the tone type whose blocks these are
    std::function<void(const core::ReceivedData&, const Checker&)> check;
    // The module's parameters of the block that no property holds (name prefixes). Each entry must
    // still name such a parameter, and none that a row of the block names: a parameter that gains
    // its row leaves the list.
    std::vector<std::string> unread = {};
};

const std::vector<BlockCase>& Cases() {
    static const std::vector<BlockCase> cases = {
        {"PCMSynthToneCommon", "PC", {0x19, 0x00, 0x00, 0x00}, 87,
         [](const core::ReceivedData& d, const Checker& c) {
             // The container builds its common from the same reply.
             c.Check(model::PCMSynthTone(d).pCMSynthToneCommon);
         }, {"RFPC_PART_MOD_SW"}},
        {"PCMSynthTonePMT", "PX", {0x19, 0x00, 0x10, 0x00}, 87,
         [](const core::ReceivedData& d, const Checker& c) { c.Check(model::PCMSynthTonePMT(d)); }},
        {"PCMSynthTonePartial", "PT", {0x19, 0x00, 0x22, 0x00}, 87,
         [](const core::ReceivedData& d, const Checker& c) {
             using P = model::PCMSynthTonePartial;
             const P partial(d);
             c.Check(partial);
             c.Check(partial.PitchEnv, P::kPitchEnvOrigin);
             c.Check(partial.TVF, P::kTVFOrigin);
             c.Check(partial.TVA, P::kTVAOrigin);
             c.Check(partial.LFO1, P::kLFO1Origin);
             c.Check(partial.LFO2, P::kLFO2Origin);
         }},
        {"PCMSynthToneCommon2", "PC2", {0x19, 0x00, 0x30, 0x00}, 87,
         [](const core::ReceivedData& d, const Checker& c) {
             c.Check(model::PCMSynthToneCommon2(d));
         }, {"RESERVE_DUMMY", "RFPC2_KEYWORD", "RFPC2_META"}},
        {"PCMDrumKitCommon", "RC", {0x19, 0x10, 0x00, 0x00}, 86,
         [](const core::ReceivedData& d, const Checker& c) {
             c.Check(model::PCMDrumKit(d).pCMDrumKitCommon);
         }},
        {"PCMDrumKitCommonCompEQ", "RCQ", {0x19, 0x10, 0x08, 0x00}, 86,
         [](const core::ReceivedData& d, const Checker& c) {
             const model::PCMDrumKitCommonCompEQ record(d);
             for (std::uint8_t u = 0; u < 6; ++u)
                 c.Check(record.CompEq[u], model::CompEq::UnitOrigin(u));
         }},
        {"PCMDrumKitPartial", "RT", {0x19, 0x10, 0x12, 0x00}, 86,
         [](const core::ReceivedData& d, const Checker& c) {
             using P = model::PCMDrumKitPartial;
             const P partial(d);
             c.Check(partial);
             for (std::uint8_t n = 0; n < 4; ++n) c.Check(partial.WMT[n], model::WMT::LayerOrigin(P::kWMTLow, n));
             c.Check(partial.PitchEnv, P::kPitchEnvOrigin);
             c.Check(partial.TVF, P::kTVFOrigin);
             c.Check(partial.TVA, P::kTVAOrigin);
         }},
        {"PCMDrumKitCommon2", "RC2", {0x19, 0x12, 0x00, 0x00}, 86,
         [](const core::ReceivedData& d, const Checker& c) {
             c.Check(model::PCMDrumKitCommon2(d));
         }, {"RESERVE_DUMMY", "RFRC2_KEYWORD"}},
        {"SuperNATURALSynthToneCommon", "SHPC", {0x19, 0x01, 0x00, 0x00}, 95,
         [](const core::ReceivedData& d, const Checker& c) {
             c.Check(model::SuperNATURALSynthTone(d).superNATURALSynthToneCommon);
         }},
        {"SuperNATURALSynthTonePartial", "SHPT", {0x19, 0x01, 0x21, 0x00}, 95,
         [](const core::ReceivedData& d, const Checker& c) {
             c.Check(model::SuperNATURALSynthTonePartial(d));
         }},
        {"SuperNATURALSynthToneMisc", "SHPTM", {0x19, 0x01, 0x50, 0x00}, 95,
         [](const core::ReceivedData& d, const Checker& c) {
             c.Check(model::SuperNATURALSynthToneMisc(d));
             c.Check(model::Undocumented_Parameters(d));
         }},
        {"SuperNATURALAcousticToneCommon", "SNTC", {0x19, 0x02, 0x00, 0x00}, 89,
         [](const core::ReceivedData& d, const Checker& c) {
             c.Check(model::SuperNATURALAcousticTone(d).superNATURALAcousticToneCommon);
         }},
        {"SuperNATURALDrumKitCommon", "KC", {0x19, 0x03, 0x00, 0x00}, 88,
         [](const core::ReceivedData& d, const Checker& c) {
             c.Check(model::SuperNATURALDrumKit(d).superNATURALDrumKitCommon);
         }},
        {"SuperNATURALDrumKitCommonCompEQ", "KCQ", {0x19, 0x03, 0x08, 0x00}, 88,
         [](const core::ReceivedData& d, const Checker& c) {
             const model::SuperNATURALDrumKitCommonCompEQ record(d);
             for (std::uint8_t u = 0; u < 6; ++u)
                 c.Check(record.CompEQ[u], model::CompEq::UnitOrigin(u));
         }},
        {"SuperNATURALDrumKitKey", "KN", {0x19, 0x03, 0x1A, 0x00}, 88,
         [](const core::ReceivedData& d, const Checker& c) {
             const model::SuperNATURALDrumKitKey key(d);
             c.Check(key);
             // The record keeps bank 1's number in a byte: the module's numbers above 169 + 255 wrap.
             const int sent = c.Number("SDKN_INST_NUM");
             EXPECT_EQ(key.ModuleInstrumentNumber(), sent < 169 ? sent : 169 + ((sent - 169) & 0xFF)) << sent;
         }},
        {"PCMSynthToneMFX", "PF", {0x19, 0x00, 0x02, 0x00}, 87,
         [](const core::ReceivedData& d, const Checker& c) { CheckMFX(d, c, "RFPF_"); }, {"RFPF_MFX_PRM"}},
        {"PCMDrumKitMFX", "RF", {0x19, 0x10, 0x02, 0x00}, 86,
         [](const core::ReceivedData& d, const Checker& c) { CheckMFX(d, c, "RFRF_"); }, {"RFRF_MFX_PRM"}},
        {"SuperNATURALSynthToneMFX", "SHPF", {0x19, 0x01, 0x02, 0x00}, 95,
         [](const core::ReceivedData& d, const Checker& c) { CheckMFX(d, c, "SHPF_"); }, {"SHPF_MFX_PRM"}},
        {"SuperNATURALAcousticToneMFX", "SNTF", {0x19, 0x02, 0x02, 0x00}, 89,
         [](const core::ReceivedData& d, const Checker& c) { CheckMFX(d, c, "SNTF_"); }, {"SNTF_MFX_PRM"}},
        {"SuperNATURALDrumKitMFX", "KF", {0x19, 0x03, 0x02, 0x00}, 88,
         [](const core::ReceivedData& d, const Checker& c) { CheckMFX(d, c, "SDKF_"); }, {"SDKF_MFX_PRM"}},
    };
    return cases;
}

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

// An acoustic tone's modify bytes are legal only within the ranges of the instrument its random
// pair names, when the pair names one; the module refuses the rest.
void KeepModifyInInstrumentRanges(BlockValues& values, std::mt19937& rng) {
    const sim::SnAcousticInstrument* instrument =
        sim::FindSnAcousticInstrument(values.numbers.at("SNTC_INST_BS_LSB"), values.numbers.at("SNTC_INST_BS_PC"));
    if (instrument == nullptr) return;
    for (const auto& p : instrument->modify)
        values.numbers.at("SNTC_MOD_PRM" + std::to_string(p.number)) = std::uniform_int_distribution<int>(p.min, p.max)(rng);
}

class RecordRoundTrip : public ::testing::TestWithParam<BlockCase> {};

TEST_P(RecordRoundTrip, EveryPropertyEqualsWhatTheModuleHolds) {
    const BlockCase& c = GetParam();
    const MapBlock block = test::LoadMapBlock(c.mapBlock);
    ASSERT_FALSE(block.parameters.empty());
    std::mt19937 rng(20261231);
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        sim::SimulatedModule module;
        // The module answers only for the tone type that part 1 holds: user slot 1 of that type.
        ASSERT_EQ(module.LoadTone(0, c.bankMsb, 0, 0), "");
        BlockValues values = test::RandomValues(block, rng);
        if (c.mapBlock == std::string_view("SNTC")) KeepModifyInInstrumentRanges(values, rng);
        const auto ignore = [](const platform::MidiMessage&) {};
        for (const auto& p : block.parameters) {
            const std::uint32_t linear = core::SevenBitValue(c.address) + static_cast<std::uint32_t>(p.offset);
            const core::Address at = {static_cast<std::uint8_t>((linear >> 21) & 0x7F),
                                      static_cast<std::uint8_t>((linear >> 14) & 0x7F),
                                      static_cast<std::uint8_t>((linear >> 7) & 0x7F),
                                      static_cast<std::uint8_t>(linear & 0x7F)};
            module.Receive(core::SystemExclusiveDT1Message(at, test::Encode(p, values)), ignore);
        }
        core::Bytes reply;
        module.Receive(
            core::SystemExclusiveRQ1Message(c.address, core::SizeBytes(static_cast<std::uint32_t>(block.size))),
            [&](const platform::MidiMessage& m) { reply.assign(m.begin(), m.end()); });
        ASSERT_TRUE(core::IsIntegraDt1(reply)) << "the module did not answer the block request";
        EXPECT_EQ(reply.size(), block.size + core::DT1_OVERHEAD_BYTES);
        Seen seen;
        c.check(core::ReceivedData(reply), Checker{block, values, &seen});
        const auto listed = [&](const std::string& name) {
            for (const auto& prefix : c.unread)
                if (name.rfind(prefix, 0) == 0) return true;
            return false;
        };
        for (const auto& p : block.parameters)
            EXPECT_TRUE(seen.read.count(p.name) || listed(p.name)) << p.name << " is held by no property";
        for (const auto& prefix : c.unread) {
            bool names = false, withRow = false, unheld = false;
            for (const auto& p : block.parameters) {
                if (p.name.rfind(prefix, 0) != 0) continue;
                names = true;
                unheld = unheld || !seen.read.count(p.name);
                if (!seen.named.count(p.name)) continue;
                withRow = true;
                ADD_FAILURE() << p.name << " has a row: it is no longer unread";
            }
            if (!names)
                ADD_FAILURE() << "the unread \"" << prefix << "\" names no parameter of the block";
            else if (!unheld && !withRow)
                ADD_FAILURE() << "a property holds every parameter the unread \"" << prefix << "\" names";
        }
        // A row that names a parameter of this block reads it there, at its first element.
        for (const auto& name : seen.named)
            EXPECT_TRUE(seen.readFirst.count(name)) << "no row reads " << name << " where the map has it";
        EXPECT_TRUE(module.rejected.empty()) << module.rejected.front().reason;
        EXPECT_TRUE(module.unanswered.empty()) << module.unanswered.front().reason;
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBlock, RecordRoundTrip, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
