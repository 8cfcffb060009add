/*
 * Finds where a tone's parameters lie in the module's table and which values they may take.
 * BlockId turns a tone type and page into the table's block id; FindParameter looks the position
 * up in that block, and Clamp builds on its range. MFX parameters go another way, by MFX type and
 * slot, and their ranges lose the field bias before anyone sees them. A lookup that finds nothing
 * returns an empty result, and both clamps then hand the value back unchanged.
 */
#include "editor/parameter_map.h"

#include "model/parameter_table.h"

#include <algorithm>
#include <array>

namespace velmora::editor {

namespace {

using P = ProgramType;
using B = ParameterPage;

ParameterRange RangeOf(const model::MapParameter& p) { return {p.min, p.max, p.size, p.name}; }

// Taken off both ends of an MFX range: a field range of 32768 to 32895 becomes 0 to 127.
constexpr int MFX_FIELD_BIAS = 32768;
constexpr int MFX_FIRST_SLOT = 4;  // slots 0-3 are the control assigns

// The texts of a display list, one per value.
std::vector<std::string> ListTexts(std::string_view all) {
    std::vector<std::string> texts;
    std::size_t start = 0;
    // The test is <= so that a separator at the very end still yields a last, empty text; an empty
    // input likewise gives one empty text, not none.
    while (start <= all.size()) {
        const std::size_t end = all.find('\x1f', start);
        texts.emplace_back(all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return texts;
}

}  // namespace

// An empty id means the tone type has no such block; callers test for that and not for an error.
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

std::optional<ParameterPage> PageOfBlock(ProgramType type, std::string_view id) {
    // Inverts BlockId by trying each page in turn, so a page given an id there must also stand in
    // this list to be found.
    for (const B page : {B::COMMON, B::COMMONMFX, B::PMT, B::COMMONCOMPEQ, B::PARTIAL, B::MISC, B::COMMON2})
        if (BlockId(type, page) == id) return page;
    return std::nullopt;
}

std::optional<ParameterRange> FindParameter(ProgramType type, ParameterPage page, int position) {
    const std::string_view id = BlockId(type, page);
    // A page the type lacks stops here, so the table is never asked for an empty id.
    if (id.empty()) return std::nullopt;
    const model::MapBlock* block = model::ParameterTable::Get().Block(id);
    const model::MapParameter* p = block ? block->At(position) : nullptr;
    if (p == nullptr) return std::nullopt;
    return RangeOf(*p);
}

int Clamp(ProgramType type, ParameterPage page, int position, int value) {
    const auto range = FindParameter(type, page, position);
    if (!range) return value;
    return std::clamp(value, range->min, range->max);
}

std::optional<ParameterRange> MfxParameterRange(int mfxType, int parameter) {
    // The lower bound matters as much as the upper: -1 would become slot 3, which is a control
    // assign and not a parameter.
    if (parameter < 0 || parameter >= 32) return std::nullopt;
    const model::MfxType* mfx = model::ParameterTable::Get().Mfx(mfxType);
    const auto slot = static_cast<std::size_t>(MFX_FIRST_SLOT + parameter);
    // A slot without a name counts as a parameter this MFX type does not have.
    if (mfx == nullptr || slot >= mfx->slots.size() || mfx->slots[slot].name.empty()) return std::nullopt;
    ParameterRange r = RangeOf(mfx->slots[slot]);
    // Only the ends move; size and name stay those of the field in the table.
    r.min -= MFX_FIELD_BIAS;
    r.max -= MFX_FIELD_BIAS;
    return r;
}

// Takes and returns the value without the bias, as MfxParameterRange does; a raw field value would
// be clamped to the upper end.
int ClampMfxParameter(int mfxType, int parameter, int value) {
    const auto range = MfxParameterRange(mfxType, parameter);
    if (!range) return value;
    return std::clamp(value, range->min, range->max);
}

const std::vector<std::string>& MfxControlDestinations(int mfxType) {
    // Built once, at the first call, so the references handed out stay valid from then on.
    static const std::vector<std::vector<std::string>> destinations = [] {
        std::vector<std::vector<std::string>> all;
        // Types are read from 0 up to the first number the table lacks, so a gap in the numbering
        // would hide the types after it.
        for (int type = 0;; ++type) {
            const model::MfxType* mfx = model::ParameterTable::Get().Mfx(type);
            if (mfx == nullptr) break;
            std::vector<std::string> texts;
            // The first control assign's list serves for the whole type. A type without one still
            // gets an empty entry, which keeps the index equal to the type number.
            if (!mfx->slots.empty() && mfx->slots[0].textsAreList) texts = ListTexts(mfx->slots[0].texts);
            // After this, index 0 is the first real destination: entry n of the module's list is
            // at n - 1.
            if (!texts.empty()) texts.erase(texts.begin());  // the leading "OFF"
            all.push_back(std::move(texts));
        }
        return all;
    }();
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<std::string> none;
    if (mfxType < 0 || mfxType >= static_cast<int>(destinations.size())) return none;
    return destinations[static_cast<std::size_t>(mfxType)];
}

}  // namespace velmora::editor
