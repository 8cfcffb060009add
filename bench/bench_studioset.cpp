// The studio-set page's full read: our own processing of its 55 replies, and the whole read over the
// in-process link at the USB MIDI rate with the module's answer time, against the wire's time for
// its bytes. The read asks the next block as soon as a reply is in, so it should take little more
// than the wire and the module's answers: the goal is 1.5 x (wire + 55 x the reply delay). Then
// the page itself as the user enters it with the names known: built, shown, reading with its
// progress bar and showing what it read.
#include "core/common_state.h"
#include "core/midi.h"
#include "platform/dialogs.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "sim/sim_backend.h"
#include "sim/simulated_module.h"
#include "studioset/read_cycle.h"
#include "studioset/studio_set_page.h"

#include "bench/bench_wire.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <deque>
#include <memory>
#include <vector>

namespace {

using velmora::core::Bytes;
using velmora::studioset::PageModel;
using velmora::studioset::ReadCycle;
using velmora::studioset::ReadKind;

constexpr int kFullReadRequests = 55;

// The cycle's own work: the replies are the module's, made once, and handed over at once.
void BM_StudioSetFullReadProcessing(benchmark::State& state) {
    velmora::sim::SimulatedModule module;
    // Every read asks the same requests in the same order: the module's answers, in that order.
    std::vector<Bytes> answers;
    std::size_t next = 0;
    std::deque<Bytes> replies;
    std::size_t requests = 0;
    const auto send = [&](const Bytes& request) {
        ++requests;
        if (next == answers.size())
            module.Receive(request, [&](const velmora::platform::MidiMessage& r) { answers.push_back(r); });
        if (next < answers.size()) replies.push_back(answers[next]);
        ++next;
        return true;
    };
    const auto read = [&](ReadCycle& cycle) {
        cycle.ReadAll(true);
        while (!replies.empty()) {
            const Bytes reply = std::move(replies.front());
            replies.pop_front();
            cycle.Reply(reply);
        }
    };
    {
        PageModel model;  // the module answers once; the timed reads get its answers at once
        ReadCycle cycle(model, send);
        read(cycle);
    }
    requests = 0;
    if (answers.size() != kFullReadRequests) state.SkipWithError("the module did not answer every request");
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<PageModel>();
        ReadCycle cycle(*model, send);
        next = 0;
        state.ResumeTiming();
        read(cycle);
        if (cycle.Running()) state.SkipWithError("the read did not end");
        benchmark::DoNotOptimize(model->set);
    }
    state.counters["requests"] = static_cast<double>(requests) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kFullReadRequests);
}
BENCHMARK(BM_StudioSetFullReadProcessing)->Unit(benchmark::kMicrosecond);

