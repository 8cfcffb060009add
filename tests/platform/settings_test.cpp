// The settings file on a disk that takes only part of a write, the values it keeps when it is
// written anew, two copies of the program writing it, and a settings file that is not a file.
#include "platform/settings.h"
#include "support/full_disk.h"
#include "support/hand_edited_settings.h"
#include "support/odd_files.h"
#include "support/qt_settings_reader.h"
#include "support/write_limit.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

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
        {"a key removed", [&] { return settings.Remove(QStringLiteral("MidiOutputPort")); }},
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

// Reading the settings writes nothing: a copy of the file made to parse it failed where nothing can
// be written, and the program started on its defaults, the favourites gone for that run. Under a
// write limit below the file's size, and with the temporary folder on a full disk, the port and
// every favourite are read; a write then needs room on the settings file's own disk only.
TEST(QtSettings, TheSettingsAreReadWithNoRoomToWriteAnything) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Velmora.conf"));
    ASSERT_NO_FATAL_FAILURE(WriteLargeFile(path, QStringLiteral("MidiOutputPort"), QStringLiteral("INTEGRA-7")));
    {
        test::WriteLimit limit(4096);
        const QtSettings settings(path);
        EXPECT_EQ(settings.Refusal().toStdString(), "");
        EXPECT_EQ(settings.Value(QStringLiteral("MidiOutputPort")), QVariant(QStringLiteral("INTEGRA-7")));
        EXPECT_EQ(settings.Value(QStringLiteral("Favorites")), QVariant(kFavourites));
    }

    QTemporaryDir fullDisk;
    ASSERT_TRUE(fullDisk.isValid());
    std::string why;
    const std::optional<std::string> read = test::RunWithFullTmpdir(
        fullDisk.path(),
        [&] {
            QtSettings settings(path);
            const bool stored = settings.SetValue(QStringLiteral("MidiInputPort"), QStringLiteral("UM-ONE"));
            return "refusal: " + settings.Refusal().toStdString() +
                   "\nport: " + settings.Value(QStringLiteral("MidiOutputPort")).toString().toStdString() +
                   "\nfavourites whole: " + (settings.Value(QStringLiteral("Favorites")) == QVariant(kFavourites) ? "yes" : "no") +
                   "\nwritten: " + (stored ? "yes" : "no");
        },
        &why);
    if (!read) GTEST_SKIP() << "no full disk for the temporary folder here: " << why;
    EXPECT_EQ(*read, "refusal: \nport: INTEGRA-7\nfavourites whole: yes\nwritten: yes");
    const QtSettings restarted(path);
    EXPECT_EQ(restarted.Value(QStringLiteral("MidiInputPort")), QVariant(QStringLiteral("UM-ONE")));
    EXPECT_EQ(restarted.Value(QStringLiteral("Favorites")), QVariant(kFavourites));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Velmora.conf")})
        << "nothing is left beside it";
}

// Each read takes the file as it is now, even when it was written anew at the same size within the
// same moment: Qt's reader keeps what it parsed of a path for the whole process and parses it again
// only when the size or the time has changed.
TEST(QtSettings, EachReadTakesTheFileAsItIsNowAtTheSameSizeAndTime) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Velmora.conf"));
    const auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(1700000000), QFileDevice::FileModificationTime));
    };
    ASSERT_NO_FATAL_FAILURE(write("[General]\nMidiChannel=3\n"));
    EXPECT_EQ(QtSettings(path).Value(QStringLiteral("MidiChannel")).toInt(), 3);
    ASSERT_NO_FATAL_FAILURE(write("[General]\nMidiChannel=4\n"));
    QtSettings settings(path);
    EXPECT_EQ(settings.Value(QStringLiteral("MidiChannel")).toInt(), 4);
    ASSERT_NO_FATAL_FAILURE(write("[General]\nMidiChannel=5\n"));
    ASSERT_TRUE(settings.SetValue(QStringLiteral("Transpose"), 12));
    EXPECT_EQ(QtSettings(path).Value(QStringLiteral("MidiChannel")).toInt(), 5) << "the write took the file as it is now";
}

// A write keeps every other value of the file: each comes back as Qt read it before, whatever form
// someone gave it, and the first write makes the settings folder.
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

