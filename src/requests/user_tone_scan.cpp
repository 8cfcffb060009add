// The user-tone scan: every user slot of the five tone types is selected on part 16 and its name
// (and category, and a kit's key names) read from part 16's temporary tone; at its end the module
// goes back to the studio set the user was on and the part's tone is asked again.
#include "base/trimmed.h"
#include "catalogue/tone.h"
#include "core/common_state.h"
#include "core/hex2midi.h"
#include "core/midi.h"
#include "core/nibbles.h"
#include "model/parameter_table.h"
#include "model/user_memory.h"
#include "requests/module_requests.h"
#include "requests/module_requests_wire.h"

#include <algorithm>

namespace velmora::requests {
namespace {

using core::Address;
using namespace wire;

constexpr Address SETUP_ADDRESS = {0x01, 0x00, 0x00, 0x00};
constexpr Address PCM_SYNTH_COMMON2_ADDRESS = {0x1C, 0x60, 0x30, 0x00};
constexpr Address PCM_KEY_BASE = {0x1C, 0x70, 0x10, 0x00};
constexpr std::uint8_t SN_KEY_BASE_2 = 0x10;  // 1C 63 10 00 + 00 00 k 00
constexpr int PCM_KIT_KEYS = 88;
constexpr int SN_KIT_KEYS = 62;
constexpr int SN_KIT_FIRST_KEY_OFFSET = 6;  // keys 21-26 carry nothing on a SuperNATURAL kit

std::string Trim(std::string_view s) { return std::string(base::Trimmed(s)); }

bool NameIs(std::span<const std::uint8_t> name, std::string_view mark) {
    if (name.size() < mark.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (name[i] != static_cast<std::uint8_t>(i < mark.size() ? mark[i] : ' ')) return false;
    return true;
}

// The common block at `common` as the map has it: the length of the name it begins with, and the
// addresses of the same block in the temporary tone of each part, in part order.
struct CommonBlock {
    std::uint8_t nameLength = NAME_BYTES;
    std::vector<Address> parts;
};
CommonBlock CommonBlockAt(const Address& common) {
    const model::ParameterTable& table = model::ParameterTable::Get();
    CommonBlock found;
    for (const model::MapPlacement& placement : table.Placements()) {
        if (placement.address != common) continue;
        const model::MapBlock* block = table.Block(placement.block);
        const model::MapParameter* name = block ? block->At(0) : nullptr;
        if (name && name->IsName()) found.nameLength = static_cast<std::uint8_t>(name->size);
        for (const model::MapPlacement* part : table.PlacementsOf(placement.block)) found.parts.push_back(part->address);
        break;
    }
    return found;
}

// A slot request that asks for the name alone.
constexpr std::uint8_t NAME_ONLY = 0;

}  // namespace

const std::array<ModuleRequests::SlotType, 5>& ModuleRequests::SlotTypes() {
    // The banks are the user memories'; a bank's slots run over programs 1-128 of LSB 0, 1, ...
    // Each name is read at its own length (16 characters for SuperNATURAL acoustic tones and drum
    // kits): a shorter read would list a name cut, and a store from that list would cut it for good.
    const auto slot = [](core::ProgramType type, Address common, std::uint8_t size, QueryType reply) {
        const model::UserBank& bank = model::UserBankOf(type);
        CommonBlock block = CommonBlockAt(common);
        return SlotType{bank.msb,
                        static_cast<std::uint8_t>((bank.slotCount - 1) / 128),
                        static_cast<std::uint8_t>(std::min(bank.slotCount, 128)),
                        bank.slotCount,
                        common,
                        size == NAME_ONLY ? block.nameLength : size,
                        reply,
                        bank.group,
                        bank.freeMark,
                        block.nameLength,
                        std::move(block.parts)};
    };
    using T = core::ProgramType;
    // The SuperNATURAL acoustic and synth tones are read up to their category byte.
    static const std::array<SlotType, 5> types = {
        slot(T::PCM_SYNTH_TONE, {0x1C, 0x60, 0x00, 0x00}, NAME_ONLY, QueryType::PCM_SYNTH_TONE_COMMON),
        slot(T::PCM_DRUM_KIT, {0x1C, 0x70, 0x00, 0x00}, NAME_ONLY, QueryType::PCM_DRUM_KIT_COMMON),
        slot(T::SUPERNATURAL_ACOUSTIC_TONE, {0x1C, 0x62, 0x00, 0x00}, 0x46, QueryType::SUPERNATURAL_ACOUSTIC_TONE_COMMON),
        slot(T::SUPERNATURAL_SYNTH_TONE, {0x1C, 0x61, 0x00, 0x00}, 0x40, QueryType::SUPERNATURAL_SYNTH_TONE_COMMON),
        slot(T::SUPERNATURAL_DRUM_KIT, {0x1C, 0x63, 0x00, 0x00}, NAME_ONLY, QueryType::SUPERNATURAL_DRUM_KIT_COMMON),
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
    scanFirstToneRow = commonState->toneList.Tones.size();
    scanFirstKitRow = commonState->drumKeyAssignLists.ToneNames.size();
    scanReturnStudioSet.reset();
    // The scan ends by selecting a studio set, which must be the one the user is on.
    Send({.type = QueryType::SCAN_STUDIO_SET_NUMBER,
          .chain = Chain::USER_TONE_SCAN,
          .address = StudioSetSelectAddress(),
          .size = Size(3)});
    return true;
}

void ModuleRequests::ScanStudioSetNumberReply(const std::vector<std::uint8_t>& m) {
    scanReturnStudioSet = DataOf(m)[2];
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
                                                      std::uint8_t size) const {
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
    Send(SelectThenAsk(t.reply, t.address, t.size));
}

void ModuleRequests::ToneNameReply(const std::vector<std::uint8_t>& m, int type) {
    const auto d = DataOf(m);
    const auto name = d.first(SlotTypes()[static_cast<std::size_t>(type)].nameLength);
    auto& names = commonState->toneNames[static_cast<std::size_t>(type)];
    if (IsInitTone(name)) {
        names.emplace_back("INIT TONE");
        ++emptySlots;
        Advance();
        return;
    }
    toneName = Trim(Chars(name));
    names.push_back(toneName);
    if (type == 0) {
        Send({.type = QueryType::PCM_SYNTH_TONE_COMMON2,
              .chain = Chain::USER_TONE_SCAN,
              .address = PCM_SYNTH_COMMON2_ADDRESS,
              .size = Size(0x3C)});
        return;
    }
    toneCategory = type == 2 ? d[27] : d[54];
    const auto& list = type == 2 ? toneCategories.snaToneCategoryNames() : toneCategories.snsToneCategoryNames();
    std::string category = catalogue::ToneCategories::NameOf(list, toneCategory);
    if (category.empty()) category = list.front();
    AppendToneRow(type, toneName, category, userToneNumbers[toneCategory & 0x7F]++);
    emptySlots = 0;
    Advance();
}

// A PCM synth tone's category is in its second common block, read after its name.
void ModuleRequests::PcmToneCategoryReply(const std::vector<std::uint8_t>& m) {
    toneCategory = DataOf(m)[16];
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
    const auto field = DataOf(m).first(SlotTypes()[static_cast<std::size_t>(type)].nameLength);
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
    kitKeyNames.assign(type == 4 ? SN_KIT_FIRST_KEY_OFFSET : 0, std::string());
    key = 0;
    QueryKey();
}

void ModuleRequests::QueryKey() {
    Request r;
    r.chain = Chain::USER_TONE_SCAN;
    if (typeIndex == 1) {
        const std::uint8_t offset[4] = {0x00, 0x00, static_cast<std::uint8_t>(2 * key), 0x00};
        const auto a = core::Hex2Midi::AddBytes128(PCM_KEY_BASE, offset);
        r.type = QueryType::PCM_KEY_NAME;
        std::copy_n(a->begin(), 4, r.address.begin());
        r.size = Size(0x0C);
    } else {
        r.type = QueryType::SND_KEY_NAME;
        r.address = {0x1C, 0x63, static_cast<std::uint8_t>(SN_KEY_BASE_2 + key), 0x00};
        r.size = Size(0x04);
    }
    Send(std::move(r));
}

void ModuleRequests::KeyReply(const std::vector<std::uint8_t>& m, bool pcm) {
    const auto d = DataOf(m);
    if (pcm) {
        kitKeyNames.push_back(Chars(d.first(NAME_BYTES)));
    } else {
        const auto n = static_cast<int>(core::JoinLowNibbles(d.subspan(1, 3)));
        const auto& list = superNATURALDrumKitInstrumentList.DrumInstruments;
        kitKeyNames.push_back(n < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(n)].Name : std::string());
    }
    ++key;
    if (key < (pcm ? PCM_KIT_KEYS : SN_KIT_KEYS)) {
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
    Send(SelectThenAsk(QueryType::CURRENT_SELECTED_STUDIO_SET, SETUP_ADDRESS, 7));
}

void ModuleRequests::SelectedStudioSetReply(const std::vector<std::uint8_t>& m) {
    commonState->CurrentStudioSet = DataOf(m)[6];
    QuerySelectedTone();
}

void ModuleRequests::QuerySelectedTone() {
    Send(SelectThenAsk(QueryType::CURRENT_SELECTED_TONE, PartAddress(commonState->CurrentPart), 9));
}

void ModuleRequests::SelectedToneReply(const std::vector<std::uint8_t>& m) {
    const auto d = DataOf(m);
    const int row = commonState->toneList.Get(d[6], d[7], d[8]);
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
