/*
 * Builds one program-wide table from the embedded text lists: blocks with their parameters,
 * placements in the address tree, MFX types, and chorus and reverb types. The constructor reads
 * the lists in dependency order, since later lists refer to blocks and parameters read earlier.
 * Rows that fail a cross-check are noted in problems, and loading goes on. The vectors are sorted
 * while loading because the look-ups use binary search, and the name index holds pointers into
 * them, so they must not grow or be reordered afterwards.
 */
#include "model/parameter_table.h"

#include "data/data_files.h"
#include "data/tsv.h"

#include <algorithm>
#include <charconv>

namespace velmora::model {
namespace {

// from_chars leaves v untouched when the field is empty, does not begin with a number or
// overflows, so the caller gets its fallback. Characters after the number are ignored.
int Number(std::string_view field, int otherwise = 0) {
    int v = otherwise;
    std::from_chars(field.data(), field.data() + field.size(), v);
    return v;
}

// "19 00 20 00" or "00 01 0A": 7-bit digits in hex, most significant first.
std::uint32_t DigitsOf(std::string_view text) {
    std::uint32_t value = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        if (j > i) {
            unsigned digit = 0;
            std::from_chars(text.data() + i, text.data() + j, digit, 16);
            // Each group moves the earlier ones up by seven bits: "00 01 0A" gives 0, then 1, then
            // 1 * 128 + 10 = 138. The mask keeps a group from spilling into its neighbour.
            value = value * 128 + (digit & 0x7F);
        }
        i = j;
    }
    return value;
}

// Any other text, an empty one included, falls back to SEVEN_BIT and is not reported as a problem.
Encoding EncodingOf(std::string_view text) {
    if (text == "nib2") return Encoding::NIBBLES2;
    if (text == "nib4") return Encoding::NIBBLES4;
    if (text == "ascii") return Encoding::ASCII;
    return Encoding::SEVEN_BIT;
}

// The module's MFX table places a type's slots in a tone's MFX block, which every tone type lays out
// alike; the map's PCM synth tone block stands for them.
constexpr std::string_view kMfxBlock = "PF";

}  // namespace