// A list holding a floating-point number in Qt's data-stream form, put in by hand under a key the
// program does not use, made every later write refused: Qt's writer wrote it again as a list of
// texts, so the file read back otherwise and no port choice or favourite was stored for the run.
// Each write changes its own key and leaves every other line of the file as it was, byte for byte,
// whatever Qt's writer would have made of it; the values Qt reads of those keys stay as they were.
TEST(QtSettings, AWriteChangesItsOwnKeyAndLeavesEveryOtherLineOfTheFileAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Velmora.conf"));
    const QByteArray hand = test::HandEditedSettingsFile();
    ASSERT_TRUE(test::WriteFile(path, hand));
    const std::optional<QVariantMap> qtBefore = test::QtReadsSettings(dir.path(), hand);
    ASSERT_TRUE(qtBefore.has_value());
    ASSERT_EQ(qtBefore->value(QStringLiteral("Levels")).userType(), QMetaType::QVariantList) << "the case at hand";

    QtSettings settings(path);
    const struct {
        const char* what;
        std::function<bool()> write;
        QStringList keys;  // the keys the write changes
    } writes[] = {
        {"a port choice", [&] { return settings.SetValue(QStringLiteral("MidiOutputPort"), QStringLiteral("UM-ONE")); },
         {"MidiOutputPort"}},
        {"a new key", [&] { return settings.SetValue(QStringLiteral("Transpose"), 12); }, {"Transpose"}},
        {"a key of a new section", [&] { return settings.SetValue(QStringLiteral("Surround/Layout"), QStringLiteral("1;2")); },
         {"Surround/Layout"}},
        {"a key of the hand-made section", [&] { return settings.SetValue(QStringLiteral("Hand Made/Other"), 7); },
         {"Hand Made/Other"}},
        {"the favourites", [&] {
             return settings.UpdateValue(QStringLiteral("Favorites"), [](const QVariant& now) {
                 return std::optional<QVariant>(now.toString() + QStringLiteral("Piano\x0b"));
             });
         }, {"Favorites"}},
        {"a key removed", [&] { return settings.Remove(QStringLiteral("MidiChannel")); }, {"MidiChannel"}},
        {"a group removed", [&] { return settings.Remove(QStringLiteral("Surround")); }, {"Surround/Layout"}},
    };
    QVariantMap expected = *qtBefore;
    for (const auto& w : writes) {
        SCOPED_TRACE(w.what);
        EXPECT_TRUE(w.write());
        EXPECT_EQ(settings.WriteRefusal().toStdString(), "");
        const QByteArray now = test::FileBytes(path);
        EXPECT_EQ(test::HandEditedLinesLost(now).join('|').toStdString(), "") << now.toStdString();
        const std::optional<QVariantMap> qt = test::QtReadsSettings(dir.path(), now);
        ASSERT_TRUE(qt.has_value());
        for (const QString& key : w.keys) {
            expected.remove(key);
            if (qt->contains(key)) expected.insert(key, qt->value(key));
        }
        EXPECT_TRUE(test::SameValues(*qt, expected)) << "Qt reads: " << test::Described(*qt).toStdString()
                                                     << "\nwhere: " << test::Described(expected).toStdString();
    }
    const QtSettings restarted(path);
    EXPECT_EQ(restarted.Value(QStringLiteral("MidiOutputPort")).toString().toStdString(), "UM-ONE");
    EXPECT_EQ(restarted.Value(QStringLiteral("Transpose")).toInt(), 12);
    EXPECT_EQ(restarted.Value(QStringLiteral("Hand Made/Other")).toInt(), 7);
    EXPECT_EQ(restarted.Value(QStringLiteral("Favorites")), QVariant(QStringLiteral("Piano\x0b")));
    EXPECT_FALSE(restarted.Contains(QStringLiteral("MidiChannel")));
    EXPECT_FALSE(restarted.Contains(QStringLiteral("Surround/Layout")));
}

// A key whose quote is never closed takes every line after it into its value: a key that has to be
// written after it cannot be, and the write is refused with that key named and the file as it was.
// A write that needs no line after it, of a key the file holds before it, is stored.
TEST(QtSettings, AWriteThatWouldChangeAnotherKeyIsRefusedAndNamesIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Velmora.conf"));
    const QByteArray hand = "[General]\nMidiChannel=3\nNote=\"never closed\n";
    ASSERT_TRUE(test::WriteFile(path, hand));
    QtSettings settings(path);
    EXPECT_FALSE(settings.SetValue(QStringLiteral("Transpose"), 12));
    EXPECT_TRUE(settings.WriteRefusal().startsWith(QStringLiteral("The key \"Note\" stands in the way")))
        << settings.WriteRefusal().toStdString();
    EXPECT_EQ(test::FileBytes(path), hand);
    EXPECT_FALSE(settings.Contains(QStringLiteral("Transpose")));

    EXPECT_TRUE(settings.SetValue(QStringLiteral("MidiChannel"), 4));
    EXPECT_EQ(settings.WriteRefusal().toStdString(), "") << "each write says its own";
    EXPECT_EQ(test::FileBytes(path), QByteArray("[General]\nMidiChannel=4\nNote=\"never closed\n"));
}

