// velmora-sim as a process of its own on the private JACK server: the program's MIDI link must find
// its "INTEGRA-7" ports by name and read a block from it through the real transport, and the
// simulated module must have refused nothing.
#include "core/midi.h"
#include "core/received_data.h"
#include "platform/rtmidi_backend.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

using velmora::core::MIDI;
using velmora::platform::MidiMessage;
using velmora::test::RunUntil;

TEST(SimulatedModuleProcess, ProgramFindsItByNameAndReadsABlock) {
    QTemporaryDir dir;
    const QString fixturePath = dir.filePath(QStringLiteral("module.fixture"));
    {
        QFile fixture(fixturePath);
        ASSERT_TRUE(fixture.open(QIODevice::WriteOnly));
        fixture.write("studio-set 3 Night Session\ncurrent-studio-set 3\n");
    }
    QProcess sim;
    sim.setProcessChannelMode(QProcess::SeparateChannels);
    // With the CTRL pair beside it, as the vendor's driver shows the module: the link must skip it.
    sim.start(QStringLiteral(VELMORA_SIM_PATH), {QStringLiteral("--fixture"), fixturePath, QStringLiteral("--rate"),
                                                 QStringLiteral("usb"), QStringLiteral("--with-ctrl-port")});
    ASSERT_TRUE(sim.waitForStarted(5000)) << sim.errorString().toStdString();
    QByteArray out;
    ASSERT_TRUE(RunUntil([&] {
        out += sim.readAllStandardOutput();
        return out.contains("open") || sim.state() == QProcess::NotRunning;
    }, 10000));
    ASSERT_TRUE(out.contains("ports \"INTEGRA-7\" open (JACK)")) << out.toStdString() << sim.readAllStandardError().toStdString();

    velmora::platform::RtMidiBackend backend("Velmora");
    ASSERT_EQ(backend.ApiName(), "JACK") << backend.LastError();
    QComboBox outputs, inputs;
    QObject context;
    int requestsSent = 0;
    {
        MIDI link(backend, &outputs, &inputs, 0, 0, 100);
        ASSERT_TRUE(RunUntil([&] { return link.BothPortsOpen(); }, 5000)) << link.LastError();
        EXPECT_EQ(link.midiOutPort->Name().find("CTRL"), std::string::npos) << link.midiOutPort->Name();
        EXPECT_EQ(link.midiInPort->Name().find("CTRL"), std::string::npos) << link.midiInPort->Name();
        std::vector<MidiMessage> replies;
        QObject::connect(link.midiInPort.get(), &velmora::platform::MidiIn::MessageReceived, &context,
                         [&](const MidiMessage& m) { replies.push_back(m); });
        // The studio-set common block, asked with a size larger than the block: 84 bytes come back.
        const std::uint8_t address[4] = {0x18, 0x00, 0x00, 0x00};
        const std::uint8_t size[4] = {0x00, 0x00, 0x01, 0x00};
        // JACK makes a new connection part of its graph some cycles after the ports are opened, and
        // drops what is sent before; a loaded machine can take long. The request is asked again until
        // an answer comes (the module answers each one alike).
        for (int attempt = 0; attempt < 50 && replies.empty(); ++attempt) {
            ASSERT_TRUE(link.SendSystemExclusive(MIDI::SystemExclusiveRQ1Message(address, size))) << link.LastError();
            ++requestsSent;
            RunUntil([&] { return !replies.empty(); }, 200);
        }
        ASSERT_FALSE(replies.empty()) << "velmora-sim did not answer";
        velmora::test::RunFor(300);  // answers to repeated requests still on their way
        ASSERT_LE(replies.size(), static_cast<std::size_t>(requestsSent));
        const velmora::core::ReceivedData reply(replies.front());
        EXPECT_EQ(reply.RawData.size(), 13u + 84u);
        std::string name;
        for (int i = 0; i < 16; ++i) name.push_back(static_cast<char>(reply.GetByte(i)));
        EXPECT_EQ(name, "Night Session   ");
    }
    sim.terminate();
    ASSERT_TRUE(sim.waitForFinished(5000));
    out += sim.readAllStandardOutput();
    EXPECT_EQ(sim.exitCode(), 0);
    const QRegularExpressionMatch received = QRegularExpression(QStringLiteral("received (\\d+) messages")).match(QString::fromUtf8(out));
    ASSERT_TRUE(received.hasMatch()) << out.toStdString();
    EXPECT_GE(received.captured(1).toInt(), 1);
    EXPECT_LE(received.captured(1).toInt(), requestsSent);
    EXPECT_TRUE(out.contains("rejected 0,")) << out.toStdString();
}

bool ListsModule(velmora::platform::RtMidiBackend& backend) {
    for (const auto& port : backend.ListPorts(velmora::platform::PortDirection::OUTPUT))
        if (port.name.find("INTEGRA-7") != std::string::npos) return true;
    return false;
}

TEST(SimulatedModuleProcess, UnpluggedPortsVanishAndComeBack) {
    QProcess sim;
    sim.start(QStringLiteral(VELMORA_SIM_PATH), {QStringLiteral("--unplug-after"), QStringLiteral("300"),
                                                 QStringLiteral("--replug-after"), QStringLiteral("300")});
    ASSERT_TRUE(sim.waitForStarted(5000)) << sim.errorString().toStdString();
    QByteArray out;
    const auto waitFor = [&](const char* text, int count) {
        return RunUntil([&] {
            out += sim.readAllStandardOutput();
            return out.count(text) >= count || sim.state() == QProcess::NotRunning;
        }, 10000) && out.count(text) >= count;
    };
    velmora::platform::RtMidiBackend backend("Velmora");
    ASSERT_TRUE(waitFor("open (JACK)", 1)) << out.toStdString();
    EXPECT_TRUE(ListsModule(backend));
    ASSERT_TRUE(waitFor("unplugged", 1)) << out.toStdString();
    EXPECT_FALSE(ListsModule(backend));
    ASSERT_TRUE(waitFor("open (JACK)", 2)) << out.toStdString();
    EXPECT_TRUE(ListsModule(backend));
    sim.terminate();
    ASSERT_TRUE(sim.waitForFinished(5000));
    EXPECT_EQ(sim.exitCode(), 0);
}

}  // namespace
