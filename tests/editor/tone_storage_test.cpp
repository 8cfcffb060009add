// Storing, deleting and resetting the edited tone: the messages, the Save button's rules, the lists
// a store or delete changes, and the Save/Delete page through the program's frame against the
// simulated module (a stored tone loads back under its name, a delete empties the slot, a reset
// selects the preset on the part's own channel, and nothing is stored from a part other than 1).
#include "core/common_state.h"
#include "core/data_contract_xml.h"
#include "core/midi.h"
#include "editor/edit_page.h"
#include "editor/edit_page_fixture.h"
#include "editor/files/tone_file_io.h"
#include "editor/files/tone_file_records.h"
#include "editor/kit/elided_label.h"
#include "editor/mfx/mfx_ranges.h"
#include "editor/tone_pages.h"
#include "editor/storage/tone_storage.h"
#include "model/user_memory.h"
#include "librarian/main_page.h"
#include "editor/kit/tone_type.h"
#include "sim/memory_map.h"
#include "sim/sim_link.h"
#include "sim/simulated_module.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QAbstractItemView>
#include <QTemporaryDir>

namespace velmora::editor {
namespace {

using test::RunUntil;
using P = ProgramType;

core::Bytes Hex(const char* text) {
    core::Bytes out;
    unsigned v = 0;
    int n = 0;
    for (const char* c = text; *c; ++c) {
        if (*c == ' ') continue;
        v = v * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(*c)) ? *c - '0' : (*c | 0x20) - 'a' + 10);
        if (++n == 2) {
            out.push_back(static_cast<std::uint8_t>(v));
            v = 0;
            n = 0;
        }
    }
    return out;
}

sim::ToneType SimType(P type) {
    switch (type) {
        case P::PCM_SYNTH_TONE: return sim::ToneType::PCM_SYNTH_TONE;
        case P::PCM_DRUM_KIT: return sim::ToneType::PCM_DRUM_KIT;
        case P::SUPERNATURAL_ACOUSTIC_TONE: return sim::ToneType::SUPERNATURAL_ACOUSTIC_TONE;
        case P::SUPERNATURAL_SYNTH_TONE: return sim::ToneType::SUPERNATURAL_SYNTH_TONE;
        case P::SUPERNATURAL_DRUM_KIT: return sim::ToneType::SUPERNATURAL_DRUM_KIT;
    }
    return sim::ToneType::NONE;
}

// The common name of the editor's tone of the type, as the model holds it.
std::string ModelName(const EditedTone& tone, P type) {
    switch (type) {
        case P::PCM_SYNTH_TONE: return tone.pCMSynthTone ? tone.pCMSynthTone->pCMSynthToneCommon.Name : "";
        case P::PCM_DRUM_KIT: return tone.pCMDrumKit ? tone.pCMDrumKit->pCMDrumKitCommon.Name : "";
        case P::SUPERNATURAL_ACOUSTIC_TONE:
            return tone.superNATURALAcousticTone ? tone.superNATURALAcousticTone->superNATURALAcousticToneCommon.Name : "";
        case P::SUPERNATURAL_SYNTH_TONE:
            return tone.superNATURALSynthTone ? tone.superNATURALSynthTone->superNATURALSynthToneCommon.Name : "";
        case P::SUPERNATURAL_DRUM_KIT:
            return tone.superNATURALDrumKit ? tone.superNATURALDrumKit->superNATURALDrumKitCommon.Name : "";
    }
    return {};
}

TEST(ToneStorageMessages, StoreAndDeleteBytesAreTheModulesOwn) {
    // A name of seven characters is padded to twelve.
    auto m = StoreMessages(P::PCM_SYNTH_TONE, 0, "Piano 1");
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], Hex("F0 41 10 00 00 64 12 19 00 00 00 50 69 61 6E 6F 20 31 20 20 20 20 20 7F F7"));
    EXPECT_EQ(m[1], Hex("F0 41 10 00 00 64 11 0F 00 10 00 57 00 00 00 0A F7"));
    struct Case {
        P type;
        int slot;
        const char* request;
    } cases[] = {
        {P::PCM_SYNTH_TONE, 127, "F0 41 10 00 00 64 11 0F 00 10 00 57 00 7F 00 0B F7"},
        {P::PCM_SYNTH_TONE, 128, "F0 41 10 00 00 64 11 0F 00 10 00 57 01 00 00 09 F7"},
        {P::PCM_SYNTH_TONE, 255, "F0 41 10 00 00 64 11 0F 00 10 00 57 01 7F 00 0A F7"},
        {P::PCM_DRUM_KIT, 31, "F0 41 10 00 00 64 11 0F 00 10 00 56 00 1F 00 6C F7"},
        {P::SUPERNATURAL_ACOUSTIC_TONE, 128, "F0 41 10 00 00 64 11 0F 00 10 00 59 01 00 00 07 F7"},
        {P::SUPERNATURAL_SYNTH_TONE, 299, "F0 41 10 00 00 64 11 0F 00 10 00 5F 02 2B 00 55 F7"},
        {P::SUPERNATURAL_SYNTH_TONE, 511, "F0 41 10 00 00 64 11 0F 00 10 00 5F 03 7F 00 00 F7"},
        {P::SUPERNATURAL_DRUM_KIT, 63, "F0 41 10 00 00 64 11 0F 00 10 00 58 00 3F 00 4A F7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        m = StoreMessages(c.type, c.slot, "x");
        ASSERT_EQ(m.size(), 2u);
        EXPECT_EQ(m[1], Hex(c.request));
    }
    const char* deletes[] = {
        "F0 41 10 00 00 64 12 19 00 00 00 49 4E 49 54 20 54 4F 4E 45 20 20 20 7D F7",
        "F0 41 10 00 00 64 12 19 10 00 00 49 4E 49 54 20 4B 49 54 20 20 20 20 1B F7",
        // The SuperNATURAL acoustic tone's and drum kit's names are sixteen characters.
        "F0 41 10 00 00 64 12 19 02 00 00 49 4E 49 54 20 54 4F 4E 45 20 20 20 20 20 20 20 7B F7",
        "F0 41 10 00 00 64 12 19 01 00 00 49 4E 49 54 20 54 4F 4E 45 20 20 20 7C F7",
        "F0 41 10 00 00 64 12 19 03 00 00 49 4E 49 54 20 4B 49 54 20 20 20 20 20 20 20 20 28 F7",
    };
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(t);
        m = DeleteMessages(static_cast<P>(t), 0);
        ASSERT_EQ(m.size(), 2u);
        EXPECT_EQ(m[0], Hex(deletes[t]));
    }
    // Every slot index is checked: past the bank's end nothing is built.
    for (int t = 0; t < 5; ++t) {
        const auto type = static_cast<P>(t);
        EXPECT_TRUE(StoreMessages(type, model::UserBankOf(type).slotCount, "x").empty());
        EXPECT_TRUE(StoreMessages(type, -1, "x").empty());
        EXPECT_TRUE(DeleteMessages(type, model::UserBankOf(type).slotCount).empty());
    }
}

TEST(ToneStorageMessages, NamesArePrintableAsciiOfTheTypesLength) {
    EXPECT_EQ(StoredName(P::PCM_SYNTH_TONE, "A name of 15 ch"), "A name of 15");
    EXPECT_EQ(StoredName(P::PCM_SYNTH_TONE, ""), std::string(12, ' '));
    EXPECT_EQ(StoredName(P::PCM_SYNTH_TONE, "Caf\xC3\xA9\tBar\x7F"), "CafBar      ");
    EXPECT_EQ(StoredName(P::PCM_SYNTH_TONE, std::string(40, 'x')), std::string(12, 'x'));
    EXPECT_EQ(StoredName(P::PCM_DRUM_KIT, "A kit of sixteen"), "A kit of six");
    EXPECT_EQ(StoredName(P::SUPERNATURAL_ACOUSTIC_TONE, "A tone of sixteen"), "A tone of sixtee");
    EXPECT_EQ(StoredName(P::SUPERNATURAL_DRUM_KIT, "Kit"), "Kit" + std::string(13, ' '));
}

