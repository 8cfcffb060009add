// Tone files: the exact text of each record's file, whole tones saved from the simulated module and
// loaded back into another part, the one-partial form of older files, malformed files refused
// before anything is sent, and saves that fail without touching the old file.
#include "core/data_contract_xml.h"
#include "core/sysex.h"
#include "editor/mfx/mfx_ranges.h"
#include "editor/files/tone_file_blocks.h"
#include "editor/files/tone_file_io.h"
#include "editor/files/tone_file_members.h"
#include "editor/files/tone_file_records.h"
#include "sim/sim_backend.h"
#include "sim/sn_acoustic_instruments.h"
#include "support/odd_files.h"
#include "support/write_limit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <random>
#include <unistd.h>

namespace velmora::editor {
namespace {

using sim::SimulatedModule;
using sim::ToneType;

// A file that cannot be opened and an empty one give the same empty array. ExpectGolden makes use
// of that and takes an empty result as a file that is not there.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces whatever the file held. Fewer bytes accepted than given count as a failure, just like a
// file that cannot be opened.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// ---- the simulated module ----

void Send(SimulatedModule& module, const std::vector<core::Bytes>& messages) {
    // Delivers the messages in their order and ignores any reply. A refused message does not stop
    // the rest; it shows up in module.rejected, which the callers check afterwards.
    for (const auto& m : messages) module.Receive(m, [](const platform::MidiMessage&) {});
}

// Every parameter of the part's tone set to a random legal value, by DT1 as a panel edit would. An
// acoustic tone gets a random instrument of the module's, and its modify parameters random values
// within that instrument's ranges (the bytes it does not use, within the map's).
void Randomise(SimulatedModule& module, int part, ToneType type, std::mt19937& rng) {
    const auto& map = sim::MemoryMap::Get();
    const auto& instruments = sim::SnAcousticInstruments();
    // One instrument is drawn before the loop, because its number and its modify values must agree
    // within the tone. For the other tone types the pointer stays null, which also switches off
    // the special cases below.
    const sim::SnAcousticInstrument* instrument =
        type == ToneType::SUPERNATURAL_ACOUSTIC_TONE
            ? &instruments[std::uniform_int_distribution<std::size_t>(0, instruments.size() - 1)(rng)]
            : nullptr;
    for (const int i : map.ToneBlocks(part, type)) {
        const sim::Placement& placement = map.Placements()[static_cast<std::size_t>(i)];
        // The instrument's limits apply to this one kind of block. The tone's other blocks may
        // have parameters at the same offsets, and those keep the ranges of the map.
        const bool acoustic = instrument != nullptr && placement.type->id == "SNTC";
        for (const sim::Parameter& p : placement.type->parameters) {
            std::vector<std::uint8_t> bytes;
            int min = p.min, max = p.max;
            // Making both ends equal leaves the distribution a single value, so the bank and, on
            // the next line, the number come out as the drawn instrument's own.
            if (acoustic && p.offset == 0x20) min = max = instrument->bankSelectLsb;
            if (acoustic && p.offset == 0x21) min = max = instrument->number;
            // Modify parameter n lies at 0x21 + n, the first one at 0x22. An offset without a
            // match in the instrument's list keeps the range from the map.
            if (acoustic)
                for (const auto& m : instrument->modify)
                    if (p.offset == 0x21 + static_cast<std::uint32_t>(m.number)) min = m.min, max = m.max;
            if (p.encoding == sim::Encoding::ASCII) {
                // Printable characters only, from the blank to the tilde. They include the
                // ampersand and the angle brackets, so random names also exercise the escaping in
                // the tone files.
                std::uniform_int_distribution<int> c(32, 126);
                for (std::uint32_t k = 0; k < p.size; ++k) bytes.push_back(static_cast<std::uint8_t>(c(rng)));
            } else {
                std::uniform_int_distribution<int> v(min, max);
                bytes = p.Encode(v(rng));
            }
            const core::Address at = sim::FromLinear(placement.address + p.offset);
            // Sent as a message rather than stored directly, so the module checks each value; an
            // illegal one would appear in module.rejected.
            module.Receive(core::SystemExclusiveDT1Message(at, bytes), [](const platform::MidiMessage&) {});
        }
        // The MFX block's map allows every parameter far more than its MFX type does.
        const std::string& id = placement.type->id;
        if (id != "PF" && id != "RF" && id != "SNTF" && id != "SHPF" && id != "KF") continue;
        // The type was itself set at random in the loop above, as this block's first parameter, so
        // it has to be read back before the ranges that depend on it can be looked up.
        const int mfxType = module.ParameterValue(sim::FromLinear(placement.address)).value_or(0);
        for (int n = 0; n < 32; ++n) {
            // Not every type uses all 32 parameters. One without a range is passed over and keeps
            // what it holds.
            const auto range = MfxParameterRange(mfxType, n);
            if (!range) continue;
            std::uniform_int_distribution<int> v(range->min, range->max);
            // The parameters start 17 bytes into the block and take four bytes each, and the
            // module holds them raised by 32768, so a value of 5 is stored as 32773. A failed
            // ASSERT leaves only this function; the test that called it goes on.
            ASSERT_TRUE(module.SetParameterValue(
                sim::FromLinear(placement.address + 17 + 4 * n), 32768 + v(rng)));
        }
    }
}

// One request at a time, each sent when the reply to the one before has been stored.
template <class Record>
Record ReadWholeTone(SimulatedModule& module, int part, core::SimpleToneTypes type) {
    // Drives the read as the editor does: the reader names a request, the module answers it, and
    // the reader stores the answer and names the next. The loop ends when no request is pending,
    // either because the tone is complete or because a reply was not accepted.
    WholeToneRead<Record> read(type, part);
    core::Bytes request = read.Start();
    while (!request.empty()) {
        // Filled from within Receive but sent only in the next round, so the module is never
        // called again while it is still answering.
        core::Bytes next;
        module.Receive(request, [&](const platform::MidiMessage& reply) {
            if (read.OnMessage(reply) == WholeToneRead<Record>::Step::NEXT) next = read.Pending();
        });
        request = next;
    }
    // ASSERT cannot be used where a value is returned, so an incomplete read is reported here and
    // the record still goes back to the caller as far as it was filled.
    EXPECT_TRUE(read.Done()) << read.Remaining() << " blocks did not arrive";
    return read.record;
}

// ---- per record ----

struct PCMTraits {
    using Record = PCMData;
    // These traits let one test body run for five record types. The same tone type is named twice
    // because the editor's reader and the simulated module each have an enumeration of their own.
    static constexpr auto kType = core::SimpleToneTypes::PCM_SYNTH_TONE;
    static constexpr auto kSimType = ToneType::PCM_SYNTH_TONE;
    static constexpr int kMsb = 87;
    static ToneFileRead<Record> Load(const QString& path) { return LoadPCMFile(path); }
    static auto& All(Record& r) { return r.Partials; }
    static constexpr const char* kOlderFile = "pcm_synth_tone.pcm_xml";
    // Spelled as the older file holds it. With 12 characters it fills the whole name, so nothing
    // is added to it when it is sent.
    static constexpr const char* kOlderName = "Older Strngs";
    // Returns a reference, so the older-file test can empty the name in a record before comparing
    // all the rest.
    static std::string& Name(Record& r) { return r.ToneData->pCMSynthToneCommon.Name; }
};
struct PCMDTraits {
    using Record = PCMDData;
    static constexpr auto kType = core::SimpleToneTypes::PCM_DRUM_KIT;
    static constexpr auto kSimType = ToneType::PCM_DRUM_KIT;
    static constexpr int kMsb = 86;
    static ToneFileRead<Record> Load(const QString& path) { return LoadPCMDFile(path); }
    static auto& All(Record& r) { return r.Partials; }
    static constexpr const char* kOlderFile = "pcm_drum_kit.pcmd_xml";
    static constexpr const char* kOlderName = "Older Kit";
    static std::string& Name(Record& r) { return r.ToneData->pCMDrumKitCommon.Name; }
};
struct SNATraits {
    using Record = SNAData;
    static constexpr auto kType = core::SimpleToneTypes::SUPERNATURAL_ACOUSTIC_TONE;
    static constexpr auto kSimType = ToneType::SUPERNATURAL_ACOUSTIC_TONE;
    static constexpr int kMsb = 89;
    static ToneFileRead<Record> Load(const QString& path) { return LoadSNAFile(path); }
    static constexpr const char* kOlderFile = "sn_acoustic_tone.sna_xml";
    static constexpr const char* kOlderName = "Grand Piano";
    static std::string& Name(Record& r) { return r.ToneData->superNATURALAcousticToneCommon.Name; }
};
struct SNSTraits {
    using Record = SNSData;
    static constexpr auto kType = core::SimpleToneTypes::SUPERNATURAL_SYNTH_TONE;
    static constexpr auto kSimType = ToneType::SUPERNATURAL_SYNTH_TONE;
    static constexpr int kMsb = 95;
    static ToneFileRead<Record> Load(const QString& path) { return LoadSNSFile(path); }
    static auto& All(Record& r) { return r.Partials; }
    static constexpr const char* kOlderFile = "sn_synth_tone.sns_xml";
    static constexpr const char* kOlderName = "Older Lead";
    static std::string& Name(Record& r) { return r.ToneData->superNATURALSynthToneCommon.Name; }
};
struct SNDTraits {
    using Record = SNDData;
    static constexpr auto kType = core::SimpleToneTypes::SUPERNATURAL_DRUM_KIT;
    static constexpr auto kSimType = ToneType::SUPERNATURAL_DRUM_KIT;
    static constexpr int kMsb = 88;
    static ToneFileRead<Record> Load(const QString& path) { return LoadSNDFile(path); }
    static auto& All(Record& r) { return r.Keys; }
    static constexpr const char* kOlderFile = "sn_drum_kit.snd_xml";
    // Eleven characters, shorter than the 16 of this type's name, so this one shows the filling
    // with blanks.
    static constexpr const char* kOlderName = "Brushes Kit";
    static std::string& Name(Record& r) { return r.ToneData->superNATURALDrumKitCommon.Name; }
};

// A whole tone made of random values in part 1 of the simulated module, saved to a file, loaded
// and sent to part 7: read back from part 7, it is the same tone, every partial or key included.
template <class Traits>
class WholeToneRoundTrip : public ::testing::Test {};
using AllRecords = ::testing::Types<PCMTraits, PCMDTraits, SNATraits, SNSTraits, SNDTraits>;
// Each typed test below is compiled and run once for each of the five traits. A new record type
// joins by being added to AllRecords, and it needs all the names that the tests take from
// TypeParam.
TYPED_TEST_SUITE(WholeToneRoundTrip, AllRecords);

TYPED_TEST(WholeToneRoundTrip, LoadingIntoAnotherPartRestoresTheWholeTone) {
    using Record = typename TypeParam::Record;
    sim::SimBackend backend;
    SimulatedModule& module = backend.Module();
    constexpr int kSource = 0, kTarget = 6;
    ASSERT_EQ(module.LoadTone(kSource, TypeParam::kMsb, 64, 0), "");
    // The target is loaded with another last number than the source. If both held the same to
    // begin with, a value that was never sent could still compare equal.
    ASSERT_EQ(module.LoadTone(kTarget, TypeParam::kMsb, 64, 1), "");
    // A fixed seed makes a failure repeatable. The values it leads to can differ between standard
    // libraries, since the distributions are not specified to the last number.
    std::mt19937 rng(20261231);
    Randomise(module, kSource, TypeParam::kSimType, rng);
    // Checked before the tone is saved, so that a value refused here is seen as a problem of the
    // random tone and not of the file.
    ASSERT_TRUE(module.rejected.empty()) << module.rejected.front().reason;

    const Record saved = ReadWholeTone<Record>(module, kSource, TypeParam::kType);
    QTemporaryDir dir;
    // The name is given without an extension, and the file is then loaded from the path that the
    // save reports, not from the one passed in.
    const ToneFileSave save = SaveToneFile(dir.filePath(QStringLiteral("tone")), saved);
    ASSERT_TRUE(save.error.isEmpty()) << save.error.toStdString();
    EXPECT_TRUE(save.path.endsWith(QString::fromLatin1(Record::kExtension))) << "the extension is added";

    const auto loaded = TypeParam::Load(save.path);
    ASSERT_TRUE(loaded.record) << loaded.error.toStdString();
    const ResendPlan plan = ResendMessages(*loaded.record, kTarget);
    ASSERT_TRUE(plan.error.isEmpty()) << plan.error.toStdString();
    Send(module, plan.messages);
    EXPECT_TRUE(module.rejected.empty()) << module.rejected.front().reason;

    const Record restored = ReadWholeTone<Record>(module, kTarget, TypeParam::kType);
    // The texts are compared rather than the records, which covers each member a file holds and
    // shows the differing line on a failure. What Serialize left out would go unnoticed, hence the
    // separate look at the name in the module.
    EXPECT_EQ(Record::Serialize(restored).toStdString(), Record::Serialize(saved).toStdString());
    // The whole name, 16 characters of the SuperNATURAL acoustic tone and drum kit as 12 of the others.
    EXPECT_EQ(module.PartToneName(kTarget), module.PartToneName(kSource));
    EXPECT_TRUE(module.rejected.empty());
}

// The PCM kinds by hand as well: the values of particular partials and keys land where they belong.
TEST(ToneFileResend, FourPartialsAndManyKeysGoToTheirOwnBlocks) {
    sim::SimBackend backend;
    SimulatedModule& module = backend.Module();
    ASSERT_EQ(module.LoadTone(0, 87, 64, 0), "");
    ASSERT_EQ(module.LoadTone(1, 86, 64, 0), "");
    ASSERT_EQ(module.LoadTone(4, 87, 64, 5), "");
    ASSERT_EQ(module.LoadTone(5, 86, 64, 5), "");
    // Partial n's level at 19 00 2(2n) 00, key k's level at 19 20 10+2k 0E (part 2).
    for (int n = 0; n < 4; ++n)
        ASSERT_TRUE(module.SetParameterValue({0x19, 0x00, static_cast<std::uint8_t>(0x20 + 2 * n), 0x00}, 10 + n));
    // Keys lie 256 apart, which is two in the third address byte, as an address byte holds seven
    // bits. Key 17 is at 19 30 32 0E, and key 87 carries into the second byte, at 19 31 3E 0E.
    // Adding to the bytes directly would miss that carry, so the sum is made in linear form.
    for (int k : {0, 17, 40, 87})
        ASSERT_TRUE(module.SetParameterValue(
            sim::FromLinear(sim::Linear({0x19, 0x30, 0x10, 0x0E}) + static_cast<std::uint32_t>(k) * 256), 100 - k));
    // An MFX type with its parameters in the type's ranges (the module sets them when the type changes).
    ASSERT_TRUE(module.SetParameterValue({0x19, 0x00, 0x02, 0x00}, 12));
    // Uses the top of each range, so a parameter that was not carried over would be left at some
    // other value unless its default happens to be the top.
    for (int n = 0; n < 32; ++n) {
        if (const auto range = MfxParameterRange(12, n)) {
            ASSERT_TRUE(module.SetParameterValue(
                sim::FromLinear(sim::Linear({0x19, 0x00, 0x02, 0x00}) + 17 + 4 * n),
                32768 + range->max));
        }
    }

    const auto synth = ReadWholeTone<PCMData>(module, 0, core::SimpleToneTypes::PCM_SYNTH_TONE);
    const auto kit = ReadWholeTone<PCMDData>(module, 1, core::SimpleToneTypes::PCM_DRUM_KIT);
    // Goes through the text of a file without writing one, so a failure here lies with the members
    // and not with the saving.
    const auto synthBack = PCMData::Deserialize(PCMData::Serialize(synth));
    const auto kitBack = PCMDData::Deserialize(PCMDData::Serialize(kit));
    ASSERT_TRUE(synthBack.record && kitBack.record) << synthBack.error.toStdString() << kitBack.error.toStdString();
    Send(module, ResendMessages(*synthBack.record, 4).messages);
    Send(module, ResendMessages(*kitBack.record, 5).messages);
    EXPECT_TRUE(module.rejected.empty()) << module.rejected.front().reason;

    // Part 5 is at 1A 00, part 6 at 1A 20.
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(module.ParameterValue({0x1A, 0x00, static_cast<std::uint8_t>(0x20 + 2 * n), 0x00}), 10 + n);
    for (int k : {0, 17, 40, 87})
        EXPECT_EQ(module.ParameterValue(
                      sim::FromLinear(sim::Linear({0x1A, 0x30, 0x10, 0x0E}) + static_cast<std::uint32_t>(k) * 256)),
                  100 - k);
    EXPECT_EQ(module.ParameterValue({0x1A, 0x00, 0x02, 0x00}), 12) << "the MFX type is sent";
    // Parameter 0 is at 0x11, the 17 that was added above, and holds its range's top raised by
    // 32768.
    EXPECT_EQ(module.ParameterValue({0x1A, 0x00, 0x02, 0x11}), 32768 + MfxParameterRange(12, 0)->max)
        << "and its parameters";
}

// The ring switch is a boolean in the files and 0 or 2 in the module: "on" must go back as 2.
TEST(ToneFileResend, TheRingSwitchGoesBackAsTheModulesOn) {
    sim::SimBackend backend;
    SimulatedModule& module = backend.Module();
    ASSERT_EQ(module.LoadTone(0, 95, 64, 0), "");
    ASSERT_EQ(module.LoadTone(4, 95, 64, 1), "");
    ASSERT_TRUE(module.SetParameterValue({0x19, 0x01, 0x00, 0x1F}, 2));
    const auto tone = ReadWholeTone<SNSData>(module, 0, core::SimpleToneTypes::SUPERNATURAL_SYNTH_TONE);
    const auto back = SNSData::Deserialize(SNSData::Serialize(tone));
    ASSERT_TRUE(back.record) << back.error.toStdString();
    // The file holds only the boolean, so the number has to be made again when the record is read.
    // Without that the page, which ticks the box on a 2, would show it unticked.
    EXPECT_EQ(back.record->ToneData->superNATURALSynthToneCommon.RINGSwitchValue, 2) << "the page shows it ticked";
    Send(module, ResendMessages(*back.record, 4).messages);
    EXPECT_EQ(module.ParameterValue({0x1A, 0x01, 0x00, 0x1F}), 2);
    // Off stays off.
    auto off = *back.record;
    // Only the boolean is changed and the number stays at 2. That a 0 arrives nevertheless shows
    // that sending goes by the boolean.
    off.ToneData->superNATURALSynthToneCommon.RINGSwitch = false;
    Send(module, ResendMessages(off, 4).messages);
    EXPECT_EQ(module.ParameterValue({0x1A, 0x01, 0x00, 0x1F}), 0);
    EXPECT_TRUE(module.rejected.empty());
}

TEST(ToneFileResend, AWholeToneReadTakesOnlyTheReplyItWaitsFor) {
    sim::SimBackend backend;
    SimulatedModule& module = backend.Module();
    ASSERT_EQ(module.LoadTone(3, 89, 64, 0), "");
    WholeToneRead<SNAData> read(core::SimpleToneTypes::SUPERNATURAL_ACOUSTIC_TONE, 3);
    const core::Bytes first = read.Start();
    // This tone is read in two blocks, the common one and the MFX, which makes it the shortest
    // case for trying replies in the wrong order.
    ASSERT_EQ(read.Remaining(), 2u);
    core::Bytes common, mfx;
    module.Receive(first, [&](const platform::MidiMessage& m) { common = m; });
    // Asks for the second block out of turn, to have a genuine reply that belongs to this tone but
    // is not the one awaited.
    module.Receive(WholeToneRequests(core::SimpleToneTypes::SUPERNATURAL_ACOUSTIC_TONE, 3)[1],
                   [&](const platform::MidiMessage& m) { mfx = m; });
    using Step = WholeToneRead<SNAData>::Step;
    EXPECT_EQ(read.OnMessage(mfx), Step::IGNORED) << "not the pending block";
    ASSERT_GT(common.size(), 22u);
    // Keeps the 11 bytes in front of the data and the first nine data bytes, then adds the closing
    // two. The checksum is worked out again, so the length is the only thing wrong with the
    // message.
    core::Bytes shortened(common.begin(), common.begin() + 20);
    shortened.insert(shortened.end(), common.end() - 2, common.end());
    core::CheckSum(shortened);
    EXPECT_EQ(read.OnMessage(shortened), Step::IGNORED) << "a short reply would leave 255s";
    // The two ignored replies have not moved the read on, so the right one is still accepted, and
    // the MFX reply refused earlier is now in its turn.
    EXPECT_EQ(read.OnMessage(common), Step::NEXT);
    EXPECT_EQ(read.OnMessage(mfx), Step::DONE);
    ASSERT_TRUE(read.record.ToneData && read.record.MFX);
    EXPECT_EQ(read.record.ToneData->superNATURALAcousticToneCommon.Name, module.PartToneName(3));
    EXPECT_TRUE(RecordFault(read.record).isEmpty()) << RecordFault(read.record).toStdString();
}

// ---- the one-partial form ----

TEST(ToneFileResend, AFileWithOnePartialStillLoadsAndWritesTheCurrentPartial) {
    sim::SimBackend backend;
    SimulatedModule& module = backend.Module();
    ASSERT_EQ(module.LoadTone(0, 87, 64, 0), "");
    ASSERT_EQ(module.LoadTone(2, 87, 64, 3), "");
    std::mt19937 rng(7);
    Randomise(module, 0, ToneType::PCM_SYNTH_TONE, rng);
    PCMData tone = ReadWholeTone<PCMData>(module, 0, core::SimpleToneTypes::PCM_SYNTH_TONE);
    tone.Partials.clear();  // as a file of the older form holds it
    const QByteArray text = PCMData::Serialize(tone);
    // Makes sure that the emptied list leaves no element at all in the text. An empty list element
    // would be something different from the older form.
    ASSERT_FALSE(text.contains("pCMSynthTonePartials"));

    const auto loaded = PCMData::Deserialize(text);
    ASSERT_TRUE(loaded.record) << loaded.error.toStdString();
    EXPECT_TRUE(loaded.record->Partials.empty());
    // Taken before sending, because the tone in the target part has values of its own that must
    // still be there afterwards.
    const auto before = module.Bytes({0x19, 0x40, 0x20, 0x00}, 154);  // partial 1 of part 3
    // The last argument is the zero-based current partial, so the file's one partial goes to the
    // third. It matters only for a record whose list of partials is empty.
    Send(module, ResendMessages(*loaded.record, 2, /*current=*/2).messages);
    EXPECT_TRUE(module.rejected.empty()) << module.rejected.front().reason;

    const auto back = ReadWholeTone<PCMData>(module, 2, core::SimpleToneTypes::PCM_SYNTH_TONE);
    ASSERT_EQ(back.Partials.size(), 4u);
    // There is no comparison for a single partial, so two records are made that differ in nothing
    // but that partial, and their texts are compared. Neither has an MFX, which keeps that out of
    // it.
    PCMData one, other;
    one.ToneData = tone.ToneData;
    other.ToneData = tone.ToneData;
    other.ToneData->pCMSynthTonePartial = back.Partials[2];
    EXPECT_EQ(PCMData::Serialize(other).toStdString(), PCMData::Serialize(one).toStdString())
        << "the file's partial went to the current partial";
    EXPECT_EQ(module.Bytes({0x19, 0x40, 0x20, 0x00}, 154), before) << "the other partials keep their values";
    EXPECT_EQ(back.ToneData->pCMSynthToneCommon.Name, tone.ToneData->pCMSynthToneCommon.Name);
}

// A drum key's instrument is a bank and a number within it; a number the bank does not have
// would name another bank's instrument, so the file is refused.
TEST(ToneFileResend, ADrumKeyOutsideItsInstrumentBankIsRefused) {
    sim::SimBackend backend;
    ASSERT_EQ(backend.Module().LoadTone(0, 88, 64, 0), "");
    const auto kit = ReadWholeTone<SNDData>(backend.Module(), 0, core::SimpleToneTypes::SUPERNATURAL_DRUM_KIT);
    // The kit is first shown to be acceptable as it was read, so the refusals below can only come
    // from the one key that is changed.
    ASSERT_TRUE(RecordFault(kit).isEmpty()) << RecordFault(kit).toStdString();
    // Bank 2 does not exist, whatever its number. In the second case the bank exists but 169 is
    // more than it has.
    const struct {
        const char* what;
        std::uint8_t bank, number;
    } cases[] = {{"bank 2", 2, 0}, {"past the internal bank", 0, 169}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto bad = kit;
        bad.Keys[10].BankNumber = c.bank;
        // A key keeps one number for each of the two banks. Bank 2 has no place in that array, so
        // its number goes to the first place and the index stays within bounds.
        bad.Keys[10].InstNumber[c.bank > 1 ? 0 : c.bank] = c.number;
        // Writing the text does not check the instrument; reading it does. That is why a bad
        // record can be turned into a bad file here.
        const auto back = SNDData::Deserialize(SNDData::Serialize(bad));
        EXPECT_FALSE(back.record) << "a file holding it does not load";
        EXPECT_TRUE(back.error.contains(QStringLiteral("Number"))) << back.error.toStdString();
        // The record is also handed over directly, without a file, so the check made before
        // sending is tested on its own. A plan with an error must hold no messages, or half a kit
        // might be sent.
        const ResendPlan plan = ResendMessages(bad, 3);
        EXPECT_FALSE(plan.error.isEmpty());
        EXPECT_TRUE(plan.messages.empty());
    }
}

// ---- malformed files ----

class MalformedFiles : public ::testing::Test {
protected:
    // Runs once for the whole suite, since reading a tone takes many messages. The tests only read
    // the two texts and make their changes in copies.
    static void SetUpTestSuite() {
        sim::SimBackend backend;
        backend.Module().LoadTone(0, 87, 64, 0);
        std::mt19937 rng(3);
        Randomise(backend.Module(), 0, ToneType::PCM_SYNTH_TONE, rng);
        PCMData tone = ReadWholeTone<PCMData>(backend.Module(), 0, core::SimpleToneTypes::PCM_SYNTH_TONE);
        // The name and the octave shift are fixed because cases below search for exactly these
        // texts. Random values would leave their patterns without a match. The name is filled with
        // blanks to its 12 characters.
        tone.ToneData->pCMSynthToneCommon.Name = "Test Tone   ";
        tone.ToneData->pCMSynthToneCommon.OctaveShift = 64;
        good = new QByteArray(PCMData::Serialize(tone));
        // An acoustic tone on the grand piano, its modify parameters at the piano's initial values.
        backend.Module().LoadTone(0, 89, 64, 0);
        SNAData acoustic = ReadWholeTone<SNAData>(backend.Module(), 0, core::SimpleToneTypes::SUPERNATURAL_ACOUSTIC_TONE);
        acoustic.ToneData->superNATURALAcousticToneCommon.Name = "Test Piano  ";
        goodAcoustic = new QByteArray(SNAData::Serialize(acoustic));
    }
    static void TearDownTestSuite() {
        // The texts are held by plain pointers, created in SetUpTestSuite, so they have to be
        // deleted here once the last test is done.
        delete good;
        delete goodAcoustic;
    }
    static QByteArray* good;
    static QByteArray* goodAcoustic;
};
QByteArray* MalformedFiles::good = nullptr;
QByteArray* MalformedFiles::goodAcoustic = nullptr;

// The file with the first match of `pattern` replaced (\\1 ... stand for its groups).
QByteArray Replace(const QByteArray& text, const char* pattern, const char* with) {
    // Works on a QString because the match gives its positions in characters, not in UTF-8 bytes,
    // and turns the result back into UTF-8 at the end.
    const QString s = QString::fromUtf8(text);
    const QRegularExpressionMatch match = QRegularExpression(QString::fromUtf8(pattern)).match(s);
    // Without this a pattern that no longer fits the format would hand back the good text, and the
    // case would then test nothing of what it names.
    EXPECT_TRUE(match.hasMatch()) << "the pattern must occur: " << pattern;
    if (!match.hasMatch()) return text;
    QString replacement = QString::fromUtf8(with);
    // Goes from the highest group down, so that the place of group 1 is not replaced inside that
    // of group 12. With a single group, "\\14095<" therefore means group 1 followed by the text
    // 4095<.
    for (int g = match.lastCapturedIndex(); g >= 1; --g)
        replacement.replace(QStringLiteral("\\%1").arg(g), match.captured(g));
    return (s.left(match.capturedStart()) + replacement + s.mid(match.capturedEnd())).toUtf8();
}

TEST_F(MalformedFiles, AreRefusedWholeWithAMessageAndNothingIsSent) {
    const auto good = *MalformedFiles::good;
    const auto acoustic = *MalformedFiles::goodAcoustic;
    // Both texts must load as they are. Otherwise each case would be refused for a reason of its
    // own that has nothing to do with the change made to it.
    ASSERT_TRUE(PCMData::Deserialize(good).record) << PCMData::Deserialize(good).error.toStdString();
    ASSERT_TRUE(SNAData::Deserialize(acoustic).record) << SNAData::Deserialize(acoustic).error.toStdString();
    ASSERT_TRUE(acoustic.contains("<InstVariation>64</InstVariation>") && acoustic.contains("<InstNumber>0</InstNumber>"))
        << "the grand piano";
    // Without a text in says, a case asks only for some message. It is given where the wording
    // matters, as for a repeated member, which could also be reported by its bad value.
    struct Case {
        const char* what;
        QByteArray text;
        bool acoustic = false;  // an acoustic tone's file, else a PCM synth tone's
        const char* says = nullptr;  // what the message must name
    };
    // Each case spoils one thing. Several numbers tell the limits apart: 256 does not fit a byte,
    // 200 fits a byte but not the module's range for Pan, and 300 is more than the 255 that two
    // nibbles can hold. In the patterns, (?s) lets the dot match line breaks, so that a whole
    // block can be taken.
    const std::vector<Case> cases = {
        {"empty file", QByteArray()},
        {"not well formed", good.left(good.size() / 2)},
        {"document type declaration", "<!DOCTYPE PCMData>" + good},
        {"wrong root", Replace(good, "PCMData", "SNAData")},
        {"root in another namespace", Replace(good, "2004/07/Velmora", "2004/07/Other")},
        {"wrong tone type", Replace(good, "<ToneType>PCM_SYNTH_TONE<", "<ToneType>PCM_DRUM_KIT<")},
        {"unknown tone type", Replace(good, "<ToneType>PCM_SYNTH_TONE<", "<ToneType>ORGAN<")},
        {"no tone type", Replace(good, "<ToneType>PCM_SYNTH_TONE</ToneType>\r\n", "")},
        {"missing member", Replace(good, "\t<Level>[0-9]+</Level>\r\n", "")},
        {"members out of order", Replace(good, "(\t+<Level>[0-9]+</Level>\r\n)((?s).*?)(\t+<MonoPoly>[0-9]+</MonoPoly>\r\n)", "\\2\\3\\1")},
        {"member given twice with the same value", Replace(good, "(\t+<Level>[0-9]+</Level>\r\n)", "\\1\\1"), false,
         "the member Level is given twice"},
        {"member given twice, the second no number",
         Replace(good, "(\t+<Level>[0-9]+</Level>\r\n)", "\\1\t<Level>abc</Level>\r\n"), false,
         "the member Level is given twice"},
        {"member given twice as 999", Replace(good, "(\t+<Level>[0-9]+</Level>\r\n)", "\\1\t<Level>999</Level>\r\n"),
         false, "pCMSynthToneCommon: the member Level is given twice"},
        {"tone given twice", Replace(good, "((?s)<ToneData>.*</ToneData>\r\n)", "\\1\\1"), false,
         "the member ToneData is given twice"},
        {"MFX given twice", Replace(good, "((?s)<MFX>.*</MFX>\r\n)", "\\1\\1"), false, "the member MFX is given twice"},
        {"nil block", Replace(good, "(?s)<pCMSynthTonePMT>.*</pCMSynthTonePMT>", "<pCMSynthTonePMT i:nil=\"true\"/>")},
        {"nil tone", Replace(good, "(?s)<ToneData>.*</ToneData>", "<ToneData i:nil=\"true\"/>")},
        {"nil MFX", Replace(good, "(?s)<MFX>.*</MFX>", "<MFX i:nil=\"true\"/>")},
        {"short byte array", Replace(good, "<PitchEnvTime>[^<]*</PitchEnvTime>", "<PitchEnvTime>AQID</PitchEnvTime>")},
        {"bad base64", Replace(good, "<PitchEnvTime>[^<]*</PitchEnvTime>", "<PitchEnvTime>A*B=</PitchEnvTime>")},
        {"short item list", Replace(good, "(<PMTPartialSwitch[^>]*>\r\n)\t*<d[0-9]p1:boolean>[a-z]+</d[0-9]p1:boolean>\r\n", "\\1")},
        {"three partials of four", Replace(good, "(?s)\t<PCMSynthTonePartial>.*?</PCMSynthTonePartial>\r\n", "")},
        {"not a number", Replace(good, "<Pan>[0-9]+</Pan>", "<Pan>left</Pan>")},
        {"beyond an unsignedByte", Replace(good, "<Pan>[0-9]+</Pan>", "<Pan>256</Pan>")},
        {"negative", Replace(good, "<Pan>[0-9]+</Pan>", "<Pan>-1</Pan>")},
        {"beyond the module's range", Replace(good, "<Pan>[0-9]+</Pan>", "<Pan>200</Pan>")},
        {"below the module's range", Replace(good, "<OctaveShift>64</OctaveShift>", "<OctaveShift>3</OctaveShift>")},
        {"beyond its two nibbles", Replace(good, "<PartialDelayTime>[0-9]+<", "<PartialDelayTime>300<")},
        {"not a boolean", Replace(good, "<LegatoSwitch>[a-z]+<", "<LegatoSwitch>yes<")},
        {"40-character name", Replace(good, "<Name>Test Tone   </Name>", "<Name>A name of forty characters, far too long</Name>")},
        {"non-ASCII name", Replace(good, "<Name>Test Tone   </Name>", "<Name>Tést Tone</Name>")},
        {"control character in a name", Replace(good, "<Name>Test Tone   </Name>", "<Name>Test&#9;Tone</Name>")},
        {"MFX parameter beyond its type's range",
         Replace(good, "(<MFXNumberedParameters>(?s).*?<NumberedParameter>(?s).*?<Value>(?s).*?<Value>)[0-9]+<", "\\14095<")},
        {"unknown MFX parameter kind", Replace(good, "<Type>[A-Z0-9_]+</Type>", "<Type>KNOB</Type>")},
        // The map allows 0-127 in every modify byte; the tone's instrument allows less.
        {"modify value outside its instrument's range",
         Replace(acoustic, "<ModifyParameter3>64</ModifyParameter3>", "<ModifyParameter3>67</ModifyParameter3>"), true,
         "SNTC_MOD_PRM3 (Hammer Noise) = 67 is outside 62 to 66 for the instrument INT: Concert Grand"},
        {"modify values of another instrument",
         Replace(acoustic, "<InstVariation>64</InstVariation>", "<InstVariation>65</InstVariation>"), true,
         "SNTC_MOD_PRM1 (Harmonic Bar 16\") = 64 is outside 0 to 8 for the instrument INT: TW Organ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new module for each case keeps the count of messages and the list of refusals free of
        // what the case before did.
        sim::SimBackend backend;
        SimulatedModule& module = backend.Module();
        // The part gets the tone type of the case's file, so a message sent by mistake would reach
        // blocks that exist. The count on the next line is taken after this load.
        module.LoadTone(0, c.acoustic ? 89 : 87, 64, 0);
        const std::size_t sent = module.received.size();
        // The load path: only a record read in full is sent.
        const auto refused = [&](const auto& read) {
            // Sends the record if there is one, as the program would, so a file accepted by
            // mistake fails on the count of messages as well. The lambda is generic because the
            // two kinds of file give different result types.
            if (read.record) Send(module, ResendMessages(*read.record, 0).messages);
            EXPECT_FALSE(read.record);
            EXPECT_FALSE(read.error.isEmpty());
            if (c.says) {
                EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.says))) << read.error.toStdString();
            }
        };
        if (c.acoustic) refused(SNAData::Deserialize(c.text));
        else refused(PCMData::Deserialize(c.text));
        EXPECT_EQ(module.received.size(), sent) << "nothing is sent";
        EXPECT_TRUE(module.rejected.empty());
    }
}

