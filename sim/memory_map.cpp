/*
 * Builds the module's address space from three tables: block types, the parameters inside them,
 * and the addresses where blocks are placed. The constructor does this once in that order, since
 * each stage looks up what the one before it stored, and then lays out the initial memory and
 * indexes the blocks by role. Lookups afterwards only read the result. Faulty table rows do not
 * stop construction; they are noted in a shared problem list.
 */
#include "sim/memory_map.h"

#include "data/data_files.h"
#include "data/tsv.h"
#include "sim/sn_acoustic_instruments.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>

namespace velmora::sim {

namespace {

// Gives the fallback unless the whole text is a number; an empty or out-of-range one leaves
// `value` at the fallback as well.
int ParseInt(std::string_view text, int fallback) {
    int value = fallback;
    const auto* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, value).ptr != end) return fallback;
    return value;
}

// "00 01 10" or "19 00 00 00": hexadecimal 7-bit bytes, packed 7 bits each.
bool ParseHexBytes(std::string_view text, std::uint32_t& linear) {
    // Each byte moves the earlier ones up 7 bits, so "00 01 10" becomes (1 << 7) | 16 = 144. At
    // most two digits are taken at a time, and a text without any byte fails.
    linear = 0;
    std::size_t pos = 0;
    int count = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos >= text.size()) break;
        unsigned value = 0;
        const auto r = std::from_chars(text.data() + pos, text.data() + std::min(text.size(), pos + 2), value, 16);
        if (r.ec != std::errc() || value > 0x7F) return false;
        linear = (linear << 7) | value;
        pos = static_cast<std::size_t>(r.ptr - text.data());
        ++count;
    }
    return count > 0;
}

Encoding ParseEncoding(std::string_view text, bool& ok) {
    ok = true;
    if (text == "7bit") return Encoding::SEVEN_BIT;
    if (text == "nib2") return Encoding::NIB2;
    if (text == "nib4") return Encoding::NIB4;
    if (text == "ascii") return Encoding::ASCII;
    ok = false;
    return Encoding::SEVEN_BIT;
}

// Which tone type's area of a part an offset within the part's temporary-tone area belongs to.
ToneType ToneTypeOfPartOffset(std::uint32_t offset) {
    // Bits 14 to 18 select the area, which is the second address byte counted from the part's
    // start. The drum kit spans three of these steps, hence its three cases.
    switch ((offset >> 14) & 0x1F) {
    case 0x00: return ToneType::PCM_SYNTH_TONE;
    case 0x01: return ToneType::SUPERNATURAL_SYNTH_TONE;
    case 0x02: return ToneType::SUPERNATURAL_ACOUSTIC_TONE;
    case 0x03: return ToneType::SUPERNATURAL_DRUM_KIT;
    case 0x10:
    case 0x11:
    case 0x12: return ToneType::PCM_DRUM_KIT;
    default: return ToneType::NONE;
    }
}

// The map gives every modify byte of a SuperNATURAL acoustic tone the initial value 0, whatever
// the instrument; the module's initial tone holds its instrument's own initial values, as every
// tone does once it has an instrument (0 is outside some of a piano's ranges).
void SetInitialModifyValues(BlockType& block) {
    // A block too short to hold all 32 modify bytes is left as the map gave it.
    if (block.initialBytes.size() < kSnaFirstModify + 32) return;
    const SnAcousticInstrument* instrument =
        FindSnAcousticInstrument(block.initialBytes[kSnaInstrumentLsb], block.initialBytes[kSnaInstrumentNumber]);
    if (instrument == nullptr) return;
    // Parameter numbers count from 1, so number 1 lands on the first modify byte.
    for (const SnAcousticModifyParameter& p : instrument->modify)
        block.initialBytes[kSnaFirstModify + static_cast<std::uint32_t>(p.number - 1)] = static_cast<std::uint8_t>(p.init);
}

}  // namespace

std::string AddressText(std::uint32_t linear) {
    const Address a = FromLinear(linear);
    char text[16];
    std::snprintf(text, sizeof text, "%02X %02X %02X %02X", a[0], a[1], a[2], a[3]);
    return text;
}

std::string_view ToneTypeName(ToneType type) {
    switch (type) {
    case ToneType::PCM_SYNTH_TONE: return "PCM synth tone";
    case ToneType::SUPERNATURAL_SYNTH_TONE: return "SuperNATURAL synth tone";
    case ToneType::SUPERNATURAL_ACOUSTIC_TONE: return "SuperNATURAL acoustic tone";
    case ToneType::SUPERNATURAL_DRUM_KIT: return "SuperNATURAL drum kit";
    case ToneType::PCM_DRUM_KIT: return "PCM drum kit";
    case ToneType::NONE: break;
    }
    return "no tone";
}

// The position in kToneTypes is also the second index of toneBlocks; -1 means the type is not
// listed there.
int ToneTypeIndex(ToneType type) {
    for (std::size_t i = 0; i < kToneTypes.size(); ++i)
        if (kToneTypes[i] == type) return static_cast<int>(i);
    return -1;
}