// Every tone type stored into the simulated module: it refuses nothing and keeps the tone under the
// whole name its type holds.
TEST(ToneStorageMessages, EveryToneTypeIsStoredUnderItsFullName) {
    struct Case {
        P type;
        int msb, lsb, program;  // a preset of the type, loaded into part 1 first
        const char* expected;
    };
    const Case cases[] = {
        {P::PCM_SYNTH_TONE, 87, 64, 0, "Sixteen chars"},
        {P::PCM_DRUM_KIT, 86, 64, 0, "Sixteen chars"},
        {P::SUPERNATURAL_ACOUSTIC_TONE, 89, 64, 0, "Sixteen chars ok"},
        {P::SUPERNATURAL_SYNTH_TONE, 95, 64, 0, "Sixteen chars"},
        {P::SUPERNATURAL_DRUM_KIT, 88, 64, 0, "Sixteen chars ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        sim::SimulatedModule module;
        ASSERT_EQ(module.LoadTone(0, c.msb, c.lsb, c.program), "");
        for (const auto& m : StoreMessages(c.type, 3, "Sixteen chars ok")) module.Receive(m, {});
        EXPECT_TRUE(module.rejected.empty()) << module.rejected.front().reason;
        const std::size_t length = static_cast<std::size_t>(DescriptionOf(c.type).NameLength());
        std::string expected = c.expected;
        expected.resize(length, ' ');
        EXPECT_EQ(module.UserToneName(SimType(c.type), 3), expected);
    }
}

TEST(ToneStorageRules, SaveButtonFollowsTheSlotsAndTheName) {
    std::vector<std::vector<std::string>> names(5);
    names[1] = std::vector<std::string>(32, "INIT KIT");
    names[1][0] = "Kit A";
    names[1][1] = "Kit B";
    names[1][9] = "My Kit";
    auto entries = SlotEntries(P::PCM_DRUM_KIT, names);
    ASSERT_EQ(entries.size(), 32u);
    EXPECT_EQ(entries[0], "001: Kit A");
    EXPECT_EQ(entries[31], "032: INIT KIT");
    // The first free slot comes first; Save waits for a name.
    SlotChoice c = Preselect(entries, "My Kit");
    EXPECT_EQ(c.slot, 2);
    EXPECT_FALSE(c.saveEnabled);
    // Picking the slot that holds the name enables Save; a used slot offers its name.
    SlotPicked p = OnSlotPicked(entries, 9, " My Kit ");
    EXPECT_TRUE(p.saveEnabled);
    p = OnSlotPicked(entries, 1, "My Kit");
    EXPECT_FALSE(p.saveEnabled);
    EXPECT_EQ(p.nameBox, std::optional<std::string>("Kit B"));
    // Typing: a name no slot holds, or the selected one holds, may be saved; case counts.
    EXPECT_TRUE(SaveEnabledAfterTyping(entries, 1, "New"));
    EXPECT_FALSE(SaveEnabledAfterTyping(entries, 1, "Kit A"));
    EXPECT_TRUE(SaveEnabledAfterTyping(entries, 0, "Kit A"));
    EXPECT_TRUE(SaveEnabledAfterTyping(entries, 1, "kit a"));

    // Names not read: every slot is unknown, none free, Save offered (it will ask).
    names[1].clear();
    entries = SlotEntries(P::PCM_DRUM_KIT, names);
    EXPECT_EQ(entries[6], "007: " + std::string(UNKNOWN_SLOT_NAME));
    EXPECT_FALSE(IsFreeSlotName(SlotName(entries[6])));
    c = Preselect(entries, "INIT KIT");
    EXPECT_EQ(c.slot, 0);
    EXPECT_TRUE(c.saveEnabled);
    p = OnSlotPicked(entries, 5, "Mine");
    EXPECT_TRUE(p.saveEnabled);
    EXPECT_FALSE(p.nameBox.has_value());
}

// The caption gives the name's length as the map has it: 16 for the SuperNATURAL acoustic tone's
// and drum kit's names (SNTC_NAME, SDKC_NAME), 12 for the others.
TEST(ToneStorageRules, TheCaptionGivesTheLengthOfTheTypesName) {
    const std::pair<P, const char*> cases[] = {
        {P::PCM_SYNTH_TONE, "Name (max 12 chars):"},
        {P::PCM_DRUM_KIT, "Name (max 12 chars):"},
        {P::SUPERNATURAL_ACOUSTIC_TONE, "Name (max 16 chars):"},
        {P::SUPERNATURAL_SYNTH_TONE, "Name (max 12 chars):"},
        {P::SUPERNATURAL_DRUM_KIT, "Name (max 16 chars):"},
    };
    for (const auto& [type, caption] : cases) {
        SCOPED_TRACE(caption);
        SaveDeletePageInput input;
        input.type = type;
        const PageSpec page = BuildSaveDeletePage(input);
        const CellSpec* cell = page.Find(SAVE_CAPTION);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text, caption);
    }
}

// A slot whose store the module did not confirm may hold any tone: it is neither free nor any tone's
// name, is not preselected, keeps the typed name when picked and lets Save ask.
TEST(ToneStorageRules, ASlotNotConfirmedIsNeitherFreeNorNamed) {
    std::vector<std::vector<std::string>> names(5);
    names[1] = std::vector<std::string>(32, "INIT KIT");
    names[1][0] = "Kit A";
    MarkNotConfirmed(names, P::PCM_DRUM_KIT, 1);
    MarkNotConfirmed(names, P::PCM_DRUM_KIT, 32);  // out of range: nothing
    const auto entries = SlotEntries(P::PCM_DRUM_KIT, names);
    EXPECT_EQ(entries[1], "002: (not confirmed)");
    EXPECT_EQ(names[1][31], "INIT KIT");
    EXPECT_FALSE(IsFreeSlotName(SlotName(entries[1])));
    EXPECT_EQ(Preselect(entries, "(not confirmed)").slot, 2) << "neither free nor a match of the name";
    const SlotPicked picked = OnSlotPicked(entries, 1, "Mine");
    EXPECT_TRUE(picked.saveEnabled);
    EXPECT_FALSE(picked.nameBox.has_value());
    EXPECT_TRUE(SaveEnabledAfterTyping(entries, 0, "(not confirmed)")) << "no slot holds that name";
    // Without the names there is nothing to mark: every slot asks already.
    std::vector<std::vector<std::string>> unread(5);
    MarkNotConfirmed(unread, P::PCM_DRUM_KIT, 1);
    EXPECT_TRUE(unread[1].empty());
}

TEST(ToneStorageLists, RowsAreFoundByTheirSlotNotTheirName) {
    catalogue::ToneList list;
    catalogue::DrumKeyAssignLists keys;
    const int presetKeys = static_cast<int>(keys.ToneNames.size());
    std::vector<std::vector<std::string>> names(5);
    names[1] = std::vector<std::string>(32, "INIT KIT");
    const int before = list.Tones.size();
    // Two kits of one name in two slots, then one of them stored again under another name.
    ApplyStore(list, names, keys, presetKeys, P::PCM_DRUM_KIT, 3, "", "Twin");
    ApplyStore(list, names, keys, presetKeys, P::PCM_DRUM_KIT, 4, "", "Twin");
    ASSERT_EQ(list.Tones.size(), before + 2);
    const ListUpdate u = ApplyStore(list, names, keys, presetKeys, P::PCM_DRUM_KIT, 4, "", "Other");
    EXPECT_EQ(u.row, before + 1);
    EXPECT_EQ(u.previousName, "Twin");
    ASSERT_EQ(list.Tones.size(), before + 2);
    EXPECT_EQ(list.Tones[before][catalogue::NAME], "Twin");
    EXPECT_EQ(list.Tones[before + 1][catalogue::NAME], "Other");
    EXPECT_EQ(list.Tones[before + 1][catalogue::PROGRAM], "5");
    EXPECT_EQ(names[1][4], "Other");
    // One key-name row per kit name; the new kit's names no keys (none were read from it).
    EXPECT_EQ(keys.ToneNames.size(), static_cast<std::size_t>(presetKeys + 2));
    EXPECT_EQ(keys.ToneNames.back()[1], "Other");
    for (std::size_t c = 2; c < keys.ToneNames.back().size(); ++c) EXPECT_EQ(keys.ToneNames.back()[c], "");
    // Deleting slot 4 removes that row, not the first "Twin", and renumbers the rows after it.
    ApplyStore(list, names, keys, presetKeys, P::PCM_DRUM_KIT, 9, "", "Last");
    const ListUpdate d = ApplyDelete(list, names, keys, presetKeys, P::PCM_DRUM_KIT, 4);
    EXPECT_EQ(d.previousName, "Other");
    ASSERT_EQ(list.Tones.size(), before + 2);
    EXPECT_EQ(list.Tones[before][catalogue::NAME], "Twin");
    EXPECT_EQ(list.Tones[before + 1][catalogue::NAME], "Last");
    EXPECT_EQ(list.Tones[before + 1][catalogue::INDEX], std::to_string(before + 1));
    EXPECT_EQ(names[1][4], "INIT KIT");
    // "Other" is gone with its kit; "Twin" is still used by slot 3 and keeps its row.
    ASSERT_EQ(keys.ToneNames.size(), static_cast<std::size_t>(presetKeys + 2));
    EXPECT_EQ(keys.ToneNames[static_cast<std::size_t>(presetKeys)][1], "Twin");
    EXPECT_EQ(keys.ToneNames.back()[1], "Last");
    // Slots out of range change nothing; missing name lists are no fault.
    std::vector<std::vector<std::string>> none;
    EXPECT_EQ(ApplyStore(list, none, keys, presetKeys, P::PCM_DRUM_KIT, 32, "", "x").row, -1);
    EXPECT_EQ(ApplyDelete(list, none, keys, presetKeys, P::PCM_SYNTH_TONE, 256).row, -1);
    EXPECT_GE(ApplyStore(list, none, keys, presetKeys, P::PCM_SYNTH_TONE, 200, "Piano", "P").row, 0);
    EXPECT_EQ(list.Tones[list.Tones.size() - 1][catalogue::BANK_NUMBER], "11137");
}

