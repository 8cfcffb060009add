// The main page's conversation with the module, against the simulated INTEGRA-7.
#include "core/common_state.h"
#include "core/midi.h"
#include "core/sysex.h"
#include "requests/module_requests.h"
#include "sim/sim_backend.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <functional>
#include <span>

namespace velmora::requests {
namespace {

using Q = ModuleRequests::QueryType;

class Requests : public ::testing::Test {
protected:
    sim::SimBackend backend;
    sim::SimulatedModule& module = backend.Module();
    std::shared_ptr<core::CommonState> state = std::make_shared<core::CommonState>();
    std::unique_ptr<ModuleRequests> requests;

    void SetUp() override {
        state->midi = std::make_unique<core::MIDI>(backend, nullptr, nullptr, 0, 0, 1000);
        ASSERT_TRUE(test::RunUntil([&] { return state->midi->BothPortsOpen(); }));
        requests = std::make_unique<ModuleRequests>(state);
        QObject::connect(state->midi->midiInPort.get(), &platform::MidiIn::MessageReceived, requests.get(),
                         &ModuleRequests::MidiInPort_MessageReceived);
        requests->requestTimeoutTicks = 20;
    }
    void TearDown() override { EXPECT_TRUE(module.rejected.empty()) << (module.rejected.empty() ? "" : module.rejected[0].reason); }

