#pragma once
// The module's own parameter map (data/integra7-parameter-map.tsv) as the record tests use it: the
// parameters of one block type, random legal values for them, and their bytes as the module holds
// them. This is the oracle the records are checked against, so it reads the map and nothing of the
// model.
#include "data/data_files.h"
#include "data/tsv.h"

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::test {

struct MapParameter {
    std::string name;
    int offset = 0;  // data position in the block
    int size = 1;    // bytes in the message
    std::string encoding;  // 7bit, nib2, nib4, ascii
    int min = 0, max = 0;
};

struct MapBlock {
    std::string id;
    int size = 0;  // what the module answers for the whole block
    std::vector<MapParameter> parameters;
    const MapParameter* Find(std::string_view name) const {
        for (const auto& p : parameters)
            if (p.name == name) return &p;
        return nullptr;
    }
    // The parameter whose bytes hold the data position, or null.
    const MapParameter* Covering(int position) const {
        for (const auto& p : parameters)
            if (p.offset <= position && position < p.offset + p.size) return &p;
        return nullptr;
    }
};

inline int HexByte(std::string_view s) { return std::stoi(std::string(s), nullptr, 16); }

inline MapBlock LoadMapBlock(std::string_view id) {
    MapBlock block;
    block.id = std::string(id);
    for (const auto& row : data::ParseTsv(data::kBlocksTsv))
        if (row.size() >= 2 && row[0] == id) block.size = std::stoi(std::string(row[1]));
    for (const auto& row : data::ParseTsv(data::kParameterMapTsv)) {
        if (row.size() < 8 || row[0] != id) continue;
        MapParameter p;
        // Offsets are three 7-bit bytes; the middle and last make the data position.
        const std::string_view off = row[1];
        p.offset = HexByte(off.substr(3, 2)) * 128 + HexByte(off.substr(6, 2));
        p.name = std::string(row[2]);
        p.size = std::stoi(std::string(row[3]));
        p.encoding = std::string(row[4]);
        p.min = std::stoi(std::string(row[5]));
        p.max = std::stoi(std::string(row[6]));
        block.parameters.push_back(p);
    }
    return block;
}

// The names of every parameter of the map, of every block.
inline std::set<std::string, std::less<>> LoadMapParameterNames() {
    std::set<std::string, std::less<>> names;
    for (const auto& row : data::ParseTsv(data::kParameterMapTsv))
        if (row.size() >= 8) names.insert(std::string(row[2]));
    return names;
}

// A value for every parameter of a block: a number, or the characters of a name.
struct BlockValues {
    std::map<std::string, int> numbers;
    std::map<std::string, std::string> texts;
};

inline BlockValues RandomValues(const MapBlock& block, std::mt19937& rng) {
    BlockValues v;
    for (const auto& p : block.parameters) {
        std::uniform_int_distribution<int> pick(p.min, p.max);
        if (p.encoding == "ascii") {
            std::string s;
            for (int k = 0; k < p.size; ++k) s.push_back(static_cast<char>(pick(rng)));
            v.texts[p.name] = s;
        } else {
            v.numbers[p.name] = pick(rng);
        }
    }
    return v;
}

// The parameter's bytes as the module holds them: one byte, nibbles high first, or characters.
inline std::vector<std::uint8_t> Encode(const MapParameter& p, const BlockValues& v) {
    std::vector<std::uint8_t> bytes;
    if (p.encoding == "ascii") {
        for (char c : v.texts.at(p.name)) bytes.push_back(static_cast<std::uint8_t>(c));
        return bytes;
    }
    const int value = v.numbers.at(p.name);
    if (p.encoding == "7bit") return {static_cast<std::uint8_t>(value)};
    const int nibbles = p.encoding == "nib2" ? 2 : 4;
    for (int k = nibbles - 1; k >= 0; --k) bytes.push_back(static_cast<std::uint8_t>((value >> (4 * k)) & 0x0F));
    return bytes;
}

}  // namespace velmora::test
