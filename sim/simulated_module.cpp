#include "sim/simulated_module.h"

#include "data/data_files.h"
#include "data/tsv.h"
#include "sim/effect_defaults.h"
#include "sim/framing.h"
#include "sim/sn_acoustic_instruments.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <unordered_map>

namespace velmora::sim {

namespace {

constexpr Address kStoreAddress = {0x0F, 0x00, 0x10, 0x00};
constexpr Address kPreviewAddress = {0x0F, 0x00, 0x20, 0x00};
constexpr std::uint8_t kStudioSetBankMsb = 85;
constexpr int kUserStudioSets = 64;

// Offsets in the studio-set part block and in the setup and system common blocks that the
// module acts on; checked against the map at first use.
constexpr std::uint32_t kPartReceiveChannel = 0x00;
constexpr std::uint32_t kPartToneMsb = 0x06;
constexpr std::uint32_t kPartToneLsb = 0x07;
constexpr std::uint32_t kPartToneProgram = 0x08;
constexpr std::uint32_t kPartSwitch = 0x01;
constexpr std::uint32_t kPartReceiveProgramChange = 0x39;
constexpr std::uint32_t kPartReceiveBankSelect = 0x3A;
constexpr std::uint32_t kSetupStudioSetMsb = 0x04;
constexpr std::uint32_t kSetupStudioSetLsb = 0x05;
constexpr std::uint32_t kSetupStudioSetProgram = 0x06;
constexpr std::uint32_t kSystemStudioSetControlChannel = 0x11;
constexpr std::uint32_t kSystemReceiveProgramChange = 0x29;
constexpr std::uint32_t kSystemReceiveBankSelect = 0x2A;

std::string Hex2(unsigned v) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X", v);
    return text;
}

// The tone type that a bank select MSB names (presets, user banks and expansions alike).
ToneType ToneTypeOfBank(int msb) {
    switch (msb) {
    case 86: case 92: case 96: case 120: return ToneType::PCM_DRUM_KIT;
    case 87: case 93: case 97: case 121: return ToneType::PCM_SYNTH_TONE;
    case 88: return ToneType::SUPERNATURAL_DRUM_KIT;
    case 89: return ToneType::SUPERNATURAL_ACOUSTIC_TONE;
    case 95: return ToneType::SUPERNATURAL_SYNTH_TONE;
    default: return ToneType::NONE;
    }
}

// The user bank's tone type, for the five user banks only.
ToneType ToneTypeOfUserBank(int msb) {
    for (const ToneType t : kToneTypes)
        if (SimulatedModule::UserBankMsb(t) == msb) return t;
    return ToneType::NONE;
}

bool IsKit(ToneType type) { return type == ToneType::PCM_DRUM_KIT || type == ToneType::SUPERNATURAL_DRUM_KIT; }

// Preset names by bank select and program (0..127).
const std::unordered_map<std::uint32_t, std::string>& PresetNames() {
    static const auto names = [] {
        std::unordered_map<std::uint32_t, std::string> map;
        for (const auto& row : data::ParseTsv(data::kPresetTonesTsv)) {
            if (row.size() < 8) continue;
            int msb = -1, lsb = -1, program = -1;
            std::from_chars(row[4].data(), row[4].data() + row[4].size(), msb);
            std::from_chars(row[5].data(), row[5].data() + row[5].size(), lsb);
            std::from_chars(row[7].data(), row[7].data() + row[7].size(), program);
            if (msb < 0 || lsb < 0 || program < 1) continue;
            map.emplace((std::uint32_t(msb) << 16) | (std::uint32_t(lsb) << 8) | std::uint32_t(program - 1),
                        std::string(row[3]));
        }
        return map;
    }();
    return names;
}

std::string ChannelText(int channel) { return "channel " + std::to_string(channel + 1); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// construction and user memory

SimulatedModule::SimulatedModule() : memory(MemoryMap::Get().InitialMemory()) {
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

int SimulatedModule::UserSlotCount(ToneType type) {
    switch (type) {
    case ToneType::PCM_SYNTH_TONE: return 256;
    case ToneType::PCM_DRUM_KIT: return 32;
    case ToneType::SUPERNATURAL_ACOUSTIC_TONE: return 256;
    case ToneType::SUPERNATURAL_SYNTH_TONE: return 512;
    case ToneType::SUPERNATURAL_DRUM_KIT: return 64;
    case ToneType::NONE: break;
    }
    return 0;
}

std::uint8_t SimulatedModule::UserBankMsb(ToneType type) {
    switch (type) {
    case ToneType::PCM_SYNTH_TONE: return 87;
    case ToneType::PCM_DRUM_KIT: return 86;
    case ToneType::SUPERNATURAL_ACOUSTIC_TONE: return 89;
    case ToneType::SUPERNATURAL_SYNTH_TONE: return 95;
    case ToneType::SUPERNATURAL_DRUM_KIT: return 88;
    case ToneType::NONE: break;
    }
    return 0;
}

void SimulatedModule::WriteName(int placement, std::string_view name) {
    const auto& block = *MemoryMap::Get().Placements()[placement].type;
    const Parameter* p = block.ParameterAt(0);
    if (p == nullptr || p->encoding != Encoding::ASCII) return;
    std::uint8_t* bytes = At(placement);
    for (std::uint32_t i = 0; i < p->size; ++i) {
        const unsigned char c = i < name.size() ? static_cast<unsigned char>(name[i]) : ' ';
        // The module's names hold printable ASCII only.
        bytes[i] = (c < static_cast<unsigned>(p->min) || c > static_cast<unsigned>(p->max)) ? '?' : c;
    }
}

const SimulatedModule::Image& SimulatedModule::EmptyTone(ToneType type) {
    static const auto images = [] {
        std::array<Image, 5> all;
        const auto& map = MemoryMap::Get();
        for (std::size_t t = 0; t < kToneTypes.size(); ++t) {
            bool first = true;
            for (const int b : map.ToneBlocks(0, kToneTypes[t])) {
                const auto& block = *map.Placements()[b].type;
                std::vector<std::uint8_t> bytes = block.initialBytes;
                if (first) {
                    const std::string_view name = IsKit(kToneTypes[t]) ? "INIT KIT" : "INIT TONE";
                    if (const Parameter* p = block.ParameterAt(0); p != nullptr && p->encoding == Encoding::ASCII)
                        for (std::uint32_t i = 0; i < p->size; ++i) bytes[i] = i < name.size() ? name[i] : ' ';
                    first = false;
                }
                all[t].bytes.insert(all[t].bytes.end(), bytes.begin(), bytes.end());
            }
        }
        return all;
    }();
    return images[static_cast<std::size_t>(ToneTypeIndex(type))];
}

const SimulatedModule::Image& SimulatedModule::EmptyStudioSet() {
    static const Image image = [] {
        Image im;
        const auto& map = MemoryMap::Get();
        for (const int b : map.StudioSetBlocks()) {
            const auto& placement = map.Placements()[b];
            std::vector<std::uint8_t> bytes = placement.type->initialBytes;
            if (b == map.StudioSetCommonBlock()) {
                const std::string_view name = "INIT STUDIO";
                for (std::size_t i = 0; i < 16 && i < bytes.size(); ++i) bytes[i] = i < name.size() ? name[i] : ' ';
            }
            // Where the part block repeats, part n receives on channel n.
            for (int part = 0; part < 16; ++part)
                if (b == map.StudioSetPartBlock(part)) bytes[kPartReceiveChannel] = static_cast<std::uint8_t>(part);
            im.bytes.insert(im.bytes.end(), bytes.begin(), bytes.end());
        }
        return im;
    }();
    return image;
}

std::shared_ptr<const SimulatedModule::Image>& SimulatedModule::UserTone(ToneType type, int slot) {
    return userTones[static_cast<std::size_t>(ToneTypeIndex(type))][static_cast<std::size_t>(slot)];
}
const std::shared_ptr<const SimulatedModule::Image>& SimulatedModule::UserTone(ToneType type, int slot) const {
    return userTones[static_cast<std::size_t>(ToneTypeIndex(type))][static_cast<std::size_t>(slot)];
}

SimulatedModule::Image SimulatedModule::CaptureTone(int partIndex, ToneType type) const {
    Image image;
    const auto& map = MemoryMap::Get();
    for (const int b : map.ToneBlocks(partIndex, type)) {
        const std::uint8_t* bytes = At(b);
        image.bytes.insert(image.bytes.end(), bytes, bytes + map.Placements()[b].type->size);
    }
    return image;
}

void SimulatedModule::RestoreTone(int partIndex, ToneType type, const Image& image) {
    const auto& map = MemoryMap::Get();
    std::size_t pos = 0;
    for (const int b : map.ToneBlocks(partIndex, type)) {
        const std::uint32_t size = map.Placements()[b].type->size;
        std::copy_n(image.bytes.begin() + static_cast<std::ptrdiff_t>(pos), size, At(b));
        pos += size;
    }
}

SimulatedModule::Image SimulatedModule::CaptureStudioSet() const {
    Image image;
    const auto& map = MemoryMap::Get();
    for (const int b : map.StudioSetBlocks()) {
        const std::uint8_t* bytes = At(b);
        image.bytes.insert(image.bytes.end(), bytes, bytes + map.Placements()[b].type->size);
    }
    return image;
}

void SimulatedModule::RestoreStudioSet(const Image& image) {
    const auto& map = MemoryMap::Get();
    std::size_t pos = 0;
    for (const int b : map.StudioSetBlocks()) {
        const std::uint32_t size = map.Placements()[b].type->size;
        std::copy_n(image.bytes.begin() + static_cast<std::ptrdiff_t>(pos), size, At(b));
        pos += size;
    }
}

std::string SimulatedModule::UserToneName(ToneType type, int slot) const {
    if (ToneTypeIndex(type) < 0 || slot < 0 || slot >= UserSlotCount(type)) return {};
    const auto& image = UserTone(type, slot);
    const Image& bytes = image ? *image : EmptyTone(type);
    const auto& map = MemoryMap::Get();
    const auto& common = *map.Placements()[map.ToneBlocks(0, type).front()].type;
    const Parameter* p = common.ParameterAt(0);
    return std::string(bytes.bytes.begin(), bytes.bytes.begin() + (p ? p->size : 0));
}

bool SimulatedModule::IsUserToneSlotEmpty(ToneType type, int slot) const {
    if (ToneTypeIndex(type) < 0 || slot < 0 || slot >= UserSlotCount(type)) return false;
    // As the module shows it: a slot is empty while it holds the empty tone's name, also when that
    // tone was stored there (which is how a tone is deleted).
    std::string name = UserToneName(type, slot);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name == (IsKit(type) ? "INIT KIT" : "INIT TONE");
}

bool SimulatedModule::SetUserToneName(ToneType type, int slot, std::string_view name) {
    if (ToneTypeIndex(type) < 0 || slot < 0 || slot >= UserSlotCount(type)) return false;
    auto& image = UserTone(type, slot);
    Image copy = image ? *image : EmptyTone(type);
    const auto& map = MemoryMap::Get();
    const auto& common = *map.Placements()[map.ToneBlocks(0, type).front()].type;
    const Parameter* p = common.ParameterAt(0);
    for (std::uint32_t i = 0; p != nullptr && i < p->size; ++i) {
        const unsigned char c = i < name.size() ? static_cast<unsigned char>(name[i]) : ' ';
        copy.bytes[i] = (c < 32 || c > 127) ? '?' : c;
    }
    image = std::make_shared<const Image>(std::move(copy));
    return true;
}

std::string SimulatedModule::UserStudioSetName(int slot) const {
    if (slot < 0 || slot >= kUserStudioSets) return {};
    const auto& image = userStudioSets[static_cast<std::size_t>(slot)];
    const Image& bytes = image ? *image : EmptyStudioSet();
    // The common block comes first among the studio-set blocks; its name is its first 16 bytes.
    return std::string(bytes.bytes.begin(), bytes.bytes.begin() + 16);
}

bool SimulatedModule::SetUserStudioSetName(int slot, std::string_view name) {
    if (slot < 0 || slot >= kUserStudioSets) return false;
    auto& image = userStudioSets[static_cast<std::size_t>(slot)];
    Image copy = image ? *image : EmptyStudioSet();
    for (std::size_t i = 0; i < 16; ++i) {
        const unsigned char c = i < name.size() ? static_cast<unsigned char>(name[i]) : ' ';
        copy.bytes[i] = (c < 32 || c > 127) ? '?' : c;
    }
    image = std::make_shared<const Image>(std::move(copy));
    return true;
}

int SimulatedModule::CurrentStudioSet() const { return At(MemoryMap::Get().SetupBlock())[kSetupStudioSetProgram]; }

int SimulatedModule::ReceiveChannel(int partIndex) const {
    return At(MemoryMap::Get().StudioSetPartBlock(partIndex))[kPartReceiveChannel];
}

bool SimulatedModule::SelectStudioSet(int slot) {
    if (slot < 0 || slot >= kUserStudioSets) return false;
    const auto& image = userStudioSets[static_cast<std::size_t>(slot)];
    RestoreStudioSet(image ? *image : EmptyStudioSet());
    std::uint8_t* setup = At(MemoryMap::Get().SetupBlock());
    setup[kSetupStudioSetMsb] = kStudioSetBankMsb;
    setup[kSetupStudioSetLsb] = 0;
    setup[kSetupStudioSetProgram] = static_cast<std::uint8_t>(slot);
    // Every part loads the tone that its part block names.
    for (int part = 0; part < 16; ++part) {
        const std::uint8_t* p = At(MemoryMap::Get().StudioSetPartBlock(part));
        if (!LoadTone(part, p[kPartToneMsb], p[kPartToneLsb], p[kPartToneProgram]).empty() &&
            partTone[static_cast<std::size_t>(part)] == ToneType::NONE)
            LoadTone(part, 89, 64, 0);  // a stored studio set that names no tone: keep the part playable
    }
    return true;
}

std::string SimulatedModule::LoadTone(int partIndex, int msb, int lsb, int program) {
    if (partIndex < 0 || partIndex >= 16) return "no part " + std::to_string(partIndex + 1);
    const std::string bank = "bank select " + std::to_string(msb) + "/" + std::to_string(lsb) + " program " +
                             std::to_string(program + 1);
    const ToneType type = ToneTypeOfBank(msb);
    if (type == ToneType::NONE || lsb < 0 || lsb > 127 || program < 0 || program > 127)
        return bank + " names no tone bank";
    const auto& map = MemoryMap::Get();
    const int common = map.ToneBlocks(partIndex, type).front();
    if (ToneTypeOfUserBank(msb) == type && lsb < 64) {
        const int slot = lsb * 128 + program;
        if (slot >= UserSlotCount(type)) return bank + " is past the last user slot";
        const auto& image = UserTone(type, slot);
        RestoreTone(partIndex, type, image ? *image : EmptyTone(type));
    } else {
        const auto& names = PresetNames();
        const auto it = names.find((std::uint32_t(msb) << 16) | (std::uint32_t(lsb) << 8) | std::uint32_t(program));
        if (it == names.end()) return bank + " names no preset tone";
        RestoreTone(partIndex, type, EmptyTone(type));
        WriteName(common, it->second);
    }
    partTone[static_cast<std::size_t>(partIndex)] = type;
    std::uint8_t* part = At(map.StudioSetPartBlock(partIndex));
    part[kPartToneMsb] = static_cast<std::uint8_t>(msb);
    part[kPartToneLsb] = static_cast<std::uint8_t>(lsb);
    part[kPartToneProgram] = static_cast<std::uint8_t>(program);
    return {};
}

std::string SimulatedModule::PartToneName(int partIndex) const {
    if (partIndex < 0 || partIndex >= 16) return {};
    const ToneType type = partTone[static_cast<std::size_t>(partIndex)];
    if (type == ToneType::NONE) return {};
    const auto& map = MemoryMap::Get();
    const int common = map.ToneBlocks(partIndex, type).front();
    return Text(FromLinear(map.Placements()[common].address));
}

// ---------------------------------------------------------------------------------------------
// memory access for tests

std::optional<std::uint8_t> SimulatedModule::Byte(const Address& address) const {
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
    const std::uint32_t n = std::min(count, placement.type->size - offset);
    return std::vector<std::uint8_t>(At(i) + offset, At(i) + offset + n);
}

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
    return std::string(At(i) + offset, At(i) + offset + p->size);
}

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
    rejected.push_back({platform::MidiMessage(m.begin(), m.end()), std::move(reason)});
}

void SimulatedModule::Unanswered(std::span<const std::uint8_t> m, std::string reason) {
    unanswered.push_back({platform::MidiMessage(m.begin(), m.end()), std::move(reason)});
}

void SimulatedModule::Receive(std::span<const std::uint8_t> message, const Reply& reply) {
    wire->FromProgram(message);
    Handle(message, [&](const platform::MidiMessage& answer) {
        wire->ToProgram(answer);
        if (reply) reply(answer);
    });
}

void SimulatedModule::Handle(std::span<const std::uint8_t> message, const Reply& reply) {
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

void SimulatedModule::HandleSysEx(std::span<const std::uint8_t> m, const Reply& reply) {
    if (m.back() != 0xF7) {
        Reject(m, "System Exclusive without F7 at its end");
        return;
    }
    for (std::size_t i = 1; i + 1 < m.size(); ++i)
        if (m[i] >= 0x80) {
            Reject(m, "status byte " + Hex2(m[i]) + " inside System Exclusive at byte " + std::to_string(i));
            return;
        }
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
        if (m.size() != 17) {
            Reject(m, "RQ1 of " + std::to_string(m.size()) + " bytes; an RQ1 has 17");
            return;
        }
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
    if (placement.type->ParameterAt(offset) == nullptr) {
        Unanswered(m, AddressText(linear) + " is not the start of a parameter of block " + placement.type->id);
        return;
    }
    if (placement.part >= 0 && placement.toneType != partTone[static_cast<std::size_t>(placement.part)]) {
        Unanswered(m, "part " + std::to_string(placement.part + 1) + " holds a " +
                          std::string(ToneTypeName(partTone[static_cast<std::size_t>(placement.part)])) + ", not a " +
                          std::string(ToneTypeName(placement.toneType)));
        return;
    }
    const std::uint32_t requested = Linear(size);
    if (requested == 0) {
        Unanswered(m, "request for 0 bytes");
        return;
    }
    // A size past the block's end gets the bytes up to the end, as the module does.
    const std::uint32_t count = std::min(requested, placement.type->size - offset);
    reply(MakeDt1(address, std::span<const std::uint8_t>(At(i) + offset, count)));
}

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
        const Parameter* p = block.ParameterAt(at);
        if (p == nullptr) {  // a reserved byte between parameters: the module ignores it
            ++i;
            continue;
        }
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
    if (block.id == kSnAcousticCommonBlock) return ValidateSnAcousticModify(placementIndex, offset, data);
    return {};
}

std::string SimulatedModule::ValidateSnAcousticModify(int placementIndex, std::uint32_t offset,
                                                      std::span<const std::uint8_t> data) const {
    // The map allows 0-127 in every modify byte; the instrument that the block names once the
    // write is in (its bytes may come in the same message) narrows the bytes it uses. Bytes it
    // does not use, and every byte while the pair names no instrument, keep the map's range.
    const std::uint8_t* common = At(placementIndex);
    const auto after = [&](std::uint32_t at) -> int {
        return at >= offset && at < offset + data.size() ? data[at - offset] : common[at];
    };
    const SnAcousticInstrument* instrument =
        FindSnAcousticInstrument(after(kSnaInstrumentLsb), after(kSnaInstrumentNumber));
    if (instrument == nullptr) return {};
    const BlockType& block = *MemoryMap::Get().Placements()[placementIndex].type;
    for (const SnAcousticModifyParameter& p : instrument->modify) {
        const std::uint32_t at = kSnaFirstModify + static_cast<std::uint32_t>(p.number - 1);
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

void SimulatedModule::ApplyWrite(int placementIndex, std::uint32_t offset, std::span<const std::uint8_t> data) {
    const BlockType& block = *MemoryMap::Get().Placements()[placementIndex].type;
    std::uint8_t* bytes = At(placementIndex);
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::uint32_t at = offset + static_cast<std::uint32_t>(i);
        if (block.covers[at] >= 0) bytes[at] = data[i];  // reserved bytes keep their 0
    }
}

void SimulatedModule::AfterWrite(int placementIndex, std::uint32_t offset, std::uint32_t count) {
    const auto& map = MemoryMap::Get();
    const auto touches = [&](std::uint32_t first, std::uint32_t last) { return offset <= last && offset + count > first; };
    if (placementIndex == map.SetupBlock() && touches(kSetupStudioSetMsb, kSetupStudioSetProgram)) {
        const std::uint8_t* setup = At(placementIndex);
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
            if (at >= offset && at < offset + count) continue;
            common[at] = static_cast<std::uint8_t>(p.init);
        }
        return;
    }
    if (const BlockType& type = *map.Placements()[placementIndex].type; (type.id == "FH" || type.id == "FV") && touches(0, 0)) {
        // A new chorus or reverb type starts from its standard parameters; those the same message
        // carried are the sender's and stay.
        std::uint8_t* bytes = At(placementIndex);
        if (const EffectDefaults* standard = FindEffectDefaults(type.id, bytes[0])) {
            for (std::size_t n = 1; n <= standard->values.size(); ++n) {
                const Parameter* p = type.Find(EffectParameterName(type.id, static_cast<int>(n)));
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
        const std::string reason = LoadTone(part, p[kPartToneMsb], p[kPartToneLsb], p[kPartToneProgram]);
        (void)reason;  // checked before the write was applied
    }
}

void SimulatedModule::HandleDt1(std::span<const std::uint8_t> m) {
    const Address address = {m[7], m[8], m[9], m[10]};
    const auto data = m.subspan(11, m.size() - 13);
    if (address == kPreviewAddress) {
        if (data.size() != 1 || data[0] > 16) {
            Reject(m, "phrase preview takes one byte, 0 (stop) or a channel 1..16");
            return;
        }
        previewChannel = data[0];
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
        if (at >= offset && at < offset + data.size()) return data[at - offset];
        return At(i)[at];
    };
    const auto touches = [&](std::uint32_t first, std::uint32_t last) {
        return offset <= last && offset + data.size() > first;
    };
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
        if (i != map.StudioSetPartBlock(part) || !touches(kPartToneMsb, kPartToneProgram)) continue;
        const int msb = byteAfter(kPartToneMsb), lsb = byteAfter(kPartToneLsb), program = byteAfter(kPartToneProgram);
        const ToneType type = ToneTypeOfBank(msb);
        bool exists = type != ToneType::NONE;
        if (exists && ToneTypeOfUserBank(msb) == type && lsb < 64) {
            exists = lsb * 128 + program < UserSlotCount(type);
        } else if (exists) {
            exists = PresetNames().count((std::uint32_t(msb) << 16) | (std::uint32_t(lsb) << 8) | std::uint32_t(program)) > 0;
        }
        if (!exists) {
            // The module keeps the part's tone while a bank select is half written; the bytes are
            // stored all the same, so the next write can complete them.
            Unanswered(m, "part " + std::to_string(part + 1) + ": bank select " + std::to_string(msb) + "/" +
                              std::to_string(lsb) + " program " + std::to_string(program + 1) +
                              " names no tone; the part keeps its tone");
            ApplyWrite(i, offset, data);
            return;
        }
    }
    ApplyWrite(i, offset, data);
    AfterWrite(i, offset, static_cast<std::uint32_t>(data.size()));
}

void SimulatedModule::HandleStore(std::span<const std::uint8_t> m, const Address& size) {
    if (size[0] == kStudioSetBankMsb) {
        if (size[1] != 0 || size[2] >= kUserStudioSets || size[3] != 0x7F) {
            Reject(m, "studio-set store request must name 55 00 slot(0..3F) 7F");
            return;
        }
        userStudioSets[size[2]] = std::make_shared<const Image>(CaptureStudioSet());
        At(MemoryMap::Get().SetupBlock())[kSetupStudioSetProgram] = size[2];
        return;
    }
    const ToneType type = ToneTypeOfUserBank(size[0]);
    if (type == ToneType::NONE) {
        Reject(m, "store request names no user bank (" + Hex2(size[0]) + ")");
        return;
    }
    const int slot = size[1] * 128 + size[2];
    if (size[3] != 0 || slot >= UserSlotCount(type)) {
        Reject(m, "store request names no user slot of the " + std::string(ToneTypeName(type)) + " bank");
        return;
    }
    const ToneType held = partTone[static_cast<std::size_t>(storePart)];
    if (held != type) {
        Reject(m, "store of a " + std::string(ToneTypeName(type)) + " while part " + std::to_string(storePart + 1) +
                      " holds a " + std::string(ToneTypeName(held)));
        return;
    }
    UserTone(type, slot) = std::make_shared<const Image>(CaptureTone(storePart, type));
    // The part now plays the stored tone from its user slot.
    std::uint8_t* part = At(MemoryMap::Get().StudioSetPartBlock(storePart));
    part[kPartToneMsb] = size[0];
    part[kPartToneLsb] = size[1];
    part[kPartToneProgram] = size[2];
}

void SimulatedModule::HandleChannelMessage(std::span<const std::uint8_t> m) {
    const std::uint8_t status = m[0];
    if (status < 0x80) {
        Reject(m, "data byte " + Hex2(status) + " without a status byte");
        return;
    }
    if (status >= 0xF0) return;  // system common and real time: nothing the module acts on here
    const std::size_t expected = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 2 : 3;
    if (m.size() != expected) {
        Reject(m, "channel message of " + std::to_string(m.size()) + " bytes; expected " + std::to_string(expected));
        return;
    }
    for (std::size_t i = 1; i < m.size(); ++i)
        if (m[i] > 0x7F) {
            Reject(m, "data byte " + Hex2(m[i]) + " above 7F");
            return;
        }
    const int channel = status & 0x0F;
    const auto ch = static_cast<std::uint8_t>(channel);
    switch (status & 0xF0) {
    case 0x80:
        if (recordTraffic) notes.push_back({ch, m[1], 0});
        break;
    case 0x90:
        if (recordTraffic) notes.push_back({ch, m[1], m[2]});
        break;
    case 0xB0: {
        const int controller = m[1], value = m[2];
        if (recordTraffic) controlChanges.push_back({ch, m[1], m[2]});
        if (controller == 0) bankMsb[ch] = value;
        if (controller == 32) bankLsb[ch] = value;
        if (controller == 7) volume[ch] = value;
        if (controller >= 12 && controller <= 14) surround[ch][static_cast<std::size_t>(controller - 12)] = value;
        if (channel == 15 && controller >= 28 && controller <= 30)
            externalSurround[static_cast<std::size_t>(controller - 28)] = value;
        // Volume and pan set the level and pan of every part that receives them on the channel.
        if (controller == 7 || controller == 10) {
            const std::uint32_t target = controller == 7 ? 0x09 : 0x0A;
            const std::uint32_t receive = controller == 7 ? 0x3F : 0x40;
            for (int part = 0; part < 16; ++part) {
                std::uint8_t* p = At(MemoryMap::Get().StudioSetPartBlock(part));
                if (p[kPartReceiveChannel] == channel && p[receive] == 1) p[target] = m[2];
            }
        }
        break;
    }
    case 0xC0: ProgramChange(m, channel, m[1]); break;
    default: break;
    }
}

void SimulatedModule::ProgramChange(std::span<const std::uint8_t> m, int channel, int program) {
    const auto& map = MemoryMap::Get();
    const std::uint8_t* system = At(map.SystemCommonBlock());
    if (system[kSystemReceiveProgramChange] == 0) return;
    const bool bankSelects = system[kSystemReceiveBankSelect] != 0;
    const int msb = bankSelects ? bankMsb[static_cast<std::size_t>(channel)] : -1;
    const int lsb = bankSelects ? bankLsb[static_cast<std::size_t>(channel)] : -1;
    if (channel == system[kSystemStudioSetControlChannel] && msb == kStudioSetBankMsb) {
        if (lsb > 0 || program >= kUserStudioSets) {
            Reject(m, "studio-set select " + std::to_string(msb) + "/" + std::to_string(lsb) + " program " +
                          std::to_string(program + 1) + " names no user studio set");
            return;
        }
        SelectStudioSet(program);
        return;
    }
    bool reached = false;
    for (int part = 0; part < 16; ++part) {
        const std::uint8_t* p = At(map.StudioSetPartBlock(part));
        if (p[kPartReceiveChannel] != channel || p[kPartSwitch] == 0 || p[kPartReceiveProgramChange] == 0) continue;
        reached = true;
        // Without bank select (never sent, or not received) the part stays in its bank.
        const bool partBank = p[kPartReceiveBankSelect] != 0;
        const std::string reason = LoadTone(part, msb >= 0 && partBank ? msb : p[kPartToneMsb],
                                            lsb >= 0 && partBank ? lsb : p[kPartToneLsb], program);
        if (!reason.empty()) {
            Reject(m, ChannelText(channel) + ": " + reason);
            return;
        }
    }
    if (!reached) Unanswered(m, "no part receives program change on " + ChannelText(channel));
}

}  // namespace velmora::sim
