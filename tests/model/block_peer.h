#pragma once
// A stand-in for the module that holds one block as the module's map lays it out: it takes DT1
// writes of whole parameters within their ranges (refusing and recording anything else) and
// answers an RQ1 for the block with one DT1 of the block's bytes.
#include "core/sysex.h"
#include "module_map.h"

#include <string>
#include <vector>

namespace velmora::test {

class BlockPeer {
public:
    BlockPeer(const MapBlock& block, core::Address base)
        : block(block), base(base), memory(static_cast<std::size_t>(block.size), 0) {}

    void Receive(const core::Bytes& message) {
        const auto address = core::MessageAddress(message);
        if (!core::IsIntegraDt1(message) || !address) return Reject("not a DT1 of the module");
        const long long offset = static_cast<long long>(core::SevenBitValue(*address)) - core::SevenBitValue(base);
        const std::size_t count = message.size() - core::DT1_OVERHEAD_BYTES;
        const MapParameter* p = nullptr;
        for (const auto& candidate : block.parameters)
            if (candidate.offset == offset) p = &candidate;
        if (p == nullptr || static_cast<int>(count) != p->size) return Reject("not one whole parameter");
        const auto* data = message.data() + core::DT1_DATA_START;
        long long value = 0;
        if (p->encoding == "7bit") value = data[0];
        if (p->encoding == "nib2" || p->encoding == "nib4")
            for (std::size_t k = 0; k < count; ++k) value = value * 16 + data[k];
        for (std::size_t k = 0; k < count; ++k) {
            const int byte = data[k];
            if (p->encoding == "ascii" && (byte < p->min || byte > p->max)) return Reject("character out of range");
        }
        if (p->encoding != "ascii" && (value < p->min || value > p->max)) return Reject("value out of range");
        for (std::size_t k = 0; k < count; ++k) memory[static_cast<std::size_t>(offset) + k] = data[k];
    }

    core::Bytes Answer(const core::Bytes& request) const {
        if (request.size() != core::RQ1_BYTES) return {};
        return core::SystemExclusiveDT1Message(base, memory);
    }

    std::vector<std::string> rejected;

private:
    void Reject(std::string reason) { rejected.push_back(std::move(reason)); }
    const MapBlock& block;
    core::Address base;
    std::vector<std::uint8_t> memory;
};

}  // namespace velmora::test
