// Storing and deleting a studio set, without the bar: the name as it is sent, the exact messages,
// and the controller that counts a store or delete as done only when the module answers the
// request behind it with the name it should now hold.
#include "storage_fixture.h"

#include "core/midi.h"
#include "studioset/storage/studio_set_store.h"
#include "support/qt_test_env.h"

#include <QSignalSpy>

#include <chrono>
#include <vector>

namespace velmora::studioset {
namespace {

core::Bytes Hex(std::initializer_list<int> bytes) {
    core::Bytes out;
    for (const int b : bytes) out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

TEST(StudioSetStoreName, IsSixteenPrintableCharactersWhateverArrives) {
    const struct {
        std::u32string typed;
        std::string sent;
    } cases[] = {
        {U"Piano1", "Piano1          "},
        {U"", "                "},
        {U"Exactly16Letters", "Exactly16Letters"},
        {U"Twenty characters!!!", "Twenty character"},
        {U"Caf\u00e9 \u266b", "Caf? ?          "},
        {U"Tab\there\nnew\x7f", "Tab?here?new?   "},
        {U"\U0001F3B9 keys", "? keys          "},
    };
    for (const auto& c : cases) EXPECT_EQ(StoredStudioSetName(c.typed), c.sent);
}

TEST(StudioSetStoreName, EmptySlotsAndEntries) {
    EXPECT_TRUE(IsEmptySlotName("INIT STUDIO     "));
    EXPECT_TRUE(IsEmptySlotName("INIT STUDIO 2"));
    EXPECT_FALSE(IsEmptySlotName(" INIT STUDIO"));
    EXPECT_FALSE(IsEmptySlotName("init studio     "));
    EXPECT_EQ(SlotEntry(4, "Piano1          "), "05 Piano1          ");
    EXPECT_EQ(SlotEntry(63, "x"), "64 x");
}

TEST(StudioSetStoreMessages, AreExactlyTheNameTheStoreRequestAndTheConfirmingRequest) {
    const auto store = StudioSetStoreMessages(4, "Piano1          ");
    ASSERT_EQ(store.size(), 3u);
    core::Bytes name = Hex({0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x18, 0x00, 0x00, 0x00});
    for (const char c : std::string("Piano1          ")) name.push_back(static_cast<std::uint8_t>(c));
    name.push_back(core::RolandChecksum(std::span<const std::uint8_t>(name).subspan(7)));
    name.push_back(0xF7);
    EXPECT_EQ(store[0], name);
    EXPECT_EQ(store[1], Hex({0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x11, 0x0F, 0x00, 0x10, 0x00, 0x55, 0x00, 0x04, 0x7F, 0x09, 0xF7}));
    EXPECT_EQ(store[2], Hex({0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x11, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x58, 0xF7}));

    const auto del = StudioSetDeleteMessages(0, "My set          ");
    ASSERT_EQ(del.size(), 4u);
    EXPECT_EQ(del[0], Hex({0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x18, 0x00, 0x00, 0x00, 0x49, 0x4E, 0x49, 0x54, 0x20,
                           0x53, 0x54, 0x55, 0x44, 0x49, 0x4F, 0x20, 0x20, 0x20, 0x20, 0x20, 0x1C, 0xF7}));
    EXPECT_EQ(del[1], Hex({0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x11, 0x0F, 0x00, 0x10, 0x00, 0x55, 0x00, 0x00, 0x7F, 0x0D, 0xF7}));
    EXPECT_EQ(del[2], store[2]);
    EXPECT_EQ(del[3], StudioSetNameMessage("My set          "));
    for (const auto& m : del) EXPECT_FALSE(m[6] == 0x11 && m[7] == 0x0F && m[9] != 0x10) << "no request to 0F 00 s 00";

    EXPECT_EQ(StudioSetStoreRequest(63).at(15), 0x4E);
    EXPECT_TRUE(StudioSetStoreRequest(64).empty());
    EXPECT_TRUE(StudioSetStoreRequest(-1).empty());
    EXPECT_TRUE(StudioSetNameMessage("seventeen letters").empty()) << "never more than the name's bytes";
}

// The controller over a module that answers at once, or not at all.
struct StoreOverModule : testing::Test {
    sim::SimulatedModule module;
    std::vector<core::Bytes> sent;
    std::vector<core::Bytes> answers;
    bool answer = true;
    StudioSetStore store{[this](const core::Bytes& m) {
                             sent.push_back(m);
                             module.Receive(m, [this](const platform::MidiMessage& r) {
                                 if (answer) answers.push_back(r);
                             });
                             return true;
                         },
                         nullptr, 200};
    void TearDown() override { test::ExpectNothingRejected(module); }
};

TEST_F(StoreOverModule, DoneOnlyWhenTheModuleAnswersWithTheStoredName) {
    QSignalSpy done(&store, &StudioSetStore::Done);
    QSignalSpy failed(&store, &StudioSetStore::Failed);
    ASSERT_TRUE(store.Store(4, "Piano1          "));
    EXPECT_TRUE(store.Waiting());
    EXPECT_EQ(done.count(), 0);
    EXPECT_FALSE(store.Store(5, "Other           ")) << "one at a time";
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(store.Reply(Hex({0xF0, 0x41, 0x10, 0x00, 0x00, 0x64, 0x12, 0x18, 0x00, 0x20, 0x00, 0x01, 0x47, 0xF7})));
    EXPECT_TRUE(store.Reply(answers[0]));
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done[0][0].toInt(), 4);
    EXPECT_EQ(done[0][1].toString(), QStringLiteral("Piano1          "));
    EXPECT_FALSE(done[0][2].toBool());
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(module.UserStudioSetName(4), "Piano1          ");
    EXPECT_EQ(sent, StudioSetStoreMessages(4, "Piano1          "));

    // The module holds the whole set in the slot: choosing another set and then this one again (as
    // the name scan does, on channel 16) brings back every block, and the name answers the RQ1.
    const auto held = test::ModuleBlocks(module);
    const auto choose = [&](int slot) {
        for (const core::Bytes& m : {Hex({0xBF, 0x00, 0x55}), Hex({0xBF, 0x20, 0x00}), Hex({0xCF, slot})})
            module.Receive(m, [](const platform::MidiMessage&) {});
    };
    choose(0);
    EXPECT_EQ(module.Text({0x18, 0x00, 0x00, 0x00}), "INIT STUDIO     ");
    choose(4);
    EXPECT_EQ(test::ModuleBlocks(module), held);
    std::optional<std::string> name;
    module.Receive(CurrentNameRequest(), [&](const platform::MidiMessage& r) { name = CurrentNameAnswer(r); });
    EXPECT_EQ(name, "Piano1          ");

    answers.clear();
    ASSERT_TRUE(store.Delete(4, "Piano1          "));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(store.Reply(answers[0]));
    ASSERT_EQ(done.count(), 2);
    EXPECT_EQ(done[1][1].toString(), QStringLiteral("INIT STUDIO     "));
    EXPECT_TRUE(done[1][2].toBool());
    EXPECT_EQ(module.UserStudioSetName(4), "INIT STUDIO     ");
    EXPECT_EQ(module.Text({0x18, 0x00, 0x00, 0x00}), "Piano1          ") << "the current set's name is put back";
}

TEST_F(StoreOverModule, WithoutTheAnswerOrWithAnotherNameItFails) {
    QSignalSpy done(&store, &StudioSetStore::Done);
    QSignalSpy failed(&store, &StudioSetStore::Failed);
    answer = false;
    ASSERT_TRUE(store.Store(2, "Lost            "));
    ASSERT_TRUE(velmora::test::RunUntil([&] { return failed.count() == 1; }, 2000));
    EXPECT_FALSE(store.Waiting());
    EXPECT_EQ(done.count(), 0);

    answer = true;
    answers.clear();
    ASSERT_TRUE(store.Store(2, "Right           "));
    ASSERT_EQ(answers.size(), 1u);
    core::Bytes other = answers[0];
    other[11] = 'W';
    core::CheckSum(other);
    EXPECT_TRUE(store.Reply(other));
    EXPECT_EQ(failed.count(), 2);
    EXPECT_EQ(done.count(), 0);
    EXPECT_FALSE(store.Reply(answers[0])) << "nothing waits any more";
}

// The controller over a module whose answers the test hands back when it likes, and over an output
// port's clock that stands still unless the test moves it.
struct StoreOverClock : testing::Test {
    sim::SimulatedModule module;
    std::chrono::microseconds now{0};
    core::SendClock clock{[this] { return now; }};
    std::vector<core::Bytes> answers;  // what the module answered, not handed back yet
    int leaving = -1;                  // how many more messages leave the program; -1: all
    StudioSetStore store{[this](const core::Bytes& m) {
                             if (leaving == 0) return false;
                             if (leaving > 0) --leaving;
                             clock.Sent(m);
                             module.Receive(m, [this](const platform::MidiMessage& r) { answers.push_back(r); });
                             return true;
                         },
                         nullptr, 100, [this] { return &clock; }};
    QSignalSpy done{&store, &StudioSetStore::Done};
    QSignalSpy late{&store, &StudioSetStore::ConfirmedLate};
    QSignalSpy failed{&store, &StudioSetStore::Failed};
    QSignalSpy notConfirmed{&store, &StudioSetStore::NotConfirmed};
    bool TimedOut() { return velmora::test::RunUntil([&] { return !store.Waiting(); }, 3000); }
    void TearDown() override { test::ExpectNothingRejected(module); }
};

TEST_F(StoreOverClock, TheWaitStartsWhenTheRequestCanHaveLeft) {
    // A second of the DIN wire is queued before the store.
    clock.Sent(std::vector<std::uint8_t>(3125, 0));
    ASSERT_TRUE(store.Store(3, "Queued          "));
    velmora::test::RunFor(600);
    EXPECT_TRUE(store.Waiting()) << "still behind the queued second";
    ASSERT_TRUE(TimedOut());
    ASSERT_EQ(notConfirmed.count(), 1);
    EXPECT_EQ(notConfirmed[0][0].toInt(), 3);
    EXPECT_EQ(failed.count(), 1);
}

TEST_F(StoreOverClock, ALateAnswerCountsOnlyUntilAnotherRequestForTheName) {
    for (const bool requestBetween : {false, true}) {
        SCOPED_TRACE(requestBetween);
        answers.clear();
        late.clear();
        ASSERT_TRUE(store.Store(5, "Late            "));
        ASSERT_TRUE(TimedOut());
        ASSERT_EQ(answers.size(), 1u);
        const core::Bytes answer = answers[0];
        // Another reader asks for the same name (its own answer would follow the late one).
        if (requestBetween) clock.Sent(CurrentNameRequest());
        EXPECT_TRUE(store.Reply(answer)) << "taken, counted or not";
        EXPECT_EQ(late.count(), requestBetween ? 0 : 1);
        if (!requestBetween) {
            EXPECT_EQ(late[0][0].toInt(), 5);
            EXPECT_EQ(late[0][1].toString(), QStringLiteral("Late            "));
            EXPECT_FALSE(late[0][2].toBool());
        }
        EXPECT_FALSE(store.Reply(answer)) << "one answer per request";
    }
    EXPECT_EQ(done.count(), 0);
}

// A store or delete whose confirming request did not leave after its store request may have written
// its slot: an answer still owed to an earlier store into that slot was asked before it and tells
// nothing of what the slot holds now. Into another slot, or with the store request kept back, the
// earlier answer still confirms its own store.
TEST_F(StoreOverClock, ALateAnswerDoesNotCountOverALaterWriteOfItsSlotNobodyAskedAbout) {
    struct Case {
        int slot;      // of the second store
        bool deleted;  // the second is a delete
        int leaving;   // of its messages; the third is the confirming request
        bool counts;
    };
    for (const Case c : {Case{5, false, 2, false}, Case{5, true, 2, false}, Case{5, false, 1, true},
                         Case{6, false, 2, true}}) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << (c.deleted ? " delete" : " store") << ", " << c.leaving
                                        << " leave");
        answers.clear();
        late.clear();
        notConfirmed.clear();
        ASSERT_TRUE(store.Store(5, "Earlier         "));
        ASSERT_TRUE(TimedOut());
        ASSERT_EQ(answers.size(), 1u);
        leaving = c.leaving;
        EXPECT_FALSE(c.deleted ? store.Delete(c.slot, "Earlier         ") : store.Store(c.slot, "Later           "));
        leaving = -1;
        EXPECT_FALSE(store.Waiting());
        EXPECT_EQ(notConfirmed.count(), c.leaving == 2 ? 2 : 1) << "the second is not confirmed once its store request left";