TEST_F(MalformedFiles, WhiteSpaceAndUnknownElementsDoNotMatter) {
    const auto good = *MalformedFiles::good;
    QByteArray flat = good;
    // Removes the line ends and tabs of the layout, which leaves all elements on one line.
    flat.replace("\r\n", "").replace("\t", "");
    EXPECT_TRUE(PCMData::Deserialize(flat).record) << "without the layout";
    EXPECT_TRUE(PCMData::Deserialize("<?xml version=\"1.0\" encoding=\"utf-8\"?>" + good).record)
        << "with a declaration";
    EXPECT_TRUE(PCMData::Deserialize("\xEF\xBB\xBF" + good).record) << "with a byte-order mark";
    // Puts an unknown element among the members, where the reader compares names in order. It has
    // to be stepped over without the member behind it being taken as out of order.
    const auto extra = Replace(good, "(\t<Level>)", "\t<Colour>red</Colour>\r\n\\1");
    const auto read = PCMData::Deserialize(extra);
    EXPECT_TRUE(read.record) << read.error.toStdString();
}

TEST_F(MalformedFiles, UnknownElementsAnywhereLeaveTheRecordAsItWas) {
    const auto good = *MalformedFiles::good;
    // The unknown element contains a Level of its own, the name of a real member. Only direct
    // children may count, or the 9 would be read as the tone's level.
    QByteArray unknown = Replace(good, "(<ToneData>\r\n)", "\\1<Colour><Shade>red</Shade><Level>9</Level></Colour>\r\n");
    // The pattern asks for a tab in front of Level, which the one inside the unknown element does
    // not have, so the match is the real member.
    unknown = Replace(unknown, "(\t+<Level>[0-9]+</Level>\r\n)", "\t<Extra a=\"1\"><x/><y>z</y></Extra>\r\n\\1");
    unknown = Replace(unknown, "(<MFX>\r\n)", "\\1<Comment>by hand</Comment>\r\n");
    unknown.replace("</PCMData>", "<Trailer><Deep><Deeper>1</Deeper></Deep></Trailer></PCMData>");
    const auto read = PCMData::Deserialize(unknown);
    ASSERT_TRUE(read.record) << read.error.toStdString();
    // The good text came from Serialize, so equal bytes mean that no value was changed, lost or
    // added on the way.
    EXPECT_EQ(PCMData::Serialize(*read.record), good) << "the same tone as without them";
    // Where a list or a value is expected, an unknown element is still no item and no value.
    const auto inList = PCMData::Deserialize(Replace(good, "(<PMTPartialSwitch[^>]*>\r\n)", "\\1<Colour/>\r\n"));
    EXPECT_FALSE(inList.record);
    EXPECT_TRUE(inList.error.contains(QStringLiteral("Colour is not an item of this list"))) << inList.error.toStdString();
    const auto inValue = PCMData::Deserialize(Replace(good, "<Pan>([0-9]+)</Pan>", "<Pan>\\1<Colour/></Pan>"));
    EXPECT_FALSE(inValue.record);
    EXPECT_TRUE(inValue.error.contains(QStringLiteral("Pan"))) << inValue.error.toStdString();
}

