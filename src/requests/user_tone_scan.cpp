// The user-tone scan: every user slot of the five tone types is selected on part 16 and its name
// (and category, and a kit's key names) read from part 16's temporary tone; at its end the module
// goes back to the studio set the user was on and the part's tone is asked again.
#include "base/trimmed.h"
#include "catalogue/drum_key_assign_lists.h"
#include "catalogue/tone.h"
#include "core/common_state.h"
#include "core/midi.h"
#include "core/nibbles.h"
#include "model/parameter_table.h"
#include "model/pcm_drum_kit.h"
#include "model/pcm_synth_tone.h"
#include "model/supernatural_acoustic_tone.h"
#include "model/supernatural_drum_kit.h"
#include "model/supernatural_synth_tone.h"
#include "model/user_memory.h"
#include "requests/module_requests.h"
#include "requests/module_requests_wire.h"
#include "requests/part_tone.h"

#include <algorithm>

namespace velmora::requests {
namespace {

using core::Address;
using model::ParameterTable;
using namespace wire;

std::string Trim(std::string_view s) { return std::string(base::Trimmed(s)); }

bool NameIs(std::span<const std::uint8_t> name, std::string_view mark) {
    if (name.size() < mark.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (name[i] != static_cast<std::uint8_t>(i < mark.size() ? mark[i] : ' ')) return false;
    return true;
}

// The block's placements in part `part`'s temporary tone, as the address tree names that tone, in
// address order (one, or one per key of a kit).
std::vector<Address> InPart(std::string_view block, int part) {
    std::vector<Address> out;
    for (const model::MapPlacement* p : ParameterTable::Get().PlacementsInPart(block, part)) out.push_back(p->address);
    return out;
}

// The block's placements in part 16's temporary tone, where the scan reads.
std::vector<Address> InScanPart(std::string_view block) { return InPart(block, SCAN_PART); }

std::uint8_t BlockSize(std::string_view block) {
    const model::MapBlock* b = ParameterTable::Get().Block(block);
    return b ? static_cast<std::uint8_t>(b->size) : 0;
}

// The PCM synth tone's category is in its common 2 block, read whole after the name.
struct Common2 {
    Address address{};
    std::uint8_t size = 0;
    const model::MapParameter* category = nullptr;
};
const Common2& PcmCommon2() {
    static const Common2 common2 = [] {
        Common2 c;
        c.category = model::MapParameterOf(&model::PCMSynthToneCommon2::ToneCategory);
        if (c.category == nullptr) return c;
        const auto at = InScanPart(c.category->block);
        if (!at.empty()) c.address = at.front();
        c.size = BlockSize(c.category->block);
        return c;
    }();
    return common2;
}

// A kit's keys as part 16's temporary kit places their blocks, and what the scan reads of each, from
// the key block's start: a PCM kit's partial name, a SuperNATURAL kit's instrument number.
struct KeyBlocks {
    std::vector<Address> keys;  // by key, the kit's first key first
    const model::MapParameter* read = nullptr;
};
const KeyBlocks& PcmKeys() {
    static const KeyBlocks pcm = [] {
        KeyBlocks k;
        k.read = model::MapParameterOf(&model::PCMDrumKitPartial::Name);
        if (k.read != nullptr) k.keys = InScanPart(k.read->block);
        return k;
    }();
    return pcm;
}
const KeyBlocks& SnKeys() {
    static const KeyBlocks sn = [] {
        KeyBlocks k;
        k.read = &model::SuperNATURALDrumKitKey::InstrumentParameter();
        k.keys = InScanPart(k.read->block);
        return k;
    }();
    return sn;
}
// A SuperNATURAL kit's first key, which the map names only in words ("Key # 27"): the keys below it
// have no block, and the kit's key-name row leaves them empty.
constexpr int SN_KIT_FIRST_KEY = 27;

// The block that holds the studio-set select (the setup block), read from its start to the select's
// end, and where the select begins in what is read.
struct SetupRead {
    Address address{};
    std::uint32_t size = 0;
    std::size_t selectAt = 0;
};
const SetupRead& Setup() {
    static const SetupRead setup = [] {
        SetupRead r;
        const std::uint32_t select = ParameterTable::Linear(StudioSetSelectAddress());
        for (const model::MapPlacement& p : ParameterTable::Get().Placements()) {
            const std::uint32_t base = ParameterTable::Linear(p.address);
            const model::MapBlock* block = ParameterTable::Get().Block(p.block);
            if (base > select || block == nullptr || select + model::kStudioSetSelectSize > base + block->size) continue;
            r.address = p.address;
            r.size = select - base + model::kStudioSetSelectSize;
            r.selectAt = select - base;
            break;
        }
        return r;
    }();
    return setup;
}

}  // namespace

const std::array<ModuleRequests::SlotType, 5>& ModuleRequests::SlotTypes() {
    // The banks are the user memories'; a bank's slots run over programs 1-128 of LSB 0, 1, ...
    // Each name is read at its own length (16 characters for SuperNATURAL acoustic tones and drum
    // kits): a shorter read would list a name cut, and a store from that list would cut it for good.
    // A common block that holds the tone's category (the SuperNATURAL acoustic and synth tones') is
    // read whole, the name and the category in one answer; of the others the name alone.
    const auto slot = [](core::ProgramType type, const model::MapParameter* name, const model::MapParameter* category,
                         QueryType reply) {
        const model::UserBank& bank = model::UserBankOf(type);
        const std::string_view block = name ? name->block : std::string_view();
        // The block of each part the address tree names, part 1 first.
        std::vector<Address> parts;
        for (int part = 0;; ++part) {
            const std::vector<Address> at = InPart(block, part);
            if (at.empty()) break;
            parts.push_back(at.front());
        }
        const std::vector<Address> scanned = InScanPart(block);
        const auto nameLength = static_cast<std::uint8_t>(name ? name->size : 0);
        const bool withCategory = category && category->block == block;
        return SlotType{.bankMsb = bank.msb,
                        .lastLsb = static_cast<std::uint8_t>((bank.slotCount - 1) / 128),
                        .lastProgram = static_cast<std::uint8_t>(std::min(bank.slotCount, 128)),
                        .slotCount = bank.slotCount,
                        .address = scanned.empty() ? Address{} : scanned.front(),
                        .size = withCategory ? BlockSize(block) : nameLength,
                        .reply = reply,
                        .group = bank.group,
                        .emptyName = bank.freeMark,
                        .nameLength = nameLength,
                        .partCommons = std::move(parts),
                        .categoryAt = withCategory
                                          ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(category->offset))
                                          : std::nullopt};
    };
    using T = core::ProgramType;
    using model::MapParameterOf;
    static const std::array<SlotType, 5> types = {
        slot(T::PCM_SYNTH_TONE, MapParameterOf(&model::PCMSynthToneCommon::Name), nullptr,
             QueryType::PCM_SYNTH_TONE_COMMON),
        slot(T::PCM_DRUM_KIT, MapParameterOf(&model::PCMDrumKitCommon::Name), nullptr, QueryType::PCM_DRUM_KIT_COMMON),
        slot(T::SUPERNATURAL_ACOUSTIC_TONE, MapParameterOf(&model::SuperNATURALAcousticToneCommon::Name),
             MapParameterOf(&model::SuperNATURALAcousticToneCommon::Category),
             QueryType::SUPERNATURAL_ACOUSTIC_TONE_COMMON),
        slot(T::SUPERNATURAL_SYNTH_TONE, MapParameterOf(&model::SuperNATURALSynthToneCommon::Name),
             MapParameterOf(&model::SuperNATURALSynthToneCommon::Category), QueryType::SUPERNATURAL_SYNTH_TONE_COMMON),
        slot(T::SUPERNATURAL_DRUM_KIT, MapParameterOf(&model::SuperNATURALDrumKitCommon::Name), nullptr,
             QueryType::SUPERNATURAL_DRUM_KIT_COMMON),
    };
    return types;
}

bool ModuleRequests::IsInitTone(std::span<const std::uint8_t> name) { return NameIs(name, "INIT TONE"); }
bool ModuleRequests::IsInitKit(std::span<const std::uint8_t> name) { return NameIs(name, "INIT KIT"); }

bool ModuleRequests::StartUserToneScan(bool all) {
    if (awaiting || !commonState) return false;
    scanAll = all;
    msb = SlotTypes()[0].bankMsb;
    lsb = 0;
    pc = 1;
    scanning = true;
    userToneNumbers.fill(0);
    emptySlots = 0;
    userToneIndex = commonState->toneList.PresetsCount;
    typeIndex = 0;
    kitsFound = 0;
    kitOpen = false;
    chainFailed = false;
    status.clear();
    for (auto& names : commonState->toneNames) names.clear();
    // What the lists hold from here on is of the module as it is now.
    commonState->NoteToneNamesRead();
    scanFirstToneRow = commonState->toneList.Tones.size();
    scanFirstKitRow = commonState->drumKeyAssignLists.ToneNames.size();
    scanReturnStudioSet.reset();
    // The scan ends by selecting a studio set, which must be the one the user is on.
    Send(AskStudioSetNumber(QueryType::SCAN_STUDIO_SET_NUMBER, Chain::USER_TONE_SCAN));
    return true;
}

void ModuleRequests::ScanStudioSetNumberReply(const std::vector<std::uint8_t>& m) {
    scanReturnStudioSet = StudioSetProgramIn(m, 0);
    QuerySlot();
}

int ModuleRequests::CurrentType() const { return typeIndex; }

ModuleRequests::ScanProgress ModuleRequests::Progress() const {
    ScanProgress p;
    if (typeIndex < 0 || typeIndex >= static_cast<int>(SlotTypes().size())) return p;
    const auto& t = SlotTypes()[static_cast<std::size_t>(typeIndex)];
    p.group = QString::fromLatin1(t.group.data(), static_cast<qsizetype>(t.group.size()));
    p.slot = (lsb * t.lastProgram) + pc;
    p.found = commonState ? userToneIndex - commonState->toneList.PresetsCount : 0;
    return p;
}

// A request of the scan that first selects bank msb/lsb, program pc on part 16.
ModuleRequests::Request ModuleRequests::SelectThenAsk(QueryType type, const core::Address& address,
                                                      std::uint32_t size) const {
    return {.type = type,
            .chain = Chain::USER_TONE_SCAN,
            .programChange = true,
            .pcMsb = msb,
            .pcLsb = lsb,
            .pcProgram = pc,
            .address = address,
            .size = Size(size)};
}

void ModuleRequests::QuerySlot() {
    const auto& t = SlotTypes()[static_cast<std::size_t>(typeIndex)];
    Request r = SelectThenAsk(t.reply, t.address, t.size);
    if (t.categoryAt) r.reads = *t.categoryAt + 1u;  // the name, and the category after it
    Send(std::move(r));
}

void ModuleRequests::ToneNameReply(const std::vector<std::uint8_t>& m, int type) {
    const auto d = core::Dt1Data(m);
    const auto& t = SlotTypes()[static_cast<std::size_t>(type)];
    const auto name = d.first(t.nameLength);
    auto& names = commonState->toneNames[static_cast<std::size_t>(type)];
    if (IsInitTone(name)) {
        names.emplace_back("INIT TONE");
        ++emptySlots;
        Advance();
        return;
    }
    toneName = Trim(Chars(name));
    names.push_back(toneName);
    if (!t.categoryAt) {
        const Common2& common2 = PcmCommon2();
        Send({.type = QueryType::PCM_SYNTH_TONE_COMMON2,
              .chain = Chain::USER_TONE_SCAN,
              .address = common2.address,
              .size = Size(common2.size),
              .reads = BytesTo(common2.category)});
        return;
    }
    toneCategory = d[*t.categoryAt];
    const auto& list = type == 2 ? toneCategories.snaToneCategoryNames() : toneCategories.snsToneCategoryNames();
    std::string category = catalogue::ToneCategories::NameOf(list, toneCategory);
    if (category.empty()) category = list.front();
    AppendToneRow(type, toneName, category, userToneNumbers[toneCategory & 0x7F]++);
    emptySlots = 0;
    Advance();
}

// A PCM synth tone's category is in its second common block, read after its name.
void ModuleRequests::PcmToneCategoryReply(const std::vector<std::uint8_t>& m) {
    toneCategory = core::Dt1Data(m)[static_cast<std::size_t>(PcmCommon2().category->offset)];
    std::string category = catalogue::ToneCategories::NameOf(toneCategories.pcmToneCategoryNames(), toneCategory);
    if (category.empty()) category = toneCategories.pcmToneCategoryNames().front();
    AppendToneRow(0, toneName, category, userToneNumbers[toneCategory & 0x7F]++);
    emptySlots = 0;
    Advance();
}

void ModuleRequests::AppendToneRow(int type, const std::string& name, const std::string& category, int number) {
    const auto& t = SlotTypes()[static_cast<std::size_t>(type)];
    catalogue::ToneRow row = {std::string(t.group),
                              category,
                              std::to_string(number),
                              name,
                              std::to_string(msb),
                              std::to_string(lsb),
                              std::to_string(msb * 128 + lsb),
                              std::to_string(pc),
                              std::string(catalogue::ToneList::USER_LABEL),
                              std::to_string(userToneIndex)};
    commonState->toneList.Tones.push_back(std::move(row));
    ++userToneIndex;
}

void ModuleRequests::KitNameReply(const std::vector<std::uint8_t>& m, int type) {
    const auto field = core::Dt1Data(m).first(SlotTypes()[static_cast<std::size_t>(type)].nameLength);
    auto& names = commonState->toneNames[static_cast<std::size_t>(type)];
    if (IsInitKit(field)) {
        names.emplace_back("INIT KIT");
        ++emptySlots;
        Advance();
        return;
    }
    const std::string name = Trim(Chars(field));
    names.push_back(name);
    AppendToneRow(type, name, "Drum", kitsFound++);
    emptySlots = 0;
    kitOpen = true;
    kitGroup = SlotTypes()[static_cast<std::size_t>(type)].group;
    kitName = name;
    const int unplacedKeys = type == 4 ? SN_KIT_FIRST_KEY - catalogue::DrumKeyAssignLists::FIRST_KEY : 0;
    kitKeyNames.assign(static_cast<std::size_t>(unplacedKeys), std::string());
    key = 0;
    QueryKey();
}

void ModuleRequests::QueryKey() {
    const bool pcm = typeIndex == 1;
    const KeyBlocks& kit = pcm ? PcmKeys() : SnKeys();
    Send({.type = pcm ? QueryType::PCM_KEY_NAME : QueryType::SND_KEY_NAME,
          .chain = Chain::USER_TONE_SCAN,
          .address = key < kit.keys.size() ? kit.keys[key] : Address{},
          .size = Size(kit.read ? BytesTo(kit.read) : 0)});
}

void ModuleRequests::KeyReply(const std::vector<std::uint8_t>& m, bool pcm) {
    const auto d = core::Dt1Data(m);
    const KeyBlocks& kit = pcm ? PcmKeys() : SnKeys();
    const auto at = static_cast<std::size_t>(kit.read->offset);
    const auto size = static_cast<std::size_t>(kit.read->size);
    if (pcm) {
        kitKeyNames.push_back(Chars(d.subspan(at, size)));
    } else {
        constexpr std::size_t held = model::SuperNATURALDrumKitKey::kInstrumentNibbles;
        const auto low = d.subspan(at + size - held, held);
        const auto n = static_cast<int>(core::JoinLowNibbles(low));
        const auto& list = superNATURALDrumKitInstrumentList.DrumInstruments;
        kitKeyNames.push_back(n < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(n)].Name : std::string());
    }
    ++key;
    if (key < kit.keys.size()) {
        QueryKey();
        return;
    }
    FinishKit();
    Advance();
}