    // RQ1s the module received for an address.
    int RequestsTo(core::Address a) const {
        int n = 0;
        for (const auto& m : module.received)
            if (m.size() == core::RQ1_BYTES && m[6] == core::COMMAND_RQ1 && std::equal(a.begin(), a.end(), m.begin() + 7)) ++n;
        return n;
    }
    // Ticks as the page's timer would, letting replies in between, until done or the limit.
    bool TickUntil(const std::function<bool()>& done, int limit = 200000) {
        for (int i = 0; i < limit && !done(); ++i) {
            requests->Tick();
            QCoreApplication::processEvents();
        }
        return done();
    }
};

constexpr core::Address PROBE = {0x18, 0x00, 0x00, 0x00};

TEST_F(Requests, ProbeGoesOutOnThe101stTickThenEvery251UntilTheModuleAnswers) {
    backend.Link().options.dropReplies = {1, 2};  // the first two probes go unanswered
    for (int tick = 1; tick <= 100; ++tick) requests->Tick();
    EXPECT_EQ(RequestsTo(PROBE), 0);
    requests->Tick();
    EXPECT_EQ(RequestsTo(PROBE), 1) << "tick 101";
    test::RunFor(20);
    EXPECT_FALSE(requests->integra_7Ready);
    for (int tick = 1; tick <= 250; ++tick) requests->Tick();
    EXPECT_EQ(RequestsTo(PROBE), 1);
    requests->Tick();
    EXPECT_EQ(RequestsTo(PROBE), 2) << "251 ticks later";
    for (int tick = 1; tick <= 251; ++tick) requests->Tick();
    EXPECT_EQ(RequestsTo(PROBE), 3);
    ASSERT_TRUE(test::RunUntil([&] { return requests->integra_7Ready; }));
    for (int tick = 1; tick <= 600; ++tick) requests->Tick();
    EXPECT_EQ(RequestsTo(PROBE), 3) << "no probing once the module answered";
}

// The page's first probe leaves at once; the ticks then only ask again while no answer comes, and
// the answer is reported the moment it is taken, once.
TEST_F(Requests, TheFirstProbeLeavesAtOnceAndItsAnswerIsReportedAsItComes) {
    int answered = 0;
    QObject::connect(requests.get(), &ModuleRequests::ModuleAnswered, [&] {
        ++answered;
        EXPECT_TRUE(requests->integra_7Ready);
    });
    backend.Link().options.dropReplies = {1};  // the first probe goes unanswered
    requests->ProbeNow();
    EXPECT_EQ(RequestsTo(PROBE), 1) << "before any tick";
    test::RunFor(20);
    EXPECT_EQ(answered, 0);
    for (int tick = 1; tick <= 250; ++tick) requests->Tick();
    EXPECT_EQ(RequestsTo(PROBE), 1);
    requests->Tick();
    EXPECT_EQ(RequestsTo(PROBE), 2) << "asked again 251 ticks later";
    ASSERT_TRUE(test::RunUntil([&] { return answered > 0; }));
    const std::uint8_t data[1] = {0x41};
    requests->MidiInPort_MessageReceived(core::SystemExclusiveDT1Message(PROBE, data));  // the same answer again
    EXPECT_EQ(answered, 1);
    for (int tick = 1; tick <= 600; ++tick) requests->Tick();
    EXPECT_EQ(RequestsTo(PROBE), 2) << "no probing once the module answered";
}

TEST_F(Requests, OnlyTheModulesOwnAnswerMarksItReady) {
    requests->queryType = Q::CHECKING_I_7_READINESS;
    const std::uint8_t data[1] = {0x41};
    auto dt1 = core::SystemExclusiveDT1Message(PROBE, data);
    auto badSum = dt1;
    badSum[badSum.size() - 2] ^= 1;
    const std::vector<platform::MidiMessage> strays = {
        {0xFE},                                                  // active sensing
        {0x90, 60, 100},                                         // a key played on the module
        {0xF0, 0x7E, 0x10, 0x06, 0x02, 0xF7},                    // identity reply of another device
        {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x11, 0x18, 0xF7},  // a request, not data
        badSum,
        // valid data from another address (an edit on the module's panel sent on)
        core::SystemExclusiveDT1Message(std::array<std::uint8_t, 4>{0x19, 0x00, 0x00, 0x00}, data),
        // more than the probe asks, where it asks: no answer of the module's
        core::SystemExclusiveDT1Message(PROBE, std::array<std::uint8_t, 2>{0x41, 0x41}),
    };
    for (const auto& m : strays) {
        requests->MidiInPort_MessageReceived(m);
        EXPECT_FALSE(requests->integra_7Ready) << m.size();
    }
    state->reactToMidiIn = core::ReactToMidiIn::EDIT;
    requests->MidiInPort_MessageReceived(dt1);
    EXPECT_FALSE(requests->integra_7Ready) << "another page owns the input";
    state->reactToMidiIn = core::ReactToMidiIn::MAIN;
    requests->MidiInPort_MessageReceived(dt1);
    EXPECT_TRUE(requests->integra_7Ready);
}

TEST_F(Requests, PartToneIsReadAndShownByItsRow) {
    ASSERT_EQ(module.SeedFromFixture("part 3 87 64 1\n"), "");
    requests->initDone = true;
    state->CurrentPart = 2;
    ASSERT_TRUE(requests->GetToneFromI7());
    EXPECT_FALSE(requests->GetToneFromI7()) << "one request at a time";
    ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
    EXPECT_EQ(RequestsTo({0x18, 0x00, 0x22, 0x00}), 1);
    ASSERT_TRUE(state->currentTone);
    EXPECT_EQ(state->currentTone->Name, "128voicePno");
    EXPECT_EQ(state->currentTone->ToneIndex, 925);
    EXPECT_TRUE(requests->showCurrentToneReadFromI7);
    EXPECT_EQ(requests->queryType, Q::NONE);
    requests->AutoUpdateChildLists = false;
    EXPECT_FALSE(requests->GetToneFromI7()) << "no reading while a search is shown";
}

// A part's tone the catalogue has no row for (a user slot no scan listed) is asked for its name in
// the part's temporary tone, at its type's address and name length, and is the current tone by that
// name, with no row.
TEST_F(Requests, APartToneWithoutARowIsNamedAsTheModuleNamesIt) {
    struct Case {
        const char* fixture;
        std::uint8_t part;  // from 0
        core::Address nameAddress;
        std::uint8_t size;
        const char* group;
        ModuleRequests::PartTone tone;
        const char* name;
    } cases[] = {
        {"tone sn-acoustic 40 A name, 16 chars\npart 1 89 0 40\n", 0, {0x19, 0x02, 0x00, 0x00}, 0x10,
         "SuperNATURAL Acoustic Tone", {89, 0, 39}, "A name, 16 chars"},
        {"tone pcm-drum 7 Loud Kit\npart 3 86 0 7\n", 2, {0x19, 0x50, 0x00, 0x00}, 0x0C, "PCM Drum Kit", {86, 0, 6},
         "Loud Kit"},
    };
    requests->initDone = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        ASSERT_EQ(module.SeedFromFixture(c.fixture), "");
        state->CurrentPart = c.part;
        requests->showCurrentToneReadFromI7 = false;
        const std::size_t from = module.received.size();
        ASSERT_TRUE(requests->GetToneFromI7());
        ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
        EXPECT_FALSE(requests->chainFailed) << requests->status.toStdString();
        ASSERT_EQ(module.received.size(), from + 2);
        EXPECT_EQ(module.received.back(), core::SystemExclusiveRQ1Message(c.nameAddress, core::SizeBytes(c.size)));
        ASSERT_TRUE(state->currentTone);
        EXPECT_EQ(state->currentTone->Name.toStdString(), c.name);
        EXPECT_EQ(state->currentTone->Group.toStdString(), c.group);
        EXPECT_EQ(state->currentTone->Index, -1);
        EXPECT_TRUE(requests->showCurrentToneReadFromI7);
        ASSERT_TRUE(requests->partTone);
        EXPECT_EQ(requests->partTone->msb, c.tone.msb);
        EXPECT_EQ(requests->partTone->lsb, c.tone.lsb);
        EXPECT_EQ(requests->partTone->program, c.tone.program);
        EXPECT_EQ(requests->queryType, Q::NONE);
    }
}

TEST_F(Requests, DroppedReplyIsAskedOnceMoreThenTheChainEndsCleanly) {
    requests->initDone = true;
    backend.Link().options.dropReplies = {1};
    ASSERT_TRUE(requests->GetToneFromI7());
    ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
    EXPECT_EQ(requests->Retries(), 1);
    EXPECT_FALSE(requests->chainFailed) << "the retry was answered";

    // The module goes silent: one retry, then the chain ends with a status.
    backend.Link().options.dropReplies = {3, 4};
    ASSERT_TRUE(requests->GetToneFromI7());
    ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
    EXPECT_EQ(requests->Retries(), 2);
    EXPECT_TRUE(requests->chainFailed);
    EXPECT_FALSE(requests->status.isEmpty());
    EXPECT_EQ(requests->queryType, Q::NONE);
    EXPECT_TRUE(requests->GetToneFromI7()) << "usable again";
}

class Scan : public Requests {
protected:
    void SetUp() override {
        Requests::SetUp();
        requests->scanning = false;
        ASSERT_EQ(module.SeedFromFixture("tone pcm-synth 1 Warm Pad\n"
                                         "tone pcm-synth 2 Glass Bell\n"
                                         "tone pcm-synth 3 128voicePno\n"
                                         "tone pcm-drum 1 My Kit\n"
                                         "tone sn-acoustic 2 Nylon\x01Gtr\n"
                                         "tone sn-drum 1 Brush Kit\n"
                                         "part 1 87 64 1\n"),
                  "");
    }
};

TEST_F(Scan, FindsUserTonesAndKitsWithTheirKeyNames) {
    const int presets = state->toneList.PresetsCount;
    ASSERT_TRUE(requests->StartUserToneScan(false));
    ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
    EXPECT_FALSE(requests->chainFailed) << requests->status.toStdString();
    EXPECT_FALSE(requests->scanning);
    EXPECT_TRUE(requests->toneNamesRead);
    EXPECT_TRUE(requests->updateToneNames);

    // Requests: PCM synth 3 used (2 each) + 10 empty; PCM kit 1 used (1 + 88) + 10 empty; SN
    // acoustic 1 empty, 1 used, 10 empty; SN synth 10 empty; SN kit 1 used (1 + 62) + 10 empty;
    // then the studio set and the part's tone; and first the number of the studio set to come back to.
    EXPECT_EQ(requests->RequestsSent(), 1 + (3 * 2 + 10) + (89 + 10) + 12 + 10 + (63 + 10) + 2);
    EXPECT_EQ(requests->Retries(), 0);

    const auto& names = state->toneNames;
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[0].size(), 256u);
    EXPECT_EQ(names[1].size(), 32u);
    EXPECT_EQ(names[2].size(), 256u);
    EXPECT_EQ(names[3].size(), 512u);
    EXPECT_EQ(names[4].size(), 64u);
    EXPECT_EQ(names[0][0], "Warm Pad");
    EXPECT_EQ(names[0][3], "INIT TONE");
    EXPECT_EQ(names[2][1], "Nylon?Gtr") << "names keep printable ASCII only";

