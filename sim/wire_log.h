#pragma once
// One line per message to the file named by VELMORA_WIRE_LOG (appended): "> " for what the program
// sent, "< " for what the module sent, then the bytes in upper-case hex. Counts both ways. The
// simulated module owns it, so whichever way a message reaches the module (the in-process backend,
// velmora-sim's virtual ports, a test handing it over directly) it is logged exactly once.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace velmora::sim {

class WireLog {
public:
    WireLog();  // opens VELMORA_WIRE_LOG when it is set
    explicit WireLog(const std::string& path);
    ~WireLog();
    WireLog(const WireLog&) = delete;
    WireLog& operator=(const WireLog&) = delete;

    void FromProgram(std::span<const std::uint8_t> message);
    void ToProgram(std::span<const std::uint8_t> message);
    bool IsWriting() const { return file != nullptr; }

    std::uint64_t messagesFromProgram = 0, bytesFromProgram = 0;
    std::uint64_t messagesToProgram = 0, bytesToProgram = 0;

private:
    void Write(const char* prefix, std::span<const std::uint8_t> message);
    std::FILE* file = nullptr;
};

}  // namespace velmora::sim