// Returns one text per value for a list, or just the two end texts for a range. A parameter
// without texts, or a range without "..", gives an empty result.
std::vector<std::string> MapParameter::DisplayTexts() const {
    std::vector<std::string> out;
    if (texts.empty()) return out;
    if (!textsAreList) {
        const std::size_t dots = texts.find("..");
        if (dots == std::string_view::npos) return out;
        out.emplace_back(texts.substr(0, dots));
        out.emplace_back(texts.substr(dots + 2));
        return out;
    }
    std::size_t start = 0;
    // Empty pieces are kept, so a text's position still matches its value. The last piece has no
    // separator after it, which is why the exit test follows the append.
    while (true) {
        const std::size_t end = texts.find('\x1f', start);
        out.emplace_back(texts.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

// Finds the parameter that begins exactly at the offset, relying on the constructor's sort by
// offset. If several share the offset, the first in map order is returned.
const MapParameter* MapBlock::At(int offset) const {
    const auto it = std::lower_bound(parameters.begin(), parameters.end(), offset,
                                     [](const MapParameter& p, int o) { return p.offset < o; });
    return it != parameters.end() && it->offset == offset ? &*it : nullptr;
}

const MapParameter* MapBlock::Covering(int offset) const {
    // The search finds the first parameter beginning after the offset, so the one before it is the
    // last that begins at or before it. With a parameter at 16 of size 4, offset 18 is covered,
    // but 20 is already past its end.
    auto it = std::upper_bound(parameters.begin(), parameters.end(), offset,
                               [](int o, const MapParameter& p) { return o < p.offset; });
    if (it == parameters.begin()) return nullptr;
    --it;
    return offset < it->offset + it->size ? &*it : nullptr;
}

const MapParameter* MapBlock::Find(std::string_view name) const {
    for (const auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

const ParameterTable& ParameterTable::Get() {
    static const ParameterTable table;
    return table;
}

ParameterTable::ParameterTable() {
    for (const auto& row : data::ParseTsv(data::kBlocksTsv)) {
        if (row.size() < 2) continue;
        blocks.push_back({row[0], Number(row[1]), row.size() > 2 ? row[2] : std::string_view{}, {}});
    }
    // Block searches by binary search, so the blocks must be in id order before the next loop
    // makes its first look-up.
    std::sort(blocks.begin(), blocks.end(), [](const MapBlock& a, const MapBlock& b) { return a.id < b.id; });
    for (const auto& row : data::ParseTsv(data::kParameterMapTsv)) {
        if (row.size() < 8) continue;
        auto* block = const_cast<MapBlock*>(Block(row[0]));
        if (block == nullptr) {
            problems.push_back(row[0]);
            continue;
        }
        MapParameter p;
        p.block = block->id;
        p.offset = static_cast<int>(DigitsOf(row[1]));
        p.name = row[2];
        // An unreadable size counts as one byte.
        p.size = Number(row[3], 1);
        p.encoding = EncodingOf(row[4]);
        p.min = Number(row[5]);
        p.max = Number(row[6]);
        // An empty initial value of a name parameter becomes a blank, character 32, where other
        // parameters get 0.
        p.init = row[7].empty() && p.IsName() ? ' ' : Number(row[7]);
        p.description = row.size() > 8 ? row[8] : std::string_view{};
        // A parameter reaching past its block's end is reported but still kept.
        if (p.offset + p.size > block->size) problems.push_back(p.name);
        block->parameters.push_back(p);
    }
    for (auto& block : blocks) {
        // The stable sort keeps map order among parameters at one offset, which decides the one At
        // finds. Pointers for the name index are taken only after it, as sorting moves the
        // elements.
        std::stable_sort(block.parameters.begin(), block.parameters.end(),
                         [](const MapParameter& a, const MapParameter& b) { return a.offset < b.offset; });
        for (const auto& p : block.parameters)
            if (p.name != "RESERVE_DUMMY") byName.push_back(&p);
    }
    std::sort(byName.begin(), byName.end(), [](const MapParameter* a, const MapParameter* b) { return a->name < b->name; });
    for (const auto& row : data::ParseTsv(data::kAddressTreeTsv)) {
        if (row.size() < 3) continue;
        if (Block(row[1]) == nullptr) {
            problems.push_back(row[1]);
            continue;
        }
        placements.push_back({FromLinear(DigitsOf(row[0])), Block(row[1])->id, row[2]});
    }
    // Address order here is also the order in which the placement queries return their results.
    std::sort(placements.begin(), placements.end(),
              [](const MapPlacement& a, const MapPlacement& b) { return Linear(a.address) < Linear(b.address); });

    const MapBlock* mfxBlock = MfxBlock();
    for (const auto& row : data::ParseTsv(data::kMfxTypesTsv)) {
        if (row.size() < 8) continue;
        const int type = Number(row[0], -1);
        if (type < 0 || type > 127) {
            problems.push_back(row[0]);
            continue;
        }
        // Type numbers may come with gaps or out of order. A skipped number leaves an entry
        // without rows, which Mfx treats as unknown. The reference below is taken after the
        // resize, since growing moves the entries.
        if (static_cast<int>(mfxTypes.size()) <= type) mfxTypes.resize(static_cast<std::size_t>(type) + 1);
        MfxType& mfx = mfxTypes[static_cast<std::size_t>(type)];
        mfx.number = type;
        mfx.name = row[1];
        MapParameter p;
        p.block = "MFX";
        p.offset = static_cast<int>(DigitsOf(row[3]));
        p.name = row[4];
        p.min = Number(row[5]);
        p.max = Number(row[6]);
        p.init = Number(row[7]);
        p.description = row.size() > 8 ? row[8] : std::string_view{};
        // A slot is as wide and travels as the block's parameter at its place.
        const MapParameter* field = mfxBlock != nullptr ? mfxBlock->At(p.offset) : nullptr;
        // An unreadable slot is -1, which turns into a huge unsigned number and so fails the same
        // test as a slot above 35.
        const auto slot = static_cast<std::size_t>(Number(row[2], -1));
        if (field == nullptr || slot > 35) {
            problems.push_back(p.name);
            continue;
        }
        p.size = field->size;
        p.encoding = field->encoding;
        if (mfx.rows.size() <= slot) mfx.rows.resize(slot + 1);
        mfx.rows[slot] = p;
    }
    // The display rules, joined by name: the map's rows and the MFX table's rows are named apart.
    std::vector<MapParameter*> mfxByName;
    // No type or row is added after this point, so the pointers stay valid while the texts are
    // attached.
    for (auto& mfx : mfxTypes)
        for (auto& slot : mfx.rows) mfxByName.push_back(&slot);
    // This local comparison hides the member byName for the rest of the constructor.
    const auto byName = [](const MapParameter* a, const MapParameter* b) { return a->name < b->name; };
    std::sort(mfxByName.begin(), mfxByName.end(), byName);
    for (const auto& row : data::ParseTsv(data::kValueTextsTsv)) {
        if (row.size() < 7) continue;
        MapParameter* target = nullptr;
        if (row[1] == "MFX") {
            const auto it = std::lower_bound(mfxByName.begin(), mfxByName.end(), row[0],
                                             [](const MapParameter* p, std::string_view n) { return p->name < n; });
            if (it != mfxByName.end() && (*it)->name == row[0]) target = *it;
        } else if (auto* block = const_cast<MapBlock*>(Block(row[1]))) {
            // The row is located by block and offset, and its name must then agree, so a mismatch
            // between the two lists is reported and no texts land on the wrong parameter.
            target = const_cast<MapParameter*>(block->At(static_cast<int>(DigitsOf(row[2]))));
            if (target != nullptr && target->name != row[0]) target = nullptr;
        }
        if (target == nullptr) {
            problems.push_back(row[0]);
            continue;
        }
        target->texts = row[6];
        target->textsAreList = row[5] == "list";
    }
    ReadEffects();
}

// Runs last because it looks up the finished chorus and reverb blocks. The first pass creates the
// types' parameters, the second adds the default values and overwrites their init, and only then
// are pointers to them put into the name index.
void ParameterTable::ReadEffects() {
    const auto listOf = [this](std::string_view effect) -> std::vector<EffectType>* {
        if (effect == "CHO") return &chorusTypes;
        if (effect == "REV") return &reverbTypes;
        return nullptr;
    };
    // The block's Parameter n of an effect, as the map has it.
    const auto slotOf = [this](std::string_view effect, int n) -> const MapParameter* {
        const std::string name = (effect == "CHO" ? "NEFH_CHO_PRM" : "NEFV_REV_PRM") + std::to_string(n);
        const MapBlock* block = Block(effect == "CHO" ? "FH" : "FV");
        return block ? block->Find(name) : nullptr;
    };
    // Grows the list on demand. The returned reference holds only until the next call that
    // enlarges the same list.
    const auto typeAt = [](std::vector<EffectType>& types, int number) -> EffectType& {
        if (static_cast<int>(types.size()) <= number) types.resize(static_cast<std::size_t>(number) + 1);
        EffectType& t = types[static_cast<std::size_t>(number)];
        t.number = number;
        return t;
    };
    // Each row names the block's parameter it stands for; the order of the module's list (the
    // position column) says nothing about where a parameter lies.
    for (const auto& row : data::ParseTsv(data::kChorusReverbTextsTsv)) {
        if (row.size() < 9) continue;
        auto* types = listOf(row[0]);
        const int number = Number(row[1], -1), n = Number(row[4], -1), count = Number(row[6], 0);
        const MapParameter* slot = types ? slotOf(row[0], n) : nullptr;
        if (slot == nullptr || number < 0 || number > 127 || count < 1) {
            problems.push_back(row[5]);
            continue;
        }
        // Starting from a copy of the block's parameter keeps its block, offset, size and
        // encoding; name, range and texts are then replaced by those of the type.
        MapParameter p = *slot;
        p.name = row[5];
        p.min = kNumberedParameterZero;
        // The values run upwards from kNumberedParameterZero, so a count of 3 allows zero, zero +
        // 1 and zero + 2.
        p.max = kNumberedParameterZero + count - 1;
        p.init = kNumberedParameterZero;
        p.description = row[2];
        p.texts = row[8];
        p.textsAreList = row[7] == "list";
        EffectType& type = typeAt(*types, number);
        const auto i = static_cast<std::size_t>(n - 1);
        // A type's range must lie within what the block's parameter takes, or nothing sent is sure;
        // and a parameter means one thing in a type.
        if (p.max > slot->max || (i < type.parameters.size() && !type.parameters[i].name.empty())) {
            problems.push_back(p.name);
            continue;
        }
        type.name = row[2];
        if (type.parameters.size() <= i) type.parameters.resize(i + 1);
        type.parameters[i] = p;
    }
    for (const auto& row : data::ParseTsv(data::kChorusReverbDefaultsTsv)) {
        if (row.size() < 4) continue;
        auto* types = listOf(row[0]);
        const int number = Number(row[1], -1);
        if (types == nullptr || number < 0 || number > 127) {
            problems.push_back(row[2]);
            continue;
        }
        EffectType& type = typeAt(*types, number);
        if (type.name.empty()) type.name = row[2];
        std::string_view rest = row[3];
        // Value n belongs to the block's Parameter n, counted from 1. One blank separates two
        // values; a second blank would yield an empty, unreadable value.
        for (int n = 1; !rest.empty(); ++n) {
            const std::size_t blank = rest.find(' ');
            // The fallback has to be low enough that the sum lies below the slot's minimum, or an
            // unreadable value would pass as a default.
            const int value = kNumberedParameterZero + Number(rest.substr(0, blank), -40000);
            rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
            const MapParameter* slot = slotOf(row[0], n);
            if (slot == nullptr || value < slot->min || value > slot->max) {
                problems.push_back(row[2]);
                // An incomplete list would look like a full set of defaults, so it is emptied.
                type.standard.clear();
                break;
            }
            type.standard.push_back(value);
            // The standard list also keeps values for positions the type has no named parameter
            // for; init is set only where there is one.
            if (static_cast<std::size_t>(n) <= type.parameters.size() &&
                !type.parameters[static_cast<std::size_t>(n - 1)].name.empty())
                type.parameters[static_cast<std::size_t>(n - 1)].init = value;
        }
    }
    for (auto* types : {&chorusTypes, &reverbTypes})
        for (const EffectType& type : *types)
            for (const MapParameter& p : type.parameters)
                if (!p.name.empty()) byName.push_back(&p);
    // The effect parameters were appended behind the sorted map parameters, so the whole index
    // needs sorting again for Find.
    std::sort(byName.begin(), byName.end(), [](const MapParameter* a, const MapParameter* b) { return a->name < b->name; });
}

// Here n counts from 1, as in the parameter names. A gap between a type's parameters gives null,
// just like a number out of range.
const MapParameter* EffectType::At(int n) const {
    if (n < 1 || n > static_cast<int>(parameters.size())) return nullptr;
    const MapParameter& p = parameters[static_cast<std::size_t>(n - 1)];
    return p.name.empty() ? nullptr : &p;
}

// A skipped number below the highest type gives an entry with an empty name, not null, unlike Mfx.
const EffectType* ParameterTable::Chorus(int type) const {
    if (type < 0 || type >= static_cast<int>(chorusTypes.size())) return nullptr;
    return &chorusTypes[static_cast<std::size_t>(type)];
}

const EffectType* ParameterTable::Reverb(int type) const {
    if (type < 0 || type >= static_cast<int>(reverbTypes.size())) return nullptr;
    return &reverbTypes[static_cast<std::size_t>(type)];
}

const MfxType* ParameterTable::Mfx(int type) const {
    if (type < 0 || type >= static_cast<int>(mfxTypes.size()) || mfxTypes[static_cast<std::size_t>(type)].rows.empty())
        return nullptr;
    return &mfxTypes[static_cast<std::size_t>(type)];
}

const MapBlock* ParameterTable::MfxBlock() const { return Block(kMfxBlock); }

const MapBlock* ParameterTable::Block(std::string_view id) const {
    const auto it = std::lower_bound(blocks.begin(), blocks.end(), id, [](const MapBlock& b, std::string_view i) { return b.id < i; });
    return it != blocks.end() && it->id == id ? &*it : nullptr;
}

// Searches the map's and the effects' parameters. MFX rows and "RESERVE_DUMMY" entries are not in
// this index.
const MapParameter* ParameterTable::Find(std::string_view name) const {
    const auto it = std::lower_bound(byName.begin(), byName.end(), name,
                                     [](const MapParameter* p, std::string_view n) { return p->name < n; });
    return it != byName.end() && (*it)->name == name ? *it : nullptr;
}

std::vector<const MapPlacement*> ParameterTable::PlacementsOf(std::string_view block) const {
    std::vector<const MapPlacement*> out;
    for (const auto& p : placements)
        if (p.block == block) out.push_back(&p);
    return out;
}

std::vector<const MapPlacement*> ParameterTable::PlacementsUnder(std::string_view prefix) const {
    std::vector<const MapPlacement*> out;
    for (const auto& p : placements)
        if (p.path.starts_with(prefix)) out.push_back(&p);
    return out;
}

// The part counts from 0, so part 0 gives "Part 1". The closing bracket in the prefix keeps Part 1
// from also matching Part 10 and above.
std::string ParameterTable::TemporaryTonePath(int part) {
    return "Temporary Tone (Studio Mode Part " + std::to_string(part + 1) + ") / ";
}

std::vector<const MapPlacement*> ParameterTable::PlacementsInPart(std::string_view block, int part) const {
    const std::string path = TemporaryTonePath(part);
    std::vector<const MapPlacement*> out;
    for (const auto& p : placements)
        if (p.block == block && p.path.starts_with(path)) out.push_back(&p);
    return out;
}

std::uint32_t ParameterTable::Linear(const core::Address& a) { return core::SevenBitValue(a); }

core::Address ParameterTable::FromLinear(std::uint32_t linear) { return core::SizeBytes(linear); }

// The sum is made on the linear number so that carries cross the 7-bit digits: an address ending
// in 00 7F plus 1 ends in 01 00, not in 00 80.
core::Address ParameterTable::AddressAt(const core::Address& base, int offset) {
    return FromLinear(Linear(base) + static_cast<std::uint32_t>(offset));
}

}  // namespace velmora::model