TEST_F(MalformedFiles, APipeOrAFileBeyondTheLimitIsReadNoFurtherThanTheLimit) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        const QString path = dir.filePath(QStringLiteral("good.pcm_xml"));
        test::FedPipe pipe(path, *MalformedFiles::good);
        ASSERT_TRUE(pipe.Made());
        // A pipe cannot tell its length beforehand, so the loader has to read until the end comes
        // and not stop because the size is given as 0.
        const auto read = LoadPCMFile(path);
        EXPECT_TRUE(read.record) << "a pipe that ends is read like a file: " << read.error.toStdString();
    }
    {
        // A pipe says it is empty; this one would go on far past the limit.
        const QString path = dir.filePath(QStringLiteral("endless.pcm_xml"));
        test::FedPipe pipe(path, QByteArray(1024 * 1024, ' '), 64);
        ASSERT_TRUE(pipe.Made());
        // The limit has to hold for the bytes actually read. A check of the file's size alone
        // would let this pipe through and go on filling memory.
        const auto read = LoadPCMFile(path);
        EXPECT_FALSE(read.record);
        EXPECT_TRUE(read.error.contains(QStringLiteral("too large for a tone file"))) << read.error.toStdString();
    }
    const QString sparse = dir.filePath(QStringLiteral("sparse.pcm_xml"));
    // One byte above the limit, which is the smallest size that must be refused. The file is
    // sparse, so that length takes up hardly any disk space.
    ASSERT_TRUE(test::MakeSparseFile(sparse, kMaxToneFileBytes + 1));
    const auto read = LoadPCMFile(sparse);
    EXPECT_FALSE(read.record);
    EXPECT_TRUE(read.error.contains(QStringLiteral("too large for a tone file"))) << read.error.toStdString();
}