// Favourites as their settings text: `n` lines of one tone each.
QString FavouritesText(int n) { return QStringLiteral("Piano\\t1\\t2\\t3\\n").repeated(n); }
// How many favourites the settings hold.
qsizetype Favourites(const Settings& settings) {
    return settings.Value(QStringLiteral("Favorites")).toString().count(QStringLiteral("Piano"));
}

// Two copies running on one settings file, each reading it at its start: a port picked in the second
// put back its old view of the whole file, and the 100 favourites the first had stored since were lost.
TEST(QtSettings, TwoCopiesOnOneFileEachWriteOnlyTheirOwnKeysAndTheLaterWriteOfAKeyHolds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Velmora.conf"));
    {
        QtSettings first(path);
        ASSERT_TRUE(first.SetValue(QStringLiteral("Favorites"), FavouritesText(500)));
        ASSERT_TRUE(first.SetValue(QStringLiteral("MidiOutputPort"), QStringLiteral("INTEGRA-7")));
        ASSERT_TRUE(first.SetValue(QStringLiteral("Transpose"), 12));
    }
    QtSettings one(path);
    QtSettings other(path);
    ASSERT_TRUE(one.SetValue(QStringLiteral("Favorites"), FavouritesText(600)));
    ASSERT_TRUE(other.SetValue(QStringLiteral("MidiOutputPort"), QStringLiteral("UM-ONE")));
    EXPECT_EQ(Favourites(QtSettings(path)), 600);
    EXPECT_EQ(QtSettings(path).Value(QStringLiteral("MidiOutputPort")).toString().toStdString(), "UM-ONE");
    EXPECT_EQ(other.Value(QStringLiteral("MidiOutputPort")).toString().toStdString(), "UM-ONE") << "its own write";

    // The one writes the port it read at its start; the file holds the other's, so it is written.
    ASSERT_TRUE(one.SetValue(QStringLiteral("MidiOutputPort"), QStringLiteral("INTEGRA-7")));
    ASSERT_TRUE(other.Remove(QStringLiteral("Transpose")));
    ASSERT_TRUE(other.SetValue(QStringLiteral("MidiChannel"), 4));
    const QtSettings restarted(path);
    EXPECT_EQ(restarted.Value(QStringLiteral("MidiOutputPort")).toString().toStdString(), "INTEGRA-7");
    EXPECT_EQ(Favourites(restarted), 600);
    EXPECT_EQ(restarted.Value(QStringLiteral("Favorites")), QVariant(FavouritesText(600)));
    EXPECT_FALSE(restarted.Contains(QStringLiteral("Transpose")));
    EXPECT_EQ(restarted.Value(QStringLiteral("MidiChannel")).toInt(), 4);
    EXPECT_FALSE(other.Contains(QStringLiteral("Transpose")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Velmora.conf")})
        << "no lock is left beside it";
}

// One key changed from the value the file holds now, which the other copy wrote after this one read
// the file: the change is made to that value, not to this copy's older view. A change that stores
// nothing writes nothing and this copy then answers what the file holds; a value the file holds
// already is no write; and settings that cannot be used are not asked at all.
TEST(QtSettings, AnUpdateIsMadeToTheValueTheFileHoldsAtThatMoment) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Velmora.conf"));
    const QString key = QStringLiteral("Favorites");
    QtSettings one(path);
    QtSettings other(path);
    ASSERT_TRUE(one.SetValue(QStringLiteral("MidiOutputPort"), QString(8192, u'x')));
    ASSERT_TRUE(one.SetValue(key, QStringLiteral("a")));
    QVariant seen;
    EXPECT_TRUE(other.UpdateValue(key, [&](const QVariant& now) {
        seen = now;
        return std::optional<QVariant>(now.toString() + QStringLiteral("b"));
    }));
    EXPECT_EQ(seen, QVariant(QStringLiteral("a")));
    EXPECT_EQ(QtSettings(path).Value(key), QVariant(QStringLiteral("ab")));
    EXPECT_EQ(other.Value(key), QVariant(QStringLiteral("ab")));

    const QByteArray before = Read(path);
    EXPECT_FALSE(one.UpdateValue(key, [&](const QVariant& now) {
        seen = now;
        return std::optional<QVariant>();
    })) << "nothing was stored";
    EXPECT_EQ(seen, QVariant(QStringLiteral("ab")));
    EXPECT_EQ(Read(path), before);
    EXPECT_EQ(one.Value(key), QVariant(QStringLiteral("ab"))) << "the other copy's value, as the file holds it";

    EXPECT_TRUE(one.UpdateValue(QStringLiteral("Transpose"), [&](const QVariant& now) {
        seen = now;
        return std::optional<QVariant>(12);
    }));
    EXPECT_FALSE(seen.isValid()) << "a key the file does not hold";
    const QByteArray now = Read(path);
    {
        test::WriteLimit limit(4096);
        EXPECT_TRUE(one.UpdateValue(key, [](const QVariant& held) { return std::optional<QVariant>(held); }));
        EXPECT_FALSE(one.UpdateValue(key, [](const QVariant&) { return std::optional<QVariant>(QStringLiteral("c")); }));
    }
    EXPECT_EQ(Read(path), now);

    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    QtSettings refused(folder);
    bool asked = false;
    EXPECT_FALSE(refused.UpdateValue(key, [&](const QVariant&) {
        asked = true;
        return std::optional<QVariant>(QStringLiteral("x"));
    }));
    EXPECT_FALSE(asked);
}

// While another copy holds the lock, a write waits for it rather than read the file in the middle
// of that copy's write; once it is let go the write goes on.
TEST(QtSettings, AWriteWaitsForTheLockAnotherCopyHolds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Velmora.conf"));
    QtSettings settings(path);
    QLockFile held(path + QStringLiteral(".lock"));
    ASSERT_TRUE(held.tryLock(0));
    std::atomic<bool> done = false;
    bool stored = false;
    std::thread writer([&] {
        stored = settings.SetValue(QStringLiteral("MidiInputPort"), QStringLiteral("UM-ONE"));
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(done) << "the write went on while the lock was held";
    EXPECT_FALSE(QFile::exists(path));
    held.unlock();
    writer.join();
    EXPECT_TRUE(stored);
    EXPECT_EQ(QtSettings(path).Value(QStringLiteral("MidiInputPort")), QVariant(QStringLiteral("UM-ONE")));
}

// A settings file that is not a file: opening a named pipe to read it waited for ever, before any
// window. It is refused with the reason, read and written never, and the program runs on defaults.
TEST(QtSettings, ASettingsFileThatIsNotAFileIsRefusedWithWhyAndNeverReadOrWritten) {
    const struct {
        const char* what;
        const char* says;
        bool pipe;      // the settings path, or the link's target, is a fed pipe
        bool linked;    // the settings path is a link to it
        const char* target;
    } cases[] = {
        {"a named pipe", "a named pipe", true, false, nullptr},
        {"a link to a named pipe", "a named pipe", true, true, nullptr},
        {"a folder", "a folder", false, false, nullptr},
        {"a link to a device", "a device", false, true, "/dev/null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Velmora.conf"));
        const QString pipePath = c.linked ? dir.filePath(QStringLiteral("pipe")) : path;
        // A pipe that hands out settings to whoever opens it: a reader would take them.
        std::unique_ptr<test::FedPipe> pipe;
        if (c.pipe) {
            pipe = std::make_unique<test::FedPipe>(pipePath, QByteArray("[General]\nMidiChannel=7\n"));
            ASSERT_TRUE(pipe->Made());
        }
        if (c.linked) {
            ASSERT_TRUE(QFile::link(c.pipe ? pipePath : QString::fromLatin1(c.target), path));
        } else if (!c.pipe) {
            ASSERT_TRUE(QDir().mkdir(path));
        }
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

        QtSettings settings(path);
        EXPECT_TRUE(settings.Refusal().contains(QString::fromLatin1(c.says))) << settings.Refusal().toStdString();
        EXPECT_TRUE(settings.Refusal().contains(QStringLiteral("default settings"))) << settings.Refusal().toStdString();
        EXPECT_FALSE(settings.Contains(QStringLiteral("MidiChannel")));
        EXPECT_FALSE(settings.SetValue(QStringLiteral("MidiChannel"), 3)) << "nothing is stored there";
        EXPECT_FALSE(settings.Remove(QStringLiteral("MidiChannel"))) << "nothing is removed there";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before)
            << "nothing is written beside it, no lock either";
        EXPECT_EQ(QFileInfo(path).isDir(), !c.pipe && !c.linked);
    }
}

// The program's own settings file is where Qt keeps those of its organisation and application.
TEST(QtSettings, TheProgramsFileIsWhereQtKeepsItsSettings) {
    EXPECT_EQ(DefaultSettingsPath(), QSettings(QStringLiteral("Velmora"), QStringLiteral("Velmora")).fileName());
}

}  // namespace
}  // namespace velmora::platform
