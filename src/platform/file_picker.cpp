/*
 * Gets a path from a non-blocking Qt dialog or from a queue, and either way passes it to the
 * callback through Deliver. The Qt pickers return before the user has chosen, so their closures
 * hold copies of what the answer needs; the scripted ones call back before they return. Save paths
 * go through WithExtension, open paths are delivered as chosen.
 */
#include "platform/file_picker.h"

#include <QFileDialog>

namespace velmora::platform {
namespace {

// Caption "Plain Text" with ".txt" and ".xml" gives "Plain Text (*.txt *.xml)".
QString FilterText(const FileChoice& choice) {
    QStringList patterns;
    for (const QString& e : choice.extensions) patterns << QStringLiteral("*") + e;
    return choice.filterCaption + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QStringLiteral(")");
}

void Deliver(const QPointer<QObject>& guard, bool hasContext, const FilePicker::Picked& picked, const QString& path) {
    // A null guard alone cannot tell a context that was destroyed from one that was not given;
    // hasContext does, so a call without a context is still answered.
    if (!picked || (hasContext && guard.isNull())) return;
    picked(path);
}

}  // namespace

QString FilePicker::WithExtension(const QString& path, const QStringList& extensions) {
    // An empty path means cancelled and must stay empty: a suffix would turn it into a file name.
    if (path.isEmpty() || extensions.isEmpty()) return path;
    // Any listed extension will do, in either case: with ".xml" listed, "A.XML" stays and "a.v2"
    // becomes "a.v2.xml".
    for (const QString& e : extensions)
        if (path.endsWith(e, Qt::CaseInsensitive)) return path;
    return path + extensions.front();
}

void QtFilePicker::PickSave(QWidget* parent, const FileChoice& choice, QObject* context, Picked picked) {
    auto* dialog = new QFileDialog(parent, QString(), choice.suggestedName, FilterText(choice));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // mid(1) takes off the dot, ".xml" to "xml".
    if (!choice.extensions.isEmpty()) dialog->setDefaultSuffix(choice.extensions.front().mid(1));
    QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    // Copied because the caller's choice may be gone when the dialog finishes.
    const QStringList extensions = choice.extensions;
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, guard, hasContext, picked, extensions](int result) {
        const QStringList files = dialog->selectedFiles();
        const QString path = result == QDialog::Accepted && !files.isEmpty() ? WithExtension(files.front(), extensions) : QString();
        Deliver(guard, hasContext, picked, path);
    });
    dialog->open();
}

void QtFilePicker::PickOpen(QWidget* parent, const FileChoice& choice, QObject* context, Picked picked) {
    auto* dialog = new QFileDialog(parent, QString(), QString(), FilterText(choice));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    // A cancelled dialog finishes too, so the callback then gets an empty path.
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, guard, hasContext, picked](int result) {
        const QStringList files = dialog->selectedFiles();
        Deliver(guard, hasContext, picked, result == QDialog::Accepted && !files.isEmpty() ? files.front() : QString());
    });
    dialog->open();
}

void ScriptedFilePicker::PickSave(QWidget*, const FileChoice& choice, QObject* context, Picked picked) {
    asked.push_back(choice);
    QString path;
    // An empty queue answers like a cancel.
    if (!paths.empty()) {
        path = WithExtension(paths.front(), choice.extensions);
        paths.pop_front();
    }
    Deliver(QPointer<QObject>(context), context != nullptr, picked, path);
}

void ScriptedFilePicker::PickOpen(QWidget*, const FileChoice& choice, QObject* context, Picked picked) {
    asked.push_back(choice);
    QString path;
    if (!paths.empty()) {
        path = paths.front();
        paths.pop_front();
    }
    Deliver(QPointer<QObject>(context), context != nullptr, picked, path);
}

}  // namespace velmora::platform
