// The simulated module's address map: what it is made of, the memory as tests reach it, and the
// messages it takes (the framing, requests, and writes with what they set off).
#include "sim/simulated_module.h"

#include "sim/effect_defaults.h"
#include "sim/framing.h"
#include "sim/simulated_module_detail.h"
#include "sim/sn_acoustic_instruments.h"

#include <algorithm>

namespace velmora::sim {

using namespace module_detail;

namespace {

// An RQ1 to this address is a command: HandleRq1 passes its size field to HandleStore before the
// memory map is consulted.
constexpr Address kStoreAddress = {0x0F, 0x00, 0x10, 0x00};
// A DT1 to this address starts or stops the phrase preview and writes no memory.
constexpr Address kPreviewAddress = {0x0F, 0x00, 0x20, 0x00};

}  // namespace

// ---------------------------------------------------------------------------------------------
// construction

SimulatedModule::SimulatedModule() : memory(MemoryMap::Get().InitialMemory()) {
    // The controller values start at -1 for "not received yet", because 0 is a value that a
    // controller can send.
    volume.fill(-1);
    for (auto& s : surround) s.fill(-1);
    externalSurround.fill(-1);
    bankMsb.fill(-1);
    bankLsb.fill(-1);
    partTone.fill(ToneType::NONE);
    for (std::size_t t = 0; t < kToneTypes.size(); ++t) userTones[t].resize(static_cast<std::size_t>(UserSlotCount(kToneTypes[t])));
    userStudioSets.resize(kUserStudioSets);
    // The module starts in the studio set that its setup block names (user studio set 1).
    SelectStudioSet(CurrentStudioSet());
}

// ---------------------------------------------------------------------------------------------
// memory access for tests

std::optional<std::uint8_t> SimulatedModule::Byte(const Address& address) const {
    // Reads the raw byte, reserved ones included, and does not ask which tone type the part holds,
    // unlike a request over the wire.
    const auto& map = MemoryMap::Get();
    const int i = map.FindIndex(Linear(address));
    if (i < 0) return std::nullopt;
    return At(i)[Linear(address) - map.Placements()[i].address];
}

std::vector<std::uint8_t> SimulatedModule::Bytes(const Address& address, std::uint32_t count) const {
    const auto& map = MemoryMap::Get();
    const int i = map.FindIndex(Linear(address));
    if (i < 0) return {};
    const auto& placement = map.Placements()[i];
    const std::uint32_t offset = Linear(address) - placement.address;
    // The read stops at the block's end. With 10 bytes left in the block, a count of 16 returns
    // 10.
    const std::uint32_t n = std::min(count, placement.type->size - offset);
    return std::vector<std::uint8_t>(At(i) + offset, At(i) + offset + n);
}

// Gives no value unless the address is the first byte of a parameter; the second byte of a nibble
// pair, for instance, does not count.
std::optional<int> SimulatedModule::ParameterValue(const Address& address) const {
    const auto& map = MemoryMap::Get();
    const int i = map.FindIndex(Linear(address));
    if (i < 0) return std::nullopt;
    const std::uint32_t offset = Linear(address) - map.Placements()[i].address;
    const Parameter* p = map.Placements()[i].type->ParameterAt(offset);
    if (p == nullptr) return std::nullopt;
    return p->Decode(At(i) + offset);
}

std::string SimulatedModule::Text(const Address& address) const {
    const auto& map = MemoryMap::Get();
    const int i = map.FindIndex(Linear(address));
    if (i < 0) return {};
    const std::uint32_t offset = Linear(address) - map.Placements()[i].address;
    const Parameter* p = map.Placements()[i].type->ParameterAt(offset);
    if (p == nullptr || p->encoding != Encoding::ASCII) return {};
    // The field comes back at its full width, with the blanks that pad a short name.
    return std::string(At(i) + offset, At(i) + offset + p->size);
}

// Runs the same validate, apply and react steps as a DT1, but leaves out HandleDt1's checks on the
// part's tone type and on whether a named studio set or tone exists. Text parameters are refused
// because Encode does not handle them.
bool SimulatedModule::SetParameterValue(const Address& address, int value) {
    const auto& map = MemoryMap::Get();
    const int i = map.FindIndex(Linear(address));
    if (i < 0) return false;
    const std::uint32_t offset = Linear(address) - map.Placements()[i].address;
    const Parameter* p = map.Placements()[i].type->ParameterAt(offset);
    if (p == nullptr || p->encoding == Encoding::ASCII) return false;
    const auto bytes = p->Encode(value);
    if (!ValidateWrite(i, offset, bytes).empty()) return false;
    ApplyWrite(i, offset, bytes);
    AfterWrite(i, offset, p->size);
    return true;
}

// ---------------------------------------------------------------------------------------------
// messages

void SimulatedModule::Reject(std::span<const std::uint8_t> m, std::string reason) {
    // The bytes are copied, since the span belongs to the sender and the list outlives the call.
    // Rejected holds messages that break a rule of the module; unanswered holds those it passes
    // over in silence.
    rejected.push_back({platform::MidiMessage(m.begin(), m.end()), std::move(reason)});
}

void SimulatedModule::Unanswered(std::span<const std::uint8_t> m, std::string reason) {
    unanswered.push_back({platform::MidiMessage(m.begin(), m.end()), std::move(reason)});
}

// Wraps the caller's callback so that both directions reach the wire log, in the order request,
// then answers. The callback may be empty; answers are then logged and go no further.
void SimulatedModule::Receive(std::span<const std::uint8_t> message, const Reply& reply) {
    wire->FromProgram(message);
    Handle(message, [&](const platform::MidiMessage& answer) {
        wire->ToProgram(answer);
        if (reply) reply(answer);
    });
}

void SimulatedModule::Handle(std::span<const std::uint8_t> message, const Reply& reply) {
    // Recorded before the checks, so the list includes messages that are rejected afterwards.
    if (recordTraffic) received.emplace_back(message.begin(), message.end());
    if (message.empty()) {
        Reject(message, "empty message");
        return;
    }
    if (message[0] == 0xF0) {
        HandleSysEx(message, reply);
        return;
    }
    HandleChannelMessage(message);
}

// The checks run from the outside in: frame, maker, device, model, command, then length and
// checksum. Each length test comes before the bytes it guards are read, so keep that order when
// adding one.
void SimulatedModule::HandleSysEx(std::span<const std::uint8_t> m, const Reply& reply) {
    if (m.back() != 0xF7) {
        Reject(m, "System Exclusive without F7 at its end");
        return;
    }
    // The loop leaves out the F0 in front and the F7 at the end, the two places where a status
    // byte belongs.
    for (std::size_t i = 1; i + 1 < m.size(); ++i)
        if (m[i] >= 0x80) {
            Reject(m, "status byte " + Hex2(m[i]) + " inside System Exclusive at byte " + std::to_string(i));
            return;
        }
    // A message for another maker's device is no error, so it is listed as unanswered instead of
    // rejected.
    if (m.size() < 3 || m[1] != kRoland) {
        Unanswered(m, "not a Roland message");
        return;
    }
    if (m[2] != kDeviceId) {
        Reject(m, "device ID " + Hex2(m[2]) + "; this module is 10");
        return;
    }
    if (m.size() < 7 || m[3] != 0x00 || m[4] != 0x00 || m[5] != 0x64) {
        Reject(m, "model ID is not 00 00 64");
        return;
    }
    const std::uint8_t command = m[6];
    if (command == kCommandRq1) {
        // The 17 bytes are 7 of header, 4 of address, 4 of size, the checksum and F7.
        if (m.size() != 17) {
            Reject(m, "RQ1 of " + std::to_string(m.size()) + " bytes; an RQ1 has 17");
            return;
        }
        // The checksum covers address and size, bytes 7 to 14.
        if (RolandChecksum(m.subspan(7, 8)) != m[15]) {
            Reject(m, "RQ1 checksum " + Hex2(m[15]) + ", expected " + Hex2(RolandChecksum(m.subspan(7, 8))));
            return;
        }
        HandleRq1(m, reply);
    } else if (command == kCommandDt1) {
        if (m.size() < 13) {
            Reject(m, "DT1 of " + std::to_string(m.size()) + " bytes is too short for an address");
            return;
        }
        // Address and data without the 7 header bytes and the 2 at the end: a 14-byte DT1 gives a
        // body of 5, four for the address and one of data.
        const auto body = m.subspan(7, m.size() - 9);
        if (RolandChecksum(body) != m[m.size() - 2]) {
            Reject(m, "DT1 checksum " + Hex2(m[m.size() - 2]) + ", expected " + Hex2(RolandChecksum(body)));
            return;
        }
        HandleDt1(m);
    } else {
        Reject(m, "command ID " + Hex2(command) + " is neither RQ1 (11) nor DT1 (12)");
    }
}

// Answers with at most one DT1, taken from the single block that holds the address. A request that
// cannot be met is listed as unanswered and sends nothing back.
void SimulatedModule::HandleRq1(std::span<const std::uint8_t> m, const Reply& reply) {
    const Address address = {m[7], m[8], m[9], m[10]};
    const Address size = {m[11], m[12], m[13], m[14]};
    if (address == kStoreAddress) {
        HandleStore(m, size);
        return;
    }
    const auto& map = MemoryMap::Get();
    const std::uint32_t linear = Linear(address);
    const int i = map.FindIndex(linear);
    if (i < 0) {
        Unanswered(m, "no block at " + AddressText(linear));
        return;
    }
    const Placement& placement = map.Placements()[i];
    const std::uint32_t offset = linear - placement.address;
    // The start has to fall on a parameter, but the end does not: a size that stops inside a
    // parameter is answered as asked.
    if (placement.type->ParameterAt(offset) == nullptr) {
        Unanswered(m, AddressText(linear) + " is not the start of a parameter of block " + placement.type->id);
        return;
    }
    // A part has an area for each tone type, but only the one matching the tone it holds answers.
    if (placement.part >= 0 && placement.toneType != partTone[static_cast<std::size_t>(placement.part)]) {
        Unanswered(m, "part " + std::to_string(placement.part + 1) + " holds a " +
                          std::string(ToneTypeName(partTone[static_cast<std::size_t>(placement.part)])) + ", not a " +
                          std::string(ToneTypeName(placement.toneType)));
        return;
    }
    // The size uses 7 bits per byte like an address, so 00 00 01 00 asks for 128 bytes.
    const std::uint32_t requested = Linear(size);
    if (requested == 0) {
        Unanswered(m, "request for 0 bytes");
        return;
    }
    // A size past the block's end gets the bytes up to the end, as the module does.
    const std::uint32_t count = std::min(requested, placement.type->size - offset);
    reply(MakeDt1(address, std::span<const std::uint8_t>(At(i) + offset, count)));
}

// Returns an empty string when the write is acceptable, otherwise the reason. It changes nothing,
// so a caller can refuse a whole message before its first byte is stored.
std::string SimulatedModule::ValidateWrite(int placementIndex, std::uint32_t offset,
                                           std::span<const std::uint8_t> data) const {
    const Placement& placement = MemoryMap::Get().Placements()[placementIndex];
    const BlockType& block = *placement.type;
    const std::string where = block.id + " at " + AddressText(placement.address);
    if (block.ParameterAt(offset) == nullptr)
        return AddressText(placement.address + offset) + " is not the start of a parameter of " + where;
    std::size_t i = 0;
    while (i < data.size()) {
        const std::uint32_t at = offset + static_cast<std::uint32_t>(i);
        if (at >= block.size)
            return "the write runs " + std::to_string(data.size() - i) + " byte(s) past the end of " + where;
        // Reaching a null here means a reserved byte: i moves on by whole parameters, so it cannot
        // stop inside one.
        const Parameter* p = block.ParameterAt(at);
        if (p == nullptr) {  // a reserved byte between parameters: the module ignores it
            ++i;
            continue;
        }
        // Half a parameter is refused, as a value spread over nibbles cannot be judged from some
        // of its bytes.
        if (i + p->size > data.size())
            return "the write ends inside " + p->name + " (" + std::to_string(p->size) + " bytes) of " + where;
        const auto bytes = data.subspan(i, p->size);
        switch (p->encoding) {
        case Encoding::SEVEN_BIT:
            if (bytes[0] < p->min || bytes[0] > p->max)
                return p->name + " = " + std::to_string(bytes[0]) + " is outside " + std::to_string(p->min) + ".." +
                       std::to_string(p->max);
            break;
        case Encoding::NIB2:
        case Encoding::NIB4: {
            // The nibbles are checked before decoding, because Decode reports a bad one as -1,
            // which would read as a value out of range. A good NIB2 pair such as 05 0A decodes to
            // 5 * 16 + 10 = 90.
            for (const auto b : bytes)
                if (b > 0x0F) return p->name + ": nibble byte " + Hex2(b) + " is above 0F";
            const int value = p->Decode(bytes.data());
            if (value < p->min || value > p->max)
                return p->name + " = " + std::to_string(value) + " is outside " + std::to_string(p->min) + ".." +
                       std::to_string(p->max);
            break;
        }
        case Encoding::ASCII:
            for (const auto b : bytes)
                if (b < p->min || b > p->max) return p->name + ": character " + Hex2(b) + " is not printable ASCII";
            break;
        }
        i += p->size;
    }
    // This check comes last because it builds on bytes that have already passed their own ranges.
    if (block.id == kSnAcousticCommonBlock) return ValidateSnAcousticModify(placementIndex, offset, data);
    return {};
}

std::string SimulatedModule::ValidateSnAcousticModify(int placementIndex, std::uint32_t offset,
                                                      std::span<const std::uint8_t> data) const {
    // The map allows 0-127 in every modify byte; the instrument that the block names once the
    // write is in (its bytes may come in the same message) narrows the bytes it uses. Bytes it
    // does not use, and every byte while the pair names no instrument, keep the map's range.
    const std::uint8_t* common = At(placementIndex);
    // Reads the block as it would stand after the write: bytes inside the message come from the
    // message, the rest from memory.
    const auto after = [&](std::uint32_t at) -> int {
        return at >= offset && at < offset + data.size() ? data[at - offset] : common[at];
    };
    const SnAcousticInstrument* instrument =
        FindSnAcousticInstrument(after(kSnaInstrumentLsb), after(kSnaInstrumentNumber));
    if (instrument == nullptr) return {};
    const BlockType& block = *MemoryMap::Get().Placements()[placementIndex].type;
    for (const SnAcousticModifyParameter& p : instrument->modify) {
        // Modify numbers count from 1, so number 1 sits at kSnaFirstModify itself.
        const std::uint32_t at = kSnaFirstModify + static_cast<std::uint32_t>(p.number - 1);
        // Bytes the message does not carry are not judged, even if a new instrument has a narrower
        // range for them; AfterWrite then sets those to the instrument's initial values.
        if (at < offset || at >= offset + data.size()) continue;
        const int value = data[at - offset];
        if (value >= p.min && value <= p.max) continue;
        const Parameter* mapped = block.ParameterAt(at);
        return (mapped ? mapped->name : "modify parameter " + std::to_string(p.number)) + " (" + p.name +
               ") = " + std::to_string(value) + " is outside " + std::to_string(p.min) + ".." +
               std::to_string(p.max) + " for the instrument " + instrument->name;
    }
    return {};
}

// The range must have passed ValidateWrite: covers is indexed without a bounds check. Side effects
// are left to AfterWrite.
void SimulatedModule::ApplyWrite(int placementIndex, std::uint32_t offset, std::span<const std::uint8_t> data) {
    const BlockType& block = *MemoryMap::Get().Placements()[placementIndex].type;
    std::uint8_t* bytes = At(placementIndex);
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::uint32_t at = offset + static_cast<std::uint32_t>(i);
        if (block.covers[at] >= 0) bytes[at] = data[i];  // reserved bytes keep their 0
    }
}

