#pragma once
// The on-screen keyboard's decisions, without a widget: which note and velocity a point on the
// picture means, which note messages a press, a drag and a release send, the octave shift, and the
// drum instrument names on the 61 keys. A note always ends (note off) before the next one starts, and
// every number is clamped to its MIDI range before it becomes a message.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::librarian {

struct Note {
    std::uint8_t NoteNumber = 255;
    std::uint8_t Velocity = 255;
};

// The note and velocity for a point (x, y) on a picture of w x h. The lower 44 % are the 36 white
// keys, the upper band 61.7 semitone slots; velocity rises from the top of each band to its bottom.
// Points outside the picture count as its nearest edge.
Note NoteFromMousePosition(double x, double y, double w, double h, int transpose);

struct NoteMessage {
    bool on = false;  // false: note off (a note on with velocity 0)
    std::uint8_t note = 0;
    std::uint8_t velocity = 0;
    bool operator==(const NoteMessage&) const = default;
};

class KeyboardModel {
public:
    static constexpr int KEYS = 61;
    static constexpr std::uint8_t NO_NOTE = 255;
    static constexpr std::array<std::uint8_t, 36> whiteKeys = {36, 38, 40, 41, 43, 45, 47, 48, 50, 52, 53, 55,
                                                                57, 59, 60, 62, 64, 65, 67, 69, 71, 72, 74, 76,
                                                                77, 79, 81, 83, 84, 86, 88, 89, 91, 93, 95, 96};

    std::uint8_t currentNote = NO_NOTE;
    int lowKey = 36;
    int transpose = 0;

    bool Sounding() const { return currentNote < 128; }
    // A press ends the note that still sounds (a second touch) before it starts the new one.
    std::vector<NoteMessage> Press(Note note);
    // Dragging onto another key ends the old note and starts the new one; within a key nothing.
    std::vector<NoteMessage> Move(Note note);
    std::vector<NoteMessage> Release();

    // One octave up (to lowKey 48 at most) or down (to 0 at least); false when at the end.
    bool TransposeUp();
    bool TransposeDown();
    // Applies a stored transposition (already checked).
    void SetTranspose(int value);
    // "Keys 36 - 96" etc. The buttons write the lower number no smaller than 1 and the upper no
    // larger than 108; the start-up label shows lowKey and lowKey + 60 as they are.
    QString ButtonRangeLabel() const;
    QString StartRangeLabel() const;

    // The 61 key labels for a kit's 88 key names (entry 0 is note 21); empty texts without names.
    static std::array<QString, KEYS> KeyLabels(const std::vector<std::string>* keyNames, int lowKey);
};

}  // namespace velmora::librarian
