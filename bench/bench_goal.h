#pragma once
// The user's wait in a benchmark, on the wall clock, held to the goal it reports: a benchmark over its
// goal fails, as a test does, rather than only print a figure nobody compares.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <cstdio>
#include <string>

namespace velmora::bench {

// Sums the parts of the iterations the user waits through (Start to Stop).
class UserWait {
public:
    void Start() { clock.start(); }
    void Stop() { waitedMs += static_cast<double>(clock.nsecsElapsed()) / 1e6; }
    // Reports `goalMs` as goal_ms and fails the benchmark, saying `over` and both figures, when the
    // mean wait of an iteration was longer.
    void HoldTo(benchmark::State& state, double goalMs, const std::string& over) const {
        state.counters["goal_ms"] = goalMs;
        if (state.error_occurred() || state.iterations() == 0) return;
        const double meanMs = waitedMs / static_cast<double>(state.iterations());
        if (meanMs <= goalMs) return;
        // An error hides the counters: the message carries the two figures.
        char figures[64];
        std::snprintf(figures, sizeof figures, " (%.1f ms against %.1f ms)", meanMs, goalMs);
        state.SkipWithError((over + figures).c_str());
    }

private:
    QElapsedTimer clock;
    double waitedMs = 0;
};

}  // namespace velmora::bench