class ToneStoragePageTest : public EditPageFixture {
protected:
    static int SaveDeleteIndex(P type) { return PagesOf(type).IndexOf(PageRole::SAVE_DELETE); }
    bool ChooseSaveDelete(Edit* edit) {
        const int index = SaveDeleteIndex(edit->state.currentProgramType);
        Pick(edit->cbEditTone_ParameterPages, index);
        return RunUntil([&] {
            return edit->state.Ready() && edit->state.currentParameterPageIndex == index &&
                   edit->Control<QPushButton>(QString::fromLatin1(SAVE_BUTTON)) != nullptr;
        });
    }
};

TEST_F(ToneStoragePageTest, AStoredToneLoadsBackUnderItsNameAndADeleteEmptiesTheSlot) {
    struct Case {
        P type;
        int msb;
        int slot;
        const char* shot;
        const char* userBank;  // the heading's name of the slot's bank
    } cases[] = {
        {P::SUPERNATURAL_SYNTH_TONE, 95, 299, "edit-save-delete-sn-synth", "User SN-S"},
        {P::PCM_DRUM_KIT, 86, 31, "edit-save-delete-pcm-drum", "User PCM-D"},
        {P::PCM_SYNTH_TONE, 87, 5, "edit-save-delete-pcm-synth", "User PCM-S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        ASSERT_EQ(Module().LoadTone(0, c.msb, 64, 0), "");
        // The names as a scan would have found them: every slot free.
        const auto& bank = model::UserBankOf(c.type);
        state->toneNames.assign(5, {});
        state->toneNames[static_cast<std::size_t>(c.type)].assign(static_cast<std::size_t>(bank.slotCount), std::string(bank.freeMark));
        Edit* edit = Open();
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(ChooseSaveDelete(edit));
        auto* box = edit->Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX));
        auto* slotList = edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST));
        auto* save = edit->Control<QPushButton>(QString::fromLatin1(SAVE_BUTTON));
        ASSERT_TRUE(box && slotList && save);
        EXPECT_EQ(slotList->count(), bank.slotCount);
        Type(box, QStringLiteral("My & <Tone> with a long name"));
        Pick(slotList, c.slot);
        EXPECT_TRUE(save->isEnabled());
        Shot(edit, QString::fromLatin1(c.shot));
        const std::size_t asked = dialogs.asked.size();
        const std::size_t before = Module().received.size();
        save->click();  // a free slot: no question
        EXPECT_EQ(dialogs.asked.size(), asked);
        const auto sent = SentSince(before);
        // The name, the store request and the request whose answer confirms it; no key names.
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(sent[2], StoreConfirmRequest(c.type));
        // The lists follow once the module has answered.
        ASSERT_TRUE(RunUntil([&] { return FindUserRow(state->toneList, c.type, c.slot) >= 0; }));
        EXPECT_EQ(Module().UserToneName(SimType(c.type), c.slot).substr(0, 12),
                  "My & <Tone> ");
        EXPECT_EQ(state->toneNames[static_cast<std::size_t>(c.type)][static_cast<std::size_t>(c.slot)], "My & <Tone>");
        // The editor's tone carries the stored name, and the heading shows it.
        EXPECT_EQ(ModelName(edit->state.tone, c.type), "My & <Tone> ");
        EXPECT_TRUE(edit->tbEditTone_Instrument->text().endsWith(QStringLiteral("My & <Tone>")))
            << edit->tbEditTone_Instrument->text().toStdString();
        const int row = FindUserRow(state->toneList, c.type, c.slot);
        ASSERT_GE(row, 0);
        EXPECT_EQ(state->toneList.Tones[row][catalogue::NAME], "My & <Tone>");
        // Part 1 now plays the tone from its slot: the heading names that slot's bank, the stored
        // tone is the current one, the status says where it went, and the slot list stays on it.
        const std::vector<std::uint8_t> slotTone = {static_cast<std::uint8_t>(c.msb), static_cast<std::uint8_t>(c.slot / 128),
                                                    static_cast<std::uint8_t>(c.slot % 128)};
        EXPECT_EQ(Module().Bytes({0x18, 0x00, 0x20, 0x06}, 3), slotTone);
        EXPECT_EQ(edit->tbEditTone_Instrument->text().toStdString(), std::string(c.userBank) + ": My & <Tone>");
        EXPECT_EQ(edit->tbEditTone_Status->text(), QStringLiteral("Stored in slot %1.").arg(c.slot + 1, 3, 10, QLatin1Char('0')));
        ASSERT_TRUE(state->currentTone.has_value());
        EXPECT_EQ(state->currentTone->Index, row);
        if (c.type != P::PCM_SYNTH_TONE) {
            auto* shown = edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->currentIndex(), c.slot);
        }
        // The slot selected by program change gives the stored tone.
        ASSERT_EQ(Module().LoadTone(2, c.msb, c.slot / 128, c.slot % 128), "");
        EXPECT_EQ(Module().PartToneName(2).substr(0, 12), "My & <Tone> ");

        // Delete, after a question whose "no" sends nothing.
        ASSERT_TRUE(ChooseSaveDelete(edit));
        slotList = edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST));
        auto* del = edit->Control<QPushButton>(QString::fromLatin1(DELETE_BUTTON));
        ASSERT_TRUE(slotList && del);
        EXPECT_EQ(slotList->itemText(c.slot), QStringLiteral("%1: My & <Tone>").arg(c.slot + 1, 3, 10, QLatin1Char('0')));
        Pick(slotList, c.slot);
        dialogs.QueueAnswer(1);
        std::size_t mark = Module().received.size();
        del->click();
        EXPECT_EQ(dialogs.asked.back().text, QStringLiteral("Do you wish to delete the selected tone?"));
        EXPECT_TRUE(SentSince(mark).empty());
        dialogs.QueueAnswer(0);
        del->click();
        const auto deleted = SentSince(mark);
        // The delete, then the request whose answer confirms it, as after a store; then the edited
        // tone's own name, which the free mark replaced in part 1's temporary tone, goes back.
        const std::string edited = ModelName(edit->state.tone, c.type);
        ASSERT_EQ(deleted.size(), 4u);
        EXPECT_EQ(deleted[0], DeleteMessages(c.type, c.slot)[0]);
        EXPECT_EQ(deleted[2], StoreConfirmRequest(c.type));
        EXPECT_EQ(deleted[3], NameMessage(c.type, edited));
        EXPECT_EQ(Trim(Module().UserToneName(SimType(c.type), c.slot)), std::string(bank.freeMark));
        ASSERT_TRUE(RunUntil([&] { return FindUserRow(state->toneList, c.type, c.slot) == -1; }));
        EXPECT_EQ(edit->tbEditTone_Status->text().toStdString(),
                  QStringLiteral("Slot %1 is empty now.").arg(c.slot + 1, 3, 10, QLatin1Char('0')).toStdString())
            << "the status tells the delete, not the store before it";
        EXPECT_FALSE(state->currentTone.has_value());
        EXPECT_EQ(Module().PartToneName(0), edited) << "the module names the tone as the editor does";
        EXPECT_TRUE(edit->tbEditTone_Instrument->text().endsWith(QString::fromStdString(Trim(edited))));

        // Back on the main page, which does not know the part's tone: it asks, and shows the tone
        // part 1 plays (the emptied slot, no longer in the catalogue) by the name the module gives.
        mark = Module().received.size();
        ASSERT_TRUE(Return(edit));
        const auto question = SentSince(mark);
        ASSERT_FALSE(question.empty());
        EXPECT_EQ(question[0], core::SystemExclusiveRQ1Message(core::Address{0x18, 0x00, 0x20, 0x00}, core::SizeBytes(9)));
        auto* main = qobject_cast<librarian::MainPage*>(frame->CurrentPage());
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->lblToneName->text().toStdString(), Trim(edited));
        EXPECT_EQ(main->lblPatchMSB->text(), QString::number(c.msb));
        EXPECT_EQ(main->lblProgramNumber->text(), QString::number(c.slot % 128 + 1));
        EXPECT_EQ(main->lvGroups->currentItem(), nullptr) << "no entry of the lists is this tone";
        EXPECT_EQ(main->lvToneNames->count(), 0);
        ASSERT_TRUE(state->currentTone.has_value());
        EXPECT_EQ(state->currentTone->Index, -1);
        if (c.type == P::SUPERNATURAL_SYNTH_TONE) Shot(main, QStringLiteral("main-page-after-delete"));
        // "Edit tone" opens that tone.
        edit = Open();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->tbEditTone_Instrument->text().toStdString(), std::string(c.userBank) + ": " + Trim(edited));
        ASSERT_TRUE(Return(edit));
    }
}

