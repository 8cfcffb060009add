// The simulated INTEGRA-7 as a peer: its answers, its silences and what it refuses. Messages are
// built with the peer's own framing, so these tests check the module, not the program.
#include "sim/framing.h"
#include "sim/memory_map.h"
#include "sim/simulated_module.h"
#include "sim/sn_acoustic_instruments.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <optional>

namespace velmora::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Sends one message and returns the module's reply, if any.
std::optional<Bytes> Ask(SimulatedModule& module, const Bytes& message) {
    std::optional<Bytes> reply;
    int replies = 0;
    module.Receive(message, [&](const platform::MidiMessage& m) {
        reply = m;
        ++replies;
    });
    EXPECT_LE(replies, 1);
    return reply;
}

std::optional<Bytes> Request(SimulatedModule& module, const Address& address, std::uint32_t count) {
    return Ask(module, MakeRq1(address, SizeBytes(count)));
}

void Write(SimulatedModule& module, const Address& address, const Bytes& data) {
    EXPECT_FALSE(Ask(module, MakeDt1(address, data)).has_value());
}

// Bank select MSB, LSB and program change (program counted from 1) on a channel (from 0).
void SelectTone(SimulatedModule& module, int channel, int msb, int lsb, int program) {
    const auto status = static_cast<std::uint8_t>(channel);
    module.Receive(Bytes{static_cast<std::uint8_t>(0xB0 | status), 0, static_cast<std::uint8_t>(msb)}, {});
    module.Receive(Bytes{static_cast<std::uint8_t>(0xB0 | status), 32, static_cast<std::uint8_t>(lsb)}, {});
    module.Receive(Bytes{static_cast<std::uint8_t>(0xC0 | status), static_cast<std::uint8_t>(program - 1)}, {});
}

Bytes DataOf(const Bytes& dt1) { return Bytes(dt1.begin() + 11, dt1.end() - 2); }

std::string RejectedText(const SimulatedModule& module) {
    std::string text;
    for (const auto& r : module.rejected) text += r.reason + " [" + HexText(r.message) + "]\n";
    return text;
}

// Most tests hand their messages to the module directly: those reach the wire log too, each way
// once, while what a fixture writes does not.
TEST(SimulatedModuleWireLog, LogsWhatItIsHandedDirectlyAndNotWhatAFixtureWrites) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("wire.log")).toStdString();
    SimulatedModule module;
    module.LogTo(path);
    ASSERT_EQ(module.SeedFromFixture("studio-set 1 Fixture\ntext 18 00 00 00 Fixture\n"), "");
    ASSERT_TRUE(Request(module, {0x18, 0, 0, 0}, 1).has_value());
    module.Receive(Bytes{0xC0, 0x05}, {});
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "> " + HexText(MakeRq1({0x18, 0, 0, 0}, SizeBytes(1))));
    EXPECT_EQ(lines[1].substr(0, 32), "< F0 41 10 00 00 64 12 18 00 00 ");
    EXPECT_EQ(lines[2], "> C0 05");
    EXPECT_EQ(module.Wire().messagesFromProgram, 2u);
    EXPECT_EQ(module.Wire().messagesToProgram, 1u);
    EXPECT_TRUE(module.rejected.empty()) << RejectedText(module);
}

TEST(MemoryMap, TablesAreConsistent) {
    const auto& map = MemoryMap::Get();
    std::string problems;
    for (const auto& p : map.Problems()) problems += p + "\n";
    EXPECT_TRUE(map.Problems().empty()) << problems;
    EXPECT_EQ(map.Placements().size(), 2823u);
    for (int part = 0; part < 16; ++part) {
        EXPECT_EQ(map.ToneBlocks(part, ToneType::PCM_SYNTH_TONE).size(), 8u);  // common, MFX, PMT, 4 partials, common 2
        EXPECT_EQ(map.ToneBlocks(part, ToneType::PCM_DRUM_KIT).size(), 4u + 88u);
        EXPECT_EQ(map.ToneBlocks(part, ToneType::SUPERNATURAL_DRUM_KIT).size(), 3u + 62u);
    }
}