    const auto& t = state->toneList.Tones;
    ASSERT_EQ(t.size(), presets + 6);
    const auto& warm = t[presets];
    EXPECT_EQ(warm[catalogue::GROUP], "PCM Synth Tone");
    EXPECT_EQ(warm[catalogue::NAME], "Warm Pad");
    EXPECT_EQ(warm[catalogue::BANK_MSB], "87");
    EXPECT_EQ(warm[catalogue::BANK_LSB], "0");
    EXPECT_EQ(warm[catalogue::BANK_NUMBER], "11136");
    EXPECT_EQ(warm[catalogue::PROGRAM], "1");
    EXPECT_EQ(warm[catalogue::TYPE_LABEL], "(User)");
    EXPECT_EQ(warm[catalogue::INDEX], std::to_string(presets));
    EXPECT_EQ(t[presets + 3][catalogue::GROUP], "PCM Drum Kit");
    EXPECT_EQ(t[presets + 3][catalogue::CATEGORY], "Drum");
    EXPECT_EQ(t[presets + 4][catalogue::PROGRAM], "2");
    EXPECT_EQ(t[presets + 5][catalogue::GROUP], "SuperNATURAL Drum Kit");
    EXPECT_EQ(state->toneList.Get(87, 0, 2), presets + 2) << "the user tone named like a preset, by bank";

    // One whole key-name row per user kit, read from the module.
    const auto& keys = state->drumKeyAssignLists.ToneNames;
    ASSERT_EQ(keys.size(), 221u);
    EXPECT_EQ(state->PresetDrumKeyAssignListsCount, 219);
    for (std::size_t r = 219; r < 221; ++r) EXPECT_EQ(keys[r].size(), 90u);
    EXPECT_EQ(keys[219][1], "My Kit");
    EXPECT_EQ(keys[220][1], "Brush Kit");
    const auto pcmKit = state->drumKeyAssignLists.KeyboardNameList("PCM Drum Kit", "My Kit");
    ASSERT_TRUE(pcmKit);
    EXPECT_EQ((*pcmKit)[0].size(), 12u) << "a PCM key name keeps its blanks";
    const auto snKit = state->drumKeyAssignLists.KeyboardNameList("SuperNATURAL Drum Kit", "Brush Kit");
    ASSERT_TRUE(snKit);
    EXPECT_EQ((*snKit)[0], "") << "keys 21-26";
    EXPECT_EQ((*snKit)[87], "") << "keys 89-108";

    // The scan ends on studio set 1 and reads the tone its part 1 has.
    EXPECT_EQ(module.CurrentStudioSet(), 0);
    ASSERT_TRUE(state->currentTone);
    std::string partTone = module.PartToneName(0);
    while (!partTone.empty() && partTone.back() == ' ') partTone.pop_back();
    EXPECT_EQ(state->currentTone->Name.toStdString(), partTone);
    EXPECT_TRUE(state->toneList.IsRow(state->currentTone->Index));
}

// Each type's name is read at the length the map gives its name field, where the scan reads it.
TEST(SlotTypes, EachNameIsAskedWhereAndAsLongAsTheMapHasIt) {
    struct Case {
        core::Address part16, part1;
        std::uint8_t size, nameLength;
    } cases[] = {
        {{0x1C, 0x60, 0x00, 0x00}, {0x19, 0x00, 0x00, 0x00}, 0x0C, 12},  // PCM synth tone, RFPC_NAME
        {{0x1C, 0x70, 0x00, 0x00}, {0x19, 0x10, 0x00, 0x00}, 0x0C, 12},  // PCM drum kit, RFRC_NAME
        {{0x1C, 0x62, 0x00, 0x00}, {0x19, 0x02, 0x00, 0x00}, 0x46, 16},  // SN acoustic, SNTC_NAME, the whole common block
        {{0x1C, 0x61, 0x00, 0x00}, {0x19, 0x01, 0x00, 0x00}, 0x40, 12},  // SN synth, SHPC_NAME, the whole common block
        {{0x1C, 0x63, 0x00, 0x00}, {0x19, 0x03, 0x00, 0x00}, 0x10, 16},  // SN drum kit, SDKC_NAME
    };
    const auto& types = ModuleRequests::SlotTypes();
    for (std::size_t t = 0; t < types.size(); ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(types[t].address, cases[t].part16);
        EXPECT_EQ(types[t].size, cases[t].size);
        EXPECT_EQ(types[t].nameLength, cases[t].nameLength);
        ASSERT_EQ(types[t].partCommons.size(), 16u);
        EXPECT_EQ(types[t].partCommons.front(), cases[t].part1);
        EXPECT_EQ(types[t].partCommons.back(), cases[t].part16);
    }
}

// A name of sixteen characters is listed whole, and one that only begins like the free mark is a
// tone's name, not an empty slot.
TEST_F(Scan, SixteenCharacterNamesAreListedWhole) {
    ASSERT_EQ(module.SeedFromFixture("tone sn-acoustic 1 Sixteen chars ok\n"
                                     "tone sn-acoustic 3 INIT TONE   Pad2\n"
                                     "tone sn-drum 2 A kit of 16 char\n"),
              "");
    ASSERT_TRUE(requests->StartUserToneScan(false));
    ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
    EXPECT_FALSE(requests->chainFailed) << requests->status.toStdString();
    const auto& names = state->toneNames;
    EXPECT_EQ(names[2][0], "Sixteen chars ok");
    EXPECT_EQ(names[2][2], "INIT TONE   Pad2");
    EXPECT_EQ(names[4][1], "A kit of 16 char");
    const auto& rows = state->toneList.Tones;
    const int kit = state->toneList.Get(88, 0, 1);
    ASSERT_TRUE(state->toneList.IsRow(kit));
    EXPECT_EQ(rows[kit][catalogue::NAME], "A kit of 16 char");
    const auto kitKeys = state->drumKeyAssignLists.KeyboardNameList("SuperNATURAL Drum Kit", "A kit of 16 char");
    EXPECT_TRUE(kitKeys.has_value()) << "the kit's key names are filed under its whole name";
    // The SuperNATURAL drum kit's name request asks for its 16 bytes.
    int kitNameRequests = 0;
    for (const auto& m : module.received)
        if (m == core::SystemExclusiveRQ1Message(core::Address{0x1C, 0x63, 0x00, 0x00}, core::SizeBytes(0x10))) ++kitNameRequests;
    EXPECT_EQ(kitNameRequests, 12) << "slots 1 to 12: two used, then ten empty";
}