// A SuperNATURAL acoustic tone's name has sixteen characters: the page says so, the scan lists it
// whole, and a name taken from the list is stored whole.
TEST_F(ToneStoragePageTest, ASixteenCharacterNameIsListedAndStoredWhole) {
    const std::string name = "Sixteen chars ok";
    ASSERT_EQ(Module().SeedFromFixture("tone sn-acoustic 1 " + name + "\n"), "");
    ASSERT_EQ(Module().LoadTone(0, 89, 64, 0), "");
    auto* main = qobject_cast<librarian::MainPage*>(frame->CurrentPage());
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->requests->StartUserToneScan(false));
    ASSERT_TRUE(RunUntil([&] { return !main->requests->scanning && main->Settled(); }, 30000));
    ASSERT_EQ(state->toneNames[2].size(), 256u);
    EXPECT_EQ(state->toneNames[2][0], name);
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(ChooseSaveDelete(edit));
    auto* caption = edit->Control<QLabel>(QString::fromLatin1(SAVE_CAPTION));
    auto* box = edit->Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX));
    auto* slotList = edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST));
    auto* save = edit->Control<QPushButton>(QString::fromLatin1(SAVE_BUTTON));
    ASSERT_TRUE(caption && box && slotList && save);
    EXPECT_EQ(caption->text(), QStringLiteral("Name (max 16 chars):"));
    EXPECT_EQ(slotList->itemText(0).toStdString(), "001: " + name);
    Pick(slotList, 0);
    EXPECT_EQ(box->text().toStdString(), name) << "the slot's name, whole";
    Pick(slotList, 1);  // a free slot keeps the name box
    ASSERT_TRUE(save->isEnabled());
    Shot(edit, QStringLiteral("edit-save-delete-sn-acoustic"));
    save->click();
    ASSERT_TRUE(RunUntil([&] { return state->toneNames[2][1] == name; }));
    EXPECT_EQ(Module().UserToneName(sim::ToneType::SUPERNATURAL_ACOUSTIC_TONE, 1), name);
    EXPECT_EQ(ModelName(edit->state.tone, P::SUPERNATURAL_ACOUSTIC_TONE), name);
}

// A user tone whose name takes all sixteen characters, opened from the main page after a scan: the
// heading, the name box and the slot list's preselection take the whole name, a delete writes the
// whole name back to the part's temporary tone, and a tone file saved from there keeps it.
TEST_F(ToneStoragePageTest, ASixteenCharacterUserToneOpensSavesAndComesBackWhole) {
    struct Case {
        P type;
        const char* fixture;  // the simulated module's line for user slot 1
        const char* name;
        const char* heading;
        const char* extension;
    } cases[] = {
        {P::SUPERNATURAL_ACOUSTIC_TONE, "sn-acoustic", "Grand Piano WXYZ", "User SN-A: Grand Piano WXYZ", ".sna_xml"},
        {P::SUPERNATURAL_DRUM_KIT, "sn-drum", "Brushes Kit WXYZ", "User SN-D: Brushes Kit WXYZ", ".snd_xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        const auto& bank = model::UserBankOf(c.type);
        ASSERT_EQ(Module().SeedFromFixture(std::string("tone ") + c.fixture + " 1 " + name + "\n"), "");
        auto* main = qobject_cast<librarian::MainPage*>(frame->CurrentPage());
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(main->requests->StartUserToneScan(false));
        ASSERT_TRUE(RunUntil([&] { return !main->requests->scanning && main->Settled(); }, 30000));
        ASSERT_EQ(state->toneNames[static_cast<std::size_t>(c.type)][0], name);
        // Part 1 plays user slot 1; part 2, where the file goes, a tone of the same type.
        ASSERT_EQ(Module().LoadTone(0, bank.msb, 0, 0), "");
        ASSERT_EQ(Module().LoadTone(1, bank.msb, 0, 1), "");

        Edit* edit = Open();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->tbEditTone_Instrument->text().toStdString(), c.heading);
        EXPECT_EQ(ModelName(edit->state.tone, c.type), name);
        ASSERT_TRUE(ChooseSaveDelete(edit));
        auto* box = edit->Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX));
        auto* slotList = edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST));
        auto* del = edit->Control<QPushButton>(QString::fromLatin1(DELETE_BUTTON));
        ASSERT_TRUE(box && slotList && del);
        EXPECT_EQ(box->text().toStdString(), name);
        EXPECT_EQ(slotList->currentIndex(), 0) << "the slot that holds the name, not the first free one";
        if (c.type == P::SUPERNATURAL_DRUM_KIT) Shot(edit, QStringLiteral("edit-save-delete-sn-drum-sixteen"));

        // A delete of another slot: the free mark goes to part 1's temporary tone, then the tone's
        // own name goes back, all sixteen characters of it.
        constexpr int kDeleted = 5;
        Pick(slotList, kDeleted);
        dialogs.QueueAnswer(0);
        const std::size_t mark = Module().received.size();
        del->click();
        ASSERT_TRUE(RunUntil([&] { return SentSince(mark).size() >= 4u; }));
        const auto sent = SentSince(mark);
        ASSERT_EQ(sent.size(), 4u);
        const core::Bytes nameBack = sent[3];
        ASSERT_EQ(nameBack.size(), core::DT1_OVERHEAD_BYTES + name.size());
        EXPECT_EQ(std::string(nameBack.begin() + core::DT1_DATA_START, nameBack.end() - 2), name);
        ASSERT_TRUE(RunUntil([&] { return Trim(Module().UserToneName(SimType(c.type), kDeleted)) == bank.freeMark; }));
        EXPECT_EQ(Module().PartToneName(0), name);

        // Save file reads the tone from the module and writes it whole; loaded back, the name is whole.
        ASSERT_TRUE(ChoosePage(edit, PagesOf(c.type).IndexOf(PageRole::SAVE_FILE)));
        QTemporaryDir dir;
        picker.paths.push_back(dir.filePath(QStringLiteral("sixteen")));
        edit->Control<QPushButton>(QStringLiteral("btnEditTone_SaveFile"))->click();
        const QString file = dir.filePath(QStringLiteral("sixteen") + QString::fromLatin1(c.extension));
        ASSERT_TRUE(RunUntil([&] { return QFile::exists(file) && edit->state.Ready(); }, 8000));
        if (c.type == P::SUPERNATURAL_ACOUSTIC_TONE) {
            const auto loaded = LoadSNAFile(file);
            ASSERT_TRUE(loaded.record) << loaded.error.toStdString();
            EXPECT_EQ(loaded.record->ToneData->superNATURALAcousticToneCommon.Name, name);
        } else {
            const auto loaded = LoadSNDFile(file);
            ASSERT_TRUE(loaded.record) << loaded.error.toStdString();
            EXPECT_EQ(loaded.record->ToneData->superNATURALDrumKitCommon.Name, name);
        }
        // Loaded into part 2, the module names part 2's tone by the whole name.
        Pick(edit->cbEditTone_PartSelector, 1);
        ASSERT_TRUE(RunUntil([&] { return edit->state.Ready() && edit->state.currentPart == 1; }));
        ASSERT_TRUE(ChoosePage(edit, PagesOf(c.type).IndexOf(PageRole::LOAD_FILE)));
        picker.paths.push_back(file);
        edit->Control<QPushButton>(QStringLiteral("btnEditTone_LoadFile"))->click();
        ASSERT_TRUE(RunUntil([&] { return Module().PartToneName(1) == name; }, 8000)) << Module().PartToneName(1);
        ASSERT_TRUE(Return(edit));
        EXPECT_TRUE(Module().rejected.empty()) << Module().rejected.front().reason;
    }
}

