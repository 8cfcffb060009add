#pragma once
// Storing the edited tone in a user slot of the module, emptying a slot, and what both change in the
// application's own lists (the catalogue's user rows, the user-tone names, the drum key-name rows).
// Also the Save/Delete page as data and its Save-button rules. No Qt here.
//
// The store request writes the temporary tone of part 1 into the slot, and the name goes to part 1's
// temporary tone: so a store or delete is offered only while part 1 is edited, or another part's
// edits would never reach the slot while part 1's tone would overwrite it.
//
// A user's tone cannot be recreated: when the user-tone names are not known (the scan was skipped or
// stopped early) no slot counts as free, so every store into a slot asks before it overwrites.
#include "catalogue/drum_key_assign_lists.h"
#include "catalogue/tone_list.h"
#include "core/sysex.h"
#include "core/tone_types.h"
#include "editor/kit/page_description.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::editor {

inline constexpr const char* SAVE_CAPTION = "tbEditTone_SaveTone_Title";
inline constexpr const char* SAVE_NAME_BOX = "tbEditTone_SaveTone_TitleText";
inline constexpr const char* SAVE_SLOT_LIST = "cbEditTone_SaveTone_SlotNumber";
inline constexpr const char* SAVE_BUTTON = "btnEditTone_SaveTone";
inline constexpr const char* DELETE_BUTTON = "btnEditTone_DeleteTone";


// The slot list's name part when the module's names were not read.
inline constexpr std::string_view UNKNOWN_SLOT_NAME = "(name not read)";
// The name list's entry of a slot whose store or delete the module did not confirm: it may hold
// what was stored or what it held before, so it is neither free nor any tone's name, and a store into
// it asks. It stays until the next scan, or until the answer comes after all.
inline constexpr std::string_view NOT_CONFIRMED_SLOT_NAME = "(not confirmed)";

// The name as the module holds it: printable ASCII only (others are left out), cut or padded with
// blanks to exactly the tone type's name length in the map (12, or 16 for SuperNATURAL acoustic tones
// and kits).
std::string StoredName(core::ProgramType type, std::string_view text);
std::string Trim(std::string_view text);

// Whether the user-tone names of the type are all known (one per slot).
bool NamesKnown(core::ProgramType type, const std::vector<std::vector<std::string>>& toneNames);

// One entry per slot: "007: name", or the unknown-name ending when the names are not known.
std::vector<std::string> SlotEntries(core::ProgramType type, const std::vector<std::vector<std::string>>& toneNames);
// The slot's number as its entry shows it: "007" for slot 6 (from 0).
std::string SlotNumber(int slot);
// The name part of an entry (after "NNN: ").
std::string SlotName(std::string_view entry);
bool IsFreeSlotName(std::string_view slotName);

// Save button rules.
struct SlotChoice {
    int slot = 0;
    bool saveEnabled = false;
};
// The lowest slot that is free or holds the name box's name; slot 1 when there is none.
SlotChoice Preselect(const std::vector<std::string>& entries, std::string_view nameBox);
// After the user types: enabled when no slot holds the typed name, or the selected one does.
bool SaveEnabledAfterTyping(const std::vector<std::string>& entries, int selected, std::string_view nameBox);
// After the user picks a slot: enabled for a free or same-name slot; a used slot's name is offered.
struct SlotPicked {
    bool saveEnabled = false;
    std::optional<std::string> nameBox;  // the new text of the name box, if it changes
};
SlotPicked OnSlotPicked(const std::vector<std::string>& entries, int selected, std::string_view nameBox);

// The page as data. `partIndex` other than 0: Save and Delete are off and a note says why.
struct SaveDeletePageInput {
    core::ProgramType type = core::ProgramType::PCM_SYNTH_TONE;
    const std::vector<std::vector<std::string>>* toneNames = nullptr;
    std::string nameBox;
    int partIndex = 0;
    bool deleteAllowed = true;  // off while the vendor's audio driver is in use
    // The slot the list shows in place of the preselection (the slot just stored into).
    std::optional<int> selectedSlot;
    // The names were read before the module was last lost: the page says so.
    bool namesBeforeLoss = false;
};
PageSpec BuildSaveDeletePage(const SaveDeletePageInput& input);
// The page's note while the names shown were read before the module was switched off.
inline constexpr const char* NAMES_BEFORE_LOSS_NOTE =
    "The names of the user tones were read before the INTEGRA-7 was switched off, so a slot listed "
    "as free may hold a tone now: Save asks before it writes into any slot. The scan offered at the "
    "next start of the program reads the names again.";