void ModuleRequests::FinishKit() {
    // The row goes in whole (88 names, padded), never key by key.
    commonState->drumKeyAssignLists.AppendUserKit(kitGroup, kitName, kitKeyNames);
    kitOpen = false;
    kitKeyNames.clear();
}

void ModuleRequests::Advance() {
    const auto& t = SlotTypes()[static_cast<std::size_t>(typeIndex)];
    ++pc;
    if (pc > t.lastProgram) {
        ++lsb;
        pc = 1;
    }
    if (lsb > t.lastLsb || (!scanAll && emptySlots >= 10))
        EndOfType();
    else
        QuerySlot();
}

void ModuleRequests::EndOfType() {
    const auto& t = SlotTypes()[static_cast<std::size_t>(typeIndex)];
    auto& names = commonState->toneNames[static_cast<std::size_t>(typeIndex)];
    while (static_cast<int>(names.size()) < t.slotCount) names.emplace_back(std::string(t.emptyName));
    ++typeIndex;
    userToneNumbers.fill(0);
    emptySlots = 0;
    kitsFound = 0;
    lsb = 0;
    pc = 1;
    if (typeIndex < static_cast<int>(SlotTypes().size())) {
        msb = SlotTypes()[static_cast<std::size_t>(typeIndex)].bankMsb;
        QuerySlot();
    } else {
        msb = STUDIO_SET_BANK_MSB;
        pc = static_cast<std::uint8_t>(scanReturnStudioSet.value_or(0) + 1);
        scanReturnStudioSet.reset();
        QuerySelectedStudioSet();
    }
}

