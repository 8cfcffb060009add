// The studio-set read against the simulated module, without the page: which requests leave and in
// what order, what counts as a reply, and what a silent module leads to.
#include "core/sysex.h"
#include "model/parameter_table.h"
#include "sim/simulated_module.h"
#include "studioset/read_cycle.h"
#include "support/qt_test_env.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace velmora::studioset {
namespace {

using core::Address;
using core::Bytes;

struct Rq {
    Address address;
    std::uint32_t size;
    bool operator==(const Rq&) const = default;
};

std::string Text(const Rq& r) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%02X %02X %02X %02X size %u", r.address[0], r.address[1], r.address[2],
                  r.address[3], r.size);
    return buffer;
}

Address A(int a, int b, int c, int d) {
    return {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
            static_cast<std::uint8_t>(d)};
}

// The full read as the module lays it out, written down here on its own.
std::vector<Rq> FullRead(bool systemCommon, Rq toneName) {
    // With the system common block the list has 1 + 5 + 16 + 1 + 16 + 16 = 55 entries, without it
    // 54. The tests below use positions in the longer list: entry 2 is 18 00 00 00 and entries 7
    // to 22 are the part blocks, so entry 9 is part 3 and entry 10 is part 4.
    std::vector<Rq> r;
    if (systemCommon) r.push_back({A(0x02, 0, 0, 0), 0x2F});
    r.push_back({A(0x18, 0, 0x00, 0), 0x54});
    r.push_back({A(0x18, 0, 0x04, 0), 0x54});
    r.push_back({A(0x18, 0, 0x06, 0), 0x63});
    r.push_back({A(0x18, 0, 0x08, 0), 0x10});
    r.push_back({A(0x18, 0, 0x09, 0), 0x07});
    for (int p = 0; p < 16; ++p) r.push_back({A(0x18, 0, 0x20 + p, 0), 0x4D});
    // The name's address depends on the tone the part plays, which the part block holds, so this
    // request can't come before the part blocks.
    r.push_back(toneName);
    for (int c = 0; c < 16; ++c) r.push_back({A(0x18, 0, 0x10 + c, 0), 0x01});
    for (int p = 0; p < 16; ++p) r.push_back({A(0x18, 0, 0x50 + p, 0), 0x08});
    return r;
}

// A read cycle whose sends reach the simulated module at once; its answers wait in `replies` until
// Deliver hands them over, so a test can put other messages between them.
struct Harness {
    sim::SimulatedModule module;
    PageModel model;
    std::vector<Bytes> sent;
    std::deque<Bytes> replies;
    std::set<std::size_t> silentAt;  // requests (from 1) the module does not answer
    bool linkUp = true;
    std::vector<ReadKind> finished;
    std::vector<std::pair<ReadKind, bool>> timeouts;
    // Declared last because the send function uses the members above: they are built before the
    // cycle and destroyed after it. A refused send leaves no trace in `sent`, so request numbers
    // count only what left.
    ReadCycle cycle{model, [this](const Bytes& m) {
                        if (!linkUp) return false;
                        sent.push_back(m);
                        // The request is already in `sent` here, so size() is its own number
                        // counted from 1. A silent one still returns true: to the cycle it was
                        // sent and simply gets no answer.
                        if (silentAt.count(sent.size()) == 0)
                            module.Receive(m, [this](const platform::MidiMessage& r) { replies.push_back(r); });
                        return true;
                    }};

    Harness() {
        QObject::connect(&cycle, &ReadCycle::Finished, [this](ReadKind k) { finished.push_back(k); });
        QObject::connect(&cycle, &ReadCycle::TimedOutWaiting,
                         [this](ReadKind k, bool answered) { timeouts.emplace_back(k, answered); });
    }
    // Hands over the module's answers; `before` sees each one first, with the count of requests sent.
    void Deliver(const std::function<void(std::size_t, const Bytes&)>& before = {}) {
        // Each Reply may make the cycle send its next request, whose answer lands in this queue,
        // so one call carries a read to its end or to the first request left unanswered.
        while (!replies.empty()) {
            // A copy, since pop_front destroys the element. The reply is off the queue before
            // `before` and Reply run, so answers they cause line up behind those still waiting.
            const Bytes r = replies.front();
            replies.pop_front();
            if (before) before(sent.size(), r);
            cycle.Reply(r);
        }
    }
    std::vector<Rq> Requests() const {
        std::vector<Rq> out;
        for (const auto& m : sent) {
            EXPECT_EQ(m.size(), core::RQ1_BYTES);
            EXPECT_EQ(m[6], core::COMMAND_RQ1);
            // The request carries its address in bytes 7 to 10 and its size in the four bytes
            // after that, seven bits to a byte.
            out.push_back({A(m[7], m[8], m[9], m[10]), core::SevenBitValue(std::span(m).subspan(11, 4))});
        }
        return out;
    }
    // Runs when a harness goes out of scope, so a request the module refused fails the test even
    // when no expectation looked for it.
    ~Harness() { EXPECT_TRUE(module.rejected.empty()) << (module.rejected.empty() ? "" : module.rejected[0].reason); }
};

