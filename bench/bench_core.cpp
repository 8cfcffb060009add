#include "catalogue/tone_list.h"
#include "core/received_data.h"
#include "core/sysex.h"

#include <benchmark/benchmark.h>

namespace {

// The first tone list of a process parses the 6,023 preset rows, which every later list shares: this
// parse is part of the start-up a user waits for. Each parse's rows are let go off the clock while
// the next parse's are alive: freed on the clock, the figure was the allocator's giving the memory
// back (and taking it from the system again), which depends on what ran before in the process.
void BM_ToneListBuild(benchmark::State& state) {
    std::vector<velmora::catalogue::ToneRow> last;
    for (auto _ : state) {
        auto presets = velmora::catalogue::ParsePresetRows();
        benchmark::DoNotOptimize(presets.data());
        state.PauseTiming();
        last = std::move(presets);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(last.size());
}
BENCHMARK(BM_ToneListBuild)->Unit(benchmark::kMillisecond);

void BM_BuildRq1(benchmark::State& state) {
    const std::uint8_t address[4] = {0x19, 0x00, 0x00, 0x00};
    const std::uint8_t size[4] = {0x00, 0x00, 0x00, 0x50};
    for (auto _ : state) benchmark::DoNotOptimize(velmora::core::SystemExclusiveRQ1Message(address, size));
}
BENCHMARK(BM_BuildRq1);

void BM_BuildDt1(benchmark::State& state) {
    const std::uint8_t address[4] = {0x19, 0x00, 0x00, 0x00};
    std::vector<std::uint8_t> data(static_cast<std::size_t>(state.range(0)), 0x40);
    for (auto _ : state) benchmark::DoNotOptimize(velmora::core::SystemExclusiveDT1Message(address, data));
}
BENCHMARK(BM_BuildDt1)->Arg(1)->Arg(158);

void BM_ReadEveryField300(benchmark::State& state) {
    const std::uint8_t address[4] = {0x19, 0x00, 0x00, 0x00};
    std::vector<std::uint8_t> data(300);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i % 16);
    const velmora::core::ReceivedData reply(velmora::core::SystemExclusiveDT1Message(address, data));
    for (auto _ : state) {
        unsigned sum = 0;
        for (int i = 0; i < 300; ++i) sum += reply.GetByte(i);
        for (int i = 0; i < 300; i += 4) sum += reply.Get4Byte(i);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadEveryField300);

}  // namespace
