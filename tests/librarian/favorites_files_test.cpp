/*
 * Checks the code that writes and reads favourites files: the XML export, the ".fav" text that
 * holds the settings string, and the file name test between them. GoldenModel and GOLDEN_XML are
 * one example in two shapes, and many refusal cases are edited copies of those bytes, so a change
 * to one needs the same change in the other and in the line numbers the expected messages carry.
 * Each file reader gets the number of catalogue rows as its bound and returns an optional list
 * with an error text. Models are compared through Describe, as one line of text per model. A last
 * test sends random models through both forms and then feeds damaged bytes to the readers.
 */
#include "librarian/favorites_files.h"

#include <gtest/gtest.h>

#include <random>

namespace velmora::librarian {
namespace {

using catalogue::Tone;

// The rows of the catalogue the tones' numbers are held against (the preset catalogue's count).
constexpr int CATALOGUE_ROWS = 6023;

// The tone's numbers are GroupIndex -1, CategoryIndex 3, ToneIndex 12 and, as the last argument,
// Index 925. Its name holds & and < > so that the export has to escape them, and the second folder
// has no tones so that the empty form is written too.
FavoritesList GoldenModel() {
    FavoritesList list;
    FavoritesFolder folder(QStringLiteral("Pads"));
    folder.Add(FavoriteTone(-1, 3, 12, QStringLiteral("PCM Synth Tone"), QStringLiteral("Soft Pad"),
                            QStringLiteral("Warm & <Cozy>"), 925));
    list.folders.push_back(folder);
    list.folders.emplace_back(QStringLiteral("Empty"));
    return list;
}

const QByteArray GOLDEN_XML =
    "<FavoritesList xmlns=\"http://schemas.datacontract.org/2004/07/Velmora\" "
    "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"
    "<folders>\r\n"
    "\t<FavoritesFolder>\r\n"
    "\t\t<FavoritesTones>\r\n"
    "\t\t\t<Tone>\r\n"
    "\t\t\t\t<Category>Soft Pad</Category>\r\n"
    "\t\t\t\t<CategoryIndex>3</CategoryIndex>\r\n"
    "\t\t\t\t<Group>PCM Synth Tone</Group>\r\n"
    "\t\t\t\t<GroupIndex>-1</GroupIndex>\r\n"
    "\t\t\t\t<Index>925</Index>\r\n"
    "\t\t\t\t<Name>Warm &amp; &lt;Cozy&gt;</Name>\r\n"
    "\t\t\t\t<ToneIndex>12</ToneIndex>\r\n"
    "\t\t\t</Tone>\r\n"
    "\t\t</FavoritesTones>\r\n"
    "\t\t<Name>Pads</Name>\r\n"
    "\t</FavoritesFolder>\r\n"
    "\t<FavoritesFolder>\r\n"
    "\t\t<FavoritesTones/>\r\n"
    "\t\t<Name>Empty</Name>\r\n"
    "\t</FavoritesFolder>\r\n"
    "</folders>\r\n"
    "</FavoritesList>\r\n";

// Gives the golden model as "Pads[PCM Synth Tone/Soft Pad/Warm & <Cozy> -1,3,12,925;]Empty[]". All
// four numbers are in it, Index last, so a lost catalogue row shows up as a difference. Names go
// in unescaped, and pieces a folder keeps unread are left out.
std::string Describe(const FavoritesList& list) {
    std::string out;
    for (const auto& folder : list.folders) {
        out += folder.Name.toStdString() + "[";
        for (const Tone& t : folder.FavoritesTones)
            out += (t.Group + "/" + t.Category + "/" + t.Name).toStdString() + " " + std::to_string(t.GroupIndex) + "," +
                   std::to_string(t.CategoryIndex) + "," + std::to_string(t.ToneIndex) + "," +
                   std::to_string(t.Index) + ";";
        out += "]";
    }
    return out;
}

// The model as the settings string keeps it: every catalogue row forgotten.
FavoritesList WithoutIndex(FavoritesList list) {
    // The list is taken by value, so the caller's model keeps its rows and can still be compared
    // with the XML form, which does store them.
    for (auto& folder : list.folders)
        for (auto& tone : folder.FavoritesTones) tone.Index = -1;
    return list;
}

TEST(FavoritesXml, ExportIsByteForByteTheDataContractLayout) {
    EXPECT_EQ(FavoritesXml(GoldenModel()), GOLDEN_XML);
    // A model without folders still writes the folders member, as an empty element.
    EXPECT_EQ(FavoritesXml(FavoritesList{}),
              QByteArray("<FavoritesList xmlns=\"http://schemas.datacontract.org/2004/07/Velmora\" "
                         "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n<folders/>\r\n</FavoritesList>\r\n"));
}

TEST(FavoritesXml, ImportGivesBackTheExportIndexIncluded) {
    FavoritesList list = GoldenModel();
    // A folder without a name must come back as a folder. Its tone has 6022 as GroupIndex and
    // Index, the last row of 6023, with -1 and 0 as the other two numbers.
    list.folders.emplace_back(QString());
    // The numbers at both ends of the catalogue.
    list.folders.back().Add(FavoriteTone(CATALOGUE_ROWS - 1, -1, 0, QString(), QString(), QString(), CATALOGUE_ROWS - 1));
    const FavoritesFileRead read = ReadFavoritesXml(FavoritesXml(list), CATALOGUE_ROWS);
    ASSERT_TRUE(read.list) << read.error.toStdString();
    EXPECT_EQ(Describe(*read.list), Describe(list));
    // Writing the model again compares the names field by field inside their elements, where
    // Describe runs them together with slashes.
    EXPECT_EQ(FavoritesXml(*read.list), FavoritesXml(list));
}

TEST(FavoritesXml, ImportToleratesOtherLayoutsOfTheSameData) {
    // Differs from the export in its byte-order mark, XML declaration, LF line ends, blanks for
    // tabs, order of the namespace declarations, unknown elements (Comment, Extra) and order of
    // members. Tones marked nil and tones left out both have to give an empty folder.
    const QByteArray loose =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<FavoritesList xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns=\"http://schemas.datacontract.org/2004/07/Velmora\">\n"
        "  <Comment>written by hand</Comment>\n"
        "  <folders>\n"
        "    <FavoritesFolder><Name>Nil tones</Name><FavoritesTones i:nil=\"true\"/></FavoritesFolder>\n"
        "    <FavoritesFolder><Name>No tones</Name></FavoritesFolder>\n"
        "    <FavoritesFolder>\n"
        "      <Name>Reordered</Name>\n"
        "      <FavoritesTones><Tone><Name>N</Name><ToneIndex>3</ToneIndex><Group>G</Group>"
        "<Extra>1</Extra><Category>C</Category></Tone></FavoritesTones>\n"
        "    </FavoritesFolder>\n"
        "  </folders>\n"
        "</FavoritesList>\n";
    const FavoritesFileRead read = ReadFavoritesXml(loose, CATALOGUE_ROWS);
    ASSERT_TRUE(read.list) << read.error.toStdString();
    // The one tone gives just ToneIndex 3; the three numbers left out read as -1, the same value
    // that stands for no row.
    EXPECT_EQ(Describe(*read.list), "Nil tones[]No tones[]Reordered[G/C/N -1,-1,3,-1;]");

    // Nil folders are a file that was read and holds nothing: the list is present and empty, which
    // differs from a refusal, where there is no list.
    const QByteArray nilFolders = "<FavoritesList xmlns=\"http://schemas.datacontract.org/2004/07/Velmora\" "
                                  "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><folders i:nil=\"true\"/>"
                                  "</FavoritesList>";
    ASSERT_TRUE(ReadFavoritesXml(nilFolders, CATALOGUE_ROWS).list);
    EXPECT_TRUE(ReadFavoritesXml(nilFolders, CATALOGUE_ROWS).list->folders.empty());
}

TEST(FavoritesXml, ImportRefusesFilesThatAreNotFavourites) {
    // Digits followed by a letter must not be read as 12.
    QByteArray badNumber = GOLDEN_XML;
    badNumber.replace("<ToneIndex>12</ToneIndex>", "<ToneIndex>12a</ToneIndex>");
    // 2147483648 is one more than the largest signed 32-bit number.
    QByteArray tooBig = GOLDEN_XML;
    tooBig.replace("<Index>925</Index>", "<Index>2147483648</Index>");
    QByteArray wrongNamespace = GOLDEN_XML;
    wrongNamespace.replace("2004/07/Velmora", "2004/07/Other");
    QByteArray wrongRoot = GOLDEN_XML;
    // The replacement changes the opening and the closing tag alike, so the XML stays well formed
    // and the refusal has to come from the root's name.
    wrongRoot.replace("FavoritesList", "StudioSet");
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"bad number", badNumber},
        {"number beyond 32 bits", tooBig},
        {"wrong namespace", wrongNamespace},
        {"wrong root", wrongRoot},
        {"cut short", GOLDEN_XML.left(GOLDEN_XML.size() / 2)},
        {"a settings string", QByteArray("A\x0B")},
    };
    // Without this check the cases below could pass because the unedited file is refused for some
    // other reason.
    ASSERT_TRUE(ReadFavoritesXml(GOLDEN_XML, CATALOGUE_ROWS).list) << "the file these are made from is read";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FavoritesFileRead read = ReadFavoritesXml(c.bytes, CATALOGUE_ROWS);
        EXPECT_FALSE(read.list);
        EXPECT_FALSE(read.error.isEmpty());
    }
}