TEST(ToneFileText, AFaultNamesItsPlace) {
    PCMData tone;
    // The root and the tone type are right, so the reading gets as far as the members. Both absent
    // members must be named in the one message: the reader collects its faults and does not stop
    // at the first.
    const auto read = PCMData::Deserialize(
        "<PCMData xmlns=\"http://schemas.datacontract.org/2004/07/Velmora\" "
        "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><ToneType>PCM_SYNTH_TONE</ToneType></PCMData>");
    ASSERT_FALSE(read.record);
    EXPECT_TRUE(read.error.contains(QStringLiteral("MFX"))) << read.error.toStdString();
    EXPECT_TRUE(read.error.contains(QStringLiteral("ToneData"))) << read.error.toStdString();
}

// A file of ours that holds another kind of tone is refused in the words the program names the tone
// types by: the tone the file holds, and the tones this loader takes with their extension. A root
// that is no tone file of ours keeps the words of the file's form.
TEST(ToneFileKinds, AFileOfAnotherToneTypeSaysWhichToneItHoldsAndWhichThisLoads) {
    const QString ns = core::VelmoraNamespace();
    // Makes the smallest text with the given root and namespace. The tone type inside is the same
    // for each root, so the sentence that comes back must go by the root's name.
    const auto file = [&](const QString& root, const QString& inNamespace) {
        return QStringLiteral("<%1 xmlns=\"%2\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
                              "<ToneType>PCM_SYNTH_TONE</ToneType></%1>")
            .arg(root, inNamespace)
            .toUtf8();
    };
    const struct Kind {
        const char* root;
        const char* holds;  // as the sentence names the tone the file holds
        const char* loads;  // as it names what this loader takes
        // Gives only the error, so that five loaders with different result types fit one
        // signature.
        std::function<QString(const QByteArray&)> load;
    } kinds[] = {
        {"PCMData", "PCM Synth Tone", "PCM Synth Tones (.pcm_xml)", [](const QByteArray& b) { return PCMData::Deserialize(b).error; }},
        {"PCMDData", "PCM Drum Kit", "PCM Drum Kits (.pcmd_xml)", [](const QByteArray& b) { return PCMDData::Deserialize(b).error; }},
        {"SNAData", "SuperNATURAL Acoustic Tone", "SuperNATURAL Acoustic Tones (.sna_xml)",
         [](const QByteArray& b) { return SNAData::Deserialize(b).error; }},
        {"SNSData", "SuperNATURAL Synth Tone", "SuperNATURAL Synth Tones (.sns_xml)",
         [](const QByteArray& b) { return SNSData::Deserialize(b).error; }},
        {"SNDData", "SuperNATURAL Drum Kit", "SuperNATURAL Drum Kits (.snd_xml)",
         [](const QByteArray& b) { return SNDData::Deserialize(b).error; }},
    };
    for (const Kind& loader : kinds) {
        for (const Kind& held : kinds) {
            // Compares addresses, as both loops run over the same array. Each of the five loaders
            // is tried with the other four kinds, which makes 20 pairs.
            if (&held == &loader) continue;
            SCOPED_TRACE(std::string(held.root) + " loaded as " + loader.root);
            // The whole sentence is compared, not just a part of it, because it is shown to the
            // user as it stands.
            EXPECT_EQ(loader.load(file(QString::fromLatin1(held.root), ns)).toStdString(),
                      std::string("This file holds a ") + held.holds + "; this page loads " + loader.loads + ".");
        }
        // No tone file of ours: a studio set, a root in another namespace.
        for (const auto& [root, inNamespace] : {std::pair(QStringLiteral("StudioSet"), ns),
                                                std::pair(QStringLiteral("SNSData"), QStringLiteral("urn:other"))}) {
            SCOPED_TRACE(root.toStdString() + " in " + inNamespace.toStdString() + " loaded as " + loader.root);
            const QString error = loader.load(file(root, inNamespace));
            EXPECT_TRUE(error.contains(QStringLiteral("the file's root element is %1 in the namespace").arg(root)))
                << error.toStdString();
        }
    }
}

