#pragma once
// A question whose first answer writes to the module (a store over a slot, a delete, a reset, a type
// change, a part's receive channel) belongs to the module it was asked about. A module switched off
// and on comes back with its stored memory, not with what the user saw when the question opened, so
// once its ports were lost after the question was asked, whether they are back or not, that answer
// writes nothing. Both editors ask such questions through ConfirmForModule.
#include "platform/dialogs.h"

#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

namespace velmora::core {

class MIDI;

// What the status says when such an answer was refused.
QString LostWhileAskedText();

// The link to the module as it is now; an empty function, or none given back, where there is no
// module to ask about (a panel on its own).
using ModuleLink = std::function<const MIDI*()>;

// The page's own status line for a failure: it shows `text` in its failure colour, with whatever the
// page adds to it.
using FailureStatus = std::function<void(const QString& text)>;

// A question about the module, each part named where it is asked.
struct ModuleQuestion {
    QWidget* parent = nullptr;  // the widget it is asked from
    QString title;
    QString text;
    QStringList buttons;
    int keep = 0;                // the answer that changes nothing
    QObject* context = nullptr;  // its answer is dropped once this is gone
    ModuleLink link;             // the module it is about
    FailureStatus showFailure;   // where a refused answer is said
};

// Asks through `dialogs` as Confirm does. An answer other than `keep`, given once the module behind
// `link` was lost after the question was asked, reaches `answered` as `keep`, after `showFailure` has
// shown LostWhileAskedText() (why nothing changed). Both are dropped when `context` is gone.
void ConfirmForModule(platform::Dialogs& dialogs, ModuleQuestion question, std::function<void(int chosen)> answered);

}  // namespace velmora::core