// A member given twice leaves nobody able to tell which of the two the user meant (the reader would
// take the first and drop the second's folders or tones): the file is refused, the message naming
// the member and the line of the second.
TEST(FavoritesXml, ImportRefusesAMemberGivenTwiceNamingIt) {
    // Puts a second copy of a member on a line of its own just above the first. The search text
    // starts right after the "<", so "Index>" does not match CategoryIndex, and "Name>Pads" finds
    // the folder's name and not the tone's.
    const auto twice = [](const char* member, const char* again) {
        QByteArray bytes = GOLDEN_XML;
        const QByteArray open = QByteArray("<") + member;
        const qsizetype at = bytes.indexOf(open);
        // An ASSERT macro returns from its function without a value, which a lambda that returns
        // bytes cannot do, so this is an EXPECT.
        EXPECT_GE(at, 0) << member;
        // Goes back to the line end before the match and one byte on, so that the inserted line
        // keeps the indentation of its own text.
        const qsizetype lineStart = bytes.lastIndexOf('\n', at) + 1;
        bytes.insert(lineStart, QByteArray(again) + "\r\n");
        return bytes;
    };
    const struct {
        const char* what;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"a tone's name", twice("Name>Warm", "\t\t\t\t<Name>Cold</Name>"),
         "line 12, folders/FavoritesFolder/FavoritesTones/Tone: the member Name is given twice"},
        {"a tone's catalogue row", twice("Index>", "\t\t\t\t<Index>7</Index>"),
         "line 11, folders/FavoritesFolder/FavoritesTones/Tone: the member Index is given twice"},
        {"a folder's name", twice("Name>Pads", "\t\t<Name>Strings</Name>"),
         "line 16, folders/FavoritesFolder: the member Name is given twice"},
        {"a folder's tones", twice("FavoritesTones/>", "\t\t<FavoritesTones/>"),
         "line 19, folders/FavoritesFolder: the member FavoritesTones is given twice"},
        {"the folders", GOLDEN_XML.left(GOLDEN_XML.indexOf("</FavoritesList>")) + "<folders/>\r\n</FavoritesList>\r\n",
         "line 22: the member folders is given twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FavoritesFileRead read = ReadFavoritesXml(c.bytes, CATALOGUE_ROWS);
        EXPECT_FALSE(read.list);
        EXPECT_EQ(read.error.toStdString(), c.says);
    }
}