inline constexpr const char* SAVE_PART_NOTE =
    "Save and Delete work on part 1 only, because the INTEGRA-7 stores the tone of part 1. Choose "
    "Part 1 in the part selector to store or delete a user tone.";
// Why a store, delete or reset is refused while the tone is read again after the module's return.
inline constexpr const char* READ_AGAIN_REFUSAL =
    "The tone is still being read again from the INTEGRA-7, so nothing was stored, deleted or reset. "
    "Try again once the read is in.";

// The name DT1 and the store request for slot `slot` (from 0); nothing for a slot out of range.
std::vector<core::Bytes> StoreMessages(core::ProgramType type, int slot, std::string_view storedName);
std::vector<core::Bytes> DeleteMessages(core::ProgramType type, int slot);
// The DT1 that names part 1's temporary tone, at the type's name length; empty when the type has no
// common block.
core::Bytes NameMessage(core::ProgramType type, std::string_view name);
// Sent right after a store: asks part 1's temporary tone for its name, which changes nothing. MIDI
// keeps order, so its answer shows that the store before it arrived.
core::Bytes StoreConfirmRequest(core::ProgramType type);
// When a message is the module's answer to StoreConfirmRequest(type): the name it carries, at the
// type's name length (what the store before it wrote, if the module took it).
std::optional<std::string> StoreConfirmationName(core::ProgramType type, std::span<const std::uint8_t> message);

// The user row of a slot: found by group and bank select/program, -1 when there is none.
int FindUserRow(const catalogue::ToneList& list, core::ProgramType type, int slot);
catalogue::ToneRow UserRowOf(core::ProgramType type, int slot, std::string_view category, std::string_view name);

// What a store or delete changed in the lists.
struct ListUpdate {
    int row = -1;                 // the catalogue row written (store) or removed (delete)
    std::string previousName;     // the slot's tone before, as the catalogue knew it ("" if none)
};
// Store: the slot's row is replaced, or a row appended; the name list takes the trimmed name; a
// drum kit without a key-name row of its name gets one with no key names (none of this kit's key
// names were read). The overwritten kit's row stays: another slot may hold a kit of that name.
ListUpdate ApplyStore(catalogue::ToneList& list, std::vector<std::vector<std::string>>& toneNames,
                      catalogue::DrumKeyAssignLists& keyLists, int presetKeyRows, core::ProgramType type, int slot,
                      std::string_view category, std::string_view storedName);
// Neither: the slot's entry in the name list says it is not confirmed (when the names are known).
void MarkNotConfirmed(std::vector<std::vector<std::string>>& toneNames, core::ProgramType type, int slot);
// Delete: the slot's row is removed (the index column renumbered), the name list takes the free
// mark, a PCM drum kit's user key-name row of the slot's kit is removed.
ListUpdate ApplyDelete(catalogue::ToneList& list, std::vector<std::vector<std::string>>& toneNames,
                       catalogue::DrumKeyAssignLists& keyLists, int presetKeyRows, core::ProgramType type, int slot);

// The reset's tone: the type's first preset (MSB, 64, program 1).
std::uint8_t ResetBankMsb(core::ProgramType type);
inline constexpr std::uint8_t RESET_BANK_LSB = 64;
inline constexpr int RESET_DELAY_MS = 2000;
// How long a store waits for the answer to its confirming request.
inline constexpr int STORE_CONFIRM_MS = 2000;
// How long a Save file waits for each block of the whole-tone read.
inline constexpr int FILE_SAVE_REPLY_MS = 2000;

}  // namespace velmora::editor
