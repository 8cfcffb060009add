/*
 * Keeps one output and one input port open to the module and passes outgoing messages through one
 * gate. The constructor starts the watchers and queues Init, which opens the ports. Public senders
 * check their values, then reach SendChannelMessage, which asks OutputReady, hands the bytes to
 * the port and, once they are accepted, moves the counters and the send clock. A non-empty
 * lostReason is the lost state: Lose sets it, the timer and the watchers' Refilled signal drive
 * ReopenLostPorts, and a successful reopening or Close clears it. Failed sends and chosen openings
 * leave their reason in lastError.
 */
#include "core/midi.h"

#include <QComboBox>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <array>
#include <optional>

namespace velmora::core {
namespace {

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A decimal text of at most 16 bits, as the program-change text form takes it.
std::optional<int> ParseDecimal(const QString& text) {
    bool ok = false;
    const uint v = text.trimmed().toUInt(&ok, 10);
    if (!ok || v > 65535 || text.trimmed().isEmpty() || text.trimmed().startsWith(QLatin1Char('+'))) return std::nullopt;
    return static_cast<int>(v);
}

// Keeps the order of the list, because OpenFirst uses an index found in the names to pick from the
// ports.
std::vector<std::string> Names(const std::vector<platform::PortInfo>& ports) {
    std::vector<std::string> names;
    for (const auto& p : ports) names.push_back(p.name);
    return names;
}

// The preferred port when it is listed; when it is not, or does not open, the module's port by the
// name rule (a remembered interface may be busy while the module is plugged in directly).
template <typename Port, typename Open>
std::unique_ptr<Port> OpenFirst(const std::vector<platform::PortInfo>& ports, const std::string& preferredName,
                                const std::string& deviceName, Open open) {
    const auto names = Names(ports);
    const int first = IndexOfPortToOpen(names, preferredName, deviceName);
    if (first < 0) return nullptr;
    if (auto port = open(ports[static_cast<std::size_t>(first)])) return port;
    // A second attempt is made just for a different port: if the preferred port at index 0 fails
    // and the name rule gives 2, port 2 is tried; if it gives 0 again, the result is null at once.
    const int byName = IndexOfModulePort(names, deviceName);
    if (byName < 0 || byName == first) return nullptr;
    return open(ports[static_cast<std::size_t>(byName)]);
}

// A channel message with two data bytes: `status` with the channel (0-15) in its low four bits, then
// both bytes (0-127). None when any of them is out of range, which would make another message.
std::optional<std::array<std::uint8_t, 3>> ChannelMessage(std::uint8_t status, int channel, int first, int second) {
    // Status 0x90, channel 3, note 60 and velocity 100 give 93 3C 64. Unchecked, channel 32 would
    // turn 0x90 into 0xB0, a control change instead of a note on.
    if (!InRange(channel, 0, 15) || !InRange(first, 0, 127) || !InRange(second, 0, 127)) return std::nullopt;
    return std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(status | channel), static_cast<std::uint8_t>(first),
                                       static_cast<std::uint8_t>(second)};
}

// The old port is closed before the new one opens (some drivers give a device to one client at a
// time), so a port that fails to open leaves none open. True when the new one is open.
template <typename Port, typename Open>
bool Replace(std::unique_ptr<Port>& current, Open open) {
    if (current) current->Close();
    // Assigning the new port alone would call open() while the old object still existed, so the
    // old one is destroyed first.
    current.reset();
    current = open();
    return static_cast<bool>(current);
}

}  // namespace

SendClock::SendClock(Now now) { UseNow(std::move(now)); }

void SendClock::UseNow(Now clock) {
    // An empty function would throw when called, so it is replaced by the steady clock; the
    // constructor relies on this for its default argument.
    now = clock ? std::move(clock) : Now([] {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch());
    });
}

void SendClock::Sent(std::span<const std::uint8_t> message) {
    // Whole microseconds: a byte takes exactly 320 of them at the DIN rate.
    const auto wire = std::chrono::microseconds(static_cast<std::int64_t>(message.size()) * 1'000'000 / kBytesPerSecond);
    // Three bytes take 960 microseconds. Sent at 1000 on an idle line, they can have left by 1960;
    // three more sent at 1100 queue behind them, until 2920. The maximum keeps idle time from
    // being credited and queued bytes from being forgotten.
    leftBy = std::max(now(), leftBy) + wire;
    // The size is tested first, so that index 6 is read on a message of full request length. A
    // number is spent when the address can be read: requests for A, B and A leave A at 3 and B at
    // 2, which is how Confirmations sees that A's first answer no longer counts.
    if (message.size() == RQ1_BYTES && message[6] == COMMAND_RQ1)
        if (const auto address = MessageAddress(message)) lastRequest[*address] = ++requests;
}

