// The studio-set file: its bytes (held in a golden file), a round trip through the simulated
// module that restores every byte of every studio-set block, the older form without the added
// members, the refusal of a malformed file with a message that names the fault, and a save that
// fails without touching the old file.
#include "storage_fixture.h"

#include "studioset/storage/studio_set_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace velmora::studioset {
namespace {

using test::ReadStudioSet;

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The module's initial studio set with a name of its own and a few values changed, as read.
model::StudioSet GoldenSet() {
    sim::SimulatedModule module;
    const std::string name = "Golden Set      ";
    test::NameCurrentSet(module, name);
    EXPECT_TRUE(module.SetParameterValue({0x18, 0x00, 0x22, 0x09}, 100));  // part 3's level
    EXPECT_TRUE(module.SetParameterValue({0x18, 0x00, 0x04, 0x00}, 2));    // chorus type: delay
    EXPECT_TRUE(module.SetParameterValue({0x18, 0x00, 0x13, 0x00}, 1));    // channel 4's phase lock
    model::StudioSet set = ReadStudioSet(module);
    test::ExpectNothingRejected(module);
    return set;
}

TEST(StudioSetFile, BytesAreTheGoldenFile) {
    const model::StudioSet set = GoldenSet();
    ASSERT_EQ(StudioSetFault(set), QString());
    const QByteArray text = SerializeStudioSet(set);
    const QString golden = QStringLiteral(VELMORA_GOLDEN_DIR "/StudioSet.xml");
    if (qEnvironmentVariableIsSet("VELMORA_WRITE_GOLDEN")) {
        QFile out(golden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    const QByteArray expected = ReadAll(golden);
    ASSERT_FALSE(expected.isEmpty()) << "no golden file";
    EXPECT_EQ(text.toStdString(), expected.toStdString());
    // The form itself: no byte-order mark or declaration, CR LF after every line, tabs only.
    EXPECT_TRUE(text.startsWith("<StudioSet xmlns=\"http://schemas.datacontract.org/2004/07/Velmora\" "
                                "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"));
    EXPECT_TRUE(text.endsWith("</StudioSet>\r\n"));
    EXPECT_EQ(text.count("\r\n"), text.count("\n"));
    EXPECT_FALSE(text.contains(" \t")) << "the indentation is tabs only";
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

TEST(StudioSetFile, OlderFormWithoutTheAddedMembersLoadsAndLeavesTheirValuesAlone) {
    const model::StudioSet set = GoldenSet();
    QByteArray text = SerializeStudioSet(set);
    // The older form: no chorus or reverb parameters, no live-set values, no channels' phase locks,
    // no dry send or receive sources.
    text = test::Without(text, "Parameters", "<CommonChorus>");
    text = test::Without(text, "Parameters", "<CommonReverb>");
    text = test::Without(text, "Midi", "</PartScaleTune>");
    QString older = QString::fromLatin1(text);
    older.remove(QRegularExpression(QStringLiteral("\t*<(LiveSet|USBAudio|MFXControl|MFXStructure|ExternalPartSourceSelect|"
                                                   "ExpansionSlot|DrySendLevel|ReceiveSource)[A-Za-z0-9]*>[^<]*</[A-Za-z0-9]+>\r\n")));
    ASSERT_FALSE(older.contains(QStringLiteral("DrySendLevel")));
    const StudioSetFileRead read = DeserializeStudioSet(older.toLatin1());
    ASSERT_TRUE(read.loaded.has_value()) << read.error.toStdString();
    EXPECT_FALSE(read.loaded->CommonChorus->Parameters[0].has_value());
    EXPECT_FALSE(read.loaded->Midi[3].has_value());
    EXPECT_FALSE(read.loaded->PartMainSettings[0]->DrySendLevel.has_value());
    EXPECT_EQ(read.loaded->PartMainSettings[2]->Level, 100);
    // Nothing it lacks is sent: no write reaches the chorus parameters or a channel's block.
    for (const core::Bytes& m : read.loaded->Dt1Messages()) {
        const core::Address at{m[7], m[8], m[9], m[10]};
        EXPECT_FALSE(at[2] == 0x04 && at[3] >= 0x04) << "a chorus parameter was sent";
        EXPECT_FALSE(at[2] >= 0x10 && at[2] <= 0x1F) << "a phase lock was sent";
    }
    // The set read from the module keeps what the file lacks.
    model::StudioSet current = set;
    current.PartMainSettings[2]->Level = 5;
    const model::StudioSet merged = MergedStudioSet(current, *read.loaded);
    EXPECT_EQ(merged, set);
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

}  // namespace
}  // namespace velmora::studioset
