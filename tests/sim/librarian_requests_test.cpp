// The requests with which the librarian probes the module, scans its user tones and names its
// studio sets, answered by the simulated module as the real one answers them.
#include "sim/framing.h"
#include "sim/simulated_module.h"

#include <gtest/gtest.h>

#include <optional>

namespace velmora::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;

class LibrarianRequests : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(module.SeedFromFixture("tone pcm-synth 1 Warm Pad\n"
                                         "tone pcm-synth 130 Far Away\n"
                                         "tone pcm-drum 1 Room Kit\n"
                                         "tone sn-drum 2 Brush Kit\n"
                                         "tone sn-synth 512 Last Lead\n"
                                         "studio-set 2 Ballad\n"),
                  "");
    }
    // What the module answers to a request: the data bytes, or none.
    std::optional<std::string> Ask(const Address& address, std::uint32_t size) {
        std::optional<std::string> data;
        module.Receive(MakeRq1(address, SizeBytes(size)), [&](const platform::MidiMessage& m) {
            EXPECT_EQ(Bytes(m.begin() + 7, m.begin() + 11), Bytes(address.begin(), address.end()));
            data = std::string(m.begin() + 11, m.end() - 2);
        });
        return data;
    }
    // Bank select and program change on channel 16, as the scans send them.
    void LoadIntoPart16(int msb, int lsb, int program) {
        module.Receive(Bytes{0xBF, 0x00, static_cast<std::uint8_t>(msb)}, {});
        module.Receive(Bytes{0xBF, 0x20, static_cast<std::uint8_t>(lsb)}, {});
        module.Receive(Bytes{0xCF, static_cast<std::uint8_t>(program - 1)}, {});
    }
    void TearDown() override {
        std::string text;
        for (const auto& r : module.rejected) text += r.reason + " [" + HexText(r.message) + "]\n";
        EXPECT_TRUE(module.rejected.empty()) << text;
        EXPECT_TRUE(module.unanswered.empty());
    }
    SimulatedModule module;
};

TEST_F(LibrarianRequests, ReadinessProbeIsAnswered) {
    const auto reply = Ask({0x18, 0x00, 0x00, 0x00}, 1);
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, "I");  // "INIT STUDIO"
}

TEST_F(LibrarianRequests, UserToneScanReadsEveryTypesNameFromPart16) {
    struct Case {
        int msb, lsb, program;
        Address address;
        std::uint32_t size;
        std::string name;  // the first 12 bytes of the reply
        std::size_t length;
    };
    const Case cases[] = {
        {87, 0, 1, {0x1C, 0x60, 0x00, 0x00}, 0x0C, "Warm Pad    ", 12},
        {87, 0, 2, {0x1C, 0x60, 0x00, 0x00}, 0x0C, "INIT TONE   ", 12},
        {87, 1, 2, {0x1C, 0x60, 0x00, 0x00}, 0x0C, "Far Away    ", 12},
        {86, 0, 1, {0x1C, 0x70, 0x00, 0x00}, 0x0C, "Room Kit    ", 12},
        {86, 0, 32, {0x1C, 0x70, 0x00, 0x00}, 0x0C, "INIT KIT    ", 12},
        {89, 0, 1, {0x1C, 0x62, 0x00, 0x00}, 0x46, "INIT TONE   ", 70},
        {95, 3, 128, {0x1C, 0x61, 0x00, 0x00}, 0x40, "Last Lead   ", 64},
        {88, 0, 2, {0x1C, 0x63, 0x00, 0x00}, 0x10, "Brush Kit   ", 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.msb) + "/" + std::to_string(c.lsb) + "/" + std::to_string(c.program));
        LoadIntoPart16(c.msb, c.lsb, c.program);
        const auto reply = Ask(c.address, c.size);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->size(), c.length);
        EXPECT_EQ(reply->substr(0, 12), c.name);
    }
    // A used PCM synth slot: its common 2 block, then every key of a used PCM drum kit and SN drum kit.
    LoadIntoPart16(87, 0, 1);
    ASSERT_TRUE(Ask({0x1C, 0x60, 0x30, 0x00}, 0x3C));
    EXPECT_EQ(Ask({0x1C, 0x60, 0x30, 0x00}, 0x3C)->size(), 60u);
    LoadIntoPart16(86, 0, 1);
    for (int key = 0; key < 88; ++key) {
        const int o = 16 + 2 * key;
        const auto reply = Ask({0x1C, static_cast<std::uint8_t>(0x70 + o / 128), static_cast<std::uint8_t>(o % 128), 0}, 0x0C);
        ASSERT_TRUE(reply) << "key " << key;
        EXPECT_EQ(reply->size(), 12u);
    }
    LoadIntoPart16(88, 0, 2);
    for (int key = 0; key < 62; ++key) {
        const auto reply = Ask({0x1C, 0x63, static_cast<std::uint8_t>(0x10 + key), 0}, 4);
        ASSERT_TRUE(reply) << "key " << key;
        EXPECT_EQ(*reply, std::string({0, 0, 0, 1}));  // instrument number 1 as four nibbles
    }
}

TEST_F(LibrarianRequests, EndOfScanAndStudioSetNames) {
    // The scan ends by selecting studio set 1 on channel 16 and reading the setup and part 1.
    LoadIntoPart16(85, 0, 1);
    const auto setup = Ask({0x01, 0x00, 0x00, 0x00}, 7);
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->size(), 7u);
    EXPECT_EQ((*setup)[6], 0);
    const auto part = Ask({0x18, 0x00, 0x20, 0x00}, 9);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->substr(6), std::string({89, 64, 0}));
    EXPECT_EQ(*Ask({0x01, 0x00, 0x00, 0x04}, 3), std::string({85, 0, 0}));
    // The name scan selects each studio set by DT1 to the setup and reads its name.
    for (int slot = 0; slot < 64; ++slot) {
        module.Receive(MakeDt1({0x01, 0x00, 0x00, 0x04}, Bytes{85, 0, static_cast<std::uint8_t>(slot)}), {});
        const auto name = Ask({0x18, 0x00, 0x00, 0x00}, 0x10);
        ASSERT_TRUE(name);
        EXPECT_EQ(*name, slot == 1 ? "Ballad          " : "INIT STUDIO     ");
    }
    EXPECT_EQ(module.CurrentStudioSet(), 63);
}

}  // namespace
}  // namespace velmora::sim
