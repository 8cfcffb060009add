#include "model/user_memory.h"

#include "model/parameter_table.h"

#include <array>

namespace velmora::model {
namespace {

constexpr std::array<UserBank, 5> kUserBanks = {{
    {256, 87, "PCM Synth Tone", "INIT TONE"},
    {32, 86, "PCM Drum Kit", "INIT KIT"},
    {256, 89, "SuperNATURAL Acoustic Tone", "INIT TONE"},
    {512, 95, "SuperNATURAL Synth Tone", "INIT TONE"},
    {64, 88, "SuperNATURAL Drum Kit", "INIT KIT"},
}};

constexpr std::string_view kSetupBlock = "STP";
// The setup's studio-set bank select MSB, LSB and program, in the order a write of the three takes.
constexpr std::array<std::string_view, kStudioSetSelectSize> kStudioSetSelect = {
    "NESTP_PRF_BS_MSB_SD1", "NESTP_PRF_BS_LSB_SD1", "NESTP_PRF_PC_SD1"};

}  // namespace

const UserBank& UserBankOf(core::ProgramType type) { return kUserBanks[static_cast<std::size_t>(type)]; }

std::optional<core::Address> StudioSetSelectAddress() {
    static const std::optional<core::Address> address = []() -> std::optional<core::Address> {
        const ParameterTable& table = ParameterTable::Get();
        const MapBlock* setup = table.Block(kSetupBlock);
        const auto placements = table.PlacementsOf(kSetupBlock);
        if (setup == nullptr || placements.size() != 1) return std::nullopt;
        const MapParameter* first = setup->Find(kStudioSetSelect.front());
        if (first == nullptr) return std::nullopt;
        // One write and one request carry the three: they must follow each other, a byte each.
        for (std::size_t i = 0; i < kStudioSetSelect.size(); ++i) {
            const MapParameter* p = setup->Find(kStudioSetSelect[i]);
            if (p == nullptr || p->size != 1 || p->offset != first->offset + static_cast<int>(i)) return std::nullopt;
        }
        return ParameterTable::AddressAt(placements.front()->address, first->offset);
    }();
    return address;
}

}  // namespace velmora::model
