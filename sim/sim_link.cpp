/*
 * Holds the module's replies back for a modelled wire time and loses or damages chosen ones.
 * RequestSent moves on the time at which the last request arrives, Reply works out from it when an
 * answer is due and queues it, Arm sets a wake-up for the front of the queue, and DeliverDue hands
 * what is due to the sink and arms again. The two directions of the wire have separate busy times,
 * all in microseconds of the same clock.
 */
#include "sim/sim_link.h"

#include "sim/framing.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmora::sim {

ReplyLink::ReplyLink(Sink sink, QObject* parent) : QObject(parent), sink(std::move(sink)) {
    clock.start();
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &ReplyLink::DeliverDue);
    wakeFd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (wakeFd >= 0) {
        wake = new QSocketNotifier(wakeFd, QSocketNotifier::Read, this);
        connect(wake, &QSocketNotifier::activated, this, [this] {
            // Reading takes the expiry count; left unread, the descriptor would stay readable and
            // the notifier would fire again.
            std::uint64_t expirations = 0;
            if (read(wakeFd, &expirations, sizeof expirations) < 0) {
                // Nothing to read: the wake-up was taken back (Clear) after it fired.
            }
            wakeArmed = false;
            DeliverDue();
        });
    }
}

ReplyLink::~ReplyLink() {
    // The notifier goes before the descriptor is closed, so that it does not watch a closed or
    // reused number.
    delete wake;
    if (wakeFd >= 0) close(wakeFd);
}

// At 3125 bytes per second, 17 bytes take 5440 microseconds. A rate of 0 means no transfer time.
double ReplyLink::WireMicros(std::size_t bytes) const {
    return options.bytesPerSecond > 0 ? 1e6 * static_cast<double>(bytes) / options.bytesPerSecond : 0.0;
}

void ReplyLink::RequestSent(std::size_t bytes) {
    const double now = NowMicros();
    const double wire = WireMicros(bytes);
    simulatedWireMicros += wire;
    // A request waits for the one before it: two of 17 bytes sent together at time 0 arrive at
    // 5440 and 10880 at DIN speed.
    requestArrivesMicros = std::max(now, requestArrivesMicros) + wire;
}

void ReplyLink::Reply(const platform::MidiMessage& reply) {
    // Dropped replies are counted too, so the ordinals in the options do not shift.
    const int ordinal = ++repliesSent;
    if (options.dropReplies.count(ordinal) > 0) return;
    platform::MidiMessage message = reply;
    const bool sysEx = message.size() >= 13 && message.front() == 0xF0;
    if (sysEx && options.corruptLengthReplies.count(ordinal) > 0) {
        message.erase(message.end() - 3);  // the last data byte
        // The body starts at the address and stops before the checksum, leaving out 7 bytes in
        // front and 2 behind.
        const auto body = std::span<const std::uint8_t>(message).subspan(7, message.size() - 9);
        message[message.size() - 2] = RolandChecksum(body);
    }
    if (sysEx && options.corruptChecksumReplies.count(ordinal) > 0)
        message[message.size() - 2] = static_cast<std::uint8_t>((message[message.size() - 2] + 1) & 0x7F);
    const double now = NowMicros();
    // At 3125 bytes per second with a 2 ms delay, a 17-byte request sent at 0 arrives at 5440, its
    // 15-byte reply leaves at 7440 and is due at 12240.
    const double leaves = std::max(now, requestArrivesMicros) + 1000.0 * options.replyDelayMs;
    const double wire = WireMicros(message.size());
    simulatedWireMicros += wire;
    replyWireFreeMicros = std::max(leaves, replyWireFreeMicros) + wire;
    const double due = options.waitForWire ? replyWireFreeMicros : now;
    // A due time is not allowed before that of the reply ahead, which keeps the queue in order
    // even if the options change in between.
    queue.push_back({std::max(due, queue.empty() ? 0.0 : queue.back().dueMicros), std::move(message)});
    Arm();
}

void ReplyLink::Clear() {
    queue.clear();
    timer.stop();
    if (wakeArmed) {
        const itimerspec off{};
        timerfd_settime(wakeFd, 0, &off, nullptr);
        wakeArmed = false;
    }
}

void ReplyLink::Arm() {
    if (queue.empty()) return;
    const double wait = queue.front().dueMicros - NowMicros();
    if (wait > 0 && wakeFd >= 0) {
        // The front of the queue is the earliest reply: the wake-up is set for it, whatever it was.
        const auto ns = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(wait * 1000.0)));
        // At least 1 ns is asked for, since a zero time would disarm the timer.
        itimerspec at{};
        at.it_value.tv_sec = static_cast<time_t>(ns / 1000000000);
        at.it_value.tv_nsec = static_cast<long>(ns % 1000000000);
        if (timerfd_settime(wakeFd, 0, &at, nullptr) == 0) {
            wakeArmed = true;
            return;
        }
    }
    // A reply already due still waits for a timer turn, so the sink does not run inside Reply.
    // Rounding up keeps the timer from aiming short of the due time.
    const int ms = wait <= 0 ? 0 : static_cast<int>(std::ceil(wait / 1000.0));
    if (!timer.isActive() || timer.remainingTime() > ms) timer.start(ms);
}

void ReplyLink::DeliverDue() {
    // Each message is handed on by itself: the sink may send more requests or clear the queue.
    while (!queue.empty() && queue.front().dueMicros <= NowMicros()) {
        // The message leaves the queue before the sink runs, so a Clear from inside the sink
        // cannot destroy it.
        platform::MidiMessage message = std::move(queue.front().message);
        queue.pop_front();
        sink(message);
    }
    Arm();
}

}  // namespace velmora::sim
