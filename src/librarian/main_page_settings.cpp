#include "librarian/main_page_settings.h"

#include <QMetaType>

namespace velmora::librarian {
namespace {

// An integer stored as a number or as a decimal text; nothing for anything else.
std::optional<int> AsInt(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::UChar:
        case QMetaType::SChar:
        case QMetaType::Char: {
            bool ok = false;
            const qlonglong v = value.toLongLong(&ok);
            if (!ok || v < INT_MIN || v > INT_MAX) return std::nullopt;
            return static_cast<int>(v);
        }
        case QMetaType::QString:
        case QMetaType::QByteArray: {
            bool ok = false;
            const int v = value.toString().trimmed().toInt(&ok, 10);
            if (!ok) return std::nullopt;
            return v;
        }
        default: return std::nullopt;
    }
}

bool Lowered(const QString& a, const char* b) { return a.trimmed().compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

}  // namespace

std::optional<int> CheckedMidiChannel(const QVariant& value) {
    const auto v = AsInt(value);
    if (!v || *v < 0 || *v > 15) return std::nullopt;
    return v;
}

std::optional<int> CheckedTranspose(const QVariant& value) {
    const auto v = AsInt(value);
    if (!v || *v % 12 != 0 || *v < MIN_TRANSPOSE || *v > MAX_TRANSPOSE) return std::nullopt;
    return v;
}

std::optional<bool> CheckedBool(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        const QString s = value.toString();
        if (Lowered(s, "true")) return true;
        if (Lowered(s, "false")) return false;
    }
    return std::nullopt;
}

std::optional<QString> CheckedPortName(const QVariant& value) {
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray) return std::nullopt;
    const QString name = value.toString();
    if (name.trimmed().isEmpty()) return std::nullopt;
    return name;
}

RememberedPorts ReadRememberedPorts(const platform::Settings& settings) {
    RememberedPorts out;
    const auto read = [&](const QString& key, std::optional<QString>& name) {
        if (!settings.Contains(key)) return;
        const QVariant value = settings.Value(key);
        name = CheckedPortName(value);
        // Blank text remembers no port; anything but text is a damaged setting.
        if (!name && value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray)
            out.rejected << QStringLiteral("\"%1\" is not the name of a MIDI port; the INTEGRA-7's port is used.").arg(key);
    };
    read(MIDI_OUTPUT_PORT_SETTING, out.output);
    read(MIDI_INPUT_PORT_SETTING, out.input);
    return out;
}

MainPageSettings ReadMainPageSettings(platform::Settings& settings) {
    MainPageSettings out;
    out.ports = ReadRememberedPorts(settings);
    if (settings.Contains(MIDI_CHANNEL_SETTING)) {
        out.midiChannel = CheckedMidiChannel(settings.Value(MIDI_CHANNEL_SETTING));
        if (!out.midiChannel) out.rejected << QStringLiteral("\"MidiChannel\" is not a part 0-15; part 1 is used.");
    }
    if (settings.Contains(TRANSPOSE_SETTING)) {
        out.transpose = CheckedTranspose(settings.Value(TRANSPOSE_SETTING));
        if (!out.transpose)
            out.rejected << QStringLiteral("\"Transpose\" is not an octave step that keeps the keys within 0-127; keys 36-96 are used.");
    }
    if (settings.Contains(PUT_BANK_IN_CLIPBOARD_SETTING)) {
        const auto v = CheckedBool(settings.Value(PUT_BANK_IN_CLIPBOARD_SETTING));
        out.putBankInClipboard = v.value_or(false);
        if (!v) out.rejected << QStringLiteral("\"PutBankInClipboard\" is not true or false; false is used.");
    } else {
        settings.SetValue(PUT_BANK_IN_CLIPBOARD_SETTING, false);
        out.putBankInClipboard = false;
    }
    out.rejected << out.ports.rejected;
    return out;
}

int FindVenderDriver(const std::vector<platform::SoundDevice>& devices) {
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const auto& d = devices[i];
        const QString name = QString::fromStdString(d.name).toLower();
        const QString id = QString::fromStdString(d.id).toLower();
        if (d.enabled && name.contains(QLatin1String("integra")) && id.contains(QLatin1String("wave")))
            return static_cast<int>(i);
    }
    return -1;
}

QString VenderDriverMessage() {
    return QStringList{
        QStringLiteral("Vender driver detected."),
        QStringLiteral("Play (Preview), Save and Delete functionality is not available while using Vender driver."),
        QStringLiteral("(Vender driver enables USB MIDI + AUDIO.)"),
        QStringLiteral("If you do not use audio over USB, you can temporarily disable Vender driver like this:"),
        QStringLiteral("On INTEGRA-7 press 'Menu', select 'System', select 'Setup' tab and set USB driver to 'GENERIC'."),
        QStringLiteral("Restart INTEGRA-7 and then restart this app."),
        QStringLiteral("You might consider temporarily disabling the Vender driver while editing the INTERA-7 for full functionality."),
    }
        .join(QStringLiteral("\r\n"));
}

}  // namespace velmora::librarian
