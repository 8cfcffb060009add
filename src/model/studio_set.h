#pragma once
// The studio set the studio-set editor works on: the records of its six own blocks, absent until
// read, the six records of each of its 16 parts and the phase lock of each of the 16 MIDI channels.
// Parts and channels are an index into one array per record; where each block lives comes from the
// module's address tree (through the parameter table), so no base address is written down here.
#include "model/studio_set_blocks.h"
#include "model/studio_set_record.h"
#include "model/studio_set_parts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora::model {

// The blocks of a studio set, in address order.
enum class StudioSetBlock : std::uint8_t {
    SystemCommon,      // 02 00 00 00
    Common,            // 18 00 00 00
    Chorus,            // 18 00 04 00
    Reverb,            // 18 00 06 00
    MotionalSurround,  // 18 00 08 00
    MasterEQ,          // 18 00 09 00
    Midi,              // 18 00 10 00 .. 18 00 1f 00, one per MIDI channel
    Part,              // 18 00 2p 00, one per part; five records
    PartEQ,            // 18 00 5p 00, one per part
};
inline constexpr std::array<StudioSetBlock, 9> kStudioSetBlocks = {
    StudioSetBlock::SystemCommon, StudioSetBlock::Common,   StudioSetBlock::Chorus,
    StudioSetBlock::Reverb,       StudioSetBlock::MotionalSurround, StudioSetBlock::MasterEQ,
    StudioSetBlock::Midi,         StudioSetBlock::Part,     StudioSetBlock::PartEQ};

// The block's id in the module's map ("FP").
std::string_view MapBlockOf(StudioSetBlock block);
// How many of the block a studio set has: 16 of a channel's, a part's and a part EQ's, else one.
int CountOf(StudioSetBlock block);
// The address of the block, of channel or part `index` (0-15) for the repeated ones; nullopt for an
// index the block does not have.
std::optional<core::Address> StudioSetBlockAddress(StudioSetBlock block, int index = 0);
// What the module answers for the whole block, as an RQ1 asks for it.
int StudioSetBlockSize(StudioSetBlock block);

// The chorus's or reverb's type `type` as the module's effect texts give it (ParameterTable::Chorus,
// Reverb); null for another block or a type the module does not have.
const EffectType* EffectTypeOf(StudioSetBlock block, int type);
// The parameter that the block's Parameter `n` (from 1) is while `type` is in force: the one the
// effect texts name for that number, narrowed to the type's range; null where the type leaves it
// alone. The chorus and reverb controls and the studio-set file both take it from here.
const MapParameter* EffectParameter(StudioSetBlock block, int type, int n);

struct StudioSet {
    static constexpr int kParts = 16;
    static constexpr int kChannels = 16;
    template <class T>
    using PerPart = std::array<std::optional<T>, kParts>;

    std::optional<StudioSet_SystemCommon> SystemCommon;
    std::optional<StudioSet_Common> Common;
    std::optional<StudioSet_CommonChorus> CommonChorus;
    std::optional<StudioSet_CommonReverb> CommonReverb;
    std::optional<StudioSet_MotionalSurround> MotionalSurround;
    std::optional<StudioSet_MasterEQ> MasterEQ;

    PerPart<StudioSet_PartMainSettings> PartMainSettings;
    PerPart<StudioSet_PartKeyboard> PartKeyboard;
    PerPart<StudioSet_PartScaleTune> PartScaleTune;
    PerPart<StudioSet_PartMidi> PartMidi;
    PerPart<StudioSet_PartMotionalSurround> PartMotionalSurround;
    PerPart<StudioSet_PartEQ> PartEQ;

    // By MIDI channel 0-15: a part's phase lock is that of the channel it receives on.
    std::array<std::optional<StudioSet_Midi>, kChannels> Midi;

    // Builds the records of one block (all five of a part block) from one reply of it, replacing
    // what was there. False, and nothing changes, for an index the block does not have.
    bool Read(StudioSetBlock block, int index, const core::ReceivedData& reply);
    // Whether a record of the block is held (for a part block, any of its five).
    bool Holds(StudioSetBlock block, int index = 0) const;
    // The block data that the held records give (a part block's from its five records together);
    // nullopt for an index the block does not have, or when no record of it is held.
    std::optional<BlockData> Data(StudioSetBlock block, int index = 0) const;
    // The phase lock of the MIDI channel that the part receives on; unknown while the part's receive
    // channel or that channel's phase lock is, and for a part outside 0-15.
    std::optional<bool> PartPhaseLock(int part) const;
    // The DT1 messages of every held block, in address order: what brings the module in line with
    // the records, leaving out every unknown value.
    std::vector<core::Bytes> Dt1Messages() const;

    bool operator==(const StudioSet&) const = default;
};

}  // namespace velmora::model
