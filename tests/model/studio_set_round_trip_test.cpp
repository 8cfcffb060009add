// The studio-set records against the module's own layout, block by block: random legal values for
// every parameter of the map are written into the simulated module, the block is requested by RQ1,
// the records built from the reply must hold exactly those values, and the block data the records
// give must be the module's bytes and write them into another module unchanged. Each record names
// its map parameters; the test takes those names to the map as it reads it itself (module_map.h),
// so a wrong name, block, width or switch shows. Replies that carry a value outside the map's range,
// or that end early, must leave exactly the values they do not carry legally unknown, and what is
// unknown never reaches the module again.
#include "module_map.h"

#include "core/received_data.h"
#include "core/sysex.h"
#include "model/studio_set.h"
#include "sim/simulated_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace velmora {
namespace {

using model::StudioSet;
using model::StudioSetBlock;
using test::BlockValues;
using test::MapBlock;
using test::MapParameter;

// ---- the blocks, with the addresses the module's manual gives them ----

struct BlockCase {
    const char* name;
    const char* mapBlock;
    StudioSetBlock block;
    int addressByte2;  // the third address byte of index 0; the repeated blocks count up from it
    std::uint8_t first;  // the first address byte
};

const std::vector<BlockCase>& Cases() {
    static const std::vector<BlockCase> cases = {
        {"SystemCommon", "SC", StudioSetBlock::SystemCommon, 0x00, 0x02},
        {"Common", "FC", StudioSetBlock::Common, 0x00, 0x18},
        {"CommonChorus", "FH", StudioSetBlock::Chorus, 0x04, 0x18},
        {"CommonReverb", "FV", StudioSetBlock::Reverb, 0x06, 0x18},
        {"MotionalSurround", "FRSS", StudioSetBlock::MotionalSurround, 0x08, 0x18},
        {"MasterEQ", "FMEQ", StudioSetBlock::MasterEQ, 0x09, 0x18},
        {"Midi", "FM", StudioSetBlock::Midi, 0x10, 0x18},
        {"Part", "FP", StudioSetBlock::Part, 0x20, 0x18},
        {"PartEQ", "FPEQ", StudioSetBlock::PartEQ, 0x50, 0x18},
    };
    return cases;
}
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

bool Repeated(const BlockCase& c) {
    return c.block == StudioSetBlock::Midi || c.block == StudioSetBlock::Part || c.block == StudioSetBlock::PartEQ;
}
// Parts (or channels) 1, 9 and 16 of a repeated block.
std::vector<int> Indices(const BlockCase& c) { return Repeated(c) ? std::vector<int>{0, 8, 15} : std::vector<int>{0}; }

core::Address AddressOf(const BlockCase& c, int index) {
    return {c.first, 0x00, static_cast<std::uint8_t>(c.addressByte2 + index), 0x00};
}

const MapBlock& Map(const BlockCase& c) {
    static std::map<std::string, MapBlock> blocks;
    auto it = blocks.find(c.mapBlock);
    if (it == blocks.end()) it = blocks.emplace(c.mapBlock, test::LoadMapBlock(c.mapBlock)).first;
    return it->second;
}

// ---- messages, framed here so that nothing of the program's framing is trusted ----

core::Bytes Frame(const core::Address& address, std::span<const std::uint8_t> data) {
    core::Bytes m;
    m.reserve(address.size() + data.size() + 9);
    for (const std::uint8_t b : {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12}) m.push_back(b);
    for (const std::uint8_t b : address) m.push_back(b);
    for (const std::uint8_t b : data) m.push_back(b);
    m.push_back(0x00);
    m.push_back(0xF7);
    core::CheckSum(m);
    return m;
}

// The block's bytes as the module holds them with these values (reserved bytes 0).
core::Bytes BlockBytes(const MapBlock& block, const BlockValues& values) {
    core::Bytes bytes(static_cast<std::size_t>(block.size), 0);
    for (const auto& p : block.parameters) {
        const auto encoded = test::Encode(p, values);
        std::copy(encoded.begin(), encoded.end(), bytes.begin() + p.offset);
    }
    return bytes;
}

// Random legal values; a part's tone is one the module has (a user PCM synth tone slot), so that
// the module loads it as it takes the part block.
BlockValues Random(const BlockCase& c, std::mt19937& rng) {
    BlockValues values = test::RandomValues(Map(c), rng);
    if (c.block == StudioSetBlock::Part) {
        values.numbers.at("NEFP_PAT_BS_MSB") = 87;
        values.numbers.at("NEFP_PAT_BS_LSB") = std::uniform_int_distribution<int>(0, 1)(rng);
    }
    return values;
}

core::Bytes Request(sim::SimulatedModule& module, const core::Address& address, int size) {
    core::Bytes reply;
    module.Receive(core::SystemExclusiveRQ1Message(address, core::SizeBytes(static_cast<std::uint32_t>(size))),
                   [&](const platform::MidiMessage& m) { reply.assign(m.begin(), m.end()); });
    return reply;
}

// ---- what the records hold, by map parameter ----

struct Held {
    std::string property;   // "VoiceReserve[3]"
    std::string parameter;  // the row's map name
    bool placed = false;    // the model found the name in the record's block
    std::optional<long long> number;
    std::optional<std::string> text;
    bool isSwitch = false;
    long long capacity = 0;
    bool Known() const { return number || text; }
};

template <class R>
void Collect(const std::optional<R>& record, std::vector<Held>& out) {
    if (!record) return;
    for (const auto& f : R::Fields()) {
        std::visit(
            [&](auto member) {
                const auto& whole = (*record).*member;
                const auto take = [&](const auto& value) {
                    using T = typename std::remove_cvref_t<decltype(value)>::value_type;
                    Held h{std::string(f.name) + (f.element < 0 ? "" : "[" + std::to_string(f.element) + "]"),
                           std::string(f.parameter), f.map != nullptr};
                    if constexpr (std::is_same_v<T, std::string>) {
                        h.text = value;
                    } else {
                        if (value) h.number = static_cast<long long>(*value);
                        h.isSwitch = std::is_same_v<T, bool>;
                        h.capacity = static_cast<long long>(std::numeric_limits<T>::max());
                    }
                    out.push_back(h);
                };
                if constexpr (requires { whole.size(); whole[0]; } && !requires { whole.has_value(); })
                    take(whole[static_cast<std::size_t>(f.element)]);
                else
                    take(whole);
            },
            f.member);
    }
}

// Calls `use` with each record slot of the block (the five of a part block).
template <class Use>
void ForRecords(const StudioSet& set, StudioSetBlock block, int index, Use&& use) {
    const auto i = static_cast<std::size_t>(index);
    switch (block) {
        case StudioSetBlock::SystemCommon: use(set.SystemCommon); break;
        case StudioSetBlock::Common: use(set.Common); break;
        case StudioSetBlock::Chorus: use(set.CommonChorus); break;
        case StudioSetBlock::Reverb: use(set.CommonReverb); break;
        case StudioSetBlock::MotionalSurround: use(set.MotionalSurround); break;
        case StudioSetBlock::MasterEQ: use(set.MasterEQ); break;
        case StudioSetBlock::Midi: use(set.Midi[i]); break;
        case StudioSetBlock::Part:
            use(set.PartMainSettings[i]);
            use(set.PartKeyboard[i]);
            use(set.PartScaleTune[i]);
            use(set.PartMidi[i]);
            use(set.PartMotionalSurround[i]);
            break;
        case StudioSetBlock::PartEQ: use(set.PartEQ[i]); break;
    }
}

std::vector<Held> HeldBy(const StudioSet& set, StudioSetBlock block, int index) {
    std::vector<Held> out;
    ForRecords(set, block, index, [&](const auto& record) { Collect(record, out); });
    return out;
}

// What the records themselves report as unknown.
std::vector<std::string> UnknownBy(const StudioSet& set, StudioSetBlock block, int index) {
    std::vector<std::string> out;
    ForRecords(set, block, index, [&](const auto& record) {
        if (!record) return;
        for (auto& name : record->UnknownValues()) out.push_back(name);
    });
    return out;
}

// Every parameter of the map's block is held by exactly one value, which names it; that value is
// what was written where `known` says the parameter is known, and unknown elsewhere.
void CheckHeld(const MapBlock& block, const std::vector<Held>& held, const BlockValues& written,
               const std::function<bool(const MapParameter&)>& known) {
    std::map<std::string, int> holders;
    for (const Held& h : held) {
        SCOPED_TRACE(h.property + " " + h.parameter);
        const MapParameter* p = block.Find(h.parameter);
        if (p == nullptr) {
            ADD_FAILURE() << "names no parameter of the map's block " << block.id;
            continue;
        }
        EXPECT_TRUE(h.placed) << "the model's table did not find the parameter";
        ++holders[h.parameter];
        if (p->encoding == "ascii") {
            ASSERT_FALSE(h.number.has_value());
            EXPECT_EQ(h.text, known(*p) ? std::optional(written.texts.at(p->name)) : std::nullopt);
            continue;
        }
        if (h.isSwitch)
            EXPECT_TRUE(p->min == 0 && p->max == 1) << "a switch's range is 0-1, not " << p->min << ".." << p->max;
        else
            EXPECT_LE(p->max, h.capacity) << "the property cannot hold the map's range";
        const long long value = written.numbers.at(p->name);
        EXPECT_EQ(h.number, known(*p) ? std::optional(h.isSwitch ? (value != 0 ? 1LL : 0LL) : value) : std::nullopt);
    }
    for (const auto& p : block.parameters) EXPECT_EQ(holders[p.name], 1) << p.name << " is held by so many values";
}

void ExpectNothingRefused(const sim::SimulatedModule& module) {
    EXPECT_TRUE(module.rejected.empty()) << module.rejected.front().reason;
    EXPECT_TRUE(module.unanswered.empty()) << module.unanswered.front().reason;
}

const auto kIgnore = [](const platform::MidiMessage&) {};

class StudioSetRoundTrip : public ::testing::TestWithParam<BlockCase> {};

TEST_P(StudioSetRoundTrip, TheRecordsHoldWhatTheModuleHoldsAndWriteItBack) {
    const BlockCase& c = GetParam();
    const MapBlock& block = Map(c);
    ASSERT_FALSE(block.parameters.empty());
    EXPECT_EQ(model::StudioSetBlockSize(c.block), block.size);
    std::mt19937 rng(20260512);
    for (const int index : Indices(c)) {
        const core::Address address = AddressOf(c, index);
        ASSERT_EQ(model::StudioSetBlockAddress(c.block, index), address);
        for (int round = 0; round < 10; ++round) {
            SCOPED_TRACE("index " + std::to_string(index) + ", round " + std::to_string(round));
            sim::SimulatedModule module;
            const BlockValues values = Random(c, rng);
            const core::Bytes bytes = BlockBytes(block, values);
            module.Receive(Frame(address, bytes), kIgnore);
            const core::Bytes reply = Request(module, address, block.size);
            ASSERT_TRUE(core::IsIntegraDt1(reply)) << "the module did not answer the block request";
            ASSERT_EQ(core::Bytes(reply.begin() + 11, reply.end() - 2), bytes) << "the module did not take the values";

            StudioSet set;
            ASSERT_TRUE(set.Read(c.block, index, core::ReceivedData(reply)));
            CheckHeld(block, HeldBy(set, c.block, index), values, [](const MapParameter&) { return true; });
            // No other part's or channel's records were touched.
            for (int other = 0; other < model::CountOf(c.block); ++other)
                EXPECT_EQ(set.Holds(c.block, other), other == index) << other;

            const auto data = set.Data(c.block, index);
            ASSERT_TRUE(data.has_value());
            EXPECT_TRUE(data->Complete()) << data->unwritten.front();
            ASSERT_EQ(data->writes.size(), 1u);
            EXPECT_EQ(data->writes[0].offset, 0);
            EXPECT_EQ(data->writes[0].data, module.Bytes(address, static_cast<std::uint32_t>(block.size)));

            sim::SimulatedModule copy;
            for (const auto& m : model::Dt1Messages(address, *data)) copy.Receive(m, kIgnore);
            EXPECT_EQ(copy.Bytes(address, static_cast<std::uint32_t>(block.size)), bytes);
            ExpectNothingRefused(module);
            ExpectNothingRefused(copy);
            if (HasFailure()) return;
        }
    }
}

// The ways a parameter's bytes can hold no legal value: past its range at either end, a nibble byte
// above 0F, a byte no MIDI data byte can be, a character outside the name's range.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> IllegalForms(const MapParameter& p) {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> forms;
    if (p.encoding == "ascii") {
        for (const int c : {p.min - 1, p.max + 1}) {
            std::vector<std::uint8_t> text(static_cast<std::size_t>(p.size), 'A');
            text[3] = static_cast<std::uint8_t>(c);
            forms.push_back({"character " + std::to_string(c), text});
        }
        return forms;
    }
    const int nibbles = p.encoding == "7bit" ? 0 : p.size;
    const auto encode = [&](int v) {
        if (nibbles == 0) return std::vector<std::uint8_t>{static_cast<std::uint8_t>(v)};
        std::vector<std::uint8_t> b;
        for (int k = nibbles - 1; k >= 0; --k) b.push_back(static_cast<std::uint8_t>((v >> (4 * k)) & 0x0F));
        return b;
    };
    const int largest = nibbles == 0 ? 0x7F : (1 << (4 * nibbles)) - 1;
    if (p.max < largest) forms.push_back({"max + 1", encode(p.max + 1)});
    if (p.min > 0) forms.push_back({"min - 1", encode(p.min - 1)});
    if (nibbles == 0) {
        forms.push_back({"byte 80", {0x80}});
    } else {
        // Taken as a number the bytes would lie inside the range: only the nibble byte is wrong.
        auto b = encode(p.min);
        if (!b.empty()) b.back() = 0x10;
        forms.push_back({"nibble byte 10", b});
    }
    return forms;
}