// Each of a tone's four numbers is -1 or a row of the catalogue; a number beyond would select nothing
// or another tone. The file is refused, the message naming the line, the member, the tone and its
// folder; the numbers at the catalogue's ends are taken.
TEST(FavoritesXml, ImportRefusesANumberOutsideTheCatalogueNamingIt) {
    // With 6023 rows the accepted range is -1 to 6022, so 6023 and -2 are the nearest refused
    // values. The smallest 32-bit number is written as a subtraction because 2147483648 does not
    // fit an int literal.
    const struct {
        const char* member;
        int line;  // of the member in the file
        int value;
        bool taken;
    } cases[] = {
        {"Index", 10, CATALOGUE_ROWS, false},
        {"Index", 10, -2, false},
        {"Index", 10, CATALOGUE_ROWS - 1, true},
        {"Index", 10, -1, true},
        {"GroupIndex", 9, 2147483647, false},
        {"CategoryIndex", 7, -2147483647 - 1, false},
        {"CategoryIndex", 7, 0, true},
        {"ToneIndex", 12, CATALOGUE_ROWS + 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + std::to_string(c.value));
        QByteArray bytes = GOLDEN_XML;
        const QString open = QStringLiteral("<%1>").arg(QLatin1String(c.member));
        // For Index this is the offset just behind "<Index>", and the next "<" opens the closing
        // tag, so the replacement swaps "925" for the case's value and leaves the line count as it
        // was.
        const qsizetype from = bytes.indexOf(open.toLatin1()) + open.size();
        bytes.replace(from, bytes.indexOf('<', from) - from, QByteArray::number(c.value));
        const FavoritesFileRead read = ReadFavoritesXml(bytes, CATALOGUE_ROWS);
        EXPECT_EQ(read.list.has_value(), c.taken) << read.error.toStdString();
        if (c.taken) {
            EXPECT_TRUE(read.error.isEmpty());
            continue;
        }
        // The member name occurs twice in the text, and one arg call fills both places marked %2.
        EXPECT_EQ(read.error.toStdString(),
                  QStringLiteral("line %1, folders/FavoritesFolder/FavoritesTones/Tone/%2: the tone \"Warm & <Cozy>\" in "
                                 "the folder \"Pads\" has %2 %3, which names no catalogue row or list entry")
                      .arg(c.line)
                      .arg(QLatin1String(c.member))
                      .arg(c.value)
                      .toStdString());
    }
    // A settings-string file carries three of the numbers, and is held to the same rule.
    FavoritesList list = GoldenModel();
    // Set directly on the model; the settings string writes the number as it is, so the reader is
    // the one to refuse it. Such a text has no members or lines to point at, and the message
    // starts with the tone.
    list.folders[0].FavoritesTones[0].ToneIndex = CATALOGUE_ROWS;
    const FavoritesFileRead fav = ReadFavFile(FavoritesSettingsString(list).toUtf8(), CATALOGUE_ROWS);
    EXPECT_FALSE(fav.list);
    EXPECT_EQ(fav.error.toStdString(), "the tone \"Warm & <Cozy>\" in the folder \"Pads\" has ToneIndex 6023, which "
                                       "names no catalogue row or list entry");
}