void ExpectRequests(const Harness& h, const std::vector<Rq>& expected) {
    const auto got = h.Requests();
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "request " << i + 1 << ": " << Text(got[i]);
}

TEST(StudioSetReadCycle, AsksEachBlockOnceInTheModulesOrderAndWaitsForNothingElse) {
    struct Case {
        const char* name;
        std::function<void(Harness&)> setUp;
        std::function<bool(ReadCycle&)> start;
        ReadKind kind;
        std::vector<Rq> expected;
    };
    const Rq pcmName0{A(0x19, 0x00, 0, 0), 12};
    // The tone name addresses follow from the part and the tone type. Each part lies 0x20 further
    // in the second byte, which carries into the first at 0x80. Part 6 has index 5: 5 * 0x20 =
    // 0xA0, so 0x19 becomes 0x1A with 0x20 left, and the acoustic tone adds 0x02, giving 1A 22.
    const std::vector<Case> cases = {
        {"identity", [](Harness&) {}, [](ReadCycle& c) { return c.ReadIdentity(); }, ReadKind::IDENTITY,
         {{A(0x01, 0, 0, 0x04), 3}}},
        {"full read, part 1 shown with a PCM synth tone",
         [](Harness& h) { ASSERT_EQ(h.module.LoadTone(0, 87, 64, 0), ""); },
         [](ReadCycle& c) { return c.ReadAll(true); }, ReadKind::FULL,
         FullRead(true, pcmName0)},
        {"another studio set, part 6 with a SuperNATURAL acoustic tone",
         [](Harness& h) {
             ASSERT_EQ(h.module.LoadTone(5, 89, 64, 0), "");
             // Names the part whose tone name a full read asks for; left alone, it would be part 1
             // as in the case above.
             h.model.state.currentPart = 5;
         },
         [](ReadCycle& c) { return c.ReadAll(false); }, ReadKind::FULL_FROM_COMMON, FullRead(false, {A(0x1A, 0x22, 0, 0), 16})},
        {"part 16 with a PCM drum kit",
         [](Harness& h) { ASSERT_EQ(h.module.LoadTone(15, 86, 64, 0), ""); },
         [](ReadCycle& c) { return c.ReadPart(15); }, ReadKind::PART,
         {{A(0x18, 0, 0x2F, 0), 0x4D}, {A(0x1C, 0x70, 0, 0), 12}, {A(0x18, 0, 0x1F, 0), 1}, {A(0x18, 0, 0x5F, 0), 8}}},
        {"part 4 receiving on channel 1, with a SuperNATURAL synth tone",
         [](Harness& h) {
             ASSERT_EQ(h.module.LoadTone(3, 95, 64, 0), "");
             // Offset 0 of the part's block holds its receive channel, counted from 0. With
             // channel 1 set, the third request goes to 18 00 10 00 instead of 18 00 13 00, while
             // the last still follows the part, 18 00 53 00.
             ASSERT_TRUE(h.module.SetParameterValue(A(0x18, 0, 0x23, 0), 0));
         },
         [](ReadCycle& c) { return c.ReadPart(3); }, ReadKind::PART,
         {{A(0x18, 0, 0x23, 0), 0x4D}, {A(0x19, 0x61, 0, 0), 12}, {A(0x18, 0, 0x10, 0), 1}, {A(0x18, 0, 0x53, 0), 8}}},
        {"the tone name of part 9 alone (its SuperNATURAL acoustic tone)", [](Harness&) {}, [](ReadCycle& c) { return c.ReadToneName(8); },
         ReadKind::TONE_NAME, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        c.setUp(h);
        if (c.kind == ReadKind::TONE_NAME) {
            // The name's address follows the part block as read: part 9's is read first.
            ASSERT_TRUE(h.cycle.ReadPart(8));
            h.Deliver();
            // Drops the part read's four requests, so the comparison below sees the name request
            // alone. `finished` keeps the part read's entry, which is why its last element is
            // checked.
            h.sent.clear();
        }
        ASSERT_TRUE(c.start(h.cycle));
        h.Deliver();
        if (c.kind == ReadKind::TONE_NAME) ExpectRequests(h, {{A(0x1B, 0x02, 0, 0), 16}});
        else ExpectRequests(h, c.expected);
        EXPECT_FALSE(h.cycle.Running());
        ASSERT_FALSE(h.finished.empty());
        EXPECT_EQ(h.finished.back(), c.kind);
        EXPECT_TRUE(h.timeouts.empty());
    }
}

TEST(StudioSetReadCycle, FullReadFillsEveryBlockAndTheShownPartsToneName) {
    Harness h;
    ASSERT_EQ(h.module.LoadTone(0, 89, 64, 0), "");  // a SuperNATURAL acoustic tone: 16 characters
    ASSERT_TRUE(h.cycle.ReadAll(true));
    h.Deliver();
    const auto& set = h.model.set;
    for (const auto block : model::kStudioSetBlocks)
        for (int i = 0; i < model::CountOf(block); ++i) {
            EXPECT_TRUE(set.Holds(block, i)) << model::MapBlockOf(block) << " " << i;
            EXPECT_TRUE(set.Data(block, i)->Complete()) << model::MapBlockOf(block) << " " << i;
        }
    ASSERT_TRUE(h.model.toneNames[0]);
    EXPECT_EQ(*h.model.toneNames[0], h.module.PartToneName(0));
    EXPECT_EQ(h.model.toneNames[0]->size(), 16u);
    EXPECT_EQ(h.model.set.PartPhaseLock(0), false);
}

TEST(StudioSetReadCycle, TakesOnlyTheWholeReplyFromTheAddressAsked) {
    Harness clean;
    ASSERT_TRUE(clean.cycle.ReadAll(true));
    clean.Deliver();

    Harness h;
    ASSERT_TRUE(h.cycle.ReadAll(true));
    const Bytes stray = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};  // a universal SysEx, no Roland one
    const std::uint8_t otherData[] = {0x05, 0x01};
    const Bytes elsewhere = core::SystemExclusiveDT1Message(A(0x18, 0, 0x20, 0), otherData);
    int split = 0;
    h.Deliver([&](std::size_t requests, const Bytes& reply) {
        const auto data = std::span(reply).subspan(core::DT1_DATA_START, reply.size() - core::DT1_OVERHEAD_BYTES);
        const Address asked = A(reply[7], reply[8], reply[9], reply[10]);
        switch (requests) {
            case 2:  // common: a stray message and a DT1 from a part block first
                EXPECT_FALSE(h.cycle.Reply(stray));
                EXPECT_FALSE(h.cycle.Reply(elsewhere));
                break;
            case 3: {  // chorus: a short reply from the address asked, then the whole one
                // 10 of the block's 84 bytes. Reply returns true because the message belongs to
                // the address asked, yet the request stays open until the whole block, delivered
                // next, starts it anew.
                const Bytes shortReply = core::SystemExclusiveDT1Message(asked, data.first(10));
                EXPECT_TRUE(h.cycle.Reply(shortReply));
                EXPECT_EQ(h.sent.size(), 3u);  // not taken: no next request yet
                break;
            }
            case 9: {  // part 3 in two pieces, the second from where the first ended, then again whole
                // 0x28 is 40, the length of the first piece. The block has 0x4D = 77 bytes, so the
                // second piece brings the remaining 37.
                const std::uint8_t second[] = {0x18, 0x00, 0x22, 0x28};
                EXPECT_TRUE(h.cycle.Reply(core::SystemExclusiveDT1Message(asked, data.first(40))));
                // Between them, messages that run past the block asked: neither starts the reply
                // anew nor goes on with it.
                Bytes longer(data.begin(), data.end());
                // 85 bytes against the block's 77; from offset 40 on that is 45 bytes where 37 are
                // missing. The filler stays below 0x80, as SysEx data bytes must.
                longer.resize(data.size() + 8, 0x5A);
                EXPECT_FALSE(h.cycle.Reply(core::SystemExclusiveDT1Message(asked, longer)));
                EXPECT_FALSE(h.cycle.Reply(core::SystemExclusiveDT1Message(second, std::span(longer).subspan(40))));
                // Completes the block, so request 10 leaves at once. The whole reply that Deliver
                // then hands over comes from an address no longer asked for and is passed over.
                EXPECT_TRUE(h.cycle.Reply(core::SystemExclusiveDT1Message(second, data.subspan(40))));
                ++split;
                break;
            }
            default: break;
        }
    });
    EXPECT_EQ(split, 1);
    // The whole reply of part 3 after its pieces were taken is the next request's no more.
    EXPECT_EQ(h.Requests(), clean.Requests());
    EXPECT_EQ(h.model.set, clean.model.set);
    EXPECT_EQ(h.model.toneNames, clean.model.toneNames);
    ASSERT_EQ(h.finished, std::vector<ReadKind>{ReadKind::FULL});
    // While no read runs, nothing is a reply.
    EXPECT_FALSE(h.cycle.Reply(elsewhere));
}