void ModuleRequests::QuerySelectedStudioSet() {
    Request r = SelectThenAsk(QueryType::CURRENT_SELECTED_STUDIO_SET, Setup().address, Setup().size);
    r.selectAt = Setup().selectAt;
    Send(std::move(r));
}

void ModuleRequests::SelectedStudioSetReply(const std::vector<std::uint8_t>& m) {
    commonState->CurrentStudioSet = StudioSetProgramIn(m, Setup().selectAt);
    QuerySelectedTone();
}

void ModuleRequests::QuerySelectedTone() {
    Send(SelectThenAsk(QueryType::CURRENT_SELECTED_TONE, PartAddress(commonState->CurrentPart), ToneSelectBytes()));
}

void ModuleRequests::SelectedToneReply(const std::vector<std::uint8_t>& m) {
    const auto tone = ToneSelectOf(model::StudioSet_PartMainSettings(core::ReceivedData(m)));
    const int row = tone ? commonState->toneList.Get(tone->msb, tone->lsb, tone->program) : -1;
    if (commonState->toneList.IsRow(row)) commonState->currentTone = catalogue::ToneFromRow(commonState->toneList.Tones[row]);
    toneNamesRead = true;
    queryType = QueryType::NONE;
    scanning = false;
    updateToneNames = true;
    EndChain(true);
}

