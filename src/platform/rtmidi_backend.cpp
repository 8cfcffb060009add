#include "platform/rtmidi_backend.h"

#include <rtmidi/RtMidi.h>

#include <QMetaObject>

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace velmora::platform {
namespace {

// RtMidi reports errors through this callback instead of printing them or throwing.
void RecordError(RtMidiError::Type, const std::string& text, void* user) {
    if (user != nullptr) *static_cast<std::string*>(user) = text;
}

std::string PortId(const std::string& name, int occurrence) {
    return occurrence == 0 ? name : name + "#" + std::to_string(occurrence);
}

template <typename Rt>
std::vector<PortInfo> List(Rt& rt) {
    std::vector<PortInfo> ports;
    const unsigned count = rt.getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        const std::string name = rt.getPortName(i);
        if (name.empty()) continue;
        int occurrence = 0;
        for (const auto& p : ports) occurrence += p.name == name ? 1 : 0;
        ports.push_back({PortId(name, occurrence), name});
    }
    return ports;
}

// The index RtMidi gives the port now (ports come and go, so indices are looked up at open time).
template <typename Rt>
int FindPort(Rt& rt, const PortInfo& port) {
    const unsigned count = rt.getPortCount();
    std::vector<PortInfo> seen;
    for (unsigned i = 0; i < count; ++i) {
        const std::string name = rt.getPortName(i);
        int occurrence = 0;
        for (const auto& p : seen) occurrence += p.name == name ? 1 : 0;
        seen.push_back({PortId(name, occurrence), name});
        if (seen.back().id == port.id) return static_cast<int>(i);
    }
    return -1;
}

// Closes a port the first time only. Closing a port whose device is gone may fail; it is closed for
// us either way.
template <typename Close>
void CloseOnce(bool& open, Close close) {
    if (!open) return;
    open = false;
    try {
        close();
    } catch (const std::exception&) {
    }
}

// RtMidi's isPortOpen() stays false for virtual ports on JACK and ALSA, so each port keeps its own
// open flag: set once RtMidi opened the port without an error, cleared by Close.
class RtOut : public MidiOut {
public:
    RtOut(std::unique_ptr<RtMidiOut> rt, std::string name) : rt(std::move(rt)), name(std::move(name)) {
        this->rt->setErrorCallback(&RecordError, &lastError);
    }
    ~RtOut() override { Close(); }
    bool Send(std::span<const std::uint8_t> message) override {
        if (!open) {
            lastError = "The MIDI output port is closed.";
            return false;
        }
        if (message.empty()) return false;
        lastError.clear();
        try {
            rt->sendMessage(message.data(), message.size());
        } catch (const std::exception& e) {
            lastError = e.what();
        }
        return lastError.empty();
    }
    std::string Name() const override { return name; }
    void Close() override {
        CloseOnce(open, [this] { rt->closePort(); });
    }
    bool IsOpen() const override { return open; }

private:
    std::unique_ptr<RtMidiOut> rt;
    std::string name;
    bool open = true;
};

class RtIn : public MidiIn {
public:
    RtIn(std::unique_ptr<RtMidiIn> rt, std::string name) : rt(std::move(rt)), name(std::move(name)) {
        this->rt->setErrorCallback(&RtIn::OnError, this);
        // SysEx is what the module answers with; RtMidi drops it unless told otherwise.
        this->rt->ignoreTypes(false, true, true);
        this->rt->setCallback(&RtIn::OnMessage, this);
    }
    ~RtIn() override {
        Close();
        // Destroying the RtMidiIn ends its input thread (or JACK client); only then may the members the
        // callback uses go.
        rt.reset();
    }
    std::string Name() const override { return name; }
    void Close() override {
        // The port first: that stops the input thread before the callback is cleared.
        CloseOnce(open, [this] {
            rt->closePort();
            rt->cancelCallback();
        });
    }
    bool IsOpen() const override { return open; }

private:
    // RtMidi's thread. The buffer is RtMidi's own and is reused, so it is copied here; the copy is
    // queued to this object's thread, which keeps the order of arrival.
    static void OnMessage(double, std::vector<unsigned char>* message, void* user) {
        auto* self = static_cast<RtIn*>(user);
        if (message == nullptr || message->empty()) return;
        std::vector<MidiMessage> done;
        {
            std::lock_guard lock(self->assemblerMutex);
            done = self->assembler.Feed(*message);
        }
        for (auto& m : done) {
            QMetaObject::invokeMethod(self, [self, m = std::move(m)] { emit self->MessageReceived(m); },
                                      Qt::QueuedConnection);
        }
    }
    static void OnError(RtMidiError::Type type, const std::string& text, void* user) {
        // Warnings (a full input queue, a dropped message) leave the port working; only errors mean
        // the port is lost, and pages take PortError for that.
        if (type == RtMidiError::WARNING || type == RtMidiError::DEBUG_WARNING) return;
        auto* self = static_cast<RtIn*>(user);
        QMetaObject::invokeMethod(self, [self, t = QString::fromStdString(text)] { emit self->PortError(t); },
                                  Qt::QueuedConnection);
    }

    std::unique_ptr<RtMidiIn> rt;
    std::string name;
    bool open = true;
    std::mutex assemblerMutex;  // RtMidi calls from one thread, but the guard costs nothing and keeps it honest
    SysExAssembler assembler;
};

RtMidi::Api ApiFromName(const char* text) {
    if (text == nullptr) return RtMidi::UNSPECIFIED;
    const std::string v(text);
    if (v == "alsa") return RtMidi::LINUX_ALSA;
    if (v == "jack") return RtMidi::UNIX_JACK;
    return RtMidi::UNSPECIFIED;
}

// Opens the port the list named, looked up again now; `make` builds the RtMidi object. Errors go
// to `lastError` and give nullptr, nothing throws.
template <typename Port, typename Make>
std::unique_ptr<Port> OpenPort(Make make, const PortInfo& port, const std::string& ownName,
                               std::string& lastError) {
    try {
        auto rt = make();
        std::string error;
        rt->setErrorCallback(&RecordError, &error);
        const int index = FindPort(*rt, port);
        if (index < 0) {
            lastError = "The MIDI port \"" + port.name + "\" is gone.";
            return nullptr;
        }
        rt->openPort(static_cast<unsigned>(index), ownName);
        if (!rt->isPortOpen()) {
            lastError = error.empty() ? "The MIDI port could not be opened." : error;
            return nullptr;
        }
        return std::make_unique<Port>(std::move(rt), port.name);
    } catch (const std::exception& e) {
        lastError = e.what();
        return nullptr;
    }
}

}  // namespace

