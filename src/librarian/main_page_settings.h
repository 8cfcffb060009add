#pragma once
// The main page's local settings: the current part ("MidiChannel"), the keyboard's transposition
// ("Transpose"), whether a chosen tone's bank number goes to the clipboard ("PutBankInClipboard")
// and the MIDI ports the user chose last ("MidiOutputPort", "MidiInputPort", by name). A settings
// file can hold anything, so every value is checked; a value out of range or of the wrong kind is
// not used and the default stands, and nothing here aborts.
#include "platform/settings.h"
#include "platform/sound_devices.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velmora::librarian {

inline const QString MIDI_CHANNEL_SETTING = QStringLiteral("MidiChannel");
inline const QString TRANSPOSE_SETTING = QStringLiteral("Transpose");
inline const QString PUT_BANK_IN_CLIPBOARD_SETTING = QStringLiteral("PutBankInClipboard");
inline const QString MIDI_OUTPUT_PORT_SETTING = QStringLiteral("MidiOutputPort");
inline const QString MIDI_INPUT_PORT_SETTING = QStringLiteral("MidiInputPort");

// The keyboard's 61 keys start at 36 + transpose; a transposition must keep them within 0-127.
inline constexpr int KEYBOARD_BASE_NOTE = 36;
inline constexpr int KEYBOARD_SPAN = 60;
inline constexpr int MIN_TRANSPOSE = -36;
inline constexpr int MAX_TRANSPOSE = 24;

// The ports the link opens first; a name that is not stored, not text or empty leaves the port to
// the name rule.
struct RememberedPorts {
    std::optional<QString> output;
    std::optional<QString> input;
    QStringList rejected;
};

struct MainPageSettings {
    std::optional<int> midiChannel;  // 0-15, when stored and valid
    std::optional<int> transpose;    // a multiple of 12 in MIN_TRANSPOSE..MAX_TRANSPOSE
    bool putBankInClipboard = false;
    RememberedPorts ports;
    // One line per stored value that was not used, for the trace and the status line.
    QStringList rejected;
};

// Reads and checks the values. A missing "PutBankInClipboard" is written as false.
MainPageSettings ReadMainPageSettings(platform::Settings& settings);
// The two port names alone, which the link needs before the rest is read; reading writes nothing.
RememberedPorts ReadRememberedPorts(const platform::Settings& settings);

// The checks alone (a stored value comes back as int, bool or, from a settings file, as text).
std::optional<int> CheckedMidiChannel(const QVariant& value);
std::optional<int> CheckedTranspose(const QVariant& value);
std::optional<bool> CheckedBool(const QVariant& value);
// A port name: text that is not blank, kept exactly as stored.
std::optional<QString> CheckedPortName(const QVariant& value);

// The vendor's own audio driver of the INTEGRA-7 (USB MIDI + audio) takes the preview, saving and
// deleting away. A device is that driver when its name contains "integra", its id "wave" (both
// without regard to case) and it is enabled. The index of the first such device, or -1.
int FindVenderDriver(const std::vector<platform::SoundDevice>& devices);

// The message of the driver dialog (its lines joined by CR LF).
QString VenderDriverMessage();

}  // namespace velmora::librarian