TEST(StudioSetReadCycle, SilentModuleTimesOutAndTryAgainAsksThePendingBlockAgain) {
    Harness h;
    h.cycle.timeoutMs = 30;
    h.silentAt = {10};  // part 4
    ASSERT_TRUE(h.cycle.ReadAll(true));
    h.Deliver();
    EXPECT_TRUE(h.cycle.Running());
    EXPECT_EQ(h.sent.size(), 10u);
    ASSERT_TRUE(test::RunUntil([&] { return h.cycle.TimedOut(); }, 2000));
    ASSERT_EQ(h.timeouts.size(), 1u);
    // The flag is true because earlier requests of this read were answered, unlike the first
    // request in the next test.
    EXPECT_EQ(h.timeouts[0], std::make_pair(ReadKind::FULL, true));
    EXPECT_TRUE(h.finished.empty());
    ASSERT_TRUE(h.cycle.TryAgain());
    ASSERT_EQ(h.sent.size(), 11u);
    // The repeat is request 11, byte for byte request 10. Only number 10 is in `silentAt`, so this
    // one is answered; the total becomes 55 + 1 = 56.
    EXPECT_EQ(h.sent[10], h.sent[9]);
    h.Deliver();
    EXPECT_EQ(h.finished, std::vector<ReadKind>{ReadKind::FULL});
    EXPECT_EQ(h.sent.size(), 56u);
    EXPECT_EQ(h.timeouts.size(), 1u);
    EXPECT_FALSE(h.cycle.TryAgain());  // nothing pending
}

