/*
 * Turns a user slot and a tone name into the Save/Delete page, the messages that store or empty
 * the slot, and the changes the catalogue lists take afterwards. The functions keep no state of
 * their own: names and lists come in as arguments, and the Apply functions and MarkNotConfirmed()
 * change them in place. Page building goes from names to numbered entries to a preselected slot,
 * and the rules for Save read the names back out of those entries. Messages are only built here;
 * the controller sends them and calls ApplyStore() or ApplyDelete() once the module's answer
 * confirms the name. Slots count from 0 everywhere except in text shown to the user and in the
 * catalogue's program column.
 */
#include "editor/storage/tone_storage.h"

#include "core/reply_rule.h"
#include "editor/kit/tone_type.h"
#include "model/user_memory.h"

#include "base/printable_ascii.h"
#include "base/trimmed.h"

#include <cstdio>

namespace velmora::editor {

namespace {

using P = core::ProgramType;
using catalogue::ToneRow;
using model::UserBank;
using model::UserBankOf;
namespace col = catalogue;

// SlotName() cuts this many characters off, so it must match what SlotEntries() puts in front:
// three digits, a colon and a space. That holds up to slot index 998, since SlotNumber() grows to
// four digits after it.
constexpr std::size_t ENTRY_PREFIX = 5;  // "NNN: "

bool IsDrumKit(P type) { return type == P::PCM_DRUM_KIT || type == P::SUPERNATURAL_DRUM_KIT; }

bool SlotInRange(P type, int slot) { return slot >= 0 && slot < UserBankOf(type).slotCount; }

// The key-name row of a user kit (after the built-in rows), by kit name; -1 when there is none.
int FindUserKeyRow(const catalogue::DrumKeyAssignLists& lists, int presetRows, std::string_view group,
                   std::string_view name) {
    // An empty name would otherwise match a row whose name cell is empty, and ApplyDelete() could
    // erase that row.
    if (name.empty()) return -1;
    // The search starts behind the built-in rows, so a user kit that shares a built-in kit's name
    // never finds that kit's row. A negative count is taken as 0 before the cast, which would
    // otherwise make it a huge index.
    for (std::size_t k = static_cast<std::size_t>(std::max(presetRows, 0)); k < lists.ToneNames.size(); ++k) {
        const auto& row = lists.ToneNames[k];
        if (row.size() >= 2 && row[0] == group && row[1] == name) return static_cast<int>(k);
    }
    return -1;
}

}  // namespace

std::string Trim(std::string_view text) { return std::string(base::Trimmed(text)); }

// Gives a name of exactly the type's length, which the name write and the comparison with the
// module's answer both rely on. With a length of 12, "Pad" becomes "Pad" and nine spaces, and an
// empty text becomes twelve spaces.
std::string StoredName(P type, std::string_view text) {
    const auto length = static_cast<std::size_t>(DescriptionOf(type).NameLength());
    std::string name;
    for (const char c : text) {
        // Characters that are not printable ASCII are dropped, not replaced, so they take up none
        // of the length: text after them moves forward.
        if (base::IsPrintableAscii(c)) name.push_back(c);
        if (name.size() == length) break;
    }
    name.resize(length, ' ');
    return name;
}

// Names count as known only when there is exactly one for each slot of the type. A list that is
// missing, empty or cut short counts as not read, so callers may index it by any slot in range
// once this returns true.
bool NamesKnown(P type, const std::vector<std::vector<std::string>>& toneNames) {
    const auto t = static_cast<std::size_t>(type);
    return t < toneNames.size() && static_cast<int>(toneNames[t].size()) == UserBankOf(type).slotCount;
}

// Entry k belongs to slot k, so the index chosen in the combo box can be used directly as the
// slot. If the names are not known, every entry carries the unknown mark, which is why Preselect()
// needs to look only at the first.
std::vector<std::string> SlotEntries(P type, const std::vector<std::vector<std::string>>& toneNames) {
    const bool known = NamesKnown(type, toneNames);
    const int slotCount = UserBankOf(type).slotCount;
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(slotCount));
    for (int k = 0; k < slotCount; ++k)
        entries.push_back(SlotNumber(k) + ": " +
                          (known ? toneNames[static_cast<std::size_t>(type)][static_cast<std::size_t>(k)]
                                 : std::string(UNKNOWN_SLOT_NAME)));
    return entries;
}