// Every entry of the slot list is seen whole, a name of the type's full length in wide letters
// included, in the closed list as in its open popup, in a window of the program's own size; so are
// the ending of a list whose names were not read and that of a slot whose store was not confirmed,
// which is written into the list shown.
TEST_F(ToneStoragePageTest, TheSlotListShowsEveryEntryWhole) {
    struct Case {
        P type;
        int msb;
        bool scanned;
        bool longNames;
        bool storeUnanswered;
        const char* shot;
    } cases[] = {
        {P::SUPERNATURAL_ACOUSTIC_TONE, 89, true, true, false, "edit-save-delete-long-names-sn-acoustic"},
        {P::SUPERNATURAL_DRUM_KIT, 88, true, true, false, "edit-save-delete-long-names-sn-drum"},
        {P::PCM_SYNTH_TONE, 87, true, true, false, "edit-save-delete-long-names-pcm-synth"},
        {P::SUPERNATURAL_SYNTH_TONE, 95, true, true, false, "edit-save-delete-long-names-sn-synth"},
        {P::PCM_DRUM_KIT, 86, true, true, false, "edit-save-delete-long-names-pcm-drum"},
        {P::PCM_SYNTH_TONE, 87, false, false, false, "edit-save-delete-names-not-read"},
        {P::PCM_DRUM_KIT, 86, true, false, true, "edit-save-delete-not-confirmed"},
    };
    const auto expectWhole = [](QComboBox* slotList) {
        const QFontMetrics metrics = slotList->fontMetrics();
        // The closed list shows its entry in the box's text field.
        QStyleOptionComboBox option;
        option.initFrom(slotList);
        option.editable = slotList->isEditable();
        option.frame = slotList->hasFrame();
        const int field =
            slotList->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, slotList).width();
        for (int k = 0; k < slotList->count(); ++k)
            ASSERT_LE(metrics.horizontalAdvance(slotList->itemText(k)), field) << slotList->itemText(k).toStdString();
        // The open list: every entry, with its margins, within the popup's viewport.
        slotList->showPopup();
        QAbstractItemView* view = slotList->view();
        ASSERT_TRUE(RunUntil([&] { return view->isVisible(); }));
        EXPECT_LE(view->sizeHintForColumn(0), view->viewport()->width());
        for (int k = 0; k < slotList->count(); ++k)
            ASSERT_LE(metrics.horizontalAdvance(slotList->itemText(k)), view->viewport()->width())
                << slotList->itemText(k).toStdString();
        slotList->hidePopup();
    };
    frame->resize(1200, 760);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        ASSERT_EQ(Module().LoadTone(0, c.msb, 64, 0), "");
        const auto& bank = model::UserBankOf(c.type);
        const auto length = static_cast<std::size_t>(DescriptionOf(c.type).NameLength());
        state->toneNames.assign(5, {});
        if (c.scanned) {
            auto& names = state->toneNames[static_cast<std::size_t>(c.type)];
            names.assign(static_cast<std::size_t>(bank.slotCount), std::string(bank.freeMark));
            if (c.longNames) {
                names[0] = std::string("Stored Name 1WXYZ").substr(0, length);
                names[2] = std::string("W@MW@MW@MW@MW@MW").substr(0, length);
            }
        }
        Edit* edit = Open();
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(ChooseSaveDelete(edit));
        auto* slotList = edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST));
        ASSERT_NE(slotList, nullptr);
        if (c.longNames) {
            ASSERT_EQ(slotList->itemText(2).size(), static_cast<qsizetype>(5 + length));
            Pick(slotList, 2);
        }
        RunUntil([] { return false; }, 20);
        Shot(frame.get(), QString::fromLatin1(c.shot));
        expectWhole(slotList);
        if (c.storeUnanswered) {
            Type(edit->Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX)), QStringLiteral("Unanswered"));
            Pick(slotList, 1);
            backend.Link().options.dropReplies = {backend.Link().repliesSent + 1};
            edit->Control<QPushButton>(QString::fromLatin1(SAVE_BUTTON))->click();
            ASSERT_TRUE(RunUntil([&] { return slotList->itemText(1).endsWith(QString::fromLatin1(NOT_CONFIRMED_SLOT_NAME.data())); },
                                 STORE_CONFIRM_MS + 2000));
            backend.Link().options.dropReplies.clear();
            RunUntil([] { return false; }, 20);
            expectWhole(slotList);
        }
        ASSERT_TRUE(Return(edit));
    }
}

TEST_F(ToneStoragePageTest, WithoutTheScanEveryStoreAsksAndNoOtherPartStores) {
    ASSERT_EQ(Module().LoadTone(0, 89, 64, 0), "");
    ASSERT_EQ(Module().LoadTone(1, 89, 64, 1), "");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(ChooseSaveDelete(edit));
    auto* slotList = edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST));
    auto* save = edit->Control<QPushButton>(QString::fromLatin1(SAVE_BUTTON));
    ASSERT_TRUE(slotList && save);
    EXPECT_TRUE(slotList->itemText(0).endsWith(QString::fromLatin1(UNKNOWN_SLOT_NAME.data())));
    Shot(edit, QStringLiteral("edit-save-delete-names-unknown"));
    // The scan was skipped: the slot may hold a tone, so Save asks; "no" sends nothing.
    ASSERT_TRUE(save->isEnabled());
    dialogs.QueueAnswer(1);
    std::size_t mark = Module().received.size();
    save->click();
    EXPECT_EQ(dialogs.asked.back().text, QStringLiteral("Do you wish to overwrite the selected tone with your edits?"));
    EXPECT_TRUE(SentSince(mark).empty());
    // The answer comes after the page was left: nothing is stored.
    save->click();
    edit->btnEditTone_Return->click();
    ASSERT_TRUE(RunUntil([&] { return qobject_cast<librarian::MainPage*>(frame->CurrentPage()) != nullptr; }));
    mark = Module().received.size();
    dialogs.AnswerPending(0);
    for (const auto& m : SentSince(mark)) EXPECT_NE(m, StoreMessages(P::SUPERNATURAL_ACOUSTIC_TONE, 0, "")[1]);
    ASSERT_TRUE(WaitForMainPage());

    // Part 2: Save and Delete are off and the page says why.
    edit = Open();
    ASSERT_NE(edit, nullptr);
    edit->cbEditTone_PartSelector->setCurrentIndex(1);
    emit edit->cbEditTone_PartSelector->activated(1);
    ASSERT_TRUE(RunUntil([&] { return edit->state.Ready() && edit->state.currentPart == 1; }));
    ASSERT_TRUE(ChooseSaveDelete(edit));
    save = edit->Control<QPushButton>(QString::fromLatin1(SAVE_BUTTON));
    auto* del = edit->Control<QPushButton>(QString::fromLatin1(DELETE_BUTTON));
    auto* note = edit->Control<QLabel>(QStringLiteral("tbEditTone_PageNote"));
    ASSERT_TRUE(save && del && note);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(del->isEnabled());
    EXPECT_EQ(note->text().toStdString(), SAVE_PART_NOTE);
    Shot(edit, QStringLiteral("edit-save-delete-part-2"));
    mark = Module().received.size();
    const std::size_t asked = dialogs.asked.size();
    emit save->clicked();
    emit del->clicked();
    EXPECT_EQ(dialogs.asked.size(), asked);
    EXPECT_TRUE(SentSince(mark).empty());
}

TEST_F(ToneStoragePageTest, ResetSelectsTheFirstPresetOnThePartsOwnChannelAndReadsItAfterAWait) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 5), "");
    // Part 1 listens on channel 7: the reset must reach it there.
    ASSERT_TRUE(Module().SetParameterValue({0x18, 0x00, 0x20, 0x00}, 6));
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    // Cancel sends nothing.
    dialogs.QueueAnswer(1);
    std::size_t mark = Module().received.size();
    edit->btnEditTone_Reset->click();
    EXPECT_EQ(dialogs.asked.back().text, QStringLiteral("You are about to reset all settings. Are you sure?"));
    EXPECT_TRUE(SentSince(mark).empty());
    dialogs.QueueAnswer(0);
    edit->btnEditTone_Reset->click();
    auto sent = SentSince(mark);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], Hex("B6 00 57"));
    EXPECT_EQ(sent[1], Hex("B6 20 40"));
    EXPECT_EQ(sent[2], Hex("C6 00"));
    // The read starts after the module had its time.
    test::RunFor(1000);
    EXPECT_EQ(Module().received.size(), mark + 3);
    ASSERT_TRUE(RunUntil([&] { return edit->state.Ready(); }, 5000));
    EXPECT_EQ(Module().received[mark + 3], Hex("F0 41 10 00 00 64 11 18 00 20 00 00 00 00 09 3F F7"));
    EXPECT_EQ(Module().PartToneName(0).substr(0, 11), "128voicePno");

}

// Return during the reset's wait: the page is gone, and so is the read it was to start.
TEST_F(ToneStoragePageTest, AReturnDuringTheResetsWaitEndsTheReadWithThePage) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 5), "");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    dialogs.QueueAnswer(0);
    edit->btnEditTone_Reset->click();
    const std::size_t mark = Module().received.size();
    ASSERT_TRUE(Return(edit));
    test::RunFor(RESET_DELAY_MS + 500);
    const core::Bytes toneTypeRequest = Hex("F0 41 10 00 00 64 11 18 00 20 00 00 00 00 09 3F F7");
    for (const auto& m : SentSince(mark)) EXPECT_NE(m, toneTypeRequest) << "the left page read the tone";
    EXPECT_EQ(Module().PartToneName(0).substr(0, 11), "128voicePno") << "the reset itself was sent";
}


