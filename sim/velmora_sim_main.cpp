// velmora-sim: the simulated INTEGRA-7 as a program of its own. It opens virtual MIDI ports named
// "INTEGRA-7" (ALSA sequencer or JACK), so that the unchanged program finds it through the real
// transport, and answers as the in-process simulated module does.
#include "platform/rtmidi_backend.h"
#include "sim/framing.h"
#include "sim/sim_link.h"
#include "sim/simulated_module.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <rtmidi/RtMidi.h>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

// The only state the signal handler touches. A volatile sig_atomic_t is what the language lets a
// handler write; the poll timer in main reads it in the event loop.
volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }

// Collects the values of a repeatable option. Duplicates collapse in the set and an empty list
// succeeds. The first bad value stops the loop with error set, but numbers before it stay in the
// set: "3", "x" leaves 3 there and returns false, so the caller must give up on false.
bool ParseOrdinals(const QStringList& values, std::set<int>& into, QString& error) {
    for (const QString& v : values) {
        bool ok = false;
        const int n = v.toInt(&ok);
        if (!ok || n < 1) {
            error = QStringLiteral("not a reply number (1, 2, ...): ") + v;
            return false;
        }
        into.insert(n);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-sim"));
    // Lets Qt copy a MidiMessage into a queued signal delivery, which is needed whenever the
    // signal is emitted on another thread than the receiver's.
    qRegisterMetaType<velmora::platform::MidiMessage>();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The simulated Roland INTEGRA-7: opens virtual MIDI ports named \"INTEGRA-7\" and answers as the module does.\n"
        "It holds the module's memory at its initial values, answers RQ1 data requests, checks and applies DT1 data\n"
        "sets, loads tones by bank select and program change, keeps 64 user studio sets and the user tones, and\n"
        "stores on the store request. On exit (Ctrl+C or SIGTERM) it prints what it received and refused.\n"
        "Environment: VELMORA_MIDI_API=alsa|jack chooses the MIDI system; VELMORA_WIRE_LOG=FILE appends one line per\n"
        "message (\"> \" received from the program, \"< \" sent by the module, bytes in upper-case hex)."));
    parser.addHelpOption();
    const QCommandLineOption fixture(QStringLiteral("fixture"),
                                     QStringLiteral("Seed user tones, user studio sets and the current studio set from FILE "
                                                    "(statements: tone, studio-set, current-studio-set, part, write, text, store; see sim/fixture_format.md)."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption latency(QStringLiteral("latency"),
                                     QStringLiteral("Answer every request MS milliseconds late (default 0)."),
                                     QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption rate(QStringLiteral("rate"),
                                  QStringLiteral("Transfer-time model: BYTES per second, \"usb\" (48000, the default), "
                                                 "\"din\" (3125) or 0 for none."),
                                  QStringLiteral("BYTES"), QStringLiteral("usb"));
    const QCommandLineOption drop(QStringLiteral("drop-reply"),
                                  QStringLiteral("Never send reply number N (counted from 1; may be repeated)."),
                                  QStringLiteral("N"));
    const QCommandLineOption badChecksum(QStringLiteral("corrupt-checksum"),
                                         QStringLiteral("Send reply number N with a wrong checksum (may be repeated)."),
                                         QStringLiteral("N"));
    const QCommandLineOption badLength(QStringLiteral("corrupt-length"),
                                       QStringLiteral("Send reply number N one data byte short (may be repeated)."),
                                       QStringLiteral("N"));
    const QCommandLineOption unplugAfter(QStringLiteral("unplug-after"),
                                         QStringLiteral("Close the ports MS milliseconds after the start, as an unplugged module."),
                                         QStringLiteral("MS"));
    const QCommandLineOption replugAfter(QStringLiteral("replug-after"),
                                         QStringLiteral("Open the ports again MS milliseconds after unplugging."),
                                         QStringLiteral("MS"));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("Append the wire log to FILE (instead of VELMORA_WIRE_LOG)."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption portName(QStringLiteral("port-name"),
                                      QStringLiteral("Name of the virtual ports (default \"INTEGRA-7\")."),
                                      QStringLiteral("NAME"), QStringLiteral("INTEGRA-7"));
    const QCommandLineOption ctrlPort(QStringLiteral("with-ctrl-port"),
                                      QStringLiteral("Also open a port pair \"NAME CTRL\" that answers nothing, as the vendor "
                                                     "driver shows it (the program must not choose it)."));
    // An option missing from this list is unknown to the parser: process() would refuse it on the
    // command line.
    for (const auto* o : {&ctrlPort, &fixture, &latency, &rate, &drop, &badChecksum, &badLength, &unplugAfter, &replugAfter, &log, &portName})
        parser.addOption(*o);
    // Ends the process itself for --help or an unknown option, so it runs before any log or port
    // is opened.
    parser.process(application);

    velmora::sim::SimulatedModule module;
    module.recordTraffic = false;  // it may run for hours; what it refuses is still kept and reported
    if (parser.isSet(fixture)) {
        QFile file(parser.value(fixture));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "velmora-sim: cannot read %s: %s\n", qPrintable(file.fileName()), qPrintable(file.errorString()));
            return 2;
        }
        const std::string text = file.readAll().toStdString();
        // Seeding returns an empty string on success. It is done before the ports open, so no
        // request can be answered from memory that is only partly seeded.
        if (const std::string error = module.SeedFromFixture(text); !error.empty()) {
            std::fprintf(stderr, "velmora-sim: %s: %s\n", qPrintable(file.fileName()), error.c_str());
            return 2;
        }
    }

    velmora::sim::LinkOptions options;
    bool ok = true;
    options.replyDelayMs = parser.value(latency).toInt(&ok);
    if (!ok || options.replyDelayMs < 0) {
        std::fprintf(stderr, "velmora-sim: --latency takes milliseconds\n");
        return 2;
    }
    // Two names or a plain number: "0" turns the model off, "31250" is taken as it is, "3000" is
    // refused as slower than DIN. For "fast" toInt returns 0 as well, so without the test of ok a
    // typing error would pass for "no model".
    const QString rateText = parser.value(rate);
    if (rateText == QStringLiteral("usb")) {
        options.bytesPerSecond = velmora::sim::kUsbMidiBytesPerSecond;
    } else if (rateText == QStringLiteral("din")) {
        options.bytesPerSecond = velmora::sim::kDinMidiBytesPerSecond;
    } else {
        options.bytesPerSecond = rateText.toInt(&ok);
        if (!ok || options.bytesPerSecond < 0 || (options.bytesPerSecond > 0 && options.bytesPerSecond < velmora::sim::kDinMidiBytesPerSecond)) {
            std::fprintf(stderr, "velmora-sim: --rate takes usb, din, 0 or bytes per second from 3125\n");
            return 2;
        }
    }
    QString error;
    // The lists are parsed in turn and the first failure skips the rest, so error describes
    // exactly one bad value.
    if (!ParseOrdinals(parser.values(drop), options.dropReplies, error) ||
        !ParseOrdinals(parser.values(badChecksum), options.corruptChecksumReplies, error) ||
        !ParseOrdinals(parser.values(badLength), options.corruptLengthReplies, error)) {
        std::fprintf(stderr, "velmora-sim: %s\n", qPrintable(error));
        return 2;
    }

    if (parser.isSet(log)) module.LogTo(parser.value(log).toStdString());
    // Chosen once, so that the main ports, the CTRL pair and a later replug all use the same MIDI
    // system.
    const int api = velmora::platform::ChooseRtMidiApi();
    const std::string name = parser.value(portName).toStdString();
    // Null while unplugged. The callbacks below capture this pointer by reference, so they see
    // whichever ports are current when they run.
    std::unique_ptr<velmora::platform::RtMidiVirtualPorts> ports;

    // The test is made when a reply is delivered, not when it is queued: a reply that comes due
    // with no open ports is dropped here instead of going through a null pointer.
    velmora::sim::ReplyLink link([&](const velmora::platform::MidiMessage& reply) {
        if (ports == nullptr || !ports->IsOpen()) return;
        ports->Output()->Send(reply);
    });
    link.options = options;

    // Used for the start and for replugging. Each call makes new ports with a new input, so the
    // connection has to be made again as well. Module and link live outside it, so the simulated
    // memory survives an unplug. On failure ports is not null but also not open, which the reply
    // callback checks for.
    const auto plugIn = [&]() -> bool {
        ports = std::make_unique<velmora::platform::RtMidiVirtualPorts>(api, "velmora-sim", name);
        if (!ports->IsOpen()) {
            std::fprintf(stderr, "velmora-sim: cannot open virtual ports \"%s\": %s\n", name.c_str(), ports->LastError().c_str());
            return false;
        }
        // With the application as context object, the handler runs on the main thread even if the
        // input emits on another one, so module and link need no locking here.
        QObject::connect(ports->Input(), &velmora::platform::MidiIn::MessageReceived, &application,
                         [&](const velmora::platform::MidiMessage& message) {
                             // The link learns the request's size before the module sees the
                             // message, because Receive can hand over replies before it returns.
                             link.RequestSent(message.size());
                             module.Receive(message, [&](const velmora::platform::MidiMessage& reply) { link.Reply(reply); });
                         });
        std::printf("velmora-sim: ports \"%s\" open (%s)\n", name.c_str(),
                    api == RtMidi::UNIX_JACK ? "JACK" : api == RtMidi::LINUX_ALSA ? "ALSA" : "other");
        // Output to a pipe or file is buffered in blocks; the flush lets a script that waits for
        // this line see it at once.
        std::fflush(stdout);
        return true;
    };
    // Exit status 1 means that ports could not be opened, 2 that an option or the fixture was
    // refused.
    if (!plugIn()) return 1;
    std::unique_ptr<velmora::platform::RtMidiVirtualPorts> ctrl;
    if (parser.isSet(ctrlPort)) {
        // Nothing is connected to this input, so whatever is sent to the CTRL pair gets no answer.
        ctrl = std::make_unique<velmora::platform::RtMidiVirtualPorts>(api, "velmora-sim-ctrl", name + " CTRL");
        if (!ctrl->IsOpen()) {
            std::fprintf(stderr, "velmora-sim: cannot open \"%s CTRL\": %s\n", name.c_str(), ctrl->LastError().c_str());
            return 1;
        }
    }

    if (parser.isSet(unplugAfter)) {
        const int unplugMs = parser.value(unplugAfter).toInt();
        // The replug delay counts from the unplugging, not from the start: 2000 and 500 close the
        // ports at 2 s and open them again at 2.5 s. Without --unplug-after, --replug-after has no
        // effect.
        QTimer::singleShot(unplugMs, &application, [&] {
            link.Clear();
            ports.reset();
            std::printf("velmora-sim: unplugged\n");
            std::fflush(stdout);
            if (parser.isSet(replugAfter))
                QTimer::singleShot(parser.value(replugAfter).toInt(), &application, [&] {
                    // A failed replug ends the event loop with status 1; the closing report below
                    // is still printed.
                    if (!plugIn()) QCoreApplication::exit(1);
                });
        });
    }

    // Installed only after the ports are open. Until here Ctrl+C has its default effect and ends
    // the process without a report.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Qt functions may not be called from a signal handler, so the flag is polled. A stop request
    // is noticed within about 50 ms.
    QTimer stopPoll;
    QObject::connect(&stopPoll, &QTimer::timeout, &application, [] {
        if (stopRequested) QCoreApplication::quit();
    });
    stopPoll.start(50);

    const int result = QCoreApplication::exec();
    // The ports close before the counters are read, so no further input can arrive while the
    // report is printed.
    ports.reset();
    // The counters are uint64_t, whose underlying type differs between platforms; the casts make
    // the arguments match %llu everywhere.
    std::printf("velmora-sim: received %llu messages (%llu bytes), sent %llu (%llu bytes); rejected %zu, unanswered %zu\n",
                static_cast<unsigned long long>(module.Wire().messagesFromProgram),
                static_cast<unsigned long long>(module.Wire().bytesFromProgram),
                static_cast<unsigned long long>(module.Wire().messagesToProgram),
                static_cast<unsigned long long>(module.Wire().bytesToProgram), module.rejected.size(), module.unanswered.size());
    for (const auto& r : module.rejected)
        std::printf("velmora-sim: rejected: %s [%s]\n", r.reason.c_str(), velmora::sim::HexText(r.message).c_str());
    std::fflush(stdout);
    return result;
}
