#pragma once
// The program's time beside the wire's for the same bytes, reported the same way by every benchmark
// of a path that talks to the module: a user waits for whichever is longer, so only the program's
// share is ours to make smaller.
#include "bench/bench_loop.h"
#include "sim/sim_backend.h"
#include "sim/sim_link.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace velmora::bench {

// This thread's CPU time: what the program spent, leaving out the time it slept waiting for the wire.
inline double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Every byte the simulated module was handed and gave back so far.
inline std::uint64_t WireBytes(sim::SimBackend& backend) {
    return backend.Wire().bytesFromProgram + backend.Wire().bytesToProgram;
}

// The time those bytes take on the module's USB MIDI port.
inline double UsbWireMicros(std::uint64_t bytes) {
    return 1e6 * static_cast<double>(bytes) / sim::kUsbMidiBytesPerSecond;
}

enum class Per { MILLISECOND, MICROSECOND };

// Sums the program's time and the wire's bytes over a benchmark's iterations and reports both per
// iteration as program_ms and wire_ms (or program_us and wire_us), with wire_bytes and how many
// times the program's time the wire takes ("wire/program").
class ProgramAndWire {
public:
    // Starts the program's clock: this thread's CPU time from here to Report, less the pauses.
    ProgramAndWire() : cpuStart(ThreadCpuMicros()) {}

    void AddBytes(std::uint64_t n) { bytes += n; }
    // Beside the benchmark's own PauseTiming and ResumeTiming: what they leave out is no program time.
    void Pause() { pausedAt = ThreadCpuMicros(); }
    void Resume() { paused += ThreadCpuMicros() - pausedAt; }

    void Report(benchmark::State& state, Per per) const {
        const double n = static_cast<double>(state.iterations());
        if (n == 0) return;
        const double scale = per == Per::MILLISECOND ? 1e-3 : 1.0;
        const std::string suffix = per == Per::MILLISECOND ? "_ms" : "_us";
        const double program = (ThreadCpuMicros() - cpuStart - paused) / n;
        const double wire = UsbWireMicros(bytes) / n;
        state.counters["program" + suffix] = program * scale;
        state.counters["wire" + suffix] = wire * scale;
        state.counters["wire_bytes"] = static_cast<double>(bytes) / n;
        if (program > 0) state.counters["wire/program"] = wire / program;
    }

private:
    double cpuStart;
    double pausedAt = 0, paused = 0;
    std::uint64_t bytes = 0;
};

}  // namespace velmora::bench
