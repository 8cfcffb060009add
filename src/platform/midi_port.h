#pragma once
// The MIDI ports of the system as the rest of the program sees them: a backend that lists and opens
// ports, an output that sends whole messages, and an input that hands every received message to the
// user-interface thread in arrival order. Implemented over RtMidi and by the simulated module.
#include <QObject>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace velmora::platform {

using MidiMessage = std::vector<std::uint8_t>;

enum class PortDirection : std::uint8_t { OUTPUT, INPUT };

struct PortInfo {
    std::string id;    // stable while the port exists; what Open takes
    std::string name;  // what the user reads and what the module is found by
    bool operator==(const PortInfo&) const = default;
};

// An open output port. Send takes one complete message (a channel message, or one SysEx F0...F7)
// and reports whether it left; it never throws.
class MidiOut {
public:
    virtual ~MidiOut() = default;
    virtual bool Send(std::span<const std::uint8_t> message) = 0;
    virtual std::string Name() const = 0;
    // Closing is idempotent; a closed port sends nothing and reports false.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    std::string LastError() const { return lastError; }

protected:
    std::string lastError;
};

// An open input port. MessageReceived is always emitted on the user-interface thread, one signal
// per complete message (a SysEx that arrived in pieces is joined first), in arrival order. Pages
// connect with themselves as context, so a page that is destroyed stops receiving.
class MidiIn : public QObject {
    Q_OBJECT
public:
    ~MidiIn() override = default;
    virtual std::string Name() const = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

signals:
    void MessageReceived(const velmora::platform::MidiMessage& message);
    // The port stopped working (unplugged, or the driver reported an error).
    void PortError(const QString& text);
};

// Lists and opens ports of one MIDI system.
class MidiBackend {
public:
    virtual ~MidiBackend() = default;
    virtual std::vector<PortInfo> ListPorts(PortDirection direction) = 0;
    // Null when the port is gone or cannot be opened; the reason is in LastError.
    virtual std::unique_ptr<MidiOut> OpenOutput(const PortInfo& port) = 0;
    virtual std::unique_ptr<MidiIn> OpenInput(const PortInfo& port) = 0;
    virtual std::string LastError() const { return {}; }
};

// Joins SysEx pieces until F7 and splits a buffer into complete messages. Input layers feed it
// whatever the driver delivers; it returns the finished messages. A buffer that does not continue or
// start a SysEx is passed on as it came (channel messages arrive whole from both ALSA and JACK).
// Real-time bytes inside a SysEx are left out of it; any other status byte ends the SysEx unfinished
// (it is dropped) and starts a message of its own.
class SysExAssembler {
public:
    std::vector<MidiMessage> Feed(std::span<const std::uint8_t> bytes);
    // A SysEx that grows past this many bytes without F7 is dropped up to its F7: no reply of the
    // module is that long, and an endless stream must not eat memory.
    static constexpr std::size_t MAX_SYSEX_BYTES = 65536;

private:
    enum class State : std::uint8_t { IDLE, IN_SYSEX, SKIPPING };
    MidiMessage pending;
    State state = State::IDLE;
};

}  // namespace velmora::platform

Q_DECLARE_METATYPE(velmora::platform::MidiMessage)