// ---------------------------------------------------------------- a scan that stops

// A program change on part 16's channel, as the scan's own end selects a studio set.
void ModuleRequests::ReturnToStudioSet() {
    if (!scanReturnStudioSet) return;
    const auto program = static_cast<std::uint8_t>(*scanReturnStudioSet + 1);
    scanReturnStudioSet.reset();
    if (commonState && commonState->midi) commonState->midi->ProgramChange(SCAN_CHANNEL, STUDIO_SET_BANK_MSB, 0, program);
}

QString ModuleRequests::UnreadSlotsText() const {
    const auto p = Progress();
    if (p.group.isEmpty()) return QStringLiteral("Every user tone slot was read.");
    return QStringLiteral("%1 slot %2 and the slots after it could not be read.").arg(p.group).arg(p.slot);
}

void ModuleRequests::FailUserToneScan() {
    if (kitOpen) FinishKit();
    // The name lists keep one entry per slot whatever was read; a slot not read is no free
    // slot, or a later store into it would overwrite the user's tone without asking.
    for (std::size_t t = 0; t < SlotTypes().size(); ++t) {
        auto& names = commonState->toneNames[t];
        while (static_cast<int>(names.size()) < SlotTypes()[t].slotCount) names.emplace_back(UNREAD_SLOT_NAME);
    }
    scanning = false;
    toneNamesRead = true;
    updateToneNames = true;
    if (status.isEmpty())
        status = QStringLiteral("The INTEGRA-7 did not answer; the scan of user tones stopped. The tones found so far "
                                "are listed. ") +
                 UnreadSlotsText();
    ReturnToStudioSet();
}

// Out of step, the scan takes back every row it added: none of them can be placed in its slot.
void ModuleRequests::DiscardUserToneScan() {
    kitOpen = false;
    kitKeyNames.clear();
    auto& tones = commonState->toneList.Tones;
    for (int row = tones.size() - 1; row >= scanFirstToneRow; --row) tones.RemoveUserRow(row);
    auto& kits = commonState->drumKeyAssignLists.ToneNames;
    kits.resize(std::min(kits.size(), scanFirstKitRow));
    for (auto& names : commonState->toneNames) names.clear();
    userToneIndex = scanFirstToneRow;
    status = QStringLiteral("The INTEGRA-7 sent a reply that was not asked for, so the names read could not be matched "
                            "to their slots; no user tone slot could be read. Scan again to list them.");
}

}  // namespace velmora::requests