// ---- the exact text ----

QString GoldenPath(const char* name) { return QStringLiteral(VELMORA_GOLDEN_DIR "/") + QString::fromLatin1(name); }

void ExpectGolden(const QByteArray& text, const char* name) {
    SCOPED_TRACE(name);
    // With this variable set, the golden file is written anew and then compared with itself, so
    // such a run checks only the form of the text below. It is meant for an intended change of the
    // format, and the changed files need to be looked at afterwards.
    if (qEnvironmentVariableIsSet("VELMORA_WRITE_GOLDEN")) {
        ASSERT_TRUE(WriteFile(GoldenPath(name), text));
    }
    const QByteArray golden = ReadFile(GoldenPath(name));
    ASSERT_FALSE(golden.isEmpty()) << "no golden file";
    EXPECT_EQ(text.toStdString(), golden.toStdString());
    // The root element has the golden file's name up to the dot, so PCMData.pcm_xml must end with
    // the closing tag of PCMData and one line end.
    EXPECT_TRUE(text.endsWith("</" + QByteArray(name).left(QByteArray(name).indexOf('.')) + ">\r\n"));
    EXPECT_FALSE(text.startsWith("\xEF\xBB\xBF"));
    // Each CR LF also contains an LF, so the two counts are equal only if no LF stands alone.
    EXPECT_EQ(text.count("\r\n"), text.count("\n")) << "every line ends in CR LF";
}

