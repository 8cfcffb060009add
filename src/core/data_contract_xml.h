#pragma once
// The XML form of our files (favourites, tones, studio sets): the data-contract form, so that files
// written in that form elsewhere load here and ours load there, byte for byte.
//
// Written form: UTF-8 without a byte-order mark and without an XML declaration. The root element
// declares the default namespace (base + "Velmora") and then the prefix "i" for XML Schema instance.
// Members appear in the order the caller writes them (callers write them as FileMember orders them). A
// list of objects is one element holding one element per item; a list of primitives declares the
// arrays namespace with the prefix "d<depth>p1" and holds "<prefix:int>" style items. An element
// without content is self-closed ("<Name/>"), a member without value is "<Name i:nil=\"true\"/>".
// Text escapes only "&", "<" and ">". The document is laid out one element per line: the root's start
// tag at column 0 without indenting what follows, then one tab per open element, every line ending
// in CR LF, the last included. The studio-set file lays out its empty elements like start tags (one
// tab more after each), as its older form did; readers take any indentation.
//
// Reading is tolerant: members in any order, unknown elements (read past unbuilt when the caller
// names the elements it knows), a byte-order mark, LF line ends and
// white space between elements are accepted; the caller checks the root and reads members by name.
// Document type declarations are refused (our files never have one and they can expand entities).
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>
#include <vector>

namespace velmora::core {

// A member of one of our files' classes, as the files place it. A file holds the members of the
// classes' form in ordinal order of their names, then the members the program adds to that form, in
// the same order among themselves, so that what a reader of the classes' form knows comes first and
// as it expects it. A file saved before a member was added does not hold it and loads without it;
// every other member is required. The tone files and the studio-set file both keep this rule.
struct FileMember {
    std::string_view name;
    bool added = false;

    // Whether a file must hold the member to be loaded.
    bool Required() const { return !added; }
    // Whether `a` stands before `b` in a file.
    friend bool operator<(const FileMember& a, const FileMember& b) {
        if (a.added != b.added) return !a.added;
        return a.name < b.name;
    }
};

// The data-contract namespace base and the root namespace name of all our files.
inline constexpr std::string_view DATA_CONTRACT_NAMESPACE_BASE = "http://schemas.datacontract.org/2004/07/";
inline constexpr std::string_view ROOT_NAMESPACE_NAME = "Velmora";
inline constexpr std::string_view XML_SCHEMA_INSTANCE_NAMESPACE = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr std::string_view ARRAYS_NAMESPACE = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";

// DATA_CONTRACT_NAMESPACE_BASE + ROOT_NAMESPACE_NAME: the default namespace of every file.
QString VelmoraNamespace();

// Text with "&", "<" and ">" escaped, nothing else touched.
QString EscapeXmlText(const QString& text);

// How a line holding an empty element ("<Name/>") moves the indentation of the lines after it.
enum class EmptyElementLines { KeepIndent, GrowIndent };

// Builds one document in the laid-out form above. Calls must nest: each Start has its End.
class DataContractWriter {
public:
    explicit DataContractWriter(const QString& rootName, const QString& defaultNamespace = VelmoraNamespace());

    // A member that holds members, or a list of objects.
    void Start(const QString& name);
    void End();
    // A member with a text value; the empty text gives "<name/>".
    void Text(const QString& name, const QString& value);
    void Int(const QString& name, long long value);
    void Bool(const QString& name, bool value);
    // A member without a value: "<name i:nil=\"true\"/>".
    void Nil(const QString& name);
    // A list of primitives: StartArray, then one ArrayItem per value ("int", "string", ...), then End.
    void StartArray(const QString& name);
    void ArrayItem(const QString& typeName, const QString& value);

    // Closes what is still open and returns the document's bytes, laid out by `emptyElements`.
    QByteArray Finish(EmptyElementLines emptyElements = EmptyElementLines::KeepIndent);

private:
    struct Open {
        QString name;
        qsizetype startPiece = 0;
        bool hasContent = false;
        QString itemPrefix;  // arrays of primitives only
        QString startAttributes;
    };
    void Child();
    void Leaf(const QString& qualifiedName, const QString& value);

    std::vector<QString> pieces;
    std::vector<Open> open;
};

// The one-element-per-line layout of a sequence of tags and leaf elements (each piece one line): the
// first piece as it is, then one tab more after each start tag and one less before each end tag;
// with GrowIndent also one tab more after each empty element.
QByteArray LayOutPieces(const std::vector<QString>& pieces,
                        EmptyElementLines emptyElements = EmptyElementLines::KeepIndent);

// One element as read: its local name, namespace, text (for a leaf), nil flag and child elements.
struct XmlNode {
    QString name;
    QString namespaceUri;
    QString text;
    bool nil = false;
    int line = 0;
    std::vector<XmlNode> children;
    // Child elements that a reader given the names it knows read past without building them: how
    // many, and the first one's name and line, so that a caller can still refuse them where it
    // takes no unknown element.
    int skippedChildren = 0;
    QString firstSkippedName;
    int firstSkippedLine = 0;

    // Whether the element holds child elements, built or skipped.
    bool HasElements() const { return !children.empty() || skippedChildren > 0; }

    // The first child of that local name, or null.
    const XmlNode* Child(QStringView childName) const;
    std::vector<const XmlNode*> ChildrenNamed(QStringView childName) const;
};

struct XmlReadResult {
    std::optional<XmlNode> root;
    QString error;  // why there is no root: not well formed, too deep, wrong root or namespace
    // The root element the document has where it is not the one required (its local name and
    // namespace), so that a caller can name a file of another of its classes in its own words.
    QString otherRootName;
    QString otherRootNamespace;
};

// Reads a whole document. `maxDepth` bounds the nesting (a hostile file cannot exhaust the stack).
// With `knownNames`, an element below the root whose local name is not among them is read past
// without being built (it is counted in its parent), so a file of unknown elements costs no memory.
XmlReadResult ReadXmlDocument(const QByteArray& bytes, int maxDepth = 64, const QSet<QString>* knownNames = nullptr);
// Reads a document and requires its root element's local name and namespace.
XmlReadResult ReadDataContract(const QByteArray& bytes, QStringView rootName,
                               const QString& defaultNamespace = VelmoraNamespace(),
                               const QSet<QString>* knownNames = nullptr);

// Member values. An absent or nil member gives `fallback`; a present value that is not a signed
// 32-bit decimal integer (blanks around it allowed) gives no value, which callers treat as an error.
std::optional<int> ReadInt32Member(const XmlNode& parent, QStringView name, int fallback);
// An absent or nil member gives the empty text.
QString ReadTextMember(const XmlNode& parent, QStringView name);

}  // namespace velmora::core