// The wait for a store's answer starts when the store's messages can have left at the DIN rate,
// behind whatever the program sent before them: a PCM drum kit's file load takes seconds of the
// wire there. Each case stores into a free drum-kit slot from the Save/Delete page of the real
// editor, with the simulated link at the rate named.
struct StoreWaitCase {
    const char* name;
    int bytesPerSecond;
    bool loadFirst;   // a kit file is loaded right before the store
    bool answered;    // otherwise the confirming answer is lost
    int toleranceMs;  // how much later than its time the report may come
};

void PrintTo(const StoreWaitCase& c, std::ostream* out) { *out << c.name; }

class ToneStoreWaitTest : public ToneStoragePageTest, public testing::WithParamInterface<StoreWaitCase> {};

TEST_P(ToneStoreWaitTest, TheWaitStartsWhenTheStoreCanHaveLeft) {
    const StoreWaitCase& c = GetParam();
    constexpr int slot = 3;
    ASSERT_EQ(Module().LoadTone(0, 86, 64, 0), "");
    state->toneNames.assign(5, {});
    state->toneNames[1].assign(32, "INIT KIT");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    const auto pageOf = [](PageRole role) { return PagesOf(P::PCM_DRUM_KIT).IndexOf(role); };
    QTemporaryDir dir;
    const QString kit = dir.filePath(QStringLiteral("kit.pcmd_xml"));
    if (c.loadFirst) {
        ASSERT_TRUE(ChoosePage(edit, pageOf(PageRole::SAVE_FILE)));
        picker.paths.push_back(dir.filePath(QStringLiteral("kit")));
        edit->Control<QPushButton>(QStringLiteral("btnEditTone_SaveFile"))->click();
        ASSERT_TRUE(RunUntil([&] { return QFile::exists(kit) && edit->state.Ready(); }, 8000));
        ASSERT_TRUE(ChoosePage(edit, pageOf(PageRole::LOAD_FILE)));
    } else {
        ASSERT_TRUE(ChooseSaveDelete(edit));
    }
    // Nothing the program sent before (the kit's read, the file's) is still queued by its own count.
    ASSERT_TRUE(RunUntil([&] { return state->midi->Clock().UntilLeft().count() == 0; }));
    backend.Link().options.bytesPerSecond = c.bytesPerSecond;
    if (!c.answered) backend.Link().options.dropReplies = {backend.Link().repliesSent + 1};
    const std::uint64_t bytesBefore = state->midi->BytesSent();
    QElapsedTimer clock;
    clock.start();
    if (c.loadFirst) {
        picker.paths.push_back(kit);
        edit->Control<QPushButton>(QStringLiteral("btnEditTone_LoadFile"))->click();
        ASSERT_TRUE(ChooseSaveDelete(edit));
    }
    auto* box = edit->Control<QLineEdit>(QString::fromLatin1(SAVE_NAME_BOX));
    auto* slotList = edit->Control<QComboBox>(QString::fromLatin1(SAVE_SLOT_LIST));
    auto* save = edit->Control<QPushButton>(QString::fromLatin1(SAVE_BUTTON));
    ASSERT_TRUE(box && slotList && save);
    Type(box, QStringLiteral("Queued kit"));
    Pick(slotList, slot);
    ASSERT_TRUE(save->isEnabled());
    save->click();
    // Everything was handed on by now; the wire takes it at its own pace.
    const qint64 handedOnMs = clock.elapsed();
    const std::uint64_t bytes = state->midi->BytesSent() - bytesBefore;
    const qint64 wireMs = static_cast<qint64>(bytes * 1000 / 3125);
    const QString notAnswered = QStringLiteral("The INTEGRA-7 did not answer after the store");
    const auto reported = [&] { return edit->tbEditTone_Status->text().startsWith(notAnswered); };
    if (c.answered) {
        ASSERT_TRUE(RunUntil([&] { return FindUserRow(state->toneList, P::PCM_DRUM_KIT, slot) >= 0 || reported(); },
                             static_cast<int>(wireMs) + 4000));
        EXPECT_FALSE(reported()) << "after " << clock.elapsed() << " ms, the load's " << wireMs << " ms of wire";
        EXPECT_FALSE(edit->tbEditTone_Status->text().contains(QStringLiteral("after all")));
        EXPECT_EQ(state->toneNames[1][slot], "Queued kit");
        return;
    }
    ASSERT_TRUE(RunUntil(reported, static_cast<int>(wireMs) + 2000 + 2000));
    const qint64 reportedMs = clock.elapsed();
    // The load's messages left between the clock's start and `handedOnMs`; the report comes 2 s after
    // the last of them can have crossed the wire.
    EXPECT_GE(reportedMs, wireMs + STORE_CONFIRM_MS) << bytes << " bytes";
    EXPECT_LE(reportedMs, handedOnMs + wireMs + STORE_CONFIRM_MS + c.toleranceMs)
        << bytes << " bytes handed on in " << handedOnMs << " ms";
    EXPECT_EQ(state->toneNames[1][slot], "(not confirmed)");
}

INSTANTIATE_TEST_SUITE_P(
    Links, ToneStoreWaitTest,
    testing::Values(StoreWaitCase{"DinAfterAKitLoadConfirmed", sim::kDinMidiBytesPerSecond, true, true, 0},
                    StoreWaitCase{"DinAfterAKitLoadUnanswered", sim::kDinMidiBytesPerSecond, true, false, 100},
                    StoreWaitCase{"UsbNothingQueuedUnanswered", sim::kUsbMidiBytesPerSecond, false, false, 50}),
    [](const testing::TestParamInfo<StoreWaitCase>& info) { return std::string(info.param.name); });

// The blocks of a PCM synth tone that its files hold (Common 2 holds bytes no file keeps: the
// keyword switches), in address order.
std::vector<std::vector<std::uint8_t>> ToneBytes(const sim::SimulatedModule& module, int part, sim::ToneType type) {
    const auto& map = sim::MemoryMap::Get();
    std::vector<std::vector<std::uint8_t>> blocks;
    for (const int i : map.ToneBlocks(part, type)) {
        const sim::Placement& placement = map.Placements()[static_cast<std::size_t>(i)];
        if (placement.type->id == "PC2") continue;
        blocks.push_back(module.Bytes(sim::FromLinear(placement.address), placement.type->size));
    }
    return blocks;
}

