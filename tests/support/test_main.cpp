// Test entry: one QApplication for the whole run (offscreen), so widgets, timers and queued
// connections work in every test.
#include "platform/midi_port.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("VelmoraTests"));
    QApplication::setApplicationName(QStringLiteral("VelmoraTests"));
    qRegisterMetaType<velmora::platform::MidiMessage>();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
