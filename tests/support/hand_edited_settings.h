#pragma once
// A settings file edited by hand: keys the program does not use, each in a form that Qt's reader
// reads back otherwise once Qt's writer has written it again, and the checks that a write kept them.
#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QIODevice>
#include <QString>

namespace velmora::test {

// The lines of the hand edits, each of its own key. Qt's writer would write each in another form:
// a list holding a floating-point number in Qt's data-stream form (read back as a list of texts),
// numbers of every kind in that form alone and in a list, a list with blanks and quotes, a form of
// '@' that names nothing, escapes, and a key of a section with an escaped name.
inline const QByteArrayList& HandEditedLines() {
    static const QByteArrayList lines = {
        "Levels=1, @Variant(\\0\\0\\0&?\\x80\\0\\0)",
        "Gain=@Variant(\\0\\0\\0&?\\x80\\0\\0)",
        "Ratio=@Variant(\\0\\0\\0\\x6?\\xf0\\0\\0\\0\\0\\0\\0)",
        "Count=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)",
        "Steps=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5), x",
        "Padded=  a  , \"b\" ",
        "Odd=@Rect(1 2)",
        "Escaped=\\x41\\t;note",
        "Curve=0.5, @Variant(\\0\\0\\0&?\\0\\0\\0)",
    };
    return lines;
}

// The file: the program's part and output port, then the hand edits, the last in a section of its
// own, with CR LF line ends where a hand edit left them.
inline QByteArray HandEditedSettingsFile() {
    const QByteArrayList& hand = HandEditedLines();
    QByteArray file = "[General]\nMidiChannel=3\nMidiOutputPort=INTEGRA-7\n";
    for (qsizetype i = 0; i + 1 < hand.size(); ++i) file += hand[i] + (i % 2 ? "\r\n" : "\n");
    file += "\n[Hand%20Made]\r\n" + hand.back() + "\r\n";
    return file;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The hand-edited lines that `bytes` no longer holds as a whole line of their own, byte for byte.
inline QByteArrayList HandEditedLinesLost(QByteArray bytes) {
    bytes.replace("\r\n", "\n");
    const QByteArrayList lines = bytes.split('\n');
    QByteArrayList lost;
    for (const QByteArray& line : HandEditedLines())
        if (!lines.contains(line)) lost.append(line);
    return lost;
}

}  // namespace velmora::test
