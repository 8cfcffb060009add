// The librarian's own work next to the wire: a search keystroke over the whole catalogue and drum
// table, filling the browser lists, the user-tone scan's processing of one reply, and the start-up
// to the main page's first click taken on the in-process simulated module with the USB timing model.
#include "app/app.h"
#include "catalogue/drum_key_assign_lists.h"
#include "catalogue/tone_browser.h"
#include "catalogue/tone_list.h"
#include "core/common_state.h"
#include "core/midi.h"
#include "core/sysex.h"
#include "platform/dialogs.h"
#include "platform/settings.h"
#include "requests/module_requests.h"
#include "sim/sim_backend.h"

#include "bench/bench_loop.h"
#include "bench/bench_wire.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

using velmora::catalogue::ToneBrowser;

void BM_SearchKeystroke(benchmark::State& state) {
    const velmora::catalogue::ToneList tones;
    const velmora::catalogue::DrumKeyAssignLists drums;
    ToneBrowser browser(tones.Tones, drums);
    const QString texts[] = {QStringLiteral("pia"), QStringLiteral("kick"), QStringLiteral("srx"), QStringLiteral("zzzq")};
    browser.Search(texts[0], true, true);  // the lower-cased names are made once per catalogue
    std::size_t lines = 0;
    int i = 0;
    for (auto _ : state) {
        const auto result = browser.Search(texts[i++ % 4], true, true);
        lines += result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["rows"] = tones.Tones.size();
    state.counters["lines/search"] = static_cast<double>(lines) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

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

// The first fill of a page object sorts the whole catalogue by category and by name once.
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

}  // namespace
