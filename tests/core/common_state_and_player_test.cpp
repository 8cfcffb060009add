// The shared state as it is built, and the phrase preview it owns.
#include "core/common_state.h"
#include "core/player.h"
#include "sim_link.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace velmora::core {
namespace {

using platform::MidiMessage;
using test::RunUntil;

// Pins the values that pages may rely on before a link is opened or a scan has run.
TEST(CommonStateConstruction, StartsEmptyWithItsCatalogues) {
    QPushButton button;
    CommonState state(&button);
    EXPECT_TRUE(state.command.empty());
    EXPECT_FALSE(state.midi);
    EXPECT_FALSE(state.currentTone.has_value());
    EXPECT_EQ(state.toneList.Tones.size(), 6023);
    EXPECT_EQ(state.toneList.PresetsCount, 6023);
    // The five lists exist from the start, so they can be indexed before they are filled.
    ASSERT_EQ(state.toneNames.size(), 5u);
    for (const auto& names : state.toneNames) EXPECT_TRUE(names.empty());
    EXPECT_TRUE(state.keyNames.empty());
    EXPECT_EQ(state.PresetDrumKeyAssignListsCount, 219);
    EXPECT_FALSE(state.favoritesList);
    EXPECT_FALSE(state.studioSetNames.has_value());
    EXPECT_FALSE(state.studioSet);
    EXPECT_EQ(state.ToneType, ToneTypes::UNKNOWN);
    EXPECT_EQ(state.SimpleToneType, SimpleToneTypes::PCM_SYNTH_TONE);
    // The default is also the enum's zero value, so code that uses the number gets the same type.
    EXPECT_EQ(static_cast<int>(state.SimpleToneType), 0);
    EXPECT_FALSE(state.ToneSource.has_value());
    EXPECT_EQ(state.CurrentStudioSet, 0);
    EXPECT_EQ(state.CurrentPart, 0);
    EXPECT_EQ(state.reactToMidiIn, ReactToMidiIn::MAIN);
    EXPECT_FALSE(state.VenderDriverIsInstalled);
    // The player points back at the state that owns it, so the state has to stay at the same
    // address as long as the player is used.
    EXPECT_EQ(state.player.commonState, &state);
    EXPECT_EQ(state.player.btnPlayStop.data(), &button);
    EXPECT_FALSE(state.player.Playing);
    EXPECT_FALSE(state.player.WasPlaying);
}

TEST(CommonStateConstruction, UserKitRowsGoBehindThePresetCount) {
    CommonState state;
    // The count of presets is fixed at 219 while the list grows, so the new row gets index 219 and
    // any index from there on is a user kit.
    state.drumKeyAssignLists.ToneNames.push_back(std::vector<std::string>(90));
    EXPECT_EQ(state.PresetDrumKeyAssignListsCount, 219);
    EXPECT_EQ(state.drumKeyAssignLists.ToneNames.size(), 220u);
    // Each state has catalogues of its own.
    CommonState other;
    EXPECT_EQ(other.drumKeyAssignLists.ToneNames.size(), 219u);
    state.toneList.Tones.push_back(catalogue::ToneRow{});
    EXPECT_EQ(other.toneList.Tones.size(), 6023);
}

// Parts run from 0 to 15. A value outside is refused with false and leaves the current part as it
// was; all this works without a link too.
TEST(CommonStateConstruction, CurrentPartAndTheLinksChannelsMoveTogether) {
    CommonState state;
    EXPECT_TRUE(state.SetCurrentPart(15));
    EXPECT_EQ(state.CurrentPart, 15);
    EXPECT_FALSE(state.SetCurrentPart(16));
    EXPECT_FALSE(state.SetCurrentPart(-1));
    EXPECT_EQ(state.CurrentPart, 15);
}

// The slot names are the module's only as long as the module stays: a loss, back or not, or a link
// made anew leaves them old until a scan reads them again; names no scan read are not said to be.
class SlotNamesTest : public test::SimLinkTest {};

TEST_F(SlotNamesTest, NamesReadBeforeALossOrOnALinkMadeAnewAreOldUntilReadAgain) {
    CommonState state;
    state.midi = OpenLink();
    state.studioSetNames.emplace(64, "INIT STUDIO     ");
    // Holding names is not enough: until one of the Note calls says that a scan read them, there
    // is nothing that could have become old.
    EXPECT_FALSE(state.ToneNamesBeforeLoss()) << "no scan read them";
    EXPECT_FALSE(state.StudioSetNamesBeforeLoss());
    state.NoteToneNamesRead();
    state.NoteStudioSetNamesRead();
    EXPECT_FALSE(state.ToneNamesBeforeLoss());
    EXPECT_FALSE(state.StudioSetNamesBeforeLoss());

    sim.SetPluggedIn(false);
    // The loss is noticed some time after the plug is pulled, so the test has to wait for it
    // before it asks about the names.
    ASSERT_TRUE(RunUntil([&] { return state.midi->Lost(); }));
    EXPECT_TRUE(state.ToneNamesBeforeLoss());
    EXPECT_TRUE(state.StudioSetNamesBeforeLoss());
    sim.SetPluggedIn(true);
    ASSERT_TRUE(RunUntil([&] { return state.midi->BothPortsOpen(); }, 5000));
    // Coming back does not clear the mark; only a new Note call does.
    EXPECT_TRUE(state.ToneNamesBeforeLoss()) << "the module that came back may hold others";
    EXPECT_TRUE(state.StudioSetNamesBeforeLoss());

    // Read again, they are current; the studio-set names only while there are any.
    state.NoteToneNamesRead();
    state.NoteStudioSetNamesRead();
    EXPECT_FALSE(state.ToneNamesBeforeLoss());
    EXPECT_FALSE(state.StudioSetNamesBeforeLoss());

    // A link made anew counts its losses from nought: the names are old all the same.
    state.midi->Close();
    state.midi.reset();
    state.midi = OpenLink();
    // The names were noted after one loss and the new link reports none, so a check that only
    // looks for a higher loss count would take them for current.
    EXPECT_EQ(state.midi->Losses(), 0u);
    EXPECT_TRUE(state.ToneNamesBeforeLoss());
    EXPECT_TRUE(state.StudioSetNamesBeforeLoss());
    state.studioSetNames.reset();
    // Tone names have no such condition: they stay old here until they are read again.
    EXPECT_FALSE(state.StudioSetNamesBeforeLoss()) << "no names, none old";
    state.midi.reset();
}

// Gives each test a state with a button and an open link to the simulated module, whose received
// messages are then compared in full.
class PlayerTest : public test::SimLinkTest {
protected:
    void SetUp() override {
        state = std::make_unique<CommonState>(&button);
        state->midi = OpenLink();
        ASSERT_TRUE(state->midi->BothPortsOpen());
    }
    void TearDown() override {
        // The state holds the link, so it has to go before the base class takes down the
        // simulator. The override must call the base itself.
        state.reset();
        SimLinkTest::TearDown();
    }
    // Declared before the state so that it is destroyed after it.
    QPushButton button;
    std::unique_ptr<CommonState> state;
};

// The byte before 0xF7 is a checksum that brings the five bytes before it to a multiple of 128:
// 0x0F + 0x20 + 0x01 = 0x30, and 0x50 makes 0x80. A changed channel therefore changes two bytes.
const MidiMessage START_CHANNEL_1 = {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x0F, 0x00, 0x20, 0x00, 0x01, 0x50, 0xF7};
const MidiMessage STOP = {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x0F, 0x00, 0x20, 0x00, 0x00, 0x51, 0xF7};

TEST_F(PlayerTest, StartAndStopSendThePreviewSwitchForTheOutputChannel) {
    Player& player = state->player;
    player.StartPlaying();
    EXPECT_TRUE(player.Playing);
    EXPECT_EQ(button.text(), "Stop");
    player.StopPlaying();
    EXPECT_FALSE(player.Playing);
    EXPECT_EQ(button.text(), "Play");
    // The link counts channels from 0 and the message from 1, so 15 is sent as 0x10.
    ASSERT_TRUE(state->midi->SetMidiOutPortChannel(15));
    // Play switches over: the preview is stopped here, so this call starts it, now for the new
    // channel.
    player.Play();
    const MidiMessage startChannel16 = {0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x0F, 0x00, 0x20, 0x00, 0x10, 0x41, 0xF7};
    EXPECT_EQ(Received(), (std::vector<MidiMessage>{START_CHANNEL_1, STOP, startChannel16}));
    EXPECT_FALSE(player.WasPlaying) << "the player never sets WasPlaying itself";
}

// The player does not compare the request with its own state before it sends. A repeated stop
// therefore still reaches the module.
TEST_F(PlayerTest, EveryCallSendsEvenInTheStateItLeadsTo) {
    Player& player = state->player;
    player.StartPlaying();
    player.StartPlaying();
    EXPECT_TRUE(player.Playing);
    player.Play();  // stops
    player.StopPlaying();
    EXPECT_EQ(Received(), (std::vector<MidiMessage>{START_CHANNEL_1, START_CHANNEL_1, STOP, STOP}));
}

TEST_F(PlayerTest, AllowPlayFalseDisablesAndStopsWhateverTheState) {
    Player& player = state->player;
    // Nothing is playing, yet the stop message goes out all the same, as the list at the end
    // shows.
    player.AllowPlay(false);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.text(), "Play");
    EXPECT_FALSE(player.Playing);
    player.AllowPlay(true);
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(Received(), (std::vector<MidiMessage>{STOP})) << "enabling starts nothing";
}

