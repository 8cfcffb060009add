// libFuzzer target over the simulated module's fixture reader (sim/fixture_format.md). The input is
// the fixture's text. A fixture loads, or it is refused with its first bad line and the module
// stays as it was; the module takes nothing from a fixture that it would refuse over the wire.
#include "fuzz_input.h"
#include "sim/simulated_module.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using velmora::fuzz::Require;

const velmora::sim::SimulatedModule& Pristine() {
    static const velmora::sim::SimulatedModule module = [] {
        velmora::sim::SimulatedModule m;
        m.LogTo("");
        return m;
    }();
    return module;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Assigned, not made anew: the module's memory is reused from run to run.
    static velmora::sim::SimulatedModule module;
    module = Pristine();
    const std::string error = module.SeedFromFixture(std::string_view(reinterpret_cast<const char*>(data), size));
    Require(error.empty() || error.rfind("line ", 0) == 0, "a refused fixture names its line");
    Require(module.rejected.empty(), "a fixture leaves no refused message behind");
    if (!error.empty()) {
        Require(module.PartToneName(0) == Pristine().PartToneName(0) &&
                    module.CurrentStudioSet() == Pristine().CurrentStudioSet(),
                "a refused fixture changes nothing");
    }
    return 0;
}
