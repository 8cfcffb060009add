#include "editor/parameter_map.h"

#include "data/data_files.h"
#include "data/tsv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <utility>

namespace velmora::editor {

namespace {

using P = ProgramType;
using B = ParameterPage;

int ToInt(std::string_view field) {
    int v = 0;
    std::from_chars(field.data(), field.data() + field.size(), v);
    return v;
}

// "00 01 0A" as a data position (three 7-bit digits).
int Position(std::string_view hex) {
    int value = 0;
    std::size_t i = 0;
    while (i < hex.size()) {
        while (i < hex.size() && hex[i] == ' ') ++i;
        std::size_t j = i;
        while (j < hex.size() && hex[j] != ' ') ++j;
        if (j > i) {
            int digit = 0;
            std::from_chars(hex.data() + i, hex.data() + j, digit, 16);
            value = value * 128 + digit;
        }
        i = j;
    }
    return value;
}

struct Tables {
    std::map<std::pair<std::string_view, int>, ParameterRange> parameters;
    // [type][slot] ranges of the MFX table, by the slot's data position.
    std::map<std::pair<int, int>, ParameterRange> mfx;
    std::array<std::vector<std::string>, 68> destinations;
};

const Tables& Get() {
    static const Tables tables = [] {
        Tables t;
        for (const auto& row : data::ParseTsv(data::kParameterMapTsv)) {
            if (row.size() < 8) continue;
            t.parameters[{row[0], Position(row[1])}] = {ToInt(row[5]), ToInt(row[6]), ToInt(row[3]), row[2]};
        }
        // Slot names of the control assigns, to find their texts.
        std::map<std::string_view, int> assignNames;
        for (const auto& row : data::ParseTsv(data::kMfxTypesTsv)) {
            if (row.size() < 8) continue;
            const int type = ToInt(row[0]);
            const int slot = ToInt(row[2]);
            t.mfx[{type, Position(row[3])}] = {ToInt(row[5]), ToInt(row[6]), 4, row[4]};
            if (slot == 0) assignNames[row[4]] = type;
        }
        for (const auto& row : data::ParseTsv(data::kValueTextsTsv)) {
            if (row.size() < 7 || row[1] != "MFX") continue;
            const auto it = assignNames.find(row[0]);
            if (it == assignNames.end() || it->second < 0 || it->second >= 68) continue;
            std::vector<std::string> texts;
            std::string_view all = row[6];
            std::size_t start = 0;
            while (start <= all.size()) {
                const std::size_t end = all.find('\x1f', start);
                texts.emplace_back(all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
                if (end == std::string_view::npos) break;
                start = end + 1;
            }
            if (!texts.empty()) texts.erase(texts.begin());  // the leading "OFF"
            t.destinations[static_cast<std::size_t>(it->second)] = std::move(texts);
        }
        return t;
    }();
    return tables;
}

constexpr int MFX_FIELD_BIAS = 32768;
constexpr int MFX_FIRST_FIELD = 0x11;

}  // namespace

std::string_view BlockId(ProgramType type, ParameterPage page) {
    switch (type) {
        case P::PCM_SYNTH_TONE:
            switch (page) {
                case B::COMMON: return "PC";
                case B::COMMONMFX: return "PF";
                case B::PMT: return "PX";
                case B::PARTIAL: return "PT";
                case B::COMMON2: return "PC2";
                default: return {};
            }
        case P::PCM_DRUM_KIT:
            switch (page) {
                case B::COMMON: return "RC";
                case B::COMMONMFX: return "RF";
                case B::COMMONCOMPEQ: return "RCQ";
                case B::PARTIAL: return "RT";
                case B::COMMON2: return "RC2";
                default: return {};
            }
        case P::SUPERNATURAL_ACOUSTIC_TONE:
            switch (page) {
                case B::COMMON: return "SNTC";
                case B::COMMONMFX: return "SNTF";
                default: return {};
            }
        case P::SUPERNATURAL_SYNTH_TONE:
            switch (page) {
                case B::COMMON: return "SHPC";
                case B::COMMONMFX: return "SHPF";
                case B::PARTIAL: return "SHPT";
                case B::MISC: return "SHPTM";
                default: return {};
            }
        case P::SUPERNATURAL_DRUM_KIT:
            switch (page) {
                case B::COMMON: return "KC";
                case B::COMMONMFX: return "KF";
                case B::COMMONCOMPEQ: return "KCQ";
                case B::PARTIAL: return "KN";
                default: return {};
            }
    }
    return {};
}

std::optional<ParameterRange> FindParameter(ProgramType type, ParameterPage page, int position) {
    const std::string_view id = BlockId(type, page);
    if (id.empty()) return std::nullopt;
    const auto& parameters = Get().parameters;
    const auto it = parameters.find({id, position});
    if (it == parameters.end()) return std::nullopt;
    return it->second;
}

int Clamp(ProgramType type, ParameterPage page, int position, int value) {
    const auto range = FindParameter(type, page, position);
    if (!range) return value;
    return std::clamp(value, range->min, range->max);
}

std::optional<ParameterRange> MfxParameterRange(int mfxType, int parameter) {
    if (parameter < 0 || parameter >= 32) return std::nullopt;
    const auto& mfx = Get().mfx;
    const auto it = mfx.find({mfxType, MFX_FIRST_FIELD + 4 * parameter});
    if (it == mfx.end()) return std::nullopt;
    ParameterRange r = it->second;
    r.min -= MFX_FIELD_BIAS;
    r.max -= MFX_FIELD_BIAS;
    return r;
}

int ClampMfxParameter(int mfxType, int parameter, int value) {
    const auto range = MfxParameterRange(mfxType, parameter);
    if (!range) return value;
    return std::clamp(value, range->min, range->max);
}

const std::vector<std::string>& MfxControlDestinations(int mfxType) {
    static const std::vector<std::string> none;
    if (mfxType < 0 || mfxType >= 68) return none;
    return Get().destinations[static_cast<std::size_t>(mfxType)];
}

}  // namespace velmora::editor
