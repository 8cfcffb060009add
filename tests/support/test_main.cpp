// Test entry: one QApplication for the whole run (offscreen), so widgets, timers and queued
// connections work in every test.
#include "platform/midi_port.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    // Temporary files and the real settings store of the settings tests stay inside the output root.
    const QString root = velmora::test::OutputRoot();
    for (const char* sub : {"tmp", "config"}) QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
    qputenv("TMPDIR", (root + QStringLiteral("/tmp")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VelmoraTests"));
    QApplication::setApplicationName(QStringLiteral("VelmoraTests"));
    qRegisterMetaType<velmora::platform::MidiMessage>();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
