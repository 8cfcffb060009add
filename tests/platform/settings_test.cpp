// The settings file on a disk that takes only part of a write, and the values it keeps when it is
// written anew.
#include "platform/settings.h"
#include "support/write_limit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace velmora::platform {
namespace {

QByteArray Read(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(unreadable)");
}

const QString kFavourites = QStringLiteral("Piano\\t1\\t2\\t3\\n").repeated(1000);

// A settings file of the favourites and one more value, over 8 KiB, so that a write limit of 4 KiB
// cuts any rewrite of it.
void WriteLargeFile(const QString& path, const QString& key, const QVariant& value) {
    QtSettings settings(path);
    ASSERT_TRUE(settings.SetValue(QStringLiteral("Favorites"), kFavourites));
    ASSERT_TRUE(settings.SetValue(key, value));
    ASSERT_GT(Read(path).size(), 8192);
}

// Qt's writer renamed its cut copy over the old file and said nothing: a port pick with the disk
// nearly full took a file of 13,970 bytes to 4,096, and the favourites in it with it.
TEST(QtSettings, AWriteTheDiskDoesNotTakeInFullFailsAndLeavesTheOldFileByteIdentical) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Velmora.conf"));
    ASSERT_NO_FATAL_FAILURE(WriteLargeFile(path, QStringLiteral("MidiOutputPort"), QStringLiteral("INTEGRA-7")));
    const QByteArray old = Read(path);

    QtSettings settings(path);
    const struct {
        const char* what;
        std::function<bool()> write;
    } writes[] = {
        {"a port pick", [&] { return settings.SetValue(QStringLiteral("MidiOutputPort"), QStringLiteral("UM-ONE")); }},
        {"a new key", [&] { return settings.SetValue(QStringLiteral("Transpose"), 12); }},
        {"more favourites", [&] { return settings.SetValue(QStringLiteral("Favorites"), kFavourites + QStringLiteral("Organ")); }},
        {"a key removed", [&] {
             settings.Remove(QStringLiteral("MidiOutputPort"));
             return !settings.Contains(QStringLiteral("MidiOutputPort"));
         }},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.what);
        bool stored = true;
        {
            test::WriteLimit limit(4096);
            stored = w.write();
        }
        EXPECT_FALSE(stored) << "the failure is reported";
        EXPECT_EQ(Read(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Velmora.conf")})
            << "nothing is left beside it";
        EXPECT_EQ(settings.Value(QStringLiteral("MidiOutputPort")), QVariant(QStringLiteral("INTEGRA-7"))) << "what the file holds";
    }
    QtSettings restarted(path);
    EXPECT_EQ(restarted.Value(QStringLiteral("Favorites")), QVariant(kFavourites));
    EXPECT_EQ(restarted.Value(QStringLiteral("MidiOutputPort")), QVariant(QStringLiteral("INTEGRA-7")));
    EXPECT_FALSE(restarted.Contains(QStringLiteral("Transpose")));

    // Once the disk takes it, the next write stores that value and nothing of the refused ones.
    ASSERT_TRUE(settings.SetValue(QStringLiteral("MidiInputPort"), QStringLiteral("UM-ONE")));
    QtSettings again(path);
    EXPECT_EQ(again.Value(QStringLiteral("MidiInputPort")), QVariant(QStringLiteral("UM-ONE")));
    EXPECT_EQ(again.Value(QStringLiteral("MidiOutputPort")), QVariant(QStringLiteral("INTEGRA-7")));
    EXPECT_EQ(again.Value(QStringLiteral("Favorites")), QVariant(kFavourites));
    EXPECT_FALSE(again.Contains(QStringLiteral("Transpose")));
}

// The file is written anew from what Qt reads of it: each value comes back as Qt read it before,
// whatever form someone gave it, and the first write makes the settings folder.
TEST(QtSettings, TheFirstWriteMakesItsFolderAndARewriteKeepsEachValueAsItWasRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("config/Velmora/Velmora.conf"));
    {
        QtSettings settings(path);
        ASSERT_TRUE(settings.SetValue(QStringLiteral("MidiChannel"), 5));
    }
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("List=a,b, c\nOne=\"x, y\"\nEmpty=\nBytes=@ByteArray(\\0\\x1)\nSurround\\Layout=1;2\n");
    }
    QtSettings settings(path);
    const QStringList keys = {"Bytes", "Empty", "List", "MidiChannel", "One", "Surround/Layout"};
    std::vector<QVariant> before;
    for (const QString& key : keys) before.push_back(settings.Value(key));
    ASSERT_EQ(before[2].userType(), QMetaType::QStringList) << "the case at hand";
    ASSERT_EQ(before[0].userType(), QMetaType::QByteArray) << "the case at hand";
    ASSERT_TRUE(settings.SetValue(QStringLiteral("PutBankInClipboard"), true));
    QtSettings restarted(path);
    for (int i = 0; i < keys.size(); ++i) EXPECT_EQ(restarted.Value(keys[i]), before[i]) << keys[i].toStdString();
    EXPECT_TRUE(restarted.Value(QStringLiteral("PutBankInClipboard")).toBool());
}

// A value written again as the file holds it is stored without writing the file: on a disk that
// takes no whole file it is still reported stored, while another value is refused there.
TEST(QtSettings, AValueTheFileHoldsAlreadyIsNotWrittenAgain) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Velmora.conf"));
    ASSERT_NO_FATAL_FAILURE(WriteLargeFile(path, QStringLiteral("MidiChannel"), 3));
    const QByteArray old = Read(path);
    QtSettings settings(path);
    {
        test::WriteLimit limit(4096);
        EXPECT_TRUE(settings.SetValue(QStringLiteral("MidiChannel"), 3)) << "read back as text, given as a number";
        EXPECT_TRUE(settings.SetValue(QStringLiteral("Favorites"), kFavourites));
        EXPECT_FALSE(settings.SetValue(QStringLiteral("MidiChannel"), 4)) << "another value is written, and fails";
    }
    EXPECT_EQ(Read(path), old);
    ASSERT_TRUE(settings.SetValue(QStringLiteral("MidiChannel"), 4));
    EXPECT_EQ(QtSettings(path).Value(QStringLiteral("MidiChannel")).toInt(), 4);
}

}  // namespace
}  // namespace velmora::platform
