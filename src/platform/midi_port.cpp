#include "platform/midi_port.h"

namespace velmora::platform {

std::vector<MidiMessage> SysExAssembler::Feed(std::span<const std::uint8_t> bytes) {
    std::vector<MidiMessage> done;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t b = bytes[i];
        if (state == State::IDLE) {
            if (b == 0xF0) {
                pending.assign(1, b);
                state = State::IN_SYSEX;
                continue;
            }
            // A whole channel or system message as the driver delivered it.
            done.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end());
            return done;
        }
        if (b >= 0xF8) continue;  // real-time bytes may be interleaved with a SysEx; they are not part of it
        if (b == 0xF0) {
            // A new SysEx before the old one ended: the old one is incomplete.
            pending.assign(1, b);
            state = State::IN_SYSEX;
            continue;
        }
        if (b == 0xF7) {
            if (state == State::IN_SYSEX) {
                pending.push_back(b);
                done.push_back(std::move(pending));
            }
            pending.clear();
            state = State::IDLE;
            continue;
        }
        if (b >= 0x80) {
            // Another status byte ends the SysEx unfinished; the byte starts a message of its own.
            pending.clear();
            state = State::IDLE;
            --i;
            continue;
        }
        if (state == State::SKIPPING) continue;
        pending.push_back(b);
        if (pending.size() >= MAX_SYSEX_BYTES) {
            pending.clear();
            pending.shrink_to_fit();
            state = State::SKIPPING;
        }
    }
    return done;
}

}  // namespace velmora::platform
