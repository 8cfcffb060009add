#include "platform/midi_port.h"

namespace velmora::platform {

std::vector<MidiMessage> SysExAssembler::Feed(std::span<const std::uint8_t> bytes) {
    std::vector<MidiMessage> done;
    if (!inSysEx && !bytes.empty() && bytes.front() != 0xF0) {
        // A whole channel or system message as the driver delivered it.
        done.emplace_back(bytes.begin(), bytes.end());
        return done;
    }
    for (const std::uint8_t b : bytes) {
        if (b == 0xF0) {
            pending.assign(1, b);
            inSysEx = true;
            continue;
        }
        if (!inSysEx) continue;
        if (b >= 0xF8) continue;  // real-time bytes may be interleaved with a SysEx; they are not part of it
        if (b >= 0x80 && b != 0xF7) {
            // A status byte inside a SysEx ends it unfinished: drop the fragment.
            pending.clear();
            inSysEx = false;
            continue;
        }
        pending.push_back(b);
        if (b == 0xF7) {
            done.push_back(std::move(pending));
            pending.clear();
            inSysEx = false;
        } else if (pending.size() > MAX_SYSEX_BYTES) {
            pending.clear();
            inSysEx = false;
        }
    }
    return done;
}

}  // namespace velmora::platform
