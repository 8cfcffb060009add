#pragma once
// The wire between the program and the simulated module: how long messages take (a transfer-time
// model in bytes per second plus a reply delay), which replies go wrong (dropped, wrong checksum,
// wrong length). Used by the in-process backend and by velmora-sim alike.
#include "platform/midi_port.h"
#include "sim/wire_log.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>

namespace velmora::sim {

// USB MIDI as the module's class-compliant port delivers it: one 64-byte bulk packet of 16
// four-byte events (3 MIDI bytes each) per 1 ms USB frame.
inline constexpr int kUsbMidiBytesPerSecond = 48000;
// DIN MIDI: 31,250 baud, 10 bits per byte.
inline constexpr int kDinMidiBytesPerSecond = 3125;

struct LinkOptions {
    int replyDelayMs = 0;      // the module's own time to answer, added to every reply
    int bytesPerSecond = 0;    // transfer-time model; 0: replies arrive on the next event-loop turn
    bool waitForWire = true;   // false: account the wire time but deliver at once (benchmarks)
    // Replies counted from 1 in the order the module sends them.
    std::set<int> dropReplies;
    std::set<int> corruptChecksumReplies;  // checksum byte off by one
    std::set<int> corruptLengthReplies;    // last data byte missing, checksum made to fit
};

// Carries the module's replies to the program with the configured time and faults, in order. A
// reply is handed over at the time the model gives it, to the microsecond: a whole-millisecond timer
// would make a read of many small replies take up to twice its wire time.
class ReplyLink : public QObject {
    Q_OBJECT
public:
    using Sink = std::function<void(const platform::MidiMessage&)>;
    explicit ReplyLink(Sink sink, QObject* parent = nullptr);
    ~ReplyLink() override;

    LinkOptions options;

    // A message of the program reached the wire (its transfer time delays what follows).
    void RequestSent(std::size_t bytes);
    // The module answered; the reply leaves after the model's time, or is lost or damaged.
    void Reply(const platform::MidiMessage& reply);
    // Forgets every reply still on its way (the module was unplugged).
    void Clear();
    std::size_t PendingReplies() const { return queue.size(); }

    int repliesSent = 0;                      // replies the module gave, faults included
    double simulatedWireMicros = 0;           // time the modelled wire was busy, both ways
    double WireMicros(std::size_t bytes) const;

private:
    void DeliverDue();
    void Arm();
    double NowMicros() const { return static_cast<double>(clock.nsecsElapsed()) / 1000.0; }
    struct InFlight {
        double dueMicros;
        platform::MidiMessage message;
    };
    Sink sink;
    QElapsedTimer clock;
    // Replies already due go on the next event-loop turn; later ones when the wake-up clock (a
    // timer descriptor, which counts in nanoseconds) fires. Without one, the millisecond timer.
    QTimer timer;
    int wakeFd = -1;
    QSocketNotifier* wake = nullptr;
    bool wakeArmed = false;
    std::deque<InFlight> queue;
    double requestArrivesMicros = 0;  // when the last request has crossed the wire
    double replyWireFreeMicros = 0;   // when the module's direction of the wire is free again
};

}  // namespace velmora::sim