// An MFX block with a different number in nearly every place, so that two members written in the
// wrong order would change the golden text. It is made for its form and need not be a setting the
// module would take.
model::CommonMFX SampleMFX() {
    model::CommonMFX mfx;
    mfx.MFXType = 1;
    mfx.MFXChorusSendLevel = 12;
    mfx.MFXReverbSendLevel = 34;
    mfx.MFXControlSource = {1, 2, 3, 4};
    mfx.MFXControlSens = {64, 65, 66, 67};
    mfx.MFXControlAssign = {0, 1, 2, 3};
    mfx.MFXNumberedParameters.MFXType = 1;
    mfx.MFXNumberedParameters.MFXLength = 2;
    auto& list = mfx.MFXNumberedParameters.Parameters;
    list.Name = "Level";
    // Three places of which two are filled. The third stays without a value, so the golden text
    // also covers an item that is not there.
    list.Parameters.resize(3);
    auto& low = list.Parameters[0].emplace();
    low.Name = "Low Freq";
    low.Type = model::COMBOBOX_LOW_FREQ;
    // A list of choices with the selected index beside it. The slider further down has no list,
    // which gives the other form of the same type.
    low.Value.Text = std::vector<std::string>{"200", "400"};
    low.Value.Value = 1;
    auto& level = list.Parameters[1].emplace();
    level.Name = "Level";
    level.Type = model::SLIDER_0_TO_127;
    level.Value.Value = 127;
    level.Value.On = true;
    mfx.MFXNumberedParameters.sets.NumberedParameter = std::vector<std::string>{"200", "400"};
    return mfx;
}

