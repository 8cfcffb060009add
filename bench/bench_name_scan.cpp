// The scan of the 64 studio-set names, as the main page's "Studio Sets" group and the studio-set
// editor's entry run it: 64 selections and name requests, the selection back and the closing
// question, on the simulated module at the USB or the DIN rate with the module's answer time. The
// user waits from the first request until the names are handed out; the goal is
// 1.5 x (wire + the module's answers) + 20 ms, and the real time is what is judged.
#include "core/common_state.h"
#include "core/midi.h"
#include "core/sysex.h"
#include "requests/module_requests.h"
#include "sim/sim_backend.h"
#include "sim/sim_link.h"

#include "bench/bench_loop.h"
#include "bench/bench_wire.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

namespace {

// Arguments: the link's rate (0 USB, 1 DIN) and the module's answer time in ms.
void BM_StudioSetNameScan(benchmark::State& state) {
    const bool din = state.range(0) == 1;
    const int delayMs = static_cast<int>(state.range(1));
    const int bytesPerSecond = din ? velmora::sim::kDinMidiBytesPerSecond : velmora::sim::kUsbMidiBytesPerSecond;
    velmora::sim::SimBackend backend;
    backend.Link().options.bytesPerSecond = bytesPerSecond;
    backend.Link().options.replyDelayMs = delayMs;
    auto common = std::make_shared<velmora::core::CommonState>();
    common->midi = std::make_unique<velmora::core::MIDI>(backend, nullptr, nullptr, 0, 0);
    common->midi->Init();
    if (!velmora::bench::RunUntil([&] { return common->midi->BothPortsOpen(); }))
        state.SkipWithError("the ports did not open");
    velmora::requests::ModuleRequests requests(common);
    QObject::connect(common->midi->midiInPort.get(), &velmora::platform::MidiIn::MessageReceived, &requests,
                     &velmora::requests::ModuleRequests::MidiInPort_MessageReceived);
    requests.initDone = true;
    // The page's 10 ms timer, which times requests out.
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &requests, &velmora::requests::ModuleRequests::Tick);
    tick.start(10);
    const auto bytesBefore = velmora::bench::WireBytes(backend);
    const auto receivedBefore = backend.Module().received.size();
    double waitedMs = 0;
    for (auto _ : state) {
        requests.studioSetNamesJustRead = false;
        common->studioSetNames.emplace();
        QElapsedTimer clock;
        clock.start();
        if (!requests.QueryCurrentStudioSetNumber(true)) state.SkipWithError("the scan did not start");
        if (!velmora::bench::RunUntil([&] { return requests.studioSetNamesJustRead; }, 60000))
            state.SkipWithError("the names were not read");
        waitedMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        // A scan still settling would take the next one's first answer: let it end before the next.
        velmora::bench::RunUntil([&] { return !requests.ChainRunning(); }, 5000);
    }
    const double n = static_cast<double>(state.iterations());
    const auto bytes = velmora::bench::WireBytes(backend) - bytesBefore;
    const double wireMs = 1e3 * static_cast<double>(bytes) / bytesPerSecond / n;
    // The module answers requests only, not the selections.
    const auto& received = backend.Module().received;
    std::size_t requestsSent = 0;
    for (std::size_t i = receivedBefore; i < received.size(); ++i)
        if (received[i].size() == velmora::core::RQ1_BYTES && received[i][6] == velmora::core::COMMAND_RQ1) ++requestsSent;
    const double answers = static_cast<double>(requestsSent) / n;
    const double goalMs = 1.5 * (wireMs + answers * delayMs) + 20;
    state.counters["waited_ms"] = waitedMs / n;
    state.counters["wire_ms"] = wireMs;
    state.counters["goal_ms"] = goalMs;
    state.counters["requests"] = answers;
    if (backend.Module().rejected.size() != 0) state.SkipWithError("the module refused a message");
    if (waitedMs / n > goalMs) state.SkipWithError("the user waited longer than 1.5 x (wire + answers) + 20 ms");
}
BENCHMARK(BM_StudioSetNameScan)
    ->ArgsProduct({{0, 1}, {0, 2}})
    ->ArgNames({"din", "answer_ms"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
