// The simulated module's user memory (user tones and studio sets, which it maps to no address), the
// store request that fills it, and the tones a part loads from it and from the presets.
#include "sim/simulated_module.h"

#include "data/data_files.h"
#include "data/tsv.h"
#include "sim/simulated_module_detail.h"

#include <algorithm>
#include <charconv>

namespace velmora::sim {

namespace module_detail {

// Sorts a bank by its MSB alone; the LSB plays no part. An MSB not listed, such as 85 for studio
// sets, gives NONE, which LoadTone turns into a refusal.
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

// Searches UserBankMsb backwards instead of keeping a second table, so the two can't disagree. It
// is narrower than ToneTypeOfBank: 87 gives PCM_SYNTH_TONE in both, but 121 gives NONE here.
ToneType ToneTypeOfUserBank(int msb) {
    for (const ToneType t : kToneTypes)
        if (SimulatedModule::UserBankMsb(t) == msb) return t;
    return ToneType::NONE;
}

// The table is parsed on the first call and kept for the life of the program, so the returned
// reference stays valid.
const std::unordered_map<std::uint32_t, std::string>& PresetNames() {
    static const auto names = [] {
        std::unordered_map<std::uint32_t, std::string> map;
        for (const auto& row : data::ParseTsv(data::kPresetTonesTsv)) {
            if (row.size() < 8) continue;
            // from_chars leaves its target untouched when the text is no number, so -1 marks a
            // failed field and a heading row is dropped by the check below.
            int msb = -1, lsb = -1, program = -1;
            std::from_chars(row[4].data(), row[4].data() + row[4].size(), msb);
            std::from_chars(row[5].data(), row[5].data() + row[5].size(), lsb);
            std::from_chars(row[7].data(), row[7].data() + row[7].size(), program);
            if (msb < 0 || lsb < 0 || program < 1) continue;
            // The table counts programs from 1 and the key from 0: 89, 64, 1 becomes 0x594000.
            // With emplace, the first row wins when two rows share a key.
            map.emplace((std::uint32_t(msb) << 16) | (std::uint32_t(lsb) << 8) | std::uint32_t(program - 1),
                        std::string(row[3]));
        }
        return map;
    }();
    return names;
}

}  // namespace module_detail

using namespace module_detail;

namespace {

// Decides between "INIT KIT" and "INIT TONE". EmptyTone writes that name and IsUserToneSlotEmpty
// compares against it, so both must ask here.
bool IsKit(ToneType type) { return type == ToneType::PCM_DRUM_KIT || type == ToneType::SUPERNATURAL_DRUM_KIT; }

}  // namespace

// The bound for every slot check in this file. NONE has 0 slots, so no slot number passes for it.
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

// Writes the name straight into the block's bytes, without ValidateWrite or AfterWrite. A short
// name is padded with blanks and a long one cut at the field's size; a block that doesn't begin
// with an ASCII parameter is left alone.
void SimulatedModule::WriteName(int placement, std::string_view name) {
    const auto& block = *MemoryMap::Get().Placements()[placement].type;
    const Parameter* p = block.ParameterAt(0);
    if (p == nullptr || p->encoding != Encoding::ASCII) return;
    std::uint8_t* bytes = At(placement);
    for (std::uint32_t i = 0; i < p->size; ++i) {
        // The cast matters where char is signed: a byte of 0x80 or more would otherwise be
        // negative before the range check.
        const unsigned char c = i < name.size() ? static_cast<unsigned char>(name[i]) : ' ';
        // The module's names hold printable ASCII only.
        bytes[i] = (c < static_cast<unsigned>(p->min) || c > static_cast<unsigned>(p->max)) ? '?' : c;
    }
}

// Builds the images once, each with the blocks joined in ToneBlocks order, the same layout that
// CaptureTone produces, so RestoreTone can take either. The type must not be NONE, since its index
// is used unchecked; callers rule that out first.
const SimulatedModule::Image& SimulatedModule::EmptyTone(ToneType type) {
    static const auto images = [] {
        std::array<Image, 5> all;
        const auto& map = MemoryMap::Get();
        // Images are stored in kToneTypes order but looked up by ToneTypeIndex, so the two orders
        // have to match.
        for (std::size_t t = 0; t < kToneTypes.size(); ++t) {
            bool first = true;
            for (const int b : map.ToneBlocks(0, kToneTypes[t])) {
                const auto& block = *map.Placements()[b].type;
                std::vector<std::uint8_t> bytes = block.initialBytes;
                // Only the first block carries the tone's name; the blocks after it keep their
                // initial bytes unchanged.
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

// The studio set that a null slot stands for, joined in StudioSetBlocks order as CaptureStudioSet
// does. The part blocks are adjusted before they are appended, because bytes is a copy of the
// shared initial values.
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

// Checks neither type nor slot; callers must do so first. It returns the pointer itself by
// reference, so that a store or rename can replace the slot's image.
std::shared_ptr<const SimulatedModule::Image>& SimulatedModule::UserTone(ToneType type, int slot) {
    return userTones[static_cast<std::size_t>(ToneTypeIndex(type))][static_cast<std::size_t>(slot)];
}
const std::shared_ptr<const SimulatedModule::Image>& SimulatedModule::UserTone(ToneType type, int slot) const {
    return userTones[static_cast<std::size_t>(ToneTypeIndex(type))][static_cast<std::size_t>(slot)];
}

// The image is bare bytes with no block sizes or type inside, so it can only be read back with the
// same type and the same block order.
SimulatedModule::Image SimulatedModule::CaptureTone(int partIndex, ToneType type) const {
    Image image;
    const auto& map = MemoryMap::Get();
    for (const int b : map.ToneBlocks(partIndex, type)) {
        const std::uint8_t* bytes = At(b);
        image.bytes.insert(image.bytes.end(), bytes, bytes + map.Placements()[b].type->size);
    }
    return image;
}

// Cuts the image up by the sizes of the target part's blocks. It must hold a tone of this very
// type, as its length isn't checked. partTone and the part block are left to the caller.
void SimulatedModule::RestoreTone(int partIndex, ToneType type, const Image& image) {
    const auto& map = MemoryMap::Get();
    std::size_t pos = 0;
    for (const int b : map.ToneBlocks(partIndex, type)) {
        const std::uint32_t size = map.Placements()[b].type->size;
        std::copy_n(image.bytes.begin() + static_cast<std::ptrdiff_t>(pos), size, At(b));
        pos += size;
    }
}

// Holds each part's bank select and program as part of its block; SelectStudioSet uses those
// numbers to load the tones again.
SimulatedModule::Image SimulatedModule::CaptureStudioSet() const {
    Image image;
    const auto& map = MemoryMap::Get();
    for (const int b : map.StudioSetBlocks()) {
        const std::uint8_t* bytes = At(b);
        image.bytes.insert(image.bytes.end(), bytes, bytes + map.Placements()[b].type->size);
    }
    return image;
}

// Copies bytes only. The tones that the restored part blocks name are not loaded here, and the
// setup block isn't touched.
void SimulatedModule::RestoreStudioSet(const Image& image) {
    const auto& map = MemoryMap::Get();
    std::size_t pos = 0;
    for (const int b : map.StudioSetBlocks()) {
        const std::uint32_t size = map.Placements()[b].type->size;
        std::copy_n(image.bytes.begin() + static_cast<std::ptrdiff_t>(pos), size, At(b));
        pos += size;
    }
}

// A slot that doesn't exist gives an empty string, while an empty slot gives the initial name
// padded with blanks to the field's size.
std::string SimulatedModule::UserToneName(ToneType type, int slot) const {
    if (ToneTypeIndex(type) < 0 || slot < 0 || slot >= UserSlotCount(type)) return {};
    const auto& image = UserTone(type, slot);
    const Image& bytes = image ? *image : EmptyTone(type);
    const auto& map = MemoryMap::Get();
    const auto& common = *map.Placements()[map.ToneBlocks(0, type).front()].type;
    const Parameter* p = common.ParameterAt(0);
    return std::string(bytes.bytes.begin(), bytes.bytes.begin() + (p ? p->size : 0));
}

// A slot out of range answers false, so false alone doesn't prove that a tone is stored there.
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
    // Images are const and may be shared with a copy of the module, so the name is changed in a
    // fresh image and the slot's pointer swapped. Renaming an empty slot gives it an image of its
    // own, made from the empty tone.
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

// Changes only the stored set: if this slot is the current one, the studio set in memory keeps its
// old name until it is selected again.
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

// There is no separate counter: the setup block's program byte is the state, and SelectStudioSet
// and a studio-set store both update it.
int SimulatedModule::CurrentStudioSet() const { return At(MemoryMap::Get().SetupBlock())[kSetupStudioSetProgram]; }

int SimulatedModule::ReceiveChannel(int partIndex) const {
    return At(MemoryMap::Get().StudioSetPartBlock(partIndex))[kPartReceiveChannel];
}

// The studio-set blocks must be restored before the loop, since the loop reads each part's bank
// and program from them. An empty slot is a valid choice and loads the initial studio set.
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
        // LoadTone returns a reason on failure and leaves the part's previous tone in place. The
        // fallback is therefore needed only when the part has never held one.
        if (!LoadTone(part, p[kPartToneMsb], p[kPartToneLsb], p[kPartToneProgram]).empty() &&
            partTone[static_cast<std::size_t>(part)] == ToneType::NONE)
            LoadTone(part, 89, 64, 0);  // a stored studio set that names no tone: keep the part playable
    }
    return true;
}

// All refusals come before the first write, so a returned reason means that the part is unchanged.
// On success the temporary tone, partTone and the part block's three numbers change together.
std::string SimulatedModule::LoadTone(int partIndex, int msb, int lsb, int program) {
    if (partIndex < 0 || partIndex >= 16) return "no part " + std::to_string(partIndex + 1);
    const std::string bank = "bank select " + std::to_string(msb) + "/" + std::to_string(lsb) + " program " +
                             std::to_string(program + 1);
    const ToneType type = ToneTypeOfBank(msb);
    if (type == ToneType::NONE || lsb < 0 || lsb > 127 || program < 0 || program > 127)
        return bank + " names no tone bank";
    const auto& map = MemoryMap::Get();
    const int common = map.ToneBlocks(partIndex, type).front();
    // Within a user bank's MSB, LSB 0 to 63 addresses user slots, and 64 and up falls through to
    // the presets. MSBs outside the five user banks go to the preset table whatever their LSB.
    if (ToneTypeOfUserBank(msb) == type && lsb < 64) {
        // Each LSB step covers 128 programs: 87/1 with program 5 is slot 133. 87/2 with program 0
        // would be slot 256, one past the last of 256, and is refused.
        const int slot = lsb * 128 + program;
        if (slot >= UserSlotCount(type)) return bank + " is past the last user slot";
        const auto& image = UserTone(type, slot);
        RestoreTone(partIndex, type, image ? *image : EmptyTone(type));
    } else {
        const auto& names = PresetNames();
        const auto it = names.find((std::uint32_t(msb) << 16) | (std::uint32_t(lsb) << 8) | std::uint32_t(program));
        if (it == names.end()) return bank + " names no preset tone";
        // A preset is known by name only, so the part gets the empty tone's bytes under the
        // preset's name, not the preset's real parameter values.
        RestoreTone(partIndex, type, EmptyTone(type));
        WriteName(common, it->second);
    }
    partTone[static_cast<std::size_t>(partIndex)] = type;
    // Stored directly, without AfterWrite. A later CaptureStudioSet then records the tone that the
    // part really holds.
    std::uint8_t* part = At(map.StudioSetPartBlock(partIndex));
    part[kPartToneMsb] = static_cast<std::uint8_t>(msb);
    part[kPartToneLsb] = static_cast<std::uint8_t>(lsb);
    part[kPartToneProgram] = static_cast<std::uint8_t>(program);
    return {};
}

// Reads the temporary tone, so an edited name shows here even when the user slot still has the old
// one.
std::string SimulatedModule::PartToneName(int partIndex) const {
    if (partIndex < 0 || partIndex >= 16) return {};
    const ToneType type = partTone[static_cast<std::size_t>(partIndex)];
    if (type == ToneType::NONE) return {};
    const auto& map = MemoryMap::Get();
    const int common = map.ToneBlocks(partIndex, type).front();
    return Text(FromLinear(map.Placements()[common].address));
}

// The request's size field carries the target instead of a length: bank MSB, LSB, program and a
// closing byte. 55 00 03 7F stores the current studio set in slot 3.
void SimulatedModule::HandleStore(std::span<const std::uint8_t> m, const Address& size) {
    if (size[0] == kStudioSetBankMsb) {
        if (size[1] != 0 || size[2] >= kUserStudioSets || size[3] != 0x7F) {
            Reject(m, "studio-set store request must name 55 00 slot(0..3F) 7F");
            return;
        }
        userStudioSets[size[2]] = std::make_shared<const Image>(CaptureStudioSet());
        // The set just stored becomes the current one, so CurrentStudioSet reports the new slot.
        At(MemoryMap::Get().SetupBlock())[kSetupStudioSetProgram] = size[2];
        return;
    }
    const ToneType type = ToneTypeOfUserBank(size[0]);
    if (type == ToneType::NONE) {
        Reject(m, "store request names no user bank (" + Hex2(size[0]) + ")");
        return;
    }
    // The same slot formula as in LoadTone, so a stored tone is found again under the same bank
    // and program: 57 01 05 00 writes slot 133.
    const int slot = size[1] * 128 + size[2];
    // A tone store closes with 00, where a studio-set store closes with 7F.
    if (size[3] != 0 || slot >= UserSlotCount(type)) {
        Reject(m, "store request names no user slot of the " + std::string(ToneTypeName(type)) + " bank");
        return;
    }
    // Only the type that the part holds can be stored, since the capture reads that type's blocks.
    // storePart is used as an index unchecked and must stay within 0..15.
    const ToneType held = partTone[static_cast<std::size_t>(storePart)];
    if (held != type) {
        Reject(m, "store of a " + std::string(ToneTypeName(type)) + " while part " + std::to_string(storePart + 1) +
                      " holds a " + std::string(ToneTypeName(held)));
        return;
    }
    // The slot gets a snapshot: later edits to the part's temporary tone don't reach it until the
    // next store.
    UserTone(type, slot) = std::make_shared<const Image>(CaptureTone(storePart, type));
    // The part now plays the stored tone from its user slot.
    std::uint8_t* part = At(MemoryMap::Get().StudioSetPartBlock(storePart));
    // Without these three bytes, a studio set stored afterwards would still name the part's former
    // tone and load that one when selected.
    part[kPartToneMsb] = size[0];
    part[kPartToneLsb] = size[1];
    part[kPartToneProgram] = size[2];
}

}  // namespace velmora::sim