// Serialize writes a record whatever its values, so these are only partly filled and several would
// be refused on loading. Each block sets a few telling values: names with characters that need
// escaping, a number above 255, and one element inside an array to show the order.
TEST(ToneFileText, EachRecordIsWrittenInTheDataContractForm) {
    {
        PCMData r;
        r.ToneData.emplace();
        r.ToneData->pCMSynthToneCommon.Name = "Grand &<>Pno";
        r.ToneData->pCMSynthToneCommon.Level = 100;
        r.ToneData->pCMSynthToneCommon.MatrixControlDestination[1] = {1, 2, 3, 4};
        r.ToneData->pCMSynthTonePMT.emplace().PMTPartialSwitch = {true, false, true, false};
        r.ToneData->pCMSynthToneCommon2.emplace().PhraseNumber = 300;
        r.ToneData->pCMSynthTonePartial.LFOStep[0] = 127;
        r.MFX = SampleMFX();
        ExpectGolden(PCMData::Serialize(r), "PCMData.pcm_xml");
    }
    {
        PCMDData r;
        r.ToneData.emplace();
        r.ToneData->pCMDrumKitCommon.Name = "";  // an empty text is self-closed
        r.ToneData->pCMDrumKitCommonCompEQ.emplace().CompEq[5].EQSwitch = true;
        r.ToneData->pCMDrumKitPartial.Name = "Kick & Snare";
        r.ToneData->pCMDrumKitPartial.WMT[3].WMTWaveNumberL = 1084;
        // no common 2: a member without value is nil
        ExpectGolden(PCMDData::Serialize(r), "PCMDData.pcmd_xml");
    }
    {
        SNAData r;
        r.ToneData.emplace().superNATURALAcousticToneCommon.Name = "Strings <1>";
        // A block left at its defaults, in contrast to the filled sample of the other records.
        r.MFX = model::CommonMFX{};
        ExpectGolden(SNAData::Serialize(r), "SNAData.sna_xml");
    }
    {
        SNSData r;
        r.ToneData.emplace().superNATURALSynthToneCommon.Name = "Saw & Square";
        r.ToneData->superNATURALSynthTonePartial.emplace().WaveNumber = 450;
        r.ToneData->superNATURALSynthToneMisc.emplace();
        r.MFX = SampleMFX();
        // Three partials with only the last one changed, so the text shows that the list keeps its
        // order.
        r.Partials.resize(3);
        r.Partials[2].OSCWave = 5;
        ExpectGolden(SNSData::Serialize(r), "SNSData.sns_xml");
    }
    {
        SNDData r;
        r.ToneData.emplace().superNATURALDrumKitCommon.Name = "Jazz > Rock";
        r.ToneData->superNATURALDrumKitCommonCompEQ.emplace();
        r.ToneData->superNATURALDrumKitKey.emplace().SetInstrument(170);
        ExpectGolden(SNDData::Serialize(r), "SNDData.snd_xml");
    }
}

TEST(ToneFileText, TheWholeToneFollowsTheContainersOwnMembers) {
    PCMData r;
    r.ToneData.emplace();
    r.Partials.resize(4);
    for (int n = 0; n < 4; ++n) r.Partials[static_cast<std::size_t>(n)].PartialLevel = static_cast<std::uint8_t>(n + 1);
    const QString text = QString::fromUtf8(PCMData::Serialize(r));
    // The line end and the single tab tie the match to a direct child of ToneData, and the closing
    // bracket keeps the singular name from matching the list's plural one.
    const auto own = text.indexOf(QStringLiteral("\n\t<pCMSynthTonePartial>"));
    const auto all = text.indexOf(QStringLiteral("\n\t<pCMSynthTonePartials>"));
    const auto end = text.indexOf(QStringLiteral("\n</ToneData>"));
    ASSERT_GT(own, 0);
    EXPECT_GT(all, own);
    EXPECT_LT(all, end);
    // Two tabs deep, these are the items of the list; the single partial above, with one tab, is
    // not counted.
    EXPECT_EQ(text.count(QStringLiteral("\n\t\t<PCMSynthTonePartial>")), 4);
    const auto back = PCMData::Deserialize(text.toUtf8());
    EXPECT_FALSE(back.record) << "a tone without its blocks is not loaded";
}

// ---- a member added to a class ----

// The PCM synth tone's common block as a later program might hold it: one member more, which no
// file saved before holds. Its name sorts among the class's own; added, it comes after them.
struct CommonWithAddedMember : model::PCMSynthToneCommon {
    // The start value is what a record keeps when a file does not mention the member. The tests
    // expect this 64 after reading the older text.
    std::uint8_t BrightnessDepth = 64;
};

// A class's members as members of a record that derives from it.
template <class Derived, class Base>
tone_file::Members<Derived> MembersOfDerived(const tone_file::Members<Base>& members) {
    // Members are typed by their class, so those of the base cannot be used for the derived record
    // as they are. Name, mark and inner members are copied, and the two functions are wrapped.
    tone_file::Members<Derived> out;
    for (const tone_file::Member<Base>& m : members) {
        tone_file::Member<Derived> d;
        d.name = m.name;
        d.added = m.added;
        d.inner = m.inner;
        // The wrapper keeps its own copy of the base's function, so the new list does not depend
        // on the one passed in. The derived record is handed on as its base, which needs no cast.
        d.write = [write = m.write](core::DataContractWriter& w, const QString& n, const Derived& r) { write(w, n, r); };
        d.read = [read = m.read](tone_file::Reader& reader, const core::XmlNode& node, Derived& r) {
            read(reader, node, r);
        };
        out.push_back(std::move(d));
    }
    return out;
}

constexpr std::array<std::string_view, 1> kAddedToCommon = {"BrightnessDepth"};

// The class's members as the tone files hold them, whatever the class has gained since, and the
// one more, named as added or not.
tone_file::Members<CommonWithAddedMember> CommonMembers(std::span<const std::string_view> added) {
    using C = CommonWithAddedMember;
    auto members = MembersOfDerived<C>(tone_file::MembersOf<model::PCMSynthToneCommon>());
    members.push_back(tone_file::Value<C>("BrightnessDepth", &C::BrightnessDepth));
    // Ordered receives the names that count as added and places those members behind the class's
    // own. With an empty list the new member is treated like one that was there from the start.
    return tone_file::Ordered<C>(std::move(members), added);
}

// The common block of the PCM synth tone's golden file, which was saved before the member was added.
class AddedMember : public ::testing::Test {
protected:
    // The steps build on each other, and each is asserted because the next dereferences its
    // result. The node kept in saved points into the document, so the document is a member too and
    // lives as long as the test.
    void SetUp() override {
        golden = ReadFile(GoldenPath("PCMData.pcm_xml"));
        document = core::ReadDataContract(golden, u"PCMData");
        ASSERT_TRUE(document.root) << document.error.toStdString();
        const core::XmlNode* tone = document.root->Child(u"ToneData");
        ASSERT_NE(tone, nullptr);
        saved = tone->Child(u"pCMSynthToneCommon");
        ASSERT_NE(saved, nullptr);
    }
    // Uses a new reader and a new record for each call. The faults are those of this read alone
    // and replace what the list held, and a member that the node does not have keeps its start
    // value.
    static CommonWithAddedMember Read(const core::XmlNode& node, std::span<const std::string_view> added,
                                      QStringList& faults) {
        tone_file::Reader reader;
        CommonWithAddedMember common;
        tone_file::ReadObject(reader, node, common, CommonMembers(added));
        faults = reader.faults;
        return common;
    }
    QByteArray golden;
    core::XmlReadResult document;
    const core::XmlNode* saved = nullptr;
};