std::chrono::milliseconds SendClock::UntilLeft() const {
    const auto rest = leftBy - now();
    if (rest <= std::chrono::microseconds::zero()) return std::chrono::milliseconds::zero();
    // Rounding down would turn the last 960 microseconds into 0 ms and start a wait while bytes
    // may still be queued.
    return std::chrono::ceil<std::chrono::milliseconds>(rest);
}

std::uint64_t SendClock::LastRequestFor(const Address& address) const {
    // Looks up without inserting, so asking about an address leaves the map as it was. Numbers
    // start at 1, which keeps 0 free to mean no request.
    const auto it = lastRequest.find(address);
    return it == lastRequest.end() ? 0 : it->second;
}

MIDI::MIDI(platform::MidiBackend& backend, QComboBox* OutputDeviceSelector, QComboBox* InputDeviceSelector,
           int outChannel, int inChannel, int portPollMs, std::string deviceName, PreferredPorts preferred)
    : backend(backend), deviceName(std::move(deviceName)), preferred(std::move(preferred)) {
    // Shared by every link of the run, so the first gets serial 1 and later ones count on even
    // after earlier links are destroyed.
    static std::atomic<std::uint64_t> linksMade{0};
    serial = ++linksMade;
    midiOutputDeviceWatcher = std::make_unique<MidiDeviceWatcher>(backend, platform::PortDirection::OUTPUT,
                                                                  OutputDeviceSelector, portPollMs);
    midiInputDeviceWatcher = std::make_unique<MidiDeviceWatcher>(backend, platform::PortDirection::INPUT,
                                                                 InputDeviceSelector, portPollMs);
    // Until the opening step has run, the selectors show the port it will try first.
    midiOutputDeviceWatcher->ShowPort(this->preferred.output);
    // The member is named through this because the parameter of the same name has been moved from.
    midiInputDeviceWatcher->ShowPort(this->preferred.input);
    midiOutputDeviceWatcher->StartWatcher();
    midiInputDeviceWatcher->StartWatcher();
    // A channel outside 0-15 is ignored here, which leaves the field at its initial 0.
    SetMidiOutPortChannel(outChannel);
    SetMidiInPortChannel(inChannel);
    // Watchers report the removal of any port in their list, so the name is compared: unplugging
    // some other interface must not count as losing the module.
    connect(midiOutputDeviceWatcher.get(), &MidiDeviceWatcher::PortRemoved, this, [this](const platform::PortInfo& p) {
        if (midiOutPort && midiOutPort->Name() == p.name) Lose(QStringLiteral("The MIDI output port \"%1\" was removed.").arg(QString::fromStdString(p.name)));
    });
    connect(midiInputDeviceWatcher.get(), &MidiDeviceWatcher::PortRemoved, this, [this](const platform::PortInfo& p) {
        if (midiInPort && midiInPort->Name() == p.name) Lose(QStringLiteral("The MIDI input port \"%1\" was removed.").arg(QString::fromStdString(p.name)));
    });
    // RtMidi has no hot-plug events: the module coming back is seen as a change of the port lists.
    connect(midiOutputDeviceWatcher.get(), &MidiDeviceWatcher::Refilled, this, &MIDI::ReopenLostPorts);
    connect(midiInputDeviceWatcher.get(), &MidiDeviceWatcher::Refilled, this, &MIDI::ReopenLostPorts);
    // This sets the pace without starting the timer; Lose starts it.
    reopenTimer.setInterval(portPollMs);
    connect(&reopenTimer, &QTimer::timeout, this, &MIDI::ReopenLostPorts);
    // Init runs when control is back in the event loop, so the creator can connect to PortsOpened
    // first. With this object as context, the call is dropped if the link is destroyed before
    // then.
    QTimer::singleShot(0, this, &MIDI::Init);
}

MIDI::~MIDI() { Close(); }

