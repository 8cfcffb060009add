// Reading a tone file of 12 MB that is almost all elements no record names: the time, and the
// peak memory the reading takes above what the program held before.
#include "editor/files/tone_file_records.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace ed = velmora::editor;

constexpr qsizetype kFileBytes = 12 * 1024 * 1024;

// A PCM synth tone's file with unknown elements, nested three deep, inside its tone.
QByteArray FileOfUnknownElements() {
    ed::PCMData tone;
    tone.ToneData.emplace();
    tone.MFX.emplace();
    QByteArray text = ed::PCMData::Serialize(tone);
    const QByteArray piece = "<Unknown><Inner a=\"1\"><Leaf>some text</Leaf><Leaf/></Inner></Unknown>\r\n";
    QByteArray filler;
    filler.reserve(kFileBytes);
    while (filler.size() + piece.size() <= kFileBytes - text.size()) filler += piece;
    const qsizetype at = text.indexOf("<ToneData>") + qsizetype(sizeof("<ToneData>\r\n") - 1);
    text.insert(at, filler);
    return text;
}

// A field of /proc/self/status ("VmRSS", "VmHWM") in KiB; -1 when it cannot be read.
long StatusKiB(const char* field) {
    long value = -1;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::size_t n = std::strlen(field);
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, field, n) == 0 && line[n] == ':') value = std::strtol(line + n + 1, nullptr, 10);
        std::fclose(f);
    }
    return value;
}

// The peak resident memory of one reading above the memory held before it, in KiB; -1 when unknown.
// Measured in a child process whose high-water mark is reset first, so that what the benchmark
// process held at any earlier moment does not count.
long PeakOfOneReading(const QByteArray& file) {
    int link[2];
    if (pipe(link) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        ::close(link[0]);
        long peak = -1;
        if (FILE* reset = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", reset);  // resets the high-water mark to the present size
            std::fclose(reset);
            const long before = StatusKiB("VmRSS");
            const auto read = ed::PCMData::Deserialize(file);
            benchmark::DoNotOptimize(read);
            peak = StatusKiB("VmHWM") - before;
        }
        if (write(link[1], &peak, sizeof peak) != static_cast<ssize_t>(sizeof peak)) _exit(1);
        _exit(0);
    }
    ::close(link[1]);
    long peak = -1;
    if (child < 0 || read(link[0], &peak, sizeof peak) != static_cast<ssize_t>(sizeof peak)) peak = -1;
    ::close(link[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return peak;
}

void BM_ToneFileOfUnknownElements(benchmark::State& state) {
    const QByteArray file = FileOfUnknownElements();
    for (auto _ : state) {
        auto read = ed::PCMData::Deserialize(file);
        benchmark::DoNotOptimize(read);
    }
    const long peak = PeakOfOneReading(file);
    state.counters["file_MB"] = static_cast<double>(file.size()) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["peak_per_file_byte"] = static_cast<double>(peak) * 1024.0 / static_cast<double>(file.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * file.size());
}
BENCHMARK(BM_ToneFileOfUnknownElements)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
