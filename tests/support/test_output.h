#pragma once
// Where tests may write: a folder inside the build tree, or the one VELMORA_TEST_OUTPUT names.
// test_main points the temporary folder and the settings store there before anything runs, so no
// test writes into the user's home or the machine's /tmp, and two build trees never share a file.
#include <QDir>
#include <QString>
#include <QWidget>

namespace velmora::test {

inline QString OutputRoot() {
    const QByteArray named = qgetenv("VELMORA_TEST_OUTPUT");
    return named.isEmpty() ? QStringLiteral(VELMORA_TEST_OUTPUT_DIR) : QString::fromLocal8Bit(named);
}

// The path of a screenshot to be looked at by eye; its folder exists.
inline QString ScreenshotPath(const QString& name) {
    const QString folder = OutputRoot() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + (name.endsWith(QStringLiteral(".png")) ? name : name + QStringLiteral(".png"));
}

inline bool SaveScreenshot(QWidget& widget, const QString& name) { return widget.grab().save(ScreenshotPath(name)); }

}  // namespace velmora::test