// Nibbles go out highest first: 90 as NIB2 is 5, 10, and 32768 as NIB4 is 8, 0, 0, 0. Higher bits
// that do not fit are dropped. For ASCII the value is one character repeated over the whole field,
// which is how names are blanked.
std::vector<std::uint8_t> Parameter::Encode(int value) const {
    switch (encoding) {
    case Encoding::NIB2: return {static_cast<std::uint8_t>((value >> 4) & 0xF), static_cast<std::uint8_t>(value & 0xF)};
    case Encoding::NIB4:
        return {static_cast<std::uint8_t>((value >> 12) & 0xF), static_cast<std::uint8_t>((value >> 8) & 0xF),
                static_cast<std::uint8_t>((value >> 4) & 0xF), static_cast<std::uint8_t>(value & 0xF)};
    case Encoding::ASCII: return std::vector<std::uint8_t>(size, static_cast<std::uint8_t>(value));
    case Encoding::SEVEN_BIT: break;
    }
    return {static_cast<std::uint8_t>(value & 0x7F)};
}

// Reverses Encode for the nibble forms and returns -1 if a byte is above 0xF, which no nibble can
// be. Other encodings give just the first byte, so a name yields only its first character.
int Parameter::Decode(const std::uint8_t* bytes) const {
    if (encoding == Encoding::NIB2 || encoding == Encoding::NIB4) {
        int value = 0;
        for (std::uint32_t i = 0; i < size; ++i) {
            if (bytes[i] > 0xF) return -1;
            value = (value << 4) | bytes[i];
        }
        return value;
    }
    return bytes[0];
}

