/*
 * One interface with two targets: the system clipboard, or memory that keeps the last text and
 * counts the writes.
 */
#pragma once
// Putting a text on the system clipboard.
#include <QString>

namespace velmora::platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const QString& text) = 0;
};

class QtClipboard : public Clipboard {
public:
    void SetText(const QString& text) override;
};

class MemoryClipboard : public Clipboard {
public:
    // The parameter hides the member, hence this->.
    void SetText(const QString& text) override { this->text = text; ++writes; }
    QString text;
    int writes = 0;
};

}  // namespace velmora::platform