int ChooseRtMidiApi() {
    // JACK would otherwise start a server of its own when none runs.
    setenv("JACK_NO_START_SERVER", "1", 0);
    const RtMidi::Api wanted = ApiFromName(std::getenv("VELMORA_MIDI_API"));
    if (wanted != RtMidi::UNSPECIFIED) return wanted;
    if (std::filesystem::exists("/dev/snd/seq")) return RtMidi::LINUX_ALSA;
    return RtMidi::UNIX_JACK;
}

RtMidiBackend::RtMidiBackend(std::string clientName) : clientName(std::move(clientName)), api(ChooseRtMidiApi()) {
    try {
        inLister = std::make_unique<RtMidiIn>(static_cast<RtMidi::Api>(api), this->clientName + " list");
        outLister = std::make_unique<RtMidiOut>(static_cast<RtMidi::Api>(api), this->clientName + " list");
        inLister->setErrorCallback(&RecordError, &lastError);
        outLister->setErrorCallback(&RecordError, &lastError);
    } catch (const std::exception& e) {
        lastError = e.what();
        inLister.reset();
        outLister.reset();
    }
}

RtMidiBackend::~RtMidiBackend() = default;

std::string RtMidiBackend::ApiName() const {
    if (!inLister) return "none";
    return api == RtMidi::LINUX_ALSA ? "ALSA" : "JACK";
}

std::vector<PortInfo> RtMidiBackend::ListPorts(PortDirection direction) {
    try {
        if (direction == PortDirection::OUTPUT) return outLister ? List(*outLister) : std::vector<PortInfo>{};
        return inLister ? List(*inLister) : std::vector<PortInfo>{};
    } catch (const std::exception& e) {
        lastError = e.what();
        return {};
    }
}

std::unique_ptr<MidiOut> RtMidiBackend::OpenOutput(const PortInfo& port) {
    return OpenPort<RtOut>(
        [&] { return std::make_unique<RtMidiOut>(static_cast<RtMidi::Api>(api), clientName); }, port,
        clientName + " out", lastError);
}

std::unique_ptr<MidiIn> RtMidiBackend::OpenInput(const PortInfo& port) {
    return OpenPort<RtIn>(
        [&] { return std::make_unique<RtMidiIn>(static_cast<RtMidi::Api>(api), clientName, 1024); }, port,
        clientName + " in", lastError);
}

RtMidiVirtualPorts::RtMidiVirtualPorts(int api, const std::string& clientName, const std::string& portName) {
    try {
        auto rtOut = std::make_unique<RtMidiOut>(static_cast<RtMidi::Api>(api), clientName);
        auto rtIn = std::make_unique<RtMidiIn>(static_cast<RtMidi::Api>(api), clientName, 1024);
        rtOut->setErrorCallback(&RecordError, &lastError);
        rtIn->setErrorCallback(&RecordError, &lastError);
        // isPortOpen() says nothing about virtual ports; an error through the callback does.
        rtOut->openVirtualPort(portName);
        rtIn->openVirtualPort(portName);
        if (!lastError.empty()) return;
        out = std::make_unique<RtOut>(std::move(rtOut), portName);
        in = std::make_unique<RtIn>(std::move(rtIn), portName);
    } catch (const std::exception& e) {
        lastError = e.what();
        out.reset();
        in.reset();
    }
}

RtMidiVirtualPorts::~RtMidiVirtualPorts() = default;

}  // namespace velmora::platform
