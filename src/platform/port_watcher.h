#pragma once
// Hot-plug events for MIDI ports. RtMidi has none, so the watcher polls the backend's port list on a
// timer of the user-interface thread and reports what changed: Added / Removed / Updated for single
// ports, EnumerationCompleted once after the first full listing of each start.
#include "platform/midi_port.h"

#include <QObject>
#include <QTimer>

namespace velmora::platform {

class PortWatcher : public QObject {
    Q_OBJECT
public:
    enum class Status : std::uint8_t { CREATED, STARTED, STOPPED };

    PortWatcher(MidiBackend& backend, PortDirection direction, int pollMs = 500, QObject* parent = nullptr);

    // Start lists the ports at once (queued, so handlers connected right after Start still see it)
    // and then every pollMs. Both are no-ops in the state they lead to.
    void Start();
    void Stop();
    Status GetStatus() const { return status; }
    std::vector<PortInfo> Ports() const { return known; }
    // One poll now (tests use it instead of waiting for the timer).
    void PollNow();

signals:
    void Added(const velmora::platform::PortInfo& port);
    void Removed(const velmora::platform::PortInfo& port);
    void Updated(const velmora::platform::PortInfo& port);
    void EnumerationCompleted();

private:
    MidiBackend& backend;
    PortDirection direction;
    QTimer timer;
    Status status = Status::CREATED;
    bool enumerated = false;
    std::vector<PortInfo> known;
};

}  // namespace velmora::platform
