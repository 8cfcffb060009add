#pragma once
// What a line on an editor's status says: that something failed or may not have happened (the user
// may have to act), a note on what the page is doing or waits for, or that the work asked for was
// done. The tone editor's and the studio set's lines show each in the same colour, so a studio set
// or a tone stored never reads as a failure on either.
#include <cstdint>

class QLabel;

namespace velmora::editor {

enum class StatusKind : std::uint8_t { FAILURE, NOTE, DONE };

// Draws the line's text in the colour of its kind: a failure dark red, work done dark green, a note
// in the page's own text colour.
void ShowStatusKind(QLabel& line, StatusKind kind);

}  // namespace velmora::editor
