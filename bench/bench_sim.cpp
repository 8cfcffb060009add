// The simulated module's own cost, which a test must never wait for, and a full tone read through
// the in-process link with the USB MIDI timing model: the modelled wire time next to our own time.
#include "sim/framing.h"
#include "sim/sim_backend.h"
#include "sim/simulated_module.h"

#include "bench/bench_wire.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using velmora::sim::Address;
using velmora::sim::MakeRq1;
using velmora::sim::SizeBytes;

// The largest block the module answers: a PCM drum kit key partial (195 bytes).
void BM_SimAnswerLargestBlock(benchmark::State& state) {
    velmora::sim::SimulatedModule module;
    module.LoadTone(0, 86, 64, 0);
    const auto request = MakeRq1({0x19, 0x10, 0x10, 0x00}, SizeBytes(0x143));
    std::size_t bytes = 0;
    for (auto _ : state) {
        module.Receive(request, [&](const velmora::platform::MidiMessage& reply) { bytes = reply.size(); });
        module.received.clear();
    }
    if (bytes != 13 + 195) state.SkipWithError("the module did not answer the whole block");
}
BENCHMARK(BM_SimAnswerLargestBlock);

// Reads the eight blocks of a PCM synth tone as the tone editor does: each request goes out when
// the previous reply is in. "wire_ms" is what the exchange takes on the module's USB port;
// "program_ms" is our processing (framing, module, event loop).
void BM_SimReadPcmSynthToneOverUsbModel(benchmark::State& state) {
    struct Block {
        Address address;
        std::uint32_t size;
    };
    const Block blocks[] = {{{0x19, 0x00, 0x00, 0x00}, 0x50},  {{0x19, 0x00, 0x02, 0x00}, 0x111},
                            {{0x19, 0x00, 0x10, 0x00}, 0x29},  {{0x19, 0x00, 0x20, 0x00}, 0x11A},
                            {{0x19, 0x00, 0x22, 0x00}, 0x11A}, {{0x19, 0x00, 0x24, 0x00}, 0x11A},
                            {{0x19, 0x00, 0x26, 0x00}, 0x11A}, {{0x19, 0x00, 0x30, 0x00}, 0x3C}};
    velmora::sim::SimBackend backend;
    backend.Module().LoadTone(0, 87, 64, 0);
    auto& options = backend.Link().options;
    options.bytesPerSecond = velmora::sim::kUsbMidiBytesPerSecond;
    options.waitForWire = false;  // account the wire time, do not sleep it
    auto out = backend.OpenOutput(backend.ListPorts(velmora::platform::PortDirection::OUTPUT)[0]);
    auto in = backend.OpenInput(backend.ListPorts(velmora::platform::PortDirection::INPUT)[0]);
    std::size_t next = 0;
    std::size_t replies = 0;
    QObject context;
    QObject::connect(in.get(), &velmora::platform::MidiIn::MessageReceived, &context, [&](const velmora::platform::MidiMessage&) {
        ++replies;
        if (next < std::size(blocks)) {
            out->Send(MakeRq1(blocks[next].address, SizeBytes(blocks[next].size)));
            ++next;
        }
    });
    const auto bytesBefore = velmora::bench::WireBytes(backend);
    velmora::bench::ProgramAndWire account;
    for (auto _ : state) {
        next = 1;
        replies = 0;
        out->Send(MakeRq1(blocks[0].address, SizeBytes(blocks[0].size)));
        while (replies < std::size(blocks)) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        backend.Module().received.clear();
    }
    if (!backend.Module().rejected.empty() || !backend.Module().unanswered.empty())
        state.SkipWithError("the module refused a request");
    account.AddBytes(velmora::bench::WireBytes(backend) - bytesBefore);
    account.Report(state, velmora::bench::Per::MILLISECOND);
    state.counters["requests"] = static_cast<double>(std::size(blocks));
}
BENCHMARK(BM_SimReadPcmSynthToneOverUsbModel)->Unit(benchmark::kMillisecond);

}  // namespace