TEST_P(StudioSetRoundTrip, AValueOutsideTheMapsRangeIsUnknownAndNeverWrittenBack) {
    const BlockCase& c = GetParam();
    const MapBlock& block = Map(c);
    const int index = Indices(c).back();
    const core::Address address = AddressOf(c, index);
    std::mt19937 rng(7);
    const BlockValues values = Random(c, rng);
    const core::Bytes legal = BlockBytes(block, values);
    for (const auto& p : block.parameters) {
        for (const auto& [form, bytes] : IllegalForms(p)) {
            SCOPED_TRACE(p.name + ": " + form);
            core::Bytes damaged = legal;
            std::copy(bytes.begin(), bytes.end(), damaged.begin() + p.offset);
            StudioSet set;
            ASSERT_TRUE(set.Read(c.block, index, core::ReceivedData(Frame(address, damaged))));
            CheckHeld(block, HeldBy(set, c.block, index), values, [&](const MapParameter& q) { return q.name != p.name; });

            // What the module holds for the unknown value stays; everything else is written.
            const auto data = set.Data(c.block, index);
            ASSERT_TRUE(data.has_value());
            EXPECT_EQ(data->unwritten, std::vector<std::string_view>{p.name});
            sim::SimulatedModule module;
            // Writing a chorus or reverb type brings that type's standard parameters, so those are
            // what the module holds for an unknown one.
            if (block.id == "FH" || block.id == "FV")
                module.Receive(core::SystemExclusiveDT1Message(address, core::Bytes{legal[0]}), kIgnore);
            const core::Bytes before = module.Bytes(address, static_cast<std::uint32_t>(block.size));
            for (const auto& m : model::Dt1Messages(address, *data)) module.Receive(m, kIgnore);
            core::Bytes expected = legal;
            std::copy(before.begin() + p.offset, before.begin() + p.offset + p.size, expected.begin() + p.offset);
            EXPECT_EQ(module.Bytes(address, static_cast<std::uint32_t>(block.size)), expected);
            ExpectNothingRefused(module);
            if (HasFailure()) return;
        }
    }
}

