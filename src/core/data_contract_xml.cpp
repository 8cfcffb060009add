/*
 * Writes and reads XML in the data contract form. The writer collects tags and leaves as separate
 * pieces, with a stack of the elements still open, and lays them out as indented UTF-8 lines only
 * in Finish. The reader streams the bytes into a tree of XmlNode, and ReadDataContract then checks
 * the root before the member readers take values from it. Failures come back as a text in the
 * result, with no root set.
 */
#include "core/data_contract_xml.h"

#include <QBuffer>
#include <QObject>
#include <QXmlStreamReader>

namespace velmora::core {
namespace {

// The length is passed along because a string_view need not end in a null character.
QString Latin(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

const QString CRLF = QStringLiteral("\r\n");

}  // namespace

QString VelmoraNamespace() { return Latin(DATA_CONTRACT_NAMESPACE_BASE) + Latin(ROOT_NAMESPACE_NAME); }

// Quotation marks stay as they are, which is fine between tags but not inside a quoted attribute,
// so the result belongs in element text only.
QString EscapeXmlText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

// The root's start tag is piece 0, and its attributes are kept so that Finish can rewrite it as a
// self-closing tag. Names and the namespace go in unescaped, so they must be valid XML as given.
DataContractWriter::DataContractWriter(const QString& rootName, const QString& defaultNamespace) {
    open.push_back({rootName, 0, false, QString(),
                    QStringLiteral(" xmlns=\"") + defaultNamespace + QStringLiteral("\" xmlns:i=\"") +
                        Latin(XML_SCHEMA_INSTANCE_NAMESPACE) + QStringLiteral("\"")});
    pieces.push_back(QStringLiteral("<") + rootName + open.back().startAttributes + QStringLiteral(">"));
}

// Marks the innermost open element as having content. Whatever adds a piece inside an element must
// call this first, or End would take the element for empty and overwrite its start tag.
void DataContractWriter::Child() {
    if (!open.empty()) open.back().hasContent = true;
}

void DataContractWriter::Start(const QString& name) {
    // Comes before the push, so that the mark falls on the parent and not on the new element.
    Child();
    // The present size of pieces is the index the start tag gets on the next line; End uses it to
    // find the tag again.
    open.push_back({name, static_cast<qsizetype>(pieces.size()), false, QString(), QString()});
    pieces.push_back(QStringLiteral("<") + name + QStringLiteral(">"));
}

void DataContractWriter::StartArray(const QString& name) {
    Child();
    // The serialiser names the prefix after the depth of the element that declares it (root = 1).
    const QString prefix = QStringLiteral("d%1p1").arg(open.size() + 1);
    // Directly under the root one element is open, so the prefix is d2p1; one level further down
    // it is d3p1.
    const QString attributes =
        QStringLiteral(" xmlns:") + prefix + QStringLiteral("=\"") + Latin(ARRAYS_NAMESPACE) + QStringLiteral("\"");
    open.push_back({name, static_cast<qsizetype>(pieces.size()), false, prefix, attributes});
    pieces.push_back(QStringLiteral("<") + name + attributes + QStringLiteral(">"));
}

void DataContractWriter::ArrayItem(const QString& typeName, const QString& value) {
    // Only an element opened by StartArray has a prefix: there an item "string" becomes
    // d2p1:string, elsewhere it keeps its plain name.
    const QString prefix = open.empty() ? QString() : open.back().itemPrefix;
    Leaf(prefix.isEmpty() ? typeName : prefix + QStringLiteral(":") + typeName, value);
}

void DataContractWriter::End() {
    if (open.size() <= 1) return;  // the root is closed by Finish
    // Copied, because pop_back destroys the entry while its name and attributes are still needed.
    const Open element = open.back();
    open.pop_back();
    // An element without content has had no piece added after its start tag, so that tag is
    // replaced in place by a self-closing one with the same attributes.
    if (element.hasContent)
        pieces.push_back(QStringLiteral("</") + element.name + QStringLiteral(">"));
    else
        pieces[static_cast<std::size_t>(element.startPiece)] =
            QStringLiteral("<") + element.name + element.startAttributes + QStringLiteral("/>");
}

// An empty value is written as a self-closing element, which is not the same as Nil:
// ReadInt32Member refuses the first and gives its fallback for the second.
void DataContractWriter::Leaf(const QString& qualifiedName, const QString& value) {
    Child();
    if (value.isEmpty())
        pieces.push_back(QStringLiteral("<") + qualifiedName + QStringLiteral("/>"));
    else
        pieces.push_back(QStringLiteral("<") + qualifiedName + QStringLiteral(">") + EscapeXmlText(value) +
                         QStringLiteral("</") + qualifiedName + QStringLiteral(">"));
}

void DataContractWriter::Text(const QString& name, const QString& value) { Leaf(name, value); }

void DataContractWriter::Int(const QString& name, long long value) { Leaf(name, QString::number(value)); }

void DataContractWriter::Bool(const QString& name, bool value) {
    Leaf(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void DataContractWriter::Nil(const QString& name) {
    Child();
    // The prefix i is declared in the root's start tag, so this is valid at any depth.
    pieces.push_back(QStringLiteral("<") + name + QStringLiteral(" i:nil=\"true\"/>"));
}

QByteArray DataContractWriter::Finish(EmptyElementLines emptyElements) {
    while (open.size() > 1) End();
    // Popping the root means that a second Finish adds no second end tag but lays out the same
    // pieces again.
    if (!open.empty()) {
        const Open root = open.back();
        open.pop_back();
        if (root.hasContent)
            pieces.push_back(QStringLiteral("</") + root.name + QStringLiteral(">"));
        else
            pieces[0] = QStringLiteral("<") + root.name + root.startAttributes + QStringLiteral("/>");
    }
    return LayOutPieces(pieces, emptyElements);
}

// Tells the kind of each piece from its text alone: a leading "</" is an end tag, a "</" further
// in is a leaf with its value, and the rest are start or self-closing tags. This relies on values
// being escaped, since a raw "</" in one would be mistaken for a tag.
QByteArray LayOutPieces(const std::vector<QString>& pieces, EmptyElementLines emptyElements) {
    QString out;
    QString indentation;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const QString& line = pieces[i];
        if (i == 0) {
            // The root's start tag never changes the indentation, so its members start at column 0.
            out += line + CRLF;
            continue;
        }
        if (line.startsWith(QStringLiteral("</"))) {
            // The root's end tag arrives with no indentation to take off, since its start tag
            // added none.
            if (!indentation.isEmpty()) indentation.chop(1);
            out += indentation + line + CRLF;
        } else if (line.contains(QStringLiteral("</")) ||
                   (emptyElements == EmptyElementLines::KeepIndent && line.endsWith(QStringLiteral("/>")))) {
            out += indentation + line + CRLF;
        } else {
            // Start tags indent what follows. Unless KeepIndent is chosen, self-closing pieces
            // land here too, and as no end tag belongs to them, each leaves the lines after it one
            // tab deeper.
            out += indentation + line + CRLF;
            indentation += QLatin1Char('\t');
        }
    }
    return out.toUtf8();
}

// Gives the first match if a name repeats. The pointer leads into children, so it is good only
// while this node lives and its children are not changed.
const XmlNode* XmlNode::Child(QStringView childName) const {
    for (const XmlNode& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

std::vector<const XmlNode*> XmlNode::ChildrenNamed(QStringView childName) const {
    std::vector<const XmlNode*> found;
    for (const XmlNode& c : children)
        if (c.name == childName) found.push_back(&c);
    return found;
}

// Keeps the open elements on a stack and moves each node into its parent at its end tag, so
// children stand in document order. The root is handed over only after the whole input has been
// read without error; a document broken near its end yields no partial tree.
XmlReadResult ReadXmlDocument(const QByteArray& bytes, int maxDepth, const QSet<QString>* knownNames) {
    XmlReadResult result;
    // Read through a device, so that the reader decodes the text piece by piece and never holds a
    // second, wider copy of the whole file.
    QByteArray view = QByteArray::fromRawData(bytes.constData(), bytes.size());
    // The view shares the caller's memory without copying it, so bytes must stay unchanged until
    // this function returns.
    QBuffer device(&view);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&device);
    QString lastNamespace;  // shared by every node of the same namespace
    std::vector<XmlNode> stack;
    std::optional<XmlNode> root;
    const QString instance = Latin(XML_SCHEMA_INSTANCE_NAMESPACE);
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        // Entities are declared in a document type declaration, so without one only XML's
        // predefined entities and character references can occur.
        if (token == QXmlStreamReader::DTD) {
            result.error = QObject::tr("line %1: a document type declaration is not accepted").arg(reader.lineNumber());
            return result;
        }
        if (token == QXmlStreamReader::StartElement) {
            // The stack holds the elements already open, so with a limit of 64 the 65th level is
            // refused.
            if (static_cast<int>(stack.size()) >= maxDepth) {
                result.error = QObject::tr("line %1: the elements are nested too deeply").arg(reader.lineNumber());
                return result;
            }
            XmlNode node;
            // The root is exempt from the known names, so that ReadDataContract can name a foreign
            // root in its error.
            if (knownNames != nullptr && !stack.empty()) {
                const auto known = knownNames->constFind(reader.name().toString());
                if (known == knownNames->cend()) {
                    XmlNode& parent = stack.back();
                    parent.text.clear();
                    // The count covers all skipped children, but only the first one's name and
                    // line are kept.
                    if (parent.skippedChildren++ == 0) {
                        parent.firstSkippedName = reader.name().toString();
                        parent.firstSkippedLine = static_cast<int>(reader.lineNumber());
                    }
                    // Reads past the whole subtree with its end tag, so no EndElement arrives for
                    // an element that was never put on the stack.
                    reader.skipCurrentElement();
                    continue;
                }
                // Takes the set's own string, so nodes of one name share its text instead of each
                // holding a copy.
                node.name = *known;
            } else {
                node.name = reader.name().toString();
            }
            if (reader.namespaceUri() != lastNamespace) lastNamespace = reader.namespaceUri().toString();
            node.namespaceUri = lastNamespace;
            if (!stack.empty()) stack.back().text.clear();
            node.line = static_cast<int>(reader.lineNumber());
            const QStringView nil = reader.attributes().value(instance, QStringLiteral("nil"));
            // XML Schema allows both spellings of a true value.
            node.nil = nil.trimmed() == QStringLiteral("true") || nil.trimmed() == QStringLiteral("1");
            stack.push_back(std::move(node));
        } else if (token == QXmlStreamReader::Characters && !stack.empty()) {
            // Character data between child elements is layout, not a value: it is not kept.
            if (!stack.back().HasElements()) stack.back().text += reader.text();
        } else if (token == QXmlStreamReader::EndElement && !stack.empty()) {
            XmlNode done = std::move(stack.back());
            stack.pop_back();
            // Character data between child elements is layout, not a value.
            if (done.HasElements()) done.text.clear();
            if (stack.empty())
                root = std::move(done);
            else
                stack.back().children.push_back(std::move(done));
        }
    }
    // The loop also ends on an error, so malformed or cut-off input is noticed here and not inside
    // the loop.
    if (reader.hasError()) {
        result.error = QObject::tr("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        return result;
    }
    if (!root) {
        result.error = QObject::tr("the file holds no XML element");
        return result;
    }
    result.root = std::move(root);
    return result;
}

XmlReadResult ReadDataContract(const QByteArray& bytes, QStringView rootName, const QString& defaultNamespace,
                               const QSet<QString>* knownNames) {
    XmlReadResult result = ReadXmlDocument(bytes, 64, knownNames);
    // The read has already set its own error text, which is passed on as it is.
    if (!result.root) return result;
    if (result.root->name != rootName || result.root->namespaceUri != defaultNamespace) {
        result.error = QObject::tr("the file's root element is %1 in the namespace \"%2\", not %3 in \"%4\"")
                           .arg(result.root->name, result.root->namespaceUri, rootName.toString(), defaultNamespace);
        // Saved before the root is dropped, so the caller can tell a file of another kind from one
        // that could not be read.
        result.otherRootName = result.root->name;
        result.otherRootNamespace = result.root->namespaceUri;
        result.root.reset();
    }
    return result;
}

// A missing or nil member gives the fallback, while one that is present but no 32-bit number gives
// nullopt, so that a caller can tell the two apart: " 12 " gives 12, but "", "1.5" and
// "2147483648" give nullopt.
std::optional<int> ReadInt32Member(const XmlNode& parent, QStringView name, int fallback) {
    const XmlNode* member = parent.Child(name);
    if (member == nullptr || member->nil) return fallback;
    bool ok = false;
    const int value = member->text.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

// Missing, nil and empty members all give an empty string. The text is not trimmed, unlike in
// ReadInt32Member, so spaces in a name survive.
QString ReadTextMember(const XmlNode& parent, QStringView name) {
    const XmlNode* member = parent.Child(name);
    if (member == nullptr || member->nil) return {};
    return member->text;
}

}  // namespace velmora::core