std::string SlotNumber(int slot) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", slot + 1);
    return number;
}

// An entry with nothing behind its prefix gives an empty name.
std::string SlotName(std::string_view entry) {
    return entry.size() <= ENTRY_PREFIX ? std::string() : std::string(entry.substr(ENTRY_PREFIX));
}

// The match is exact, so case and padding spaces count: a free mark with spaces behind it would
// not be seen as free.
bool IsFreeSlotName(std::string_view slotName) { return slotName == "INIT TONE" || slotName == "INIT KIT"; }

namespace {
// Both sides are trimmed, so a name padded to full length equals the same name typed without the
// padding.
bool SameName(std::string_view entry, std::string_view nameBox) { return Trim(SlotName(entry)) == Trim(nameBox); }
bool IsUnknown(std::string_view entry) { return SlotName(entry) == UNKNOWN_SLOT_NAME; }
// A slot whose name was not read, or whose store the module did not confirm, is neither free nor a
// match of any name: it may hold any tone.
bool MayHoldAny(std::string_view entry) { return IsUnknown(entry) || SlotName(entry) == NOT_CONFIRMED_SLOT_NAME; }
bool FreeOrSame(std::string_view entry, std::string_view nameBox) {
    return !MayHoldAny(entry) && (IsFreeSlotName(SlotName(entry)) || SameName(entry, nameBox));
}
}  // namespace

// Picks the first slot that is free or already bears the name in the box, and falls back to slot 0
// with Save off. With "001: Lead", "002: INIT TONE", "003: Pad" and "Pad" in the box, the free
// slot comes first, so the result is slot 1 with Save off.
SlotChoice Preselect(const std::vector<std::string>& entries, std::string_view nameBox) {
    // Names not read: every slot may hold a tone; Save is offered and asks before it writes.
    if (!entries.empty() && IsUnknown(entries.front())) return {0, true};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (FreeOrSame(entries[i], nameBox)) {
            const bool same = SameName(entries[i], nameBox);
            return {static_cast<int>(i), same};
        }
    }
    return {0, false};
}

// A name that no known slot holds may be saved whichever slot is selected. A name already held may
// only go back into a slot that holds it: with "Pad" in the third entry, typing "Pad" leaves Save
// on for index 2 and turns it off for index 0. Slots that may hold any tone never count as holding
// the name.
bool SaveEnabledAfterTyping(const std::vector<std::string>& entries, int selected, std::string_view nameBox) {
    bool held = false;
    for (const auto& e : entries)
        if (!MayHoldAny(e) && SameName(e, nameBox)) {
            held = true;
            break;
        }
    if (!held) return true;
    return selected >= 0 && static_cast<std::size_t>(selected) < entries.size() &&
           !MayHoldAny(entries[static_cast<std::size_t>(selected)]) &&
           SameName(entries[static_cast<std::size_t>(selected)], nameBox);
}

SlotPicked OnSlotPicked(const std::vector<std::string>& entries, int selected, std::string_view nameBox) {
    SlotPicked picked;
    if (selected < 0 || static_cast<std::size_t>(selected) >= entries.size()) return picked;
    const std::string& entry = entries[static_cast<std::size_t>(selected)];
    // Its name is not known, so the name box keeps what the user typed; Save asks before it writes.
    if (MayHoldAny(entry)) {
        picked.saveEnabled = true;
        return picked;
    }
    // Judged against the text in the box before the pick changes it. With "Lead" in the box,
    // picking a slot named "Pad" gives Save off and "Pad" for the box; picking a free slot gives
    // Save on and leaves the box alone.
    picked.saveEnabled = FreeOrSame(entry, nameBox);
    if (!IsFreeSlotName(SlotName(entry))) picked.nameBox = Trim(SlotName(entry));
    return picked;
}

