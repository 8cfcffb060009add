/*
 * Sets the label's style sheet by kind; a note clears it, so the colour of an earlier message does
 * not linger.
 */
#include "editor/kit/status_kind.h"

#include <QLabel>

namespace velmora::editor {

void ShowStatusKind(QLabel& line, StatusKind kind) {
    switch (kind) {
        case StatusKind::FAILURE: line.setStyleSheet(QStringLiteral("color: #a00000;")); return;
        case StatusKind::DONE: line.setStyleSheet(QStringLiteral("color: #1d6b2c;")); return;
        case StatusKind::NOTE: line.setStyleSheet(QString()); return;
    }
}

}  // namespace velmora::editor