        EXPECT_TRUE(store.Reply(answers[0])) << "taken, counted or not";
        ASSERT_EQ(late.count(), c.counts ? 1 : 0) << "slot 5 holds \"" << module.UserStudioSetName(5) << '"';
        if (c.counts) {
            EXPECT_EQ(late[0][0].toInt(), 5);
            EXPECT_EQ(late[0][1].toString().toStdString(), module.UserStudioSetName(5));
        } else {
            EXPECT_NE(module.UserStudioSetName(5), "Earlier         ") << "the case writes the slot";
        }
    }
    EXPECT_EQ(done.count(), 0);
}

// The module answers in order: an answer owed to a store whose wait ran out comes before the next
// one's and does not confirm it; one that never comes does not hold up the stores after it.
TEST_F(StoreOverClock, EachAnswerGoesToItsOwnStore) {
    ASSERT_TRUE(store.Store(1, "First           "));
    ASSERT_TRUE(TimedOut());
    ASSERT_TRUE(store.Store(2, "Second          "));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(store.Reply(answers[0]));
    EXPECT_TRUE(store.Waiting()) << "the first store's answer is not the second's";
    EXPECT_EQ(done.count(), 0);
    EXPECT_TRUE(store.Reply(answers[1]));
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done[0][0].toInt(), 2);

    // The third store's answer is lost for good; the fourth's still confirms the fourth.
    answers.clear();
    ASSERT_TRUE(store.Store(3, "Third           "));
    ASSERT_TRUE(TimedOut());
    ASSERT_TRUE(store.Store(4, "Fourth          "));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(store.Reply(answers[1]));
    ASSERT_EQ(done.count(), 2);
    EXPECT_EQ(done[1][0].toInt(), 4);
    EXPECT_FALSE(store.Reply(answers[0])) << "after the fourth's answer the third's cannot come";
    EXPECT_EQ(late.count(), 0);
}

TEST(StudioSetStoreSend, AFailedSendLeavesNothingWaiting) {
    int calls = 0;
    StudioSetStore store([&](const core::Bytes&) { return ++calls < 2; });
    EXPECT_FALSE(store.Store(1, "Name            "));
    EXPECT_FALSE(store.Waiting());
    EXPECT_EQ(calls, 2) << "nothing is sent after the failed message";
}

// A delete's last message (the current set's name put back) comes after the confirming request:
// the store request has reached the module, so the answer still decides whether the slot is empty.
TEST(StudioSetStoreSend, AFailureAfterTheConfirmingRequestStillWaitsForItsAnswer) {
    int calls = 0;
    StudioSetStore store([&](const core::Bytes&) { return ++calls < 4; });
    EXPECT_TRUE(store.Delete(3, "My set          "));
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(store.Waiting());
}

}  // namespace
}  // namespace velmora::studioset
