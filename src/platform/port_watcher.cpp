#include "platform/port_watcher.h"

#include <algorithm>

namespace velmora::platform {

PortWatcher::PortWatcher(MidiBackend& backend, PortDirection direction, int pollMs, QObject* parent)
    : QObject(parent), backend(backend), direction(direction) {
    timer.setInterval(pollMs);
    connect(&timer, &QTimer::timeout, this, &PortWatcher::PollNow);
}

void PortWatcher::Start() {
    if (status == Status::STARTED) return;
    status = Status::STARTED;
    enumerated = false;
    known.clear();
    QMetaObject::invokeMethod(this, &PortWatcher::PollNow, Qt::QueuedConnection);
    timer.start();
}

void PortWatcher::Stop() {
    if (status == Status::STOPPED) return;
    status = Status::STOPPED;
    timer.stop();
}

void PortWatcher::PollNow() {
    if (status != Status::STARTED) return;
    const std::vector<PortInfo> now = backend.ListPorts(direction);
    if (!enumerated) {
        // The first listing of a start is the enumeration: the ports it finds are "added" one by
        // one, then the enumeration completes, as a platform device watcher reports them.
        known = now;
        enumerated = true;
        for (const auto& p : known) emit Added(p);
        emit EnumerationCompleted();
        return;
    }
    const auto has = [](const std::vector<PortInfo>& list, const PortInfo& p) {
        return std::find(list.begin(), list.end(), p) != list.end();
    };
    const std::vector<PortInfo> before = known;
    known = now;
    for (const auto& p : before)
        if (!has(now, p)) emit Removed(p);
    for (const auto& p : now)
        if (!has(before, p)) emit Added(p);
    // Same ports in another order: the list the pages show changes, so say so.
    if (before.size() == now.size() && before != now && std::all_of(now.begin(), now.end(), [&](const PortInfo& p) {
            return has(before, p);
        }))
        for (const auto& p : now) emit Updated(p);
}

}  // namespace velmora::platform