// Every addressable block, whole: what the module answers it takes back unchanged, and a block of
// random legal values (every parameter within its range, in its encoding) reads back as written.
TEST(SimulatedModule, EveryBlockRoundTripsWholeBlockWrites) {
    SimulatedModule module;
    const auto& map = MemoryMap::Get();
    std::uint32_t seed = 12345;
    const auto random = [&](int lo, int hi) {
        seed = seed * 1103515245u + 12345u;
        return lo + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
    };
    const auto roundTrip = [&](const Placement& placement) {
        const Address address = FromLinear(placement.address);
        SCOPED_TRACE(placement.description);
        const auto initial = Request(module, address, placement.type->size);
        ASSERT_TRUE(initial);
        Write(module, address, DataOf(*initial));
        ASSERT_TRUE(module.rejected.empty()) << RejectedText(module);
        Bytes data(placement.type->size, 0);
        for (const auto& p : placement.type->parameters) {
            std::vector<std::uint8_t> bytes;
            if (p.encoding == Encoding::ASCII) {
                for (std::uint32_t i = 0; i < p.size; ++i) bytes.push_back(static_cast<std::uint8_t>(random(32, 126)));
            } else {
                bytes = p.Encode(random(p.min, p.max));
            }
            std::copy(bytes.begin(), bytes.end(), data.begin() + p.offset);
        }
        // The bytes that make the module load something keep naming what is loaded.
        const Bytes before = DataOf(*initial);
        if (placement.type->id == "STP") std::copy_n(before.begin() + 4, 3, data.begin() + 4);
        if (placement.type->id == "FP") std::copy_n(before.begin() + 6, 3, data.begin() + 6);
        // An acoustic tone's modify bytes within the ranges of the instrument its pair names, if any.
        if (placement.type->id == "SNTC")
            if (const SnAcousticInstrument* instrument = FindSnAcousticInstrument(data[0x20], data[0x21]))
                for (const auto& p : instrument->modify)
                    data[0x21 + static_cast<std::size_t>(p.number)] = static_cast<std::uint8_t>(random(p.min, p.max));
        Write(module, address, data);
        ASSERT_TRUE(module.rejected.empty()) << RejectedText(module);
        EXPECT_EQ(DataOf(*Request(module, address, placement.type->size)), data);
    };
    std::size_t systemBlocks = 0;
    for (const auto& placement : map.Placements()) {
        if (placement.part >= 0) continue;
        roundTrip(placement);
        ++systemBlocks;
    }
    EXPECT_EQ(systemBlocks, 2u + 5u + 3u * 16u);  // setup, system common; studio-set common blocks, MIDI, parts, EQs
    const int tones[][3] = {{87, 64, 0}, {95, 64, 0}, {89, 64, 0}, {88, 64, 0}, {86, 64, 0}};
    for (const auto& tone : tones) {
        ASSERT_EQ(module.LoadTone(0, tone[0], tone[1], tone[2]), "");
        const ToneType type = module.PartToneType(0);
        for (const int b : map.ToneBlocks(0, type)) roundTrip(map.Placements()[static_cast<std::size_t>(b)]);
        EXPECT_EQ(module.PartToneType(0), type);
    }
}

TEST(SimulatedModule, RequestOfAWholeBlockAnswersItsBytesAtTheirInitialValues) {
    SimulatedModule module;
    // System common: master tune 1024 as four nibbles, key shift 64, level 127, ...
    const auto reply = Request(module, {0x02, 0, 0, 0}, 0x2F);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->size(), 13u + 47u);
    EXPECT_EQ(Bytes(reply->begin(), reply->begin() + 11), (Bytes{0xF0, 0x41, 0x10, 0, 0, 0x64, 0x12, 0x02, 0, 0, 0}));
    const Bytes data = DataOf(*reply);
    EXPECT_EQ(Bytes(data.begin(), data.begin() + 6), (Bytes{0, 4, 0, 0, 64, 127}));
    EXPECT_EQ(data[0x11], 15);  // studio-set control channel 16
    EXPECT_EQ(data[0x26], 7);   // tempo 120 = 7, 8
    EXPECT_EQ(data[0x27], 8);
    EXPECT_EQ(RolandChecksum(std::span<const std::uint8_t>(*reply).subspan(7, reply->size() - 9)), (*reply)[reply->size() - 2]);
    EXPECT_TRUE(module.rejected.empty()) << RejectedText(module);
}

TEST(SimulatedModule, RequestsAnswerExactlyTheBytesAskedForUpToTheBlocksEnd) {
    SimulatedModule module;
    struct Case {
        const char* what;
        Address address;
        std::uint32_t size;
        std::size_t expected;
    };
    const Case cases[] = {
        {"one parameter", {0x18, 0x00, 0x20, 0x00}, 1, 1},
        {"the tone bank of part 1", {0x18, 0x00, 0x20, 0x06}, 3, 3},
        {"the setup's studio set", {0x01, 0x00, 0x00, 0x04}, 3, 3},
        {"size 00 00 01 11 of an 80-byte common block", {0x19, 0x02, 0x00, 0x00}, 0x91, 70},
        {"part block asked past its end", {0x18, 0x00, 0x2F, 0x00}, 0x100, 77},
        {"from the middle to the end", {0x18, 0x00, 0x20, 0x49}, 0x10, 4},
        {"studio-set reverb, whole", {0x18, 0x00, 0x06, 0x00}, 0x63, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reply = Request(module, c.address, c.size);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->size(), 13 + c.expected);
        EXPECT_EQ(Bytes(reply->begin() + 7, reply->begin() + 11), Bytes(c.address.begin(), c.address.end()));
    }
    // Part n receives on channel n; part 1 starts with the SuperNATURAL acoustic preset 89/64/1.
    EXPECT_EQ(DataOf(*Request(module, {0x18, 0x00, 0x2F, 0x00}, 1)), Bytes{15});
    EXPECT_EQ(DataOf(*Request(module, {0x18, 0x00, 0x20, 0x06}, 3)), (Bytes{89, 64, 0}));
    // The acoustic tone common of part 1 holds the preset's name.
    EXPECT_NE(module.PartToneName(0), std::string(16, ' '));
    EXPECT_TRUE(module.rejected.empty()) << RejectedText(module);
}