bool MIDI::SetMidiOutPortChannel(int channel) {
    if (!InRange(channel, 0, 15)) return false;
    MidiOutPortChannel = static_cast<std::uint8_t>(channel);
    return true;
}

bool MIDI::SetMidiInPortChannel(int channel) {
    if (!InRange(channel, 0, 15)) return false;
    MidiInPortChannel = static_cast<std::uint8_t>(channel);
    return true;
}

// Each direction is tried by itself, so a missing input does not keep the output from opening. A
// later call tries just the direction that has no port, and PortsOpened waits until both are
// there.
void MIDI::Init() {
    if (!midiOutPort) midiOutPort = OpenFirstOutput();
    if (!midiInPort) midiInPort = OpenFirstInput();
    if (midiOutPort) midiOutputDeviceWatcher->ShowPort(midiOutPort->Name());
    if (midiInPort) midiInputDeviceWatcher->ShowPort(midiInPort->Name());
    WatchOpenPorts();
    if (BothPortsOpen()) emit PortsOpened();
}

// The callback stores the backend's error at each failed attempt, so the last failure is the one
// kept. When no listed port matches, the callback is not run and lastError keeps its former text.
std::unique_ptr<platform::MidiOut> MIDI::OpenFirstOutput() {
    return OpenFirst<platform::MidiOut>(backend.ListPorts(platform::PortDirection::OUTPUT), preferred.output, deviceName,
                                        [this](const platform::PortInfo& p) {
                                            auto port = backend.OpenOutput(p);
                                            if (!port) lastError = backend.LastError();
                                            return port;
                                        });
}

std::unique_ptr<platform::MidiIn> MIDI::OpenFirstInput() {
    return OpenFirst<platform::MidiIn>(backend.ListPorts(platform::PortDirection::INPUT), preferred.input, deviceName,
                                       [this](const platform::PortInfo& p) {
                                           auto port = backend.OpenInput(p);
                                           if (!port) lastError = backend.LastError();
                                           return port;
                                       });
}

void MIDI::WatchOpenPorts() {
    if (midiInPort) {
        // Init may run again with the same input port still open; the unique connection keeps one
        // port error from calling Lose twice. Qt supports this for member functions, not for
        // lambdas, so the slot must stay a member.
        connect(midiInPort.get(), &platform::MidiIn::PortError, this, &MIDI::Lose, Qt::UniqueConnection);
    }
}

// The reason is set between two sentences, so it should be a full sentence with its own full stop.
QString MIDI::LostText() const {
    return QStringLiteral("The MIDI port of the INTEGRA-7 was lost: %1 Nothing is sent until it is back.").arg(lostReason);
}

void MIDI::Lose(const QString& reason) {
    // The input's error and the watchers' removals report one loss several times.
    if (Lost()) return;
    // Lost() is read from this text, so an empty reason needs the substitute: without it the link
    // would not count as lost and sends would go on.
    lostReason = reason.isEmpty() ? QStringLiteral("the port stopped working.") : reason;
    ++losses;
    // The names are noted while the port objects still exist, since ReopenLostPorts destroys them
    // before it opens new ones. A direction without an open port falls back to the preferred name.
    lostPorts = {midiOutPort ? midiOutPort->Name() : preferred.output, midiInPort ? midiInPort->Name() : preferred.input};
    lastError = LostText().toStdString();
    reopenTimer.start();
    // Emitted last, so that handlers already find Lost() true, the loss counted and the reason in
    // LastError.
    emit PortLost(lostReason);
}

