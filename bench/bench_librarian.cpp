// The librarian's own work next to the wire: a search keystroke over the whole catalogue and drum
// table, filling the browser lists, the user-tone scan's processing of one reply, and the start-up
// to a usable main page on the in-process simulated module with the USB timing model.
#include "catalogue/drum_key_assign_lists.h"
#include "catalogue/tone_list.h"
#include "core/common_state.h"
#include "core/midi.h"
#include "core/sysex.h"
#include "librarian/main_page.h"
#include "librarian/module_requests.h"
#include "catalogue/tone_browser.h"
#include "sim/sim_backend.h"

#include "bench/bench_wire.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>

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
    using velmora::librarian::ModuleRequests;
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

struct NullNavigator : velmora::core::Navigator {
    void Navigate(velmora::core::PageKind, velmora::core::NavParam) override {}
};

// From the page's construction to a usable main grid with the part's tone shown: the readiness
// probe as soon as the ports are open, the question answered at once, then the part's tone read over
// USB MIDI timing. The time is the user's wait; the program's
// is this thread's CPU time, as the loop sleeps between events.
void BM_StartUpToUsableMainPage(benchmark::State& state) {
    qRegisterMetaType<velmora::platform::MidiMessage>();
    velmora::bench::ProgramAndWire account;
    double messages = 0;
    for (auto _ : state) {
        velmora::sim::SimBackend backend;
        backend.Link().options.bytesPerSecond = velmora::sim::kUsbMidiBytesPerSecond;
        velmora::platform::ScriptedDialogs dialogs;
        velmora::platform::MemoryClipboard clipboard;
        velmora::platform::MemorySettings settings;
        velmora::platform::Services services{&backend, &dialogs, nullptr, &clipboard, &settings, 500, nullptr};
        NullNavigator navigator;
        dialogs.QueueAnswer(2);
        velmora::librarian::MainPage page(velmora::core::PageContext{&navigator, &services});
        page.OnNavigatedTo(QString());
        const auto usable = [&] {
            return page.requests->initDone && !page.requests->ChainRunning() && !page.requests->showCurrentToneReadFromI7 &&
                   page.gridMainPage->isVisibleTo(&page);
        };
        // The page's own tick wakes the loop every 10 ms; the guard only ends a start-up that hangs.
        bool hung = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] { hung = true; });
        guard.start(20000);
        while (!usable() && !hung) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        page.OnLeaving();
        if (hung) state.SkipWithError("the main page did not become usable");
        account.AddBytes(velmora::bench::WireBytes(backend));
        messages += static_cast<double>(backend.Wire().messagesFromProgram);
    }
    account.Report(state, velmora::bench::Per::MILLISECOND);
    state.counters["messages"] = messages / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartUpToUsableMainPage)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
