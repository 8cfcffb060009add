// The port selectors of the main page, kept filled by the watchers while devices come and go.
#include "core/midi_device_watcher.h"
#include "sim_link.h"

#include <gtest/gtest.h>

#include <QComboBox>

namespace velmora::core {
namespace {

using platform::PortDirection;
using test::RunFor;
using test::RunUntil;

QStringList Items(const QComboBox& box) {
    QStringList out;
    for (int i = 0; i < box.count(); ++i) out << box.itemText(i);
    return out;
}

TEST(IndexOfModulePort, FirstNameWithTheDeviceNameAndWithoutCtrl) {
    // Index 1 contains the device name too but is skipped for its CTRL, so the plain port after it
    // wins.
    EXPECT_EQ(IndexOfModulePort({"Midi Through", "INTEGRA-7 CTRL", "INTEGRA-7"}), 2);
    EXPECT_EQ(IndexOfModulePort({"INTEGRA-7", "INTEGRA-7 CTRL"}), 0);
    EXPECT_EQ(IndexOfModulePort({"x", "INTEGRA-7 1", "y", "INTEGRA-7 2"}), 1);
    EXPECT_EQ(IndexOfModulePort({"integra-7", "Integra-7"}), -1);
    EXPECT_EQ(IndexOfModulePort({"INTEGRA-7 ctrl"}), 0) << "the CTRL test is case-sensitive too";
    EXPECT_EQ(IndexOfModulePort({}), -1);
}

TEST(IndexOfPortToOpen, AChosenNameFirstThenTheNameRule) {
    // A result of -1 needs both steps to fail: the preferred name is not listed and no name passes
    // the module rule.
    const struct {
        std::vector<std::string> names;
        const char* preferred;
        int expected;
    } cases[] = {
        {{"INTEGRA-7", "UM-ONE"}, "UM-ONE", 1},          // the choice beats the name rule
        {{"INTEGRA-7 CTRL", "INTEGRA-7"}, "INTEGRA-7 CTRL", 0},  // the user may choose any port
        {{"UM-ONE", "UM-ONE"}, "UM-ONE", 0},             // the first of equal names
        {{"UM-ONE 2", "INTEGRA-7"}, "UM-ONE", 1},        // the whole name, not a part of it
        {{"um-one", "INTEGRA-7"}, "UM-ONE", 1},          // and in its case
        {{"Midi Through", "INTEGRA-7"}, "Gone", 1},      // gone: the name rule
        {{"Midi Through", "INTEGRA-7"}, "", 1},          // nothing chosen: the name rule
        {{"Midi Through"}, "Gone", -1},
        {{}, "UM-ONE", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preferred);
        EXPECT_EQ(IndexOfPortToOpen(c.names, c.preferred), c.expected);
    }
}

// Each test gets a fresh simulator and selector. The watchers are locals of the test bodies, so
// they are destroyed before the simulator they refer to.
class DeviceWatcher : public ::testing::Test {
protected:
    // Runs after every test body, so a message the simulated module rejected fails the test even
    // if its own expectations held.
    void TearDown() override { EXPECT_TRUE(sim.Module().rejected.empty()); }
    sim::SimBackend sim;
    QComboBox box;
};

TEST_F(DeviceWatcher, FirstEnumerationFillsTheListOnceAndSelectsTheFirstMatch) {
    // The extra ports are listed ahead of the module's own, so the list holds two matches, at 2
    // and 3, and the CTRL port at 1 that must be passed over.
    sim.extraOutputs = {{"thru", "Midi Through"}, {"ctrl", "INTEGRA-7 CTRL"}, {"two", "INTEGRA-7 2"}};
    MidiDeviceWatcher watcher(sim, PortDirection::OUTPUT, &box, 10000);
    int refills = 0;
    QObject::connect(&watcher, &MidiDeviceWatcher::Refilled, &watcher, [&] { ++refills; });
    // Time passes before the start so that a refill coming too early would be counted.
    RunFor(20);
    EXPECT_EQ(refills, 0) << "a watcher that is not started does nothing";
    watcher.StartWatcher();
    ASSERT_TRUE(RunUntil([&] { return refills > 0; }));
    // The wait above ends at the first refill; this extra time lets any further one show up before
    // the count is compared.
    RunFor(20);
    EXPECT_EQ(refills, 1) << "the ports of the first enumeration cause no refills of their own";
    EXPECT_EQ(Items(box), (QStringList{"Midi Through", "INTEGRA-7 CTRL", "INTEGRA-7 2", "INTEGRA-7"}));
    // The first match, which is the port the link opens, not the last.
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_TRUE(box.isEnabled());
    EXPECT_EQ(watcher.GetDeviceInformationCollection().size(), 4u);
}

TEST_F(DeviceWatcher, NoPortsShowsADisabledPlaceholder) {
    sim.SetPluggedIn(false);
    MidiDeviceWatcher watcher(sim, PortDirection::INPUT, &box, 10000);
    watcher.StartWatcher();
    // Works without ports as well, because the placeholder is itself an item and raises the count
    // to 1.
    ASSERT_TRUE(RunUntil([&] { return box.count() > 0; }));
    EXPECT_EQ(Items(box), QStringList{"No MIDI ports found"});
    // The placeholder is listed but not selected, so a current index of 0 or more still stands for
    // a real port.
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_FALSE(box.isEnabled());
}

TEST_F(DeviceWatcher, PortsWithoutTheModuleAreListedWithNothingSelected) {
    sim.SetPluggedIn(false);
    // The lower-case name differs from the module's only in case, which is enough for the name
    // rule to pass it over.
    sim.extraInputs = {{"a", "Keyboard"}, {"b", "integra-7"}};
    MidiDeviceWatcher watcher(sim, PortDirection::INPUT, &box, 10000);
    watcher.StartWatcher();
    ASSERT_TRUE(RunUntil([&] { return box.count() > 0; }));
    EXPECT_EQ(Items(box), (QStringList{"Keyboard", "integra-7"}));
    EXPECT_EQ(box.currentIndex(), -1);
    // Unlike the placeholder, these are real ports, so the selector stays usable for a choice by
    // hand.
    EXPECT_TRUE(box.isEnabled());
}

TEST_F(DeviceWatcher, UnplugAndReplugRebuildTheList) {
    MidiDeviceWatcher watcher(sim, PortDirection::OUTPUT, &box, 10000);
    watcher.StartWatcher();
    ASSERT_TRUE(RunUntil([&] { return box.count() > 0; }));
    ASSERT_EQ(Items(box), QStringList{"INTEGRA-7"});
    ASSERT_EQ(box.currentIndex(), 0);

    std::vector<platform::PortInfo> removed;
    // Connected after the first fill, so the vector collects just what the unplugging below
    // reports.
    QObject::connect(&watcher, &MidiDeviceWatcher::PortRemoved, &watcher,
                     [&](const platform::PortInfo& p) { removed.push_back(p); });
    sim.SetPluggedIn(false);
    // PollNow compares the ports at once and refills the selector before it returns, which is why
    // the checks after it need no waiting.
    watcher.Watcher().PollNow();
    EXPECT_EQ(Items(box), QStringList{"No MIDI ports found"});
    EXPECT_FALSE(box.isEnabled());
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].name, "INTEGRA-7");