TEST(SimulatedModule, InvalidRequestsGetNoAnswer) {
    SimulatedModule module;
    Bytes badChecksum = MakeRq1({0x18, 0, 0, 0}, SizeBytes(1));
    badChecksum[15] ^= 1;
    Bytes seventeenNot = MakeRq1({0x18, 0, 0, 0}, SizeBytes(1));
    seventeenNot.insert(seventeenNot.begin() + 11, 0);
    struct Case {
        const char* what;
        Bytes message;
        bool counted;  // a fault of the sender, kept in `rejected`
    };
    const Case cases[] = {
        {"bad checksum", badChecksum, true},
        {"wrong length", seventeenNot, true},
        {"inside a name", MakeRq1({0x18, 0, 0, 0x01}, SizeBytes(4)), false},
        {"reserved byte of the part block", MakeRq1({0x18, 0, 0x20, 0x45}, SizeBytes(1)), false},
        {"no block there", MakeRq1({0x30, 0, 0, 0}, SizeBytes(1)), false},
        {"the SN synth area of a part holding an SN acoustic tone", MakeRq1({0x19, 0x01, 0, 0}, SizeBytes(0x40)), false},
        {"zero bytes", MakeRq1({0x18, 0, 0, 0}, SizeBytes(0)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t rejectedBefore = module.rejected.size();
        const std::size_t unansweredBefore = module.unanswered.size();
        EXPECT_FALSE(Ask(module, c.message).has_value());
        EXPECT_EQ(module.rejected.size() - rejectedBefore, c.counted ? 1u : 0u);
        EXPECT_EQ(module.unanswered.size() - unansweredBefore, c.counted ? 0u : 1u);
    }
}

TEST(SimulatedModule, WritesAreAppliedOnlyWhenEveryValueIsInRange) {
    SimulatedModule module;
    // Valid: a one-byte value, a two-nibble value, a name.
    Write(module, {0x18, 0x00, 0x20, 0x09}, {90});
    Write(module, {0x18, 0x00, 0x20, 0x11}, {0x07, 0x0F});
    Write(module, {0x18, 0x00, 0x00, 0x00}, Bytes(16, 'A'));
    EXPECT_TRUE(module.rejected.empty()) << RejectedText(module);
    EXPECT_EQ(module.ParameterValue({0x18, 0x00, 0x20, 0x09}), 90);
    EXPECT_EQ(module.ParameterValue({0x18, 0x00, 0x20, 0x11}), 0x7F);
    EXPECT_EQ(module.Text({0x18, 0, 0, 0}), std::string(16, 'A'));

    struct Case {
        const char* what;
        Address address;
        Bytes data;
    };
    const Case cases[] = {
        {"receive channel 16 is the highest", {0x18, 0x00, 0x20, 0x00}, {16}},
        {"octave shift below 61", {0x18, 0x00, 0x20, 0x1B}, {60}},
        {"portamento time above 128", {0x18, 0x00, 0x20, 0x11}, {0x08, 0x01}},
        {"a nibble byte above 0F", {0x18, 0x00, 0x20, 0x11}, {0x10, 0x00}},
        {"half of a two-nibble value", {0x18, 0x00, 0x20, 0x11}, {0x01}},
        {"not the start of a parameter", {0x18, 0x00, 0x20, 0x12}, {0x01}},
        {"a reserved byte", {0x18, 0x00, 0x20, 0x45}, {0x01}},
        {"past the block's end", {0x18, 0x00, 0x20, 0x49}, {0x01, 0x00, 0x00, 0x00, 0x00}},
        {"a control character in a name", {0x18, 0x00, 0x00, 0x00}, {0x41, 0x09, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41, 0x41}},
        {"half a name", {0x18, 0x00, 0x00, 0x00}, {0x41, 0x42}},
        {"master tune above 2024", {0x02, 0, 0, 0}, {0x07, 0x0E, 0x09, 0x00}},
        {"no block", {0x30, 0, 0, 0}, {0x01}},
        {"another tone type's area", {0x19, 0x00, 0x00, 0x0E}, {0x01}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = module.rejected.size();
        const auto memoryBefore = module.Bytes(c.address, static_cast<std::uint32_t>(c.data.size()));
        Write(module, c.address, c.data);
        ASSERT_EQ(module.rejected.size(), before + 1);
        EXPECT_FALSE(module.rejected.back().reason.empty());
        EXPECT_EQ(module.Bytes(c.address, static_cast<std::uint32_t>(c.data.size())), memoryBefore);
    }
    // A write with one bad value among good ones changes nothing.
    Write(module, {0x18, 0x00, 0x20, 0x09}, {100, 72, 64, 10});  // fine tune 10 < 14
    EXPECT_EQ(module.ParameterValue({0x18, 0x00, 0x20, 0x09}), 90);
    Bytes badChecksum = MakeDt1({0x18, 0x00, 0x20, 0x09}, Bytes{1});
    badChecksum[12] ^= 1;
    Ask(module, badChecksum);
    EXPECT_EQ(module.rejected.back().reason.substr(0, 12), "DT1 checksum");
    EXPECT_EQ(module.ParameterValue({0x18, 0x00, 0x20, 0x09}), 90);
}

TEST(SimulatedModule, AChorusOrReverbTypeWriteBringsThatTypesStandardParameters) {
    SimulatedModule module;
    const Address chorus{0x18, 0x00, 0x04, 0x00}, reverb{0x18, 0x00, 0x06, 0x00};
    const auto chorusParameter = [&](int n) {
        return module.ParameterValue({0x18, 0x00, 0x04, static_cast<std::uint8_t>(4 + 4 * (n - 1))});
    };
    const auto reverbParameter = [&](int n) {
        return module.ParameterValue({0x18, 0x00, 0x06, static_cast<std::uint8_t>(3 + 4 * (n - 1))});
    };
    Write(module, {0x18, 0x00, 0x04, 0x20}, {0x08, 0x00, 0x01, 0x00});  // a user's edit, lost with the type
    Write(module, chorus, {2});
    EXPECT_EQ(chorusParameter(2), 32768 + 200);
    EXPECT_EQ(chorusParameter(5), 32768 + 400);
    EXPECT_EQ(chorusParameter(8), 32768 + 600);
    EXPECT_EQ(chorusParameter(10), 32768 + 59);
    EXPECT_EQ(chorusParameter(20), 32768);
    // What the same message carries is the sender's.
    Write(module, chorus, {3, 100, 1, 2, 0x08, 0x00, 0x00, 0x05});
    EXPECT_EQ(chorusParameter(1), 32768 + 5);
    EXPECT_EQ(chorusParameter(2), 32768 + 64);
    EXPECT_EQ(module.ParameterValue({0x18, 0x00, 0x04, 0x01}), 100) << "the level is not a parameter";

    Write(module, reverb, {6, 90, 1});
    EXPECT_EQ(reverbParameter(1), 32768 + 4);
    EXPECT_EQ(reverbParameter(2), 32768 + 64);
    Write(module, reverb, {5});
    EXPECT_EQ(reverbParameter(1), 32768 + 95);
    EXPECT_EQ(reverbParameter(2), 32768 + 20);
    EXPECT_EQ(reverbParameter(3), 32768 + 26);
    Write(module, reverb, {0});  // off has no parameters of its own: the plate's stay
    EXPECT_EQ(reverbParameter(3), 32768 + 26);
    // A parameter written alone does not reset the others.
    Write(module, {0x18, 0x00, 0x06, 0x07}, {0x08, 0x00, 0x00, 0x01});
    EXPECT_EQ(reverbParameter(2), 32768 + 1);
    EXPECT_EQ(reverbParameter(1), 32768 + 95);
    EXPECT_TRUE(module.rejected.empty()) << RejectedText(module);
}

TEST(SimulatedModule, ADrumKitInAPartSilencesItsOtherToneAreas) {
    SimulatedModule module;
    SelectTone(module, 2, 86, 64, 1);  // part 3 receives on channel 3
    EXPECT_TRUE(module.rejected.empty()) << RejectedText(module);
    EXPECT_EQ(module.PartToneType(2), ToneType::PCM_DRUM_KIT);
    EXPECT_FALSE(Request(module, {0x19, 0x41, 0x00, 0x00}, 0x40));  // part 3's SN synth common
    EXPECT_FALSE(Request(module, {0x19, 0x42, 0x00, 0x00}, 0x46));  // part 3's SN acoustic common
    const auto kit = Request(module, {0x19, 0x50, 0x00, 0x00}, 0x0C);   // part 3's PCM drum kit common
    ASSERT_TRUE(kit);
    EXPECT_NE(DataOf(*kit), Bytes(12, ' '));
    // The part block names the loaded kit; part 2 kept its tone.
    EXPECT_EQ(DataOf(*Request(module, {0x18, 0x00, 0x22, 0x06}, 3)), (Bytes{86, 64, 0}));
    EXPECT_EQ(module.PartToneType(1), ToneType::SUPERNATURAL_ACOUSTIC_TONE);
    EXPECT_TRUE(module.rejected.empty()) << RejectedText(module);
}

TEST(SimulatedModule, ToneLoadingFollowsTheBankSelectMsb) {
    SimulatedModule module;
    struct Case {
        int msb, lsb, program;
        ToneType type;
    };
    const Case cases[] = {
        {87, 64, 1, ToneType::PCM_SYNTH_TONE},       {86, 64, 1, ToneType::PCM_DRUM_KIT},
        {89, 64, 1, ToneType::SUPERNATURAL_ACOUSTIC_TONE}, {95, 64, 1, ToneType::SUPERNATURAL_SYNTH_TONE},
        {88, 64, 1, ToneType::SUPERNATURAL_DRUM_KIT}, {121, 0, 1, ToneType::PCM_SYNTH_TONE},
        {120, 0, 1, ToneType::PCM_DRUM_KIT},         {87, 1, 128, ToneType::PCM_SYNTH_TONE},
        {95, 3, 128, ToneType::SUPERNATURAL_SYNTH_TONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.msb) + "/" + std::to_string(c.lsb) + "/" + std::to_string(c.program));
        SelectTone(module, 15, c.msb, c.lsb, c.program);
        EXPECT_EQ(module.PartToneType(15), c.type);
    }
    EXPECT_EQ(module.PartToneName(15), "INIT TONE   ");  // an empty user slot
    // The editor asks for the 80-byte PCM synth tone common with the MFX block's size.
    SelectTone(module, 0, 87, 64, 1);
    const auto common = Ask(module, MakeRq1({0x19, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x01, 0x11}));
    ASSERT_TRUE(common);
    EXPECT_EQ(common->size(), 13u + 80u);
    EXPECT_TRUE(module.rejected.empty()) << RejectedText(module);
    SelectTone(module, 15, 86, 0, 33);  // past the 32 user PCM drum kits
    SelectTone(module, 15, 90, 0, 1);   // no such bank
    EXPECT_EQ(module.rejected.size(), 2u);
    EXPECT_EQ(module.PartToneType(15), ToneType::SUPERNATURAL_SYNTH_TONE);
}

TEST(SimulatedModule, StoredToneComesBackByProgramChangeWithItsName) {
    SimulatedModule module;
    SelectTone(module, 0, 87, 64, 1);  // part 1: a PCM synth preset
    const Bytes name = {'M', 'y', ' ', 'P', 'i', 'a', 'n', 'o', ' ', ' ', ' ', ' '};
    Write(module, {0x19, 0, 0, 0}, name);
    Write(module, {0x19, 0, 0, 0x0E}, {101});  // tone level
    // Store into PCM synth user slot 130 (LSB 1, program 2).
    EXPECT_FALSE(Ask(module, MakeRq1({0x0F, 0x00, 0x10, 0x00}, {87, 1, 1, 0})));
    EXPECT_EQ(module.UserToneName(ToneType::PCM_SYNTH_TONE, 129), "My Piano    ");
    EXPECT_EQ(module.UserToneName(ToneType::PCM_SYNTH_TONE, 0), "INIT TONE   ");
    // Part 16 loads it, as the user-tone scan does, and answers its name and level.
    SelectTone(module, 15, 87, 1, 2);
    EXPECT_EQ(DataOf(*Request(module, {0x1C, 0x60, 0x00, 0x00}, 0x0C)), name);
    EXPECT_EQ(module.ParameterValue({0x1C, 0x60, 0x00, 0x0E}), 101);

    // A studio set: its name is written into the temporary studio set, then stored into slot 5.
    Write(module, {0x18, 0, 0, 0}, Bytes{'L', 'i', 'v', 'e', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '});
    EXPECT_FALSE(Ask(module, MakeRq1({0x0F, 0x00, 0x10, 0x00}, {85, 0, 4, 0x7F})));
    EXPECT_EQ(module.UserStudioSetName(4), "Live            ");
    EXPECT_EQ(module.UserStudioSetName(0), "INIT STUDIO     ");
    // Selecting studio set 1 and then 5 on channel 16 brings the name back.
    SelectTone(module, 15, 85, 0, 1);
    EXPECT_EQ(module.Text({0x18, 0, 0, 0}), "INIT STUDIO     ");
    SelectTone(module, 15, 85, 0, 5);
    EXPECT_EQ(module.CurrentStudioSet(), 4);
    const std::string current = module.Text({0x18, 0, 0, 0});
    EXPECT_EQ(DataOf(*Request(module, {0x18, 0, 0, 0}, 0x10)), Bytes(current.begin(), current.end()));
    EXPECT_EQ(module.Text({0x18, 0, 0, 0}), "Live            ");
    EXPECT_TRUE(module.rejected.empty()) << RejectedText(module);
}

TEST(SimulatedModule, PartsHonourTheirReceiveSwitches) {
    SimulatedModule module;
    Write(module, {0x18, 0x00, 0x21, 0x3A}, {0});  // part 2 ignores bank select
    SelectTone(module, 1, 95, 64, 3);
    EXPECT_EQ(module.PartToneType(1), ToneType::SUPERNATURAL_ACOUSTIC_TONE);
    EXPECT_EQ(module.ParameterValue({0x18, 0x00, 0x21, 0x08}), 2);  // program 3 of its own bank 89/64
    Write(module, {0x18, 0x00, 0x22, 0x01}, {0});  // part 3 switched off
    SelectTone(module, 2, 95, 64, 3);
    EXPECT_EQ(module.PartToneType(2), ToneType::SUPERNATURAL_ACOUSTIC_TONE);
    EXPECT_EQ(module.ParameterValue({0x18, 0x00, 0x22, 0x08}), 0);
    Write(module, {0x18, 0x00, 0x23, 0x00}, {2});  // part 4 moves to channel 3, beside part 3
    SelectTone(module, 2, 95, 64, 3);
    EXPECT_EQ(module.PartToneType(3), ToneType::SUPERNATURAL_SYNTH_TONE);
    EXPECT_TRUE(module.rejected.empty()) << RejectedText(module);
}

TEST(SimulatedModule, StoringTheEmptyToneNameDeletesASlot) {
    SimulatedModule module;
    ASSERT_EQ(module.SeedFromFixture("tone pcm-synth 1 Keep Me\npart 1 87 0 1\n"), "");
    EXPECT_FALSE(module.IsUserToneSlotEmpty(ToneType::PCM_SYNTH_TONE, 0));
    Write(module, {0x19, 0, 0, 0}, Bytes{'I', 'N', 'I', 'T', ' ', 'T', 'O', 'N', 'E', ' ', ' ', ' '});
    EXPECT_FALSE(Ask(module, MakeRq1({0x0F, 0x00, 0x10, 0x00}, {87, 0, 0, 0})));
    EXPECT_TRUE(module.IsUserToneSlotEmpty(ToneType::PCM_SYNTH_TONE, 0));
    EXPECT_TRUE(module.rejected.empty()) << RejectedText(module);
}

TEST(SimulatedModule, StoreRequestsThatNameNoSlotAreRefused) {
    SimulatedModule module;
    const Address cases[] = {
        {87, 2, 0, 0},     // past 256 PCM synth tones
        {86, 0, 32, 0},    // past 32 PCM drum kits
        {85, 0, 64, 0x7F}, // past 64 studio sets
        {85, 0, 1, 0},     // studio set without 7F
        {90, 0, 0, 0},     // no user bank
        {87, 0, 0, 0},     // part 1 holds an SN acoustic tone, not a PCM synth tone
    };
    for (const auto& size : cases) {
        SCOPED_TRACE(HexText(size));
        const std::size_t before = module.rejected.size();
        EXPECT_FALSE(Ask(module, MakeRq1({0x0F, 0x00, 0x10, 0x00}, size)));
        EXPECT_EQ(module.rejected.size(), before + 1);
    }
    EXPECT_TRUE(module.IsUserToneSlotEmpty(ToneType::PCM_SYNTH_TONE, 0));
}

TEST(SimulatedModule, PartBlockToneWriteLoadsTheTone) {
    SimulatedModule module;
    Write(module, {0x18, 0x00, 0x24, 0x06}, {95, 64, 0});  // part 5: SN synth preset 1
    EXPECT_EQ(module.PartToneType(4), ToneType::SUPERNATURAL_SYNTH_TONE);
    EXPECT_TRUE(Request(module, {0x1A, 0x01, 0, 0}, 0x40).has_value());  // part 5 starts at 1A 00 00 00
    EXPECT_FALSE(Request(module, {0x1A, 0x02, 0, 0}, 0x46).has_value());
    // Setup's studio set selection by DT1, as the librarian's studio-set scan does.
    Write(module, {0x01, 0, 0, 0x04}, {85, 0, 3});
    EXPECT_EQ(module.CurrentStudioSet(), 3);
    EXPECT_EQ(module.PartToneType(4), ToneType::SUPERNATURAL_ACOUSTIC_TONE);  // the INIT studio set's tone
    EXPECT_TRUE(module.rejected.empty()) << RejectedText(module);
    Write(module, {0x01, 0, 0, 0x04}, {85, 0, 64});
    EXPECT_EQ(module.rejected.size(), 1u);
}

TEST(SimulatedModule, AnyByteOfAPartsToneWrittenLoadsThatToneIntoThatPartAlone) {
    SimulatedModule module;
    Write(module, {0x18, 0x00, 0x20, 0x00}, {8});  // part 1 receives on part 9's channel
    const std::string first = module.PartToneName(0);
    Write(module, {0x18, 0x00, 0x28, 0x06}, {87, 64, 0});  // part 9: PCM synth preset 1
    EXPECT_EQ(module.PartToneType(8), ToneType::PCM_SYNTH_TONE);
    const std::string preset1 = module.PartToneName(8);
    Write(module, {0x18, 0x00, 0x28, 0x08}, {1});  // the program alone: preset 2 of the same bank
    EXPECT_EQ(module.PartToneType(8), ToneType::PCM_SYNTH_TONE);
    EXPECT_NE(module.PartToneName(8), preset1);
    EXPECT_EQ(DataOf(*Request(module, {0x18, 0x00, 0x28, 0x06}, 3)), (Bytes{87, 64, 1}));
    EXPECT_EQ(module.PartToneName(0), first);
    EXPECT_EQ(module.PartToneType(0), ToneType::SUPERNATURAL_ACOUSTIC_TONE);
    EXPECT_TRUE(module.rejected.empty()) << RejectedText(module);
}

TEST(SimulatedModule, ChannelMessagesAreRecorded) {
    SimulatedModule module;
    module.Receive(Bytes{0x99, 36, 100}, {});
    module.Receive(Bytes{0x99, 36, 0}, {});
    module.Receive(Bytes{0xB1, 7, 127}, {});
    module.Receive(Bytes{0xB4, 12, 10}, {});
    module.Receive(Bytes{0xBF, 29, 99}, {});
    ASSERT_EQ(module.notes.size(), 2u);
    EXPECT_EQ(module.notes[0].channel, 9);
    EXPECT_EQ(module.notes[0].velocity, 100);
    EXPECT_EQ(module.notes[1].velocity, 0);
    EXPECT_EQ(module.volume[1], 127);
    EXPECT_EQ(module.ParameterValue({0x18, 0x00, 0x21, 0x09}), 127);  // part 2's level follows controller 7
    EXPECT_EQ(module.surround[4][0], 10);
    EXPECT_EQ(module.externalSurround[1], 99);
    // Phrase preview on channel 1, then off.
    Write(module, {0x0F, 0x00, 0x20, 0x00}, {1});
    EXPECT_EQ(module.PreviewChannel(), 1);
    Write(module, {0x0F, 0x00, 0x20, 0x00}, {0});
    EXPECT_EQ(module.PreviewChannel(), 0);
    EXPECT_TRUE(module.rejected.empty()) << RejectedText(module);
    module.Receive(Bytes{0x91, 0x80, 1}, {});
    Write(module, {0x0F, 0x00, 0x20, 0x00}, {17});
    EXPECT_EQ(module.rejected.size(), 2u);
}

// Garbage of every shape is refused or ignored, never crashes the peer, and what it answers is
// always a well-formed DT1.
TEST(SimulatedModule, SurvivesRandomMessages) {
    SimulatedModule module;
    std::uint32_t seed = 99;
    const auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<std::uint8_t>(seed >> 24);
    };
    const Bytes header = {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64};
    for (int i = 0; i < 20000; ++i) {
        Bytes m;
        switch (i % 4) {
        case 0:  // raw bytes
            for (int k = next() % 24; k >= 0; --k) m.push_back(next());
            break;
        case 1:  // a request somewhere in the module's address range
            m = MakeRq1({static_cast<std::uint8_t>(0x18 + next() % 6), static_cast<std::uint8_t>(next() & 0x7F),
                         static_cast<std::uint8_t>(next() & 0x7F), static_cast<std::uint8_t>(next() & 0x7F)},
                        {0, 0, static_cast<std::uint8_t>(next() & 3), static_cast<std::uint8_t>(next() & 0x7F)});
            break;
        case 2: {  // a write with a valid frame and random data
            Bytes data(next() % 40);
            for (auto& b : data) b = next() & 0x7F;
            m = MakeDt1({static_cast<std::uint8_t>(next() % 2 ? 0x18 : 0x19), static_cast<std::uint8_t>(next() & 0x7F),
                         static_cast<std::uint8_t>(next() & 0x7F), static_cast<std::uint8_t>(next() & 0x0F)},
                        data);
            break;
        }
        default:  // a Roland header followed by anything
            m = header;
            for (int k = next() % 20; k >= 0; --k) m.push_back(next());
            if (next() % 2) m.push_back(0xF7);
            break;
        }
        module.Receive(m, [&](const platform::MidiMessage& reply) {
            ASSERT_GE(reply.size(), 14u);
            EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 6), header);
            EXPECT_EQ(reply.back(), 0xF7);
            EXPECT_EQ(RolandChecksum(std::span<const std::uint8_t>(reply).subspan(7, reply.size() - 9)), reply[reply.size() - 2]);
        });
    }
    EXPECT_FALSE(module.rejected.empty());
    // Whatever it took, every parameter it holds is still within its range.
    const auto& map = MemoryMap::Get();
    for (const auto& placement : map.Placements()) {
        if (placement.part >= 0 && placement.toneType != module.PartToneType(placement.part)) continue;
        for (const auto& p : placement.type->parameters) {
            if (p.encoding == Encoding::ASCII) continue;
            const auto value = module.ParameterValue(FromLinear(placement.address + p.offset));
            ASSERT_TRUE(value);
            EXPECT_GE(*value, p.min) << p.name;
            EXPECT_LE(*value, p.max) << p.name;
        }
    }
}

TEST(SimulatedModuleFixture, SeedsUserTonesStudioSetsAndTheCurrentStudioSet) {
    SimulatedModule module;
    const std::string error = module.SeedFromFixture(
        "# three user tones and two studio sets\n"
        "tone pcm-synth 1 Warm Pad\n"
        "tone pcm-synth 3 Bright  Bell\n"
        "tone sn-drum 64 My Kit\n"
        "studio-set 1 Opening\n"
        "studio-set 2 Ballad\n"
        "current-studio-set 2\n"
        "part 4 87 0 3\n"
        "write 18 00 20 09 50\n"
        "part 1 87 64 1\n"
        "text 19 00 00 00 Deep Strings\n"
        "write 19 00 30 10 05\n"
        "store pcm-synth 7\n");
    ASSERT_EQ(error, "");
    EXPECT_EQ(module.UserToneName(ToneType::PCM_SYNTH_TONE, 6), "Deep Strings");
    module.LoadTone(15, 87, 0, 6);
    EXPECT_EQ(module.ParameterValue({0x1C, 0x60, 0x30, 0x10}), 5);
    EXPECT_EQ(module.UserToneName(ToneType::PCM_SYNTH_TONE, 0), "Warm Pad    ");
    EXPECT_EQ(module.UserToneName(ToneType::PCM_SYNTH_TONE, 2), "Bright  Bell");
    EXPECT_EQ(module.UserToneName(ToneType::SUPERNATURAL_DRUM_KIT, 63), "My Kit          ");
    EXPECT_EQ(module.UserToneName(ToneType::PCM_SYNTH_TONE, 1), "INIT TONE   ");
    EXPECT_EQ(module.CurrentStudioSet(), 1);
    EXPECT_EQ(module.Text({0x18, 0, 0, 0}), "Ballad          ");
    EXPECT_EQ(module.PartToneName(3), "Bright  Bell");
    EXPECT_EQ(module.ParameterValue({0x18, 0x00, 0x20, 0x09}), 0x50);
    EXPECT_TRUE(module.received.empty());
    EXPECT_TRUE(module.rejected.empty());

    // A bad line names itself and leaves the module as it was.
    struct Case {
        const char* text;
        const char* error;
    };
    const Case bad[] = {
        {"tone pcm-synth 257 Too Far\n", "line 1: slot must be 1..256"},
        {"studio-set 2 Fine\nstudio-set 0 Zero\n", "line 2: studio-set slot must be 1..64"},
        {"write 18 00 20 00 10\n", "line 1: NEFP_RX_CH = 16 is outside 0..15"},
        {"bogus\n", "line 1: unknown statement \"bogus\""},
        {"store pcm-drum 1\n", "line 1: store of a PCM drum kit while part 1 holds a PCM synth tone"},
        {"text 18 00 00 01 X\n", "line 1: 18 00 00 01 is not the start of a name"},
        {"part 1 87 64 -2147483648\n", "line 1: part takes: part 1..16, bank select MSB, LSB, program 1..128"},
        {"part 1 87 64 129\n", "line 1: part takes: part 1..16, bank select MSB, LSB, program 1..128"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(module.SeedFromFixture(c.text), c.error);
        EXPECT_EQ(module.UserStudioSetName(1), "Ballad          ");
        EXPECT_TRUE(module.rejected.empty());
    }
}

}  // namespace
}  // namespace velmora::sim
