// velmora-bench: our own work, measured apart from the wire. Run with --benchmark_format=console.
#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
    // Page builds are measured on real widgets; they need no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
