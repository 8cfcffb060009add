// The parameter help: the edit page builds the whole help table each time it is made, and every
// focus change looks one key up.
#include "help/help.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace velmora::help;

void BM_HelpBuildTable(benchmark::State& state) {
    for (auto _ : state) {
        Help help;
        benchmark::DoNotOptimize(&help);
    }
}
BENCHMARK(BM_HelpBuildTable);

// A focus change on every MFX control of every row, with and without a per-choice sub-item, and on a
// name the row does not hold.
void BM_HelpShowMfxKeys(benchmark::State& state) {
    Help help;
    std::vector<std::pair<std::uint8_t, std::string>> keys;
    for (std::uint8_t row = 0; row < kMfxPageRowCount; ++row) {
        for (const HelpEntries& e : help.Table().Controls(kMfxToneType, row)) keys.emplace_back(row, e.control);
        keys.emplace_back(row, "MFX_NO_SUCH_PARAMETER");
    }
    for (auto _ : state) {
        std::uint8_t sub = 0;
        for (const auto& [row, control] : keys) help.Show(kMfxToneType, row, control, sub++ % 3);
        benchmark::DoNotOptimize(help.LastShown());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_HelpShowMfxKeys);

}  // namespace
