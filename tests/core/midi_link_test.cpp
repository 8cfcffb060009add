// The MIDI link on the simulated module: which ports it opens, the bytes of its channel messages,
// what it refuses, and that nothing leaves without an output port.
#include "core/midi.h"
#include "core/player.h"
#include "core/sysex.h"
#include "sim_link.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora::core {
namespace {

using platform::MidiMessage;
using platform::PortInfo;
using test::RecordingBackend;
using test::RunFor;
using test::RunUntil;

class MidiLink : public test::SimLinkTest {};

TEST_F(MidiLink, OpensTheModulesPortsByNameAfterConstruction) {
    auto link = MakeLink(sim);
    ASSERT_TRUE(RunUntil([&] { return link->BothPortsOpen(); }));
    EXPECT_TRUE(opened);
    EXPECT_EQ(link->midiOutPort->Name(), "INTEGRA-7");
    EXPECT_EQ(link->midiInPort->Name(), "INTEGRA-7");
    EXPECT_TRUE(Received().empty()) << "opening the link sends nothing";
}

TEST_F(MidiLink, ChoosesTheFirstPortWithTheNameAndWithoutCtrl) {
    struct Case {
        const char* what;
        std::vector<PortInfo> before;  // listed before the module's own port
        const char* expectedId;
    };
    const Case cases[] = {
        {"a CTRL port before the module's", {{"ctrl", "INTEGRA-7 CTRL"}}, "INTEGRA-7"},
        {"another matching port first wins", {{"other", "INTEGRA-7 MIDI 2"}}, "other"},
        {"lower-case names do not match", {{"lower", "integra-7"}}, "INTEGRA-7"},
        {"unrelated ports are skipped", {{"thru", "Midi Through Port-0"}, {"ctl", "CTRL INTEGRA-7"}}, "INTEGRA-7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim.extraOutputs = c.before;
        sim.extraInputs = c.before;
        RecordingBackend backend(sim);
        auto link = MakeLink(backend);
        ASSERT_EQ(backend.openedOutputs.size(), 1u);
        ASSERT_EQ(backend.openedInputs.size(), 1u);
        EXPECT_EQ(backend.openedOutputs[0].id, c.expectedId);
        EXPECT_EQ(backend.openedInputs[0].id, c.expectedId);
    }
}

TEST_F(MidiLink, CtrlPortAfterTheModulesPortIsNotChosenEither) {
    // The module's own port comes last in the simulator's list, so put the CTRL port in the
    // module's place and the plain one before it.
    sim::SimBackend ctrlLast("INTEGRA-7 CTRL");
    ctrlLast.extraOutputs = {{"plain", "INTEGRA-7"}};
    RecordingBackend backend(ctrlLast);
    auto link = MakeLink(backend);
    ASSERT_EQ(backend.openedOutputs.size(), 1u);
    EXPECT_EQ(backend.openedOutputs[0].id, "plain");
    EXPECT_TRUE(backend.openedInputs.empty()) << "the only input port is the CTRL one";
    EXPECT_FALSE(link->midiInPort);
}

TEST_F(MidiLink, MissingInputPortLeavesOnlyTheOutputOpen) {
    sim::SimBackend outputOnly("INTEGRA-7 CTRL");  // its own pair does not match
    outputOnly.extraOutputs = {{"INTEGRA-7 CTRL", "INTEGRA-7"}};  // opens: same id as its port
    auto link = MakeLink(outputOnly);
    EXPECT_TRUE(link->midiOutPort);
    EXPECT_FALSE(link->midiInPort);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(outputOnly.Module().rejected.empty());
}

TEST_F(MidiLink, RememberedPortsAreOpenedFirstAndTheNameRuleStandsIn) {
    struct Case {
        const char* what;
        std::string preferred;
        std::set<std::string> refused;
        std::vector<std::string> opened;  // the names the link tries, in order; the last stays open
    };
    const Case cases[] = {
        {"a listed remembered port", "UM-ONE MIDI 1", {}, {"UM-ONE MIDI 1"}},
        {"a remembered port that is gone", "Gone Interface", {}, {"INTEGRA-7"}},
        {"nothing remembered", "", {}, {"INTEGRA-7"}},
        {"the whole name must match", "UM-ONE", {}, {"INTEGRA-7"}},
        {"a remembered port that does not open", "UM-ONE MIDI 1", {"UM-ONE MIDI 1"}, {"UM-ONE MIDI 1", "INTEGRA-7"}},
    };
    sim.extraOutputs = {{"thru", "Midi Through Port-0"}, {"um-one", "UM-ONE MIDI 1"}};
    sim.extraInputs = sim.extraOutputs;
    const auto names = [](const std::vector<PortInfo>& ports) {
        std::vector<std::string> out;
        for (const auto& p : ports) out.push_back(p.name);
        return out;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingBackend backend(sim);
        backend.refused = c.refused;
        auto link = MakeLink(backend, 0, {c.preferred, c.preferred});
        ASSERT_TRUE(RunUntil([&] { return link->BothPortsOpen(); }));
        EXPECT_EQ(names(backend.openedOutputs), c.opened);
        EXPECT_EQ(names(backend.openedInputs), c.opened);
        EXPECT_EQ(link->midiOutPort->Name(), c.opened.back());
        EXPECT_EQ(link->midiInPort->Name(), c.opened.back());
        ASSERT_TRUE(RunUntil([&] { return outputs.count() == 3 && inputs.count() == 3; }));
        EXPECT_EQ(outputs.currentText().toStdString(), c.opened.back()) << "the selector shows the open port";
        EXPECT_EQ(inputs.currentText().toStdString(), c.opened.back());
    }
    EXPECT_TRUE(Received().empty()) << "opening sends nothing";
}

TEST_F(MidiLink, AChosenPortReplacesTheOpenOneAndAFailedChoiceLeavesNoneOpen) {
    const PortInfo interface{"um-one", "UM-ONE MIDI 1"};
    const PortInfo busy{"busy", "Busy Port"};
    const PortInfo module{"INTEGRA-7", "INTEGRA-7"};
    sim.extraOutputs = {interface, busy};
    sim.extraInputs = {interface, busy};
    RecordingBackend backend(sim);
    backend.refused = {busy.name};
    auto link = MakeLink(backend);
    ASSERT_TRUE(RunUntil([&] { return link->BothPortsOpen() && outputs.count() == 3; }));

    // Output: what is sent goes to the chosen port, not to the module.
    ASSERT_TRUE(link->OpenOutputPort(interface));
    EXPECT_EQ(link->midiOutPort->Name(), interface.name);
    EXPECT_EQ(outputs.currentText().toStdString(), interface.name);
    ASSERT_TRUE(link->NoteOn(0, 60, 100));
    EXPECT_TRUE(Received().empty());
    ASSERT_EQ(sim.sentElsewhere.size(), 1u);
    EXPECT_EQ(sim.sentElsewhere[0], (std::pair<std::string, MidiMessage>{interface.name, {0x90, 60, 100}}));

    // Input: the module's replies reach only an input port that leads from it.
    ASSERT_TRUE(link->OpenOutputPort(module));
    ASSERT_TRUE(link->OpenInputPort(interface));
    EXPECT_EQ(inputs.currentText().toStdString(), interface.name);
    int replies = 0;
    QObject context;
    const auto listen = [&] {
        QObject::connect(link->midiInPort.get(), &platform::MidiIn::MessageReceived, &context, [&] { ++replies; });
    };
    listen();
    const std::uint8_t address[4] = {0x01, 0x00, 0x00, 0x00};
    const std::uint8_t size[4] = {0x00, 0x00, 0x00, 0x01};
    ASSERT_TRUE(link->SendSystemExclusive(MIDI::SystemExclusiveRQ1Message(address, size)));
    RunFor(50);
    EXPECT_EQ(replies, 0);
    ASSERT_TRUE(link->OpenInputPort(module));
    listen();
    ASSERT_TRUE(link->SendSystemExclusive(MIDI::SystemExclusiveRQ1Message(address, size)));
    EXPECT_TRUE(RunUntil([&] { return replies == 1; }));

    // A port that does not open: the old one is gone too, the selector shows the choice, and the
    // reason is kept.
    ASSERT_FALSE(link->OpenOutputPort(busy));
    EXPECT_FALSE(link->midiOutPort);
    EXPECT_FALSE(link->BothPortsOpen());
    EXPECT_NE(link->LastError().find("Busy Port"), std::string::npos) << link->LastError();
    EXPECT_EQ(outputs.currentText().toStdString(), busy.name);
    EXPECT_FALSE(link->NoteOn(0, 60, 100));
    ASSERT_FALSE(link->OpenInputPort(busy));
    EXPECT_FALSE(link->midiInPort);
    EXPECT_EQ(inputs.currentText().toStdString(), busy.name);
    // Choosing a working port again recovers.
    ASSERT_TRUE(link->OpenOutputPort(module));
    ASSERT_TRUE(link->OpenInputPort(module));
    EXPECT_TRUE(link->BothPortsOpen());
}

// A port unplugged since the selectors were filled: choosing it closes nothing. The open port stays
// and keeps working, and the selector, filled anew, no longer lists the gone port and shows the open one.
TEST_F(MidiLink, AChosenPortThatIsNoLongerListedKeepsTheOpenOne) {
    const PortInfo interface{"um-one", "UM-ONE MIDI 1"};
    sim.extraOutputs = {interface};
    sim.extraInputs = {interface};
    RecordingBackend backend(sim);
    auto link = MakeLink(backend);
    ASSERT_TRUE(RunUntil([&] { return link->BothPortsOpen() && outputs.count() == 2 && inputs.count() == 2; }));
    const platform::MidiOut* output = link->midiOutPort.get();
    const platform::MidiIn* input = link->midiInPort.get();
    sim.extraOutputs.clear();
    sim.extraInputs.clear();
    EXPECT_FALSE(link->IsListed(platform::PortDirection::OUTPUT, interface));
    EXPECT_TRUE(link->IsListed(platform::PortDirection::OUTPUT, PortInfo{"INTEGRA-7", "INTEGRA-7"}));

    ASSERT_FALSE(link->OpenOutputPort(interface));
    EXPECT_NE(link->LastError().find("UM-ONE MIDI 1"), std::string::npos) << link->LastError();
    ASSERT_FALSE(link->OpenInputPort(interface));
    EXPECT_EQ(link->midiOutPort.get(), output);
    EXPECT_EQ(link->midiInPort.get(), input);
    EXPECT_TRUE(link->BothPortsOpen());
    for (const QComboBox* selector : {&outputs, &inputs}) {
        EXPECT_EQ(selector->count(), 1);
        EXPECT_EQ(selector->currentText().toStdString(), "INTEGRA-7");
    }
    EXPECT_EQ(backend.openedOutputs.size(), 1u) << "nothing was opened for the choice";
    EXPECT_EQ(backend.openedInputs.size(), 1u);
    ASSERT_TRUE(link->NoteOn(0, 60, 100));
    EXPECT_EQ(Received(), (std::vector<MidiMessage>{{0x90, 60, 100}}));
}

TEST_F(MidiLink, ChannelMessagesGoOutAsTheirBytes) {
    auto link = OpenLink();
    ASSERT_TRUE(link->NoteOn(0, 60, 100));
    ASSERT_TRUE(link->NoteOff(9, 36));
    ASSERT_TRUE(link->SetVolume(15, 127));
    ASSERT_TRUE(link->SendControlChange(3, 91, 0));
    ASSERT_TRUE(link->ProgramChange(0, 87, 64, 1));
    ASSERT_TRUE(link->ProgramChange(15, QStringLiteral("87"), QStringLiteral("64"), QStringLiteral("128")));
    const std::vector<MidiMessage> expected = {
        {0x90, 60, 100},
        {0x99, 0x24, 0x00},  // note off is a note on with velocity 0
        {0xBF, 7, 127},
        {0xB3, 91, 0},
        {0xB0, 0, 87}, {0xB0, 32, 64}, {0xC0, 0},
        {0xBF, 0, 87}, {0xBF, 32, 64}, {0xCF, 127},
    };
    EXPECT_EQ(Received(), expected);
    EXPECT_EQ(link->MessagesSent(), expected.size());
}

TEST_F(MidiLink, OutOfRangeValuesAreRefusedNotSent) {
    auto link = OpenLink();
    // A channel of 16 would turn into another status byte, a data byte of 128 into a status byte.
    EXPECT_FALSE(link->NoteOn(16, 60, 100));
    EXPECT_FALSE(link->NoteOn(-1, 60, 100));
    EXPECT_FALSE(link->NoteOn(0, 128, 100));
    EXPECT_FALSE(link->NoteOn(0, 60, 128));
    EXPECT_FALSE(link->NoteOff(16, 60));
    EXPECT_FALSE(link->SetVolume(0, 128));
    EXPECT_FALSE(link->SetVolume(255, 100));
    EXPECT_FALSE(link->SendControlChange(0, 128, 0));
    EXPECT_FALSE(link->SendControlChange(0, 7, -1));
    EXPECT_FALSE(link->LastError().empty());
    // Bank select with program change: every value is checked before the first message leaves.
    EXPECT_FALSE(link->ProgramChange(0, 87, 64, 0));
    EXPECT_FALSE(link->ProgramChange(0, 87, 64, 129));
    EXPECT_FALSE(link->ProgramChange(0, 128, 64, 1));
    EXPECT_FALSE(link->ProgramChange(0, 87, 200, 1));
    EXPECT_FALSE(link->ProgramChange(16, 87, 64, 1));
    const QString bad[][3] = {
        {"87", "64", "0"},   {"87", "64", "129"}, {"x", "64", "1"},    {"87", "", "1"},
        {"87", "64", "1.5"}, {"-87", "64", "1"},  {"87", "64", "+1"},  {"343", "64", "1"},  // 343 = 87 + 256
        {"87", "64", "257"}, {"87", "64", "70000"},
    };
    for (const auto& texts : bad) {
        SCOPED_TRACE((texts[0] + "/" + texts[1] + "/" + texts[2]).toStdString());
        EXPECT_FALSE(link->ProgramChange(0, texts[0], texts[1], texts[2]));
    }
    EXPECT_TRUE(Received().empty());
    // The link still works after the refusals.
    EXPECT_TRUE(link->ProgramChange(1, 87, 64, 1));
    EXPECT_EQ(Received().size(), 3u);
}

TEST_F(MidiLink, SystemExclusiveWithHighBytesIsRefused) {
    auto link = OpenLink();
    const std::uint8_t address[4] = {0x19, 0x00, 0x00, 0x00};
    const std::uint8_t size[4] = {0x00, 0x00, 0x00, 0x01};
    const auto rq1 = MIDI::SystemExclusiveRQ1Message(address, size);
    std::vector<std::uint8_t> broken = rq1;
    broken[9] = 0x80;
    EXPECT_FALSE(link->SendSystemExclusive(broken));
    EXPECT_FALSE(link->SendSystemExclusive(std::vector<std::uint8_t>{}));
    EXPECT_FALSE(link->SendSystemExclusive(std::vector<std::uint8_t>{0xF0, 0x41, 0x10}));
    // A name character above ASCII makes the builder give nothing, which is not sent either.
    const std::uint8_t name[] = {'P', 'i', 0xE9};
    EXPECT_FALSE(link->SendSystemExclusive(MIDI::SystemExclusiveDT1Message(address, name)));
    EXPECT_TRUE(Received().empty());

    ASSERT_TRUE(link->SendSystemExclusive(rq1));
    ASSERT_EQ(Received().size(), 1u);
    EXPECT_EQ(Received()[0], rq1);
}

TEST_F(MidiLink, NothingIsSentWithoutAnOutputPort) {
    sim.SetPluggedIn(false);
    auto link = MakeLink(sim);
    ASSERT_FALSE(link->midiOutPort);
    const std::uint8_t address[4] = {0x0F, 0x00, 0x20, 0x00};
    const std::uint8_t one[1] = {1};
    EXPECT_FALSE(link->NoteOn(0, 60, 100));
    EXPECT_FALSE(link->NoteOff(0, 60));
    EXPECT_FALSE(link->SetVolume(0, 100));
    EXPECT_FALSE(link->SendControlChange(0, 7, 100));
    EXPECT_FALSE(link->ProgramChange(0, 87, 64, 1));
    EXPECT_FALSE(link->ProgramChange(0, QStringLiteral("87"), QStringLiteral("64"), QStringLiteral("1")));
    EXPECT_FALSE(link->SendSystemExclusive(MIDI::SystemExclusiveDT1Message(address, one)));
    sim.SetPluggedIn(true);
    EXPECT_TRUE(Received().empty());
    EXPECT_EQ(link->MessagesSent(), 0u);
}

TEST_F(MidiLink, ChannelsStayInsideZeroToFifteen) {
    auto link = MakeLink(sim, -1);  // a part selector without a selection
    EXPECT_EQ(link->MidiOutPortChannel, 0);
    EXPECT_EQ(link->MidiInPortChannel, 0);
    EXPECT_TRUE(link->SetMidiOutPortChannel(15));
    EXPECT_FALSE(link->SetMidiOutPortChannel(16));
    EXPECT_FALSE(link->SetMidiOutPortChannel(-1));
    EXPECT_EQ(link->MidiOutPortChannel, 15);
}

TEST_F(MidiLink, AnRq1IsAnsweredOnTheInputPortOnTheUiThread) {
    auto link = OpenLink();
    std::vector<MidiMessage> replies;
    QObject context;
    QObject::connect(link->midiInPort.get(), &platform::MidiIn::MessageReceived, &context,
                     [&](const MidiMessage& m) { replies.push_back(m); });
    const std::uint8_t address[4] = {0x01, 0x00, 0x00, 0x00};  // the setup block
    const std::uint8_t size[4] = {0x00, 0x00, 0x00, 0x10};
    ASSERT_TRUE(link->SendSystemExclusive(MIDI::SystemExclusiveRQ1Message(address, size)));
    ASSERT_TRUE(RunUntil([&] { return !replies.empty(); }));
    EXPECT_TRUE(IsIntegraDt1(replies[0]));
    EXPECT_EQ(replies[0].size(), 16u + 13u);
    EXPECT_EQ(MessageAddress(replies[0]), (Address{0x01, 0, 0, 0}));
}

TEST_F(MidiLink, UnpluggingAnOpenPortIsReportedNotCrashedOn) {
    auto link = OpenLink();
    QString lost;
    QObject::connect(link.get(), &MIDI::PortLost, link.get(), [&](const QString& text) { lost = text; });
    sim.SetPluggedIn(false);
    ASSERT_TRUE(RunUntil([&] { return !lost.isEmpty(); }));
    EXPECT_FALSE(link->NoteOn(0, 60, 100));
    EXPECT_FALSE(link->LastError().empty());
    sim.SetPluggedIn(true);
}

// A loss is reported once, whichever way it is seen; every send is refused with its reason until the
// module is listed again, and then the link opens new ports and says so.
TEST_F(MidiLink, ALostModuleRefusesSendsUntilItIsBackAndThenReopens) {
    auto link = OpenLink();
    int losses = 0;
    int opened = 0;
    QObject::connect(link.get(), &MIDI::PortLost, link.get(), [&] { ++losses; });
    QObject::connect(link.get(), &MIDI::PortsOpened, link.get(), [&] { ++opened; });
    sim.SetPluggedIn(false);
    RunFor(200);  // the watchers see the ports removed as well
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(link->Lost());
    EXPECT_FALSE(link->BothPortsOpen());
    const std::uint8_t address[4] = {0x01, 0x00, 0x00, 0x00};
    const std::uint8_t size[4] = {0x00, 0x00, 0x00, 0x10};
    for (const bool sent : {link->NoteOn(0, 60, 100), link->ProgramChange(0, 87, 64, 1),
                            link->SendSystemExclusive(MIDI::SystemExclusiveRQ1Message(address, size))}) {
        EXPECT_FALSE(sent);
        EXPECT_EQ(link->LastError(),
                  "The MIDI port of the INTEGRA-7 was lost: The INTEGRA-7 was unplugged. Nothing is sent until it is back.");
    }
    sim.SetPluggedIn(true);
    ASSERT_TRUE(RunUntil([&] { return link->BothPortsOpen(); }, 3000));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(link->midiInPort->IsOpen()) << "a new input port: the old one never works again";
    EXPECT_TRUE(link->NoteOn(0, 60, 100));
    EXPECT_EQ(Received().back(), (MidiMessage{0x90, 60, 100}));
}

TEST_F(MidiLink, CloseStopsTheWatchersAndDropsThePorts) {
    auto link = OpenLink();
    link->Close();
    EXPECT_FALSE(link->midiOutPort);
    EXPECT_FALSE(link->midiInPort);
    EXPECT_EQ(link->midiOutputDeviceWatcher->Status(), platform::PortWatcher::Status::STOPPED);
    EXPECT_EQ(link->midiInputDeviceWatcher->Status(), platform::PortWatcher::Status::STOPPED);
    EXPECT_FALSE(link->NoteOn(0, 60, 100));
    EXPECT_TRUE(Received().empty());
}

// The output port's clock at the DIN rate, 3,125 bytes a second: each send moves the time by which
// everything sent can have left to max(now, that time) + its bytes at the rate.
TEST(SendClock, EachSendMovesTheTimeEverythingCanHaveLeftBy) {
    std::chrono::microseconds now{1'000'000};
    SendClock clock([&] { return now; });
    EXPECT_EQ(clock.UntilLeft().count(), 0) << "nothing sent";
    const struct Step {
        std::int64_t laterUs;  // the time passed before the send
        std::size_t bytes;
        std::int64_t untilLeftMs;  // after the send, rounded up
    } steps[] = {
        {0, 3125, 1000},     // a second of the wire
        {400'000, 17, 606},  // queued behind the rest: 600 ms + 5.44 ms
        {0, 25, 614},        // 605.44 + 8 ms
        {700'000, 17, 6},    // the wire was idle: 5.44 ms from now
        {0, 1, 6},           // 5.76 ms
        {5'760, 0, 0},       // everything can have left
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.bytes);
        now += std::chrono::microseconds(s.laterUs);
        clock.Sent(std::vector<std::uint8_t>(s.bytes, 0));
        EXPECT_EQ(clock.UntilLeft().count(), s.untilLeftMs);
    }
}

TEST(SendClock, NumbersTheRequestsPerAddress) {
    SendClock clock([] { return std::chrono::microseconds(0); });
    const Address a = {0x19, 0x00, 0x00, 0x00};
    const Address b = {0x18, 0x00, 0x00, 0x00};
    EXPECT_EQ(clock.LastRequestFor(a), 0u);
    clock.Sent(SystemExclusiveRQ1Message(a, SizeBytes(12)));
    clock.Sent(SystemExclusiveRQ1Message(b, SizeBytes(16)));
    EXPECT_EQ(clock.LastRequestFor(a), 1u);
    EXPECT_EQ(clock.LastRequestFor(b), 2u);
    // A data set to the address is no request; another request for it is.
    const std::uint8_t name[] = {'N'};
    clock.Sent(SystemExclusiveDT1Message(a, name));
    EXPECT_EQ(clock.LastRequestFor(a), 1u);
    clock.Sent(SystemExclusiveRQ1Message(a, SizeBytes(0x50)));
    EXPECT_EQ(clock.LastRequestFor(a), 3u);
    EXPECT_EQ(clock.LastRequestFor(b), 2u);
}

// Every message that leaves the link moves its clock, channel messages too; what is refused does not.
TEST_F(MidiLink, EverySendMovesTheLinksClock) {
    auto link = OpenLink();
    std::chrono::microseconds now{0};
    link->Clock().UseNow([&] { return now; });
    ASSERT_TRUE(link->NoteOn(0, 60, 100));
    EXPECT_EQ(link->Clock().UntilLeft().count(), 1) << "3 bytes: 0.96 ms";
    ASSERT_TRUE(link->ProgramChange(0, 87, 64, 1));
    EXPECT_EQ(link->Clock().UntilLeft().count(), 4) << "11 bytes: 3.52 ms";
    std::vector<std::uint8_t> broken(3125, 0x80);
    EXPECT_FALSE(link->SendSystemExclusive(broken));
    EXPECT_FALSE(link->NoteOn(16, 60, 100));
    EXPECT_EQ(link->Clock().UntilLeft().count(), 4);
    const Address address = {0x19, 0x00, 0x00, 0x00};
    ASSERT_TRUE(link->SendSystemExclusive(SystemExclusiveRQ1Message(address, SizeBytes(12))));
    EXPECT_EQ(link->Clock().UntilLeft().count(), 9) << "28 bytes: 8.96 ms";
    EXPECT_EQ(link->Clock().LastRequestFor(address), 1u);
}

// Which store an answer belongs to, when the module answers its requests in order.
TEST(Confirmations, EachAnswerGoesToTheStoreWhoseRequestItAnswers) {
    struct Store {
        int slot;
        std::string name;
    };
    using Kind = Confirmations<Store>::Kind;
    const Address address = {0x18, 0x00, 0x00, 0x00};
    std::chrono::microseconds now{0};
    SendClock clock([&] { return now; });
    const auto ask = [&] {
        clock.Sent(SystemExclusiveRQ1Message(address, SizeBytes(16)));
        return clock.LastRequestFor(address);
    };
    const auto take = [&](Confirmations<Store>& c, const std::string& answer) {
        const auto shape = [](const auto&) { return true; };
        const auto fits = [&](const auto& awaited) { return awaited.store.name == answer; };
        return c.Take(shape, fits, &clock);
    };
    struct Case {
        const char* what;
        // A, then (if given) B; the answers handed over in order; what each is taken as.
        bool aTimesOut;
        bool requestBetween;  // another request for the address after A's
        bool askB;
        std::vector<std::string> answers;
        std::vector<Kind> kinds;
        std::vector<int> answered;  // the slot of the store each is taken for (0: none)
    } cases[] = {
        {"in time", false, false, false, {"A"}, {Kind::IN_TIME}, {1}},
        {"another name in time", false, false, false, {"X"}, {Kind::IN_TIME_OTHER}, {1}},
        {"late, nothing asked since", true, false, false, {"A", "A"}, {Kind::LATE, Kind::NONE}, {1, 0}},
        {"late, the address asked again", true, true, false, {"A"}, {Kind::STALE}, {1}},
        {"A's late answer in B's wait", true, false, true, {"A", "B"}, {Kind::STALE, Kind::IN_TIME}, {1, 2}},
        {"A's answer lost", true, false, true, {"B", "A"}, {Kind::IN_TIME, Kind::NONE}, {2, 0}},
        {"another name, late", true, false, false, {"X"}, {Kind::STALE}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Confirmations<Store> confirmations;
        confirmations.Await({1, "A"}, address, ask());
        if (c.aTimesOut) {
            EXPECT_EQ(confirmations.GiveUp()->slot, 1);
        }
        if (c.requestBetween) ask();
        if (c.askB) confirmations.Await({2, "B"}, address, ask());
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            const auto taken = take(confirmations, c.answers[i]);
            EXPECT_EQ(taken.kind, c.kinds[i]) << i;
            EXPECT_EQ(taken.store ? taken.store->slot : 0, c.answered[i]) << i;
        }
        EXPECT_FALSE(confirmations.Waiting().has_value());
    }
}

}  // namespace
}  // namespace velmora::core
