// The librarian's own work next to the wire: filling the browser lists, the user-tone scan's
// processing of one reply, and, through the program's window on the in-process simulated module with
// the USB timing model, the start-up to the main page's first click taken, the returns to the main
// page, the motional-surround page's opening and a keystroke in the search box.
#include "app/app.h"
#include "catalogue/drum_key_assign_lists.h"
#include "catalogue/tone_browser.h"
#include "catalogue/tone_list.h"
#include "core/common_state.h"
#include "core/midi.h"
#include "core/sysex.h"
#include "editor/edit_page.h"
#include "librarian/main_page.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "requests/module_requests.h"
#include "sim/sim_backend.h"
#include "studioset/studio_set_page.h"
#include "surround/motional_surround.h"

#include "bench/bench_goal.h"
#include "bench/bench_loop.h"
#include "bench/bench_wire.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace {

using velmora::catalogue::ToneBrowser;

void BM_FillBrowserLists(benchmark::State& state) {
    const velmora::catalogue::ToneList tones;
    const velmora::catalogue::DrumKeyAssignLists drums;
    ToneBrowser browser(tones.Tones, drums);
    browser.Categories(QStringLiteral("PCM Synth Tone"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(browser.Groups());
        benchmark::DoNotOptimize(browser.Categories(QStringLiteral("PCM Synth Tone")));
        benchmark::DoNotOptimize(browser.ToneNames(QStringLiteral("PCM Synth Tone"), QStringLiteral("Ac.Piano"), true, true));
    }
}
BENCHMARK(BM_FillBrowserLists)->Unit(benchmark::kMicrosecond);

// The first fill of a run (of the shared state's browser) sorts the whole catalogue by category and by name once.
void BM_BrowserFirstFill(benchmark::State& state) {
    const velmora::catalogue::ToneList tones;
    const velmora::catalogue::DrumKeyAssignLists drums;
    for (auto _ : state) {
        ToneBrowser browser(tones.Tones, drums);
        benchmark::DoNotOptimize(browser.Categories(QStringLiteral("PCM Synth Tone")));
    }
}
BENCHMARK(BM_BrowserFirstFill)->Unit(benchmark::kMillisecond);

// An output port that takes every message and drops it: the program's sending is measured, and no
// module answers.
class DroppingBackend : public velmora::platform::MidiBackend {
    class Out : public velmora::platform::MidiOut {
    public:
        bool Send(std::span<const std::uint8_t>) override { return true; }
        std::string Name() const override { return "INTEGRA-7"; }
        void Close() override {}
        bool IsOpen() const override { return true; }
    };

public:
    std::vector<velmora::platform::PortInfo> ListPorts(velmora::platform::PortDirection direction) override {
        if (direction == velmora::platform::PortDirection::INPUT) return {};
        return {{"INTEGRA-7", "INTEGRA-7"}};
    }
    std::unique_ptr<velmora::platform::MidiOut> OpenOutput(const velmora::platform::PortInfo&) override {
        return std::make_unique<Out>();
    }
    std::unique_ptr<velmora::platform::MidiIn> OpenInput(const velmora::platform::PortInfo&) override { return nullptr; }
};

// One empty PCM synth slot's reply, handled, and the next slot's program change and request sent
// to a port that drops them. The wire's time is that of the slot's messages both ways.
void BM_ScanReplyProcessing(benchmark::State& state) {
    using velmora::requests::ModuleRequests;
    DroppingBackend backend;
    auto common = std::make_shared<velmora::core::CommonState>();
    common->midi = std::make_unique<velmora::core::MIDI>(backend, nullptr, nullptr, 0, 0);
    common->midi->Init();
    const std::uint8_t address[4] = {0x1C, 0x60, 0x00, 0x00};
    const std::uint8_t name[12] = {'I', 'N', 'I', 'T', ' ', 'T', 'O', 'N', 'E', ' ', ' ', ' '};
    const auto reply = velmora::core::SystemExclusiveDT1Message(address, name);
    // A scan first asks which studio set is current, to go back to it afterwards.
    const std::uint8_t studioSetAddress[4] = {0x01, 0x00, 0x00, 0x04};
    const std::uint8_t studioSet[3] = {85, 0, 0};
    const auto studioSetReply = velmora::core::SystemExclusiveDT1Message(studioSetAddress, studioSet);
    const auto startScan = [&] {
        auto made = std::make_unique<ModuleRequests>(common);
        made->StartUserToneScan(true);
        made->MidiInPort_MessageReceived(studioSetReply);
        return made;
    };
    // Past the last PCM synth slot the scan waits for a drum kit's reply: a new scan starts then,
    // so that every iteration handles a reply the scan waits for.
    auto requests = startScan();
    std::uint64_t sentBytes = 0, taken = 0;
    velmora::bench::ProgramAndWire account;
    for (auto _ : state) {
        if (requests->queryType != ModuleRequests::QueryType::PCM_SYNTH_TONE_COMMON) {
            account.Pause();
            state.PauseTiming();
            taken += requests->RepliesTaken() - 1;  // the studio set's answer is no slot's
            requests = startScan();
            state.ResumeTiming();
            account.Resume();
        }
        const auto before = common->midi->BytesSent();
        requests->MidiInPort_MessageReceived(reply);
        sentBytes += common->midi->BytesSent() - before;
    }
    taken += requests->RepliesTaken() - 1;
    if (taken != static_cast<std::uint64_t>(state.iterations())) state.SkipWithError("the scan ignored a reply");
    account.AddBytes(sentBytes + reply.size() * static_cast<std::uint64_t>(state.iterations()));
    account.Report(state, velmora::bench::Per::MICROSECOND);
}
BENCHMARK(BM_ScanReplyProcessing)->Unit(benchmark::kMicrosecond);

// Whether a widget has been painted since it was watched.
class PaintSeen : public QObject {
public:
    explicit PaintSeen(bool& painted) : painted(painted) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }

private:
    bool& painted;
};