// Save file reads the whole tone of part 1 over the link and writes it; Load file on part 2 sends
// all of it there: partials the page never showed and the MFX type included.
TEST_F(ToneStoragePageTest, SaveFileWritesTheWholeToneAndLoadFileRestoresItInAnotherPart) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
    ASSERT_EQ(Module().LoadTone(1, 87, 64, 1), "");
    // Each partial different from the others, and an MFX type other than the preset's.
    const auto& map = sim::MemoryMap::Get();
    int n = 0;
    for (const int i : map.ToneBlocks(0, sim::ToneType::PCM_SYNTH_TONE)) {
        const sim::Placement& placement = map.Placements()[static_cast<std::size_t>(i)];
        const bool mfx = placement.type->id == "PF";
        if (placement.type->id == "PC2") continue;
        for (const sim::Parameter& p : placement.type->parameters) {
            if (p.encoding == sim::Encoding::ASCII || p.max <= p.min) continue;
            if (mfx && &p != &placement.type->parameters.front()) continue;  // the type only
            const int value = p.min + (n++ * 7) % (p.max - p.min + 1);
            ASSERT_TRUE(Module().SetParameterValue(sim::FromLinear(placement.address + p.offset), value));
        }
        if (!mfx) continue;
        // The numbered parameters inside what the new type allows.
        const int type = Module().ParameterValue(sim::FromLinear(placement.address)).value_or(0);
        for (int k = 0; k < 32; ++k) {
            const auto range = MfxParameterRange(type, k);
            if (!range) continue;
            ASSERT_TRUE(Module().SetParameterValue(
                sim::FromLinear(placement.address + 17 + 4 * k), 32768 + range->max));
        }
    }
    const auto source = ToneBytes(Module(), 0, sim::ToneType::PCM_SYNTH_TONE);
    ASSERT_NE(source, ToneBytes(Module(), 1, sim::ToneType::PCM_SYNTH_TONE));

    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    const auto pageOf = [](PageRole role) { return PagesOf(P::PCM_SYNTH_TONE).IndexOf(role); };
    // From the MFX page, whose help is the MFX type's, to a page whose help is the tone type's.
    const help::HelpItem* description = edit->Help->LastShown();
    Pick(edit->cbEditTone_ParameterPages, pageOf(PageRole::MFX));
    ASSERT_TRUE(RunUntil([&] { return edit->state.Ready() && edit->Help->LastShown() != description; }));
    const std::size_t shown = Module().received.size();
    Pick(edit->cbEditTone_ParameterPages, pageOf(PageRole::SAVE_FILE));
    ASSERT_TRUE(RunUntil([&] { return edit->Control<QPushButton>(QStringLiteral("btnEditTone_SaveFile")) != nullptr; }));
    EXPECT_TRUE(SentSince(shown).empty()) << "showing the page sends nothing";
    EXPECT_EQ(edit->Help->LastShown(), description);
    QTemporaryDir dir;
    picker.paths.push_back(dir.filePath(QStringLiteral("whole tone")));
    const std::size_t asked = dialogs.asked.size();
    edit->Control<QPushButton>(QStringLiteral("btnEditTone_SaveFile"))->click();
    const QString file = dir.filePath(QStringLiteral("whole tone.pcm_xml"));
    ASSERT_TRUE(RunUntil([&] { return QFile::exists(file) || dialogs.asked.size() > asked; }, 8000));
    ASSERT_EQ(dialogs.asked.size(), asked) << dialogs.asked.back().text.toStdString();
    EXPECT_TRUE(edit->Control<QLabel>(QStringLiteral("tbEditTone_SaveFile"))->text().contains(QStringLiteral("Saved")));
    Shot(edit, QStringLiteral("edit-save-file"));

    // Part 2, then its Load file page.
    Pick(edit->cbEditTone_PartSelector, 1);
    ASSERT_TRUE(RunUntil([&] { return edit->state.Ready() && edit->state.currentPart == 1; }));
    Pick(edit->cbEditTone_ParameterPages, pageOf(PageRole::LOAD_FILE));
    ASSERT_TRUE(RunUntil([&] { return edit->Control<QPushButton>(QStringLiteral("btnEditTone_LoadFile")) != nullptr; }));
    picker.paths.push_back(file);
    edit->Control<QPushButton>(QStringLiteral("btnEditTone_LoadFile"))->click();
    ASSERT_TRUE(RunUntil([&] { return ToneBytes(Module(), 1, sim::ToneType::PCM_SYNTH_TONE) == source; }, 8000));
}

// The line beside Save file after a save: it reads from its start, "Saved to" and the file's name
// both show, a path too long for the line is cut in the middle and told whole in its tooltip, and
// no path, however long, widens the window or moves a control.
TEST_F(ToneStoragePageTest, TheSavedToLineShowsItsStartAndTheFileNameWhateverThePath) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(ChoosePage(edit, PagesOf(P::PCM_SYNTH_TONE).IndexOf(PageRole::SAVE_FILE)));
    auto* button = edit->Control<QPushButton>(QStringLiteral("btnEditTone_SaveFile"));
    ASSERT_NE(button, nullptr);
    auto* line = qobject_cast<ElidedLabel*>(edit->Control<QLabel>(QStringLiteral("tbEditTone_SaveFile")));
    ASSERT_NE(line, nullptr) << "a line that cuts a long text in its middle";
    EXPECT_TRUE(line->alignment() & Qt::AlignLeft);
    test::RunFor(50);
    const QSize window = frame->size();
    const QRect buttonAt = button->geometry();
    const QRect lineAt = line->geometry();

    QTemporaryDir dir;
    QString deep = dir.path();
    for (int i = 0; i < 12; ++i) deep += QStringLiteral("/a folder of the user's with a long name %1").arg(i);
    ASSERT_TRUE(QDir().mkpath(deep));
    // Where the build tree lies decides how long the temporary folder's path is, so whether the
    // shorter one fits is measured, not assumed; the deep one never fits.
    const struct {
        const char* what;
        const char* shot;
        QString folder;
    } cases[] = {
        {"the temporary folder", "short-path", dir.path()},
        {"a path far longer than the line", "long-path", deep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = QDir(c.folder).filePath(QStringLiteral("Warm Pad.pcm_xml"));
        picker.paths.push_back(file);
        const std::size_t asked = dialogs.asked.size();
        button->click();
        ASSERT_TRUE(RunUntil([&] { return QFile::exists(file) && edit->state.Ready(); }, 8000));
        ASSERT_EQ(dialogs.asked.size(), asked) << dialogs.asked.back().text.toStdString();
        test::RunFor(50);
        EXPECT_EQ(line->text().toStdString(), ("Saved to " + file).toStdString());
        EXPECT_EQ(line->toolTip().toStdString(), file.toStdString()) << "the whole path";
        const QString shown = line->ShownText();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Saved to "))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("Warm Pad.pcm_xml"))) << shown.toStdString();
        const bool fits = line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width();
        if (c.folder == deep) {
            EXPECT_FALSE(fits) << "the deep path must be longer than the line";
        }
        EXPECT_EQ(shown == line->text(), fits) << shown.toStdString();
        EXPECT_LE(line->fontMetrics().horizontalAdvance(shown), line->contentsRect().width()) << "nothing clipped";
        EXPECT_EQ(frame->size(), window);
        EXPECT_EQ(button->geometry(), buttonAt);
        EXPECT_EQ(line->geometry(), lineAt);
        Shot(edit, QStringLiteral("edit-save-file-%1").arg(QLatin1String(c.shot)));
    }
}

// While Save file reads the tone, nothing else reads or writes it: the selectors go back and send
// nothing, a control change is not sent; once the save has ended, by a file or by a time-out, they
// work again.
TEST_F(ToneStoragePageTest, WhileSaveFileReadsTheSelectorsAndControlsWaitForIt) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    const int saveFile = PagesOf(P::PCM_SYNTH_TONE).IndexOf(PageRole::SAVE_FILE);
    Pick(edit->cbEditTone_ParameterPages, saveFile);
    ASSERT_TRUE(RunUntil([&] { return edit->Control<QPushButton>(QStringLiteral("btnEditTone_SaveFile")) != nullptr; }));
    QTemporaryDir dir;
    const auto rq1sAt = [&](std::size_t from, Address a) {
        int n = 0;
        for (const auto& m : SentSince(from))
            if (m[6] == core::COMMAND_RQ1 && Address{m[7], m[8], m[9], m[10]} == a) ++n;
        return n;
    };
    struct Case {
        const char* name;
        bool dropFirstReply;  // else every reply comes late
        int partial;          // picked during the save and after it
    } cases[] = {{"time-out", true, 2}, {"written", false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int shownPartial = edit->state.currentPartial;
        const Address partialBlock = {0x19, 0x00, static_cast<std::uint8_t>(0x20 + 2 * c.partial), 0x00};
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        picker.paths.push_back(file);
        if (c.dropFirstReply) backend.Link().options.dropReplies = {backend.Link().repliesSent + 1};
        else backend.Link().options.replyDelayMs = 150;
        const std::size_t asked = dialogs.asked.size();
        const std::size_t mark = Module().received.size();
        edit->Control<QPushButton>(QStringLiteral("btnEditTone_SaveFile"))->click();
        ASSERT_EQ(Module().received.size(), mark + 1) << "the save's first request";

        Pick(edit->cbEditTone_PartialSelector, c.partial);
        EXPECT_EQ(edit->cbEditTone_PartialSelector->currentIndex(), shownPartial);
        EXPECT_EQ(edit->state.currentPartial, shownPartial);
        Pick(edit->cbEditTone_ParameterPages, 0);
        EXPECT_EQ(edit->cbEditTone_ParameterPages->currentIndex(), saveFile);
        Pick(edit->cbEditTone_PartSelector, 1);
        EXPECT_EQ(edit->cbEditTone_PartSelector->currentIndex(), 0);
        Pick(edit->cbEditTone_SynthesizerType, 3);
        EXPECT_EQ(edit->cbEditTone_SynthesizerType->currentIndex(), 0);
        edit->slEditToneChorusSendLevel->setValue(edit->slEditToneChorusSendLevel->value() + 1);
        EXPECT_EQ(dialogs.asked.size(), asked) << "the tone type change asked";

        ASSERT_TRUE(RunUntil([&] {
            return dialogs.asked.size() > asked || QFile::exists(file + QStringLiteral(".pcm_xml"));
        }, 8000));
        if (c.dropFirstReply) EXPECT_EQ(dialogs.asked.back().title, QStringLiteral("Save file"));
        else EXPECT_EQ(dialogs.asked.size(), asked);
        backend.Link().options.replyDelayMs = 0;
        // Only the save's own requests went out: its one read of the partial, no other part, no write.
        EXPECT_EQ(rq1sAt(mark, partialBlock), c.dropFirstReply ? 0 : 1);
        EXPECT_EQ(rq1sAt(mark, {0x18, 0x00, 0x21, 0x00}), 0);
        EXPECT_EQ(Dt1sSince(mark), 0u);

        const std::size_t after = Module().received.size();
        ASSERT_TRUE(Choose(edit, edit->cbEditTone_PartialSelector, c.partial,
                           [&] { return edit->state.currentPartial == c.partial; }));
        EXPECT_EQ(rq1sAt(after, partialBlock), 1);
    }
}

