// The motional-surround page's own work per pointer step and per arrangement store, apart from the
// widgets: every pointer move over a dragged part runs one step, every release one write and every
// visit one read.
#include "core/midi.h"
#include "sim/sim_backend.h"
#include "surround/part_in_surround.h"
#include "surround/surround_model.h"

#include "bench/bench_wire.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

using velmora::surround::SurroundModel;

void BM_SurroundDragStep(benchmark::State& state) {
    velmora::sim::SimBackend backend;
    velmora::core::MIDI midi(backend, nullptr, nullptr, 0, 0);
    midi.Init();
    SurroundModel model;
    model.ReadArrangement(u"");
    model.CalculatePaddingAndWindowSize(702, 648);
    model.SetCurrentControl(4, {351, 324});
    float step = 1;
    const auto bytesBefore = velmora::bench::WireBytes(backend);
    velmora::bench::ProgramAndWire account;
    for (auto _ : state) {
        // Back and forth, with the far end beyond the edge so that the clamp takes part.
        step = -step;
        const auto messages = model.MoveCurrentButton(4, {351 + 400 * step, 324 + 3 * step});
        midi.SendControlChange(messages->leftRight.channel, messages->leftRight.controller, messages->leftRight.value);
        midi.SendControlChange(messages->frontBack.channel, messages->frontBack.controller, messages->frontBack.value);
        if (backend.Module().received.size() > 4096) backend.Module().received.clear();
    }
    account.AddBytes(velmora::bench::WireBytes(backend) - bytesBefore);
    account.Report(state, velmora::bench::Per::MICROSECOND);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SurroundDragStep);

void BM_SurroundArrangementReadWrite(benchmark::State& state) {
    QStringList records;
    for (int i = 0; i < velmora::surround::PART_COUNT; ++i)
        records << QStringLiteral("%1.5|%2|%3.5|%4|%5|%6|True|False|Part label %7")
                       .arg(100 + i * 20)
                       .arg(40 + i * 30)
                       .arg(570 - i * 20)
                       .arg(580 - i * 30)
                       .arg(116 + i * 20)
                       .arg(54 + i * 30)
                       .arg(i + 1);
    const QString text = records.join(velmora::surround::RECORD_SEPARATOR);
    for (auto _ : state) {
        SurroundModel model;
        model.ReadArrangement(text);
        const QString written = model.MakeSaveString();
        benchmark::DoNotOptimize(written.size());
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_SurroundArrangementReadWrite);

}  // namespace
