#pragma once
// What a line on the tone editor's status says: that something failed or may not have happened (the
// user may have to act), a note on what the page is doing or waits for, or that the work asked for
// was done. The line shows each in its own colour, so a tone stored never reads as a failure.
#include <cstdint>

namespace velmora::editor {

enum class StatusKind : std::uint8_t { FAILURE, NOTE, DONE };

}  // namespace velmora::editor