PageSpec BuildSaveDeletePage(const SaveDeletePageInput& input) {
    // A static empty list gives the reference below something lasting to bind to; a temporary in
    // its place would make the conditional copy all the names.
    static const std::vector<std::vector<std::string>> none;
    const auto& names = input.toneNames ? *input.toneNames : none;
    PageSpec page;
    GridRow row;
    row.row = 0;
    CellSpec caption;
    caption.kind = CellKind::LABEL;
    caption.name = SAVE_CAPTION;
    caption.text = "Name (max " + std::to_string(DescriptionOf(input.type).NameLength()) + " chars):";
    caption.width = 4;
    CellSpec box;
    box.kind = CellKind::TEXT_BOX;
    box.name = SAVE_NAME_BOX;
    box.text = input.nameBox;
    box.width = 3;
    CellSpec slotCell;
    slotCell.kind = CellKind::COMBO_BOX;
    slotCell.name = SAVE_SLOT_LIST;
    slotCell.items = SlotEntries(input.type, names);
    SlotChoice choice = Preselect(slotCell.items, input.nameBox);
    // A slot just stored into takes precedence over the preselection, and Save is then set as if
    // the user had picked that slot. An index outside the list is ignored.
    if (input.selectedSlot && *input.selectedSlot >= 0 && static_cast<std::size_t>(*input.selectedSlot) < slotCell.items.size())
        choice = {*input.selectedSlot, OnSlotPicked(slotCell.items, *input.selectedSlot, input.nameBox).saveEnabled};
    slotCell.selected = choice.slot;
    slotCell.width = 3;
    // Each entry is seen whole, a name of the type's full length included.
    slotCell.wholePrefix = SlotNumber(0) + ": ";
    slotCell.wholeChars = DescriptionOf(input.type).NameLength();
    const bool partOne = input.partIndex == 0;
    CellSpec save;
    save.kind = CellKind::BUTTON;
    save.name = SAVE_BUTTON;
    save.text = "Save";
    save.enabled = partOne && choice.saveEnabled;
    save.width = 2;
    CellSpec del;
    del.kind = CellKind::BUTTON;
    del.name = DELETE_BUTTON;
    del.text = "Delete";
    // Only the PCM synth tone's page has help for Delete.
    del.asksHelp = input.type == P::PCM_SYNTH_TONE;
    del.enabled = partOne && input.deleteAllowed;
    del.width = 2;
    row.cells = {caption, box, slotCell, save, del};
    page.rows.push_back(std::move(row));
    // One note at most is shown, the most pressing first: the wrong part, then names not read,
    // then names read before the loss.
    if (!partOne) page.note = SAVE_PART_NOTE;
    else if (!NamesKnown(input.type, names))
        page.note = "The names of the user tones in the INTEGRA-7 were not read (the scan was skipped), so "
                    "every slot may hold a tone: Save asks before it writes into one.";
    else if (input.namesBeforeLoss)
        page.note = NAMES_BEFORE_LOSS_NOTE;
    return page;
}

core::Bytes NameMessage(P type, std::string_view name) {
    // Each type's name field has its own length: a shorter write would leave a 16-character name's
    // tail as it was, and the module refuses a write that ends inside the field.
    const std::string stored = StoredName(type, name);
    const core::Bytes data(stored.begin(), stored.end());
    const ToneBlock* common = DescriptionOf(type).Block(ParameterPage::COMMON);
    if (common == nullptr) return {};
    return core::SystemExclusiveDT1Message(common->base, data);
}

// Returns exactly two messages, or none when the slot is out of range or the type has no common
// block. Their order matters: the name has to be in the temporary tone before the store request
// takes it, and Send() in the controller finds the store request by its place as the last of them.
std::vector<core::Bytes> StoreMessages(P type, int slot, std::string_view storedName) {
    if (!SlotInRange(type, slot)) return {};
    const UserBank& bank = UserBankOf(type);
    // The size field of the request carries the target slot instead of a length: bank MSB, bank
    // LSB, program from 0. Slot 130 gives LSB 1 and program 2, which keeps both below 128.
    const core::Address size = {bank.msb, static_cast<std::uint8_t>(slot / 128), static_cast<std::uint8_t>(slot % 128),
                                0x00};
    // The name goes to the common block of part 1's temporary tone, where the store request takes it from.
    core::Bytes name = NameMessage(type, storedName);
    if (name.empty()) return {};
    return {std::move(name), core::SystemExclusiveRQ1Message(model::kStoreRequestAddress, size)};
}