TEST_P(StudioSetRoundTrip, AShortReplyLeavesWhatItDidNotCarryUnknown) {
    const BlockCase& c = GetParam();
    const MapBlock& block = Map(c);
    const int index = Indices(c).front();
    const core::Address address = AddressOf(c, index);
    std::mt19937 rng(11);
    const BlockValues values = Random(c, rng);
    const core::Bytes full = BlockBytes(block, values);
    // Every length short of the block, down to none: a cut inside a parameter's nibbles or name
    // included. The checksum and F7 now stand where data would, and must not be read as values.
    for (int carried = 0; carried < block.size; ++carried) {
        SCOPED_TRACE("carries " + std::to_string(carried) + " bytes");
        StudioSet set;
        const auto cut = std::span<const std::uint8_t>(full).first(static_cast<std::size_t>(carried));
        ASSERT_TRUE(set.Read(c.block, index, core::ReceivedData(Frame(address, cut))));
        const auto carries = [&](const MapParameter& p) { return p.offset + p.size <= carried; };
        const auto held = HeldBy(set, c.block, index);
        CheckHeld(block, held, values, carries);
        std::vector<std::string> unknown;
        for (const Held& h : held)
            if (!h.Known()) unknown.push_back(h.property);
        EXPECT_EQ(UnknownBy(set, c.block, index), unknown);

        const auto data = set.Data(c.block, index);
        ASSERT_TRUE(data.has_value());
        std::vector<std::string_view> left;
        for (const auto& p : block.parameters)
            if (!carries(p)) left.push_back(p.name);
        EXPECT_EQ(std::vector<std::string>(data->unwritten.begin(), data->unwritten.end()),
                  std::vector<std::string>(left.begin(), left.end()));
        // Past what was carried a write holds only the reserved bytes behind the last parameter.
        for (const auto& w : data->writes) {
            EXPECT_TRUE(std::equal(w.data.begin(), w.data.end(), full.begin() + w.offset));
            for (int at = std::max(carried, w.offset); at < w.offset + static_cast<int>(w.data.size()); ++at)
                EXPECT_EQ(block.Covering(at), nullptr) << "byte " << at << " was written but not carried";
        }
        if (HasFailure()) return;
    }
    // Not even a checksum: the header and the address alone.
    StudioSet set;
    core::Bytes bare = Frame(address, {});
    bare.resize(11);
    ASSERT_TRUE(set.Read(c.block, index, core::ReceivedData(bare)));
    for (const Held& h : HeldBy(set, c.block, index)) EXPECT_FALSE(h.Known()) << h.property;
}

