/*
 * Turns a favourites model into XML bytes and reads one back from such XML or from the text of a
 * ".fav" file. Both readers build the model aside and hand it over only once no fault was found,
 * so a caller never gets part of a refused file. The XML reader goes on after a fault in the
 * members, to report several with their lines. The ".fav" reader leaves the parsing to
 * ReadFavoritesString and stops at the first number out of range.
 */
#include "librarian/favorites_files.h"

#include "core/data_contract_xml.h"

#include <QObject>
#include <QStringDecoder>
#include <QStringList>

#include <initializer_list>
#include <iterator>

namespace velmora::librarian {
namespace {

// Used by the writer and the reader alike; with another name here, files exported before would no
// longer be read.
const QString ROOT = QStringLiteral("FavoritesList");

// The numbers of a tone, by member name, in the members' order.
const char* const NUMBER_MEMBERS[] = {"CategoryIndex", "GroupIndex", "Index", "ToneIndex"};

// With 1000 rows, -1 to 999 pass and 1000 does not; with no rows, only -1 passes.
bool NamesACatalogueRow(int value, int catalogueRows) { return value >= -1 && value < catalogueRows; }

QString NumberFault(const QString& tone, const QString& folder, const QString& member, int value) {
    return QObject::tr("the tone \"%1\" in the folder \"%2\" has %3 %4, which names no catalogue row or list entry")
        .arg(tone, folder, member)
        .arg(value);
}

// What is wrong with a file, each fault with its line and the members that lead to it, in the form
// the tone files give.
class Faults {
public:
    void Add(int line, const QStringList& path, const QString& text) {
        // The text is filled in last, so a "%1" in a name it quotes is not taken for a placeholder
        // here.
        faults << (path.isEmpty() ? QObject::tr("line %1: %2").arg(line).arg(text)
                                  : QObject::tr("line %1, %2: %3").arg(line).arg(path.join(QLatin1Char('/')), text));
    }
    // A member met again among the node's children, the node's unknown elements aside.
    void MembersOnce(const core::XmlNode& node, const QStringList& path, std::initializer_list<const char*> members) {
        QStringList seen;
        for (const core::XmlNode& child : node.children) {
            bool member = false;
            for (const char* m : members) member = member || child.name == QLatin1String(m);
            if (!member) continue;
            // Gives the line of the repeat, not of the first one; a member given three times makes
            // two faults.
            if (seen.contains(child.name)) Add(child.line, path, QObject::tr("the member %1 is given twice").arg(child.name));
            seen << child.name;
        }
    }
    bool Empty() const { return faults.isEmpty(); }
    // The first few faults, one a line.
    QString Text() const {
        // Limits only what is shown: seven faults give five lines and "and 2 more".
        constexpr int SHOWN = 5;
        QStringList shown = faults.mid(0, SHOWN);
        if (faults.size() > SHOWN) shown << QObject::tr("and %1 more").arg(faults.size() - SHOWN);
        return shown.join(QLatin1Char('\n'));
    }

private:
    QStringList faults;
};

// What is wrong with the numbers of a model read without lines (a ".fav" file), or the empty text.
QString FavoriteIndexFault(const FavoritesList& list, int catalogueRows) {
    // Returns at the first number out of range. Index cannot fail for a model from the settings
    // string, whose reader sets it to -1.
    for (const FavoritesFolder& folder : list.folders)
        for (const catalogue::Tone& tone : folder.FavoritesTones) {
            const std::pair<const char*, int> numbers[] = {{"GroupIndex", tone.GroupIndex},
                                                           {"CategoryIndex", tone.CategoryIndex},
                                                           {"ToneIndex", tone.ToneIndex},
                                                           {"Index", tone.Index}};
            for (const auto& [name, value] : numbers)
                if (!NamesACatalogueRow(value, catalogueRows))
                    return NumberFault(tone.Name, folder.Name, QString::fromLatin1(name), value);
        }
    return {};
}

}  // namespace

// Writes folder names and the seven members of each tone. The pieces a folder keeps as
// unreadRecords and unreadRest do not go into the XML.
QByteArray FavoritesXml(const FavoritesList& list) {
    // Members in ordinal name order, as the data-contract form has them.
    core::DataContractWriter xml(ROOT);
    xml.Start(QStringLiteral("folders"));
    for (const FavoritesFolder& folder : list.folders) {
        xml.Start(QStringLiteral("FavoritesFolder"));
        xml.Start(QStringLiteral("FavoritesTones"));
        for (const catalogue::Tone& tone : folder.FavoritesTones) {
            xml.Start(QStringLiteral("Tone"));
            // Names are cleaned here once more because the model's fields can be set directly,
            // past the cleaning in FavoriteTone, and XML cannot hold most control characters.
            xml.Text(QStringLiteral("Category"), WithoutControlCharacters(tone.Category));
            xml.Int(QStringLiteral("CategoryIndex"), tone.CategoryIndex);
            xml.Text(QStringLiteral("Group"), WithoutControlCharacters(tone.Group));
            xml.Int(QStringLiteral("GroupIndex"), tone.GroupIndex);
            xml.Int(QStringLiteral("Index"), tone.Index);
            xml.Text(QStringLiteral("Name"), WithoutControlCharacters(tone.Name));
            xml.Int(QStringLiteral("ToneIndex"), tone.ToneIndex);
            xml.End();
        }
        xml.End();
        xml.Text(QStringLiteral("Name"), WithoutControlCharacters(folder.Name));
        xml.End();
    }
    xml.End();
    return xml.Finish();
}

// Walks root, folders and tones, checking each node for repeated members before its values are
// read. Faults are gathered along the way and decide only at the end whether the list is handed
// over.
FavoritesFileRead ReadFavoritesXml(const QByteArray& bytes, int catalogueRows) {
    FavoritesFileRead result;
    const core::XmlReadResult doc = core::ReadDataContract(bytes, ROOT);
    if (!doc.root) {
        result.error = doc.error;
        return result;
    }
    // Nothing is taken from the file unless all of it is right.
    Faults faults;
    FavoritesList list;
    const QStringList folderPath = {QStringLiteral("folders"), QStringLiteral("FavoritesFolder")};
    const QStringList tonePath = folderPath + QStringList{QStringLiteral("FavoritesTones"), QStringLiteral("Tone")};
    faults.MembersOnce(*doc.root, {}, {"folders"});
    // Without this member the result is still a list, an empty one, unlike an empty ".fav" file,
    // which gives none.
    if (const core::XmlNode* folders = doc.root->Child(u"folders")) {
        for (const core::XmlNode* folderNode : folders->ChildrenNamed(u"FavoritesFolder")) {
            faults.MembersOnce(*folderNode, folderPath, {"FavoritesTones", "Name"});
            // Made before the tones are read, because their fault messages quote the folder's
            // name.
            FavoritesFolder folder(core::ReadTextMember(*folderNode, u"Name"));
            if (const core::XmlNode* tones = folderNode->Child(u"FavoritesTones")) {
                for (const core::XmlNode* toneNode : tones->ChildrenNamed(u"Tone")) {
                    faults.MembersOnce(*toneNode, tonePath,
                                       {"Category", "CategoryIndex", "Group", "GroupIndex", "Index", "Name", "ToneIndex"});
                    std::optional<int> numbers[std::size(NUMBER_MEMBERS)];
                    bool integers = true;
                    for (std::size_t i = 0; i < std::size(NUMBER_MEMBERS); ++i) {
                        const QString member = QString::fromLatin1(NUMBER_MEMBERS[i]);
                        // A missing member comes back as -1 and passes the range check below; an
                        // empty optional means the member is there but is no 32-bit integer.
                        numbers[i] = core::ReadInt32Member(*toneNode, member, -1);
                        integers = integers && numbers[i].has_value();
                        // The -1 of a missing member is within range, so a number that fails here
                        // was really given and Child finds its node for the line.
                        if (numbers[i] && !NamesACatalogueRow(*numbers[i], catalogueRows))
                            faults.Add(toneNode->Child(member)->line, tonePath + QStringList{member},
                                       NumberFault(core::ReadTextMember(*toneNode, u"Name"), folder.Name, member, *numbers[i]));
                    }
                    // One fault covers the tone however many of its numbers are no integers.
                    // Skipping the tone here also keeps the empty optionals from being
                    // dereferenced below.
                    if (!integers) {
                        faults.Add(toneNode->line, {}, QObject::tr("a tone's number is not an integer"));
                        continue;
                    }
                    // Bound by position, so these names have to follow the order of
                    // NUMBER_MEMBERS. All four are ints, and a changed order would swap them
                    // without a compile error.
                    const auto& [categoryIndex, groupIndex, index, toneIndex] = numbers;
                    // The parameters come in another order than the bindings: group before
                    // category, and the catalogue index last. A tone with a number out of range is
                    // added as well, but then the whole list is dropped below.
                    folder.FavoritesTones.push_back(FavoriteTone(*groupIndex, *categoryIndex, *toneIndex,
                                                                 core::ReadTextMember(*toneNode, u"Group"),
                                                                 core::ReadTextMember(*toneNode, u"Category"),
                                                                 core::ReadTextMember(*toneNode, u"Name"), *index));
                }
            }
            list.folders.push_back(std::move(folder));
        }
    }
    if (!faults.Empty()) {
        result.error = faults.Text();
        return result;
    }
    result.list = std::move(list);
    return result;
}

// Decodes, evens out the line ends, parses and then checks the numbers; the first step that fails
// ends the read with an error.
FavoritesFileRead ReadFavFile(const QByteArray& bytes, int catalogueRows) {
    FavoritesFileRead result;
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(bytes);
    // Tells about the conversion above, so it has to be asked after it.
    if (decode.hasError()) {
        result.error = QObject::tr("the file is not UTF-8 text");
        return result;
    }
    if (text.isEmpty()) return result;  // no line: nothing to change
    // Lines end in LF or CR LF; joined again with LF, the reader then drops the line ends around it.
    QStringList lines = text.split(QLatin1Char('\n'));
    // A line end at the end of the file leaves an empty last piece: "A", CR LF, "B", LF splits
    // into "A" with its CR, "B" and an empty piece, and becomes "A", LF, "B". A file of just one
    // line end leaves one empty line and reads as a list without folders.
    if (lines.back().isEmpty()) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    FavoritesReadResult read = ReadFavoritesString(lines.join(QLatin1Char('\n')));
    // The numbers are checked after parsing, when their lines are no longer known, so the message
    // names the tone and folder instead.
    if (QString fault = FavoriteIndexFault(read.list, catalogueRows); !fault.isEmpty()) {
        result.error = std::move(fault);
        return result;
    }
    // Unread records do not fail the file; their count goes along with the list for the caller to
    // report.
    result.unread = read.unread;
    result.list = std::move(read.list);
    return result;
}

// "LIST.FAV" does not match and so counts as XML.
bool IsFavFileName(const QString& path) { return path.endsWith(QStringLiteral(".fav"), Qt::CaseSensitive); }

}  // namespace velmora::librarian
