#pragma once
// What the pages reach of the platform: one object, made by main() with the real implementations and
// by tests with the doubles, handed to every page through the frame.
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/file_picker.h"
#include "platform/midi_port.h"
#include "platform/settings.h"
#include "platform/sound_devices.h"

#include <functional>

namespace velmora::platform {

struct Services {
    MidiBackend* midiBackend = nullptr;
    Dialogs* dialogs = nullptr;
    FilePicker* filePicker = nullptr;
    Clipboard* clipboard = nullptr;
    Settings* settings = nullptr;
    // Poll interval of the port watchers.
    int portPollMs = 500;
    // May be null: then no sound devices are known (the vendor-driver check finds nothing).
    SoundDevices* soundDevices = nullptr;
    // Ends the program when the user asks to ("Close program"). Empty: QCoreApplication::quit(). Tests
    // set their own, since quitting would end the event loops they run.
    std::function<void()> closeProgram;
};

}  // namespace velmora::platform
