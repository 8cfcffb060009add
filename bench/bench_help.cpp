// The parameter help: the edit page builds the whole help table each time it is made, and every
// focus change looks one key up.
#include "help/help.h"

#include <benchmark/benchmark.h>

namespace {

using namespace velmora::help;

void BM_HelpBuildTable(benchmark::State& state) {
    for (auto _ : state) {
        Help help;
        benchmark::DoNotOptimize(&help);
    }
}
BENCHMARK(BM_HelpBuildTable);

// A focus change on every MFX control of every row, with and without a per-choice sub-item.
void BM_HelpShowMfxKeys(benchmark::State& state) {
    Help help;
    for (auto _ : state) {
        for (std::uint8_t row = 0; row < kMfxPageRowCount; ++row)
            for (std::uint8_t item = 0; item < 20; ++item) help.Show(kMfxToneType, row, item, item % 3);
        benchmark::DoNotOptimize(help.LastShown());
    }
    state.SetItemsProcessed(state.iterations() * kMfxPageRowCount * 20);
}
BENCHMARK(BM_HelpShowMfxKeys);

}  // namespace