// Asks for the name field of the temporary tone that StoreMessages() has just written. The answer
// shows whether the name arrived, and reading it does not select the stored slot.
core::Bytes StoreConfirmRequest(P type) {
    const ToneBlock* common = DescriptionOf(type).Block(ParameterPage::COMMON);
    if (common == nullptr) return {};
    const std::size_t length = StoredName(type, "").size();
    return core::SystemExclusiveRQ1Message(common->base, core::SizeBytes(static_cast<std::uint32_t>(length)));
}

// Returns the name with its padding, because the controller compares it with a padded
// StoredName(). A message that does not start at the name field, or does not carry the whole name
// at once, gives none and is left for others to handle.
std::optional<std::string> StoreConfirmationName(P type, std::span<const std::uint8_t> message) {
    const ToneBlock* common = DescriptionOf(type).Block(ParameterPage::COMMON);
    if (common == nullptr) return std::nullopt;
    const std::size_t length = StoredName(type, "").size();
    const core::Asked asked{common->base, static_cast<std::uint32_t>(length)};
    if (core::ReplyPieceOf(message, asked) != core::ReplyPiece::START) return std::nullopt;
    const auto name = core::Dt1Data(message);
    if (name.size() != length) return std::nullopt;
    return std::string(name.begin(), name.end());
}

// Emptying a slot is a store under the free mark: the temporary tone is written there as it is,
// and only the name makes the slot count as free. The temporary tone keeps that mark until its own
// name is sent again.
std::vector<core::Bytes> DeleteMessages(P type, int slot) { return StoreMessages(type, slot, UserBankOf(type).freeMark); }

// Finds the catalogue row by its address, not its name, since several slots may hold tones of the
// same name. The cells are text and programs there count from 1, so slot 130 is looked up as LSB
// "1" and program "3". Built-in rows are skipped.
int FindUserRow(const catalogue::ToneList& list, P type, int slot) {
    if (!SlotInRange(type, slot)) return -1;
    const UserBank& bank = UserBankOf(type);
    const std::string msb = std::to_string(bank.msb);
    const std::string lsb = std::to_string(slot / 128);
    const std::string program = std::to_string(slot % 128 + 1);
    for (int k = list.PresetsCount; k < list.Tones.size(); ++k) {
        const ToneRow& row = list.Tones[k];
        if (row[col::GROUP] == bank.group && row[col::BANK_MSB] == msb && row[col::BANK_LSB] == lsb &&
            row[col::PROGRAM] == program)
            return k;
    }
    return -1;
}

// Must write the group, bank and program cells just as FindUserRow() compares them, or a later
// store would add a second row for the slot and a delete would miss it.
ToneRow UserRowOf(P type, int slot, std::string_view category, std::string_view name) {
    const UserBank& bank = UserBankOf(type);
    ToneRow row;
    row[col::GROUP] = bank.group;
    row[col::CATEGORY] = IsDrumKit(type) ? std::string("Drum") : std::string(category);
    row[col::NUMBER] = std::to_string(slot);
    row[col::NAME] = Trim(name);
    row[col::BANK_MSB] = std::to_string(bank.msb);
    row[col::BANK_LSB] = std::to_string(slot / 128);
    // Both bank bytes as one number: MSB 87 with LSB 1 gives 87 * 128 + 1 = 11137.
    row[col::BANK_NUMBER] = std::to_string(bank.msb * 128 + slot / 128);
    row[col::PROGRAM] = std::to_string(slot % 128 + 1);
    row[col::TYPE_LABEL] = catalogue::ToneList::USER_LABEL;
    return row;
}

