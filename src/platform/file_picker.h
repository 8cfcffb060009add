#pragma once
// Choosing a file to save or open. The answer comes later through a callback with the chosen path, or
// an empty path when the user cancelled; the callback is dropped when its context object is gone.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class QWidget;

namespace velmora::platform {

struct FileChoice {
    QString filterCaption;   // e.g. "Plain Text"
    QStringList extensions;  // with the dot, e.g. ".xml"
    QString suggestedName;   // save only, without extension
};

class FilePicker {
public:
    using Picked = std::function<void(const QString& path)>;
    virtual ~FilePicker() = default;
    // A save path always ends in one of the extensions: a name typed without one gets the first.
    virtual void PickSave(QWidget* parent, const FileChoice& choice, QObject* context, Picked picked) = 0;
    virtual void PickOpen(QWidget* parent, const FileChoice& choice, QObject* context, Picked picked) = 0;
    static QString WithExtension(const QString& path, const QStringList& extensions);
};

class QtFilePicker : public FilePicker {
public:
    void PickSave(QWidget* parent, const FileChoice& choice, QObject* context, Picked picked) override;
    void PickOpen(QWidget* parent, const FileChoice& choice, QObject* context, Picked picked) override;
};

// Test double: hands out queued paths in order ("" = cancelled); records what was asked.
class ScriptedFilePicker : public FilePicker {
public:
    void PickSave(QWidget* parent, const FileChoice& choice, QObject* context, Picked picked) override;
    void PickOpen(QWidget* parent, const FileChoice& choice, QObject* context, Picked picked) override;
    std::deque<QString> paths;
    std::vector<FileChoice> asked;
};

}  // namespace velmora::platform