// A left click at `at` in the window, posted as the window system hands it over: it reaches whatever
// widget is there when it is taken.
void PostClick(QMainWindow& window, QPoint at) {
    QWindow* handle = window.windowHandle();
    const QPointF local(at);
    const QPointF global(window.mapToGlobal(at));
    QCoreApplication::postEvent(handle, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(handle, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

// From the start to the first click the main page takes: the window made and shown with its frame,
// laid out and painted, the readiness probe as soon as the ports are open, the question answered at
// once, the part's tone read over USB MIDI timing. From the moment the window is exposed, a click is
// posted every millisecond on "Edit tone" as soon as the button has been painted where the user sees
// it; the clock stops when one reaches the button's handler. The time is the user's wait; the
// program's is this thread's CPU time, as the loop sleeps between events.
void BM_StartUpToUsableMainPage(benchmark::State& state) {
    qRegisterMetaType<velmora::platform::MidiMessage>();
    velmora::bench::ProgramAndWire account;
    double messages = 0, clicks = 0;
    for (auto _ : state) {
        velmora::sim::SimBackend backend;
        backend.Link().options.bytesPerSecond = velmora::sim::kUsbMidiBytesPerSecond;
        velmora::platform::ScriptedDialogs dialogs;
        velmora::platform::MemoryClipboard clipboard;
        velmora::platform::MemorySettings settings;
        velmora::platform::Services services{&backend, &dialogs, nullptr, &clipboard, &settings, 500, nullptr};
        dialogs.QueueAnswer(2);  // "Do not scan for user tones"
        auto app = std::make_unique<velmora::app::App>(services);
        app->OnLaunched(QString());

        QMainWindow& window = app->Window();
        QPointer<QPushButton> edit;
        bool painted = false, taken = false;
        PaintSeen paintSeen(painted);
        QTimer clicker;
        clicker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&clicker, &QTimer::timeout, [&] {
            if (!window.windowHandle() || !window.windowHandle()->isExposed()) return;
            if (!edit) {
                auto* page = app->RootFrame() ? app->RootFrame()->CurrentPage() : nullptr;
                edit = page ? page->findChild<QPushButton*>(QStringLiteral("EditButton")) : nullptr;
                if (!edit) return;
                edit->installEventFilter(&paintSeen);
                // After the page's own handler, which was connected when the page was built.
                QObject::connect(edit, &QPushButton::clicked, &clicker, [&] { taken = true; });
            }
            if (!painted || !edit->isVisible()) return;
            PostClick(window, edit->mapTo(&window, edit->rect().center()));
            ++clicks;
        });
        clicker.start(1);
        if (!velmora::bench::RunUntil([&] { return taken; }, 20000)) state.SkipWithError("the main page took no click");

        state.PauseTiming();
        account.Pause();
        clicker.stop();
        account.AddBytes(velmora::bench::WireBytes(backend));
        messages += static_cast<double>(backend.Wire().messagesFromProgram);
        app.reset();
        account.Resume();
        state.ResumeTiming();
    }
    account.Report(state, velmora::bench::Per::MILLISECOND);
    const auto n = static_cast<double>(state.iterations());
    state.counters["messages"] = messages / n;
    state.counters["clicks_posted"] = clicks / n;
}
BENCHMARK(BM_StartUpToUsableMainPage)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// ---------------------------------------------------------------- the program's window, as the user waits

// Every paint of every widget: what the program changes on screen is painted in the window's next
// repaint, all of it in one go.
class PaintCount : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A module whose every user slot holds a tone (1,120 of them), named after the presets of its group
// in turn, every other parameter at the module's initial value: a SuperNATURAL kit so plays "Studio
// Kick" on each of its keys.
std::string EveryUserSlotFixture() {
    const velmora::catalogue::ToneList catalogue;
    const struct {
        const char* type;
        const char* group;
        int count;
    } types[] = {{"pcm-synth", "PCM Synth Tone", 256},
                 {"pcm-drum", "PCM Drum Kit", 32},
                 {"sn-acoustic", "SuperNATURAL Acoustic Tone", 256},
                 {"sn-synth", "SuperNATURAL Synth Tone", 512},
                 {"sn-drum", "SuperNATURAL Drum Kit", 64}};
    std::string fixture;
    for (const auto& t : types) {
        std::vector<int> rows;
        for (int i = 0; i < catalogue.PresetsCount; ++i)
            if (catalogue.Tones[i][velmora::catalogue::GROUP] == t.group) rows.push_back(i);
        for (int slot = 0; slot < t.count; ++slot)
            fixture += std::string("tone ") + t.type + " " + std::to_string(slot + 1) + " " +
                       catalogue.Tones[rows[static_cast<std::size_t>(slot) % rows.size()]][velmora::catalogue::NAME] + "\n";
    }
    return fixture;
}

// The program as main() makes it, on the in-process simulated module at the USB rate: its window,
// its frame with every page. The start-up's question is answered "Do not scan", or, for a module
// with every user slot used, "Scan all user tone slots" (the scan on a wire without time).
class ProgramOnSim {
public:
    explicit ProgramOnSim(bool everyUserSlot = false) {
        qRegisterMetaType<velmora::platform::MidiMessage>();
        if (everyUserSlot && !backend.Module().SeedFromFixture(EveryUserSlotFixture()).empty()) return;
        backend.Link().options.bytesPerSecond = everyUserSlot ? 0 : velmora::sim::kUsbMidiBytesPerSecond;
        QCoreApplication::instance()->installEventFilter(&paintCount);
        dialogs.QueueAnswer(everyUserSlot ? 0 : 2);
        app.OnLaunched(QString());
        if (!velmora::bench::RunUntil([&] { return MainSettled(); }, 120000)) return;
        backend.Link().options.bytesPerSecond = velmora::sim::kUsbMidiBytesPerSecond;
        started = UntilShown([] { return true; }, 0);
    }
    ~ProgramOnSim() { QCoreApplication::instance()->removeEventFilter(&paintCount); }
    ProgramOnSim(const ProgramOnSim&) = delete;
    ProgramOnSim& operator=(const ProgramOnSim&) = delete;

    template <class P>
    P* Current() const {
        return app.RootFrame() != nullptr ? qobject_cast<P*>(app.RootFrame()->CurrentPage()) : nullptr;
    }
    velmora::librarian::MainPage* Main() const { return Current<velmora::librarian::MainPage>(); }
    bool MainSettled() const { return Main() != nullptr && Main()->Settled(); }
    // The main page settled and painted after the start.
    bool Started() const { return started; }
    // A moment with nothing to do, as a user takes before the next click: what the page shown still
    // does after settling (its timers, the paints they ask for) is over before the clock starts.
    void Idle(int ms = 50) {
        bool over = false;
        QTimer::singleShot(ms, [&] { over = true; });
        velmora::bench::RunUntil([&] { return over; });
    }
    int Paints() const { return paintCount.paints; }
    std::uint64_t WireBytes() { return velmora::bench::WireBytes(backend); }

    // The user's click on a control (of the page shown, by name), as the window system hands it over.
    void Click(const QWidget* control) {
        if (control != nullptr) PostClick(app.Window(), control->mapTo(&app.Window(), control->rect().center()));
    }
    void Click(const char* name) { Click(app.RootFrame()->CurrentPage()->findChild<QWidget*>(QLatin1String(name))); }
    // Until `done` and a paint after `paintsBefore`; then what the event loop already holds (the
    // layouts and the paints they ask for) until a turn paints nothing: the user sees what the page
    // came to.
    bool UntilShown(const std::function<bool()>& done, int paintsBefore, int limitMs = 10000) {
        if (!velmora::bench::RunUntil([&] { return done() && paintCount.paints > paintsBefore; }, limitMs)) return false;
        for (int turn = 0; turn < 10; ++turn) {
            const int before = paintCount.paints;
            QCoreApplication::processEvents();
            if (paintCount.paints == before) break;
        }
        return true;
    }

private:
    velmora::sim::SimBackend backend;
    velmora::platform::ScriptedDialogs dialogs;
    velmora::platform::MemoryClipboard clipboard;
    velmora::platform::MemorySettings settings;
    velmora::platform::Services services{&backend, &dialogs, nullptr, &clipboard, &settings, 500, nullptr};
    PaintCount paintCount;
    velmora::app::App app{services};
    bool started = false;
};

// goal_ms: 1.5 x the wire's time + 20 ms (the module answers at once); a wait over it fails.
void HoldToReturnGoal(benchmark::State& state, const velmora::bench::UserWait& waited) {
    if (state.counters.count("wire_ms") != 0)
        waited.HoldTo(state, 1.5 * state.counters["wire_ms"] + 20, "the user waited longer than 1.5 x the wire + 20 ms");
}

// From the click on a page's "Return" to the main page settled (its start-up conversation over, the
// part's tone shown) and painted. Before the clock the main page's `openButton` opens the page and
// `ready` waits for it to take input.
void TimeReturn(benchmark::State& state, const char* openButton, const std::function<bool(ProgramOnSim&)>& ready,
                const char* returnButton, const std::function<void(ProgramOnSim&)>& prepare = {}) {
    ProgramOnSim program;
    if (!program.Started()) {
        state.SkipWithError("the main page did not settle");
        return;
    }
    if (prepare) prepare(program);
    velmora::bench::ProgramAndWire account;
    velmora::bench::UserWait waited;
    for (auto _ : state) {
        state.PauseTiming();
        account.Pause();
        program.Click(openButton);
        if (!program.UntilShown([&] { return ready(program); }, program.Paints())) state.SkipWithError("the page did not open");
        program.Idle();
        const auto bytes = program.WireBytes();
        account.Resume();
        state.ResumeTiming();
        waited.Start();
        program.Click(returnButton);
        if (!program.UntilShown([&] { return program.MainSettled(); }, program.Paints()))
            state.SkipWithError("the main page did not settle");
        waited.Stop();
        account.AddBytes(program.WireBytes() - bytes);
    }
    account.Report(state, velmora::bench::Per::MILLISECOND);
    HoldToReturnGoal(state, waited);
}

void BM_ReturnFromToneEditor(benchmark::State& state) {
    TimeReturn(
        state, "EditButton",
        [](ProgramOnSim& p) {
            const auto* edit = p.Current<velmora::editor::Edit>();
            return edit != nullptr && edit->state.Ready() && edit->pageBuilds > 0;
        },
        "btnEditTone_Return");
}
BENCHMARK(BM_ReturnFromToneEditor)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// The names of the studio sets are known (the editor reads no names on entry); back from it the
// main page asks the module for its part's tone.
void BM_ReturnFromStudioSetEditor(benchmark::State& state) {
    TimeReturn(
        state, "EditStudioSetButton",
        [](ProgramOnSim& p) {
            const auto* set = p.Current<velmora::studioset::EditStudioSet>();
            return set != nullptr && set->readsShown > 0 && !set->Reading();
        },
        "btnStudioSetReturn",
        [](ProgramOnSim& p) { p.Main()->commonState->studioSetNames.emplace(64, "INIT STUDIO     "); });
}
BENCHMARK(BM_ReturnFromStudioSetEditor)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// From the click on "Motional surround" to its page shown and painted; the page asks nothing.
void BM_MotionalSurroundOpen(benchmark::State& state) {
    ProgramOnSim program;
    if (!program.Started()) {
        state.SkipWithError("the main page did not settle");
        return;
    }
    velmora::bench::ProgramAndWire account;
    velmora::bench::UserWait waited;
    for (auto _ : state) {
        state.PauseTiming();
        account.Pause();
        program.Idle();
        account.Resume();
        state.ResumeTiming();
        const auto bytes = program.WireBytes();
        waited.Start();
        program.Click("btnMotionalSurround");
        if (!program.UntilShown([&] { return program.Current<velmora::surround::MotionalSurround>() != nullptr; },
                                program.Paints()))
            state.SkipWithError("the page did not open");
        waited.Stop();
        account.AddBytes(program.WireBytes() - bytes);
        state.PauseTiming();
        account.Pause();
        program.Click("btnReturn");
        if (!program.UntilShown([&] { return program.MainSettled(); }, program.Paints()))
            state.SkipWithError("the main page did not settle");
        account.Resume();
        state.ResumeTiming();
    }
    account.Report(state, velmora::bench::Per::MILLISECOND);
    HoldToReturnGoal(state, waited);
}
BENCHMARK(BM_MotionalSurroundOpen)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// A keystroke in the search box as the user types it, until the list it changes is laid out and
// painted: "kick" typed a key at a time (the third key lists the results), then the box cleared
// with its clear button, which lists the category's tones again. Over the preset catalogue (0) and
// with every user slot used (1). The time is the five steps'; key1_ms .. key4_ms and clear_ms are
// each step's, slowest_ms the slowest of them; the goal for each is 5 ms, and a step over it fails.
void BM_SearchKeystroke(benchmark::State& state) {
    ProgramOnSim program(state.range(0) == 1);
    if (!program.Started()) {
        state.SkipWithError("the main page did not settle");
        return;
    }
    auto* main = program.Main();
    auto* box = main->findChild<QLineEdit*>(QStringLiteral("tbSearch"));
    auto* results = main->findChild<QAbstractItemView*>(QStringLiteral("lvSearchResults"));
    // The box's own clear button (shown while it holds text).
    auto* clearButton = box != nullptr ? box->findChild<QToolButton*>() : nullptr;
    if (results == nullptr || clearButton == nullptr) {
        state.SkipWithError("the search box or its list is missing");
        return;
    }
    const QString word = QStringLiteral("kick");
    constexpr int STEPS = 5;
    constexpr double KEYSTROKE_GOAL_MS = 5;
    std::array<double, STEPS> stepMs{};
    double lines = 0;
    const auto step = [&](int i) {
        program.Idle(20);
        const int paints = program.Paints();
        QElapsedTimer clock;
        clock.start();
        QString expected;
        if (i < word.size()) {
            const QString key = word.mid(i, 1);
            const auto code = static_cast<int>(Qt::Key_A + (key[0].unicode() - u'a'));
            QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, key));
            QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyRelease, code, Qt::NoModifier, key));
            expected = word.left(i + 1);
        } else {
            program.Click(clearButton);
        }
        if (!program.UntilShown([&] { return box->text() == expected; }, paints)) state.SkipWithError("the keystroke was not shown");
        if (i == word.size() - 1) lines += results->model()->rowCount();
        return static_cast<double>(clock.nsecsElapsed()) / 1e6;
    };
    // Once before the clock, as a user has searched before.
    for (int i = 0; i < STEPS; ++i) step(i);
    lines = 0;
    for (auto _ : state) {
        double ms = 0;
        for (int i = 0; i < STEPS; ++i) {
            const double one = step(i);
            stepMs[static_cast<std::size_t>(i)] += one;
            ms += one;
        }
        state.SetIterationTime(ms / 1e3);
    }
    const auto n = static_cast<double>(state.iterations());
    for (int i = 0; i < STEPS; ++i) {
        const std::string name = i < word.size() ? "key" + std::to_string(i + 1) + "_ms" : std::string("clear_ms");
        state.counters[name] = stepMs[static_cast<std::size_t>(i)] / n;
    }
    const double slowestMs = *std::max_element(stepMs.begin(), stepMs.end()) / n;
    state.counters["slowest_ms"] = slowestMs;
    state.counters["goal_ms"] = KEYSTROKE_GOAL_MS;
    state.counters["rows"] = main->commonState->toneList.Tones.size();
    state.counters["lines"] = lines / n;
    if (!state.error_occurred() && slowestMs > KEYSTROKE_GOAL_MS) state.SkipWithError("a step took longer than 5 ms");
}
BENCHMARK(BM_SearchKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

}  // namespace
