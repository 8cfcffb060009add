/*
 * Turns points on a picture of a keyboard into notes, and presses, drags and releases into lists
 * of note messages that must be sent in the order returned. The link between them is currentNote,
 * which holds the final, already transposed number, so an octave shift while a key is held still
 * lets Release end the right note. The shift itself is kept twice, with lowKey equal to 36 +
 * transpose.
 */
#include "librarian/keyboard_model.h"

#include <algorithm>
#include <cmath>

namespace velmora::librarian {
namespace {

std::uint8_t ClampNote(int n) { return static_cast<std::uint8_t>(std::clamp(n, 0, 127)); }

// 1-127: a note on with velocity 0 is a note off, so a press at a key's top edge would play nothing.
std::uint8_t Velocity(double value) {
    if (!(value > 1)) return 1;  // also NaN from a picture of no height
    return static_cast<std::uint8_t>(std::min(127.0, std::trunc(value)));
}

}  // namespace

Note NoteFromMousePosition(double x, double y, double w, double h, int transpose) {
    Note note;
    // Written negated so that NaN sizes are caught too; the returned note keeps its number 255,
    // which Press and Move ignore.
    if (!(w > 0) || !(h > 0)) return note;
    x = std::clamp(x, 0.0, w);
    y = std::clamp(y, 0.0, h);
    const double boundary = 0.56 * h;
    if (y > boundary) {
        // At the right edge x / (w / 36) reaches 36, one past the last key, hence the clamp to 35.
        const int i = std::clamp(static_cast<int>(x / (w / 36)), 0, 35);
        note.NoteNumber = ClampNote(KeyboardModel::whiteKeys[static_cast<std::size_t>(i)] + transpose);
        // With h = 100 and y = 78 this is 22 * 127 / 44 = 63.5, cut to 63.
        note.Velocity = Velocity((y - h * 0.56) * 127 / (h * 0.44));
    } else {
        const int i = std::clamp(static_cast<int>(x / (w / 61.7)), 0, 60);
        note.NoteNumber = ClampNote(transpose + 36 + i);
        note.Velocity = Velocity(y / (h * 0.56) * 127);
    }
    return note;
}

std::vector<NoteMessage> KeyboardModel::Press(Note note) {
    std::vector<NoteMessage> out;
    if (note.NoteNumber > 127) return out;
    if (Sounding()) out.push_back({false, currentNote, 0});
    currentNote = note.NoteNumber;
    out.push_back({true, note.NoteNumber, std::min<std::uint8_t>(note.Velocity, 127)});
    return out;
}

std::vector<NoteMessage> KeyboardModel::Move(Note note) {
    std::vector<NoteMessage> out;
    // Without a press before it, a move sends nothing.
    if (!Sounding() || note.NoteNumber > 127 || note.NoteNumber == currentNote) return out;
    out.push_back({false, currentNote, 0});
    currentNote = note.NoteNumber;
    out.push_back({true, note.NoteNumber, std::min<std::uint8_t>(note.Velocity, 127)});
    return out;
}

std::vector<NoteMessage> KeyboardModel::Release() {
    std::vector<NoteMessage> out;
    if (Sounding()) out.push_back({false, currentNote, 0});
    currentNote = NO_NOTE;
    return out;
}

bool KeyboardModel::TransposeUp() {
    // From the initial 36 there is one step up, to 48, and three down, to 0.
    if (lowKey >= 48) return false;
    lowKey += 12;
    transpose += 12;
    return true;
}

bool KeyboardModel::TransposeDown() {
    if (lowKey <= 0) return false;
    lowKey -= 12;
    transpose -= 12;
    return true;
}

void KeyboardModel::SetTranspose(int value) {
    transpose = value;
    lowKey = 36 + value;
}

QString KeyboardModel::ButtonRangeLabel() const {
    return QStringLiteral("Keys %1 - %2").arg(std::max(lowKey, 1)).arg(std::min(lowKey + 60, 108));
}

QString KeyboardModel::StartRangeLabel() const { return QStringLiteral("Keys %1 - %2").arg(lowKey).arg(lowKey + 60); }

std::array<QString, KeyboardModel::KEYS> KeyboardModel::KeyLabels(const std::vector<std::string>* keyNames, int lowKey) {
    std::array<QString, KEYS> labels;
    if (keyNames == nullptr) return labels;
    for (int n = 0; n < KEYS; ++n) {
        // Key 0 at lowKey 36 takes entry 15; at lowKey 0 the first 21 labels stay empty.
        const int k = lowKey - 21 + n;
        if (k >= 0 && k < static_cast<int>(keyNames->size()))
            labels[static_cast<std::size_t>(n)] = QString::fromStdString((*keyNames)[static_cast<std::size_t>(k)]);
    }
    return labels;
}

}  // namespace velmora::librarian
