#include "librarian/favorites_files.h"

#include <gtest/gtest.h>

#include <random>

namespace velmora::librarian {
namespace {

using catalogue::Tone;

FavoritesList GoldenModel() {
    FavoritesList list;
    FavoritesFolder folder(QStringLiteral("Pads"));
    folder.Add(FavoriteTone(-1, 3, 12, QStringLiteral("PCM Synth Tone"), QStringLiteral("Soft Pad"),
                            QStringLiteral("Warm & <Cozy>"), -5));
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
    "\t\t\t\t<Index>-5</Index>\r\n"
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
    for (auto& folder : list.folders)
        for (auto& tone : folder.FavoritesTones) tone.Index = -1;
    return list;
}

TEST(FavoritesXml, ExportIsByteForByteTheDataContractLayout) {
    EXPECT_EQ(FavoritesXml(GoldenModel()), GOLDEN_XML);
    EXPECT_EQ(FavoritesXml(FavoritesList{}),
              QByteArray("<FavoritesList xmlns=\"http://schemas.datacontract.org/2004/07/Velmora\" "
                         "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n<folders/>\r\n</FavoritesList>\r\n"));
}

TEST(FavoritesXml, ImportGivesBackTheExportIndexIncluded) {
    FavoritesList list = GoldenModel();
    list.folders.emplace_back(QString());
    list.folders.back().Add(FavoriteTone(2147483647, -2147483647 - 1, 0, QString(), QString(), QString(), 6022));
    const FavoritesFileRead read = ReadFavoritesXml(FavoritesXml(list));
    ASSERT_TRUE(read.list) << read.error.toStdString();
    EXPECT_EQ(Describe(*read.list), Describe(list));
    EXPECT_EQ(FavoritesXml(*read.list), FavoritesXml(list));
}

TEST(FavoritesXml, ImportToleratesOtherLayoutsOfTheSameData) {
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
    const FavoritesFileRead read = ReadFavoritesXml(loose);
    ASSERT_TRUE(read.list) << read.error.toStdString();
    EXPECT_EQ(Describe(*read.list), "Nil tones[]No tones[]Reordered[G/C/N -1,-1,3,-1;]");

    const QByteArray nilFolders = "<FavoritesList xmlns=\"http://schemas.datacontract.org/2004/07/Velmora\" "
                                  "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><folders i:nil=\"true\"/>"
                                  "</FavoritesList>";
    ASSERT_TRUE(ReadFavoritesXml(nilFolders).list);
    EXPECT_TRUE(ReadFavoritesXml(nilFolders).list->folders.empty());
}

TEST(FavoritesXml, ImportRefusesFilesThatAreNotFavourites) {
    QByteArray badNumber = GOLDEN_XML;
    badNumber.replace("<ToneIndex>12</ToneIndex>", "<ToneIndex>12a</ToneIndex>");
    QByteArray tooBig = GOLDEN_XML;
    tooBig.replace("<Index>-5</Index>", "<Index>2147483648</Index>");
    QByteArray wrongNamespace = GOLDEN_XML;
    wrongNamespace.replace("2004/07/Velmora", "2004/07/Other");
    QByteArray wrongRoot = GOLDEN_XML;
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FavoritesFileRead read = ReadFavoritesXml(c.bytes);
        EXPECT_FALSE(read.list);
        EXPECT_FALSE(read.error.isEmpty());
    }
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
        const FavoritesFileRead read = ReadFavFile(c.bytes);
        ASSERT_TRUE(read.list);
        EXPECT_EQ(read.unread, 0);
        EXPECT_EQ(Describe(*read.list), "Pads[PCM Synth Tone/Soft Pad/Warm & <Cozy> -1,3,12,-1;]Empty[]");
    }
    EXPECT_FALSE(ReadFavFile(QByteArray()).list);
    EXPECT_TRUE(ReadFavFile(QByteArray()).error.isEmpty());
    EXPECT_FALSE(ReadFavFile(QByteArray("A\x0B\xFF\xFE")).list);
    EXPECT_FALSE(ReadFavFile(QByteArray("A\x0B\xFF\xFE")).error.isEmpty());
    EXPECT_EQ(ReadFavFile("A\x0B" "1\t2\tG\tC\tN").unread, 1);

    EXPECT_TRUE(IsFavFileName(QStringLiteral("/music/mine.fav")));
    EXPECT_FALSE(IsFavFileName(QStringLiteral("/music/mine.FAV")));
    EXPECT_FALSE(IsFavFileName(QStringLiteral("/music/mine.xml")));
}


// Random models with names of every kind of character: both stored forms give back the model (names
// as the model holds them, without control characters), and no input makes a reader fail badly.
TEST(FavoritesRoundTrip, RandomModelsSurviveBothFormsAndRandomBytesAreRefusedCleanly) {
    std::mt19937 random(20261231);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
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
            for (int t = 0; t < tones; ++t)
                list.folders.back().Add(FavoriteTone(static_cast<int>(random()), -pick(1000), pick(2000), name(), name(),
                                                     name(), static_cast<int>(random())));
        }
        const FavoritesReadResult fromSetting = ReadFavoritesString(FavoritesSettingsString(list));
        EXPECT_TRUE(fromSetting.Complete());
        EXPECT_EQ(Describe(fromSetting.list), Describe(WithoutIndex(list)));
        const FavoritesFileRead fromXml = ReadFavoritesXml(FavoritesXml(list));
        ASSERT_TRUE(fromXml.list) << fromXml.error.toStdString();
        EXPECT_EQ(Describe(*fromXml.list), Describe(list));

        // Damaged bytes: never a crash; a read either fails with a reason or gives a model.
        QByteArray damaged = FavoritesXml(list);
        for (int k = 0; k < 4 && !damaged.isEmpty(); ++k)
            damaged[pick(static_cast<int>(damaged.size()))] = static_cast<char>(random());
        const FavoritesFileRead read = ReadFavoritesXml(damaged);
        EXPECT_EQ(read.list.has_value(), read.error.isEmpty());
        ReadFavFile(damaged);
        ReadFavoritesString(QString::fromUtf8(damaged));
    }
}

}  // namespace
}  // namespace velmora::librarian
