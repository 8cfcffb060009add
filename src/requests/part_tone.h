#pragma once
// The tone a studio-set part plays, as its block's main settings select it. The main page asks the
// module for it (the part's tone, and the end of the user-tone scan) and the studio-set page reads
// it from the part it shows; both read it through the main settings' rows, so the select's bytes in
// the part block are read one way.
#include "model/studio_set_parts.h"

#include <cstdint>
#include <optional>

namespace velmora::requests {

struct PartTone {
    std::uint8_t msb = 0, lsb = 0, program = 0;  // bank select MSB and LSB, program 0-127
};

// None while one of the three is unknown.
std::optional<PartTone> ToneSelectOf(const model::StudioSet_PartMainSettings& main);
// The part block's data bytes from its start to the end of the tone select: what a request for the
// part's tone asks.
std::uint32_t ToneSelectBytes();

}  // namespace velmora::requests