// Carries out what a write sets off, reading the new values from memory, so it has to follow
// ApplyWrite. The count is that of the bytes sent, which is how it tells the sender's values from
// those it may replace.
void SimulatedModule::AfterWrite(int placementIndex, std::uint32_t offset, std::uint32_t count) {
    const auto& map = MemoryMap::Get();
    // The arguments are inclusive, while the write ends before offset + count. A write of 3 bytes
    // at 4 covers 4 to 6: it touches 6..8, since 7 > 6, but not 7..8.
    const auto touches = [&](std::uint32_t first, std::uint32_t last) { return offset <= last && offset + count > first; };
    if (placementIndex == map.SetupBlock() && touches(kSetupStudioSetMsb, kSetupStudioSetProgram)) {
        const std::uint8_t* setup = At(placementIndex);
        // Only the program byte picks the set; for a DT1, HandleDt1 has already checked the two
        // bank bytes.
        SelectStudioSet(setup[kSetupStudioSetProgram]);
        return;
    }
    if (map.Placements()[placementIndex].type->id == kSnAcousticCommonBlock &&
        touches(kSnaInstrumentLsb, kSnaInstrumentNumber)) {
        // Another instrument brings its own modify parameters, at their initial values; bytes that
        // the same message wrote behind the instrument's are the sender's and stay.
        std::uint8_t* common = At(placementIndex);
        const SnAcousticInstrument* instrument =
            FindSnAcousticInstrument(common[kSnaInstrumentLsb], common[kSnaInstrumentNumber]);
        // A pair the module has no instrument for (one byte of a pair written before the other) is
        // kept as written and changes nothing else: the next write may complete it.
        if (instrument == nullptr) return;
        for (const SnAcousticModifyParameter& p : instrument->modify) {
            const std::uint32_t at = kSnaFirstModify + static_cast<std::uint32_t>(p.number - 1);
            // If a message writes the instrument pair and runs on over the first modify byte, that
            // byte keeps the sent value and the later ones get their initial values.
            if (at >= offset && at < offset + count) continue;
            common[at] = static_cast<std::uint8_t>(p.init);
        }
        return;
    }
    if (const BlockType& type = *map.Placements()[placementIndex].type; (type.id == "FH" || type.id == "FV") && touches(0, 0)) {
        // A new chorus or reverb type starts from its standard parameters; those the same message
        // carried are the sender's and stay.
        std::uint8_t* bytes = At(placementIndex);
        // A type without an entry in the defaults leaves the other parameters as they are.
        if (const EffectDefaults* standard = FindEffectDefaults(type.id, bytes[0])) {
            for (std::size_t n = 1; n <= standard->values.size(); ++n) {
                const Parameter* p = type.Find(EffectParameterName(type.id, static_cast<int>(n)));
                // One byte of the parameter in the message is enough to keep it, so a sent value
                // is not overwritten in part.
                if (p == nullptr || touches(p->offset, p->offset + p->size - 1)) continue;
                const auto encoded = p->Encode(standard->values[n - 1]);
                std::copy(encoded.begin(), encoded.end(), bytes + p->offset);
            }
        }
        return;
    }
    for (int part = 0; part < 16; ++part) {
        if (placementIndex != map.StudioSetPartBlock(part) || !touches(kPartToneMsb, kPartToneProgram)) continue;
        const std::uint8_t* p = At(placementIndex);
        // The three bytes are read from memory, so a write of the program alone loads from the
        // bank stored earlier.
        const std::string reason = LoadTone(part, p[kPartToneMsb], p[kPartToneLsb], p[kPartToneProgram]);
        (void)reason;  // checked before the write was applied
    }
}

