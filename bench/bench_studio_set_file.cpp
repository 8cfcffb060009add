// Reading a studio-set file of 4 MB, the most a studio-set file may hold, that is almost all
// elements no studio set has: the time, and the peak memory the read takes above what the program
// held before, the file's own bytes included.
#include "bench/bench_memory.h"
#include "sim/simulated_module.h"
#include "studioset/storage/studio_set_file.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace {

namespace ss = velmora::studioset;
namespace model = velmora::model;

// The simulated module's studio set, every block as the module would send it.
model::StudioSet ReadSet() {
    const velmora::sim::SimulatedModule module;
    model::StudioSet set;
    for (const model::StudioSetBlock block : model::kStudioSetBlocks)
        for (int index = 0; index < model::CountOf(block); ++index) {
            const auto address = *model::StudioSetBlockAddress(block, index);
            const auto bytes = module.Bytes(address, static_cast<std::uint32_t>(model::StudioSetBlockSize(block)));
            set.Read(block, index, velmora::core::ReceivedData(velmora::core::SystemExclusiveDT1Message(address, bytes)));
        }
    return set;
}

// The studio set's file with unknown elements between its blocks and inside one: short ones, many
// to the megabyte, nested three deep.
QByteArray FileOfUnknownElements() {
    QByteArray text = ss::SerializeStudioSet(ReadSet());
    const QByteArray piece = "<u><v a=\"1\"><w>text</w><w/></v><x/></u>\r\n";
    const qsizetype room = ss::kMaxStudioSetFileBytes - text.size();
    QByteArray filler;
    filler.reserve(room / 2);
    while (filler.size() + piece.size() <= room / 2) filler += piece;
    text.insert(text.indexOf("<MasterEQ>"), filler);
    text.insert(text.indexOf("<EQHighFreq>"), filler);
    return text;
}

void BM_StudioSetFileOfUnknownElements(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unknown.xml"));
    qint64 fileBytes = 0;
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("the file could not be written");
            return;
        }
        fileBytes = f.write(FileOfUnknownElements());
    }
    bool loaded = false;
    for (auto _ : state) {
        const ss::StudioSetFileRead read = ss::LoadStudioSetFile(path);
        loaded = read.loaded.has_value();
        benchmark::DoNotOptimize(read);
    }
    if (!loaded) state.SkipWithError("the file was not loaded");
    const long peak = velmora::bench::PeakOfOneCall([&path] {
        const auto read = ss::LoadStudioSetFile(path);
        benchmark::DoNotOptimize(read);
    });
    const auto bytes = static_cast<double>(fileBytes);
    state.counters["file_MB"] = bytes / (1024.0 * 1024.0);
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["peak_per_file_byte"] = static_cast<double>(peak) * 1024.0 / bytes;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * fileBytes);
}
BENCHMARK(BM_StudioSetFileOfUnknownElements)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
