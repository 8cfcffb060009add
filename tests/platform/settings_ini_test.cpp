// The program's reader of the settings file against Qt's own, on the same bytes: files Qt's writer
// made, and files written by hand or damaged, whose every quirk must come out as Qt reads it.
#include "platform/settings_ini.h"
#include "support/qt_settings_reader.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace velmora::platform {
namespace {

// Gives the same bytes to Qt's reader and to the program's and wants equal maps, so a caller
// supplies no expected values. It then checks that SettingsIniLines finds the same keys as
// ReadSettingsIni. A failed ASSERT here leaves only this function; the caller goes on.
void ExpectReadAsQtReadsIt(const QString& folder, const QByteArray& bytes) {
    const std::optional<QVariantMap> qt = test::QtReadsSettings(folder, bytes);
    ASSERT_TRUE(qt.has_value());
    const QVariantMap ours = ReadSettingsIni(bytes);
    EXPECT_TRUE(test::SameValues(ours, *qt)) << "ours: " << test::Described(ours).toStdString()
                                               << "\nQt's: " << test::Described(*qt).toStdString();
    // The lines a write finds its key's lines among are the lines the keys were read from.
    QStringList lineKeys;
    for (const SettingsIniLine& line : SettingsIniLines(bytes)) {
        // A key set on several lines, such as x=1 and x=4 under two [a] headers, has a line for
        // each but stands once in the map, so it is counted once here.
        if (!lineKeys.contains(line.key)) lineKeys.append(line.key);
        // A line's key is the full one, with its section in front, and can be compared with the
        // map's keys as it is.
        EXPECT_TRUE(line.key.startsWith(line.section)) << line.key.toStdString();
        // Start and size must mark a piece of the bytes that is not empty and lies wholly inside
        // them, since a write uses these ranges to find the lines of its key.
        EXPECT_TRUE(line.start >= 0 && line.size > 0 && line.start + line.size <= bytes.size());
    }
    // The map gives its keys in ascending order, while the lines come in file order. After
    // sorting, a key missing on either side or found on one side only makes the lists differ.
    lineKeys.sort();
    EXPECT_EQ(lineKeys, ours.keys());
}

// Files no writer made: each line is a quirk of Qt's reader that a reader of its own could miss.
TEST(ReadSettingsIni, ReadsEveryHandWrittenOrDamagedFileAsQtReadsIt) {
    // The compiler undoes one level of escapes: \\t in a row is a backslash and a t in the file,
    // \t a real tab. A plain literal would end at its first NUL byte, so the row with NUL bytes
    // gives its length; the 11 counts the ten bytes written out and the literal's closing NUL. A
    // new row needs only a name and its bytes.
    const struct {
        const char* what;
        QByteArray bytes;
    } files[] = {
        {"nothing", ""},
        {"only blank lines", "\n\r\n  \t\n"},
        {"sections, one of them twice", "[a]\nx=1\n[b]\ny=2\n[a]\nz=3\nx=4\n"},
        {"a key set in two sections: the later section name wins", "[a]\nb=1\n[General]\na\\b=2\nc=3\n"},
        {"general spelled in any case, and a group named General", "[GENERAL]\nx=1\n[%General]\ny=2\n[ general ]\nz=3\n"},
        {"escaped keys", "%U00e9t%E9=1\n%41%4=2\n%zz=3\n% 1=4\n%+F=5\n%U12=6\nk%=7\n\\lead\\\\=8\n"},
        {"escaped section names", "[%U00e9\\sub]\nx=1\n[a%2Fb]\ny=2\n[]\nz=3\n"},
        {"blanks and quotes", "a=\"x, y\"\nb=  spaced \t \nc=\"  kept  \"\nd=\"open\ne=x\"y\"z  \n"},
        {"escapes", "a=tab\\t\\x41\\101z\\q\nb=\\x\nc=\\x4g\nd=\\0\\0012\ne=\\x12345\\01777777\nf=a \\t \ng=a \\x20\nh=\\\"\\'\\?\\\\\n"},
        {"an escape cut by the end of the file keeps the blanks before it", "a=x  \\"},
        {"a number escape at the end of the file", "a=x  \\x41"},
        {"lists", "l=a,b, c\nm=\"x\" , \"y\"\nn=a,\no=,\np=\"a,b\",c\nq=a , b ,\n"},
        {"lists with @ forms", "a=@@x,y\nb=@@a,@Invalid(),x\nc=@ByteArray(z),@@q\nd=x,@String(s)\n"},
        {"@ forms", "b=@ByteArray(\\0\\x1\\xff)\ns=@String(a\\0b)\ni=@Invalid()\nat=@@x\nr=@Rect(1 2 3 4)\n"
                    "sz=@Size(5 6)\np=@Point(-7 8)\nbad=@Rect(1 2)\nmore=@Size(1 2 3)\nodd=@Size(1)2)\nopen=@ByteArray(x\nlone=@\n"
                    "e=@ByteArray()\nv=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\nu=@Variant(junk)\n"},
        {"comments and line ends", "; comment\nx=1;tail\n\r\ny=\"a;b\"\r\nz=multi\\\nline\nw=cr\\\r\nlf\n  ;indented\nv=1\r"},
        {"a comment in a section header", "[a;b]\nx=1\n[c]d=2\ny=3\n"},
        {"a quote carrying a line break", "a=\"one\ntwo\"\nb=x\n"},
        {"UTF-8 BOM", "\xEF\xBB\xBFx=1\n"},
        {"UTF-8 BOM before a blank", "\xEF\xBB\xBF x=1\n"},
        {"UTF-8 BOM before a section, the first section coming back", "\xEF\xBB\xBF[a]\nx=1\n[General]\n y=2\n"},
        {"UTF-8 BOM at a value's start", "a=\xEF\xBB\xBFx\nb=\\t\xEF\xBB\xBFy\nc=z\xEF\xBB\xBF\n"},
        {"UTF-8 cut by escapes, quotes and the end", "u=\xC3\\t\xA9\nv=\xC3\nw=\xE2\x82\"\xAC\"\nx=\xFF\xFE\n"},
        {"keys with stray slashes", "/=1\na//b=2\na/b=3\nc/=4\n[s]\n=5\n=6\n"},
        {"an empty key", "=x\n"},
        {"lines without '='", "[unclosed\nx=1\nnoequals\n  \"quoted=\"\n"},
        {"a NUL byte", QByteArray("a=x\0y\nb=\0\n", 11)},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // One row that fails does not stop the others, and the trace names it.
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        ExpectReadAsQtReadsIt(folder.path(), file.bytes);
    }
}

// What Qt's writer makes of every kind of value the program or a user could store, and of keys
// with any character, is read back as Qt reads it: the read-back check of every write relies on it.
TEST(ReadSettingsIni, ReadsWhatQtsWriterWroteAsQtReadsIt) {
    QByteArray allBytes;
    // The counter is an int because a char could not reach 256, and the loop would not end.
    for (int b = 0; b < 256; ++b) allBytes.append(static_cast<char>(b));
    QString allControls;
    for (char16_t c = 0; c < 0x20; ++c) allControls += QChar(c);
    // The favourites are split into short literals because a hex escape takes in every hex digit
    // after it: \x0b followed directly by A would be read as \x0bA. "nul then digit" puts the same
    // trap to the file's own escapes, where the 1f must not become part of the NUL's number.
    const QVariantMap written = {
        {QStringLiteral("Favorites"),
         QStringLiteral("Piano\x0b" "A\x09" "1\x09" "2\x08" "B\x09" "3\x0c" "Strings\x0b")},
        {QStringLiteral("MidiChannel"), 5},
        {QStringLiteral("Transpose"), -36},
        {QStringLiteral("PutBankInClipboard"), true},
        {QStringLiteral("MidiOutputPort"), QStringLiteral("INTEGRA-7 24:0")},
        {QStringLiteral("Surround/Layout"), QStringLiteral("1;2;3")},
        {QStringLiteral("controls"), allControls},
        {QStringLiteral("bytes"), allBytes},
        {QStringLiteral("list"), QStringList{QStringLiteral(" a "), QStringLiteral("b,c"), QString(), QStringLiteral("@d")}},
        {QStringLiteral("one item"), QStringList{QStringLiteral("x")}},
        {QStringLiteral("no items"), QStringList{}},
        {QStringLiteral("mixed"), QVariantList{1, QStringLiteral("two"), QByteArray("3")}},
        {QStringLiteral("at"), QStringLiteral("@Invalid()")},
        {QStringLiteral("quotes"), QStringLiteral("\"x\" ;= \\ 'y'")},
        {QStringLiteral("blanks"), QStringLiteral("  both  ")},
        {QStringLiteral("wide"), QStringLiteral("\u00e9\u4e2d\U0001F3B9")},
        {QStringLiteral("nul then digit"), QString(QChar(0)) + QStringLiteral("1f")},
        {QStringLiteral("double"), 0.1},
        {QStringLiteral("nan"), std::numeric_limits<double>::quiet_NaN()},
        {QStringLiteral("big"), Q_INT64_C(-9223372036854775807)},
        {QStringLiteral("rect"), QRect(1, -2, 3, 4)},
        {QStringLiteral("size"), QSize(5, 6)},
        {QStringLiteral("point"), QPoint(7, 8)},
        {QStringLiteral("time"), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 7), Qt::UTC)},
        {QStringLiteral("invalid"), QVariant()},
        {QStringLiteral("General/x"), 1},
        {QStringLiteral("odd key %\\ =;\"[]\u00e9\u4e2d"), 2},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("written.ini"));
    {
        QSettings file(path, QSettings::IniFormat);
        for (auto it = written.cbegin(); it != written.cend(); ++it) file.setValue(it.key(), it.value());
        // setValue reports no failure itself; sync writes the file, and only then does the status
        // tell whether that worked.
        file.sync();
        ASSERT_EQ(file.status(), QSettings::NoError);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Taken raw from the disk, so both readers get exactly what Qt's writer made.
    const QByteArray bytes = file.readAll();
    ExpectReadAsQtReadsIt(folder.path(), bytes);
    const QVariantMap read = ReadSettingsIni(bytes);
    // This compares with what was stored, not with Qt's reading. Keys are compared for the whole
    // map but values only for two entries, because the file does not keep each type: the number 5
    // comes back as text. Both key lists come from maps and so are in the same order.
    EXPECT_EQ(read.keys(), written.keys()) << "the case at hand: every key comes back";
    EXPECT_EQ(read.value(QStringLiteral("Favorites")), written.value(QStringLiteral("Favorites")));
    // All 256 byte values, NUL included, must come back, and as a byte array rather than as text.
    EXPECT_EQ(read.value(QStringLiteral("bytes")), QVariant(allBytes));
}

}  // namespace
}  // namespace velmora::platform