// The editor's tone as every page of it shows it, with its name and MFX type.
std::vector<std::string> ToneAsShown(const EditState& s) {
    std::vector<std::string> out = {ModelName(s.tone, s.currentProgramType),
                                    s.tone.commonMFX ? std::to_string(s.tone.commonMFX->MFXType) : "no MFX"};
    for (const auto& entry : PagesOf(s.currentProgramType).pages) {
        if (!entry.build) continue;
        const PageSpec page = entry.build(s);
        for (const CellSpec* c : page.Cells())
            out.push_back(entry.name + "/" + c->name + " " + c->text + " " + std::to_string(c->value) + " " +
                          std::to_string(c->selected) + (c->checked ? " on" : " off"));
    }
    return out;
}

// A tone file that the Load file page refuses: a dialog says why, nothing is sent, and the editor's
// tone stays as it was, also where the file's fault lies behind a name it would have changed.
TEST_F(ToneStoragePageTest, AMalformedToneFileIsRefusedWholeWithADialog) {
    ASSERT_EQ(Module().LoadTone(0, 87, 64, 0), "");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    const auto pageOf = [](PageRole role) { return PagesOf(P::PCM_SYNTH_TONE).IndexOf(role); };
    // A good file of the tone first, from the Save file page.
    QTemporaryDir dir;
    ASSERT_TRUE(ChoosePage(edit, pageOf(PageRole::SAVE_FILE)));
    picker.paths.push_back(dir.filePath(QStringLiteral("good")));
    edit->Control<QPushButton>(QStringLiteral("btnEditTone_SaveFile"))->click();
    const QString goodPath = dir.filePath(QStringLiteral("good.pcm_xml"));
    ASSERT_TRUE(RunUntil([&] { return QFile::exists(goodPath) && edit->state.Ready(); }, 8000));
    QFile goodFile(goodPath);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QString good = QString::fromUtf8(goodFile.readAll());
    const QRegularExpression toneName(QStringLiteral("<Name>128voicePno *</Name>"));
    ASSERT_TRUE(toneName.match(good).hasMatch());
    const QString renamed = QString(good).replace(toneName, QStringLiteral("<Name>Other Tone</Name>"));
    const QRegularExpression pan(QStringLiteral("<Pan>[0-9]+</Pan>"));
    ASSERT_TRUE(pan.match(renamed).hasMatch());

    ASSERT_TRUE(ChoosePage(edit, pageOf(PageRole::LOAD_FILE)));
    const std::vector<std::string> before = ToneAsShown(edit->state);
    const QString heading = edit->tbEditTone_Instrument->text();
    struct Case {
        const char* name;
        QString text;
    } cases[] = {
        {"not well formed", renamed.left(renamed.size() / 2)},
        {"a value beyond the module's range", QString(renamed).replace(pan, QStringLiteral("<Pan>200</Pan>"))},
        {"another tone type", QString(renamed).replace(QStringLiteral("<ToneType>PCM_SYNTH_TONE<"),
                                                       QStringLiteral("<ToneType>PCM_DRUM_KIT<"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pcm_xml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text.toUtf8());
        file.close();
        picker.paths.push_back(path);
        const std::size_t asked = dialogs.asked.size();
        const std::size_t mark = Module().received.size();
        edit->Control<QPushButton>(QStringLiteral("btnEditTone_LoadFile"))->click();
        ASSERT_TRUE(RunUntil([&] { return dialogs.asked.size() > asked; }));
        EXPECT_EQ(dialogs.asked.back().title, QStringLiteral("Load file"));
        const QString why = dialogs.asked.back().text.section(QLatin1Char('\n'), 1).trimmed();
        EXPECT_TRUE(dialogs.asked.back().text.startsWith(QStringLiteral("The tone file could not be loaded:")));
        EXPECT_FALSE(why.isEmpty()) << "the dialog says why";
        dialogs.AnswerPending(0);
        test::RunFor(200);
        EXPECT_EQ(Module().received.size(), mark) << "nothing is sent";
        EXPECT_EQ(ToneAsShown(edit->state), before);
        EXPECT_EQ(edit->tbEditTone_Instrument->text(), heading);
        EXPECT_EQ(edit->cbEditTone_ParameterPages->currentIndex(), pageOf(PageRole::LOAD_FILE));
    }
}

// A tone file of another tone type picked on the Load file page: the dialog says, in the names the
// program gives the tone types, which tone the file holds and which this page loads; a file that is
// no tone file of ours is refused in the words of the file's form. Nothing is sent either way.
TEST_F(ToneStoragePageTest, AToneFileOfAnotherTypeIsRefusedByTheToneItHolds) {
    ASSERT_EQ(Module().LoadTone(0, 89, 64, 0), "");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->state.currentProgramType, P::SUPERNATURAL_ACOUSTIC_TONE);
    ASSERT_TRUE(ChoosePage(edit, PagesOf(P::SUPERNATURAL_ACOUSTIC_TONE).IndexOf(PageRole::LOAD_FILE)));
    QTemporaryDir dir;
    const auto fileOf = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    };
    PCMData pcm;
    PCMDData kit;
    const struct {
        const char* what;
        QString path;
        QString says;  // what the dialog says after its first line
    } cases[] = {
        {"a PCM synth tone's file", fileOf("strings.pcm_xml", PCMData::Serialize(pcm)),
         QStringLiteral("This file holds a PCM Synth Tone; this page loads SuperNATURAL Acoustic Tones (.sna_xml).")},
        {"a PCM drum kit's file renamed", fileOf("kit.sna_xml", PCMDData::Serialize(kit)),
         QStringLiteral("This file holds a PCM Drum Kit; this page loads SuperNATURAL Acoustic Tones (.sna_xml).")},
        {"a studio set's file", fileOf("set.sna_xml", "<StudioSet xmlns=\"" + core::VelmoraNamespace().toUtf8() + "\"/>"),
         QStringLiteral("This is not a .sna_xml file: the file's root element is StudioSet in the namespace \"%1\", not "
                        "SNAData in \"%1\"")
             .arg(core::VelmoraNamespace())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        picker.paths.push_back(c.path);
        const std::size_t asked = dialogs.asked.size();
        const std::size_t mark = Module().received.size();
        edit->Control<QPushButton>(QStringLiteral("btnEditTone_LoadFile"))->click();
        ASSERT_TRUE(RunUntil([&] { return dialogs.asked.size() > asked; }));
        EXPECT_EQ(dialogs.asked.back().title, QStringLiteral("Load file"));
        EXPECT_EQ(dialogs.asked.back().text.toStdString(),
                  (QStringLiteral("The tone file could not be loaded:\n") + c.says).toStdString());
        dialogs.AnswerPending(0);
        test::RunFor(100);
        EXPECT_EQ(Module().received.size(), mark) << "nothing is sent";
        EXPECT_EQ(edit->state.currentProgramType, P::SUPERNATURAL_ACOUSTIC_TONE);
    }
}

// A module that stops answering during the read leaves no file and says so.
TEST_F(ToneStoragePageTest, SaveFileWithASilentModuleWritesNothingAndSaysSo) {
    ASSERT_EQ(Module().LoadTone(0, 86, 64, 0), "");
    Edit* edit = Open();
    ASSERT_NE(edit, nullptr);
    const int index = PagesOf(P::PCM_DRUM_KIT).IndexOf(PageRole::SAVE_FILE);
    Pick(edit->cbEditTone_ParameterPages, index);
    ASSERT_TRUE(RunUntil([&] { return edit->Control<QPushButton>(QStringLiteral("btnEditTone_SaveFile")) != nullptr; }));
    QTemporaryDir dir;
    picker.paths.push_back(dir.filePath(QStringLiteral("kit")));
    const int n = backend.Link().repliesSent;
    backend.Link().options.dropReplies = {n + 5};  // a key in the middle of the kit
    const std::size_t asked = dialogs.asked.size();
    edit->Control<QPushButton>(QStringLiteral("btnEditTone_SaveFile"))->click();
    ASSERT_TRUE(RunUntil([&] { return dialogs.asked.size() > asked; }, 8000));
    EXPECT_EQ(dialogs.asked.back().title, QStringLiteral("Save file"));
    EXPECT_TRUE(dialogs.asked.back().text.contains(QStringLiteral("did not answer")));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(edit->state.currentProgramType, P::PCM_DRUM_KIT) << "the page stays";
}

}  // namespace
}  // namespace velmora::editor
