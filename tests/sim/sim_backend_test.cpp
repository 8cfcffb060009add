// The in-process link to the simulated module: replies through the event loop, the transfer-time
// model, fault injection, the wire log and unplugging.
#include "sim/framing.h"
#include "sim/sim_backend.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>
#include <memory>

namespace velmora::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::RunFor;
using test::RunUntil;

class SimBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = std::make_unique<SimBackend>();
        Open();
    }
    void Open() {
        const auto outs = backend->ListPorts(platform::PortDirection::OUTPUT);
        const auto ins = backend->ListPorts(platform::PortDirection::INPUT);
        ASSERT_EQ(outs.size(), 1u);
        ASSERT_EQ(ins.size(), 1u);
        out = backend->OpenOutput(outs[0]);
        in = backend->OpenInput(ins[0]);
        ASSERT_TRUE(out && in);
        QObject::connect(in.get(), &platform::MidiIn::MessageReceived, &context,
                         [this](const platform::MidiMessage& m) { replies.push_back(m); });
    }
    // Asks for the part-1 studio-set block `count` times.
    void AskParts(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(out->Send(MakeRq1({0x18, 0x00, 0x20, 0x00}, SizeBytes(0x4D))));
    }

    std::unique_ptr<SimBackend> backend;
    std::unique_ptr<platform::MidiOut> out;
    std::unique_ptr<platform::MidiIn> in;
    QObject context;
    std::vector<platform::MidiMessage> replies;
};

TEST_F(SimBackendTest, RepliesArriveThroughTheEventLoopInOrder) {
    ASSERT_TRUE(out->Send(MakeRq1({0x18, 0x00, 0x00, 0x00}, SizeBytes(1))));
    ASSERT_TRUE(out->Send(MakeRq1({0x02, 0x00, 0x00, 0x00}, SizeBytes(0x2F))));
    EXPECT_TRUE(replies.empty());  // never from inside Send
    ASSERT_TRUE(RunUntil([&] { return replies.size() == 2; }));
    EXPECT_EQ(replies[0].size(), 14u);
    EXPECT_EQ(replies[1].size(), 60u);
    EXPECT_TRUE(backend->Module().rejected.empty());
}

TEST_F(SimBackendTest, FaultsFireOnTheConfiguredReplies) {
    auto& options = backend->Link().options;
    options.dropReplies = {2};
    options.corruptChecksumReplies = {3};
    options.corruptLengthReplies = {4};
    AskParts(5);
    ASSERT_TRUE(RunUntil([&] { return replies.size() == 4; }));
    RunFor(20);
    ASSERT_EQ(replies.size(), 4u);  // the second never came
    const auto checksumOk = [](const Bytes& m) {
        return RolandChecksum(std::span<const std::uint8_t>(m).subspan(7, m.size() - 9)) == m[m.size() - 2];
    };
    EXPECT_EQ(replies[0].size(), 13u + 77u);
    EXPECT_TRUE(checksumOk(replies[0]));
    EXPECT_EQ(replies[1].size(), 13u + 77u);  // the third reply: same length, wrong checksum
    EXPECT_FALSE(checksumOk(replies[1]));
    EXPECT_EQ(replies[2].size(), 13u + 76u);  // the fourth: one data byte short, checksum fits
    EXPECT_TRUE(checksumOk(replies[2]));
    EXPECT_EQ(replies[3], replies[0]);
    EXPECT_EQ(backend->Link().repliesSent, 5);
    EXPECT_TRUE(backend->Module().rejected.empty());
}

TEST_F(SimBackendTest, TransferTimeModelDelaysRepliesByTheirSize) {
    auto& options = backend->Link().options;
    options.bytesPerSecond = kDinMidiBytesPerSecond;
    options.replyDelayMs = 5;
    QElapsedTimer clock;
    clock.start();
    // 2 x 17 bytes out, 2 x 90 bytes back. The first reply leaves 5 ms after its request has crossed
    // the wire; the second waits for the wire to be free.
    AskParts(2);
    ASSERT_TRUE(RunUntil([&] { return replies.size() == 1; }));
    const qint64 first = clock.elapsed();
    ASSERT_TRUE(RunUntil([&] { return replies.size() == 2; }));
    const qint64 second = clock.elapsed();
    EXPECT_GE(first, (17 + 90) * 1000 / kDinMidiBytesPerSecond + 5 - 1);
    // Measured from the start, not from the first reply: a busy machine may hand both over in one go.
    EXPECT_GE(second, (17 + 90 + 90) * 1000 / kDinMidiBytesPerSecond + 5 - 2);
    EXPECT_NEAR(backend->Link().simulatedWireMicros, 1e6 * (2 * 17 + 2 * 90) / kDinMidiBytesPerSecond, 1.0);
}

