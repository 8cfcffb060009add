// The link over the real RtMidi transport: a virtual port pair named "INTEGRA-7" plays the module, and
// the program's own MIDI link must find it by name, deliver its requests byte for byte and hand the
// answer to a handler on the user-interface thread. Runs on the private JACK server of the
// "jack_server" CTest fixture (VELMORA_MIDI_API=jack).
#include "core/midi.h"
#include "core/received_data.h"
#include "core/sysex.h"
#include "platform/rtmidi_backend.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QThread>

#include <rtmidi/RtMidi.h>

#include <memory>
#include <vector>

namespace {

using velmora::core::MIDI;
using velmora::platform::MidiMessage;
using velmora::test::RunUntil;

class RealTransport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(velmora::platform::ChooseRtMidiApi(), static_cast<int>(RtMidi::UNIX_JACK))
            << "these tests run on JACK (VELMORA_MIDI_API=jack)";
        module = std::make_unique<velmora::platform::RtMidiVirtualPorts>(velmora::platform::ChooseRtMidiApi(),
                                                                          "Velmora test module", "INTEGRA-7");
        ASSERT_TRUE(module->IsOpen()) << module->LastError();
        QObject::connect(module->Input(), &velmora::platform::MidiIn::MessageReceived, &context,
                         [this](const MidiMessage& m) { atModule.push_back(m); });
        backend = std::make_unique<velmora::platform::RtMidiBackend>("Velmora");
        ASSERT_EQ(backend->ApiName(), "JACK") << backend->LastError();
    }

    // The link as the main page makes it, waited for as the main page waits.
    std::unique_ptr<MIDI> OpenLink() {
        auto link = std::make_unique<MIDI>(*backend, &outputs, &inputs, 0, 0, 100);
        EXPECT_TRUE(RunUntil([&] { return link->BothPortsOpen(); }, 5000)) << link->LastError();
        if (link->BothPortsOpen()) WaitUntilConnected(*link);
        return link;
    }

    // JACK makes a new connection part of its graph some cycles after the port is opened; what is sent
    // before that is dropped. A loaded machine can take long, so each direction is pinged until a ping
    // gets through, and the pings are forgotten before the test proper starts.
    void WaitUntilConnected(MIDI& link) {
        const MidiMessage ping = {0x9F, 0x00, 0x00};
        bool toModule = false;
        for (int i = 0; i < 100 && !toModule; ++i) {
            link.midiOutPort->Send(ping);
            toModule = RunUntil([&] { return !atModule.empty(); }, 100);
        }
        ASSERT_TRUE(toModule) << "no message reached the module's port";
        bool fromModule = false;
        QObject pingContext;
        QObject::connect(link.midiInPort.get(), &velmora::platform::MidiIn::MessageReceived, &pingContext,
                         [&](const MidiMessage&) { fromModule = true; });
        for (int i = 0; i < 100 && !fromModule; ++i) {
            module->Output()->Send(ping);
            RunUntil([&] { return fromModule; }, 100);
        }
        ASSERT_TRUE(fromModule) << "no message reached the program's port";
        // Late pings still on their way are let through before they are forgotten.
        velmora::test::RunFor(200);
        atModule.clear();
    }

    QObject context;
    QComboBox outputs;
    QComboBox inputs;
    std::unique_ptr<velmora::platform::RtMidiVirtualPorts> module;
    std::unique_ptr<velmora::platform::RtMidiBackend> backend;
    std::vector<MidiMessage> atModule;
};

TEST_F(RealTransport, LinkFindsAndOpensTheModulePortsByName) {
    const auto link = OpenLink();
    ASSERT_TRUE(link->BothPortsOpen());
    EXPECT_NE(link->midiOutPort->Name().find("INTEGRA-7"), std::string::npos) << link->midiOutPort->Name();
    EXPECT_NE(link->midiInPort->Name().find("INTEGRA-7"), std::string::npos) << link->midiInPort->Name();
    // The selectors the watchers fill show the port that is open.
    ASSERT_TRUE(RunUntil([&] { return outputs.currentIndex() >= 0 && inputs.currentIndex() >= 0; }));
    EXPECT_EQ(outputs.currentText().toStdString(), link->midiOutPort->Name());
    EXPECT_EQ(inputs.currentText().toStdString(), link->midiInPort->Name());
}

TEST_F(RealTransport, RequestArrivesByteForByteAndTheAnswerReachesTheUiThread) {
    const auto link = OpenLink();
    ASSERT_TRUE(link->BothPortsOpen());

    std::vector<velmora::core::ReceivedData> replies;
    bool onUiThread = true;
    QObject::connect(link->midiInPort.get(), &velmora::platform::MidiIn::MessageReceived, &context,
                     [&](const MidiMessage& m) {
                         onUiThread = onUiThread && QThread::currentThread() == QApplication::instance()->thread();
                         replies.emplace_back(m);
                     });

    const std::uint8_t address[4] = {0x18, 0x00, 0x00, 0x00};
    const std::uint8_t size[4] = {0x00, 0x00, 0x00, 0x40};
    const auto request = MIDI::SystemExclusiveRQ1Message(address, size);
    ASSERT_TRUE(link->SendSystemExclusive(request)) << link->LastError();
    ASSERT_TRUE(RunUntil([&] { return !atModule.empty(); })) << "the request never reached the module's port";
    ASSERT_EQ(atModule.size(), 1u);
    EXPECT_EQ(atModule.front(), request);

    // The answer: a DT1 of the requested 64 bytes, as the module sends it.
    std::vector<std::uint8_t> data(0x40);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i);
    const auto answer = MIDI::SystemExclusiveDT1Message(address, data);
    ASSERT_TRUE(module->Output()->Send(answer)) << module->Output()->LastError();
    ASSERT_TRUE(RunUntil([&] { return !replies.empty(); })) << "the answer never reached the handler";
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(onUiThread);
    EXPECT_EQ(replies.front().RawData, answer);
    EXPECT_TRUE(velmora::core::IsIntegraDt1(replies.front().RawData));
    EXPECT_EQ(replies.front().GetByte(0), 0);
    EXPECT_EQ(replies.front().GetByte(63), 63);
}

TEST_F(RealTransport, ChannelMessagesKeepTheirOrderOnTheWire) {
    const auto link = OpenLink();
    ASSERT_TRUE(link->BothPortsOpen());
    ASSERT_TRUE(link->ProgramChange(2, 87, 64, 1));
    ASSERT_TRUE(link->NoteOn(2, 60, 100));
    ASSERT_TRUE(link->NoteOff(2, 60));
    ASSERT_TRUE(RunUntil([&] { return atModule.size() >= 5; }));
    const std::vector<MidiMessage> expected = {
        {0xB2, 0x00, 87}, {0xB2, 0x20, 64}, {0xC2, 0x00}, {0x92, 60, 100}, {0x92, 60, 0}};
    EXPECT_EQ(atModule, expected);
}

}  // namespace
