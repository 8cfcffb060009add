#pragma once
// The storing half of the studio-set page's button bar: the name and slot fields, Store and Delete
// in the module's user studio sets, and the studio-set file's Save and Load.
#include "editor/kit/status_kind.h"
#include "studioset/page_model.h"
#include "studioset/storage/studio_set_file.h"
#include "studioset/storage/studio_set_store.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velmora::platform {
struct Services;
}

namespace velmora::core {
class CommonState;
}

namespace velmora::studioset {

class StorageBar : public QWidget {
    Q_OBJECT
public:
    StorageBar(PageModel& model, std::shared_ptr<core::CommonState> common, Send send, QWidget* parent = nullptr);
    // A store still waiting when the bar goes (the page is left, the link lost) stays unknown.
    ~StorageBar() override;

    // The studio set's name and slot from the model and the shared names (after a read); sends nothing.
    void ShowModel();
    // Off while a read runs or the module is lost. The file buttons stay off, besides, while the
    // model is not complete; the page calls ShowModel or SetEditable after changing it.
    void SetEditable(bool editable);
    // A reply from the module while a store or delete waits for its confirmation; true when taken.
    bool Reply(const core::Bytes& message);
    // The module's ports went away: a store or delete that waits for its answer will not get it, so
    // it ends unconfirmed, its slot listed as not confirmed (where the names are known). Gives the
    // sentence that says so, empty when nothing waited.
    QString ModuleLost();

signals:
    // A file was loaded into the model and sent: the page shows the model anew (sending nothing).
    void Loaded();
    // A file load stopped part-way (a message did not leave): the module may hold part of the file,
    // the model holds none of it.
    void LoadCutOff();
    // A store or delete was confirmed. After a delete the page reads the selected part again (the
    // module's current set is now the emptied slot's); after a store it reads nothing.
    void Stored(bool deleted);
    // A slot's shared name changed without a confirmed store (it is not confirmed): the page's own
    // list of the names shows it too.
    void SlotNamesChanged();
    // A message the module did not get (the link is lost): the page says so.
    void SendFailed();
    // A line for the page's status: where a file was written ("Saved to …") or read from
    // ("Loaded from …"), a store or delete confirmed (in its wait or after it), or a question
    // answered after the module was lost, so that nothing was stored or deleted.
    void Status(const QString& text, editor::StatusKind kind);

public:
    // The dialogs and the file picker; without a call the bar uses those of the page it sits on.
    void UseServices(platform::Services* services);
    // Tests: how a file is written, and how long a store waits for its confirmation.
    void UseFileWriter(FileWriter writer) { fileWriter = std::move(writer); }
    void SetConfirmMs(int ms);
    // A store or delete waits for the module's confirming answer.
    bool Confirming() const { return store->Waiting(); }

private:
    void MakeStore(int confirmMs);
    platform::Services* ServicesInUse() const;
    void Tell(const QString& text);
    void UpdateEnabled();
    // The slot list's entries from the shared names (each "NN name").
    void FillSlots();
    std::optional<std::string> SlotName(int slot) const;
    void SlotChosen(int slot);
    void StoreClicked();
    void DeleteClicked();
    void SaveFileClicked();
    void LoadFileClicked();
    void LoadFile(const QString& path);
    // The module confirmed a store or delete, in its wait or after it (`late`): the lists take it and
    // the status says so.
    void StoreDone(int slot, const QString& slotName, bool deleted, bool late);
    void StoreFailed(const QString& why);
    // The slot may hold what was stored or what it held: it is listed so, and a store into it asks.
    // False where the names are not known, so nothing lists it.
    bool MarkNotConfirmed(int slot);
    // Asks a question whose first answer stores or deletes: a "Yes" after the module was lost since
    // is said to have changed nothing.
    void ConfirmStore(const QString& text, std::function<void(int)> answered);

    PageModel& model;
    std::shared_ptr<core::CommonState> common;
    Send send;
    platform::Services* services = nullptr;
    FileWriter fileWriter;
    StudioSetStore* store = nullptr;
    bool editable = false;
    bool asking = false;  // a question or picker is open: no second operation starts
    bool markedNotConfirmed = false;  // the last store or delete left its slot unknown
    QPushButton* fileSave = nullptr;
    QPushButton* fileLoad = nullptr;
    QComboBox* slotList = nullptr;
    QLineEdit* name = nullptr;
    QPushButton* storeButton = nullptr;
    QPushButton* deleteButton = nullptr;
};

}  // namespace velmora::studioset