// Called by the timer and by both watchers, so it may run when nothing is lost or several times
// for one return. Both directions must be listed before the old objects are touched; if just the
// output is back, everything stays as it is until a later call.
void MIDI::ReopenLostPorts() {
    if (!Lost()) return;
    const auto outputs = backend.ListPorts(platform::PortDirection::OUTPUT);
    const auto inputs = backend.ListPorts(platform::PortDirection::INPUT);
    if (IndexOfPortToOpen(Names(outputs), lostPorts.output, deviceName) < 0 ||
        IndexOfPortToOpen(Names(inputs), lostPorts.input, deviceName) < 0)
        return;
    // The lost port objects never work again (a USB device's ports are new ones when it returns).
    if (midiOutPort) midiOutPort->Close();
    if (midiInPort) midiInPort->Close();
    midiOutPort.reset();
    midiInPort.reset();
    // Looks for the lost port's name rather than the preferred one, as the user may have chosen
    // another port since the start. The lists fetched above are used again, so the check and the
    // opening see the same ports.
    midiOutPort = OpenFirst<platform::MidiOut>(outputs, lostPorts.output, deviceName, [this](const platform::PortInfo& p) {
        return backend.OpenOutput(p);
    });
    midiInPort = OpenFirst<platform::MidiIn>(inputs, lostPorts.input, deviceName, [this](const platform::PortInfo& p) {
        return backend.OpenInput(p);
    });
    // If one direction opened and the other did not, the opened port is kept for now, but
    // lostReason still blocks sends. The next attempt closes it and tries both again.
    if (!midiOutPort || !midiInPort) {
        // Listed but not open yet (another client holds it, or the driver is not ready): the next
        // change of the lists tries again; sends stay refused.
        lastError = LostText().toStdString();
        return;
    }
    // Cleared before PortsOpened is emitted, because a handler that sends at once would otherwise
    // be refused by OutputReady.
    lostReason.clear();
    reopenTimer.stop();
    midiOutputDeviceWatcher->ShowPort(midiOutPort->Name());
    midiInputDeviceWatcher->ShowPort(midiInPort->Name());
    // The connection to the old input port went with that object, so the new one has to be watched
    // anew.
    WatchOpenPorts();
    emit PortsOpened();
}

bool MIDI::IsListed(platform::PortDirection direction, const platform::PortInfo& port) const {
    const auto ports = backend.ListPorts(direction);
    return std::find(ports.begin(), ports.end(), port) != ports.end();
}

// Returns false in every case, so that OpenChosenPort can return its result directly as the failed
// opening.
bool MIDI::KeepWorkingPort(platform::PortDirection direction, const platform::PortInfo& port) {
    const bool output = direction == platform::PortDirection::OUTPUT;
    lastError = std::string("The MIDI ") + (output ? "output" : "input") + " port \"" + port.name + "\" is gone.";
    // The selector listed it from an older poll: it lists what is there now and shows the open port.
    MidiDeviceWatcher& watcher = output ? *midiOutputDeviceWatcher : *midiInputDeviceWatcher;
    if (output ? static_cast<bool>(midiOutPort) : static_cast<bool>(midiInPort))
        watcher.ShowPort(output ? midiOutPort->Name() : midiInPort->Name());
    watcher.UpdateComboBox();
    return false;
}

bool MIDI::OpenOutputPort(const platform::PortInfo& port) { return OpenChosenPort(platform::PortDirection::OUTPUT, port); }

bool MIDI::OpenInputPort(const platform::PortInfo& port) { return OpenChosenPort(platform::PortDirection::INPUT, port); }

bool MIDI::OpenChosenPort(platform::PortDirection direction, const platform::PortInfo& port) {
    // This test comes before Replace, which closes the working port first: a stale choice must not
    // cost the user the open connection.
    if (!IsListed(direction, port)) return KeepWorkingPort(direction, port);
    const bool output = direction == platform::PortDirection::OUTPUT;
    (output ? *midiOutputDeviceWatcher : *midiInputDeviceWatcher).ShowPort(port.name);
    // Handlers attached to an old input port are dropped with it; pages attach again to the new one.
    const bool opened = output ? Replace(midiOutPort, [&] { return backend.OpenOutput(port); })
                               : Replace(midiInPort, [&] { return backend.OpenInput(port); });
    // Replace has left this direction without a port, while the other direction is untouched.
    // Sends after a failed output opening are refused until a port is opened.
    if (!opened) {
        lastError = backend.LastError();
        return false;
    }
    // PortError is connected for input ports, so a new output needs nothing here. PortsOpened is
    // not emitted either: the caller learns the outcome from the return value and attaches its
    // input handlers itself.
    if (!output) WatchOpenPorts();
    return true;
}

// The lost state and the timer go first, so no reopening follows: ReopenLostPorts returns at once
// when nothing is lost. Sends after this are refused because no output port is open, not because
// one was lost.
void MIDI::Close() {
    lostReason.clear();
    reopenTimer.stop();
    if (midiOutputDeviceWatcher) midiOutputDeviceWatcher->StopWatcher();
    if (midiInputDeviceWatcher) midiInputDeviceWatcher->StopWatcher();
    if (midiOutPort) midiOutPort->Close();
    if (midiInPort) midiInPort->Close();
    midiOutPort.reset();
    midiInPort.reset();
}

