/*
 * Builds one description per tone type from short lists of map block ids and the parameter map's
 * address tree, then answers lookups on the result. Within Build, Make has to come first, because
 * the read sizes and the key count are taken from the blocks it places. The descriptions are made
 * on first use and kept for the life of the program, so the pointers and references handed out
 * stay valid. They hold part 1 addresses only; TemporaryToneBlocks keeps a separate table that
 * covers every part.
 */
#include "editor/kit/tone_type.h"

#include "model/parameter_table.h"
#include "model/studio_set.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <type_traits>
#include <utility>

namespace velmora::editor {
namespace {

using P = ProgramType;
using B = ParameterPage;
using R = CurrentMidiRequest;
using model::ParameterTable;

struct BlockOf {
    B page;
    std::string_view mapBlock;
};

// The block's placements in part 1's temporary tone of the area give its base, step and count.
ToneBlock Place(std::string_view area, const BlockOf& of) {
    ToneBlock block;
    block.page = of.page;
    block.mapBlock = of.mapBlock;
    // Parts are counted from 0 here, so 0 is the part 1 that the base addresses are given for.
    static const std::string partOne = ParameterTable::TemporaryTonePath(0);
    std::vector<const model::MapPlacement*> found;
    for (const auto* p : ParameterTable::Get().PlacementsOf(of.mapBlock)) {
        const std::string_view path = p->path;
        if (path.starts_with(partOne) && path.substr(partOne.size()).starts_with(area)) found.push_back(p);
    }
    // The carried map has every block of every tone type; a map without one would leave the block
    // at 00 00 00 00, where the module answers nothing.
    if (found.empty()) return block;
    // The first placement found is taken as the first partial or key, so base and step rely on the
    // map listing a block's placements in address order.
    block.base = found.front()->address;
    block.count = static_cast<int>(found.size());
    // The step is a difference of linear addresses, where each address byte carries 7 bits: 00 00
    // 02 00 less 00 00 01 00 is 128, not 256. Only the first two placements are compared, so the
    // others must be spaced evenly. A block placed once keeps step 0.
    if (found.size() > 1) block.step = ParameterTable::Linear(found[1]->address) - ParameterTable::Linear(found[0]->address);
    return block;
}

// An id the map does not have gives size 0.
std::uint32_t BlockSize(std::string_view id) {
    const model::MapBlock* block = ParameterTable::Get().Block(id);
    return block ? static_cast<std::uint32_t>(block->size) : 0;
}

// The pointer leads into the edited tone itself, so a write through it changes the tone. It must
// not be kept past a reset or replacement of that tone.
template <class Tone, class Block>
std::string* NameIn(std::optional<Tone>& tone, Block Tone::*block) {
    return tone ? &((*tone).*block).Name : nullptr;
}
template <class Tone, class Block>
std::uint8_t* CategoryIn(std::optional<Tone>& tone, Block Tone::*block) {
    return tone ? &((*tone).*block).Category : nullptr;
}

// The tone's name, and its category where its common block holds one, in the common block `common`
// of the tone the edited tone keeps at `tone`.
template <auto tone, auto common>
void NameInCommon(ToneTypeDescription& d) {
    // The member pointers are template arguments, so the lambda captures nothing and can be stored
    // as the plain function pointer the description holds.
    d.name = [](EditedTone& t) { return NameIn(t.*tone, common); };
    using Tone = typename std::remove_cvref_t<decltype(std::declval<EditedTone&>().*tone)>::value_type;
    using Common = std::remove_cvref_t<decltype(std::declval<Tone&>().*common)>;
    // Decided at compile time: a common block without a Category member leaves the accessor null,
    // so callers must test it before calling.
    if constexpr (requires(Common c) { c.Category; })
        d.category = [](EditedTone& t) { return CategoryIn(t.*tone, common); };
}

ToneTypeDescription Make(P type, core::SimpleToneTypes simple, std::string_view area, std::vector<BlockOf> blocks) {
    ToneTypeDescription d;
    d.type = type;
    d.simple = simple;
    d.area = area;
    for (const auto& b : blocks) d.blocks.push_back(Place(area, b));
    // Sorting uses the linear form of the addresses. The order in which the blocks were listed is
    // lost here, while the read chain keeps an order of its own.
    std::sort(d.blocks.begin(), d.blocks.end(),
              [](const ToneBlock& a, const ToneBlock& b) { return ParameterTable::Linear(a.base) < ParameterTable::Linear(b.base); });
    return d;
}

// A read of a whole block, as big as the map says.
ToneRead WholeBlock(const ToneTypeDescription& d, R request, B page) {
    // The size is the map's size for the block, with no factor for the number of partials or keys.
    // A page the tone type lacks gives size 0.
    const ToneBlock* block = d.Block(page);
    return {request, page, block ? BlockSize(block->mapBlock) : 0};
}

// A kit's keys are the placements of its partial block, the first at note `firstNote`; a freshly
// read kit shows key `firstKey`.
void MakeKit(ToneTypeDescription& kit, int firstNote, int firstKey) {
    // A key's note is firstNote plus its index from 0, so the PCM kit opens on 21 + 17 = 38 and
    // the SuperNATURAL kit on 27 + 9 = 36. The number of keys comes from the placed partial block,
    // so this must run after Make.
    kit.drumKit = true;
    kit.firstNote = firstNote;
    kit.keys = kit.Block(B::PARTIAL) ? kit.Block(B::PARTIAL)->count : 0;
    kit.firstKey = firstKey;
}

// The descriptions must be added in the order of the ProgramType values, since DescriptionOf uses
// the type's number as an index into this list.
std::vector<ToneTypeDescription> Build() {
    std::vector<ToneTypeDescription> all;

    auto pcm = Make(P::PCM_SYNTH_TONE, core::SimpleToneTypes::PCM_SYNTH_TONE, "Temporary PCM Synth Tone",
                    {{B::COMMON, "PC"}, {B::COMMONMFX, "PF"}, {B::PMT, "PX"}, {B::PARTIAL, "PT"}, {B::COMMON2, "PC2"}});
    // The common block is asked for with the MFX block's size, as it always has been; the module
    // answers up to the end of the common block.
    pcm.chain = {{R::QUERYING_PCM_SYNTH_TONE_COMMON, B::COMMON, BlockSize("PF")},
                 WholeBlock(pcm, R::QUERYING_PCM_SYNTH_TONE_COMMON_MFX, B::COMMONMFX),
                 WholeBlock(pcm, R::QUERYING_PCM_SYNTH_TONE_PMT, B::PMT),
                 WholeBlock(pcm, R::QUERYING_PCM_SYNTH_TONE_PARTIAL, B::PARTIAL),
                 WholeBlock(pcm, R::QUERYING_PCM_SYNTH_TONE_COMMON2, B::COMMON2)};
    // The MFX and partial requests named here are also entries of the chain, so Read can supply
    // their block and size.
    pcm.mfxRead = R::QUERYING_PCM_SYNTH_TONE_COMMON_MFX;
    pcm.partialRead = R::QUERYING_PCM_SYNTH_TONE_PARTIAL;
    pcm.nameParameter = "RFPC_NAME";
    pcm.categoryParameter = "RFPC2_CATE";
    NameInCommon<&EditedTone::pCMSynthTone, &model::PCMSynthTone::pCMSynthToneCommon>(pcm);
    // Set after NameInCommon so that this accessor is the one that stands: the category of this
    // tone type is in the second common block. That block can be absent while the tone is there,
    // so both are tested.
    pcm.category = [](EditedTone& t) -> std::uint8_t* {
        return t.pCMSynthTone && t.pCMSynthTone->pCMSynthToneCommon2 ? &t.pCMSynthTone->pCMSynthToneCommon2->ToneCategory
                                                                     : nullptr;
    };
    all.push_back(std::move(pcm));

    auto drum = Make(P::PCM_DRUM_KIT, core::SimpleToneTypes::PCM_DRUM_KIT, "Temporary PCM Drum Kit",
                     {{B::COMMON, "RC"}, {B::COMMONMFX, "RF"}, {B::COMMONCOMPEQ, "RCQ"}, {B::PARTIAL, "RT"}, {B::COMMON2, "RC2"}});
    drum.chain = {WholeBlock(drum, R::QUERYING_PCM_DRUM_KIT_COMMON, B::COMMON),
                  WholeBlock(drum, R::QUERYING_PCM_DRUM_KIT_COMMON_MFX, B::COMMONMFX),
                  WholeBlock(drum, R::QUERYING_PCM_DRUM_KIT_COMMON_COMP_EQ, B::COMMONCOMPEQ),
                  WholeBlock(drum, R::QUERYING_PCM_DRUM_KIT_PARTIAL, B::PARTIAL),
                  WholeBlock(drum, R::QUERYING_PCM_DRUM_KIT_COMMON2, B::COMMON2)};
    drum.mfxRead = R::QUERYING_PCM_DRUM_KIT_COMMON_MFX;
    drum.partialRead = R::QUERYING_PCM_DRUM_KIT_PARTIAL;
    MakeKit(drum, 21, 17);  // shows note 38 first, a snare
    drum.nameParameter = "RFRC_NAME";
    NameInCommon<&EditedTone::pCMDrumKit, &model::PCMDrumKit::pCMDrumKitCommon>(drum);
    all.push_back(std::move(drum));

    auto sna = Make(P::SUPERNATURAL_ACOUSTIC_TONE, core::SimpleToneTypes::SUPERNATURAL_ACOUSTIC_TONE,
                    "Temporary SN Acoustic Tone", {{B::COMMON, "SNTC"}, {B::COMMONMFX, "SNTF"}});
    sna.chain = {WholeBlock(sna, R::QUERYING_SUPERNATURAL_ACOUSTIC_TONE_COMMON, B::COMMON),
                 WholeBlock(sna, R::QUERYING_SUPERNATURAL_ACOUSTIC_TONE_COMMON_MFX, B::COMMONMFX)};
    // No partial request is set, because this tone type has no partial block; PartialOrKeyCount
    // then answers 1.
    sna.mfxRead = R::QUERYING_SUPERNATURAL_ACOUSTIC_TONE_COMMON_MFX;
    sna.nameParameter = "SNTC_NAME";
    sna.categoryParameter = "SNTC_CATE";
    NameInCommon<&EditedTone::superNATURALAcousticTone, &model::SuperNATURALAcousticTone::superNATURALAcousticToneCommon>(sna);
    all.push_back(std::move(sna));

    auto sns = Make(P::SUPERNATURAL_SYNTH_TONE, core::SimpleToneTypes::SUPERNATURAL_SYNTH_TONE, "Temporary SN Synth Tone",
                    {{B::COMMON, "SHPC"}, {B::COMMONMFX, "SHPF"}, {B::PARTIAL, "SHPT"}, {B::MISC, "SHPTM"}});
    // The misc block is read twice: whole first (its undocumented bytes), then its first seven bytes,
    // the misc parameters the pages show.
    sns.chain = {WholeBlock(sns, R::QUERYING_SUPERNATURAL_SYNTH_TONE_UNDOCUMENTED_PARAMETERS, B::MISC),
                 WholeBlock(sns, R::QUERYING_SUPERNATURAL_SYNTH_TONE_COMMON, B::COMMON),
                 WholeBlock(sns, R::QUERYING_SUPERNATURAL_SYNTH_TONE_COMMON_MFX, B::COMMONMFX),
                 WholeBlock(sns, R::QUERYING_SUPERNATURAL_SYNTH_TONE_PARTIAL, B::PARTIAL),
                 {R::QUERYING_SUPERNATURAL_SYNTH_TONE_MISC, B::MISC, 7}};
    sns.mfxRead = R::QUERYING_SUPERNATURAL_SYNTH_TONE_COMMON_MFX;
    sns.partialRead = R::QUERYING_SUPERNATURAL_SYNTH_TONE_PARTIAL;
    sns.nameParameter = "SHPC_NAME";
    sns.categoryParameter = "SHPC_CATE";
    NameInCommon<&EditedTone::superNATURALSynthTone, &model::SuperNATURALSynthTone::superNATURALSynthToneCommon>(sns);
    all.push_back(std::move(sns));

    auto snd = Make(P::SUPERNATURAL_DRUM_KIT, core::SimpleToneTypes::SUPERNATURAL_DRUM_KIT, "Temporary SN Drum Kit",
                    {{B::COMMON, "KC"}, {B::COMMONMFX, "KF"}, {B::COMMONCOMPEQ, "KCQ"}, {B::PARTIAL, "KN"}});
    snd.chain = {WholeBlock(snd, R::QUERYING_SUPERNATURAL_DRUM_KIT_COMMON, B::COMMON),
                 WholeBlock(snd, R::QUERYING_SUPERNATURAL_DRUM_KIT_COMMON_MFX, B::COMMONMFX),
                 WholeBlock(snd, R::QUERYING_SUPERNATURAL_DRUM_KIT_COMMON_COMP_EQ, B::COMMONCOMPEQ),
                 WholeBlock(snd, R::QUERYING_SUPERNATURAL_DRUM_KIT_PARTIAL, B::PARTIAL)};
    snd.mfxRead = R::QUERYING_SUPERNATURAL_DRUM_KIT_COMMON_MFX;
    snd.partialRead = R::QUERYING_SUPERNATURAL_DRUM_KIT_PARTIAL;
    MakeKit(snd, 27, 9);  // shows note 36 first, a kick
    snd.nameParameter = "SDKC_NAME";
    NameInCommon<&EditedTone::superNATURALDrumKit, &model::SuperNATURALDrumKit::superNATURALDrumKitCommon>(snd);
    all.push_back(std::move(snd));
    return all;
}

// Nothing that Build calls may come back here, for example through DescriptionOf, because the
// static would still be under construction. The helpers above take the description as an argument
// or ask the parameter table instead.
const std::vector<ToneTypeDescription>& All() {
    static const std::vector<ToneTypeDescription> all = Build();
    return all;
}

}  // namespace

// Null means that the tone type has no such block, which is normal: the acoustic tone, for one,
// has only the common and MFX blocks.
const ToneBlock* ToneTypeDescription::Block(ParameterPage page) const {
    for (const auto& b : blocks)
        if (b.page == page) return &b;
    return nullptr;
}

// The match is by request and not by page, since one block can be read twice: the SuperNATURAL
// synth chain has two reads of MISC, of different sizes.
const ToneRead* ToneTypeDescription::Read(CurrentMidiRequest request) const {
    for (const auto& r : chain)
        if (r.request == request) return &r;
    return nullptr;
}

int ToneTypeDescription::PartialOrKeyCount() const {
    const ToneBlock* partial = Block(ParameterPage::PARTIAL);
    return partial ? partial->count : 1;
}

int ToneTypeDescription::NameLength() const {
    // If the map does not know the parameter, the shorter length of 12 is used.
    const model::MapParameter* p = ParameterTable::Get().Find(nameParameter);
    return p ? p->size : 12;
}

const ToneTypeDescription& DescriptionOf(ProgramType type) {
    // A type number outside the list falls back to the first description, the PCM synth tone, so
    // callers get a usable reference but no sign of the mismatch.
    const auto index = static_cast<std::size_t>(type);
    return All().at(index < All().size() ? index : 0);
}

std::span<const ToneTypeDescription> ToneTypeDescriptions() { return All(); }

const std::vector<TemporaryToneBlock>& TemporaryToneBlocks(core::SimpleToneTypes type, int part) {
    static const auto blocks = [] {
        std::map<std::pair<core::SimpleToneTypes, int>, std::vector<TemporaryToneBlock>> all;
        for (const auto& d : All())
            for (int p = 0; p < model::StudioSet::kParts; ++p) {
                // "Temporary Tone (Studio Mode Part N) / Temporary PCM Synth Tone / PCM Tone Common"
                const std::string prefix = ParameterTable::TemporaryTonePath(p) + std::string(d.area) + " / ";
                // The prefix ends with the separator, so the area's name must match in full and
                // the label starts right after it: "PCM Tone Common" in the example above.
                // Combinations without placements get no entry in the map.
                for (const auto* placed : ParameterTable::Get().PlacementsUnder(prefix))
                    all[{d.simple, p}].push_back(
                        {placed->block, ParameterTable::Linear(placed->address), placed->path.substr(prefix.size())});
            }
        return all;
    }();
    static const std::vector<TemporaryToneBlock> none;
    // Looked up with find, so an unknown type or part gives the shared empty list and adds nothing
    // to the table.
    const auto it = blocks.find({type, part});
    return it == blocks.end() ? none : it->second;
}

// Each request stands in the chain of one tone type at most, so the first match is the only one.
// Requests outside the chains, such as the tone type query or the save, give null.
const ToneTypeDescription* DescriptionOfRead(CurrentMidiRequest request) {
    for (const auto& d : All())
        if (d.Read(request)) return &d;
    return nullptr;
}

}  // namespace velmora::editor
