#pragma once
// The module's user memories and how they are reached: the bank select of each tone type's user
// bank and of the user studio sets, the store request that writes the temporary tone or studio set
// into one of their slots, and where the setup block says which studio set is current. The tone
// editor, the studio-set editor and the main page's scans all take them from here, and read and
// write the select of the current studio set the one way given here. Plain C++, no Qt.
//
// The address tree places no block at the store request's address: it is a command, not memory, so
// the address is written here. The current studio set's place is the map's (the setup block's
// studio-set bank select and program), and is found there.
#include "core/sysex.h"
#include "core/tone_types.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace velmora::model {

// A tone type's user bank: its slots are bank select `msb` / slot / 128, program slot % 128 + 1.
struct UserBank {
    int slotCount = 0;
    std::uint8_t msb = 0;      // bank select MSB of the user bank
    std::string_view group;    // catalogue group
    std::string_view freeMark; // "INIT TONE" or "INIT KIT"
};
const UserBank& UserBankOf(core::ProgramType type);

// The user studio sets: bank select 85 / 0, programs 1-64.
inline constexpr int kUserStudioSets = 64;
inline constexpr std::uint8_t kStudioSetBankMsb = 85;

// An RQ1 here stores: its size field names the user slot (bank select MSB, LSB, program index) that
// takes the temporary tone of part 1 or the temporary studio set.
inline constexpr core::Address kStoreRequestAddress = {0x0F, 0x00, 0x10, 0x00};

// Where the setup block holds the current studio set: `kStudioSetSelectSize` bytes, its bank select
// MSB, LSB and program index (the map's NESTP_PRF_BS_MSB_SD1, _LSB_SD1 and NESTP_PRF_PC_SD1, at the
// setup block's address). Nullopt when the map does not place the setup block once or does not
// keep the three side by side.
std::optional<core::Address> StudioSetSelectAddress();
inline constexpr std::uint32_t kStudioSetSelectSize = 3;

// The studio-set select as the setup block holds it: the bank select MSB, LSB and the program index.
struct StudioSetSelect {
    std::uint8_t bankMsb = 0;
    std::uint8_t bankLsb = 0;
    std::uint8_t program = 0;
    // One of the user studio sets (bank 85 / 0, program 0-63): the only ones this program can read
    // and store.
    bool IsUserStudioSet() const { return bankMsb == kStudioSetBankMsb && bankLsb == 0 && program < kUserStudioSets; }
    // The select of user studio set `index` (0-63).
    static constexpr StudioSetSelect User(std::uint8_t index) {
        return {.bankMsb = kStudioSetBankMsb, .bankLsb = 0, .program = index};
    }
};
// The one reading of the select: `bytes` begin where the select does, each value at its row's place
// in the map from the first. Nullopt when they end before the select does, or the map does not
// place it (StudioSetSelectAddress).
std::optional<StudioSetSelect> ReadStudioSetSelect(std::span<const std::uint8_t> bytes);
// The one writing of the select: the DT1 that makes `select` the module's current studio set, its
// three values at their rows' places, at StudioSetSelectAddress. Nullopt where the map does not
// place the select.
std::optional<core::Bytes> StudioSetSelectMessage(const StudioSetSelect& select);

}  // namespace velmora::model
