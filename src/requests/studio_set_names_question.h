#pragma once
// The question asked before the studio-set names are read. Reading them selects each of the 64
// studio sets in turn, which loses the unsaved changes of the module's current one, so whichever
// page would read them asks first, in these words.
#include "platform/dialogs.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace velmora::requests {

inline QString StudioSetNamesTitle() { return QStringLiteral("Studio Sets"); }

inline QString StudioSetNamesQuestion() {
    return QStringList{QStringLiteral("To list the names of the studio sets, the librarian selects each of the 64 studio "
                                      "sets on your INTEGRA-7 in turn and then goes back to the current one."),
                       QString(),
                       QStringLiteral("Note: Unsaved changes to the current studio set are lost. If you have unsaved "
                                      "data, save it before choosing 'Read the names'!"),
                       QString(),
                       QStringLiteral("With the numbers only, nothing on your INTEGRA-7 changes.")}
        .join(QStringLiteral("\r\n"));
}

// The answers, in this order: the first reads the names; the second, or Esc, or closing the
// question, leaves them unread and shows the studio sets' numbers.
inline QStringList StudioSetNamesAnswers() {
    return {QStringLiteral("Read the names"), QStringLiteral("Show the numbers only")};
}
inline constexpr int kReadTheNames = 0;
inline constexpr int kShowTheNumbersOnly = 1;

// Asks the question; `answer` is called with true for "Read the names". A question dismissed reads
// nothing: that is the answer that changes nothing on the module.
inline void AskStudioSetNames(platform::Dialogs& dialogs, QWidget* parent, QObject* context,
                              std::function<void(bool readTheNames)> answer) {
    dialogs.Ask(parent, StudioSetNamesTitle(), StudioSetNamesQuestion(), StudioSetNamesAnswers(), kShowTheNumbersOnly,
                context, [answer = std::move(answer)](int chosen) { answer(chosen == kReadTheNames); });
}

}  // namespace velmora::requests
