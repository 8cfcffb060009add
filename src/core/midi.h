#pragma once
// The link to the INTEGRA-7: opens the ports the user chose (remembered by the main page) or else
// finds the module's by name, opens another port the user chooses, keeps the channel the pages send on,
// owns the two port watchers of the main page's selectors, and sends channel messages and Roland
// SysEx. Every send happens on the user-interface thread and reports whether it left; nothing
// throws. Values out of range (channel above 15, data above 127) are refused, not masked.
#include "core/midi_device_watcher.h"
#include "core/sysex.h"
#include "platform/midi_port.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <span>
#include <string>

class QComboBox;

namespace velmora::core {

// The ports to open first, by name; an empty name or a port that is not listed leaves the choice
// to the name rule.
struct PreferredPorts {
    std::string output;
    std::string input;
};

class MIDI : public QObject {
    Q_OBJECT
public:
    // Starts both watchers and queues the opening of the preferred ports, or of the ports named
    // deviceName ("INTEGRA-7") where a preferred one is not listed: the constructor returns before
    // they are open; callers wait for both port fields.
    MIDI(platform::MidiBackend& backend, QComboBox* OutputDeviceSelector, QComboBox* InputDeviceSelector,
         int MidiOutPortChannel, int MidiInPortChannel, int portPollMs = 500, std::string deviceName = "INTEGRA-7",
         PreferredPorts preferred = {});
    ~MIDI() override;

    std::unique_ptr<MidiDeviceWatcher> midiOutputDeviceWatcher;
    std::unique_ptr<MidiDeviceWatcher> midiInputDeviceWatcher;
    std::unique_ptr<platform::MidiOut> midiOutPort;
    std::unique_ptr<platform::MidiIn> midiInPort;

    // 0-15 always. The setters ignore anything else (a selector without a selection gives -1).
    std::uint8_t MidiOutPortChannel = 0;
    std::uint8_t MidiInPortChannel = 0;
    int MidiInPortSelectedIndex = 0;
    bool SetMidiOutPortChannel(int channel);
    bool SetMidiInPortChannel(int channel);

    // False while the module's ports are lost, although the port objects are kept until Close.
    bool BothPortsOpen() const { return midiOutPort && midiInPort && !Lost(); }
    // The module's ports went away (unplugged, the driver failed): every send is refused until the
    // watchers list them again and they reopen.
    bool Lost() const { return !lostReason.isEmpty(); }
    // What a refused send says while the ports are lost.
    QString LostText() const;
    // Opens the ports now (the constructor queues this). Ports already open are kept.
    void Init();
    // Closes both ports and stops the watchers: suspension, "Try again" and teardown.
    void Close();
    // Opens another output or input port picked by the user in a selector. The old port is closed
    // first (some drivers give a device to one client at a time), so a port that fails to open
    // leaves none open in that direction; LastError says why, and the selector shows the choice.
    // A port the system no longer lists (gone since the selector was filled) closes nothing: the
    // open port stays, the selector is filled anew and shows it, and false is returned.
    bool OpenOutputPort(const platform::PortInfo& port);
    bool OpenInputPort(const platform::PortInfo& port);
    // Whether the system lists the port now.
    bool IsListed(platform::PortDirection direction, const platform::PortInfo& port) const;

    bool NoteOn(int currentChannel, int noteNumber, int velocity);
    // A note on with velocity 0: the module takes it as note off.
    bool NoteOff(int currentChannel, int noteNumber);
    bool SetVolume(int currentChannel, int volume);
    bool SendControlChange(int channel, int controller, int value);
    // Bank select MSB, LSB, then program change pc - 1 (pc is 1-128). All three are checked before
    // the first is sent, so a bad value sends nothing.
    bool ProgramChange(int currentChannel, int msb, int lsb, int pc);
    // The same from decimal texts; a text that is not a number in range sends nothing.
    bool ProgramChange(int currentChannel, const QString& smsb, const QString& slsb, const QString& spc);
    // Sends one complete SysEx. Refused when it is not F0 ... F7 with 7-bit bytes between.
    bool SendSystemExclusive(std::span<const std::uint8_t> bytes);

    static Bytes SystemExclusiveRQ1Message(std::span<const std::uint8_t> Address, std::span<const std::uint8_t> Length) {
        return core::SystemExclusiveRQ1Message(Address, Length);
    }
    static Bytes SystemExclusiveDT1Message(std::span<const std::uint8_t> Address,
                                           std::span<const std::uint8_t> DataToTransmit) {
        return core::SystemExclusiveDT1Message(Address, DataToTransmit);
    }

    // Why the last send or open failed.
    const std::string& LastError() const { return lastError; }
    // Counters of what left, for the wire statistics of read chains.
    std::uint64_t MessagesSent() const { return messagesSent; }
    std::uint64_t BytesSent() const { return bytesSent; }

signals:
    // Both ports are open (emitted once per opening, and again when lost ports are reopened: the
    // input port is then a new object, so handlers attach again).
    void PortsOpened();
    // An open port was unplugged or failed (once per loss); the port objects stay until Close or
    // until the module is back.
    void PortLost(const QString& text);

private:
    bool SendChannelMessage(std::span<const std::uint8_t> message);
    void WatchOpenPorts();
    void Lose(const QString& reason);
    void ReopenLostPorts();
    bool KeepWorkingPort(platform::PortDirection direction, const platform::PortInfo& port);
    std::unique_ptr<platform::MidiOut> OpenFirstOutput();
    std::unique_ptr<platform::MidiIn> OpenFirstInput();

    platform::MidiBackend& backend;
    std::string deviceName;
    PreferredPorts preferred;
    std::string lastError;
    QString lostReason;
    // While lost, the ports are tried again at the watchers' pace: a cable pulled and put back
    // between two polls leaves the lists as they were, but the old port objects never work again.
    QTimer reopenTimer;
    // The names of the ports that were lost, opened again first when they are listed again.
    PreferredPorts lostPorts;
    std::uint64_t messagesSent = 0;
    std::uint64_t bytesSent = 0;
};

}  // namespace velmora::core
