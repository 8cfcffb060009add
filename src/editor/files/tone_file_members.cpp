// The values of the tone files' members (numbers, switches, texts, bytes, the items of a list),
// each read with the fault that says why it cannot be taken.
#include "editor/files/tone_file_members.h"

#include <QRegularExpression>

namespace velmora::editor::tone_file {

// Passing the size along keeps views correct that end inside a longer string or lack a terminating
// null; the bytes are taken as UTF-8.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QString Arrays() { return QString::fromLatin1(core::ARRAYS_NAMESPACE.data(), static_cast<qsizetype>(core::ARRAYS_NAMESPACE.size())); }

// Checks in three steps, each with its own fault: shape, digits, range. With max 255, "300" passes
// the pattern and stops at the range check, while "-1" and "2.5" already fail the pattern.
std::optional<long long> Number(Reader& reader, const XmlNode& node, long long max) {
    if (node.nil || node.HasElements()) {
        reader.Fault(node, QObject::tr("holds no number"));
        return std::nullopt;
    }
    // Ten digits at most keep the value well inside long long, so the conversion below cannot
    // overflow; leading zeros count towards the ten.
    static const QRegularExpression kDigits(QStringLiteral("^\\+?[0-9]{1,10}$"));
    const QString text = node.text.trimmed();
    if (!kDigits.match(text).hasMatch()) {
        reader.Fault(node, QObject::tr("\"%1\" is not a whole number from 0 to %2").arg(text.left(40)).arg(max));
        return std::nullopt;
    }
    const long long value = text.toLongLong();
    if (value > max) {
        reader.Fault(node, QObject::tr("%1 is outside 0 to %2").arg(value).arg(max));
        return std::nullopt;
    }
    return value;
}

// Case matters, so "True" is a fault. A nil or nested element skips both comparisons and ends in
// the same fault.
std::optional<bool> Boolean(Reader& reader, const XmlNode& node) {
    const QString text = node.text.trimmed();
    if (!node.nil && !node.HasElements()) {
        if (text == QStringLiteral("true") || text == QStringLiteral("1")) return true;
        if (text == QStringLiteral("false") || text == QStringLiteral("0")) return false;
    }
    reader.Fault(node, QObject::tr("\"%1\" is neither true nor false").arg(text.left(40)));
    return std::nullopt;
}

// The text is not trimmed, so blanks at either end survive loading; an empty element gives an
// empty string, not a fault.
std::optional<std::string> Text(Reader& reader, const XmlNode& node) {
    if (node.nil || node.HasElements()) {
        reader.Fault(node, QObject::tr("holds no text"));
        return std::nullopt;
    }
    return node.text.toStdString();
}

QString Base64(std::span<const std::uint8_t> bytes) {
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())).toBase64());
}

// The pointers returned point into node.children, so they hold only while that node lives
// unchanged. One wrong child refuses the entire list.
std::optional<std::vector<const XmlNode*>> Items(Reader& reader, const XmlNode& node, const QString& itemName,
                                                 const QString& ns, int count) {
    if (node.nil) {
        reader.Fault(node, QObject::tr("is empty, a list is required"));
        return std::nullopt;
    }
    if (node.skippedChildren > 0) {
        // A skipped element left no node behind, so a bare one carrying its line is made for the
        // fault.
        XmlNode skipped;
        skipped.line = node.firstSkippedLine;
        reader.Fault(skipped, QObject::tr("%1 is not an item of this list").arg(node.firstSkippedName));
        return std::nullopt;
    }
    std::vector<const XmlNode*> items;
    for (const XmlNode& child : node.children) {
        if (child.name != itemName || child.namespaceUri != ns) {
            reader.Fault(child, QObject::tr("%1 is not an item of this list").arg(child.name));
            return std::nullopt;
        }
        items.push_back(&child);
    }
    if (count >= 0 && static_cast<int>(items.size()) != count) {
        reader.Fault(node, QObject::tr("holds %1 items, %2 are expected").arg(items.size()).arg(count));
        return std::nullopt;
    }
    return items;
}

}  // namespace velmora::editor::tone_file
