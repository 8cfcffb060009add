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

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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

// The output port's clock: by when every byte this program has sent can have left for the module,
// and which request left last for each address. The program cannot know the real link's rate, so it
// plans for the slowest the module has, DIN MIDI: a tone file's burst takes seconds there, and a
// wait for an answer that starts when the request is handed to the driver runs out while the
// request is still queued behind the burst. So a wait starts when its request can have left.
class SendClock {
public:
    // 31,250 baud at 10 bits a byte.
    static constexpr std::int64_t kBytesPerSecond = 3125;
    // Microseconds on a monotonic clock; the steady clock unless a test gives its own.
    using Now = std::function<std::chrono::microseconds()>;
    explicit SendClock(Now now = {});
    void UseNow(Now now);

    // A message left the program: the time moves to max(now, that time) + its bytes at the rate.
    // A request (RQ1) also gets the next request number.
    void Sent(std::span<const std::uint8_t> message);
    // How long from now until every byte sent so far can have left, rounded up to the millisecond;
    // zero when it can have left already.
    std::chrono::milliseconds UntilLeft() const;
    // The number of the last request sent for `address` (counted from 1), 0 when there was none.
    std::uint64_t LastRequestFor(const Address& address) const;

private:
    Now now;
    std::chrono::microseconds leftBy{0};
    std::uint64_t requests = 0;
    std::map<Address, std::uint64_t> lastRequest;
};

// The stores (or deletes) that wait for the answer to their confirming request: the one still in its
// wait, and those whose wait ran out but whose answer may still come. The module answers in the order
// of the requests, so an answer owed to an older request comes before a newer one's, and once a newer
// one is answered the older answers will not come. An answer is told apart by what it carries (the
// name the store wrote), so one lost answer does not make every later store wait for the answer
// before it. An answer that comes after its wait counts only while no other request for its address
// has left since: after that it cannot be told from the answer to the newer request, and what it
// confirms stays unknown. Nor does it count once the store it answers may have been overwritten.
template <class Store>
class Confirmations {
public:
    enum class Kind : std::uint8_t {
        NONE,           // no answer to any of them
        IN_TIME,        // the awaited answer, in its wait
        IN_TIME_OTHER,  // the answer in its wait, carrying something else than the store wrote
        LATE,           // an owed answer that still counts
        STALE,          // an owed answer that does not count any more, or carries something else
    };
    struct Answer {
        Kind kind = Kind::NONE;
        std::optional<Store> store;  // the store it answers
    };
    struct Awaited {
        Store store;
        Address address{};         // of the confirming request
        std::uint64_t request = 0;  // its number on the send clock (0: not known, so a late answer never counts)
    };

    // The confirming request of `store` has left; one store waits at a time.
    void Await(Store store, const Address& address, std::uint64_t request) {
        waiting = Awaited{std::move(store), address, request};
    }
    const std::optional<Awaited>& Waiting() const { return waiting; }
    // The wait ran out: the store is kept as owed its answer, and returned.
    std::optional<Store> GiveUp() {
        if (!waiting) return std::nullopt;
        owed.push_back(*waiting);
        std::optional<Store> store = std::move(waiting->store);
        waiting.reset();
        return store;
    }
    // What the owed answers of the stores `which` picks confirm may have changed since they were asked
    // (another write left without a request behind it): they are still taken when they come, but
    // no longer count.
    template <class Which>
    void NoLongerCount(const Which& which) {
        for (auto& awaited : owed)
            if (which(awaited.store)) awaited.request = 0;
    }
    // The store still waiting is dropped, and every owed answer too (the port went, the page left).
    std::optional<Store> Forget() {
        owed.clear();
        std::optional<Store> store;
        if (waiting) store = std::move(waiting->store);
        waiting.reset();
        return store;
    }
    // A message from the module. `shape(awaited)`: whether it has the form of the answer to that
    // store's confirming request; `fits(awaited)`: whether it also carries what that store wrote.
    template <class Shape, class Fits>
    Answer Take(const Shape& shape, const Fits& fits, const SendClock* clock) {
        for (auto it = owed.begin(); it != owed.end(); ++it) {
            if (!shape(*it) || !fits(*it)) continue;
            const Awaited late = *it;
            DropOwedBefore(std::next(it), shape);
            const bool counts = late.request != 0 && clock != nullptr && clock->LastRequestFor(late.address) == late.request;
            return {counts ? Kind::LATE : Kind::STALE, late.store};
        }
        if (waiting && shape(*waiting)) {
            Answer answer{fits(*waiting) ? Kind::IN_TIME : Kind::IN_TIME_OTHER, std::move(waiting->store)};
            waiting.reset();
            DropOwedBefore(owed.end(), shape);
            return answer;
        }
        // Something else than any store wrote, with none in its wait: the oldest owed answer.
        for (auto it = owed.begin(); it != owed.end(); ++it) {
            if (!shape(*it)) continue;
            Answer answer{Kind::STALE, it->store};
            owed.erase(it);
            return answer;
        }
        return {};
    }

private:
    // The owed answers before `end` of that form will not come any more.
    template <class Shape>
    void DropOwedBefore(typename std::deque<Awaited>::iterator end, const Shape& shape) {
        std::deque<Awaited> kept;
        for (auto it = owed.begin(); it != owed.end(); ++it)
            if (it >= end || !shape(*it)) kept.push_back(*it);
        owed = std::move(kept);
    }

    std::optional<Awaited> waiting;
    std::deque<Awaited> owed;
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
    // How many times the ports have been lost since the link was made. A module switched off and on
    // comes back with its stored memory, so what was asked about it before a loss is not what it
    // holds after (core/module_question.h).
    std::uint64_t Losses() const { return losses; }
    // Tells this link from every other made in the run: a link made anew (its module was not found
    // or was lost when a page came back) counts its losses from nought again.
    std::uint64_t Serial() const { return serial; }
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
    // Every message that leaves moves it; confirmations start their waits by it.
    const SendClock& Clock() const { return sendClock; }
    SendClock& Clock() { return sendClock; }

signals:
    // Both ports are open (emitted once per opening, and again when lost ports are reopened: the
    // input port is then a new object, so handlers attach again).
    void PortsOpened();
    // An open port was unplugged or failed (once per loss); the port objects stay until Close or
    // until the module is back.
    void PortLost(const QString& text);

private:
    // An output port is open and the module is not lost; LastError says which is missing.
    bool OutputReady();
    bool SendChannelMessage(std::span<const std::uint8_t> message);
    void WatchOpenPorts();
    void Lose(const QString& reason);
    void ReopenLostPorts();
    bool KeepWorkingPort(platform::PortDirection direction, const platform::PortInfo& port);
    bool OpenChosenPort(platform::PortDirection direction, const platform::PortInfo& port);
    std::unique_ptr<platform::MidiOut> OpenFirstOutput();
    std::unique_ptr<platform::MidiIn> OpenFirstInput();

    platform::MidiBackend& backend;
    std::string deviceName;
    PreferredPorts preferred;
    std::string lastError;
    QString lostReason;
    std::uint64_t losses = 0;
    std::uint64_t serial = 0;
    // While lost, the ports are tried again at the watchers' pace: a cable pulled and put back
    // between two polls leaves the lists as they were, but the old port objects never work again.
    QTimer reopenTimer;
    // The names of the ports that were lost, opened again first when they are listed again.
    PreferredPorts lostPorts;
    std::uint64_t messagesSent = 0;
    std::uint64_t bytesSent = 0;
    SendClock sendClock;
};

}  // namespace velmora::core