TEST(FavFile, LinesAreJoinedIntoTheSettingsString) {
    const QString string = FavoritesSettingsString(GoldenModel());
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"one line", string.toUtf8()},
        {"line end", (string + "\n").toUtf8()},
        {"CR LF and leading empty lines", ("\r\n\r\n" + string + "\r\n").toUtf8()},
        {"byte-order mark", "\xEF\xBB\xBF" + string.toUtf8()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FavoritesFileRead read = ReadFavFile(c.bytes, CATALOGUE_ROWS);
        ASSERT_TRUE(read.list);
        EXPECT_EQ(read.unread, 0);
        EXPECT_EQ(Describe(*read.list), "Pads[PCM Synth Tone/Soft Pad/Warm & <Cozy> -1,3,12,-1;]Empty[]");
    }
    // An empty file gives neither a list nor an error, so a caller of ReadFavFile has three
    // outcomes to tell apart and cannot take a missing list for a failure with a message.
    EXPECT_FALSE(ReadFavFile(QByteArray(), CATALOGUE_ROWS).list);
    EXPECT_TRUE(ReadFavFile(QByteArray(), CATALOGUE_ROWS).error.isEmpty());
    // The bytes FF and FE cannot occur in UTF-8. This file is refused as a whole, unlike the one
    // below, where a single bad record is counted and the file is still read.
    EXPECT_FALSE(ReadFavFile(QByteArray("A\x0B\xFF\xFE"), CATALOGUE_ROWS).list);
    EXPECT_FALSE(ReadFavFile(QByteArray("A\x0B\xFF\xFE"), CATALOGUE_ROWS).error.isEmpty());
    // The record has five fields where six are needed. The literal is split after \x0B because a
    // hex escape takes in all hex digits that follow, the 1 included.
    EXPECT_EQ(ReadFavFile("A\x0B" "1\t2\tG\tC\tN", CATALOGUE_ROWS).unread, 1);

    EXPECT_TRUE(IsFavFileName(QStringLiteral("/music/mine.fav")));
    // The ending is compared with regard to case.
    EXPECT_FALSE(IsFavFileName(QStringLiteral("/music/mine.FAV")));
    EXPECT_FALSE(IsFavFileName(QStringLiteral("/music/mine.xml")));
}


