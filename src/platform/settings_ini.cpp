#include "platform/settings_ini.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <optional>
#include <vector>

// Why a reader of our own, where Qt has one: Qt's settings reader takes only a file by its path. To
// parse bytes already read it needs a copy of them on some disk, which fails on a full disk or under
// a file size limit, and then the settings file is refused and the user's favourites look gone for
// the run. Reading the descriptor the bytes came from by its /proc path writes nothing, but Qt keeps
// its parse of a path for the whole process and reuses it while the size and the millisecond time
// look unchanged, so a reused descriptor number or a file changed in place could give an old parse.
// This reader parses the very bytes that were read. It has to give what Qt's reader gives for every
// input, quirks included, since the file is written by Qt's writer and read back to be checked: the
// tests and the settings fuzz target hold it against Qt's reader on the same bytes. Where Qt's own
// public functions decide a detail (UTF-8 decoding, number parsing, the data stream of @Variant),
// the same functions are called here.
namespace velmora::platform {
namespace {

// Skipped before a line, as blanks.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A table of 256 flags, true for the bytes of `special`: a scan passes every other byte in one test.
struct ByteSet {
    explicit constexpr ByteSet(const char* special) {
        for (; *special != '\0'; ++special) in[static_cast<unsigned char>(*special)] = true;
    }
    constexpr bool operator()(char c) const { return in[static_cast<unsigned char>(c)]; }
    bool in[256] = {};
};

// The bytes that can change what a line is.
constexpr ByteSet kLineBytes("=\n\r\\\";");

// A line of the file: from `start`, `size` bytes, with its first '=' outside quotes at `equals`
// (an index into the whole text), or -1.
struct Line {
    qsizetype start = 0;
    qsizetype size = 0;
    qsizetype equals = -1;
};

// The next line from `pos`, which then points past it; nothing at the end of the text. A line ends
// at a line break or a ';' outside quotes; a ';' at its start makes the rest of it a comment, which
// is skipped. A backslash takes the next byte (or a CR LF or LF CR pair) into the line.
std::optional<Line> NextLine(QByteArrayView text, qsizetype& pos) {
    const qsizetype end = text.size();
    const char* const data = text.data();
    Line line;
    line.start = pos;
    while (line.start < end && IsBlank(data[line.start])) ++line.start;
    bool quoted = false;
    qsizetype i = line.start;
    while (i < end) {
        if (!kLineBytes(data[i])) {
            ++i;
            continue;
        }
        const char c = data[i++];
        const bool first = i == line.start + 1;
        if (c == '=') {
            if (!quoted && line.equals < 0) line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            // Never the line's first byte: blanks were skipped.
            if (!quoted) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < end) {
                const char taken = data[i++];
                if (i < end && ((taken == '\n' && data[i] == '\r') || (taken == '\r' && data[i] == '\n'))) ++i;
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';') {
            if (first) {
                while (i < end && data[i] != '\n' && data[i] != '\r') ++i;
                while (i < end && IsBlank(data[i])) ++i;
                line.start = i;
            } else if (!quoted) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.size = i - line.start;
    if (line.size <= 0) return std::nullopt;
    return line;
}

// A key or section name as the file spells it: '\' stands for '/', %XX for the character of that
// hexadecimal code and %UXXXX for that UTF-16 unit; a '%' without a number is itself. Appended to
// `into`.
void AppendUnescapedKey(QByteArrayView spelled, QString& into) {
    const QString text = QString::fromUtf8(spelled);
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = text[i];
        if (c == u'\\') {
            into += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == size - 1) {
            into += c;
            ++i;
            continue;
        }
        const bool wide = text[i + 1] == u'U';
        const qsizetype digitsAt = i + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = digitsAt + digits > size ? 0 : QStringView(text).sliced(digitsAt, digits).toUShort(&ok, 16);
        if (!ok) {
            into += u'%';
            ++i;
            continue;
        }
        into += QChar(code);
        i = digitsAt + digits;
    }
}

// The character a backslash and `c` stand for in a value, for the escapes of one letter.
std::optional<char> SimpleEscape(char c) {
    switch (c) {
        case 'a': return '\a';
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'v': return '\v';
        case '"':
        case '?':
        case '\'':
        case '\\': return c;
        default: return std::nullopt;
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A value as the file spells it: one text, or a list of texts when a ',' outside quotes divides
// it. Quotes keep blanks and commas; blanks before an item are dropped, and after one unless it was
// quoted, but never those an escape gave. UTF-8 is decoded as one stream over the unescaped runs,
// so a character cut by an escape or a quote still comes out whole, a BOM opening the first run is
// dropped and a character cut by the end of the value is lost. A number escape (\x hexadecimal,
// \0 octal) runs as far as its digits do, its code kept to 16 bits.
struct SpelledValue {
    QString text;
    std::optional<QStringList> list;
};

// The bytes that end a run of plain text in a value.
constexpr ByteSet kValueBytes("\\\",");

SpelledValue UnescapeValue(QByteArrayView spelled) {
    SpelledValue value;
    // The text is written into a buffer of room enough (no byte gives more than one UTF-16 unit,
    // but for what the decoder holds of a character cut before), cut to its size at each item's end.
    QString buffer(spelled.size() + 4, Qt::Uninitialized);
    QChar* out = buffer.data();
    qsizetype w = 0;
    const auto put = [&](QChar c) { out[w++] = c; };
    QStringDecoder utf8(QStringDecoder::Utf8);
    const char* const data = spelled.data();
    const qsizetype end = spelled.size();
    qsizetype i = 0;
    bool inQuotes = false;
    bool itemQuoted = false;
    bool chopAtEnd = true;  // an escape cut by the end of the value keeps the blanks before it
    const auto skipBlanks = [&] {
        while (i < end && (data[i] == ' ' || data[i] == '\t')) ++i;
    };
    // Takes the blanks (spaces and tabs) off the end of the item, but none before `keep`.
    const auto chopBlanks = [&](qsizetype keep) {
        while (w > keep && (out[w - 1] == u' ' || out[w - 1] == u'\t')) --w;
    };
    skipBlanks();
    qsizetype keep = 0;  // blanks before this index of the item are not chopped
    // Appends the code of a number escape whose first digit is at `i`, and moves past its digits.
    const auto numberEscape = [&](int base, char16_t code) {
        for (; i < end; ++i) {
            const int digit = HexDigit(data[i]);
            if (digit < 0 || digit >= base) break;
            code = static_cast<char16_t>(code * base + digit);
        }
        put(QChar(code));
        if (i >= end) chopAtEnd = false;
    };
    while (i < end) {
        const char c = data[i];
        if (c == '\\') {
            ++i;
            if (i >= end) {
                chopAtEnd = false;
                break;
            }
            const char e = data[i++];
            if (const std::optional<char> simple = SimpleEscape(e)) {
                put(QLatin1Char(*simple));
            } else if (e == 'x') {
                if (i >= end) {
                    chopAtEnd = false;
                    break;
                }
                if (HexDigit(data[i]) >= 0) {
                    numberEscape(16, 0);
                    if (!chopAtEnd) break;
                }
            } else if (e >= '0' && e <= '7') {
                numberEscape(8, static_cast<char16_t>(e - '0'));
                if (!chopAtEnd) break;
            } else if (e == '\n' || e == '\r') {
                // An escaped line break, with the other half of a CR LF or LF CR pair, stands for nothing.
                if (i < end && (data[i] == '\n' || data[i] == '\r') && data[i] != e) ++i;
            }
            // Any other escaped byte stands for nothing.
            keep = w;
        } else if (c == '"') {
            ++i;
            itemQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                keep = w;
            }
        } else if (c == ',' && !inQuotes) {
            if (!itemQuoted) chopBlanks(keep);
            if (!value.list) value.list.emplace();
            value.list->append(QString(out, w));
            w = 0;
            itemQuoted = false;
            ++i;
            skipBlanks();
            keep = 0;
        } else {
            qsizetype j = i + 1;
            while (j < end && !kValueBytes(data[j])) ++j;
            const QByteArrayView run(data + i, j - i);
            if (w + utf8.requiredSpace(run.size()) > buffer.size()) {
                buffer.resize(w + utf8.requiredSpace(run.size()) + (end - j));
                out = buffer.data();
            }
            w = utf8.appendToBuffer(out + w, run) - out;
            i = j;
        }
    }
    if (chopAtEnd && !itemQuoted) chopBlanks(keep);
    if (value.list) {
        value.list->append(QString(out, w));
    } else {
        buffer.truncate(w);
        value.text = std::move(buffer);
    }
    return value;
}

// The items of "@Rect(1 2 3 4)" from the '(' at `open`: divided by spaces; a ')' before the last
// one ends an item without starting a new one.
QStringList SplitArguments(const QString& text, qsizetype open) {
    QStringList items;
    QString item;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u')') {
            items.append(item);
        } else if (c == u' ') {
            items.append(item);
            item.clear();
        } else {
            item.append(c);
        }
    }
    return items;
}

// A value of one text, with the forms of the types Qt's writer marks with '@'; "@@" stands for '@'.
QVariant ValueOfText(const QString& text) {
    if (!text.startsWith(u'@')) return text;
    if (text.endsWith(u')')) {
        const QStringView view(text);
        if (text.startsWith(QLatin1StringView("@ByteArray("))) return view.sliced(11).chopped(1).toLatin1();
        if (text.startsWith(QLatin1StringView("@String("))) return view.sliced(8).chopped(1).toString();
        const bool dateTime = text.startsWith(QLatin1StringView("@DateTime("));
        if (dateTime || text.startsWith(QLatin1StringView("@Variant("))) {
            // The closing ')' stays in the stream, as it did when Qt's writer made it.
            QByteArray streamed = view.sliced(dateTime ? 10 : 9).toLatin1();
            QDataStream stream(&streamed, QIODevice::ReadOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant value;
            stream >> value;
            return value;
        }
        // The writer's forms of a rectangle, a size and a point: numbers divided by spaces.
        const auto numbers = [&](qsizetype open, qsizetype count) -> std::optional<QStringList> {
            QStringList n = SplitArguments(text, open);
            if (n.size() != count) return std::nullopt;
            return n;
        };
        if (text.startsWith(QLatin1StringView("@Rect("))) {
            if (const auto n = numbers(5, 4)) return QRect((*n)[0].toInt(), (*n)[1].toInt(), (*n)[2].toInt(), (*n)[3].toInt());
        } else if (text.startsWith(QLatin1StringView("@Size("))) {
            if (const auto n = numbers(5, 2)) return QSize((*n)[0].toInt(), (*n)[1].toInt());
        } else if (text.startsWith(QLatin1StringView("@Point("))) {
            if (const auto n = numbers(6, 2)) return QPoint((*n)[0].toInt(), (*n)[1].toInt());
        }
        if (text == QLatin1StringView("@Invalid()")) return QVariant();
    }
    if (text.startsWith(QLatin1StringView("@@"))) return text.sliced(1);
    return text;
}

// A value of a list: texts, with "@@" standing for '@', unless an item has another '@' form, which
// makes every item a value of its own form.
QVariant ValueOfList(QStringList items) {
    for (const QString& item : items)
        if (item.startsWith(u'@') && !item.startsWith(QLatin1StringView("@@"))) {
            QVariantList values;
            values.reserve(items.size());
            for (const QString& each : items) values.append(ValueOfText(each));
            return values;
        }
    for (QString& item : items)
        if (item.startsWith(u'@')) item.remove(0, 1);
    return items;
}

// Where the text of a section lies in the file: from `start` to `end`.
struct Piece {
    qsizetype start = 0;
    qsizetype end = 0;
};

// The pieces of each section, by the section's name as a key's prefix ("Surround/"; empty for
// [General]), in the order of the file: a section that comes back is read as its pieces joined.
// No line runs from one piece into the next, since each piece ends where a header line starts, so
// each piece is read in place.
QMap<QString, std::vector<Piece>> SectionPieces(QByteArrayView bytes) {
    QMap<QString, std::vector<Piece>> sections;
    QString section;
    qsizetype sectionStart = 0;  // a UTF-8 BOM is not read as a line, but belongs to the first section
    qsizetype pos = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
    const auto closeSection = [&](qsizetype end) { sections[section].push_back({sectionStart, end}); };
    while (const std::optional<Line> line = NextLine(bytes, pos)) {
        const QByteArrayView spelled = bytes.sliced(line->start, line->size);
        if (!spelled.startsWith('[')) continue;
        closeSection(line->start);
        qsizetype close = spelled.indexOf(']');
        if (close < 0) close = spelled.size();
        const QByteArrayView name = spelled.first(close).sliced(1).trimmed();
        section.clear();
        if (name.compare("general", Qt::CaseInsensitive) != 0) {
            // "[%General]" is how the writer spells a group named General.
            if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QLatin1StringView(name.sliced(1));
            else
                AppendUnescapedKey(name, section);
            section += u'/';
        }
        sectionStart = pos;
    }
    closeSection(bytes.size());
    return sections;
}

// Calls `visit(section, line)` for each line that sets a key, `line` placed in the whole text, in
// the order Qt's reader takes them: the sections in the order of their names, each line in the
// order of the file. So a key set in two sections ("a/b" in [General], b in [a]) takes its value
// from the section whose name sorts later, wherever the lines stand.
template <typename Visit>
void ForEachKeyLine(QByteArrayView bytes, Visit visit) {
    const QMap<QString, std::vector<Piece>> sections = SectionPieces(bytes);
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        for (const Piece& piece : it.value()) {
            const QByteArrayView text = bytes.sliced(piece.start, piece.end - piece.start);
            qsizetype at = 0;
            while (std::optional<Line> line = NextLine(text, at)) {
                if (line->equals < 0) continue;
                line->start += piece.start;
                line->equals += piece.start;
                visit(it.key(), *line);
            }
        }
}

}  // namespace

bool SameSettingsValue(const QVariant& a, const QVariant& b) {
    if (a.metaType() != b.metaType()) return false;
    if (a == b) return true;
    const auto streamed = [](const QVariant& v) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << v;
        return bytes;
    };
    return streamed(a) == streamed(b);
}

QString SettingsKeyLookedUp(const QString& key) {
    QString normal;
    normal.reserve(key.size());
    bool slash = false;
    for (const QChar c : key) {
        if (c == u'/') {
            slash = !normal.isEmpty();
            continue;
        }
        if (slash) normal += u'/';
        slash = false;
        normal += c;
    }
    return normal;
}

std::vector<SettingsIniLine> SettingsIniLines(QByteArrayView bytes) {
    std::vector<SettingsIniLine> lines;
    ForEachKeyLine(bytes, [&](const QString& section, const Line& line) {
        QString key = section;
        AppendUnescapedKey(bytes.sliced(line.start, line.equals - line.start).trimmed(), key);
        lines.push_back({line.start, line.size, section, std::move(key)});
    });
    return lines;
}

QVariantMap ReadSettingsIni(QByteArrayView bytes) {
    QMap<QString, QVariant> parsed;
    ForEachKeyLine(bytes, [&](const QString& section, const Line& line) {
        QString key = section;
        AppendUnescapedKey(bytes.sliced(line.start, line.equals - line.start).trimmed(), key);
        SpelledValue value = UnescapeValue(bytes.sliced(line.equals + 1, line.start + line.size - line.equals - 1));
        parsed.insert(key, value.list ? ValueOfList(std::move(*value.list)) : ValueOfText(value.text));
    });

    // Each key as the file spells it, with the value Qt finds when asked for it: an empty key gives
    // none, and any other is looked up without its stray slashes, maybe as another key.
    QVariantMap values;
    for (auto it = parsed.cbegin(); it != parsed.cend(); ++it)
        values.insert(it.key(), it.key().isEmpty() ? QVariant() : parsed.value(SettingsKeyLookedUp(it.key())));
    return values;
}

}  // namespace velmora::platform
