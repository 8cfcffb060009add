#pragma once
// Keeps one port selector list of the main page filled while MIDI devices come and go, and selects
// the module's port in it: the same port the link opens (the first whose name contains "INTEGRA-7"
// and not "CTRL"), so the list never shows a port other than the open one.
#include "platform/port_watcher.h"

#include <QComboBox>
#include <QObject>
#include <QPointer>

#include <string>
#include <vector>

namespace velmora::core {

inline constexpr std::string_view MODULE_PORT_NAME = "INTEGRA-7";
inline constexpr std::string_view NO_PORTS_TEXT = "No MIDI ports found";

// The index of the module's port among the names: the first that contains "INTEGRA-7" and not
// "CTRL" (both case-sensitive), or -1.
int IndexOfModulePort(const std::vector<std::string>& names, std::string_view deviceName = MODULE_PORT_NAME);

class MidiDeviceWatcher : public QObject {
    Q_OBJECT
public:
    MidiDeviceWatcher(platform::MidiBackend& backend, platform::PortDirection direction, QComboBox* portListBox,
                      int pollMs, QObject* parent = nullptr);
    ~MidiDeviceWatcher() override;

    void StartWatcher();
    void StopWatcher();
    platform::PortWatcher::Status Status() const { return watcher.GetStatus(); }
    // The ports of the last refill (empty before the first).
    std::vector<platform::PortInfo> GetDeviceInformationCollection() const { return deviceInformationCollection; }
    // A new main page hands its selector to the watcher: the link outlives the page.
    void SetPortList(QComboBox* portListBox);
    QComboBox* PortList() const { return portList; }
    void UpdateComboBox();
    platform::PortWatcher& Watcher() { return watcher; }

signals:
    void Refilled();
    void PortRemoved(const velmora::platform::PortInfo& port);

private:
    void RequestRefill();

    platform::MidiBackend& backend;
    platform::PortDirection direction;
    platform::PortWatcher watcher;
    QPointer<QComboBox> portList;
    std::vector<platform::PortInfo> deviceInformationCollection;
    bool enumerationCompleted = false;
};

}  // namespace velmora::core