// Where part 16's temporary kit keeps its keys, and where the setup block holds the studio set the
// scan ends on, as the module has them: a PCM kit's key names from 1C 70 10 00, two steps of the
// third byte per key (keys 21-108); a SuperNATURAL kit's instrument numbers from 1C 63 10 00, one
// step per key (keys 27-88); the setup block from 01 00 00 00 to its studio-set program.
TEST_F(Scan, KitKeysAndTheSetupBlockAreAskedWhereTheModuleKeepsThem) {
    ASSERT_TRUE(requests->StartUserToneScan(false));
    ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
    EXPECT_FALSE(requests->chainFailed) << requests->status.toStdString();
    std::vector<core::Bytes> pcmKeys, snKeys, setup;
    for (const auto& m : module.received) {
        if (m.size() != core::RQ1_BYTES || m[6] != core::COMMAND_RQ1) continue;
        if (m[7] == 0x1C && (m[8] == 0x70 || m[8] == 0x71) && (m[8] != 0x70 || m[9] >= 0x10)) pcmKeys.push_back(m);
        if (m[7] == 0x1C && m[8] == 0x63 && m[9] >= 0x10) snKeys.push_back(m);
        if (m[7] == 0x01 && m[10] == 0x00) setup.push_back(m);
    }
    std::vector<core::Bytes> expectedPcm, expectedSn;
    for (int key = 0; key < 88; ++key) {
        const int third = 0x10 + 2 * key;
        const core::Address at = {0x1C, static_cast<std::uint8_t>(0x70 + third / 128), static_cast<std::uint8_t>(third % 128), 0};
        expectedPcm.push_back(core::SystemExclusiveRQ1Message(at, core::SizeBytes(0x0C)));
    }
    for (int key = 0; key < 62; ++key) {
        const core::Address at = {0x1C, 0x63, static_cast<std::uint8_t>(0x10 + key), 0};
        expectedSn.push_back(core::SystemExclusiveRQ1Message(at, core::SizeBytes(0x04)));
    }
    EXPECT_EQ(pcmKeys, expectedPcm);
    EXPECT_EQ(snKeys, expectedSn);
    EXPECT_EQ(setup, std::vector<core::Bytes>{core::SystemExclusiveRQ1Message(core::Address{0x01, 0x00, 0x00, 0x00},
                                                                              core::SizeBytes(0x07))});
}

TEST_F(Scan, ADroppedReplyInTheMiddleIsAskedAgain) {
    backend.Link().options.dropReplies = {5};
    ASSERT_TRUE(requests->StartUserToneScan(false));
    ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
    EXPECT_EQ(requests->Retries(), 1);
    EXPECT_FALSE(requests->chainFailed);
    EXPECT_EQ(state->toneList.Tones.size(), state->toneList.PresetsCount + 6);
}

TEST_F(Scan, ASilentModuleEndsTheScanWithWhatWasFound) {
    // Replies 1-4 read slots 1 and 2; from the kit's third key on, nothing comes back.
    std::set<int> silent;
    for (int r = 19; r < 200; ++r) silent.insert(r);
    backend.Link().options.dropReplies = silent;
    ASSERT_TRUE(requests->StartUserToneScan(false));
    ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
    EXPECT_TRUE(requests->chainFailed);
    EXPECT_FALSE(requests->scanning);
    EXPECT_TRUE(requests->toneNamesRead) << "the page shows its grid again";
    for (std::size_t t = 0; t < 5; ++t)
        EXPECT_EQ(static_cast<int>(state->toneNames[t].size()), ModuleRequests::SlotTypes()[t].slotCount);
    // A slot not read does not look free: a store into it must ask before it overwrites.
    for (std::size_t t = 2; t < 5; ++t)
        for (const auto& name : state->toneNames[t]) ASSERT_EQ(name, ModuleRequests::UNREAD_SLOT_NAME) << t;
    ASSERT_EQ(state->drumKeyAssignLists.ToneNames.size(), 220u) << "the kit being read is kept, padded";
    EXPECT_EQ(state->drumKeyAssignLists.ToneNames.back().size(), 90u);
}

TEST_F(Requests, StudioSetNamesAreReadOnceAndTheModuleGoesBackToItsStudioSet) {
    ASSERT_EQ(module.SeedFromFixture("studio-set 1 Opening\nstudio-set 2 Ballad\ncurrent-studio-set 6\n"), "");
    requests->initDone = true;
    state->studioSetNames.emplace();
    ASSERT_TRUE(requests->QueryCurrentStudioSetNumber(true));
    ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
    ASSERT_TRUE(state->studioSetNames);
    ASSERT_EQ(state->studioSetNames->size(), 64u);
    for (const auto& n : *state->studioSetNames) EXPECT_EQ(n.size(), 16u);
    EXPECT_EQ(state->CurrentStudioSet, 5);
    EXPECT_TRUE(requests->studioSetNamesJustRead);
    const QStringList items = requests->StudioSetSelectorItems();
    ASSERT_EQ(items.size(), 64);
    EXPECT_EQ(items[0], "01 Opening         ");
    EXPECT_TRUE(items[63].startsWith("64 "));
    EXPECT_EQ(RequestsTo({0x18, 0x00, 0x00, 0x00}), 64);
    EXPECT_TRUE(requests->SetStudioSet(requests->currentStudioSetSelect));
    test::RunFor(10);
    EXPECT_EQ(module.CurrentStudioSet(), 5);
    // A further message after the last name adds nothing.
    const std::uint8_t name[16] = {'X'};
    requests->MidiInPort_MessageReceived(core::SystemExclusiveDT1Message(std::array<std::uint8_t, 4>{0x18, 0, 0, 0}, name));
    EXPECT_EQ(state->studioSetNames->size(), 64u);
}