const Parameter* BlockType::Find(std::string_view name) const {
    for (const auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

const MemoryMap& MemoryMap::Get() {
    static const MemoryMap map;
    return map;
}

MemoryMap::MemoryMap() {
    // Holds positions rather than pointers because `blocks` is still growing while this is filled.
    std::map<std::string, std::size_t, std::less<>> index;
    for (const auto& row : data::ParseTsv(data::kBlocksTsv)) {
        if (row.size() < 2) continue;
        BlockType block;
        block.id = std::string(row[0]);
        block.size = static_cast<std::uint32_t>(ParseInt(row[1], 0));
        if (row.size() > 2) block.description = std::string(row[2]);
        index[block.id] = blocks.size();
        blocks.push_back(std::move(block));
    }
    for (const auto& row : data::ParseTsv(data::kParameterMapTsv)) {
        if (row.size() < 8) continue;
        const auto it = index.find(row[0]);
        if (it == index.end()) {
            problems.push_back("parameter of unknown block " + std::string(row[0]));
            continue;
        }
        Parameter p;
        bool ok = ParseHexBytes(row[1], p.offset);
        p.name = std::string(row[2]);
        p.size = static_cast<std::uint32_t>(ParseInt(row[3], 0));
        bool encodingOk = false;
        p.encoding = ParseEncoding(row[4], encodingOk);
        p.min = ParseInt(row[5], 0);
        p.max = ParseInt(row[6], 127);
        // The minimum must be parsed before this line, as it stands in for an unreadable initial
        // value.
        p.init = ParseInt(row[7], p.min);
        if (row.size() > 8) p.description = std::string(row[8]);
        if (!ok || !encodingOk || p.size == 0) {
            problems.push_back("unreadable parameter " + p.name);
            continue;
        }
        blocks[it->second].parameters.push_back(std::move(p));
    }
    for (auto& block : blocks) {
        // Has to come before the tables below, which store positions in the sorted list.
        std::sort(block.parameters.begin(), block.parameters.end(),
                  [](const Parameter& a, const Parameter& b) { return a.offset < b.offset; });
        // Two tables per byte offset: `startsAt` names the parameter that begins there, `covers`
        // the one that occupies the byte. -1 means none, as on a reserved byte.
        block.startsAt.assign(block.size, -1);
        block.covers.assign(block.size, -1);
        // Reserved bytes read as 0, names as blanks, everything else as its initial value.
        block.initialBytes.assign(block.size, 0);
        for (std::size_t i = 0; i < block.parameters.size(); ++i) {
            const Parameter& p = block.parameters[i];
            if (p.offset + p.size > block.size) {
                problems.push_back(block.id + "." + p.name + " runs past the block's end");
                // The parameter stays in the list and Find still returns it, but no offset leads
                // to it and its initial value is not written.
                continue;
            }
            block.startsAt[p.offset] = static_cast<std::int16_t>(i);
            for (std::uint32_t k = 0; k < p.size; ++k) {
                // Reported once for each shared byte; the later parameter then takes the byte
                // over.
                if (block.covers[p.offset + k] >= 0) problems.push_back(block.id + "." + p.name + " overlaps");
                block.covers[p.offset + k] = static_cast<std::int16_t>(i);
            }
            const auto bytes = p.encoding == Encoding::ASCII ? p.Encode(' ') : p.Encode(p.init);
            std::copy(bytes.begin(), bytes.end(), block.initialBytes.begin() + p.offset);
        }
        // Must follow the loop above, since it picks the instrument from the initial bytes just
        // written.
        if (block.id == kSnAcousticCommonBlock) SetInitialModifyValues(block);
    }
    const std::uint32_t toneAreaStart = PartToneBase(0);
    const std::uint32_t toneAreaEnd = PartToneBase(16);
    for (const auto& row : data::ParseTsv(data::kAddressTreeTsv)) {
        if (row.size() < 2) continue;
        Placement placement;
        const auto it = index.find(row[1]);
        if (!ParseHexBytes(row[0], placement.address) || it == index.end()) {
            problems.push_back("unreadable address tree row " + std::string(row[0]));
            continue;
        }
        // Points into `blocks`, so no block may be added from here on.
        placement.type = &blocks[it->second];
        if (row.size() > 2) placement.description = std::string(row[2]);
        if (placement.address >= toneAreaStart && placement.address < toneAreaEnd) {
            const std::uint32_t rel = placement.address - toneAreaStart;
            // Each part takes 1 << 19 addresses. A block 0x84000 past the area's start is in part
            // 1, counted from 0, with 0x4000 left over, which selects the SuperNATURAL synth tone.
            placement.part = static_cast<int>(rel >> 19);
            placement.toneType = ToneTypeOfPartOffset(rel & ((1u << 19) - 1));
        }
        placements.push_back(std::move(placement));
    }
    // FindIndex searches by halving and needs this order. Every index stored below is a position
    // in the sorted list, so the sort cannot move further down.
    std::sort(placements.begin(), placements.end(),
              [](const Placement& a, const Placement& b) { return a.address < b.address; });
    for (std::size_t i = 0; i + 1 < placements.size(); ++i)
        if (placements[i].address + placements[i].type->size > placements[i + 1].address)
            problems.push_back("blocks overlap at " + AddressText(placements[i + 1].address));
    for (std::size_t i = 0; i < placements.size(); ++i) {
        Placement& p = placements[i];
        const int n = static_cast<int>(i);
        // Initial bytes of all placements are laid end to end, without the gaps of the address
        // space. Blocks of 80 and 24 bytes would get storage 0 and 80, and the next one 104.
        p.storage = static_cast<std::uint32_t>(initialMemory.size());
        initialMemory.insert(initialMemory.end(), p.type->initialBytes.begin(), p.type->initialBytes.end());
        if (p.part >= 0) {
            const int t = ToneTypeIndex(p.toneType);
            if (t < 0) {
                problems.push_back("tone block of no tone type at " + AddressText(p.address));
                continue;
            }
            auto& list = toneBlocks[p.part][t];
            // Placements are visited in ascending address order, so this is the block's rank by
            // address within its tone.
            p.indexInTone = static_cast<int>(list.size());
            list.push_back(n);
        } else if ((p.address >> 21) == 0x18) {
            studioSetBlocks.push_back(n);
            if (p.type->id == "FC") studioSetCommonBlock = n;
            // The third address byte gives the part: 18 00 23 00 belongs to part index 3.
            if (p.type->id == "FP") studioSetPartBlocks[((p.address >> 7) & 0x7F) - 0x20] = n;
        } else if (p.type->id == "STP") {
            setupBlock = n;
        } else if (p.type->id == "SC") {
            systemCommonBlock = n;
        }
    }
    // Compares each part with the first by number of blocks per tone type, because the same index
    // in a tone should mean the same block in every part.
    for (int part = 1; part < 16; ++part)
        for (int t = 0; t < 5; ++t)
            if (toneBlocks[part][t].size() != toneBlocks[0][t].size())
                problems.push_back("part " + std::to_string(part + 1) + " has another tone layout");
    if (setupBlock < 0 || systemCommonBlock < 0 || studioSetCommonBlock < 0) problems.push_back("a system block is missing");
}

const BlockType* MemoryMap::Block(std::string_view id) const {
    for (const auto& b : blocks)
        if (b.id == id) return &b;
    return nullptr;
}

// Finds the first placement starting after the address and steps back one. With blocks at 0 (80
// bytes) and 128 (24 bytes), address 130 gives index 1, while 100 lies past the end of the first
// block and gives -1.
int MemoryMap::FindIndex(std::uint32_t linear) const {
    auto it = std::upper_bound(placements.begin(), placements.end(), linear,
                               [](std::uint32_t a, const Placement& p) { return a < p.address; });
    if (it == placements.begin()) return -1;
    --it;
    if (linear >= it->address + it->type->size) return -1;
    return static_cast<int>(it - placements.begin());
}

const Placement* MemoryMap::Find(std::uint32_t linear) const {
    const int i = FindIndex(linear);
    return i < 0 ? nullptr : &placements[static_cast<std::size_t>(i)];
}

const std::vector<int>& MemoryMap::ToneBlocks(int part, ToneType type) const {
    // A shared empty list lets callers loop over the result without checking part or type first.
    static const std::vector<int> none;
    const int t = ToneTypeIndex(type);
    if (part < 0 || part >= 16 || t < 0) return none;
    return toneBlocks[part][t];
}

}  // namespace velmora::sim