// The whole read on the simulated module at the USB link's rate, with the module's answer time
// (ms) as the argument; "read_ms" is the time from the first request to the last reply taken.
void BM_StudioSetFullReadOverUsb(benchmark::State& state) {
    const int delayMs = static_cast<int>(state.range(0));
    velmora::sim::SimBackend backend;
    backend.Link().options.bytesPerSecond = velmora::sim::kUsbMidiBytesPerSecond;
    backend.Link().options.replyDelayMs = delayMs;
    velmora::core::MIDI midi(backend, nullptr, nullptr, 0, 0);
    midi.Init();
    QCoreApplication::processEvents();
    PageModel model;
    ReadCycle cycle(model, [&](const Bytes& m) { return midi.SendSystemExclusive(m); });
    bool ended = false;
    QObject::connect(&cycle, &ReadCycle::Finished, [&](ReadKind) { ended = true; });
    QObject::connect(midi.midiInPort.get(), &velmora::platform::MidiIn::MessageReceived, &cycle,
                     [&](const velmora::platform::MidiMessage& m) { cycle.Reply(m); });
    const auto bytesBefore = velmora::bench::WireBytes(backend);
    const auto sentBefore = midi.MessagesSent();
    double readMs = 0;
    for (auto _ : state) {
        ended = false;
        QElapsedTimer clock;
        clock.start();
        cycle.ReadAll(true);
        while (!ended) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        readMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
    }
    const double n = static_cast<double>(state.iterations());
    const auto bytes = velmora::bench::WireBytes(backend) - bytesBefore;
    const double wireMs = velmora::bench::UsbWireMicros(bytes) / 1e3 / n;
    const double goalMs = 1.5 * (wireMs + kFullReadRequests * delayMs);
    state.counters["read_ms"] = readMs / n;
    state.counters["wire_ms"] = wireMs;
    state.counters["goal_ms"] = goalMs;
    state.counters["wire_bytes"] = static_cast<double>(bytes) / n;
    state.counters["requests"] = static_cast<double>(midi.MessagesSent() - sentBefore) / n;
    if (readMs / n > goalMs) state.SkipWithError("the read took longer than 1.5 x (wire + the module's answers)");
}
BENCHMARK(BM_StudioSetFullReadOverUsb)->Arg(0)->Arg(2)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The page from its building to the studio set shown and taking input, on the in-process module at
// the USB rate with the module's answer time (ms) as the argument. The names are known, so the
// entry is the studio set's number and the full read: 56 requests. program_ms is the page's own
// time (this thread's CPU time), wire_ms the wire's for the same bytes; goal_ms is
// 1.5 x (wire + the module's answers) + 20 ms, which the user's wait (the entry's real time) must
// keep. With the names unread the user agrees to read them, and the entry runs the name scan first.
void EnterStudioSetPage(benchmark::State& state, bool namesKnown) {
    const int delayMs = static_cast<int>(state.range(0));
    velmora::sim::SimBackend backend;
    backend.Link().options.bytesPerSecond = velmora::sim::kUsbMidiBytesPerSecond;
    backend.Link().options.replyDelayMs = delayMs;
    velmora::platform::MemorySettings settings;
    velmora::platform::ScriptedDialogs dialogs;
    velmora::platform::Services services{&backend, &dialogs, nullptr, nullptr, &settings, 50};
    auto common = std::make_shared<velmora::core::CommonState>();
    common->midi = std::make_unique<velmora::core::MIDI>(backend, nullptr, nullptr, 0, 0);
    common->midi->Init();
    if (namesKnown) common->studioSetNames.emplace(64, "INIT STUDIO     ");
    // The frame the page lives in, as the program's window holds every page.
    QWidget frame;
    frame.resize(1280, 800);
    frame.show();
    QCoreApplication::processEvents();
    std::unique_ptr<velmora::studioset::EditStudioSet> page;
    const auto enter = [&] {
        if (!namesKnown) {
            common->studioSetNames.reset();
            dialogs.QueueAnswer(0);  // "Read the names"
        }
        page = std::make_unique<velmora::studioset::EditStudioSet>(velmora::core::PageContext{nullptr, &services}, &frame);
        page->setGeometry(frame.rect());
        page->show();
        page->OnNavigatedTo(common);
        const bool shown = velmora::bench::RunUntil([&] { return page->readsShown > 0 && !page->Reading(); });
        // What the show at the end left for the event loop (its paint among it) belongs to the entry.
        QCoreApplication::processEvents();
        return shown;
    };
    const auto leave = [&] {
        page->OnLeaving();
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Once before the clock: the tables every page reads are built on first use.
    if (!enter()) state.SkipWithError("the page did not show the studio set");
    leave();
    velmora::bench::ProgramAndWire account;
    std::uint64_t requests = 0;
    double waitedMs = 0;
    for (auto _ : state) {
        const auto bytes = velmora::bench::WireBytes(backend);
        const auto sent = common->midi->MessagesSent();
        QElapsedTimer clock;
        clock.start();
        if (!enter()) state.SkipWithError("the page did not show the studio set");
        waitedMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        account.AddBytes(velmora::bench::WireBytes(backend) - bytes);
        requests += common->midi->MessagesSent() - sent;
        state.PauseTiming();
        account.Pause();
        leave();
        account.Resume();
        state.ResumeTiming();
    }
    account.Report(state, velmora::bench::Per::MILLISECOND);
    const double n = static_cast<double>(state.iterations());
    const double perEntry = static_cast<double>(requests) / n;
    const double goalMs = 1.5 * (state.counters["wire_ms"] + perEntry * delayMs) + 20;
    state.counters["requests"] = perEntry;
    state.counters["goal_ms"] = goalMs;
    if (waitedMs / n > goalMs)
        state.SkipWithError("the user waited longer than 1.5 x (wire + the module's answers) + 20 ms");
}
void BM_StudioSetPageEntry(benchmark::State& state) { EnterStudioSetPage(state, true); }
void BM_StudioSetPageEntryNamesUnread(benchmark::State& state) { EnterStudioSetPage(state, false); }
BENCHMARK(BM_StudioSetPageEntry)->Arg(0)->Arg(2)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
// Every selection of the scan is counted among the requests although the module does not answer it:
// with no answer time the goal is the same.
BENCHMARK(BM_StudioSetPageEntryNamesUnread)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
