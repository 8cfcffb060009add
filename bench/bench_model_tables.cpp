// Building the tone editor's reference tables: the edit page makes every one of them each time
// it is made, and the MFX block record makes its own MFX type table for every reply.
#include "model/name_tables.h"
#include "model/numbered_parameter_values.h"
#include "model/numbered_parameters_content.h"
#include "model/parameter_sets.h"
#include "model/super_natural_acoustic_instrument_list.h"
#include "model/super_natural_acoustic_tone_variations.h"

#include <benchmark/benchmark.h>

namespace {

using namespace velmora::model;

// The first build of each table parses its embedded data once per process; the loops measure
// what every later page build costs.
template <typename Table>
void BM_Build(benchmark::State& state) {
    { Table warm; }
    for (auto _ : state) {
        Table table;
        benchmark::DoNotOptimize(&table);
    }
}
BENCHMARK(BM_Build<NumberedParametersContent>)->Name("BM_Build/NumberedParametersContent");
BENCHMARK(BM_Build<NumberedParameterValues>)->Name("BM_Build/NumberedParameterValues");
BENCHMARK(BM_Build<PCMWaveNames>)->Name("BM_Build/PCMWaveNames");
BENCHMARK(BM_Build<SuperNaturalSynthToneWaveNames>)->Name("BM_Build/SuperNaturalSynthToneWaveNames");
BENCHMARK(BM_Build<Phrases>)->Name("BM_Build/Phrases");
BENCHMARK(BM_Build<SuperNATURALAcousticToneVariations>)->Name("BM_Build/SuperNATURALAcousticToneVariations");
BENCHMARK(BM_Build<SuperNaturalAcousticInstrumentList>)->Name("BM_Build/SuperNaturalAcousticInstrumentList");

// What the edit page's constructor does: all of them at once.
void BM_BuildEveryReferenceTable(benchmark::State& state) {
    {
        NumberedParametersContent a;
        NumberedParameterValues b;
        PCMWaveNames c;
        SuperNaturalSynthToneWaveNames d;
        Phrases e;
        SuperNATURALAcousticToneVariations f;
        SuperNaturalAcousticInstrumentList g;
    }
    for (auto _ : state) {
        NumberedParametersContent content;
        NumberedParameterValues values;
        PCMWaveNames waveNames;
        SuperNaturalSynthToneWaveNames snWaveNames;
        Phrases phrases;
        SuperNATURALAcousticToneVariations variations;
        SuperNaturalAcousticInstrumentList instruments;
        benchmark::DoNotOptimize(&content);
        benchmark::DoNotOptimize(&instruments);
    }
}
BENCHMARK(BM_BuildEveryReferenceTable);

// The value texts each MFX parameter is given when a block is read.
void BM_GetNumberedParameter(benchmark::State& state) {
    ParameterSets sets;
    const auto type = static_cast<PARAMETER_TYPE>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(sets.GetNumberedParameter(type));
}
BENCHMARK(BM_GetNumberedParameter)->Arg(COMBOBOX_NOTE_LENGTH)->Arg(COMBOBOX_TONE_NAMES)->Arg(SLIDER_0_TO_127);

}  // namespace
