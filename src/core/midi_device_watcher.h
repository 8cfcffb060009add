#pragma once
// Keeps one port selector list of the main page filled while MIDI devices come and go, and selects
// in it the port the link opened or the user chose (the link tells it which), or else the one the
// link would open (the first whose name contains "INTEGRA-7" and not "CTRL"), so the list never
// shows a port other than the open one.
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

// The index of the port to open or show: the first named exactly `preferred` (a remembered or
// chosen port; names, not ids, since ids can change between starts), else the module's port by
// the name rule, else -1. An empty `preferred` names no port.
int IndexOfPortToOpen(const std::vector<std::string>& names, std::string_view preferred,
                      std::string_view deviceName = MODULE_PORT_NAME);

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
    void UpdateComboBox();
    // The port the list selects from now on when it is listed (empty: the name rule alone). The
    // selection moves at once; moving it is not the user choosing a port.
    void ShowPort(std::string name);
    platform::PortWatcher& Watcher() { return watcher; }

signals:
    void Refilled();
    void PortRemoved(const velmora::platform::PortInfo& port);

private:
    void RequestRefill();
    void SelectShownPort();

    platform::MidiBackend& backend;
    platform::PortDirection direction;
    platform::PortWatcher watcher;
    QPointer<QComboBox> portList;
    std::vector<platform::PortInfo> deviceInformationCollection;
    bool enumerationCompleted = false;
    std::string shownPort;
};

}  // namespace velmora::core