TEST(StudioSetReadCycle, AFirstRequestWithoutAnyAnswerSaysSoAndALostLinkSendsNothing) {
    Harness h;
    h.cycle.timeoutMs = 20;
    h.silentAt = {1};
    ASSERT_TRUE(h.cycle.ReadIdentity());
    ASSERT_TRUE(test::RunUntil([&] { return !h.timeouts.empty(); }, 2000));
    EXPECT_EQ(h.timeouts[0], std::make_pair(ReadKind::IDENTITY, false));
    h.cycle.Stop();

    Harness lost;
    lost.linkUp = false;
    int notSent = 0;
    QObject::connect(&lost.cycle, &ReadCycle::NotSent, [&] { ++notSent; });
    ASSERT_TRUE(lost.cycle.ReadAll(true));
    // The read counts as started although its first send failed: ReadAll returns true, and the
    // failure comes as the signal and the stalled state.
    EXPECT_EQ(notSent, 1);
    EXPECT_TRUE(lost.cycle.Stalled());
    lost.linkUp = true;
    ASSERT_TRUE(lost.cycle.TryAgain());
    lost.Deliver();
    EXPECT_EQ(lost.finished, std::vector<ReadKind>{ReadKind::FULL});
    EXPECT_EQ(lost.sent.size(), 55u);
}