TEST_F(Requests, SilenceDuringTheStudioSetNamesEndsTheScanAndItIsReadAgainNextTime) {
    ASSERT_EQ(module.SeedFromFixture("current-studio-set 3\n"), "");
    requests->initDone = true;
    std::set<int> silent;
    for (int r = 6; r < 40; ++r) silent.insert(r);  // the number and four names come, then nothing
    backend.Link().options.dropReplies = silent;
    state->studioSetNames.emplace();
    ASSERT_TRUE(requests->QueryCurrentStudioSetNumber(true));
    ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
    EXPECT_TRUE(requests->chainFailed);
    EXPECT_FALSE(state->studioSetNames.has_value()) << "a partial list is not kept as if complete";
    EXPECT_FALSE(requests->studioSetNamesJustRead);
    test::RunFor(10);
    EXPECT_EQ(module.CurrentStudioSet(), 2) << "the module is back on the studio set it had";
    backend.Link().options.dropReplies.clear();
    state->studioSetNames.emplace();
    ASSERT_TRUE(requests->QueryCurrentStudioSetNumber(true));
    ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
    EXPECT_EQ(state->studioSetNames->size(), 64u);
}

// A studio-set number the module cannot have (a damaged reply, another device at the address) is no
// answer: taken, it became the current studio set and went back to the module, which refused it.
TEST_F(Requests, AStudioSetNumberAbove63IsNoReply) {
    ASSERT_EQ(module.SeedFromFixture("current-studio-set 6\n"), "");
    const std::uint8_t selected[3] = {85, 0, 96};
    const auto bogus = core::SystemExclusiveDT1Message(std::array<std::uint8_t, 4>{0x01, 0x00, 0x00, 0x04}, selected);

    // The studio-set number, alone and before the names.
    for (const bool scan : {false, true}) {
        SCOPED_TRACE(scan ? "with the names" : "alone");
        requests->initDone = true;
        state->CurrentStudioSet = 0;
        state->studioSetNames.emplace();
        backend.Link().options.dropReplies = {backend.Link().repliesSent + 1};  // its answer waits for the retry
        const int before = RequestsTo({0x01, 0x00, 0x00, 0x04});
        ASSERT_TRUE(requests->QueryCurrentStudioSetNumber(scan));
        // It leaves once the tries of the request before are settled.
        ASSERT_TRUE(TickUntil([&] { return RequestsTo({0x01, 0x00, 0x00, 0x04}) == before + 1; }));
        test::RunFor(10);
        requests->MidiInPort_MessageReceived(bogus);
        EXPECT_TRUE(requests->ChainRunning());
        EXPECT_EQ(state->CurrentStudioSet, 0);
        backend.Link().options.dropReplies.clear();
        ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
        EXPECT_FALSE(requests->chainFailed);
        // With the names, the scan's closing question asks once more.
        EXPECT_EQ(RequestsTo({0x01, 0x00, 0x00, 0x04}), before + (scan ? 3 : 2)) << "the retry is answered";
        EXPECT_EQ(state->CurrentStudioSet, 5);
        EXPECT_TRUE(requests->SetStudioSet(requests->currentStudioSetSelect));
        test::RunFor(10);
        EXPECT_EQ(module.CurrentStudioSet(), 5);
    }
}

// The same for the setup block read at the end of the user-tone scan.
TEST_F(Requests, TheScanTakesNoStudioSetAbove63FromTheSetupBlock) {
    requests->scanning = false;
    std::uint8_t setup[7] = {};
    setup[4] = 85;
    setup[6] = 100;
    const auto bogus = core::SystemExclusiveDT1Message(std::array<std::uint8_t, 4>{0x01, 0x00, 0x00, 0x00}, setup);
    // The current studio set, ten empty slots of each of the five types, then the setup block: its
    // answer waits for the retry.
    backend.Link().options.dropReplies = {52};
    ASSERT_TRUE(requests->StartUserToneScan(false));
    ASSERT_TRUE(TickUntil([&] { return requests->queryType == Q::CURRENT_SELECTED_STUDIO_SET; }));
    test::RunFor(10);
    requests->MidiInPort_MessageReceived(bogus);
    EXPECT_EQ(requests->queryType, Q::CURRENT_SELECTED_STUDIO_SET) << "still waiting for the setup block";
    ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
    EXPECT_FALSE(requests->chainFailed);
    EXPECT_EQ(RequestsTo({0x01, 0x00, 0x00, 0x00}), 2) << "the retry is answered";
    EXPECT_EQ(state->CurrentStudioSet, module.CurrentStudioSet());
}

