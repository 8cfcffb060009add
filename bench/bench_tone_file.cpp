// Reading a tone file of 12 MB that is almost all elements no record names: the time, and the
// peak memory the reading takes above what the program held before.
#include "bench/bench_memory.h"
#include "editor/files/tone_file_records.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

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

void BM_ToneFileOfUnknownElements(benchmark::State& state) {
    const QByteArray file = FileOfUnknownElements();
    for (auto _ : state) {
        auto read = ed::PCMData::Deserialize(file);
        benchmark::DoNotOptimize(read);
    }
    const long peak = velmora::bench::PeakOfOneCall([&file] {
        const auto read = ed::PCMData::Deserialize(file);
        benchmark::DoNotOptimize(read);
    });
    state.counters["file_MB"] = static_cast<double>(file.size()) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["peak_per_file_byte"] = static_cast<double>(peak) * 1024.0 / static_cast<double>(file.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * file.size());
}
BENCHMARK(BM_ToneFileOfUnknownElements)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
