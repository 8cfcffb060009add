#include "sim/wire_log.h"

#include "sim/framing.h"

#include <cstdlib>

namespace velmora::sim {

WireLog::WireLog() {
    if (const char* path = std::getenv("VELMORA_WIRE_LOG"); path != nullptr && *path != '\0')
        file = std::fopen(path, "a");
}

WireLog::WireLog(const std::string& path) {
    if (!path.empty()) file = std::fopen(path.c_str(), "a");
}

WireLog::~WireLog() {
    if (file != nullptr) std::fclose(file);
}

void WireLog::Write(const char* prefix, std::span<const std::uint8_t> message) {
    if (file == nullptr) return;
    const std::string line = prefix + HexText(message) + "\n";
    // One write per line, flushed at once: several test processes may append to one log, and the
    // log is read while the program runs and after it crashes.
    std::fputs(line.c_str(), file);
    std::fflush(file);
}

void WireLog::FromProgram(std::span<const std::uint8_t> message) {
    ++messagesFromProgram;
    bytesFromProgram += message.size();
    Write("> ", message);
}

void WireLog::ToProgram(std::span<const std::uint8_t> message) {
    ++messagesToProgram;
    bytesToProgram += message.size();
    Write("< ", message);
}

}  // namespace velmora::sim
