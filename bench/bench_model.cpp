// Building the tone records from the module's replies: what the tone editor does for every reply of
// its read chain, and the MFX block with its numbered parameters, which builds the MFX type table's
// view and the value texts of every parameter of the type.
#include "core/received_data.h"
#include "core/sysex.h"
#include "model/common_mfx.h"
#include "model/pcm_drum_kit.h"
#include "model/pcm_synth_tone.h"
#include "model/supernatural_acoustic_tone.h"
#include "model/supernatural_drum_kit.h"
#include "model/supernatural_synth_tone.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using namespace velmora;

// A reply of `size` data bytes with values that vary, as a real block's do.
core::Bytes Reply(std::uint32_t size) {
    std::vector<std::uint8_t> data(size);
    for (std::uint32_t k = 0; k < size; ++k) data[k] = static_cast<std::uint8_t>((k * 7 + 3) % 16);
    return core::SystemExclusiveDT1Message(core::Address{0x19, 0x00, 0x00, 0x00}, data);
}

core::Bytes MfxReply(std::uint8_t type) {
    core::Bytes m = Reply(145);
    m[core::DT1_DATA_START] = type;
    core::CheckSum(m);
    return m;
}

// Each reply is wrapped as the tone editor wraps it, then turned into its record.
template <class Record>
void BuildRecord(benchmark::State& state, std::uint32_t blockBytes) {
    const core::Bytes reply = Reply(blockBytes);
    for (auto _ : state) {
        const core::ReceivedData data(reply);
        Record record(data);
        benchmark::DoNotOptimize(&record);
    }
}

// The whole read chain of each tone type, as the editor stores it into its container.
void BM_BuildPCMSynthTone(benchmark::State& state) {
    const core::Bytes common = Reply(80), pmt = Reply(41), partial = Reply(154), common2 = Reply(60);
    for (auto _ : state) {
        model::PCMSynthTone tone{core::ReceivedData(common)};
        tone.pCMSynthTonePMT.emplace(core::ReceivedData(pmt));
        tone.pCMSynthTonePartial = model::PCMSynthTonePartial(core::ReceivedData(partial));
        tone.pCMSynthToneCommon2.emplace(core::ReceivedData(common2));
        benchmark::DoNotOptimize(&tone);
    }
}
BENCHMARK(BM_BuildPCMSynthTone);

void BM_BuildPCMDrumKit(benchmark::State& state) {
    const core::Bytes common = Reply(18), compEq = Reply(84), partial = Reply(195), common2 = Reply(50);
    for (auto _ : state) {
        model::PCMDrumKit kit{core::ReceivedData(common)};
        kit.pCMDrumKitCommonCompEQ.emplace(core::ReceivedData(compEq));
        kit.pCMDrumKitPartial = model::PCMDrumKitPartial(core::ReceivedData(partial));
        kit.pCMDrumKitCommon2.emplace(core::ReceivedData(common2));
        benchmark::DoNotOptimize(&kit);
    }
}
BENCHMARK(BM_BuildPCMDrumKit);

void BM_BuildSuperNATURALSynthTone(benchmark::State& state) {
    const core::Bytes undocumented = Reply(37), common = Reply(64), partial = Reply(61), misc = Reply(7);
    for (auto _ : state) {
        model::Undocumented_Parameters raw{core::ReceivedData(undocumented)};
        model::SuperNATURALSynthTone tone{core::ReceivedData(common)};
        tone.superNATURALSynthTonePartial.emplace(core::ReceivedData(partial));
        tone.superNATURALSynthToneMisc.emplace(core::ReceivedData(misc));
        benchmark::DoNotOptimize(&raw);
        benchmark::DoNotOptimize(&tone);
    }
}
BENCHMARK(BM_BuildSuperNATURALSynthTone);

void BM_BuildSuperNATURALAcousticTone(benchmark::State& state) {
    BuildRecord<model::SuperNATURALAcousticTone>(state, 70);
}
BENCHMARK(BM_BuildSuperNATURALAcousticTone);

void BM_BuildSuperNATURALDrumKit(benchmark::State& state) {
    const core::Bytes common = Reply(20), compEq = Reply(84), key = Reply(19);
    for (auto _ : state) {
        model::SuperNATURALDrumKit kit{core::ReceivedData(common)};
        kit.superNATURALDrumKitCommonCompEQ.emplace(core::ReceivedData(compEq));
        kit.superNATURALDrumKitKey.emplace(core::ReceivedData(key));
        benchmark::DoNotOptimize(&kit);
    }
}
BENCHMARK(BM_BuildSuperNATURALDrumKit);

// The MFX block of a type with no parameters, one with a full first page (34: 15 parameters with
// value texts), one with three page rows (4: 25 parameters), and an unknown type.
void BM_BuildCommonMFX(benchmark::State& state) {
    const core::Bytes reply = MfxReply(static_cast<std::uint8_t>(state.range(0)));
    { model::CommonMFX warm{core::ReceivedData(reply)}; }
    for (auto _ : state) {
        model::CommonMFX mfx{core::ReceivedData(reply)};
        benchmark::DoNotOptimize(&mfx);
    }
}
BENCHMARK(BM_BuildCommonMFX)->Arg(0)->Arg(34)->Arg(4)->Arg(70);

}  // namespace
