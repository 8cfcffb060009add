#include "requests/module_requests.h"

#include "base/trimmed.h"
#include "catalogue/tone.h"
#include "core/common_state.h"
#include "core/hex2midi.h"
#include "core/midi.h"
#include "core/module_text.h"

#include <algorithm>

namespace velmora::requests {
namespace {

using core::Address;
using core::Bytes;

constexpr std::uint8_t SCAN_CHANNEL = 15;  // MIDI channel 16: part 16 takes the user slots
constexpr std::uint8_t STUDIO_SET_BANK_MSB = 85;
constexpr Address PROBE_ADDRESS = {0x18, 0x00, 0x00, 0x00};
constexpr Address SETUP_ADDRESS = {0x01, 0x00, 0x00, 0x00};
constexpr Address STUDIO_SET_SELECT_ADDRESS = {0x01, 0x00, 0x00, 0x04};
constexpr Address STUDIO_SET_NAME_ADDRESS = {0x18, 0x00, 0x00, 0x00};
constexpr Address PCM_SYNTH_COMMON2_ADDRESS = {0x1C, 0x60, 0x30, 0x00};
constexpr Address PCM_KEY_BASE = {0x1C, 0x70, 0x10, 0x00};
constexpr std::uint8_t SN_KEY_BASE_2 = 0x10;  // 1C 63 10 00 + 00 00 k 00
constexpr int PCM_KIT_KEYS = 88;
constexpr int SN_KIT_KEYS = 62;
constexpr int SN_KIT_FIRST_KEY_OFFSET = 6;  // keys 21-26 carry nothing on a SuperNATURAL kit
constexpr int STUDIO_SETS = 64;
constexpr std::size_t NAME_BYTES = 12;
constexpr std::size_t STUDIO_SET_NAME_BYTES = 16;

Address Size(std::uint8_t n) { return {0x00, 0x00, 0x00, n}; }
Address PartAddress(std::uint8_t part) { return {0x18, 0x00, static_cast<std::uint8_t>(0x20 + (part & 0x0F)), 0x00}; }

// The data bytes of a DT1 (all between the address and the checksum).
std::span<const std::uint8_t> DataOf(const std::vector<std::uint8_t>& m) {
    if (m.size() < core::DT1_OVERHEAD_BYTES) return {};
    return std::span<const std::uint8_t>(m).subspan(core::DT1_DATA_START, m.size() - core::DT1_OVERHEAD_BYTES);
}

// How many data bytes each kind of reply reads.
std::size_t BytesRead(ModuleRequests::QueryType type) {
    using Q = ModuleRequests::QueryType;
    switch (type) {
        case Q::PCM_SYNTH_TONE_COMMON:
        case Q::PCM_DRUM_KIT_COMMON:
        case Q::SUPERNATURAL_DRUM_KIT_COMMON:
        case Q::PCM_KEY_NAME: return NAME_BYTES;
        case Q::PCM_SYNTH_TONE_COMMON2: return 17;
        case Q::SUPERNATURAL_ACOUSTIC_TONE_COMMON: return 28;
        case Q::SUPERNATURAL_SYNTH_TONE_COMMON: return 55;
        case Q::SND_KEY_NAME: return 4;
        case Q::CURRENT_SELECTED_STUDIO_SET: return 7;
        case Q::CURRENT_SELECTED_TONE:
        case Q::READ_TONE_FROM_I7: return 9;
        case Q::GET_CURRENT_STUDIO_SET_NUMBER_AND_SCAN:
        case Q::GET_CURRENT_STUDIO_SET_NUMBER:
        case Q::SCAN_STUDIO_SET_NUMBER: return 3;
        case Q::STUDIO_SET_NAMES: return STUDIO_SET_NAME_BYTES;
        default: return 0;
    }
}

std::string Trim(std::string_view s) { return std::string(base::Trimmed(s)); }

// Characters of a name as the module sent them: printable ASCII, others '?', blanks kept.
std::string Chars(std::span<const std::uint8_t> bytes) {
    return core::PrintableAscii(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool NameIs(std::span<const std::uint8_t> name12, std::string_view text12) {
    if (name12.size() < NAME_BYTES) return false;
    for (std::size_t i = 0; i < NAME_BYTES; ++i)
        if (name12[i] != static_cast<std::uint8_t>(text12[i])) return false;
    return true;
}

// Whether the values a reply hands on are ones the module can hold. A studio-set number outside
// 0-63 names no studio set: taken, it would become the current studio set and be sent back to the
// module, which refuses it.
bool ValuesInRange(ModuleRequests::QueryType type, std::span<const std::uint8_t> d) {
    using Q = ModuleRequests::QueryType;
    switch (type) {
        case Q::CURRENT_SELECTED_STUDIO_SET: return d[6] < STUDIO_SETS;
        case Q::GET_CURRENT_STUDIO_SET_NUMBER_AND_SCAN:
        case Q::GET_CURRENT_STUDIO_SET_NUMBER:
        case Q::SCAN_STUDIO_SET_NUMBER: return d[2] < STUDIO_SETS;
        default: return true;
    }
}

}  // namespace

const std::array<ModuleRequests::SlotType, 5>& ModuleRequests::SlotTypes() {
    static const std::array<SlotType, 5> types = {{
        {87, 1, 128, 256, {0x1C, 0x60, 0x00, 0x00}, 0x0C, QueryType::PCM_SYNTH_TONE_COMMON, "PCM Synth Tone", "INIT TONE", false},
        {86, 0, 32, 32, {0x1C, 0x70, 0x00, 0x00}, 0x0C, QueryType::PCM_DRUM_KIT_COMMON, "PCM Drum Kit", "INIT KIT", true},
        {89, 1, 128, 256, {0x1C, 0x62, 0x00, 0x00}, 0x46, QueryType::SUPERNATURAL_ACOUSTIC_TONE_COMMON,
         "SuperNATURAL Acoustic Tone", "INIT TONE", false},
        {95, 3, 128, 512, {0x1C, 0x61, 0x00, 0x00}, 0x40, QueryType::SUPERNATURAL_SYNTH_TONE_COMMON,
         "SuperNATURAL Synth Tone", "INIT TONE", false},
        {88, 0, 64, 64, {0x1C, 0x63, 0x00, 0x00}, 0x0E, QueryType::SUPERNATURAL_DRUM_KIT_COMMON, "SuperNATURAL Drum Kit",
         "INIT KIT", true},
    }};
    return types;
}

ModuleRequests::ModuleRequests(std::shared_ptr<core::CommonState> commonState, QObject* parent)
    : QObject(parent), commonState(std::move(commonState)) {}

bool ModuleRequests::IsInitTone(std::span<const std::uint8_t> name12) { return NameIs(name12, "INIT TONE   "); }
bool ModuleRequests::IsInitKit(std::span<const std::uint8_t> name12) { return NameIs(name12, "INIT KIT    "); }

// ---------------------------------------------------------------- sending and time-outs

int ModuleRequests::TimeoutTicks() const {
    return std::clamp(learnedTimeoutTicks, requestTimeoutTicks, MAX_TIMEOUT_FACTOR * requestTimeoutTicks);
}

bool ModuleRequests::Send(Request request) {
    queryType = request.type;
    chain = request.chain;
    awaiting = true;
    if (std::find(askedAddresses.begin(), askedAddresses.end(), request.address) == askedAddresses.end())
        askedAddresses.push_back(request.address);
    if (!triesOut.empty()) {
        // An earlier try may still be answered; that answer must not be read as this request's.
        queued = std::move(request);
        return true;
    }
    Start(std::move(request));
    return true;
}

void ModuleRequests::Start(Request request) {
    last = std::move(request);
    queued.reset();
    answered = false;
    retriesLeft = 1;
    Transmit(last);
}

void ModuleRequests::Transmit(const Request& request) {
    ++requestsSent;
    lastSentTick = tickNow;
    triesOut.push_back({request.address, tickNow});
    if (!commonState || !commonState->midi) return;  // the time-out ends the chain
    auto& midi = *commonState->midi;
    for (const auto& m : request.sysexBefore) midi.SendSystemExclusive(m);
    if (request.programChange) midi.ProgramChange(SCAN_CHANNEL, request.pcMsb, request.pcLsb, request.pcProgram);
    midi.SendSystemExclusive(core::SystemExclusiveRQ1Message(request.address, request.size));
}

// Tries whose time has passed are given up; once none is out, the next request leaves.
void ModuleRequests::SettleTries() {
    while (!triesOut.empty() && tickNow - triesOut.front().sentTick >= TimeoutTicks()) triesOut.pop_front();
    if (triesOut.empty() && queued) Start(std::move(*queued));
}

void ModuleRequests::Tick() {
    ++tickNow;
    if (!answered) {
        if (!triesOut.empty() && tickNow - triesOut.back().sentTick >= TimeoutTicks()) {
            if (retriesLeft > 0) {
                --retriesLeft;
                ++retries;
                Transmit(last);
            } else {
                Fail();
            }
        }
    } else {
        SettleTries();
        if (namesSettling && triesOut.empty() && tickNow - lastSentTick >= TimeoutTicks()) {
            namesSettling = false;
            studioSetNamesJustRead = true;
            EndChain(true);
        }
    }
    // The probe would overwrite a chain's pending request: it waits while one runs.
    const bool portsOpen = commonState && commonState->midi && commonState->midi->BothPortsOpen();
    if (!integra_7Ready && portsOpen && !awaiting) {
        if (integra_7ReadyCounter > 0) {
            --integra_7ReadyCounter;
        } else {
            integra_7ReadyCounter = PROBE_INTERVAL_TICKS;
            AskIntegra_7ForResponse();
        }
    }
}

void ModuleRequests::AskIntegra_7ForResponse() {
    queryType = QueryType::CHECKING_I_7_READINESS;
    if (!commonState || !commonState->midi) return;
    commonState->midi->SendSystemExclusive(core::SystemExclusiveRQ1Message(PROBE_ADDRESS, Size(1)));
}

void ModuleRequests::ProbeNow() {
    integra_7ReadyCounter = PROBE_INTERVAL_TICKS;
    AskIntegra_7ForResponse();
}

void ModuleRequests::EndChain(bool answered) {
    const Chain ended = chain;
    awaiting = false;
    chain = Chain::NONE;
    askedAddresses.clear();
    emit ChainEnded(ended, answered);
}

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

void ModuleRequests::Fail() {
    chainFailed = true;
    namesSettling = false;
    answered = true;  // tries still out are given up by their time; their answers are dropped
    queued.reset();
    switch (chain) {
        case Chain::USER_TONE_SCAN: {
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
            break;
        }
        case Chain::CURRENT_TONE:
            status = QStringLiteral("The INTEGRA-7 did not answer the question for the part's tone.");
            break;
        case Chain::STUDIO_SET_NUMBER:
            status = QStringLiteral("The INTEGRA-7 did not answer the question for the current studio set.");
            break;
        case Chain::STUDIO_SET_NAMES:
            // Read again in full next time; and the module goes back to the studio set it had, once
            // the scan has moved it. Before the number was read nothing was moved, and there is no
            // number to go back to.
            if (commonState) commonState->studioSetNames.reset();
            if (last.type == QueryType::STUDIO_SET_NAMES) SetStudioSet(currentStudioSetNumberAsBytes);
            if (status.isEmpty()) status = QStringLiteral("The INTEGRA-7 did not answer; the studio-set names could not be read.");
            break;
        case Chain::NONE: break;
    }
    queryType = QueryType::NONE;
    EndChain(false);
}

void ModuleRequests::LinkLost() {
    if (!awaiting) return;
    if (chain == Chain::USER_TONE_SCAN)
        status = QStringLiteral("The MIDI port of the INTEGRA-7 was lost; the scan of user tones stopped. The tones "
                                "found so far are listed. ") +
                 UnreadSlotsText();
    Fail();
}

// A reply came that no try asked for, at an address the scan reads: one of the names taken may have
// been it, and from then on every answer could belong to the slot before. Nothing read can be placed.
void ModuleRequests::OutOfStep() {
    if (chain == Chain::STUDIO_SET_NAMES) {
        // Fail lists no name, so no studio set goes by another one's name or shows as empty.
        status = QStringLiteral("The INTEGRA-7 sent a reply that was not asked for, so the studio-set names read could "
                                "not be matched to their studio sets; none is listed. They are read again when they "
                                "are needed next.");
        Fail();
        return;
    }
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
    Fail();
}

// ---------------------------------------------------------------- the reply handler

void ModuleRequests::MidiInPort_MessageReceived(const platform::MidiMessage& message) {
    if (!commonState || commonState->reactToMidiIn != core::ReactToMidiIn::MAIN) return;
    const std::optional<Address> address = core::IsIntegraDt1(message) ? core::MessageAddress(message) : std::nullopt;
    if (queryType == QueryType::CHECKING_I_7_READINESS) {
        // Only the module's answer to the probe shows it is there: active sensing, a key played on it
        // or data it sends from another address (an edit on its panel) is not.
        if (integra_7Ready || address != std::optional<Address>(PROBE_ADDRESS) || DataOf(message).empty()) return;
        integra_7Ready = true;
        emit ModuleAnswered();
        return;
    }
    if (!initDone && !scanning) return;
    if (!address) return;
    if (*address != last.address || triesOut.empty()) {
        const bool asked = std::find(askedAddresses.begin(), askedAddresses.end(), *address) != askedAddresses.end();
        if (asked) {
            ++repliesDropped;
            if (awaiting && (chain == Chain::USER_TONE_SCAN || chain == Chain::STUDIO_SET_NAMES)) OutOfStep();
        }
        return;
    }
    if (DataOf(message).size() < BytesRead(last.type)) return;  // not the reply; the time-out retries
    if (!ValuesInRange(last.type, DataOf(message))) return;     // likewise
    // The module answers in order: this is the answer to the oldest try out.
    const int age = tickNow - triesOut.front().sentTick;
    triesOut.pop_front();
    learnedTimeoutTicks = std::max(learnedTimeoutTicks, 2 * age);
    if (answered) {
        ++repliesDropped;  // another try of a request already answered: the same data once more
        SettleTries();
        return;
    }
    answered = true;
    awaiting = false;
    ++repliesTaken;
    integra_7Ready = true;
    HandleReply(message);
}

void ModuleRequests::HandleReply(const std::vector<std::uint8_t>& m) {
    const auto d = DataOf(m);
    switch (queryType) {
        case QueryType::PCM_SYNTH_TONE_COMMON: ToneNameReply(m, 0); break;
        case QueryType::PCM_SYNTH_TONE_COMMON2: {
            toneCategory = d[16];
            std::string category =
                catalogue::ToneCategories::NameOf(toneCategories.pcmToneCategoryNames(), toneCategory);
            if (category.empty()) category = toneCategories.pcmToneCategoryNames().front();
            AppendToneRow(0, toneName, category, userToneNumbers[toneCategory & 0x7F]++);
            emptySlots = 0;
            Advance();
            break;
        }
        case QueryType::PCM_DRUM_KIT_COMMON: KitNameReply(m, 1); break;
        case QueryType::SUPERNATURAL_ACOUSTIC_TONE_COMMON: ToneNameReply(m, 2); break;
        case QueryType::SUPERNATURAL_SYNTH_TONE_COMMON: ToneNameReply(m, 3); break;
        case QueryType::SUPERNATURAL_DRUM_KIT_COMMON: KitNameReply(m, 4); break;
        case QueryType::PCM_KEY_NAME: KeyReply(m, true); break;
        case QueryType::SND_KEY_NAME: KeyReply(m, false); break;
        case QueryType::CURRENT_SELECTED_STUDIO_SET:
            commonState->CurrentStudioSet = d[6];
            QuerySelectedTone();
            break;
        case QueryType::CURRENT_SELECTED_TONE: {
            const int row = commonState->toneList.Get(d[6], d[7], d[8]);
            if (commonState->toneList.IsRow(row)) commonState->currentTone = catalogue::ToneFromRow(commonState->toneList.Tones[row]);
            toneNamesRead = true;
            queryType = QueryType::NONE;
            scanning = false;
            updateToneNames = true;
            EndChain(true);
            break;
        }
        case QueryType::READ_TONE_FROM_I7: {
            const int row = commonState->toneList.Get(d[6], d[7], d[8]);
            if (commonState->toneList.IsRow(row)) {
                commonState->currentTone = catalogue::ToneFromRow(commonState->toneList.Tones[row]);
                commonState->currentTone->ToneIndex = row;
                showCurrentToneReadFromI7 = true;
            }
            queryType = QueryType::NONE;
            EndChain(true);
            break;
        }
        case QueryType::GET_CURRENT_STUDIO_SET_NUMBER_AND_SCAN:
        case QueryType::GET_CURRENT_STUDIO_SET_NUMBER:
            currentStudioSetNumberAsBytes = {STUDIO_SET_BANK_MSB, 0, d[2]};
            commonState->CurrentStudioSet = d[2];
            if (queryType == QueryType::GET_CURRENT_STUDIO_SET_NUMBER_AND_SCAN) {
                if (!commonState->studioSetNames) commonState->studioSetNames.emplace();
                commonState->studioSetNames->clear();
                studioSetNumberIndexAsBytes = {STUDIO_SET_BANK_MSB, 0, 0};
                ScanForStudioSetNames();
            } else {
                studioSetNamesJustRead = true;
                EndChain(true);
            }
            break;
        case QueryType::SCAN_STUDIO_SET_NUMBER:
            scanReturnStudioSet = d[2];
            QuerySlot();
            break;
        case QueryType::STUDIO_SET_NAMES:
            if (!commonState->studioSetNames) commonState->studioSetNames.emplace();
            commonState->studioSetNames->push_back(Chars(d.first(STUDIO_SET_NAME_BYTES)));
            ++studioSetNumberIndexAsBytes[2];
            if (studioSetNumberIndexAsBytes[2] < STUDIO_SETS) {
                ScanForStudioSetNames();
            } else {
                // Still running: Tick gives the names out once no answer can prove them shifted.
                awaiting = true;
                namesSettling = true;
            }
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- the user-tone scan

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
    Request r;
    r.type = QueryType::SCAN_STUDIO_SET_NUMBER;
    r.chain = Chain::USER_TONE_SCAN;
    r.address = STUDIO_SET_SELECT_ADDRESS;
    r.size = Size(3);
    Send(std::move(r));
    return true;
}

int ModuleRequests::CurrentType() const { return typeIndex; }

ModuleRequests::ScanProgress ModuleRequests::Progress() const {
    ScanProgress p;
    if (typeIndex < 0 || typeIndex >= static_cast<int>(SlotTypes().size())) return p;
    const auto& t = SlotTypes()[static_cast<std::size_t>(typeIndex)];
    p.group = QString::fromLatin1(t.group);
    p.slot = (lsb * t.lastProgram) + pc;
    p.found = commonState ? userToneIndex - commonState->toneList.PresetsCount : 0;
    return p;
}

void ModuleRequests::QuerySlot() {
    const auto& t = SlotTypes()[static_cast<std::size_t>(typeIndex)];
    Request r;
    r.type = t.reply;
    r.chain = Chain::USER_TONE_SCAN;
    r.programChange = true;
    r.pcMsb = msb;
    r.pcLsb = lsb;
    r.pcProgram = pc;
    r.address = t.address;
    r.size = Size(t.size);
    Send(std::move(r));
}

void ModuleRequests::ToneNameReply(const std::vector<std::uint8_t>& m, int type) {
    const auto d = DataOf(m);
    const auto name12 = d.first(NAME_BYTES);
    auto& names = commonState->toneNames[static_cast<std::size_t>(type)];
    if (IsInitTone(name12)) {
        names.emplace_back("INIT TONE");
        ++emptySlots;
        Advance();
        return;
    }
    toneName = Trim(Chars(name12));
    names.push_back(toneName);
    if (type == 0) {
        Request r;
        r.type = QueryType::PCM_SYNTH_TONE_COMMON2;
        r.chain = Chain::USER_TONE_SCAN;
        r.address = PCM_SYNTH_COMMON2_ADDRESS;
        r.size = Size(0x3C);
        Send(std::move(r));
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

void ModuleRequests::AppendToneRow(int type, const std::string& name, const std::string& category, int number) {
    const auto& t = SlotTypes()[static_cast<std::size_t>(type)];
    catalogue::ToneRow row = {t.group,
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
    const auto name12 = DataOf(m).first(NAME_BYTES);
    auto& names = commonState->toneNames[static_cast<std::size_t>(type)];
    if (IsInitKit(name12)) {
        names.emplace_back("INIT KIT");
        ++emptySlots;
        Advance();
        return;
    }
    const std::string name = Trim(Chars(name12));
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
        const int n = (d[1] & 0x0F) * 256 + (d[2] & 0x0F) * 16 + (d[3] & 0x0F);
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
    while (static_cast<int>(names.size()) < t.slotCount) names.emplace_back(t.emptyName);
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
    Request r;
    r.type = QueryType::CURRENT_SELECTED_STUDIO_SET;
    r.chain = Chain::USER_TONE_SCAN;
    r.programChange = true;
    r.pcMsb = msb;
    r.pcLsb = lsb;
    r.pcProgram = pc;
    r.address = SETUP_ADDRESS;
    r.size = Size(7);
    Send(std::move(r));
}

void ModuleRequests::QuerySelectedTone() {
    Request r;
    r.type = QueryType::CURRENT_SELECTED_TONE;
    r.chain = Chain::USER_TONE_SCAN;
    r.programChange = true;
    r.pcMsb = msb;
    r.pcLsb = lsb;
    r.pcProgram = pc;
    r.address = PartAddress(commonState->CurrentPart);
    r.size = Size(9);
    Send(std::move(r));
}

// ---------------------------------------------------------------- part tone and studio sets

bool ModuleRequests::GetToneFromI7() {
    if (!initDone || !AutoUpdateChildLists || awaiting || !commonState) return false;
    Request r;
    r.type = QueryType::READ_TONE_FROM_I7;
    r.chain = Chain::CURRENT_TONE;
    r.address = PartAddress(commonState->CurrentPart);
    r.size = Size(9);
    chainFailed = false;
    return Send(std::move(r));
}

bool ModuleRequests::QueryCurrentStudioSetNumber(bool scan) {
    if (awaiting || !commonState) return false;
    Request r;
    r.type = scan ? QueryType::GET_CURRENT_STUDIO_SET_NUMBER_AND_SCAN : QueryType::GET_CURRENT_STUDIO_SET_NUMBER;
    r.chain = scan ? Chain::STUDIO_SET_NAMES : Chain::STUDIO_SET_NUMBER;
    r.address = STUDIO_SET_SELECT_ADDRESS;
    r.size = Size(3);
    chainFailed = false;
    status.clear();
    return Send(std::move(r));
}

void ModuleRequests::ScanForStudioSetNames() {
    Request r;
    r.type = QueryType::STUDIO_SET_NAMES;
    r.chain = Chain::STUDIO_SET_NAMES;
    r.sysexBefore.push_back(core::SystemExclusiveDT1Message(STUDIO_SET_SELECT_ADDRESS, studioSetNumberIndexAsBytes));
    r.address = STUDIO_SET_NAME_ADDRESS;
    r.size = Size(static_cast<std::uint8_t>(STUDIO_SET_NAME_BYTES));
    Send(std::move(r));
}

bool ModuleRequests::SetStudioSet(const std::array<std::uint8_t, 3>& bytes) {
    if (!commonState || !commonState->midi) return false;
    return commonState->midi->SendSystemExclusive(core::SystemExclusiveDT1Message(STUDIO_SET_SELECT_ADDRESS, bytes));
}

QStringList ModuleRequests::StudioSetSelectorItems() const {
    QStringList items;
    if (!commonState) return items;
    if (!commonState->studioSetNames) {
        for (int number = 1; number <= STUDIO_SETS; ++number) items << QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
        return items;
    }
    int number = 1;
    for (const auto& name : *commonState->studioSetNames)
        items << QStringLiteral("%1 %2").arg(number++, 2, 10, QLatin1Char('0')).arg(QString::fromStdString(name));
    return items;
}

}  // namespace velmora::requests
