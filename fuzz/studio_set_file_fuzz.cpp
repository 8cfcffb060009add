// libFuzzer target over the studio-set file reader. The input is the file's bytes. A file either
// loads whole or is refused with a reason; and what loads is what the module takes: each of its
// messages is accepted by the simulated module, and over a complete studio set it saves and loads
// again to the same set.
#include "fuzz_input.h"
#include "sim/simulated_module.h"
#include "studioset/storage/studio_set_file.h"

#include <cstddef>
#include <cstdint>

namespace {

using velmora::fuzz::Require;
namespace studioset = velmora::studioset;
namespace model = velmora::model;

// The simulated module's initial studio set, read block by block, as the page holds it.
const model::StudioSet& ReadSet() {
    static const model::StudioSet set = [] {
        velmora::sim::SimulatedModule module;
        model::StudioSet read;
        for (const model::StudioSetBlock block : model::kStudioSetBlocks)
            for (int index = 0; index < model::CountOf(block); ++index) {
                const auto address = model::StudioSetBlockAddress(block, index);
                const auto size = velmora::core::SizeBytes(static_cast<std::uint32_t>(model::StudioSetBlockSize(block)));
                module.Receive(velmora::core::SystemExclusiveRQ1Message(*address, size),
                               [&](const velmora::platform::MidiMessage& reply) {
                                   read.Read(block, index, velmora::core::ReceivedData(reply));
                               });
            }
        return read;
    }();
    return set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = velmora::fuzz::Bytes(data, size);
    const studioset::StudioSetFileRead read = studioset::DeserializeStudioSet(bytes);
    Require(read.loaded.has_value() != !read.error.isEmpty(), "a studio-set file loads or says why not");
    if (!read.loaded) return 0;
    velmora::sim::SimulatedModule module;
    module.recordTraffic = false;
    for (const auto& m : read.loaded->Dt1Messages()) module.Receive(m, [](const velmora::platform::MidiMessage&) {});
    velmora::fuzz::RequireNothingRefused(module);
    const model::StudioSet merged = studioset::MergedStudioSet(ReadSet(), *read.loaded);
    Require(studioset::StudioSetFault(merged).isEmpty(), "a loaded file over a complete set leaves it complete");
    const QByteArray saved = studioset::SerializeStudioSet(merged);
    const studioset::StudioSetFileRead again = studioset::DeserializeStudioSet(saved);
    Require(again.loaded.has_value() && *again.loaded == merged, "a saved studio set loads to the same set");
    return 0;
}
