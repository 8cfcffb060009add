// The read chains of the five tone types against the simulated module: which blocks are asked for,
// in which order and where, and what happens to foreign, short and missing replies.
#include "editor/tone_reader.h"
#include "editor/mfx/mfx_model.h"
#include "model/numbered_parameters_content.h"
#include "sim/simulated_module.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace velmora::editor {
namespace {

using P = ProgramType;
using R = CurrentMidiRequest;

// A request reduced to where it reads and how much. The defaulted equality lets a test compare a
// whole chain of requests in one EXPECT_EQ.
struct Rq1 {
    Address address;
    std::uint32_t size;
    bool operator==(const Rq1&) const = default;
};

// Takes the address from bytes 7 to 10 and the size from bytes 11 to 14, where each byte carries
// seven bits: 00 00 01 1A is 1 * 128 + 26 = 154. The length check only records a failure and goes
// on, so m must hold at least 15 bytes.
Rq1 Decode(const Bytes& m) {
    EXPECT_EQ(m.size(), core::RQ1_BYTES);
    return {{m[7], m[8], m[9], m[10]}, core::SevenBitValue(std::span(m).subspan(11, 4))};
}

// Drives a whole read through the module, message by message, as the page's input handler would.
struct Read {
    // The whole first read runs inside this constructor, so the module must have its tone loaded
    // before a Read is made. No Tick is called here: the state is left as the last reply put it,
    // and the test decides how the read's end is acted on.
    explicit Read(sim::SimulatedModule& module, int part) : module(module) {
        state.currentPart = static_cast<std::uint8_t>(part);
        state.edit_State = Edit_State::NONE;
        Pump(QueryToneType(state));
    }
    // Sends requests until no reply asks for another one. Replies are collected first and handed
    // to OnMessage after Receive has returned. Both sent and outcomes grow over several calls, so
    // a test that checks only a re-read clears outcomes first or looks at sent.back().
    void Pump(Bytes first) {
        std::deque<Bytes> out{std::move(first)};
        while (!out.empty()) {
            const Bytes m = out.front();
            out.pop_front();
            sent.push_back(Decode(m));
            std::vector<Bytes> replies;
            module.Receive(m, [&](const platform::MidiMessage& r) { replies.push_back(r); });
            for (const auto& r : replies) {
                const ReplyResult result = OnMessage(state, r);
                outcomes.push_back(result.outcome);
                if (result.outcome == ReplyOutcome::NEXT_REQUEST) out.push_back(result.next);
            }
        }
    }
    // Held by reference, so the module must outlive the Read.
    sim::SimulatedModule& module;
    EditState state;
    std::vector<Rq1> sent;
    std::vector<ReplyOutcome> outcomes;
};

// One tone and the requests its read must send. The part counts from 0, so part 16 is 15 here, and
// expected starts with the part block that tells the tone type.
struct ChainCase {
    const char* tone;
    int msb, lsb, program;
    P type;
    int part;
    std::vector<Rq1> expected;
};

class ReadChain : public testing::TestWithParam<ChainCase> {};

TEST_P(ReadChain, AsksForTheBlocksOfTheToneTypeInOrderAtThePartsAddresses) {
    const ChainCase& c = GetParam();
    sim::SimulatedModule module;
    ASSERT_EQ(module.LoadTone(c.part, c.msb, c.lsb, c.program), "");
    Read read(module, c.part);
    // Compares number, order, address and size at once; a request too many or too few fails as
    // well.
    EXPECT_EQ(read.sent, c.expected);
    EXPECT_EQ(read.state.currentProgramType, c.type);
    // Still UPDATE_CONTROLS, because nothing has ticked since the last reply; the request itself
    // is already cleared.
    EXPECT_EQ(read.state.edit_State, Edit_State::UPDATE_CONTROLS);
    EXPECT_EQ(read.state.currentMidiRequest, R::NONE);
    ASSERT_TRUE(read.state.tone.commonMFX.has_value());
    EXPECT_TRUE(module.unanswered.empty());
    EXPECT_TRUE(module.rejected.empty());
}

// Each part's tones lie 00 20 00 00 after those of the part before, counted in seven-bit digits.
// For part 16 that is 15 * 0x20 = 480 = 3 * 128 + 0x60, so 19 00 00 00 becomes 1C 60 00 00. The
// tone type then adds its own offset to the second byte: 1 for SN synth, 2 for SN acoustic, 3 for
// SN drum kit, 0x10 for PCM drum kit. The part block moves by 00 00 01 00 a part, from 18 00 20 00
// to 18 00 2F 00.
std::vector<ChainCase> Cases() {
    // In the drum kits the third address byte picks the key: 0x10 + 2 * 17 = 0x32 for the PCM kit,
    // whose 195-byte key block needs two steps of 128, and 0x10 + 9 = 0x19 for the SN kit. The SN
    // synth chain asks at the same address twice, for 37 bytes and at the end for 7, so there the
    // address alone does not tell the two requests apart.
    return {
        {"PCM synth, part 1", 87, 64, 0, P::PCM_SYNTH_TONE, 0,
         {{{0x18, 0, 0x20, 0}, 9}, {{0x19, 0, 0, 0}, 145}, {{0x19, 0, 2, 0}, 145}, {{0x19, 0, 0x10, 0}, 41},
          {{0x19, 0, 0x20, 0}, 154}, {{0x19, 0, 0x30, 0}, 60}}},
        {"PCM synth, part 16", 87, 64, 0, P::PCM_SYNTH_TONE, 15,
         {{{0x18, 0, 0x2F, 0}, 9}, {{0x1C, 0x60, 0, 0}, 145}, {{0x1C, 0x60, 2, 0}, 145}, {{0x1C, 0x60, 0x10, 0}, 41},
          {{0x1C, 0x60, 0x20, 0}, 154}, {{0x1C, 0x60, 0x30, 0}, 60}}},
        {"PCM drum kit, part 1, key 17", 86, 64, 0, P::PCM_DRUM_KIT, 0,
         {{{0x18, 0, 0x20, 0}, 9}, {{0x19, 0x10, 0, 0}, 18}, {{0x19, 0x10, 2, 0}, 145}, {{0x19, 0x10, 8, 0}, 84},
          {{0x19, 0x10, 0x32, 0}, 195}, {{0x19, 0x12, 0, 0}, 50}}},
        {"PCM drum kit, part 16", 86, 64, 0, P::PCM_DRUM_KIT, 15,
         {{{0x18, 0, 0x2F, 0}, 9}, {{0x1C, 0x70, 0, 0}, 18}, {{0x1C, 0x70, 2, 0}, 145}, {{0x1C, 0x70, 8, 0}, 84},
          {{0x1C, 0x70, 0x32, 0}, 195}, {{0x1C, 0x72, 0, 0}, 50}}},
        {"ExPCM drum kit (MSB 96) is a drum kit", 96, 0, 0, P::PCM_DRUM_KIT, 0,
         {{{0x18, 0, 0x20, 0}, 9}, {{0x19, 0x10, 0, 0}, 18}, {{0x19, 0x10, 2, 0}, 145}, {{0x19, 0x10, 8, 0}, 84},
          {{0x19, 0x10, 0x32, 0}, 195}, {{0x19, 0x12, 0, 0}, 50}}},
        {"ExPCM synth tone (MSB 97)", 97, 0, 0, P::PCM_SYNTH_TONE, 0,
         {{{0x18, 0, 0x20, 0}, 9}, {{0x19, 0, 0, 0}, 145}, {{0x19, 0, 2, 0}, 145}, {{0x19, 0, 0x10, 0}, 41},
          {{0x19, 0, 0x20, 0}, 154}, {{0x19, 0, 0x30, 0}, 60}}},
        {"SN acoustic, part 1", 89, 64, 0, P::SUPERNATURAL_ACOUSTIC_TONE, 0,
         {{{0x18, 0, 0x20, 0}, 9}, {{0x19, 2, 0, 0}, 70}, {{0x19, 2, 2, 0}, 145}}},
        {"SN acoustic, part 16", 89, 64, 0, P::SUPERNATURAL_ACOUSTIC_TONE, 15,
         {{{0x18, 0, 0x2F, 0}, 9}, {{0x1C, 0x62, 0, 0}, 70}, {{0x1C, 0x62, 2, 0}, 145}}},
        {"SN synth, part 1", 95, 64, 0, P::SUPERNATURAL_SYNTH_TONE, 0,
         {{{0x18, 0, 0x20, 0}, 9}, {{0x19, 1, 0x50, 0}, 37}, {{0x19, 1, 0, 0}, 64}, {{0x19, 1, 2, 0}, 145},
          {{0x19, 1, 0x20, 0}, 61}, {{0x19, 1, 0x50, 0}, 7}}},
        {"SN synth, part 16", 95, 64, 0, P::SUPERNATURAL_SYNTH_TONE, 15,
         {{{0x18, 0, 0x2F, 0}, 9}, {{0x1C, 0x61, 0x50, 0}, 37}, {{0x1C, 0x61, 0, 0}, 64}, {{0x1C, 0x61, 2, 0}, 145},
          {{0x1C, 0x61, 0x20, 0}, 61}, {{0x1C, 0x61, 0x50, 0}, 7}}},
        {"SN drum kit, part 1, key 9", 88, 64, 0, P::SUPERNATURAL_DRUM_KIT, 0,
         {{{0x18, 0, 0x20, 0}, 9}, {{0x19, 3, 0, 0}, 20}, {{0x19, 3, 2, 0}, 145}, {{0x19, 3, 8, 0}, 84},
          {{0x19, 3, 0x19, 0}, 19}}},
        {"SN drum kit, part 16", 88, 64, 0, P::SUPERNATURAL_DRUM_KIT, 15,
         {{{0x18, 0, 0x2F, 0}, 9}, {{0x1C, 0x63, 0, 0}, 20}, {{0x1C, 0x63, 2, 0}, 145}, {{0x1C, 0x63, 8, 0}, 84},
          {{0x1C, 0x63, 0x19, 0}, 19}}},
    };
}

// Cases are named by index, such as case0, because the labels hold spaces and commas, which
// GoogleTest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(AllToneTypes, ReadChain, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ChainCase>& info) { return "case" + std::to_string(info.index); });

// A DT1 of the module, well framed, from any address.
Bytes Dt1(Address address, Bytes data) { return core::SystemExclusiveDT1Message(address, data); }

// Plays the module's side by hand, so that each message can be wrong in just one respect while the
// tone type request stays open.
TEST(ReadReplies, OnlyAValidDt1FromTheAddressAskedForCounts) {
    EditState state;
    state.edit_State = Edit_State::NONE;
    QueryToneType(state);
    const Address asked = {0x18, 0x00, 0x20, 0x00};
    Bytes partBlock(9, 0);
    // Bytes 6 and 7 carry the bank's MSB and LSB. 87 and 64 mean a PCM synth tone, which is why
    // the accepted reply below leads on to that type's common block.
    partBlock[6] = 87;
    partBlock[7] = 64;

    // Another block, a short block, a broken checksum, an RQ1 and a channel message: none of them.
    Bytes damaged = Dt1(asked, partBlock);
    // The checksum is the last byte but one, just before the closing F7. Flipping its lowest bit
    // makes it wrong yet keeps it a valid seven-bit data byte.
    damaged[damaged.size() - 2] ^= 1;
    Bytes rq1 = core::SystemExclusiveRQ1Message(asked, core::SizeBytes(9));
    const Bytes ignored[] = {Dt1({0x18, 0x00, 0x21, 0x00}, partBlock), Dt1(asked, Bytes(5, 0)), damaged, rq1,
                             Bytes{0x90, 60, 100}};
    // The request must still be open after each ignored message, otherwise the good reply that
    // follows would find nothing waiting for it.
    for (const auto& m : ignored) {
        SCOPED_TRACE(testing::PrintToString(m));
        EXPECT_EQ(OnMessage(state, m).outcome, ReplyOutcome::IGNORED);
        EXPECT_EQ(state.currentMidiRequest, R::QUERYING_TONE_TYPE);
    }
    const ReplyResult result = OnMessage(state, Dt1(asked, partBlock));
    EXPECT_EQ(result.outcome, ReplyOutcome::NEXT_REQUEST);
    EXPECT_EQ(state.currentMidiRequest, R::QUERYING_PCM_SYNTH_TONE_COMMON);
    // While the common block is awaited, a second copy of the part block is not taken for it.
    EXPECT_EQ(OnMessage(state, Dt1(asked, partBlock)).outcome, ReplyOutcome::IGNORED);
}

TEST(ReadReplies, AnIdlePageTakesNothing) {
    sim::SimulatedModule module;
    ASSERT_EQ(module.LoadTone(0, 87, 64, 0), "");
    Read read(module, 0);
    // This tick acts on the end of the first read; from here on no request is open.
    ASSERT_EQ(Tick(read.state), TickAction::BUILD_FIRST_PAGE);
    const auto before = read.state.tone.pCMSynthTone->pCMSynthToneCommon.Name;
    Bytes name(80, 'X');
    // The address is that of a block the first read did ask for, so the message is refused for
    // want of an open request and not for an unknown address.
    EXPECT_EQ(OnMessage(read.state, Dt1({0x19, 0, 0, 0}, name)).outcome, ReplyOutcome::IGNORED);
    EXPECT_EQ(read.state.tone.pCMSynthTone->pCMSynthToneCommon.Name, before);
    EXPECT_TRUE(module.rejected.empty());
}

TEST(ReadTimeOuts, SilenceEndsTheFirstReadOnTheFiftyFirstTick) {
    EditState state;
    state.edit_State = Edit_State::NONE;
    QueryToneType(state);
    // Each tick up to and including the limit still waits; only the next one reports the time-out.
    for (std::uint32_t i = 0; i < FIRST_READ_LIMIT_TICKS; ++i) ASSERT_EQ(Tick(state), TickAction::NOTHING) << i;
    EXPECT_EQ(Tick(state), TickAction::FIRST_READ_TIMED_OUT);
}

TEST(ReadTimeOuts, ASilentReReadRestoresThePageAndSwitchesControlsOnAgain) {
    sim::SimulatedModule module;
    ASSERT_EQ(module.LoadTone(0, 87, 64, 0), "");
    Read read(module, 0);
    EditState& s = read.state;
    // The way from a finished read to a page that takes input is three ticks long: build the page,
    // settle to NONE, switch the controls on. Other tests here make the same three calls to reach
    // an idle page.
    ASSERT_EQ(Tick(s), TickAction::BUILD_FIRST_PAGE);
    EXPECT_EQ(Tick(s), TickAction::NOTHING);      // DONE -> NONE
    EXPECT_EQ(Tick(s), TickAction::CONTROLS_ON);  // idle: the page takes input
    ASSERT_TRUE(s.Ready());

    // Partials count from 0 and lie two steps apart, since 154 bytes do not fit into 128: 0x20 + 2
    // * 2 = 0x24 is the third partial's address byte.
    s.currentPartial = 2;
    s.handleControlEvents = false;
    StartRequest(s, R::QUERYING_PCM_SYNTH_TONE_PARTIAL);  // the module never answers it
    EXPECT_EQ(*s.pendingAddress, (Address{0x19, 0x00, 0x24, 0x00}));
    for (std::uint32_t i = 0; i < REREAD_LIMIT_TICKS; ++i) ASSERT_EQ(Tick(s), TickAction::NOTHING) << i;
    EXPECT_EQ(Tick(s), TickAction::REREAD_TIMED_OUT);
    EXPECT_EQ(s.edit_State, Edit_State::NONE);
    EXPECT_EQ(s.currentMidiRequest, R::NONE);
    // A late reply of the abandoned request is not taken for anything.
    std::vector<Bytes> replies;
    const Address partial3 = {0x19, 0, 0x24, 0};
    // A true answer, from the right address and of full size, made by asking the module directly.
    // It can only be refused because the time-out closed the request.
    module.Receive(core::SystemExclusiveRQ1Message(partial3, core::SizeBytes(154)),
                   [&](const platform::MidiMessage& r) { replies.push_back(r); });
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(OnMessage(s, replies[0]).outcome, ReplyOutcome::IGNORED);
    EXPECT_TRUE(module.rejected.empty());
}

TEST(ReadReReads, APartialReplyReplacesThePartialAndTheTimerRefreshes) {
    sim::SimulatedModule module;
    ASSERT_EQ(module.LoadTone(0, 87, 64, 0), "");
    Read read(module, 0);
    EditState& s = read.state;
    Tick(s);
    Tick(s);
    Tick(s);
    s.currentPartial = 1;
    s.handleControlEvents = false;
    // The first read left its own outcomes here; without clearing them the comparison below would
    // see the whole chain.
    read.outcomes.clear();
    read.Pump(StartRequest(s, R::QUERYING_PCM_SYNTH_TONE_PARTIAL));
    EXPECT_EQ(read.sent.back(), (Rq1{{0x19, 0, 0x22, 0}, 154}));
    ASSERT_EQ(read.outcomes, std::vector<ReplyOutcome>{ReplyOutcome::REREAD_ENDED});
    // A re-read needs one tick less than the first read: the refresh is followed directly by the
    // controls coming on.
    EXPECT_EQ(Tick(s), TickAction::REFRESH_PAGE);
    EXPECT_EQ(Tick(s), TickAction::CONTROLS_ON);
    EXPECT_TRUE(module.rejected.empty());
}

TEST(ReadReReads, AnMfxReplyOfAnotherTypeTakesThatTypesRow) {
    sim::SimulatedModule module;
    ASSERT_EQ(module.LoadTone(0, 87, 64, 0), "");
    Read read(module, 0);
    EditState& s = read.state;
    Tick(s);
    Tick(s);
    Tick(s);
    const model::NumberedParametersContent content;
    const Address mfxType = {0x19, 0, 2, 0};
    // Two other types, written into the module after the first read.
    for (const int type : {4, 44}) {
        SCOPED_TRACE(type);
        // The new type must differ from the one held, or the checks below would pass without the
        // reply having changed anything.
        ASSERT_NE(s.mfx.currentMFXType, type);
        // Changes the module only. The state learns of the new type through the re-read.
        ASSERT_TRUE(module.SetParameterValue(mfxType, type));
        s.handleControlEvents = false;
        read.outcomes.clear();
        read.Pump(StartRequest(s, R::QUERYING_PCM_SYNTH_TONE_COMMON_MFX));
        ASSERT_EQ(read.outcomes, std::vector<ReplyOutcome>{ReplyOutcome::REREAD_ENDED});
        EXPECT_EQ(s.tone.commonMFX->MFXType, type);
        EXPECT_EQ(s.mfx.currentMFXType, type);
        // The row must follow the type too, or the page would go on showing a row that belongs to
        // the type before.
        EXPECT_EQ(s.mfx.CurrentRow(), content.FirstPageRow(type));
        EXPECT_EQ(Tick(s), TickAction::REFRESH_PAGE);
        EXPECT_EQ(Tick(s), TickAction::CONTROLS_ON);
    }
    EXPECT_TRUE(module.rejected.empty());
}

// A read's end is acted on at once, as its last reply is handled: the first read's page is to be
// built, a re-read's page refreshed, and the ticks after it have nothing left to do; while a reply
// is still awaited there is nothing to act on.
TEST(ReadEnds, TheLastReplyMovesTheReadOnAtOnceAndLeavesTheTicksNothing) {
    sim::SimulatedModule module;
    ASSERT_EQ(module.LoadTone(0, 87, 64, 0), "");
    EditState waiting;
    waiting.edit_State = Edit_State::NONE;
    QueryToneType(waiting);
    // With the reply still out, ReadEnded must leave the state at WAITING, so that the read can go
    // on.
    EXPECT_EQ(ReadEnded(waiting), TickAction::NOTHING);
    EXPECT_EQ(waiting.edit_State, Edit_State::WAITING);

    Read read(module, 0);
    EditState& s = read.state;
    ASSERT_EQ(read.outcomes.back(), ReplyOutcome::READ_ENDED);
    // ReadEnded does here what the first tick does in the other tests, without waiting for a tick.
    ASSERT_EQ(ReadEnded(s), TickAction::BUILD_FIRST_PAGE);
    EXPECT_TRUE(s.initDone);
    EXPECT_EQ(ReadEnded(s), TickAction::NOTHING) << "acted on once";
    // The test takes the page's place and sets the flag itself. With it set, the idle tick has no
    // controls to switch on and returns NOTHING.
    s.handleControlEvents = true;  // the page, once built
    ASSERT_TRUE(s.Ready());
    EXPECT_EQ(Tick(s), TickAction::NOTHING);

    for (const R reread : {R::QUERYING_PCM_SYNTH_TONE_COMMON_MFX, R::QUERYING_PCM_SYNTH_TONE_PARTIAL}) {
        SCOPED_TRACE(static_cast<int>(reread));
        s.handleControlEvents = false;
        read.outcomes.clear();
        read.Pump(StartRequest(s, reread));
        ASSERT_EQ(read.outcomes, std::vector<ReplyOutcome>{ReplyOutcome::REREAD_ENDED});
        // Both the refresh and the return to idle happen in this call, which is why the tick below
        // finds nothing to do.
        EXPECT_EQ(ReadEnded(s), TickAction::REFRESH_PAGE);
        EXPECT_EQ(s.currentMidiRequest, R::NONE);
        s.handleControlEvents = true;
        EXPECT_EQ(Tick(s), TickAction::NOTHING) << "no second refresh";
        EXPECT_TRUE(s.Ready());
    }
    EXPECT_TRUE(module.rejected.empty());
}

// The module's answer to a request, and the same answer with its last data byte cut off (framed
// anew, so it is a valid DT1 that merely ends early).
Bytes Answer(sim::SimulatedModule& module, const Bytes& request) {
    // A missing reply is recorded as a failure and gives back empty Bytes. CutShort reads fixed
    // positions, so it must be given a real DT1.
    std::vector<Bytes> replies;
    module.Receive(request, [&](const platform::MidiMessage& r) { replies.push_back(r); });
    EXPECT_EQ(replies.size(), 1u);
    return replies.empty() ? Bytes{} : replies.front();
}
// The data starts at byte 11. Dropping three bytes from the end removes the F7, the checksum and
// one data byte, so 154 data bytes become 153; Dt1 then adds a fresh checksum.
Bytes CutShort(const Bytes& reply) {
    const Address at = {reply[7], reply[8], reply[9], reply[10]};
    return Dt1(at, Bytes(reply.begin() + 11, reply.end() - 3));
}

// The PCM synth tone read up to the page idle, partial 3's last LFO step (its block's last byte)
// set apart on the module, and partial 3's re-read sent: the state waits for its reply.
struct ReReadOfPartial3 {
    // The order matters: the tone is loaded before the Read runs its chain, and the step is set to
    // 100 only after that chain. The state therefore cannot hold the 100 until the re-read's reply
    // is stored.
    ReReadOfPartial3() {
        EXPECT_EQ(module.LoadTone(0, 87, 64, 0), "");
        read.emplace(module, 0);
        for (int i = 0; i < 3; ++i) Tick(read->state);
        EXPECT_TRUE(module.SetParameterValue(lastStep, 100));
        read->state.currentPartial = 2;
        read->state.handleControlEvents = false;
        request = StartRequest(read->state, R::QUERYING_PCM_SYNTH_TONE_PARTIAL);
    }
    // The state holds one partial at a time. Until the re-read is taken, this is the step of the
    // partial the first read fetched.
    std::uint8_t LastStep() const { return read->state.tone.pCMSynthTone->pCMSynthTonePartial.LFOStep[15]; }
    // In seven-bit digits 01 19 is 128 + 25 = 153, the last index of a 154-byte block. A reply cut
    // by one byte loses exactly this value.
    static constexpr Address lastStep = {0x19, 0x00, 0x25, 0x19};  // 19 00 24 00 + 00 01 19
    // Declared before read, which keeps a reference to it; read is optional so that the module can
    // be loaded before the Read is built.
    sim::SimulatedModule module;
    std::optional<Read> read;
    Bytes request;
};

TEST(ReadShortReplies, ABlockSentInPiecesIsGatheredByAddressAndTakenWhenWhole) {
    ReReadOfPartial3 r;
    EditState& s = r.read->state;
    const Bytes whole = Answer(r.module, r.request);
    const Bytes data(whole.begin() + 11, whole.end() - 2);
    ASSERT_EQ(data.size(), 154u);
    // Three pieces, each from where the one before ended: 19 00 24 00, 19 00 24 3C, 19 00 24 78.
    const Bytes first = Dt1({0x19, 0x00, 0x24, 0x00}, Bytes(data.begin(), data.begin() + 60));
    // The pieces hold 60, 60 and 34 bytes, so they start at offsets 0, 0x3C = 60 and 0x78 = 120.
    const Bytes second = Dt1({0x19, 0x00, 0x24, 0x3C}, Bytes(data.begin() + 60, data.begin() + 120));
    const Bytes third = Dt1({0x19, 0x00, 0x24, 0x78}, Bytes(data.begin() + 120, data.end()));
    EXPECT_EQ(OnMessage(s, first).outcome, ReplyOutcome::IGNORED);
    EXPECT_EQ(Tick(s), TickAction::NOTHING);  // a piece came: no cause to ask again yet
    EXPECT_EQ(OnMessage(s, third).outcome, ReplyOutcome::IGNORED);  // not where the first ended
    // More data than the block asked, from its start or as the next piece: neither starts the
    // reply anew nor goes on with it.
    Bytes longer = data;
    // 162 bytes in place of 154. As a next piece, the 102 bytes from offset 60 on would also run
    // past the block's end.
    longer.resize(data.size() + 8, 0x5A);
    EXPECT_EQ(OnMessage(s, Dt1({0x19, 0x00, 0x24, 0x00}, longer)).outcome, ReplyOutcome::IGNORED);
    EXPECT_EQ(OnMessage(s, Dt1({0x19, 0x00, 0x24, 0x3C}, Bytes(longer.begin() + 60, longer.end()))).outcome,
              ReplyOutcome::IGNORED);
    // The refused messages have neither added to the gathered bytes nor thrown them away.
    EXPECT_EQ(s.replyData, Bytes(data.begin(), data.begin() + 60));
    // IGNORED also covers a piece that was kept: 120 of 154 bytes are in, and the tone is not
    // touched before the block is whole.
    EXPECT_EQ(OnMessage(s, second).outcome, ReplyOutcome::IGNORED);
    EXPECT_NE(r.LastStep(), 100);
    // The same piece that was refused above now fits, as 120 bytes are gathered and it brings the
    // last 34.
    EXPECT_EQ(OnMessage(s, third).outcome, ReplyOutcome::REREAD_ENDED);
    EXPECT_EQ(r.LastStep(), 100);
    EXPECT_EQ(Tick(s), TickAction::REFRESH_PAGE);
    EXPECT_TRUE(r.module.rejected.empty());
}

TEST(ReadShortReplies, AShortReReadIsAskedForOnceMoreAndThenCountsAsMissing) {
    for (const bool staysShort : {false, true}) {
        SCOPED_TRACE(staysShort);
        ReReadOfPartial3 r;
        EditState& s = r.read->state;
        const std::uint8_t before = r.LastStep();
        EXPECT_EQ(OnMessage(s, CutShort(Answer(r.module, r.request))).outcome, ReplyOutcome::IGNORED);
        EXPECT_EQ(r.LastStep(), before);  // nothing of the short reply is stored
        EXPECT_EQ(Tick(s), TickAction::NOTHING);
        // The first tick after a piece lets it pass; the second, with nothing new arrived, asks
        // again. A short reply is thus acted on without waiting out the limit for a silent one.
        ASSERT_EQ(Tick(s), TickAction::ASK_AGAIN);
        const Bytes again = AskAgain(s);
        // The request is repeated byte for byte, so the whole block is asked for and not just its
        // missing end.
        EXPECT_EQ(again, r.request);
        const Bytes answer = Answer(r.module, again);
        if (!staysShort) {
            EXPECT_EQ(OnMessage(s, answer).outcome, ReplyOutcome::REREAD_ENDED);
            EXPECT_EQ(r.LastStep(), 100);
            EXPECT_EQ(Tick(s), TickAction::REFRESH_PAGE);
        } else {
            EXPECT_EQ(OnMessage(s, CutShort(answer)).outcome, ReplyOutcome::IGNORED);
            EXPECT_EQ(Tick(s), TickAction::NOTHING);
            // The one repeat is used up, so the same two ticks now end the re-read, and the
            // partial held before stays as it was.
            EXPECT_EQ(Tick(s), TickAction::REREAD_TIMED_OUT);
            EXPECT_EQ(r.LastStep(), before);
            EXPECT_EQ(s.currentMidiRequest, R::NONE);
        }
        EXPECT_TRUE(r.module.rejected.empty());
    }
}

TEST(ReadShortReplies, AFirstReadWhoseReplyStaysShortEndsAsASilentOneDoes) {
    sim::SimulatedModule module;
    ASSERT_EQ(module.LoadTone(0, 87, 64, 0), "");
    EditState s;
    s.edit_State = Edit_State::NONE;
    const Bytes toneType = QueryToneType(s);
    const ReplyResult common = OnMessage(s, Answer(module, toneType));
    ASSERT_EQ(common.outcome, ReplyOutcome::NEXT_REQUEST);
    // Two passes: the first uses the request OnMessage returned, while the empty entry stands for
    // the repeat that AskAgain supplies once the tick has called for it.
    for (const Bytes& request : {common.next, Bytes{}}) {
        const Bytes ask = request.empty() ? AskAgain(s) : request;
        EXPECT_EQ(ask, common.next);
        EXPECT_EQ(OnMessage(s, CutShort(Answer(module, ask))).outcome, ReplyOutcome::IGNORED);
        // A short common block must not even create the tone, so no half-filled one can be seen.
        EXPECT_FALSE(s.tone.pCMSynthTone.has_value());
        EXPECT_EQ(Tick(s), TickAction::NOTHING);
        // The first pass ends in a repeat, the second in the first read's time-out, since no page
        // exists yet to go back to.
        EXPECT_EQ(Tick(s), request.empty() ? TickAction::FIRST_READ_TIMED_OUT : TickAction::ASK_AGAIN);
    }
    EXPECT_TRUE(module.rejected.empty());
}

}  // namespace
}  // namespace velmora::editor
