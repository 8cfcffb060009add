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

// Where the select's bank select MSB, LSB and program stand from its first byte, as the map's rows
// place them; none where the map does not place the select.
struct SelectPlaces {
    std::size_t bankMsb = 0, bankLsb = 0, program = 0;
};
const std::optional<SelectPlaces>& Places() {
    static const std::optional<SelectPlaces> places = []() -> std::optional<SelectPlaces> {
        const MapBlock* setup = ParameterTable::Get().Block(kSetupBlock);
        if (setup == nullptr || !StudioSetSelectAddress()) return std::nullopt;
        const auto from = [setup](std::string_view name) {
            return static_cast<std::size_t>(setup->Find(name)->offset - setup->Find(kStudioSetSelect.front())->offset);
        };
        return SelectPlaces{from(kStudioSetSelect[0]), from(kStudioSetSelect[1]), from(kStudioSetSelect[2])};
    }();
    return places;
}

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

std::optional<StudioSetSelect> ReadStudioSetSelect(std::span<const std::uint8_t> bytes) {
    const auto& places = Places();
    // The map keeps the three side by side (StudioSetSelectAddress), so every place is below its size.
    if (!places || bytes.size() < kStudioSetSelectSize) return std::nullopt;
    return StudioSetSelect{bytes[places->bankMsb], bytes[places->bankLsb], bytes[places->program]};
}

std::optional<core::Bytes> StudioSetSelectMessage(const StudioSetSelect& select) {
    const auto& places = Places();
    const auto address = StudioSetSelectAddress();
    if (!places || !address) return std::nullopt;
    std::array<std::uint8_t, kStudioSetSelectSize> bytes{};
    bytes[places->bankMsb] = select.bankMsb;
    bytes[places->bankLsb] = select.bankLsb;
    bytes[places->program] = select.program;
    return core::SystemExclusiveDT1Message(*address, bytes);
}

}  // namespace velmora::model
