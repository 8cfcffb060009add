// The polling port watcher and the test doubles of the platform layer.
#include "platform/dialogs.h"
#include "platform/file_picker.h"
#include "platform/port_watcher.h"
#include "platform/settings.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace velmora::platform {
namespace {

using test::RunFor;
using test::RunUntil;

// A backend whose port list the test writes.
class ListBackend : public MidiBackend {
public:
    // Hands out a copy of the list as it stands at the call, so what a test assigns to the field
    // is what the next listing finds. The direction is ignored: a watcher of outputs and one of
    // inputs get the same ports.
    std::vector<PortInfo> ListPorts(PortDirection) override { return ports; }
    std::unique_ptr<MidiOut> OpenOutput(const PortInfo&) override { return nullptr; }
    std::unique_ptr<MidiIn> OpenInput(const PortInfo&) override { return nullptr; }
    std::vector<PortInfo> ports;
};

// Keeps the watcher's signals as short strings in the order they come: "+A" for a port added, "-A"
// removed, "~A" updated, and "done" for a finished enumeration. One log takes all four, so a test
// can check their order against each other.
struct Events {
    std::vector<std::string> log;
    // The lambdas hold this object's address and stay connected as long as the watcher lives, so
    // the object must not move or go while the watcher can still signal.
    void Attach(PortWatcher& w) {
        QObject::connect(&w, &PortWatcher::Added, &w, [this](const PortInfo& p) { log.push_back("+" + p.name); });
        QObject::connect(&w, &PortWatcher::Removed, &w, [this](const PortInfo& p) { log.push_back("-" + p.name); });
        QObject::connect(&w, &PortWatcher::Updated, &w, [this](const PortInfo& p) { log.push_back("~" + p.name); });
        QObject::connect(&w, &PortWatcher::EnumerationCompleted, &w, [this] { log.push_back("done"); });
    }
};

TEST(PortWatcher, ReportsTheEnumerationThenEachChange) {
    ListBackend backend;
    backend.ports = {{"a", "A"}, {"b", "B"}};
    // The long interval keeps the timer out of this test; the changes below are found by PollNow
    // alone.
    PortWatcher watcher(backend, PortDirection::OUTPUT, 10000);
    Events events;
    events.Attach(watcher);
    watcher.Start();  // the first listing is queued, so handlers attached after Start see it too
    EXPECT_TRUE(events.log.empty());
    ASSERT_TRUE(RunUntil([&] { return !events.log.empty(); }));
    EXPECT_EQ(events.log, (std::vector<std::string>{"+A", "+B", "done"}));

    events.log.clear();
    backend.ports = {{"b", "B"}, {"c", "C"}};
    // PollNow signals before it returns, so the log is compared without running the event loop. B
    // moves from second place to first only because A left, which counts as no update, and "done"
    // does not come again.
    watcher.PollNow();
    EXPECT_EQ(events.log, (std::vector<std::string>{"-A", "+C"}));

    events.log.clear();
    watcher.PollNow();
    EXPECT_TRUE(events.log.empty()) << "nothing changed";

    backend.ports = {{"c", "C"}, {"b", "B"}};
    watcher.PollNow();
    EXPECT_EQ(events.log, (std::vector<std::string>{"~C", "~B"})) << "same ports in another order";
}

TEST(PortWatcher, PollsOnItsTimerOnlyWhileStarted) {
    ListBackend backend;
    PortWatcher watcher(backend, PortDirection::INPUT, 5);
    Events events;
    events.Attach(watcher);
    watcher.Start();
    // The list is empty at the start, so the first entry is "done" alone and the port found later
    // makes the second.
    ASSERT_TRUE(RunUntil([&] { return !events.log.empty(); }));
    backend.ports = {{"x", "X"}};
    ASSERT_TRUE(RunUntil([&] { return events.log.size() == 2; })) << "the timer found the new port";
    EXPECT_EQ(events.log.back(), "+X");
    watcher.Stop();
    // Emptied after Stop: a timer still running would log "-X" as a third entry.
    backend.ports.clear();
    RunFor(30);
    EXPECT_EQ(events.log.size(), 2u);
    // A new start enumerates again.
    watcher.Start();
    // The third entry is "done" and not "-X": a new start does not report the port that went while
    // the watcher was stopped.
    ASSERT_TRUE(RunUntil([&] { return events.log.size() == 3; }));
    EXPECT_EQ(events.log.back(), "done");
}

TEST(ScriptedDialogs, AnswersInOrderAndDropsAnswersForGoneContexts) {
    ScriptedDialogs dialogs;
    std::vector<int> answers;
    // With an answer queued beforehand, Ask runs its handler before it returns.
    dialogs.QueueAnswer(1);
    dialogs.Ask(nullptr, "T", "first", {"Yes", "No"}, nullptr, [&](int i) { answers.push_back(i); });
    EXPECT_EQ(answers, std::vector<int>{1});
    {
        // No answer is queued for this one, so it is still pending when its context is destroyed
        // at the end of the block.
        QObject context;
        dialogs.Ask(nullptr, "T", "second", {"OK"}, &context, [&](int i) { answers.push_back(10 + i); });
    }
    // True because a question was pending, though its handler is not run; had it run, 10 would
    // have been added to the answers. The question is used up all the same, so the second call
    // finds none.
    EXPECT_TRUE(dialogs.AnswerPending(0));
    EXPECT_EQ(answers, std::vector<int>{1}) << "the page that asked is gone";
    EXPECT_FALSE(dialogs.AnswerPending(0));
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].text, "second");
}