ListUpdate ApplyStore(catalogue::ToneList& list, std::vector<std::vector<std::string>>& toneNames,
                      catalogue::DrumKeyAssignLists& keyLists, int presetKeyRows, P type, int slot,
                      std::string_view category, std::string_view storedName) {
    ListUpdate update;
    if (!SlotInRange(type, slot)) return update;
    // Goes through StoredName() first, so the lists show the name as cut and filtered for the
    // module, without its padding.
    const std::string name = Trim(StoredName(type, storedName));
    const UserBank& bank = UserBankOf(type);
    ToneRow row = UserRowOf(type, slot, category, name);
    const int k = FindUserRow(list, type, slot);
    if (k >= 0) {
        update.previousName = list.Tones[k][col::NAME];
        list.Tones.ReplaceUserRow(k, std::move(row));
        update.row = k;
    } else {
        // The size before the append is the index the new row gets.
        update.row = list.Tones.size();
        list.Tones.push_back(std::move(row));
    }
    const auto t = static_cast<std::size_t>(type);
    if (NamesKnown(type, toneNames)) {
        // The catalogue's name is preferred; the slot list only fills in when there was no row or
        // its name was empty. It has to be read before the next line overwrites it.
        if (update.previousName.empty()) update.previousName = Trim(toneNames[t][static_cast<std::size_t>(slot)]);
        toneNames[t][static_cast<std::size_t>(slot)] = name;
    }
    // A drum kit gets its key-name row under its name when it has none. None of this kit's key
    // names were read, so the row names no keys; the overwritten kit's row is left alone (another
    // slot may hold a kit of that name).
    if (IsDrumKit(type) && FindUserKeyRow(keyLists, presetKeyRows, bank.group, name) < 0)
        keyLists.AppendUserKit(bank.group, name, {});
    return update;
}

// Puts the mark in place of the slot's name, so that the slot counts as neither free nor a match,
// and Save asks before writing there. The list keeps its length, so the other names stay known.
// The catalogue row is left as it was until a confirmed store or delete changes it.
void MarkNotConfirmed(std::vector<std::vector<std::string>>& toneNames, P type, int slot) {
    if (!SlotInRange(type, slot) || !NamesKnown(type, toneNames)) return;
    toneNames[static_cast<std::size_t>(type)][static_cast<std::size_t>(slot)] = std::string(NOT_CONFIRMED_SLOT_NAME);
}

ListUpdate ApplyDelete(catalogue::ToneList& list, std::vector<std::vector<std::string>>& toneNames,
                       catalogue::DrumKeyAssignLists& keyLists, int presetKeyRows, P type, int slot) {
    ListUpdate update;
    if (!SlotInRange(type, slot)) return update;
    const UserBank& bank = UserBankOf(type);
    const int k = FindUserRow(list, type, slot);
    if (k >= 0) {
        update.previousName = list.Tones[k][col::NAME];
        list.Tones.RemoveUserRow(k);
        // The index the row had before it was removed; it no longer refers to the deleted tone.
        update.row = k;
    }
    const auto t = static_cast<std::size_t>(type);
    if (NamesKnown(type, toneNames)) {
        if (update.previousName.empty()) update.previousName = Trim(toneNames[t][static_cast<std::size_t>(slot)]);
        toneNames[t][static_cast<std::size_t>(slot)] = std::string(bank.freeMark);
    }
    // The kit's key-name row goes with it, unless another user kit of that name still uses it.
    if (type == P::PCM_DRUM_KIT && !update.previousName.empty()) {
        // The scan runs after the kit's own row was removed, so it finds only other kits. If two
        // slots hold "My Kit", deleting one keeps the key names and deleting the second drops
        // them.
        bool inUse = false;
        for (int k = list.PresetsCount; k < list.Tones.size(); ++k)
            inUse = inUse || (list.Tones[k][col::GROUP] == bank.group && list.Tones[k][col::NAME] == update.previousName);
        const int keyRow = FindUserKeyRow(keyLists, presetKeyRows, bank.group, update.previousName);
        if (keyRow >= 0 && !inUse) keyLists.ToneNames.erase(keyLists.ToneNames.begin() + keyRow);
    }
    return update;
}

std::uint8_t ResetBankMsb(P type) { return UserBankOf(type).msb; }

}  // namespace velmora::editor
