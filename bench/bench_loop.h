#pragma once
// Waiting in a benchmark for what the event loop brings, as the program waits: asleep between events.
#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>

namespace velmora::bench {

// Runs the event loop, asleep between events, until `done`; false if `limitMs` passed first. What
// is awaited wakes the loop (the pages' own timers, the link's replies, posted events); the limit
// only ends a wait that hangs.
inline bool RunUntil(const std::function<bool()>& done, int limitMs = 10000) {
    bool hung = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { hung = true; });
    guard.start(limitMs);
    while (!done() && !hung) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

}  // namespace velmora::bench
