// Velmora: librarian and editor for the Roland INTEGRA-7.
#include "app/app.h"
#include "core/midi_device_watcher.h"
#include "platform/rtmidi_backend.h"
#include "sim/sim_backend.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Whether an INTEGRA-7 is among the MIDI output ports (scripts/run asks before choosing the
// simulated module). Runs before any window system is needed.
int ProbeModule() {
    velmora::platform::RtMidiBackend rt("Velmora probe");
    std::vector<std::string> names;
    for (const auto& p : rt.ListPorts(velmora::platform::PortDirection::OUTPUT)) names.push_back(p.name);
    const bool found = velmora::core::IndexOfModulePort(names) >= 0;
    std::printf("%s\n", found ? "INTEGRA-7 found" : "no INTEGRA-7");
    return found ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--probe-module") == 0) return ProbeModule();
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    qRegisterMetaType<velmora::platform::MidiMessage>();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Librarian and editor for the Roland INTEGRA-7"));
    parser.addHelpOption();
    const QCommandLineOption simulated(QStringLiteral("simulated-module"),
                                       QStringLiteral("Run on the built-in simulated INTEGRA-7 instead of MIDI ports."));
    parser.addOption(simulated);
    parser.process(application);

    std::unique_ptr<velmora::platform::MidiBackend> backend;
    velmora::sim::SimBackend* simulatedModule = nullptr;
    if (parser.isSet(simulated)) {
        auto sim = std::make_unique<velmora::sim::SimBackend>();
        // Users without hardware get the module's answers at the pace of its USB port.
        sim->Link().options.bytesPerSecond = velmora::sim::kUsbMidiBytesPerSecond;
        sim->Module().recordTraffic = false;
        simulatedModule = sim.get();
        backend = std::move(sim);
    } else {
        auto rt = std::make_unique<velmora::platform::RtMidiBackend>("Velmora");
        if (!rt->LastError().empty()) std::fprintf(stderr, "velmora: MIDI: %s\n", rt->LastError().c_str());
        backend = std::move(rt);
    }
    velmora::platform::QtDialogs dialogs;
    velmora::platform::QtFilePicker filePicker;
    velmora::platform::QtClipboard clipboard;
    velmora::platform::QtSettings settings;
    if (!settings.Refusal().isEmpty()) std::fprintf(stderr, "velmora: %s\n", qPrintable(settings.Refusal()));
    velmora::platform::AlsaSoundDevices soundDevices;
    velmora::platform::Services services{backend.get(), &dialogs, &filePicker, &clipboard, &settings};
    services.soundDevices = &soundDevices;

    velmora::app::App app(services);
    app.OnLaunched(parser.positionalArguments().join(QLatin1Char(' ')));
    const int result = QApplication::exec();
    // What the simulated module refused is a fault of ours; say so where a developer sees it.
    if (simulatedModule != nullptr)
        for (const auto& r : simulatedModule->Module().rejected)
            std::fprintf(stderr, "velmora: the simulated INTEGRA-7 refused a message: %s\n", r.reason.c_str());
    return result;
}
