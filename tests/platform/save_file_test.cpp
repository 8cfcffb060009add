// The one whole-file save of the program: it replaces a file whole or leaves it as it was, and it
// never replaces what is not a regular file.
#include "platform/save_file.h"
#include "support/write_limit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace velmora::platform {
namespace {

QByteArray Read(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(unreadable)");
}

TEST(SaveFileWhole, ReplacesTheFileOrLeavesTheOldOneByteIdentical) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("file.xml"));
    ASSERT_TRUE(SaveFileWhole(path, "old contents\r\n"));
    ASSERT_TRUE(SaveFileWhole(path, "new contents\r\n"));
    EXPECT_EQ(Read(path), QByteArray("new contents\r\n"));

    // A place that cannot be written: a folder that does not exist.
    QString error;
    EXPECT_FALSE(SaveFileWhole(dir.filePath(QStringLiteral("missing/file.xml")), "x", &error));
    EXPECT_FALSE(error.isEmpty());

    // A write that fails half way (the file size limit, which holds even for root): the old file stays.
    bool saved = true;
    {
        test::WriteLimit limit(64);
        saved = SaveFileWhole(path, QByteArray(4096, 'x'), &error);
    }
    EXPECT_FALSE(saved);
    // The system's own reason, as a full disk gives "No space left on device".
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(Read(path), QByteArray("new contents\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("file.xml")});
}

// What a path is, without following a link at its end: its type and, for a link, where it points.
QString Kind(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return QStringLiteral("nothing");
    if (S_ISLNK(st.st_mode)) return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
    return QString::number(st.st_mode & S_IFMT, 8);
}

struct Target {
    const char* what;
    QString path;   // what the save is given
    QString error;  // what it says
};

// Each target is refused with its reason, and everything in the folder is as it was: the nodes and
// links where they were, of the kind they were, and no file left beside them.
void ExpectEachRefused(const QTemporaryDir& dir, const std::vector<Target>& targets) {
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    std::vector<QString> kinds;
    for (const QString& name : before) kinds.push_back(Kind(dir.filePath(name)));
    for (const Target& t : targets) {
        SCOPED_TRACE(t.what);
        QString error;
        EXPECT_FALSE(SaveFileWhole(t.path, "<Studio set/>\r\n", &error));
        EXPECT_EQ(error, t.error);
    }
    ASSERT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
    for (int i = 0; i < before.size(); ++i) EXPECT_EQ(Kind(dir.filePath(before[i])), kinds[i]) << before[i].toStdString();
}

QString Link(const QTemporaryDir& dir, const QString& to, const char* name) {
    const QString path = dir.filePath(QLatin1String(name));
    EXPECT_TRUE(QFile::link(to, path));
    return path;
}

// A named pipe was replaced by a whole file (a reader waiting on it got nothing); the folder's own
// error named no folder. Neither needs root.
TEST(SaveFileWhole, ATargetThatIsOrLeadsToAPipeOrAFolderIsRefusedAndStaysAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0) << std::strerror(errno);
    const QString folder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString canonicalPipe = QFileInfo(pipe).canonicalFilePath();
    ExpectEachRefused(dir, {
        {"a named pipe", pipe, QStringLiteral("it is a named pipe, not a file")},
        {"a link to it", Link(dir, pipe, "to-pipe.xml"),
         QStringLiteral("it leads to \"%1\", a named pipe, not a file").arg(canonicalPipe)},
        {"a folder", folder, QStringLiteral("it is a folder, not a file")},
        {"a link to it", Link(dir, folder, "to-folder.xml"),
         QStringLiteral("it leads to \"%1\", a folder, not a file").arg(QFileInfo(folder).canonicalFilePath())},
    });
}

// Run as root, the save followed a link to a device and renamed its file over the device. The test
// makes its own node, of the null device, in its own folder; the machine's devices are never used.
TEST(SaveFileWhole, ATargetThatIsOrLeadsToADeviceIsRefusedAndStaysAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString device = dir.filePath(QStringLiteral("null"));
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        GTEST_SKIP() << "this machine refuses to make a device node: " << std::strerror(errno);
    const QString canonical = QFileInfo(device).canonicalFilePath();
    const QString leads = QStringLiteral("it leads to \"%1\", a device, not a file").arg(canonical);
    const QString link = Link(dir, device, "to-null.i7set");
    ExpectEachRefused(dir, {
        {"a device", device, QStringLiteral("it is a device, not a file")},
        {"a link to it", link, leads},
        {"a link to that link", Link(dir, link, "to-to-null.i7set"), leads},
    });
}

// Through a link to a regular file the file is written and the link stays.
TEST(SaveFileWhole, ALinkToARegularFileIsFollowedAndKept) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("file.xml"));
    ASSERT_TRUE(SaveFileWhole(file, "old\n"));
    const QString link = Link(dir, file, "link.xml");
    QString error;
    ASSERT_TRUE(SaveFileWhole(link, "new\n", &error)) << error.toStdString();
    EXPECT_EQ(Read(file), QByteArray("new\n"));
    EXPECT_EQ(Kind(link), QStringLiteral("link to ") + file);
}

}  // namespace
}  // namespace velmora::platform