bool MIDI::OutputReady() {
    // Asked before the pointer, because a lost port's object is kept and a non-null midiOutPort
    // does not show that it works.
    if (Lost()) {
        lastError = LostText().toStdString();
        return false;
    }
    if (!midiOutPort) {
        lastError = "No MIDI output port is open.";
        return false;
    }
    return true;
}

// The one way out for channel messages and System Exclusive alike, so every message that leaves
// reaches the counters and the clock. Callers have already checked the bytes.
bool MIDI::SendChannelMessage(std::span<const std::uint8_t> message) {
    if (!OutputReady()) return false;
    if (!midiOutPort->Send(message)) {
        lastError = midiOutPort->LastError();
        return false;
    }
    // Reached after a successful send. Counting a refused message would make UntilLeft wait for
    // bytes that were never queued, and would give a request number to a request that never left.
    ++messagesSent;
    bytesSent += message.size();
    sendClock.Sent(message);
    return true;
}

bool MIDI::NoteOn(int currentChannel, int noteNumber, int velocity) {
    const auto m = ChannelMessage(0x90, currentChannel, noteNumber, velocity);
    if (!m) {
        lastError = "Note on out of range.";
        return false;
    }
    return SendChannelMessage(*m);
}

bool MIDI::NoteOff(int currentChannel, int noteNumber) { return NoteOn(currentChannel, noteNumber, 0); }

// Controller 7 is channel volume in the MIDI standard; the ranges are checked by
// SendControlChange.
bool MIDI::SetVolume(int currentChannel, int volume) { return SendControlChange(currentChannel, 7, volume); }

bool MIDI::SendControlChange(int channel, int controller, int value) {
    const auto m = ChannelMessage(0xB0, channel, controller, value);
    if (!m) {
        lastError = "Control change out of range.";
        return false;
    }
    return SendChannelMessage(*m);
}

bool MIDI::ProgramChange(int currentChannel, int msb, int lsb, int pc) {
    if (!InRange(currentChannel, 0, 15) || !InRange(msb, 0, 127) || !InRange(lsb, 0, 127) || !InRange(pc, 1, 128)) {
        lastError = "Program change out of range.";
        return false;
    }
    if (!OutputReady()) return false;
    const auto ch = static_cast<std::uint8_t>(currentChannel);
    // Channel 2, MSB 87, LSB 64 and program 1 give B2 00 57, B2 20 40 and C2 00. The bank must go
    // first, since a bank select takes effect with the program change that follows it.
    const std::array<std::uint8_t, 3> bankMsb = {static_cast<std::uint8_t>(0xB0 | ch), 0x00, static_cast<std::uint8_t>(msb)};
    const std::array<std::uint8_t, 3> bankLsb = {static_cast<std::uint8_t>(0xB0 | ch), 0x20, static_cast<std::uint8_t>(lsb)};
    const std::array<std::uint8_t, 2> program = {static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(pc - 1)};
    // Stops at the first failure: if the LSB is not sent, no program change follows to select a
    // tone from a half-set bank. Messages already sent are not taken back.
    return SendChannelMessage(bankMsb) && SendChannelMessage(bankLsb) && SendChannelMessage(program);
}

bool MIDI::ProgramChange(int currentChannel, const QString& smsb, const QString& slsb, const QString& spc) {
    const auto msb = ParseDecimal(smsb);
    const auto lsb = ParseDecimal(slsb);
    const auto pc = ParseDecimal(spc);
    // Tests the form of the texts; their ranges are left to the numeric overload. "200" passes
    // here and is refused there as out of range, while "-1" or an empty text stops here.
    if (!msb || !lsb || !pc) {
        lastError = "Program change texts are not numbers.";
        return false;
    }
    return ProgramChange(currentChannel, *msb, *lsb, *pc);
}

bool MIDI::SendSystemExclusive(std::span<const std::uint8_t> bytes) {
    // Tested before the port, so a malformed message is reported as such even when no port is
    // open.
    if (!IsSendableSysEx(bytes)) {
        lastError = "Refused a System Exclusive message that is not F0 ... F7 with 7-bit data.";
        return false;
    }
    return SendChannelMessage(bytes);
}

}  // namespace velmora::core