TEST_F(AddedMember, AFileSavedBeforeItLoadsAndLeavesItAtTheRecordsValue) {
    QStringList faults;
    const CommonWithAddedMember common = Read(*saved, kAddedToCommon, faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_EQ(common.Name, "Grand &<>Pno");
    EXPECT_EQ(common.Level, 100);
    EXPECT_EQ(common.MatrixControlDestination[1], (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(common.BrightnessDepth, 64);

    // Not named as added, it is a member of the classes' form, which a file must hold.
    Read(*saved, {}, faults);
    ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults[0].contains(u"the member BrightnessDepth is missing or out of order")) << faults[0].toStdString();
}

TEST_F(AddedMember, ItIsWrittenAfterTheClassesMembersWhoseFormStaysAsItWas) {
    QStringList faults;
    CommonWithAddedMember common = Read(*saved, kAddedToCommon, faults);
    // Different from the start value of 64, so reading 5 back at the end proves that the value was
    // in the text.
    common.BrightnessDepth = 5;
    core::DataContractWriter writer(QStringLiteral("PCMData"));
    // The block is written inside ToneData as in a real file, since its indentation is compared
    // with the golden file's.
    writer.Start(QStringLiteral("ToneData"));
    tone_file::WriteObject(writer, QStringLiteral("pCMSynthToneCommon"), common, CommonMembers(kAddedToCommon));
    writer.End();
    const QByteArray text = writer.Finish();

    const QByteArray start = "\t<pCMSynthToneCommon>\r\n", end = "\t</pCMSynthToneCommon>\r\n";
    const QByteArray added = "\t\t<BrightnessDepth>5</BrightnessDepth>\r\n";
    QByteArray element = text.mid(text.indexOf(start));
    // Cuts out this one element, from its opening line to the end of its closing line, so that a
    // search by name cannot find a member of another block.
    element = element.left(element.indexOf(end) + end.size());
    const auto at = element.indexOf(added);
    ASSERT_GE(at, 0) << element.toStdString();
    // After every member of the classes' form; among those the program adds, wherever its name sorts.
    for (const auto& m : tone_file::MembersOf<model::PCMSynthToneCommon>()) {
        // Members that the program itself has added sort among themselves, so they may stand on
        // either side of the new one and are left out of this check.
        if (m.added) continue;
        const QByteArray tag = "\t\t<" + QByteArray::fromStdString(m.name);
        // The name is followed by a bracket or, if the element has attributes, by a blank;
        // searching for the bare name would also find longer names that begin with it. One of the
        // two searches gives -1, so the larger result is the position.
        const auto own = std::max(element.indexOf(tag + ">"), element.indexOf(tag + " "));
        EXPECT_GE(own, 0) << m.name;
        EXPECT_LT(own, at) << m.name;
    }
    // With the added line taken out, the bytes must occur in the golden file exactly as they are.
    // That is the guarantee that files keep their form when a class gains a member.
    EXPECT_TRUE(golden.contains(element.replace(added, ""))) << "the members as the golden file holds them\n"
                                                              << element.toStdString();

    const auto again = core::ReadDataContract(text, u"PCMData");
    ASSERT_TRUE(again.root);
    const CommonWithAddedMember back = Read(*again.root->Child(u"ToneData")->Child(u"pCMSynthToneCommon"),
                                            kAddedToCommon, faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_EQ(back.BrightnessDepth, 5);
    EXPECT_EQ(back.Name, common.Name);
}

// ---- files saved by an earlier program ----

// One file of each tone type, saved from the simulated module (every value random and legal) by the
// program as it was when the SuperNATURAL acoustic tone and drum kit kept 12 characters of their
// 16-character names. They are never rewritten: a member added to a record without being named
// among its class's added members makes its file fail here, by the member's name.
QString OlderFilePath(const char* name) {
    return QStringLiteral(VELMORA_OLDER_FILES_DIR "/") + QString::fromLatin1(name);
}

template <class Traits>
class OlderFile : public ::testing::Test {};
TYPED_TEST_SUITE(OlderFile, AllRecords);

TYPED_TEST(OlderFile, LoadsAndGoesToTheModuleAsTheToneItHolds) {
    using Record = typename TypeParam::Record;
    const auto loaded = TypeParam::Load(OlderFilePath(TypeParam::kOlderFile));
    ASSERT_TRUE(loaded.record) << loaded.error.toStdString();
    sim::SimBackend backend;
    SimulatedModule& module = backend.Module();
    constexpr int kPart = 6;
    ASSERT_EQ(module.LoadTone(kPart, TypeParam::kMsb, 64, 1), "");
    // The current partial is not given, as files of this kind hold the whole tone.
    const ResendPlan plan = ResendMessages(*loaded.record, kPart);
    ASSERT_TRUE(plan.error.isEmpty()) << plan.error.toStdString();
    Send(module, plan.messages);
    EXPECT_TRUE(module.rejected.empty()) << module.rejected.front().reason;

    // The file's name goes out filled with blanks to the type's whole name.
    const std::string name = module.PartToneName(kPart);
    const std::string held = TypeParam::kOlderName;
    ASSERT_GE(name.size(), held.size());
    // The blanks make up the difference in length: "Brushes Kit" has 11 characters, so in a name
    // of 16 five blanks follow.
    EXPECT_EQ(name, held + std::string(name.size() - held.size(), ' '));
    // Every other value is the file's.
    Record restored = ReadWholeTone<Record>(module, kPart, TypeParam::kType);
    Record file = *loaded.record;
    // Emptied on both sides, because the name read back is filled with blanks while the file's may
    // be shorter. The name has been compared above.
    TypeParam::Name(restored).clear();
    TypeParam::Name(file).clear();
    EXPECT_EQ(Record::Serialize(restored).toStdString(), Record::Serialize(file).toStdString());
    EXPECT_TRUE(module.rejected.empty());
}

// ---- saving ----

TEST(ToneFileSaving, TheExtensionIsAddedOnlyWhenNoneWasTyped) {
    EXPECT_EQ(WithToneFileExtension(QStringLiteral("/t/piano"), QStringLiteral(".pcm_xml")), QStringLiteral("/t/piano.pcm_xml"));
    EXPECT_EQ(WithToneFileExtension(QStringLiteral("/t/piano.pcm_xml"), QStringLiteral(".pcm_xml")),
              QStringLiteral("/t/piano.pcm_xml"));
    // The dot belongs to the folder and is not an extension of the file, so the name must still
    // get one.
    EXPECT_EQ(WithToneFileExtension(QStringLiteral("/t.d/piano"), QStringLiteral(".sna_xml")), QStringLiteral("/t.d/piano.sna_xml"));
}

class FailedSave : public ::testing::Test {
protected:
    // Puts an old file where the kit will be saved, written directly and not through SaveToneFile,
    // so its bytes are known. Every test of this fixture starts from it.
    void SetUp() override {
        sim::SimBackend backend;
        backend.Module().LoadTone(0, 86, 64, 0);
        kit = ReadWholeTone<PCMDData>(backend.Module(), 0, core::SimpleToneTypes::PCM_DRUM_KIT);
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("kit.pcmd_xml"));
        ASSERT_TRUE(WriteFile(path, old));
    }
    PCMDData kit;
    QTemporaryDir dir;
    QString path;
    // Not a valid tone file, and it need not be: saving must not depend on what the old file
    // holds.
    const QByteArray old = "<PCMDData>the user's old kit</PCMDData>\r\n";
};

TEST_F(FailedSave, AShortWriteLeavesTheOldFileByteIdentical) {
    // Root passes every permission check, but not a file-size limit.
    const ToneFileSave result = [&] {
        // The limit lives only inside the lambda, so it is lifted before the file is read back and
        // the test writes its own output. The kit's text has to be longer than these 4096 bytes
        // for the save to fail.
        const velmora::test::WriteLimit limit(4096);
        return SaveToneFile(path, kit);
    }();
    EXPECT_FALSE(result.error.isEmpty()) << "the failure is reported";
    EXPECT_EQ(ReadFile(path), old);
    // The old file is the one entry expected. A second one would be the remains of the failed
    // save.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file is left";
}

TEST_F(FailedSave, AFolderThatCannotTakeTheFileLeavesTheOldFileByteIdentical) {
    // A folder that is a regular file refuses everyone, root included (a read-only folder would not).
    const QString inside = path + QStringLiteral("/kit.pcmd_xml");
    const ToneFileSave result = SaveToneFile(inside, kit);
    EXPECT_FALSE(result.error.isEmpty()) << "the failure is reported";
    EXPECT_EQ(ReadFile(path), old) << "the file in the folder's place is untouched";
    // Looks at folders as well as files, in case the save had tried to create the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1) << "nothing else is left";
}

TEST_F(FailedSave, ASuccessfulSaveReplacesTheOldFileWhole) {
    const ToneFileSave result = SaveToneFile(path, kit);
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    const QByteArray text = ReadFile(path);
    EXPECT_TRUE(text.startsWith("<PCMDData xmlns="));
    EXPECT_FALSE(text.contains("old kit"));
    // The file must hold exactly the text of the record. A remainder of the old file or a cut at
    // the end would show here.
    EXPECT_EQ(text, PCMDData::Serialize(kit));
}

TEST(ToneFileSaving, AToneTheModuleWouldRefuseIsNotWritten) {
    QTemporaryDir dir;
    PCMData tone;  // no tone at all
    const ToneFileSave result = SaveToneFile(dir.filePath(QStringLiteral("x")), tone);
    EXPECT_FALSE(result.error.isEmpty());
    // The record is checked before anything is written, so a refused tone leaves no empty or
    // partial file behind.
    EXPECT_FALSE(QFile::exists(result.path));
}

}  // namespace
}  // namespace velmora::editor