// An answer with more data than its request asked is not the module's (it sends what was asked, or
// less where a block ends first): it is passed over on every chain, as a message nobody asked for,
// and the request waits on for its own answer. The module's first answer is held back here, so the
// longer one comes first and the retry brings the module's.
TEST_F(Requests, AnAnswerLongerThanAskedIsPassedOverOnEveryChain) {
    ASSERT_EQ(module.SeedFromFixture("current-studio-set 6\ntone pcm-synth 1 Warm Pad\npart 3 87 64 1\n"), "");
    requests->initDone = true;
    requests->scanning = false;
    state->CurrentPart = 2;
    const std::uint8_t partBlockAndOneMore[10] = {0, 0, 0, 0, 0, 0, 87, 64, 5, 0};
    const std::uint8_t numberAndOneMore[4] = {85, 0, 9, 0};
    const std::uint8_t nameAndOneMore[13] = {'F', 'o', 'r', 'g', 'e', 'd', ' ', 'T', 'o', 'n', 'e', ' ', ' '};
    const struct {
        const char* what;
        std::function<bool()> start;
        core::Address address;
        Q waiting;
        int heldReply;
        std::span<const std::uint8_t> longer;
        std::function<void()> expectTheModulesAnswer;
    } cases[] = {
        {"the part's tone", [&] { return requests->GetToneFromI7(); }, {0x18, 0x00, 0x22, 0x00}, Q::READ_TONE_FROM_I7, 1,
         partBlockAndOneMore,
         [&] {
             ASSERT_TRUE(state->currentTone);
             EXPECT_EQ(state->currentTone->ToneIndex, 925);
         }},
        {"the studio-set number", [&] { return requests->QueryCurrentStudioSetNumber(false); }, {0x01, 0x00, 0x00, 0x04},
         Q::GET_CURRENT_STUDIO_SET_NUMBER, 1, numberAndOneMore, [&] { EXPECT_EQ(state->CurrentStudioSet, 5); }},
        {"a user slot's name", [&] { return requests->StartUserToneScan(false); }, {0x1C, 0x60, 0x00, 0x00},
         Q::PCM_SYNTH_TONE_COMMON, 2, nameAndOneMore, [&] {
             ASSERT_EQ(state->toneNames[0].size(), 256u);
             EXPECT_EQ(state->toneNames[0][0], "Warm Pad");
             EXPECT_EQ(state->toneList.Tones.size(), state->toneList.PresetsCount + 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        backend.Link().options.dropReplies = {backend.Link().repliesSent + c.heldReply};
        const int before = RequestsTo(c.address);
        const int retries = requests->Retries();
        ASSERT_TRUE(c.start());
        ASSERT_TRUE(TickUntil([&] { return RequestsTo(c.address) == before + 1; }));
        requests->MidiInPort_MessageReceived(core::SystemExclusiveDT1Message(c.address, c.longer));
        EXPECT_TRUE(requests->ChainRunning());
        EXPECT_EQ(requests->queryType, c.waiting) << "still waiting for the module's answer";
        ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
        EXPECT_FALSE(requests->chainFailed) << requests->status.toStdString();
        EXPECT_EQ(requests->Retries(), retries + 1) << "the retry brought the module's answer";
        c.expectTheModulesAnswer();
    }
}

// The user-tone scan on a module whose replies come late, get lost or are joined by one nobody asked
// for. Every slot is read from the same address, so only the order tells which slot a reply is for.
class ScanOnTheWire : public Requests {
protected:
    void SetUp() override {
        Requests::SetUp();
        requests->scanning = false;
        requests->requestTimeoutTicks = TIMEOUT_TICKS;
        ASSERT_EQ(module.SeedFromFixture("tone pcm-synth 1 Alpha\ntone pcm-synth 3 Gamma\n"), "");
    }
    static constexpr int TIMEOUT_TICKS = 5;  // 50 ms
    // Ticks every 10 ms of real time, as the page's timer does, so that the module's delay and the
    // time-out are measured on the same clock.
    bool TickInRealTime(const std::function<bool()>& done, int limitMs = 60000) {
        QElapsedTimer clock;
        clock.start();
        int ticks = 0;
        while (!done() && clock.elapsed() < limitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            while (clock.elapsed() >= ticks * 10LL) {
                requests->Tick();
                ++ticks;
            }
        }
        return done();
    }
    void ExpectTheNamesInTheirSlots() {
        const auto& names = state->toneNames[0];
        ASSERT_EQ(names.size(), 256u);
        EXPECT_EQ(names[0], "Alpha");
        EXPECT_EQ(names[1], "INIT TONE");
        EXPECT_EQ(names[2], "Gamma");
        EXPECT_EQ(names[3], "INIT TONE");
        ASSERT_EQ(state->toneList.Tones.size(), state->toneList.PresetsCount + 2);
        EXPECT_EQ(state->toneList.Tones[state->toneList.PresetsCount + 1][catalogue::NAME], "Gamma");
        EXPECT_EQ(state->toneList.Tones[state->toneList.PresetsCount + 1][catalogue::PROGRAM], "3");
    }
};

TEST_F(ScanOnTheWire, LateOrLostRepliesLeaveEveryNameInItsOwnSlot) {
    const int late = TIMEOUT_TICKS * 10 * 13 / 10;  // 1.3 times the time-out
    const struct {
        const char* what;
        int delayMs;
        std::set<int> drop;
    } cases[] = {
        {"every reply later than the time-out", late, {}},
        {"the reply for slot 2 lost", 0, {4}},
        {"late, and the reply for slot 3 lost", late, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        backend.Link().options.replyDelayMs = c.delayMs;
        backend.Link().options.dropReplies.clear();
        for (const int r : c.drop) backend.Link().options.dropReplies.insert(backend.Link().repliesSent + r);
        while (state->toneList.Tones.size() > state->toneList.PresetsCount)
            state->toneList.Tones.RemoveUserRow(state->toneList.Tones.size() - 1);
        ASSERT_TRUE(requests->StartUserToneScan(false));
        ASSERT_TRUE(TickInRealTime([&] { return !requests->ChainRunning(); }));
        EXPECT_FALSE(requests->chainFailed) << requests->status.toStdString();
        ExpectTheNamesInTheirSlots();
        EXPECT_GE(requests->Retries(), 1);
        TickInRealTime([] { return false; }, 400);  // the answers to the last tries come in
    }
}

TEST_F(ScanOnTheWire, AReplyNobodyAskedForIsNeverTakenAsATone) {
    requests->requestTimeoutTicks = 20;
    backend.Link().options.replyDelayMs = 30;  // room for the stray before the module's answer
    const std::uint8_t stray[12] = {'S', 't', 'r', 'a', 'y', ' ', 'T', 'o', 'n', 'e', ' ', ' '};
    const auto strayAt = [&](core::Address a) { return core::SystemExclusiveDT1Message(a, stray); };
    const auto listed = [&](const std::string& name) {
        for (const auto& names : state->toneNames)
            if (std::find(names.begin(), names.end(), name) != names.end()) return true;
        return false;
    };

    // At an address the scan does not ask: passed over.
    ASSERT_TRUE(requests->StartUserToneScan(false));
    ASSERT_TRUE(TickInRealTime([&] { return requests->queryType == Q::PCM_SYNTH_TONE_COMMON && requests->Progress().slot == 2; }));
    requests->MidiInPort_MessageReceived(strayAt({0x1C, 0x62, 0x00, 0x00}));
    ASSERT_TRUE(TickInRealTime([&] { return !requests->ChainRunning(); }));
    EXPECT_FALSE(requests->chainFailed) << requests->status.toStdString();
    ExpectTheNamesInTheirSlots();

    // With no request out: passed over.
    test::RunFor(100);
    requests->MidiInPort_MessageReceived(strayAt({0x1C, 0x60, 0x00, 0x00}));
    EXPECT_FALSE(listed("Stray Tone"));
    ExpectTheNamesInTheirSlots();

    // At the awaited address while slot 2 waits: it cannot be told from the answer, but the answer
    // that follows it shows the conversation out of step; nothing read is placed in a slot.
    while (state->toneList.Tones.size() > state->toneList.PresetsCount)
        state->toneList.Tones.RemoveUserRow(state->toneList.Tones.size() - 1);
    ASSERT_TRUE(requests->StartUserToneScan(false));
    ASSERT_TRUE(TickInRealTime([&] { return requests->queryType == Q::PCM_SYNTH_TONE_COMMON && requests->Progress().slot == 2; }));
    requests->MidiInPort_MessageReceived(strayAt({0x1C, 0x60, 0x00, 0x00}));
    ASSERT_TRUE(TickInRealTime([&] { return !requests->ChainRunning(); }));
    EXPECT_TRUE(requests->chainFailed);
    EXPECT_TRUE(requests->status.contains("not asked for")) << requests->status.toStdString();
    EXPECT_FALSE(listed("Stray Tone"));
    EXPECT_FALSE(listed("Alpha")) << "no name read can be trusted to its slot";
    EXPECT_EQ(state->toneList.Tones.size(), state->toneList.PresetsCount);
    EXPECT_FALSE(requests->scanning);
    EXPECT_TRUE(requests->toneNamesRead) << "the page shows its grid again";
}

// The scan selects a studio set at its end to read the part's tone: the one the user was on.
TEST_F(ScanOnTheWire, TheScanGoesBackToTheStudioSetTheUserWasOn) {
    ASSERT_EQ(module.SeedFromFixture("studio-set 5 Live\ncurrent-studio-set 5\n"), "");
    ASSERT_TRUE(requests->StartUserToneScan(false));
    ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
    EXPECT_FALSE(requests->chainFailed) << requests->status.toStdString();
    EXPECT_EQ(RequestsTo({0x01, 0x00, 0x00, 0x04}), 1) << "asked before the first slot";
    EXPECT_EQ(module.CurrentStudioSet(), 4);
    EXPECT_EQ(state->CurrentStudioSet, 4);

    // Interrupted: the setup block read after the program change that ends the scan goes unanswered.
    backend.Link().options.dropReplies = {backend.Link().repliesSent + 57, backend.Link().repliesSent + 58};
    ASSERT_TRUE(requests->StartUserToneScan(false));
    ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
    EXPECT_TRUE(requests->chainFailed);
    test::RunFor(10);
    EXPECT_EQ(module.CurrentStudioSet(), 4);
}

// The studio-set-name scan reads all 64 names from one address, so, as in the user-tone scan, only
// the order tells which studio set a reply is for. Every set has a name of its own here, so a name in
// another set's place shows.
class StudioSetNamesOnTheWire : public ScanOnTheWire {
protected:
    void SetUp() override {
        ScanOnTheWire::SetUp();
        requests->initDone = true;
        for (int set = 0; set < 64; ++set) ASSERT_TRUE(module.SetUserStudioSetName(set, OwnName(set)));
        ASSERT_TRUE(module.SelectStudioSet(CURRENT_SET));
    }
    static constexpr int CURRENT_SET = 5;
    static std::string OwnName(int set) {
        std::string name = "Set " + std::to_string(set + 1);
        name.resize(16, ' ');
        return name;
    }
    bool Scan() {
        state->studioSetNames.reset();
        return requests->QueryCurrentStudioSetNumber(true);
    }
    void ExpectEveryNameInItsOwnSet() {
        ASSERT_TRUE(state->studioSetNames);
        ASSERT_EQ(state->studioSetNames->size(), 64u);
        for (int set = 0; set < 64; ++set) EXPECT_EQ((*state->studioSetNames)[static_cast<std::size_t>(set)], OwnName(set)) << set;
    }
};

constexpr core::Address STUDIO_SET_SELECT = {0x01, 0x00, 0x00, 0x04};
constexpr core::Address STUDIO_SET_NAME = {0x18, 0x00, 0x00, 0x00};
constexpr std::uint8_t NUMBER_SIZE[4] = {0, 0, 0, 3};
constexpr std::uint8_t NAME_SIZE[4] = {0, 0, 0, 0x10};

core::Bytes SelectSet(int set) {
    const std::uint8_t bytes[3] = {85, 0, static_cast<std::uint8_t>(set)};
    return core::SystemExclusiveDT1Message(STUDIO_SET_SELECT, bytes);
}

// After the last name the module goes back to its studio set and is asked its number: that answer,
// come before any other from the names' address, ends the scan. No tick is given, so no time-out can
// end it; only the answers do.
TEST_F(StudioSetNamesOnTheWire, TheScanEndsOnTheAnswerToItsClosingQuestionNotOnATimeOut) {
    const std::size_t from = module.received.size();
    ASSERT_TRUE(Scan());
    ASSERT_TRUE(test::RunUntil([&] { return !requests->ChainRunning(); }, 20000));
    EXPECT_EQ(requests->Ticks(), 0);
    EXPECT_FALSE(requests->chainFailed) << requests->status.toStdString();
    EXPECT_TRUE(requests->studioSetNamesJustRead);
    EXPECT_TRUE(requests->studioSetRestored) << "the page need not send the module back";
    ExpectEveryNameInItsOwnSet();
    std::vector<core::Bytes> expected = {core::SystemExclusiveRQ1Message(STUDIO_SET_SELECT, NUMBER_SIZE)};
    for (int set = 0; set < 64; ++set) {
        expected.push_back(SelectSet(set));
        expected.push_back(core::SystemExclusiveRQ1Message(STUDIO_SET_NAME, NAME_SIZE));
    }
    expected.push_back(SelectSet(CURRENT_SET));  // back, unanswered
    expected.push_back(core::SystemExclusiveRQ1Message(STUDIO_SET_SELECT, NUMBER_SIZE));  // answered
    const auto first = module.received.begin() + static_cast<std::ptrdiff_t>(from);
    const std::vector<core::Bytes> sent(first, module.received.end());
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(module.CurrentStudioSet(), CURRENT_SET);
    EXPECT_EQ(state->CurrentStudioSet, CURRENT_SET);
}

// What a wait after the last name was for: a data set from the names' address taken as the 64th name
// while the module's own answer is still to come. The module answers in order, so its 64th answer
// comes before the closing question's and shows the scan out of step; the closing answer after it
// changes nothing.
TEST_F(StudioSetNamesOnTheWire, AStrayTakenAsTheLastNameIsShownByTheAnswerBeforeTheClosingOne) {
    const std::uint8_t stray[16] = {'S', 't', 'r', 'a', 'y', ' ', 'S', 'e', 't', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    const std::string lastName = OwnName(63);
    const auto ownLastAnswer = core::SystemExclusiveDT1Message(
        STUDIO_SET_NAME, std::span(reinterpret_cast<const std::uint8_t*>(lastName.data()), lastName.size()));
    // The module's answer to the 64th name request is held back here (its answers: the number, then
    // the names), and handed over below in its place, before the closing question's.
    const int held = backend.Link().repliesSent + 65;
    backend.Link().options.dropReplies = {held};
    const std::size_t from = module.received.size();
    ASSERT_TRUE(Scan());
    ASSERT_TRUE(test::RunUntil([&] { return backend.Link().repliesSent == held; }, 20000));
    ASSERT_EQ(state->studioSetNames->size(), 63u);
    ASSERT_EQ(requests->queryType, Q::STUDIO_SET_NAMES);

    requests->MidiInPort_MessageReceived(core::SystemExclusiveDT1Message(STUDIO_SET_NAME, stray));
    EXPECT_EQ(RequestsTo(STUDIO_SET_SELECT), 2) << "taken as the 64th name: the closing question has left";
    requests->MidiInPort_MessageReceived(ownLastAnswer);
    EXPECT_FALSE(requests->ChainRunning());
    EXPECT_TRUE(requests->chainFailed);
    EXPECT_TRUE(requests->status.contains("not asked for")) << requests->status.toStdString();
    EXPECT_FALSE(state->studioSetNames) << "no name is listed, so none stands for a studio set it is not";
    EXPECT_FALSE(requests->studioSetNamesJustRead);

    const int dropped = requests->RepliesDropped();
    test::RunFor(50);  // the closing answer
    EXPECT_EQ(requests->RepliesDropped(), dropped + 1);
    EXPECT_FALSE(state->studioSetNames);
    EXPECT_FALSE(requests->studioSetNamesJustRead);
    EXPECT_EQ(requests->Ticks(), 0);
    EXPECT_EQ(module.CurrentStudioSet(), CURRENT_SET) << "back on the studio set it had";
    EXPECT_EQ(state->CurrentStudioSet, CURRENT_SET);
    EXPECT_EQ(module.received.back(), core::SystemExclusiveRQ1Message(STUDIO_SET_SELECT, NUMBER_SIZE));
    EXPECT_EQ(module.received[module.received.size() - 2], SelectSet(CURRENT_SET));
    EXPECT_EQ(module.received.size() - from, 2u + 64u * 2u + 1u) << "the way back is sent once";
}

// A data set from the name's address that the scan did not ask for (another program on the port, or
// the module itself) cannot be told from the answer it comes before; the module's answer that follows
// it shows the scan out of step. Nothing read is listed then, so no studio set is shown under another
// one's name or as empty, the page says why, and the module goes back to the studio set it was on.
TEST_F(StudioSetNamesOnTheWire, AnUnaskedNameStopsTheScanListsNothingAndSaysSo) {
    backend.Link().options.replyDelayMs = 30;  // room for the stray before the module's answer
    const std::uint8_t stray[16] = {'S', 't', 'r', 'a', 'y', ' ', 'S', 'e', 't', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    const auto strayMessage = core::SystemExclusiveDT1Message(core::Address{0x18, 0x00, 0x00, 0x00}, stray);
    const struct {
        const char* what;
        std::size_t namesRead;  // names taken when the stray comes, while the next one is awaited
    } cases[] = {
        {"while the first name is awaited", 0},
        {"in the middle", 30},
        {"while the last name is awaited", 63},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Scan());
        ASSERT_TRUE(TickInRealTime([&] {
            return requests->queryType == Q::STUDIO_SET_NAMES && state->studioSetNames &&
                   state->studioSetNames->size() == c.namesRead;
        }));
        requests->MidiInPort_MessageReceived(strayMessage);
        ASSERT_TRUE(TickInRealTime([&] { return !requests->ChainRunning(); }));
        EXPECT_TRUE(requests->chainFailed);
        EXPECT_TRUE(requests->status.contains("not asked for")) << requests->status.toStdString();
        EXPECT_FALSE(requests->studioSetNamesJustRead);
        EXPECT_FALSE(state->studioSetNames) << "no name is listed, so none stands for a studio set it is not";
        const QStringList items = requests->StudioSetSelectorItems();
        ASSERT_EQ(items.size(), 64);
        EXPECT_EQ(items[11].toStdString(), "12") << "the numbers alone";
        TickInRealTime([] { return false; }, 200);  // the module's last answer and the way back
        EXPECT_EQ(module.CurrentStudioSet(), CURRENT_SET) << "back on the studio set it had";
        EXPECT_EQ(state->CurrentStudioSet, CURRENT_SET);
    }

    // The next scan, with nothing in its way, lists every name in its own place; a stray after it
    // changes nothing.
    ASSERT_TRUE(Scan());
    ASSERT_TRUE(TickInRealTime([&] { return !requests->ChainRunning(); }));
    EXPECT_FALSE(requests->chainFailed) << requests->status.toStdString();
    EXPECT_TRUE(requests->studioSetNamesJustRead);
    ExpectEveryNameInItsOwnSet();
    requests->MidiInPort_MessageReceived(strayMessage);
    TickInRealTime([] { return false; }, 100);
    ExpectEveryNameInItsOwnSet();
}

// What broke the name scan: data sets at the names' address longer than a name, as many as the
// input gave. None is taken for a name, nor for a sign of the scan out of step, wherever it comes;
// the module's own answers then list every name in its own place.
TEST_F(StudioSetNamesOnTheWire, ANameLongerThanAskedIsPassedOverWhereverItComes) {
    requests->requestTimeoutTicks = 20;
    const std::uint8_t longer[17] = {};  // sixteen zero bytes, and one more
    const struct {
        const char* what;
        int heldReply;  // the module's answers: the number, the 64 names, the closing number
    } cases[] = {
        {"while the first name is awaited", 2},
        {"in the middle", 32},
        {"while the last name is awaited", 65},
        {"while the closing question is awaited", 66},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int held = backend.Link().repliesSent + c.heldReply;
        backend.Link().options.dropReplies = {held};
        requests->studioSetNamesJustRead = false;
        ASSERT_TRUE(Scan());
        ASSERT_TRUE(TickUntil([&] { return backend.Link().repliesSent == held; }));
        for (int i = 0; i < 3; ++i)
            requests->MidiInPort_MessageReceived(core::SystemExclusiveDT1Message(STUDIO_SET_NAME, longer));
        EXPECT_TRUE(requests->ChainRunning());
        ASSERT_TRUE(TickUntil([&] { return !requests->ChainRunning(); }));
        EXPECT_FALSE(requests->chainFailed) << requests->status.toStdString();
        EXPECT_TRUE(requests->studioSetNamesJustRead);
        ExpectEveryNameInItsOwnSet();
        EXPECT_EQ(module.CurrentStudioSet(), CURRENT_SET);
    }
}

}  // namespace
}  // namespace velmora::requests
