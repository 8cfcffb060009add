#pragma once
// MIDI ports over RtMidi: the ALSA sequencer or JACK. VELMORA_MIDI_API ("alsa" or "jack") chooses;
// otherwise ALSA, falling back to JACK when the ALSA sequencer is missing.
#include "platform/midi_port.h"

#include <memory>
#include <string>

class RtMidiIn;
class RtMidiOut;

namespace velmora::platform {

class RtMidiBackend : public MidiBackend {
public:
    // clientName is what other programs see (e.g. "Velmora"). Never throws: when no MIDI system can
    // be reached the backend lists no ports and LastError says why.
    explicit RtMidiBackend(std::string clientName);
    ~RtMidiBackend() override;

    std::vector<PortInfo> ListPorts(PortDirection direction) override;
    std::unique_ptr<MidiOut> OpenOutput(const PortInfo& port) override;
    std::unique_ptr<MidiIn> OpenInput(const PortInfo& port) override;
    std::string LastError() const override { return lastError; }

    // "ALSA", "JACK" or "none".
    std::string ApiName() const;
    int Api() const { return api; }

private:
    std::string clientName;
    int api = 0;  // RtMidi::Api
    std::unique_ptr<RtMidiIn> inLister;
    std::unique_ptr<RtMidiOut> outLister;
    std::string lastError;
};

// A virtual port pair that other programs see by name (used by velmora-sim and the transport tests).
// Received messages are handed to the UI thread like any MidiIn; Send writes to the virtual output.
class RtMidiVirtualPorts {
public:
    RtMidiVirtualPorts(int api, const std::string& clientName, const std::string& portName);
    ~RtMidiVirtualPorts();
    bool IsOpen() const { return out != nullptr && in != nullptr; }
    std::string LastError() const { return lastError; }
    MidiOut* Output() { return out.get(); }
    MidiIn* Input() { return in.get(); }

private:
    std::unique_ptr<MidiOut> out;
    std::unique_ptr<MidiIn> in;
    std::string lastError;
};

// Which API VELMORA_MIDI_API and the machine choose, as an RtMidi::Api value.
int ChooseRtMidiApi();

}  // namespace velmora::platform
