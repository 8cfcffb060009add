/*
 * Hands the text to the application's clipboard and drops it silently when Qt returns none.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmora::platform {

void QtClipboard::SetText(const QString& text) {
    if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

}  // namespace velmora::platform
