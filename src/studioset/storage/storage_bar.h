#pragma once
// The storing half of the studio-set page's button bar: the name and slot fields, Store and Delete
// in the module's user studio sets, and the studio-set file's Save and Load.
#include "studioset/page_model.h"

#include <QWidget>

#include <memory>

namespace velmora::core {
class CommonState;
}

namespace velmora::studioset {

class StorageBar : public QWidget {
    Q_OBJECT
public:
    StorageBar(PageModel& model, std::shared_ptr<core::CommonState> common, Send send, QWidget* parent = nullptr);

    // The studio set's name and slot from the model and the shared names (after a read); sends nothing.
    void ShowModel();
    // Off while a read runs, the model is incomplete or the module is lost.
    void SetEditable(bool editable);
    // A reply from the module while a store or delete waits for its confirmation; true when taken.
    bool Reply(const core::Bytes& message);

signals:
    // A file was loaded into the model and sent: the page shows the model anew (sending nothing).
    void Loaded();
    // A store or delete was confirmed: the page re-reads what the Parts re-read after it.
    void Stored();
    // A message the module did not get (the link is lost): the page says so.
    void SendFailed();

private:
    PageModel& model;
    std::shared_ptr<core::CommonState> common;
    Send send;
};

}  // namespace velmora::studioset