// Each reply is handed over at the time the model gives it: never before the wire could have carried
// it. (That it is not held back to the next whole millisecond is what the studio-set read benchmark
// shows against its wire time; a test that timed it would measure the machine.)
TEST_F(SimBackendTest, AChainOfSmallRepliesTakesItsWireTime) {
    backend->Link().options.bytesPerSecond = kUsbMidiBytesPerSecond;
    constexpr int COUNT = 100;
    const auto request = MakeRq1({0x18, 0x00, 0x00, 0x00}, SizeBytes(1));
    QObject::connect(in.get(), &platform::MidiIn::MessageReceived, &context, [&](const platform::MidiMessage&) {
        if (replies.size() < COUNT) {
            EXPECT_TRUE(out->Send(request));
        }
    });
    QTimer wake;  // the loop sleeps until the next event: this one ends the wait should a reply not come
    wake.start(100);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(out->Send(request));
    while (replies.size() < COUNT && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double elapsedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    ASSERT_EQ(replies.size(), std::size_t{COUNT});
    const double wireMs = 1e3 * COUNT * (17 + 14) / kUsbMidiBytesPerSecond;
    EXPECT_NEAR(backend->Link().simulatedWireMicros / 1e3, wireMs, 0.01);
    EXPECT_GE(elapsedMs, wireMs - 0.1) << "a reply came before the wire could carry it";
    EXPECT_TRUE(backend->Module().rejected.empty());
}

TEST_F(SimBackendTest, WireLogHasOneLinePerMessageEachWay) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("wire.log")).toStdString();
    qputenv("VELMORA_WIRE_LOG", QByteArray::fromStdString(path));
    SimBackend logged;
    qunsetenv("VELMORA_WIRE_LOG");
    auto o = logged.OpenOutput(logged.ListPorts(platform::PortDirection::OUTPUT)[0]);
    auto i = logged.OpenInput(logged.ListPorts(platform::PortDirection::INPUT)[0]);
    int got = 0;
    QObject::connect(i.get(), &platform::MidiIn::MessageReceived, &context, [&](const platform::MidiMessage&) { ++got; });
    ASSERT_TRUE(o->Send(MakeRq1({0x18, 0, 0, 0}, SizeBytes(1))));
    ASSERT_TRUE(o->Send(Bytes{0xC0, 0x05}));
    ASSERT_TRUE(RunUntil([&] { return got == 1; }));
    std::ifstream file(path);
    std::string line1, line2, line3, extra;
    std::getline(file, line1);
    std::getline(file, line2);
    std::getline(file, line3);
    EXPECT_EQ(line1, "> F0 41 10 00 00 64 11 18 00 00 00 00 00 00 01 67 F7");
    // The module logs its answer as it gives it, before the next message arrives.
    EXPECT_EQ(line2.substr(0, 32), "< F0 41 10 00 00 64 12 18 00 00 ");
    EXPECT_EQ(line3, "> C0 05");
    EXPECT_FALSE(std::getline(file, extra));
    EXPECT_EQ(logged.Wire().messagesFromProgram, 2u);
    EXPECT_EQ(logged.Wire().bytesFromProgram, 19u);
    EXPECT_EQ(logged.Wire().messagesToProgram, 1u);
    EXPECT_EQ(logged.Wire().bytesToProgram, 14u);
    EXPECT_TRUE(logged.Module().rejected.empty());
}

TEST_F(SimBackendTest, UnpluggedPortsVanishAndStayDeadAfterReplugging) {
    AskParts(1);
    int errors = 0;
    QObject::connect(in.get(), &platform::MidiIn::PortError, &context, [&](const QString&) { ++errors; });
    backend->SetPluggedIn(false);  // the reply on its way is lost
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(backend->ListPorts(platform::PortDirection::OUTPUT).empty());
    EXPECT_FALSE(out->Send(MakeRq1({0x18, 0, 0, 0}, SizeBytes(1))));
    EXPECT_FALSE(out->IsOpen());
    RunFor(20);
    EXPECT_TRUE(replies.empty());

    backend->SetPluggedIn(true);
    EXPECT_EQ(backend->ListPorts(platform::PortDirection::INPUT).size(), 1u);
    EXPECT_FALSE(out->Send(MakeRq1({0x18, 0, 0, 0}, SizeBytes(1))));  // the old port is gone for good
    replies.clear();
    in.reset();
    Open();
    AskParts(1);
    ASSERT_TRUE(RunUntil([&] { return replies.size() == 1; }));
    EXPECT_TRUE(backend->Module().rejected.empty());
}

}  // namespace
}  // namespace velmora::sim