TEST(FilePicker, SavePathsAlwaysEndInAnOfferedExtension) {
    EXPECT_EQ(FilePicker::WithExtension("/music/tone", {".xml"}), "/music/tone.xml");
    // Case is ignored in the comparison, and the path keeps its own spelling.
    EXPECT_EQ(FilePicker::WithExtension("/music/tone.XML", {".xml"}), "/music/tone.XML");
    EXPECT_EQ(FilePicker::WithExtension("/music/tone.fav", {".xml", ".fav"}), "/music/tone.fav");
    // An empty path means the choice was cancelled; with an extension added it would pass for a
    // file name.
    EXPECT_EQ(FilePicker::WithExtension("", {".xml"}), "");
    ScriptedFilePicker picker;
    // Each pick takes the next path: the save gets the first and adds the extension, the open gets
    // the empty one.
    picker.paths = {"/music/a", ""};
    QString got = "unset";
    picker.PickSave(nullptr, {"Tone", {".xml"}, "a"}, nullptr, [&](const QString& p) { got = p; });
    EXPECT_EQ(got, "/music/a.xml");
    picker.PickOpen(nullptr, {"Tone", {".xml"}, ""}, nullptr, [&](const QString& p) { got = p; });
    EXPECT_EQ(got, "") << "cancelled";
}

TEST(QtSettings, ValuesSurviveAReopen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("velmora.ini");
    {
        // The block ends this object before the file is opened again, so the values below can only
        // come from the file.
        QtSettings settings(path);
        EXPECT_TRUE(settings.SetValue("MidiChannel", 5));
        EXPECT_TRUE(settings.SetValue("PutBankInClipboard", true));
    }
    QtSettings again(path);
    EXPECT_TRUE(again.Contains("MidiChannel"));
    EXPECT_EQ(again.Value("MidiChannel").toInt(), 5);
    EXPECT_TRUE(again.Value("PutBankInClipboard").toBool());
    EXPECT_TRUE(again.Remove("MidiChannel"));
    EXPECT_FALSE(again.Contains("MidiChannel"));
    // A fresh object shows that the removal reached the file and not just the view that made it.
    EXPECT_FALSE(QtSettings(path).Contains("MidiChannel"));
}

// The double refuses a removal while read-only, as it refuses a write and as a settings file that
// cannot be written does: a caller tested on it sees the failure it meets in use.
TEST(MemorySettings, ARemovalWhileReadOnlyIsRefusedAndKeepsTheValue) {
    MemorySettings settings;
    settings.values["MidiChannel"] = 3;
    settings.readOnly = true;
    EXPECT_FALSE(settings.SetValue("MidiChannel", 4));
    EXPECT_FALSE(settings.Remove("MidiChannel"));
    // Still the 3 put in directly: neither the refused 4 nor the refused removal left a trace.
    EXPECT_EQ(settings.Value("MidiChannel"), QVariant(3));
    settings.readOnly = false;
    EXPECT_TRUE(settings.Remove("MidiChannel"));
    EXPECT_FALSE(settings.Contains("MidiChannel"));
}

}  // namespace
}  // namespace velmora::platform