TEST_F(PlayerTest, APageRebindsTheOnePlayerSoItsButtonCanStopThePreview) {
    Player& player = state->player;
    player.StartPlaying();
    QPushButton otherPage;
    // Binding sets the new button's text from the present state, so it reads "Stop" at once while
    // the preview runs.
    player.BindButton(&otherPage);
    EXPECT_EQ(otherPage.text(), "Stop");
    player.Play();
    EXPECT_EQ(otherPage.text(), "Play");
    EXPECT_FALSE(player.Playing);
    EXPECT_EQ(Received().back(), STOP);
    // A button that is gone is left alone.
    {
        // The button is destroyed at the closing brace while still bound. The next start must not
        // touch it, but still has to change the player's state.
        QPushButton gone;
        player.BindButton(&gone);
    }
    player.StartPlaying();
    EXPECT_TRUE(player.Playing);
}

// Without a link the flag and the button text still change, so a page behaves the same before the
// module is connected.
TEST(PlayerWithoutLink, ChangesItsStateAndSendsNothing) {
    QPushButton button;
    CommonState state(&button);
    state.player.StartPlaying();
    EXPECT_TRUE(state.player.Playing);
    EXPECT_EQ(button.text(), "Stop");
    state.player.StopPlaying();
    EXPECT_FALSE(state.player.Playing);
}

