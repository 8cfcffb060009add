#include "librarian/favorites_files.h"

#include "core/data_contract_xml.h"

#include <QObject>
#include <QStringDecoder>

namespace velmora::librarian {
namespace {

const QString ROOT = QStringLiteral("FavoritesList");

}  // namespace

QByteArray FavoritesXml(const FavoritesList& list) {
    // Members in ordinal name order, as the data-contract form has them.
    core::DataContractWriter xml(ROOT);
    xml.Start(QStringLiteral("folders"));
    for (const FavoritesFolder& folder : list.folders) {
        xml.Start(QStringLiteral("FavoritesFolder"));
        xml.Start(QStringLiteral("FavoritesTones"));
        for (const catalogue::Tone& tone : folder.FavoritesTones) {
            xml.Start(QStringLiteral("Tone"));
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

FavoritesFileRead ReadFavoritesXml(const QByteArray& bytes) {
    FavoritesFileRead result;
    const core::XmlReadResult doc = core::ReadDataContract(bytes, ROOT);
    if (!doc.root) {
        result.error = doc.error;
        return result;
    }
    FavoritesList list;
    if (const core::XmlNode* folders = doc.root->Child(u"folders")) {
        for (const core::XmlNode* folderNode : folders->ChildrenNamed(u"FavoritesFolder")) {
            FavoritesFolder folder(core::ReadTextMember(*folderNode, u"Name"));
            if (const core::XmlNode* tones = folderNode->Child(u"FavoritesTones")) {
                for (const core::XmlNode* toneNode : tones->ChildrenNamed(u"Tone")) {
                    const auto groupIndex = core::ReadInt32Member(*toneNode, u"GroupIndex", -1);
                    const auto categoryIndex = core::ReadInt32Member(*toneNode, u"CategoryIndex", -1);
                    const auto toneIndex = core::ReadInt32Member(*toneNode, u"ToneIndex", -1);
                    const auto index = core::ReadInt32Member(*toneNode, u"Index", -1);
                    if (!groupIndex || !categoryIndex || !toneIndex || !index) {
                        result.error = QObject::tr("line %1: a tone's number is not an integer").arg(toneNode->line);
                        return result;
                    }
                    folder.FavoritesTones.push_back(FavoriteTone(*groupIndex, *categoryIndex, *toneIndex,
                                                                 core::ReadTextMember(*toneNode, u"Group"),
                                                                 core::ReadTextMember(*toneNode, u"Category"),
                                                                 core::ReadTextMember(*toneNode, u"Name"), *index));
                }
            }
            list.folders.push_back(std::move(folder));
        }
    }
    result.list = std::move(list);
    return result;
}

FavoritesFileRead ReadFavFile(const QByteArray& bytes) {
    FavoritesFileRead result;
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(bytes);
    if (decode.hasError()) {
        result.error = QObject::tr("the file is not UTF-8 text");
        return result;
    }
    if (text.isEmpty()) return result;  // no line: nothing to change
    // Lines end in LF or CR LF; joined again with LF, the reader then drops the line ends around it.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.back().isEmpty()) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    FavoritesReadResult read = ReadFavoritesString(lines.join(QLatin1Char('\n')));
    result.unread = read.unread;
    result.list = std::move(read.list);
    return result;
}

QString FavoriteIndexFault(const FavoritesList& list, int catalogueRows) {
    for (const FavoritesFolder& folder : list.folders)
        for (const catalogue::Tone& tone : folder.FavoritesTones) {
            const std::pair<const char*, int> numbers[] = {{"GroupIndex", tone.GroupIndex},
                                                           {"CategoryIndex", tone.CategoryIndex},
                                                           {"ToneIndex", tone.ToneIndex},
                                                           {"Index", tone.Index}};
            for (const auto& [name, value] : numbers)
                if (value < -1 || value >= catalogueRows)
                    return QObject::tr("the tone \"%1\" in the folder \"%2\" has %3 %4, which names no catalogue row "
                                       "or list entry")
                        .arg(tone.Name, folder.Name, QString::fromLatin1(name))
                        .arg(value);
        }
    return {};
}

bool IsFavFileName(const QString& path) { return path.endsWith(QStringLiteral(".fav"), Qt::CaseSensitive); }

}  // namespace velmora::librarian
