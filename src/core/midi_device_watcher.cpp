/*
 * Mirrors the backend's ports into a combo box. A port event leads to a new ListPorts call and a
 * full rebuild of the list, not to an edit of single rows, and events refill nothing until the
 * first enumeration has completed. The cached ports and the rows share one order, so an index
 * found among the port names is also the row to select.
 */
#include "core/midi_device_watcher.h"

#include <QSignalBlocker>

namespace velmora::core {

int IndexOfModulePort(const std::vector<std::string>& names, std::string_view deviceName) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& n = names[i];
        // With "INTEGRA-7 CTRL" at 0 and "INTEGRA-7" at 1, the result is 1.
        if (n.find(deviceName) != std::string::npos && n.find("CTRL") == std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

int IndexOfPortToOpen(const std::vector<std::string>& names, std::string_view preferred, std::string_view deviceName) {
    // Without this test an empty preference would match a port whose name is empty.
    if (!preferred.empty())
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == preferred) return static_cast<int>(i);
    return IndexOfModulePort(names, deviceName);
}

MidiDeviceWatcher::MidiDeviceWatcher(platform::MidiBackend& backend, platform::PortDirection direction,
                                     QComboBox* portListBox, int pollMs, QObject* parent)
    : QObject(parent), backend(backend), direction(direction), watcher(backend, direction, pollMs), portList(portListBox) {
    connect(&watcher, &platform::PortWatcher::Added, this, [this](const platform::PortInfo&) {
        // Until the flag is set, ports that are reported one by one cause no refill; the
        // completion handler fills the list once for all of them.
        if (enumerationCompleted) RequestRefill();
    });
    connect(&watcher, &platform::PortWatcher::Removed, this, [this](const platform::PortInfo& p) {
        // Sent before the refill, so a directly connected slot still finds the removed port in the
        // cached collection.
        emit PortRemoved(p);
        if (enumerationCompleted) RequestRefill();
    });
    connect(&watcher, &platform::PortWatcher::Updated, this, [this](const platform::PortInfo&) {
        if (enumerationCompleted) RequestRefill();
    });
    connect(&watcher, &platform::PortWatcher::EnumerationCompleted, this, [this] {
        enumerationCompleted = true;
        RequestRefill();
    });
}

// The list pointer, the cached ports and the shown name are destroyed before the watcher, so its
// signals must be cut off first or a late one would use dead members.
MidiDeviceWatcher::~MidiDeviceWatcher() { watcher.disconnect(this); }

void MidiDeviceWatcher::StartWatcher() { watcher.Start(); }

void MidiDeviceWatcher::StopWatcher() { watcher.Stop(); }

void MidiDeviceWatcher::SetPortList(QComboBox* portListBox) {
    portList = portListBox;
    if (enumerationCompleted) UpdateComboBox();
}

void MidiDeviceWatcher::RequestRefill() {
    // The watcher's signals already arrive on the user-interface thread; refill at once.
    UpdateComboBox();
}

void MidiDeviceWatcher::UpdateComboBox() {
    deviceInformationCollection = backend.ListPorts(direction);
    if (!portList.isNull()) {
        // Filling the list is not the user choosing a port.
        const QSignalBlocker block(portList.data());
        portList->clear();
        if (!deviceInformationCollection.empty()) {
            for (const auto& p : deviceInformationCollection) portList->addItem(QString::fromStdString(p.name));
            SelectShownPort();
            portList->setEnabled(true);
        } else {
            portList->addItem(QString::fromUtf8(NO_PORTS_TEXT.data(), static_cast<int>(NO_PORTS_TEXT.size())));
            // Qt makes the first item added to an empty box current; -1 leaves the notice
            // unselected.
            portList->setCurrentIndex(-1);
            portList->setEnabled(false);
        }
    }
    // Sent even when the box is gone, since the cached ports were renewed all the same.
    emit Refilled();
}

void MidiDeviceWatcher::ShowPort(std::string name) {
    shownPort = std::move(name);
    // A list not filled from these ports yet (a new page's, before the enumeration) is filled later.
    if (portList.isNull() || deviceInformationCollection.empty() ||
        portList->count() != static_cast<int>(deviceInformationCollection.size()))
        return;
    const QSignalBlocker block(portList.data());
    SelectShownPort();
}

void MidiDeviceWatcher::SelectShownPort() {
    std::vector<std::string> names;
    for (const auto& p : deviceInformationCollection) names.push_back(p.name);
    portList->setCurrentIndex(IndexOfPortToOpen(names, shownPort));
}

}  // namespace velmora::core