TEST(StudioSetReadCycle, RefusesAnotherReadWhileOneRunsAndPartsOutsideTheSixteen) {
    Harness h;
    EXPECT_FALSE(h.cycle.ReadPart(-1));
    EXPECT_FALSE(h.cycle.ReadPart(16));
    EXPECT_FALSE(h.cycle.ReadToneName(16));
    EXPECT_TRUE(h.sent.empty());
    ASSERT_TRUE(h.cycle.ReadAll(true));
    EXPECT_FALSE(h.cycle.ReadPart(3));
    EXPECT_FALSE(h.cycle.ReadAll(false));
    EXPECT_FALSE(h.cycle.ReadIdentity());
    EXPECT_EQ(h.sent.size(), 1u);
    h.Deliver();
    EXPECT_EQ(h.sent.size(), 55u);
}

TEST(StudioSetReadCycle, ToneNamesOfUserTonesAtTheirLengthAndNoneForABankWithoutTone) {
    Harness h;
    ASSERT_TRUE(h.module.SetUserToneName(sim::ToneType::PCM_SYNTH_TONE, 3, "My Own Pad  "));
    ASSERT_EQ(h.module.LoadTone(2, 87, 0, 3), "");  // a user tone: no catalogue row unless scanned
    ASSERT_TRUE(h.cycle.ReadPart(2));
    h.Deliver();
    ASSERT_TRUE(h.model.toneNames[2]);
    EXPECT_EQ(*h.model.toneNames[2], "My Own Pad  ");
    EXPECT_EQ(h.model.set.PartMainSettings[2]->ToneBankSelectMSB, 87);
    EXPECT_EQ(h.model.set.PartMainSettings[2]->ToneProgramNumber, 3);

    // A part block whose bank select names no tone type: no name to ask for, and none shown.
    h.sent.clear();
    const int msbAt = model::MapPosition("NEFP_PAT_BS_MSB").value();
    ASSERT_TRUE(h.cycle.ReadPart(7));
    h.Deliver([&](std::size_t requests, const Bytes& reply) {
        // Alters the part block's answer alone. Once the altered one is taken, the true one that
        // Deliver passes on is no longer asked for, so the model keeps bank 1.
        if (requests != 1) return;
        Bytes odd = reply;
        odd[core::DT1_DATA_START + static_cast<std::size_t>(msbAt)] = 1;
        // The changed byte no longer matches the old checksum, so it is worked out again before
        // the message is handed over.
        core::CheckSum(odd);
        EXPECT_TRUE(h.cycle.Reply(odd));
    });
    ExpectRequests(h, {{A(0x18, 0, 0x27, 0), 0x4D}, {A(0x18, 0, 0x17, 0), 1}, {A(0x18, 0, 0x57, 0), 8}});
    EXPECT_FALSE(h.model.toneNames[7]);
    EXPECT_EQ(h.model.set.PartMainSettings[7]->ToneBankSelectMSB, 1);
}

TEST(StudioSetReadCycle, IdentityTakesOnlyAUserStudioSet) {
    struct Case {
        std::vector<std::uint8_t> data;
        std::optional<int> index;
    };
    // A user studio set is 85, 0 and a number from 0 to 63. The cases test both ends, 64 just past
    // the end, and a wrong value in each of the first two bytes.
    const std::vector<Case> cases = {{{85, 0, 0}, 0}, {{85, 0, 63}, 63}, {{85, 0, 64}, std::nullopt},
                                     {{85, 1, 5}, std::nullopt}, {{87, 0, 5}, std::nullopt}};
    for (const auto& c : cases) {
        PageModel model;
        model.studioSetIndex = 9;
        int sends = 0;
        ReadCycle cycle(model, [&](const Bytes&) { return ++sends > 0; });
        ASSERT_TRUE(cycle.ReadIdentity());
        // A refused identity is still the reply to the request: the read ends, the index is
        // emptied and nothing is asked again.
        EXPECT_TRUE(cycle.Reply(core::SystemExclusiveDT1Message(A(0x01, 0, 0, 0x04), c.data)));
        EXPECT_FALSE(cycle.Running());
        EXPECT_EQ(model.studioSetIndex, c.index) << int(c.data[0]) << " " << int(c.data[1]) << " " << int(c.data[2]);
        EXPECT_EQ(cycle.identityRefused, !c.index.has_value());
        EXPECT_EQ(sends, 1);
    }
}

}  // namespace
}  // namespace velmora::studioset
