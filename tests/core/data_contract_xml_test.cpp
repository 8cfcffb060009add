/*
 * Pins down the exact bytes of the XML writer and how much variation the reader accepts. The
 * writer works like a stack: Start and StartArray open an element, End closes the innermost one,
 * and Finish returns the whole text. LayOutPieces applies the line layout to ready-made tags, in
 * one of two indentation modes. On the reading side, ReadDataContract gives a root on success or
 * an error text on failure, and the member readers then look values up by name under that root.
 */
#include "core/data_contract_xml.h"

#include <gtest/gtest.h>

namespace velmora::core {
namespace {

TEST(DataContractXml, LaysOutNestedMembersArraysAndNilLikeTheSerialiser) {
    DataContractWriter xml(QStringLiteral("Root"));
    xml.Start(QStringLiteral("Block"));
    xml.Bool(QStringLiteral("Flag"), true);
    // Only the ampersand and the angle brackets are escaped in element text; both kinds of quote
    // must come out unchanged.
    xml.Text(QStringLiteral("Label"), QStringLiteral("a & b <c> \"q\" 'a'"));
    xml.Nil(QStringLiteral("Missing"));
    xml.StartArray(QStringLiteral("Values"));
    xml.ArrayItem(QStringLiteral("int"), QStringLiteral("-5"));
    xml.ArrayItem(QStringLiteral("int"), QStringLiteral("7"));
    xml.End();
    xml.End();
    // An array without items collapses to one empty element but still declares its namespace
    // prefix.
    xml.StartArray(QStringLiteral("Words"));
    xml.End();
    xml.Start(QStringLiteral("Empty"));
    xml.End();
    xml.Text(QStringLiteral("Z"), QString());
    // The number in the array prefix is the element's depth with the root as 1: Values inside
    // Block gives d3p1, Words directly under the root gives d2p1. Tabs run two behind that depth,
    // because the root's children also start at column zero.
    const QByteArray expected =
        "<Root xmlns=\"http://schemas.datacontract.org/2004/07/Velmora\" "
        "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"
        "<Block>\r\n"
        "\t<Flag>true</Flag>\r\n"
        "\t<Label>a &amp; b &lt;c&gt; \"q\" 'a'</Label>\r\n"
        "\t<Missing i:nil=\"true\"/>\r\n"
        "\t<Values xmlns:d3p1=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\">\r\n"
        "\t\t<d3p1:int>-5</d3p1:int>\r\n"
        "\t\t<d3p1:int>7</d3p1:int>\r\n"
        "\t</Values>\r\n"
        "</Block>\r\n"
        "<Words xmlns:d2p1=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\"/>\r\n"
        "<Empty/>\r\n"
        "<Z/>\r\n"
        "</Root>\r\n";
    EXPECT_EQ(xml.Finish(), expected);
}

// The studio-set file lays out an empty element like a start tag: each one indents every line after
// it by one tab more, end tags take one tab each back, and the drift lasts to the end of the file.
TEST(DataContractXml, EmptyElementLinesKeepOrGrowTheIndentation) {
    std::vector<QString> pieces;
    for (const char* piece : {"<Root>", "<Block>", "<Flag>true</Flag>", "<Missing i:nil=\"true\"/>", "<Values>",
                              "<int>7</int>", "</Values>", "</Block>", "<Empty/>", "<Z/>", "</Root>"})
        pieces.push_back(QString::fromLatin1(piece));
    EXPECT_EQ(LayOutPieces(pieces, EmptyElementLines::KeepIndent),
              QByteArray("<Root>\r\n<Block>\r\n\t<Flag>true</Flag>\r\n\t<Missing i:nil=\"true\"/>\r\n\t<Values>\r\n"
                         "\t\t<int>7</int>\r\n\t</Values>\r\n</Block>\r\n<Empty/>\r\n<Z/>\r\n</Root>\r\n"));
    // The level rises after Missing, Empty and Z. Z itself stands at two tabs and raises the level
    // to three, then the Root end tag takes one back and lands on two.
    EXPECT_EQ(LayOutPieces(pieces, EmptyElementLines::GrowIndent),
              QByteArray("<Root>\r\n<Block>\r\n\t<Flag>true</Flag>\r\n\t<Missing i:nil=\"true\"/>\r\n\t\t<Values>\r\n"
                         "\t\t\t<int>7</int>\r\n\t\t</Values>\r\n\t</Block>\r\n\t<Empty/>\r\n\t\t<Z/>\r\n"
                         "\t\t</Root>\r\n"));
}

TEST(DataContractXml, ReaderToleratesBomLineFeedsOrderAndUnknownElements) {
    const QByteArray text =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<Root xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns=\"http://schemas.datacontract.org/2004/07/Velmora\">\n"
        "  <Unknown><Deep>1</Deep></Unknown>\n"
        "  <B> 42 </B>\n"
        "  <A>x &amp; y</A>\n"
        "  <N i:nil=\"true\"/>\n"
        "  <Bad>4x</Bad>\n"
        "</Root>\n";
    const XmlReadResult read = ReadDataContract(text, u"Root");
    ASSERT_TRUE(read.root) << read.error.toStdString();
    EXPECT_EQ(ReadTextMember(*read.root, u"A"), QStringLiteral("x & y"));
    // Blanks around a number are ignored. For an element that is nil or absent, the reader returns
    // the caller's default, as the next two checks show.
    EXPECT_EQ(ReadInt32Member(*read.root, u"B", 0), 42);
    EXPECT_EQ(ReadInt32Member(*read.root, u"N", -1), -1);
    EXPECT_EQ(ReadInt32Member(*read.root, u"Absent", 9), 9);
    // Text that is present but not a number gives nullopt instead of the default, so a caller can
    // tell damage from absence.
    EXPECT_EQ(ReadInt32Member(*read.root, u"Bad", 0), std::nullopt);
    EXPECT_TRUE(read.root->Child(u"N")->nil);
    // QString treats null and empty as equal, so only the nil flag tells a nil element from an
    // empty one.
    EXPECT_EQ(ReadTextMember(*read.root, u"N"), QString());
}

TEST(DataContractXml, ReaderRefusesWhatIsNotOurDocument) {
    // The last two rows are well-formed XML: they are refused for declaring a document type and
    // for nesting 100 elements, not for their syntax.
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"not well formed", "<Root xmlns=\"http://schemas.datacontract.org/2004/07/Velmora\"><A></Root>"},
        {"wrong root", "<Other xmlns=\"http://schemas.datacontract.org/2004/07/Velmora\"/>"},
        {"wrong namespace", "<Root xmlns=\"http://schemas.datacontract.org/2004/07/Elsewhere\"/>"},
        {"no namespace", "<Root/>"},
        {"empty", ""},
        {"document type", "<!DOCTYPE Root [<!ENTITY a \"aaaa\">]><Root "
                          "xmlns=\"http://schemas.datacontract.org/2004/07/Velmora\">&a;</Root>"},
        {"too deep", "<Root xmlns=\"http://schemas.datacontract.org/2004/07/Velmora\">" + QByteArray("<a>").repeated(100) +
                         QByteArray("</a>").repeated(100) + "</Root>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const XmlReadResult read = ReadDataContract(c.text, u"Root");
        EXPECT_FALSE(read.root);
        EXPECT_FALSE(read.error.isEmpty());
    }
}

}  // namespace
}  // namespace velmora::core