    sim.SetPluggedIn(true);
    watcher.Watcher().PollNow();
    EXPECT_EQ(Items(box), QStringList{"INTEGRA-7"});
    EXPECT_TRUE(box.isEnabled());
    // Nothing was chosen with ShowPort, so the returning module is selected by the name rule
    // again.
    EXPECT_EQ(box.currentIndex(), 0);
}

TEST_F(DeviceWatcher, FillingTheListIsNotTheUserChoosingAPort) {
    int userChoices = 0;
    // Connected before the watcher exists, to include the first fill. Adding an item to an empty
    // QComboBox moves its index from -1 to 0 and normally emits this signal, so the watcher has to
    // keep it silent while filling.
    QObject::connect(&box, &QComboBox::currentIndexChanged, &box, [&] { ++userChoices; });
    MidiDeviceWatcher watcher(sim, PortDirection::OUTPUT, &box, 10000);
    watcher.StartWatcher();
    ASSERT_TRUE(RunUntil([&] { return box.count() > 0; }));
    EXPECT_EQ(userChoices, 0);
}

TEST_F(DeviceWatcher, TheShownPortIsSelectedSilentlyAndKeptThroughRefills) {
    sim.extraOutputs = {{"um", "UM-ONE"}};
    int userChoices = 0;
    QObject::connect(&box, &QComboBox::currentIndexChanged, &box, [&] { ++userChoices; });
    MidiDeviceWatcher watcher(sim, PortDirection::OUTPUT, &box, 10000);
    watcher.StartWatcher();
    ASSERT_TRUE(RunUntil([&] { return box.count() == 2; }));
    EXPECT_EQ(box.currentText(), "INTEGRA-7");
    // ShowPort does more than move the selection: the name is remembered, and the refills below
    // look for it before they apply the name rule.
    watcher.ShowPort("UM-ONE");
    EXPECT_EQ(box.currentText(), "UM-ONE") << "moved at once";
    sim.SetPluggedIn(false);
    watcher.Watcher().PollNow();
    EXPECT_EQ(Items(box), QStringList{"UM-ONE"});
    EXPECT_EQ(box.currentText(), "UM-ONE");
    sim.SetPluggedIn(true);
    watcher.Watcher().PollNow();
    EXPECT_EQ(box.currentText(), "UM-ONE") << "the module coming back does not take the selection";
    // A name that is not listed falls back to the name rule, as IndexOfPortToOpen does.
    watcher.ShowPort("Gone");
    EXPECT_EQ(box.currentText(), "INTEGRA-7");
    // Covers the first fill, both refills and both ShowPort calls: none may look like a choice by
    // the user.
    EXPECT_EQ(userChoices, 0);
}