// Random models with names of every kind of character: both stored forms give back the model (names
// as the model holds them, without control characters), and no input makes a reader fail badly.
TEST(FavoritesRoundTrip, RandomModelsSurviveBothFormsAndRandomBytesAreRefusedCleanly) {
    // The fixed seed gives the same models in each run, so a failure can be repeated, and the
    // traced round number says which model it was.
    std::mt19937 random(20261231);
    // Gives 0 to n - 1; n must be above zero, since it is the divisor.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Holds the separators of the settings string (tab, \x0B, \x0C, \b), XML markup, other control
    // characters, a non-character and one character beyond 16 bits, which QString stores as two
    // surrogates.
    const char32_t specials[] = {U'&', U'<', U'>', U'"', U'\'', U'\t', U'\x0B', U'\x0C', U'\b', U'\n', U'\r', U'\x7F',
                                 U'\x85', U'\xA0', U'\xE9', U'\u20AC', U'\uFFFE', U'\U0001F3B9', U' ', U'*'};
    const auto name = [&] {
        QString text;
        const int length = pick(12);
        for (int i = 0; i < length; ++i) {
            if (pick(3) == 0) {
                const char32_t c = specials[pick(static_cast<int>(std::size(specials)))];
                text += QString::fromUcs4(&c, 1);
            } else {
                text += QChar(u'a' + pick(26));
            }
        }
        // Half of a surrogate pair has no valid UTF-8 form, so it must be gone from a name before
        // either form is written.
        if (pick(10) == 0) text += QChar(0xD800);  // a lone surrogate
        return text;
    };
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        FavoritesList list;
        const int folders = pick(5);
        for (int f = 0; f < folders; ++f) {
            list.folders.emplace_back(name());
            const int tones = pick(4);
            // The numbers stay inside what the XML reader takes: -1 to 6022 for GroupIndex and
            // Index, -1 to 998 for CategoryIndex and 0 to 1999 for ToneIndex. A wider range would
            // make the import below refuse the file.
            for (int t = 0; t < tones; ++t)
                list.folders.back().Add(FavoriteTone(pick(CATALOGUE_ROWS + 1) - 1, pick(1000) - 1, pick(2000), name(),
                                                     name(), name(), pick(CATALOGUE_ROWS + 1) - 1));
        }
        const FavoritesReadResult fromSetting = ReadFavoritesString(FavoritesSettingsString(list));
        EXPECT_TRUE(fromSetting.Complete());
        // The settings string has no place for Index, so the expected model has it set to -1.
        EXPECT_EQ(Describe(fromSetting.list), Describe(WithoutIndex(list)));
        const FavoritesFileRead fromXml = ReadFavoritesXml(FavoritesXml(list), CATALOGUE_ROWS);
        ASSERT_TRUE(fromXml.list) << fromXml.error.toStdString();
        EXPECT_EQ(Describe(*fromXml.list), Describe(list));

        // Damaged bytes: never a crash; a read either fails with a reason or gives a model.
        QByteArray damaged = FavoritesXml(list);
        // Overwrites up to four bytes at random places. The result may by chance still be a valid
        // file, which is why the check below accepts either outcome.
        for (int k = 0; k < 4 && !damaged.isEmpty(); ++k)
            damaged[pick(static_cast<int>(damaged.size()))] = static_cast<char>(random());
        const FavoritesFileRead read = ReadFavoritesXml(damaged, CATALOGUE_ROWS);
        // For the XML reader a list and an error exclude each other, and one of the two is there.
        EXPECT_EQ(read.list.has_value(), read.error.isEmpty());
        // The results of these two calls are not looked at; what counts is that they return for
        // bytes that were never meant for them.
        ReadFavFile(damaged, CATALOGUE_ROWS);
        ReadFavoritesString(QString::fromUtf8(damaged));
    }
}

}  // namespace
}  // namespace velmora::librarian
