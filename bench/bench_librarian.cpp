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
#include "librarian/tone_browser.h"
#include "sim/sim_backend.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

using velmora::librarian::ToneBrowser;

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

// One empty PCM synth slot's reply, handled and the next slot's request built (no port: the
// sending costs nothing here).
void BM_ScanReplyProcessing(benchmark::State& state) {
    using velmora::librarian::ModuleRequests;
    auto common = std::make_shared<velmora::core::CommonState>();
    ModuleRequests requests(common);
    const std::uint8_t address[4] = {0x1C, 0x60, 0x00, 0x00};
    const std::uint8_t name[12] = {'I', 'N', 'I', 'T', ' ', 'T', 'O', 'N', 'E', ' ', ' ', ' '};
    const auto reply = velmora::core::SystemExclusiveDT1Message(address, name);
    requests.StartUserToneScan(true);
    for (auto _ : state) {
        if (requests.queryType != ModuleRequests::QueryType::PCM_SYNTH_TONE_COMMON) {
            state.PauseTiming();
            requests.scanning = false;
            requests.StartUserToneScan(true);
            state.ResumeTiming();
        }
        requests.MidiInPort_MessageReceived(reply);
    }
}
BENCHMARK(BM_ScanReplyProcessing)->Unit(benchmark::kMicrosecond);

struct NullNavigator : velmora::core::Navigator {
    void Navigate(velmora::core::PageKind, velmora::core::NavParam) override {}
};

// From the page's construction to a usable main grid with the part's tone shown: the readiness
// probe (first after 100 ticks of 10 ms, as the module's start-up asks), the question answered at
// once, then the part's tone read over USB MIDI timing.
void BM_StartUpToUsableMainPage(benchmark::State& state) {
    qRegisterMetaType<velmora::platform::MidiMessage>();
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
        QElapsedTimer limit;
        limit.start();
        while (!(page.requests->initDone && !page.requests->ChainRunning() && !page.requests->showCurrentToneReadFromI7 &&
                 page.gridMainPage->isVisibleTo(&page)) &&
               limit.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        page.OnLeaving();
        state.counters["messages"] = static_cast<double>(backend.Wire().messagesFromProgram);
    }
}
BENCHMARK(BM_StartUpToUsableMainPage)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