TEST_F(DeviceWatcher, ANewMainPageHandsOverItsSelectorAndAGoneOneIsLeftAlone) {
    // Held by pointer so that the selector can be destroyed while the watcher lives on.
    auto first = std::make_unique<QComboBox>();
    MidiDeviceWatcher watcher(sim, PortDirection::OUTPUT, first.get(), 10000);
    watcher.StartWatcher();
    ASSERT_TRUE(RunUntil([&] { return first->count() > 0; }));
    first.reset();  // the page that owned it is gone
    sim.SetPluggedIn(false);
    watcher.Watcher().PollNow();  // must not touch the deleted selector
    sim.SetPluggedIn(true);
    // The module is back before a new selector is set, so the watcher has to keep its port list
    // current even with no selector to fill.
    watcher.Watcher().PollNow();
    // No poll follows, so the new selector is filled from the ports the watcher already knows.
    watcher.SetPortList(&box);
    EXPECT_EQ(Items(box), QStringList{"INTEGRA-7"}) << "the new selector is filled at once";
    EXPECT_EQ(box.currentIndex(), 0);
}

TEST_F(DeviceWatcher, StartAndStopAreIdempotent) {
    MidiDeviceWatcher watcher(sim, PortDirection::OUTPUT, &box, 10000);
    EXPECT_EQ(watcher.Status(), platform::PortWatcher::Status::CREATED);
    watcher.StartWatcher();
    watcher.StartWatcher();
    EXPECT_EQ(watcher.Status(), platform::PortWatcher::Status::STARTED);
    // No time passes between start and stop, so a first enumeration still pending must not be
    // reported during the RunFor below.
    watcher.StopWatcher();
    watcher.StopWatcher();
    EXPECT_EQ(watcher.Status(), platform::PortWatcher::Status::STOPPED);
    int refills = 0;
    QObject::connect(&watcher, &MidiDeviceWatcher::Refilled, &watcher, [&] { ++refills; });
    RunFor(20);
    sim.SetPluggedIn(false);
    // Even an explicit poll after a real change of ports must stay silent once the watcher is
    // stopped.
    watcher.Watcher().PollNow();
    EXPECT_EQ(refills, 0) << "a stopped watcher reports nothing";
    sim.SetPluggedIn(true);
}

}  // namespace
}  // namespace velmora::core