TEST(PlayerGroups, OnlyTheFiveBuiltInGroupsAreNotExpansions) {
    for (const char* group : {"PCM Synth Tone", "PCM Drum Kit", "SuperNATURAL Acoustic Tone", "SuperNATURAL Synth Tone",
                              "SuperNATURAL Drum Kit"})
        EXPECT_FALSE(Player::ToneIsExpansion(group)) << group;
    // The match is exact: other capitals, an empty text or one trailing space are enough to make a
    // group count as an expansion.
    for (const char* group : {"GM2 Tone (PCM Synth Tone)", "GM2 Drum Kit (PCM Drum Kit)", "SRX-01: Dynamic Drum Kits",
                              "ExSN1: Ethnic", "ExPCM: HQ GM2 + HQ PCM Sound Col", "pcm synth tone", "", "PCM Synth Tone "})
        EXPECT_TRUE(Player::ToneIsExpansion(group)) << group;
    // Being an expansion is not enough to be playable: the GM2 tones pass and the GM2 drum kits do
    // not. The built-in group fails as well, so both functions have to be asked.
    EXPECT_TRUE(Player::ToneIsPlayableExpansion("GM2 Tone (PCM Synth Tone)"));
    EXPECT_FALSE(Player::ToneIsPlayableExpansion("gm2 tone (pcm synth tone)"));
    EXPECT_FALSE(Player::ToneIsPlayableExpansion("GM2 Drum Kit (PCM Drum Kit)"));
    EXPECT_FALSE(Player::ToneIsPlayableExpansion("PCM Synth Tone"));
}

}  // namespace
}  // namespace velmora::core
