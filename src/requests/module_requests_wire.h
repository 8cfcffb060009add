#pragma once
// The addresses, sizes and reply readers that more than one of the request engine's files use
// (module_requests.cpp and the file of each chain). A chain's own addresses stay in its file.
#include "base/printable_ascii.h"
#include "core/reply_rule.h"
#include "core/sysex.h"
#include "model/parameter_table.h"
#include "model/studio_set.h"
#include "model/user_memory.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::requests::wire {

inline constexpr std::uint8_t SCAN_CHANNEL = 15;  // MIDI channel 16: part 16 takes the user slots
inline constexpr int SCAN_PART = 15;              // part 16, whose temporary tone the scan reads
inline constexpr std::uint8_t STUDIO_SET_BANK_MSB = model::kStudioSetBankMsb;
inline constexpr int STUDIO_SETS = model::kUserStudioSets;
// Where the setup block holds the current studio set, as the map places it. The map is built in and
// its test pins this address; should it ever not give it, the module refuses what goes to 00 00 00 00.
inline const core::Address& StudioSetSelectAddress() {
    static const core::Address address = model::StudioSetSelectAddress().value_or(core::Address{});
    return address;
}
// The DT1 that selects a studio set, written the one way the select is written
// (model::StudioSetSelectMessage); should the map not place the select, an empty message, which the
// link refuses to send.
inline core::Bytes SelectMessage(const model::StudioSetSelect& select) {
    return model::StudioSetSelectMessage(select).value_or(core::Bytes{});
}

inline core::Address Size(std::uint32_t bytes) { return model::ParameterTable::FromLinear(bytes); }
// The data bytes from a block's start to the end of one of its parameters; none of the block's
// bytes (so that no reply is long enough) where the map has no such parameter.
inline std::uint32_t BytesTo(const model::MapParameter* parameter) {
    return parameter ? static_cast<std::uint32_t>(parameter->offset + parameter->size) : std::numeric_limits<std::uint32_t>::max();
}
// The temporary studio set's common block, which begins with its name, and part `part`'s block
// (0-15), as the map's address tree places them; like the address above, 00 00 00 00 should the
// map not place them.
inline core::Address StudioSetCommonAddress() {
    return model::StudioSetBlockAddress(model::StudioSetBlock::Common).value_or(core::Address{});
}
inline core::Address PartAddress(std::uint8_t part) {
    return model::StudioSetBlockAddress(model::StudioSetBlock::Part, part & 0x0F).value_or(core::Address{});
}

// The studio-set select that a reply holds from its data byte `at` on, read the one way the select
// is read (model::ReadStudioSetSelect); nothing when the reply ends before it.
inline std::optional<model::StudioSetSelect> SelectIn(const std::vector<std::uint8_t>& m, std::size_t at) {
    const auto data = core::Dt1Data(m);
    if (at > data.size()) return std::nullopt;
    return model::ReadStudioSetSelect(data.subspan(at));
}
// Its program, for a reply that was taken for holding the select (0 were it not there).
inline std::uint8_t StudioSetProgramIn(const std::vector<std::uint8_t>& m, std::size_t at) {
    const auto select = SelectIn(m, at);
    return select ? select->program : 0;
}

// Characters of a name as the module sent them: printable ASCII, others '?', blanks kept.
inline std::string Chars(std::span<const std::uint8_t> bytes) {
    return base::PrintableAscii(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace velmora::requests::wire