INSTANTIATE_TEST_SUITE_P(EveryBlock, StudioSetRoundTrip, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the container ----

TEST(StudioSetContainer, HoldsNothingUntilReadAndRefusesIndicesItDoesNotHave) {
    StudioSet set;
    EXPECT_TRUE(set.Dt1Messages().empty());
    const core::Bytes reply = Frame({0x18, 0x00, 0x20, 0x00}, core::Bytes(77, 0));
    for (const BlockCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        for (int index = 0; index < model::CountOf(c.block); ++index) EXPECT_FALSE(set.Holds(c.block, index));
        for (const int outside : {-1, model::CountOf(c.block)}) {
            EXPECT_FALSE(set.Read(c.block, outside, core::ReceivedData(reply)));
            EXPECT_FALSE(model::StudioSetBlockAddress(c.block, outside).has_value());
            EXPECT_FALSE(set.Data(c.block, outside).has_value());
        }
        EXPECT_EQ(model::CountOf(c.block), Repeated(c) ? 16 : 1);
    }
    EXPECT_TRUE(set == StudioSet{}) << "a refused read changed the set";
}

// A part block written from one of its five records carries that record's values only: the rest of
// the module's part stays as it was.
TEST(StudioSetContainer, APartBlockFromSomeOfItsRecordsLeavesTheOthersParametersAlone) {
    const BlockCase& part = Cases()[7];
    ASSERT_EQ(part.block, StudioSetBlock::Part);
    const MapBlock& block = Map(part);
    std::mt19937 rng(3);
    const BlockValues values = Random(part, rng);
    const core::Bytes bytes = BlockBytes(block, values);
    const core::Address address = AddressOf(part, 8);
    StudioSet read;
    ASSERT_TRUE(read.Read(StudioSetBlock::Part, 8, core::ReceivedData(Frame(address, bytes))));
    StudioSet set;
    set.PartKeyboard[8] = read.PartKeyboard[8];
    const auto data = set.Data(StudioSetBlock::Part, 8);
    ASSERT_TRUE(data.has_value());

    std::set<std::string> keyboard;
    for (const auto& f : model::StudioSet_PartKeyboard::Fields()) keyboard.emplace(f.parameter);
    sim::SimulatedModule module;
    const core::Bytes before = module.Bytes(address, static_cast<std::uint32_t>(block.size));
    for (const auto& m : model::Dt1Messages(address, *data)) module.Receive(m, kIgnore);
    const core::Bytes after = module.Bytes(address, static_cast<std::uint32_t>(block.size));
    for (const auto& p : block.parameters) {
        SCOPED_TRACE(p.name);
        const auto from = [&](const core::Bytes& b) {
            return core::Bytes(b.begin() + p.offset, b.begin() + p.offset + p.size);
        };
        EXPECT_EQ(from(after), keyboard.count(p.name) ? from(bytes) : from(before));
    }
    EXPECT_EQ(data->unwritten.size(), block.parameters.size() - keyboard.size());
    ExpectNothingRefused(module);
}

// What a setter or a file puts into a record is written only where the map allows it: a shorter
// name is filled with blanks, a longer one, a character or a number outside the range is left out.
TEST(StudioSetContainer, ValuesPutIntoARecordOutsideTheMapAreLeftOut) {
    sim::SimulatedModule module;
    const core::Address common = {0x18, 0x00, 0x00, 0x00}, part = {0x18, 0x00, 0x20, 0x00};
    StudioSet set;
    ASSERT_TRUE(set.Read(StudioSetBlock::Common, 0, core::ReceivedData(Request(module, common, 84))));
    ASSERT_TRUE(set.Read(StudioSetBlock::Part, 0, core::ReceivedData(Request(module, part, 77))));
    const auto unwritten = [&](StudioSetBlock block) {
        const auto data = set.Data(block);
        return std::vector<std::string>(data->unwritten.begin(), data->unwritten.end());
    };
    const std::vector<std::string> none;
    ASSERT_EQ(unwritten(StudioSetBlock::Common), none);
    ASSERT_EQ(unwritten(StudioSetBlock::Part), none);

    set.Common->Name = "Strings";
    for (const auto& m : set.Dt1Messages()) module.Receive(m, kIgnore);
    EXPECT_EQ(module.Text(common), "Strings         ");

    const std::vector<std::string> name = {"NEFC_NAME"};
    for (const std::string& bad : {std::string(17, 'A'), std::string("Tab\there"), std::string("\x80")}) {
        set.Common->Name = bad;
        EXPECT_EQ(unwritten(StudioSetBlock::Common), name) << bad;
    }
    set.PartMainSettings[0]->CoarseTune = 15;  // the map's range is 16-112
    set.PartMidi[0]->ReceiveSource[2] = 2;
    EXPECT_EQ(unwritten(StudioSetBlock::Part), (std::vector<std::string>{"NEFP_RX_SRC3", "NEFP_PIT_CRS"}));
    for (const auto& m : set.Dt1Messages()) module.Receive(m, kIgnore);
    EXPECT_EQ(module.Text(common), "Strings         ");
    ExpectNothingRefused(module);
}

// A part's phase lock is the one of the MIDI channel it receives on, whichever part that channel's
// number matches.
TEST(StudioSetContainer, APartsPhaseLockIsThatOfItsReceiveChannel) {
    sim::SimulatedModule module;
    const auto at = [](int third, int offset) {
        return core::Address{0x18, 0x00, static_cast<std::uint8_t>(third), static_cast<std::uint8_t>(offset)};
    };
    const int receiveChannel = test::LoadMapBlock("FP").Find("NEFP_RX_CH")->offset;
    ASSERT_TRUE(module.SetParameterValue(at(0x20 + 8, receiveChannel), 2));   // part 9 on channel 3
    ASSERT_TRUE(module.SetParameterValue(at(0x20 + 15, receiveChannel), 8));  // part 16 on channel 9
    ASSERT_TRUE(module.SetParameterValue(at(0x10 + 2, 0), 1));                // channel 3 phase locked
    StudioSet set;
    const int partSize = Map(Cases()[7]).size;
    for (const int part : {8, 15})
        ASSERT_TRUE(set.Read(StudioSetBlock::Part, part, core::ReceivedData(Request(module, at(0x20 + part, 0), partSize))));
    EXPECT_EQ(set.PartPhaseLock(8), std::nullopt) << "channel 3 has not been read";
    for (int channel = 0; channel < StudioSet::kChannels; ++channel)
        ASSERT_TRUE(set.Read(StudioSetBlock::Midi, channel, core::ReceivedData(Request(module, at(0x10 + channel, 0), 1))));
    EXPECT_EQ(set.PartPhaseLock(8), true);
    EXPECT_EQ(set.PartPhaseLock(15), false);
    EXPECT_EQ(set.PartPhaseLock(0), std::nullopt) << "part 1 has not been read";
    EXPECT_EQ(set.PartPhaseLock(16), std::nullopt);
    ExpectNothingRefused(module);
}

// A whole studio set read block by block from one module and written into another leaves the two
// alike in every block, each part and channel at its own address.
TEST(StudioSetContainer, AWholeSetReadFromOneModuleWritesTheSameSetIntoAnother) {
    std::mt19937 rng(99);
    sim::SimulatedModule source;
    std::map<std::pair<int, int>, core::Bytes> written;
    for (const BlockCase& c : Cases())
        for (int index = 0; index < model::CountOf(c.block); ++index) {
            const core::Bytes bytes = BlockBytes(Map(c), Random(c, rng));
            source.Receive(Frame(AddressOf(c, index), bytes), kIgnore);
            written[{static_cast<int>(c.block), index}] = bytes;
        }
    StudioSet set;
    for (const BlockCase& c : Cases())
        for (int index = 0; index < model::CountOf(c.block); ++index)
            ASSERT_TRUE(set.Read(c.block, index, core::ReceivedData(Request(source, AddressOf(c, index), Map(c).size))));

    sim::SimulatedModule target;
    const auto messages = set.Dt1Messages();
    EXPECT_EQ(messages.size(), 6u + 3u * 16u) << "one message per block";
    for (const auto& m : messages) target.Receive(m, kIgnore);
    for (const BlockCase& c : Cases())
        for (int index = 0; index < model::CountOf(c.block); ++index) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(index));
            EXPECT_EQ(target.Bytes(AddressOf(c, index), static_cast<std::uint32_t>(Map(c).size)),
                      (written[{static_cast<int>(c.block), index}]));
        }
    ExpectNothingRefused(source);
    ExpectNothingRefused(target);
}

}  // namespace
}  // namespace velmora
