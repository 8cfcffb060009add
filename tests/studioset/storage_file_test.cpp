// The studio-set file: its bytes (held in a golden file), a round trip through the simulated
// module that restores every byte of every studio-set block, the older form without the added
// members, the refusal of a malformed file with a message that names the fault, and a save that
// fails without touching the old file.
#include "storage_fixture.h"

#include "core/data_contract_xml.h"
#include "studioset/storage/studio_set_file.h"
#include "studioset/storage/studio_set_file_blocks.h"
#include "studioset/storage/studio_set_file_effects.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>
#include <vector>

#include <sys/stat.h>

namespace velmora::studioset {
namespace {

using test::ReadStudioSet;

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

constexpr int kZero = model::StudioSet_CommonChorus::kParameterZero;

// The module's initial studio set with a name of its own and a few values changed: a delay
// chorus whose left time is 333 ms (its centre keeps its standard 600 ms), the Hall 2 reverb with
// four values of its own, part 3's level and the phase lock of channel 4, on which part 4 receives.
void MakeGolden(sim::SimulatedModule& module) {
    const std::string name = "Golden Set      ";
    test::NameCurrentSet(module, name);
    EXPECT_TRUE(module.SetParameterValue({0x18, 0x00, 0x22, 0x09}, 100));          // part 3's level
    EXPECT_TRUE(module.SetParameterValue({0x18, 0x00, 0x04, 0x00}, 2));            // chorus type: delay
    EXPECT_TRUE(module.SetParameterValue({0x18, 0x00, 0x04, 0x08}, kZero + 333));  // its left time
    EXPECT_TRUE(module.SetParameterValue({0x18, 0x00, 0x06, 0x00}, 4));            // reverb type: Hall 2
    EXPECT_TRUE(module.SetParameterValue({0x18, 0x00, 0x06, 0x07}, kZero + 30));   // its pre-delay
    EXPECT_TRUE(module.SetParameterValue({0x18, 0x00, 0x06, 0x0B}, kZero + 40));   // time
    EXPECT_TRUE(module.SetParameterValue({0x18, 0x00, 0x06, 0x1B}, kZero + 70));   // HF damp
    EXPECT_TRUE(module.SetParameterValue({0x18, 0x00, 0x06, 0x23}, kZero + 50));   // tone
    EXPECT_TRUE(module.SetParameterValue({0x18, 0x00, 0x13, 0x00}, 1));            // channel 4's phase lock
}

model::StudioSet GoldenSet() {
    sim::SimulatedModule module;
    MakeGolden(module);
    model::StudioSet set = ReadStudioSet(module);
    test::ExpectNothingRejected(module);
    return set;
}

QString GoldenPath(const char* name) { return QStringLiteral(VELMORA_GOLDEN_DIR "/") + QString::fromLatin1(name); }

// The same studio set as a file of the studio-set classes' own form, written by hand from the
// classes: their members only, in their order, none of this program's.
QByteArray MembersOnlyFile() { return ReadAll(GoldenPath("StudioSetMembersOnly.xml")); }

TEST(StudioSetFile, BytesAreTheGoldenFile) {
    const model::StudioSet set = GoldenSet();
    ASSERT_EQ(StudioSetFault(set), QString());
    const QByteArray text = SerializeStudioSet(set);
    const QString golden = GoldenPath("StudioSet.xml");
    if (qEnvironmentVariableIsSet("VELMORA_WRITE_GOLDEN")) {
        QFile out(golden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    const QByteArray expected = ReadAll(golden);
    ASSERT_FALSE(expected.isEmpty()) << "no golden file";
    EXPECT_EQ(text.toStdString(), expected.toStdString());
}

TEST(StudioSetFile, BothGoldenFilesHaveTheFilesForm) {
    for (const char* name : {"StudioSet.xml", "StudioSetMembersOnly.xml"}) {
        SCOPED_TRACE(name);
        const QByteArray text = ReadAll(GoldenPath(name));
        ASSERT_FALSE(text.isEmpty());
        // No byte-order mark or declaration, CR LF after every line, tabs only, and each line as the
        // layout of the studio-set file puts it.
        EXPECT_TRUE(text.startsWith("<StudioSet xmlns=\"http://schemas.datacontract.org/2004/07/Velmora\" "
                                    "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"));
        EXPECT_TRUE(text.endsWith("</StudioSet>\r\n"));
        EXPECT_EQ(text.count("\r\n"), text.count("\n"));
        EXPECT_FALSE(text.contains(" \t")) << "the indentation is tabs only";
        QString flat = QString::fromUtf8(text);
        flat.remove(QRegularExpression(QStringLiteral("\r\n\t*")));
        std::vector<QString> pieces;
        for (const QString& piece : flat.replace(QStringLiteral("><"), QStringLiteral(">\n<")).split(QLatin1Char('\n')))
            pieces.push_back(piece);
        EXPECT_TRUE(core::LayOutPieces(pieces, core::EmptyElementLines::GrowIndent) == text) << "the indentation";
        const StudioSetFileRead read = DeserializeStudioSet(text);
        EXPECT_TRUE(read.loaded.has_value()) << read.error.toStdString();
    }
}

TEST(StudioSetFile, EmptyElementsIndentWhatFollows) {
    // The name is the one text that can be empty (a set whose name was cleared elsewhere).
    model::StudioSet set = GoldenSet();
    set.Common->Name = std::string();
    const QString text = QString::fromUtf8(SerializeStudioSet(set));
    const qsizetype at = text.indexOf(QStringLiteral("<Name/>\r\n"));
    ASSERT_GE(at, 0);
    const QString before = text.mid(text.lastIndexOf(QLatin1Char('\n'), at) + 1, at - text.lastIndexOf(QLatin1Char('\n'), at) - 1);
    const qsizetype next = at + 9;
    const QString after = text.mid(next, text.indexOf(QLatin1Char('<'), next) - next);
    EXPECT_EQ(after, before + QLatin1Char('\t'));
    // The drift lasts to the end: every later line stands one tab deeper than in the file with a name,
    // but the root's end tag, whose one tab less brings it back to column 0.
    const QStringList drifted = text.split(QStringLiteral("\r\n"));
    const QStringList named = QString::fromUtf8(SerializeStudioSet(GoldenSet())).split(QStringLiteral("\r\n"));
    ASSERT_EQ(drifted.size(), named.size());
    const qsizetype nameLine = drifted.indexOf(before + QStringLiteral("<Name/>"));
    ASSERT_GT(nameLine, 0);
    for (qsizetype i = 0; i < nameLine; ++i) EXPECT_EQ(drifted[i], named[i]) << i;
    for (qsizetype i = nameLine + 1; i < drifted.size() - 2; ++i)
        ASSERT_EQ(drifted[i], QLatin1Char('\t') + named[i]) << "line " << i + 1;
    EXPECT_EQ(drifted[drifted.size() - 2], QStringLiteral("</StudioSet>"));
    EXPECT_EQ(drifted.back(), QString()) << "nothing after the last CR LF";
}

TEST(StudioSetFile, ReadersTakeAnyIndentationADeclarationAndAByteOrderMark) {
    const model::StudioSet set = GoldenSet();
    const QString text = QString::fromUtf8(SerializeStudioSet(set));
    QString flat = text;
    flat.remove(QRegularExpression(QStringLiteral("\r\n\t*")));
    QString spaced = text;
    spaced.replace(QRegularExpression(QStringLiteral("\r\n\t*")), QStringLiteral("\n  "));
    for (const QByteArray& form :
         {flat.toUtf8(), QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") + spaced.toUtf8()}) {
        const StudioSetFileRead read = DeserializeStudioSet(form);
        ASSERT_TRUE(read.loaded.has_value()) << read.error.toStdString();
        EXPECT_EQ(*read.loaded, set);
    }
}

TEST(StudioSetFile, RoundTripThroughTheModuleRestoresEveryByte) {
    sim::SimulatedModule edited;
    test::ChangeEverything(edited, 22);
    const model::StudioSet set = ReadStudioSet(edited);
    ASSERT_EQ(StudioSetFault(set), QString());

    QTemporaryDir dir;
    const StudioSetFileSave saved = SaveStudioSetFile(dir.filePath(QStringLiteral("mine")), set);
    ASSERT_EQ(saved.error, QString());
    EXPECT_TRUE(saved.path.endsWith(QStringLiteral("mine.xml")));

    sim::SimulatedModule reset;  // a module whose studio set is the initial one
    const StudioSetFileRead read = LoadStudioSetFile(saved.path);
    ASSERT_TRUE(read.loaded.has_value()) << read.error.toStdString();
    EXPECT_EQ(*read.loaded, set);
    for (const core::Bytes& m : read.loaded->Dt1Messages()) reset.Receive(m, [](const platform::MidiMessage&) {});
    EXPECT_EQ(test::ModuleBlocks(reset), test::ModuleBlocks(edited));
    for (int part = 0; part < 16; ++part) EXPECT_EQ(reset.PartToneName(part), edited.PartToneName(part)) << part;
    test::ExpectNothingRejected(edited);
    test::ExpectNothingRejected(reset);
}

// Without the chorus's (`block` "<CommonChorus>") or the reverb's ("<CommonReverb>") objects of the
// types named, as older files and some of the classes' files are (a file without one of them stays
// as it is).
QByteArray WithoutTypeObjects(QByteArray text, const QByteArray& block, const std::vector<std::string_view>& names) {
    for (const std::string_view name : names) {
        const QByteArray element(name.data(), static_cast<qsizetype>(name.size()));
        if (const QByteArray without = test::Without(text, element, block); !without.isEmpty()) text = without;
    }
    return text;
}

// The file without what the program adds to the classes' form, as the file's own table of blocks
// declares it: the lists it adds, and each block's added members (in a list, those of every item).
// An element is dropped with all it holds, from its start tag to its end tag at its own depth.
QByteArray WithoutTheAddedMembers(const QByteArray& text) {
    std::set<QString> lists;                      // added lists, at the root
    std::map<QString, std::set<QString>> members;  // by block: its added members
    std::map<QString, int> depth;                  // by block: the tabs in front of its members
    const auto name = [](std::string_view n) { return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size())); };
    file_blocks::ForEach([&](const auto& row) {
        using Row = std::remove_cvref_t<decltype(row)>;
        depth[name(row.name)] = file_blocks::kIsList<Row> ? 2 : 1;
        if constexpr (file_blocks::kIsList<Row>) {
            if (row.added) lists.insert(name(row.name));
        }
        for (const std::string_view member : row.addedMembers) members[name(row.name)].insert(name(member));
    });
    QStringList kept;
    QString block;   // the element at the root that holds the line
    QString closing;  // while an element is dropped: its end tag's line
    for (const QString& line : QString::fromLatin1(text).split(QStringLiteral("\r\n"))) {
        if (!closing.isEmpty()) {
            if (line == closing) closing.clear();
            continue;
        }
        const qsizetype tabs = line.indexOf(QLatin1Char('<'));
        const QString tag = line.mid(tabs + 1).section(QRegularExpression(QStringLiteral("[ />]")), 0, 0);
        if (tabs == 0 && !tag.isEmpty()) block = tag;
        const bool drop = (tabs == 0 && lists.contains(tag)) ||
                          (tabs > 0 && tabs == depth[block] && members[block].contains(tag));
        if (!drop) {
            kept << line;
            continue;
        }
        // A value or an empty element closes on its own line.
        if (!line.endsWith(QStringLiteral("</") + tag + QLatin1Char('>')) && !line.endsWith(QStringLiteral("/>")))
            closing = line.left(tabs) + QStringLiteral("</") + tag + QLatin1Char('>');
    }
    return kept.join(QStringLiteral("\r\n")).toLatin1();
}

// A file as this program wrote it before the members it adds and the chorus's and reverb's type
// objects.
QByteArray OlderForm(const QByteArray& text) {
    // The program's own lists of the objects: a type object added later is one an older file lacks.
    const QByteArray withoutChorus =
        WithoutTypeObjects(WithoutTheAddedMembers(text), "<CommonChorus>", effects::ChorusObjectNames());
    return WithoutTypeObjects(withoutChorus, "<CommonReverb>", effects::ReverbObjectNames());
}

// What the module holds of the studio set once it took the messages.
model::StudioSet Taken(sim::SimulatedModule& module, const std::vector<core::Bytes>& messages) {
    for (const core::Bytes& m : messages) module.Receive(m, [](const platform::MidiMessage&) {});
    test::ExpectNothingRejected(module);
    return ReadStudioSet(module);
}

TEST(StudioSetFile, OlderFormWithoutTheAddedMembersLoadsAndLeavesTheirValuesAlone) {
    const model::StudioSet set = GoldenSet();
    const QByteArray older = OlderForm(SerializeStudioSet(set));
    ASSERT_FALSE(older.contains("DrySendLevel"));
    ASSERT_FALSE(older.contains("RawData"));
    const StudioSetFileRead read = DeserializeStudioSet(older);
    ASSERT_TRUE(read.loaded.has_value()) << read.error.toStdString();
    EXPECT_FALSE(read.loaded->CommonChorus->Parameters[0].has_value());
    EXPECT_FALSE(read.loaded->PartMainSettings[0]->DrySendLevel.has_value());
    EXPECT_FALSE(read.loaded->MotionalSurround->MotionalSurroundSwitch.has_value());
    EXPECT_EQ(read.loaded->PartMainSettings[2]->Level, 100);
    // Part 4's phase lock is its own block's, 18 00 13 00.
    ASSERT_TRUE(read.loaded->Midi[3].has_value());
    EXPECT_EQ(read.loaded->Midi[3]->PhaseLock, true);
    EXPECT_EQ(read.loaded->Midi[0]->PhaseLock, false);
    // Nothing it lacks is sent: no write reaches the chorus's or the reverb's parameters.
    for (const core::Bytes& m : read.loaded->Dt1Messages()) {
        const core::Address at{m[7], m[8], m[9], m[10]};
        EXPECT_FALSE(at[2] == 0x04 && at[3] >= 0x04) << "a chorus parameter was sent";
        EXPECT_FALSE(at[2] == 0x06 && at[3] >= 0x03) << "a reverb parameter was sent";
    }
    // The set read from the module keeps what the file lacks, and holds what the module holds.
    sim::SimulatedModule module;
    MakeGolden(module);
    ASSERT_TRUE(module.SetParameterValue({0x18, 0x00, 0x22, 0x09}, 5));
    const model::StudioSet current = ReadStudioSet(module);
    const model::StudioSet merged = MergedStudioSet(current, *read.loaded);
    EXPECT_EQ(merged.PartMainSettings[0]->DrySendLevel, set.PartMainSettings[0]->DrySendLevel);
    EXPECT_EQ(merged.PartMainSettings[2]->Level, 100);
    EXPECT_EQ(merged, Taken(module, read.loaded->Dt1Messages()));
}

// A chorus or reverb type that comes without its parameters: the module takes the type's standard
// values when the type is written, and the set the page holds takes them too, whether the type is
// the one in force or another.
TEST(StudioSetFile, ATypeWithoutItsParametersBringsItsStandardValues) {
    const auto type = [](QByteArray text, const QByteArray& block, int number) {
        return test::WithValue(text, "Type", QByteArray::number(number), block);
    };
    struct Case {
        const char* what;
        std::function<QByteArray()> file;
        int chorusLeftMs;  // what the set holds after the load, as the module sends it less 32768
    };
    const std::vector<Case> cases = {
        {"an older file of the same types", [] { return OlderForm(SerializeStudioSet(GoldenSet())); }, 200},
        {"an older file of other types (chorus, plate)",
         [&] {
             return type(type(OlderForm(SerializeStudioSet(GoldenSet())), "<CommonChorus>", 1), "<CommonReverb>", 5);
         },
         6},
        {"the classes' form without its Delay object",
         [] { return WithoutTypeObjects(MembersOnlyFile(), "<CommonChorus>", {"Delay"}); }, 200},
        {"the classes' form without its Hall 2 object",
         [] { return WithoutTypeObjects(MembersOnlyFile(), "<CommonReverb>", {"ReverbHall2"}); }, 333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::SimulatedModule module;
        MakeGolden(module);
        const model::StudioSet shown = ReadStudioSet(module);
        ASSERT_EQ(shown.CommonChorus->Parameters[1], kZero + 333);
        const StudioSetFileRead read = DeserializeStudioSet(c.file());
        ASSERT_TRUE(read.loaded.has_value()) << read.error.toStdString();
        const model::StudioSet merged = MergedStudioSet(shown, *read.loaded);
        const model::StudioSet held = Taken(module, read.loaded->Dt1Messages());
        EXPECT_EQ(merged.CommonChorus, held.CommonChorus);
        EXPECT_EQ(merged.CommonReverb, held.CommonReverb);
        EXPECT_EQ(merged.CommonChorus->Parameters[1], kZero + c.chorusLeftMs)
            << "parameter 2: a delay's left time, a chorus's cutoff";
    }
}

TEST(StudioSetFile, TheMembersOnlyFileLoadsExactlyItsValues) {
    sim::SimulatedModule golden;
    MakeGolden(golden);
    ASSERT_TRUE(golden.SetParameterValue({0x18, 0x00, 0x08, 0x00}, 1));  // the motional surround's switch
    sim::SimulatedModule module;
    ASSERT_TRUE(module.SetParameterValue({0x18, 0x00, 0x08, 0x00}, 1));
    const model::StudioSet shown = ReadStudioSet(module);
    const StudioSetFileRead read = DeserializeStudioSet(MembersOnlyFile());
    ASSERT_TRUE(read.loaded.has_value()) << read.error.toStdString();
    // The module ends as the studio set the file was written from, but for what the classes do not
    // save, which it keeps: its motional-surround switch stays on.
    const model::StudioSet held = Taken(module, read.loaded->Dt1Messages());
    EXPECT_EQ(test::ModuleBlocks(module), test::ModuleBlocks(golden));
    EXPECT_FALSE(read.loaded->MotionalSurround->MotionalSurroundSwitch.has_value());
    EXPECT_EQ(held.MotionalSurround->MotionalSurroundSwitch, true);
    // The one phase lock on, part 4's, is channel 4's; and the page holds what the module does.
    EXPECT_EQ(module.ParameterValue({0x18, 0x00, 0x13, 0x00}), 1);
    EXPECT_EQ(MergedStudioSet(shown, *read.loaded), held);
    // A delay's members hold the low byte of a time: the whole one comes from its RawData.
    EXPECT_EQ(module.ParameterValue({0x18, 0x00, 0x04, 0x08}), kZero + 333);
    EXPECT_EQ(module.ParameterValue({0x18, 0x00, 0x04, 0x20}), kZero + 600);
}

TEST(StudioSetFile, AMemberThatDiffersFromTheRawDataIsALaterEditAndWins) {
    const QByteArray file = MembersOnlyFile();
    ASSERT_TRUE(file.contains("<CenterMs>88</CenterMs>"));
    struct Case {
        QByteArray member;
        int loaded;
    };
    // The RawData as the module sends the block, and as its bare 84 data bytes.
    const QByteArray open = "<RawData>";
    const qsizetype at = file.indexOf(open, file.indexOf("<LeftMsNote>")) + open.size();
    const qsizetype end = file.indexOf("</RawData>", at);
    const QByteArray message = QByteArray::fromBase64(file.mid(at, end - at));
    ASSERT_EQ(message.size(), 97);
    const QByteArray data = message.mid(11, 84);
    for (const QByteArray& raw : {message, data})
        for (const Case& c : {Case{"88", 600}, Case{"50", 50}, Case{"89", 89}}) {
            SCOPED_TRACE(c.member.toStdString() + " over a RawData of " + std::to_string(raw.size()) + " bytes");
            QByteArray text = file;
            text.replace(at, end - at, raw.toBase64());
            const StudioSetFileRead read = DeserializeStudioSet(test::WithValue(text, "CenterMs", c.member, "<Delay>"));
            ASSERT_TRUE(read.loaded.has_value()) << read.error.toStdString();
            sim::SimulatedModule module;
            Taken(module, read.loaded->Dt1Messages());
            EXPECT_EQ(module.ParameterValue({0x18, 0x00, 0x04, 0x20}), kZero + c.loaded);
        }
}

// Where part `part` (from 0) keeps its phase lock in a file: the start and end of the text of its
// `PartMidi` entry's `PhaseLock`.
std::pair<qsizetype, qsizetype> PartLockAt(const QByteArray& file, int part) {
    qsizetype entry = -1;
    for (int p = 0; p <= part; ++p) entry = file.indexOf("<StudioSet_PartMidi>", entry + 1);
    const QByteArray open = "<PhaseLock>";
    const qsizetype at = file.indexOf(open, entry);
    if (entry < 0 || at < 0) return {-1, -1};
    return {at + open.size(), file.indexOf("</PhaseLock>", at)};
}
QByteArray PartLock(const QByteArray& file, int part) {
    const auto [from, to] = PartLockAt(file, part);
    return from < 0 ? QByteArray() : file.mid(from, to - from);
}
QByteArray WithPartLock(QByteArray file, int part, const QByteArray& value) {
    const auto [from, to] = PartLockAt(file, part);
    return from < 0 ? QByteArray() : file.replace(from, to - from, value);
}

// A part's `PhaseLock` in a file is that of the block read and written for the part, 18 00 1p 00 for
// part p, whichever channel the part receives on: part 3 on channel 1 with its lock on keeps it, in
// a file written and in one of the classes' form read. The channels' own list, where a file has it,
// stands over the parts' entries.
TEST(StudioSetFile, APartsPhaseLockIsItsOwnBlocksWhicheverChannelItReceivesOn) {
    sim::SimulatedModule module;
    MakeGolden(module);                                                   // part 4's lock on
    ASSERT_TRUE(module.SetParameterValue({0x18, 0x00, 0x22, 0x00}, 0));  // part 3 on channel 1
    ASSERT_TRUE(module.SetParameterValue({0x18, 0x00, 0x12, 0x00}, 1));  // part 3's lock on
    const model::StudioSet set = ReadStudioSet(module);
    test::ExpectNothingRejected(module);
    const QByteArray file = SerializeStudioSet(set);
    for (int part = 0; part < model::StudioSet::kParts; ++part)
        EXPECT_EQ(PartLock(file, part), part == 2 || part == 3 ? "true" : "false") << "part " << part + 1;

    // Read back without the channels' list, and as a file of the classes' form with part 3 so: the
    // module ends with part 3's lock on and part 1's (channel 1's) off.
    QByteArray classes = test::WithValue(MembersOnlyFile(), "ReceiveChannel", "0", "<ReceiveChannel>2</ReceiveChannel>");
    classes = WithPartLock(classes, 2, "true");
    ASSERT_EQ(PartLock(classes, 2), "true");
    for (const auto& [what, text] : {std::pair{"our file without the channels' list", OlderForm(file)},
                                     std::pair{"the classes' form", classes}}) {
        SCOPED_TRACE(what);
        ASSERT_FALSE(text.contains("<Midi>"));
        const StudioSetFileRead read = DeserializeStudioSet(text);
        ASSERT_TRUE(read.loaded.has_value()) << read.error.toStdString();
        EXPECT_EQ(read.loaded->PartMainSettings[2]->ReceiveChannel, 0);
        ASSERT_TRUE(read.loaded->Midi[2] && read.loaded->Midi[0]);
        EXPECT_EQ(read.loaded->Midi[2]->PhaseLock, true);
        EXPECT_EQ(read.loaded->Midi[0]->PhaseLock, false);
        sim::SimulatedModule fresh;
        Taken(fresh, read.loaded->Dt1Messages());
        EXPECT_EQ(fresh.ParameterValue({0x18, 0x00, 0x12, 0x00}), 1);
        EXPECT_EQ(fresh.ParameterValue({0x18, 0x00, 0x10, 0x00}), 0);
        EXPECT_EQ(fresh.ParameterValue({0x18, 0x00, 0x13, 0x00}), 1) << "part 4's";
    }

    // Our own file with its channels' list: the list is what loads.
    const StudioSetFileRead ours = DeserializeStudioSet(WithPartLock(file, 2, "false"));
    ASSERT_TRUE(ours.loaded.has_value()) << ours.error.toStdString();
    EXPECT_EQ(ours.loaded->Midi[2]->PhaseLock, true);
    EXPECT_EQ(ours.loaded->Midi, set.Midi);
}

// The Delay's RawData with a left time of `ms`, as the module would send it.
QByteArray WithDelayLeftTime(QByteArray file, int ms) {
    const QByteArray open = "<RawData>";
    const qsizetype at = file.indexOf(open, file.indexOf("<LeftMsNote>")) + open.size();
    const qsizetype end = file.indexOf("</RawData>", at);
    QByteArray raw = QByteArray::fromBase64(file.mid(at, end - at));
    const int value = kZero + ms;
    for (int i = 0; i < 4; ++i) raw[11 + 0x08 + i] = static_cast<char>((value >> (12 - 4 * i)) & 0x0F);
    return file.replace(at, end - at, raw.toBase64());
}

TEST(StudioSetFile, EveryChorusAndReverbValueLiesInTheRangeOfTheTypeInForce) {
    const QByteArray file = MembersOnlyFile();
    ASSERT_TRUE(DeserializeStudioSet(WithDelayLeftTime(file, 1000)).loaded.has_value());
    struct Case {
        const char* what;
        QByteArray text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a delay time past 1000 ms in the RawData",
         test::WithValue(WithDelayLeftTime(file, 5000), "LeftMs", QByteArray::number(5000 & 0xFF), "<Delay>"),
         "CommonChorus, Delay LeftMs: 5000 ms is outside 0 to 1000 ms"},
        {"a switch of the delay past its two settings", test::WithValue(file, "RightMsNote", "2", "<Delay>"),
         "CommonChorus, Delay RightMsNote: 2 is outside 0 to 1"},
        {"a reverb pre-delay past 100 ms", test::WithValue(file, "PreDelay", "101", "<ReverbHall2>"),
         "CommonReverb, ReverbHall2 PreDelay: 101 ms is outside 0 to 100 ms"},
        {"a reverb time past its 100 steps", test::WithValue(file, "Time", "100", "<ReverbHall2>"),
         "CommonReverb, ReverbHall2 Time: 100 is outside 0 to 99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.text.isEmpty());
        const StudioSetFileRead read = DeserializeStudioSet(c.text);
        EXPECT_FALSE(read.loaded.has_value());
        EXPECT_TRUE(read.error.contains(QString::fromLatin1(c.message))) << read.error.toStdString();
    }
}

// The save holds a set to the load's ranges: a value the module's map allows but the chorus or
// reverb type in force does not (the module may hold one) is refused in the load's words, and
// nothing is written.
TEST(StudioSetFile, TheSaveRefusesAValueOutsideTheTypeInForceAsTheLoadDoes) {
    struct Case {
        const char* what;
        core::Address typeAt;
        int type;
        core::Address at;
        int value;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"a chorus's phase of 150", {0x18, 0x00, 0x04, 0x00}, 1, {0x18, 0x00, 0x04, 0x20}, 150,
         "CommonChorus, Chorus Phase: 150 is outside 0 to 90"},
        {"a Hall 2 pre-delay of 101 ms", {0x18, 0x00, 0x06, 0x00}, 4, {0x18, 0x00, 0x06, 0x07}, 101,
         "CommonReverb, ReverbHall2 PreDelay: 101 ms is outside 0 to 100 ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::SimulatedModule module;
        ASSERT_TRUE(module.SetParameterValue(c.typeAt, c.type));
        ASSERT_TRUE(module.SetParameterValue(c.at, kZero + c.value)) << "the map allows it";
        const model::StudioSet set = ReadStudioSet(module);
        test::ExpectNothingRejected(module);
        ASSERT_EQ(StudioSetFault(set), QString()) << "the set is completely read";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.xml"));
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the old file\r\n");
        }
        const StudioSetFileSave saved = SaveStudioSetFile(path, set);
        EXPECT_EQ(saved.error, QStringLiteral("The studio set was not saved: ") + QString::fromLatin1(c.fault));
        EXPECT_EQ(ReadAll(path), QByteArray("the old file\r\n"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.xml")});
        // The same set written regardless is what the load refuses, for the same value.
        const StudioSetFileRead read = DeserializeStudioSet(SerializeStudioSet(set));
        EXPECT_FALSE(read.loaded.has_value());
        EXPECT_TRUE(read.error.contains(QString::fromLatin1(c.fault))) << read.error.toStdString();
    }
}

// What the program declares it adds among the children of the element at `path` (the element
// names from the root down), as the file's table of blocks holds it: under the root the lists it
// adds, in a block's record (a list's item) the block's added members, elsewhere nothing.
std::vector<std::string_view> DeclaredAdded(const std::vector<QString>& path) {
    std::vector<std::string_view> added;
    file_blocks::ForEach([&](const auto& row) {
        using Row = std::remove_cvref_t<decltype(row)>;
        const auto is = [](const QString& element, std::string_view name) {
            return element == QLatin1String(name.data(), static_cast<qsizetype>(name.size()));
        };
        if (path.size() == 1) {
            if constexpr (file_blocks::kIsList<Row>) {
                if (row.added) added.push_back(row.name);
            }
            return;
        }
        if (!is(path[1], row.name)) return;
        bool record = path.size() == 2;
        if constexpr (file_blocks::kIsList<Row>) record = path.size() == 3 && is(path[2], row.item);
        if (record) added.assign(row.addedMembers.begin(), row.addedMembers.end());
    });
    return added;
}

// Element by element, the program's file holds the classes' members in the members-only file's
// order, with the same values, and after them only what the program declares it adds there, so
// that a reader of the classes' form finds every member and reads past the rest.
void ExpectMembersThenAdded(const core::XmlNode& ours, const core::XmlNode& classes, std::vector<QString> path) {
    path.push_back(ours.name);
    const std::string where = QStringList(path.begin(), path.end()).join(QLatin1Char('/')).toStdString();
    const std::vector<std::string_view> added = DeclaredAdded(path);
    ASSERT_GE(ours.children.size(), classes.children.size()) << where;
    for (std::size_t i = 0; i < ours.children.size(); ++i) {
        const core::XmlNode& child = ours.children[i];
        const std::string name = child.name.toStdString();
        if (i >= classes.children.size()) {
            EXPECT_NE(std::find(added.begin(), added.end(), name), added.end())
                << where << "/" << name << " is no member of the classes nor one the program adds there";
            continue;
        }
        ASSERT_EQ(name, classes.children[i].name.toStdString()) << where << "/" << name;
        EXPECT_EQ(child.text.toStdString(), classes.children[i].text.toStdString()) << where << "/" << name;
        ExpectMembersThenAdded(child, classes.children[i], path);
    }
}

TEST(StudioSetFile, TheFileHoldsEveryMemberOfTheClassesFirstInTheirOrder) {
    const auto ours = core::ReadXmlDocument(SerializeStudioSet(GoldenSet()));
    const auto classes = core::ReadXmlDocument(MembersOnlyFile());
    ASSERT_TRUE(ours.root && classes.root);
    ExpectMembersThenAdded(*ours.root, *classes.root, {});
}

TEST(StudioSetFile, MalformedFilesAreRefusedWithAMessage) {
    const QByteArray good = SerializeStudioSet(GoldenSet());
    ASSERT_TRUE(DeserializeStudioSet(good).loaded.has_value());
    for (const test::Malformed& c : test::MalformedFiles()) {
        SCOPED_TRACE(c.what);
        const QByteArray bad = c.change(good);
        ASSERT_FALSE(bad.isEmpty());
        ASSERT_NE(bad, good);
        const StudioSetFileRead read = DeserializeStudioSet(bad);
        EXPECT_FALSE(read.loaded.has_value());
        EXPECT_TRUE(read.error.contains(QString::fromLatin1(c.named))) << read.error.toStdString();
    }
}

// The file's thirteen blocks, in the order the set holds them: how to leave the first record of
// each out of a set and how to take the whole block from another.
struct FileBlock {
    const char* name;
    bool list;
    bool required;  // a file without it is refused
    std::function<void(model::StudioSet&)> dropFirst;
    std::function<void(model::StudioSet&, const model::StudioSet&)> take;
};
template <class R>
FileBlock Own(const char* name, std::optional<R> model::StudioSet::*member) {
    return {name, false, true, [member](model::StudioSet& s) { (s.*member).reset(); },
            [member](model::StudioSet& s, const model::StudioSet& from) { s.*member = from.*member; }};
}
template <class R, std::size_t N>
FileBlock List(const char* name, std::array<std::optional<R>, N> model::StudioSet::*member, bool required = true) {
    return {name, true, required, [member](model::StudioSet& s) { (s.*member)[0].reset(); },
            [member](model::StudioSet& s, const model::StudioSet& from) { s.*member = from.*member; }};
}
const std::vector<FileBlock>& FileBlocks() {
    using S = model::StudioSet;
    static const std::vector<FileBlock> blocks = {
        Own("SystemCommon", &S::SystemCommon),
        Own("Common", &S::Common),
        Own("CommonChorus", &S::CommonChorus),
        Own("CommonReverb", &S::CommonReverb),
        Own("MotionalSurround", &S::MotionalSurround),
        Own("MasterEQ", &S::MasterEQ),
        List("PartMainSettings", &S::PartMainSettings),
        List("PartKeyboard", &S::PartKeyboard),
        List("PartScaleTune", &S::PartScaleTune),
        List("PartMidi", &S::PartMidi),
        List("PartMotionalSurround", &S::PartMotionalSurround),
        List("PartEQ", &S::PartEQ),
        List("Midi", &S::Midi, false),
    };
    return blocks;
}

const FileBlock& FileBlockNamed(const QString& name) {
    for (const FileBlock& b : FileBlocks())
        if (name == QLatin1String(b.name)) return b;
    ADD_FAILURE() << "no block " << name.toStdString();
    return FileBlocks().front();
}

TEST(StudioSetFile, EveryBlockIsCheckedWrittenReadAndMerged) {
    const model::StudioSet set = GoldenSet();
    const QByteArray file = SerializeStudioSet(set);
    const StudioSetFileRead whole = DeserializeStudioSet(file);
    ASSERT_TRUE(whole.loaded.has_value()) << whole.error.toStdString();
    for (const FileBlock& b : FileBlocks()) {
        SCOPED_TRACE(b.name);
        const QString name = QString::fromLatin1(b.name);
        model::StudioSet partial = set;
        b.dropFirst(partial);
        const QString entry = b.list ? QStringLiteral(" 1") : QString();
        EXPECT_EQ(StudioSetFault(partial), name + entry + QStringLiteral(" was not read"));
        const auto neverWrites = [](const QString&, const QByteArray&, QString*) {
            ADD_FAILURE() << "a set not completely read is written";
            return false;
        };
        EXPECT_TRUE(SaveStudioSetFile(QStringLiteral("never-written"), partial, neverWrites).error.contains(name));
        EXPECT_EQ(MergedStudioSet(partial, *whole.loaded), set) << "a loaded file brings the block back";

        const QByteArray without = test::Without(file, name.toLatin1());
        ASSERT_FALSE(without.isEmpty()) << "the file holds the block";
        const StudioSetFileRead read = DeserializeStudioSet(without);
        if (b.required) {
            EXPECT_FALSE(read.loaded.has_value());
            EXPECT_TRUE(read.error.endsWith(QStringLiteral("the file has no ") + name)) << read.error.toStdString();
        } else {
            EXPECT_TRUE(read.loaded.has_value()) << read.error.toStdString();
        }
    }
}

// Where a set or a file lacks several blocks, the message names one: before a save the first of
// the set's own blocks, else the first of its lists as the file holds them; while reading, the
// first in the set's order.
TEST(StudioSetFile, OfSeveralBlocksMissingTheFirstIsNamed) {
    const model::StudioSet set = GoldenSet();
    QStringList named;
    model::StudioSet filled;
    for (QString fault = StudioSetFault(filled); !fault.isEmpty() && named.size() < 20;
         fault = StudioSetFault(filled)) {
        const QString name = fault.section(QLatin1Char(' '), 0, 0);
        named << name;
        FileBlockNamed(name).take(filled, set);
    }
    EXPECT_EQ(named.join(QLatin1Char(' ')).toStdString(),
              "SystemCommon Common CommonChorus CommonReverb MotionalSurround MasterEQ PartEQ PartKeyboard "
              "PartMainSettings PartMidi PartMotionalSurround PartScaleTune Midi");

    const QByteArray file = SerializeStudioSet(set);
    const auto& blocks = FileBlocks();
    for (std::size_t first = 0; first < blocks.size(); ++first) {
        if (!blocks[first].required) continue;
        SCOPED_TRACE(blocks[first].name);
        QByteArray text = file;
        for (std::size_t b = first; b < blocks.size(); ++b) text = test::Without(text, blocks[b].name);
        ASSERT_FALSE(text.isEmpty());
        const StudioSetFileRead read = DeserializeStudioSet(text);
        EXPECT_TRUE(read.error.endsWith(QStringLiteral("the file has no ") + QLatin1String(blocks[first].name)))
            << read.error.toStdString();
    }
}

TEST(StudioSetFile, AFailedSaveLeavesTheOldFileAsItWas) {
    const model::StudioSet set = GoldenSet();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.xml"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old file\r\n");
    }
    const StudioSetFileSave faulty = SaveStudioSetFile(path, set, [](const QString&, const QByteArray&, QString* why) {
        *why = QStringLiteral("injected fault");
        return false;
    });
    EXPECT_TRUE(faulty.error.contains(QStringLiteral("injected fault")));
    EXPECT_EQ(ReadAll(path), QByteArray("the old file\r\n"));

    // A folder that is a regular file: nothing can be written below it.
    const QString notAFolder = dir.filePath(QStringLiteral("plain"));
    {
        QFile plain(notAFolder);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.write("x");
    }
    const StudioSetFileSave below = SaveStudioSetFile(notAFolder + QStringLiteral("/set.xml"), set);
    EXPECT_FALSE(below.error.isEmpty());
    EXPECT_EQ(ReadAll(notAFolder), QByteArray("x"));

    // A set not completely read is not saved at all.
    model::StudioSet partial = set;
    partial.PartEQ[7].reset();
    const StudioSetFileSave refused = SaveStudioSetFile(path, partial);
    EXPECT_TRUE(refused.error.contains(QStringLiteral("PartEQ 8"))) << refused.error.toStdString();
    EXPECT_EQ(ReadAll(path), QByteArray("the old file\r\n"));
}

// Through a link to a device the save renamed its file over the device (/dev/zero became a studio-set
// file, run as root); a named pipe, which needs no root, stands for it here. The link and the pipe
// stay, and the message says where the link leads.
TEST(StudioSetFile, ASaveThroughALinkToAPipeIsRefusedAndSaysWhereItLeads) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = dir.filePath(QStringLiteral("set") + QString::fromLatin1(kStudioSetFileExtension));
    ASSERT_TRUE(QFile::link(pipe, link));
    const StudioSetFileSave save = SaveStudioSetFile(link, GoldenSet());
    EXPECT_EQ(save.error, QStringLiteral("The studio set could not be saved to \"%1\": it leads to \"%2\", a named pipe, not a file")
                              .arg(link, QFileInfo(pipe).canonicalFilePath()));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), pipe);
    struct stat node {};
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &node), 0);
    EXPECT_TRUE(S_ISFIFO(node.st_mode)) << "the pipe is still a pipe";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 2);
}

}  // namespace
}  // namespace velmora::studioset