// Makes its checks before storing, so a rejected message leaves memory as it was. A write that
// passes goes through ApplyWrite and then AfterWrite, except for a tone selection that names
// nothing, which is stored without a reaction.
void SimulatedModule::HandleDt1(std::span<const std::uint8_t> m) {
    const Address address = {m[7], m[8], m[9], m[10]};
    // Leaves out 11 bytes in front (header and address) and 2 behind. The shortest DT1 that
    // HandleSysEx lets through, 13 bytes, has no data and is rejected below.
    const auto data = m.subspan(11, m.size() - 13);
    if (address == kPreviewAddress) {
        if (data.size() != 1 || data[0] > 16) {
            Reject(m, "phrase preview takes one byte, 0 (stop) or a channel 1..16");
            return;
        }
        previewChannel = data[0];
        // A stop (0) changes the channel but does not count as a start.
        if (data[0] != 0) ++previewStarts;
        return;
    }
    const auto& map = MemoryMap::Get();
    const std::uint32_t linear = Linear(address);
    const int i = map.FindIndex(linear);
    if (i < 0) {
        Reject(m, "no block at " + AddressText(linear));
        return;
    }
    if (data.empty()) {
        Reject(m, "DT1 without data");
        return;
    }
    const Placement& placement = map.Placements()[i];
    const std::uint32_t offset = linear - placement.address;
    // Blocks outside the parts' tone areas have part -1 and skip this test.
    if (placement.part >= 0 && placement.toneType != partTone[static_cast<std::size_t>(placement.part)]) {
        Reject(m, "write to the " + std::string(ToneTypeName(placement.toneType)) + " area of part " +
                      std::to_string(placement.part + 1) + ", which holds a " +
                      std::string(ToneTypeName(partTone[static_cast<std::size_t>(placement.part)])));
        return;
    }
    if (std::string reason = ValidateWrite(i, offset, data); !reason.empty()) {
        Reject(m, std::move(reason));
        return;
    }
    // Writes that make the module load something must name something that exists.
    const auto byteAfter = [&](std::uint32_t at) -> int {
        // Gives the value a byte will have once the write is in. If a message carries only the
        // program, the bank bytes come from memory, so the selection is judged whole.
        if (at >= offset && at < offset + data.size()) return data[at - offset];
        return At(i)[at];
    };
    const auto touches = [&](std::uint32_t first, std::uint32_t last) {
        return offset <= last && offset + data.size() > first;
    };
    // A write that does not reach these three bytes skips the check, so other setup parameters can
    // be changed freely.
    if (i == map.SetupBlock() && touches(kSetupStudioSetMsb, kSetupStudioSetProgram)) {
        if (byteAfter(kSetupStudioSetMsb) != kStudioSetBankMsb || byteAfter(kSetupStudioSetLsb) != 0 ||
            byteAfter(kSetupStudioSetProgram) >= kUserStudioSets) {
            Reject(m, "studio set " + std::to_string(byteAfter(kSetupStudioSetMsb)) + "/" +
                          std::to_string(byteAfter(kSetupStudioSetLsb)) + "/" +
                          std::to_string(byteAfter(kSetupStudioSetProgram)) + " is not a user studio set (85/0/0..63)");
            return;
        }
    }
    for (int part = 0; part < 16; ++part) {
        // At most one part owns this block; the others are passed over, as are writes that leave
        // the tone selection alone.
        if (i != map.StudioSetPartBlock(part) || !touches(kPartToneMsb, kPartToneProgram)) continue;
        const int msb = byteAfter(kPartToneMsb), lsb = byteAfter(kPartToneLsb), program = byteAfter(kPartToneProgram);
        const ToneType type = ToneTypeOfBank(msb);
        bool exists = type != ToneType::NONE;
        // In a user bank, LSBs below 64 count slots in groups of 128: LSB 1 with program byte 5 is
        // slot 133, which must be below the type's slot count. Other pairs are looked up among the
        // presets.
        if (exists && ToneTypeOfUserBank(msb) == type && lsb < 64) {
            exists = lsb * 128 + program < UserSlotCount(type);
        } else if (exists) {
            // The key packs the three bytes 8 bits apart, so 87/64/0 becomes 0x574000; values of
            // at most 7 bits cannot run into each other.
            exists = PresetNames().count((std::uint32_t(msb) << 16) | (std::uint32_t(lsb) << 8) | std::uint32_t(program)) > 0;
        }
        if (!exists) {
            // The module keeps the part's tone while a bank select is half written; the bytes are
            // stored all the same, so the next write can complete them.
            Unanswered(m, "part " + std::to_string(part + 1) + ": bank select " + std::to_string(msb) + "/" +
                              std::to_string(lsb) + " program " + std::to_string(program + 1) +
                              " names no tone; the part keeps its tone");
            // AfterWrite is left out on purpose: it would call LoadTone for a tone that does not
            // exist.
            ApplyWrite(i, offset, data);
            return;
        }
    }
    // The bytes go in first because AfterWrite reads the new selection, instrument or effect type
    // back from memory.
    ApplyWrite(i, offset, data);
    AfterWrite(i, offset, static_cast<std::uint32_t>(data.size()));
}

}  // namespace velmora::sim
